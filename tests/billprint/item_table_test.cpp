/*
 * Checks the item table of a bill: the order of its lines, page breaks, separators, looked-up
 * columns, serials, cloth pieces, and the totals gathered on the way. A test adds sale lines with
 * hand-figured amounts, and print builds the columns from format rows, then sends the document
 * through ItemTableDriver twice, first to measure and then to print. Text output is read from
 * tprn1 and page output from the marks on the canvas. Goods returned with a bill go through a
 * further call that carries on from the sale's totals. Both the context and tprn1 live on between
 * calls, so a test that prints again clears the lines itself.
 */
#include "billprint/engine/item_table.h"

#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

#include <map>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using ::testing::ElementsAre;

/// Hand-figured values of each sale line by its key, and of each returned line by its key.
struct LineValuesByKey : fixtures::FixedValues {
    // Amounts left out of the braces count as zero, so a test names only those it needs.
    struct Figures {
        Decimal goods, sgst, cgst, igst, discount;
    };
    std::map<int, Figures> sale, returned;

    // Does the work of the real value calculation for one line: the driver reads these prop_
    // fields when it prints a column or adds up a total.
    static void set(PrintContext& context, const Figures& figures) {
        auto& line = context.line;
        line.prop_prod_amt = figures.goods;
        // Tax is taken on the full goods value; the discount lowers only the final amount.
        line.prop_vat_on = figures.goods;
        line.prop_sgst_amt = figures.sgst;
        line.prop_cgst_amt = figures.cgst;
        line.prop_igst_amt = figures.igst;
        line.prop_disc_amt = figures.discount;
        line.prop_final_amt = figures.goods - figures.discount + figures.sgst + figures.cgst + figures.igst;
    }
    // Looks the line up with at(), so a line that add_line did not register throws instead of
    // printing zeros.
    void cal_sale_prn_value(PrintContext& context, const SaleDocument&, const rows::COrder1& line,
                            bool) override {
        set(context, sale.at(line.s_rec_no));
    }
    void cal_ret_prn_value(PrintContext& context, const ReturnDocument&, const rows::Return2& line) override {
        set(context, returned.at(line.rt_rec_no));
    }
};

struct ItemTableTest : fixtures::EngineTest {
    // Declared before the driver, which is built with it. Tests fill the maps later and the driver
    // must see those entries, so both have to work on this same object.
    LineValuesByKey figures;
    ItemTableDriver driver{year, figures, prompter};
    PrintContext context;
    Document document;
    SaleDocument sale;

    // Registers a line and its amounts under one key. That key is also the number by which the
    // tests' database rows, such as serials, draws and remarks, point to the line.
    void add_line(int key, const QString& batch, Decimal gst, Decimal quantity, Decimal mrp,
                  LineValuesByKey::Figures values, int porder = 0) {
        rows::COrder1 line;
        line.s_rec_no = key;
        line.batch = batch;
        line.gst = gst;
        line.quantity = quantity;
        line.mrp = mrp;
        // Without an order of its own a line is ordered by its key, that is, in the order the
        // tests add them.
        line.porder = porder ? porder : key;
        sale.lines.push_back({line, {}});
        figures.sale[key] = values;
    }

    /// Walks the lines, measuring then printing, into a text file's lines.
    std::vector<QString> print(std::vector<format::Row> settings, std::vector<format::Row> columns = {},
                               OutputKind output = OutputKind::TextFile) {
        // The default is two columns of 6, so a plain line is 12 characters wide, like the rule
        // "------------" set below.
        if (columns.empty())
            columns = {RowBuilder('M', "BATCH", 1).column(6),
                       RowBuilder('M', "GST_AMT", 2).column(6).picture("999.99")};
        settings.insert(settings.end(), columns.begin(), columns.end());
        context.form = format::Format("F", settings);
        context.run.mdos_wind = output;
        context.frame.mgst_bill = true;
        context.frame.mprog = Kind::Sale;
        // Columns come from the format set just above; the separators are cut only once the
        // columns exist.
        build_item_columns(context);
        cut_second_line_separators(context);
        context.columns.mhor1_line = QString("------------");
        document.kind = Kind::Sale;
        document.key = 25;
        // Taken over at each call, so changes to the sale's lines have to be made before print.
        document.rows = sale;
        // The measuring pass leaves no lines in tprn1: the tests find each line once although the
        // table is walked twice.
        driver.middle_print(context, document, TablePass::Measure, nullptr);
        // The printing pass has to begin at the top again, not where measuring ended.
        context.copy.curr_dime = 0;
        driver.middle_print(context, document, TablePass::Print, nullptr);
        std::vector<QString> lines;
        // Collects all that tprn1 holds, including lines of an earlier print that was not cleared.
        for (const auto& line : context.tprn1.lines())
            lines.push_back(line.line.text());
        return lines;
    }
};

TEST_F(ItemTableTest, ZeroRatedLinesFollowTheTaxedOnesBelowASeparator) {
    add_line(1, "B1", 18, 2, Decimal("59.50"), {.goods = 100, .sgst = 9, .cgst = 9});
    add_line(2, "B2", 0, 1, 60, {.goods = 50});
    add_line(3, "B3", 18, 4, 0, {.goods = 200, .sgst = 18, .cgst = 18});
    // GST_AMT shows both halves together, 9 + 9 = 18.00, and a zero tax prints as blanks. B2 was
    // added second but moves below the rule.
    EXPECT_THAT(print({setting("MZERO_TAX", "1")}),
                ElementsAre("B1     18.00", "B3     36.00", "------------", "B2          "));
    EXPECT_EQ(context.copy.msno, 3);
    // Totals cover both groups: goods 100 + 200 + 50 = 350, SGST 9 + 18 = 27, all GST 54, and 350
    // + 54 = 404.
    EXPECT_EQ(context.amounts.gprd_amt, Decimal(350));
    EXPECT_EQ(context.settlement.gsgst_amt, Decimal(27));
    EXPECT_EQ(context.settlement.ggst_amt, Decimal(54));
    EXPECT_EQ(context.amounts.gamt_a_vat, Decimal(404));
    // 2 x 59.50, nothing for the line without MRP or rate, 1 x 60.
    EXPECT_EQ(context.amounts.gmrp_amt, Decimal(179));
    EXPECT_EQ(context.amounts.gtot_qnt, Decimal(7));
    // Rates stand in the order printed, so index 0 collects the two lines at 18 percent.
    EXPECT_THAT(context.rates.dtax, ElementsAre(Decimal(18), Decimal(0)));
    EXPECT_EQ(context.rates.damt[0].taxable, Decimal(300));
    EXPECT_EQ(context.rates.damt[0].second, Decimal(27));
    EXPECT_EQ(context.rates.damt[1].taxable, Decimal(50));
    EXPECT_EQ(context.copy.mrest_prod, 0);
}

TEST_F(ItemTableTest, OneGroupWithoutTheSettingsAndOnlyZeroRatedLinesNeedNoSeparator) {
    // The last argument is the print order: B1 has 2 and B2 has 1, so B2 comes first though added
    // later.
    add_line(1, "B1", 0, 1, 0, {.goods = 10}, 2);
    add_line(2, "B2", 0, 1, 0, {.goods = 20}, 1);
    EXPECT_THAT(print({setting("MZERO_TAX", "1")}), ElementsAre("B2          ", "B1          "));
    // Needed because the second print would otherwise add its two lines to these.
    context.tprn1.clear();
    EXPECT_THAT(print({}), ElementsAre("B2          ", "B1          "));
    // Both passes rebuilt the totals from zero.
    EXPECT_EQ(context.amounts.gprd_amt, Decimal(30));
}

TEST_F(ItemTableTest, LinesReturnedWithTheBillLowerItsTotals) {
    add_line(1, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    // The sale is printed first, since its totals are what the returned goods are taken from.
    print({});
    ReturnDocument note;
    note.header.with_bill = 'Y';
    rows::Return2 back;
    back.rt_rec_no = 7;
    back.batch = "R1";
    back.gst = 18;
    back.quantity = 1;
    note.lines.push_back({back, {}});
    // Given as positive amounts; the driver turns them round, as the -7.20 below shows.
    figures.returned[7] = {.goods = 40, .sgst = Decimal("3.60"), .cgst = Decimal("3.60")};
    context.tprn1.clear();
    // With a note the call prints only the returned lines and goes on from the totals already
    // there, instead of starting from zero.
    driver.middle_print(context, document, TablePass::Print, &note);
    ASSERT_EQ(context.tprn1.lines().size(), 1U);
    EXPECT_EQ(context.tprn1.lines()[0].line.text(), "R1     -7.20");
    // 100 - 40 = 60 for the goods and 9 - 3.60 = 5.40 for the SGST; 60 with both taxes of 5.40
    // gives 70.80.
    EXPECT_EQ(context.amounts.gprd_amt, Decimal(60));
    EXPECT_EQ(context.settlement.gsgst_amt, Decimal("5.40"));
    EXPECT_EQ(context.amounts.gamt_a_vat, Decimal("70.80"));
    // Amounts go down but the quantity and the line count go up: 1 sold and 1 returned make 2.
    EXPECT_EQ(context.amounts.gtot_qnt, Decimal(2));
    // The returned line has the sale's rate, so it lowers that entry and does not open a second
    // one.
    ASSERT_EQ(context.rates.damt.size(), 1U);
    EXPECT_EQ(context.rates.damt[0].taxable, Decimal(60));
    EXPECT_EQ(context.copy.msno, 2);
}

TEST_F(ItemTableTest, ASeparatorAfterEveryThirdItemButNotAfterTheLast) {
    for (int key = 1; key <= 6; ++key)
        add_line(key, QString("B%1").arg(key), 0, 1, 0, {.goods = 1});
    // Dots instead of dashes, so that this separator can be told from mhor1_line, which print
    // sets.
    context.columns.mhor2_line = QString("............");
    const auto lines = print({setting("ITEM_FOR_LINE", "3")});
    // Six items and one separator; a second after the sixth item would make eight.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[3], "............");
    EXPECT_EQ(lines[6], "B6          ");
}

TEST_F(ItemTableTest, OnPagesARuleFollowsEveryThirdItemTheLastToo) {
    for (int key = 1; key <= 6; ++key)
        add_line(key, QString("B%1").arg(key), 0, 1, 0, {.goods = 1});
    // Page output draws on this canvas, so it has to be there before printing starts.
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 20;
    print({setting("ITEM_FOR_LINE", "3")}, {}, OutputKind::Pages);
    std::vector<platform::LineMark> rules;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* line = std::get_if<platform::LineMark>(&mark))
            rules.push_back(*line);
    // Items 3 and 6 each get a rule here, where the text output leaves out the last one.
    ASSERT_EQ(rules.size(), 2U);
    EXPECT_EQ(rules[0].line.x1(), 20);
    EXPECT_EQ(rules[0].line.x2(), 20 + context.columns.mpixel_used);
    EXPECT_GT(rules[1].line.y1(), rules[0].line.y1());
}

TEST_F(ItemTableTest, AFullTextPageContinuesOnTheNext) {
    for (int key = 1; key <= 3; ++key)
        add_line(key, QString("B%1").arg(key), 0, 1, 0, {.goods = 1});
    // Four lines are counted as already used on a page of 10, which leaves room for two of the
    // three items.
    context.frame.mpage_len = 10;
    context.frame.mdoc_no = " 25 ";
    context.copy.mline_printed = 4;
    const auto lines = print({});
    // The second item ends line 6, and 6 + 4 reaches the page's 10 lines: a rule (7), the continuation (8),
    // blanks to line 10, then three blanks and the continuation line atop page 2.
    ASSERT_GE(lines.size(), 11U);
    // The five empty strings are the two that fill page 1 and the three on top of page 2. What
    // stands between the tenth line and the last is left open.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 10),
                ElementsAre("B1          ", "B2          ", "------------", "Continued on Page 2", "", "", "",
                            "", "", "Bill No./I25 Continued "));
    EXPECT_EQ(lines.back(), "B3          ");
    EXPECT_EQ(context.frame.mpage_no, 2);
}

TEST_F(ItemTableTest, AnItemsCodesChargesAndDescriptionAreReadWithTheDocument) {
    auto& db = company.db();
    db.exec("INSERT INTO hsn (idhsn, hsn_descr, hsncode) VALUES (901, 'DRUGS', '30049099')");
    db.exec("INSERT INTO product1 (item_code, item_name, idhsn) VALUES (9001, 'PARA', 901)");
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('IT', 9001, 'FOR FEVER')");
    db.exec("INSERT INTO oth_info (ent_type, src_rec_no, data_code) VALUES ('SLOT', 1, 5)");
    add_line(1, "A1", 0, 1, 10, {.goods = 10});
    add_line(2, "A2", 0, 1, 12, {.goods = 12});
    add_line(3, "A3", 0, 1, 10, {.goods = 10});
    for (auto& line : sale.lines)
        line.row.item_code = 9001;
    // Turns on the bold print of an item's further MRPs, which the bold checks below rely on.
    context.copy.m2bat_mrp_bold = "1";
    const auto lines =
        print({}, {RowBuilder('M', "ITEM_NAME", 1).column(9), RowBuilder('M', "HSN_4_CODE", 2).column(5)},
              OutputKind::TextPrinter);
    // Every line of the item is followed by its description.
    ASSERT_EQ(lines.size(), 6U);
    // The name is padded to 9, and the HSN column shows the first four digits of 30049099 in a
    // width of 5.
    EXPECT_EQ(lines[0], "PARA     3004 ");
    EXPECT_THAT(lines[1].toStdString(), ::testing::HasSubstr("FOR FEVER"));
    // The second MRP of the item prints bold; the first MRP met again does not.
    const auto bold = [&](int index) {
        const auto& codes = context.tprn1.lines()[static_cast<std::size_t>(index)].line.codes();
        return std::any_of(codes.begin(), codes.end(),
                           [](const auto& placed) { return placed.code == platform::Code::BoldOn; });
    };
    EXPECT_FALSE(bold(0));
    EXPECT_TRUE(bold(2));
    EXPECT_FALSE(bold(4));
    EXPECT_EQ(context.tprn1.lines()[0].item_code, 9001);
    EXPECT_EQ(context.amounts.gext_charge, Decimal(5));
}

TEST_F(ItemTableTest, ARemarkOfSeveralLinesContinuesUnderItsColumn) {
    auto& db = company.db();
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('RS', 1, ?)",
            {QString("FIRST\r\nSECOND\r\nTHIRD")});
    // Remarks of one line are cut to the column's 8 characters. The RR row has the same number but
    // belongs to a returned line, so it must not show up here.
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('RS', 2, 'LONG REMARK TEXT')");
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('RR', 2, 'OF A RETURN')");
    add_line(1, "B1", 0, 1, 0, {.goods = 1});
    add_line(2, "B2", 0, 1, 0, {.goods = 1});
    EXPECT_THAT(print({}, {RowBuilder('M', "BATCH", 1).column(6), RowBuilder('M', "REMARK", 2).column(8)}),
                ElementsAre("B1    FIRST   ", "      SECOND", "      THIRD", "B2    LONG REM"));
}

TEST_F(ItemTableTest, AnItemsCompanyRackGodownBatchAndCategoryAreLookedUpOnce) {
    auto& db = company.db();
    // An item's company is itself a product1 row, reached through `under`; the column prints its
    // packsize text, cut to 8, and not its item_name.
    db.exec("INSERT INTO product1 (item_code, item_name, packsize) VALUES (9100, 'ACME', 'ACME PHARMA LTD')");
    db.exec("INSERT INTO mfg (mfg_code, ent_type, mfg_name, user_code) VALUES (802, 'M', 'ZEXA', 'ZX'), "
            "(803, 'C', 'TABLETS', 'TAB')");
    // The rack's name is kept in the city table and found by the item's loc_code.
    db.exec("INSERT INTO city (city_code, city_name) VALUES (9200, 'R12')");
    db.exec("INSERT INTO product1 (item_code, item_name, under, type_code, loc_code) "
            "VALUES (9101, 'PARA', 9100, 803, 9200)");
    db.exec("INSERT INTO godown (godown_no, godown_nm, is_godown, user_code) VALUES (91, 'BACK', 'Y', 'G1')");
    db.exec("INSERT INTO purch1 (p_rec_no, item_code, mfg_dt, mfg_code) VALUES (9501, 9101, '20260110', 0), "
            "(9502, 9101, '20260115', 802)");
    // The line draws 2 from batch 9501 and 1 from 9502, so the date and maker come from 9502.
    db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', 1, 9501, 2), "
            "('S', 1, 9502, 1)");
    add_line(1, "B1", 0, 3, 0, {.goods = 1});
    sale.lines[0].row.item_code = 9101;
    sale.lines[0].row.godown_no = 91;
    const auto lines =
        print({}, {RowBuilder('M', "COMPANY", 1).column(8), RowBuilder('M', "RACK", 2).column(4),
                   RowBuilder('M', "GOD_CODE", 3).column(3), RowBuilder('M', "MFG_DATE", 4).column(9),
                   RowBuilder('M', "MFG_CODE", 5).column(3), RowBuilder('M', "PRD_CAT", 6).column(4)});
    // The batch is the purchase line of the smallest draw.
    EXPECT_THAT(lines, ElementsAre("ACME PHAR12 G1 15/01/26 ZX TAB "));
    // The category of a printed item is also noted for the header, as a star and the code in five
    // places.
    EXPECT_THAT(context.header.dcategory, ElementsAre("*  803"));
}

TEST_F(ItemTableTest, OnPagesEachColumnIsDrawnAtItsPlaceAndEachLineBelowTheLast) {
    add_line(1, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    add_line(2, "B2", 18, 1, 0, {.goods = 50, .sgst = Decimal("4.50"), .cgst = Decimal("4.50")});
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 20;
    context.frame.mrspg_wid = 700;
    // Named builders, because the width in pixels is set on the row itself after the chained
    // calls.
    RowBuilder batch('M', "BATCH", 1), tax('M', "GST_AMT", 2);
    batch.column(6).separators(' ', '|').row.gwid = 100;
    tax.column(6).picture("999.99").row.gwid = 80;
    // Nothing goes into tprn1 for page output; the marks on the canvas are read instead.
    EXPECT_TRUE(print({}, {batch, tax}, OutputKind::Pages).empty());
    struct Drawn {
        double x, y;
        QString text;
    };
    std::vector<Drawn> drawn;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            drawn.push_back({text->at.x(), text->at.y(), text->text});
    // Three marks a line: the batch, its separator and the tax.
    ASSERT_EQ(drawn.size(), 6U);
    EXPECT_EQ(drawn[0].text, "B1    ");
    EXPECT_EQ(drawn[0].x, 20);
    // The character after follows the column's width.
    EXPECT_EQ(drawn[1].text, "|");
    // The left margin of 20 plus the batch column's 100.
    EXPECT_EQ(drawn[1].x, 120);
    EXPECT_EQ(drawn[2].text, " 18.00");
    EXPECT_GT(drawn[2].x, 120);
    EXPECT_EQ(drawn[3].text, "B2    ");
    EXPECT_GT(drawn[3].y, drawn[0].y);
    EXPECT_EQ(drawn[5].text, "  9.00");
    EXPECT_EQ(context.amounts.gprd_amt, Decimal(150));
}

TEST_F(ItemTableTest, ASecondLineFieldStandsUnderItsColumnOrStraightOn) {
    company.db().exec(
        "INSERT INTO product1 (item_code, item_name, packsize) VALUES (9301, 'PARA', '10 TAB')");
    add_line(1, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    sale.lines[0].row.item_code = 9301;
    // PACKSIZE shares column number 2 with GST_AMT but belongs to its second line, given by the
    // last argument.
    const std::vector<format::Row> columns{RowBuilder('M', "BATCH", 1).column(6),
                                           RowBuilder('M', "GST_AMT", 2).column(6).picture("999.99"),
                                           RowBuilder('M', "PACKSIZE", 2, 2).column(6)};
    // The 6 blanks are the width of the batch column; with style 2 the field begins at the left
    // edge.
    EXPECT_THAT(print({}, columns), ElementsAre("B1     18.00", "      10 TAB"));
    context.tprn1.clear();
    EXPECT_THAT(print({setting("SUB_ORD_STYL", "2")}, columns), ElementsAre("B1     18.00", "10 TAB"));
}

TEST_F(ItemTableTest, GoodsTakenBackShowTheSecondPriceOfABatchLikeThem) {
    auto& db = company.db();
    // All three batches have an MRP of 50. The one the line drew from is of type G and has no
    // second price, so the 42 comes from the other X1 row, while the 40 of batch Y must not be
    // taken.
    db.exec(
        "INSERT INTO purch1 (p_rec_no, rec_type, batch, mrp, sale_pri_2) VALUES (9601, 'G', 'X1', 50, 0), "
        "(9602, '', 'Y', 50, 40), (9603, '', 'X1', 50, 42)");
    db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', 1, 9601, 1)");
    add_line(1, "X1", 0, 1, 50, {.goods = 1});
    add_line(2, "Z", 0, 1, 50, {.goods = 1});
    // Z has no draw and no batch of its name, so its price stays at zero.
    EXPECT_THAT(print({}, {RowBuilder('M', "BATCH", 1).column(3),
                           RowBuilder('M', "SALE_PRI_2", 2).column(6).picture("999.99")}),
                ElementsAre("X1  42.00", "Z    0.00"));
}

TEST_F(ItemTableTest, ALineSoldAtARateOfItsOwnIsFlatRatherThanNet) {
    // The lines differ only in the rate of the batch they drew on. Goods of 20 for a quantity of 2
    // come to 10 each, which equals the second batch's rate (NET) but not the first one's 9
    // (FLAT).
    company.db().exec("INSERT INTO purch1 (p_rec_no, wh_sl_rate) VALUES (9701, 9), (9702, 10)");
    company.db().exec(
        "INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', 1, 9701, 2), "
        "('S', 2, 9702, 2)");
    add_line(1, "A", 0, 2, 0, {.goods = 20});
    add_line(2, "B", 0, 2, 0, {.goods = 20});
    for (auto& line : sale.lines) {
        line.row.sale_price = 20;
        line.row.p_rec_no = 1;
    }
    EXPECT_THAT(print({}, {RowBuilder('M', "BATCH", 1).column(2),
                           RowBuilder('M', "REV_DISC", 2).column(5).picture("99.99"),
                           RowBuilder('M', "DISC_MIN_TAX", 3).column(5).picture("99.99")}),
                ElementsAre("A  FLAT  FLAT ", "B  NET   NET  "));
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

/// The texts drawn on the first page, with where they stand.
struct Drawn {
    double x, y;
    QString text;
};
// Reads the texts in the order drawn, trimmed of their padding. The context needs a canvas with at
// least one page, so call it only after printing to pages.
std::vector<Drawn> drawn_texts(const PrintContext& context) {
    std::vector<Drawn> drawn;
    for (const auto& mark : context.ors->canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            drawn.push_back({text->at.x(), text->at.y(), text->text.trimmed()});
    return drawn;
}

TEST_F(ItemTableTest, AnItemSoldWithThreeSerialsShowsTheFirstOnItsLineAndTheOthersBelow) {
    auto& db = company.db();
    db.exec("INSERT INTO product1 (item_code, item_name, ask_serial) VALUES (9401, 'BIKE', 'Y')");
    // Three serials bought, and the sale's pointers to them; the second pointer names its own serial.
    db.exec("INSERT INTO purch2 (pp_rec_no, ent_type, p_rec_no, serial_no, serial_no2) VALUES "
            "(501, 'P', 77, 'ENG-1', 'CH-1'), (502, 'P', 77, 'ENG-2', 'CH-2'), (503, 'P', 77, 'ENG-3', '')");
    db.exec(
        "INSERT INTO purch2 (ent_type, p_rec_no, serial_no, serial_no1) VALUES "
        "('S', 501, '*$1', ''), ('S', 502, '*$1', 'OWN-2'), ('S', 503, '*$1', ''), ('S', 501, '*$12', '')");
    add_line(1, "B1", 18, 3, 0, {.goods = 300, .sgst = 27, .cgst = 27});
    sale.lines[0].row.item_code = 9401;
    const std::vector<format::Row> columns{RowBuilder('M', "BATCH", 1).column(6),
                                           RowBuilder('M', "SERIAL_NO", 2).column(8)};
    // The item's line shows the first serial in its column of 8. Each other serial gets a line of
    // its own after 38 blanks, with its second number when it has one.
    EXPECT_THAT(print({}, columns),
                ElementsAre("B1    ENG-1   ", QString(38, ' ') + "OWN-2 CH-2", QString(38, ' ') + "ENG-3"));
    EXPECT_EQ(context.table.msrl_cnt, 3);
}

TEST_F(ItemTableTest, ALineTakesTheSerialsOfItsOwnKeyWhateverItsLength) {
    auto& db = company.db();
    db.exec("INSERT INTO product1 (item_code, item_name, ask_serial) VALUES (9401, 'BIKE', 'Y')");
    db.exec("INSERT INTO purch2 (pp_rec_no, ent_type, p_rec_no, serial_no) VALUES "
            "(601, 'P', 77, 'ENG-6'), (602, 'P', 77, 'ENG-7'), (603, 'P', 77, 'ENG-8')");
    db.exec("INSERT INTO purch2 (ent_type, p_rec_no, serial_no) VALUES "
            "('S', 601, '*$123456'), ('S', 602, '*$1234567'), ('S', 603, '*$1234567')");
    add_line(123456, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    add_line(1234567, "B2", 18, 2, 0, {.goods = 200, .sgst = 18, .cgst = 18});
    for (auto& line : sale.lines)
        line.row.item_code = 9401;
    const std::vector<format::Row> columns{RowBuilder('M', "BATCH", 1).column(6),
                                           RowBuilder('M', "SERIAL_NO", 2).column(8)};
    EXPECT_THAT(print({}, columns),
                ElementsAre("B1    ENG-6   ", "B2    ENG-7   ", QString(38, ' ') + "ENG-8"));
}

TEST_F(ItemTableTest, APointerToABoughtSerialIsNoSerialOfTheLineWithItsNumber) {
    auto& db = company.db();
    // Without ask_serial the item's serials are kept directly under the sale line's key, in the
    // same p_rec_no field that pointers use for a bought row.
    db.exec("INSERT INTO product1 (item_code, item_name) VALUES (9402, 'PUMP')");
    // Line 501's own serial, and another sale's pointer to the bought row 501.
    db.exec("INSERT INTO purch2 (ent_type, p_rec_no, serial_no) VALUES ('S', 501, 'S-1'), ('S', 501, '*$9')");
    add_line(501, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    sale.lines[0].row.item_code = 9402;
    EXPECT_THAT(print({}, {RowBuilder('M', "BATCH", 1).column(6), RowBuilder('M', "SERIAL_NO", 2).column(8)}),
                ElementsAre("B1    S-1     "));
}

TEST_F(ItemTableTest, AReturnedLineTakesNoSerialsOfTheSaleLineWithItsNumber) {
    auto& db = company.db();
    db.exec("INSERT INTO product1 (item_code, item_name, ask_serial) VALUES (9401, 'BIKE', 'Y')");
    db.exec("INSERT INTO purch2 (pp_rec_no, ent_type, p_rec_no, serial_no) VALUES (601, 'P', 77, 'ENG-6')");
    // Sale line 7 of another bill took the serial bought.
    db.exec("INSERT INTO purch2 (ent_type, p_rec_no, serial_no) VALUES ('S', 601, '*$7')");
    add_line(1, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    const std::vector<format::Row> columns{RowBuilder('M', "BATCH", 1).column(6),
                                           RowBuilder('M', "SERIAL_NO", 2).column(8)};
    // The sale goes first and is then cleared away, so that what remains is the returned line
    // alone.
    print({}, columns);
    ReturnDocument note;
    note.header.with_bill = 'Y';
    rows::Return2 back;
    // The same number as in the pointer above, which is the clash under test.
    back.rt_rec_no = 7;
    back.item_code = 9401;
    back.batch = "R1";
    back.quantity = 1;
    note.lines.push_back({back, {}});
    figures.returned[7] = {.goods = 40};
    context.tprn1.clear();
    driver.middle_print(context, document, TablePass::Print, &note);
    ASSERT_EQ(context.tprn1.lines().size(), 1U);
    EXPECT_EQ(context.tprn1.lines()[0].line.text().trimmed(), "R1");
    // The count starts again for the returned line, so nothing is carried over from the line
    // printed before it.
    EXPECT_EQ(context.table.msrl_cnt, 0);
}

TEST_F(ItemTableTest, ASerialColumnStepsThroughTheLinesSerialsOnPages) {
    auto& db = company.db();
    db.exec("INSERT INTO product1 (item_code, item_name) VALUES (9402, 'PUMP')");
    db.exec("INSERT INTO purch2 (ent_type, p_rec_no, serial_no, serial_no2) VALUES "
            "('S', 1, 'S-1', 'W-1'), ('S', 1, 'S-2', ''), ('S', 1, 'S-3', '')");
    add_line(1, "B1", 18, 3, 0, {.goods = 300, .sgst = 27, .cgst = 27});
    sale.lines[0].row.item_code = 9402;
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 20;
    context.frame.mrspg_wid = 700;
    RowBuilder batch('M', "BATCH", 1), serial('M', "SERIAL_NO", 2);
    batch.column(6).separators(' ', '|').row.gwid = 100;
    serial.column(8).row.gwid = 80;
    print({}, {batch, serial}, OutputKind::Pages);
    const auto drawn = drawn_texts(context);
    // The batch once; its separator on every line; the serials one under the other.
    std::vector<QString> texts;
    for (const auto& text : drawn)
        texts.push_back(text.text);
    EXPECT_THAT(texts, ElementsAre("B1", "|", "S-1", "|", "S-2", "|", "S-3"));
    // Odd places are separators, so entries 2, 4 and 6 are the serials: same x, growing y.
    EXPECT_EQ(drawn[4].x, drawn[2].x);
    EXPECT_GT(drawn[4].y, drawn[2].y);
    EXPECT_GT(drawn[6].y, drawn[4].y);
}

TEST_F(ItemTableTest, AClothLineShowsItsFirstPieceAndAPieceLineForEachOther) {
    auto& db = company.db();
    db.exec("INSERT INTO than_detail (t_rec_no, s_rec_no, than, mtr) VALUES (1, 1, 10, 2.5), (2, 1, 12, 3)");
    add_line(1, "B1", 5, 22, 0, {.goods = 660, .sgst = Decimal("16.50"), .cgst = Decimal("16.50")});
    add_line(2, "B2", 5, 4, 0, {.goods = 40, .sgst = 1, .cgst = 1});
    RowBuilder batch('M', "BATCH", 1), pieces('M', "THAN_DETAIL", 2);
    batch.column(3).separators(' ', '|');
    // Aligned to the right, so the text ends at the column's edge. A broken length prints with two
    // decimals (2.50) and a whole one without (3).
    pieces.column(10).row.text_align = 'R';
    EXPECT_THAT(print({}, {batch, pieces}),
                ElementsAre("B1 | 10 * 2.50", "   |    12 * 3", "B2 |          "));
    // The pieces add up to 10 + 12 = 22, and the line without pieces adds its quantity of 4 to the
    // other total.
    EXPECT_EQ(context.settlement.gtot_thanq, Decimal(22));
    EXPECT_EQ(context.settlement.gtot_qntwothan, Decimal(4));
}

TEST_F(ItemTableTest, ClothPiecesCountWithoutAColumnToShowThem) {
    company.db().exec("INSERT INTO than_detail (t_rec_no, s_rec_no, than, mtr) VALUES (1, 1, 10, 2.5)");
    add_line(1, "B1", 5, 10, 0, {.goods = 300});
    add_line(2, "B2", 5, 4, 0, {.goods = 40});
    // The default columns have no place for pieces, so no piece lines appear, yet both totals are
    // still kept.
    EXPECT_THAT(print({}), ElementsAre("B1          ", "B2          "));
    EXPECT_EQ(context.settlement.gtot_thanq, Decimal(10));
    EXPECT_EQ(context.settlement.gtot_qntwothan, Decimal(4));
}

TEST_F(ItemTableTest, OnPagesASecondLineFieldIsDrawnUnderItsPartnerWithTheSeparatorsAround) {
    auto& db = company.db();
    db.exec("INSERT INTO product1 (item_code, item_name, packsize) VALUES (9403, 'PARA', '10 TAB')");
    add_line(1, "B1", 18, 1, 0, {.goods = 100, .sgst = 9, .cgst = 9});
    sale.lines[0].row.item_code = 9403;
    context.ors.emplace(platform::PageFormat{});
    context.frame.mleft_margin = 20;
    context.frame.mrspg_wid = 700;
    // b2 shares number 2 with the name and is on the second line, so it has no place of its own
    // and takes that of b.
    RowBuilder a('M', "BATCH", 1), b('M', "ITEM_NAME", 2), b2('M', "PACKSIZE", 2, 2), c('M', "GST_AMT", 3);
    a.column(6).separators(' ', '|').row.gwid = 100;
    b.column(6).separators(' ', '|').row.gwid = 100;
    b2.column(6).separators(' ', '|').row.gwid = 100;
    c.column(6).picture("999.99").separators(' ', '|').row.gwid = 100;
    print({}, {a, b, b2, c}, OutputKind::Pages);
    const auto drawn = drawn_texts(context);
    std::vector<Drawn> second;
    // Marks drawn lower than the first one belong to the second line.
    for (const auto& text : drawn)
        if (text.y > drawn.front().y)
            second.push_back(text);
    // A's separator, the pack where the name stands, its own separator and C's.
    ASSERT_EQ(second.size(), 4U);
    EXPECT_EQ(second[0].text, "|");
    // The same place as on the first line: the margin of 20 and the column's 100.
    EXPECT_EQ(second[0].x, 120);
    EXPECT_EQ(second[1].text, "10 TAB");
    const auto name =
        std::find_if(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.text == "PARA"; });
    // Stops the test before the iterator is used, should the name not have been drawn.
    ASSERT_NE(name, drawn.end());
    EXPECT_EQ(second[1].x, name->x);
    EXPECT_EQ(second[2].text, "|");
    EXPECT_EQ(second[3].text, "|");
    EXPECT_GT(second[3].x, second[2].x);
}

TEST_F(ItemTableTest, AVehicleSoldPrintsItsDetailsUnderItsLine) {
    auto& db = company.db();
    // Only the first item is marked as a vehicle.
    db.exec("INSERT INTO product1 (item_code, item_name, prd_type) VALUES (9404, 'SCOOTER', 'V'), "
            "(9405, 'HELMET', ' ')");
    db.exec("INSERT INTO c_order3 (s_rec_no, p_rec_no, rec_type, quantity) VALUES (1, 601, 'S', 1), "
            "(2, 602, 'S', 1)");
    // Details are kept under the purchase line's key, so c_order3 is needed to get from a sale
    // line to them. The second item has them too, so it is its type, not lack of data, that keeps
    // them from printing.
    db.exec("INSERT INTO narration (ent_type, s_no, narration) VALUES ('P3', 601, 'ENG-77'), "
            "('P3', 602, 'ENG-78')");
    add_line(1, "B1", 18, 1, 0, {.goods = 50000, .sgst = 4500, .cgst = 4500});
    add_line(2, "B2", 18, 1, 0, {.goods = 800, .sgst = 72, .cgst = 72});
    sale.lines[0].row.item_code = 9404;
    sale.lines[1].row.item_code = 9405;
    // The sale as a whole is marked as a vehicle sale as well, while each line is still judged by
    // its item.
    sale.header.sale_type = 'V';
    auto engine_no = RowBuilder('U', "ENGINE_NO", 1).printed().text("Engine :");
    const std::vector<format::Row> columns{engine_no, RowBuilder('M', "BATCH", 1).column(6),
                                           RowBuilder('M', "ITEM_NAME", 2).column(30)};
    const auto lines = print({}, columns);
    // The scooter has its engine's number under it; the helmet has nothing.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].contains("SCOOTER"));
    EXPECT_TRUE(lines[1].trimmed().endsWith("Engine : ENG-77")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("HELMET"));
}

} // namespace
} // namespace billprint
