#include "core/dates.h"

#include <array>

namespace {

constexpr int april = 4;

/// The number that a run of digits spells; 0, which is no year, month or day, when it holds anything else.
int number_in(std::string_view digits) {
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return 0;
        number = number * 10 + (digit - '0');
    }
    return number;
}

} // namespace

QString ymd(QDate day) {
    return day.isValid() ? QString::asprintf("%04d%02d%02d", day.year(), day.month(), day.day()) : QString();
}

QDate date_from_ymd(std::string_view text) {
    const bool dashed = text.size() == 10 && text[4] == '-' && text[7] == '-';
    if (!dashed && text.size() != 8)
        return {};
    return {number_in(text.substr(0, 4)), number_in(text.substr(dashed ? 5 : 4, 2)),
            number_in(text.substr(dashed ? 8 : 6, 2))};
}

namespace {

/// The day, month and year of a day of the years 0 to 9999, dd/mm/yyyy or with two places of the year. A
/// report writes one on each of many lines, so it is put together without a format to read.
QString day_month_year(QDate day, int year_places) {
    const int year = day.year();
    std::array<char16_t, 10> text{};
    const auto two = [&](std::size_t at, int number) {
        text[at] = static_cast<char16_t>(u'0' + number / 10);
        text[at + 1] = static_cast<char16_t>(u'0' + number % 10);
    };
    two(0, day.day());
    text[2] = u'/';
    two(3, day.month());
    text[5] = u'/';
    if (year_places == 4)
        two(6, year / 100);
    two(year_places == 4 ? 8 : 6, year % 100);
    return QString(reinterpret_cast<const QChar*>(text.data()), 6 + year_places);
}

bool is_of_four_places(QDate day) { return day.year() >= 0 && day.year() <= 9999; }

} // namespace

QString dmy(QDate day) {
    if (!day.isValid())
        return {};
    return is_of_four_places(day) ? day_month_year(day, 4)
                                  : QString::asprintf("%02d/%02d/%04d", day.day(), day.month(), day.year());
}

QString dmy_short(QDate day) {
    return day.isValid() && is_of_four_places(day) ? day_month_year(day, 2) : dmy(day).remove(6, 2);
}

QDate month_start(QDate day) { return {day.year(), day.month(), 1}; }

QDate month_end(QDate day) { return {day.year(), day.month(), day.daysInMonth()}; }

Period financial_year_of(QDate day) {
    const QDate first(day.month() >= april ? day.year() : day.year() - 1, april, 1);
    return {first, first.addYears(1).addDays(-1)};
}
