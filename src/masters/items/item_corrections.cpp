#include "masters/items/item_corrections.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/bulk_update.h"
#include "db/transaction.h"
#include "masters/common/references.h"

#include <algorithm>
#include <string>

namespace masters {
namespace {

/// The lines of an item, with the godown moves and conversions that draw on its batches: those go with the
/// batches, so that a stock correction of either item still finds what moved them.
constexpr Reference item_lines[] = {{"c_order1", "item_code"}, {"bsales1", "item_code"},
                                    {"purch1", "item_code"},   {"bpurch1", "item_code"},
                                    {"return2", "item_code"},  {"l_y_stk", "item_code"},
                                    {"gud_tran", "item_code"}, {"conv_stk", "item_code"}};

struct StockTotals {
    Decimal stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk;
};
DB_ROW(StockTotals, stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk)

/// What is left of a batch.
struct Remainder {
    int p_rec_no = 0;
    Decimal stock, stock1;
};
DB_ROW(Remainder, p_rec_no, stock, stock1)

/// A draw on no batch of one of the item's sale lines, with its line's strip size as it was.
struct BatchlessDraw {
    int boxsize = 0;
    QString casesize;
    bool loose = false;
    Decimal quantity;
};
DB_ROW(BatchlessDraw, boxsize, casesize, loose, quantity)

/// A loose quantity of a row of strips of `boxsize`, in strips of the size bound in its place, in SQL.
std::string rescaled(const std::string& column, const std::string& boxsize, int places) {
    return "ROUND(" + column + " * ? / GREATEST(" + boxsize + ", 1), " + std::to_string(places) + ")";
}

/// A line's free goods, held as text, rescaled as the loose units they are, where no deal stands beside them.
std::string rescaled_free(const std::string& line) {
    const std::string units = rescaled("leading_number(" + line + ".free)", line + ".boxsize", 3);
    return "IF(free_packs(" + line + ".free, " + line + ".deal) = 0, " + line +
           ".free, TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(" + units + " AS CHAR))))";
}

/// A sale that counts its goods in loose units: a retail bill, and a job card, which sells its parts so.
const std::string sold_loose = "o.sale_type IN ('R', 'J')";

/// A customer's return or a self breakage, the kinds that take the new size, in loose units: a retail one,
/// and one on or beside a retail bill, as its bill counts.
const std::string returned_loose =
    "r.salepur IN ('S', 'J', 'G') AND (r.retail = 'Y' OR r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order s "
    "WHERE s.order_no = r.order_no AND s.sale_type = 'R'))";

/// The sale draws in loose units of the item's lines of another strip size, and those of its retail self
/// breakage, which the draw's trigger too counts in loose units.
const std::string loose_sale_draws =
    "c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no JOIN c_order o ON o.order_no = l.order_no "
    "WHERE d.rec_type = 'S' AND l.item_code = ? AND " +
    sold_loose + " AND GREATEST(l.boxsize, 1) <> ?";
const std::string loose_return_draws =
    "c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no "
    "WHERE d.rec_type = 'R' AND l.item_code = ? AND r.salepur IN ('S', 'J', 'G') AND r.retail = 'Y' "
    "AND GREATEST(l.boxsize, 1) <> ?";

/// Where what a sale drew on no batch lowers its item's totals.
bool estimates_move_stock(db::Connection& db) {
    return db.exists("SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1");
}

/// How far the item's totals on side A fall as its draws on no batch are counted at the new size: a
/// draw in loose units keeps its packs, one in packs takes the units of the new strips.
StockTotals batchless_draws_rescaled(db::Connection& db, int item_code, int size) {
    StockTotals lowered;
    for (const BatchlessDraw& draw : db.all<BatchlessDraw>(
             "SELECT l.boxsize, l.casesize, COALESCE(" + sold_loose +
                 ", 0) AS loose, d.quantity FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no "
                 "LEFT JOIN c_order o ON o.order_no = l.order_no WHERE d.rec_type = 'S' AND d.p_rec_no = 0 "
                 "AND l.item_code = ? AND GREATEST(l.boxsize, 1) <> ?",
             {item_code, size})) {
        const Decimal old_box = or_one(draw.boxsize), per_case = or_one(leading_number(draw.casesize));
        const Decimal quantity = draw.loose ? (draw.quantity * size / old_box).round(3) : draw.quantity;
        const Decimal old_packs = draw.loose ? (draw.quantity / old_box).round(3) : draw.quantity;
        const Decimal packs = draw.loose ? (quantity / size).round(3) : quantity;
        lowered.stock_qnt += packs - old_packs;
        lowered.stock1_qnt +=
            draw.loose ? quantity - draw.quantity : quantity * size - draw.quantity * old_box;
        lowered.case_stk += (packs / per_case).round(7) - (old_packs / per_case).round(7);
    }
    return lowered;
}

/// How much the loose units left in the item's batches that move stock grow, on one side.
Decimal loose_units_rescaled(db::Connection& db, const std::string& batches, int item_code, int size) {
    return db.value<Decimal>("SELECT COALESCE(SUM(" + rescaled("stock1", "boxsize", 4) +
                                 " - stock1), 0) FROM " + batches +
                                 " WHERE item_code = ? AND not_ef_stk <> 'Y'",
                             {size, item_code});
}

/// The item's draws in loose units are rescaled so that each takes the packs it took. Their trigger moves
/// the batches by what it reads of the lines meanwhile, so the batches are put back as they were.
void rescale_loose_draws(db::Connection& db, int item_code, int size) {
    const auto held = db.all<Remainder>(
        "SELECT p_rec_no, stock, stock1 FROM purch1 WHERE p_rec_no IN (SELECT d.p_rec_no FROM " +
            loose_sale_draws + " UNION SELECT d.p_rec_no FROM " + loose_return_draws + ") FOR UPDATE",
        {item_code, size, item_code, size});
    for (const std::string& draws : {loose_sale_draws, loose_return_draws})
        db.exec("UPDATE " + draws.substr(0, draws.find(" WHERE ")) + " SET d.quantity = " +
                    rescaled("d.quantity", "l.boxsize", 3) + draws.substr(draws.find(" WHERE ")),
                {size, item_code, size});
    db::BulkUpdate batches(db, "purch1", {"p_rec_no", "stock", "stock1"});
    for (const Remainder& batch : held)
        batches.add({batch.p_rec_no, batch.stock, batch.stock1});
    batches.finish();
}

/// The item and its batches take the new size, and the loose units that the batches received and hold
/// keep their packs. The item's totals move only by the loose units that the new strips make of them.
void resize_item_and_batches(db::Connection& db, int item_code, int size) {
    StockTotals totals = db.value<StockTotals>(
        "SELECT stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk FROM product1 "
        "WHERE item_code = ? FOR UPDATE",
        {item_code});
    if (estimates_move_stock(db)) {
        const StockTotals lowered = batchless_draws_rescaled(db, item_code, size);
        totals.stock_qnt -= lowered.stock_qnt;
        totals.stock1_qnt -= lowered.stock1_qnt;
        totals.case_stk -= lowered.case_stk;
    }
    totals.stock1_qnt += loose_units_rescaled(db, "purch1", item_code, size);
    totals.bstock1_qn += loose_units_rescaled(db, "bpurch1", item_code, size);
    // The strip size is set last, after the columns that its old value rescales.
    for (const char* batches : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + batches + " SET stock1 = " + rescaled("stock1", "boxsize", 4) +
                    ", l_qnt = " + rescaled("l_qnt", "boxsize", 3) + ", boxsize = ? WHERE item_code = ?",
                {size, size, size, item_code});
    rescale_loose_draws(db, item_code, size);
    db.update("product1", db::assignments(totals), "item_code = ?", {item_code});
    db.update("product1", {{"boxsize", size}}, "item_code = ?", {item_code});
}

void resize_sale_lines(db::Connection& db, const std::string& sales, const std::string& lines, int item_code,
                       int size) {
    const std::string update_loose =
        "UPDATE " + lines + " l JOIN " + sales + " o ON o.order_no = l.order_no AND " + sold_loose + " ";
    // The server divides to four more places than the columns keep, which rounds truly for any strip size
    // of four digits. A retail line's price is its pack rate times its loose units, so it follows them.
    db.exec(update_loose + "SET l.free = " + rescaled_free("l") +
                ", l.quantity = l.quantity * ? / GREATEST(l.boxsize, 1), "
                "l.sale_price = l.sale_price * ? / GREATEST(l.boxsize, 1), "
                "l.tot_qnt = IF(o.sale_type = 'R', l.tot_qnt, " +
                rescaled("l.tot_qnt", "l.boxsize", 3) +
                ") WHERE l.item_code = ? AND GREATEST(l.boxsize, 1) <> ?",
            {size, size, size, size, item_code, size});
    db.update(lines, {{"boxsize", size}}, "item_code = ?", {item_code});
    // A retail line's total holds its whole boxes, its loose units and the free units on top of them.
    const std::string update_retail =
        "UPDATE " + lines + " l JOIN " + sales + " s ON s.order_no = l.order_no AND s.sale_type = 'R' ";
    db.exec(update_retail +
            "SET l.tot_qnt = l.case_qnt * l.boxsize + l.quantity + free_packs(l.free, l.deal) "
            "WHERE l.tot_qnt <> l.case_qnt * l.boxsize + l.quantity + free_packs(l.free, l.deal)");
}

/// Customers' returns and self breakage take the new size; those in loose units keep their packs.
void resize_return_lines(db::Connection& db, int item_code, int size) {
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no SET l.free = " +
                rescaled_free("l") + ", l.quantity = " + rescaled("l.quantity", "l.boxsize", 3) +
                ", l.org_qnt = " + rescaled("l.org_qnt", "l.boxsize", 3) +
                " WHERE l.item_code = ? AND GREATEST(l.boxsize, 1) <> ? AND " + returned_loose,
            {size, size, size, item_code, size});
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no SET l.boxsize = ? "
            "WHERE l.item_code = ? AND r.salepur IN ('S', 'J', 'G')",
            {size, item_code});
}

} // namespace

void cor_strip_size(db::Connection& db, int item_code, int strip_size) {
    const int size = std::max(strip_size, 1);
    db::Transaction transaction(db);
    // The correction sets what the batches and the item hold itself.
    const db::SessionFlag posting(db, "stock_posted");
    resize_item_and_batches(db, item_code, size);
    resize_sale_lines(db, "c_order", "c_order1", item_code, size);
    resize_sale_lines(db, "bsales", "bsales1", item_code, size);
    resize_return_lines(db, item_code, size);
    transaction.commit();
}

void merge_items(db::Connection& db, int source, int target) {
    if (source == target)
        return;
    db::Transaction transaction(db);
    merge_references(db, item_lines, source, target);
    // The batches take their stock to the target as they move; what the source still holds belongs to its
    // former lines too: the sales that found no batch and the broken goods. The source keeps no line, so it
    // holds nothing.
    db.exec(
        "UPDATE product1 t JOIN product1 s ON s.item_code = ? SET t.stock_qnt = t.stock_qnt + s.stock_qnt, "
        "t.stock1_qnt = t.stock1_qnt + s.stock1_qnt, t.case_stk = t.case_stk + s.case_stk, "
        "t.bstock_qnt = t.bstock_qnt + s.bstock_qnt, t.bstock1_qn = t.bstock1_qn + s.bstock1_qn, "
        "t.bcase_stk = t.bcase_stk + s.bcase_stk, t.brk_stock = t.brk_stock + s.brk_stock "
        "WHERE t.item_code = ?",
        {source, target});
    db.update("product1",
              {{"stock_qnt", 0},
               {"stock1_qnt", 0},
               {"case_stk", 0},
               {"bstock_qnt", 0},
               {"bstock1_qn", 0},
               {"bcase_stk", 0},
               {"brk_stock", 0}},
              "item_code = ?", {source});
    transaction.commit();
}

} // namespace masters
