#pragma once

#include "core/decimal.h"

#include <QString>

#include <string_view>

/// The number at the start of a text, after any blanks: "10+1" is 10, "2.5kg" is 2.5, "" and "x" are 0.
/// A number too long for a Decimal is 0 too.
Decimal leading_number(const QString& text);
Decimal leading_number_utf8(std::string_view text);

/// Prefix equality: whether `text`, taken as padded with blanks, begins with `prefix`.
/// So "SALE   " finds "SALE" but not "SALES RETURN", and an empty prefix finds everything.
bool begins_with(QStringView text, QStringView prefix, Qt::CaseSensitivity letter_case = Qt::CaseSensitive);

/// Whether a text holds nothing but white space.
bool is_blank(QStringView text);

/// The text without its trailing blanks.
QString trim_right(QString text);

/// Whether two texts are one as the company's collation compares them: blind to letter case, to the accents
/// of Latin, Greek and Cyrillic letters and to trailing blanks (a batch number "b1 " is the batch "B1", and
/// "ä1" is "A1"; "ß" is "s"). Each character weighs as its capital without such accents.
bool same_as_stored(QStringView one, QStringView other);
/// Orders two texts as the collation does: below 0 where `one` comes first, 0 where they are one.
int compare_as_stored(QStringView one, QStringView other);
/// A key under which texts that the collation takes as one fall together, for maps and sets.
QString stored_key(const QString& text);

/// At most the first `width` characters; a character is never cut in half.
QString cut(const QString& text, int width);

/// Exactly `width` characters: filled on the right, on the left or on both sides, or else cut.
QString pad_right(const QString& text, int width, QChar fill = u' ');
QString pad_left(const QString& text, int width, QChar fill = u' ');
QString pad_centre(const QString& text, int width, QChar fill = u' ');

/// Every word with a capital first letter and the rest small.
QString proper_case(const QString& text);
