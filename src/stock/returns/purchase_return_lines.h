#pragma once

#include "stock/rebuild/allocation.h"
#include "stock/returns/line_saving.h"
#include "stock/returns/work_row.h"

/// Saves the lines of goods sent back to a supplier. Each call is written whole or throws and writes nothing.
namespace stock::pr_br_save {

/// Saves a line, new or saved before, and gives it as stored. A breakage line leaves the broken stock. Any
/// other is left without draws: the caller then takes its goods out of stock with `prec_in_c3`.
rows::Return2 add_record(const ReturnEntry& entry, const PurchaseReturnRow& row, char line_type,
                         bool affects_amount = true);

/// Undoes a line that was taken out of the document and deletes it, a breakage line too, whose broken goods
/// come back to the broken stock first.
void del_record(const ReturnEntry& entry, const PurchaseReturnRow& row, char line_type);

/// Deletes a line's draws, and with `twin_rec_no` those of its copy.
void del_in_c3(const ReturnEntry& entry, DrawKind kind, int rec_no, int twin_rec_no = 0);

} // namespace stock::pr_br_save
