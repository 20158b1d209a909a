#pragma once

#include "platform/printout.h"

#include <vector>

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

/// The captions, each behind one blank and fitted to its column; a caption too long for it is cut.
QString heading_line(const PrintColumns& columns);

/// The cells that `text_of` gives, each behind one blank, or behind a bar between columns, and fitted. A text
/// too long for its column is cut. A figure that does not fit loses the blanks that pad it, and if it still
/// does not fit it fills the column with "*", as a number picture does, since a cut figure would read as a
/// smaller one. The bar stands before every column but the first; with `first_chosen` false the columns'
/// first is not the first of those the user ordered (that one is not printed), and takes a bar too.
QString row_line(const PrintColumns& columns, const std::function<QString(const PrintColumn&)>& text_of,
                 bool line_between, bool first_chosen = true);

/// A text in a column of `width` places of a line laid by hand, where the next column follows with no blank
/// of its own: cut to `width` - 1 and filled to `width`, so that a text filling its column never touches
/// the next one, in text and on drawn pages alike.
QString column_text(const QString& text, int width);

/// Widens each right-aligned column to the widest of its cells in `rows` (one text a column, in the columns'
/// order), leading and trailing blanks not counted, so that no figure of the list is cut or starred. With
/// `blanks_run_together`, a cell counts as `row_line` fits a figure at the most, its runs of blanks as one.
/// Other columns keep their widths.
void widen_for_figures(PrintColumns& columns, const std::vector<QStringList>& rows,
                       bool blanks_run_together = false);

/// The firm's name, address, tax numbers and drug licence, centred, as far as the heading options tick them.
void firm_heading(Printout& out);
/// The same for a report that decides on those options itself.
void firm_heading(Printout& out, const HeadingOptions& ticked);

/// A centred title: double width and more condensed on a text printer, bold when drawn.
void title_line(Printout& out, const QString& title);

/// The codes that set a text printer to the chosen style, and to bold when that is ticked.
PrintLine style_codes(const Printout& out);

/// `heading` between two rules, as wide as it or `rule_width` letters, on drawn pages too. It sets a text
/// printer to the chosen style, and to bold when that is ticked. A `rule_letter` other than "-" makes each
/// rule a row of that letter, on drawn pages too.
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
    int rule_width = 0;        ///< of the rules, in letters of the body; 0 for the heading's width
    QChar heading_rule = u'-'; ///< the letter of the rules around the column heading
    TextBreak text_break = TextBreak::Contd;
};

/// Lays a list out. A page that is continued ends as `text_break` says.
void print_listing(Printout& out, const Listing& listing);

/// The frame of a list whose pages carry their number under the title, beside the "Contd." frame of
/// `Listing`. A page heading is the title, the heading lines, the page number, the column heading at the
/// pitch its width needs, and a rule of "_". A text page breaks once five lines are left, after a rule of "_"
/// as long as the last line; the next begins with the firm's block or with the top margin's lines, empty.
class NumberedFrame {
public:
    struct Spec {
        QString title;
        QStringList heading_lines = {}; ///< the empty ones are left out
        QString heading = {};           ///< the column heading
        /// The firm's block with its top margin; empty when the firm is not printed.
        std::function<void(Printout&)> firm_block = {};
        bool on_each_page = false; ///< the firm's block begins every page, not the first alone
        int top_margin = 0;        ///< lines above a page; 0 gives two
        int page_length = 0;       ///< of a text page; 0 for one page without end
    };

    NumberedFrame(Printout& out, Spec spec);

    /// The firm's block, when it is printed.
    void firm_block();
    /// The page heading. Each one counts a page.
    void page_heading();
    /// After a line: when the page is full, ends it and begins the next, where `repeat` writes its heading.
    void check(const PrintLine& last, const std::function<void()>& repeat);
    /// The margin lines above the firm's block, each setting a text printer to normal print.
    void top_margin();

    /// The column heading, once its columns are laid.
    void set_heading(const QString& heading) { spec_.heading = heading; }
    int page_no() const { return page_no_; }

private:
    bool is_full() const;

    Printout& out_;
    Spec spec_;
    int page_no_ = 0;
};

/// The pitch code that a text line of `width` characters is printed at: pica or elite, condensed or not.
PrintLine pitch_for(int width);

} // namespace platform
