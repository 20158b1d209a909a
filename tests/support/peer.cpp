/*
 * Runs a Python script as a child process and talks to it through files in a temporary folder:
 * replies go in, and a log of JSON lines comes out.
 */
#include "support/peer.h"

#include "core/failure.h"
#include "platform/files.h"

#include <QJsonDocument>

Peer::Peer(const QString& kind) {
    platform::make_folder(file("replies"));
    platform::replace_file(file("log"), "");
    const QString script = platform::read_file(":/peer.py");
    server_.start("/usr/bin/python3", {"-c", script, kind, folder_.path()});
    // The first line of output is the port, so the constructor returns only once it is known.
    while (!server_.canReadLine())
        if (!server_.waitForReadyRead())
            throw Failure("The " + kind + " server did not start: " + server_.readAllStandardError());
    port_ = server_.readLine().trimmed().toInt();
}

Peer::~Peer() {
    server_.closeWriteChannel();
    server_.waitForFinished();
}

void Peer::reply(const QString& path, const QByteArray& body, const QByteArray& status) {
    // Hex makes one plain file name of a path with slashes: "a/b" becomes "612f62".
    platform::replace_file(file("replies/" + path.toUtf8().toHex()), status + '\n' + body);
}

QStringList Peer::requests() const {
    QStringList requests;
    for (const QJsonObject& entry : received())
        requests << entry["request"].toString();
    return requests;
}

std::vector<QJsonObject> Peer::received() const {
    std::vector<QJsonObject> entries;
    // The constructor creates the log empty, so this also works before the first request.
    for (const QByteArray& line : platform::read_file(file("log")).split('\n'))
        if (!line.isEmpty())
            entries.push_back(QJsonDocument::fromJson(line).object());
    return entries;
}
