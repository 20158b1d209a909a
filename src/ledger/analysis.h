#pragma once

// Other ways of looking at a ledger that is already built.

#include "ledger/ledger.h"

namespace ledger {

/// The entries of one type.
struct TypeTotal {
    QString tran_type{};
    int count = 0;
    Decimal db_amt{};
    Decimal cr_amt{};
};

/// The whole ledger by type of entry, in the order of the types' names.
std::vector<TypeTotal> statistics(const Ledger& ledger);

/// One day of a ledger. The first day's amounts hold the opening balance.
struct DayBalance {
    QDate date{};
    Decimal db_amt{};
    Decimal cr_amt{};
    Decimal balance{};    ///< at the day's end, debit positive
    Decimal cum_db_amt{}; ///< the debits from the first day on
    Decimal cum_cr_amt{};

    /// The change of the balance over the day.
    Decimal cash_chng() const { return db_amt - cr_amt; }
};

/// Every day of the ledger's year, and on to its last row where that stands later.
std::vector<DayBalance> daily_bal(const Ledger& ledger);

} // namespace ledger
