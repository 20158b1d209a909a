#include "books/cash_paid_register.h"
#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace books {
namespace {

using testing::ElementsAre;

class CashPaidRegister : public testing::Test {
protected:
    /// Each row as "date|name|cash", a day's total as "date|Total|cash".
    QStringList lines(const PaidCriteria& criteria = {}) {
        register_ = cash_paid_register(company.year(), criteria);
        QStringList lines;
        for (const RegisterRow& row : register_.by_date)
            lines << (row.show_date ? row.date.toString("dd/MM") : QString()) + '|' +
                         (row.is_total ? QString("Total") : row.ledname) + '|' + row.cash.text(2);
        return lines;
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int cash = books.control_account("cash_ac");
    const int bank = books.bank("Zenith Bank");
    const int veda = books.supplier("Veda", {{"tin_vat", "27123456789"}, {"address1", "2 Mint"}});
    const int zeta = books.supplier("Zeta", {{"tin_vat", "2712345678"}});
    PaidRegister register_;
};

TEST_F(CashPaidRegister, ListsTheCashOfBillsAndOfCashVouchersDayByDay) {
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).cash(60).save();
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).save();
    books.cancel(books.purchase(zeta, "2025-04-10").line("Zinc", 1, 100).cash(70).save());
    // A stock receipt pays out nothing, as the cash account has it.
    books.purchase(zeta, "2025-04-10").line("Zinc", 1, 100).cash(35).set("inv_type", 'R').save();
    books.voucher("2025-04-10", samples::Nature::Payment).debit(zeta, 25).credit(cash, 25).save();
    books.voucher("2025-04-11", samples::Nature::Payment).debit(zeta, 40).credit(bank, 40).save();
    books.voucher("2025-04-12", samples::Nature::Payment).debit(veda, 15).credit(cash, 15).save();
    const int other = books.supplier("Other");
    company.db().exec("UPDATE led_dbf SET group_code = 'ZZ' WHERE ledcode = ?", {other});
    books.purchase(other, "2025-04-10").line("Zinc", 1, 100).cash(5).save();

    EXPECT_THAT(lines(), ElementsAre("10/04|Veda|60.00", "|Zeta|25.00", "|Total|85.00", "12/04|Veda|15.00",
                                     "|Total|15.00"));
    EXPECT_EQ(register_.total, 100);
    ASSERT_EQ(register_.by_party.size(), 2U);
    EXPECT_EQ(register_.by_party[0].ledname, "Veda");
    EXPECT_EQ(register_.by_party[0].cash, 75);
    EXPECT_EQ(register_.by_party[0].address1, "2 Mint");
    EXPECT_EQ(register_.by_party[1].cash, 25);

    EXPECT_THAT(lines({.period = {QDate(2025, 4, 11), {}}}), ElementsAre("12/04|Veda|15.00", "|Total|15.00"));
    EXPECT_THAT(lines({.party = PartyType::WithTin}),
                ElementsAre("10/04|Veda|60.00", "|Total|60.00", "12/04|Veda|15.00", "|Total|15.00"));
    EXPECT_THAT(lines({.party = PartyType::WithoutTin}), ElementsAre("10/04|Zeta|25.00", "|Total|25.00"));
}

/// A purchase pays out of cash what the cash account takes for it: one of type A nothing, and one booked
/// through the voucher that it made the voucher's cash line alone.
TEST_F(CashPaidRegister, APurchaseThatTheBooksDoNotBookByItselfPaysNoCashOfItsOwn) {
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).cash(50).set("pur_type", 'A').save();
    const int vno = books.voucher("2025-04-10", samples::Nature::Payment)
                        .set("from_other", 'P')
                        .debit(veda, 30)
                        .credit(cash, 30)
                        .save()
                        .key;
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).cash(30).set("vno", vno).save();
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).cash(20).save();
    EXPECT_THAT(lines(), ElementsAre("10/04|Veda|20.00", "|Veda|30.00", "|Total|50.00"));
}

/// Veda's bill of 1,000 with 200 paid in cash on it, and 800 paid later in cash through the payment window:
/// the cash account pays her 1,000, and so does the register. A payment by cheque, a cancelled one and one to
/// an account of no supplier pay out no cash to a supplier.
TEST_F(CashPaidRegister, PaymentsMadeInCashThroughThePaymentWindowAreListed) {
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 1000).cash(200).save();
    books.payment(veda, "2025-04-20", "800.00").save();
    books.payment(zeta, "2025-04-20", "300.00").cheque(bank).save();
    books.cancel(books.payment(zeta, "2025-04-21", "50.00").save());
    books.payment(books.customer("Asha"), "2025-04-21", "40.00").save();

    EXPECT_THAT(lines(),
                ElementsAre("10/04|Veda|200.00", "|Total|200.00", "20/04|Veda|800.00", "|Total|800.00"));
    EXPECT_EQ(register_.total, 1000);
    ASSERT_EQ(register_.by_party.size(), 1U);
    EXPECT_EQ(register_.by_party[0].cash, 1000);
    EXPECT_THAT(lines({.period = {QDate(2025, 4, 15), QDate(2025, 4, 30)}}),
                ElementsAre("20/04|Veda|800.00", "|Total|800.00"));
}

TEST_F(CashPaidRegister, AVouchersItemLineIsNoSuppliersWhateverItsCode) {
    books.insert("vouchar", {{"vno", 90},
                             {"date", QDate(2025, 4, 10)},
                             {"ledcode", veda},
                             {"cr_dr", "D"},
                             {"amount", 70},
                             {"transact", "I"}});
    books.insert("vouchar", {{"vno", 90},
                             {"date", QDate(2025, 4, 10)},
                             {"ledcode", cash},
                             {"cr_dr", "C"},
                             {"amount", 70},
                             {"transact", "J"}});
    books.voucher("2025-04-11", samples::Nature::Payment).debit(veda, 15).credit(cash, 15).save();
    EXPECT_THAT(lines(), ElementsAre("11/04|Veda|15.00", "|Total|15.00"));
}

/// A voucher of cash and bank lines pays out the cash that the cash account's ledger sets its line against:
/// 300 of Veda's 800 beside a bank line of 500 (it gave 800), nothing where the cash line stands on his own
/// side beside the bank's (it gave 500), and of a cash line of 300 and a bank line of 700 paying Veda 300 and
/// Zeta 700, Veda's 300, its first line (it gave 300 to each: 600, where the till paid out 300).
TEST_F(CashPaidRegister, AVoucherOfCashAndBankLinesPaysOutWhatItsCashLinesTake) {
    books.voucher("2025-04-10").debit(veda, 800).credit(bank, 500).credit(cash, 300).save();
    books.voucher("2025-04-11").debit(veda, 500).debit(cash, 200).credit(bank, 700).save();
    books.voucher("2025-04-12").credit(cash, 300).credit(bank, 700).debit(veda, 300).debit(zeta, 700).save();
    EXPECT_THAT(lines(),
                ElementsAre("10/04|Veda|300.00", "|Total|300.00", "12/04|Veda|300.00", "|Total|300.00"));
    EXPECT_EQ(register_.total, 600);
}

/// What names no account is the till's, as the books post it: Veda's debit of 100 beside a credit of code 0
/// and of 50 beside a credit of a code that no account has are paid out of the till, and so is a payment of
/// 30 to him whose payer no account has.
TEST_F(CashPaidRegister, WhatNamesNoAccountIsPaidFromTheTill) {
    books.voucher("2025-04-10", samples::Nature::Payment).debit(veda, 100).credit(0, 100).save();
    books.voucher("2025-04-11", samples::Nature::Payment).debit(veda, 50).credit(9999, 50).save();
    const int paid = books.payment(veda, "2025-04-12", "30.00").save().key;
    company.db().exec("UPDATE draft SET paid_by = 9999 WHERE d_rec_no = ?", {paid});
    EXPECT_THAT(lines(), ElementsAre("10/04|Veda|100.00", "|Total|100.00", "11/04|Veda|50.00", "|Total|50.00",
                                     "12/04|Veda|30.00", "|Total|30.00"));
    EXPECT_EQ(register_.total, 180);
}

TEST_F(CashPaidRegister, NarrationsAreLeftOutByTheirBeginning) {
    books.voucher("2025-04-10", samples::Nature::Payment)
        .debit(zeta, 1)
        .credit(cash, 1)
        .narration("RENT of May")
        .save();
    books.voucher("2025-04-10", samples::Nature::Payment)
        .debit(zeta, 2)
        .credit(cash, 2)
        .narration("May rent")
        .save();
    books.voucher("2025-04-10", samples::Nature::Payment).debit(zeta, 3).credit(cash, 3).save();
    books.voucher("2025-04-10", samples::Nature::Payment)
        .debit(zeta, 4)
        .set_line("remark", "  rent again")
        .credit(cash, 4)
        .narration("Goods")
        .save();
    EXPECT_THAT(lines({.excluded = {"", " Rent "}}),
                ElementsAre("10/04|Zeta|2.00", "|Zeta|3.00", "|Total|5.00"));
}

TEST(PartyTypes, ATinIsElevenCharactersThatDoNotReadAsZero) {
    EXPECT_TRUE(has_tin(" 27123456789 "));
    EXPECT_FALSE(has_tin("2712345678"));
    EXPECT_FALSE(has_tin("00000000000"));
    EXPECT_FALSE(has_tin(""));
}

TEST(AmountFilter, LessThanKeepsEveryDaysTotal) {
    const RegisterRow payment{.cash = 500};
    const RegisterRow total{.cash = 400, .is_total = true};
    EXPECT_FALSE(passes(payment, 500, AmountTest::LessThan));
    EXPECT_FALSE(passes(payment, 500, AmountTest::GreaterThan));
    EXPECT_TRUE(passes(total, 100, AmountTest::LessThan));
    EXPECT_FALSE(passes(total, 500, AmountTest::GreaterThan));
}

} // namespace
} // namespace books

#include "books/register_output.h"

namespace books {
namespace {

TEST(CashPaidPrint, LinesAndHeadingsStandInTheirColumns) {
    const std::vector<RegisterRow> rows{
        {.date = QDate(2025, 4, 10),
         .tin_vat = "27123456789",
         .ledname = "Veda",
         .address1 = "2 Mint",
         .cash = 60,
         .show_date = true},
        {.date = QDate(2025, 4, 10), .ledname = QString(25, ' ') + "Total :", .cash = 60, .is_total = true}};
    const RegisterPrint by_date = cash_paid_print(rows, false, 1234);
    ASSERT_EQ(by_date.lines.size(), 4U);
    EXPECT_EQ(by_date.lines[0].text.size(), 112);
    EXPECT_EQ(by_date.lines[0].text.left(7), QString("10/04") + QChar(0xA6) + "V");
    EXPECT_EQ(by_date.lines[0].text.mid(41, 1), "|");
    EXPECT_EQ(by_date.lines[0].text.mid(88, 11), "27123456789");
    EXPECT_EQ(by_date.lines[0].text.right(12), "       60.00");
    EXPECT_TRUE(by_date.lines[1].is_total);
    EXPECT_EQ(by_date.lines[2].text, QString(110, '_'));
    EXPECT_EQ(by_date.lines[3].text, "Total :      1,234.00");
    EXPECT_EQ(by_date.columns.indexOf("Name of The Party"), 6);
    EXPECT_EQ(by_date.columns.indexOf("Cash Paid"), 103);

    const RegisterPrint by_party = cash_paid_print({rows[0]}, true, 60);
    EXPECT_EQ(by_party.qualifier, "Summary");
    EXPECT_EQ(by_party.lines[0].text.size(), 106);
    EXPECT_FALSE(by_party.lines[0].is_total);
    EXPECT_EQ(by_party.lines[1].text, QString(104, '_'));
    EXPECT_EQ(by_party.columns.indexOf("TIN VAT"), 82);
    EXPECT_EQ(by_party.columns.indexOf("Cash Paid"), 97);
}

TEST(CashPaidPrint, ACashFigureOfACroreAndMorePrintsWholeInAWiderColumn) {
    const std::vector<RegisterRow> rows{
        {.date = QDate(2025, 4, 10), .ledname = "Veda", .cash = 10000000, .show_date = true},
        {.date = QDate(2025, 4, 10), .ledname = "Zeta", .cash = 60}};
    const RegisterPrint by_date = cash_paid_print(rows, false, 10000060);
    ASSERT_EQ(by_date.lines.size(), 4U);
    EXPECT_EQ(by_date.lines[0].text.size(), 114);
    EXPECT_EQ(by_date.lines[0].text.right(15), "|1,00,00,000.00");
    EXPECT_EQ(by_date.lines[1].text.right(15), "|         60.00");
    EXPECT_EQ(by_date.lines[2].text, QString(112, '_'));
    EXPECT_EQ(by_date.lines[3].text, "Total : 100,00,060.00");
    EXPECT_EQ(by_date.columns.indexOf("Cash Paid"), 105);
    EXPECT_TRUE(by_date.columns.endsWith("   Cash Paid"));
    EXPECT_EQ(by_date.columns.size(), by_date.lines[0].text.size());
    EXPECT_EQ(by_date.width, 112);
}

TEST(CashPaidPrint, TheWorkbookCountsAndSumsTheParties) {
    YearSettings company;
    company.inf.prn_cname = "SAHYADRI ";
    company.inf.tin_vat = "27999";
    const platform::Workbook sheet =
        cash_paid_workbook(company, {{.ledname = "Veda", .cash = 60}, {.ledname = "Zeta", .cash = 5}});
    EXPECT_EQ(sheet.sheet_name, "CASH PAID STATEMENT");
    EXPECT_EQ(sheet.firm_name, "SAHYADRI");
    EXPECT_EQ(sheet.headings[0].text, "TIN(VAT) : 27999");
    EXPECT_EQ(sheet.rows.size(), 2U);
    EXPECT_EQ(std::get<QString>(sheet.total_row[0]), "2 Parties");
    EXPECT_EQ(sheet.columns[3].total, platform::Total::Sum);
    EXPECT_EQ(sheet.font, "Courier New");
    // The count and the sum are bold under a dark red rule, which the columns between do not carry.
    ASSERT_EQ(sheet.total_looks.size(), 4U);
    EXPECT_TRUE(sheet.total_looks[0].bold && sheet.total_looks[0].rule_above);
    EXPECT_TRUE(sheet.total_looks[3].bold && sheet.total_looks[3].right);
    EXPECT_EQ(sheet.total_looks[3].rule_colour, 0xA80000U);
    EXPECT_FALSE(sheet.total_looks[1].rule_above || sheet.total_looks[2].rule_above);
}

} // namespace
} // namespace books
