#pragma once

#include "dispatch/screens.h"

namespace stockreports {

/// Adds the reports of estimates, expiring batches, immovable stock and over stock.
void add_exception_screens(dispatch::Screens& screens);

} // namespace stockreports
