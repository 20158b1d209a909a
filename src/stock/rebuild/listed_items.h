#pragma once

#include "db/value.h"

namespace stock {

/// The items of a rebuild as a condition: `"... WHERE " + items.has("l.item_code"), {items.value()}`.
struct ListedItems {
    std::vector<int> codes; ///< Empty for all items.

    bool are_all() const { return codes.empty(); }
    /// A condition with one `?`, which takes `value()`.
    std::string has(const std::string& column) const { return are_all() ? "?" : column + " IN (?)"; }
    db::Value value() const { return are_all() ? db::Value(1) : db::list(codes); }
};

} // namespace stock
