#pragma once

#include "lookups/sale_items.h"

namespace masters {

/// A line of the item master's lists: an item under its name or its alias.
struct ListedItem {
    int item_code = 0;
    bool is_alias = false;
    QString item_name = {};
    QString uitem_name = {}; ///< that in capitals
    QString prod_code = {};
    QString packsize = {};
    QString comp_name = {};
    QString barcode = {};
};

/// Which items are listed, and in what order.
struct ItemListing {
    bool zero_gst = false; ///< only those without GST
    int compcode = 0;      ///< only those right under this company; 0 for all
    bool by_code = false;  ///< by product code, not by name and packing
};

/// The items of the shared list, without its profiles.
std::vector<ListedItem> create_item_list(const lookups::SaleItems& items, const ItemListing& listing = {});

} // namespace masters
