#pragma once

#include "core/decimal.h"
#include "ledger/account_list.h"
#include "session/codes.h"

#include <unordered_map>

namespace db {
class Connection;
}

namespace ledger {

/// What the prints and workbooks tell of an account.
struct AccountDetails {
    int ledcode = 0;
    QString ledname{};
    QString user_code{};
    QString group_code{};
    QString group_name{};
    QString org_group{};
    QString address1{};
    QString address2{};
    int city_code = 0;
    QString city_name{};
    QString pin{};
    QString tin_vat{};
    QString gstin{};
    QString it_pan{};
    Decimal opbal{};
    char opbalnat = ' ';
    QString dlno{}; ///< the drug licence
    QString dl_upto{};
    QString fd_lic_no{}; ///< the food licence
    QString fdlic_upto{};
    char ext_lic_typ = ' '; ///< the kind of identity document
    QString ext_lic_no{};
    QString email1{};
    QString email2{};
    QString phone{};
    QString mobile1{};
    QString mobile2{};
    QString whatsapp{};

    /// Whether the opening balance counts in the books: it is not nil and has a side.
    bool has_opening() const { return opbal != 0 && ::opening_side(opbalnat); }
    /// "Dr." or "Cr." of the opening balance.
    QString opening_side() const { return opbalnat == credit_side ? "Cr." : "Dr."; }
    /// The identity document's kind and number.
    QString extra_licence() const;
};

/// The accounts of those codes, by code.
std::unordered_map<int, AccountDetails> details_by_code(db::Connection& db, const std::vector<int>& codes);

/// One account; empty when there is none of that code.
AccountDetails details_of(db::Connection& db, int ledcode);

/// The account of each name, under that name and in that order. One that is gone meanwhile is left out.
std::vector<AccountDetails> details_of(db::Connection& db, const std::vector<ListedAccount>& names);

} // namespace ledger
