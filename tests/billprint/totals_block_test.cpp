/*
 * Checks the block of totals that stands under a bill's items, both as text lines and as marks on
 * drawn pages. A test puts amounts, rates or settlement figures straight into the engine's
 * PrintContext and hands over total rows; the fixture's print adds three item columns, builds them
 * and runs final_amt_print. The columns come first because a total takes its place from the column
 * it is set under. Results are read back from context.tprn1, from the canvas in context.ors, or
 * from the counters and amounts that the print leaves in the context.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/loaders.h"
#include "billprint/engine/totals_block.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using platform::Code;
using ::testing::ElementsAre;

// The picture fixes how many places the value takes, so "999" shows 12 as " 12" after the caption.
// An empty `below` gives a total that stands under no item column.
format::Row total(int line, const QString& name, const QString& caption, const QString& picture,
                  const QString& below) {
    return RowBuilder('L', name, line).printed().text(caption).picture(picture).total_under(below);
}

// The context is a reference into the engine, so what a test sets is what final_amt_print reads,
// and the counters and amounts changed by a print stay visible to the checks after it.
struct Totals : fixtures::EngineTest {
    PrintContext& context = engine.context();
    bool preview = true; ///< false prints to the text printer with its codes

    // With the default item_width the GST column ends at 20 + 1 + 6 = 27 and FIN_AMT at 27 + 1 +
    // 10 = 38; the expected indents in the tests are counted back from these two ends. The rows
    // are taken by value because the item columns are appended to them. Lines gather in tprn1 from
    // call to call and the result holds them all, so a test that compares a second print has to
    // empty tprn1 first.
    std::vector<QString> print(std::vector<format::Row> rows, Pass pass = Pass::Print,
                               TotalsMode mode = TotalsMode::Full, int item_width = 20) {
        context.frame.is_preview = preview;
        context.frame.mpage_len = 999;
        rows.push_back(RowBuilder('M', "ITEM_NAME", 1).column(item_width).blanks(0, 1));
        rows.push_back(RowBuilder('M', "GST", 2).column(6).blanks(0, 1));
        rows.push_back(RowBuilder('M', "FIN_AMT", 3).column(10).picture("9999999.99"));
        context.form = format::Format("F", std::move(rows));
        // The columns are made from context.form, so this has to follow the form's assignment and
        // come before the totals are printed.
        build_item_columns(context);
        final_amt_print(context, pass, mode, company.db(), prompter);
        std::vector<QString> lines;
        for (const auto& line : context.tprn1.lines())
            lines.push_back(line.line.text());
        return lines;
    }

    /// Makes a sale of two at 10 to Asha with a credit note No. 5 of 150.00 set against it the document
    /// printed; the note is another customer's where `note_of` names one.
    int sale_with_credit_note(const QString& note_of = {}) {
        const int asha = books.customer("Asha");
        // The sale comes to 20 only. The tests set the bill's amount, 1000, in context.amounts by
        // hand, and that is the figure from which the note is taken.
        const auto sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();
        const auto note = books.sale_return(note_of.isEmpty() ? asha : books.customer(note_of), "2025-04-12")
                              .line("Zinc", 1, 10)
                              .set("credit_nt", 1)
                              .set("cn_no", 5)
                              .save();
        // The split carries its own amount: the note is for one piece at 10, yet 150 is what the
        // bill deducts.
        books.set_return_against_sale(note.key, sale.key, 150);
        document = load_document(year, Kind::Sale, sale.key);
        context.document = &document;
        context.frame.mprog = Kind::Sale;
        context.frame.msorc_val = sale.key;
        return sale.key;
    }
    // Kept in the fixture because context.document points to it; a local of sale_with_credit_note
    // would be gone before the test prints.
    Document document;
};

TEST_F(Totals, RowsStandUnderTheirColumnsAndEmptyValuesPrintNothing) {
    context.amounts.gprd_amt = Decimal("1250.50");
    context.amounts.gtot_qnt = 12;
    context.settlement.mrnd_amt = Decimal("-0.40");
    auto quantity = total(1, "GTOT_QNT", "Qty", "999", "GST");
    auto goods = total(1, "GPRD_AMT", "G", "9999999.99", "FIN_AMT");
    goods.sub_order = 1;
    // "Qty 12" has 6 letters and ends at 27 after 21 blanks, and the 11 letters of "G   1250.50"
    // carry the line on to 38. "R/O -0.40" has 9 letters and so starts after 29 blanks.
    EXPECT_THAT(
        print({quantity, goods, total(2, "GDISC_AMT", "Disc", "9999.99", "FIN_AMT"),
               total(3, "MRND_AMT", "R/O", "999.99", "FIN_AMT"), total(4, "GMRP1_AMT", "", "", "FIN_AMT")}),
        ElementsAre(QString(27 - 6, ' ') + "Qty 12" + "G   1250.50", QString(38 - 9, ' ') + "R/O -0.40"));
}

// With VAT_BIFUR set, the single SGST row becomes a line for each rate. The rates in dtax are
// whole rates, so 5 prints as 2.50% and 12 as 6.00%, while the amounts from damt, 2.50 and 12.00,
// are shares already and are not halved again. Both texts have 21 letters and end at column 38.
TEST_F(Totals, TaxesByRateHalveTheRateWithinTheState) {
    context.frame.mgst_bill = true;
    context.settlement.gsgst_amt = Decimal("14.50");
    context.rates.dtax = {5, 12};
    context.rates.damt = {{100, Decimal("2.50"), Decimal("2.50")}, {200, 12, 12}};
    EXPECT_THAT(print({setting("VAT_BIFUR", "1"), total(1, "GSGST_AMT", "SGST", "99999.99", "FIN_AMT")}),
                ElementsAre(QString(38 - 21, ' ') + "SGST  2.50% :    2.50",
                            QString(38 - 21, ' ') + "SGST  6.00% :   12.00"));
}

TEST_F(Totals, CardPaymentsFollowTheCashRow) {
    const auto sale = books.sale(books.customer("Asha"), "2025-04-10").line("Zinc", 1, 10).save();
    // The two payments differ in what names them: one has a card number, the other only a bank,
    // and the printed caption follows whichever is there.
    books.insert("pymt_mode", {{"order_no", sale.key}, {"amount", 300}, {"card_no", "4321"}});
    books.insert("pymt_mode", {{"order_no", sale.key}, {"amount", 200}, {"bank_name", "HDFC"}});
    context.frame.mprog = Kind::Sale;
    // The payments hang on the sale's key, so the key goes into msorc_val as well as into the rows
    // of pymt_mode.
    context.frame.msorc_val = sale.key;
    const auto lines = print({total(1, "MCASH_PAID", "Cash", "999999.99", "FIN_AMT")});
    // The cash row keeps a line of its own although it has no cash to show.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].trimmed(), "");
    EXPECT_EQ(lines[1], QString(38 - 26, ' ') + "Paid by Card 4321   300.00");
    EXPECT_EQ(lines[2], QString(38 - 26, ' ') + "Paid by HDFC Card   200.00");

    // The credit note printed after the bill for its returns was not paid by the bill's cards: its cash row,
    // with no cash, prints nothing.
    context.tprn1 = {};
    context.frame.is_cn = true;
    EXPECT_THAT(print({total(1, "MCASH_PAID", "Cash", "999999.99", "FIN_AMT")}), ElementsAre());
}

// The first total keeps its line to itself and the summary starts beside the second. The two
// discounts, 1 and 2, print as one "Disc" of 3.00, so the four rows give three lines: goods,
// discount and net.
TEST_F(Totals, TheTaxSummaryOpensTheLinesFromTheSecondOnAndTheRestFollows) {
    context.rates.dtax = {5};
    context.rates.damt = {{100, 5, 0}};
    context.amounts.gprd_amt = 100;
    context.amounts.gdisc_amt = 1;
    context.amounts.gdisc1_amt = 2;
    context.amounts.mamt_a_adls = 97;
    const std::vector<format::Row> rows{setting("TAX_SUMMARY", "4"),
                                        total(1, "GPRD_AMT", "Goods", "99999.99", "FIN_AMT"),
                                        total(2, "GDISC_AMT", "Disc", "99999.99", "FIN_AMT"),
                                        total(3, "GDISC1_AMT", "Disc 2", "99999.99", "FIN_AMT"),
                                        total(4, "MAMT_A_ADLS", "Net", "99999.99", "FIN_AMT")};
    const auto lines = print(rows);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].startsWith("GST  5.00% Taxable")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("Disc    3.00"));
    context.tprn1.clear();
    context.copy.mline_printed = 0;
    // Both discounts are set again so that the measuring pass starts from the same figures as the
    // print before it. It has to arrive at the same three lines, which it leaves in mto_prn.
    context.amounts.gdisc_amt = 1;
    context.amounts.gdisc1_amt = 2;
    print(rows, Pass::Measure);
    EXPECT_EQ(context.copy.mto_prn, 3);
}

// Condensed letters are narrower, so a condensed summary needs more blanks after it to bring the
// total to the same place on paper. Where nothing is condensed, one letter is one column and the
// line simply ends at 98.
TEST_F(Totals, OnlyTheTextPrinterCondensesTheSummarySoElsewhereTheTotalsKeepTheirColumn) {
    context.rates.dtax = {5, 12};
    context.rates.damt = {{100, 5, 0}, {200, 24, 0}};
    context.amounts.gprd_amt = 300;
    context.amounts.gdisc_amt = 3;
    context.amounts.gdisc1_amt = 2;
    context.amounts.mamt_a_adls = 295;
    // The amounts' column ends at 80 + 1 + 6 + 1 + 10 = 98; a summary line has 61 letters.
    struct Case {
        OutputKind output;
        bool preview;
        int summed_line_length;
    };
    // For the condensed case the 61 letters are counted as 37 columns wide, which leaves 98 - 37 -
    // 12 = 49 blanks before the 12 letters of the total: 61 + 49 + 12 = 122 letters in the string.
    for (const auto [output, preview_wanted, length] :
         {Case{OutputKind::TextFile, false, 98}, Case{OutputKind::TextPrinter, true, 98},
          Case{OutputKind::TextPrinter, false, 61 + (98 - 37 - 12) + 12}}) {
        // Lines and line count would otherwise carry over from the case before, and the check for
        // three lines would fail from the second case on.
        context.tprn1.clear();
        context.copy.mline_printed = 0;
        context.run.mdos_wind = output;
        preview = preview_wanted;
        const auto lines =
            print({setting("TAX_SUMMARY", "4"), total(1, "GPRD_AMT", "Goods", "99999.99", "FIN_AMT"),
                   total(2, "GDISC_AMT", "Disc", "99999.99", "FIN_AMT"),
                   total(3, "MAMT_A_ADLS", "Net", "99999.99", "FIN_AMT")},
                  Pass::Print, TotalsMode::Full, 80);
        ASSERT_EQ(lines.size(), 3u);
        // The goods line has no summary beside it, so its length is 98 in all three cases,
        // condensed or not.
        EXPECT_EQ(lines[0].size(), 98);
        EXPECT_TRUE(lines[1].startsWith("GST  5.00% Taxable")) << lines[1].toStdString();
        EXPECT_EQ(lines[1].size(), length) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith("GST 12.00% Taxable")) << lines[2].toStdString();
        EXPECT_EQ(lines[2].size(), length) << lines[2].toStdString();
    }
}

// A rule is a line of its own and uses up a summary line like a total does: with two rates, the
// first goes beside the rule and the second beside the discount.
TEST_F(Totals, ARuleBeforeALineOpensWithTheNextSummaryLineInTheBodysCodes) {
    context.rates.dtax = {5, 12};
    context.rates.damt = {{100, 5, 0}, {200, 24, 0}};
    context.amounts.gprd_amt = 300;
    context.amounts.gdisc_amt = 3;
    auto disc = total(2, "GDISC_AMT", "Disc", "99999.99", "FIN_AMT");
    disc.line_bef = 'Y';
    // Codes are only placed for the text printer, so the preview has to be off for this test to
    // see any.
    preview = false;
    context.copy.oprn1_cd = {Code::Elite};
    print({setting("TAX_SUMMARY", "4"), total(1, "GPRD_AMT", "Goods", "99999.99", "FIN_AMT"), disc});
    const auto& lines = context.tprn1.lines();
    ASSERT_EQ(lines.size(), 3u);
    using Placed = platform::PrintLine::PlacedCode;
    // The rule over the discount takes the summary's first line, after the body's codes and not condensed.
    const platform::PrintLine& rule = lines[1].line;
    EXPECT_TRUE(rule.text().startsWith("GST  5.00% Taxable")) << rule.text().toStdString();
    EXPECT_THAT(rule.codes(), ElementsAre(Placed{0, Code::Elite}));
    // The discount's own line goes on with the second, condensed.
    const platform::PrintLine& line = lines[2].line;
    EXPECT_TRUE(line.text().startsWith("GST 12.00% Taxable")) << line.text().toStdString();
    EXPECT_TRUE(line.text().endsWith("Disc    3.00")) << line.text().toStdString();
    ASSERT_FALSE(line.codes().empty());
    EXPECT_EQ(line.codes().front(), (Placed{0, Code::Condense}));
}

TEST_F(Totals, APageTotalTakesTheRowsOfTheFirstLineOnly) {
    context.amounts.gprd_amt = 100;
    context.amounts.mamt_a_adls = 100;
    EXPECT_THAT(print({total(1, "GPRD_AMT", "Page", "99999.99", "FIN_AMT"),
                       total(2, "MAMT_A_ADLS", "Net", "99999.99", "FIN_AMT")},
                      Pass::Print, TotalsMode::PageTotal),
                ElementsAre(QString(38 - 12, ' ') + "Page  100.00"));
}

// Of the 1000 on the bill, 150 is covered by the note. The print writes the 850 left back into
// mamt_a_adls, and the amount in words is made from that lower figure too, so code that runs after
// the totals sees the net payable.
TEST_F(Totals, NotesSetAgainstTheSaleLeaveTheNetPayable) {
    sale_with_credit_note();
    context.amounts.mamt_a_adls = 1000;
    auto final = total(1, "MAMT_A_ADLS", "Bill Amount", "99999.99", "FIN_AMT");
    const auto lines = print({setting("ADJDETONBILL", "1"), setting("FINAL_AMT_LINE", "MAMT_A_ADLS"), final});
    // The final amount row gives its caption and a rule under it to the net payable line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].trimmed(), "1000.00");
    EXPECT_EQ(lines[1].trimmed(), "Less Credit Note CN/5 dated 12/04/25   150.00");
    EXPECT_EQ(lines[2].trimmed(), "Bill Amount  850.00");
    // The rule is as long as the text above it: 11 letters of caption and 8 places of amount make
    // 19.
    EXPECT_EQ(lines[3].trimmed(), QString(19, '-'));
    EXPECT_EQ(context.amounts.mamt_a_adls, 850);
    EXPECT_EQ(context.copy.minword, "Rs.EIGHT HUNDRED FIFTY ONLY");
}

/// A cancelled note keeps its splits but takes nothing from the sale, as the outstanding has it: the bill
/// prints its whole amount under its own caption, with no line for the note and no net payable (before,
/// "Less Credit Note CN/5" 150.00 and 850.00 payable on a bill of which 1,000 is owed).
TEST_F(Totals, ACancelledNoteSetAgainstTheSaleLeavesTheBillAmountWhole) {
    sale_with_credit_note();
    // The sale's document is already loaded at this point, so the new status only counts if it is
    // read from the database during the print.
    company.db().exec("UPDATE return1 SET status = 'X'");
    context.amounts.mamt_a_adls = 1000;
    auto final = total(1, "MAMT_A_ADLS", "Bill Amount", "99999.99", "FIN_AMT");
    const auto lines = print({setting("ADJDETONBILL", "1"), setting("FINAL_AMT_LINE", "MAMT_A_ADLS"), final});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].trimmed(), "Bill Amount 1000.00");
    EXPECT_EQ(context.amounts.mamt_a_adls, 1000);
}

/// Another customer's note that another program set against the sale pays nothing on it, as every account
/// report has it, so the bill prints its whole amount (before, "Less Credit Note CN/5" 150.00 and 850.00
/// payable on a bill of which 1,000 is owed).
TEST_F(Totals, AnotherCustomersNoteSetAgainstTheSaleLeavesTheBillAmountWhole) {
    // The split of 150 exists here as well; only the customer of the note differs from the
    // customer of the sale.
    sale_with_credit_note("Bina");
    context.amounts.mamt_a_adls = 1000;
    auto final = total(1, "MAMT_A_ADLS", "Bill Amount", "99999.99", "FIN_AMT");
    const auto lines = print({setting("ADJDETONBILL", "1"), setting("FINAL_AMT_LINE", "MAMT_A_ADLS"), final});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].trimmed(), "Bill Amount 1000.00");
    EXPECT_EQ(context.amounts.mamt_a_adls, 1000);
    // The total of adjustments has to stay at zero too, not just the printed line.
    EXPECT_EQ(context.totals.gadj_amt, 0);
}

// Space for the totals is reserved from the measuring pass, so a height that differs from what the
// print uses would misplace what follows. The rows bring together the kinds of line that add
// height in different ways.
TEST_F(Totals, OnPagesTheMeasureIsTheHeightThatThePrintMovesDown) {
    const int sale = sale_with_credit_note();
    books.insert("pymt_mode", {{"order_no", sale}, {"amount", 300}, {"card_no", "4321"}});
    books.insert("pymt_mode", {{"order_no", sale}, {"amount", 200}, {"bank_name", "HDFC"}});
    context.run.mdos_wind = OutputKind::Pages;
    context.ors.emplace(platform::PageFormat{});
    context.amounts.gprd_amt = 1000;
    context.amounts.gtot_qnt = 2;
    context.amounts.gdisc_amt = 5;
    context.amounts.mamt_a_adls = 1000;
    context.header.dcategory = {"*    7"};
    // Two totals on one line ruled under, a total under no column, the cash row with its card payments,
    // the net payable after a credit note, and the list of the items' categories.
    auto quantity = total(1, "GTOT_QNT", "Qty", "999", "GST");
    auto goods = total(1, "GPRD_AMT", "Goods", "9999999.99", "FIN_AMT");
    goods.sub_order = 1;
    goods.line_after = 'Y';
    auto final = total(4, "MAMT_A_ADLS", "Bill Amount", "99999.99", "FIN_AMT");
    final.font_name = "Arial";
    final.font_size = 12;
    final.underline = 'Y';
    const std::vector<format::Row> rows{setting("ADJDETONBILL", "1"),
                                        setting("FINAL_AMT_LINE", "MAMT_A_ADLS"),
                                        quantity,
                                        goods,
                                        total(2, "GDISC_AMT", "Disc", "9999.99", ""),
                                        total(3, "MCASH_PAID", "Cash", "999999.99", "FIN_AMT"),
                                        final,
                                        RowBuilder('M', "PRD_CAT", 4).column(4).printed()};
    // Measuring adds up in xtheight and leaves cur_top where it is; printing moves cur_top. Both
    // passes start with the same mlf, hence its second assignment. The amounts are not set again
    // in between, so the 850.00 found below also shows that measuring did not already take the 150
    // off.
    context.ors->cur_top = 100;
    context.copy.mlf = 12;
    context.copy.xtheight = 0;
    print(rows, Pass::Measure);
    const double measured = context.copy.xtheight;
    context.copy.mlf = 12;
    print(rows, Pass::Print);
    // Without this lower bound the comparison after it would also hold if both passes came to
    // nothing.
    EXPECT_GT(measured, 60);
    EXPECT_NEAR(context.ors->cur_top - 100, measured, 0.01);
    // The net payable line takes the look of the final amount row, which gave up its caption to it.
    const platform::TextMark* payable = nullptr;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark); text && text->text.contains("850.00"))
            payable = text;
    ASSERT_NE(payable, nullptr);
    EXPECT_EQ(payable->text, "Bill Amount  850.00");
    EXPECT_EQ(payable->font.family, "Arial");
    EXPECT_EQ(payable->font.points, 12);
    EXPECT_TRUE(payable->font.underline);
}

// This test builds the form itself because the columns need drawn widths in gwid, which the
// fixture's print does not set.
TEST_F(Totals, OnPagesTheItemCountStandsAtTheLeftOfItsColumn) {
    context.run.mdos_wind = OutputKind::Pages;
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 30;
    const auto sale =
        books.sale(books.customer("Asha"), "2025-04-10").line("Zinc", 1, 10).line("Iron", 1, 10).save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    context.document = &document;
    context.frame.mprog = Kind::Sale;
    auto count = total(1, "NO_OF_ITEM", "Items ", "999", "GST");
    count.font_size = 9;
    const auto rows = [&] {
        std::vector<format::Row> rows{count};
        rows.push_back(RowBuilder('M', "ITEM_NAME", 1).column(20));
        rows.push_back(RowBuilder('M', "GST", 2).column(6));
        rows.back().gwid = 50;
        // Index 0 is the count row, so rows[1] is ITEM_NAME with a width of 150 and the last row
        // is GST with 50. The count therefore starts at the margin of 30 plus 150, which is 180,
        // and gets a width of 50.
        rows[1].gwid = 150;
        return rows;
    }();
    context.form = format::Format("F", rows);
    build_item_columns(context);
    final_amt_print(context, Pass::Print, TotalsMode::Full, company.db(), prompter);
    std::vector<platform::TextMark> texts;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts.push_back(*text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Items  2");
    EXPECT_EQ(texts[0].at.x(), 30 + 150);
    EXPECT_EQ(texts[0].width, 50);
    EXPECT_EQ(texts[0].align, platform::Align::Left);
}

// The five lines hold two products, Zinc three times and Iron twice. By default the products are
// counted, giving 2 in no_of_item; with ITEM_COUNT set the lines are, giving 5 in no_of_itm_1, a
// separate counter.
TEST_F(Totals, ItemsCountByLineOrByProduct) {
    const auto sale = books.sale(books.customer("Asha"), "2025-04-10")
                          .line("Zinc", 1, 10)
                          .line("Iron", 1, 10)
                          .line("Zinc", 1, 10)
                          .line("Zinc", 1, 10)
                          .line("Iron", 1, 10)
                          .save();
    const Document document = load_document(year, Kind::Sale, sale.key);
    context.document = &document;
    context.frame.mprog = Kind::Sale;
    print({total(1, "NO_OF_ITEM", "Items", "999", "ITEM_NAME")});
    EXPECT_EQ(context.counts.no_of_item, 2);
    context.tprn1.clear();
    print({setting("ITEM_COUNT", "1"), total(1, "NO_OF_ITEM", "Items", "999", "ITEM_NAME")});
    EXPECT_EQ(context.counts.no_of_itm_1, 5);
}

} // namespace
} // namespace billprint
