#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "posting/return_value.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/draws.h"
#include "stockreports/goods_ledger/sources.h"

#include <algorithm>
#include <numeric>

namespace goods_ledger {
namespace {

/// A sale line with its bill, its party and its scheme.
struct SaleLine {
    int s_rec_no = 0, order_no = 0, item_code = 0, boxsize = 0, godown_no = 0;
    Decimal quantity, tot_qnt, case_qnt, sale_price, discount, prd_amt, disc_per_amt, disc_amt, scm_amt,
        vat_amt, cst_amt, igst_amt, mrp, scm_per;
    QString free, deal, casesize, casesize3, batch, exp_dt;
    char not_ef_stk = ' ';
    QDate date;
    QString bill_no;
    int s_no = 0;
    char sale_type = ' ', bil_status = ' ';
    int header_ledcode = 0;
    std::optional<int> ledcode;
    QString ledname, address1, dlno, city_name, consumer_name, item_name, narration;
};
DB_ROW(SaleLine, s_rec_no, order_no, item_code, boxsize, godown_no, quantity, tot_qnt, case_qnt, sale_price,
       discount, prd_amt, disc_per_amt, disc_amt, scm_amt, vat_amt, cst_amt, igst_amt, mrp, scm_per, free,
       deal, casesize, casesize3, batch, exp_dt, not_ef_stk, date, bill_no, s_no, sale_type, bil_status,
       header_ledcode, ledcode, ledname, address1, dlno, city_name, consumer_name, item_name, narration)

/// A conversion out of an item, with the sale or return that it came from.
struct Conversion {
    int c_rec_no = 0, conv_id = 0, item_code = 0, s_rec_no = 0;
    QDate date, sale_date;
    Decimal quantity, amount;
    QString doc_no, bill_no, ref_no, return_bill_no;
    char etype = ' ', r_salepur = ' ';
    int ledcode = 0;
    QString ledname, address1, city_name;
};
DB_ROW(Conversion, c_rec_no, conv_id, item_code, s_rec_no, date, sale_date, quantity, amount, doc_no, bill_no,
       ref_no, return_bill_no, etype, r_salepur, ledcode, ledname, address1, city_name)

/// Which sale lines a reading of lines and draws takes.
enum class LinesOf { Bills, NoBill };

/// The draws of the sale lines `s1` of the bills `s` that meet `lines`; of lines of no bill, the lines `s1`
/// alone.
DrawsOf sale_draws(const Build& build, db::Where lines, LinesOf of = LinesOf::Bills) {
    lines.add("c3.rec_type = 'S'");
    // Over every item the lines are read as stored, each finding its bill and its draws, which the server
    // does several times as fast as finding each bill's lines.
    const std::string drawn =
        of == LinesOf::NoBill ? std::string("c_order3 c3 JOIN c_order1 s1 ON s1.s_rec_no = c3.s_rec_no")
        : build.every_item
            ? build.sale_lines() + " s1 STRAIGHT_JOIN " + build.sales() + " s ON s.order_no = s1.order_no" +
                  build.side_a_sale("s", "sa") + " STRAIGHT_JOIN c_order3 c3 ON c3.s_rec_no = s1.s_rec_no"
            : "c_order3 c3 JOIN " + build.sale_lines() + " s1 ON s1.s_rec_no = c3.s_rec_no JOIN " +
                  build.sales() + " s ON s.order_no = s1.order_no" + build.side_a_sale("s", "sa");
    // On side B a batch that side B does not hold is named by its line on side A, as its opening names it.
    const bool side_a = build.side() == Side::A;
    const auto column = [&](const char* name) {
        return side_a ? std::string("b.") + name
                      : std::string("COALESCE(b.") + name + ", a." + name + ") AS " + name;
    };
    return group_draws(build.year.db.all<Draw>(
        "SELECT c3.s_rec_no, c3.p_rec_no, c3.quantity, " + column("mrp") + ", " + column("batch") + ", " +
            column("exp_dt") + ", " + column("casesize") + ", " + column("casesize3") + " FROM " + drawn +
            " LEFT JOIN " + build.purchase_lines() + " b ON c3.p_rec_no <> 0 AND b.p_rec_no = c3.p_rec_no" +
            (side_a
                 ? ""
                 : " LEFT JOIN purch1 a ON b.p_rec_no IS NULL AND c3.p_rec_no <> 0 AND a.p_rec_no = c3.p_rec_no") +
            " WHERE " + lines.sql + " ORDER BY c3.auto_id",
        lines.values));
}

/// The line's goods in its own units, as its draws take them out.
Decimal sold_units_of(const SaleLine& line) {
    return sold_units(counts_loose(static_cast<SaleType>(line.sale_type)), line.tot_qnt,
                      Decimal(line.boxsize), line.case_qnt, line.quantity, free_on_top(line.free, line.deal));
}

/// The counter customer's name or address, kept in the sale's remark.
QString narr_address(const QString& narration, int part) {
    return narration.mid(part == 1 ? 0 : 50, 50).trimmed();
}

void take_party(const SaleLine& line, Movement& row) {
    const bool has_account = line.ledcode && *line.ledcode >= 0;
    row.ledcode = line.header_ledcode;
    row.city_name = line.city_name;
    row.dlno = line.dlno;
    if (has_account) {
        row.ledname = line.ledname;
        row.address = line.address1;
        return;
    }
    row.ledname = !is_blank(line.consumer_name) ? line.consumer_name : narr_address(line.narration, 1);
    row.address = narr_address(line.narration, 2);
}

/// The row of one part of a sale line: what it drew on batches, or what it took without one.
Movement sale_row(const Build& build, const SaleLine& line, const DrawnParts& parts, bool drawn_part,
                  const std::vector<Draw>* draws_of_line, const BatchShares* shares) {
    const Units& units = build.units;
    const std::vector<const Draw*>& draws = drawn_part ? parts.with_batch : parts.without_batch;
    const Decimal part = drawn_part ? parts.drawn : parts.undrawn;
    const Decimal whole = parts.drawn + parts.undrawn;
    const bool loose = counts_loose(static_cast<SaleType>(line.sale_type));
    const Decimal per_pack = loose ? or_one(Decimal(line.boxsize)) : Decimal{1};
    const bool by_deal = !is_blank(line.free) && !is_blank(line.deal);

    Decimal free;
    for (const Draw* draw : draws)
        free += by_deal ? get_free(line.free, line.deal, draw->quantity) : Decimal{};
    if (!by_deal)
        free = divided_or_zero(leading_number(line.free) * part, whole);

    // The fixed secondary quantity stands as it is; the free goods of the free goods ledger take the factor
    // on every choice, as a purchase's do, so that both sides of the ledger count in one unit. A retail line
    // holds its whole boxes there beside its loose units, which are no cases: it takes the secondary factor.
    Movement row;
    const Decimal converted = units.convert(part, line.casesize, line.casesize3) / per_pack;
    const Decimal full = !units.reads_case_qnt() ? converted
                         : loose ? units.convert_unfixed(part, line.casesize, line.casesize3) / per_pack
                                 : divided_or_zero(line.case_qnt * part, whole);
    row.iss_qty = to_places(
        row, build.is_free_ledger() ? units.convert(free, line.casesize, line.casesize3) / per_pack : full);

    const bool no_batch = !drawn_part;
    const bool marked = no_batch && !build.estimates_count() && line.not_ef_stk != 'Y';
    row.item_code = line.item_code;
    take_party(line, row);
    row.tdate = line.date;
    row.src_rec = sale_key(line.order_no);
    row.cancelled = line.bil_status == 'X';
    row.tran_nat = line.sale_type == static_cast<char>(SaleType::StockIssue) ? "Issue"
                   : marked                                                  ? "Sale(E)"
                                                                             : "Sale";
    row.nature = nature::issue;
    row.tran_type = 2;
    row.batch = trim_right(line.batch);
    row.exp_dt = expiry_of(line.exp_dt);
    if (drawn_part && parts.first && row.batch.isEmpty()) {
        row.batch = trim_right(parts.first->batch);
        row.exp_dt = expiry_of(parts.first->exp_dt);
    }
    row.p_rec_no = drawn_part && parts.first ? parts.first->p_rec_no : 0;
    row.eff_stock = line.not_ef_stk != 'Y' && (!no_batch || build.estimates_count());
    row.pur_price = line.sale_type == static_cast<char>(SaleType::Retail)
                        ? divided_or_zero(line.sale_price,
                                          boxed_units(line.case_qnt, Decimal(line.boxsize)) + line.quantity)
                        : divided_or_zero(line.sale_price, line.quantity);
    row.discount = line.discount;
    row.scm_per = line.scm_per;
    row.deal = deal_calc(line.free, line.deal);
    row.mrp = line.mrp;
    row.godown_no = line.godown_no;
    const QString serial = build.side() == Side::A ? QString::number(line.s_no) : line.bill_no;
    row.doc_no = !is_blank(line.bill_no) ? line.bill_no : "S.No." + serial + (marked ? "(E)" : "");
    const Decimal net = net_value(line.prd_amt, line.disc_per_amt, posting::sold_amount_off(line.disc_amt),
                                  line.vat_amt, line.scm_amt, line.cst_amt, line.igst_amt);
    row.amount = divided_or_zero(net * part, sold_units_of(line));
    // The free goods carry their share of what the part drew, weighed before either is rounded.
    if (build.is_free_ledger())
        row.amount = free_share_of(row.amount, free, part);
    if (drawn_part && shares && draws_of_line)
        shares->share_by_draws(row, *draws_of_line, parts.drawn);
    return row;
}

/// The rows of one sale line, given its draws (null for none).
void add_sale_rows(const Build& build, const SaleLine& line, const std::vector<Draw>* draws,
                   std::vector<Movement>& rows, bool names_items, const BatchShares* shares = nullptr) {
    DrawnParts parts = parts_of(draws);
    // A line without stock effect draws on nothing; it is listed with its quantity, and counts for nothing.
    if (!draws && line.not_ef_stk == 'Y')
        parts.undrawn = sold_units_of(line);
    if (parts.drawn != 0 || parts.undrawn == 0)
        rows.push_back(sale_row(build, line, parts, true, draws, shares));
    if (parts.undrawn != 0)
        rows.push_back(sale_row(build, line, parts, false, draws, shares));
    if (names_items)
        for (auto row = rows.end() - (parts.drawn != 0 && parts.undrawn != 0 ? 2 : 1); row != rows.end();
             ++row)
            row->item_name = line.item_name;
}

/// What a sale line's row reads of the line `s1` itself.
const std::string sale_line_columns =
    "s1.s_rec_no, s1.order_no, s1.item_code, s1.boxsize, s1.godown_no, s1.quantity, s1.tot_qnt, s1.case_qnt, "
    "s1.sale_price, s1.discount, s1.prd_amt, s1.disc_per_amt, s1.disc_amt, s1.scm_amt, s1.vat_amt, s1.cst_amt, "
    "s1.igst_amt, s1.mrp, s1.free, s1.deal, s1.casesize, s1.casesize3, s1.batch, s1.exp_dt, s1.not_ef_stk";

/// The rows of the sale lines `s1` of the bills `s` that meet `where`.
void chk_sales(const Build& build, std::vector<Movement>& rows, db::Where where, bool names_items = false) {
    where.add("s.sale_type <> 'C'");
    const DrawsOf draws = sale_draws(build, where);
    const BatchShares& shares = build.batch_shares();
    const std::string sql =
        "SELECT " + sale_line_columns + ", o.per AS scm_per, " + build.of_sale_header("s", "sa", "date") +
        " AS date, s.bill_no, s.s_no, s.sale_type, "
        "s.bil_status, s.ledcode AS header_ledcode, l.ledcode, l.ledname, l.address1, l.dlno, c.city_name, "
        "cn.name AS consumer_name, pr.item_name, IF(l.ledcode IS NULL OR l.ledcode < 0, (SELECT n.narration FROM narration n "
        "WHERE n.ent_type = 'SP' AND n.s_no = s.order_no LIMIT 1), '') AS narration FROM " +
        build.sale_lines() + (build.every_item ? " s1 STRAIGHT_JOIN " : " s1 JOIN ") + build.sales() +
        " s ON s.order_no = s1.order_no" + build.side_a_sale("s", "sa") +
        " LEFT JOIN led_dbf l ON l.ledcode = s.ledcode"
        " LEFT JOIN city c ON c.city_code = l.city_code LEFT JOIN rtl_sale rs ON rs.order_no = s.order_no"
        " LEFT JOIN consumer cn ON cn.ledcode = rs.ledcode LEFT JOIN oth_info o ON o.src_type = 'S'"
        " AND o.ent_type = 'SLSC' AND o.src_rec_no = s1.s_rec_no"
        " LEFT JOIN product1 pr ON pr.item_code = s1.item_code WHERE " +
        where.sql + " ORDER BY s1.s_rec_no";
    build.year.db.each<SaleLine>(sql, where.values, [&](const SaleLine& line) {
        const auto found = draws.find(line.s_rec_no);
        add_sale_rows(build, line, found == draws.end() ? nullptr : &found->second, rows, names_items,
                      &shares);
    });
}

/// Another program's corrections of stock that take goods out on a sale line of no bill, which their
/// correction rows name: each line gives an undated opening row that takes its goods out, which stands before
/// every document of the year as a batch that a correction adds stands among the carried lines, counted as a
/// sale line's row counts, in the branch of each batch it drew on. Such a line is no sale of either side and
/// stands among side A's lines: it corrects the batch, whose twin it corrects too.
void chk_corrections(const Build& build, std::vector<Movement>& rows, db::Where where) {
    where.add("NOT EXISTS (SELECT 1 FROM c_order s WHERE s.order_no = s1.order_no) AND " +
              is_among_the_lines_that_correct_stock("s1"));
    db::Where drawn = where;
    drawn.only(branch_of_batch("c3.p_rec_no"), build.request.br_code);
    const DrawsOf draws = sale_draws(build, drawn, LinesOf::NoBill);
    if (draws.empty())
        return;
    const BatchShares& shares = build.batch_shares();
    // The line has no bill, party or scheme: what its header would give keeps its start value.
    const std::string sql =
        "SELECT " + sale_line_columns +
        ", pr.item_name FROM c_order1 s1 LEFT JOIN product1 pr ON pr.item_code = s1.item_code "
        "WHERE " +
        where.sql + " ORDER BY s1.s_rec_no";
    const std::size_t first = rows.size();
    build.year.db.each<SaleLine>(sql, where.values, [&](const SaleLine& line) {
        const auto found = draws.find(line.s_rec_no);
        if (found != draws.end())
            add_sale_rows(build, line, &found->second, rows, false, &shares);
    });
    // It is no sale: it stands in the opening stock, below it.
    for (std::size_t at = first; at < rows.size(); ++at)
        rows[at].tran_nat = "OS";
}

/// A sale line with free goods and one of its draws, or none: what the balances of free goods need of them.
struct FreeSaleDraw {
    int s_rec_no = 0, item_code = 0, boxsize = 0;
    Decimal tot_qnt, quantity, case_qnt, mrp;
    QString free, deal, casesize, casesize3, batch, exp_dt;
    char not_ef_stk = ' ', sale_type = ' ', bil_status = ' ';
    std::optional<int> p_rec_no, draw_id;
    Decimal drawn, batch_mrp;
    QString batch_no, batch_exp_dt, batch_casesize, batch_casesize3;
};
DB_ROW(FreeSaleDraw, s_rec_no, item_code, boxsize, tot_qnt, quantity, case_qnt, mrp, free, deal, casesize,
       casesize3, batch, exp_dt, not_ef_stk, sale_type, bil_status, p_rec_no, draw_id, drawn, batch_mrp,
       batch_no, batch_exp_dt, batch_casesize, batch_casesize3)

/// The free goods of the sale lines that name them, over every item: their rows as `chk_sales` makes them,
/// but without the party, the bill's date and number and the values, which a balance of the whole year's free
/// goods does not read. The lines and their draws come in one reading, and are then taken in the order of the
/// lines and of each line's draws: asked to sort them, the server would first copy the whole reading into a
/// table of its own, which costs it about a quarter of the reading's time.
void chk_free_sales(const Build& build, std::vector<Movement>& rows, db::Where where) {
    where.add("s.sale_type <> 'C'");
    const std::string sql =
        "SELECT s1.s_rec_no, s1.item_code, s1.boxsize, s1.tot_qnt, s1.quantity, s1.case_qnt, s1.mrp, s1.free, "
        "s1.deal, s1.casesize, s1.casesize3, s1.batch, s1.exp_dt, s1.not_ef_stk, s.sale_type, s.bil_status, "
        "c3.p_rec_no, c3.auto_id AS draw_id, c3.quantity AS drawn, b.mrp AS batch_mrp, b.batch AS batch_no, "
        "b.exp_dt AS batch_exp_dt, b.casesize AS batch_casesize, b.casesize3 AS batch_casesize3 FROM " +
        build.sale_lines() + " s1 STRAIGHT_JOIN " + build.sales() + " s ON s.order_no = s1.order_no" +
        build.side_a_sale("s", "sa") +
        " LEFT JOIN c_order3 c3 ON c3.s_rec_no = s1.s_rec_no AND c3.rec_type = 'S'"
        " LEFT JOIN " +
        build.purchase_lines() + " b ON c3.p_rec_no <> 0 AND b.p_rec_no = c3.p_rec_no WHERE " + where.sql;
    std::vector<FreeSaleDraw> parts = build.year.db.all<FreeSaleDraw>(sql, where.values);
    std::vector<std::size_t> order(parts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t at) {
        return std::pair(parts[at].s_rec_no, parts[at].draw_id.value_or(0));
    });
    SaleLine line;
    std::vector<Draw> draws;
    const auto flush = [&] {
        if (line.s_rec_no != 0)
            add_sale_rows(build, line, draws.empty() ? nullptr : &draws, rows, false);
        draws.clear();
    };
    for (const std::size_t at : order) {
        const FreeSaleDraw& part = parts[at];
        if (part.s_rec_no != line.s_rec_no) {
            flush();
            line = SaleLine{};
            line.s_rec_no = part.s_rec_no;
            line.item_code = part.item_code;
            line.boxsize = part.boxsize;
            line.tot_qnt = part.tot_qnt;
            line.quantity = part.quantity;
            line.case_qnt = part.case_qnt;
            line.mrp = part.mrp;
            line.free = part.free;
            line.deal = part.deal;
            line.casesize = part.casesize;
            line.casesize3 = part.casesize3;
            line.batch = part.batch;
            line.exp_dt = part.exp_dt;
            line.not_ef_stk = part.not_ef_stk;
            line.sale_type = part.sale_type;
            line.bil_status = part.bil_status;
        }
        if (part.p_rec_no)
            draws.push_back({part.s_rec_no, *part.p_rec_no, part.drawn, part.batch_mrp, part.batch_no,
                             part.batch_exp_dt, part.batch_casesize, part.batch_casesize3});
    }
    flush();
}

DrawsOf conversion_draws(const Build& build) {
    db::Where where{"c3.rec_type = 'J' AND cv.nature = 'O'"};
    build.only_items(where, "cv.item_code");
    return group_draws(build.year.db.all<Draw>(
        "SELECT c3.s_rec_no, c3.p_rec_no, c3.quantity, b.mrp, b.batch, b.exp_dt, "
        "COALESCE(b.casesize, pr.casesize) AS casesize, COALESCE(b.casesize3, pr.casesize3) AS casesize3 "
        "FROM c_order3 c3 JOIN conv_stk cv ON cv.c_rec_no = c3.s_rec_no LEFT JOIN purch1 b ON c3.p_rec_no <> 0 "
        "AND b.p_rec_no = c3.p_rec_no LEFT JOIN product1 pr ON pr.item_code = cv.item_code WHERE " +
            where.sql + " ORDER BY c3.auto_id",
        where.values));
}

void chk_conversions_out(const Build& build, std::vector<Movement>& rows) {
    const DrawsOf draws = conversion_draws(build);
    const BatchShares& batch_shares = build.batch_shares();
    const auto kept_on_cancelled = build.returns_taken_apart_on_cancelled_documents();
    db::Where where{"cv.nature = 'O'"};
    build.only_items(where, "cv.item_code");
    build.only_branch(where, "cv.br_code");
    const std::string sql =
        "SELECT cv.c_rec_no, cv.conv_id, cv.item_code, cv.s_rec_no, cv.date, s.date AS sale_date, cv.quantity, "
        "cv.amount, cv.doc_no, s.bill_no, r.ref_no, rsale.bill_no AS return_bill_no, cv.etype, "
        "r.salepur AS r_salepur, l.ledcode, l.ledname, l.address1, c.city_name FROM conv_stk cv"
        " LEFT JOIN c_order1 s1 ON cv.s_rec_no <> 0 AND cv.etype <> 'R' AND s1.s_rec_no = cv.s_rec_no"
        " LEFT JOIN c_order s ON s.order_no = s1.order_no"
        " LEFT JOIN return1 r ON cv.etype = 'R' AND r.return_no = cv.conv_id"
        " LEFT JOIN c_order rsale ON r.salepur = 'J' AND rsale.order_no = r.order_no"
        " LEFT JOIN led_dbf l ON l.ledcode = IF(cv.etype = 'R', r.ledcode, s.ledcode)"
        " LEFT JOIN city c ON c.city_code = l.city_code WHERE " +
        where.sql + " ORDER BY cv.c_rec_no";
    build.year.db.each<Conversion>(sql, where.values, [&](const Conversion& conversion) {
        Movement row;
        const auto found = draws.find(conversion.c_rec_no);
        const DrawnParts parts = parts_of(found == draws.end() ? nullptr : &found->second);
        // Only what the conversion drew on batches leaves the stock; what found no batch is listed on a row
        // of its own that moves nothing, as the stock itself is not lowered by it.
        Decimal undrawn;
        for (const Draw* draw : parts.with_batch)
            row.iss_qty += build.units.convert_unfixed(draw->quantity, draw->casesize, draw->casesize3);
        for (const Draw* draw : parts.without_batch)
            undrawn += build.units.convert_unfixed(draw->quantity, draw->casesize, draw->casesize3);
        // Goods too few for three places are listed at nothing with their worth, as on every other row.
        row.iss_qty = build.is_free_ledger() ? Decimal{} : to_places(row, row.iss_qty);
        // Each batch gives its draw in its own cases, as the row counts it.
        std::vector<BatchShare> shares;
        if (batch_shares.active())
            for (const Draw* draw : parts.with_batch)
                batch_shares.add(
                    *draw, build.units.convert_unfixed(draw->quantity, draw->casesize, draw->casesize3),
                    divided_or_zero(conversion.amount * draw->quantity, parts.drawn + parts.undrawn), shares);
        row.item_code = conversion.item_code;
        row.tdate = conversion.date;
        row.src_rec = "J" + QString::number(conversion.conv_id);
        row.tran_nat = "Transfer";
        row.nature = nature::issue;
        row.tran_type = 2;
        if (parts.first) {
            row.batch = trim_right(parts.first->batch);
            row.exp_dt = expiry_of(parts.first->exp_dt);
            row.mrp = parts.first->mrp;
            row.p_rec_no = parts.first->p_rec_no;
        }
        row.pur_price = divided_or_zero(conversion.amount, conversion.quantity);
        row.doc_no = conversion.doc_no;
        row.amount = conversion.amount;
        if (conversion.etype == 'R') {
            row.ledcode = conversion.ledcode;
            row.ledname = conversion.ledname;
            row.address = conversion.address1;
            row.city_name = conversion.city_name;
            row.doc_no = conversion.r_salepur == 'J' ? conversion.return_bill_no : conversion.ref_no;
            // Goods kept on a cancelled document never came back, and taking them apart moved nothing.
            row.eff_stock = !kept_on_cancelled.contains(conversion.conv_id);
        } else if (conversion.s_rec_no != 0) {
            row.ledcode = conversion.ledcode;
            row.ledname = conversion.ledname;
            row.address = conversion.address1;
            row.city_name = conversion.city_name;
            row.tdate = conversion.sale_date.isValid() ? conversion.sale_date : conversion.date;
            row.doc_no = conversion.bill_no;
        }
        if (parts.undrawn != 0 && !build.is_free_ledger()) {
            // The two rows share the conversion's value as they share what it drew.
            Movement without_batch = row;
            without_batch.too_few_to_show = false;
            without_batch.iss_qty = to_places(without_batch, undrawn);
            without_batch.amount =
                divided_or_zero(conversion.amount * parts.undrawn, parts.drawn + parts.undrawn);
            row.amount -= without_batch.amount;
            without_batch.batch.clear();
            without_batch.exp_dt.clear();
            without_batch.p_rec_no = 0;
            without_batch.eff_stock = false;
            if (row.iss_qty != 0 || parts.drawn != 0) {
                share_out(row, shares);
                rows.push_back(std::move(row));
            }
            rows.push_back(std::move(without_batch));
            return;
        }
        share_out(row, shares);
        rows.push_back(std::move(row));
    });
}

} // namespace

void get_party_sales(const Build& build, std::vector<Movement>& rows) {
    std::vector<Movement> sales;
    chk_sales(build, sales, db::Where{"s.ledcode = ?", {build.request.code}}, true);
    for (Movement& row : sales) {
        // The report names the item where the ledger names the party, and counts a part drawn on no batch
        // as no stock, whatever the company says of such sales.
        row.ledcode = row.item_code;
        row.ledname = row.item_name;
        row.item_name.clear();
        row.dlno.clear();
        row.tran_nat = "Sale";
        row.eff_stock = row.eff_stock && row.p_rec_no != 0;
        rows.push_back(std::move(row));
    }
}

void chk_issues(const Build& build, std::vector<Movement>& rows) {
    db::Where where;
    build.only_items(where, "s1.item_code");
    build.only_branch(where, build.of_sale_header("s", "sa", "br_code"));
    if (build.free_lines_only && build.every_item) {
        where.add("s1.free <> ''");
        chk_free_sales(build, rows, std::move(where));
        return;
    }
    if (build.free_lines_only)
        where.add("s1.free <> ''");
    db::Where corrections;
    build.only_items(corrections, "s1.item_code");
    if (build.free_lines_only)
        corrections.add("s1.free <> ''");
    chk_sales(build, rows, std::move(where));
    chk_corrections(build, rows, std::move(corrections));
    if (!build.free_lines_only)
        chk_conversions_out(build, rows);
}

} // namespace goods_ledger
