#pragma once

#include "platform/printout.h"

namespace platform {

/// A column of a printed list.
struct PrintColumn {
    QString key;     ///< what it shows (`FLDNAME`), in capitals
    QString caption; ///< its printed heading
    int width = 0;   ///< in characters
    Align align = Align::Left;
    bool figure = false; ///< an amount, a quantity or another number, which is never cut
};
using PrintColumns = std::vector<PrintColumn>;

/// The captions, each behind one blank and fitted to its column.
QString heading_line(const PrintColumns& columns);

/// The cells that `text_of` gives, each behind one blank, or behind a bar between columns, and fitted. A text
/// too long for its column is cut. A figure that does not fit loses the blanks that pad it, and if it still
/// does not fit it fills the column with "*", as a number picture does, since a cut figure would read as a
/// smaller one.
QString row_line(const PrintColumns& columns, const std::function<QString(const PrintColumn&)>& text_of,
                 bool line_between);

/// The firm's name, address, tax numbers and drug licence, centred, as far as the heading options tick them.
void firm_heading(Printout& out);
/// The same for a report that decides on those options itself.
void firm_heading(Printout& out, const HeadingOptions& ticked);

/// A centred title: double width and more condensed on a text printer, bold when drawn.
void title_line(Printout& out, const QString& title);

/// The codes that set a text printer to the chosen style, and to bold when that is ticked.
PrintLine style_codes(const Printout& out);

/// `heading` between two rules, as wide as it or `rule_width` letters. It sets a text printer to the chosen
/// style, and to bold when that is ticked. A `rule_letter` other than "-" makes each rule a row of that
/// letter, on drawn pages too.
void column_heading(Printout& out, const QString& heading, int rule_width = 0, QChar rule_letter = u'-');

/// How a text page of a list that runs on to the next one ends. Drawn pages always end as `Contd` does.
enum class TextBreak {
    /// Six lines before the page's end and never after the last line: a rule and "Contd.", the rest of the
    /// page empty, and three empty lines above the next heading.
    Contd,
    /// Five lines before the page's end, after any line, the last too: a rule of "_" as long as that line and
    /// four empty lines, which the page does not count; the next heading follows at once.
    Underscored,
    /// Four lines before the page's end, after any line, the last too: a rule as long as the heading in the
    /// chosen style, the rest of the page empty, and three empty lines above the next heading. Drawn pages
    /// end with the rule alone.
    Ruled,
};

/// A plain list: headings, then lines that run on from page to page.
struct Listing {
    std::function<void(Printout&)> first_heading; ///< above the column heading of the first page
    std::function<void(Printout&)> later_heading; ///< of the other pages
    QString heading;                              ///< the column heading
    std::vector<PrintLine> lines = {};
    int rule_width =
        0; ///< of the rules, in letters of the body; 0 for the heading's width, across drawn pages
    QChar heading_rule = u'-'; ///< the letter of the rules around the column heading
    TextBreak text_break = TextBreak::Contd;
};

/// Lays a list out. A page that is continued ends as `text_break` says.
void print_listing(Printout& out, const Listing& listing);

} // namespace platform
