#pragma once

#include <QString>

class Session;

namespace shell {

/// The logins that a company keeps in its own database, for every computer. Passwords are held enciphered.
struct CompanyAccounts {
    // The mailbox that sends reports
    QString username; ///< before the at sign
    QString mailon;   ///< after it
    QString userpass;
    QString mailserver;
    int mailport = 0;
    bool issslmail = false;

    // The order service and its database server
    QString orderuid, orderupass;
    QString server_ip, server_id, server_pass;

    bool operator==(const CompanyAccounts&) const = default;
};

/// Those of the open company.
CompanyAccounts company_accounts(const Session& session);

/// Stores them. While they are unchanged the server is not needed.
void save_company_accounts(Session& session, const CompanyAccounts& accounts);

} // namespace shell
