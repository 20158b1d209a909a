/*
 * Builds the register in one pass over two queries: the returns of kinds M and P in a date range,
 * and their lines. Both queries repeat the same date and kind conditions, so a change to one
 * belongs in the other, and the lines are matched to their return in memory by number. Type and
 * party are filtered afterwards, in the loop that also gathers the quantities by party and item
 * and the total. The caller receives a finished `Register` and needs no further read to show or
 * print it.
 */
#include "notes/register/register.h"

#include "core/picture.h"
#include "core/text.h"
#include "db/connection.h"
#include "session/year.h"

#include <map>

namespace notes::returns_register {

namespace {

struct StoredReturn {
    int return_no = 0;
    QDate date;
    char salepur = ' ';
    int ledcode = 0;
    QString ref_no;
    QString doc_no;
    QDate doc_date;
    Decimal amount;
    QString status;
    bool found = false;
    QString ledname;
    QString address;
};
// The names and their order agree with the columns selected in `read_register`; change both
// together.
DB_ROW(StoredReturn, return_no, date, salepur, ledcode, ref_no, doc_no, doc_date, amount, status, found,
       ledname, address)

struct StoredLine {
    int return_no = 0;
    int item_code = 0;
    QString item_name;
    QString packsize;
    Decimal quantity;
    // Free, deal and prd_amt stay text here; `leading_number` takes their figures when the
    // register is built.
    QString free;
    QString deal;
    QString prd_amt;
    QString settled;
};
DB_ROW(StoredLine, return_no, item_code, item_name, packsize, quantity, free, deal, prd_amt, settled)

bool is_listed(Type type, const QString& status) {
    switch (type) {
    case Type::All: return true;
    case Type::Settled: return status == "1";
    // An empty or unknown code counts as pending, as it does in `status_word`, so no return falls
    // outside both settled and pending, partial or received.
    case Type::Pending: return status != "1" && status != "2" && status != "3";
    case Type::Partial: return status == "2";
    case Type::Received: return status == "3";
    case Type::NotSettled: return status != "1";
    }
    return false;
}

QString status_word(const QString& status) {
    if (status == "1")
        return "Settled";
    if (status == "2")
        return "Partial";
    if (status == "3")
        return "Received";
    return "Pending";
}

} // namespace

QString Register::total_label() const {
    return "Total : Records " + QString::number(rows.size()) + " Amount " +
           Picture("9,99,99,999.99").in_full(total).trimmed();
}

Register read_register(const Year& year, const Criteria& criteria) {
    db::Connection& db = year.db;
    const QDate from = criteria.from.isValid() ? criteria.from : QDate(2000, 4, 1);
    const QDate to = criteria.to.isValid() ? criteria.to : year.settings.period().to;
    // The left joins keep a return whose party or city record is missing; its name or city is then
    // empty.
    const std::vector<StoredReturn> stored = db.all<StoredReturn>(
        "SELECT r.return_no, r.date, r.salepur, r.ledcode, r.ref_no, r.doc_no, r.doc_date, r.amount, "
        "TRIM(r.status) AS status, p.ledcode IS NOT NULL AS found, COALESCE(p.ledname, '') AS ledname, "
        "LEFT(CONCAT(TRIM(COALESCE(p.address1, '')), TRIM(COALESCE(p.address2, '')), "
        "IF(p.city_code > 0, TRIM(COALESCE(c.city_name, '')), '')), 50) AS address FROM return1 r "
        "LEFT JOIN led_dbf p ON p.ledcode = r.ledcode LEFT JOIN city c ON c.city_code = p.city_code "
        "WHERE r.date BETWEEN ? AND ? AND r.salepur IN ('M', 'P') ORDER BY r.return_no",
        {from, to});
    std::map<int, std::vector<StoredLine>> lines;
    // The inner join on the item drops a line whose item record is missing, so it adds neither
    // quantity nor unsettled amount.
    for (
        StoredLine& line : db.all<StoredLine>(
            "SELECT l.return_no, l.item_code, i.item_name, i.packsize, l.quantity, l.free, l.deal, l.prd_amt, "
            "l.settled FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN product1 i ON "
            "i.item_code = l.item_code WHERE r.date BETWEEN ? AND ? AND r.salepur IN ('M', 'P') "
            "ORDER BY l.rt_rec_no",
            {from, to}))
        lines[line.return_no].push_back(std::move(line));

    Register result;
    // Holds positions in `result.items`, not pointers, because the vector may move its elements as
    // it grows.
    std::map<std::pair<int, int>, size_t> item_rows;
    const bool partial = criteria.type == Type::Partial;
    for (const StoredReturn& row : stored) {
        if (!is_listed(criteria.type, row.status))
            continue;
        if (criteria.ledcode != 0) {
            if (row.ledcode != criteria.ledcode)
                continue;
            // Set only once a return of the chosen party passes the type filter.
            result.single_party = true;
        }
        Listed listed{row.return_no,
                      row.date,
                      row.ledname,
                      row.ledcode,
                      row.address,
                      row.amount,
                      row.doc_no,
                      row.doc_date,
                      status_word(row.status),
                      row.ref_no,
                      row.salepur == 'P' ? "Pur.Ret." : "Breakage"};
        Decimal unsettled;
        for (const StoredLine& line : lines[row.return_no]) {
            if (partial && line.settled.trimmed() == "Y")
                continue;
            // Free goods count only when the deal is zero: quantity 10 and free 2 give 12 with
            // deal 0, but 10 with deal 5.
            const Decimal quantity =
                line.quantity + (leading_number(line.deal).is_zero() ? leading_number(line.free) : Decimal());
            const auto key = std::pair(row.ledcode, line.item_code);
            // The size before the push is the index that a new item will get; a known key keeps
            // its old index.
            const auto [found, added] = item_rows.try_emplace(key, result.items.size());
            if (added)
                result.items.push_back(
                    {row.ledcode, row.ledname, line.item_code, line.item_name, line.packsize});
            result.items[found->second].quantity += quantity;
            unsettled += leading_number(line.prd_amt);
        }
        // A partial return is valued by its open lines: 100 settled, 250 and 50 open list it at
        // 300.
        if (partial)
            listed.amount = unsettled;
        result.total += listed.amount;
        result.rows.push_back(std::move(listed));
    }
    // Sorting comes last, since it makes the positions in `item_rows` stale.
    std::ranges::stable_sort(result.items, [](const ItemTotal& a, const ItemTotal& b) {
        return std::pair(a.ledname.toUpper(), a.item_name.toUpper()) <
               std::pair(b.ledname.toUpper(), b.item_name.toUpper());
    });
    return result;
}

std::vector<lookups::VoucherAccount> register_parties(const Year& year) {
    const bool customers_too = year.settings.ask.pur_party_list == 1;
    return lookups::accounts_also_hidden(
        year.db, {customers_too ? "TRIM(org_group) IN ('31', '32')" : "TRIM(org_group) = '31'"});
}

} // namespace notes::returns_register
