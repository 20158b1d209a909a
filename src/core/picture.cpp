#include "core/picture.h"

#include <algorithm>
#include <string>

namespace {

/// A character of a picture that stands for itself.
constexpr bool is_literal(char character) { return character != '9' && character != ',' && character != '.'; }

} // namespace

QString Picture::format(Decimal number) const {
    const Decimal rounded = number.round(decimals());
    QString digits = rounded.abs().text(decimals());
    bool sign_due = rounded < 0;
    const auto room = static_cast<qsizetype>(
        std::count_if(pattern_.begin(), pattern_.end(), [](char c) { return !is_literal(c); }));
    // Below one, the zero before the point gives way where the picture has no room for it.
    if (digits.startsWith(u"0.") && digits.size() + sign_due > room)
        digits.remove(0, 1);

    QString result(width(), u' ');
    qsizetype left = digits.size();
    for (int place = width() - 1; place >= 0; --place) {
        if (is_literal(pattern_[place])) {
            result[place] = QChar::fromLatin1(pattern_[place]);
        } else if (left > 0) {
            result[place] = pattern_[place] == ',' ? QChar(u',') : digits[--left];
        } else if (sign_due) {
            result[place] = u'-';
            sign_due = false;
        }
    }
    return left > 0 || sign_due ? QString(width(), u'*') : result;
}

QString Picture::in_full(Decimal number) const {
    const QString pictured = trimmed(number);
    return pictured.startsWith(u'*') ? number.text(decimals()) : pictured;
}

QString Picture::whole(Decimal number) const {
    const QString pictured = trimmed(number);
    if (!pictured.startsWith(u'*'))
        return pictured;
    if (pattern_.find(',') == std::string_view::npos)
        return number.text(decimals());
    // As many places before the point as the figure has digits, grouped in the Indian way.
    const QString digits = number.round(decimals()).abs().text(0);
    std::string grouped = "999";
    for (qsizetype place = 3; place < digits.size() + 1; place += 2)
        grouped.insert(0, "99,");
    if (decimals() > 0)
        grouped += '.' + std::string(static_cast<std::size_t>(decimals()), '9');
    return Picture(grouped).trimmed(number);
}

QString fixed_width(Decimal number, int width, int decimals) {
    for (; decimals >= 0; --decimals)
        if (const QString digits = number.text(decimals); digits.size() <= width)
            return digits.rightJustified(width);
    return QString(width, u'*');
}
