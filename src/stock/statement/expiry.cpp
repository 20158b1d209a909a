/*
 * Turns stored expiry text into day/month/year or month/year, and that text into the last day it
 * covers.
 */
#include "stock/statement/expiry.h"

#include "core/dates.h"

namespace stock {

QString expiry_text(QString stored, bool by_day) {
    stored.remove('/');
    if (by_day)
        return stored.left(2) + '/' + stored.mid(2, 2) + '/' + stored.mid(4, 2);
    return stored.left(2) + '/' + stored.mid(2, 4);
}

QString blank_without_month(const QString& exp_dt) {
    // Blank stored text arrives here as slashes alone, which read as month 0 too.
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
    // The last day itself counts as expired; text that gives no valid date never does.
    return last_day.isValid() && last_day <= day;
}

} // namespace stock
