#pragma once

#include "dues/dueslist/dues.h"
#include "framework/columns.h"

namespace dues {

/// The detail list's columns: party, bill, dates, amounts, over-days, then each period with its add/less.
/// Suppliers' bill numbers get more room.
ui::Columns<DuesRow> detail_columns(QDate year_start, bool suppliers);

/// The summary's columns: the tick, party, city and amount.
ui::Columns<PartyDues> summary_columns();

/// The detail list's column of the bill amount, and the first of the periods.
constexpr int bill_amount_column = 4;
constexpr int paid_amount_column = 5;
constexpr int first_period_column = 9;
constexpr int summary_city_column = 2;

} // namespace dues
