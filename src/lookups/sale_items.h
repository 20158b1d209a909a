#pragma once

#include "core/decimal.h"
#include "lookups/product_type.h"

#include <span>
#include <vector>

struct Year;
namespace db {
class Connection;
}

namespace lookups {

/// A row of the sale item list: an item, an item under its alias, one pack of either, or an item profile.
struct SaleItem {
    int item_code = 0; ///< of a profile its `mfg_code`, which an item may have too
    bool is_alias = false;
    QString item_name;
    QString uitem_name; ///< that in capitals
    QString item_w_spc; ///< the item's own name in capitals without spaces
    QString packsize;
    QString prod_code;
    QString barcode; ///< empty unless the company uses barcodes
    int idprod_pack = 0;
    int boxsize = 0; ///< loose units in a pack

    int under = 0;    ///< its company
    int compcode = 0; ///< the same, but 0 when that company is missing
    QString com_nm;
    QString com_nm_cd; ///< the company's short code
    int under2 = 0;    ///< its second group
    QString sec_grp;
    int type_code = 0; ///< its category
    QString cat_name;
    QString prd_cate; ///< the category's short code
    int loc_code = 0; ///< its rack
    QString rack;
    QString hsncode;

    Decimal rate1, rate2, srate1, mrp1;
    Decimal pur_rate, p_bonus, p_dis;
    Decimal gst;
    Decimal sl_ic2; ///< the VAT rate

    Decimal stock_qnt, stock1_qnt, case_stk;   ///< side A in packs, loose units and cases
    Decimal bstock_qnt, bstock1_qn, bcase_stk; ///< the same on side B
    Decimal brk_stock;                         ///< breakage

    char prd_type = ' ';
    char grp_prod = 'P';
    char mrp_prod = ' ';
    char cum_stk = ' ';
    char batch = ' ';
    char expiry = ' ';
    char ask_serial = ' ';
    char special = ' ';
    char near_exp = ' ';
    char hidden = ' ';
    char stock = ' '; ///< 'Y': its stock is kept

    bool is_profile() const { return prd_type == product_type::profile; }
};

/// In the order of item codes; among equal codes the name comes first, then the alias, then the profile.
using SaleItems = std::vector<SaleItem>;

/// Reads the whole list, hidden items too, with the stock that open sale windows have moved.
SaleItems create_item_sale(const Year& year);

/// Applies to the list the changes that are queued for this connection, and takes them off the queue.
void upd_item_list(const Year& year, SaleItems& items);

/// Tells every running copy on this company, this one too, that an item was saved or deleted.
/// The queue knows no transactions, so call it after the commit.
void queue_item_change(db::Connection& db, int item_code, bool deleted = false);

/// Takes this connection's rows off the queue unread, for a copy that has no list to apply them to.
void forget_queued_items(db::Connection& db);

/// The rows that bear a code.
std::span<const SaleItem> rows_of(const SaleItems& items, int item_code);

} // namespace lookups
