#pragma once

#include "core/decimal.h"

#include <QDate>
#include <vector>

namespace db {
class Connection;
}

namespace masters {

/// The opening balances of all accounts, by side.
struct OpeningTotals {
    Decimal cldr; ///< the debits
    Decimal clcr; ///< the credits

    /// The totals with one more opening balance.
    OpeningTotals with(Decimal amount, char side) const;
    /// The side that is ahead: "Dr.", "Cr." or "Dr./Cr.".
    QString larger_side() const;
};

/// The totals of the saved accounts.
OpeningTotals calculate_drcr(db::Connection& db);

/// One of the unsettled bills of which a party's opening balance consists.
struct OpeningBill {
    int o_rec_no = 0; ///< its key; 0 until it is stored
    QString ref_no = {};
    QDate rdate = {};    ///< the bill's date
    QDate ddate = {};    ///< when it falls due
    char nature = ' ';   ///< its side
    Decimal amount = {}; ///< zero drops a bill stored with an amount
};

/// What the bills come to on one side; those of the other side count against it.
Decimal bills_total(const std::vector<OpeningBill>& bills, char side);

std::vector<OpeningBill> read_opening_bills(db::Connection& db, int ledcode);

/// Adds, changes and drops the stored bills of a party, whose salesman is `rep_code`.
void store_opening_bills(db::Connection& db, int ledcode, int rep_code,
                         const std::vector<OpeningBill>& bills);

void delete_opening_bills(db::Connection& db, int ledcode);

/// Works out afresh what is paid on each of the purchases, on both sides of the books, from what their splits
/// and those against them take.
void settle_purchases(db::Connection& db, const std::vector<int>& purchases);

/// The party's opening bills that another program set against other items (no window does), whose splits
/// take by the side each bill stands on: its own nature, or else its party's opening nature and group.
std::vector<int> settling_opening_bills(db::Connection& db, int ledcode);

/// What the opening bills `bills` set against other items comes off them (`direction` -1) as the bills stand,
/// or goes on again (1): around a change that may turn their side, so that the items are paid as they then
/// take.
void move_opening_bills_splits(db::Connection& db, const std::vector<int>& bills, int direction);

} // namespace masters
