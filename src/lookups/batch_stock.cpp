/*
 * Finds the stock of one item that a document line can draw on. prepare_stock reads the item's
 * options, takes rows from the van, the serials or the general stock, and drops goods that came
 * too late for the document unless a setting admits them. Rows are then sorted, and if the item's
 * stock is cumulative and not listed by serial, Merger folds them together. less_held must follow
 * the merge, since it finds a merged row by the p1_rec_no that the merge sets. The loose stock
 * text comes last because it shows what the holdings leave.
 */
#include "lookups/batch_stock.h"

#include "core/expiry.h"
#include "core/text.h"
#include "db/transaction.h"
#include "lookups/product_type.h"
#include "lookups/stock_lines.h"
#include "session/year.h"

#include <algorithm>
#include <map>

namespace lookups {

DB_ROW(ItemOptions, cum_stk, prd_type, exp_type, serial_mth, ask_serial, ask_2_srl, ask_battery_serial,
       ask_charger_serial, seperate_serial, ask_detail, expiry)

namespace {

using StockRows = std::vector<StockRow>;

/// The values of `stk_order_in_sl`; any other means the oldest first.
enum class StockOrder { newest_first = 2, dearest_first = 3 };

/// The line whose rate applies to goods of its batch that a customer gave back.
struct BoughtLine {
    int p_rec_no = 0;
    QString batch;
    Decimal mrp, wh_sl_rate, sale_pri_2;
};
DB_ROW(BoughtLine, p_rec_no, batch, mrp, wh_sl_rate, sale_pri_2)

/// What an unsaved sale line holds beyond what it held when last saved.
struct Held {
    int line = 0;
    Decimal quantity;
    int boxsize = 0;
};
DB_ROW(Held, line, quantity, boxsize)

ItemOptions read_options(db::Connection& db, const StockRequest& request) {
    auto item = db.value<ItemOptions>(
        "SELECT cum_stk, prd_type, exp_type, serial_mth, ask_serial, ask_2_srl, ask_battery_serial, "
        "ask_charger_serial, seperate_serial, ask_detail, expiry FROM product1 WHERE item_code = ?",
        {request.item_code});
    // Clearing cum_stk keeps vehicles and jewellery away from Merger, so their lines are listed
    // one by one whatever the item's record says.
    if (item.prd_type == product_type::vehicle || request.sale_type == SaleType::Jewellery)
        item.cum_stk = false;
    return item;
}

void mark_by_expiry(StockRows& rows, QDate date) {
    for (StockRow& row : rows) {
        if (is_blank(row.exp_dt))
            continue;
        if (row.is_taken_back())
            row.ent_type = stock_mark::taken_back;
        else
            row.ent_type = expiry_has_begun(row.exp_dt, date) ? stock_mark::expired : stock_mark::good;
    }
}

/// Among the newest first, marks come from Z to A when the rows are to be merged, and else from A to Z.
void put_in_order(StockRows& rows, StockOrder order, bool for_merging) {
    if (order == StockOrder::newest_first) {
        std::ranges::stable_sort(rows, std::greater{}, [&](const StockRow& row) {
            // Marks sort as numbers under std::greater: 'B' (66) precedes 'A' (65), but -65
            // precedes -66. When merging, this order also decides which line opens a row and so
            // supplies its expiry, godown and mark.
            return std::pair(for_merging ? row.ent_type : -row.ent_type, row.invrcvdt);
        });
    } else if (order == StockOrder::dearest_first) {
        std::ranges::stable_sort(rows, std::greater{},
                                 [](const StockRow& row) { return std::pair(row.mrp, row.invrcvdt); });
    } else {
        std::ranges::stable_sort(rows, std::less{}, &StockRow::invrcvdt);
    }
}

/// Merges the lines of an item whose stock is kept cumulatively.
class Merger {
public:
    Merger(const Year& year, const StockRequest& request)
        : db_(year.db), request_(request),
          by_batch_(is_blank(year.settings.ac.batch_nat) && year.settings.ac.bat_to_qnt != 'Y') {}

    StockRows merge(const StockRows& lines) {
        if (std::ranges::any_of(lines, &StockRow::is_taken_back))
            read_latest_bought();
        for (const StockRow& line : lines)
            add(row_for(line), line);
        return std::move(rows_);
    }

private:
    using Batch = std::pair<QString, Decimal>;
    using Key = std::tuple<Batch, Decimal, int, bool>;

    // Trailing blanks are cut so that "B12 " and "B12" at one MRP count as the same batch.
    static Batch batch_of(const auto& line) { return {trim_right(line.batch), line.mrp}; }
    Decimal own_rate(const auto& line) const {
        return request_.second_rate ? line.sale_pri_2 : line.wh_sl_rate;
    }

    void read_latest_bought() {
        // The newest receipt comes first, and try_emplace ignores a key it already has, so the
        // latest purchase of each batch stays.
        db_.each<BoughtLine>(
            "SELECT l.p_rec_no, l.batch, l.mrp, l.wh_sl_rate, l.sale_pri_2 FROM purch1 l "
            "LEFT JOIN purchase h ON h.pno = l.pno WHERE l.item_code = ? AND l.rec_type <> 'G' "
            "ORDER BY h.invrcvdt DESC, l.p_rec_no",
            {request_.item_code},
            [&](const BoughtLine& line) { latest_bought_.try_emplace(batch_of(line), line); });
    }

    /// The bought line that a taken-back one stands for; null when there is none.
    const BoughtLine* bought_as(const StockRow& line) const {
        const auto found = line.is_taken_back() ? latest_bought_.find(batch_of(line)) : latest_bought_.end();
        return found == latest_bought_.end() ? nullptr : &found->second;
    }

    StockRow& row_for(const StockRow& line) {
        const BoughtLine* bought = bought_as(line);
        const Decimal rate = bought && !bought->wh_sl_rate.is_zero() ? own_rate(*bought) : own_rate(line);
        const bool by_rate = !by_batch_ || !counts_loose(request_.sale_type);
        // Example with by_batch_ set: batch B1 at MRP 100 has lines at rates 80 and 85. A sale in
        // packs gets two rows; a sale of loose units leaves the rate out of the key and gets one,
        // at the rate of the line that came first.
        const Key key{by_batch_ ? batch_of(line) : Batch{}, by_rate ? rate : Decimal(), line.godown_no,
                      line.billing};
        const auto [place, is_first] = places_.try_emplace(key, rows_.size());
        // With by_line, a line that was not taken back opens its own row even if its key is known,
        // while a taken-back one still joins the first row of its key.
        if (!is_first && (line.is_taken_back() || !request_.by_line))
            return rows_[place->second];

        StockRow& row = rows_.emplace_back();
        row.batch = line.batch;
        row.mrp = line.mrp;
        row.incl_tax = line.incl_tax;
        row.exp_dt = line.exp_dt;
        row.godown_no = line.godown_no;
        row.god_us_cd = line.god_us_cd;
        row.billing = line.billing;
        row.wh_sl_rate = rate;
        row.ent_type = line.is_taken_back() ? stock_mark::taken_back : line.ent_type;
        return row;
    }

    void add(StockRow& row, const StockRow& line) const {
        row.pur_qty += line.pur_qty;
        row.stock += line.stock;
        row.stock1 += line.stock1;
        row.bcase_stk += line.bcase_stk;
        if (!line.pur_rate.is_zero())
            row.pur_rate = line.pur_rate;
        row.invno = line.invno;
        row.invsedt = line.invsedt;
        row.ledcode = line.ledcode;
        row.god_lock = line.god_lock;
        if (counts_loose(request_.sale_type))
            row.boxsize = line.boxsize;

        if (line.is_taken_back()) {
            const BoughtLine* bought = bought_as(line);
            // Goods given back draw on the latest purchase of their batch, or on their own line if
            // no such purchase is found.
            row.p1_rec_no = bought ? bought->p_rec_no : line.p_rec_no;
        } else if (line.stock > 0 && line.invrcvdt >= row.invrcvdt) {
            // The row draws on its newest line that still has stock; on equal dates the one added
            // later wins.
            row.invrcvdt = line.invrcvdt;
            row.p1_rec_no = line.p_rec_no;
        }
    }

    db::Connection& db_;
    const StockRequest& request_;
    // Whether batch and MRP are part of a row's key; if not, rate, godown and billing alone keep
    // rows apart.
    bool by_batch_;
    std::map<Batch, BoughtLine> latest_bought_;
    // Holds indices, not pointers, because rows_ may move its elements as it grows.
    std::map<Key, std::size_t> places_;
    StockRows rows_;
};

/// Takes the holdings off a row; false when they leave nothing of it.
bool take_off(StockRow& row, const std::vector<Held>& holdings, bool loose) {
    // Holding 25 loose units at 10 a pack takes 2.5 off stock and 25 off stock1. A quantity
    // lowered since the last save is negative here and gives stock back. A row without holdings
    // stays, whatever its stock.
    for (const Held& held : holdings) {
        const int boxsize = std::max(held.boxsize, 1);
        row.stock -= loose ? held.quantity / boxsize : held.quantity;
        row.stock1 -= loose ? held.quantity : held.quantity * boxsize;
        if (row.stock <= 0)
            return false;
    }
    return true;
}

StockRows less_held(db::Connection& db, StockRows rows, bool cumulative, bool loose) {
    if (rows.empty())
        return rows;
    const std::string line = cumulative ? "p1_rec_no" : "p_rec_no";
    std::map<int, std::vector<Held>> holdings;
    // Only the unsaved part counts: a line saved at 5 and raised to 8 holds 3.
    db.each<Held>("SELECT " + line + " AS line, quantity - old_quantity AS quantity, boxsize FROM tsl " +
                      "WHERE quantity > 0 AND " + line + " <> 0 ORDER BY idtsl",
                  {}, [&](const Held& held) { holdings[held.line].push_back(held); });
    StockRows left;
    for (StockRow& row : rows) {
        if (take_off(row, holdings[cumulative ? row.p1_rec_no : row.p_rec_no], loose))
            left.push_back(std::move(row));
    }
    return left;
}

} // namespace

BatchStock prepare_stock(const Year& year, const StockRequest& request) {
    const db::Snapshot snapshot(year.db);
    const ItemOptions item = read_options(year.db, request);
    // A van's stock is neither listed by serial nor merged, so a van overrides both options of the
    // item.
    const bool serials = !request.van && item.lists_serials();
    const bool cumulative = !request.van && item.cum_stk;
    const bool loose = counts_loose(request.sale_type);
    const auto order = static_cast<StockOrder>(year.settings.ask.stk_order_in_sl);

    StockRows rows = (request.van ? van_stock : serials ? serial_stock : general_stock)(year, request);
    // Goods received on the document's own day stay, as does a row without a receipt date, since a
    // null QDate precedes any valid one.
    if (year.settings.inf.albk_dt_sl != 'Y')
        std::erase_if(rows, [&](const StockRow& row) { return row.invrcvdt > request.date; });

    if (!cumulative) {
        put_in_order(rows, order, false);
    } else if (!serials) {
        if (order == StockOrder::newest_first)
            mark_by_expiry(rows, request.date);
        put_in_order(rows, order, true);
        rows = Merger(year, request).merge(rows);
    }

    rows = less_held(year.db, std::move(rows), cumulative, loose);
    if (loose && !serials) {
        for (StockRow& row : rows)
            row.stock2 = loose_stock_text(row.stock1, row.boxsize);
    }
    return {item, std::move(rows)};
}

QString loose_stock_text(Decimal units, int boxsize) {
    boxsize = std::max(boxsize, 1);
    const QString shown = units.text(2).rightJustified(8);
    // The rest has two digits, or three from a box size of 100: 250 at 100 a pack ends in
    // "/2.050". Taking abs leaves the minus sign to the units and packs.
    const QString rest = (units % boxsize).abs().text(0).rightJustified(boxsize < 100 ? 2 : 3, u'0');
    return shown + '/' + (units / boxsize).trunc().text() + '.' + rest;
}

} // namespace lookups
