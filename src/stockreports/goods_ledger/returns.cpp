#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

#include <unordered_map>
#include <unordered_set>

namespace goods_ledger {
namespace {

/// A line of a return, breakage or damage note with its header and what it joins.
struct ReturnLine {
    int return_no = 0, rt_rec_no = 0, order_no = 0, cn_no = 0, item_code = 0, boxsize = 0, sp_rec_no = 0,
        ccode = 0;
    int taken_back = 0;       ///< the batch that the line's goods came back as
    Decimal taken_back_loose; ///< the loose units that batch holds
    /// The batch that the line's goods came back as is gone, deleted by another program: no batch and no
    /// stock holds them.
    bool batch_gone = false;
    char salepur = ' ', line_kind = ' ', retail = ' ', with_bill = ' ', header_not_ef = ' ',
         line_not_ef = ' ', status = ' ';
    char qnt_unit = ' ', sale_type = ' ', bill_status = ' ', purchase_status = ' ', calcode = ' ';
    QDate date;
    QString ref_no, free, deal, casesize, casesize3, batch, exp_dt, reason, invno, bill_no, narration,
        item_name;
    Decimal quantity, case_qnt, rate, discount, prd_amt, disc_per_amt, disc_amt, vat_amt, scm_amt, cst_amt,
        igst_amt, mrp;
    int s_no = 0;
    std::optional<int> ledcode;
    QString ledname, dlno;
    /// A customer's line whose stored discount already holds its amount off (not read with the line).
    bool holds_amount_off = false;
};
DB_ROW(ReturnLine, return_no, rt_rec_no, order_no, cn_no, item_code, boxsize, sp_rec_no, ccode, taken_back,
       taken_back_loose, batch_gone, salepur, line_kind, retail, with_bill, header_not_ef, line_not_ef,
       status, qnt_unit, sale_type, bill_status, purchase_status, calcode, date, ref_no, free, deal, casesize,
       casesize3, batch, exp_dt, reason, invno, bill_no, narration, item_name, quantity, case_qnt, rate,
       discount, prd_amt, disc_per_amt, disc_amt, vat_amt, scm_amt, cst_amt, igst_amt, mrp, s_no, ledcode,
       ledname, dlno)

/// Whether a line comes back from a customer, whose return the books value by its rate, quantity and
/// percents (`posting::chk_sr_val`).
bool from_customer(const ReturnLine& line) { return is_any_of(line.salepur, "SCJ"); }

/// Marks the customers' lines whose stored discount already holds their amount off; only the returns of
/// lines with an amount off are read again.
void mark_discounts_holding_amount_off(const Build& build, std::vector<ReturnLine>& lines) {
    std::vector<int> returns;
    for (const ReturnLine& line : lines)
        if (from_customer(line) && !line.disc_amt.is_zero())
            returns.push_back(line.return_no);
    if (returns.empty())
        return;
    const std::unordered_set<int> holding = posting::discounts_holding_amount_off(
        build.year, db::Where().add("r.return_no IN (?)", {db::list(returns)}));
    for (ReturnLine& line : lines)
        line.holds_amount_off = holding.contains(line.rt_rec_no);
}

/// The lines of the returns of `kinds` that meet `where` as well. A return dated before the year's first day
/// moved its goods in the year before, whose carried stock holds what it left, so it moves none in the year,
/// as the stock correction and the statement count it.
std::vector<ReturnLine> lines_of(const Build& build, const std::string& kinds, db::Where where) {
    where.add("r.salepur IN (" + kinds + ")");
    where.add("r.date >= ?", {build.year.settings.inf.finyr});
    if (build.free_lines_only)
        where.add("r2.free <> ''");
    std::vector<ReturnLine> lines = build.year.db.all<ReturnLine>(
        "SELECT r.return_no, r2.rt_rec_no, r.order_no, r.cn_no, r2.item_code, r2.boxsize, r2.sp_rec_no, r2.ccode, "
        "r2.p_rec_no AS taken_back, COALESCE(tb.l_qnt, 0) AS taken_back_loose, "
        "r2.p_rec_no <> 0 AND tb.p_rec_no IS NULL AS batch_gone, r.salepur, "
        "r2.salepur AS line_kind, r.retail, r.with_bill, r.not_ef_stk AS header_not_ef, "
        "r2.not_ef_stk AS line_not_ef, r.status, r2.qnt_unit, s.sale_type, s.bil_status AS bill_status, p.inv_stat AS purchase_status, r2.calcode, r.date, r.ref_no, r2.free, r2.deal, "
        "r2.casesize, r2.casesize3, r2.batch, r2.exp_dt, r2.reason, p.invno, s.bill_no, "
        "IF(r.salepur IN ('P', 'S') AND (l.ledcode IS NULL OR l.ledcode < 0), (SELECT n.narration FROM narration n "
        "WHERE n.ent_type = 'RT' AND n.s_no = r.return_no LIMIT 1), '') AS narration, pr.item_name, r2.quantity, r2.case_qnt, "
        "r2.rate, r2.discount, r2.prd_amt, r2.disc_per_amt, r2.disc_amt, r2.vat_amt, r2.scm_amt, r2.cst_amt, "
        "r2.igst_amt, r2.mrp, s.s_no, l.ledcode, l.ledname, l.dlno FROM return1 r "
        "JOIN return2 r2 ON r2.return_no = r.return_no "
        "LEFT JOIN led_dbf l ON l.ledcode = IF(r.salepur = 'G', r2.ledcode, r.ledcode) "
        "LEFT JOIN purchase p ON r.salepur = 'K' AND p.pno = r.order_no "
        "LEFT JOIN c_order s ON r.salepur = 'J' AND s.order_no = r.order_no "
        "LEFT JOIN purch1 tb ON r2.p_rec_no <> 0 AND tb.p_rec_no = r2.p_rec_no "
        "LEFT JOIN product1 pr ON pr.item_code = r2.item_code WHERE " +
            where.sql + " ORDER BY r.return_no, r2.rt_rec_no",
        where.values);
    mark_discounts_holding_amount_off(build, lines);
    return lines;
}

Decimal free_count(const ReturnLine& line) {
    return is_blank(line.deal) ? leading_number(line.free) : Decimal{};
}

/// The quantities of a line in the run's unit, what it counts and what it carries whole, before they are
/// rounded to a row's places, and the free goods and the whole as the line holds them, by which the free
/// goods' value is shared before either is rounded.
struct Counted {
    Decimal counted, whole, free_held, whole_held;
};

/// `quantity` of a line in packs: loose units by its box size on a retail document.
Decimal in_packs(const ReturnLine& line, Decimal quantity, bool loose) {
    return loose && line.boxsize != 0 ? quantity / Decimal(line.boxsize) : quantity;
}

/// `quantity` of a line in the run's unit: by the line's factor, and first from loose units into packs on a
/// retail document, as a retail sale's rows count.
Decimal in_unit(const Build& build, const ReturnLine& line, Decimal quantity, bool loose) {
    return build.units.convert(in_packs(line, quantity, loose), line.casesize, line.casesize3);
}

/// On "Fixed on Secondary Unit" the line's fixed secondary quantity stands as it is, as on the purchase and
/// sale rows; only the free goods of the free goods ledger take the factor, as a purchase's do. A retail
/// line holds its whole boxes there beside its loose units, which are no cases: it takes the secondary
/// factor, as a return inside a retail bill does.
Counted counted_as(const Build& build, const ReturnLine& line, Decimal primary, bool loose) {
    const Decimal held_free = free_part(line.free, line.deal, line.quantity);
    const Decimal free = in_unit(build, line, held_free, loose);
    const Decimal whole =
        !build.units.reads_case_qnt() ? in_unit(build, line, primary, loose)
        : loose ? build.units.convert_unfixed(in_packs(line, primary, loose), line.casesize, line.casesize3)
                : line.case_qnt;
    return {build.is_free_ledger() ? free : whole, whole, held_free, primary};
}

/// A retail return's line holds its whole boxes apart from its loose units, as a retail sale's does.
Decimal boxes_in_units(const ReturnLine& line, bool loose) {
    return loose ? line.case_qnt * or_one(Decimal(line.boxsize)) : Decimal{};
}

/// A line counts its quantity in cases where it says so, but on a retail return, whose quantity is loose
/// units, as the stock and the return's value count it.
Counted return_quantity(const Build& build, const ReturnLine& line, bool loose) {
    const Decimal per_returned = loose ? Decimal{1} : units_per_returned(line.qnt_unit, line.casesize);
    const Decimal primary = line.quantity * per_returned + free_count(line) + boxes_in_units(line, loose);
    return counted_as(build, line, primary, loose);
}

Counted breakage_quantity(const Build& build, const ReturnLine& line, bool loose) {
    return counted_as(build, line, line.quantity + free_count(line) + boxes_in_units(line, loose), loose);
}

/// A return inside a retail sale bill counts its whole boxes and its loose units, whatever the unit chosen.
/// Its boxes are no fixed secondary quantity: on "Fixed on Secondary Unit" it takes the secondary factor, as
/// every other quantity without a fixed figure of its own does.
Counted retail_bill_quantity(const Build& build, const ReturnLine& line) {
    const Decimal box = or_one(Decimal(line.boxsize));
    // Its free goods come back with it, as on every other return.
    const Decimal packs = line.case_qnt + (line.quantity + free_count(line)) / box;
    const Decimal whole = build.units.convert_unfixed(packs, line.casesize, line.casesize3);
    const Decimal held_free = free_part(line.free, line.deal, line.quantity);
    const Decimal free = in_unit(build, line, held_free, true);
    return {build.is_free_ledger() ? free : whole, whole, held_free / box, packs};
}

/// Earlier versions let a bill be saved over as a retail one after goods were returned beside it in packs.
/// Such a return's batch holds the packs of its line and no loose units, where one written in loose units
/// holds every loose unit of its line: it counts in packs, as its goods came back.
bool written_in_packs(const ReturnLine& line) {
    return line.with_bill != 'Y' && line.taken_back != 0 && line.taken_back_loose == 0 && line.quantity != 0;
}

/// A return inside a retail bill counts in loose units, as its bill does.
bool is_in_retail_bill(const ReturnLine& line) {
    return line.salepur == 'J' && line.sale_type == static_cast<char>(SaleType::Retail) &&
           !written_in_packs(line);
}

bool kept_on_a_cancelled_document(const ReturnLine& line) {
    return is_kept_on_a_cancelled_document(line.salepur, line.with_bill,
                                           line.salepur == 'K' ? line.purchase_status : line.bill_status);
}

Movement common_row(const ReturnLine& line) {
    Movement row;
    row.item_code = line.item_code;
    row.tdate = line.date;
    row.src_rec = return_key(line.return_no);
    row.batch = trim_right(line.batch);
    row.exp_dt = expiry_of(line.exp_dt);
    row.mrp = line.mrp;
    row.discount = line.discount;
    row.pur_price = line.rate;
    row.deal = deal_calc(line.free, line.deal);
    // A customer's line is worth what the books take it back at: its amount off comes off once, and under
    // calculation code A only on goods returned on their bill.
    const Decimal amount_off =
        from_customer(line)
            ? posting::amount_off_beside_stored_discount(line.salepur, line.with_bill, line.calcode,
                                                         line.disc_amt, line.holds_amount_off)
            : line.disc_amt;
    row.amount = net_value(line.prd_amt, line.disc_per_amt, amount_off, line.vat_amt, line.scm_amt,
                           line.cst_amt, line.igst_amt);
    // A line that moved no stock moves none here either, whatever its header says; a header marked so moves
    // none for all its lines, but inside a sale bill, where the header is the bill's.
    row.eff_stock = !moves_no_stock(line.salepur, line.header_not_ef, line.line_not_ef);
    // A bill that lends cash took no goods out, so what is returned on or beside it brings none back.
    const bool kept_on_cancelled = kept_on_a_cancelled_document(line);
    if ((line.salepur == 'J' && line.sale_type == static_cast<char>(SaleType::CashOnCredit)) ||
        kept_on_cancelled)
        row.eff_stock = false;
    // A cancelled return or breakage is listed, and like every cancelled document moves no stock; so are the
    // goods returned on a bill or inside a purchase that is cancelled, which are part of it.
    row.cancelled = line.status == 'X' || kept_on_cancelled;
    if (line.ledcode) {
        row.ledcode = *line.ledcode;
        row.ledname = line.ledname;
        row.dlno = line.dlno;
    }
    return row;
}

/// The reason of a breakage as its kind of row shows it, or `plain` when it gives none.
QString reason_text(const QString& stored, const QString& plain, const QString& mark, bool always_marked) {
    const QString reason = stored.trimmed();
    if (reason.isEmpty())
        return plain;
    if (reason.size() <= 5)
        return always_marked ? reason + mark : reason;
    return stored.left(reason.size() <= 7 ? 3 : 5) + mark;
}

void put_quantity(Movement& row, Decimal quantity) {
    if (row.nature == nature::receipt)
        row.pur_qty = quantity;
    else
        row.iss_qty = quantity;
}

/// The lines of the run's items, of its branch.
std::vector<ReturnLine> lines_of(const Build& build, const std::string& kinds) {
    db::Where where;
    build.only_items(where, "r2.item_code");
    build.only_branch(where, "r.br_code");
    return lines_of(build, kinds, std::move(where));
}

const char* const kinds_of_return = "'P', 'K', 'S', 'J'";

/// The row of a return line, as the ledger counts it; none for a line that is no return.
std::optional<Movement> return_row(const Build& build, const ReturnLine& line) {
    // A line taken apart into its formula ('F') came back into stock as any other before it was taken apart.
    const bool is_line_return = line.line_kind == 'R' || line.line_kind == 'F';
    if ((line.salepur == 'K' || line.salepur == 'J') && !is_line_return)
        return std::nullopt;
    // Goods that a sale return brought back broken went to the broken stock, not back into saleable stock,
    // and those that a purchase return sent back broken left the broken stock, not the saleable one.
    if ((line.salepur == 'S' || line.salepur == 'P') && line.line_kind == 'B')
        return std::nullopt;
    const bool has_ledger = line.ledcode.has_value();
    if ((line.salepur == 'P' || line.salepur == 'K') && !has_ledger)
        return std::nullopt;
    Movement row = common_row(line);
    const bool in_retail_bill = is_in_retail_bill(line);
    // A retail return counts loose units, its whole boxes beside them, whichever way its goods go: sent back
    // to a supplier too, as its draws take them out of its batches.
    const bool loose = line.retail == 'Y';
    const auto [quantity, full, free_held, whole_held] =
        in_retail_bill ? retail_bill_quantity(build, line) : return_quantity(build, line, loose);
    if (line.salepur == 'P' || line.salepur == 'K') {
        row.doc_no = line.salepur == 'K' ? line.invno : line.ref_no;
        row.tran_nat = "Pr.Ret.";
        row.nature = nature::issue;
        row.tran_type = 3;
        row.p_rec_no = line.sp_rec_no;
        if (line.salepur == 'P' && row.ledcode < 0)
            row.ledname = line.narration.left(50).trimmed();
    } else {
        row.tran_nat = "Sl.Ret.";
        row.nature = nature::receipt;
        row.tran_type = 4;
        // Goods without a batch of their own come back into the batches that their sale drew on, which only
        // a sale return naming a sale line of this year has: any other such line is listed and brings nothing
        // back, as no batch and no stock counts it; so is a line whose batch of its own is gone.
        if (line.batch_gone ||
            (line.taken_back == 0 && !(line.salepur == 'S' && line.sp_rec_no != 0 &&
                                       names_this_years_sale(line.ccode, build.year.settings.inf.ccode))))
            row.eff_stock = false;
        if (line.salepur == 'S') {
            row.doc_no = line.ref_no;
            if (line.retail == 'Y') {
                row.ledcode = 0;
                row.ledname = "CASH";
                row.dlno.clear();
            } else if (!has_ledger || row.ledcode < 0) {
                row.ledname = line.narration.left(50).trimmed();
            }
        } else {
            row.doc_no = line.with_bill == 'Y' && !is_blank(line.bill_no) ? line.bill_no
                         : line.cn_no == 0                                ? line.ref_no
                                           : "CN/" + QString::number(line.cn_no);
            if (!has_ledger)
                row.ledname = "CASH";
        }
    }
    if (build.is_free_ledger())
        row.amount = free_share_of(row.amount, free_held, whole_held);
    put_quantity(row, to_places(row, quantity));
    return row;
}

/// What a return or breakage line drew on batches and what it took without one.
struct BreakageDraws {
    int rt_rec_no = 0;
    Decimal drawn, undrawn;
};
DB_ROW(BreakageDraws, rt_rec_no, drawn, undrawn)

/// The draws of the run's lines of `kinds` that took some of their goods without a batch, or with
/// `every_line` the draws of all of them.
std::unordered_map<int, BreakageDraws> taken_without_batch(const Build& build, const std::string& kinds,
                                                           bool every_line = false) {
    db::Where where{"c3.rec_type = 'R' AND r.salepur IN (" + kinds + ")"};
    build.only_items(where, "r2.item_code");
    std::unordered_map<int, BreakageDraws> found;
    for (
        BreakageDraws& draws : build.year.db.all<BreakageDraws>(
            "SELECT c3.s_rec_no AS rt_rec_no, SUM(IF(c3.p_rec_no <> 0, c3.quantity, 0)) AS drawn, "
            "SUM(IF(c3.p_rec_no = 0, c3.quantity, 0)) AS undrawn FROM c_order3 c3 "
            "JOIN return2 r2 ON r2.rt_rec_no = c3.s_rec_no JOIN return1 r ON r.return_no = r2.return_no WHERE " +
                where.sql + " GROUP BY c3.s_rec_no" + (every_line ? "" : " HAVING undrawn <> 0"),
            where.values))
        found.emplace(draws.rt_rec_no, draws);
    return found;
}

/// The draws on batches of the run's lines of return `kinds` (`link` "R", their own) or, with `link` "S", of
/// the sale lines that the run's lines of those kinds brought goods back from, by the return line, with what
/// each batch says of itself.
DrawsOf labelled_draws(const Build& build, const std::string& kinds, char link) {
    db::Where where{"r.salepur IN (" + kinds + ")"};
    build.only_items(where, "r2.item_code");
    if (link == 'S')
        where.add("r2.sp_rec_no <> 0 AND r2.ccode IN (0, ?)", {build.year.settings.inf.ccode});
    const std::string draws = link == 'S' ? "c3.rec_type = 'S' AND c3.s_rec_no = r2.sp_rec_no"
                                          : "c3.rec_type = 'R' AND c3.s_rec_no = r2.rt_rec_no";
    return group_draws(build.year.db.all<Draw>(
        "SELECT r2.rt_rec_no AS s_rec_no, c3.p_rec_no, c3.quantity, b.mrp, b.batch, b.exp_dt, b.casesize, "
        "b.casesize3 FROM return1 r JOIN return2 r2 ON r2.return_no = r.return_no JOIN c_order3 c3 ON " +
            draws + " LEFT JOIN purch1 b ON c3.p_rec_no <> 0 AND b.p_rec_no = c3.p_rec_no WHERE " +
            where.sql + " ORDER BY c3.auto_id",
        where.values));
}

/// What each line drew, or took back from its sale's draws, on batches: what a batch or MRP condition reads
/// of its row.
struct LineShares {
    const BatchShares& shares;
    bool wanted = true;
    DrawsOf own, of_sales;
    /// The batch that each line's goods came back as, with what it says of itself now: another program may
    /// have given it another number, expiry or MRP since the line gave it its own.
    std::unordered_map<int, Draw> taken_back_as;

    LineShares(const Build& build, const std::string& kinds_out, const std::string& kinds_back,
               bool wanted = true)
        : shares(build.batch_shares()), wanted(wanted && shares.active()) {
        if (!this->wanted)
            return;
        if (!kinds_out.empty())
            own = labelled_draws(build, kinds_out, 'R');
        if (kinds_back.empty())
            return;
        of_sales = labelled_draws(build, kinds_back, 'S');
        db::Where where{"r.salepur IN (" + kinds_back + ")"};
        build.only_items(where, "r2.item_code");
        for (Draw& batch : build.year.db.all<Draw>(
                 "SELECT r2.rt_rec_no AS s_rec_no, b.p_rec_no, 0 AS quantity, b.mrp, b.batch, b.exp_dt, "
                 "b.casesize, b.casesize3 FROM return1 r JOIN return2 r2 ON r2.return_no = r.return_no "
                 "JOIN purch1 b ON r2.p_rec_no <> 0 AND b.p_rec_no = r2.p_rec_no WHERE " +
                     where.sql,
                 where.values))
            taken_back_as.emplace(batch.s_rec_no, std::move(batch));
    }

    /// Gives the row of `line` what it moved on each batch: a line that goods left by what it drew on each,
    /// goods taken back as a batch of their own where that batch stands, and goods brought back into the
    /// batches that their sale drew on by what each gave.
    void give(Movement& row, const ReturnLine& line) const {
        if (!wanted)
            return;
        if (row.nature != nature::receipt) {
            if (const auto found = own.find(line.rt_rec_no); found != own.end())
                shares.share_by_draws(row, found->second, drawn_of(found->second));
            return;
        }
        // Goods taken back as a batch of their own stand where that batch stands, as its opening counts it.
        if (line.taken_back != 0) {
            if (line.batch_gone)
                return;
            std::vector<BatchShare> taken;
            const auto batch = taken_back_as.find(line.rt_rec_no);
            shares.add(batch != taken_back_as.end() ? batch->second
                                                    : Draw{.p_rec_no = line.taken_back,
                                                           .mrp = line.mrp,
                                                           .batch = line.batch,
                                                           .exp_dt = line.exp_dt},
                       row.pur_qty, row.amount, taken);
            share_out(row, taken);
            return;
        }
        // The row holds what came back into batches, what its sale drew on none standing apart.
        if (const auto found = of_sales.find(line.rt_rec_no); found != of_sales.end())
            shares.share_by_draws(row, found->second, drawn_of(found->second));
    }

    static Decimal drawn_of(const std::vector<Draw>& draws) {
        Decimal drawn;
        for (const Draw& draw : draws)
            if (draw.p_rec_no != 0)
                drawn += draw.quantity;
        return drawn;
    }
};

/// Puts `row` in as the share of `quantity` that its line drew on batches, and the rest on a row of its own
/// that is listed and moves nothing, or with `rest_waits` moves the stock beside its sale's part that found
/// no batch; the two add up to the line, in quantity and in value.
void put_drawn_share(Movement row, const BreakageDraws& draws, std::vector<Movement>& rows,
                     const LineShares& shares, const ReturnLine& line,
                     Decimal Movement::*counted = &Movement::iss_qty, bool rest_waits = false) {
    const Decimal quantity = row.*counted;
    const Decimal drawn = divided_or_zero(quantity * draws.drawn, draws.drawn + draws.undrawn).round(3);
    if (drawn != 0) {
        Movement drawn_row = row;
        drawn_row.*counted = drawn;
        drawn_row.amount = divided_or_zero(row.amount * draws.drawn, draws.drawn + draws.undrawn);
        row.amount -= drawn_row.amount;
        shares.give(drawn_row, line);
        rows.push_back(std::move(drawn_row));
    }
    row.*counted = quantity - drawn;
    row.eff_stock = rest_waits;
    row.waits_with_its_sale = rest_waits;
    rows.push_back(std::move(row));
}

/// What the sale lines of this year that the run's sale returns bring goods back from, without a batch of
/// their own, drew on batches and on none, by the return line. Such goods come back into those batches by
/// what each gave. The party report's returns are those of its party.
std::unordered_map<int, BreakageDraws> drawn_by_their_sales(const Build& build) {
    db::Where where{"r.salepur = 'S' AND r2.p_rec_no = 0 AND r2.sp_rec_no <> 0 AND " +
                        names_this_years_sale("r2") + " AND " + names_a_sale_of_its_item("r2"),
                    {build.year.settings.inf.ccode}};
    if (build.type() == ReportType::PartySalePurchase)
        where.add("r.ledcode = ?", {build.request.code});
    else
        build.only_items(where, "r2.item_code");
    std::unordered_map<int, BreakageDraws> found;
    for (BreakageDraws& draws : build.year.db.all<BreakageDraws>(
             "SELECT r2.rt_rec_no, SUM(IF(c3.p_rec_no <> 0, c3.quantity, 0)) AS drawn, "
             "SUM(IF(c3.p_rec_no = 0, c3.quantity, 0)) AS undrawn FROM return2 r2 "
             "JOIN return1 r ON r.return_no = r2.return_no JOIN c_order3 c3 ON c3.rec_type = 'S' "
             "AND c3.s_rec_no = r2.sp_rec_no WHERE " +
                 where.sql + " GROUP BY r2.rt_rec_no",
             where.values))
        found.emplace(draws.rt_rec_no, draws);
    return found;
}

} // namespace

void get_return(const Build& build, std::vector<Movement>& rows) {
    // A purchase return takes out of stock only what it drew on batches, as a self breakage does.
    const auto undrawn = taken_without_batch(build, "'P', 'K'");
    const auto drawn_by_sales = drawn_by_their_sales(build);
    const LineShares shares(build, "'P', 'K'", "'S', 'J'");
    for (const ReturnLine& line : lines_of(build, kinds_of_return))
        if (std::optional<Movement> row = return_row(build, line)) {
            const auto split = row->nature == nature::issue ? undrawn.find(line.rt_rec_no) : undrawn.end();
            if (split != undrawn.end() && row->iss_qty != 0) {
                put_drawn_share(std::move(*row), split->second, rows, shares, line);
            } else if (const auto drawn = drawn_by_sales.find(line.rt_rec_no);
                       row->nature == nature::receipt && line.taken_back == 0 && row->eff_stock &&
                       (drawn == drawn_by_sales.end() || drawn->second.undrawn != 0)) {
                // Goods brought back into the batches that their sale drew on. What it drew on none comes
                // back beside that part of the sale where such parts move the stock, and goes with it into
                // the batch it finds; elsewhere it brings nothing back, as a sale line that is gone does.
                const bool gone = drawn == drawn_by_sales.end();
                put_drawn_share(std::move(*row),
                                gone ? BreakageDraws{.rt_rec_no = line.rt_rec_no} : drawn->second, rows,
                                shares, line, &Movement::pur_qty, !gone && build.estimates_count());
            } else {
                shares.give(*row, line);
                rows.push_back(std::move(*row));
            }
        }
}

std::vector<TakenBack> taken_back_as_rows(const Build& build, const std::vector<int>& batches) {
    std::vector<TakenBack> counted;
    if (batches.empty())
        return counted;
    db::Where where{"r2.p_rec_no IN (?)", {db::list(batches)}};
    build.only_branch(where, "r.br_code");
    for (const ReturnLine& line : lines_of(build, kinds_of_return, std::move(where)))
        if (const std::optional<Movement> row = return_row(build, line); row && row->counts())
            counted.push_back(
                {line.taken_back, row->tdate, row->pur_qty, line.retail == 'Y' || is_in_retail_bill(line)});
    return counted;
}

void get_party_returns(const Build& build, std::vector<Movement>& rows) {
    const auto drawn_by_sales = drawn_by_their_sales(build);
    const LineShares no_shares(build, "", "", false);
    for (const ReturnLine& line :
         lines_of(build, kinds_of_return, db::Where{"r.ledcode = ?", {build.request.code}})) {
        std::optional<Movement> row = return_row(build, line);
        if (!row)
            continue;
        // The report names the item where the ledger names the party.
        row->ledcode = line.item_code;
        row->ledname = line.item_name;
        row->dlno.clear();
        if (line.salepur == 'J')
            row->doc_no = line.cn_no == 0 ? line.ref_no : "CN/" + QString::number(line.cn_no);
        // As the report counts a sale's part drawn on no batch as no stock, so the goods brought back of that
        // part, and of a sale line that is gone.
        if (const auto drawn = drawn_by_sales.find(line.rt_rec_no);
            row->nature == nature::receipt && line.taken_back == 0 && row->eff_stock &&
            (drawn == drawn_by_sales.end() || drawn->second.undrawn != 0))
            put_drawn_share(std::move(*row),
                            drawn == drawn_by_sales.end() ? BreakageDraws{.rt_rec_no = line.rt_rec_no}
                                                          : drawn->second,
                            rows, no_shares, line, &Movement::pur_qty);
        else
            rows.push_back(std::move(*row));
    }
}

void get_breakage(const Build& build, std::vector<Movement>& rows) {
    const bool of_breakage = build.type() == ReportType::BreakageLedger;
    const bool all_kinds = of_breakage || build.request.with_breakage;
    // The broken stock takes a self breakage whole, the saleable stock only what it drew on batches: the part
    // that found no batch is listed on a row of its own that moves nothing, as a sale's is.
    const auto drawn =
        of_breakage ? std::unordered_map<int, BreakageDraws>{} : taken_without_batch(build, "'G'", true);
    const LineShares shares(build, "'G'", "", !of_breakage);
    for (const ReturnLine& line : lines_of(build, all_kinds ? "'J', 'S', 'M', 'C', 'G', 'P', 'K'" : "'G'")) {
        const bool kind_of_return =
            line.salepur == 'J' || line.salepur == 'S' || line.salepur == 'P' || line.salepur == 'K';
        if (kind_of_return && line.line_kind != 'B')
            continue;
        // A return's broken goods are listed as the breakage of its kind, a cash party's too: a sale return's
        // as the customer's, a purchase return's as goods sent on to the maker, and those brought back on a
        // cash bill, which names no party, as the broken stock counts them.
        const bool from_any_party = is_any_of(line.salepur, "GSPKJ");
        if (!from_any_party && !line.ledcode)
            continue;
        Movement row = common_row(line);
        // A retail document's broken goods are loose units, inside a bill too, as its broken stock counts
        // them.
        const bool loose = line.salepur != 'M' && line.retail == 'Y';
        const Counted counted = breakage_quantity(build, line, loose);
        const Decimal quantity = to_places(row, counted.counted);
        // The free goods broken carry their share of the line's value, as those of a return do.
        if (build.is_free_ledger())
            row.amount = free_share_of(row.amount, counted.free_held, counted.whole_held);
        switch (line.salepur) {
        case 'J':
            // Goods brought back broken are broken stock by their line's own mark, also inside a bill that
            // lends cash, as the item's broken stock counts them; not on a cancelled bill.
            row.eff_stock = line.line_not_ef != 'Y' && !kept_on_a_cancelled_document(line);
            row.doc_no = !is_blank(line.bill_no) ? line.bill_no : "S.No." + QString::number(line.s_no);
            if (!line.ledcode)
                row.ledname = "CASH";
            row.tran_nat = "C.Brk.";
            row.nature = of_breakage ? nature::receipt : nature::memo;
            row.tran_type = of_breakage ? 4 : 6;
            break;
        case 'P':
        case 'K':
            if (line.salepur == 'P' && (!line.ledcode || row.ledcode < 0))
                row.ledname = line.narration.left(50).trimmed();
            [[fallthrough]];
        case 'M':
            row.doc_no = line.salepur == 'K' ? line.invno : line.ref_no;
            row.tran_nat = reason_text(line.reason, "To Company", "(I)", true);
            row.nature = of_breakage ? nature::issue : nature::memo;
            row.tran_type = of_breakage ? 3 : 5;
            break;
        case 'S':
            // The customer is named as on the return's other lines.
            if (line.retail == 'Y') {
                row.ledcode = 0;
                row.ledname = "CASH";
                row.dlno.clear();
            } else if (!line.ledcode || row.ledcode < 0) {
                row.ledname = line.narration.left(50).trimmed();
            }
            [[fallthrough]];
        case 'C':
            row.doc_no = line.ref_no;
            row.tran_nat = reason_text(line.reason, "C.Brk. ", "(R)", false);
            row.nature = of_breakage ? nature::receipt : nature::memo;
            row.tran_type = of_breakage ? 4 : 6;
            break;
        default:
            row.doc_no = line.ref_no;
            row.dlno.clear();
            row.tran_nat = reason_text(line.reason, "Self.Brk.   ", "(S)", false);
            row.nature = of_breakage ? nature::receipt : nature::issue;
            row.tran_type = 5;
            break;
        }
        row.tran_nat = cut(row.tran_nat, 10);
        if (of_breakage)
            put_quantity(row, quantity);
        else
            row.iss_qty = quantity;
        if (!of_breakage && !is_listed(row, quantity))
            continue;
        if (line.salepur != 'G' || of_breakage) {
            rows.push_back(std::move(row));
            continue;
        }
        const auto found = drawn.find(line.rt_rec_no);
        BreakageDraws split =
            found != drawn.end() ? found->second : BreakageDraws{.rt_rec_no = line.rt_rec_no};
        // A retail line draws its whole boxes beside its loose units; what its draws do not name, as on a
        // line saved before its boxes were drawn, stands apart and moves nothing, on every unit.
        if (loose && found != drawn.end())
            split.undrawn = std::max(split.undrawn, line.quantity + free_count(line) +
                                                        boxes_in_units(line, loose) - split.drawn);
        if (split.undrawn != 0) {
            put_drawn_share(std::move(row), split, rows, shares, line);
        } else {
            shares.give(row, line);
            rows.push_back(std::move(row));
        }
    }
}

} // namespace goods_ledger
