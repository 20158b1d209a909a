#pragma once

#include "core/choice.h"
#include "core/decimal.h"
#include "session/year.h"

#include <QDate>

#include <vector>

namespace billprint {

/// A party's sale bill as the list of its bills shows it.
struct PartyBillLine {
    int order_no = 0;
    QString bill_no;
    QDate date;
    QDate due_on;   ///< the bill's stored due date; not valid when it names none
    QDate due_date; ///< when it falls due, as the dues lists read it (`sale_falls_due`)
    QString cases;  ///< the number of cases of its dispatch
    Decimal total;
    Decimal open; ///< what the party's credits leave of it, first in, first out
    QString sale_type;
};

/// The party's sale bills of the side that the books are kept on between two dates, cancelled ones left out,
/// in the order of their dates, each with what of it is still open. Dates that reach the year's last day take
/// the bills dated after it too, which the year's dues count on that day.
std::vector<PartyBillLine> party_bills(const Year& year, int party, QDate from, QDate to);

/// The customers and suppliers by name, whose bills the window lists.
std::vector<Choice> trading_parties(db::Connection& db);

/// The number of the next dues slip. A slip that is printed takes it, and the company's counter moves on in
/// one transaction, so that two workstations never print the same; a preview only looks at it.
int next_dues_slip_number(db::Connection& db, bool take);

} // namespace billprint
