// Goods sent back to a supplier of no account, and notes of no account, are no one's, as the purchase of no
// account is: they post nothing, so every account keeps one figure on every report. Goods that a customer of
// no account brings back are refunded from the till, as his bill was paid into it. A party's note raised
// against the till moves it as the trial balance posts it.

#include "samples/books.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::expect_closings;
using one_balance::expect_correction_keeps_and_reports_agree;
using one_balance::gst_slab_account;
using one_balance::ledger_on;
using samples::Gst;

/// Goods sent back to no account (code 0) or a walk-in's code (-1), each with its credit note on its day: a
/// purchase return of 100 at GST 12% (SGST 6, CGST 6) on 10/06 and a damage return of 50 on 15/08 to code
/// 0, and a purchase return of 20 to -1 on 20/10; beside them Veda's purchase return of 30 on 05/09, and a
/// credit note of 40 from code 0 and a debit note of 70 to code 0, each against Freight, on 12/07, and our
/// credit note of 80 to code 0 against the till on 14/07. The returns and notes of no account post nothing:
/// Purchase Return stands at 0 until 05/09 and at -30 after, Breakage, Freight, the till and the input taxes
/// at 0 (the till in its ledger, July's trial balance, day book and cash book too), Veda at 1,120 - 30 =
/// 1,090 in her credit; each month's trial balance balances
/// in every column and opens and closes every ledger where it stands, and the running totals (Freight and the
/// till 0) and the audit agree. Before, the trial balance credited Purchase Return 150 and Freight 110 and
/// debited the till 80 with no party side.
TEST(ReturnsOfNoAccount, GoodsSentBackToNoAccountAndItsNotesPostNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int returns = books.control_account("pur_ret_ac");
    const int breakage = books.control_account("brk_exp_cd");
    const int cash = books.control_account("cash_ac");
    books.purchase(veda, "2025-04-05").line("Iron", 10, 100, Gst{12}).save();
    books.purchase_return(0, "2025-06-10").line("Iron", 1, 100, Gst{12}).save();
    books.damage_return(0, "2025-08-15").line("Iron", 1, 50).save();
    books.purchase_return(veda, "2025-09-05").line("Iron", 1, 30).save();
    books.purchase_return(-1, "2025-10-20").line("Iron", 1, 20).save();
    books.credit_note_from(0, "2025-07-12", freight).amount(40).save();
    books.debit_note_to(0, "2025-07-12", freight).amount(70).save();
    books.credit_note_to(0, "2025-07-14", cash).amount(80).save();

    const Year year = company.year();
    for (const auto& [on, stands] : {std::pair("2025-06-30", 0_d), std::pair("2025-08-31", 0_d),
                                     std::pair("2025-09-30", -30_d), std::pair("2026-03-31", -30_d)}) {
        EXPECT_EQ(ledger_on(year, returns, day(on)), stands) << on;
        EXPECT_EQ(ledger_on(year, breakage, day(on)), 0_d) << on;
    }
    const int sgst = gst_slab_account(db, "i_sgst", 12), cgst = gst_slab_account(db, "i_cgst", 12);
    expect_closings(year, {{returns, -30_d}, {breakage, 0_d}, {freight, 0_d}, {veda, 30_d - 1120_d}});
    for (const int tax : {sgst, cgst})
        EXPECT_EQ(ledger_on(year, tax, day("2025-08-31")), 60_d) << tax;
    one_balance::expect_the_till(year, cash, {{"2025-07-01", "2025-07-31", 0_d, 0_d}});
    one_balance::expect_every_month_agrees(year);
    for (const int account : {freight, cash})
        EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account}), 0_d)
            << account;
    EXPECT_EQ(disagreements(year), "");
    expect_correction_keeps_and_reports_agree(db, year);
}

/// Goods that a customer of no account brings back are refunded from the till: a walk-in customer pays 500
/// in cash on 05/05; goods of 40 come back from a walk-in (-1) on 12/06, of 25 from no account (0) on 15/07,
/// broken goods of 10 from a walk-in on 20/08, and goods of 15 are taken back beside the walk-in's bill on
/// 25/09. The till stands at 500 on 31/05, 460 on 30/06, 435 on 31/07, 425 on 31/08 and 410 on 30/09 and
/// 31/03, in its ledger, each month's trial balance, the day book, the cash book and the running totals.
TEST(ReturnsOfNoAccount, GoodsBroughtBackByACustomerOfNoAccountAreRefundedFromTheTill) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const auto bill = books.sale(-1, "2025-05-05").line("Zinc", 5, 100).in_cash().save();
    books.sale_return(-1, "2025-06-12").line("Zinc", 1, 40).save();
    books.sale_return(0, "2025-07-15").line("Zinc", 1, 25).save();
    books.customer_breakage(-1, "2025-08-20").line("Zinc", 1, 10).save();
    books.return_beside(bill, -1, "2025-09-25").line("Zinc", 1, 15).save();

    const Year year = company.year();
    one_balance::expect_the_till(year, cash,
                                 {{"2025-05-01", "2025-05-31", 0_d, 500_d},
                                  {"2025-06-01", "2025-06-30", 500_d, 460_d},
                                  {"2025-07-01", "2025-07-31", 460_d, 435_d},
                                  {"2025-08-01", "2025-08-31", 435_d, 425_d},
                                  {"2025-09-01", "2025-09-30", 425_d, 410_d},
                                  {"2025-10-01", "2026-03-31", 410_d, 410_d}});
    one_balance::expect_every_month_agrees(year);
    EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {cash}), 410_d);
    EXPECT_EQ(disagreements(year), "");
    expect_correction_keeps_and_reports_agree(db, year);
}

/// A party's note raised against the till moves the till on every report as the trial balance posts it: a
/// walk-in customer pays 500 in cash on 05/05; our credit note of 300 to Asha raised against the till on
/// 10/08 debits it (Asha is credited), and our debit note of 120 to her against the till on 12/09 credits it.
/// The till stands at 500 on 31/07, 500 + 300 = 800 on 31/08 and 800 - 120 = 680 on 30/09 and 31/03, in its
/// ledger, each period's trial balance, the day book and the cash book; Asha at 300 - 120 = 180 in her
/// credit. Before, the day book left both notes out of its cash (500 to 500 in August where the till went to
/// 800).
TEST(ReturnsOfNoAccount, APartysNoteRaisedAgainstTheTillMovesItOnEveryReport) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    books.sale(-1, "2025-05-05").line("Zinc", 5, 100).in_cash().save();
    books.credit_note_to(asha, "2025-08-10", cash).amount(300).save();
    books.debit_note_to(asha, "2025-09-12", cash).amount(120).save();

    const Year year = company.year();
    one_balance::expect_the_till(year, cash,
                                 {{"2025-05-01", "2025-07-31", 0_d, 500_d},
                                  {"2025-08-01", "2025-08-31", 500_d, 800_d},
                                  {"2025-09-01", "2025-09-30", 800_d, 680_d},
                                  {"2025-10-01", "2026-03-31", 680_d, 680_d}});
    expect_closings(year, {{cash, 680_d}, {asha, -180_d}});
    one_balance::expect_every_month_agrees(year);
    EXPECT_EQ(disagreements(year), "");
    expect_correction_keeps_and_reports_agree(db, year);
}

} // namespace
} // namespace outstanding
