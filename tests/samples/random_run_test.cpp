#include "samples/audit.h"
#include "samples/random_run.h"
#include "support/test_company.h"

#include <cstdlib>

namespace samples {
namespace {

/// 400 steps, or as many as RANDOM_RUN_STEPS says.
int step_count() {
    const char* wanted = std::getenv("RANDOM_RUN_STEPS");
    return wanted ? std::max(std::atoi(wanted), 1) : 400;
}

/// By its seed a run has estimates that do not count, or that count under either setting.
class RandomWork : public testing::TestWithParam<unsigned> {};

TEST_P(RandomWork, LeavesStockLedgerAndSettledFiguresTrueAfterEveryStep) {
    constexpr std::array settings{"adj_est_sl_pur = 'N'", "adj_est_sl_pur = 'Y'", "stk_ded_mth = -1"};
    TestCompany company;
    db::Connection& db = company.db();
    db.exec(std::string("UPDATE ac_dbf SET ") + settings[GetParam() % settings.size()]);

    RandomRun run(db, GetParam());
    run.correct_strip_sizes();
    for (int step = 1; step <= step_count(); ++step) {
        const std::string done = "step " + std::to_string(step) + ": " + run.step();
        ASSERT_THAT(stock_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(ledger_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(serial_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(settlement_faults(db), testing::IsEmpty()) << done;
    }
}

/// Three seeds by default. To attack longer: RANDOM_RUN_SEEDS=100 RANDOM_RUN_STEPS=2000
/// build/dev/bin/samples_tests --gtest_filter='Seeds*'
unsigned seed_count() {
    const char* wanted = std::getenv("RANDOM_RUN_SEEDS");
    return wanted ? static_cast<unsigned>(std::max(std::atoi(wanted), 1)) : 3;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Range(1U, seed_count() + 1));

} // namespace
} // namespace samples
