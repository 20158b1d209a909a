/*
 * Checks the arithmetic of purchase and sale lines on plain structs, without a database. The table
 * tests hand a simple line to expect_cases, which changes a few fields on a copy and compares one
 * figure. The other tests mostly build up one line step by step, so their later checks rest on the
 * fields set before. The VAT and GST rules run on the same starting lines, which shows where they
 * part.
 */
#include "core/deal.h"
#include "stock/valuation/purchase_cost.h"
#include "stock/valuation/sale_value.h"

#include <gtest/gtest.h>

namespace stock {
namespace {

/// A change to a plain line, and the figure that it must then give.
template <class Line>
struct Case {
    const char* what;
    // A plain function pointer, so the lambdas given here cannot capture anything; they may only
    // set fields of the line they receive.
    void (*change)(Line&);
    Decimal expected;
};

// The callers name Line themselves, because a lambda converts to the function pointer but does not
// let the type be deduced from it.
template <class Line>
void expect_cases(const Line& plain, Decimal (*rule)(const Line&), std::initializer_list<Case<Line>> cases) {
    for (const Case<Line>& each : cases) {
        // A new copy for each case keeps one change from leaking into the next.
        Line line = plain;
        each.change(line);
        EXPECT_EQ(rule(line), each.expected) << each.what;
    }
}

// pur_price is the amount for the whole quantity, not a unit rate: 1,000 less 10% over 10 units
// gives the flat rate of 90 from which the cases depart.
const PurchaseLine ten_bought{.quantity = 10, .pur_price = 1000, .discount = 10};
// Here too 1,000 is the price of all ten, so a unit costs 100. The code matters: the VAT rule
// gives no discount without one.
const SaleLine ten_sold{.quantity = 10, .sale_price = 1000, .discount = 10, .calcode = "A"};

// With excise, the blank code adds 2% of 1,000 to the 910 (930), b adds 2% of 910 (928.20), and D
// takes 900 + 100 + 18 = 1,018. Free goods widen the divisor: 882 / 12 = 73.5. VAT in the rate
// comes off after the discount, 900 − 50. A deal without paid units leaves only the extra cost, 30
// / 10 = 3.
TEST(PurchaseCost, VatRule) {
    // Excise of 100 leaves a base of 900 and 910 after the discount, except under code D.
    expect_cases<PurchaseLine>(
        ten_bought, [](auto& line) { return flat_rate_calc(line).flat_rate; },
        {{"free goods and cash discount", [](auto& l) { l.free = "2", l.cash_dis = 2; }, 73.5_d},
         {"blank code: CST before discount", [](auto& l) { l.exc_rate = 10, l.cst = 2; }, 93},
         {"small b: CST after it", [](auto& l) { l.exc_rate = 10, l.cst = 2, l.calcode = "b"; }, 92.82_d},
         {"D: excise on top", [](auto& l) { l.exc_rate = 10, l.cst = 2, l.calcode = "D"; }, 101.8_d},
         {"second discount on the same base", [](auto& l) { l.discount1 = 5, l.disc_mth = 1; }, 85},
         {"second discount after the first", [](auto& l) { l.discount1 = 5; }, 85.5_d},
         {"VAT on MRP is a cost", [](auto& l) { l.vat_amt = 50, l.vat_on_mrp = true; }, 95},
         {"other VAT leaves the rate", [](auto& l) { l.vat_amt = 50, l.tax_in_rt = true; }, 85},
         {"VAT on MRP stays in it", [](auto& l) { l.vat_amt = 50, l.tax_in_rt = l.vat_on_mrp = true; }, 90},
         {"a deal that pays for nothing", [](auto& l) { l.deal = "1", l.extra_cost = 30; }, 3},
         {"a deal of zeros is none", [](auto& l) { l.free = l.deal = "0"; }, 90},
         {"nothing received", [](auto& l) { l.quantity = 0; }, 0},
         {"nine decimals", [](auto& l) { l.quantity = 7; }, 128.571428571_d}});
    // The second argument takes the rate from 90 to 85, not to the 85.5 that 5% off the discounted
    // 900 would give.
    EXPECT_EQ(flat_rate_calc(ten_bought, 5).flat_rate, 85);
}

// The amount of 20 taken first gives 980 × 0.9 × 0.95 = 837.90; taken last, 855 − 20 = 835. Under
// 4+1, eight of the ten units are paid for, so 800 / 10 = 80. The three taxes of 20 come off after
// the discount: 900 − 60 = 840.
TEST(PurchaseCost, GstRule) {
    expect_cases<PurchaseLine>(
        ten_bought, [](auto& line) { return gst_flat_rate_calc(line).flat_rate; },
        {{"amount first", [](auto& l) { l.disc_amt = 20, l.discount1 = 5, l.dis_pr_mth = 2; }, 83.79_d},
         {"amount last", [](auto& l) { l.disc_amt = 20, l.discount1 = 5; }, 83.5_d},
         {"4+1", [](auto& l) { l.free = "4", l.deal = "1", l.discount = 0; }, 80},
         {"no cash discount, excise or CST", [](auto& l) { l.cash_dis = l.exc_rate = l.cst = 2; }, 90},
         {"taxes in the rate", [](auto& l) { l.vat_amt = l.cst_amt = l.igst_amt = 20, l.tax_in_rt = true; },
          84},
         {"extra cost", [](auto& l) { l.extra_cost = 25; }, 92.5_d}});
}

// The deal first brings 1,100 down to 1,000, as 10 of 11 units are paid for. With disc_mth unset
// both percents share that base, whereas flat_rate_calc with it unset takes the second after the
// first. Method 2 of dis_pr_mth takes the amounts of 15 + 5 off first, leaving 980 as the base.
TEST(PurchaseCost, DiscountAmountsReduceTheirBaseOnlyForMethodTwo) {
    expect_cases<PurchaseLine>(
        {.pur_price = 1100, .discount = 10, .discount1 = 5, .disc_amt = 15, .disc1_amt = 5},
        [](auto& line) { return cal_dis_amt(line, Deal::from_freedeal("10+1")).disc_amt; },
        {{"100 + 50 + 20", [](auto&) {}, 170},
         {"100 + 45 + 20", [](auto& l) { l.disc_mth = 2; }, 165},
         {"98 + 49 + 20", [](auto& l) { l.dis_pr_mth = 2; }, 167}});
}

// Excise of 100 leaves 900 for the discount: 900 − 90 + 100 = 910. The plain case and D charge CST
// on the 900 (18), B on its 1,010 and C on the 910. The closing 50 is the VAT of 40 and the 10
// that cst_suff adds. The second discount of 45 is also 5% of 900, and the cash discount then
// applies to 865.
TEST(PurchaseCost, SelfBreakageByCalculationCode) {
    expect_cases<BreakageLine>(
        {.return_no = 1,
         .quantity = 10,
         .rate = 100,
         .discount = 10,
         .exc_rate = 10,
         .cst = 2,
         .cst_suff = 1,
         .vat_amt = 40},
        [](auto& line) { return self_brk_value(line).total; },
        {{"910 + 18 + 50", [](auto&) {}, 978},
         {"1010 + 20.20 + 50", [](auto& l) { l.calcode = "B"; }, 1080.2_d},
         {"910 + 18.20 + 50", [](auto& l) { l.calcode = "C"; }, 978.2_d},
         {"1000 + 18 + 50", [](auto& l) { l.calcode = "D"; }, 1068},
         {"(910 - 45) less 10 %, + 18 + 50", [](auto& l) { l.discount1 = 5, l.cash_dis = 10; }, 846.5_d},
         {"outside a note", [](auto& l) { l.return_no = 0; }, 0},
         {"no units", [](auto& l) { l.quantity = 0; }, 0}});
}

// A unit is 100, so two cases of 10 besides the ten units make 30 units, and four cases of 1/2
// make 12. A rate per case of 5 makes a unit 20, hence 200, from which the tax of 20 comes off. A
// deal without its paid part is ignored here, while the purchase rule takes it as goods that cost
// nothing.
TEST(SaleValue, ProductAmount) {
    expect_cases<SaleLine>(
        ten_sold, [](auto& line) { return sale_value_calc(line, DiscountBase::Plain).deal_amt; },
        {{"10+1", [](auto& l) { l.quantity = 11, l.sale_price = 1100, l.free = "10", l.deal = "1"; }, 1000},
         {"half a deal is none", [](auto& l) { l.deal = "1"; }, 1000},
         {"two counted cases", [](auto& l) { l.case_eff = true, l.case_qnt = 2, l.casesize = "10"; }, 3000},
         {"four half cases", [](auto& l) { l.case_eff = true, l.case_qnt = 4, l.casesize = "1/2"; }, 1200},
         {"entered in cases", [](auto& l) { l.qnt_unit = "C", l.casesize = "5"; }, 5000},
         {"rate per case", [](auto& l) { l.rate_of = "C", l.casesize = "5"; }, 200},
         {"tax in the rate", [](auto& l) { l.tax_in_rt = true, l.vat_amt = 50; }, 950},
         {"tax in a case's rate",
          [](auto& l) { l.tax_in_rt = true, l.vat_amt = 20, l.rate_of = "C", l.casesize = "5"; }, 180},
         {"a strip of ten at 100", [](auto& l) { l.sale_type = SaleType::Retail, l.boxsize = 10; }, 100},
         {"retail without a box size", [](auto& l) { l.sale_type = SaleType::Retail; }, 1000},
         {"no quantity", [](auto& l) { l.quantity = 0; }, 0}});
}

/// A whole box on a retail line of an item without a box size is one loose unit: 10 units and a box at 1000
/// are 11 units at 1000 / 11 each, as the stock counts them.
TEST(SaleValue, ABoxOfNoSizeIsOneUnit) {
    SaleLine line = ten_sold;
    line.sale_type = SaleType::Retail, line.case_qnt = 1;
    for (const bool gst : {false, true}) {
        const SaleValue value =
            gst ? gst_sale_value_calc(line, DiscountBase::Plain) : sale_value_calc(line, DiscountBase::Plain);
        EXPECT_EQ(value.qnt, 11) << gst;
        EXPECT_EQ(value.sale_price, 90.909090909_d) << gst;
    }
}

TEST(SaleValue, DiscountFollowsTheSettingAndNeedsACode) {
    SaleLine line = ten_sold;
    line.scm_amt = 50, line.vat_amt = 125, line.cst = 2;
    // The settings differ in what the 10% is taken on: 1,000, then 1,000 − 50 of scheme, then 950
    // + 125 of VAT.
    EXPECT_EQ(sale_value_calc(line, discount_base("")).disc_amt, 100);
    EXPECT_EQ(sale_value_calc(line, discount_base("2")).disc_amt, 95);
    EXPECT_EQ(sale_value_calc(line, discount_base("3")).disc_amt, 107.5_d);
    EXPECT_EQ(sale_value_calc(line, DiscountBase::Plain).calc1(), 1020);

    line.calcode = "";
    // Clearing the code drops the CST along with the discount, so calc1 falls from 1,020 to 1,000.
    EXPECT_EQ(sale_value_calc(line, DiscountBase::Plain).disc_amt, 0);
    EXPECT_EQ(sale_value_calc(line, DiscountBase::Plain).calc1(), 1000);
}

TEST(SaleValue, GstLineLosesItsCessFromTheRateButNotFromTheDiscountBase) {
    SaleLine line = ten_sold;
    line.sale_price = 1200, line.tax_in_rt = true, line.vat_amt = line.cst_amt = 90, line.cess_amt = 20;
    const SaleValue value = gst_sale_value_calc(line, DiscountBase::LessSchemeWithTax);
    // The rate loses both taxes and the cess: 1,200 − 180 − 20 = 1,000 for ten units. The discount
    // is 10% of 1,380, which is the 1,200 of tamt and the 180 of tax.
    EXPECT_EQ(value.bas_rate, 100);
    EXPECT_EQ(value.deal_amt, 1000);
    EXPECT_EQ(value.tamt, 1200);
    EXPECT_EQ(value.disc_amt, 138);
}

TEST(SaleValue, GstRuleCountsAJobCardLikeTheCounterAndTheVatRuleDoesNot) {
    SaleLine line = ten_sold;
    line.sale_type = SaleType::JobCard, line.boxsize = 10;
    // Ten loose units of a box of ten are one box, worth 100; the VAT rule ignores the box size on
    // a job card and counts ten whole units.
    EXPECT_EQ(gst_sale_value_calc(line, DiscountBase::Plain).deal_amt, 100);
    EXPECT_EQ(sale_value_calc(line, DiscountBase::Plain).deal_amt, 1000);

    // A box and ten loose units are 20 units: 1000 / (20 * 10) = 5 each, less 20 / 20 of tax.
    line.case_qnt = 1, line.tax_in_rt = true, line.vat_amt = line.cst_amt = 10;
    EXPECT_EQ(gst_sale_value_calc(line, DiscountBase::Plain).bas_rate, 4);
}

// Printed price with 12.5% tax in it: 1,000 / 1.125 = 888.89. Code B takes off discount and scheme
// (1,000 − 100 − 30), D the scheme only. With tax in the rate, C first takes the 10% off 1,125 and
// then divides by 1.125, giving 900.
TEST(SaleValue, AmountOnWhichVatIsCharged) {
    SaleLine plain = ten_sold;
    plain.ic = 12.5_d, plain.mrp = 100;
    expect_cases<SaleLine>(
        plain, chk_vat_on,
        {{"MRP with tax", [](auto& l) { l.vat_on_mrp = l.incl_tax = true; }, 888.89_d},
         {"MRP under 4+1", [](auto& l) { l.vat_on_mrp = true, l.free = "4", l.deal = "1"; }, 800},
         {"A keeps the scheme", [](auto& l) { l.scm_amt = 30; }, 1000},
         {"B", [](auto& l) { l.calcode = "B", l.scm_amt = 30; }, 870},
         {"D", [](auto& l) { l.calcode = "D", l.scm_amt = 30; }, 970},
         {"A in the rate", [](auto& l) { l.tax_in_rt = true, l.sale_price = 1125; }, 1000},
         {"C in the rate", [](auto& l) { l.tax_in_rt = true, l.sale_price = 1125, l.calcode = "C"; }, 900},
         {"taxed free goods", [](auto& l) { l.free = "2", l.vat_on_fr = true; }, 1200},
         {"CST bears VAT", [](auto& l) { l.cst = 2; }, 1020}});
}

TEST(SaleValue, AmountOnWhichGstIsCharged) {
    SaleLine line = ten_sold;
    line.prd_amt = 1000, line.disc_per_amt = 100, line.disc_amt = 20, line.scm_amt = 30, line.gst = 25;
    const struct {
        const char* code;
        int plain, shown_apart, in_the_rate;
    } cases[] = {{"A", 1000, 1000, 1000}, {"B", 850, 900, 850}, {"C", 900, 900, 900}, {"D", 950, 1000, 970}};
    // B takes off 100, 20 and 30, C the 100 only, D the 20 and 30. Passing true spares B and D the
    // 20 and 30, but with the tax in the rate B loses all three again and D just the scheme's 30.
    for (const auto& each : cases) {
        SaleLine coded = line;
        coded.calcode = each.code;
        EXPECT_EQ(chk_gst_on(coded, false), each.plain) << each.code;
        EXPECT_EQ(chk_gst_on(coded, true), each.shown_apart) << each.code;
        // Set only after the first two checks, which need the tax outside the rate.
        coded.tax_in_rt = true;
        EXPECT_EQ(chk_gst_on(coded, true), each.in_the_rate) << each.code;
    }
    // Taxed free goods add 2 × 100 to the 1,000; with the tax in the rate, 1,200 / 1.25 = 960.
    // Units of a deal add nothing, being counted already. Without pieces the line's vat_eff is
    // returned as it stands.
    expect_cases<SaleLine>(
        line, [](auto& each) { return chk_gst_on(each, false); },
        {{"taxed free goods", [](auto& l) { l.free = "2", l.tax_o_free = true; }, 1200},
         {"a deal of 0 taxes them too", [](auto& l) { l.free = "2", l.deal = "0", l.tax_o_free = true; },
          1200},
         {"a deal's are in the quantity", [](auto& l) { l.free = "4", l.deal = "1", l.tax_o_free = true; },
          1000},
         {"the same in the rate", [](auto& l) { l.free = "2", l.tax_o_free = l.tax_in_rt = true; }, 960},
         {"loose units",
          [](auto& l) {
              l.sale_type = SaleType::JobCard, l.boxsize = 10, l.tax_in_rt = true, l.vat_amt = 20;
          },
          80},
         {"no pieces", [](auto& l) { l.quantity = 0, l.vat_eff = 7; }, 7}});
}

TEST(SaleValue, QuantitiesWithAndOfFreeGoods) {
    EXPECT_EQ(sale_qnt({.quantity = 10, .freedeal = "2"}), 12);
    EXPECT_EQ(sale_qnt({.quantity = 10, .freedeal = "10+1"}), 10);
    // The result is in packs: 25 loose units of a box of 10 are 2.5, and the free one counts as a
    // whole pack.
    EXPECT_EQ(sale_qnt({.quantity = 25, .boxsize = 10, .freedeal = "1", .sale_type = SaleType::Retail}),
              3.5_d);
    EXPECT_EQ(free_qnt({.quantity = 10, .freedeal = "2"}), 2);
    // Two cases of 12 are 24 units, and under 5+1 one in six is free: 24 / 6 = 4.
    EXPECT_EQ(free_qnt({.quantity = 2, .qnt_unit = "C", .casesize = "12", .freedeal = "5+1"}), 4);
    EXPECT_EQ(free_qnt({.quantity = 10, .freedeal = "0+0"}), 0);
}

TEST(SaleValue, LedgerLinesAddUpToTheBill) {
    // One bill collects all three calls below, so the last check depends on their order and
    // number.
    BillAmounts bill;
    SaleLine line = ten_sold;
    line.vat_amt = 50, line.scm_amt = 30;
    // 1,000 − 100 + 50 = 950; the scheme of 30 comes off only in the bill's goods value.
    EXPECT_EQ(sale_value_for_ledger(line, true, bill).calc1(), 950);
    EXPECT_EQ(bill.goods_value(), 920);

    line.tax_in_rt = true, line.sale_price = 1050, line.scm_amt = 0;
    // The discount is taken on the 1,050 with its tax still inside.
    EXPECT_EQ(sale_value_for_ledger(line, true, bill).disc_amt, 105);
    line.quantity = 0;
    // A line without quantity still counts here, unlike in sale_value_calc: its discount is 10% of
    // 1,050 − 50.
    EXPECT_EQ(sale_value_for_ledger(line, false, bill).disc_amt, 100);
    EXPECT_EQ(bill.prd_amt, 3000);
}

} // namespace
} // namespace stock
