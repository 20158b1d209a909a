#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Opens the party-wise discounts, or with the argument "R" the party-wise rates.
void open_discount_setting(const dispatch::Opening& opening);

} // namespace masters
