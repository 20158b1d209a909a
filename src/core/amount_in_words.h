#pragma once

#include "core/decimal.h"

/// An amount in words, the Indian way: "TWELVE THOUSAND THREE HUNDRED FORTY FIVE & FIVE PAISE ONLY".
/// The group words bring their own blanks, which may double; bill formats and cheques are laid out for that.
QString digtochr(Decimal amount);

/// The letters' form of it: "Rs. ONE Lac TEN THOUSAND ELEVEN ONLY", "Rs. Zero ONLY". A crore or more is
/// written before the lakhs, as its own group.
QString digtochar(Decimal amount);
