#pragma once

#include "stock/returns/sale_history.h"

#include <optional>

namespace stock {

/// Lets the user pick the sale that returned goods come from; nothing for Back.
std::optional<SoldLine> frmstkdetail(Session& session, const SaleSearch& search);

} // namespace stock
