#pragma once

#include "dispatch/screens.h"

namespace shell {

/// Adds the company selection, the users, the restore, the settings editor, the database upkeep, the
/// calculator and the stand-in. They keep a reference to `screens`.
void add_screens(dispatch::Screens& screens);

} // namespace shell
