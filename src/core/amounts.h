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
