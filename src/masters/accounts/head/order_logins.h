#pragma once

#include "db/rows/led_dbf.h"

#include <array>

class Session;
namespace db {
class Connection;
}

namespace masters {

/// Something that a party may do or see at the order service.
struct OrderRight {
    const char* column;
    char rows::LedDbf::*flag;
    const char* caption;
};

/// In the order in which the service takes them.
inline constexpr std::array<OrderRight, 7> order_rights{{
    {"allow_order", &rows::LedDbf::allow_order, "Allow Order"},
    {"allow_col", &rows::LedDbf::allow_col, "Allow Payment"},
    {"show_stock", &rows::LedDbf::show_stock, "Show Stock"},
    {"show_rate", &rows::LedDbf::show_rate, "Show Rate"},
    {"show_deal", &rows::LedDbf::show_deal, "Show Deal"},
    {"show_discount", &rows::LedDbf::show_discount, "Show discount"},
    {"show_dues", &rows::LedDbf::show_dues, "Show Dues"},
}};

/// Stores these rights of an account, and nothing else of it.
void save_order_rights(db::Connection& db, const rows::LedDbf& account);

/// Asks whether to take a party out of online ordering, or back in, and stores the answer at once.
void change_order_status(Session& session, int ledcode);

/// The requests that give all customers and salesmen to the service, at which the company is `party_of`.
std::vector<QByteArray> party_batches(const Session& session, int party_of);

/// Logs the company in at the service and sends them.
void sync_parties(Session& session);

} // namespace masters
