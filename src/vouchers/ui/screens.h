#pragma once

#include "dispatch/screens.h"

namespace vouchers {

/// Adds the voucher windows.
void add_screens(dispatch::Screens& screens);

} // namespace vouchers
