#pragma once

#include "db/connection.h"

/// A digest of every table's rows, by table, to tell whether anything was written.
std::map<QString, QString> table_checksums(db::Connection& db);

/// The columns of every table, by table, in their order.
std::map<QString, QStringList> columns_of(db::Connection& db);

/// For each table of `columns`, the number of its rows and a digest of those columns in them, which the
/// order of the rows and other columns leave alone.
std::map<QString, QString> row_digests(db::Connection& db, const std::map<QString, QStringList>& columns);

/// Which of an action's statements are made to fail. What follows a commit, such as reading a list again,
/// cannot take the save back.
enum class Faults { throughout, until_commit };

/// What the db::Error of a statement that is made to fail says.
inline constexpr char injected_fault[] = "Injected fault";

/// Runs `action` again and again, making its first statement fail, then its second, and so on, until it runs
/// through. After each failure no table may have changed, and `after_failure` may check more. The action
/// may let the db::Error out or handle it. Gives the number of statements that the action makes.
int fail_each_statement(db::Connection& db, const std::function<void()>& action,
                        const std::function<void()>& after_failure = {}, Faults reach = Faults::throughout);
