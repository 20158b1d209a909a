#include "core/text.h"

#include <QList>

#include <algorithm>
#include <string>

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

/// What one character weighs in the collation, as the server weighs it: its capital, a Latin, Greek or
/// Cyrillic letter without its accents (the Cyrillic short i keeps its own), "ß" as "S", and every
/// character beyond the first plane alike. The server's capitals are those of the characters of Unicode 3.0:
/// a later character, or one whose capital came later, weighs as itself.
char32_t weight_of(char32_t c) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
    if (c > 0xFFFF)
        return 0xFFFD;
    if (c == 0xDF)
        return u'S';
    if (c == 0x3F2) // the lunate sigma
        return 0x3A3;
    const bool accents_fall =
        c < 0x250 || (c >= 0x370 && c < 0x530 && c != 0x419 && c != 0x439) || (c >= 0x1E00 && c < 0x2000);
    while (accents_fall && QChar::decompositionTag(c) == QChar::Canonical) {
        const QList<uint> parts = QChar::decomposition(c).toUcs4();
        if (parts.size() < 2 || !QChar::isLetter(parts.front()) ||
            !std::all_of(parts.begin() + 1, parts.end(), [](uint part) { return QChar::isMark(part); }))
            break;
        c = parts.front();
    }
    const char32_t capital = QChar::toUpper(c);
    return QChar::unicodeVersion(c) <= QChar::Unicode_3_0 &&
                   QChar::unicodeVersion(capital) <= QChar::Unicode_3_0
               ? capital
               : c;
}

/// The character at `at`, a pair of surrogates taken as one, and the place after it.
char32_t next_character(QStringView text, qsizetype& at) {
    const QChar first = text[at++];
    if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at++]);
    return first.unicode();
}

} // namespace

int compare_as_stored(QStringView one, QStringView other) {
    one = without_trailing_blanks(one);
    other = without_trailing_blanks(other);
    qsizetype i = 0, j = 0;
    // Most texts compared so, batch numbers above all, are plain letters and digits, whose weights need no
    // look-up: the same order, found sooner.
    for (; i < one.size() && j < other.size(); ++i, ++j) {
        const char16_t a = one[i].unicode(), b = other[j].unicode();
        if (a >= 0x80 || b >= 0x80)
            break;
        if (a != b) {
            const char16_t weight_a = a >= u'a' && a <= u'z' ? a - (u'a' - u'A') : a;
            const char16_t weight_b = b >= u'a' && b <= u'z' ? b - (u'a' - u'A') : b;
            if (weight_a != weight_b)
                return weight_a < weight_b ? -1 : 1;
        }
    }
    while (i < one.size() && j < other.size()) {
        const char32_t a = weight_of(next_character(one, i));
        const char32_t b = weight_of(next_character(other, j));
        if (a != b)
            return a < b ? -1 : 1;
    }
    // The shorter text is taken as filled with blanks.
    for (; i < one.size();)
        if (const char32_t a = weight_of(next_character(one, i)); a != u' ')
            return a < u' ' ? -1 : 1;
    for (; j < other.size();)
        if (const char32_t b = weight_of(next_character(other, j)); b != u' ')
            return b < u' ' ? 1 : -1;
    return 0;
}

bool same_as_stored(QStringView one, QStringView other) { return compare_as_stored(one, other) == 0; }

QString stored_key(const QString& text) {
    const QStringView kept = without_trailing_blanks(text);
    std::u32string key;
    key.reserve(kept.size());
    for (qsizetype at = 0; at < kept.size();)
        key.push_back(weight_of(next_character(kept, at)));
    return QString::fromUcs4(key.data(), static_cast<qsizetype>(key.size()));
}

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
