#include "masters/items/item_corrections.h"

#include "db/transaction.h"
#include "masters/common/references.h"

#include <algorithm>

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

/// The triggers take a resized batch for a changed purchase, sold part and all, so the totals are put back.
void resize_item_and_batches(db::Connection& db, int item_code, int size) {
    const auto totals = db.value<StockTotals>(
        "SELECT stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk FROM product1 "
        "WHERE item_code = ? FOR UPDATE",
        {item_code});
    for (const char* table : {"product1", "purch1", "bpurch1"})
        db.update(table, {{"boxsize", size}}, "item_code = ?", {item_code});
    db.update("product1", db::assignments(totals), "item_code = ?", {item_code});
}

void resize_sale_lines(db::Connection& db, const std::string& sales, const std::string& lines, int item_code,
                       int size) {
    const std::string update_retail =
        "UPDATE " + lines + " l JOIN " + sales + " s ON s.order_no = l.order_no AND s.sale_type = 'R' ";
    // The server divides to four more places than the columns keep, which rounds truly for any strip size
    // of four digits.
    db.exec(update_retail + "SET l.quantity = l.quantity * ? / GREATEST(l.boxsize, 1), "
                            "l.sale_price = l.sale_price * ? / GREATEST(l.boxsize, 1) "
                            "WHERE l.item_code = ? AND l.boxsize <> ?",
            {size, size, item_code, size});
    db.update(lines, {{"boxsize", size}}, "item_code = ?", {item_code});
    // A retail line's total holds its whole boxes, its loose units and the free units on top of them.
    db.exec(update_retail +
            "SET l.tot_qnt = l.case_qnt * l.boxsize + l.quantity + free_packs(l.free, l.deal) "
            "WHERE l.tot_qnt <> l.case_qnt * l.boxsize + l.quantity + free_packs(l.free, l.deal)");
}

} // namespace

void cor_strip_size(db::Connection& db, int item_code, int strip_size) {
    const int size = std::max(strip_size, 1);
    db::Transaction transaction(db);
    resize_item_and_batches(db, item_code, size);
    resize_sale_lines(db, "c_order", "c_order1", item_code, size);
    resize_sale_lines(db, "bsales", "bsales1", item_code, size);
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no SET l.boxsize = ? "
            "WHERE l.item_code = ? AND r.salepur IN ('S', 'J', 'G')",
            {size, item_code});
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
