#include "platform/printout.h"

#include "core/text.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr double page_top = 20;
constexpr double footer_height = 40;
constexpr double rule_height = 5;

/// Lets a code act on a drawn face. Pitch has no meaning there, and nothing undoes the line's own face.
void apply(Code code, const Font& base, Font& font) {
    switch (code) {
    case Code::Normal: font = base; break;
    case Code::BoldOn: font.bold = true; break;
    case Code::BoldOff: font.bold = base.bold; break;
    case Code::UnderlineOn: font.underline = true; break;
    case Code::UnderlineOff: font.underline = base.underline; break;
    case Code::ItalicOn: font.italic = true; break;
    case Code::ItalicOff: font.italic = base.italic; break;
    default: break;
    }
}

} // namespace

Printout::Printout(PrintSetup setup)
    : setup_(std::move(setup)), canvas_({.orientation = setup_.orientation, .may_shrink = true}) {
    if (is_text())
        return;
    const QSizeF sheet = canvas_.format().size();
    width_ = setup_.orientation == Orientation::Portrait ? portrait_width : landscape_width;
    // A wide margin must not push the report off the sheet.
    constexpr double least_right_margin = 10;
    left_ = std::min<double>(setup_.left_margin, sheet.width() - width_ - least_right_margin);
    top_ = page_top;
    sheet_height_ = sheet.height();
    body_line_height_ = setup_.font.line_height();
}

void Printout::line(const PrintLine& line, const Font& font) {
    if (is_text())
        return text_only(line);
    const double top = take_room(font == setup_.font ? body_line_height_ : font.line_height());
    if (page_is_output())
        draw_runs(line.trimmed_right(), font, {left_, top});
}

void Printout::centred(const PrintLine& line, const Font& font, double pitch) {
    aligned(centre(line, pitch), font, Align::Centre);
}

void Printout::aligned(const PrintLine& line, const Font& font, Align align) {
    if (is_text())
        return text_only(line);
    const double top = take_room(font.line_height());
    const QString text = line.text().trimmed();
    if (!page_is_output() || text.isEmpty())
        return;
    // A long name is set smaller, so that none of it is lost over the edge.
    constexpr int smallest_points = 5;
    Font fitted = font;
    while (fitted.points > smallest_points && fitted.width_of(text) > width_)
        --fitted.points;
    canvas_.draw(TextMark{.at = {left_, top}, .text = text, .font = fitted, .width = width_, .align = align});
}

void Printout::beside(const PrintLine& line, const Font& font, Align align) {
    const QString text = line.text().trimmed();
    if (is_text() || !page_is_output() || text.isEmpty())
        return;
    canvas_.draw(
        TextMark{.at = {left_, last_top_}, .text = text, .font = font, .width = width_, .align = align});
}

void Printout::rule(int width, const PrintLine& before, bool across) {
    if (is_text())
        return text_only(before + QString(std::max(0, width), '-'));
    const double middle = take_room(rule_height) + rule_height / 2;
    const double length = across ? width_ : std::min(width_, setup_.font.width_of(QString(width, 'M')));
    if (page_is_output())
        canvas_.draw(LineMark{.line = {left_, middle, left_ + length, middle}, .pen = 0.75});
}

void Printout::blank(int count) {
    for (int done = 0; done < count; ++done)
        line({});
}

void Printout::text_only(const PrintLine& line) {
    if (!is_text())
        return;
    ++lines_used_;
    if (page_is_output())
        lines_.push_back(line);
}

PrintLine Printout::centre(const PrintLine& line, double pitch) const {
    const double columns = line.width() * (setup_.to_printer ? pitch : 1);
    return PrintLine{}.at(static_cast<int>((setup_.page_width - columns) / 2) + 1, line);
}

void Printout::set_page_range(const PageRange& range) {
    constexpr int no_page = std::numeric_limits<int>::max();
    const int start = std::max(range.numbering_from, 1);
    const int first = std::max(range.first, range.numbering_from);
    last_page_ = range.last < start ? no_page : range.last;
    page_no_ = range.numbering_from;
    if (first > start)
        first_output_page_ = first > last_page_ ? no_page : first;
}

int Printout::lines_left() const {
    if (is_text())
        return setup_.page_length - lines_used_;
    return static_cast<int>(std::floor((sheet_height_ - footer_height - top_) / body_line_height_));
}

void Printout::set_font(const Font& font) {
    setup_.font = font;
    if (!is_text())
        body_line_height_ = font.line_height();
}

void Printout::set_report_width(double width) {
    if (!is_text())
        width_ = width;
}

int Printout::measure(const std::function<void(Printout&)>& compose) const {
    Printout trial(setup_);
    trial.set_page_no(page_no_);
    compose(trial);
    return is_text() ? trial.lines_used_
                     : static_cast<int>(std::ceil((trial.top_ - page_top) / body_line_height_ - 1e-6));
}

void Printout::new_page(const PrintLine& filler) {
    while (is_text() && lines_left() > 0)
        text_only(filler);
    if (!is_text() && page_is_output())
        canvas_.new_page();
    top_ = page_top;
    lines_used_ = 0;
    ++page_no_;
}

/// The top of the next drawn line. Where a layout runs over the sheet, another follows and nothing is lost.
double Printout::take_room(double height) {
    if (top_ + height > sheet_height_ - page_top) {
        if (page_is_output())
            canvas_.new_page();
        top_ = page_top;
    }
    ++lines_used_;
    last_top_ = top_;
    return std::exchange(top_, top_ + height);
}

void Printout::draw_runs(const PrintLine& line, const Font& base, QPointF at) {
    static const QRegularExpression other_script(R"([^\x00-\xff]+( [^\x00-\xff]+)*)");
    Font font = base;
    int done = 0;
    const auto draw_up_to = [&](int offset) {
        while (done < offset) {
            QString run = line.text().mid(done, offset - done);
            // Letters of another script are not fixed-pitch: what follows them starts anew, in its own
            // column.
            if (const auto words = other_script.match(run); words.hasMatch())
                run.truncate(words.capturedEnd());
            done += static_cast<int>(run.size());
            if (!is_blank(run))
                canvas_.draw(TextMark{.at = at, .text = run, .font = font});
            if (done < line.width())
                at.rx() += font.width_of(QString(run.size(), '0'));
        }
    };
    for (const auto& [offset, code] : line.codes()) {
        draw_up_to(offset);
        apply(code, base, font);
    }
    draw_up_to(line.width());
}

} // namespace platform
