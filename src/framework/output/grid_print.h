#pragma once

#include "framework/output/output_dialog.h"

#include <QDate>
#include <QStringList>

namespace ui {

class GridView;

/// What stands above a grid printed as a plain list, under the firm heading.
struct GridTitle {
    QString title;
    QDate from = {}; ///< the period, which is left out while either end is null
    QDate to = {};
    /// Lines that close the list under its last rule, such as the totals that a window shows beside its grid.
    QStringList closing = {};
    /// The lines keep the blanks that indent their left-aligned texts, and the bold of the grid's rows, so
    /// that an outline of groups and their accounts prints as it shows.
    bool outline = false;
};

/// The columns of a grid's list: those that it shows, but no buttons, each as wide as its cells or its
/// heading, whichever is wider. Numbers and right-aligned columns are figures, and a figure column widens to
/// its widest figure on any line or in its total, so that a figure prints whole.
platform::PrintColumns grid_print_columns(const GridView& grid);

/// The letters that a line of the grid's list takes.
int grid_print_width(const GridView& grid);

/// Lays out the lines that the grid shows, in its order and under its filter, as a plain list: the firm
/// heading as the heading panel ticks it, the title, the period and the page number, the shown columns, and
/// the totals pinned under the grid below a rule, then the title's closing lines. Every page after the first
/// repeats the title, the period and the column heading.
void print_grid(platform::Printout& out, const GridView& grid, const GridTitle& title);

/// Proposes the grid's width to the dialog, then shows it for `purpose` and delivers the grid's list as it is
/// when the user confirms. Gives the file made, if any.
std::optional<QString> print_grid(OutputDialog& dialog, Purpose purpose, const GridView& grid,
                                  const GridTitle& title);

} // namespace ui
