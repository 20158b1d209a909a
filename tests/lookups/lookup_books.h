#pragma once

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

/// One text of every row, joined by "|".
template <class Rows, class Shown>
QString listed(const Rows& rows, Shown shown) {
    QStringList texts;
    for (const auto& row : rows)
        texts << std::invoke(shown, row);
    return texts.join('|');
}

/// A fresh company to make lists of.
struct LookupBooks : testing::Test {
    int mfg(char ent_type, const QString& name, const QString& user_code = {}) {
        return books.insert("mfg", {{"ent_type", ent_type}, {"mfg_name", name}, {"user_code", user_code}});
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
};
