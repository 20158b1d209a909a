/*
 * Carries the open company's logins between the session's context and one struct, and writes
 * changes back to `compinfo` and `oth_setting`. A new field must be added to the reading function
 * and to one of the updates.
 */
#include "shell/company_accounts.h"

#include "db/transaction.h"
#include "session/session.h"
#include "session/year.h"

namespace shell {

CompanyAccounts company_accounts(const Session& session) {
    const rows::Compinfo& inf = session.context().inf;
    const rows::OthSetting& oth = session.context().oth;
    // Designated initializers must keep the order in which the struct declares its members.
    return {.username = inf.username,
            .mailon = inf.mailon,
            .userpass = inf.userpass,
            .mailserver = inf.mailserver,
            .mailport = inf.mailport,
            .issslmail = inf.issslmail == 'Y',
            .orderuid = oth.orderuid,
            .orderupass = oth.orderupass,
            .server_ip = oth.server_ip,
            .server_id = oth.server_id,
            .server_pass = oth.server_pass};
}

void save_company_accounts(Session& session, const CompanyAccounts& accounts) {
    // Compares against the context in memory, without a query.
    if (accounts == company_accounts(session))
        return;
    db::Connection& db = session.db();
    db::Transaction transaction(db);
    // No WHERE is given, so the values go into every row of this table.
    db.exec("UPDATE compinfo SET username = ?, mailon = ?, userpass = ?, mailserver = ?, mailport = ?, "
            "issslmail = ?",
            {accounts.username, accounts.mailon, accounts.userpass, accounts.mailserver, accounts.mailport,
             accounts.issslmail});
    db.exec(
        "UPDATE oth_setting SET orderuid = ?, orderupass = ?, server_ip = ?, server_id = ?, server_pass = ?",
        {accounts.orderuid, accounts.orderupass, accounts.server_ip, accounts.server_id,
         accounts.server_pass});
    transaction.commit();
    // The updates change only the tables, while the next comparison reads the context.
    session.create_master();
}

} // namespace shell
