#pragma once

#include <vector>

#include "framework/columns.h"

namespace ui {

/// Appends the columns of a row that has a `name` and `details`, as pick lists and tick lists show them.
template <class Row>
Columns<Row> with_name_and_details(Columns<Row> columns, int name_chars,
                                   const std::vector<int>& detail_chars) {
    columns.emplace_back("", &Row::name, Chars{name_chars});
    qsizetype index = 0;
    for (const int chars : detail_chars)
        columns.emplace_back(
            "", [at = index++](const Row& row) { return row.details.value(at); }, Chars{chars});
    return columns;
}

} // namespace ui
