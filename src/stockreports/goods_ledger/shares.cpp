/*
 * Traces goods drawn on a taken-back batch to the batches that their sale had drawn on, and splits
 * quantity and amount among them in proportion. The constructor reads all those sources once for a
 * build, and share_by_draws then sends each draw of a row through the recursive add.
 */
#include "core/amounts.h"
#include "core/text.h"
#include "stockreports/goods_ledger/sources.h"

namespace goods_ledger {

const BatchShares& Build::batch_shares() const {
    // Read on the first call and kept, so the request and every_item must be settled before it:
    // later changes don't refresh the table.
    if (!batch_shares_)
        batch_shares_ = std::make_shared<const BatchShares>(*this);
    return *batch_shares_;
}

BatchShares::BatchShares(const Build& build) : active_(!build.is_free_ledger()) {
    if (!active_)
        return;
    db::Where where{"r2.p_rec_no <> 0 AND r2.ccode IN (0, ?)", {build.year.settings.inf.ccode}};
    build.only_items(where, "r2.item_code");
    sources_ = group_draws(build.year.db.all<Draw>(
        "SELECT r2.p_rec_no AS s_rec_no, c3.p_rec_no, c3.quantity, b.mrp, b.batch, b.exp_dt, b.casesize, "
        "b.casesize3 FROM return2 r2 JOIN " +
            build.sale_lines() +
            " s1 ON r2.sp_rec_no <> 0 AND s1.s_rec_no = r2.sp_rec_no AND s1.item_code = r2.item_code "
            "JOIN c_order3 c3 ON c3.rec_type = 'S' AND c3.s_rec_no = s1.s_rec_no AND c3.p_rec_no <> 0 "
            "AND c3.p_rec_no <> r2.p_rec_no JOIN purch1 b ON b.p_rec_no = c3.p_rec_no WHERE " +
            where.sql + " ORDER BY r2.rt_rec_no, c3.auto_id",
        where.values));
    // Batches whose sources gave nothing in sum are dropped, because add divides by that sum.
    std::erase_if(sources_, [](const auto& found) {
        Decimal given;
        for (const Draw& draw : found.second)
            given += draw.quantity;
        return given <= 0;
    });
}

void BatchShares::add(const Draw& draw, Decimal quantity, Decimal amount,
                      std::vector<BatchShare>& shares) const {
    add(draw, quantity, amount, shares, 0);
}

void BatchShares::add(const Draw& draw, Decimal quantity, Decimal amount, std::vector<BatchShare>& shares,
                      int depth) const {
    // The depth limit also ends a ring of batches that lead back to one another; the query only
    // leaves out a batch that is its own source.
    const auto found = sources_.find(draw.p_rec_no);
    // Goods sold again and brought back once more go on, as far as the opening follows them.
    if (found == sources_.end() || depth >= 20) {
        shares.push_back({trim_right(draw.batch), expiry_of(draw.exp_dt), draw.mrp, quantity, amount});
        return;
    }
    Decimal given;
    for (const Draw& source : found->second)
        given += source.quantity;
    // With sources that gave 6 and 4, a draw of 5 worth 100 becomes 3 worth 60 and 2 worth 40.
    for (const Draw& source : found->second)
        add(source, quantity * source.quantity / given, amount * source.quantity / given, shares, depth + 1);
}

void BatchShares::share_by_draws(Movement& row, const std::vector<Draw>& draws, Decimal whole) const {
    if (!active_ || whole <= 0)
        return;
    const Decimal moved = row.nature == nature::receipt ? row.pur_qty : row.iss_qty;
    std::vector<BatchShare> shares;
    // Draws without a batch add no share but still count in whole: if 10 moved and 4 of them had
    // no batch, the shares come to 6.
    for (const Draw& draw : draws)
        if (draw.p_rec_no != 0)
            add(draw, moved * draw.quantity / whole, row.amount * draw.quantity / whole, shares);
    share_out(row, shares);
}

} // namespace goods_ledger
