#pragma once

class Session;

namespace shell {

/// Asks for a user ID and a password until they are right (true), or the user gives up.
bool ask_for_login(Session& session);

/// Whether the books may be restored, backed up or cleared from here: by an administrator, or by anyone while
/// there is none. With no company open it first asks for a login. A refusal is told.
bool may_work_on_books(Session& session);

} // namespace shell
