/*
 * Times three lookups on the busy year: the party list, the sale item list and one item's batch
 * stock. Each function is the body of one entry in `cases`.
 */
#include "benchmarks/harness/bench.h"
#include "lookups/batch_stock.h"
#include "lookups/parties.h"
#include "lookups/sale_items.h"
#include "session/codes.h"

namespace {

using namespace lookups;

void parties(bench::Run& run) {
    const Year year = run.year();
    run.measure([&] { party_list(year, SaleType::Ordinary, year.settings.period().to); });
}

void sale_items(bench::Run& run) {
    run.measure([&] { create_item_sale(run.year()); });
}

void batch_stock(bench::Run& run) {
    // The busiest item is found here, as its query would weigh heavily against a limit of 0.02 R.
    const StockRequest request{run.busiest_item(), run.year().settings.period().to};
    run.measure([&] { prepare_stock(run.year(), request); });
}

// Constructing the array registers its entries, so a new benchmark needs only a function and a row
// here.
const bench::Case cases[]{
    {"the party pick list with the year's sales", {.times_r = 0.1}, parties},
    {"the sale item list", {.times_r = 0.3}, sale_items},
    {"the batch-wise stock of the busiest item", {.times_r = 0.02}, batch_stock},
};

} // namespace
