#pragma once

#include "ledger/output/account_details.h"
#include "platform/listing.h"

#include <span>

namespace ledger {

/// The title of the list of accounts, in print and in a workbook.
inline constexpr char list_title[] = "List of A/c Heads";

/// A column that the list can print, as a company first gets it.
struct ListField {
    const char* key;
    const char* caption;
    int width;
    bool ticked;
    std::function<QString(const AccountDetails&)> text;
    bool figure = false; ///< a number, which is never cut to its column
};

std::span<const ListField> list_fields();

/// Which accounts the list takes, by their GSTIN.
enum class Registration { Any, With, Without };

enum class ListOrder { Name, Group, City };

/// Which accounts are listed, and how.
struct ListChoice {
    QString group_code{}; ///< with the groups under it; empty for all
    int city_code = 0;    ///< 0 for all
    Registration registration = Registration::Any;
    ListOrder order = ListOrder::Name;
};

/// The chosen ones of `names`, which stand in name order.
std::vector<AccountDetails> chosen_accounts(db::Connection& db, const std::vector<ListedAccount>& names,
                                            const ListChoice& choice);

/// A line for each account, and their count. Its text pages always have 72 lines.
void print_ac_list(platform::Printout& out, const std::vector<AccountDetails>& accounts,
                   const platform::PrintColumns& columns);

} // namespace ledger
