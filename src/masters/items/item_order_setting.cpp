/*
 * Loads and stores the order settings of one product1 row, with one mapped row type serving both
 * directions.
 */
#include "masters/items/item_order_setting.h"

#include "db/connection.h"

namespace masters {

DB_ROW(ItemOrderSetting, allow_order, order_if_nostock, show_stock_type, show_stock)

ItemOrderSetting item_order_setting(db::Connection& db, int item_code) {
    auto setting = db.value<ItemOrderSetting>(
        "SELECT allow_order, order_if_nostock, show_stock_type, show_stock FROM product1 WHERE item_code = ?",
        {item_code});
    // The fold happens on reading, so saving a setting loaded here puts 'M' in place of any other
    // letter.
    if (setting.show_stock_type != ShownStock::actual && setting.show_stock_type != ShownStock::higher)
        setting.show_stock_type = ShownStock::managed;
    return setting;
}

void save_item_order_setting(db::Connection& db, int item_code, const ItemOrderSetting& setting) {
    db.update("product1", db::assignments(setting), "item_code = ?", {item_code});
}

} // namespace masters
