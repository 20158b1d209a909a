/*
 * Values returned goods line by line and sums them into totals, along two separate paths: returns
 * from customers go through chk_sl_retu and chk_sr_val, returns to suppliers through chk_pr_retu
 * and chk_pr_val. Both paths price the goods first, take percent discounts on the rate as entered,
 * and add the line to a totals object that the caller passes by reference, so one object must
 * serve one document. The functions on stored columns apply the same discount rules for readers
 * that do not value the lines again. No state is kept here between calls.
 */
#include "posting/return_value.h"

#include "core/amounts.h"
#include "core/deal.h"
#include "posting/amounts.h"
#include "session/codes.h"
#include "session/year.h"

namespace posting {
namespace {

Decimal taxes_of(const ReturnLine& line) { return line.vat_amt + line.cst_amt + line.igst_amt; }

// On a retail return, 2 boxes of 10 and 3 loose units make 23. Otherwise 2 cases of 12 make 24,
// and a case size of 0 leaves the quantity as entered.
Decimal units_returned(const ReturnHeader& header, const ReturnLine& line) {
    if (header.retail)
        return line.case_qnt * or_one(line.boxsize) + line.quantity;
    return line.qnt_unit == 'C' && line.casesize != 0 ? line.quantity * line.casesize : line.quantity;
}

/// The units that the line's rate is the price of: a box's on a retail return, else a pack's or a case's.
Decimal units_per_rate(const ReturnHeader& header, const ReturnLine& line) {
    if (header.retail)
        return or_one(line.boxsize);
    // goods_value divides by this result, so a case size of 0 must give 1 here.
    return line.rate_of == 'C' && line.casesize != 0 ? line.casesize : 1;
}

Decimal excise_of(const ReturnLine& line, const Deal& deal) {
    const Decimal units = deal.applies ? paise(deal.paid_share(line.quantity)) : line.quantity;
    return paise(units * line.exc_rate);
}

// Both figures are kept because the percent discount is taken on the gross while the books take
// the taxable value.
struct GoodsValue {
    Decimal gross;   ///< at the rate as entered
    Decimal taxable; ///< at the rate without tax
};

GoodsValue goods_value(const ReturnHeader& header, const ReturnLine& line, const Deal& deal,
                       RateMeaning meaning) {
    // The rate is already the whole line's amount here, so quantity, pack size and deal play no
    // part.
    if (meaning == RateMeaning::LineAmount)
        return {line.rate, line.tax_in_rt ? line.rate - taxes_of(line) : line.rate};
    // With no deal, 2 cases of 12 at 120 a case give 24 units, 12 to the rate, and so a gross of
    // 24 * 120 / 12 = 240.
    const Decimal units = units_returned(header, line);
    const Decimal per = units_per_rate(header, line);
    const Decimal gross = paise(deal.paid_share(paise(units * line.rate / per)));
    // A rate without tax is taxable as it stands: a loose unit's share of it is not cut short first.
    if (!line.tax_in_rt || units == 0)
        return {gross, gross};
    // Goods at a rate with tax are worth what the customer paid for them, their paid share to the paisa,
    // less the tax that the line states; a rate less its tax, cut to a few places and multiplied again,
    // or the share of a deal taken of the tax too, would credit another figure than the return states.
    const Decimal tax = header.is_gst ? taxes_of(line) : line.vat_amt;
    return {gross, gross - tax};
}

Decimal percent_discount_of(const ReturnLine& line, const Deal& deal, const GoodsValue& goods) {
    return percent_in_paise(goods.gross - excise_of(line, deal), line.discount);
}

// Under code A the discount goes to the discount account when the line has a GST rate, or before
// GST when it has a nonzero ic and is not taxed on the retail price. In every other case it comes
// off the value of the goods.
bool sale_discount_goes_to_account(const ReturnHeader& header, const ReturnLine& line) {
    if (line.calcode != 'A')
        return false;
    return header.is_gst ? line.gst != 0 : line.vat_on != on_mrp && line.ic != 0;
}

void add_sale_taxes(const ReturnHeader& header, const ReturnLine& line, SaleReturnTotals& totals) {
    // Added before the early return below, so that a line taxed on the retail price still counts
    // its CST.
    totals.g_cst_amt += line.cst_amt;
    if (line.vat_on == on_mrp && !header.is_gst) {
        totals.gic_amt += line.vat_amt;
        return;
    }
    totals.g_vat_amt += line.vat_amt;
    totals.g_igst_amt += line.igst_amt;
    totals.taxes.push_back({line.vat_amt, line.cst_amt, line.igst_amt, line.ic, line.gst});
}

void value_gst_line(const ReturnHeader& header, const ReturnLine& line, PurchaseReturnLineValue& value,
                    PurchaseReturnTotals& totals) {
    // The second discount falls on what the first leaves unless disc_mth says otherwise: on 1000
    // at 10 and 5 percent it is 45, or 50 when taken on the gross.
    const Decimal first = percent_in_paise(value.kprd_amt, line.discount);
    const Decimal second = percent_in_paise(
        line.disc_mth == second_on_gross ? value.kprd_amt : value.kprd_amt - first, line.discount1);
    (line.ic == 0 || line.calcode == 'B' ? value.keff_dis : value.kdisc_in_ac) = first + second;

    // The state of the return decides which tax columns count: igst_amt alone when it is out of
    // state, otherwise the other two. The amounts on the side not chosen are ignored.
    if (header.out_state) {
        totals.gigst_amt += line.igst_amt;
        totals.gtotal += line.igst_amt;
    } else {
        totals.gvat_amt += line.vat_amt;
        totals.gcst_amt += line.cst_amt;
        totals.gtotal += line.vat_amt + line.cst_amt;
    }
    totals.gcess += line.oth_chr_am;
    totals.gtotal += line.oth_chr_am;
}

void value_vat_line(const ReturnLine& line, PurchaseReturnLineValue& value, PurchaseReturnTotals& totals) {
    const Decimal excise = paise(line.quantity * line.exc_rate);
    // Under code D the excise stays in the base of both percent discounts; under other codes it is
    // taken out first.
    const Decimal base = line.calcode == 'D' ? value.kprd_amt : value.kprd_amt - excise;
    const bool effective = line.ic == 0 || line.vat_on == on_mrp || is_any_of(line.calcode, "BCD");
    (effective ? value.keff_dis : value.kdisc_in_ac) = percent_in_paise(base, line.discount);
    // The second discount goes to the account even where the first comes off the value. It is
    // added, not assigned, because the first may already be there.
    value.kdisc_in_ac += percent_in_paise(base, line.discount1);

    (line.vat_on == on_mrp ? totals.gic_amt : totals.gvat_amt) += line.vat_amt;
    totals.gcst_amt += line.cst_amt;
    totals.gtotal += line.cst_amt + line.vat_amt + (line.calcode == 'B' ? excise : 0);
}

} // namespace

RateMeaning rate_meaning(const Year& year) {
    return year.settings.ask.maintain_stock == 'Y' ? RateMeaning::PerUnit : RateMeaning::LineAmount;
}

SaleReturnLineValue chk_sr_val(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning,
                               SaleReturnTotals& totals) {
    const Deal deal = Deal::when_both_are_given(line.free, line.deal);
    const GoodsValue goods = goods_value(header, line, deal, meaning);

    SaleReturnLineValue value;
    value.mprd_amt = goods.taxable;
    value.mdis_amt = percent_discount_of(line, deal, goods);
    if (line.calcode != 'A')
        value.mdis_amt += line.disc_amt;
    (sale_discount_goes_to_account(header, line) ? value.mdisc_in_ac : value.meff_dis) = value.mdis_amt;
    value.mon_amt = line.scheme;
    // Adding the taxes back undoes their removal from a rate with tax: 240 gross holding 25.71 of
    // tax is 214.29 taxable, and less a discount of 12 the net is 214.29 - 12 + 25.71 = 228.
    value.mcalc1 = value.mprd_amt - value.mdis_amt + taxes_of(line) - value.mon_amt;

    totals.gprd_amt += value.mprd_amt;
    totals.gdis_amt += value.mdis_amt;
    totals.geff_dis += value.meff_dis;
    totals.gdisc_in_ac += value.mdisc_in_ac;
    totals.gscm_amt += value.mon_amt;
    (is_any_of(line.calcode, "BD") ? totals.geff_scm : totals.gscm_amt_in_ac) += value.mon_amt;
    add_sale_taxes(header, line, totals);
    return value;
}

Decimal percent_discount(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning) {
    const Deal deal = Deal::when_both_are_given(line.free, line.deal);
    return percent_discount_of(line, deal, goods_value(header, line, deal, meaning));
}

bool discount_holds_amount_off(const ReturnHeader& header, const ReturnLine& line, RateMeaning meaning) {
    // The test for zero comes first because a plain percent discount would otherwise match and be
    // reported as holding an amount off. With 12 by percent and 5 off, a stored 17 holds it and a
    // stored 12 does not.
    return !line.disc_amt.is_zero() &&
           line.disc_per_amt.round(2) == (percent_discount(header, line, meaning) + line.disc_amt).round(2);
}

std::unordered_set<int> discounts_holding_amount_off(const Year& year, db::Where where) {
    where.add("r.salepur IN ('S', 'C', 'J') AND EXISTS (SELECT 1 FROM return2 d WHERE d.return_no = "
              "r.return_no AND d.disc_amt <> 0)");
    std::unordered_set<int> holding;
    const RateMeaning meaning = rate_meaning(year);
    for (const ReturnDocument& document : read_returns(year, where))
        for (const ReturnLine& line : document.lines)
            if (discount_holds_amount_off(document, line, meaning))
                holding.insert(line.rt_rec_no);
    return holding;
}

Decimal amount_off_beside_stored_discount(char salepur, char with_bill, char calcode, Decimal disc_amt,
                                          bool holds_amount_off) {
    const bool on_their_bill = salepur == 'J' && with_bill == 'Y';
    // For an amount off of 5 on a return of its own under code B, the result is 5, or 0 when the
    // stored discount holds it. Under code A these become 0 and -5.
    const Decimal taken = on_their_bill ? sold_amount_off(disc_amt) : calcode != 'A' ? disc_amt : Decimal();
    return taken - (holds_amount_off ? disc_amt : Decimal());
}

Decimal sold_amount_off(Decimal disc_amt) { return disc_amt; }

SaleReturnTotals chk_sl_retu(const ReturnDocument& document, RateMeaning meaning) {
    SaleReturnTotals totals;
    for (const ReturnLine& line : document.lines) {
        const Decimal net = chk_sr_val(document, line, meaning, totals).mcalc1;
        totals.totamt += net;
    }
    return totals;
}

// The totals must come from chk_sl_retu on the same document. Under codes other than A the amount
// off is already inside totamt, so taking it here too would count it twice.
Decimal taken_off_their_bill(const ReturnDocument& document, const SaleReturnTotals& totals) {
    Decimal value = totals.totamt;
    for (const ReturnLine& line : document.lines)
        if (line.calcode == 'A')
            value -= line.disc_amt;
    return value;
}

PurchaseReturnLineValue chk_pr_val(const ReturnHeader& header, const ReturnLine& line,
                                   PurchaseReturnTotals& totals) {
    PurchaseReturnLineValue value;
    value.kprd_amt = Deal::when_both_are_given(line.free, line.deal).paid_share(line.quantity * line.rate);
    // The discounts must be worked out before the tax is taken out of kprd_amt below, since both
    // branches read it as the gross. They also add the line's taxes to gtotal.
    if (header.is_gst)
        value_gst_line(header, line, value, totals);
    else
        value_vat_line(line, value, totals);
    // Goods sent back at a rate with tax in it are worth that less the tax the line states, which the line
    // gives back besides; the discounts stay on the rate as it was entered.
    if (line.tax_in_rt)
        value.kprd_amt -= header.is_gst ? taxes_of(line) : line.vat_amt;

    totals.gprd_amt += value.kprd_amt;
    totals.geff_dis += value.keff_dis;
    totals.gdisc_in_ac += value.kdisc_in_ac;
    // Completes gtotal, which already has the taxes. Under GST, 10 at 112 with 120 of tax in the
    // rate and a 10 percent discount gives 120 + 1000 - 112 = 1008, the entered 1120 less 112.
    totals.gtotal += value.kprd_amt - value.keff_dis - value.kdisc_in_ac;
    return value;
}

PurchaseReturnTotals chk_pr_retu(const ReturnDocument& document) {
    PurchaseReturnTotals totals;
    for (const ReturnLine& line : document.lines)
        chk_pr_val(document, line, totals);
    return totals;
}

} // namespace posting
