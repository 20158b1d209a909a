#pragma once

#include "db/upgrade.h"

namespace db {

/// The upgrade steps that plain SQL cannot take, of one structure. Their numbers share the sequence of the
/// SQL files.
std::vector<UpgradeStep> code_steps(Structure structure);

} // namespace db
