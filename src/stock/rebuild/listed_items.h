#pragma once

#include "db/value.h"

namespace stock {

/// The items of a rebuild as a condition: `"... WHERE " + items.has("l.item_code"), {items.value()}`.
struct ListedItems {
    std::vector<int> codes; ///< Empty for all items.
    /// The reads of the items' rows lock them until the transaction ends, and so see them as they stand now:
    /// for a rebuild inside a writer's own transaction, whose snapshot may be older than the rows that it
    /// replays and writes back.
    bool locks = false;
    /// The codes hold already every item that their draws cross to (`with_items_drawn_across`), so that a
    /// writer need not seek them again.
    bool with_crossed = false;

    bool are_all() const { return codes.empty(); }
    /// A condition with one `?`, which takes `value()`.
    std::string has(const std::string& column) const { return are_all() ? "?" : column + " IN (?)"; }
    db::Value value() const { return are_all() ? db::Value(1) : db::list(codes); }
    /// Ends each query, and each subquery, that reads the items' rows.
    std::string lock() const { return locks ? " FOR UPDATE" : ""; }
};

} // namespace stock
