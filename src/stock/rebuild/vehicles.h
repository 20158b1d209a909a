#pragma once

#include "stock/rebuild/working_set.h"

/// A vehicle is a batch of its own, which its sale names for good: no rebuild chooses it afresh.
namespace stock {

/// Takes the vehicles that were sold off the working set.
void cor_veh_data(db::Connection& db, WorkingSet& batches);

/// Puts the vehicles that nothing draws on back in stock, and gives the earliest in stock to each sale line
/// that has none. It works on the stored batches of all vehicle items, while the triggers are lifted. A
/// vehicle that is not there (its purchase cancelled, in transit, or one that the working set of a listed
/// item holds no stock of) is neither put back nor sold.
void cor_veh_stk(const Year& year, const ListedItems& items, const WorkingSet& batches);

} // namespace stock
