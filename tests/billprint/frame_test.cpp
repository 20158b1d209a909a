/*
 * Drives the engine from the start of a run to its output, with doubles that record what would be
 * printed, saved or previewed. start_run sets the kind of output and bill_print composes the
 * copies. Text goes out at once unless more documents are to follow, whereas drawn pages need
 * open_session first and leave through show_preview. The tests then read the engine's context, the
 * sale's printed counter and the print log to see what counted as a print.
 */
#include "billprint/engine/loaders.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::setting;
using ::testing::ElementsAre;

std::vector<QString> texts(const std::vector<platform::PrintLine>& lines) {
    std::vector<QString> result;
    for (const auto& line : lines)
        result.push_back(line.text());
    return result;
}

// Members are built in the order written, after the base: the customer needs books and the sale
// needs the customer.
struct Frame : fixtures::EngineTest {
    int asha = books.customer("Asha Medicals");
    samples::Saved sale = books.sale(asha, "2025-04-10").line("Zinc", 2, 10).save();

    // Loads the sale again on each call, so the document shows the database as it is at that
    // moment.
    Document document() { return load_document(year, Kind::Sale, sale.key); }
    int printed() {
        return company.db().value<int>("SELECT printed FROM c_order WHERE order_no = ?", {sale.key});
    }
    int logged() {
        return company.db().value<int>("SELECT COUNT(*) FROM print_rpt WHERE sorc_rec = ?", {sale.key});
    }
};

// An open or zero end becomes 1000. A missing start stays 0, and a text without a usable number
// asks for pages 1 to 1000.
TEST(PageRange, TextsOfTheRangeAskedFor) {
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"3-5", {3, 5}}, {"3-", {3, 1000}}, {"3-0", {3, 1000}}, {"-5", {0, 5}},
        {"4", {4, 4}},   {"0", {1, 1000}},  {"ab", {1, 1000}},  {"", {1, 1000}},
    };
    for (const auto& [asked, range] : cases)
        EXPECT_EQ(page_range(asked), range) << asked;
}

TEST_F(Frame, CopiesAreNamedAndTheirPagesAskedForReachThePrinter) {
    format("Plain",
           {setting("PORT", " /dev/usb/lp1 "), setting("MPAPER_BACK", "2"), setting("MLINE_FEED", "3")});
    engine.start_run(PrintType::TextPrinter);
    composer.pages = 2;
    // With two pages a copy and numbering that runs on, the first three copies cover pages 1-2,
    // 2-3 and 3-4. The range 2-3 therefore keeps one page of the first, both of the second and one
    // of the third.
    engine.bill_print(document(), {.format = "Plain", .copies = 4, .pages = "2-3"});

    ASSERT_EQ(outputs.printed.size(), 1u);
    const auto& text = outputs.printed.front();
    const QString key = QString::number(sale.key);
    // A copy goes on with the page number where the one before it ended.
    EXPECT_THAT(texts(text.lines),
                ElementsAre(key + " Original For Recipient page 2", key + " Duplicate For Transporter page 2",
                            key + " Duplicate For Transporter page 3",
                            key + " Triplicate For Supplier page 3"));
    EXPECT_EQ(text.printer, "/dev/usb/lp1");
    EXPECT_EQ(text.stem, "BILL_PRN");
    EXPECT_EQ(text.feed.paper_back, 2);
    EXPECT_EQ(text.feed.line_feed, 3);
    EXPECT_EQ(engine.context().frame.mcopy_name, "Triplicate For Supplier");
    // Several copies of a document count as one print, both on the sale and in the log.
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(
        company.db().value<QString>("SELECT CONCAT(sorc_type, ' ', system_id, ' ', uid) FROM print_rpt"),
        "SL DESK1 7");
}

TEST_F(Frame, WithoutAPortTheInstallationsPrinterTakesTheLines) {
    format("Plain", {setting("MPAGE_LENGTH", "66")});
    engine.start_run(PrintType::TextPrinter);
    engine.bill_print(document(), {.format = "Plain"});
    ASSERT_EQ(outputs.printed.size(), 1u);
    // This is the port given to the engine by the fixture. A feed setting that the format lacks
    // comes out as 0.
    EXPECT_EQ(outputs.printed.front().printer, "/dev/usb/lp0");
    EXPECT_EQ(outputs.printed.front().feed.paper_back, 0);
}

TEST_F(Frame, OnlyAPrintThatReachedThePrinterCounts) {
    format("Plain", {setting("MPAGE_LENGTH", "66")});
    // The counter stops at 99, while the log still gains its row for the print that follows.
    company.db().exec("UPDATE c_order SET printed = 99 WHERE order_no = ?", {sale.key});
    engine.start_run(PrintType::TextPrinter);
    engine.bill_print(document(), {.format = "Plain"});
    EXPECT_EQ(printed(), 99);

    outputs.printer = fixtures::RecordingOutputs::Printer::GivenUp;
    engine.start_run(PrintType::TextPrinter);
    engine.bill_print(document(), {.format = "Plain"});
    outputs.printer = fixtures::RecordingOutputs::Printer::Fails;
    // A failing printer does not throw out of bill_print; its words reach the user as a message.
    engine.bill_print(document(), {.format = "Plain"});
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Cannot print on /dev/usb/lp0"));
    engine.bill_print(document(), {.format = "Plain", .preview = true});
    EXPECT_EQ(outputs.previewed.size(), 1u);
    // The one row is from the first print: giving up, failing and previewing add none.
    EXPECT_EQ(logged(), 1);
    EXPECT_FALSE(engine.context().run.mdoc_printed_sv);
}

TEST_F(Frame, DocumentsPrintedTogetherMakeOneOutputAndEachCounts) {
    const auto second = books.sale(asha, "2025-04-11").line("Zinc", 1, 10).save();
    format("Plain", {setting("MPAGE_LENGTH", "66")});
    engine.start_run(PrintType::TextPrinter);
    // next_document holds the lines back; the call with from_other adds its own and sends both out
    // together.
    engine.bill_print(document(), {.format = "Plain", .next_document = true});
    EXPECT_TRUE(outputs.printed.empty());
    engine.bill_print(load_document(year, Kind::Sale, second.key), {.format = "Plain", .from_other = true});
    ASSERT_EQ(outputs.printed.size(), 1u);
    EXPECT_EQ(outputs.printed.front().lines.size(), 2u);
    EXPECT_EQ(printed(), 1);
    EXPECT_EQ(company.db().value<int>("SELECT printed FROM c_order WHERE order_no = ?", {second.key}), 1);
}

TEST_F(Frame, ARunOfSeveralLeavesTheOutputToTheRun) {
    format("Plain", {setting("MLINE_FEED", "1")});
    engine.start_run(PrintType::TextFile);
    // A count above 1 makes bill_print gather lines without saving them, until write_run_text
    // writes them once under its second name.
    engine.bill_print(document(), {.format = "Plain", .count = 2});
    engine.bill_print(document(), {.format = "Plain", .count = 2});
    EXPECT_TRUE(outputs.saved.empty());
    engine.write_run_text("SR_RET", "Sale_RET", false);
    ASSERT_EQ(outputs.saved.size(), 1u);
    EXPECT_EQ(outputs.saved.front().lines.size(), 2u);
    EXPECT_EQ(outputs.saved.front().stem, "Sale_RET");
    // The feed still comes from the format used by the run's documents.
    EXPECT_EQ(outputs.saved.front().feed.line_feed, 1);
    // Text saved to a file is no print and leaves no row in the log.
    EXPECT_EQ(logged(), 0);
}

TEST_F(Frame, PageSettingsAndTheirDefaults) {
    format("Wide", {setting("MPAGE_WIDTH", "85"), setting("MLEFT_MARGIN", "300"),
                    setting("PAGE_ORIENT ", "LANDSCAPE"), setting("MBOT_MARGIN", "3"),
                    setting("AMTWORDBRACKET", "[")});
    format("Bare", {setting("MPAGE_LENGTH", "0")});
    engine.start_run(PrintType::Printer);
    // The format is named before the session opens, because the canvas takes its orientation from
    // it.
    engine.context().run.mfor_name = "Wide";
    engine.open_session();
    engine.bill_print(document(), {.format = "Wide"});
    // A reference, so the checks after the second run see that run's values.
    const auto& frame = engine.context().frame;
    EXPECT_EQ(frame.mrspg_wid, 1100);
    // The bottom margin is held at ten times its setting, 3 giving 30; without a setting it is 20.
    EXPECT_EQ(frame.mbot_margin_height, 30);
    EXPECT_EQ(frame.mamtwordbracket, "[");
    EXPECT_EQ(engine.context().ors->canvas().format().orientation, platform::Orientation::Landscape);

    engine.start_run(PrintType::TextPrinter);
    engine.bill_print(document(), {.format = "Bare"});
    // A stored length of 0 counts as not set and gives the default of 72.
    EXPECT_EQ(frame.mpage_len, 72);
    EXPECT_EQ(frame.mpage_wid, 80);
    EXPECT_EQ(frame.mrspg_wid, 330);
    EXPECT_EQ(frame.mbot_margin_height, 20);
}

TEST_F(Frame, HalfPageStyleStartsEvenCopiesHalfWayDown) {
    format("Half", {setting("FULL_PG_STYLE", "3"), setting("PAPER_SIZE ", "A5")});
    engine.start_run(PrintType::Printer);
    engine.context().run.mfor_name = "Half";
    engine.open_session();
    // A starting place other than the half-way mark, so that the move made for the second copy
    // shows. The composer double never moves the pen.
    engine.context().ors->cur_top = 40;
    engine.bill_print(document(), {.format = "Half", .copies = 2});
    const auto& pen = *engine.context().ors;
    EXPECT_EQ(pen.canvas().format().paper, platform::Paper::A5);
    EXPECT_DOUBLE_EQ(pen.cur_top, pen.footer_at / 2);
    EXPECT_TRUE(engine.context().frame.rest_half);
    EXPECT_TRUE(outputs.printed.empty());
    // Drawn pages wait for this call; with false they go to the printer instead of a preview.
    engine.show_preview("BILL", false);
    EXPECT_EQ(outputs.pages_printed, 1);
    EXPECT_TRUE(engine.context().run.mdoc_printed_sv);
    EXPECT_EQ(logged(), 0);
}

/// A Word page is the sheet of the drawn pages: the paper that the format names, or A4, 595 by 842 points. A
/// format that names none and whose item table needs a sheet wider than a letter's 8.5 inches gets that
/// width at A4's height.
TEST_F(Frame, WordPageTakesThePaperOfTheFormatOrTheWidthOfTheItemTable) {
    using fixtures::RowBuilder;
    format("Wide", {RowBuilder('M', "ITEM_NAME", 1).column(100).separators('|', '|').blanks(2, 4),
                    RowBuilder('M', "HIDDEN", 2).column(50)});
    // The builder marks both columns as printed, so the second is turned off in the table. Its 50
    // characters must not enter the width.
    company.db().exec("UPDATE bil_form SET print_it = 'N' WHERE fld_name = 'HIDDEN'");
    // 134 and the fixed 6 already come to 140, past the limit of 139.
    format("Wider", {RowBuilder('M', "ITEM_NAME", 1).column(134)});
    format("Narrow", {RowBuilder('M', "ITEM_NAME", 1).column(40), RowBuilder('M', "PAPER_SIZE", 0)});
    company.db().exec("UPDATE bil_form SET descr = 'A5' WHERE fld_name = 'PAPER_SIZE'");
    const auto page_of = [&](const QString& name) {
        engine.start_run(PrintType::Word);
        engine.bill_print(document(), {.format = name});
        const auto& page = engine.context().word->page();
        return std::pair(page.width, page.height);
    };
    // 100 + 2 + 4 + two separators + 6.
    EXPECT_EQ(page_of("Wide"), std::pair(9.5 * 72, 842.0));
    // At 12 characters to the inch, 114 characters make the 9.5 inches of the page above.
    EXPECT_EQ(engine.context().frame.mtot_wid, 114);
    // Above 139 characters the table sets no width: A4 stays.
    EXPECT_EQ(page_of("Wider"), std::pair(595.0, 842.0));
    // 148 by 210 millimetres.
    EXPECT_EQ(page_of("Narrow"), std::pair(420.0, 595.0));
}

TEST_F(Frame, FormatsOfACode) {
    // Stored out of order, so the menu has to sort by the order number.
    assign("TAXINV", "Second", 2);
    assign("TAXINV", "First", 1);
    assign("GST_SALE_ST", "Only");
    engine.start_run(PrintType::TextPrinter);
    // A single assignment is taken without a menu.
    EXPECT_TRUE(engine.find_format("GST_SALE_ST"));
    EXPECT_EQ(engine.context().run.mfor_name, "Only");

    // Picks count from 0, so 1 is Second. The empty pick stands for leaving the menu: the name
    // becomes blank, yet the call still returns true.
    prompter.picks = {1, std::nullopt};
    EXPECT_TRUE(engine.find_format("TAXINV"));
    EXPECT_EQ(engine.context().run.mfor_name, "Second");
    EXPECT_TRUE(engine.find_format("TAXINV"));
    EXPECT_EQ(engine.context().run.mfor_name, "");
    EXPECT_THAT(prompter.menus.front(), ElementsAre("First", "Second"));

    // Once something is printed, the first format is taken without asking.
    engine.context().run.mprinted = true;
    EXPECT_TRUE(engine.find_format("TAXINV"));
    EXPECT_EQ(engine.context().run.mfor_name, "First");
    engine.context().run.mfor_name = "Kept";
    // A code without formats returns false and leaves the name as it was.
    EXPECT_FALSE(engine.find_format("CHALLAN"));
    EXPECT_EQ(engine.context().run.mfor_name, "Kept");

    engine.context().run.mprinted = false;
    // Equal to Kept but for case and a trailing blank, so there is no choice to offer. Series
    // differs and brings up the third menu.
    engine.context().run.mfor_name1 = "kept ";
    EXPECT_TRUE(engine.find_format("", true));
    engine.context().run.mfor_name1 = "Series";
    prompter.picks = {1};
    engine.find_format("", true);
    EXPECT_EQ(engine.context().run.mfor_name, "Series");
    EXPECT_EQ(prompter.menus.size(), 3u);
}

TEST_F(Frame, TheFormatsOutputSettingDecidesTheRun) {
    format("Text", {setting("DOS_WINDOW", "D")});
    format("Pages", {setting("DOS_WINDOW", "W")});
    format("Blank", {setting("DOS_WINDOW", " ")});
    format("None", {setting("MPAGE_LENGTH", "66")});
    engine.start_run(PrintType::Printer);
    engine.context().run.mfor_name = "Text";
    EXPECT_EQ(engine.dos_wind_printing(), PrintType::TextPrinter);
    EXPECT_EQ(engine.context().run.mdos_wind, OutputKind::TextPrinter);
    engine.context().run.mfor_name = "Pages";
    EXPECT_EQ(engine.dos_wind_printing(), PrintType::Printer);
    engine.context().run.mfor_name = "Blank";
    // A blank setting gives no print type, unlike a format without the row, which prints pages.
    EXPECT_EQ(engine.dos_wind_printing(), std::nullopt);
    EXPECT_EQ(engine.context().run.mdos_wind, OutputKind::Pages);
    engine.context().run.mfor_name = "None";
    EXPECT_EQ(engine.dos_wind_printing(), PrintType::Printer);
}

} // namespace
} // namespace billprint
