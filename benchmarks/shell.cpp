// Links: admin
#include "admin/backup.h"
#include "benchmarks/harness/bench.h"
#include "db/row.h"
#include "db/value.h"
#include "dbupkeep/housekeeping.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "shell/restore.h"
#include "shell/sale_summary.h"

#include <QTemporaryDir>

namespace {

void open_busy_year(bench::Run& run) {
    run.db().exec("UPDATE ask_field SET due_dt_in_pur = 'Y', ask_pym_dt = 'Y'");
    // The folder is declared before the settings and the session that are built on it, so it is
    // destroyed after them.
    const QTemporaryDir home;
    Settings settings(home.path());
    settings.set_sql_main_dataname(bench::base_name);
    bench::HastyUser user;
    Session session(settings, user, [&] { return run.server(); });
    run.measure([&] {
        // A refused opening would return early and look fast, so it ends the case instead.
        if (!shell::sele2com(session, bench::ccode))
            throw Failure("The busy year did not open");
        shell::summarise_sales(session);
    });
}

const bench::Case opening{
    "opening the company, with its reminders and sale panels", {.times_r = 0.5}, open_busy_year};

// The fields correspond to the two columns that CHECKSUM TABLE returns.
struct Checksum {
    QString table;
    QString checksum;
};
DB_ROW(Checksum, table, checksum)

/// The restore of the busy year's own backup, both dumps, over the books that it was taken of.
void restore_busy_year(bench::Run& run) {
    const QTemporaryDir home;
    Settings settings(home.path());
    settings.set_sql_main_dataname(bench::base_name);
    bench::HastyUser user;
    Session session(settings, user, [&] { return run.server(); });
    // Opening the company only prepares the restore here, so it stays outside the measured part.
    if (!shell::sel_data(session, bench::ccode))
        throw Failure("The busy year did not open");
    const QTemporaryDir folder;
    const admin::BackupJob job{.ccode = bench::ccode, .base_name = bench::base_name, .folder = folder.path()};
    // The restore needs the dumps as files, so the backup is taken, unpacked into a folder of its
    // own and looked up there, all before the measuring.
    admin::take_backup(session, job);
    const QString unpacked = folder.path() + "/unpacked";
    platform::make_folder(unpacked);
    platform::extract_archive(admin::archive_of(job), unpacked);
    const shell::Backup backup = shell::find_backup(unpacked);
    // Gives the checksum of each table in the main database and in the year's own. The server
    // names a table together with its database in the result, so tables of the same name in both
    // do not overwrite each other in the map.
    const auto checksums = [&] {
        std::map<QString, QString> tables;
        for (const QString& database : {QString(bench::base_name), run.db().database()}) {
            db::Connection books(run.server(), database);
            std::string list;
            // Scratch tables are left out, so a difference in them does not count as a failed
            // restore.
            for (const QString& table : books.all<QString>("SHOW TABLES"))
                if (!dbupkeep::is_scratch_table(table))
                    list += (list.empty() ? "" : ", ") + db::quoted_name(table);
            books.each<Checksum>("CHECKSUM TABLE " + list, {},
                                 [&](const Checksum& row) { tables[row.table] = row.checksum; });
        }
        return tables;
    };
    const auto backed_up = checksums();
    // The company is closed first, so that the session does not have open the books that are about
    // to be replaced.
    session.close_company();
    run.measure([&] { shell::gd_restore(session, backup); });
    // The maps are compared whole, so a table that is missing or extra fails as surely as one with
    // other content. This is checked once, after the measuring.
    if (checksums() != backed_up)
        throw Failure("The busy year did not come back as it was");
}

const bench::Case restore{"a restore of the busy year's backup", {.times_r = 40}, restore_busy_year};

} // namespace
