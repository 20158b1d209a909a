#include "benchmarks/harness/bench.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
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

void measure_rebuild(bench::Run& run, const stock::Rebuild& rebuild) {
    run.measure([&] { stock::cor_stk(run.year(), rebuild); });
}

const bench::Case balances{"correction of the balances", {.times_r = 3}, [](bench::Run& run) {
                               run.measure([&] { stock::cor_bal(run.year()); });
                           }};

const bench::Case one_item{"stock rebuild of one item", {.times_r = 0.5}, [](bench::Run& run) {
                               measure_rebuild(run, {.items = {run.busiest_item()}});
                           }};

const bench::Case whole_year{"stock rebuild of all items", {.times_r = 30}, [](bench::Run& run) {
                                 measure_rebuild(run, {.lregen = true});
                             }};

} // namespace
