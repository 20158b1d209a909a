/*
 * Builds the dues list: it picks the parties, sets each one's debits against its credits, ages
 * what stays open and arranges the result by city with totals and a summary. Control runs from
 * `get_data` through `parties_of`, `read_lists` and `match`, and the rows then pass through
 * ageing, city rows, sorting and summary in that order. `sales_owed` uses the same selection and
 * matching but stops at the open bills. The parties and their lists are parallel vectors, so index
 * i must mean the same party in both.
 */
#include "core/picture.h"
#include "db/row.h"
#include "dues/dueslist/dues.h"
#include "dues/dueslist/run_dates.h"
#include "posting/scope.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <set>

namespace dues {

// The fields stand in the order and under the names of `party_columns`; keep the two in step.
DB_ROW(DuesParty, ledcode, ledname, opbal, opbalnat, balmthd, cr_days, prn_order, city_code, city_name,
       address1, mobile1, mobile2, whatsapp)

namespace {

constexpr const char* party_columns =
    "SELECT l.ledcode, l.ledname, l.opbal, l.opbalnat, l.balmthd, l.cr_days, l.prn_order, l.city_code, "
    "COALESCE(c.city_name, '') AS city_name, l.address1, l.mobile1, l.mobile2, l.whatsapp "
    "FROM led_dbf l LEFT JOIN city c ON c.city_code = l.city_code ";

int compare_text(const QString& one, const QString& other) {
    return QString::compare(one, other, Qt::CaseInsensitive);
}

DuesRow party_row(const DuesParty& party) {
    // A party without a print order gets the highest one here, so that both sorts put it after the
    // numbered parties.
    return {.kind = RowKind::Party,
            .ledcode = party.ledcode,
            .ledname = party.ledname,
            .city_name = party.city_name,
            .city_code = party.city_code,
            .address1 = party.address1,
            .mobile1 = party.mobile1,
            .mobile2 = party.mobile2,
            .prn_order = party.prn_order == 0 ? unordered : party.prn_order,
            .whatsapp = party.whatsapp};
}

/// Adds a party's open items, and its advance when it is wanted and there is one.
void add_rows(std::vector<DuesRow>& rows, const DuesParty& party, PartyLists lists,
              const DuesCriteria& criteria) {
    Decimal left{};
    const std::vector<DuesEntry> open = match(std::move(lists), criteria.suppliers, &left);
    // The party's first row is remembered by index because adding rows may move the vector's
    // storage.
    const std::size_t first = rows.size();
    Decimal running{};
    for (const DuesEntry& item : open) {
        running += item.amount;
        DuesRow row = party_row(party);
        row.show_name = rows.size() == first ? party.ledname : QString();
        row.date = item.date;
        row.due_date = item.due_date;
        row.bill_no = item.bill_no;
        row.bill_date = item.bill_date;
        row.bill_amt = item.bill_amt;
        row.amount = item.amount;
        row.tot_amt = running;
        row.opening = item.opening;
        rows.push_back(std::move(row));
    }
    if (!open.empty()) {
        rows[first].malong = static_cast<int>(open.size());
        rows.back().send_it = true;
    }
    // A party never has both open items and an advance: `match` leaves an item open only after the
    // other side is used up. The advance row is therefore the party's sole row, and its amount is
    // negative so that the summary shows it as a credit.
    if (criteria.with_advance && left > 0) {
        DuesRow row = party_row(party);
        row.show_name = party.ledname;
        row.date = criteria.today;
        row.amount = -left;
        row.advance = true;
        rows.push_back(std::move(row));
    }
}

void age(std::vector<DuesRow>& rows, QDate from, bool period, const YearSettings& settings) {
    for (DuesRow& row : rows) {
        // The ledger holds an opening bill in the opening whatever its date, so one dated after the day that
        // the items are aged from is of that day, as the outstanding ages it; its printed date stays. So is,
        // as on a day, a document dated after it, which only the year's last day takes in, for the year's
        // books hold it on that day.
        row.xdays = static_cast<int>(row.date.daysTo(from));
        // With an as-on day of 10 June, an item of 1 June is 9 days old and one of 12 June would
        // be -2, which becomes 0. In a period run only opening bills are raised to 0.
        if ((row.opening || (!period && !row.advance)) && row.xdays < 0)
            row.xdays = 0;
        // This inner `period` is a column index and hides the flag of the same name from here on.
        // Just one column of each row is filled; the others stay zero.
        const int period = period_of(row.xdays, settings);
        row.op[period] = row.amount;
        row.adls[period] = add_less(period, row.amount, row.xdays);
    }
}

/// Adds a heading row for each city, and a total row for each city that has positive dues.
Decimal add_city_rows(std::vector<DuesRow>& rows) {
    // An advance adds nothing to its city's sum but still creates the entry, so a city with
    // advances alone gets a heading and no total row.
    std::map<std::pair<QString, int>, Decimal> cities;
    for (const DuesRow& row : rows)
        cities[{row.city_name, row.city_code}] += std::max<Decimal>(row.amount, 0);
    Decimal total{};
    for (const auto& [city, positive] : cities) {
        rows.push_back({.kind = RowKind::City, .city_name = city.first, .city_code = city.second});
        if (positive > 0) {
            rows.push_back({.kind = RowKind::CityTotal,
                            .city_name = city.first,
                            .city_code = city.second,
                            .tot_amt = positive});
            total += positive;
        }
    }
    return total;
}

void sort_rows(std::vector<DuesRow>& rows) {
    // Within a city the kinds sort by their letters: heading, party rows, total. The sort must be
    // stable, because the rows of one party compare equal: their date order, the running total,
    // the name on the first row and the mark on the last all depend on keeping their places.
    std::ranges::stable_sort(rows, [](const DuesRow& one, const DuesRow& other) {
        if (const int city = compare_text(one.city_name, other.city_name); city != 0)
            return city < 0;
        if (one.kind != other.kind)
            return one.kind < other.kind;
        if (one.prn_order != other.prn_order)
            return one.prn_order < other.prn_order;
        return compare_text(one.ledname, other.ledname) < 0;
    });
}

std::vector<PartyDues> summary_of(const std::vector<DuesRow>& rows) {
    std::vector<PartyDues> summary;
    std::map<int, std::size_t> place;
    for (const DuesRow& row : rows) {
        if (row.kind != RowKind::Party)
            continue;
        // The map holds each party's index in the summary, so its first row creates the line and
        // later rows only add their amount. A party without rows gets no line.
        auto [found, added] = place.try_emplace(row.ledcode, summary.size());
        if (added)
            summary.push_back({.ledcode = row.ledcode,
                               .city_name = row.city_name,
                               .city_code = row.city_code,
                               .address1 = row.address1,
                               .ledname = row.ledname,
                               .mobile1 = row.mobile1,
                               .mobile2 = row.mobile2,
                               .prn_order = row.prn_order,
                               .whatsapp = row.whatsapp});
        summary[found->second].amount += row.amount;
    }
    // The city plays no part in this order. Parties that tie on print order and name keep the
    // order of the sorted rows.
    std::ranges::stable_sort(summary, [](const PartyDues& one, const PartyDues& other) {
        if (one.prn_order != other.prn_order)
            return one.prn_order < other.prn_order;
        return compare_text(one.ledname, other.ledname) < 0;
    });
    return summary;
}

} // namespace

QString Dues::count_caption() const { return "Party :" + Picture("9,999").trimmed(named_rows); }

QString Dues::total_caption() const { return "Amount :" + Picture("9,99,99,999.99").trimmed(total); }

std::vector<DuesParty> parties_of(const Year& year, const DuesCriteria& criteria) {
    const std::string order = " ORDER BY city_name, l.ledname, l.ledcode";
    if (!criteria.salesman_bills) {
        // The offered list can hold a party twice, by name and by alias. Repeated codes are
        // dropped, and an empty choice returns before a query is made with an empty list.
        std::vector<int> codes = criteria.parties;
        std::ranges::sort(codes);
        codes.erase(std::ranges::unique(codes).begin(), codes.end());
        if (codes.empty())
            return {};
        return year.db.all<DuesParty>(party_columns + std::string("WHERE l.ledcode IN (?)") + order,
                                      {db::list(codes)});
    }
    const RunDates dates = run_dates(year.settings, criteria);
    // A salesman run ignores the chosen parties. The values must follow the placeholders: one or
    // two dates first, then the salesman for his sales and again for his opening bills.
    db::Values values;
    std::string dated = "s.date BETWEEN ? AND ?";
    if (dates.period)
        values = {dates.from, dates.last};
    else {
        // As the run reads the sales: without grace, on the year's last day those dated after it too.
        dated = "s.date <= ?";
        // With a grace of 5 days and an as-on day of 20 June, sales up to 15 June count.
        values = {criteria.grace == 0 ? dates.last : dates.from.addDays(-criteria.grace)};
    }
    values.insert(values.end(), {*criteria.salesman_bills, *criteria.salesman_bills});
    return year.db.all<DuesParty>(
        party_columns + std::string("WHERE l.ledcode IN (SELECT s.ledcode FROM ") +
            posting::sale_table(year) + " s WHERE " + dated +
            " AND s.sale_type NOT IN ('I', 'P') AND s.bil_status <> 'X' AND EXISTS (SELECT 1 FROM oth_info o "
            "WHERE o.ent_type = 'SLMR' AND o.data_code = ? AND o.src_rec_no = s.order_no)) "
            "OR l.ledcode IN (SELECT ledcode FROM op_date WHERE rep_code = ?)" +
            order,
        values);
}

std::vector<DuesEntry> match(PartyLists lists, bool suppliers, Decimal* left_over) {
    std::vector<DuesEntry>& settled = suppliers ? lists.credits : lists.debits;
    std::vector<DuesEntry>& settling = suppliers ? lists.debits : lists.credits;
    // An entry below zero belongs to the other side: a settled one, such as a return that exceeds its bill,
    // settles like the other side, and a settling one, such as a bill paid beyond its amount in a run of
    // the other kind of party, is owed like the settled side, so that no amount is lost where the other
    // side has nothing left to take it.
    const auto split = [](std::vector<DuesEntry>& side) {
        std::vector<DuesEntry> own;
        std::vector<DuesEntry> other;
        for (DuesEntry& entry : side) {
            if (entry.amount < 0) {
                entry.amount = -entry.amount;
                other.push_back(std::move(entry));
            } else
                own.push_back(std::move(entry));
        }
        return std::pair{std::move(own), std::move(other)};
    };
    auto [owed, to_settling] = split(settled);
    auto [paying, to_owed] = split(settling);
    // Entries that change sides go in after the side's own, so on an equal date the stable sort
    // puts them last.
    std::ranges::move(to_owed, std::back_inserter(owed));
    std::ranges::move(to_settling, std::back_inserter(paying));
    settling = std::move(paying);
    std::ranges::stable_sort(owed, {}, &DuesEntry::date);
    std::ranges::stable_sort(settling, {}, &DuesEntry::date);

    // Debits of 100 and 50 against one credit of 120: the first is covered and leaves 20, the
    // second takes those 20 and stays open with 30. Entries of zero are never listed as open.
    std::vector<DuesEntry> open;
    std::size_t at = 0; // never goes back: each credit is used up before the next is touched
    for (DuesEntry& entry : owed) {
        Decimal rest = entry.amount;
        while (at < settling.size()) {
            Decimal& available = settling[at].amount;
            if (available > rest) {
                available -= rest;
                rest = 0;
                break;
            }
            // On an exact match the used-up entry stays current with 0 available; the next item
            // takes nothing from it and moves on.
            rest -= available;
            available = 0;
            if (rest == 0)
                break;
            ++at;
        }
        if (rest > 0) {
            entry.amount = rest;
            open.push_back(std::move(entry));
        }
    }
    if (left_over) {
        *left_over = 0;
        // Used entries are down to 0 by now, so the sum over the whole side is just what was not
        // needed.
        for (const DuesEntry& entry : settling)
            *left_over += entry.amount;
    }
    return open;
}

int period_of(int days, const YearSettings& settings) {
    // An age equal to a limit belongs to the next period: with a first limit of 30, 29 days give 0
    // and 30 days give 1. The result stays within 0 to 4, which the row's five columns rely on.
    const std::array limits{settings.inf.out_prd1, settings.inf.out_prd2, settings.inf.out_prd3,
                            settings.inf.out_prd4};
    for (int period = 0; period < 4; ++period)
        if (days < limits[period])
            return period;
    return 4;
}

Decimal add_less(int period, Decimal amount, int days) {
    // The first three periods take off 2, 1.5 and 1 per cent, the fourth changes nothing, and the
    // last adds 2 per cent for every 30 days of the whole age. So 1000 gives -15 in period 1, and
    // 100 in period 4 at 150 days. The amount must come first in each product, since whole numbers
    // such as 15 / 1000 alone would give 0.
    switch (period) {
    case 0: return -(amount * 2 / 100).round(2);
    case 1: return -(amount * 15 / 1000).round(2);
    case 2: return -(amount / 100).round(2);
    case 3: return 0;
    default: return (amount * 2 * days / 3000).round(2);
    }
}

namespace {

struct CarriedParty {
    int ledcode = 0;
    int l_y_code = 0;
};
DB_ROW(CarriedParty, ledcode, l_y_code)

/// What the year after set against each party's opening debits up to `day`, by the party's code in the year
/// before. Its carry links each account to the one that it came from.
std::map<int, Decimal> paid_on_openings(const Year& next_year, const std::vector<int>& parties, QDate day) {
    std::map<int, int> earlier; // by the code in the year after
    for (const CarriedParty& party : next_year.db.all<CarriedParty>(
             "SELECT ledcode, l_y_code FROM led_dbf WHERE l_y_code IN (?)", {db::list(parties)}))
        earlier.emplace(party.ledcode, party.l_y_code);
    std::map<int, Decimal> paid;
    if (earlier.empty())
        return paid;
    DuesCriteria criteria{.from = day};
    for (const int ledcode : std::views::keys(earlier))
        criteria.parties.push_back(ledcode);
    const std::vector<DuesParty> listed = parties_of(next_year, criteria);
    std::vector<PartyLists> lists = read_lists(next_year, criteria, listed);
    const QDate first_day = next_year.settings.inf.finyr;
    const auto opening = [&](const DuesEntry& entry) { return entry.bill_date < first_day; };
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // What was settled is the opening debits less those still open after matching: openings of
        // 500 and 300 with 200 left open give 600. The sum must be taken first, because `match`
        // receives the lists by move. Debits below zero are skipped, as `match` counts them with
        // the credits.
        Decimal owed{};
        for (const DuesEntry& entry : lists[i].debits)
            if (opening(entry) && entry.amount > 0)
                owed += entry.amount;
        for (const DuesEntry& entry : match(std::move(lists[i]), false))
            if (opening(entry))
                owed -= entry.amount;
        // Several accounts may link to one earlier account, so their amounts are added up.
        if (owed > 0)
            paid[earlier.at(listed[i].ledcode)] += owed;
    }
    return paid;
}

} // namespace

std::map<int, DuesEntry> sales_owed(const Year& year, const std::vector<int>& parties, QDate day,
                                    const Year* next_year) {
    std::map<int, DuesEntry> owed;
    const DuesCriteria criteria{.from = day, .report_on = ReportOn::DueDate, .parties = parties};
    const std::vector<DuesParty> listed = parties_of(year, criteria);
    if (listed.empty())
        return owed;
    std::vector<PartyLists> lists = read_lists(year, criteria, listed);
    if (next_year) {
        // The codes come from the parties found, which are not empty here, so the query in
        // `paid_on_openings` has at least one code to look for.
        std::vector<int> codes;
        for (const DuesParty& party : listed)
            codes.push_back(party.ledcode);
        const std::map<int, Decimal> paid = paid_on_openings(*next_year, codes, day);
        // A credit settles the oldest debits whatever its day.
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (const auto found = paid.find(listed[i].ledcode); found != paid.end())
                lists[i].credits.push_back({.date = day, .amount = found->second, .bill_amt = found->second});
    }
    for (PartyLists& party : lists)
        for (DuesEntry& entry : match(std::move(party), false))
            if (entry.order_no != 0)
                owed.emplace(entry.order_no, std::move(entry));
    return owed;
}

Dues get_data(const Year& year, const DuesCriteria& criteria, const Progress& progress) {
    Dues dues{.from = run_dates(year.settings, criteria).from};
    const std::vector<DuesParty> parties = parties_of(year, criteria);
    std::vector<PartyLists> lists = read_lists(year, criteria, parties);
    for (std::size_t i = 0; i < parties.size(); ++i) {
        add_rows(dues.rows, parties[i], std::move(lists[i]), criteria);
        // An empty `std::function` throws when called, hence the test. All reading is done before
        // the first report, which counts from 1.
        if (progress)
            progress(static_cast<int>(i) + 1, static_cast<int>(parties.size()));
    }
    age(dues.rows, dues.from, criteria.period, year.settings);
    dues.named_rows = static_cast<int>(
        std::ranges::count_if(dues.rows, [](const DuesRow& row) { return !row.show_name.isEmpty(); }));
    // The city rows are appended at the end, so the sort has to follow, and the summary comes last
    // because its ties take the order of the sorted rows.
    dues.total = add_city_rows(dues.rows);
    sort_rows(dues.rows);
    dues.summary = summary_of(dues.rows);
    std::set<QString> cities;
    for (const PartyDues& party : dues.summary)
        cities.insert(party.city_name);
    for (const QString& city : cities)
        dues.cities << city;
    return dues;
}

} // namespace dues
