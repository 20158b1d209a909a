#pragma once

#include "core/decimal.h"

#include <QString>

#include <string_view>

/// A number picture such as "99,99,999.99": a 9 for each digit, with commas and a point where they stand. Any
/// other character, as the "%" of "99.99%", prints as it stands and takes no digit.
class Picture {
public:
    /// The pattern must outlive the picture, as a literal does.
    constexpr explicit Picture(std::string_view pattern) : pattern_(pattern) {}

    /// The number rounded to the picture's decimals and right-aligned in its width. A minus sign takes the
    /// place before the first digit. A number that does not fit gives asterisks.
    QString format(Decimal number) const;

    /// The same without the leading blanks.
    QString trimmed(Decimal number) const { return format(number).trimmed(); }

    /// The same, except that a number that does not fit gives its plain digits: for totals and balances,
    /// whose figures are worth more than a row of asterisks.
    QString in_full(Decimal number) const;

    /// The number whole, without leading blanks: as `trimmed` where it fits, and where it does not, grouped
    /// in threes and then twos as far as its digits go where the picture groups its digits, else in plain
    /// digits. For a column that grows to print a figure too wide for its picture.
    QString whole(Decimal number) const;

    constexpr int width() const { return static_cast<int>(pattern_.size()); }
    constexpr int decimals() const {
        const std::size_t point = pattern_.find('.');
        int count = 0;
        for (std::size_t place = point == std::string_view::npos ? pattern_.size() : point + 1;
             place < pattern_.size(); ++place)
            count += pattern_[place] == '9' ? 1 : 0;
        return count;
    }
    constexpr std::string_view pattern() const { return pattern_; }

private:
    std::string_view pattern_;
};

/// The number without commas, right-aligned in `width` characters. Decimals are given up when the whole part
/// needs their room; a whole part that still does not fit gives asterisks.
QString fixed_width(Decimal number, int width, int decimals = 0);
