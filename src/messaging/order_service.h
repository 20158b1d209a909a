#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class Session;

namespace db {
class Connection;
}

/// The online order service, on which a company's parties log in and place orders.
namespace messaging {

/// The service's answer to a company's login.
struct OrderLogin {
    int party_of = 0; ///< the company's id at the service; 0 means no access
    bool valid = false;

    bool operator==(const OrderLogin&) const = default;
};

/// Checks the login. When the service cannot be asked the user is told, and the answer is no access.
OrderLogin chk_order_user(Session& session, const QString& user_id, const QString& stored_password);

/// Pushes one batch of party data, encoded by `form_encode`; false, after a message, when it did not arrive.
bool server_update(Session& session, const QByteArray& data);

/// Fetches the orders that the encoded query selects into order_data.xml in the program folder. False leaves
/// the earlier file; an unreachable service is not reported.
bool get_orders(Session& session, const QString& query);

/// Connects to the open company's order database; null when that fails.
std::unique_ptr<db::Connection> connect_to_online(Session& session);

} // namespace messaging
