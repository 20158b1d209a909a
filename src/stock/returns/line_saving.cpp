/*
 * Writes a return's lines to the company's books and, where the entry has a twin, to the twin's
 * database as well. A caller hands its writes to `write_as_one`, which holds a transaction on each
 * side around them. Rows of the two databases find each other through `tag_id`, which the inserts
 * set and the deletes and stock updates look up. Broken stock moves with the lines, except for
 * goods kept on a cancelled document.
 */
#include "stock/returns/line_saving.h"

#include "core/text.h"
#include "db/transaction.h"
#include "session/codes.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"

namespace stock {

// The second part runs to the end of the text, so a further plus stays in it. A part whose leading
// number is 0 is stored empty: "10+0" gives "10" and an empty text.
FreeDeal FreeDeal::split(const QString& freedeal) {
    const auto stored = [](const QString& part) {
        return leading_number(part) == 0 ? QString() : part.trimmed();
    };
    return {stored(freedeal.section('+', 0, 0)), stored(freedeal.section('+', 1))};
}

void write_as_one(const ReturnEntry& entry, const std::function<void()>& writes) {
    db::Transaction here(entry.year.db);
    std::optional<db::Transaction> there;
    if (entry.twin)
        there.emplace(*entry.twin);
    // The savers set the broken stock themselves, where the triggers would move it for another program's
    // lines; in the twin a copy is written before it bears the twin's codes.
    const db::SessionFlag moved_here(entry.year.db, "broken_moved", true);
    // Declared after the transactions, so both flags are destroyed before them.
    std::optional<db::SessionFlag> moved_there;
    if (entry.twin)
        moved_there.emplace(*entry.twin, "broken_moved", true);
    writes();
    // Two servers' commits cannot be one. The copy goes first, so that a failure never reports a line as
    // unsaved which the company's own books hold.
    if (there)
        there->commit();
    here.commit();
}

int insert_copy(const ReturnEntry& entry, const std::string& table, const std::string& key_column, int key,
                db::Assignments columns) {
    const int copy = entry.twin->insert(table, with(std::move(columns), {{"tag_id", key}}));
    entry.year.db.update(table, {{"tag_id", copy}}, key_column + " = ?", {key});
    return copy;
}

// The copy belongs to the return that `header.tag_id` names in the twin, so the header needs its
// tag before its lines are inserted.
int insert_line(const ReturnEntry& entry, db::Assignments columns) {
    const int key = entry.year.db.insert("return2", with(columns, {{"return_no", entry.header.return_no}}));
    if (entry.mirror())
        insert_copy(entry, "return2", "rt_rec_no", key, with(columns, {{"return_no", entry.header.tag_id}}));
    return key;
}

// The row stays locked until the transaction ends, so what the caller reads still holds when it
// writes.
std::optional<rows::Return2> find_line(db::Connection& db, int rt_rec_no) {
    return db.first<rows::Return2>("SELECT * FROM return2 WHERE rt_rec_no = ? FOR UPDATE", {rt_rec_no});
}

rows::Return2 stored_line(db::Connection& db, int rt_rec_no) {
    if (auto line = find_line(db, rt_rec_no))
        return std::move(*line);
    throw Failure("A line of this return has been deleted meanwhile.");
}

void delete_line(const ReturnEntry& entry, int rt_rec_no) {
    entry.year.db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {rt_rec_no});
    // Every line that is no copy has the tag 0.
    if (entry.mirror() && rt_rec_no != 0)
        entry.twin->exec("DELETE FROM return2 WHERE tag_id = ?", {rt_rec_no});
}

bool is_kept_on_a_cancelled_document(const ReturnEntry& entry) {
    const char salepur = entry.header.salepur;
    if (salepur != static_cast<char>(ReturnKind::InSale) &&
        salepur != static_cast<char>(ReturnKind::InPurchase))
        return false;
    // `order_no` is a sale's number or a purchase's, depending on `salepur`.
    const QString status =
        salepur == static_cast<char>(ReturnKind::InSale)
            ? entry.year.db.value<QString>("SELECT bil_status FROM c_order WHERE order_no = ?",
                                           {entry.header.order_no})
            : entry.year.db.value<QString>("SELECT inv_stat FROM purchase WHERE pno = ?",
                                           {entry.header.order_no});
    // A missing document or a blank status is passed on as a space, since an empty text has no
    // first character to read.
    return ::is_kept_on_a_cancelled_document(salepur, entry.header.with_bill,
                                             status.isEmpty() ? ' ' : status.at(0).toLatin1());
}

void add_broken_stock(const ReturnEntry& entry, int item_code, Decimal packs, BrokenStockIn books) {
    if (books == BrokenStockIn::twin_alone && (!entry.mirror() || packs == 0))
        return;
    if (is_kept_on_a_cancelled_document(entry))
        return;
    const std::string raise = "UPDATE product1 SET brk_stock = brk_stock + ? WHERE ";
    if (books == BrokenStockIn::company_and_twin)
        entry.year.db.exec(raise + "item_code = ?", {packs, item_code});
    // The twin knows the item by its tag, and code 0 would match every product there tagged 0.
    if (entry.mirror() && item_code != 0)
        entry.twin->exec(raise + "tag_id = ?", {packs, item_code});
}

// The company's figure is counted afresh, while the twin's moves by the difference. With 2 packs
// given back and 3 taken, one item gains 1 there; two different items move by -2 and +3.
void recount_broken_stock(const ReturnEntry& entry, int earlier_item, Decimal given_back, int item,
                          Decimal taken) {
    count_broken_stock(entry.year, {earlier_item, item});
    if (earlier_item == item) {
        add_broken_stock(entry, item, taken - given_back, BrokenStockIn::twin_alone);
        return;
    }
    add_broken_stock(entry, earlier_item, -given_back, BrokenStockIn::twin_alone);
    add_broken_stock(entry, item, taken, BrokenStockIn::twin_alone);
}

void count_by_batch_number(const ReturnEntry& entry, std::vector<int> items) {
    if (entry.year.settings.ac.stk_ded_mth != batch_wise_stock)
        return;
    std::erase(items, 0);
    if (!items.empty())
        rebuild_batch_stock(entry.year.db, {.codes = std::move(items), .locks = true});
}

posting::ReturnHeader valuing_header(const ReturnEntry& entry, bool retail) {
    return {
        .retail = retail, .is_gst = entry.header.is_gst == 'Y', .out_state = entry.header.out_state == 'Y'};
}

// A column named in both takes the value from `further` but keeps its place. `columns` is a copy,
// so `insert_line` can use the same list for both databases.
db::Assignments with(db::Assignments columns, const db::Assignments& further) {
    for (const db::Assignment& one : further) {
        const auto same = std::ranges::find(columns, one.column, &db::Assignment::column);
        if (same == columns.end())
            columns.push_back(one);
        else
            *same = one;
    }
    return columns;
}

} // namespace stock
