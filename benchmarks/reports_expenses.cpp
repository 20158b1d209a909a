/*
 * Times reading the year's expense lines and summarising them, as one piece of work.
 */
#include "benchmarks/harness/bench.h"
#include "reports/expenses/expense_report.h"

#include <stdexcept>

namespace {

using namespace reports::expenses;

const bench::Case year{"the expense report of the year with credits", {.times_r = 0.5}, [](bench::Run& run) {
                           run.measure([&] {
                               const auto lines = expense_lines(run.year(), {}, true);
                               // An empty list would leave the summary nothing to do and give a
                               // time that means little.
                               if (lines.empty())
                                   throw std::logic_error("the busy year spent nothing");
                               head_summary(run.year(), lines, nullptr);
                           });
                       }};

} // namespace
