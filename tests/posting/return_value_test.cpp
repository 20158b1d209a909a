/*
 * Checks how returned goods are valued, using headers and lines built in memory, with no stored
 * records. A ReturnHeader and ReturnLine go into chk_sr_val, which hands back the line's value and
 * takes a SaleReturnTotals by reference, while chk_sl_retu and chk_pr_retu take a whole document
 * and hand back its totals. The fixed tests compare against amounts worked out by hand. The last
 * test draws 20,000 random lines, works out their value a second way with with_tax_within, and
 * demands equality to the paisa.
 */
#include "posting/return_value.h"

#include <array>
#include <random>

namespace posting {
namespace {

TEST(SaleReturnValue, CountsUnitsDealsAndIncludedTax) {
    struct Case {
        const char* what;
        ReturnHeader header;
        ReturnLine line;
        Decimal taxable;
        // PerUnit multiplies the rate by the quantity. The last case overrides it with LineAmount,
        // where 118 is the amount of the whole line, so a quantity of 7 still gives 118 - 18 =
        // 100.
        RateMeaning meaning = RateMeaning::PerUnit;
    };
    const ReturnHeader gst{.is_gst = true};
    const ReturnHeader retail{.retail = true, .is_gst = true};
    // A deal of 10 + 1 charges 10 of 11 units: 11 x 100 x 10/11 = 1,000. With either half missing
    // the whole quantity is charged. Retail quantities are boxes plus loose units at a rate per
    // box: (2 x 10 + 3) x 50 / 10 = 115. A case rate is spread over the packs before tax comes
    // off: 6 x 236 / 12 - 18 = 100. The value is rounded before the tax is subtracted: 6 x 400.03
    // / 12 = 200.015, so 200.02 - 21.43 = 178.59. Without a quantity the result is 0, not minus
    // the tax.
    const Case cases[] = {
        {"a deal", gst, {.quantity = 11, .free = 10, .deal = 1, .rate = 100}, 1000},
        {"half a deal", gst, {.quantity = 11, .deal = 5, .rate = 100}, 1100},
        {"boxes and loose units", retail, {.quantity = 3, .case_qnt = 2, .boxsize = 10, .rate = 50}, 115},
        {"a box of no size", retail, {.quantity = 3, .rate = 50}, 150},
        {"cases at the pack rate", gst, {.quantity = 2, .qnt_unit = 'C', .casesize = 12, .rate = 10}, 240},
        {"packs at the case rate with tax",
         gst,
         {.quantity = 6, .casesize = 12, .rate = 236, .tax_in_rt = true, .rate_of = 'C', .igst_amt = 18},
         100},
        {"a deal with tax",
         gst,
         {.quantity = 11,
          .free = 10,
          .deal = 1,
          .rate = 118,
          .tax_in_rt = true,
          .vat_amt = 90,
          .cst_amt = 90},
         1000},
        {"loose units with tax",
         retail,
         {.quantity = 5, .boxsize = 10, .rate = 118, .tax_in_rt = true, .igst_amt = 9},
         50},
        {"loose units with tax, to the paisa",
         retail,
         {.quantity = 6, .boxsize = 12, .rate = 400.03_d, .tax_in_rt = true, .igst_amt = 21.43_d},
         178.59_d},
        {"VAT alone is included",
         {},
         {.quantity = 1, .rate = 110, .tax_in_rt = true, .vat_amt = 10, .cst_amt = 2},
         100},
        {"a deal at the case rate with tax",
         gst,
         {.quantity = 11,
          .casesize = 12,
          .free = 10,
          .deal = 1,
          .rate = 1416,
          .tax_in_rt = true,
          .rate_of = 'C',
          .vat_amt = 60,
          .cst_amt = 60},
         1060},
        {"no quantity", gst, {.rate = 118, .tax_in_rt = true, .vat_amt = 9}, 0},
        {"no stock kept",
         gst,
         {.quantity = 7, .rate = 118, .tax_in_rt = true, .vat_amt = 9, .cst_amt = 9},
         100,
         RateMeaning::LineAmount},
    };
    for (const Case& test : cases) {
        SaleReturnTotals totals;
        EXPECT_EQ(chk_sr_val(test.header, test.line, test.meaning, totals).mprd_amt, test.taxable)
            << test.what;
    }
}

TEST(SaleReturnValue, SortsDiscountsSchemesAndTaxes) {
    // Each line: 1,000 with 20 of excise, so that 10% is 98; a fixed discount of 5 and a scheme of 30.
    const auto line = [](char calcode, Decimal ic, char vat_on) {
        // The three lines built from this differ only in calcode and vat_on, so any difference in
        // where their amounts land comes from those two fields.
        return ReturnLine{.quantity = 10,
                          .rate = 100,
                          .exc_rate = 2,
                          .vat_amt = 40,
                          .ic = ic,
                          .vat_on = vat_on,
                          .calcode = calcode,
                          .discount = 10,
                          .disc_amt = 5,
                          .scheme = 30};
    };
    const SaleReturnTotals totals =
        chk_sl_retu({{}, {line('A', 4, 'R'), line('A', 4, 'M'), line('B', 4, 'R')}}, RateMeaning::PerUnit);

    EXPECT_EQ(totals.gdisc_in_ac, 98);
    // The 98 is the percentage discount of one A line, and 103 is the B line's 98 plus its fixed
    // 5. The two A lines differ only in vat_on, yet their discounts part between geff_dis and
    // gdisc_in_ac.
    EXPECT_EQ(totals.geff_dis, 98 + 103);
    EXPECT_EQ(totals.geff_scm, 30);
    EXPECT_EQ(totals.gscm_amt_in_ac, 60);
    EXPECT_EQ(totals.gic_amt, 40);
    EXPECT_EQ(totals.g_vat_amt, 80);
    EXPECT_EQ(totals.taxes.size(), 2U);
    // An A line comes to 1,000 - 98 - 30 + 40 = 912, leaving the fixed 5 out. The B line takes it
    // as well and comes to 907. The 20 of excise is not added on top in either.
    EXPECT_EQ(totals.totamt, 912 + 912 + 907);
}

TEST(PurchaseReturnValue, TakesBothDiscountsByTheDocumentsRules) {
    struct Case {
        bool is_gst;
        char calcode;
        // Under GST this picks the base of the second discount: 2 takes 5% of the remaining 900,
        // making 100 + 45 = 145, and 1 takes 5% of the full 1,000, making 150. The VAT rows all
        // carry 2, yet their 5% is taken on the same base as the 10%: 98 + 49 on 980.
        int disc_mth;
        Decimal effective, for_account, total;
    };
    // 1,000 with 20 of excise, 10% and 5% off, 40 of tax and 3 of cess.
    for (const Case& test : {Case{true, 'B', 2, 145, 0, 898},
                             {true, 'A', 1, 0, 150, 893},
                             {false, 'A', 2, 0, 147, 893},
                             {false, 'B', 2, 98, 49, 913},
                             {false, 'C', 2, 98, 49, 893},
                             {false, 'D', 2, 100, 50, 890}}) {
        SCOPED_TRACE(std::string(test.is_gst ? "GST " : "VAT ") + test.calcode);
        const PurchaseReturnTotals totals = chk_pr_retu({{.is_gst = test.is_gst},
                                                         {{.quantity = 10,
                                                           .rate = 100,
                                                           .exc_rate = 2,
                                                           .vat_amt = 40,
                                                           .ic = 4,
                                                           .calcode = test.calcode,
                                                           .discount = 10,
                                                           .discount1 = 5,
                                                           .disc_mth = test.disc_mth,
                                                           .oth_chr_am = 3}}});
        EXPECT_EQ(totals.geff_dis, test.effective);
        EXPECT_EQ(totals.gdisc_in_ac, test.for_account);
        // GST adds the cess and no excise: 1,000 - 145 + 40 + 3 = 898. The VAT rows leave the cess
        // out, and code B alone adds the 20 of excise: 1,000 - 147 + 20 + 40 = 913, against 893
        // under A and C. Code D discounts the full 1,000, so it gives 1,000 - 150 + 40 = 890.
        EXPECT_EQ(totals.gtotal, test.total);
    }
}

TEST(SaleReturnValue, TakesTheDiscountOnTheGrossValueLessTheExciseOfThePaidShare) {
    // 11 packs on a deal of 10 + 1 at 1,416 a case of 12 with tax: 1,180 gross and 1,060 taxable. The
    // excise is 2 on each of the 10 packs charged, and 10% of 1,160 with 4 off makes 120.
    const ReturnLine line{.quantity = 11,
                          .casesize = 12,
                          .free = 10,
                          .deal = 1,
                          .rate = 1416,
                          .tax_in_rt = true,
                          .rate_of = 'C',
                          .exc_rate = 2,
                          .vat_amt = 60,
                          .cst_amt = 60,
                          .calcode = 'C',
                          .discount = 10,
                          .disc_amt = 4};
    SaleReturnTotals totals;
    const SaleReturnLineValue value = chk_sr_val({.is_gst = true}, line, RateMeaning::PerUnit, totals);
    // Discounting the taxable 1,060 instead would give 10% of 1,040 plus 4, or 108. Excise on all
    // 11 packs would give 119.80.
    EXPECT_EQ(value.mdis_amt, 120);
    EXPECT_EQ(value.meff_dis, 120);
    // The 120 is reported beside this value and is not subtracted from it.
    EXPECT_EQ(value.mcalc1, 1060);
}

TEST(PurchaseReturnValue, ChargesTheDealShareButTakesExciseOnTheWholeQuantity) {
    // 11 on a deal of 10 + 1 at 100 are 1,000; excise is 2 on all 11, so the discounts are taken on 978.
    const PurchaseReturnTotals totals = chk_pr_retu({{},
                                                     {{.quantity = 11,
                                                       .free = 10,
                                                       .deal = 1,
                                                       .rate = 100,
                                                       .exc_rate = 2,
                                                       .vat_amt = 40,
                                                       .ic = 4,
                                                       .calcode = 'B',
                                                       .discount = 10,
                                                       .discount1 = 5}}});
    EXPECT_EQ(totals.gprd_amt, 1000);
    EXPECT_EQ(totals.geff_dis, 97.80_d);
    // The second discount also starts from 978, not from the 880.20 left after the first, which
    // would give 44.01.
    EXPECT_EQ(totals.gdisc_in_ac, 48.90_d);
    EXPECT_EQ(totals.gtotal, 915.30_d); // 1,000 - 97.80 + 22 + 40 - 48.90
}

} // namespace
} // namespace posting

namespace posting {
namespace {

/// A line's tax within its value, as the entry screens work it out: on the value less the tax, each half of
/// GST rounded by itself.
ReturnLine with_tax_within(ReturnLine line, bool gst, bool out_state, Decimal percent, Decimal value) {
    // The taxable value stays unrounded here, so the tax is rounded just once. The halves can
    // therefore add up to a different paisa than the whole: 12.00 at 5% holds 0.57 as one tax, but
    // 0.29 + 0.29 = 0.58 as two halves.
    const Decimal taxable = value * 100 / (100 + percent);
    if (!gst)
        line.vat_amt = (taxable * percent / 100).round(2);
    else if (out_state)
        line.igst_amt = (taxable * percent / 100).round(2);
    else
        line.vat_amt = line.cst_amt = (taxable * percent / 200).round(2);
    (gst ? line.gst : line.ic) = percent;
    return line;
}

// Over lines of every make, a rate with tax in it credits the customer exactly the paid share of the goods
// at that rate, to the paisa, and the goods take that less the tax the line states.
TEST(SaleReturnValue, ALineWithTaxInItsRateIsWorthWhatItStatesLessItsTax) {
    // The fixed seed repeats the same lines on every run with a given standard library, so a
    // failure can be reproduced. Adding, dropping or reordering a draw changes all the lines after
    // it.
    std::mt19937 dice(47);
    // The choices go into one std::array, so they must share a type, which is why the VAT rates
    // below are all made Decimal. Repeating a choice weights it: pick(true, true, false) is true
    // two times in three.
    const auto pick = [&](auto... choices) {
        const std::array values{choices...};
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(dice)];
    };
    // Failures are counted and only the first is described, so a broken rule gives one readable
    // message instead of thousands.
    int parted = 0;
    std::string first;
    for (int round = 0; round < 20000; ++round) {
        const bool gst = pick(true, true, false);
        // For a VAT line the && stops before the draw, so out_state is false and no random number
        // is used up.
        const bool out_state = gst && pick(true, false);
        const bool retail = pick(true, false, false);
        const ReturnHeader header{.retail = retail, .is_gst = gst, .out_state = out_state};
        ReturnLine line{.quantity = Decimal(std::uniform_int_distribution(1, 40)(dice)),
                        .rate = Decimal(std::uniform_int_distribution(100, 250000)(dice)) / 100,
                        .tax_in_rt = true};
        // The names here follow the meaning of the deal, not the fields: line.free receives the
        // units paid for and line.deal the units given on top, as in the 10 + 1 cases above.
        const auto [paid, free] = pick(std::pair{0, 0}, std::pair{10, 1}, std::pair{3, 1}, std::pair{5, 2});
        line.free = paid;
        line.deal = free;
        // How many units the rate covers: a box in retail, a case for rate_of 'C', otherwise one.
        Decimal per = 1;
        if (retail) {
            line.boxsize = pick(1, 10, 12, 15);
            line.case_qnt = pick(0, 0, 1, 2);
            per = line.boxsize;
        } else {
            line.casesize = pick(0, 6, 7, 12, 20);
            line.qnt_unit = pick('P', 'C');
            line.rate_of = pick('P', 'C');
            // A case size of 0 leaves the divisor at 1, so a case rate without a case counts as a
            // rate per pack.
            if (line.rate_of == 'C' && line.casesize != 0)
                per = line.casesize;
        }
        const Decimal units = retail ? line.case_qnt * line.boxsize + line.quantity
                              : line.qnt_unit == 'C' && line.casesize != 0 ? line.quantity * line.casesize
                                                                           : line.quantity;
        // The value is rounded before the deal's share is taken, and the share is rounded again.
        // Five units at 1.00 for 12 on a deal of 3 + 1 give 0.42 and then 0.32, where a single
        // rounding at the end would give 0.31.
        Decimal value = (units * line.rate / per).round(2);
        if (paid != 0)
            value = (value * paid / (paid + free)).round(2);
        line =
            with_tax_within(line, gst, out_state,
                            gst ? Decimal(pick(5, 12, 18, 28)) : pick(Decimal(4), Decimal(5), 12.5_d), value);
        // Under GST the kinds of tax that do not apply are zero, so all three can be added. Under
        // VAT only vat_amt lies within the rate.
        const Decimal tax = gst ? line.vat_amt + line.cst_amt + line.igst_amt : line.vat_amt;

        SaleReturnTotals totals;
        const SaleReturnLineValue valued = chk_sr_val(header, line, RateMeaning::PerUnit, totals);
        // The comparison is exact, with no tolerance, so a single paisa counts as a failure.
        if (valued.mprd_amt != value - tax) {
            if (parted++ == 0)
                first =
                    QString(
                        "%1 units of %2 at %3 (retail %4, case %5 %6/%7, deal %8+%9, tax %10): %11, not %12")
                        .arg(units.text())
                        .arg(per.text())
                        .arg(line.rate.text())
                        .arg(retail)
                        .arg(line.casesize.text())
                        .arg(line.qnt_unit)
                        .arg(line.rate_of)
                        .arg(paid)
                        .arg(free)
                        .arg(tax.text())
                        .arg(valued.mprd_amt.text())
                        .arg((value - tax).text())
                        .toStdString();
        }
    }
    EXPECT_EQ(parted, 0) << first;
}

} // namespace
} // namespace posting
