#pragma once

#include "core/decimal.h"

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace ledger {

/// A line of the account list: an account of the open year under its name, or again under its alias.
struct ListedAccount {
    int ledcode = 0;
    QString ledname{}; ///< in capitals
    QString org_group{};
    QString group_code{};
    QString group_name{};
    QString city_name{};
    QString address1{};
    QString fuladr{}; ///< the first address line and the city; empty for a bank
    /// The year holds a transaction of it: a document names it, or posts to it by the company's settings, tax
    /// rates or items; or it is a sale, purchase or tax account, on which bills post.
    bool has_transactions = false;
    bool ticked = false;   ///< for a joint ledger
    bool print_me = false; ///< for the printing of many ledgers

    bool is_bank() const;
    bool is_cash() const;
};

/// Which accounts a list offers.
enum class ListOf { Accounts, Banks };

/// The accounts that have a group, in name order.
std::vector<ListedAccount> account_list(db::Connection& db, ListOf which);

/// The first line of that list for one account, or no line; its transactions are not looked for.
std::vector<ListedAccount> listed_account(db::Connection& db, ListOf which, int ledcode);

/// The combined GST ledgers in the order of `GstLedger`. They have only names.
std::vector<ListedAccount> combined_gst_list();

/// An account group.
struct ListedGroup {
    QString group_code{};
    QString group_name{};
};

/// All groups, by name.
std::vector<ListedGroup> create_t_group(db::Connection& db);

} // namespace ledger
