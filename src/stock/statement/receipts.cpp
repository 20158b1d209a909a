#include "core/amounts.h"
#include "core/deal.h"
#include "core/expiry.h"
#include "core/text.h"
#include "session/codes.h"
#include "stock/statement/run.h"
#include "stock/statement/statement.h"
#include "stock/valuation/line_terms.h"
#include "stock/valuation/purchase_cost.h"

namespace stock {
namespace {

/// A purchase line, with what the document that brought it in says of it.
struct Receipt {
    int p_rec_no = 0, item_code = 0, godown_no = 0;
    PurchaseType inv_type = PurchaseType::Ordinary;
    char rec_type = ' ', vat_on = ' ', header_vat_on = ' ';
    bool in_transit = false, incl_tax = false;
    QString batch, exp_dt, barcode, free, deal, casesize;
    Decimal quantity, l_qnt, boxsize, case_qnt, mrp, wh_sl_rate, flat_rate, bst, gst;
    Decimal vat_amt, cst_amt, igst_amt, cst;
    QDate date;
    /// Of a carried batch: the purchase that first brought it.
    std::optional<Decimal> first_vat_amt;
    Decimal first_cst_amt, first_igst_amt, first_quantity;
    QString first_free, first_deal;
    /// Of a carried batch of goods taken back in loose units: those loose units and their box size.
    Decimal first_l_qnt, first_boxsize;
    int br_code = 0; ///< of the receipt, by the kind's own rule
    bool billed = true;
    /// False for goods taken back on a return that is not in loose units: they came back in packs alone.
    bool brings_loose = true;
    /// Goods taken back in loose units, as a retail document counts them: the batch keeps no fixed cases of
    /// its own, and its goods are counted in cases of its size (`fixed_casesize`), as the return's row counts
    /// them.
    bool in_loose_units = false;
    QString fixed_casesize;
    QString short_qnt;
    /// What the line received short and never came in, in packs and in fixed cases: set on a bought or
    /// carried line before it is counted.
    Decimal shortage, shortage2;

    Decimal full_quantity() const { return quantity + free_on_top(free, deal); }
    /// What came in, loose units with it, less what was received short.
    Decimal with_loose() const {
        return full_quantity() + (brings_loose ? l_qnt / or_one(boxsize) : Decimal{}) - shortage;
    }
    Decimal cases() const {
        return in_loose_units ? CaseSize::from_text(fixed_casesize).cases_of(with_loose())
                              : case_qnt - shortage2;
    }
    /// What the VAT is charged on: the line's own basis, or its bill's where the line names none, as the
    /// line's flat rate was worked out.
    char vat_basis() const { return vat_on == ' ' ? header_vat_on : vat_on; }
};
DB_ROW(Receipt, p_rec_no, item_code, godown_no, rec_type, inv_type, vat_on, header_vat_on, in_transit,
       incl_tax, batch, exp_dt, barcode, free, deal, casesize, quantity, l_qnt, boxsize, case_qnt, mrp,
       wh_sl_rate, flat_rate, vat_amt, cst_amt, igst_amt, cst, bst, gst, date, first_vat_amt, first_cst_amt,
       first_igst_amt, first_quantity, first_free, first_deal, first_l_qnt, first_boxsize, br_code, billed,
       brings_loose, in_loose_units, fixed_casesize, short_qnt)

void count_earlier(const Receipt& line, Decimal quantity, bool in_transit, Figures& batch) {
    batch.op_qnt = quantity;
    batch.op_qnt2 = line.cases();
    if (!in_transit) {
        batch.pur_befo = quantity;
        batch.pur_befo2 = line.cases();
    }
}

void count_purchase(const Receipt& line, bool is_before, Figures& batch) {
    const bool taken_back = line.rec_type == taken_back_batch;
    // A line in transit is in transit whole, as its closing counts it: its loose units with it, less what
    // came short, so that nothing of it stands in hand.
    if (line.in_transit && !taken_back)
        batch.trnsit_qnt = line.with_loose();
    if (is_before)
        return count_earlier(line, line.with_loose(), line.in_transit, batch);
    if (taken_back) {
        batch.s_ret_qnt = line.with_loose();
        batch.s_ret_qnt2 = line.cases();
    }
    if (line.in_transit)
        return;
    if (line.inv_type == PurchaseType::StockReceipt) {
        batch.rcvd_qnt = line.with_loose();
        batch.rcvd_qnt2 = line.cases();
    } else if (!taken_back) {
        batch.pur_qnt = line.with_loose();
        batch.pur_qnt2 = line.cases();
    }
}

void count_transfer(const Receipt& line, bool is_before, Figures& batch) {
    // A batch in transit that a move made before the period opens it in transit, as a purchase line in
    // transit does and as its closing counts it the day before, so that a period opens where the one before
    // it closed.
    if (is_before)
        batch.op_qnt = line.full_quantity();
    if (line.in_transit)
        batch.trnsit_qnt = line.full_quantity();
    else if (is_before)
        batch.stk_in_bef = line.full_quantity();
    else
        batch.stk_in = line.full_quantity();
}

void count_opening(const Receipt& line, bool, Figures& batch) {
    // A carried batch brings its loose units as any purchase does, in transit too.
    count_earlier(line, line.with_loose(), line.in_transit, batch);
    if (line.in_transit)
        batch.trnsit_qnt = line.with_loose();
}

void count_conversion(const Receipt& line, bool is_before, Figures& batch) {
    if (is_before)
        return count_earlier(line, line.full_quantity(), false, batch);
    batch.pur_qnt = line.full_quantity();
    batch.pur_qnt2 = line.cases();
}

/// One of the ways in which a batch `p1` arrives.
struct Kind {
    std::string columns;
    std::string joins;
    std::string tests;
    std::string date;
    bool is_limited_by_date;
    std::string branch;
    void (*count)(const Receipt& line, bool is_before, Figures& batch);
    /// Whether the kind's lines keep what they received short: bills' lines and carried lines do.
    bool has_shortages = false;
};

std::vector<Kind> kinds_of_receipt(const StatementOptions& options) {
    const std::string dated = options.date_type == DateType::Received ? "invrcvdt" : "invsedt";
    const std::string of_header = ", p.inv_type, p.vat_on AS header_vat_on";
    const std::string of_first_purchase =
        ", ly.vat_amt AS first_vat_amt, COALESCE(ly.cst_amt, 0) AS first_cst_amt, "
        "COALESCE(ly.igst_amt, 0) AS first_igst_amt, "
        "ly.quantity AS first_quantity, ly.free AS first_free, ly.deal AS first_deal, "
        "COALESCE(ly.l_qnt, 0) AS first_l_qnt, COALESCE(ly.boxsize, 0) AS first_boxsize";
    const std::string header = " JOIN purchase p ON p.pno = p1.pno AND p.inv_stat = ''";
    // Goods moved to another godown keep the number of the purchase they were moved from, but arrive by the
    // move, which stands whether or not that purchase does: cancelled, its batches hold nothing and the
    // move draws on others, as the stock correction draws it.
    const std::string moved_from = " JOIN purchase p ON p.pno = p1.pno";
    const std::string transfer = " JOIN gud_tran gt ON gt.n_p_rec_no = p1.p_rec_no";
    const std::string carried =
        std::string(" LEFT JOIN ") + first_carry_rows + " ly ON ly.t_p_rec_no = p1.p_rec_no";
    const std::string bought = "p1.not_ef_stk <> 'Y' AND p1.pno <> 0";
    const std::string opening = "p1.not_ef_stk <> 'Y' AND p1.pno = 0";
    const std::string moved = " AND p1.rec_type = 'T'";
    const std::string not_moved = " AND p1.rec_type NOT IN ('J', 'T')";
    // A carried batch belongs to the branch that its carry row names; a row that names none, or a batch typed
    // in without one, leaves it with the branch of its own line.
    const std::string carried_branch = "IF(ly.br_code > 0, ly.br_code, p1.br_code)";
    // Goods taken back are in stock while a live return of the year names their batch: a cancelled one took
    // nothing back, nor did one on or beside a bill lending cash or kept on a cancelled bill, nor a line that
    // moves no stock, by its own mark or its return's; one dated before the year's first day brought them
    // back in the year before, whose carried stock holds them, as the stock correction leaves its batch
    // empty.
    const std::string taken_back_live =
        " AND (p1.rec_type <> 'G' OR EXISTS (SELECT 1 FROM return2 rl JOIN return1 rr ON rr.return_no = "
        "rl.return_no WHERE rl.p_rec_no = p1.p_rec_no AND rr.status <> 'X' AND rr.date >= (SELECT finyr FROM "
        "compinfo LIMIT 1) AND NOT " +
        is_inside_cash_lent_or_cancelled("rr") + " AND NOT " + moves_no_stock("rr", "rl") + "))";

    std::vector<Kind> kinds = {
        {of_header, header, bought + not_moved + taken_back_live, "p." + dated, true, "p.br_code",
         count_purchase, true},
        {of_header, moved_from + transfer, bought + moved, "gt.tran_date", true, "p.br_code", count_transfer},
        {of_first_purchase, transfer + carried, opening + moved, "gt.tran_date", true, "gt.br_code",
         count_transfer},
        {of_first_purchase, carried, opening + not_moved, "ly." + dated, false, carried_branch, count_opening,
         true},
    };
    if (options.group_type != GroupType::CompanyAsGroup)
        kinds.push_back({"", " JOIN conv_stk cv ON cv.p_rec_no = p1.p_rec_no",
                         "cv.nature = 'I' AND NOT " + takes_apart_goods_kept_on_a_cancelled_document("cv"),
                         "cv.date", true, "cv.br_code", count_conversion});
    return kinds;
}

Query receipts_query(const Run& run, const Kind& kind) {
    const StatementOptions& options = run.options;
    const std::string casesize = options.unit == QuantityUnit::Third ? "p1.casesize3" : "p1.casesize";
    const std::string billed = "EXISTS (SELECT 1 FROM bpurch1 b WHERE b.p_rec_no = p1.p_rec_no)";
    // With a branch the other branches' receipts are read too, kept at nothing received, so that what this
    // branch's documents drew on them counts against it. Where the statement counts its own side's sales, as
    // the goods ledger does, the other side's receipts are kept so as well: a billed sale, a return or a move
    // may have drawn on a batch not billed.
    const bool keeps_other_sides = run.reads_own_sales();
    // Goods taken back bring their loose units only on a retail return, or on one inside or beside a retail
    // bill, as the stock correction counts them.
    const std::string brings_loose =
        "(p1.rec_type <> 'G' OR EXISTS (SELECT 1 FROM return2 ll JOIN return1 lr ON lr.return_no = ll.return_no "
        "WHERE ll.p_rec_no = p1.p_rec_no AND (lr.retail = 'Y' OR lr.salepur = 'J' AND EXISTS (SELECT 1 FROM "
        "c_order ls WHERE ls.order_no = lr.order_no AND ls.sale_type = 'R')))) AS brings_loose";
    // They keep no fixed cases of their own, but for those of a return that an earlier version saved in packs
    // beside a bill then made retail.
    const std::string in_loose_units =
        "(p1.rec_type = 'G' AND EXISTS (SELECT 1 FROM return2 ll JOIN return1 lr ON lr.return_no = ll.return_no "
        "WHERE ll.p_rec_no = p1.p_rec_no AND (lr.retail = 'Y' OR lr.salepur = 'J' AND NOT (lr.with_bill <> 'Y' "
        "AND p1.l_qnt = 0 AND ll.quantity <> 0) AND EXISTS (SELECT 1 FROM c_order ls WHERE ls.order_no = "
        "lr.order_no AND ls.sale_type = 'R')))) AS in_loose_units, p1.casesize AS fixed_casesize, ";
    const LineCost cost = line_cost(run.year.side);
    std::string costs;
    for (const char* name : {"flat_rate", "vat_amt", "cst_amt", "igst_amt", "cst"})
        costs += cost.column(name) + " AS " + name + ", ";
    Query query{
        R"(SELECT p1.p_rec_no, p1.item_code, p1.godown_no, p1.rec_type, p1.vat_on, p1.in_transit, p1.incl_tax, p1.batch,
                          p1.exp_dt, p1.barcode, p1.free, p1.deal, p1.quantity, p1.l_qnt, p1.boxsize, p1.case_qnt,
                          p1.short_qnt,
                          p1.mrp, p1.wh_sl_rate, )" +
            costs + R"(p1.bst, p1.gst, )" + casesize + " AS casesize, " + kind.date + " AS date, " +
            kind.branch + " AS br_code, " +
            (keeps_other_sides && run.year.side != Side::A ? billed : "TRUE") + " AS billed, " +
            in_loose_units + brings_loose + kind.columns + " FROM purch1 p1" + cost.join + kind.joins,
        {kind.tests}};
    // Read with side A's sales, side B's statement holds what its batches hold: those with a twin, as its
    // item totals count them, goods taken back without one left out.
    if (run.year.side != Side::A && !keeps_other_sides)
        query.where.add(billed);
    query.narrow_to(run.items, "p1.item_code");
    return query;
}

bool is_of_type(const Receipt& line, InvoiceType type) {
    const char vat_on = line.vat_basis();
    if (type == InvoiceType::OnRate)
        return vat_on == ' ' || vat_on == on_rate;
    return type == InvoiceType::All || vat_on == on_mrp;
}

/// Whether a receipt is of the tax rate, the GST rate and the kind of VAT that the statement is about.
bool is_chosen(const Receipt& line, const StatementOptions& options) {
    return (!options.tax_per || line.bst == *options.tax_per) &&
           (!options.gst_per || line.gst == *options.gst_per) && is_of_type(line, options.inv_type);
}

/// Goods taken back in loose units are costed over their loose units too, so their tax is shared as far.
bool shares_taxes_over_loose(const Receipt& line) {
    return line.rec_type == taken_back_batch && line.brings_loose && line.l_qnt != 0;
}

/// VAT on MRP is in the stored cost already, whether the line or its bill puts the VAT there, and so is the
/// CST that the line's CST percent charges.
Decimal cost_per_unit(const Receipt& line, bool with_tax) {
    if (!with_tax)
        return line.flat_rate.round(7);
    // A carried batch bears the taxes of the purchase that first brought it, over that purchase's units, and
    // over the loose units of goods taken back that its carry row keeps.
    const bool carried = line.first_vat_amt.has_value();
    const bool loose_taken_back = shares_taxes_over_loose(line);
    const Decimal units = carried ? line.first_quantity + free_on_top(line.first_free, line.first_deal) +
                                        line.first_l_qnt / or_one(line.first_boxsize)
                          : loose_taken_back ? line.with_loose()
                                             : line.full_quantity();
    const Decimal taxes = taxes_beside_cost({.vat_amt = line.first_vat_amt.value_or(line.vat_amt),
                                             .cst_amt = carried ? line.first_cst_amt : line.cst_amt,
                                             .igst_amt = carried ? line.first_igst_amt : line.igst_amt,
                                             .vat_on_mrp = line.vat_basis() == on_mrp,
                                             .cst = line.cst});
    return (line.flat_rate + divided_or_zero(taxes, units)).round(7);
}

/// Whether a receipt is of the statement's side. Where the statement counts its side's own documents, goods
/// taken back and goods made by conversion count on both sides, as the returns and conversions that bring
/// them in do.
bool is_on_this_side(const Receipt& line) {
    return line.billed || line.rec_type == taken_back_batch || line.rec_type == 'J';
}

bool is_of_this_branch(const Run& run, const Receipt& line) {
    return run.options.br_code == 0 || line.br_code == run.options.br_code;
}

BatchRow new_batch(const Run& run, const ChosenItem& item, const Receipt& line) {
    const bool counts_cases = run.options.unit != QuantityUnit::Primary && !is_blank(line.casesize);
    BatchRow batch;
    static_cast<ItemInfo&>(batch) = item;
    batch.barcode = run.barcodes_are_per_line() ? line.barcode : run.barcode_of(item);
    batch.p_rec_no = line.p_rec_no;
    batch.br_code = line.br_code;
    batch.godown_no = line.godown_no;
    batch.batch = trim_right(line.batch);
    batch.exp_dt = expiry_text(line.exp_dt, item.expires_by_day);
    batch.mrp = line.mrp;
    batch.incl_tax = line.incl_tax;
    batch.casesize = counts_cases ? CaseSize::from_text(line.casesize) : CaseSize{};
    batch.invrcvdt = line.date;
    batch.flat_rate = cost_per_unit(line, run.options.with_tax);
    batch.taxes_over_loose = shares_taxes_over_loose(line);
    batch.wh_sl_rate = line.wh_sl_rate;
    batch.cl_qnt = line.with_loose();
    batch.cl_qnt2 = line.cases();
    return batch;
}

/// Goods received short never came in: a bought or carried line counts what it really brought, as its batch
/// does. A line that brought nothing, or nothing in fixed cases, has nothing to take them off; goods taken
/// back have no shortage.
void take_off_shortage(Receipt& line) {
    if (line.rec_type == taken_back_batch || is_blank(line.short_qnt))
        return;
    const Decimal shortage = leading_number(line.short_qnt);
    if (line.with_loose() != 0)
        line.shortage = shortage;
    if (line.case_qnt != 0)
        line.shortage2 = CaseSize::from_text(line.casesize).cases_of(shortage).round(3);
}

} // namespace

LineCost line_cost(Side side) {
    const bool of_side_b = side != Side::A;
    return {of_side_b ? " LEFT JOIN bpurch1 bc ON bc.p_rec_no = p1.p_rec_no" : "", of_side_b};
}

std::string LineCost::column(const std::string& name) const {
    if (!of_side_b)
        return "p1." + name;
    return "IF(bc.p_rec_no IS NULL, p1." + name + ", bc." + name + ")";
}

Batches chk_pur(const Run& run) {
    Batches batches;
    for (const Kind& kind : kinds_of_receipt(run.options)) {
        receipts_query(run, kind).each<Receipt>(run, [&](Receipt line) {
            const ChosenItem* item = run.items.find(line.item_code);
            if (!item)
                return;
            if (kind.has_shortages)
                take_off_shortage(line);
            BatchRow batch = new_batch(run, *item, line);
            batch.not_chosen = !is_chosen(line, run.options);
            // A batch that came in after the period is kept at nothing received too: a line that was drawn on
            // it within the period still took its goods out on its own day.
            const bool came_later = kind.is_limited_by_date && line.date > run.options.period.to;
            const bool received_here = is_on_this_side(line) && is_of_this_branch(run, line);
            if (!received_here || came_later) {
                batch.cl_qnt = batch.cl_qnt2 = 0;
                batch.received_elsewhere = true;
                batch.came_later = received_here;
                batch.of_another_branch = is_on_this_side(line) && !is_of_this_branch(run, line);
                batches.add(std::move(batch));
                return;
            }
            kind.count(line, run.is_before(line.date), batch);
            batch.shortage = line.shortage;
            batch.shortage2 = line.shortage2;
            batch.s_ret_val = batch.s_ret_qnt * batch.flat_rate;
            batches.add(std::move(batch));
        });
    }
    return batches;
}

} // namespace stock
