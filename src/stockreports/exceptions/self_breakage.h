#pragma once

#include "stockreports/exceptions/expiry_list.h"

struct Year;

namespace stockreports {

/// A note that wrote batches off.
struct WrittenNote {
    int return_no = 0;
    int note_no = 0; ///< its `ref_no`
    int br_code = 0; ///< the branch whose batches it writes off, 0 where the company keeps none
    int lines = 0;
};

/// The notes that wrote the ticked batches off: one, or one a branch.
struct WriteOff {
    std::vector<WrittenNote> notes;
    int lines = 0; ///< of all the notes
};

/// Writes the ticked batch rows off in a self-breakage note dated the working day, all or nothing: each
/// batch's listed stock leaves saleable stock for the item's breakage stock. Nothing when no batch row is
/// ticked. A batch of an item kept by item takes its stock from the item's batches by the company's rules.
/// Where the company keeps branches each note names the branch that received its batches, so batches of
/// several branches are written off in a note for each, numbered one after another in the order of the list.
std::optional<WriteOff> write_off(const Year& year, const std::vector<ExpiryRow>& rows);

} // namespace stockreports
