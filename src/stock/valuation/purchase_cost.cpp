/*
 * Works out what a purchase or self-breakage line costs, by taking discounts off the paid share of
 * its value and adding the charges that belong to the cost. The order of the steps is part of the
 * rule, since it decides the base of a percentage, and so is the rounding on the way. The VAT and
 * GST rules share the helpers for the deal, the second discount and the cost per unit.
 */
#include "stock/valuation/purchase_cost.h"

#include "core/amounts.h"
#include "stock/valuation/line_terms.h"

namespace stock {
namespace {

/// Costing reads the code in either letter case, and takes a blank or unknown one for "A".
CalcCode costing_code(const QString& calcode) {
    const CalcCode code = calc_code(calcode.toUpper());
    return code == CalcCode::Blank || code == CalcCode::Other ? CalcCode::A : code;
}

PurchaseCost paid_value_and_units(const PurchaseLine& line) {
    PurchaseCost cost;
    cost.deal = Deal::when_deal_is_written(line.free, line.deal);
    cost.units = line.quantity + free_on_top(line.free, line.deal);
    cost.paid_value = cost.deal.applies ? cost.deal.paid_share(line.pur_price).round(4) : line.pur_price;
    return cost;
}

Decimal second_discount(const PurchaseLine& line, const PurchaseCost& cost) {
    // With a base of 1000, a first discount of 10% and a second of 5%, the second is 50 under
    // on_the_same_base and 45 under any other disc_mth, 0 included.
    const Decimal taken = line.disc_mth == on_the_same_base ? Decimal{} : cost.disc_per_amt;
    return percent_of(cost.discount_base - taken, line.discount1).round(5);
}

/// VAT on MRP cannot be claimed back and so is a cost; other VAT is not.
Decimal vat_correction(const PurchaseLine& line) {
    // VAT on MRP is added if the price leaves it out, and other VAT is taken off if the price
    // includes it; in the remaining two cases the price is right as it stands.
    if (line.vat_on_mrp == line.tax_in_rt)
        return 0;
    return line.vat_on_mrp ? line.vat_amt : -line.vat_amt;
}

Decimal per_unit(Decimal value, Decimal units) { return divided_or_zero(value, units).round(9); }

} // namespace

PurchaseCost flat_rate_calc(const PurchaseLine& line, Decimal madj) {
    const CalcCode code = costing_code(line.calcode);
    const bool excise_on_top = code == CalcCode::D;

    PurchaseCost cost = paid_value_and_units(line);
    cost.exc_amt = (line.exc_rate * line.quantity).round(2);
    // Except under D the excise is kept out of the discount base but stays in the value. For 1000
    // with 50 of excise and 10% off, D gives 1000 - 100 + 50 = 950, the others 1000 - 95 = 905.
    cost.discount_base = excise_on_top ? cost.paid_value : cost.paid_value - cost.exc_amt;
    cost.disc_per_amt = percent_of(cost.discount_base, line.discount + madj).round(5);

    Decimal value = cost.paid_value - cost.disc_per_amt - line.disc_amt;
    // Worked out before the second and cash discounts and added after them, so neither lowers the
    // CST.
    cost.cst_amt = percent_of(code == CalcCode::A ? cost.paid_value : value, line.cst).round(5);
    if (excise_on_top)
        value += cost.exc_amt;
    value -= second_discount(line, cost);
    value -= percent_of(value, line.cash_dis).round(5);
    value += cost.cst_amt + vat_correction(line) + line.extra_cost;

    cost.flat_rate = per_unit(value, cost.units);
    return cost;
}

PurchaseCost gst_flat_rate_calc(const PurchaseLine& line, Decimal madj) {
    PurchaseCost cost = paid_value_and_units(line);
    cost.discount_base = cost.paid_value;
    // The amount comes off the value below in any case; here it only shrinks the base of the
    // percentages.
    if (line.dis_pr_mth == on_the_reduced_base)
        cost.discount_base -= line.disc_amt;
    cost.disc_per_amt = percent_of(cost.discount_base, line.discount + madj).round(5);

    Decimal value = cost.paid_value - cost.disc_per_amt - second_discount(line, cost) - line.disc_amt;
    if (line.tax_in_rt)
        value -= line.vat_amt + line.cst_amt + line.igst_amt;

    cost.flat_rate = per_unit(value + line.extra_cost, cost.units);
    return cost;
}

Decimal taxes_beside_cost(const LineTaxes& taxes) {
    // A CST percent of zero means that the cost does not hold cst_amt, as with the CGST of a GST
    // line.
    return (taxes.vat_on_mrp ? Decimal() : taxes.vat_amt) +
           (taxes.cst.is_zero() ? taxes.cst_amt : Decimal()) + taxes.igst_amt;
}

PurchaseDiscounts cal_dis_amt(const PurchaseLine& line, const Deal& deal) {
    const Decimal given_as_amounts = line.disc_amt + line.disc1_amt;

    PurchaseDiscounts discounts;
    discounts.dis_on = deal.paid_share(line.pur_price).round(2);
    if (line.dis_pr_mth == on_the_reduced_base)
        discounts.dis_on -= given_as_amounts;
    // Rounds before and after dividing, which can differ from a single rounding: 1.52 at 2.3%
    // gives 3.496, then 3.50, then 0.04 and not 0.03.
    discounts.disc1_amt = ((discounts.dis_on * line.discount).round(2) / 100).round(2);
    if (line.disc_mth == on_the_reduced_base)
        discounts.dis_on -= discounts.disc1_amt;
    discounts.disc2_amt = percent_of(discounts.dis_on, line.discount1).round(2);
    discounts.disc_amt = discounts.disc1_amt + discounts.disc2_amt + given_as_amounts;
    return discounts;
}

BreakageValue self_brk_value(const BreakageLine& line) {
    if (line.return_no == 0 || line.quantity + free_on_top(line.free, line.deal) == 0)
        return {};
    const CalcCode code = costing_code(line.calcode);
    const Deal deal = Deal::when_deal_is_written(line.free, line.deal);
    const Decimal paid_value = deal.paid_share(line.rate * line.quantity).round(2);

    BreakageValue value;
    value.exc_amt = (line.quantity * line.exc_rate).round(2);
    const Decimal discount_base = code == CalcCode::D ? paid_value : paid_value - value.exc_amt;
    value.dis_amt = percent_of(discount_base, line.discount).round(2) + line.disc_amt;
    value.cst_sf_val = (line.quantity * line.cst_suff).round(2);

    Decimal net = paid_value - value.dis_amt;
    if (code == CalcCode::B)
        net += value.exc_amt;
    // A takes CST on the discount base, the others on the net, which for B has the excise in it.
    // The excise of D joins only afterwards and so bears no CST.
    value.cst_amt = percent_of(code == CalcCode::A ? discount_base : net, line.cst).round(2);
    if (code == CalcCode::D)
        net += deal.paid_share(line.quantity * line.exc_rate).round(2);
    // The second discount is taken on the full base, as if there were no first one; the cash
    // discount is taken on what is left.
    net -= percent_of(discount_base, line.discount1).round(2);
    net -= percent_of(net, line.cash_dis).round(5);

    value.total = net + value.cst_amt + value.cst_sf_val + line.vat_amt;
    return value;
}

} // namespace stock
