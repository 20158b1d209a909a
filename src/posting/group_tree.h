#pragma once

#include "posting/trial_balance.h"

#include <vector>

namespace posting {

/// A group of accounts or of parties.
struct Group {
    int group_code = 0;
    QString group_name;
    int under = 0; ///< the parent group; 0 for a root
    int depth = 0;
    bool has_row = true; ///< false for a party group, which the trial balance does not show
};

/// Finishes a trial balance whose postings are all made: adds the groups, rolls the accounts up into them,
/// strikes the balances and orders and captions the rows as a tree. A group that is its own ancestor has no
/// place in the tree, and receives each account below it once.
void final_tb(const std::vector<Group>& groups, TrialBalance& trb);

} // namespace posting
