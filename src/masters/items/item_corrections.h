#pragma once

namespace db {
class Connection;
}

namespace masters {

/// Gives an item and all its lines another strip size (0 counts as 1), in one transaction. Every loose
/// quantity of the item that takes the new size is rescaled so that it keeps its number of packs: retail
/// and job-card sale lines with their prices and free units, retail returns and breakage, the loose units
/// that batches received and hold, and the draws in loose units. No stock figure in packs moves.
void cor_strip_size(db::Connection& db, int item_code, int strip_size);

/// Moves every sale, purchase and return line of `source`, and its godown moves and conversions, to
/// `target`, in one transaction. The source stays in the master.
void merge_items(db::Connection& db, int source, int target);

} // namespace masters
