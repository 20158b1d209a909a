#pragma once

#include "db/connection.h"
#include "stock/rebuild/listed_items.h"

namespace stock {

/// Replaces the items' rows of `batch_stock`: what came in and went out, by item, batch number and MRP.
void rebuild_batch_stock(db::Connection& db, const ListedItems& items);

} // namespace stock
