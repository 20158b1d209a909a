#include "billprint/documents/bodies.h"
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/loaders.h"
#include "billprint/format_rows.h"
#include "samples/books.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using ::testing::ElementsAre;

struct BodiesTest : ::testing::Test {
    TestCompany company;
    samples::Books books{company.db()};
    ScriptedPrompter prompter;
    Year year = company.year();
    DocumentBodies bodies{year, prompter};
    PrintContext context;

    /// Lays out the item columns of a text file's format of these rows.
    void columns(Kind kind, std::vector<format::Row> rows) {
        context.run.mdos_wind = OutputKind::TextFile;
        context.frame.mprog = kind;
        context.form = format::Format("F", std::move(rows));
        build_item_columns(context);
    }
    std::vector<QString> lines() const {
        std::vector<QString> texts;
        for (const auto& line : context.tprn1.lines())
            texts.push_back(line.line.text());
        return texts;
    }
};

rows::Vouchar voucher_row(char side, int ledcode, const char* amount) {
    rows::Vouchar row;
    row.cr_dr = side;
    row.ledcode = ledcode;
    row.amount = Decimal(amount);
    return row;
}

TEST_F(BodiesTest, AReceiptPrintsItsCreditedAccountsAndTotalsThem) {
    const int party = books.customer("Asha Medicals");
    const int freight = books.expense("Freight");
    const int loading = books.expense("Loading Charges");
    const int postage = books.expense("Postage");
    columns(Kind::OtherReceipt,
            {setting("ITEM_IN_2ND_LN", "1"), RowBuilder('M', "SNO", 1).column(2).picture("99").blanks(0, 1),
             RowBuilder('M', "PARTICULAR", 2).column(14).blanks(0, 1),
             RowBuilder('M', "AMOUNT", 3).column(8).picture("99999.99")});
    const ReceiptDocument receipt{{voucher_row('D', party, "350.00"), voucher_row('C', freight, "300.00"),
                                   voucher_row('C', loading, "50.00"), voucher_row('C', postage, "0")}};
    bodies.other_receipt(context, receipt);

    // "Loading Charges" is one character longer than its column: it breaks with a hyphen and goes on under
    // the column, right-aligned. A zero amount prints blanks, and the party's debit prints nothing.
    EXPECT_THAT(lines(), ElementsAre(" 1 Freight          300.00", " 2 Loading Charg-    50.00",
                                     QString(15, ' ') + "es", " 3 Postage" + QString(16, ' ')));
    EXPECT_EQ(context.amounts.gfinal_amt, Decimal("350.00"));
    EXPECT_EQ(context.copy.msno, 3);
}

TEST_F(BodiesTest, ALongParticularIsCutWithoutTheSecondLineSetting) {
    const int loading = books.expense("Loading Charges");
    columns(Kind::OtherReceipt, {RowBuilder('M', "PARTICULAR", 1).column(14),
                                 RowBuilder('M', "QUANTITY", 2).column(3).text("x")});
    bodies.other_receipt(context, {{voucher_row('C', loading, "50.00")}});
    EXPECT_THAT(lines(), ElementsAre("Loading Chargex"));
}

TEST_F(BodiesTest, ATextPageBreaksWhenFourLinesAreLeft) {
    // A page of seven lines whose captions stand between the two rules that the format sets.
    const auto seven_lines = [this](Kind kind, format::Row column, const QString& caption) {
        context = {};
        columns(kind, {setting("LINE_BEF_HD", "1"), setting("LINE_AFT_HD", "1"), std::move(column)});
        context.frame.mpage_len = 7;
        context.frame.mdoc_no = "17";
        context.columns.mstr = caption;
        context.columns.mhor1_line = QString(caption.size(), '=');
        context.columns.mhor2_line = QString(caption.size(), '-');
    };
    const int freight = books.expense("Freight");
    seven_lines(Kind::OtherReceipt, RowBuilder('M', "PARTICULAR", 1).column(8), "Particulars");
    bodies.other_receipt(context, {{voucher_row('C', freight, "1"), voucher_row('C', freight, "2"),
                                    voucher_row('C', freight, "3")}});
    // Two lines and four to spare are six of seven; three and four reach the seventh, and the rule closes
    // the page. The next opens with the captions and the rule under them.
    EXPECT_THAT(lines(),
                ElementsAre("Freight ", "Freight ", "Freight ", "===========", "Continued on Page 2", "", "",
                            "", "", "", "Bill No.17 Continued", "Particulars", "-----------"));
    EXPECT_EQ(context.frame.mpage_no, 2);

    // An acknowledgement breaks its pages as the item table does: its captions come again between the rules
    // that the format sets around them on the first page.
    const int party = books.customer("Asha Medicals");
    seven_lines(Kind::Acknowledgement, RowBuilder('M', "BILL_NO", 1).column(4), "Bill");
    PartyBillsDocument bills{party, {}, 0, {}};
    for (const char* number : {"A/1", "A/2", "A/3"})
        bills.bills.push_back({0, number, QDate(2024, 4, 1), {}, party, Decimal("100.00"), true});
    bodies.acknowledgement(context, bills);
    EXPECT_THAT(lines(), ElementsAre("A/1 ", "A/2 ", "A/3 ", "====", "Continued on Page 2", "", "", "", "",
                                     "", "Bill No.17 Continued", "====", "Bill", "----"));
}

TEST_F(BodiesTest, AQuotationPricesItsFilledLines) {
    columns(Kind::Quotation,
            {setting("QNT_W_DEC_ZERO", "0"), RowBuilder('M', "SNO", 1).column(2).picture("99").blanks(0, 1),
             RowBuilder('M', "PARTICULAR", 2).column(10).blanks(0, 1),
             RowBuilder('M', "QUANTITY", 3).column(8).picture("9999.999").blanks(0, 1),
             RowBuilder('M', "RATE", 4).column(8).picture("99999.99").blanks(0, 1),
             RowBuilder('M', "AMOUNT", 5).column(8).picture("99999.99")});
    QuotationDocument quotation;
    quotation.header.cmnt1 = "Service";
    quotation.header.price1 = Decimal("250");
    quotation.header.qnt2 = Decimal("9");
    quotation.header.price2 = Decimal("10");
    quotation.header.cmnt3 = "Tyres";
    quotation.header.qnt3 = Decimal("2.5");
    quotation.header.price3 = Decimal("100");
    quotation.header.cmnt5 = "Wash";
    bodies.quotation(context, quotation);

    // No quantity counts as one; the empty second slot takes no serial number; a line without a rate still
    // prints, with blanks for its rate and amount.
    EXPECT_THAT(lines(),
                ElementsAre(" 1 Service" + QString(15, ' ') + "250.00   250.00",
                            " 2 Tyres         2.500   100.00   250.00", " 3 Wash" + QString(33, ' ')));
    EXPECT_EQ(context.amounts.gfinal_amt, Decimal("500"));
}

TEST_F(BodiesTest, AQuotationLineResetsThePitchAfterEachColumnOnlyForATextPrinter) {
    QuotationDocument quotation;
    quotation.header.cmnt1 = "Service";
    quotation.header.price1 = Decimal("250");
    for (const auto output : {OutputKind::TextPrinter, OutputKind::TextFile}) {
        context = {};
        columns(Kind::Quotation, {RowBuilder('M', "PARTICULAR", 1).column(10).pitch("80(N)"),
                                  RowBuilder('M', "AMOUNT", 2).column(8).picture("99999.99")});
        context.run.mdos_wind = output;
        bodies.quotation(context, quotation);
        ASSERT_EQ(context.tprn1.lines().size(), 1u);
        const auto& line = context.tprn1.lines()[0].line;
        EXPECT_EQ(line.text(), "Service     250.00");
        std::vector<platform::PrintLine::PlacedCode> resets;
        for (const auto& code : line.codes())
            resets.push_back(code);
        using enum platform::Code;
        if (output == OutputKind::TextPrinter)
            // The pitch of the particular before it, and the reset after each column.
            EXPECT_THAT(resets, ElementsAre(platform::PrintLine::PlacedCode{0, Pica},
                                            platform::PrintLine::PlacedCode{0, CondenseEnd},
                                            platform::PrintLine::PlacedCode{10, Pica},
                                            platform::PrintLine::PlacedCode{10, CondenseEnd},
                                            platform::PrintLine::PlacedCode{18, Pica},
                                            platform::PrintLine::PlacedCode{18, CondenseEnd}));
        else
            EXPECT_TRUE(resets.empty());
    }
}

TEST_F(BodiesTest, AnAcknowledgementListsItsTickedBills) {
    const int party = books.customer("Asha Medicals");
    const auto first = books.sale(party, "2024-04-01").line("Zinc", 1, "100.00").save();
    const auto second = books.sale(party, "2024-04-05").line("Zinc", 2, "100.00").save();
    company.db().exec("DELETE FROM c_order2 WHERE order_no IN (?, ?)", {first.key, second.key});
    books.insert("c_order2", {{"order_no", first.key}, {"no_of_case", "12"}});
    columns(Kind::Acknowledgement,
            {RowBuilder('M', "SNO", 1).column(2).picture("99"), RowBuilder('M', "BILL_NO", 2).column(6),
             RowBuilder('M', "BILL_DATE", 3).column(8), RowBuilder('M', "NO_OF_CASE", 4).column(10),
             RowBuilder('M', "FIN_AMT", 5).column(9).picture("999999.99")});
    PartyBillsDocument bills{party, {}, 0, {}};
    bills.bills.push_back({first.key, "A/0000001", QDate(2024, 4, 1), {}, party, Decimal("100.00"), true});
    bills.bills.push_back({0, "SKIPPED", QDate(2024, 4, 3), {}, party, Decimal("70.00"), false});
    bills.bills.push_back({second.key, "A/2", QDate(2024, 4, 5), {}, party, Decimal("200.00"), true});
    bodies.acknowledgement(context, bills);

    // The bill number is cut to its column, the date to its first eight characters; a bill without cases
    // prints blanks for them; the unticked bill takes no serial.
    EXPECT_THAT(lines(),
                ElementsAre(" 1A/000001/04/20   12 Case   100.00", " 2A/2   05/04/20             200.00"));
    EXPECT_EQ(context.amounts.gnet_amt, Decimal("300.00"));
    EXPECT_EQ(context.copy.msno, 2);
}

TEST_F(BodiesTest, AnAcknowledgementSetsThePitchAfterAColumnsFixedText) {
    const int party = books.customer("Asha Medicals");
    columns(Kind::Acknowledgement, {RowBuilder('M', "BILL_NO", 1).column(4).text("No.").pitch("160(MC)")});
    context.run.mdos_wind = OutputKind::TextPrinter;
    PartyBillsDocument bills{party, {}, 0, {}};
    bills.bills.push_back({0, "A/1", QDate(2024, 4, 1), {}, party, Decimal("100.00"), true});
    bodies.acknowledgement(context, bills);

    ASSERT_EQ(context.tprn1.lines().size(), 1u);
    const auto& line = context.tprn1.lines()[0].line;
    EXPECT_EQ(line.text(), "No.A/1 ");
    ASSERT_FALSE(line.codes().empty());
    for (const auto& code : line.codes())
        EXPECT_EQ(code.offset, 3) << "the fixed text prints in the pitch of the line before it";
}

TEST_F(BodiesTest, ADuesSlipTakesOffWhatReturnsSettled) {
    const int asha = books.customer("Asha Medicals", {{"cr_days", 30}});
    const int cash_only = books.customer("Bina Stores");
    const auto bill = books.sale(asha, "2024-04-01").line("Zinc", 5, "100.00").save();
    const auto other = books.sale(cash_only, "2024-04-02").line("Zinc", 1, "80.00").save();
    const int back = books.insert("return1", {{"ledcode", asha},
                                              {"salepur", "S"},
                                              {"credit_nt", 1},
                                              {"cn_date", QDate(2024, 4, 5)},
                                              {"eff_ac", "Y"},
                                              {"amount", 120}});
    books.set_return_against_sale(back, bill.key, Decimal("120.00"));
    // A receipt's settlement stays on the bill.
    const int line = books.insert("vouchar", {{"ledcode", cash_only}, {"cr_dr", "C"}, {"amount", 30}});
    books.insert("rct_det", {{"vrec_type", "V"},
                             {"v_rec_no", line},
                             {"sorc_type", "S"},
                             {"sorc_rec", other.key},
                             {"amount", Decimal("30.00")}});
    columns(Kind::DuesSlip, {RowBuilder('M', "BILL_NO", 1).column(4).blanks(0, 1),
                             RowBuilder('M', "BILL_DATE", 2).column(8).blanks(0, 1),
                             RowBuilder('M', "DUE_DATE", 3).column(10).blanks(0, 1),
                             RowBuilder('M', "FIN_AMT", 4).column(8).picture("99999.99")});
    PartyBillsDocument slip{asha, QDate(2024, 5, 10), 4, {}};
    slip.bills.push_back({bill.key, "A/1", QDate(2024, 4, 1), {}, asha, Decimal("500.00"), true});
    slip.bills.push_back({other.key, "A/2", QDate(2024, 4, 2), {}, cash_only, Decimal("80.00"), true});
    slip.bills.push_back({other.key, "A/3", QDate(2024, 4, 3), QDate(2024, 4, 20), cash_only, {}, true});
    bodies.dues_slip(context, slip);

    // Thirty credit days from 1 April fall on 1 May; a party without them keeps a blank due date, so the
    // amount stays under its heading; a bill of 0 prints no amount.
    EXPECT_THAT(lines(), ElementsAre("A/1  01/04/24 01/05/2024   380.00", "A/2  02/04/24               80.00",
                                     "A/3  03/04/24 20/04/2024         "));
    EXPECT_EQ(context.amounts.gnet_amt, Decimal("460.00"));
    EXPECT_EQ(context.amounts.gprd_amt, Decimal("460.00"));
}

// Asha's bill of 500 had a return of 120 set against it, and one of 70 whose note was then cancelled: the
// cancelled note takes nothing off the bill, as in her ledger and outstanding, so the slip asks for 500 - 120
// = 380, where it asked for 310.
TEST_F(BodiesTest, ADuesSlipTakesOffNothingForACancelledReturn) {
    const int asha = books.customer("Asha Medicals");
    const auto bill = books.sale(asha, "2024-04-01").line("Zinc", 5, "100.00").save();
    for (const auto& [amount, status] : {std::pair{120, ""}, {70, "X"}}) {
        const int note = books.insert("return1", {{"ledcode", asha},
                                                  {"salepur", "S"},
                                                  {"credit_nt", 1},
                                                  {"cn_date", QDate(2024, 4, 5)},
                                                  {"eff_ac", "Y"},
                                                  {"amount", amount},
                                                  {"status", status}});
        books.set_return_against_sale(note, bill.key, amount);
    }
    columns(Kind::DuesSlip, {RowBuilder('M', "BILL_NO", 1).column(4).blanks(0, 1),
                             RowBuilder('M', "FIN_AMT", 2).column(8).picture("99999.99")});
    PartyBillsDocument slip{asha, QDate(2024, 5, 10), 4, {}};
    slip.bills.push_back({bill.key, "A/1", QDate(2024, 4, 1), {}, asha, Decimal("500.00"), true});
    bodies.dues_slip(context, slip);

    EXPECT_THAT(lines(), ElementsAre("A/1    380.00"));
    EXPECT_EQ(context.amounts.gnet_amt, Decimal("380.00"));
}

TEST_F(BodiesTest, Form22PrintsTheVehiclesNumbersInColumn46) {
    const int party = books.customer("Asha Medicals");
    const auto sale = books.sale(party, "2024-04-01").line("Hero Splendor", 1, "70000.00").save();
    company.db().exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {sale.lines.front()});
    books.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", sale.lines.front()}, {"p_rec_no", 9001}});
    books.insert("narration",
                 {{"ent_type", "P3"}, {"s_no", 9001}, {"narration", QString("E1").leftJustified(25) + "C1"}});
    context.run.mdos_wind = OutputKind::TextFile;
    const Document document = load_document(year, Kind::Form22, sale.key);
    bodies.form22(context, std::get<SaleDocument>(document.rows));

    const QString blanks23(23, ' ');
    EXPECT_THAT(
        lines(),
        ElementsAre(QString(25 + 20, ' ').replace(0, 25, "Brand name of the vehicle") + ":-Hero Splendor",
                    QString("Chasis number").leftJustified(45) + ":-C1" + blanks23,
                    QString("Engine number/motor number").leftJustified(45) + ":-E1" + blanks23,
                    "(in case of battery operated vehicles)",
                    QString("Complying with standards").leftJustified(45) + ":-Sub-rule (14)(F)(iii)",
                    QString("Emission norms").leftJustified(45) + ":- Bharat Stage IV",
                    "[Bharat Stage-I/II/III/IV Bharat (Term) Stage-IV etc.]"));
    // The values are bold on a text printer.
    EXPECT_EQ(context.tprn1.lines()[1].line.codes().front().code, platform::Code::BoldOn);
    EXPECT_EQ(context.tprn1.lines()[1].line.codes().front().offset, 45);
}

TEST_F(BodiesTest, Form22OfAVehicleWithoutItsNumbersPrintsBlanks) {
    const int party = books.customer("Asha Medicals");
    const auto sale = books.sale(party, "2024-04-01").line("Hero Splendor", 1, "70000.00").save();
    company.db().exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {sale.lines.front()});
    context.run.mdos_wind = OutputKind::TextFile;
    const Document document = load_document(year, Kind::Form22, sale.key);
    bodies.form22(context, std::get<SaleDocument>(document.rows));
    EXPECT_EQ(lines()[1], QString("Chasis number").leftJustified(45) + ":-" + QString(25, ' '));
}

// A bill stored as due on its own day has no due date of its own, as the dues lists read it: Asha's bill of
// 01/04 with 30 credit days prints as due on 01/05/2024, where it printed 01/04/2024; Bina's of 02/04, with
// no credit days, on its own day; a bill of its own due date of 20/04 on that.
TEST_F(BodiesTest, ADuesSlipPrintsABillDueOnItsOwnDayAsDueAfterItsPartysCreditDays) {
    const int asha = books.customer("Asha Medicals", {{"cr_days", 30}});
    const int bina = books.customer("Bina Stores");
    const auto bill = books.sale(asha, "2024-04-01").line("Zinc", 5, "100.00").save();
    const auto other = books.sale(bina, "2024-04-02").line("Zinc", 1, "80.00").save();
    const auto third = books.sale(asha, "2024-04-03").line("Zinc", 1, "60.00").save();
    columns(Kind::DuesSlip, {RowBuilder('M', "BILL_NO", 1).column(4).blanks(0, 1),
                             RowBuilder('M', "DUE_DATE", 2).column(10).blanks(0, 1),
                             RowBuilder('M', "FIN_AMT", 3).column(8).picture("99999.99")});
    PartyBillsDocument slip{asha, QDate(2024, 5, 10), 4, {}};
    slip.bills.push_back(
        {bill.key, "A/1", QDate(2024, 4, 1), QDate(2024, 4, 1), asha, Decimal("500.00"), true});
    slip.bills.push_back(
        {other.key, "A/2", QDate(2024, 4, 2), QDate(2024, 4, 2), bina, Decimal("80.00"), true});
    slip.bills.push_back(
        {third.key, "A/3", QDate(2024, 4, 3), QDate(2024, 4, 20), asha, Decimal("60.00"), true});
    bodies.dues_slip(context, slip);

    EXPECT_THAT(lines(), ElementsAre("A/1  01/05/2024   500.00", "A/2  02/04/2024    80.00",
                                     "A/3  20/04/2024    60.00"));
}

} // namespace
} // namespace billprint
