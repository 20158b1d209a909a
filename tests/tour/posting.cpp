#include "db/transaction.h"
#include "posting/ui/adjustment_window.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, TrialBalance) {
    open("TRIAL_BALANCE");
    shot("posting-trial-balance-period");
    press("Enter Enter Enter");
    shot("posting-trial-balance");
    EXPECT_EQ(text_of("lblDifference"), "");
}

TEST_F(Tour, TrialBalanceOfAPeriod) {
    open("TRIAL_BALANCE");
    type("010926");
    press("Enter");
    type("301126");
    press("Enter Enter");
    shot("posting-trial-balance-autumn");
    EXPECT_EQ(text_of("lblDifference"), "");
    press("End");
    shot("posting-trial-balance-autumn-end");
    print_preview("posting-trial-balance-autumn-preview", Output::drawn, "posting-trial-balance-print");
    press("Esc");
    print_preview("posting-trial-balance-autumn-text-preview", Output::text);
}

TEST_F(Tour, TrialBalanceWithMissingAccounts) {
    const db::Transaction undone(session.db());
    session.db().exec("UPDATE tax_slab SET scgst_sl = 0");
    open("TRIAL_BALANCE");
    press("Enter Enter Enter End");
    shot("posting-trial-balance-missing-accounts");
}

TEST_F(Tour, BillWiseAdjustment) {
    const int supplier = session.db().value<int>(
        "SELECT ledcode FROM purchase WHERE invval > paid_amt + cash GROUP BY ledcode ORDER BY COUNT(*) DESC, ledcode");
    posting::AdjustmentTable tadj;
    posting::pymt_adj(session.year(), tadj, supplier, {});
    on_dialog([&] {
        type("100\n99999\n");
        shot("posting-bill-wise-adjustment");
    });
    posting::frmadjustment(session, tadj, {.amount = 25000});
}

/// A month in which a customer of a long name was billed a crore, on screen and in both prints.
TEST_F(Tour, TrialBalanceOfAMonthWithACrore) {
    const db::Transaction undone(session.db());
    owe_a_crore(1);
    open("TRIAL_BALANCE");
    type("011226");
    press("Enter");
    type("311226");
    press("Enter Enter");
    shot("posting-trial-balance-crore");
    EXPECT_EQ(text_of("lblDifference"), "");
    print_preview("posting-trial-balance-crore-preview");
    press("Esc");
    print_preview("posting-trial-balance-crore-text-preview", Output::text);
}
