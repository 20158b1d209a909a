#pragma once

#include "posting/returns.h"

#include <unordered_set>
#include <vector>

namespace posting {

/// What the `RATE` of a sale-return line holds.
enum class RateMeaning {
    PerUnit,
    LineAmount, ///< in a company that keeps no stock
};

/// What `RATE` holds in the books of this year.
RateMeaning rate_meaning(const Year& year);

/// One line of a sale return, valued.
struct SaleReturnLineValue {
    Decimal mprd_amt;    ///< taxable value
    Decimal mdis_amt;    ///< discount, which is one of the next two
    Decimal meff_dis;    ///< discount taken off the value in the books
    Decimal mdisc_in_ac; ///< discount carried to the discount account
    Decimal mon_amt;     ///< scheme
    Decimal mcalc1;      ///< net value: taxable value less discount and scheme, with taxes
};

/// The taxes of one returned line, which go back to the accounts of its rate.
struct ReturnedTax {
    Decimal vat_amt; ///< VAT or SGST
    Decimal cst_amt; ///< CST or CGST
    Decimal igst_amt;
    Decimal vat; ///< VAT rate
    Decimal gst; ///< GST rate
};

/// The sums over the lines of a sale return.
struct SaleReturnTotals {
    Decimal totamt;         ///< net value, before TCS and rounding
    Decimal gprd_amt;       ///< taxable value
    Decimal gdis_amt;       ///< all discounts
    Decimal geff_dis;       ///< discounts taken off the value in the books
    Decimal gdisc_in_ac;    ///< discounts carried to the discount account
    Decimal gscm_amt;       ///< all schemes
    Decimal geff_scm;       ///< schemes taken off the value in the books
    Decimal gscm_amt_in_ac; ///< schemes carried to the scheme account
    Decimal g_cst_amt;      ///< CST or CGST
    Decimal gic_amt;        ///< VAT charged on the retail price
    Decimal g_vat_amt;      ///< other VAT, or SGST
    Decimal g_igst_amt;
    std::vector<ReturnedTax> taxes; ///< of every line but those taxed on the retail price

    /// What the sale return account takes. Before GST that included CST and the VAT on the retail price.
    Decimal goods_value(bool is_gst) const {
        return gprd_amt + (is_gst ? 0 : g_cst_amt + gic_amt) - geff_dis - geff_scm;
    }
};

/// Values a line of a sale return, customer breakage or return inside a bill, and adds it to every total
/// but `totamt`.
SaleReturnLineValue chk_sr_val(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning,
                               SaleReturnTotals& totals);

/// The discount of a sale-return line by its percent alone, which it takes under every calculation code;
/// `chk_sr_val` adds the line's amount off to it under every code but A.
Decimal percent_discount(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning);

/// Whether the stored discount (`DISC_PER_AMT`) of a customer's returned line already holds its amount off
/// (`DISC_AMT`): it is, to the paisa, the line's percent discount with the amount off, as the return window
/// stores the discount that it values a line at. One that holds the percent alone, as a bill's lines store
/// theirs, does not; nor does a line without an amount off.
bool discount_holds_amount_off(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning);

/// The lines (`RT_REC_NO`) of the returns that `where` chooses, in which the header is `r`, whose stored
/// discount already holds their amount off. Only returns with a line that has an amount off are read: for a
/// reader of the stored columns, which takes such a line's amount off once by giving back what its stored
/// discount holds of it.
std::unordered_set<int> discounts_holding_amount_off(const Year& year, db::Where where);

/// What a reader of a customer's returned line's stored columns (a return of its own, customer breakage or
/// goods returned on a bill: `salepur` S, C or J) takes off beside its stored discount (`DISC_PER_AMT`), so
/// that it values the line as the books do: the amount off (`DISC_AMT`) under every code but A, and under A
/// too where the goods were returned on their bill, which give it after tax as the bill's own lines under A
/// take theirs; less what the stored discount already holds of it (`holds_amount_off`, as
/// `discounts_holding_amount_off` finds it), so that it comes off once. Negative where the stored discount
/// holds an amount off that the books do not take.
Decimal amount_off_beside_stored_discount(char salepur, char with_bill, char calcode, Decimal disc_amt,
                                          bool holds_amount_off);

/// What a reader of a sold line's stored columns takes off beside its stored discount and scheme, so that it
/// values the line as the books do: its amount off (`DISC_AMT`) under every calculation code, which the
/// bill's total, and so its party, takes off before tax under B and D and after it under A and C (the scheme
/// account gives that back). A bill's line stores its percent discount alone, so nothing of it is given back;
/// goods returned on their bill give theirs back by this rule too.
Decimal sold_amount_off(Decimal disc_amt);

/// Values a whole sale return.
SaleReturnTotals chk_sl_retu(const ReturnDocument& document, RateMeaning meaning);

/// What goods returned on a bill take off what its party owes, from their valuation `totals`: their net
/// value, and besides it the amount off of a line under calculation code A, which such a line gives after tax
/// as the bill's own lines under A take theirs (the scheme account gives it back).
Decimal taken_off_their_bill(const ReturnDocument& document, const SaleReturnTotals& totals);

/// One line of a purchase return, valued.
struct PurchaseReturnLineValue {
    Decimal kprd_amt;    ///< gross value, not rounded
    Decimal keff_dis;    ///< discount taken off the value in the books
    Decimal kdisc_in_ac; ///< discount carried to the discount account
};

/// The sums over the lines of a purchase return.
struct PurchaseReturnTotals {
    Decimal gtotal;   ///< net value, before rounding
    Decimal gprd_amt; ///< gross value
    Decimal gvat_amt; ///< VAT or SGST
    Decimal gcst_amt; ///< CST or CGST
    Decimal gigst_amt;
    Decimal gic_amt;     ///< VAT charged on the retail price
    Decimal geff_dis;    ///< discounts taken off the value in the books
    Decimal gdisc_in_ac; ///< discounts carried to the discount account
    Decimal gcess;

    /// What the purchase return account takes. Before GST that included CST and the VAT on the retail price.
    Decimal goods_value(bool is_gst) const { return gprd_amt + (is_gst ? 0 : gcst_amt + gic_amt) - geff_dis; }
};

/// Values a line of a purchase return or damage return and adds it to the totals. A calculation code that
/// is none of A to D counts as A.
PurchaseReturnLineValue chk_pr_val(const ReturnHeader& header, const ReturnLine& line,
                                   PurchaseReturnTotals& totals);

/// Values a whole purchase return.
PurchaseReturnTotals chk_pr_retu(const ReturnDocument& document);

} // namespace posting
