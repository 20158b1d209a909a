#pragma once

#include "core/dates.h"
#include "lookups/account_lists.h"
#include "session/codes.h"

namespace lookups {

/// The days whose sales the party list shows, up to the bill's date and within its year. `show_sale` is "D"
/// for days, "M" for months or another letter for quarters, and then their count.
Period sale_value_period(const QString& show_sale, QDate bill_date);

/// Narrows the party list to one account group, or else to one city; by default to neither.
struct PartyFilter {
    QString group_code = {};
    int city_code = 0;
};

/// The parties of a sale by name, with their full addresses and their recent sales.
std::vector<SaleParty> party_list(const Year& year, SaleType sale_type, QDate bill_date,
                                  const PartyFilter& filter = {});

/// What a party owes at this moment.
struct CurrentBalance {
    Decimal backdues = {}; ///< negative when it is owed
    QString caption = "Net Balance";
};

/// The balance from the running totals of the account, with a caption such as "Db.1,250.00"; `after_side`
/// stands between the side and the amount, as " Rs. " in "Db. Rs. 1,250.00".
CurrentBalance current_balance(db::Connection& db, int ledcode, const QString& after_side = {});

} // namespace lookups
