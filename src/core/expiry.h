#pragma once

// The expiry of a batch, which is stored as six digits and shown as a text with slashes.

#include <QDate>
#include <QString>

/// A stored expiry as users read it: "122027" is "12/2027", and for an item that expires by the day
/// "051129" is "05/11/29".
QString expiry_text(QString stored, bool by_day);

/// The expiry text, or nothing when it does not begin with a number other than 0.
QString blank_without_month(const QString& exp_dt);

/// The last good day of a batch with this expiry text; no date when the text names none.
QDate expiry_date(const QString& exp_dt);

/// Whether a batch with this expiry text has expired on `day`. Its last day already counts as too late.
bool is_expired(const QString& exp_dt, QDate day);

/// The first day of the month of a stored expiry, "MMYYYY" or "DDMMYY"; no date when it names none.
QDate expiry_month(const QString& exp_dt);

/// Whether the month of the expiry has begun by that day.
bool expiry_has_begun(const QString& exp_dt, QDate day);

/// A stored expiry as the lists show it: "122027" is "12/2027".
QString slashed_expiry(QString exp_dt);
