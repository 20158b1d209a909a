/*
 * Each test fills a sale line and a valuing by hand, runs them through the valuing functions
 * without a database and compares the amounts with sums worked by hand. The line holds the stored
 * figures, the valuing how the bill counts and taxes them, the terms what a scheme, adjustment or
 * tax effect adds. A saved line's sale price is its value, rate times quantity, while an unsaved
 * one holds the rate itself, so a test must set that mark to match its price. Several tests change
 * one line or valuing between checks, so the order of their statements matters.
 */
#include "billprint/values/sale_line_values.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

// State and sale type stay at their defaults, so a test sets out_state itself when the bill
// crosses the state border.
SaleValuing gst_within(char calcode) {
    SaleValuing valuing;
    valuing.gst = true;
    valuing.calcode = calcode;
    return valuing;
}

// The price given here is that of the whole line unless the test marks it unsaved: 10 and 1000
// make a rate of 100. Figures come as text so that a fraction reaches Decimal exactly.
SaleLine line_of(const char* quantity, const char* sale_price) {
    SaleLine line;
    line.quantity = Decimal(quantity);
    line.sale_price = Decimal(sale_price);
    return line;
}

// Final amount: 1000 - 100 + 54 + 54 = 1008, and over 10 units the net rate is 100.8. With the
// discount put back it is 1108, or 110.8 a unit. The tax stands on 1000 - 100 = 900.
TEST(SaleLineValues, WorkedGstLineWithinTheState) {
    SaleLine line = line_of("10", "1000");
    line.discount = 10;
    line.disc_per_amt = 100;
    line.vat_amt = 54;
    line.cst_amt = 54;
    const SaleLineResult result = sale_line_values(line, {}, gst_within('C'));
    const LineValues& v = result.values;
    EXPECT_EQ(v.prod_rate, 100);
    EXPECT_EQ(v.prop_prod_amt, Decimal("1000"));
    EXPECT_EQ(v.prop_disc_amt, 100);
    EXPECT_EQ(v.prop_final_amt, Decimal("1008"));
    EXPECT_EQ(v.amtwodis, Decimal("1108"));
    EXPECT_EQ(v.prop_vat_on, Decimal("900"));
    EXPECT_EQ(v.prop_net_rate, Decimal("100.8"));
    EXPECT_EQ(v.rateplustax, Decimal("110.8"));
    EXPECT_EQ(v.ratemindisplustax, Decimal("100.8"));
    EXPECT_EQ(v.prop_sgst_amt, 54);
    EXPECT_EQ(v.prop_cgst_amt, 54);
    EXPECT_EQ(v.prop_igst_amt, 0);
}

// The line stores the two halves 54 and 54 as well as the whole 108. Out of state the halves must
// drop out, or the final amount would count the tax twice: 1216 in place of 1108.
TEST(SaleLineValues, InterStateLineSetsOnlyIgst) {
    SaleLine line = line_of("10", "1000");
    line.vat_amt = 54;
    line.cst_amt = 54;
    line.igst_amt = 108;
    SaleValuing valuing = gst_within('A');
    valuing.out_state = true;
    const LineValues v = sale_line_values(line, {}, valuing).values;
    EXPECT_EQ(v.prop_igst_amt, 108);
    EXPECT_EQ(v.prop_sgst_amt, 0);
    EXPECT_EQ(v.prop_cgst_amt, 0);
    EXPECT_EQ(v.prop_final_amt, Decimal("1108"));
}

TEST(SaleLineValues, DealSharesTheValueAndPlainFreeComesOnTop) {
    // 10 charged and 2 free units at 100: the goods' value is 10/12 of all 12, the quantity stays 12.
    SaleLine deal = line_of("12", "1200");
    // With a deal beside it, free holds the 10 charged units and deal the 2 given with them, all
    // inside the quantity of 12: 1200 × 10 ÷ 12 = 1000. Without a deal, as in the plain line
    // below, free is the units given on top: 10 + 2 = 12.
    deal.free = "10";
    deal.deal = "2";
    SaleLineTerms terms;
    terms.scheme = SaleScheme{0, Decimal("1.5"), false, false, 0};
    const LineValues v = sale_line_values(deal, terms, gst_within('A')).values;
    EXPECT_EQ(v.prop_prod_amt, Decimal("1000"));
    EXPECT_EQ(v.mtot_qnt, 12);
    EXPECT_EQ(v.prop_scm_amt, Decimal("18")); // 1.5 on the 12 units, none on top
    EXPECT_EQ(v.prop_vat_on.round(2), Decimal("1000"));

    SaleValuing on_free = gst_within('A');
    on_free.vat_on_fr = true;
    // When free goods are taxed too, the share is not taken and the tax stands on all 12 units,
    // 1200.
    EXPECT_EQ(sale_taxable_value(deal, on_free, 0, 0, true).value, Decimal("1200"));

    SaleLine plain = line_of("10", "1000");
    plain.free = "2";
    const LineValues p = sale_line_values(plain, terms, gst_within('A')).values;
    EXPECT_EQ(p.prop_prod_amt, Decimal("1000"));
    EXPECT_EQ(p.mtot_qnt, 12);
    EXPECT_EQ(p.prop_scm_amt, Decimal("18"));
    // The line carries no tax, so its net rate is the 1000 paid spread over all 12 units, free
    // ones included.
    EXPECT_EQ(p.prop_net_rate, Decimal("1000") / 12);
}

// The unit rate keeps its tax, 1120 ÷ 10 = 112, while the value loses it: 1120 × 100 ÷ 112 = 1000.
// Adding the stored 60 and 60 must lead back to 1120.
TEST(SaleLineValues, TaxInclusiveRateLosesItsTax) {
    SaleLine line = line_of("10", "1120");
    line.tax_in_rt = 'Y';
    line.gst = 12;
    line.vat_amt = 60;
    line.cst_amt = 60;
    const LineValues a = sale_line_values(line, {}, gst_within('A')).values;
    EXPECT_EQ(a.prod_rate, 112);
    EXPECT_EQ(a.prop_prod_amt, Decimal("1000"));
    EXPECT_EQ(a.prop_vat_on, Decimal("1000"));
    EXPECT_EQ(a.prop_final_amt, Decimal("1120"));

    // Code C takes the first discount off before the tax comes out: 1008 × 100 ÷ 112.
    line.discount = 10;
    EXPECT_EQ(sale_taxable_value(line, gst_within('C'), 0, 0, true).value, Decimal("900"));
}

TEST(SaleLineValues, RetailLinesCountLooseUnits) {
    // 2 packs of 10 and 5 loose: 25 units, stored as the pack rate 50 times them.
    SaleLine line = line_of("5", "1250");
    // The quantity holds the loose units alone; the packs come in through case_qnt and boxsize, 2
    // × 10 + 5 = 25. So 1250 ÷ 25 gives the pack rate 50, and 50 ÷ 10 the unit rate 5, worth 125
    // in all.
    line.case_qnt = 2;
    line.boxsize = 10;
    SaleValuing valuing;
    valuing.sale_type = 'R';
    valuing.calcode = 'A';
    const LineValues r = sale_line_values(line, {}, valuing).values;
    EXPECT_EQ(r.prod_rate, 5);
    EXPECT_EQ(r.prop_prod_amt, Decimal("125"));
    EXPECT_EQ(r.prop_vat_on, Decimal("125"));
    EXPECT_EQ(r.prop_net_rate, 50);
    // Sale type R shows the net rate by the pack, 50, and J by the unit, 5.
    valuing.sale_type = 'J';
    EXPECT_EQ(sale_line_values(line, {}, valuing).values.prop_net_rate, 5);

    // An unsaved line holds the pack rate itself: its unit rate is that over the pack.
    SaleLine unsaved = line_of("5", "50");
    unsaved.unsaved = true;
    unsaved.case_qnt = 2;
    unsaved.boxsize = 10;
    EXPECT_EQ(sale_line_values(unsaved, {}, valuing).values.prop_prod_amt, Decimal("125"));
}

/// A whole box of an item without a box size is one loose unit, as the stock counts it. A retail line of 1
/// box and 5 loose units, stored as its pack rate times its loose units: boxes of 10 are 15 units at 2 (packs
/// of 20, 300 stored), worth 30; boxes of no size 6 units at 26 (156 stored), worth 156 (the print counted 5
/// units and valued them at nothing).
TEST(SaleLineValues, AWholeBoxOfNoSizeIsOneLooseUnit) {
    struct Case {
        int box;
        const char* stored;
        // For boxes of 10 the net rate is that of a pack, 300 ÷ 15 = 20, and the unit rate a tenth
        // of it. With no size there is nothing to divide by, so both are 156 ÷ 6 = 26.
        int units, rate, value, net_rate;
    } const cases[] = {{10, "300", 15, 2, 30, 20}, {0, "156", 6, 26, 156, 26}};
    SaleValuing valuing;
    valuing.sale_type = 'R';
    valuing.calcode = 'A';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SaleLine line = line_of("5", c.stored);
        line.case_qnt = 1;
        line.boxsize = c.box;
        const LineValues v = sale_line_values(line, {}, valuing).values;
        EXPECT_EQ(v.mtot_qnt, c.units);
        // The quantity asked for by itself must agree with the one the full valuing reports.
        EXPECT_EQ(sale_line_quantity(line, valuing), c.units);
        EXPECT_EQ(v.prod_rate, c.rate);
        EXPECT_EQ(v.prop_prod_amt, c.value);
        EXPECT_EQ(v.prop_final_amt, c.value);
        EXPECT_EQ(v.prop_vat_on, c.value);
        EXPECT_EQ(v.prop_net_rate, c.net_rate);
    }
}

// The adjustment counts when the valuing asks for it and the terms hold one. If either is absent,
// the stored discount of 7 stands. The 10 fits both 5 percent of 200 and 5 on each of 2 units.
TEST(SaleLineValues, AdjustmentReplacesTheStoredDiscount) {
    SaleLine line = line_of("2", "200");
    line.disc_per_amt = 7;
    SaleValuing valuing = gst_within('A');
    valuing.with_adjustment = true;
    SaleLineTerms adjusted;
    adjusted.adjustment = Decimal(5);
    EXPECT_EQ(sale_line_values(line, adjusted, valuing).values.prop_disc_amt, 10);
    EXPECT_EQ(sale_line_values(line, {}, valuing).values.prop_disc_amt, 7);
    valuing.with_adjustment = false;
    EXPECT_EQ(sale_line_values(line, adjusted, valuing).values.prop_disc_amt, 7);
}

// Printed value 500 ÷ 5 = 100, and with the tax 25 it makes 125, while the taxable value stays at
// the stored 500. The scheme in the terms yields nothing here, neither by percent nor by unit.
TEST(SaleLineValues, WithoutStockTheRateIsTheValue) {
    SaleLine line = line_of("5", "500");
    line.vat_amt = 25;
    SaleValuing valuing;
    valuing.keeps_stock = false;
    valuing.calcode = 'A';
    SaleLineTerms terms;
    terms.scheme = SaleScheme{10, 2, false, false, 0};
    const LineValues v = sale_line_values(line, terms, valuing).values;
    EXPECT_EQ(v.prop_prod_amt, 100);
    EXPECT_EQ(v.prop_vat_on, 500);
    EXPECT_EQ(v.prop_final_amt, 125);
    EXPECT_EQ(v.rateplustax, 5);
    EXPECT_EQ(v.prop_scm_amt, 0);
    EXPECT_EQ(v.prop_scm_per_amt, 0);
}

// The base is the M.R.P. of the 10 charged units, 500, and not the sale value of 480. The tax is
// inside it: 500 × 100 ÷ 105 = 476.19, leaving 23.81, and the two add up to 500 again. The 2 units
// of the deal add no base of their own.
TEST(SaleLineValues, VatOnMrpGivesTheMrpBases) {
    SaleLine line = line_of("12", "480");
    line.free = "10";
    line.deal = "2";
    line.vat_on = 'M';
    line.incl_tax = 'Y';
    line.mrp = 50;
    line.ic = 5;
    SaleValuing valuing;
    valuing.calcode = 'A';
    const SaleLineResult result = sale_line_values(line, {}, valuing);
    EXPECT_EQ(result.genvat_on, Decimal("476.19"));
    EXPECT_EQ(result.gen_vat, Decimal("23.81"));
    EXPECT_EQ(result.freevat_on, 0);
    EXPECT_EQ(result.values.prop_vat_on, Decimal("476.19"));
}

// The scheme's 30 lowers the taxable value but not the final amount, which in turn takes the
// charge by unit, 0.5 × 10 = 5, that the taxable value leaves out.
TEST(SaleLineValues, SchemeAndChargesAndMarks) {
    SaleLine line = line_of("10", "1000");
    line.disc_amt = 20;
    line.oth_chr_am = "15";
    line.ad_chr_per_u = Decimal("0.5");
    SaleValuing valuing = gst_within('B');
    valuing.charge_taxed = true;
    SaleLineTerms terms;
    terms.scheme = SaleScheme{2, 0, false, true, 30};
    terms.tax_effect = 4;
    const LineValues v = sale_line_values(line, terms, valuing).values;
    // 1000 less the second discount 20 and the scheme 30, plus the effect 4 and the taxed charge 15.
    EXPECT_EQ(v.prop_vat_on, Decimal("969"));
    EXPECT_EQ(v.prop_scm_per_and_amt, 30);
    EXPECT_EQ(v.prop_scm_per_amt, Decimal("19.6")); // 2 percent of 1000 less the 20
    EXPECT_EQ(v.ad_chr_p_unit, 5);
    EXPECT_EQ(v.prop_final_amt, Decimal("1004")); // 1000 - 20 + 15 + 4 + 5
    EXPECT_EQ(v.oth_chr_pr_amt, 15);

    // Under this setting the scheme amount comes from the line itself, 12, and the 30 of the terms
    // is passed over.
    valuing.item_in_one = true;
    line.scm_amt = 12;
    EXPECT_EQ(sale_line_values(line, terms, valuing).values.prop_scm_per_and_amt, 12);

    // A line marked W has no taxable value, whatever its price and charges.
    line.mark_chr = 'W';
    EXPECT_EQ(sale_taxable_value(line, valuing, 0, 0, true).value, 0);
}

// The size of a case may be written as a sum: 10/2 is 5, so 4 × 5 + 3 + 1 = 24. In the second call
// the 3 counts the cases, and neither the 4 nor the deal 5+1 adds units.
TEST(SaleLineValues, EntryLineQuantity) {
    EXPECT_EQ(calc_qnt1("10/2", 'Y', 'P', 3, "1", 4), Decimal(24)); // 4 cases of 5, 3 units, 1 free
    EXPECT_EQ(calc_qnt1("10", ' ', 'C', 3, "5+1", 4), Decimal(30)); // 3 cases of 10, the deal inside
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

// The two functions place the effect of 10 differently. For GST under C it goes in before the tax
// comes out; the sale's own value adds it afterwards: 1008 × 100 ÷ 112 + 10 = 910.
TEST(SaleWindowGst, TaxEffectInsideATaxInclusiveRate) {
    SaleLine line = line_of("10", "112"); // the window keeps the rate
    line.unsaved = true;
    line.tax_in_rt = 'Y';
    line.gst = 12;
    line.discount = 10;
    SaleValuing valuing = gst_within('C');
    // 1120 less its 112.00 discount, with the effect of 10 inside: 1018 × 100 ÷ 112.
    EXPECT_EQ(gst_taxable_value(line, valuing, 0, 10).round(2), Decimal("908.93"));
    EXPECT_EQ(sale_taxable_value(line, valuing, 0, 10, false).value, Decimal("910"));

    // Under A the discount stays in the value: 1120 × 100 ÷ 112 = 1000. The GST value leaves the
    // effect out, while the sale's value adds it, 1010.
    valuing.calcode = 'A';
    EXPECT_EQ(gst_taxable_value(line, valuing, 0, 10), Decimal("1000"));
    EXPECT_EQ(sale_taxable_value(line, valuing, 0, 10, false).value, Decimal("1010"));

    // With no tax inside the rate nothing is taken out, and the effect now counts for GST too: 10
    // × 112 + 10 = 1130.
    line.tax_in_rt = ' ';
    EXPECT_EQ(gst_taxable_value(line, valuing, 0, 10), Decimal("1130"));
}

} // namespace
} // namespace billprint
