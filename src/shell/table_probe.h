#pragma once

class Prompter;

namespace db {
class Connection;
}

namespace shell {

/// Reads one column of each of the company's main tables, and names those that the server reports missing
/// or damaged in one message; when the server cannot be reached, it says that instead.
bool is_tables_ok(db::Connection& db, Prompter& prompter);

} // namespace shell
