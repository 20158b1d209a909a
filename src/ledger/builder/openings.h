#pragma once

namespace ledger {

class Build;

/// Gives the accounts of a build their groups and opening balances, and checks their opening bills.
void get_ob(Build& build);

} // namespace ledger
