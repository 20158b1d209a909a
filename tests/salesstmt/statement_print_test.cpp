/*
 * Composes statements from views built by hand, without a database, and compares the printed lines
 * letter for letter. A test makes a PrintableView, picks columns with column() or offered_columns,
 * and passes both to composed(), which runs compose_statement and returns plain text; tests of
 * printer codes or drawn pages keep the Printout itself. Cells belong to fields by position, so
 * the rows and the field list of a view have to change together. Where no firm block, salesmen or
 * view headings come first, the output opens with title, page number, column heading and rule, so
 * index 2 is the heading and index 4 the first record.
 */
#include "platform/listing.h"
#include "salesstmt/print_columns.h"
#include "salesstmt/printable_view.h"
#include "salesstmt/statement_print.h"

#include <gmock/gmock.h>

namespace salesstmt {
namespace {

using platform::Code;
using platform::PrintLine;
using platform::Printout;
using testing::ElementsAre;

// The name is what ties a field to the fldname of a ReportColumn; the kind sets the alignment,
// text to the left and figures to the right.
ViewField text(const char* name) { return {name, FieldKind::Text}; }
ViewField number(const char* name) { return {name, FieldKind::Number}; }
// The label becomes the caption of the month's column when offered_columns brings it in, such as
// "APR Amt" for ZAPR_AMT25.
ViewField month(const char* name, const char* label) { return {name, FieldKind::Number, label}; }

/// The product level of a sale statement, as the view hands it over: a product a row.
PrintableView product_level() {
    PrintableView view{.view_code = "11",
                       .prog_name = "Product Sale Statement",
                       .title = "Product Sale Statement",
                       .fields = {text("ITEM_NAME"), text("PACKSIZE"), text("COM_NM_CD"), number("QNT"),
                                  number("_VALUE"), number("RET_QNT"), number("RET_VAL"), number("STOCK")},
                       .period = {QDate(2025, 8, 1), QDate(2025, 8, 31)}};
    return view;
}

// The cells stand in the order of product_level's fields, so a field added there needs its cell
// here at the same place. Figures left out are zero, which prints as blanks.
ViewRow product(const char* name, Decimal qnt, Decimal value, Decimal ret_qnt = {}, Decimal ret_val = {},
                Decimal stock = {}) {
    return {{QString(name), QString("10S"), QString("VDA"), qnt, value, ret_qnt, ret_val, stock}};
}

YearSettings settings_using_packs() {
    YearSettings settings;
    settings.ask.ask_prod_pack = 'Y';
    return settings;
}

/// The columns as the dialog first lists them.
ReportColumns listed(const PrintableView& view, const YearSettings& settings) {
    // The ids are given before the choice is made, from 1 upwards, so they number the whole
    // catalogue and not just the columns offered.
    ReportColumns catalogue = default_print_columns(view.mode, view.view_code);
    for (int id = 1; ReportColumn & column : catalogue)
        column.fldid = id++;
    return offered_columns(catalogue, view, settings);
}

// The field name serves as the caption too, so a column narrower than its name shows it cut:
// SORC_REC at width 6 is headed SORC_R.
ReportColumn column(const char* fldname, int width, bool ticked = true, int dec_width = 0) {
    return {.fldname = fldname,
            .caption = fldname,
            .prn_caption = fldname,
            .prn_width = width,
            .print_this = ticked,
            .dec_width = dec_width};
}

// Drops the printer codes, which a PrintLine keeps beside its text. A Printout of type Pages gives
// an empty list here, as it has no lines.
std::vector<QString> texts(const Printout& out) {
    std::vector<QString> lines;
    for (const PrintLine& line : out.lines())
        lines.push_back(line.text());
    return lines;
}

// The firm is filled in even where the heading options don't print it. Tests that look at printer
// codes switch to_printer on themselves.
platform::PrintSetup text_setup(platform::HeadingOptions heading = {}) {
    return {.type = platform::PrintType::Text,
            .heading = heading,
            .firm = {.name = "SRI VEDA PHARMA LTD.", .address = {"Main Road", "Kollam"}}};
}

// Makes a new Printout per call, so a test can compose the same view twice with one thing changed
// and nothing carried over.
std::vector<QString> composed(const PrintableView& view, const StatementPrint& print,
                              const YearSettings& settings, platform::PrintSetup setup = text_setup()) {
    Printout out(setup);
    compose_statement(out, view, print, settings);
    return texts(out);
}

// The title of 22 letters is centred in 80, (80 - 22) / 2 = 29 blanks. At this level a text cell
// has one blank before it and a figure two.
TEST(StatementPrint, ProductLevelGivesTitlePageHeadingLinesAndTotals) {
    PrintableView view = product_level();
    view.rows = {product("Zinc", 12.5_d, 630_d, 5_d, 75_d, 40_d)};
    const YearSettings settings = settings_using_packs();

    const auto lines = composed(view, {.columns = listed(view, settings)}, settings);

    const QString heading = " Name of The Product            Pack       Company         Qnt.           Value"
                            "    Ret.Qnt.     Ret.Value     Stock";
    const QString detail = " Zinc                           10S        VDA            12.50          630.00"
                           "        5.00         75.00        40";
    // Value and returned value are summed here, while both quantities and the stock stay blank.
    // The count ends at 1 + 30 = 31, the end of the name column.
    const QString total = "          Total :    1 Products                             "
                          "             630.00                     75.00          ";
    EXPECT_THAT(lines, ElementsAre(QString(29, ' ') + "Product Sale Statement",
                                   QString(65, ' ') + "Page No.1", heading, QString(heading.size(), '_'),
                                   detail, QString(heading.size(), '_'), QString(total.size(), '_'), total));
}

TEST(StatementPrint, PrinterGetsThePitchAndTitleCodesAndThePreviewNone) {
    PrintableView view = product_level();
    const YearSettings settings = settings_using_packs();
    platform::PrintSetup setup = text_setup();
    setup.to_printer = true;

    // The Printout is kept because composed() would return the text without its codes.
    Printout out(setup);
    compose_statement(out, view, {.columns = listed(view, settings)}, settings);

    const auto codes_of = [](const PrintLine& line) {
        std::vector<Code> codes;
        for (const auto& placed : line.codes())
            codes.push_back(placed.code);
        return codes;
    };
    EXPECT_THAT(codes_of(out.lines()[0]), ElementsAre(Code::Pica, Code::CondenseEnd, Code::WidenEnd));
    // The heading of 112 letters is printed condensed at pica.
    EXPECT_THAT(codes_of(out.lines()[2]), ElementsAre(Code::Pica, Code::Condense));
}

// Tests both sides of the first step: 79 fits plain pica and 80 goes to elite. From the wider
// cases, 100 is condensed at pica and 133 at elite.
TEST(StatementPrint, PitchFollowsTheWidthOfTheHeading) {
    const struct {
        int width;
        std::vector<Code> codes;
    } cases[] = {{79, {Code::Pica, Code::CondenseEnd}},
                 {80, {Code::Elite, Code::CondenseEnd}},
                 {100, {Code::Pica, Code::Condense}},
                 {133, {Code::Elite, Code::Condense}},
                 {140, {Code::Elite, Code::Condense}}};
    for (const auto& [width, codes] : cases) {
        std::vector<Code> given;
        // Held in a variable for the length of the loop; looping over pitch_for(width).codes()
        // could leave a reference into a temporary that is already destroyed.
        const PrintLine pitch = platform::pitch_for(width);
        for (const auto& placed : pitch.codes())
            given.push_back(placed.code);
        EXPECT_EQ(given, codes) << width;
    }
}

// Two blanks part the records. One record is 1 + 30 for the name and 2 + 8 for the quantity, 41;
// two with their gap are 84, where the gap before the third begins; three are 41 * 3 + 4 = 127.
TEST(StatementPrint, RecordsStandSideBySideAtTheProductLevel) {
    PrintableView view = product_level();
    for (const char* name : {"P1", "P2", "P3", "P4", "P5", "P6", "P7"})
        view.rows.push_back(product(name, 1_d, 10_d));
    const ReportColumns columns{column("ITEM_NAME", 30), column("QNT", 8, true, 2)};
    EXPECT_EQ(record_width(view, columns), 41);
    EXPECT_EQ(print_width(view, columns, 2), 84);

    const auto lines = composed(view, {.columns = columns, .blocks = 3}, {});

    // Title, page number, heading and rule, then three lines of records.
    ASSERT_EQ(lines.size(), 4u + 3 + 1 + 2);
    QString record = " P1" + QString(28, ' ') + "      1.00";
    ASSERT_EQ(record.size(), 41);
    EXPECT_EQ(lines[4].left(41), record);
    EXPECT_EQ(lines[4].mid(41, 5), "   P2");
    EXPECT_EQ(lines[4].mid(84, 5), "   P3");
    // Records fill a line across before the next is begun, so P7 stands alone on the third, with
    // no trailing blanks for the two empty places. replace() changes record itself, so a later
    // check can't use it as P1.
    EXPECT_EQ(lines[6], record.replace("P1", "P7"));
    EXPECT_EQ(lines[2].size(), 41 * 3 + 4);
    // The total line covers one record, and counts the seven products.
    EXPECT_EQ(lines.back(), "          Total :    7 Products          ");
}

// record_width measures and compose_statement prints, so a change to a family's cell widths has to
// reach both or one of the two checks fails.
TEST(StatementPrint, WidthMeasuredForTheDialogIsTheWidthPrintedInEveryFamily) {
    struct Case {
        PrintableView view;
        ReportColumns columns;
        int width;
    };
    const auto view_of = [](const char* code, ViewFamily family, std::vector<ViewField> fields) {
        return PrintableView{.view_code = code, .title = "T", .family = family, .fields = std::move(fields)};
    };
    const Case cases[] = {
        // The names of a product summary other than the first take 60; every cell has two before it.
        {view_of("32", ViewFamily::ProductSummary, {text("ITEM_NAME"), number("QNT"), number("TOT_VALUE")}),
         {column("ITEM_NAME", 50), column("QNT", 10), column("TOT_VALUE", 12)},
         62 + 12 + 14},
        // A month's amount is a figure, right-aligned behind two blanks.
        {view_of("22", ViewFamily::MonthWise,
                 {text("COM_NM_CD"), month("ZAPR_AMT23", "APR Amt"), number("TOT_VALUE")}),
         {column("COM_NM_CD", 30), column("ZAPR_AMT23", 12), column("TOT_VALUE", 15)},
         31 + 14 + 17},
        {view_of("25", ViewFamily::InvoiceSummary, {text("INVNO"), number("NO_OF_ITEM")}),
         {column("INVNO", 12), column("NO_OF_ITEM", 5), column("AMOUNT", 12, false)},
         14 + 7},
    };
    // The unticked AMOUNT of the invoice case adds nothing, which leaves (2 + 12) + (2 + 5) = 21.
    // The printed width is read from the column heading, the third line.
    for (const Case& c : cases) {
        EXPECT_EQ(record_width(c.view, c.columns), c.width) << c.view.view_code.toStdString();
        EXPECT_EQ(composed(c.view, {.columns = c.columns}, {})[2].size(), c.width) << "its column heading";
    }
}

// The count text for the wide column is 31 long, but this name cell has 1 + 10 = 11. Cut from the
// left it keeps " 2 Products"; cut from the right it would be ten blanks and a T.
TEST(StatementPrint, NarrowNameColumnKeepsTheEndOfTheProductCount) {
    PrintableView view = product_level();
    view.rows = {product("Zinc", 1_d, 10_d), product("Iron", 2_d, 20_d)};
    const auto lines = composed(view, {.columns = {column("ITEM_NAME", 10), column("_VALUE", 14)}}, {});
    EXPECT_EQ(lines.back(), " 2 Products           30.00");
}

// With two decimals 1234.00 needs seven places and has 3; 12345678901.00 needs 14 and has 12.
// Stars replace the whole figure, since a cut one would read as another amount, and later columns
// keep their place. The zero stock prints as 2 + 8 blanks.
TEST(StatementPrint, FigureTooWideForItsColumnFillsItWithStars) {
    PrintableView view = product_level();
    view.rows = {product("Zinc", 1234_d, 12345678901_d)};
    const ReportColumns columns{column("QNT", 3, true, 2), column("_VALUE", 12), column("STOCK", 8, true)};

    const auto lines = composed(view, {.columns = columns}, {});

    EXPECT_EQ(lines[4], "  ***  ************          ");
}

// The third row carries the totals flag. Summed with the parties it would double the last line to
// 10 and 100.00.
TEST(StatementPrint, TotalsRowOfTheViewIsNeverPrintedNorSummedInAnyOrder) {
    PrintableView view{.view_code = "12",
                       .title = "Product Sale Statement",
                       .headings = {"Product :Zinc"},
                       .fields = {text("LEDNAME"), number("QNT"), number("_VALUE")}};
    // Sorted descending, the "All Parties" row stands last.
    view.rows = {{{QString("Asha"), 3_d, 30_d}},
                 {{QString("Bala"), 2_d, 20_d}},
                 {{QString("All Parties"), 5_d, 50_d}, true}};
    const ReportColumns columns{column("LEDNAME", 12), column("QNT", 10), column("_VALUE", 14)};

    const auto lines = composed(view, {.columns = columns}, {});

    EXPECT_EQ(lines[1].trimmed(), "Product :Zinc");
    EXPECT_TRUE(
        std::ranges::none_of(lines, [](const QString& line) { return line.contains("All Parties"); }));
    // This level does sum the quantity, unlike the product level: 3 + 2 = 5 ends at 1 + 12 + 2 +
    // 10 = 25, so 24 blanks come before it.
    EXPECT_EQ(lines.back(), QString(24, ' ') + "5           50.00");
}

// LEDCODE decides whether the name column is printed, though it is not among the columns itself.
// With 7 in both rows there is one party, and LEDNAME goes although it is ticked.
TEST(StatementPrint, BillsOfOneProductLeaveTheSinglePartyOut) {
    PrintableView view{.view_code = "13",
                       .title = "Product Sale Statement",
                       .fields = {text("SORC_REC"), text("LEDNAME"), number("LEDCODE"), number("AMOUNT")}};
    view.rows = {{{QString("A/1"), QString("Asha"), 7_d, 30_d}},
                 {{QString("A/2"), QString("Asha"), 7_d, 20_d}}};
    const ReportColumns columns{column("SORC_REC", 6), column("LEDNAME", 10), column("AMOUNT", 14)};

    auto lines = composed(view, {.columns = columns}, {});
    EXPECT_EQ(lines[2], " SORC_R          AMOUNT");

    // Index 2 is LEDCODE, the third field. Both rows are still named Asha, so it is the code and
    // not the name that makes a second party.
    view.rows[1].cells[2] = 8_d;
    lines = composed(view, {.columns = columns}, {});
    EXPECT_EQ(lines[2], " SORC_R LEDNAME             AMOUNT");
}

TEST(StatementPrint, FullTextPageIsRuledFilledAndHeadedAgain) {
    PrintableView view = product_level();
    for (int row = 0; row < 30; ++row)
        view.rows.push_back(product("Zinc", 1_d, 10_d));
    YearSettings settings;
    // The page length is given twice, in the settings and in the setup below, and the two have to
    // agree.
    settings.inf.page_len = 20;
    platform::PrintSetup setup = text_setup();
    setup.page_length = 20;
    const ReportColumns columns{column("ITEM_NAME", 10), column("QNT", 8)};

    const auto lines = composed(view, {.columns = columns}, settings, setup);

    // Four heading lines and eleven rows make fifteen, at which five lines are left.
    const QString row = lines[4];
    EXPECT_EQ(lines[14], row);
    // The rule at 15 and four filling lines bring the page to 20. Indexes 20 and 21 are the top
    // margin of the second page, so its title comes at 22 and, after four heading lines, its first
    // row at 26.
    EXPECT_EQ(lines[15], QString(row.size(), '_'));
    for (int blank = 16; blank < 22; ++blank)
        EXPECT_EQ(lines[blank], "") << blank;
    EXPECT_EQ(lines[22].trimmed(), "Product Sale Statement");
    EXPECT_EQ(lines[23], QString(65, ' ') + "Page No.2");
    EXPECT_EQ(lines[26], row);
}

TEST(StatementPrint, MarginOfALaterPageIsBlankWhereTheFirstSetsNormalPrint) {
    PrintableView view = product_level();
    for (int row = 0; row < 30; ++row)
        view.rows.push_back(product("Zinc", 1_d, 10_d));
    YearSettings settings;
    settings.inf.page_len = 30;
    settings.inf.top_margin = 3;
    platform::PrintSetup setup = text_setup({.firm_name = true});
    setup.page_length = 30;
    // Margin lines look alike as text; the code that sets normal print shows up when the output is
    // meant for a printer.
    setup.to_printer = true;

    Printout out(setup);
    compose_statement(out, view, {.columns = {column("ITEM_NAME", 10)}}, settings);

    const auto& lines = out.lines();
    for (int margin = 0; margin < 3; ++margin)
        EXPECT_EQ(lines[margin].codes().size(), 1u) << margin;
    // The second page starts at 30. The firm block is not repeated without on_each_page, so the
    // title follows the three margin lines directly, at 33.
    for (int margin = 30; margin < 33; ++margin) {
        EXPECT_TRUE(lines[margin].codes().empty()) << margin;
        EXPECT_EQ(lines[margin].text(), "") << margin;
    }
    EXPECT_EQ(lines[33].text().trimmed(), "Product Sale Statement");
}

TEST(StatementPrint, OnEachPageBeginsEveryPageWithTheFirmAndThePeriod) {
    PrintableView view = product_level();
    for (int row = 0; row < 30; ++row)
        view.rows.push_back(product("Zinc", 1_d, 10_d));
    YearSettings settings;
    settings.inf.page_len = 30;
    platform::PrintSetup setup = text_setup({.firm_name = true, .on_each_page = true});
    setup.page_length = 30;

    const auto lines = composed(view, {.columns = {column("ITEM_NAME", 10)}}, settings, setup);

    // at() throws if fewer lines were printed than expected, where [] would read past the end.
    const auto firm_at = [&](std::size_t line) { return lines.at(line).trimmed() == "SRI VEDA PHARMA LTD."; };
    EXPECT_TRUE(firm_at(2));
    // Two margin lines, the firm, two address lines and the period, four heading lines and fifteen rows make
    // 25, at which five lines are left; the rule and the filling end the page at 30.
    EXPECT_EQ(lines[24].trimmed(), "Zinc");
    EXPECT_EQ(lines[25], QString(11, '_'));
    // The second page starts at 30 with two margin lines, then the firm at 32, the address at 33
    // and 34, the period at 35, the title at 36 and the page number at 37.
    EXPECT_TRUE(firm_at(32));
    EXPECT_EQ(lines[35].trimmed(), "From :01/08/2025 To 31/08/2025");
    EXPECT_EQ(lines[37], QString(65, ' ') + "Page No.2");
}

// The settings are the defaults, so the breaks come from the height of the drawn page. This type
// fills the canvas and leaves lines() empty, which is why the Printout is read here and not the
// result of composed().
TEST(StatementPrint, DrawnPagesBreakAtTheirFootWhateverThePageLength) {
    PrintableView view = product_level();
    for (int row = 0; row < 200; ++row)
        view.rows.push_back(product("Zinc", 1_d, 10_d));
    platform::PrintSetup setup = text_setup();
    setup.type = platform::PrintType::Pages;

    Printout out(setup);
    compose_statement(out, view, {.columns = {column("ITEM_NAME", 10), column("QNT", 8)}}, {});

    EXPECT_GE(out.canvas().pages().size(), 3u);
    EXPECT_TRUE(out.lines().empty());
}

// Neither the settings nor the setup gives a page length, so 100 rows run on under one heading. A
// break would show as a second page number.
TEST(StatementPrint, NoPageLengthMakesOneEndlessPage) {
    PrintableView view = product_level();
    for (int row = 0; row < 100; ++row)
        view.rows.push_back(product("Zinc", 1_d, 10_d));
    const auto lines = composed(view, {.columns = {column("ITEM_NAME", 10)}}, {});
    EXPECT_EQ(std::ranges::count_if(lines, [](const QString& line) { return line.contains("Page No."); }), 1);
}

// The lines are centred in 80 and an odd blank is dropped: Main Road has 9 letters, and (80 - 9) /
// 2 gives 35. Kollam gets 37 and the period, 30 long, gets 25.
TEST(StatementPrint, FirmBlockCentresTheNameForItsWidthAndGivesAddressAndPeriod) {
    PrintableView view = product_level();
    YearSettings settings;
    settings.inf.top_margin = 3;
    platform::PrintSetup setup = text_setup({.firm_name = true});

    const auto preview = composed(view, {.columns = {column("ITEM_NAME", 10)}}, settings, setup);
    EXPECT_THAT(std::vector(preview.begin(), preview.begin() + 7),
                ElementsAre("", "", "", QString(30, ' ') + "SRI VEDA PHARMA LTD.",
                            QString(35, ' ') + "Main Road", QString(37, ' ') + "Kollam",
                            QString(25, ' ') + "From :01/08/2025 To 31/08/2025"));

    // On a printer the firm's name is widened, so its 20 letters take 40 places and (80 - 40) / 2
    // = 20 blanks precede it, against 30 in the preview.
    setup.to_printer = true;
    const auto printed = composed(view, {.columns = {column("ITEM_NAME", 10)}}, settings, setup);
    EXPECT_EQ(printed[3], QString(20, ' ') + "SRI VEDA PHARMA LTD.");
}

// Equal ends give a single date. A period across two calendar years writes the year at both ends.
TEST(StatementPrint, PeriodOfOneDayIsADate) {
    EXPECT_EQ(period_line({QDate(2025, 8, 4), QDate(2025, 8, 4)}), "Date :04/08/2025");
    EXPECT_EQ(period_line({QDate(2025, 4, 1), QDate(2026, 3, 31)}), "From :01/04/2025 To 31/03/2026");
}

TEST(StatementPrint, SalesmenChosenComeBeforeThePageHeading) {
    PrintableView view = product_level();
    view.salesmen = {"Ravi", "Mani"};
    YearSettings settings;
    settings.inf.mr_name = " Agent ";
    const auto lines = composed(view, {.columns = {column("ITEM_NAME", 10)}}, settings);
    // Compared without trimming, to show that the blanks around mr_name are cut. One label and two
    // names push the title down to index 3.
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3), ElementsAre("Agent", "Ravi", "Mani"));
    EXPECT_EQ(lines[3].trimmed(), "Product Sale Statement");
}

/// The products of a party and company by month, which sum their amounts but not their quantities.
PrintableView month_products() {
    // The cells hold name, month amount, month quantity, total quantity and total amount. The
    // blanks around Zinc are there to be trimmed, whereas a product summary keeps them as an
    // indent.
    PrintableView view{.view_code = "42",
                       .title = "Party Wise Summary",
                       .family = ViewFamily::MonthWise,
                       .fields = {text("COM_NM_CD"), month("ZAPR_AMT25", "APR Amt"),
                                  month("ZAPR_QNT25", "APR Qnt"), number("TOT_QNT"), number("TOT_VALUE")},
                       .month_quantities = true};
    view.rows = {{{QString(" Zinc "), 100_d, 1.5_d, 1.5_d, 100_d}},
                 {{QString("Iron"), 50_d, 1.5_d, 1.5_d, 50_d}}};
    return view;
}

TEST(StatementPrint, MonthWiseProductsSumTheirAmountsAndLeaveQuantitiesBlank) {
    const PrintableView view = month_products();
    ReportColumns catalogue = default_print_columns(Mode::Sale, "42");
    // The months of the view join the columns of the catalogue, with their labels as captions.
    const ReportColumns columns = offered_columns(catalogue, view, {});
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[1].caption, "APR Amt");
    EXPECT_EQ(columns[2].caption, "APR Qnt");

    const auto lines = composed(view, {.columns = columns}, {});

    EXPECT_EQ(lines[4],
              " Zinc                                  100.00          1.50        1.50           100.00");
    // 100 + 50 gives 150.00 for the month and for the total. The quantities would make 3.00 but
    // stay blank, and no product count stands under the names.
    EXPECT_EQ(lines.back(), QString(39, ' ') + "150.00" + QString(37, ' ') + "150.00");
}

TEST(StatementPrint, BarsStandBetweenCellsAndBeforeTheFirstPrintedWhenTheFirstEntryIsOff) {
    PrintableView view = month_products();
    // With the name unticked, the first column printed is not the first in the list, yet it gets
    // its bar too.
    ReportColumns columns{column("COM_NM_CD", 6, false), column("ZAPR_AMT25", 12), column("TOT_VALUE", 12)};
    platform::PrintSetup setup = text_setup({.line_between = true});

    const auto lines = composed(view, {.columns = columns}, {}, setup);

    // The bar takes the second of the two blanks before a figure, so nothing shifts: both lines
    // are (2 + 12) * 2 = 28 wide and the sums stand under their figures.
    EXPECT_EQ(lines[4], " |      100.00 |      100.00");
    // The total line has no bars.
    EXPECT_EQ(lines.back(), "        150.00        150.00");
}

// Names are not trimmed in this family, as their leading blanks are the indent: two blanks of the
// cell and five of the name put Zinc at index 7. The name takes 60 instead of the 20 asked for, so
// the amount ends at 62 + 17 = 79.
TEST(StatementPrint, ProductSummaryKeepsIndentsAndPrintsNoTotals) {
    PrintableView view{.view_code = "32",
                       .title = "Party wise Product Summary",
                       .family = ViewFamily::ProductSummary,
                       .fields = {text("ITEM_NAME"), number("TOT_VALUE")}};
    view.rows = {{{QString("ASHA MEDICALS"), 150_d}}, {{QString("     Zinc"), 100_d}}};
    const ReportColumns columns{column("ITEM_NAME", 20), column("TOT_VALUE", 15)};

    const auto lines = composed(view, {.columns = columns}, {});

    // Not the first level: the name takes 60.
    EXPECT_EQ(lines[5], "       Zinc" + QString(62, ' ') + "100.00");
    // Title, page number, heading, rule, two records and the closing rule make seven, so the
    // output ends with that rule.
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), QString(lines[2].size(), '_'));
}

TEST(StatementPrint, InvoiceSummaryWithoutRowsHasABlankTotalLine) {
    PrintableView view{.view_code = "25",
                       .title = "Invoice Summary",
                       .family = ViewFamily::InvoiceSummary,
                       .fields = {text("INVNO"), number("NO_OF_ITEM"), number("AMOUNT")}};
    const ReportColumns columns{column("INVNO", 8), column("NO_OF_ITEM", 5), column("AMOUNT", 12)};

    // Without records the total line is still printed, but holds blanks and not 0.00.
    const auto lines = composed(view, {.columns = columns}, {});
    EXPECT_EQ(lines.back().trimmed(), "");

    // The sums 2 + 3 and 100 + 50 come out with two decimals though column() leaves dec_width at
    // 0. The first ends at 10 + 7 = 17.
    view.rows = {{{QString("1"), 2_d, 100_d}}, {{QString("2"), 3_d, 50_d}}};
    EXPECT_EQ(composed(view, {.columns = columns}, {}).back(), "             5.00        150.00");
}

TEST(StatementPrint, AgentStatementEndsWithTheBillDetail) {
    PrintableView view = product_level();
    // The view carries the mode, while the bills are handed over beside the columns.
    view.mode = Mode::Agent;
    const std::vector<BillDetailLine> bills{
        {.bill_no = "A/1", .name = "Asha", .address = "Main Road", .cash = true, .total = 100_d},
        {.bill_no = "A/2", .name = "Bala", .total = 250.5_d, .other_add_less = 30_d}};

    const auto lines = composed(view, {.columns = {column("ITEM_NAME", 10)}, .bills = bills}, {});

    // Counts back from the end, so the statement above may change in length. The bill detail has
    // ten lines here: four of heading, two bills, a dotted line and three of totals. A third bill
    // would make it eleven.
    const int start = static_cast<int>(lines.size()) - 10;
    // The cash flag picks the column: A/1 is cash, A/2 credit. The bill value is 100.00 + 250.50 =
    // 350.50; the 30.00 of other additions is shown apart and not added in.
    EXPECT_THAT(std::vector(lines.begin() + start, lines.end()),
                ElementsAre("BILL DETAIL", QString(102, '_'),
                            "Bill No      |Name of the Party             |Address                       "
                            "|Cash Amount |Credit Amount",
                            QString(102, '.'),
                            "A/1          |Asha                          |Main Road                     "
                            "|      100.00|            ",
                            "A/2          |Bala                          |                              "
                            "|            |      250.50",
                            QString(101, '.'), QString(75, ' ') + "      100.00       250.50",
                            QString(56, ' ') + "Total Bill Value :        350.50",
                            QString(58, ' ') + "Other Add/Less :        30.00"));
}

TEST(StatementPrint, CatalogueOffersWhatTheViewHoldsAndTheMonthsItShows) {
    PrintableView view{.view_code = "21",
                       .family = ViewFamily::MonthWise,
                       .fields = {text("COM_NM_CD"), month("ZAPR_AMT25", "APR Amt"),
                                  month("ZAPR_QNT25", "APR Qnt"), month("ZMAY_AMT25", "MAY Amt"),
                                  number("TOT_VALUE")}};
    // SNO is kept, unticked, although the view has no such field; FOO is dropped for the lack of
    // one. The entry with the empty name marks the place where the months go in.
    ReportColumns catalogue{column("SNO", 4, false), column("PROD_CODE", 8), column("COM_NM_CD", 30),
                            column("FOO", 5),        column("", 12),         column("TOT_VALUE", 15)};
    // A star marks a ticked column, so one list checks order and ticks together.
    const auto fields = [](const ReportColumns& columns) {
        std::vector<QString> names;
        for (const ReportColumn& column : columns)
            names.push_back(column.fldname + (column.print_this ? "*" : ""));
        return names;
    };

    // The view holds ZAPR_QNT25, but month_quantities is off, so just the amounts of the months
    // are offered.
    EXPECT_THAT(fields(offered_columns(catalogue, view, {})),
                ElementsAre("SNO", "COM_NM_CD*", "ZAPR_AMT25*", "ZMAY_AMT25*", "TOT_VALUE*"));
    // Now April's quantity follows its amount, in the order of the view's fields. May has no
    // quantity field, and none is made up for it. PROD_CODE gets its setting and its field
    // together and returns at its place in the catalogue, though the field is last in the view.
    view.month_quantities = true;
    YearSettings with_codes;
    with_codes.ask.ask_prd_cd = 'Y';
    view.fields.push_back(text("PROD_CODE"));
    EXPECT_THAT(fields(offered_columns(catalogue, view, with_codes)),
                ElementsAre("SNO", "PROD_CODE*", "COM_NM_CD*", "ZAPR_AMT25*", "ZAPR_QNT25*", "ZMAY_AMT25*",
                            "TOT_VALUE*"));
}

// Both modes tick the same first five names. A purchase then ticks INVVAL and INVDT in place of
// DISC_AMT, VAT_AMT and NET_AMT. The names are joined in catalogue order, so moving a column
// changes the text.
TEST(StatementPrint, DefaultsTickTheInvoiceDatesOfPurchases) {
    const auto ticked = [](Mode mode) {
        QStringList names;
        for (const ReportColumn& column : default_print_columns(mode, "25"))
            if (column.print_this)
                names << column.fldname;
        return names.join(' ');
    };
    EXPECT_EQ(ticked(Mode::Sale), "DATE INVNO LEDNAME NO_OF_ITEM AMOUNT DISC_AMT VAT_AMT NET_AMT");
    EXPECT_EQ(ticked(Mode::Purchase), "DATE INVNO LEDNAME NO_OF_ITEM AMOUNT INVVAL INVDT");
    const ReportColumns products = default_print_columns(Mode::Agent, "11");
    // The index counts unticked entries too, so a column put in before QNT moves it.
    EXPECT_EQ(products[9].fldname, "QNT");
    EXPECT_EQ(products[9].dec_width, 2);
    // A view code with no catalogue gives an empty list and not an error.
    EXPECT_TRUE(default_print_columns(Mode::Sale, "99").empty());
}

} // namespace
} // namespace salesstmt
