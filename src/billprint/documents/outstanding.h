#pragma once

#include "db/connection.h"
#include "session/year.h"

#include <QDate>

#include <vector>

namespace billprint {

/// A debit or credit of a party, in the order of its date.
struct DuesEntry {
    QDate date;
    Decimal amount, balance;
    QDate due_date;
    int order_no = 0; ///< the sale that a debit comes from; 0 for every other document
};

/// A debit that the party's credits leave open.
struct OpenDebit {
    QDate date, due_date;
    Decimal amount;  ///< the part still open
    Decimal tot_amt; ///< the open parts so far, this one included
    int order_no = 0;
};

/// A party's debits, credits and what of its debits is still open.
struct Outstanding {
    std::vector<DuesEntry> debits, credits;
    std::vector<OpenDebit> dues;
};

/// Matches credits against debits first in, first out by date, using up the credits and setting each
/// debit's balance; gives the debits left open.
std::vector<OpenDebit> match_first_in_first_out(std::vector<DuesEntry>& debits,
                                                std::vector<DuesEntry>& credits);

/// A party's documents, cancelled ones left out, matched first in, first out, on the side that the books are
/// kept on (`posting::book_side`): its sale bills as that side holds them (on side B their copies) and the
/// purchases it holds, the rest as both sides share them. A sale without a due date
/// falls due `credit_days` after its date.
Outstanding check_outstanding(const Year& year, int ledcode, int credit_days);

} // namespace billprint
