#pragma once

#include "platform/print_setup.h"

#include <limits>

#include <functional>

namespace platform {

/// How many normal columns one letter of a heading takes on a text printer.
inline constexpr double double_width_pitch = 2;
inline constexpr double title_pitch = 1.2; ///< double width and more condensed at once

/// A report as it is composed, line by line. The layout is written once: by the setup's type it becomes text
/// lines with printer codes, or drawn pages on which the bold, underline and italic codes change the face.
///
///     out.centred(firm.name, times(18, true));
///     for (const Row& row : rows) {
///         if (out.lines_left() < 4) { carry_forward(out); out.new_page(); heading(out); }
///         out.line(PrintLine{date}.at(11, row.particular).ending_at(62, debit));
///     }
/// The pages of a print that the user asks for: the number of the first page, and the first and the last
/// that are put out. A first page below the numbering counts from the numbering; a last one below it means
/// no end.
struct PageRange {
    int numbering_from = 1;
    int first = 1;
    int last = 0;
};

class Printout {
public:
    explicit Printout(PrintSetup setup = {});

    const PrintSetup& setup() const { return setup_; }
    bool is_text() const { return setup_.type == PrintType::Text; }

    /// A line of the body, drawn in the setup's font or in another fixed-pitch one.
    void line(const PrintLine& line) { this->line(line, setup_.font); }
    void line(const PrintLine& line, const Font& font);
    /// A heading line. Text: centred on the page width, each letter taking `pitch` columns when it goes to
    /// the printer. Pages: centred in `font`.
    void centred(const PrintLine& line, const Font& font, double pitch = 1);
    /// Text: `line` as it is. Pages: without its leading blanks, aligned across the report's width in `font`.
    void aligned(const PrintLine& line, const Font& font, Align align);
    /// Pages: `line` aligned across the report's width in `font` on the line drawn last, which takes no room
    /// of its own. Text: nothing, for a text layout writes it into that line itself.
    void beside(const PrintLine& line, const Font& font, Align align);
    /// Text: `before` (printer codes), then `width` dashes. Pages: a thin line across the report, or, when
    /// not `across`, as long as `width` letters of the body.
    void rule(int width, const PrintLine& before = {}, bool across = true);
    /// Empty lines.
    void blank(int count = 1);
    /// A line that only a text print has: a margin, or printer codes alone.
    void text_only(const PrintLine& line = {});
    /// `line` behind the blanks that `centred` would give it in a text print.
    PrintLine centre(const PrintLine& line, double pitch = 1) const;

    /// How many lines of the body still fit on this page.
    int lines_left() const;
    /// The lines counted on this page.
    int lines_used() const { return lines_used_; }
    /// Pages: where the next line goes, down from the sheet's top edge, and the sheet's height; both in page
    /// units.
    double position() const { return top_; }
    double page_height() const { return sheet_height_; }
    /// Corrects the count, for a text layout that counts otherwise than it prints.
    void set_lines_used(int count) { lines_used_ = count; }
    /// For a form whose body has a font of its own.
    void set_font(const Font& font);
    /// Pages: for a form narrower than the report, such as a slip for a receipt printer; headings centre,
    /// and rules run, over `width` page units from the left margin.
    void set_report_width(double width);
    /// Pages: the width that headings and rules take.
    double report_width() const { return width_; }
    /// For a form whose text pages have a length of their own.
    void set_page_length(int lines) { setup_.page_length = lines; }
    /// How many lines of the body `compose` would take; nothing is printed.
    int measure(const std::function<void(Printout&)>& compose) const;

    /// Ends the page and goes on with the next number. Text: fills the page with lines that hold `filler`.
    void new_page(const PrintLine& filler = {});
    /// The number of the page being composed, from 1.
    int page_no() const { return page_no_; }
    void set_page_no(int number) { page_no_ = number; }
    /// Pages with a lower number are composed and counted, but left out.
    void output_from_page(int number) { first_output_page_ = number; }
    /// Numbers the pages from the range's start and puts out only its pages; composing ends after the last.
    void set_page_range(const PageRange& range);
    /// The last page to compose; past it a report stops.
    int last_page() const { return last_page_; }

    /// The result of a text print.
    const std::vector<PrintLine>& lines() const { return lines_; }
    /// The result of a drawn print.
    const Canvas& canvas() const { return canvas_; }

private:
    bool page_is_output() const { return page_no_ >= first_output_page_; }
    double take_room(double height);
    void draw_runs(const PrintLine& line, const Font& font, QPointF at);

    PrintSetup setup_;
    std::vector<PrintLine> lines_;
    Canvas canvas_;
    double left_ = 0;
    double width_ = 0;
    double top_ = 0;
    double last_top_ = 0; ///< of the line drawn last
    double sheet_height_ = 0;
    double body_line_height_ = 0;
    int lines_used_ = 0;
    int page_no_ = 1;
    int first_output_page_ = 0;
    int last_page_ = std::numeric_limits<int>::max();
};

} // namespace platform
