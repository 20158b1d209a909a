#pragma once

#include "billprint/format/format.h"

class Prompter;

namespace billprint {

class BillValues;
struct PrintContext;

/// Whether the lower portion is printed or only measured.
enum class Pass { Measure, Print };

/// The text of a lower row. Printing marks the signature and the HSN summary by their names and writes
/// numbers in nine places; measuring leaves those names out, writes numbers with two decimals and empties any
/// row without a value.
QString lower_text(const PrintContext& context, const format::Row& row, Pass pass);

/// Prints the lower portion of a copy, or measures it into `MTO_PRN` (text lines) and `XTHEIGHT` (units)
/// without writing anything (`lower_print`).
void lower_print(PrintContext& context, Pass pass, BillValues& values, Prompter& prompter);

} // namespace billprint
