/*
 * Runs complete_totals over hand-made amounts, rate rows, charges and terms, and compares the sums
 * and texts it leaves in the print context. The fixture keeps context, rates and terms for the
 * length of one test, so a later call starts from what the earlier ones left. Because taxed
 * charges also change the rate rows and tax sums, tests that use them set both again before
 * another pass.
 */
#include "billprint/values/final_values.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

struct FinalValues : ::testing::Test {
    PrintContext context;
    std::vector<RateRow> rates;
    FinalTerms terms;

    void net(const char* goods) { context.amounts.gprd_amt = Decimal(goods); }
    void complete(const std::vector<OtherCharge>& charges = {}) {
        complete_totals(context, rates, charges, terms);
    }
};

TEST_F(FinalValues, FinalAmountSplitByRate) {
    rates = {{5, 100, 5, 0, 105}};
    complete();
    EXPECT_EQ(context.settlement.gamt_bifur, "");

    // One rate alone leaves the split empty. With several, each part shows the row's last figure,
    // tax included, and rate 0 is worded TaxFree.
    rates = {{5, 100, 5, 0, 105}, {12, 200, 24, 0, 224}, {0, 50, 0, 0, 50}};
    complete();
    EXPECT_EQ(context.settlement.gamt_bifur, "5.00%-105.00,  12.00%-224.00,  TaxFree-50.00");
}

TEST_F(FinalValues, TaxDetailOnlyWhereTheFormatPrintsIt) {
    rates = {{5, 100, 5, 0, 105}, {12, 200, 24, 0, 224}};
    terms.gst = true;
    complete();
    EXPECT_EQ(context.copy.mvat_on_rs, "");

    // The detail is built once the format holds a printed row of this description, whose case does
    // not matter: the charges test writes it in capitals.
    format::Row detail;
    detail.descr = "Vat on Rs. Detail";
    detail.print_it = 'Y';
    context.form = format::Format("F", {detail});
    complete();
    EXPECT_EQ(context.copy.mvat_on_rs, "GST 5.00% On 100.00, GST 12.00% On 200.00");
    terms.gst = false;
    complete();
    EXPECT_EQ(context.copy.mvat_on_rs, "VAT 5.00% On Rs.100.00, VAT 12.00% On Rs.200.00");
}

TEST_F(FinalValues, ChargesJoinTheRateRowsOfTheirGst) {
    terms.gst = true;
    format::Row detail;
    detail.descr = "VAT ON RS. DETAIL";
    detail.print_it = 'Y';
    context.form = format::Format("F", {detail});
    rates = {{12, 200, 12, 12, 224}};
    net("200");
    context.settlement.gsgst_amt = context.settlement.gcgst_amt = 12;
    // Freight bears 9% and 9% on 100, so it adds 9 to both halves of the tax. The discount has no
    // rate and leaves the tax alone.
    const OtherCharge freight{'+', "Freight", 0, 100, 9, 9, 0, 18};
    const OtherCharge discount{'-', "Discount   ", 2, 50, 0, 0, 0, 0};
    complete({freight, discount});

    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[1].rate, 18);
    EXPECT_EQ(rates[1].taxable, 100);
    EXPECT_EQ(rates[1].first, 9);
    EXPECT_EQ(rates[1].second, 9);
    // The 18% row comes from a charge and enters neither text: the detail names the goods at 12%,
    // and the split still counts a single rate.
    EXPECT_EQ(context.copy.mvat_on_rs, "GST 12.00% On 200.00");
    EXPECT_EQ(context.settlement.gamt_bifur, "");
    ASSERT_EQ(context.rates.doth_chr.size(), 2u);
    EXPECT_EQ(context.rates.doth_chr[0], std::pair(QString("Add Freight"), Decimal(100)));
    // Trailing blanks of the name are cut and the percentage fills five places, so 2.00 gets a
    // blank before it while 12.50 touches the name.
    EXPECT_EQ(context.rates.doth_chr[1], std::pair(QString("Less Discount 2.00%"), Decimal(50)));
    EXPECT_EQ(context.amounts.goth_charge, 50);
    EXPECT_EQ(context.settlement.ggst_amt, 18);
    // Both halves are 12 + 9 = 21. With goods of 200 and charges of 50 the net is 292; gnet1_amt
    // leaves the charges out and is 242.
    EXPECT_EQ(context.amounts.gnet_amt, Decimal(200 + 21 + 21 + 50));
    EXPECT_EQ(context.amounts.gnet1_amt, Decimal(200 + 21 + 21));

    // A second pass builds the charges afresh.
    rates = {{12, 200, 12, 12, 224}};
    // Charge tax is added onto these sums, so they go back to 12 together with the rows.
    context.settlement.gsgst_amt = context.settlement.gcgst_amt = 12;
    complete({OtherCharge{'-', "Discount", Decimal("12.5"), 50, 0, 0, 0, 0}});
    EXPECT_EQ(context.rates.doth_chr.size(), 1u);
    EXPECT_EQ(context.rates.doth_chr[0].first, "Less Discount12.50%");
    EXPECT_EQ(context.amounts.goth_charge, -50);
}

// A deduction that carries GST, such as a trade discount after the goods, takes its value and its tax off
// the bill and off its rate, as the books take them.
TEST_F(FinalValues, ADeductionWithGstTakesItsTaxOff) {
    terms.gst = true;
    rates = {{18, 1000, 90, 90, 1180}};
    net("1000");
    context.settlement.gsgst_amt = context.settlement.gcgst_amt = 90;
    context.settlement.ggst_amt = 180;
    complete({OtherCharge{'-', "Trade Discount", 0, 100, 9, 9, 0, 18}});

    ASSERT_EQ(rates.size(), 1u);
    // The 100 taken off carries 9 + 9 of tax: 1000 - 100 = 900, 90 - 9 = 81 and, for the whole
    // tax, 180 - 18 = 162.
    EXPECT_EQ(rates[0].taxable, 900);
    EXPECT_EQ(rates[0].first, 81);
    EXPECT_EQ(rates[0].second, 81);
    EXPECT_EQ(context.settlement.gsgst_amt, 81);
    EXPECT_EQ(context.settlement.gcgst_amt, 81);
    EXPECT_EQ(context.settlement.ggst_amt, 162);
    EXPECT_EQ(context.amounts.goth_charge, -100);
    // 1000 + 81 + 81 - 100, where the letter of the rule gave 1000 + 99 + 99 - 100.
    EXPECT_EQ(context.amounts.gnet_amt, 1062);

    // Across states the IGST comes off the one column.
    terms.out_state = true;
    rates = {{18, 1000, 180, 0, 1180}};
    // Clears the halves of 81 left by the first pass, so that the IGST stands alone.
    context.settlement = {};
    context.settlement.gigst_amt = context.settlement.ggst_amt = 180;
    complete({OtherCharge{'-', "Trade Discount", 0, 100, 0, 0, 18, 18}});
    EXPECT_EQ(rates[0].taxable, 900);
    EXPECT_EQ(rates[0].first, 162);
    EXPECT_EQ(context.settlement.gigst_amt, 162);
    EXPECT_EQ(context.amounts.gnet_amt, 1062);
}

TEST_F(FinalValues, RoundingByStyle) {
    terms.rounded = true;
    // The first case rounds upward; the other two go to the nearest whole, a half going up. The
    // round-off keeps its sign: 0.99, 0.50 and -0.49.
    const struct {
        const char* net;
        bool up;
        const char* after;
    } cases[] = {{"234.01", true, "235"}, {"234.50", false, "235"}, {"234.49", false, "234"}};
    for (const auto& c : cases) {
        net(c.net);
        terms.round_up = c.up;
        complete();
        EXPECT_EQ(context.amounts.mamt_a_rnd, Decimal(c.after)) << c.net;
        EXPECT_EQ(context.settlement.mrnd_amt, Decimal(c.after) - Decimal(c.net)) << c.net;
        EXPECT_EQ(context.amounts.mamt_a_adls, Decimal(c.after)) << c.net;
    }
    terms.rounded = false;
    complete();
    EXPECT_EQ(context.amounts.mamt_a_rnd, Decimal("234.49"));
}

TEST_F(FinalValues, DuesBeforeTheBillTakeOffWhatTheBillAdded) {
    terms.rounded = terms.round_up = true;
    net("234.40");
    context.header.document.mbackdues = 500;
    complete();
    EXPECT_EQ(context.header.document.mback_bef_dues, 265); // 500 less the 235.00 billed

    // Owing 250, a bill of 300 with 100 paid on it: the dues of 450 were before it 250.
    terms.rounded = false;
    net("300");
    terms.cash = 100;
    context.header.document.mbackdues = 450;
    complete();
    EXPECT_EQ(context.header.document.mback_bef_dues, 250);
    EXPECT_EQ(context.settlement.mdues_amt, 200);

    // Paid 60 in cash and 40 by card: the dues of 450 were before it 250 all the same.
    terms.cash = 60;
    terms.cards = 40;
    complete();
    EXPECT_EQ(context.header.document.mback_bef_dues, 250);

    // The bill left 200 unpaid, more than these dues of 100, and the result stops at 0 instead of
    // going to -100.
    context.header.document.mbackdues = 100;
    complete();
    EXPECT_EQ(context.header.document.mback_bef_dues, 0);

    // A purchase does not write this field, so the 7 put there beforehand remains.
    terms.kind = Kind::Purchase;
    context.header.document.mback_bef_dues = 7;
    complete();
    EXPECT_EQ(context.header.document.mback_bef_dues, 7);
}

TEST_F(FinalValues, DocumentsPrintedTogether) {
    net("150");
    complete(); // a pass that does not count
    EXPECT_EQ(context.together.two_doc_tot, "");
    terms.adds_to_together = true;
    complete();
    EXPECT_EQ(context.together.two_doc_tot, "Amount #2 :150.00");
    terms.billed_side = true;
    complete();
    EXPECT_EQ(context.together.two_doc_tot, "Amount #2 :150.00+Amount #1 :150.00");
    EXPECT_EQ(context.together.two_doc_amt, 300);

    // Emptied so that the next parts are not joined to the 300 above.
    context.together = {};
    context.frame.mpage_wid = 35;
    terms.kind = Kind::JobBill;
    complete();
    EXPECT_EQ(context.together.two_doc_tot, "Service Amount 150.00");
    terms.kind = Kind::Sale;
    complete();
    EXPECT_EQ(context.together.two_doc_tot, "Service Amount 150.00+Amt #1 :150.00");
}

TEST_F(FinalValues, PaymentsAndRoundOffByKind) {
    terms.cash = 40;
    terms.cash1 = 5;
    net("100.40");
    terms.kind = Kind::Purchase;
    // A purchase brings its own round-off: 100.40 - 0.40 = 100. The order below ignores it, though
    // the terms still hold it.
    terms.rnd_amt = Decimal("-0.40");
    complete();
    EXPECT_EQ(context.settlement.mcash_paid, 40);
    EXPECT_EQ(context.settlement.mcash1_paid, 0);
    EXPECT_EQ(context.amounts.mamt_a_rnd, 100);

    terms.kind = Kind::Order;
    complete();
    EXPECT_EQ(context.settlement.mcash_paid, 0);
    EXPECT_EQ(context.settlement.mrnd_amt, 0);
    EXPECT_EQ(context.amounts.mamt_a_rnd, Decimal("100.40"));

    // A quotation keeps the final amount that its body set.
    terms.kind = Kind::Quotation;
    context.amounts.mamt_a_adls = 999;
    complete();
    EXPECT_EQ(context.amounts.mamt_a_adls, 999);

    terms.kind = Kind::Sale;
    terms.rounded = true;
    // 100.40 rounds to 100, which this cash covers, so no dues remain.
    terms.cash = 100;
    complete();
    EXPECT_EQ(context.settlement.mcash1_paid, 5);
    EXPECT_EQ(context.settlement.mdues_amt, 0);
}

} // namespace
} // namespace billprint
