#include "messaging/sms.h"

#include "messaging/web_service.h"
#include "platform/files.h"
#include "session/session.h"
#include "session/settings.h"

#include <QDir>

namespace messaging {
namespace {

std::optional<QByteArray> post_as(Session& session, const WebAccount& account, const QString& path,
                                  Form form) {
    form.insert(form.begin(),
                {{"src_user", account.id}, {"src_pass", session.settings().reveal(account.stored_password)}});
    return post_to_service(session, path, form_encode(form));
}

SmsOutcome outcome_of(const std::optional<QByteArray>& reply) {
    if (!reply)
        return SmsOutcome::Unreachable;
    return is_refusal(*reply) ? SmsOutcome::Refused : SmsOutcome::Sent;
}

/// The message has gone whether or not its reply can be kept, so a failure to write is only shown.
SmsOutcome keep_reply(Session& session, const std::optional<QByteArray>& reply) {
    if (reply)
        guarded(session.prompter(), [&] {
            const QDir folder(session.settings().rep_path());
            platform::make_folder(folder.path());
            platform::replace_file(folder.filePath("response.txt"), *reply);
        });
    return outcome_of(reply);
}

} // namespace

SmsOutcome send_user_sms(Session& session, const WebAccount& account, const Sms& sms,
                         const SmsGateway& gateway) {
    const Form form{{"mobno", sms.mobile},
                    {"textsms", sms.text},
                    {"isuser", "1"},
                    {"smsuser", gateway.user},
                    {"senderid", gateway.sender_id}};
    return keep_reply(session, post_as(session, account, "send2_user_sms.php", form));
}

SmsOutcome send_bulk_sms(Session& session, const WebAccount& account, const QString& messages) {
    return keep_reply(session, post_as(session, account, "send1_bulk_sms.php", {{"textsms", messages}}));
}

SmsOutcome send_gen_sms(Session& session, const Sms& sms, const SmsGateway& gateway) {
    const Form form{{"mobno", sms.mobile},
                    {"textsms", sms.text},
                    {"smsuser", gateway.user},
                    {"smspass", gateway.password},
                    {"senderid", gateway.sender_id}};
    return outcome_of(post_to_service(session, "send_gen_msg.php", form_encode(form)));
}

bool chk_bal(Session& session, const WebAccount& account, const SmsGateway& gateway, const QString& route) {
    const auto reply =
        post_as(session, account, "chk_bal.php", {{"smsuser", gateway.user}, {"route", route}});
    if (reply)
        session.prompter().message(QString::fromUtf8(*reply), Icon::information, "Information");
    return reply.has_value();
}

} // namespace messaging
