#include "stockreports/exceptions/expiry_list.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"

#include <algorithm>
#include <map>
#include <set>

namespace stockreports {
namespace {

/// A batch in stock that has an expiry, as it is read.
struct Candidate : ExpiryRow {
    QString flat_rate;
};
DB_ROW(Candidate, icode, particular, mfg, packsize, batch, ledcode, ledname, invno, invsedt, stock, exp_dt,
       flat_rate, p_rec_no, cum_stk, prd_type)

struct ItemStock {
    int item_code = 0;
    Decimal stock;
};
DB_ROW(ItemStock, item_code, stock)

const char* const candidates_sql =
    "SELECT l.item_code AS icode, p.item_name AS particular, COALESCE(c.packsize, '') AS mfg, p.packsize, "
    "l.batch, COALESCE(IF(l.rec_type = 'O', y.ledcode, d.ledcode), 0) AS ledcode, COALESCE(a.ledname, '') AS "
    "ledname, COALESCE(IF(l.rec_type = 'O', y.invno, d.invno), '') AS invno, COALESCE(IF(l.rec_type = 'O', "
    "y.invsedt, d.invsedt), '') AS invsedt, l.stock, l.exp_dt, l.flat_rate, l.p_rec_no, p.cum_stk, p.prd_type "
    "FROM purch1 l JOIN product1 p ON p.item_code = l.item_code "
    "LEFT JOIN product1 c ON c.item_code = p.under "
    "LEFT JOIN purchase d ON d.pno = l.pno AND l.rec_type <> 'O' "
    "LEFT JOIN l_y_stk y ON y.t_p_rec_no = l.p_rec_no AND l.rec_type = 'O' "
    "LEFT JOIN led_dbf a ON a.ledcode = IF(l.rec_type = 'O', y.ledcode, d.ledcode) "
    // A cancelled purchase brought no stock, so its batches are not there to expire.
    "WHERE l.exp_dt <> '' AND l.stock > 0 AND l.not_ef_stk <> 'Y' AND NOT (d.inv_stat <=> 'X')";

/// Every batch of these items that counts in stock, those of cancelled purchases apart.
std::map<int, Decimal> total_stock(db::Connection& db, const std::set<int>& items) {
    std::map<int, Decimal> totals;
    if (items.empty())
        return totals;
    db.each<ItemStock>(
        "SELECT l.item_code, SUM(l.stock) AS stock FROM purch1 l LEFT JOIN purchase d ON d.pno = l.pno AND "
        "l.rec_type <> 'O' WHERE l.item_code IN (?) AND l.not_ef_stk <> 'Y' AND NOT (d.inv_stat <=> 'X') "
        "GROUP BY l.item_code",
        {db::list(items)}, [&](const ItemStock& item) { totals[item.item_code] = item.stock.round(); });
    return totals;
}

/// The group that a batch falls in; none when it is not listed. Limits are visited from the smallest, and the
/// first that the expiry reaches decides, whether or not the batch still has days left.
std::optional<int> group_of(const ExpiryCriteria& criteria, const std::vector<std::size_t>& by_limit,
                            QDate expiry) {
    if (criteria.expired)
        return expiry <= criteria.as_on ? std::optional(1) : std::nullopt;
    for (const std::size_t place : by_limit) {
        if (expiry > criteria.as_on.addDays(criteria.limits[place]))
            continue;
        if (criteria.as_on.daysTo(expiry) > 0)
            return static_cast<int>(place) + 1;
        return std::nullopt;
    }
    return std::nullopt;
}

QString right_aligned(int number, int width) {
    const QString digits = QString::number(number);
    return digits.size() > width ? QString(width, '*') : digits.rightJustified(width);
}

ExpiryRow group_row(ExpiryRowKind kind, int group, QString text, Decimal amount) {
    ExpiryRow row;
    row.priority = kind;
    row.pos_in_dim = kind == ExpiryRowKind::Total ? group + 1 : group;
    row.particular = std::move(text);
    row.amount = amount;
    return row;
}

} // namespace

std::optional<QDate> expiry_day(const QString& exp_dt) {
    const QString text = exp_dt.trimmed();
    bool month_ok = false, year_ok = false;
    const int month = text.left(2).toInt(&month_ok);
    const int year = text.mid(2).toInt(&year_ok);
    if (!month_ok || !year_ok || month < 1 || month > 12)
        return std::nullopt;
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int day = month == 2 && year % 4 == 0 ? 29 : days[month - 1];
    const QDate date(year, month, day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString conv_exp(const QString& exp_dt) {
    static const char* const months[] = {"Jan.", "Feb.", "Mar.", "Apr.", "May.", "June",
                                         "July", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
    const int month = exp_dt.trimmed().left(2).toInt();
    return month >= 1 && month <= 12 ? months[month - 1] : QString();
}

ExpiryList expiring_batches(db::Connection& db, const ExpiryCriteria& given) {
    ExpiryCriteria criteria = given;
    if (criteria.limits.size() > most_limits)
        criteria.limits.resize(most_limits);
    std::vector<std::size_t> by_limit(criteria.limits.size());
    for (std::size_t place = 0; place < by_limit.size(); ++place)
        by_limit[place] = place;
    std::ranges::stable_sort(by_limit, {}, [&](std::size_t place) { return criteria.limits[place]; });

    db::Snapshot snapshot(db);
    std::string sql = candidates_sql;
    db::Values values;
    if (criteria.company != 0) {
        sql += " AND p.under = ?";
        values.emplace_back(criteria.company);
    }
    std::map<int, std::vector<ExpiryRow>> groups;
    std::set<int> items;
    db.each<Candidate>(sql, values, [&](Candidate& batch) {
        const std::optional<QDate> expiry = expiry_day(batch.exp_dt);
        if (!expiry)
            return;
        const std::optional<int> group = group_of(criteria, by_limit, *expiry);
        if (!group)
            return;
        ExpiryRow& row = groups[*group].emplace_back(static_cast<ExpiryRow&&>(batch));
        row.pos_in_dim = *group;
        row.day_remain = static_cast<int>(criteria.as_on.daysTo(*expiry));
        row.exp_mn_dt = conv_exp(row.exp_dt) + "-" + row.exp_dt.mid(4, 2);
        row.stock = row.stock.round(2);
        row.amount = (row.stock * leading_number(batch.flat_rate)).round(2);
        items.insert(row.icode);
    });
    const std::map<int, Decimal> totals = total_stock(db, items);

    ExpiryList list;
    for (auto& [group, batches] : groups) {
        std::ranges::sort(batches, [](const ExpiryRow& a, const ExpiryRow& b) {
            return std::tie(a.day_remain, a.particular) < std::tie(b.day_remain, b.particular);
        });
        // Right-aligned days compare as text, so the latest expired come first: 0, -1, -2.
        if (criteria.expired)
            std::ranges::stable_sort(batches, [](const ExpiryRow& a, const ExpiryRow& b) {
                return right_aligned(a.day_remain, 6) < right_aligned(b.day_remain, 6);
            });
        Decimal amount;
        for (ExpiryRow& batch : batches) {
            const auto total = totals.find(batch.icode);
            batch.tot_stock = total == totals.end() ? Decimal() : total->second;
            amount += batch.amount;
        }
        const QString heading =
            criteria.expired
                ? QString("Expired Products")
                : "To Expire Within " +
                      right_aligned(criteria.limits[static_cast<std::size_t>(group - 1)], 3) + " Days";
        const QString total_text =
            "     Total" + right_aligned(static_cast<int>(batches.size()), 4) + " Products";
        list.groups.push_back(group_row(ExpiryRowKind::Heading, group, heading, amount));
        list.groups.push_back(group_row(ExpiryRowKind::Total, group, total_text, amount));
        list.rows.push_back(list.groups[list.groups.size() - 2]);
        list.rows.insert(list.rows.end(), batches.begin(), batches.end());
        list.rows.push_back(list.groups.back());
        list.count += static_cast<int>(batches.size());
        list.total += amount;
    }
    return list;
}

DB_ROW(CompanyName, name, packsize, item_code)

std::vector<CompanyName> company_names(db::Connection& db) {
    return db.all<CompanyName>(
        "SELECT item_name AS name, packsize, item_code FROM product1 WHERE grp_prod = 'G' UNION ALL "
        "SELECT alias_name, packsize, item_code FROM product1 WHERE grp_prod = 'G' AND alias_name <> '' "
        "ORDER BY name");
}

} // namespace stockreports
