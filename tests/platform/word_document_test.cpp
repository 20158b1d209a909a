#include "platform/archive.h"
#include "platform/text_printing.h"
#include "platform/word_document.h"

#include <QFile>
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

TEST(PrinterCodes, SingleCommandsGiveTheirBytes) {
    const PrintLine line =
        PrintLine(Codes{Code::Elite, Code::Condense}) + "x" +
        PrintLine(Codes{Code::Pica, Code::CondenseEnd, Code::Widen, Code::WidenEnd}) +
        PrintLine(Codes{Code::DraftQuality, Code::LetterQuality, Code::RomanFace, Code::SansSerifFace});
    EXPECT_EQ(printer_bytes({line}),
              QByteArray("\033M\017x\033P\022\016\024\033x\0\033x1\033k\0\033k1\r\n", 23));
}

} // namespace
