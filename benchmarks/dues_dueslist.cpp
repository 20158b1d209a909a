/*
 * Times the dues list for all customers and for the busiest one; both cases only choose the
 * parties and leave the criteria and the measuring to measure_dues.
 */
#include "benchmarks/harness/bench.h"
#include "db/groups.h"
#include "dues/dueslist/dues.h"

namespace {

/// Every customer's dues as on the last day of the year, with their advances.
void measure_dues(bench::Run& run, std::vector<int> parties) {
    const Year year = run.year();
    // The criteria are built once, before the measuring, and the party list is moved into them, so
    // neither its query nor a copy of it counts towards the time.
    const dues::DuesCriteria criteria{.from = year.settings.inf.finyr1,
                                      .report_on = dues::ReportOn::BillDate,
                                      .with_advance = true,
                                      .parties = std::move(parties)};
    run.measure([&] { dues::get_data(year, criteria); });
}

const bench::Case customers{"the dues list of all customers", {.times_r = 2}, [](bench::Run& run) {
                                measure_dues(
                                    run, run.db().all<int>("SELECT ledcode FROM led_dbf WHERE org_group = ?",
                                                           {db::group::customers}));
                            }};

const bench::Case party{"the dues list of one party", {.times_r = 0.05}, [](bench::Run& run) {
                            measure_dues(run, {run.busiest_customer()});
                        }};

} // namespace
