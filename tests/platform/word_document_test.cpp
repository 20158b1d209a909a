#include "platform/archive.h"
#include "platform/text_printing.h"
#include "platform/word_document.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString unpacked(const QTemporaryDir& folder, const QString& name) {
    QFile file(folder.filePath("out/" + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool well_formed(const QString& xml) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

TEST(WordDocument, SavesParagraphsTablesAndThePageAsAPackage) {
    WordDocument document;
    document.page().width = 720;
    document.paragraph({{.text = "Asha & Sons <Pune>", .bold = true}, {.text = "  GSTIN", .points = 9}},
                       Align::Centre);
    document.table_row(
        {{{{.text = "Total"}}}, {{{.text = "1,250.00", .underline = true}}, Align::Right, 200}}, true, true);
    document.page_break();
    document.paragraph({});

    QTemporaryDir folder;
    const QString path = folder.filePath("BILL.docx");
    document.save(path);
    ASSERT_EQ(extract_archive(path, folder.filePath("out")), 3);

    const QString xml = unpacked(folder, "word/document.xml");
    EXPECT_TRUE(well_formed(xml));
    EXPECT_TRUE(well_formed(unpacked(folder, "[Content_Types].xml")));
    EXPECT_TRUE(xml.contains("Asha &amp; Sons &lt;Pune&gt;"));
    EXPECT_TRUE(xml.contains(R"(<w:jc w:val="center"/>)"));
    EXPECT_TRUE(xml.contains(R"(<w:sz w:val="18"/>)"));
    EXPECT_TRUE(xml.contains(R"(<w:top w:val="single")") && xml.contains(R"(<w:bottom w:val="single")"));
    // The cell without a width takes what the other leaves of the 684 points inside the margins.
    EXPECT_TRUE(xml.contains(R"(<w:tcW w:w="4000" w:type="dxa"/>)"));
    EXPECT_TRUE(xml.contains(R"(<w:tcW w:w="9680" w:type="dxa"/>)"));
    EXPECT_TRUE(xml.contains(R"(<w:pgSz w:w="14400")"));
    EXPECT_TRUE(xml.contains(R"(<w:br w:type="page"/>)"));
}

/// The widths of the cells of the document's tables, in twentieths of a point.
std::vector<int> cell_widths(const WordDocument& document) {
    std::vector<int> widths;
    static const QRegularExpression cell(R"x(<w:tcW w:w="(\d+)")x");
    for (auto match = cell.globalMatch(document.body()); match.hasNext();)
        widths.push_back(match.next().captured(1).toInt());
    return widths;
}

/// A page of A4, 842 points high less margins of 36 at top and bottom, holds 770 points: 64 lines of 12, of
/// which one is kept for the rules of table rows. A line beyond them goes on to the next page, as the word
/// processor takes it, and a page break starts a page that holds nothing yet.
TEST(WordDocument, CountsTheLinesOfThePageThatItHasReached) {
    WordDocument document;
    document.page().height = 842;
    ASSERT_EQ(document.lines_per_page(), 63);
    for (int line = 0; line < 62; ++line)
        document.paragraph({{.text = "Zinc 20"}});
    // A party's name of 60 letters of Courier New 11 needs 396 points and more; in a cell of 200 it takes two
    // lines.
    document.table_row({{{{.text = QString(60, 'A')}}, Align::Left, 200}});
    EXPECT_EQ(document.lines_on_page(), 1);
    document.paragraph({});
    EXPECT_EQ(document.lines_on_page(), 2);
    document.page_break();
    EXPECT_EQ(document.lines_on_page(), 0);
    // The break's paragraph stands a point high, so that a full page keeps it.
    EXPECT_TRUE(document.body().endsWith(
        R"(<w:p><w:pPr><w:spacing w:before="0" w:after="0" w:line="20" w:lineRule="exact"/></w:pPr>)"
        R"(<w:r><w:rPr><w:sz w:val="2"/></w:rPr><w:br w:type="page"/></w:r></w:p>)"));
}

TEST(WordDocument, CellsShareTheTableByWhatTheyHold) {
    WordDocument document;
    // 612 points less the margins leave 576; the table is 500 wide.
    document.page().table_width = 500;
    const WordRun title{.text = QString(50, 'T'), .points = 10};
    // A title of 50 letters of Courier New 10 needs 300 points: in the middle of three cells of a third each
    // it would wrap.
    document.table_row({{}, {{title}, Align::Centre}, {}});
    // A title of 40 letters beside a copy's name on the right, of 20 letters: 240 and 120 points.
    document.table_row({{},
                        {{{.text = QString(40, 'T'), .points = 10}}, Align::Centre},
                        {{{.text = QString(20, 'C'), .points = 10}}, Align::Right}});
    // A party's name on the left and a bill's number on the right: the right cell hugs its 10 letters.
    document.table_row({{{{.text = "Asha Medicals", .points = 10}}},
                        {{{.text = "No. : 4117", .points = 10}}, Align::Right}});
    const auto widths = cell_widths(document);
    ASSERT_EQ(widths.size(), 8u);
    // The empty outer cells need only the 2 points to spare; the middle one takes the other 496.
    EXPECT_EQ(widths[0], 40);
    EXPECT_EQ(widths[1], 9920);
    EXPECT_EQ(widths[2], 40);
    // 122 points on either side keep the title in the middle; 256 are left for its 242.
    EXPECT_EQ(widths[3], 2440);
    EXPECT_EQ(widths[4], 5120);
    EXPECT_EQ(widths[5], 2440);
    // 10 letters are 60 points and 2 to spare; the party's cell takes the other 438.
    EXPECT_EQ(widths[6], 8760);
    EXPECT_EQ(widths[7], 1240);
}

TEST(PrinterCodes, SingleCommandsGiveTheirBytes) {
    const PrintLine line =
        PrintLine(Codes{Code::Elite, Code::Condense}) + "x" +
        PrintLine(Codes{Code::Pica, Code::CondenseEnd, Code::Widen, Code::WidenEnd}) +
        PrintLine(Codes{Code::DraftQuality, Code::LetterQuality, Code::RomanFace, Code::SansSerifFace});
    EXPECT_EQ(printer_bytes({line}),
              QByteArray("\033M\017x\033P\022\016\024\033x\0\033x1\033k\0\033k1\r\n", 23));
}

} // namespace
