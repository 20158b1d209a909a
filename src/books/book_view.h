#pragma once

#include "posting/cash_book.h"

#include <vector>

namespace books {

/// Which book a window shows.
enum class BookKind { Cash, Journal };

/// What the book's grid lists: the cash book row by row or day by day, or the journal.
enum class BookView { Detail, DayBalance, Journal };

/// The debit and credit totals under the grid.
struct BookTotals {
    Decimal debit;
    Decimal credit;
};

/// The cash book's totals count its entries and its opening row; the journal's its entries.
BookTotals book_totals(const std::vector<posting::CashRow>& rows, BookKind kind);

/// "Dr. :" or "Cr. :" and the difference of the totals, or "Net"; the day view puts the trimmed amount right
/// after the side.
QString balance_text(const BookTotals& totals, BookView view);

/// The cells of the detail view.
QString detail_date(const posting::CashRow& row);
QString detail_debit(const posting::CashRow& row);
QString detail_credit(const posting::CashRow& row);
QString detail_balance(const posting::CashRow& row);

/// The cells of the journal view.
QString journal_date(const posting::CashRow& row);
QString journal_debit(const posting::CashRow& row);
QString journal_credit(const posting::CashRow& row);

/// The cells of the day-balance view.
QString day_balance(const posting::DayBalance& day);
QString day_change(const posting::DayBalance& day);
QString day_debit(const posting::DayBalance& day);
QString day_credit(const posting::DayBalance& day);
QString day_cum_debit(const posting::DayBalance& day);
QString day_cum_credit(const posting::DayBalance& day);

/// A heading of bills (an entry without a document) opens or closes its group: opening shows every row of
/// the book whose group is the same, closing hides again those that only an open group shows. False for any
/// other row.
bool toggle_group(std::vector<posting::CashRow>& rows, size_t heading);

/// Whether Enter on the row opens its document.
inline bool opens_document(const posting::CashRow& row) { return !row.src_rec.isEmpty() && !row.opening; }

/// Takes a changed opening balance of the cash account into a built book: the balance brought into the
/// period moves by the change, the opening row follows it, and the balances are worked out again.
void change_opening(posting::CashBook& book, Decimal old_opening, Decimal new_opening);

} // namespace books
