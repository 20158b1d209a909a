#pragma once

#include "posting/return_value.h"
#include "posting/tax_slabs.h"
#include "posting/trial_balance.h"
#include "session/codes.h"

#include <map>
#include <vector>

namespace posting {

/// The day on which a return or note is posted; nothing when it does not reach the accounts of this scope.
/// A return is taken on the day of its credit note, so one credited before the period stands in the openings
/// when the scope runs from the year's start, and one entered before the period but credited within it in the
/// period. Goods taken back beside a sale bill before the year, and a return credited or a note written
/// before it that the carry did not bring, count in the openings of a scope that runs from the year's start,
/// as a bill does.
std::optional<QDate> posting_date(const ReturnHeader& header, const Scope& scope);

/// Whether a return posted before the year's first day counts in the year's openings all the same, as a bill
/// of those days does: goods taken back beside a sale bill, which the carry never brings, and a sale or
/// purchase return credited then or a note of those days that the carry did not copy. Any other is of the
/// year before.
bool counts_before_the_year(const ReturnHeader& header, QDate year_start);

/// What a return or note posts: first to the party, second to the account of its goods or the one that a
/// note is raised against, then to the others.
Postings return_postings(const ReturnDocument& document, const Year& year, const TaxSlabs& slabs);

/// What a return from a customer credits to the party: its value with the TCS collected on it, rounded when
/// the return itself is rounded (a return inside a sale bill by its own flag, not the bill's). One that holds
/// no lines is worth the amount it states, as its running total has it.
Decimal credited_to_customer(const ReturnDocument& document, const Year& year);

/// What the sale return or breakage account takes of a return from a customer: the value of its goods, or
/// for one without lines its stated amount less its TCS.
Decimal returned_goods(const ReturnDocument& document, const Year& year);

/// What the round-off takes of a return from a customer: the rounding of its lines' total with its TCS
/// when it is rounded, and nothing for one without lines, whose amount is already what it states.
Decimal customer_return_rounding(const ReturnDocument& document, const Year& year);

/// What the purchase return or damage account takes of a return to a supplier: the value of the goods of the
/// lines that it settles, or for one without such lines its stated amount less its TCS.
Decimal returned_to_supplier(const ReturnDocument& document);

/// What the round-off takes from a return to a supplier: what it states beyond the value of the lines that it
/// settles and its TCS, which is its rounding when it is rounded; nothing for one without such lines, whose
/// amount is already what it states. The party is debited with the stated amount, as its running total and
/// its ledger have it, and the TCS account of purchases is credited with the TCS.
Decimal supplier_return_rounding(const ReturnDocument& document);

/// What a return or note stands for in its party's own account, as the trial balance posts it: a return
/// from a customer as `credited_to_customer` on the lines that it settles, a return to a supplier at its
/// stated amount, a note at its lines with their taxes (or its amount when it has none), its add/less and
/// its TCS.
Decimal party_amount(const ReturnDocument& document, const Year& year);

/// What the payments, receipts, returns and notes of the year before that the year's carry brought over to be
/// settled here hold of each of these parties' openings, debit above 0: beside its opening bills they make
/// up its opening.
std::map<int, Decimal> carried_beside_openings(const Year& year, const std::vector<int>& parties);

/// What a note is worth before its taxes, add/less and TCS: its lines' values, or its amount when it has
/// none. The account that it is raised against takes this.
Decimal note_value(const ReturnDocument& note);

/// A return made inside a sale bill but posted by itself (`WITH_BILL` 'N'), as its party's account takes it.
struct ReturnApart {
    int return_no = 0;
    int order_no = 0; ///< its sale
    int ledcode = 0;  ///< its party, who may not be the sale's
    QDate date;
    Decimal credited; ///< by `credited_to_customer`, on the lines that it settles
};

/// The returns kept apart from their sale bills that meet `where`, in which the header is `r`; the
/// cancelled ones are left out.
std::vector<ReturnApart> returns_apart_from_bills(const Year& year, db::Where where = {});

/// One row of a voucher for export to other accounting programs.
struct ExportRow {
    int ledcode = 0;
    QString ledname; ///< the account's export name
    QDate vdate;
    QDate edate;
    QString invno;
    int order_no = 0; ///< the return's number
    Decimal dr_amt;
    Decimal cr_amt;
    DrCr dr_cr = DrCr::Dr;
    int pos = 0; ///< position within the voucher, from 1
};

/// The returns and notes of a scope as export vouchers.
struct ReturnExport {
    std::vector<ExportRow> tvch;
    std::vector<MissingAccount> notfoundac;
};

/// Writes the returns and then the notes that the trial balance would post as voucher rows.
ReturnExport export_returns(const Year& year, const Scope& scope);

} // namespace posting
