#include "core/amounts.h"
#include "core/deal.h"
#include "core/text.h"
#include "session/codes.h"
#include "stockreports/goods_ledger/sources.h"

#include <unordered_map>

namespace goods_ledger {
namespace {

/// A purchase line with its header, its transfer, its carry row and its party, or the conversion that made
/// it.
struct ReceiptLine {
    int p_rec_no = 0, pno = 0, item_code = 0, boxsize = 0, godown_no = 0;
    char rec_type = ' ', not_ef_stk = ' ';
    Decimal quantity, l_qnt, case_qnt, flat_rate, pur_price, discount, mrp, short_qnt;
    QString free, deal, casesize, casesize3, batch, exp_dt, short_text;
    bool has_header = false;
    char inv_type = ' ', inv_stat = ' ';
    QDate invrcvdt, invsedt;
    QString invno;
    QDate tran_date;
    QString from_godown, to_godown;
    bool transferred = false;
    int ledcode = 0;
    QString ledname, address1, dlno, city_name;
    int br_code = 0; ///< of the batch, as the stock statement gives it one
    // conversions
    QDate conv_date;
    int conv_id = 0;
    char etype = ' ', r_salepur = ' ';
    QString ref_no, bill_no;
};
DB_ROW(ReceiptLine, p_rec_no, pno, item_code, boxsize, godown_no, rec_type, not_ef_stk, quantity, l_qnt,
       case_qnt, flat_rate, pur_price, discount, mrp, short_qnt, free, deal, casesize, casesize3, batch,
       exp_dt, short_text, has_header, inv_type, inv_stat, invrcvdt, invsedt, invno, tran_date, from_godown,
       to_godown, transferred, ledcode, ledname, address1, dlno, city_name, br_code, conv_date, conv_id,
       etype, r_salepur, ref_no, bill_no)

const char* const line_columns =
    "SELECT p1.p_rec_no, p1.pno, p1.item_code, p1.boxsize, p1.godown_no, p1.rec_type, p1.not_ef_stk, "
    "p1.quantity, p1.l_qnt, p1.case_qnt, p1.flat_rate, p1.pur_price, p1.discount, p1.mrp, p1.short_qnt, "
    "p1.free, p1.deal, p1.casesize, p1.casesize3, p1.batch, p1.exp_dt, p1.short_qnt AS short_text, ";

/// The values that every kind of receipt takes from its line.
Movement from_line(const Build& build, const ReceiptLine& line, Decimal& full) {
    const Units& units = build.units;
    const Decimal plain_free = is_blank(line.deal) ? free_on_top(line.free, line.deal) : Decimal{};
    const Decimal packs = line.quantity + plain_free + line.l_qnt / or_one(Decimal(line.boxsize));
    // The free goods ledger reads no fixed secondary quantity: its free goods, and the line they came on,
    // stand in the unit's own factor.
    Movement row;
    full = to_places(row, units.reads_case_qnt() && !build.is_free_ledger()
                              ? line.case_qnt
                              : units.convert(packs, line.casesize, line.casesize3));

    row.item_code = line.item_code;
    row.p_rec_no = line.p_rec_no;
    row.batch = trim_right(line.batch);
    row.exp_dt = expiry_of(line.exp_dt);
    row.mrp = line.mrp;
    row.discount = line.discount;
    row.godown_no = line.godown_no;
    row.deal = deal_calc(line.free, line.deal);
    row.pur_price = divided_or_zero(line.pur_price, line.quantity).round(7);
    // The flat rate is the cost of each pack received, free ones too, so the row is worth all it brings in.
    row.amount = line.flat_rate.round(7) * packs;
    row.eff_stock = line.not_ef_stk != 'Y';
    row.pur_qty = full;
    if (build.is_free_ledger()) {
        row.too_few_to_show = false;
        row.pur_qty = to_places(row, units.convert(free_part(line.free, line.deal, line.quantity),
                                                   line.casesize, line.casesize3));
        // The free goods carry their share of the line, weighed in packs before either is rounded into the
        // run's unit: a fixed secondary quantity holds no free goods to weigh them against.
        row.amount = free_share_of(row.amount, free_part(line.free, line.deal, line.quantity), packs);
    }
    return row;
}

void take_party(Movement& row, const ReceiptLine& line) {
    row.ledcode = line.ledcode;
    row.ledname = line.ledname;
    row.address = line.address1;
    row.dlno = line.dlno;
    row.city_name = line.city_name;
}

/// The row of a godown move into the batch `line`.
void take_move(const ReceiptLine& line, Movement& row) {
    row.ledname = line.from_godown.trimmed() + " - " + line.to_godown.trimmed();
    row.tdate = line.tran_date;
    row.src_rec = "T" + QString::number(line.pno);
    row.tran_nat = "God.Tran";
    row.nature = nature::transfer;
    row.tran_type = 1;
}

/// The kind of a line of the side's purchase lines; false for a line that brings nothing in. A move of goods
/// that came on no listed bill (carried goods, a stock receipt) is listed only where `unlisted_moves` and a
/// batch or MRP condition call for it.
bool classify(const ReceiptLine& line, Movement& row, bool by_invoice_date, bool unlisted_moves) {
    if (line.rec_type == 'T' && line.transferred) {
        const bool listed = line.pno != 0 && line.has_header && !is_any_of(line.inv_type, "IR");
        if (!listed && !unlisted_moves)
            return false;
        take_move(line, row);
        row.cancelled = listed && line.inv_stat == 'X';
        row.listed_under_batches_only = !listed;
        return true;
    }
    if (line.pno == 0) {
        if (is_any_of(line.rec_type, "JT"))
            return false;
        row.tran_nat = "OS";
        row.src_rec = QString::number(line.pno);
        row.nature = nature::receipt;
        row.tran_type = 1;
        return true;
    }
    if (!line.has_header || is_any_of(line.rec_type, "GC"))
        return false;
    row.cancelled = line.inv_stat == 'X';
    if (line.rec_type == 'T')
        return false;
    if (line.inv_type == 'I')
        return false;
    row.src_rec = purchase_key(line.pno);
    row.doc_no = line.invno;
    row.nature = nature::receipt;
    row.tran_type = 1;
    if (line.inv_type == static_cast<char>(PurchaseType::StockReceipt)) {
        // Dated as the stock statement dates it, by the date the ledger runs on.
        row.tdate = by_invoice_date ? line.invsedt : line.invrcvdt;
        row.tran_nat = "Receipt";
        // A receipt line marked as having no stock effect moves no stock anywhere else either: it is
        // listed, and not counted.
        return true;
    }
    take_party(row, line);
    row.tdate = by_invoice_date ? line.invsedt : line.invrcvdt;
    row.tran_nat = "Purchase";
    return true;
}

/// A shortage on receipt, which counts as its bill counts and on its bill's day, or as the carried line that
/// it was typed on.
Movement shortage_of(const Build& build, const ReceiptLine& line, const Movement& purchase) {
    Movement row;
    row.item_code = line.item_code;
    row.tran_nat = "Shortage";
    row.nature = nature::shortage;
    row.tran_type = 5;
    row.eff_stock = purchase.eff_stock;
    row.cancelled = purchase.cancelled;
    // It names its line's batch, expiry and MRP, so that a ledger filtered on them keeps it beside its
    // purchase and takes off what the batch never received, as the opening of the batch does.
    row.batch = purchase.batch;
    row.exp_dt = purchase.exp_dt;
    row.mrp = purchase.mrp;
    // The free goods ledger counts its free goods by the unit's own factor, and the shortage with them.
    const Decimal short_qnt = leading_number(line.short_text);
    row.iss_qty =
        (build.is_free_ledger() ? build.units.convert(short_qnt, line.casesize, line.casesize3)
                                : build.units.convert_unfixed(short_qnt, line.casesize, line.casesize3))
            .round(3);
    // A carried line has no bill: its shortage stands undated, with no party or document, and opens nothing.
    if (line.pno == 0) {
        row.src_rec = "0";
        return row;
    }
    row.ledname = line.ledname;
    row.ledcode = line.ledcode;
    // The goods that never came are missing from the day on which the ledger counts the bill's goods in, by
    // the date the ledger runs on, as the stock statement takes them off.
    row.tdate = purchase.tdate;
    row.src_rec = purchase_key(line.pno);
    row.doc_no = line.invno;
    return row;
}

/// What the godown moves that made the run's batches drew, by the batch made, with what each batch drawn
/// on says of itself.
/// One draw of a godown move, with the batch it made and its branch.
struct MovedDraw {
    int made = 0, br_code = 0, p_rec_no = 0;
    Decimal quantity, mrp;
    QString batch, exp_dt, casesize, casesize3;

    Draw draw() const { return {made, p_rec_no, quantity, mrp, batch, exp_dt, casesize, casesize3}; }
};
DB_ROW(MovedDraw, made, br_code, p_rec_no, quantity, mrp, batch, exp_dt, casesize, casesize3)

std::unordered_map<int, std::vector<MovedDraw>> moved_draws(const Build& build) {
    db::Where where{"c3.rec_type = 'T'"};
    build.only_items(where, "gt.item_code");
    std::unordered_map<int, std::vector<MovedDraw>> moved;
    for (MovedDraw& draw : build.year.db.all<MovedDraw>(
             "SELECT gt.n_p_rec_no AS made, gt.br_code, c3.p_rec_no, c3.quantity, b.mrp, b.batch, b.exp_dt, "
             "b.casesize, b.casesize3 FROM gud_tran gt JOIN c_order3 c3 ON c3.rec_type = 'T' AND "
             "c3.s_rec_no = gt.t_rec_no LEFT JOIN purch1 b ON c3.p_rec_no <> 0 AND b.p_rec_no = c3.p_rec_no "
             "WHERE " +
                 where.sql + " ORDER BY c3.auto_id",
             where.values))
        moved[draw.made].push_back(std::move(draw));
    return moved;
}

/// A move's row shares: what it brought into the batch it made, and below nothing what it took out of each
/// batch it drew on, both in the made batch's cases, as the opening counts a move on both its ends. What it
/// drew on no batch the made batch does not hold.
void share_move(Movement& row, const std::vector<MovedDraw>& draws, const BatchShares& shares) {
    Decimal whole;
    for (const MovedDraw& draw : draws)
        whole += draw.quantity;
    if (whole <= 0)
        return;
    std::vector<BatchShare> moved;
    for (const MovedDraw& draw : draws) {
        if (draw.p_rec_no == 0)
            continue;
        const Decimal part = row.pur_qty * draw.quantity / whole;
        const Decimal value = row.amount * draw.quantity / whole;
        const GodownMove move{draw.p_rec_no, draw.made, draw.br_code};
        moved.push_back({row.batch, row.exp_dt, row.mrp, part, value, move});
        const std::size_t from = moved.size();
        shares.add(draw.draw(), -part, -value, moved);
        for (std::size_t at = from; at < moved.size(); ++at)
            moved[at].move = move;
    }
    share_out(row, moved);
}

void chk_bought(const Build& build, std::vector<Movement>& rows, std::vector<Movement>& shortages) {
    const BatchShares& shares = build.batch_shares();
    const auto moves =
        shares.active() ? moved_draws(build) : std::unordered_map<int, std::vector<MovedDraw>>{};
    const std::string lines = build.purchase_lines();
    db::Where where;
    build.only_items(where, "p1.item_code");
    // A purchase's line belongs to the branch of its purchase, whatever its own line names, and so does a
    // batch that a godown move made of a purchase's goods, as in the stock statement, which holds it there in
    // transit too: a move takes goods between godowns, not branches. A carried batch belongs to the branch
    // that its carry row names, else to that of its line. A godown move into a batch of another branch may
    // count in the run's branch all the same, as the openings count it: it is read too, and listed only
    // where a batch or MRP condition counts it. The purchase's branch, dates and mark of cancel are those of
    // its header on side A on either side, as the statement reads them (`branch_of_batch`), where another
    // program moved, redated or cancelled that header alone and left its copy on side B as it stood.
    const auto of_header = [&](const std::string& column) {
        return build.of_purchase_header("p", "pa", column);
    };
    // A batch of no purchase falls back to the branch of its line on side A, as the statement and
    // `branch_of_batch` read it, where another program moved the copy on side B alone.
    const bool of_side_b = build.side() != Side::A;
    const std::string branch = "IF(p.pno IS NOT NULL, " + of_header("br_code") +
                               ", IF(ly.br_code > 0, ly.br_code, " +
                               (of_side_b ? "COALESCE(la.br_code, p1.br_code)" : "p1.br_code") + "))";
    const bool moves_of_every_branch = shares.active() && build.request.br_code != 0;
    if (moves_of_every_branch)
        where.add("(" + branch + " = ? OR p1.rec_type = 'T')", {build.request.br_code});
    else
        build.only_branch(where, branch);
    if (build.free_lines_only)
        where.add("(p1.free <> '' OR p1.short_qnt NOT IN ('', '0'))");
    const std::string sql =
        std::string(line_columns) + "p.pno IS NOT NULL AS has_header, p.inv_type, " + of_header("inv_stat") +
        " AS inv_stat, " + of_header("invrcvdt") + " AS invrcvdt, " + of_header("invsedt") +
        " AS invsedt, p.invno, "
        "gt.tran_date, gf.user_code AS from_godown, gto.user_code AS to_godown, "
        "gt.n_p_rec_no IS NOT NULL AS transferred, l.ledcode, l.ledname, l.address1, l.dlno, c.city_name, " +
        branch + " AS br_code FROM " + lines + " p1 LEFT JOIN " + build.purchases() +
        " p ON p1.pno <> 0 AND p.pno = p1.pno" + build.side_a_header("p", "pa") +
        (of_side_b ? " LEFT JOIN purch1 la ON p1.pno = 0 AND la.p_rec_no = p1.p_rec_no" : "") +
        " LEFT JOIN gud_tran gt ON p1.rec_type = 'T' AND gt.n_p_rec_no = p1.p_rec_no"
        " LEFT JOIN godown gf ON gf.godown_no = gt.from_cd LEFT JOIN godown gto ON gto.godown_no = gt.to_cd"
        " LEFT JOIN " +
        first_carry_rows +
        " ly ON p1.pno = 0 AND ly.t_p_rec_no = p1.p_rec_no"
        " LEFT JOIN led_dbf l ON l.ledcode = IF(p1.pno = 0, ly.ledcode, p.ledcode)"
        " LEFT JOIN city c ON c.city_code = l.city_code WHERE " +
        where.sql + " ORDER BY p1.p_rec_no";
    const bool wants_shortages = lists_shortages(build.request);
    build.year.db.each<ReceiptLine>(sql, where.values, [&](const ReceiptLine& line) {
        Decimal full;
        Movement row = from_line(build, line, full);
        if (!classify(line, row, build.request.by_invoice_date, shares.active()))
            return;
        if (moves_of_every_branch && line.br_code != build.request.br_code) {
            if (row.nature != nature::transfer)
                return;
            row.listed_under_batches_only = true;
        }
        if (row.nature == nature::transfer)
            if (const auto found = moves.find(line.p_rec_no); found != moves.end())
                share_move(row, found->second, shares);
        // A move of goods of no listed bill between batches of one number and MRP is no row at all.
        if (row.listed_under_batches_only && !row.drawn_apart)
            return;
        if (row.tran_nat == "OS")
            take_party(row, line), row.dlno.clear();
        if (wants_shortages && row.nature == nature::receipt && full != 0 && !is_blank(line.short_text) &&
            line.short_text.trimmed() != "0")
            shortages.push_back(shortage_of(build, line, row));
        rows.push_back(std::move(row));
    });
}

void chk_converted(const Build& build, std::vector<Movement>& rows) {
    db::Where where{"cv.nature = 'I'"};
    build.only_items(where, "p1.item_code");
    build.only_branch(where, "p1.br_code");
    if (build.free_lines_only)
        where.add("p1.free <> ''");
    const std::string sql =
        std::string(line_columns) +
        "cv.date AS conv_date, cv.conv_id, cv.etype, r.salepur AS r_salepur, r.ref_no, s.bill_no, "
        "l.ledcode, l.ledname, l.address1, l.dlno, c.city_name FROM conv_stk cv"
        " JOIN purch1 p1 ON p1.p_rec_no = cv.p_rec_no"
        " LEFT JOIN return1 r ON cv.etype = 'R' AND r.return_no = cv.conv_id"
        " LEFT JOIN c_order s ON r.salepur = 'J' AND s.order_no = r.order_no"
        " LEFT JOIN led_dbf l ON cv.etype = 'R' AND l.ledcode = r.ledcode"
        " LEFT JOIN city c ON c.city_code = l.city_code WHERE " +
        where.sql + " ORDER BY cv.c_rec_no";
    const auto kept_on_cancelled = build.returns_taken_apart_on_cancelled_documents();
    build.year.db.each<ReceiptLine>(sql, where.values, [&](const ReceiptLine& line) {
        Decimal full;
        Movement row = from_line(build, line, full);
        // The parts of goods kept on a cancelled document, which never came back, came of nothing.
        row.eff_stock = !(line.etype == 'R' && kept_on_cancelled.contains(line.conv_id));
        row.tdate = line.conv_date;
        row.src_rec = "J" + QString::number(line.conv_id);
        row.tran_nat = "Transfer";
        row.nature = nature::receipt;
        row.tran_type = 1;
        if (line.etype == 'R') {
            take_party(row, line);
            row.doc_no = line.r_salepur == 'J' ? line.bill_no : line.ref_no;
        }
        rows.push_back(std::move(row));
    });
}

} // namespace

void chk_receipts(const Build& build, std::vector<Movement>& rows, std::vector<Movement>& shortages) {
    chk_bought(build, rows, shortages);
    chk_converted(build, rows);
}

} // namespace goods_ledger
