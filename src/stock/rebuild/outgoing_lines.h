#pragma once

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
};

/// Every line that takes goods out of the items' batches: by date, item (transfers first) and batch, the
/// larger first; a later line of a bill's item that takes any batch, or the batch or the place on the bill of
/// one of the bill's earlier lines of that item, right after the last of those to be drawn. With a valid
/// `from`, only the lines of that day and after.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              const Progress& progress, const QDate& from = {});

/// The lines of these keys, of the items, as `read_outgoing_lines` reads them: a key that names a line that
/// the replay does not read names none.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              std::span<const std::pair<DrawKind, int>> keys);

} // namespace stock
