#pragma once

#include "db/value.h"
#include "masters/accounts/head/account.h"
#include "masters/accounts/head/account_kind.h"

namespace masters {

/// The row that an entry makes of the `stored` one: its kind decides which columns are taken from the entry,
/// which are cleared and which stay. The entry's `userpass` must be its enciphered password.
rows::LedDbf filled_row(const rows::LedDbf& stored, const AccountEntry& entry, const AccountKind& kind);

/// The columns of a row that the account window looks after, and that a twin shares.
db::Assignments entered_columns(const rows::LedDbf& row);

} // namespace masters
