/*
 * Draws one outgoing line on stock as rows of `c_order3`. `prec_in_c3` opens a transaction and
 * tries the serial numbers chosen for the line; only when there are none does it load the item's
 * batches and let `Allocator` share out the quantity. Both paths write through `write_draw`, while
 * `write_draws` inserts the same columns in bulk for draws already decided.
 */
#include "stock/rebuild/line_draws.h"

#include "core/text.h"
#include "db/bulk_insert.h"
#include "db/transaction.h"
#include "session/year.h"
#include "stock/rebuild/stored_batches.h"
#include "stock/statement/statement.h"

#include <unordered_map>

namespace stock {
namespace {

/// A line with serial numbers takes just those; false when it has none. A serial whose batch of the item
/// brings nothing (its purchase cancelled, its line marked as moving no stock) is drawn on no batch.
bool draw_serials(const Year& year, const OutgoingLine& line) {
    if (line.rec_type == DrawKind::Breakage)
        return false;
    const auto serials = read_chosen_serials(year.db, line.rec_no)[{line.rec_type, line.rec_no}];
    if (serials.empty())
        return false;
    std::unordered_map<int, bool> gives_pack;
    for (const StoredBatch& batch : read_batches(year.db, {{line.item_code}}))
        gives_pack[batch.p_rec_no] = batch.gives_serials_pack();
    for (const ChosenSerial& serial : serials) {
        const auto found = gives_pack.find(serial.p_rec_no);
        // Only a batch that was read and gives no pack becomes 0; one not among the item's batches
        // keeps its number. With serials on batches 7 and 9, where 9 gives no pack, the draws are
        // 1 on 7 and 1 on 0.
        const int batch = found == gives_pack.end() || found->second ? serial.p_rec_no : 0;
        write_draw(year, line.rec_type, line.rec_no, batch, 1);
        year.db.exec("UPDATE purch2 SET stock = 'N' WHERE pp_rec_no = ?", {serial.pp_rec_no});
    }
    return !serials.empty();
}

Decimal draw_batches(const Year& year, const OutgoingLine& line,
                     const std::unordered_map<int, int>* branches) {
    std::vector<StoredBatch> batches = read_batches(year.db, {{line.item_code}});
    if (line.br_code != 0) {
        // Declared outside the `if` below, because `branches` may point to it until the loop ends.
        std::unordered_map<int, int> read;
        if (!branches)
            branches = &(read = receiving_branches(year, std::span(&line.item_code, 1)));
        // A batch that the map does not name keeps the branch it was read with.
        for (StoredBatch& batch : batches)
            if (const auto found = branches->find(batch.p_rec_no); found != branches->end())
                batch.br_code = found->second;
    }
    // These point into `batches`, which must not grow or be reordered until the shares are
    // written.
    std::vector<OpenBatch*> in_stock;
    for (StoredBatch& batch : batches)
        if (batch.is_here && batch.stock > 0)
            in_stock.push_back(&batch);

    const Allocation allocation =
        Allocator(year.settings, count_godowns_in_use(year.db)).allocate(line, in_stock);
    for (const Share& share : allocation.shares)
        write_draw(year, line.rec_type, line.rec_no, share.batch->p_rec_no, share.quantity);
    // Keeps the shortfall on record: if 6 of 10 find stock, a further draw of 4 goes to batch 0
    // and 4 is returned.
    if (allocation.unmet > 0)
        write_draw(year, line.rec_type, line.rec_no, 0, allocation.unmet);
    if (const QString number = allocation.estimate_batch_number(); line.is_estimate() && !number.isEmpty()) {
        // Must come before the next call, which copies the batch from this row.
        year.db.exec("UPDATE c_order1 SET batch = ? WHERE s_rec_no = ?", {number, line.rec_no});
        name_side_b_estimates(year.db, {line.rec_no});
    }
    return allocation.unmet;
}

} // namespace

void name_side_b_estimates(db::Connection& db, const std::vector<int>& s_rec_nos) {
    if (s_rec_nos.empty())
        return;
    // A line still at 'ESTIMATE' leaves its copies waiting, so a repeated call is harmless.
    db.exec("UPDATE bsales1 b JOIN c_order1 l ON l.s_rec_no = b.s_rec_no SET b.batch = l.batch "
            "WHERE b.batch = 'ESTIMATE' AND l.batch <> 'ESTIMATE' AND l.s_rec_no IN (?)",
            {db::list(s_rec_nos)});
}

void write_draw(const Year& year, DrawKind kind, int rec_no, int p_rec_no, Decimal quantity) {
    year.db.insert(
        "c_order3",
        {{"rec_type", kind}, {"s_rec_no", rec_no}, {"p_rec_no", p_rec_no}, {"quantity", quantity}});
}

// Opens no transaction itself, unlike `prec_in_c3`.
void write_draws(const Year& year, const std::vector<PendingDraw>& draws) {
    db::BulkInsert insert(year.db, "c_order3", {"rec_type", "s_rec_no", "p_rec_no", "quantity"});
    for (const PendingDraw& draw : draws)
        insert.add({draw.kind, draw.rec_no, draw.p_rec_no, draw.quantity});
    insert.finish();
}

Decimal prec_in_c3(const Year& year, OutgoingLine line, const std::unordered_map<int, int>* branches) {
    line.batch = trim_right(line.batch);
    db::Transaction transaction(year.db);
    // A line with serials reports 0 unmet, even where a serial was drawn on batch 0.
    const Decimal unmet = draw_serials(year, line) ? 0 : draw_batches(year, line, branches);
    transaction.commit();
    return unmet;
}

} // namespace stock
