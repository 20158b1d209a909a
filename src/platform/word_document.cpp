#include "platform/word_document.h"

#include "platform/archive.h"

#include <algorithm>

namespace platform {

namespace {

/// Word measures the page in twentieths of a point, fonts in half points.
int twips(double points) { return static_cast<int>(points * 20 + 0.5); }

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString alignment(Align align) {
    switch (align) {
    case Align::Right: return "right";
    case Align::Centre: return "center";
    case Align::Left: break;
    }
    return "left";
}

QString run_xml(const WordRun& run) {
    QString look = QString("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\"/>").arg(escaped(run.font));
    if (run.bold)
        look += "<w:b/>";
    if (run.underline)
        look += "<w:u w:val=\"single\"/>";
    look += QString("<w:sz w:val=\"%1\"/>").arg(static_cast<int>(run.points * 2 + 0.5));
    return "<w:r><w:rPr>" + look + "</w:rPr><w:t xml:space=\"preserve\">" + escaped(run.text) +
           "</w:t></w:r>";
}

/// Paragraphs stand close together, as lines of a printed bill do.
QString paragraph_xml(const std::vector<WordRun>& runs, Align align) {
    QString xml =
        "<w:p><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"exact\"/><w:jc w:val=\"" +
        alignment(align) + "\"/></w:pPr>";
    for (const auto& run : runs)
        xml += run_xml(run);
    return xml + "</w:p>";
}

const char content_types[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" )"
    R"(ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

const char package_relations[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" )"
    R"(Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" )"
    R"(Target="word/document.xml"/></Relationships>)";

} // namespace

void WordDocument::paragraph(std::vector<WordRun> runs, Align align) { body_ += paragraph_xml(runs, align); }

void WordDocument::table_row(std::vector<WordCell> cells, bool rule_above, bool rule_below) {
    if (cells.empty())
        return;
    // Cells without a width share what the others leave of the width inside the margins.
    double left = page_.width - page_.left - page_.right;
    int unsized = 0;
    for (const auto& cell : cells) {
        left -= cell.width;
        unsized += cell.width > 0 ? 0 : 1;
    }
    const double even = unsized ? std::max(0.0, left) / unsized : 0;
    QString borders;
    if (rule_above || rule_below) {
        borders = "<w:tblBorders>";
        if (rule_above)
            borders += R"(<w:top w:val="single" w:sz="4" w:space="0" w:color="000000"/>)";
        if (rule_below)
            borders += R"(<w:bottom w:val="single" w:sz="4" w:space="0" w:color="000000"/>)";
        borders += "</w:tblBorders>";
    }
    QString grid, row;
    for (const auto& cell : cells) {
        const int width = twips(cell.width > 0 ? cell.width : even);
        grid += QString("<w:gridCol w:w=\"%1\"/>").arg(width);
        row += QString("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>").arg(width) +
               paragraph_xml(cell.runs, cell.align) + "</w:tc>";
    }
    body_ += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblLayout w:type=\"fixed\"/>" + borders +
             "</w:tblPr><w:tblGrid>" + grid + "</w:tblGrid><w:tr>" + row + "</w:tr></w:tbl>";
}

void WordDocument::page_break() { body_ += R"(<w:p><w:r><w:br w:type="page"/></w:r></w:p>)"; }

void WordDocument::save(const QString& path) const {
    const QString section =
        QString(
            "<w:sectPr><w:pgSz w:w=\"%1\" w:h=\"%2\"/><w:pgMar w:top=\"%3\" w:right=\"%4\" w:bottom=\"%5\" "
            "w:left=\"%6\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/></w:sectPr>")
            .arg(twips(page_.width))
            .arg(twips(page_.height))
            .arg(twips(page_.top))
            .arg(twips(page_.right))
            .arg(twips(page_.bottom))
            .arg(twips(page_.left));
    const QString document =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
        body_ + section + "</w:body></w:document>";
    write_archive(path, {{"[Content_Types].xml", {}, content_types},
                         {"_rels/.rels", {}, package_relations},
                         {"word/document.xml", {}, document.toUtf8()}});
}

} // namespace platform
