#pragma once

#include "posting/adjustment/adjustment.h"

#include <algorithm>

namespace drafts_tests {

/// Sets `amount` against the open items of the table oldest first, and what is left as the advance.
inline void spread_oldest_first(posting::AdjustmentTable& tadj, const DocumentKey& key, Decimal amount) {
    Decimal left = amount;
    for (posting::AdjustmentRow* row : posting::rows_in_date_order(tadj, key)) {
        row->amount = {};
        if (!row->is_advance() && row->rest_amt() > 0 && left > 0) {
            row->amount = std::min(left, row->rest_amt());
            left -= row->amount;
        }
    }
    for (posting::AdjustmentRow* row : posting::rows_in_date_order(tadj, key))
        if (row->is_advance())
            row->amount = left;
}

} // namespace drafts_tests
