#pragma once

#include "books/book_view.h"

namespace books {

/// A line of the summary by account.
struct SummaryLine {
    int rcount = 0;
    QString particular; ///< the account's name, or in the journal the row's text
    Decimal db_amt;
    Decimal cr_amt;
};

/// Sums the whole book between two dates, shown rows or not, by account name (in the journal by particulars),
/// in the order of the names. Remark rows never count.
std::vector<SummaryLine> summary_of(const std::vector<posting::CashRow>& rows, BookKind kind, Period period);

} // namespace books
