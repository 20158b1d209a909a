/*
 * Opens and holds the session's database connections: the master, one open company with its tagged
 * and transfer twins, and earlier years. Each connection asks `find_server_` for the endpoint when
 * it is made. Opening a company first drops the previous one with its twins, and the new twins
 * need a call of their own afterwards.
 */
#include "session/connections.h"

#include "db/schema.h"
#include "session/occupancy.h"
#include "session/settings.h"

Connections::Connections(const Settings& settings, std::function<db::Endpoint()> find_server)
    : settings_(settings), find_server_(std::move(find_server)) {}

QString Connections::database_of(int ccode) const {
    return db::company_database(settings_.sql_main_dataname(), ccode);
}

std::unique_ptr<db::Connection> Connections::connect_mysql() const {
    return std::make_unique<db::Connection>(server());
}

bool Connections::check_db(int code, const QString& base_name) const {
    try {
        return db::database_exists(server(), base_name.isEmpty() ? database_of(code)
                                                                 : db::company_database(base_name, code));
    } catch (const db::Error&) {
        return false;
    }
}

db::Connection& Connections::master() { return master_ ? *master_ : connect_master(); }

db::Connection& Connections::connect_master() {
    // Emptied first, so if the new connection throws, the next `master()` tries again.
    master_.reset();
    master_ = std::make_unique<db::Connection>(server(), settings_.sql_main_dataname());
    return *master_;
}

db::Connection& Connections::connect_company(int ccode) {
    close_company();
    auto company = std::make_unique<db::Connection>(server(), database_of(ccode));
    // Throws while another copy has sole use of the company; the connection is still local then,
    // so it closes and `company()` stays null.
    occupy(*company, IfTaken::refuse);
    company_ = std::move(company);
    return *company_;
}

void Connections::close_company() {
    company_.reset();
    // Code 0 makes both twins null, which closes those now held.
    connect_twins(0, 0);
}

void Connections::connect_twins(int tag_with, int trnf_code) {
    const QString family = settings_.row().trnf_dir;
    const auto twin = [&](int code) {
        auto company =
            code == 0 || family.isEmpty() ? nullptr : try_connect(db::company_database(family, code));
        if (company)
            occupy(*company, IfTaken::wait);
        return company;
    };
    tagged_ = twin(tag_with);
    transfer_ = twin(trnf_code);
    // The family name without a code is the transfer company's master database, wanted only beside
    // a connected transfer company.
    transfer_master_ = transfer_ ? try_connect(family) : nullptr;
}

db::Connection* Connections::connect_to_backyr(int ccode) {
    // The settings can name another server during the run, whose databases bear the same names.
    const Setting& setting = settings_.running();
    std::unique_ptr<db::Connection>& year =
        earlier_years_[setting.sql_host + ':' + setting.sql_port + '/' + database_of(ccode)];
    // A failed attempt leaves a null entry in the map, so a later call tries again.
    if (!year)
        year = try_connect(database_of(ccode));
    try {
        // Windows may hold the pointer, so a broken connection is kept: it makes itself again when it can.
        return year && year->exists("SELECT ccode FROM compinfo") ? year.get() : nullptr;
    } catch (const db::Error&) {
        return nullptr;
    }
}

std::unique_ptr<db::Connection> Connections::try_connect(const QString& database) const {
    try {
        return std::make_unique<db::Connection>(server(), database);
    } catch (const db::Error&) {
        return nullptr;
    }
}
