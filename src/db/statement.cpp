/*
 * Runs SQL through the MySQL client library, either as prepared statements with bound values or as
 * plain text whose rows are read as they arrive. A prepared Statement is prepared, run and then
 * fetched row by row into its own buffers, which cell() views. PreparedStatements lends statements
 * out by their text; give_back() has finish() read off the remaining rows and keeps a statement
 * only when its connection is ready for the next command. Failures of the library become an Error
 * in error_for, which words the common ones for the user.
 */
#include "db/statement.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

namespace db {

namespace {

// The room that each column starts with. A longer cell costs one more fetch, after which its
// buffer stays large.
constexpr std::size_t first_buffer_size = 128;

/// How many prepared statements a connection keeps. The server holds each until it is closed, and counts them
/// all against its own limit, for every connection of every user.
constexpr std::size_t kept_statements = 64;
/// A statement of more values than this is a bulk one, seldom run with the same text again.
constexpr std::size_t most_values_kept = 1000;

bool is_list(const Value& value) { return value.kind() == Value::Kind::List; }

/// The statement with each list's `?` turned into one for each of its items.
std::string with_lists_spread(std::string_view sql, const Values& values) {
    std::string result;
    auto value = values.begin();
    // Holds the quote that is open, or 0. A `?` inside quotes is plain text and must not use up a
    // value.
    char open_quote = 0;
    for (const char letter : sql) {
        if (letter == open_quote) {
            open_quote = 0;
        } else if (open_quote == 0 && (letter == '\'' || letter == '"' || letter == '`')) {
            open_quote = letter;
        } else if (open_quote == 0 && letter == '?' && value != values.end()) {
            // Every placeholder moves on to the next value, list or not, so that the two keep in
            // step. With 5 and a list of three, "a = ? AND b IN (?)" becomes "a = ? AND b IN
            // (?,?,?)".
            if (const Value& current = *value++; is_list(current)) {
                const std::size_t count = current.items().size();
                // MySQL refuses `IN ()`, so an empty list becomes a subquery without rows: IN then
                // matches nothing and NOT IN matches every row. It holds no placeholder, just as
                // add_bindings adds no binding for such a list.
                result += count == 0 ? "SELECT NULL FROM DUAL WHERE FALSE" : comma_separated("?", count);
                continue;
            }
        }
        result += letter;
    }
    return result;
}

// The bindings point into `values`, which must stay unchanged until the statement has been
// executed.
void add_bindings(const Values& values, std::vector<MYSQL_BIND>& bindings) {
    for (const Value& value : values) {
        MYSQL_BIND binding{};
        // The client library only reads what is bound, but takes it as writable.
        binding.buffer = const_cast<char*>(value.bytes().data());
        binding.buffer_length = value.bytes().size();
        switch (value.kind()) {
        case Value::Kind::Null: binding.buffer_type = MYSQL_TYPE_NULL; break;
        // A number travels as decimal text, so no digits are lost to a floating-point type.
        case Value::Kind::Number: binding.buffer_type = MYSQL_TYPE_NEWDECIMAL; break;
        case Value::Kind::Text: binding.buffer_type = MYSQL_TYPE_STRING; break;
        case Value::Kind::Bytes: binding.buffer_type = MYSQL_TYPE_BLOB; break;
        case Value::Kind::Integer:
            binding.buffer_type = MYSQL_TYPE_LONGLONG;
            binding.buffer = const_cast<long long*>(&value.integer());
            break;
        // The list itself gets no binding: `continue` skips the push_back below, and its items
        // take the places that with_lists_spread made for them.
        case Value::Kind::List: add_bindings(value.items(), bindings); continue;
        }
        bindings.push_back(binding);
    }
}

/// A deadlock rolls everything back, but only the next good reply says that the transaction is over. So a
/// statement that failed inside one is followed by an empty one.
void close_statement(MYSQL_STMT* statement) {
    // The connection and its error state are read first, because mysql_stmt_close frees the
    // statement. The pointer is null when the connection was closed before the statement.
    MYSQL* const connection = statement->mysql;
    const bool failed = connection && (mysql_stmt_errno(statement) != 0 || mysql_errno(connection) != 0);
    mysql_stmt_close(statement);
    if (failed && (connection->server_status & SERVER_STATUS_IN_TRANS) != 0)
        mysql_query(connection, "DO 0");
}

} // namespace

// The bindings hold addresses inside `columns`, so bind_result() must follow whenever a buffer is
// moved or resized.
struct Statement::Buffers {
    struct Column {
        std::string bytes = std::string(first_buffer_size, '\0');
        // The cell's full length as the library reports it; it exceeds the size of `bytes` when
        // the cell was cut short.
        unsigned long length = 0;
        my_bool is_null = 0;
    };
    std::vector<Column> columns;
    std::vector<MYSQL_BIND> bindings;
};

// If execute() throws, handle_ is already built, so the statement is still closed through
// close_statement.
Statement::Statement(st_mysql* connection, std::string_view sql, const Values& values)
    : handle_(mysql_stmt_init(connection), close_statement), buffers_(std::make_unique<Buffers>()) {
    if (!handle_)
        throw error_for(mysql_errno(connection), mysql_error(connection));
    execute(std::ranges::any_of(values, is_list) ? with_lists_spread(sql, values) : std::string(sql), values);
}

// Prepares only; run() must follow with the values before rows can be fetched. Lists cannot be
// spread here, as their lengths are not known yet.
Statement::Statement(st_mysql* connection, std::string_view sql)
    : handle_(mysql_stmt_init(connection), close_statement), buffers_(std::make_unique<Buffers>()) {
    if (!handle_)
        throw error_for(mysql_errno(connection), mysql_error(connection));
    prepare(sql);
}

/// The result of a query sent as text, read row by row as the server sends it.
struct Statement::TextRows {
    MYSQL* connection = nullptr;
    MYSQL_RES* result = nullptr;
    MYSQL_ROW row = nullptr;
    unsigned long* lengths = nullptr;

    /// Reads what is left of the rows, and of any further results, so that the connection serves again; as a
    /// failed prepared statement does, a failure inside a transaction is followed by an empty statement.
    ~TextRows() {
        if (result)
            mysql_free_result(result);
        // The connection accepts no new command while results are pending, so each further one is
        // taken up and freed unread.
        while (mysql_errno(connection) == 0 && mysql_more_results(connection) &&
               mysql_next_result(connection) == 0)
            mysql_free_result(mysql_use_result(connection));
        if (mysql_errno(connection) != 0 && (connection->server_status & SERVER_STATUS_IN_TRANS) != 0)
            mysql_query(connection, "DO 0");
    }
};

Statement::Statement(st_mysql* connection, std::string_view sql, AsText)
    : handle_(nullptr, close_statement), buffers_(std::make_unique<Buffers>()),
      text_(std::make_unique<TextRows>()) {
    text_sql_ = sql;
    // This is set before the query because the destructor of TextRows uses it, also when the
    // constructor throws below.
    text_->connection = connection;
    if (mysql_real_query(connection, sql.data(), sql.size()) != 0)
        throw error_for(mysql_errno(connection), mysql_error(connection));
    // Rows are not gathered in memory first, so a large result costs little, but the connection
    // can serve nothing else until they are read to the end.
    text_->result = mysql_use_result(connection);
    if (!text_->result) {
        // No result can mean a failure or a statement that gives no rows, such as an UPDATE; only
        // the error number tells them apart.
        if (mysql_errno(connection) != 0)
            throw error_for(mysql_errno(connection), mysql_error(connection));
        return;
    }
    const MYSQL_FIELD* columns = mysql_fetch_fields(text_->result);
    for (unsigned index = 0, count = mysql_num_fields(text_->result); index < count; ++index)
        names_.push_back(QByteArray(columns[index].name).toLower().toStdString());
}

// Defined here because a unique_ptr can delete Buffers and TextRows only where they are complete
// types.
Statement::~Statement() {
    text_.reset();
    handle_.reset();
}

// For prepared statements only: one sent as text has no handle.
st_mysql* Statement::connection() const { return handle_->mysql; }

void Statement::execute(std::string_view sql, const Values& values) {
    prepare(sql);
    run(values);
}

void Statement::prepare(std::string_view sql) {
    // The text is kept for error messages and as the key by which PreparedStatements finds the
    // statement again.
    text_sql_ = sql;
    check(mysql_stmt_prepare(handle_.get(), sql.data(), sql.size()));
}

void Statement::run(const Values& values) {
    std::vector<MYSQL_BIND> bindings;
    bindings.reserve(values.size());
    add_bindings(values, bindings);
    // mysql_stmt_bind_param takes the array without its length and would read past the end of one
    // that is too short, so the count is checked first.
    if (bindings.size() != mysql_stmt_param_count(handle_.get()))
        throw Error(0, "The values do not match the statement " +
                           QString::fromUtf8(text_sql_.data(), static_cast<qsizetype>(std::min<std::size_t>(
                                                                   text_sql_.size(), 200))));
    read_all_ = false;
    if (!bindings.empty())
        check(mysql_stmt_bind_param(handle_.get(), bindings.data()));
    check(mysql_stmt_execute(handle_.get()));
    // A kept statement runs many times, so the names of the last run go before the new ones are
    // read.
    names_.clear();
    describe_result();
    // A statement without columns has nothing to fetch, so finish() need not read any rows for it.
    read_all_ = names_.empty();
}

void Statement::describe_result() {
    const std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> description(
        mysql_stmt_result_metadata(handle_.get()), mysql_free_result);
    // No description means that the statement gives no rows; names_ then stays empty, which
    // fetch() takes as the end.
    if (!description)
        return;
    while (const MYSQL_FIELD* column = mysql_fetch_field(description.get()))
        names_.push_back(QByteArray(column->name).toLower().toStdString());
    // Buffers that grew in an earlier run keep their size, so long cells need no second fetch next
    // time.
    buffers_->columns.resize(names_.size());
    bind_result();
}

void Statement::bind_result() {
    buffers_->bindings.clear();
    for (Buffers::Column& column : buffers_->columns) {
        MYSQL_BIND& binding = buffers_->bindings.emplace_back();
        // Every column is asked for as text, and the library converts numbers and dates, because a
        // Cell holds text whatever the column's type.
        binding.buffer_type = MYSQL_TYPE_STRING;
        binding.buffer = column.bytes.data();
        binding.buffer_length = column.bytes.size();
        binding.length = &column.length;
        binding.is_null = &column.is_null;
    }
    check(mysql_stmt_bind_result(handle_.get(), buffers_->bindings.data()));
}

bool Statement::fetch() {
    if (text_) {
        if (!text_->result)
            return false;
        text_->row = mysql_fetch_row(text_->result);
        // A null row means either the end or a connection lost halfway. Without the test of the
        // error number, a cut-off result would pass for a complete one.
        if (!text_->row) {
            if (mysql_errno(text_->connection) != 0)
                throw error_for(mysql_errno(text_->connection), mysql_error(text_->connection));
            return false;
        }
        text_->lengths = mysql_fetch_lengths(text_->result);
        return true;
    }
    // Fetching from a statement without a result is an error in the library, so it is treated as
    // having no rows.
    const int status = names_.empty() ? MYSQL_NO_DATA : mysql_stmt_fetch(handle_.get());
    if (status == MYSQL_NO_DATA) {
        read_all_ = true;
        return false;
    }
    // Truncation is no failure: the row has arrived, but at least one cell is longer than its
    // buffer.
    if (status == MYSQL_DATA_TRUNCATED)
        fetch_long_cells();
    else
        check(status);
    return true;
}

void Statement::fetch_long_cells() {
    for (unsigned index = 0; index < names_.size(); ++index) {
        Buffers::Column& column = buffers_->columns[index];
        if (column.is_null || column.length <= column.bytes.size())
            continue;
        // A cell of 300 bytes in a buffer of 128 has `length` 300: the buffer grows to 300 and the
        // whole cell is fetched again from offset 0.
        column.bytes.resize(column.length);
        // Resizing may have moved the bytes, so the copied binding gets the new address and size.
        MYSQL_BIND longer = buffers_->bindings[index];
        longer.buffer = column.bytes.data();
        longer.buffer_length = column.bytes.size();
        check(mysql_stmt_fetch_column(handle_.get(), &longer, index, 0));
    }
    // The old bindings may point to freed storage, so they are renewed before the next row is
    // fetched.
    bind_result();
}

// Call this only after fetch() has returned true. The text is a view into the row's buffer and
// holds only until the next fetch.
Cell Statement::cell(std::size_t column) const {
    if (text_) {
        const char* const text = text_->row[column];
        return {{text ? text : "", text ? text_->lengths[column] : 0}, text == nullptr};
    }
    const Buffers::Column& buffer = buffers_->columns[column];
    return {{buffer.bytes.data(), buffer.is_null ? 0 : buffer.length}, buffer.is_null != 0};
}

// True only when the statement may be run again. It must not throw, so it looks at the status
// codes itself instead of calling check().
bool Statement::finish() noexcept {
    if (text_ || !handle_ || mysql_stmt_errno(handle_.get()) != 0)
        return false;
    // Rows that nobody read are drained here. Their cells are not looked at, so truncation does
    // not matter.
    while (!read_all_) {
        const int status = mysql_stmt_fetch(handle_.get());
        if (status == MYSQL_NO_DATA)
            read_all_ = true;
        else if (status != 0 && status != MYSQL_DATA_TRUNCATED)
            return false;
    }
    MYSQL* const connection = handle_->mysql;
    return connection && mysql_errno(connection) == 0 && !mysql_more_results(connection) &&
           connection->status == MYSQL_STATUS_READY;
}

std::unique_ptr<Statement> PreparedStatements::run(st_mysql* connection, std::string_view sql,
                                                   const Values& values) {
    // The search needs the spread text, since that is what a statement was prepared with. Lists of
    // two and of three items therefore lead to two kept statements.
    const bool has_lists = std::ranges::any_of(values, is_list);
    const std::string spread = has_lists ? with_lists_spread(sql, values) : std::string();
    const std::string_view text = has_lists ? std::string_view(spread) : sql;
    // A statement's tables are those of the database that was current where it was prepared.
    if (const std::string_view current = connection->db ? connection->db : ""; current != database_) {
        clear();
        database_ = current;
    }
    // A statement works only on the connection that prepared it, so the text alone is not enough.
    const auto found = std::ranges::find_if(kept_, [&](const std::unique_ptr<Statement>& statement) {
        return statement->text() == text && statement->connection() == connection;
    });
    if (found == kept_.end())
        return made([&] { return std::make_unique<Statement>(connection, sql, values); });
    // The statement leaves the list while it is in use, so a query of the same text made while its
    // rows are being read gets another one. If run() throws, it is closed and not kept.
    std::unique_ptr<Statement> statement = std::move(*found);
    kept_.erase(found);
    statement->run(values);
    return statement;
}

std::unique_ptr<Statement> PreparedStatements::prepare(st_mysql* connection, std::string_view sql) {
    return made([&] { return std::make_unique<Statement>(connection, sql); });
}

std::unique_ptr<Statement> PreparedStatements::made(const std::function<std::unique_ptr<Statement>()>& make) {
    try {
        return make();
    } catch (const Error& error) {
        // At the server's limit, this connection gives up its own kept statements and tries once
        // more. With none to give up, or on a second failure, the error goes to the caller.
        if (error.code() != ER_MAX_PREPARED_STMT_COUNT_REACHED || kept_.empty())
            throw;
        clear();
        return make();
    }
}

void PreparedStatements::give_back(std::unique_ptr<Statement> statement) noexcept {
    // finish() must come before the count of parameters: it returns false for a statement sent as
    // text, which has no handle to count from. A statement that is not kept is closed when this
    // function returns.
    if (!statement || !statement->finish() ||
        mysql_stmt_param_count(statement->handle_.get()) > most_values_kept)
        return;
    // The client library names the columns of a statement run again as at its first run, and a read of a
    // table's every column (`*`) would then miss a change to the table. The rows of a read that names its
    // columns stand as its text names them.
    if (!statement->column_names().empty() && statement->text().find('*') != std::string::npos)
        return;
    // Two statements of one text can be out at the same time; the first one back is kept and the
    // other closed.
    if (std::ranges::any_of(kept_, [&](const std::unique_ptr<Statement>& other) {
            return other->text() == statement->text();
        }))
        return;
    // Lending takes a statement out and its return puts it in front, so the list runs from the
    // latest used to the longest unused. The 65th pushes out the last.
    kept_.insert(kept_.begin(), std::move(statement));
    if (kept_.size() > kept_statements)
        kept_.pop_back();
}

void PreparedStatements::clear() noexcept { kept_.clear(); }

std::int64_t Statement::affected_rows() const {
    // The library's unsigned count has all bits set when there is none to give, which becomes -1
    // here.
    return static_cast<std::int64_t>(mysql_stmt_affected_rows(handle_.get()));
}

std::int64_t Statement::insert_id() const {
    return static_cast<std::int64_t>(mysql_stmt_insert_id(handle_.get()));
}

// Any status other than 0 throws, so fetch() must sort out the end of the rows and truncation
// before it calls this.
void Statement::check(int status) const {
    if (status == 0)
        return;
    // A failure in the middle of the rows is noted on the connection only.
    if (MYSQL* const connection = handle_->mysql; connection && mysql_stmt_errno(handle_.get()) == 0)
        throw error_for(mysql_errno(connection), mysql_error(connection));
    throw error_for(mysql_stmt_errno(handle_.get()), mysql_stmt_error(handle_.get()));
}

// A lock wait that timed out does not count, though error_for words it alike: by default InnoDB
// then undoes only the one statement, while a deadlock undoes the whole transaction.
bool Error::is_deadlock() const { return code_ == ER_LOCK_DEADLOCK; }

Error error_for(unsigned code, const char* text) {
    // Copied at once, as the library reuses its error text at the next call.
    const QString detail = QString::fromUtf8(text);
    switch (code) {
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case ER_CONNECTION_KILLED:
    case ER_SERVER_SHUTDOWN: return {code, "The connection to the data server was lost.\n" + detail};
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_UNKNOWN_HOST: return {code, "The data server cannot be reached.\n" + detail};
    case ER_LOCK_DEADLOCK:
    case ER_LOCK_WAIT_TIMEOUT:
        return {code, "Another user was saving the same records. Try again.\n" + detail};
    case ER_DISK_FULL:
    case ER_RECORD_FILE_FULL: return {code, "The data server's disk is full.\n" + detail};
    default: return {code, detail};
    }
}

// "?" with a count of 3 gives "?,?,?", and a count of 0 gives an empty text.
std::string comma_separated(std::string_view item, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result.append(i == 0 ? "" : ",").append(item);
    return result;
}

} // namespace db
