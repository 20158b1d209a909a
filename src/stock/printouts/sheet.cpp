/*
 * Carries out the page steps that the printouts share: titles and names that must fit the width,
 * ruled headings, and the move to a new page. A text page is counted here against a fixed length,
 * while other output is asked for its own remaining lines. Line widths are likewise checked for
 * text alone.
 */
#include "stock/printouts/sheet.h"

#include "core/text.h"
#include "stock/printouts/firm_heading.h"

namespace stock {

using namespace platform;

namespace {

constexpr int page_lines = 72;
constexpr int top_margin = 3;

QString title_of(const PrintOptions& options, bool of_damage) {
    const auto [from, to] = options.period;
    const QString type = proper_case(options.rpt_type.trimmed());
    // A period of a single day is worded as a statement on that day, not as a range.
    if (!to.isValid() || to == from)
        return (of_damage ? "DAMAGE Stock " : "Stock ") + type + " As On : " + dmy(to);
    return "Stock " + type + " Between " + dmy(from) + " - " + dmy(to);
}

} // namespace

Sheet::Sheet(Printout& out, const PrintOptions& options, bool of_damage)
    : out_(out), title_(title_of(options, of_damage)) {}

ExactFit Sheet::fit_when(ExactFit printing, ExactFit preview) const {
    return out_.setup().to_printer ? printing : preview;
}

void Sheet::firm_heading() {
    if (out_.setup().heading.firm_name)
        prnhead(out_);
}

void Sheet::title(ExactFit fit) {
    const double pitch = out_.setup().to_printer ? title_pitch : 1;
    // Measured before the codes are added, as they take up no columns. A title that does not fit
    // is dropped, not cut.
    if (fits(static_cast<double>(title_.size()) * pitch, fit))
        out_.centred(Code::UnderlineOn + Code::DoubleOn + Code::MoreCondensedOn + title_ +
                         Code::UnderlineOff + Code::MoreCondensedOff + Code::DoubleOff,
                     times(12, true), title_pitch);
}

void Sheet::company_name(const QString& name, ExactFit fit, const PrintLine& before, const PrintLine& after) {
    if (fits(static_cast<double>(name.size()), fit))
        out_.aligned(before + out_.centre(bold(name)) + after, times(11, true), Align::Centre);
}

void Sheet::ruled_heading(const std::vector<int>& widths, const QString& heading) {
    QStringList runs;
    for (const int width : widths)
        runs << QString(width, '-');
    // The crosses fall under the bars of the heading: widths 3 and 2 give "---+--", 6 characters.
    const QString lower_rule = runs.join('+');
    const int width = static_cast<int>(lower_rule.size());

    out_.rule(width, Code::MostCondensedOn);
    out_.line(heading);
    if (out_.is_text())
        out_.line(lower_rule);
    else
        out_.rule(width);
}

void Sheet::fill_page(const PrintLine& filler) {
    // Ends only because each filler line uses up one of the lines left.
    while (out_.is_text() && lines_left() > 0)
        out_.text_only(filler);
}

void Sheet::next_page(const PrintLine& filler, const PrintLine& margin) {
    fill_page(filler);
    // The page is full by our count, whatever length the company has set.
    out_.set_lines_used(out_.setup().page_length);
    out_.new_page();
    for (int line = 0; line < top_margin; ++line)
        out_.text_only(margin);
}

int Sheet::lines_left() const { return out_.is_text() ? page_lines - out_.lines_used() : out_.lines_left(); }

bool Sheet::fits(double columns, ExactFit fit) const {
    const int width = out_.setup().page_width;
    // On a page 80 wide, a line of 80 passes only with `Printed`, and one of 81 with neither.
    return !out_.is_text() || (fit == ExactFit::Printed ? columns <= width : columns < width);
}

QString in_mask(Decimal number, Picture mask) {
    const QString text = mask.format(number);
    // An asterisk marks a number too big for its mask. 12345678.90 has a digit too many for
    // "99,99,999.99", yet without commas its 11 characters fit the 12.
    return text.contains('*') ? fixed_width(number, mask.width(), mask.decimals()) : text;
}

} // namespace stock
