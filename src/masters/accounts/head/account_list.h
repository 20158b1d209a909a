#pragma once

#include "lookups/master_lists.h"

namespace masters {

/// An account under its name or its alias.
struct ListedAccount {
    QString ledname;
    QString city_name; ///< the first address line and the city; empty without a city
    int ledcode = 0;
    QString org_group;
};

/// Every account, hidden or not, by name and alias.
std::vector<ListedAccount> account_list(db::Connection& db);

int account_count(db::Connection& db);

/// The built-in groups by name, to which the list can be narrowed.
std::vector<Choice> built_in_groups(db::Connection& db);

/// The transporters, by name.
std::vector<Choice> carriers(db::Connection& db);

/// The salesmen by name, and `also` a party's own, who may have moved to another group.
std::vector<Choice> salesmen_by_name(db::Connection& db, int also);

} // namespace masters
