/*
 * Times the saving of a godown in two ways that differ in the last argument: 0.01 R is allowed
 * without moving the lines and 10 R with it.
 */
#include "benchmarks/harness/bench.h"
#include "db/transaction.h"
#include "masters/godowns/godowns.h"

namespace {

// The busy year is kept as it was.
const bench::Case godown_save{
    "godown save", {.times_r = 0.01}, [](bench::Run& run) {
        db::Transaction kept(run.db());
        run.measure([&] { masters::save_godown(run.db(), nullptr, {.godown_nm = "BENCH"}, false); });
    }};

const bench::Case godown_move{
    "godown save moving every line", {.times_r = 10}, [](bench::Run& run) {
        db::Transaction kept(run.db());
        // All goes share the transaction, so a later one meets what the earlier ones saved.
        run.measure([&] { masters::save_godown(run.db(), nullptr, {.godown_nm = "BENCH"}, true); });
    }};

} // namespace
