/*
 * Reads the purchase lines of an item as rows of stock for a document line to draw on.
 * `general_stock` merges two queries in `read_lines`, drops unbilled rows the window may not see,
 * then adds serials, vehicle details or barcodes with further queries matched on `p_rec_no`.
 * `serial_stock` gives one row per serial instead, and `van_stock` takes its quantities from the
 * request, using the database only for the lines' other details. The SQL fragments at the top are
 * shared and rely on the same table aliases: `l` for the line, `h` for its invoice, `y` for its
 * carried row and `g` for its godown.
 */
#include "lookups/stock_lines.h"

#include "core/case_size.h"
#include "core/deal.h"
#include "core/text.h"
#include "session/codes.h"
#include "session/year.h"

#include <algorithm>
#include <map>

namespace lookups {
namespace {

/// A row with the stored figures from which others are worked out.
struct StoredLine : StockRow {
    // What was paid for the line and for how many; together they give `pur_rate`.
    Decimal quantity, pur_price;
    QString casesize;
    Decimal bought; ///< this and the next two are those of the first purchase
    QString free, deal;
};
DB_ROW(StoredLine, p_rec_no, pp_rec_no, pno, rec_type, ent_type, ledcode, invno, invsedt, invrcvdt, batch,
       exp_dt, item_descr, mrp, incl_tax, wh_sl_rate, sale_pri_2, case_rate, stock, stock1, boxsize,
       godown_no, god_us_cd, god_lock, locked, billing, serial_no, serial_no2, serial_no3, serial_no4,
       quantity, pur_price, casesize, bought, free, deal)

struct LineText {
    // Serves queries that yield one text per line; they rename their columns to these two.
    int p_rec_no = 0;
    QString text;
};
DB_ROW(LineText, p_rec_no, text)

const std::string batch_columns =
    "l.p_rec_no, l.batch, l.exp_dt, l.mrp, l.wh_sl_rate, l.sale_pri_2, l.case_rate, l.boxsize";
const std::string stock_columns = "l.rec_type, l.stock, l.stock1, l.casesize";
const std::string line_columns = "l.pno, l.incl_tax, l.locked, l.godown_no, g.user_code AS god_us_cd";
const std::string serial_columns = "s.serial_no, s.serial_no2, s.serial_no3, s.serial_no4";
// The invoice is preferred, and the carried row fills in where there is none. `billing` is true
// when the line also stands in `bpurch1`.
const std::string origin_columns =
    "COALESCE(h.ledcode, y.ledcode) AS ledcode, COALESCE(h.invno, y.invno) AS invno, "
    "COALESCE(h.invsedt, y.invsedt) AS invsedt, IF(l.rec_type = 'G', '', l.item_descr) AS item_descr, "
    "b.p_rec_no IS NOT NULL AS billing";
// The carried row `y` is joined only to lines with `pno` 0, those without an invoice of their own.
const std::string lines_with_origins = std::string(" FROM purch1 l LEFT JOIN purchase h ON h.pno = l.pno"
                                                   " LEFT JOIN ") +
                                       first_carry_rows +
                                       " y ON l.pno = 0 AND y.t_p_rec_no = l.p_rec_no"
                                       " LEFT JOIN bpurch1 b ON b.p_rec_no = l.p_rec_no"
                                       " LEFT JOIN godown g ON g.godown_no = l.godown_no";

// Godowns can lock a line only while the company asks for them; otherwise the column is a constant
// 0.
std::string godown_lock(const Year& year) {
    return year.settings.ask.ask_godown == 'Y' ? "g.alow_sale <> 'Y' AS god_lock" : "0 AS god_lock";
}

/// The test for a line that has stock to offer. Its values are the item and the branch.
std::string in_stock(const Year& year, SaleType sale_type) {
    // Branch 0 matches every line, since 0 is in the list itself; branch 3 matches only lines with
    // `br_code` 3.
    const std::string of_item = " WHERE l.item_code = ? AND ? IN (0, l.br_code)";
    // With this setting, lines whose stock is used up are listed as well.
    if (year.settings.ask.sh_all_bat_in_sale == 'Y')
        return of_item;
    // In loose sales a pack of several units needs at least one whole unit left: with `boxsize` 10
    // a `stock1` of 0.5 is left out, with `boxsize` 1 it is offered.
    return of_item + (counts_loose(sale_type) ? " AND IF(l.boxsize > 1, l.stock1 >= 1, l.stock1 > 0)"
                                              : " AND l.stock > 0");
}

StockRow worked_out(StoredLine line) {
    const bool is_deal = Deal::when_deal_is_above_0(line.free, line.deal).applies;
    // Free goods count as bought only when no deal applies: 10 bought with 2 free gives 12, but
    // under a deal it stays 10.
    line.pur_qty = line.bought + (is_deal ? Decimal() : leading_number(line.free).round(2));
    line.bcase_stk = CaseSize::from_text(line.casesize).cases_of(line.stock);
    // 500 paid for 20 gives a rate of 25. A quantity of zero cannot be divided by, so the price
    // itself is used.
    line.pur_rate = line.quantity.is_zero() ? line.pur_price : line.pur_price / line.quantity;
    // Returns only the `StockRow` part; the stored figures are dropped once they have been used.
    return line;
}

std::vector<StockRow> read_lines(const Year& year, const StockRequest& request) {
    std::vector<StockRow> rows;
    const auto add = [&](StoredLine& line) { rows.push_back(worked_out(std::move(line))); };
    // The values follow the order of the placeholders: item and branch in `in_stock`, then the
    // supplier, where 0 means any. The CASE takes the first branch that fits: a 'G' line needs its
    // invoice, goods in transit are refused, a line without an invoice must be of type 'O' or 'T',
    // and the rest need an invoice whose state is not 'X'. If that invoice is missing, the
    // comparison yields NULL and the line is left out.
    year.db.each<StoredLine>(
        "SELECT DISTINCT " + batch_columns + ", " + stock_columns + ", " + line_columns + ", " +
            origin_columns + ", " + godown_lock(year) +
            ", l.quantity, l.pur_price, IF(l.pno = 0, y.quantity, l.quantity) AS bought, "
            "IF(l.pno = 0, y.free, l.free) AS free, IF(l.pno = 0, y.deal, l.deal) AS deal, "
            "IF(l.rec_type = 'T', t.tran_date, COALESCE(h.invrcvdt, y.invrcvdt)) AS invrcvdt" +
            lines_with_origins + " LEFT JOIN gud_tran t ON l.rec_type = 'T' AND t.n_p_rec_no = l.p_rec_no" +
            in_stock(year, request.sale_type) +
            " AND l.locked <> 'Y' AND l.not_ef_stk <> 'Y' AND ? IN (0, COALESCE(h.ledcode, y.ledcode))"
            " AND CASE WHEN l.rec_type = 'G' THEN h.pno IS NOT NULL WHEN l.in_transit = 'Y' THEN FALSE"
            " WHEN l.pno = 0 THEN l.rec_type IN ('O', 'T') ELSE h.inv_stat <> 'X' END",
        {request.item_code, request.br_code, request.ledcode}, add);
    // Lines produced by a stock conversion take number and dates from the conversion document.
    // They are marked as billed, so the filter in `general_stock` never drops them.
    year.db.each<StoredLine>(
        "SELECT DISTINCT " + batch_columns + ", " + stock_columns +
            ", l.quantity AS bought, l.free, l.deal, c.conv_id AS pno, c.doc_no AS invno, c.date AS invsedt, "
            "c.date AS invrcvdt, 'Y' AS incl_tax, 1 AS billing "
            "FROM purch1 l JOIN conv_stk c ON c.p_rec_no = l.p_rec_no AND c.nature = 'I'" +
            in_stock(year, request.sale_type),
        {request.item_code, request.br_code}, add);
    // Mixes the results of the two queries into one order.
    std::ranges::sort(rows, {}, &StockRow::p_rec_no);
    return rows;
}

/// Hands each row the first of the query's results for its line. The query's only value is the lines.
template <class Detail, class Apply>
void add_details(db::Connection& db, std::vector<StockRow>& rows, const std::string& sql, Apply apply) {
    std::map<int, Detail> details;
    // `try_emplace` ignores later results for a line already in the map, so the query's ORDER BY
    // decides which one wins.
    db.each<Detail>(sql, {db::list(rows | std::views::transform(&StockRow::p_rec_no))},
                    [&](const Detail& detail) { details.try_emplace(detail.p_rec_no, detail); });
    // A row for which nothing was found keeps the values it had.
    for (StockRow& row : rows) {
        if (const auto found = details.find(row.p_rec_no); found != details.end())
            apply(row, found->second);
    }
}

// A line with several serials gets those of its lowest `pp_rec_no` only. `StoredLine` serves as
// the detail type because it already holds the line number and the serial fields.
void add_serials(db::Connection& db, std::vector<StockRow>& rows) {
    add_details<StoredLine>(db, rows,
                            "SELECT s.p_rec_no, " + serial_columns +
                                " FROM purch2 s WHERE ent_type = 'P' AND p_rec_no IN (?) ORDER BY pp_rec_no",
                            [](StockRow& row, const StockRow& first) {
                                row.serial_no = first.serial_no;
                                row.serial_no2 = first.serial_no2;
                                row.serial_no3 = first.serial_no3;
                                row.serial_no4 = first.serial_no4;
                            });
}

void add_vehicle_details(db::Connection& db, std::vector<StockRow>& rows) {
    add_details<LineText>(db, rows,
                          "SELECT s_no AS p_rec_no, narration AS text FROM narration "
                          "WHERE ent_type = 'P3' AND s_no IN (?) ORDER BY auto_id",
                          [](StockRow& row, const LineText& details) {
                              // The narration holds fields of fixed width: 25 characters for the
                              // engine, 25 for the chassis, 20 for the battery and 25 for the
                              // colour. If the text ends early, the fields beyond its end come out
                              // empty.
                              row.engine_no = details.text.mid(0, 25).trimmed();
                              row.chasis_no = details.text.mid(25, 25).trimmed();
                              row.battery = details.text.mid(50, 20).trimmed();
                              row.colour = details.text.mid(70, 25).trimmed();
                          });
}

// The barcode overwrites `batch`, and a line without one goes on showing its batch.
void show_barcodes_as_batches(db::Connection& db, std::vector<StockRow>& rows) {
    add_details<LineText>(db, rows,
                          "SELECT p_rec_no, barcode AS text FROM purch_jewel "
                          "WHERE rec_type = 'P' AND p_rec_no IN (?) ORDER BY auto_id",
                          [](StockRow& row, const LineText& barcode) { row.batch = barcode.text; });
}

} // namespace

std::vector<StockRow> general_stock(const Year& year, const StockRequest& request) {
    std::vector<StockRow> rows = read_lines(year, request);
    // Unbilled lines are seen only on side A, and there only at bill level 1 or when the company
    // shows all stock.
    const bool sees_unbilled =
        year.side == Side::A && (request.bill_level == 1 || year.settings.ask.all_stk_sl == 'Y');
    // Done before the details are added, so that those are looked up only for rows that remain.
    std::erase_if(rows, [&](const StockRow& row) { return !row.billing && !sees_unbilled; });
    for (StockRow& row : rows) {
        // Retail offers whole units of a divided pack: a `stock1` of 12.5 becomes 12.
        if (request.sale_type == SaleType::Retail && row.boxsize > 1)
            row.stock1 = row.stock1.trunc();
    }
    add_serials(year.db, rows);
    if (request.sale_type == SaleType::Vehicle)
        add_vehicle_details(year.db, rows);
    if (request.sale_type == SaleType::Jewellery)
        show_barcodes_as_batches(year.db, rows);
    return rows;
}

std::vector<StockRow> serial_stock(const Year& year, const StockRequest& request) {
    std::vector<StockRow> rows;
    // The join to `purch2` repeats the line for each of its serials still in stock, so a line with
    // four such serials gives four rows.
    year.db.each<StoredLine>(
        "SELECT " + batch_columns + ", " + line_columns + ", " + origin_columns + ", " + godown_lock(year) +
            ", " + serial_columns +
            ", s.pp_rec_no, s.ent_type, COALESCE(h.invrcvdt, y.invrcvdt) AS invrcvdt" + lines_with_origins +
            " JOIN purch2 s ON s.p_rec_no = l.p_rec_no AND s.ent_type IN ('P', '2') AND s.stock = 'Y'"
            " WHERE l.item_code = ? AND l.locked <> 'Y' AND l.rec_type <> 'C'"
            " AND (l.pno <> 0 OR l.rec_type = 'O') ORDER BY s.pp_rec_no",
        {request.item_code}, [&](StoredLine& serial) {
            // Each row stands for a single piece, whatever the stock of its line; `worked_out` is
            // not used here.
            serial.stock = serial.stock1 = serial.bcase_stk = serial.pur_qty = 1;
            // Compares the serial's own number, not the line's, so other serials of the same line
            // stay on offer.
            if (!request.serials_taken.contains(serial.pp_rec_no))
                rows.push_back(std::move(serial));
        });
    return rows;
}

// `request.van` must be set, as it is dereferenced without a test.
std::vector<StockRow> van_stock(const Year& year, const StockRequest& request) {
    std::map<int, StockRow> billed;
    year.db.each<StoredLine>(
        "SELECT " + batch_columns + ", " + line_columns + ", 1 AS billing" + lines_with_origins +
            " WHERE l.item_code = ? AND b.p_rec_no IN (?)",
        {request.item_code, db::list(*request.van | std::views::transform(&VanStock::p_rec_no))},
        [&](const StockRow& line) { billed[line.p_rec_no] = line; });
    std::vector<StockRow> rows;
    for (const VanStock& loaded : *request.van) {
        // The query returned only lines of this item that are in `bpurch1`; whatever else the van
        // carries is passed over.
        if (!billed.contains(loaded.p_rec_no))
            continue;
        // A copy, because the van may hold one line in several loads; each then has a row with its
        // own quantity and `s_rec_no`.
        StockRow& row = rows.emplace_back(billed[loaded.p_rec_no]);
        row.stock = row.stock1 = loaded.stock_qnt;
        row.bcase_stk = loaded.bcase_stk;
        row.s_rec_no = loaded.s_rec_no;
    }
    return rows;
}

} // namespace lookups
