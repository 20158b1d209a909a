/*
 * Turns the fixed-width remarks stored for a vehicle into extra lines under its item on a bill.
 * read_vehicle_details gathers the remarks by line key; veh_prn then takes one item line at a
 * time, has detail_lines cut and order its details, and lays each detail across the format's
 * columns, which stay blank apart from the item name. The text line and the drawn boxes are built
 * in the same pass over the columns. Font, codes and line height live in context.copy, so what one
 * column leaves there carries over to the next.
 */
#include "billprint/engine/vehicle_details.h"

#include "billprint/engine/context.h"
#include "billprint/engine/width_codes.h"
#include "db/connection.h"

#include <algorithm>

namespace billprint {

namespace {

using format::is_yes;
using format::named_any;
using format::same_name;

// s_rec_no is the key of a sale or return line, p_rec_no the key under which the purchase remarks
// of its vehicle are stored.
struct Link {
    int s_rec_no = 0;
    int p_rec_no = 0;
};
DB_ROW(Link, s_rec_no, p_rec_no)

struct Remark {
    // The type decides what s_no refers to: a purchase key for P3 and P4, a sale line's key for
    // SV.
    QString ent_type;
    int s_no = 0;
    QString narration;
};
DB_ROW(Remark, ent_type, s_no, narration)

/// A detail: its row's name, its caption when the row has none, and where it is stored.
struct Detail {
    const char16_t* name;
    const char* caption;
    enum Source { First, Second, Sale } source;
    int from, length;
    Source fallback_source = First; ///< where a detail recorded with the sale is taken when the sale has none
    int fallback_from = 0, fallback_length = 0;
    bool sale_only = false;
};

// The positions count from 1 and tile each remark without gaps: in the first purchase remark the
// engine takes characters 1 to 25, the chassis 26 to 50, the battery 51 to 70, the colour 71 to 95
// and the coil 96 to 110. The order of the entries settles ties in print order.
const Detail details[] = {
    {u"ENGINE_NO", "Engine No.:", Detail::First, 1, 25},
    {u"CHASIS_NO", "Chasis No.:", Detail::First, 26, 25},
    {u"F_TYRE", "Front Tyre :", Detail::Second, 16, 15},
    {u"R_TYRE", "Rear Tyre:", Detail::Second, 31, 15},
    {u"KEY_NO", "Key No.:", Detail::Second, 1, 15},
    {u"MFG_DATE", "MFG Date:", Detail::Second, 46, 10},
    {u"COIL", "Coil:", Detail::First, 96, 15},
    {u"COLOUR", "Colour:", Detail::Sale, 21, 25, Detail::First, 71, 25},
    {u"BATTERY", "Battery:", Detail::Sale, 1, 20, Detail::First, 51, 20},
    {u"HBOOK_NO", "Handbook No.:", Detail::Sale, 46, 15, Detail::First, 0, 0, true},
    {u"COUPON", "Free Coupon:", Detail::Sale, 61, 15, Detail::First, 0, 0, true},
};

// A remark that ends before the field gives an empty string, and one that ends inside it gives
// what there is, so short remarks need no check.
QString slice(const QString& text, int from, int length) { return text.mid(from - 1, length); }

const QString& remark_of(const VehicleRemarks& remarks, Detail::Source source) {
    return source == Detail::First    ? remarks.purchase_first
           : source == Detail::Second ? remarks.purchase_second
                                      : remarks.sale;
}

// The number of blanks that stand in for a column's value on a detail line, so that later columns
// keep their place. An amount with the picture 99999.99 gives 8; without a picture it gives
// spc_to_use, never less than 0.
int blank_width(const format::Row& row) {
    const QString picture = row.format_fld.trimmed();
    if (named_any(row.fld_name, {u"PROD_CODE", u"PACKSIZE", u"COMPANY", u"EXP_DT", u"MFG_CODE", u"SERIAL_NO",
                                 u"SERIAL_NO2"}))
        return std::max(0, row.spc_to_use);
    if (named_any(row.fld_name, {u"SALE_PRICE", u"BAS_RATE", u"BASE_RATE",  u"NET_DISC",   u"PRD_AMT",
                                 u"FIN_AMT",    u"DISC_AMT", u"VAT_AMT",    u"DIS_PRD_VL", u"SCM_AMT",
                                 u"TOT_QNT",    u"SNO",      u"MRP_VALUE",  u"TAXABLE",    u"DISCOUNT",
                                 u"FREEDEAL",   u"CST",      u"IC",         u"MRP",        u"MRP_NRT_DFPER",
                                 u"RATE_UNIT",  u"NET_RATE", u"NET_RATE_Q", u"OTH_CHARGE"}))
        return picture.isEmpty() ? std::max(0, row.spc_to_use) : static_cast<int>(picture.size());
    // The picture alone counts here: without one the column gets no blanks, whatever spc_to_use
    // says.
    if (same_name(row.fld_name, u"QUANTITY"))
        return static_cast<int>(picture.size());
    return 0;
}

using format::has;

/// The detail lines of a vehicle, sorted by their rows' print order.
std::vector<QString> detail_lines(const PrintContext& context, const VehicleDetails& store,
                                  const VehicleRemarks& remarks, bool is_return) {
    std::vector<std::pair<int, QString>> lines;
    for (const Detail& detail : details) {
        const format::Row* row = context.form.first_named(detail.name);
        // Handbook and coupon print only if the bill's own format has a row for them; the other
        // details may borrow the row with the lowest fld_id from any format.
        if (!row && !detail.sale_only) {
            const auto found =
                std::find_if(store.other_rows.begin(), store.other_rows.end(), [&](const format::Row& other) {
                    return same_name(other.fld_name, detail.name);
                });
            row = found == store.other_rows.end() ? nullptr : &*found;
        }
        if (!row || !is_yes(row->print_it) || (detail.sale_only && is_return))
            continue;
        const QString caption =
            row->text_2_prn.trimmed().isEmpty() ? QString(detail.caption) : row->text_2_prn.trimmed();
        QString value;
        if (detail.source == Detail::Sale && !is_return)
            value = slice(remarks.sale, detail.from, detail.length);
        // On a sale, COLOUR comes from characters 21 to 45 of the sale remark; if these are blank,
        // or on a return, it comes from characters 71 to 95 of the first purchase remark.
        // ENGINE_NO has no fallback length and goes to the last branch.
        if (value.trimmed().isEmpty() && detail.fallback_length > 0)
            value = slice(remark_of(remarks, detail.fallback_source), detail.fallback_from,
                          detail.fallback_length);
        else if (detail.source != Detail::Sale)
            value = slice(remark_of(remarks, detail.source), detail.from, detail.length);
        // With print_zero set, the caption prints even without a value.
        if (!value.trimmed().isEmpty() || is_yes(row->print_zero))
            lines.emplace_back(row->prn_order, caption + " " + value);
    }
    // The sort is stable, so rows with the same prn_order keep the order of the details table.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QString> texts;
    for (auto& line : lines)
        texts.push_back(std::move(line.second));
    // One empty text stays when there is nothing to print, so veh_prn still puts one line of
    // blanks.
    if (texts.empty())
        texts.emplace_back();
    return texts;
}

} // namespace

VehicleDetails read_vehicle_details(db::Connection& db, const std::vector<int>& line_keys, bool is_return) {
    VehicleDetails store;
    // The names repeat the entries of details that are not sale_only; a new one must be added here
    // too, or it is not found in other formats.
    store.other_rows = db.all<format::Row>(
        "SELECT * FROM bil_form WHERE fld_name IN ('ENGINE_NO', 'CHASIS_NO', 'F_TYRE', 'R_TYRE', 'KEY_NO', "
        "'MFG_DATE', 'COIL', 'COLOUR', 'BATTERY') ORDER BY fld_id");
    // The borrowed rows are already read at this point; returning now keeps an empty list out of
    // the IN clauses.
    if (line_keys.empty())
        return store;
    std::map<int, int> batch_of;
    // try_emplace keeps the first row met, so of several links for a line the one with the lowest
    // auto_id wins. The remarks below follow the same rule.
    db.each<Link>(
        "SELECT s_rec_no, p_rec_no FROM c_order3 WHERE rec_type = ? AND s_rec_no IN (?) ORDER BY auto_id",
        {is_return ? "R" : "S", db::list(line_keys)},
        [&](const Link& link) { batch_of.try_emplace(link.s_rec_no, link.p_rec_no); });
    std::vector<int> batches;
    for (const auto& [line, batch] : batch_of)
        batches.push_back(batch);
    std::map<int, QString> first, second, sale;
    if (!batches.empty())
        db.each<Remark>(
            "SELECT ent_type, s_no, narration FROM narration WHERE ent_type IN ('P3', 'P4') AND s_no IN (?) "
            "ORDER BY auto_id",
            {db::list(batches)}, [&](const Remark& remark) {
                (remark.ent_type == "P3" ? first : second).try_emplace(remark.s_no, remark.narration);
            });
    if (!is_return)
        db.each<Remark>(
            "SELECT ent_type, s_no, narration FROM narration WHERE ent_type = 'SV' AND s_no IN (?) "
            "ORDER BY auto_id",
            {db::list(line_keys)},
            [&](const Remark& remark) { sale.try_emplace(remark.s_no, remark.narration); });
    // Each key gets an entry; the map's operator[] supplies an empty string where no remark was
    // stored.
    for (const int line : line_keys) {
        VehicleRemarks remarks;
        if (const auto batch = batch_of.find(line); batch != batch_of.end()) {
            remarks.purchase_first = first[batch->second];
            remarks.purchase_second = second[batch->second];
        }
        remarks.sale = sale[line];
        store.remarks[line] = remarks;
    }
    return store;
}

void veh_prn(PrintContext& context, const VehicleDetails& store, int line_key, bool is_return,
             const DescribedLine& line) {
    if (context.run.word)
        return;
    auto& copy = context.copy;
    copy.kline_gap = context.setting(u"MLINE_GAP").number().to_double();
    const auto found = store.remarks.find(line_key);
    const VehicleRemarks remarks = found == store.remarks.end() ? VehicleRemarks{} : found->second;
    const bool free_aligned = context.setting(u"QNT_FREE_ALIGN").whole() == 1;
    const bool draws = context.draws() && context.ors;
    const double left = context.frame.mleft_margin.to_double(), right = context.frame.mrspg_wid.to_double();
    for (const QString& detail : detail_lines(context, store, remarks, is_return)) {
        platform::PrintLine text(line.line_start);
        double x = left;
        for (const ItemColumn& column : context.columns.dfld_array) {
            const auto& row = column.row;
            take_column_font(context, row.font_name, row.font_size);
            if (!context.frame.is_preview) {
                // txt_wid_calc leaves the codes as they are when it does not know the width, so
                // without clearing them the former column's codes would be repeated.
                copy.mprn1_cd.clear();
                copy.mprn2_cd.clear();
                txt_wid_calc(context, row.text_wid);
                text += platform::PrintLine(copy.mprn1_cd);
            }
            QString opening = (has(row.char_bef) ? QString(QChar(row.char_bef)) : QString()) +
                              QString(std::max(0, row.lead_spc), ' ');
            if (same_name(row.fld_name, u"FREEDEAL") && free_aligned && line.free.is_zero() &&
                line.deal.is_zero())
                opening = " ";
            QString body;
            if (same_name(row.fld_name, u"ITEM_NAME")) {
                // With spc_to_use at 20, a detail of 27 characters loses its last 7 and a shorter
                // one is padded to 20. At 0 the detail's text is left out.
                if (row.spc_to_use > 0)
                    body = detail.left(row.spc_to_use).leftJustified(row.spc_to_use) +
                           (copy.mtof_symbl.trimmed().isEmpty() ? QString() : QString(" "));
            } else {
                body = QString(blank_width(row), ' ');
            }
            QString closing;
            // char_aft becomes a blank on these lines, while char_bef is printed as it is.
            if (!(same_name(row.fld_name, u"QUANTITY") && free_aligned && line.quantity.is_zero()))
                closing =
                    (has(row.char_aft) ? QString(" ") : QString()) + QString(std::max(0, row.trail_spc), ' ');
            text += platform::PrintLine(opening + body + closing);
            if (draws) {
                const auto font = font_of(copy.mfont_name, copy.mfont_size, is_yes(row.bold) ? 1 : 0);
                context.ors->text_in_box(x, right - x, opening + body, font, platform::Align::Left,
                                         colour_of(row.fcolor),
                                         row.bcolor ? colour_of(row.bcolor) : QColor(Qt::white), row.rotate);
                // This has to come before the measuring, as get_text_length reads mstyle to choose
                // the bold font. The closing blanks are not drawn but still move x.
                copy.mstyle = is_yes(row.bold) ? 1 : 0;
                x += get_text_length(context, static_cast<int>((opening + body).size())) +
                     get_text_length(context, static_cast<int>(closing.size()));
            }
        }
        context.put_line(std::move(text), 'M');
        if (draws) {
            // The step uses the height held from before this line; the next line's step then takes
            // the font that the last column left.
            context.ors->cur_top += copy.mlf + 3 + copy.kline_gap;
            copy.mlf = font_of(copy.mfont_name, copy.mfont_size, 0).line_height();
        }
    }
}

} // namespace billprint
