/*
 * Reads what an allocation starts from: rows of `purch1` with the day they came in and whether
 * they count, the serials chosen on outgoing lines, and the number of godowns in use. Each row
 * arrives in a flat struct, and a callback turns it at once into the form that the replay uses.
 * The SQL decides whether a batch has a live document, and `batch_of` derives from that whether
 * its goods are here or in transit.
 */
#include "stock/rebuild/stored_batches.h"

#include "core/text.h"
#include "session/codes.h"

namespace stock {
namespace {

struct BatchColumns {
    int p_rec_no = 0, item_code = 0, godown_no = 0, boxsize = 0;
    char rec_type = ' ';
    QString batch, casesize;
    Decimal mrp, wh_sl_rate, stock, stock1, quantity, free, short_qnt, l_qnt;
    bool not_ef_stk = false, in_transit = false, is_bought = false, is_cancelled = false;
    std::optional<QDate> received; ///< Null without a live document.
};
DB_ROW(BatchColumns, p_rec_no, item_code, godown_no, boxsize, rec_type, batch, casesize, mrp, wh_sl_rate,
       stock, stock1, quantity, free, short_qnt, l_qnt, not_ef_stk, in_transit, is_bought, is_cancelled,
       received)

struct SerialMarker {
    DrawKind ent_type = DrawKind::Sale;
    QString serial_no;
    // Both are keys of the serial's bought row, which the marker's own `p_rec_no` points to.
    int pp_rec_no = 0, p_rec_no = 0;
};
DB_ROW(SerialMarker, ent_type, serial_no, pp_rec_no, p_rec_no)

StoredBatch batch_of(const BatchColumns& row) {
    // `Received::packs` divides by the box size, so 0 becomes 1. With boxes of 10, a quantity of
    // 2, 1 free and 5 loose units make 3.5 packs or 35 units.
    const int box = row.boxsize == 0 ? 1 : row.boxsize;
    return {{row.p_rec_no, row.received.value_or(QDate()), trim_right(row.batch), row.mrp, row.wh_sl_rate,
             row.godown_no, box, row.stock, row.stock1, row.rec_type == transferred_batch},
            row.item_code,
            row.rec_type,
            {row.quantity, row.free, row.short_qnt, row.l_qnt, box},
            row.casesize,
            row.not_ef_stk,
            row.is_bought,
            row.is_cancelled,
            row.received && !row.in_transit && !row.not_ef_stk,
            row.received && row.in_transit && !row.not_ef_stk};
}

} // namespace

std::vector<StoredBatch> read_batches(db::Connection& db, const ListedItems& items) {
    std::vector<StoredBatch> batches;
    // The subqueries repeat the lock because a locking clause on the outer query does not reach
    // the tables inside them. `h` joins only live purchases and `x` only cancelled ones, so no row
    // matches both.
    db.each<BatchColumns>(
        "SELECT p.p_rec_no, p.item_code, p.godown_no, p.boxsize, p.rec_type, p.batch, p.casesize, p.mrp, "
        "p.wh_sl_rate, p.stock, p.stock1, p.quantity, IF(p.deal = '', p.free, '') AS free, p.short_qnt, "
        "p.l_qnt, p.not_ef_stk, p.in_transit, h.pno AS is_bought, (x.pno IS NOT NULL OR " +
            made_of_goods_kept_on_a_cancelled_document("p") +
            ") AS is_cancelled, CASE "
            " WHEN h.pno IS NOT NULL THEN h.invrcvdt "
            " WHEN p.rec_type = 'O' OR p.pno = 0 AND p.rec_type NOT IN ('J', 'T', 'G') THEN '' "
            " WHEN p.rec_type = 'J' THEN (SELECT MIN(date) FROM conv_stk c WHERE c.p_rec_no = p.p_rec_no" +
            items.lock() +
            ") "
            " WHEN p.rec_type = 'T' THEN (SELECT MIN(tran_date) FROM gud_tran t WHERE t.n_p_rec_no = p.p_rec_no" +
            items.lock() +
            ") "
            "END AS received FROM purch1 p "
            "LEFT JOIN purchase h ON h.pno = p.pno AND h.inv_stat <> 'X' AND p.rec_type NOT IN ('O', 'T') "
            "LEFT JOIN purchase x ON x.pno = p.pno AND x.inv_stat = 'X' AND p.rec_type NOT IN ('O', 'T', 'G') "
            "WHERE " +
            items.has("p.item_code") + items.lock(),
        {items.value()}, [&](const BatchColumns& row) { batches.push_back(batch_of(row)); });
    // False sorts before true, so of batches 7 (bought) and 9 (taken back) received on one day, 9
    // comes first. The key settles what is still equal, which keeps the order the same on every
    // run.
    std::ranges::sort(batches, {}, [](const StoredBatch& batch) {
        return std::tuple(batch.received, batch.rec_type != taken_back_batch, batch.p_rec_no);
    });
    return batches;
}

int count_godowns_in_use(db::Connection& db) {
    return db.value<int>(
        "SELECT COUNT(*) FROM (SELECT DISTINCT godown_no FROM purch1 WHERE godown_no > 0) g");
}

std::map<LineKey, std::vector<ChosenSerial>> read_chosen_serials(db::Connection& db, int rec_no, bool lock) {
    const QString mark = "*$";
    std::map<LineKey, std::vector<ChosenSerial>> chosen;
    db.each<SerialMarker>(
        "SELECT marker.ent_type, marker.serial_no, bought.pp_rec_no, bought.p_rec_no FROM purch2 marker "
        "LEFT JOIN purch2 bought ON bought.pp_rec_no = marker.p_rec_no WHERE marker.serial_no LIKE ? "
        "ORDER BY marker.pp_rec_no" +
            std::string(lock ? " FOR UPDATE" : ""),
        {mark + (rec_no == 0 ? QString() : QString::number(rec_no)) + '%'}, [&](const SerialMarker& marker) {
            const int line = leading_number(marker.serial_no.mid(mark.size())).to_int();
            chosen[{marker.ent_type, line}].push_back({marker.pp_rec_no, marker.p_rec_no});
        });
    return chosen;
}

} // namespace stock
