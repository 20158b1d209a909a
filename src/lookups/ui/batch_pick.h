#pragma once

#include "framework/grid.h"
#include "lookups/batch_stock.h"
#include "lookups/known_batches.h"

class Session;

namespace lookups {

/// The batches known of an item, with the terms of their purchase. Expired ones stand out.
class KnownBatchGrid : public ui::Grid<KnownBatch> {
public:
    explicit KnownBatchGrid(const Session& session);

    /// Lists an item's batches; none when they cannot be read.
    void batch_list(int item_code, QDate date);
    /// Shows them in another order.
    void order_by(BatchOrder order);

private:
    const Session& session_;
};

/// The stock that a document line can draw on, in the columns that suit the item and the sale.
class StockGrid : public ui::Grid<StockRow> {
public:
    explicit StockGrid(const Session& session);

    /// Lists an item's stock, or none when it cannot be read, and gives the item's options.
    ItemOptions prepare_stock(const StockRequest& request);

private:
    const Session& session_;
};

} // namespace lookups
