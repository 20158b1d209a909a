#include "platform/listing.h"

#include "core/text.h"

#include <algorithm>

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
    out.rule(width, ruled ? style_codes(out) : PrintLine{}, false);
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
    // A caption is a text even above figures: one too long is cut, never starred.
    PrintColumns captions = columns;
    for (PrintColumn& column : captions)
        column.figure = false;
    return row_line(
        captions, [](const PrintColumn& column) { return column.caption.trimmed(); }, false);
}

QString row_line(const PrintColumns& columns, const std::function<QString(const PrintColumn&)>& text_of,
                 bool line_between, bool first_chosen) {
    QString line;
    for (const PrintColumn& column : columns) {
        line += line_between && (!line.isEmpty() || !first_chosen) ? '|' : ' ';
        line += fitted(column, text_of(column));
    }
    return line;
}

QString column_text(const QString& text, int width) { return pad_right(cut(text, width - 1), width); }

void widen_for_figures(PrintColumns& columns, const std::vector<QStringList>& rows,
                       bool blanks_run_together) {
    for (std::size_t at = 0; at < columns.size(); ++at) {
        PrintColumn& column = columns[at];
        if (column.align != Align::Right)
            continue;
        for (const QStringList& row : rows)
            if (static_cast<qsizetype>(at) < row.size()) {
                const QString& text = row.at(at);
                const qsizetype letters =
                    blanks_run_together ? text.simplified().size() : text.trimmed().size();
                column.width = std::max(column.width, static_cast<int>(letters));
            }
    }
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
    // Drawn pages rule the columns as far as the text print does, not across the page.
    out.rule(width, codes, false);
    out.line(heading);
    out.rule(width, {}, false);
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

NumberedFrame::NumberedFrame(Printout& out, Spec spec) : out_(out), spec_(std::move(spec)) {
    if (out_.is_text() && spec_.page_length > 0)
        out_.set_page_length(spec_.page_length);
}

void NumberedFrame::firm_block() {
    if (spec_.firm_block)
        spec_.firm_block(out_);
}

void NumberedFrame::top_margin() {
    if (spec_.top_margin == 0) {
        out_.line(Code::Normal);
        out_.blank();
        return;
    }
    for (int line = 0; line < spec_.top_margin; ++line)
        out_.line(Code::Normal);
}

void NumberedFrame::page_heading() {
    const Font title_font{.family = "Times New Roman", .points = 14};
    const Font line_font{.family = "Times New Roman", .points = 10};
    out_.centred(Code::Pica + Code::CondenseEnd + PrintLine{Code::WidenEnd} + spec_.title, title_font);
    for (const QString& line : spec_.heading_lines)
        if (!line.trimmed().isEmpty())
            out_.centred(line.trimmed(), line_font);
    ++page_no_;
    if (out_.is_text())
        out_.aligned(QString(65, u' ') + "Page No." + QString::number(page_no_), out_.setup().font,
                     Align::Left);
    else
        out_.aligned("Page No. " + QString::number(page_no_).rightJustified(4), out_.setup().font,
                     Align::Right);
    out_.line(pitch_for(static_cast<int>(spec_.heading.size())) + spec_.heading);
    if (out_.is_text())
        out_.line(QString(spec_.heading.size(), u'_'));
    else
        out_.rule(static_cast<int>(spec_.heading.size()));
}

bool NumberedFrame::is_full() const {
    constexpr int foot_lines = 5;
    if (!out_.is_text())
        return out_.lines_left() < 1;
    return spec_.page_length > 0 && out_.lines_used() + foot_lines >= spec_.page_length;
}

void NumberedFrame::check(const PrintLine& last, const std::function<void()>& repeat) {
    if (!is_full())
        return;
    if (out_.is_text())
        out_.line(QString(last.width(), u'_'));
    else
        out_.rule(last.width());
    out_.new_page();
    if (spec_.on_each_page && spec_.firm_block)
        spec_.firm_block(out_);
    else
        out_.blank(spec_.top_margin == 0 ? 2 : spec_.top_margin);
    if (repeat)
        repeat();
}

PrintLine pitch_for(int width) {
    constexpr int pica_plain = 80;
    constexpr int elite_plain = 95;
    constexpr int pica_condensed = 133;
    if (width < pica_plain)
        return Code::Pica + Code::CondenseEnd;
    if (width < elite_plain)
        return Code::Elite + Code::CondenseEnd;
    if (width < pica_condensed)
        return Code::Pica + Code::Condense;
    return Code::Elite + Code::Condense;
}

} // namespace platform
