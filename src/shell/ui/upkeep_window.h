#pragma once

class Session;

namespace shell {

/// Lets the administrator make the open company's indexes afresh, and convert its tables to InnoDB.
void frmupkeep(Session& session);

} // namespace shell
