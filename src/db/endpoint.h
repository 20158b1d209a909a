#pragma once

#include <QString>

namespace db {

/// Where a server is and who we are there: a shared server's host and port, or the private server's socket.
struct Endpoint {
    QString host;
    int port = 3306;
    QString socket;
    QString user = "root";
    QString password;
};

} // namespace db
