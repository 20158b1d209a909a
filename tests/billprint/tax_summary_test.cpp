/*
 * Sets tax rates and amounts straight into a print context and compares the summary lines made
 * from them, character by character. The style number chooses the layout, while the kind of output
 * and the state of the party change its frame and its tax names. The last test covers the texts
 * printed beside the totals, which come from the format's rows and not from the rates.
 */
#include "billprint/engine/context.h"
#include "billprint/engine/tax_summary.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using platform::Code;
using ::testing::ElementsAre;

// Rates and amounts belong together by position: 5 percent goes with 100 taxable and 2.50 for each
// half, 12 percent with 200.50 and 12 for each half.
struct TaxSummary : ::testing::Test {
    PrintContext context;
    TaxSummary() {
        context.rates.dtax = {5, 12};
        context.rates.damt = {{100, Decimal("2.50"), Decimal("2.50")}, {Decimal("200.50"), 12, 12}};
    }
};

TEST_F(TaxSummary, StylesOnTheTextPrinterAndInAFile) {
    // Style 1 gives each half of the tax its own line at half the rate: 5 becomes 2.5% and 12
    // becomes 6.0%.
    EXPECT_THAT(tax_summary_lines(context, 1),
                ElementsAre("| SGST ->  2.5% on 100.00=2.50  6.0% on 200.50=12.00 | ",
                            "| CGST ->  2.5% on 100.00=2.50  6.0% on 200.50=12.00 | "));
    const auto three = tax_summary_lines(context, 3);
    // The bars and a rule above and below close the box on the printer.
    ASSERT_EQ(three.size(), 5u);
    // Five lines: a rule, the heading, one line for each of the two rates, and a rule.
    EXPECT_EQ(three[0], QString(49, '-'));
    EXPECT_EQ(three[1], "|   GST  |   TAXABLE  |     SGST   |     CGST   |");
    EXPECT_EQ(three[2], "|  5.00% |     100.00 |       2.50 |       2.50 |");
    EXPECT_EQ(three[4], QString(49, '-'));
    const auto two = tax_summary_lines(context, 2);
    ASSERT_EQ(two.size(), 4u);
    // The rule takes its length from the lines it encloses, so a change to their layout must carry
    // over to it.
    EXPECT_EQ(two.front(), QString(two[1].size(), '-'));
    EXPECT_EQ(two.back(), QString(two[1].size(), '-'));

    // In a text file the same style drops the bars and both rules, leaving one line for each rate.
    context.run.mdos_wind = OutputKind::TextFile;
    EXPECT_THAT(tax_summary_lines(context, 2),
                ElementsAre("GST  5.00% Taxable     100.00 SGST       2.50 CGST       2.50",
                            "GST 12.00% Taxable     200.50 SGST      12.00 CGST      12.00"));
    // A style outside 1 to 4, here 0 and 5, prints no summary at all.
    EXPECT_TRUE(tax_summary_lines(context, 0).empty());
    EXPECT_TRUE(tax_summary_lines(context, 5).empty());
}

// The whole tax stands in the first amount and the second is 0. The rate is not halved, 5.0% in
// place of 2.5%, and style 1 needs one line. Style 3 keeps its fourth column and renames the
// third.
TEST_F(TaxSummary, AcrossStatesTheOneTaxIsIgst) {
    context.header.document.mout_state = "Y";
    context.rates.damt = {{100, 5, 0}, {Decimal("200.50"), 24, 0}};
    EXPECT_THAT(tax_summary_lines(context, 1),
                ElementsAre("| IGST ->  5.0% on 100.00=5.00 12.0% on 200.50=24.00 | "));
    EXPECT_EQ(tax_summary_lines(context, 3)[1], "|   GST  |   TAXABLE  |     IGST   |     CGST   |");
    EXPECT_TRUE(tax_summary_lines(context, 4)[0].contains(" IGST       5.00"));
}

// With no rates one line of zeros is still printed, so the summary does not vanish from the bill.
TEST_F(TaxSummary, ADocumentWithoutTaxShowsARateOfNothing) {
    context.rates = {};
    EXPECT_THAT(tax_summary_lines(context, 4),
                ElementsAre("GST  0.00% Taxable       0.00 SGST       0.00 CGST       0.00"));
}

TEST(SideWise, TextsOfTheRowsMarkedToStandBesideTheTotals) {
    PrintContext context;
    auto side = fixtures::RowBuilder('L', "", 5).printed().text(" Goods once sold ").pitch("96(C)");
    side.row.sideprint = 'Y';
    // Copied after the mark was set, so this row differs from the first in its type alone, and
    // that is enough to leave it out. The third row lacks the mark. One text remains, without its
    // outer blanks.
    auto total = side;
    total.row.fld_type = '2';
    context.form =
        format::Format("F", {side, total, fixtures::RowBuilder('L', "", 6).printed().text("Plain")});
    const auto texts = side_wise_texts(context);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Goods once sold");
    EXPECT_EQ(texts[0].before, platform::Codes{Code::Elite});
    EXPECT_EQ(texts[0].factor, Decimal("0.83"));
}

} // namespace
} // namespace billprint
