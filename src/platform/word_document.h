#pragma once

#include "platform/print_line.h"

#include <QString>

#include <vector>

namespace platform {

/// A piece of a paragraph in one look.
struct WordRun {
    QString text;
    QString font = "Courier New";
    double points = 11;
    bool bold = false;
    bool underline = false;
};

/// A cell of a one-row table, with its share of the table's width in points.
struct WordCell {
    std::vector<WordRun> runs;
    Align align = Align::Left;
    double width = 0; ///< 0 shares what the other cells leave, by what each holds
};

/// A Word document built from paragraphs, one-row tables and breaks, and saved as a .docx file.
class WordDocument {
public:
    /// The page, in points.
    struct Page {
        double width = 612;
        double height = 792;
        double left = 18, right = 18, top = 36, bottom = 36;
        /// How wide one-row tables run from the left margin; 0, or more than the room, for the whole width
        /// inside the margins.
        double table_width = 0;
    };

    Page& page() { return page_; }
    const Page& page() const { return page_; }

    /// A paragraph of runs; one without runs is an empty line.
    void paragraph(std::vector<WordRun> runs, Align align = Align::Left);
    /// A row of one to three cells, ruled above or below when asked. Cells without a width share what the
    /// others leave: one alone takes it all; of three, the outer two are as wide as the wider of their texts
    /// needs and the middle one, whose text stays centred on the table, takes the rest; of two, the right one
    /// is as wide as its text needs. A text that needs more than is left wraps in its cell.
    void table_row(std::vector<WordCell> cells, bool rule_above = false, bool rule_below = false);
    /// Goes on at the top of a new page.
    void page_break();
    bool empty() const { return body_.isEmpty(); }

    /// How many lines a page holds between its top and bottom margins: every paragraph, and every line of a
    /// table row's cells, stands 12 points high.
    int lines_per_page() const;
    /// The lines typed on the page that the document has reached, where the next one goes.
    int lines_on_page() const { return lines_; }

    /// The document's body as WordprocessingML, for tests.
    const QString& body() const { return body_; }
    /// Writes the document, replacing `path` only when it is complete. Throws ArchiveError when that fails.
    void save(const QString& path) const;

private:
    /// Counts lines typed, going on to a new page as the word processor does when one is full.
    void advance(int lines);

    Page page_;
    QString body_;
    int lines_ = 0;
};

} // namespace platform
