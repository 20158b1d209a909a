#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

/// A real HTTPS, SMTP or FTP server on loopback, or a database server's greeting, which lives as long as this
/// object.
class Peer {
public:
    /// The password of every mail and FTP login. The FTP users are "backups", "bills" and, read-only,
    /// "reader".
    static constexpr auto password = "s3cret&=";

    /// `kind` is "web", "smtp", "smtps", "starttls", "ftp", or "database:" and a way of logging in (such as
    /// "dialog") that the greeting asks a client to switch to; it then hangs up, having logged every packet.
    explicit Peer(const QString& kind);
    ~Peer();

    int port() const { return port_; }
    /// As in "127.0.0.1:40001".
    QString host() const { return "127.0.0.1:" + QString::number(port_); }
    /// The web server's address of a path.
    QString address(const QString& path = {}) const { return "https://" + host() + '/' + path; }
    /// The certificate that a client must trust.
    QString ca_file() const { return file("cert.pem"); }
    /// A file of the server's folder; an FTP user's home is the folder of that name.
    QString file(const QString& name) const { return folder_.filePath(name); }

    /// Sets the web server's answer for a path, by default a 404. In place of a status, "drop" closes the
    /// connection before the body is complete, and "stall" never answers.
    void reply(const QString& path, const QByteArray& body, const QByteArray& status = "200");
    /// The web requests so far, each as "METHOD /path?query body".
    QStringList requests() const;
    /// The mails so far: their headers by name, and "login", "recipients", "html" and "files". For a database
    /// server, each packet that a client sent, as "login" (a byte a character; what the client hid under the
    /// server's key, once opened).
    std::vector<QJsonObject> received() const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};
