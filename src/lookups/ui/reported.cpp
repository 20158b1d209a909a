/*
 * Turns a db::Error thrown by the callback into a warning message; any other exception passes on
 * to the caller.
 */
#include "lookups/ui/reported.h"

#include "db/error.h"
#include "session/session.h"

namespace lookups {

void reported(const Session& session, const std::function<void()>& fill) {
    try {
        fill();
    } catch (const db::Error& error) {
        session.prompter().message(error.message() + "/Bill_Print", Icon::warning);
    }
}

} // namespace lookups
