/*
 * Prints one column of an item line in stages: the pitch code, the opening, the value and the
 * ending. column_step looks up the value's handler by the column's name, and handlers add their
 * text through the ColumnStep. Text is kept twice: `mfld` gathers the whole line with its printer
 * codes, while `xtext` holds the current column alone for drawing on pages. `context.column` lasts
 * from call to call, above all the running position `x`, so the columns must be stepped in the
 * order in which they stand on the line.
 */
#include "billprint/engine/column_step.h"

#include "billprint/engine/column_step_handlers.h"
#include "billprint/engine/context.h"
#include "billprint/engine/pen.h"
#include "billprint/engine/suborder_lines.h"
#include "billprint/engine/width_codes.h"
#include "core/picture.h"
#include "core/text.h"

#include <unordered_map>

namespace billprint {

namespace {

using namespace column_handlers;

using format::is_yes;
using format::same_name;

using format::has;

/// The labels of these columns stand in their openings.
bool opens_with_label(const QString& name, bool free_aligned) {
    return same_name(name, u"FREEDEAL") || (same_name(name, u"FREE_QNT") && free_aligned) ||
           same_name(name, u"SCM_UNIT") || same_name(name, u"RATE_UNIT");
}

bool is_serial(const QString& name) { return is_serial_column(name); }

/// The handlers of every column, by their stored names.
const std::unordered_map<QString, Handler>& handlers() {
    // The table is built at the first call and then kept. Inserting does not replace an existing
    // key, so a name found in two parts keeps the handler of the part listed first.
    static const std::unordered_map<QString, Handler> table = [] {
        std::unordered_map<QString, Handler> all;
        for (const auto* part : {&line_handlers(), &item_handlers(), &batch_handlers(), &document_handlers()})
            all.insert(part->begin(), part->end());
        return all;
    }();
    return table;
}

// Starts the column's own text afresh and adds what stands before the value. For the columns that
// open with their label, the label comes before the character and the lead blanks; for the others
// the add_to_mfld methods put it after them.
void open_column(ColumnStep& step) {
    auto& text = step.context().column;
    const auto& row = step.column().row;
    text.xtext.clear();
    const bool free_aligned = step.context().setting(u"QNT_FREE_ALIGN").whole() == 1;
    if (opens_with_label(row.fld_name, free_aligned))
        step.append(row.text_2_prn.trimmed());
    const QString lead(std::max(0, row.lead_spc), ' ');
    QString opening;
    // With a character before set, free goods of 2 and a deal of 10 open with "/", and either one
    // alone with "+". With neither, a single blank holds the place of the character and the lead
    // is left out.
    if (free_aligned && same_name(row.fld_name, u"FREEDEAL")) {
        // Free goods join the quantity: "+" before free goods alone, "/" before free goods with a deal.
        const bool free = !leading_number(LINE_TEXT(free)(step.line())).is_zero();
        const bool deal = !leading_number(LINE_TEXT(deal)(step.line())).is_zero();
        if (free || deal)
            opening = (has(row.char_bef) ? QString(free && deal ? "/" : "+") : QString()) + lead;
        else
            opening = has(row.char_bef) ? QStringLiteral(" ") : QString();
    } else if (free_aligned && same_name(row.fld_name, u"FREE_QNT")) {
        // The blank in place of the character keeps the column equally wide on lines without free
        // goods.
        const bool free = !step.context().item.mfree_qnt.is_zero();
        opening =
            (has(row.char_bef) ? (free ? QString(QChar(row.char_bef)) : QStringLiteral(" ")) : QString()) +
            lead;
    } else if (same_name(row.fld_name, u"SCM_UNIT")) {
        // The character before stands only before a scheme's unit; no lead blanks.
        const auto scheme = scheme_kind(step.context()) ? scheme_of(step) : TableState::Scheme{};
        // The character needs both an amount and a unit name, so that it does not stand alone
        // before an empty unit. The scheme itself says which of the two units is named.
        const bool shown =
            !scheme.amount.is_zero() && !unit_name(step, scheme.in_second_unit ? 2 : 1).trimmed().isEmpty();
        opening =
            has(row.char_bef) ? (shown ? QString(QChar(row.char_bef)) : QStringLiteral(" ")) : QString();
    } else if (same_name(row.fld_name, u"RATE_UNIT")) {
        // A unit means something only beside a rate and a quantity; if either is zero, a blank
        // replaces the character.
        const bool shown =
            !basic_line_rate(step.line()).is_zero() && !LINE_NUMBER(quantity)(step.line()).is_zero();
        opening =
            (has(row.char_bef) ? (shown ? QString(QChar(row.char_bef)) : QStringLiteral(" ")) : QString()) +
            lead;
    } else {
        opening = (has(row.char_bef) ? QString(QChar(row.char_bef)) : QString()) + lead;
    }
    step.append(opening);
}

/// Draws a main-line column on the page: its rule before, its text in its font, its trailing blanks and
/// character after, and its rule after.
void draw_column(ColumnStep& step) {
    auto& context = step.context();
    auto& text = context.column;
    auto& copy = context.copy;
    const auto& row = step.column().row;
    // The table's first line records the places of its rules once, not again on its continuation passes.
    const bool first_line = copy.msno == 1 && text.org_rec;
    if (is_yes(row.line_bef)) {
        if (first_line)
            copy.mvline_bef.push_back(text.x);
        text.x += 2;
    }
    take_column_font(context, row.font_name, row.font_size);
    copy.mstyle = is_yes(row.bold) || text.mark_it ? 1 : 0;
    const auto face = font_of(copy.mfont_name, copy.mfont_size, copy.mstyle);
    const double right = context.frame.mrspg_wid.to_double();
    const QColor fore = colour_of(row.fcolor);
    const QColor back = row.bcolor ? colour_of(row.bcolor) : QColor();
    auto& pen = *context.ors;
    // A continuation pass of the line draws the next serial numbers only.
    if (!text.xtext.isEmpty() && (text.org_rec || is_serial(row.fld_name))) {
        // `xspc_char` goes in front of the first text drawn after it was set and is then cleared.
        // A column that draws nothing leaves it waiting for the next.
        pen.text_in_box(text.x, right - text.x, text.xspc_char + text.xtext, face, platform::Align::Left,
                        fore, back, row.rotate);
        text.xspc_char.clear();
    }
    // The start of the item name is kept after the room for the rule before it and before the
    // column's width is added.
    if (same_name(row.fld_name, u"ITEM_NAME"))
        text.xitem_pos = text.x;
    // The position moves on even when nothing was drawn, so that columns on a continuation pass
    // stay under those of the first.
    text.x += row.gwid;
    if (text.xtrail_spc > 0)
        text.x += get_text_length(context, text.xtrail_spc);
    if (!text.xchar_aft.isEmpty()) {
        pen.text_in_box(text.x, right - text.x, text.xchar_aft, face, platform::Align::Left, fore, {},
                        row.rotate);
        text.x += get_text_length(context, static_cast<int>(text.xchar_aft.size()));
    }
}

// Ends the column and, on pages, draws it. Drawing has to wait until here, because the text, the
// trailing blanks and the character after are complete only now.
void close_column(ColumnStep& step) {
    auto& context = step.context();
    auto& text = context.column;
    const auto& row = step.column().row;
    if (same_name(row.fld_name, u"QUANTITY") && context.setting(u"QNT_FREE_ALIGN").whole() == 1) {
        // Quantity and free goods print as one group: the quantity ends in "/" before a deal, else "+".
        text.xtrail_spc = 0;
        // The ending becomes part of the text itself below, so these are emptied to keep
        // draw_column from adding it again.
        text.xchar_aft.clear();
        if (!LINE_NUMBER(quantity)(step.line()).is_zero()) {
            const bool deal = !leading_number(LINE_TEXT(free)(step.line())).is_zero() &&
                              !leading_number(LINE_TEXT(deal)(step.line())).is_zero();
            // The format's character after decides whether a mark is printed, not which: a
            // quantity of 10 ends as "10+", or as "10/" when both free goods and a deal are given.
            // A quantity of zero gets no ending at all.
            step.append((has(row.char_aft) ? QString(deal ? "/" : "+") : QString()) +
                        QString(std::max(0, row.trail_spc), ' '));
        }
    } else {
        text.xtrail_spc = std::max(0, row.trail_spc);
        text.xchar_aft = has(row.char_aft) ? QString(QChar(row.char_aft)) : QString();
        // The ending goes into `mfld` but not into `xtext`, because draw_column places it
        // separately after the column's width.
        text.mfld += platform::PrintLine(QString(text.xtrail_spc, ' ') + text.xchar_aft);
    }
    const bool main_line = text.sub_order_loop == 1 && row.sub_order != 2;
    if (context.draws() && context.ors && main_line) {
        draw_column(step);
    } else if (context.draws() && context.ors && text.sub_order_loop == 2 && row.sub_order == 2) {
        const auto& array = context.columns.dfld_array;
        const auto* column = &step.column();
        // The column's index is found from its address, so it must be an element of `dfld_array`
        // itself; a copy of one is not drawn.
        if (!array.empty() && column >= array.data() && column < array.data() + array.size())
            draw_second_line_column(context, static_cast<std::size_t>(column - array.data()));
    }
    // This runs for text output too, where `x` moves on as well. The rule's place is kept before
    // the room of 2 is added.
    if (main_line && is_yes(row.line_after)) {
        if (context.copy.msno == 1 && text.org_rec)
            context.copy.mvline_aft.push_back(text.x);
        text.x += 2;
    }
}

} // namespace

// A column without a width gets 5 characters, so text values always have a positive length to be
// cut or filled to.
ColumnStep::ColumnStep(PrintContext& context, const ItemColumn& column, const ItemLine& line)
    : context_(context), column_(column), line_(line),
      xlen_(column.row.spc_to_use > 0 ? column.row.spc_to_use : 5),
      mformat_(column.row.format_fld.trimmed()) {}

void ColumnStep::append(const QString& text) {
    context_.column.mfld += platform::PrintLine(text);
    context_.column.xtext += text;
}

void ColumnStep::add_to_mfld(const QString& text) {
    const auto& row = column_.row;
    const bool free_aligned = context_.setting(u"QNT_FREE_ALIGN").whole() == 1;
    const bool second_pass = row.sub_order == 2;
    const bool blank = text.trimmed().isEmpty();
    // A serial number or second-line column without a value prints no label, since the label would
    // stand there alone. Other columns print theirs even before blanks.
    if (!opens_with_label(row.fld_name, free_aligned) && !((is_serial(row.fld_name) || second_pass) && blank))
        append(row.text_2_prn.trimmed());
    // The value takes exactly `xlen_` characters, not counting the label: at a length of 6, "12.5"
    // gets two blanks in front when aligned right, or behind otherwise. Longer text loses its end.
    QString shown;
    if (blank)
        shown = QString(xlen_, ' ');
    else if (text.size() >= xlen_)
        shown = text.left(xlen_);
    else
        shown = row.text_align == 'R' ? text.rightJustified(xlen_) : text.leftJustified(xlen_);
    append(shown);
    if (!blank)
        context_.column.yes_data = true;
}

// Adds a number without a label. A zero that is not to be printed becomes as many blanks as the
// picture has characters, 7 for "9999.99", so the columns after it keep their place.
void ColumnStep::add_number(Decimal number) {
    const std::string pattern = mformat_.toStdString();
    if (format::is_yes(column_.row.print_zero) || !number.is_zero())
        append(Picture(pattern).format(number));
    else
        append(QString(static_cast<int>(mformat_.size()), ' '));
    if (!number.is_zero())
        context_.column.yes_data = true;
}

// Unlike add_number, this adds the label and prints a zero whatever `print_zero` says. Without a
// picture the number's own text is used. A zero does not count as data.
void ColumnStep::add_to_mfld(Decimal number) {
    const auto& row = column_.row;
    const bool free_aligned = context_.setting(u"QNT_FREE_ALIGN").whole() == 1;
    if (!opens_with_label(row.fld_name, free_aligned))
        append(row.text_2_prn.trimmed());
    const std::string pattern = mformat_.toStdString();
    append(pattern.empty() ? number.text() : Picture(pattern).format(number));
    if (!number.is_zero())
        context_.column.yes_data = true;
}

// Gives a column without a picture a default one; a handler that relies on it has to call this
// before adding the number.
void ColumnStep::format_fld() {
    if (mformat_.isEmpty())
        mformat_ = "9999.99";
}

// Takes only the width and the number of decimals from the picture: "9999.99" means 7 characters
// with 2 decimals.
QString numeric_arrange(const QString& picture, Decimal value, char alignment, int decimals_mode) {
    const int width = static_cast<int>(picture.size());
    const qsizetype point = picture.lastIndexOf('.');
    const int decimals = point < 0 ? 0 : static_cast<int>(picture.size() - point - 1);
    QString text = fixed_width(value, width, decimals).trimmed();
    // Mode 1 keeps all decimals, so 12.00 stays "12.00". Every other mode drops a fraction of
    // zeros, giving "12", and mode 3 also shortens 12.50 to "12.5".
    if (decimals_mode != 1 && text.contains('.')) {
        QString whole = text.section('.', 0, 0), fraction = text.section('.', 1);
        if (decimals_mode == 3)
            while (fraction.endsWith('0'))
                fraction.chop(1);
        const bool all_zero = std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == '0'; });
        text = fraction.isEmpty() || all_zero ? whole : whole + "." + fraction;
    }
    // Text that fills the width or exceeds it is returned uncut, so the result can be longer than
    // the picture.
    if (text.size() >= width)
        return text;
    if (alignment == 'L')
        return text.leftJustified(width);
    if (alignment == 'C') {
        // An odd blank goes to the right: "12.5" in 7 characters gets one blank before and two
        // after.
        const int spare = width - static_cast<int>(text.size());
        return QString(spare / 2, ' ') + text + QString(spare - spare / 2, ' ');
    }
    return text.rightJustified(width);
}

// These columns are treated apart in two places: a blank value prints no label, and their text is
// drawn on continuation passes too.
bool is_serial_column(const QString& name) {
    return same_name(name, u"SERIAL_NO") || same_name(name, u"SERIAL_NO2") ||
           same_name(name, u"BAT_SERIAL") || same_name(name, u"CHAR_SERIAL");
}

void column_step(PrintContext& context, const ItemColumn& column, const ItemLine& line) {
    auto& text = context.column;
    // The ending of the column before is cleared first, so that it cannot be drawn with this one.
    text.xtrail_spc = 0;
    text.xchar_aft.clear();
    ColumnStep step(context, column, line);
    // The old codes are cleared so that a column does not take over its neighbour's pitch. The new
    // code must enter `mfld` before the opening, which is already part of the column. A preview
    // gets no codes.
    if (!context.frame.is_preview) {
        context.copy.mprn1_cd.clear();
        context.copy.mprn2_cd.clear();
        txt_wid_calc(context, column.row.text_wid);
        text.mfld += platform::PrintLine(context.copy.mprn1_cd);
    }
    open_column(step);
    const auto found = handlers().find(column.row.fld_name.trimmed().toUpper());
    // A name without a handler is no error: the column prints its opening and ending with no value
    // between them.
    if (found != handlers().end())
        found->second(step);
    close_column(step);
}

} // namespace billprint
