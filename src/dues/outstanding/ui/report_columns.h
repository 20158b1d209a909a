#pragma once

#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/summary.h"
#include "framework/columns.h"

namespace outstanding {

/// What decides the columns of the outstanding grid.
struct GridLayout {
    bool suppliers = false;
    bool several = false;
    bool due_dates = false; ///< the company records due dates on this side
    bool cheques = false;   ///< the company records purchases' cheque numbers
    std::array<int, 4> limits{};
};

/// The detail view: the bills with their ageing periods. Both views end with a hidden column that the
/// first-letter search reads.
ui::Columns<OutstandingRow> detail_columns(const GridLayout& layout);

/// The days-filter view.
ui::Columns<OutstandingRow> filter_columns();

ui::Columns<SummaryRow> summary_columns();

/// The headings of the five ageing periods, such as "0 - 30", "31 - 60" ... " > 120".
std::array<QString, 5> period_headings(const std::array<int, 4>& limits);

} // namespace outstanding
