#pragma once

#include "db/connection.h"

namespace db {

class WritingThread;

/// Inserts many rows into one table, a hundred or more to a statement. Call finish() to write the last ones.
/// Given a `writing` thread, which outlives it, it hands each statement to that thread, which writes it while
/// the caller goes on making the next: the caller then leaves the connection to the thread until the thread's
/// `wait` returns, which throws what a statement threw.
class BulkInsert {
public:
    /// `tail` ends each statement, for an `ON DUPLICATE KEY UPDATE ...`.
    BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
               std::string tail = {}, WritingThread* writing = nullptr);
    ~BulkInsert();
    BulkInsert(BulkInsert&&) noexcept;

    /// Adds a row: a value for each column.
    void add(Values row);
    void finish();

private:
    std::string statement_of(std::size_t rows) const;
    void write(std::size_t rows, bool kept);

    Connection& db_;
    std::string head_;
    std::string tail_;
    std::size_t width_;
    Values pending_;
    WritingThread* writing_;
    /// The statement of a full batch, which every batch but the last one is, and its text; shared with the
    /// pieces of work that use it, the last of which lets it go on the writing thread.
    std::shared_ptr<std::unique_ptr<Statement>> full_;
    std::string full_sql_;
};

} // namespace db
