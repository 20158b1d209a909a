#pragma once

#include "db/connection.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/listed_items.h"

#include <map>

/// What the allocation reads from the books, for one line and for a whole rebuild alike.
namespace stock {

/// The quantities that a row of `purch1` or `bpurch1` brought in.
struct Received {
    Decimal quantity;
    Decimal free; ///< Only what comes on top of the quantity.
    Decimal short_qnt;
    Decimal l_qnt;
    int boxsize = 1; ///< Never 0.

    Decimal packs() const { return (quantity + free - short_qnt + l_qnt / boxsize).round(4); }
    Decimal units() const { return (quantity + free - short_qnt) * boxsize + l_qnt; }
};

/// A row of `purch1`.
struct StoredBatch : OpenBatch {
    int item_code = 0;
    char rec_type = ' ';
    Received brought = {};
    QString casesize = {};
    bool not_ef_stk = false;
    bool is_bought = false; ///< It stands on a purchase that is not cancelled.
    /// It stands on a purchase that is cancelled, whose lines another program may have left unmarked, or a
    /// conversion made it of goods kept on a cancelled document: it brings nothing.
    bool is_cancelled = false;
    bool is_here = false;       ///< It has a live document, is not in transit and counts in stock.
    bool is_in_transit = false; ///< It has a live document, is in transit and counts in stock.

    /// Whether a serial chosen on a line takes its pack of the batch, whatever the batch holds: of one here
    /// or in transit, but not of one that brings nothing, where the serial is drawn on no batch.
    bool gives_serials_pack() const { return is_here || (is_in_transit && !is_cancelled); }
};

/// The batches of the items, in order of receipt; on one day goods taken back come first. Where the items
/// lock, they are read as they stand now and held until the transaction ends, for a writer that sets their
/// stock.
std::vector<StoredBatch> read_batches(db::Connection& db, const ListedItems& items);

/// The number of godowns that hold batches.
int count_godowns_in_use(db::Connection& db);

/// A serial number chosen on an outgoing line.
struct ChosenSerial {
    int pp_rec_no = 0; ///< The serial as bought.
    int p_rec_no = 0;  ///< Its batch.
};

/// An outgoing line's kind and key.
using LineKey = std::pair<DrawKind, int>;

/// The serials chosen on every line, or with a key at least on the lines that have it; read as they stand
/// now and held until the transaction ends where they are read to `lock`.
std::map<LineKey, std::vector<ChosenSerial>> read_chosen_serials(db::Connection& db, int rec_no = 0,
                                                                 bool lock = false);

} // namespace stock
