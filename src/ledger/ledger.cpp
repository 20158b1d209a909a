/*
 * Works out the balances of a ledger held in memory: running totals on its rows and a table of
 * months and half months. get_bal orders and totals the rows, then empties, sums, balances and
 * labels the months; the later steps rely on the earlier ones. The state lives in the ledger
 * itself, so change_opening can alter one opening and run the whole path again.
 */
#include "ledger/ledger.h"

#include "db/groups.h"

#include <QLocale>

#include <algorithm>
#include <span>

namespace ledger {
namespace {

constexpr int first_half_days = 15;
constexpr int longest_year = 366;
/// A month's own row and those of its halves.
constexpr std::size_t rows_of_a_month = 3;

// Rows equal in date, serial and class keep the order they came in, because the sort is stable.
void put_in_order(std::vector<Row>& rows) {
    const auto place = [](const Row& row) { return std::tuple(row.date, row.sno, row.data_type); };
    if (!std::ranges::is_sorted(rows, {}, place))
        std::ranges::stable_sort(rows, {}, place);
    for (int id = 2; Row & row : rows)
        row.id = id++;
}

// Openings are not netted across accounts: 100 debit and 30 credit start the totals at 100 and 30,
// while the opening month row shows 70 debit. An undated row adds nothing and gets no totals.
void run_totals(Ledger& ledger) {
    Decimal debits;
    Decimal credits;
    for (const Account& account : ledger.accounts)
        (account.opening > 0 ? debits : credits) += account.opening.abs();
    for (Row& row : ledger.rows) {
        if (row.date.isValid()) {
            row.g_db_amt = debits += row.db_amt;
            row.g_cr_amt = credits += row.cr_amt;
        }
    }
}

// Keeps only the kind, names and last day, so that a second get_bal does not add the rows on top
// of the earlier sums. The table must hold at least the opening row.
void clear_months(Ledger& ledger) {
    for (MonthRow& month : ledger.months)
        month = {month.disp_type, month.mon_name, month.ad_mon_nm, month.l_date};
    const Decimal opening = ledger.r_op_bal();
    (opening > 0 ? ledger.months.front().db_amt : ledger.months.front().cr_amt) = opening.abs();
}

void add_to(MonthRow& period, const Row& row) {
    period.db_amt += row.db_amt;
    period.cr_amt += row.cr_amt;
}

/// Rows dated outside the table count in no month.
void sum_months(Ledger& ledger) {
    const std::span<MonthRow> periods = std::span(ledger.months).subspan(1);
    auto row = ledger.rows.cbegin();
    for (std::size_t at = 0; at < periods.size(); at += rows_of_a_month) {
        MonthRow& month = periods[at];
        MonthRow& first_half = periods[at + 1];
        MonthRow& second_half = periods[at + 2];
        // The search goes on from where the previous month stopped, which needs the rows in date
        // order. It also steps over undated rows, as an invalid QDate sorts before valid ones.
        row = std::ranges::lower_bound(row, ledger.rows.cend(), month_start(month.l_date), {}, &Row::date);
        for (; row != ledger.rows.cend() && row->date <= month.l_date; ++row) {
            add_to(month, *row);
            add_to(row->date <= first_half.l_date ? first_half : second_half, *row);
            // One row marks the month and both halves, so a half without rows of its own still
            // shows a balance.
            month.taken = first_half.taken = second_half.taken = true;
        }
    }
}

/// A period without rows shows the balance before it, but only between the first and the last row.
void balance_months(Ledger& ledger, DispType kind) {
    if (ledger.rows.empty())
        return;
    const Row& last = ledger.rows.back();
    const bool carries = last.g_db_amt + last.g_cr_amt != 0;
    Decimal balance = ledger.r_op_bal();
    bool has_begun = false;
    for (MonthRow& period : ledger.months) {
        // The halves repeat their month's amounts, so a pass takes one kind only. The opening row
        // is skipped too, being in the balance already.
        if (period.disp_type != kind)
            continue;
        has_begun = has_begun || period.taken;
        // An opening of 100 debit, then 30 debit and 150 credit, leaves -20, shown as 20 "Cr."
        balance += period.db_amt - period.cr_amt;
        if (period.taken || (carries && has_begun && period.l_date < last.date)) {
            period.bal_nat = balance > 0 ? "Dr." : balance < 0 ? "Cr." : "Nett";
            period.bal_amt = balance.abs();
        }
    }
}

void label_broken_months(Ledger& ledger) {
    if (ledger.months.size() == 1)
        return;
    // The day the year starts on is padded to two places, the day it ends on is not.
    if (MonthRow& first = ledger.months[1]; ledger.year.from.day() != 1)
        first.ad_mon_nm = QString(" (%1-%2)").arg(ledger.year.from.day(), 2).arg(first.l_date.day());
    if (ledger.year.to != month_end(ledger.year.to))
        ledger.months.back().ad_mon_nm = QString(" ( 1-%1)").arg(ledger.year.to.day());
}

} // namespace

Decimal Ledger::r_op_bal() const {
    Decimal sum;
    for (const Account& account : accounts)
        sum += account.opening;
    return sum;
}

Decimal Ledger::closing_balance() const {
    // Once the rows are in order, the last is undated only if they all are; the opening then
    // stands.
    return !rows.empty() && rows.back().date.isValid() ? rows.back().balance() : r_op_bal();
}

bool Ledger::holds_money() const {
    return !accounts.empty() && db::group::holds_money(accounts.back().org_group);
}

std::vector<MonthRow> create_tmon(QDate first, QDate last) {
    std::vector<MonthRow> months{{.mon_name = "Opening Balance"}};
    if (!first.isValid())
        return months;
    // Counted from the first of the month: 1 April 2023 to 31 March 2024 is 365 days, so the names
    // stay without a year.
    const bool with_year = month_start(first).daysTo(last) > longest_year;
    for (QDate start = month_start(first); start <= last; start = start.addMonths(1)) {
        const QString name = QLocale::c().monthName(start.month());
        const QDate end = month_end(start);
        // The last day stays the month's end even where the table stops earlier: a `last` of 20
        // March gives "(1-20)" but 31 March.
        months.push_back({DispType::Month, with_year ? name + "," + start.toString("yy") : name,
                          last < end ? QString("(1-%1)").arg(last.day()) : "", end});
        months.push_back({DispType::HalfMonth, name, "(1-15)", start.addDays(first_half_days - 1)});
        months.push_back({DispType::HalfMonth, name, QString("(16-%1)").arg(end.day()), end});
    }
    return months;
}

void get_bal(Ledger& ledger) {
    if (ledger.months.empty())
        ledger.months = create_tmon(ledger.year.from, ledger.year.to);
    put_in_order(ledger.rows);
    run_totals(ledger);
    clear_months(ledger);
    sum_months(ledger);
    balance_months(ledger, DispType::Month);
    balance_months(ledger, DispType::HalfMonth);
    label_broken_months(ledger);
}

bool change_opening(Ledger& ledger, const AccountChange& change) {
    const auto account = std::ranges::find(ledger.accounts, change.ledcode, &Account::ledcode);
    if (account == ledger.accounts.end() || ledger.of_one_series)
        return false;
    // A signed new opening of 500 with 120 from before the year gives 620.
    account->opening = change.new_opening.signed_amount() + account->before_the_year;
    get_bal(ledger);
    return true;
}

} // namespace ledger
