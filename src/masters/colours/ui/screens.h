#pragma once

#include "dispatch/screens.h"

namespace masters {

/// Adds the colour settings window.
void add_colour_screens(dispatch::Screens& screens);

} // namespace masters
