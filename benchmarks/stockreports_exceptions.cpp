#include "benchmarks/harness/bench.h"
#include "stockreports/exceptions/estimates.h"

#include <deque>

namespace {

using namespace stockreports;

const bench::Case estimate_list{"estimate list", {.times_r = 0.2}, [](bench::Run& run) {
                                    run.measure([&] { unbatched_lines(run.db()); });
                                }};

/// Each go gives another waiting line a batch of its item that holds stock.
const bench::Case conversion{"conversion of one estimate", {.times_r = 0.02}, [](bench::Run& run) {
                                 std::deque<std::pair<Estimate, int>> work;
                                 for (const Estimate& line : unbatched_lines(run.db())) {
                                     const int batch = run.db().value<int>(
                                         "SELECT p_rec_no FROM purch1 WHERE item_code = ? AND stock > 0 "
                                         "ORDER BY stock DESC LIMIT 1",
                                         {line.item_code});
                                     if (batch != 0)
                                         work.emplace_back(line, batch);
                                     if (work.size() == 10)
                                         break;
                                 }
                                 run.measure([&] {
                                     const auto [line, batch] = work.front();
                                     work.pop_front();
                                     convert(run.db(), line, batch);
                                 });
                             }};

} // namespace
