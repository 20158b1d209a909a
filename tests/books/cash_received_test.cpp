#include "books/cash_received_register.h"
#include "books/register_output.h"
#include "books/ui/screens.h"
#include "framework/output/report_layout.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace {

using books::RegisterRow;
using testing::ElementsAre;

/// Asha pays cash on a bill and by a receipt on 10 April, and by a voucher into the cash account on 12 April.
struct CashReceived : WindowTest {
    CashReceived() {
        books::add_screens(screens);
        books.sale(asha, "2025-04-10").line("Zinc", 1, 100).cash(30).save();
        books.receipt(asha, "2025-04-10", 20).save();
        books.voucher("2025-04-12", samples::Nature::Receipt).debit(cash, 5).credit(asha, 5).save();
        books.sale(bela, "2025-04-12").line("Zinc", 1, 100).cash(70).save();
    }

    QStringList lines(const books::ReceivedCriteria& criteria = {}) {
        received = books::cash_received_register(company.year(), criteria);
        QStringList lines;
        for (const RegisterRow& row : received.by_date)
            lines << row.date.toString("dd/MM") + '|' + (row.is_total ? QString("Total") : row.ledname) +
                         '|' + row.cash.text(2);
        return lines;
    }

    samples::Books books{company.db()};
    const int cash = books.control_account("cash_ac");
    const int bank = books.bank("Zenith Bank");
    const int asha = books.customer("Asha");
    const int bela = books.customer("Bela", {{"tin_vat", "27123456789"}});
    books::ReceivedRegister received;
};

TEST_F(CashReceived, SumsEachPartysCashOfADayFromBillsVouchersAndReceipts) {
    books.receipt(asha, "2025-04-13", 9).cheque(bank, "1").save();
    books.voucher("2025-04-13", samples::Nature::Receipt).debit(bank, 8).credit(asha, 8).save();
    books.cancel(books.receipt(asha, "2025-04-13", 7).save());
    // A replacement and a stock issue take no cash, as the cash account has them.
    books.sale(asha, "2025-04-13").line("Zinc", 1, 100).set("sale_type", 'P').cash(6).save();
    books.sale(asha, "2025-04-13").line("Zinc", 1, 100).set("sale_type", 'I').cash(4).save();
    EXPECT_THAT(lines(), ElementsAre("10/04|Asha|50.00", "10/04|Total|50.00", "12/04|Asha|5.00",
                                     "12/04|Bela|70.00", "12/04|Total|75.00"));
    EXPECT_EQ(received.total, 125);
    ASSERT_EQ(received.by_party.size(), 2U);
    EXPECT_EQ(received.by_party[0].cash, 55);
    EXPECT_THAT(lines({.party = books::PartyType::WithTin}),
                ElementsAre("12/04|Bela|70.00", "12/04|Total|70.00"));
}

/// A receipt that another program stored with a nature of its own is a receipt, as the books post it: its
/// cash counts (Asha 50 -> 53 on 10/04).
TEST_F(CashReceived, AReceiptOfAnotherNatureCountsItsCash) {
    const auto receipt = books.receipt(asha, "2025-04-10", 3).save();
    company.db().exec("UPDATE draft SET dd_nature = 'Z' WHERE d_rec_no = ?", {receipt.key});
    EXPECT_THAT(lines(), ElementsAre("10/04|Asha|53.00", "10/04|Total|53.00", "12/04|Asha|5.00",
                                     "12/04|Bela|70.00", "12/04|Total|75.00"));
}

TEST_F(CashReceived, AVouchersItemLineIsNoAccountWhateverItsCode) {
    // A customer's code on an item line of a cash voucher, and the cash account's code on the first debit
    // line, an item's, of a bank receipt: neither is cash received.
    const auto line = [&](int vno, int ledcode, const char* side, const char* transact) {
        books.insert("vouchar", {{"vno", vno},
                                 {"date", QDate(2025, 4, 14)},
                                 {"ledcode", ledcode},
                                 {"cr_dr", side},
                                 {"amount", 40},
                                 {"transact", transact}});
    };
    line(90, cash, "D", "J");
    line(90, asha, "C", "E");
    line(91, cash, "D", "I");
    line(91, bank, "D", "R");
    line(91, bela, "C", "R");
    EXPECT_THAT(lines(), ElementsAre("10/04|Asha|50.00", "10/04|Total|50.00", "12/04|Asha|5.00",
                                     "12/04|Bela|70.00", "12/04|Total|75.00"));
}

/// A voucher of cash and bank lines brings in the cash that the cash account's ledger sets its line against,
/// whichever debit line comes first: 100 of 500 behind a bank line of 400 (it gave nothing), 300 of 1,000
/// before a bank line of 700 (it gave 1,000), each of two customers her own line beside one cash line, and
/// of a cash line of 300 and a bank line of 700 taking Asha's 300 and Bela's 700, Asha's 300, its first line
/// (it gave 300 to each: 600, where the till took 300).
TEST_F(CashReceived, AVoucherOfCashAndBankLinesBringsInWhatItsCashLinesTake) {
    books.voucher("2025-04-15", samples::Nature::Receipt)
        .debit(bank, 400)
        .debit(cash, 100)
        .credit(asha, 500)
        .save();
    books.voucher("2025-04-16").debit(cash, 300).debit(bank, 700).credit(asha, 1000).save();
    books.voucher("2025-04-17", samples::Nature::Receipt)
        .debit(cash, 600)
        .credit(asha, 200)
        .credit(bela, 400)
        .save();
    books.voucher("2025-04-18").debit(cash, 300).debit(bank, 700).credit(asha, 300).credit(bela, 700).save();
    EXPECT_THAT(lines(), ElementsAre("10/04|Asha|50.00", "10/04|Total|50.00", "12/04|Asha|5.00",
                                     "12/04|Bela|70.00", "12/04|Total|75.00", "15/04|Asha|100.00",
                                     "15/04|Total|100.00", "16/04|Asha|300.00", "16/04|Total|300.00",
                                     "17/04|Asha|200.00", "17/04|Bela|400.00", "17/04|Total|600.00",
                                     "18/04|Asha|300.00", "18/04|Total|300.00"));
    EXPECT_EQ(received.total, 1425);
}

/// A cash line of neither side, as another program may write one, posts nothing and the cash account's
/// ledger leaves it out: Asha's credit of 300 beside a cash debit of 300 and such a line of 200 brings in 300
/// (it gave 500).
TEST_F(CashReceived, ACashLineOfNeitherSideBringsInNothing) {
    const auto voucher = books.voucher("2025-04-18", samples::Nature::Receipt)
                             .debit(cash, 300)
                             .credit(asha, 300)
                             .debit(cash, 200)
                             .credit(bank, 200)
                             .save();
    company.db().exec("UPDATE vouchar SET cr_dr = ' ' WHERE vno = ? AND ledcode = ? AND amount = 200",
                      {voucher.key, cash});
    EXPECT_THAT(lines({.period = {QDate(2025, 4, 18), {}}}),
                ElementsAre("18/04|Asha|300.00", "18/04|Total|300.00"));
}

/// A debit line of no account is the till's, as the books post it: Asha's credit of 60 beside a debit of
/// code 0 and Bela's of 40 beside a debit of a code that no account has are cash received.
TEST_F(CashReceived, ADebitLineOfNoAccountIsTheTills) {
    books.voucher("2025-04-14", samples::Nature::Receipt).debit(0, 60).credit(asha, 60).save();
    books.voucher("2025-04-15", samples::Nature::Receipt).debit(9999, 40).credit(bela, 40).save();
    EXPECT_THAT(
        lines({.period = {QDate(2025, 4, 14), {}}}),
        ElementsAre("14/04|Asha|60.00", "14/04|Total|60.00", "15/04|Bela|40.00", "15/04|Total|40.00"));
    EXPECT_EQ(received.total, 100);
}

TEST_F(CashReceived, TheWindowSwitchesViewsAndFiltersTotalsByTheirOwnAmount) {
    open("CASH_RCVD_REG");
    EXPECT_THAT(lines_of("grdCashRec"),
                ElementsAre("10/04|Asha||50.00", "||Total :|50.00", "12/04|Asha||5.00", "12/04|Bela||70.00",
                            "||Total :|75.00"));
    EXPECT_EQ(text_of("LBLDRBAL"), "125.00");
    press("F7");
    type("60");
    press("Tab Down");
    press("Alt+O");
    EXPECT_THAT(lines_of("grdCashRec"),
                ElementsAre("10/04|Asha||50.00", "||Total :|50.00", "12/04|Asha||5.00"));
    press("F5");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("10/04/25|50.00", "12/04/25|75.00"));
    EXPECT_TRUE(shows("cmdBack"));
    EXPECT_FALSE(shows("cmdExcel"));
    press("F3");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("Asha|||55.00"));
    click("cmdExcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("CASHRCVDSTMT.xlsx"));
    press("Ctrl+P");
    EXPECT_TRUE(shows("FrmPagePreview"));
    press("Esc Esc");
    EXPECT_EQ(lines_of("grdCashRec").size(), 3);
    press("Alt+X");
    EXPECT_EQ(window(), nullptr);
}

/// The From date given by keyboard fills the To date with its month's end; a To date typed over it then
/// narrows the register to that day.
TEST_F(CashReceived, AToDateTypedOverTheFilledMonthEndNarrowsTheRegister) {
    open("CASH_RCVD_REG");
    press("F2");
    type("10/04\n");
    EXPECT_EQ(focused(), "txtDtTo");
    EXPECT_EQ(text_of("txtDtTo"), "30/04/25");
    type("10/04\n");
    EXPECT_EQ(text_of("txtDtTo"), "10/04/25");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("10/04|Asha||50.00", "||Total :|50.00"));
}

TEST(CashReceivedPrint, EachViewHasItsLinesAndRule) {
    const std::vector<RegisterRow> days{{.date = QDate(2025, 4, 10), .cash = 50, .is_total = true}};
    const books::RegisterPrint by_day = books::cash_received_print(days, books::ReceivedView::ByDay, 50);
    EXPECT_EQ(by_day.qualifier, "Date Summary");
    // The heading is as wide as the lines: "Cash Received" ends over the last figure, at 21.
    EXPECT_EQ(by_day.columns, "Date    Cash Received");
    EXPECT_EQ(by_day.lines[0].text, "10/04/25|       50.00");
    EXPECT_EQ(by_day.lines[1].text, QString(21, '_'));
    EXPECT_EQ(by_day.lines[2].text, "Total :         50.00");
    EXPECT_EQ(by_day.width, 21);

    // On drawn pages the rules around the column heading are as wide as the report's lines, not the page.
    ui::ReportLayout report{.heading = "Cash Received Register", .columns = by_day.columns, .width = 21};
    const platform::Printout pages = ui::layout_report(report, {});
    std::vector<double> rules;
    for (const platform::Mark& mark : pages.canvas().pages()[0])
        if (const auto* rule = std::get_if<platform::LineMark>(&mark))
            rules.push_back(rule->line.length());
    const double letters = pages.setup().font.width_of(QString(21, 'M'));
    EXPECT_THAT(rules, ElementsAre(testing::DoubleEq(letters), testing::DoubleEq(letters)));

    const books::RegisterPrint by_date = books::cash_received_print(days, books::ReceivedView::ByDate, 50);
    EXPECT_EQ(by_date.columns.indexOf("Cash Rec."), 100);
    EXPECT_TRUE(by_date.lines[0].is_total);

    YearSettings company;
    company.inf.finyr = QDate(2025, 4, 1);
    company.inf.finyr1 = QDate(2026, 3, 31);
    const std::vector<RegisterRow> rows{{.date = QDate(2025, 4, 10), .ledname = "Asha", .cash = 50}, days[0]};
    const platform::Workbook sheet =
        books::cash_received_workbook(company, rows, books::ReceivedView::ByDate, {QDate(2025, 4, 10), {}});
    EXPECT_EQ(sheet.sheet_name, "CASH RCVD.STATEMENT");
    EXPECT_EQ(sheet.page_header, "Cash Received Register 10/04/25 to 31/03/26");
    EXPECT_EQ(sheet.columns.size(), 5U);
    EXPECT_EQ(sheet.rows.size(), 1U);
    EXPECT_EQ(std::get<QString>(sheet.total_row[0]), "1 Parties");
    ASSERT_EQ(sheet.total_looks.size(), 5U);
    EXPECT_TRUE(sheet.total_looks[0].bold && !sheet.total_looks[2].bold);
    EXPECT_TRUE(sheet.total_looks[4].bold && sheet.total_looks[4].right && !sheet.total_looks[4].rule_below);
}

TEST(CashReceivedPrint, ACashFigureOfACroreAndMorePrintsWholeInAWiderColumn) {
    const std::vector<RegisterRow> days{{.date = QDate(2025, 4, 10), .cash = 12000000, .is_total = true},
                                        {.date = QDate(2025, 4, 11), .cash = 50, .is_total = true}};
    const books::RegisterPrint by_day =
        books::cash_received_print(days, books::ReceivedView::ByDay, 12000050);
    EXPECT_EQ(by_day.columns, "Date      Cash Received");
    QStringList texts;
    for (const books::RegisterPrint::Line& line : by_day.lines)
        texts << line.text;
    EXPECT_THAT(texts, ElementsAre("10/04/25|1,20,00,000.00", "11/04/25|         50.00", QString(23, '_'),
                                   "Total : 120,00,050.00"));
    EXPECT_EQ(by_day.width, 23);

    const std::vector<RegisterRow> parties{{.date = QDate(2025, 4, 10), .ledname = "Asha", .cash = 12000000},
                                           {.date = QDate(2025, 4, 10), .ledname = "Bina", .cash = 50}};
    const books::RegisterPrint by_date = books::cash_received_print(parties, books::ReceivedView::ByDate, 0);
    EXPECT_EQ(by_date.columns.indexOf("Cash Rec."), 102);
    EXPECT_EQ(by_date.lines[0].text.right(15), "|1,20,00,000.00");
    EXPECT_EQ(by_date.lines[1].text.right(15), "|         50.00");
    EXPECT_EQ(by_date.lines[2].text, QString(112, '_'));

    // below a crore the column keeps its mask's twelve places
    const books::RegisterPrint small =
        books::cash_received_print({parties[1]}, books::ReceivedView::ByParty, 50);
    EXPECT_EQ(small.lines[0].text.right(13), "|       50.00");
    EXPECT_EQ(small.lines[1].text, QString(104, '_'));
}

} // namespace
