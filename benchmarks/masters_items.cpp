/*
 * Times the sale item list together with the item list made from it.
 */
#include "benchmarks/harness/bench.h"
#include "masters/items/item_list.h"

namespace {

const bench::Case item_list{
    "item list", {.times_r = 0.3}, [](bench::Run& run) {
        run.measure([&] { masters::create_item_list(lookups::create_item_sale(run.year())); });
    }};

} // namespace
