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
};

/// Every line that takes goods out of the items' batches: by date, item (transfers first) and batch, the
/// larger first. With a valid `from`, only the lines of that day and after.
std::vector<ReplayedLine> read_outgoing_lines(const Year& year, const ListedItems& items,
                                              const Progress& progress, const QDate& from = {});

/// The keys from `first` to `last`; none when `first` is 0.
struct KeyRange {
    int first = 0;
    int last = 0;
};

/// Keys of sale, return, conversion and transfer lines.
struct LineKeys {
    std::vector<int> sales;
    std::vector<int> returns;
    std::vector<int> conversions;
    std::vector<int> transfers;
    bool empty() const {
        return sales.empty() && returns.empty() && conversions.empty() && transfers.empty();
    }
};

/// The sale and return lines with keys in the ranges, or among `also` (with its conversions and transfers),
/// that take goods out of batches, as the replay reads them and in its order: for a writer that has just
/// stored them and gives them their batches as a rebuild would. Where it `locks`, the lines among `also` are
/// read as they stand now and held until the transaction ends, for a writer whose snapshot may be older
/// than lines of other users that it draws again; those in the ranges are its own.
std::vector<ReplayedLine> read_new_lines(const Year& year, KeyRange sale_lines, KeyRange return_lines,
                                         const LineKeys& also = {}, bool locks = false);

} // namespace stock
