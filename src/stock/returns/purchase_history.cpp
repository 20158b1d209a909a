/*
 * Finds where an item's goods were bought and gives the answer as purchase terms. Batches on a
 * purchase and batches carried into a year's opening stock are joined to different tables but read
 * into one row type, so the same code turns both into terms. One path goes through the item's
 * years, collects its batches and then drops the carried ones whose origin was collected too. The
 * other follows a sale line's draws to one batch and puts that batch's terms on the return line.
 */
#include "stock/returns/purchase_history.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "core/expiry.h"
#include "core/text.h"
#include "lookups/deal.h"
#include "session/codes.h"
#include "session/connections.h"
#include "session/session.h"
#include "stock/returns/year_chain.h"

#include <set>

namespace stock {
namespace {

/// A batch, with the invoice of its purchase or of the purchase that it was carried from.
struct InvoicedBatch {
    // `is_carried` and `prv_prec` are filled by the carried query of `pur_inv_list`, `vat_on_fr`
    // and `header_vat_on` by the queries that add `header_terms`. Elsewhere the defaults given
    // here have to hold.
    int p_rec_no = 0, prv_prec = 0, ledcode = 0, boxsize = 0;
    bool is_carried = false, vat_on_fr = false;
    QString ledname, invno, batch, exp_dt, free, deal, calcode;
    QDate invsedt;
    Decimal mrp, quantity, pur_price, wh_sl_rate, discount, cst, bst, exc_rate;
    /// Of a carry row of goods taken back in loose units: those loose units and their box size, which its
    /// price is for too.
    Decimal loose, loose_box;
    char vat_on = ' ', header_vat_on = ' ', tax_o_free = ' ', incl_tax = ' ';

    char tax_basis() const { return vat_on == ' ' ? header_vat_on : vat_on; }
    /// The price of one pack of what the terms' price paid for.
    Decimal price_per_pack() const {
        // Reckons in loose units, so that packs and loose units add up: 100 paid for 2 packs and 5
        // loose units of a box of 10 gives 100 * 10 / (2 * 10 + 5) = 40 a pack. Without loose
        // units the box size cancels out, and with no goods at all the price is 0.
        const Decimal box = or_one(loose_box);
        return divided_or_zero(pur_price * box, quantity * box + loose);
    }
};
DB_ROW(InvoicedBatch, p_rec_no, prv_prec, ledcode, boxsize, is_carried, vat_on_fr, ledname, invno, batch,
       exp_dt, free, deal, calcode, invsedt, mrp, quantity, pur_price, wh_sl_rate, discount, cst, bst,
       exc_rate, loose, loose_box, vat_on, header_vat_on, tax_o_free, incl_tax)

// In the queries `p` is the batch, and `h` its purchase or its row of `l_y_stk`.
const std::string bought = " JOIN purchase h ON h.pno = p.pno AND p.rec_type <> 'O' ";
// A batch of type 'O' matches this join and not `bought`, so the two never give the same batch
// twice.
const std::string carried =
    std::string(" JOIN ") + first_carry_rows + " h ON h.t_p_rec_no = p.p_rec_no AND p.rec_type = 'O' ";
const std::string header_terms = ", h.vat_on AS header_vat_on, h.vat_on_fr";

/// The columns of an `InvoicedBatch`, whose price terms are those of table `priced`.
std::string select_batch(char priced) {
    // The text stops before FROM, so that callers can add columns of their own ahead of the joins.
    // It names `h` in either case, so one of the two joins has to follow.
    std::string sql = "SELECT p.p_rec_no, p.boxsize, p.batch, p.exp_dt, p.calcode, p.mrp, p.wh_sl_rate, "
                      "p.exc_rate, p.vat_on, p.tax_o_free, p.incl_tax, h.ledcode, h.invno, h.invsedt";
    for (const char* column : {"quantity", "free", "deal", "pur_price", "discount", "cst", "bst"})
        sql += std::string(", ") + priced + '.' + column;
    // A carry row's price also covers its loose units. The batch's own price does not, so zeros
    // leave `price_per_pack` with price divided by quantity.
    sql += priced == 'h' ? ", h.l_qnt AS loose, h.boxsize AS loose_box" : ", 0 AS loose, 0 AS loose_box";
    return sql;
}

QString written_deal(const InvoicedBatch& batch) { return batch.free.trimmed() + '+' + batch.deal.trimmed(); }

PurchaseTerms terms_of(const InvoicedBatch& batch) {
    return {.ledcode = batch.ledcode,
            .inv_no = batch.invno,
            .inv_date = batch.invsedt,
            .pur_price = batch.price_per_pack(),
            .pr_vat_on = batch.vat_on,
            .ptax_o_fre = batch.tax_o_free,
            .p_disc = batch.discount,
            .p_freedeal = lookups::deal_chk(batch.quantity, batch.free),
            .p_exc_rate = batch.exc_rate,
            .p_bst = batch.bst,
            .p_cst = batch.cst,
            .p_calcode = batch.calcode};
}

BoughtLine line_of(const InvoicedBatch& batch, const ItemInYear& year) {
    PurchaseTerms terms = terms_of(batch);
    // Replaces the deal that `terms_of` worked out from quantity and free goods with the one
    // written on the batch, such as "10+1".
    if (Deal::when_deal_is_given(batch.free, batch.deal).applies)
        terms.p_freedeal = written_deal(batch);
    // The purchase's mark counts only where the line has no tax basis of its own.
    if (batch.vat_on == ' ' && batch.vat_on_fr)
        terms.ptax_o_fre = 'Y';
    return {.p_rec_no = batch.p_rec_no,
            .ccode = year.ccode,
            .rec_type = batch.is_carried ? 'Y' : 'P',
            .prv_prec = batch.prv_prec,
            .prv_ccode = year.backcode,
            .ledname = batch.ledname,
            .batch = batch.batch,
            .exp_dt = slashed_expiry(batch.exp_dt),
            .mrp = batch.mrp,
            .quantity = batch.quantity + free_on_top(batch.free, batch.deal),
            .rate = batch.wh_sl_rate,
            .vat_on = batch.vat_on,
            .pvat_on = batch.tax_basis(),
            .incl_tax = batch.incl_tax,
            .terms = terms};
}

// Batches with a purchase are tried first; a carried batch is looked for when the sale line drew
// on none of those. Its price terms then come from the carry row.
std::optional<InvoicedBatch> first_batch_drawn(db::Connection& db, int s_rec_no) {
    const std::string drawn = " FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no";
    const std::string first = "WHERE d.rec_type = 'S' AND d.s_rec_no = ? ORDER BY d.auto_id LIMIT 1";
    const auto batch =
        db.first<InvoicedBatch>(select_batch('p') + header_terms + drawn + bought + first, {s_rec_no});
    return batch ? batch : db.first<InvoicedBatch>(select_batch('h') + drawn + carried + first, {s_rec_no});
}

} // namespace

std::vector<BoughtLine> pur_inv_list(const Session& session, int item_code) {
    const std::string of_item = "JOIN led_dbf a ON a.ledcode = h.ledcode "
                                "WHERE p.item_code = ? AND p.rec_type <> 'G' ORDER BY p.p_rec_no";
    const std::string queries[] = {
        select_batch('p') + header_terms + ", a.ledname FROM purch1 p" + bought + of_item,
        select_batch('p') + ", 1 AS is_carried, h.f_p_rec_no AS prv_prec, a.ledname FROM purch1 p" + carried +
            of_item};
    std::vector<BoughtLine> lines;
    // Year code and key together, because a key identifies a batch only within its year.
    std::set<std::pair<int, int>> listed;
    const auto add_year = [&](const ItemInYear& year) {
        for (const std::string& query : queries)
            year.db->each<InvoicedBatch>(query, {year.item_code}, [&](const InvoicedBatch& batch) {
                lines.push_back(line_of(batch, year));
                listed.emplace(year.ccode, batch.p_rec_no);
            });
    };
    read_history(session, "pur_inv_list", [&] { each_year_of_item(session, item_code, add_year); });
    // Has to wait until all years are read, since the origin of a carried line lies in another
    // year. A batch bought in year 1 and carried into years 2 and 3 is read three times: the line
    // of year 3 names that of year 2, which names that of year 1, so just the purchase stays. If
    // year 1 was not read, the line of year 2 stays in its place.
    std::erase_if(lines, [&](const BoughtLine& line) {
        return listed.contains({line.prv_ccode, line.prv_prec});
    });
    return lines;
}

void purchase_detail_for_gr(const Session& session, SaleReturnRow& entry, int ccode, int s_rec_no) {
    db::Connection* year = ccode == 0 || ccode == session.ccode()
                               ? &session.db()
                               : session.connections().connect_to_backyr(ccode);
    if (!year)
        return;
    InvoicedBatch batch;
    // If the sale line has no draws, the blank batch stays, and the fallbacks below decide what is
    // kept of the row's own terms.
    read_history(session, "prod_detail", [&] { batch = first_batch_drawn(*year, s_rec_no).value_or(batch); });
    PurchaseTerms terms = terms_of(batch);
    terms.pr_vat_on = batch.tax_basis();
    // With no quantity the price per pack comes out as 0, which would wipe out the price that the
    // row already has.
    if (batch.quantity == 0 && batch.loose == 0)
        terms.pur_price = entry.bought.pur_price;
    if (Deal::when_both_are_given(batch.free, batch.deal).applies)
        terms.p_freedeal = written_deal(batch);
    else if (leading_number(batch.free) == 0)
        terms.p_freedeal = entry.bought.p_freedeal;

    // Comes after the fallbacks, which still read the row's earlier price and deal.
    entry.bought = terms;
    entry.ccode = ccode;
    if (entry.boxsize == 0)
        entry.boxsize = batch.boxsize;
}

} // namespace stock
