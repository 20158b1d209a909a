#pragma once

namespace dispatch {
struct Opening;
}

namespace stock {

/// Opens the stock statement: its criteria, then the statement by item, batch or company, and its printouts.
void open_stock_report(const dispatch::Opening& opening);

} // namespace stock
