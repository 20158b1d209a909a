/*
 * Finds a field by name, ignoring case and outer blanks; the first of equal names wins.
 */
#include "salesstmt/printable_view.h"

namespace salesstmt {

int PrintableView::field_index(const QString& name) const {
    const QString wanted = name.trimmed().toUpper();
    for (int index = 0; index < static_cast<int>(fields.size()); ++index)
        if (fields[index].name.trimmed().toUpper() == wanted)
            return index;
    return -1;
}

} // namespace salesstmt
