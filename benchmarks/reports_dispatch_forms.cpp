/*
 * Times the Form D VIII statement over the whole period of the busy year, which is fetched before
 * the measuring starts.
 */
#include "benchmarks/harness/bench.h"
#include "reports/dispatch_forms/form_d8.h"

namespace {

const bench::Case year{"Form D VIII of the year", {.times_r = 0.5}, [](bench::Run& run) {
                           const Year books = run.year();
                           run.measure(
                               [&] { reports::form_d8_statement(run.db(), books.settings.period()); });
                       }};

} // namespace
