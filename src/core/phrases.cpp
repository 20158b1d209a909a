/*
 * Puts texts together so that an empty part leaves no label or separator behind.
 */
#include "core/phrases.h"

#include "core/text.h"

QString labelled(const QString& label, const QString& value) {
    return is_blank(value) ? QString() : label + value.trimmed();
}

QString joined(QStringList parts, const QString& between) {
    parts.removeAll(QString());
    return parts.join(between);
}
