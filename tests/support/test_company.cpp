#include "support/test_company.h"

#include "db/schema.h"
#include "dbupkeep/triggers.h"
#include "support/test_server.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

/// Makes a master database under a name that no other test's databases begin with.
QString new_master(const db::Endpoint& server) {
    static int count = 0;
    const QString base_name = QString("test%1_").arg(++count);
    db::create_master(server, base_name);
    return base_name;
}

/// Drops a test's database. A heavily loaded server may still be finishing the work of the test's closed
/// connections and refuse with "Directory not empty" for a moment; the drop is tried again then, and a
/// database that still stands is left to the test server, which goes with the run, rather than ending it.
void drop_database(db::Connection& server, const QString& name) {
    for (int attempt = 1;; ++attempt) {
        try {
            server.exec("DROP DATABASE IF EXISTS " + db::quoted_name(name));
            return;
        } catch (const db::Error& error) {
            if (attempt == 20) {
                std::fprintf(stderr, "%s left standing: %s\n", qPrintable(name), error.what());
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
    }
}

} // namespace

QDate day(std::string_view text) { return date_from_ymd(text); }

TestCompany::TestCompany(const db::Endpoint& server)
    : server_(server), base_name_(new_master(server_)), master_(server_, base_name_) {
    add_company(ccode, financial_year_of(day("2025-04-01")));
}

TestCompany::~TestCompany() {
    connections_.clear();
    db::Connection server(server_);
    for (const QString& name :
         server.all<QString>("SELECT schema_name FROM information_schema.schemata WHERE schema_name LIKE ?",
                             {db::like_literal(base_name_) + '%'}))
        drop_database(server, name);
}

Year TestCompany::year(Side side) { return {db(), settings_.emplace_back(YearSettings::read(db())), side}; }

db::Connection& TestCompany::add_company(int code, Period year, const QString& name) {
    db::create_company(server_, base_name_, {code, name, year});
    db::Connection& db = connections_.emplace_back(server_, db::company_database(base_name_, code));
    dbupkeep::equip_company(db);
    return db;
}
