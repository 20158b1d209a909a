#include "benchmarks/harness/bench.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"

namespace {

void measure_statement(bench::Run& run, std::vector<stock::ListEntry> companies) {
    const Year year = run.year();
    const stock::StatementOptions options{year.settings.period(), std::move(companies)};
    run.measure([&] { stock::stock_statement(year, options); });
}

const bench::Case all_items{"stock statement of all items",
                            {.times_r = 4, .megabytes = 500},
                            [](bench::Run& run) { measure_statement(run, stock::all_companies(run.db())); }};

const bench::Case one_company{"stock statement of one company", {.times_r = 0.3}, [](bench::Run& run) {
                                  measure_statement(run, {{run.busiest_company()}});
                              }};

} // namespace
