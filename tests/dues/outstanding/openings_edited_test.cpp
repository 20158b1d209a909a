// A party's opening edited in its account window after the year's money was set against its opening bills.

#include "ledger/build.h"
#include "masters/accounts/head/opening.h"
#include "posting/adjustment/adjustment.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <functional>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::expect_correction_keeps_and_reports_agree;
using one_balance::ledger_on;
using one_balance::owed_on;

/// Keeps the party, kept by its balance alone since its opening `bills` were taken out, bill by bill again
/// with them, as the account window stores them, and holds that it owes `owed` (a supplier is owed it) on
/// 31/07 and 31/03 in its ledger and its outstanding, that a balance correction changes nothing and every
/// report agrees on both sides, and that storing its bills again gives it no second advance.
void expect_bill_wise_again_to_owe(TestCompany& company, int party,
                                   const std::vector<masters::OpeningBill>& bills, bool supplier,
                                   Decimal owed) {
    db::Connection& db = company.db();
    db.exec("UPDATE led_dbf SET balmthd = 'B' WHERE ledcode = ?", {party});
    std::vector<masters::OpeningBill> again = bills;
    again.front().o_rec_no = 0;
    masters::store_opening_bills(db, party, 0, again);
    const Year year = company.year();
    for (const char* on : {"2025-07-31", "2026-03-31"}) {
        SCOPED_TRACE(on);
        EXPECT_EQ(ledger_on(year, party, day(on)), supplier ? -owed : owed);
        EXPECT_EQ(owed_on(year, party, supplier, day(on)), owed);
    }
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    masters::store_opening_bills(db, party, 0, masters::read_opening_bills(db, party));
    EXPECT_EQ(owed_on(company.year(), party, supplier), owed);
}

/// Kiran, a bill-wise customer, opens at 1,000 of two opening bills, OB/1 of 750 and OB/2 of 250, and pays
/// 500 against OB/1 on 10/05; Veda, a bill-wise supplier, opens at 600 owed to him on OB/9 and is paid 400
/// against it on 12/05. Then the clerk edits each opening in the account window.
TEST(OpeningsEdited, MoneySetAgainstAnOpeningBillStandsWhereTheLedgerHasItWhenTheBillIsEdited) {
    struct Case {
        const char* edit;
        /// Kiran's bills and openings as the clerk leaves them: OB/1, OB/2, the opening; Veda's OB/9.
        Decimal first, second, opening, veda;
        char method; ///< Kiran's balancing method after the save
        Decimal kiran_on_30_04, kiran_after, veda_after;
    };
    // Dropped: the 500 and the 400 stand on account (the outstanding lost them: 250 and 0 where the ledgers
    // hold -250 and 200 owed back to us). Lowered below what was set against it: OB/1 400 - 500 = -100, OB/2
    // 250: 150. Kept as a balance alone: 1,000 - 500.
    const std::vector<Case> cases{
        {"both bills kept", 750, 250, 1000, 600, 'B', 1000, 500, -200},
        {"the paid bills dropped", 0, 250, 250, 0, 'B', 250, -250, 400},
        {"the paid bill lowered below its money", 400, 250, 650, 300, 'B', 650, 150, 100},
        {"Kiran kept by his balance alone", 750, 250, 1000, 600, 'O', 1000, 500, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        TestCompany company;
        samples::Books books(company.db());
        const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const auto ob1 = books.opening_bill(kiran, "OB/1", "2025-02-10", 750);
        books.opening_bill(kiran, "OB/2", "2025-03-05", 250);
        const auto ob9 = books.opening_bill(veda, "OB/9", "2025-03-01", -600);
        books.receipt(kiran, "2025-05-10", 500).settles(ob1, 500).save();
        books.payment(veda, "2025-05-12", 400).settles(ob9, 400).save();

        db::Connection& db = company.db();
        std::vector<masters::OpeningBill> kirans = masters::read_opening_bills(db, kiran);
        ASSERT_EQ(kirans.size(), 2u);
        kirans[0].amount = c.first;
        kirans[1].amount = c.second;
        std::vector<masters::OpeningBill> vedas = masters::read_opening_bills(db, veda);
        ASSERT_EQ(vedas.size(), 1u);
        vedas[0].amount = c.veda;
        db.exec("UPDATE led_dbf SET opbal = ?, balmthd = ? WHERE ledcode = ?", {c.opening, c.method, kiran});
        db.exec("UPDATE led_dbf SET opbal = ? WHERE ledcode = ?", {c.veda, veda});
        if (c.method == 'B')
            masters::store_opening_bills(db, kiran, 0, kirans);
        else
            masters::delete_opening_bills(db, kiran);
        masters::store_opening_bills(db, veda, 0, vedas);

        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, kiran, day("2025-04-30")), c.kiran_on_30_04);
        EXPECT_EQ(ledger_on(year, kiran, day("2026-03-31")), c.kiran_after);
        EXPECT_EQ(ledger_on(year, veda, day("2026-03-31")), c.veda_after);
        if (c.method == 'B') {
            EXPECT_EQ(owed_on(year, kiran, false, day("2025-04-30")), c.kiran_on_30_04);
            EXPECT_EQ(owed_on(year, kiran, false), c.kiran_after);
        }
        EXPECT_EQ(owed_on(year, veda, true), -c.veda_after);
        // The correction of the balances finds nothing to take away or to mend.
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// Kiran opens at 450 of OB/1, 750 owed by him, and OB/C, 300 he paid ahead, which is set against 112 of a
/// sale of 224 on 05/05; a receipt of 600 on 10/05 sets 500 against OB/1 and 100 against the sale. Then the
/// clerk drops OB/C alone (opening 750), both bills (opening 0), or keeps Kiran by his balance of 450 alone.
/// What a dropped bill settled is owed again, and what was set against it stands on account:
/// 750 + 224 - 600 = 374 (OB/1 250 and the sale 124); 224 - 600 = -376 (the sale 124, 500 on account);
/// 450 + 224 - 600 = 74.
TEST(OpeningsEdited, WhatADroppedOpeningBillSettledIsOwedAgainAndTheReceiptsOtherSplitsStand) {
    struct Case {
        const char* edit;
        Decimal first, credit, opening;
        char method;
        Decimal closing, sale_paid;
    };
    const std::vector<Case> cases{
        {"the bill paid ahead dropped", 750, 0, 750, 'B', 374, 100},
        {"both bills dropped", 0, 0, 0, 'B', -376, 100},
        {"Kiran kept by his balance alone", 750, 300, 450, 'O', 74, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
        const auto ob1 = books.opening_bill(kiran, "OB/1", "2025-02-10", 750);
        const auto ahead = books.opening_bill(kiran, "OB/C", "2025-03-05", -300);
        const auto sale = books.sale(kiran, "2025-05-05").line("Zinc", 2, 100, samples::Gst{12}).save();
        ASSERT_EQ(sale.total, 224_d);
        db.insert("rct_det", {{"vrec_type", 'O'},
                              {"v_rec_no", ahead.key},
                              {"sorc_type", 'S'},
                              {"sorc_rec", sale.key},
                              {"amount", 112}});
        for (const char* table : {"c_order", "bsales"})
            db.exec(std::string("UPDATE ") + table + " SET paid_amt = paid_amt + 112 WHERE order_no = ?",
                    {sale.key});
        books.receipt(kiran, "2025-05-10", 600).settles(ob1, 500).settles(sale, 100).save();
        ASSERT_EQ(disagreements(company.year()), "");

        std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, kiran);
        ASSERT_EQ(bills.size(), 2u);
        bills[0].amount = c.first;
        bills[1].amount = c.credit;
        db.exec("UPDATE led_dbf SET opbal = ?, balmthd = ? WHERE ledcode = ?", {c.opening, c.method, kiran});
        if (c.method == 'B')
            masters::store_opening_bills(db, kiran, 0, bills);
        else
            masters::delete_opening_bills(db, kiran);

        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, kiran, day("2026-03-31")), c.closing);
        if (c.method == 'B') {
            EXPECT_EQ(owed_on(year, kiran, false), c.closing);
        }
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {sale.key}),
                  c.sale_paid);
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// Veda, a bill-wise supplier, opens at 300 that we paid him ahead on OB/D, and his purchase of 1,120 on
/// 05/05 takes those 300 off what it owes. The clerk then drops OB/D: the purchase owes its whole 1,120
/// again, nothing is paid on his opening, and he closes at 1,120 owed to him.
TEST(OpeningsEdited, APurchasesOwnSplitAgainstADroppedOpeningBillGoes) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const auto ahead = books.opening_bill(veda, "OB/D", "2025-03-01", 300);
    const auto bought = books.purchase(veda, "2025-05-05")
                            .line("Zinc", 10, 100, samples::Gst{12})
                            .batch("Z1", "122028")
                            .settles(ahead, 300)
                            .save();
    ASSERT_EQ(bought.total, 1120_d);
    const auto paid = [&] {
        return db.value<QString>("SELECT CONCAT(p.paid_amt, ' ', l.ob_paid) FROM purchase p JOIN led_dbf l"
                                 " USING (ledcode) WHERE p.pno = ?",
                                 {bought.key});
    };
    ASSERT_EQ(paid(), "300.00 300.00");
    ASSERT_EQ(disagreements(company.year()), "");
    std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, veda);
    ASSERT_EQ(bills.size(), 1u);
    bills[0].amount = 0;
    db.exec("UPDATE led_dbf SET opbal = 0 WHERE ledcode = ?", {veda});
    masters::store_opening_bills(db, veda, 0, bills);

    const Year year = company.year();
    EXPECT_EQ(ledger_on(year, veda, day("2026-03-31")), -1120_d);
    EXPECT_EQ(owed_on(year, veda, true), 1120_d);
    EXPECT_EQ(paid(), "0.00 0.00");
    EXPECT_FALSE(db.exists("SELECT 1 FROM rct_det WHERE vrec_type = 'P'"));
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
}

/// Kiran, a bill-wise customer with no opening bills, opens at 1,000 and pays 400 against that balance on
/// 10/05; Veda, a bill-wise supplier likewise, opens at 600 owed to him and is paid 400 against it. The clerk
/// then enters the openings as bills, OB/1 of 1,000 and OB/9 of 600: the 400 stand on account beside them
/// (before, the outstanding showed 1,000 and 600 while the ledgers hold 600 and 200), and nothing is paid on
/// either opening any more.
TEST(OpeningsEdited, MoneySetAgainstAnOpeningBalanceStandsOnAccountOnceBillsAreEnteredForIt) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kiran = books.customer("Kiran", {{"balmthd", "B"}, {"opbal", 1000}, {"opbalnat", 'D'}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}, {"opbal", 600}, {"opbalnat", 'C'}});
    const auto opening = [](int party, Decimal amount) {
        return samples::Saved{.kind = samples::Kind::OpeningBalance, .key = party, .total = amount};
    };
    books.receipt(kiran, "2025-05-10", 400).settles(opening(kiran, 1000), 400).save();
    books.payment(veda, "2025-05-12", 400).settles(opening(veda, 600), 400).save();
    ASSERT_EQ(disagreements(company.year()), "");
    ASSERT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf WHERE ledcode IN (?, ?)", {kiran, veda}),
              800_d);

    masters::store_opening_bills(db, kiran, 0,
                                 {{0, "OB/1", day("2025-03-01"), day("2025-03-01"), 'D', 1000}});
    masters::store_opening_bills(db, veda, 0, {{0, "OB/9", day("2025-03-01"), day("2025-03-01"), 'C', 600}});
    const Year year = company.year();
    EXPECT_EQ(ledger_on(year, kiran, day("2026-03-31")), 600_d);
    EXPECT_EQ(owed_on(year, kiran, false), 600_d);
    EXPECT_EQ(ledger_on(year, veda, day("2026-03-31")), -200_d);
    EXPECT_EQ(owed_on(year, veda, true), 200_d);
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf WHERE ledcode IN (?, ?)", {kiran, veda}),
              0_d);
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// The bill detail goes on with bills that come to less than the opening (its Rest above nothing), and the
/// ledger holds the whole opening; what the bills leave of it stands beside them in the outstanding and the
/// dues list, on every day (before, both showed the bills alone: 700, 600 - 200 = 400, 600 - 400 = 200 and
/// 400 in the first four cases). Kiran opens at 1,000; Veda, a supplier, at 600 owed to him.
TEST(OpeningsEdited, WhatTheOpeningBillsLeaveOfTheOpeningStandsBesideThem) {
    struct Case {
        const char* bills;
        bool supplier;
        Decimal opening;
        std::vector<masters::OpeningBill> entered;
        Decimal paid; ///< set against the first bill on 10/05
        Decimal owed; ///< in the ledger and the outstanding from 31/07 on
    };
    const QDate billed = day("2025-03-01");
    const std::vector<Case> cases{
        {"one bill of 700", false, 1000, {{0, "OB/1", billed, billed, 'D', 700}}, 0, 1000},
        {"a credit bill beside a debit one",
         false,
         1000,
         {{0, "OB/1", billed, billed, 'D', 600}, {0, "OB/C", billed, billed, 'C', 200}},
         0,
         1000},
        {"bills of both sides whose amounts add up to the opening",
         false,
         1000,
         {{0, "OB/1", billed, billed, 'D', 600}, {0, "OB/C", billed, billed, 'C', 400}},
         0,
         1000},
        {"a supplier's bill of 400", true, 600, {{0, "OB/9", billed, billed, 'C', 400}}, 0, 600},
        {"one bill of 700 paid 500", false, 1000, {{0, "OB/1", billed, billed, 'D', 700}}, 500, 500},
        {"bills that make up the opening", false, 1000, {{0, "OB/1", billed, billed, 'D', 1000}}, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bills);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const samples::Fields opened{
            {"balmthd", "B"}, {"opbal", c.opening}, {"opbalnat", c.supplier ? 'C' : 'D'}};
        const int party = c.supplier ? books.supplier("Veda", opened) : books.customer("Kiran", opened);
        masters::store_opening_bills(db, party, 0, c.entered);
        if (c.paid > 0) {
            const int first = masters::read_opening_bills(db, party).front().o_rec_no;
            books.receipt(party, "2025-05-10", c.paid)
                .settles(
                    {.kind = samples::Kind::OpeningBill, .key = first, .total = c.entered.front().amount},
                    c.paid)
                .save();
        }
        const Year year = company.year();
        const Decimal sign = c.supplier ? Decimal(-1) : Decimal(1);
        for (const char* on : {"2025-07-31", "2025-08-31", "2025-11-30", "2026-03-31"}) {
            SCOPED_TRACE(on);
            EXPECT_EQ(ledger_on(year, party, day(on)), c.owed * sign);
            EXPECT_EQ(owed_on(year, party, c.supplier, day(on)), c.owed);
        }
        EXPECT_EQ(disagreements(year), "");
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// A party saved as "Balance Only", its opening bill dropped, takes money that sets nothing against any item;
/// saved bill by bill again with its bill, that money stands on its account, as a bill-wise party's payment
/// or receipt keeps what it sets against no item. Kiran opens at OB/1 of 400, then receives 100, buys 300,
/// is paid 40 and debited 25 by a journal: 400 - 100 + 300 + 40 + 25 = 665 (the outstanding showed 725).
/// Veda, a supplier, opens owed 600 on OB/9 and is paid 200 and pays back 50: owed 600 - 200 + 50 = 450
/// (it showed 600). A receipt cancelled meanwhile stands nowhere.
TEST(OpeningsEdited, MoneyTakenWhileThePartyWasKeptByItsBalanceStandsOnAccountOnceItIsBillWiseAgain) {
    struct Case {
        const char* party;
        bool supplier;
        Decimal bill, received, paid, debited;
        Decimal owed;
    };
    const std::vector<Case> cases{
        {"Kiran", false, 400, 100, 40, 25, 665},
        {"Veda", true, 600, 50, 200, 0, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = c.supplier ? books.supplier(c.party, {{"balmthd", "B"}})
                                     : books.customer(c.party, {{"balmthd", "B"}});
        const int rent = books.expense("Rent");
        books.opening_bill(party, c.supplier ? "OB/9" : "OB/1", "2025-03-01", c.supplier ? -c.bill : c.bill);
        const std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, party);
        db.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {party});
        masters::delete_opening_bills(db, party);

        books.receipt(party, "2025-05-10", c.received).save();
        const samples::Saved cancelled = books.receipt(party, "2025-05-11", 70).save();
        db.exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {cancelled.key});
        if (!c.supplier) {
            ASSERT_EQ(books.sale(party, "2025-05-12").line("Zinc", 3, 100).save().total, 300_d);
        }
        books.payment(party, "2025-05-15", c.paid).save();
        if (!c.debited.is_zero())
            books.voucher("2025-05-20").debit(party, c.debited).credit(rent, c.debited).save();

        expect_bill_wise_again_to_owe(company, party, bills, c.supplier, c.owed);
    }
}

/// Money of a party kept by its balance alone may set part of itself against items, as its window then asks
/// for no total; once the party is kept bill by bill again, the rest stands on its account. Kiran opens at
/// OB/1 of 400, saved "Balance Only", is billed 300 on 12/05 and pays 250 on 15/05, 50 of it against that
/// bill: 400 + 300 - 250 = 450 (the outstanding showed 650). Veda, a supplier, owed 600 on OB/9, sells us 300
/// and is paid 250, 50 against that purchase: owed 650 (it showed 850).
TEST(OpeningsEdited, WhatMoneyTakenWhileThePartyWasKeptByItsBalanceLeftUnsetStandsOnAccountOnceItIsBillWise) {
    for (const bool supplier : {false, true}) {
        SCOPED_TRACE(supplier ? "Veda" : "Kiran");
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = supplier ? books.supplier("Veda", {{"balmthd", "B"}})
                                   : books.customer("Kiran", {{"balmthd", "B"}});
        books.opening_bill(party, supplier ? "OB/9" : "OB/1", "2025-03-01", supplier ? -600 : 400);
        const std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, party);
        db.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {party});
        masters::delete_opening_bills(db, party);

        const samples::Saved bill = supplier ? books.purchase(party, "2025-05-12").line("Iron", 3, 100).save()
                                             : books.sale(party, "2025-05-12").line("Zinc", 3, 100).save();
        ASSERT_EQ(bill.total, 300_d);
        (supplier ? books.payment(party, "2025-05-15", 250) : books.receipt(party, "2025-05-15", 250))
            .settles(bill, 50)
            .save();

        expect_bill_wise_again_to_owe(company, party, bills, supplier,
                                      supplier ? Decimal(650) : Decimal(450));
    }
}

/// The notes and journal lines that a party kept by its balance alone takes set nothing against its items;
/// once it is kept bill by bill again, they stand among its unadjusted entries, as a bill-wise party's note
/// or line does whose rest it set against no item, and no advance is needed for them. Kiran opens at OB/1 of
/// 400 and is given a credit note of 60 and credited 30 by a journal: 400 - 60 - 30 = 310; a debit note of 45
/// to him is an item of its own: 355. Veda, a supplier, opens owed 600 on OB/9 and is given our debit note of
/// 80 and debited 20 by a journal: owed 600 - 80 - 20 = 500; our credit note of 35 to him raises what we owe:
/// 535.
TEST(OpeningsEdited,
     NotesAndJournalLinesTakenWhileThePartyWasKeptByItsBalanceStandUnadjustedOnceItIsBillWise) {
    struct Case {
        const char* party;
        bool supplier;
        Decimal bill, given_back, journal, raised;
        Decimal owed;
    };
    const std::vector<Case> cases{
        {"Kiran", false, 400, 60, 30, 0, 310},
        {"Kiran and a debit note", false, 400, 60, 30, 45, 355},
        {"Veda", true, 600, 80, 20, 0, 500},
        {"Veda and a credit note", true, 600, 80, 20, 35, 535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int party = c.supplier ? books.supplier("Veda", {{"balmthd", "B"}})
                                     : books.customer("Kiran", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        books.opening_bill(party, c.supplier ? "OB/9" : "OB/1", "2025-03-01", c.supplier ? -c.bill : c.bill);
        const std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, party);
        db.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {party});
        masters::delete_opening_bills(db, party);

        if (c.supplier) {
            books.debit_note_to(party, "2025-05-10", rebate).amount(c.given_back).save();
            books.voucher("2025-05-20").debit(party, c.journal).credit(rebate, c.journal).save();
            if (!c.raised.is_zero())
                books.credit_note_to(party, "2025-05-22", rebate).amount(c.raised).save();
        } else {
            books.credit_note_to(party, "2025-05-10", rebate).amount(c.given_back).save();
            books.voucher("2025-05-20").credit(party, c.journal).debit(rebate, c.journal).save();
            if (!c.raised.is_zero())
                books.debit_note_to(party, "2025-05-22", rebate).amount(c.raised).save();
        }

        expect_bill_wise_again_to_owe(company, party, bills, c.supplier, c.owed);
    }
}

/// Kiran, bill-wise without opening bills, opens at 1,000 and pays 400 against that balance on 10/05; the
/// clerk then sets his opening to nothing. A balance of nothing is no item that any report lists, so the 400
/// stands on account, as against a bill dropped: his ledger -400, his outstanding 0 -> -400, nothing paid on
/// his opening (400 -> 0).
TEST(OpeningsEdited, MoneySetAgainstAnOpeningBalanceStandsOnAccountOnceTheBalanceIsSetToNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kiran = books.customer("Kiran", {{"balmthd", "B"}, {"opbal", 1000}, {"opbalnat", 'D'}});
    books.receipt(kiran, "2025-05-10", 400)
        .settles({.kind = samples::Kind::OpeningBalance, .key = kiran, .total = 1000}, 400)
        .save();
    db.exec("UPDATE led_dbf SET opbal = 0 WHERE ledcode = ?", {kiran});
    masters::store_opening_bills(db, kiran, 0, {});

    const Year year = company.year();
    EXPECT_EQ(ledger_on(year, kiran, day("2026-03-31")), -400_d);
    EXPECT_EQ(owed_on(year, kiran, false), -400_d);
    EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {kiran}), 0_d);
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
}

/// Our debit note of 100 is set against a party's opening bill OB/1 of 600, and the clerk then turns the
/// bill to the other side, with the opening. Against what we owe a supplier the note pays as a payment does,
/// against what a customer owes it only tells which bill it goes with: so what is paid on the opening
/// follows the bill's side. Veda's bill owed to him (paid 100) turned to one he owes: opening 600 Dr + 100 =
/// 700, paid 100 -> 0; Kiran's bill he owes (paid 0) turned to one he paid ahead: 600 Cr + 100 = -500, the
/// bill paid 0 -> 100 and the note used up; either kept on its side is a guard (Veda -500, Kiran 700).
TEST(OpeningsEdited, WhatADebitNotePaysOnAnOpeningBillFollowsTheBillToItsNewSide) {
    struct Case {
        const char* edit;
        bool supplier;
        char before, after;
        Decimal closing, paid;
    };
    const std::vector<Case> cases{
        {"Veda's bill turned", true, 'C', 'D', 700, 0},
        {"Kiran's bill turned", false, 'D', 'C', -500, 100},
        {"Veda's bill kept", true, 'C', 'C', -500, 100},
        {"Kiran's bill kept", false, 'D', 'D', 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const samples::Fields bill_wise{{"balmthd", "B"}};
        const int party = c.supplier ? books.supplier("Veda", bill_wise) : books.customer("Kiran", bill_wise);
        const int rebate = books.expense("Rebate");
        const auto ob1 = books.opening_bill(party, "OB/1", "2025-03-01", c.before == 'C' ? -600 : 600);
        books.debit_note_to(party, "2025-05-10", rebate).amount(100).settles(ob1, 100).save();

        std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, party);
        ASSERT_EQ(bills.size(), 1u);
        bills[0].nature = c.after;
        db.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?", {c.after, party});
        masters::store_opening_bills(db, party, 0, bills);

        const Year year = company.year();
        EXPECT_EQ(ledger_on(year, party, day("2026-03-31")), c.closing);
        EXPECT_EQ(owed_on(year, party, c.supplier), c.supplier ? -c.closing : c.closing);
        EXPECT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {party}), c.paid);
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    }
}

/// In books of bill series, an opening bill's number names its series. Asha opens at 750 on A/1, and a
/// receipt of series A of 10/05 sets 500 against it; the clerk then numbers the bill B/1. Her ledger of
/// series A holds the receipt alone, -500, and that of series B the bill, 750: the outstanding of each series
/// stands so (the receipt on account in A, the bill whole in B), and of all series 250.
TEST(OpeningsEdited, AnOpeningBillNumberedIntoAnotherSeriesStandsThereAsItsLedgersHaveIt) {
    TestCompany company;
    db::Connection& db = company.db();
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    samples::Books books(db);
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}, {"opbal", 750}, {"opbalnat", 'D'}});
    masters::store_opening_bills(db, asha, 0, {{0, "A/1", day("2025-03-01"), day("2025-03-01"), 'D', 750}});
    std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, asha);
    ASSERT_EQ(bills.size(), 1u);
    const samples::Saved bill{.kind = samples::Kind::OpeningBill, .key = bills[0].o_rec_no, .total = 750};
    books.receipt(asha, "2025-05-10", 500).settles(bill, 500).set("ser_code", series_a).save();
    bills[0].ref_no = "B/1";
    masters::store_opening_bills(db, asha, 0, bills);
    ASSERT_EQ(db.value<int>("SELECT ser_code FROM op_date WHERE ledcode = ?", {asha}), series_b);
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        for (const auto& [series, owed] : {std::pair(series_a, -500_d), {series_b, 750_d}, {0, 250_d}}) {
            EXPECT_EQ(owed_on(year, asha, false, {}, series), owed) << "series " << series;
            EXPECT_EQ(ledger::build_ledger(year, {asha}, {.series = series}).closing_balance(), owed)
                << "series " << series;
        }
        EXPECT_EQ(disagreements(year), "");
    }
}

/// The account window enters for a bill-wise party a debit opening bill OB/D alone beside an opening owed to
/// it. No bill of the party stands to be paid, so the payment list offers its opening balance, and money is
/// set against it. Veda, a supplier, opens owed 600 with OB/D of 300, so that the bills leave 600 + 300 = 900
/// of it owed to him, and is paid 250 on 12/05 and sends his credit note of 100 on 20/06 against it: his
/// ledger -600 + 250 = -350 on 31/05 and -350 + 100 = -250 from 30/06, his outstanding 900 - 250 - 300 = 350
/// and 900 - 350 - 300 = 250 (it showed 600 on every day). Kiran, a customer, opens with 500 owed to her
/// with OB/D of 200, the bills leaving 700 on account, and is paid 300 on 12/05 against it: her ledger -500 +
/// 300 = -200, her outstanding -700 + 300 + 200 = -200 (it showed -500).
TEST(OpeningsEdited, MoneySetAgainstTheOpeningBesideDebitBillsTakesFromWhatTheBillsLeaveOfIt) {
    struct Case {
        const char* party;
        bool supplier;
        Decimal opening, bill, paid, credited;
        std::vector<std::pair<const char*, Decimal>> owed; ///< on each day, in the ledger and the outstanding
    };
    const std::vector<Case> cases{
        {"Veda", true, 600, 300, 250, 100, {{"2025-05-31", 350}, {"2025-06-30", 250}, {"2026-03-31", 250}}},
        {"Kiran", false, 500, 200, 300, 0, {{"2025-05-31", -200}, {"2026-03-31", -200}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const samples::Fields opened{{"balmthd", "B"}, {"opbal", c.opening}, {"opbalnat", 'C'}};
        const int party = c.supplier ? books.supplier(c.party, opened) : books.customer(c.party, opened);
        const int rebate = books.expense("Rebate");
        const QDate billed = day("2025-03-01");
        masters::store_opening_bills(db, party, 0, {{0, "OB/D", billed, billed, 'D', c.bill}});
        posting::AdjustmentTable offered;
        posting::pymt_adj(company.year(), offered, party, {});
        ASSERT_TRUE(std::ranges::any_of(offered, [&](const posting::AdjustmentRow& row) {
            return row.item == posting::ItemKey{posting::ItemKind::opening_balance, party};
        }));
        const samples::Saved opening{.kind = samples::Kind::OpeningBalance, .key = party, .total = c.opening};
        books.payment(party, "2025-05-12", c.paid).settles(opening, c.paid).save();
        if (c.credited > 0)
            books.credit_note_from(party, "2025-06-20", rebate)
                .amount(c.credited)
                .settles(opening, c.credited)
                .save();

        const Year year = company.year();
        const Decimal sign = c.supplier ? Decimal(-1) : Decimal(1);
        for (const auto& [on, owed] : c.owed) {
            SCOPED_TRACE(on);
            EXPECT_EQ(ledger_on(year, party, day(on)), owed * sign);
            EXPECT_EQ(owed_on(year, party, c.supplier, day(on)), owed);
        }
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    }
}

/// A purchase's paid figure on both sides is what takes from it, the cancel mark read where the correction
/// reads it, on the purchase itself: another program made Veda's purchase of 1,000 of 05/05, cancelled by its
/// mark, live again on the purchase alone, its copy on side B still marked, and set his opening bill OB/1 of
/// 200 in his debit for 80 against it. Once the account window stores his opening bills again, the purchase
/// is paid 80 on both sides, as the correction writes it (side B gave 0), and the correction changes nothing.
TEST(OpeningsEdited, APurchaseMadeLiveOnItselfAloneIsPaidOnBothSidesWhenTheOpeningsAreStoredAgain) {
    TestCompany company;
    samples::Books books(company.db());
    db::Connection& db = company.db();
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const auto bill = books.opening_bill(veda, "OB/1", "2025-03-10", 200, {{"nature", "D"}});
    const auto bought = books.purchase(veda, "2025-05-05").line("Zinc", 1, 1000).save();
    books.cancel_by_its_mark(bought);
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'P', ?, 80)",
        {bill.key, bought.key});
    stock::cor_bal(company.year());
    masters::store_opening_bills(db, veda, 0, masters::read_opening_bills(db, veda));
    for (const char* table : {"purchase", "bpurchase"})
        EXPECT_EQ(
            db.value<Decimal>(std::string("SELECT paid_amt FROM ") + table + " WHERE pno = ?", {bought.key}),
            80)
            << table;
    const samples::Figures kept = samples::stored_figures(db);
    stock::cor_bal(company.year());
    EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
}

} // namespace
} // namespace outstanding
