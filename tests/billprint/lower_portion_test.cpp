/*
 * Checks the lower portion of a bill, both the text of single rows and whole printed blocks. Rows
 * go through lower_text, or through the fixture's print, which puts them into the context's form
 * and runs lower_print. The context carries everything between calls: printed lines, measured
 * heights, the widest text and the running text of documents printed together. Tests that print
 * twice depend on this, above all where a measuring pass comes before the printing one.
 */
#include "billprint/engine/context.h"
#include "billprint/engine/lower_portion.h"
#include "billprint/engine_fixture.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using ::testing::ElementsAre;

format::Row lower_row(int line, const QString& name, const QString& caption = {}, char align = 'L') {
    return RowBuilder('L', name, line).printed().text(caption).aligned_to(align);
}

struct Lower : ::testing::Test {
    PrintContext context;
    ScriptedPrompter prompter;
    fixtures::FixedValues values;

    Lower() {
        context.header.party.party_name = "Asha Medicals";
        context.frame.mpage_wid = 40;
    }
    // Returns all that tprn1 holds after the pass, not just what this call added, since nothing is
    // cleared here.
    std::vector<QString> print(std::vector<format::Row> rows, Pass pass = Pass::Print) {
        context.form = format::Format("F", std::move(rows));
        lower_print(context, pass, values, prompter);
        std::vector<QString> texts;
        for (const auto& line : context.tprn1.lines())
            texts.push_back(line.line.text());
        return texts;
    }
};

TEST_F(Lower, RowTextsOfValuesNumbersAndCaptions) {
    auto blank_kept = lower_row(1, "MREMARK", "Remark:");
    blank_kept.prn_w_blnk = 'Y';
    auto lead = lower_row(1, "PARTY_NAME", "For");
    lead.trail_spc = 1;
    lead.lead_spc = 2;
    // lead_spc puts two blanks before the caption, and trail_spc puts one between caption and
    // value.
    EXPECT_EQ(lower_text(context, lead, Pass::Print), "  For Asha Medicals");
    EXPECT_EQ(lower_text(context, lower_row(1, "MREMARK", "Remark:"), Pass::Print), "");
    EXPECT_EQ(lower_text(context, blank_kept, Pass::Print), "Remark:");
    EXPECT_EQ(lower_text(context, blank_kept, Pass::Measure), "");
    // A zero amount still prints, unlike an empty text. Printing pads 0.00 to nine places, while
    // measuring takes it bare.
    EXPECT_EQ(lower_text(context, lower_row(1, "GNET_SAVING", "Saved"), Pass::Print), "Saved     0.00");
    EXPECT_EQ(lower_text(context, lower_row(1, "GNET_SAVING", "Saved"), Pass::Measure), "Saved0.00");
    EXPECT_EQ(lower_text(context, lower_row(1, "", ""), Pass::Print), "");
    EXPECT_EQ(lower_text(context, lower_row(1, "SIGN_ROW", "x"), Pass::Print), "SIGNATURE");
    EXPECT_EQ(lower_text(context, lower_row(1, "SIGN_ROW", "x"), Pass::Measure), "x");

    // A field of the company row prints the firm's own column.
    rows::Compinfo firm;
    firm.prn_cname = "Dunmarrow Pharma";
    // The context keeps only a pointer, so firm has to outlive the call that prints from it.
    context.firm = &firm;
    auto of_firm = lower_row(1, "PRN_CNAME", "For,");
    of_firm.tbl_name = "INF";
    of_firm.trail_spc = 1;
    EXPECT_EQ(lower_text(context, of_firm, Pass::Print), "For, Dunmarrow Pharma");
}

TEST_F(Lower, LinesAlignAndLineZeroNeverPrints) {
    auto right = lower_row(2, "", "Authorised Signatory", 'R');
    // On a page of 40, the centred text of 7 starts at 16 and ends at 23. "For" is to start at 39
    // - 20 = 19, set by the widest right-hand text, but that place is already taken. The gap of -4
    // gives an empty QString, so "For" follows at once. The party name of 13 ends at 39 by its own
    // width, starting at 26.
    EXPECT_THAT(print({lower_row(0, "", "never"), lower_row(1, "", "E.&O.E.", 'C'),
                       lower_row(1, "", "For", 'R'), right, lower_row(3, "PARTY_NAME", "", 'R')}),
                ElementsAre(QString(16, ' ') + "E.&O.E." + QString(39 - 20 - 23, ' ') + "For",
                            QString(19, ' ') + "Authorised Signatory", QString(26, ' ') + "Asha Medicals"));
    EXPECT_EQ(context.copy.max_width, 20);
    EXPECT_THAT(context.tprn1.lines(), ::testing::Each(::testing::Field(&PrintedLine::portion, 'L')));
}

TEST_F(Lower, MeasuringCountsWhatPrintingWrites) {
    auto ruled = lower_row(1, "PARTY_NAME");
    ruled.line_bef = 'Y';
    ruled.line_after = 'Y';
    ruled.blank_line = 2;
    values.hsn = {
        {.basic = Decimal("100"), .quantity = 2, .gst = 12, .sgst = 6, .cgst = 6, .hsncode = "3004"}};
    const std::vector<format::Row> rows{ruled, lower_row(2, "MHSN_SUMMARY"), lower_row(3, "", "Thanks")};
    print(rows, Pass::Measure);
    EXPECT_TRUE(context.tprn1.empty());
    // Kept before the second pass, because both passes work on the same context.
    const int measured = context.copy.mto_prn;
    print(rows);
    EXPECT_EQ(context.copy.mline_printed, measured);
    // Rule before, text, two blank lines and rule after make 5; the tax summary takes 2 and the
    // closing text 1, so 8.
    EXPECT_EQ(measured, 1 + 1 + 2 + 1 + 2 + 1);
    // The first row fills indexes 0 to 4, so index 6 is the second summary line, the one with the
    // figures.
    EXPECT_EQ(context.tprn1.lines()[6].line.text(),
              "3004          2.00  12%     100.00      6.00      6.00      0.00");
}

TEST_F(Lower, OnPagesTheMeasureIsTheMoveBarTheRoomAfterARule) {
    context.run.mdos_wind = OutputKind::Pages;
    context.ors.emplace(platform::PageFormat{});
    context.frame.mrspg_wid = 700;
    auto ruled = lower_row(1, "PARTY_NAME", "", 'C');
    ruled.line_after = 'Y';
    ruled.blank_line = 1;
    ruled.bcolor = 0xFFFFFF;
    const std::vector<format::Row> rows{ruled, lower_row(2, "", "Thanks", 'R')};
    print(rows, Pass::Measure);
    EXPECT_TRUE(context.ors->canvas().pages().front().empty());
    const double measured = context.copy.xtheight;
    print(rows);
    // Only one row has a rule after it, so printing ends exactly one step of 4 below the measured
    // height.
    EXPECT_DOUBLE_EQ(context.ors->cur_top, measured + 4);
    // A white back colour, as an unset one reads, is painted behind a centred part.
    const auto& page = context.ors->canvas().pages().front();
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const platform::Mark& mark) {
        return std::holds_alternative<platform::BoxMark>(mark);
    }));
}

TEST_F(Lower, TheTotalOfDocumentsPrintedTogetherEndsOnTheLast) {
    context.together.two_doc_tot = "Amount #1 :100.00+Amount #2 :50.00";
    context.together.two_doc_amt = 150;
    const std::vector<format::Row> rows{lower_row(1, "TWO_DOC_TOT"), lower_row(2, "TWO_DOC_AMT_WRD")};
    context.frame.next_document = true;
    // While another document is still to come, neither row prints a line.
    EXPECT_TRUE(print(rows).empty());
    context.frame.next_document = false;
    print(rows);
    // Printing again must not add the sum and its closing words to two_doc_tot a second time.
    print(rows);
    EXPECT_EQ(context.together.two_doc_tot, "Amount #1 :100.00+Amount #2 :50.00 = 150.00 <- Final Amount");
    EXPECT_EQ(context.settlement.two_doc_amt_wrd, "Rs.ONE HUNDRED FIFTY ONLY");
}

} // namespace
} // namespace billprint
