#pragma once

#include "dispatch/screens.h"

namespace posting {

/// Adds the trial balance window.
void add_screens(dispatch::Screens& screens);

} // namespace posting
