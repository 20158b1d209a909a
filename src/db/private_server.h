#pragma once

#include "db/endpoint.h"

#include <functional>
#include <memory>

class QFile;
class QProcess;

namespace db {

/// The program's own database server, for an installation that shares none.
///
/// It listens on a socket that only its owner can reach and on no port. It ends with this object, and also
/// when the program dies. If it crashes by itself it is started again; then, as after a power cut, it
/// recovers every committed save. One that keeps crashing is left down, and `Options::given_up` says so.
class PrivateServer {
public:
    enum class Durability {
        /// A commit is on the disk before it returns.
        Full,
        /// Nothing waits for the disk, and the server is killed at the end: for data that is thrown away.
        None,
    };
    struct Options {
        int buffer_pool_mb = 512;
        Durability durability = Durability::Full;
        /// A loopback port to listen on as well, for a test that needs a shared server; 0 for none.
        int port = 0;
        /// Keeps the server's memory small, for one of many servers running side by side on one machine:
        /// its threads share two heaps rather than growing one each.
        bool one_of_many = false;
        /// Told, once, when the server has crashed too often to be started again; it is given what to say.
        std::function<void(const QString&)> given_up = {};
    };

    /// Starts the server on `folder`, making it first when it is new. Throws Error when it cannot.
    explicit PrivateServer(const QString& folder);
    PrivateServer(const QString& folder, Options options);
    ~PrivateServer();

    const Endpoint& endpoint() const { return endpoint_; }
    qint64 process_id() const;

private:
    QString path(const QString& name) const;
    void wait_for_last_server();
    void install();
    void start();
    void wait_until_ready();

    QString folder_;
    Options options_;
    Endpoint endpoint_;
    std::unique_ptr<QFile> lock_;
    std::unique_ptr<QProcess> process_;
};

} // namespace db
