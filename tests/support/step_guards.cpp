/*
 * Reruns chosen company upgrade steps on a database, each with the stored version wound back to
 * just before it and the watched mark cleared, and fails the test when a step leaves that mark
 * set.
 */
#include "support/step_guards.h"

#include "db/upgrade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

void expect_steps_mark_nothing(db::Connection& db, std::initializer_list<const char*> names,
                               CorrectionMark mark) {
    const std::string column = mark == CorrectionMark::stock ? "correct_stock" : "correct_balances";
    const int version = db.value<int>("SELECT version FROM schema_version");
    std::set<std::string> found;
    for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
        if (const auto name =
                std::ranges::find_if(names, [&](const char* part) { return step.name.contains(part); });
            name != names.end()) {
            found.insert(*name);
            // A step numbered 12 runs with the version at 11. Clearing the mark before each step
            // keeps one step's mark from being blamed on the next.
            db.exec("UPDATE schema_version SET version = ?, " + column + " = 0", {step.number - 1});
            step.run(db);
            EXPECT_EQ(db.value<int>("SELECT " + column + " FROM schema_version"), 0)
                << "marked by " << step.name.toStdString();
        }
    EXPECT_EQ(std::ssize(found), std::ssize(names)) << "a name found no step";
    db.exec("UPDATE schema_version SET version = ?", {version});
}
