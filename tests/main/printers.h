#pragma once

// Makes a failed expectation show texts and dates as such, in place of their bytes.

#include <QDate>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QDate& day, std::ostream* out) { *out << day.toString(Qt::ISODate).toStdString(); }
