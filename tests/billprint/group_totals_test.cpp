/*
 * Checks where a group's sub-total rows land on the bill and what they add up to. The fixture
 * fills the amounts of a PrintContext by hand, adds a name column and an amount column to the
 * given rows, and reads back the text lines left in tprn1. The columns are built before the totals
 * run, because a total is placed by the end of the column it names.
 */
#include "billprint/engine/columns.h"
#include "billprint/engine/context.h"
#include "billprint/engine/group_totals.h"
#include "billprint/format_rows.h"

#include <gmock/gmock.h>

namespace billprint {
namespace {

using fixtures::RowBuilder;
using fixtures::setting;
using ::testing::ElementsAre;

format::Row sub_total(int line, const QString& name, const QString& label, const QString& picture,
                      const QString& below) {
    return RowBuilder('G', name, line).printed().text(label).picture(picture).total_under(below);
}

struct GroupTotalsTest : ::testing::Test {
    PrintContext context;
    // The two item columns end at 20 and at 31 (20 + 1 blank + 10), so a total of width w under
    // PRD_AMT begins after 31 - w blanks.
    std::vector<QString> print(std::vector<format::Row> rows) {
        context.frame.is_preview = true;
        rows.push_back(RowBuilder('M', "ITEM_NAME", 1).column(20).blanks(0, 1));
        rows.push_back(RowBuilder('M', "PRD_AMT", 2).column(10).picture("9999999.99"));
        context.form = format::Format("F", std::move(rows));
        build_item_columns(context);
        sub_grp_total(context);
        std::vector<QString> lines;
        for (const auto& line : context.tprn1.lines())
            lines.push_back(line.line.text());
        return lines;
    }
};

TEST_F(GroupTotalsTest, TheFirstGroupsTotalsStandUnderTheirColumns) {
    context.amounts.gprd_amt = Decimal("350.50");
    context.amounts.gdisc_amt = 10;
    context.amounts.gdisc1_amt = 5;
    auto ruled = sub_total(1, "SGPRD_AMT", "Taxed :", "9999999.99", "PRD_AMT");
    ruled.line_after = 'Y';
    ruled.trail_spc = 1;
    // Rows with the same line number share a line: discounts of 10 and 5 print as one 15.00 under
    // the first label. The CST row has no amount set and leaves no line.
    EXPECT_THAT(print({ruled, sub_total(2, "SGDISC_AMT", "Disc", "999.99", "PRD_AMT"),
                       sub_total(2, "SGDISC1_AMT", "Disc 2", "999.99", "PRD_AMT"),
                       sub_total(3, "SGCST_AMT", "CST", "999.99", "PRD_AMT"),
                       sub_total(4, "", "Taxable goods", "", "ITEM_NAME")}),
                ElementsAre(QString(31 - 18, ' ') + "Taxed : " + "    350.50",
                            QString(13, ' ') + QString(18, '-'), QString(31 - 10, ' ') + "Disc 15.00",
                            QString(7, ' ') + "Taxable goods"));
    // 350.50 less the discounts of 10 and 5.
    EXPECT_EQ(context.group.sgnet_amt, Decimal("335.50"));
    EXPECT_EQ(context.group.smamt_a_rnd, Decimal("335.50"));
}

TEST_F(GroupTotalsTest, SplitVatTakesALineForEachRate) {
    context.rates.dtax = {5, Decimal("12.5")};
    // Each entry belongs to the rate at the same index of dtax; the middle figure is the tax that
    // prints, the first the taxable value.
    context.rates.damt = {{100, 5, 0}, {200, 25, 0}};
    EXPECT_THAT(
        print({setting("VAT_BIFUR", "1"), sub_total(1, "GVAT_AMT", "VAT", "9999.99", "PRD_AMT")}),
        ElementsAre(QString(31 - 16, ' ') + "VAT  5.0%   5.00", QString(31 - 16, ' ') + "VAT 12.5%  25.00"));
}

} // namespace
} // namespace billprint
