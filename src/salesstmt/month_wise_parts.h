#pragma once

#include "salesstmt/statement.h"

#include <QString>
#include <optional>

/// What the month-wise tables, chart and workbook share.
namespace salesstmt::month_wise_parts {

/// The months in three letters, January first.
extern const char* const month_letters[12];

/// The name that the criteria chose, trimmed; empty where they chose none.
QString single_name(const std::optional<Named>& named);

} // namespace salesstmt::month_wise_parts
