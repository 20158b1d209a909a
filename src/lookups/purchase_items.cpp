/*
 * Reads the items that can be bought with one query, whose two halves give the names and the
 * aliases, then adds the capitals and sorts in memory.
 */
#include "lookups/purchase_items.h"

#include "db/connection.h"

#include <algorithm>

namespace lookups {

// The query's aliases carry these field names; its columns come in another order, and for vehicles
// cat_name, prd_cate and rack are absent.
DB_ROW(PurchaseItem, item_name, item_w_spc, prod_code, packsize, com_nm_cd, comp_name, item_code, compcode,
       prd_type, stock_qnt, pur_rate, mrp1, p_bonus, p_dis, type_code, cat_name, prd_cate, special, near_exp,
       rack)

std::vector<PurchaseItem> create_item_pur(db::Connection& db, Goods goods) {
    const bool vehicles = goods == Goods::vehicles;
    // Companies are rows of product1 too, hence the join to itself. It is a left join so that
    // items with under = 0 stay, while a missing company gives a null grp_prod and fails the 'G'
    // condition.
    const std::string rest =
        std::string(vehicles ? ""
                             : "mfg.mfg_name AS cat_name, mfg.user_code AS prd_cate, city_name AS rack, ") +
        "p.item_w_spc, p.prod_code, p.packsize, company.packsize AS com_nm_cd, company.item_name AS comp_name, "
        "p.item_code, company.item_code AS compcode, p.prd_type, p.stock_qnt, p.pur_rate, p.mrp1, p.p_bonus, "
        "p.p_dis, p.type_code, p.special, p.near_exp FROM product1 p "
        "LEFT JOIN product1 company ON company.item_code = p.under "
        "LEFT JOIN mfg ON mfg.mfg_code = p.type_code LEFT JOIN city ON city.city_code = p.loc_code "
        "WHERE p.grp_prod = 'P' AND p.hidden <> 'Y' AND (p.under = 0 OR company.grp_prod = 'G') AND " +
        (vehicles ? "p.prd_type = 'V'" : "p.prd_type <> 'V'");
    // Both halves share `rest`, since a union needs the same columns in the same order on each
    // side.
    auto items = db.all<PurchaseItem>("SELECT p.item_name, " + rest + " UNION ALL SELECT p.alias_name, " +
                                      rest + " AND p.alias_name <> ''");
    for (PurchaseItem& item : items)
        item.uitem_name = item.item_name.toUpper();
    std::ranges::stable_sort(items, {}, &PurchaseItem::item_code);
    return items;
}

} // namespace lookups
