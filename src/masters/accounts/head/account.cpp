#include "masters/accounts/head/account.h"

#include "core/text.h"
#include "db/transaction.h"
#include "masters/accounts/head/account_kind.h"
#include "masters/common/statement_trap.h"
#include "session/codes.h"
#include "session/session.h"
#include "session/settings.h"

namespace masters {
namespace {

constexpr int ordinary_nature = 1;

/// Gives each choice a letter that its list has.
void settle_choices(AccountEntry& entry) {
    const auto settle = [](char& letter, std::initializer_list<char> known, char otherwise) {
        if (std::ranges::find(known, letter) == known.end())
            letter = otherwise;
    };
    if (entry.balmthd == ' ')
        entry.balmthd = balancing::balance_only;
    settle(entry.balmthd, {balancing::balance_only}, balancing::bill_by_bill);
    // An opening of no side, as another program may store one, stays so: its side shows no entry and is
    // stored as it was until one is chosen, as every book opens the account at nothing.
    if (opening_side(entry.opbalnat) || entry.opbal == 0)
        settle(entry.opbalnat, {credit_side}, debit_side);
    settle(entry.dl_type, {licence::drug_licence}, licence::registration);
    settle(entry.dl_type1, {licence::pharmacy}, licence::patient);
    settle(entry.ext_lic_typ, {identity::aadhaar, ' '}, identity::voter_card);
    settle(entry.rev_charge, {reverse_charge::applicable, reverse_charge::compulsory},
           reverse_charge::not_applicable);
    using namespace gstin_type;
    settle(entry.gstn_type, {regular, uin, composition, unregistered}, consumer);
}

/// A password from an installation with another pass phrase stays as it is stored, and must not lock the
/// account against editing.
void reveal_password(const Settings& settings, AccountEntry& entry) {
    try {
        entry.password = settings.reveal(entry.userpass);
        entry.userpass.clear();
    } catch (const std::runtime_error&) {
        entry.password.clear();
    }
}

} // namespace

AccountEntry first_entry(bool asks_drug_licence) {
    AccountEntry start;
    start.opbalnat = debit_side;
    start.balmthd = balancing::balance_only;
    start.gstn_type = gstin_type::regular;
    start.dl_type = asks_drug_licence ? licence::drug_licence : licence::none;
    start.dl_type1 = licence::pharmacy;
    return clearall(start);
}

AccountEntry clearall(const AccountEntry& before) {
    AccountEntry next;
    next.group_code = before.group_code;
    next.idhsn = before.idhsn;
    using Row = rows::LedDbf;
    for (char Row::*choice :
         {&Row::opbalnat, &Row::balmthd, &Row::gstn_type, &Row::dl_type, &Row::dl_type1, &Row::ext_lic_typ})
        next.*choice = before.*choice;
    next.nature = ordinary_nature;
    next.rev_charge = reverse_charge::not_applicable;
    return next;
}

rows::LedDbf stored_account(db::Connection& db, int ledcode) {
    if (auto row = db.first<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledcode = ?", {ledcode}))
        return *row;
    throw Failure("This account no longer exists");
}

AccountEntry load_account(const Session& session, int ledcode) {
    return trapped([&] {
        db::Connection& db = session.db();
        const db::Snapshot snapshot(db);
        AccountEntry entry{stored_account(db, ledcode), {}, {}, read_opening_bills(db, ledcode)};
        reveal_password(session.settings(), entry);
        if (AccountKind::of(entry.group_code, lookups::create_grp_party(db)).is_stock())
            entry.closing_stock = leading_number(entry.address1);
        settle_choices(entry);
        return entry;
    });
}

bool has_gstin(char gstn_type) {
    return gstn_type != gstin_type::unregistered && gstn_type != gstin_type::consumer;
}

OpeningBalance opening_of(const rows::LedDbf& account) {
    return {opening_side(account.opbalnat) ? account.opbal : Decimal(), account.opbalnat == debit_side};
}

} // namespace masters
