#pragma once

#include "core/decimal.h"
#include "db/row.h"
#include "session/year.h"

#include <QDate>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace stockreports {

/// The kinds of row of the expiry list, in the order in which they stand within a group.
enum class ExpiryRowKind { Heading = 1, Batch = 2, Total = 3 };

/// A batch of the expiry list, or the heading or total of a group of them.
struct ExpiryRow {
    int icode = 0;
    QString particular; ///< the product, or the group's heading or total
    QString mfg;        ///< the short code of the item's company
    QString packsize;
    QString batch; ///< whole, as stored
    int ledcode = 0;
    QString ledname; ///< the supplier
    QString invno;
    QDate invsedt;
    Decimal stock; ///< packs left in the batch
    QString exp_dt;
    QString exp_mn_dt; ///< "Jan.-27"
    int day_remain = 0;
    int pos_in_dim = 0; ///< the group, or for a total row the group + 1
    ExpiryRowKind priority = ExpiryRowKind::Batch;
    Decimal amount;
    int p_rec_no = 0;
    Decimal tot_stock; ///< the item's stock in all its batches, as a whole number
    bool ticked = false;
    char cum_stk = ' ';
    char prd_type = ' ';

    bool is_batch() const { return priority == ExpiryRowKind::Batch; }
};

/// What the list is built of.
struct ExpiryCriteria {
    /// The day limits in the order typed; each that receives batches forms a group, numbered by its place.
    std::vector<int> limits;
    /// The batches that have expired by the as-on date, in place of the limits.
    bool expired = false;
    QDate as_on;
    int company = 0; ///< the items directly under this company; 0 for all
    /// The side whose cost values a batch; the stock listed is the batches' own on either side.
    Side side = Side::A;
};

struct ExpiryList {
    /// Each group's heading, batches by days left and product, and total.
    std::vector<ExpiryRow> rows;
    /// The headings and totals alone.
    std::vector<ExpiryRow> groups;
    int count = 0; ///< batches
    Decimal total;
};

/// The last good day of a stored expiry "MMYYYY"; none when the text names no day.
std::optional<QDate> expiry_day(const QString& exp_dt);
/// "Jan." to "Dec." for the month of a stored expiry; empty for another month.
QString conv_exp(const QString& exp_dt);

/// Limits after this many lines are not read.
inline constexpr std::size_t most_limits = 99;

/// The batches in stock that expire within the limits, or have expired, with their supplier and value.
ExpiryList expiring_batches(db::Connection& db, const ExpiryCriteria& criteria);

/// A manufacturer that the expiry list can be narrowed to, under its name or its alias.
struct CompanyName {
    QString name, packsize;
    int item_code = 0;
};

/// The manufacturers and their aliases, in name order.
std::vector<CompanyName> company_names(db::Connection& db);

} // namespace stockreports
