#pragma once

#include "lookups/batch_stock.h"

// The three sources of `prepare_stock`.
namespace lookups {

/// The bought, carried, transferred, taken-back and produced lines that the window may draw on.
std::vector<StockRow> general_stock(const Year& year, const StockRequest& request);

/// A row for each unsold serial that the document does not hold yet.
std::vector<StockRow> serial_stock(const Year& year, const StockRequest& request);

/// The billed lines in the request's van.
std::vector<StockRow> van_stock(const Year& year, const StockRequest& request);

} // namespace lookups
