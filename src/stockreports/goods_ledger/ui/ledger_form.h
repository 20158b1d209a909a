#pragma once

#include "framework/form.h"
#include "framework/grid.h"
#include "framework/output/output_dialog.h"
#include "stockreports/goods_ledger/run.h"

#include <memory>

namespace ui {
class OutputDialog;
class Window;
} // namespace ui

namespace goods_ledger {

class FilterForm;
class FindForm;

/// `frmLedger`: a run's movements, register, tracking, party report or free ledger, with its totals and
/// commands.
class LedgerForm : public ui::Form {
public:
    explicit LedgerForm(ui::Window& window);
    ~LedgerForm() override;

    /// Takes a new run and lays the screen out for it.
    void show_run(Run run);
    /// Runs on Back: the criteria come back, or the window ends.
    void on_leave(ui::Action action) { leave_ = std::move(action); }

private:
    void add_grids();
    void add_band();
    void add_commands();
    void show_data();
    void set_headings();
    void write_band();
    void follow_filter();
    ui::GridView& grid_in_view() const;
    Period year() const;
    std::vector<Movement> rows_in_view() const;

    void drill_down(const Movement& row);
    void display_setting();
    void export_report();
    void add_statistics();
    void statistics();
    void day_summary();
    void open_filter();
    void open_find();
    void print(ui::Purpose purpose);
    void take_filter(const Filter& filter);

    ui::Window& window_;
    Run run_;
    bool day_view_ = false;
    std::vector<DaySummaryRow> days_;
    ui::Action leave_;

    ui::Grid<Movement>* movements_;
    ui::Grid<DaySummaryRow>* day_grid_;
    ui::Grid<RegisterRow>* registers_;
    ui::Grid<TrackingRow>* tracking_;
    ui::Grid<PartySummary>* summary_;
    ui::Grid<FreeLedgerRow>* free_ledger_;
    QWidget* band_;
    std::map<QString, QLabel*> band_labels_;
    QLabel* description_;
    ui::Button* summary_button_ = nullptr;
    ui::Button* filter_button_ = nullptr;
    ui::HotKey* find_tile_ = nullptr;
    ui::HotKey* summary_tile_ = nullptr;
    ui::HotKey* print_tile_ = nullptr;
    FilterForm* filter_;
    FindForm* find_;
    ui::Form* statistics_;
    ui::Grid<StatisticsRow>* statistics_grid_;
    std::unique_ptr<ui::OutputDialog> output_;
};

} // namespace goods_ledger
