#pragma once

#include "db/connection.h"

#include <map>

class Settings;

/// The session's connections, all to one server. Those that throw do so with the server's own message.
class Connections {
public:
    Connections(const Settings& settings, std::function<db::Endpoint()> find_server);

    db::Endpoint server() const { return find_server_(); }
    /// The database of a company and year.
    QString database_of(int ccode) const;
    /// A new connection to the server alone, for making, listing and dropping databases.
    std::unique_ptr<db::Connection> connect_mysql() const;
    /// Whether the server has the database of `code` under `base_name`, by default our own. False when the
    /// server cannot be reached.
    bool check_db(int code, const QString& base_name = {}) const;

    /// The master database, connected on first use.
    db::Connection& master();
    /// Connects the master database anew.
    db::Connection& connect_master();

    /// The open company; null for none.
    db::Connection* company() const { return company_.get(); }
    db::Connection& connect_company(int ccode);
    /// Closes the company's connection and those of its twins.
    void close_company();

    /// Connects the twins that the company has, each of which is null where that fails. 0 stands for none.
    void connect_twins(int tag_with, int trnf_code);
    /// The tagged second company.
    db::Connection* tagged() const { return tagged_.get(); }
    /// The transfer company. While there is one, the masters mirror their changes into it.
    db::Connection* transfer() const { return transfer_.get(); }
    db::Connection* transfer_master() const { return transfer_master_.get(); }

    /// An earlier year's connection, which lives as long as the session; null while its data cannot be
    /// reached.
    db::Connection* connect_to_backyr(int ccode);

private:
    std::unique_ptr<db::Connection> try_connect(const QString& database) const;

    const Settings& settings_;
    std::function<db::Endpoint()> find_server_;
    std::unique_ptr<db::Connection> master_, company_, tagged_, transfer_, transfer_master_;
    std::map<QString, std::unique_ptr<db::Connection>> earlier_years_; ///< by server and database
};
