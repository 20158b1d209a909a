#include "ledger/uncleared.h"

#include "db/transaction.h"
#include "ledger/build.h"
#include "posting/drafts_and_vouchers.h"
#include "session/document_key.h"
#include "session/year.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>

namespace ledger {

DB_ROW(UnclearedCheque, d_rec_no, date, descr, cheque, dr_amt, cr_amt)
DB_ROW(EarlierCheque, d_rec_no, bank, date, clear_date, deposit, other, cheque, bank_name, amount, paid,
       stated, commission, cancelled)

namespace {

/// The columns in which deposits and payments differ.
struct Direction {
    std::string figures;
    std::string bank;
    std::string other;
};

const Direction directions[] = {
    {"d.dd_no AS cheque, d.amount AS dr_amt, 0 AS cr_amt", "d.paid_to", "d.paid_by"},
    {"d.cheque, 0 AS dr_amt, d.amount AS cr_amt", "d.paid_by", "d.paid_to"},
};

/// The same for what the bank will show of a cheque of the year before: of a cancelled one, the commission
/// alone that the books still charge for it.
const Direction earlier_directions[] = {
    {"TRUE AS deposit, d.dd_no AS cheque, IF(d.dd_status = 'X', 0, d.amount) AS amount, "
     "IF(d.dd_status = 'X', 0, d.amount) AS paid, d.amount AS stated, 0 AS commission, d.dd_status = 'X' AS "
     "cancelled",
     "d.paid_to", "d.paid_by"},
    {"FALSE AS deposit, d.cheque, IF(d.dd_status = 'X', 0, d.amount) + IF(d.dd_nature = 'O', d.commission, "
     "0) AS amount, IF(d.dd_status = 'X', 0, d.amount) AS paid, d.amount AS stated, IF(d.dd_nature = 'O', "
     "d.commission, 0) AS commission, d.dd_status = 'X' AS cancelled",
     "d.paid_by", "d.paid_to"},
};

/// A line of a voucher of the year before.
struct EarlierLine {
    int vno = 0;
    int v_rec_no = 0;
    int ledcode = 0;
    bool is_item = false;
    QDate date, sec_date;
    char dt_type = ' ';
    char cr_dr = ' ';
    Decimal amount;
    QString name;

    bool counters(const EarlierLine& own) const {
        return cr_dr != own.cr_dr && (is_item || ledcode != own.ledcode);
    }
};
DB_ROW(EarlierLine, vno, v_rec_no, ledcode, is_item, date, sec_date, dt_type, cr_dr, amount, name)

/// The rows of an earlier year's reconciliation that a reader has taken already: each under its document's
/// key in those books and the day it stands on.
using Taken = std::set<std::pair<QString, QDate>>;

/// The lines of a bank that a voucher's counter lines clear after `first_day`: the ledger takes each counter
/// line, up to what the bank's line leaves, on its second date.
void add_cleared_later(std::vector<EarlierCheque>& cheques, Taken& taken_rows,
                       const std::vector<EarlierLine>& voucher, const std::map<int, int>& in_this_year,
                       QDate first_day) {
    for (const EarlierLine& own : voucher) {
        const auto bank = in_this_year.find(own.ledcode);
        if (own.is_item || bank == in_this_year.end())
            continue;
        Decimal rest = own.amount;
        for (const EarlierLine& other : voucher) {
            const Decimal taken = std::min(other.amount, rest);
            if (!other.counters(own) || taken.is_zero())
                continue;
            rest -= taken;
            if (other.dt_type == '2' && other.sec_date.isValid() && other.sec_date >= first_day) {
                cheques.push_back({.bank = bank->second,
                                   .date = own.date,
                                   .clear_date = other.sec_date,
                                   .deposit = own.cr_dr == 'D',
                                   .as_posted = true,
                                   .other = other.name.trimmed(),
                                   .amount = taken,
                                   .paid = taken});
                taken_rows.emplace(voucher_key(other.v_rec_no), other.sec_date);
            }
        }
    }
}

struct CodePair {
    int code = 0;
    int value = 0;
};
DB_ROW(CodePair, code, value)

/// A bank's payment that bears a cheque number, whatever its mode: its year's reconciliation gives the
/// payments of one number on one day one credit, under the key of the first of them.
struct NumberedPayment {
    int d_rec_no = 0;
    int paid_by = 0;
    QDate clear_date{};
    QString cheque{};
    Decimal amount{}; ///< what that credit holds of it
};
DB_ROW(NumberedPayment, d_rec_no, paid_by, clear_date, cheque, amount)

/// The day on which a bank cleared a payment's carried copy.
struct ClearedCopy {
    int d_rec_no = 0;
    QDate clear_date{};
};
DB_ROW(ClearedCopy, d_rec_no, clear_date)

} // namespace

namespace {

/// The postings of a bank of the earlier year `before`, beyond the cheques and voucher lines already
/// `taken`, that its reconciliation places on or after the first day of the year being reconciled: bills
/// paid into or out of the bank, transfers, contras and the like dated after that year's last day, and
/// whatever else its reconciliation gives a later day. That year's books count them on its last day, so
/// the closing balance that this year opens with holds them; the bank takes them on their own days.
void add_posted_later(std::vector<EarlierCheque>& cheques, const Year& before, QDate first_day,
                      const std::map<int, int>& in_this_year, int branch, const Taken& taken) {
    std::vector<int> banks;
    for (const int bank : std::views::keys(in_this_year))
        banks.push_back(bank);
    // A credit that payments of one cheque number share on one day may hold cheques already taken beside a
    // payment of another mode under that number, which stands on its own day, or a cancelled cheque's
    // commission: only what the cheques taken leave of it is posted here, whichever payment it is keyed by.
    using Credit = std::tuple<int, QDate, QString>;
    std::map<QString, const NumberedPayment*> numbered; // by the key of each such payment
    std::map<Credit, Decimal> taken_of;                 // what of each credit the cheques taken hold
    const std::vector<NumberedPayment> payments = before.db.all<NumberedPayment>(
        "SELECT d_rec_no, paid_by, clear_date, TRIM(cheque) AS cheque, IF(dd_status = 'X', 0, amount) + "
        "commission AS amount FROM draft WHERE dd_nature = 'O' AND paid_by IN (?) AND TRIM(cheque) <> '' AND "
        "(clear_date <> '' AND clear_date >= ? OR date >= ?)",
        {db::list(banks), first_day, first_day});
    for (const NumberedPayment& payment : payments) {
        const QString key = draft_key(payment.d_rec_no);
        numbered.emplace(key, &payment);
        if (taken.contains({key, payment.clear_date}))
            taken_of[{payment.paid_by, payment.clear_date, payment.cheque}] += payment.amount;
    }
    each_ledger(
        before, banks, {.branch = branch, .is_brs = true}, [&](std::size_t place, Ledger& reconciled) {
            for (const Row& row : reconciled.rows) {
                Decimal amount = row.db_amt - row.cr_amt;
                const auto credit = numbered.find(row.src_rec);
                const bool shared = credit != numbered.end() && credit->second->paid_by == banks[place];
                if (shared) {
                    const auto held = taken_of.find({banks[place], row.date, credit->second->cheque});
                    if (held != taken_of.end())
                        amount += held->second;
                }
                if (row.yes_rem || !row.date.isValid() || row.date < first_day || amount.is_zero() ||
                    (!shared && taken.contains({row.src_rec, row.date})))
                    continue;
                cheques.push_back({.bank = in_this_year.at(banks[place]),
                                   .date = before.settings.counted_on(row.date),
                                   .clear_date = row.date,
                                   .deposit = amount > Decimal(),
                                   .as_posted = true,
                                   .other = row.particular.trimmed(),
                                   .amount = amount > Decimal() ? amount : -amount,
                                   .paid = amount > Decimal() ? amount : -amount});
            }
        });
}

/// The cheques of one earlier year's books (`before`) that `year` takes. `in_this_year` gives the banks of
/// `year` by their codes in those books, and `copies` the copies that `year` holds of those books' payments,
/// by the payments' numbers there.
void add_cheques_of(std::vector<EarlierCheque>& cheques, const Year& year, db::Connection& before,
                    const std::map<int, int>& in_this_year, const std::map<int, int>& copies, int branch,
                    bool only_still_out) {
    // Those books count what is dated after their year's last day on that day, and what another program
    // dated before their year (a payment that their carry did not bring over, a voucher) in their opening,
    // so its bank's closing balance, which this year opens with, holds such a cheque too.
    const YearSettings own_settings = YearSettings::read(before);
    const QDate counted_to = own_settings.counts_up_to(own_settings.period().to);
    const QDate first_day = year.settings.period().from;
    // The payment window of `year` saves a carried payment with the day its bank cleared it: a cheque that
    // its own books leave out of the bank clears on the day its copy gives, where that lies in `year`.
    std::map<int, QDate> cleared_copies;
    if (!copies.empty())
        for (const ClearedCopy& copy : year.db.all<ClearedCopy>(
                 "SELECT d_rec_no, clear_date FROM draft WHERE d_rec_no IN (?) AND clear_date <> '' AND "
                 "clear_date >= ?",
                 {db::list(std::views::values(copies)), first_day}))
            cleared_copies.emplace(copy.d_rec_no, copy.clear_date);
    Taken taken;
    for (const Direction& direction : earlier_directions)
        before.each<EarlierCheque>(
            "SELECT d.d_rec_no, " + direction.bank + " AS bank, d.date, d.clear_date, " + direction.figures +
                ", d.bank AS bank_name, IFNULL(l.ledname, '') AS other FROM draft d LEFT JOIN led_dbf l ON "
                "l.ledcode = " +
                direction.other + " WHERE " + direction.bank +
                " IN (?) AND d.date <> '' AND d.date <= ? AND NOT " + posting::carried_draft() +
                " AND ? IN (0, d.br_code) AND d.cash_bank IN ('Q', 'D') "
                "AND (d.clear_date = '' AND d.dd_status <> 'X' OR "
                "d.clear_date <> '' AND d.clear_date >= ? AND NOT ?) ORDER BY d.d_rec_no",
            {db::list(std::views::keys(in_this_year)), counted_to, branch, first_day, only_still_out},
            [&](EarlierCheque& cheque) {
                // Its reconciliation's row, which a cheque that pays several shares, is taken here.
                if (cheque.clear_date.isValid())
                    taken.emplace(draft_key(cheque.d_rec_no), cheque.clear_date);
                if (cheque.amount.is_zero())
                    return;
                cheque.bank = in_this_year.at(cheque.bank);
                cheque.date = own_settings.counted_on(cheque.date);
                const auto copy = copies.find(cheque.d_rec_no);
                cheque.copy = copy == copies.end() ? 0 : copy->second;
                if (const auto cleared = cleared_copies.find(cheque.copy);
                    !cheque.clear_date.isValid() && cleared != cleared_copies.end())
                    cheque.clear_date = cleared->second;
                cheque.other = cheque.other.trimmed();
                cheques.push_back(std::move(cheque));
            });

    if (only_still_out)
        return;

    std::vector<EarlierLine> voucher;
    const auto flush = [&] {
        add_cleared_later(cheques, taken, voucher, in_this_year, first_day);
        voucher.clear();
    };
    before.each<EarlierLine>(
        "SELECT v.vno, v.v_rec_no, v.ledcode, v.transact IN ('I', 'E') AS is_item, v.date, v.sec_date, "
        "v.dt_type, v.cr_dr, v.amount, IFNULL(IF(v.transact IN ('I', 'E'), i.item_name, l.ledname), '') AS "
        "name FROM vouchar v LEFT JOIN led_dbf l ON l.ledcode = v.ledcode LEFT JOIN product1 i ON "
        "i.item_code = v.ledcode "
        "WHERE v.date <> '' AND v.date <= ? AND ? IN (0, v.br_code) AND v.vno IN (SELECT w.vno FROM vouchar "
        "w WHERE w.ledcode IN (?) AND w.transact NOT IN ('I', 'E') AND w.date <> '' AND w.date <= ? AND ? IN "
        "(0, w.br_code)) ORDER BY v.vno, v.v_rec_no",
        {counted_to, branch, db::list(std::views::keys(in_this_year)), counted_to, branch},
        [&](EarlierLine& line) {
            if (!voucher.empty() && voucher.front().vno != line.vno)
                flush();
            line.date = own_settings.counted_on(line.date);
            voucher.push_back(std::move(line));
        });
    flush();
    add_posted_later(cheques, Year{before, own_settings, year.side}, first_day, in_this_year, branch, taken);
}

} // namespace

std::vector<EarlierCheque> cheques_of_earlier_years(const Year& year,
                                                    std::span<db::Connection* const> years_before,
                                                    const std::vector<int>& banks, int branch,
                                                    bool only_still_out) {
    std::vector<EarlierCheque> cheques;
    // Each year's books name the banks, and the payments that it carried, of the year before it by their
    // codes there: followed back, they give the banks of `year` and its copies by the codes of each year.
    std::map<int, int> in_this_year; // by the code in the books being read
    for (const int bank : banks)
        in_this_year.emplace(bank, bank);
    std::map<int, int> copies; // by the payment's number in the books being read
    db::Connection* later = &year.db;
    for (db::Connection* before : years_before) {
        std::map<int, int> banks_then;
        if (!in_this_year.empty())
            for (const CodePair& pair : later->all<CodePair>("SELECT l_y_code AS code, ledcode AS value FROM "
                                                             "led_dbf WHERE ledcode IN (?) AND l_y_code <> 0",
                                                             {db::list(std::views::keys(in_this_year))}))
                banks_then.emplace(pair.code, in_this_year.at(pair.value));
        if (banks_then.empty())
            break;
        std::map<int, int> copies_then;
        for (const CodePair& pair : later->all<CodePair>(
                 "SELECT l_y_code AS code, curr_rec AS value FROM l_y_file WHERE ent_type = 'DR'")) {
            // The copy in the year being followed from, and so in `year`, where it was carried on.
            if (later == &year.db)
                copies_then.emplace(pair.code, pair.value);
            else if (const auto onward = copies.find(pair.value); onward != copies.end())
                copies_then.emplace(pair.code, onward->second);
        }
        in_this_year = std::move(banks_then);
        copies = std::move(copies_then);
        add_cheques_of(cheques, year, *before, in_this_year, copies, branch, only_still_out);
        later = before;
    }
    return cheques;
}

std::vector<UnclearedCheque> not_in_brs(const Year& year, int bank, int branch,
                                        std::span<db::Connection* const> years_before) {
    const db::Snapshot snapshot(year.db);
    const Period period = year.settings.period();
    std::vector<UnclearedCheque> cheques;
    // A cheque dated before the year that the carry did not bring over is in the books' opening balance,
    // and out of the bank's until it clears; one dated after the year's last day is out on that day, as the
    // bank's ledger counts it.
    for (const Direction& direction : directions) {
        db::Where where{direction.bank + " = ?", {bank}};
        posting::drafts_posted_by(where, year.settings.counts_up_to(period.to))
            .add(
                "? IN (0, d.br_code) AND d.cash_bank IN ('Q', 'D') AND d.clear_date = '' AND d.dd_status <> 'X'",
                {branch});
        // A side that names no account is the till's, as the trial balance posts it.
        year.db.each<UnclearedCheque>(
            "SELECT d.d_rec_no, d.date, l.ledname AS descr, " + direction.figures +
                " FROM draft d JOIN led_dbf l ON l.ledcode = " + posting::account_or_till(direction.other) +
                " WHERE " + where.sql + " ORDER BY d.d_rec_no",
            where.values, [&](UnclearedCheque& cheque) {
                cheque.date = year.settings.counted_on(cheque.date);
                cheques.push_back(std::move(cheque));
            });
    }
    if (!years_before.empty())
        for (const EarlierCheque& earlier :
             cheques_of_earlier_years(year, years_before, {bank}, branch, /*only_still_out=*/true))
            if (!earlier.clear_date.isValid())
                cheques.push_back({.d_rec_no = earlier.copy,
                                   .date = earlier.date,
                                   .descr = earlier.other,
                                   .cheque = earlier.cheque,
                                   .dr_amt = earlier.deposit ? earlier.paid : Decimal(),
                                   .cr_amt = earlier.deposit ? Decimal() : earlier.paid});
    std::ranges::stable_sort(cheques, {}, &UnclearedCheque::date);
    for (Decimal balance; UnclearedCheque & cheque : cheques)
        cheque.balance = balance += cheque.dr_amt - cheque.cr_amt;
    return cheques;
}

} // namespace ledger
