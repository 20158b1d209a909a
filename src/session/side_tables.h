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

/// A column of a sale bill's header `header`, of `side`'s table, as the rebuild draws the bill's lines: on
/// side B that of its header on side A, joined as `side_a` (`side_a_sale_header`), where there is one, for
/// another program may have moved or redated that header alone and left its copy on side B as it stood,
/// while the lines of both copies share the draws that side A's header made. (A mark of cancel on side A
/// reaches the copy by the triggers; one on the copy alone leaves its lines moving no stock on side B.)
inline std::string sale_header_column(Side side, const std::string& header, const std::string& side_a,
                                      const std::string& column) {
    return purchase_header_column(side, header, side_a, column);
}

/// The join of side A's header `side_a` to the sale header `header` of `side`'s table, which
/// `sale_header_column` reads; nothing on side A.
inline std::string side_a_sale_header(Side side, const std::string& header, const std::string& side_a) {
    return side == Side::A
               ? std::string()
               : " LEFT JOIN c_order " + side_a + " ON " + side_a + ".order_no = " + header + ".order_no";
}
