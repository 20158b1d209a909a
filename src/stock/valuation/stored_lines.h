#pragma once

#include "stock/valuation/purchase_cost.h"

#include <unordered_map>

namespace db {
class Connection;
}

/// The calculators' input that is not on a line itself but in other tables of the books.
namespace stock {

/// The extra cost of a purchase line of the VAT era, for `flat_rate_calc`.
Decimal vat_extra_cost(db::Connection& db, int p_rec_no);

/// The extra cost of a GST purchase line, for `gst_flat_rate_calc`.
Decimal gst_extra_cost(db::Connection& db, int p_rec_no);

/// The cost of a stored purchase line by the VAT rule, with the cash discount of its purchase or, for carried
/// stock, of the purchase that first brought it. All 0 when there is no such line.
PurchaseCost chk_p_cost(db::Connection& db, int p_rec_no);

/// The scheme amount of a sale line; 0 when it has none.
Decimal sale_scheme(db::Connection& db, int s_rec_no);

/// The scheme amounts of all sale lines that have one, by `s_rec_no`: for a report over many lines.
std::unordered_map<int, Decimal> sale_schemes(db::Connection& db);

} // namespace stock
