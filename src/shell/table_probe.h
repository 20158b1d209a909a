#pragma once

class Prompter;

namespace db {
class Connection;
}

namespace shell {

/// Reads one column of each of the company's main tables, and names those that fail in one message.
bool is_tables_ok(db::Connection& db, Prompter& prompter);

} // namespace shell
