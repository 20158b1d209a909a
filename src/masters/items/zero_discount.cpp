/*
 * Represents an item's zero discount as a row of party_dis with ledcode 0 and a rate of 0, found
 * through one condition that all the queries share.
 */
#include "masters/items/zero_discount.h"

#include "db/connection.h"

namespace masters {
namespace {

// The special rates share the table.
const std::string for_all_parties = "ledcode = 0 AND item_code = ? AND ent_type <> 'R'";

} // namespace

bool has_zero_discount(db::Connection& db, int item_code) {
    // If several rows match, the one with the lowest auto_id decides. No row at all counts as
    // unmarked.
    const auto discount = db.first<Decimal>(
        "SELECT dis_per FROM party_dis WHERE " + for_all_parties + " ORDER BY auto_id LIMIT 1", {item_code});
    return discount && discount->is_zero();
}

void mark_zero_discount(db::Connection& db, int item_code, bool marked) {
    if (marked) {
        if (db.update("party_dis", {{"dis_per", 0}}, for_all_parties, {item_code}) == 0)
            db.insert("party_dis", {{"ledcode", 0}, {"item_code", item_code}, {"dis_per", 0}});
    } else if (has_zero_discount(db, item_code)) {
        db.exec("DELETE FROM party_dis WHERE " + for_all_parties, {item_code});
    }
}

} // namespace masters
