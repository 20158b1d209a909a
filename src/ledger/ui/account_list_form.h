#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "ledger/shown.h"

namespace ui {
class ChoiceField;
class SearchBox;
class Window;
class YearField;
} // namespace ui

namespace ledger {

class LedgerOutput;

/// What the list offers, and to what end.
enum class ListKind { Accounts, Reconciliation, CombinedGst };

/// `frmCriteria`: the choice of accounts, year, branch and bill series.
class AccountListForm : public ui::Form {
public:
    AccountListForm(ui::Window& window, ListKind kind, LedgerOutput& output,
                    std::function<void(Request)> show_ledger);

    /// Clears the ticks of the current mode on the listed accounts.
    void desel_all();

private:
    void add_criteria();
    void add_grid();
    void add_tiles();
    ui::Action group_pick();

    void escape();
    void change_display();
    void arrange_for_mode();
    void filter_list();
    void show_count();
    void ch_show_report_of();
    void sel_desel();
    void tick_listed(bool ListedAccount::*tick, const std::function<bool(const ListedAccount&)>& ticked);
    std::vector<ListedAccount> listed_with(bool ListedAccount::*tick) const;
    std::vector<ListedAccount> chosen_accounts() const;
    void go_on();

    ui::Window& window_;
    ListKind kind_;
    LedgerOutput& output_;
    std::function<void(Request)> show_ledger_;
    bool multi_print_ = false;
    bool filtered_ = false;
    View show_ledger_of_ = View::All;

    ui::Grid<ListedAccount>* grid_;
    ui::SearchBox* party_;
    ui::YearField* year_;
    ui::ChoiceField* branch_;
    ui::ChoiceField* series_;
    QLabel* count_;
    std::vector<ui::HotKey*> plain_tiles_;
    std::vector<ui::HotKey*> multi_print_tiles_;
    ui::HotKey* mode_tile_ = nullptr;
    ui::HotKey* filter_tile_ = nullptr;
};

} // namespace ledger
