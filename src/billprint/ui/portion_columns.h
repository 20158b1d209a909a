#pragma once

#include "billprint/designer/design.h"

#include <QString>

#include <vector>

/// The columns of the designer's portion grids as data: what each shows, how it is typed, in which printing
/// mode it is seen.
namespace billprint::ui {

using designer::Row;

/// How a cell is typed.
enum class Entry {
    ReadOnly,
    Number, ///< a whole number, not below 0
    Text,
    YesNo,    ///< "Y" or "N", stepped with the space bar
    Pitch,    ///< the pitches of a text printer
    DosFont,  ///< "Normal", "Roman", "Serif", kept by their first letter
    Font,     ///< the font dialog opens on entry
    Colour,   ///< a colour number; a capital C opens the colour dialog
    Digits4,  ///< up to four digits
    Below,    ///< the item column that a total stands below
    SubOrder, ///< 0, 1 or 2
    Side,     ///< where right-aligned text stands: blank, "L" or "R"
    Align,    ///< "L", "C" or "R"; blank counts as left
};

/// In which printing mode a column is seen.
enum class Mode { Both, Dos, Window };

/// A member of a row that a column edits.
enum class Member {
    descr,
    prn_order,
    sub_order,
    text_align,
    sub_align,
    text_wid,
    bold,
    print_it,
    text_2_prn,
    line_bef,
    line_after,
    lead_spc,
    trail_spc,
    dos_font,
    font_name,
    font_size,
    underline,
    chk_fld,
    blank_line,
    pwfoth,
    notprnself,
    prn_alws,
    n_pr_w_oth,
    fcolor,
    bcolor,
    rotate,
    prn_w_blnk,
    below_fld,
    xcord,
    ycord,
    format_fld,
    sub_total,
    sub_tl_bld,
    spc_to_use,
    char_bef,
    char_aft,
    print_zero,
    gwid,
};

struct PortionColumn {
    const char* heading;
    Member member;
    int width;
    Entry entry;
    Mode mode = Mode::Both;
};

/// The columns of a portion's grid ('U', 'V', 'L', 'M', 'H').
const std::vector<PortionColumn>& portion_columns(char portion);

/// A cell's text.
QString member_text(const Row& row, Member member);
/// Stores a text into a member; numbers take the whole number that the text begins with.
void set_member(Row& row, Member member, const QString& text);

/// The values of a stepped list, in order.
QStringList list_values(Entry entry);
/// The letters that a one-letter cell takes besides blank; empty for any other kind of cell.
QString letters_of(Entry entry);

/// The width of a column of the item table: its picture's length, or else its width in characters.
int column_width(const Row& row);

/// "Calc.Space": the characters of one printed item line, from the rows shown, in order.
int line_characters(const std::vector<const Row*>& shown);

} // namespace billprint::ui
