#pragma once

#include <QDate>
#include <QString>

#include <string_view>

/// The days from `from` to `to`, both included.
struct Period {
    QDate from;
    QDate to;

    bool contains(QDate day) const { return from <= day && day <= to; }
    friend bool operator==(const Period&, const Period&) = default;
};

/// The stored form of a date, "20250410"; empty for no date.
QString ymd(QDate day);

/// Reads "20250410" or "2025-04-10". Anything else is no date.
QDate date_from_ymd(std::string_view text);

/// The form in which users read dates, "10/04/2025"; empty for no date.
QString dmy(QDate day);

/// "10/04/25"; empty for no date.
QString dmy_short(QDate day);

QDate month_start(QDate day);
QDate month_end(QDate day);

/// The April-to-March year in which `day` lies.
Period financial_year_of(QDate day);
