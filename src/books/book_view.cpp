/*
 * Turns the rows and days of a built cash book or journal into the text of grid cells and totals,
 * and makes two kinds of change to the rows themselves. The cell functions keep no state and
 * return an empty string where a cell stays blank. toggle_group alters only expand and show_it,
 * while change_opening replaces the opening row and then has the balances recalculated.
 */
#include "books/book_view.h"

#include "core/picture.h"

namespace books {
namespace {

using posting::CashRow;
using posting::DayBalance;

constexpr Picture total_mask{"99,99,99,999.99"};
constexpr Picture row_mask{"99,99,999.99"};
constexpr Picture balance_mask{"9999,99,999.99"};
constexpr Picture day_balance_mask{"999,99,999.99"};
constexpr Picture change_mask{"9,99,99,999.99"};

QString amount_cell(const CashRow& row, Decimal amount) {
    // An opening row prints both sides, even a zero one; an entry prints only a side above zero.
    return row.opening || (row.show_date && amount > 0) ? row_mask.format(amount) : QString();
}

QString unless_zero(const Picture& mask, Decimal amount) {
    return amount == 0 ? QString() : mask.format(amount);
}

} // namespace

BookTotals book_totals(const std::vector<CashRow>& rows, BookKind kind) {
    BookTotals totals;
    for (const CashRow& row : rows) {
        if (!row.show_date && !(kind == BookKind::Cash && row.opening))
            continue;
        totals.debit += row.db_amt;
        totals.credit += row.cr_amt;
    }
    return totals;
}

QString balance_text(const BookTotals& totals, BookView view) {
    // Equal totals leave here, so below this a side that is not credit is a true debit: 500
    // against 800 gives the credit side and 300.
    if (totals.debit == totals.credit)
        return "Net";
    const bool credit = totals.credit > totals.debit;
    const Decimal difference = (totals.debit - totals.credit).abs();
    if (view == BookView::DayBalance)
        return (credit ? "Cr." : "Dr.") + total_mask.trimmed(difference);
    return (credit ? "Cr. :" : "Dr. :") + total_mask.format(difference);
}

QString detail_date(const CashRow& row) { return row.show_date ? row.date.toString("dd/MM") : QString(); }
QString detail_debit(const CashRow& row) { return amount_cell(row, row.db_amt); }
QString detail_credit(const CashRow& row) { return amount_cell(row, row.cr_amt); }

QString detail_balance(const CashRow& row) {
    if (!row.show_date || row.balance == 0)
        return {};
    return (row.balance > 0 ? "Dr." : "Cr.") + balance_mask.format(row.balance.abs());
}

QString journal_date(const CashRow& row) { return row.show_date ? row.date.toString("dd/MM/yy") : QString(); }
QString journal_debit(const CashRow& row) {
    return row.show_date && row.db_amt > 0 ? row_mask.format(row.db_amt) : QString();
}
QString journal_credit(const CashRow& row) {
    return row.show_date && row.cr_amt > 0 ? row_mask.format(row.cr_amt) : QString();
}

QString day_balance(const DayBalance& day) {
    return (day.balance > 0 ? "(+) " : "(-) ") + day_balance_mask.format(day.balance.abs());
}

QString day_change(const DayBalance& day) {
    // Three blanks take the place of a sign when nothing changed, so the figure starts at the same
    // position.
    const QString sign = day.cash_chng > 0 ? "(+)" : day.cash_chng < 0 ? "(-)" : "   ";
    return sign + change_mask.format(day.cash_chng.abs());
}

QString day_debit(const DayBalance& day) { return unless_zero(row_mask, day.db_amt); }
QString day_credit(const DayBalance& day) { return unless_zero(row_mask, day.cr_amt); }
QString day_cum_debit(const DayBalance& day) { return unless_zero(balance_mask, day.cum_db_amt); }
QString day_cum_credit(const DayBalance& day) { return unless_zero(balance_mask, day.cum_cr_amt); }

bool toggle_group(std::vector<CashRow>& rows, size_t heading) {
    CashRow& head = rows.at(heading);
    if (!head.src_rec.isEmpty() || head.opening || !head.show_date)
        return false;
    const QString group = head.indx_fld.left(2);
    // Flipped before the loop, which reads the new state. The head is itself one of the rows, so
    // the loop visits it too.
    head.expand = !head.expand;
    for (CashRow& row : rows) {
        if (row.indx_fld.left(2) != group)
            continue;
        if (head.expand)
            row.show_it = true;
        else if (row.is_detail)
            row.show_it = false;
    }
    return true;
}

// Erases from and inserts into book.rows, so pointers to its rows gathered earlier must be
// gathered again afterwards.
void change_opening(posting::CashBook& book, Decimal old_opening, Decimal new_opening) {
    book.r_op_bal += new_opening - old_opening;
    // Erasing first leaves one opening row however often this runs, and none when the balance
    // comes to zero.
    std::erase_if(book.rows, &CashRow::opening);
    if (book.r_op_bal != 0) {
        CashRow row{.particular = "OPENING BALANCE",
                    .opening = true,
                    .ledname = "OPENING BALANCE",
                    .sno = posting::opening_sno};
        // The sign picks the side and the amount is stored positive: -250 becomes a payment with
        // cr_amt 250.
        row.tran_type = book.r_op_bal > 0 ? posting::CashSide::Receipt : posting::CashSide::Payment;
        (book.r_op_bal > 0 ? row.db_amt : row.cr_amt) = book.r_op_bal.abs();
        book.rows.insert(book.rows.begin(), row);
    }
    // Runs last so that it sees both the new r_op_bal and the new opening row.
    posting::cal_balance(book);
}

} // namespace books
