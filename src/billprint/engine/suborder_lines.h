#pragma once

#include <QString>

#include <cstddef>

class Prompter;

namespace billprint {

struct PrintContext;
struct Piece;

/// Where a walk over the main line's decorations draws: the item's second line, or an extra line under a
/// single column.
enum class LineSection { Second = 1, Extra = 2 };

/// Draws the decorations of the main-line columns before column `index` of the column array, and leaves
/// `aleft_margin` where the column (a second-line field: its partner) starts (`before_string_for_suborder`).
void before_string_for_suborder(PrintContext& context, LineSection section, std::size_t index);
/// Draws the decorations of the main-line columns after column `index`, from `aleft_margin` on
/// (`after_string_for_suborder`).
void after_string_for_suborder(PrintContext& context, LineSection section, std::size_t index);

/// Draws a second-line field, whose text is the column's `xtext`, under its partner or straight on as the
/// format's style says, with the decorations around it.
void draw_second_line_column(PrintContext& context, std::size_t index);

/// Draws `text` as an extra line under column `index`, with the other columns' decorations, then moves down
/// a line unless `stay` and checks the page (`suborder_2_printing`).
void suborder_2_printing(PrintContext& context, Prompter& prompter, std::size_t index, const QString& text,
                         bool stay);

/// The second and later serial numbers of the current line, each on a line of its own: in text 38 blanks,
/// the serial and the second serial; on drawn pages under each serial column of the format.
void further_serial_lines(PrintContext& context, Prompter& prompter, int item_code);

/// The text of a cloth piece in a `THAN1` or `THAN_DETAIL` column: the count, and for the detail " * " and
/// the metres, without decimals when whole.
QString piece_text(const Piece& piece, bool detail);

/// The second and later cloth pieces of the current sale line, each on a line of its own under the piece
/// column (`prepare_suborder2`).
void prepare_suborder2(PrintContext& context, Prompter& prompter, std::size_t piece_column, int item_code);

} // namespace billprint
