#include "benchmarks/harness/bench.h"
#include "ledger/build.h"

namespace {

void measure_ledger(bench::Run& run, int account) {
    const Year year = run.year();
    run.measure([&] { ledger::build_ledger(year, {account}); });
}

const bench::Case party{"one party's ledger", {.times_r = 0.05}, [](bench::Run& run) {
                            measure_ledger(run, run.busiest_customer());
                        }};

const bench::Case cash{"the cash account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
                           measure_ledger(run, run.year().settings.ac.cash_ac);
                       }};

const bench::Case sales{
    "a sale account's ledger", {.times_r = 2.5}, [](bench::Run& run) {
        measure_ledger(
            run, run.db().value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12"));
    }};

const bench::Case gst{"the combined GST ledger", {.times_r = 2.5}, [](bench::Run& run) {
                          const Year year = run.year();
                          run.measure([&] { ledger::build_ledger(year, ledger::GstLedger::All); });
                      }};

} // namespace
