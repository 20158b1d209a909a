/*
 * Turns the stored terms of a sale line into its quantities, rates, product amounts, discounts and
 * tax bases. The VAT and the GST calculation share the steps for product amounts and discounts and
 * differ in the tax they take out of the rate and in excise and CST. The two taxable amounts are
 * worked out separately from the line's own terms, and the ledger valuation has a pricing step of
 * its own. Nothing is kept between calls; only the ledger function changes something of its
 * caller's, the running bill.
 */
#include "stock/valuation/sale_value.h"

#include "core/amounts.h"
#include "core/text.h"

namespace stock {
namespace {

bool is_retail(const SaleLine& line) { return line.sale_type == SaleType::Retail; }
bool in_pieces(const SaleLine& line) { return is_blank(line.qnt_unit) || line.qnt_unit == "P"; }
// A unit other than blank, "P" or "C" passes neither this test nor in_pieces, yet entered_pieces
// multiplies it by the case size.
bool in_cases(const SaleLine& line) { return line.qnt_unit == "C"; }
bool taxes_free_goods(const SaleLine& line) { return line.vat_on_fr || line.tax_o_free; }
Decimal gst_amounts(const SaleLine& line) { return line.vat_amt + line.cst_amt + line.igst_amt; }
Decimal case_value(const SaleLine& line) { return leading_number(line.casesize); }
// The test for a case size other than zero keeps rate_unit from returning zero, so callers can
// divide by it.
bool rate_per_case(const SaleLine& line) { return line.rate_of == "C" && case_value(line) != 0; }

/// The pieces that the line's rate is quoted for.
Decimal rate_unit(const SaleLine& line) { return rate_per_case(line) ? case_value(line) : Decimal{1}; }

// Counted cases add pieces only if the bill has case_eff set. Three cases with a first part of 12
// and a second part of 1 make 36.
Decimal counted_pieces(const SaleLine& line) {
    const CaseSize size = CaseSize::from_text(line.casesize);
    return line.case_eff ? line.case_qnt * size.fir_part / size.sec_part : Decimal{};
}

Decimal entered_pieces(const SaleLine& line) {
    return in_pieces(line) ? line.quantity : line.quantity * CaseSize::from_text(line.casesize).fir_part;
}

Decimal pieces(const SaleLine& line) { return counted_pieces(line) + entered_pieces(line); }
/// A retail line's loose units with its whole boxes.
Decimal loose_units(const SaleLine& line) { return boxed_units(line.case_qnt, line.boxsize) + line.quantity; }

/// Free pieces bear no excise.
Decimal excise(const SaleLine& line, const Deal& deal, Decimal qnt) {
    // Under a deal that pays 10 of 11, 11 pieces at 0.50 bear 5.00. The paid pieces are rounded to
    // two places before the rate is applied.
    return ((deal.applies ? deal.paid_share(qnt).round(2) : qnt) * line.exc_rate).round(2);
}

/// The part of `tax` that lies in the rate of a line of `quantity`.
Decimal tax_in_the_rate(const SaleLine& line, const Deal& deal, Decimal quantity, Decimal tax, bool retail) {
    // There is nothing to take out when the rate excludes tax, and without a quantity there is
    // nothing to divide by.
    if (!line.tax_in_rt || quantity == 0)
        return 0;
    // The tax is expressed per case, to match a rate per case. Leaving the deal's factor aside, a
    // tax of 120 on 24 pieces in cases of 12 is 120 * 12 / 24 = 60; entered as 2 cases, it is 120
    // / 2 = 60 as well.
    if (!retail && rate_per_case(line)) {
        const Decimal per_rate = in_pieces(line) ? case_value(line) : Decimal{1};
        return (tax * per_rate * deal.third() / (quantity * deal.first)).round(9);
    }
    if (retail || (in_cases(line) && case_value(line) != 0)) {
        const Decimal units = retail ? quantity : quantity * case_value(line);
        return (tax * deal.first / (units * deal.third())).round(9);
    }
    return (tax * deal.third() / (quantity * deal.first)).round(9);
}

/// The rates and product amounts, which both eras work out alike from the tax that the rate may include.
/// A `retail` line counts loose units and its boxes.
SaleValue product_amounts(const SaleLine& line, bool retail, Decimal tax, Decimal rate_without_quantity) {
    const Decimal quantity = retail ? loose_units(line) : line.quantity;

    SaleValue value;
    value.deal = Deal::when_both_are_given(line.free, line.deal);
    value.case_size = CaseSize::from_text(line.casesize);
    value.scm_amt = line.scm_amt;
    value.qnt = retail ? quantity : pieces(line);
    // Without a quantity to divide by, a retail line's rate stays at its initial value, and any
    // other line takes what the caller passes: zero for VAT, the whole line value for GST.
    if (quantity != 0)
        value.sale_price = (line.sale_price / (retail ? quantity * or_one(line.boxsize) : quantity)).round(9);
    else if (!retail)
        value.sale_price = rate_without_quantity;
    value.bas_rate = (value.sale_price - tax_in_the_rate(line, value.deal, quantity, tax, retail)).round(9);

    // Brings a rate per case back to pieces: 24 pieces at 60 per case of 12 are worth 24 * 60 / 12
    // = 120.
    const Decimal unit = retail ? Decimal{1} : rate_unit(line);
    value.gross_amt = (value.qnt * value.bas_rate / unit).round(2);
    value.tamt = value.deal.paid_share((value.qnt * value.sale_price / unit).round(2)).round(2);
    value.deal_amt = value.deal.paid_share(value.gross_amt).round(2);
    return value;
}

/// A sale without a calculation code gets neither discount nor CST.
bool has_calc_code(const SaleLine& line) {
    const CalcCode code = calc_code(line.calcode);
    return code != CalcCode::Blank && code != CalcCode::Other;
}

// Needs tamt and exc_amt to be set already. With 1000 in tamt, no excise, a scheme of 100, a tax
// of 50 and 10 %, the discount is 100 for Plain, 90 for LessScheme and 95 for LessSchemeWithTax.
void add_discounts(SaleValue& value, const SaleLine& line, DiscountBase base, Decimal tax) {
    Decimal discount_on = value.tamt - value.exc_amt;
    if (base != DiscountBase::Plain)
        discount_on -= line.scm_amt;
    if (base == DiscountBase::LessSchemeWithTax)
        discount_on += tax;
    value.disc_amt = percent_of(discount_on, line.discount).round(2);
    // The line's disc_amt is the fixed discount and goes to disc1_amt; the result's own disc_amt
    // holds the percentage discount.
    value.disc1_amt = line.disc_amt;
}

// Takes out a tax that the amount includes: 118 at 18 % gives 100.
Decimal without_tax(Decimal amount, Decimal percent) { return amount * 100 / (percent + 100); }

bool scheme_precedes_tax(CalcCode code) { return code == CalcCode::B || code == CalcCode::D; }
bool percentage_precedes_tax(CalcCode code) { return code == CalcCode::B || code == CalcCode::C; }

/// The whole line's value as VAT sees it, before the deal's share is taken.
Decimal value_for_vat(const SaleLine& line, const Deal& deal, Decimal exc_amt) {
    const CalcCode code = calc_code(line.calcode);
    Decimal value = line.sale_price / rate_unit(line);
    const Decimal discount =
        percent_of(deal.paid_share(value).round(2) - exc_amt, line.discount).round(2) + line.disc_amt;
    // When the rate includes the tax, every code but A takes the discount off before the tax is
    // removed; otherwise only B takes it off. A value of 118 with 18 % VAT and a discount of 11.80
    // gives 100 under A and 90 under the others.
    if (line.tax_in_rt)
        value = without_tax(code == CalcCode::A ? value : value - discount, line.ic).round(9);
    else if (code == CalcCode::B)
        value -= discount;
    return value + percent_of(value, line.cst).round(2);
}

/// The line's value in the unit in which GST counts its pieces.
Decimal price_for_gst(const SaleLine& line, Decimal qnt) {
    if (qnt == 0)
        return 0;
    if (counts_loose(line.sale_type))
        return line.sale_price / or_one(line.boxsize);
    // The case size cannot be zero in this branch. A line with counted cases but no quantity is
    // priced by the number of those cases.
    if (rate_per_case(line)) {
        if (in_cases(line))
            return line.sale_price;
        return line.quantity != 0 ? line.sale_price / case_value(line) : line.sale_price * line.case_qnt;
    }
    if (line.rate_of == "P" && in_cases(line))
        return line.sale_price * qnt / or_one(line.quantity);
    return line.sale_price;
}

// With a percentage amount of 10, a fixed discount of 5 and a scheme of 20, and the scheme not
// shown apart, code B deducts 35 and code C 10. Code D deducts 25, or 20 if the rate includes the
// tax, because the fixed discount then stays out.
Decimal gst_deductions(const SaleLine& line, bool show_sep_schm) {
    const CalcCode code = calc_code(line.calcode);
    Decimal deductions = percentage_precedes_tax(code) ? line.disc_per_amt : Decimal{};
    if (!scheme_precedes_tax(code) || (show_sep_schm && !line.tax_in_rt))
        return deductions;
    if (code == CalcCode::B || !line.tax_in_rt)
        deductions += line.disc_amt;
    return deductions + line.scm_amt;
}

// Reads value.qnt, which the caller must set first. Two pieces worth 236 with 36 of VAT in the
// rate and no deal give a rate of 118 - 18 = 100, so prd_amt is 200 and tamt stays 236.
void price_for_ledger(LedgerLineValue& value, const SaleLine& line, const Deal& deal) {
    const Decimal unit = rate_unit(line);
    Decimal rate = divided_or_zero(line.sale_price, line.quantity).round(9);
    if (line.tax_in_rt && value.qnt != 0)
        rate -= (line.vat_amt * unit / value.qnt).round(9);
    value.prd_amt = deal.paid_share((value.qnt * rate / unit).round(2)).round(2);
    value.tamt = divided_or_zero(deal.paid_share(value.qnt * line.sale_price), line.quantity * unit).round(2);
}

} // namespace

DiscountBase discount_base(const QString& disc_calc) {
    // Any text other than "2" or "3", blank included, means Plain.
    if (disc_calc == "2")
        return DiscountBase::LessScheme;
    return disc_calc == "3" ? DiscountBase::LessSchemeWithTax : DiscountBase::Plain;
}

SaleValue sale_value_calc(const SaleLine& line, DiscountBase base) {
    SaleValue value = product_amounts(line, is_retail(line), line.vat_amt, 0);
    value.vat_o_amt = chk_vat_on(line);
    // Must come before add_discounts, which subtracts the excise from its base.
    value.exc_amt = excise(line, value.deal, value.qnt);
    if (has_calc_code(line)) {
        add_discounts(value, line, base, line.vat_amt);
        value.sc_amt = percent_of(value.deal_amt, line.cst).round(2);
    }
    return value;
}

SaleValue gst_sale_value_calc(const SaleLine& line, DiscountBase base) {
    // A job card sells its parts by the loose unit, as the counter does.
    SaleValue value = product_amounts(line, counts_loose(line.sale_type), gst_amounts(line) + line.cess_amt,
                                      line.sale_price);
    // Cess was taken out of the rate above, but it is not part of the tax that LessSchemeWithTax
    // adds to the base.
    if (has_calc_code(line))
        add_discounts(value, line, base, gst_amounts(line));
    return value;
}

Decimal chk_vat_on(const SaleLine& line) {
    const Deal deal = Deal::when_both_are_given(line.free, line.deal);
    const Decimal billed = line.quantity + (line.case_eff ? line.case_qnt * case_value(line) : Decimal{});
    const Decimal qnt = is_retail(line) ? loose_units(line) : billed;
    // For 10 pieces at 5 with 2 free on top, this gives 60 if free goods are taxed and 50 if not.
    const auto taxed = [&](Decimal price) {
        return taxes_free_goods(line) ? (qnt + free_on_top(line.free, line.deal)) * price
                                      : deal.paid_share(qnt * price);
    };

    // Tax on the MRP ignores the sale price, so discounts, excise and the scheme do not lower it.
    if (line.vat_on_mrp)
        return (line.incl_tax ? without_tax(taxed(line.mrp), line.ic) : taxed(line.mrp)).round(2);
    const Decimal value = value_for_vat(line, deal, excise(line, deal, qnt));
    const Decimal scheme = scheme_precedes_tax(calc_code(line.calcode)) ? line.scm_amt : Decimal{};
    // The value stands for the whole line, so multiplying by the quantity calls for a division by
    // the billed one: 10 pieces worth 500 give 10 * 500 / 10 = 500. The scheme comes off after the
    // rounding.
    return divided_or_zero(taxed(value), billed).round(2) - scheme;
}

Decimal chk_gst_on(const SaleLine& line, bool show_sep_schm) {
    const bool loose = counts_loose(line.sale_type);
    const Decimal qnt =
        loose ? loose_units(line)
              : counted_pieces(line) + (in_pieces(line) ? line.quantity : line.quantity * case_value(line));
    const Deal deal = Deal::when_both_are_given(line.free, line.deal);
    const Decimal paid_price = deal.paid_share(price_for_gst(line, qnt)).round(3);

    // An ordinary line relies on its stored product amount; one that counts loose units works it
    // out again from the price.
    Decimal deal_amt = qnt == 0 ? Decimal{} : line.prd_amt;
    if (loose)
        deal_amt = line.tax_in_rt ? paid_price - gst_amounts(line) : paid_price;

    const Decimal taxed_qnt =
        taxes_free_goods(line) ? qnt + free_unless_deal_is_given(line.free, line.deal) : qnt;
    const Decimal deductions = gst_deductions(line, show_sep_schm);

    Decimal taxable;
    // The last two branches add the free pieces. With 10 pieces and 2 free, a product amount of
    // 1000 becomes 12 * 1000 / 10 = 1200 before deductions. A price of 1180 that includes 18 %
    // also gives 1200, as 12 * 1180 without its tax is 12000, divided by 10.
    if (taxed_qnt == qnt)
        taxable = line.tax_in_rt ? (deal_amt - deductions).round(2) : deal_amt.round(2) - deductions;
    else if (line.tax_in_rt)
        taxable = (without_tax(taxed_qnt * paid_price, line.gst) / or_one(qnt)).round(2);
    else
        taxable = taxed_qnt * deal_amt / or_one(qnt) - deductions;
    return taxable + line.vat_eff;
}

Decimal sale_qnt(const SaleLine& line) {
    const Decimal qnt = is_retail(line) ? pieces(line) / or_one(line.boxsize) : pieces(line);
    // The free quantity is added after the division by the box size, so on a retail line it counts
    // as boxes.
    return qnt + free_on_top(line.freedeal);
}

Decimal free_qnt(const SaleLine& line) {
    const Deal deal = Deal::from_freedeal(line.freedeal);
    // A deal's free share is taken from the entered quantity only; counted cases do not enter into
    // it.
    return deal.applies ? entered_pieces(line) * deal.second / deal.third() : free_on_top(line.freedeal);
}

LedgerLineValue sale_value_for_ledger(const SaleLine& line, bool maintain_stock, BillAmounts& bill) {
    const Deal deal = Deal::from_freedeal(line.freedeal);

    LedgerLineValue value;
    value.qnt = pieces(line);
    value.exc_amt = excise(line, deal, value.qnt);
    value.vat_amt = line.vat_amt;
    // Without stock the line's value is taken as it stands, less any VAT it includes, and the
    // deal's share is not applied.
    if (maintain_stock)
        price_for_ledger(value, line, deal);
    else
        value.prd_amt = value.tamt =
            (line.tax_in_rt ? line.sale_price - line.vat_amt : line.sale_price).round(2);
    value.sc_amt = percent_of(value.prd_amt, line.cst).round(2);
    value.disc_amt = percent_of(value.tamt - value.exc_amt, line.discount).round(2) + line.disc_amt;

    bill.prd_amt += value.prd_amt;
    bill.vat_amt += value.vat_amt;
    bill.sc_amt += value.sc_amt;
    // The scheme goes into the bill's discounts but not into the line's. With a discount of 30 and
    // a scheme of 20, the line shows 30 and the bill grows by 50.
    bill.dis_amt += value.disc_amt + line.scm_amt;
    return value;
}

} // namespace stock
