#pragma once

#include "db/connection.h"
#include "session/progress.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/listed_items.h"

struct Year;

namespace stock {

/// An outgoing line as the rebuild replays it.
struct ReplayedLine : OutgoingLine {
    QString stored_batch = {}; ///< For the order, also where the batch is not matched.
    Decimal quantity = {};     ///< As entered, for the order.
    /// Cases on a sale line without a case size, which count only when the check has to allocate it afresh.
    Decimal unsized_cases = {};
    bool never_has_batch = false;
    int bill = 0;  ///< Of a sale line.
    int place = 0; ///< Of a sale line on its bill, which the rest of a divided line keeps.
    /// The batch that a line of self breakage names as the one it writes off, whether it takes from it first
    /// (`first_batch`) or, for an item kept by item, by the rules. 0 for none.
    int written_off = 0;
};

/// Every line that takes goods out of the items' batches: by date, item (transfers first, then the
/// conversions of goods taken back that take apart only those goods) and batch, the larger first; a later
/// line of a bill's item that takes any batch, or the batch or the place on the bill of one of the bill's
/// earlier lines of that item, right after the last of those to be drawn. With a valid `from`, only the lines
/// of that day and after.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              const Progress& progress, const QDate& from = {});

/// Locks, in the transaction on `db`, every sale line and bill, shared, without reading them: until the
/// commit nothing changes them, and no other user adds one, so that the lines of any items from any day read
/// meanwhile on another connection stand as a locking read would find them. One pass over each table by its
/// key costs the server far less than finding the lines of the items from a day through their bills. Gives
/// the key of the last sale line, which it locks first: no other user takes it away, so that the lines that
/// the transaction adds, keyed above every stored one, are keyed above it.
int hold_sale_lines(db::Connection& db);

/// Sale lines of `items` from a day on that a writer read on a connection of its own (`read_sale_lines`):
/// all those whose keys are at most `last_sale_line`, which its own transaction locked before
/// (`hold_sale_lines`) and has not changed since, so that they stand as it would read them now. They stand in
/// the replay's order among themselves, and `attached` marks each bill's later line of an item that follows
/// its earlier ones, placed right after the last of them to be drawn.
struct AheadLines {
    std::vector<int> items; ///< In order.
    std::vector<ReplayedLine> sales;
    std::vector<bool> attached;
    int last_sale_line = 0;
};

/// The sale lines of the items from `from` on, as `read_outgoing_lines` reads them, in the replay's order
/// among themselves: for a writer that reads them on a connection of its own while it writes others. The
/// caller gives `items` and `last_sale_line`.
AheadLines read_sale_lines(const Year& year, const ListedItems& items, const QDate& from);

/// As `read_outgoing_lines` from `from`, with the sale lines `ahead` of that day read already, whose items
/// are among `items`: only those of theirs keyed above them, and those of the other items, are read here.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items, const QDate& from,
                                              AheadLines ahead);

/// The lines of these keys, of the items, as `read_outgoing_lines` reads them: a key that names a line that
/// the replay does not read names none.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              std::span<const std::pair<DrawKind, int>> keys);

} // namespace stock
