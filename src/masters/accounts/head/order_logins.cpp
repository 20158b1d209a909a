#include "masters/accounts/head/order_logins.h"

#include "core/text.h"
#include "db/by_code.h"
#include "db/groups.h"
#include "masters/accounts/head/account.h"
#include "masters/common/statement_trap.h"
#include "messaging/order_service.h"
#include "messaging/web_service.h"
#include "session/session.h"
#include "session/settings.h"
#include "session/year.h"

namespace masters {
namespace {

constexpr int longest_batch = 2000;
constexpr char excluded_from_orders = '1';

QString password_of(const Settings& settings, const rows::LedDbf& party) {
    try {
        return settings.reveal(party.userpass);
    } catch (const std::runtime_error& unreadable) {
        throw Failure(party.ledname + ": " + unreadable.what());
    }
}

QByteArray encoded(const rows::LedDbf& party, const QString& city, const QString& password) {
    messaging::Form form{{"ledname", party.ledname},      {"ledcode", QString::number(party.ledcode)},
                         {"group_code", party.org_group}, {"address1", party.address1},
                         {"address2", party.address2},    {"city", city},
                         {"mobile1", party.mobile1},      {"mobile2", party.mobile2},
                         {"email", party.userid},         {"password", password}};
    for (const OrderRight& right : order_rights)
        form.emplace_back(right.column, QChar(party.*right.flag));
    form.insert(form.end(), {{"dues_amt", "0"}, {"last_bill_date", ""}});
    for (auto& [name, value] : form) {
        name += "[]";
        value = value.trimmed();
    }
    return '&' + messaging::form_encode(form);
}

} // namespace

void save_order_rights(db::Connection& db, const rows::LedDbf& account) {
    db::Assignments columns;
    for (const OrderRight& right : order_rights)
        columns.push_back({right.column, account.*right.flag});
    trapped([&] { db.update("led_dbf", columns, "ledcode = ?", {account.ledcode}); });
}

void change_order_status(Session& session, int ledcode) {
    trapped([&] {
        const bool excluded = stored_account(session.db(), ledcode).not_in_order == excluded_from_orders;
        const char* question = excluded ? "Include This Party in Order" : "Exclude This Party in Order";
        if (session.prompter().confirm(question, "Attention", excluded ? Answer::yes : Answer::no))
            session.db().update("led_dbf", {{"not_in_order", excluded ? ' ' : excluded_from_orders}},
                                "ledcode = ?", {ledcode});
    });
}

std::vector<QByteArray> party_batches(const Session& session, int party_of) {
    db::Connection& db = session.db();
    auto cities = db::by_code<QString>(db, "SELECT city_code AS code, city_name AS value FROM city");

    const QByteArray head =
        messaging::form_encode({{"table", "led_dbf"}, {"partyof", QString::number(party_of)}});
    std::vector<QByteArray> batches;
    db.each<rows::LedDbf>("SELECT * FROM led_dbf WHERE org_group IN (?, ?) ORDER BY ledname, ledcode",
                          {db::group::customers, db::group::salesmen}, [&](const rows::LedDbf& party) {
                              const QByteArray fields = encoded(party, cities[party.city_code],
                                                                password_of(session.settings(), party));
                              if (batches.empty() || batches.back().size() + fields.size() > longest_batch)
                                  batches.push_back(head);
                              batches.back() += fields;
                          });
    return batches;
}

void sync_parties(Session& session) {
    const rows::OthSetting& oth = session.context().oth;
    if (is_blank(oth.orderuid) || is_blank(oth.orderupass))
        return session.prompter().message("Please Check Setting");
    const int party_of = messaging::chk_order_user(session, oth.orderuid.trimmed(), oth.orderupass).party_of;
    if (party_of == 0)
        return session.prompter().message("Invalid Access");
    const std::vector<QByteArray> batches = trapped([&] { return party_batches(session, party_of); });
    qint64 sent = 0;
    for (const QByteArray& batch : batches) {
        session.prompter().progress("Please Wait ...", sent++, std::ssize(batches));
        messaging::server_update(session, batch);
    }
    session.prompter().clear_notice();
}

} // namespace masters
