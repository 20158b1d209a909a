/*
 * Gives the endpoint of the shared server when a host is set, and otherwise that of a private
 * server, made once and kept.
 */
#include "session/database_server.h"

#include "session/settings.h"

db::Endpoint DatabaseServer::endpoint() {
    const Setting& setting = settings_.running();
    if (setting.sql_host.isEmpty()) {
        if (!private_server_)
            private_server_ = std::make_unique<db::PrivateServer>(
                settings_.prog_path() + "/server", db::PrivateServer::Options{.given_up = given_up_});
        return private_server_->endpoint();
    }
    db::Endpoint shared;
    shared.host = setting.sql_host;
    shared.password = settings_.reveal(setting.sql_pass);
    // A port that is empty or no number converts to 0 and leaves the endpoint's default.
    if (setting.sql_port.toInt() > 0)
        shared.port = setting.sql_port.toInt();
    if (!setting.sql_user.isEmpty())
        shared.user = setting.sql_user;
    return shared;
}
