// An account's opening balance stored with no side, as only another program stores one, held to the one rule:
// every book opens the account as the trial balance and the running totals count it.

#include "dues/outstanding/one_balance.h"
#include "ledger/build.h"
#include "posting/cash_book.h"
#include "samples/books.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

/// 'D' and 'C' are the only sides of an opening balance; the account master writes no other. An opening
/// stored under another letter, or under none, names no side, so the trial balance and the running totals
/// open the account at nothing (and the account list report lists no opening, held in the ledger's
/// printing tests). Asha is stored with 500 of no side and buys 1 zinc at 100 with GST 12% on 10/05; the
/// cash account with 300 of no side. Her ledger opens at 0 and closes at 112, as her trial-balance line;
/// under another letter it opened at 500 Cr. and closed at 388 Cr. The cash book opens at 0, where it
/// opened at 300 Cr. under any letter but 'D'.
TEST(OpeningsOfNoSide, AnOpeningOfNoSideCountsInNoBook) {
    for (const char side : {'X', ' '}) {
        SCOPED_TRACE(std::string(1, side));
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        books.sale(asha, "2025-05-10").line("Zinc", 1, 100, samples::Gst{12}).save();
        const int cash = company.year().settings.ac.cash_ac;
        company.db().exec("UPDATE led_dbf SET opbal = ?, opbalnat = ? WHERE ledcode = ?",
                          {Decimal(500), QString(side), asha});
        company.db().exec("UPDATE led_dbf SET opbal = ?, opbalnat = ? WHERE ledcode = ?",
                          {Decimal(300), QString(side), cash});
        const Year year = company.year();

        EXPECT_EQ(one_balance::trial_line(year, asha), Decimal(112));
        const ledger::Ledger hers = ledger::build_ledger(year, {asha});
        EXPECT_EQ(hers.r_op_bal(), Decimal());
        EXPECT_EQ(hers.closing_balance(), Decimal(112));
        EXPECT_EQ(posting::cashbook(year).r_op_bal, Decimal());
        EXPECT_EQ(ledger::build_ledger(year, {cash}).r_op_bal(), Decimal());
        one_balance::expect_every_report_agrees(company);
    }
}

} // namespace
} // namespace outstanding
