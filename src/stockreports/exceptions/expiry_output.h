#pragma once

#include "platform/workbook.h"
#include "session/report_columns.h"
#include "stockreports/exceptions/expiry_list.h"

namespace platform {
class Printout;
}

/// The expiry list on paper and in a workbook.
namespace stockreports {

/// Under this name the company keeps its choice of columns.
inline constexpr char expiry_report_name[] = "EXPIRY REPORT";

/// The columns that a company is given at first use.
ReportColumns expiry_columns();

/// The list as it is shown, with what its headings say.
struct ShownExpiry {
    const ExpiryList& list;
    QDate as_on;
    QString company; ///< the chosen company; empty for all, when the company column prints too
    int limits = 0;  ///< the limits above 0 that built it
};

/// Lays the list out, group by group, batches by product, pack and days left, in the ticked columns. Text
/// pages are 72 lines long, and a total of all groups closes a list of two or more limits.
void print_expiry(platform::Printout& out, const ShownExpiry& shown, const ReportColumns& columns,
                  const platform::HeadingOptions& heading);

/// The batches by product, with their supplier and invoice, and the stock and amount summed.
platform::Workbook expiry_workbook(const ShownExpiry& shown);

} // namespace stockreports
