#pragma once

#include "core/decimal.h"

#include <QDate>

#include <vector>

namespace db {
class Connection;
}

namespace lookups {

/// A batch that the company has had, with the terms on which it was bought.
struct KnownBatch {
    QString batch;
    Decimal mrp;
    QString exp_dt;
    QDate org_exp_dt;     ///< the last day of the expiry month
    bool expired = false; ///< that month has begun
    Decimal rate;         ///< the sale rate
    Decimal stock;

    int ledcode = 0; ///< the supplier
    QString ledname;
    QString invno;
    QDate invdate;
    QString freedeal; ///< as in "10+1"
    Decimal discount, tax, ex_duty;
    Decimal pur_price; ///< of one unit
    Decimal quantity;  ///< known only of batches from earlier years
};

/// An item's batches from its batch-wise stock (where the books keep stock by batch number), the earlier
/// years and this year's purchases, latest expiry first. Expiry is judged on `date`.
std::vector<KnownBatch> batch_list(db::Connection& db, int item_code, QDate date);

/// The orders of known batches.
enum class BatchOrder {
    org_exp_dt, ///< the latest expiry first
    invdate,    ///< the good batches before the expired, each with the newest invoice first
    batch,
};

/// Puts the batches into another order.
void sort_batches(std::vector<KnownBatch>& batches, BatchOrder order);

} // namespace lookups
