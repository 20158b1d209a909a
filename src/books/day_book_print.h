#pragma once

#include "books/day_book_lines.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/year.h"

namespace books {

/// What the day book's print dialog and window ask of a print.
struct DayPrintOptions {
    Period period;            ///< as the window's dates show it
    QString transaction = {}; ///< the entry chosen in the list of transactions; empty for all
    bool with_tin = false;
    bool with_breakage = false; ///< the breakage sections are printed only when asked
    bool with_cash_balance = false;
    Decimal opening = {};
    Decimal inward = {};
    Decimal outward = {};
};

/// Lays the shown lines of the day book out under the firm and the report's title on every page. The cash of
/// sales and purchases stands in a column of its own with its sum under each section; a text page is always
/// 72 lines long.
void print_day_book(platform::Printout& out, const std::vector<DayLine>& shown, const YearSettings& company,
                    const DayPrintOptions& options);

/// Every line of the day book, whatever the list shows, as a sheet of one column.
platform::Workbook day_book_workbook(const YearSettings& company, const std::vector<DayLine>& lines,
                                     Period period);

/// The name of that workbook: "TRANSACTION REPORT 01-04 to 30-04".
QString day_book_workbook_name(Period period);

} // namespace books
