#include "benchmarks/harness/bench.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/company.h"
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

} // namespace
