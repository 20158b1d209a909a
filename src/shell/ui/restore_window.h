#pragma once

class Session;

namespace shell {

/// Lets the user choose a backup and, after a confirmation, restores it.
void frmres(Session& session);

} // namespace shell
