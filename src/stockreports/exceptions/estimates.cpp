#include "stockreports/exceptions/estimates.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/returns/sale_history.h"

#include <algorithm>

namespace stockreports {
namespace {

/// A draw as the list reads it.
struct ListedDraw : Estimate {
    Decimal drawn;
};
DB_ROW(ListedDraw, date, order_no, s_no, item_code, item_name, prod_code, packsize, drawn, s_rec_no, ledname,
       auto_id, loose)

struct Draw {
    int s_rec_no = 0;
    int p_rec_no = 0;
    Decimal quantity;
};
DB_ROW(Draw, s_rec_no, p_rec_no, quantity)

/// What a division reads of the sale line, and what it shares out.
struct SoldLine {
    int order_no = 0;
    Decimal quantity;
    QString free, deal, batch, exp_dt;
    QString prd_amt, disc_per_amt, cst_amt, scm_amt, oth_chr_am, vat_eff; // numbers kept as text
    Decimal sale_price, disc_amt, vat_amt, igst_amt, tot_qnt, case_qnt;   // sale_price is the line's value
    bool is_loose = false;
    Decimal drawn; ///< what all the line's draws hold, with or without a batch
    int boxsize = 0;
};
DB_ROW(SoldLine, order_no, quantity, free, deal, batch, exp_dt, prd_amt, disc_per_amt, cst_amt, scm_amt,
       oth_chr_am, vat_eff, sale_price, disc_amt, vat_amt, igst_amt, tot_qnt, case_qnt, is_loose, drawn,
       boxsize)

struct Batch {
    QString batch, exp_dt;
    Decimal stock, stock1;
    int boxsize = 0;
};
DB_ROW(Batch, batch, exp_dt, stock, stock1, boxsize)

/// What the batch can give the line, in the line's units: a loose sale draws loose units, which come out of
/// the batch's packs where its box is not the line's; and a draw, kept to three places, takes no more than
/// the batch holds at those places.
Decimal at_hand(const Batch& batch, const SoldLine& line) {
    constexpr int draw_places = 3;
    const int box = std::max(line.boxsize, 1);
    if (!line.is_loose)
        return batch.stock.trunc(draw_places);
    return (std::max(batch.boxsize, 1) == box ? batch.stock1 : batch.stock * box).trunc(draw_places);
}

/// The columns that the new line of a division takes over from the line as they are.
constexpr const char* copied_columns =
    "porder, item_code, qnt_unit, discount, cst, ic, gst, oth_chr_pr, tax_o_free, exc_rate, incl_tax, vat_on, "
    "mrp, rate_of, tax_in_rt, not_ef_stk, godown_no";

/// An amount split between the two lines: the new line takes `rest` of `whole` units, the old line the rest
/// of the amount, so that the two always add up to what it was.
struct Split {
    Decimal kept, moved;
};

class Division {
public:
    Division(Decimal whole, Decimal rest) : whole_(whole), rest_(rest) {}

    /// A number column of `decimals` places.
    Split number(Decimal amount, int decimals) const {
        const Decimal moved = (amount * rest_ / whole_).round(decimals);
        return {amount - moved, moved};
    }
    /// An amount of money kept as text, shared to the paisa. An empty text stays empty on both lines.
    std::pair<QString, QString> text(const QString& amount, bool blank_zero_on_new = false) const {
        if (amount.trimmed().isEmpty())
            return {};
        const auto [kept, moved] = number(leading_number(amount), 2);
        return {kept.text(), blank_zero_on_new && moved.is_zero() ? QString() : moved.text()};
    }

private:
    Decimal whole_, rest_;
};

QString free_text(Decimal units) { return units.is_zero() ? QString() : units.text(2); }

/// The sale line of `table` (side A's or side B's) locked, with what all its draws hold.
std::optional<SoldLine> sold_line(db::Connection& db, const std::string& table, int s_rec_no) {
    return db.first<SoldLine>(
        "SELECT l.order_no, l.quantity, l.free, l.deal, l.batch, l.exp_dt, l.prd_amt, l.disc_per_amt, "
        "l.cst_amt, l.scm_amt, l.oth_chr_am, l.vat_eff, l.sale_price, l.disc_amt, l.vat_amt, l.igst_amt, "
        "l.tot_qnt, l.case_qnt, o.sale_type IN ('R', 'J') AS is_loose, (SELECT SUM(x.quantity) FROM c_order3 "
        "x WHERE x.rec_type = 'S' AND x.s_rec_no = l.s_rec_no) AS drawn, l.boxsize FROM " +
            table + " l JOIN c_order o ON o.order_no = l.order_no WHERE l.s_rec_no = ? FOR UPDATE",
        {s_rec_no});
}

/// A loose sale bills its whole boxes beside its loose units; divided, both parts bill loose units alone.
bool boxes_apart(const SoldLine& line) { return line.is_loose && !line.case_qnt.is_zero(); }

Decimal billed_units(const SoldLine& line) {
    return line.quantity + (boxes_apart(line) ? line.case_qnt * std::max(line.boxsize, 1) : Decimal());
}

Decimal free_units(const SoldLine& line) {
    return leading_number(line.deal).is_zero() ? leading_number(line.free) : Decimal();
}

/// The units that the line's draws hold, as stock counts them, which for a line sold in cases are not its
/// own; a line without draws counts its billed and free units.
Decimal units_of(const SoldLine& line) {
    return line.drawn > 0 ? line.drawn : billed_units(line) + free_units(line);
}

/// What a line divided writes on itself and on the new line that takes the rest.
struct Parts {
    db::Assignments kept, moved;
};

/// The line keeps what the batch holds, billed units first, and the new line takes `rest` of its units. Where
/// the draws count in other units than the line, the line's quantities are shared like its amounts.
Parts divided(const SoldLine& line, Decimal rest) {
    const Decimal billed = billed_units(line);
    const Decimal free = free_units(line);
    const Decimal units = units_of(line);
    const Division share(units, rest);
    Decimal kept_billed = share.number(billed, 3).kept;
    Decimal kept_free = share.number(free, 3).kept;
    if (billed + free == units) {
        const Decimal kept_units = units - rest;
        kept_billed = std::min(billed, kept_units);
        kept_free = kept_units - kept_billed;
    }
    const auto [prd_kept, prd_moved] = share.text(line.prd_amt);
    const auto [per_kept, per_moved] = share.text(line.disc_per_amt, true);
    const auto [cst_kept, cst_moved] = share.text(line.cst_amt);
    const auto [scm_kept, scm_moved] = share.text(line.scm_amt);
    const auto [cess_kept, cess_moved] = share.text(line.oth_chr_am);
    const auto [taxable_kept, taxable_moved] = share.text(line.vat_eff);
    const Split value = share.number(line.sale_price, 4);
    // Each part's amounts are in paise, as a window stores a line's, so that every reader, whether it rounds
    // a line's amounts or a bill's, comes to the same figures; the parts still add up to the line.
    const Split disc = share.number(line.disc_amt, 2);
    const Split vat = share.number(line.vat_amt, 2);
    const Split igst = share.number(line.igst_amt, 2);
    const Split tot_qnt = share.number(line.tot_qnt, 3);
    const Split case_qnt = boxes_apart(line) ? Split{} : share.number(line.case_qnt, 3);

    Parts parts{.kept = {{"quantity", kept_billed},
                         {"sale_price", value.kept},
                         {"prd_amt", prd_kept},
                         {"disc_per_amt", per_kept},
                         {"cst_amt", cst_kept},
                         {"scm_amt", scm_kept},
                         {"disc_amt", disc.kept},
                         {"vat_amt", vat.kept},
                         {"igst_amt", igst.kept},
                         {"tot_qnt", tot_qnt.kept},
                         {"case_qnt", case_qnt.kept},
                         {"oth_chr_am", cess_kept},
                         {"vat_eff", taxable_kept}},
                .moved = {{"quantity", billed - kept_billed},
                          {"batch", trim_right(line.batch)},
                          {"exp_dt", line.exp_dt.trimmed()},
                          {"sale_price", value.moved},
                          {"prd_amt", prd_moved},
                          {"disc_per_amt", per_moved},
                          {"cst_amt", cst_moved},
                          {"scm_amt", scm_moved},
                          {"oth_chr_am", cess_moved},
                          {"vat_eff", taxable_moved},
                          {"disc_amt", disc.moved},
                          {"vat_amt", vat.moved},
                          {"igst_amt", igst.moved},
                          {"tot_qnt", tot_qnt.moved},
                          {"case_qnt", case_qnt.moved}}};
    if (!free.is_zero()) {
        // Free goods without a deal are shared out as units; the free part of a deal stays as it is.
        parts.kept.insert(parts.kept.end(), {{"free", free_text(kept_free)}, {"deal", QString()}});
        parts.moved.insert(parts.moved.end(), {{"free", free_text(free - kept_free)}, {"deal", QString()}});
    } else {
        parts.moved.insert(parts.moved.end(), {{"free", line.free}, {"deal", line.deal}});
    }
    return parts;
}

/// Books kept by batch number count the line's goods as gone out of the batch number that it now names, as
/// the rebuild of that stock counts them.
void count_by_batch_number(db::Connection& db, int item_code) {
    if (db.value<int>("SELECT stk_ded_mth FROM ac_dbf LIMIT 1") == stock::batch_wise_stock)
        stock::rebuild_batch_stock(db, {.codes = {item_code}, .locks = true});
}

} // namespace

std::vector<Estimate> unbatched_lines(db::Connection& db) {
    const std::string sql =
        "SELECT o.date, o.order_no, o.s_no, l.item_code, p.item_name, p.prod_code, p.packsize, "
        "c.quantity AS drawn, l.s_rec_no, "
        "IF(o.ledcode > 0, d.ledname, " +
        stock::counter_customer_name("o.order_no") +
        ") AS ledname, c.auto_id, o.sale_type IN ('R', 'J') AS loose "
        "FROM c_order o JOIN c_order1 l ON l.order_no = o.order_no "
        "JOIN product1 p ON p.item_code = l.item_code "
        "JOIN c_order3 c ON c.s_rec_no = l.s_rec_no AND c.rec_type = 'S' AND c.p_rec_no = 0 "
        "LEFT JOIN led_dbf d ON d.ledcode = o.ledcode "
        "WHERE o.ledcode < 0 OR (o.ledcode > 0 AND d.ledcode IS NOT NULL)";
    std::vector<Estimate> lines;
    db::Snapshot snapshot(db);
    db.each<ListedDraw>(sql, {}, [&](ListedDraw& row) {
        // What waits is what the draw holds: a line's billed and free units, with the whole boxes of a loose
        // sale and the packs of a line sold in cases, or only this draw's part of them.
        row.quantity = row.drawn;
        lines.push_back(std::move(static_cast<Estimate&>(row)));
    });
    return lines;
}

ConversionResult convert(db::Connection& db, const Estimate& estimate, int p_rec_no) {
    db::Transaction transaction(db);
    const db::SessionFlag counted(db, stock::batch_stock_counted, true);
    const std::optional<Draw> draw = db.first<Draw>(
        "SELECT s_rec_no, p_rec_no, quantity FROM c_order3 WHERE auto_id = ? AND rec_type = 'S' FOR UPDATE",
        {estimate.auto_id});
    if (!draw || draw->p_rec_no != 0 || draw->s_rec_no != estimate.s_rec_no)
        return {Conversion::AlreadyTaken};
    const std::optional<SoldLine> line = sold_line(db, "c_order1", estimate.s_rec_no);
    if (!line)
        return {Conversion::AlreadyTaken};
    // The bill's side-B copy, where it has one, holds the line under the same key.
    const std::optional<SoldLine> copy = sold_line(db, "bsales1", estimate.s_rec_no);
    const std::optional<Batch> batch = db.first<Batch>(
        "SELECT batch, exp_dt, stock, stock1, boxsize FROM purch1 WHERE p_rec_no = ? FOR UPDATE", {p_rec_no});
    const Decimal stock = batch ? at_hand(*batch, *line) : Decimal();
    if (stock <= 0)
        return {Conversion::NoStock};

    // As the server compares numbers: a blank before one makes another number.
    const QString batch_text = trim_right(batch->batch);
    for (const char* table : {"c_order1", "bsales1"})
        db.update(table, {{"batch", batch_text}, {"exp_dt", batch->exp_dt}}, "s_rec_no = ?",
                  {estimate.s_rec_no});
    const Decimal waiting = draw->quantity;
    if (stock >= waiting || units_of(*line) <= 0) {
        db.update("c_order3", {{"p_rec_no", p_rec_no}}, "auto_id = ?", {estimate.auto_id});
        count_by_batch_number(db, estimate.item_code);
        transaction.commit();
        return {Conversion::Converted};
    }

    // The old line keeps what the batch holds and a new line takes the rest, on side A and alike on the
    // bill's side-B copy, which its side's readers count with the draws of both lines.
    const Decimal rest = waiting - stock;
    db.update("c_order3", {{"p_rec_no", p_rec_no}, {"quantity", stock}}, "auto_id = ?", {estimate.auto_id});
    const Parts parts = divided(*line, rest);
    db.update("c_order1", parts.kept, "s_rec_no = ?", {estimate.s_rec_no});
    db.exec(std::string("INSERT INTO c_order1 (order_no, casesize, boxsize, ") + copied_columns +
                ") SELECT order_no, casesize, boxsize, " + copied_columns +
                " FROM c_order1 WHERE s_rec_no = ?",
            {estimate.s_rec_no});
    const int new_key = db.value<int>("SELECT LAST_INSERT_ID()");
    db.update("c_order1", parts.moved, "s_rec_no = ?", {new_key});
    if (copy) {
        const Parts copied = divided(*copy, rest);
        db.update("bsales1", copied.kept, "s_rec_no = ?", {estimate.s_rec_no});
        db.exec(std::string("INSERT INTO bsales1 (s_rec_no, order_no, casesize, boxsize, ") + copied_columns +
                    ") SELECT ?, order_no, casesize, boxsize, " + copied_columns +
                    " FROM bsales1 WHERE s_rec_no = ?",
                {new_key, estimate.s_rec_no});
        db.update("bsales1", copied.moved, "s_rec_no = ?", {new_key});
    }
    const int new_draw = db.insert(
        "c_order3", {{"rec_type", QString("S")}, {"s_rec_no", new_key}, {"p_rec_no", 0}, {"quantity", rest}});
    count_by_batch_number(db, estimate.item_code);
    transaction.commit();

    Estimate rest_row = estimate;
    rest_row.quantity = rest;
    rest_row.s_rec_no = new_key;
    rest_row.auto_id = new_draw;
    rest_row.ticked = false;
    return {Conversion::Divided, rest_row};
}

} // namespace stockreports
