/*
 * Gathers rows as one flat list of values and writes them as multi-row INSERT statements. add
 * sends a batch once it holds 4,000 values, and finish sends the shorter rest. Both go through
 * write, which runs the statement at once or posts it to the writing thread.
 */
#include "db/bulk_insert.h"

#include "db/statement.h"
#include "db/writing_thread.h"

namespace db {

namespace {

/// Larger statements are no quicker: both sides then spend their time on getting fresh memory.
constexpr std::size_t values_per_statement = 4'000;

} // namespace

BulkInsert::BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
                       std::string tail, WritingThread* writing)
    : db_(db), tail_(std::move(tail)), width_(columns.size()), writing_(writing) {
    std::string names;
    for (const std::string& column : columns)
        names += (names.empty() ? "" : ",") + db::quoted(column);
    head_ = "INSERT INTO " + db::quoted(table) + " (" + names + ") VALUES ";
}

BulkInsert::~BulkInsert() {
    // The statement is closed where it is used, once the work given before is done.
    if (writing_ && full_)
        writing_->post([full = std::move(full_)] {});
}

// The move leaves full_ null in the source, whose destructor then posts nothing.
BulkInsert::BulkInsert(BulkInsert&&) noexcept = default;

void BulkInsert::add(Values row) {
    if (row.size() != width_)
        throw std::logic_error("A row does not match the columns of " + head_);
    std::ranges::move(row, std::back_inserter(pending_));
    // The row count is the same for every full batch, so one prepared statement fits them all:
    // with 7 columns it is 572 rows, or 4,004 values.
    if (pending_.size() >= values_per_statement)
        write(pending_.size() / width_, true);
}

void BulkInsert::finish() {
    if (!pending_.empty())
        write(pending_.size() / width_, false);
}

void BulkInsert::write(std::size_t rows, bool kept) {
    if (kept && !full_)
        full_ = std::make_shared<std::unique_ptr<Statement>>();
    if (kept && full_sql_.empty())
        full_sql_ = statement_of(rows);
    if (!writing_) {
        if (kept)
            db_.exec_kept(*full_, full_sql_, pending_);
        else
            db_.exec(statement_of(rows), pending_);
        pending_.clear();
        return;
    }
    Values values = std::exchange(pending_, {});
    pending_.reserve(values_per_statement + width_);
    // The work owns its values and text and shares full_, so it can run after this object is gone;
    // only the connection must still be there.
    if (kept)
        writing_->post([&db = db_, full = full_, sql = full_sql_, values = std::move(values)] {
            db.exec_kept(*full, sql, values);
        });
    else
        writing_->post(
            [&db = db_, sql = statement_of(rows), values = std::move(values)] { db.exec(sql, values); });
}

std::string BulkInsert::statement_of(std::size_t rows) const {
    const std::string row = '(' + comma_separated("?", width_) + ')';
    return head_ + comma_separated(row, rows) + ' ' + tail_;
}

} // namespace db
