#include "core/amounts.h"
#include "core/expiry.h"
#include "core/text.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "session/side_tables.h"
#include "stock/statement/run.h"
#include "stock/valuation/line_terms.h"

namespace stock {
namespace {

/// What a sale line drew from one batch, with the figures of the line and its bill, which all its draws
/// share.
struct Draw {
    QDate date;
    SaleType sale_type = SaleType::Ordinary;
    bool is_left_out = false; ///< the party's purchases of the period are not counted as sold
    int p_rec_no = 0, item_code = 0;
    Decimal quantity, boxsize, case_qnt, tot_qnt;
    Decimal all_drawn; ///< by all the line's draws; read only with the goods ledger's rules
    Decimal free;
    QString deal;
    Decimal prd_amt, disc_per_amt, scm_amt, disc_amt, vat_amt, cst_amt, igst_amt;
    QString batch, exp_dt, casesize;
    Decimal mrp;

    Decimal in_packs(Decimal units) const {
        return counts_loose(sale_type) ? units / or_one(boxsize) : units;
    }
    /// This draw's part of one of the line's figures, by the line's goods as its draws take them out.
    Decimal share_of(Decimal figure) const {
        if (tot_qnt == 0)
            return 0;
        return figure == 0 || quantity == tot_qnt ? figure : figure * quantity / tot_qnt;
    }
};
DB_ROW(Draw, date, sale_type, is_left_out, p_rec_no, item_code, quantity, boxsize, case_qnt, tot_qnt,
       all_drawn, free, deal, prd_amt, disc_per_amt, scm_amt, disc_amt, vat_amt, cst_amt, igst_amt, batch,
       exp_dt, casesize, mrp)

/// Whether the server finds the draws by index or reads them all in their stored order, which for a whole
/// year takes half the time.
enum class Reading { ByIndex, Through };

Query draws_query(const Run& run, Side side, Reading reading, const std::string& columns) {
    const std::string join = reading == Reading::Through ? " STRAIGHT_JOIN " : " JOIN ";
    const std::string tables =
        std::string(reading == Reading::Through ? "c_order3 c3 USE INDEX ()" : "c_order3 c3") + join +
        sale_table(side) + "1 c1 ON c1.s_rec_no = c3.s_rec_no LEFT JOIN " + sale_table(side) +
        " c ON c.order_no = c1.order_no" + side_a_sale_header(side, "c", "ca");
    // A bill's copy on side B stands on the day and branch of its header on side A, as the rebuild drew its
    // lines, where another program redated or moved that header alone. (Its mark of cancel follows side A's,
    // and its lines move no stock once side B's copy alone is cancelled.)
    const auto of_header = [&](const std::string& column) {
        return sale_header_column(side, "c", "ca", column);
    };
    // The goods ledger shares a line's fixed cases among its draws by what they drew, which is more than the
    // line's quantity where its boxes or cases were drawn as units too.
    const std::string all_drawn = run.options.as_goods_ledger
                                      ? "(SELECT SUM(o.quantity) FROM c_order3 o WHERE o.rec_type = 'S' AND "
                                        "o.s_rec_no = c3.s_rec_no)"
                                      : "0";
    Query query{"SELECT c3.p_rec_no, c3.quantity, c1.item_code, c1.boxsize, c1.case_qnt, c1.casesize, " +
                    sold_units_sql("c", "c1") + " AS tot_qnt, " + all_drawn + " AS all_drawn, " +
                    of_header("date") + " AS date, COALESCE(c.sale_type, ' ') AS sale_type, " + columns +
                    " FROM " + tables,
                {"c3.rec_type = 'S' AND COALESCE(c.bil_status, '') <> 'X' AND c1.not_ef_stk <> 'Y' AND " +
                 is_on_a_bill_or_corrects_stock("c", "c1")}};
    // A line that corrects stock has no day and no branch of its own: it stands before the period, in the
    // branch of the batch it drew on.
    query.where.add("(c.date IS NULL OR " + of_header("date") + " <= ?)", {run.options.period.to})
        .only("COALESCE(" + of_header("br_code") + ", " + branch_of_batch("c3.p_rec_no") + ")",
              run.options.br_code);
    // Goods leave the godown of the batch they are drawn on, which the receipts already keep to; a draw that
    // found no batch leaves the godown of its line.
    if (run.options.godown_no != 0)
        query.where.add("(c3.p_rec_no <> 0 OR c1.godown_no = ?)", {run.options.godown_no});
    query.narrow_to(run.items, "c1.item_code");
    return query;
}

/// Side B's own sales are its bills' copies; a correction of stock on a line of no bill is no sale of either
/// side and stands among side A's lines: it corrects the batch, whose twin it corrects too, so side B reads
/// those lines of side A's as well, found from the corrections, which are few.
Query corrections_of_side_b(const Run& run, const std::string& columns) {
    Query query = draws_query(run, Side::A, Reading::ByIndex, columns);
    query.where.add("c.order_no IS NULL AND " + is_among_the_lines_that_correct_stock("c1"));
    return query;
}

/// The fixed cases that a draw took. A retail line, or a job card's, holds its whole boxes there beside its
/// loose units, which are no cases: it takes what it drew, in cases of its own size.
Decimal cases_drawn(const Run& run, const Draw& draw) {
    if (counts_loose(draw.sale_type))
        return CaseSize::from_text(draw.casesize).cases_of(draw.in_packs(draw.quantity));
    if (run.options.as_goods_ledger)
        return draw.all_drawn == 0 ? draw.case_qnt : draw.case_qnt * draw.quantity / draw.all_drawn;
    return draw.tot_qnt == 0 ? draw.case_qnt : draw.share_of(draw.case_qnt);
}

void count_quantity(const Run& run, const Draw& draw, Figures& figures) {
    const Decimal cases = cases_drawn(run, draw);
    if (run.is_before(draw.date)) {
        figures.sl_befo += draw.in_packs(draw.quantity);
        figures.sl_befo2 += cases;
    } else if (draw.sale_type == SaleType::StockIssue) {
        figures.iss_qnt += draw.quantity;
        figures.iss_qnt2 += cases;
    } else if (!draw.is_left_out) {
        figures.sl_qnt += draw.in_packs(draw.quantity);
        figures.sl_qnt2 += cases;
    } else {
        // A party left out of the period's sales still took the goods: they leave the closing, as they
        // leave the opening of a later period.
        figures.cl_qnt -= draw.in_packs(draw.quantity);
        figures.cl_qnt2 -= cases;
    }
}

Decimal free_units(const Draw& draw) {
    if (is_blank(draw.deal))
        return draw.share_of(draw.free);
    const Decimal given = leading_number(draw.deal);
    return divided_or_zero(draw.quantity * given, draw.free + given);
}

Decimal billed_value(const Draw& draw, bool with_tax) {
    // The amount off comes off under every calculation code, as the bill's total takes it.
    Decimal value = draw.prd_amt.round(3) - draw.disc_per_amt.round(3) - draw.scm_amt.round(3) -
                    posting::sold_amount_off(draw.disc_amt);
    if (with_tax)
        value += draw.vat_amt + draw.cst_amt + draw.igst_amt;
    return draw.share_of(value);
}

void count_sale(const Run& run, const Draw& draw, BatchRow& batch) {
    count_quantity(run, draw, batch);
    const bool is_sale = draw.sale_type != SaleType::StockIssue;
    if (is_sale)
        batch.last_sale = std::max(batch.last_sale, draw.date);
    if (run.is_before(draw.date))
        return;
    batch.free_qnt += draw.in_packs(free_units(draw));
    if (is_sale)
        batch.sl_value += billed_value(draw, run.options.with_tax);
}

} // namespace

void chk_sale(const Run& run, Batches& batches) {
    const Side side = run.reads_own_sales() ? run.year.side : Side::A;
    std::string columns = run.options.quantities_only ? R"(
        COALESCE(c.ledcode IN (SELECT ledcode FROM led_dbf WHERE not_in_order = '1'), FALSE) AS is_left_out,
        0 AS free, '' AS deal, 0 AS prd_amt, 0 AS disc_per_amt, 0 AS scm_amt, 0 AS disc_amt)"
                                                      : R"(
        COALESCE(c.ledcode IN (SELECT ledcode FROM led_dbf WHERE not_in_order = '1'), FALSE) AS is_left_out,
        c1.free, c1.deal, c1.prd_amt, c1.disc_per_amt, c1.scm_amt, c1.disc_amt)";
    if (run.options.with_tax && !run.options.quantities_only)
        columns += ", c1.vat_amt, c1.cst_amt, c1.igst_amt";
    const Reading reading = run.items.few_codes() ? Reading::ByIndex : Reading::Through;
    const auto count = [&](const Draw& draw) {
        BatchRow* batch = batches.find(draw.p_rec_no);
        if (batch && run.items.find(draw.item_code))
            count_sale(run, draw, *batch);
    };
    draws_query(run, side, reading, columns).each<Draw>(run, count);
    if (side == Side::B)
        corrections_of_side_b(run, columns).each<Draw>(run, count);

    const SaleValueBasis basis = run.options.sl_val_on;
    if (basis != SaleValueBasis::Billed)
        for (BatchRow& batch : batches.rows())
            batch.sl_value = batch.sl_qnt * (basis == SaleValueBasis::Cost ? batch.flat_rate : batch.mrp);
}

Estimates chk_est_sale(const Run& run) {
    // A sale that found no batch is worth what it would be worth on one: its bill, or its MRP; it has no
    // cost of its own, so valued at cost it is worth nothing.
    const SaleValueBasis basis = run.options.quantities_only ? SaleValueBasis::Cost : run.options.sl_val_on;
    std::string columns = "c1.batch, c1.exp_dt, c1.mrp";
    if (basis == SaleValueBasis::Billed)
        columns += ", c1.prd_amt, c1.disc_per_amt, c1.scm_amt, c1.disc_amt";
    if (basis == SaleValueBasis::Billed && run.options.with_tax)
        columns += ", c1.vat_amt, c1.cst_amt, c1.igst_amt";
    Estimates estimates;
    const auto count = [&](const Draw& draw) {
        const ChosenItem* item = run.items.find(draw.item_code);
        if (!item)
            return;
        const QString exp_dt = blank_without_month(expiry_text(draw.exp_dt, item->expires_by_day));
        Figures& figures = estimates[{draw.item_code, trim_right(draw.batch), exp_dt, draw.mrp}];
        count_quantity(run, draw, figures);
        if (run.is_before(draw.date) || draw.sale_type == SaleType::StockIssue)
            return;
        if (basis == SaleValueBasis::Billed)
            figures.sl_value += billed_value(draw, run.options.with_tax).round(2);
        else if (basis == SaleValueBasis::Mrp)
            figures.sl_value += (draw.in_packs(draw.quantity) * draw.mrp).round(2);
    };
    Query query = draws_query(run, run.year.side, Reading::ByIndex, columns);
    query.where.add("c3.p_rec_no = 0");
    query.each<Draw>(run, count);
    if (run.year.side == Side::B) {
        Query corrections = corrections_of_side_b(run, columns);
        corrections.where.add("c3.p_rec_no = 0");
        corrections.each<Draw>(run, count);
    }
    add_waiting_returns(run, estimates);
    return estimates;
}

} // namespace stock
