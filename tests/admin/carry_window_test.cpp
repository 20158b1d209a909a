/*
 * Works the window behind the CARY_DATA command by clicks and keys and checks what a run leaves
 * behind. Each test queues its steps with on_dialog before it calls open, and the checks after
 * open read the state that the closed window left. The outcome is seen in three places: the
 * company code open in the session, the texts kept by the prompter, and the compinfo rows of the
 * master database. The runs that must change nothing are recognised by code 1 still being open.
 */
#include "admin/ui/screens.h"
#include "db/schema.h"
#include "samples/years.h"
#include "support/test_server.h"
#include "support/windows/window_test.h"

#include <QCheckBox>

namespace admin {
namespace {

struct CarryWindow : WindowTest {
    CarryWindow() {
        add_screens(screens);
        samples::make_small_year(company.db());
        // A run is refused while this flag is off, so it is saved here for all tests; the failing
        // run below turns it off again.
        Setting row = settings.row();
        row.server = true;
        settings.save(row);
        // The session reaches the opening of a company through this hook, and with it a finished
        // run can end in the new year.
        session.hooks.sel_data = [this](int ccode) {
            session.open_company(ccode);
            return true;
        };
    }

    bool ticked(const QString& name) const { return find<QCheckBox>(name).isChecked(); }
};

TEST_F(CarryWindow, TicksFollowTheirHeadsAndARunOpensTheNewYear) {
    on_dialog([&] {
        EXPECT_EQ(form().band().title(), "Create Financial Year 26-27");
        EXPECT_TRUE(ticked("ChkCaryItem") && ticked("chkCaryStk") && ticked("ChkCaryAcHead"));
        EXPECT_FALSE(ticked("chkCaryBal") || ticked("chkCaryChal"));
        // The balance tick is already off here, so unticking the head leaves it off; ticking the
        // head again then switches both on, although the window opened with the head alone ticked.
        click("ChkCaryAcHead");
        EXPECT_FALSE(ticked("chkCaryBal"));
        click("ChkCaryAcHead");
        EXPECT_TRUE(ticked("chkCaryBal"));
        click("ChkCaryItem");
        EXPECT_FALSE(ticked("chkCaryStk"));
        // Stock goes off together with its item head, yet it may be ticked alone afterwards
        // without bringing the head back.
        click("chkCaryStk");
        EXPECT_TRUE(ticked("chkCaryStk") && !ticked("ChkCaryItem"));
        click("ChkCaryItem");
        click("CmdOk");
    });
    open(Command{"CARY_DATA"});

    EXPECT_EQ(session.ccode(), 2);
    EXPECT_THAT(prompter.notices, testing::Contains("DONE"));
    // One row in purch1 and one nonzero opbal are enough to show that stock and balances both came
    // over.
    EXPECT_TRUE(session.db().exists("SELECT 1 FROM purch1 WHERE rec_type = 'O'"));
    EXPECT_TRUE(session.db().exists("SELECT 1 FROM led_dbf WHERE opbal <> 0"));
}

TEST_F(CarryWindow, WorksByKeyboardAndLeavesWithEscChangingNothing) {
    on_dialog([&] {
        EXPECT_EQ(focused(), "chkCaryChal");
        press("Space");
        EXPECT_TRUE(ticked("chkCaryChal"));
        press("Tab");
        EXPECT_EQ(focused(), "ChkCaryItem");
        press("Space");
        // Space on the item head takes the stock tick with it, the same rule that the mouse
        // follows.
        EXPECT_FALSE(ticked("ChkCaryItem") || ticked("chkCaryStk"));
        press("Esc");
    });
    open(Command{"CARY_DATA"});
    EXPECT_EQ(session.ccode(), 1);
    // Company 1 is the only row at the start, so a count of 1 means that no year was added.
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo"), 1);

    // Alt+X leaves as well.
    on_dialog([&] { press("Alt+X"); });
    open(Command{"CARY_DATA"});
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo"), 1);
}

TEST_F(CarryWindow, ARunThatFailsTellsWhyAndStaysInTheOpenYear) {
    Setting row = settings.row();
    row.server = false;
    settings.save(row);
    on_dialog([&] { click("CmdOk"); });
    open(Command{"CARY_DATA"});
    EXPECT_THAT(prompter.messages(), testing::Contains("Only Server Can do this"));
    EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("DONE")));
    EXPECT_EQ(session.ccode(), 1);
    EXPECT_EQ(company.master().value<int>("SELECT COUNT(*) FROM compinfo"), 1);
}

TEST_F(CarryWindow, CarryingAgainWithNothingTickedDoesNothing) {
    on_dialog([&] {
        EXPECT_EQ(form().band().title(), "No Back year ref. Found");
        EXPECT_FALSE(ticked("ChkCaryItem") || ticked("ChkCaryAcHead") || ticked("chkCaryStk"));
        EXPECT_FALSE(find<QCheckBox>("chkCaryChal").isEnabled());
        click("CmdOk");
    });
    // The extra argument "D" opens the window in another state: a different title, the three ticks
    // off and chkCaryChal disabled.
    open(Command{"CARY_DATA", "D"});
    EXPECT_THAT(prompter.notices, testing::Contains("Nothing Done ! "));
    EXPECT_EQ(session.ccode(), 1);
}

TEST_F(CarryWindow, WarnsWhenTheNextYearExistsAlreadyAndStillMakesAnother) {
    company.master().exec(
        "INSERT INTO compinfo (ccode, cname, finyr, finyr1) VALUES (5, 'Next', '20260401', '20270331')");
    // The open company must point to code 5 for the warning to appear, and reload lets the session
    // see the changed row.
    company.db().exec("UPDATE compinfo SET nextcode = 5");
    reload();
    prompter.answers.push_back(Answer::cancel);
    on_dialog([&] { click("CmdOk"); });
    open(Command{"CARY_DATA"});
    EXPECT_THAT(prompter.messages(),
                testing::Contains("You Are In 2025-2026\nAnd Books For 2026-2027 Exist"));
    // Code 5 is taken, so the new year gets 6, even though the queued answer was cancel; the
    // master's nextcode for company 1 then moves from 5 to 6.
    EXPECT_EQ(session.ccode(), 6);
    EXPECT_EQ(company.master().value<int>("SELECT nextcode FROM compinfo WHERE ccode = 1"), 6);
}

} // namespace
} // namespace admin
