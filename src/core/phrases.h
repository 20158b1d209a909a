#pragma once

// Texts that are put together from parts which may be missing.

#include <QString>
#include <QStringList>

/// The label and the trimmed value; nothing when the value is blank.
QString labelled(const QString& label, const QString& value);

/// The parts that are not empty, with `between` between them.
QString joined(QStringList parts, const QString& between = ", ");
