#pragma once

#include "core/decimal.h"

#include <vector>

namespace db {
class Connection;
}

namespace lookups {

/// An item that can be bought.
struct PurchaseItem {
    QString item_name;  ///< its name or its alias
    QString uitem_name; ///< that in capitals
    QString item_w_spc; ///< its own name in capitals without spaces
    QString prod_code;
    QString packsize;
    QString com_nm_cd; ///< its company's short code
    QString comp_name;
    int item_code = 0;
    int compcode = 0;
    char prd_type = ' ';
    Decimal stock_qnt; ///< side A, in packs
    Decimal pur_rate, mrp1, p_bonus, p_dis;
    int type_code = 0; ///< its category
    QString cat_name;
    QString prd_cate; ///< the category's short code
    char special = ' ';
    char near_exp = ' ';
    QString rack;
};

/// Vehicles are bought in a window of their own, and listed without category and rack.
enum class Goods { ordinary, vehicles };

/// The visible items by code, each again under its alias. An item whose company is missing is left out.
std::vector<PurchaseItem> create_item_pur(db::Connection& db, Goods goods = Goods::ordinary);

} // namespace lookups
