#include "masters/items/item_corrections.h"

#include "core/amounts.h"
#include "core/case_size.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/bulk_update.h"
#include "db/transaction.h"
#include "db/where.h"
#include "masters/common/references.h"
#include "posting/return_postings.h"
#include "posting/sales.h"
#include "session/codes.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/batch_wise_stock.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace masters {
namespace {

/// The lines of an item.
constexpr Reference item_lines[] = {{"c_order1", "item_code"}, {"bsales1", "item_code"},
                                    {"purch1", "item_code"},   {"bpurch1", "item_code"},
                                    {"return2", "item_code"},  {"l_y_stk", "item_code"}};

/// The godown moves and conversions that draw on an item's batches: those go with the batches, so that a
/// stock correction of either item still finds what moved them.
constexpr Reference item_movements[] = {{"gud_tran", "item_code"}, {"conv_stk", "item_code"}};

struct StockTotals {
    Decimal stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk;
};
DB_ROW(StockTotals, stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk)

/// A change of what a batch holds, in packs and loose units.
struct BatchChange {
    int p_rec_no = 0;
    Decimal packs, units;
};
DB_ROW(BatchChange, p_rec_no, packs, units)

/// A batch or its twin as it stands.
struct Remainder {
    int p_rec_no = 0;
    int item_code = 0;
    bool moves_stock = false;
    QString casesize;
    Decimal stock, stock1;
};
DB_ROW(Remainder, p_rec_no, item_code, moves_stock, casesize, stock, stock1)

/// A batch as it stands, with what its own line brought in and its loose units in strips of the new size.
struct HeldBatch : Remainder {
    /// Whether what the line brought in is in the batch, and its loose units with it.
    bool counted = false, brings_loose = false;
    int boxsize = 1;
    Decimal whole, l_qnt, new_l_qnt;
};
DB_ROW(HeldBatch, p_rec_no, item_code, moves_stock, casesize, stock, stock1, counted, brings_loose, boxsize,
       whole, l_qnt, new_l_qnt)

/// A draw on no batch of one of the item's sale lines, with its line's strip size as it was.
struct BatchlessDraw {
    int boxsize = 0;
    QString casesize;
    bool loose = false;
    Decimal quantity, new_quantity;
};
DB_ROW(BatchlessDraw, boxsize, casesize, loose, quantity, new_quantity)

/// The new size and the item, which a statement joins as `k.n` and `k.item`; each use binds both.
const std::string corrected = "(SELECT CAST(? AS SIGNED) AS n, CAST(? AS SIGNED) AS item) k";

/// A loose quantity of a row of strips of `boxsize`, in strips of the new size `k.n`, in SQL. The server
/// divides to four more places than the columns keep, which rounds truly for any strip size of four digits.
std::string rescaled(const std::string& column, const std::string& boxsize, int places) {
    return "ROUND(" + column + " * k.n / GREATEST(" + boxsize + ", 1), " + std::to_string(places) + ")";
}

/// A line's free goods, held as text, rescaled as the loose units they are, where no deal stands beside them.
std::string rescaled_free(const std::string& line) {
    const std::string units = rescaled("leading_number(" + line + ".free)", line + ".boxsize", 3);
    return "IF(free_packs(" + line + ".free, " + line + ".deal) = 0, " + line +
           ".free, TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(" + units + " AS CHAR))))";
}

/// A sale that counts its goods in loose units: a retail bill, and a job card, which sells its parts so.
const std::string sold_loose = "o.sale_type IN ('R', 'J')";

/// A line of a customer's return or a self breakage, the kinds that take the new size, in loose units: one of
/// a retail return, and goods taken back on or beside a retail bill, as its bill counts. Broken goods beside
/// a bill count into the broken stock as they were typed, in packs unless their return is retail, and a bill
/// with only broken goods beside it may turn retail or back; they keep their quantity.
const std::string returned_loose =
    "r.salepur IN ('S', 'J', 'G') AND (r.retail = 'Y' OR r.salepur = 'J' AND l.salepur <> 'B' AND EXISTS "
    "(SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND s.sale_type = 'R'))";

/// A draw in loose units of one of the item's lines that take the new size, with its line's loose units, free
/// units and whole boxes, as its draws count them, before and after.
struct LooseDraw {
    int auto_id = 0;
    QString rec_type;
    int s_rec_no = 0;
    Decimal quantity, new_quantity, total, new_total;
};
DB_ROW(LooseDraw, auto_id, rec_type, s_rec_no, quantity, new_quantity, total, new_total)

/// What a line `l` of loose units asks of its batches, in its own strips and in the new ones, as the lines
/// themselves are rescaled.
const std::string line_totals =
    "l.case_qnt * GREATEST(l.boxsize, 1) + l.quantity + free_packs(l.free, l.deal) AS total, l.case_qnt * k.n + " +
    rescaled("l.quantity", "l.boxsize", 3) + " + " + rescaled("free_packs(l.free, l.deal)", "l.boxsize", 3) +
    " AS new_total";

/// The draws in loose units of the item's lines that take the new size: its retail and job-card sales and
/// its retail self breakage, which their trigger counts in loose units; a line's draws one after the other.
const std::string loose_draws =
    "SELECT d.auto_id, d.rec_type, d.s_rec_no, d.quantity, " + rescaled("d.quantity", "l.boxsize", 3) +
    " AS new_quantity, " + line_totals +
    " FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no JOIN c_order o ON o.order_no = l.order_no "
    "JOIN " +
    corrected + " WHERE d.rec_type = 'S' AND l.item_code = k.item AND " + sold_loose +
    " AND GREATEST(l.boxsize, 1) <> k.n UNION ALL SELECT d.auto_id, d.rec_type, d.s_rec_no, d.quantity, " +
    rescaled("d.quantity", "l.boxsize", 3) + ", " + line_totals +
    " FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no "
    "JOIN " +
    corrected +
    " WHERE d.rec_type = 'R' AND l.item_code = k.item AND r.salepur IN ('S', 'J', 'G') AND r.retail = 'Y' "
    "AND GREATEST(l.boxsize, 1) <> k.n ORDER BY rec_type, s_rec_no, auto_id";

/// Each loose draw of the item's lines in the new strips, for the statements that follow to read.
constexpr const char* rescaled_draws = "rescaled_draw";

/// Works out what each draw in loose units of the item's lines comes to in the new strips: its loose units at
/// the three places that draws keep, each rounded alone; the last draw of a line that its draws covered takes
/// the rest of the line as rescaled, so that they still cover it, no more and no less, and a check of the
/// draws keeps them.
void rescale_loose_draws(db::Connection& db, int item_code, int size) {
    db.exec(std::string("CREATE TEMPORARY TABLE IF NOT EXISTS ") + rescaled_draws +
            " (auto_id INT NOT NULL PRIMARY KEY, quantity DECIMAL(15,3) NOT NULL)");
    db.exec(std::string("DELETE FROM ") + rescaled_draws);
    const auto draws = db.all<LooseDraw>(loose_draws, {size, item_code, size, item_code});
    db::BulkInsert written(db, rescaled_draws, {"auto_id", "quantity"});
    for (auto first = draws.begin(); first != draws.end();) {
        const auto end = std::find_if(first, draws.end(), [&](const LooseDraw& draw) {
            return draw.rec_type != first->rec_type || draw.s_rec_no != first->s_rec_no;
        });
        Decimal drawn, before_last;
        for (auto draw = first; draw != end; ++draw) {
            drawn += draw->quantity;
            if (draw + 1 != end)
                before_last += draw->new_quantity;
        }
        const LooseDraw& last = *(end - 1);
        const Decimal rest = last.new_total - before_last;
        for (auto draw = first; draw != end; ++draw)
            written.add({draw->auto_id,
                         draw == end - 1 && drawn == last.total && rest > 0 ? rest : draw->new_quantity});
        first = end;
    }
    written.finish();
}

/// How far each batch falls as the draws on it are counted in the new strips: the draws of the item's lines
/// and those on the item's batches, each by what its trigger takes (loose units of its line's strips at
/// three places, and by the batch's strips at four).
const std::string draws_resized =
    "SELECT p_rec_no, SUM(IF(loose, ROUND(new_quantity / new_line_box, 3) - ROUND(quantity / line_box, 3), 0)) "
    "AS packs, SUM(IF(loose, ROUND(new_quantity * new_batch_box / new_line_box, 4) "
    "- ROUND(quantity * batch_box / line_box, 4), quantity * (new_batch_box - batch_box))) AS units "
    "FROM (SELECT w.*, COALESCE(rescaled, quantity) AS new_quantity FROM ("
    "SELECT d.p_rec_no, d.quantity, z.quantity AS rescaled, GREATEST(b.boxsize, 1) AS batch_box, "
    "IF(b.item_code = k.item, k.n, GREATEST(b.boxsize, 1)) AS new_batch_box, GREATEST(l.boxsize, 1) AS line_box, "
    "IF(l.item_code = k.item, k.n, GREATEST(l.boxsize, 1)) AS new_line_box, COALESCE(" +
    sold_loose +
    ", 0) AS loose FROM c_order3 d JOIN purch1 b ON b.p_rec_no = d.p_rec_no "
    "JOIN c_order1 l ON l.s_rec_no = d.s_rec_no LEFT JOIN c_order o ON o.order_no = l.order_no "
    "LEFT JOIN rescaled_draw z ON z.auto_id = d.auto_id JOIN " +
    corrected +
    " WHERE d.rec_type = 'S' AND k.item IN (b.item_code, l.item_code) "
    "UNION ALL SELECT d.p_rec_no, d.quantity, z.quantity, GREATEST(b.boxsize, 1), "
    "IF(b.item_code = k.item, k.n, GREATEST(b.boxsize, 1)), GREATEST(l.boxsize, 1), "
    "IF(l.item_code = k.item AND r.salepur IN ('S', 'J', 'G'), k.n, GREATEST(l.boxsize, 1)), "
    "COALESCE(r.retail = 'Y', 0) FROM c_order3 d JOIN purch1 b ON b.p_rec_no = d.p_rec_no "
    "JOIN return2 l ON l.rt_rec_no = d.s_rec_no LEFT JOIN return1 r ON r.return_no = l.return_no "
    "LEFT JOIN rescaled_draw z ON z.auto_id = d.auto_id JOIN " +
    corrected +
    " WHERE d.rec_type = 'R' AND k.item IN (b.item_code, l.item_code) "
    "UNION ALL SELECT d.p_rec_no, d.quantity, NULL, GREATEST(b.boxsize, 1), k.n, 1, 1, 0 FROM c_order3 d "
    "JOIN purch1 b ON b.p_rec_no = d.p_rec_no JOIN " +
    corrected + " WHERE d.rec_type NOT IN ('S', 'R') AND b.item_code = k.item) w) x GROUP BY p_rec_no";

/// How far each batch that a godown move of the item made grows, as what the move drew on other batches
/// comes in by its new strips.
const std::string moved_in_resized =
    "SELECT t.n_p_rec_no AS p_rec_no, 0 AS packs, SUM(d.quantity) * (k.n - GREATEST(a.boxsize, 1)) AS units "
    "FROM c_order3 d JOIN gud_tran t ON t.t_rec_no = d.s_rec_no JOIN purch1 a ON a.p_rec_no = t.n_p_rec_no "
    "JOIN " +
    corrected +
    " WHERE d.rec_type = 'T' AND d.p_rec_no > 0 AND t.n_p_rec_no <> d.p_rec_no AND a.item_code = k.item "
    "GROUP BY t.n_p_rec_no, a.boxsize";

/// The item's batches and the others that its draws change. What a batch's line brought in counts where the
/// stock correction counts it: goods taken back only while a live return names them (none on or beside a bill
/// lending cash, nor kept on a cancelled bill), their loose units only on a retail return or on or beside a
/// retail bill; nothing of a batch that moves no stock, that a godown move made, or whose parts a conversion
/// took apart from goods kept on a cancelled document.
const std::string held_batches =
    "SELECT p.p_rec_no, p.item_code, p.not_ef_stk <> 'Y' AS moves_stock, p.casesize, p.stock, p.stock1, "
    "p.item_code = k.item AND p.not_ef_stk <> 'Y' AND p.rec_type <> 'T' AND NOT " +
    made_of_goods_kept_on_a_cancelled_document("p") +
    " AND (p.rec_type <> 'G' OR EXISTS ("
    "SELECT 1 FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE l.p_rec_no = p.p_rec_no "
    "AND r.status <> 'X' AND NOT " +
    is_inside_cash_lent_or_cancelled("r") +
    ")) AS counted, p.rec_type <> 'G' OR EXISTS (SELECT 1 FROM return2 l "
    "JOIN return1 r ON r.return_no = l.return_no WHERE l.p_rec_no = p.p_rec_no AND (r.retail = 'Y' OR "
    "r.salepur = 'J' AND EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = r.order_no AND s.sale_type = "
    "'R'))) AS brings_loose, GREATEST(p.boxsize, 1) AS boxsize, "
    "p.quantity + free_packs(p.free, p.deal) - leading_number(p.short_qnt) AS whole, p.l_qnt, " +
    rescaled("p.l_qnt", "p.boxsize", 3) + " AS new_l_qnt FROM purch1 p JOIN " + corrected +
    " WHERE p.item_code = k.item";

/// Where what a sale drew on no batch lowers its item's totals.
bool estimates_move_stock(db::Connection& db) {
    return db.exists("SELECT 1 FROM ac_dbf WHERE adj_est_sl_pur = 'Y' OR stk_ded_mth = -1");
}

/// How far the item's totals on side A fall as its draws on no batch are counted at the new size: a
/// draw in loose units keeps its packs, one in packs takes the units of the new strips.
StockTotals batchless_draws_rescaled(db::Connection& db, int item_code, int size) {
    StockTotals lowered;
    for (
        const BatchlessDraw& draw : db.all<BatchlessDraw>(
            "SELECT boxsize, casesize, loose, quantity, COALESCE(rescaled, quantity) AS new_quantity FROM ("
            "SELECT l.boxsize, l.casesize, COALESCE(" +
                sold_loose +
                ", 0) AS loose, d.quantity, z.quantity AS rescaled FROM c_order3 d "
                "JOIN c_order1 l ON l.s_rec_no = d.s_rec_no LEFT JOIN c_order o ON o.order_no = l.order_no "
                "LEFT JOIN rescaled_draw z ON z.auto_id = d.auto_id WHERE d.rec_type = 'S' AND d.p_rec_no = 0 "
                "AND l.item_code = ?) w JOIN " +
                corrected + " WHERE GREATEST(boxsize, 1) <> k.n",
            {item_code, size, item_code})) {
        const Decimal old_box = or_one(draw.boxsize);
        const CaseSize per_case = CaseSize::from_text(draw.casesize);
        const Decimal old_packs = draw.loose ? (draw.quantity / old_box).round(3) : draw.quantity;
        const Decimal packs = draw.loose ? (draw.new_quantity / size).round(3) : draw.quantity;
        lowered.stock_qnt += packs - old_packs;
        lowered.stock1_qnt +=
            draw.loose ? draw.new_quantity - draw.quantity : draw.quantity * (size - old_box);
        lowered.case_stk += per_case.cases_of(packs).round(7) - per_case.cases_of(old_packs).round(7);
    }
    return lowered;
}

void move_totals(StockTotals& totals, bool side_a, const Remainder& from, Decimal packs, Decimal units) {
    const CaseSize per_case = CaseSize::from_text(from.casesize);
    const Decimal cases = per_case.cases_of(packs).round(7) - per_case.cases_of(from.stock).round(7);
    (side_a ? totals.stock_qnt : totals.bstock_qnt) += packs - from.stock;
    (side_a ? totals.stock1_qnt : totals.bstock1_qn) += units - from.stock1;
    (side_a ? totals.case_stk : totals.bcase_stk) += cases;
}

/// The item and its batches take the new size, and every batch comes to hold what its documents give at
/// the new size, as their triggers would have posted them: the loose units that the batches received and
/// hold keep their packs, to the places that their columns keep. The item's totals follow the batches.
/// The draws' update trigger moves the batches by what it reads of the lines meanwhile, so the batches
/// are written after it.
void resize_item_and_batches(db::Connection& db, int item_code, int size) {
    StockTotals totals = db.value<StockTotals>(
        "SELECT stock_qnt, stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk FROM product1 "
        "WHERE item_code = ? FOR UPDATE",
        {item_code});
    rescale_loose_draws(db, item_code, size);
    StockTotals lowered;
    if (estimates_move_stock(db))
        lowered = batchless_draws_rescaled(db, item_code, size);

    std::map<int, BatchChange> changes;
    const auto change = [&](const BatchChange& by, int sign) {
        BatchChange& to = changes[by.p_rec_no];
        to.packs += sign * by.packs;
        to.units += sign * by.units;
    };
    for (const BatchChange& by :
         db.all<BatchChange>(draws_resized, {size, item_code, size, item_code, size, item_code}))
        change(by, -1);
    for (const BatchChange& by : db.all<BatchChange>(moved_in_resized, {size, item_code}))
        change(by, 1);
    std::vector<int> others;
    for (const auto& [key, by] : changes)
        others.push_back(key);
    const std::string or_others = others.empty() ? "" : " OR p.p_rec_no IN (?)";
    db::Values held_values{size, item_code};
    if (!others.empty())
        held_values.push_back(db::list(others));
    const auto held = db.all<HeldBatch>(held_batches + or_others + " FOR UPDATE", held_values);
    for (const HeldBatch& batch : held)
        if (batch.counted) {
            const Decimal loose = batch.brings_loose ? batch.new_l_qnt - batch.l_qnt : Decimal{};
            const Decimal loose_packs =
                batch.brings_loose ? batch.new_l_qnt / size - batch.l_qnt / batch.boxsize : Decimal{};
            change({batch.p_rec_no, loose_packs, batch.whole * (size - batch.boxsize) + loose}, 1);
        }

    db.exec(std::string("UPDATE c_order3 d JOIN ") + rescaled_draws +
            " z ON z.auto_id = d.auto_id SET d.quantity = z.quantity");

    std::map<int, StockTotals> moved;
    std::map<int, BatchChange> written;
    db::BulkUpdate batches(db, "purch1", {"p_rec_no", "stock", "stock1"});
    for (const HeldBatch& batch : held) {
        const BatchChange& by = changes[batch.p_rec_no];
        const Decimal packs = (batch.stock + by.packs).round(4), units = (batch.stock1 + by.units).round(4);
        batches.add({batch.p_rec_no, packs, units});
        written[batch.p_rec_no] = by;
        if (batch.moves_stock)
            move_totals(moved[batch.item_code], true, batch, packs, units);
    }
    batches.finish();
    // A twin moves as its batch does.
    db::BulkUpdate twins(db, "bpurch1", {"p_rec_no", "stock", "stock1"});
    for (
        const Remainder& twin : db.all<Remainder>(
            "SELECT p.p_rec_no, p.item_code, p.not_ef_stk <> 'Y' AS moves_stock, p.casesize, p.stock, p.stock1 "
            "FROM bpurch1 p JOIN " +
                corrected + " WHERE p.item_code = k.item" + or_others,
            held_values)) {
        const auto by = written.find(twin.p_rec_no);
        if (by == written.end())
            continue;
        const Decimal packs = (twin.stock + by->second.packs).round(4),
                      units = (twin.stock1 + by->second.units).round(4);
        twins.add({twin.p_rec_no, packs, units});
        if (twin.moves_stock)
            move_totals(moved[twin.item_code], false, twin, packs, units);
    }
    twins.finish();

    // The strip size is set last, after the columns that its old value rescales.
    for (const char* table : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + table + " p JOIN " + corrected + " SET p.l_qnt = " +
                    rescaled("p.l_qnt", "p.boxsize", 3) + ", p.boxsize = k.n WHERE p.item_code = k.item",
                {size, item_code});
    // The draws' trigger moved this item's totals by what it drew on no batch; they are written whole.
    const StockTotals& own = moved[item_code];
    totals.stock_qnt += own.stock_qnt - lowered.stock_qnt;
    totals.stock1_qnt += own.stock1_qnt - lowered.stock1_qnt;
    totals.case_stk += own.case_stk - lowered.case_stk;
    totals.bstock_qnt += own.bstock_qnt;
    totals.bstock1_qn += own.bstock1_qn;
    totals.bcase_stk += own.bcase_stk;
    db.update("product1", db::assignments(totals), "item_code = ?", {item_code});
    db.update("product1", {{"boxsize", size}}, "item_code = ?", {item_code});
    for (const auto& [code, by] : moved)
        if (code != item_code)
            db.exec(
                "UPDATE product1 SET stock_qnt = stock_qnt + ?, stock1_qnt = stock1_qnt + ?, "
                "case_stk = case_stk + ?, bstock_qnt = bstock_qnt + ?, bstock1_qn = bstock1_qn + ?, "
                "bcase_stk = bcase_stk + ? WHERE item_code = ?",
                {by.stock_qnt, by.stock1_qnt, by.case_stk, by.bstock_qnt, by.bstock1_qn, by.bcase_stk, code});
}

struct NumberedStock {
    int auto_id = 0;
    QString batch;
    Decimal mrp, rcvd_qnt, sale_qnt;
};
DB_ROW(NumberedStock, auto_id, batch, mrp, rcvd_qnt, sale_qnt)

/// The source's stock by batch number belongs to its former lines, which are now the target's. Books kept by
/// batch number have both items' rows made afresh from the lines, as its rebuild makes them; in other books
/// each of the source's rows joins the target's first row of its batch number and MRP, or becomes the
/// target's own.
void merge_batch_numbers(db::Connection& db, int source, int target) {
    if (db.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") == stock::batch_wise_stock) {
        stock::rebuild_batch_stock(db, {.codes = {source, target}, .locks = true});
        return;
    }
    for (const NumberedStock& row :
         db.all<NumberedStock>("SELECT auto_id, batch, mrp, rcvd_qnt, sale_qnt FROM batch_stock "
                               "WHERE item_code = ? ORDER BY auto_id FOR UPDATE",
                               {source})) {
        const std::optional<int> same = db.first<int>(
            "SELECT auto_id FROM batch_stock WHERE item_code = ? AND batch = ? AND ROUND(mrp, 2) = ROUND(?, 2) "
            "ORDER BY auto_id LIMIT 1 FOR UPDATE",
            {target, row.batch, row.mrp});
        if (!same) {
            db.update("batch_stock", {{"item_code", target}}, "auto_id = ?", {row.auto_id});
            continue;
        }
        db.exec("UPDATE batch_stock SET rcvd_qnt = rcvd_qnt + ?, sale_qnt = sale_qnt + ? WHERE auto_id = ?",
                {row.rcvd_qnt, row.sale_qnt, *same});
        db.exec("DELETE FROM batch_stock WHERE auto_id = ?", {row.auto_id});
    }
}

void resize_sale_lines(db::Connection& db, const std::string& sales, const std::string& lines, int item_code,
                       int size) {
    // A retail line's price is its pack rate times its loose units, so it follows them. A job card's total
    // is in loose units too; a retail line's is made afresh below.
    db.exec("UPDATE " + lines + " l JOIN " + sales + " o ON o.order_no = l.order_no JOIN " + corrected +
                " SET l.free = " + rescaled_free("l") +
                ", l.quantity = l.quantity * k.n / GREATEST(l.boxsize, 1), "
                "l.sale_price = l.sale_price * k.n / GREATEST(l.boxsize, 1), "
                "l.tot_qnt = IF(o.sale_type = 'R', l.tot_qnt, " +
                rescaled("l.tot_qnt", "l.boxsize", 3) + ") WHERE l.item_code = k.item AND " + sold_loose +
                " AND GREATEST(l.boxsize, 1) <> k.n",
            {size, item_code});
    db.update(lines, {{"boxsize", size}}, "item_code = ?", {item_code});
    // A retail line's total holds its whole boxes, its loose units and the free units on top of them.
    const std::string total = boxed_units_sql("l") + " + l.quantity + free_packs(l.free, l.deal)";
    const std::string update_retail =
        "UPDATE " + lines + " l JOIN " + sales + " s ON s.order_no = l.order_no AND s.sale_type = 'R' ";
    db.exec(update_retail + "SET l.tot_qnt = " + total + " WHERE l.tot_qnt <> " + total);
}

/// A returned line's stored value and discount.
struct StoredValue {
    Decimal prd_amt, disc_per_amt;
};
DB_ROW(StoredValue, prd_amt, disc_per_amt)

/// What the books take the customers' returns `numbers` back at: what each credits its party with, and each
/// line's value and percent discount.
struct ReturnsValued {
    std::map<int, Decimal> credited;
    std::map<int, std::pair<Decimal, Decimal>> lines;
};

ReturnsValued valued(const Year& year, const std::vector<int>& numbers) {
    ReturnsValued values;
    const posting::RateMeaning meaning = posting::rate_meaning(year);
    const db::Where where = db::Where().add("r.return_no IN (?)", {db::list(numbers)});
    for (const posting::ReturnDocument& document :
         posting::read_returns(year, where, posting::ReturnLines::ToSettle))
        values.credited[document.return_no] = posting::credited_to_customer(document, year);
    for (const posting::ReturnDocument& document : posting::read_returns(year, where))
        for (const posting::ReturnLine& line : document.lines) {
            posting::SaleReturnTotals totals;
            values.lines[line.rt_rec_no] = {posting::chk_sr_val(document, line, meaning, totals).mprd_amt,
                                            posting::percent_discount(document, line, meaning)};
        }
    return values;
}

/// A customer's return whose lines take the new size in loose units.
struct RescaledReturn {
    int return_no = 0;
    bool on_bill = false; ///< goods returned on their bill, which is part of it
    int order_no = 0;
    int ledcode = 0;
};
DB_ROW(RescaledReturn, return_no, on_bill, order_no, ledcode)

/// What each of the sale bills `orders` comes to on the books' side, as the trial balance values it.
std::map<int, Decimal> bill_totals(const Year& year, const std::vector<RescaledReturn>& returns) {
    std::map<int, Decimal> totals;
    std::set<int> parties;
    for (const RescaledReturn& back : returns)
        if (back.on_bill)
            parties.insert(back.ledcode);
    for (const int party : parties)
        for (const posting::SaleBill& bill : posting::chk_sale4(
                 year, {.period = {year.settings.inf.finyr, QDate(9999, 12, 31)}, .party = party}))
            if (std::ranges::any_of(returns, [&](const RescaledReturn& back) {
                    return back.on_bill && back.order_no == bill.order_no;
                }))
                totals[bill.order_no] = bill.total();
    return totals;
}

/// What the books take the rescaled returns back at, and their bills on either side.
struct Revalued {
    ReturnsValued returns;
    std::map<int, Decimal> bills, billed;
};

std::vector<int> numbers_of(const std::vector<RescaledReturn>& returns) {
    std::vector<int> numbers;
    for (const RescaledReturn& back : returns)
        numbers.push_back(back.return_no);
    return numbers;
}

Revalued revalued(const Year& year, const std::vector<RescaledReturn>& returns) {
    const Year billed{year.db, year.settings, Side::B};
    return {valued(year, numbers_of(returns)), bill_totals(year, returns), bill_totals(billed, returns)};
}

/// Moves each stored figure of `changed` by what its valuation moved from `before` to `after`.
void move_by(const std::map<int, Decimal>& before, const std::map<int, Decimal>& after,
             const std::function<void(int, Decimal)>& move) {
    for (const auto& [key, now] : after)
        if (const auto was = before.find(key); was != before.end() && was->second != now)
            move(key, now - was->second);
}

/// A loose quantity in the new strips is kept to three places, so that a line whose strips of the new size
/// hold no whole number of the old ones may be worth a paisa or so more or less, as the books value it from
/// its quantity. The line's stored value and discount, which the sales statement and the sale postings of
/// goods returned on a bill read, move with it by what the books' value moved; so do the stored amount of a
/// return of its own, which its party's running total takes, and the total of a bill that the goods were
/// returned on, so that every report takes the document alike.
void follow_returns_revalued(const Year& year, const std::vector<RescaledReturn>& returns,
                             const Revalued& before) {
    const ReturnsValued after = valued(year, numbers_of(returns));
    for (const auto& [rt_rec_no, now] : after.lines) {
        const auto was = before.returns.lines.find(rt_rec_no);
        if (was == before.returns.lines.end() || was->second == now)
            continue;
        const auto stored = year.db.value<StoredValue>(
            "SELECT leading_number(prd_amt) AS prd_amt, leading_number(disc_per_amt) AS disc_per_amt "
            "FROM return2 WHERE rt_rec_no = ?",
            {rt_rec_no});
        year.db.update("return2",
                       {{"prd_amt", (stored.prd_amt + now.first - was->second.first).text(2)},
                        {"disc_per_amt", (stored.disc_per_amt + now.second - was->second.second).text(2)}},
                       "rt_rec_no = ?", {rt_rec_no});
    }
    move_by(before.returns.credited, after.credited, [&](int return_no, Decimal by) {
        if (std::ranges::any_of(returns, [&](const RescaledReturn& back) {
                return back.return_no == return_no && !back.on_bill;
            }))
            year.db.exec("UPDATE return1 SET amount = amount + ? WHERE return_no = ?", {by, return_no});
    });
    // The sale postings take goods returned on a bill at their stored value, as now written.
    const Year billed{year.db, year.settings, Side::B};
    move_by(before.bills, bill_totals(year, returns), [&](int order_no, Decimal by) {
        year.db.exec("UPDATE c_order SET total = total + ? WHERE order_no = ?", {by, order_no});
    });
    move_by(before.billed, bill_totals(billed, returns), [&](int order_no, Decimal by) {
        year.db.exec("UPDATE bsales SET total = total + ? WHERE order_no = ?", {by, order_no});
    });
}

/// Customers' returns and self breakage take the new size; those in loose units keep their packs.
void resize_return_lines(db::Connection& db, int item_code, int size) {
    const std::vector<RescaledReturn> returns = db.all<RescaledReturn>(
        "SELECT DISTINCT l.return_no, r.salepur = 'J' AND r.with_bill = 'Y' AS on_bill, r.order_no, r.ledcode "
        "FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN " +
            corrected + " WHERE l.item_code = k.item AND GREATEST(l.boxsize, 1) <> k.n AND " +
            returned_loose + " AND r.salepur IN ('S', 'J') AND r.status <> 'X' ORDER BY l.return_no",
        {size, item_code});
    const YearSettings settings = YearSettings::read(db);
    const Year year{db, settings};
    const Revalued before = returns.empty() ? Revalued{} : revalued(year, returns);
    // A self breakage in loose units is worth its stored value in the goods and breakage ledgers, while the
    // stock statement costs the packs that it takes out. The new strips keep its loose units to three places,
    // so that it may take out a little more or less of a pack: its stored value and discount follow its
    // packs, its whole boxes among them, so that every report values it alike.
    const std::string packs_after = "(" + rescaled("l.quantity", "l.boxsize", 3) + " / k.n + l.case_qnt)";
    const std::string packs_before = "(l.quantity / GREATEST(l.boxsize, 1) + l.case_qnt)";
    const auto following_packs = [&](const std::string& column) {
        return "CAST(ROUND(leading_number(" + column + ") * " + packs_after + " / " + packs_before +
               ", 2) AS CHAR)";
    };
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no JOIN " + corrected +
                " SET l.prd_amt = " + following_packs("l.prd_amt") +
                ", l.disc_per_amt = " + following_packs("l.disc_per_amt") +
                " WHERE l.item_code = k.item AND GREATEST(l.boxsize, 1) <> k.n AND r.salepur = 'G' AND "
                "l.quantity <> 0 AND " +
                packs_before + " <> 0 AND " + returned_loose,
            {size, item_code});
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no JOIN " + corrected +
                " SET l.free = " + rescaled_free("l") +
                ", l.quantity = " + rescaled("l.quantity", "l.boxsize", 3) +
                ", l.org_qnt = " + rescaled("l.org_qnt", "l.boxsize", 3) +
                " WHERE l.item_code = k.item AND GREATEST(l.boxsize, 1) <> k.n AND " + returned_loose,
            {size, item_code});
    db.exec("UPDATE return2 l JOIN return1 r ON r.return_no = l.return_no SET l.boxsize = ? "
            "WHERE l.item_code = ? AND r.salepur IN ('S', 'J', 'G')",
            {size, item_code});
    if (!returns.empty())
        follow_returns_revalued(year, returns, before);
}

/// What goods brought back add to a batch, or beside draws on no batch to the item, in packs, loose units
/// and, for the item, cases.
struct SharesHeld {
    Decimal packs, units, cases;
};

/// A batch's item and strip size.
struct BatchBox {
    int item_code = 0;
    int boxsize = 0;
};
DB_ROW(BatchBox, item_code, boxsize)

/// What the goods that customers brought back on lines without a batch of their own add to the batches of the
/// item that their sales drew on, and to the other batches that the item's sales drew on, by batch, as the
/// draws' trigger posts each share; under key 0 what the item's shares beside draws on no batch add to it,
/// where such draws count, in its return lines' cases. Only another program writes such lines, or draws a
/// line on another item's batch, so all of them are read.
std::map<int, SharesHeld> goods_brought_back_held(db::Connection& db, int item_code) {
    std::map<int, SharesHeld> held;
    const bool beside_no_batch = estimates_move_stock(db);
    for (const stock::BroughtBack& share : stock::brought_back(db, {})) {
        const BatchBox batch =
            share.p_rec_no == 0
                ? BatchBox{share.item_code, share.boxsize}
                : db.value<BatchBox>("SELECT item_code, boxsize FROM purch1 WHERE p_rec_no = ?",
                                     {share.p_rec_no});
        const bool of_the_item = share.item_code == item_code || batch.item_code == item_code;
        if (!of_the_item || (share.p_rec_no == 0 && !beside_no_batch))
            continue;
        const Decimal box = std::max(share.boxsize, 1);
        const Decimal batch_box = std::max(batch.boxsize, 1);
        const Decimal packs = share.retail ? (share.quantity / box).round(3) : share.quantity;
        SharesHeld& to = held[share.p_rec_no];
        to.packs += packs;
        to.units += share.retail ? (share.quantity * batch_box / box).round(4) : share.quantity * batch_box;
        to.cases += CaseSize::from_text(share.casesize).cases_of(packs).round(7);
    }
    return held;
}

/// The shares of goods brought back move their batches, twins and items from what they `were` to what they
/// are `now`, the strips resized.
void move_goods_brought_back(db::Connection& db, int item_code, const std::map<int, SharesHeld>& were,
                             const std::map<int, SharesHeld>& now) {
    std::map<int, SharesHeld> by;
    for (const auto& [sign, shares] : {std::pair{-1, &were}, std::pair{1, &now}})
        for (const auto& [batch, held] : *shares) {
            by[batch].packs += sign * held.packs;
            by[batch].units += sign * held.units;
            by[batch].cases += sign * held.cases;
        }
    std::map<int, StockTotals> moved;
    for (const auto& [batch, change] : by) {
        if (change.packs.is_zero() && change.units.is_zero())
            continue;
        if (batch == 0) {
            StockTotals& totals = moved[item_code];
            totals.stock_qnt += change.packs;
            totals.stock1_qnt += change.units;
            totals.case_stk += change.cases;
            continue;
        }
        for (const bool side_a : {true, false}) {
            const std::string table = side_a ? "purch1" : "bpurch1";
            const std::optional<Remainder> held = db.first<Remainder>(
                "SELECT p_rec_no, item_code, not_ef_stk <> 'Y' AS moves_stock, casesize, stock, stock1 FROM " +
                    table + " WHERE p_rec_no = ? FOR UPDATE",
                {batch});
            if (!held)
                continue;
            const Decimal packs = (held->stock + change.packs).round(4),
                          units = (held->stock1 + change.units).round(4);
            db.update(table, {{"stock", packs}, {"stock1", units}}, "p_rec_no = ?", {batch});
            if (held->moves_stock)
                move_totals(moved[held->item_code], side_a, *held, packs, units);
        }
    }
    for (const auto& [code, totals] : moved)
        db.exec("UPDATE product1 SET stock_qnt = stock_qnt + ?, stock1_qnt = stock1_qnt + ?, "
                "case_stk = case_stk + ?, bstock_qnt = bstock_qnt + ?, bstock1_qn = bstock1_qn + ?, "
                "bcase_stk = bcase_stk + ? WHERE item_code = ?",
                {totals.stock_qnt, totals.stock1_qnt, totals.case_stk, totals.bstock_qnt, totals.bstock1_qn,
                 totals.bcase_stk, code});
}

} // namespace

void cor_strip_size(db::Connection& db, int item_code, int strip_size) {
    const int size = std::max(strip_size, 1);
    db::Transaction transaction(db);
    // The correction sets what the batches and the item hold itself, and in books kept by batch number counts
    // the item's stock by batch number afresh from its lines as they now stand.
    const db::SessionFlag posting(db, "stock_posted");
    const db::SessionFlag counted(db, stock::batch_stock_counted, true);
    // Goods brought back into the batches of their sale on lines without a batch of their own take the new
    // strips there as the batches' other goods do, once their lines and draws are resized.
    const std::map<int, SharesHeld> brought_back = goods_brought_back_held(db, item_code);
    resize_item_and_batches(db, item_code, size);
    resize_sale_lines(db, "c_order", "c_order1", item_code, size);
    resize_sale_lines(db, "bsales", "bsales1", item_code, size);
    resize_return_lines(db, item_code, size);
    move_goods_brought_back(db, item_code, brought_back, goods_brought_back_held(db, item_code));
    db.exec(std::string("DROP TEMPORARY TABLE ") + rescaled_draws);
    if (db.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") == stock::batch_wise_stock)
        stock::rebuild_batch_stock(db, {.codes = {item_code}, .locks = true});
    transaction.commit();
}

void merge_items(db::Connection& db, int source, int target) {
    if (source == target)
        return;
    db::Transaction transaction(db);
    // The stock by batch number of both items is made afresh below.
    const db::SessionFlag counted(db, stock::batch_stock_counted, true);
    merge_references(db, item_lines, source, target);
    {
        // The batches have moved before them, so their draws still fit and the stock needs no correction.
        const db::SessionFlag with_their_batches(db, "stock_posted");
        merge_references(db, item_movements, source, target);
    }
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
    merge_batch_numbers(db, source, target);
    transaction.commit();
}

} // namespace masters
