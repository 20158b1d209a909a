/*
 * Turns a batch's expiry between its stored digits, its slashed text and dates. expiry_date reads
 * the slashed text, where three parts name a day and two a month, and is_expired builds on it.
 * expiry_month takes the digits with or without slashes, and expiry_has_begun builds on that.
 */
#include "core/expiry.h"

#include "core/dates.h"

QString expiry_text(QString stored, bool by_day) {
    stored.remove('/');
    if (by_day)
        return stored.left(2) + '/' + stored.mid(2, 2) + '/' + stored.mid(4, 2);
    return stored.left(2) + '/' + stored.mid(2, 4);
}

QString blank_without_month(const QString& exp_dt) {
    return QStringView(exp_dt).left(2).toInt() == 0 ? QString() : exp_dt;
}

QDate expiry_date(const QString& exp_dt) {
    const auto parts = QStringView(exp_dt).split(u'/');
    if (parts.size() == 3)
        return {2000 + parts[2].toInt(), parts[1].toInt(), parts[0].toInt()};
    const QDate month = parts.size() == 2 ? QDate(parts[1].toInt(), parts[0].toInt(), 1) : QDate();
    return month.isValid() ? month_end(month) : month;
}

bool is_expired(const QString& exp_dt, QDate day) {
    const QDate last_day = expiry_date(exp_dt);
    return last_day.isValid() && last_day <= day;
}

QDate expiry_month(const QString& exp_dt) {
    const QString digits = exp_dt.trimmed().remove('/');
    if (digits.size() < 6)
        return {};
    // Read as a year, the month and year of a "DDMMYY" never pass 1299.
    const int year = digits.mid(2, 4).toInt();
    // "122027" gives 2027, above 1299, so December 2027; "051129" gives 1129, which splits into
    // month 11 and year 29, so November 2029.
    return year > 1299 ? QDate(year, digits.left(2).toInt(), 1) : QDate(2000 + year % 100, year / 100, 1);
}

bool expiry_has_begun(const QString& exp_dt, QDate day) {
    const QDate month = expiry_month(exp_dt);
    return month.isValid() && month <= day;
}

QString slashed_expiry(QString exp_dt) { return exp_dt.size() > 2 ? exp_dt.insert(2, '/') : exp_dt; }
