#include "dbupkeep/client.h"

#include "platform/files.h"

#include <QDir>

namespace dbupkeep {
namespace {

constexpr auto option_file = "client.cnf";
/// An empty folder, in which the dump program finds none of the library's ways of logging in that hand the
/// server the password as typed or under a key of its choosing; the challenge-and-proof way is built in.
constexpr auto no_plugins = "plugins";

QString option(const QString& name, QString value) {
    return name + "=\"" + value.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n") + "\"\n";
}

} // namespace

Client::Client(const db::Endpoint& server, const QString& scratch_path) : folder_(scratch_path + "/client") {
    if (!folder_.isValid())
        throw platform::FileError("write to", scratch_path, folder_.errorString());
    if (!QDir(folder_.path()).mkdir(no_plugins))
        throw platform::FileError("write to", folder_.path(), "the folder cannot be made");
    QString options = "[client]\n" + option("user", server.user) + option("password", server.password) +
                      option("plugin-dir", folder_.filePath(no_plugins));
    options += server.socket.isEmpty()
                   ? option("host", server.host) + option("port", QString::number(server.port)) +
                         option("protocol", "tcp")
                   : option("socket", server.socket);
    platform::replace_file(folder_.filePath(option_file), options.toUtf8(), platform::Access::OwnerOnly);
}

QString Client::login() const { return "--defaults-file=" + folder_.filePath(option_file); }

platform::RunResult Client::dump(const QStringList& arguments, const QString& output) const {
    return platform::run_program(
        {.program = "mariadb-dump", .arguments = QStringList{login()} + arguments, .output_file = output});
}

} // namespace dbupkeep
