/*
 * Checks how purchase, job, return and order lines become the amounts a document prints. Each kind
 * has a function that takes a stored row, plus terms or flags, and returns a LineValues; the tests
 * change one field or flag at a time and compare the result with worked figures. The last part
 * compares return lines with the posting code, drawing thousands of random lines and valuing each
 * both ways. There the row has to mirror the posting line field for field, or the two results
 * would differ for no good reason.
 */
#include "billprint/values/other_line_values.h"
#include "posting/return_value.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace billprint {
namespace {

TEST(PurchaseLineValues, FixedNetRateReplacesTheWorkedValues) {
    rows::Purch1 line;
    line.quantity = 10;
    line.pur_price = 400;
    line.discount = 5;
    line.vat_amt = 20;
    line.net_rate = "45.5";
    const LineValues v = purchase_line_values(line, {});
    // 45.5 × 10 = 455 stands in for the price of 400, and the 5 percent discount is dropped with
    // it. The VAT of 20 is still reported but does not enter the final amount.
    EXPECT_EQ(v.prop_prod_amt, Decimal("455"));
    EXPECT_EQ(v.prop_final_amt, Decimal("455"));
    EXPECT_EQ(v.prop_net_rate, Decimal("45.5"));
    EXPECT_EQ(v.prop_disc_amt, 0);
    EXPECT_EQ(v.prop_vat_amt, 20);
}

TEST(PurchaseLineValues, GstDiscountsWithAndWithoutAdjustment) {
    rows::Purch1 line;
    line.quantity = 10;
    line.pur_price = 1180;
    line.tax_in_rt = 'Y';
    line.igst_amt = 180;
    PurchaseValuing valuing{true, true, false};
    LineValues v = purchase_line_values(line, valuing);
    // pur_price is the value of the whole line, not of one piece: 1180 less the included tax of
    // 180 leaves 1000, and 1180 ÷ 10 gives the net rate of 118.
    EXPECT_EQ(v.prop_prod_amt, Decimal("1000"));
    EXPECT_EQ(v.prop_final_amt, Decimal("1180"));
    EXPECT_EQ(v.prop_igst_amt, 180);
    EXPECT_EQ(v.prop_sgst_amt, 0);
    EXPECT_EQ(v.prop_net_rate, Decimal("118"));

    line.discount = 10; // 118.00 off the 1180
    line.discount1 = 5; // 53.10 off the 1062
    line.disc_amt = 10;
    line.adjustment = 4;
    v = purchase_line_values(line, valuing);
    // The discounts run one after the other on the tax-inclusive value: 1180 - 118 - 53.10 - 10 =
    // 998.90. The adjustment of 4 has no effect while with_adjustment is false.
    EXPECT_EQ(v.prop_final_amt, Decimal("998.9"));
    EXPECT_EQ(v.prop_disc_amt, Decimal("181.1"));

    valuing.with_adjustment = true; // 47.20 off, nothing more
    v = purchase_line_values(line, valuing);
    // Now only the adjustment counts, 4 percent of 1180, and the three discounts set above are
    // passed over.
    EXPECT_EQ(v.prop_final_amt, Decimal("1132.8"));
    EXPECT_EQ(v.prop_disc_amt, Decimal("47.2"));
}

TEST(PurchaseLineValues, VatEraCodeATaxesTheFullValueButShowsTheNet) {
    rows::Purch1 line;
    line.quantity = 10;
    line.exc_rate = 2;
    line.pur_price = 1000;
    line.cst = 2;
    line.vat_amt = 40;
    line.calcode = 'A';
    LineValues v = purchase_line_values(line, {});
    EXPECT_EQ(v.prop_exc_amt, 20);
    // The excise of 10 × 2 = 20 comes out of 1000 first, and 2 percent of the remaining 980 is
    // shown. The total takes 2 percent of the full 1000 instead: 980 + 20 + 20 + 40 = 1060.
    EXPECT_EQ(v.prop_cst_amt, Decimal("19.6"));
    EXPECT_EQ(v.prop_final_amt, Decimal("1060"));

    // With adjustment the stored discount amount still counts in the total, but is not shown.
    line.disc_amt = 5;
    line.adjustment = 10;
    v = purchase_line_values(line, {false, false, true});
    // 1060 less 98, which is 10 percent of 980, and less the stored 5 gives 957. The shown
    // discount is the 98 alone.
    EXPECT_EQ(v.prop_final_amt, Decimal("957"));
    EXPECT_EQ(v.prop_disc_amt, Decimal("98"));

    line.calcode = 'Q'; // unknown codes are valued as A
    EXPECT_EQ(purchase_line_values(line, {false, false, true}).prop_final_amt, Decimal("957"));
}

TEST(JobLineValues, AmountLosesItsTax) {
    rows::JcardDet line;
    line.amt = 1180;
    line.tax_amt = 90;
    line.cgst_amt = 90;
    line.discount = 10;
    LineValues v = job_line_values(line, true);
    // Both tax halves come off the amount, 1180 - 90 - 90, yet the 10 percent discount is worked
    // on the full 1180. That leaves 1000 - 118 = 882 as the taxable value.
    EXPECT_EQ(v.prop_prod_amt, 1000);
    EXPECT_EQ(v.prop_disc_amt, 118);
    EXPECT_EQ(v.prop_vat_on, 882);
    EXPECT_EQ(v.prop_final_amt, 0);
    EXPECT_EQ(v.prop_sgst_amt, 90);

    line.amt = 1050;
    line.tax_amt = 50;
    v = job_line_values(line, false);
    // cgst_amt still holds 90 from above but is ignored with the flag false: 1050 - 50 = 1000.
    EXPECT_EQ(v.prop_prod_amt, 1000);
    EXPECT_EQ(v.prop_vat_amt, 50);
    EXPECT_EQ(v.prop_vat_on, 0);
}

rows::Return2 return_line(const char* rate, int quantity) {
    rows::Return2 line;
    line.rate = rate;
    line.quantity = quantity;
    line.calcode = 'A';
    return line;
}

TEST(ReturnLineValues, RetailReturnsTakeTheUnitRate) {
    ReturnValuing retail;
    retail.retail = true;
    rows::Return2 line = return_line("50", 3);
    line.boxsize = 10;
    LineValues v = return_line_values(line, {}, retail);
    // The rate is for a box of 10, so one unit costs 50 ÷ 10 = 5 and three cost 15.
    EXPECT_EQ(v.prod_rate, 5);
    EXPECT_EQ(v.prop_prod_amt, 15);
    EXPECT_EQ(v.prop_vat_on, 15);

    line.tax_in_rt = 'Y';
    line.ic = 5;
    line.vat_amt = Decimal("0.71");
    v = return_line_values(line, {}, retail);
    // The included tax is taken from the line value, 15 - 0.71, and the final amount keeps it.
    EXPECT_EQ(v.prop_prod_amt, Decimal("14.29"));
    EXPECT_EQ(v.prop_final_amt, 15);
    EXPECT_EQ(v.prop_vat_on, Decimal("14.29")); // 15 × 100 ÷ 105
}

TEST(ReturnLineValues, GstAndVatEraTotals) {
    ReturnValuing inter;
    inter.gst = inter.out_state = true;
    rows::Return2 line = return_line("10", 10);
    line.igst_amt = 18;
    LineValues v = return_line_values(line, {}, inter);
    EXPECT_EQ(v.prop_prod_amt, 100);
    EXPECT_EQ(v.prop_final_amt, 118);
    EXPECT_EQ(v.prop_igst_amt, 18);
    EXPECT_EQ(v.prop_sgst_amt, 0);
    // The net rate includes the tax: 118 ÷ 10.
    EXPECT_EQ(v.prop_net_rate, Decimal("11.8"));

    // A VAT-era second discount is shown but not taken off.
    rows::Return2 era = return_line("10", 10);
    era.calcode = 'C';
    era.discount = 10;
    era.discount1 = 5;
    v = return_line_values(era, {}, {});
    EXPECT_EQ(v.prop_final_amt, 90);
    // 10 percent of 100 is 10, and 5 percent of the remaining 90 is 4.50. Both are shown, though
    // the final amount drops only by the first.
    EXPECT_EQ(v.prop_disc_amt, Decimal("14.5"));
    EXPECT_EQ(v.prop_vat_on, 90);

    // Without stock a tax-inclusive rate loses its tax once.
    ReturnValuing no_stock;
    no_stock.gst = true;
    no_stock.keeps_stock = false;
    rows::Return2 kept = return_line("118", 1);
    kept.tax_in_rt = 'Y';
    kept.vat_amt = 9;
    kept.cst_amt = "9";
    // 118 - 9 - 9 = 100; taking the tax off a second time would give 82.
    EXPECT_EQ(return_line_values(kept, {}, no_stock).prop_prod_amt, 100);
}

TEST(ReturnLineValues, RejectedLinesAndSchemesInsideABill) {
    rows::Return2 line = return_line("10", 10);
    line.not_to_stl = 'Y';
    line.vat_amt = 5;
    LineValues v = return_line_values(line, {}, {});
    // A line marked not_to_stl prints zero amounts, but amtwodis and prop_vat_on still carry what
    // it would have been worth, 105 with tax and 100 without.
    EXPECT_EQ(v.prop_final_amt, 0);
    EXPECT_EQ(v.prop_prod_amt, 0);
    EXPECT_EQ(v.prop_vat_amt, 0);
    EXPECT_EQ(v.amtwodis, 105);
    EXPECT_EQ(v.prop_vat_on, 100);

    ReturnLineTerms terms;
    terms.scheme = SaleScheme{0, 2, false, false, 20};
    rows::Return2 schemed = return_line("10", 10);
    EXPECT_EQ(return_line_values(schemed, terms, {}).prop_scm_amt, 20);
    ReturnValuing inside;
    inside.printed_alone = false;
    const LineValues in_bill = return_line_values(schemed, terms, inside);
    // Only printed_alone differs from the call before, so that flag by itself decides whether the
    // scheme shows.
    EXPECT_EQ(in_bill.prop_scm_amt, 0);
    EXPECT_EQ(in_bill.prop_scm_per_and_amt, 0);
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

rows::Order2 order_line(const char* value, int quantity) {
    rows::Order2 line;
    line.pur_price = Decimal(value);
    line.quantity = quantity;
    return line;
}

TEST(OrderLineValues, DealsTaxesAndIncludedTax) {
    rows::Order2 line = order_line("110", 11);
    // The value passed to order_line is already that of all 11 pieces and is not multiplied by the
    // quantity.
    EXPECT_EQ(order_line_values(line, {}, false).prop_prod_amt, 110);
    line.free = "10";
    line.deal = "1";
    // free holds the pieces paid for and deal the pieces given with them, so 10 of every 11 are
    // charged: 110 × 10 ÷ 11 = 100.
    EXPECT_EQ(order_line_values(line, {}, false).prop_prod_amt, 100);

    rows::Order2 taxed = order_line("100", 10);
    taxed.vat_amt = Decimal("10.25");
    taxed.disc_per_amt = "5";
    LineValues v = order_line_values(taxed, {}, false);
    // The tax is halved without rounding, so the halves add up to 10.25 again. The third argument
    // moves the whole of it to IGST.
    EXPECT_EQ(v.prop_sgst_amt, Decimal("5.125"));
    EXPECT_EQ(v.prop_cgst_amt, Decimal("5.125"));
    // 100 + 10.25 - 5; amtwodis is the same sum before the 5 comes off.
    EXPECT_EQ(v.prop_final_amt, Decimal("105.25"));
    EXPECT_EQ(v.amtwodis, Decimal("110.25"));
    EXPECT_EQ(order_line_values(taxed, {}, true).prop_igst_amt, Decimal("10.25"));

    rows::Order2 inclusive = order_line("112", 1);
    inclusive.tax_in_rt = 'Y';
    inclusive.vat_amt = 12;
    v = order_line_values(inclusive, {}, false);
    EXPECT_EQ(v.prop_prod_amt, 100);
    EXPECT_EQ(v.prop_final_amt, 112);
    EXPECT_EQ(v.rateplustax, 112);
}

TEST(OrderLineValues, PerCaseRatesAndSchemes) {
    rows::Order2 line = order_line("240", 24);
    line.rate_of = 'C';
    line.casesize = "12";
    const LineValues v = order_line_values(line, {}, false);
    // With the rate given per case, the value is divided by the case size: 240 ÷ 12 = 20.
    EXPECT_EQ(v.prop_prod_amt, 20);
    EXPECT_EQ(v.prop_net_rate, 10); // 20 ÷ 24 × 12

    OrderLineTerms terms{SaleScheme{0, 2, true, false, 7}, 1, 2};
    rows::Order2 pieces = order_line("240", 24);
    pieces.casesize = "12";
    EXPECT_EQ(order_line_values(pieces, terms, false).prop_scm_amt, 4);
    pieces.qnt_unit = 'C';
    const LineValues cases = order_line_values(pieces, terms, false);
    // Only qnt_unit changed, so the 24 now counts cases instead of pieces, and the scheme grows by
    // the case size: 4 × 12 = 48.
    EXPECT_EQ(cases.prop_scm_amt, 48);
    EXPECT_EQ(cases.prop_final_amt, cases.prop_prod_amt); // not taken off

    terms.scheme->amount = 0;
    const LineValues none = order_line_values(pieces, terms, false);
    EXPECT_EQ(none.prop_scm_amt, 0);
    // The last figure of the scheme is passed through even when its amount is zero.
    EXPECT_EQ(none.prop_scm_per_and_amt, 7);
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

// Loose units print at their share of the strip's rate to the paisa, as the books credit them: 15 of a
// strip of 12 at 41.02 are 51.275, so 51.28; 6 of 12 at 400.03 with IGST 21.43 in the rate are 200.015,
// so 200.02, of which the goods are 178.59. The rate of one unit cut to nine places made them 51.27 and
// 178.58.
TEST(ReturnLineValues, LooseUnitsPrintAtTheirShareOfTheStripToThePaisa) {
    ReturnValuing retail;
    retail.retail = retail.gst = retail.out_state = true;
    rows::Return2 line = return_line("41.02", 15);
    line.boxsize = 12;
    // The multiplication has to come before the division. 41.02 ÷ 12 cut to 3.418333333 and then
    // taken 15 times is 51.274999995, just under the half paisa, and would round down.
    EXPECT_EQ(return_line_values(line, {}, retail).prop_prod_amt, Decimal("51.28"));

    line = return_line("400.03", 6);
    line.boxsize = 12;
    line.tax_in_rt = 'Y';
    line.igst_amt = Decimal("21.43");
    const LineValues v = return_line_values(line, {}, retail);
    // The line is rounded first and the tax taken off afterwards, 200.02 - 21.43, so goods and tax
    // add up to the printed total.
    EXPECT_EQ(v.prop_prod_amt, Decimal("178.59"));
    EXPECT_EQ(v.prop_final_amt, Decimal("200.02"));
}

// Over lines of every make, in loose units or packs, at a case rate or under a deal, with tax in the rate
// or not, a credit note prints each line at the value and net amount that the books post for it.
TEST(ReturnLineValues, EveryLinePrintsAsTheBooksValueIt) {
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 dice(48);
    // The choices must share one type to form the array. Repeating a value makes it likelier:
    // retail comes up in about one round of three.
    const auto pick = [&](auto... choices) {
        const std::array values{choices...};
        return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(dice)];
    };
    int parted = 0;
    std::string first;
    for (int round = 0; round < 5000; ++round) {
        const bool retail = pick(true, false, false);
        // A pair keeps the two halves of a deal together; 0 and 0 means no deal.
        const auto [paid, free] = pick(std::pair{0, 0}, std::pair{10, 1}, std::pair{3, 1});
        // Members in braces are evaluated in the order written, which keeps the sequence of draws
        // fixed. Rates run from 1.00 to 2500.00.
        posting::ReturnLine line{.quantity = Decimal(std::uniform_int_distribution(1, 40)(dice)),
                                 .free = paid,
                                 .deal = free,
                                 .rate = Decimal(std::uniform_int_distribution(100, 250000)(dice)) / 100,
                                 .tax_in_rt = pick(true, false),
                                 .gst = 12,
                                 .calcode = 'A'};
        // Retail lines vary the box and loose-unit fields, the others the case fields; whatever is
        // not drawn keeps its default on the posting side.
        if (retail) {
            line.boxsize = pick(1, 10, 12, 15);
            line.case_qnt = pick(0, 0, 1, 2);
        } else {
            line.casesize = pick(0, 6, 7, 12);
            line.qnt_unit = pick('P', 'C');
            line.rate_of = pick('P', 'C');
        }
        // Both tax fields get the same amount, up to 50.00 each. It is drawn apart from the rate,
        // so the tax can exceed the value of a cheap line, and both sides must still agree.
        line.vat_amt = line.cst_amt = Decimal(std::uniform_int_distribution(0, 5000)(dice)) / 100;
        // Made anew in each round, so no line is valued on top of the totals of another.
        posting::SaleReturnTotals totals;
        const posting::SaleReturnLineValue booked = posting::chk_sr_val(
            {.retail = retail, .is_gst = true}, line, posting::RateMeaning::PerUnit, totals);

        // The temporary byte array lasts until the end of this statement, long enough for
        // return_line to read its text. That helper also sets calcode A, as the posting line has.
        rows::Return2 row = return_line(line.rate.text().toLatin1().data(), line.quantity.to_int());
        // Without a deal the row's text stays empty instead of holding a zero.
        row.free = paid != 0 ? QString::number(paid) : "";
        row.deal = free != 0 ? QString::number(free) : "";
        row.boxsize = line.boxsize;
        row.case_qnt = line.case_qnt;
        row.casesize = line.casesize.text();
        row.qnt_unit = line.qnt_unit;
        row.rate_of = line.rate_of;
        row.tax_in_rt = line.tax_in_rt ? 'Y' : 'N';
        row.vat_amt = line.vat_amt;
        row.cst_amt = line.cst_amt.text(2);
        row.gst = 12;
        ReturnValuing valuing;
        valuing.gst = true;
        valuing.retail = retail;
        const LineValues printed = return_line_values(row, {}, valuing);
        // Values are compared exactly, with no tolerance. Each mismatch is counted but only the
        // first is described, so one failure reports the total and one example. The arg calls fill
        // the lowest free place marker, which makes their order part of the message.
        if (printed.prop_prod_amt != booked.mprd_amt || printed.prop_final_amt != booked.mcalc1) {
            if (parted++ == 0)
                first =
                    QString(
                        "%1 at %2 (retail %3, box %4, case %5 %6/%7, deal %8+%9): printed %10/%11, booked "
                        "%12/%13")
                        .arg(line.quantity.text(), line.rate.text())
                        .arg(retail)
                        .arg(line.boxsize)
                        .arg(line.casesize.text())
                        .arg(line.qnt_unit)
                        .arg(line.rate_of)
                        .arg(paid)
                        .arg(free)
                        .arg(printed.prop_prod_amt.text(), printed.prop_final_amt.text(),
                             booked.mprd_amt.text(), booked.mcalc1.text())
                        .toStdString();
        }
    }
    EXPECT_EQ(parted, 0) << first;
}

} // namespace
} // namespace billprint
