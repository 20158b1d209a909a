/*
 * Drives the register of cash paid through its window by keys and clicks, and reads grid, labels
 * and focus back as text. Each test opens CASH_PAID_REG on the fixture's three payments, then
 * works through the views, the amount filter, the criteria, the letter search or the outputs. Keys
 * act on whatever holds the focus, so the order of steps matters.
 */
#include "books/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace {

using testing::ElementsAre;

/// Veda is paid 60 in cash on a bill of 10 April and 15 by voucher on 12 April; Zeta 25 on 10 April.
struct CashPaidWindow : WindowTest {
    CashPaidWindow() {
        books::add_screens(screens);
        books.purchase(veda, "2025-04-10").line("Zinc", 1, 100).cash(60).save();
        books.voucher("2025-04-10", samples::Nature::Payment)
            .debit(zeta, 25)
            .credit(cash, 25)
            .narration("Rent of April")
            .save();
        books.voucher("2025-04-12", samples::Nature::Payment).debit(veda, 15).credit(cash, 15).save();
    }

    // The ledger codes below are taken from books, so it must stay declared first; they are ready
    // before the constructor's body posts to them.
    samples::Books books{company.db()};
    const int cash = books.control_account("cash_ac");
    const int veda = books.supplier("Veda", {{"tin_vat", "27123456789"}});
    const int zeta = books.supplier("Zeta");
};

TEST_F(CashPaidWindow, OpensOnTheYearAndSwitchesToTheParties) {
    open("CASH_PAID_REG");
    EXPECT_THAT(lines_of("grdCashRec"),
                ElementsAre("10/04|Veda||27123456789|60.00", "|Zeta|||25.00", "||Total :||85.00",
                            "12/04|Veda||27123456789|15.00", "||Total :||15.00"));
    EXPECT_EQ(text_of("LBLDRBAL"), "100.00");
    press("F3");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("Veda||27123456789|75.00", "Zeta|||25.00"));
    EXPECT_EQ(text_of("hotF3"), "Date Wise");
    // Esc goes back one level at a time: from the parties to the five dated lines, then to the
    // From date, then out of the window.
    press("Esc");
    EXPECT_EQ(lines_of("grdCashRec").size(), 5);
    press("Esc");
    EXPECT_EQ(focused(), "txtDtFrom");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(CashPaidWindow, TheFilterHidesRowsButNotTheTotal) {
    open("CASH_PAID_REG");
    press("F7");
    type("20\n");
    // The 15 of 12 April is below 20 and its day's total goes with it, while the label keeps the
    // full 100.
    EXPECT_THAT(lines_of("grdCashRec"),
                ElementsAre("10/04|Veda||27123456789|60.00", "|Zeta|||25.00", "||Total :||85.00"));
    EXPECT_EQ(text_of("LBLDRBAL"), "100.00");
    press("Alt+X");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(CashPaidWindow, DatesPartiesAndNarrationsGatherAgain) {
    open("CASH_PAID_REG");
    press("F2");
    type("11/04\n");
    EXPECT_EQ(text_of("txtDtTo"), "30/04/25");
    type("\n");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("12/04|Veda||27123456789|15.00", "||Total :||15.00"));

    press("Shift+Tab Shift+Tab");
    press("Ctrl+A");
    type("01/04\n\n");
    EXPECT_EQ(lines_of("grdCashRec").size(), 5);
    press("Down");
    EXPECT_EQ(lines_of("grdCashRec").size(), 4); // "With TIN"
    press("Up Tab");
    // A narration typed here excludes: "rent" matches "Rent of April" whatever the case, so Zeta's
    // 25 drops out and the day's total falls from 85 to 60.
    type("rent\n\n");
    EXPECT_THAT(lines_of("grdCashRec"), ElementsAre("10/04|Veda||27123456789|60.00", "||Total :||60.00",
                                                    "12/04|Veda||27123456789|15.00", "||Total :||15.00"));
    press("F2 Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(CashPaidWindow, ALetterTypedIntoANarrationAlsoFindsTheParty) {
    open("CASH_PAID_REG");
    press("F2 Tab Tab Tab");
    ASSERT_EQ(focused(), "grdNarr");
    type("z");
    EXPECT_EQ(text_of("txtNarr"), "z");
    EXPECT_EQ(find<ui::GridView>("grdCashRec").current_line(), 1);
    type("v");
    EXPECT_EQ(find<ui::GridView>("grdCashRec").current_line(), 0);
    type("v");
    EXPECT_EQ(text_of("txtNarr"), "zvv");
    EXPECT_EQ(find<ui::GridView>("grdCashRec").current_line(), 3);
}

TEST_F(CashPaidWindow, PrintsWhatIsShownAndExportsTheParties) {
    open("CASH_PAID_REG");
    EXPECT_FALSE(shows("cmdExcel"));
    press("Ctrl+P");
    EXPECT_TRUE(shows("FrmPagePreview"));
    // The Excel button is hidden in the date view, so F3 must come before the click.
    press("Esc F3");
    click("cmdExcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("CASHPAIDSTMT.xlsx"));
}

} // namespace
