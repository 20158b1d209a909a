/*
 * Times the reading of the masters' account list, against a limit of 0.1 R.
 */
#include "benchmarks/harness/bench.h"
#include "masters/accounts/head/account_list.h"

namespace {

const bench::Case list{"account list", {.times_r = 0.1}, [](bench::Run& run) {
                           run.measure([&] { masters::account_list(run.db()); });
                       }};

} // namespace
