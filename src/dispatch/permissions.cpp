/*
 * Holds yes-or-no checks that talk to the user themselves: one asks for the company password, the
 * other warns when no company is tagged.
 */
#include "dispatch/permissions.h"

#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

namespace dispatch {

namespace {

// A stored value without the "$argon2" prefix is taken as plain text and replaced by its hash, so
// later calls return it directly.
QString company_password_hash(platform::Installation& installation) {
    const QString stored = installation.value(company_password_key);
    if (stored.isEmpty() || stored.startsWith("$argon2"))
        return stored;
    const QString hash = platform::hash_password(stored);
    installation.set_value(company_password_key, hash);
    return hash;
}

} // namespace

bool company_password_is_given(Session& session) {
    const QString hash = company_password_hash(session.settings().installation());
    const auto typed = session.prompter().input(
        {.prompt = "Please Type Password", .title = "Password", .proposal = "    ", .masked = true});
    // Refuses when no password is stored, whatever was typed. Trimming drops the blanks proposed
    // in the box.
    return typed && !hash.isEmpty() && platform::password_matches(hash, typed->trimmed());
}

bool a_company_is_tagged(Session& session) {
    if (session.connections().tagged())
        return true;
    session.prompter().show(
        {.text = "No Company is Tagged !", .icon = Icon::warning, .timeout = std::chrono::seconds(2)});
    return false;
}

} // namespace dispatch
