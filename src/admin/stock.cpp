#include "admin/carry.h"
#include "db/row_copy.h"
#include "db/rows/bpurch1.h"
#include "db/rows/bsales.h"
#include "db/rows/bsales1.h"
#include "db/rows/c_order.h"
#include "db/rows/c_order1.h"
#include "db/rows/c_order2.h"
#include "db/rows/l_y_file.h"
#include "db/rows/l_y_stk.h"
#include "db/rows/narration.h"
#include "db/rows/purch1.h"
#include "db/rows/purch2.h"
#include "db/rows/purchase.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace admin {

// ---- Pending challans

namespace {

/// Why a challan cannot leave its year whole: rows hang on it that the move does not copy. Empty when it can.
QString why_challan_stays(db::Connection& db, int order_no) {
    const std::pair<const char*, const char*> checks[] = {
        {"a return inside it", "SELECT 1 FROM return1 WHERE order_no = ? AND salepur = 'J'"},
        {"a job card", "SELECT 1 FROM jcard WHERE order_no = ?"},
        {"serial numbers sold",
         "SELECT 1 FROM purch2 p JOIN c_order1 l ON l.s_rec_no = p.p_rec_no WHERE l.order_no = ?"
         " AND p.ent_type IN ('S', '4')"},
        {"its details",
         "SELECT 1 FROM oth_info WHERE src_rec_no = ? OR src_rec_no IN (SELECT s_rec_no FROM c_order1 WHERE"
         " order_no = ?) OR trgt_ord = ? OR data_code IN (SELECT s_rec_no FROM c_order1 WHERE order_no = ?)"},
        {"its delivery details",
         "SELECT 1 FROM ship_adr WHERE sorc_type = 'S' AND sorc_rec = ? UNION ALL SELECT 1 FROM sl_cert"
         " WHERE order_no = ? UNION ALL SELECT 1 FROM rtl_sale WHERE order_no = ? UNION ALL SELECT 1 FROM"
         " pymt_mode WHERE order_no = ?"},
        {"its line details",
         "SELECT 1 FROM c_order1 l WHERE l.order_no = ? AND (EXISTS (SELECT 1 FROM c_order4 p WHERE"
         " p.s_rec_no = l.s_rec_no) OR EXISTS (SELECT 1 FROM vat_eff v WHERE v.sorc_rec = l.s_rec_no AND"
         " v.data_type = 'S') OR EXISTS (SELECT 1 FROM order2 o WHERE o.s_rec_no = l.s_rec_no) OR EXISTS"
         " (SELECT 1 FROM than_detail t WHERE t.s_rec_no = l.s_rec_no) OR EXISTS (SELECT 1 FROM conv_stk c"
         " WHERE c.s_rec_no = l.s_rec_no) OR EXISTS (SELECT 1 FROM purch_jewel j WHERE j.p_rec_no ="
         " l.s_rec_no AND j.rec_type = 'S'))"},
    };
    for (const auto& [reason, sql] : checks) {
        const auto marks = std::count(sql, sql + std::strlen(sql), '?');
        if (db.exists(sql, db::Values(static_cast<std::size_t>(marks), db::Value(order_no))))
            return reason;
    }
    return {};
}

void copy_narrations(Carry& carry, int from_key, int to_key, std::initializer_list<const char*> kinds) {
    for (const char* kind : kinds)
        for (const rows::Narration& narration : carry.from.all<rows::Narration>(
                 "SELECT * FROM narration WHERE s_no = ? AND ent_type = ?", {from_key, kind}))
            db::copy_row(carry.to, narration, {.new_key = true}, {{"s_no", to_key}});
}

} // namespace

// The challans of the last day that have no bill move into the receiving year, dated its first day. One
// that has rows which the move would not bring along stays, and is named at the end.
void cary_chalan(Carry& carry) {
    const QDate last_day = carry.from_settings.period().to;
    const QDate first_day = carry.to_settings.period().from;
    int position = 0;
    for (const rows::COrder& challan : carry.from.all<rows::COrder>(
             "SELECT * FROM c_order WHERE date = ? AND bill_no = '' ORDER BY order_no", {last_day})) {
        ++position;
        if (const QString reason = why_challan_stays(carry.from, challan.order_no); !reason.isEmpty()) {
            carry.left_out << QString("Challan S.No. %1 of %2 stays in the old year: it has %3")
                                  .arg(challan.s_no)
                                  .arg(last_day.toString("dd/MM/yyyy"), reason);
            continue;
        }
        // A sale header posts its amounts when they change, so it goes in without them.
        const int order_no =
            db::copy_row(carry.to, challan, {.new_key = true, .without_tag = true},
                         {{"s_no", position}, {"date", first_day}, {"total", 0}, {"cash", 0}});
        carry.to.update("c_order", {{"total", challan.total}, {"cash", challan.cash}}, "order_no = ?",
                        {order_no});
        if (const auto billed =
                carry.from.first<rows::Bsales>("SELECT * FROM bsales WHERE order_no = ?", {challan.order_no}))
            db::copy_twin(carry.to, *billed, order_no, {.without_tag = true}, {{"date", first_day}});
        if (const auto dispatch = carry.from.first<rows::COrder2>("SELECT * FROM c_order2 WHERE order_no = ?",
                                                                  {challan.order_no}))
            db::copy_row(carry.to, *dispatch, {}, {{"order_no", order_no}});
        copy_narrations(carry, challan.order_no, order_no, {"SP", "SL"});

        for (const rows::COrder1& line : carry.from.all<rows::COrder1>(
                 "SELECT * FROM c_order1 WHERE order_no = ? ORDER BY s_rec_no", {challan.order_no})) {
            const int s_rec_no = db::copy_row(carry.to, line, {.new_key = true, .without_tag = true},
                                              {{"order_no", order_no}, {"p_rec_no", 0}});
            if (const auto billed = carry.from.first<rows::Bsales1>(
                    "SELECT * FROM bsales1 WHERE s_rec_no = ?", {line.s_rec_no}))
                db::copy_twin(carry.to, *billed, s_rec_no, {.without_tag = true},
                              {{"order_no", order_no}, {"p_rec_no", 0}});
            copy_narrations(carry, line.s_rec_no, s_rec_no, {"RS", "SV"});
            for (rows::COrder3 draw : carry.from.all<rows::COrder3>(
                     "SELECT * FROM c_order3 WHERE s_rec_no = ? AND rec_type = 'S' ORDER BY auto_id",
                     {line.s_rec_no})) {
                draw.s_rec_no = s_rec_no;
                carry.moved_draws.push_back(draw);
            }
        }
        // Its rows go with it, and its draws give their quantities back to the batches of the old year.
        carry.from.exec("DELETE FROM c_order WHERE order_no = ?", {challan.order_no});
    }
}

// The moved challans draw again, each draw on the opening line made for its batch, or on no batch when that
// got none.
void change_p_rec(Carry& carry) {
    std::map<int, int> opening_lines;
    for (const rows::LYFile& link :
         carry.to.all<rows::LYFile>("SELECT * FROM l_y_file WHERE ent_type = 'P1'"))
        opening_lines.emplace(link.l_y_code, link.curr_rec);
    for (const rows::COrder3& draw : carry.moved_draws) {
        const auto line = opening_lines.find(draw.p_rec_no);
        db::copy_row(carry.to, draw, {.new_key = true},
                     {{"p_rec_no", line == opening_lines.end() ? 0 : line->second}});
    }
    carry.moved_draws.clear();
}

// ---- Closing stock

namespace {

struct PurchaseTerms {
    int pno = 0;
    QString invno;
    QDate invsedt, invrcvdt;
    int ledcode = 0;
    Decimal cash_dis;
    char is_gst = ' ';
    char vat_on = ' ';
};
DB_ROW(PurchaseTerms, pno, invno, invsedt, invrcvdt, ledcode, cash_dis, is_gst, vat_on)

struct Received {
    Decimal packs;
    Decimal units;
};
DB_ROW(Received, packs, units)

/// What the receiving year has drawn from a line: what it received less what is left.
Received drawn_from(db::Connection& db, int p_rec_no) {
    return db.value<Received>(
        "SELECT ROUND(received / box, 4) - stock AS packs, received - stock1 AS units FROM ("
        "SELECT stock, stock1, GREATEST(boxsize, 1) AS box, l_qnt + GREATEST(boxsize, 1) * "
        "(quantity + CAST(IF(deal = '', free, 0) AS DECIMAL(15,3)) "
        "- CAST(short_qnt AS DECIMAL(15,3))) AS received FROM purch1 WHERE p_rec_no = ?) b",
        {p_rec_no});
}

/// The columns of an opening line that come from the batch's line as they stand.
const std::vector<std::string> kept_of_line = {
    "batch",      "flat_rate",  "wh_sl_rate", "sale_pri_2", "bst",      "cst",      "gst",
    "mrp",        "calcode",    "exp_dt",     "godown_no",  "locked",   "mfg_code", "adjustment",
    "boxsize",    "tax_o_free", "incl_tax",   "case_rate",  "casesize", "case_qnt", "tax_in_rt",
    "margin_per", "in_transit", "not_ef_stk", "exc_rate",   "net_rate", "barcode",  "item_descr"};

/// The same for its side B copy.
const std::vector<std::string> kept_of_side_b = {
    "batch",     "wh_sl_rate", "sale_pri_2", "bst",        "cst",      "gst",      "exc_rate",
    "mrp",       "calcode",    "godown_no",  "exp_dt",     "mfg_code", "boxsize",  "tax_o_free",
    "locked",    "adjustment", "incl_tax",   "case_rate",  "casesize", "case_qnt", "tax_in_rt",
    "flat_rate", "not_ef_stk", "barcode",    "item_descr", "net_rate"};

/// The terms of the first purchase of a batch, for the opening line's link to it.
rows::LYStk terms_of(Carry& carry, const rows::Purch1& line, const std::map<int, PurchaseTerms>& purchases) {
    rows::LYStk terms;
    if (line.rec_type == 'O') {
        if (auto earlier = carry.from.first<rows::LYStk>("SELECT * FROM l_y_stk WHERE t_p_rec_no = ?",
                                                         {line.p_rec_no})) {
            earlier->cash_dis = Decimal();
            return *earlier;
        }
        terms.is_gst = 'N';
    } else if (const auto found = purchases.find(line.pno); found != purchases.end()) {
        terms.invno = found->second.invno;
        terms.invsedt = found->second.invsedt;
        terms.invrcvdt = found->second.invrcvdt;
        terms.ledcode = found->second.ledcode;
        terms.cash_dis = found->second.cash_dis;
        terms.is_gst = found->second.is_gst;
    }
    terms.quantity = line.quantity;
    terms.free = line.free;
    terms.deal = line.deal;
    terms.discount = line.discount;
    terms.discount1 = line.discount1;
    terms.qps = line.qps;
    terms.disc_amt = line.disc_amt;
    terms.bst = line.bst;
    terms.cst = line.cst;
    terms.gst = line.gst;
    terms.calcode = line.calcode;
    terms.pur_price = line.pur_price;
    terms.vat_amt = line.vat_amt;
    terms.cst_amt = line.cst_amt;
    terms.igst_amt = line.igst_amt;
    terms.adjustment = line.adjustment;
    terms.oth_chr_pr = line.oth_chr_pr;
    terms.oth_charge = line.oth_charge;
    terms.exp_per = line.exp_per;
    return terms;
}

void write_terms(Carry& carry, int old_line, int line_no, int item_code, rows::LYStk terms) {
    terms.f_p_rec_no = old_line;
    terms.t_p_rec_no = line_no;
    terms.item_code = item_code;
    carry.to.exec("DELETE FROM l_y_stk WHERE f_p_rec_no = ?", {old_line});
    db::copy_row(carry.to, terms);
}

/// The quantities of an opening line, with what is left of it after the receiving year's draws.
db::Assignments opening_quantities(Carry& carry, const rows::Purch1& line, Decimal packs, Decimal rate,
                                   int existing) {
    const Decimal box(std::max(line.boxsize, 1));
    const Decimal units = packs * box;
    const Received drawn = existing ? drawn_from(carry.to, existing) : Received{};
    return {{"quantity", packs},
            {"free", ""},
            {"deal", ""},
            {"short_qnt", ""},
            {"l_qnt", 0},
            {"pur_price", (packs * rate).round(4)},
            {"stock", (units / box).round(4) - drawn.packs},
            {"stock1", units - drawn.units}};
}

void carry_serials(Carry& carry, int old_line, int line_no, int& last_serial) {
    for (const rows::Purch2& serial : carry.from.all<rows::Purch2>(
             "SELECT * FROM purch2 WHERE p_rec_no = ? AND ent_type IN ('P', '2') ORDER BY pp_rec_no",
             {old_line})) {
        const int existing =
            carry.to.value<int>("SELECT pp_rec_no FROM purch2 WHERE ent_type = ? AND l_y_code = ?",
                                {serial.ent_type, serial.pp_rec_no});
        if (existing) {
            carry.to.update("purch2", {{"serial_no", serial.serial_no}}, "pp_rec_no = ?", {existing});
            continue;
        }
        db::copy_row(carry.to, serial, {.without_tag = true},
                     {{"pp_rec_no", ++last_serial}, {"p_rec_no", line_no}, {"l_y_code", serial.pp_rec_no}});
    }
}

void carry_line_narrations(Carry& carry, int old_line, int line_no) {
    for (const char* kind : {"P3", "P4"}) {
        const auto old = carry.from.first<rows::Narration>(
            "SELECT * FROM narration WHERE s_no = ? AND ent_type = ? ORDER BY auto_id LIMIT 1",
            {old_line, kind});
        if (!old)
            continue;
        if (carry.to.update("narration", {{"narration", old->narration}}, "s_no = ? AND ent_type = ?",
                            {line_no, kind}) == 0)
            carry.to.insert("narration",
                            {{"ent_type", kind}, {"s_no", line_no}, {"narration", old->narration}});
    }
}

// A batch that has nothing left loses the opening line that an earlier run gave it, unless the receiving
// year draws on it.
void remove_opening_line(Carry& carry, int old_line, int line_no) {
    if (carry.to.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = ?", {line_no}))
        return;
    carry.to.exec("DELETE FROM purch2 WHERE p_rec_no = ? AND ent_type IN ('P', '2')", {line_no});
    carry.to.exec("DELETE FROM narration WHERE s_no = ? AND ent_type IN ('P3', 'P4')", {line_no});
    carry.to.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {line_no});
    carry.to.exec("DELETE FROM l_y_file WHERE ent_type = 'P1' AND l_y_code = ?", {old_line});
    carry.to.exec("DELETE FROM l_y_stk WHERE f_p_rec_no = ?", {old_line});
}

} // namespace

// The closing stock of every batch becomes an opening line of the receiving year under the same terms,
// linked to the line that it came from; a later run brings those lines up to date.
void cary_stock(Carry& carry, bool with_batch_list) {
    carry.progress("Running Query");
    const Year year = carry.from_year();
    stock::StatementOptions options;
    options.period = carry.from_settings.period();
    options.companies = stock::all_companies(carry.from);
    const std::vector<stock::BatchRow> batches = stock::batch_stock(year, options, carry.progress);

    std::map<int, rows::LYFile> links;
    for (const rows::LYFile& link :
         carry.to.all<rows::LYFile>("SELECT * FROM l_y_file WHERE ent_type = 'P1'"))
        links.emplace(link.l_y_code, link);
    std::map<int, rows::Purch1> lines;
    for (rows::Purch1& line : carry.from.all<rows::Purch1>("SELECT * FROM purch1"))
        lines.emplace(line.p_rec_no, std::move(line));
    std::map<int, PurchaseTerms> purchases;
    carry.from.each<PurchaseTerms>(
        "SELECT pno, invno, invsedt, invrcvdt, ledcode, cash_dis, is_gst, vat_on FROM purchase", {},
        [&](const PurchaseTerms& purchase) { purchases.emplace(purchase.pno, purchase); });
    std::map<int, rows::Bpurch1> side_b;
    for (rows::Bpurch1& line : carry.from.all<rows::Bpurch1>("SELECT * FROM bpurch1"))
        side_b.emplace(line.p_rec_no, std::move(line));
    const CodeMap items = carry.items();
    int last_line = carry.to.value<int>("SELECT COALESCE(MAX(p_rec_no), 0) FROM purch1");
    int last_serial = carry.to.value<int>("SELECT COALESCE(MAX(pp_rec_no), 0) FROM purch2");

    qint64 done = 0;
    for (const stock::BatchRow& batch : batches) {
        ++done;
        carry.progress(QString("%1/%2. %3")
                           .arg(done, 6)
                           .arg(static_cast<qint64>(batches.size()), 6)
                           .arg(batch.item_name),
                       done, static_cast<qint64>(batches.size()));
        const auto found_line = lines.find(batch.p_rec_no);
        if (found_line == lines.end())
            continue;
        const rows::Purch1& line = found_line->second;
        const auto link = links.find(batch.p_rec_no);
        if (batch.cl_qnt <= Decimal()) {
            if (link != links.end())
                remove_opening_line(carry, batch.p_rec_no, link->second.curr_rec);
            continue;
        }
        const auto item = items.find(line.item_code);
        if (item == items.end()) {
            carry.left_out << QString("Batch %1 of %2: the item is not in the new year")
                                  .arg(line.batch.trimmed(), batch.item_name.trimmed());
            continue;
        }

        int line_no = 0;
        if (link == links.end()) {
            line_no = ++last_line;
            carry.to.insert("l_y_file",
                            {{"ent_type", "P1"}, {"l_y_code", batch.p_rec_no}, {"curr_rec", line_no}});
        } else {
            line_no = link->second.curr_rec;
            if (link->second.dele_ted == 'Y')
                continue;
        }
        write_terms(carry, batch.p_rec_no, line_no, line.item_code, terms_of(carry, line, purchases));

        char vat_on = line.vat_on;
        if (vat_on == ' ' && line.rec_type != 'O')
            if (const auto purchase = purchases.find(line.pno); purchase != purchases.end())
                vat_on = purchase->second.vat_on;
        const bool exists =
            link != links.end() && carry.to.exists("SELECT 1 FROM purch1 WHERE p_rec_no = ?", {line_no});
        const db::Assignments quantities =
            opening_quantities(carry, line, batch.cl_qnt, batch.flat_rate, exists ? line_no : 0);
        db::Assignments fixed{{"pno", 0},         {"rec_type", "O"},   {"item_code", item->second},
                              {"vat_on", vat_on}, {"tag_id", line_no}, {"discount", 0},
                              {"discount1", 0},   {"qps", 0},          {"disc_amt", 0},
                              {"vat_amt", 0},     {"cst_amt", 0},      {"igst_amt", 0},
                              {"oth_charge", 0}};
        if (!exists) {
            // Inserted without its quantities, which the update below posts to the item's totals.
            fixed.push_back({"p_rec_no", line_no});
            db::copy_row(carry.to, line, {.only = kept_of_line}, fixed);
            carry.to.update("purch1", quantities, "p_rec_no = ?", {line_no});
        } else {
            db::Assignments all = fixed;
            for (const std::string& column : kept_of_line)
                for (const db::Field& field : rows::Purch1::layout().fields)
                    if (field.name == column)
                        all.push_back({column, db::stored_value(field, &line)});
            all.insert(all.end(), quantities.begin(), quantities.end());
            carry.to.update("purch1", all, "p_rec_no = ?", {line_no});
        }

        if (const auto billed = side_b.find(batch.p_rec_no); billed != side_b.end()) {
            db::Assignments side_b_quantities{{"item_code", item->second},
                                              {"quantity", batch.cl_qnt},
                                              {"pur_price", (batch.cl_qnt * batch.flat_rate).round(4)},
                                              {"vat_on", vat_on},
                                              {"free", ""},
                                              {"deal", ""}};
            for (const db::Assignment& quantity : quantities)
                if (quantity.column == "stock" || quantity.column == "stock1")
                    side_b_quantities.push_back(quantity);
            if (!carry.to.exists("SELECT 1 FROM bpurch1 WHERE p_rec_no = ?", {line_no}))
                db::copy_twin(carry.to, billed->second, line_no, {.only = kept_of_side_b},
                              {{"tag_id", line_no}, {"item_code", item->second}, {"vat_on", vat_on}});
            carry.to.update("bpurch1", side_b_quantities, "p_rec_no = ?", {line_no});
        } else {
            carry.to.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {line_no});
        }
        carry_line_narrations(carry, batch.p_rec_no, line_no);
        carry_serials(carry, batch.p_rec_no, line_no, last_serial);
    }

    if (with_batch_list)
        cary_batch_list(carry);
    cary_batch_neg_stock(carry);
}

} // namespace admin
