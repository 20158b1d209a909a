#include "platform/print_line.h"

#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform {

namespace {

bool steers_the_printer(QChar character) {
    const auto category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

/// An amount, a quantity or another number, with a sign or a side before or after it.
bool is_figure(const QString& text) {
    static const QRegularExpression figure(
        R"(^((Dr|Cr)\.? ?)?[-+]?([0-9][0-9,]*(\.[0-9]*)?|\.[0-9]+)-?( ?(Dr|Cr)\.?)?$)",
        QRegularExpression::CaseInsensitiveOption);
    return figure.match(text).hasMatch();
}

} // namespace

PrintLine::PrintLine(QString text) : text_(std::move(text)) {
    if (std::any_of(text_.cbegin(), text_.cend(), steers_the_printer))
        std::replace_if(text_.begin(), text_.end(), steers_the_printer, QChar(' '));
}

PrintLine::PrintLine(const Codes& codes) {
    for (Code code : codes)
        codes_.push_back({0, code});
}

PrintLine& PrintLine::at(int position, const PrintLine& part) {
    text_ = text_.leftJustified(std::max(0, position - 1));
    return *this += part;
}

PrintLine& PrintLine::ending_at(int position, const PrintLine& part) {
    return at(position - part.width() + 1, part);
}

PrintLine& PrintLine::operator+=(const PrintLine& part) {
    for (const auto& [offset, code] : std::vector(part.codes_))
        codes_.push_back({width() + offset, code});
    text_ += part.text_;
    return *this;
}

PrintLine PrintLine::trimmed_right() const {
    PrintLine line = *this;
    line.text_ = trim_right(text_);
    for (auto& placed : line.codes_)
        placed.offset = std::min(placed.offset, line.width());
    return line;
}

PrintLine PrintLine::cut(int width) const {
    PrintLine line = *this;
    line.text_.truncate(std::max(0, width));
    for (auto& placed : line.codes_)
        placed.offset = std::min(placed.offset, line.width());
    return line;
}

PrintLine operator+(PrintLine left, const PrintLine& right) {
    left += right;
    return left;
}

PrintLine operator+(Code left, Code right) { return PrintLine(left) + PrintLine(right); }

PrintLine bold(const PrintLine& part) { return Code::BoldOn + part + Code::BoldOff; }

PrintLine double_width(const PrintLine& part) { return Code::DoubleOn + part + Code::DoubleOff; }

PrintLine underlined(const PrintLine& part) { return Code::UnderlineOn + part + Code::UnderlineOff; }

PrintLine more_condensed(const PrintLine& part) {
    return Code::MoreCondensedOn + part + Code::MoreCondensedOff;
}

QString cell(const QString& text, int width, Align align) {
    // Some of a figure's digits would read as a smaller one: it shows as a number picture does.
    if (align == Align::Right && text.size() > width) {
        const QString figure = text.simplified();
        if (is_figure(figure))
            return figure.size() <= width ? pad_left(figure, width) : QString(std::max(width, 0), u'*');
    }
    switch (align) {
    case Align::Right: return pad_left(text, width);
    case Align::Centre: return pad_centre(text, width);
    case Align::Left: break;
    }
    return pad_right(text, width);
}

} // namespace platform
