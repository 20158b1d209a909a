#pragma once

#include <QStringList>

#include <vector>

#include "framework/columns.h"

namespace ui {

/// Appends the columns of a row that has a `name` and `details`, as pick lists and tick lists show them. The
/// headings are the name's, then the details'; without them the list has no heading row.
template <class Row>
Columns<Row> with_name_and_details(Columns<Row> columns, int name_chars, const std::vector<int>& detail_chars,
                                   const QStringList& headings = {}) {
    columns.emplace_back(headings.value(0), &Row::name, Chars{name_chars});
    qsizetype index = 0;
    for (const int chars : detail_chars) {
        columns.emplace_back(
            headings.value(index + 1), [at = index](const Row& row) { return row.details.value(at); },
            Chars{chars});
        ++index;
    }
    return columns;
}

} // namespace ui
