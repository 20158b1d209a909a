#pragma once

#include "stock/rebuild/allocation.h"

#include <unordered_map>
#include <vector>

struct Year;
namespace db {
class Connection;
}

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

/// Gives the side-B copies of the sale lines `s_rec_nos`, which waited for a batch ("ESTIMATE"), the batch
/// number that their own line now names, so that a bill reads the same on both sides. A copy that names a
/// batch of its own keeps it.
void name_side_b_estimates(db::Connection& db, const std::vector<int>& s_rec_nos);

/// Chooses the batches of one saved line and writes its draws, all or none. Gives the quantity that found no
/// stock and was written without a batch. For a mirrored line pass the transfer company's connection. A line
/// that keeps to a branch (`OutgoingLine::br_code`) takes only from the batches that the branch received, by
/// `branches` where the caller has read them (`receiving_branches`).
Decimal prec_in_c3(const Year& year, OutgoingLine line,
                   const std::unordered_map<int, int>* branches = nullptr);

} // namespace stock
