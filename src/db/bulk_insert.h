#pragma once

#include "db/connection.h"

namespace db {

/// Inserts many rows into one table, a hundred or more to a statement. Call finish() to write the last ones.
class BulkInsert {
public:
    /// `tail` ends each statement, for an `ON DUPLICATE KEY UPDATE ...`.
    BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
               std::string tail = {});
    ~BulkInsert();
    BulkInsert(BulkInsert&&) noexcept;

    /// Adds a row: a value for each column.
    void add(Values row);
    void finish();

private:
    std::string statement_of(std::size_t rows) const;

    Connection& db_;
    std::string head_;
    std::string tail_;
    std::size_t width_;
    Values pending_;
    /// The statement of a full batch, which every batch but the last one is.
    std::unique_ptr<Statement> full_;
};

} // namespace db
