/*
 * Times the outstanding reports of customers and suppliers, their text print, the bills due and
 * the unadjusted advances. The report cases build a request from chosen parties first, then
 * measure only the call that turns it into an Outstanding. The print case goes one step further:
 * it builds the Outstanding beforehand and measures the printing of its rows. The last two cases
 * read straight from the run's database and need no request.
 */
#include "benchmarks/harness/bench.h"
#include "dues/outstanding/advances.h"
#include "dues/outstanding/due_dates.h"
#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/party_lists.h"
#include "dues/outstanding/print.h"

namespace {

using namespace outstanding;

/// Every supplier as its list offers them, or every customer once.
std::vector<ChosenParty> everyone(bench::Run& run, bool suppliers) {
    std::vector<ChosenParty> parties;
    if (suppliers) {
        // Suppliers bring their name, city and address along from the list, while the customers
        // below carry a ledcode alone and leave the other fields at their defaults.
        for (const ListedParty& party : supplier_list(run.db()))
            parties.push_back({party.ledcode, party.name, party.city_name, party.address1});
        return parties;
    }
    for (const int code : run.db().all<int>("SELECT ledcode FROM led_dbf WHERE org_group = '32'"))
        parties.push_back({.ledcode = code});
    return parties;
}

const bench::Case all_customers{"the outstanding of all customers", {.times_r = 0.5}, [](bench::Run& run) {
                                    const Year year = run.year();
                                    // The party list is read here, outside the callback, so its
                                    // query is not part of the report's time.
                                    const OutstandingRequest request{.parties = everyone(run, false)};
                                    run.measure([&] { customer_outstanding(year, request); });
                                }};

const bench::Case one_customer{"the outstanding of one customer", {.times_r = 0.03}, [](bench::Run& run) {
                                   const Year year = run.year();
                                   const OutstandingRequest request{
                                       .parties = {{.ledcode = run.busiest_customer()}}};
                                   run.measure([&] { customer_outstanding(year, request); });
                               }};

const bench::Case all_suppliers{"the outstanding of all suppliers", {.times_r = 0.3}, [](bench::Run& run) {
                                    // The year is taken once and shared by all goes, as in the
                                    // customer cases, which keeps the figures comparable.
                                    const Year year = run.year();
                                    const OutstandingRequest request{.parties = everyone(run, true)};
                                    run.measure([&] { supplier_outstanding(year, request); });
                                }};

const bench::Case text_print{
    "the text print of all customers' outstanding", {.times_r = 0.3}, [](bench::Run& run) {
        // Only the rows of this result are printed, so one build serves every go.
        const Outstanding built = customer_outstanding(run.year(), {.parties = everyone(run, false)});
        const PrintRequest request{.several = true, .period_detail = true, .as_on = "31/03/26"};
        run.measure([&] {
            // Each go prints into an empty printout, so the length of the text does not grow from
            // go to go.
            platform::Printout out;
            print_outstanding(out, request, built.rows);
        });
    }};

// The busy year stands for both years of the report, and for the year that the earlier one's bills were
// carried into.
const bench::Case due_dates{"the bills due over both years", {.times_r = 0.2}, [](bench::Run& run) {
                                const Period year = run.year().settings.period();
                                run.measure([&] {
                                    // The first pass gives no further database, the second passes
                                    // the run's own as the year carried into. One go is therefore
                                    // two calls, and its time is the sum of both.
                                    for (int pass = 0; pass < 2; ++pass)
                                        bills_due(run.db(), year.from, year.to,
                                                  pass == 0 ? nullptr : &run.db());
                                });
                            }};

const bench::Case advances{"the unadjusted advances", {.times_r = 0.1}, [](bench::Run& run) {
                               run.measure([&] { unadjusted_advances(run.db()); });
                           }};

} // namespace
