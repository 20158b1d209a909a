/*
 * Holds the column tables of the grids in which a print layout is designed, and converts cells
 * between a Row's members and the text shown. portion_columns() picks the table for a portion
 * letter; each entry names a Member, which member_text() reads from a row and set_member() writes
 * back, so a column needs no code of its own. A column's Entry leads to list_values() or
 * letters_of() for the values it may take. column_width() and line_characters() measure a printed
 * item line from the same rows. The tables are the only state, built once.
 */
#include "billprint/ui/portion_columns.h"

#include "core/text.h"

namespace billprint::ui {

namespace {

using enum Member;
using enum Entry;
using enum Mode;

// Blank and the null character both show as an empty cell: 'Y' gives "Y", while ' ' gives an empty
// text.
QString letter(char value) { return value == ' ' || value == '\0' ? QString() : QString(QChar(value)); }

// The reverse of letter(): it takes the first character after any leading spaces, so " Yes" gives
// 'Y' and an empty text gives ' '. A character outside Latin-1 becomes '\0', which letter() again
// shows as empty.
char letter_of(const QString& text) {
    return text.trimmed().isEmpty() ? ' ' : text.trimmed().at(0).toLatin1();
}

} // namespace

// The tables are function statics, built on the first call and kept until the program ends, so
// callers may hold on to the reference. One member can be typed differently by portion: bold is
// YesNo in the upper table and Text in the lower one, and below_fld is plain Text in the first but
// Below in the second.
const std::vector<PortionColumn>& portion_columns(char portion) {
    static const std::vector<PortionColumn> upper{
        {"Description", descr, 25, ReadOnly},
        {"Order", prn_order, 4, Number},
        {"Sub Order", sub_order, 4, Number},
        {"Alignment", text_align, 7, Align},
        {"Sub Align", sub_align, 4, Side},
        {"Style", text_wid, 10, Pitch, Dos},
        {"Bold", bold, 4, YesNo},
        {"Print ?", print_it, 4, YesNo},
        {"Print Text", text_2_prn, 20, Text},
        {"Line Before", line_bef, 4, YesNo},
        {"Line After", line_after, 4, YesNo},
        {"Leading Space", lead_spc, 4, Number},
        {"Trailing Space", trail_spc, 4, Number},
        {"Dos Font", dos_font, 6, DosFont, Dos},
        {"Font Name", font_name, 30, Font, Window},
        {"Font Size", font_size, 4, Number, Window},
        {"Underline", underline, 5, YesNo},
        {"Check Var.", chk_fld, 5, Text},
        {"Blank Line", blank_line, 5, Number},
        {"Print When From Other", pwfoth, 10, YesNo},
        {"Not Print On self", notprnself, 10, YesNo},
        {"Print Always", prn_alws, 10, YesNo},
        {"Not Print When From Other", n_pr_w_oth, 10, YesNo},
        {"Text Color", fcolor, 10, Colour, Window},
        {"Back Color", bcolor, 10, Colour, Window},
        {"Rotation", rotate, 10, Number, Window},
        {"Print when Blank", prn_w_blnk, 10, YesNo},
        {"px after", below_fld, 10, Text, Window},
        {"X Cord", xcord, 6, Digits4},
        {"Y Cord", ycord, 6, Digits4, Window},
    };
    // Copies the first 27 of the 30 upper columns, Description to Print when Blank, which leaves
    // out px after, X Cord and Y Cord. The cut goes by position, so a column added or removed
    // before that point in the upper table must change the 27 too. It has to stand after upper,
    // which it reads while it is built.
    static const std::vector<PortionColumn> page_header(upper.begin(), upper.begin() + 27);
    // Compared with the upper table this one adds the format and the two sub total columns, and
    // has no column for dos_font, sub_align, chk_fld or the coordinates.
    static const std::vector<PortionColumn> lower{
        {"Description", descr, 25, ReadOnly},
        {"Order", prn_order, 4, Number},
        {"Sub Order", sub_order, 4, Number},
        {"Alignment", text_align, 5, Align},
        {"Style", text_wid, 10, Pitch, Dos},
        {"Bold", bold, 4, Text},
        {"Print ?", print_it, 4, YesNo},
        {"Format", format_fld, 12, Text},
        {"Line Before", line_bef, 6, YesNo},
        {"Line After", line_after, 5, YesNo},
        {"Leading Space", lead_spc, 5, Number},
        {"Trailing Space", trail_spc, 5, Number},
        {"Font Name", font_name, 14, Font, Window},
        {"Font Size", font_size, 4, Number, Window},
        {"Below Column", below_fld, 20, Below},
        {"Underline", underline, 12, YesNo},
        {"Sub Total", sub_total, 4, Text},
        {"Bold Sub.Total", sub_tl_bld, 4, Text},
        {"Print Text", text_2_prn, 15, Text},
        {"Blank Line", blank_line, 5, Number},
        {"Print when from other program", pwfoth, 12, YesNo},
        {"Not Print with self", notprnself, 5, YesNo},
        {"Print Always", prn_alws, 10, YesNo},
        {"Not Print When From Other", n_pr_w_oth, 10, YesNo},
        {"Text Color", fcolor, 10, Colour, Window},
        {"Back Color", bcolor, 10, Colour, Window},
        {"Rotation", rotate, 10, Number, Window},
        {"Print when Blank", prn_w_blnk, 10, YesNo},
    };
    // Only here is sub_order typed as SubOrder; line_characters() leaves out the rows that hold 2.
    // Lengh has an effect on the width only while Format is blank, as column_width() prefers the
    // format.
    static const std::vector<PortionColumn> items{
        {" Description", descr, 25, ReadOnly},
        {"Order\nNo.", prn_order, 5, Number},
        {"Sub.\nOrder", sub_order, 5, SubOrder},
        {"Alignment", text_align, 7, Align},
        {"Lengh", spc_to_use, 6, Number},
        {"Format", format_fld, 12, Text},
        {"Print\nIt", print_it, 5, YesNo},
        {" Char.\nBefore", char_bef, 6, Text},
        {"Char.\nAfter", char_aft, 6, Text},
        {"Lead Space", lead_spc, 6, Number},
        {"Trailing Space", trail_spc, 6, Number},
        {"Print Zero", print_zero, 5, YesNo},
        {" Prefix", text_2_prn, 20, Text},
        {" Line After", line_after, 10, YesNo},
        {" Line bef", line_bef, 10, YesNo},
        {"Text Style", text_wid, 10, Pitch, Dos},
        {"Font", font_name, 10, Font, Window},
        {"Size", font_size, 10, Number, Window},
        {"Bold", bold, 4, YesNo},
        {"Text Color", fcolor, 10, Colour, Window},
        {"Back Color", bcolor, 10, Colour, Window},
        {"Rotation", rotate, 10, Number, Window},
        {"G.Width", gwid, 8, Number, Window},
    };
    static const std::vector<PortionColumn> headings{
        {" Heading To Print", text_2_prn, 35, Text}, {"Order\nNo.", prn_order, 5, Number},
        {"Sub.\nOrder", sub_order, 6, Number},       {"Lengh", spc_to_use, 6, Number},
        {"Print\nIt", print_it, 5, YesNo},           {" Char.\nBefore", char_bef, 6, Text},
        {"Char.\nAfter", char_aft, 6, Text},         {"Lead Space", lead_spc, 6, Number},
        {"Trailing Space", trail_spc, 8, Number},    {"Line After", line_after, 6, Text},
        {"Line Before", line_bef, 6, Text},          {"Text Style", text_wid, 10, Pitch, Dos},
        {"Font", font_name, 10, Font, Window},       {"Size", font_size, 10, Number, Window},
        {"Text Color", fcolor, 10, Colour, Window},  {"Back Color", bcolor, 10, Colour, Window},
        {"Rotation", rotate, 10, Number, Window},    {"G.Width", gwid, 8, Number, Window},
    };
    // 'H' has no case of its own: it gets the headings by default, as does any unknown letter, so
    // there is a table to return for whatever comes in.
    switch (portion) {
    case 'U': return upper;
    case 'V': return page_header;
    case 'L': return lower;
    case 'M': return items;
    default: return headings;
    }
}

// Numbers show as plain digits, 0 included, except sub_order, whose 0 shows as blank. The switch
// has no default, so a compiler that checks enum switches can point out a new Member left out
// here; the return at the end serves a value outside the enum.
QString member_text(const Row& row, Member member) {
    switch (member) {
    case descr: return trim_right(row.descr);
    case prn_order: return QString::number(row.prn_order);
    case sub_order: return row.sub_order == 0 ? QString() : QString::number(row.sub_order);
    case text_align: return letter(row.text_align);
    case sub_align: return letter(row.sub_align);
    case text_wid: return row.text_wid.trimmed();
    case bold: return letter(row.bold);
    case print_it: return letter(row.print_it);
    case text_2_prn: return trim_right(row.text_2_prn);
    case line_bef: return letter(row.line_bef);
    case line_after: return letter(row.line_after);
    case lead_spc: return QString::number(row.lead_spc);
    case trail_spc: return QString::number(row.trail_spc);
    case dos_font: {
        // The row keeps one letter and the cell shows the whole name: 'R' finds "Roman". An
        // unknown letter is shown as it stands, and a blank one as an empty cell.
        for (const QString& face : list_values(DosFont))
            if (face.front() == QChar(row.dos_font))
                return face;
        return letter(row.dos_font);
    }
    case font_name: return row.font_name.trimmed();
    case font_size: return QString::number(row.font_size);
    case underline: return letter(row.underline);
    case chk_fld: return letter(row.chk_fld);
    case blank_line: return QString::number(row.blank_line);
    case pwfoth: return letter(row.pwfoth);
    case notprnself: return letter(row.notprnself);
    case prn_alws: return letter(row.prn_alws);
    case n_pr_w_oth: return letter(row.n_pr_w_oth);
    case fcolor: return QString::number(row.fcolor);
    case bcolor: return QString::number(row.bcolor);
    case rotate: return QString::number(row.rotate);
    case prn_w_blnk: return letter(row.prn_w_blnk);
    case below_fld: return row.below_fld.trimmed();
    case xcord: return row.xcord.trimmed();
    case ycord: return row.ycord.trimmed();
    case format_fld: return row.format_fld.trimmed();
    case sub_total: return letter(row.sub_total);
    case sub_tl_bld: return letter(row.sub_tl_bld);
    case spc_to_use: return QString::number(row.spc_to_use);
    case char_bef: return letter(row.char_bef);
    case char_aft: return letter(row.char_aft);
    case print_zero: return letter(row.print_zero);
    case gwid: return QString::number(row.gwid);
    }
    return {};
}

// Converts the text but does not compare it with list_values() or letters_of(), so the caller has
// to hold the cell to the values its Entry allows.
void set_member(Row& row, Member member, const QString& text) {
    // Worked out once for all the numeric members. The floor of 0 means that "-3" stores 0, so no
    // negative number enters a row this way.
    const int number = std::max(format::whole_number(text), 0);
    switch (member) {
    // The description is read-only in each table that shows it, so a text for it is dropped.
    case descr: break;
    case prn_order: row.prn_order = number; break;
    case sub_order: row.sub_order = number; break;
    // The two alignment letters are raised to match the capitals of letters_of(): "r" stores 'R'.
    // Other letters keep the case in which they were typed.
    case text_align: row.text_align = letter_of(text.toUpper()); break;
    case sub_align: row.sub_align = letter_of(text.toUpper()); break;
    case text_wid: row.text_wid = text.trimmed(); break;
    case bold: row.bold = letter_of(text); break;
    case print_it: row.print_it = letter_of(text); break;
    case text_2_prn: row.text_2_prn = text; break;
    case line_bef: row.line_bef = letter_of(text); break;
    case line_after: row.line_after = letter_of(text); break;
    case lead_spc: row.lead_spc = number; break;
    case trail_spc: row.trail_spc = number; break;
    // "Serif" is cut to 'S', which member_text() turns back into the name.
    case dos_font: row.dos_font = letter_of(text); break;
    case font_name: row.font_name = text.trimmed(); break;
    case font_size: row.font_size = number; break;
    case underline: row.underline = letter_of(text); break;
    case chk_fld: row.chk_fld = letter_of(text); break;
    case blank_line: row.blank_line = number; break;
    case pwfoth: row.pwfoth = letter_of(text); break;
    case notprnself: row.notprnself = letter_of(text); break;
    case prn_alws: row.prn_alws = letter_of(text); break;
    case n_pr_w_oth: row.n_pr_w_oth = letter_of(text); break;
    case fcolor: row.fcolor = number; break;
    case bcolor: row.bcolor = number; break;
    case rotate: row.rotate = number; break;
    case prn_w_blnk: row.prn_w_blnk = letter_of(text); break;
    case below_fld: row.below_fld = text.trimmed(); break;
    // Keeps the four characters that a Digits4 cell holds at most: "12345" becomes "1234".
    case xcord: row.xcord = text.trimmed().left(4); break;
    case ycord: row.ycord = text.trimmed().left(4); break;
    case format_fld: row.format_fld = text.trimmed(); break;
    case sub_total: row.sub_total = letter_of(text); break;
    case sub_tl_bld: row.sub_tl_bld = letter_of(text); break;
    case spc_to_use: row.spc_to_use = number; break;
    // letter_of() would trim the text; here the first character is taken just as typed, and an
    // empty cell stores the blank that line_characters() counts as no character.
    case char_bef: row.char_bef = text.isEmpty() ? ' ' : text.at(0).toLatin1(); break;
    case char_aft: row.char_aft = text.isEmpty() ? ' ' : text.at(0).toLatin1(); break;
    case print_zero: row.print_zero = letter_of(text); break;
    case gwid: row.gwid = number; break;
    }
}

// member_text() finds a DosFont name by its first letter, so a new name needs a first letter that
// no other has. An empty list means that the entry has no fixed values to step through.
QStringList list_values(Entry entry) {
    switch (entry) {
    case YesNo: return {"Y", "N"};
    case Pitch: return {"80(N)", "96(C)", "133(MRC)", "160(MC)", "40(B)", "48", "66"};
    case DosFont: return {"Normal", "Roman", "Serif"};
    default: return {};
    }
}

QString letters_of(Entry entry) {
    switch (entry) {
    case Side: return "LR";
    case Align: return "LCR";
    default: return {};
    }
}

// A format wins over the length: "999.99" gives 6 whatever spc_to_use holds. Without a format
// spc_to_use is returned unchanged, negative or not, which is why line_characters() raises it to 0
// before adding.
int column_width(const Row& row) {
    const QString picture = row.format_fld.trimmed();
    return picture.isEmpty() ? row.spc_to_use : static_cast<int>(picture.size());
}

// A row with '(' before, 2 leading spaces, the format "9999.99", ')' after and 1 trailing space
// adds 1 + 2 + 7 + 1 + 1 = 12. An empty list gives 0.
int line_characters(const std::vector<const Row*>& shown) {
    int count = 0;
    for (const Row* row : shown) {
        // A row that is not printed, or has sub order 2, adds nothing at all, not even its leading
        // and trailing spaces.
        if (!format::is_yes(row->print_it) || row->sub_order == 2)
            continue;
        if (row->char_bef != ' ')
            count += 1;
        count += row->lead_spc + std::max(column_width(*row), 0);
        if (row->char_aft != ' ')
            count += 1;
        count += row->trail_spc;
    }
    return count;
}

} // namespace billprint::ui
