#pragma once

#include "platform/programs.h"

#include <functional>

namespace messaging {

/// The running programs that may be looked at, and the means to end one. Tests make up their own.
struct ProcessList {
    std::function<std::vector<platform::Process>()> list = platform::own_processes;
    std::function<void(const platform::Process&)> end = platform::end_process;
};

/// Whether the name of one of the user's running programs holds `name`, in any letter case; with `terminate`
/// all of those are ended. An empty name matches nothing.
bool is_exe_running(const QString& name, bool terminate = false, const ProcessList& processes = {});

} // namespace messaging
