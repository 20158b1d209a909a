#pragma once

#include "billprint/engine/document.h"

#include <vector>

namespace billprint {

/// The format's order of item lines (`ITEM_ORDER`): 0 and 1 as entered, 2 by item, 3 by group and item, 4 by
/// main group, group and item, 5 by main group and item, 6 by second group, 7 by second group and main group.
enum class ItemOrder {
    Entered = 1,
    Item,
    GroupItem,
    MainGroupGroupItem,
    MainGroupItem,
    SecondGroup,
    SecondGroupMain
};

/// The order of a stored `ITEM_ORDER`; 0 and anything unknown are the order of entry.
ItemOrder item_order_of(int stored);

/// The places in `lines` of a sale's lines in the format's order. Texts compare byte by byte, numbers as
/// numbers; lines that compare equal keep their order.
std::vector<std::size_t> sale_line_order(const std::vector<Placed<rows::COrder1>>& lines, ItemOrder order);

/// The same for the lines of a return or note: orders 2 to 5 by names, every other by the line's key.
std::vector<std::size_t> note_line_order(const std::vector<Placed<rows::Return2>>& lines, ItemOrder order);

} // namespace billprint
