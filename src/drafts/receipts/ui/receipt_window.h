#pragma once

namespace dispatch {
struct Opening;
}

namespace drafts {

/// Receipts from parties, one at a time; a number opens that receipt.
void frmdraftfromparty(const dispatch::Opening& opening);

} // namespace drafts
