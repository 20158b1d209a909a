#include "stockreports/exceptions/expiry_list.h"

#include "core/text.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "stock/statement/statement.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace stockreports {
namespace {

/// A purchase line that counts in stock, as it is read: every such line adds to its item's total, and those
/// in stock with an expiry are the candidates.
struct StockLine {
    int item_code = 0, pno = 0, p_rec_no = 0;
    bool opening = false; ///< carried opening stock, whose supplier is that of its first purchase
    bool listed = false;  ///< in stock with an expiry
    Decimal stock;
    QString batch, exp_dt, flat_rate;
};
DB_ROW(StockLine, item_code, pno, p_rec_no, opening, listed, stock, batch, exp_dt, flat_rate)

/// An item or company, with what a batch row shows of it.
struct Item {
    int item_code = 0, under = 0;
    QString item_name, packsize;
    char cum_stk = ' ', prd_type = ' ';
};
DB_ROW(Item, item_code, under, item_name, packsize, cum_stk, prd_type)

/// A supplier's invoice: a purchase document, or the first purchase of carried opening stock.
struct Invoice {
    int key = 0, ledcode = 0;
    QString invno;
    QDate invsedt;
    bool cancelled = false;
};
DB_ROW(Invoice, key, ledcode, invno, invsedt, cancelled)

struct Ledger {
    int ledcode = 0;
    QString ledname;
};
DB_ROW(Ledger, ledcode, ledname)

/// The rows of a table by their key, each table read once.
template <class Row>
std::unordered_map<int, Row> by_key(db::Connection& db, const std::string& sql, int Row::*key) {
    std::unordered_map<int, Row> rows;
    db.each<Row>(sql, {}, [&](Row& row) { rows.try_emplace(row.*key, std::move(row)); });
    return rows;
}

/// A batch in stock that has an expiry, with the rate at which its stock is valued.
struct Candidate : ExpiryRow {
    Decimal rate;
};

/// The batches in stock with an expiry, in the order of their items and lines, and the stock of every item in
/// all its lines.
struct Candidates {
    std::vector<Candidate> batches;
    std::unordered_map<int, Decimal> item_stock;
};

/// Each table is read once, whole, and joined here: the server finding the item, bill and supplier of each
/// line would cost it more than reading those tables. A cancelled purchase brought no stock, so its lines
/// neither count nor are listed. On side B a batch is valued at its side-B copy's rate, as the stock
/// statement of that side values it.
Candidates read_candidates(db::Connection& db, int company, Side side) {
    const auto items =
        by_key<Item>(db, "SELECT item_code, under, item_name, packsize, cum_stk, prd_type FROM product1",
                     &Item::item_code);
    const auto bills = by_key<Invoice>(db,
                                       "SELECT pno AS `key`, ledcode, invno, invsedt, inv_stat = 'X' AS "
                                       "cancelled FROM purchase",
                                       &Invoice::key);
    // The first purchase of carried opening stock, by the batch that it opened. A batch that several carry
    // rows name is still one batch, shown with the first of them.
    std::unordered_map<int, Invoice> carried;
    db.each<Invoice>("SELECT t_p_rec_no AS `key`, ledcode, invno, invsedt FROM l_y_stk ORDER BY f_p_rec_no",
                     {}, [&](Invoice& first) { carried.try_emplace(first.key, std::move(first)); });
    const auto ledgers = by_key<Ledger>(db, "SELECT ledcode, ledname FROM led_dbf", &Ledger::ledcode);

    const stock::LineCost cost = stock::line_cost(side);
    std::string sql =
        "SELECT p1.item_code, p1.pno, p1.p_rec_no, p1.rec_type = 'O' AS opening, p1.exp_dt <> '' AND "
        "p1.stock > 0 AS listed, p1.stock, p1.batch, p1.exp_dt, " +
        cost.column("flat_rate") + " AS flat_rate FROM purch1 p1" + cost.join + " WHERE p1.not_ef_stk <> 'Y'";
    db::Values values;
    if (company != 0) {
        sql += " AND p1.item_code IN (SELECT item_code FROM product1 WHERE under = ?)";
        values.emplace_back(company);
    }
    Candidates found;
    const auto take = [&](const StockLine& line, const Item& item, const Invoice* invoice) {
        Candidate& batch = found.batches.emplace_back();
        batch.icode = line.item_code;
        batch.particular = item.item_name;
        if (const auto maker = items.find(item.under); maker != items.end())
            batch.mfg = maker->second.packsize;
        batch.packsize = item.packsize;
        batch.batch = line.batch;
        if (invoice) {
            batch.ledcode = invoice->ledcode;
            if (const auto supplier = ledgers.find(invoice->ledcode); supplier != ledgers.end())
                batch.ledname = supplier->second.ledname;
            batch.invno = invoice->invno;
            batch.invsedt = invoice->invsedt;
        }
        batch.stock = line.stock;
        batch.exp_dt = line.exp_dt;
        batch.p_rec_no = line.p_rec_no;
        batch.cum_stk = item.cum_stk;
        batch.prd_type = item.prd_type;
        batch.rate = leading_number(line.flat_rate);
    };
    db.each<StockLine>(
        sql, values,
        [&](const StockLine& line) {
            const auto bill = line.opening ? bills.end() : bills.find(line.pno);
            if (bill != bills.end() && bill->second.cancelled)
                return;
            found.item_stock[line.item_code] += line.stock;
            const auto item = items.find(line.item_code);
            if (!line.listed || item == items.end())
                return;
            if (!line.opening)
                return take(line, item->second, bill == bills.end() ? nullptr : &bill->second);
            const auto first = carried.find(line.p_rec_no);
            take(line, item->second, first == carried.end() ? nullptr : &first->second);
        },
        db::Transfer::Text);
    std::ranges::stable_sort(found.batches, {},
                             [](const Candidate& batch) { return std::pair(batch.icode, batch.p_rec_no); });
    return found;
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
    Candidates candidates = read_candidates(db, criteria.company, criteria.side);
    std::map<int, std::vector<ExpiryRow>> groups;
    for (Candidate& batch : candidates.batches) {
        const std::optional<QDate> expiry = expiry_day(batch.exp_dt);
        if (!expiry)
            continue;
        const std::optional<int> group = group_of(criteria, by_limit, *expiry);
        if (!group)
            continue;
        ExpiryRow& row = groups[*group].emplace_back(static_cast<ExpiryRow&&>(batch));
        row.pos_in_dim = *group;
        row.day_remain = static_cast<int>(criteria.as_on.daysTo(*expiry));
        row.exp_mn_dt = conv_exp(row.exp_dt) + "-" + row.exp_dt.mid(4, 2);
        row.stock = row.stock.round(2);
        row.amount = (row.stock * batch.rate).round(2);
    }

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
            batch.tot_stock = candidates.item_stock[batch.icode].round();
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
