#pragma once

#include "stock/rebuild/allocation.h"

#include <functional>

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
/// stock and was written without a batch. For a mirrored line pass the transfer company's connection. Given
/// `may_draw_on`, the line takes nothing from a batch for whose key it is false.
Decimal prec_in_c3(const Year& year, OutgoingLine line, const std::function<bool(int)>& may_draw_on = {});

} // namespace stock
