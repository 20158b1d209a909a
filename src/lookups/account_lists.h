#pragma once

#include "db/value.h"
#include "db/where.h"
#include "session/codes.h"

struct Year;
namespace db {
class Connection;
}

namespace lookups {

/// The column of `led_dbf` that gives an account's first address line, for a query that reads `led_dbf`
/// unaliased: a card account keeps its bank's code in `address1`, and a stock account its closing stock, so
/// theirs is empty.
std::string first_address_line();

/// A party that a sale can be made out to.
struct SaleParty {
    bool ticked = false;
    QString ledname; ///< its name or its alias
    QString user_code;
    QString city_name;
    QString fuladd; ///< the full address; `party_list` fills it
    QString mobile1;
    QString dlno;    ///< the drug licence
    QString tin_vat; ///< the GSTIN in GST mode
    int ledcode = 0;
    int city_code = 0;
    QString address1;
    QString address2;
    int cr_days = 0;
    char balmthd = ' ';
    Decimal cr_limit;
    char dl_type = ' ';
    QString dl_type1;  ///< "Patient", "Pharma" or empty
    QString fd_lic_no; ///< the food licence
    QString group_code;
    Decimal slval; ///< its recent sales; `party_list` fills it
};

/// The visible parties for that type of sale: all under their names, then again those with an alias.
std::vector<SaleParty> create_party_sale(const Year& year, SaleType sale_type);

/// A party that goods can be bought from.
struct PurchaseParty {
    QString ledname; ///< its name or its alias
    QString fuladd;  ///< the first address line and the city
    QString tax_no;  ///< the GSTIN or the VAT TIN
    int ledcode = 0;
    int city_code = 0;
    QString city_name; ///< behind a blank
    QString address1;
    QString address2;
    QString dlno;
    bool ticked = false;
};

/// The visible suppliers and cash accounts by name and alias, and the customers if the company buys from
/// them.
std::vector<PurchaseParty> create_party_purch(const Year& year, bool gst_mode, bool with_banks = false);

/// An account that a voucher line can name.
struct VoucherAccount {
    QString ledname; ///< its name or its alias
    QString address; ///< the first address line and the city
    QString city_name;
    int ledcode = 0;
    int city_code = 0;
    QString address1;
    QString address2;
};

/// The visible accounts that one side of a new voucher may name, by name and alias. The condition is on the
/// columns of `led_dbf`.
std::vector<VoucherAccount> create_party_vch(db::Connection& db, const db::Where& condition);

/// Every account of the books, also the hidden ones, by name and alias: those that a saved voucher may hold.
std::vector<VoucherAccount> create_party_vch(db::Connection& db);

/// The accounts that meet the condition, also the hidden ones, by name and alias: those that a report may be
/// narrowed to.
std::vector<VoucherAccount> accounts_also_hidden(db::Connection& db, const db::Where& condition);

/// An account that a payment can be made to or out of, with what the payment window shows of it.
struct DraftAccount {
    QString ledname;   ///< its name or its alias
    QString city_name; ///< behind a blank
    int ledcode = 0;
    int city_code = 0;
    QString address1;
    QString address2;
    QString dlno;
    QString tin_vat;
    Decimal clcr;
    Decimal cldr;
    Decimal opbal;
    char opbalnat = ' ';
    QString org_group;
    QString own_name; ///< its name, also on the row of its alias
};

/// The two account lists of payments: the parties paid and the accounts paid through.
/// The lists of the draft windows: whom a payment goes to and what it is paid out of, who pays a receipt and
/// what it is received into.
enum class DraftList { PaidTo, PaidThru, ReceivedFrom, ReceivedIn };

/// The visible accounts of a draft list by name and alias, in name order; the company's settings may
/// widen each list.
std::vector<DraftAccount> create_party_draft(const Year& year, DraftList list);

} // namespace lookups
