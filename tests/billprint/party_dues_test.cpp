#include "billprint/documents/outstanding.h"
#include "billprint/values/party_dues.h"
#include "db/error.h"
#include "ledger/build.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

struct PartyDues : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    int asha = books.customer("Asha Medicals");

    Decimal dues(std::optional<QDate> until = std::nullopt) {
        return party_dues(company.year(), asha, until);
    }
};

TEST_F(PartyDues, OpeningSalesCashAndReceipts) {
    books.opening_balance(asha, "100.00");
    books.sale(asha, "2025-04-10").line("Zinc", 3, "100.00").cash("200.00").save();
    books.sale(asha, "2025-05-10").line("Zinc", 2, "100.00").save();
    books.receipt(asha, "2025-06-01", "150.00").save();
    EXPECT_EQ(dues(), Decimal("250")); // 100 + 500 - 200 - 150

    // The limit leaves out the later sale, not the later receipt.
    EXPECT_EQ(dues(QDate(2025, 4, 30)), Decimal("50"));

    const auto cancelled = books.sale(asha, "2025-06-10").line("Zinc", 9, "100.00").save();
    books.cancel(cancelled);
    EXPECT_EQ(dues(), Decimal("250"));

    books.receipt(asha, "2025-06-20", "1000.00").save();
    EXPECT_EQ(dues(), 0); // in advance
}

TEST_F(PartyDues, NotesAddTheirLinesAndCashPartiesOweNothing) {
    const int note =
        books.insert("return1", {{"ledcode", asha}, {"salepur", "L"}, {"credit_nt", 1}, {"amount", 20}});
    books.insert("return2", {{"return_no", note}, {"prd_amt", "100.00"}, {"vat_amt", 5}});
    books.insert("return1", {{"ledcode", asha}, {"salepur", "S"}, {"credit_nt", 0}, {"amount", 70}});
    // A note with lines is worth its lines, 100 + 5, whatever amount its header holds, as the books post it.
    EXPECT_EQ(dues(), Decimal("105"));

    // A return without lines is worth the amount it states, from the day of its credit note.
    const int lineless = books.insert(
        "return1", {{"ledcode", asha}, {"salepur", "S"}, {"credit_nt", 1}, {"eff_ac", "Y"}, {"amount", 25}});
    EXPECT_EQ(dues(), Decimal("105"));
    company.db().exec("UPDATE return1 SET cn_date = '20250601' WHERE return_no = ?", {lineless});
    EXPECT_EQ(dues(), Decimal("80"));

    EXPECT_EQ(party_dues(company.year(), -1), 0);
    const int cash = books.control_account("cash_ac");
    EXPECT_EQ(party_dues(company.year(), cash), 0);
}

TEST_F(PartyDues, AReturnBesideABillCreditsThePartyAndOneDeductedOnItIsInItsTotal) {
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc", 2, "636.00").rounded().save();
    const auto beside = books.return_beside(bill, asha, "2025-04-10").line("Zinc", 1, "127.19").save();
    EXPECT_EQ(dues(), Decimal("1144.81")); // 1,272.00 less 127.19, as the books hold it

    company.db().exec("UPDATE return1 SET with_bill = 'Y' WHERE return_no = ?", {beside.key});
    EXPECT_EQ(dues(), Decimal("1272"));
    company.db().exec("UPDATE return1 SET with_bill = 'N', status = 'X' WHERE return_no = ?", {beside.key});
    EXPECT_EQ(dues(), Decimal("1272"));
}

TEST_F(PartyDues, WhatWasPaidByCardOnABillIsCreditedAsItsCash) {
    const int visa = books.card("Visa");
    books.sale(asha, "2025-04-10").line("Zinc", 4, "100.00").cash("50.00").card(visa, "175.17").save();
    const auto later = books.sale(asha, "2025-05-10").line("Zinc", 1, "100.00").card(visa, 60).save();
    EXPECT_EQ(dues(), Decimal("214.83")); // 400 less 50 and 175.17, and 100 less 60
    EXPECT_EQ(dues(QDate(2025, 4, 30)), Decimal("174.83"));
    books.cancel(later);
    EXPECT_EQ(dues(), Decimal("174.83"));
}

TEST_F(PartyDues, ANotesAdditionAndTcsReachThePartyWithIt) {
    books.opening_balance(asha, "200.00");
    books.insert(
        "return1",
        {{"ledcode", asha}, {"salepur", "X"}, {"credit_nt", 1}, {"amount", 30}, {"add_less", "0.40"}});
    const int note = books.insert(
        "return1",
        {{"ledcode", asha}, {"salepur", "L"}, {"credit_nt", 1}, {"add_less", -2}, {"tcs_amt", "0.05"}});
    books.insert("return2", {{"return_no", note}, {"prd_amt", "50.00"}});
    EXPECT_EQ(dues(), Decimal("217.65")); // 200 less 30.40, with 50 less 2 and 0.05
}

TEST_F(PartyDues, AReturnThatDoesNotReachTheAccountsIsNoCredit) {
    books.sale(asha, "2025-04-10").line("Zinc", 5, "100.00").save();
    const auto sale_return = books.sale_return(asha, "2025-04-12").line("Zinc", 1, "100.00").save();
    const auto breakage = books.customer_breakage(asha, "2025-04-13").line("Zinc", 1, "40.00").save();
    EXPECT_EQ(dues(), Decimal("360")); // 500 less 100 and 40

    // Neither reaches the party's ledger without `EFF_AC` 'Y', so neither comes off the dues.
    company.db().exec("UPDATE return1 SET eff_ac = '' WHERE return_no = ?", {sale_return.key});
    EXPECT_EQ(dues(), Decimal("460"));
    company.db().exec("UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?", {breakage.key});
    EXPECT_EQ(dues(), Decimal("500"));
}

TEST_F(PartyDues, StockIssuesOweNothingAndJobCardsAndANotesTcsAreOwed) {
    books.sale(asha, "2025-04-10").line("Zinc", 10, "100.00").save();
    books.sale(asha, "2025-04-11").line("Zinc", 3, "100.00").set("sale_type", "I").save();
    books.sale(asha, "2025-04-12").line("Zinc", 2, "100.00").set("sale_type", "P").save();
    // Labour of 100 with SGST and CGST of 9 each, delivered on 03/05.
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"lab_blno", "L/1"},
                                            {"jcno", 1},
                                            {"del_date", day("2025-05-03")},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}});
    books.insert(
        "return1",
        {{"ledcode", asha}, {"salepur", "X"}, {"credit_nt", 0}, {"amount", 100}, {"tcs_amt", "0.10"}});

    // 1,000 for the bill, 118 for the card and 100.10 for the note; the issue and the replacement are no
    // debts.
    EXPECT_EQ(dues(), Decimal("1218.10"));
    Decimal open;
    for (const OpenDebit& debit : check_outstanding(company.year(), asha, 0).dues)
        open += debit.amount;
    EXPECT_EQ(open, Decimal("1218.10"));
}

TEST_F(PartyDues, AReturnCountsAsThePartysLedgerCreditsIt) {
    books.sale(asha, "2025-04-10").line("Zinc", 1, "1000.00").save();
    const auto back = books.sale_return(asha, "2025-04-12").line("Zinc", 1, "127.19").save();
    // Its header states a paisa more than its line, which is what the books credit.
    company.db().exec("UPDATE return1 SET amount = 127.20 WHERE return_no = ?", {back.key});

    EXPECT_EQ(dues(), Decimal("872.81"));
    Decimal open;
    for (const OpenDebit& debit : check_outstanding(company.year(), asha, 0).dues)
        open += debit.amount;
    EXPECT_EQ(open, Decimal("872.81"));
}

/// A voucher's item lines (as a purchase booked through its voucher writes them) hold an item's code, which
/// may be the number of a party's account too: they are no party's. Asha buys 500 on 10/04; a voucher credits
/// an item of her code with 300 and another debits one with 40. She owes 500 at the year's end and on a bill,
/// one bill of 500 open (before: 240, the item lines taken as hers).
TEST_F(PartyDues, AVouchersItemLinesAreNoPartys) {
    const int veda = books.supplier("Veda");
    books.sale(asha, "2025-04-10").line("Zinc", 5, "100.00").save();
    books.voucher("2025-04-12").debit(veda, 300).credit(asha, 300).set_line("transact", 'E').save();
    books.voucher("2025-04-13").debit(asha, 40).set_line("transact", 'I').credit(veda, 40).save();
    EXPECT_EQ(dues(), Decimal("500"));
    EXPECT_EQ(dues(company.year().settings.inf.finyr1), Decimal("500"));
    const Outstanding open = check_outstanding(company.year(), asha, 0);
    ASSERT_EQ(open.dues.size(), 1u);
    EXPECT_EQ(open.dues[0].amount, Decimal("500"));
}

/// Another party's note raised against the customer stands in her ledger at its value, on the side opposite
/// its own party's. Asha is billed 1,000 on 10/04; Veda's credit note of 200 (TCS 2, which is Veda's alone)
/// on 10/05 is raised against her, crediting her, and our credit note of 50 to Veda on 11/05 too, debiting
/// her. Her ledger: 1,000 - 200 + 50 = 850; her dues on a bill 850 (before: 1,000, both notes left out); her
/// open bills 800 of the bill and the 50 (before: 800 alone, our note left out).
TEST_F(PartyDues, NotesOfAnotherPartyRaisedAgainstHerCountAsHerLedgerTakesThem) {
    const int veda = books.supplier("Veda");
    books.sale(asha, "2025-04-10").line("Zinc", 10, "100.00").save();
    books.credit_note_from(veda, "2025-05-10", asha).amount(200).tcs(2).save();
    books.credit_note_to(veda, "2025-05-11", asha).amount(50).save();
    const Year year = company.year();
    ASSERT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), Decimal("850"));
    EXPECT_EQ(dues(), Decimal("850"));
    EXPECT_EQ(dues(QDate(2025, 4, 30)), Decimal("850"));
    const Outstanding open = check_outstanding(year, asha, 0);
    ASSERT_EQ(open.dues.size(), 2u);
    EXPECT_EQ(open.dues[0].amount, Decimal("800"));
    EXPECT_EQ(open.dues[1].date, QDate(2025, 5, 11));
    EXPECT_EQ(open.dues[1].amount, Decimal("50"));
    EXPECT_EQ(open.dues[1].tot_amt, Decimal("850"));

    // Cancelled, they count nowhere.
    company.db().exec("UPDATE return1 SET status = 'X' WHERE ledcode = ?", {veda});
    EXPECT_EQ(dues(), Decimal("1000"));
    EXPECT_EQ(check_outstanding(year, asha, 0).dues.size(), 1u);
}

TEST_F(PartyDues, AFailedReadEndsWithTheServersMessage) {
    books.opening_balance(asha, "100.00");
    company.db().exec("RENAME TABLE draft TO gone");
    try {
        dues();
        ADD_FAILURE() << "dues without the payments were given";
    } catch (const db::Error& error) {
        EXPECT_TRUE(error.message().contains("draft")) << error.what();
        EXPECT_TRUE(error.message().endsWith("/Bill_Print")) << error.what();
    }
    company.db().exec("RENAME TABLE gone TO draft");
}

} // namespace
} // namespace billprint
