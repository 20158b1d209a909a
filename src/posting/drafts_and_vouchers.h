#pragma once

// What the trial balance and the cash book both need to know of vouchers, payments and receipts.

#include "db/where.h"
#include "posting/scope.h"
#include "session/codes.h"

namespace posting {

/// A payment or receipt: `paid_by` is credited and `paid_to` debited.
struct Draft {
    int d_rec_no = 0;
    QDate date;
    int paid_by = 0;
    int paid_to = 0;
    Decimal amount;
    Decimal commission; ///< of a payment, borne by `paid_by` even when the payment is cancelled
    DraftNature dd_nature = DraftNature::Payment;
    char dd_status = ' ';
    QString dd_no;
    QString cheque;

    /// The amount, or nothing when the draft is cancelled.
    Decimal counted_amount() const { return dd_status == ' ' ? amount : 0; }
    /// The commission that the books take. A receipt's stays on the document: the running totals, the
    /// party's ledger and its dues credit the party with the amount alone, and so the trial balance does.
    Decimal posted_commission() const { return dd_nature == DraftNature::Payment ? commission : 0; }
    /// The account that is debited with the commission.
    int commission_account(const rows::AcDbf& ac) const {
        return dd_nature == DraftNature::Payment ? ac.bnk_com_ac : ac.bnk_chr_ac;
    }
};
DB_ROW(Draft, d_rec_no, date, paid_by, paid_to, amount, commission, dd_nature, dd_status, dd_no, cheque)

/// The voucher lines `v` that reach an account up to the period's end. Item lines do not: theirs is an item's
/// code.
inline db::Where posted_voucher_lines(const Scope& scope) {
    db::Where where;
    scope.up_to_end(where, "v.date")
        .add("v.cr_dr IN ('D', 'C') AND v.transact NOT IN ('I', 'E')")
        .only("v.br_code", scope.branch);
    return where;
}

} // namespace posting
