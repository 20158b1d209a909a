// Goods sent back to a supplier of no account, and notes of no account, are no one's, as the purchase of no
// account is: they post nothing, so every account keeps one figure on every report. Goods that a customer of
// no account brings back are refunded from the till, as his bill was paid into it.

#include "posting/engine.h"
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
/// credit note of 40 from code 0 and a debit note of 70 to code 0, each against Freight, on 12/07. The
/// returns and notes of no account post nothing: Purchase Return stands at 0 until 05/09 and at -30 after,
/// Breakage, Freight and the input taxes at 0, Veda at 30 in her debit; each month's trial balance balances
/// in every column and opens and closes every ledger where it stands, and the running totals (Freight 0) and
/// the audit agree. Before, the trial balance credited Purchase Return 150 and Freight 110 with no party
/// side.
TEST(ReturnsOfNoAccount, GoodsSentBackToNoAccountAndItsNotesPostNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int returns = books.control_account("pur_ret_ac");
    const int breakage = books.control_account("brk_exp_cd");
    books.purchase(veda, "2025-04-05").line("Iron", 10, 100, Gst{12}).save();
    books.purchase_return(0, "2025-06-10").line("Iron", 1, 100, Gst{12}).save();
    books.damage_return(0, "2025-08-15").line("Iron", 1, 50).save();
    books.purchase_return(veda, "2025-09-05").line("Iron", 1, 30).save();
    books.purchase_return(-1, "2025-10-20").line("Iron", 1, 20).save();
    books.credit_note_from(0, "2025-07-12", freight).amount(40).save();
    books.debit_note_to(0, "2025-07-12", freight).amount(70).save();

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
    one_balance::expect_every_month_agrees(year);
    EXPECT_EQ(db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {freight}), 0_d);
    EXPECT_EQ(disagreements(year), "");
    expect_correction_keeps_and_reports_agree(db, year);
}

} // namespace
} // namespace outstanding
