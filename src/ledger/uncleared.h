#pragma once

#include "core/decimal.h"

#include <QDate>

#include <vector>

struct Year;

namespace ledger {

/// A cheque or draft that the books hold and the bank has not cleared.
struct UnclearedCheque {
    int d_rec_no = 0;
    QDate date{};
    QString descr{}; ///< the payer of a deposit, the payee of a payment
    QString cheque{};
    Decimal dr_amt{};  ///< a deposit
    Decimal cr_amt{};  ///< a payment
    Decimal balance{}; ///< the deposits less the payments up to here
};

/// A bank account's uncleared cheques and drafts of the year, by date, a day's deposits first. Branch 0 is
/// all.
std::vector<UnclearedCheque> not_in_brs(const Year& year, int bank, int branch);

} // namespace ledger
