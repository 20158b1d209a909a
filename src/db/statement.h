#pragma once

#include "db/error.h"
#include "db/row.h"

#include <functional>
#include <memory>

struct st_mysql;
struct st_mysql_stmt;

namespace db {

/// A prepared statement that has been run, and its result; or a query sent as text, whose rows come as text.
/// Only this folder uses it.
class Statement {
public:
    Statement(st_mysql* connection, std::string_view sql, const Values& values);
    /// Only prepares `sql`, which has no lists, to be run by `run`.
    Statement(st_mysql* connection, std::string_view sql);
    /// Runs `sql`, which binds nothing, as text; its rows give their cells where the client library got them.
    struct AsText {};
    Statement(st_mysql* connection, std::string_view sql, AsText);
    ~Statement();

    /// Runs the prepared statement again with other values, whose lists it was prepared for.
    void run(const Values& values);
    /// The connection that it was prepared on.
    st_mysql* connection() const;

    std::int64_t affected_rows() const;
    std::int64_t insert_id() const;

    const std::vector<std::string>& column_names() const { return names_; }
    /// Moves to the next row; false after the last.
    bool fetch();
    Cell cell(std::size_t column) const;

    /// The text it was prepared from, its lists spread.
    const std::string& text() const { return text_sql_; }
    /// Reads what is left of its rows, and tells whether it may run again: false when it failed, has
    /// further results, or was sent as text.
    bool finish() noexcept;

private:
    friend class PreparedStatements;
    struct Buffers;

    void execute(std::string_view sql, const Values& values);
    void prepare(std::string_view sql);
    void describe_result();
    void bind_result();
    void fetch_long_cells();
    void check(int status) const;

    std::unique_ptr<st_mysql_stmt, void (*)(st_mysql_stmt*)> handle_;
    std::string text_sql_;
    bool read_all_ = false; ///< its last run has no rows left to read
    std::vector<std::string> names_;
    std::unique_ptr<Buffers> buffers_;
    struct TextRows;
    std::unique_ptr<TextRows> text_;
};

/// The statements that a connection has prepared, kept for the next run of the same text: to prepare a
/// statement takes the server a turn of its own, and a long one as much work as to run it. The most lately
/// used are kept; a statement in use is out of the store until it is given back. A statement reads the tables
/// of the database that was current where it was prepared, so a change of database lets them all go.
class PreparedStatements {
public:
    /// Runs `sql` with the values, prepared again if no kept statement has its text.
    std::unique_ptr<Statement> run(st_mysql* connection, std::string_view sql, const Values& values);
    /// Only prepares `sql`, which has no lists, for a caller that keeps it itself.
    std::unique_ptr<Statement> prepare(st_mysql* connection, std::string_view sql);
    /// Keeps a statement that has served, if it may run again.
    void give_back(std::unique_ptr<Statement> statement) noexcept;
    /// Closes them all; for a connection that is made again, which has forgotten them.
    void clear() noexcept;

private:
    /// What `make` prepares; where the server already holds as many statements as it allows, of every
    /// connection, those kept here give way to it.
    std::unique_ptr<Statement> made(const std::function<std::unique_ptr<Statement>()>& make);

    std::vector<std::unique_ptr<Statement>> kept_; ///< the most lately used first
    std::string database_;                         ///< the current database where they were prepared
};

/// The error to throw for what the client library reports, in plain words where its own are not.
Error error_for(unsigned code, const char* text);

/// `count` times `item`, with commas between.
std::string comma_separated(std::string_view item, std::size_t count);

} // namespace db
