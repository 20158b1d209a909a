#pragma once

struct Year;

namespace stock {

/// Sets `cldr` and `clcr` of every account to what the documents give.
void correct_account_totals(const Year& year);

} // namespace stock
