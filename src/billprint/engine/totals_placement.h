#pragma once

#include "billprint/engine/copy_composition.h"

namespace billprint {

/// Prints the totals block and the lower portion of a copy where the format's full-page style puts them, with
/// a sale's credit note for the returns that its bill did not take in, and the final amount after it.
void place_totals(PrintContext& context, const Document& document, ItemTable& table, BillValues& values,
                  const Year& year, Prompter& prompter);

} // namespace billprint
