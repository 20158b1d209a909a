#include "core/dates.h"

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

QString dmy(QDate day) {
    return day.isValid() ? QString::asprintf("%02d/%02d/%04d", day.day(), day.month(), day.year())
                         : QString();
}

QString dmy_short(QDate day) { return dmy(day).remove(6, 2); }

QDate month_start(QDate day) { return {day.year(), day.month(), 1}; }

QDate month_end(QDate day) { return {day.year(), day.month(), day.daysInMonth()}; }

Period financial_year_of(QDate day) {
    const QDate first(day.month() >= april ? day.year() : day.year() - 1, april, 1);
    return {first, first.addYears(1).addDays(-1)};
}
