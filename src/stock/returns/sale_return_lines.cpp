#include "stock/returns/sale_return_lines.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "db/transaction.h"
#include "db/twin.h"
#include "posting/return_value.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/returns/follow_ups.h"
#include "stock/returns/taken_back.h"

#include <functional>
#include <optional>

namespace stock::sr_br_save {
namespace {

/// Whether the goods belong to the billed books: those typed on a sale do when the batch that they left does.
bool is_billed(const ReturnEntry& entry, const SaleReturnRow& row) {
    if (row.source == LineSource::History)
        return entry.is_bside;
    db::Connection& db = entry.year.db;
    const int batch = db.value<int>("SELECT p_rec_no FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ? "
                                    "AND s_rec_no <> 0 ORDER BY auto_id LIMIT 1",
                                    {row.sp_rec_no});
    return batch > 0 ? db.exists("SELECT 1 FROM bpurch1 WHERE p_rec_no = ?", {batch})
                     : entry.year.settings.inf.defa_pur_t == 'B';
}

/// In books kept by batch number a row of that stock bears the letters, expiry and rate of the first goods in
/// the books that came in under its number, or of its first line sent out where none came in: a line whose
/// batch leaves a number, or gives it other letters or another expiry, may take away the goods that the row's
/// letters are of. Once the line is written, its items' rows are then counted afresh, as a correction counts
/// them; a line saved again unchanged, or one that held no batch, leaves them as they stand.
void recount_numbers_left(const ReturnEntry& entry, const std::optional<rows::Return2>& before,
                          const rows::Return2* now) {
    if (!before || before->p_rec_no <= 0)
        return;
    if (now && now->p_rec_no > 0 && now->item_code == before->item_code && now->batch == before->batch &&
        now->mrp == before->mrp && now->exp_dt == before->exp_dt)
        return;
    count_by_batch_number(
        entry, {before->item_code, now && now->item_code != before->item_code ? now->item_code : 0});
}

QString stored_expiry(const QString& typed) {
    const QString expiry = typed.trimmed();
    const bool has_short_year = expiry.size() == 5 && expiry[2] == '/';
    return QString(expiry).replace(2, 1, has_short_year ? "20" : "");
}

db::Assignments purchase_columns(const PurchaseTerms& bought) {
    return {{"ledcode", bought.ledcode},       {"inv_no", bought.inv_no.trimmed()},
            {"inv_date", bought.inv_date},     {"pur_price", bought.pur_price},
            {"pr_vat_on", bought.pr_vat_on},   {"pvat_on", bought.pr_vat_on},
            {"ptax_o_fre", bought.ptax_o_fre}, {"p_disc", bought.p_disc},
            {"p_exc_rate", bought.p_exc_rate}, {"p_freedeal", bought.p_freedeal.trimmed()},
            {"p_bst", bought.p_bst},           {"p_cst", bought.p_cst},
            {"p_calcode", bought.p_calcode}};
}

db::Assignments columns_of(db::Connection& db, const SaleReturnRow& row, char line_type) {
    const db::Assignments columns = with(with(row.goods_columns(), purchase_columns(row.bought)),
                                         {{"salepur", line_type},
                                          // As the server compares numbers: a blank before one makes
                                          // another number.
                                          {"batch", trim_right(row.batch)},
                                          {"exp_dt", stored_expiry(row.exp_dt)},
                                          {"case_qnt", row.case_qnt.abs()},
                                          {"rate", row.rate.text()},
                                          {"discount", row.discount},
                                          {"cst", row.cst},
                                          {"ic", row.ic},
                                          {"is_gst", row.is_gst},
                                          {"incl_tax", row.incl_tax},
                                          {"tax_in_rt", row.tax_in_rt},
                                          {"sp_rec_no", row.sp_rec_no},
                                          {"ccode", row.ccode},
                                          {"bill_no", row.bill_no.trimmed()},
                                          {"bill_date", row.bill_date},
                                          {"org_qnt", row.source == LineSource::History ? row.org_qnt : 0},
                                          {"not_ef_stk", !row.eff_stk},
                                          {"reason", row.reason.trimmed()},
                                          {"discount1", 0},
                                          {"disc_amt", 0},
                                          {"rate_of", ""},
                                          {"vat_eff", ""},
                                          {"godown_no", db.value<int>("SELECT MIN(godown_no) FROM godown")}});
    return line_type == breakage_line ? columns
                                      : with(columns, {{"sell_rate", row.rate}, {"exc_rate", row.exc_rate}});
}

db::Assignments amounts_of(const ReturnEntry& entry, int rt_rec_no, bool retail) {
    posting::SaleReturnTotals totals;
    const auto value =
        posting::chk_sr_val(valuing_header(entry, retail), posting::read_return_line(entry.year, rt_rec_no),
                            posting::rate_meaning(entry.year), totals);
    return {{"prd_amt", value.mprd_amt.text(2)},
            {"disc_per_amt", value.mdis_amt.text(2)},
            {"scm_amt", value.mon_amt.text(2)}};
}

/// Writes the line and its copy, and gives its key.
int write_line(const ReturnEntry& entry, const SaleReturnRow& row, char line_type, bool retail) {
    db::Connection& db = entry.year.db;
    const int key = row.rt_rec_no != 0 ? row.rt_rec_no : insert_line(entry);
    const db::Assignments columns = columns_of(db, row, line_type);
    db.update("return2", columns, "rt_rec_no = ?", {key});
    const db::Assignments amounts = amounts_of(entry, key, retail);
    db.update("return2", amounts, "rt_rec_no = ?", {key});
    if (entry.mirror())
        entry.twin->update("return2",
                           with(with(columns, amounts),
                                {{"item_code", db::tag_of(db, "product1", "item_code", row.item_code)},
                                 {"ledcode", db::tag_of(db, "led_dbf", "ledcode", row.bought.ledcode)},
                                 {"sp_rec_no", db::tag_of(db, "c_order1", "s_rec_no", row.sp_rec_no)}}),
                           "tag_id = ?", {key});
    return key;
}

/// Runs the writes of one line. The window takes the goods of every line that it saves back into a batch of
/// their own, though a line passes through naming its sale with none yet, so the return triggers leave it out
/// of their mark for the stock correction (@returns_stocked), here and in the twin. A line that another
/// program left bringing its goods back into its sale's batches holds them there by the correction's shares,
/// so saving or removing it marks the books for that correction, which takes them out again.
void write_stocked(const ReturnEntry& entry, int rt_rec_no, const std::function<void()>& writes) {
    const db::SessionFlag here(entry.year.db, "returns_stocked");
    std::optional<db::SessionFlag> there;
    if (entry.twin)
        there.emplace(*entry.twin, "returns_stocked");
    write_as_one(entry, [&] {
        if (rt_rec_no != 0)
            entry.year.db.exec(
                "UPDATE schema_version SET correct_stock = 1 WHERE EXISTS (SELECT 1 FROM return2 l "
                "WHERE l.rt_rec_no = ? AND brings_back_into_its_sale(l.return_no, l.p_rec_no, "
                "l.sp_rec_no, l.salepur, l.not_ef_stk))",
                {rt_rec_no});
        writes();
    });
}

/// A line saved again with fewer goods than the lines drawn on its batch took leaves the batch below nothing,
/// on either side: which of those lines the goods still there are for is the stock correction's to tell, so
/// the books are marked for it at their next opening, as for a godown move made smaller under its draws.
void mark_if_drawn_beyond(db::Connection& db, int p_rec_no) {
    db.exec(
        "UPDATE schema_version SET correct_stock = 1 WHERE EXISTS (SELECT 1 FROM purch1 WHERE p_rec_no = ? "
        "AND (stock < 0 OR stock1 < 0)) OR EXISTS (SELECT 1 FROM bpurch1 WHERE p_rec_no = ? AND (stock < 0 "
        "OR stock1 < 0))",
        {p_rec_no, p_rec_no});
}

} // namespace

rows::Return2 add_record(const ReturnEntry& entry, SaleReturnRow& row, char line_type, SaleType sale_type,
                         bool mjust_save) {
    db::Connection& db = entry.year.db;
    const bool retail = sale_type == SaleType::Retail;
    if (sale_type == SaleType::BreakUp)
        line_type = broken_up_line;

    rows::Return2 line;
    std::optional<rows::Return2> before;
    write_stocked(entry, row.rt_rec_no, [&] {
        // What the line did at its last save comes off by the type that it had then: goods taken back that
        // are now broken leave their batch, and broken goods give back what they brought into the broken
        // stock as its correction counts it.
        int earlier_item = 0;
        Decimal given_back;
        if (row.rt_rec_no != 0) {
            line = stored_line(db, row.rt_rec_no);
            before = line;
            earlier_item = line.item_code;
            given_back = broken_stock_moved_by(entry.year, line.rt_rec_no);
            if (line.salepur != breakage_line && line_type == breakage_line && line.p_rec_no > 0) {
                undo_break_up(entry, line);
                give_back(entry, line);
            }
        }
        line = stored_line(db, write_line(entry, row, line_type, retail));
        const bool into_stock = line_type != breakage_line;
        if (into_stock && row.eff_stk) {
            const TakenBack batch =
                take_back(entry, row, line, {retail, is_billed(entry, row), before ? &*before : nullptr});
            line.p_rec_no = batch.row.p_rec_no;
            // Goods kept on a cancelled bill are taken apart too, moving nothing until the bill is live
            // again.
            const bool takes_apart = sale_type == SaleType::BreakUp &&
                                     (batch.brings_stock || is_kept_on_a_cancelled_document(entry));
            serve_waiting_sales(entry.year, batch, takes_apart ? goods_taken_apart(line) : Decimal());
            if (takes_apart)
                break_up(entry, line);
            if (!batch.is_new && batch.brings_stock)
                mark_if_drawn_beyond(db, batch.row.p_rec_no);
        } else if (into_stock && line.p_rec_no > 0) {
            undo_break_up(entry, line);
            give_back(entry, line, before ? &*before : nullptr);
            line.p_rec_no = 0;
        }
        // Broken goods stand on the broken stock where its correction puts them, by the return as it stands.
        recount_broken_stock(entry, earlier_item, given_back, line.item_code,
                             broken_stock_moved_by(entry.year, line.rt_rec_no));
        recount_numbers_left(entry, before, &line);
    });
    if (mjust_save)
        row.rt_rec_no = line.rt_rec_no;
    return line;
}

void del_record(const ReturnEntry& entry, const SaleReturnRow& row, char /*line_type*/, bool /*retail*/) {
    write_stocked(entry, row.rt_rec_no, [&] {
        // Broken goods leave the broken stock as much as they brought into it as its correction counts them.
        int item = 0;
        Decimal given_back;
        const std::optional<rows::Return2> line = find_line(entry.year.db, row.rt_rec_no);
        if (line) {
            item = line->item_code;
            given_back = broken_stock_moved_by(entry.year, line->rt_rec_no);
            undo_break_up(entry, *line);
        }
        {
            // Its item's rows by batch number are counted afresh below.
            const db::SessionFlag counted(entry.year.db, batch_stock_counted, true);
            delete_line(entry, row.rt_rec_no);
        }
        recount_broken_stock(entry, item, given_back, item, {});
        recount_numbers_left(entry, line, nullptr);
    });
}

} // namespace stock::sr_br_save
