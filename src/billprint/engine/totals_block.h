#pragma once

#include "billprint/engine/lower_portion.h"

namespace db {
class Connection;
}

namespace billprint {

/// The whole block at the end of a document, or the rows of print order 1 at the foot of a text page.
enum class TotalsMode : char { Full = 'A', PageTotal = '1' };

/// Prints the totals block, each total right-aligned under the item column that its row names, with the tax
/// summary and the side-wise texts at the left of its lines; or measures it (`final_amt_print`).
void final_amt_print(PrintContext& context, Pass pass, TotalsMode mode, db::Connection& db,
                     Prompter& prompter);

} // namespace billprint
