/*
 * Lists an item's purchase lines in date order and shows how deal, discount, rate, cost, MRP and
 * other charges changed from one to the next. get_pur_comp reads the lines and their charges,
 * sorts the rows, and only then compares neighbours through change_percent and deal_change.
 */
#include "stockreports/goods_ledger/tracking.h"

#include "core/amounts.h"
#include "core/text.h"
#include "db/transaction.h"
#include "session/codes.h"

#include <algorithm>
#include <unordered_map>

namespace goods_ledger {
namespace {

struct TrackedLine {
    int pno = 0, p_rec_no = 0;
    QString ledname, invno;
    QDate date;
    QString batch, free, deal;
    Decimal mrp, pur_price, quantity, discount, flat_rate;
};
DB_ROW(TrackedLine, pno, p_rec_no, ledname, invno, date, batch, free, deal, mrp, pur_price, quantity,
       discount, flat_rate)

struct Charges {
    int p_rec_no = 0;
    Decimal amount;
};
DB_ROW(Charges, p_rec_no, amount)

/// The free share of a deal text: the number after "+" over the sum of both; 1 without a "+".
Decimal free_share(const QString& deal) {
    const auto plus = deal.indexOf('+');
    if (plus < 0)
        return 1;
    const Decimal paid = leading_number(deal.left(plus)), free = leading_number(deal.mid(plus + 1));
    // For "10+2" this is 2 / 12, about 0.167.
    return divided_or_zero(free, paid + free);
}

} // namespace

// From 80 to 100 gives 25. A rise from zero has no ratio and is set at 100; two zeros are no
// change.
Decimal change_percent(Decimal before, Decimal now) {
    if (before == 0 && now == 0)
        return {};
    if (before == 0)
        return 100;
    if (now == 0)
        return -100;
    return ((now - before) * 100 / before).round(2);
}

Decimal deal_change(const QString& before, const QString& now) {
    const bool had = !is_blank(before), has = !is_blank(now);
    if (!had && !has)
        return {};
    if (!had)
        return 100;
    if (!has)
        return -100;
    const Decimal old_share = free_share(before);
    // Compares the free shares, not the free counts: "10+1" to "10+2" goes from 1/11 to 2/12,
    // which is 83.33. An old deal such as "10+0" has a share of zero and yields no change instead
    // of a division by zero.
    return old_share == 0 ? Decimal{} : ((free_share(now) - old_share) * 100 / old_share).round(2);
}

std::vector<TrackingRow> get_pur_comp(db::Connection& db, int item_code) {
    db::Snapshot snapshot(db);
    const std::string line_columns =
        "p1.p_rec_no, p1.batch, p1.free, p1.deal, p1.mrp, p1.pur_price, p1.quantity, "
        "p1.discount, p1.flat_rate";
    // The first half takes lines with a purchase document, the second those with pno 0, whose
    // party, number and date come from the carry rows. The left joins keep a line that finds no
    // party or carry row. The item code is bound once for each half.
    const auto lines = db.all<TrackedLine>(
        "SELECT p.pno, l.ledname, p.invno, p.invsedt AS date, " + line_columns +
            " FROM purch1 p1 JOIN purchase p ON p.pno = p1.pno LEFT JOIN led_dbf l ON l.ledcode = p.ledcode"
            " WHERE p1.item_code = ? AND p1.pno <> 0 AND p1.rec_type NOT IN ('J', 'G', 'T')"
            " UNION ALL SELECT 0 AS pno, l.ledname, ly.invno, ly.invsedt AS date, " +
            line_columns + " FROM purch1 p1 LEFT JOIN " + first_carry_rows +
            " ly ON ly.t_p_rec_no = p1.p_rec_no"
            " LEFT JOIN led_dbf l ON l.ledcode = ly.ledcode"
            " WHERE p1.item_code = ? AND p1.pno = 0 AND p1.rec_type NOT IN ('J', 'G', 'T')",
        {item_code, item_code});
    // Entries of type '-' are subtracted, so charges of 50 and a '-' entry of 20 make 30. A line
    // without entries gets zero when the map is indexed below.
    std::unordered_map<int, Decimal> charges;
    for (
        const Charges& charge : db.all<Charges>(
            "SELECT o.src_rec_no AS p_rec_no, SUM(IF(o.ent_type = '-', -o.amount, o.amount)) AS amount FROM oth_info o "
            "JOIN purch1 p1 ON p1.p_rec_no = o.src_rec_no WHERE o.src_type = 'P' AND p1.item_code = ? "
            "GROUP BY o.src_rec_no",
            {item_code}))
        charges[charge.p_rec_no] = charge.amount;

    std::vector<TrackingRow> rows;
    // The rate is the line's price spread over its quantity: 1200 for 100 gives 12. Values are
    // rounded here, so the changes further down are worked out from the rounded figures.
    for (const TrackedLine& line : lines)
        rows.push_back({.pno = line.pno,
                        .p_rec_no = line.p_rec_no,
                        .ledname = line.ledname,
                        .tdate = line.date,
                        .doc_no = line.invno,
                        .batch = line.batch.left(12),
                        .deal = deal_calc(line.free, line.deal),
                        .dis = line.discount.round(2),
                        .rate = divided_or_zero(line.pur_price, line.quantity).round(2),
                        .lcost = line.flat_rate.round(2),
                        .mrp = line.mrp.round(2),
                        .oth = charges[line.p_rec_no].round(2)});
    // Undated rows go first, then by date, and by p_rec_no within a day. The comparison below
    // relies on this order, since it takes the row above as the earlier purchase.
    std::stable_sort(rows.begin(), rows.end(), [](const TrackingRow& a, const TrackingRow& b) {
        if (a.tdate.isValid() != b.tdate.isValid())
            return !a.tdate.isValid();
        return a.tdate != b.tdate ? a.tdate < b.tdate : a.p_rec_no < b.p_rec_no;
    });
    // Starts at the second row: the first has nothing before it and keeps its default changes.
    // With no rows or one, the loop doesn't run.
    for (std::size_t at = 1; at < rows.size(); ++at) {
        const TrackingRow& before = rows[at - 1];
        TrackingRow& row = rows[at];
        row.deal_cmp = deal_change(before.deal, row.deal);
        row.dis_cmp = change_percent(before.dis, row.dis);
        row.rate_cmp = change_percent(before.rate, row.rate);
        row.lcost_cmp = change_percent(before.lcost, row.lcost);
        row.mrp_cmp = change_percent(before.mrp, row.mrp);
        row.oth_cmp = change_percent(before.oth, row.oth);
    }
    return rows;
}

} // namespace goods_ledger
