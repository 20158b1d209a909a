/*
 * Values one sale line: the quantity and deal share come first, then the taxable value, the stored
 * taxes, the rate and a running sum that ends as the final amount. The public taxable-value
 * functions both go through `taxable`, which differs for them by two flags. The main function
 * reads the line, its terms and the document's settings, and fills its result step by step, so
 * several steps use the rate or the sum as it stands at that point. Nothing is kept between calls.
 */
#include "billprint/values/sale_line_values.h"

#include "billprint/values/line_shares.h"
#include "core/text.h"

namespace billprint {
namespace {

// A zero character counts as blank just as a space does, so an unset unit is treated like the
// given letter.
bool blank_or(char value, char letter) { return value == ' ' || value == '\0' || value == letter; }

Decimal deal_share(const SaleLine& line) { return billprint::deal_share(line.free, line.deal); }
bool is_deal(const SaleLine& line) { return billprint::is_deal(line.free, line.deal); }
Decimal free_on_top(const SaleLine& line) { return billprint::free_on_top(line.free, line.deal); }

bool retail(const SaleValuing& valuing) { return valuing.sale_type == 'R' || valuing.sale_type == 'J'; }

/// The sold quantity by which the taxable value is reckoned.
Decimal taxed_base_quantity(const SaleLine& line, const SaleValuing& valuing, const CaseParts& parts) {
    if (retail(valuing))
        return boxed_units(line.case_qnt, line.boxsize) + line.quantity;
    // Cases count only with the case effect on: 2 cases with parts.a 10 and parts.b 1 give 20, and
    // 5 loose pieces then make 25.
    Decimal p = valuing.case_eff ? line.case_qnt * parts.a / parts.b : Decimal();
    // Without the unit column the unit is ignored here, while `sale_quantity` still heeds it: 3 of
    // unit 'C' with parts.a 10 are 3 here and 30 there.
    if (blank_or(line.qnt_unit, 'P') || !valuing.qunit_col)
        return p + line.quantity;
    return p + line.quantity * parts.a;
}

/// The sale quantity q that the line's amounts are reckoned on.
Decimal sale_quantity(const SaleLine& line, const SaleValuing& valuing, const CaseParts& parts) {
    if (retail(valuing))
        return boxed_units(line.case_qnt, line.boxsize) + line.quantity;
    Decimal q = valuing.case_eff ? line.case_qnt * parts.a / parts.b : Decimal();
    return q + (blank_or(line.qnt_unit, 'P') ? line.quantity : line.quantity * parts.a);
}

// The test for zero matters because callers divide by parts.a once this holds.
bool per_case(const SaleLine& line, const CaseParts& parts) {
    return line.rate_of == 'C' && !parts.a.is_zero();
}

} // namespace

// Leaves `unsaved` false, so the fields meant for window lines keep their defaults. `oth_chr_am`
// stays text, because later steps ask whether it is blank and not only what number it holds.
SaleLine SaleLine::from_row(const rows::COrder1& row) {
    SaleLine line;
    line.quantity = row.quantity;
    line.case_qnt = row.case_qnt;
    line.boxsize = row.boxsize;
    line.casesize = row.casesize;
    line.qnt_unit = row.qnt_unit;
    line.rate_of = row.rate_of;
    line.free = row.free;
    line.deal = row.deal;
    line.sale_price = row.sale_price;
    line.tax_in_rt = row.tax_in_rt;
    line.tax_o_free = row.tax_o_free;
    line.vat_on = row.vat_on;
    line.incl_tax = row.incl_tax;
    line.mark_chr = row.mark_chr;
    line.exc_rate = row.exc_rate;
    line.mrp = row.mrp;
    line.vat_amt = row.vat_amt;
    line.cst_amt = leading_number(row.cst_amt);
    line.igst_amt = row.igst_amt;
    line.ic = row.ic;
    line.cst = row.cst;
    line.gst = row.gst;
    line.cess_per = leading_number(row.oth_chr_pr);
    line.disc_per_amt = leading_number(row.disc_per_amt);
    line.disc_amt = row.disc_amt;
    line.discount = row.discount;
    line.scm_amt = leading_number(row.scm_amt);
    line.oth_chr_am = row.oth_chr_am;
    line.ad_chr_per_u = leading_number(row.ad_chr_per_u);
    line.s_rec_no = row.s_rec_no;
    return line;
}

namespace {

/// The taxable value of a sale line; `window_gst` works it out as the sale window does for a GST line.
TaxableValue taxable(const SaleLine& line, SaleValuing valuing, Decimal scheme_total, Decimal tax_effect,
                     bool actual_scheme, bool window_gst) {
    // `valuing` is taken by value, so forcing GST here does not reach the caller's settings.
    if (window_gst)
        valuing.gst = true;
    const CaseParts parts(line.casesize);
    const Decimal p = taxed_base_quantity(line, valuing, parts);
    const Decimal s = deal_share(line);
    // Excise enters only the base of the percentage discount below; it is not itself part of the
    // value.
    const Decimal excise = valuing.gst ? Decimal() : (line.exc_rate * s).round(9);
    TaxableValue result;

    // Each return passes through here, so a line marked 'W' ends with no taxable value, while its
    // MRP bases are kept.
    const auto marked = [&](TaxableValue value) {
        if (line.mark_chr == 'W')
            value.value = 0;
        return value;
    };

    // Here the line's amount is the taxable value, and quantity, discounts, scheme and tax effect
    // play no part. Included tax is taken out by `ic`: 105 at 5 percent gives 100.
    if (valuing.sale_type == 'N' || !valuing.keeps_stock) {
        Decimal amount = line.unsaved ? line.prd_amt : line.sale_price;
        if (line.tax_in_rt == 'Y')
            amount = (amount * 100 / (100 + line.ic)).round(2);
        result.value = amount;
        return marked(result);
    }

    const bool tax_on_free = valuing.vat_on_fr || line.tax_o_free == 'Y';
    // x is the quantity the value is reckoned on; `charged` and `free` serve only the MRP bases.
    // When free goods are not taxed, x leaves them out, `free` stays zero and the share s is
    // applied later.
    Decimal x = p, charged = line.quantity * s, free;
    if (tax_on_free) {
        if (line.unsaved) {
            x = p + free_on_top(line);
            charged = 0;
        } else {
            x = p + free_on_top(line);
            // With both texts filled, the free goods lie within the quantity: 12 at a share of
            // 0.75 are 9 charged and 3 free. Otherwise the whole quantity is charged and the free
            // text gives the number on top.
            if (!is_blank(line.free) && !is_blank(line.deal)) {
                free = line.quantity - charged;
            } else {
                charged = line.quantity;
                free = leading_number(line.free);
            }
        }
    }

    // Tax on MRP before GST rests on quantity and MRP alone, so this returns before any discount,
    // scheme or tax effect is reckoned.
    if (!valuing.gst && line.vat_on == 'M' && !retail(valuing)) {
        const auto inclusive = [&](Decimal amount) {
            return line.incl_tax == 'Y' ? amount * 100 / (100 + line.ic) : amount;
        };
        Decimal value = inclusive(x * line.mrp);
        // When free goods are taxed, the share must not cut the value, since their tax is due on
        // the full quantity.
        if (!tax_on_free)
            value *= s;
        result.value = value.round(2);
        result.charged_mrp_base = inclusive(charged * line.mrp).round(2);
        result.free_mrp_base = inclusive(free * line.mrp).round(2);
        return marked(result);
    }

    Decimal v;
    // v is the goods value for p units. A saved line's `sale_price` is in most cases already an
    // amount, whereas a window line holds a rate that must be multiplied by the quantity.
    if (!line.unsaved) {
        if (p.is_zero())
            v = 0;
        else if (retail(valuing))
            v = line.sale_price / or_one(line.boxsize);
        else if (per_case(line, parts))
            v = line.qnt_unit == 'C'       ? line.sale_price
                : !line.quantity.is_zero() ? line.sale_price / parts.a
                                           : line.sale_price * line.case_qnt;
        else if (line.rate_of == 'P' && line.qnt_unit == 'C')
            v = line.sale_price * or_one(p) / or_one(line.quantity);
        else
            v = line.sale_price;
    } else if (retail(valuing)) {
        // The retail price is per box: 100 with a box size of 10 and p of 25 gives 250.
        v = line.sale_price * p / or_one(line.boxsize);
    } else if (per_case(line, parts)) {
        // The price is per case: 240 with parts.a 12 and p of 30 gives 600.
        v = line.sale_price * p / parts.a;
    } else {
        v = line.sale_price * or_one(p);
    }

    // A window line without quantity must start from zero, because v is built with or_one(p) and
    // not with p itself.
    const Decimal w = window_gst && p.is_zero() ? Decimal() : (v * s).round(3);
    // With "2" the scheme comes off before the percentage: on 1000 without excise, a scheme of 50
    // and a discount of 10 percent give 95. With another setting they give 100.
    Decimal d1 =
        ((w - excise - (valuing.disc_calc == "2" ? scheme_total : Decimal())) * line.discount / 100).round(2);
    const Decimal d2 = line.disc_amt;
    const Decimal t = valuing.gst ? line.gst + line.cess_per : line.ic;
    const char code = valuing.calcode;
    const bool known_code = code == 'A' || code == 'B' || code == 'C' || code == 'D';

    if (line.tax_in_rt == 'Y') {
        // From here d1 gathers all that comes off before the tax is taken out: code B adds the
        // fixed discount and the scheme, D the scheme only, and C leaves the percentage discount
        // alone.
        if (code == 'B')
            d1 += d2;
        if (code == 'B' || code == 'D')
            d1 += scheme_total;
        Decimal u = v;
        // With a code other than A to D, u stays the plain goods value, so neither tax nor
        // discount is taken out of it.
        if (known_code) {
            // Code A keeps w whole. For the others a w of 1100 less a d1 of 50 leaves 1050, which
            // at a t of 5 gives 1000.
            const Decimal kept = code == 'A' ? w : w - d1 + (window_gst ? tax_effect : Decimal());
            u = (kept * 100 / (100 + t)).round(9);
            if (!valuing.gst)
                u += (w * line.cst / 100).round(2);
        }
        // u becomes a value per unit and is then spread over x, so taxed free goods raise the
        // value: 1000 over a p of 10 and an x of 12 gives 1200.
        u /= or_one(p);
        result.value = x * u;
        // The window has already counted the tax effect inside the inclusive amount, so adding it
        // here would count it twice.
        if (!window_gst)
            result.value += tax_effect;
    } else {
        Decimal u = v;
        if (!valuing.gst)
            u += (w * line.cst / 100).round(2);
        u /= or_one(p);
        // The share applies only when x leaves out free goods; with them taxed, x already covers
        // the full quantity.
        result.value = tax_on_free ? x * u : x * s * u;
        if (code == 'B' || code == 'C')
            result.value -= d1;
        if (code == 'B' || code == 'D')
            result.value -= d2;
        // Callers that pass false still let the scheme lower the discount base through d1, but not
        // the value directly.
        if (actual_scheme && (code == 'B' || code == 'D'))
            result.value -= scheme_total;
        result.value += tax_effect;
    }
    return marked(result);
}

} // namespace

TaxableValue sale_taxable_value(const SaleLine& line, const SaleValuing& valuing, Decimal scheme_total,
                                Decimal tax_effect, bool actual_scheme) {
    return taxable(line, valuing, scheme_total, tax_effect, actual_scheme, false);
}

Decimal gst_taxable_value(const SaleLine& line, const SaleValuing& valuing, Decimal scheme_total,
                          Decimal tax_effect) {
    return taxable(line, valuing, scheme_total, tax_effect, false, true).value;
}

// Amounts that do not apply stay at zero, so `total` counts just the taxes in force; for a supply
// outside the state the VAT and CST amounts are ignored.
StoredTaxes stored_taxes(bool gst, bool out_state, Decimal vat_amt, Decimal cst_amt, Decimal igst_amt) {
    if (!gst)
        return {.vat = vat_amt};
    if (!out_state)
        return {.sgst = vat_amt, .cgst = cst_amt};
    return {.igst = igst_amt};
}

Decimal sale_line_quantity(const SaleLine& line, const SaleValuing& valuing) {
    return sale_quantity(line, valuing, CaseParts(line.casesize)) + free_on_top(line);
}

// Two cases with parts.a 10 and parts.b 1, 5 pieces and a free text of "3" make 28. A text with a
// plus sign, such as "10+1", describes a deal and adds nothing.
Decimal calc_qnt1(const QString& casesize, char case_eff, char qnt_unit, Decimal quantity,
                  const QString& freedeal, Decimal case_qnt) {
    const CaseParts parts(casesize);
    Decimal total = case_eff == 'Y' ? case_qnt * parts.a / parts.b : Decimal();
    total += blank_or(qnt_unit, 'P') ? quantity : quantity * parts.a;
    if (!freedeal.contains('+'))
        total += leading_number(freedeal);
    return total;
}

SaleLineResult sale_line_values(const SaleLine& line, const SaleLineTerms& terms,
                                const SaleValuing& valuing) {
    const CaseParts parts(line.casesize);
    const Decimal q = sale_quantity(line, valuing, parts);
    const Decimal s = deal_share(line);
    const bool deal = is_deal(line);
    const Decimal other_charge = leading_number(line.oth_chr_am);
    SaleLineResult result;
    LineValues& out = result.values;

    out.oth_chr_pr_amt = other_charge;
    const SaleScheme scheme = terms.scheme.value_or(SaleScheme{});

    // In a deal the charged quantity is rounded before the rate is applied: 12 at a share of 0.75
    // and a rate of 1.5 give 13.5 instead of 18.
    out.prop_exc_amt = deal ? ((q * s).round(2) * line.exc_rate).round(2) : (q * line.exc_rate).round(2);

    // Merged lines use the amount stored on the line, even when a scheme row was read as well.
    const Decimal scheme_total = valuing.item_in_one ? line.scm_amt
                                 : terms.scheme      ? scheme.on_amt
                                                     : Decimal();
    out.prop_scm_per_and_amt = scheme_total;

    const TaxableValue taxable =
        sale_taxable_value(line, valuing, scheme_total, line.unsaved ? Decimal() : terms.tax_effect, true);
    out.prop_vat_on = taxable.value;
    if (!line.unsaved && !is_blank(line.oth_chr_am) && valuing.charge_taxed)
        out.prop_vat_on += other_charge;

    // These stay zero unless the value was worked out on MRP, as only that branch fills the two
    // bases.
    result.genvat_on = taxable.charged_mrp_base;
    result.gen_vat = (taxable.charged_mrp_base * line.ic / 100).round(2);
    result.freevat_on = taxable.free_mrp_base;
    result.free_vat = (taxable.free_mrp_base * line.ic / 100).round(2);

    // The taxes stored with the line, and the whole of them.
    const StoredTaxes taxes =
        stored_taxes(valuing.gst, valuing.out_state, line.vat_amt, line.cst_amt, line.igst_amt);
    const auto& [vat, sgst, cgst, igst] = taxes;
    const Decimal line_tax = taxes.total();

    // The rate r, and the gross rate g that keeps included tax.
    Decimal r, g;
    if (!(line.quantity + line.case_qnt).is_zero()) {
        if (line.unsaved && retail(valuing)) {
            g = line.sale_price / or_one(line.boxsize);
            r = g.round(9);
        } else if (line.unsaved) {
            r = g = line.sale_price;
        } else if (retail(valuing)) {
            g = share(line.sale_price, q) / or_one(line.boxsize);
            r = g.round(9);
        } else if (!line.quantity.is_zero()) {
            // A saved line holds an amount, so the rate has to be won back: 500 for a quantity of
            // 20 is 25.
            g = line.sale_price / line.quantity;
            r = g.round(9);
        } else {
            r = g = line.sale_price;
        }
    }
    // Stored before included tax comes off r, so the printed rate still contains it.
    out.prod_rate = r;

    if (line.tax_in_rt == 'Y' && !q.is_zero()) {
        const Decimal tax = valuing.gst ? line_tax + other_charge : vat;
        Decimal per_unit = share(tax / q, s);
        // The tax was divided by units, but r is per case here: 2 a unit with parts.a 12 takes 24
        // off.
        if (per_case(line, parts))
            per_unit *= parts.a;
        r -= per_unit.round(9);
    }

    Decimal base, gross, running;
    if (valuing.keeps_stock) {
        if (per_case(line, parts)) {
            base = (q * r / parts.a).round(2);
            gross = (q * g * s / parts.a).round(2);
        } else {
            // Rounding twice can carry: if halves go up, 10.0046 becomes 10.005 and then 10.01,
            // where one rounding gives 10.00.
            base = (q * r).round(3).round(2);
            gross = (q * g * s).round(2);
        }
        out.prop_prod_amt = (base * s).round(2);
        running = out.prop_prod_amt;
    } else {
        out.prop_prod_amt = r;
        gross = g.round(2);
        running = g;
    }
    // Held back before taxes and discounts change the sum, so that the CST and adjustment
    // percentages are reckoned on the goods alone.
    const Decimal start = running;

    if (!valuing.gst)
        out.prop_cst_amt = (start * line.cst / 100).round(2);

    Decimal d;
    if (line.unsaved)
        d = line.prd_disc - line.disc_amt;
    else if (valuing.with_adjustment && terms.adjustment)
        d = (start * *terms.adjustment / 100).round(2);
    else
        d = line.disc_per_amt;
    out.prop_disc_amt = d;
    out.prop_disc1_amt = line.disc_amt;

    running += (valuing.gst ? Decimal() : out.prop_cst_amt) + line_tax;
    running -= d + line.disc_amt + line.scm_amt;
    running += other_charge + terms.tax_effect;
    // Adds back both discounts but not the scheme, and must come before the additional charge
    // joins the sum.
    out.amtwodis = running + d + line.disc_amt;

    // The scheme amounts worked out here are only reported; the sum is reduced by `scm_amt` above.
    if (valuing.keeps_stock) {
        const int unit = line.unsaved                   ? line.qnt_u_cd
                         : blank_or(line.qnt_unit, 'P') ? terms.unit_code1
                                                        : terms.unit_code2;
        const int second = line.unsaved ? line.unit2_cd : terms.unit_code2;
        if (!scheme.amount.is_zero()) {
            const Decimal units =
                line.quantity + (is_blank(line.deal) ? leading_number(line.free) : Decimal());
            // Code 0 means no unit, so two unset codes must not count as a match.
            const bool in_second = unit != 0 && unit == second;
            const Decimal a = or_one(parts.a);
            // Brings the line's units to those of the scheme rate. With parts.a 12 and parts.b 1,
            // 24 pieces at 10 per second unit give 20, and 2 second units at 10 per first unit
            // give 240.
            const Decimal factor = scheme.per_second_unit ? (in_second ? Decimal(1) : parts.b / a)
                                                          : (in_second ? a / parts.b : Decimal(1));
            out.prop_scm_amt = (scheme.amount * units * factor).round(2);
        }
        const bool scheme_first = valuing.disc_calc == "2" || valuing.disc_calc == "3";
        const Decimal on = scheme.after_discounts && !scheme_first ? gross - d - line.disc_amt : gross;
        out.prop_scm_per_amt = (on * scheme.per / 100).round(2);
    }

    const Decimal total_quantity = sale_line_quantity(line, valuing);
    // Free goods on top bear this charge too, since the total quantity includes them.
    out.ad_chr_p_unit = total_quantity * line.ad_chr_per_u;
    running += out.ad_chr_p_unit;
    out.prop_final_amt = running;

    const bool case_rated = line.rate_of == 'C' && !parts.blank;
    // Turns an amount into a rate per unit, or per case for a case-rated line: 600 over 30 units
    // is 20, and with parts.a 12 it is 240.
    const auto per_rate = [&](Decimal value, Decimal units) {
        return (case_rated ? value * parts.a : value) / units;
    };
    if (!total_quantity.is_zero())
        out.prop_net_rate = per_rate(running, total_quantity);
    if (!line.quantity.is_zero())
        out.mnet_rate_q = running / line.quantity;
    // Retail rates are shown per box; type 'J' keeps them per unit.
    if (valuing.sale_type == 'R' && !line.boxsize.is_zero()) {
        out.prop_net_rate *= line.boxsize;
        out.mnet_rate_q *= line.boxsize;
    }

    out.prop_vat_amt = vat;
    out.prop_sgst_amt = sgst;
    out.prop_cgst_amt = cgst;
    out.prop_igst_amt = igst;

    if (!line.quantity.is_zero()) {
        // Starts from `base`, which does not yet carry the deal share, unlike the sum behind the
        // net rates.
        const Decimal with_tax = base + line_tax + (valuing.gst ? Decimal() : out.prop_cst_amt);
        out.rateplustax = per_rate(with_tax, line.quantity);
        out.ratemindisplustax = per_rate(with_tax - d - line.disc_amt, line.quantity);
    }
    out.mtot_qnt = total_quantity;
    return result;
}

} // namespace billprint
