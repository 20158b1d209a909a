/*
 * Fetches from the database what a purchase or sale line needs for its valuation: extra costs, the
 * terms behind a purchase cost, and schemes. Where one amount is wanted and several rows match,
 * the lowest auto_id decides.
 */
#include "stock/valuation/stored_lines.h"

#include "db/by_code.h"
#include "db/connection.h"
#include "session/codes.h"

namespace stock {

DB_ROW(PurchaseLine, quantity, free, deal, pur_price, discount, discount1, disc_amt, disc_mth, exc_rate,
       calcode, cst, vat_amt, vat_on_mrp, tax_in_rt, cash_dis)

namespace {

/// Return and order lines keep their schemes in the same table, under numbers of their own.
const std::string sale_scheme_rows = " FROM oth_info WHERE ent_type = 'SLSC' AND src_type NOT IN ('R', 'O')";

} // namespace

Decimal vat_extra_cost(db::Connection& db, int p_rec_no) {
    return db.value<Decimal>(
        "SELECT amount FROM vat_eff WHERE data_type = 'P' AND sorc_rec = ? ORDER BY auto_id LIMIT 1",
        {p_rec_no});
}

Decimal gst_extra_cost(db::Connection& db, int p_rec_no) {
    return db.value<Decimal>("SELECT amount FROM stk_eff WHERE p_rec_no = ? ORDER BY auto_id LIMIT 1",
                             {p_rec_no});
}

PurchaseCost chk_p_cost(db::Connection& db, int p_rec_no) {
    // A blank vat_on on the line falls back to that of the purchase. A line with purchase number 0
    // takes its cash discount from the carried row instead. The left joins keep a line that has no
    // match in either table.
    auto line = db.value<PurchaseLine>(std::string(R"(
        SELECT p1.quantity, p1.free, p1.deal, p1.pur_price, p1.discount, p1.discount1, p1.disc_amt,
               p1.disc_mth, p1.exc_rate, p1.calcode, p1.cst, p1.vat_amt, p1.tax_in_rt,
               IF(p1.vat_on = '', p.vat_on, p1.vat_on) = 'M' AS vat_on_mrp,
               IF(p1.pno = 0, ly.cash_dis, p.cash_dis) AS cash_dis
        FROM purch1 p1
        LEFT JOIN purchase p ON p.pno = p1.pno
        LEFT JOIN )") + first_carry_rows + " ly ON ly.t_p_rec_no = p1.p_rec_no WHERE p1.p_rec_no = ?",
                                       {p_rec_no});
    // The main query does not supply this amount, so it must be set before flat_rate_calc gets the
    // line.
    line.extra_cost = vat_extra_cost(db, p_rec_no);
    return flat_rate_calc(line);
}

Decimal sale_scheme(db::Connection& db, int s_rec_no) {
    return db.value<Decimal>(
        "SELECT on_amt" + sale_scheme_rows + " AND src_rec_no = ? ORDER BY auto_id LIMIT 1", {s_rec_no});
}

// Reads the schemes of all sale lines in one query, keyed by line number, which spares a caller
// with many lines a query for each.
std::unordered_map<int, Decimal> sale_schemes(db::Connection& db) {
    return db::by_code<Decimal>(db, "SELECT src_rec_no AS code, on_amt AS value" + sale_scheme_rows +
                                        " ORDER BY auto_id");
}

} // namespace stock
