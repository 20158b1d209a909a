/*
 * Reads the free-text lines kept for items and prints them under the item line they belong to. The
 * caller loads the lines for a document's items in one query, then passes that map back with the
 * facts of the item line just printed. A description line walks the same columns as the item line:
 * the name column takes the text and the others take blanks of their width, so the columns stay in
 * line. Font and line height are kept in the copy and carry over from one line to the next.
 */
#include "billprint/engine/item_descriptions.h"

#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "db/connection.h"

namespace billprint {

namespace {

using format::is_yes;
using format::named_any;
using format::same_name;

struct DescriptionRow {
    int s_no = 0;
    QString narration;
};
DB_ROW(DescriptionRow, s_no, narration)

using format::has;

/// The blanks that keep a column's place on a description line.
int blank_width(const ItemColumn& column) {
    // Columns of the first list have a plain width; those of the second take the length of their
    // picture, or the plain width when they have none; the two quantity columns go by the picture
    // alone. A picture of `9999.99` gives 7 blanks. A name in none of the lists gives 0.
    const QString& name = column.row.fld_name;
    const QString picture = column.row.format_fld.trimmed();
    if (named_any(name,
                  {u"PROD_CODE", u"PACKSIZE", u"COMPANY", u"EXP_DT", u"MFG_CODE", u"SERIAL_NO", u"INCL_TAX"}))
        return std::max(0, column.row.spc_to_use);
    if (named_any(name, {u"BATCH",     u"SALE_PRI_2", u"SALE_PRICE", u"BAS_RATE", u"BASE_RATE",  u"NET_DISC",
                         u"PRD_AMT",   u"FIN_AMT",    u"DISC_AMT",   u"VAT_AMT",  u"DIS_PRD_VL", u"SCM_AMT",
                         u"TOT_QNT",   u"SNO",        u"MRP_VALUE",  u"TAXABLE",  u"DISCOUNT",   u"FREEDEAL",
                         u"CST",       u"IC",         u"MRP",        u"NET_RATE", u"OTH_CHARGE", u"QNT_UNIT",
                         u"CASE_UNIT", u"RATE_UNIT"}))
        return picture.isEmpty() ? std::max(0, column.row.spc_to_use) : static_cast<int>(picture.size());
    if (named_any(name, {u"CASE_QNT", u"QUANTITY"}))
        return static_cast<int>(picture.size());
    return 0;
}

// Brings a description to the width of the name column: with a width of 5, AB is padded to five
// places and ABCDEFG is cut to ABCDE. With a symbol in use one more blank follows, which makes 6.
// A width of zero or less gives an empty text, without that blank.
QString in_name_column(const QString& text, int width, bool symbol) {
    if (width <= 0)
        return {};
    const QString trimmed = text.trimmed();
    const QString shown = trimmed.size() >= width ? text.left(width) : trimmed.leftJustified(width);
    return symbol ? shown + ' ' : shown;
}

} // namespace

Descriptions read_descriptions(db::Connection& db, const std::vector<int>& item_codes) {
    Descriptions descriptions;
    if (item_codes.empty())
        return descriptions;
    // The order by `auto_id` is the order in which an item's lines are printed, since each row is
    // appended to its item's list.
    db.each<DescriptionRow>(
        "SELECT s_no, narration FROM narration WHERE ent_type = 'IT' AND s_no IN (?) ORDER BY auto_id",
        {db::list(item_codes)},
        [&](const DescriptionRow& row) { descriptions[row.s_no].push_back(row.narration); });
    return descriptions;
}

void item_descr_prn(PrintContext& context, const DescribedLine& line, const Descriptions& descriptions) {
    if (context.run.word)
        return;
    const auto found = descriptions.find(line.item_code);
    if (found == descriptions.end())
        return;
    auto& copy = context.copy;
    const bool draws = context.draws() && context.ors;
    const bool free_aligned = context.setting(u"QNT_FREE_ALIGN").whole() == 1;
    const double left = context.frame.mleft_margin.to_double();
    for (const QString& description : found->second) {
        platform::PrintLine text(line.line_start);
        double x = left;
        for (const ItemColumn& column : context.columns.dfld_array) {
            const auto& row = column.row;
            take_column_font(context, row.font_name, row.font_size);
            if (copy.mfont_name.isEmpty())
                copy.mfont_name = "COURIER NEW";
            if (copy.mfont_size <= 0)
                copy.mfont_size = 9;
            if (line.first_item_row && !column.on_second_line() && is_yes(row.line_bef))
                copy.mvline_bef.push_back(x);
            if (!context.frame.is_preview) {
                copy.mprn1_cd.clear();
                copy.mprn2_cd.clear();
                txt_wid_calc(context, row.text_wid);
                text += platform::PrintLine(copy.mprn1_cd);
            }
            QString opening;
            // With free quantities aligned, an item without free goods or a deal gets one blank
            // here instead of the column's lead.
            if (same_name(row.fld_name, u"FREEDEAL") && free_aligned) {
                if (!line.free.is_zero() || !line.deal.is_zero())
                    opening = (has(row.char_bef) ? QString(" ") : QString()) +
                              QString(std::max(0, row.lead_spc), ' ');
                else
                    opening = " ";
            } else {
                opening = (has(row.char_bef) ? QString(QChar(row.char_bef)) : QString()) +
                          QString(std::max(0, row.lead_spc), ' ');
            }
            const QString body =
                same_name(row.fld_name, u"ITEM_NAME")
                    ? in_name_column(description, row.spc_to_use, !copy.mtof_symbl.trimmed().isEmpty())
                    : QString(blank_width(column), ' ');
            QString closing;
            if (!(same_name(row.fld_name, u"QUANTITY") && free_aligned && line.quantity.is_zero()))
                closing =
                    (has(row.char_aft) ? QString(" ") : QString()) + QString(std::max(0, row.trail_spc), ' ');
            text += platform::PrintLine(opening + body + closing);
            if (draws) {
                const auto font = font_of(copy.mfont_name, copy.mfont_size, is_yes(row.bold) ? 1 : 0);
                const QString shown = opening + body;
                context.ors->text_in_box(x, font.width_of(shown), shown, font, platform::Align::Left,
                                         colour_of(row.fcolor),
                                         row.bcolor ? colour_of(row.bcolor) : QColor(Qt::white), row.rotate);
                // The closing blanks are not drawn, yet their width counts, or the next column
                // would start too far left.
                x += font.width_of(shown) + font.width_of(closing);
            }
        }
        context.put_line(std::move(text), 'M');
        if (draws) {
            // The pen moves down by the height that the line before left in `mlf`; then the height
            // of this line's font takes its place for the next move.
            context.ors->cur_top += copy.mlf + 3;
            copy.mlf = font_of(copy.mfont_name, copy.mfont_size, 0).line_height();
        }
    }
}

} // namespace billprint
