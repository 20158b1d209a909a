#pragma once

#include "session/report_columns.h"

#include <vector>

namespace platform {
class Printout;
struct Workbook;
} // namespace platform
struct Year;
struct YearSettings;

namespace drafts {

/// The columns that the list of payments prints, as the user last ordered and ticked them.
ReportColumns payment_list_columns(db::Connection& db);

/// Prints the payments, in the order given, with the ticked columns, their count and their total; cancelled
/// payments count too. The payments are read through the connection of their year.
void list_prn(platform::Printout& out, const Year& year, const std::vector<int>& d_rec_nos,
              const ReportColumns& columns);

/// The workbook of the payments: party, mode, numbers, date, amount and commission, with their sums.
platform::Workbook list_to_excel(const Year& year, const std::vector<int>& d_rec_nos,
                                 const YearSettings& firm);

} // namespace drafts
