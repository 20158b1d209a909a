#pragma once

#include "stock/rebuild/working_set.h"

/// Plays the year's outgoing lines against the working set of a rebuild.
namespace stock {

/// Puts the items' serial numbers back in stock. Their draws are left to `regenerate_draws`, which keeps
/// those that come out the same and replaces the rest: until then only the draws of vehicle sales may be
/// read.
void purge_draws(db::Connection& db, const ListedItems& items, const Progress& progress);

/// Chooses the batches of every line and writes its draws. Call `purge_draws` first.
void regenerate_draws(const Year& year, const ListedItems& items, WorkingSet& batches,
                      const Progress& progress);

/// Keeps the draws that fit their batches and writes the other lines' afresh; true when there were any such.
bool check_draws(const Year& year, WorkingSet& batches, const Progress& progress);

} // namespace stock
