#pragma once

#include "dispatch/screens.h"

namespace reports {

/// Adds the Form D XI statement and its register.
void add_declaration_screens(dispatch::Screens& screens);

} // namespace reports
