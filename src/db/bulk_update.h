#pragma once

#include "db/bulk_insert.h"

namespace db {

/// Sets columns in many rows of one table, each found by its primary key, which is the first of `columns`.
/// The rows must exist: a key that does not makes a new row. Call finish() to write the last ones.
class BulkUpdate : public BulkInsert {
public:
    BulkUpdate(Connection& db, std::string_view table, const std::vector<std::string>& columns,
               WritingThread* writing = nullptr)
        : BulkInsert(db, table, columns, overwriting(columns), writing) {}

private:
    static std::string overwriting(const std::vector<std::string>& columns) {
        std::string sql;
        for (const std::string& column : columns | std::views::drop(1))
            sql += (sql.empty() ? "" : ",") + db::quoted(column) + "=VALUES(" + db::quoted(column) + ')';
        return "ON DUPLICATE KEY UPDATE " + sql;
    }
};

} // namespace db
