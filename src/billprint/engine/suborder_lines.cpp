/*
 * Prints what stands beneath an item's main line: second-line fields, further serial numbers and
 * further cloth pieces. The drawing functions share one position, `context.column.aleft_margin`:
 * the walk before a column moves it to the column's start, the text is drawn there, and the walk
 * after goes on from where the text's width ended. That order has to hold, because each step adds
 * to what the one before it left. The font in `context.copy` is shared in the same way, so it is
 * set anew before a width is measured. The serial and piece loops call `suborder_2_printing` once
 * a value on drawn pages, and build a line of characters for plain text output.
 */
#include "billprint/engine/suborder_lines.h"

#include "billprint/engine/context.h"
#include "billprint/engine/page_overflow.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"

namespace billprint {

namespace {

using format::is_yes;
using format::same_name;

// Signs that stand between columns as a calculation. `walk_column` leaves them undrawn and
// `prepare_suborder2` puts a blank in their place, since an extra line repeats the dividers of the
// main line but not its arithmetic.
bool arithmetic(char separator) { return QStringLiteral("/\\+-*").contains(QChar(separator)); }
using format::has;

const std::vector<ItemColumn>& columns(const PrintContext& context) { return context.columns.dfld_array; }

/// Makes a column's font the current one: its own name and size, or those in use.
void take_font(PrintContext& context, const format::Row& row, bool bold) {
    auto& copy = context.copy;
    take_column_font(context, row.font_name, row.font_size);
    // The style is set on every call, so bold cannot carry over from the column taken before.
    copy.mstyle = bold ? 1 : 0;
}

platform::Font current_font(const PrintContext& context) {
    return font_of(context.copy.mfont_name, context.copy.mfont_size, context.copy.mstyle);
}

void draw_at(PrintContext& context, double x, const QString& text) {
    if (text.isEmpty() || !context.ors)
        return;
    // The box is as wide as what remains up to `mrspg_wid`: at x = 100 of 800 it is 700 wide.
    context.ors->text_in_box(x, context.frame.mrspg_wid.to_double() - x, text, current_font(context),
                             platform::Align::Left);
}

/// One walked column: its rules' room, its separators drawn (or only passed), its width and trailing blanks.
void walk_column(PrintContext& context, const format::Row& row, bool drawing) {
    // A reference to the shared margin, so that the next column, or the text itself, starts where
    // this one ended.
    double& x = context.column.aleft_margin;
    take_font(context, row, is_yes(row.bold));
    if (is_yes(row.line_bef))
        x += 2;
    // The character before takes no room of its own: it is drawn at the start of the column's
    // width, and x moves on by that width alone.
    if (drawing && has(row.char_bef) && !arithmetic(row.char_bef))
        draw_at(context, x, QString(QChar(row.char_bef)));
    x += row.gwid;
    x += get_text_length(context, std::max(0, row.trail_spc));
    if (has(row.char_aft)) {
        if (drawing && !arithmetic(row.char_aft))
            draw_at(context, x, QString(QChar(row.char_aft)));
        // The room of one letter is added even when the character is not drawn. Without it the
        // columns after an arithmetic sign would stand further left than on the main line.
        x += get_text_length(context, 1);
    }
    if (is_yes(row.line_after))
        x += 2;
}

/// Writes an extra text line of an item line, under the item's code on a sale.
void draw_text_line(PrintContext& context, int item_code, const QString& text) {
    context.put_line(text, 'I', context.frame.mprog == Kind::Sale ? item_code : 0);
}

} // namespace

void before_string_for_suborder(PrintContext& context, LineSection section, std::size_t index) {
    const auto& array = columns(context);
    if (index >= array.size())
        return;
    // A second-line field stops the walk before its partner, the column just ahead of it in the
    // array. For a second-line field at index 3 the walk covers columns 0 and 1 and ends where
    // column 2 starts; for a main-line column at index 3 it covers 0 to 2.
    const std::size_t end = array[index].on_second_line() ? (index >= 1 ? index - 1 : 0) : index;
    bool drawing = true;
    // When another second-line field comes earlier, its own walks have already drawn the
    // separators up to here. The columns are then only passed, to find the position. An extra line
    // starts afresh and draws them.
    if (section == LineSection::Second)
        for (std::size_t n = 0; n < end; ++n)
            if (array[n].on_second_line())
                drawing = false;
    for (std::size_t n = 0; n < end; ++n)
        if (!array[n].on_second_line())
            walk_column(context, array[n].row, drawing);
}

void after_string_for_suborder(PrintContext& context, LineSection section, std::size_t index) {
    const auto& array = columns(context);
    std::size_t end = array.size();
    if (section == LineSection::Second) {
        for (std::size_t n = array.size(); n > index + 1; --n)
            if (array[n - 1].on_second_line()) {
                // The walk ends before the partner of a later second-line field, so that the field
                // can be drawn there. With this field at 3 and the one later field at 7, `n` is 8
                // and `end` is 6: columns 4 and 5 are walked, and column 6 is left.
                end = n - 2;
                break;
            }
    }
    for (std::size_t n = index + 1; n < end; ++n) {
        if (array[n].on_second_line()) {
            if (section == LineSection::Second)
                break;
            // On an extra line a second-line column is stepped over, because it takes no room on
            // the main line.
            continue;
        }
        walk_column(context, array[n].row, true);
    }
}

void draw_second_line_column(PrintContext& context, std::size_t index) {
    const auto& array = columns(context);
    if (index >= array.size() || !context.ors)
        return;
    auto& text = context.column;
    const auto& row = array[index].row;
    const bool below = context.table.msub_ord_styl == 1;
    if (below) {
        // Under its partner, the field is placed by a walk from the left margin. In the other
        // style it goes on from `kleft_margin`, which is not reset here.
        text.aleft_margin = context.frame.mleft_margin.to_double();
        // At index 1 the partner is the first column, which starts at the margin itself, so there
        // is nothing to walk.
        if (index >= 2)
            before_string_for_suborder(context, LineSection::Second, index);
    }
    // Whichever margin is chosen is moved past the field, as the reference writes through to it.
    double& x = below ? text.aleft_margin : text.kleft_margin;
    take_font(context, row, is_yes(row.bold));
    draw_at(context, x, text.xtext);
    x += row.gwid;
    // The trailing blanks and the character after are measured and drawn in the partner's font,
    // without bold, so the font must change before them and after the text.
    if (index >= 1)
        take_font(context, array[index - 1].row, false);
    if (text.xtrail_spc > 0)
        x += get_text_length(context, text.xtrail_spc);
    if (!text.xchar_aft.isEmpty()) {
        draw_at(context, x, text.xchar_aft);
        x += get_text_length(context, static_cast<int>(text.xchar_aft.size()));
    }
    if (below)
        after_string_for_suborder(context, LineSection::Second, index);
}

void suborder_2_printing(PrintContext& context, Prompter& prompter, std::size_t index, const QString& text,
                         bool stay) {
    const auto& array = columns(context);
    if (index >= array.size() || !context.ors)
        return;
    auto& column = context.column;
    auto& copy = context.copy;
    const auto& row = array[index].row;
    const bool second = array[index].on_second_line();
    column.aleft_margin = context.frame.mleft_margin.to_double();
    // Nothing stands before the first column, nor before the partner of a second-line field at
    // index 1.
    if ((second && index >= 2) || (!second && index >= 1))
        before_string_for_suborder(context, LineSection::Extra, index);
    take_font(context, row, is_yes(row.bold));
    // A blank font name would leave the text and its line height to no known face, so a fixed one
    // is put in.
    if (copy.mfont_name.trimmed().isEmpty())
        copy.mfont_name = QStringLiteral("COURIER NEW");
    draw_at(context, column.aleft_margin, text);
    const double height = current_font(context).line_height();
    // The step to the next line includes the gap, while `mlf` keeps the bare height: a height of
    // 12 and a gap of 2 give 14 and 12.
    copy.mtheight = height + copy.kline_gap;
    copy.mlf = height;
    column.aleft_margin += row.gwid;
    take_font(context, second && index >= 2 ? array[index - 1].row : row, false);
    column.aleft_margin += get_text_length(context, std::max(0, row.trail_spc));
    if (has(row.char_aft)) {
        draw_at(context, column.aleft_margin, QString(QChar(row.char_aft)));
        column.aleft_margin += get_text_length(context, 1);
    }
    after_string_for_suborder(context, LineSection::Extra, index);
    // With `stay` the top is kept, so that the next column's text lands on the same line.
    if (!stay)
        context.ors->cur_top += copy.mtheight;
    chk_eject(context, prompter, true, false);
}

void further_serial_lines(PrintContext& context, Prompter& prompter, int item_code) {
    const SerialLists& lists = context.table.serials;
    // The other lists may be shorter than the serial list or have holes; both read as an empty
    // text.
    const auto entry = [](const std::vector<std::optional<QString>>& list, std::size_t at) {
        return at < list.size() && list[at] ? *list[at] : QString();
    };
    // The serial columns of the format, by their line and then their place (`SERIAL_CUR`).
    struct SerialColumn {
        std::size_t index;
        const std::vector<std::optional<QString>>* list;
    };
    // The first column of each name is taken, and a name that the format lacks adds nothing.
    std::vector<SerialColumn> serial_columns;
    const auto& array = columns(context);
    for (const auto& [name, list] :
         {std::pair(u"SERIAL_NO", &lists.serial), std::pair(u"SERIAL_NO2", &lists.serial2),
          std::pair(u"BAT_SERIAL", &lists.battery), std::pair(u"CHAR_SERIAL", &lists.charger)})
        for (std::size_t index = 0; index < array.size(); ++index)
            if (same_name(array[index].row.fld_name, name)) {
                serial_columns.push_back({index, list});
                break;
            }
    // Columns of one line must be neighbours, because `stay` below compares a column with the next
    // one alone.
    std::stable_sort(serial_columns.begin(), serial_columns.end(),
                     [&](const SerialColumn& a, const SerialColumn& b) {
                         const auto& ra = array[a.index].row;
                         const auto& rb = array[b.index].row;
                         return std::pair(ra.sub_order, ra.prn_order) < std::pair(rb.sub_order, rb.prn_order);
                     });

    // Entry 0 is not printed here. The serial list sets the number of lines, so an entry of
    // another list past its end does not print.
    for (std::size_t at = 1; at < lists.serial.size(); ++at) {
        if (!context.draws() && !context.word) {
            // At most 38 + 18 + 1 + 18 = 75 characters. The first serial is cut but not padded, so
            // the second follows right after it.
            QString line = QString(38, ' ') + entry(lists.serial, at).left(18);
            if (at < lists.serial2.size() && lists.serial2[at])
                line += " " + lists.serial2[at]->left(18);
            draw_text_line(context, item_code, line);
        }
        if (!context.draws() || !context.ors)
            continue;
        for (std::size_t n = 0; n < serial_columns.size(); ++n) {
            // The pen stays while the next column has the same `sub_order`. With 1, 1, 2 the first
            // text stays, the second moves down and the third moves down too.
            const bool stay =
                n + 1 < serial_columns.size() && array[serial_columns[n + 1].index].row.sub_order ==
                                                     array[serial_columns[n].index].row.sub_order;
            suborder_2_printing(context, prompter, serial_columns[n].index,
                                entry(*serial_columns[n].list, at), stay);
        }
    }
}

QString piece_text(const Piece& piece, bool detail) {
    QString text = QString::number(piece.count);
    if (detail) {
        // Whole metres lose their decimals: 5 pieces of 2.00 read "5 * 2", and of 2.50 they read
        // "5 * 2.50".
        const QString metres = piece.metres == piece.metres.trunc() ? piece.metres.trunc().text()
                                                                    : Picture("999.99").format(piece.metres);
        text = text.trimmed() + " * " + metres.trimmed();
    }
    return text;
}

void prepare_suborder2(PrintContext& context, Prompter& prompter, std::size_t piece_column, int item_code) {
    const auto& array = columns(context);
    if (piece_column >= array.size())
        return;
    const auto& piece_row = array[piece_column].row;
    const bool detail = same_name(piece_row.fld_name, u"THAN_DETAIL");
    // An arithmetic sign becomes one blank, which keeps the columns after it in place; a column
    // without a separator adds nothing.
    const auto separator = [](char character) {
        return !has(character)         ? QString()
               : arithmetic(character) ? QStringLiteral(" ")
                                       : QString(QChar(character));
    };
    const auto& pieces = context.table.pieces;
    for (std::size_t at = 1; at < pieces.size(); ++at) {
        const QString piece = piece_text(pieces[at], detail);
        if (!context.draws() && !context.word) {
            QString line;
            for (std::size_t index = 0; index < array.size(); ++index) {
                const auto& row = array[index].row;
                const bool own = index == piece_column;
                // Columns that share the piece column's place, and second-line fields, take no
                // room in the line. The piece column itself is kept even when it is one of them.
                if (!own && (row.prn_order == piece_row.prn_order || array[index].on_second_line()))
                    continue;
                line += separator(row.char_bef) + QString(std::max(0, row.lead_spc), ' ');
                // The piece column is at least one character wide. A longer piece is cut and a
                // shorter one padded: "12" in a width of 6 gets its four blanks in front when
                // aligned 'R', and behind otherwise.
                const int width = own ? std::max(1, row.spc_to_use) : value_width(row);
                if (own)
                    line += piece.size() >= width   ? piece.left(width)
                            : row.text_align == 'R' ? piece.rightJustified(width)
                                                    : piece.leftJustified(width);
                else
                    line += QString(width, ' ');
                line += QString(std::max(0, row.trail_spc), ' ') + separator(row.char_aft);
            }
            draw_text_line(context, item_code, line);
        }
        // Here the piece brings just its separator before and its leading blanks; the character
        // after and the other columns are left to `suborder_2_printing`.
        if (context.draws() && context.ors)
            suborder_2_printing(
                context, prompter, piece_column,
                separator(piece_row.char_bef) + QString(std::max(0, piece_row.lead_spc), ' ') + piece, false);
    }
}

} // namespace billprint
