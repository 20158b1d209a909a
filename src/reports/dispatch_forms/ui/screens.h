#pragma once

#include "dispatch/screens.h"

namespace reports {

/// Adds the Form D VIII statement.
void add_dispatch_form_screens(dispatch::Screens& screens);

} // namespace reports
