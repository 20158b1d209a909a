/*
 * Pins how a line's total quantity is restated in cases, loose pieces and a third unit. A call
 * writes the figures of one line and adds to running totals that the caller owns, so a fresh
 * Amounts shows one line alone while a shared one sums several calls.
 */
#include "billprint/values/other_units.h"

#include <gtest/gtest.h>

namespace billprint {
namespace {

struct Shown {
    const char* casesize;
    int total;
    // At 0 the cases are worked out from the total; otherwise this figure wins, so 3 shows 3.000
    // although 29 pieces make 2.42 cases, and 2.5 shows 2.006, half of 12 being 6 pieces.
    const char* stored;
    bool integer;
    const char* cases;
    const char* text;
};

TEST(OtherUnits, CasesAndPiecesOfALine) {
    const Shown cases[] = {
        {"12", 29, "0", false, "2.42", "2.005"}, {"12", 29, "0", true, "2", "2.005"},
        {"12", 24, "0", false, "2", "2.000"},    {"1", 29, "0", false, "0", "29.000"},
        {"12", 29, "3", false, "3", "3.000"},    {"12", 29, "2.5", false, "2.5", "2.006"},
        {"12", 29, "2.5", true, "2", "2.000"},   {"12/1", 29, "0", false, "2.416666666667", "2.005"},
    };
    for (const Shown& c : cases) {
        LineValues line;
        Amounts totals;
        line.mtot_qnt = c.total;
        second_unit_quantity(line, totals, c.casesize, Decimal(c.stored), {3, c.integer});
        EXPECT_EQ(line.mcase_qnt, Decimal(c.cases)) << c.casesize << " " << c.stored;
        EXPECT_EQ(line.mcase_pc_qnt, c.text) << c.casesize << " " << c.stored;
        EXPECT_EQ(totals.gsec_unit_tot, line.mcase_qnt);
    }
}

TEST(OtherUnits, TotalsOfCasesAndPieces) {
    LineValues line;
    Amounts totals;
    line.mtot_qnt = 29;
    second_unit_quantity(line, totals, "12", 0, {});
    second_unit_quantity(line, totals, "12", 0, {});
    EXPECT_EQ(totals.gcase_pc_qnt_1, 4);
    EXPECT_EQ(totals.gcase_pc_qnt_2, 10);
    EXPECT_EQ(totals.gsec_unit_tot, Decimal("4.84"));

    // A slashed size counts no whole cases or pieces, and a size that reads as zero counts nothing.
    Amounts slashed;
    // 29 over 12 adds 2.416666666667 once; the last check holds only if the two zero sizes leave
    // the line's earlier figure alone too.
    second_unit_quantity(line, slashed, "12/1", 0, {});
    second_unit_quantity(line, slashed, "abc", 0, {});
    second_unit_quantity(line, slashed, "0/4", 0, {});
    EXPECT_EQ(slashed.gcase_pc_qnt_1, 0);
    EXPECT_EQ(slashed.gsec_unit_tot, line.mcase_qnt);
}

TEST(OtherUnits, ThirdUnitAndWidePieces) {
    LineValues line;
    Amounts totals;
    line.mtot_qnt = 25;
    third_unit_quantity(line, totals, "10");
    EXPECT_EQ(line.mqnt_in_3rd_unit, Decimal("2.5"));
    // Both calls store 2.5 on the line, yet the total reaches 4.5 and not 5: what a call adds can
    // differ from what it stores.
    third_unit_quantity(line, totals, "10/1");
    EXPECT_EQ(line.mqnt_in_3rd_unit, Decimal("2.5"));
    EXPECT_EQ(totals.g3rd_unit_tot, Decimal("4.5"));
    LineValues one;
    third_unit_quantity(one, totals, "1");
    EXPECT_EQ(one.mqnt_in_3rd_unit, 0);

    // The width is a minimum: 150 is not cut to two digits.
    EXPECT_EQ(piece_text(150, 2), "150");
    EXPECT_EQ(piece_text(5, 3), "005");
}

} // namespace
} // namespace billprint
