#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "ledger/analysis.h"
#include "ledger/shown.h"

namespace ui {
class Window;
}

namespace ledger {

class DetailFooter;
class LedgerOutput;
class MonthFooter;
class UnclearedForm;

/// `frmLedger`: a built ledger by months, in detail or by days. It follows the changes of the open year.
class LedgerForm : public ui::Form {
public:
    LedgerForm(ui::Window& window, LedgerOutput& output);

    /// Takes a new ledger, in the month view.
    void set_ledger(Request request, Ledger ledger);

private:
    void add_grids();
    void add_keys();
    void add_foot_buttons();
    void follow_changes();

    void arrange_pos();
    ui::GridView& grid_in_view() const;
    void list_months();
    void list_rows();
    void switch_view();
    void switch_halves();
    void switch_days();
    void open_period(Period period);
    void show_only(const QString& tran_type);
    void escape();
    void display_setting();

    void show_sum_so_far();
    void offer_item_lines(const Row& bill, QPoint place);
    void drill_down(const Row& row);
    void open_document(const QString& key);
    void list_uncleared();

    bool follows_changes() const;
    void take_opening(const AccountChange& change);
    void rebuild_if_stale();
    void load_rows();

    ui::Window& window_;
    LedgerOutput& output_;
    Shown shown_;
    bool stale_ = false; ///< a document has changed since the build

    ui::Grid<MonthRow>* months_;
    ui::Grid<const Row*>* rows_; ///< points into `shown_`
    ui::Grid<DayBalance>* days_;
    MonthFooter* month_footer_;
    DetailFooter* detail_footer_;
    UnclearedForm* uncleared_;
    ui::HotKey* view_tile_ = nullptr;
    ui::HotKey* halves_tile_ = nullptr;
    ui::HotKey* search_tile_ = nullptr;
    ui::HotKey* uncleared_tile_ = nullptr;
    ui::HotKey* days_tile_ = nullptr;
};

} // namespace ledger
