/*
 * Makes a database action fail at one statement after another and checks by table checksums that
 * the data is as before. A hook on the connection counts the statements and throws at the chosen
 * one, and the loop moves on to the next until a run ends without a fault thrown. The map that
 * columns_of returns is what row_digests takes.
 */
#include "support/faults.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

struct Checksum {
    QString table;
    QString checksum;
};
DB_ROW(Checksum, table, checksum)

struct Column {
    QString table_name;
    QString column_name;
};
DB_ROW(Column, table_name, column_name)

/// Runs the action with its statement number `victim` failing; gives that statement, if it got so far.
std::optional<std::string> run_with_fault(db::Connection& db, const std::function<void()>& action, int victim,
                                          Faults reach) {
    std::optional<std::string> failed;
    int count = 0;
    // Set once a COMMIT has gone past under until_commit; from then on no statement is counted or
    // failed.
    bool is_safe = false;
    db.before_statement = [&](std::string_view sql) {
        // The check comes before is_safe is set, so the COMMIT itself can still be the victim.
        // Counting starts at 0: for an action of three statements, victims 0, 1 and 2 fail, and
        // victim 3 is never reached.
        if (!is_safe && count++ == victim) {
            failed = sql;
            throw db::Error(0, injected_fault);
        }
        is_safe = is_safe || (reach == Faults::until_commit && sql == "COMMIT");
    };
    // The hook holds references to the locals above, so it must go however this function is left.
    const auto remove_hook = qScopeGuard([&] { db.before_statement = {}; });
    try {
        action();
    } catch (const Failure&) {
        // With no fault injected yet, the Failure is the action's own and goes on to the caller.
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

std::map<QString, QStringList> columns_of(db::Connection& db) {
    std::map<QString, QStringList> columns;
    db.each<Column>(
        "SELECT table_name, column_name FROM information_schema.columns WHERE table_schema = DATABASE()"
        " ORDER BY table_name, ordinal_position",
        {}, [&](const Column& column) { columns[column.table_name] << column.column_name; });
    return columns;
}

std::map<QString, QString> row_digests(db::Connection& db, const std::map<QString, QStringList>& columns) {
    std::map<QString, QString> digests;
    for (const auto& [table, names] : columns) {
        std::string quoted;
        for (const QString& name : names)
            quoted += (quoted.empty() ? "QUOTE(" : ", QUOTE(") + db::quoted_name(name) + ')';
        // QUOTE turns NULL into a word, which CONCAT_WS would otherwise skip, and keeps a comma
        // inside a value apart from the separator. An empty table gives "0 rows, 0".
        digests[table] =
            db.value<QString>("SELECT CONCAT(COUNT(*), ' rows, ', COALESCE(SUM(CRC32(CONCAT_WS(','," +
                              quoted + "))), 0)) FROM " + db::quoted_name(table));
    }
    return digests;
}

int fail_each_statement(db::Connection& db, const std::function<void()>& action,
                        const std::function<void()>& after_failure, Faults reach) {
    // Taken once, since each failed run must lead back to this same state.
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
        // Stops at the first victim that breaks a check; the number returned is then that victim's
        // and not the total.
        if (testing::Test::HasFailure())
            return victim;
    }
}
