/*
 * Works out the printed amounts of purchase, job card, return and order lines from their stored
 * figures, without touching the database. Purchase, return and order lines follow one pattern:
 * find the charged share of a deal, take included tax out of the price, then combine discounts,
 * taxes and charges into a final amount and a net rate. Many steps round to two places, so moving
 * or merging a rounding can shift a total by a paisa. A return's taxable value has its own
 * calculation, which return_line_values calls last.
 */
#include "billprint/values/other_line_values.h"

#include "billprint/values/line_shares.h"
#include "core/text.h"

namespace billprint {
namespace {

/// A VAT-era purchase's calculation code; a blank or unknown one is valued as "A".
char purchase_code(char calcode) {
    // A lower-case code counts as its capital, so 'b' is valued as 'B'.
    const char code = static_cast<char>(QChar::toUpper(static_cast<char32_t>(calcode)));
    return code == 'B' || code == 'C' || code == 'D' ? code : 'A';
}

} // namespace

LineValues purchase_line_values(const rows::Purch1& line, const PurchaseValuing& valuing) {
    LineValues out;
    const Decimal s = deal_share(line.free, line.deal);
    const char code = purchase_code(line.calcode);
    const Decimal excise = valuing.gst ? Decimal() : (line.quantity * line.exc_rate).round(2);
    out.prop_exc_amt = excise;

    Decimal net = line.pur_price;
    // net is the price without tax and feeds the product amount, while the first discount below
    // starts from pur_price with its tax still inside. A line with zero quantity keeps the tax in
    // net as well.
    if (line.tax_in_rt == 'Y' && !line.quantity.is_zero())
        net -= valuing.gst ? line.vat_amt + line.cst_amt + line.igst_amt : line.vat_amt;
    net = net.round(2);

    Decimal base = (line.pur_price.round(2) * s).round(2);
    if (code != 'D')
        base -= excise;
    // An adjustment percentage takes the place of the discount; under GST the second discount and
    // the amount off are left out with it.
    const Decimal percent = valuing.with_adjustment ? line.adjustment : line.discount;
    const Decimal d1 = ((base * percent).round(2) / 100).round(2);

    out.prop_prod_amt = (net * s).round(2);
    Decimal running = out.prop_prod_amt;
    Decimal d2, cst_shown;
    if (valuing.gst) {
        if (!valuing.with_adjustment)
            d2 = ((base - d1) * line.discount1 / 100).round(2);
        running += -d1 - d2 + line.vat_amt + line.cst_amt + line.igst_amt;
        if (!valuing.with_adjustment)
            running -= line.disc_amt;
    } else {
        const Decimal product = out.prop_prod_amt;
        Decimal second_base = product - excise;
        // The codes differ in when CST and excise enter. Take a product amount of 1000, d1 of 100,
        // no amount off, excise of 50, CST of 2% and a charged share of 1, before VAT and the
        // second discount. 'A' charges CST on the undiscounted amount: 1000 + 20 - 100 = 920. 'B'
        // adds excise before CST: 950 + 19 = 969. 'C' adds no excise: 900 + 18 = 918. 'D' adds it
        // after CST: 918 + 50 = 968.
        switch (code) {
        case 'A':
            cst_shown = (second_base * line.cst / 100).round(2);
            running += (product * line.cst / 100).round(2);
            running -= d1 + line.disc_amt;
            break;
        case 'B':
            running -= d1 + line.disc_amt;
            running += excise;
            cst_shown = (running * line.cst / 100).round(2);
            running += cst_shown;
            break;
        case 'C':
            running -= d1 + line.disc_amt;
            cst_shown = (running * line.cst / 100).round(2);
            running += cst_shown;
            break;
        default: // 'D'
            second_base = product;
            running -= d1 + line.disc_amt;
            cst_shown = (running * line.cst / 100).round(2);
            running += cst_shown;
            running += (line.quantity * line.exc_rate * s).round(2);
            break;
        }
        running += line.vat_amt;
        // The second discount is worked on the product amount, less excise except under 'D', and
        // not on what the first discount left.
        d2 = (second_base * line.discount1 / 100).round(2);
        running -= d2;
    }
    running += line.oth_charge;
    out.prop_final_amt = running;
    out.prop_disc_amt = d1 + d2 + (valuing.with_adjustment ? Decimal() : line.disc_amt);
    // Free goods on top spread the cost: 1200 for 10 paid and 2 free comes to 100 each. In a deal
    // they already lie inside the quantity, so nothing is added.
    out.prop_net_rate = share(running, line.quantity + free_on_top(line.free, line.deal)).round(4);

    if (!valuing.gst) {
        out.prop_cst_amt = cst_shown;
        out.prop_vat_amt = line.vat_amt;
    } else if (!valuing.out_state) {
        // Under GST the stored VAT and CST columns carry the SGST and CGST amounts.
        out.prop_sgst_amt = line.vat_amt;
        out.prop_cgst_amt = line.cst_amt;
    } else {
        out.prop_igst_amt = line.igst_amt;
    }

    const Decimal fixed = leading_number(line.net_rate);
    // A fixed net rate replaces the worked amounts and clears the discounts; the tax fields set
    // above stay as they are.
    if (!fixed.is_zero()) {
        out.prop_prod_amt = out.prop_final_amt = fixed * line.quantity;
        out.prop_net_rate = fixed;
        out.prop_scm_amt = out.prop_disc_amt = out.prop_disc1_amt = 0;
    }
    return out;
}

LineValues job_line_values(const rows::JcardDet& line, bool gst) {
    LineValues out;
    out.prop_disc_amt = (line.amt * line.discount / 100).round(2);
    if (gst) {
        // amt includes the taxes: 118 with 9 and 9 leaves a product amount of 100, while the
        // discount above is a percentage of the full 118.
        out.prop_prod_amt = line.amt - line.tax_amt - line.cgst_amt;
        out.prop_sgst_amt = line.tax_amt;
        out.prop_cgst_amt = line.cgst_amt;
        out.prop_vat_on = out.prop_prod_amt - out.prop_disc_amt;
    } else {
        out.prop_prod_amt = line.amt - line.tax_amt;
        out.prop_vat_amt = line.tax_amt;
    }
    return out;
}

namespace {

/// The return quantity: loose units on a retail return, cases by the quantity unit otherwise.
Decimal return_quantity(const rows::Return2& line, const ReturnValuing& valuing, const CaseParts& parts) {
    // 2 packs with a box size of 10 and 3 loose units make 23; a box size of 0 counts as 1.
    if (valuing.retail)
        return line.case_qnt * or_one(Decimal(line.boxsize)) + line.quantity;
    // 3 cases of size 12 make 36; a case size without a number leaves the quantity as it stands.
    if (line.qnt_unit == 'C' && !parts.a.is_zero())
        return line.quantity * parts.a;
    return line.quantity;
}

/// The rate of one counted unit: a retail return's rate is for a pack.
Decimal unit_rate(const rows::Return2& line, const ReturnValuing& valuing) {
    const Decimal rate = leading_number(line.rate);
    return valuing.retail ? rate / or_one(Decimal(line.boxsize)) : rate;
}

// An unfilled column, blank or NUL, counts as the given letter, so a line without a quantity unit
// is read as 'P'.
bool blank_or(char value, char letter) { return value == ' ' || value == '\0' || value == letter; }

} // namespace

// The rate is first raised to the amount of the whole line, so that discounts given for the line
// can come off it, then brought back to one unit and multiplied by the taxed quantity x.
Decimal return_taxable_value(const rows::Return2& line, const ReturnValuing& valuing, Decimal scheme_total,
                             Decimal running_scheme) {
    const CaseParts parts(line.casesize);
    const Decimal q = return_quantity(line, valuing, parts);
    const Decimal s = deal_share(line.free, line.deal);
    const Decimal excise = (s * line.exc_rate).round(9);
    const bool on_free = line.tax_o_free == 'Y';
    // Free goods on top join the taxed quantity only outside GST and when tax_o_free is 'Y'.
    const Decimal x = valuing.gst || !on_free ? q : q + free_on_top(line.free, line.deal);

    // Tax on the MRP ignores the rate, the discounts and the scheme. An inclusive value of 112
    // with ic at 12 gives 100.
    if (!valuing.gst && line.vat_on == 'M' && !valuing.retail) {
        Decimal value = x * line.mrp;
        if (line.incl_tax == 'Y')
            value = value * 100 / (100 + line.ic);
        if (!on_free)
            value *= s;
        return value.round(2);
    }

    // A zero quantity stands for one unit here, and the same divisor brings the amount back to a
    // unit later, so neither step divides by zero.
    Decimal v = unit_rate(line, valuing) * or_one(q);
    if (line.rate_of == 'C' && !parts.a.is_zero())
        v /= parts.a;
    const Decimal w = (v * s).round(2);
    Decimal d1 =
        ((w - excise - (valuing.disc_calc == "2" ? running_scheme : Decimal())) * line.discount / 100)
            .round(2);
    const Decimal d2 = line.disc_amt;
    const char code = line.calcode;
    Decimal u = v;
    // Discounts come off before the tax is taken out, as both are part of the inclusive price:
    // with code 'C', v at 1180, d1 at 118 and GST at 18, (1180 - 118) * 100 / 118 is 900. The
    // subtraction at the end is skipped for such lines, or the discounts would count twice.
    if (line.tax_in_rt == 'Y') {
        if (code == 'B')
            d1 += d2;
        if (code == 'B' || code == 'D')
            d1 += scheme_total;
        const Decimal t = valuing.gst ? line.gst : line.ic;
        u = ((code == 'A' ? v : v - d1) * 100 / (100 + t)).round(9);
    }
    u += (w * line.cst / 100).round(2);
    u /= or_one(q);
    // When free goods are taxed the charged share is left out, so the free part of a deal is taxed
    // too.
    Decimal value = on_free ? (x * u).round(2) : (x * s * u).round(2);
    // 'A' leaves the value undiscounted. With 1000, d1 of 100, d2 of 20 and a scheme of 30, 'B'
    // gives 850 and 'C', which takes off d1 alone, gives 900.
    if (line.tax_in_rt != 'Y') {
        if (code == 'B' || code == 'C')
            value -= d1;
        if (code == 'B' || code == 'D')
            value -= d2;
        if (code == 'B' || code == 'D')
            value -= scheme_total;
    }
    return value;
}

LineValues return_line_values(const rows::Return2& line, const ReturnLineTerms& terms,
                              const ReturnValuing& valuing) {
    LineValues out;
    const CaseParts parts(line.casesize);
    const Decimal q = return_quantity(line, valuing, parts);
    const Decimal s = deal_share(line.free, line.deal);
    const Decimal rate = leading_number(line.rate);
    const Decimal stored_scheme = leading_number(line.scm_amt);
    // Only a return printed alone uses its looked-up scheme; otherwise an empty one stands in.
    const SaleScheme scheme = valuing.printed_alone && terms.scheme ? *terms.scheme : SaleScheme{};

    const StoredTaxes taxes = stored_taxes(valuing.gst, valuing.out_state, line.vat_amt,
                                           leading_number(line.cst_amt), line.igst_amt);
    const auto& [vat, sgst, cgst, igst] = taxes;
    const Decimal line_tax = taxes.total();
    const Decimal amount_off = line.calcode == 'A' && !valuing.amount_off_under_a ? Decimal() : line.disc_amt;

    // A retail return's rate is per pack and its quantity in loose units, so both rates are per unit.
    const Decimal unit = unit_rate(line, valuing);
    out.prod_rate = unit;
    Decimal gross, product;
    if (valuing.keeps_stock) {
        // Loose units are worth their share of the pack's rate to the paisa, as the books credit them; the
        // rate of one unit, cut to a few places first, could make them a paisa less.
        const Decimal per = valuing.retail                              ? or_one(Decimal(line.boxsize))
                            : line.rate_of == 'C' && !parts.a.is_zero() ? parts.a
                                                                        : Decimal(1);
        // Multiplying before dividing matters: 3 loose units from a pack of 3 at 100 give 300 / 3
        // = 100, where a unit rate cut to 33.33 would give 99.99.
        const Decimal base = (q * rate / per).round(2);
        gross = (base * s).round(2);
        product = gross;
    } else {
        // Without stock keeping the rate itself is the line's amount, and neither quantity nor
        // deal enters.
        gross = product = rate;
    }
    // gross keeps the tax, so the discounts are worked on the inclusive amount while product is
    // net of it.
    if (line.tax_in_rt == 'Y')
        product -= line_tax;

    Decimal discount_base = gross - (valuing.disc_calc == "2" ? stored_scheme : Decimal());
    Decimal running = product, excise, cst_amount, d1, d2;
    if (!valuing.gst) {
        excise = is_deal(line.free, line.deal) ? ((line.quantity * s).round(2) * line.exc_rate).round(2)
                                               : (line.quantity * line.exc_rate).round(2);
        // Under 'A' CST is charged before the discount, otherwise after it: a product amount of
        // 1000 with 10% off and 2% CST carries 20 or 18.
        if (line.calcode == 'A') {
            d1 = ((discount_base - excise) * line.discount / 100).round(2);
            cst_amount = running * line.cst / 100;
            running += cst_amount + vat;
            running -= gross * line.discount / 100;
        } else {
            d1 = (discount_base * line.discount / 100).round(2);
            running -= d1;
            cst_amount = running * line.cst / 100;
            running += cst_amount + vat;
        }
        d2 = ((line.disc_mth == 1 ? discount_base : discount_base - d1) * line.discount1 / 100).round(2);
    } else {
        // Taking the amount off first makes both percentage discounts smaller.
        if (line.dis_pr_mth == 2)
            discount_base -= amount_off;
        d1 = ((discount_base * line.discount).round(2) / 100).round(2);
        // With disc_mth 1 both percentages apply to the same base, otherwise the second applies to
        // what the first left: for 10% and 5% on 1000, d2 is 50 or 45.
        d2 = ((line.disc_mth == 1 ? discount_base : discount_base - d1) * line.discount1 / 100).round(2);
        running += line_tax - d1 - d2 - amount_off;
    }

    Decimal scheme_by_rate, scheme_by_percent;
    if (!scheme.amount.is_zero()) {
        const int unit_code = blank_or(line.qnt_unit, 'P') ? terms.unit_code1 : terms.unit_code2;
        const bool in_second = unit_code != 0 && unit_code == terms.unit_code2;
        const Decimal a = or_one(parts.a);
        // The factor converts the line's units to the scheme's. With case size "10", 25 first
        // units under a scheme of 5 per second unit give 5 * 25 / 10 = 12.5, and 3 second units
        // under a scheme per first unit count as 30. An item whose two codes are equal counts as
        // being in the second unit.
        const Decimal factor = scheme.per_second_unit ? (in_second ? Decimal(1) : parts.b / a)
                                                      : (in_second ? a / parts.b : Decimal(1));
        const Decimal units = line.quantity + free_on_top(line.free, line.deal);
        scheme_by_rate = (scheme.amount * units * factor).round(2);
    }
    // Under "2" and "3" the scheme percentage is taken on gross even when the scheme is marked as
    // coming after discounts.
    const bool scheme_first = valuing.disc_calc == "2" || valuing.disc_calc == "3";
    scheme_by_percent =
        ((scheme.after_discounts && !scheme_first ? gross - d1 - amount_off : gross) * scheme.per / 100)
            .round(2);

    out.oth_chr_pr_amt = leading_number(line.oth_chr_am);
    out.ad_chr_p_unit = line.oth_charge;
    // The scheme amount stored on the line is what reduces the total; the amounts worked out from
    // the looked-up scheme are only put out beside it.
    running += -stored_scheme + out.oth_chr_pr_amt + line.oth_charge;
    out.amtwodis = running + d1 + amount_off;
    out.prop_scm_per_amt = scheme_by_percent;

    // With 'Y' just the unit rate, the charges, amtwodis, the percentage scheme and the taxable
    // value are given; the other fields keep their defaults.
    if (line.not_to_stl != 'Y') {
        out.prop_scm_per_and_amt = scheme.on_amt;
        out.prop_prod_amt = product;
        out.prop_exc_amt = valuing.gst ? Decimal() : excise;
        out.prop_scm_amt = scheme_by_rate;
        out.prop_final_amt = running;
        out.prop_disc_amt = d1 + d2;
        out.prop_disc1_amt = amount_off;
        out.prop_net_rate = share(running, line.quantity + free_on_top(line.free, line.deal));
        out.prop_vat_amt = vat;
        out.prop_cst_amt = valuing.gst ? Decimal() : cst_amount;
        out.prop_sgst_amt = sgst;
        out.prop_cgst_amt = cgst;
        out.prop_igst_amt = igst;
    }
    out.prop_vat_on = return_taxable_value(line, valuing, stored_scheme, 0);
    return out;
}

LineValues order_line_values(const rows::Order2& line, const OrderLineTerms& terms, bool out_state) {
    LineValues out;
    const CaseParts parts(line.casesize);
    // A blank case size converts as a case of 1, while c stays 0 and so switches per-case rating
    // off.
    const Decimal a = parts.blank ? Decimal(1) : parts.a, b = parts.b;
    const Decimal c = parts.a;
    const bool per_case = line.rate_of == 'C' && !c.is_zero();
    const Decimal q = blank_or(line.qnt_unit, 'P') ? line.quantity : line.quantity * a;
    const Decimal k = deal_share(line.free, line.deal);
    const Decimal g = line.vat_amt;

    Decimal taxes;
    if (out_state) {
        out.prop_igst_amt = g;
    } else {
        // The stored tax is the total of both parts; the halves are not rounded, so they still add
        // up to it.
        out.prop_sgst_amt = out.prop_cgst_amt = g / 2;
    }
    taxes = g;

    Decimal r;
    // A line with cases but no quantity has nothing to divide by, so its price is taken as the
    // rate; with neither, r stays 0.
    if (!(line.quantity + line.case_qnt).is_zero())
        r = line.quantity.is_zero() ? line.pur_price : (line.pur_price / line.quantity).round(9);
    // Dividing by k offsets the multiplication by k below, so the whole stored tax comes off the
    // product amount. For 10 units priced at 1180 with tax of 180 and k of 1, r goes from 118 to
    // 100.
    if (line.tax_in_rt == 'Y' && !q.is_zero())
        r -= ((per_case ? g * c : g) / q / k).round(9);

    const Decimal base = (per_case ? q * r / c : q * r).round(2);
    out.prop_prod_amt = (base * k).round(2);
    out.prop_disc_amt = leading_number(line.disc_per_amt);
    out.prop_final_amt = out.prop_prod_amt + taxes - out.prop_disc_amt;
    out.amtwodis = out.prop_final_amt + out.prop_disc_amt;

    if (terms.scheme && !terms.scheme->amount.is_zero()) {
        const Decimal units = line.quantity + (is_blank(line.deal) ? leading_number(line.free) : Decimal());
        const int unit = blank_or(line.qnt_unit, 'P') ? terms.unit_code1 : terms.unit_code2;
        const bool in_second = unit != 0 && unit == terms.unit_code2;
        const Decimal factor = terms.scheme->per_second_unit ? (in_second ? Decimal(1) : b / a)
                                                             : (in_second ? a / b : Decimal(1));
        out.prop_scm_amt = (terms.scheme->amount * units * factor).round(2);
    }
    // on_amt is passed on even when the scheme has no amount per unit.
    if (terms.scheme)
        out.prop_scm_per_and_amt = terms.scheme->on_amt;

    const bool case_rated = line.rate_of == 'C' && !parts.blank;
    // A per-case rate is for a case of c units: multiplied before the division, so it stays exact.
    const auto per_rate = [&](Decimal value, Decimal units) {
        // 2400 for 24 units in cases of 12 gives 2400 * 12 / 24 = 1200 per case.
        return (case_rated ? value * c : value) / units;
    };
    if (!q.is_zero())
        out.prop_net_rate = per_rate(out.prop_final_amt, q);
    // These rates divide by the quantity as it stands on the line, where prop_net_rate divides by
    // the converted q. mnet_rate_q applies no per-case factor.
    if (!line.quantity.is_zero()) {
        out.rateplustax = per_rate(base + taxes, line.quantity);
        out.ratemindisplustax = per_rate(base + taxes - out.prop_disc_amt, line.quantity);
        if (!q.is_zero())
            out.mnet_rate_q = out.prop_final_amt / line.quantity;
    }
    return out;
}

} // namespace billprint
