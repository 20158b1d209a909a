#include "admin/next_year.h"
#include "benchmarks/harness/bench.h"

namespace {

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

admin::YearRun year_run(bench::Run& run, int ccode) {
    return {run.server(), bench::base_name, ccode, Side::A, true};
}

/// Makes the next year of the busy year, its stock rebuilt, and gives its code.
int next_year(bench::Run& run) {
    return admin::create_next_year(year_run(run, bench::ccode), every_option).ccode;
}

const bench::Case new_year{"new year with every option, its stock rebuilt",
                           {.times_r = 15},
                           [](bench::Run& run) { run.measure([&] { next_year(run); }); }};

const bench::Case carry_again{"carry again with nothing changed", {.times_r = 10}, [](bench::Run& run) {
                                  const admin::YearRun again = year_run(run, next_year(run));
                                  run.measure([&] { admin::carry_again(again, every_option); });
                              }};

} // namespace
