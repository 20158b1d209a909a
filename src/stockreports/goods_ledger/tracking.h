#pragma once

#include "stockreports/goods_ledger/movement.h"

namespace goods_ledger {

/// A purchase of the item, and how its terms changed against the purchase before it, in per cent.
struct TrackingRow {
    int pno = 0, p_rec_no = 0;
    QString ledname;
    QDate tdate; ///< the bill's date
    QString doc_no, batch, deal;
    Decimal dis, rate, lcost, mrp, oth;
    Decimal deal_cmp, dis_cmp, rate_cmp, lcost_cmp, mrp_cmp, oth_cmp;
};

/// Every purchase line of an item, in bill-date order, compared with the one before. Reads all purchases
/// whatever the side, cancelled ones too.
std::vector<TrackingRow> get_pur_comp(db::Connection& db, int item_code);

/// The change from `before` to `now` in per cent: 100 from nothing, -100 to nothing, 0 when both are 0.
Decimal change_percent(Decimal before, Decimal now);
/// The change of the free share of a deal such as "10+1".
Decimal deal_change(const QString& before, const QString& now);

} // namespace goods_ledger
