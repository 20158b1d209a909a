#include "messaging/order_service.h"

#include "messaging/web_service.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

#include <QRegularExpression>

namespace messaging {

OrderLogin chk_order_user(Session& session, const QString& user_id, const QString& stored_password) {
    const Form form{{"username", user_id}, {"password", session.settings().reveal(stored_password)}};
    const auto reply = post_to_service(session, "chk_order_user.php", form_encode(form));
    if (!reply)
        return {};
    static const QRegularExpression leading_id(R"(\A\s*\d+)");
    return {leading_id.match(QString::fromUtf8(*reply)).captured().toInt(), !is_refusal(*reply)};
}

bool server_update(Session& session, const QByteArray& data) {
    return post_to_service(session, "order/push_data.php", data).has_value();
}

bool get_orders(Session& session, const QString& query) {
    if (!require_setting(session, keys::web_service))
        return false;
    const Settings& settings = session.settings();
    try {
        const QString address = address_of(settings, keys::web_service, "order/fetch_order.php?" + query);
        return keep_xml_reply(settings, platform::https_get(address, network_options(settings)),
                              "order_data.xml");
    } catch (const platform::NetworkError&) {
        return false;
    }
}

std::unique_ptr<db::Connection> connect_to_online(Session& session) {
    const auto& oth = session.context().oth;
    if (!require_setting(session, oth.server_ip, "Order database server"))
        return nullptr;
    db::Endpoint server;
    server.host = oth.server_ip.trimmed();
    server.user = oth.server_id.trimmed();
    server.password = session.settings().reveal(oth.server_pass.trimmed());
    try {
        return std::make_unique<db::Connection>(server, "quarvel_order");
    } catch (const db::Error&) {
        return nullptr;
    }
}

} // namespace messaging
