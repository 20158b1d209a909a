#include "dues/interest/interest.h"

#include "db/groups.h"
#include "db/row.h"
#include "ledger/build.h"
#include "session/codes.h"
#include "session/document_key.h"

#include <algorithm>
#include <map>
#include <set>

namespace interest {

DB_ROW(InterestParty, code, name, city_name, tin_vat, alias)

namespace {

/// A voucher line of one account that the books count as a sale to it, and one of the lines that stand
/// against it in the account's ledger.
struct SaleLine {
    int ledcode = 0;
    int counter = 0; ///< the `v_rec_no` of the line on the other side
};
DB_ROW(SaleLine, ledcode, counter)

/// The ledger rows that come of voucher sales, by account: of a line marked as a sale, or a debit beside a
/// line on a sales account.
std::map<int, std::set<QString>> voucher_sales(const Year& year, const std::vector<int>& accounts) {
    std::map<int, std::set<QString>> keys;
    year.db.each<SaleLine>(
        "SELECT v.ledcode, o.v_rec_no AS counter FROM vouchar v JOIN vouchar o ON o.vno = v.vno "
        "WHERE v.ledcode IN (?) AND v.cr_dr = ? AND v.amount <> 0 AND v.transact NOT IN ('I', 'E') "
        "AND o.v_rec_no <> v.v_rec_no AND (v.transact = 'S' OR EXISTS (SELECT 1 FROM vouchar s JOIN led_dbf l "
        "ON l.ledcode = s.ledcode WHERE s.vno = v.vno AND s.v_rec_no <> v.v_rec_no AND l.org_group = ? "
        "AND s.transact NOT IN ('I', 'E')))",
        {db::list(accounts), QString(debit_side), db::group::sales},
        [&](const SaleLine& line) { keys[line.ledcode].insert(voucher_key(line.counter)); });
    return keys;
}

/// Whether a ledger row is the debit of a sale: a sale bill, a job card, or a voucher sale.
bool is_sale(const ledger::Row& row, const std::set<QString>& voucher_sales) {
    if (row.db_amt.is_zero() && !row.cr_amt.is_zero())
        return false;
    if (row.tran_type == ledger::TranType::Sale && row.data_type == ledger::DataType::Entry &&
        (row.src_rec.startsWith(QChar(static_cast<char>(DocumentKind::Sale))) ||
         row.src_rec.startsWith(QChar(static_cast<char>(DocumentKind::JobCard)))))
        return true;
    return voucher_sales.contains(row.src_rec);
}

/// The entries of an account's ledger: its opening, then each posting on its day, on its side and at its
/// amount, so that the balance of the entries is the ledger's on every day. What was paid on a bill stands
/// before the bill, so that the bill is the last entry of its day and its days lose the grace.
std::vector<InterestEntry> entries_of(const ledger::Ledger& built, const YearSettings& settings,
                                      const std::set<QString>& voucher_sales) {
    std::vector<InterestEntry> entries;
    if (const Decimal opening = built.r_op_bal(); !opening.is_zero())
        entries.push_back({.nature = opening > 0 ? Nature::Debit : Nature::Credit,
                           .edate = settings.inf.finyr,
                           .dr_amt = opening > 0 ? opening : Decimal(),
                           .cr_amt = opening > 0 ? Decimal() : -opening});
    std::map<QString, std::size_t> sale_at; ///< where the day's entry of each bill stands
    std::set<QString> paid_on;              ///< the bills of the day that have a credit before them
    QDate day;
    for (const ledger::Row& row : built.rows) {
        if (!row.show_date || row.yes_rem || !row.date.isValid())
            continue;
        if (row.date != day) {
            day = row.date;
            sale_at.clear();
            paid_on.clear();
        }
        const bool sale = is_sale(row, voucher_sales);
        if (!sale && row.db_amt.is_zero() && row.cr_amt.is_zero())
            continue;
        InterestEntry entry{.nature = sale                   ? Nature::Sale
                                      : row.cr_amt.is_zero() ? Nature::Debit
                                                             : Nature::Credit,
                            .edate = row.date,
                            .dr_amt = row.db_amt,
                            .cr_amt = row.cr_amt};
        if (sale) {
            sale_at[row.src_rec] = entries.size();
            entries.push_back(entry);
        } else if (const auto bill = sale_at.find(row.src_rec);
                   bill != sale_at.end() && entry.nature == Nature::Credit) {
            // All that was paid on the bill, in cash and by cards, is one credit.
            if (const std::size_t at = bill->second;
                at > 0 && paid_on.contains(row.src_rec) && entries[at - 1].nature == Nature::Credit) {
                entries[at - 1].cr_amt += entry.cr_amt;
                continue;
            }
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(bill->second), entry);
            for (auto& [key, place] : sale_at)
                place += place >= bill->second ? 1 : 0;
            paid_on.insert(row.src_rec);
        } else {
            entries.push_back(entry);
        }
    }
    if (entries.empty())
        entries.push_back({});
    return entries;
}

} // namespace

std::vector<InterestParty> interest_parties(const Year& year) {
    const QString columns =
        "SELECT l.ledcode AS code, %1 AS name, COALESCE(c.city_name, '') AS city_name, "
        "l.tin_vat, %2 AS alias FROM led_dbf l JOIN t_group g ON g.group_code = l.group_code "
        "LEFT JOIN city c ON c.city_code = l.city_code "
        "WHERE l.org_group IN ('31', '32', '33', '11')";
    const QString sql = columns.arg("l.ledname", "0") + " UNION ALL " + columns.arg("l.ledalias", "1") +
                        " AND l.ledalias <> '' ORDER BY name, code";
    return year.db.all<InterestParty>(sql.toStdString());
}

QString nature_text(Nature nature) {
    switch (nature) {
    case Nature::Credit: return "Credit";
    case Nature::Sale: return "Sale";
    case Nature::Debit: break;
    }
    return "Debit";
}

void copy_ledgers(const Year& year, const std::vector<int>& accounts,
                  const std::function<void(std::size_t place, std::vector<InterestEntry>& entries)>& visit) {
    // The ledger copied is that of the side the books are shown on, whose own bills it takes.
    const std::map<int, std::set<QString>> sales = voucher_sales(year, accounts);
    static const std::set<QString> none;
    ledger::each_ledger(year, accounts, {}, [&](std::size_t place, const ledger::Ledger& built) {
        const auto found = sales.find(accounts[place]);
        std::vector<InterestEntry> entries =
            entries_of(built, year.settings, found == sales.end() ? none : found->second);
        visit(place, entries);
    });
}

std::vector<InterestEntry> copy_ledger(const Year& year, int account) {
    std::vector<InterestEntry> entries;
    copy_ledgers(year, {account},
                 [&](std::size_t, std::vector<InterestEntry>& copied) { entries = std::move(copied); });
    return entries;
}

Decimal round_interest(std::vector<InterestEntry>& entries, bool rounded) {
    Decimal total{};
    for (InterestEntry& entry : entries) {
        entry.interest = rounded ? entry.org_int.round() : entry.org_int;
        total += entry.interest;
    }
    return total;
}

Decimal calculate(std::vector<InterestEntry>& entries, const InterestTerms& terms,
                  const YearSettings& settings) {
    std::ranges::stable_sort(entries, {}, &InterestEntry::edate);
    const int year_days = static_cast<int>(settings.inf.finyr.daysTo(settings.inf.finyr1)) + 1;
    Decimal credits{}, debits{};
    for (std::size_t at = 0; at < entries.size(); ++at) {
        InterestEntry& entry = entries[at];
        credits += entry.cr_amt;
        debits += entry.dr_amt;
        entry.balance = credits - debits;
        entry.days = 0;
        if (entry.edate.isValid()) {
            // Days run to the next dated entry, and the last one's to the chosen day, both days counted.
            const auto next =
                std::find_if(entries.begin() + static_cast<std::ptrdiff_t>(at) + 1, entries.end(),
                             [](const InterestEntry& later) { return later.edate.isValid(); });
            entry.days = static_cast<int>(next == entries.end() ? entry.edate.daysTo(terms.to) + 1
                                                                : entry.edate.daysTo(next->edate));
            if (entry.nature == Nature::Sale)
                entry.days = std::max(entry.days - terms.grace, 0);
        }
        entry.org_int = (entry.balance * entry.days * terms.rate / (Decimal(year_days) * 100)).round(2);
    }
    return round_interest(entries, terms.rounded);
}

} // namespace interest
