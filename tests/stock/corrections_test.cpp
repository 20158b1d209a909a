/*
 * Runs the stock and balance corrections and the table repair against a test company, mostly by
 * opening their screens as a user would. Answers are queued in the prompter before a screen opens,
 * and the questions and notices it collects are compared afterwards. Wrong figures are planted
 * straight in the tables, so a correction shows by what it changes.
 */
#include "lookups/refresh.h"
#include "session/occupancy.h"
#include "stock/rebuild/repairs.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/ui/screens.h"
#include "support/windows/window_test.h"

namespace stock {
namespace {

struct Corrections : WindowTest {
    Corrections() { add_screens(screens); }

    db::Connection& db = company.db();
};

TEST_F(Corrections, OnlyAnAdministratorWhoSaysYesRebuildsTheStock) {
    // No purchase backs the 99, so a rebuild brings it to 0, and a 99 that remains proves that
    // none ran.
    db.insert("product1", {{"stock_qnt", 99}});
    const auto stock = [&] { return db.value<int>("SELECT stock_qnt FROM product1"); };
    session.set_user({.uid = 2, .is_admin = false});
    open("COR_STK");
    session.set_user({.uid = 1});
    // The first open below uses up the no, the second the yes.
    prompter.answers = {Answer::no, Answer::yes};
    open("COR_STK");
    EXPECT_EQ(stock(), 99);

    open("COR_STK");
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(prompter.steps.last(), "Corrected");
    EXPECT_EQ(prompter.notices.last(), "Done ! ");
}

TEST_F(Corrections, TheItemListShowsAnItemsCorrectedStock) {
    const int item = db.insert("product1", {{"grp_prod", 'P'}, {"stock_qnt", 99}});
    // Reading the list before the correction matters: a list kept from this reading would still
    // show 99 afterwards.
    EXPECT_EQ(lookups::mslprdsl(session).at(0).stock_qnt, 99);
    cor_stk(session, {.items = {item}});
    EXPECT_EQ(lookups::mslprdsl(session).at(0).stock_qnt, 0);
}

TEST_F(Corrections, TheBalanceCorrectionListsThePartiesToCheck) {
    const int receipt = db.insert("draft", {{"paid_by", db.insert("led_dbf", {{"ledname", "Asha"}})}});
    // The receipt is set against record 9, which the test never inserts, and its payer is the
    // party listed.
    db.insert("rct_det", {{"vrec_type", 'D'}, {"v_rec_no", receipt}, {"sorc_type", 'O'}, {"sorc_rec", 9}});
    prompter.answers = {Answer::yes};
    // Set before the open, because the grid is read while the dialog is up.
    on_dialog([&] { EXPECT_EQ(lines_of("grdPartyBal"), QStringList{"Asha"}); });
    open("COR_BAL");
    EXPECT_EQ(prompter.notices, (QStringList{"Check balance of these parties", "Done ! "}));
}

TEST_F(Corrections, ACorrectionThatCannotRunSaysSoAndIsNotDone) {
    db.insert("product1", {{"stock_qnt", 99}});
    db::Connection other(db.endpoint(), db.database());
    // `other` stands for a second running program and lives to the end of the test, so both
    // corrections meet it. Each refusal comes after the user has said yes.
    occupy(other, IfTaken::refuse);
    prompter.answers = {Answer::yes, Answer::yes};
    open("COR_STK");
    open("COR_BAL");

    const QString refused = "Another copy of the program has this company open. Close it there first.\n\n";
    EXPECT_THAT(prompter.take_messages(), testing::ElementsAre("Are You Sure To Correct Stock",
                                                               refused + "The stock figures are unchanged.",
                                                               "Are You Sure To Correct Balances",
                                                               refused + "The balances are unchanged."));
    EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("Done ! ")));
    EXPECT_EQ(db.value<int>("SELECT stock_qnt FROM product1"), 99);
}

TEST_F(Corrections, TheServerAcceptsTheRepairOfEveryTable) {
    repair_tables(session);
    EXPECT_EQ(prompter.notices, QStringList{"Done ! "});
}

} // namespace
} // namespace stock
