#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {

/// A statement that loads a dump's table, printed by the program from what it read.
struct LoadStatement {
    enum class Kind {
        /// Makes the table.
        create,
        /// Adds rows to it.
        insert,
    };
    Kind kind = Kind::create;
    /// The table that it makes or fills.
    QString table;
    std::string sql;
    /// The line of the dump where the statement begins.
    int line = 0;
    /// For a table that is made: whether its rows may come in any order and still make the same table, as
    /// those of a table with a primary key do.
    bool any_order = false;
};

/// Reads the dump of one of our databases statement by statement, understanding quotes, comments, the
/// versioned comments of a dump and `DELIMITER`, and parses each statement into the few forms that our dumps
/// write: a backup is a file that people mail and copy, and must reach nothing but its own books.
///
/// It gives the table definitions and the inserts of literal rows, printed anew by the program, names quoted
/// and values written by the program itself; nothing of the dump's own text reaches the server. The rest
/// (session settings, locks, the database's own `USE` and creation, its triggers and routines, which the
/// restore gives the books anew) is read and passed over. It throws Failure, naming the file and the line, at
/// a statement that does not parse into those forms, that names another database, or that reads or writes
/// files or logins.
class DumpReader {
public:
    /// Reads the dump at `path` of the database `own`, which may not make a table of the names `marks` in any
    /// letter case: those of the tables that tell the other kind of database of the books, which a restore
    /// judges later restores by. Throws platform::FileError when it cannot be read.
    DumpReader(const QString& path, const QString& own, const QStringList& marks = {});
    ~DumpReader();
    DumpReader(const DumpReader&) = delete;
    DumpReader& operator=(const DumpReader&) = delete;

    /// The next statement to run; none at the end of the dump. Consecutive inserts into one table come as one
    /// statement of many rows.
    std::optional<LoadStatement> next();

    /// How many bytes of the dump have been read, and its size.
    qint64 read_bytes() const;
    qint64 size() const;
    /// The most bytes that the tables and rows read so far may take on the server, with their keys: a row of
    /// a few bytes in a dump may take thousands there, as one of wide fixed columns or long defaults does,
    /// and a table of a few bytes takes pages of the server's files.
    qint64 stored_bytes() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The session settings under which the statements of a dump load exactly what it was dumped from: the
/// connection's character set, the SQL mode of a dump, the time zone of its times, and no key checks.
const std::vector<std::string>& loading_settings();

} // namespace shell
