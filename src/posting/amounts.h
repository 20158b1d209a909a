#pragma once

#include "core/decimal.h"

namespace posting {

/// The `DISC_MTH` under which the second discount is taken on the gross value, like the first.
constexpr int second_on_gross = 1;

/// Whether a one-letter code is among `letters`.
constexpr bool is_any_of(char code, std::string_view letters) {
    return letters.find(code) != std::string_view::npos;
}

/// An amount rounded to the paisa.
inline Decimal paise(Decimal amount) { return amount.is_zero() ? amount : amount.round(2); }

/// `rate` per cent of `amount`, rounded to the paisa.
inline Decimal percent_in_paise(Decimal amount, Decimal rate) {
    return rate.is_zero() ? rate : paise(percent_of(amount, rate));
}

/// What brings the total of a rounded document to the nearest rupee; nothing for one that is not rounded.
inline Decimal round_off(Decimal total, bool rounded) { return rounded ? total.round() - total : Decimal(); }

/// The charged share of a line under a deal: of 10 + 1, ten units in eleven are paid for.
struct DealShare {
    Decimal first = 1; ///< units charged
    Decimal third = 1; ///< units handed over for them

    /// The share of a line with these `FREE` and `DEAL` numbers: all of it unless both are given.
    static DealShare of(Decimal free, Decimal deal) {
        if (free == 0 || deal == 0 || free + deal == 0)
            return {};
        return {free, free + deal};
    }

    /// The part of `value` that is charged, not rounded.
    Decimal charged(Decimal value) const { return first == third ? value : value * first / third; }
};

} // namespace posting
