/*
 * Builds the register of cash taken from customers. Bills, voucher lines and receipts are first
 * merged into one sum for each customer and day, then spread into daily rows, party sums and a
 * grand total. The amount filter is a separate test on finished rows and changes no total.
 */
#include "books/cash_received_register.h"
#include "books/cash_register.h"

#include "db/connection.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "posting/drafts_and_vouchers.h"

#include <map>

namespace books {
namespace {

struct Receipt {
    int ledcode = 0;
    QDate date;
    Decimal cash;
};
DB_ROW(Receipt, ledcode, date, cash)

/// Each customer's cash of each day.
std::map<std::pair<int, QDate>, Decimal> receipts_of(const Year& year, Period period) {
    // The key merges sources: a bill of 500 and a receipt of 200 from one customer on one day
    // become a single 700.
    std::map<std::pair<int, QDate>, Decimal> received;
    // The date is mapped before it becomes the key, so cash dated after the year's last day joins
    // that day's sum.
    const auto add = [&](const Receipt& receipt) {
        received[{receipt.ledcode, year.settings.counted_on(receipt.date)}] += receipt.cash;
    };
    // Shared by the bill and receipt queries, whose placeholders must both stay in this order:
    // group, first day, last day.
    const db::Values values{customer_group, period.from, period.to};
    const std::string customer = "JOIN led_dbf l ON l.ledcode = x.ledcode AND l.org_group = ? ";
    year.db.each<Receipt>("SELECT x.ledcode, x.date, x.cash FROM bsales x " + customer +
                              "WHERE x.sale_type NOT IN ('I', 'P') AND x.cash > 0 AND x.bil_status <> 'X' "
                              "AND x.date BETWEEN ? AND ?",
                          values, add);
    // A customer's voucher line brings in what its ledger posts of it against the cash accounts, whichever
    // of the voucher's debit lines comes first; a line of no account is the till's, as the books post it.
    const std::vector<int> tills =
        year.db.all<int>("SELECT ledcode FROM led_dbf WHERE org_group = ?", {db::group::cash});
    // The EXISTS test only picks vouchers with a cash debit; voucher_cash works out the share.
    // Customers credited 300 and 500 against a cash debit of 600 get 300 each, in line order.
    for (const VoucherCash& line : voucher_cash(
             year,
             "FROM vouchar x " + customer +
                 "WHERE x.cr_dr = 'C' AND x.date BETWEEN ? AND ? AND x.transact NOT IN ('I', 'E') AND "
                 "EXISTS (SELECT 1 FROM vouchar d JOIN led_dbf g ON g.ledcode = " +
                 posting::voucher_line_account("d") +
                 " WHERE d.vno = "
                 "x.vno AND d.cr_dr = 'D' AND d.transact NOT IN ('I', 'E') AND g.org_group = ?)",
             {customer_group, period.from, period.to, db::group::cash}, {tills.begin(), tills.end()}))
        add({line.ledcode, line.date, line.cash});
    year.db.each<Receipt>("SELECT x.paid_by AS ledcode, x.date, x.amount AS cash FROM draft x "
                          "JOIN led_dbf l ON l.ledcode = x.paid_by AND l.org_group = ? "
                          "WHERE x.dd_nature <> 'O' AND x.cash_bank = 'C' AND x.dd_status <> 'X' "
                          "AND x.date BETWEEN ? AND ?",
                          values, add);
    return received;
}

} // namespace

ReceivedRegister cash_received_register(const Year& year, const ReceivedCriteria& criteria) {
    const Period period = register_period(year, criteria.period);
    const db::Snapshot snapshot(year.db);
    auto parties = register_parties(year, RegisterGroup::Customers, criteria.party);

    ReceivedRegister book;
    std::map<QDate, std::vector<RegisterRow>> days;
    // A register that ends on the year's last day lists the cash received after it on that day.
    for (const auto& [key, cash] : receipts_of(year, year.settings.counted(period))) {
        // Receipts are read for all customers, so those the TIN choice left out are dropped here,
        // before they reach any total.
        const auto party = parties.find(key.first);
        if (party == parties.end())
            continue;
        // The copy brings along the party's running sum, so its cash must be overwritten with this
        // day's. After 100 and then 50, the second row holds 50 and the party 150.
        RegisterRow row = party->second;
        row.date = key.second;
        row.cash = cash;
        row.show_date = true;
        days[row.date].push_back(row);
        party->second.cash += cash;
        book.total += cash;
    }
    for (const auto& [date, rows] : days)
        append_day(book.by_date, rows);
    // Must follow the loop above, which fills the party sums that decide who is listed.
    book.by_party = parties_with_cash(parties);
    return book;
}

// Both comparisons are strict, so a row equal to the amount passes neither.
bool passes_received(const RegisterRow& row, Decimal amount, AmountTest test) {
    return test == AmountTest::GreaterThan ? row.cash > amount : row.cash < amount;
}

} // namespace books
