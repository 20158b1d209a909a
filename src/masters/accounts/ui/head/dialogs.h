#pragma once

#include "dispatch/screens.h"
#include "masters/accounts/head/account.h"

namespace masters {

/// Lets the user type the bills behind the entry's opening balance, and gives them as they were left.
std::vector<OpeningBill> frmbillwisedetail(Session& session, const AccountEntry& entry);

/// Asks for a party's contact persons, temporary address and the like; gives the entry with them.
AccountEntry frmdetail(Session& session, const AccountEntry& entry);

/// Asks whether an account is to be left out of the pick lists.
bool frmhide(Session& session, bool hidden);

/// Asks for the WhatsApp number of the party whose code is the first argument, and stores it.
void frmaddpartydetails(const dispatch::Opening& opening);

} // namespace masters
