#pragma once

#include "db/connection.h"
#include "db/private_server.h"

#include <QFile>

namespace bench {

/// A server on a fresh copy of the busy year, which is made once and kept in the user's cache folder.
/// Only one exists on a machine at a time: the next waits, so that benchmarks do not slow each other.
class BusyYear {
public:
    /// With `afresh` the kept year is made again.
    explicit BusyYear(bool afresh);
    ~BusyYear();

    db::Connection& db() { return *db_; }

    /// Reads and discards the year's sale lines with nothing but the client library: the work that is R.
    void read_sale_lines() const;

private:
    QString cache_;
    QFile lock_;
    std::unique_ptr<db::PrivateServer> server_;
    std::unique_ptr<db::Connection> db_;
};

} // namespace bench
