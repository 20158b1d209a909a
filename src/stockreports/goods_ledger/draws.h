#pragma once

// The batch draws of outgoing lines, for this folder's own use.

#include "core/decimal.h"
#include "db/row.h"

#include <unordered_map>
#include <vector>

namespace goods_ledger {

/// One draw of a line on a batch (`c_order3`), with what the batch says of itself.
struct Draw {
    int s_rec_no = 0, p_rec_no = 0;
    Decimal quantity, mrp;
    QString batch, exp_dt, casesize, casesize3;
};
DB_ROW(Draw, s_rec_no, p_rec_no, quantity, mrp, batch, exp_dt, casesize, casesize3)

/// The draws of each line, in the order in which they were made.
using DrawsOf = std::unordered_map<int, std::vector<Draw>>;

/// What a line drew on batches and what it took without one.
struct DrawnParts {
    const Draw* first = nullptr; ///< the earliest draw on a batch
    Decimal drawn, undrawn;
    std::vector<const Draw*> with_batch, without_batch;
};

inline DrawnParts parts_of(const std::vector<Draw>* draws) {
    DrawnParts parts;
    if (!draws)
        return parts;
    for (const Draw& draw : *draws) {
        if (draw.p_rec_no != 0) {
            parts.drawn += draw.quantity;
            parts.with_batch.push_back(&draw);
            if (!parts.first)
                parts.first = &draw;
        } else {
            parts.undrawn += draw.quantity;
            parts.without_batch.push_back(&draw);
        }
    }
    return parts;
}

inline DrawsOf group_draws(std::vector<Draw> draws) {
    DrawsOf grouped;
    for (Draw& draw : draws)
        grouped[draw.s_rec_no].push_back(std::move(draw));
    return grouped;
}

} // namespace goods_ledger
