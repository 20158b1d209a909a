// What a voucher line, a payment, a receipt, a purchase or a note set against bills comes off them when it
// goes or is cancelled, and what was set against a bill or a note that goes or is cancelled stands on
// account, whichever program deletes or cancels it.

#include "ledger/build.h"
#include "notes/note.h"
#include "posting/adjustment/adjustment.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string_view>

namespace outstanding {
namespace {

using one_balance::expect_every_report_agrees;
using testing::ElementsAre;

/// Asha, a bill-wise customer, buys 500 on 05/04; Veda, a bill-wise supplier, sells 800 on 20/04 and brought
/// an opening bill of 150 (a credit). Two journals of 10/05 credit Asha 300 against her bill and debit Veda
/// 200 against his purchase and 100 against his opening bill, Rent taking the other side.
struct JournalAgainstBills {
    db::Connection& db() { return company.db(); }
    Decimal figure(const char* sql, int key) { return db().value<Decimal>(sql, {key}); }
    Decimal paid_on_the_sale() { return figure("SELECT paid_amt FROM c_order WHERE order_no = ?", sale.key); }
    Decimal paid_on_the_purchase() {
        return figure("SELECT paid_amt FROM purchase WHERE pno = ?", purchase.key);
    }
    Decimal paid_on_the_opening() { return figure("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", veda); }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    const samples::Saved opening = books.opening_bill(veda, "OB/1", "2025-03-20", -150);
    const samples::Saved sale = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    const samples::Saved purchase = books.purchase(veda, "2025-04-20").line("Zinc", 8, 100).save();
    const samples::Saved to_asha =
        books.voucher("2025-05-10").debit(rent, 300).credit(asha, 300).settles(sale, 300).save();
    const samples::Saved to_veda = books.voucher("2025-05-10")
                                       .credit(rent, 300)
                                       .debit(veda, 300)
                                       .settles(purchase, 200)
                                       .settles(opening, 100)
                                       .save();

    void delete_the_journals() {
        db().exec("DELETE FROM vouchar WHERE vno IN (?, ?)", {to_asha.key, to_veda.key});
    }
};

/// Another program deletes the journals' lines with nothing undone first: the bill, the purchase and the
/// opening bill are paid 0, 0 and 0, where the splits went and left them paid 300, 200 and 100.
TEST(LineSplitsGone, ADeletedLineTakesWhatItSetOffTheBillsItSettled) {
    JournalAgainstBills books;
    ASSERT_EQ(books.paid_on_the_sale(), Decimal(300));
    ASSERT_EQ(books.paid_on_the_purchase(), Decimal(200));
    ASSERT_EQ(books.paid_on_the_opening(), Decimal(100));
    books.delete_the_journals();
    EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    EXPECT_EQ(books.paid_on_the_sale(), Decimal(0));
    EXPECT_EQ(books.paid_on_the_purchase(), Decimal(0));
    EXPECT_EQ(books.db().value<Decimal>("SELECT paid_amt FROM bpurchase WHERE pno = ?", {books.purchase.key}),
              Decimal(0));
    EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
    expect_every_report_agrees(books.company);
}

/// A line of a reverse-charge entry set against Veda's opening bill goes with the purchase that the entry was
/// made for, deleted as another program does it: the delete goes through though the server lets no purchase
/// be written meanwhile, and the opening bill is paid 0 where it stayed paid 100.
TEST(LineSplitsGone, ALineGoingWithItsPurchaseTakesWhatItSetOffTheBills) {
    JournalAgainstBills books;
    const samples::Saved bought = books.books.purchase(books.veda, "2025-04-25").line("Zinc", 2, 100).save();
    const samples::Saved entry = books.books.voucher("2025-05-12")
                                     .credit(books.rent, 100)
                                     .debit(books.veda, 100)
                                     .settles(books.opening, 50)
                                     .save();
    books.db().exec("UPDATE vouchar SET from_other = 'R' WHERE vno = ?", {entry.key});
    books.books.insert("rev_charge", {{"bdate", "20250512"}, {"pno", bought.key}, {"vno", entry.key}});
    books.delete_the_journals();
    ASSERT_EQ(books.paid_on_the_opening(), Decimal(50));
    books.db().exec("DELETE FROM purchase WHERE pno = ?", {bought.key});
    EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM vouchar"), 0);
    EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
}

/// With the journals gone: Asha's bill of 1,000 of 05/04 and a receipt of 400 of 10/05 set against it; a
/// payment of 300 of 12/05 to Veda set 200 against his purchase of 800 and 100 against his opening bill of
/// 150. Another program then deletes both drafts, or cancels them, with nothing undone first: the bill, the
/// purchase (on both sides) and the opening bill are paid 0, where the splits went and left them paid 400,
/// 200 and 100; cancelled, the drafts stand and post nothing.
TEST(DraftSplitsGone, ADraftDeletedOrCancelledElsewhereTakesWhatItSetOffTheBills) {
    const char* const ways[] = {"DELETE FROM draft WHERE d_rec_no IN (?, ?)",
                                "UPDATE draft SET dd_status = 'X' WHERE d_rec_no IN (?, ?)"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        JournalAgainstBills books;
        books.delete_the_journals();
        const samples::Saved bill = books.books.sale(books.asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved receipt =
            books.books.receipt(books.asha, "2025-05-10", 400).settles(bill, 400).save();
        const samples::Saved payment = books.books.payment(books.veda, "2025-05-12", 300)
                                           .settles(books.purchase, 200)
                                           .settles(books.opening, 100)
                                           .save();
        const auto paid_on_the_bill = [&] {
            return books.figure("SELECT paid_amt FROM c_order WHERE order_no = ?", bill.key);
        };
        ASSERT_EQ(paid_on_the_bill(), Decimal(400));
        ASSERT_EQ(books.paid_on_the_purchase(), Decimal(200));
        ASSERT_EQ(books.paid_on_the_opening(), Decimal(100));
        books.db().exec(way, {receipt.key, payment.key});
        EXPECT_EQ(books.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
        EXPECT_EQ(paid_on_the_bill(), Decimal(0));
        EXPECT_EQ(books.figure("SELECT paid_amt FROM bsales WHERE order_no = ?", bill.key), Decimal(0));
        EXPECT_EQ(books.paid_on_the_purchase(), Decimal(0));
        EXPECT_EQ(books.figure("SELECT paid_amt FROM bpurchase WHERE pno = ?", books.purchase.key),
                  Decimal(0));
        EXPECT_EQ(books.paid_on_the_opening(), Decimal(0));
        // A cancelled draft uses nothing of itself, at once: 400 and 300 → 0, as the balance correction has
        // it.
        if (std::string_view(way).starts_with("UPDATE")) {
            EXPECT_THAT(books.db().all<Decimal>("SELECT adj_amt FROM draft WHERE d_rec_no IN (?, ?) ORDER BY "
                                                "d_rec_no",
                                                {receipt.key, payment.key}),
                        ElementsAre(Decimal(0), Decimal(0)));
        }
        expect_every_report_agrees(books.company);
    }
}

/// Asha's bill of 1,000 of 05/04, a receipt of 400 of 10/05 set against it; Veda's purchase of 800 of 20/04,
/// a payment of 200 of 12/05 set against it. Another program deletes, or cancels, the bill and the purchase
/// with nothing undone first: the receipt's 400 and the payment's 200 are their advances, where they stayed
/// set against documents that were gone or count nowhere, and each party's outstanding agrees with its ledger
/// (400 Cr, 200 Dr). Cancelled, the bill and the purchase are paid 0 on both sides (400 and 200 before), as
/// the balance correction has them.
TEST(BillSplitsGone, WhatWasSetAgainstABillDeletedOrCancelledElsewhereStandsOnAccount) {
    struct Case {
        const char* name;
        const char* bill;
        const char* purchase;
    };
    for (const Case& how :
         {Case{"deleted", "DELETE FROM c_order WHERE order_no = ?", "DELETE FROM purchase WHERE pno = ?"},
          Case{"cancelled", "UPDATE c_order SET bil_status = 'X' WHERE order_no = ?",
               "UPDATE purchase SET inv_stat = 'X' WHERE pno = ?"}}) {
        SCOPED_TRACE(how.name);
        TestCompany company;
        samples::Books books{company.db()};
        const int asha = books.customer("Asha");
        const int veda = books.supplier("Veda");
        const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved bought = books.purchase(veda, "2025-04-20").line("Zinc", 8, 100).save();
        books.receipt(asha, "2025-05-10", 400).settles(bill, 400).save();
        books.payment(veda, "2025-05-12", 200).settles(bought, 200).save();
        company.db().exec(how.bill, {bill.key});
        company.db().exec(how.purchase, {bought.key});
        EXPECT_THAT(company.db().all<QString>("SELECT CONCAT_WS(' ', vrec_type, sorc_type, sorc_rec, amount)"
                                              " FROM rct_det ORDER BY rct_rec_no"),
                    ElementsAre("D A 0 400.00", "D A 0 200.00"));
        if (std::string_view(how.name) == "cancelled") {
            EXPECT_THAT(
                company.db().all<Decimal>(
                    "SELECT paid_amt FROM c_order UNION ALL SELECT paid_amt FROM bsales "
                    "UNION ALL SELECT paid_amt FROM purchase UNION ALL SELECT paid_amt FROM bpurchase"),
                ElementsAre(Decimal(0), Decimal(0), Decimal(0), Decimal(0)));
        }
        expect_every_report_agrees(company);
    }
}

/// Veda opened the year owing us 150 on a bill of his own (a debit); his purchase of 800 of 20/04 sets 100
/// of itself against that bill, as a bill's own adjustment does. Another program deletes the purchase, or
/// cancels it, with nothing undone first: the opening bill is paid 0 where it stayed paid 100.
TEST(BillSplitsGone, APurchaseDeletedOrCancelledElsewhereTakesItsOwnAdjustmentOffTheBills) {
    const char* const ways[] = {"DELETE FROM purchase WHERE pno = ?",
                                "UPDATE purchase SET inv_stat = 'X' WHERE pno = ?"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        TestCompany company;
        samples::Books books{company.db()};
        const int veda = books.supplier("Veda");
        const samples::Saved opening = books.opening_bill(veda, "OB/1", "2025-03-20", 150);
        const samples::Saved bought =
            books.purchase(veda, "2025-04-20").line("Zinc", 8, 100).settles(opening, 100).save();
        const auto paid_on_the_opening = [&] {
            return company.db().value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {veda});
        };
        ASSERT_EQ(paid_on_the_opening(), Decimal(100));
        company.db().exec(way, {bought.key});
        EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
        EXPECT_EQ(paid_on_the_opening(), Decimal(0));
        // A cancelled purchase is paid nothing by what it set, at once: 100 → 0 on both sides, as the balance
        // correction has it.
        if (std::string_view(way).starts_with("UPDATE")) {
            for (const char* table : {"purchase", "bpurchase"})
                EXPECT_EQ(company.db().value<Decimal>(
                              std::string("SELECT paid_amt FROM ") + table + " WHERE pno = ?", {bought.key}),
                          Decimal(0))
                    << table;
        }
        expect_every_report_agrees(company);
    }
}

/// Veda's purchase V-2 of 600 of 22/04 sets 250 of itself against an item of his of 20/04 of 1,000: our bill
/// A/1 that we sold him, which debits him and which the split takes from, or his V-1, which credits him as
/// V-2 does, so that the split, as another program writes it, takes nothing of it and pays nothing of V-2
/// (it took 250 of both, so that the outstanding owed him 1,100 against his ledger's 1,600). Another program
/// cancels the item, or deletes it, with nothing undone first: the split goes, and V-2 is owed whole, 600,
/// in the outstanding and the settling list as in his ledger, and stands paid 0 on both sides, at once and
/// after the balance correction.
TEST(BillSplitsGone, APurchaseSetAgainstAPurchaseCancelledOrDeletedElsewhereIsOwedWholeAgain) {
    struct Way {
        bool sale;
        const char* sql;
    };
    const Way ways[] = {{false, "UPDATE purchase SET inv_stat = 'X' WHERE pno = ?"},
                        {false, "DELETE FROM purchase WHERE pno = ?"},
                        {true, "UPDATE c_order SET bil_status = 'X' WHERE order_no = ?"},
                        {true, "DELETE FROM c_order WHERE order_no = ?"}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.sql);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books{db};
        const int veda = books.supplier("Veda");
        const samples::Saved item = way.sale
                                        ? books.sale(veda, "2025-04-20").line("Zinc", 10, 100).save()
                                        : books.purchase(veda, "2025-04-20").line("Zinc", 10, 100).save();
        const samples::Saved v2 = books.purchase(veda, "2025-04-22").line("Zinc", 6, 100).save();
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, ?, ?, 250)",
            {v2.key, way.sale ? "S" : "P", item.key});
        stock::cor_bal(company.year());
        const QDate end = company.year().settings.inf.finyr1;
        const auto paid_on_v2 = [&] {
            return db.all<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ? UNION ALL "
                                   "SELECT paid_amt FROM bpurchase WHERE pno = ?",
                                   {v2.key, v2.key});
        };
        EXPECT_THAT(paid_on_v2(), ElementsAre(Decimal(way.sale ? 250 : 0), Decimal(way.sale ? 250 : 0)));
        EXPECT_EQ(one_balance::ledger_on(company.year(), veda, end), Decimal(way.sale ? 400 : -1600));
        EXPECT_EQ(one_balance::owed_on(company.year(), veda, /*supplier=*/true),
                  Decimal(way.sale ? -400 : 1600));
        if (way.sale)
            db.exec("DELETE FROM c_order1 WHERE order_no = ?", {item.key});
        db.exec(way.sql, {item.key});
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);
        EXPECT_THAT(paid_on_v2(), ElementsAre(Decimal(0), Decimal(0)));
        EXPECT_EQ(one_balance::ledger_on(company.year(), veda, end), Decimal(-600));
        EXPECT_EQ(one_balance::owed_on(company.year(), veda, /*supplier=*/true), Decimal(600));
        posting::AdjustmentTable tadj;
        posting::pymt_adj(company.year(), tadj, veda, {});
        ASSERT_EQ(tadj.size(), 2U);
        EXPECT_EQ(tadj.back().rest_amt(), Decimal(600));
        stock::cor_bal(company.year());
        EXPECT_THAT(paid_on_v2(), ElementsAre(Decimal(0), Decimal(0)));
        EXPECT_EQ(one_balance::disagreements(company.year()), "");
    }
}

/// Asha's bill of 500 of 05/04 and a note to her of 200 of 20/05 set against it, which another program then
/// deletes with nothing undone first. A credit note paid 200 of the bill, on both sides of the books: that
/// comes off, 200 → 0. A debit note's split against her own bill took nothing, and one of a credit note
/// that the note window cancelled takes nothing meanwhile: the bill stays paid 0 (not −200). A receipt of 50
/// set against the debit note is then the receipt's advance.
TEST(NoteSplitsGone, ANoteDeletedElsewhereTakesOffTheBillWhatItPaidOnIt) {
    struct Case {
        const char* name;
        bool credit, cancelled;
        int paid_before;
    };
    const Case cases[] = {{"credit note", true, false, 200},
                          {"debit note", false, false, 0},
                          {"cancelled credit note", true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        samples::Books books{company.db()};
        const int asha = books.customer("Asha");
        const int rebate = books.expense("Rebate");
        const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
        const samples::Saved note = (c.credit ? books.credit_note_to(asha, "2025-05-20", rebate)
                                              : books.debit_note_to(asha, "2025-05-20", rebate))
                                        .amount(200)
                                        .settles(bill, 200)
                                        .save();
        if (!c.credit)
            books.receipt(asha, "2025-05-25", 50).settles(note, 50).save();
        if (c.cancelled)
            notes::set_cancelled(company.year(), note.key, true);
        const auto paid = [&](const char* table) {
            return company.db().value<Decimal>(
                std::string("SELECT paid_amt FROM ") + table + " WHERE order_no = ?", {bill.key});
        };
        ASSERT_EQ(paid("c_order"), Decimal(c.paid_before));
        ASSERT_EQ(paid("bsales"), Decimal(c.paid_before));
        company.db().exec("DELETE FROM return1 WHERE return_no = ?", {note.key});
        EXPECT_EQ(paid("c_order"), Decimal(0));
        EXPECT_EQ(paid("bsales"), Decimal(0));
        EXPECT_THAT(
            company.db().all<QString>("SELECT CONCAT_WS(' ', vrec_type, sorc_type, amount) FROM rct_det"),
            c.credit ? std::vector<QString>{} : std::vector<QString>{"D A 50.00"});
        expect_every_report_agrees(company);
    }
}

/// Asha's bill of 1,000 of 05/04 and a credit note to her of 300 of 20/05 set against it; a debit note to
/// her of 100 of 22/05 and a receipt of 50 of 25/05 set against that. Both notes are cancelled, and then
/// resumed, either by the note window or by another program's plain update of the mark. Either way the
/// notes keep their splits and the books stand alike: cancelled, the bill is paid 0 (300 before), the
/// credit note has used 0 of itself (300), the debit note is paid 0 (50) and the receipt's 50 is its
/// advance; resumed, the bill is paid 300 again and the credit note has used 300, while the receipt's 50
/// stays its advance. The window's cancel takes nothing off twice (the bill is not paid −300).
TEST(NoteSplitsGone, ANoteCancelledElsewhereLeavesTheBooksAsItsWindowDoes) {
    for (const bool by_window : {true, false}) {
        SCOPED_TRACE(by_window ? "the note window" : "another program");
        TestCompany company;
        samples::Books books{company.db()};
        const int asha = books.customer("Asha");
        const int rebate = books.expense("Rebate");
        const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved credit =
            books.credit_note_to(asha, "2025-05-20", rebate).amount(300).settles(bill, 300).save();
        const samples::Saved debit = books.debit_note_to(asha, "2025-05-22", rebate).amount(100).save();
        books.receipt(asha, "2025-05-25", 50).settles(debit, 50).save();
        const auto set_cancelled = [&](bool cancelled) {
            for (const int note : {credit.key, debit.key})
                if (by_window)
                    notes::set_cancelled(company.year(), note, cancelled);
                else
                    company.db().exec("UPDATE return1 SET status = ? WHERE return_no = ?",
                                      {cancelled ? "X" : "", note});
        };
        const auto figures = [&] {
            return company.db().all<Decimal>(
                "SELECT paid_amt FROM c_order WHERE order_no = ? UNION ALL SELECT paid_amt FROM bsales WHERE "
                "order_no = ? UNION ALL SELECT adj_amt FROM return1 WHERE return_no = ? UNION ALL SELECT "
                "adj_amt FROM return1 WHERE return_no = ?",
                {bill.key, bill.key, credit.key, debit.key});
        };
        const auto splits = [&] {
            return company.db().all<QString>(
                "SELECT CONCAT_WS(' ', vrec_type, sorc_type, amount) FROM rct_det "
                "ORDER BY rct_rec_no");
        };
        ASSERT_THAT(figures(), ElementsAre(Decimal(300), Decimal(300), Decimal(300), Decimal(50)));
        set_cancelled(true);
        EXPECT_THAT(figures(), ElementsAre(Decimal(0), Decimal(0), Decimal(0), Decimal(0)));
        EXPECT_THAT(splits(), ElementsAre("R S 300.00", "D A 50.00"));
        expect_every_report_agrees(company);
        set_cancelled(false);
        EXPECT_THAT(figures(), ElementsAre(Decimal(300), Decimal(300), Decimal(300), Decimal(0)));
        EXPECT_THAT(splits(), ElementsAre("R S 300.00", "D A 50.00"));
        expect_every_report_agrees(company);
    }
}

/// Asha's bill of 1,000 of 05/04 and a credit note to her of 300 of 20/05 set against it, cancelled one way
/// and resumed the other: by the note window and then by another program's plain update of the mark, or the
/// other way round. Each way takes the splits off once and puts them back once: cancelled, the bill is paid 0
/// on both sides and the note has used 0 of itself (300, 300 and 300 before); resumed, 300, 300 and 300
/// again, the split kept throughout.
TEST(NoteSplitsGone, ANoteCancelledOneWayAndResumedTheOtherStandsAsBefore) {
    for (const bool window_cancels : {true, false}) {
        SCOPED_TRACE(window_cancels ? "window cancels, another program resumes"
                                    : "another program cancels, window resumes");
        TestCompany company;
        samples::Books books{company.db()};
        const int asha = books.customer("Asha");
        const int rebate = books.expense("Rebate");
        const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved credit =
            books.credit_note_to(asha, "2025-05-20", rebate).amount(300).settles(bill, 300).save();
        const auto set_cancelled = [&](bool cancelled, bool by_window) {
            if (by_window)
                notes::set_cancelled(company.year(), credit.key, cancelled);
            else
                company.db().exec("UPDATE return1 SET status = ? WHERE return_no = ?",
                                  {cancelled ? "X" : "", credit.key});
        };
        const auto figures = [&] {
            return company.db().all<Decimal>(
                "SELECT paid_amt FROM c_order WHERE order_no = ? UNION ALL SELECT paid_amt FROM bsales WHERE "
                "order_no = ? UNION ALL SELECT adj_amt FROM return1 WHERE return_no = ?",
                {bill.key, bill.key, credit.key});
        };
        set_cancelled(true, window_cancels);
        EXPECT_THAT(figures(), ElementsAre(Decimal(0), Decimal(0), Decimal(0)));
        expect_every_report_agrees(company);
        set_cancelled(false, !window_cancels);
        EXPECT_THAT(figures(), ElementsAre(Decimal(300), Decimal(300), Decimal(300)));
        EXPECT_THAT(
            company.db().all<QString>("SELECT CONCAT_WS(' ', vrec_type, sorc_type, amount) FROM rct_det"),
            ElementsAre("R S 300.00"));
        expect_every_report_agrees(company);
    }
}

/// Asha's bill of 1,000 of 05/04, a debit note to her of 100 of 10/05 and her opening bill of 150; a receipt
/// of 600 of 20/05 sets 400 against the bill, 100 against the note and 100 against the opening bill, the
/// rest, 100, on account (a split of its own too). Another program cancels the receipt by its mark: the bill
/// (both sides), the note and the opening are paid 0 (400, 400, 100 and 100 before), the receipt has used 0
/// of itself (600, its advance among it) and keeps no split.
TEST(DraftSplitsGone, AReceiptCancelledElsewhereTakesItsSplitsOffEveryKindOfItem) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int rebate = books.expense("Rebate");
    const samples::Saved opening = books.opening_bill(asha, "OB/1", "2025-03-20", 150);
    const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    const samples::Saved debit = books.debit_note_to(asha, "2025-05-10", rebate).amount(100).save();
    const samples::Saved receipt = books.receipt(asha, "2025-05-20", 600)
                                       .settles(bill, 400)
                                       .settles(debit, 100)
                                       .settles(opening, 100)
                                       .save();
    const auto figures = [&] {
        return company.db().all<Decimal>(
            "SELECT paid_amt FROM c_order WHERE order_no = ? UNION ALL SELECT paid_amt FROM bsales WHERE "
            "order_no = ? UNION ALL SELECT adj_amt FROM return1 WHERE return_no = ? UNION ALL SELECT ob_paid "
            "FROM led_dbf WHERE ledcode = ? UNION ALL SELECT adj_amt FROM draft WHERE d_rec_no = ?",
            {bill.key, bill.key, debit.key, asha, receipt.key});
    };
    ASSERT_THAT(figures(), ElementsAre(Decimal(400), Decimal(400), Decimal(100), Decimal(100), Decimal(600)));
    company.db().exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {receipt.key});
    EXPECT_THAT(figures(), ElementsAre(Decimal(0), Decimal(0), Decimal(0), Decimal(0), Decimal(0)));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    expect_every_report_agrees(company);
}

/// Asha's bill of 1,000 with TCS of 1 (1,001) of 05/04; a credit note to her of 300 of 20/05 and a receipt of
/// 200 of 25/05 set against it. Another program cancels the bill by its mark and then resumes it: cancelled,
/// the note's 300 and the receipt's 200 are their advances and the bill is paid 0 on both sides (500, 500
/// before), the note still having used all of itself (300); resumed, the bill stays paid 0 and owed whole,
/// the two standing on account against it, and every report takes it so.
TEST(BillSplitsGone, ABillWithTcsCancelledAndResumedElsewhereLeavesWhatWasSetAgainstItOnAccount) {
    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int rebate = books.expense("Rebate");
    const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).tcs(1).save();
    const samples::Saved credit =
        books.credit_note_to(asha, "2025-05-20", rebate).amount(300).settles(bill, 300).save();
    books.receipt(asha, "2025-05-25", 200).settles(bill, 200).save();
    const auto figures = [&] {
        return company.db().all<Decimal>(
            "SELECT paid_amt FROM c_order WHERE order_no = ? UNION ALL SELECT paid_amt FROM bsales WHERE "
            "order_no = ? UNION ALL SELECT adj_amt FROM return1 WHERE return_no = ?",
            {bill.key, bill.key, credit.key});
    };
    const auto splits = [&] {
        return company.db().all<QString>(
            "SELECT CONCAT_WS(' ', vrec_type, sorc_type, amount) FROM rct_det ORDER BY rct_rec_no");
    };
    ASSERT_THAT(figures(), ElementsAre(Decimal(500), Decimal(500), Decimal(300)));
    for (const char* status : {"X", ""}) {
        SCOPED_TRACE(*status ? "cancelled" : "resumed");
        company.db().exec("UPDATE c_order SET bil_status = ? WHERE order_no = ?", {status, bill.key});
        EXPECT_THAT(figures(), ElementsAre(Decimal(0), Decimal(0), Decimal(300)));
        EXPECT_THAT(splits(), ElementsAre("R A 300.00", "D A 200.00"));
        expect_every_report_agrees(company);
    }
}

/// A return with a credit note set against a bill of its party, as the return windows of another program
/// store it (this system's windows set only notes, payments, receipts and voucher lines against items): each
/// report takes the return once, whichever letter names it. Veda sells us 5,000 on 01/04 and 1,000 on 06/04;
/// Asha buys 1,000 on 05/04. On 20/05 Asha returns or breaks goods of 300, or we send Veda 300 back, the
/// whole of it set against the bill of 05/04 or the purchase of 06/04. The bill or purchase is paid 300 on
/// both sides, and a return named 'R' or 'C' has used 300 of itself, where one named 'B' counts nothing in
/// its own figure; Asha owes 700 and we owe Veda 5,700 in the ledger, the outstanding and the dues list, on
/// both sides.
TEST(ReturnSplits, AReturnSetAgainstABillOfItsPartyCountsOnceInEveryReport) {
    struct Case {
        const char* name;
        char kind; // 'S' a customer's return, 'C' his breakage, 'P' goods sent back to the supplier
        char letter;
        int used;
    };
    const Case cases[] = {{"return", 'S', 'R', 300},
                          {"return named C", 'S', 'C', 300},
                          {"breakage", 'C', 'B', 0},
                          {"sent back", 'P', 'R', 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCompany company;
        samples::Books books{company.db()};
        const int asha = books.customer("Asha");
        const int veda = books.supplier("Veda");
        books.purchase(veda, "2025-04-01").line("Zinc", 50, 100).save();
        const samples::Saved bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
        const samples::Saved bought = books.purchase(veda, "2025-04-06").line("Zinc", 10, 100).save();
        const samples::Saved back = (c.kind == 'S'   ? books.sale_return(asha, "2025-05-20")
                                     : c.kind == 'C' ? books.customer_breakage(asha, "2025-05-20")
                                                     : books.purchase_return(veda, "2025-05-20"))
                                        .line("Zinc", 3, 100)
                                        .save();
        db::Connection& db = company.db();
        // As the other program's save stores it: the split, the item paid by it on both sides, and what a
        // credit note named 'R' or 'C' has used.
        const bool sale = c.kind != 'P';
        db.exec(
            "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES (?, ?, ?, ?, 300)",
            {c.letter, back.key, sale ? 'S' : 'P', sale ? bill.key : bought.key});
        for (const char* table : sale ? std::initializer_list<const char*>{"c_order", "bsales"}
                                      : std::initializer_list<const char*>{"purchase", "bpurchase"})
            db.exec(std::string("UPDATE ") + table + " SET paid_amt = 300 WHERE " +
                        (sale ? "order_no" : "pno") + " = ?",
                    {sale ? bill.key : bought.key});
        db.exec("UPDATE return1 SET adj_amt = ? WHERE return_no = ?", {c.used, back.key});
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(company.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
        for (const Side side : {Side::A, Side::B}) {
            const Year year = company.year(side);
            EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), Decimal(sale ? 700 : 1000));
            EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), Decimal(sale ? -6000 : -5700));
            EXPECT_EQ(one_balance::owed_on(year, asha, false), Decimal(sale ? 700 : 1000));
            EXPECT_EQ(one_balance::owed_on(year, veda, true), Decimal(sale ? 6000 : 5700));
            EXPECT_EQ(one_balance::disagreements(year), "");
        }
    }
}

} // namespace
} // namespace outstanding
