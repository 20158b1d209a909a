#include "platform/word_document.h"

#include "platform/archive.h"
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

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

/// The width in whole points that the runs of a cell need on one line, with a little to spare.
double needed(const WordCell& cell) {
    double width = 0;
    for (const auto& run : cell.runs) {
        const Font font{.family = run.font,
                        .points = static_cast<int>(run.points + 0.5),
                        .bold = run.bold,
                        .underline = run.underline};
        width += font.width_of(run.text) * 72 / units_per_inch;
    }
    return std::round(width) + 2;
}

/// The widths of the cells of a row in a table `room` points wide.
std::vector<double> cell_widths(const std::vector<WordCell>& cells, double room) {
    std::vector<double> widths;
    int unsized = 0;
    for (const auto& cell : cells) {
        widths.push_back(cell.width);
        room -= cell.width;
        unsized += cell.width > 0 ? 0 : 1;
    }
    room = std::max(0.0, room);
    if (unsized == 0)
        return widths;
    if (unsized == 1 || unsized != static_cast<int>(cells.size())) {
        for (auto& width : widths)
            if (width <= 0)
                width = room / unsized;
        return widths;
    }
    const auto left_and_right = [&](double room) {
        const double left = needed(cells.front()), right = needed(cells.back());
        widths.back() = left + right <= room ? right : room * right / (left + right);
        widths.front() = room - widths.back();
    };
    if (cells.size() == 2) {
        left_and_right(room);
        return widths;
    }
    const double middle = needed(cells[1]);
    if (std::ranges::all_of(cells[1].runs, [](const WordRun& run) { return run.text.trimmed().isEmpty(); })) {
        widths[1] = middle;
        left_and_right(room - middle);
        return widths;
    }
    // Three cells: equal outer cells keep the middle one's text in the middle of the table.
    double outer = std::max(needed(cells[0]), needed(cells[2]));
    if (room - 2 * outer < middle)
        outer = std::max(0.0, (room - middle) / 2);
    widths[0] = widths[2] = std::min(outer, room / 2);
    widths[1] = room - widths[0] - widths[2];
    return widths;
}

} // namespace

/// The line height of every paragraph, in points.
constexpr double line_points = 12;

int WordDocument::lines_per_page() const {
    // One line is kept for the rules of table rows, which stand a little higher than their text.
    return std::max(1, static_cast<int>((page_.height - page_.top - page_.bottom) / line_points) - 1);
}

void WordDocument::advance(int lines) {
    lines_ += lines;
    while (lines_ > lines_per_page())
        lines_ -= lines_per_page();
}

void WordDocument::paragraph(std::vector<WordRun> runs, Align align) {
    body_ += paragraph_xml(runs, align);
    advance(1);
}

void WordDocument::table_row(std::vector<WordCell> cells, bool rule_above, bool rule_below) {
    if (cells.empty())
        return;
    const double inside = page_.width - page_.left - page_.right;
    const auto widths =
        cell_widths(cells, page_.table_width > 0 ? std::min(page_.table_width, inside) : inside);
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
    int lines = 1;
    for (std::size_t at = 0; at < cells.size(); ++at) {
        const auto& cell = cells[at];
        const int width = twips(widths[at]);
        if (widths[at] > 0)
            lines = std::max(lines, static_cast<int>(std::ceil(needed(cell) / widths[at])));
        grid += QString("<w:gridCol w:w=\"%1\"/>").arg(width);
        row += QString("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr>").arg(width) +
               paragraph_xml(cell.runs, cell.align) + "</w:tc>";
    }
    // The cells keep no margins of their own, so that their texts start at the page's left margin, as the
    // paragraphs do, and end where the table does.
    body_ += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblInd w:w=\"0\" w:type=\"dxa\"/>" +
             borders +
             "<w:tblLayout w:type=\"fixed\"/><w:tblCellMar><w:left w:w=\"0\" w:type=\"dxa\"/>"
             "<w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr><w:tblGrid>" +
             grid + "</w:tblGrid><w:tr>" + row + "</w:tr></w:tbl>";
    advance(lines);
}

void WordDocument::page_break() {
    // The paragraph of the break stands a point high, so that a full page keeps it and the next page begins
    // with the next paragraph.
    body_ += R"(<w:p><w:pPr><w:spacing w:before="0" w:after="0" w:line="20" w:lineRule="exact"/></w:pPr>)"
             R"(<w:r><w:rPr><w:sz w:val="2"/></w:rPr><w:br w:type="page"/></w:r></w:p>)";
    lines_ = 0;
}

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
