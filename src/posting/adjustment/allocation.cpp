/*
 * Adds up the rows' amounts and lets a document continue only on an exact match, so no rows match
 * only zero.
 */
#include "posting/adjustment/adjustment.h"

namespace posting {

Decimal allocated(const std::vector<AdjustmentRow*>& rows) {
    Decimal total;
    for (const AdjustmentRow* row : rows)
        total += row->amount;
    return total;
}

bool can_continue(const std::vector<AdjustmentRow*>& rows, Decimal amount, const AdjustmentRow* left) {
    return !(left && left->is_overpaid()) && allocated(rows) == amount;
}

} // namespace posting
