#pragma once

#include "db/connection.h"

/// A digest of every table's rows, by table, to tell whether anything was written.
std::map<QString, QString> table_checksums(db::Connection& db);

/// Runs `action` again and again, making its first statement fail, then its second, and so on, until it runs
/// through. After each failure no table may have changed, and `after_failure` may check more. The action
/// may let the db::Error out or handle it. Gives the number of statements that the action makes.
int fail_each_statement(db::Connection& db, const std::function<void()>& action,
                        const std::function<void()>& after_failure = {});
