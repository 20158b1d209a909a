#pragma once

#include "dispatch/screens.h"

namespace stockreports {

/// "Immovable Stock" (argument 1) and "Overstock" (argument 2): the stock of the ticked companies that does
/// not move, as on a day.
void open_idle_stock(const dispatch::Opening& opening);

} // namespace stockreports
