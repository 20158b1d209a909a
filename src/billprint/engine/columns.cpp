/*
 * Lays out the item columns of a format, in characters for text lines and in units for drawn
 * pages, by walking the rows of its item portion in order. The build keeps running positions in
 * context.columns and stores a snapshot of them with each column; the separators of second-line
 * fields are later cut from those snapshots. The measuring font passes from one step to the next
 * through the copy's mfont_name, mfont_size and mstyle. The build also clears mstr_line, so the
 * blank item line has to be made after it.
 */
#include "billprint/engine/columns.h"

#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"

namespace billprint {

namespace {

using format::Portion;
using format::Row;
using format::same_name;

using format::has;

/// A separator that would look like arithmetic stands as a blank in the separators of the second line.
QChar separator_of(char stored) {
    return QStringView(u"/\\+-*").contains(QChar(stored)) ? QChar(' ') : QChar(stored);
}

/// The font by which columns are measured as the build goes.
struct Measuring {
    QString name;
    int size = 10;
    bool bold = false;

    /// The font of a row: its own name and size where it has them, bold by its own flag.
    Measuring of(const Row& row) const {
        return {row.font_name.trimmed().isEmpty() ? name : row.font_name.trimmed(),
                row.font_size > 0 ? row.font_size : size, format::is_yes(row.bold)};
    }
    double width(int characters) const {
        // One letter stands for every character, which suits fixed-pitch fonts; a zero or negative
        // count gives 0.
        return characters > 0 ? measuring_font(name, size, bold).width_of("A") * characters : 0;
    }
};

/// The font that a column leaves for the next: its own, or the plain one.
Measuring left_by(const Row& row) {
    // Unlike Measuring::of, nothing is inherited here: a row without a name or size leaves COURIER
    // NEW at 10, whatever the column before it used.
    const QString name = row.font_name.trimmed();
    return {name.isEmpty() ? QStringLiteral("COURIER NEW") : name, row.font_size > 0 ? row.font_size : 10,
            format::is_yes(row.bold)};
}

/// The units that a first-line column adds to the item table's width; `font` becomes the column's.
double pixel_width(const Row& row, Measuring& font) {
    double width = 0;
    if (format::is_yes(row.line_bef))
        width += 2;
    width += row.gwid;
    // The font changes before the trailing blanks and the character after are measured, so both
    // count in this column's font. With gwid 60, both rules and nothing trailing, the result is
    // 64.
    font = left_by(row);
    width += font.width(row.trail_spc);
    width += font.width(has(row.char_aft) ? 1 : 0);
    if (format::is_yes(row.line_after))
        width += 2;
    return width;
}

void leave_font(Copy& copy, const Measuring& font) {
    copy.mfont_name = same_name(font.name, u"COURIER NEW") ? QStringLiteral("COURIER NEW") : font.name;
    copy.mfont_size = font.size;
    copy.mstyle = font.bold ? 1 : 0;
}

Measuring font_in_effect(const Copy& copy) { return {copy.mfont_name, copy.mfont_size, copy.mstyle == 1}; }

} // namespace

int value_width(const Row& row) {
    const QString picture = row.format_fld.trimmed();
    return picture.isEmpty() ? row.spc_to_use : static_cast<int>(picture.size());
}

int ItemColumn::width() const { return value_width(row); }

void measure_item_table(PrintContext& context) {
    auto& columns = context.columns;
    columns.mpixel_used = 0;
    Measuring font = font_in_effect(context.copy);
    bool measured = false;
    for (const Row& row : context.form.portion(Portion::Items)) {
        if (!format::is_item_column(row, static_cast<char>(context.frame.mprog)) || row.sub_order == 2)
            continue;
        columns.mpixel_used += pixel_width(row, font);
        measured = true;
    }
    if (measured)
        leave_font(context.copy, font);
}

void build_blank_item_line(PrintContext& context) {
    QString line;
    for (const Row& row : context.form.portion(Portion::Items)) {
        // Second-line fields add nothing here. A column with a separator on each side, one leading
        // blank, width 5 and one trailing blank adds 9 characters.
        if (!format::is_yes(row.print_it) || row.fld_type != '1' || row.sub_order < 0 || row.sub_order > 1)
            continue;
        if (has(row.char_bef)) {
            const bool free_in_quantity =
                (same_name(row.fld_name, u"FREE_QNT") || same_name(row.fld_name, u"FREEDEAL")) &&
                context.copy.mqnt_free_align == 1;
            const bool unit = same_name(row.fld_name, u"RATE_UNIT") || same_name(row.fld_name, u"SCM_UNIT");
            // A blank replaces the separator instead of dropping it, so the line keeps its length.
            line += free_in_quantity || unit ? QChar(' ') : QChar(row.char_bef);
        }
        line += QString(row.lead_spc > 0 ? row.lead_spc : 0, ' ');
        if (same_name(row.fld_name, u"ITEM_NAME") && !context.copy.mtof_symbl.isEmpty())
            line += ' ';
        line += QString(std::max(0, value_width(row)), ' ');
        line += QString(static_cast<int>(row.text_2_prn.trimmed().size()), ' ');
        if (has(row.char_aft))
            line += QChar(row.char_aft);
        line += QString(row.trail_spc > 0 ? row.trail_spc : 0, ' ');
    }
    context.columns.mstr_line = line;
}

void build_item_columns(PrintContext& context) {
    auto& columns = context.columns;
    auto& copy = context.copy;
    // The new value is filled from the old one before the assignment, so the rules and captions
    // survive while every other field returns to its default.
    columns = ItemColumns{.mhor1_line = columns.mhor1_line,
                          .mhor2_line = columns.mhor2_line,
                          .mstr = columns.mstr,
                          .mstr1 = columns.mstr1};
    // The mark column shifts all that follows by one character, or by 8 units on drawn pages.
    if (!copy.m2bat_mrp_symbl.isEmpty()) {
        columns.dos_spc_befo = 1;
        columns.gspc_befo = 1;
        columns.mbefo_string = " ";
        columns.win_spc_befo = 8;
    }
    const bool draws = context.draws();
    Measuring in_effect = font_in_effect(copy);
    bool measured = false;
    for (const Row& row : context.form.portion(Portion::Items)) {
        if (!format::is_item_column(row, static_cast<char>(context.frame.mprog)))
            continue;
        const bool first_line = row.sub_order != 2;
        // A row without a name or size takes them from the font that the last first-line column
        // left, or from the copy's font if there was none.
        const Measuring font = in_effect.of(row);
        // Gathers this column's unscaled characters up to the end of its value; they reach
        // dos_spc_befo and gspc_befo only when the value has a width.
        int kspc_bef = 0;
        if (first_line) {
            if (has(row.char_bef)) {
                kspc_bef += 1;
                columns.win_spc_befo += font.width(1);
                columns.mbefo_string += separator_of(row.char_bef);
            }
            if (row.lead_spc > 0) {
                kspc_bef += row.lead_spc;
                columns.mbefo_string += QString(row.lead_spc, ' ');
                columns.win_spc_befo += font.width(row.lead_spc);
            }
            if (same_name(row.fld_name, u"ITEM_NAME") && !copy.mtof_symbl.isEmpty()) {
                kspc_bef += 1;
                columns.win_spc_befo += font.width(1);
                columns.mbefo_string += ' ';
            }
        }
        ++columns.mcnt;
        ItemColumn column{.row = row};
        // By now win_spc_befo includes this column's separator and leading blanks, while gspc_befo
        // gains them only with the width below.
        column.start = draws ? columns.win_spc_befo : columns.gspc_befo;

        // Reset first, so that the call does not start from the previous column's factor.
        copy.xfactor = 1;
        txt_wid_calc(context, row.text_wid);

        if (first_line) {
            const int width = value_width(row);
            if (width > 0) {
                kspc_bef += width;
                // With a separator, 2 leading blanks, width 10 and a factor of 0.5, this adds 6.5
                // while gspc_befo gains 13.
                columns.dos_spc_befo += Decimal(kspc_bef) * copy.xfactor;
                columns.gspc_befo += kspc_bef;
                columns.mbefo_string += QString(width, ' ');
                columns.win_spc_befo += font.width(width);
            }
        }
        column.right_edge = columns.dos_spc_befo;
        // A second-line field borrows the position of the entry before it, so several in a row
        // share that of the first-line column above them.
        if (!first_line && !columns.dfld_array.empty()) {
            column.right_edge = columns.dfld_array.back().right_edge;
            column.start = columns.dfld_array.back().start;
        }
        if (first_line) {
            if (has(row.char_aft)) {
                columns.dos_spc_befo += copy.xfactor;
                columns.mbefo_string += separator_of(row.char_aft);
            }
            if (row.trail_spc > 0) {
                columns.dos_spc_befo += Decimal(row.trail_spc) * copy.xfactor;
                columns.gspc_befo += row.trail_spc;
                columns.mbefo_string += QString(row.trail_spc, ' ');
            }
        }
        if (draws) {
            if (has(row.char_aft))
                columns.win_spc_befo += font.width(1);
            if (row.trail_spc > 0)
                columns.win_spc_befo += font.width(row.trail_spc);
        }
        // Second-line fields add nothing to mbefo_string, so theirs equals that of the column
        // before until it is cut.
        column.separators = columns.mbefo_string;
        columns.dfld_array.push_back(std::move(column));
        if (first_line) {
            // This also moves in_effect on to this row's font, so it must follow the measuring
            // above.
            columns.mpixel_used += pixel_width(row, in_effect);
            measured = true;
        }
    }
    if (measured)
        leave_font(copy, in_effect);
}

// Meant for one run after each build, since a second run would cut strings already cut.
void cut_second_line_separators(PrintContext& context) {
    auto& array = context.columns.dfld_array;
    // Each field takes what remains of the separators that the build gave the column before its own.
    std::vector<QString> built;
    for (const auto& column : array)
        built.push_back(column.separators);
    int length = 0;
    for (std::size_t n = 1; n <= array.size(); ++n) {
        ItemColumn& column = array[n - 1];
        if (!column.on_second_line() || n < 2)
            continue;
        if (n == 2) {
            column.separators.clear();
        } else {
            // A field at n stands under column n - 1, so it needs the separators through column n
            // - 2, less the length already filled. If those are 30 characters and 22 are filled, 8
            // remain; if the line is already past them, mid gives an empty string and the field
            // follows straight on.
            column.separators = built[n - 3].mid(length);
            length += static_cast<int>(column.separators.size());
        }
        const auto& row = column.row;
        length += (has(row.char_bef) ? 1 : 0) + (has(row.char_aft) ? 1 : 0) + row.lead_spc + column.width();
    }
}

} // namespace billprint
