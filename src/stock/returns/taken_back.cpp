#include "stock/returns/taken_back.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "db/transaction.h"
#include "db/twin.h"
#include "session/codes.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stored_batches.h"
#include "stock/valuation/stored_lines.h"

#include <optional>

namespace stock {
namespace {

/// The keys of a row here and in the twin company.
struct Keys {
    int local = 0;
    int twin = 0;
};

/// Inserts a row, its copy, and for billed goods the side B twins of both.
Keys insert_everywhere(const ReturnEntry& entry, const std::string& table, const std::string& key_column,
                       bool billed, const db::Assignments& columns, const db::Assignments& twin_codes) {
    Keys keys{entry.year.db.insert(table, columns)};
    const db::Assignments copy = with(columns, twin_codes);
    if (entry.mirror())
        keys.twin = insert_copy(entry, table, key_column, keys.local, copy);
    if (billed)
        entry.year.db.insert('b' + table, with(columns, {{key_column, keys.local}, {"tag_id", keys.twin}}));
    if (billed && entry.mirror())
        entry.twin->insert('b' + table, with(copy, {{key_column, keys.twin}, {"tag_id", keys.local}}));
    return keys;
}

/// Makes an empty batch under a purchase of its own, and gives its key. The goods come back to the branch of
/// their return, whose stock they are in.
int insert_batch(const ReturnEntry& entry, const rows::Return2& line, bool billed) {
    db::Connection& db = entry.year.db;
    const auto twin_code = [&](const char* table, const char* column, int code) {
        return db::Assignment{column, entry.mirror() ? db::tag_of(db, table, column, code) : 0};
    };
    const rows::Return1& header = entry.header;
    const Keys purchase = insert_everywhere(entry, "purchase", "pno", billed,
                                            {{"invsedt", header.date},
                                             {"invrcvdt", header.date},
                                             {"ledcode", header.ledcode},
                                             {"inv_type", PurchaseType::TakenBack},
                                             {"br_code", header.br_code}},
                                            {twin_code("led_dbf", "ledcode", header.ledcode)});
    const Keys batch = insert_everywhere(entry, "purch1", "p_rec_no", billed,
                                         {{"pno", purchase.local},
                                          {"item_code", line.item_code},
                                          {"godown_no", line.godown_no},
                                          {"rec_type", taken_back_batch}},
                                         {{"pno", purchase.twin},
                                          twin_code("product1", "item_code", line.item_code),
                                          twin_code("godown", "godown_no", line.godown_no)});
    db.update("return2", {{"p_rec_no", batch.local}}, "rt_rec_no = ?", {line.rt_rec_no});
    if (entry.mirror())
        entry.twin->update("return2", {{"p_rec_no", batch.twin}}, "tag_id = ?", {line.rt_rec_no});
    return batch.local;
}

std::optional<rows::Purch1> find_batch(db::Connection& db, int p_rec_no) {
    return db.first<rows::Purch1>("SELECT * FROM purch1 WHERE p_rec_no = ? FOR UPDATE", {p_rec_no});
}

Decimal received_packs(const rows::Purch1& batch) {
    return Received{batch.quantity, free_on_top(batch.free, batch.deal), leading_number(batch.short_qnt),
                    batch.l_qnt, or_one(batch.boxsize).to_int()}
        .packs();
}

/// The paid goods of an ordinary return's batch, its cases among them where the return counts them.
Decimal paid_quantity(const ReturnEntry& entry, const rows::Purch1& batch) {
    return batch.quantity +
           (entry.header.case_eff == 'Y' ? batch.case_qnt * leading_number(batch.casesize) : 0);
}

/// Puts the batch's own goods into its stock, or takes them out by the same measure. A batch holds its packs
/// and free goods, or on a retail return its whole boxes and loose units: its cases are not counted again,
/// since every other road (the rebuild, the statement, the stock by batch number) counts the batch so.
void count_goods(rows::Purch1& batch, bool retail, int direction) {
    const Decimal goods = ((retail ? batch.quantity * batch.boxsize + batch.l_qnt : batch.quantity) +
                           free_on_top(batch.free, batch.deal)) *
                          direction;
    const Decimal box = or_one(batch.boxsize);
    batch.stock += retail ? (goods / box).round(4) : goods;
    batch.stock1 += retail ? goods : goods * box;
}

Decimal flat_rate(db::Connection& db, const rows::Purch1& batch, const rows::Return2& line) {
    return gst_flat_rate_calc({.quantity = batch.quantity + batch.l_qnt / batch.boxsize,
                               .free = batch.free,
                               .deal = batch.deal,
                               .pur_price = batch.pur_price,
                               .discount = line.discount,
                               .discount1 = batch.discount1,
                               .disc_amt = batch.disc_amt,
                               .disc1_amt = 0,
                               .disc_mth = on_the_reduced_base,
                               .dis_pr_mth = on_the_reduced_base,
                               .exc_rate = 0,
                               .calcode = QChar(line.calcode),
                               .cst = line.cst,
                               .vat_amt = line.vat_amt,
                               .cst_amt = batch.cst_amt,
                               .igst_amt = line.igst_amt,
                               .tax_in_rt = batch.tax_in_rt == 'Y',
                               .cash_dis = 0,
                               .extra_cost = gst_extra_cost(db, batch.p_rec_no)})
        .flat_rate;
}

/// Gives the loaded batch the goods of the line in place of those that it had. The free goods of a retail
/// return are loose units, and join the batch's loose units, since a batch's free goods are read as packs
/// wherever its stock is worked out again.
void refill(const ReturnEntry& entry, rows::Purch1& batch, const rows::Return2& line, bool retail) {
    count_goods(batch, retail, -1);
    const Decimal free_units = retail ? free_on_top(line.free, line.deal) : Decimal();
    batch.batch = line.batch;
    batch.exp_dt = line.exp_dt;
    batch.mrp = line.mrp;
    batch.wh_sl_rate = line.sell_rate;
    batch.boxsize = or_one(line.boxsize).to_int();
    batch.casesize = line.casesize.trimmed();
    batch.free = free_units.is_zero() ? line.free : QString();
    batch.deal = line.deal;
    // A line that counts its quantity in cases brings back its cases by their size, as the goods ledger and
    // the return's value count them.
    batch.quantity =
        retail ? line.case_qnt : line.quantity * units_per_returned(line.qnt_unit, line.casesize);
    batch.l_qnt = retail ? line.quantity + free_units : 0;
    if (!retail)
        batch.case_qnt = line.case_qnt;
    count_goods(batch, retail, +1);
    const Decimal paid =
        retail ? batch.quantity * batch.boxsize + line.quantity : paid_quantity(entry, batch);
    batch.pur_price = paid * line.sell_rate / (retail ? batch.boxsize : 1);
    batch.flat_rate = flat_rate(entry.year.db, batch, line).text(7);
}

db::Assignments columns_of(const rows::Purch1& batch, const rows::Return2& line, const SaleReturnRow& row) {
    return {{"batch", batch.batch},
            {"exp_dt", batch.exp_dt},
            {"mrp", batch.mrp},
            {"wh_sl_rate", batch.wh_sl_rate},
            {"boxsize", batch.boxsize},
            {"casesize", batch.casesize},
            {"quantity", batch.quantity},
            {"l_qnt", batch.l_qnt},
            {"case_qnt", batch.case_qnt},
            {"free", batch.free},
            {"deal", batch.deal},
            {"stock", batch.stock},
            {"stock1", batch.stock1},
            {"pur_price", batch.pur_price},
            {"flat_rate", batch.flat_rate},
            {"discount", line.discount},
            {"cst", line.cst},
            {"bst", line.ic},
            {"gst", line.gst},
            {"vat_amt", line.vat_amt},
            {"igst_amt", line.igst_amt},
            {"calcode", line.calcode},
            {"vat_on", line.vat_on},
            {"tax_o_free", line.tax_o_free},
            {"incl_tax", line.incl_tax},
            {"barcode", row.barcode.trimmed()},
            {"item_descr", row.item_descr.trimmed()}};
}

/// Side B goes first: side A's trigger copies the stock to it, and would have it counted twice.
void write_batch(const ReturnEntry& entry, int p_rec_no, const db::Assignments& columns, bool billed) {
    db::Connection& db = entry.year.db;
    if (billed)
        db.update("bpurch1", columns, "p_rec_no = ?", {p_rec_no});
    else
        db.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {p_rec_no});
    db.update("purch1", columns, "p_rec_no = ?", {p_rec_no});

    if (!entry.twin)
        return;
    for (const std::string table : {"bpurch1", "purch1"}) {
        if (billed)
            entry.twin->update(table, columns, "tag_id = ?", {p_rec_no});
        else
            entry.twin->exec("DELETE FROM " + table + " WHERE tag_id = ?", {p_rec_no});
    }
}

/// Moves the batch-wise total of the batch's item, number and MRP; false when there is none. A number that
/// only went out until now (its row in the letters, expiry and rate of the lines that took goods out) takes
/// those of the batch that first brings goods in under it, as a correction gives a number that came in.
bool add_received(db::Connection& db, const rows::Purch1& batch, Decimal packs) {
    const int first_in = packs > 0 ? 1 : 0;
    return db.exec("UPDATE batch_stock SET batch = IF(? AND rcvd_qnt = 0, ?, batch), exp_dt = IF(? AND "
                   "rcvd_qnt = 0, ?, exp_dt), wh_sl_rate = IF(? AND rcvd_qnt = 0, ?, wh_sl_rate), rcvd_qnt = "
                   "rcvd_qnt + ? WHERE item_code = ? AND batch = ? AND mrp = ? ORDER BY auto_id LIMIT 1",
                   {first_in, batch.batch, first_in, batch.exp_dt, first_in, batch.wh_sl_rate, packs,
                    batch.item_code, batch.batch, batch.mrp}) > 0;
}

/// Takes what `batch` brought in out of the stock by batch number: under the batch's item, number and MRP, as
/// a correction of books kept by batch number counts it, or where there is no such figure, under those of the
/// line that counted it in (`counted_as`), as the line's delete takes it out. Another program may have given
/// the batch another MRP or number since the line was saved.
void take_out_received(db::Connection& db, const rows::Purch1& batch, const rows::Return2* counted_as) {
    const Decimal packs = received_packs(batch);
    if (add_received(db, batch, -packs) || !counted_as)
        return;
    rows::Purch1 as_counted = batch;
    as_counted.item_code = counted_as->item_code;
    as_counted.batch = counted_as->batch;
    as_counted.mrp = counted_as->mrp;
    add_received(db, as_counted, -packs);
}

void count_received(db::Connection& db, const std::optional<rows::Purch1>& old, const TakenBack& taken,
                    const rows::Return2* counted_as) {
    if (old)
        take_out_received(db, *old, counted_as);
    receive_by_batch_number(db, taken.row, taken.received);
}

/// Whether the return is kept on or beside a bill lending cash, which took no goods out, or kept on a bill
/// that is cancelled, which moves no stock.
bool is_inside_cash_lent_or_cancelled(const ReturnEntry& entry) {
    return (entry.header.salepur == static_cast<char>(ReturnKind::InSale) &&
            entry.year.db.exists("SELECT 1 FROM c_order WHERE order_no = ? AND sale_type = ?",
                                 {entry.header.order_no, SaleType::CashOnCredit})) ||
           is_kept_on_a_cancelled_document(entry);
}

} // namespace

void receive_by_batch_number(db::Connection& db, const rows::Purch1& batch, Decimal packs) {
    if (!add_received(db, batch, packs))
        db.insert("batch_stock", {{"item_code", batch.item_code},
                                  {"batch", batch.batch},
                                  {"mrp", batch.mrp},
                                  {"exp_dt", batch.exp_dt},
                                  {"rcvd_qnt", packs},
                                  {"wh_sl_rate", batch.wh_sl_rate},
                                  {"godown_no", batch.godown_no}});
}

void send_by_batch_number(db::Connection& db, const rows::Purch1& batch, Decimal packs) {
    if (db.exec(
            "UPDATE batch_stock SET sale_qnt = sale_qnt + ? WHERE item_code = ? AND batch = ? AND mrp = ? "
            "ORDER BY auto_id LIMIT 1",
            {packs, batch.item_code, batch.batch, batch.mrp}) == 0)
        db.insert("batch_stock", {{"item_code", batch.item_code},
                                  {"batch", batch.batch},
                                  {"mrp", batch.mrp},
                                  {"exp_dt", batch.exp_dt},
                                  {"sale_qnt", packs},
                                  {"wh_sl_rate", batch.wh_sl_rate},
                                  {"godown_no", batch.godown_no}});
}

void give_back(const ReturnEntry& entry, const rows::Return2& line, const rows::Return2* counted_as) {
    db::Connection& db = entry.year.db;
    const std::optional<rows::Purch1> batch = find_batch(db, line.p_rec_no);
    if (!batch)
        return;
    if (!is_inside_cash_lent_or_cancelled(entry))
        take_out_received(db, *batch, counted_as ? counted_as : &line);
    db.update("return2", {{"p_rec_no", 0}}, "rt_rec_no = ?", {line.rt_rec_no});
    if (entry.twin) {
        for (const std::string table : {"bpurch1", "purch1"})
            entry.twin->exec("DELETE FROM " + table + " WHERE tag_id = ?", {batch->p_rec_no});
        if (entry.mirror())
            entry.twin->update("return2", {{"p_rec_no", 0}}, "tag_id = ?", {line.rt_rec_no});
    }
    // As the line's own delete does: the draws on the batch wait first, then its trigger takes what is left
    // of it off the item and deletes its twin.
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE p_rec_no = ?", {batch->p_rec_no});
    db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {batch->p_rec_no});
}

TakenBack take_back(const ReturnEntry& entry, const SaleReturnRow& row, const rows::Return2& line,
                    Keeping keeping) {
    db::Connection& db = entry.year.db;
    const std::optional<rows::Purch1> old = find_batch(db, line.p_rec_no);
    rows::Purch1 batch = old ? *old : find_batch(db, insert_batch(entry, line, keeping.billed)).value();
    // Goods that never left, or that a cancelled bill kept, bring nothing back. The batch is written as any
    // other, then emptied of its goods by a write of its stock alone, since new quantities on an unchanged
    // remainder would move the item.
    const bool brings_stock = !is_inside_cash_lent_or_cancelled(entry);
    if (!brings_stock && old)
        count_goods(batch, keeping.retail, +1);
    refill(entry, batch, line, keeping.retail);
    {
        // Goods brought back are counted by batch number below, under the number and printed price that the
        // batch is given here, so that a new label marks nothing for the stock correction; unless lines stand
        // drawn on the batch, whose draws on a batch of another label only the correction weighs.
        std::optional<db::SessionFlag> counted;
        if (brings_stock &&
            !(old && db.exists("SELECT 1 FROM c_order3 WHERE p_rec_no = ?", {batch.p_rec_no})))
            counted.emplace(db, batch_stock_counted, true);
        write_batch(entry, batch.p_rec_no, columns_of(batch, line, row), keeping.billed);
    }
    if (!brings_stock) {
        count_goods(batch, keeping.retail, -1);
        write_batch(entry, batch.p_rec_no, {{"stock", batch.stock}, {"stock1", batch.stock1}},
                    keeping.billed);
    }

    // Goods that never left are not counted as come in by batch number either, as its rebuild counts them.
    const TakenBack taken{batch, !old, received_packs(batch), brings_stock};
    if (brings_stock)
        count_received(db, old, taken, keeping.counted_as);
    return taken;
}

} // namespace stock
