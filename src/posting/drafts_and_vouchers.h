#pragma once

// What the trial balance and the cash book both need to know of vouchers, payments and receipts.

#include "db/where.h"
#include "posting/purchases.h"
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

    /// The amount, or nothing when the draft is cancelled ('X'). Any other status another program stored is
    /// a live draft's, as the ledgers, the running totals and the outstanding take it.
    Decimal counted_amount() const { return dd_status == 'X' ? 0 : amount; }
    /// The commission that the books take. A receipt's stays on the document: the running totals, the
    /// party's ledger and its dues credit the party with the amount alone, and so the trial balance does.
    Decimal posted_commission() const { return dd_nature == DraftNature::Payment ? commission : 0; }
    /// The account that is debited with the commission.
    int commission_account(const rows::AcDbf& ac) const {
        return dd_nature == DraftNature::Payment ? ac.bnk_com_ac : ac.bnk_chr_ac;
    }
};
DB_ROW(Draft, d_rec_no, date, paid_by, paid_to, amount, commission, dd_nature, dd_status, dd_no, cheque)

/// The condition that a payment or receipt of `table` (an alias or the table's name) is a copy that the
/// year's carry brought over from the year before, dated before the year's first day: the carry links each
/// copy that it makes to its original, before the copy's amounts go in. Such a copy is in the openings
/// already and posts nothing; one that another program dated before the year counts there all the same.
inline std::string carried_draft(const std::string& table = "d") {
    return "(" + table + ".date <> '' AND " + table +
           ".date < (SELECT finyr FROM compinfo LIMIT 1) AND EXISTS (SELECT 1 FROM l_y_file f WHERE "
           "f.ent_type = 'DR' AND f.curr_rec = " +
           table + ".d_rec_no))";
}

/// The payments and receipts of `table` that reach an account on or before `to`: those of the year, and
/// those dated before it that the carry did not bring over, which count in the openings as a bill of those
/// days does. A document without a date reaches none.
inline db::Where& drafts_posted_by(db::Where& where, QDate to, const std::string& table = "d") {
    return where.add(table + ".date <> '' AND " + table + ".date <= ? AND NOT " + carried_draft(table), {to});
}

/// The payments and receipts `d` that reach an account up to the period's end.
inline db::Where posted_drafts(const Scope& scope) {
    db::Where where;
    drafts_posted_by(where, scope.period.to).only("d.br_code", scope.branch);
    return where;
}

/// The voucher lines `v` that reach an account on `side` up to the period's end. Item lines do not: theirs is
/// an item's code; nor do the lines of a purchase that the side does not hold.
inline db::Where posted_voucher_lines(const Scope& scope, Side side) {
    db::Where where;
    scope.up_to_end(where, "v.date")
        .add("v.cr_dr IN ('D', 'C') AND v.transact NOT IN ('I', 'E') AND NOT " +
             of_purchase_off_side(side, "v"))
        .only("v.br_code", scope.branch);
    return where;
}

/// The account that the code in `column` posts to, as SQL: its own, or the till's where it names no account
/// (none, or a code that no account has, as one deleted while its documents stand). A voucher line or a side
/// of a payment or receipt of no account is the till's, as a bill of no party is: what it credits the till
/// pays and what it debits the till takes in, so that the document posts whole and every column of the trial
/// balance balances.
inline std::string account_or_till(const std::string& column) {
    return "IF(EXISTS (SELECT 1 FROM led_dbf holder WHERE holder.ledcode = " + column + "), " + column +
           ", COALESCE((SELECT cash_ac FROM ac_dbf LIMIT 1), " + column + "))";
}

/// The account that the voucher line `line` (an alias or the table's name) posts to, as SQL
/// (`account_or_till`). An item line keeps its item's code.
inline std::string voucher_line_account(const std::string& line = "v") {
    const std::string l = line + ".";
    return "IF(COALESCE(" + l + "transact, '') IN ('I', 'E'), " + l + "ledcode, " +
           account_or_till(l + "ledcode") + ")";
}

} // namespace posting
