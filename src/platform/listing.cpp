#include "platform/listing.h"

namespace platform {

PrintLine style_codes(const Printout& out) {
    PrintLine codes = Code::Normal;
    if (out.setup().style != PrintStyle::Normal)
        codes += code_of(out.setup().style);
    if (out.setup().font.bold)
        codes += Code::BoldOn;
    return codes;
}

namespace {

constexpr int text_foot_lines = 6;
constexpr int drawn_foot_lines = 3;
constexpr int text_top_margin = 3;
constexpr int underscored_foot_lines = 5;
constexpr int underscored_gap_lines = 4;
constexpr int ruled_foot_lines = 4;

void continue_on_next_page(Printout& out, const Listing& listing) {
    const int width = listing.rule_width > 0 ? listing.rule_width : static_cast<int>(listing.heading.size());
    const bool ruled = listing.text_break == TextBreak::Ruled;
    out.rule(width, ruled ? style_codes(out) : PrintLine{}, listing.rule_width == 0);
    if (!ruled)
        out.line(PrintLine{}.ending_at(width, "Contd."));
    out.new_page();
    for (int line = 0; line < text_top_margin; ++line)
        out.text_only();
    listing.later_heading(out);
    column_heading(out, listing.heading, listing.rule_width, listing.heading_rule);
}

void underscore_and_go_on(Printout& out, const Listing& listing, const PrintLine& last) {
    out.line(QString(last.width(), u'_'));
    out.blank(underscored_gap_lines);
    out.set_lines_used(0);
    out.set_page_no(out.page_no() + 1);
    listing.later_heading(out);
    column_heading(out, listing.heading, listing.rule_width, listing.heading_rule);
}

QString fitted(const PrintColumn& column, const QString& text) {
    if (!column.figure || text.size() <= column.width)
        return cell(text, column.width, column.align);
    // The blanks of a figure's text only pad it, as between a side and its amount.
    const QString digits = text.simplified();
    return digits.size() <= column.width ? cell(digits, column.width, column.align)
                                         : QString(column.width, u'*');
}

QString captioned(const char* caption, const QString& value) {
    return value.isEmpty() ? QString() : caption + value;
}

} // namespace

QString heading_line(const PrintColumns& columns) {
    return row_line(
        columns, [](const PrintColumn& column) { return column.caption.trimmed(); }, false);
}

QString row_line(const PrintColumns& columns, const std::function<QString(const PrintColumn&)>& text_of,
                 bool line_between) {
    QString line;
    for (const PrintColumn& column : columns) {
        line += line_between && !line.isEmpty() ? '|' : ' ';
        line += fitted(column, text_of(column));
    }
    return line;
}

void firm_heading(Printout& out) { firm_heading(out, out.setup().heading); }

void firm_heading(Printout& out, const HeadingOptions& ticked) {
    const Firm& firm = out.setup().firm;
    if (ticked.firm_name)
        out.centred(Code::Normal + bold(firm.name), times(14, true));

    QStringList details = ticked.with_address ? firm.address : QStringList();
    if (ticked.with_tin)
        details << (captioned("TIN(CST) : ", firm.tin_cst) + " " + captioned("TIN(VAT) : ", firm.tin_vat))
                       .trimmed();
    if (ticked.with_dl_no)
        details << captioned("D.L.No.: ", firm.dl_no);
    details.removeAll(QString());
    for (const QString& detail : details)
        out.centred(detail, times(10, true));
}

void title_line(Printout& out, const QString& title) {
    out.centred(double_width(more_condensed(title)), times(10, true), title_pitch);
}

void column_heading(Printout& out, const QString& heading, int rule_width, QChar rule_letter) {
    const PrintLine codes = style_codes(out);
    const int width = rule_width > 0 ? rule_width : static_cast<int>(heading.size());
    if (rule_letter != u'-') {
        out.line(codes + QString(width, rule_letter));
        out.line(heading);
        out.line(QString(width, rule_letter));
        return;
    }
    const bool across = rule_width == 0;
    out.rule(width, codes, across);
    out.line(heading);
    out.rule(width, {}, across);
}

void print_listing(Printout& out, const Listing& listing) {
    listing.first_heading(out);
    column_heading(out, listing.heading, listing.rule_width, listing.heading_rule);
    const int foot_lines = out.is_text() ? text_foot_lines : drawn_foot_lines;
    const bool underscored = out.is_text() && listing.text_break == TextBreak::Underscored;
    const bool ruled = out.is_text() && listing.text_break == TextBreak::Ruled;
    for (const PrintLine& line : listing.lines) {
        out.line(line);
        if (ruled) {
            if (out.lines_left() <= ruled_foot_lines)
                continue_on_next_page(out, listing);
            continue;
        }
        if (underscored) {
            if (out.lines_left() <= underscored_foot_lines)
                underscore_and_go_on(out, listing, line);
            continue;
        }
        if (&line != &listing.lines.back() && out.lines_left() <= foot_lines)
            continue_on_next_page(out, listing);
    }
}

} // namespace platform
