#pragma once

#include "billprint/format/format.h"
#include "db/rows/compinfo.h"

class Prompter;

namespace billprint {

struct PrintContext;

/// The two blocks that the heading's walk prints: a copy's upper portion, and the header of a continuation
/// page.
enum class Block : char { Upper = 'U', PageHeader = 'V' };

/// The text of a heading row: its caption, blanks, and the value that it names, or nothing when that value is
/// empty. `always_look_up` takes the value whatever the row's look-up flag says, as the measuring does.
QString heading_text(const PrintContext& context, const format::Row& row, bool always_look_up = false);

/// The column of the company row that a row of the table `INF` prints, as text.
QString firm_value(const rows::Compinfo& firm, const QString& column);

/// Prints the upper portion or a continuation page's header (`upper_print`). On text output its lines go to
/// the text lines under the block's letter; a line that cannot be placed is reported and printed as it fits.
void upper_print(PrintContext& context, Block block, Prompter& prompter);

} // namespace billprint
