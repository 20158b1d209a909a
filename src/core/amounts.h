#pragma once

// The small steps that every calculator takes.

#include "core/decimal.h"

#include <string>
#include <string_view>

/// An amount rounded to the paisa.
inline Decimal paise(Decimal amount) { return amount.is_zero() ? amount : amount.round(2); }

/// `rate` per cent of `amount`, rounded to the paisa.
inline Decimal percent_in_paise(Decimal amount, Decimal rate) {
    return rate.is_zero() ? rate : paise(percent_of(amount, rate));
}

/// `amount` / `divisor`, or 0 when there is nothing to divide by.
inline Decimal divided_or_zero(Decimal amount, Decimal divisor) {
    return divisor == 0 ? Decimal{} : amount / divisor;
}

/// A box or case size as a divisor: 0 counts as 1.
inline Decimal or_one(Decimal size) { return size == 0 ? Decimal{1} : size; }

/// Whole boxes in loose units. A box size of 0 counts as 1 here as it does when loose units become packs, so
/// that a line's boxes and its loose units are one count whichever way it is read.
inline Decimal boxed_units(Decimal boxes, Decimal boxsize) { return boxes * or_one(boxsize); }

/// The same as an SQL expression on the line `line` that has `case_qnt` and `boxsize`.
inline std::string boxed_units_sql(std::string_view line) {
    const std::string l(line);
    return "(" + l + ".case_qnt * IF(" + l + ".boxsize = 0, 1, " + l + ".boxsize))";
}

/// A sale line's goods in its own units, as its draws take them out: its stored total (`tot_qnt`), but for a
/// line counted in loose units (a retail bill's or a job card's) of a box size of 0 with whole boxes, whose
/// total the windows save with those boxes at nothing, its whole boxes at one unit each (`boxed_units`), its
/// loose units and `free`, the free units on top of them.
inline Decimal sold_units(bool loose, Decimal tot_qnt, Decimal boxsize, Decimal case_qnt, Decimal quantity,
                          Decimal free) {
    return loose && boxsize == 0 && case_qnt != 0 ? case_qnt + quantity + free : tot_qnt;
}

/// The same as an SQL expression on the sale line `line` of the bill `bill` (none for a line of no bill).
inline std::string sold_units_sql(std::string_view bill, std::string_view line) {
    const std::string b(bill), l(line);
    return "IF(" + b + ".sale_type IN ('R', 'J') AND " + l + ".boxsize = 0 AND " + l + ".case_qnt <> 0, " +
           l + ".case_qnt + " + l + ".quantity + free_packs(" + l + ".free, " + l + ".deal), " + l +
           ".tot_qnt)";
}
