#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <vector>

/// Web requests, mail and FTP uploads. Every call waits for its outcome, keeps the windows painted meanwhile
/// (keys and clicks are held back), verifies the peer's certificate, and throws NetworkError when it fails.
namespace platform {

/// A transfer that did not succeed.
class NetworkError : public std::runtime_error {
public:
    /// How far the transfer came.
    enum class Stage {
        Setup,    ///< the network library could not be started
        Connect,  ///< the peer was not reached
        Transfer, ///< anything later
    };

    NetworkError(int code, Stage stage, const std::string& text)
        : std::runtime_error(text), code(code), stage(stage) {}

    int code; ///< libcurl's number of the failure, which stays the same from release to release
    Stage stage;
};

/// The bounds of one transfer.
struct NetworkOptions {
    QString ca_file{}; ///< trusted certificates; empty: the system's
    std::chrono::milliseconds timeout{std::chrono::seconds(60)}; ///< to connect, and for any silence later
    qsizetype max_reply = 16 << 20;                              ///< a longer reply is a failure
    std::stop_token stop{}; ///< lets another thread call the transfer off
};

/// The body of a complete 2xx reply to an HTTPS GET.
QByteArray https_get(const QString& address, const NetworkOptions& options);

/// The body of a complete 2xx reply to an HTTPS POST of encoded form data.
QByteArray https_post(const QString& address, const QByteArray& form, const NetworkOptions& options);

/// A user name and its password.
struct Login {
    QString user{};
    QString password{};
};

/// How a connection to a mail server is protected.
enum class MailSecurity { None, Tls, StartTls };

/// An SMTP server and the login to it.
struct MailServer {
    QString host{};
    int port = 0;
    MailSecurity security = MailSecurity::None;
    Login login{};
};

/// A file that an HTML body shows, and refers to as "cid:" followed by the id.
struct InlineFile {
    QString id;
    QString path;
};

/// One e-mail.
struct Mail {
    QString from{};
    QString to{}; ///< addresses separated by commas or semicolons, each bare or as `Name <address>`
    QString cc{};
    QString subject{};
    std::optional<QString> html{};
    std::vector<InlineFile> inline_files{};
    QStringList attachments{}; ///< full paths
};

/// Sends the mail to all of its recipients, or to none.
void smtp_send(const MailServer& server, const Mail& mail, const NetworkOptions& options);

/// An FTP server and the login to it.
struct FtpServer {
    QString host{}; ///< a name, optionally followed by ":" and a port
    Login login{};
    bool active = false; ///< the server opens the data connection
};

/// Stores a file, bytes unchanged, under `name` in the root folder of the account.
void ftp_put(const FtpServer& server, const QString& file, const QString& name,
             const NetworkOptions& options);

} // namespace platform
