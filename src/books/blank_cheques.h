#pragma once

#include "session/year.h"

#include <vector>

namespace books {

/// A payment entered as a cheque with no amount.
struct BlankCheque {
    QString ledname; ///< the payee
    QString paidby;  ///< the account paid from
    QString dd_no;
    QDate date;
    QString cheque;
    Decimal amount;
    Decimal commission;
    int paid_to = 0;
    int d_rec_no = 0;
};

/// The payments of the year with no amount, by the payee's code and then by date, cancelled ones too. A
/// payment whose payee or paying account is gone is left out.
std::vector<BlankCheque> blank_cheques(const Year& year);

} // namespace books
