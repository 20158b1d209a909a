#pragma once

#include <QFont>

#include "framework/columns.h"

/// What the measuring and the painting of a grid must agree on.
namespace ui {

/// Between the side of a cell and its text.
inline constexpr int cell_padding = 7;
/// In a heading, for the arrow of the sort order.
inline constexpr int arrow_room = 12;

/// A column's heading without the blanks around its lines.
QString heading_of(const ColumnFormat& column);
/// The font of the headings over cells of that font.
QFont heading_font(QFont font);

} // namespace ui
