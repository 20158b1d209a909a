#include "db/connection.h"

#include "db/script.h"
#include "db/statement.h"

#include <errmsg.h>
#include <mysql.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <csignal>

namespace db {

namespace {

constexpr unsigned connect_timeout_seconds = 5;

/// The ways of logging in under which the password never leaves this computer: the server sends a challenge
/// and gets back a proof. The library would otherwise follow a server that asks for the password as typed
/// (the clear-text and dialog ways) or under a key of the server's own choosing, and whatever answers at the
/// settings' address, over a link without encryption, would read it.
constexpr auto proven_logins = "mysql_native_password,client_ed25519";

/// The rules that our statements rely on, whatever a shared server's own defaults are.
constexpr const char* session_setup[] = {
    "SET NAMES utf8mb4 COLLATE utf8mb4_general_ci",
    "SET SESSION sql_mode = 'STRICT_ALL_TABLES,NO_ENGINE_SUBSTITUTION', autocommit = 1",
    "SET SESSION TRANSACTION ISOLATION LEVEL REPEATABLE READ",
    // The server may prefilter the rows that it looks up by one index with a second index of the same table.
    // It chooses that plan only on some of its sampled statistics, and under it has been seen to fail reads
    // on rows that are there ("Can't find record in ..."). Turned off for the session, it is off as well for
    // the triggers and routines that statements run. Every statement gives the same rows without it, and the
    // benchmarks stay within their limits.
    "SET SESSION optimizer_switch = 'rowid_filter=off'",
    // A kept prepared statement reads the tables of the database that was current where it was prepared, and
    // the client learns of a change of database only where the server reports it.
    "SET SESSION session_track_schema = ON",
};

/// The columns whose letters are a side (`cr_dr`, `opbalnat`, an opening bill's `nature`), a nature
/// (`dd_nature`, `balmthd`), a cancel mark (`bil_status`, `inv_stat`, `dd_status`, a note's `status`), a kind
/// of document or line, or a flag that the postings, the reports and the stock read. The server compares
/// their letters without regard to case, as the company's collation has it, so a statement takes a 'd', an
/// 'x' or a 'y' that another program wrote for 'D', 'X' or 'Y'. Such a letter is read in capitals, so that
/// every reader in the code takes it as the statements do. None of them gives a small letter a meaning of its
/// own. The last five are the names by which readers that take a header's and a line's letter, or a bill's
/// type beside its return's kind, tell them apart.
constexpr std::string_view letter_columns[] = {
    "cr_dr",     "opbalnat",  "nature",        "dd_nature",   "balmthd",    "bil_status", "inv_stat",
    "dd_status", "status",    "salepur",       "sale_type",   "transact",   "rec_type",   "inv_type",
    "pur_type",  "vrec_type", "sorc_type",     "src_type",    "from_other", "cash_bank",  "tran_type",
    "calcode",   "grp_prod",  "not_ef_stk",    "not_ef_vl",   "eff_ac",     "eff_vat",    "with_bill",
    "retail",    "is_gst",    "case_eff",      "out_state",   "qnt_unit",   "in_transit", "etype",
    "line_kind", "r_salepur", "header_not_ef", "line_not_ef", "bill_type"};

bool is_letter_column(std::string_view column) {
    return std::ranges::any_of(letter_columns, [&](std::string_view known) {
        return std::ranges::equal(column, known, {},
                                  [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    });
}

Error last_error(MYSQL* handle) { return error_for(mysql_errno(handle), mysql_error(handle)); }

/// A pulled cable or a switched-off server says nothing, and would keep a save waiting for a quarter of an
/// hour or more. A server that is merely busy still answers the probes.
void give_up_on_a_silent_network(int socket) {
    constexpr int on = 1;
    constexpr int probe_seconds = 5;
    constexpr int patience_ms = 30'000;
    setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(socket, IPPROTO_TCP, TCP_KEEPIDLE, &probe_seconds, sizeof probe_seconds);
    setsockopt(socket, IPPROTO_TCP, TCP_KEEPINTVL, &probe_seconds, sizeof probe_seconds);
    setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, &patience_ms, sizeof patience_ms);
}

const Field* field_for(const std::string& column, const Layout& layout) {
    if (layout.kind == Layout::Kind::Single)
        return layout.fields.data();
    for (const Field& field : layout.fields)
        if (field.name == column)
            return &field;
    if (layout.kind == Layout::Kind::Declared)
        throw Error(0, "No member takes the column " + QString::fromStdString(column));
    return nullptr;
}

/// `a = ?, b = ?`, with the values added to `values`.
std::string set_clause(const Assignments& columns, Values& values) {
    std::string sql;
    for (const auto& [column, value] : columns) {
        sql += (sql.empty() ? "" : ", ") + db::quoted(column) + " = ?";
        values.push_back(value);
    }
    return sql;
}

} // namespace

Rows::Rows(std::unique_ptr<Statement> statement, const Layout& layout, PreparedStatements* kept)
    : statement_(std::move(statement)), kept_(kept) {
    for (const std::string& column : statement_->column_names())
        fields_.push_back(field_for(column, layout));
    if (layout.kind == Layout::Kind::Single && fields_.size() > 1)
        throw Error(0, "A query for one value has several columns");
}

Rows::~Rows() {
    if (kept_)
        kept_->give_back(std::move(statement_));
}

bool Rows::next(void* row) {
    if (!statement_->fetch())
        return false;
    for (std::size_t column = 0, count = fields_.size(); column < count; ++column)
        if (const Field* field = fields_[column]) {
            Cell cell = statement_->cell(column);
            char capital = 0;
            if (cell.text.size() == 1 && cell.text.front() >= 'a' && cell.text.front() <= 'z' &&
                is_letter_column(statement_->column_names()[column])) {
                capital = static_cast<char>(cell.text.front() - 'a' + 'A');
                cell.text = std::string_view(&capital, 1);
            }
            field->read(cell, field->in(row));
        }
    return true;
}

Connection::Connection(Endpoint endpoint, QString database)
    : endpoint_(std::move(endpoint)), database_(std::move(database)), handle_(nullptr, mysql_close),
      prepared_(std::make_unique<PreparedStatements>()) {
    // Writing to a server that has gone must be an error, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    connect();
}

Connection::~Connection() = default;

void Connection::connect() {
    decltype(handle_) handle(mysql_init(nullptr), mysql_close);
    if (!handle)
        throw std::bad_alloc();
    const bool is_private = !endpoint_.socket.isEmpty();
    const unsigned protocol = is_private ? MYSQL_PROTOCOL_SOCKET : MYSQL_PROTOCOL_TCP;
    const unsigned no_local_files = 0;
    mysql_options(handle.get(), MYSQL_OPT_PROTOCOL, &protocol);
    mysql_options(handle.get(), MYSQL_OPT_CONNECT_TIMEOUT, &connect_timeout_seconds);
    mysql_options(handle.get(), MYSQL_OPT_LOCAL_INFILE, &no_local_files);
    mysql_optionsv(handle.get(), MARIADB_OPT_RESTRICTED_AUTH, proven_logins);
    mysql_options(handle.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    for (const char* statement : session_setup)
        mysql_options(handle.get(), MYSQL_INIT_COMMAND, statement);

    if (!mysql_real_connect(handle.get(), is_private ? "localhost" : qUtf8Printable(endpoint_.host),
                            qUtf8Printable(endpoint_.user), qUtf8Printable(endpoint_.password),
                            database_.isEmpty() ? nullptr : qUtf8Printable(database_), endpoint_.port,
                            is_private ? qUtf8Printable(endpoint_.socket) : nullptr,
                            CLIENT_FOUND_ROWS | CLIENT_MULTI_RESULTS))
        throw last_error(handle.get());
    if (!is_private)
        give_up_on_a_silent_network(mysql_get_socket(handle.get()));
    handle_ = std::move(handle);
    // The statements of a connection that is gone went with it.
    prepared_->clear();
}

bool Connection::is_dropped() const {
    if (!handle_)
        return true;
    pollfd socket{mysql_get_socket(handle_.get()), POLLIN, 0};
    // An idle connection has nothing to read, unless it is the server's farewell.
    return socket.fd < 0 || poll(&socket, 1, 0) > 0;
}

bool Connection::server_is_in_transaction() const {
    return handle_ && (handle_->server_status & SERVER_STATUS_IN_TRANS) != 0;
}

void Connection::make_ready(std::string_view sql) {
    if (before_statement)
        before_statement(sql);
    if (handle_ && handle_->status != MYSQL_STATUS_READY)
        throw Error(CR_COMMANDS_OUT_OF_SYNC, "The connection is still reading the rows of another query");
    if (in_transaction()) {
        // Going on would save the rest of the work without its beginning.
        if (!server_is_in_transaction())
            throw Error(0, "The data server has ended the transaction");
    } else if (is_dropped()) {
        connect();
        if (after_reconnect)
            after_reconnect();
    }
}

void Connection::undo(const std::string& sql) noexcept {
    if (handle_ && mysql_real_query(handle_.get(), sql.data(), sql.size()) != 0) {
        handle_.reset();
        prepared_->clear();
    }
}

std::int64_t Connection::exec(std::string_view sql, const Values& values) {
    make_ready(sql);
    MYSQL* const handle = handle_.get();
    if (!values.empty()) {
        std::unique_ptr<Statement> statement = prepared_->run(handle, sql, values);
        last_insert_id_ = statement->insert_id();
        const std::int64_t affected = statement->affected_rows();
        prepared_->give_back(std::move(statement));
        return affected;
    }
    // Sent as plain text, because not every kind of statement can be prepared.
    int status = mysql_real_query(handle, sql.data(), sql.size());
    for (; status == 0; status = mysql_next_result(handle))
        mysql_free_result(mysql_store_result(handle));
    if (mysql_errno(handle) != 0) {
        const Error error = last_error(handle);
        if (in_transaction())
            undo("DO 0"); // its reply tells whether the transaction has survived
        throw error;
    }
    last_insert_id_ = static_cast<std::int64_t>(mysql_insert_id(handle));
    return static_cast<std::int64_t>(mysql_affected_rows(handle));
}

std::int64_t Connection::exec_kept(std::unique_ptr<Statement>& kept, std::string_view sql,
                                   const Values& values) {
    make_ready(sql);
    // Made again after a reconnection, which forgets the prepared statements.
    if (!kept || kept->connection() != handle_.get())
        kept = prepared_->prepare(handle_.get(), sql);
    try {
        kept->run(values);
    } catch (...) {
        kept.reset();
        throw;
    }
    last_insert_id_ = kept->insert_id();
    return kept->affected_rows();
}

void Connection::exec_script(std::string_view script) {
    for (const std::string& statement : statements_of(script))
        exec(statement);
}

Rows Connection::query(std::string_view sql, const Values& values, const Layout& layout, Transfer transfer) {
    make_ready(sql);
    if (transfer == Transfer::Text && values.empty())
        return {std::make_unique<Statement>(handle_.get(), sql, Statement::AsText{}), layout};
    return {prepared_->run(handle_.get(), sql, values), layout, prepared_.get()};
}

bool Connection::exists(std::string_view sql, const Values& values) {
    return value<bool>("SELECT EXISTS (" + std::string(sql) + ')', values);
}

int Connection::insert(std::string_view table, const Assignments& columns) {
    Values values;
    const std::string row = columns.empty() ? " () VALUES ()" : " SET " + set_clause(columns, values);
    exec("INSERT INTO " + db::quoted(table) + row, values);
    return static_cast<int>(last_insert_id_);
}

std::int64_t Connection::update(std::string_view table, const Assignments& columns, std::string_view where,
                                const Values& values) {
    Values bound;
    const std::string sql = "UPDATE " + db::quoted(table) + " SET " + set_clause(columns, bound);
    bound.insert(bound.end(), values.begin(), values.end());
    return exec(sql + " WHERE " + std::string(where), bound);
}

void Connection::update_changed(const Layout& layout, const void* stored, const void* row) {
    Assignments changed = assignments(layout, row);
    std::erase_if(changed, [&](const Assignment& assignment) {
        const Field& field = *field_for(assignment.column, layout);
        return field.value(field.in(stored)) == field.value(field.in(row));
    });
    if (changed.empty())
        return;

    std::string where;
    Values key;
    for (const Field& field : layout.fields) {
        if (field.is_key) {
            where += (where.empty() ? "" : " AND ") + db::quoted(field.name) + " = ?";
            key.push_back(field.value(field.in(stored)));
        }
    }
    if (update(layout.table, changed, where, key) == 0)
        throw Error(0, "The record no longer exists");
}

std::int64_t Connection::id() const {
    return handle_ ? static_cast<std::int64_t>(mysql_thread_id(handle_.get())) : 0;
}

} // namespace db
