#pragma once

#include "dispatch/screens.h"

namespace stockreports {

/// "Expiry Report": the batches that expire within day limits, or have expired, written off or sent on.
void open_expiry(const dispatch::Opening& opening);

} // namespace stockreports
