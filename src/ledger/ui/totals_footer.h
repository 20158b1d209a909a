#pragma once

#include "framework/grid_footer.h"
#include "ledger/ledger.h"

#include <span>

namespace ledger {

/// The totals under the month grid.
class MonthFooter : public ui::GridFooter {
public:
    explicit MonthFooter(const ui::GridView* grid);
    void show_totals(const std::vector<MonthRow>& months, DispType listed);

private:
    ui::Figure* debit_ = new ui::Figure({}, "lblDr");
    ui::Figure* credit_ = new ui::Figure({}, "lblCr");
    ui::Figure* balance_ = new ui::Figure({}, "lblBal");
};

/// The record count, the balance brought forward and the totals under the detail grid.
class DetailFooter : public ui::GridFooter {
public:
    explicit DetailFooter(const ui::GridView* grid);
    void show_totals(std::span<const Row* const> listed, Decimal brought_forward);

private:
    QLabel* records_;
    ui::Figure* opening_ = new ui::Figure("lblOpBalCaption", "lblOpBal");
    ui::Figure* debit_ = new ui::Figure("lblDrCaption", "lblDr");
    ui::Figure* credit_ = new ui::Figure("lblCrCaption", "lblCr");
    ui::Figure* balance_ = new ui::Figure("lblBalCaption", "lblBal");
};

} // namespace ledger
