#include "admin/full_copy.h"

#include "admin/company_codes.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"

namespace admin {
namespace {

/// The master tables that the side master holds.
constexpr const char* side_master_tables[] = {"compinfo", "field_list", "user", "tessalylog"};

std::string table_in(const QString& database, const QString& table) {
    return db::quoted_name(database) + "." + db::quoted_name(table);
}

std::vector<QString> base_tables(db::Connection& server, const QString& database) {
    return server.all<QString>("SELECT table_name FROM information_schema.tables WHERE table_schema = ? AND "
                               "table_type = 'BASE TABLE' ORDER BY table_name",
                               {database});
}

/// Gives the target a table of each of the source's, with its keys and indexes, and then all their rows in
/// one transaction, so that the copy is of one moment.
void copy_tables(db::Connection& server, const QString& source, const QString& target, int ccode) {
    const std::vector<QString> tables = base_tables(server, source);
    for (const QString& table : tables)
        server.exec("CREATE TABLE " + table_in(target, table) + " LIKE " + table_in(source, table));

    db::Transaction copying(server);
    for (const QString& table : tables)
        server.exec("INSERT INTO " + table_in(target, table) + " SELECT * FROM " + table_in(source, table));
    for (const char* table : {"compinfo", "ask_field", "ac_dbf"})
        server.exec("UPDATE " + table_in(target, table) + " SET ccode = ?", {ccode});
    copying.commit();
}

/// A table that the side master has already stays as it is.
void keep_side_master(db::Connection& server, const QString& master, int ccode, int new_code) {
    const QString side = master + "a";
    server.exec("CREATE DATABASE IF NOT EXISTS " + db::quoted_name(side) +
                " CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    const std::vector<QString> present = base_tables(server, side);
    for (const char* table : side_master_tables) {
        if (std::ranges::any_of(
                present, [&](const QString& name) { return name.compare(table, Qt::CaseInsensitive) == 0; }))
            continue;
        server.exec("CREATE TABLE " + table_in(side, table) + " LIKE " + table_in(master, table));
        server.exec("INSERT INTO " + table_in(side, table) + " SELECT * FROM " + table_in(master, table));
    }
    db::Transaction renumbering(server);
    for (const char* column : {"ccode", "nextcode", "backcode"})
        server.exec("UPDATE " + table_in(side, "compinfo") + " SET " + column + " = ? WHERE " + column +
                        " = ?",
                    {new_code, ccode});
    renumbering.commit();
}

} // namespace

int copy_data(Session& session) {
    const db::Endpoint server = session.connections().server();
    const QString base_name = session.settings().sql_main_dataname();
    const int code = next_free_code(session.master(), server, base_name, session.ccode() + 1);
    const QString target = db::company_database(base_name, code);

    db::make_marked_database(server, target);
    try {
        const std::unique_ptr<db::Connection> admin = session.connections().connect_mysql();
        copy_tables(*admin, session.db().database(), target, code);
        keep_side_master(*admin, base_name, session.ccode(), code);
        db::Connection copy(server, target);
        db::finish_database(copy);
    } catch (...) {
        try {
            db::drop_database(server, target);
        } catch (const db::Error&) {
            // The failure that led here is the one to tell; the copy stays marked unfinished.
        }
        throw;
    }
    return code;
}

} // namespace admin
