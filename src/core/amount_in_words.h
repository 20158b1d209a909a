#pragma once

#include "core/decimal.h"

/// An amount in words, the Indian way: "TWELVE THOUSAND THREE HUNDRED FORTY FIVE & FIVE PAISE ONLY".
/// The group words bring their own blanks, which may double; bill formats and cheques are laid out for that.
QString digtochr(Decimal amount);
