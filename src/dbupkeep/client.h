#pragma once

#include "db/endpoint.h"
#include "platform/programs.h"

#include <QTemporaryDir>

namespace dbupkeep {

/// The server's dump program, `mariadb-dump`, found by name and started with an argument list. The login lies
/// in an option file that only its owner can read, in a folder of its own below the work folder, and goes
/// with the object.
class Client {
public:
    /// Throws platform::FileError when the option file cannot be written.
    Client(const db::Endpoint& server, const QString& scratch_path);

    /// Runs the dump program with these arguments after the login, its output replacing `output`.
    platform::RunResult dump(const QStringList& arguments, const QString& output) const;

    /// A fresh path in the client's own folder, which goes with it.
    QString scratch_file(const QString& name) const { return folder_.filePath(name); }

private:
    QString login() const;

    QTemporaryDir folder_;
};

} // namespace dbupkeep
