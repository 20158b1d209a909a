#pragma once

class Session;

namespace shell {

/// Asks for a user ID and a password until they are right (true), or the user gives up.
bool ask_for_login(Session& session);

} // namespace shell
