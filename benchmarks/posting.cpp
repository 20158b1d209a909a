/*
 * Times four calculations of the posting layer over the busy year: the trial balance, the cash
 * book of the year and of one day, and one party's open bills. The results of the first three are
 * dropped, as only the time counts. The last keeps its table outside the measured part, so that
 * its content can be checked afterwards.
 */
#include "benchmarks/harness/bench.h"
#include "posting/adjustment/adjustment.h"
#include "posting/cash_book.h"
#include "posting/engine.h"

namespace {

const bench::Case trial{"the year's trial balance", {.times_r = 2.5, .megabytes = 300}, [](bench::Run& run) {
                            const Year year = run.year();
                            run.measure(
                                [&] { posting::compute_trial_balance(year, posting::Scope::whole(year)); });
                        }};

const bench::Case cash_year{"the year's cash book", {.times_r = 2.5}, [](bench::Run& run) {
                                run.measure([&] { posting::cashbook(run.year()); });
                            }};

const bench::Case cash_day{"the cash book of the year's last day", {.times_r = 1}, [](bench::Run& run) {
                               const QDate last = run.year().settings.period().to;
                               run.measure([&] { posting::cashbook(run.year(), {last, last}); });
                           }};

const bench::Case open_bills{"one party's open bills", {.times_r = 0.03}, [](bench::Run& run) {
                                 const int party = run.busiest_customer();
                                 posting::AdjustmentTable tadj;
                                 run.measure([&] {
                                     // Without this a second go would be handed a table that still
                                     // holds the rows of the first.
                                     tadj.clear();
                                     posting::rcpt_adj(run.year(), tadj, party, {});
                                 });
                                 // all_of() is also true of an empty table, so a customer with no
                                 // rows at all fails here just as one with advances alone.
                                 if (std::ranges::all_of(tadj, &posting::AdjustmentRow::is_advance))
                                     throw std::logic_error("the busiest customer has no open bill");
                             }};

} // namespace
