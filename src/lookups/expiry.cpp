#include "lookups/expiry.h"

namespace lookups {

QDate expiry_month(const QString& exp_dt) {
    const QString digits = exp_dt.trimmed().remove('/');
    if (digits.size() < 6)
        return {};
    // Read as a year, the month and year of a "DDMMYY" never pass 1299.
    const int year = digits.mid(2, 4).toInt();
    return year > 1299 ? QDate(year, digits.left(2).toInt(), 1) : QDate(2000 + year % 100, year / 100, 1);
}

bool expiry_has_begun(const QString& exp_dt, QDate day) {
    const QDate month = expiry_month(exp_dt);
    return month.isValid() && month <= day;
}

} // namespace lookups
