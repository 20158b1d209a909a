// Opening bills of a party whose opening balance is stored with no side, as only another program stores one:
// the party opens at nothing in every book, its outstanding too.

#include "dues/outstanding/one_balance.h"
#include "ledger/build.h"
#include "samples/books.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

/// Asha, kept bill by bill, carries an opening bill of 500 of no nature of its own, her opening of 500 stored
/// under 'X' or blank, and buys 1 zinc at 100 with GST 12% on 10/05. The trial balance, the running totals,
/// her ledger and the dues list open her at nothing and close her at 112; her outstanding listed the opening
/// bill and came to 612. So for Veda, a supplier with an opening bill of 300 and a purchase of 112: she is
/// owed 112 (her trial-balance line -112), where her outstanding came to 412.
TEST(OpeningBillsOfNoSide, APartyOpeningOnNoSideHasNoOpeningBillsInItsOutstanding) {
    for (const char side : {'X', ' '}) {
        SCOPED_TRACE(std::string(1, side));
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        const int veda = books.supplier("Veda");
        books.opening_bill(asha, "OB1", "2025-03-20", 500, {{"nature", ""}});
        books.opening_bill(veda, "OB2", "2025-03-21", -300, {{"nature", ""}});
        books.sale(asha, "2025-05-10").line("Zinc", 1, 100, samples::Gst{12}).save();
        books.purchase(veda, "2025-05-11").line("Zinc", 1, 100, samples::Gst{12}).save();
        company.db().exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode IN (?, ?)",
                          {QString(side), asha, veda});
        const Year year = company.year();

        EXPECT_EQ(one_balance::trial_line(year, asha), Decimal(112));
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), Decimal(112));
        EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(112));
        EXPECT_EQ(one_balance::trial_line(year, veda), Decimal(-112));
        EXPECT_EQ(one_balance::owed_on(year, veda, true), Decimal(112));
        one_balance::expect_every_report_agrees(company);
    }
}

/// What was paid against the opening of a party of no side still stands, as the party's ledger takes the
/// payment whole. Asha carries an opening bill of 500 and pays 200 of it on 10/06; Bharat an opening balance
/// of 400 without bills and pays 150 of it; Veda is owed an opening bill of 300 and is paid 100 of it. Their
/// openings are stored under 'X': the ledgers close at 112 - 200 = -88, -150 and -112 + 100 = -12. The
/// outstanding left out what was set against the openings with them, and came to 112, 0 and 112. Asha's
/// opening bill is Ravi's: his own bills of hers come to -200 in his dues list and in the outstanding of his
/// bills, where the dues list left the 200 out with the bill.
TEST(OpeningBillsOfNoSide, WhatWasPaidAgainstAnOpeningOfNoSideStillStands) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int bharat = books.customer("Bharat");
    const int veda = books.supplier("Veda");
    const int ravi = books.salesman("Ravi");
    const auto hers = books.opening_bill(asha, "OB1", "2025-03-20", 500, {{"rep_code", ravi}});
    const auto his = books.opening_balance(bharat, 400);
    const auto owed = books.opening_bill(veda, "OB2", "2025-03-21", -300);
    books.sale(asha, "2025-05-10").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.purchase(veda, "2025-05-11").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.receipt(asha, "2025-06-10", 200).settles(hers, 200).save();
    books.receipt(bharat, "2025-06-11", 150).settles(his, 150).save();
    books.payment(veda, "2025-06-12", 100).settles(owed, 100).save();
    company.db().exec("UPDATE led_dbf SET opbalnat = 'X' WHERE ledcode IN (?, ?, ?)", {asha, bharat, veda});
    const Year year = company.year();

    one_balance::expect_closings(year, {{asha, -88}, {bharat, -150}, {veda, -12}});
    EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(-88));
    EXPECT_EQ(one_balance::owed_on(year, bharat, false), Decimal(-150));
    EXPECT_EQ(one_balance::owed_on(year, veda, true), Decimal(12));
    one_balance::expect_every_report_agrees(company);
}

} // namespace
} // namespace outstanding
