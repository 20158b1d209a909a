#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Session;

namespace messaging {

/// A report or document to be mailed.
struct MailRequest {
    QString to{}; ///< asked for when empty, and `cc` is then dropped
    QString cc{};
    QString subject{};             ///< asked for when empty
    QStringList attachments{};     ///< full paths; the first must exist, later ones may be empty
    std::optional<QString> text{}; ///< the message that the user typed
};

/// Sends through the open company's mail account and tells the user the outcome; true when the mail went out.
bool send_mail(Session& session, const MailRequest& request);

/// Sends a backup archive through the installation's backup mailbox. Only a failure is shown.
bool backup_mail(Session& session, const QString& to, const QString& archive, const QString& subject);

} // namespace messaging
