#include "posting/adjustment/adjustment.h"

#include "core/failure.h"
#include "db/transaction.h"
#include "notes/note.h"
#include "posting/adjustment/items.h"
#include "samples/books.h"
#include "samples/random_run.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Adjustment : public testing::Test {
protected:
    /// Each row as "reference bill/paid/amount", in the order shown.
    QStringList shown(DocumentKey document = {}) {
        QStringList lines;
        for (const posting::AdjustmentRow* row : rows_in_date_order(tadj, document))
            lines << row->dues_natur + ' ' + row->bill_amt.text() + '/' + row->paid_amt.text() + '/' +
                         row->amount.text();
        return lines;
    }

    posting::AdjustmentRow& row(const QString& reference) {
        const auto found = std::ranges::find(tadj, reference, &posting::AdjustmentRow::dues_natur);
        return tadj.at(found - tadj.begin());
    }

    /// Saves the amounts typed for a new document as an entry window does, the document stored first (a
    /// payment to the supplier or a receipt from anyone else, of nothing, which posts nothing).
    void save(DocumentKey document) {
        db::Transaction transaction(db);
        const int party = tadj.empty() ? 0 : tadj.front().ledcode;
        if (document.kind == DocumentKind::Draft)
            db.exec("INSERT IGNORE INTO draft (d_rec_no, dd_nature) VALUES (?, ?)",
                    {document.number, party == supplier ? 'O' : 'I'});
        posting::replace_splits(year, document, tadj, {{}, party});
        transaction.commit();
    }

    void sale(const char* date, const char* bill_no, int amount) {
        books.sale(customer, date).line("Zinc 20", 1, amount).set("bill_no", bill_no).set("s_no", 7).save();
    }

    TestCompany company;
    db::Connection& db = company.db();
    const Year year = company.year();
    samples::Books books{db};
    const int supplier = books.supplier("Veda Labs");
    const int customer = books.customer("Asha Medicals");
    const int expense = books.expense("Freight");
    const DocumentKey draft{DocumentKind::Draft, 900};
    posting::AdjustmentTable tadj;
};

TEST_F(Adjustment, APaymentIsSpreadOverWhatWeOweAndReopensWithItsOwnAmountsOpen) {
    books.opening_balance(supplier, -300);
    books.purchase(supplier, "2025-05-02").line("Zinc 20", 10, 100).cash(200).set("invno", "V-1").save();
    books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 100).in_cash().save();
    books.debit_note_from(supplier, "2025-05-01", expense)
        .amount(100, samples::Gst{18})
        .add_less(2)
        .set("ref_no", "77")
        .save();
    books.voucher("2025-05-04").debit(expense, 50).credit(supplier, 50).save();

    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("O.B. 300/0/0", "ADVANCE 0/0/0", "DN/77 120/0/0", "V-1 1000/200/0",
                                     "Jrnl 50/0/0"));

    for (const auto& [reference, amount] :
         {std::pair{"O.B.", 300}, {"ADVANCE", 5}, {"DN/77", 20}, {"V-1", 800}, {"Jrnl", 10}})
        row(reference).amount = amount;
    pymt_adj(year, tadj, supplier, {});
    save(draft);
    save(draft);

    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "DN/77 120/20/0", "Jrnl 50/10/0"));

    tadj.clear();
    chk_adj(year, tadj, supplier, draft);
    pymt_adj(year, tadj, supplier, draft);
    EXPECT_THAT(shown(draft), ElementsAre("O.B. 300/0/300", "ADVANCE 0/0/5", "77 120/0/20",
                                          "V-1 1000/200/800", "Jrnl 50/0/10"));

    chk_adj(year, tadj, customer, draft);
    pymt_adj(year, tadj, customer, draft);
    EXPECT_THAT(shown(draft), ElementsAre("ADVANCE 0/0/0"));
}

// An opening bill of no nature of its own stands on its party's opening side: a payment's list offers it
// where that side is the party's credit (Veda opens owed 300, Bina opens 200 in her credit) and not where it
// is her debit (Asha owes 400), where a payment would stand beside the bill, and the receipt's list offers it
// there.
TEST_F(Adjustment, AnOpeningBillOfNoNatureIsOfferedOnItsPartysOpeningSide) {
    const int bina = books.customer("Bina Stores");
    for (const auto& [party, opening, number] :
         {std::tuple{supplier, -300, "OB-1"}, {customer, 400, "OB-2"}, {bina, -200, "OB-3"}}) {
        books.opening_balance(party, opening);
        db.insert("op_date",
                  {{"ledcode", party}, {"bill_no", number}, {"amount", std::abs(opening)}, {"nature", ""}});
    }
    for (const auto& [party, listed] : {std::pair{supplier, QStringList{"O.B.OB-1 300/0/0", "ADVANCE 0/0/0"}},
                                        {customer, QStringList{"ADVANCE 0/0/0"}},
                                        {bina, QStringList{"O.B.OB-3 200/0/0", "ADVANCE 0/0/0"}}}) {
        tadj.clear();
        pymt_adj(year, tadj, party, {});
        EXPECT_EQ(shown(), listed) << party;
    }
    tadj.clear();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), testing::Contains("OB-OB-2 400/0/0"));
}

// Two documents listed a party's items at the same moment; the first settled each in full, so whatever the
// second sets against it now is more than is left, whichever figure holds what is paid on it. The save counts
// what is paid on an item as the list does, with a bill's cards, the goods returned on it but credited apart,
// and what a voucher line or a purchase set against items itself. Asha's bill A/18 of 100 was paid 30 by
// card: listed at 70 left, it was refused as "30.00 is left" once the first receipt took those 70; her bill
// A/20 of 100, 40 of whose goods came back on a return credited apart, as "40.00 is left". Veda's voucher
// line of 60 set 25 of itself against a bill A/19 of 40 that we sold him: listed at 35 left, it was refused
// as "25.00 is left"; his purchase V-2 of 90 set 10 of itself against A/19 too: listed at 80 left.
TEST_F(Adjustment, AListMadeBeforeAnotherDocumentSettledAnItemCannotPayItAgain) {
    books.opening_balance(supplier, -300);
    books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 100).set("invno", "V-1").save();
    const auto sold = books.sale(supplier, "2025-04-20").line("Zinc 20", 1, 40).set("bill_no", "A/19").save();
    books.purchase(supplier, "2025-05-03")
        .line("Zinc 20", 1, 90)
        .set("invno", "V-2")
        .settles(sold, 10)
        .save();
    books.debit_note_from(supplier, "2025-05-01", expense).amount(100).set("ref_no", "77").save();
    books.voucher("2025-05-04").debit(expense, 60).credit(supplier, 60).settles(sold, 25).save();
    books.opening_bill(customer, "9", "2025-03-01", 40);
    sale("2025-04-10", "A/17", 100);
    const int visa = books.card("Visa", books.bank("Zenith Bank"));
    books.sale(customer, "2025-04-11").line("Zinc 20", 1, 100).set("bill_no", "A/18").card(visa, 30).save();
    const auto a20 = books.sale(customer, "2025-04-12").line("Zinc 20", 1, 100).set("bill_no", "A/20").save();
    books.return_beside(a20, customer, "2025-04-14").line("Zinc 20", 1, 40).save();
    books.debit_note_to(customer, "2025-05-01", expense)
        .amount(70)
        .set("cn_no", 4)
        .set("ref_no", "N4")
        .save();

    int number = 900;
    for (const auto& [party, reference] : {std::pair{supplier, "O.B."},
                                           {supplier, "V-1"},
                                           {supplier, "V-2"},
                                           {supplier, "DN/77"},
                                           {supplier, "Jrnl"},
                                           {customer, "OB-9"},
                                           {customer, "A/17"},
                                           {customer, "A/18"},
                                           {customer, "A/20"},
                                           {customer, "DN/4"}}) {
        SCOPED_TRACE(reference);
        std::array<posting::AdjustmentTable, 2> lists;
        for (posting::AdjustmentTable& list : lists) {
            if (party == supplier)
                posting::pymt_adj(year, list, party, {});
            else
                posting::rcpt_adj(year, list, party, {});
            auto& item = *std::ranges::find(list, reference, &posting::AdjustmentRow::dues_natur);
            item.amount = item.rest_amt();
        }
        tadj = lists[0];
        save({DocumentKind::Draft, ++number});
        tadj = lists[1];
        EXPECT_THAT(
            [&] {
                save({DocumentKind::Draft, ++number});
            },
            testing::ThrowsMessage<Failure>(testing::HasSubstr(
                QString("Paid More Than Dues !\n%1: 0.00 is left").arg(reference).toStdString())));
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 12);
}

// Two rows of one receipt that name the same item count together against what is left on it: Asha's bill
// A/17 of 100 and her opening bill OB-9 of 40, each named twice, by 60 and 60 (120 in all) and by 30 and 30
// (60). The second row of each is refused with what the first left: 40 and 10.
TEST_F(Adjustment, RowsOfOneDocumentOnTheSameItemCountTogether) {
    books.opening_bill(customer, "9", "2025-03-01", 40);
    sale("2025-04-10", "A/17", 100);
    for (const auto& [reference, each, left] : {std::tuple{"A/17", 60, "40.00"}, {"OB-9", 30, "10.00"}}) {
        SCOPED_TRACE(reference);
        tadj.clear();
        posting::rcpt_adj(year, tadj, customer, {});
        posting::AdjustmentRow twice = row(reference);
        twice.amount = each;
        tadj.clear();
        tadj.push_back(twice);
        tadj.push_back(twice);
        EXPECT_THAT(
            [&] { save(draft); },
            testing::ThrowsMessage<Failure>(testing::HasSubstr(
                QString("Paid More Than Dues !\n%1: %2 is left").arg(reference, left).toStdString())));
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);
}

TEST_F(Adjustment, AReceiptListsBillsByDateAndNumber) {
    books.opening_bill(customer, " 9", "2025-03-01", 40);
    books.opening_bill(customer, "10", "2025-03-02", -15);
    sale("2025-04-10", "A/17", 100);
    sale("2025-04-10", "AB/9", 200);
    books.cancel(books.sale(customer, "2025-04-11").line("Zinc 20", 1, 999).save());
    books.sale(customer, "2025-04-09")
        .line("Zinc 20", 1, 300)
        .unbilled()
        .set("challan_no", "")
        .set("s_no", 7)
        .save();

    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(),
                ElementsAre(" 0/0/0", "OB-9 40/0/0", "S.No.7 300/0/0", "AB/9 200/0/0", "A/17 100/0/0"));

    rcpt_adj(year, tadj, supplier, {});
    rcpt_adj(year, tadj, customer, {}, " A ");
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "OB-9 40/0/0", "A/17 100/0/0"));

    row("OB-9").amount = 25;
    row("A/17").amount = 60;
    fail_each_statement(db, [&] { save(draft); });
    const auto paid = [&] {
        return db.all<int>("SELECT SUM(paid_amt) FROM c_order UNION ALL SELECT SUM(paid_amt) FROM bsales"
                           " UNION ALL SELECT SUM(ob_paid) FROM led_dbf");
    };
    EXPECT_THAT(paid(), ElementsAre(60, 60, 25));
    fail_each_statement(db, [&] { posting::reset_adj(db, draft); });
    EXPECT_THAT(paid(), ElementsAre(0, 0, 0));
}

/// A bill shows the day it falls due as its print and the dues lists give it: Kala of 30 credit days is
/// billed K/1 on 10/04 stored due on its own day, due 10/05; K/2 on 11/04 of no due date, due 11/05; K/3 on
/// 12/04 due 20/04, kept. Bina, of no credit days, billed B/1 on 10/04 due on its day and B/2 of no due date:
/// 10/04 and none.
TEST_F(Adjustment, ABillShowsTheDayItFallsDue) {
    const int kala = books.customer("Kala Stores", {{"cr_days", 30}});
    const int bina = books.customer("Bina Stores");
    for (const auto& [party, date, bill, due] :
         {std::tuple{kala, "2025-04-10", "K/1", "20250410"}, std::tuple{kala, "2025-04-11", "K/2", ""},
          std::tuple{kala, "2025-04-12", "K/3", "20250420"},
          std::tuple{bina, "2025-04-10", "B/1", "20250410"}, std::tuple{bina, "2025-04-11", "B/2", ""}}) {
        const int key = books.sale(party, date).line("Zinc 20", 1, 100).set("bill_no", bill).save().key;
        db.exec("UPDATE c_order SET due_on = ? WHERE order_no = ?", {due, key});
    }
    const auto due_dates = [&](int party) {
        rcpt_adj(year, tadj, party, {});
        QStringList shown;
        for (const posting::AdjustmentRow* row : rows_in_date_order(tadj, {}))
            if (!row->dues_natur.trimmed().isEmpty())
                shown << row->dues_natur + ' ' + row->due_date.toString("dd/MM");
        return shown;
    };
    EXPECT_THAT(due_dates(kala), ElementsAre("K/1 10/05", "K/2 11/05", "K/3 20/04"));
    EXPECT_THAT(due_dates(bina), ElementsAre("B/1 10/04", "B/2 "));
}

/// An opening bill whose side another program stored in small letters is offered on its side, as every report
/// reads it: the customer's bill of 40 'd' is hers to pay and her 15 'c' is not; the supplier's 70 'c' is
/// ours to pay. Read letter for letter, the 'd' bill was offered to a payment to her and not to her receipt.
TEST_F(Adjustment, AnOpeningBillInSmallLettersIsOfferedOnItsSide) {
    books.opening_bill(customer, "9", "2025-03-01", 40);
    books.opening_bill(customer, "10", "2025-03-02", -15);
    books.opening_bill(supplier, "11", "2025-03-03", -70);
    db.exec("UPDATE op_date SET nature = LOWER(nature)");
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "OB-9 40/0/0"));
    tadj.clear();
    pymt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "O.B.10 15/0/0"));
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "O.B.11 70/0/0"));
}

// Only what the party owes in its outstanding is offered, at what is left of it there: not a stock issue, a
// replacement, a stock receipt, a cancelled purchase or a cancelled note, and a bill less what cards paid on
// it.
TEST_F(Adjustment, OnlyWhatThePartyOwesIsOfferedAtWhatIsLeftOfIt) {
    const int visa = books.card("Visa", books.bank("Zenith Bank"));
    sale("2025-04-10", "A/1", 1000);
    books.sale(customer, "2025-04-11")
        .line("Zinc 20", 1, 300)
        .set("bill_no", "A/2")
        .set("sale_type", "I")
        .save();
    books.sale(customer, "2025-04-12")
        .line("Zinc 20", 1, 200)
        .set("bill_no", "A/3")
        .set("sale_type", "P")
        .save();
    books.sale(customer, "2025-04-13").line("Zinc 20", 1, 500).set("bill_no", "A/4").card(visa, 200).save();
    books.cancel(books.debit_note_to(customer, "2025-04-14", expense).amount(70).save());
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "A/1 1000/0/0", "A/4 500/200/0"));

    books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "V-1").save();
    books.cancel(books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 600).set("invno", "V-2").save());
    books.cancel(books.debit_note_from(supplier, "2025-05-04", expense).amount(80).save());
    books.purchase(supplier, "2025-05-05")
        .line("Zinc 20", 1, 90)
        .set("invno", "V-3")
        .set("inv_type", "R")
        .save();
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "V-1 400/0/0"));
}

// An item line of a voucher names an item in the account's column, so an item whose code is a party's is no
// item of that party: the customer's 70 and the supplier's 40 are not offered. A voucher's saved line, opened
// again, is never offered against itself: the supplier's journal line of 50 that debited him is listed for
// another document, not for itself.
TEST_F(Adjustment, NeitherAnItemLineNorALineItselfIsOffered) {
    books.voucher("2025-05-06").debit(customer, 70).set_line("transact", 'I').save();
    books.voucher("2025-05-07").credit(supplier, 40).set_line("transact", 'E').save();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0"));
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0"));

    const samples::Saved journal = books.voucher("2025-05-08").debit(expense, 50).credit(supplier, 50).save();
    const DocumentKey line{DocumentKind::Voucher, journal.lines.back()};
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "Jrnl 50/0/0"));
    tadj.clear();
    chk_adj(year, tadj, supplier, line);
    pymt_adj(year, tadj, supplier, line);
    EXPECT_THAT(shown(line), ElementsAre("ADVANCE 0/0/0"));
}

// Goods that came back on a return credited apart from their bill pay the bill, as the outstanding has it:
// at what the books credit for the return, its TCS within, whenever it was made. A cancelled return, or one
// of another party beside the bill, pays nothing on it, and a bill that its return pays in full is not
// offered. A receipt opened again shows the same.
TEST_F(Adjustment, AReturnCreditedApartPaysItsBill) {
    const int other = books.customer("Bina Stores");
    const auto bill = [&](const char* date, const char* bill_no, int amount) {
        return books.sale(customer, date).line("Zinc 20", 1, amount).set("bill_no", bill_no).save();
    };
    const auto a1 = bill("2025-04-10", "A/1", 1000);
    const auto a2 = bill("2025-04-20", "A/2", 500);
    const auto a3 = bill("2025-04-21", "A/3", 200);
    const auto a4 = bill("2025-04-22", "A/4", 150);
    books.return_beside(a1, customer, "2025-04-15").line("Zinc 20", 1, 300).save();
    books.return_beside(a2, customer, "2025-04-12").line("Zinc 20", 1, 100).tcs(0.10_d).save();
    books.cancel(books.return_beside(a3, customer, "2025-04-23").line("Zinc 20", 1, 50).save());
    books.return_beside(a3, other, "2025-04-23").line("Zinc 20", 1, 60).save();
    books.return_beside(a4, customer, "2025-04-24").line("Zinc 20", 1, 150).save();

    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "A/1 1000/300/0", "A/2 500/100.1/0", "A/3 200/0/0"));

    row("A/1").amount = 400;
    save(draft);
    tadj.clear();
    chk_adj(year, tadj, customer, draft);
    rcpt_adj(year, tadj, customer, draft);
    EXPECT_THAT(shown(draft), ElementsAre(" 0/0/0", "A/1 1000/300/400", "A/2 500/100.1/0", "A/3 200/0/0"));
}

// A debit note is offered at all that the party owes on it in the books: its lines with their taxes, or its
// amount when it has none, with its add/less and TCS.
TEST_F(Adjustment, ADebitNoteIsOfferedAtAllThatThePartyOwesOnIt) {
    books.debit_note_to(customer, "2025-05-01", expense)
        .amount(100, samples::Gst{18})
        .add_less(2)
        .tcs(1.20_d)
        .set("cn_no", 4)
        .save();
    books.debit_note_to(customer, "2025-05-02", expense)
        .amount(50)
        .add_less(1)
        .tcs(0.51_d)
        .set("cn_no", 5)
        .save();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "DN/4 121.2/0/0", "DN/5 51.51/0/0"));

    books.debit_note_from(supplier, "2025-05-03", expense)
        .amount(200, samples::Gst{5})
        .add_less(-3)
        .tcs(0.50_d)
        .set("ref_no", "77")
        .save();
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "DN/77 207.5/0/0"));
}

// A company's debit note is offered by what the splits set against it take, as the outstanding counts it,
// also where another program's cancel, resume or delete of a note set against it left its stored figure
// behind (a note's trigger can write no other note). Veda debits us 100 on 01/05 and credits us 40 on
// 03/05, set against that debit note. Cancelled or deleted by another program, the credit note takes nothing
// while the debit note's figure stays 40: the list offered "DN/77 100/40/0" and refused a payment of 100.
// Cancelled by the note window and resumed by another program, it takes 40 again while the figure stays 0:
// the list offered "DN/77 100/0/0" and took a payment of 100 where 60 is left.
TEST_F(Adjustment, ACompanysDebitNoteIsOfferedByWhatIsSetAgainstIt) {
    struct Case {
        const char* name;
        bool cancelled_by_its_window;
        const char* left_by_another_program;
        const char* offered;
        const char* refusal;
    };
    const Case cases[] = {
        {"cancelled", false, "UPDATE return1 SET status = 'X' WHERE return_no = ?", "DN/77 100/0/0", nullptr},
        {"deleted", false, "DELETE FROM return1 WHERE return_no = ?", "DN/77 100/0/0", nullptr},
        {"resumed", true, "UPDATE return1 SET status = '' WHERE return_no = ?", "DN/77 100/40/0",
         "60.00 is left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM return1");
        const samples::Saved debit =
            books.debit_note_from(supplier, "2025-05-01", expense).amount(100).set("ref_no", "77").save();
        const samples::Saved credit =
            books.credit_note_from(supplier, "2025-05-03", expense).amount(40).settles(debit, 40).save();
        if (c.cancelled_by_its_window)
            notes::set_cancelled(year, credit.key, true);
        db.exec(c.left_by_another_program, {credit.key});
        tadj.clear();
        pymt_adj(year, tadj, supplier, {});
        EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", c.offered));
        row("DN/77").amount = 100;
        if (c.refusal)
            EXPECT_THAT([&] { save(draft); },
                        testing::ThrowsMessage<Failure>(testing::HasSubstr(
                            QString("Paid More Than Dues !\nDN/77: %1").arg(c.refusal).toStdString())));
        else
            save(draft);
    }
}

// A sale and a purchase are offered by what the splits set against them take, as the outstanding and the
// balance correction count it, also where another program's delete or cancel left the stored figure behind
// (no trigger can write a sale inside a sale's delete, nor a purchase inside a purchase's change). Asha's
// bill A/1 of 1,000 holds a return of 300 set 200 against her bill A/2 of 500; another program deletes A/1
// with its lines, and the return and its split go with it while A/2 stays paid 200: the list offered
// "A/2 500/200/0" and refused a receipt of 500 where all 500 is left.
TEST_F(Adjustment, ASaleIsOfferedByWhatItsSplitsTakeWhateverItsStoredFigureSays) {
    const auto a1 = books.sale(customer, "2025-04-10").line("Zinc 20", 1, 1000).set("bill_no", "A/1").save();
    const auto a2 = books.sale(customer, "2025-04-11").line("Zinc 20", 1, 500).set("bill_no", "A/2").save();
    books.return_beside(a1, customer, "2025-04-12").line("Zinc 20", 1, 300).settles(a2, 200).save();
    db.exec("DELETE FROM c_order1 WHERE order_no = ?", {a1.key});
    db.exec("DELETE FROM c_order WHERE order_no = ?", {a1.key});
    ASSERT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {a2.key}), Decimal(200));
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "A/2 500/0/0"));
    row("A/2").amount = 500;
    save(draft);
}

// Veda's V-3 of 700 stands paid 150 as another program wrote its figure, with nothing set against it: the
// list offered "V-3 700/150/0" and refused a payment of 700 where all 700 is left. His purchase V-4 of 800
// that another program set 150 of itself against V-3, and then cancels or deletes, took nothing of V-3 (a
// purchase credits its party, as V-3 does), which stays paid 0 throughout.
TEST_F(Adjustment, APurchaseIsOfferedByWhatItsSplitsTakeWhateverItsStoredFigureSays) {
    const char* const ways[] = {"UPDATE purchase SET paid_amt = 150 WHERE pno = ?",
                                "UPDATE purchase SET inv_stat = 'X' WHERE pno = ?",
                                "DELETE FROM purchase WHERE pno = ?"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM purchase WHERE ledcode = ?", {supplier});
        const auto v3 =
            books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 700).set("invno", "V-3").save();
        const bool by_its_figure = std::string_view(way).find("paid_amt") != std::string_view::npos;
        if (by_its_figure) {
            db.exec(way, {v3.key});
        } else {
            const auto v4 =
                books.purchase(supplier, "2025-05-04").line("Zinc 20", 1, 800).set("invno", "V-4").save();
            db.exec(
                "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, 'P', ?, 150)",
                {v4.key, v3.key});
            db.exec(way, {v4.key});
        }
        ASSERT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {v3.key}),
                  by_its_figure ? Decimal(150) : Decimal());
        tadj.clear();
        pymt_adj(year, tadj, supplier, {});
        EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "V-3 700/0/0"));
        row("V-3").amount = 700;
        save(draft);
    }
}

// Where the server refuses a trigger the write of a paid figure inside another program's delete or cancel,
// the figure, and side B's copy of it written beside it, stand as they stood until the balance correction,
// and the books are marked for it at their next opening (the mark stayed 0, so A/2's copy stayed paid 200
// until some correction happened to run). Asha's A/1 of 1,000 holds a return of 300 set 200 against her A/2
// of 500, and another program deletes A/1. The correction then leaves both sides paid 0. Veda's V-4 of 800
// that another program set 150 of itself against his V-3 of 700 takes nothing of it, as a purchase credits
// its party as V-3 does: when another program cancels or deletes V-4, no purchase's figure need be written,
// V-3 stands paid 0 on both sides and the books are not marked (it stayed paid 150, marked).
TEST_F(Adjustment, APaidFigureARefusedWriteLeavesMarksTheBooksForTheBalanceCorrection) {
    struct Case {
        const char* name;
        const char* table;
        const char* copy;
        const char* key;
        std::function<int()> left_by_another_program; ///< the item whose figure stays
        Decimal stays;
        int marked = 1;
    };
    const Case cases[] = {
        {"sale deleted", "c_order", "bsales", "order_no",
         [&] {
             const auto a1 = books.sale(customer, "2025-04-10").line("Zinc 20", 1, 1000).save();
             const auto a2 = books.sale(customer, "2025-04-11").line("Zinc 20", 1, 500).save();
             books.return_beside(a1, customer, "2025-04-12").line("Zinc 20", 1, 300).settles(a2, 200).save();
             db.exec("DELETE FROM c_order1 WHERE order_no = ?", {a1.key});
             db.exec("DELETE FROM c_order WHERE order_no = ?", {a1.key});
             return a2.key;
         },
         200},
        {"purchase cancelled", "purchase", "bpurchase", "pno",
         [&] {
             const auto v3 = books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 700).save();
             const auto v4 = books.purchase(supplier, "2025-05-04").line("Zinc 20", 1, 800).save();
             db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
                     "VALUES ('P', ?, 'P', ?, 150)",
                     {v4.key, v3.key});
             db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {v4.key});
             return v3.key;
         },
         0, 0},
        {"purchase deleted", "purchase", "bpurchase", "pno",
         [&] {
             const auto v3 = books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 700).save();
             const auto v4 = books.purchase(supplier, "2025-05-04").line("Zinc 20", 1, 800).save();
             db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
                     "VALUES ('P', ?, 'P', ?, 150)",
                     {v4.key, v3.key});
             db.exec("DELETE FROM purchase WHERE pno = ?", {v4.key});
             return v3.key;
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("UPDATE schema_version SET correct_balances = 0");
        const int item = c.left_by_another_program();
        const auto paid = [&](const char* table) {
            return db.value<Decimal>(
                std::string("SELECT paid_amt FROM ") + table + " WHERE " + c.key + " = ?", {item});
        };
        ASSERT_EQ(paid(c.table), c.stays);
        ASSERT_EQ(paid(c.copy), c.stays);
        EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), c.marked);
        stock::cor_bal(year);
        EXPECT_EQ(paid(c.table), Decimal());
        EXPECT_EQ(paid(c.copy), Decimal());
    }
    // This system's own delete undoes the splits first, and leaves nothing to correct.
    db.exec("UPDATE schema_version SET correct_balances = 0");
    const auto a1 = books.sale(customer, "2025-06-10").line("Zinc 20", 1, 1000).save();
    const auto a2 = books.sale(customer, "2025-06-11").line("Zinc 20", 1, 500).save();
    books.return_beside(a1, customer, "2025-06-12").line("Zinc 20", 1, 300).settles(a2, 200).save();
    books.remove(a1);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM bsales WHERE order_no = ?", {a2.key}), Decimal());
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 0);
}

// Veda opened the year with a bill OB/1 of 300 that we owe him, and a payment of 100 was set against it;
// another program deletes the opening bill, which no trigger follows, and leaves the opening at 300 with the
// payment's split naming a bill that is gone. The opening is offered by what the splits against it and its
// standing bills take, as the balance correction has it: the list offered "O.B. 300/100/0" and refused a
// payment of 300 where all 300 is left.
TEST_F(Adjustment, AnOpeningIsOfferedByWhatItsSplitsTakeWhateverItsStoredFigureSays) {
    const auto bill = books.opening_bill(supplier, "OB/1", "2025-03-20", -300);
    books.payment(supplier, "2025-04-10", 100).settles(bill, 100).save();
    db.exec("DELETE FROM op_date WHERE o_rec_no = ?", {bill.key});
    ASSERT_EQ(db.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {supplier}), Decimal(100));
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("O.B. 300/0/0", "ADVANCE 0/0/0"));
    row("O.B.").amount = 300;
    save(draft);
}

TEST_F(Adjustment, ANoteToAPartyIsPaidByItsSplits) {
    books.debit_note_to(customer, "2025-05-01", expense)
        .amount(100, samples::Gst{18})
        .set("cn_no", 4)
        .set("ref_no", "N4")
        .save();
    rcpt_adj(year, tadj, customer, {});
    row("DN/4").amount = 118;
    save(draft);
    EXPECT_EQ(db.value<int>("SELECT adj_amt FROM return1"), 118);

    tadj.clear();
    pymt_adj(year, tadj, customer, {});
    chk_adj(year, tadj, customer, draft);
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0"));
    EXPECT_THAT(shown(draft), ElementsAre("N4 118/0/118"));
}

// Our debit note to a customer is owed by her, as what a payment to her debits: the list of what we are to
// pay her offered it ("DN/N4 100/0/0"), and a payment set against it took from both. It stands in the list
// of what she is to pay alone.
TEST_F(Adjustment, ADebitNoteToACustomerIsNoItemOfWhatWeAreToPayHer) {
    books.debit_note_to(customer, "2025-05-01", expense)
        .amount(100)
        .set("cn_no", 4)
        .set("ref_no", "N4")
        .save();
    pymt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0"));
    tadj.clear();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0", "DN/4 100/0/0"));
}

TEST_F(Adjustment, ANoteToACustomerSetAgainstASaleReopensWithWhatItsSaveWrote) {
    sale("2025-04-10", "A/17", 500);
    // A credit note pays the sale; a debit note asks for more, so the sale keeps what it had paid.
    struct Case {
        bool credit;
        int paid;
        const char* reopened;
    };
    for (const Case& test : {Case{true, 120, "A/17 500/0/120"}, Case{false, 0, "A/17 500/0/120"}}) {
        const int note = (test.credit ? books.credit_note_to(customer, "2025-05-01", expense)
                                      : books.debit_note_to(customer, "2025-05-01", expense))
                             .amount(120)
                             .save()
                             .key;
        const DocumentKey key{DocumentKind::Return, note};
        tadj.clear();
        rcpt_adj(year, tadj, customer, {});
        row("A/17").amount = 120;
        {
            db::Transaction transaction(db);
            posting::replace_splits(year, key, tadj, {{}, customer});
            transaction.commit();
        }
        EXPECT_EQ(db.value<int>("SELECT paid_amt FROM c_order"), test.paid) << test.credit;

        tadj.clear();
        chk_adj(year, tadj, customer, key);
        rcpt_adj(year, tadj, customer, key);
        EXPECT_THAT(shown(key), testing::Contains(QString(test.reopened))) << test.credit;

        db::Transaction transaction(db);
        posting::replace_splits(year, key, {}, {key, customer});
        transaction.commit();
        EXPECT_EQ(db.value<int>("SELECT paid_amt FROM c_order"), 0) << "released whole";
    }
}

TEST_F(Adjustment, ALargeNoteIsListedToThePaisaAndClosesWhenPaid) {
    books.debit_note_to(customer, "2025-05-01", expense)
        .amount(123456.03_d, samples::Gst{18})
        .set("cn_no", 4)
        .save();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_EQ(row("DN/4").rest_amt(), 145678.11_d); // each half of the tax is 11111.04

    row("DN/4").amount = 145678.11_d;
    save(draft);
    tadj.clear();
    rcpt_adj(year, tadj, customer, {});
    EXPECT_THAT(shown(), ElementsAre(" 0/0/0"));
}

TEST_F(Adjustment, SeveralAdvancesOfOneDocumentReopenAsTheirSum) {
    posting::add_adj(db, draft, {.amount = 30});
    posting::add_adj(db, draft, {.amount = 12});
    chk_adj(year, tadj, supplier, draft);
    EXPECT_THAT(shown(draft), ElementsAre("ADVANCE 0/0/42"));
}

TEST_F(Adjustment, ANewLineSavesUnderItsRealKeyOnlyTheRowsOfItsCurrentParty) {
    sale("2025-04-10", "A/17", 100);
    books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 80).set("invno", "V-1").save();
    const DocumentKey provisional{DocumentKind::Voucher, -1003};
    const DocumentKey line{DocumentKind::Voucher, 77};
    pymt_adj(year, tadj, supplier, provisional);
    row("V-1").amount = 80;
    rcpt_adj(year, tadj, customer, {DocumentKind::Voucher, -1004});
    row("A/17").amount = 100;
    tadj.push_back(
        {.item = {posting::ItemKind::sale, 1}, .amount = 5, .document = provisional, .ledcode = customer});

    db::Transaction transaction(db);
    posting::replace_splits(year, line, tadj, {provisional, supplier});
    transaction.commit();

    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(vrec_type, v_rec_no, ' ', sorc_type, ' ', amount) FROM rct_det"),
        ElementsAre("V77 P 80.00"));
    EXPECT_THAT(db.all<int>("SELECT paid_amt FROM c_order UNION ALL SELECT paid_amt FROM purchase"),
                ElementsAre(0, 80));

    for (posting::AdjustmentRow& typed : tadj)
        typed.amount = typed.document == provisional ? Decimal(20) : Decimal(0);
    fail_each_statement(db, [&] {
        db::Transaction again(db);
        posting::replace_splits(year, line, tadj, {provisional, supplier});
        again.commit();
    });
    EXPECT_THAT(db.all<int>("SELECT paid_amt FROM purchase"), ElementsAre(20));
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM rct_det"), ElementsAre(2));
}

// In books that this system's own windows write, what the splits take from each sale and purchase is its
// stored paid figure, so that reading the splits changes nothing that the lists show or the saves store.
TEST(AdjustmentGuard, OwnWindowsStoreWhatTheSplitsTake) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::RandomRun run(db, 5, samples::RandomRun::Reach::documents);
    run.make_every_kind();
    run.settle_as_their_windows_list();
    run.spread_debit_notes();
    run.settle_by_bills();
    run.sell_to_suppliers_and_buy_from_customers();
    for (int step = 0; step < 400; ++step)
        run.step();
    ASSERT_GT(db.value<int>("SELECT COUNT(*) FROM c_order WHERE paid_amt <> 0"), 0);
    ASSERT_GT(db.value<int>("SELECT COUNT(*) FROM purchase WHERE paid_amt <> 0"), 0);
    ASSERT_GT(db.value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'P'"), 0);
    EXPECT_THAT(db.all<int>("SELECT order_no FROM c_order item WHERE paid_amt <> " + posting::sale_settled),
                testing::IsEmpty());
    EXPECT_THAT(db.all<int>("SELECT pno FROM purchase item WHERE paid_amt <> " + posting::purchase_settled),
                testing::IsEmpty());
}

TEST(Allocation, ContinueNeedsTheWholeAmountAndNoOverpaidRowJustLeft) {
    using posting::ItemKind;
    posting::AdjustmentRow advance{.amount = -10};
    posting::AdjustmentRow bill{
        .item = {ItemKind::purchase, 4}, .bill_amt = 80, .paid_amt = 30, .amount = 60};
    posting::AdjustmentRow note{.item = {ItemKind::note, 2}, .bill_amt = 25, .amount = 25};
    const std::vector<posting::AdjustmentRow*> rows{&advance, &bill, &note};

    EXPECT_EQ(posting::allocated(rows), 75);
    EXPECT_TRUE(can_continue(rows, 75));
    EXPECT_TRUE(can_continue(rows, 75, &note));
    EXPECT_TRUE(can_continue(rows, 75, &advance));
    EXPECT_FALSE(can_continue(rows, 75, &bill));
    EXPECT_FALSE(can_continue(rows, 74) || can_continue(rows, 76));

    advance.amount = 1000;
    EXPECT_TRUE(can_continue({&advance}, 1000, &advance));
    EXPECT_TRUE(posting::can_continue({}, 0));
    EXPECT_FALSE(posting::can_continue({}, 5));
}

// What a purchase's own splits pay of it, as the payment's list weighs it (a guard of the rule, which the
// list reads once for each purchase): Veda's V-4 of 800 sets 150 against a bill A/19 of 400 that we sold him,
// which takes and pays V-4 150, and 50 against his V-3 of 700, which stands on its own side of his account
// and takes nothing; another program sets 100 of his V-5 of 500 against his opening balance, of credit, which
// takes nothing and pays V-5 nothing; cancelled, V-4 is offered no more.
TEST_F(Adjustment, APurchasesOwnSplitsPayItAsTheyTake) {
    db.exec("DELETE FROM rct_det");
    db.exec("DELETE FROM purchase WHERE ledcode = ?", {supplier});
    const auto sold =
        books.sale(supplier, "2025-04-20").line("Zinc 20", 1, 400).set("bill_no", "A/19").save();
    const auto v3 = books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 700).set("invno", "V-3").save();
    const auto v4 = books.purchase(supplier, "2025-05-04")
                        .line("Zinc 20", 1, 800)
                        .set("invno", "V-4")
                        .settles(sold, 150)
                        .settles(v3, 50)
                        .save();
    const auto v5 = books.purchase(supplier, "2025-05-05").line("Zinc 20", 1, 500).set("invno", "V-5").save();
    const QString nature = db.value<QString>("SELECT opbalnat FROM led_dbf WHERE ledcode = ?", {supplier});
    db.exec("UPDATE led_dbf SET opbalnat = 'C' WHERE ledcode = ?", {supplier});
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('P', ?, 'L', ?, 100)",
        {v5.key, supplier});
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "V-3 700/0/0", "V-4 800/150/0", "V-5 500/0/0"));
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {v4.key});
    tadj.clear();
    pymt_adj(year, tadj, supplier, {});
    EXPECT_THAT(shown(), ElementsAre("ADVANCE 0/0/0", "V-3 700/0/0", "V-5 500/0/0"));
    db.exec("UPDATE led_dbf SET opbalnat = ? WHERE ledcode = ?", {nature, supplier});
}

} // namespace
