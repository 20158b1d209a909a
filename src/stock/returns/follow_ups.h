#pragma once

#include "stock/returns/taken_back.h"

/// What happens to goods taken back as soon as they are a batch.
namespace stock {

/// Gives a new batch to the sales that went out without one, where the company counts such sales.
void serve_waiting_sales(const Year& year, const TakenBack& batch);

/// Converts the goods of a line into the items of their formula, or brings that conversion up to date.
void break_up(const ReturnEntry& entry, const rows::Return2& line);

/// Takes back the conversion of a line taken apart, with the batches of its parts, as the line goes or stops
/// moving stock: the parts came from goods that are no longer there.
void undo_break_up(const ReturnEntry& entry, const rows::Return2& line);

} // namespace stock
