#pragma once

#include "session/year.h"

/// The table of a side's sale bills. Their lines are in the table of the same name with a 1 after it.
inline std::string sale_table(Side side) { return side == Side::A ? "c_order" : "bsales"; }

/// The table of a side's purchases.
inline std::string purchase_table(Side side) { return side == Side::A ? "purchase" : "bpurchase"; }

/// A column of a purchase's header `header`, of `side`'s table, as the stock statement and the rebuild read
/// it: on side B that of its header on side A, joined as `side_a` (`side_a_purchase_header`), where there is
/// one, for another program may have moved, redated or cancelled that header alone and left its copy on side
/// B as it stood.
inline std::string purchase_header_column(Side side, const std::string& header, const std::string& side_a,
                                          const std::string& column) {
    return side == Side::A ? header + "." + column
                           : "COALESCE(" + side_a + "." + column + ", " + header + "." + column + ")";
}

/// The join of side A's header `side_a` to the purchase header `header` of `side`'s table, which
/// `purchase_header_column` reads; nothing on side A.
inline std::string side_a_purchase_header(Side side, const std::string& header, const std::string& side_a) {
    return side == Side::A ? std::string()
                           : " LEFT JOIN purchase " + side_a + " ON " + side_a + ".pno = " + header + ".pno";
}
