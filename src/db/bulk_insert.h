#pragma once

#include "db/connection.h"

namespace db {

/// Inserts many rows into one table, a hundred or more to a statement. Call finish() to write the last ones.
class BulkInsert {
public:
    /// Larger statements are no quicker for most tables: both sides then spend their time on getting fresh
    /// memory.
    static constexpr std::size_t usual_values_per_statement = 4'000;

    /// `tail` ends each statement, for an `ON DUPLICATE KEY UPDATE ...`. A table whose triggers reach many
    /// others is written quicker in larger statements, each of which opens them all once.
    BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
               std::string tail = {}, std::size_t values_per_statement = usual_values_per_statement);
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
    std::size_t values_per_statement_;
    Values pending_;
    /// The statement of a full batch, which every batch but the last one is.
    std::unique_ptr<Statement> full_;
};

} // namespace db
