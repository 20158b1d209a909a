// Every report of an account takes each document as the trial balance posts it: the ledgers close at the
// trial balance and add up to nothing, and a party owes the same in its ledger, its outstanding, its dues
// list and the dues that its bills and messages give.

#include "admin/next_year.h"
#include "billprint/documents/outstanding.h"
#include "billprint/values/party_dues.h"
#include "books/book_summary.h"
#include "books/cash_paid_register.h"
#include "books/cash_received_register.h"
#include "books/day_book.h"
#include "db/groups.h"
#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "dues/dueslist/criteria.h"
#include "dues/dueslist/dues.h"
#include "dues/interest/interest.h"
#include "dues/outstanding/advances.h"
#include "dues/outstanding/due_dates.h"
#include "dues/outstanding/one_balance.h"
#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/party_lists.h"
#include "dues/outstanding/print.h"
#include "dues/outstanding/summary.h"
#include "ledger/account_list.h"
#include "ledger/analysis.h"
#include "ledger/build.h"
#include "ledger/output/confirmation.h"
#include "ledger/output/ledger_print.h"
#include "ledger/output/print_copy.h"
#include "ledger/output/workbooks.h"
#include "ledger/shown.h"
#include "ledger/totals.h"
#include "ledger/uncleared.h"
#include "masters/accounts/head/opening.h"
#include "masters/accounts/head/save.h"
#include "notes/note.h"
#include "posting/adjustment/adjustment.h"
#include "posting/adjustment/items.h"
#include "posting/adjustment/settlements.h"
#include "posting/cash_book.h"
#include "posting/drafts_and_vouchers.h"
#include "posting/engine.h"
#include "posting/job_cards.h"
#include "posting/journal_book.h"
#include "posting/purchases.h"
#include "posting/return_value.h"
#include "posting/returns.h"
#include "posting/sales.h"
#include "posting/scope.h"
#include "reports/declarations/statement.h"
#include "salesstmt/build.h"
#include "salesstmt/criteria_lists.h"
#include "salesstmt/invoice_summary.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "samples/company/sample_company.h"
#include "samples/dice.h"
#include "samples/random_run.h"
#include "session/side_tables.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include "one_balance.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace outstanding {
namespace {

using one_balance::carried_code;
using one_balance::carry_next_year;
using one_balance::open_next_year;
using one_balance::with_documents;

struct Account {
    int ledcode = 0;
    QString ledname;
    QString org_group;
    char balmthd = ' ';
    int group_code = 0;
};
DB_ROW(Account, ledcode, ledname, org_group, balmthd, group_code)

struct PartyDay {
    int ledcode = 0;
    QDate date;
};
DB_ROW(PartyDay, ledcode, date)

/// A document's number and the account that it names.
struct Numbered {
    int number = 0;
    int ledcode = 0;
};
DB_ROW(Numbered, number, ledcode)

/// An item, by its code and name.
struct NamedItem {
    int item_code = 0;
    QString item_name;
};
DB_ROW(NamedItem, item_code, item_name)

/// A document's number and its day.
struct KeyDay {
    int number = 0;
    QDate date;
};
DB_ROW(KeyDay, number, date)

struct GroupLink {
    int group_code = 0;
    int under = 0;
};
DB_ROW(GroupLink, group_code, under)

/// An account's balance from its opening and its running totals, debit above 0.
struct Running {
    int ledcode = 0;
    Decimal balance;
};
DB_ROW(Running, ledcode, balance)

std::string money(Decimal amount) { return amount.std_text(); }

std::string dd_mm(QDate day) { return day.toString("dd/MM").toStdString(); }

/// The days that a list of dd/MM (say "16/05,30/09,15/01,28/02,31/03") names in the year from `first` to
/// `last`, in the year's order, with the year's last day after them where the list leaves it out (a ledger
/// closes on it), and the entries that name no day of the year (a 29/02 the year lacks, a mistyped day).
struct ListedDays {
    std::vector<QDate> days;
    std::vector<std::string> refused;
};

ListedDays days_listed(QDate first, QDate last, const QString& list) {
    ListedDays listed;
    for (const QString& given : list.split(',', Qt::SkipEmptyParts)) {
        const QDate in_first_year =
            QDate::fromString(given.trimmed() + '/' + QString::number(first.year()), "dd/MM/yyyy");
        const QDate day =
            in_first_year.isValid() && in_first_year >= first
                ? in_first_year
                : QDate::fromString(given.trimmed() + '/' + QString::number(first.year() + 1), "dd/MM/yyyy");
        if (day.isValid() && day >= first && day <= last)
            listed.days.push_back(day);
        else
            listed.refused.push_back(given.trimmed().toStdString());
    }
    std::ranges::sort(listed.days);
    listed.days.erase(std::unique(listed.days.begin(), listed.days.end()), listed.days.end());
    if (listed.days.empty() || listed.days.back() < last)
        listed.days.push_back(last);
    return listed;
}

/// The ends of July, August and November of the year, and its last day.
std::vector<QDate> usual_audit_days(const Year& year) {
    const QDate start = year.settings.inf.finyr;
    return {start.addMonths(4).addDays(-1), start.addMonths(5).addDays(-1), start.addMonths(8).addDays(-1),
            year.settings.inf.finyr1};
}

/// The days on which the reports are held to one another: the ends of some months through the year, and its
/// last day, or the days that ONE_BALANCE_AUDIT_DAYS lists (`days_listed`); an entry that names no day of
/// the year fails the test that holds it. Each period of the audit runs from the day after one of them to
/// the next.
std::vector<QDate> audit_days(const Year& year) {
    const QDate start = year.settings.inf.finyr;
    const char* wanted = std::getenv("ONE_BALANCE_AUDIT_DAYS");
    if (!wanted)
        return usual_audit_days(year);
    ListedDays listed = days_listed(start, year.settings.inf.finyr1, wanted);
    for (const std::string& given : listed.refused)
        ADD_FAILURE() << "ONE_BALANCE_AUDIT_DAYS lists \"" << given << "\", no day of the year from "
                      << start.toString("dd/MM/yyyy").toStdString();
    return std::move(listed.days);
}

/// What each report says that each account holds, on each of the days and over each period between them,
/// and where they part. Of one branch, the ledgers, joint ledgers and trial balances of that branch are held.
class Audit {
public:
    explicit Audit(const Year& year, int branch = 0)
        : year_(year), branch_(branch), days_(audit_days(year)),
          accounts_(year.db.all<Account>(
              "SELECT ledcode, ledname, org_group, balmthd, group_code FROM led_dbf WHERE org_group NOT IN ('DR', 'SR') "
              "ORDER BY ledcode")) {}

    std::vector<std::string> disagreements() {
        read_ledgers();
        for (const Numbered& sale : year_.db.all<Numbered>("SELECT order_no AS number, ledcode FROM c_order"))
            party_of_[sale_key(sale.number)] = sale.ledcode;
        for (const Numbered& back :
             year_.db.all<Numbered>("SELECT return_no AS number, ledcode FROM return1"))
            party_of_[return_key(back.number)] = back.ledcode;
        for (const Account& account : accounts_)
            if (account.org_group == db::group::customers)
                customers_.insert(account.ledcode);
            else if (account.org_group == db::group::suppliers)
                suppliers_.insert(account.ledcode);
        for (
            const int number : year_.db.all<int>(
                "SELECT return_no FROM return1 WHERE (salepur IN ('S', 'C', 'X') AND credit_nt = 1 OR salepur = "
                "'J' AND with_bill <> 'Y') AND status <> 'X'"))
            credit_notes_.insert(return_key(number));
        for (const int number : year_.db.all<int>("SELECT return_no FROM return1 WHERE salepur = 'X'"))
            party_notes_.insert(return_key(number));
        const posting::RateMeaning meaning = posting::rate_meaning(year_);
        for (posting::ReturnDocument& back : posting::read_returns(
                 year_, db::Where().add("r.salepur IN ('S', 'C', 'J') AND r.is_gst <> 'Y'"))) {
            std::erase_if(back.lines, [](const posting::ReturnLine& line) { return line.not_to_stl; });
            const posting::SaleReturnTotals totals = posting::chk_sl_retu(back, meaning);
            if (!(totals.gic_amt + totals.g_cst_amt).is_zero())
                with_goods_[return_key(back.return_no)] = totals.gic_amt + totals.g_cst_amt;
        }
        if (branch_ != 0) {
            hold_joint_ledgers();
            hold_gst_ledgers();
            hold_trial_balances();
            hold_cheques_not_in_the_bank();
            return std::move(found_);
        }
        hold_joint_ledgers();
        // The running totals keep all the documents, of which the billed side shows only some.
        if (posting::book_side(year_) == Side::A)
            hold_running_totals();
        hold_gst_ledgers();
        hold_day_books();
        hold_trial_balances();
        hold_cash_book();
        hold_parties(false);
        hold_parties(true);
        hold_interest();
        hold_declarations();
        hold_cash_paid_register();
        hold_cash_received_register();
        hold_journal_book();
        hold_cheques_not_in_the_bank();
        hold_bill_series();
        hold_account_list();
        hold_sales_statement();
        return std::move(found_);
    }

private:
    /// Each ledger's balance on each day of the audit, and on the last day of the year.
    void read_ledgers() {
        std::vector<int> codes;
        for (const Account& account : accounts_)
            codes.push_back(account.ledcode);
        // The accounts of the tax on goods sold, of every rate; TCS and cess are declared apart.
        std::set<int> output_taxes{year_.settings.ac.vat_ac, year_.settings.ac.cst_ac};
        for (
            const int account : year_.db.all<int>(
                "SELECT o_sgst FROM tax_slab UNION SELECT o_cgst FROM tax_slab UNION SELECT o_igst FROM tax_slab "
                "UNION SELECT vat_ac FROM tax_slab UNION SELECT tax_ac FROM tax_slab"))
            output_taxes.insert(account);
        output_taxes.erase(0);
        for (const int purchase : year_.db.all<int>(
                 "SELECT pno FROM purchase WHERE vno IN (SELECT vno FROM vouchar WHERE from_other = 'P')"))
            booked_through_vouchers_.insert(QString("P") + QString::number(purchase));
        ledger::each_ledger(
            year_, codes, {.branch = branch_}, [&](std::size_t place, const ledger::Ledger& built) {
                const Account& account = accounts_[place];
                openings_[account.ledcode] = built.r_op_bal();
                std::vector<Decimal>& balances = balances_[account.ledcode];
                balances.assign(days_.size(), built.r_op_bal());
                for (const ledger::Row& row : built.rows) {
                    if (!row.date.isValid())
                        continue;
                    if (!row.db_amt.is_zero() || !row.cr_amt.is_zero())
                        posted_.insert(account.ledcode);
                    for (std::size_t day = 0; day < days_.size(); ++day)
                        if (row.date <= days_[day])
                            balances[day] += row.db_amt - row.cr_amt;
                }
                // The balance that the ledger shows under its last row is that of its rows.
                if (built.closing_balance() != balances.back())
                    found(account.ledname.trimmed().toStdString() + ": ledger closes at " +
                          money(built.closing_balance()) + ", its rows at " + money(balances.back()));
                hold_ledger_views(account, built, balances);
                if (account.org_group == db::group::customers || account.org_group == db::group::suppliers)
                    for (const ledger::Row& row : built.rows)
                        if (row.date.isValid() && !(row.db_amt - row.cr_amt).is_zero())
                            postings_[account.ledcode].push_back(
                                {row.date, row.src_rec, row.data_type, row.db_amt - row.cr_amt, row.ledcode});
                for (const ledger::Row& row : built.rows)
                    if (row.date.isValid() && row.src_rec.startsWith('V') &&
                        !(row.db_amt - row.cr_amt).is_zero())
                        of_vouchers_[account.ledcode].push_back(
                            {row.date, row.src_rec, row.data_type, row.db_amt - row.cr_amt, row.ledcode});
                if (account.org_group == db::group::cash)
                    for (const ledger::Row& row : built.rows)
                        if (row.date.isValid() && booked_through_vouchers_.contains(row.src_rec) &&
                            row.tran_type == ledger::TranType::Purchase &&
                            !(row.db_amt - row.cr_amt).is_zero())
                            of_purchase_vouchers_[account.ledcode].push_back(
                                {row.date, row.src_rec, row.data_type, row.db_amt - row.cr_amt, row.ledcode});
                // The tax payable on a reverse-charge entry (a journal row of no document) is no sale's.
                if (output_taxes.contains(account.ledcode))
                    for (const ledger::Row& row : built.rows)
                        if (row.date.isValid() && !(row.db_amt - row.cr_amt).is_zero() &&
                            !(row.tran_type == ledger::TranType::Journal && row.src_rec.isEmpty()))
                            taxed_[row.src_rec].push_back({row.date, row.src_rec, row.data_type,
                                                           row.cr_amt - row.db_amt, account.ledcode});
            });
    }

    /// A joint ledger of the accounts of some groups stands on each day at the sum of their ledgers.
    void hold_joint_ledgers() {
        for (const std::vector<const char*>& groups : std::vector<std::vector<const char*>>{
                 {db::group::cash, db::group::bank, db::group::bank_overdraft},
                 {db::group::customers},
                 {db::group::suppliers}}) {
            std::vector<int> codes;
            for (const Account& account : accounts_)
                if (std::ranges::find(groups, account.org_group) != groups.end())
                    codes.push_back(account.ledcode);
            if (codes.size() < 2)
                continue;
            const ledger::Ledger joint = ledger::build_ledger(year_, codes, {.branch = branch_});
            for (std::size_t day = 0; day < days_.size(); ++day) {
                Decimal rows = joint.r_op_bal();
                for (const ledger::Row& row : joint.rows)
                    if (row.date.isValid() && row.date <= days_[day])
                        rows += row.db_amt - row.cr_amt;
                Decimal each;
                for (const int code : codes)
                    each += balance_on(code, day);
                if (rows != each)
                    found(std::string("joint ledger of group ") + groups.front() + " on " +
                          dd_mm(days_[day]) + " " + money(rows) + ", its accounts' ledgers " + money(each));
            }
        }
    }

    /// The other views of a ledger: its months, its days and its print of each period between the days stand
    /// where its rows do.
    void hold_ledger_views(const Account& account, const ledger::Ledger& built,
                           const std::vector<Decimal>& balances) {
        const std::string name = account.ledname.trimmed().toStdString() + ": ";
        // The month summary's total line is the closing balance, and a month that ends on a day shows the
        // balance of that day.
        for (const ledger::DispType kind : {ledger::DispType::Month, ledger::DispType::HalfMonth}) {
            Decimal total;
            for (const ledger::MonthRow& month : built.months) {
                if (month.disp_type != kind && month.disp_type != ledger::DispType::Opening)
                    continue;
                total += month.db_amt - month.cr_amt;
                if (month.bal_nat.isEmpty() || month.disp_type == ledger::DispType::Opening)
                    continue;
                const Decimal shown = month.bal_nat == "Cr." ? -month.bal_amt : month.bal_amt;
                for (std::size_t day = 0; day < days_.size(); ++day)
                    if (month.l_date == days_[day] && shown != balances[day])
                        found(name + "month table on " + dd_mm(days_[day]) + " " + money(shown) +
                              ", its rows " + money(balances[day]));
            }
            if (total != balances.back())
                found(name + "month table totals " + money(total) + ", its rows " + money(balances.back()));
        }
        // The ledger by type of entry takes in every entry.
        Decimal by_types;
        for (const ledger::TypeTotal& type : ledger::statistics(built))
            by_types += type.db_amt - type.cr_amt;
        if (by_types != balances.back() - built.r_op_bal())
            found(name + "its entries by type come to " + money(by_types) + ", its rows to " +
                  money(balances.back() - built.r_op_bal()));
        const std::vector<ledger::DayBalance> daily = ledger::daily_bal(built);
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const auto on = std::ranges::find(daily, days_[day], &ledger::DayBalance::date);
            if (on != daily.end() && on->balance != balances[day])
                found(name + "day-wise balance on " + dd_mm(days_[day]) + " " + money(on->balance) +
                      ", its rows " + money(balances[day]));
        }
        // The print of a period opens at the balance before it, and its rows and last balance come to the
        // balance of its last day.
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const QDate from = day == 0 ? year_.settings.inf.finyr : days_[day - 1].addDays(1);
            const Decimal before = day == 0 ? built.r_op_bal() : balances[day - 1];
            const ledger::PrintCopy copy = ledger::prepare_print(built, {from, days_[day]}, true);
            Decimal sum = copy.opening;
            std::optional<Decimal> last;
            for (const ledger::PrintRow& row : copy.rows) {
                sum += row.db_amt - row.cr_amt;
                if (row.balance)
                    last = row.balance;
            }
            const Decimal opening = !copy.rows.empty() && copy.rows.front().particular == "Opening Balance"
                                        ? *copy.rows.front().balance
                                        : Decimal();
            if (sum != balances[day] || opening != before || (last && *last != balances[day]))
                found(name + "print of " + dd_mm(from) + " to " + dd_mm(days_[day]) + " opens at " +
                      money(opening) + ", comes to " + money(sum) + ", its rows " + money(before) + " and " +
                      money(balances[day]));
        }
        hold_shown_figures(name, built, balances);
    }

    /// A figure as printed or shown, with its commas; nothing for a blank.
    static Decimal figure_in(QString text) {
        text.remove(',');
        return Decimal::parse(text.trimmed().toStdString()).value_or(Decimal());
    }

    /// The balance that a printed "Dr.  Closing Balance" or "Cr.  Closing Balance" line states, debit
    /// positive; nil when no such line follows the totals.
    static Decimal closing_printed(const QStringList& lines) {
        for (auto line = lines.crbegin(); line != lines.crend(); ++line)
            if (const qsizetype at = line->indexOf("Closing Balance"); at >= 4) {
                const Decimal amount = figure_in(line->mid(at + 15));
                return line->mid(at - 5, 3) == "Dr." ? amount : -amount;
            }
        return {};
    }

    /// What the window and every output of a ledger show of each period between the days: the detail
    /// view's opening and balance, and the printed ledger (on pages short enough to carry its totals over),
    /// the letter and the month summary, stand at the ledger's balances.
    void hold_shown_figures(const std::string& name, const ledger::Ledger& built,
                            const std::vector<Decimal>& balances) {
        ledger::Shown shown{.ledger = built, .detail = true};
        YearSettings company = year_.settings;
        company.inf.page_len = 24;
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const Period period = period_to(day);
            const Decimal before = day == 0 ? built.r_op_bal() : balances[day - 1];
            const std::string of = name + dd_mm(period.from) + " to " + dd_mm(period.to) + ": ";

            shown.period = period;
            std::vector<const ledger::Row*> listed;
            for (const ledger::Row& row : shown.ledger.rows)
                if (shown.lists(row))
                    listed.push_back(&row);
            const ledger::DetailTotals totals = ledger::calc_total(listed, shown.brought_forward());
            const Decimal opened =
                totals.opening_is_debit ? figure_in(totals.opening) : -figure_in(totals.opening);
            const Decimal closed = totals.balance_caption && totals.balance_caption->startsWith("Cr")
                                       ? -figure_in(totals.balance)
                                       : figure_in(totals.balance);
            if (opened != before || closed != balances[day])
                found(of + "the detail view opens at " + money(opened) + " and closes at " + money(closed) +
                      ", its rows " + money(before) + " and " + money(balances[day]));

            const ledger::PrintOptions options{
                .range = period, .with_narration = true, .with_balance = true, .with_items = true};
            platform::Printout printout(platform::PrintSetup{.page_length = 24});
            ledger::LedgerPrint(printout, company, options).prn_ledger(built, {});
            QStringList lines;
            for (const platform::PrintLine& line : printout.lines())
                lines << line.text();
            // Each page carries over the balance of its last row, and the next brings forward the same.
            std::optional<Decimal> last_row;
            std::optional<Decimal> carried;
            for (const QString& line : lines) {
                const QString words = line.simplified();
                if (words.startsWith("C/F ") || words.startsWith("B/F ")) {
                    const QStringList amounts = words.split(' ');
                    const Decimal net = figure_in(amounts.value(1)) - figure_in(amounts.value(2));
                    if ((words.startsWith("C/F ") && last_row && net != *last_row) ||
                        (words.startsWith("B/F ") && carried && net != *carried))
                        found(of + "the printed ledger carries " + money(net) + " where its rows stand at " +
                              money(last_row.value_or(Decimal())));
                    carried = net;
                } else if (const QString sign = line.mid(80, 3);
                           line.size() >= 95 && sign.size() == 3 &&
                           QStringList{"Dr.", "Cr.", "(+)", "(-)"}.contains(sign)) {
                    const Decimal amount = figure_in(line.mid(83));
                    last_row = sign == "Dr." || sign == "(+)" ? amount : -amount;
                }
            }
            if (closing_printed(lines) != balances[day])
                found(of + "the printed ledger closes at " + money(closing_printed(lines)) + ", its rows " +
                      money(balances[day]));

            platform::Printout letter(platform::PrintSetup{.page_length = 24});
            ledger::prn_confirmation(letter, company, options, built, {});
            QStringList letter_lines;
            for (const platform::PrintLine& line : letter.lines())
                letter_lines << line.text();
            if (closing_printed(letter_lines) != balances[day])
                found(of + "the letter closes at " + money(closing_printed(letter_lines)) + ", its rows " +
                      money(balances[day]));

            // Printed with a last day alone, and without balances, narrations or items, the ledger and the
            // letter open at the year's opening and close on that day.
            const ledger::PrintOptions up_to{.confirmation = false, .range = {{}, period.to}};
            for (const bool as_letter : {false, true}) {
                platform::Printout out(platform::PrintSetup{.page_length = 24});
                if (as_letter)
                    ledger::prn_confirmation(out, company, up_to, built, {});
                else
                    ledger::LedgerPrint(out, company, up_to).prn_ledger(built, {});
                QStringList printed;
                for (const platform::PrintLine& line : out.lines())
                    printed << line.text();
                if (closing_printed(printed) != balances[day])
                    found(name + "up to " + dd_mm(period.to) + (as_letter ? ": the letter" : ": the ledger") +
                          " closes at " + money(closing_printed(printed)) + ", its rows " +
                          money(balances[day]));
            }
        }
        hold_workbook(name, built, balances.back());
        // The month summary's total line states the year's closing balance.
        for (const ledger::DispType kind : {ledger::DispType::Month, ledger::DispType::HalfMonth}) {
            platform::Printout summary;
            ledger::LedgerPrint(summary, company, {}).prn_summary(built, kind, {});
            const QString total = summary.lines().back().text().simplified();
            const QStringList words = total.split(' ');
            const Decimal stated =
                words.value(words.size() - 2) == "Dr." ? figure_in(words.back()) : -figure_in(words.back());
            if (!total.startsWith("Total ") || stated != balances.back())
                found(name + "the month summary totals \"" + total.toStdString() + "\", its rows " +
                      money(balances.back()));
        }
    }

    /// The ledger's workbook lists every row of the year: its debit and credit columns, the opening row
    /// within, come to the closing balance, and so does the balance of its last posting.
    void hold_workbook(const std::string& name, const ledger::Ledger& built, Decimal closing) {
        const platform::Workbook book = ledger::ledger_workbook(year_.settings, built, {});
        const auto amount = [](const platform::CellValue& cell) {
            return std::holds_alternative<Decimal>(cell) ? std::get<Decimal>(cell) : Decimal();
        };
        Decimal sum;
        std::optional<Decimal> last;
        for (const platform::SheetRow& row : book.rows) {
            sum += amount(row.cells.at(3)) - amount(row.cells.at(4));
            if (row.cells.size() < 6 || !std::holds_alternative<QString>(row.cells[5]))
                continue;
            const QString balance = std::get<QString>(row.cells[5]).trimmed();
            if (!balance.isEmpty()) {
                const Decimal figure = figure_in(balance.mid(4));
                last = balance.startsWith("Cr.") || balance.startsWith("(-)") ? -figure : figure;
            }
        }
        if (sum != closing || last.value_or(closing) != closing)
            found(name + "the workbook totals " + money(sum) + " and ends at " +
                  money(last.value_or(Decimal())) + ", its rows " + money(closing));
    }

    Decimal balance_on(int ledcode, std::size_t day) const { return balances_.at(ledcode)[day]; }

    /// A cash register's figure of each party.
    static std::map<int, Decimal> cash_by_party(const std::vector<books::RegisterRow>& rows) {
        std::map<int, Decimal> cash;
        for (const books::RegisterRow& row : rows)
            cash[row.ledcode] += row.cash;
        return cash;
    }

    /// The period of the audit that ends on a day of it: from the day after the one before, or from the
    /// year's first day.
    Period period_to(std::size_t day) const {
        return {day == 0 ? year_.settings.inf.finyr : days_[day - 1].addDays(1), days_[day]};
    }

    /// The day book of each period between the days opens at the cash accounts' ledgers on the day before it
    /// and closes at them on its last day.
    void hold_day_books() {
        const auto cash_on = [&](std::optional<std::size_t> day) {
            Decimal sum;
            for (const Account& account : accounts_)
                if (account.org_group == db::group::cash)
                    sum += day ? balance_on(account.ledcode, *day) : openings_[account.ledcode];
            return sum;
        };
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const QDate from = day == 0 ? year_.settings.inf.finyr : days_[day - 1].addDays(1);
            const books::DayBook book = books::day_book(year_, {from, days_[day]});
            const Decimal before = cash_on(day == 0 ? std::nullopt : std::optional(day - 1));
            if (book.opening != before || book.closing() != cash_on(day))
                found("day book " + dd_mm(from) + " to " + dd_mm(days_[day]) + ": cash " +
                      money(book.opening) + " to " + money(book.closing()) + ", its ledgers " +
                      money(before) + " to " + money(cash_on(day)));
        }
    }

    /// Each combined GST ledger stands on each day at the sum of its tax accounts' ledgers.
    void hold_gst_ledgers() {
        for (std::size_t which = 0; which < ledger::gst_ledger_names.size(); ++which) {
            const ledger::Ledger built =
                ledger::build_ledger(year_, static_cast<ledger::GstLedger>(which), {.branch = branch_});
            std::vector<Decimal> combined(days_.size(), built.r_op_bal());
            for (std::size_t day = 0; day < days_.size(); ++day) {
                Decimal accounts;
                for (const ledger::Row& row : built.rows)
                    if (row.date.isValid() && row.date <= days_[day])
                        combined[day] += row.db_amt - row.cr_amt;
                for (const ledger::Account& account : built.accounts)
                    accounts += balances_.contains(account.ledcode) ? balance_on(account.ledcode, day)
                                                                    : account.opening;
                if (combined[day] != accounts)
                    found(std::string(ledger::gst_ledger_names[which]) + " on " + dd_mm(days_[day]) + ": " +
                          money(combined[day]) + ", its accounts' ledgers " + money(accounts));
            }
            hold_ledger_views({.ledname = ledger::gst_ledger_names[which]}, built, combined);
        }
    }

    /// The balance that entry windows and pick lists show of an account, from its opening and its running
    /// totals, is its ledger's at the year's end: of every party, bank, cash account and other account of the
    /// balance sheet. The running totals keep no bill's contents (its goods, taxes, charges and round-off),
    /// so the accounts of the groups that those reach are not held.
    void hold_running_totals() {
        for (const Running& account : year_.db.all<Running>(
                 "SELECT ledcode, IF(opbalnat = 'C', -opbal, IF(opbalnat = 'D', opbal, 0)) + cldr - clcr AS "
                 "balance FROM led_dbf WHERE org_group NOT IN (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {db::group::doctors, db::group::salesmen, db::group::taxes, db::group::direct_expenses,
                  db::group::indirect_expenses, db::group::income, db::group::manufacturing_expenses,
                  db::group::purchases, db::group::sales}))
            if (account.balance != closing(account.ledcode))
                found(std::to_string(account.ledcode) + ": running totals " + money(account.balance) +
                      ", ledger " + money(closing(account.ledcode)));
    }

    /// The ledger list's filter of the accounts having transactions keeps every account whose ledger holds
    /// a row that posts, under each of its names.
    void hold_account_list() {
        for (const ledger::ListedAccount& line : ledger::account_list(year_.db, ledger::ListOf::Accounts))
            if (posted_.contains(line.ledcode) && !line.has_transactions)
                found("the account list's filter leaves out " + line.ledname.trimmed().toStdString() +
                      ", whose ledger has rows");
    }

    /// The sale statement of the year, with every customer's returns, values the goods that each return
    /// takes back as the books credit them: a return of its own at the net value of its lines, goods returned
    /// on their bill at what they take off it (`taken_off_their_bill`), before TCS and rounding. Its invoice
    /// summary nets each return to the same. Lines of items that the statement does not list are left out of
    /// both.
    void hold_sales_statement() {
        salesstmt::Criteria criteria;
        criteria.mode = salesstmt::Mode::Sale;
        criteria.areas.rows = salesstmt::area_list(year_.db);
        criteria.parties.rows = salesstmt::party_list(year_.db, criteria.mode, year_.settings);
        criteria.companies.rows = salesstmt::company_list(year_.db);
        criteria.products.rows = salesstmt::product_list(year_.db, year_.settings);
        // The list holds the items that have a company; the random books' items have none, and are listed
        // here by themselves, as they would be under a company.
        for (const NamedItem& item : year_.db.all<NamedItem>(
                 "SELECT i.item_code, i.item_name FROM product1 i WHERE i.grp_prod = 'P' AND NOT EXISTS "
                 "(SELECT 1 FROM product1 c WHERE c.item_code = i.under)"))
            criteria.products.rows.push_back({.item_name = item.item_name, .item_code = item.item_code});
        criteria.salesmen.rows = salesstmt::mr_list(year_.db);
        criteria.options.with_return = true;
        criteria.options.with_cust_brk_return = true;
        const salesstmt::Statement statement = salesstmt::build_statement(year_, criteria, {});
        std::map<int, Decimal> listed;
        for (const salesstmt::DetailRow& row : statement.tsldtl)
            if (row.tran_type == 'R')
                listed.emplace(row.rec_no, row.ret_val);
        std::map<int, Decimal> summed;
        for (const salesstmt::InvoiceRow& row : salesstmt::invoice_summary(year_.db, statement))
            if (row.ttype == 'R')
                summed[row.order_no.toInt()] = row.net_amt;
        const posting::RateMeaning meaning = posting::rate_meaning(year_);
        for (posting::ReturnDocument& back : posting::read_returns(
                 year_, db::Where()
                            .add("r.salepur IN ('S', 'C', 'J')")
                            .add("r.date BETWEEN ? AND ?", {statement.period.from, statement.period.to}))) {
            Decimal in_statement;
            std::erase_if(back.lines, [&](const posting::ReturnLine& line) {
                const auto found = listed.find(line.rt_rec_no);
                if (found == listed.end())
                    return true;
                in_statement += found->second;
                return false;
            });
            if (back.lines.empty())
                continue;
            const posting::SaleReturnTotals totals = posting::chk_sl_retu(back, meaning);
            const bool on_its_bill = back.salepur == ReturnKind::InSale && back.with_bill == 'Y';
            const Decimal books = on_its_bill ? posting::taken_off_their_bill(back, totals) : totals.totamt;
            const std::string which = "return " + std::to_string(back.return_no) + " (" +
                                      static_cast<char>(back.salepur) +
                                      "): the books take its goods back at " + money(books);
            if (in_statement != books)
                found(which + ", the sale statement at " + money(in_statement));
            if (summed[back.return_no] != books)
                found(which + ", the sale statement's invoice summary at " + money(summed[back.return_no]));
        }
    }

    void found(std::string text) {
        found_.push_back((branch_ == 0 ? "" : "branch " + std::to_string(branch_) + ": ") + std::move(text));
    }

    /// The trial balances of the periods between the days, and of the whole year: each balances, each closes
    /// every account at its ledger's balance on its last day, and opens it at its balance the day before its
    /// first.
    void hold_trial_balances() {
        // What the openings leave unbalanced, which documents cannot change.
        const Decimal openings = year_.db.value<Decimal>(
            "SELECT COALESCE(SUM(IF(opbalnat = 'C', -opbal, IF(opbalnat = 'D', opbal, 0))), 0) FROM led_dbf "
            "WHERE org_group NOT IN "
            "('DR', 'SR')");
        Decimal all_ledgers;
        for (const Account& account : accounts_)
            all_ledgers += balance_on(account.ledcode, days_.size() - 1);
        if (all_ledgers != openings)
            found("the ledgers add up to " + money(all_ledgers) + ", the openings to " + money(openings));

        const QDate year_start = year_.settings.inf.finyr;
        struct Held {
            Period period;
            std::optional<std::size_t> opening_day; ///< the day of the audit before the period
            std::size_t closing_day;
        };
        std::vector<Held> periods{{{year_start, days_.back()}, std::nullopt, days_.size() - 1}};
        for (std::size_t day = 0; day < days_.size(); ++day)
            periods.push_back({{day == 0 ? year_start : days_[day - 1].addDays(1), days_[day]},
                               day == 0 ? std::nullopt : std::optional(day - 1),
                               day});
        for (const Held& held : periods) {
            const posting::TrialBalance trb =
                posting::compute_trial_balance(year_, posting::Scope{held.period, year_start, branch_});
            const std::string named =
                "trial balance " + dd_mm(held.period.from) + " to " + dd_mm(held.period.to) + ": ";
            const posting::TrialRow totals = trb.totals();
            const auto hold_column = [&](const char* column, Decimal debit, Decimal credit, Decimal off) {
                if (debit - credit != off)
                    found(named + column + " column " + money(debit) + " Dr, " + money(credit) + " Cr");
            };
            hold_column("opening", totals.op_dr, totals.op_cr, openings);
            hold_column("period", totals.dr_amt, totals.cr_amt, 0);
            hold_column("closing", totals.bal_dr, totals.bal_cr, openings);
            for (const Account& account : accounts_) {
                const posting::TrialRow* row = trb.account(account.ledcode);
                const Decimal opening = row ? row->op_dr - row->op_cr : Decimal();
                const Decimal closing = row ? row->bal_dr - row->bal_cr : Decimal();
                const Decimal before = held.opening_day ? balance_on(account.ledcode, *held.opening_day)
                                                        : openings_[account.ledcode];
                const Decimal after = balance_on(account.ledcode, held.closing_day);
                if (opening != before || closing != after)
                    found(named + account.ledname.trimmed().toStdString() + " opens at " + money(opening) +
                          " and closes at " + money(closing) + ", its ledger " + money(before) + " and " +
                          money(after));
            }
            hold_groups(trb, named, held.opening_day, held.closing_day);
        }
    }

    /// Each group of a trial balance opens and closes at the sum of the ledgers of the accounts below it,
    /// however deep, and takes in its period what they take.
    void hold_groups(const posting::TrialBalance& trb, const std::string& named,
                     std::optional<std::size_t> opening_day, std::size_t closing_day) {
        std::map<int, int> parent;
        for (const GroupLink& link : year_.db.all<GroupLink>("SELECT group_code, under FROM t_group"))
            parent.emplace(link.group_code, link.under);
        std::map<int, std::pair<Decimal, Decimal>> below; // opening and closing, debit above 0
        for (const Account& account : accounts_) {
            const Decimal before =
                opening_day ? balance_on(account.ledcode, *opening_day) : openings_[account.ledcode];
            const Decimal after = balance_on(account.ledcode, closing_day);
            // The groups above the account, up to a root; a loop is climbed no further than it goes round.
            std::set<int> seen;
            for (int group = account.group_code; group != 0 && seen.insert(group).second;) {
                below[group].first += before;
                below[group].second += after;
                const auto up = parent.find(group);
                group = up == parent.end() ? 0 : up->second;
            }
        }
        for (const posting::TrialRow& row : trb.rows()) {
            if (row.gr_ledger != posting::RowKind::Group)
                continue;
            const auto& [before, after] = below[row.ledcode];
            const Decimal opening = row.op_dr - row.op_cr;
            const Decimal closing = row.bal_dr - row.bal_cr;
            if (opening != before || closing != after || row.final_dr - row.final_cr != after ||
                row.dr_amt - row.cr_amt != after - before)
                found(named + "group " + row.ledname.trimmed().toStdString() + " opens at " + money(opening) +
                      " and closes at " + money(closing) + ", its accounts' ledgers " + money(before) +
                      " and " + money(after));
        }
    }

    /// The cash book of each period between the days opens at the cash account's balance the day before it
    /// and closes at its balance on its last day.
    void hold_cash_book() {
        const int cash = year_.settings.ac.cash_ac;
        if (!balances_.contains(cash))
            return;
        const posting::CashBook whole = posting::cashbook(year_, year_.settings.period());
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const QDate from = day == 0 ? year_.settings.inf.finyr : days_[day - 1].addDays(1);
            const posting::CashBook book = posting::cashbook(year_, {from, days_[day]});
            const Decimal before = day == 0 ? openings_[cash] : balance_on(cash, day - 1);
            const Decimal closing = book.days.empty() ? book.r_op_bal : book.days.back().balance;
            if (book.r_op_bal != before || closing != balance_on(cash, day))
                found("cash book " + dd_mm(from) + " to " + dd_mm(days_[day]) + " opens at " +
                      money(book.r_op_bal) + " and closes at " + money(closing) + ", the cash ledger " +
                      money(before) + " and " + money(balance_on(cash, day)));
            // Its summary by account, over the book of the whole year, takes in the period what the cash
            // account's ledger does.
            Decimal summed;
            for (const books::SummaryLine& line :
                 books::summary_of(whole.rows, books::BookKind::Cash, {from, days_[day]}))
                summed += line.db_amt - line.cr_amt;
            if (summed != balance_on(cash, day) - before)
                found("cash book summary " + dd_mm(from) + " to " + dd_mm(days_[day]) + " " + money(summed) +
                      ", the cash ledger " + money(balance_on(cash, day) - before));
        }
    }

    void hold_parties(bool suppliers) {
        const char* group = suppliers ? db::group::suppliers : db::group::customers;
        // Suppliers are owed: their ledgers stand on the credit side, and their reports count what is owed.
        const int sign = suppliers ? -1 : 1;
        const std::string who = suppliers ? "supplier " : "customer ";
        std::vector<int> parties, bill_wise;
        std::vector<ChosenParty> chosen;
        for (const Account& account : accounts_)
            if (account.org_group == group) {
                parties.push_back(account.ledcode);
                if (account.balmthd == 'B') {
                    bill_wise.push_back(account.ledcode);
                    chosen.push_back({.ledcode = account.ledcode});
                }
            }

        // The dues list run by bill date with the advances: as on each day, and over each period between
        // them, which carries in what came before it and so closes at the ledger as an as-on run does.
        const auto hold_dues_list = [&](dues::DuesCriteria criteria, std::size_t day,
                                        const std::string& run) {
            criteria.suppliers = suppliers;
            criteria.report_on = dues::ReportOn::BillDate;
            criteria.with_advance = true;
            criteria.parties = parties;
            std::map<int, Decimal> listed;
            for (const dues::PartyDues& party : dues::get_data(year_, criteria).summary)
                listed[party.ledcode] += party.amount;
            for (const int party : parties)
                if (listed[party] * sign != balance_on(party, day))
                    found(who + std::to_string(party) + ": ledger " + money(balance_on(party, day)) + " on " +
                          dd_mm(days_[day]) + ", dues list " + run + " " + money(listed[party] * sign));
        };
        for (std::size_t day = 0; day < days_.size(); ++day) {
            hold_dues_list({.from = days_[day]}, day, "as on that day");
            hold_chosen_parties(suppliers, day);
            // The first period starts a month into the year, or on the first day held where that is earlier.
            const QDate from = day == 0 ? std::min(year_.settings.inf.finyr.addMonths(1), days_[0])
                                        : days_[day - 1].addDays(1);
            hold_dues_list({.from = from, .period = true, .to = days_[day]}, day, "from " + dd_mm(from));
            hold_dues_by_due_date(suppliers, parties, day, from);
            hold_dues_with_grace(suppliers, parties, day);

            // Each bill-wise party's open items as on the day, with what stands on account beside them.
            std::map<int, Decimal> open;
            const OutstandingRequest request{.as_on = days_[day], .parties = chosen, .with_unadjusted = true};
            const std::vector<OutstandingRow> rows =
                (suppliers ? supplier_outstanding : customer_outstanding)(year_, request).rows;
            for (const OutstandingRow& row : rows)
                if (row.kind == RowKind::Item)
                    open[row.ledcode] += row.outstanding();
            for (const int party : bill_wise)
                if (open[party] * sign != balance_on(party, day))
                    found(who + std::to_string(party) + ": ledger " + money(balance_on(party, day)) + " on " +
                          dd_mm(days_[day]) + ", outstanding " + money(open[party] * sign));
            // Each party's total row, which its line of the summary shows, comes to its items above it.
            Decimal items;
            for (const OutstandingRow& row : rows) {
                if (row.kind == RowKind::Item)
                    items += row.outstanding();
                if (row.kind == RowKind::Total && row.outstanding() != items)
                    found(who + row.ledname1.trimmed().toStdString() + ": outstanding on " +
                          dd_mm(days_[day]) + " totals " + money(row.outstanding()) + ", its items " +
                          money(items));
                if (row.kind != RowKind::Item)
                    items = Decimal();
            }
            for (const SummaryRow& line : summary_of(rows))
                if (const auto account =
                        std::ranges::find(accounts_, line.ledname.trimmed(),
                                          [](const Account& a) { return a.ledname.trimmed(); });
                    account != accounts_.end() && line.amount != open[account->ledcode])
                    found(who + std::to_string(account->ledcode) + ": outstanding summary on " +
                          dd_mm(days_[day]) + " " + money(line.amount) + ", its items " +
                          money(open[account->ledcode]));
            if (!suppliers)
                hold_outstanding_by_due_date(chosen, rows, day);
        }
        // The entry windows serve documents that both sides share (a receipt and its splits, a bill being
        // made), and so offer and show what is owed on all the documents, whichever side is in force; the
        // advance report lists what those documents keep as advances, to be set against bills later.
        if (posting::book_side(year_) == Side::A) {
            hold_adjustment(suppliers, chosen, who);
            hold_advances(suppliers, chosen, who);
            hold_dues_of_bills(parties, who);
        }
        // The list of a party's bills lists the bills of the side in force, and what its credits leave open
        // of them is what its ledger on that side holds.
        hold_open_bills(parties, who);
        if (suppliers)
            hold_due_dates(chosen);
    }

    /// The dues list run by due date, as on each day and over the period that ends on it, lists what the
    /// ledger holds on that day less what falls due after it: the sales, purchases and voucher lines dated
    /// by then whose due date (their own, or a sale's day and its party's credit days) is later, a bill with
    /// the cards taken on it.
    void hold_dues_by_due_date(bool suppliers, const std::vector<int>& parties, std::size_t day, QDate from) {
        const int sign = suppliers ? -1 : 1;
        const std::string who = suppliers ? "supplier " : "customer ";
        const QDate on = days_[day];
        // What is not yet due, of each party, read from the documents that the list by bill date takes: those
        // due after the day. A document due on its own day, dated after the year, counts on its last day.
        std::map<int, Decimal> not_due;
        dues::DuesCriteria by_bill{
            .suppliers = suppliers, .from = on, .report_on = dues::ReportOn::BillDate, .with_advance = true};
        by_bill.parties = parties;
        const std::vector<dues::DuesParty> listed = dues::parties_of(year_, by_bill);
        const std::vector<dues::PartyLists> lists = dues::read_lists(year_, by_bill, listed);
        // A line that books a purchase stands on its own day, due on the purchase's, which as that day counts
        // is the year's last where the purchase is dated after the year.
        const QDate last = year_.settings.inf.finyr1;
        const auto due_later = [&](const dues::DuesEntry& entry, int party) {
            const auto booked_after_the_year = [&] {
                return on == last && entry.due_date > last &&
                       year_.db.exists(
                           "SELECT 1 FROM purchase WHERE ledcode = ? AND invno = ? AND invrcvdt = ? "
                           "AND due_date = invrcvdt AND " +
                               posting::booked_through_voucher("purchase"),
                           {party, entry.bill_no, entry.due_date});
            };
            return !entry.opening && entry.due_date.isValid() && entry.due_date > on &&
                   entry.due_date != entry.bill_date && !booked_after_the_year();
        };
        for (std::size_t i = 0; i < listed.size(); ++i) {
            for (const dues::DuesEntry& debit : lists[i].debits)
                if (due_later(debit, listed[i].ledcode)) {
                    not_due[listed[i].ledcode] += debit.amount;
                    // The cards taken on a bill pay it, and wait with it as its cash does.
                    if (debit.order_no != 0)
                        not_due[listed[i].ledcode] -= cards_on(debit.order_no);
                }
            for (const dues::DuesEntry& credit : lists[i].credits)
                if (due_later(credit, listed[i].ledcode))
                    not_due[listed[i].ledcode] -= credit.amount;
        }
        for (const auto& [criteria, run] :
             {std::pair(dues::DuesCriteria{.from = on}, std::string("as on that day")),
              {dues::DuesCriteria{.from = from, .period = true, .to = on}, "from " + dd_mm(from)}}) {
            dues::DuesCriteria due = criteria;
            due.suppliers = suppliers;
            due.report_on = dues::ReportOn::DueDate;
            due.with_advance = true;
            due.parties = parties;
            std::map<int, Decimal> owed;
            for (const dues::PartyDues& party : dues::get_data(year_, due).summary)
                owed[party.ledcode] += party.amount;
            for (const int party : parties)
                if (owed[party] * sign != balance_on(party, day) - not_due[party])
                    found(who + std::to_string(party) + ": ledger " + money(balance_on(party, day)) + " on " +
                          dd_mm(on) + " of which " + money(not_due[party]) +
                          " falls due later, dues list by due date " + run + " " + money(owed[party] * sign));
        }
    }

    /// Each bill-wise customer's outstanding by due date as on a day is her outstanding by bill date less
    /// what the items in her debit not yet due leave open: a bill due on a later day of its own or after her
    /// credit days, and a voucher line whose due date (a second date of type '1') is its own and later.
    void hold_outstanding_by_due_date(const std::vector<ChosenParty>& chosen,
                                      const std::vector<OutstandingRow>& by_bill, std::size_t day) {
        if (chosen.empty())
            return;
        const QDate on = days_[day];
        std::set<int> lines_not_due;
        for (const int line :
             year_.db.all<int>("SELECT v_rec_no FROM vouchar WHERE cr_dr = 'D' AND dt_type = '1' AND "
                               "sec_date <> '' AND sec_date <> date AND sec_date > ?",
                               {on}))
            lines_not_due.insert(line);
        const QString sale_letter = sale_key(0).left(1);
        std::map<int, Decimal> due;
        for (const OutstandingRow& row : by_bill) {
            if (row.kind != RowKind::Item)
                continue;
            const bool bill = row.bill_no != "Advance" && row.sorc_id.startsWith(sale_letter);
            const bool line = row.bill_no == "Vouchar" && row.sorc_id.startsWith('V') &&
                              lines_not_due.contains(row.sorc_id.mid(1).toInt());
            if (!(bill && row.due_on != row.date && row.due_on > on) && !line)
                due[row.ledcode] += row.outstanding();
        }
        std::map<int, Decimal> listed;
        for (const OutstandingRow& row :
             customer_outstanding(
                 year_,
                 {.as_on = on, .parties = chosen, .with_unadjusted = true, .report_on = ReportOn::DueDate})
                 .rows)
            if (row.kind == RowKind::Item)
                listed[row.ledcode] += row.outstanding();
        for (const ChosenParty& party : chosen)
            if (listed[party.ledcode] != due[party.ledcode])
                found("customer " + std::to_string(party.ledcode) + " on " + dd_mm(on) +
                      ": outstanding by bill date less what is not yet due " + money(due[party.ledcode]) +
                      ", by due date " + money(listed[party.ledcode]));
    }

    /// The dues list as on each day with some days of grace leaves out the sale bills of its last days, those
    /// dated after the day less the grace, and nothing else: it lists what the ledger holds on that day less
    /// each such bill's amount, less its cash and the cards taken on it. Money that came in by the day still
    /// stands, whatever it was set against, since a run that is not of a salesman's bills keeps no party bill
    /// by bill.
    void hold_dues_with_grace(bool suppliers, const std::vector<int>& parties, std::size_t day) {
        const int sign = suppliers ? -1 : 1;
        const std::string who = suppliers ? "supplier " : "customer ";
        const QDate on = days_[day];
        dues::DuesCriteria by_bill{
            .suppliers = suppliers, .from = on, .report_on = dues::ReportOn::BillDate, .with_advance = true};
        by_bill.parties = parties;
        const std::vector<dues::DuesParty> listed = dues::parties_of(year_, by_bill);
        const std::vector<dues::PartyLists> lists = dues::read_lists(year_, by_bill, listed);
        for (const int grace : {5, 40}) {
            std::map<int, Decimal> held;
            for (std::size_t i = 0; i < listed.size(); ++i)
                for (const dues::DuesEntry& debit : lists[i].debits)
                    if (debit.order_no != 0 && debit.bill_date > on.addDays(-grace))
                        held[listed[i].ledcode] += debit.amount - cards_on(debit.order_no);
            dues::DuesCriteria criteria = by_bill;
            criteria.grace = grace;
            std::map<int, Decimal> owed = listed_by_party(criteria);
            for (const int party : parties)
                if (owed[party] * sign != balance_on(party, day) - held[party])
                    found(who + std::to_string(party) + ": ledger " + money(balance_on(party, day)) + " on " +
                          dd_mm(on) + " of which the bills of the last " + std::to_string(grace) +
                          " days hold " + money(held[party]) + ", dues list with that grace " +
                          money(owed[party] * sign));
        }
    }

    /// What a run of the dues list lists of each party.
    std::map<int, Decimal> listed_by_party(const dues::DuesCriteria& criteria) const {
        std::map<int, Decimal> listed;
        for (const dues::PartyDues& party : dues::get_data(year_, criteria).summary)
            listed[party.ledcode] += party.amount;
        return listed;
    }

    /// Whether the sale bill that a row's key names meets `dated`, a condition on its date `d.date`.
    /// `d.date`.
    bool sale_dated(const OutstandingRow& row, const std::string& dated, db::Values values) const {
        values.insert(values.begin(), row.sorc_id.mid(1).toInt());
        return year_.db.exists(std::string("SELECT 1 FROM ") + posting::sale_table(year_) +
                                   " d WHERE d.order_no = ? AND " + dated,
                               values);
    }

    /// What the cards taken on a sale bill paid of it.
    Decimal cards_on(int order_no) const {
        return year_.db.value<Decimal>("SELECT COALESCE(SUM(amount), 0) FROM pymt_mode WHERE order_no = ?",
                                       {order_no});
    }

    /// The places that lie in `place`, itself with them, at any depth, read from the places themselves.
    std::set<int> places_in(int place) const {
        std::set<int> inside{place};
        for (std::size_t known = 0; known != inside.size();) {
            known = inside.size();
            for (const int under :
                 year_.db.all<int>("SELECT city_code FROM city WHERE under IN (?)",
                                   {db::list(std::vector<int>(inside.begin(), inside.end()))}))
                inside.insert(under);
        }
        return inside;
    }

    /// What the ledgers of the parties of a root group that a condition on `l` chooses come to on a day.
    Decimal ledgers_of(const char* group, const std::string& chosen, const db::Values& values,
                       std::size_t day) const {
        db::Values all{group};
        all.insert(all.end(), values.begin(), values.end());
        // The account that takes what purchases miss by is never offered.
        all.push_back(year_.settings.ac.pur_dif_ac);
        Decimal sum;
        for (const int party :
             year_.db.all<int>("SELECT l.ledcode FROM led_dbf l WHERE l.org_group = ? AND " + chosen +
                                   " AND l.ledcode <> ?",
                               all))
            sum += balance_on(party, day);
        return sum;
    }

    /// The parties that the dues list and the outstanding choose by place or salesman owe what the ledgers of
    /// the parties that lie there do: the dues list of each area (with the areas in it) and of each
    /// salesman's parties sums to their ledgers, and so does the outstanding of each place's customers (by
    /// their place or area). A salesman's own bills of a bill-wise customer come to what the outstanding of
    /// his bills leaves open of them.
    void hold_chosen_parties(bool suppliers, std::size_t day) {
        const char* group = suppliers ? db::group::suppliers : db::group::customers;
        const int sign = suppliers ? -1 : 1;
        const std::string who = suppliers ? "suppliers " : "customers ";
        const auto listed = [&](dues::DuesCriteria criteria) {
            criteria.from = days_[day];
            criteria.suppliers = suppliers;
            criteria.report_on = dues::ReportOn::BillDate;
            criteria.with_advance = true;
            Decimal sum;
            for (const dues::PartyDues& party : dues::get_data(year_, criteria).summary)
                sum += party.amount;
            return sum * sign;
        };
        for (const bool by_salesman : {false, true}) {
            if (by_salesman && suppliers)
                continue;
            const dues::DuesMode mode{.suppliers = suppliers, .salesmanwise = by_salesman};
            const dues::CriteriaLists lists = dues::read_criteria_lists(year_, mode);
            std::set<int> groups;
            for (const dues::GroupNode& node : lists.groups)
                if (node.ticked)
                    groups.insert(node.code);
            for (const dues::Area& area : lists.areas) {
                const std::set<int> chosen{area.code};
                dues::DuesCriteria criteria;
                for (const dues::OfferedParty& party : dues::party_list(lists, mode, groups, &chosen))
                    criteria.parties.push_back(party.ledcode);
                const std::set<int> inside = places_in(area.code);
                const db::Values places{db::list(std::vector<int>(inside.begin(), inside.end()))};
                Decimal ledgers = by_salesman ? ledgers_of(group, "l.mr_code = ?", {area.code}, day)
                                              : ledgers_of(group, "l.city_code IN (?)", places, day);
                // Where the purchase window lists customers too, the suppliers' dues list offers them.
                if (suppliers && year_.settings.ask.pur_party_list == 1)
                    ledgers += ledgers_of(db::group::customers, "l.city_code IN (?)", places, day);
                if (const Decimal dues = listed(criteria); dues != ledgers)
                    found(who + (by_salesman ? "of salesman " : "of area ") + area.name.toStdString() +
                          " on " + dd_mm(days_[day]) + ": ledgers " + money(ledgers) + ", dues list " +
                          money(dues));
            }
        }
        if (suppliers)
            return;
        std::set<int> bill_wise;
        for (const Account& account : accounts_)
            if (account.org_group == group && account.balmthd == 'B')
                bill_wise.insert(account.ledcode);
        for (const outstanding::ListedPlace& place : outstanding::outstanding_cities(year_.db)) {
            std::vector<outstanding::ChosenParty> chosen;
            std::set<int> codes;
            const std::vector<int> under = outstanding::places_under(year_.db, {place.city_code});
            // Of a party not kept bill by bill the outstanding lists only some documents.
            for (const outstanding::ListedParty& party : outstanding::customer_list(year_.db, &under))
                if (bill_wise.contains(party.ledcode) && codes.insert(party.ledcode).second)
                    chosen.push_back({.ledcode = party.ledcode});
            Decimal open;
            for (const OutstandingRow& row :
                 customer_outstanding(year_,
                                      {.as_on = days_[day], .parties = chosen, .with_unadjusted = true})
                     .rows)
                if (row.kind == RowKind::Item)
                    open += row.outstanding();
            const std::set<int> inside = places_in(place.city_code);
            const db::Value places = db::list(std::vector<int>(inside.begin(), inside.end()));
            const Decimal ledgers =
                ledgers_of(group, "l.balmthd = 'B' AND (l.city_code IN (?) OR l.rpt_area IN (?))",
                           {places, places}, day);
            if (open != ledgers && std::getenv("DEBUG_PLACES")) {
                for (const auto& c : chosen)
                    std::cerr << "chosen " << c.ledcode << "\n";
                for (const OutstandingRow& row :
                     customer_outstanding(year_,
                                          {.as_on = days_[day], .parties = chosen, .with_unadjusted = true})
                         .rows)
                    if (row.kind == RowKind::Item)
                        std::cerr << row.ledcode << " " << row.sorc_id.toStdString() << " "
                                  << row.bill_no.toStdString() << " " << money(row.outstanding()) << "\n";
            }
            if (open != ledgers)
                found("customers of place " + place.city_name.toStdString() + " on " + dd_mm(days_[day]) +
                      ": ledgers " + money(ledgers) + ", outstanding " + money(open));
        }
        // By bill date, and by due date, where both take a bill once it falls due.
        for (const Choice& salesman : outstanding::outstanding_salesmen(year_.db))
            for (const bool by_due : {false, true}) {
                const int code = salesman.code();
                dues::DuesCriteria run;
                run.salesman_bills = code;
                run.from = days_[day];
                run.report_on = by_due ? dues::ReportOn::DueDate : dues::ReportOn::BillDate;
                run.with_advance = true;
                std::map<int, Decimal> his;
                for (const dues::PartyDues& party : dues::get_data(year_, run).summary)
                    his[party.ledcode] += party.amount;
                std::vector<outstanding::ChosenParty> parties;
                for (const int party : bill_wise)
                    parties.push_back({.ledcode = party});
                // His bills and opening bills; the balance of a party that carried no bills stands in the
                // outstanding of every salesman, in his dues list only beside bills of his.
                std::map<int, Decimal> open;
                for (const OutstandingRow& row :
                     customer_outstanding(year_, {.as_on = days_[day],
                                                 .parties = parties,
                                                 .report_on = by_due ? ReportOn::DueDate : ReportOn::BillDate,
                                                 .salesman = code})
                         .rows)
                    if (row.kind == RowKind::Item &&
                        (row.sorc_id.isEmpty() || row.sorc_id.startsWith(sale_key(0).left(1))) &&
                        (his.contains(row.ledcode) || row.bill_no != "Op.Balance"))
                        open[row.ledcode] += row.outstanding();
                for (const int party : bill_wise)
                    if (his[party] != open[party])
                        found("customer " + std::to_string(party) + " of salesman " +
                              salesman.text.toStdString() + " on " + dd_mm(days_[day]) +
                              (by_due ? " by due date" : "") + ": his bills " + money(his[party]) +
                              ", their outstanding " + money(open[party]));
            }
        hold_salesmen_over_a_period(bill_wise, day);
        hold_salesmen_with_grace(bill_wise, day);
    }

    /// A salesman's own bills as on each day with some days of grace leave out his bills of those last days
    /// with what was set against them: they list, of a bill-wise customer, what the outstanding of his bills
    /// as on that day leaves open of the others.
    void hold_salesmen_with_grace(const std::set<int>& bill_wise, std::size_t day) {
        const QDate on = days_[day];
        std::vector<outstanding::ChosenParty> parties;
        for (const int party : bill_wise)
            parties.push_back({.ledcode = party});
        for (const Choice& salesman : outstanding::outstanding_salesmen(year_.db)) {
            const int code = salesman.code();
            const std::vector<OutstandingRow> rows =
                customer_outstanding(year_, {.as_on = on, .parties = parties, .salesman = code}).rows;
            for (const int grace : {5, 40}) {
                const dues::DuesCriteria run{.salesman_bills = code,
                                             .from = on,
                                             .grace = grace,
                                             .report_on = dues::ReportOn::BillDate,
                                             .with_advance = true};
                std::map<int, Decimal> his = listed_by_party(run);
                std::map<int, Decimal> open;
                for (const OutstandingRow& row : rows) {
                    const bool bill = row.sorc_id.startsWith(sale_key(0).left(1));
                    if (row.kind != RowKind::Item || (!bill && !row.sorc_id.isEmpty()) ||
                        (!his.contains(row.ledcode) && row.bill_no == "Op.Balance"))
                        continue;
                    if (bill && sale_dated(row, "d.date > ?", {on.addDays(-grace)}))
                        continue;
                    open[row.ledcode] += row.outstanding();
                }
                for (const int party : bill_wise)
                    if (his[party] != open[party])
                        found("customer " + std::to_string(party) + " of salesman " +
                              salesman.text.toStdString() + " on " + dd_mm(on) + " with " +
                              std::to_string(grace) + " days of grace: his bills " + money(his[party]) +
                              ", their outstanding of the others " + money(open[party]));
            }
        }
    }

    /// A salesman's own bills by due date over the period that ends on a day list, of a bill-wise customer,
    /// what the outstanding by due date as on that day leaves open of his bills dated in the period (one
    /// that ends on the year's last day takes those dated after it too): a period reads no opening bills,
    /// and a bill falls due by the period's end or waits.
    void hold_salesmen_over_a_period(const std::set<int>& bill_wise, std::size_t day) {
        const QDate to = days_[day];
        const QDate from =
            day == 0 ? std::min(year_.settings.inf.finyr.addMonths(1), days_[0]) : days_[day - 1].addDays(1);
        std::vector<outstanding::ChosenParty> parties;
        for (const int party : bill_wise)
            parties.push_back({.ledcode = party});
        for (const Choice& salesman : outstanding::outstanding_salesmen(year_.db)) {
            const int code = salesman.code();
            dues::DuesCriteria run{.salesman_bills = code,
                                   .from = from,
                                   .period = true,
                                   .to = to,
                                   .report_on = dues::ReportOn::DueDate,
                                   .with_advance = true};
            std::map<int, Decimal> his = listed_by_party(run);
            std::map<int, Decimal> open;
            for (const OutstandingRow& row :
                 customer_outstanding(
                     year_,
                     {.as_on = to, .parties = parties, .report_on = ReportOn::DueDate, .salesman = code})
                     .rows)
                if (row.kind == RowKind::Item && row.sorc_id.startsWith(sale_key(0).left(1)) &&
                    sale_dated(row, "d.date BETWEEN ? AND ?", {from, year_.settings.counts_up_to(to)}))
                    open[row.ledcode] += row.outstanding();
            for (const int party : bill_wise)
                if (his[party] != open[party])
                    found("customer " + std::to_string(party) + " of salesman " +
                          salesman.text.toStdString() + " from " + dd_mm(from) + " to " + dd_mm(to) +
                          " by due date: his bills " + money(his[party]) + ", their outstanding " +
                          money(open[party]));
        }
    }

    /// The due-date report leaves each bill of a bill-wise supplier owed what the year-end outstanding leaves
    /// owed of it: it counts every payment, whatever its date, so it is held at the year's end.
    void hold_due_dates(const std::vector<ChosenParty>& chosen) {
        std::set<int> bill_wise;
        for (const ChosenParty& party : chosen)
            bill_wise.insert(party.ledcode);
        std::map<QString, Decimal> owed;
        for (const OutstandingRow& row : supplier_outstanding(year_, {.parties = chosen}).rows)
            if (row.kind == RowKind::Item && row.sorc_id.startsWith('P'))
                owed[row.sorc_id] += row.outstanding();
        for (const DueBill& bill :
             bills_due(year_.db, year_.settings.inf.finyr, {}, nullptr, posting::book_side(year_)))
            if (bill_wise.contains(bill.ledcode) && bill.rest_amt != owed[bill.sorc_rec])
                found("supplier " + std::to_string(bill.ledcode) + " " + bill.sorc_rec.toStdString() +
                      ": due-date report " + money(bill.rest_amt) + ", outstanding " +
                      money(owed[bill.sorc_rec]));
        hold_due_date_ranges();
    }

    /// The due-date report over a range of due dates lists the bills of a run of every due date whose due
    /// date lies in it, each owed as much: over each period between the days held, before the year and after
    /// it.
    void hold_due_date_ranges() {
        const Side side = posting::book_side(year_);
        const QDate first = year_.settings.inf.finyr;
        std::map<QString, DueBill> every;
        for (const DueBill& bill : bills_due(year_.db, first.addYears(-20), {}, nullptr, side))
            every[bill.sorc_rec] = bill;
        std::vector<std::pair<QDate, QDate>> ranges{{first.addYears(-20), first.addDays(-1)},
                                                    {days_.back().addDays(1), {}}};
        for (std::size_t day = 0; day < days_.size(); ++day)
            ranges.emplace_back(day == 0 ? first : days_[day - 1].addDays(1), days_[day]);
        for (const auto& [from, to] : ranges) {
            std::map<QString, Decimal> expected, listed;
            for (const auto& [key, bill] : every)
                if (bill.due_date >= from && (!to.isValid() || bill.due_date <= to))
                    expected[key] = bill.rest_amt;
            for (const DueBill& bill : bills_due(year_.db, from, to, nullptr, side))
                listed[bill.sorc_rec] = bill.rest_amt;
            if (listed != expected)
                found("due-date report " + dd_mm(from) + (to.isValid() ? " to " + dd_mm(to) : " on") + ": " +
                      std::to_string(listed.size()) + " bills, of every due date " +
                      std::to_string(expected.size()));
        }
    }

    Decimal closing(int party) const { return balance_on(party, days_.size() - 1); }

    /// The bill-wise adjustment that a payment or receipt opens offers each bill and each of the party's own
    /// debit notes that the year-end outstanding leaves owing, at what it leaves of it, and nothing else.
    void hold_adjustment(bool suppliers, const std::vector<ChosenParty>& chosen, const std::string& who) {
        // An advance is no item, and neither is a note that stands on account beside the bills. Goods sent
        // back to a customer we bought from, or brought back by a supplier we billed, stand on the side of
        // the party's bills, but neither list offers a return of goods.
        const auto own_note = [&](const OutstandingRow& row) {
            return row.sorc_id.startsWith('R') && row.bill_no != "Advance" &&
                   year_.db.exists(
                       "SELECT 1 FROM return1 r WHERE return_no = ? AND ledcode = ? AND r.salepur NOT "
                       "IN ('S', 'C', 'P', 'M') AND NOT " +
                           posting::stands_beside_bills("r"),
                       {row.sorc_id.mid(1).toInt(), row.ledcode});
        };
        std::map<QString, Decimal> owing;
        const OutstandingRequest request{.parties = chosen};
        for (const OutstandingRow& row :
             (suppliers ? supplier_outstanding : customer_outstanding)(year_, request).rows)
            if (row.kind == RowKind::Item && row.outstanding() > 0 &&
                (row.sorc_id.startsWith(suppliers ? 'P' : 'S') || own_note(row)))
                owing[QString::number(row.ledcode) + ' ' + row.sorc_id] += row.outstanding();
        std::map<QString, Decimal> offered;
        for (const ChosenParty& party : chosen) {
            posting::AdjustmentTable tadj;
            if (suppliers)
                posting::pymt_adj(year_, tadj, party.ledcode, {});
            else
                posting::rcpt_adj(year_, tadj, party.ledcode, {});
            for (const posting::AdjustmentRow& row : tadj) {
                const QString number = QString::number(row.item.number);
                const QString party_code = QString::number(party.ledcode) + ' ';
                if (row.item.kind == posting::ItemKind::note)
                    offered[party_code + return_key(row.item.number)] = row.rest_amt();
                else if (row.item.kind == (suppliers ? posting::ItemKind::purchase : posting::ItemKind::sale))
                    offered[party_code + (suppliers ? "P" + number : sale_key(row.item.number))] =
                        row.rest_amt();
            }
        }
        const auto of = [](const std::map<QString, Decimal>& bills, const QString& bill) {
            const auto found = bills.find(bill);
            return found == bills.end() ? Decimal() : found->second;
        };
        for (const auto& [bill, amount] : owing)
            if (of(offered, bill) != amount)
                found(who + bill.toStdString() + ": outstanding " + money(amount) + ", adjustment offers " +
                      money(of(offered, bill)));
        for (const auto& [bill, amount] : offered)
            if (!owing.contains(bill))
                found(who + bill.toStdString() + ": adjustment offers " + money(amount) + ", outstanding " +
                      "nothing");
    }

    /// The advance report lists what each bill-wise party's documents left on account, which is what its
    /// year-end outstanding shows beside its open items: a supplier's on its debit side and a customer's on
    /// its credit side, and one left by a document of the other side (a supplier's receipt) against them.
    void hold_advances(bool suppliers, const std::vector<ChosenParty>& chosen, const std::string& who) {
        std::map<std::tuple<char, int, int>, bool> credits_party;
        std::vector<posting::AdvanceSplit> advances = posting::advance_splits(year_.db);
        std::vector<int> codes;
        for (const ChosenParty& party : chosen)
            codes.push_back(party.ledcode);
        std::ranges::move(posting::drafts_through(year_.db, codes), std::back_inserter(advances));
        for (const posting::AdvanceSplit& advance : advances)
            credits_party[{advance.vrec_type, advance.v_rec_no, advance.ledcode}] = advance.credits_party;
        std::map<int, Decimal> listed, on_account;
        for (const AdvanceRow& row : unadjusted_advances(year_.db))
            listed[row.ledcode] += credits_party[{row.vrec_type, row.v_rec_no, row.ledcode}] == suppliers
                                       ? -row.amount
                                       : row.amount;
        for (const OutstandingRow& row :
             (suppliers ? supplier_outstanding : customer_outstanding)(year_, {.parties = chosen}).rows)
            if (row.kind == RowKind::Item && row.bill_no == "Advance")
                on_account[row.ledcode] -= row.outstanding();
        for (const ChosenParty& party : chosen)
            if (listed[party.ledcode] != on_account[party.ledcode])
                found(who + std::to_string(party.ledcode) + ": on account in the outstanding " +
                      money(on_account[party.ledcode]) + ", advance report " + money(listed[party.ledcode]));
    }

    /// The dues that a bill and an SMS give at the year's end: what the party owes, nothing when it is owed.
    void hold_dues_of_bills(const std::vector<int>& parties, const std::string& who) {
        for (const int party : parties) {
            if (const Decimal owed = billprint::party_dues(year_, party);
                owed != std::max(closing(party), Decimal()))
                found(who + std::to_string(party) + ": ledger " + money(closing(party)) +
                      ", dues on a bill " + money(owed));
            // The payment window and a receipt's message ask for the dues up to the year's last day.
            if (const Decimal owed = billprint::party_dues(year_, party, year_.settings.inf.finyr1);
                owed != std::max(closing(party), Decimal()))
                found(who + std::to_string(party) + ": ledger " + money(closing(party)) +
                      ", dues at the year's end " + money(owed));
        }
    }

    /// The bills that a party's credits leave open, matched first in, first out, without its opening, as the
    /// list of its bills and the dues slip show them.
    void hold_open_bills(const std::vector<int>& parties, const std::string& who) {
        for (const int party : parties) {
            Decimal open;
            for (const billprint::OpenDebit& debit : billprint::check_outstanding(year_, party, 0).dues)
                open += debit.amount;
            if (openings_[party].is_zero() && open != std::max(closing(party), Decimal()))
                found(who + std::to_string(party) + ": ledger " + money(closing(party)) + ", open bills " +
                      money(open));
        }
    }

    /// The principal on which the interest runs is, on each day, the ledger's balance, for every account
    /// that the interest is worked out on.
    void hold_interest() {
        std::vector<int> codes;
        for (const interest::InterestParty& party : interest::interest_parties(year_))
            if (!party.alias && balances_.contains(party.code))
                codes.push_back(party.code);
        interest::copy_ledgers(
            year_, codes, [&](std::size_t place, std::vector<interest::InterestEntry>& entries) {
                const int account = codes[place];
                interest::calculate(entries, {.to = year_.settings.inf.finyr1}, year_.settings);
                for (std::size_t day = 0; day < days_.size(); ++day) {
                    Decimal principal;
                    for (const interest::InterestEntry& entry : entries)
                        if (entry.edate.isValid() && entry.edate <= days_[day])
                            principal = -entry.balance;
                    if (principal != balance_on(account, day))
                        found(std::to_string(account) + ": ledger " + money(balance_on(account, day)) +
                              " on " + dd_mm(days_[day]) + ", interest's principal " + money(principal));
                }
            });
    }

    /// Whether the declarations give a party a document: a customer each of its sales and credit notes, a
    /// supplier the sales billed to him and the goods he returned of them. A note to a supplier raises what
    /// we owe him, and is declared to no one.
    bool declared_to(int party, const QString& key) const {
        return customers_.contains(party) || (suppliers_.contains(party) && !party_notes_.contains(key));
    }

    /// The statement of sales and credit notes that the declarations of a period are made from gives each
    /// party sold to the sales that its ledger charges it with in that period, and the credit notes that it
    /// credits it with, each at what it charges or credits.
    void hold_declarations() {
        // A return made in a bill but credited apart from it stands in its party's ledger under the bill, on
        // its own day.
        std::set<std::pair<QString, QDate>> credited_apart;
        for (const KeyDay& back :
             year_.db.all<KeyDay>("SELECT order_no AS number, date FROM return1 WHERE "
                                  "salepur = 'J' AND with_bill <> 'Y' AND status <> 'X'"))
            credited_apart.insert({sale_key(back.number), year_.settings.counted_on(back.date)});
        // Cash lent on a bill is charged to the party, but is no sale of goods.
        std::set<QString> cash_lent;
        for (const int number : year_.db.all<int>("SELECT order_no FROM c_order WHERE sale_type = 'C' UNION "
                                                  "SELECT order_no FROM bsales WHERE sale_type = 'C'"))
            cash_lent.insert(sale_key(number));
        const std::vector<PartyDay> cash_bills = year_.db.all<PartyDay>(
            "SELECT ledcode, date FROM c_order WHERE cs_cr = 'S' UNION SELECT ledcode, date FROM bsales "
            "WHERE cs_cr = 'S'");
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const Period period = period_to(day);
            const QDate from = period.from;
            std::map<int, Decimal> declared, sold;
            const reports::DeclarationStatement statement =
                reports::read_declaration_statement(year_, period);
            for (const reports::DeclaredParty& party : statement.parties) {
                declared[party.ledcode] = party.cn_total;
                sold[party.ledcode] = party.sale_total;
            }
            hold_declared_tax(statement);
            std::map<int, Decimal> billed;
            for (const auto& [party, rows] : postings_)
                for (const Posting& row : rows)
                    if (period.contains(row.date) && row.key.startsWith('S') &&
                        row.kind == ledger::DataType::Entry && !cash_lent.contains(row.key))
                        billed[party] += row.amount;
            // A bill paid in cash stands in its party's ledger only when the company asks for it.
            std::set<int> paid_in_cash;
            if (year_.settings.ask.cash_sale_in_ledger != 'Y')
                for (const PartyDay& bill : cash_bills)
                    if (period.contains(year_.settings.counted_on(bill.date)))
                        paid_in_cash.insert(bill.ledcode);
            for (const auto& [party, amount] : billed)
                if (declared_to(party, {}) && sold[party] != amount && !paid_in_cash.contains(party))
                    found("customer " + std::to_string(party) + ": sales " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " in the ledger " + money(amount) + ", declared " +
                          money(sold[party]));
            // A note of another party raised against the party is declared, if at all, to its own party.
            const auto own_note = [&](const QString& key, int party) {
                const auto of = party_of_.find(key);
                return credit_notes_.contains(key) && of != party_of_.end() && of->second == party;
            };
            std::map<int, Decimal> credited;
            for (const auto& [party, rows] : postings_)
                for (const Posting& row : rows)
                    if (declared_to(party, row.key) && period.contains(row.date) &&
                        (own_note(row.key, party) || (row.kind == ledger::DataType::Plain &&
                                                      credited_apart.contains({row.key, row.date}))))
                        credited[party] -= row.amount;
            for (const auto& [party, amount] : credited)
                if (declared[party] != amount)
                    found("customer " + std::to_string(party) + ": credit notes " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " in the ledger " + money(amount) + ", declared " +
                          money(declared[party]));
            for (const auto& [party, amount] : declared)
                if (!credited.contains(party) && !amount.is_zero())
                    found("customer " + std::to_string(party) + ": credit notes " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " declared " + money(amount) + ", none in the ledger");
        }
    }

    /// Whether the books post a bill's goods: a stock issue and a replacement owe nothing, and a bill that
    /// lends cash carries no goods.
    static bool posts_goods(const posting::SaleBill& bill) {
        return bill.sale_type != SaleType::StockIssue && bill.sale_type != SaleType::Replacement &&
               bill.sale_type != SaleType::CashOnCredit;
    }

    /// The tax that the declarations of a period give a customer's credit notes is what the output tax
    /// accounts take back in that period on them, which they post one by one (a debit note is no credit
    /// note, and the declarations leave it out). Their sale bills they
    /// post day by day, so those are held together: the tax that the declarations give the customers' bills,
    /// with that of the bills that they leave out (of other parties, stock issues and cash lent) and of the
    /// labour bills, is what the output tax accounts take in the period from them; the tax within the retail
    /// price of a bill, which goes to the sale account with the goods, is declared beside it.
    void hold_declared_tax(const reports::DeclarationStatement& statement) {
        const auto& [from, to] = statement.period;
        const std::string period = dd_mm(from) + " to " + dd_mm(to);
        std::map<int, Decimal> declared, posted;
        std::set<QString> declared_bills;
        Decimal declared_sales, posted_sales;
        for (const reports::DeclaredDocument& document : statement.documents) {
            Decimal tax;
            for (const Decimal& slab : document.tax)
                tax += slab;
            if (document.kind == reports::DeclaredKind::CreditNote) {
                declared[document.ledcode] += tax;
            } else {
                declared_sales += tax;
                declared_bills.insert(document.key);
            }
        }
        // Documents dated after the year's last day are declared on it, as the books count them.
        const Period counted = year_.settings.counted(statement.period);
        for (const posting::SaleBill& bill :
             posting::chk_sale4(year_, {.period = counted, .date_filter = true}))
            if (counted.contains(bill.date) && posts_goods(bill))
                for (const posting::SaleRow& row : bill.rows) {
                    if (declared_bills.contains(sale_key(bill.order_no)))
                        posted_sales += row.ic_amt;
                    else
                        declared_sales += row.vat_amt + row.pvat_amt + row.cst_amt + row.igst_amt;
                }
        // Labour bills under GST are posted with the day's bills, and are no sale of goods; before GST their
        // service tax has an account of its own.
        for (const posting::JobCard& card : posting::read_job_cards(year_))
            if (card.is_gst && counted.contains(card.del_date))
                declared_sales += posting::jcard_amt(card).xtax_amt;
        // Before GST a sale return's CST and the VAT within the retail price go back with the goods.
        for (const reports::DeclaredDocument& document : statement.documents)
            if (const auto within = with_goods_.find(document.key); within != with_goods_.end())
                posted[document.ledcode] += within->second;
        for (const auto& [key, rows] : taxed_) {
            const auto party = party_of_.find(key);
            const bool returned =
                credit_notes_.contains(key) && party != party_of_.end() && declared_to(party->second, key);
            for (const Posting& row : rows)
                if (statement.period.contains(row.date)) {
                    if (returned)
                        posted[party->second] -= row.amount;
                    else if (key.isEmpty() || key.startsWith('S'))
                        posted_sales += row.amount;
                }
        }
        if (declared_sales != posted_sales)
            found("sale bills " + period + ": output tax " + money(posted_sales) +
                  ", declared with the bills "
                  "left out " +
                  money(declared_sales));
        for (const auto& [party, amount] : posted)
            if (declared_to(party, {}) && declared[party] != amount)
                found("customer " + std::to_string(party) + ": output tax of returns " + period + " " +
                      money(amount) + ", declared " + money(declared[party]));
        for (const auto& [party, amount] : declared)
            if (!posted.contains(party) && !amount.is_zero())
                found("customer " + std::to_string(party) + ": tax of credit notes " + period + " declared " +
                      money(amount) + ", none in the tax ledgers");
    }

    /// The cash paid register of each period gives each supplier of the suppliers' own group what its
    /// ledger shows paid to it out of the cash account: the cash paid on its bills, its payments out of the
    /// cash account and the cash account's lines of its vouchers.
    void hold_cash_paid_register() {
        const int cash = year_.settings.ac.cash_ac;
        std::map<QString, int> paid_from;
        for (const Numbered& payment :
             year_.db.all<Numbered>("SELECT d.d_rec_no AS number, " + posting::account_or_till("d.paid_by") +
                                    " AS ledcode FROM draft d WHERE d.dd_nature = 'O'"))
            paid_from[QString("D") + QString::number(payment.number)] = payment.ledcode;
        const std::vector<int> suppliers =
            year_.db.all<int>("SELECT ledcode FROM led_dbf WHERE group_code = ?", {db::group::suppliers});
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const Period period = period_to(day);
            const QDate from = period.from;
            std::map<int, Decimal> paid;
            std::map<int, Decimal> listed =
                cash_by_party(books::cash_paid_register(year_, {.period = period}).by_party);
            for (const int supplier : suppliers) {
                const auto rows = postings_.find(supplier);
                if (rows == postings_.end())
                    continue;
                for (const Posting& row : rows->second) {
                    if (!period.contains(row.date) || row.amount <= 0)
                        continue;
                    const auto payer = paid_from.find(row.key);
                    if ((row.key.startsWith('P') && row.kind == ledger::DataType::Money &&
                         !booked_through_vouchers_.contains(row.key)) ||
                        (payer != paid_from.end() && payer->second == cash))
                        paid[supplier] += row.amount;
                }
            }
            // A voucher pays each supplier what the cash account's own ledger sets its lines against: of a
            // voucher of cash and bank lines, what its cash lines take.
            for (const Posting& row : of_vouchers_[cash])
                if (period.contains(row.date) && row.amount < 0 &&
                    std::ranges::find(suppliers, row.other) != suppliers.end())
                    paid[row.other] -= row.amount;
            // A purchase booked through the voucher it made pays out what that voucher's lines on the cash
            // account credit, which the cash account's ledger names the purchase's party on, as far as the
            // voucher debits that party: cash paid on it for anything else (freight, another account's
            // carriage) is no payment of his, and his ledger shows none.
            std::map<std::pair<int, QString>, Decimal> paid_on_voucher;
            for (const Posting& row : of_purchase_vouchers_[cash])
                if (period.contains(row.date) && row.amount < 0 &&
                    std::ranges::find(suppliers, row.other) != suppliers.end())
                    paid_on_voucher[{row.other, row.key}] -= row.amount;
            for (const auto& [booked, cash_paid] : paid_on_voucher) {
                Decimal debited;
                for (const Posting& row : postings_[booked.first])
                    if (row.key == booked.second && period.contains(row.date) && row.amount > 0)
                        debited += row.amount;
                paid[booked.first] += std::min(cash_paid, debited);
            }
            for (const int supplier : suppliers)
                if (listed[supplier] != paid[supplier])
                    found("supplier " + std::to_string(supplier) + ": cash paid " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " in the ledger " + money(paid[supplier]) +
                          ", cash paid register " + money(listed[supplier]));
        }
    }

    /// Where the company keeps bill series, a customer's ledger of one series takes each of its bills,
    /// receipts, returns and notes of that series as its ledger of all series does, and none of another
    /// series; and each bill-wise customer's outstanding of a series, as on each day, is what its ledger of
    /// that series stands at that day.
    void hold_bill_series() {
        const std::vector<int> series = year_.db.all<int>("SELECT ser_code FROM sl_type ORDER BY ser_code");
        if (series.empty())
            return;
        // A bill is of the series that the side's copy of it names.
        std::map<QString, int> series_of;
        for (const Numbered& bill :
             year_.db.all<Numbered>("SELECT order_no AS number, ser_code AS ledcode FROM " +
                                    sale_table(posting::book_side(year_))))
            series_of[sale_key(bill.number)] = bill.ledcode;
        // A company's note stands in the ledger of every series, whatever series it names, and so do goods
        // sent back to the party (of a party moved into the customers, or one we bought from), as the
        // purchases they go with do; a return beside a bill stands in its bill's.
        for (const Numbered& back : year_.db.all<Numbered>(
                 "SELECT r.return_no AS number, IF(r.salepur = 'J', " +
                 posting::series_of_its_bill(posting::book_side(year_), "r") +
                 ", r.ser_code) AS ledcode FROM return1 r WHERE r.salepur NOT IN ('C', 'L', 'P', 'M')"))
            series_of[return_key(back.number)] = back.ledcode;
        for (const Numbered& receipt : year_.db.all<Numbered>(
                 "SELECT d_rec_no AS number, ser_code AS ledcode FROM draft WHERE dd_nature = 'I'"))
            series_of[QString("D") + QString::number(receipt.number)] = receipt.ledcode;
        // A receipt is of its series in its payer's ledger; taken into a party's account, it stands in that
        // party's ledger of every series.
        std::map<QString, int> taken_into;
        for (const Numbered& receipt : year_.db.all<Numbered>(
                 "SELECT d_rec_no AS number, paid_to AS ledcode FROM draft WHERE dd_nature = 'I'"))
            taken_into[QString("D") + QString::number(receipt.number)] = receipt.ledcode;
        // A note of another party raised against the customer stands in her ledger of every series,
        // whatever series it names.
        std::map<QString, int> note_parties;
        for (const Numbered& note : year_.db.all<Numbered>(
                 "SELECT return_no AS number, ledcode FROM return1 WHERE salepur IN ('L', 'X')"))
            note_parties[return_key(note.number)] = note.ledcode;
        const auto in_every_series = [&](const QString& key, int party) {
            const auto note = note_parties.find(key);
            const auto into = taken_into.find(key);
            return (note != note_parties.end() && note->second != party) ||
                   (into != taken_into.end() && into->second == party);
        };
        std::vector<int> customers;
        std::vector<ChosenParty> chosen;
        for (const Account& account : accounts_)
            if (account.org_group == db::group::customers) {
                customers.push_back(account.ledcode);
                if (account.balmthd == 'B')
                    chosen.push_back({.ledcode = account.ledcode});
            }
        for (const int code : series) {
            const std::string named = "series " + std::to_string(code) + ": customer ";
            std::map<int, std::vector<Decimal>> balances;
            ledger::each_ledger(
                year_, customers, {.series = code}, [&](std::size_t place, const ledger::Ledger& built) {
                    const int party = customers[place];
                    std::vector<Decimal>& on = balances[party];
                    on.assign(days_.size(), built.r_op_bal());
                    Decimal own;
                    for (const ledger::Row& row : built.rows) {
                        if (!row.date.isValid())
                            continue;
                        for (std::size_t day = 0; day < days_.size(); ++day)
                            if (row.date <= days_[day])
                                on[day] += row.db_amt - row.cr_amt;
                        const auto of = series_of.find(row.src_rec);
                        if (of == series_of.end() || in_every_series(row.src_rec, party))
                            continue;
                        if (of->second != code)
                            found(named + std::to_string(party) + ": ledger of the series takes " +
                                  row.src_rec.toStdString() + " of series " + std::to_string(of->second) +
                                  " (\"" + row.particular.trimmed().toStdString() + "\" " +
                                  money(row.db_amt - row.cr_amt) + ")");
                        else
                            own += row.db_amt - row.cr_amt;
                    }
                    Decimal whole;
                    for (const Posting& row : postings_[party])
                        if (const auto of = series_of.find(row.key);
                            of != series_of.end() && of->second == code && !in_every_series(row.key, party))
                            whole += row.amount;
                    if (own != whole)
                        found(named + std::to_string(party) +
                              ": ledger of the series takes its documents at " + money(own) +
                              ", the ledger of all series at " + money(whole));
                    hold_ledger_views({.ledname = QString::fromStdString(named + std::to_string(party))},
                                      built, on);
                });
            for (std::size_t day = 0; day < days_.size(); ++day) {
                std::map<int, Decimal> open;
                for (const OutstandingRow& row :
                     customer_outstanding(
                         year_,
                         {.as_on = days_[day], .parties = chosen, .with_unadjusted = true, .series = code})
                         .rows)
                    if (row.kind == RowKind::Item)
                        open[row.ledcode] += row.outstanding();
                for (const ChosenParty& party : chosen)
                    if (open[party.ledcode] != balances[party.ledcode][day])
                        found(named + std::to_string(party.ledcode) + ": ledger of the series " +
                              money(balances[party.ledcode][day]) + " on " + dd_mm(days_[day]) +
                              ", outstanding of the series " + money(open[party.ledcode]));
            }
        }
    }

    /// The cash received register of each period gives each customer what its ledger shows received from
    /// it in cash: its receipts in cash, its voucher lines against a cash account and the cash taken on its
    /// billed sales (the register reads the billed side's bills alone, whatever side is shown). A bill paid
    /// all in cash stays out of its party's ledger unless the company asks for it there, while the register
    /// lists its cash all the same, so a customer with such a bill in the period is not held.
    void hold_cash_received_register() {
        std::set<QString> in_cash;
        for (const int number :
             year_.db.all<int>("SELECT d_rec_no FROM draft WHERE dd_nature <> 'O' AND cash_bank = 'C'"))
            in_cash.insert(QString("D") + QString::number(number));
        // The cash of each billed sale, as the customer's ledger of the billed side shows it received.
        std::vector<int> customers(customers_.begin(), customers_.end());
        std::map<int, std::vector<Posting>> billed;
        ledger::each_ledger(year_, customers, {.show_ledger_of = ledger::View::Billed},
                            [&](std::size_t place, const ledger::Ledger& built) {
                                for (const ledger::Row& row : built.rows)
                                    if (row.date.isValid() && row.src_rec.startsWith('S') &&
                                        row.data_type == ledger::DataType::Money &&
                                        row.particular.trimmed() == "Cash Rcpt")
                                        billed[customers[place]].push_back(
                                            {row.date, row.src_rec, row.data_type, row.db_amt - row.cr_amt});
                            });
        std::set<int> cash_accounts;
        for (const Account& account : accounts_)
            if (account.org_group == db::group::cash)
                cash_accounts.insert(account.ledcode);
        const std::vector<PartyDay> paid_all_in_cash = year_.db.all<PartyDay>(
            "SELECT ledcode, date FROM bsales WHERE cash <> 0 AND cash = total AND sale_type <> 'C'");
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const Period period = period_to(day);
            const QDate from = period.from;
            std::map<int, Decimal> received;
            std::map<int, Decimal> listed =
                cash_by_party(books::cash_received_register(year_, {.period = period}).by_party);
            std::set<int> left_out;
            if (year_.settings.ask.cash_sale_in_ledger != 'Y')
                for (const PartyDay& bill : paid_all_in_cash)
                    if (period.contains(year_.settings.counted_on(bill.date)))
                        left_out.insert(bill.ledcode);
            for (const int customer : customers_) {
                for (const Posting& row : postings_[customer])
                    if (period.contains(row.date) && row.amount < 0 && in_cash.contains(row.key))
                        received[customer] -= row.amount;
                for (const Posting& row : billed[customer])
                    if (period.contains(row.date) && row.amount < 0)
                        received[customer] -= row.amount;
            }
            // A voucher brings in from each customer what a cash account's own ledger sets its lines against:
            // of a voucher of cash and bank lines, what its cash lines take.
            // Of a voucher that a purchase from a customer made, the cash lines that it debits name her.
            for (const int account : cash_accounts)
                for (const auto* rows : {&of_vouchers_[account], &of_purchase_vouchers_[account]})
                    for (const Posting& row : *rows)
                        if (period.contains(row.date) && row.amount > 0 && customers_.contains(row.other))
                            received[row.other] += row.amount;
            for (const int customer : customers_)
                if (!left_out.contains(customer) && listed[customer] != received[customer])
                    found("customer " + std::to_string(customer) + ": cash received " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " in the ledger " + money(received[customer]) +
                          ", cash received register " + money(listed[customer]));
        }
    }

    /// The journal book of each period gives each account what its ledger takes in that period from the
    /// journal vouchers.
    void hold_journal_book() {
        // A ledger posts a line against the counter lines of its voucher, whose keys it shows; in a voucher
        // of item lines with a pair of accounts beside them, those may be item lines.
        std::set<QString> journal;
        for (const int line : year_.db.all<int>("SELECT v_rec_no FROM vouchar WHERE vno IN "
                                                "(SELECT vno FROM vouchar WHERE transact = 'J')"))
            journal.insert(QString("V") + QString::number(line));
        for (std::size_t day = 0; day < days_.size(); ++day) {
            const Period period = period_to(day);
            const QDate from = period.from;
            std::map<int, Decimal> booked, posted;
            for (const posting::CashRow& row : posting::journal_book(year_, period))
                if (!row.yes_rem)
                    booked[row.ledcode] += row.db_amt - row.cr_amt;
            for (const auto& [account, rows] : of_vouchers_)
                for (const Posting& row : rows)
                    if (period.contains(row.date) && journal.contains(row.key))
                        posted[account] += row.amount;
            for (const Account& account : accounts_)
                if (booked[account.ledcode] != posted[account.ledcode])
                    found(account.ledname.trimmed().toStdString() + ": journal book " + dd_mm(from) + " to " +
                          dd_mm(days_[day]) + " " + money(booked[account.ledcode]) + ", its ledger " +
                          money(posted[account.ledcode]));
        }
    }

    /// What a bank's ledger closes at differs from what its reconciliation closes at, which counts each
    /// cheque and draft on the day it clears, by the cheques and drafts not in the bank: those the list
    /// gives, and the bank's commission on each payment still out, which the list leaves out as no part of
    /// the cheque. A cancelled one is not on its way: its commission stands in the reconciliation.
    void hold_cheques_not_in_the_bank() {
        for (const Account& account : accounts_) {
            if (account.org_group != db::group::bank && account.org_group != db::group::bank_overdraft)
                continue;
            const ledger::Ledger reconciled =
                ledger::build_ledger(year_, {account.ledcode}, {.branch = branch_, .is_brs = true});
            Decimal in_the_bank = reconciled.r_op_bal();
            for (const ledger::Row& row : reconciled.rows)
                if (row.date.isValid())
                    in_the_bank += row.db_amt - row.cr_amt;
            Decimal out;
            for (const ledger::UnclearedCheque& cheque : ledger::not_in_brs(year_, account.ledcode, branch_))
                out += cheque.dr_amt - cheque.cr_amt;
            // A payment that another program dated before the year bears its commission in the openings;
            // a copy that the carry brought over bears none here.
            const Decimal commission = year_.db.value<Decimal>(
                "SELECT COALESCE(SUM(d.commission), 0) FROM draft d WHERE d.dd_nature = 'O' AND d.paid_by = ? "
                "AND d.cash_bank IN ('Q', 'D') AND d.clear_date = '' AND d.dd_status <> 'X' AND d.date <> '' "
                "AND NOT " +
                    posting::carried_draft() + " AND ? IN (0, d.br_code)",
                {account.ledcode, branch_});
            if (closing(account.ledcode) != in_the_bank + out - commission)
                found(account.ledname.trimmed().toStdString() + ": ledger closes at " +
                      money(closing(account.ledcode)) + ", its reconciliation at " + money(in_the_bank) +
                      ", cheques not in the bank " + money(out) + " with " + money(commission) +
                      " of commission");
        }
    }

    /// A posting of a party's ledger, or of a tax account's.
    struct Posting {
        QDate date;
        QString key;
        ledger::DataType kind;
        Decimal amount; ///< debit above 0; of a tax account, credit above 0
        int other = 0;  ///< the other account of a voucher row; of a tax account, the account
    };

    const Year& year_;
    const int branch_;
    const std::vector<QDate> days_;
    const std::vector<Account> accounts_;
    std::map<int, Decimal> openings_;
    std::map<int, std::vector<Decimal>> balances_;
    std::set<int> posted_; ///< the accounts whose ledgers hold a row that posts
    std::map<int, std::vector<Posting>> postings_;
    std::map<int, std::vector<Posting>> of_vouchers_; ///< every account's postings from vouchers
    /// The cash accounts' postings from the vouchers that purchases made, each naming the purchase's party.
    std::map<int, std::vector<Posting>> of_purchase_vouchers_;
    std::set<QString> booked_through_vouchers_; ///< the keys of the purchases booked through their vouchers
    std::map<QString, std::vector<Posting>> taxed_; ///< the output tax accounts' postings, by document
    std::map<QString, int> party_of_;               ///< the party of each sale bill and return
    std::set<int> customers_, suppliers_;
    /// The returns and notes that credit a customer, as the declarations have them.
    std::set<QString> credit_notes_;
    std::set<QString> party_notes_;         ///< the notes to parties among them
    std::map<QString, Decimal> with_goods_; ///< the tax of a sale return that goes back with its goods
    std::vector<std::string> found_;
};

/// Every disagreement on a line of its own, since a long list would be cut short: of all branches together,
/// and of each branch that `branches` names.
std::string disagreements(const Year& year, std::vector<int> branches = {}) {
    std::string lines;
    branches.insert(branches.begin(), 0);
    for (const int branch : branches)
        for (const std::string& line : Audit(year, branch).disagreements())
            lines += line + '\n';
    return lines;
}

/// Shared with the other suites of the folder.
using one_balance::expect_correction_keeps_and_reports_agree;

/// A line of a voucher that stands beside a purchase (`TRANSACT` 'H'): made by the purchase entry
/// (`FROM_OTHER` 'P') or written by hand (' '), of the nature a journal gives it where one is named.
struct VoucherLine {
    int vno;
    const char* date;
    int account;
    char side;
    int amount;
    char from_other = 'P';
    std::optional<int> nature = {};
};

void write_voucher_lines(samples::Books& books, const std::vector<VoucherLine>& lines) {
    for (const VoucherLine& line : lines) {
        samples::Fields columns{{"vno", line.vno},
                                {"date", day(line.date)},
                                {"ledcode", line.account},
                                {"cr_dr", line.side},
                                {"amount", line.amount},
                                {"transact", 'H'},
                                {"from_other", line.from_other}};
        if (line.nature)
            columns.set("nature", *line.nature);
        books.insert("vouchar", columns);
    }
}

/// What a party's open items come to in its outstanding as on a day (the year's last day where none is
/// given), with what stands on account beside them; of one bill series where `series` is given.
Decimal owed_on(const Year& year, int party, bool supplier, QDate as_on = {}, int series = 0) {
    Decimal owed;
    const OutstandingRequest request{
        .as_on = as_on, .parties = {{.ledcode = party}}, .with_unadjusted = true, .series = series};
    for (const OutstandingRow& row :
         (supplier ? supplier_outstanding : customer_outstanding)(year, request).rows)
        if (row.kind == RowKind::Item)
            owed += row.outstanding();
    return owed;
}

Year year_of(db::Connection& db, const YearSettings& settings) { return {db, settings}; }

/// The audit holds the days listed in the year's order, each in the year, and names an entry that is no day
/// of it rather than holding an invalid day: 29/02 in a year without one, 31/13 and 00/05 are refused; 15/05
/// and 31/03 of 2025-26 are held once each, as are 28/02 and 29/02 of 2027-28, and the year's last day
/// closes a list that leaves it out.
TEST(OneBalance, TheAuditHoldsTheDaysListedOfItsYearAndNamesAnyOther) {
    struct Case {
        const char* first;
        const char* last;
        const char* list;
        std::vector<const char*> days;
        std::vector<std::string> refused;
    };
    for (const Case& given : std::vector<Case>{
             {"2025-04-01",
              "2026-03-31",
              "31/03,15/05, 29/02,31/13,15/05,00/05",
              {"2025-05-15", "2026-03-31"},
              {"29/02", "31/13", "00/05"}},
             {"2027-04-01",
              "2028-03-31",
              "29/02,01/04,28/02",
              {"2027-04-01", "2028-02-28", "2028-02-29", "2028-03-31"},
              {}},
             {"2025-04-01", "2025-12-31", "30/11,28/02", {"2025-11-30", "2025-12-31"}, {"28/02"}}}) {
        SCOPED_TRACE(given.list);
        const ListedDays listed = days_listed(day(given.first), day(given.last), given.list);
        std::vector<QDate> days;
        for (const char* wanted : given.days)
            days.push_back(day(wanted));
        EXPECT_EQ(listed.days, days);
        EXPECT_EQ(listed.refused, given.refused);
    }
}

TEST(OneBalance, TheSampleCompanysReportsAgreeInBothYears) {
    samples::make_sample_company(test_server(), "onebalance", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        db::Connection db(test_server(), db::company_database("onebalance", code));
        const YearSettings settings = YearSettings::read(db);
        const samples::Figures before = samples::stored_figures(db);
        EXPECT_EQ(disagreements(year_of(db, settings)), "") << "year " << code;
        EXPECT_THAT(samples::changed_figures(before, samples::stored_figures(db)), testing::IsEmpty());
    }
}

/// The sample company that the previous version of the program made, both years, and its small year, each
/// brought up to date as an opening does it.
TEST(OneBalance, TheEarlierSampleCompanysReportsAgreeInEveryYear) {
    TestCompany company;
    for (const auto& [code, dump] :
         {std::pair(1, "sample_last_year.sql.xz"), std::pair(2, "sample_this_year.sql.xz"),
          std::pair(3, "small_year.sql")}) {
        const QString name = db::company_database(company.base_name() + "earlier", code);
        load_earlier(name, dump);
        db::Connection db(test_server(), name);
        db::upgrade(db, db::Structure::company);
        dbupkeep::equip_company(db);
        const YearSettings settings = YearSettings::read(db);
        // The opening corrects the running totals that the earlier version kept by its own rules.
        if (db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"))
            stock::cor_bal(year_of(db, settings));
        EXPECT_EQ(disagreements(year_of(db, settings)), "") << "year " << code;
    }
}

/// Splits that an earlier version left against a bill or a purchase that another program deleted, before
/// their delete triggers let such splits go, stand on account once the books are opened by this version, as
/// such a delete now leaves them. Asha is billed 1,000 and 300 and pays 500, 400 against the first bill and
/// 100 against the second; Veda sells us 800 and 200 and is paid 500, 400 against the first and 100 against
/// the second; each second bill is deleted with its split left as it was. Asha's ledger 1,000 - 500 = 500,
/// her outstanding 600 -> 600 - 100 on account = 500; Veda's ledger -800 + 500 = -300, his outstanding -400
/// -> -400 + 100 = -300.
TEST(OneBalance, SplitsAnEarlierVersionLeftAgainstDocumentsGoneStandOnAccountOnceOpened) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const auto first = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto second = books.sale(asha, "2025-05-02").line("Zinc", 3, 100).save();
    books.receipt(asha, "2025-05-10", 500).settles(first, 400).settles(second, 100).save();
    const auto bought = books.purchase(veda, "2025-05-03").line("Zinc", 8, 100).save();
    const auto more = books.purchase(veda, "2025-05-04").line("Zinc", 2, 100).save();
    books.payment(veda, "2025-05-12", 500).settles(bought, 400).settles(more, 100).save();
    // The delete as an earlier version's triggers left it: the split against the document stays.
    const auto deleted_leaving_its_split = [&](const char* table, const char* key, const char* type,
                                               int item) {
        const int split = db.value<int>("SELECT rct_rec_no FROM rct_det WHERE sorc_type = ? AND sorc_rec = ?",
                                        {type, item});
        db.exec(std::string("DELETE FROM ") + table + " WHERE " + key + " = ?", {item});
        db.exec("UPDATE rct_det SET sorc_type = ?, sorc_rec = ? WHERE rct_rec_no = ?", {type, item, split});
    };
    deleted_leaving_its_split("c_order", "order_no", "S", second.key);
    deleted_leaving_its_split("purchase", "pno", "P", more.key);
    db.exec("UPDATE schema_version SET version = 82, correct_balances = 0");

    db::upgrade(db, db::Structure::company);
    dbupkeep::equip_company(db);
    if (db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"))
        stock::cor_bal(company.year());

    EXPECT_EQ(owed_on(company.year(), asha, false), 500);
    EXPECT_EQ(owed_on(company.year(), veda, true), 300);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det WHERE sorc_type = 'A' AND amount = 100"), 2);
    one_balance::expect_every_report_agrees(company);
}

/// A payment or receipt that an earlier version deleted, before the delete triggers took its splits with it,
/// left them naming the bills it had paid, whose paid figures kept them: the money is in no ledger, so once
/// the books are opened the splits are gone and the bills owe it again. Asha is billed 1,000 and a receipt of
/// 400 is set against it; Veda sells us 800 and is paid 300 against it; both drafts are deleted so. Asha's
/// ledger 1,000 and her outstanding 600 -> 1,000, the bill paid 400 -> 0; Veda's ledger -800 and his
/// outstanding 500 -> 800, the purchase paid 300 -> 0.
TEST(OneBalance, SplitsOfAPaymentAnEarlierVersionDeletedSettleNothingOnceOpened) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const auto bill = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto receipt = books.receipt(asha, "2025-05-10", 400).settles(bill, 400).save();
    const auto bought = books.purchase(veda, "2025-05-03").line("Zinc", 8, 100).save();
    const auto payment = books.payment(veda, "2025-05-12", 300).settles(bought, 300).save();
    // The delete as an earlier version left it: the draft goes, its splits and the paid figures stay.
    for (const int draft : {receipt.key, payment.key}) {
        db.exec("CREATE TEMPORARY TABLE kept_splits AS SELECT * FROM rct_det WHERE vrec_type = 'D' AND "
                "v_rec_no = ?",
                {draft});
        db.exec("DELETE FROM draft WHERE d_rec_no = ?", {draft});
        db.exec("INSERT INTO rct_det SELECT * FROM kept_splits");
        db.exec("DROP TEMPORARY TABLE kept_splits");
    }
    db.exec("UPDATE c_order SET paid_amt = 400 WHERE order_no = ?", {bill.key});
    db.exec("UPDATE purchase SET paid_amt = 300 WHERE pno = ?", {bought.key});
    db.exec("UPDATE schema_version SET version = 84, correct_balances = 0");

    db::upgrade(db, db::Structure::company);
    dbupkeep::equip_company(db);
    ASSERT_TRUE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
    stock::cor_bal(company.year());

    EXPECT_EQ(one_balance::ledger_on(company.year(), asha, QDate(2026, 3, 31)), 1000);
    EXPECT_EQ(owed_on(company.year(), asha, false), 1000);
    EXPECT_EQ(one_balance::ledger_on(company.year(), veda, QDate(2026, 3, 31)), -800);
    EXPECT_EQ(owed_on(company.year(), veda, true), 800);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}), 0);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), 0);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    one_balance::expect_every_report_agrees(company);
}

/// Before any correction, a split whose settling document is not stored (another program's rows) settles
/// nothing in any report, whatever kind of document it names: Asha's bill of 1,000 with 100 set against it
/// by a payment, a voucher line, a note, a purchase and an opening bill that are not stored is owed 1,000 in
/// her outstanding and dues list, as in her ledger, and the adjustment window offers it paid by nothing. The
/// correction then takes the splits out, names her, and leaves the bill paid 0; a split by a receipt that is
/// stored stays, and counts.
TEST(OneBalance, ASplitWhoseDocumentIsNotStoredSettlesNothingInAnyReport) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha");
    const auto bill = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto kept = books.sale(asha, "2025-05-02").line("Zinc", 1, 100).save();
    books.receipt(asha, "2025-05-10", 60).settles(kept, 60).save();
    for (const char kind : {'D', 'V', 'R', 'P', 'O'})
        db.insert("rct_det", {{"vrec_type", kind},
                              {"v_rec_no", 9000},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill.key},
                              {"amount", 100}});
    db.exec("UPDATE c_order SET paid_amt = 500 WHERE order_no = ?", {bill.key});

    EXPECT_EQ(owed_on(company.year(), asha, false), 1040);
    EXPECT_EQ(disagreements(company.year()), "");
    const auto offered = posting::PartyItems(company.year(), asha).sales(db::Where());
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].row.paid_amt, 0);
    EXPECT_EQ(offered[1].row.paid_amt, 60);

    EXPECT_THAT(stock::cor_bal(company.year()), testing::ElementsAre("Asha", "Asha", "Asha", "Asha"));
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}), 0);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 1);
    one_balance::expect_every_report_agrees(company);
}

/// Bills of returned goods alone, one of them paid back in cash, held by every report on every day.
TEST(OneBalance, BillsOfReturnedGoodsAgreeInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 100, samples::Gst{12})
        .line("Zinc", 2, 100, samples::Gst{12})
        .returned()
        .save();
    books.sale(asha, "2025-04-12")
        .line("Zinc", 1, 50, samples::Gst{12})
        .line("Zinc", 1, 100, samples::Gst{12})
        .returned()
        .in_cash()
        .save();
    EXPECT_EQ(disagreements(company.year()), "");
}

/// A charge that the bill spreads into the value of its lines is counted there alone, by every report.
TEST(OneBalance, AChargeSpreadIntoTheLinesIsCountedOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    // Cartage of 30 spread into a line of 100, which comes to 130, as does the bill.
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 130)
        .charge(books.expense("Freight"), 30, {}, {{"eff_vat", 'Y'}})
        .set("total", 130)
        .save();
    EXPECT_EQ(disagreements(company.year()), "");
    const ledger::Ledger built = ledger::build_ledger(company.year(), {asha});
    EXPECT_EQ(built.closing_balance(), 130);
}

/// Purchases that the books do not book by themselves: goods taken back, one of type A and one booked
/// through the voucher that it made, beside an ordinary bill, held by every report on every day.
TEST(OneBalance, PurchasesThatTheBooksDoNotBookByThemselvesAgreeInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int cartage = books.expense("Cartage");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    books.purchase(veda, "2025-04-10").line("Zinc", 1, 500).charge(cartage, 75, {}, in_cash).save();
    books.purchase(veda, "2025-04-11").line("Zinc", 1, 200).set("inv_type", 'G').save();
    books.purchase(veda, "2025-04-12").line("Zinc", 1, 300).set("pur_type", 'A').save();
    write_voucher_lines(books, {{900, "2025-04-15", veda, 'C', 400},
                                {900, "2025-04-15", books.expense("Goods Booked"), 'D', 400}});
    books.purchase(veda, "2025-04-15").line("Zinc", 1, 400).set("vno", 900).save();
    EXPECT_EQ(disagreements(company.year()), "");
}

/// The closing balance of an account's ledger, by its name.
Decimal ledger_of(const Year& year, const char* name) {
    const int ledcode = year.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    return ledger::build_ledger(year, {ledcode}).closing_balance();
}

/// Cartage of 40 that an item-wise head spreads over lines of 100 and 300 at 12%: beside their value it goes
/// to the head's account, within it to the sale account, and every report takes it once.
TEST(OneBalance, AChargeSpreadByTheItemWiseHeadIsCountedOnce) {
    for (const char taxed : {'N', 'Y'}) {
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        const int cartage = books.expense("Cartage");
        books.insert("oth_charge",
                     {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", taxed}, {"ledcode", cartage}});
        books.sale(asha, "2025-04-10")
            .line("Zinc", 1, 100, samples::Gst{12})
            .line("Zinc", 3, 100, samples::Gst{12})
            .spread(cartage, 40)
            .save();
        const Year year = company.year();
        EXPECT_EQ(disagreements(year), "") << taxed;
        // 400 + 48 + 40 untaxed; 440 + 52.80 taxed.
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(),
                  taxed == 'Y' ? Decimal("492.80") : 488);
        EXPECT_EQ(ledger_of(year, "Cartage"), taxed == 'Y' ? 0 : -40) << taxed;
        EXPECT_EQ(ledger_of(year, "SALES GST 12%"), taxed == 'Y' ? -440 : -400) << taxed;
        EXPECT_EQ(ledger_of(year, "CESS"), 0) << taxed;
    }
}

/// Goods of 100 at 12% sent to a branch: the transfer account takes their value and the output taxes their
/// tax, as the branch owes both; no sale account takes them.
TEST(OneBalance, ATransferPostsItsTaxAndNoSale) {
    TestCompany company;
    samples::Books books(company.db());
    const int branch = books.customer("Annexe Branch");
    books.sale(branch, "2025-04-10").line("Zinc", 1, 100, samples::Gst{12}).set("sale_type", 'F').save();
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    EXPECT_EQ(ledger::build_ledger(year, {branch}).closing_balance(), 112);
    EXPECT_EQ(ledger_of(year, "TRANSFER SALES"), -100);
    EXPECT_EQ(ledger_of(year, "OUTPUT SGST 6%"), -6);
    EXPECT_EQ(ledger_of(year, "OUTPUT CGST 6%"), -6);
    EXPECT_EQ(ledger_of(year, "SALES GST 12%"), 0);
}

/// Documents of two branches: each branch's ledgers take that branch's documents alone, as its trial balance
/// does. Branch 1 sells 1,000 to Asha with freight 40, cartage 30 spread by the item-wise head and TCS 1.10;
/// branch 2 sells 200 to Bina with freight 15 and cartage 20, buys 10 at 50 from Veda with cess 4 on the line
/// and TCS 0.50, and sends 2 of them back with cess 1.
TEST(OneBalance, EachBranchsLedgersTakeItsOwnDocuments) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int bina = books.customer("Bina");
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    books.insert("oth_charge",
                 {{"ent_type", "SLE"}, {"itemwise", 'Y'}, {"eff_vat", 'N'}, {"ledcode", cartage}});
    books.sale(asha, "2025-04-10")
        .line("Zinc", 1, 1000)
        .charge(freight, 40)
        .spread(cartage, 30)
        .tcs(1.10_d)
        .branch(1)
        .save();
    books.sale(bina, "2025-05-10")
        .line("Zinc", 1, 200)
        .charge(freight, 15)
        .spread(cartage, 20)
        .branch(2)
        .save();
    books.purchase(veda, "2025-04-05")
        .line("Zinc", 10, 50)
        .set_line("oth_chr_am", "4.00")
        .tcs(0.50_d)
        .set("invval", "504.50")
        .branch(2)
        .save();
    books.purchase_return(veda, "2025-06-01")
        .line("Zinc", 2, 50)
        .set_line("oth_chr_am", "1.00")
        .set("amount", 101)
        .branch(2)
        .save();
    const Year year = company.year();
    EXPECT_EQ(disagreements(year, {1, 2}), "");
    struct Case {
        const char* account;
        int code;
        Decimal first, second; ///< the closing balance in each branch's ledger, debit above 0
    };
    for (const Case& want : std::initializer_list<Case>{
             {"Freight", freight, -40, -15},
             {"Cartage", cartage, -30, -20},
             {"TCS collected", year.settings.oth.tcs_in_sale_ac, Decimal("-1.10"), 0},
             {"TCS paid", year.settings.oth.tcs_out_ac, 0, Decimal("0.50")},
             {"purchase returns", year.settings.ac.pur_ret_ac, 0, -100},
             {"cess", year.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'CESS'"), 0, 3},
             {"Asha", asha, Decimal("1071.10"), 0},
             {"Bina", bina, 0, 235},
             {"Veda", veda, 0, Decimal("-403.50")}})
        for (const int branch : {1, 2})
            EXPECT_EQ(ledger::build_ledger(year, {want.code}, {.branch = branch}).closing_balance(),
                      branch == 1 ? want.first : want.second)
                << want.account << " in branch " << branch;
}

/// What each account's ledger of `branch` takes in the year up to each day of the audit, debit above 0.
std::map<int, std::vector<Decimal>> taken_by_day(const Year& year, int branch) {
    const std::vector<QDate> days = audit_days(year);
    const auto codes =
        year.db.all<int>("SELECT ledcode FROM led_dbf WHERE org_group NOT IN ('DR', 'SR') ORDER BY ledcode");
    std::map<int, std::vector<Decimal>> taken;
    ledger::each_ledger(year, codes, {.branch = branch}, [&](std::size_t place, const ledger::Ledger& built) {
        std::vector<Decimal>& sums = taken[codes[place]];
        sums.assign(days.size(), Decimal());
        for (const ledger::Row& row : built.rows)
            for (std::size_t day = 0; day < days.size(); ++day)
                if (row.date.isValid() && row.date <= days[day])
                    sums[day] += row.db_amt - row.cr_amt;
    });
    return taken;
}

/// Where each document counts in the branch it names alone, and one that names none in no branch, the
/// ledgers of the branches, of the documents of no branch and of the job cards and reverse-charge entries
/// (which have no branch) take together what the company's take, on each day of the audit. To reckon the
/// documents of no branch apart they are put on a branch of their own, and to reckon the job cards and the
/// lines of reverse-charge entries apart they are taken away; so this changes the books, and comes last.
/// Every account that parts, on a line of its own.
std::string parts_of_the_company(TestCompany& company, const std::vector<int>& branches) {
    const Year year = company.year();
    const std::map<int, std::vector<Decimal>> whole = taken_by_day(year, 0);
    std::map<int, std::vector<Decimal>> parts;
    const auto add = [&](const std::map<int, std::vector<Decimal>>& taken, int sign) {
        for (const auto& [ledcode, sums] : taken) {
            std::vector<Decimal>& sum = parts[ledcode];
            sum.resize(sums.size());
            for (std::size_t day = 0; day < sums.size(); ++day)
                sum[day] += sign * sums[day];
        }
    };
    for (const int branch : branches)
        add(taken_by_day(year, branch), 1);
    const int of_none = std::ranges::max(branches) + 1;
    for (const char* table : {"c_order", "bsales", "purchase", "bpurchase", "purch1", "bpurch1", "return1",
                              "vouchar", "draft", "oth_info", "gud_tran", "conv_stk", "l_y_stk"})
        company.db().exec("UPDATE " + std::string(table) + " SET br_code = ? WHERE br_code = 0", {of_none});
    add(taken_by_day(year, of_none), 1);
    add(whole, 1);
    company.db().exec("DELETE FROM jcard_det");
    company.db().exec("DELETE FROM jcard");
    company.db().exec("DELETE FROM rev_charge1");
    add(taken_by_day(year, 0), -1);
    const std::vector<QDate> days = audit_days(year);
    std::string lines;
    for (const auto& [ledcode, sums] : whole)
        for (std::size_t day = 0; day < days.size(); ++day)
            if (parts[ledcode][day] != sums[day]) {
                lines += "account " + std::to_string(ledcode) + " on " + dd_mm(days[day]) +
                         ": its parts take " + money(parts[ledcode][day]) + ", the company " +
                         money(sums[day]) + '\n';
                break;
            }
    return lines;
}

/// Documents that name no branch, and job cards, which have none, count in the company's books alone: in
/// no branch's ledgers or trial balances. Branch 1 sells 1,000 to Asha with freight 40; branch 2 buys 10
/// at 50 from Veda with freight 25. Of no branch: a purchase from Veda of 4 at 50 with freight 45 and
/// cartage 30 paid in cash beside it, and rent of 100 paid in cash by a voucher; and two job cards at 18%,
/// one to Asha of 118 (SGST and CGST 9 each) and one to a walk-in customer of 59 (4.50 each).
TEST(OneBalance, DocumentsOfNoBranchCountInTheCompanyAlone) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int rent = books.expense("Rent");
    const int cash = books.control_account("cash_ac");
    books.sale(asha, "2025-04-10").line("Zinc", 1, 1000).charge(freight, 40).branch(1).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 50).charge(freight, 25).branch(2).save();
    books.purchase(veda, "2025-04-12")
        .line("Zinc", 4, 50)
        .charge(freight, 45)
        .charge(cartage, 30, {}, {{"not_ef_vl", 'Y'}})
        .save();
    books.voucher("2025-05-02").debit(rent, 100).credit(cash, 100).save();
    for (const auto& [customer, amount, tax] :
         {std::tuple{" " + QString::number(asha), Decimal(118), Decimal(9)},
          std::tuple{QString("Walk-in"), Decimal(59), Decimal("4.50")}}) {
        const int card = books.insert("jcard", {{"cname", customer},
                                                {"jcno", amount.to_int()},
                                                {"jdate", day("2025-06-01")},
                                                {"del_date", day("2025-06-03")},
                                                {"lab_blno", "L/" + QString::number(amount.to_int())},
                                                {"is_gst", 'Y'},
                                                {"gst", 18}});
        books.insert("jcard_det",
                     {{"jcid", card}, {"amt", amount}, {"tax_amt", tax}, {"cgst_amt", tax}, {"ttype", "B"}});
    }
    const Year year = company.year();
    EXPECT_EQ(disagreements(year, {1, 2}), "");
    struct Case {
        const char* account;
        int code;
        Decimal first, second, all; ///< the closing balance in each branch's ledger and the company's
    };
    for (const Case& want : std::initializer_list<Case>{
             {"Freight", freight, -40, 25, 30},
             {"Cartage", cartage, 0, 0, 30},
             {"Rent", rent, 0, 0, 100},
             {"cash", cash, 0, 0, -71},
             {"Asha", asha, 1040, 0, 1158},
             {"Veda", veda, 0, -525, -770},
             {"labour", year.settings.ac.ser_bil_ac, 0, 0, -150},
             {"output SGST 9%",
              year.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'OUTPUT SGST 9%'"), 0, 0,
              Decimal("-13.50")}})
        for (const int branch : {1, 2, 0}) {
            EXPECT_EQ(ledger::build_ledger(year, {want.code}, {.branch = branch}).closing_balance(),
                      branch == 1   ? want.first
                      : branch == 2 ? want.second
                                    : want.all)
                << want.account << " in branch " << branch;
            const posting::TrialBalance trb =
                posting::compute_trial_balance(year, posting::Scope::whole(year, branch));
            const posting::TrialRow* row = trb.account(want.code);
            EXPECT_EQ(row ? row->bal_dr - row->bal_cr : Decimal(), branch == 1   ? want.first
                                                                   : branch == 2 ? want.second
                                                                                 : want.all)
                << want.account << " in the trial balance of branch " << branch;
        }
    EXPECT_EQ(parts_of_the_company(company, {1, 2}), "");
}

/// Documents whose parts name other branches than their headers, which no window writes but an import or an
/// older book may hold. Branch 1 sells Asha 1,000 at 12% GST with a line of 100 at 12% returned on the bill,
/// the return written on branch 2, and branch 2 takes back 50 from her beside that bill. Branch 2 buys from
/// Veda 8 at 50, and 2 at 50 and freight 25 + 12% GST (1.50 each of SGST and CGST) that name branch 1, with
/// 1 at 50 sent back on the bill that names branch 1; and 6 at 50 booked through a voucher written with no
/// branch (Veda Cr 300, goods Dr 300). Each part counts with its header: Asha owes 1,120 - 112 = 1,008 in
/// branch 1 and is owed 50 in branch 2, Veda is owed 478 in branch 2 (400 + 100 + 28 - 50) and 300 by no
/// branch, the goods booked 300 only in the company; the branches and the documents of no branch add up to
/// the company.
TEST(OneBalance, PartsOfADocumentOnAnotherBranchCountWithTheirHeader) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int booked = books.expense("Goods Booked");
    const auto bill = books.sale(asha, "2025-04-10")
                          .line("Zinc", 1, 1000, samples::Gst{12})
                          .line("Zinc", 1, 100, samples::Gst{12})
                          .returned()
                          .branch(1)
                          .save();
    books.return_beside(bill, asha, "2025-04-15").line("Zinc", 1, 50).branch(2).save();
    books.purchase(veda, "2025-04-05")
        .line("Zinc", 8, 50)
        .line("Zinc", 2, 50)
        .set_line("br_code", 1)
        .line("Zinc", 1, 50)
        .returned()
        .charge(freight, 25, samples::Gst{12}, {{"br_code", 1}})
        .branch(2)
        .save();
    company.db().exec("UPDATE return1 SET br_code = 2 WHERE salepur = 'J'");
    company.db().exec("UPDATE return1 SET br_code = 1 WHERE salepur = 'K'");
    books.purchase(veda, "2025-05-05").line("Zinc", 6, 50).set("vno", 903).branch(2).save();
    write_voucher_lines(books, {{903, "2025-05-05", veda, 'C', 300}, {903, "2025-05-05", booked, 'D', 300}});
    const Year year = company.year();
    EXPECT_EQ(disagreements(year, {1, 2}), "");
    const auto code_of = [&](const char* name) {
        return year.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    };
    struct Case {
        const char* account;
        int code;
        Decimal first, second, all; ///< the closing balance in each branch and in the company, debit above 0
    };
    for (const Case& want : std::initializer_list<Case>{
             {"Asha", asha, 1008, -50, 958},
             {"Veda", veda, 0, -478, -778},
             {"goods bought", code_of("PURCHASE GST 0%"), 0, 450, 450},
             {"freight bought at 12%", code_of("PURCHASE GST 12%"), 0, 25, 25},
             {"input SGST 6%", code_of("INPUT SGST 6%"), 0, Decimal("1.50"), Decimal("1.50")},
             {"purchase difference", year.settings.ac.pur_dif_ac, 0, 0, 0},
             {"goods booked", booked, 0, 0, 300}})
        for (const int branch : {1, 2, 0}) {
            const Decimal wanted = branch == 1 ? want.first : branch == 2 ? want.second : want.all;
            EXPECT_EQ(ledger::build_ledger(year, {want.code}, {.branch = branch}).closing_balance(), wanted)
                << want.account << " in branch " << branch;
            const posting::TrialBalance trb =
                posting::compute_trial_balance(year, posting::Scope::whole(year, branch));
            const posting::TrialRow* row = trb.account(want.code);
            EXPECT_EQ(row ? row->bal_dr - row->bal_cr : Decimal(), wanted)
                << want.account << " in the trial balance of branch " << branch;
        }
    EXPECT_EQ(parts_of_the_company(company, {1, 2}), "");
}

/// Bills to a second cash account, one all paid in cash, one partly and one by card, held by every report on
/// every day, the day book and the cash book among them: the company's cash account takes the first bill's
/// 300, the second cash account 500 + 200 - 50, and the bank that the card pays into 50.
TEST(OneBalance, BillsToASecondCashAccountAgreeInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int till = books.account("Till 2", db::group::cash);
    const int bank = books.bank("Bank");
    books.sale(till, "2025-04-10").line("Zinc", 1, 300).in_cash().save();
    books.sale(till, "2025-05-11").line("Zinc", 1, 500).cash(100).save();
    books.sale(till, "2025-09-12").line("Zinc", 1, 200).cash(0).card(books.card("Swipe", bank), 50).save();
    EXPECT_EQ(disagreements(company.year()), "");
    const int cash = company.db().value<int>("SELECT cash_ac FROM ac_dbf");
    EXPECT_EQ(ledger::build_ledger(company.year(), {cash}).closing_balance(), 300);
    EXPECT_EQ(ledger::build_ledger(company.year(), {till}).closing_balance(), 650);
    EXPECT_EQ(books::day_book(company.year(), company.year().settings.period()).closing(), 950);

    // Shown to their parties from now on, bills paid all in cash go whole to their cash account in every
    // report and in the running totals at once: the company's cash account 0, "Till 2" 300 + 650.
    company.db().exec("UPDATE ask_field SET cash_sale_in_ledger = 'Y'");
    EXPECT_EQ(disagreements(company.year()), "");
    EXPECT_EQ(ledger::build_ledger(company.year(), {cash}).closing_balance(), 0);
    EXPECT_EQ(ledger::build_ledger(company.year(), {till}).closing_balance(), 950);
}

/// A voucher of two party lines against a cash line and a bank line brings in or pays out only what its cash
/// line holds, as the cash account's ledger pairs that line with the party lines, and every report agrees:
/// till 300 and bank 700 against Asha 400 and Bela 600 bring in 300; Veda 250 and Zeta 750 paid by till 500
/// and bank 500 take out 500. The till closes at 300 - 500 = -200.
TEST(OneBalance, AVoucherOfTwoPartiesAndOfCashAndBankTakesInTheRegistersWhatItsCashLineHolds) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bela = books.customer("Bela", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int zeta = books.supplier("Zeta", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    const int till = books.control_account("cash_ac");
    books.voucher("2025-06-10", samples::Nature::Receipt)
        .debit(till, 300)
        .debit(bank, 700)
        .credit(asha, 400)
        .credit(bela, 600)
        .save();
    books.voucher("2025-06-12", samples::Nature::Payment)
        .debit(veda, 250)
        .debit(zeta, 750)
        .credit(till, 500)
        .credit(bank, 500)
        .save();
    const Year year = company.year();
    EXPECT_EQ(disagreements(year), "");
    EXPECT_EQ(books::cash_received_register(year, {}).total, 300_d);
    EXPECT_EQ(books::cash_paid_register(year, {}).total, 500_d);
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), -200_d);
}

/// What a run set against open items that no entry window lets it: all but a live receipt's, payment's or
/// note's amounts, or a voucher line's, set against its own party's live bills, opening bills and balance,
/// notes or the voucher lines that its window lists, whenever they are dated, or kept as its advance (a
/// purchase's against its own party's sales too, where it buys from a customer), a draft's up to its own
/// amount. A payment against the party's bill and a receipt against a purchase from it, or either against a
/// voucher line of the party on its own side, are another program's and stand on account, and so does a
/// purchase set against a line in its supplier's credit, as a line that a purchase was set against is left
/// when another program turns it to the other side or moves it to the purchase's party, and a
/// credit note set against an item on its own side of the party's account: ours against a purchase, a
/// company's against a sale, which neither note window lists; so does money or a note set against a return
/// of its party on either side (on its own side it takes nothing), and money or a note set against another
/// party's opening bill or balance, what another program set against a cancelled bill, purchase, note or
/// return of the party, or against a stock issue or a replacement, which takes nothing while the item stands
/// so, a purchase set against another party's bill or return, which takes nothing from it, and an opening
/// bill set against a bill or purchase, its party's as the account window sets it or another's, which takes
/// nothing. Money, a note or an opening bill set against a purchase that owes its supplier nothing by itself
/// (a stock receipt or one of type A, which the payment window's list holds, or goods taken back, as another
/// program sets it) stands on account by it and is no fault. A cancelled note's splits, which its window
/// keeps for a resume, and those that another program gave a cancelled purchase take nothing and are left
/// alone.
std::vector<QString> impossible_splits(db::Connection& db) {
    const std::string party =
        "COALESCE(IF(d.dd_nature = 'O', d.paid_to, d.paid_by), n.ledcode, w.ledcode, b.ledcode, z.ledcode, "
        "q.ledcode)";
    return db.all<QString>(
        "SELECT CONCAT_WS(' ', s.vrec_type, s.v_rec_no, 'against', s.sorc_type, s.sorc_rec, s.amount) FROM "
        "rct_det s LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no AND d.dd_status <> 'X' "
        "LEFT JOIN return1 n ON s.vrec_type = 'R' AND n.return_no = s.v_rec_no AND n.salepur IN ('L', 'X') "
        "AND n.status <> 'X' "
        "LEFT JOIN vouchar w ON s.vrec_type = 'V' AND w.v_rec_no = s.v_rec_no "
        "LEFT JOIN purchase b ON s.vrec_type = 'P' AND b.pno = s.v_rec_no AND b.inv_stat <> 'X' "
        // A sale's own split, which another program writes and which takes nothing.
        "LEFT JOIN c_order z ON s.vrec_type = 'S' AND z.order_no = s.v_rec_no AND z.bil_status <> 'X' "
        // An opening bill's own split, as the account window stores it.
        "LEFT JOIN op_date q ON s.vrec_type = 'O' AND q.o_rec_no = s.v_rec_no "
        "LEFT JOIN c_order c ON s.sorc_type = 'S' AND c.order_no = s.sorc_rec AND c.ledcode = " +
        party + " LEFT JOIN purchase p ON s.sorc_type = 'P' AND p.pno = s.sorc_rec AND p.ledcode = " + party +
        " "
        // Another party's line, which the rule takes as the document's advance, among them.
        "LEFT JOIN vouchar v ON s.sorc_type = 'V' AND v.v_rec_no = s.sorc_rec AND v.transact NOT IN ('S', 'H', "
        "'I', 'E') AND (d.d_rec_no IS NULL OR d.dd_nature <> 'O' OR v.cr_dr = 'D' OR v.from_other <> 'P')"
        " AND NOT (b.pno IS NOT NULL AND NOT UPPER(v.cr_dr) IN ('D', 'C')) "
        "LEFT JOIN op_date o ON s.sorc_type = 'O' AND o.o_rec_no = s.sorc_rec "
        "LEFT JOIN return1 x ON s.sorc_type = 'R' AND x.return_no = s.sorc_rec AND x.ledcode = " +
        party +
        " AND NOT (s.vrec_type = 'R' AND x.return_no = s.v_rec_no) "
        // Any party's bill or return, which a purchase's split against it names.
        "LEFT JOIN c_order e ON s.sorc_type = 'S' AND e.order_no = s.sorc_rec "
        "LEFT JOIN return1 r ON s.sorc_type = 'R' AND r.return_no = s.sorc_rec "
        "LEFT JOIN purchase f ON s.sorc_type = 'P' AND f.pno = s.sorc_rec "
        // A cancelled note keeps its splits for a resume, and a cancelled purchase those that another program
        // gave it, and they take nothing meanwhile.
        "WHERE NOT EXISTS (SELECT 1 FROM return1 k WHERE s.vrec_type = 'R' AND k.return_no = s.v_rec_no AND "
        "k.salepur IN ('L', 'X') AND k.status = 'X') AND NOT EXISTS (SELECT 1 FROM purchase k WHERE "
        "s.vrec_type = 'P' AND k.pno = s.v_rec_no AND k.inv_stat = 'X') AND ("
        "(d.d_rec_no IS NULL AND n.return_no IS NULL AND w.v_rec_no IS NULL AND b.pno IS NULL AND "
        "z.order_no IS NULL AND q.o_rec_no IS NULL) "
        "OR (b.pno IS NOT NULL AND (s.sorc_type = 'A' OR s.sorc_type = 'S' AND e.order_no IS NULL)) "
        "OR (c.order_no IS NULL AND NOT (b.pno IS NOT NULL AND (e.order_no IS NOT NULL OR "
        "r.return_no IS NOT NULL)) AND NOT (q.o_rec_no IS NOT NULL AND (e.order_no IS NOT NULL OR "
        "f.pno IS NOT NULL)) AND "
        "p.pno IS NULL AND v.v_rec_no IS NULL AND o.o_rec_no IS NULL AND x.return_no IS NULL AND "
        "NOT (s.sorc_type = 'L' AND EXISTS (SELECT 1 FROM led_dbf l WHERE l.ledcode = s.sorc_rec)) "
        "AND s.sorc_type <> 'A') "
        "OR d.amount < (SELECT SUM(y.amount) FROM rct_det y WHERE y.vrec_type = 'D' AND y.v_rec_no = d.d_rec_no)) "
        "ORDER BY s.rct_rec_no");
}

/// The audit's list of what no window writes names none of the note windows' own shapes, nor a credit note
/// that another program set against an item on its own side of the party's account, which stands as the
/// note's advance: our credit notes of 30 to Asha against her bill of 500 and of 100 against our purchase of
/// 200 from her, hers of 20 to us against that purchase, ours of 40 to Veda against our bill of 300 to him
/// and his of 10 and 50 against our purchase of 1,000 from him and that bill.
TEST(OneBalance, CreditNotesAgainstItemsOfEitherSideAreNotNamedImpossible) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto sold_to_asha = books.sale(asha, "2025-04-05").line("Zinc", 1, 500).save();
    const auto bought_from_asha = books.purchase(asha, "2025-04-12").line("Zinc", 2, 100).save();
    const auto bought_from_veda = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto sold_to_veda = books.sale(veda, "2025-04-15").line("Zinc", 3, 100).save();
    books.credit_note_to(asha, "2025-05-01", rebate).amount(30).settles(sold_to_asha, 30).save();
    books.credit_note_from(asha, "2025-05-02", rebate).amount(20).settles(bought_from_asha, 20).save();
    books.credit_note_to(veda, "2025-05-03", rebate).amount(40).settles(sold_to_veda, 40).save();
    books.credit_note_from(veda, "2025-05-04", rebate).amount(10).settles(bought_from_veda, 10).save();
    books.credit_note_to(asha, "2025-05-05", rebate).amount(100).settles(bought_from_asha, 100).save();
    books.credit_note_from(veda, "2025-05-06", rebate).amount(50).settles(sold_to_veda, 50).save();
    EXPECT_THAT(impossible_splits(company.db()), testing::IsEmpty());
}

/// Nor money that another program set against a return of its party, on the return's own side or the other,
/// nor against another party's opening bill, opening balance or voucher line, which the rule takes as its
/// document's advance: Asha's receipt of 100 against her return, our payment of 100 to Veda against goods
/// sent back to him, Asha's receipt of 50 against Bina's opening bill OB/1, of 40 against Bina's opening
/// balance and of 30 against the line of a journal debiting Bina 200.
TEST(OneBalance, MoneyAgainstAReturnOrAnotherPartysOpeningIsNotNamedImpossible) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    const auto hers = books.sale_return(asha, "2025-04-20").line("Zinc", 2, 100).save();
    const auto his = books.purchase_return(veda, "2025-04-20").line("Zinc", 2, 100).save();
    const auto bill = books.opening_bill(bina, "OB/1", "2025-03-10", 500);
    const auto line =
        books.voucher("2025-05-01").debit(bina, 200).credit(books.expense("Rebate"), 200).save().line(0);
    // As another program stores them: each money's advance set against the item.
    for (const auto& [money, kind, item] :
         {std::tuple(books.receipt(asha, "2025-05-10", 100).save(), 'R', hers.key),
          {books.payment(veda, "2025-05-10", 100).save(), 'R', his.key},
          {books.receipt(asha, "2025-05-11", 50).save(), 'O', bill.key},
          {books.receipt(asha, "2025-05-12", 40).save(), 'L', bina},
          {books.receipt(asha, "2025-05-13", 30).save(), 'V', line.key}})
        db.exec("UPDATE rct_det SET sorc_type = ?, sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
                {kind, item, money.key});
    EXPECT_THAT(impossible_splits(db), testing::IsEmpty());
}

/// Works the company's books at random with every kind of document, and with the postings that a setting or
/// the order of their rows decides, for 400 steps or as many as RANDOM_RUN_STEPS says; with `branches`, each
/// new document on one of two branches or, now and then, on none. Documents only: a payment turned into a
/// receipt names the bank as the payer, which no window does. Gives the run, which may go on.
std::unique_ptr<samples::RandomRun> work_at_random(TestCompany& company, unsigned seed,
                                                   bool before_gst = false, bool branches = false,
                                                   bool series = false) {
    auto worked =
        std::make_unique<samples::RandomRun>(company.db(), seed, samples::RandomRun::Reach::documents);
    samples::RandomRun& run = *worked;
    run.make_every_kind();
    // Goods come back from items packed anew, some in whole cases, whose lines the books value by their
    // cases.
    run.return_goods_packed_anew();
    run.return_goods_in_cases();
    // Every kind of goods row and stock work besides, whose documents reach the accounts as well: the books
    // of odd seeds number their batches, those of even seeds leave them unnumbered.
    run.vary_goods();
    run.send_back_broken_goods();
    run.vary_stock_work();
    run.correct_strip_sizes();
    run.save_lines_as_the_windows_do();
    run.write_off_several_batches();
    run.keep_items_by_item();
    run.merge_items_packed_apart();
    run.bring_goods_back_into_their_batches();
    run.mark_returns_on_their_header();
    run.move_moved_goods();
    run.send_goods_back_as_other_programs();
    if (seed % 2 == 1)
        run.number_batches();
    run.write_vouchers_of_every_type();
    run.settle_voucher_lines();
    run.pay_in_every_mode();
    run.write_vouchers_of_the_other_types();
    run.settle_as_their_windows_list();
    run.spread_debit_notes();
    run.hand_supplier_receipts_over();
    run.settle_by_bills();
    run.write_notes_to_suppliers();
    run.resume_cancelled_notes();
    run.date_credit_notes_apart();
    run.raise_returns_against_accounts();
    run.write_service_bills();
    run.write_other_programs_kinds();
    run.write_reverse_charges();
    run.write_marks_of_other_programs();
    run.write_drafts_of_other_natures();
    run.delete_vouchers_as_other_programs();
    run.delete_drafts_as_other_programs();
    run.delete_bills_as_other_programs();
    run.cancel_as_other_programs();
    run.cancel_bills_holding_kept_goods();
    run.give_schemes_on_bills();
    run.vary_purchase_terms();
    run.take_back_at_the_counter();
    run.book_to_areas_and_salesmen();
    run.store_letters_as_other_programs();
    run.bill_job_cards_to_suppliers();
    run.sell_to_suppliers_and_buy_from_customers();
    run.raise_notes_against_parties();
    run.vary_company_settings();
    run.edit_openings_as_the_account_window_does();
    run.write_figures_of_a_crore();
    run.leave_openings_short_and_keep_bills_again();
    run.move_documents_as_other_programs();
    run.take_goods_apart_on_bills_later_cancelled();
    run.edit_sold_batches();
    run.set_money_on_its_items_side();
    run.realise_blank_cheques_as_other_programs();
    run.write_vouchers_of_several_parties_and_tills();
    run.make_bills_live_after_other_parties_money();
    run.set_money_on_its_openings_side();
    run.turn_notes_as_other_programs();
    run.set_credit_notes_on_their_items_side();
    run.turn_drafts_for_their_party();
    run.cancel_purchases_holding_their_splits();
    run.set_money_on_its_returns_side();
    run.set_money_on_other_parties_openings();
    run.set_money_on_other_parties_lines();
    run.set_credit_notes_of_the_other_shapes();
    run.move_suppliers_across_the_state();
    run.set_bills_on_their_own_side();
    run.change_parties_as_other_programs();
    run.change_receivers_as_other_programs();
    run.name_control_accounts_as_other_programs();
    run.move_parties_across_groups();
    run.set_purchases_against_returns_and_notes();
    run.set_money_against_items_later_cancelled();
    run.set_money_against_stock_issues();
    run.change_opening_bills_with_splits_as_other_programs();
    run.date_some_on_the_edges();
    run.move_documents_between_years_as_other_programs();
    run.change_set_vouchers_as_other_programs();
    run.set_money_on_account_later();
    run.name_salesmen_on_voucher_lines();
    run.move_the_bank_into_overdraft();
    run.set_money_against_purchases_owing_nothing();
    run.clear_cheques_at_the_bank();
    run.date_instruments_apart();
    run.pay_through_loans_and_parties();
    run.move_purchases_and_returns_between_years_as_other_programs();
    run.change_set_voucher_lines_as_other_programs();
    run.date_company_notes_apart();
    run.move_card_machines_into_overdraft();
    run.deal_with_money_as_other_programs();
    run.write_documents_of_no_account();
    if (series)
        run.keep_bill_series();
    run.vary_postings();
    run.date_some_before_the_year();
    run.date_some_after_the_year();
    if (before_gst)
        run.make_vat_era();
    if (branches) {
        run.put_on_two_branches();
        run.leave_some_on_no_branch();
    }
    const char* steps = std::getenv("RANDOM_RUN_STEPS");
    for (int step = 0; step < (steps ? std::max(std::atoi(steps), 1) : 400); ++step)
        run.step();
    return worked;
}

/// The running totals and every report after random work agree with one another, and so do the reports of
/// each branch that `branches` names, which with the documents of no branch make up the company.
void expect_every_report_agrees(TestCompany& company, const std::vector<int>& branches = {}) {
    ASSERT_THAT(samples::ledger_faults(company.db()), testing::IsEmpty());
    // The correction of the balances works out from the documents what their triggers kept.
    const samples::Figures kept = samples::stored_figures(company.db());
    stock::cor_bal(company.year());
    EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(company.db())), testing::IsEmpty());
    ASSERT_THAT(impossible_splits(company.db()), testing::IsEmpty());
    EXPECT_EQ(disagreements(company.year(), branches), "");
    if (!branches.empty()) {
        EXPECT_EQ(parts_of_the_company(company, branches), "");
    }
}

class OneBalanceAfterRandomWork : public testing::TestWithParam<unsigned> {};

/// The same work on books that keep bill series, whose ledgers and outstanding of each series are held too.
class OneBalanceInBillSeries : public testing::TestWithParam<unsigned> {};

TEST_P(OneBalanceInBillSeries, EveryReportOfEachSeriesAgrees) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/false, /*branches=*/false, /*series=*/true);
    expect_every_report_agrees(company);
}

/// The billed side's reports of each series agree too, where some bills' copies name another series.
TEST_P(OneBalanceInBillSeries, EveryReportOfEachSeriesOfTheBilledSideAgrees) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/false, /*branches=*/false, /*series=*/true);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

TEST_P(OneBalanceAfterRandomWork, EveryReportAgrees) {
    TestCompany company;
    work_at_random(company, GetParam());
    expect_every_report_agrees(company);
}

/// The billed side's reports after the same work agree with one another as all the documents' do: its
/// trial balance, ledgers, books, outstanding, dues and declarations take the billed documents alone.
TEST_P(OneBalanceAfterRandomWork, EveryReportOfTheBilledSideAgrees) {
    TestCompany company;
    work_at_random(company, GetParam());
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// The same work on books taxed with VAT, as in the years before GST.
class OneBalanceBeforeGst : public testing::TestWithParam<unsigned> {};

TEST_P(OneBalanceBeforeGst, EveryReportAgrees) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/true);
    expect_every_report_agrees(company);
}

/// Bills paid all in cash are their party's only by what their cards paid beyond them, and a bill not paid
/// all in cash is its party's, whatever its terms say, as the trial balance posts them. Asha's bill of 1,000
/// paid in cash with a card of 200 beside leaves her at -200; a cash sale of 500 paid 400 in cash and 100 by
/// card leaves nothing; a cash sale of 300 paid 250 in cash leaves 50 owing: -150 in all. A bill of 300 to
/// "Till 2" paid in cash with a card of 50 leaves that account at -50. The cash account takes 1,000 + 400 +
/// 250 + 300 and the bank that the card pays into 200 + 100 + 50.
TEST(OneBalance, BillsPaidInCashAreTheirPartysAsTheTrialBalancePostsThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int till = books.account("Till 2", db::group::cash);
    const int bank = books.bank("Bank");
    const int swipe = books.card("Swipe", bank);
    books.sale(asha, "2025-04-10").line("Zinc", 1, 1000).cash(1000).card(swipe, 200).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 500).cash(400).card(swipe, 100).set("cs_cr", 'S').save();
    books.sale(asha, "2025-08-10").line("Zinc", 1, 300).cash(250).set("cs_cr", 'S').save();
    books.sale(till, "2025-09-12").line("Zinc", 1, 300).cash(300).card(swipe, 50).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), -150);
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), -50);
    EXPECT_EQ(ledger::build_ledger(year, {year.settings.ac.cash_ac}).closing_balance(), 1950);
    EXPECT_EQ(ledger::build_ledger(year, {bank}).closing_balance(), 350);
}

/// A card payment hangs on its bill, so the billed side keeps the cards of its own bills alone. Asha is
/// billed 1,000 on 10/04 with 200 paid by a wallet, and given goods of 500 on 10/05 without a bill, 100 of
/// them paid by the wallet; a bill of 300 on 12/04 with 50 by the wallet is cancelled. The wallet holds 200
/// and Asha owes 800 on the billed side, 300 and 1,200 among all the documents, in the wallet's ledger, its
/// trial-balance line, Asha's dues list and the interest's principal alike; 30 paid by the wallet on cash
/// lent to no party on 12/04 is posted nowhere. The day book sums what the wallet took: 200 on 10/04 on
/// either side, 100 on 10/05 among all the documents and none on the billed side, and none on 12/04.
TEST(OneBalance, TheCardsOfABillNotBilledStandAmongAllTheDocumentsAlone) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int wallet = books.card("Wallet");
    books.sale(asha, "2025-04-10").line("Zinc", 1, 1000).cash(0).card(wallet, 200).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 500).cash(0).card(wallet, 100).unbilled().save();
    books.sale(asha, "2025-04-12")
        .line("Zinc", 1, 300)
        .cash(0)
        .card(wallet, 50)
        .set("bil_status", "X")
        .save();
    books.sale(-1, "2025-04-12").line("Zinc", 1, 80).card(wallet, 30).in_cash().set("sale_type", 'C').save();
    expect_every_report_agrees(company);
    struct Case {
        Side side;
        int in_wallet, owed, taken_in_may;
    };
    for (const Case& c : {Case{Side::A, 300, 1200, 100}, Case{Side::B, 200, 800, 0}}) {
        const Year year = company.year(c.side);
        EXPECT_EQ(ledger::build_ledger(year, {wallet}).closing_balance(), c.in_wallet);
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), c.owed);
        const posting::TrialRow* row =
            posting::compute_trial_balance(year, posting::Scope::whole(year)).account(wallet);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->bal_dr - row->bal_cr, c.in_wallet);
        Decimal listed;
        for (const dues::PartyDues& party : dues::get_data(year, {.from = day("2026-03-31"),
                                                                 .report_on = dues::ReportOn::BillDate,
                                                                 .with_advance = true,
                                                                 .parties = {asha}})
                                                .summary)
            listed += party.amount;
        EXPECT_EQ(listed, c.owed);
        for (const auto& [account, balance] : {std::pair(wallet, c.in_wallet), {asha, c.owed}}) {
            std::vector<interest::InterestEntry> entries = interest::copy_ledger(year, account);
            interest::calculate(entries, {.to = day("2026-03-31")}, year.settings);
            ASSERT_FALSE(entries.empty());
            EXPECT_EQ(-entries.back().balance, balance) << account;
        }
        std::map<QDate, Decimal> taken;
        for (const books::DayItem& item : books::day_book(year, {day("2025-04-01"), day("2025-05-31")}).items)
            if (item.section == books::Section::CardSummary)
                taken[item.date] += item.amount;
        std::map<QDate, Decimal> expected{{day("2025-04-10"), Decimal(200)}};
        if (c.taken_in_may != 0)
            expected[day("2025-05-10")] = c.taken_in_may;
        EXPECT_EQ(taken, expected);
    }
}

/// A receipt is the same on both sides, and what it set against a bill that the billed side does not hold
/// stands on account there. Asha is billed 1,000 on 10/04 and given goods of 500 on 20/04 without a bill; a
/// receipt of 700 on 05/05 sets 200 against the bill and 500 against the goods. Among all the documents she
/// owes 800 on the bill and nothing on the goods; on the billed side her ledger holds 1,000 - 700 = 300, and
/// her outstanding the bill's 800 less 500 on account (it gave 800), as on 31/05 and at the year's end.
TEST(OneBalance, WhatAReceiptSetAgainstABillNotBilledStandsOnAccountOnTheBilledSide) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const auto billed = books.sale(asha, "2025-04-10").line("Zinc", 1, 1000).cash(0).save();
    const auto goods = books.sale(asha, "2025-04-20").line("Zinc", 1, 500).cash(0).unbilled().save();
    books.receipt(asha, "2025-05-05", 700).settles(billed, 200).settles(goods, 500).save();
    expect_every_report_agrees(company);
    for (const auto& [side, owed] : {std::pair(Side::A, 800), {Side::B, 300}}) {
        const Year year = company.year(side);
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), owed);
        for (const char* as_on : {"2025-05-31", "2026-03-31"})
            EXPECT_EQ(owed_on(year, asha, false, day(as_on)), owed) << as_on;
    }
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// A company that fixes the side of its books (`LEDGER_BILL_CHAL`) has every report read that side, whichever
/// side the user works on. Asha is billed 1,000 and given goods of 500 without a bill, with 300 received on
/// account. Fixed on side A, on the user's side B her ledger holds 1,500 - 300 = 1,200, where her dues list
/// and outstanding read the billed bill alone, 1,000 - 300 = 700; fixed on B, on the user's side A, the
/// ledger holds 700, where they read both bills, 1,200.
TEST(OneBalance, AFixedSideIsTheSideOfEveryReportWhicheverSideTheUserWorksOn) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    books.sale(asha, "2025-04-10").line("Zinc", 1, 1000).cash(0).save();
    books.sale(asha, "2025-04-20").line("Zinc", 1, 500).cash(0).unbilled().save();
    books.receipt(asha, "2025-05-05", 300).save();
    for (const auto& [fixed, worked, owed] : {std::tuple('A', Side::B, 1200), {'B', Side::A, 700}}) {
        company.db().exec("UPDATE ask_field SET ledger_bill_chal = ?", {QString(fixed)});
        const Year year = company.year(worked);
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), owed) << fixed;
        EXPECT_EQ(owed_on(year, asha, false), owed) << fixed;
        EXPECT_EQ(disagreements(year), "") << fixed;
    }
}

/// Purchases booked through their vouchers whose lines were written after them. One of 400 with cartage of 20
/// paid in cash beside it, and 100 paid on it in cash: its voucher books what it leaves owing, 300, in place
/// of the purchase, its cash and its charges, so the till pays nothing for it. One of 300 with cartage of 10,
/// whose voucher lines were removed again, so that it and its cartage post by themselves. Veda is owed 300 +
/// 300 and paid 1,000 in cash, so she owes 400, as a bill's dues say; the till paid 1,000 and 10.
TEST(OneBalance, APurchaseBookedThroughItsVoucherAgreesWhicheverIsWrittenFirst) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int cartage = books.expense("Cartage");
    const int booked = books.expense("Goods Booked");
    const int till = books.control_account("cash_ac");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 1, 400)
        .charge(cartage, 20, {}, in_cash)
        .cash(100)
        .set("vno", 901)
        .save();
    books.purchase(veda, "2025-06-12")
        .line("Zinc", 1, 300)
        .charge(cartage, 10, {}, in_cash)
        .set("vno", 902)
        .save();
    write_voucher_lines(books, {{901, "2025-04-10", veda, 'C', 300},
                                {901, "2025-04-10", booked, 'D', 300},
                                {902, "2025-06-12", veda, 'C', 300},
                                {902, "2025-06-12", booked, 'D', 300}});
    company.db().exec("DELETE FROM vouchar WHERE vno = 902");
    books.payment(veda, "2025-07-01", 1000).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), 400);
    EXPECT_EQ(billprint::party_dues(year, veda), 400);
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), -1010);
}

/// A purchase of 1,000 with 100 entered as paid in cash, whose voucher books it in its own shape: Veda Cr
/// 1,000, goods Dr 600 and freight Dr 400, and a part payment of 300 on it, Veda Dr 300 and cash Cr 300. The
/// voucher's lines stand in place of the purchase and its cash, so Veda is owed 1,000 - 300 = 700 on the
/// bill, as its ledger says; after a payment of 1,000 she owes 300, and the till paid 1,300.
TEST(OneBalance, APurchaseBookedThroughAVoucherOfAnyShapeAgreesInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int goods = books.expense("Goods Booked");
    const int freight = books.expense("Freight");
    const int till = books.control_account("cash_ac");
    books.purchase(veda, "2025-04-10")
        .line("Zinc", 1, 1000)
        .cash(100)
        .set("vno", 903)
        .set("due_date", day("2025-05-10"))
        .save();
    write_voucher_lines(books, {{903, "2025-04-10", veda, 'C', 1000},
                                {903, "2025-04-10", goods, 'D', 600},
                                {903, "2025-04-10", freight, 'D', 400},
                                {903, "2025-04-10", veda, 'D', 300},
                                {903, "2025-04-10", till, 'C', 300}});
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, veda, true), 700);
    const std::vector<DueBill> due = bills_due(company.db(), day("2025-05-01"), day("2025-05-31"));
    ASSERT_EQ(due.size(), 1U);
    EXPECT_EQ(due[0].rest_amt, 700);
    books.payment(veda, "2025-07-01", 1000).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), 300);
    EXPECT_EQ(billprint::party_dues(year, veda), 300);
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), -1300);
}

/// Voucher lines counted on the days on which the ledgers post them. Veda's purchase of 1,000 of 10/07 is
/// booked through its voucher of that day, which also credits Zelmira 200 for carriage; the same voucher pays
/// Veda 400 in cash on 15/08. Her purchase of 500 of 20/09 is booked through lines of 25/08. A voucher
/// written by hand as a purchase's credits Veda 300 on 05/10 and debits Asha 150 on 12/10, and Veda is paid
/// 1,000 on 05/01. Veda stands at -1,000 on 31/07, -1,000 + 400 - 500 = -1,100 on 31/08, -1,400 on 30/11 and
/// -400 at the year's end; Zelmira at -200 and Asha at 150 from their days on.
TEST(OneBalance, VoucherLinesCountOnTheirOwnDaysForEveryParty) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int zelmira = books.supplier("Zelmira");
    const int asha = books.customer("Asha");
    const int goods = books.expense("Goods Booked");
    const int rent = books.expense("Rent");
    const int till = books.control_account("cash_ac");
    books.purchase(veda, "2025-07-10").line("Zinc", 1, 1000).set("vno", 905).save();
    books.purchase(veda, "2025-09-20").line("Zinc", 1, 500).set("vno", 906).save();
    write_voucher_lines(books, {{905, "2025-07-10", veda, 'C', 1000, 'P', 8},
                                {905, "2025-07-10", goods, 'D', 1200, 'P', 8},
                                {905, "2025-07-10", zelmira, 'C', 200, 'P', 8},
                                {905, "2025-08-15", veda, 'D', 400, 'P', 8},
                                {905, "2025-08-15", till, 'C', 400, 'P', 8},
                                {906, "2025-08-25", veda, 'C', 500, 'P', 8},
                                {906, "2025-08-25", goods, 'D', 500, 'P', 8},
                                {907, "2025-10-05", veda, 'C', 300, ' ', 8},
                                {907, "2025-10-05", rent, 'D', 300, ' ', 8},
                                {908, "2025-10-12", asha, 'D', 150, ' ', 8},
                                {908, "2025-10-12", rent, 'C', 150, ' ', 8}});
    books.payment(veda, "2026-01-05", 1000).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 1000);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-08-31")), 1100);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-11-30")), 1400);
    EXPECT_EQ(owed_on(year, veda, true, day("2026-03-31")), 400);
    EXPECT_EQ(owed_on(year, zelmira, true, day("2025-07-31")), 200);
    EXPECT_EQ(owed_on(year, asha, false, day("2025-11-30")), 150);
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -400);
    EXPECT_EQ(ledger::build_ledger(year, {zelmira}).closing_balance(), -200);
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 150);
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), -1400);
}

/// A stock receipt owes nothing by itself, but the lines of a voucher that bears its number reach the
/// accounts as the trial balance posts them: Veda is credited 300 on 12/06 and paid it on 01/07, the goods
/// account debited 300, and every report of hers stands at -300 from 12/06 to 30/06 and at 0 after.
/// In one bill series, as on a day, what a receipt set against a bill dated after that day stands on account
/// as in the outstanding of all series: bills of 800 on 01/07 and 600 on 10/08 in series 1, and a receipt of
/// 1,000 of that series on 20/07 setting 500 against the first, 300 against the second and 200 on account.
/// On 31/07 Asha owes 300 on the first bill, less 500 on account, -200, as her ledger of the series holds
/// (the outstanding of the series left out the 300 and gave 100); at the year's end 400.
TEST(OneBalance, InOneSeriesASplitAgainstALaterBillStandsOnAccountUntilItsDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series = books.insert("sl_type", {{"ser_name", "A"}});
    const auto first = books.sale(asha, "2025-07-01").line("Zinc", 1, 800).set("ser_code", series).save();
    const auto second = books.sale(asha, "2025-08-10").line("Zinc", 1, 600).set("ser_code", series).save();
    books.receipt(asha, "2025-07-20", 1000)
        .set("ser_code", series)
        .settles(first, 500)
        .settles(second, 300)
        .save();
    const Year year = company.year();
    for (const auto& [as_on, owed] : {std::pair("2025-07-31", -200), {"2026-03-31", 400}}) {
        EXPECT_EQ(owed_on(year, asha, false, day(as_on), series), owed) << as_on;
        Decimal ledger;
        const ledger::Ledger built = ledger::build_ledger(year, {asha}, {.series = series});
        ledger = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid() && row.date <= day(as_on))
                ledger += row.db_amt - row.cr_amt;
        EXPECT_EQ(ledger, owed) << as_on;
    }
    expect_every_report_agrees(company);
}

/// A customer's outstanding of each bill series (0 for all of them) at the year's end, and her ledger of it,
/// both stand at the figure given for it.
void expect_owed_in_each_series(const Year& year, int party,
                                std::initializer_list<std::pair<int, int>> owed) {
    for (const auto& [series, figure] : owed) {
        EXPECT_EQ(owed_on(year, party, false, {}, series), figure) << "series " << series;
        const ledger::Ledger built = ledger::build_ledger(year, {party}, {.series = series});
        Decimal ledger = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid())
                ledger += row.db_amt - row.cr_amt;
        EXPECT_EQ(ledger, figure) << "series " << series;
    }
}

/// Where the purchase window lists customers, a purchase bought from a customer stands in her ledger of every
/// series, but a purchase booked through its voucher stands there only by its voucher's lines of the series.
/// Asha opens with a bill of 500 of series B; we buy 300 from her on 01/06 and set 100 of it against that
/// bill, and 200 on 01/07 through a voucher whose lines name no series. Her ledger of series A holds the
/// first purchase alone, -300; of series B the bill and that purchase, 500 - 300 = 200; of all series
/// 500 - 300 - 200 = 0. The outstanding of series A gave -400 (the 100 taken off the purchase and the
/// voucher's purchase listed) and of series B 100 (the bill whole); of all series it stood at 0, as now.
TEST(OneBalance, InOneSeriesAPurchaseFromTheCustomerStandsAsHerLedgerOfTheSeriesTakesIt) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int goods = books.expense("Goods");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y', pur_party_list = 1");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto opening = books.opening_bill(asha, "OB1", "2025-03-12", 500, {{"ser_code", series_b}});
    books.purchase(asha, "2025-06-01").line("Zinc", 3, 100).settles(opening, 100).save();
    const int pno = books.purchase(asha, "2025-07-01").line("Zinc", 2, 100).save().key;
    const int vno = books.voucher("2025-07-01").credit(asha, 200).debit(goods, 200).save().key;
    company.db().exec("UPDATE purchase SET vno = ? WHERE pno = ?", {vno, pno});
    company.db().exec("UPDATE vouchar SET transact = 'H', from_other = 'P' WHERE vno = ?", {vno});
    expect_owed_in_each_series(company.year(), asha, {{series_a, -300}, {series_b, 200}, {0, 0}});
    expect_every_report_agrees(company);
}

/// A customer's return beside another party's bill goes by the bill's series in every report of one series,
/// whatever series it names, as the bill it is part of does. Asha is billed 500 in series A on 05/04; Veda
/// 1,000 in series B on 10/04; beside Veda's bill Asha returns 100 on 14/04 in a return naming series A and
/// 40 on 15/04 in one naming none. Asha's ledger of series A holds her bill alone, 500, of series B both
/// returns, -140, of all series 360; Veda's 1,000 in series B and all, 0 in series A. The outstanding of
/// series A took the first return off Asha, 400, and of series B left both out, 0.
TEST(OneBalance, InOneSeriesAReturnBesideAnotherPartysBillGoesByTheBillsSeries) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.customer("Veda");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto bill = books.sale(veda, "2025-04-10").line("Zinc", 10, 100).set("ser_code", series_b).save();
    books.return_beside(bill, asha, "2025-04-14").line("Zinc", 1, 100).set("ser_code", series_a).save();
    books.return_beside(bill, asha, "2025-04-15").line("Zinc", 1, 40).save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 500}, {series_b, -140}, {0, 360}});
    expect_owed_in_each_series(company.year(), veda, {{series_a, 0}, {series_b, 1000}, {0, 1000}});
    expect_every_report_agrees(company);
}

/// What such a return set against items goes by the bill's series too, as the return does. Asha is billed
/// 1,000 in series A on 05/04 and Veda 800 in series B on 10/04; beside Veda's bill Asha returns 100 on 14/04
/// naming series A, and another program set 60 of it against Asha's bill (no window sets such a return
/// against items, so the audit of what windows allow is not run here). Series A: the bill whole, 1,000;
/// series B: the return, -100 (60 on account, 40 unadjusted); all series 900. The outstanding took the 60
/// off the bill in series A, 940, and left only the return's 40 in series B.
TEST(OneBalance, InOneSeriesWhatAReturnBesideABillSetAgainstItemsGoesByTheBillsSeries) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.customer("Veda");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto own = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto bill = books.sale(veda, "2025-04-10").line("Zinc", 8, 100).set("ser_code", series_b).save();
    books.return_beside(bill, asha, "2025-04-14")
        .line("Zinc", 1, 100)
        .set("ser_code", series_a)
        .settles(own, 60)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 1000}, {series_b, -100}, {0, 900}});
}

/// On side B every report of one series reads a bill's series from the bill's copy there, which another
/// program may have given another series than the bill. Asha's bill of 1,000 of 10/04 is of series A, its
/// copy of series B; she returns 100 beside it on 14/04 in a return naming series A, and is billed 300 in
/// series A on 20/04. Side B: series A 300, series B 1,000 - 100 = 900, all 1,200; side A: series A
/// 1,000 - 100 + 300 = 1,200, series B 0. Side B's ledger of series A took the return by the bill's
/// series on side A, 300 - 100 = 200, and of series B left it out, 1,000.
TEST(OneBalance, OnSideBEveryReportOfASeriesReadsTheBillsSeriesFromItsCopy) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto bill = books.sale(asha, "2025-04-10").line("Zinc", 10, 100).set("ser_code", series_a).save();
    company.db().exec("UPDATE bsales SET ser_code = ? WHERE order_no = ?", {series_b, bill.key});
    books.return_beside(bill, asha, "2025-04-14").line("Zinc", 1, 100).set("ser_code", series_a).save();
    books.sale(asha, "2025-04-20").line("Zinc", 3, 100).set("ser_code", series_a).save();
    expect_owed_in_each_series(company.year(Side::B), asha, {{series_a, 300}, {series_b, 900}, {0, 1200}});
    expect_owed_in_each_series(company.year(), asha, {{series_a, 1200}, {series_b, 0}, {0, 1200}});
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// On side B a purchase that was not billed stands in no account, so what it set against the bills of the
/// customer who sold it pays nothing of them there. Asha is billed 1,000 on 10/04 and sold 500 on 12/04 not
/// billed; we buy 300 from her on 05/05, not billed, and set 200 of it against the first bill and 100 against
/// the second. Side A: 1,000 + 500 - 300 = 1,200 in her ledger and outstanding alike. Side B holds the first
/// bill alone: 1,000, where the outstanding took the 200 off that bill and stood the 100 on account, 700.
TEST(OneBalance, OnSideBAPurchaseNotBilledPaysNothingOfTheBillsOfTheCustomerWhoSoldIt) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    const auto billed = books.sale(asha, "2025-04-10").line("Zinc", 10, 100).save();
    const auto not_billed = books.sale(asha, "2025-04-12").line("Zinc", 5, 100).unbilled().save();
    books.purchase(asha, "2025-05-05")
        .line("Zinc", 3, 100)
        .unbilled()
        .settles(billed, 200)
        .settles(not_billed, 100)
        .save();
    for (const auto& [side, owed] : {std::pair{Side::A, 1200}, {Side::B, 1000}}) {
        const Year year = company.year(side);
        EXPECT_EQ(owed_on(year, asha, false), owed) << "side " << static_cast<char>(side);
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), owed)
            << "side " << static_cast<char>(side);
    }
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// On side B what a receipt of one series set against a bill that was not billed stands on account in that
/// series, whatever series side A gives the bill, as side B's ledger of the series credits the receipt and
/// charges the bill to no one. Asha is sold 500 on 10/04 not billed, of series B, and another program sets
/// 300 of a receipt of series A of 20/04 against it. Side B: series A -300, series B 0, all -300, where the
/// outstanding of series A looked for the bill among those of series A on side A and lost the 300, 0. Side
/// A: series A -300 (on account), series B 500, all 200.
TEST(OneBalance, OnSideBInOneSeriesWhatWasSetAgainstABillNotBilledStandsOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto bill =
        books.sale(asha, "2025-04-10").line("Zinc", 5, 100).set("ser_code", series_b).unbilled().save();
    books.receipt(asha, "2025-04-20", 300).set("ser_code", series_a).settles(bill, 300).save();
    expect_owed_in_each_series(company.year(Side::B), asha, {{series_a, -300}, {series_b, 0}, {0, -300}});
    expect_owed_in_each_series(company.year(), asha, {{series_a, -300}, {series_b, 500}, {0, 200}});
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// A debit note of one series that another program set against a credit note of another stands whole in its
/// series, as the series' ledger holds it. Asha is charged 100 by a debit note of series A on 06/04 and
/// credited 60 by a credit note of series B on 10/04, and the debit note set 40 against the credit note.
/// Series A: 100 (the outstanding took the 40 off the note and stood it on account as well, 20); series B:
/// -60; all series 100 - 60 = 40, the debit note open at 60 and the credit note at 20.
TEST(OneBalance, InOneSeriesADebitNoteSetAgainstANoteOfAnotherSeriesStandsWhole) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rebate = books.expense("Rebate");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto debit =
        books.debit_note_to(asha, "2025-04-06", rebate).amount(100).set("ser_code", series_a).save();
    const auto credit =
        books.credit_note_to(asha, "2025-04-10", rebate).amount(60).set("ser_code", series_b).save();
    books.insert("rct_det", {{"vrec_type", "R"},
                             {"v_rec_no", debit.key},
                             {"sorc_type", "R"},
                             {"sorc_rec", credit.key},
                             {"amount", 40}});
    company.db().exec("UPDATE return1 SET adj_amt = 40 WHERE return_no = ?", {credit.key});
    expect_owed_in_each_series(company.year(), asha, {{series_a, 100}, {series_b, -60}, {0, 40}});
    expect_every_report_agrees(company);
}

/// Asha's books where the company keeps two bill series, A and B, and an account to raise notes against.
class OneBalanceInTwoSeries : public testing::Test {
protected:
    OneBalanceInTwoSeries() { company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'"); }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int rebate = books.expense("Rebate");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
};

/// A payment to a customer, which names no series, stands in her ledger of every series, as a purchase from
/// her does: so too in the outstanding of each series, with its advance, and with what it set against an item
/// that the series does not list on account. Asha is billed 500 in series A on 05/04; we buy 300 from her on
/// 01/06 and pay her 300 on 10/06, 200 of it against that purchase and 100 on account; she is credited 60 by
/// a credit note of series B on 15/06, and paid 60 against it on 20/06. Series A: 500 - 300 + 300 + 60 = 560
/// (the outstanding left out the advance and the 60: 400); series B: -300 + 300 - 60 + 60 = 0 (it gave -160,
/// the credit note whole and the second payment nowhere); all series 500.
TEST_F(OneBalanceInTwoSeries, APaymentToTheCustomerStandsAsHerLedgerOfEachSeriesTakesIt) {
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto bought = books.purchase(asha, "2025-06-01").line("Zinc", 3, 100).save();
    books.payment(asha, "2025-06-10", 300).settles(bought, 200).advance(100).save();
    const auto credit =
        books.credit_note_to(asha, "2025-06-15", rebate).amount(60).set("ser_code", series_b).save();
    books.payment(asha, "2025-06-20", 60).settles(credit, 60).save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 560}, {series_b, 0}, {0, 500}});
    expect_every_report_agrees(company);
}

/// A company's note to a customer stands in her ledger of every series, whatever series it names: so too in
/// the outstanding of each series, with what it set against her items, and what it set against an item that
/// the series does not list on account. Asha is billed 500 in series A on 05/04 and 200 in series B on 06/04,
/// and credits us 30 by a credit note of series B on 03/07. A company's credit note raises what she owes by
/// 50 on 04/07 and sets 30 against her credit note; its debit note lowers it by 100 on 05/07 and sets 40
/// against the first bill and 60 against the second. Series A: 500 + 50 - 100 = 450; series B: 200 + 50 - 100
/// - 30 = 120; all series 700 + 50 - 100 - 30 = 620.
TEST_F(OneBalanceInTwoSeries, ACompanysNoteToTheCustomerStandsAsHerLedgerOfEachSeriesTakesIt) {
    const auto first = books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto second = books.sale(asha, "2025-04-06").line("Zinc", 2, 100).set("ser_code", series_b).save();
    const auto hers =
        books.credit_note_to(asha, "2025-07-03", rebate).amount(30).set("ser_code", series_b).save();
    books.credit_note_from(asha, "2025-07-04", rebate).amount(50).settles(hers, 30).save();
    books.debit_note_from(asha, "2025-07-05", rebate)
        .amount(100)
        .settles(first, 40)
        .settles(second, 60)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 450}, {series_b, 120}, {0, 620}});
    expect_every_report_agrees(company);
}

/// A voucher line that names a bill series stands in the customer's ledger of that series, and so in her
/// outstanding of it, with what it set against her items and what was set against it. Asha is billed 1,000
/// in series A on 05/04 and charged 300 by a journal of series A on 10/04; a journal of series B credits her
/// 100 on 12/04, kept as its line's advance; a receipt of series A of 500 on 20/04 sets 200 against the bill
/// and 300 against the journal's line. Series A: 1,000 + 300 - 500 = 800 (the outstanding listed no line and
/// stood the 300 on account: 500); series B: -100 (it gave nothing); all series 700.
TEST_F(OneBalanceInTwoSeries, AVoucherLineOfASeriesStandsAsHerLedgerOfThatSeriesTakesIt) {
    const auto bill = books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto charged =
        books.voucher("2025-04-10").credit(rebate, 300).debit(asha, 300).set("ser_code", series_a).save();
    books.voucher("2025-04-12")
        .debit(rebate, 100)
        .credit(asha, 100)
        .advance(100)
        .set("ser_code", series_b)
        .save();
    books.receipt(asha, "2025-04-20", 500)
        .set("ser_code", series_a)
        .settles(bill, 200)
        .settles(charged.line(1), 300)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 800}, {series_b, -100}, {0, 700}});
    expect_every_report_agrees(company);
}

/// A note of another party raised against the customer's account stands in her ledger of every series,
/// whatever series it names, and so in her outstanding of each series. Asha is billed 1,000 in series A on
/// 05/04; Veda's credit note of series B of 200 on 10/05 is raised against Asha, crediting her, and our
/// credit note to Veda of no series of 50 on 11/05 too, debiting her. Series A: 1,000 - 200 + 50 = 850 (the
/// outstanding left both notes out: 1,000); series B: -200 + 50 = -150 (0); all series 850.
/// A journal of series A that debits her is set against a line of series B crediting her: in series A she
/// owes the bill and the whole debit, 1,000 + 150 = 1,150 (it took the 150 off there: 850), in series B the
/// whole credit, -200, and in all series 950 (it took the debit whole beside what it set: 1,100).
TEST_F(OneBalanceInTwoSeries, ADebitLineSetAgainstALineOfAnotherSeriesStandsAsHerLedgerOfEachSeriesTakesIt) {
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto credited =
        books.voucher("2025-04-10").debit(rebate, 200).credit(asha, 200).set("ser_code", series_b).save();
    books.voucher("2025-04-12")
        .credit(rebate, 150)
        .debit(asha, 150)
        .settles(credited.line(1), 150)
        .set("ser_code", series_a)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 1150}, {series_b, -200}, {0, 950}});
    expect_every_report_agrees(company);
}

/// A journal that debits her is set against a purchase bought from her, which stands in every series. Asha
/// is billed 1,000 in series A on 05/04; we buy 300 from her on 01/06, and a journal of series A of 10/06
/// debits her 300 against that purchase. Series A: 1,000 - 300 + 300 = 1,000; series B holds the purchase
/// alone, -300 (the outstanding took the journal's 300 off it there: 0); all series 1,000. Bina likewise,
/// but her journal names no series: series A 1,000 - 300 = 700 (1,000), series B -300 (0), all 1,000.
TEST_F(OneBalanceInTwoSeries, ADebitLineSetAgainstAPurchaseFromHerStandsAsHerLedgerOfEachSeriesTakesIt) {
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto bought = books.purchase(asha, "2025-06-01").line("Zinc", 3, 100).save();
    books.voucher("2025-06-10")
        .credit(rebate, 300)
        .debit(asha, 300)
        .settles(bought, 300)
        .set("ser_code", series_a)
        .save();
    const int bina = books.customer("Bina");
    books.sale(bina, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto from_bina = books.purchase(bina, "2025-06-01").line("Zinc", 3, 100).save();
    books.voucher("2025-06-10").credit(rebate, 300).debit(bina, 300).settles(from_bina, 300).save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 1000}, {series_b, -300}, {0, 1000}});
    expect_owed_in_each_series(company.year(), bina, {{series_a, 700}, {series_b, -300}, {0, 1000}});
    expect_every_report_agrees(company);
}

/// A journal of one series that debits a customer and is set against purchases from her stands in that
/// series alone, with what it set, while the purchases stand in every series. Asha is billed 500 in series A
/// on 05/04; we buy 300 from her on 01/06 and 200 on 02/06, the second not billed; a journal of series B of
/// 10/06 debits her 250, setting 120 against the first purchase, 100 against the second and 30 on account.
/// Side A: series A 500 - 300 - 200 = 0 (the outstanding took the 220 off the purchases there too: 220),
/// series B -500 + 250 = -250, all 250. Side B, which holds the first purchase alone: series A 500 - 300 =
/// 200 (320), series B -300 + 250 = -50 (the 100 set against the purchase not billed was lost: -150), all
/// 450.
TEST_F(OneBalanceInTwoSeries, ADebitLineSetAgainstPurchasesFromHerStandsInItsOwnSeriesAlone) {
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto first = books.purchase(asha, "2025-06-01").line("Zinc", 3, 100).save();
    const auto second = books.purchase(asha, "2025-06-02").line("Zinc", 2, 100).unbilled().save();
    books.voucher("2025-06-10")
        .credit(rebate, 250)
        .debit(asha, 250)
        .settles(first, 120)
        .settles(second, 100)
        .advance(30)
        .set("ser_code", series_b)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 0}, {series_b, -250}, {0, 250}});
    expect_owed_in_each_series(company.year(Side::B), asha, {{series_a, 200}, {series_b, -50}, {0, 450}});
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// A debit note of ours to a customer ('X') of one series set against purchases from her stands in that
/// series alone, with what it set, as a journal's debit line does, while the purchases stand in every series.
/// Asha is billed 500 in series A on 05/04; we buy 300 from her on 01/06 and 200 on 02/06, the second not
/// billed; a debit note of series B of 10/06 debits her 250, setting 120 against the first purchase, 100
/// against the second and keeping 30 on account. Side A: series A 500 - 300 - 200 = 0, series B -500 + 250 =
/// -250, all 250. Side B, which holds the first purchase alone: series A 500 - 300 = 200, series B -300 + 250
/// = -50, all 450.
TEST_F(OneBalanceInTwoSeries, ADebitNoteSetAgainstPurchasesFromHerStandsInItsOwnSeriesAlone) {
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto first = books.purchase(asha, "2025-06-01").line("Zinc", 3, 100).save();
    const auto second = books.purchase(asha, "2025-06-02").line("Zinc", 2, 100).unbilled().save();
    books.debit_note_to(asha, "2025-06-10", rebate)
        .amount(250)
        .settles(first, 120)
        .settles(second, 100)
        .set("ser_code", series_b)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 0}, {series_b, -250}, {0, 250}});
    expect_owed_in_each_series(company.year(Side::B), asha, {{series_a, 200}, {series_b, -50}, {0, 450}});
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// The same debit note on other days, held as on each day. Bina is billed 500 in series A on 05/04, sells us
/// 300 on 01/06 and 200 not billed on 02/06, and her debit note of series B of 250 is dated 10/08: as on
/// 31/07 series A 500 - 500 = 0, series B -500, all 0; from 31/08 series B -250, all 250. Cara is billed 500
/// in series A on 05/04 and debited 250 by a note of series B of 10/06 that sets 120 against her purchase of
/// 300 of 10/08, dated later: as on 31/07 series A 500, series B 250 (the 120 on account until that day), all
/// 750; from 31/08 series A 500 - 300 = 200, series B -300 + 250 = -50, all 450. Dina's note names no series:
/// billed 1,000 in series A, 300 bought from her on 01/06 and a note of 10/06 debiting her 300 against it:
/// from 30/06 series A 1,000 - 300 = 700, series B -300, all 1,000, as her ledger of each series has it.
TEST_F(OneBalanceInTwoSeries, ADebitNoteSetAgainstPurchasesFromHerStandsInItsSeriesOnEveryDay) {
    company.db().exec("UPDATE ask_field SET pur_party_list = 1");
    const int bina = books.customer("Bina");
    books.sale(bina, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto billed = books.purchase(bina, "2025-06-01").line("Zinc", 3, 100).save();
    const auto unbilled = books.purchase(bina, "2025-06-02").line("Zinc", 2, 100).unbilled().save();
    books.debit_note_to(bina, "2025-08-10", rebate)
        .amount(250)
        .settles(billed, 120)
        .settles(unbilled, 100)
        .set("ser_code", series_b)
        .save();
    const int cara = books.customer("Cara");
    books.sale(cara, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto later = books.purchase(cara, "2025-08-10").line("Zinc", 3, 100).save();
    books.debit_note_to(cara, "2025-06-10", rebate)
        .amount(250)
        .settles(later, 120)
        .set("ser_code", series_b)
        .save();
    const int dina = books.customer("Dina");
    books.sale(dina, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    const auto from_dina = books.purchase(dina, "2025-06-01").line("Zinc", 3, 100).save();
    books.debit_note_to(dina, "2025-06-10", rebate).amount(300).settles(from_dina, 300).save();
    struct Case {
        int party;
        const char* as_on;
        int series_a_owed, series_b_owed, all_owed;
    };
    const Year year = company.year();
    for (const Case& c : {Case{bina, "2025-07-31", 0, -500, 0},
                          {bina, "2025-08-31", 0, -250, 250},
                          {bina, "2026-03-31", 0, -250, 250},
                          {cara, "2025-07-31", 500, 250, 750},
                          {cara, "2025-08-31", 200, -50, 450},
                          {cara, "2026-03-31", 200, -50, 450},
                          {dina, "2025-06-30", 700, -300, 1000},
                          {dina, "2026-03-31", 700, -300, 1000}})
        for (const auto& [series, owed] :
             {std::pair{series_a, c.series_a_owed}, {series_b, c.series_b_owed}, {0, c.all_owed}})
            EXPECT_EQ(owed_on(year, c.party, false, day(c.as_on), series), owed)
                << c.party << " as on " << c.as_on << " series " << series;
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// Money that debits a customer set against a credit of hers dated later stands on account until that day,
/// as her ledger holds it. Asha, Bina and Cara are each billed 1,000 on 05/04. On 10/07 a journal debits Asha
/// 300 against a company's debit note to her of 300 dated 10/08; a journal debits Bina 300 against our
/// credit note to her of 300 dated 10/08; we pay Cara 300 against such a credit note. As on 31/07 each owes
/// 1,000 + 300 = 1,300 (the outstanding gave 1,000, the 300 set against a credit not yet listed), and from
/// 31/08 1,000 + 300 - 300 = 1,000.
TEST(OneBalance, MoneyDebitingACustomerAgainstHerLaterCreditStandsOnAccountUntilItsDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int rebate = books.expense("Rebate");
    struct Case {
        const char* name;
        std::function<void(int)> debit_against_a_later_credit;
    };
    const std::vector<Case> cases{
        {"Asha",
         [&](int party) {
             const auto note = books.debit_note_from(party, "2025-08-10", rebate).amount(300).save();
             books.voucher("2025-07-10").credit(rebate, 300).debit(party, 300).settles(note, 300).save();
         }},
        {"Bina",
         [&](int party) {
             const auto note = books.credit_note_to(party, "2025-08-10", rebate).amount(300).save();
             books.voucher("2025-07-10").credit(rebate, 300).debit(party, 300).settles(note, 300).save();
         }},
        {"Cara",
         [&](int party) {
             const auto note = books.credit_note_to(party, "2025-08-10", rebate).amount(300).save();
             books.payment(party, "2025-07-10", 300).settles(note, 300).save();
         }},
    };
    std::vector<int> parties;
    for (const Case& c : cases) {
        const int party = books.customer(c.name, {{"balmthd", "B"}});
        books.sale(party, "2025-04-05").line("Zinc", 10, 100).save();
        c.debit_against_a_later_credit(party);
        parties.push_back(party);
    }
    const Year year = company.year();
    for (const int party : parties) {
        EXPECT_EQ(owed_on(year, party, false, day("2025-07-31")), 1300) << party;
        EXPECT_EQ(owed_on(year, party, false, day("2025-08-31")), 1000) << party;
        EXPECT_EQ(owed_on(year, party, false), 1000) << party;
    }
    EXPECT_EQ(disagreements(year), "");
}

TEST_F(OneBalanceInTwoSeries, ANoteOfAnotherPartyAgainstHerStandsAsHerLedgerOfEachSeriesTakesIt) {
    const int veda = books.supplier("Veda");
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    books.credit_note_from(veda, "2025-05-10", asha).amount(200).set("ser_code", series_b).save();
    books.credit_note_to(veda, "2025-05-11", asha).amount(50).save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 850}, {series_b, -150}, {0, 850}});
}

/// A receipt of one series is offered, besides that series' bills, the items that no series holds, as its
/// window lists them; a note of no series may be set against a bill of a series. Asha opens at 1,000 with no
/// bills, is sold 600 in series A on 01/07 and charged 200 by a journal on 05/07; a receipt of series A of
/// 900 on 20/07 sets 300 against her opening, 100 against the journal's line, 400 against the bill and keeps
/// 100 on account; a credit note of no series of 50 on 22/07 sets all of it against the bill. Her ledger of
/// series A holds the bill and the receipt alone: 600 - 900 = -300, and so does her outstanding of the
/// series, the bill open at 200 and 500 on account (it gave 50: the bill at 150 and 100 on account). Of all
/// series she owes 700 + 100 + 150 - 100 = 850, as before.
TEST(OneBalance, InOneSeriesWhatItsReceiptSetsAgainstItemsOfNoSeriesStandsOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rent = books.expense("Rent");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series = books.insert("sl_type", {{"ser_name", "A"}});
    books.opening_balance(asha, 1000);
    const auto bill = books.sale(asha, "2025-07-01").line("Zinc", 1, 600).set("ser_code", series).save();
    const auto journal = books.voucher("2025-07-05").debit(asha, 200).credit(rent, 200).save();
    books.receipt(asha, "2025-07-20", 900)
        .set("ser_code", series)
        .settles({.kind = samples::Kind::OpeningBalance, .key = asha}, 300)
        .settles(journal.line(0), 100)
        .settles(bill, 400)
        .save();
    books.credit_note_to(asha, "2025-07-22", rent).amount(50).settles(bill, 50).save();
    const Year year = company.year();
    for (const auto& [of_series, owed] : {std::pair(series, -300), {0, 850}}) {
        EXPECT_EQ(owed_on(year, asha, false, {}, of_series), owed) << of_series;
        EXPECT_EQ(ledger::build_ledger(year, {asha}, {.series = of_series}).closing_balance(), owed)
            << of_series;
    }
    expect_every_report_agrees(company);
}

/// A note cancelled in its window owes nothing, so what another document set against it is that document's on
/// account again: Veda's debit note of 250 on 10/06, against which his credit note of 100 on 15/06 is set
/// whole. Once the debit note is cancelled his ledger stands at the credit note's 100, and so does his
/// outstanding, the 100 on account (it gave 0: the credit note stood used against a note that no report
/// lists).
TEST(OneBalance, WhatWasSetAgainstACancelledNoteStandsOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const auto debit = books.debit_note_from(veda, "2025-06-10", freight).amount(250).save();
    books.credit_note_from(veda, "2025-06-15", freight).amount(100).settles(debit, 100).save();
    notes::set_cancelled(company.year(), debit.key, true);
    EXPECT_EQ(ledger::build_ledger(company.year(), {veda}).closing_balance(), 100);
    EXPECT_EQ(company.db().value<QString>("SELECT CONCAT(sorc_type, sorc_rec, ' ', amount) FROM rct_det"),
              "A0 100.00");
    expect_every_report_agrees(company);
}

/// Sale vouchers of the voucher window ('S' lines): Asha is charged 500 on 10/07 and credited 80 on 20/08,
/// and Veda charged 45 on 05/10. Asha owes 500 on 31/07 and 420 from 31/08, as her ledger holds (her
/// outstanding gave 0 and -80), and Veda's ledger stands at 45.
TEST(OneBalance, TheLinesOfASaleVoucherCountForTheirPartiesInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int asha = books.customer("Asha");
    const int sales = books.expense("Voucher Sales");
    for (const auto& [vno, date, account, side, amount] :
         std::vector<std::tuple<int, const char*, int, char, int>>{{940, "2025-07-10", asha, 'D', 500},
                                                                   {940, "2025-07-10", sales, 'C', 500},
                                                                   {941, "2025-08-20", sales, 'D', 80},
                                                                   {941, "2025-08-20", asha, 'C', 80},
                                                                   {942, "2025-10-05", veda, 'D', 45},
                                                                   {942, "2025-10-05", sales, 'C', 45}})
        books.insert("vouchar", {{"vno", vno},
                                 {"date", day(date)},
                                 {"ledcode", account},
                                 {"cr_dr", side},
                                 {"amount", amount},
                                 {"transact", 'S'},
                                 {"nature", 2}});
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 500);
    EXPECT_EQ(owed_on(year, asha, false, day("2025-08-31")), 420);
    EXPECT_EQ(owed_on(year, veda, true), -45);
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 420);
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), 45);
}

TEST(OneBalance, TheVoucherLinesOfAStockReceiptReachTheLedgersAsTheTrialBalancePostsThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int goods = books.expense("Goods Booked");
    books.purchase(veda, "2025-06-10").line("Zinc", 1, 300).set("inv_type", 'R').set("vno", 909).save();
    write_voucher_lines(
        books, {{909, "2025-06-12", veda, 'C', 300, 'P', 8}, {909, "2025-06-12", goods, 'D', 300, 'P', 8}});
    books.payment(veda, "2025-07-01", 300).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), 0);
    EXPECT_EQ(ledger::build_ledger(year, {goods}).closing_balance(), 300);
}

/// The same work with each document on one of two branches, or now and then on none: each branch's ledgers
/// and trial balances agree as the whole books' do, and the branches with the documents of no branch add up
/// to the company.
class OneBalanceOnTwoBranches : public testing::TestWithParam<unsigned> {};

TEST_P(OneBalanceOnTwoBranches, EveryReportOfEachBranchAgrees) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/false, /*branches=*/true);
    expect_every_report_agrees(company, {1, 2});
}

struct Carried {
    int l_y_code = 0;
    int ledcode = 0;
    Decimal opening; ///< debit above 0
};
DB_ROW(Carried, l_y_code, ledcode, opening)

struct CarriedBill {
    int ledcode = 0; ///< in the year before
    QString link;
    Decimal amount; ///< debit above 0
};
DB_ROW(CarriedBill, ledcode, link, amount)

/// The bills that stand open at the year's end in the outstanding of the bill-wise parties that `group`
/// holds, by party and by the key of each bill, debit above 0: its sales and purchases, whichever kind of
/// party it is.
std::map<int, std::map<QString, Decimal>> open_bills(const Year& year, const char* group) {
    const bool suppliers = std::string_view(group) == db::group::suppliers;
    OutstandingRequest request{.with_unadjusted = true};
    for (const int party : year.db.all<int>(
             "SELECT ledcode FROM led_dbf WHERE balmthd = 'B' AND org_group = ? ORDER BY ledcode", {group}))
        request.parties.push_back({.ledcode = party});
    std::map<int, std::map<QString, Decimal>> bills;
    for (const OutstandingRow& row :
         (suppliers ? supplier_outstanding : customer_outstanding)(year, request).rows)
        if (row.kind == RowKind::Item && !row.outstanding().is_zero() &&
            (row.sorc_id.startsWith('S') || row.sorc_id.startsWith('P')))
            bills[row.ledcode][row.sorc_id] += suppliers ? -row.outstanding() : row.outstanding();
    return bills;
}

/// The next year opens each party, bank and the cash account at its ledger's closing balance, and a
/// bill-wise party that owes, or a supplier either way, with the very bills that its outstanding leaves open
/// at the year's end. Answers where it does not, a line each.
std::string carried_apart(TestCompany& company) {
    const Year year = company.year();
    std::vector<int> codes = year.db.all<int>(
        "SELECT ledcode FROM led_dbf WHERE org_group IN (?, ?, ?, ?) OR ledcode = ? ORDER BY ledcode",
        {db::group::customers, db::group::suppliers, db::group::bank, db::group::bank_overdraft,
         year.settings.ac.cash_ac});
    std::map<int, Decimal> closing;
    ledger::each_ledger(year, codes, {}, [&](std::size_t place, const ledger::Ledger& built) {
        closing[codes[place]] = built.closing_balance();
    });
    std::map<int, std::map<QString, Decimal>> bills = open_bills(year, db::group::customers);
    bills.merge(open_bills(year, db::group::suppliers));

    const admin::CarryResult made =
        admin::create_next_year({test_server(), company.base_name(), TestCompany::ccode, Side::A, true},
                                {.items = false, .balances = true, .heads = true, .stock = false});
    db::Connection next = open_next_year(company, made);
    std::string apart;
    for (const Carried& account : next.all<Carried>(
             "SELECT l_y_code, ledcode, IF(opbalnat = 'C', -opbal, IF(opbalnat = 'D', opbal, 0)) AS opening "
             "FROM led_dbf WHERE l_y_code IN (?)",
             {db::list(codes)}))
        if (account.opening != closing[account.l_y_code])
            apart += std::to_string(account.l_y_code) + ": closes at " + money(closing[account.l_y_code]) +
                     ", opens at " + money(account.opening) + "\n";
    std::map<int, std::map<QString, Decimal>> carried;
    for (
        const CarriedBill& bill : next.all<CarriedBill>(
            "SELECT l.l_y_code AS ledcode, TRIM(o.l_y_code) AS link, IF(IF(o.nature = '', l.opbalnat, o.nature) "
            "= 'C', -o.amount, o.amount) AS amount FROM op_date o JOIN led_dbf l USING (ledcode) "
            "WHERE o.l_y_code LIKE 'S%' OR o.l_y_code LIKE 'P%'"))
        carried[bill.ledcode][bill.link] += bill.amount;
    for (const auto& [party, open] : bills) {
        // A customer that is owed opens with its balance alone, and a party that closes at nothing with no
        // bills.
        const bool suppliers = year.db.exists("SELECT 1 FROM led_dbf WHERE ledcode = ? AND org_group = ?",
                                              {party, db::group::suppliers});
        if ((!suppliers && closing[party] <= Decimal()) || closing[party].is_zero())
            continue;
        for (const auto& [key, amount] : open)
            // A bill settled beyond its amount is no bill in the next year: what it was overpaid stands on
            // account there. A sale is owed to us and a purchase by us, whoever the party.
            if ((key.startsWith('P') ? amount < Decimal() : amount > Decimal()) &&
                carried[party][key] != amount)
                apart += std::to_string(party) + " " + key.toStdString() + ": open " + money(amount) +
                         ", carried " + money(carried[party][key]) + "\n";
    }
    for (const auto& [party, open] : carried)
        for (const auto& [key, amount] : open)
            if (!bills[party].contains(key))
                apart += std::to_string(party) + " " + key.toStdString() + ": carried " + money(amount) +
                         ", not open\n";
    return apart;
}

TEST_P(OneBalanceAfterRandomWork, TheNextYearOpensAsThisOneCloses) {
    TestCompany company;
    work_at_random(company, GetParam());
    ASSERT_THAT(impossible_splits(company.db()), testing::IsEmpty());
    EXPECT_EQ(carried_apart(company), "");
}

/// A carry of the balances and of every kind of pending document that it can bring over.
/// Makes the next year with its balances and every kind of pending document that the carry can bring over.
db::Connection carry_with_documents(TestCompany& company) {
    return one_balance::open_next_year(company, one_balance::carry_next_year(company));
}

/// What a bank's reconciliation holds on a day: its opening and every posting up to that day.
Decimal reconciled_on(const ledger::Ledger& reconciled, QDate day) {
    Decimal in_the_bank = reconciled.r_op_bal();
    for (const ledger::Row& row : reconciled.rows)
        if (row.date.isValid() && row.date <= day)
            in_the_bank += row.db_amt - row.cr_amt;
    return in_the_bank;
}

/// Each carried bank's reconciliation of the next year, which reads this year's books, opens at its ledger's
/// opening less what was on its way to the bank on the first day, which is what this year's ledger closed
/// at beyond its reconciliation on the last day; and it differs from its ledger by the cheques that its list
/// gives as not in the bank and the commission on the payments still out, of either year. Of the whole
/// company the ledger opens where this year's closed, so the reconciliation opens at what this year's held
/// on its last day; a branch's ledger opens with the account's whole balance, and its reconciliation takes
/// only its own cheques out of it. Answers where it does not, a line each.
std::string reconciled_apart(TestCompany& company, db::Connection& next, int branch = 0) {
    const Year year = company.year();
    const YearSettings settings = YearSettings::read(next);
    const Year next_year{next, settings};
    const std::vector<db::Connection*> years_before{&company.db()};
    const std::string of_branch = branch == 0 ? "" : " of branch " + std::to_string(branch);
    std::string apart;
    for (
        const Carried& bank : next.all<Carried>(
            "SELECT l_y_code, ledcode, 0 AS opening FROM led_dbf WHERE org_group IN (?, ?) AND l_y_code <> 0 "
            "ORDER BY ledcode",
            {db::group::bank, db::group::bank_overdraft})) {
        const Decimal at_the_years_end =
            reconciled_on(ledger::build_ledger(year, {bank.l_y_code}, {.branch = branch, .is_brs = true}),
                          year.settings.period().to);
        const Decimal on_its_way =
            ledger::build_ledger(year, {bank.l_y_code}, {.branch = branch}).closing_balance() -
            at_the_years_end;
        const ledger::Ledger next_ledger =
            ledger::build_ledger(next_year, {bank.ledcode}, {.branch = branch});
        const ledger::Ledger reconciled = ledger::build_ledger(
            next_year, {bank.ledcode}, {.branch = branch, .is_brs = true, .years_before = years_before});
        if (reconciled.r_op_bal() != next_ledger.r_op_bal() - on_its_way)
            apart += std::to_string(bank.ledcode) + of_branch + ": reconciliation opens at " +
                     money(reconciled.r_op_bal()) + ", its ledger at " + money(next_ledger.r_op_bal()) +
                     ", the year before's closes its last day at " + money(at_the_years_end) + " with " +
                     money(on_its_way) + " on its way\n";
        Decimal out;
        for (const ledger::UnclearedCheque& cheque :
             ledger::not_in_brs(next_year, bank.ledcode, branch, years_before))
            out += cheque.dr_amt - cheque.cr_amt;
        Decimal commission = next.value<Decimal>(
            "SELECT COALESCE(SUM(d.commission), 0) FROM draft d WHERE d.dd_nature = 'O' AND d.paid_by = ? AND "
            "d.cash_bank IN ('Q', 'D') AND d.clear_date = '' AND d.dd_status <> 'X' AND d.date <> '' AND ? IN "
            "(0, d.br_code) AND NOT " +
                posting::carried_draft(),
            {bank.ledcode, branch});
        for (const ledger::EarlierCheque& cheque :
             ledger::cheques_of_earlier_years(next_year, years_before, {bank.ledcode}, branch))
            if (!cheque.clear_date.isValid())
                commission += cheque.amount - cheque.paid;
        const Decimal ledger_closes = next_ledger.closing_balance();
        const Decimal in_the_bank = reconciled_on(reconciled, QDate(9999, 12, 31));
        if (ledger_closes != in_the_bank + out - commission)
            apart += std::to_string(bank.ledcode) + of_branch + ": ledger closes at " + money(ledger_closes) +
                     ", its reconciliation at " + money(in_the_bank) + ", cheques not in the bank " +
                     money(out) + " with " + money(commission) + " of commission\n";
    }
    return apart;
}

/// Every report of the next year agrees, and so do its running totals, with the returns, notes and payments
/// that the carry brought over to be settled there; so does each bank's reconciliation across the two years,
/// of the whole company and of each branch that `branches` names, whose reports are held too.
void expect_the_next_year_agrees(TestCompany& company, const std::vector<int>& branches = {}) {
    db::Connection next = carry_with_documents(company);
    EXPECT_EQ(reconciled_apart(company, next), "");
    for (const int branch : branches)
        EXPECT_EQ(reconciled_apart(company, next, branch), "");
    const YearSettings settings = YearSettings::read(next);
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    expect_correction_keeps_and_reports_agree(next, year_of(next, settings), branches);
}

/// The carry's new year opens each party and account where this year closes it, and its reports agree with
/// the documents carried into it.
void expect_the_carry_agrees(TestCompany& company) {
    EXPECT_EQ(carried_apart(company), "");
    expect_the_next_year_agrees(company);
}

TEST_P(OneBalanceAfterRandomWork, TheNextYearsReportsAgreeWithTheDocumentsCarriedIntoIt) {
    TestCompany company;
    work_at_random(company, GetParam());
    expect_the_next_year_agrees(company);
}

TEST_P(OneBalanceInBillSeries, TheNextYearsReportsOfEachSeriesAgree) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/false, /*branches=*/false, /*series=*/true);
    expect_the_next_year_agrees(company);
}

TEST_P(OneBalanceBeforeGst, TheNextYearsReportsAgreeWithTheDocumentsCarriedIntoIt) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/true);
    expect_the_next_year_agrees(company);
}

TEST_P(OneBalanceOnTwoBranches, TheNextYearsReportsOfEachBranchAgree) {
    TestCompany company;
    work_at_random(company, GetParam(), /*before_gst=*/false, /*branches=*/true);
    expect_the_next_year_agrees(company, {1, 2});
}

struct CarriedOpen {
    int o_rec_no = 0;
    int ledcode = 0;
    Decimal amount;
    char nature = 'D';
};
DB_ROW(CarriedOpen, o_rec_no, ledcode, amount, nature)

/// Sets money of the next year against about half the bills that the carry brought into it, part or whole: a
/// receipt against a debit bill, a payment against a credit one, as their windows list them.
void settle_carried_bills(db::Connection& next, unsigned seed) {
    samples::Dice dice(seed);
    samples::Books books(next);
    const QDate first = next.value<QDate>("SELECT finyr FROM compinfo");
    for (
        const CarriedOpen& bill : next.all<CarriedOpen>(
            "SELECT o.o_rec_no, o.ledcode, o.amount, UPPER(IF(TRIM(o.nature) = '', l.opbalnat, o.nature)) AS "
            "nature FROM op_date o JOIN led_dbf l USING (ledcode) WHERE o.amount > 0 AND l.balmthd = 'B' AND "
            "UPPER(l.opbalnat) IN ('D', 'C') AND l.org_group IN (?, ?) ORDER BY o.o_rec_no",
            {db::group::customers, db::group::suppliers})) {
        if (!dice.chance(50) || (bill.nature != 'D' && bill.nature != 'C'))
            continue;
        const Decimal part =
            dice.chance(50) ? bill.amount : (bill.amount * dice.between(10, 90) / 100).round(2);
        const samples::Saved item{
            .kind = samples::Kind::OpeningBill, .key = bill.o_rec_no, .total = bill.amount};
        const QDate day = first.addDays(dice.between(0, 60));
        (bill.nature == 'D' ? books.receipt(bill.ledcode, day, part) : books.payment(bill.ledcode, day, part))
            .settles(item, part)
            .save();
    }
}

/// Carried, then worked on in the year before after the next year set money against the bills it carried
/// (bills there paid off, changed and cancelled, opening bills dropped, lowered and entered), and carried
/// again: the next year's running totals stand, its correction changes nothing and its reports agree.
TEST_P(OneBalanceAfterRandomWork, TheNextYearCarriedAgainAfterMoreWorkAgrees) {
    TestCompany company;
    const std::unique_ptr<samples::RandomRun> run = work_at_random(company, GetParam());
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    settle_carried_bills(next, GetParam());
    for (int step = 0; step < 150; ++step)
        run->step();
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    const YearSettings settings = YearSettings::read(next);
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    expect_correction_keeps_and_reports_agree(next, year_of(next, settings));
}

/// A bill carried again on the other side of its party's account is a bill of its own: what the next year
/// set against the one it replaces stands on account. Veda sells us 1,000 on 05/04 and credits us 200 on
/// 10/05, kept whole: carried as his bill of 1,000 and a debit item of 200, against which he pays us 200 on
/// 15/04 of the next year. The year before then turns his note into a debit note of 200 (crediting him): he
/// closes at 1,200 Cr and, carried again, opens at 1,200 on bills of 1,000 and 200, and the receipt of 200
/// beside them makes 1,400 owed to him (the receipt was taken off his new bill: 1,000). Asha is billed 1,000
/// and 500 and pays 1,200 on 10/04, 1,000 against the first bill: she opens at 300 on the bill of 500 and 200
/// on account in her credit, which we pay back on 15/04 of the next year. A job card of 500 billed to her on
/// 20/05 then makes her close at 800, on the bill of 500 and 300 on account: with the 200 paid back she owes
/// 1,000 (the payment was taken off what stands on account: 600). Nothing is paid on either opening any
/// more: 200 each before.
TEST(OneBalance, ABillCarriedAgainOnTheOtherSideLeavesWhatWasSetAgainstItOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto credited = books.credit_note_from(veda, "2025-05-10", rebate).amount(200).save();
    const auto first = books.sale(asha, "2025-04-05").line("Zinc", 5, 200).save();
    books.sale(asha, "2025-04-06").line("Zinc", 5, 100).save();
    books.receipt(asha, "2025-04-10", 1200).settles(first, 1000).advance(200).save();

    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    samples::Books next_books(next);
    const int next_veda = carried_code(next, veda);
    const int next_asha = carried_code(next, asha);
    const auto carried = [&](int party, const QString& link) {
        return samples::Saved{
            .kind = samples::Kind::OpeningBill,
            .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ? AND l_y_code = ?",
                                   {party, link}),
            .total = 200};
    };
    const auto note_bill = carried(next_veda, "R" + QString::number(credited.key));
    const auto on_account = carried(next_asha, "A" + QString::number(asha));
    ASSERT_NE(note_bill.key, 0);
    ASSERT_NE(on_account.key, 0);
    const auto received = next_books.receipt(next_veda, "2026-04-15", 200).settles(note_bill, 200).save();
    const auto paid_back = next_books.payment(next_asha, "2026-04-15", 200).settles(on_account, 200).save();

    ASSERT_EQ(books.debit_note_from(veda, "2025-05-10", rebate).amount(200).save_over(credited).key,
              credited.key);
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"jcno", 1},
                                            {"jdate", QDate(2025, 5, 20)},
                                            {"del_date", QDate(2025, 5, 20)},
                                            {"lab_blno", "L/1"},
                                            {"is_gst", 'N'},
                                            {"gst", 0},
                                            {"rounded", 'N'}});
    books.insert("jcard_det",
                 {{"jcid", card}, {"amt", 500}, {"tax_amt", 0}, {"discount", 0}, {"ttype", "B"}});
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);

    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_veda}).closing_balance(), -1400);
    EXPECT_EQ(owed_on(next_year, next_veda, true), 1400);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_asha}).closing_balance(), 1000);
    EXPECT_EQ(owed_on(next_year, next_asha, false), 1000);
    for (const samples::Saved& money : {received, paid_back})
        EXPECT_EQ(
            next.value<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det WHERE vrec_type = 'D'"
                                " AND v_rec_no = ?",
                                {money.key}),
            "A 200.00");
    EXPECT_EQ(
        next.all<QString>("SELECT CONCAT(ob_paid) FROM led_dbf WHERE ledcode IN (?, ?) ORDER BY ledcode",
                          {next_veda, next_asha}),
        (std::vector<QString>{"0.00", "0.00"}));
    expect_correction_keeps_and_reports_agree(next, next_year);
}

/// Goods sent back to a supplier and a note from him that another program gives to no account after the carry
/// are no one's, and the carry again brings no item of them. Veda, kept bill by bill, sells us 1,000 on
/// 05/04; we send goods of 200 back to him on 10/05, credited, and he credits us 150 on 12/05 against Rebate:
/// carried, he opens at 1,000 - 200 - 150 = 650 on the bill and two debit items. The year before then gives
/// the return to no account (0) and the note to a walk-in's code (-1) by plain updates, as another program
/// may: Veda closes at 1,000, and carried again opens at 1,000 on his bill alone, in his ledger, his
/// outstanding and every report of the next year.
TEST(OneBalance, DocumentsGivenToNoAccountAfterTheCarryAreCarriedAgainAsNoOnes) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto back =
        books.purchase_return(veda, "2025-05-10").line("Zinc", 2, 100).set("credit_nt", 1).save();
    const auto note = books.credit_note_from(veda, "2025-05-12", rebate).amount(150).save();

    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_veda = carried_code(next, veda);
    {
        const YearSettings settings = YearSettings::read(next);
        ASSERT_EQ(owed_on(year_of(next, settings), next_veda, true), 650);
    }
    company.db().exec("UPDATE return1 SET ledcode = 0 WHERE return_no = ?", {back.key});
    company.db().exec("UPDATE return1 SET ledcode = -1 WHERE return_no = ?", {note.key});
    if (company.db().exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"))
        stock::cor_bal(company.year());
    EXPECT_EQ(ledger::build_ledger(company.year(), {veda}).closing_balance(), -1000);
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);

    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_veda}).closing_balance(), -1000);
    EXPECT_EQ(owed_on(next_year, next_veda, true), 1000);
    EXPECT_EQ(disagreements(next_year), "");
    expect_correction_keeps_and_reports_agree(next, next_year);
}

/// A note from a company kept as its advance comes into the next year as a document of its own, and its
/// party opens by its bills and that document alone. Asha, a customer we buy from, sells us 1,000 on 05/04
/// and credits us 100 on 10/05, kept as the note's advance: she closes at 900 Cr, so she gets no bills of her
/// own, and opens as 1,000 Cr on account beside the note's 100. Veda, a supplier, sells us 300 on 05/04,
/// which we pay, credits us 50 on 10/05 kept so, and pays us 30 on account on 15/05: he closes at 20 Dr, with
/// no bill open, and opens as 30 Cr on account beside the note's 50. Each stood apart by the note before:
/// Asha's outstanding 800 Cr, Veda's 70 Dr.
TEST(OneBalance, ANoteFromACompanyKeptAsItsAdvanceOpensTheNextYearOnce) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.purchase(asha, "2025-04-05").line("Zinc", 10, 100).save();
    books.credit_note_from(asha, "2025-05-10", rebate).amount(100).advance(100).save();
    const auto bought = books.purchase(veda, "2025-04-05").line("Zinc", 3, 100).save();
    books.payment(veda, "2025-04-20", 300).settles(bought, 300).save();
    books.credit_note_from(veda, "2025-05-10", rebate).amount(50).advance(50).save();
    books.receipt(veda, "2025-05-15", 30).advance(30).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(owed_on(company.year(), asha, false), -900);
    EXPECT_EQ(owed_on(company.year(), veda, true), -20);

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    const int next_asha = carried_code(next, asha);
    const int next_veda = carried_code(next, veda);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_asha}).closing_balance(), -900);
    EXPECT_EQ(owed_on(next_year, next_asha, false), -900);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_veda}).closing_balance(), 20);
    EXPECT_EQ(owed_on(next_year, next_veda, true), -20);
    EXPECT_EQ(disagreements(next_year), "");
}

/// Another party's notes raised against a customer reach every report of hers as her ledger takes them, and
/// one that the carry brings over stands in her next year's opening balance alone. Asha is billed 1,000 on
/// 10/04; Veda's credit note of 200 on 10/05, kept whole as its advance, is raised against her (crediting
/// her), and our credit note to Veda of 11/05, a line of 50 with GST 12% whose header states 56, too
/// (debiting her by its line's 50). Her ledger, outstanding, dues list and dues on a bill: 1,000 - 200 + 50 =
/// 850 (the dues list took the header's 56: 856). The carry brings Veda's note over as a copy of 200 raised
/// against her; her next year opens at 850 and so stands in every report there (the copy taken again: 650).
TEST(OneBalance, NotesOfAnotherPartyRaisedAgainstHerCountAsHerLedgerTakesThemInBothYears) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2025-04-10").line("Zinc", 10, 100).save();
    books.credit_note_from(veda, "2025-05-10", asha).amount(200).advance(200).save();
    books.credit_note_to(veda, "2025-05-11", asha).line("Zinc", 1, 50, samples::Gst{12}).amount(56).save();
    expect_every_report_agrees(company);
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 850);
    EXPECT_EQ(owed_on(year, asha, false), 850);
    EXPECT_EQ(billprint::party_dues(year, asha), 850);
    const auto listed = [](const Year& in, int party) {
        Decimal owed;
        for (const dues::PartyDues& dues : dues::get_data(in, {.from = in.settings.inf.finyr1,
                                                              .report_on = dues::ReportOn::BillDate,
                                                              .with_advance = true,
                                                              .parties = {party}})
                                               .summary)
            owed += dues.amount;
        return owed;
    };
    EXPECT_EQ(listed(year, asha), 850);

    EXPECT_EQ(carried_apart(company), "");
    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    const int next_asha = carried_code(next, asha);
    ASSERT_EQ(next.value<int>("SELECT COUNT(*) FROM return1 WHERE against = ? AND amount = 200", {next_asha}),
              1);
    EXPECT_EQ(ledger::build_ledger(next_year, {next_asha}).closing_balance(), 850);
    EXPECT_EQ(owed_on(next_year, next_asha, false), 850);
    EXPECT_EQ(listed(next_year, next_asha), 850);
    EXPECT_EQ(billprint::party_dues(next_year, next_asha), 850);
    EXPECT_EQ(disagreements(next_year), "");
    EXPECT_FALSE(ledger::build_ledger(next_year, {next_asha}).accounts.front().opening_bills_differ);
}

/// A note whose own party has no account reaches no ledger, so it counts in none of the reports of the party
/// that it is raised against. Asha is billed 1,000 on 10/04; Veda's credit note of 200 of 10/05 raised
/// against her stands in her ledger at 800 until Veda's account is gone, when her ledger is 1,000 and so must
/// be her outstanding and her dues list (before: 800 both, the note still taken).
TEST(OneBalance, ANoteOfAPartyWithNoAccountCountsInNoReportOfTheOneItIsRaisedAgainst) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda");
    books.sale(asha, "2025-04-10").line("Zinc", 10, 100).save();
    books.credit_note_from(veda, "2025-05-10", asha).amount(200).save();
    const auto listed = [&](const Year& in) {
        Decimal owed;
        for (const dues::PartyDues& dues : dues::get_data(in, {.from = in.settings.inf.finyr1,
                                                              .report_on = dues::ReportOn::BillDate,
                                                              .with_advance = true,
                                                              .parties = {asha}})
                                               .summary)
            owed += dues.amount;
        return owed;
    };
    for (const bool gone : {false, true}) {
        if (gone)
            company.db().exec("DELETE FROM led_dbf WHERE ledcode = ?", {veda});
        const Year year = company.year();
        const Decimal owed = gone ? 1000 : 800;
        EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), owed) << gone;
        EXPECT_EQ(owed_on(year, asha, false), owed) << gone;
        EXPECT_EQ(listed(year), owed) << gone;
        EXPECT_EQ(billprint::party_dues(year, asha), owed) << gone;
    }
}

/// Where the documents that come over as themselves hold a party's whole balance, its bills and those
/// documents open it, and nothing else stands on account beside them. Asha, a customer we buy from, owes
/// 1,000 of a sale of 05/04 and her credit note to us of 100 kept as its advance (10/05): 1,100, her bill and
/// the note. Veda, a supplier, is owed 1,000 of a purchase of 05/04 less a payment of 300 on account (20/04):
/// 700, his bill and the payment. Ravi, a supplier, was paid his purchase of 500 in full, then paid 200 on
/// account and sent back goods of 100, credited: he owes us 300 in those two documents alone. Mina, a
/// customer, sold us 300, paid in full, and credits us 100 kept as the note's advance: she owes us 100 in the
/// note alone. Ravi and Mina opened at their whole balance beside their documents: outstanding -600 and 200.
TEST(OneBalance, APartyWhoseCarriedDocumentsHoldItsWholeBalanceOpensWithThemAlone) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int mina = books.customer("Mina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int kiran = books.supplier("Kiran", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).save();
    books.credit_note_from(asha, "2025-05-10", rebate).amount(100).advance(100).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.payment(veda, "2025-04-20", 300).advance(300).save();
    const auto from_ravi = books.purchase(ravi, "2025-04-05").line("Zinc", 5, 100).save();
    books.payment(ravi, "2025-04-10", 500).settles(from_ravi, 500).save();
    books.payment(ravi, "2025-05-20", 200).advance(200).save();
    books.purchase_return(ravi, "2025-06-01").line("Zinc", 1, 100).save();
    const auto from_mina = books.purchase(mina, "2025-04-05").line("Zinc", 3, 100).save();
    books.payment(mina, "2025-04-10", 300).settles(from_mina, 300).save();
    books.credit_note_from(mina, "2025-05-10", rebate).amount(100).advance(100).save();
    books.purchase(kiran, "2025-04-05").line("Zinc", 3, 100).save();
    books.payment(kiran, "2025-04-20", 300).advance(300).save();
    expect_every_report_agrees(company);
    const std::vector<std::tuple<int, bool, Decimal>> closings{
        {asha, false, 1100}, {mina, false, 100}, {veda, true, -700}, {ravi, true, 300}, {kiran, true, 0}};
    for (const auto& [party, supplier, closing] : closings) {
        EXPECT_EQ(ledger::build_ledger(company.year(), {party}).closing_balance(), closing) << party;
        EXPECT_EQ(owed_on(company.year(), party, supplier), supplier ? -closing : closing) << party;
    }

    EXPECT_EQ(carried_apart(company), "");
    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    for (const auto& [party, supplier, closing] : closings) {
        const int copy = carried_code(next, party);
        EXPECT_EQ(ledger::build_ledger(next_year, {copy}).closing_balance(), closing) << party;
        EXPECT_EQ(owed_on(next_year, copy, supplier), supplier ? -closing : closing) << party;
        // Its ledger takes the bills with the documents beside them as its opening, and doubts none of it.
        EXPECT_FALSE(ledger::build_ledger(next_year, {copy}).accounts.front().opening_bills_differ) << party;
        // The bill of nothing that Ravi and Mina open with is listed nowhere.
        const OutstandingRequest request{.parties = {{.ledcode = copy}}, .with_unadjusted = true};
        for (const OutstandingRow& row :
             (supplier ? supplier_outstanding : customer_outstanding)(next_year, request).rows)
            EXPECT_FALSE(row.kind == RowKind::Item && row.outstanding().is_zero()) << party;
        const dues::Dues listed = dues::get_data(next_year, {.suppliers = supplier,
                                                             .from = next_year.settings.inf.finyr1,
                                                             .report_on = dues::ReportOn::BillDate,
                                                             .with_advance = true,
                                                             .parties = {copy}});
        for (const dues::DuesRow& row : listed.rows)
            EXPECT_FALSE(row.kind == dues::RowKind::Party && row.amount.is_zero()) << party;
    }
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    EXPECT_EQ(disagreements(next_year), "");
}

/// The carry brings the open bills of a party whose documents come over as themselves under their own
/// numbers, whatever the party closes at, and a carried bill stays its salesman's. Kiran sold us goods of
/// 300 on 05/04 and was paid 300 on account on 20/04: she closes at 0 with the purchase open and the payment
/// carried (she opened with "ON ACCOUNT" 300 Cr). Lata, a customer, was billed 300 by Ravi on 06/04, owes
/// us her credit note of 100 kept as its advance (10/05) and paid 600 on account (12/05): she closes at 200
/// Cr with the bill open, the note carried and 600 on account (she opened with "ON ACCOUNT" 300 Cr alone).
/// Asha was billed 1,000 by Ravi on 07/04 and paid 400 of it on 01/05: 600 open on his bill (carried without
/// a salesman, so that his list of his own bills in the next year showed neither her nor Lata: 0 and 0 where
/// 600 and 300 are his).
TEST(OneBalance, CarriedBillsKeepTheirNumbersAndTheirSalesmanWhateverThePartyClosesAt) {
    TestCompany company;
    samples::Books books(company.db());
    const int ravi = books.salesman("Ravi");
    const int kiran = books.supplier("Kiran", {{"balmthd", "B"}});
    const int lata = books.customer("Lata", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto bought = books.purchase(kiran, "2025-04-05").line("Zinc", 3, 100).save();
    books.payment(kiran, "2025-04-20", 300).advance(300).save();
    const auto to_lata = books.sale(lata, "2025-04-06").line("Zinc", 3, 100).salesman(ravi).save();
    books.credit_note_from(lata, "2025-05-10", rebate).amount(100).advance(100).save();
    books.receipt(lata, "2025-05-12", 600).advance(600).save();
    const auto to_asha = books.sale(asha, "2025-04-07").line("Zinc", 10, 100).salesman(ravi).save();
    books.receipt(asha, "2025-05-01", 400).settles(to_asha, 400).save();
    expect_every_report_agrees(company);
    const QString invno =
        company.db().value<QString>("SELECT invno FROM purchase WHERE pno = ?", {bought.key});
    const auto bill_no = [&](const samples::Saved& sale) {
        return company.db().value<QString>("SELECT bill_no FROM c_order WHERE order_no = ?", {sale.key});
    };

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    const auto code_in_next = [&](int party) { return carried_code(next, party); };
    const int next_ravi = code_in_next(ravi);
    struct Case {
        int party;
        bool supplier;
        Decimal closing;
        QString opening;
        std::vector<QString> bills; // number, amount, side and salesman
    };
    const std::vector<Case> cases{
        {kiran, true, 0, "0.00 C", {invno + "|300.00|C|0"}},
        {lata,
         false,
         -200,
         "200.00 C",
         {bill_no(to_lata) + "|300.00|D|" + QString::number(next_ravi), "ON ACCOUNT|600.00|C|0"}},
        {asha, false, 600, "600.00 D", {bill_no(to_asha) + "|600.00|D|" + QString::number(next_ravi)}},
    };
    for (const Case& each : cases) {
        const int copy = code_in_next(each.party);
        EXPECT_EQ(
            next.value<QString>("SELECT CONCAT(opbal, ' ', opbalnat) FROM led_dbf WHERE ledcode = ?", {copy}),
            each.opening)
            << each.party;
        EXPECT_EQ(next.all<QString>("SELECT CONCAT(bill_no, '|', amount, '|', nature, '|', rep_code) FROM "
                                    "op_date WHERE ledcode = ? ORDER BY o_rec_no",
                                    {copy}),
                  each.bills)
            << each.party;
        EXPECT_EQ(ledger::build_ledger(next_year, {copy}).closing_balance(), each.closing) << each.party;
        EXPECT_EQ(owed_on(next_year, copy, each.supplier), each.supplier ? -each.closing : each.closing)
            << each.party;
    }
    // Ravi's own bills, in his dues list and in his outstanding, of each year: Lata's and Asha's.
    const auto his_bills = [](const Year& in, int salesman, const std::vector<int>& parties) {
        std::map<int, Decimal> listed;
        for (const dues::PartyDues& party : dues::get_data(in, {.salesman_bills = salesman,
                                                               .from = in.settings.inf.finyr1,
                                                               .report_on = dues::ReportOn::BillDate})
                                                .summary)
            listed[party.ledcode] += party.amount;
        std::vector<outstanding::ChosenParty> chosen;
        for (const int party : parties)
            chosen.push_back({.ledcode = party});
        std::map<int, Decimal> open;
        for (const OutstandingRow& row :
             customer_outstanding(in, {.parties = chosen, .salesman = salesman}).rows)
            // Her bills and opening bills; her documents stand beside them in the outstanding of every
            // salesman.
            if (row.kind == RowKind::Item &&
                (row.sorc_id.isEmpty() || row.sorc_id.startsWith(sale_key(0).left(1))))
                open[row.ledcode] += row.outstanding();
        EXPECT_EQ(open, listed);
        return listed;
    };
    EXPECT_EQ(his_bills(company.year(), ravi, {lata, asha}),
              (std::map<int, Decimal>{{lata, 300}, {asha, 600}}));
    EXPECT_EQ(his_bills(next_year, next_ravi, {code_in_next(lata), code_in_next(asha)}),
              (std::map<int, Decimal>{{code_in_next(lata), 300}, {code_in_next(asha), 600}}));
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    EXPECT_EQ(disagreements(next_year), "");
}

/// Money of the next year set against the bills of a party that closed at nothing beside its carried
/// documents, and the year carried again. Meera, a customer, was billed 300 on 10/03/2026, credits us 100 in
/// her note kept as its advance and paid 400 on account: 0. Kiran sold us 300 on 10/03/2026 and was paid 300
/// on account: 0. On 10/05 Meera pays 300 against her carried bill and we pay Kiran 300 against his: Meera
/// -300, Kiran 300 owed to us, on every report, and so again once the year is carried again.
TEST(OneBalance, MoneyAgainstTheCarriedBillsOfAPartyThatClosedAtNothingAgreesEverywhere) {
    TestCompany company;
    samples::Books books(company.db());
    const int meera = books.customer("Meera", {{"balmthd", "B"}});
    const int kiran = books.supplier("Kiran", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(meera, "2026-03-10").line("Zinc", 3, 100).save();
    books.credit_note_from(meera, "2026-03-12", rebate).amount(100).advance(100).save();
    books.receipt(meera, "2026-03-14", 400).advance(400).save();
    books.purchase(kiran, "2026-03-10").line("Zinc", 3, 100).save();
    books.payment(kiran, "2026-03-14", 300).advance(300).save();
    expect_every_report_agrees(company);

    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_meera = carried_code(next, meera);
    const int next_kiran = carried_code(next, kiran);
    const auto carried = [&](int party) {
        return samples::Saved{.kind = samples::Kind::OpeningBill,
                              .key = next.value<int>(
                                  "SELECT o_rec_no FROM op_date WHERE ledcode = ? AND amount = 300", {party}),
                              .total = 300};
    };
    samples::Books next_books(next);
    next_books.receipt(next_meera, "2026-05-10", 300).settles(carried(next_meera), 300).save();
    next_books.payment(next_kiran, "2026-05-10", 300).settles(carried(next_kiran), 300).save();
    for (const bool again : {false, true}) {
        if (again)
            admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true},
                               with_documents);
        const YearSettings settings = YearSettings::read(next);
        const Year next_year = year_of(next, settings);
        for (const auto& [party, supplier, closing] :
             {std::tuple(next_meera, false, Decimal(-300)), std::tuple(next_kiran, true, Decimal(300))}) {
            EXPECT_EQ(ledger::build_ledger(next_year, {party}).closing_balance(), closing) << party << again;
            EXPECT_EQ(owed_on(next_year, party, supplier), supplier ? -closing : closing) << party << again;
        }
        EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
        EXPECT_EQ(disagreements(next_year), "") << again;
    }
}

/// The year carried again into `next`: the customer's ledger there and his outstanding close at `closing`,
/// nothing stands paid on his opening, and a balance correction there changes nothing and names no one.
void expect_carried_again_to(TestCompany& company, const admin::CarryResult& made, db::Connection& next,
                             int customer, Decimal closing) {
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    EXPECT_EQ(ledger::build_ledger(next_year, {customer}).closing_balance(), closing);
    EXPECT_EQ(owed_on(next_year, customer, false), closing);
    EXPECT_EQ(next.value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {customer}), 0);
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(next, next_year), testing::IsEmpty());
}

/// Ravi, a bill-wise customer, closes the year at nothing and opens the next at nothing, without bills; there
/// the clerk gives him an opening of 500 and a receipt of 10/05 sets 300 against it. The year is then carried
/// again, and his opening is what the year before closes at. With nothing gained there he opens at nothing,
/// and billed 500 on 20/03/2026 there he opens on that bill: either way his balance is no item to set against
/// any more, and the 300 stands on account, as where the account window drops a bill: -300 (the outstanding
/// showed 0) and 500 - 300 = 200 (it showed 500), nothing paid on his opening (300 -> 0).
TEST(OneBalance, MoneySetAgainstAnOpeningGainedInTheNextYearStandsWhenTheYearIsCarriedAgain) {
    struct Case {
        const char* before;
        bool billed;
        Decimal closing;
    };
    for (const Case& c : {Case{"nothing gained", false, -300}, Case{"a bill gained", true, 200}}) {
        SCOPED_TRACE(c.before);
        TestCompany company;
        samples::Books books(company.db());
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const admin::CarryResult made = carry_next_year(company);
        db::Connection next = open_next_year(company, made);
        const int next_ravi = carried_code(next, ravi);
        ASSERT_FALSE(next.exists("SELECT 1 FROM op_date WHERE ledcode = ?", {next_ravi}));
        next.exec("UPDATE led_dbf SET opbal = 500, opbalnat = 'D' WHERE ledcode = ?", {next_ravi});
        samples::Books next_books(next);
        next_books.receipt(next_ravi, "2026-05-10", 300)
            .settles({.kind = samples::Kind::OpeningBalance, .key = next_ravi, .total = 500}, 300)
            .save();
        if (c.billed)
            books.sale(ravi, "2026-03-20").line("Zinc", 5, 100).save();

        expect_carried_again_to(company, made, next, next_ravi, c.closing);
    }
}

/// Kiran, a bill-wise customer, opens the year on OB/1 of 750 and OB/2 of 250 and pays 500 against OB/1 on
/// 10/05/2025; the next year, carried, opens him on OB/1's 250 and OB/2, and a receipt of 10/05/2026 sets 200
/// against the carried OB/1. Then, in the year before, the clerk drops OB/1 (his opening 250) or keeps him by
/// his balance of 1,000 alone, and the year is carried again. Dropped: 250 - 500 = -250 closes the year
/// before, in his credit, so he opens by that balance and the 200 stands on account: -450. By his balance:
/// 1,000 - 500 = 500, which opens as one bill on account beside nothing else, the 200 on account: 300.
TEST(OneBalance, MoneySetAgainstACarriedOpeningBillStandsWhenTheYearBeforeDropsItsBills) {
    struct Case {
        const char* edit;
        bool balance_only;
        Decimal closing;
    };
    for (const Case& c : {Case{"OB/1 dropped", false, -450}, Case{"kept by his balance", true, 300}}) {
        SCOPED_TRACE(c.edit);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
        const auto ob1 = books.opening_bill(kiran, "OB/1", "2025-02-10", 750);
        books.opening_bill(kiran, "OB/2", "2025-03-05", 250);
        books.receipt(kiran, "2025-05-10", 500).settles(ob1, 500).save();
        const admin::CarryResult made = carry_next_year(company);
        db::Connection next = open_next_year(company, made);
        const int next_kiran = carried_code(next, kiran);
        const int carried = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ? AND amount = 250 "
                                            "AND bill_no = 'OB/1'",
                                            {next_kiran});
        samples::Books next_books(next);
        next_books.receipt(next_kiran, "2026-05-10", 200)
            .settles({.kind = samples::Kind::OpeningBill, .key = carried, .total = 250}, 200)
            .save();

        std::vector<masters::OpeningBill> bills = masters::read_opening_bills(db, kiran);
        ASSERT_EQ(bills.size(), 2u);
        if (c.balance_only) {
            db.exec("UPDATE led_dbf SET balmthd = 'O' WHERE ledcode = ?", {kiran});
            masters::delete_opening_bills(db, kiran);
        } else {
            bills[0].amount = 0;
            db.exec("UPDATE led_dbf SET opbal = 250 WHERE ledcode = ?", {kiran});
            masters::store_opening_bills(db, kiran, 0, bills);
        }
        expect_every_report_agrees(company);

        expect_carried_again_to(company, made, next, next_kiran, c.closing);
    }
}

/// A company's note to a customer kept as its advance stands in her ledger of every series, and so does its
/// advance in the outstanding of each series, whatever series the note names. Asha is billed 1,000 in series
/// A on 05/04; a company's credit note of no series raises what she owes by 200 on 10/05 and one of series B
/// by 50 on 12/05, each kept whole as its advance, and we pay her 30 on account on 15/05. Series A: 1,000 +
/// 200 + 50 + 30 = 1,280 (the outstanding left out both notes' advances: 1,030); series B: 280 (it took the
/// note of its own series alone: 80); all series 1,280. The carry brings the notes and the payment over as
/// documents of their own, beside the bill of series A: the next year's ledgers of a series open at that
/// series' opening bills alone, so series A stands at 1,000 and series B at nothing (the outstanding counted
/// the payment in both, and the note of series B in its own: 1,030 and 80), all series at 1,280.
TEST_F(OneBalanceInTwoSeries, ACompanysNoteKeptAsItsAdvanceStandsAsHerLedgerOfEachSeriesTakesIt) {
    books.sale(asha, "2025-04-05").line("Zinc", 10, 100).set("ser_code", series_a).save();
    books.credit_note_from(asha, "2025-05-10", rebate).amount(200).advance(200).save();
    books.credit_note_from(asha, "2025-05-12", rebate)
        .amount(50)
        .advance(50)
        .set("ser_code", series_b)
        .save();
    books.payment(asha, "2025-05-15", 30).advance(30).save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 1280}, {series_b, 280}, {0, 1280}});
    expect_every_report_agrees(company);

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    const int next_asha = carried_code(next, asha);
    expect_owed_in_each_series(next_year, next_asha, {{series_a, 1000}, {series_b, 0}, {0, 1280}});
    EXPECT_EQ(disagreements(next_year), "");
}

/// Carried again after more work in the year before, which settles, changes and adds pending documents, the
/// next year's copies are brought up to date and its reports still agree.
TEST(OneBalance, TheNextYearsReportsAgreeWhenTheDocumentsAreCarriedAgain) {
    TestCompany company;
    samples::RandomRun run(company.db(), 1, samples::RandomRun::Reach::documents);
    run.make_every_kind();
    run.vary_postings();
    for (int step = 0; step < 400; ++step)
        run.step();
    const admin::CarryResult made = carry_next_year(company);
    for (int step = 0; step < 150; ++step)
        run.step();
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    db::Connection next = open_next_year(company, made);
    const YearSettings settings = YearSettings::read(next);
    EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
    EXPECT_EQ(disagreements(year_of(next, settings)), "");
}

/// Veda is owed 1,000 for goods, less a return of 100 with 12 of GST credited on 01/06/2025, a payment of
/// 500 and a credit note of 50, both on account: -338 at the year's end, with the cash at -500 and each half
/// of the input GST at -6. The carry brings the return, the payment and the note over as documents of the
/// year before, to be set against the bill of 1,000 that it carries, and Veda opens at -338. They are in
/// that balance already, so in the new year nothing counts them again: Veda's running total stays at -338
/// (it was 324), the cash at -500 (-1,000, and so the day book's opening cash), input SGST at -6 (-12), the
/// dues list at -338 both as on a day (-500) and over a period (324), and a bill's dues at nothing (324).
/// Asha's return of 100 that waited for its credit note comes over too, and posts in the new year when it is
/// credited there: she then stands at 900.
TEST(OneBalance, DocumentsCarriedIntoTheNextYearAreCountedOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    books.purchase(veda, "2025-05-01").line("Zinc", 10, 100).save();
    books.purchase_return(veda, "2025-06-01").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.payment(veda, "2025-07-01", "500.00").advance("500.00").save();
    books.credit_note_from(veda, "2025-08-01", books.expense("Rebate")).amount(50).advance(50).save();
    books.sale(asha, "2025-05-01").line("Zinc", 1, 1000).save();
    books.sale_return(asha, "2025-06-01").line("Zinc", 1, 100).set("credit_nt", 0).save();
    ASSERT_EQ(disagreements(company.year()), "");

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year year = year_of(next, settings);
    const auto code_of = [&](const char* name) {
        return next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    };
    const auto running = [&](int ledcode) {
        return next.value<Decimal>("SELECT IF(opbalnat = 'C', -opbal, IF(opbalnat = 'D', opbal, 0)) + cldr - "
                                   "clcr FROM led_dbf WHERE ledcode = ?",
                                   {ledcode});
    };
    const int next_veda = code_of("Veda");
    ASSERT_EQ(next.value<int>("SELECT COUNT(*) FROM return1 WHERE date < '20260401'"), 3);
    ASSERT_EQ(next.value<int>("SELECT COUNT(*) FROM draft WHERE date < '20260401'"), 1);
    EXPECT_EQ(running(next_veda), Decimal("-338"));
    EXPECT_EQ(running(settings.ac.cash_ac), Decimal("-500"));
    EXPECT_EQ(books::day_book(year, {day("2026-04-01"), day("2026-04-30")}).opening, Decimal("-500"));
    EXPECT_EQ(ledger::build_ledger(year, {code_of("INPUT SGST 6%")}).closing_balance(), Decimal("-6"));
    for (const dues::DuesCriteria& run :
         {dues::DuesCriteria{.from = day("2026-07-31")},
          dues::DuesCriteria{.from = day("2026-05-01"), .period = true, .to = day("2026-07-31")}}) {
        dues::DuesCriteria criteria = run;
        criteria.suppliers = true;
        criteria.report_on = dues::ReportOn::BillDate;
        criteria.with_advance = true;
        criteria.parties = {next_veda};
        const std::vector<dues::PartyDues> listed = dues::get_data(year, criteria).summary;
        ASSERT_EQ(listed.size(), 1U);
        EXPECT_EQ(listed.front().amount, Decimal("338")) << criteria.period;
    }
    EXPECT_EQ(billprint::party_dues(year, next_veda), Decimal());
    EXPECT_EQ(disagreements(year), "");

    next.exec("UPDATE return1 SET credit_nt = 1, cn_date = '20260510' WHERE salepur = 'S'");
    EXPECT_EQ(running(code_of("Asha")), Decimal("900"));
    EXPECT_EQ(ledger::build_ledger(year, {code_of("Asha")}).closing_balance(), Decimal("900"));
    EXPECT_EQ(disagreements(year), "");
}

/// Saves a note as the note window saves it, with the whole note typed against one item of its list.
int save_note_against(const Year& year, const notes::Note& note, posting::ItemKey item) {
    posting::AdjustmentTable tadj;
    posting::chk_adj(year, tadj, note.ledcode, note.listed);
    if (note.mode == notes::Mode::ToParty)
        posting::rcpt_adj(year, tadj, note.ledcode, note.listed);
    else
        posting::pymt_adj(year, tadj, note.ledcode, note.listed);
    for (posting::AdjustmentRow& row : tadj)
        row.amount = row.item == item ? total(note) : Decimal();
    return notes::save_note(year, note, tadj).return_no;
}

/// A debit note to a customer, numbered as the window proposes.
notes::Note debit_note_to(db::Connection& db, int party, int against, const char* date, Decimal amount) {
    return {.mode = notes::Mode::ToParty,
            .credit = false,
            .ledcode = party,
            .against = against,
            .date = day(date),
            .ref_no = notes::proposed_reference(db, false, 0),
            .amount = amount};
}

/// The note window spreads a debit note over its party's items too, with F4. A debit note stands on the side
/// of the account where those items stand, so what it is set against only names the bill that it goes with:
/// both stay open by what the books charge for them. Veda's purchase of 300 (10/06) and his debit note of 100
/// (15/06) set against it: he is owed 400, the purchase 300 and the note 100 (the outstanding gave 300, and
/// the purchase was offered at 200). Asha opens at 1,000 and is sent a debit note of 50 (20/06) set against
/// her opening: she owes 1,050, the opening 1,000 and the note 50 (the outstanding gave 1,000, and the
/// opening was offered at 950). The next year opens them so. A second debit note set against Veda's first
/// takes nothing from it either. Asha's note turned into a credit note against her opening pays 50 of it;
/// turned back into a debit note it pays nothing again (it stayed at 50).
TEST(OneBalance, ADebitNoteSpreadOverItsPartysItemsPaysNothingOfThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int asha = books.customer("Asha");
    const int freight = books.expense("Freight");
    books.opening_balance(asha, 1000);
    const samples::Saved purchase = books.purchase(veda, "2025-06-10").line("Zinc", 1, 300).save();
    const Year year = company.year();
    const auto listed = [&](int party, bool receivable, DocumentKey key = {}) {
        posting::AdjustmentTable tadj;
        posting::chk_adj(year, tadj, party, key);
        if (receivable)
            posting::rcpt_adj(year, tadj, party, key);
        else
            posting::pymt_adj(year, tadj, party, key);
        return tadj;
    };
    const auto rest_of = [&](int party, bool receivable, posting::ItemKey item) {
        const posting::AdjustmentTable tadj = listed(party, receivable);
        const auto row = std::ranges::find(tadj, item, &posting::AdjustmentRow::item);
        return row == tadj.end() ? Decimal(-1) : row->rest_amt();
    };
    const auto save = [&](const notes::Note& note, posting::ItemKey item) {
        return save_note_against(year, note, item);
    };
    const posting::ItemKey bought{posting::ItemKind::purchase, purchase.key};
    const posting::ItemKey opening{posting::ItemKind::opening_balance, asha};
    const int from_veda = save({.mode = notes::Mode::FromCompany,
                                .credit = false,
                                .ledcode = veda,
                                .against = freight,
                                .date = day("2025-06-15"),
                                .ref_no = "V-DN1",
                                .amount = 100},
                               bought);
    notes::Note to_asha = debit_note_to(company.db(), asha, freight, "2025-06-20", 50);
    to_asha.return_no = save(to_asha, opening);

    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -400);
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 1050);
    EXPECT_EQ(owed_on(year, veda, true), 400);
    EXPECT_EQ(owed_on(year, asha, false), 1050);
    EXPECT_EQ(rest_of(veda, false, bought), 300);
    EXPECT_EQ(rest_of(veda, false, {posting::ItemKind::note, from_veda}), 100);
    EXPECT_EQ(rest_of(asha, true, opening), 1000);
    EXPECT_EQ(rest_of(asha, true, {posting::ItemKind::note, to_asha.return_no}), 50);
    expect_every_report_agrees(company);

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    const auto code_of = [&](const char* name) {
        return next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    };
    EXPECT_EQ(owed_on(next_year, code_of("Veda"), true), 400);
    EXPECT_EQ(owed_on(next_year, code_of("Asha"), false), 1050);
    EXPECT_EQ(disagreements(next_year), "");

    // Veda's second debit note, of 40 (18/06), set against the first takes nothing from it, and a cancel of
    // the first gives back nothing that it never took: its paid figure stays at 0 (it fell to -40). He is
    // owed 340.
    const notes::Note second{.mode = notes::Mode::FromCompany,
                             .credit = false,
                             .ledcode = veda,
                             .against = freight,
                             .date = day("2025-06-18"),
                             .ref_no = "V-DN2",
                             .amount = 40};
    save(second, {posting::ItemKind::note, from_veda});
    EXPECT_EQ(rest_of(veda, false, {posting::ItemKind::note, from_veda}), 100);
    notes::set_cancelled(year, from_veda, true);
    EXPECT_EQ(company.db().value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {from_veda}), 0);
    EXPECT_EQ(owed_on(year, veda, true), 340);

    to_asha.listed = to_asha.key();
    to_asha.credit = true;
    save(to_asha, opening);
    EXPECT_EQ(company.db().value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {asha}), 50);
    EXPECT_EQ(owed_on(year, asha, false), 950);
    to_asha.credit = false;
    save(to_asha, opening);
    EXPECT_EQ(company.db().value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {asha}), 0);
    EXPECT_EQ(owed_on(year, asha, false), 1050);
    expect_every_report_agrees(company);
}

/// A note saved again gives back what other notes set against it by the rule of the note as it stood. Asha
/// opens at 1,000 and is sent a debit note of 50 (20/06) against her opening, and a second of 30 (22/06)
/// against the first: neither takes anything. The first, turned into a credit note of 50 against her
/// opening, pays 50 of it and has set 50 aside (its paid figure fell to 20, the 30 it never took given back
/// under the credit note's rule). She owes 1,000 + 30 - 50 = 980.
TEST(OneBalance, ANoteSavedAgainGivesBackOthersSettlementsByTheNoteAsItStood) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int freight = books.expense("Freight");
    books.opening_balance(asha, 1000);
    const Year year = company.year();
    const posting::ItemKey opening{posting::ItemKind::opening_balance, asha};
    notes::Note first = debit_note_to(company.db(), asha, freight, "2025-06-20", 50);
    first.return_no = save_note_against(year, first, opening);
    save_note_against(year, debit_note_to(company.db(), asha, freight, "2025-06-22", 30),
                      {posting::ItemKind::note, first.return_no});
    const auto paid_of_first = [&] {
        return company.db().value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?",
                                           {first.return_no});
    };
    EXPECT_EQ(paid_of_first(), 0);

    first.listed = first.key();
    first.credit = true;
    save_note_against(year, first, opening);
    EXPECT_EQ(paid_of_first(), 50);
    EXPECT_EQ(company.db().value<Decimal>("SELECT ob_paid FROM led_dbf WHERE ledcode = ?", {asha}), 50);
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 980);
    EXPECT_EQ(owed_on(year, asha, false), 980);
    expect_every_report_agrees(company);
}

/// Our debit note to a supplier lowers what we owe him and settles his bills, and what it does not set
/// against them stands on account, as a credit note of his does. Veda's purchase of 300 (10/06) and our debit
/// note to him of 100 (15/06), 60 of it set against the purchase: he is owed 200, the purchase 240 less the
/// 40 left of the note (his outstanding gave 240).
TEST(OneBalance, WhatADebitNoteToASupplierLeavesUnsetStandsOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const samples::Saved purchase = books.purchase(veda, "2025-06-10").line("Zinc", 1, 300).save();
    books.debit_note_to(veda, "2025-06-15", books.expense("Rebate")).amount(100).settles(purchase, 60).save();
    EXPECT_EQ(ledger::build_ledger(company.year(), {veda}).closing_balance(), -200);
    EXPECT_EQ(owed_on(company.year(), veda, true), 200);
    expect_every_report_agrees(company);
}

/// Our credit note to a supplier raises what we owe him. The note window lists his debit items for it, as it
/// does for a receipt from him, and no window offers the note itself to be settled, so what it does not set
/// against them stands on account, as the rest of his receipt does. Veda's purchase of 300 (10/06), our debit
/// note to him of 50 (12/06), our credit note to him of 100 (15/06), 50 of it set against the debit note and
/// 20 kept as its advance, and a second of 40 (20/06) set against nothing. We owe him 250 on 13/06, 350 on
/// 16/06 and 390 from 20/06, in his ledger and in every report, and the next year opens him at 390 with the
/// bill, the two notes' rests of 30 and 40 and the advance of 20 on account. His outstanding gave 270 at the
/// year's end: the credit notes' 70 stood nowhere, and the debit note stood whole at 50 though the credit
/// note had settled it; the next year brought the notes as 90 on account.
TEST(OneBalance, ACreditNoteToASupplierRaisesWhatWeOweHimByWhatItLeavesUnset) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int rebate = books.expense("Rebate");
    books.purchase(veda, "2025-06-10").line("Zinc", 1, 300).save();
    const Year year = company.year();
    notes::Note debit = debit_note_to(company.db(), veda, rebate, "2025-06-12", 50);
    debit.return_no = notes::save_note(year, debit, {}).return_no;
    notes::Note credit = debit_note_to(company.db(), veda, rebate, "2025-06-15", 100);
    credit.credit = true;
    credit.ref_no = notes::proposed_reference(company.db(), true, 0);
    posting::AdjustmentTable tadj;
    posting::rcpt_adj(year, tadj, veda, {});
    for (posting::AdjustmentRow& row : tadj)
        row.amount = row.is_advance()                                                         ? Decimal(20)
                     : row.item == posting::ItemKey{posting::ItemKind::note, debit.return_no} ? Decimal(50)
                                                                                              : Decimal();
    notes::save_note(year, credit, tadj);
    notes::Note second = debit_note_to(company.db(), veda, rebate, "2025-06-20", 40);
    second.credit = true;
    second.ref_no = notes::proposed_reference(company.db(), true, 0);
    notes::save_note(year, second, {});

    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -390);
    for (const auto& [on, owed] : {std::pair{"2025-06-13", 250}, {"2025-06-16", 350}, {"2026-03-31", 390}})
        EXPECT_EQ(owed_on(year, veda, true, day(on)), owed) << on;
    expect_every_report_agrees(company);

    db::Connection next = carry_with_documents(company);
    const YearSettings settings = YearSettings::read(next);
    const Year next_year = year_of(next, settings);
    EXPECT_EQ(owed_on(next_year, next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Veda'"), true),
              390);
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS(' ', bill_no, nature, amount) FROM op_date ORDER BY 1"),
                testing::ElementsAre("CN/1 C 30.00", "CN/2 C 40.00", "ON ACCOUNT C 20.00", "P1 C 300.00"));
    EXPECT_EQ(disagreements(next_year), "");
}

/// A company's notes to a customer, as the books record them where the company buys from customers, stand
/// where the customer's ledger has them. Asha's bill of 1,000 (10/06); the company's credit note to her of
/// 100 (15/06), which raises what she owes, and its debit note to her of 30 (20/06), which lowers it. She
/// owes 1,070 from 20/06, and 1,100 on 16/06.
TEST(OneBalance, ACompanysNotesToACustomerStandWhereHerLedgerHasThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-06-10").line("Zinc", 1, 1000).save();
    const Year year = company.year();
    for (const auto& [date, credit, amount] :
         {std::tuple{"2025-06-15", true, 100}, std::tuple{"2025-06-20", false, 30}})
        notes::save_note(year,
                         {.mode = notes::Mode::FromCompany,
                          .credit = credit,
                          .ledcode = asha,
                          .against = rebate,
                          .date = day(date),
                          .ref_no = QString("A-%1").arg(amount),
                          .amount = amount},
                         {});
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 1070);
    EXPECT_EQ(owed_on(year, asha, false, day("2025-06-16")), 1100);
    EXPECT_EQ(owed_on(year, asha, false), 1070);
    expect_every_report_agrees(company);
    expect_the_next_year_agrees(company);
}

/// A purchase bill keeps no advance. When a note that a purchase was set against is cancelled, saved again or
/// deleted, what the purchase set against it comes off the purchase, which is owed by it again, as a
/// payment's settlement of the note becomes its advance. Our debit note to Veda of 100 (05/06), then his bill
/// of 300 (10/06) set 60 against the note: we owe him 200. With the note cancelled we owe him the bill whole,
/// 300, and resumed 200 again (the purchase stayed paid 60 by a split of its own that stood on no account:
/// 240 and 140); likewise when the note is saved again, and when it is deleted.
TEST(OneBalance, WhatAPurchaseSetAgainstANoteThatGoesComesOffThePurchase) {
    const auto cancelled = [](const Year& year, notes::Note& note) {
        notes::set_cancelled(year, note.return_no, true);
        return 300;
    };
    const auto saved_again = [](const Year& year, notes::Note& note) {
        note.listed = note.key();
        notes::save_note(year, note, {});
        return 200;
    };
    const auto deleted = [](const Year& year, notes::Note& note) {
        notes::delete_note(year, note.return_no);
        return 300;
    };
    for (const auto& change : {std::function<int(const Year&, notes::Note&)>(cancelled),
                               std::function<int(const Year&, notes::Note&)>(saved_again),
                               std::function<int(const Year&, notes::Note&)>(deleted)}) {
        TestCompany company;
        samples::Books books(company.db());
        const int veda = books.supplier("Veda");
        const Year year = company.year();
        notes::Note note = debit_note_to(company.db(), veda, books.expense("Rebate"), "2025-06-05", 100);
        note.return_no = notes::save_note(year, note, {}).return_no;
        const samples::Saved purchase =
            books.purchase(veda, "2025-06-10")
                .line("Zinc", 1, 300)
                .settles({.kind = samples::Kind::PartyNote, .key = note.return_no}, 60)
                .save();
        EXPECT_EQ(owed_on(year, veda, true), 200);
        const int owed = change(year, note);
        EXPECT_EQ(company.db().value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key}),
                  0);
        EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'P'"), 0);
        EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -owed);
        EXPECT_EQ(owed_on(year, veda, true), owed);
        expect_every_report_agrees(company);
        if (owed == 300 && company.db().exists("SELECT 1 FROM return1")) {
            notes::set_cancelled(year, note.return_no, false);
            EXPECT_EQ(owed_on(year, veda, true), 200);
            expect_every_report_agrees(company);
        }
    }
}

/// A cancelled note keeps its allocations for a resume, but they take nothing while it stays cancelled, as
/// the note counts nowhere. Veda's purchase of 300 (10/06) and his credit note of 100 (15/06) set against it:
/// he is owed 200. Cancelled, he is owed 300 in every report and in the next year, and the purchase is
/// offered at 300 (it stayed paid 100, so it was offered at 200); resumed, he is owed 200 again.
TEST(OneBalance, ACancelledNotesAllocationsTakeNothingUntilItIsResumed) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const samples::Saved purchase = books.purchase(veda, "2025-06-10").line("Zinc", 1, 300).save();
    const samples::Saved note = books.credit_note_from(veda, "2025-06-15", books.expense("Rebate"))
                                    .amount(100)
                                    .settles(purchase, 100)
                                    .save();
    const Year year = company.year();
    const auto paid = [&] {
        return company.db().value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key});
    };
    const auto offered = [&] {
        posting::AdjustmentTable tadj;
        posting::pymt_adj(year, tadj, veda, {});
        const auto row = std::ranges::find(tadj, posting::ItemKey{posting::ItemKind::purchase, purchase.key},
                                           &posting::AdjustmentRow::item);
        return row == tadj.end() ? Decimal() : row->rest_amt();
    };
    EXPECT_EQ(owed_on(year, veda, true), 200);
    notes::set_cancelled(year, note.key, true);
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(offered(), 300);
    EXPECT_EQ(owed_on(year, veda, true), 300);
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?",
                                      {note.key}),
              1);
    expect_every_report_agrees(company);
    {
        db::Connection next = carry_with_documents(company);
        const YearSettings settings = YearSettings::read(next);
        EXPECT_EQ(owed_on(year_of(next, settings),
                          next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Veda'"), true),
                  300);
    }
    notes::set_cancelled(year, note.key, false);
    EXPECT_EQ(paid(), 100);
    EXPECT_EQ(offered(), 200);
    EXPECT_EQ(owed_on(year, veda, true), 200);
    expect_every_report_agrees(company);
}

/// An account's balance before the year's first day and at its end, debit above 0.
struct OpensAndCloses {
    const char* account;
    int code;
    Decimal opening, closing;
};

/// Each account's ledger and its line of the year's trial balance open and close at its figures; with
/// `running`, so do its opening and running totals at the year's end.
void expect_opens_and_closes(const Year& year, std::initializer_list<OpensAndCloses> accounts,
                             bool running = false) {
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const OpensAndCloses& want : accounts) {
        const ledger::Ledger built = ledger::build_ledger(year, {want.code});
        EXPECT_EQ(built.r_op_bal(), want.opening) << want.account;
        EXPECT_EQ(built.closing_balance(), want.closing) << want.account;
        const posting::TrialRow* row = trb.account(want.code);
        ASSERT_NE(row, nullptr) << want.account;
        EXPECT_EQ(row->op_dr - row->op_cr, want.opening) << want.account;
        EXPECT_EQ(row->bal_dr - row->bal_cr, want.closing) << want.account;
        if (!running)
            continue;
        EXPECT_EQ(year.db.value<Decimal>("SELECT IF(opbalnat = 'C', -opbal, IF(opbalnat = 'D', opbal, 0)) + "
                                         "cldr - clcr FROM led_dbf WHERE ledcode = ?",
                                         {want.code}),
                  want.closing)
            << want.account;
    }
}

/// Documents dated before the year that its carry did not bring, as another program may write them: a sale
/// to Asha of 20/03/2025, 1,000 with SGST and CGST 60 each and freight 40 (1,160), a walk-in bill of
/// 25/03/2025 paid in cash, 500, a purchase from Veda of 15/03/2025, 1,000 with freight 25, of which 200 was
/// paid in cash (she is owed 825), and a voucher of 28/03/2025 debiting rent 300 to her. In the year Asha
/// buys for 700 on 10/05 and Veda is paid 500 on 10/06. Every report counts each of them in the openings, as
/// the trial balance counts the sale: Asha opens at 1,160 and closes at 1,860, Veda opens at -1,125 and
/// closes at -625, cash opens at 300 and closes at -200, freight at -15 and rent at 300 (the ledgers left all
/// four out, and the trial balance the purchase and the voucher).
TEST(OneBalance, DocumentsDatedBeforeTheYearCountInItsOpeningsInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int rent = books.expense("Rent");
    const int till = books.control_account("cash_ac");
    books.sale(asha, "2025-03-20").line("Zinc", 1, 1000, samples::Gst{12}).charge(freight, 40).save();
    books.sale(-1, "2025-03-25").line("Zinc", 1, 500).in_cash().save();
    books.purchase(veda, "2025-03-15").line("Zinc", 10, 100).charge(freight, 25).cash(200).save();
    books.voucher("2025-03-28").debit(rent, 300).credit(veda, 300).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 700).save();
    books.payment(veda, "2025-06-10", "500.00").save();
    expect_every_report_agrees(company);

    const Year year = company.year();
    expect_opens_and_closes(year, {{"Asha", asha, 1160, 1860},
                                   {"Veda", veda, -1125, -625},
                                   {"cash", till, 300, -200},
                                   {"Freight", freight, -15, -15},
                                   {"Rent", rent, 300, 300}});
    EXPECT_EQ(books::day_book(year, year.settings.period()).opening, 300);
}

/// Documents dated after the year's last day, as another program may write them, count at the year's end in
/// every report that ends there, and in none of an earlier day. In a year that ends on 31/03/2026 Asha buys
/// for 700 on 10/05/2025; after it she is billed 05/04/2026 for 1,000 with SGST and CGST 60 each and freight
/// 40 (1,160), returns goods of 100 on 08/04/2026, is credited a rebate of 50 on 12/04/2026 and pays 400 in
/// cash on 20/04/2026: 1,310 on 31/03, 700 on 30/11. Veda sells for 1,000 with freight 25 on 10/04/2026, of
/// which 200 is paid in cash, takes back goods of 50 on 12/04/2026, is credited rent of 300 by a voucher of
/// 15/04/2026 and paid 500 in cash on 25/04/2026: -625 on 31/03 (-50 on 30/11, from a purchase of 200 and 150
/// paid). A walk-in bill of 06/04/2026 brings 500 into the till: cash 50 (-150 + 500 - 200 + 400 - 500),
/// freight -15 (-40 + 25), rent 300. Before, the ledgers closed past
/// their rows, and the trial balance and the outstanding of the year left every one of them out.
TEST(OneBalance, DocumentsDatedAfterTheYearCountOnItsLastDayInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int rent = books.expense("Rent");
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    books.sale(asha, "2025-05-10").line("Zinc", 1, 700).save();
    books.purchase(veda, "2025-05-01").line("Zinc", 20, 10).save();
    books.payment(veda, "2025-05-20", "150.00").save();
    books.sale(asha, "2026-04-05").line("Zinc", 1, 1000, samples::Gst{12}).charge(freight, 40).save();
    books.sale(-1, "2026-04-06").line("Zinc", 1, 500).in_cash().save();
    books.sale_return(asha, "2026-04-08").line("Zinc", 1, "100.00").save();
    books.credit_note_to(asha, "2026-04-12", rebate).amount(50).save();
    books.receipt(asha, "2026-04-20", "400.00").save();
    books.purchase(veda, "2026-04-10").line("Zinc", 10, 100).charge(freight, 25).cash(200).save();
    books.purchase_return(veda, "2026-04-12").line("Zinc", 1, 50).save();
    books.voucher("2026-04-15").debit(rent, 300).credit(veda, 300).save();
    books.payment(veda, "2026-04-25", "500.00").save();
    expect_every_report_agrees(company);

    const Year year = company.year();
    const QDate last_day = year.settings.inf.finyr1;
    const QDate november = QDate(2025, 11, 30);
    const posting::TrialBalance whole = posting::compute_trial_balance(year, posting::Scope::whole(year));
    const posting::TrialBalance winter =
        posting::compute_trial_balance(year, {{november.addDays(1), last_day}, year.settings.inf.finyr});
    const posting::TrialBalance autumn =
        posting::compute_trial_balance(year, {{QDate(2025, 9, 1), november}, year.settings.inf.finyr});
    struct Case {
        const char* account;
        int code;
        Decimal in_november, closing; ///< debit above 0
    };
    for (const Case& want : std::initializer_list<Case>{{"Asha", asha, 700, 1310},
                                                        {"Veda", veda, -50, -625},
                                                        {"cash", till, -150, 50},
                                                        {"Freight", freight, 0, -15},
                                                        {"Rent", rent, 0, 300},
                                                        {"Rebate", rebate, 0, 50}}) {
        const ledger::Ledger built = ledger::build_ledger(year, {want.code});
        EXPECT_EQ(built.closing_balance(), want.closing) << want.account;
        for (const ledger::Row& row : built.rows)
            EXPECT_LE(row.date, last_day) << want.account;
        for (const posting::TrialBalance* trb : {&whole, &winter}) {
            const posting::TrialRow* row = trb->account(want.code);
            ASSERT_NE(row, nullptr) << want.account;
            EXPECT_EQ(row->bal_dr - row->bal_cr, want.closing) << want.account;
        }
        const posting::TrialRow* row = winter.account(want.code);
        EXPECT_EQ(row->op_dr - row->op_cr, want.in_november) << want.account;
        row = autumn.account(want.code);
        EXPECT_EQ(row->bal_dr - row->bal_cr, want.in_november) << want.account;
    }
    EXPECT_EQ(owed_on(year, asha, false), 1310);
    EXPECT_EQ(owed_on(year, asha, false, november), 700);
    // The dues that the payment window and a receipt's message give at the year's end.
    EXPECT_EQ(billprint::party_dues(year, asha, last_day), 1310);
    EXPECT_EQ(owed_on(year, veda, true), 625);
    const books::DayBook winter_book = books::day_book(year, {november.addDays(1), last_day});
    EXPECT_EQ(winter_book.opening, -150);
    EXPECT_EQ(winter_book.closing(), 50);
    EXPECT_EQ(carried_apart(company), "");
}

/// The journal book, the list of cheques not in the bank and the cash received register take what was
/// dated after the year's last day on that day, as the ledgers do.
TEST(OneBalance, TheJournalTheChequesOutAndTheCashReceivedAfterTheYearStandOnItsLastDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int rent = books.expense("Rent");
    const int bank = books.bank("City Bank");
    books.voucher("2025-05-02").debit(rent, 120).credit(asha, 120).save();
    books.voucher("2026-04-15").debit(rent, 300).credit(veda, 300).save();
    books.payment(veda, "2025-06-01", "300.00")
        .cheque(bank, "000101")
        .set("clear_date", day("2025-06-05"))
        .save();
    books.payment(veda, "2026-04-10", "500.00").cheque(bank, "000102").commission(20).save();
    books.receipt(asha, "2026-04-15", "250.00").cheque(bank, "445566").save();
    books.receipt(asha, "2025-07-10", "100.00").save();
    books.receipt(asha, "2026-04-20", "400.00").save();
    const int till = books.control_account("cash_ac");
    books.voucher("2025-08-01", samples::Nature::Receipt).debit(till, 60).credit(asha, 60).save();
    expect_every_report_agrees(company);

    const Year year = company.year();
    const Period to_november{{}, QDate(2025, 11, 30)};
    const Period from_december{QDate(2025, 12, 1), year.settings.inf.finyr1};
    // Each line of a journal book as "date account debit credit".
    const auto journal = [&](Period period) {
        std::vector<std::string> lines;
        for (const posting::CashRow& row : posting::journal_book(year, period))
            if (!row.yes_rem)
                lines.push_back(dd_mm(row.date) + ' ' + row.particular.trimmed().toStdString() + ' ' +
                                money(row.db_amt) + ' ' + money(row.cr_amt));
        return lines;
    };
    using Lines = std::vector<std::string>;
    EXPECT_EQ(journal({}),
              (Lines{"02/05 Rent 120 0", "02/05 Asha 0 120", "31/03 Rent 300 0", "31/03 Veda 0 300"}));
    EXPECT_EQ(journal(to_november), (Lines{"02/05 Rent 120 0", "02/05 Asha 0 120"}));
    EXPECT_EQ(journal(from_december), (Lines{"31/03 Rent 300 0", "31/03 Veda 0 300"}));

    // The bank's ledger closes at -300 - 520 + 250 = -570; the bank has cleared the -300 alone, and the
    // cheques out, 250 in and 500 out, with the 20 of commission, make up the rest.
    Lines out;
    for (const ledger::UnclearedCheque& cheque : ledger::not_in_brs(year, bank, 0))
        out.push_back(dd_mm(cheque.date) + ' ' + money(cheque.dr_amt) + ' ' + money(cheque.cr_amt) + ' ' +
                      money(cheque.balance));
    EXPECT_EQ(out, (Lines{"31/03 250 0 250", "31/03 0 500 -250"}));
    EXPECT_EQ(ledger::build_ledger(year, {bank}).closing_balance(), -570);

    struct Case {
        Period period;
        Lines by_date;
        Decimal asha;
    };
    // Asha paid 100 in cash on 10/07, 60 by a receipt voucher into the till on 01/08 and 400 after the year.
    for (const Case& want : std::initializer_list<Case>{{{}, {"10/07 100", "01/08 60", "31/03 400"}, 560},
                                                        {to_november, {"10/07 100", "01/08 60"}, 160},
                                                        {from_december, {"31/03 400"}, 400}}) {
        const books::ReceivedRegister received = books::cash_received_register(year, {.period = want.period});
        Lines by_date;
        for (const books::RegisterRow& row : received.by_date)
            if (row.ledcode == asha)
                by_date.push_back(dd_mm(row.date) + ' ' + money(row.cash));
        EXPECT_EQ(by_date, want.by_date);
        ASSERT_EQ(received.by_party.size(), 1U);
        EXPECT_EQ(received.by_party[0].cash, want.asha);
        EXPECT_EQ(received.total, want.asha);
    }
}

/// Goods taken back beside a bill and dated before the year, as another program may write them: the carry
/// never brings such a return, so it counts in the openings like its bill. Asha buys 1,000 with GST 12%
/// (1,120) on 20/03/2025 and again on 21/03/2025, gives back 500 with its tax (560) beside the first on
/// 22/03/2025 and beside the second on 22/04/2025, and buys 700 on 10/05/2025: she opens at 1,680 and closes
/// at 1,820 in every report (the ledger, the trial balance and the running totals left the March return out,
/// 2,380, while the outstanding and the dues list counted it). Bina's bill of 1,000 of 20/03/2025 takes back
/// 100 with TCS 0.10, rounded to 100, beside it on 25/03/2025: she opens and closes at 900, and the TCS and
/// round-off accounts open at the return's 0.10 each way. A cancelled return of that day counts nowhere.
/// Chetan gives back goods of 200 beside Asha's bill of 10/05/2025 on 28/03/2025, a bill of another party: he
/// opens and closes at -200, and his dues list as on any day of the year gives -200 too (it gave 0).
TEST(OneBalance, AReturnBesideABillDatedBeforeTheYearCountsInItsOpenings) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int bina = books.customer("Bina");
    const auto first = books.sale(asha, "2025-03-20").line("Zinc", 1, 1000, samples::Gst{12}).save();
    const auto second = books.sale(asha, "2025-03-21").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.return_beside(first, asha, "2025-03-22").line("Zinc", 1, "500.00", samples::Gst{12}).save();
    books.return_beside(second, asha, "2025-04-22").line("Zinc", 1, "500.00", samples::Gst{12}).save();
    const auto later = books.sale(asha, "2025-05-10").line("Zinc", 1, 700).save();
    const int chetan = books.customer("Chetan");
    books.return_beside(later, chetan, "2025-03-28").line("Zinc", 1, "200.00").save();
    const auto third = books.sale(bina, "2025-03-20").line("Zinc", 1, 1000).save();
    books.return_beside(third, bina, "2025-03-25").line("Zinc", 1, "100.00").tcs(0.10_d).rounded().save();
    books.cancel(books.return_beside(third, bina, "2025-03-26").line("Zinc", 1, "300.00").save());
    expect_every_report_agrees(company);

    const Year year = company.year();
    const ledger::Ledger built = ledger::build_ledger(year, {asha});
    EXPECT_EQ(built.r_op_bal(), Decimal("1680"));
    EXPECT_EQ(built.closing_balance(), Decimal("1820"));
    const posting::TrialRow* row =
        posting::compute_trial_balance(year, posting::Scope::whole(year)).account(asha);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->op_dr - row->op_cr, Decimal("1680"));
    EXPECT_EQ(row->bal_dr - row->bal_cr, Decimal("1820"));
    EXPECT_EQ(
        company.db().value<Decimal>("SELECT opbal + cldr - clcr FROM led_dbf WHERE ledcode = ?", {asha}),
        Decimal("1820"));
    EXPECT_EQ(owed_on(year, asha, false), Decimal("1820"));
    dues::DuesCriteria criteria{.from = year.settings.inf.finyr1};
    criteria.report_on = dues::ReportOn::BillDate;
    criteria.with_advance = true;
    criteria.parties = {asha};
    const std::vector<dues::PartyDues> listed = dues::get_data(year, criteria).summary;
    ASSERT_EQ(listed.size(), 1U);
    EXPECT_EQ(listed.front().amount, Decimal("1820"));
    const ledger::Ledger bina_ledger = ledger::build_ledger(year, {bina});
    EXPECT_EQ(bina_ledger.r_op_bal(), Decimal("900"));
    EXPECT_EQ(bina_ledger.closing_balance(), Decimal("900"));
    EXPECT_EQ(ledger::build_ledger(year, {year.settings.oth.tcs_in_sale_ac}).r_op_bal(), 0.10_d);
    EXPECT_EQ(ledger::build_ledger(year, {year.settings.ac.sl_rnd_ac}).r_op_bal(), -0.10_d);
    const ledger::Ledger chetan_ledger = ledger::build_ledger(year, {chetan});
    EXPECT_EQ(chetan_ledger.r_op_bal(), -200);
    EXPECT_EQ(chetan_ledger.closing_balance(), -200);
    criteria.from = QDate(2025, 7, 31);
    criteria.parties = {chetan};
    const std::vector<dues::PartyDues> his = dues::get_data(year, criteria).summary;
    ASSERT_EQ(his.size(), 1U);
    EXPECT_EQ(his.front().amount, -200);
}

/// A sale return and a purchase return that another program dated and credited before the year: the carry
/// links each copy that it makes to its original, and these have no link, so they count in the openings like
/// the bills of those days. Asha buys 1,000 on 10/03/2025 and gives back 100 on 12/03/2025; Veda sells us
/// 1,000 on 08/03/2025, gets back 200 with a credit note of 20/03/2025, and sends back a further 50 on
/// 28/03/2025 credited on 05/04/2025. A walk-in customer pays 500 in cash on 13/03/2025 and is refunded 50
/// for goods back on 14/03/2025, and 20 more on 15/04/2025. In the year Asha buys 700 on 10/05 and Veda is
/// paid 300 on 10/06. Asha opens at 900 and closes at 1,600, Veda opens at -800 and closes at -450, and cash
/// opens at 450 and closes at 130 (the March returns counted nowhere: Asha 1,000 and 1,700, Veda -1,000 and
/// -650, but for the outstanding). The till refunds a walk-in customer's return in the trial balance and the
/// running totals too, as the cash ledger and the day book had it: the trial balance credited no one and did
/// not balance by the 20, and the running totals left the cash at 200. Notes likewise: our debit note of 80
/// to Bina of 18/03/2025 and a credit note of 50 from Veda's company of 25/03/2025, neither linked, open Bina
/// at 80 and Veda at -750 (closing -400), and the rebate account they stand against at -130.
TEST(OneBalance, ReturnsThatTheCarryDidNotBringCountInTheOpeningsOfEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2025-03-10").line("Zinc", 1, 1000).save();
    books.sale_return(asha, "2025-03-12").line("Zinc", 1, 100).save();
    books.purchase(veda, "2025-03-08").line("Zinc", 10, 100).save();
    books.purchase_return(veda, "2025-03-15").line("Zinc", 2, 100).set("cn_date", day("2025-03-20")).save();
    books.purchase_return(veda, "2025-03-28").line("Zinc", 1, 50).set("cn_date", day("2025-04-05")).save();
    const int bina = books.customer("Bina");
    const int rebate = books.expense("Rebate");
    books.debit_note_to(bina, "2025-03-18", rebate).amount(80).save();
    books.credit_note_from(veda, "2025-03-25", rebate).amount(50).save();
    books.sale(-1, "2025-03-13").line("Zinc", 1, 500).in_cash().save();
    books.sale_return(-1, "2025-03-14").line("Zinc", 1, 50).save();
    books.sale_return(-1, "2025-04-15").line("Zinc", 1, 20).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 700).save();
    books.payment(veda, "2025-06-10", "300.00").save();
    expect_every_report_agrees(company);

    const Year year = company.year();
    const int till = year.settings.ac.cash_ac;
    expect_opens_and_closes(year,
                            {{"Asha", asha, 900, 1600},
                             {"Veda", veda, -750, -400},
                             {"cash", till, 450, 130},
                             {"Bina", bina, 80, 80}},
                            /*running=*/true);
    EXPECT_EQ(owed_on(year, veda, true), Decimal("400"));
    EXPECT_EQ(ledger::build_ledger(year, {rebate}).r_op_bal(), Decimal("-130"));
    EXPECT_EQ(books::day_book(year, year.settings.period()).opening, 450);
}

/// Payments, receipts and vouchers that another program dated before the year, beside a payment that the
/// carry brought over. In 2025-26 Asha buys 800 on 01/05/2025, Veda sells us 1,000 on 10/05/2025 and is paid
/// 200 in cash on account on 01/07/2025; the carry opens 2026-27 with Asha's bill of 800, Veda's of 1,000
/// and the payment's copy of 200 (Veda -800), and cash at -200. Then, dated before 2026-27: Asha pays 500 in
/// cash against her opening bill on 20/03/2026 and 250 more by a cheque into the bank on 30/03/2026, which
/// the bank never clears, 1,000 of cash goes into the bank by a contra of 25/03/2026, and Veda is paid 300
/// by a cheque of 28/03/2026 against her opening bill, which the bank clears on 02/04/2026. In the year Asha
/// buys for 700 on 10/05/2026 and Veda is paid 100 in cash on 10/06/2026. Asha opens at 50 and closes at
/// 750, Veda at -500 and -400, cash at -700 and -800, the bank at 950 (the receipts and the payment counted
/// nowhere but in the outstanding: Asha 800 and 1,500, Veda -800 and -700, cash -1,200 and -1,300, the bank
/// 1,000); the reconciliation opens at 1,000, what the bank held, takes the cheque to Veda on 02/04 and
/// closes at 700, and Asha's cheque of 250 is not in the bank (it left both out). The carried copy still
/// posts nothing.
TEST(OneBalance, MoneyDatedBeforeTheYearByAnotherProgramCountsInItsOpenings) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.bank("State Bank");
    books.sale(asha, "2025-05-01").line("Zinc", 1, 800).save();
    books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    books.payment(veda, "2025-07-01", "200.00").advance("200.00").save();
    db::Connection next = carry_with_documents(company);
    ASSERT_EQ(next.value<int>("SELECT COUNT(*) FROM l_y_file WHERE ent_type = 'DR'"), 1);

    samples::Books later(next);
    const auto code_of = [&](const char* name) {
        return next.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = ?", {name});
    };
    const auto bill_of = [&](int party) {
        return samples::Saved{.kind = samples::Kind::OpeningBill,
                              .key =
                                  next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {party})};
    };
    const int next_asha = code_of("Asha");
    const int next_veda = code_of("Veda");
    const int bank = code_of("State Bank");
    const int till = later.control_account("cash_ac");
    later.receipt(next_asha, "2026-03-20", "500.00").settles(bill_of(next_asha), "500.00").save();
    later.receipt(next_asha, "2026-03-30", "250.00")
        .cheque(bank, "700001")
        .settles(bill_of(next_asha), "250.00")
        .save();
    later.voucher("2026-03-25", samples::Nature::Contra).debit(bank, 1000).credit(till, 1000).save();
    later.payment(next_veda, "2026-03-28", "300.00")
        .cheque(bank, "400001")
        .settles(bill_of(next_veda), "300.00")
        .set("clear_date", day("2026-04-02"))
        .save();
    later.sale(next_asha, "2026-05-10").line("Zinc", 1, 700).save();
    later.payment(next_veda, "2026-06-10", "100.00").save();

    const YearSettings settings = YearSettings::read(next);
    const Year year = year_of(next, settings);
    EXPECT_EQ(disagreements(year), "");
    expect_opens_and_closes(year,
                            {{"Asha", next_asha, 50, 750},
                             {"Veda", next_veda, -500, -400},
                             {"cash", till, -700, -800},
                             {"bank", bank, 950, 950}},
                            /*running=*/true);
    EXPECT_EQ(owed_on(year, next_asha, false), 750);
    EXPECT_EQ(owed_on(year, next_veda, true), 400);
    EXPECT_EQ(books::day_book(year, year.settings.period()).opening, -700);
    EXPECT_EQ(posting::cashbook(year, year.settings.period()).r_op_bal, -700);
    const ledger::Ledger reconciled = ledger::build_ledger(year, {bank}, {.is_brs = true});
    EXPECT_EQ(reconciled.r_op_bal(), 1000);
    EXPECT_EQ(reconciled.closing_balance(), 700);
    const std::vector<ledger::UnclearedCheque> out = ledger::not_in_brs(year, bank, 0, {});
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out.front().date, QDate(2026, 3, 30));
    EXPECT_EQ(out.front().dr_amt, 250);
}

/// Every kind of return a party can have, held by every report on every day: one credited apart from its
/// bill, one kept on its bill, one beside a bill dated before its sale, one without lines, one with TCS,
/// cancelled ones, and a return to a supplier whose credit note came later. A receipt and a payment settle
/// part of a bill that a return also paid.
TEST(OneBalance, EveryKindOfReturnAgreesInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int bina = books.customer("Bina");
    const int veda = books.supplier("Veda");
    const auto s1 = books.sale(asha, "2025-04-10").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.return_beside(s1, asha, "2025-04-15")
        .line("Zinc", 1, "200.00", samples::Gst{12})
        .tcs(0.22_d)
        .save();
    books.cancel(books.return_beside(s1, asha, "2025-04-16").line("Zinc", 1, "50.00").save());
    books.receipt(asha, "2025-04-20", "300.00").settles(s1, "300.00").save();
    books.sale(asha, "2025-04-20").line("Zinc", 1, 500).line("Zinc", 1, 100).returned().save();
    const auto s3 = books.sale(bina, "2025-08-10").line("Zinc", 1, 600).save();
    books.return_beside(s3, bina, "2025-07-20").line("Zinc", 1, "150.00").save();
    const int lineless = books.insert("return1", {{"date", ""}});
    company.db().exec(
        "UPDATE return1 SET ledcode = ?, salepur = 'S', credit_nt = 1, eff_ac = 'Y', "
        "date = '20250512', cn_date = '20250512', amount = 25, tcs_amt = 0.25 WHERE return_no = ?",
        {asha, lineless});
    books.sale_return(asha, "2025-06-10")
        .line("Zinc", 1, "100.00", samples::Gst{12})
        .tcs(0.11_d)
        .rounded()
        .save();
    books.cancel(books.sale_return(asha, "2025-06-11").line("Zinc", 1, "40.00").save());
    const auto p1 = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.purchase_return(veda, "2025-07-20")
        .line("Zinc", 1, 100, samples::Gst{12})
        .set("cn_date", day("2025-08-10"))
        .save();
    books.payment(veda, "2025-04-25", "400.00").settles(p1, "400.00").save();
    // More kinds, to probe.
    const auto s4 = books.sale(asha, "2025-09-10").line("Zinc", 1, 700).save();
    books.return_beside(s4, bina, "2025-09-12").line("Zinc", 1, "70.00").save();
    const int lineless_apart = books.insert("return1", {{"date", ""}});
    company.db().exec("UPDATE return1 SET ledcode = ?, salepur = 'J', with_bill = 'N', order_no = ?, "
                      "date = '20250915', amount = 35 WHERE return_no = ?",
                      {asha, s4.key, lineless_apart});
    books.customer_breakage(asha, "2025-10-01").line("Zinc", 1, "30.00").tcs(0.03_d).save();
    const int lineless_back = books.insert("return1", {{"date", ""}});
    company.db().exec("UPDATE return1 SET ledcode = ?, salepur = 'P', credit_nt = 1, date = '20250720', "
                      "cn_date = '20250810', amount = 45 WHERE return_no = ?",
                      {veda, lineless_back});
    books.purchase_return(veda, "2025-10-05").line("Zinc", 1, 50).tcs(0.05_d).save();
    books.sale_return(asha, "2025-10-06").line("Zinc", 1, 60).set("credit_nt", 0).save();
    company.db().exec("UPDATE ac_dbf SET brk_exp_cd = ?", {books.expense("Breakage")});
    books.sale_return(bina, "2025-07-20")
        .calcode('A')
        .line("Zinc", 1, 65, samples::Gst{12})
        .discount(10)
        .scheme(2)
        .tcs(0.07_d)
        .rounded()
        .set("cn_date", day("2025-08-10"))
        .save();
    books.customer_breakage(bina, "2025-07-21")
        .line("Zinc", 1, 15, samples::Gst{12})
        .tcs(0.02_d)
        .rounded()
        .set("cn_date", day("2025-08-11"))
        .save();
    books.debit_note_to(asha, "2025-10-07", books.expense("Rebate"))
        .amount(80, samples::Gst{18})
        .tcs(0.94_d)
        .save();
    // A party whose returns are all made on its bills, whose interest the check holds too.
    const int chitra = books.customer("Chitra");
    const auto s5 = books.sale(chitra, "2025-08-12").line("Zinc", 1, 800, samples::Gst{5}).save();
    books.return_beside(s5, chitra, "2025-07-25")
        .line("Zinc", 1, "100.00", samples::Gst{5})
        .tcs(0.11_d)
        .save();
    books.sale(chitra, "2025-09-01").line("Zinc", 1, 300).line("Zinc", 1, 30).returned().save();
    const int chitras_lump = books.insert("return1", {{"date", ""}});
    company.db().exec("UPDATE return1 SET ledcode = ?, salepur = 'J', with_bill = 'N', order_no = ?, "
                      "date = '20250915', amount = 40 WHERE return_no = ?",
                      {chitra, s5.key, chitras_lump});
    EXPECT_EQ(disagreements(company.year()), "");
    EXPECT_EQ(carried_apart(company), "");
}

/// Returns at a rate with tax in it, at a case rate, on a deal and in loose units on a deal: each party's
/// ledger, running total, outstanding and dues take what the return states (117.01, 1,091.45 and 100, the
/// figures of `ReturnPostings.GoodsAtARateWithTaxAreCreditedAtWhatTheReturnStates`).
TEST(OneBalance, ReturnsAtARateWithTaxAgreeInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int bina = books.customer("Bina");
    const int chitra = books.customer("Chitra");
    books.sale_return(asha, "2025-04-10")
        .tax_in_rate()
        .line(books.item("Syrup", {{"casesize", "6"}}), 7, 100.29_d, samples::Gst{12})
        .set_line("rate_of", "C")
        .set_line("vat_amt", 6.27_d)
        .set_line("cst_amt", "6.27")
        .set_line("prd_amt", "104.47")
        .set("amount", 117.01_d)
        .save();
    books.sale_return(bina, "2025-04-10")
        .tax_in_rate()
        .line("Zinc", 12, 100.05_d, samples::Gst{12})
        .deal(10, 1)
        .save();
    books.sale_return(chitra, "2025-04-10")
        .retail()
        .tax_in_rate()
        .line(books.item("Strip", {{"boxsize", 10}}), 10, 110, samples::Gst{12})
        .deal(10, 1)
        .save();
    EXPECT_EQ(disagreements(company.year()), "");
    const std::vector<int> parties{asha, bina, chitra};
    std::vector<Decimal> closing;
    ledger::each_ledger(company.year(), parties, {}, [&](std::size_t, const ledger::Ledger& built) {
        closing.push_back(built.closing_balance());
    });
    EXPECT_EQ(closing, (std::vector<Decimal>{-117.01_d, -1091.45_d, -100}));
}

/// A supplier credited on a receipt voucher is handed over to his items, as the voucher window does it. Veda
/// sells us 1,000 on 10/05 and is charged 300 by a journal on 10/06; on 20/07 he pays 250 back in cash, 200
/// of it set against the journal's line and 50 on account. We owe him 1,000 - 300 + 250 = 950 from 20/07, by
/// his ledger and his outstanding alike, and 700 before. The outstanding gave 1,000: it listed the receipt's
/// own line as owed besides its split and its advance, and the journal's line whole, not lowered by the 200.
TEST(OneBalance, ASuppliersReceiptVoucherHandedOverToHisItemsIsOwedOnlyByWhatItLeftOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const int till = books.control_account("cash_ac");
    books.purchase(veda, "2025-05-10").line("Zinc", 1, 1000).save();
    const auto journal = books.voucher("2025-06-10").debit(veda, 300).credit(freight, 300).save();
    books.voucher("2025-07-20", samples::Nature::Receipt)
        .debit(till, 250)
        .credit(veda, 250)
        .settles({.kind = samples::Kind::VoucherLine, .key = journal.lines.front()}, 200)
        .advance(50)
        .save();
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, veda, true, day("2025-06-30")), 700);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 950);
    EXPECT_EQ(owed_on(year, veda, true), 950);
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -950);
    // A payment to him is offered the bill whole and nothing of the receipt's line, which has used its 250 on
    // the journal's line and its advance (it was offered at 250). A receipt is offered the 100 left of the
    // journal's line.
    const auto offered = [&](bool receivable) {
        posting::AdjustmentTable tadj;
        if (receivable)
            posting::rcpt_adj(year, tadj, veda, {});
        else
            posting::pymt_adj(year, tadj, veda, {});
        std::vector<std::string> rests;
        for (const posting::AdjustmentRow& row : tadj)
            if (!row.is_advance())
                rests.push_back(std::string(1, static_cast<char>(row.item.kind)) + ' ' +
                                row.rest_amt().std_text());
        return rests;
    };
    EXPECT_THAT(offered(false), testing::ElementsAre("P 1000"));
    EXPECT_THAT(offered(true), testing::ElementsAre("V 100"));
    expect_every_report_agrees(company);
    EXPECT_EQ(carried_apart(company), "");
    // The next year opens him with the bill, the journal's line by the 100 left of it and the 50 on account;
    // the carry brought the receipt's line as a bill of 250 and the journal's line whole.
    db::Connection next = carry_with_documents(company);
    EXPECT_THAT(next.all<QString>("SELECT CONCAT_WS(' ', bill_no, nature, amount) FROM op_date ORDER BY 1"),
                testing::ElementsAre("ON ACCOUNT C 50.00", "P1 C 1000.00", "Vouchar D 100.00"));
    EXPECT_EQ(disagreements(year_of(next, YearSettings::read(next))), "");
}

/// A purchase bill may be set against the supplier's items on the other side when it is entered, and is then
/// paid by what it set. Veda was paid 500 ahead last year (a debit opening); his bill of 1,000 on 20/06 is
/// set 500 against the opening and 200 against the line of a journal that charges him 300 on 25/06, written
/// before the bill was. We owe him -500 before the bill, 500 after it, and 1,000 - 800 = 200 from the journal
/// on, by his ledger and his outstanding alike; until the journal's day the 200 set against it stands on
/// account. The outstanding gave 1,100 at the year's end, the bill left whole, and 300 on 22/06.
TEST(OneBalance, APurchaseSetAgainstTheSuppliersItemsIsPaidByWhatItSet) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int freight = books.expense("Freight");
    const auto opening = books.opening_balance(veda, 500);
    const auto journal = books.voucher("2025-06-25").debit(veda, 300).credit(freight, 300).save();
    books.purchase(veda, "2025-06-20")
        .line("Zinc", 1, 1000)
        .settles(opening, 500)
        .settles({.kind = samples::Kind::VoucherLine, .key = journal.lines.front()}, 200)
        .save();
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, veda, true, day("2025-06-15")), -500);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-06-22")), 500);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-06-30")), 200);
    EXPECT_EQ(owed_on(year, veda, true), 200);
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), -200);
    expect_every_report_agrees(company);
    EXPECT_EQ(carried_apart(company), "") << "the bill is carried open by 300";
    expect_the_next_year_agrees(company);
}

/// A return counts on the day of its credit note, which another program may date before the return itself.
/// Asha buys 1,000 on 10/05; goods of 30 come back from her on 20/08 under our credit note of 10/07. Veda
/// sells us 1,000 on 05/04; goods of 40 go back to him on 20/08 under his credit note of 15/07. On 31/07 Asha
/// owes 970 (the outstanding gave 1,000) and we owe Veda 960 (it gave 1,000), as their ledgers hold.
TEST(OneBalance, AReturnCountsFromItsCreditNoteDatedBeforeIt) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.sale_return(asha, "2025-08-20").line("Zinc", 1, 30).set("cn_date", day("2025-07-10")).save();
    books.purchase_return(veda, "2025-08-20").line("Zinc", 1, 40).set("cn_date", day("2025-07-15")).save();
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 970);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 960);
    expect_every_report_agrees(company);
    EXPECT_EQ(carried_apart(company), "");
}

/// A customer's return or breakage credited apart from its bill reaches the accounts only when it is marked
/// to, in the running totals as in the trial balance and every ledger. Asha buys 1,000; goods of 20 come back
/// and 15 are broken at her place, each under a credit note not so marked: her running totals come to 1,000
/// (they gave 965), as her ledger does.
TEST(OneBalance, ACustomersReturnKeptFromTheAccountsPostsNothingInTheRunningTotals) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    books.sale_return(asha, "2025-06-05").line("Zinc", 1, 20).set("eff_ac", 'N').save();
    books.customer_breakage(asha, "2025-06-07").line("Zinc", 1, 15).set("eff_ac", 'N').save();
    EXPECT_EQ(company.db().value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {asha}), 1000);
    EXPECT_EQ(ledger::build_ledger(company.year(), {asha}).closing_balance(), 1000);
    expect_every_report_agrees(company);
}

/// Broken goods sent back to a company stand in the breakage account on the day of its credit note, as the
/// trial balance and the company's ledger take them. Goods of 50 go back to Veda broken on 20/08 under his
/// credit note of 15/07: the breakage account stands at -50 on 31/07 (its ledger gave 0), as the trial
/// balance of April to July closes it.
TEST(OneBalance, BrokenGoodsSentBackStandInTheBreakageAccountOnTheDayOfTheirCreditNote) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int breakage = books.expense("Breakage");
    company.db().exec("UPDATE ac_dbf SET brk_exp_cd = ?", {breakage});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.damage_return(veda, "2025-08-20").line("Zinc", 1, 50).set("cn_date", day("2025-07-15")).save();
    const Year year = company.year();
    Decimal on_july_31;
    for (const ledger::Row& row : ledger::build_ledger(year, {breakage}).rows)
        if (row.date.isValid() && row.date <= day("2025-07-31"))
            on_july_31 += row.db_amt - row.cr_amt;
    EXPECT_EQ(on_july_31, -50);
    const posting::TrialBalance july = posting::compute_trial_balance(
        year, {{year.settings.inf.finyr, day("2025-07-31")}, year.settings.inf.finyr});
    ASSERT_NE(july.account(breakage), nullptr);
    EXPECT_EQ(july.account(breakage)->bal_dr - july.account(breakage)->bal_cr, -50);
    expect_every_report_agrees(company);
}

/// A job card billed but not yet delivered posts nothing until its day of delivery is written. Asha buys
/// 1,000, and her card with labour bill L/1 of 118.40 (rounded 118) has no day of delivery: the trial balance
/// balances and opens her at nothing (it opened her at 118, and the labour and tax accounts and the round-off
/// likewise, so that its opening and closing columns were 118 apart), and every report holds her at 1,000.
TEST(OneBalance, AJobCardNotYetDeliveredPostsNothing) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int labour = books.expense("Labour");
    company.db().exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
                      {labour, books.expense("Service tax"), books.expense("Round")});
    books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    const int card = books.insert("jcard", {{"cname", " " + QString::number(asha)},
                                            {"jcno", 1},
                                            {"jdate", day("2025-06-01")},
                                            {"lab_blno", "L/1"},
                                            {"rounded", 'Y'},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert(
        "jcard_det",
        {{"jcid", card}, {"amt", Decimal("118.40")}, {"tax_amt", 9}, {"cgst_amt", 9}, {"ttype", "B"}});
    const Year year = company.year();
    const posting::TrialBalance whole = posting::compute_trial_balance(year, posting::Scope::whole(year));
    ASSERT_NE(whole.account(asha), nullptr);
    EXPECT_EQ(whole.account(asha)->op_dr - whole.account(asha)->op_cr, 0);
    EXPECT_EQ(whole.account(asha)->bal_dr - whole.account(asha)->bal_cr, 1000);
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), 1000);
    EXPECT_EQ(ledger::build_ledger(year, {labour}).closing_balance(), 0);
    expect_every_report_agrees(company);
}

/// A purchase that a charge leaves below nothing, paid in cash, brings that cash into the till. Veda's bill
/// of goods worth 3.80 less 20 comes to -16.20, all of it in cash: the cash account's ledger closes at 16.20
/// (it gave 0), as the trial balance, the cash book and the running totals have it.
TEST(OneBalance, APurchaseBelowNothingPaidInCashBringsItsCashIn) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    books.purchase(veda, "2025-12-09").line("Zinc", 1, "3.80").charge(freight, -20).in_cash().save();
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {year.settings.ac.cash_ac}).closing_balance(), Decimal("16.20"));
    expect_every_report_agrees(company);
}

/// A note counts on its own day, whatever date of a note another program stored beside it. Our credit note of
/// 50 to Asha of 20/07 holds a note date of 10/08, and Veda's credit note of 60 of 22/07 one of 05/08. On
/// 31/07 Asha owes 950 (the outstanding gave 1,000) and we owe Veda 940 (it gave 1,000), as their ledgers
/// hold.
TEST(OneBalance, ANoteCountsOnItsOwnDayWhateverNoteDateItHolds) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto to_asha = books.credit_note_to(asha, "2025-07-20", rebate).amount(50).save();
    const auto from_veda = books.credit_note_from(veda, "2025-07-22", rebate).amount(60).save();
    company.db().exec(
        "UPDATE return1 SET cn_date = IF(return_no = ?, '20250810', '20250805') WHERE return_no IN (?, ?)",
        {to_asha.key, to_asha.key, from_veda.key});
    const int chitra = books.customer("Chitra", {{"balmthd", "B"}});
    const auto to_chitra =
        books.credit_note_to(chitra, "2025-07-21", rebate).amount(50, samples::Gst{18}).save();
    company.db().exec("UPDATE return1 SET cn_date = '20250812' WHERE return_no = ?", {to_chitra.key});
    const Year year = company.year();
    EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 950);
    // The tax of a note with lines goes back on its own day too: 4.50 of SGST on our note of 50 at 18% to
    // Chitra of 21/07, which holds a note date of 12/08 (its output SGST ledger gave 0 on 31/07).
    const int output_sgst =
        company.db().value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'OUTPUT SGST 9%'");
    Decimal sgst_on_july_31;
    for (const ledger::Row& row : ledger::build_ledger(year, {output_sgst}).rows)
        if (row.date.isValid() && row.date <= day("2025-07-31"))
            sgst_on_july_31 += row.db_amt - row.cr_amt;
    EXPECT_EQ(sgst_on_july_31, Decimal("4.50"));
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 940);
    expect_every_report_agrees(company);
    EXPECT_EQ(carried_apart(company), "");
}

/// What a return sets against its party's bills, as another program may store it, counts from the day of
/// its credit note, as the return does. Asha buys 1,000 on 10/05 and returns 100 on 20/07 against that bill,
/// with a credit note of 10/08: she owes 1,000 on 31/07 (the outstanding gave 900) and 900 on 31/08, as her
/// ledger holds.
TEST(OneBalance, WhatAReturnSetsAgainstABillCountsFromItsCreditNote) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const auto sale = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    books.sale_return(asha, "2025-07-20")
        .line("Zinc", 1, 100)
        .set("cn_date", day("2025-08-10"))
        .settles(sale, 100)
        .save();
    const Year year = company.year();
    const ledger::Ledger built = ledger::build_ledger(year, {asha});
    for (const auto& [as_on, owed] :
         std::initializer_list<std::pair<const char*, int>>{{"2025-07-31", 1000}, {"2025-08-31", 900}}) {
        Decimal in_ledger = built.r_op_bal();
        for (const ledger::Row& row : built.rows)
            if (row.date.isValid() && row.date <= day(as_on))
                in_ledger += row.db_amt - row.cr_amt;
        EXPECT_EQ(in_ledger, owed) << as_on;
        EXPECT_EQ(owed_on(year, asha, false, day(as_on)), owed) << as_on;
    }
}

/// The lines of a service bill stand in their items' income accounts as the trial balance credits them, in
/// each branch's ledger its own bills. Branch 1 bills Asha for 2 repairs at 50 less 10% (90) with one of 20
/// taken back on the bill; branch 2 bills a walk-in customer for one of 40, at 18% GST. Repairs closes at
/// -70 in branch 1 and -40 in branch 2, -110 in all (it gave -90 in each branch and in all: the return and
/// the walk-in bill left out, the other branch's bill taken in).
TEST(OneBalance, ServiceLinesStandInTheirIncomeAccountsAsTheTrialBalancePostsThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int income = books.expense("Repairs");
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", income}});
    books.sale(asha, "2025-05-10")
        .line(repair, 2, 50, samples::Gst{18})
        .no_stock()
        .discount(10)
        .line(repair, 1, 20, samples::Gst{18})
        .no_stock()
        .returned()
        .set("sale_type", 'S')
        .branch(1)
        .save();
    books.sale(-1, "2025-06-10")
        .line(repair, 1, 40, samples::Gst{18})
        .no_stock()
        .set("sale_type", 'S')
        .branch(2)
        .save();
    const Year year = company.year();
    for (const auto& [branch, closes] :
         std::initializer_list<std::pair<int, int>>{{0, -110}, {1, -70}, {2, -40}})
        EXPECT_EQ(ledger::build_ledger(year, {income}, {.branch = branch}).closing_balance(), closes)
            << branch;
    EXPECT_EQ(disagreements(year, {1, 2}), "");
}

/// A few chosen seeds, or every seed up to RANDOM_RUN_SEEDS when that is set; 400 steps, or as many as
/// RANDOM_RUN_STEPS says.
/// A purchase may name the seller of the goods beside its supplier; no document posts anything to the
/// seller, and the trial balance owes the bill to the supplier alone. Veda sells us 1,000 on 05/04 with Asha
/// as the seller, and 500 on 06/04 with himself; a cancelled bill of 200 names Asha too. Asha's ledger took
/// the 1,000 as her debit (1,000 where the trial balance has 0) and Veda's the 500 back (-1,000 where
/// -1,500); each bill now stands in its seller's ledger as a memorandum with its value, counting in no
/// balance.
TEST(OneBalance, APurchaseStandsInItsSellersLedgerAsAMemorandum) {
    TestCompany company;
    company.db().exec("UPDATE ac_dbf SET ask_seller_in_purch = 'Y'");
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    books.purchase(veda, "2025-04-05")
        .line("Zinc", 10, 100)
        .set("seller_code", asha)
        .set("invno", "V/7")
        .save();
    books.purchase(veda, "2025-04-06").line("Zinc", 10, 50).set("seller_code", veda).save();
    books.cancel(books.purchase(veda, "2025-04-07").line("Zinc", 10, 20).set("seller_code", asha).save());
    const Year year = company.year();
    const ledger::Ledger ashas = ledger::build_ledger(year, {asha});
    EXPECT_EQ(ashas.closing_balance(), Decimal(0));
    std::vector<QString> texts;
    for (const ledger::Row& row : ashas.rows)
        texts.push_back(row.particular.trimmed());
    EXPECT_THAT(texts, testing::Contains(QString("Memorandum: Pur.Inv.No.V/7 of Veda: 1,000.00")));
    EXPECT_EQ(ledger::build_ledger(year, {veda}).closing_balance(), Decimal(-1500));
    expect_every_report_agrees(company);
}

/// A return of goods marked as a credit note reaches no account until that note has a day, as the trial
/// balance and the party's ledger have it. Asha buys 560 on 05/04 and Veda sells us 1,120; then, their notes
/// not yet dated, Asha returns goods of 44.80 (rounded to 45) and of 10.50 at VAT 5% and breaks 33.60, and we
/// send Veda 56 back and 22.40 broken, beside a return of 112 whose note is dated. The running totals and the
/// dues of Asha's bills took them (470.90 where her ledger has 560; Veda -929.60 where -1,008), and so did
/// the tax ledgers (OUTPUT SGST 6% -25.80 where -30, INPUT SGST 6% 49.80 where 54).
TEST(OneBalance, AReturnWhoseCreditNoteHasNoDayYetReachesNoAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100, samples::Gst{12}).save();
    books.purchase_return(veda, "2025-06-10").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.purchase_return(veda, "2025-06-11").line("Zinc", 1, 50, samples::Gst{12}).save();
    books.sale_return(asha, "2025-06-12").line("Zinc", 1, 40, samples::Gst{12}).rounded().save();
    books.customer_breakage(asha, "2025-06-13").line("Zinc", 1, 30, samples::Gst{12}).save();
    books.damage_return(veda, "2025-06-14").line("Zinc", 1, 20, samples::Gst{12}).save();
    books.sale_return(asha, "2025-06-15").line("Zinc", 1, 10, samples::Vat{5}).save();
    company.db().exec("UPDATE return1 SET cn_date = '' WHERE date > '20250610'");
    const Year year = company.year();
    const auto running = [&](int account) {
        return year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account});
    };
    EXPECT_EQ(running(asha), Decimal(560));
    EXPECT_EQ(running(veda), Decimal(-1008));
    EXPECT_EQ(billprint::party_dues(year, asha), Decimal(560));
    const auto slab = [&](const char* column) {
        return year.db.value<int>(std::string("SELECT ") + column +
                                  " FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12 AND out_state <> 'Y'");
    };
    EXPECT_EQ(ledger::build_ledger(year, {slab("o_sgst")}).closing_balance(), Decimal(-30));
    EXPECT_EQ(ledger::build_ledger(year, {slab("i_sgst")}).closing_balance(), Decimal(54));
    expect_every_report_agrees(company);
}

/// A return of goods that names an account it is raised against (`AGAINST`) and a claim account (`CLAIM_AC`),
/// as another program writes them, posts to its party and to the accounts of its goods and tax alone, as the
/// trial balance has it; the two accounts list it as memoranda. Veda, outside the state, sells us 1,000 with
/// IGST 50 on 05/04, and we owe Ravi 300 from 15/06. On 20/07 goods of 500 with IGST 25 go back to Veda,
/// raised against Ravi and claimed to Transit Claims, their credit note of 10/08; on 01/10 Asha returns goods
/// of 200 with 10 of tax, raised against Ravi too. Ravi's ledger took the 500 from 20/07 (-800 where his
/// trial balance has -300) and his running totals -525 + 210 (-615); the claim account's ledger closed at
/// -25 (500 of goods and 525 to Veda). Now Ravi stands at -300 and the claim account at 0 in every report, on
/// every day, and Veda at -525 from 10/08.
TEST(OneBalance, AReturnRaisedAgainstAnAccountAndClaimedToAnotherPostsToNeither) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda", {{"city_code", books.city("Surat", {{"out_state", 'Y'}})}});
    const int ravi = books.supplier("Ravi");
    const int claims = books.account("Transit Claims", db::group::current_assets);
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100, samples::Gst{5}).save();
    books.purchase(ravi, "2025-06-15").line("Zinc", 3, 100).save();
    books.sale(asha, "2025-04-06").line("Zinc", 4, 100, samples::Gst{5}).save();
    books.purchase_return(veda, "2025-07-20")
        .line("Zinc", 5, 100, samples::Gst{5})
        .set("cn_date", day("2025-08-10"))
        .set("against", ravi)
        .set("claim_ac", claims)
        .save();
    books.sale_return(asha, "2025-10-01").line("Zinc", 2, 100, samples::Gst{5}).set("against", ravi).save();
    const Year year = company.year();
    const auto running = [&](int account) {
        return year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account});
    };
    const auto memoranda = [&](int account) {
        std::vector<QString> texts;
        for (const ledger::Row& row : ledger::build_ledger(year, {account}).rows)
            if (row.yes_rem && row.show_date)
                texts.push_back(row.particular.trimmed());
        return texts;
    };
    EXPECT_EQ(running(ravi), Decimal(-300));
    EXPECT_EQ(running(claims), Decimal(0));
    EXPECT_EQ(running(veda), Decimal(-525));
    EXPECT_EQ(ledger::build_ledger(year, {ravi}).closing_balance(), Decimal(-300));
    EXPECT_EQ(owed_on(year, ravi, true, day("2025-07-31")), Decimal(300));
    EXPECT_EQ(memoranda(ravi), (std::vector<QString>{"Memorandum: Cr Transit Claims: 500.00"}));
    EXPECT_EQ(ledger::build_ledger(year, {claims}).closing_balance(), Decimal(0));
    EXPECT_EQ(memoranda(claims), (std::vector<QString>{"Memorandum: Dr PURCHASE RETURN: 500.00",
                                                       "Memorandum: Cr Veda: 525.00"}));
    expect_every_report_agrees(company);
}

/// A voucher line that names neither side (another program's) posts nothing in the trial balance and the
/// running totals. Rent is debited 100 on 10/04, and 40 on 11/04 by a line whose side is blank: its ledger
/// took the 40 as a debit (140); it closes at 100, as the trial balance and its running totals.
TEST(OneBalance, AVoucherLineOfNeitherSidePostsNothing) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rent = books.expense("Rent");
    books.voucher("2025-04-10").debit(rent, 100).credit(asha, 100).save();
    const auto sideless = books.voucher("2025-04-11").debit(rent, 40).credit(asha, 40).save();
    company.db().exec("UPDATE vouchar SET cr_dr = ' ' WHERE vno = ? AND ledcode = ?", {sideless.key, rent});
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {rent}).closing_balance(), Decimal(100));
    EXPECT_EQ(year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {rent}),
              Decimal(100));
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), Decimal(-140));
}

/// A voucher line of neither side stays out of every ledger that reads its voucher, also where the voucher is
/// read for the other accounts it names. Rent 60 against Asha 60, beside lines of neither side for Asha (25)
/// and Freight (40): Asha's ledger took her line as a debit against Rent (-60 -> -35), and Freight's, built
/// beside hers, its line (40 -> 0), where the trial balance posts neither.
TEST(OneBalance, AVoucherLineOfNeitherSideStandsInNoLedgerThatReadsItsVoucher) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rent = books.expense("Rent");
    const int freight = books.expense("Freight");
    books.voucher("2025-04-11")
        .debit(rent, 60)
        .credit(asha, 25)
        .set_line("cr_dr", "")
        .credit(asha, 60)
        .credit(freight, 40)
        .set_line("cr_dr", "N")
        .save();
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {asha}).closing_balance(), Decimal(-60));
    std::vector<Decimal> closings(2);
    ledger::each_ledger(year, {asha, freight}, {}, [&](std::size_t place, ledger::Ledger& built) {
        closings[place] = built.closing_balance();
    });
    EXPECT_THAT(closings, testing::ElementsAre(Decimal(-60), Decimal(0)));
    expect_every_report_agrees(company);
}

/// A payment or receipt is cancelled by the status 'X' alone; another program may store another status on a
/// live one, which the ledgers, the running totals and the outstanding take as live. Asha buys 500 and pays
/// 100 by cheque; we pay Veda 50, with 3 of commission; both drafts hold the status 'B'. The trial balance
/// and the cash book counted neither amount (Asha 500 where her ledger has 400, Veda 0 where 50, the bank -3
/// where 47).
TEST(OneBalance, ADraftOfAnyStatusButCancelledCountsInTheTrialBalance) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int bank = books.bank("Bank");
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).save();
    books.receipt(asha, "2025-05-10", 100).cheque(bank).commission(2).save();
    books.payment(veda, "2025-05-11", 50).cheque(bank).commission(3).save();
    company.db().exec("UPDATE draft SET dd_status = 'B'");
    stock::cor_bal(company.year());
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year, 0));
    const auto closing = [&](int account) {
        const posting::TrialRow* row = trb.account(account);
        return row ? row->bal_dr - row->bal_cr : Decimal{};
    };
    EXPECT_EQ(closing(asha), Decimal(400));
    EXPECT_EQ(closing(veda), Decimal(50));
    EXPECT_EQ(closing(bank), Decimal(47));
    expect_every_report_agrees(company);
}

/// A service bill (kind S) credits its item's income account whoever it is billed to, as the trial balance
/// posts it. Two repairs at 50 less 10% come to 90 on each of three bills, to Asha, to a walk-in customer and
/// as a cash bill: the income account's ledger held Asha's alone (-90 where the trial balance has -270).
TEST(OneBalance, AServiceBillWithoutAnAccountCreditsItsItemsIncome) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int income = books.expense("Repairs");
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", income}});
    for (const int party : {asha, -1, 0})
        books.sale(party, "2025-04-10")
            .line(repair, 2, 50, samples::Gst{18})
            .no_stock()
            .discount(10)
            .set("sale_type", 'S')
            .save();
    EXPECT_EQ(ledger::build_ledger(company.year(), {income}).closing_balance(), Decimal(-270));
    expect_every_report_agrees(company);
    // Of a branch, its own bills alone: a repair of 45 on branch 2 beside Asha's 90 moved to branch 1 (each
    // branch's ledger held both).
    company.db().exec("UPDATE c_order SET br_code = 1 WHERE ledcode = ?", {asha});
    books.sale(asha, "2025-04-11")
        .branch(2)
        .line(repair, 1, 50, samples::Gst{18})
        .no_stock()
        .discount(10)
        .set("sale_type", 'S')
        .save();
    EXPECT_EQ(ledger::build_ledger(company.year(), {income}, {.branch = 1}).closing_balance(), Decimal(-90));
    EXPECT_EQ(ledger::build_ledger(company.year(), {income}, {.branch = 2}).closing_balance(), Decimal(-45));
}

/// A goods item on a service bill (another program's) is sold as goods: its value goes to the sale account
/// of its rate, as on any other bill, and only a service item's to the income account that it names. Asha is
/// billed on 10/05 for a repair of 100 at 18% and 2 of Zinc at 50 at 12%, Zinc filed under a maker whose
/// code is also Rent's; a walk-in customer on 15/08 for 1 of Gauze at 200 at 12%, filed under no maker; and
/// Asha on 10/10 for 1 of Zinc at 80, of which 30 is taken back on the bill. The trial balance credited Rent
/// with Zinc (-100 -80 +30: -150, where its ledger has 0) and dropped Gauze (out by 200); SALES GST 12%
/// closes at -(100 + 200 + 80 - 30) = -350 and Repairs at -100.
TEST(OneBalance, AGoodsItemOnAServiceBillIsSoldAtItsRate) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int rent = books.expense("Rent");
    const int income = books.expense("Repairs");
    const int repair = books.item("Repair", {{"grp_prod", 'N'}, {"under", income}});
    const int maker = books.company("Maker", {{"item_code", rent}});
    const int zinc = books.item("Zinc", {{"under", maker}});
    const int gauze = books.item("Gauze", {{"under", 0}});
    books.sale(asha, "2025-05-10")
        .line(repair, 1, 100, samples::Gst{18})
        .no_stock()
        .line(zinc, 2, 50, samples::Gst{12})
        .no_stock()
        .set("sale_type", 'S')
        .save();
    books.sale(-1, "2025-08-15")
        .line(gauze, 1, 200, samples::Gst{12})
        .no_stock()
        .set("sale_type", 'S')
        .save();
    books.sale(asha, "2025-10-10")
        .line(zinc, 1, 80, samples::Gst{12})
        .no_stock()
        .line(zinc, 1, 30, samples::Gst{12})
        .no_stock()
        .returned()
        .set("sale_type", 'S')
        .save();
    const Year year = company.year();
    const int sales = year.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'SALES GST 12%'");
    expect_opens_and_closes(year,
                            {{"Rent", rent, 0, 0}, {"Repairs", income, 0, -100}, {"Sales", sales, 0, -350}});
    expect_every_report_agrees(company);
}

/// The cess on a line of goods sent back to a supplier may stand below nothing (another program's): the
/// cess account takes back what the trial balance posts, whatever its sign, on the day of the credit note.
/// Veda is sent 1 of Zinc at 100 at 12% on 15/08 with a cess of -5 (107 in all), and on 10/10 1 at 50 with
/// a cess of 3 (59); a return of 10/01 with a cess of 2 has no credit note day yet, and posts nothing. The
/// cess account's ledger left the first out and took the third (-5 where the trial balance has 2): it closes
/// at 5 - 3 = 2. With an item-wise purchase head in the taxable value, which makes a purchase line's charge
/// part of its value, a returned line's cess is still cess, as the trial balance posts it (its ledger held
/// nothing).
TEST(OneBalance, ACessBelowNothingOnGoodsSentBackIsTakenBackByTheCessAccount) {
    for (const bool head : {false, true}) {
        TestCompany company;
        samples::Books books(company.db());
        const int veda = books.supplier("Veda");
        if (head)
            books.insert("oth_charge", {{"ent_type", "PUE"},
                                        {"itemwise", 'Y'},
                                        {"eff_vat", 'Y'},
                                        {"ledcode", books.expense("Cartage")}});
        books.purchase(veda, "2025-05-10").line("Zinc", 10, 100, samples::Gst{12}).save();
        for (const auto& [date, rate, cess] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"2025-08-15", 100, -5}, {"2025-10-10", 50, 3}, {"2026-01-10", 50, 2}}) {
            samples::Entry back = books.purchase_return(veda, date).line("Zinc", 1, rate, samples::Gst{12});
            back.set_line("oth_chr_am", QString::number(cess));
            back.set("amount", back.total() + cess).save();
        }
        company.db().exec("UPDATE return1 SET cn_date = '' WHERE date = '20260110'");
        const Year year = company.year();
        const int cess = year.db.value<int>("SELECT cess_ac FROM oth_setting");
        // 1,120 owed less 107 and 59 sent back.
        expect_opens_and_closes(year, {{"Cess", cess, 0, 2}, {"Veda", veda, 0, -954}});
        expect_every_report_agrees(company);
    }
}

/// A purchase entered by control totals (another program's) states a deduction from its bill beside them.
/// The trial balance left it in no account and did not balance. It is a deduction that the supplier gives,
/// as the cash discount beside it: the purchase discount account takes it, and the purchase difference what
/// the lines and the deduction leave unexplained. Veda sells us 10 of Zinc at 100 at 12% on 10/05 (1,120),
/// entered by control totals of 1,000 and 60 and 60 less 5, an invoice of 1,115; and on 15/08 the same
/// again, its totals typed as 990 and 60 and 60 less 5. Each credits the purchase discount 5 (-10 in all),
/// and no difference stands (the second took 10 there, where the lines explain the invoice).
TEST(OneBalance, AControlTotalsDeductionIsADiscountOnThePurchase) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    for (const auto& [date, goods] :
         std::initializer_list<std::pair<const char*, int>>{{"2025-05-10", 1000}, {"2025-08-15", 990}})
        books.purchase(veda, date)
            .line("Zinc", 10, 100, samples::Gst{12})
            .set("cntrl_box", 'Y')
            .set("prd_val1", goods)
            .set("tax1", 60)
            .set("tax2", 60)
            .set("less", 5)
            .set("invval", 1115)
            .save();
    const Year year = company.year();
    expect_opens_and_closes(year, {{"Veda", veda, 0, -2230},
                                   {"Discount", books.control_account("pur_dis_ac"), 0, -10},
                                   {"Difference", books.control_account("pur_dif_ac"), 0, 0}});
    expect_every_report_agrees(company);
}

/// A purchase from an account of the cash group other than the till is paid from the till by its cash
/// column, as from any supplier, and that account is owed the rest. Counter Cash sells us goods of 1,000,
/// 300 of it in cash: its ledger and trial-balance line -1,000 -> -700, as its running totals had it, and the
/// till's line -200 -> -500, as its ledger had it. The till's own purchase of 200 in cash leaves it at -200.
TEST(OneBalance, APurchaseFromAnotherCashAccountIsPaidFromTheTillByItsCash) {
    TestCompany company;
    samples::Books books(company.db());
    const int counter = books.account("Counter Cash", db::group::cash);
    const int till = books.control_account("cash_ac");
    books.purchase(counter, "2025-05-10").line("Zinc", 10, 100).cash(300).save();
    books.purchase(till, "2025-05-11").line("Zinc", 2, 100).in_cash().save();
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const auto& [account, closing] : {std::pair{counter, -700}, {till, -500}}) {
        EXPECT_EQ(trb.account(account)->bal_dr - trb.account(account)->bal_cr, Decimal(closing)) << account;
        EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), Decimal(closing)) << account;
    }
    expect_every_report_agrees(company);
}

/// The account of other charges on purchase lines takes them from the purchases that the trial balance
/// posts, not from a stock receipt, a purchase of type A or goods taken back. Lines of four purchases carry
/// 3, 5, 7 and 11: the ledger took all (26); it closes at 3, the trial balance's line.
TEST(OneBalance, OtherChargesOnPurchaseLinesStandAsTheTrialBalancePostsThem) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int other = books.expense("Other charges");
    company.db().exec("UPDATE oth_setting SET othchr_pur_ac = ?", {other});
    for (const auto& [date, column, value, charge] : {std::tuple{"2025-05-10", "inv_type", "", 3},
                                                      {"2025-05-11", "inv_type", "R", 5},
                                                      {"2025-05-12", "pur_type", "A", 7},
                                                      {"2025-05-13", "inv_type", "G", 11}}) {
        const int pno = books.purchase(veda, date).line("Zinc", 10, 100).set(column, value).save().key;
        company.db().exec("UPDATE purch1 SET oth_charge = ? WHERE pno = ?", {charge, pno});
    }
    EXPECT_EQ(ledger::build_ledger(company.year(), {other}).closing_balance(), Decimal(3));
    expect_every_report_agrees(company);
    // So does the cess on purchase lines: 2, 4, 6 and 10 on the same four, 18 -> 2 (the stock receipt's
    // was left out already).
    const int cess = company.year().settings.oth.cess_ac;
    ASSERT_NE(cess, 0);
    company.db().exec("UPDATE purch1 SET oth_chr_am = oth_charge - 1");
    EXPECT_EQ(ledger::build_ledger(company.year(), {cess}).closing_balance(), Decimal(2));
    expect_every_report_agrees(company);
}

/// The scheme of an MRP bill (`INV_TYPE` 'M') under GST is taken off once: where it goes to the scheme
/// account the sale account keeps the whole value. Asha's bill of 2 at 100 and 12%, with a scheme of 5:
/// - scheme effective on MRP bills (`MRP_SALE_SCM_EFF` 'Y'), deductions before tax (calcode B): tax 12% of
///   195 = 23.40, she owes 218.40; the scheme account takes 5 and the sale account 200 (the trial balance
///   took 195 there as well, and was out by 5);
/// - not effective, deductions after tax (calcode A): tax 24, she owes 219; the scheme account takes 5 and
///   the sale account 200 (its ledger took 195, the scheme off a second time).
TEST(OneBalance, TheSchemeOfAnMrpBillIsTakenOffOnce) {
    for (const auto& [effective, calcode, owed] : {std::tuple{"Y", 'B', "218.40"}, {"N", 'A', "219"}}) {
        SCOPED_TRACE(effective);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        const int schemes = books.expense("Schemes");
        company.db().exec("UPDATE ac_dbf SET mrp_sale_scm_eff = ?, scheme_ac = ?", {effective, schemes});
        books.sale(asha, "2025-05-10")
            .calcode(calcode)
            .set("inv_type", "M")
            .line("Zinc", 2, 100, samples::Gst{12})
            .scheme(5)
            .save();
        const Year year = company.year();
        const int sales =
            year.db.value<int>("SELECT scgst_sl FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12");
        const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
        for (const auto& [account, closing] :
             {std::pair{asha, Decimal(owed)}, {schemes, Decimal(5)}, {sales, Decimal(-200)}}) {
            EXPECT_EQ(trb.account(account)->bal_dr - trb.account(account)->bal_cr, closing) << account;
            EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), closing) << account;
        }
        expect_every_report_agrees(company);
    }
}

/// A reverse-charge entry posts the tax of its lines on its day, in the trial balance, every ledger and the
/// running totals alike: tax payable to the credit of the output accounts of its rate and the debit of the
/// account of tax on reverse charge, tax claimed to the debit of the input accounts and that account's
/// credit. On 10/05 one line at 18% of SGST 9 and CGST 9, payable and claimed, and one at 5% of IGST 10,
/// payable; on 20/08 one at 12% of SGST 6 and CGST 6, claimed; on 20/03, before the year, one at 18% of IGST
/// 36, payable, which stands in the openings; and one of SGST 50 and CGST 50 payable with no day, which
/// posts nothing. The trial balance posted none of them, and the output SGST 9% ledger took the undated one
/// (-59), the account of tax on reverse charge all but the claims' days (134).
TEST(OneBalance, ReverseChargeTaxStandsInEveryReportAsTheTrialBalancePostsIt) {
    TestCompany company;
    samples::Books books(company.db());
    const auto entry = [&](const char* date, const std::vector<samples::Fields>& lines) {
        const int idrc = books.insert("rev_charge", {{"bdate", QString(date).remove(QChar('-'))},
                                                     {"invno", "RC/" + QString::number(lines.size())}});
        std::vector<int> keys;
        for (samples::Fields line : lines) {
            line.set("idrc", idrc);
            keys.push_back(books.insert("rev_charge1", line));
        }
        return std::pair{idrc, keys};
    };
    const std::vector<int> may_lines =
        entry("2025-05-10",
              {{{"gst", 18}, {"sgst_amt", 9}, {"cgst_amt", 9}, {"yes_rcm", 'Y'}, {"input_claim", 'Y'}},
               {{"gst", 5}, {"igst_amt", 10}, {"yes_rcm", 'Y'}}})
            .second;
    const int august =
        entry("2025-08-20", {{{"gst", 12}, {"sgst_amt", 6}, {"cgst_amt", 6}, {"input_claim", 'Y'}}}).first;
    entry("2025-03-20", {{{"gst", 18}, {"igst_amt", 36}, {"yes_rcm", 'Y'}}});
    entry("", {{{"gst", 18}, {"sgst_amt", 50}, {"cgst_amt", 50}, {"yes_rcm", 'Y'}}});
    const Year year = company.year();
    const int rcm = year.settings.oth.tax_on_rev_charg_ac;
    ASSERT_NE(rcm, 0);
    const auto slab = [&](int rate, const char* column) {
        return year.db.value<int>(
            std::string("SELECT ") + column +
                " FROM tax_slab WHERE is_gst = 'Y' AND tax_per = ? ORDER BY taxid LIMIT 1",
            {rate});
    };
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    const auto running = [&](int account) {
        return year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {account});
    };
    struct Closing {
        int account;
        int closing; ///< debit above 0
        int opening;
    };
    for (const auto& [account, closing, opening] : {Closing{slab(18, "o_sgst"), -9, 0},
                                                    {slab(18, "o_cgst"), -9, 0},
                                                    {slab(18, "o_igst"), -36, -36},
                                                    {slab(5, "o_igst"), -10, 0},
                                                    {slab(18, "i_sgst"), 9, 0},
                                                    {slab(18, "i_cgst"), 9, 0},
                                                    {slab(12, "i_sgst"), 6, 0},
                                                    {slab(12, "i_cgst"), 6, 0},
                                                    {rcm, 34, 36}}) {
        const posting::TrialRow* row = trb.account(account);
        ASSERT_NE(row, nullptr) << account;
        EXPECT_EQ(row->bal_dr - row->bal_cr, Decimal(closing)) << account;
        EXPECT_EQ(row->op_dr - row->op_cr, Decimal(opening)) << account;
        const ledger::Ledger ledger = ledger::build_ledger(year, {account});
        EXPECT_EQ(ledger.closing_balance(), Decimal(closing)) << account;
        EXPECT_EQ(running(account), Decimal(closing)) << account;
    }
    // The entries name no branch: they count in all branches together and in no branch's.
    EXPECT_EQ(ledger::build_ledger(year, {rcm}, {.branch = 1}).closing_balance(), Decimal(0));
    expect_every_report_agrees(company);

    // The running totals follow a line changed, and an entry taken out with its lines: the 5% line's IGST
    // 10 -> 20 raises the account to 44; the claim of 20/08 gone, it stands at 56.
    company.db().exec("UPDATE rev_charge1 SET igst_amt = 20 WHERE r_rec_no = ?", {may_lines[1]});
    EXPECT_EQ(running(rcm), Decimal(44));
    company.db().exec("DELETE FROM rev_charge WHERE idrc = ?", {august});
    EXPECT_EQ(running(rcm), Decimal(56));
    EXPECT_EQ(running(slab(12, "i_sgst")), Decimal(0));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM rev_charge1 WHERE idrc = ?", {august}), 0);
    expect_every_report_agrees(company);
}

/// The till refunds a walk-in customer's return or breakage, and a return or breakage that the till itself
/// takes back is its own document, which its ledger lists once; the breakage account takes a walk-in
/// customer's breakage too, as the trial balance debits it. A walk-in bill of 10 at 100 with GST 12% brings
/// in 1,120; a walk-in customer's breakage gives back 80, and the till takes back 70 of breakage and 60 of
/// goods: the cash 1,120 - 80 - 70 - 60 = 910, where its ledger counted the till's own two twice (780); the
/// breakage account 80 + 70 = 150, where it left the walk-in customer's out (70).
TEST(OneBalance, TheTillsOwnReturnsStandOnceAndAWalkInBreakageInTheBreakageAccount) {
    TestCompany company;
    samples::Books books(company.db());
    const int till = books.control_account("cash_ac");
    const int breakage = books.control_account("brk_exp_cd");
    books.sale(-1, "2025-04-10").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.customer_breakage(-2, "2025-05-02").line("Zinc", 1, 80).save();
    books.customer_breakage(till, "2025-05-03").line("Zinc", 1, 70).save();
    books.sale_return(till, "2025-05-04").line("Zinc", 1, 60).save();
    EXPECT_EQ(ledger::build_ledger(company.year(), {till}).closing_balance(), Decimal(910));
    EXPECT_EQ(ledger::build_ledger(company.year(), {breakage}).closing_balance(), Decimal(150));
    expect_every_report_agrees(company);
}

/// Goods that a walk-in customer brings back beside a bill, posted apart from it, are refunded from the till,
/// as a walk-in customer's return of its own is. A walk-in bill of 10 at 100 with GST 12% and TCS 1.10,
/// rounded, brings 1,121 into the till; 1 at 100 with GST 12 and TCS 0.30 comes back beside it, rounded to
/// 112. The trial balance credited nobody for it, so that it did not balance (1,233.40 Dr against
/// 1,121.40 Cr), and every report kept the till at 1,121; it holds 1,121 - 112 = 1,009.
TEST(OneBalance, AWalkInCustomersReturnBesideABillIsRefundedFromTheTill) {
    TestCompany company;
    samples::Books books(company.db());
    const int till = books.control_account("cash_ac");
    const auto bill =
        books.sale(-1, "2025-04-10").line("Zinc", 10, 100, samples::Gst{12}).tcs("1.10").rounded().save();
    books.return_beside(bill, -1, "2025-04-15")
        .line("Zinc", 1, 100, samples::Gst{12})
        .tcs("0.30")
        .rounded()
        .save();
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year, 0));
    ASSERT_TRUE(trb.account(till));
    EXPECT_EQ(trb.account(till)->bal_dr - trb.account(till)->bal_cr, Decimal(1'009));
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), Decimal(1'009));
    EXPECT_EQ(year.db.value<Decimal>("SELECT cldr - clcr FROM led_dbf WHERE ledcode = ?", {till}),
              Decimal(1'009));
    expect_every_report_agrees(company);
}

/// A cash bill names no party, and the till refunds what comes back on it, as it refunds a walk-in customer.
/// A cash bill of 10 at 100 with GST 12% brings in 1,120; 112 comes back beside it, 50 on a return and 30 as
/// breakage. The trial balance credited nobody for them and did not balance (1,312 Dr against 1,120 Cr),
/// every report kept the till at 1,120 and the breakage account's ledger at nothing; the till holds
/// 1,120 - 112 - 50 - 30 = 928 and the breakage account 30.
TEST(OneBalance, WhatComesBackOnACashBillIsRefundedFromTheTill) {
    TestCompany company;
    samples::Books books(company.db());
    const int till = books.control_account("cash_ac");
    const int breakage = books.control_account("brk_exp_cd");
    const auto bill = books.sale(0, "2025-04-10").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.return_beside(bill, 0, "2025-04-15").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.sale_return(0, "2025-05-01").line("Zinc", 1, 50).save();
    books.customer_breakage(0, "2025-05-02").line("Zinc", 1, 30).save();
    const Year year = company.year();
    EXPECT_EQ(ledger::build_ledger(year, {till}).closing_balance(), Decimal(928));
    EXPECT_EQ(ledger::build_ledger(year, {breakage}).closing_balance(), Decimal(30));
    expect_every_report_agrees(company);
}

/// The day book moves the cash of a return as the trial balance posts it to the till or a cash account: on
/// the day of its credit note, not at all when it reaches no account, and for goods taken back beside a bill
/// of the till too. A walk-in bill brings in 1,120 on 10/04 and a bill to the till 336 on 11/04; a walk-in
/// return of 50 entered on 25/07 is credited on 05/08, one of 40 is not marked to reach the accounts, a
/// breakage of 30 has no credit note day yet, and 112 is taken back beside the till's bill on 16/04. The day
/// book to 31/07 closed its cash at 1,120 + 336 - 50 - 40 - 30 = 1,336 where the ledgers hold
/// 1,120 + 336 - 112 = 1,344, and from 01/08 at 1,336 where they hold 1,344 - 50 = 1,294.
TEST(OneBalance, TheDayBookMovesTheCashOfAReturnAsTheTrialBalancePostsIt) {
    TestCompany company;
    samples::Books books(company.db());
    const int till = books.control_account("cash_ac");
    books.sale(-1, "2025-04-10").line("Zinc", 10, 100, samples::Gst{12}).save();
    const auto to_till = books.sale(till, "2025-04-11").line("Zinc", 3, 100, samples::Gst{12}).save();
    books.return_beside(to_till, till, "2025-04-16").line("Zinc", 1, 100, samples::Gst{12}).save();
    const auto late = books.sale_return(-1, "2025-07-25").line("Zinc", 1, 50).save();
    company.db().exec("UPDATE return1 SET cn_date = '20250805' WHERE return_no = ?", {late.key});
    const auto apart = books.sale_return(-2, "2025-07-26").line("Zinc", 1, 40).save();
    company.db().exec("UPDATE return1 SET eff_ac = 'N' WHERE return_no = ?", {apart.key});
    const auto undated = books.customer_breakage(-1, "2025-07-27").line("Zinc", 1, 30).save();
    company.db().exec("UPDATE return1 SET cn_date = '' WHERE return_no = ?", {undated.key});
    stock::cor_bal(company.year());
    const Year year = company.year();
    const auto closing = [&](Period period) {
        const books::DayBook book = books::day_book(year, period);
        return book.opening + book.inward - book.outward;
    };
    EXPECT_EQ(closing({QDate(2025, 4, 1), QDate(2025, 7, 31)}), Decimal(1'344));
    EXPECT_EQ(closing({QDate(2025, 8, 1), QDate(2025, 8, 31)}), Decimal(1'294));
    expect_every_report_agrees(company);
}

/// An account's balance on 31/07, 31/08, 30/11 and the year's last day (`usual_audit_days`), debit above 0.
struct OnTheDays {
    const char* account;
    int code;
    std::array<Decimal, 4> balances;
};

/// Each account's ledger stands at its figure on each of those days, the trial balance of the period that
/// ends there closes at it and that of the period that starts the next day opens at it, whatever days the
/// audit holds besides.
void expect_on_the_days(const Year& year, std::initializer_list<OnTheDays> accounts) {
    const std::vector<QDate> days = usual_audit_days(year);
    for (const OnTheDays& want : accounts) {
        const ledger::Ledger built = ledger::build_ledger(year, {want.code});
        for (std::size_t place = 0; place < days.size(); ++place) {
            const QDate on = days[place];
            Decimal in_ledger = built.r_op_bal();
            for (const ledger::Row& row : built.rows)
                if (row.date.isValid() && row.date <= on)
                    in_ledger += row.db_amt - row.cr_amt;
            EXPECT_EQ(in_ledger, want.balances[place]) << want.account << " on " << dd_mm(on);
            const QDate from = place == 0 ? year.settings.inf.finyr : days[place - 1].addDays(1);
            const posting::TrialBalance ending =
                posting::compute_trial_balance(year, {{from, on}, year.settings.inf.finyr});
            const posting::TrialRow* row = ending.account(want.code);
            EXPECT_EQ(row ? row->bal_dr - row->bal_cr : Decimal(), want.balances[place])
                << want.account << " closing the period to " << dd_mm(on);
            if (place + 1 == days.size())
                continue;
            const posting::TrialBalance next = posting::compute_trial_balance(
                year, {{on.addDays(1), days[place + 1]}, year.settings.inf.finyr});
            row = next.account(want.code);
            EXPECT_EQ(row ? row->op_dr - row->op_cr : Decimal(), want.balances[place])
                << want.account << " opening the period after " << dd_mm(on);
        }
    }
}

/// What Asha, a customer, owes and what is owed to Veda, a supplier, in their outstanding as on each day.
struct OwedOn {
    const char* on;
    Decimal asha_owes, owed_to_veda;
};

void expect_owed_on_the_days(const Year& year, int asha, int veda, std::initializer_list<OwedOn> days) {
    for (const OwedOn& want : days) {
        EXPECT_EQ(owed_on(year, asha, false, day(want.on)), want.asha_owes) << want.on;
        EXPECT_EQ(owed_on(year, veda, true, day(want.on)), want.owed_to_veda) << want.on;
    }
}

/// Asha's, Veda's and the TCS account's balances on each audit day, and what each party's outstanding holds
/// as on the days of `owed`.
struct AshaVedaAndTcs {
    std::array<Decimal, 4> asha, veda, tcs;
};

void expect_asha_veda_and_tcs(const Year& year, int asha, int veda, const AshaVedaAndTcs& balances,
                              std::initializer_list<OwedOn> owed) {
    expect_on_the_days(year, {{"Asha", asha, balances.asha},
                              {"Veda", veda, balances.veda},
                              {"TCS", year.settings.oth.tcs_in_sale_ac, balances.tcs}});
    expect_owed_on_the_days(year, asha, veda, owed);
}

/// Cancelled bills with charges and TCS post nothing, and the till's bills with TCS bring all of it in. Asha
/// is billed 1,000 with SGST and CGST 60 each, freight 40 and TCS 1.10 on 20/04 (1,161.10); a bill of 500
/// with freight 30 and TCS 0.60 and a purchase of 1,000 with freight 45 and cartage 20 paid beside it are
/// cancelled. Veda sells 1,000 with freight 15 on 10/08, with cartage of 75 paid in cash beside it. A walk-in
/// customer pays 500 + 60 of GST + 0.56 of TCS in cash on 20/08, and Asha a cash bill of 200 + 24 + 0.22 on
/// 25/11; she pays 500 of her first bill on 10/12. Asha 1,161.10 through 30/11, 661.10 at the end; Veda
/// -1,015 from 31/08; cash -75 + 560.56 = 485.56 on 31/08, 709.78 on 30/11, 1,209.78 at the end; freight
/// -40, then -25; cartage 75; TCS collected -1.10, -1.66, -1.88.
TEST(OneBalance, CancelledBillsWithChargesAndTheTillsBillsWithTcsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int till = books.control_account("cash_ac");
    const auto first = books.charges_beside_and_tcs(asha, veda, freight, cartage);
    books.cancel(books.sale(asha, "2025-06-05")
                     .line("Zinc", 1, 500, samples::Gst{12})
                     .charge(freight, 30)
                     .tcs(0.60_d)
                     .save());
    books.sale(asha, "2025-11-25").line("Zinc", 1, 200, samples::Gst{12}).tcs(0.22_d).in_cash().save();
    books.receipt(asha, "2025-12-10", 500).settles(first, 500).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    const int tcs = year.settings.oth.tcs_in_sale_ac;
    expect_on_the_days(year, {{"Asha", asha, {1161.10_d, 1161.10_d, 1161.10_d, 661.10_d}},
                              {"Veda", veda, {0_d, -1015_d, -1015_d, -1015_d}},
                              {"cash", till, {0_d, 485.56_d, 709.78_d, 1209.78_d}},
                              {"Freight", freight, {-40_d, -25_d, -25_d, -25_d}},
                              {"Cartage", cartage, {0_d, 75_d, 75_d, 75_d}},
                              {"TCS", tcs, {-1.10_d, -1.66_d, -1.88_d, -1.88_d}}});
    EXPECT_EQ(owed_on(year, asha, false, day("2025-11-30")), 1161.10_d);
    EXPECT_EQ(owed_on(year, asha, false), 661.10_d);
    expect_the_carry_agrees(company);
}

/// Notes set against notes, and returns whose credit notes are dated apart from them, count on the days of
/// their credit notes. Asha buys 1,000 on 10/05; our debit note of 60 of 15/07 is met by our credit note of
/// 100 of 20/07 set against it; she returns 100 on 25/07 with a credit note of 05/08, 30 on 05/09 with one of
/// 20/08, and 40 on 20/03 with one dated after the year, 04/04. She stands at 960 on 31/07, 830 on 31/08 and
/// 30/11, and 790 at the year's end. Veda sells 1,000 on 05/04; goods of 100 go back on 20/07 with a credit
/// note of 10/08; her debit note of 80 of 10/11 is met by her credit note of 50 of 20/11 set against it: we
/// owe her 1,000 on 31/07, 900 on 31/08, 930 from 30/11.
TEST(OneBalance, NotesAgainstNotesAndReturnsWithCreditNotesDatedApartAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-05-10").line("Zinc", 2, 500).save();
    const auto debit_note = books.debit_note_to(asha, "2025-07-15", rebate).amount(60).save();
    books.credit_note_to(asha, "2025-07-20", rebate).amount(100).settles(debit_note, 60).save();
    books.sale_return(asha, "2025-07-25").line("Zinc", 1, 100).set("cn_date", day("2025-08-05")).save();
    books.sale_return(asha, "2025-09-05").line("Zinc", 1, 30).set("cn_date", day("2025-08-20")).save();
    books.sale_return(asha, "2026-03-20").line("Zinc", 1, 40).set("cn_date", day("2026-04-04")).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.purchase_return(veda, "2025-07-20").line("Zinc", 1, 100).set("cn_date", day("2025-08-10")).save();
    const auto debit = books.debit_note_from(veda, "2025-11-10", rebate).amount(80).save();
    books.credit_note_from(veda, "2025-11-20", rebate).amount(50).settles(debit, 50).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {960_d, 830_d, 830_d, 790_d}},
                              {"Veda", veda, {-1000_d, -900_d, -930_d, -930_d}}});
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", 960_d, 1000_d}, {"2025-08-31", 830_d, 900_d}, {"2025-11-30", 830_d, 930_d}});
    expect_the_carry_agrees(company);
}

/// A debit note set against a credit note of the other side is used by what it set there, as the credit note
/// is: each stands in the outstanding by what the ledger still owes on it. Asha buys 1,000 on 10/05, is
/// credited 100 on 20/07 and debited 60 on 28/07, the debit note set wholly against the credit note, and
/// pays 130 on 10/08: 960 on 31/07, then 830. Veda sells us 1,000 on 05/04, credits us 50 on 10/11 and
/// debits us 80 on 20/11, set 50 against her credit note: 1,000 owed to her until 31/08, then 1,030.
TEST(OneBalance, DebitNotesSetAgainstCreditNotesAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto sold = books.sale(asha, "2025-05-10").line("Zinc", 2, 500).save();
    const auto credit_note = books.credit_note_to(asha, "2025-07-20", rebate).amount(100).save();
    books.debit_note_to(asha, "2025-07-28", rebate).amount(60).settles(credit_note, 60).save();
    books.receipt(asha, "2025-08-10", 130).settles(sold, 130).save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto credit = books.credit_note_from(veda, "2025-11-10", rebate).amount(50).save();
    books.debit_note_from(veda, "2025-11-20", rebate).amount(80).settles(credit, 50).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_on_the_days(year, {{"Asha", asha, {960_d, 830_d, 830_d, 830_d}},
                                  {"Veda", veda, {-1000_d, -1000_d, -1030_d, -1030_d}}});
        expect_owed_on_the_days(
            year, asha, veda,
            {{"2025-07-31", 960_d, 1000_d}, {"2025-08-31", 830_d, 1000_d}, {"2025-11-30", 830_d, 1030_d}});
    }
    EXPECT_EQ(carried_apart(company), "");
    // The year's carry opens Veda's debit note at the 30 it has not used, with nothing on account beside it.
    db::Connection next = carry_with_documents(company);
    EXPECT_EQ(next.all<QString>("SELECT CONCAT_WS(' ', TRIM(o.l_y_code), o.nature, o.amount) FROM op_date o "
                                "JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.l_y_code",
                                {veda}),
              (std::vector<QString>{"P1 C 1000.00", "R4 C 30.00"}));
    expect_the_next_year_agrees(company);
}

/// Splits made before the day of the bill they settle stand on account until that day, and advances with
/// them. Asha buys 1,000 on 10/05, 600 on 10/08 and 400 on 05/12; she pays 1,000 on 20/07, 500 against the
/// first bill, 300 against the second and 200 on account; goods of 100 come back on 29/07, and our credit
/// note of 50 of 25/11 is set against the third: -100 on 31/07, 500 on 31/08, 450 on 30/11 and 850 at the
/// end. Veda is paid 500 on 25/07, 400 against her bill of 800 of 05/08 and 100 on account: she stands at 500
/// on 31/07 and -300 from 31/08.
TEST(OneBalance, SplitsMadeBeforeTheirBillsDayAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto s1 = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    const auto s2 = books.sale(asha, "2025-08-10").line("Zinc", 1, 600).save();
    const auto s3 = books.sale(asha, "2025-12-05").line("Zinc", 1, 400).save();
    books.receipt(asha, "2025-07-20", 1000).settles(s1, 500).settles(s2, 300).advance(200).save();
    books.sale_return(asha, "2025-07-29").line("Zinc", 1, 100).save();
    books.credit_note_to(asha, "2025-11-25", rebate).amount(50).settles(s3, 50).save();
    const auto p1 = books.purchase(veda, "2025-08-05").line("Zinc", 8, 100).save();
    books.payment(veda, "2025-07-25", 500).settles(p1, 400).advance(100).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {-100_d, 500_d, 450_d, 850_d}},
                              {"Veda", veda, {500_d, -300_d, -300_d, -300_d}}});
    expect_owed_on_the_days(year, asha, veda,
                            {{"2025-07-31", -100_d, -500_d},
                             {"2025-08-31", 500_d, 300_d},
                             {"2025-11-30", 450_d, 300_d},
                             {"2026-03-31", 850_d, 300_d}});
    expect_the_carry_agrees(company);
}

/// Stock issues and replacements owe nothing, a bill not billed stands on side A alone, and a delivered job
/// card is its customer's. Asha buys 1,000 with GST 12% on 10/05 (1,120), is issued 3 at 100 and given 2 at
/// 100 in replacement in June, is sold 200 unbilled on 01/07 and pays 300 of the first bill on 01/09: side A
/// 1,320 on 31/07 and 31/08, 1,020 from 30/11; side B 1,120, then 820.
TEST(OneBalance, StockIssuesReplacementsAndBillsNotBilledAgreeOnEverySide) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const auto sold = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.sale(asha, "2025-06-11").line("Zinc", 3, 100, samples::Gst{12}).set("sale_type", "I").save();
    books.sale(asha, "2025-06-12").line("Zinc", 2, 100).set("sale_type", "P").save();
    books.sale(asha, "2025-07-01").line("Zinc", 1, 200).unbilled().save();
    books.receipt(asha, "2025-09-01", 300).settles(sold, 300).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    expect_on_the_days(company.year(), {{"Asha", asha, {1320_d, 1320_d, 1020_d, 1020_d}}});
    expect_on_the_days(company.year(Side::B), {{"Asha", asha, {1120_d, 1120_d, 820_d, 820_d}}});
    EXPECT_EQ(owed_on(company.year(), asha, false, day("2025-07-31")), 1320_d);
    EXPECT_EQ(owed_on(company.year(Side::B), asha, false, day("2025-07-31")), 1120_d);
    expect_the_carry_agrees(company);
}

/// Returns and notes with TCS take it back from the party and the TCS account on the days they count. Asha
/// is billed 1,000 with SGST and CGST 60 each and TCS 1.12 on 10/05 (1,121.12); she brings back 100 with 12
/// of tax and 0.11 of TCS beside that bill on 28/07 (112.11), and our credit note of 100 with 18 of tax and
/// 0.12 of TCS of 20/08 (118.12) is set against the bill: she stands at 1,009.01 on 31/07 and 890.89 from
/// 31/08; TCS collected -1.01, then -0.89. Veda sells 10 at 100 with GST 12% on 05/04 (1,120); goods of 100
/// with 12 of tax go back on 30/07 with a credit note of 02/08: we owe her 1,120 on 31/07 and 1,008 from
/// 31/08. Bina's delivered job card is hers from 05/08.
TEST(OneBalance, ReturnsAndNotesWithTcsAndAJobCardAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    company.db().exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
                      {books.expense("Labour"), books.expense("Service tax"), books.expense("Round")});
    const auto sold =
        books.sale(asha, "2025-05-10").line("Zinc", 1, 1000, samples::Gst{12}).tcs(1.12_d).save();
    books.return_beside(sold, asha, "2025-07-28").line("Zinc", 1, 100, samples::Gst{12}).tcs(0.11_d).save();
    books.credit_note_to(asha, "2025-08-20", rebate)
        .amount(100, samples::Gst{18})
        .tcs(0.12_d)
        .settles(sold, 118.12_d)
        .save();
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.purchase_return(veda, "2025-07-30")
        .line("Zinc", 1, 100, samples::Gst{12})
        .set("cn_date", day("2025-08-02"))
        .save();
    const int card = books.insert("jcard", {{"cname", " " + QString::number(bina)},
                                            {"jcno", 1},
                                            {"jdate", day("2025-07-20")},
                                            {"del_date", day("2025-08-05")},
                                            {"lab_blno", "L/1"},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det",
                 {{"jcid", card}, {"amt", Decimal(118)}, {"tax_amt", 9}, {"cgst_amt", 9}, {"ttype", "B"}});
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_asha_veda_and_tcs(year, asha, veda,
                             {{1009.01_d, 890.89_d, 890.89_d, 890.89_d},
                              {-1120_d, -1008_d, -1008_d, -1008_d},
                              {-1.01_d, -0.89_d, -0.89_d, -0.89_d}},
                             {{"2025-07-31", 1009.01_d, 1120_d}, {"2025-08-31", 890.89_d, 1008_d}});
    expect_the_carry_agrees(company);
}

/// A billed job card holding lines of the card itself ('A') beside its bill's lines ('B') posts them all, in
/// every report of the books alike; its printed bill lists the bill's lines alone. Bina's card, billed L/1
/// and delivered on 05/08, holds a bill line of 118 with 18 of service tax and a card line of 50: Bina 168 Dr
/// from 05/08, the labour account 150 Cr, the service tax account 18 Cr (guard).
TEST(OneBalance, AJobCardsOwnLinesPostBesideItsBillsLines) {
    TestCompany company;
    samples::Books books(company.db());
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int labour = books.expense("Labour");
    const int service_tax = books.expense("Service tax");
    company.db().exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
                      {labour, service_tax, books.expense("Round")});
    const int card = books.insert("jcard", {{"cname", " " + QString::number(bina)},
                                            {"jcno", 1},
                                            {"jdate", day("2025-07-20")},
                                            {"del_date", day("2025-08-05")},
                                            {"lab_blno", "L/1"}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 118}, {"tax_amt", 18}, {"ttype", "B"}});
    books.insert("jcard_det", {{"jcid", card}, {"amt", 50}, {"ttype", "A"}});
    const Year year = company.year();
    EXPECT_EQ(one_balance::ledger_on(year, bina, day("2025-08-04")), 0_d);
    EXPECT_EQ(one_balance::ledger_on(year, bina, day("2025-08-05")), 168_d);
    EXPECT_EQ(owed_on(year, bina, false), 168_d);
    EXPECT_EQ(one_balance::trial_line(year, bina), 168_d);
    EXPECT_EQ(one_balance::trial_line(year, labour), -150_d);
    EXPECT_EQ(one_balance::trial_line(year, service_tax), -18_d);
    expect_every_report_agrees(company);
}

/// On the billed side, a purchase not billed stands on side A alone, while payments stand on both, and a
/// cancelled sale with TCS, a cancelled note and a cancelled return post nothing on either side. Veda sells
/// 1,000 billed on 10/05 and 500 unbilled on 12/05, and is paid 300 against the billed one on 10/06 and 200
/// on account on 15/06: side A -1,000 from 31/07 (-1,500 + 300 + 200), side B -500 (-1,000 + 500). Asha's
/// bill of 400 of 10/07 is cancelled, as are our credit note of 50 to her of 15/07 and her return of 30 of
/// 20/07; her bill of 250 of 01/08 is paid in cash: she stands at 0 throughout.
TEST(OneBalance, DocumentsNotBilledAndCancelledAgreeOnEverySide) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto billed = books.purchase(veda, "2025-05-10").line("Zinc", 10, 100).save();
    books.purchase(veda, "2025-05-12").line("Zinc", 5, 100).unbilled().save();
    books.payment(veda, "2025-06-10", 300).settles(billed, 300).save();
    books.payment(veda, "2025-06-15", 200).save();
    books.cancel(books.sale(asha, "2025-07-10").line("Zinc", 1, 400, samples::Gst{12}).tcs(0.45_d).save());
    books.cancel(books.credit_note_to(asha, "2025-07-15", rebate).amount(50).save());
    books.cancel(books.sale_return(asha, "2025-07-20").line("Zinc", 1, 30).save());
    books.sale(asha, "2025-08-01").line("Zinc", 1, 250).in_cash().save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    expect_on_the_days(company.year(), {{"Veda", veda, {-1000_d, -1000_d, -1000_d, -1000_d}},
                                        {"Asha", asha, {0_d, 0_d, 0_d, 0_d}}});
    expect_on_the_days(company.year(Side::B), {{"Veda", veda, {-500_d, -500_d, -500_d, -500_d}},
                                               {"Asha", asha, {0_d, 0_d, 0_d, 0_d}}});
    EXPECT_EQ(owed_on(company.year(), veda, true), 1000_d);
    EXPECT_EQ(owed_on(company.year(Side::B), veda, true), 500_d);
    expect_the_carry_agrees(company);
}

/// Walk-in bills with TCS bring all of it into the till, and goods sent back with a credit note dated after
/// the year count on its last day. A walk-in bill of 200 with 24 of GST and 0.22 of TCS of 20/07 and a
/// walk-in bill of 100 with 12 of GST and 0.11 of TCS of 10/08, both in cash: cash 224.22 on 31/07, 336.33
/// from 31/08; TCS collected -0.22, then -0.33. Veda sells 500 on 10/04; 50 go back on 25/03 with a credit
/// note of 10/04 after the year: we owe her 500 through 30/11 and 450 at the year's end.
TEST(OneBalance, TheTillsCashBillsWithTcsAndACreditNoteAfterTheYearAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    books.sale(-1, "2025-07-20").line("Zinc", 1, 200, samples::Gst{12}).tcs(0.22_d).in_cash().save();
    books.sale(-1, "2025-08-10").line("Zinc", 1, 100, samples::Gst{12}).tcs(0.11_d).in_cash().save();
    books.purchase(veda, "2025-04-10").line("Zinc", 5, 100).save();
    books.purchase_return(veda, "2026-03-25").line("Zinc", 1, 50).set("cn_date", day("2026-04-10")).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"cash", till, {224.22_d, 336.33_d, 336.33_d, 336.33_d}},
                              {"TCS", year.settings.oth.tcs_in_sale_ac, {-0.22_d, -0.33_d, -0.33_d, -0.33_d}},
                              {"Veda", veda, {-500_d, -500_d, -500_d, -450_d}}});
    EXPECT_EQ(owed_on(year, veda, true, day("2025-11-30")), 500_d);
    EXPECT_EQ(owed_on(year, veda, true), 450_d);
    expect_the_carry_agrees(company);
}

/// Documents that another program cancels by their mark alone post nothing, and what was set against them
/// stands on account. Asha's bill of 1,000 with SGST and CGST 60 each, freight 40 and TCS 1.10 of 20/04
/// (1,161.10), which her receipt of 600 of 10/05 paid, and her cash bill of 560 with TCS 0.56 of 05/08 are
/// cancelled so; her bill of 800 of 01/09 stands, with our credit note of 100 of 25/11 set against it,
/// cancelled and resumed by its mark, and her receipt of 200 of 10/12 set against it, cancelled by its
/// mark: she stands at -600 through 31/08 and at 100 from 30/11. Veda's purchase of 1,000 with freight 45
/// and cartage of 20 paid beside it of 15/07, which we paid 300 of on 20/07, is cancelled so; her purchase of
/// 1,000 with freight 15 and cartage of 75 paid in cash beside it of 10/08 stands: she stands at 300 on
/// 31/07 and at -715 from 31/08. Cash 600 - 300 = 300 on 31/07, then 225; freight 0, then 15; cartage 0, then
/// 75; TCS 0 throughout.
TEST(OneBalance, DocumentsCancelledByAnotherProgramPostNothingOnAnyDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    const samples::Fields beside{{"not_ef_vl", 'Y'}};
    const auto first = books.sale(asha, "2025-04-20")
                           .line("Zinc", 1, 1000, samples::Gst{12})
                           .charge(freight, 40)
                           .tcs(1.10_d)
                           .save();
    books.receipt(asha, "2025-05-10", 600).settles(first, 600).save();
    books.cancel_by_its_mark(first);
    books.cancel_by_its_mark(
        books.sale(asha, "2025-08-05").line("Zinc", 1, 500, samples::Gst{12}).tcs(0.56_d).in_cash().save());
    const auto bought = books.purchase(veda, "2025-07-15")
                            .line("Zinc", 10, 100)
                            .charge(freight, 45)
                            .charge(cartage, 20, {}, beside)
                            .save();
    books.payment(veda, "2025-07-20", 300).settles(bought, 300).save();
    books.cancel_by_its_mark(bought);
    books.purchase(veda, "2025-08-10")
        .line("Zinc", 10, 100)
        .charge(freight, 15)
        .charge(cartage, 75, {}, beside)
        .save();
    const auto third = books.sale(asha, "2025-09-01").line("Zinc", 1, 800).save();
    const auto note = books.credit_note_to(asha, "2025-11-25", rebate).amount(100).settles(third, 100).save();
    company.db().exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {note.key});
    company.db().exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note.key});
    books.cancel_by_its_mark(books.receipt(asha, "2025-12-10", 200).settles(third, 200).save());
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_on_the_days(year, {{"Asha", asha, {-600_d, -600_d, 100_d, 100_d}},
                                  {"Veda", veda, {300_d, -715_d, -715_d, -715_d}},
                                  {"cash", till, {300_d, 225_d, 225_d, 225_d}},
                                  {"Freight", freight, {0_d, 15_d, 15_d, 15_d}},
                                  {"Cartage", cartage, {0_d, 75_d, 75_d, 75_d}},
                                  {"TCS", year.settings.oth.tcs_in_sale_ac, {0_d, 0_d, 0_d, 0_d}}});
        expect_owed_on_the_days(year, asha, veda,
                                {{"2025-07-31", -600_d, -300_d},
                                 {"2025-08-31", -600_d, 715_d},
                                 {"2025-11-30", 100_d, 715_d},
                                 {"2026-03-31", 100_d, 715_d}});
    }
    expect_the_carry_agrees(company);
}

/// Where the sale window lists suppliers too and the purchase window customers, the rarer kinds of such
/// documents post as they would to the party's own kind. Veda sells us 1,000 on 05/04; we bill her 200 with
/// SGST and CGST 12 each, freight 20 and TCS 0.25 on 10/05 (244.25), she brings back 50 with 6 of tax beside
/// that bill on 28/07 (56), we pay her 500 against her bill on 01/08, bill her 300 in cash on 20/08 and 400
/// with TCS 0.40 on 25/08, cancelled, and 100 unbilled on 01/10: -811.75 on 31/07, -311.75 on 31/08, then
/// -211.75 on side A and -311.75 on side B. Asha buys 1,000 on 05/04; we buy 300 from her with freight 10 on
/// 12/05, with cartage of 15 paid in cash beside it, and 200 on 01/06, which another program cancels with the
/// 80 we paid against it on 05/06, which stands on her account; she pays 400 against her bill on 01/09:
/// 1,000 - 310 + 80 = 770 through 31/08, then 370. Cash -15 - 80 = -95 on 31/07, then -295, then 105; TCS
/// -0.25; freight -20 + 10 = -10.
TEST(OneBalance, SalesToSuppliersAndPurchasesFromCustomersOfRareKindsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const int till = books.control_account("cash_ac");
    const auto bought = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto sold = books.sale(veda, "2025-05-10")
                          .line("Zinc", 1, 200, samples::Gst{12})
                          .charge(freight, 20)
                          .tcs(0.25_d)
                          .save();
    books.return_beside(sold, veda, "2025-07-28").line("Zinc", 1, 50, samples::Gst{12}).save();
    books.payment(veda, "2025-08-01", 500).settles(bought, 500).save();
    books.sale(veda, "2025-08-20").line("Zinc", 1, 300).in_cash().save();
    books.cancel(books.sale(veda, "2025-08-25").line("Zinc", 1, 400).tcs(0.40_d).save());
    books.sale(veda, "2025-10-01").line("Zinc", 1, 100).unbilled().save();
    const auto billed = books.sale(asha, "2025-04-05").line("Zinc", 1, 1000).save();
    books.purchase(asha, "2025-05-12")
        .line("Zinc", 3, 100)
        .charge(freight, 10)
        .charge(cartage, 15, {}, {{"not_ef_vl", 'Y'}})
        .save();
    const auto from_asha = books.purchase(asha, "2025-06-01").line("Zinc", 2, 100).save();
    books.payment(asha, "2025-06-05", 80).settles(from_asha, 80).save();
    books.cancel_by_its_mark(from_asha);
    books.receipt(asha, "2025-09-01", 400).settles(billed, 400).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        const Decimal unbilled = side == Side::A ? 100_d : 0_d;
        expect_on_the_days(
            year, {{"Veda", veda, {-811.75_d, -311.75_d, -311.75_d + unbilled, -311.75_d + unbilled}},
                   {"Asha", asha, {770_d, 770_d, 370_d, 370_d}},
                   {"cash", till, {-95_d, -295_d, 105_d, 105_d}},
                   {"TCS", year.settings.oth.tcs_in_sale_ac, {-0.25_d, -0.25_d, -0.25_d, -0.25_d}},
                   {"Freight", freight, {-10_d, -10_d, -10_d, -10_d}}});
        expect_owed_on_the_days(year, asha, veda,
                                {{"2025-07-31", 770_d, 811.75_d},
                                 {"2025-08-31", 770_d, 311.75_d},
                                 {"2025-11-30", 370_d, 311.75_d - unbilled}});
    }
    expect_the_carry_agrees(company);
}

/// Job cards billed to a supplier are his from their day of delivery, valued with their discounts and
/// rounding; a card with no labour bill posts nothing, and one delivered after the year counts on its last
/// day, as every document dated after it. Veda sells us 1,000 on 05/04. Her cards: 118 with 9 of SGST and 9
/// of CGST at 18%, delivered 10/08 (118); 500 with no labour bill, delivered 20/08; 112 with 12 of service
/// tax and 10% off, delivered 05/09 (112 - 12 - 11.20 = 88.80 of labour, 100.80); 59 with 4.50 of each tax at
/// 18% and 5% off, rounded, delivered 01/12 (59 - 9 - 2.95 = 47.05 of labour, 56.05 rounded to 56, 0.05
/// debited to the round-off account); 236 with 18 of each tax, delivered 05/04 after the year. A walk-in
/// customer's card of 118 with 9 of each tax is delivered 10/10 against cash. Veda -1,000 on 31/07, -882 on
/// 31/08, -781.20 on 30/11, -725.20 + 236 = -489.20 at the end; labour -100, -288.80, then -335.85 - 200 =
/// -535.85; service tax -12 from 30/11; output SGST -9, -18, then -40.50; cash 118 from 30/11; round-off 0.05
/// at the end.
TEST(OneBalance, JobCardsBilledToASupplierCountFromTheirDeliveryOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int labour = books.expense("Labour");
    const int service_tax = books.expense("Service tax");
    const int round = books.expense("Round");
    const int till = books.control_account("cash_ac");
    company.db().exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
                      {labour, service_tax, round});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const struct {
        QString cname;
        const char* delivered;
        const char* bill;
        char is_gst, rounded;
        Decimal amount, tax, cgst, discount;
    } cards[] = {
        {" " + QString::number(veda), "2025-08-10", "L/1", 'Y', 'N', 118_d, 9_d, 9_d, 0_d},
        {" " + QString::number(veda), "2025-08-20", "", 'Y', 'N', 500_d, 0_d, 0_d, 0_d},
        {" " + QString::number(veda), "2025-09-05", "L/3", 'N', 'N', 112_d, 12_d, 0_d, 10_d},
        {" " + QString::number(veda), "2025-12-01", "L/4", 'Y', 'Y', 59_d, 4.50_d, 4.50_d, 5_d},
        {" " + QString::number(veda), "2026-04-05", "L/5", 'Y', 'N', 236_d, 18_d, 18_d, 0_d},
        {"Walk-in", "2025-10-10", "L/6", 'Y', 'N', 118_d, 9_d, 9_d, 0_d},
    };
    int number = 0;
    for (const auto& card : cards) {
        const int jcid = books.insert("jcard", {{"cname", card.cname},
                                                {"jcno", ++number},
                                                {"jdate", day("2025-07-20")},
                                                {"del_date", day(card.delivered)},
                                                {"lab_blno", card.bill},
                                                {"is_gst", card.is_gst},
                                                {"rounded", card.rounded},
                                                {"gst", 18}});
        books.insert("jcard_det", {{"jcid", jcid},
                                   {"amt", card.amount},
                                   {"tax_amt", card.tax},
                                   {"cgst_amt", card.cgst},
                                   {"discount", card.discount},
                                   {"ttype", "B"}});
    }
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(
        year, {{"Veda", veda, {-1000_d, -882_d, -781.20_d, -489.20_d}},
               {"Labour", labour, {0_d, -100_d, -288.80_d, -535.85_d}},
               {"Service tax", service_tax, {0_d, 0_d, -12_d, -12_d}},
               {"SGST", one_balance::gst_slab_account(year.db, "o_sgst", 18), {0_d, -9_d, -18_d, -40.50_d}},
               {"cash", till, {0_d, 0_d, 118_d, 118_d}},
               {"Round", round, {0_d, 0_d, 0_d, 0.05_d}}});
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 1000_d);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-08-31")), 882_d);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-11-30")), 781.20_d);
    EXPECT_EQ(owed_on(year, veda, true), 489.20_d);
    expect_the_carry_agrees(company);
}

/// Notes, sales to suppliers and payments that another program cancels by their mark leave what was set
/// against them, or what they set, as the ledger has it. Asha buys 1,000 on 10/05; our debit note of 60 of
/// 28/07, set against our credit note of 100 of 20/07, stands whole when that note is cancelled so: 1,060 on
/// 31/07. Our debit note of 40 of 05/08, paid by her receipt of 40 of 10/08, is cancelled so and the 40
/// stands on her account: 1,020 on 31/08. We buy 200 from her on 01/09 and pay it on 05/09, and the payment
/// is cancelled so: 820 from 30/11. Veda sells us 1,000 on 05/04; our sale of 300 to her of 10/06, which she
/// paid on 15/06, is cancelled so and her 300 stands on her account: we owe her 1,300 from 31/07. Cash 300,
/// then 340.
TEST(OneBalance, NotesAndOtherKindsCancelledByTheirMarkLeaveTheirSplitsOnAccount) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    books.sale(asha, "2025-05-10").line("Zinc", 2, 500).save();
    const auto credit_note = books.credit_note_to(asha, "2025-07-20", rebate).amount(100).save();
    books.debit_note_to(asha, "2025-07-28", rebate).amount(60).settles(credit_note, 60).save();
    books.cancel_by_its_mark(credit_note);
    const auto debit_note = books.debit_note_to(asha, "2025-08-05", rebate).amount(40).save();
    books.receipt(asha, "2025-08-10", 40).settles(debit_note, 40).save();
    books.cancel_by_its_mark(debit_note);
    const auto bought = books.purchase(asha, "2025-09-01").line("Zinc", 2, 100).save();
    books.cancel_by_its_mark(books.payment(asha, "2025-09-05", 200).settles(bought, 200).save());
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto sold = books.sale(veda, "2025-06-10").line("Zinc", 3, 100).save();
    books.receipt(veda, "2025-06-15", 300).settles(sold, 300).save();
    books.cancel_by_its_mark(sold);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_on_the_days(year, {{"Asha", asha, {1060_d, 1020_d, 820_d, 820_d}},
                                  {"Veda", veda, {-1300_d, -1300_d, -1300_d, -1300_d}},
                                  {"cash", till, {300_d, 340_d, 340_d, 340_d}}});
        expect_owed_on_the_days(
            year, asha, veda,
            {{"2025-07-31", 1060_d, 1300_d}, {"2025-08-31", 1020_d, 1300_d}, {"2025-11-30", 820_d, 1300_d}});
    }
    expect_the_carry_agrees(company);
}

/// A purchase booked through its voucher, whose lines are dated apart, that another program cancels by its
/// mark posts nothing by itself, while its voucher, a document of its own that stays, posts its lines on
/// their days, each by itself, as for any other voucher. Veda's purchase of 1,000 of 25/07 is booked through
/// its voucher of that day, which pays her 400 in cash on 05/08 and, by a line written by hand, credits her
/// 300 for rent on 10/08; the purchase is cancelled so. Her purchase of 500 of 20/09 stands: -1,000 on 31/07,
/// -900 on 31/08, -1,400 from 30/11; goods booked 1,000; rent 300 and cash -400 from 31/08.
TEST(OneBalance, TheVoucherOfAPurchaseCancelledByItsMarkPostsItsLinesByThemselves) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda");
    const int goods = books.expense("Goods Booked");
    const int rent = books.expense("Rent");
    const int till = books.control_account("cash_ac");
    const auto cancelled = books.purchase(veda, "2025-07-25").line("Zinc", 1, 1000).set("vno", 905).save();
    books.purchase(veda, "2025-09-20").line("Zinc", 1, 500).save();
    write_voucher_lines(books, {{905, "2025-07-25", veda, 'C', 1000, 'P', 8},
                                {905, "2025-07-25", goods, 'D', 1000, 'P', 8},
                                {905, "2025-08-05", veda, 'D', 400, 'P', 8},
                                {905, "2025-08-05", till, 'C', 400, 'P', 8},
                                {905, "2025-08-10", veda, 'C', 300, ' ', 8},
                                {905, "2025-08-10", rent, 'D', 300, ' ', 8}});
    books.cancel_by_its_mark(cancelled);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Veda", veda, {-1000_d, -900_d, -1400_d, -1400_d}},
                              {"Goods Booked", goods, {1000_d, 1000_d, 1000_d, 1000_d}},
                              {"Rent", rent, {0_d, 300_d, 300_d, 300_d}},
                              {"cash", till, {0_d, -400_d, -400_d, -400_d}}});
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 1000_d);
    EXPECT_EQ(owed_on(year, veda, true, day("2025-08-31")), 900_d);
    EXPECT_EQ(owed_on(year, veda, true), 1400_d);
    expect_the_carry_agrees(company);
}

/// Bills outside the state with rounding and cards, a return whose credit note falls in the next period, and
/// cheques, some cancelled by another program's mark. Ravi, outside the state, is billed 999.50 with IGST
/// 119.94 on 15/07, rounded to 1,119 (0.44 to the round-off account); 500 with IGST 60, 300 of it by card, on
/// 20/07, cancelled so; and 1,000 with IGST 120, 500 by card, on 05/08 (620 left). He returns 100 with IGST
/// 12 on 30/07, its credit note of 02/08; he pays 500 of the first bill by cheque into the bank on 10/09, and
/// a cheque of 300 of 15/09 is cancelled so: 1,119 on 31/07, 1,627 on 31/08, 1,127 from 30/11. Output IGST
/// -119.94, then -227.94; the card 500 from 31/08; the bank 500 from 30/11; round-off 0.44.
TEST(OneBalance, BillsOutsideTheStateWithCardsAndRoundingAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int ravi =
        books.customer("Ravi", {{"balmthd", "B"}, {"city_code", books.city("Surat", {{"out_state", 'Y'}})}});
    const int round = books.expense("Round");
    company.db().exec("UPDATE ac_dbf SET sl_rnd_ac = ?", {round});
    const int visa = books.card("Visa");
    const int bank = books.bank("City Bank");
    const auto first =
        books.sale(ravi, "2025-07-15").line("Zinc", 1, 999.50_d, samples::Gst{12}).rounded().save();
    books.cancel_by_its_mark(
        books.sale(ravi, "2025-07-20").line("Zinc", 1, 500, samples::Gst{12}).card(visa, 300).save());
    books.sale(ravi, "2025-08-05").line("Zinc", 1, 1000, samples::Gst{12}).card(visa, 500).save();
    books.sale_return(ravi, "2025-07-30")
        .line("Zinc", 1, 100, samples::Gst{12})
        .set("cn_date", day("2025-08-02"))
        .save();
    books.receipt(ravi, "2025-09-10", 500).cheque(bank).settles(first, 500).save();
    books.cancel_by_its_mark(books.receipt(ravi, "2025-09-15", 300).cheque(bank, "000002").save());
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    const int igst =
        year.db.value<int>("SELECT o_igst FROM tax_slab WHERE is_gst = 'Y' AND tax_per = 12 LIMIT 1");
    expect_on_the_days(year, {{"Ravi", ravi, {1119_d, 1627_d, 1127_d, 1127_d}},
                              {"IGST", igst, {-119.94_d, -227.94_d, -227.94_d, -227.94_d}},
                              {"Visa", visa, {0_d, 500_d, 500_d, 500_d}},
                              {"City Bank", bank, {0_d, 0_d, 500_d, 500_d}},
                              {"Round", round, {0.44_d, 0.44_d, 0.44_d, 0.44_d}}});
    EXPECT_EQ(owed_on(year, ravi, false, day("2025-07-31")), 1119_d);
    EXPECT_EQ(owed_on(year, ravi, false, day("2025-08-31")), 1627_d);
    EXPECT_EQ(owed_on(year, ravi, false), 1127_d);
    expect_the_carry_agrees(company);
}

/// Returns inside bills, notes with TCS and returns with later credit notes, cancelled by another program's
/// mark. Asha's bill of 1,000 with 120 of tax of 10/05, with goods of 100 and 12 of tax brought back beside
/// it on 12/05, is cancelled so, and the return, which posts by itself, stands; her bill of 2 at 500 of
/// 20/06, with one at 100 brought back on it (900), is cancelled so. Her bill of 500 with TCS 0.50 of 01/07
/// is met by our credit note of 100 with 18 of tax and 0.12 of TCS of 25/07 (118.12), cancelled and resumed
/// so: she stands at -112 + 500.50 - 118.12 = 270.38 throughout, TCS collected -0.38. Veda sells us 1,000 on
/// 05/04; goods of 100 sent back on 20/07 with a credit note of 10/08 are cancelled so, and goods of 50 sent
/// back on 25/07 with a credit note of 05/08 stand: we owe her 1,000 on 31/07 and 950 from 31/08.
TEST(OneBalance, ReturnsAndNotesCancelledByTheirMarkAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto first = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.return_beside(first, asha, "2025-05-12").line("Zinc", 1, 100, samples::Gst{12}).save();
    books.cancel_by_its_mark(first);
    books.cancel_by_its_mark(
        books.sale(asha, "2025-06-20").line("Zinc", 2, 500).line("Zinc", 1, 100).returned().save());
    const auto third = books.sale(asha, "2025-07-01").line("Zinc", 1, 500).tcs(0.50_d).save();
    const auto note = books.credit_note_to(asha, "2025-07-25", rebate)
                          .amount(100, samples::Gst{18})
                          .tcs(0.12_d)
                          .settles(third, 118.12_d)
                          .save();
    company.db().exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {note.key});
    company.db().exec("UPDATE return1 SET status = '' WHERE return_no = ?", {note.key});
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    books.cancel_by_its_mark(books.purchase_return(veda, "2025-07-20")
                                 .line("Zinc", 1, 100)
                                 .set("cn_date", day("2025-08-10"))
                                 .save());
    books.purchase_return(veda, "2025-07-25").line("Zinc", 1, 50).set("cn_date", day("2025-08-05")).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_asha_veda_and_tcs(year, asha, veda,
                                 {{270.38_d, 270.38_d, 270.38_d, 270.38_d},
                                  {-1000_d, -950_d, -950_d, -950_d},
                                  {-0.38_d, -0.38_d, -0.38_d, -0.38_d}},
                                 {{"2025-07-31", 270.38_d, 1000_d}, {"2025-08-31", 270.38_d, 950_d}});
    }
    expect_the_carry_agrees(company);
}

/// Where the note windows list both kinds of party, notes to and from a party of the other kind stand where
/// the ledger has them, set against documents of either kind, against nothing or kept as their advance; a
/// debit note set against an item on its own side of the account takes nothing from it and stands whole.
/// Veda sells us 1,000 on 05/04; we bill her 300 on 10/05, credit her 50 against that bill on 20/07, debit
/// her 30 against her bill on 25/07 and receive 250 against ours on 01/09; her debit note to us of 15 of
/// 22/08 is kept as its advance, and our debit notes to her of 25 of 25/08, against our bill, and of 5 of
/// 26/08, as its advance; our debit note to her of 20 of 10/07 is set against her debit note to us of 60 of
/// 15/09, and stands on account until that day: -720 + 20 = -700 on 31/07, -700 - 15 + 25 + 5 = -685 on
/// 31/08, then -995. Asha buys 1,000 on 05/04; we buy 200 from her on 12/05; her debit note to us of 30 is
/// set against her bill on 25/07, her credit note of 20 against our purchase on 28/07; her debit notes of 10
/// of 15/08 against nothing, of 40 of 20/08 against our purchase and of 10 of 22/08 as its advance; we pay
/// her 180 against the purchase on 01/09: 790 on 31/07, 790 - 60 = 730 on 31/08, then 910. The outstanding
/// left out the notes whose splits took nothing: Asha's 780 on 31/08 and 960 after, Veda's 710 and 1,020.
/// Cash 250 - 180 = 70 from 30/11.
TEST(OneBalance, NotesOfPartiesOfTheOtherKindAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    const auto bought_from_veda = books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto sold_to_veda = books.sale(veda, "2025-05-10").line("Zinc", 3, 100).save();
    books.credit_note_to(veda, "2025-07-20", rebate).amount(50).settles(sold_to_veda, 50).save();
    books.debit_note_to(veda, "2025-07-25", rebate).amount(30).settles(bought_from_veda, 30).save();
    books.receipt(veda, "2025-09-01", 250).settles(sold_to_veda, 250).save();
    books.debit_note_from(veda, "2025-08-22", rebate).amount(15).advance(15).save();
    books.debit_note_to(veda, "2025-08-25", rebate).amount(25).settles(sold_to_veda, 25).save();
    books.debit_note_to(veda, "2025-08-26", rebate).amount(5).advance(5).save();
    const auto later = books.debit_note_from(veda, "2025-09-15", rebate).amount(60).save();
    books.debit_note_to(veda, "2025-07-10", rebate).amount(20).settles(later, 20).save();
    const auto sold_to_asha = books.sale(asha, "2025-04-05").line("Zinc", 2, 500).save();
    const auto bought_from_asha = books.purchase(asha, "2025-05-12").line("Zinc", 2, 100).save();
    books.debit_note_from(asha, "2025-07-25", rebate).amount(30).settles(sold_to_asha, 30).save();
    books.credit_note_from(asha, "2025-07-28", rebate).amount(20).settles(bought_from_asha, 20).save();
    books.debit_note_from(asha, "2025-08-15", rebate).amount(10).save();
    books.debit_note_from(asha, "2025-08-20", rebate).amount(40).settles(bought_from_asha, 40).save();
    books.debit_note_from(asha, "2025-08-22", rebate).amount(10).advance(10).save();
    books.payment(asha, "2025-09-01", 180).settles(bought_from_asha, 180).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_on_the_days(year, {{"Asha", asha, {790_d, 730_d, 910_d, 910_d}},
                                  {"Veda", veda, {-700_d, -685_d, -995_d, -995_d}},
                                  {"cash", till, {0_d, 0_d, 70_d, 70_d}}});
        expect_owed_on_the_days(
            year, asha, veda,
            {{"2025-07-31", 790_d, 700_d}, {"2025-08-31", 730_d, 685_d}, {"2025-11-30", 910_d, 995_d}});
    }
    expect_the_carry_agrees(company);
}

/// A debit note set against a document of its own side that another program then cancels keeps standing
/// whole: what it set there becomes its advance. Asha buys 1,000 on 05/04; her debit note to us of 40 of
/// 20/08 is set against our purchase of 300 from her of 12/05, which is cancelled so: 1,000 on 31/07, 960
/// after. Veda sells us 1,000 on 05/04; our debit note to her of 25 of 25/08 is set against our bill of 200
/// to her of 10/05, which is cancelled so: -1,000 on 31/07, -975 after. Asha's outstanding left her note out
/// (1,000 from 31/08).
TEST(OneBalance, ADebitNoteSetAgainstADocumentOfItsOwnSideThatIsCancelledStandsWhole) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-04-05").line("Zinc", 2, 500).save();
    const auto bought = books.purchase(asha, "2025-05-12").line("Zinc", 3, 100).save();
    books.debit_note_from(asha, "2025-08-20", rebate).amount(40).settles(bought, 40).save();
    books.cancel_by_its_mark(bought);
    books.purchase(veda, "2025-04-05").line("Zinc", 10, 100).save();
    const auto sold = books.sale(veda, "2025-05-10").line("Zinc", 2, 100).save();
    books.debit_note_to(veda, "2025-08-25", rebate).amount(25).settles(sold, 25).save();
    books.cancel_by_its_mark(sold);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {1000_d, 960_d, 960_d, 960_d}},
                              {"Veda", veda, {-1000_d, -975_d, -975_d, -975_d}}});
    expect_owed_on_the_days(year, asha, veda, {{"2025-07-31", 1000_d, 1000_d}, {"2025-08-31", 960_d, 975_d}});
    expect_the_carry_agrees(company);
}

/// A company's credit note set against a customer's credit voucher line dated after it stands on account
/// until the line's day, as her ledger has it. Asha buys 1,000 on 05/04; her credit note to us of 200 of
/// 20/07 is set against a voucher line of 200 of 10/09 crediting her: 1,200 on 31/07 and 31/08, 1,000 from
/// 30/11. The outstanding took the note's split as used before the line's day: 1,000 on 31/07 and 31/08.
TEST(OneBalance, ACreditNoteFromACustomerSetAgainstALaterVoucherLineStandsOnAccountUntilThen) {
    TestCompany company;
    samples::Books books(company.db());
    company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.sale(asha, "2025-04-05").line("Zinc", 2, 500).save();
    const samples::Saved voucher = books.voucher("2025-09-10").credit(asha, 200).debit(rebate, 200).save();
    books.credit_note_from(asha, "2025-07-20", rebate)
        .amount(200)
        .settles({.kind = samples::Kind::VoucherLine, .key = voucher.lines.front()}, 200)
        .save();
    expect_every_report_agrees(company);
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_on_the_days(year, {{"Asha", asha, {1200_d, 1200_d, 1000_d, 1000_d}}});
        for (const auto& [as_on, owed] :
             {std::pair{"2025-07-31", 1200_d}, {"2025-08-31", 1200_d}, {"2025-11-30", 1000_d}})
            EXPECT_EQ(owed_on(year, asha, false, day(as_on)), owed) << as_on;
    }
}

/// A few chosen seeds, or every seed up to RANDOM_RUN_SEEDS when that is set, from RANDOM_RUN_FIRST_SEED
/// when that is set too.
/// Money moved by contras, cheques and journal vouchers set against bills, bills paid in cash with charges
/// paid beside them, discounts and a bill lowered below what was set against it, on every day. Asha is billed
/// 1,000 + 120 of GST + freight 40 + TCS 1.10, rounded to 1,161, on 20/04, and pays it 1,000 by cheque with
/// 5 of commission on 10/06; her bill of 800 of 10/05, paid in cash on 12/05, is lowered to 500; a bill of
/// 500 of 05/05, paid 500 on 01/06, is cancelled and that receipt deleted; a journal voucher credits her 50
/// against the first bill on 20/09, and she buys 200 on 03/09: -139 through 31/08, 11 from 30/11. Veda sells
/// 1,000 + freight 15 for cash on 10/07, cartage 30 paid beside it; 500 on 01/08, met by a journal voucher of
/// 200 on 05/10, and 1,000 less 5% and 2% cash discount (930) on 03/08: 0, -1,430, then -1,230. The till pays
/// 2,000 into the bank on 15/06 and takes Asha's cash bill of 300 with cartage 20 and a walk-in bill of 200
/// with cartage 10 in August: 800 - 2,000 - 1,045 = -2,245 on 31/07, then -1,715; the bank 3,000. The
/// documents lie on two branches in turn, whose reports agree too.
TEST(OneBalance, ContrasVouchersAgainstBillsAndBillsLoweredBelowTheirSplitsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const int rebate = books.expense("Rebate");
    const int freight = books.expense("Freight");
    const int cartage = books.expense("Cartage");
    const samples::Fields beside{{"not_ef_vl", 'Y'}};
    const auto first = books.sale(asha, "2025-04-20")
                           .line("Zinc", 1, 1000, samples::Gst{12})
                           .charge(freight, 40)
                           .tcs(1.10_d)
                           .rounded()
                           .branch(2)
                           .save();
    books.receipt(asha, "2025-06-10", 1000).cheque(bank).commission(5).settles(first, 1000).branch(1).save();
    const auto cancelled = books.sale(asha, "2025-05-05").line("Zinc", 1, 500).branch(2).save();
    const auto its_receipt = books.receipt(asha, "2025-06-01", 500).settles(cancelled, 500).branch(1).save();
    books.cancel(cancelled);
    books.remove(its_receipt);
    const auto lowered = books.sale(asha, "2025-05-10").line("Zinc", 1, 800).branch(2).save();
    books.receipt(asha, "2025-05-12", 800).settles(lowered, 800).branch(1).save();
    books.sale(asha, "2025-05-10").line("Zinc", 1, 500).branch(2).save_over(lowered);
    books.voucher("2025-06-15", samples::Nature::Contra)
        .debit(bank, 2000)
        .credit(till, 2000)
        .branch(1)
        .save();
    books.voucher("2025-09-20").debit(rebate, 50).credit(asha, 50).settles(first, 50).branch(2).save();
    books.purchase(veda, "2025-07-10")
        .line("Zinc", 10, 100)
        .charge(freight, 15)
        .charge(cartage, 30, {}, beside)
        .in_cash()
        .branch(1)
        .save();
    books.sale(asha, "2025-08-12")
        .line("Zinc", 1, 300)
        .charge(cartage, 20, {}, beside)
        .in_cash()
        .branch(2)
        .save();
    books.sale(-1, "2025-08-14")
        .line("Zinc", 1, 200)
        .charge(cartage, 10, {}, beside)
        .in_cash()
        .branch(1)
        .save();
    const auto bought = books.purchase(veda, "2025-08-01").line("Zinc", 5, 100).branch(2).save();
    books.voucher("2025-10-05").credit(rebate, 200).debit(veda, 200).settles(bought, 200).branch(1).save();
    books.purchase(veda, "2025-08-03")
        .line("Zinc", 10, 100)
        .discount(5)
        .calcode('A')
        .cash_discount(2)
        .branch(2)
        .save();
    books.sale(asha, "2025-09-03").line("Zinc", 2, 100).branch(1).save();
    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {-139_d, -139_d, 11_d, 11_d}},
                              {"Veda", veda, {0_d, -1430_d, -1230_d, -1230_d}},
                              {"cash", till, {-2245_d, -1715_d, -1715_d, -1715_d}},
                              {"City Bank", bank, {3000_d, 3000_d, 3000_d, 3000_d}},
                              {"Freight", freight, {-25_d, -25_d, -25_d, -25_d}},
                              {"Cartage", cartage, {30_d, 0_d, 0_d, 0_d}},
                              {"Rebate", rebate, {0_d, 0_d, -150_d, -150_d}},
                              {"discount", year.settings.ac.pur_dis_ac, {0_d, -70_d, -70_d, -70_d}}});
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", -139_d, 0_d}, {"2025-08-31", -139_d, 1430_d}, {"2025-11-30", 11_d, 1230_d}});
    expect_the_carry_agrees(company);
}

/// Notes with an add/less and TCS, a purchase lowered below its payment and job cards with a discount and
/// rounding, on every day. Asha is billed 1,120 on 20/04, credited 100 + 18 of GST + 0.40 + TCS 0.12 =
/// 118.52 against it on 20/07, debited 55.55 + 6.66 - 0.22 = 61.99 on 20/08 and billed 250 on 10/10:
/// 1,001.48, 1,063.47, then 1,313.47. Bina is billed 400 + freight 25 + TCS 0.43 on 01/06 and pays 200 of it
/// on 15/11; her bill of 900 of 01/10 is cancelled; two job cards of 118.30 with 9.03 + 9.03 of tax are
/// delivered on 25/07 (10% off the whole amount: 88.41 of labour + 18.06, rounded to 106) and 05/09 (100.24
/// + 18.06): 531.43 through 31/08, 449.73 from 30/11. Veda's purchase of 1,120, paid by cheque on 05/06, is
/// lowered to 672; she credits us 80 + 4 + 0.30 on 01/09: 448, then 532.30.
TEST(OneBalance, NotesWithAddLessAndJobCardsWithDiscountsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}, {"cr_days", 10}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    const int rebate = books.expense("Rebate");
    const int freight = books.expense("Freight");
    const int labour = books.expense("Labour");
    const int round = books.expense("Round");
    company.db().exec("UPDATE ac_dbf SET ser_bil_ac = ?, ser_tax_ac = ?, sl_rnd_ac = ?",
                      {labour, books.expense("Service tax"), round});
    const auto sold = books.sale(asha, "2025-04-20").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.credit_note_to(asha, "2025-07-20", rebate)
        .amount(100, samples::Gst{18})
        .add_less(0.40_d)
        .tcs(0.12_d)
        .settles(sold, 118.52_d)
        .save();
    books.debit_note_to(asha, "2025-08-20", rebate)
        .amount(55.55_d, samples::Gst{12})
        .add_less(-0.22_d)
        .save();
    books.sale(asha, "2025-10-10").line("Zinc", 1, 250).save();
    const auto bought = books.purchase(veda, "2025-05-05").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.payment(veda, "2025-06-05", 1120).cheque(bank).settles(bought, 1120).save();
    books.purchase(veda, "2025-05-05").line("Zinc", 6, 100, samples::Gst{12}).save_over(bought);
    books.credit_note_from(veda, "2025-09-01", rebate).amount(80, samples::Gst{5}).add_less(0.30_d).save();
    for (const auto& [number, taken_in, delivered, rounded, discount] :
         std::vector<std::tuple<int, const char*, const char*, char, int>>{
             {1, "2025-07-10", "2025-07-25", 'Y', 10}, {2, "2025-08-10", "2025-09-05", 'N', 0}}) {
        const int card = books.insert("jcard", {{"cname", " " + QString::number(bina)},
                                                {"jcno", number},
                                                {"jdate", day(taken_in)},
                                                {"del_date", day(delivered)},
                                                {"lab_blno", "L/" + QString::number(number)},
                                                {"rounded", rounded},
                                                {"is_gst", 'Y'},
                                                {"gst", 18}});
        books.insert("jcard_det", {{"jcid", card},
                                   {"amt", 118.30_d},
                                   {"tax_amt", 9.03_d},
                                   {"cgst_amt", 9.03_d},
                                   {"discount", discount},
                                   {"ttype", "B"}});
    }
    const auto billed =
        books.sale(bina, "2025-06-01").line("Zinc", 1, 400).charge(freight, 25).tcs(0.43_d).save();
    books.cancel(books.sale(bina, "2025-10-01").line("Zinc", 1, 900).save());
    books.receipt(bina, "2025-11-15", 200).settles(billed, 200).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year,
                       {{"Asha", asha, {1001.48_d, 1063.47_d, 1313.47_d, 1313.47_d}},
                        {"Bina", bina, {531.43_d, 531.43_d, 449.73_d, 449.73_d}},
                        {"Veda", veda, {448_d, 448_d, 532.30_d, 532.30_d}},
                        {"Labour", labour, {-88.41_d, -88.41_d, -188.65_d, -188.65_d}},
                        {"Round", round, {0.47_d, 0.47_d, 0.47_d, 0.47_d}},
                        {"Rebate", rebate, {100_d, 44.45_d, -35.55_d, -35.55_d}},
                        {"TCS", year.settings.oth.tcs_in_sale_ac, {-0.31_d, -0.31_d, -0.31_d, -0.31_d}}});
    expect_owed_on_the_days(year, asha, veda,
                            {{"2025-07-31", 1001.48_d, -448_d},
                             {"2025-08-31", 1063.47_d, -448_d},
                             {"2025-11-30", 1313.47_d, -532.30_d}});
    EXPECT_EQ(owed_on(year, bina, false, day("2025-08-31")), 531.43_d);
    EXPECT_EQ(owed_on(year, bina, false), 449.73_d);
    expect_the_carry_agrees(company);
}

/// Voucher lines and notes set against items dated after them, on both sides: each split stands on account
/// until its item's day. Asha is billed 300 on 05/07 and 1,000 on 10/08; a journal voucher credits her 100
/// on 20/07 (60 against the later bill), our credit note of 50 on 22/07 sets 30 and 20 against the two, and
/// a receipt voucher of 200 on 25/07 sets 150 and 50: -50 on 31/07, 950 on 31/08. Veda sells 800 on 05/08;
/// a journal voucher debits her 70 on 21/07 (40 against it), her debit note of 30 on 23/07 is set against it
/// and a payment voucher of 90 on 26/07 too: 130 on 31/07, -670 on 31/08. Bina is debited 300 by our note of
/// 10/08 and 200 by a journal line of 12/08, against which her receipt of 600 of 20/07 sets 250 and 150 and
/// our credit note of 80 of 22/07 sets 50 and 30: -680, then -180. Ravi is paid 500 on 25/07, 100 against a
/// journal line of 06/08 that credits him 100, and debits us 90 on 26/07; he credits us 400 on 05/08: 410,
/// then 710.
TEST(OneBalance, VoucherLinesAndNotesSetAgainstLaterItemsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int bank = books.bank("City Bank");
    const auto later = books.sale(asha, "2025-08-10").line("Zinc", 1, 1000).save();
    const auto earlier = books.sale(asha, "2025-07-05").line("Zinc", 1, 300).save();
    books.voucher("2025-07-20").debit(rebate, 100).credit(asha, 100).settles(later, 60).save();
    books.credit_note_to(asha, "2025-07-22", rebate)
        .amount(50)
        .settles(later, 30)
        .settles(earlier, 20)
        .save();
    books.voucher("2025-07-25", samples::Nature::Receipt)
        .debit(bank, 200)
        .credit(asha, 200)
        .settles(later, 150)
        .settles(earlier, 50)
        .save();
    const auto bought = books.purchase(veda, "2025-08-05").line("Zinc", 8, 100).save();
    books.voucher("2025-07-21").credit(rebate, 70).debit(veda, 70).settles(bought, 40).save();
    books.debit_note_from(veda, "2025-07-23", rebate).amount(30).settles(bought, 30).save();
    books.voucher("2025-07-26", samples::Nature::Payment)
        .credit(bank, 90)
        .debit(veda, 90)
        .settles(bought, 90)
        .save();
    const auto note = books.debit_note_to(bina, "2025-08-10", rebate).amount(300).save();
    const auto line = books.voucher("2025-08-12").credit(rebate, 200).debit(bina, 200).save().line(1);
    books.receipt(bina, "2025-07-20", 600).settles(note, 250).settles(line, 150).save();
    books.credit_note_to(bina, "2025-07-22", rebate).amount(80).settles(note, 50).settles(line, 30).save();
    books.credit_note_from(ravi, "2025-08-05", rebate).amount(400).save();
    const auto his = books.voucher("2025-08-06").debit(rebate, 100).credit(ravi, 100).save().line(1);
    books.payment(ravi, "2025-07-25", 500).cheque(bank).settles(his, 100).advance(400).save();
    books.debit_note_from(ravi, "2025-07-26", rebate).amount(90).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {-50_d, 950_d, 950_d, 950_d}},
                              {"Veda", veda, {130_d, -670_d, -670_d, -670_d}},
                              {"Bina", bina, {-680_d, -180_d, -180_d, -180_d}},
                              {"Ravi", ravi, {410_d, 710_d, 710_d, 710_d}}});
    expect_owed_on_the_days(year, asha, veda, {{"2025-07-31", -50_d, -130_d}, {"2025-08-31", 950_d, 670_d}});
    expect_owed_on_the_days(year, bina, ravi,
                            {{"2025-07-31", -680_d, -410_d}, {"2025-08-31", -180_d, -710_d}});
    expect_the_carry_agrees(company);
}

/// Refunds, cards beyond a bill, a bill moved after the receipt that paid it, a bill resumed by its mark and
/// parties moved to the other group, on every day. Asha opens with an advance of 150; her bill of 1,000 is
/// paid 1,100 by card (100 to her credit); her bill of 700 of 10/06, paid 300 on 01/07, is moved to 15/08;
/// our credit note of 400 of 15/07 is refunded 250 on 20/07; a journal credits her 0.01; her bill of 200 of
/// 10/09, cancelled by its mark, is resumed so: -700.01 on 31/07, -0.01 on 31/08, 199.99 from 30/11. Veda is
/// debited 300 by our note of 15/06 and pays 120 of it on 25/07; goods of 100 go back on 20/03 with a credit
/// note of 03/04: 180, then 280 at the year's end. Then Tara, a customer billed 1,120 who paid 400 (300
/// against the bill) and was credited 100, and Mohan, a supplier who sold 1,120, was paid 500 and debited us
/// 50, change groups, and Tara sells us 100 and Mohan is billed 200 in September: Tara 620, then 520 Dr, owed
/// as a supplier; Mohan -620, -670 after his note of 01/08, then -470, owing as a customer.
TEST(OneBalance, RefundsCardsBeyondABillAndPartiesMovedToTheOtherGroupAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int tara = books.customer("Tara", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int bank = books.bank("City Bank");
    const int visa = books.card("Visa", bank);
    books.opening_bill(asha, "ADV", "2025-03-20", -150);
    books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).card(visa, 1100).save();
    const auto moved = books.sale(asha, "2025-06-10").line("Zinc", 1, 700).save();
    books.voucher("2025-07-10").credit(asha, 0.01_d).debit(rebate, 0.01_d).save();
    books.receipt(asha, "2025-07-01", 300).settles(moved, 300).save();
    books.sale(asha, "2025-08-15").line("Zinc", 1, 700).save_over(moved);
    const auto refunded = books.credit_note_to(asha, "2025-07-15", rebate).amount(400).save();
    books.payment(asha, "2025-07-20", 250).settles(refunded, 250).save();
    const auto resumed = books.sale(asha, "2025-09-10").line("Zinc", 1, 200).save();
    books.cancel_by_its_mark(resumed);
    company.db().exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {resumed.key});
    const auto debited = books.debit_note_to(veda, "2025-06-15", rebate).amount(300).save();
    books.receipt(veda, "2025-07-25", 120).settles(debited, 120).save();
    books.purchase_return(veda, "2026-03-20").line("Zinc", 1, 100).set("cn_date", day("2026-04-03")).save();
    const auto her_bill = books.sale(tara, "2025-04-20").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.receipt(tara, "2025-06-10", 400).settles(her_bill, 300).advance(100).save();
    books.credit_note_to(tara, "2025-07-20", rebate).amount(100).settles(her_bill, 100).save();
    const auto his_bill = books.purchase(mohan, "2025-05-05").line("Zinc", 10, 100, samples::Gst{12}).save();
    books.payment(mohan, "2025-06-05", 500).settles(his_bill, 500).save();
    books.debit_note_from(mohan, "2025-08-01", rebate).amount(50).save();
    const auto group_of = [&](int party) {
        return company.db().value<int>("SELECT group_code FROM led_dbf WHERE ledcode = ?", {party});
    };
    const int customers = group_of(tara), suppliers = group_of(mohan);
    company.db().exec("UPDATE led_dbf SET org_group = ?, group_code = ? WHERE ledcode = ?",
                      {db::group::suppliers, suppliers, tara});
    company.db().exec("UPDATE led_dbf SET org_group = ?, group_code = ? WHERE ledcode = ?",
                      {db::group::customers, customers, mohan});
    books.sale(mohan, "2025-09-10").line("Zinc", 1, 200).save();
    books.purchase(tara, "2025-09-12").line("Zinc", 1, 100).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {-700.01_d, -0.01_d, 199.99_d, 199.99_d}},
                              {"Veda", veda, {180_d, 180_d, 180_d, 280_d}},
                              {"Tara", tara, {620_d, 620_d, 520_d, 520_d}},
                              {"Mohan", mohan, {-620_d, -670_d, -470_d, -470_d}}});
    expect_owed_on_the_days(year, asha, veda,
                            {{"2025-07-31", -700.01_d, -180_d},
                             {"2025-08-31", -0.01_d, -180_d},
                             {"2026-03-31", 199.99_d, -280_d}});
    for (const auto& [on, tara_owed, mohan_owes] :
         std::vector<std::tuple<const char*, Decimal, Decimal>>{{"2025-07-31", -620_d, -620_d},
                                                                {"2025-08-31", -620_d, -670_d},
                                                                {"2026-03-31", -520_d, -470_d}}) {
        EXPECT_EQ(owed_on(year, tara, true, day(on)), tara_owed) << on;
        EXPECT_EQ(owed_on(year, mohan, false, day(on)), mohan_owes) << on;
    }
    expect_the_carry_agrees(company);
}

/// Before GST: VAT at rates with and without an account of their own, central sales tax, a purchase with a
/// CST percent and a surcharge, returns and notes with an add/less, on every day. Ravi, outside the state, is
/// billed 1,000 + 50 of VAT + 2 of CST on 10/05 and 500 + 62.50 + 1.50 on 10/06; goods of 105 come back
/// beside the first on 28/07 and 105 more on 10/08 with a credit note of 02/09; he is credited 105.40 on
/// 10/09 and pays 500 on 01/10: 1,511 through 31/08, 800.60 from 30/11. Asha is billed 3 at 99.99 + 12.5%
/// (337.47, rounded to 337). Veda sells 1,000 + 2% CST + 5% VAT (1,070) and 400 + 4% + 5% (436) in May;
/// goods of 105 go back on 12/08 and she debits us 104.75 on 12/09: -1,506, -1,401, then -1,505.75. The
/// company's VAT account takes the 12.5% that has none (100) and the VAT sent back (5); the 5% account the
/// rest: 70 - 50 + 5 = 25 on 31/07 and 31/08, 40 from 30/11.
TEST(OneBalance, VatBillsWithCentralTaxAndNotesWithAddLessAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int vat5 = books.vat_slabs();
    const int surat = books.city("Surat", {{"out_state", 'Y'}});
    const int ravi = books.customer("Ravi", {{"balmthd", "B"}, {"city_code", surat}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}, {"city_code", surat}});
    const int rebate = books.expense("Rebate");
    const auto first = books.sale(ravi, "2025-05-10").line("Zinc", 1, 1000, samples::Vat{5}).cst(2).save();
    books.sale(ravi, "2025-06-10")
        .line("Zinc", 1, 500, samples::Vat{12.5_d})
        .cst(1.5_d)
        .rounded()
        .set("inv_type", 'N')
        .save();
    books.sale(asha, "2025-06-11").line("Zinc", 3, 99.99_d, samples::Vat{12.5_d}).rounded().save();
    books.purchase(veda, "2025-05-01").line("Zinc", 10, 100, samples::Vat{5}).cst_percent(2).save();
    books.purchase(veda, "2025-05-02")
        .line("Zinc", 4, 100, samples::Vat{5})
        .cst_percent(4)
        .set_line("cst_suff", 1.5_d)
        .save();
    books.return_beside(first, ravi, "2025-07-28").line("Zinc", 1, 100, samples::Vat{5}).save();
    books.sale_return(ravi, "2025-08-10")
        .line("Zinc", 1, 100, samples::Vat{5})
        .set("cn_date", day("2025-09-02"))
        .save();
    books.purchase_return(veda, "2025-08-12").line("Zinc", 1, 100, samples::Vat{5}).save();
    books.credit_note_to(ravi, "2025-09-10", rebate).amount(100, samples::Vat{5}).add_less(0.40_d).save();
    books.debit_note_from(veda, "2025-09-12", rebate).amount(100, samples::Vat{5}).add_less(-0.25_d).save();
    books.receipt(ravi, "2025-10-01", 500).settles(first, 500).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Ravi", ravi, {1511_d, 1511_d, 800.60_d, 800.60_d}},
                              {"Asha", asha, {337_d, 337_d, 337_d, 337_d}},
                              {"Veda", veda, {-1506_d, -1401_d, -1505.75_d, -1505.75_d}},
                              {"CST", year.settings.ac.cst_ac, {-3.50_d, -3.50_d, -3.50_d, -3.50_d}},
                              {"VAT", year.settings.ac.vat_ac, {-100_d, -105_d, -105_d, -105_d}},
                              {"VAT 5%", vat5, {25_d, 25_d, 40_d, 40_d}}});
    expect_owed_on_the_days(year, ravi, veda,
                            {{"2025-07-31", 1511_d, 1506_d},
                             {"2025-08-31", 1511_d, 1401_d},
                             {"2025-11-30", 800.60_d, 1505.75_d}});
    expect_the_carry_agrees(company);
}

/// Documents on the last day of a period and the first of the next count on their own days, each split
/// against a later item on account until that item's day. Asha is billed 500 on 31/07; on 31/07 she pays 600
/// (400 against her bill of 1,000 + 120 + TCS 1.12 of 01/08, 200 on account), is credited 100 against that
/// bill by a note dated 01/08 by its own note date, and returns 50 with a credit note of 01/08; she pays 500
/// by cheque on 01/08, and goods of 44.80 come back beside the bill on 31/08, which count on their own day
/// whatever their credit note of 01/09: -200 on 31/07, then 1,121.12 - 500 - 50 - 44.80 = 326.32. Veda is
/// paid 300 on 31/07 against her bill of 1,000 of 01/08, debits us 20 against it on 31/07, and takes back 100
/// of goods on 31/07 with a credit note of 01/08: 280, then -620. Bina paid 30 on 31/03 of the year before
/// and is billed 70 on 01/04; a journal debits her 75 on 31/07, a job card of 118 is delivered on 01/08, she
/// pays 100 on account and 60 against a bill of 100 of 01/09 on 31/08, is billed 70 on 31/03 and pays it on
/// 01/04 after the year: -30 opening, 115, 73, 173, 173.
TEST(OneBalance, DocumentsOnTheLastAndFirstDaysOfPeriodsAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int bank = books.bank("City Bank");
    const auto later =
        books.sale(asha, "2025-08-01").line("Zinc", 1, 1000, samples::Gst{12}).tcs(1.12_d).save();
    const auto sooner = books.sale(asha, "2025-07-31").line("Zinc", 1, 500).save();
    books.receipt(asha, "2025-07-31", 600).settles(later, 400).advance(200).save();
    books.receipt(asha, "2025-08-01", 500).cheque(bank).settles(sooner, 500).save();
    books.credit_note_to(asha, "2025-07-31", rebate)
        .amount(100)
        .settles(later, 100)
        .set("doc_date", day("2025-08-01"))
        .save();
    books.sale_return(asha, "2025-07-31").line("Zinc", 1, 50).set("cn_date", day("2025-08-01")).save();
    books.return_beside(later, asha, "2025-08-31")
        .line("Zinc", 1, 40, samples::Gst{12})
        .set("cn_date", day("2025-09-01"))
        .save();
    const auto bought = books.purchase(veda, "2025-08-01").line("Zinc", 10, 100).save();
    books.payment(veda, "2025-07-31", 300).settles(bought, 300).save();
    books.purchase_return(veda, "2025-07-31").line("Zinc", 1, 100).set("cn_date", day("2025-08-01")).save();
    books.debit_note_from(veda, "2025-07-31", rebate).amount(20).settles(bought, 20).save();
    const int card = books.insert("jcard", {{"cname", " " + QString::number(bina)},
                                            {"jcno", 1},
                                            {"jdate", day("2025-07-31")},
                                            {"del_date", day("2025-08-01")},
                                            {"lab_blno", "L/1"},
                                            {"is_gst", 'Y'},
                                            {"gst", 18}});
    books.insert("jcard_det",
                 {{"jcid", card}, {"amt", 118}, {"tax_amt", 9}, {"cgst_amt", 9}, {"ttype", "B"}});
    books.voucher("2025-07-31").debit(bina, 75).credit(rebate, 75).save();
    books.receipt(bina, "2025-08-31", 100).advance(100).save();
    const auto september = books.sale(bina, "2025-09-01").line("Zinc", 1, 100).save();
    books.receipt(bina, "2025-08-31", 60).settles(september, 60).save();
    books.sale(bina, "2026-03-31").line("Zinc", 1, 70).save();
    books.receipt(bina, "2026-04-01", 70).save();
    books.sale(bina, "2025-04-01").line("Zinc", 1, 70).save();
    books.receipt(bina, "2025-03-31", 30).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {-200_d, 326.32_d, 326.32_d, 326.32_d}},
                              {"Veda", veda, {280_d, -620_d, -620_d, -620_d}},
                              {"Bina", bina, {115_d, 73_d, 173_d, 173_d}}});
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", -200_d, -280_d}, {"2025-08-31", 326.32_d, 620_d}, {"2025-11-30", 326.32_d, 620_d}});
    EXPECT_EQ(ledger::build_ledger(year, {bina}).r_op_bal(), -30_d);
    EXPECT_EQ(owed_on(year, bina, false, day("2025-08-31")), 73_d);
    EXPECT_EQ(owed_on(year, bina, false), 173_d);
    expect_the_carry_agrees(company);
}

/// A voucher that names a party on both sides, a bill worth less than nothing, splits of documents dated
/// after the year and a split against a note cancelled later. Asha is billed 1,000 on 10/05 and, on 10/06,
/// 50 + 6 of GST against 200 + 24 of goods brought back, with TCS 0.10 (-167.90); a journal of 10/07 debits
/// her 100 and credits her 60 against the first bill and Bina 40: 872.10 on 31/07. Our debit note of 70 of
/// 01/08, which her receipt of 100 of 05/08 takes 70 of, is cancelled: 772.10 through 30/11. She pays 300
/// against the first bill on 05/04 after the year: 472.10 at its end. Bina, kept by balance only, is billed
/// 400 and pays 150 against it: 210. Veda sells 1,000 on 05/05; a journal of 10/09 debits her 50 against it
/// and credits her 30, and she is paid 400 against it on 02/04 after the year: -1,000, then -980 and -580.
TEST(OneBalance, VouchersNamingAPartyTwiceAndBillsWorthLessThanNothingAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "O"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const int bank = books.bank("City Bank");
    const auto first = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
    books.sale(asha, "2025-06-10")
        .line("Zinc", 1, 50, samples::Gst{12})
        .line("Zinc", 2, 100, samples::Gst{12})
        .returned()
        .tcs(0.10_d)
        .save();
    books.voucher("2025-07-10").debit(asha, 100).credit(bina, 40).credit(asha, 60).settles(first, 60).save();
    books.receipt(asha, "2026-04-05", 300).settles(first, 300).save();
    const auto note = books.debit_note_to(asha, "2025-08-01", rebate).amount(70).save();
    books.receipt(asha, "2025-08-05", 100).settles(note, 70).advance(30).save();
    books.cancel(note);
    const auto billed = books.sale(bina, "2025-05-10").line("Zinc", 1, 400).save();
    books.receipt(bina, "2025-06-10", 150).settles(billed, 150).save();
    const auto bought = books.purchase(veda, "2025-05-05").line("Zinc", 10, 100).save();
    books.payment(veda, "2026-04-02", 400).cheque(bank).settles(bought, 400).save();
    books.voucher("2025-09-10")
        .credit(veda, 30)
        .credit(rebate, 20)
        .debit(veda, 50)
        .settles(bought, 50)
        .save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {872.10_d, 772.10_d, 772.10_d, 472.10_d}},
                              {"Bina", bina, {210_d, 210_d, 210_d, 210_d}},
                              {"Veda", veda, {-1000_d, -1000_d, -980_d, -580_d}}});
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", 872.10_d, 1000_d}, {"2025-11-30", 772.10_d, 980_d}, {"2026-03-31", 472.10_d, 580_d}});
    expect_the_carry_agrees(company);
}

/// Tax deducted at source by notes against the TDS account, and TCS paid on purchases bought on credit and
/// for cash and given back by returns, on every day. Veda sells 1,000 + 120 of GST + TCS 1.12, rounded to
/// 1,121, on 05/05; our note deducts 10 of TDS from it on 20/05; goods of 100 + 12 + TCS 0.11 go back on
/// 10/07: -998.89 on 31/07 and 31/08. Ravi sells 500 + 25 + TCS 0.53 for cash on 05/06 with cartage 25 paid
/// beside; goods of 105 + TCS 0.05 go back on 12/07 with a credit note of 12/08: 0, then 105.05. The TCS paid
/// stands at 1.12 + 0.53 - 0.11 = 1.54, then 1.49; the till at -550.53. We credit Asha 20 against the TDS
/// account on 02/09: TDS -10, then 10.
TEST(OneBalance, TaxDeductedAtSourceAndTcsPaidOnPurchasesAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "B"}, {"it_pan", "ABCDE1234F"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "O"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int cartage = books.expense("Cartage");
    const samples::Fields beside{{"not_ef_vl", 'Y'}};
    const int tds = company.year().settings.oth.tds_ac;
    const auto bought = books.purchase(veda, "2025-05-05")
                            .line("Zinc", 10, 100, samples::Gst{12})
                            .tcs(1.12_d)
                            .rounded()
                            .save();
    books.debit_note_to(veda, "2025-05-20", tds).amount(10).set("ref_no", "T1").settles(bought, 10).save();
    books.purchase(ravi, "2025-06-05")
        .line("Zinc", 5, 100, samples::Gst{5})
        .tcs(0.53_d)
        .charge(cartage, 25, {}, beside)
        .in_cash()
        .save();
    books.purchase_return(veda, "2025-07-10").line("Zinc", 1, 100, samples::Gst{12}).tcs(0.11_d).save();
    books.purchase_return(ravi, "2025-07-12")
        .line("Zinc", 1, 100, samples::Gst{5})
        .tcs(0.05_d)
        .set("cn_date", day("2025-08-12"))
        .save();
    books.credit_note_to(asha, "2025-09-02", tds).amount(20).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year,
                       {{"Veda", veda, {-998.89_d, -998.89_d, -998.89_d, -998.89_d}},
                        {"Ravi", ravi, {0_d, 105.05_d, 105.05_d, 105.05_d}},
                        {"Asha", asha, {0_d, 0_d, -20_d, -20_d}},
                        {"TDS", tds, {-10_d, -10_d, 10_d, 10_d}},
                        {"TCS paid", year.settings.oth.tcs_out_ac, {1.54_d, 1.49_d, 1.49_d, 1.49_d}},
                        {"cash", year.settings.ac.cash_ac, {-550.53_d, -550.53_d, -550.53_d, -550.53_d}}});
    EXPECT_EQ(owed_on(year, veda, true, day("2025-07-31")), 998.89_d);
    expect_the_carry_agrees(company);
}

/// Receipts and payments moved across the end of a period, bills deleted with what was set against them, a
/// note dated between its bill and the receipt that meets the rest, and parties that hold only an opening.
/// Asha is billed 1,000 + 120 of GST on 10/07; our credit note of 100 of 20/07 is set against it, and her
/// receipt of 500 against it, typed for 25/07, is moved to 05/08; her bill of 400 of 15/07, paid 300 on
/// 28/07, is deleted and the 300 stays on account: 720 on 31/07, 220 from 31/08. Veda sells 1,000 on 01/06;
/// a payment of 600 against it, typed for 05/09, is moved to 31/07; her bill of 300 of 10/06, paid 200 on
/// 20/06, is deleted; our debit note of 50 of 15/08 is set against the first: -200 on 31/07, -150 after.
/// Kiran opens with a bill of 750 and Mohan, kept by balance only, with 420 to his credit, and neither has a
/// document in the year. The till: 300 - 600 - 200 = -500 on 31/07, 0 after; the rebate 100, then 50.
TEST(OneBalance, DocumentsMovedAcrossAPeriodsEndDeletedBillsAndOpeningsAloneAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int kiran = books.customer("Kiran", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "O"}});
    const int rebate = books.expense("Rebate");
    const int till = books.control_account("cash_ac");
    books.opening_bill(kiran, "OB/1", "2025-02-10", 750);
    books.opening_balance(mohan, -420);
    const auto billed = books.sale(asha, "2025-07-10").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.credit_note_to(asha, "2025-07-20", rebate).amount(100).settles(billed, 100).save();
    const auto typed = books.receipt(asha, "2025-07-25", 500).settles(billed, 500).save();
    books.receipt(asha, "2025-08-05", 500).settles(billed, 500).save_over(typed);
    const auto deleted = books.sale(asha, "2025-07-15").line("Zinc", 1, 400).save();
    books.receipt(asha, "2025-07-28", 300).settles(deleted, 300).save();
    books.remove(deleted);
    const auto bought = books.purchase(veda, "2025-06-01").line("Iron", 10, 100).save();
    const auto paid = books.payment(veda, "2025-09-05", 600).settles(bought, 600).save();
    books.payment(veda, "2025-07-31", 600).settles(bought, 600).save_over(paid);
    const auto gone = books.purchase(veda, "2025-06-10").line("Tin", 3, 100).save();
    books.payment(veda, "2025-06-20", 200).settles(gone, 200).save();
    books.remove(gone);
    books.debit_note_to(veda, "2025-08-15", rebate).amount(50).settles(bought, 50).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {720_d, 220_d, 220_d, 220_d}},
                              {"Veda", veda, {-200_d, -150_d, -150_d, -150_d}},
                              {"Kiran", kiran, {750_d, 750_d, 750_d, 750_d}},
                              {"Mohan", mohan, {-420_d, -420_d, -420_d, -420_d}},
                              {"cash", till, {-500_d, 0_d, 0_d, 0_d}},
                              {"Rebate", rebate, {100_d, 50_d, 50_d, 50_d}}});
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", 720_d, 200_d}, {"2025-08-31", 220_d, 150_d}, {"2026-03-31", 220_d, 150_d}});
    EXPECT_EQ(owed_on(year, kiran, false, day("2025-07-31")), 750_d);
    expect_the_carry_agrees(company);
}

/// Money of one branch set against bills of another, a customer we buy from set off by a journal, and an
/// expense booked with its input tax. Bina is billed 1,000 on 10/05 and sells us 600 on 20/05 in branch 1;
/// a journal of 15/08 debits her 650, 600 of it against her goods and 50 kept on account, and credits her
/// 600 against her bill: 400 on 31/07, 450 after (the outstanding took the 650 once more). Asha's bill of 800
/// of 05/06 in branch 1 is met by 500 received in branch 2 on 10/08: 800, then 300. Veda sells 1,000 on 01/07
/// in branch 2 and is paid 700 by cheque against it in branch 1 on 20/07; a journal of 01/09 in branch 2
/// books rent of 1,000 with SGST and CGST of 90 each to her: -300, then -1,480. The bank -700; rent 1,000
/// and each input tax 90 from 30/11. Each branch's reports agree too.
TEST(OneBalance, MoneyOfOneBranchAgainstBillsOfAnotherAndPartiesSetOffByJournalAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rent = books.expense("Rent");
    const int bank = books.bank("City Bank");
    const int sgst = one_balance::gst_slab_account(company.db(), "i_sgst", 18);
    const int cgst = one_balance::gst_slab_account(company.db(), "i_cgst", 18);
    ASSERT_NE(sgst, cgst);
    const auto sold = books.sale(bina, "2025-05-10").line("Zinc", 1, 1000).branch(1).save();
    const auto bought = books.purchase(bina, "2025-05-20").line("Iron", 6, 100).branch(1).save();
    const int rebate = books.expense("Rebate");
    books.voucher("2025-08-15")
        .debit(bina, 650)
        .settles(bought, 600)
        .advance(50)
        .credit(bina, 600)
        .settles(sold, 600)
        .credit(rebate, 50)
        .branch(1)
        .save();
    const auto asha_bill = books.sale(asha, "2025-06-05").line("Zinc", 1, 800).branch(1).save();
    books.receipt(asha, "2025-08-10", 500).settles(asha_bill, 500).branch(2).save();
    const auto veda_bill = books.purchase(veda, "2025-07-01").line("Iron", 10, 100).branch(2).save();
    books.payment(veda, "2025-07-20", 700).cheque(bank).settles(veda_bill, 700).branch(1).save();
    books.voucher("2025-09-01")
        .debit(rent, 1000)
        .debit(sgst, 90)
        .debit(cgst, 90)
        .credit(veda, 1180)
        .branch(2)
        .save();
    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {800_d, 300_d, 300_d, 300_d}},
                              {"Bina", bina, {400_d, 450_d, 450_d, 450_d}},
                              {"Veda", veda, {-300_d, -300_d, -1480_d, -1480_d}},
                              {"bank", bank, {-700_d, -700_d, -700_d, -700_d}},
                              {"Rent", rent, {0_d, 0_d, 1000_d, 1000_d}},
                              {"input SGST", sgst, {0_d, 0_d, 90_d, 90_d}},
                              {"input CGST", cgst, {0_d, 0_d, 90_d, 90_d}}});
    EXPECT_EQ(owed_on(year, bina, false, day("2025-07-31")), 400_d);
    EXPECT_EQ(owed_on(year, bina, false), 450_d);
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", 800_d, 300_d}, {"2025-08-31", 300_d, 300_d}, {"2025-11-30", 300_d, 1480_d}});
    struct InBranch {
        const char* account;
        int code;
        Decimal first, second;
    };
    for (const InBranch& want : std::initializer_list<InBranch>{{"Asha", asha, 800, -500},
                                                                {"Bina", bina, 450, 0},
                                                                {"Veda", veda, 700, -2180},
                                                                {"bank", bank, -700, 0},
                                                                {"Rent", rent, 0, 1000}})
        for (const int branch : {1, 2})
            EXPECT_EQ(ledger::build_ledger(year, {want.code}, {.branch = branch}).closing_balance(),
                      branch == 1 ? want.first : want.second)
                << want.account << " in branch " << branch;
    for (const auto& [party, supplier] : {std::pair(bina, false), {asha, false}, {veda, true}}) {
        const OutstandingRequest request{.parties = {{.ledcode = party}}, .with_unadjusted = true};
        const Outstanding shown = (supplier ? supplier_outstanding : customer_outstanding)(year, request);
        platform::Printout out(platform::PrintSetup{.to_printer = true});
        print_outstanding(out, {.suppliers = supplier, .with_total = true, .as_on = "31/03/26"}, shown.rows);
        // The print's last line states the dues that the grid shows under it.
        EXPECT_EQ(Decimal(out.lines().back().text().simplified().remove(',').toStdString()),
                  total_dues(shown))
            << party;
        EXPECT_EQ(total_dues(shown), ledger::build_ledger(year, {party}).closing_balance().abs()) << party;
    }
    expect_the_carry_agrees(company);
}

/// A bill with free goods, a discount, a scheme, freight and rounding, and its receipt, on both sides, beside
/// a bill not billed. Asha is sold 10 at 100 with 1 free, 5% off and a scheme of 20, GST 12% and freight 30,
/// rounded, on 12/06: 1,000 - 50 - 20 = 930 + 111.60 + 30 = 1,071.60, rounded to 1,072; she pays 572 against
/// it on 10/08, and is sold 200 not billed on 15/07: side A 1,272 on 31/07, 700 after; side B 1,072, then
/// 500. Sales 930, output tax 55.80 a half, freight -30, rounding -0.40.
TEST(OneBalance, ABillWithFreeGoodsDiscountSchemeFreightAndRoundingAgreesOnEverySide) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int freight = books.expense("Freight");
    const auto sold = books.sale(asha, "2025-06-12")
                          .line("Zinc", 10, 100, samples::Gst{12})
                          .free(1)
                          .discount(5)
                          .scheme(20)
                          .charge(freight, 30)
                          .rounded()
                          .save();
    EXPECT_EQ(sold.total, 1072_d);
    books.sale(asha, "2025-07-15").line("Zinc", 2, 100).unbilled().save();
    books.receipt(asha, "2025-08-10", 572).settles(sold, 572).save();
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        const Decimal unbilled = side == Side::A ? 200_d : 0_d;
        expect_on_the_days(
            year, {{"Asha", asha, {1072_d + unbilled, 500_d + unbilled, 500_d + unbilled, 500_d + unbilled}},
                   {"Freight", freight, {-30_d, -30_d, -30_d, -30_d}},
                   {"SGST",
                    one_balance::gst_slab_account(year.db, "o_sgst", 12),
                    {-55.80_d, -55.80_d, -55.80_d, -55.80_d}},
                   {"CGST",
                    one_balance::gst_slab_account(year.db, "o_cgst", 12),
                    {-55.80_d, -55.80_d, -55.80_d, -55.80_d}}});
        EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 1072_d + unbilled) << int(side);
        EXPECT_EQ(owed_on(year, asha, false), 500_d + unbilled) << int(side);
    }
    expect_the_carry_agrees(company);
}

/// Money of the next year set against a bill that the carry brought over, and the year before changed and
/// carried again afterwards. Asha is billed 1,000 and Veda sells us 1,000 on 10/03/2026, and the year is
/// carried; on 10/05/2026 Asha pays 600 against her carried bill and we pay Veda 600 against hers. Then the
/// year before gets one more document for each and is carried again: each bill opens at what it leaves, and
/// what the next year set against it beyond that stands on account (before: the whole 600 was lost where no
/// bill was left open).
TEST(OneBalance, MoneyAgainstACarriedBillAgreesWhenTheYearBeforeIsCarriedAgain) {
    struct Case {
        const char* late; ///< what the year before gets after its first carry
        std::function<void(samples::Books&, const samples::Saved&, int, int)> add;
        Decimal opens, closes; ///< Asha in the next year, debit above 0; Veda the other way round
    };
    const auto note = [](Decimal amount) {
        return [amount](samples::Books& books, const samples::Saved& bill, int party, int rebate) {
            (bill.kind == samples::Kind::Sale ? books.credit_note_to(party, "2026-03-25", rebate)
                                              : books.debit_note_to(party, "2026-03-25", rebate))
                .amount(amount)
                .settles(bill, amount)
                .save();
        };
    };
    const std::vector<Case> cases{
        {"nothing", [](samples::Books&, const samples::Saved&, int, int) {}, 1000, 400},
        {"a note of 300", note(300), 700, 100},
        {"a note of 500", note(500), 500, -100},
        {"money for the whole bill",
         [](samples::Books& books, const samples::Saved& bill, int party, int) {
             (bill.kind == samples::Kind::Sale ? books.receipt(party, "2026-03-20", 1000)
                                               : books.payment(party, "2026-03-20", 1000))
                 .settles(bill, 1000)
                 .save();
         },
         0, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        const auto sold = books.sale(asha, "2026-03-10").line("Zinc", 1, 1000).save();
        const auto bought = books.purchase(veda, "2026-03-10").line("Iron", 10, 100).save();
        const admin::CarryResult made = carry_next_year(company);
        db::Connection next = open_next_year(company, made);
        const int next_asha = carried_code(next, asha);
        const int next_veda = carried_code(next, veda);
        const auto carried = [&](int party) {
            return samples::Saved{
                .kind = samples::Kind::OpeningBill,
                .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {party}),
                .total = 1000};
        };
        samples::Books next_books(next);
        next_books.receipt(next_asha, "2026-05-10", 600).settles(carried(next_asha), 600).save();
        next_books.payment(next_veda, "2026-05-10", 600).settles(carried(next_veda), 600).save();
        c.add(books, sold, asha, rebate);
        c.add(books, bought, veda, rebate);
        admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
        const YearSettings settings = YearSettings::read(next);
        const Year next_year = year_of(next, settings);
        for (const auto& [party, sign] : {std::pair(next_asha, 1), {next_veda, -1}}) {
            const ledger::Ledger built = ledger::build_ledger(next_year, {party});
            EXPECT_EQ(built.r_op_bal(), sign * c.opens) << party;
            EXPECT_EQ(built.closing_balance(), sign * c.closes) << party;
            EXPECT_EQ(owed_on(next_year, party, sign < 0), c.closes) << party;
            EXPECT_EQ(owed_on(next_year, party, sign < 0, day("2026-04-30")), c.opens) << party;
        }
        EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
        EXPECT_EQ(disagreements(next_year), "");
    }
}

/// Parties in groups of their own whose groups are moved under the other root, and a supplier's journal set
/// off against both his goods and our bill to him. Asha, in a group under the customers, is billed 1,000 +
/// 120 of GST on 10/05 and pays 400 against it on 10/08: 1,120, then 720. Ravi, in a group under the
/// suppliers, sells us 1,000 on 12/05 and is billed 300 on 18/05; a journal of 20/08 credits him 340, 300 of
/// it against our bill and 40 on account, and debits him 300 against his goods: -700 on 31/07, -740 after.
/// Then both groups move under the other root, as the group window lets a clerk move them.
TEST(OneBalance, PartiesOfGroupsMovedUnderTheOtherRootAndJournalsSetOffBothWaysAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    for (const auto& [code, under] : {std::pair("900", "32"), {"901", "31"}})
        books.insert("t_group", {{"group_code", code},
                                 {"group_name", QString("Group ") + code},
                                 {"under", under},
                                 {"org_group", under},
                                 {"depth", 1},
                                 {"ent_type", 'A'}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}, {"group_code", "900"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}, {"group_code", "901"}});
    const int rebate = books.expense("Rebate");
    const auto billed = books.sale(asha, "2025-05-10").line("Zinc", 1, 1000, samples::Gst{12}).save();
    books.receipt(asha, "2025-08-10", 400).settles(billed, 400).save();
    const auto bought = books.purchase(ravi, "2025-05-12").line("Iron", 10, 100).save();
    const auto sold = books.sale(ravi, "2025-05-18").line("Zinc", 1, 300).save();
    books.voucher("2025-08-20")
        .debit(rebate, 40)
        .debit(ravi, 300)
        .settles(bought, 300)
        .credit(ravi, 340)
        .settles(sold, 300)
        .advance(40)
        .save();
    const auto expect_the_days = [&] {
        expect_every_report_agrees(company);
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        const Year year = company.year();
        expect_on_the_days(year, {{"Asha", asha, {1120_d, 720_d, 720_d, 720_d}},
                                  {"Ravi", ravi, {-700_d, -740_d, -740_d, -740_d}}});
        EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31")), 1120_d);
        EXPECT_EQ(owed_on(year, ravi, true, day("2025-07-31")), 700_d);
        EXPECT_EQ(owed_on(year, ravi, true), 740_d);
    };
    expect_the_days();
    company.db().exec("UPDATE t_group SET under = IF(group_code = '900', '31', '32') WHERE group_code IN "
                      "('900', '901')");
    expect_the_days();
    expect_the_carry_agrees(company);
}

/// A bill deleted after a note or a journal line was set against it leaves that document on account in every
/// report, on every day. Asha is billed 1,000 on 10/05 and 400 on 15/07; 300 of a credit note of 350, or of
/// a journal line crediting her 350, of 20/07 is set against the second bill, and the bill is deleted: she
/// stands at 1,000 on 30/06 and 1,000 - 350 = 650 from 31/07. Veda sells us 1,000 on 10/05 and 400 on 15/07;
/// 300 of our debit note of 350, or of a journal line debiting her 350, is set against the second, which is
/// deleted: -650 from 31/07.
TEST(OneBalance, ABillDeletedAfterANoteOrAJournalLineWasSetAgainstItLeavesThemOnAccount) {
    struct Case {
        const char* by;
        std::function<void(samples::Books&, int, const samples::Saved&, int)> set;
    };
    const std::vector<Case> cases{
        {"a note",
         [](samples::Books& books, int party, const samples::Saved& bill, int rebate) {
             (bill.kind == samples::Kind::Sale ? books.credit_note_to(party, "2025-07-20", rebate)
                                               : books.debit_note_to(party, "2025-07-20", rebate))
                 .amount(350)
                 .settles(bill, 300)
                 .advance(50)
                 .save();
         }},
        {"a journal line",
         [](samples::Books& books, int party, const samples::Saved& bill, int rebate) {
             if (bill.kind == samples::Kind::Sale)
                 books.voucher("2025-07-20").debit(rebate, 350).credit(party, 350).settles(bill, 300).save();
             else
                 books.voucher("2025-07-20").credit(rebate, 350).debit(party, 350).settles(bill, 300).save();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        books.sale(asha, "2025-05-10").line("Zinc", 1, 1000).save();
        const auto sold = books.sale(asha, "2025-07-15").line("Zinc", 1, 400).save();
        books.purchase(veda, "2025-05-10").line("Iron", 10, 100).save();
        const auto bought = books.purchase(veda, "2025-07-15").line("Tin", 4, 100).save();
        c.set(books, asha, sold, rebate);
        c.set(books, veda, bought, rebate);
        books.remove(sold);
        books.remove(bought);
        expect_every_report_agrees(company);
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
        const Year year = company.year();
        expect_on_the_days(year, {{"Asha", asha, {650_d, 650_d, 650_d, 650_d}},
                                  {"Veda", veda, {-650_d, -650_d, -650_d, -650_d}}});
        expect_owed_on_the_days(year, asha, veda,
                                {{"2025-06-30", 1000_d, 1000_d}, {"2025-07-31", 650_d, 650_d}});
        expect_the_carry_agrees(company);
    }
}

/// Every account's ledger closes each month of the year where the trial balance of that month closes it, and
/// the next month's opens it; each column of each month's trial balance balances.
void expect_every_month_agrees(const Year& year) {
    const QDate start = year.settings.inf.finyr;
    std::map<int, ledger::Ledger> ledgers;
    for (int month = 0; month < 12; ++month) {
        const QDate from = start.addMonths(month);
        const QDate to = from.addMonths(1).addDays(-1);
        const posting::TrialBalance trb = posting::compute_trial_balance(year, {{from, to}, start});
        const posting::TrialRow totals = trb.totals();
        EXPECT_EQ(totals.op_dr, totals.op_cr) << "openings of the month from " << dd_mm(from);
        EXPECT_EQ(totals.dr_amt, totals.cr_amt) << "postings of the month from " << dd_mm(from);
        EXPECT_EQ(totals.bal_dr, totals.bal_cr) << "closings of the month from " << dd_mm(from);
        for (const posting::TrialRow& row : trb.rows()) {
            if (row.gr_ledger != posting::RowKind::Ledger)
                continue;
            auto built = ledgers.find(row.ledcode);
            if (built == ledgers.end())
                built = ledgers.emplace(row.ledcode, ledger::build_ledger(year, {row.ledcode})).first;
            Decimal opens = built->second.r_op_bal(), closes = opens;
            for (const ledger::Row& posted : built->second.rows)
                if (posted.date.isValid() && posted.date < from)
                    opens += posted.db_amt - posted.cr_amt;
                else if (posted.date.isValid() && posted.date <= to)
                    closes += posted.db_amt - posted.cr_amt;
            closes += opens - built->second.r_op_bal();
            EXPECT_EQ(row.op_dr - row.op_cr, opens)
                << row.ledname.toStdString() << " opening " << dd_mm(from);
            EXPECT_EQ(row.bal_dr - row.bal_cr, closes)
                << row.ledname.toStdString() << " closing " << dd_mm(to);
        }
    }
    EXPECT_FALSE(ledgers.empty());
}

/// Money whose bills were edited, cancelled or bounced, and money of rarer shapes, each month and on every
/// day. Asha's cash bill of 500 of 10/05 is saved again on credit; she is billed 300, 400 and 200 on 01/06,
/// 02/06 and 05/06; her cheque of 700 of 10/06 against the first two is cancelled when it comes back, and
/// her cheque of 200 of 15/06 against the third bounces on 20/08, a journal debiting her again: 1,200 on
/// 31/07, 1,400 after. Veda's purchase of 1,000 of 05/06, paid 600 in cash against it on 10/06, is
/// cancelled: he owes the 600 back. A journal of 15/07 debits Ravi 300 against his goods of 02/07 and
/// credits Bina 300 against her bill of 400 of 01/07: Ravi 0, Bina 100. Cara, billed 600 and 400 on 01/08 and
/// 02/08 in branch 2, pays both by a receipt voucher of 10/09 in branch 1: 950 into the bank and 50 of
/// rebate. Mohan's goods of 1,000 of 01/09 are paid on 20/09 by 990 from the bank and 10 of tax deducted.
/// Lata sells us 10 at 100 with GST 12% on 05/04 (1,120); 2 go back on 20/04 under her credit note of 10/05
/// (224): -1,120 at April's end, -896 from May's. The bank holds 200, 0, then 950 - 990 = -40; the till -600.
TEST(OneBalance, BillsEditedCancelledAndBouncedAndMoneyOfRareShapesAgreeEveryMonth) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "B"}});
    const int lata = books.supplier("Lata", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    const int till = books.control_account("cash_ac");
    const int rebate = books.expense("Rebate");
    const int tds = books.expense("TDS Deducted");
    const auto cash_bill = books.sale(asha, "2025-05-10").line("Zinc", 5, 100).in_cash().branch(1).save();
    books.sale(asha, "2025-05-10").line("Zinc", 5, 100).branch(1).save_over(cash_bill);
    const auto first = books.sale(asha, "2025-06-01").line("Zinc", 3, 100).branch(1).save();
    const auto second = books.sale(asha, "2025-06-02").line("Zinc", 4, 100).branch(2).save();
    const auto third = books.sale(asha, "2025-06-05").line("Zinc", 2, 100).branch(2).save();
    const auto came_back = books.receipt(asha, "2025-06-10", 700)
                               .cheque(bank)
                               .settles(first, 300)
                               .settles(second, 400)
                               .branch(1)
                               .save();
    books.receipt(asha, "2025-06-15", 200).cheque(bank, "000002").settles(third, 200).branch(2).save();
    books.cancel(came_back);
    books.voucher("2025-08-20").debit(asha, 200).credit(bank, 200).branch(2).save();
    const auto bought = books.purchase(veda, "2025-06-05").line("Iron", 10, 100).branch(1).save();
    books.payment(veda, "2025-06-10", 600).settles(bought, 600).branch(1).save();
    books.cancel(bought);
    const auto bina_bill = books.sale(bina, "2025-07-01").line("Zinc", 4, 100).branch(1).save();
    const auto ravi_goods = books.purchase(ravi, "2025-07-02").line("Iron", 3, 100).branch(2).save();
    books.voucher("2025-07-15")
        .debit(ravi, 300)
        .settles(ravi_goods, 300)
        .credit(bina, 300)
        .settles(bina_bill, 300)
        .branch(2)
        .save();
    const auto cara_first = books.sale(cara, "2025-08-01").line("Zinc", 6, 100).branch(2).save();
    const auto cara_second = books.sale(cara, "2025-08-02").line("Zinc", 4, 100).branch(2).save();
    books.voucher("2025-09-10", samples::Nature::Receipt)
        .debit(bank, 950)
        .debit(rebate, 50)
        .credit(cara, 1000)
        .settles(cara_first, 600)
        .settles(cara_second, 400)
        .branch(1)
        .save();
    const auto mohan_goods = books.purchase(mohan, "2025-09-01").line("Iron", 10, 100).branch(1).save();
    books.voucher("2025-09-20", samples::Nature::Payment)
        .credit(bank, 990)
        .credit(tds, 10)
        .debit(mohan, 1000)
        .settles(mohan_goods, 1000)
        .branch(2)
        .save();
    books.purchase(lata, "2025-04-05").line("Iron", 10, 100, samples::Gst{12}).branch(1).save();
    books.purchase_return(lata, "2025-04-20")
        .line("Iron", 2, 100, samples::Gst{12})
        .set("cn_date", day("2025-05-10"))
        .branch(2)
        .save();
    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_every_month_agrees(company.year(Side::B));
    expect_on_the_days(year, {{"Asha", asha, {1200_d, 1400_d, 1400_d, 1400_d}},
                              {"Veda", veda, {600_d, 600_d, 600_d, 600_d}},
                              {"Bina", bina, {100_d, 100_d, 100_d, 100_d}},
                              {"Ravi", ravi, {0_d, 0_d, 0_d, 0_d}},
                              {"Cara", cara, {0_d, 1000_d, 0_d, 0_d}},
                              {"Mohan", mohan, {0_d, 0_d, 0_d, 0_d}},
                              {"Lata", lata, {-896_d, -896_d, -896_d, -896_d}},
                              {"City Bank", bank, {200_d, 0_d, -40_d, -40_d}},
                              {"cash", till, {-600_d, -600_d, -600_d, -600_d}},
                              {"Rebate", rebate, {0_d, 0_d, 50_d, 50_d}},
                              {"TDS", tds, {0_d, 0_d, -10_d, -10_d}}});
    EXPECT_EQ(one_balance::ledger_on(year, lata, day("2025-04-30")), -1120_d);
    EXPECT_EQ(owed_on(year, lata, true, day("2025-04-30")), 1120_d);
    expect_owed_on_the_days(
        year, asha, veda,
        {{"2025-07-31", 1200_d, -600_d}, {"2025-08-31", 1400_d, -600_d}, {"2026-03-31", 1400_d, -600_d}});
    for (const auto& [party, on, owed] :
         {std::tuple(bina, "2025-07-31", 100_d), {cara, "2025-08-31", 1000_d}, {cara, "2025-11-30", 0_d}})
        EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
    for (const auto& [party, on, owed] : {std::tuple(ravi, "2025-07-31", 0_d),
                                          {mohan, "2025-09-10", 1000_d},
                                          {mohan, "2025-11-30", 0_d},
                                          {lata, "2025-05-31", 896_d}})
        EXPECT_EQ(owed_on(year, party, true, day(on)), owed) << party << " on " << on;
    expect_the_carry_agrees(company);
}

/// A note and money of one series and branch set against a bill of another series and branch. Asha is billed
/// 1,000 in series A in branch 1 on 10/05; a credit note of series B in branch 2 of 20/05 credits her 200
/// against that bill; a receipt of series A in branch 2 of 10/06 sets 700 against it, and one of no series in
/// branch 1 of 15/06 the last 100. Series A: 1,000 - 700 = 300 (the note and the receipt of no series stand
/// in theirs alone), series B -200, all series 0; in branch 1 1,000 - 100 = 900, in branch 2 -900.
TEST_F(OneBalanceInTwoSeries, ANoteAndMoneyOfOtherSeriesAndBranchesAgainstABillStandWhereHerLedgersHaveThem) {
    const auto bill =
        books.sale(asha, "2025-05-10").line("Zinc", 10, 100).set("ser_code", series_a).branch(1).save();
    books.credit_note_to(asha, "2025-05-20", rebate)
        .amount(200)
        .settles(bill, 200)
        .set("ser_code", series_b)
        .branch(2)
        .save();
    books.receipt(asha, "2025-06-10", 700).settles(bill, 700).set("ser_code", series_a).branch(2).save();
    books.receipt(asha, "2025-06-15", 100).settles(bill, 100).branch(1).save();
    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        expect_owed_in_each_series(year, asha, {{series_a, 300}, {series_b, -200}, {0, 0}});
        EXPECT_EQ(owed_on(year, asha, false, day("2025-05-31"), series_a), 1000);
        EXPECT_EQ(owed_on(year, asha, false, day("2025-05-31"), series_b), -200);
        for (const auto& [branch, owed] : {std::pair(1, 900_d), {2, -900_d}})
            EXPECT_EQ(ledger::build_ledger(year, {asha}, {.branch = branch}).closing_balance(), owed)
                << "branch " << branch;
    }
    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    expect_the_carry_agrees(company);
}

/// Documents on the year's last day and money carried into the next year, set there and then deleted in the
/// year before. Asha is billed 1,000 on 31/03/2026 and pays it on 01/04/2026, the next year's first day,
/// against the carried bill: the next year opens her at 1,000, and its April closes her at 0. Veda is paid
/// 500 on account on 20/03/2026; the carried payment is set in the next year against his goods of 800 of
/// 10/04/2026 (he opens at 500 Dr and closes at 300 owed to him). Then the payment is deleted in the year
/// before, which is carried again: he opens at 0 and is owed the whole 800.
TEST(OneBalance, ABillOfTheLastDayPaidOnTheNextsFirstAndAPaymentCarriedSetAndDeletedAgree) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2026-03-31").line("Zinc", 10, 100).save();
    const auto paid = books.payment(veda, "2026-03-20", 500).save();
    expect_every_report_agrees(company);
    const admin::CarryResult made = carry_next_year(company);
    db::Connection next = open_next_year(company, made);
    const int next_asha = carried_code(next, asha);
    const int next_veda = carried_code(next, veda);
    samples::Books next_books(next);
    const samples::Saved carried_bill{
        .kind = samples::Kind::OpeningBill,
        .key = next.value<int>("SELECT o_rec_no FROM op_date WHERE ledcode = ?", {next_asha}),
        .total = 1000};
    next_books.receipt(next_asha, "2026-04-01", 1000).settles(carried_bill, 1000).save();
    const auto goods = next_books.purchase(next_veda, "2026-04-10").line("Iron", 8, 100).save();
    const samples::Saved carried_payment{
        .kind = samples::Kind::Payment,
        .key = next.value<int>("SELECT d_rec_no FROM draft WHERE paid_to = ?", {next_veda}),
        .total = 500};
    ASSERT_NE(carried_payment.key, 0);
    next_books.payment(next_veda, "2026-03-20", 500).settles(goods, 500).save_over(carried_payment);
    const auto held = [&](Decimal veda_opens, Decimal owed_to_veda) {
        const YearSettings settings = YearSettings::read(next);
        const Year next_year = year_of(next, settings);
        const posting::TrialBalance april = posting::compute_trial_balance(
            next_year, {{day("2026-04-01"), day("2026-04-30")}, next_year.settings.inf.finyr});
        const posting::TrialRow* row = april.account(next_asha);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->op_dr - row->op_cr, 1000_d);
        EXPECT_EQ(row->bal_dr - row->bal_cr, 0_d);
        EXPECT_EQ(owed_on(next_year, next_asha, false, day("2026-04-30")), 0_d);
        const ledger::Ledger vedas = ledger::build_ledger(next_year, {next_veda});
        EXPECT_EQ(vedas.r_op_bal(), veda_opens);
        EXPECT_EQ(vedas.closing_balance(), -owed_to_veda);
        EXPECT_EQ(owed_on(next_year, next_veda, true), owed_to_veda);
        EXPECT_THAT(samples::ledger_faults(next), testing::IsEmpty());
        expect_correction_keeps_and_reports_agree(next, next_year);
    };
    held(500, 300);
    books.remove(paid);
    admin::carry_again({test_server(), company.base_name(), made.ccode, Side::A, true}, with_documents);
    held(0, 800);
}

/// A salesman's bills edited, bounced and cancelled. Ravi bills Asha 500 for cash on 10/05, the bill saved
/// again on credit; 300 on 01/06, whose cheque of 10/06 is cancelled when it comes back; 400 on 02/06, paid
/// on 15/06 and then cancelled, the 400 standing on account; Mita bills her 200 on 05/06, paid 100 on 20/07.
/// Asha owes 500 + 300 - 400 + 100 = 500 on every day from 31/07; Ravi's own bills 800, Mita's 100, as on
/// each audit day in his dues list and his outstanding. Bina's bill of 500 of 01/08, 200 of it received on
/// 10/08, is saved again as paid in cash: the 200 is paid over, -200 from 31/08. The till takes 400 and 100
/// by 31/07, then 200 and the cash bill's 500: 1,200.
TEST(OneBalance, ASalesmansBillsEditedBouncedAndCancelledAgreeInHisDuesAndOutstanding) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int ravi = books.salesman("Ravi");
    const int mita = books.salesman("Mita");
    const int bank = books.bank("City Bank");
    const auto cash_bill =
        books.sale(asha, "2025-05-10").line("Zinc", 5, 100).in_cash().salesman(ravi).save();
    books.sale(asha, "2025-05-10").line("Zinc", 5, 100).salesman(ravi).save_over(cash_bill);
    const auto bounced = books.sale(asha, "2025-06-01").line("Zinc", 3, 100).salesman(ravi).save();
    books.cancel(books.receipt(asha, "2025-06-10", 300).cheque(bank).settles(bounced, 300).save());
    const auto cancelled = books.sale(asha, "2025-06-02").line("Zinc", 4, 100).salesman(ravi).save();
    books.receipt(asha, "2025-06-15", 400).settles(cancelled, 400).save();
    books.cancel(cancelled);
    const auto of_mita = books.sale(asha, "2025-06-05").line("Zinc", 2, 100).salesman(mita).save();
    books.receipt(asha, "2025-07-20", 100).settles(of_mita, 100).save();
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const auto on_credit = books.sale(bina, "2025-08-01").line("Zinc", 5, 100).save();
    books.receipt(bina, "2025-08-10", 200).settles(on_credit, 200).save();
    books.sale(bina, "2025-08-01").line("Zinc", 5, 100).in_cash().save_over(on_credit);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_on_the_days(year, {{"Asha", asha, {500_d, 500_d, 500_d, 500_d}},
                              {"Bina", bina, {0_d, -200_d, -200_d, -200_d}},
                              {"cash", till, {500_d, 1200_d, 1200_d, 1200_d}}});
    EXPECT_EQ(owed_on(year, bina, false, day("2025-08-31")), -200_d);
    for (const char* on : {"2025-07-31", "2026-03-31"}) {
        EXPECT_EQ(owed_on(year, asha, false, day(on)), 500_d) << on;
        for (const auto& [salesman, owed] : {std::pair(ravi, 800_d), {mita, 100_d}}) {
            dues::DuesCriteria run;
            run.salesman_bills = salesman;
            run.from = day(on);
            run.report_on = dues::ReportOn::BillDate;
            Decimal his;
            for (const dues::PartyDues& party : dues::get_data(year, run).summary)
                his += party.amount;
            EXPECT_EQ(his, owed) << salesman << " on " << on;
            Decimal bills;
            for (const OutstandingRow& row :
                 customer_outstanding(
                     year, {.as_on = day(on), .parties = {{.ledcode = asha}}, .salesman = salesman})
                     .rows)
                if (row.kind == RowKind::Item && row.sorc_id.startsWith(sale_key(0).left(1)))
                    bills += row.outstanding();
            EXPECT_EQ(bills, owed) << salesman << " on " << on;
        }
    }
    expect_the_carry_agrees(company);
}

/// Documents moved to another party, or turned into a stock issue, after money was set against them, and a
/// voucher with a line to a party kept bill by bill beside one to a party kept by balance. Asha is billed
/// 1,000 on 01/05 and pays 600 against it on 10/05; the bill is then moved to Bina: Asha -600 (her money on
/// account), Bina 1,000. Cara's bill of 500 of 01/06, 200 received against it on 05/06, is moved to the till
/// as a cash bill: Cara -200; her bill of 400 of 01/08, paid on 05/08, becomes a stock issue, which owes
/// nothing: -600 from 31/08. Veda's goods of 800 of 01/06, paid 500 on 10/06, are moved to Ravi: Veda 500 Dr,
/// Ravi owed 800. Eka, billed 600 on 01/08, sells us 200 on 05/08 set against that bill, and the purchase is
/// moved to Veda: Eka 600, Veda 300 from 31/08. A journal of 15/07 debits Dina, kept by balance, 300 and
/// credits Asha 300 against her bill of 300 of 01/07. Mohan billed 700 on 01/09 pays 300 against it on 10/09,
/// and his account is merged into Nina's: the bill and the receipt go to her together, the bill still paid
/// 300 by the receipt: 400 owed. Another program moves to another party, by a plain update, our debit note
/// of 300 to Gita of 01/10 that her receipt of 10/10 paid (Gita -300, Hema 300), a journal line of 01/10
/// debiting Ila 500 that her receipt of 10/10 paid (Ila -500, Jaya 500), and Kala's receipt of 400 of 10/10
/// against her bill of 01/10 (Kala 400, Lina -400); and a journal line of 05/10 crediting Mina 200 against
/// her bill of 500 (Mina 500, Nora -200) and our credit note of 100 of 05/10 to Opal against her bill of 300
/// (Opal 300, Pia -100), each set against the former party's bill. The till takes 600, 200 + 500 - 500 by
/// 31/07, 400 more by 31/08, and 300 and 1,200 by 30/11.
TEST(OneBalance, DocumentsMovedToAnotherPartyOrIssuedAfterMoneyWasSetAgainstThemAgreeOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int cara = books.customer("Cara", {{"balmthd", "B"}});
    const int dina = books.customer("Dina", {{"balmthd", "S"}});
    const int mohan = books.customer("Mohan", {{"balmthd", "B"}});
    const int nina = books.customer("Nina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int till = books.control_account("cash_ac");
    const auto bill = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    books.receipt(asha, "2025-05-10", 600).settles(bill, 600).save();
    books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save_over(bill);
    const auto cara_bill = books.sale(cara, "2025-06-01").line("Zinc", 5, 100).save();
    books.receipt(cara, "2025-06-05", 200).settles(cara_bill, 200).save();
    books.sale(till, "2025-06-01").line("Zinc", 5, 100).in_cash().save_over(cara_bill);
    const auto issued = books.sale(cara, "2025-08-01").line("Zinc", 4, 100).save();
    books.receipt(cara, "2025-08-05", 400).settles(issued, 400).save();
    books.sale(cara, "2025-08-01").line("Zinc", 4, 100).set("sale_type", "I").save_over(issued);
    const auto goods = books.purchase(veda, "2025-06-01").line("Iron", 8, 100).save();
    books.payment(veda, "2025-06-10", 500).settles(goods, 500).save();
    books.purchase(ravi, "2025-06-01").line("Iron", 8, 100).save_over(goods);
    const auto asha_two = books.sale(asha, "2025-07-01").line("Zinc", 3, 100).save();
    books.voucher("2025-07-15").debit(dina, 300).credit(asha, 300).settles(asha_two, 300).save();
    const int eka = books.customer("Eka", {{"balmthd", "B"}});
    const auto ekas = books.sale(eka, "2025-08-01").line("Zinc", 6, 100).save();
    const auto from_eka = books.purchase(eka, "2025-08-05").line("Iron", 2, 100).settles(ekas, 200).save();
    books.purchase(veda, "2025-08-05").line("Iron", 2, 100).save_over(from_eka);
    const auto mohans = books.sale(mohan, "2025-09-01").line("Zinc", 7, 100).save();
    books.receipt(mohan, "2025-09-10", 300).settles(mohans, 300).save();
    masters::merge_accounts(company.db(), mohan, nina);
    const int gita = books.customer("Gita", {{"balmthd", "B"}});
    const int hema = books.customer("Hema", {{"balmthd", "B"}});
    const int ila = books.customer("Ila", {{"balmthd", "B"}});
    const int jaya = books.customer("Jaya", {{"balmthd", "B"}});
    const int kala = books.customer("Kala", {{"balmthd", "B"}});
    const int lina = books.customer("Lina", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto note = books.debit_note_to(gita, "2025-10-01", rebate).amount(300).save();
    books.receipt(gita, "2025-10-10", 300).settles(note, 300).save();
    company.db().exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {hema, note.key});
    const auto journal = books.voucher("2025-10-01").debit(ila, 500).credit(rebate, 500).save();
    books.receipt(ila, "2025-10-10", 500).settles(journal.line(0), 500).save();
    company.db().exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {jaya, journal.line(0).key});
    const auto kalas = books.sale(kala, "2025-10-01").line("Zinc", 4, 100).save();
    const auto paid = books.receipt(kala, "2025-10-10", 400).settles(kalas, 400).save();
    company.db().exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {lina, paid.key});
    const int mina = books.customer("Mina", {{"balmthd", "B"}});
    const int nora = books.customer("Nora", {{"balmthd", "B"}});
    const int opal = books.customer("Opal", {{"balmthd", "B"}});
    const int pia = books.customer("Pia", {{"balmthd", "B"}});
    const auto minas = books.sale(mina, "2025-10-01").line("Zinc", 5, 100).save();
    const auto crediting =
        books.voucher("2025-10-05").debit(rebate, 200).credit(mina, 200).settles(minas, 200).save();
    company.db().exec("UPDATE vouchar SET ledcode = ? WHERE v_rec_no = ?", {nora, crediting.line(1).key});
    const auto opals = books.sale(opal, "2025-10-01").line("Zinc", 3, 100).save();
    const auto credit =
        books.credit_note_to(opal, "2025-10-05", rebate).amount(100).settles(opals, 100).save();
    company.db().exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {pia, credit.key});
    EXPECT_EQ(company.db().value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {mohans.key}),
              300_d);
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_every_month_agrees(company.year(Side::B));
    expect_on_the_days(year, {{"Asha", asha, {-600_d, -600_d, -600_d, -600_d}},
                              {"Bina", bina, {1000_d, 1000_d, 1000_d, 1000_d}},
                              {"Cara", cara, {-200_d, -600_d, -600_d, -600_d}},
                              {"Dina", dina, {300_d, 300_d, 300_d, 300_d}},
                              {"Nina", nina, {0_d, 0_d, 400_d, 400_d}},
                              {"Eka", eka, {0_d, 600_d, 600_d, 600_d}},
                              {"Veda", veda, {500_d, 300_d, 300_d, 300_d}},
                              {"Ravi", ravi, {-800_d, -800_d, -800_d, -800_d}},
                              {"Gita", gita, {0_d, 0_d, -300_d, -300_d}},
                              {"Hema", hema, {0_d, 0_d, 300_d, 300_d}},
                              {"Ila", ila, {0_d, 0_d, -500_d, -500_d}},
                              {"Jaya", jaya, {0_d, 0_d, 500_d, 500_d}},
                              {"Kala", kala, {0_d, 0_d, 400_d, 400_d}},
                              {"Lina", lina, {0_d, 0_d, -400_d, -400_d}},
                              {"Mina", mina, {0_d, 0_d, 500_d, 500_d}},
                              {"Nora", nora, {0_d, 0_d, -200_d, -200_d}},
                              {"Opal", opal, {0_d, 0_d, 300_d, 300_d}},
                              {"Pia", pia, {0_d, 0_d, -100_d, -100_d}},
                              {"cash", till, {800_d, 1200_d, 2700_d, 2700_d}}});
    for (const auto& [party, on, owed] : {std::tuple(asha, "2025-07-31", -600_d),
                                          {bina, "2025-05-31", 1000_d},
                                          {cara, "2025-07-31", -200_d},
                                          {cara, "2025-08-31", -600_d},
                                          {eka, "2025-08-31", 600_d},
                                          {nina, "2025-11-30", 400_d},
                                          {gita, "2025-11-30", -300_d},
                                          {hema, "2025-11-30", 300_d},
                                          {ila, "2025-11-30", -500_d},
                                          {jaya, "2025-11-30", 500_d},
                                          {kala, "2025-11-30", 400_d},
                                          {lina, "2025-11-30", -400_d},
                                          {mina, "2025-11-30", 500_d},
                                          {nora, "2025-11-30", -200_d},
                                          {opal, "2025-11-30", 300_d},
                                          {pia, "2025-11-30", -100_d}})
        EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
    EXPECT_EQ(owed_on(year, veda, true, day("2025-06-30")), -500_d);
    EXPECT_EQ(owed_on(year, ravi, true, day("2025-06-30")), 800_d);
    expect_the_carry_agrees(company);
}

/// Another program cancels our credit note of 100 of 05/10 to Opal, set against her bill of 300 of 01/10, and
/// moves it to Pia, then makes it live again: in one update, one after the other, or the resume and the move
/// in one. A cancelled note keeps its splits for a resume, and those named Opal's bill, which Pia's note
/// settles no more: once live, it stands on Pia's account, as a move of the live note leaves it. Opal 300 and
/// Pia -100 on 30/11 and 31/03 in every way (the resume put the 100 back on Opal's bill: 200 where her ledger
/// holds 300, and nothing on Pia's account).
TEST(OneBalance, ANoteCancelledAndMovedToAnotherPartyStandsOnItsAccountOnceLiveAgain) {
    struct Case {
        const char* changes;
        std::vector<std::string> updates;
    };
    const std::vector<Case> cases{
        {"cancelled and moved in one update", {"status = 'X', ledcode = :pia", "status = ''"}},
        {"cancelled, then moved", {"status = 'X'", "ledcode = :pia", "status = ''"}},
        {"cancelled, then resumed and moved in one update", {"status = 'X'", "status = '', ledcode = :pia"}},
        {"moved, then cancelled", {"ledcode = :pia", "status = 'X'", "status = ''"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changes);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int opal = books.customer("Opal", {{"balmthd", "B"}});
        const int pia = books.customer("Pia", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        const auto opals = books.sale(opal, "2025-10-01").line("Zinc", 3, 100).save();
        const auto credit =
            books.credit_note_to(opal, "2025-10-05", rebate).amount(100).settles(opals, 100).save();
        for (std::string update : c.updates) {
            if (const std::size_t at = update.find(":pia"); at != std::string::npos)
                update.replace(at, 4, std::to_string(pia));
            db.exec("UPDATE return1 SET " + update + " WHERE return_no = ?", {credit.key});
        }
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {opals.key}), 0_d);
        const Year year = company.year();
        expect_on_the_days(
            year, {{"Opal", opal, {0_d, 0_d, 300_d, 300_d}}, {"Pia", pia, {0_d, 0_d, -100_d, -100_d}}});
        for (const char* on : {"2025-11-30", "2026-03-31"}) {
            EXPECT_EQ(owed_on(year, opal, false, day(on)), 300_d) << on;
            EXPECT_EQ(owed_on(year, pia, false, day(on)), -100_d) << on;
        }
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// Another program has set money between two notes to Opal and the parties they are raised against, which no
/// window writes and no report takes (each split joins a document to an item of its own party): Ravi's
/// receipt of 100 against our credit note of 100 to Opal raised against him (60 of it against her bill of
/// 300), and 20 of our credit note of 50 to Opal raised against Veda against his purchase of 500 (30 against
/// her bill). Moved to Pia, live or cancelled and live again, the notes let go of all of it, what stood with
/// Ravi and Veda too: Opal owes 300, Pia -150, Ravi 0, and we owe Veda 450, as their ledgers hold them, with
/// nothing paid on the bill or the purchase. Kept, the split against Veda's purchase would leave him at 430.
TEST(OneBalance, ANoteMovedToAnotherPartyLetsGoOfWhatStoodWithThePartyItIsRaisedAgainst) {
    const std::vector<std::vector<std::string>> cases{{"ledcode = :pia"},
                                                      {"status = 'X', ledcode = :pia", "status = ''"},
                                                      {"status = 'X'", "ledcode = :pia", "status = ''"}};
    for (const std::vector<std::string>& updates : cases) {
        SCOPED_TRACE(updates.front());
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int opal = books.customer("Opal", {{"balmthd", "B"}});
        const int pia = books.customer("Pia", {{"balmthd", "B"}});
        const int ravi = books.customer("Ravi", {{"balmthd", "B"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const auto opals = books.sale(opal, "2025-10-01").line("Zinc", 3, 100).save();
        const auto vedas = books.purchase(veda, "2025-09-01").line("Iron", 5, 100).save();
        const auto to_ravi =
            books.credit_note_to(opal, "2025-10-05", ravi).amount(100).settles(opals, 60).save();
        books.receipt(ravi, "2025-10-10", 100).settles(to_ravi, 100).save();
        const auto to_veda = books.credit_note_to(opal, "2025-10-06", veda)
                                 .amount(50)
                                 .settles(opals, 30)
                                 .settles(vedas, 20)
                                 .save();
        for (std::string update : updates) {
            if (const std::size_t at = update.find(":pia"); at != std::string::npos)
                update.replace(at, 4, std::to_string(pia));
            db.exec("UPDATE return1 SET " + update + " WHERE return_no IN (?, ?)",
                    {to_ravi.key, to_veda.key});
        }
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {opals.key}), 0_d);
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {vedas.key}), 0_d);
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det WHERE sorc_type <> 'A'"), 0);
        const Year year = company.year();
        for (const char* on : {"2025-11-30", "2026-03-31"}) {
            EXPECT_EQ(owed_on(year, opal, false, day(on)), 300_d) << on;
            EXPECT_EQ(owed_on(year, pia, false, day(on)), -150_d) << on;
            EXPECT_EQ(owed_on(year, ravi, false, day(on)), 0_d) << on;
            EXPECT_EQ(owed_on(year, veda, true, day(on)), 450_d) << on;
        }
        expect_every_report_agrees(company);
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    }
}

/// Books of an earlier version whose triggers let another program move money to another party and keep what
/// it had set against the former party's opening bill or opening balance: Kala opens with OB/2 of 500 and her
/// receipt of 400 of 10/06 against it is moved to Lina; Mina opens at 200 by her balance alone and her
/// receipt of 150 of 10/06 against it is moved to Nora; our credit note of 100 of 05/10 to Opal against her
/// OB/1 of 300 is cancelled and then moved to Pia. Once opened, each split stands on its document's account,
/// and the note, made live again, puts nothing back on Opal's bill: Kala 500, Lina -400, Mina 200, Nora -150,
/// Opal 300 and Pia -100 on 30/11 and 31/03, as their ledgers hold them (before: 100, 0, 50, 0, 200 and 0),
/// and nothing is paid on the openings.
TEST(OneBalance, MoneyMovedAwayFromAPartysOpeningByAnEarlierVersionStandsOnItsAccountOnceOpened) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kala = books.customer("Kala", {{"balmthd", "B"}});
    const int lina = books.customer("Lina", {{"balmthd", "B"}});
    const int mina = books.customer("Mina", {{"balmthd", "B"}});
    const int nora = books.customer("Nora", {{"balmthd", "B"}});
    const int opal = books.customer("Opal", {{"balmthd", "B"}});
    const int pia = books.customer("Pia", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    books.opening_balance(books.account("Capital", "13"), -1000);
    const auto kalas = books.opening_bill(kala, "OB/2", "2025-03-10", 500);
    const auto minas = books.opening_balance(mina, 200);
    const auto opals = books.opening_bill(opal, "OB/1", "2025-03-15", 300);
    const auto from_kala = books.receipt(kala, "2025-06-10", 400).settles(kalas, 400).save();
    const auto from_mina = books.receipt(mina, "2025-06-10", 150).settles(minas, 150).save();
    const auto credit =
        books.credit_note_to(opal, "2025-10-05", rebate).amount(100).settles(opals, 100).save();
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {credit.key});
    // The moves as an earlier version's triggers left them: the splits stay as they were.
    db.exec("SET @splits_moved = 1, @splits_follow = 1");
    db.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?", {pia, credit.key});
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {lina, from_kala.key});
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {nora, from_mina.key});
    db.exec("SET @splits_moved = NULL, @splits_follow = NULL");
    db.exec("UPDATE schema_version SET version = 84, correct_balances = 0");

    db::upgrade(db, db::Structure::company);
    dbupkeep::equip_company(db);
    if (db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"))
        stock::cor_bal(company.year());
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {credit.key});

    EXPECT_EQ(db.value<Decimal>("SELECT SUM(ob_paid) FROM led_dbf"), 0_d);
    const Year year = company.year();
    expect_on_the_days(year, {{"Kala", kala, {500_d, 500_d, 500_d, 500_d}},
                              {"Lina", lina, {-400_d, -400_d, -400_d, -400_d}},
                              {"Mina", mina, {200_d, 200_d, 200_d, 200_d}},
                              {"Nora", nora, {-150_d, -150_d, -150_d, -150_d}},
                              {"Opal", opal, {300_d, 300_d, 300_d, 300_d}},
                              {"Pia", pia, {0_d, 0_d, -100_d, -100_d}}});
    for (const char* on : {"2025-11-30", "2026-03-31"})
        for (const auto& [party, owed] : {std::pair(kala, 500_d),
                                          {lina, -400_d},
                                          {mina, 200_d},
                                          {nora, -150_d},
                                          {opal, 300_d},
                                          {pia, -100_d}})
            EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
    EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// A payment or receipt stands on its party's account whole once it is live with nothing set against anything
/// for a party kept bill by bill: a cancel takes its splits, and a party kept by its balance alone takes
/// none. Kiran, kept by his balance, pays 100 on 10/06, which another program moves to Pia: Pia -100
/// (outstanding 0 before). Asha is billed 1,000 on 01/05 and pays 400 against it on 10/05; another program
/// cancels the receipt by its mark and resumes it: 600 (1,000 before). Bina likewise, her receipt cancelled
/// in its window and resumed as the window resumes it, by the mark alone: 600 (1,000 before); saved again
/// against her bill, it sets 400 there and keeps no advance beside.
TEST(OneBalance, MoneyLiveAgainOrMovedToABillWisePartyWithNothingSetStandsOnItsAccount) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int kiran = books.customer("Kiran", {{"balmthd", "O"}});
    const int pia = books.customer("Pia", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const auto from_kiran = books.receipt(kiran, "2025-06-10", 100).save();
    db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {pia, from_kiran.key});
    const auto ashas = books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
    const auto from_asha = books.receipt(asha, "2025-05-10", 400).settles(ashas, 400).save();
    db.exec("UPDATE draft SET dd_status = 'X' WHERE d_rec_no = ?", {from_asha.key});
    db.exec("UPDATE draft SET dd_status = '' WHERE d_rec_no = ?", {from_asha.key});
    const auto binas = books.sale(bina, "2025-05-01").line("Zinc", 10, 100).save();
    const auto from_bina = books.receipt(bina, "2025-05-10", 400).settles(binas, 400).save();
    books.cancel(from_bina);
    db.exec("UPDATE draft SET dd_status = '' WHERE d_rec_no = ?", {from_bina.key});
    const auto advance_of = [&](int draft) {
        return db.value<Decimal>("SELECT COALESCE(SUM(amount), 0) FROM rct_det WHERE vrec_type = 'D' AND "
                                 "v_rec_no = ? AND sorc_type = 'A'",
                                 {draft});
    };
    for (const auto& [draft, amount] :
         {std::pair(from_kiran.key, 100_d), {from_asha.key, 400_d}, {from_bina.key, 400_d}}) {
        EXPECT_EQ(advance_of(draft), amount) << draft;
        EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {draft}), amount)
            << draft;
    }
    {
        const Year year = company.year();
        expect_on_the_days(year, {{"Pia", pia, {-100_d, -100_d, -100_d, -100_d}},
                                  {"Asha", asha, {600_d, 600_d, 600_d, 600_d}},
                                  {"Bina", bina, {600_d, 600_d, 600_d, 600_d}}});
        for (const char* on : {"2025-07-31", "2026-03-31"})
            for (const auto& [party, owed] : {std::pair(pia, -100_d), {asha, 600_d}, {bina, 600_d}})
                EXPECT_EQ(owed_on(year, party, false, day(on)), owed) << party << " on " << on;
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
    books.receipt(bina, "2025-05-10", 400).settles(binas, 400).save_over(from_bina);
    EXPECT_EQ(advance_of(from_bina.key), 0_d);
    EXPECT_EQ(db.value<Decimal>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {from_bina.key}), 400_d);
    EXPECT_EQ(owed_on(company.year(), bina, false), 600_d);
    expect_every_report_agrees(company);
}

/// Money of a party kept by its balance alone sets nothing against items, or only part of its amount; moved
/// by another program's plain update to a party kept bill by bill, all of it stands on that party's account,
/// as a bill-wise party's receipt or payment keeps as its advance what it sets against no item. Asha,
/// bill-wise, is billed 1,000 on 01/05; Chetan, kept by his balance, is billed 100 on 02/05 and pays 300 on
/// 10/05, set against nothing or 20 of it against his bill, and the receipt is moved to Asha: Asha 1,000 -
/// 300 = 700 where the outstanding showed 1,000 (or 980, the 20 on account). Veda, a bill-wise supplier,
/// sells us 800 on 01/05; Ravi, kept by his balance, is paid 250 on 12/05, and the payment is moved to Veda:
/// owed 800 - 250 = 550 (it showed 800). Moved back to a party kept by its balance, the money keeps its
/// advance, which counts there in no report.
TEST(OneBalance, MoneyOfAPartyKeptByItsBalanceMovedToABillWisePartyStandsOnItsAccount) {
    struct Case {
        const char* money;
        Decimal set_against_his_bill;
        bool back_again;
    };
    const std::vector<Case> cases{
        {"set against nothing", 0, false},
        {"20 of it set against his bill", 20, false},
        {"moved on to a party kept by its balance after", 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int asha = books.customer("Asha", {{"balmthd", "B"}});
        const int chetan = books.customer("Chetan", {{"balmthd", "O"}});
        const int dina = books.customer("Dina", {{"balmthd", "O"}});
        const int veda = books.supplier("Veda", {{"balmthd", "B"}});
        const int ravi = books.supplier("Ravi", {{"balmthd", "O"}});
        books.sale(asha, "2025-05-01").line("Zinc", 10, 100).save();
        const auto his_bill = books.sale(chetan, "2025-05-02").line("Zinc", 1, 100).save();
        samples::Entry receipt = books.receipt(chetan, "2025-05-10", 300);
        if (!c.set_against_his_bill.is_zero())
            receipt.settles(his_bill, c.set_against_his_bill);
        const auto received = receipt.save();
        books.purchase(veda, "2025-05-01").line("Iron", 8, 100).save();
        const auto paid = books.payment(ravi, "2025-05-12", 250).save();
        db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {asha, received.key});
        db.exec("UPDATE draft SET paid_to = ? WHERE d_rec_no = ?", {veda, paid.key});
        const Decimal asha_owes = c.back_again ? 1000 : 700;
        if (c.back_again)
            db.exec("UPDATE draft SET paid_by = ? WHERE d_rec_no = ?", {dina, received.key});
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {his_bill.key}), 0_d);
        const Year year = company.year();
        expect_on_the_days(year, {{"Asha", asha, {asha_owes, asha_owes, asha_owes, asha_owes}},
                                  {"Chetan", chetan, {100_d, 100_d, 100_d, 100_d}},
                                  {"Veda", veda, {-550_d, -550_d, -550_d, -550_d}}});
        for (const char* on : {"2025-07-31", "2026-03-31"}) {
            EXPECT_EQ(owed_on(year, asha, false, day(on)), asha_owes) << on;
            EXPECT_EQ(owed_on(year, veda, true, day(on)), 550_d) << on;
        }
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// Our credit note of 100 of 05/10 to Opal, set 30 against our debit note of 50 to her of 01/10, and another
/// program moves one of the two to Pia by a plain update. Moving the credit note: Opal 50 (the debit note
/// owed whole), Pia -100; moving the debit note: Opal -100 (30 of it on account), Pia 50; every report so at
/// once, as each reads what the splits take. The server cannot write one note's paid figure from another
/// note's trigger, so the debit note's stored 30 stands, the books marked, until the balance correction of
/// the next opening sets it to 0; a guard of that wait.
TEST(OneBalance, ANoteSetAgainstAnotherNoteAndMovedStandsOnAccountAtOnceAndIsCorrectedAtTheOpening) {
    struct Case {
        const char* moved;
        bool credit_note;
        Decimal opal, pia;
        Decimal stored_before_correction; ///< the debit note's paid figure
    };
    const std::vector<Case> cases{
        {"the credit note", true, 50, -100, 30},
        {"the debit note", false, -100, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        TestCompany company;
        db::Connection& db = company.db();
        samples::Books books(db);
        const int opal = books.customer("Opal", {{"balmthd", "B"}});
        const int pia = books.customer("Pia", {{"balmthd", "B"}});
        const int rebate = books.expense("Rebate");
        const auto debit = books.debit_note_to(opal, "2025-10-01", rebate).amount(50).save();
        const auto credit =
            books.credit_note_to(opal, "2025-10-05", rebate).amount(100).settles(debit, 30).save();
        db.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?",
                {pia, c.credit_note ? credit.key : debit.key});
        const auto debit_note_paid = [&] {
            return db.value<Decimal>("SELECT adj_amt FROM return1 WHERE return_no = ?", {debit.key});
        };
        EXPECT_EQ(debit_note_paid(), c.stored_before_correction);
        EXPECT_EQ(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"),
                  !c.stored_before_correction.is_zero());
        const Year year = company.year();
        for (const char* on : {"2025-11-30", "2026-03-31"}) {
            SCOPED_TRACE(on);
            EXPECT_EQ(one_balance::ledger_on(year, opal, day(on)), c.opal);
            EXPECT_EQ(one_balance::ledger_on(year, pia, day(on)), c.pia);
            EXPECT_EQ(owed_on(year, opal, false, day(on)), c.opal);
            EXPECT_EQ(owed_on(year, pia, false, day(on)), c.pia);
        }
        EXPECT_EQ(disagreements(year), "");
        stock::cor_bal(year);
        EXPECT_EQ(debit_note_paid(), 0_d);
        EXPECT_THAT(expect_correction_keeps_and_reports_agree(db, year), testing::IsEmpty());
        EXPECT_EQ(disagreements(company.year(Side::B)), "");
    }
}

/// A journal of many lines set against bills of four parties in two branches, with figures of crores. Asha is
/// billed 1,20,00,000 on 10/04 in branch 1 and Bina 50,000 on 12/04 in branch 2; Veda sells us 2,50,00,000 on
/// 15/04 in branch 1 and Ravi 30,000 on 20/04 in branch 2. A journal of 10/06 debits Veda 1,00,00,000 and
/// Ravi 10,000 against their purchases and credits Asha 80,00,000 and Bina 20,000 against their bills, and
/// the bank 19,90,000; Asha's cheque of 30,00,000 of 15/08 pays her bill further: Asha 40,00,000 on 31/07 and
/// 10,00,000 after, Bina 30,000, Veda owed 1,50,00,000, Ravi 20,000, the bank -19,90,000 then 10,10,000.
TEST(OneBalance, AJournalOfManyLinesAgainstBillsOfSeveralPartiesInCroresAgreesOnEveryDay) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int ravi = books.supplier("Ravi", {{"balmthd", "B"}});
    const int bank = books.bank("City Bank");
    const auto ashas = books.sale(asha, "2025-04-10").line("Zinc", 1000, 12000).branch(1).save();
    const auto binas = books.sale(bina, "2025-04-12").line("Zinc", 5, 10000).branch(2).save();
    const auto vedas = books.purchase(veda, "2025-04-15").line("Iron", 1000, 25000).branch(1).save();
    const auto ravis = books.purchase(ravi, "2025-04-20").line("Iron", 3, 10000).branch(2).save();
    books.voucher("2025-06-10")
        .debit(veda, 10000000)
        .settles(vedas, 10000000)
        .debit(ravi, 10000)
        .settles(ravis, 10000)
        .credit(asha, 8000000)
        .settles(ashas, 8000000)
        .credit(bina, 20000)
        .settles(binas, 20000)
        .credit(bank, 1990000)
        .branch(1)
        .save();
    books.receipt(asha, "2025-08-15", 3000000).cheque(bank).settles(ashas, 3000000).branch(2).save();
    expect_every_report_agrees(company, {1, 2});
    EXPECT_EQ(disagreements(company.year(Side::B), {1, 2}), "");
    const Year year = company.year();
    expect_every_month_agrees(year);
    expect_on_the_days(year, {{"Asha", asha, {4000000_d, 1000000_d, 1000000_d, 1000000_d}},
                              {"Bina", bina, {30000_d, 30000_d, 30000_d, 30000_d}},
                              {"Veda", veda, {-15000000_d, -15000000_d, -15000000_d, -15000000_d}},
                              {"Ravi", ravi, {-20000_d, -20000_d, -20000_d, -20000_d}},
                              {"City Bank", bank, {-1990000_d, 1010000_d, 1010000_d, 1010000_d}}});
    expect_owed_on_the_days(year, asha, veda,
                            {{"2025-07-31", 4000000_d, 15000000_d}, {"2025-08-31", 1000000_d, 15000000_d}});
    expect_the_carry_agrees(company);
}

std::vector<unsigned> audited_seeds() {
    const char* wanted = std::getenv("RANDOM_RUN_SEEDS");
    if (!wanted)
        return {1U, 2U, 3U, 5U, 6U, 11U, 16U, 17U};
    const char* first = std::getenv("RANDOM_RUN_FIRST_SEED");
    std::vector<unsigned> seeds;
    for (int seed = first ? std::max(std::atoi(first), 1) : 1; seed <= std::max(std::atoi(wanted), 1); ++seed)
        seeds.push_back(static_cast<unsigned>(seed));
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, OneBalanceAfterRandomWork, testing::ValuesIn(audited_seeds()));
/// Of those, the first four, or all that RANDOM_RUN_SEEDS asks for.
std::vector<unsigned> seeds_before_gst() {
    std::vector<unsigned> seeds = audited_seeds();
    if (!std::getenv("RANDOM_RUN_SEEDS"))
        seeds.resize(4);
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, OneBalanceBeforeGst, testing::ValuesIn(seeds_before_gst()));
INSTANTIATE_TEST_SUITE_P(Seeds, OneBalanceOnTwoBranches, testing::ValuesIn(seeds_before_gst()));
INSTANTIATE_TEST_SUITE_P(Seeds, OneBalanceInBillSeries, testing::ValuesIn(seeds_before_gst()));

/// A payment to a customer set against her return that stands cancelled by its mark takes nothing from it,
/// and stands whole in her ledger and outstanding of every series. Asha is billed 500 in series A on 05/04
/// and brings 100 back on 27/09 with a credit note, the return cancelled by its mark; we pay her 100 on
/// 01/10, 80 of it set against that return and 20 on account. The outstanding of each series counted the 80
/// on account twice, as set against an item outside the series besides: 680 and 180. Series A: 500 + 100 =
/// 600; series B: 100; all series 600.
TEST_F(OneBalanceInTwoSeries, APaymentSetAgainstHerCancelledReturnStandsWholeInEachSeries) {
    books.sale(asha, "2025-04-05").line("Zinc", 5, 100).set("ser_code", series_a).save();
    const auto back = books.sale_return(asha, "2025-09-27")
                          .set("credit_nt", 1)
                          .set("cn_date", day("2025-09-27"))
                          .line("Zinc", 1, 100)
                          .save();
    books.cancel_by_its_mark(back);
    // The payment's saver names a return as the splits of notes do.
    books.payment(asha, "2025-10-01", 100)
        .settles({.kind = samples::Kind::PartyNote, .key = back.key}, 80)
        .advance(20)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{series_a, 600}, {series_b, 100}, {0, 600}});
}

/// In one bill series, money set against an item that reaches no account stands on account once, as in the
/// outstanding of all series: goods (5 at 100) sent back to Asha on 05/03 without her credit note, which post
/// nothing, and a payment of 100 to her on 03/06 set against them. Her ledger of series A holds the payment
/// alone, 100 on 31/07 and at the year's end, as her ledger of all series does; the outstanding of the
/// series gave 200, the payment's advance and its split again on account as one set outside the series.
TEST(OneBalance, InOneSeriesMoneySetAgainstGoodsSentBackWithoutTheirNoteStandsOnAccountOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y', pur_party_list = 1");
    const int series = books.insert("sl_type", {{"ser_name", "A"}});
    const auto back =
        books.purchase_return(asha, "2026-03-05").line("Zinc", 5, 100).set("credit_nt", 0).save();
    // Set against the goods sent back as another program sets it, where the window offers no such item.
    const int paid = books.payment(asha, "2025-06-03", 100).advance(100).save().key;
    company.db().exec(
        "UPDATE rct_det SET sorc_type = 'R', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
        {back.key, paid});
    // Such goods take nothing of it until they reach the account: their figure stays 0.
    const Year year = company.year();
    for (const int code : {0, series})
        EXPECT_EQ(owed_on(year, asha, false, day("2025-07-31"), code), 100) << "series " << code;
    expect_owed_in_each_series(year, asha, {{0, 100}, {series, 100}});
    expect_every_report_agrees(company);
}

/// So is money of one series set against a bill of another that is cancelled, which the books take on no
/// day: a bill of 500 of series B to Asha on 01/05, cancelled, and her receipt of 100 of series A on 03/06
/// that another program set against it. Her ledger of all series and of series A holds the receipt, -100,
/// and of series B nothing, and so do the outstandings, where series A gave -200.
TEST(OneBalance, InOneSeriesMoneySetAgainstACancelledBillOfAnotherStandsOnAccountOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto bill = books.sale(asha, "2025-05-01").line("Zinc", 1, 500).set("ser_code", series_b).save();
    books.cancel(bill);
    const int got = books.receipt(asha, "2025-06-03", 100).set("ser_code", series_a).advance(100).save().key;
    company.db().exec(
        "UPDATE rct_det SET sorc_type = 'S', sorc_rec = ? WHERE vrec_type = 'D' AND v_rec_no = ?",
        {bill.key, got});
    stock::cor_bal(company.year());
    expect_owed_in_each_series(company.year(), asha, {{0, -100}, {series_a, -100}, {series_b, 0}});
    expect_every_report_agrees(company);
}

/// Keeps bill series A and B, with `settings` of the entry windows besides, and gives their codes.
std::pair<int, int> keep_series_a_and_b(TestCompany& company, samples::Books& books,
                                        const std::string& settings = {}) {
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'" + settings);
    return {books.insert("sl_type", {{"ser_name", "A"}}), books.insert("sl_type", {{"ser_name", "B"}})};
}

/// A receipt is of its series in its payer's ledger alone: taken into another customer's account, as the
/// receipt window lets a clerk name one where the company lists parties there, it stands in that customer's
/// ledger of every series. Bina is billed 500 in series A on 05/04; Asha's transfer of 200 of series B on
/// 10/05 is taken into Bina's account and kept on Asha's account. Bina stands at 700 in series A, 200 in
/// series B and 700 in all; Asha at -200 in series B and in all, and at nothing in series A.
TEST(OneBalance, AReceiptTakenIntoAnotherCustomersAccountStandsInHerLedgerOfEverySeries) {
    TestCompany company;
    samples::Books books(company.db());
    const auto [series_a, series_b] = keep_series_a_and_b(company, books, ", idraft_prt_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bina = books.customer("Bina", {{"balmthd", "B"}});
    books.sale(bina, "2025-04-05").line("Zinc", 1, 500).set("ser_code", series_a).save();
    books.receipt(asha, "2025-05-10", 200)
        .cheque(bina)
        .set("cash_bank", "T")
        .set("ser_code", series_b)
        .save();
    expect_owed_in_each_series(company.year(), bina, {{0, 700}, {series_a, 700}, {series_b, 200}});
    expect_owed_in_each_series(company.year(), asha, {{0, -200}, {series_a, 0}, {series_b, -200}});
    expect_every_report_agrees(company);
}

/// So a payment made through a customer's account, as the payment window lets a clerk name one where the
/// company lists parties there: it stands in her ledger of every series, and so on her account in the
/// outstanding of every series. Asha is billed 500 in series A on 05/04; Veda is paid 80 on 10/05 through
/// Asha's account. Asha stands at 500 - 80 = 420 in series A and in all, and at -80 in series B; the
/// outstanding of series B gave nothing and that of series A 500, as it took the payment in no series.
TEST(OneBalance, APaymentMadeThroughACustomersAccountStandsInHerOutstandingOfEverySeries) {
    TestCompany company;
    samples::Books books(company.db());
    const auto [series_a, series_b] = keep_series_a_and_b(company, books, ", odraft_prt_list = 1");
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    books.sale(asha, "2025-04-05").line("Zinc", 1, 500).set("ser_code", series_a).save();
    books.payment(veda, "2025-05-10", 80).cheque(asha).set("cash_bank", "C").save();
    expect_owed_in_each_series(company.year(), asha, {{0, 420}, {series_a, 420}, {series_b, -80}});
    expect_every_report_agrees(company);
}

/// A journal line that another program turns to the debit side keeps what it set against a bill of no series
/// on its own side, where the split takes nothing and stands as the line's advance: in a run of one series
/// the line is owed by what it did not set, beside that advance, and not by the split once more. Asha is
/// billed 500 in no series on 05/04; a journal of 10/05 of series A credits her 200, sets 54 of it against
/// that bill and debits the bank, and both its lines are then turned to the other side. Asha stands at 500 +
/// 200 = 700 in all series, at 200 in series A and at nothing in series B; the outstanding of series A gave
/// 254.
TEST(OneBalance, InOneSeriesATurnedLineSetAgainstABillOfNoSeriesIsOwedOnce) {
    TestCompany company;
    samples::Books books(company.db());
    const auto [series_a, series_b] = keep_series_a_and_b(company, books);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int bank = books.bank("Bank");
    const auto bill = books.sale(asha, "2025-04-05").line("Zinc", 1, 500).save();
    const auto journal = books.voucher("2025-05-10")
                             .credit(asha, 200)
                             .settles(bill, 54)
                             .debit(bank, 200)
                             .set("ser_code", series_a)
                             .save();
    company.db().exec("UPDATE vouchar SET cr_dr = IF(cr_dr = 'D', 'C', 'D') WHERE vno = ?", {journal.key});
    stock::cor_bal(company.year());
    expect_owed_in_each_series(company.year(), asha, {{0, 700}, {series_a, 200}, {series_b, 0}});
    expect_every_report_agrees(company);
}

/// Our debit note of a series set against the customer's credit voucher line of that series uses what it set
/// there in the run of the series as in the run of all series, as the line is paid by as much in both. A
/// journal of 10/05 of series A credits Asha 300 and debits Rebate; our debit note of 100 of series A of
/// 01/06 sets 40 against that line. Asha stands at -300 + 100 = -200 in all series and in series A, and at
/// nothing in series B; the outstanding of series A gave -160, the note owed whole beside the line paid
/// by 40.
TEST(OneBalance, InOneSeriesADebitNoteSetAgainstACreditLineOfTheSeriesUsesWhatItSet) {
    TestCompany company;
    samples::Books books(company.db());
    const auto [series_a, series_b] = keep_series_a_and_b(company, books);
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto line = books.voucher("2025-05-10")
                          .credit(asha, 300)
                          .debit(rebate, 300)
                          .set("ser_code", series_a)
                          .save()
                          .line(0);
    books.debit_note_to(asha, "2025-06-01", rebate)
        .amount(100)
        .settles(line, 40)
        .set("ser_code", series_a)
        .save();
    expect_owed_in_each_series(company.year(), asha, {{0, -200}, {series_a, -200}, {series_b, 0}});
    expect_every_report_agrees(company);
}

/// By due date a purchase dated after the year counts on its last day once it is due, booked through its
/// voucher or by itself. Veda sells us 1,000 on 08/04, after the year, due on 28/11 before it, the purchase
/// booked through its voucher (Veda Cr 1,000, goods Dr 1,000), and 500 on 10/04 due on 01/12: the dues list
/// by due date as on 31/03 owes him 1,500, as his ledger holds on that day (it gave 500).
TEST(OneBalance, ByDueDateAPurchaseAfterTheYearBookedThroughItsVoucherCountsOnItsLastDayOnceDue) {
    TestCompany company;
    samples::Books books(company.db());
    const int veda = books.supplier("Veda", {{"balmthd", "O"}});
    const int booked = books.expense("Goods Booked");
    books.purchase(veda, "2026-04-08")
        .line("Zinc", 1, 1000)
        .set("vno", 904)
        .set("due_date", day("2025-11-28"))
        .save();
    write_voucher_lines(books,
                        {{904, "2026-04-08", veda, 'C', 1000}, {904, "2026-04-08", booked, 'D', 1000}});
    books.purchase(veda, "2026-04-10").line("Zinc", 1, 500).set("due_date", day("2025-12-01")).save();
    expect_every_report_agrees(company);
    Decimal owed;
    for (const dues::PartyDues& party : dues::get_data(company.year(), {.suppliers = true,
                                                                       .from = day("2026-03-31"),
                                                                       .report_on = dues::ReportOn::DueDate,
                                                                       .with_advance = true,
                                                                       .parties = {veda}})
                                            .summary)
        owed += party.amount;
    EXPECT_EQ(owed, 1500);
    EXPECT_EQ(ledger::build_ledger(company.year(), {veda}).closing_balance(), -1500);
}

/// A purchase set against a voucher line of its supplier that another program then turns to the other side
/// stands against a line in his credit, on the purchase's own side: the split takes nothing and stands on
/// account, and the audit's list of what no window writes does not name it. Veda sells us 1,000 on 05/05; a
/// journal of 10/05 debits him 300 against Rebate, and the purchase is set against his line for 100, as its
/// window sets it; then both lines are turned by a plain update. Veda's ledger -1,000 - 300 = -1,300, and he
/// is owed 1,300: the purchase whole and the line's 300 on account; the purchase is paid nothing.
TEST(OneBalance, APurchaseSetAgainstALineTurnedIntoItsSuppliersCreditTakesNothing) {
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books(db);
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int rebate = books.expense("Rebate");
    const auto journal = books.voucher("2025-05-10").debit(veda, 300).credit(rebate, 300).save();
    const auto bought =
        books.purchase(veda, "2025-05-05").line("Zinc", 10, 100).settles(journal.line(0), 100).save();
    db.exec("UPDATE vouchar SET cr_dr = IF(cr_dr = 'D', 'C', 'D') WHERE v_rec_no IN (?, ?)",
            {journal.line(0).key, journal.line(1).key});
    EXPECT_THAT(impossible_splits(db), testing::IsEmpty());
    const Year year = company.year();
    EXPECT_EQ(one_balance::ledger_on(year, veda, day("2026-03-31")), -1300_d);
    EXPECT_EQ(owed_on(year, veda, true), 1300_d);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought.key}), 0_d);
    expect_every_report_agrees(company);
}

} // namespace

namespace one_balance {

std::string disagreements(const Year& year, std::vector<int> branches) {
    return outstanding::disagreements(year, std::move(branches));
}

void expect_every_report_agrees(TestCompany& company, const std::vector<int>& branches) {
    outstanding::expect_every_report_agrees(company, branches);
}

void expect_every_month_agrees(const Year& year) { outstanding::expect_every_month_agrees(year); }

void expect_the_carry_agrees(TestCompany& company) { outstanding::expect_the_carry_agrees(company); }

admin::CarryResult carry_next_year(TestCompany& company) {
    return admin::create_next_year({test_server(), company.base_name(), TestCompany::ccode, Side::A, true},
                                   with_documents);
}

db::Connection open_next_year(TestCompany& company, const admin::CarryResult& made) {
    return db::Connection(test_server(), db::company_database(company.base_name(), made.ccode));
}

int carried_code(db::Connection& next, int account) {
    return next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {account});
}

Decimal owed_on(const Year& year, int party, bool supplier, QDate as_on, int series) {
    return outstanding::owed_on(year, party, supplier, as_on, series);
}

Decimal ledger_on(const Year& year, int account, QDate day) {
    const ledger::Ledger built = ledger::build_ledger(year, {account});
    Decimal balance = built.r_op_bal();
    for (const ledger::Row& row : built.rows)
        if (row.date.isValid() && row.date <= day)
            balance += row.db_amt - row.cr_amt;
    return balance;
}

Decimal trial_line(const Year& year, int account) {
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    const posting::TrialRow* row = trb.account(account);
    return row ? row->bal_dr - row->bal_cr : Decimal();
}

QStringList expect_correction_keeps_and_reports_agree(db::Connection& db, const Year& year,
                                                      const std::vector<int>& branches) {
    const samples::Figures kept = samples::stored_figures(db);
    const QStringList named = stock::cor_bal(year);
    EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), testing::IsEmpty());
    EXPECT_EQ(disagreements(year, branches), "");
    return named;
}

void expect_closings(const Year& year, const std::vector<Closing>& closings) {
    for (const auto& [account, closing] : closings) {
        EXPECT_EQ(trial_line(year, account), closing) << account;
        EXPECT_EQ(ledger::build_ledger(year, {account}).closing_balance(), closing) << account;
    }
}

int gst_slab_account(db::Connection& db, const std::string& column, int rate) {
    return db.value<int>("SELECT " + column + " FROM tax_slab WHERE is_gst = 'Y' AND tax_per = ? LIMIT 1",
                         {rate});
}

void expect_the_till(const Year& year, int cash, const std::vector<TillPeriod>& periods) {
    for (const TillPeriod& month : periods) {
        const Period period{day(month.from), day(month.to)};
        SCOPED_TRACE(std::string(month.from) + " to " + month.to);
        EXPECT_EQ(ledger_on(year, cash, period.from.addDays(-1)), month.opens);
        EXPECT_EQ(ledger_on(year, cash, period.to), month.closes);
        const posting::TrialBalance trb =
            posting::compute_trial_balance(year, {period, year.settings.inf.finyr});
        const posting::TrialRow* till = trb.account(cash);
        ASSERT_NE(till, nullptr);
        EXPECT_EQ(till->op_dr - till->op_cr, month.opens);
        EXPECT_EQ(till->bal_dr - till->bal_cr, month.closes);
        const posting::TrialRow totals = trb.totals();
        EXPECT_EQ(totals.op_dr, totals.op_cr);
        EXPECT_EQ(totals.dr_amt, totals.cr_amt);
        EXPECT_EQ(totals.bal_dr, totals.bal_cr);
        const books::DayBook day_book = books::day_book(year, period);
        EXPECT_EQ(day_book.opening, month.opens);
        EXPECT_EQ(day_book.closing(), month.closes);
        const posting::CashBook cash_book = posting::cashbook(year, period);
        EXPECT_EQ(cash_book.r_op_bal, month.opens);
        EXPECT_EQ(cash_book.days.empty() ? cash_book.r_op_bal : cash_book.days.back().balance, month.closes);
    }
}

} // namespace one_balance
} // namespace outstanding
