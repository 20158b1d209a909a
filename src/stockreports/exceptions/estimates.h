#pragma once

#include "core/decimal.h"
#include "db/row.h"

#include <QDate>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

/// Sale lines that were billed without a batch, and the giving of a batch to one of them.
namespace stockreports {

/// A draw of a sale line that still waits for its batch.
struct Estimate {
    QDate date = {};
    int order_no = 0;
    int s_no = 0; ///< the bill's serial number
    int item_code = 0;
    QString item_name = {}, prod_code = {}, packsize = {};
    /// The units waiting: the line's billed and free units, or only those of this draw when part of the
    /// line already has a batch.
    Decimal quantity = {};
    int s_rec_no = 0;
    QString ledname = {}; ///< the customer
    int auto_id = 0;      ///< the draw
    bool ticked = false;
    bool loose = false; ///< a sale of loose units, which its quantity counts

    /// Whether a batch holding `packs` and `loose_units` falls short of what the line waits for: a loose sale
    /// waits for loose units, any other for packs.
    bool wants_more_than(const Decimal& packs, const Decimal& loose_units) const {
        return (loose ? loose_units : packs) < quantity;
    }
};

/// Every draw of a side A sale without a batch, of bills with a customer, in no order.
std::vector<Estimate> unbatched_lines(db::Connection& db);

/// What giving a batch came to.
enum class Conversion {
    Converted,    ///< the batch had enough for the whole draw
    Divided,      ///< the batch took what it had, and a new line waits for the rest
    AlreadyTaken, ///< the draw had been given a batch or divided meanwhile; nothing was written
    NoStock,      ///< the batch holds nothing; nothing was written
};

struct ConversionResult {
    Conversion outcome = Conversion::Converted;
    std::optional<Estimate> rest = {}; ///< the new line's draw, after a division
};

/// Gives the draw the batch of purchase line `p_rec_no`, in one transaction. When the batch holds less than
/// the draw needs, the line is divided: it keeps what the batch holds and a new line on the same bill takes
/// the rest, so that the two add up to the old line in units and in every amount.
ConversionResult convert(db::Connection& db, const Estimate& estimate, int p_rec_no);

} // namespace stockreports
