#pragma once

namespace db {
class Connection;
}

namespace masters {

/// Gives an item and all its lines another strip size (0 counts as 1), in one transaction. Retail sale
/// lines, which count loose units, are rescaled so that they keep their number of packs.
void cor_strip_size(db::Connection& db, int item_code, int strip_size);

/// Moves every sale, purchase and return line of `source`, and its godown moves and conversions, to
/// `target`, in one transaction. The source stays in the master.
void merge_items(db::Connection& db, int source, int target);

} // namespace masters
