#include "samples/audit.h"
#include "samples/random_run.h"
#include "support/test_company.h"

namespace samples {
namespace {

/// By its seed a run has estimates that do not count, or that count under either setting.
class RandomWork : public testing::TestWithParam<unsigned> {};

TEST_P(RandomWork, LeavesStockAndLedgerTotalsTrueAfterEveryStep) {
    constexpr std::array settings{"adj_est_sl_pur = 'N'", "adj_est_sl_pur = 'Y'", "stk_ded_mth = -1"};
    TestCompany company;
    db::Connection& db = company.db();
    db.exec(std::string("UPDATE ac_dbf SET ") + settings[GetParam() % settings.size()]);

    RandomRun run(db, GetParam());
    for (int step = 1; step <= 400; ++step) {
        const std::string done = "step " + std::to_string(step) + ": " + run.step();
        ASSERT_THAT(stock_faults(db), testing::IsEmpty()) << done;
        ASSERT_THAT(ledger_faults(db), testing::IsEmpty()) << done;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Range(1U, 4U));

} // namespace
} // namespace samples
