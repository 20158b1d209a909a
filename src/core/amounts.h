#pragma once

// The small steps that every calculator takes.

#include "core/decimal.h"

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
