#include "db/bulk_insert.h"

#include "db/statement.h"

namespace db {

namespace {

/// Larger statements are no quicker: both sides then spend their time on getting fresh memory.
constexpr std::size_t values_per_statement = 4'000;

} // namespace

BulkInsert::BulkInsert(Connection& db, std::string_view table, const std::vector<std::string>& columns,
                       std::string tail)
    : db_(db), tail_(std::move(tail)), width_(columns.size()) {
    std::string names;
    for (const std::string& column : columns)
        names += (names.empty() ? "" : ",") + db::quoted(column);
    head_ = "INSERT INTO " + db::quoted(table) + " (" + names + ") VALUES ";
}

BulkInsert::~BulkInsert() = default;
BulkInsert::BulkInsert(BulkInsert&&) noexcept = default;

void BulkInsert::add(Values row) {
    if (row.size() != width_)
        throw std::logic_error("A row does not match the columns of " + head_);
    std::ranges::move(row, std::back_inserter(pending_));
    if (pending_.size() >= values_per_statement) {
        db_.exec_kept(full_, statement_of(pending_.size() / width_), pending_);
        pending_.clear();
    }
}

void BulkInsert::finish() {
    if (pending_.empty())
        return;
    db_.exec(statement_of(pending_.size() / width_), pending_);
    pending_.clear();
}

std::string BulkInsert::statement_of(std::size_t rows) const {
    const std::string row = '(' + comma_separated("?", width_) + ')';
    return head_ + comma_separated(row, rows) + ' ' + tail_;
}

} // namespace db
