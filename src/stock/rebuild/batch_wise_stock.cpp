#include "stock/rebuild/batch_wise_stock.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/where.h"
#include "session/codes.h"
#include "stock/rebuild/allocation.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

namespace stock {
namespace {

/// A line of goods, or the sum of those that share a label.
struct Labelled {
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate;
    Decimal quantity;
    Decimal free;
    int per_pack = 0; ///< Of a line counted in loose units.
    Decimal sale_price;
    QDate day;          ///< Of a line's document; none for a batch, which holds no day of its own.
    int line = 0;       ///< The line's key, or the batch's.
    bool drawn = false; ///< A batch that lines of another label drew on.
    bool empty = false; ///< A batch that brought nothing, all of it short.
};
DB_ROW(Labelled, item_code, batch, mrp, exp_dt, wh_sl_rate, quantity, free, per_pack, sale_price, day, line)

/// Item, batch number and MRP. Batch numbers compare as the server compares them.
using Label = std::tuple<int, QString, Decimal>;
using ByLabel = std::map<Label, Labelled>;

Label label_of(const Labelled& line) { return {line.item_code, stored_key(line.batch), line.mrp.round(2)}; }

/// Where a line stands in the books: by its day, then by its key; the lines of the sums' own kind before the
/// batches that their lines drew on, and a batch that brought goods before one that brought nothing, as the
/// saving of a return line gives a number that has received nothing the letters of the goods it takes back.
std::tuple<bool, bool, QDate, int> place_of(const Labelled& line) {
    return {line.drawn, line.empty, line.day, line.line};
}

/// Counts `packs` of `goods` under their label. A number typed in other letters is the same label, which
/// takes the letters, expiry and rate of its first line in the books, whichever line a read meets first: the
/// server meets them in an order of its own, which differs between the rebuild of all items and of a few.
void count_in(ByLabel& sums, const Labelled& goods, Decimal packs) {
    const auto [at, fresh] = sums.try_emplace(label_of(goods), goods);
    Labelled& sum = at->second;
    if (fresh) {
        sum.quantity = 0;
    } else if (place_of(goods) < place_of(sum)) {
        sum.batch = goods.batch;
        sum.exp_dt = goods.exp_dt;
        sum.wh_sl_rate = goods.wh_sl_rate;
        sum.day = goods.day;
        sum.line = goods.line;
        sum.drawn = goods.drawn;
        sum.empty = goods.empty;
    }
    sum.quantity += packs;
}

const std::string select_label = "SELECT l.item_code, l.batch, l.mrp, l.exp_dt, ";
const std::string of_sale_lines = "FROM c_order1 l LEFT JOIN c_order o ON o.order_no = l.order_no WHERE ";

// Goods taken back came in while a live return names their batch: a cancelled one took nothing back, nor did
// one on or beside a bill lending cash or kept on a cancelled bill, nor a line that moves no stock. A
// cancelled return took nothing out either, nor did a line that moves no stock, and goods sent back broken
// left the broken stock, not a batch.
// A batch brought in what its stock counts, its short goods off and its loose units in packs, as the saving
// of a return line counts what its batch received (`cal_purch1_qnt`). A purchase cancelled on its header
// alone brought nothing, as its batch holds nothing; goods taken back on a return dated before the year came
// back in the year before, and stand in its carried stock.
const std::string receipts =
    select_label +
    "l.wh_sl_rate, l.p_rec_no AS line, cal_purch1_qnt(l.quantity, l.free, l.deal, l.boxsize, l.casesize, "
    "l.short_qnt, l.l_qnt) AS quantity, '' AS free FROM purch1 l WHERE l.not_ef_stk <> 'Y' AND l.rec_type <> "
    "'T' AND (l.rec_type IN ('O', 'G') OR NOT EXISTS (SELECT 1 FROM purchase x WHERE x.pno = l.pno AND "
    "x.inv_stat = 'X')) AND (l.rec_type <> 'G' OR EXISTS (SELECT 1 FROM return2 rl JOIN return1 rr ON "
    "rr.return_no = rl.return_no WHERE rl.p_rec_no = l.p_rec_no AND rr.status <> 'X' AND rr.date >= (SELECT "
    "finyr FROM compinfo LIMIT 1) AND NOT " +
    is_inside_cash_lent_or_cancelled("rr") + " AND NOT " + moves_no_stock("rr", "rl") + ")) AND NOT " +
    made_of_goods_kept_on_a_cancelled_document("l") + " AND ";
// A line of no bill that corrects stock takes its goods out too, its quantity all it holds. A cancelled bill
// takes nothing out, as it draws nothing, also where another program moved a line not marked so onto it. A
// line goes out as its draws take it, a retail line's whole boxes of a box size of 0 at one unit each.
const std::string sold_lines =
    "l.not_ef_stk <> 'Y' AND COALESCE(o.sale_type NOT IN ('C', 'O') AND o.bil_status <> 'X', TRUE) AND " +
    is_on_a_bill_or_corrects_stock("o", "l") + " AND ";
const std::string sales = select_label +
                          "o.date AS day, l.s_rec_no AS line, IF(o.order_no IS NULL, l.quantity, " +
                          sold_units_sql("o", "l") +
                          ") AS quantity, "
                          "IF(o.sale_type IN ('R', "
                          "'J'), l.boxsize, 0) AS per_pack " +
                          of_sale_lines + sold_lines;
// What goes back to suppliers goes out as the rebuild draws it: on a purchase return (not its broken goods)
// and inside a purchase bill (its returned lines) alike, a line that counts cases by their size, and only
// from a return dated within the books' year, as the batches take none of another year out. A self
// breakage counts its quantity as typed. A retail return counts loose units with its whole boxes beside them,
// as its draws take them out of its batches. Goods sent back inside a cancelled purchase never left.
const std::string lines_sent_out =
    "(r.salepur = 'G' OR r.salepur = 'P' AND l.salepur <> 'B' OR r.salepur = 'K' AND l.salepur = 'R') AND "
    "r.status <> 'X' AND NOT " +
    moves_no_stock("r", "l") + " AND NOT " + is_kept_on_a_cancelled_document("r") +
    " AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 FROM compinfo LIMIT 1) AND ";
const std::string returns_out =
    select_label + "r.date AS day, l.rt_rec_no AS line, l.quantity * IF(r.salepur IN ('P', 'K'), " +
    units_per_returned("r", "l") + ", 1) + IF(r.retail = 'Y', " + boxed_units_sql("l") +
    ", 0) AS quantity, IF(l.deal = '', l.free, '') AS free, IF(r.retail = 'Y', l.boxsize, 0) AS per_pack "
    "FROM return2 l JOIN return1 r ON r.return_no = l.return_no WHERE " +
    lines_sent_out;

// Where a line drew on a batch of another number or MRP than its own, or a conversion took goods out of a
// batch, the goods left that batch's number, as the batches lost them.
const std::string drawn_columns =
    "SELECT b.p_rec_no, b.item_code, b.batch, b.mrp, b.exp_dt, b.wh_sl_rate, l.item_code AS line_item, "
    "l.batch AS line_batch, l.mrp AS line_mrp, d.quantity, ";
const std::string sales_drawn =
    drawn_columns +
    "IF(o.sale_type IN ('R', 'J'), l.boxsize, 0) AS per_pack FROM c_order3 d "
    "JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no LEFT JOIN c_order o "
    "ON o.order_no = l.order_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE " +
    sold_lines;
const std::string returns_drawn =
    drawn_columns +
    "IF(r.retail = 'Y', l.boxsize, 0) AS per_pack FROM c_order3 d JOIN return2 l ON d.rec_type = 'R' AND "
    "l.rt_rec_no = d.s_rec_no JOIN return1 r ON r.return_no = l.return_no JOIN purch1 b ON b.p_rec_no = "
    "d.p_rec_no WHERE " +
    lines_sent_out;
// A godown move keeps its goods under their number and MRP, but where it drew on a batch of another label
// than the batch it made, the goods left the one and came into the other.
const std::string moved_apart =
    "SELECT b.p_rec_no, b.item_code, b.batch, b.mrp, b.exp_dt, b.wh_sl_rate, m.p_rec_no AS line_p_rec_no, "
    "m.item_code AS line_item, m.batch AS line_batch, m.mrp AS line_mrp, m.exp_dt AS line_exp_dt, "
    "m.wh_sl_rate AS line_rate, d.quantity FROM "
    "c_order3 d JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no JOIN purch1 b ON b.p_rec_no = "
    "d.p_rec_no JOIN purch1 m ON m.p_rec_no = t.n_p_rec_no WHERE ";
const std::string converted =
    "SELECT l.item_code, l.batch, l.mrp, l.exp_dt, l.wh_sl_rate, l.p_rec_no AS line, d.quantity FROM c_order3 "
    "d JOIN conv_stk c ON d.rec_type = 'J' AND c.c_rec_no = d.s_rec_no JOIN purch1 l ON l.p_rec_no = "
    "d.p_rec_no WHERE c.nature = 'O' AND ";

struct BatchOfLabel {
    int p_rec_no = 0;
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate;
};
DB_ROW(BatchOfLabel, p_rec_no, item_code, batch, mrp, exp_dt, wh_sl_rate)

/// A draw on a batch, with the batch's label and the label of the line that drew it.
struct LabelledDraw {
    int p_rec_no = 0;
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate;
    int line_item = 0;
    QString line_batch;
    Decimal line_mrp;
    Decimal quantity;
    int per_pack = 0;
};
DB_ROW(LabelledDraw, p_rec_no, item_code, batch, mrp, exp_dt, wh_sl_rate, line_item, line_batch, line_mrp,
       quantity, per_pack)

/// With `received`, a line that brought nothing stands behind those of its label that brought goods.
ByLabel sum_by_label(db::Connection& db, const std::string& query, const ListedItems& items,
                     bool received = false) {
    ByLabel sums;
    db.each<Labelled>(query + items.has("l.item_code") + items.lock(), {items.value()}, [&](Labelled& line) {
        const Decimal packs = (line.quantity + line.free) / or_one(line.per_pack);
        line.empty = received && packs.is_zero();
        count_in(sums, line, packs);
    });
    return sums;
}

/// Moves out of the line's label, and into the batch's, what the lines drew on batches of other labels.
/// A label that its lines left with nothing of its own is gone.
void move_to_batches_drawn(db::Connection& db, const std::string& query, const ListedItems& items,
                           ByLabel& sums) {
    std::set<Label> left;
    db.each<LabelledDraw>(
        query + items.has("l.item_code") + " AND " + items.has("b.item_code") + items.lock(),
        {items.value(), items.value()}, [&](const LabelledDraw& draw) {
            const Label line{draw.line_item, stored_key(draw.line_batch), draw.line_mrp.round(2)};
            Labelled batch{draw.item_code, draw.batch, draw.mrp, draw.exp_dt, draw.wh_sl_rate};
            batch.line = draw.p_rec_no;
            batch.drawn = true;
            const Label drawn = label_of(batch);
            const auto own = sums.find(line);
            if (drawn == line || own == sums.end())
                return;
            const Decimal packs = draw.quantity / or_one(draw.per_pack);
            own->second.quantity -= packs;
            left.insert(line);
            count_in(sums, batch, packs);
        });
    for (const Label& label : left)
        if (const auto own = sums.find(label); own != sums.end() && own->second.quantity.is_zero())
            sums.erase(own);
}

/// A move between batches of two labels.
struct MovedApart {
    int p_rec_no = 0;
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate;
    int line_p_rec_no = 0;
    int line_item = 0;
    QString line_batch;
    Decimal line_mrp;
    QString line_exp_dt;
    Decimal line_rate;
    Decimal quantity;
};
DB_ROW(MovedApart, p_rec_no, item_code, batch, mrp, exp_dt, wh_sl_rate, line_p_rec_no, line_item, line_batch,
       line_mrp, line_exp_dt, line_rate, quantity)

/// What godown moves took out of batches of one label into a batch of another: gone out of the one and
/// received into the other.
void move_between_labels(db::Connection& db, const ListedItems& items, ByLabel& received, ByLabel& sent) {
    db.each<MovedApart>(
        moved_apart + items.has("b.item_code") + " AND " + items.has("m.item_code") + items.lock(),
        {items.value(), items.value()}, [&](const MovedApart& move) {
            Labelled from{move.item_code, move.batch, move.mrp, move.exp_dt, move.wh_sl_rate};
            Labelled into{move.line_item, move.line_batch, move.line_mrp, move.line_exp_dt, move.line_rate};
            if (label_of(from) == label_of(into))
                return;
            from.line = move.p_rec_no;
            into.line = move.line_p_rec_no;
            count_in(sent, from, move.quantity);
            count_in(received, into, move.quantity);
        });
}

/// Adds to the received sums the goods that came back into batches from lines without a batch of their own.
/// What came back of a part of a sale that found no batch stands beside that part, under the sale line's own
/// label, as the part's goods do: it takes as much off what the label sent out.
void add_brought_back(db::Connection& db, const ListedItems& items, ByLabel& received, ByLabel& sold) {
    std::map<int, Decimal> packs, beside_waiting;
    for (const BroughtBack& back : brought_back(db, items))
        (back.p_rec_no > 0 ? packs[back.p_rec_no] : beside_waiting[back.sp_rec_no]) +=
            back.retail ? (back.quantity / or_one(back.boxsize)).round(3) : back.quantity;
    if (!beside_waiting.empty()) {
        std::vector<int> lines;
        for (const int line : beside_waiting | std::views::keys)
            lines.push_back(line);
        // Only a line that the sums count: the goods back of one they leave out come off no other line.
        db.each<BatchOfLabel>(
            "SELECT l.s_rec_no AS p_rec_no, l.item_code, l.batch, l.mrp, l.exp_dt, 0 AS wh_sl_rate " +
                of_sale_lines + sold_lines + "l.s_rec_no IN (?)" + items.lock(),
            {db::list(lines)}, [&](const BatchOfLabel& line) {
                const auto own =
                    sold.find(label_of({line.item_code, line.batch, line.mrp, line.exp_dt, line.wh_sl_rate}));
                if (own != sold.end())
                    own->second.quantity -= beside_waiting[line.p_rec_no];
            });
    }
    if (packs.empty())
        return;
    std::vector<int> batches;
    for (const int batch : packs | std::views::keys)
        batches.push_back(batch);
    db.each<BatchOfLabel>(
        "SELECT p_rec_no, item_code, batch, mrp, exp_dt, wh_sl_rate FROM purch1 WHERE p_rec_no IN (?) AND "
        "not_ef_stk <> 'Y'" +
            items.lock(),
        {db::list(batches)}, [&](const BatchOfLabel& batch) {
            Labelled goods{batch.item_code, batch.batch, batch.mrp, batch.exp_dt, batch.wh_sl_rate};
            goods.line = batch.p_rec_no;
            count_in(received, goods, packs[batch.p_rec_no]);
        });
}

/// Removes a label from the sums, and gives its quantity.
Decimal take(ByLabel& sums, const Label& label) {
    const auto found = sums.extract(label);
    return found ? found.mapped().quantity : 0;
}

/// The rate of the latest sale of each label of the items that the sums name.
std::map<Label, Decimal> last_sale_rates(db::Connection& db, const ByLabel& sold, const ByLabel& returned,
                                         const ListedItems& listed) {
    std::set<int> items;
    for (const ByLabel* sums : {&sold, &returned})
        for (const Labelled& sum : *sums | std::views::values)
            items.insert(sum.item_code);
    std::map<Label, Decimal> rates;
    // The rate is of a sale: a line of no bill that corrects stock has none.
    db.each<Labelled>(select_label +
                          "l.quantity, l.sale_price FROM c_order1 l JOIN c_order o ON o.order_no = "
                          "l.order_no WHERE l.quantity <> 0 AND l.item_code IN (?) ORDER BY o.date, "
                          "l.s_rec_no" +
                          listed.lock(),
                      {db::list(items)},
                      [&](const Labelled& line) { rates[label_of(line)] = line.sale_price / line.quantity; });
    return rates;
}

} // namespace

std::vector<UnbatchedReturn> unbatched_returns(db::Connection& db, const ListedItems& items, int written_from,
                                               const std::set<int>& batched) {
    return db.all<UnbatchedReturn>(
        "SELECT l.rt_rec_no, l.sp_rec_no, l.item_code, r.retail = 'Y' AS retail, IF(l.boxsize = 0, 1, "
        "l.boxsize) AS boxsize, l.casesize, l.quantity * " +
            units_per_returned("r", "l") +
            " + free_packs(l.free, l.deal) + IF(r.retail = 'Y', "
            "l.case_qnt * IF(l.boxsize = 0, 1, l.boxsize), 0) AS returned, r.date FROM return2 l JOIN return1 r "
            "ON r.return_no = l.return_no WHERE r.salepur = 'S' AND (l.p_rec_no = 0 OR l.rt_rec_no IN (?)) AND "
            "l.sp_rec_no > 0 AND "
            "l.salepur <> 'B' AND " +
            names_this_years_sale("l") + " AND " + names_a_sale_of_its_item("l") +
            " AND r.status <> 'X' AND r.date BETWEEN (SELECT finyr FROM compinfo LIMIT 1) AND (SELECT finyr1 "
            "FROM compinfo LIMIT 1) AND NOT " +
            moves_no_stock("r", "l") + " AND (? = 0 OR l.rt_rec_no < ?) AND " + items.has("l.item_code") +
            items.lock(),
        {db::list(batched), db.value<int>("SELECT ccode FROM compinfo LIMIT 1"), written_from, written_from,
         items.value()});
}

void share_out(const UnbatchedReturn& line, std::span<const SaleDraw> draws,
               std::vector<BroughtBack>& shares) {
    Decimal all;
    for (const SaleDraw& draw : draws)
        all += draw.quantity;
    if (all > 0)
        for (const SaleDraw& draw : draws)
            shares.push_back({line.rt_rec_no, draw.p_rec_no, line.retail, line.boxsize,
                              (line.returned * draw.quantity / all).round(3), line.item_code, line.casesize,
                              line.sp_rec_no});
}

std::vector<BroughtBack> brought_back(db::Connection& db, const ListedItems& items, int written_from,
                                      const std::set<int>& batched) {
    const std::vector<UnbatchedReturn> returns = unbatched_returns(db, items, written_from, batched);
    if (returns.empty())
        return {};
    std::vector<int> sales;
    for (const UnbatchedReturn& line : returns)
        sales.push_back(line.sp_rec_no);
    std::map<int, std::vector<SaleDraw>> drawn;
    db.each<SaleDraw>(
        "SELECT s_rec_no, p_rec_no, quantity FROM c_order3 WHERE rec_type = 'S' AND s_rec_no IN (?)" +
            items.lock(),
        {db::list(sales)}, [&](const SaleDraw& draw) { drawn[draw.s_rec_no].push_back(draw); });
    std::vector<BroughtBack> shares;
    for (const UnbatchedReturn& line : returns)
        share_out(line, drawn[line.sp_rec_no], shares);
    return shares;
}

namespace {

/// Two items of which one's line, or the batch that a godown move made, draws on the other's batch.
struct Crossing {
    int one = 0;
    int other = 0;
};
DB_ROW(Crossing, one, other)

} // namespace

std::vector<int> with_items_drawn_across(db::Connection& db, std::vector<int> codes) {
    // Each kind of line that draws, and the batch that a godown move made, against the batch drawn on.
    static const std::string line_items[] = {
        "JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no",
        "JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = d.s_rec_no",
        "JOIN conv_stk l ON d.rec_type = 'J' AND l.c_rec_no = d.s_rec_no",
        "JOIN gud_tran l ON d.rec_type = 'T' AND l.t_rec_no = d.s_rec_no",
        "JOIN gud_tran t ON d.rec_type = 'T' AND t.t_rec_no = d.s_rec_no JOIN purch1 l ON l.p_rec_no = "
        "t.n_p_rec_no"};
    std::set<int> all(codes.begin(), codes.end());
    if (all.empty())
        return {};
    // A few items are found by their lines, one statement a kind and a direction with the list once; many
    // are better served by every pair of items that a draw crosses, read once, which sound books hold none
    // of. Either way the server's count of values for a statement bounds no list.
    constexpr std::size_t few = 200;
    if (all.size() <= few) {
        std::vector<std::string> queries;
        for (const std::string& lines : line_items)
            for (const auto& [listed, other] : {std::pair{"l", "b"}, std::pair{"b", "l"}})
                queries.push_back(std::string("SELECT DISTINCT ") + other + ".item_code FROM c_order3 d " +
                                  lines + " JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE " + listed +
                                  ".item_code IN (?) AND " + other + ".item_code <> " + listed +
                                  ".item_code");
        for (bool grew = true; grew;) {
            grew = false;
            const db::Value listed = db::list(std::vector<int>(all.begin(), all.end()));
            std::vector<int> found;
            for (const std::string& query : queries)
                std::ranges::copy(db.all<int>(query, {listed}), std::back_inserter(found));
            for (int code : found)
                grew = all.insert(code).second || grew;
        }
        return {all.begin(), all.end()};
    }
    // One pass over the draws of each kind of line. A sale line's draws, which are nearly all of them, are
    // first brought down to the pairs of a batch and the item of a line drawn on it, one or a few a batch, so
    // that each batch's item is looked up once a pair rather than once a draw.
    const std::vector<Crossing> crossings = db.all<Crossing>(
        "SELECT x.item_code AS one, b.item_code AS other FROM (SELECT DISTINCT d.p_rec_no, l.item_code FROM "
        "c_order3 d STRAIGHT_JOIN c_order1 l ON l.s_rec_no = d.s_rec_no WHERE d.rec_type = 'S') x JOIN purch1 "
        "b ON b.p_rec_no = x.p_rec_no WHERE b.item_code <> x.item_code "
        "UNION SELECT l.item_code, b.item_code FROM c_order3 d JOIN return2 l ON l.rt_rec_no = d.s_rec_no JOIN "
        "purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'R' AND b.item_code <> l.item_code "
        "UNION SELECT l.item_code, b.item_code FROM c_order3 d JOIN conv_stk l ON l.c_rec_no = d.s_rec_no JOIN "
        "purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'J' AND b.item_code <> l.item_code "
        "UNION SELECT l.item_code, b.item_code FROM c_order3 d JOIN gud_tran l ON l.t_rec_no = d.s_rec_no JOIN "
        "purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'T' AND b.item_code <> l.item_code "
        "UNION SELECT m.item_code, b.item_code FROM c_order3 d JOIN gud_tran l ON l.t_rec_no = d.s_rec_no JOIN "
        "purch1 m ON m.p_rec_no = l.n_p_rec_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE d.rec_type = 'T' "
        "AND b.item_code <> m.item_code");
    std::multimap<int, int> crossed;
    for (const Crossing& crossing : crossings) {
        crossed.emplace(crossing.one, crossing.other);
        crossed.emplace(crossing.other, crossing.one);
    }
    for (std::vector<int> reached(all.begin(), all.end()); !reached.empty();) {
        const int code = reached.back();
        reached.pop_back();
        for (auto [at, end] = crossed.equal_range(code); at != end; ++at)
            if (all.insert(at->second).second)
                reached.push_back(at->second);
    }
    return {all.begin(), all.end()};
}

std::vector<int> items_drawn_against_the_rules(db::Connection& db) {
    if (db.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") != batch_wise_stock)
        return {};
    // By batch number a line takes only batches of its item and number, and of its MRP where MRPs are asked
    // for: a line without a number, or whose number sales leave aside, takes any number but still only its
    // MRP; a goods break-up and a self breakage on the batch that it writes off take any batch.
    const auto same_label = [](const std::string& takes_any, const std::string& any_number) {
        return "b.item_code = l.item_code AND (" + takes_any +
               " OR (TRIM(TRAILING ' ' FROM l.batch) IN ('', "
               "'ESTIMATE') OR " +
               any_number +
               " OR UPPER(TRIM(TRAILING ' ' FROM b.batch)) = UPPER(TRIM(TRAILING ' ' FROM l.batch))) AND "
               "(NOT (SELECT ask_mrp FROM ask_field LIMIT 1) <=> 'Y' OR ROUND(b.mrp, 2) = ROUND(l.mrp, 2)))";
    };
    return db.all<int>(
        "SELECT l.item_code FROM c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
        "LEFT JOIN c_order o ON o.order_no = l.order_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE " +
        sold_lines + "NOT (" +
        same_label("o.sale_type <=> 'B'", "(SELECT bat_to_qnt FROM ac_dbf LIMIT 1) = 'Y'") +
        ") UNION SELECT l.item_code FROM c_order3 d JOIN return2 l ON d.rec_type = 'R' AND l.rt_rec_no = "
        "d.s_rec_no JOIN return1 r ON r.return_no = l.return_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE " +
        lines_sent_out + "NOT (" + same_label("r.salepur = 'G' AND l.sp_rec_no = b.p_rec_no", "FALSE") +
        // A godown move takes batches of its own number and MRP, never the batch that it made; a conversion
        // names no number and no MRP, and one that takes apart what a return took back takes that batch
        // alone.
        ") UNION SELECT l.item_code FROM c_order3 d JOIN gud_tran l ON d.rec_type = 'T' AND l.t_rec_no = "
        "d.s_rec_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no WHERE b.p_rec_no = l.n_p_rec_no OR NOT (" +
        same_label("FALSE", "FALSE") +
        ") UNION SELECT l.item_code FROM c_order3 d JOIN conv_stk l ON d.rec_type = 'J' AND l.c_rec_no = "
        "d.s_rec_no JOIN purch1 b ON b.p_rec_no = d.p_rec_no LEFT JOIN return2 r ON l.etype = 'R' AND "
        "r.rt_rec_no = l.s_rec_no AND r.p_rec_no > 0 WHERE l.nature = 'O' AND IF(r.p_rec_no IS NULL, "
        "b.item_code <> l.item_code OR (SELECT ask_mrp FROM ask_field LIMIT 1) <=> 'Y' AND ROUND(b.mrp, 2) "
        "<> 0, b.p_rec_no <> r.p_rec_no) ORDER BY 1");
}

std::vector<BatchStockRow> batch_stock_rows(db::Connection& db, const ListedItems& items) {
    ByLabel received = sum_by_label(db, receipts, items, true);
    ByLabel sold = sum_by_label(db, sales, items);
    ByLabel returned = sum_by_label(db, returns_out, items);
    move_to_batches_drawn(db, sales_drawn, items, sold);
    move_to_batches_drawn(db, returns_drawn, items, returned);
    ByLabel taken_apart = sum_by_label(db, converted, items);
    move_between_labels(db, items, received, taken_apart);
    add_brought_back(db, items, received, sold);

    std::vector<BatchStockRow> rows;
    const auto add = [&](const Labelled& goods, Decimal rate, Decimal came_in, Decimal went_out) {
        rows.push_back({goods.item_code, trim_right(goods.batch), goods.mrp.round(2), goods.exp_dt,
                        rate.round(2), came_in.round(2), went_out.round(2)});
    };
    for (const auto& [label, goods] : received)
        add(goods, goods.wh_sl_rate, goods.quantity,
            take(sold, label) + take(returned, label) + take(taken_apart, label));
    auto rates = last_sale_rates(db, sold, returned, items);
    for (const ByLabel* never_received : {&sold, &returned, &taken_apart})
        for (const auto& [label, goods] : *never_received)
            add(goods, rates[label], 0, goods.quantity);
    return rows;
}

void rebuild_batch_stock(db::Connection& db, const ListedItems& listed) {
    const ListedItems items{
        listed.are_all() || listed.with_crossed ? listed.codes : with_items_drawn_across(db, listed.codes),
        listed.locks, true};
    const std::vector<BatchStockRow> rows = batch_stock_rows(db, items);
    db.exec("DELETE FROM batch_stock WHERE " + items.has("item_code"), {items.value()});
    db::BulkInsert table(
        db, "batch_stock",
        {"auto_id", "item_code", "batch", "mrp", "exp_dt", "wh_sl_rate", "rcvd_qnt", "sale_qnt"});
    int count = 0;
    for (const BatchStockRow& row : rows)
        table.add({items.are_all() ? db::Value(++count) : db::Value(), row.item_code, row.batch, row.mrp,
                   row.exp_dt, row.wh_sl_rate, row.rcvd_qnt, row.sale_qnt});
    table.finish();
}

} // namespace stock
