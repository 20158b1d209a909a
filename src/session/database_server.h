#pragma once

#include "db/private_server.h"

class Settings;

/// The server that the settings name: a shared one, or with no host the program's own.
class DatabaseServer {
public:
    explicit DatabaseServer(const Settings& settings) : settings_(settings) {}

    /// Starts the private server when it is first needed. Throws when it cannot.
    db::Endpoint endpoint();

    /// Whom to tell when the private server has crashed too often and stays down.
    void when_given_up(std::function<void(const QString&)> tell) { given_up_ = std::move(tell); }

private:
    const Settings& settings_;
    std::function<void(const QString&)> given_up_;
    std::unique_ptr<db::PrivateServer> private_server_;
};
