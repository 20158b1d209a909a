#pragma once

#include "support/test_company.h"

/// A company that is written to in plain SQL, so that each test shows the very rows that a trigger sees.
class UpkeepTest : public testing::Test {
protected:
    void run(std::string_view script) { db.exec_script(script); }

    /// The numbers in `columns` as in "11.5 115", with " | " between the rows of `source`.
    QString numbers(const QString& columns, const QString& source) {
        const QString shortest = columns.split(", ").join(" + 0e0, ") + " + 0e0";
        return texts("CONCAT_WS(' ', " + shortest + ")", source).join(" | ");
    }

    QStringList texts(const QString& column, const QString& source) {
        const auto rows = db.all<QString>(("SELECT " + column + " FROM " + source).toStdString());
        return {rows.begin(), rows.end()};
    }

    int count(const QString& source) { return db.value<int>("SELECT COUNT(*) FROM " + source.toStdString()); }

    TestCompany company;
    db::Connection& db = company.db();
};
