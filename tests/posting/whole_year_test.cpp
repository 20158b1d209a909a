#include "posting/cash_book.h"
#include "posting/engine.h"
#include "samples/years.h"
#include "support/test_company.h"

namespace posting {
namespace {

class SeededYear : public testing::TestWithParam<unsigned> {};

TEST_P(SeededYear, BalancesToThePaisaAndAgreesWithItsCashBook) {
    TestCompany company;
    samples::make_small_year(company.db(), GetParam());

    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        const TrialBalance trb = compute_trial_balance(year, Scope::whole(year));
        const TrialRow sum = trb.totals();
        EXPECT_GT(sum.dr_amt, 0);
        EXPECT_EQ(sum.bal_dr, sum.bal_cr);
        EXPECT_THAT(trb.notfoundac(), testing::IsEmpty());
        EXPECT_EQ(trb.account(year.settings.ac.pur_dif_ac)->dr_amt, 0);
        EXPECT_EQ(trb.account(year.settings.ac.pur_dif_ac)->cr_amt, 0);

        const TrialRow& cash = *trb.account(year.settings.ac.cash_ac);
        EXPECT_EQ(cashbook(year).days.back().balance, cash.bal_dr - cash.bal_cr);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededYear, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace posting
