#pragma once

namespace db {
class Connection;
}

namespace masters {

/// Whether the item is never discounted: its discount for all parties is stored, and is 0.
bool has_zero_discount(db::Connection& db, int item_code);
/// Sets or lifts that mark. Lifting it leaves a real all-party discount alone.
void mark_zero_discount(db::Connection& db, int item_code, bool marked);

} // namespace masters
