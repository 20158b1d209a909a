#pragma once

#include "session/year.h"
#include "support/test_server.h"

#include <deque>

/// "2025-04-10" as a date.
QDate day(std::string_view text);

/// A master database and a fresh, seeded company for the year 2025-26, with its indexes and triggers.
class TestCompany {
public:
    static constexpr int ccode = 1;

    /// On the test program's server, or on another one, such as a server that a test kills.
    explicit TestCompany(const db::Endpoint& server = test_server());
    ~TestCompany();

    const QString& base_name() const { return base_name_; }
    db::Connection& db() { return connections_.front(); }
    db::Connection& master() { return master_; }

    /// The books with their settings as they are stored now.
    Year year(Side side = Side::A);

    /// Adds another company or year to the same master database.
    db::Connection& add_company(int code, Period year, const QString& name = "Test Traders");

private:
    db::Endpoint server_;
    QString base_name_;
    db::Connection master_;
    std::deque<db::Connection> connections_;
    std::deque<YearSettings> settings_;
};
