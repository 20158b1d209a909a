#pragma once

#include "core/decimal.h"

#include <QDate>

#include <span>
#include <vector>

struct Year;
namespace db {
class Connection;
}

namespace ledger {

/// A cheque or draft that the books hold and the bank has not cleared.
struct UnclearedCheque {
    int d_rec_no = 0; ///< 0 for a cheque of the year before that was not carried into this year
    QDate date{};
    QString descr{}; ///< the payer of a deposit, the payee of a payment
    QString cheque{};
    Decimal dr_amt{};  ///< a deposit
    Decimal cr_amt{};  ///< a payment
    Decimal balance{}; ///< the deposits less the payments up to here
};

/// A bank account's uncleared cheques and drafts of the year, by date, a day's deposits first; one dated
/// after the year's last day stands on that day, as the ledger counts it. Branch 0 is all. With the books of
/// the years before (the year before first), their cheques that are still not cleared come first, each at the
/// whole of what it took out of or put into the bank: the copy that the carry may have brought of it is worth
/// only the advance left on it, and is not listed again.
std::vector<UnclearedCheque> not_in_brs(const Year& year, int bank, int branch,
                                        std::span<db::Connection* const> years_before = {});

/// A cheque or draft of an earlier year that its bank had not cleared by this year's first day.
struct EarlierCheque {
    int d_rec_no = 0; ///< its number in the year of its books
    int bank = 0;     ///< the bank's code in this year
    int copy = 0;     ///< its carried copy in this year, 0 when none
    QDate date{};
    QDate clear_date{}; ///< none while still not cleared; a voucher line's second date
    bool deposit = false;
    /// No cheque or draft: a voucher's line, which the bank takes on the second date of its counter line, or
    /// any other posting of the bank that its own reconciliation places on or after this year's first day,
    /// which the bank takes on that day. `other` is its text.
    bool as_posted = false;
    QString other{};  ///< the payer of a deposit, the payee of a payment
    QString cheque{}; ///< the number of a deposit's instrument, or of a payment's cheque
    QString bank_name{};
    Decimal amount{}; ///< what the bank takes out for a payment, its commission within, or puts in
    Decimal paid{};   ///< the payee's part of a payment; a deposit's amount
    Decimal stated{}; ///< the amount that the document states, of a cancelled one too
    Decimal commission{};
    bool cancelled = false;
};

/// The cheques and drafts of the years before `year` into or out of these banks of `year` (the books of
/// those years are `years_before`, the year before first) that had not cleared by the first day of `year`,
/// of a branch (0 for all): they stand between the closing balance that `year` opens with and what the bank
/// held on that day. So do the bank's voucher lines whose counter lines have a second date in `year` or
/// later, and every other posting of the bank that the reconciliation of its own year places in `year` or
/// later, such as a bill paid by card or a transfer dated after that year's last day: the closing balance
/// holds it, the bank takes it on its own day. Each year gives those that its books count (those dated
/// within it, and those that another program dated before it and that no carry brought over), so a cheque
/// still out two years on is read from the books that wrote it; one dated after its year's last day stands
/// on that day, as those books count it. A cancelled cheque is only the commission that the books still
/// charge for it, on the day it cleared; one that never cleared is none, as its reconciliation stood it on
/// its own day. With `only_still_out` only those not yet cleared.
std::vector<EarlierCheque> cheques_of_earlier_years(const Year& year,
                                                    std::span<db::Connection* const> years_before,
                                                    const std::vector<int>& banks, int branch,
                                                    bool only_still_out = false);

} // namespace ledger
