#include "core/amounts.h"
#include "core/deal.h"
#include "core/expiry.h"
#include "core/text.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "stock/statement/run.h"
#include "stock/statement/statement.h"
#include "stock/valuation/line_terms.h"

namespace stock {
namespace {

/// What a transfer or a conversion drew from a batch.
struct Draw {
    int p_rec_no = 0;
    Decimal quantity;
    QDate date;
};
DB_ROW(Draw, p_rec_no, quantity, date)

/// What a transfer drew from a batch, and the batch it made in the other godown.
struct TransferDraw {
    int p_rec_no = 0;
    Decimal quantity;
    QDate date;
    int arrival = 0;
    int br_code = 0; ///< of the transfer
};
DB_ROW(TransferDraw, p_rec_no, quantity, date, arrival, br_code)

/// A return or breakage line, once for each batch that it touches.
struct ReturnDraw {
    int p_rec_no = 0, rt_rec_no = 0;
    QDate date;
    Decimal drawn;     ///< from this batch, by the line itself or by the sale that it returns
    Decimal all_drawn; ///< the same from all batches
    bool retail = false, not_ef_stk = false;
    Decimal quantity, case_qnt, boxsize;
    QString free, deal, casesize;
    char qnt_unit = ' ', calcode = ' ';
    Decimal prd_amt, disc_per_amt, disc_amt, scm_amt, vat_amt, cst_amt, igst_amt, cst;
    /// What the sale line that goods come back from was billed with; read only for its part that waits.
    int item_code = 0;
    QString sold_batch, sold_exp_dt;
    Decimal sold_mrp;

    /// This batch's part of one of the line's figures.
    Decimal share_of(Decimal figure) const { return divided_or_zero(figure * drawn, all_drawn); }
    Decimal in_packs(Decimal units) const { return retail ? units / or_one(boxsize) : units; }
    /// The fixed cases that `units` of the line take from this batch. A retail line holds its whole boxes
    /// there beside its loose units, which are no cases: it takes its goods in cases of its own size.
    Decimal cases_of(Decimal units) const {
        return retail ? CaseSize::from_text(casesize).cases_of(in_packs(units)) : share_of(case_qnt);
    }
    /// What the line gives back. A retail line counts its whole boxes apart from its loose units; any other
    /// counts its quantity in cases where it says so.
    Decimal returned() const {
        if (retail)
            return quantity + free_on_top(free, deal) + case_qnt * or_one(boxsize);
        return quantity * units_per_returned(qnt_unit, casesize) + free_on_top(free, deal);
    }
    /// What the line is worth with `amount_off` taken off beside its stored discount.
    Decimal value(Decimal amount_off) const {
        const Decimal goods = prd_amt.round(2);
        return share_of(goods - disc_per_amt.round(2) - amount_off - scm_amt.round(2) + vat_amt + cst_amt +
                        igst_amt + percent_of(goods, cst).round(2));
    }
    Decimal value() const { return value(disc_amt); }
    /// A customer's return is worth what the books take it back at: its amount off comes off once, and not
    /// under calculation code A. `holds_amount_off`: its stored discount already holds it.
    Decimal customers_value(bool holds_amount_off) const {
        return value(
            posting::amount_off_beside_stored_discount('S', 'N', calcode, disc_amt, holds_amount_off));
    }
};
DB_ROW(ReturnDraw, p_rec_no, rt_rec_no, date, drawn, all_drawn, retail, not_ef_stk, quantity, case_qnt,
       boxsize, free, deal, casesize, qnt_unit, calcode, prd_amt, disc_per_amt, disc_amt, scm_amt, vat_amt,
       cst_amt, igst_amt, cst, item_code, sold_batch, sold_exp_dt, sold_mrp)

/// Where one kind of return is counted.
struct Counters {
    Figure before, cases_before, within, cases_within;
};

/// The draws `c3`, picked by `link`, of the year's return lines `r2` whose headers `r1` pass `kind`. With
/// `sold`, the sale line `c1` that the draws are of and its live bill `c`, which the return names on either
/// side alike, as the goods ledger reads it.
Query returns_query(const Run& run, const std::string& link, const std::string& kind, bool sold = false) {
    const std::string sale_line =
        sold ? ", c1.batch AS sold_batch, c1.exp_dt AS sold_exp_dt, c1.mrp AS sold_mrp"
             : ", '' AS sold_batch, '' AS sold_exp_dt, 0 AS sold_mrp";
    const std::string sale_join =
        sold ? " JOIN c_order1 c1 ON c1.s_rec_no = c3.s_rec_no AND c1.not_ef_stk <> 'Y' "
               "JOIN c_order c ON c.order_no = c1.order_no AND c.bil_status <> 'X'"
             : std::string();
    Query query{
        R"(
        SELECT c3.p_rec_no, r2.item_code)" +
        sale_line +
        R"(, r2.rt_rec_no, r1.date, c3.quantity AS drawn, r1.retail, r2.quantity, r2.case_qnt, r2.boxsize,
               r2.free, r2.deal, r2.casesize, r2.qnt_unit, r2.calcode, r2.prd_amt, r2.disc_per_amt, r2.disc_amt, r2.scm_amt, r2.vat_amt, r2.cst_amt,
               r2.igst_amt, r2.cst, )" +
        moves_no_stock("r1", "r2") + R"( AS not_ef_stk,
               (SELECT SUM(quantity) FROM c_order3 other
                WHERE other.s_rec_no = c3.s_rec_no AND other.rec_type = c3.rec_type) AS all_drawn
        FROM return1 r1
        JOIN return2 r2 ON r2.return_no = r1.return_no
        STRAIGHT_JOIN c_order3 c3 ON )" +
        link + sale_join};
    // A cancelled return or breakage moved no stock and credited nobody.
    query.where.add(kind)
        .add("r1.status <> 'X'")
        .within("r1.date", {run.year.settings.inf.finyr, run.options.period.to})
        .only("r1.br_code", run.options.br_code);
    query.narrow_to(run.items, "r2.item_code");
    return query;
}

const std::string own_draws = "c3.rec_type = 'R' AND c3.s_rec_no = r2.rt_rec_no";
const std::string draws_of_the_sale = "c3.rec_type = 'S' AND c3.s_rec_no = r2.sp_rec_no";

void count(const Run& run, const ReturnDraw& draw, Decimal units, const Counters& counters, Figures& batch) {
    const bool is_before = run.is_before(draw.date);
    batch.*(is_before ? counters.before : counters.within) += draw.in_packs(units);
    batch.*(is_before ? counters.cases_before : counters.cases_within) += draw.cases_of(units);
}

/// Visits each row of the query whose batch is in the statement.
template <class Row, class Visit>
void each_on_batch(const Run& run, Batches& batches, const Query& query, Visit&& visit) {
    query.each<Row>(run, [&](const Row& row) {
        if (BatchRow* batch = batches.find(row.p_rec_no))
            visit(row, *batch);
    });
}

/// Goods that customers bring back into what their sales drew, without a batch of their own, by each draw
/// of the sale that `link` picks.
Query sale_returns_query(const Run& run, const std::string& link, bool sold = false) {
    Query query =
        returns_query(run, link, "r1.salepur = 'S' AND r2.p_rec_no = 0 AND r2.salepur <> 'B'", sold);
    query.where.add(names_this_years_sale("r2"), {run.year.settings.inf.ccode})
        .add(names_a_sale_of_its_item("r2"));
    return query;
}

/// Counts each draw of `query` (`sale_returns_query`) into the figures that `visit` gives for it.
template <class Visit>
void each_sale_return(const Run& run, const Query& query, Visit&& visit) {
    constexpr Counters counters{&Figures::s_ret_befo, &Figures::s_ret_befo2, &Figures::s_ret_qnt,
                                &Figures::s_ret_qnt2};
    const std::unordered_set<int> holding = posting::discounts_holding_amount_off(
        run.year, db::Where("r.salepur = 'S'")
                      .within("r.date", {run.options.period.from, run.options.period.to})
                      .only("r.br_code", run.options.br_code));
    query.each<ReturnDraw>(run, [&](const ReturnDraw& draw) {
        Figures* figures = visit(draw);
        if (!figures)
            return;
        // A return is worth something to the period it falls in, as its quantity and the sales are.
        if (!run.is_before(draw.date))
            figures->s_ret_val += draw.customers_value(holding.contains(draw.rt_rec_no));
        if (draw.not_ef_stk)
            return; // the customer was credited, but no goods came back
        const Decimal units = draw.share_of(draw.returned());
        count(run, draw, units, counters, *figures);
        // Goods taken back as batches share `s_ret_qnt` and are in the closing stock already.
        figures->cl_qnt += draw.in_packs(units);
        figures->cl_qnt2 += draw.cases_of(units);
    });
}

/// A return that made a batch of its own is a receipt, and one of another year's sale names no line of ours.
/// Goods brought back broken went to the broken stock, as a customer's breakage does, and are no return here.
void add_sale_returns(const Run& run, Batches& batches) {
    each_sale_return(run, sale_returns_query(run, draws_of_the_sale),
                     [&](const ReturnDraw& draw) -> Figures* { return batches.find(draw.p_rec_no); });
}

/// A line that moves no stock, by its own mark or its return's, sends nothing back, whatever draws it kept,
/// and neither do goods sent back inside a cancelled purchase.
void add_purchase_returns(const Run& run, Batches& batches) {
    constexpr Counters counters{&Figures::p_ret_befo, &Figures::p_ret_befo2, &Figures::p_ret_qnt,
                                &Figures::p_ret_qnt2};
    const Query query = returns_query(run, own_draws,
                                      "(r1.salepur = 'P' OR r1.salepur = 'K' AND r2.salepur = 'R' AND NOT " +
                                          is_kept_on_a_cancelled_document("r1") + ")");
    each_on_batch<ReturnDraw>(run, batches, query, [&](const ReturnDraw& draw, BatchRow& batch) {
        if (draw.not_ef_stk)
            return;
        count(run, draw, draw.drawn, counters, batch);
        if (!run.is_before(draw.date))
            batch.p_ret_val += draw.value();
    });
}

} // namespace

/// Whether one end of a transfer is counted: its batch is in the statement as received here, after the period
/// too, so that the stock of a day is the same whichever period ends or starts there. A statement of a
/// godown, a rate or a kind of VAT holds the batches of the others until its end, so that a move counts in
/// each part as it counts in the whole.
bool counts_end(const BatchRow* batch) { return batch && (!batch->received_elsewhere || batch->came_later); }

/// Whether one end of a transfer is goods of the company on this side, counted here or in another branch.
bool is_real_end(const BatchRow* batch) { return counts_end(batch) || (batch && batch->of_another_branch); }

bool counts_move(const StatementOptions& options, const BatchRow* batch, const BatchRow* arrival,
                 int br_code) {
    // A move between the batches of two branches counts in the branch of the move, on both its ends, as a
    // sale counts against a batch of another branch; and in no other. So each move stands in one branch's
    // statement, and the batches of the branches add up to the whole's.
    const bool across_branches = options.br_code != 0 && is_real_end(batch) && is_real_end(arrival) &&
                                 batch->br_code != arrival->br_code;
    return across_branches ? br_code == options.br_code : counts_end(batch) && counts_end(arrival);
}

void proc_purch1(const Run& run, Batches& batches) {
    const Query query{R"(
        SELECT c3.p_rec_no, c3.quantity, gt.tran_date AS date, gt.n_p_rec_no AS arrival, gt.br_code
        FROM gud_tran gt STRAIGHT_JOIN c_order3 c3 ON c3.rec_type = 'T' AND c3.s_rec_no = gt.t_rec_no)",
                      {"gt.tran_date <= ?", {run.options.period.to}}};
    query.each<TransferDraw>(run, [&](const TransferDraw& draw) {
        // Goods move from one godown to another, or they are no movement of the stock counted here: what
        // arrived from goods that are not counted (drawn on no batch, received in another branch or on the
        // other side) is taken back out of the batch it made, and what left for a batch that is not counted
        // stays where it was.
        BatchRow* batch = batches.find(draw.p_rec_no);
        BatchRow* arrival = batches.find(draw.arrival);
        const bool counted = counts_move(run.options, batch, arrival, draw.br_code);
        const bool is_before = run.is_before(draw.date);
        // The batch that a move made holds from its receipt what the move drew, unless it is kept at nothing
        // received.
        const Decimal into_arrival = !arrival                      ? Decimal{}
                                     : arrival->received_elsewhere ? (counted ? draw.quantity : Decimal{})
                                                                   : (counted ? Decimal{} : -draw.quantity);
        if (into_arrival != 0) {
            arrival->cl_qnt += into_arrival;
            // What the move sent nowhere is not on its way either: a batch in transit holds in transit only
            // what the move brought into it, as the stock correction leaves it, which draws no goods into it.
            const bool off_transit = into_arrival < 0 && arrival->trnsit_qnt > 0;
            if (off_transit)
                arrival->trnsit_qnt += into_arrival;
            if (is_before)
                arrival->op_qnt += into_arrival;
            else if (!off_transit)
                arrival->stk_in += into_arrival;
            if (is_before && !off_transit)
                arrival->stk_in_bef += into_arrival;
        }
        if (!batch || !counted)
            return;
        batch->cl_qnt -= draw.quantity;
        if (is_before)
            batch->op_qnt -= draw.quantity;
        else
            batch->stk_out += draw.quantity;
    });
}

void chk_otransfer(const Run& run, Batches& batches) {
    // A conversion made for a sale line moves the stock on the day of the sale. One of goods that came back
    // on a return (kind 'R') names no sale line and moves it on its own day, as the goods ledger's row
    // stands.
    Query query{
        R"(
        SELECT c3.p_rec_no, c3.quantity, IF(c.order_no IS NULL, cv.date, c.date) AS date
        FROM conv_stk cv
        STRAIGHT_JOIN c_order3 c3 ON c3.rec_type = 'J' AND c3.s_rec_no = cv.c_rec_no
        LEFT JOIN c_order1 c1 ON cv.s_rec_no <> 0 AND cv.etype <> 'R' AND c1.s_rec_no = cv.s_rec_no
        LEFT JOIN c_order c ON c.order_no = c1.order_no)",
        {"cv.nature = 'O' AND (cv.s_rec_no = 0 OR cv.etype = 'R' OR c.order_no IS NOT NULL) AND NOT " +
         takes_apart_goods_kept_on_a_cancelled_document("cv")}};
    query.where.add("cv.date <= ?", {run.options.period.to}).only("cv.br_code", run.options.br_code);
    each_on_batch<Draw>(run, batches, query, [&](const Draw& draw, BatchRow& batch) {
        (run.is_before(draw.date) ? batch.sl_befo : batch.sl_qnt) += draw.quantity;
    });
}

void add_waiting_returns(const Run& run, Estimates& estimates) {
    // Goods come back by what each draw of the sale took, its part that found no batch among them: that part
    // stands as a row of what the clerk typed on the sale line, and its share of the goods stands with it,
    // so that it goes with the part into the batch that the part finds. Such a part left the godown of its
    // line, and comes back there.
    Query query = sale_returns_query(run, draws_of_the_sale + " AND c3.p_rec_no = 0", true);
    if (run.options.godown_no != 0)
        query.where.add("c1.godown_no = ?", {run.options.godown_no});
    each_sale_return(run, query, [&](const ReturnDraw& draw) -> Figures* {
        const ChosenItem* item = run.items.find(draw.item_code);
        if (!item)
            return nullptr;
        const QString exp_dt = blank_without_month(expiry_text(draw.sold_exp_dt, item->expires_by_day));
        return &estimates[{draw.item_code, trim_right(draw.sold_batch), exp_dt, draw.sold_mrp}];
    });
}

void chk_return(const Run& run, Batches& batches) {
    add_sale_returns(run, batches);
    add_purchase_returns(run, batches);
}

void chk_brek(const Run& run, Batches& batches) {
    constexpr Counters counters{&Figures::b_ret_befo, &Figures::b_ret_befo2, &Figures::s_brk_qnt,
                                &Figures::s_brk_qnt2};
    each_on_batch<ReturnDraw>(run, batches, returns_query(run, own_draws, "r1.salepur = 'G'"),
                              [&](const ReturnDraw& draw, BatchRow& batch) {
                                  if (!draw.not_ef_stk)
                                      count(run, draw, draw.drawn, counters, batch);
                              });
}

} // namespace stock
