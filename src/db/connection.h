#pragma once

#include "db/endpoint.h"
#include "db/error.h"
#include "db/row.h"

#include <functional>
#include <memory>

struct st_mysql;

namespace db {

class Statement;
class PreparedStatements;

/// How the rows of a query travel. `Text` suits a query that binds no values and gives very many rows: the
/// server sends each value as its text, which the client reads where it arrives, where a bound query has
/// every value converted and copied before it is read. Both read the same values; a query with values goes
/// bound.
enum class Transfer { Bound, Text };

/// The rows of one query, read one at a time as the server sends them.
class Rows {
public:
    /// A statement of `kept` goes back there once its rows are done with.
    Rows(std::unique_ptr<Statement> statement, const Layout& layout, PreparedStatements* kept = nullptr);
    ~Rows();

    /// Fills `row`, which is of the layout's type; false after the last row.
    bool next(void* row);

private:
    std::unique_ptr<Statement> statement_;
    std::vector<const Field*> fields_; ///< for each column; null where it is passed over
    PreparedStatements* kept_ = nullptr;
};

/// A connection to one database. Every `?` of a statement takes the next value; every failure throws Error.
///
/// A `Row` below is a struct declared with DB_ROW, a record of `db/rows/`, or a plain value such as an int.
/// A connection that the server dropped is made again at the next statement, but never inside a transaction.
class Connection {
public:
    /// Connects to `database`, or to the server alone when that is empty.
    explicit Connection(Endpoint endpoint, QString database = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Runs a statement and gives the number of rows that it inserted, deleted or (changed or not) matched.
    std::int64_t exec(std::string_view sql, const Values& values = {});

    /// Runs a statement that gives no rows as `exec` does, and keeps it prepared in `kept` for the next run
    /// of the same text: a statement of many rows costs the server as much to prepare as to run.
    std::int64_t exec_kept(std::unique_ptr<Statement>& kept, std::string_view sql, const Values& values);

    /// Runs the statements of an SQL file. As in the command-line client, a statement ends with the
    /// delimiter at the end of a line, and a line `DELIMITER //` changes the delimiter.
    void exec_script(std::string_view script);

    /// Streams the rows to `visit(Row&)`, which must not use this connection.
    template <class Row, class Visit>
    void each(std::string_view sql, const Values& values, Visit&& visit,
              Transfer transfer = Transfer::Bound) {
        Rows rows = query(sql, values, layout_of<Row>(), transfer);
        for (Row row{}; rows.next(&row); row = Row{})
            visit(row);
    }

    template <class Row>
    std::vector<Row> all(std::string_view sql, const Values& values = {}) {
        std::vector<Row> result;
        each<Row>(sql, values, [&](Row& row) { result.push_back(std::move(row)); });
        return result;
    }

    template <class Row>
    std::optional<Row> first(std::string_view sql, const Values& values = {}) {
        Row row{};
        return query(sql, values, layout_of<Row>()).next(&row) ? std::optional(std::move(row)) : std::nullopt;
    }

    /// The first row, or an empty one (0, "") when there is none.
    template <class Row>
    Row value(std::string_view sql, const Values& values = {}) {
        return first<Row>(sql, values).value_or(Row{});
    }

    /// Whether the query has a row.
    bool exists(std::string_view sql, const Values& values = {});

    /// Inserts a row and gives the key that the server numbered, if the table has one.
    int insert(std::string_view table, const Assignments& columns);

    template <Record Row>
    int insert(const Row& row) {
        return insert(Row::layout().table, assignments(row));
    }

    /// Sets columns in the rows that meet `where`, and gives their number.
    std::int64_t update(std::string_view table, const Assignments& columns, std::string_view where,
                        const Values& values = {});

    /// Writes the columns in which `row` differs from `stored` to the row with `stored`'s key. What others
    /// changed meanwhile, such as the totals that triggers keep, stays as it is.
    template <Record Row>
    void update(const Row& stored, const Row& row) {
        update_changed(Row::layout(), &stored, &row);
    }

    /// The server's number for this connection. It changes when the connection is made again.
    std::int64_t id() const;
    const Endpoint& endpoint() const { return endpoint_; }
    const QString& database() const { return database_; }
    bool in_transaction() const { return open_transactions_ > 0; }
    /// Whether an open transaction may hold work that another connection cannot see: any but a snapshot's,
    /// which writes nothing.
    bool may_hold_work() const { return open_transactions_ > open_snapshots_; }

    /// Called after the connection was made again, which loses its named locks and session variables.
    std::function<void()> after_reconnect;
    /// Called before each statement except those that undo work. Tests count statements or throw from it.
    std::function<void(std::string_view sql)> before_statement;

private:
    friend class Transaction;
    friend class Snapshot;
    friend class SessionFlag;

    Rows query(std::string_view sql, const Values& values, const Layout& layout,
               Transfer transfer = Transfer::Bound);
    void update_changed(const Layout& layout, const void* stored, const void* row);
    void connect();
    void make_ready(std::string_view sql);
    bool is_dropped() const;
    bool server_is_in_transaction() const;
    /// Sends a statement that ends work, and drops the connection if even that fails.
    void undo(const std::string& sql) noexcept;

    Endpoint endpoint_;
    QString database_;
    std::unique_ptr<st_mysql, void (*)(st_mysql*)> handle_;
    std::int64_t last_insert_id_ = 0;
    int open_transactions_ = 0;
    int open_snapshots_ = 0; ///< 1 while the outermost transaction is a snapshot
    /// Closed before the connection, which they belong to.
    std::unique_ptr<PreparedStatements> prepared_;
};

} // namespace db
