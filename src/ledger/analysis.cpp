#include "ledger/analysis.h"

#include <algorithm>
#include <map>

namespace ledger {

std::vector<TypeTotal> statistics(const Ledger& ledger) {
    std::map<QString, TypeTotal> by_type;
    for (const Row& row : ledger.rows) {
        const QString type = conv_tran(row.tran_type);
        // The payees under a cheque carry its type, but are no entries of their own.
        if (type.isEmpty() || row.yes_rem)
            continue;
        TypeTotal& total = by_type.try_emplace(type, TypeTotal{type}).first->second;
        ++total.count;
        total.db_amt += row.db_amt;
        total.cr_amt += row.cr_amt;
    }
    std::vector<TypeTotal> totals;
    for (const auto& [type, total] : by_type)
        totals.push_back(total);
    return totals;
}

std::vector<DayBalance> daily_bal(const Ledger& ledger) {
    // A reconciliation's rows may stand on days after the year, when the bank cleared them; the days go on
    // to the last of them, as its months do.
    const QDate last = std::max(ledger.year.to, ledger.rows.empty() ? QDate() : ledger.rows.back().date);
    std::vector<DayBalance> days;
    for (QDate day = ledger.year.from; day.isValid() && day <= last; day = day.addDays(1))
        days.push_back({day});
    if (days.empty())
        return days;

    const Decimal opening = ledger.r_op_bal();
    (opening > 0 ? days.front().db_amt : days.front().cr_amt) = opening.abs();
    Decimal undated;
    for (const Row& row : ledger.rows) {
        if (!row.date.isValid()) {
            undated += row.db_amt - row.cr_amt;
        } else if (row.date >= ledger.year.from) {
            DayBalance& day = days[static_cast<std::size_t>(ledger.year.from.daysTo(row.date))];
            day.db_amt += row.db_amt;
            day.cr_amt += row.cr_amt;
        }
    }

    Decimal debits;
    Decimal credits;
    for (DayBalance& day : days) {
        day.cum_db_amt = debits += day.db_amt;
        day.cum_cr_amt = credits += day.cr_amt;
        day.balance = undated + debits - credits;
    }
    return days;
}

} // namespace ledger
