#include "ledger/uncleared.h"

#include "db/transaction.h"
#include "session/year.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace ledger {

DB_ROW(UnclearedCheque, d_rec_no, date, descr, cheque, dr_amt, cr_amt)
DB_ROW(EarlierCheque, d_rec_no, bank, date, clear_date, deposit, other, cheque, bank_name, amount, paid)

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

/// The same for what the bank will show of a cheque of the year before.
const Direction earlier_directions[] = {
    {"TRUE AS deposit, d.dd_no AS cheque, d.amount, d.amount AS paid", "d.paid_to", "d.paid_by"},
    {"FALSE AS deposit, d.cheque, d.amount + IF(d.dd_nature = 'O', d.commission, 0) AS amount, "
     "d.amount AS paid",
     "d.paid_by", "d.paid_to"},
};

struct CodePair {
    int code = 0;
    int value = 0;
};
DB_ROW(CodePair, code, value)

} // namespace

std::vector<EarlierCheque> cheques_of_the_year_before(const Year& year, db::Connection& before,
                                                      const std::vector<int>& banks, int branch) {
    std::map<int, int> in_this_year; // by the code in the year before
    if (!banks.empty())
        for (
            const CodePair& pair : year.db.all<CodePair>(
                "SELECT l_y_code AS code, ledcode AS value FROM led_dbf WHERE ledcode IN (?) AND l_y_code <> 0",
                {db::list(banks)}))
            in_this_year.emplace(pair.code, pair.value);
    if (in_this_year.empty())
        return {};
    std::map<int, int> copies; // by the payment's number in the year before
    for (const CodePair& pair : year.db.all<CodePair>(
             "SELECT l_y_code AS code, curr_rec AS value FROM l_y_file WHERE ent_type = 'DR'"))
        copies.emplace(pair.code, pair.value);

    const Period own = YearSettings::read(before).period();
    const QDate first_day = year.settings.period().from;
    std::vector<EarlierCheque> cheques;
    for (const Direction& direction : earlier_directions)
        before.each<EarlierCheque>(
            "SELECT d.d_rec_no, " + direction.bank + " AS bank, d.date, d.clear_date, " + direction.figures +
                ", d.bank AS bank_name, IFNULL(l.ledname, '') AS other FROM draft d LEFT JOIN led_dbf l ON "
                "l.ledcode = " +
                direction.other + " WHERE " + direction.bank +
                " IN (?) AND d.date BETWEEN ? AND ? AND ? IN (0, d.br_code) AND d.cash_bank IN ('Q', 'D') "
                "AND d.dd_nature IN ('O', 'I') AND d.dd_status <> 'X' AND (d.clear_date = '' OR "
                "d.clear_date >= ?) ORDER BY d.d_rec_no",
            {db::list(std::views::keys(in_this_year)), own.from, own.to, branch, first_day},
            [&](EarlierCheque& cheque) {
                cheque.bank = in_this_year.at(cheque.bank);
                const auto copy = copies.find(cheque.d_rec_no);
                cheque.copy = copy == copies.end() ? 0 : copy->second;
                cheque.other = cheque.other.trimmed();
                cheques.push_back(std::move(cheque));
            });
    return cheques;
}

std::vector<UnclearedCheque> not_in_brs(const Year& year, int bank, int branch, db::Connection* year_before) {
    const db::Snapshot snapshot(year.db);
    const Period period = year.settings.period();
    std::vector<UnclearedCheque> cheques;
    for (const Direction& direction : directions)
        year.db.each<UnclearedCheque>(
            "SELECT d.d_rec_no, d.date, l.ledname AS descr, " + direction.figures +
                " FROM draft d JOIN led_dbf l ON l.ledcode = " + direction.other + " WHERE " +
                direction.bank +
                " = ? AND d.date BETWEEN ? AND ? AND ? IN (0, d.br_code) AND d.cash_bank IN ('Q', 'D') "
                "AND d.clear_date = '' AND d.dd_status <> 'X' ORDER BY d.d_rec_no",
            {bank, period.from, period.to, branch},
            [&](const UnclearedCheque& cheque) { cheques.push_back(cheque); });
    if (year_before)
        for (const EarlierCheque& earlier : cheques_of_the_year_before(year, *year_before, {bank}, branch))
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
