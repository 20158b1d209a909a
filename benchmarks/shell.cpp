// Links: admin
#include "admin/backup.h"
#include "benchmarks/harness/bench.h"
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
    const QTemporaryDir home;
    Settings settings(home.path());
    settings.set_sql_main_dataname(bench::base_name);
    bench::HastyUser user;
    Session session(settings, user, [&] { return run.server(); });
    run.measure([&] {
        if (!shell::sele2com(session, bench::ccode))
            throw Failure("The busy year did not open");
        shell::summarise_sales(session);
    });
}

const bench::Case opening{
    "opening the company, with its reminders and sale panels", {.times_r = 0.5}, open_busy_year};

/// The restore of the busy year's own backup, both dumps, over the books that it was taken of.
void restore_busy_year(bench::Run& run) {
    const QTemporaryDir home;
    Settings settings(home.path());
    settings.set_sql_main_dataname(bench::base_name);
    bench::HastyUser user;
    Session session(settings, user, [&] { return run.server(); });
    if (!shell::sel_data(session, bench::ccode))
        throw Failure("The busy year did not open");
    const QTemporaryDir folder;
    const admin::BackupJob job{.ccode = bench::ccode, .base_name = bench::base_name, .folder = folder.path()};
    admin::take_backup(session, job);
    const QString unpacked = folder.path() + "/unpacked";
    platform::make_folder(unpacked);
    platform::extract_archive(admin::archive_of(job), unpacked);
    const shell::Backup backup = shell::find_backup(unpacked);
    session.close_company();
    run.measure([&] { shell::gd_restore(session, backup); });
}

const bench::Case restore{"a restore of the busy year's backup", {.times_r = 36}, restore_busy_year};

} // namespace
