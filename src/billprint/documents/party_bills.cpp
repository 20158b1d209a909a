/*
 * Reads the sale bills of one party with the amount still open on each, the list of trading
 * parties and the number of the next dues slip. The bills come from two passes joined on
 * `order_no`: `check_outstanding` matches the party's whole account, then a query reads the bills
 * dated in the asked range. The range therefore narrows the list but not the matching, so a bill's
 * open amount is the same whatever dates are asked for.
 */
#include "billprint/documents/party_bills.h"

#include "billprint/documents/outstanding.h"
#include "db/groups.h"
#include "db/row.h"
#include "db/transaction.h"
#include "posting/sales.h"
#include "posting/scope.h"
#include "session/sale_due.h"

#include <map>

namespace billprint {

namespace {

struct StoredBill {
    int order_no = 0;
    QString bill_no;
    QString challan_no;
    int s_no = 0;
    QDate date;
    QDate due_on;
    Decimal total;
    QString sale_type;
    QString no_of_case;
};
DB_ROW(StoredBill, order_no, bill_no, challan_no, s_no, date, due_on, total, sale_type, no_of_case)

struct Party {
    QString ledname;
    int ledcode = 0;
};
DB_ROW(Party, ledname, ledcode)

} // namespace

std::vector<PartyBillLine> party_bills(const Year& year, int party, QDate from, QDate to) {
    const int credit_days = year.db.value<int>("SELECT cr_days FROM led_dbf WHERE ledcode = ?", {party});
    // Keyed by `order_no`. Dues with number 0 come from vouchers, drafts, returns or job cards;
    // they have used up credits in the matching but belong to no bill, so they are passed over.
    std::map<int, Decimal> open;
    for (const auto& due : check_outstanding(year, party, credit_days).dues)
        if (due.order_no != 0)
            open[due.order_no] += due.amount;
    // The bills of the side that the books are kept on, whose open figures `check_outstanding` matches.
    const Side side = posting::book_side(year);
    // On side B the query gives a blank `challan_no` and a zero `s_no` in place of the columns, so
    // that both tables fill the same `StoredBill`.
    const bool side_b = side == Side::B;
    const std::string table = side_b ? "bsales" : "c_order";
    std::vector<PartyBillLine> bills;
    year.db.each<StoredBill>(
        "SELECT s.order_no, s.bill_no, " +
            std::string(side_b ? "'' AS challan_no, 0 AS s_no" : "s.challan_no, s.s_no") +
            ", s.date, s.due_on, s.total, s.sale_type, "
            "COALESCE((SELECT MIN(d.no_of_case) FROM c_order2 d WHERE d.order_no = s.order_no), '') AS no_of_case "
            "FROM " +
            table +
            " s WHERE s.ledcode = ? AND s.bil_status <> 'X' AND s.date BETWEEN ? AND ? "
            "ORDER BY s.date, s.order_no",
        {party, from, year.settings.counts_up_to(to)}, [&](const StoredBill& stored) {
            // A bill without an entry has nothing left open, so it is still listed, with an open
            // amount of zero.
            const auto left = open.find(stored.order_no);
            bills.push_back(
                {.order_no = stored.order_no,
                 .bill_no = posting::sale_number(stored.bill_no, stored.challan_no, stored.s_no, side),
                 .date = stored.date,
                 .due_on = stored.due_on,
                 .due_date = sale_falls_due(stored.date, stored.due_on, credit_days),
                 .cases = stored.no_of_case.trimmed(),
                 .total = stored.total,
                 .open = left == open.end() ? Decimal() : left->second,
                 .sale_type = stored.sale_type.trimmed()});
        });
    return bills;
}

std::vector<Choice> trading_parties(db::Connection& db) {
    std::vector<Choice> parties;
    db.each<Party>("SELECT ledname, ledcode FROM led_dbf WHERE TRIM(org_group) IN (?, ?) ORDER BY ledname",
                   {db::group::customers, db::group::suppliers}, [&](const Party& party) {
                       parties.push_back({party.ledname.trimmed(), party.ledcode});
                   });
    return parties;
}

// With the counter at 41, a preview gives 42 and leaves 41 stored, while a printed slip stores 42
// and gives 42.
int next_dues_slip_number(db::Connection& db, bool take) {
    if (!take)
        return db.value<int>("SELECT dsno FROM ac_dbf LIMIT 1") + 1;
    db::Transaction taking(db);
    // The counter is raised before it is read, so the number read is the one that this transaction
    // has taken.
    db.exec("UPDATE ac_dbf SET dsno = dsno + 1");
    const int number = db.value<int>("SELECT dsno FROM ac_dbf LIMIT 1");
    taking.commit();
    return number;
}

} // namespace billprint
