#pragma once

#include "core/decimal.h"

namespace db {
class Connection;
}

namespace masters {

/// What the order app shows as an item's stock.
enum class ShownStock : char { actual = 'A', higher = 'H', managed = 'M' };

/// How the order app offers an item.
struct ItemOrderSetting {
    bool allow_order = false;
    bool order_if_nostock = false;
    ShownStock show_stock_type = ShownStock::managed;
    Decimal show_stock;
};

/// The stored setting; any letter but those of `actual` and `higher` reads as `managed`.
ItemOrderSetting item_order_setting(db::Connection& db, int item_code);
/// Stores it. The item lists do not hold these columns, so nobody need be told.
void save_item_order_setting(db::Connection& db, int item_code, const ItemOrderSetting& setting);

} // namespace masters
