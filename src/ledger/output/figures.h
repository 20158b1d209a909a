#pragma once

// What the printed ledger, the letter and the summary have in common.

#include "core/decimal.h"
#include "platform/printout.h"

namespace ledger {

/// Where the particulars begin on a line.
inline constexpr int particular_position = 11;

/// An amount with its commas and paise, as long as it needs to be.
QString figure(Decimal amount);

/// A debit and a credit: those of a line, or the sums so far.
struct Totals {
    Decimal tot_dr{};
    Decimal tot_cr{};

    /// A balance, debit positive, on its own side.
    static Totals of_balance(Decimal balance);
    void add(Decimal debit, Decimal credit);
    bool differ() const { return tot_dr != tot_cr; }
};

/// How an amount of nothing is printed.
enum class Zero { Blank, Shown };

/// The two amount columns of a layout, by the positions at which they end.
struct AmountColumns {
    int debit_end;
    int credit_end;

    /// `line` followed by the two amounts.
    platform::PrintLine with(platform::PrintLine line, const Totals& amounts, Zero zero = Zero::Blank) const;
    /// `line` followed by a text in each column.
    platform::PrintLine with(platform::PrintLine line, const platform::PrintLine& debit,
                             const platform::PrintLine& credit) const;
    /// A stroke of `mark` under each column.
    platform::PrintLine rule(char mark) const;
};

/// A text in lines of at most `width` characters, parted between words where it can be.
QStringList wrapped(QString text, int width);

/// A caption in the place of the particulars.
platform::PrintLine captioned(const platform::PrintLine& caption);

/// The lines above a first heading: `lines` of them, or two for none.
void print_top_margin(platform::Printout& out, int lines);

/// When the totals differ: the balance on the lighter side, a rule, and the larger total on both.
void print_closing_balance(platform::Printout& out, const AmountColumns& columns, const Totals& totals);

} // namespace ledger
