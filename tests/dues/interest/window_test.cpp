/*
 * Drives the interest window by keys and clicks over sample books and checks its grid, total label
 * and party box. The two ledger tests share one start, a bill and its receipt at 12 %; they pick
 * the party and press Ctrl+C to fill the grid before they round, delete or edit. The party list
 * test opens the window itself over two customers with like names.
 */
#include "dues/interest/ui/screens.h"

#include "framework/grid_view.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace interest {
namespace {

struct InterestWindow : WindowTest {
    InterestWindow() { add_screens(screens); }

    /// Asha's bill of 500 of 1 March, paid on the 16th, and the window open at 12 % a year.
    void open_on_a_paid_bill() {
        const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
        books.sale(asha, "2026-03-01").line("Zinc 20", 1, 500).save();
        books.receipt(asha, "2026-03-16", 500).save();
        open("INTR_CALC");
        click("txtIntRate");
        // Select what the rate box holds first, so that 12 replaces it and is not added to it.
        press("Ctrl+A");
        type("12\t");
    }

    samples::Books books{company.db()};
};

TEST_F(InterestWindow, CopyLedgerListsThePartysEntriesWithTheirInterest) {
    open_on_a_paid_bill();
    click("txtParty");
    const auto& list = find<ui::GridView>("txtPartyList");
    EXPECT_EQ(list.column(0).heading + "|" + list.column(1).heading + "|" + list.column(2).heading,
              "Party name|City|TIN VAT");
    type("ASHA\t");
    EXPECT_EQ(focused(), "grdEntries");
    press("Ctrl+C");

    const QStringList lines = lines_of("grdEntries");
    // The bill's 500 runs 15 days, from 1 to 16 March: 500 x 12 % x 15 / 365 = 2.47. This is an
    // ASSERT because lines[0] is read next.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("-500.00") && lines[0].contains("-2.47")) << lines[0].toStdString();
    EXPECT_EQ(text_of("lblTotal"), "-2.47");
    click("ChkRound");
    EXPECT_EQ(text_of("lblTotal"), "-2.00");

    press("Ctrl+T");
    EXPECT_EQ(prompter.notices.last(), "Deleted Entry of Rs.     500.00");
    EXPECT_EQ(lines_of("grdEntries").size(), 1);
}

TEST_F(InterestWindow, AnEditedAmountCountsFromTheNextCalculation) {
    open_on_a_paid_bill();
    click("txtParty");
    type("ASHA\t");
    press("Ctrl+C");

    click_cell("grdEntries", 0, 2);
    type("1000\n");
    // The old total still stands, so the edit by itself has not recalculated anything.
    EXPECT_EQ(text_of("lblTotal"), "-2.47");
    click("cmdCalculate");
    // -1,000 for 15 days and -500 for 16, at 12 % of a year of 365 days: -4.93 and -2.63.
    EXPECT_EQ(text_of("lblTotal"), "-7.56");
}

TEST_F(InterestWindow, ThePartyListStepsSidewaysAndWrapsRoundItsEnds) {
    books.customer("Asha Medicals");
    books.customer("Asha Stores");
    open("INTR_CALC");
    click("txtParty");
    type("ASHA M");
    press("Right");
    EXPECT_EQ(text_of("txtParty"), "Asha Stores");
    press("Left");
    EXPECT_EQ(text_of("txtParty"), "Asha Medicals");
    press("End");
    // The last name is read, not fixed, so the wrap checks hold whatever other accounts the list
    // shows.
    const QString last = text_of("txtParty");
    press("Home");
    EXPECT_NE(text_of("txtParty"), last);
    press("Up");
    EXPECT_EQ(text_of("txtParty"), last);
    press("Down");
    EXPECT_NE(text_of("txtParty"), last);
}

} // namespace
} // namespace interest
