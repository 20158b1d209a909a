#pragma once

#include "core/decimal.h"

#include <QString>

/// The small terms that purchase, sale and return lines share.
namespace stock {

/// A deal of `first` paid units and `second` free ones, as in "10+1". The default is no deal.
///
/// The rules disagree on when a line is under a deal, so each way of reading one has its own name. Under all
/// of them, two numbers that add up to 0 are no deal.
struct Deal {
    Decimal first = 1;
    Decimal second = 0;
    bool applies = false;

    /// The costing rules: any text in `deal` makes a deal, even beside a blank `free`.
    static Deal when_deal_is_written(const QString& free, const QString& deal);
    /// The tax and sale rules: both numbers must be other than 0.
    static Deal when_both_are_given(const QString& free, const QString& deal);
    /// The single text of entry screens: a "+" makes a deal.
    static Deal from_freedeal(const QString& freedeal);

    /// Paid and free units together.
    Decimal third() const { return first + second; }
    /// The part of `amount` that is paid for, not rounded.
    Decimal paid_share(Decimal amount) const { return amount * first / third(); }
};

/// The free units that come on top of a line's quantity: `free`, unless `deal` is written.
Decimal free_on_top(const QString& free, const QString& deal);

/// A case size written "n" or "a/b": a counted case is a / b pieces, and a case entered as a quantity is a.
struct CaseSize {
    Decimal fir_part = 1;
    Decimal sec_part = 1;

    static CaseSize from_text(const QString& casesize);
};

/// The calculation code of a line, which says what comes off its value before tax.
enum class CalcCode : char { Blank = ' ', A = 'A', B = 'B', C = 'C', D = 'D', Other = '?' };

/// Reads a stored code as it stands: a small letter is `Other`.
CalcCode calc_code(const QString& calcode);

/// `amount` / `divisor`, or 0 when there is nothing to divide by.
Decimal divided_or_zero(Decimal amount, Decimal divisor);

/// A box or case size as a divisor: 0 counts as 1.
inline Decimal or_one(Decimal size) { return size == 0 ? Decimal{1} : size; }

} // namespace stock
