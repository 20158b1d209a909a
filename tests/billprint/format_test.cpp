/*
 * Checks how a print format is held and read: the sort key of its rows, the lookup of settings,
 * and the rules that decide whether a row prints for a document's position or kind. The rule tests
 * work on rows in memory, while the last one reads formats and their assignments from a test
 * database.
 */
#include "billprint/format/format.h"
#include "billprint/format/settings.h"
#include "billprint/format_rows.h"
#include "db/connection.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace billprint::format {
namespace {

using billprint::fixtures::RowBuilder;
using billprint::fixtures::setting;
using ::testing::ElementsAre;

std::vector<QString> names_of(std::span<const Row> rows) {
    std::vector<QString> names;
    for (const auto& row : rows)
        names.push_back(row.fld_name);
    return names;
}

TEST(Format, RowsFollowTheKeyOfPortionOrderAlignmentAndSubOrder) {
    // Portions sort by their letter, H before M before U. RIGHT stands after SECOND despite its
    // lower sub-order, 0 against 2, because the alignment code is compared first.
    const Format format("F", {RowBuilder('U', "RIGHT", 2).aligned('3'), RowBuilder('M', "ITEM", 1),
                              RowBuilder('U', "LATER", 10), RowBuilder('U', "SECOND", 2, 2),
                              RowBuilder('U', "FIRST", 2, 1), RowBuilder('H', "CAPTION", 1),
                              RowBuilder('U', "TIED", 10)});
    // 10 sorts after 2 since the order is right-aligned; equal keys keep the order read.
    EXPECT_THAT(names_of(format.rows()),
                ElementsAre("CAPTION", "ITEM", "FIRST", "SECOND", "RIGHT", "LATER", "TIED"));
    EXPECT_THAT(names_of(format.portion(Portion::Upper)),
                ElementsAre("FIRST", "SECOND", "RIGHT", "LATER", "TIED"));
    EXPECT_TRUE(format.portion(Portion::GroupTotals).empty());
}

TEST(Format, SettingsMatchTheWholeKeyBlindToCaseAndTrailingBlanks) {
    // L_VER_LINE10 is listed before L_VER_LINE1, so a match on the start of the key would return
    // ten.
    const Format format("F", {setting("L_VER_LINE10", "ten"), setting("L_VER_LINE1", "one"),
                              setting("PAPER_SIZE ", " A5 "), setting("mpage_length", "66 lines"),
                              setting("LOGO_PATH1", "x")});
    EXPECT_EQ(format.setting(u"L_VER_LINE1").text(), "one");
    EXPECT_EQ(format.setting(u"PAPER_SIZE").text(), "A5");
    // The leading digits make the number; the word after them is ignored.
    EXPECT_EQ(format.setting(u"MPAGE_LENGTH").whole(), 66);
    EXPECT_FALSE(format.setting(u"LOGO_PATH").exists());
    // A key that the format lacks reads as empty text and as 0, so a reader needs no check
    // beforehand.
    EXPECT_EQ(format.setting(u"DMPSTYLE").text(), "");
    EXPECT_EQ(format.setting(u"DMPSTYLE").number(), 0);
}

TEST(Format, AnItemLineTakesTheWidestDotMatrixStyleThatHoldsIt) {
    // On a page of 80 characters the bounds are 80, 95, 132 and 160.
    const std::pair<int, const char*> cases[] = {
        {80, "Normal"},         {81, "Condense"},       {95, "Condense"},       {96, "More Condense"},
        {132, "More Condense"}, {133, "Most Condense"}, {160, "Most Condense"}, {161, "Error"}};
    // The cases sit on both sides of each bound: 95 still fits Condense, 96 needs the next style,
    // and past 160 the answer is the word Error.
    for (const auto& [characters, style] : cases)
        EXPECT_EQ(fitting_dmp_style(characters, 80), style) << characters;
}

TEST(Format, TwoDocumentRuleInEverySituation) {
    struct Case {
        const char* flags; // P: PWFOTH, N: NOTPRNSELF, W: N_PR_W_OTH, A: PRN_ALWS
        bool alone, first, last, between;
    };
    // An unmarked row prints alone and on the first of several. P moves it from the first to the
    // later ones, N leaves it on the last, and W keeps it off joint prints, except that P with W
    // still prints on the last.
    const Case cases[] = {
        {"", true, true, false, false},    {"P", true, false, true, true}, {"N", false, false, true, false},
        {"W", true, false, false, false},  {"A", true, true, true, true},  {"PW", true, false, true, false},
        {"PN", false, false, true, false},
    };
    for (const auto& c : cases) {
        Row row;
        const QString flags = c.flags;
        row.pwfoth = flags.contains('P') ? 'Y' : 'N';
        row.notprnself = flags.contains('N') ? 'Y' : 'N';
        row.n_pr_w_oth = flags.contains('W') ? 'Y' : 'N';
        row.prn_alws = flags.contains('A') ? 'Y' : 'N';
        // The pair says whether a document goes before this one and whether another follows.
        EXPECT_EQ(prints_in(row, {false, false}), c.alone) << c.flags;
        EXPECT_EQ(prints_in(row, {false, true}), c.first) << c.flags;
        EXPECT_EQ(prints_in(row, {true, false}), c.last) << c.flags;
        EXPECT_EQ(prints_in(row, {true, true}), c.between) << c.flags;
    }
}

TEST(Format, JobCardsPrintOnlyTheirOwnColumnsAndTheSerial) {
    const Row plain = RowBuilder('M', "ITEM_NAME", 1).column(20);
    const Row job = RowBuilder('M', "CHARGE", 2).column(10).job_card();
    const Row serial = RowBuilder('M', "sno", 3).column(3);
    const Row hidden = RowBuilder('M', "RATE", 4).column(3);
    // The builder's column() marks its row as printed, so this copy is switched off by hand.
    Row unprinted = hidden;
    unprinted.print_it = 'N';
    EXPECT_TRUE(is_item_column(plain, 'S'));
    EXPECT_FALSE(is_item_column(plain, 'K'));
    EXPECT_TRUE(is_item_column(job, 'J'));
    // The serial column passes for a job kind without being a job card row, and its name matches
    // in lower case.
    EXPECT_TRUE(is_item_column(serial, 'K'));
    EXPECT_FALSE(is_item_column(unprinted, 'S'));
}

TEST(Format, ReadsOneNameAndItsAssignments) {
    TestCompany company;
    auto& db = company.db();
    db.exec("DELETE FROM bil_form");
    auto insert = [&](Row row, const QString& format) {
        row.for_name = format;
        db.insert(row);
    };
    insert(RowBuilder('U', "MBILL_NO", 2), "Plain");
    insert(RowBuilder('U', "MDATE", 1), "plain");
    insert(RowBuilder('U', "OTHER", 1), "Other");
    // NULL and 0 are told apart: a missing colour reads as white, while a stored 0 stays black.
    db.exec("UPDATE bil_form SET bcolor = NULL WHERE fld_name = 'MDATE'");
    db.exec("UPDATE bil_form SET bcolor = 0 WHERE fld_name = 'MBILL_NO'");
    const Format format = read_format(db, "Plain");
    // Rows stored under Plain and plain belong to one format. A mismatch ends the test here, since
    // the next lines index two rows.
    ASSERT_THAT(names_of(format.rows()), ElementsAre("MDATE", "MBILL_NO"));
    EXPECT_EQ(format.rows()[0].bcolor, 0xFFFFFF);
    EXPECT_EQ(format.rows()[1].bcolor, 0);
    EXPECT_TRUE(read_format(db, "Missing").empty());

    auto assign = [&](const QString& code, int order, const QString& name) {
        Row row;
        row.fld_name = code;
        row.prn_order = order;
        row.descr = name;
        db.insert(row);
    };
    assign("TAXINV", 2, "Second");
    assign("TAXINV", 1, "First");
    // Repeats First but for its case and is dropped, as is the blank name after it. The name of
    // thirty letters comes back with 25.
    assign("taxinv", 3, "first");
    assign("TAXINV", 4, "");
    assign("TAXINV", 5, QString(30, 'L'));
    EXPECT_THAT(assigned_formats(db, "TaxInv"), ElementsAre("First", "Second", QString(25, 'L')));
    EXPECT_TRUE(assigned_formats(db, "CHALLAN").empty());
}

} // namespace
} // namespace billprint::format
