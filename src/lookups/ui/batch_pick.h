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

/// Which columns a stock grid shows.
enum class StockColumns {
    Entry,       ///< those that suit the item and the sale
    StockDetail, ///< the date first, and only what the company asks for: for a report that gives a line a
                 ///< batch
};

/// The stock that a document line can draw on.
class StockGrid : public ui::Grid<StockRow> {
public:
    explicit StockGrid(const Session& session, StockColumns kind = StockColumns::Entry);

    /// Lists an item's stock, or none when it cannot be read, and gives the item's options.
    ItemOptions prepare_stock(const StockRequest& request);

private:
    const Session& session_;
    StockColumns kind_;
};

} // namespace lookups
