#pragma once

#include "dispatch/screens.h"

namespace app {

/// Adds the screens of every folder, and points the session's hooks at them. `screens` must outlive the
/// session's use.
void wire(Session& session, dispatch::Screens& screens);

} // namespace app
