#pragma once

// What the payment advice letter and the money receipt print alike.

#include "core/picture.h"
#include "posting/adjustment/adjustment.h"

namespace db {
class Connection;
}
namespace platform {
class Printout;
}

namespace drafts {

/// The width of both slips, of their table of bills, and the picture of their sums.
inline constexpr int slip_width = 79;
inline constexpr int slip_bills_width = 53;
inline constexpr Picture slip_sum_picture("99,99,999.99");

/// The splits that a stored draft made over its party's bills, leaving out those of no amount, in the order
/// of the party's list of items: the advance first, then by the item's kind and number.
posting::AdjustmentTable draft_splits(const Year& year, int d_rec_no, int party);

/// The title and the heading of the table of the bills that a draft settles.
void bills_heading(platform::Printout& out, int bills_width);

/// Closes a slip of `width` characters with its rule; on a text printer also feeds out the rest of the page,
/// or some lines where the slip filled it.
void close_slip(platform::Printout& out, int width);

} // namespace drafts
