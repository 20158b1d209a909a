#include "ledger/uncleared.h"

#include "db/transaction.h"
#include "session/year.h"

#include <algorithm>

namespace ledger {

DB_ROW(UnclearedCheque, d_rec_no, date, descr, cheque, dr_amt, cr_amt)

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

} // namespace

std::vector<UnclearedCheque> not_in_brs(const Year& year, int bank, int branch) {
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
    std::ranges::stable_sort(cheques, {}, &UnclearedCheque::date);
    for (Decimal balance; UnclearedCheque & cheque : cheques)
        cheque.balance = balance += cheque.dr_amt - cheque.cr_amt;
    return cheques;
}

} // namespace ledger
