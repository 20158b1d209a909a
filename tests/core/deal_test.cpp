/*
 * Checks the rules that decide whether a free quantity and a deal quantity, kept as texts, form a
 * deal, and what share is then paid or how many units come free on top.
 */
#include "core/deal.h"

#include <gtest/gtest.h>

// The readings of "10+1" disagree on purpose; each row shows where one parts from the others.
TEST(Deal, EachReadingHasItsOwnTestOfADeal) {
    // "5" and "0" is a deal to the first reading alone, as its deal text is not blank. 0.004 fails
    // the test above 0 because it is first rounded to 0.00. "-1" and "1" add up to 0, so no
    // reading applies, yet both count as written.
    const struct {
        const char *free, *deal;
        bool written, both_given, deal_given, above_0, free_and_deal;
    } cases[] = {
        {"1", "10", true, true, true, true, true},     {"", "10", true, false, true, true, false},
        {"1", "", false, false, false, false, false},  {"0", "0", false, false, false, false, false},
        {" ", " ", false, false, false, false, false}, {"5", "0", true, false, false, false, true},
        {"1", "-2", true, true, true, false, true},    {"1", "0.004", true, true, true, false, true},
        {"-1", "1", false, false, false, false, true},
    };
    for (const auto& [free, deal, written, both_given, deal_given, above_0, free_and_deal] : cases) {
        SCOPED_TRACE(std::string(free) + "|" + deal);
        EXPECT_EQ(Deal::when_deal_is_written(free, deal).applies, written);
        EXPECT_EQ(Deal::when_both_are_given(free, deal).applies, both_given);
        EXPECT_EQ(Deal::when_deal_is_given(free, deal).applies, deal_given);
        EXPECT_EQ(Deal::when_deal_is_above_0(free, deal).applies, above_0);
        EXPECT_EQ(writes_free_and_deal(free, deal), free_and_deal);
    }
}

TEST(Deal, TheStockListsReadADealToTwoDecimals) {
    const Deal deal = Deal::when_deal_is_above_0("2.456", "1.005");
    // Halves round away from zero: 1.005 gives 1.01, where a binary double, lying just below
    // 1.005, would give 1.00.
    EXPECT_EQ(deal.first, 2.46_d);
    EXPECT_EQ(deal.second, 1.01_d);
}

TEST(Deal, AFreedealTextIsADealOnlyWithAPlus) {
    const Deal deal = Deal::from_freedeal("10+1");
    EXPECT_TRUE(deal.applies);
    EXPECT_EQ(deal.third(), 11);
    // 110 * 10 / 11 is exactly 100; dividing 10 by 11 first would round to 0.909090909091 and end
    // at 100.00000000001.
    EXPECT_EQ(deal.paid_share(Decimal(110)), 100);
    EXPECT_FALSE(Deal::from_freedeal("2").applies);
    // The plus is there, but the two sides add up to nothing.
    EXPECT_FALSE(Deal::from_freedeal("0+0").applies);
}

TEST(Deal, FreeUnitsComeOnTopOnlyWithoutADeal) {
    // A written "0" or "x" is a deal to the one rule and none to the other; "-1" beside a deal of 1 adds up
    // to no deal, yet its 1 keeps the free units off.
    const struct {
        const char *free, *deal;
        Decimal on_top, unless_given;
    } cases[] = {
        {"2", "", 2, 2},  {"2", "10", 0, 0}, {"2", "0", 0, 2},     {"2", "x", 0, 2},
        {"2", " ", 2, 2}, {"-1", "1", 0, 0}, {"10+1", "", 10, 10}, {"", "", 0, 0},
    };
    for (const auto& [free, deal, on_top, unless_given] : cases) {
        SCOPED_TRACE(std::string(free) + "|" + deal);
        EXPECT_EQ(free_on_top(free, deal), on_top);
        EXPECT_EQ(free_unless_deal_is_given(free, deal), unless_given);
    }
    // With one argument the text is itself a freedeal: the plus makes "10+1" a deal with nothing
    // on top, while beside a blank deal text the same "10+1" above counts as 10 free units.
    EXPECT_EQ(free_on_top("2"), 2);
    EXPECT_EQ(free_on_top("10+1"), 0);
    EXPECT_EQ(free_on_top(""), 0);
}
