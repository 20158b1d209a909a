#pragma once

#include "db/connection.h"

namespace dbupkeep {

/// Whether `del_sql` takes a table of this name for a work table.
bool is_scratch_table(const QString& name);

/// Drops every work table and every view of a company's database, and empties the queue of changed items.
/// `database` is one on the same server (see db::company_database); by default the connection's own.
/// What the server refuses to drop stays.
void del_sql(db::Connection& db, const QString& database = {});

/// Converts every table to InnoDB. Gives a line for each name of the server's listing, as the server works
/// through it: 1 for a table converted, -1 for one refused.
void change_engine(db::Connection& db, const std::function<void(int result)>& print);

} // namespace dbupkeep
