#include "messaging/processes.h"

namespace messaging {

bool is_exe_running(const QString& name, bool terminate, const ProcessList& processes) {
    if (name.trimmed().isEmpty())
        return false;
    bool found = false;
    for (const platform::Process& process : processes.list()) {
        if (!process.name.contains(name, Qt::CaseInsensitive))
            continue;
        found = true;
        if (terminate)
            processes.end(process);
    }
    return found;
}

} // namespace messaging
