// Links: masters_items
#include "masters/items/discounts/party_settings.h"

#include "benchmarks/harness/bench.h"

namespace {

masters::PartySettings discounts_of(bench::Run& run, int party) {
    return masters::read_party_settings(run.db(), masters::SettingKind::discount, party,
                                        lookups::create_item_sale(run.year()));
}

// The settings are read once, before the measuring, so the time covers the change and the save but
// not the reading.
void measure_save(bench::Run& run, int party) {
    masters::PartySettings settings = discounts_of(run, party);
    const int item = run.busiest_item();
    run.measure([&] {
        // The lambda holds the settings by reference, so the raise adds up over the goes: from 5,
        // the first go saves 6 and the second 7. Were the figure left as it is, each save would
        // carry what the table already holds.
        settings.values[item] += 1;
        masters::save_party_settings(run.db(), settings);
    });
}

const bench::Case grid{"discount grid of all items", {.times_r = 0.3}, [](bench::Run& run) {
                           run.measure([&] { discounts_of(run, masters::all_parties); });
                       }};

const bench::Case one_party{"saving one discount of a party", {.times_r = 0.05}, [](bench::Run& run) {
                                measure_save(run, run.busiest_customer());
                            }};

const bench::Case every_party{"saving one discount of all parties", {.times_r = 0.05}, [](bench::Run& run) {
                                  measure_save(run, masters::all_parties);
                              }};

} // namespace
