/*
 * Builds the rules and captions of the item table and puts them out as text lines, drawn on pages
 * or typed into Word. print_prod_header drives the work: it measures the rules from the item
 * columns, then, for a document with item lines, prints the rule before, the captions and the rule
 * after, as the settings ask. The three composers add to the strings in `context.columns` and do
 * not replace them, so these must be empty beforehand. On pages the pen's `cur_top` moves down
 * with each part, and the top of the table is kept in `context.copy`.
 */
#include "billprint/engine/column_header.h"

#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "core/text.h"
#include "platform/word_document.h"

#include <set>

namespace billprint {

namespace {

using format::is_yes;
using format::Portion;
using format::Row;
using format::same_name;
using platform::Code;
using platform::PrintLine;

using format::has;

QString blanks(int count) { return QString(std::max(0, count), ' '); }

/// The caption cut to its width; on text output also filled to it.
QString fitted(const Row& row, bool filled) {
    const QString caption = trim_right(row.text_2_prn);
    const int width = std::max(0, row.spc_to_use);
    // With a width of 6, "Rate" is filled to six characters or stays at four when not filled, and
    // "Quantity" is cut to "Quanti". A width of zero or less leaves nothing.
    if (caption.size() < width)
        return filled ? caption.leftJustified(width) : caption;
    return caption.left(width);
}

// Collects the `prn_order` of the printed captions that stand on the second line. compose_text
// pads under the columns not in the set, and draw_captions starts a second line when the set is
// not empty.
std::set<int> second_line_columns(std::span<const Row> rows) {
    std::set<int> columns;
    for (const Row& row : rows)
        if (is_yes(row.print_it) && row.sub_order == 2)
            columns.insert(row.prn_order);
    return columns;
}

// Adds up in dashes what the first-line columns take: a lead of 1, a value width of 8, one
// trailing blank and a character after give 11. Both rules are added to, so a caller that does not
// empty them first gets a rule of double length.
void build_rules(PrintContext& context) {
    auto& columns = context.columns;
    QString dashes;
    // A symbol that is not blank widens the table by one dash, whatever its own length; the symbol
    // tested at ITEM_NAME below does the same.
    if (!context.copy.m2bat_mrp_symbl.trimmed().isEmpty())
        dashes += '-';
    for (const Row& row : context.form.portion(Portion::Items)) {
        // Columns of the second line stand under the others and so add nothing to the width.
        if (row.fld_type != '1' || !is_yes(row.print_it) || row.sub_order == 2)
            continue;
        if (same_name(row.fld_name, u"ITEM_NAME") && !context.copy.mtof_symbl.trimmed().isEmpty())
            dashes += '-';
        if (has(row.char_bef))
            dashes += '-';
        dashes += QString(std::max(0, row.lead_spc), '-');
        dashes += QString(std::max(0, value_width(row)), '-');
        if (has(row.char_aft))
            dashes += '-';
        dashes += QString(std::max(0, row.trail_spc), '-');
    }
    const bool printer = context.run.mdos_wind == OutputKind::TextPrinter && !context.run.word;
    // The rule is as long as the table and prints in the table's pitch, also on a page that continues it,
    // where the codes of the heading last printed stand in `mprn1_cd`.
    columns.mhor1_line += (printer ? PrintLine(context.copy.oprn1_cd) : PrintLine()) + dashes;
    // This rule gets no pitch code here, because print_prod_header puts one in front of it once
    // the captions are composed.
    columns.mhor2_line += PrintLine(dashes);
}

// Fills two lines in one pass over the rows: first-line captions go to `mstr`, second-line ones to
// `mstr1`. The position on the second line comes from the order of the rows alone, since both
// strings just grow.
void compose_text(PrintContext& context) {
    auto& columns = context.columns;
    const auto rows = context.form.portion(Portion::Captions);
    const auto second = second_line_columns(rows);
    const bool codes = context.codes_wanted();
    PrintLine line;
    for (const Row& row : rows) {
        if (!is_yes(row.print_it))
            continue;
        // This must come before the code is added, as it works out `mprn1_cd` from the caption's
        // own width code. The last caption's code is still there when the rule after is printed.
        txt_wid_calc(context, row.text_wid);
        if (codes)
            line += PrintLine(context.copy.mprn1_cd);
        if (row.sub_order != 2) {
            QString text;
            if (has(row.char_bef))
                text += QChar(row.char_bef);
            text += blanks(row.lead_spc) + fitted(row, true) + blanks(row.trail_spc);
            if (has(row.char_aft))
                text += QChar(row.char_aft);
            line += PrintLine(text);
            // A column without a second caption is bridged with blanks: a lead of 1, a width of 8
            // and one trailing blank add 10. Under a column that has one, nothing is added,
            // because that caption takes the place itself.
            if (!second.empty() && !second.contains(row.prn_order))
                columns.mstr1 += blanks((has(row.char_bef) ? 1 : 0) + row.lead_spc + row.spc_to_use +
                                        row.trail_spc + (has(row.char_aft) ? 1 : 0));
        } else {
            columns.mstr1 += trim_right(row.text_2_prn);
        }
        // The pitch is put back after each caption, so that one caption's condensed print does not
        // run on into the next.
        if (codes)
            line += PrintLine(platform::Codes{Code::Pica, Code::CondenseEnd});
    }
    if (codes && context.copy.m_headerinbold == 1)
        line = Code::BoldOn + line + Code::BoldOff;
    columns.mstr += line;
}

/// The look of a caption on pages: its own font where it names one, else the one before it.
struct CaptionFont {
    QString name;
    int size = 10;
};

// Draws the first line from the left margin, column by column, then the second line below it if
// there is one. `x` is the running position, and each box reaches from there to the right edge.
void draw_captions(PrintContext& context) {
    auto& pen = *context.ors;
    auto& copy = context.copy;
    const auto rows = context.form.portion(Portion::Captions);
    const double left = context.frame.mleft_margin.to_double();
    const double right = context.frame.mrspg_wid.to_double();
    CaptionFont font{copy.mfont_name, copy.mfont_size};
    bool bold = false;
    double x = left;
    // Name and size carry over from row to row, while bold is decided afresh for each: after a row
    // with size 12, a row with size 0 still prints at 12. The result also goes into `context.copy`
    // and stays there after the captions.
    const auto take_font = [&](const Row& row) {
        if (!row.font_name.trimmed().isEmpty())
            font.name = row.font_name.trimmed();
        if (row.font_size > 0)
            font.size = row.font_size;
        bold = is_yes(row.bold) || copy.m_headerinbold == 1;
        copy.mfont_name = font.name;
        copy.mfont_size = font.size;
        copy.mstyle = bold ? 1 : 0;
    };
    QString first_line;
    for (const Row& row : rows) {
        if (!is_yes(row.print_it) || row.sub_order == 2)
            continue;
        take_font(row);
        const QString text = (has(row.char_bef) ? QString(QChar(row.char_bef)) : QString()) +
                             blanks(row.lead_spc) + fitted(row, false);
        first_line += text;
        if (is_yes(row.line_bef))
            x += 2;
        const auto face = font_of(font.name, font.size, bold ? 1 : 0);
        pen.text_in_box(x, right - x, text, face, platform::Align::Left, colour_of(row.fcolor),
                        row.bcolor ? colour_of(row.bcolor) : QColor(), row.rotate);
        // A set `gwid` decides the column's width, however long the caption is; without one the
        // caption's measured length does.
        x += row.gwid ? row.gwid : get_text_length(context, static_cast<int>(text.size()));
        if (is_yes(row.line_after))
            x += 2;
        if (row.trail_spc > 0)
            x += get_text_length(context, row.trail_spc);
        if (has(row.char_aft)) {
            pen.text_in_box(x, right - x, QString(QChar(row.char_aft)), face, platform::Align::Left,
                            colour_of(row.fcolor), {}, row.rotate);
            x += get_text_length(context, 1);
        }
    }
    context.columns.mstr += PrintLine(first_line);
    // The variables are captured by reference, so each call gives the font of the caption taken
    // last, and the line advances use that font.
    const auto current = [&] { return font_of(font.name, font.size, bold ? 1 : 0); };
    if (!second_line_columns(rows).empty()) {
        pen.next_line(current());
        // The second line starts again at the left margin and moves on only by its own captions
        // and their rules.
        x = left;
        for (const Row& row : rows) {
            if (!is_yes(row.print_it) || row.sub_order != 2)
                continue;
            take_font(row);
            const QString text = trim_right(row.text_2_prn);
            if (is_yes(row.line_bef))
                x += 2;
            pen.text_at(x, text, current(), colour_of(row.fcolor), row.rotate);
            x += row.gwid ? row.gwid : get_text_length(context, static_cast<int>(text.size()));
            if (is_yes(row.line_after))
                x += 2;
        }
    }
    pen.next_line(current());
}

// Composes a single line, since captions of the second line are left out in Word.
void compose_word(PrintContext& context) {
    QString line;
    for (const Row& row : context.form.portion(Portion::Captions)) {
        if (!is_yes(row.print_it) || row.sub_order == 2)
            continue;
        if (has(row.char_bef))
            line += QChar(row.char_bef);
        // Filled to the column's width, as on text output, so that each caption stands over its column.
        line += blanks(row.lead_spc) + fitted(row, true) + blanks(row.trail_spc);
        if (has(row.char_aft))
            line += QChar(row.char_aft);
    }
    context.columns.mstr += PrintLine(line);
}

platform::WordRun header_run(const PrintContext& context, const QString& text) {
    return {.text = text,
            .font = context.copy.hdr_font_name,
            .points = static_cast<double>(context.copy.hdr_font_size)};
}

/// A rule across the item table on pages, with room above and below it.
void draw_rule(PrintContext& context, bool starts_table) {
    auto& pen = *context.ors;
    const double left = context.frame.mleft_margin.to_double();
    // With `mlf` at 2 the rule stands 4 below the last position, and the text after it starts 2
    // lower still.
    pen.cur_top += context.copy.mlf + 2;
    pen.hor_line(left, left + context.columns.mpixel_used);
    if (starts_table) {
        // The top is kept before the room below is added, so that it is the height of the rule
        // itself.
        context.copy.mvline_top = pen.cur_top;
        context.copy.mlf = 2;
    }
    pen.cur_top += 2;
}

} // namespace

// A `MTOT_WID` of 80 gives 74 characters; 6 or less gives none, never a negative count.
int word_table_characters(const PrintContext& context) { return std::max(0, context.frame.mtot_wid - 6); }

void word_table_rule(PrintContext& context) {
    context.word->paragraph({header_run(context, QString(word_table_characters(context), '_'))});
}

void get_or_print_header(PrintContext& context, CaptionOutput output) {
    switch (output) {
    case CaptionOutput::Text: compose_text(context); break;
    case CaptionOutput::Pages: draw_captions(context); break;
    case CaptionOutput::Word: compose_word(context); break;
    }
}

void print_prod_header(PrintContext& context) {
    // The rules are built before the check for item lines, so they are ready even when no header
    // is printed.
    build_rules(context);
    if (!context.copy.det_fnd)
        return;
    const bool word = context.run.word;
    // Drawing needs a pen as well as an output that draws; without the pen the header goes out as
    // text lines.
    const bool pages = context.draws() && context.ors;
    const bool rule_before = context.setting(u"LINE_BEF_HD").whole() == 1;
    const bool rule_after = context.setting(u"LINE_AFT_HD").whole() == 1;
    auto& columns = context.columns;

    if (rule_before) {
        if (word)
            word_table_rule(context);
        else if (pages)
            draw_rule(context, true);
        else
            context.put_line(columns.mhor1_line, 'D');
    } else if (pages) {
        // Without a rule before, the table still needs its top, so the same room is left and the
        // place kept.
        context.ors->cur_top += context.copy.mlf + 2;
        context.copy.mvline_top = context.ors->cur_top;
    }

    // The composers append, so captions left from an earlier header would otherwise be printed
    // again.
    columns.mstr = {};
    columns.mstr1.clear();
    if (word) {
        get_or_print_header(context, CaptionOutput::Word);
        context.word->paragraph({header_run(context, columns.mstr.text())});
    } else if (pages) {
        get_or_print_header(context, CaptionOutput::Pages);
    } else {
        get_or_print_header(context, CaptionOutput::Text);
        // A format whose captions are all blank takes up no line here, nor does an empty second
        // line.
        if (!columns.mstr.text().trimmed().isEmpty())
            context.put_line(columns.mstr, 'D');
        if (!columns.mstr1.trimmed().isEmpty())
            context.put_line(columns.mstr1, 'D');
    }

    if (!rule_after)
        return;
    if (word) {
        word_table_rule(context);
    } else if (pages) {
        draw_rule(context, false);
    } else {
        // The code is that of the last caption, so this has to follow compose_text.
        if (context.run.mdos_wind == OutputKind::TextPrinter)
            columns.mhor2_line = PrintLine(context.copy.mprn1_cd) + columns.mhor2_line;
        context.put_line(columns.mhor2_line, 'D');
    }
}

} // namespace billprint
