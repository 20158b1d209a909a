#pragma once

#include "db/endpoint.h"

namespace db {
class Connection;
}

namespace admin {

/// The first code from `start` on that the master list does not name and under which the server has no
/// database of the base name. A database left unfinished by a run that was cut off does not count: the run
/// that takes its code drops it first.
int next_free_code(db::Connection& master, const db::Endpoint& server, const QString& base_name, int start);

} // namespace admin
