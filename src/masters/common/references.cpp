/*
 * Follows a master's code through the listed columns, either stopping at the first that holds it
 * or rewriting them all in one transaction.
 */
#include "masters/common/references.h"

#include "db/transaction.h"

#include <algorithm>

namespace masters {

bool is_referred_to(db::Connection& db, std::span<const Reference> references, int code) {
    return std::ranges::any_of(references, [&](const Reference& place) {
        return db.exists("SELECT 1 FROM " + db::quoted(place.table) + " WHERE " + db::quoted(place.column) +
                             " = ? LIMIT 1",
                         {code});
    });
}

void merge_references(db::Connection& db, std::span<const Reference> references, int source, int target) {
    // Merging a record into itself would change nothing, so no transaction is opened.
    if (source == target)
        return;
    db::Transaction transaction(db);
    for (const Reference& place : references)
        db.update(place.table, {{place.column, target}}, db::quoted(place.column) + " = ?", {source});
    transaction.commit();
}

} // namespace masters
