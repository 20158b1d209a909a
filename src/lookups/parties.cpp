/*
 * Fills the party list of a sale and reckons an account's present balance. party_list reads the
 * parties and their sales totals separately, joins them in memory by ledcode, then filters and
 * sorts. The show_sale setting steers the sales figure: its letter and count give the period, and
 * a final B takes the bills of side B. current_balance stands apart and works from a single query
 * on led_dbf.
 */
#include "lookups/parties.h"

#include "core/phrases.h"
#include "core/picture.h"
#include "core/text.h"
#include "db/by_code.h"
#include "session/side_tables.h"
#include "session/year.h"

#include <algorithm>
#include <unordered_map>

namespace lookups {
namespace {

struct RunningTotals {
    Decimal opbal;
    char opbalnat = ' ';
    Decimal cldr, clcr;
};
DB_ROW(RunningTotals, opbal, opbalnat, cldr, clcr)

constexpr Picture balance_picture{"99,99,99,99,99,999.99"};

std::unordered_map<int, Decimal> recent_sales(const Year& year, QDate bill_date) {
    const QString& show_sale = year.settings.ac.show_sale;
    const Period period = sale_value_period(show_sale, bill_date);
    const std::string bills = sale_table(show_sale.trimmed().endsWith('B') ? Side::B : Side::A);
    // Reading the bills party by party, as the server would for the grouping, is slower than in one sweep.
    return db::by_code<Decimal>(year.db,
                                "SELECT ledcode AS code, SUM(total) AS value FROM " + bills +
                                    " USE INDEX FOR GROUP BY () WHERE date BETWEEN ? AND ? GROUP BY ledcode",
                                {period.from, period.to});
}

// A group code, when given, decides alone and the city is ignored; without one, city 0 lets every
// party through.
bool passes(const SaleParty& party, const PartyFilter& filter) {
    if (!filter.group_code.isEmpty())
        return party.group_code == filter.group_code;
    return filter.city_code == 0 || party.city_code == filter.city_code;
}

QString full_address(const SaleParty& party) {
    return joined(
        {joined({party.address1.trimmed(), party.address2.trimmed()}, ","), party.city_name.trimmed()}, ", ");
}

} // namespace

Period sale_value_period(const QString& show_sale, QDate bill_date) {
    const int count = leading_number(show_sale.mid(1)).to_int();
    if (show_sale.startsWith('D'))
        return {bill_date.addDays(-count), bill_date};

    const QDate year_start = financial_year_of(bill_date).from;
    const QDate month = month_start(bill_date);
    // With "M3" and a bill of 10 November the start goes back 1 - 3 = -2 months to 1 September.
    // With "Q2" it goes back one month to October, where the calendar quarter begins, and three
    // more to 1 July. A quarter count of 0 keeps the start of the year.
    QDate from = year_start;
    if (show_sale.startsWith('M'))
        from = month.addMonths(1 - std::max(count, 1));
    else if (count > 0)
        from = month.addMonths(-((month.month() - 1) % 3) - 3 * (count - 1));
    return {std::max(from, year_start), bill_date};
}

std::vector<SaleParty> party_list(const Year& year, SaleType sale_type, QDate bill_date,
                                  const PartyFilter& filter) {
    auto sales = recent_sales(year, bill_date);
    auto parties = create_party_sale(year, sale_type);
    for (SaleParty& party : parties) {
        // The brackets add an empty total for a party without bills in the period, so no check is
        // needed.
        party.slval = sales[party.ledcode];
        if (sale_type != SaleType::ToSalesman)
            party.fuladd = full_address(party);
    }
    // Added before the filter and the sort, so this row is filtered like a party, and its leading
    // spaces put it ahead of names that begin with a letter.
    if (sale_type == SaleType::Retail)
        parties.emplace_back().ledname = "  --Blank--";
    std::erase_if(parties, [&](const SaleParty& party) { return !passes(party, filter); });
    std::ranges::stable_sort(parties, [](const SaleParty& a, const SaleParty& b) {
        return a.ledname.compare(b.ledname, Qt::CaseInsensitive) < 0;
    });
    return parties;
}

CurrentBalance current_balance(db::Connection& db, int ledcode, const QString& after_side) {
    const auto [opbal, side, cldr, clcr] = db.value<RunningTotals>(
        "SELECT opbal, opbalnat, cldr, clcr FROM led_dbf WHERE ledcode = ?", {ledcode});
    // An opening of no side counts nothing, as in every book; the rest of the balance shows all the same.
    const std::optional<char> opened = opening_side(side);
    const Decimal opening = opening_as_debit(opbal, side);
    // Debits count as positive: an opening debit of 1,000 with 500 debited and 250 credited gives
    // 1,250, on the "Db." side.
    const Decimal balance = opening + cldr - clcr;
    // An account that has a side but nothing on it shows that side; one that came to nothing shows none.
    if (balance.is_zero() && (!opened || !opening.is_zero()))
        return {};
    // A zero balance gets this far only with an opening side and a zero opening, so that side is
    // named; otherwise the sign decides.
    const bool owes = balance.is_zero() ? opened == debit_side : balance > 0;
    return {balance, (owes ? "Db." : "Cr.") + after_side + balance_picture.trimmed(balance.abs())};
}

} // namespace lookups
