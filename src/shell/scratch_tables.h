#pragma once

namespace db {
class Connection;
}

namespace shell {

/// Prepares the three tables through which the computers on one company see each other's unsaved work: makes
/// those that are missing, and clears what nobody can still need.
void create_tsl(db::Connection& db);

/// Releases the stock that was held by connections which no longer exist. A failure is not reported.
void close_unused_con(db::Connection& db);

} // namespace shell
