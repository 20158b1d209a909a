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

/// Put before a read that ties a table to others: the server may look its rows up by a range that it works
/// out afresh for every row it joins, and when it also prefilters those look-ups by a second index it fails
/// on rows that are there ("Can't find record"). It chooses that plan only on some of its sampled
/// statistics. The read gives the same rows without the prefilter.
inline const std::string without_prefilter = "SET STATEMENT optimizer_switch = 'rowid_filter=off' FOR ";

} // namespace db
