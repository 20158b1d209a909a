// Links: shell stock stockreports_goods_ledger
#include "admin/backup.h"
#include "admin/company_codes.h"
#include "admin/full_copy.h"
#include "admin/next_year.h"
#include "admin/year_change.h"
#include "benchmarks/harness/bench.h"
#include "db/schema.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
#include "stockreports/goods_ledger/build.h"

#include <QTemporaryDir>

namespace {

// Both the creation of the next year and the later carry use this one set, so carry_again asks for
// the same choices that made the year it repeats.
const admin::CarryOptions every_option{.challans = true,
                                       .items = true,
                                       .balances = true,
                                       .sale_notes = true,
                                       .purchase_returns = true,
                                       .heads = true,
                                       .stock = true,
                                       .supplier_notes = true,
                                       .breakage_returns = true,
                                       .batch_list = true};

// The run is built for the code passed in: new_year passes the busy year, carry_again the year
// just made.
admin::YearRun year_run(bench::Run& run, int ccode) {
    admin::YearRun year{run.server(), bench::base_name, ccode, Side::A, true};
    // The stock function from goods_ledger is assigned here, the one place where a run is built,
    // so neither benchmark hands admin a run without it.
    year.free_goods_left = goods_ledger::free_goods_left;
    return year;
}

/// Makes the next year of the busy year, its stock rebuilt, and gives its code.
int next_year(bench::Run& run) {
    return admin::create_next_year(year_run(run, bench::ccode), every_option).ccode;
}

const bench::Case new_year{"new year with every option, its stock rebuilt",
                           {.times_r = 15},
                           [](bench::Run& run) { run.measure([&] { next_year(run); }); }};

const bench::Case carry_again{"carry again with nothing changed", {.times_r = 10}, [](bench::Run& run) {
                                  // next_year runs ahead of measure, so making the year stays out
                                  // of the time and only the repeated carry is measured.
                                  const admin::YearRun again = year_run(run, next_year(run));
                                  run.measure([&] { admin::carry_again(again, every_option); });
                              }};

/// A session with the busy year open.
struct Office {
    explicit Office(bench::Run& run) : session(settings, user, [&run] { return run.server(); }) {
        settings.set_sql_main_dataname(bench::base_name);
        // The hook captures this, so an Office has to stay at the address where it was built.
        // change_to_busy_year changes company through this hook.
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        if (!shell::sel_data(session, bench::ccode))
            throw Failure("The busy year did not open");
    }

    // The order of these members matters: settings takes its path from home, and session is built
    // from settings and user. Destruction runs the other way, so the folder goes last, after the
    // session that works with it.
    QTemporaryDir home;
    Settings settings{home.path()};
    bench::HastyUser user;
    Session session;
};

const bench::Case backup{
    "a backup of the busy year, both dumps and the archive", {.times_r = 12}, [](bench::Run& run) {
        Office office(run);
        // One folder serves every go and is removed with its contents when the function ends.
        const QTemporaryDir folder;
        const admin::BackupJob job{
            .ccode = bench::ccode, .base_name = bench::base_name, .folder = folder.path()};
        run.measure([&] { admin::take_backup(office.session, job); });
    }};

const bench::Case full_copy{"a full copy of the busy year", {.times_r = 10}, [](bench::Run& run) {
                                Office office(run);
                                // Zero means that no copy exists yet, so the first go has nothing
                                // to drop.
                                int copy = 0;
                                run.measure([&] {
                                    // Each later go first drops the copy of the go before, so at
                                    // most one copy stands at a time. The drop is part of the
                                    // measured work from the second go on.
                                    if (copy != 0)
                                        db::drop_database(run.server(),
                                                          db::company_database(bench::base_name, copy));
                                    copy = admin::copy_data(office.session);
                                });
                                // The copy of the last go is still there when measure returns, as
                                // a go drops only its forerunner.
                                db::drop_database(run.server(), db::company_database(bench::base_name, copy));
                            }};

/// From an empty later year back to the busy year, along the chain.
void change_to_busy_year(bench::Run& run) {
    Office office(run);
    db::Connection& master = office.session.master();
    // The search for a free code starts just after the busy year's own code.
    const int later = admin::next_free_code(master, run.server(), bench::base_name, bench::ccode + 1);
    db::create_company(run.server(), bench::base_name,
                       {later, "LATER", {QDate(2030, 4, 1), QDate(2031, 3, 31)}});
    // The link is written in both directions: the busy year's nextcode leads to the later year,
    // and that year's backcode leads back.
    master.exec("UPDATE compinfo SET nextcode = ? WHERE ccode = ?", {later, bench::ccode});
    master.exec("UPDATE compinfo SET backcode = ? WHERE ccode = ?", {bench::ccode, later});
    run.measure([&] {
        // Each go opens the later year first. Without this a second go would start in the busy
        // year, where the first one ended, and would measure no change.
        office.session.hooks.sel_data(later);
        const admin::YearSearch found = admin::find_year(master, later, QDate(2025, 6, 1));
        if (!admin::change_year(office.session, found.year.ccode))
            throw Failure("The busy year did not open");
    });
}

const bench::Case year_change{"a change of year to the busy year", {.times_r = 0.3}, change_to_busy_year};

} // namespace
