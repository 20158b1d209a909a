#include "shell/restore.h"

#include "db/schema.h"
#include "dbupkeep/client.h"
#include "dbupkeep/triggers.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "session/connections.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace shell {
namespace {

constexpr auto master_dump = "MASTER.SQL";
constexpr auto company_dump = "TRAN.SQL";

/// The readable file of that name in the folder, whatever its letter case.
QString dump_in(const QString& folder, const QString& name) {
    const QFileInfoList found = QDir(folder).entryInfoList({name}, QDir::Files | QDir::Readable);
    if (found.isEmpty() || found.front().size() == 0)
        throw Failure("The backup holds no readable " + name);
    return found.front().filePath();
}

/// The database that a dump makes current before it writes anything.
QString database_of_dump(const QString& path) {
    constexpr qint64 head_size = 65536;
    static const QRegularExpression use("^USE `([^`]+)`;", QRegularExpression::MultilineOption);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? use.match(QString::fromUtf8(file.read(head_size))).captured(1)
                                          : QString();
}

/// Dumps a database whole; empty when it is too damaged for that.
QString copy_of(const dbupkeep::Client& client, const QString& database, int number) {
    const QString copy = client.scratch_file(QString("before%1.sql").arg(number));
    const platform::RunResult run =
        client.dump({"--routines", "--add-drop-database", "--databases", "--", database}, copy);
    return run.succeeded ? copy : QString();
}

/// A database that the restore will overwrite, as it was before.
struct Earlier {
    QString database;
    bool existed;
    QString copy;
};

bool put_back(db::Connection& server, const dbupkeep::Client& client, const Earlier& earlier) {
    if (earlier.existed)
        return !earlier.copy.isEmpty() && client.load(earlier.copy).succeeded;
    server.exec("DROP DATABASE IF EXISTS " + db::quoted_name(earlier.database));
    return true;
}

void load_dumps(Session& session, db::Connection& server, const Backup& backup) {
    const QString dumps[] = {dump_in(backup.folder, master_dump), dump_in(backup.folder, company_dump)};
    const QString databases[] = {backup.base_name, db::company_database(backup.base_name, backup.ccode)};
    platform::make_folder(session.settings().scratch_path(), platform::Access::OwnerOnly);
    const dbupkeep::Client client(server.endpoint(), session.settings().scratch_path());

    std::vector<Earlier> touched;
    for (std::size_t step = 0; step < std::size(dumps); ++step) {
        const bool existed = db::database_exists(server.endpoint(), databases[step]);
        touched.push_back({databases[step], existed,
                           existed ? copy_of(client, databases[step], static_cast<int>(step)) : QString()});
        const platform::RunResult run = client.load(dumps[step]);
        if (run.succeeded)
            continue;

        constexpr int longest_reason = 400;
        QString message = "The backup was not restored.\n" + run.errors.trimmed().right(longest_reason);
        for (const Earlier& earlier : touched) {
            if (!put_back(server, client, earlier))
                message += "\nThe database " + earlier.database + " could not be put back as it was.";
        }
        throw Failure(message);
    }
}

} // namespace

Backup find_backup(const QString& folder) {
    QDirIterator search(folder, {master_dump}, QDir::Files, QDirIterator::Subdirectories);
    Backup backup{search.hasNext() ? QFileInfo(search.next()).path() : folder};
    backup.base_name = database_of_dump(dump_in(backup.folder, master_dump));
    const QString company = database_of_dump(dump_in(backup.folder, company_dump));
    backup.ccode = company.mid(backup.base_name.size()).toInt();
    if (backup.base_name.isEmpty() || backup.ccode <= 0 ||
        company != db::company_database(backup.base_name, backup.ccode))
        throw Failure("The two files of the backup are not those of one company");
    return backup;
}

void gd_restore(Session& session, const Backup& backup) {
    Prompter& prompter = session.prompter();
    prompter.notice("Please Wait..");
    std::unique_ptr<db::Connection> server;
    try {
        server = session.connections().connect_mysql();
    } catch (const db::Error&) {
        prompter.wait_for_key("Connection Error...");
        return;
    }
    prompter.progress("Please Wait While Restoring...", 0, 0);
    load_dumps(session, *server, backup);

    session.settings().set_sql_main_dataname(backup.base_name);
    if (!sel_data(session, backup.ccode))
        return;
    dbupkeep::sql_routine(session.db());
    dbupkeep::sql_triger(session.db(), prompter);
    prompter.wait_for_key("Finished!");
}

} // namespace shell
