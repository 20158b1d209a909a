#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Adds the masters of items and companies, and the party-wise discounts and rates.
void add_item_screens(dispatch::Screens& screens);

} // namespace masters
