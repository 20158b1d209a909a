/*
 * Runs the adjustment dialog over a small table of dues and checks what it shows and what it
 * leaves behind. The fixture's helper queues keystrokes, opens the dialog and returns its answer.
 * Typed amounts land in the shared table, so the tests read results from both the answer and the
 * table.
 */
#include "posting/ui/adjustment_window.h"

#include "support/windows/window_test.h"

using posting::ItemKind;

namespace {

struct AdjustmentWindow : WindowTest {
    posting::AdjustmentAnswer spread(Decimal amount, Steps steps, bool is_receivable = false) {
        // Must come before the call below, which returns only once the dialog has its answer.
        on_dialog(std::move(steps));
        return posting::frmadjustment(session, tadj, {.amount = amount, .is_receivable = is_receivable});
    }

    // V-2 stands before V-1 although its date is later, and the last row's 7 stays out of the sums
    // checked below.
    posting::AdjustmentTable tadj{
        {.dues_natur = "ADVANCE"},
        {.item = {ItemKind::purchase, 2}, .dues_natur = "V-2", .date = day("2025-05-09"), .bill_amt = 500},
        {.item = {ItemKind::purchase, 1},
         .dues_natur = "V-1",
         .date = day("2025-05-02"),
         .invsedt = day("2025-04-30"),
         .bill_amt = 1000,
         .paid_amt = 200},
        {.item = {ItemKind::purchase, 3}, .amount = 7, .document = {DocumentKind::Voucher, 1}},
    };
};

TEST_F(AdjustmentWindow, ContinueComesOnlyWhenTheRowsAddUp) {
    const auto answer = spread(1000, [&] {
        EXPECT_EQ(lines_of("grdAdjustment").value(1), "V-1|02/05/25|30/04|/|/|1000.00|200.00|800.00|0.00");
        type("900");
        press("Down");
        EXPECT_EQ(text_of("lblMessage"), "Paid More Than Dues !");
        type("800\n");
        EXPECT_EQ(text_of("lblRest"), "Rest 200.00");
        EXPECT_FALSE(shows("cmdContinue"));
        // 450 fits V-2's bill of 500, but 800 + 450 = 1250 overshoots the 1000 to be spread by
        // 250.
        type("450\n");
        EXPECT_EQ(text_of("lblMessage"), "Please, Check Amount ! 1,250.00");
        EXPECT_EQ(text_of("lblRest"), "Rest -250.00");
        type("200\n");
        EXPECT_EQ(focused(), "cmdContinue");
        press("Enter");
    });
    EXPECT_TRUE(answer.continued);
    // The grid showed V-1 first, yet the table keeps its own order: index 1 is still V-2.
    EXPECT_EQ(tadj[1].amount, 200);
    EXPECT_EQ(tadj[2].amount, 800);
}

TEST_F(AdjustmentWindow, EscGoesBackAndKeepsWhatWasTyped) {
    tadj[0].amount = 50;
    const auto answer = spread(
        50,
        [&] {
            EXPECT_TRUE(shows("cmdContinue"));
            EXPECT_EQ(lines_of("grdAdjustment").value(0), "ADVANCE|ADVANCE||0.00|0.00|0.00|50.00");
            type("75");
            press("Esc");
        },
        true);
    EXPECT_FALSE(answer.continued);
    EXPECT_EQ(answer.last_key, Qt::Key_Backtab);
    EXPECT_EQ(tadj[0].amount, 75);
}

TEST_F(AdjustmentWindow, AClickOnContinueCountsTheAmountStillBeingTyped) {
    tadj[0].amount = 50;
    const auto answer = spread(50, [&] {
        // 50 matched at opening; 40 leaves 10 unspread, so the click must not continue.
        type("40");
        click("cmdContinue");
    });
    EXPECT_FALSE(answer.continued);
    EXPECT_EQ(tadj[0].amount, 40);
}

TEST_F(AdjustmentWindow, LiesOverTheCallersList) {
    QWidget caller;
    caller.setGeometry(0, 0, 1300, 700);
    // Declared after its parent so that it is destroyed first; otherwise the parent would delete
    // an object on the stack.
    QWidget list(&caller);
    list.setGeometry(40, 200, 900, 420);
    caller.show();
    on_dialog([&] {
        EXPECT_EQ(form().geometry().topLeft(), list.mapToGlobal(QPoint()));
        EXPECT_EQ(form().height(), 420);
    });
    posting::frmadjustment(session, tadj, {.over = &list});
}

} // namespace
