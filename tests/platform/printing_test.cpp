#include "output_support.h"
#include "platform/files.h"
#include "platform/listing.h"
#include "platform/page_output.h"
#include "platform/text_printing.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace platform;

namespace {

const PrintColumns columns{{"NAME", "Name", 12}, {"AMOUNT", "Amount", 8, Align::Right}};

Printout party_list(PrintSetup setup, int parties, TextBreak text_break = TextBreak::Contd) {
    setup.firm = {.name = "Asha Medicals", .address = {"12 Fort Road"}};
    setup.heading = {.firm_name = true, .with_address = true};
    Listing listing{.first_heading = [](Printout& out) { firm_heading(out); },
                    .later_heading = [](Printout& out) { title_line(out, "Parties"); },
                    .heading = heading_line(columns),
                    .text_break = text_break};
    for (int party = 1; party <= parties; ++party) {
        const auto text_of = [&](const PrintColumn& column) {
            return QString(column.key == "NAME" ? "Party %1" : "%1.00").arg(party);
        };
        listing.lines.emplace_back(row_line(columns, text_of, true));
    }
    Printout out(setup);
    print_listing(out, listing);
    return out;
}

} // namespace

TEST(TextPrinting, CodesTakeNoRoomAndReachOnlyThePrinter) {
    const std::vector lines{PrintLine{}.at(3, bold("C/F")).ending_at(12, "5.00") + "   ",
                            PrintLine("x  ") + Code::MoreCondensedOff};
    const PaperFeed feed{.paper_back = 2, .line_feed = 1};

    EXPECT_EQ(printer_bytes(lines, feed), "\033j\036\033j\036  \033EC/F\033F   5.00\r\nx\022\r\n\r\n");
    EXPECT_EQ(text_file_bytes(lines, feed), "  C/F   5.00\r\nx\r\n\r\n");
}

TEST(TextPrinting, ANameCannotSteerThePrinter) {
    const std::vector lines{PrintLine("A\033@\f\r\n\u009b\u00e9\u091bZ")};
    EXPECT_EQ(printer_bytes(lines), "A @    e?Z\r\n");
}

TEST(TextPrinting, ADeadPrinterIsReported) {
    EXPECT_THROW(send_to_printer("/dev/full", "x"), FileError);
    EXPECT_THROW(send_to_printer("/dev/lp-unplugged", "x"), FileError);
    EXPECT_NO_THROW(send_to_printer("/dev/null", "x"));
}

TEST(TextPrinting, ThePrintQueueGetsTheBytesRaw) {
    const QTemporaryDir folder;
    const auto install_lp = [&](const QByteArray& script) {
        replace_file(folder.filePath("lp"), "#!/bin/sh\n" + script);
        QFile::setPermissions(folder.filePath("lp"), QFile::ReadOwner | QFile::ExeOwner);
    };
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", folder.path().toUtf8() + ":" + qgetenv("PATH"));

    install_lp("{ echo \"$@\"; cat; } > \"$0.job\"");
    send_to_printer("PRN", "\033Ebill");
    EXPECT_EQ(read_file(folder.filePath("lp.job")), "-s -o raw\n\033Ebill");

    install_lp("exit 1");
    EXPECT_THROW(send_to_printer("PRN", "bill"), FileError);
}

TEST(Printout, WideHeadingsAreCentredByTheirPrintedWidth) {
    const auto indent = [](bool to_printer) {
        return Printout({.to_printer = to_printer})
            .centre("ASHA MEDIC", double_width_pitch)
            .text()
            .indexOf('A');
    };
    EXPECT_EQ(indent(false), 35);
    EXPECT_EQ(indent(true), 30);
    EXPECT_EQ(Printout({.page_width = 4}).centre("Too wide").text(), "Too wide");
}

TEST(Printout, ATextListIsContinuedOnPagesOfExactlyThePageLength) {
    const auto lines = party_list({.page_length = 20, .page_width = 22}, 10).lines();

    ASSERT_EQ(lines.size(), 28U);
    EXPECT_EQ(lines[0].text(), "    Asha Medicals");
    EXPECT_EQ(lines[3].text(), " Name           Amount");
    EXPECT_EQ(lines[13].text(), " Party 9     |    9.00");
    EXPECT_EQ(lines[15].text(), "                Contd.");
    EXPECT_EQ(lines[23].text().trimmed(), "Parties");
    EXPECT_EQ(lines[27].text(), " Party 10    |   10.00");
    EXPECT_EQ(party_list({.page_length = 20}, 9).page_no(), 1);
}

TEST(TextPrinting, AnUnderscoredBreakEndsAPageFiveLinesEarlyWithARuleAndFourEmptyLines) {
    // The first heading takes 5 lines, so with 20 to a page the tenth row leaves five and breaks the page.
    const auto lines = party_list({.page_length = 20, .page_width = 22}, 12, TextBreak::Underscored).lines();

    ASSERT_EQ(lines.size(), 26U);
    EXPECT_EQ(lines[14].text(), " Party 10    |   10.00");
    EXPECT_EQ(lines[15].text(), QString(22, u'_'));
    for (int empty = 16; empty < 20; ++empty)
        EXPECT_EQ(lines[empty].text(), "") << empty;
    EXPECT_EQ(lines[20].text().trimmed(), "Parties") << "the next heading follows at once";
    EXPECT_EQ(lines[21].text(), QString(22, u'-'));
    EXPECT_EQ(lines[22].text(), " Name           Amount");
    EXPECT_EQ(lines[25].text(), " Party 12    |   12.00");

    // A break after the last row still ends the page and heads the next one.
    const Printout ten = party_list({.page_length = 20, .page_width = 22}, 10, TextBreak::Underscored);
    ASSERT_EQ(ten.lines().size(), 24U);
    EXPECT_EQ(ten.lines()[15].text(), QString(22, u'_'));
    EXPECT_EQ(ten.lines().back().text(), QString(22, u'-'));
    EXPECT_EQ(ten.page_no(), 2);

    // Drawn pages keep their own break.
    const Printout drawn = party_list({.type = PrintType::Pages}, 100, TextBreak::Underscored);
    EXPECT_EQ(drawn.canvas().pages().size(), 2U);
}

TEST(Printout, EarlierPagesAreCountedButLeftOut) {
    for (const auto type : {PrintType::Text, PrintType::Pages}) {
        Printout out({.type = type, .page_length = 5});
        out.output_from_page(3);
        for (const char* text : {"one", "two", "three"}) {
            out.line(text);
            out.new_page();
        }
        EXPECT_EQ(out.measure([](Printout& trial) { trial.blank(3); }), 3);
        if (out.is_text()) {
            EXPECT_EQ(text_file_bytes(out.lines()), "three\r\n\r\n\r\n\r\n\r\n");
        } else {
            ASSERT_EQ(out.canvas().pages().size(), 1U);
            EXPECT_EQ(std::get<TextMark>(out.canvas().pages()[0].at(0)).text, "three");
        }
    }
}

TEST(Printout, BoldRunsAndOtherScriptsKeepTheColumns) {
    Printout out({.type = PrintType::Pages, .left_margin = 20});
    out.line(PrintLine("\u0936\u0930\u094d\u092e\u093e").at(11, bold("C/F")));

    const auto& run = std::get<TextMark>(out.canvas().pages()[0].at(1));
    EXPECT_TRUE(run.font.bold);
    EXPECT_NEAR(run.at.x(), 20 + 10 * 8, 0.1); // ten-point Courier has twelve letters to the inch
}

TEST(Printout, AFigureThatDoesNotFitItsColumnShowsAsterisksWhereATextIsCut) {
    struct Case {
        QString text;
        bool figure;
        QString cell;
    };
    const Case cases[] = {
        {"1,23,456.78", true, "******"},    // cut to "1,23,4" it would read as a smaller sum
        {"1234567", true, "******"},        // one digit too many
        {"     12.50", true, " 12.50"},     // the blanks before a figure are padding, not digits
        {"Dr 99999.00", true, "******"},    // a side and its figure are one
        {"123456", true, "123456"},         // exactly the width
        {"Asha Medicals", false, "Asha M"}, // a text is cut as before
    };
    for (const Case& c : cases) {
        const PrintColumns narrow{{"X", "X", 6, Align::Right, c.figure}};
        EXPECT_EQ(row_line(
                      narrow, [&](const PrintColumn&) { return c.text; }, false),
                  " " + c.cell)
            << c.text.toStdString();
    }
}

/// A list's drawn rules are as long as its heading of 22 letters (a blank and 12, a bar and 8), as the text
/// print's dashes are, not as wide as the page.
TEST(Printout, ADrawnListIsRuledAsFarAsItsColumns) {
    const Font font{"Courier New", 10};
    const Printout out = party_list({.type = PrintType::Pages, .font = font}, 3);
    std::vector<double> rules;
    for (const Mark& mark : out.canvas().pages().front())
        if (const auto* rule = std::get_if<LineMark>(&mark))
            rules.push_back(rule->line.length());
    ASSERT_EQ(rules.size(), 2U);
    for (const double length : rules)
        EXPECT_NEAR(length, font.width_of(QString(22, 'M')), 0.01);
}

/// A text laid by hand in a column that the next follows at once keeps a blank before it.
TEST(Printout, AColumnTextFillingItsColumnKeepsABlankBeforeTheNext) {
    const std::tuple<QString, int, QString> cases[] = {
        {"ASHA", 6, "ASHA  "},          // a short text is filled
        {"ASHA M", 6, "ASHA  "},        // one that fills its column loses its last letter
        {"ASHA MEDICALS", 6, "ASHA  "}, // a longer one is cut one short
        {"PIA CO", 7, "PIA CO "},       // one place short of the column fits whole
        {"", 6, "      "},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(column_text(text, width), expected) << text.toStdString();
}

TEST(Printout, ACellStarsAFigureTooWideForItAndCutsAText) {
    const std::tuple<QString, Align, QString> cases[] = {
        {"1,23,45,678.50", Align::Right, "********"}, // cut to "1,23,45," it would read as a smaller sum
        {"-123456789", Align::Right, "********"},     {"12345.00 Cr", Align::Right, "********"},
        {"   1234.50", Align::Right, " 1234.50"}, // the blanks before a figure are padding
        {"12345678", Align::Right, "12345678"},   // exactly the width
        {"Page-   12", Align::Right, "Page-   "}, // a text is cut as before
        {"123456789", Align::Left, "12345678"},   // a number in a text column, such as a reference
    };
    for (const auto& [text, align, expected] : cases)
        EXPECT_EQ(platform::cell(text, 8, align), expected) << text.toStdString();
}

TEST(PrintSetup, StyleAndSizeFollowTheWidthOfTheReport) {
    using enum PrintStyle;
    for (const auto& [width, style] : {std::pair{79, Normal},
                                       {80, Condense},
                                       {96, MoreCondense},
                                       {131, MoreCondense},
                                       {132, MostCondense},
                                       {200, MostCondense}})
        EXPECT_EQ(style_for(width, 80), style) << width;

    // A letter is 0.8 units wide for each point, and five spare letters are counted.
    using enum Orientation;
    const std::pair<int, PageFit> fits[] = {
        {86, {10, Portrait, true}},   {87, {9, Portrait, true}},    {125, {7, Portrait, true}},
        {126, {10, Landscape, true}}, {135, {9, Landscape, true}},  {136, {8, Landscape, true}},
        {191, {7, Landscape, true}},  {192, {7, Landscape, false}},
    };
    for (const auto& [width, fit] : fits)
        EXPECT_EQ(getwidth(width, Font{}), fit) << width;
}

TEST(PageOutput, APdfHoldsEveryLineAsText) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.PDF");
    write_pdf(party_list({.type = PrintType::Pages}, 100).canvas(), path);

    const QStringList pages = output_of("pdftotext", {"-layout", path, "-"}).simplified().split("Contd.");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].startsWith("Asha Medicals 12 Fort Road Name Amount Party 1 | 1.00"));
    EXPECT_TRUE(pages[1].endsWith("Party 100 | 100.00"));
    EXPECT_EQ(pages.join("").count("Party "), 100);
    EXPECT_TRUE(
        output_of("pdfinfo", {path}).simplified().contains(QRegularExpression("Pages: 2 .*\\(A4\\)")));
}

TEST(PageOutput, ATifHasAPictureForEachPage) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("list.TIF");
    Canvas canvas({.paper = Paper::A5, .orientation = Orientation::Landscape});
    canvas.draw(TextMark{.at = {20, 20}, .text = "Plain"});
    canvas.new_page();
    canvas.draw(BoxMark{.box = {0, 0, 96, 96}, .colour = Qt::red, .filled = true});
    write_tif(canvas, path);

    const QString info = output_of("tiffinfo", {"-D", path});
    EXPECT_EQ(info.count("Image Width: 1654 Image Length: 1166"), 2) << info.toStdString();
    EXPECT_EQ(info.count("RGB color"), 1);
    const QImage page = page_image(canvas.pages()[1], canvas.format(), 200);
    EXPECT_EQ(page.pixelColor(198, 198), Qt::red);
    EXPECT_EQ(page.pixelColor(202, 202), Qt::white);
}
