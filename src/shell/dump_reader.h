#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace shell {

/// Reads the dump of one of our databases statement by statement, understanding quotes, comments, the
/// versioned comments of a dump and `DELIMITER`, and judges each statement before it is given: a backup is a
/// file that people mail and copy, and must reach nothing but its own books.
///
/// It gives the statements that fill the loading database (session settings, table definitions and drops,
/// inserts, locks), as the server is to run them, without comments. Those that need no running there (the
/// database's own `USE` and creation, its triggers and routines, which the restore gives the books anew) are
/// read and passed over. It throws Failure, naming the file and the line, at a statement that our dumps never
/// write, that names another database, or that reads or writes files or logins.
class DumpReader {
public:
    /// Reads the dump at `path` of the database `own`. Throws platform::FileError when it cannot be read.
    DumpReader(const QString& path, const QString& own);
    ~DumpReader();
    DumpReader(const DumpReader&) = delete;
    DumpReader& operator=(const DumpReader&) = delete;

    /// The next statement to run; none at the end of the dump.
    std::optional<std::string> next();

    /// The line of the dump where the statement last given begins.
    int line() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Reads the whole dump as `DumpReader` does, running nothing: throws at its first refused statement.
void check_dump(const QString& path, const QString& own);

} // namespace shell
