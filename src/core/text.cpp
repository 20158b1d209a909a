#include "core/text.h"

#include <algorithm>

Decimal leading_number(const QString& text) { return leading_number_utf8(text.toStdString()); }

Decimal leading_number_utf8(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const auto after_digits = [&](std::size_t from) {
        return std::min(text.find_first_not_of("0123456789", from), text.size());
    };
    std::size_t end = after_digits(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
    if (end < text.size() && text[end] == '.')
        end = after_digits(end + 1);
    return Decimal::parse(text.substr(0, end)).value_or(0);
}

bool begins_with(QStringView text, QStringView prefix, Qt::CaseSensitivity letter_case) {
    const qsizetype shared = std::min(text.size(), prefix.size());
    return text.first(shared).compare(prefix.first(shared), letter_case) == 0 &&
           is_blank(prefix.sliced(shared));
}

bool is_blank(QStringView text) { return text.trimmed().isEmpty(); }

QString trim_right(QString text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

namespace {

QStringView without_trailing_blanks(QStringView text) {
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

int compare_as_stored(QStringView one, QStringView other) {
    return without_trailing_blanks(one).compare(without_trailing_blanks(other), Qt::CaseInsensitive);
}

bool same_as_stored(QStringView one, QStringView other) { return compare_as_stored(one, other) == 0; }

QString stored_key(const QString& text) { return without_trailing_blanks(text).toString().toCaseFolded(); }

QString cut(const QString& text, int width) {
    if (width <= 0)
        return {};
    if (text.size() <= width)
        return text;
    return text.left(text[width].isLowSurrogate() ? width - 1 : width);
}

QString pad_right(const QString& text, int width, QChar fill) {
    return cut(text, width).leftJustified(width, fill);
}

QString pad_left(const QString& text, int width, QChar fill) {
    return cut(text, width).rightJustified(width, fill);
}

QString pad_centre(const QString& text, int width, QChar fill) {
    const qsizetype margin = std::max<qsizetype>(0, (width - text.size()) / 2);
    return pad_right(QString(margin, fill) + text, width, fill);
}

QString proper_case(const QString& text) {
    QString result = text.toLower();
    for (qsizetype i = 0; i < result.size(); ++i)
        if (i == 0 || result[i - 1].isSpace())
            result[i] = result[i].toUpper();
    return result;
}
