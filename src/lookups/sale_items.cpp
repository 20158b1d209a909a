/*
 * Builds the list of items that can be sold and keeps a copy of it current from the queue table
 * `tproduct1`. `create_item_sale` reads the whole list; `upd_item_list` re-reads only the items
 * queued for its own connection. Both go through the same query builder, `append` and
 * `put_in_order`, because `rows_of` and `add_moved_stock` find a code by binary search and need
 * the list sorted. `queue_item_change` fills the queue, which is emptied by applying it or by
 * `forget_queued_items`.
 */
#include "lookups/sale_items.h"

#include "session/year.h"

#include <algorithm>
#include <set>

namespace lookups {

DB_ROW(SaleItem, item_code, is_alias, item_name, item_w_spc, packsize, prod_code, barcode, idprod_pack,
       boxsize, under, compcode, com_nm, com_nm_cd, under2, sec_grp, type_code, cat_name, prd_cate, loc_code,
       rack, hsncode, rate1, rate2, srate1, mrp1, pur_rate, p_bonus, p_dis, gst, sl_ic2, stock_qnt,
       stock1_qnt, case_stk, bstock_qnt, bstock1_qn, bcase_stk, brk_stock, prd_type, mrp_prod, cum_stk, batch,
       expiry, ask_serial, special, near_exp, hidden, stock)

namespace {

struct MovedStock {
    int item_code = 0;
    Decimal stock_qnt, stock1_qnt, case_stk;
};
DB_ROW(MovedStock, item_code, stock_qnt, stock1_qnt, case_stk)

struct QueuedChange {
    // Rises with each queued change; `upd_item_list` reads in this order and uses the last one as
    // the limit of what it may delete.
    int idtproduct1 = 0;
    int item_code = 0;
    bool yes_deleted = false;
};
DB_ROW(QueuedChange, idtproduct1, item_code, yes_deleted)

constexpr auto shared_columns =
    "p.item_code, p.item_w_spc, p.boxsize, p.under, company.item_code AS compcode, "
    "company.item_name AS com_nm, company.packsize AS com_nm_cd, p.under2, second.mfg_name AS sec_grp, "
    "p.type_code, category.mfg_name AS cat_name, category.user_code AS prd_cate, p.loc_code, "
    "city.city_name AS rack, hsn.hsncode, p.rate2, p.srate1, p.mrp1, p.pur_rate, p.p_bonus, p.p_dis, p.gst, "
    "p.sl_ic2, p.stock1_qnt, p.case_stk, p.bstock_qnt, p.bstock1_qn, p.bcase_stk, p.brk_stock, p.prd_type, "
    "p.mrp_prod, p.cum_stk, p.batch, p.expiry, p.ask_serial, p.special, p.near_exp, p.hidden, p.stock";

// Left joins, so an item whose company, group, category, rack or HSN row is missing still gets its
// row.
constexpr auto looked_up = " LEFT JOIN product1 company ON company.item_code = p.under"
                           " LEFT JOIN mfg second ON second.mfg_code = p.under2"
                           " LEFT JOIN mfg category ON category.mfg_code = p.type_code"
                           " LEFT JOIN city ON city.city_code = p.loc_code"
                           " LEFT JOIN hsn ON hsn.idhsn = p.idhsn";

/// What differs between a list of items and a list of their packs.
struct Listing {
    const char* columns;
    // Must give `product1` the alias `p`, which the shared columns, the joins and the filter all
    // refer to.
    const char* tables;
    // Pasted after a WHERE clause that is already open, so it is empty or begins with " AND".
    const char* condition;
    const char* order;
};
constexpr Listing by_item{"p.packsize, p.prod_code, p.rate1, p.stock_qnt", "product1 p", "", ""};
// Inner joins: an item without packs gets no row, and one with three packs gets three for its name
// and three for its alias.
constexpr Listing by_pack{
    "packing.mfg_name AS packsize, CONCAT(p.prod_code, '+', pack.idprod_pack) AS prod_code, "
    "pack.sale_price AS rate1, pack.stock AS stock_qnt, pack.idprod_pack",
    "product1 p JOIN prod_pack pack ON pack.item_code = p.item_code "
    "JOIN mfg packing ON packing.mfg_code = pack.pack_code",
    " AND p.hidden <> 'Y' AND p.prd_type <> 'V'", " ORDER BY idprod_pack"};

bool sells_packs(const Year& year) { return year.settings.inf.pack_master == 'Y'; }

/// The query for the name rows and alias rows of the items that meet `only`.
std::string prep_str_for_product_sl(const Year& year, const std::string& only) {
    const Listing& listing = sells_packs(year) ? by_pack : by_item;
    // Used in both halves of the union, which keeps their columns alike. It also puts `only` in
    // twice, so a caller with a placeholder there must pass its value twice.
    const std::string rest = std::string(year.settings.ac.barcode == 'Y' ? "p.barcode, " : "") +
                             listing.columns + ", " + shared_columns + " FROM " + listing.tables + looked_up +
                             " WHERE p.grp_prod = 'P'" + listing.condition + only;
    // The column names come from the first SELECT, so the alias arrives as `item_name` too. An
    // ORDER BY at the end sorts the whole union, not just its second half.
    return "SELECT 0 AS is_alias, p.item_name, " + rest + " UNION ALL SELECT 1, p.alias_name, " + rest +
           " AND p.alias_name <> '' AND p.under <> 0" + listing.order;
}

void append(SaleItems& items, db::Connection& db, const std::string& sql, const db::Values& values = {}) {
    db.each<SaleItem>(sql, values, [&](SaleItem& item) {
        item.uitem_name = item.item_name.toUpper();
        items.push_back(std::move(item));
    });
}

// False sorts before true, so code 7 gives its name row, its alias row, then a profile with that
// code. The sort is stable, so packs of one item stay in the order the query gave them.
void put_in_order(SaleItems& items) {
    std::ranges::stable_sort(items, {}, [](const SaleItem& item) {
        return std::tuple(item.item_code, item.is_profile(), item.is_alias);
    });
}

void add_moved_stock(db::Connection& db, SaleItems& items) {
    db.each<MovedStock>("SELECT item_code, SUM(stock_qnt) AS stock_qnt, SUM(stock1_qnt) AS stock1_qnt, "
                        "SUM(case_stk) AS case_stk FROM xtsl GROUP BY item_code",
                        {}, [&](const MovedStock& moved) {
                            // Needs the list in order of item codes, so this runs after
                            // `put_in_order`.
                            const auto rows =
                                std::ranges::equal_range(items, moved.item_code, {}, &SaleItem::item_code);
                            // Items precede profiles of the same code, so a profile in front means
                            // that no item bears the code.
                            if (rows.empty() || rows.front().is_profile())
                                return;
                            // Only the first row of the code takes the sums; its other rows keep
                            // the figures that were read.
                            rows.front().stock_qnt += moved.stock_qnt;
                            rows.front().stock1_qnt += moved.stock1_qnt;
                            rows.front().case_stk += moved.case_stk;
                        });
}

/// A row that is read again keeps its stock, which holds what open sale windows have moved.
void keep_stock(SaleItem& fresh, const SaleItems& items) {
    for (const SaleItem& old : rows_of(items, fresh.item_code)) {
        // Rows match on name or alias and on pack, so each pack gets its own figures back. An item
        // new to the list finds no match and keeps the stock just read.
        if (old.is_profile() || old.is_alias != fresh.is_alias || old.idprod_pack != fresh.idprod_pack)
            continue;
        for (const auto figure :
             {&SaleItem::stock_qnt, &SaleItem::stock1_qnt, &SaleItem::case_stk, &SaleItem::bstock_qnt,
              &SaleItem::bstock1_qn, &SaleItem::bcase_stk, &SaleItem::brk_stock})
            fresh.*figure = old.*figure;
    }
}

} // namespace

SaleItems create_item_sale(const Year& year) {
    SaleItems items;
    append(items, year.db, prep_str_for_product_sl(year, {}));
    // Profiles are rows of `mfg`, not of `product1`. The constant 'F' makes `is_profile` true for
    // them, which keeps them apart from items with the same code.
    if (!sells_packs(year)) {
        append(items, year.db,
               "SELECT mfg_name AS item_name, mfg_code AS item_code, 'F' AS prd_type, 'N' AS hidden, "
               "'Y' AS stock, 1 AS boxsize FROM mfg WHERE ent_type = 'F'");
    }
    put_in_order(items);
    add_moved_stock(year.db, items);
    return items;
}

void upd_item_list(const Year& year, SaleItems& items) {
    // In rising order, so that `queue.back()` below holds the highest number read.
    const auto queue = year.db.all<QueuedChange>("SELECT idtproduct1, item_code, yes_deleted FROM tproduct1 "
                                                 "WHERE conid = CONNECTION_ID() ORDER BY idtproduct1");
    if (queue.empty())
        return;
    std::set<int> changed;
    std::set<int> deleted;
    for (const QueuedChange& change : queue) {
        changed.insert(change.item_code);
        if (change.yes_deleted)
            deleted.insert(change.item_code);
    }

    SaleItems fresh;
    // The set of codes is given twice, once for each half of the union.
    append(fresh, year.db, prep_str_for_product_sl(year, " AND p.item_code IN (?)"),
           {db::list(changed), db::list(changed)});
    std::erase_if(fresh, [&](const SaleItem& item) { return deleted.contains(item.item_code); });
    // Must come before the old rows are erased, as their stock is copied from them.
    for (SaleItem& item : fresh)
        keep_stock(item, items);
    // A profile may share its code with a changed item and is not read again here, so it has to
    // stay.
    std::erase_if(
        items, [&](const SaleItem& item) { return !item.is_profile() && changed.contains(item.item_code); });
    items.insert(items.end(), fresh.begin(), fresh.end());
    // The fresh rows were added at the end; without a new sort, searches by code would fail.
    put_in_order(items);

    // What another copy has queued meanwhile stays for the next time.
    year.db.exec("DELETE FROM tproduct1 WHERE conid = CONNECTION_ID() AND idtproduct1 <= ?",
                 {queue.back().idtproduct1});
}

void queue_item_change(db::Connection& db, int item_code, bool deleted) {
    // Drops older entries for the item on every connection, so its latest change replaces them.
    db.exec("DELETE FROM tproduct1 WHERE item_code = ?", {item_code});
    // Adds one row per connection to this database: with three open, three rows, each under the id
    // that its owner gets from CONNECTION_ID().
    db.exec("INSERT INTO tproduct1 (conid, item_code, yes_deleted) SELECT id, ?, ? "
            "FROM information_schema.processlist WHERE UPPER(db) = UPPER(DATABASE())",
            {item_code, deleted});
}

void forget_queued_items(db::Connection& db) {
    db.exec("DELETE FROM tproduct1 WHERE conid = CONNECTION_ID()");
}

// Empty when no row has the code. The span points into `items`, so it must not be used after the
// list is changed.
std::span<const SaleItem> rows_of(const SaleItems& items, int item_code) {
    return std::ranges::equal_range(items, item_code, {}, &SaleItem::item_code);
}

} // namespace lookups
