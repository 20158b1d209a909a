#pragma once

#include <QString>

class Session;

/// Text messages, which the web service delivers through an SMS gateway.
namespace messaging {

/// What became of a request to send.
enum class SmsOutcome {
    Sent,
    Refused,     ///< wrong account, no balance or a bad number; the user has not been told
    Unreachable, ///< the user has been told
};

/// An account at the web service, as the settings store it.
struct WebAccount {
    QString id;
    QString stored_password;
};

/// An account at the SMS gateway.
struct SmsGateway {
    QString user;
    QString password{}; ///< sent only by `send_gen_sms`, and as it stands: the service knows the user's own
    QString sender_id{};
};

/// One message to one mobile number.
struct Sms {
    QString mobile;
    QString text;
};

/// Sends one message on the user's account. The reply is kept as response.txt in the report folder.
SmsOutcome send_user_sms(Session& session, const WebAccount& account, const Sms& sms,
                         const SmsGateway& gateway);

/// Sends the batch of messages that `messages` describes. The reply is kept as response.txt.
SmsOutcome send_bulk_sms(Session& session, const WebAccount& account, const QString& messages);

/// Sends one message through a gateway account given in full.
SmsOutcome send_gen_sms(Session& session, const Sms& sms, const SmsGateway& gateway);

/// Shows the balance of the user's SMS account; false when the service could not be asked.
bool chk_bal(Session& session, const WebAccount& account, const SmsGateway& gateway, const QString& route);

} // namespace messaging
