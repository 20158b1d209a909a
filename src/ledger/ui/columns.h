#pragma once

// The columns of the ledger window's grids.

#include "framework/columns.h"
#include "ledger/analysis.h"
#include "ledger/shown.h"

namespace ledger {

/// The places of the month grid's columns.
enum MonthColumn { month_name, month_debit, month_credit, month_balance };
/// The places of the detail grid's columns.
enum DetailColumn {
    detail_date,
    detail_particular,
    detail_type,
    detail_debit,
    detail_credit,
    detail_balance
};

ui::Columns<MonthRow> month_columns();
/// The balances are marked as suits the ledger that is shown when they are painted.
ui::Columns<const Row*> detail_columns(const Shown& shown);
ui::Columns<DayBalance> day_columns();

/// The widths, in pixels, that the grids take with the user's own display settings.
inline const std::vector<int> set_month_widths{170, 187, 187, 212};
inline const std::vector<int> set_detail_widths{44, 306, 35, 102, 102, 153};

} // namespace ledger
