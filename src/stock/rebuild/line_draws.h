#pragma once

#include "stock/rebuild/allocation.h"

#include <unordered_map>

struct Year;

namespace stock {

/// Writes one draw, which the triggers take off its batch. Batch 0 is no batch.
void write_draw(const Year& year, DrawKind kind, int rec_no, int p_rec_no, Decimal quantity);

/// A draw for `write_draws`: of which line, from which batch, how much.
struct PendingDraw {
    DrawKind kind{};
    int rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity{};
};

/// Writes the draws in their order, many to a statement; the triggers take each off its batch as they do one
/// that `write_draw` writes.
void write_draws(const Year& year, const std::vector<PendingDraw>& draws);

/// Chooses the batches of one saved line and writes its draws, all or none. Gives the quantity that found no
/// stock and was written without a batch. For a mirrored line pass the transfer company's connection. A line
/// that keeps to a branch (`OutgoingLine::br_code`) takes only from the batches that the branch received, by
/// `branches` where the caller has read them (`receiving_branches`).
Decimal prec_in_c3(const Year& year, OutgoingLine line,
                   const std::unordered_map<int, int>* branches = nullptr);

} // namespace stock
