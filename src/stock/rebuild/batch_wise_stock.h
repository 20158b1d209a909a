#pragma once

#include "core/decimal.h"
#include "db/connection.h"
#include "stock/rebuild/listed_items.h"

namespace stock {

/// What came in and went out under one item, batch number and MRP, as a row of `batch_stock` holds it.
struct BatchStockRow {
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate, rcvd_qnt, sale_qnt;
};

/// The items' rows of `batch_stock` as their rebuild works them out from the documents, in the order in
/// which it writes them. Writes nothing.
std::vector<BatchStockRow> batch_stock_rows(db::Connection& db, const ListedItems& items);

/// Replaces the items' rows of `batch_stock`: what came in and went out, by item, batch number and MRP.
void rebuild_batch_stock(db::Connection& db, const ListedItems& items);

} // namespace stock
