#pragma once

#include "stock/returns/taken_back.h"

/// What happens to goods taken back as soon as they are a batch.
namespace stock {

/// Gives a new batch to the sales that went out without one, where the company counts such sales. The goods
/// `held` for the line's break-up are taken apart as they come back, and so are there for none of them.
void serve_waiting_sales(const Year& year, const TakenBack& batch, Decimal held = {});

/// What a line taken apart takes apart: all that it took back but its free goods, a line in cases its cases
/// by their size.
Decimal goods_taken_apart(const rows::Return2& line);

/// Converts the goods of a line into the items of their formula, or brings that conversion up to date.
void break_up(const ReturnEntry& entry, const rows::Return2& line);

/// Takes back the conversion of a line taken apart, with the batches of its parts, as the line goes or stops
/// moving stock: the parts came from goods that are no longer there.
void undo_break_up(const ReturnEntry& entry, const rows::Return2& line);

} // namespace stock
