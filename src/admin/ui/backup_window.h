#pragma once

#include "dispatch/screens.h"

namespace admin {

/// The backup window; its first argument starts the backup at once, without the user.
void open_backup(const dispatch::Opening& opening);

} // namespace admin
