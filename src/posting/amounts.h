#pragma once

#include "core/decimal.h"

namespace posting {

/// The `DISC_MTH` under which the second discount is taken on the gross value, like the first.
constexpr int second_on_gross = 1;

/// What brings the total of a rounded document to the nearest rupee; nothing for one that is not rounded.
inline Decimal round_off(Decimal total, bool rounded) { return rounded ? total.round() - total : Decimal(); }

} // namespace posting
