#pragma once

#include "billprint/format/format.h"
#include "core/decimal.h"
#include "platform/print_line.h"

#include <vector>

namespace billprint {

struct PrintContext;

/// One printed item column (a row of `DFLD_ARRAY`): the stored row, and where the column stands.
struct ItemColumn {
    format::Row row;
    /// Just past the value, in normal-pitch characters from the line's start, each column's characters
    /// scaled by its pitch; totals under the column end here.
    Decimal right_edge;
    /// Where the column starts: on drawn pages the units from the line's start to its value, otherwise the
    /// unscaled character where its separator prints.
    double start = 0;
    /// The blanks and separators from the line's start through this column's trailing blanks; for a field
    /// on the second line, those that bring it under its column.
    QString separators;

    /// The width of the value: its picture's length, or its stored width.
    int width() const;
    bool on_second_line() const { return row.sub_order == 2; }
};

/// The item column array of a copy and the running figures of its build.
struct ItemColumns {
    std::vector<ItemColumn> dfld_array;
    Decimal dos_spc_befo;    ///< the right edge reached, in scaled characters
    int gspc_befo = 0;       ///< the same unscaled, without the separators after columns
    double win_spc_befo = 0; ///< the same on drawn pages
    QString mbefo_string;    ///< the separators so far
    int mcnt = 0;            ///< the number of columns
    double mpixel_used = 0;  ///< the item table's width on drawn pages
    QString mstr_line;       ///< an item line of blanks, for filling a page
    platform::PrintLine mhor1_line,
        mhor2_line;           ///< the item table's rules, with the printer codes before them
    platform::PrintLine mstr; ///< the first caption line, with its printer codes
    QString mstr1;            ///< the second caption line
};

/// The stored width of a row's value: the length of its picture when it has one, else `SPC_TO_USE`.
int value_width(const format::Row& row);

/// The item table's width on drawn pages (`mPIXEL_USED`), from the first-line columns; it leaves the
/// measuring font at the last column's.
void measure_item_table(PrintContext& context);

/// An item line of blanks (`MSTR_LINE`), with every printed column of the format.
void build_blank_item_line(PrintContext& context);

/// Builds the item column array for the copy (`DFLD_ARRAY`), with the column counters. It leaves the codes
/// and factor of the last column's pitch, and the measuring font of the last first-line column.
void build_item_columns(PrintContext& context);

/// Gives the fields of the second line the separators that bring each under its column. Run after the
/// column header has printed.
void cut_second_line_separators(PrintContext& context);

} // namespace billprint
