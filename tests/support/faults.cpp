#include "support/faults.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

struct Checksum {
    QString table;
    QString checksum;
};
DB_ROW(Checksum, table, checksum)

/// Runs the action with its statement number `victim` failing; gives that statement, if it got so far.
std::optional<std::string> run_with_fault(db::Connection& db, const std::function<void()>& action, int victim,
                                          Faults reach) {
    std::optional<std::string> failed;
    int count = 0;
    bool is_safe = false;
    db.before_statement = [&](std::string_view sql) {
        if (!is_safe && count++ == victim) {
            failed = sql;
            throw db::Error(0, injected_fault);
        }
        is_safe = is_safe || (reach == Faults::until_commit && sql == "COMMIT");
    };
    const auto remove_hook = qScopeGuard([&] { db.before_statement = {}; });
    try {
        action();
    } catch (const Failure&) {
        if (!failed)
            throw;
    }
    return failed;
}

} // namespace

std::map<QString, QString> table_checksums(db::Connection& db) {
    std::string tables;
    for (const QString& table : db.all<QString>("SHOW TABLES"))
        tables += (tables.empty() ? "" : ", ") + db::quoted_name(table);
    std::map<QString, QString> checksums;
    db.each<Checksum>("CHECKSUM TABLE " + tables, {},
                      [&](const Checksum& row) { checksums[row.table] = row.checksum; });
    return checksums;
}

int fail_each_statement(db::Connection& db, const std::function<void()>& action,
                        const std::function<void()>& after_failure, Faults reach) {
    const auto before = table_checksums(db);
    for (int victim = 0;; ++victim) {
        const auto failed = run_with_fault(db, action, victim, reach);
        if (!failed)
            return victim;
        SCOPED_TRACE("after the failure of: " + *failed);
        for (const auto& [table, checksum] : table_checksums(db))
            EXPECT_EQ(checksum, before.at(table)) << table.toStdString() << " has changed";
        if (after_failure)
            after_failure();
        if (testing::Test::HasFailure())
            return victim;
    }
}
