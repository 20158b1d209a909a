#pragma once

#include "dispatch/screens.h"

namespace admin {

/// Adds the windows of company and year administration.
void add_screens(dispatch::Screens& screens);

} // namespace admin
