#pragma once

#include "masters/accounts/head/account.h"

namespace masters {

/// Stores an account with its opening bills and its twin in the transfer company, tells the open windows and
/// gives its code. When it throws, nothing is written in either company.
///
/// With `only_entry` a new supplier is one added in passing: it is marked so and gets no twin.
int save_account(Session& session, const AccountEntry& entry, bool only_entry = false);

/// Deletes an account with its opening bills and tells the open windows; false when a document names it.
bool delete_account(Session& session, int ledcode);

/// Gives all the documents of one account to another. The source keeps its row and its opening.
void merge_accounts(db::Connection& db, int source, int target);

/// Stores the number to which a party's WhatsApp messages go.
void save_whatsapp_number(db::Connection& db, int ledcode, const QString& number);

} // namespace masters
