#pragma once

#include "shell/users.h"

namespace shell {

/// User management: adds a user or changes a password, and offers to delete a user.
void setpass(Session& session, UserMode mode);

} // namespace shell
