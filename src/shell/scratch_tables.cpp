#include "shell/scratch_tables.h"

#include "db/connection.h"
#include "platform/files.h"

namespace shell {
namespace {

constexpr auto connections_to_company =
    "FROM information_schema.processlist WHERE UPPER(db) = UPPER(DATABASE())";

/// Whether only this computer works on the company. A host is "name:port"; a local socket has no colon.
bool is_alone(db::Connection& db) {
    return db.value<int>(std::string("SELECT COUNT(DISTINCT LEFT(host, LOCATE(':', host))) ") +
                         connections_to_company) <= 1;
}

} // namespace

void create_tsl(db::Connection& db) {
    QByteArray script = platform::read_file(":/schema/company/shared_work.sql");
    db.exec_script(script.replace("CREATE TABLE", "CREATE TABLE IF NOT EXISTS").toStdString());
    close_unused_con(db);
    if (is_alone(db)) {
        db.exec("DELETE FROM xtsl");
        db.exec("DELETE FROM tproduct1");
    }
}

void close_unused_con(db::Connection& db) {
    db.exec(std::string("DELETE FROM tsl WHERE conid NOT IN (SELECT id ") + connections_to_company + ")");
}

} // namespace shell
