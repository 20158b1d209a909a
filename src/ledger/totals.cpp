/*
 * Adds up the rows that a view lists and words the totals shown with them. Balances are worked out
 * as debit less credit; the sign then goes into a Dr or Cr caption and the figure is printed
 * without it.
 */
#include "ledger/totals.h"

#include "core/picture.h"

namespace ledger {
namespace {

constexpr Picture wide("99,99,99,999.99");
constexpr Picture narrow("9,99,99,999.99");

struct Sums {
    Decimal debit;
    Decimal credit;
};

Sums sum_of(std::span<const Row* const> rows) {
    Sums sums;
    for (const Row* row : rows) {
        sums.debit += row->db_amt;
        sums.credit += row->cr_amt;
    }
    return sums;
}

QString padded(const Picture& picture, Decimal amount) {
    return picture.in_full(amount).rightJustified(picture.width());
}

QString total_text(Decimal sum) { return sum.is_zero() ? "" : padded(wide, sum); }

} // namespace

DetailTotals calc_total(std::span<const Row* const> shown, Decimal brought_forward) {
    const auto [debit, credit] = sum_of(shown);
    DetailTotals totals{.debit = total_text(debit), .credit = total_text(credit), .balance = "Nett"};

    // Taking the first row's own amounts back out of its running balance gives the balance before
    // it: 700 after a debit of 200 means an opening of 500.
    const Decimal opening =
        shown.empty() ? brought_forward : shown[0]->balance() - shown[0]->db_amt + shown[0]->cr_amt;
    if (!opening.is_zero()) {
        totals.opening_is_debit = opening > 0;
        totals.opening_caption = opening > 0 ? "Dr.Opening :" : "Cr.Opening :";
        totals.opening = padded(narrow, opening.abs());
    }
    // Only listed rows count, so with a type chosen this can differ from the last row's running
    // balance. A zero closing leaves the "Nett" set above.
    if (const Decimal closing = debit - credit + opening; !closing.is_zero()) {
        totals.balance_caption = closing > 0 ? "Dr.Balance" : "Cr.Balance :";
        totals.balance = padded(wide, closing.abs());
    }
    return totals;
}

MonthTotals calc_total(const std::vector<MonthRow>& months, DispType shown) {
    Sums sums;
    for (const MonthRow& month : months) {
        // The list holds rows for more than one view, and adding them all would count postings
        // twice. The opening belongs to each view.
        if (month.disp_type == shown || month.disp_type == DispType::Opening) {
            sums.debit += month.db_amt;
            sums.credit += month.cr_amt;
        }
    }
    const Decimal balance = sums.debit - sums.credit;
    return {total_text(sums.debit), total_text(sums.credit),
            balance.is_zero() ? "Net." : (balance > 0 ? "Dr. " : "Cr. ") + padded(wide, balance.abs())};
}

// The sums cover just the rows passed in, without any opening balance. A zero is written out here,
// where total_text would leave it blank.
QString show_sum(std::span<const Row* const> shown_up_to_current) {
    constexpr Picture plain("999999999.99");
    const auto [debit, credit] = sum_of(shown_up_to_current);
    return "Debit " + padded(plain, debit) + "\nCredit " + padded(plain, credit);
}

} // namespace ledger
