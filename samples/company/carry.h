#pragma once

#include "samples/books.h"

namespace samples {

/// Opens a year with the stock, open bills and balances that the year before closed with. Both years have
/// the same masters under the same codes. The old year's profit goes to `capital`.
void carry_forward(db::Connection& old_year, Books& books, int capital);

} // namespace samples
