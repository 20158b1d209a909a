#pragma once

#include <QDate>
#include <QString>

namespace lookups {

/// The first day of the month of a stored expiry, "MMYYYY" or "DDMMYY"; no date when it names none.
QDate expiry_month(const QString& exp_dt);

/// Whether the month of the expiry has begun by that day.
bool expiry_has_begun(const QString& exp_dt, QDate day);

} // namespace lookups
