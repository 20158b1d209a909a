#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Adds the masters of accounts, groups, places and doctors.
void add_account_screens(dispatch::Screens& screens);

} // namespace masters
