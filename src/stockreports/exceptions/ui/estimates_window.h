#pragma once

#include "dispatch/screens.h"

namespace stockreports {

/// "Estimate Report": the sale lines that wait for a batch, each given one on the spot.
void open_estimates(const dispatch::Opening& opening);

} // namespace stockreports
