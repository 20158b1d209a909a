/*
 * Checks how tick marks on a pick list turn into chosen codes, how ticked areas draw in the areas
 * beneath them, and how option texts, mode letters and case sizes are read. The pick-list tests
 * start mostly from one small company list in which two entries share a code, because ticks are
 * given to entries while choices are read back as codes.
 */
#include "salesstmt/criteria_lists.h"
#include "salesstmt/statement.h"

#include <gmock/gmock.h>

namespace salesstmt {
namespace {

using testing::ElementsAre;

/// Companies ABC (1, with its alias XYZ), ABX (2) and a third (3).
PickList<CompanyEntry> companies() {
    PickList<CompanyEntry> list;
    // ABC and XYZ share code 1, so four rows yield at most three codes, as select_all shows below
    // with 1, 2, 3.
    list.rows = {{"ABC", "", 1}, {"ABX", "", 2}, {"THIRD", "", 3}, {"XYZ", "", 1}};
    return list;
}

TEST(PickMarks, ACodeTakesTheLastTickGivenToAnyOfItsEntries) {
    auto list = companies();
    list.set_tick(0, true);
    EXPECT_THAT(list.ticked_codes(), ElementsAre(1));
    list.set_tick(3, true);
    // Row 3 was ticked after row 0, but this untick comes last and goes to the same code 1, so the
    // code drops out although row 3 keeps its own tick.
    list.set_tick(0, false);
    EXPECT_THAT(list.ticked_codes(), ElementsAre())
        << "the alias still shows its tick, but its code is cleared";
    EXPECT_TRUE(list.rows[3].marks.ticked);
}

TEST(PickMarks, LeavingTheBoxConfirmsByHowManyAreTicked) {
    auto list = companies();
    EXPECT_EQ(list.confirm(std::nullopt), std::nullopt) << "an empty box chooses nothing";
    // With nothing ticked, leaving the box on row 1 ticks and confirms that row. Later, with two
    // ticked, no single row comes back; with one ticked, that row wins over the box, so 0 goes in
    // and 3 comes out.
    EXPECT_EQ(list.confirm(1), 1u);
    EXPECT_TRUE(list.rows[1].marks.ticked && list.rows[1].marks.confirmed);
    ASSERT_NE(list.single_counted(), nullptr);
    EXPECT_EQ(list.single_counted()->compname, "ABX");

    list.set_tick(2, true);
    EXPECT_EQ(list.confirm(0), std::nullopt);
    EXPECT_THAT(list.ticked_codes(), ElementsAre(2, 3));
    EXPECT_EQ(list.single_counted(), nullptr);

    list.set_tick(1, false);
    list.set_tick(2, false);
    list.set_tick(3, true);
    EXPECT_EQ(list.confirm(0), 3u) << "the one ticked entry, wherever the box stands";
    EXPECT_THAT(list.ticked_codes(), ElementsAre(1));
}

TEST(PickMarks, SelectAllClearAllAndTheReshow) {
    auto list = companies();
    list.select_all();
    EXPECT_THAT(list.ticked_codes(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(list.rows[2].marks.confirmed);
    list.clear_all();
    EXPECT_THAT(list.ticked_codes(), ElementsAre());
    EXPECT_FALSE(list.any_ticked());

    list.set_tick(1, true);
    list.set_tick(2, true);
    // reset_marks goes by box_code, not by the ticks: rows 1 and 2 are ticked, yet just code 3 at
    // row 2 survives. Code 0 matches no row, so nothing stays ticked.
    list.box_code = 3;
    EXPECT_EQ(list.reset_marks(), 2u);
    EXPECT_THAT(list.ticked_codes(), ElementsAre(3)) << "the box names the one that comes back";
    list.box_code = 0;
    EXPECT_EQ(list.reset_marks(), std::nullopt);
    EXPECT_FALSE(list.any_ticked());
}

TEST(PickMarks, TheSalesmenCountAllWhereTheChoiceNamesNone) {
    const YearSettings settings;
    const auto settled = [&](auto mark) {
        PickList<SalesmanEntry> list;
        list.rows = {{"MANI", 7}, {"RAVI", 8}};
        mark(list);
        const bool all = settle_salesmen(list, Mode::Agent, settings);
        return std::pair(all, list.ticked_codes());
    };
    EXPECT_EQ(settled([](auto&) {}).first, true) << "none ticked";
    EXPECT_EQ(settled([](auto& list) { list.select_all(); }).first, true);
    EXPECT_EQ(settled([](auto& list) { list.set_tick(1, true); }), std::pair(false, std::vector{8}));
    EXPECT_EQ(settled([](auto& list) {
                  list.confirm(1);
                  list.set_tick(1, false);
              }).first,
              true)
        << "confirmed, then unticked: no salesman is named, so none is left out";
}

TEST(Closure, TakesEveryDepthAndEndsOnALoop) {
    // The last number of a row is the code of the area above it: A2 (3) hangs under A1 (2), which
    // hangs under A (1). B (4) and C (5) name each other as parent, so following them has to end
    // on its own. Ticked A and B give 2, 3 and 5; neither ticked area includes itself.
    std::vector<AreaEntry> areas = {{"A", 1, "", 0}, {"A1", 2, "", 1}, {"A2", 3, "", 2},
                                    {"B", 4, "", 5}, {"C", 5, "", 4},  {"D", 6, "", 0}};
    areas[0].marks.code_ticked = true;
    areas[3].marks.code_ticked = true;
    close_under_ticked(areas);
    std::vector<int> included;
    for (const AreaEntry& area : areas)
        if (area.marks.included)
            included.push_back(area.city_code);
    EXPECT_THAT(included, ElementsAre(2, 3, 5));

    areas[0].marks.code_ticked = false;
    close_under_ticked(areas);
    EXPECT_FALSE(areas[1].marks.included) << "an earlier closure's marks go";
}

TEST(Options, TheTextKeepsFiveLettersAndAMissingOneIsNo) {
    const Options options = Options::from_text("YN");
    EXPECT_TRUE(options.with_return);
    EXPECT_FALSE(options.with_nil);
    EXPECT_EQ(options.text(), "YNNNN");
    EXPECT_EQ(Options::from_text("NNYYY").text(), "NNYYY");
}

TEST(Modes, TheArgumentNamesTheModeAndNoneGivesOrders) {
    EXPECT_EQ(mode_of("S"), Mode::Sale);
    EXPECT_EQ(mode_of("l"), Mode::Agent);
    EXPECT_EQ(mode_of(""), Mode::Order);
    EXPECT_EQ(prog_name(Mode::Order), "Product Order Report");
    EXPECT_EQ(criteria_heading(Mode::CustomerBreakage), "Product Damage Received Statement");
}

TEST(CaseSizes, ConvertAsTheSecondaryUnitReadsThem) {
    // A fraction is turned round: 1/2 becomes 2 / 1 = 2.00, and the trailing slash marks a factor
    // to multiply by, so 25 gives 50. A plain size divides, 25 / 10 = 2.5, and a zero numerator
    // stays as written because it cannot be inverted.
    EXPECT_EQ(rewritten_case_size("1/2"), "2.00/");
    EXPECT_EQ(rewritten_case_size("3/1"), "0.33/");
    EXPECT_EQ(rewritten_case_size("0/5"), "0/5");
    EXPECT_EQ(rewritten_case_size("10"), "10");
    EXPECT_EQ(in_secondary_unit(25, "10"), 2.5_d);
    EXPECT_EQ(in_secondary_unit(25, "2.00/"), 50);
    EXPECT_EQ(in_secondary_unit(25, ""), 25);
    EXPECT_EQ(in_secondary_unit(25, "0/5"), 0);
}

} // namespace
} // namespace salesstmt
