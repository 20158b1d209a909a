#pragma once

#include "books/book_view.h"
#include "platform/workbook.h"
#include "session/year.h"

namespace books {

/// The book as the window shows it, as a sheet: row by row, each day of the cash book between its opening
/// and closing balances, or day by day with the sums of the days' receipts and payments.
platform::Workbook book_workbook(const YearSettings& company,
                                 const std::vector<const posting::CashRow*>& rows,
                                 const posting::CashBook& book, BookKind kind, BookView view);

} // namespace books
