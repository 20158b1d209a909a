#include "shell/scratch_tables.h"

#include "db/connection.h"
#include "db/script.h"

namespace shell {
namespace {

const std::string connections_to_company =
    "FROM information_schema.processlist WHERE UPPER(db) = UPPER(DATABASE())";

/// Whether only this computer works on the company. A host is "name:port"; a local socket has no colon.
bool is_alone(db::Connection& db) {
    return db.value<int>("SELECT COUNT(DISTINCT LEFT(host, LOCATE(':', host))) " + connections_to_company) <=
           1;
}

/// False also for a table that is missing or cannot be read.
bool holds_stock(db::Connection& db) {
    try {
        return db.exists("SELECT 1 FROM tsl LIMIT 1");
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

void create_tsl(db::Connection& db) {
    // Made afresh, they are also rid of any damage and of an engine that would hide their rows from others.
    if (is_alone(db)) {
        db.exec("DROP TABLE IF EXISTS xtsl, tproduct1");
        if (!holds_stock(db))
            db.exec("DROP TABLE IF EXISTS tsl");
    }
    for (const char* table : {"tsl", "xtsl", "tproduct1"})
        db.exec(db::creation_if_missing(db.database(), table));
    close_unused_con(db);
}

void close_unused_con(db::Connection& db) {
    try {
        db.exec("DELETE FROM tsl WHERE conid NOT IN (SELECT id " + connections_to_company + ")");
    } catch (const db::Error& error) {
        qWarning("Held stock was not released: %s", error.what());
    }
}

} // namespace shell
