#pragma once

#include "stockreports/exceptions/expiry_list.h"

struct Year;

namespace stockreports {

/// The note that wrote batches off.
struct WriteOff {
    int return_no = 0;
    int note_no = 0; ///< its `ref_no`
    int lines = 0;
};

/// Writes the ticked batch rows off in one self-breakage note dated the working day, all or nothing: each
/// batch's listed stock leaves saleable stock for the item's breakage stock. Nothing when no batch row is
/// ticked. A batch of an item kept by item takes its stock from the item's batches by the company's rules.
std::optional<WriteOff> write_off(const Year& year, const std::vector<ExpiryRow>& rows);

} // namespace stockreports
