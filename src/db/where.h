#pragma once

#include "core/dates.h"
#include "db/value.h"

namespace db {

/// The conditions of a query with their values, gathered one by one.
struct Where {
    std::string sql = "TRUE";
    Values values{};

    /// Adds a condition, with a value for each of its `?`.
    Where& add(std::string_view condition, const Values& bound = {});
    /// Adds that `column` equals `code`, unless the code is 0, which stands for all.
    Where& only(const std::string& column, int code);
    /// Adds that the date in `column` lies within a period.
    Where& within(const std::string& column, Period period);
};

} // namespace db
