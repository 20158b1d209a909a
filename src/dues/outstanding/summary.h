#pragma once

#include "dues/outstanding/outstanding.h"
#include "platform/workbook.h"

namespace outstanding {

/// A party's line of the summary (TSUM).
struct SummaryRow {
    QString ledname;
    int inv_cnt = 0; ///< the party's item rows
    Decimal amount;  ///< its total outstanding
};

/// A line for each party heading, in the order of the rows. A one-party outstanding has none.
std::vector<SummaryRow> summary_of(const std::vector<OutstandingRow>& rows);

/// The summary's total: the positive amounts.
Decimal summary_total(const std::vector<SummaryRow>& summary);

/// What heads an outstanding's workbook.
struct SheetHeading {
    bool suppliers = false;
    QString as_on; ///< the as-on date as typed
    QString basis; ///< "For Bill Date After 30 Days", or empty
};

/// The detail workbook: every row, in party, date and number order.
platform::Workbook detail_workbook(const std::vector<OutstandingRow>& rows, const SheetHeading& heading);

/// The summary workbook, in party name order.
platform::Workbook summary_workbook(const std::vector<SummaryRow>& summary, const SheetHeading& heading);

/// The files that the workbooks are saved as.
QString detail_stem(bool suppliers);
inline const QString summary_stem = "COMPANY OUTSTANDING SUMM";

} // namespace outstanding
