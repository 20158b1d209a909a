#pragma once

#include "db/connection.h"

namespace db {

/// Inserts many rows into one table, a hundred or more to a statement. Call finish() to write the last ones.
class BulkInsert {
public:
    /// `tail` ends each statement, for an `ON DUPLICATE KEY UPDATE ...`.
    BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
               std::string tail = {});

    /// Adds a row: a value for each column.
    void add(Values row);
    void finish();

private:
    Connection& db_;
    std::string head_;
    std::string tail_;
    std::size_t width_;
    Values pending_;
};

} // namespace db
