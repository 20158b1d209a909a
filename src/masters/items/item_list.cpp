/*
 * Filters the shared items in one pass, so aliases remain as lines of their own, and then sorts
 * what is left.
 */
#include "masters/items/item_list.h"

#include <algorithm>

namespace masters {

std::vector<ListedItem> create_item_list(const lookups::SaleItems& items, const ItemListing& listing) {
    std::vector<ListedItem> listed;
    for (const lookups::SaleItem& item : items) {
        if (item.is_profile() || (listing.zero_gst && !item.gst.is_zero()) ||
            (listing.compcode != 0 && item.under != listing.compcode))
            continue;
        listed.push_back({item.item_code, item.is_alias, item.item_name, item.uitem_name, item.prod_code,
                          item.packsize, item.com_nm, item.barcode});
    }
    std::ranges::stable_sort(listed, {},
                             [](const ListedItem& item) { return std::tie(item.uitem_name, item.packsize); });
    // This sort is stable, so items with the same product code keep the name and packing order of
    // the sort above.
    if (listing.by_code)
        std::ranges::stable_sort(listed, {}, &ListedItem::prod_code);
    return listed;
}

} // namespace masters
