/*
 * Checks rules that must hold for any set of books, on a small year generated from a seed, instead
 * of comparing fixed figures. The trial balance is set against itself, the cash book and trial
 * balances of other periods, and the exported returns are summed voucher by voucher.
 */
#include "posting/cash_book.h"
#include "posting/engine.h"
#include "posting/return_postings.h"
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
        // An empty year would balance at nil, so there must be some movement first.
        EXPECT_GT(sum.dr_amt, 0);
        EXPECT_EQ(sum.bal_dr, sum.bal_cr);
        EXPECT_THAT(trb.notfoundac(), testing::IsEmpty());
        // Equal totals would not reveal an amount posted to this account, so both its columns are
        // checked.
        EXPECT_EQ(trb.account(year.settings.ac.pur_dif_ac)->dr_amt, 0);
        EXPECT_EQ(trb.account(year.settings.ac.pur_dif_ac)->cr_amt, 0);

        const TrialRow& cash = *trb.account(year.settings.ac.cash_ac);
        EXPECT_EQ(cashbook(year).days.back().balance, cash.bal_dr - cash.bal_cr);
    }
}

TEST_P(SeededYear, APeriodFromSeptemberBalancesAndOpensWhereAugustClosed) {
    TestCompany company;
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const Period whole = year.settings.period();
    const QDate september = whole.from.addMonths(5);

    // Both part periods keep the start of the year as their second value, so that what precedes
    // September is carried into its openings.
    const TrialBalance to_august =
        compute_trial_balance(year, {{whole.from, september.addDays(-1)}, whole.from});
    const TrialBalance from_september = compute_trial_balance(year, {{september, whole.to}, whole.from});
    const TrialBalance all_year = compute_trial_balance(year, Scope::whole(year));
    const TrialRow sum = from_september.totals();
    EXPECT_GT(sum.op_dr, 0);
    EXPECT_EQ(sum.op_dr, sum.op_cr);
    EXPECT_EQ(sum.dr_amt, sum.cr_amt);
    EXPECT_EQ(sum.final_dr, sum.final_cr);
    for (const TrialRow& row : from_september.rows()) {
        if (row.gr_ledger != RowKind::Ledger)
            continue;
        // Nets are compared, as a balance may stand on either side. Each ledger row needs its
        // counterpart in the other two results, since the pointers are followed unchecked.
        const TrialRow& before = *to_august.account(row.ledcode);
        const TrialRow& year_row = *all_year.account(row.ledcode);
        EXPECT_EQ(row.op_dr - row.op_cr, before.final_dr - before.final_cr) << row.ledname.toStdString();
        EXPECT_EQ(row.final_dr - row.final_cr, year_row.final_dr - year_row.final_cr)
            << row.ledname.toStdString();
    }
}

TEST_P(SeededYear, EachReturnAndNoteExportsABalancedVoucher) {
    TestCompany company;
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    std::map<int, Decimal> unbalanced;
    for (const ExportRow& row : export_returns(year, Scope::whole(year)).tvch)
        unbalanced[row.order_no] += row.dr_amt - row.cr_amt;
    // The count has to come before the erasing, which leaves only vouchers whose debits and
    // credits differ.
    EXPECT_GT(unbalanced.size(), 10U);
    std::erase_if(unbalanced, [](const auto& voucher) { return voucher.second.is_zero(); });
    EXPECT_THAT(unbalanced, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededYear, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace posting
