#include "support/test_company.h"

#include "db/schema.h"
#include "dbupkeep/triggers.h"
#include "support/test_server.h"

namespace {

/// Makes a master database under a name that no other test's databases begin with.
QString new_master(const db::Endpoint& server) {
    static int count = 0;
    const QString base_name = QString("test%1_").arg(++count);
    db::create_master(server, base_name);
    return base_name;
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
        server.exec("DROP DATABASE " + db::quoted_name(name));
}

Year TestCompany::year(Side side) { return {db(), settings_.emplace_back(YearSettings::read(db())), side}; }

db::Connection& TestCompany::add_company(int code, Period year, const QString& name) {
    db::create_company(server_, base_name_, {code, name, year});
    db::Connection& db = connections_.emplace_back(server_, db::company_database(base_name_, code));
    dbupkeep::equip_company(db);
    return db;
}
