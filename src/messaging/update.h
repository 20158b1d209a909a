#pragma once

#include "messaging/processes.h"

class Session;

namespace messaging {

/// Who asked for the update.
enum class UpdateRun {
    Manual,    ///< the user confirms, and the service compares the versions
    Automatic, ///< silent
};

/// Hands the program's update to the loader `quillup`, fetching that first when it is missing. A manual run
/// that starts the loader ends the program.
void check_update(Session& session, UpdateRun run, const ProcessList& processes = {});

} // namespace messaging
