/*
 * Checks when the main window's menu offers the upkeep entries and who may use them. An entry is
 * looked up by its program name and triggered, and any login it asks for is answered by steps
 * queued beforehand.
 */
#include "admin/ui/screens.h"
#include "platform/secrets.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "support/windows/window_test.h"

#include <QAction>

namespace admin {
namespace {

struct Menu : WindowTest {
    std::optional<shell::MainWindow> main;

    Menu() {
        company.db().exec("UPDATE compinfo SET idstate = 1");
        // Every user gets the same password, stored as a hash, so the login below can type
        // "secret".
        company.master().exec("UPDATE `user` SET upass = ?", {platform::hash_password("secret")});
        reload();
        shell::add_screens(screens);
        add_screens(screens);
    }
    QAction* entry(const QString& prog_name) {
        // The main window is built on the first lookup, so a test can still close the company or
        // change the user before the menu is made.
        if (!main) {
            main.emplace(session, screens);
            main->show();
        }
        settle();
        return main->findChild<QAction*>(prog_name);
    }
};

TEST_F(Menu, TheUpkeepEntriesWaitUntilNoWindowIsOpen) {
    for (const char* name : {"frmchgfinyr", "frmcleardata"})
        EXPECT_TRUE(entry(name)->isEnabled()) << name;
    open("SALE_ENTRY");
    for (const char* name : {"frmchgfinyr", "frmcleardata"})
        EXPECT_FALSE(entry(name)->isEnabled()) << name;
}

TEST_F(Menu, WithNoCompanyOpenClearDataStandsBesideRestoreForAnAdministratorWhoLogsIn) {
    session.close_company();
    session.set_user({});
    bool offered = false;
    // Two dialogs follow one trigger, so their steps are queued in that order: first the login,
    // then the window itself.
    on_dialog([&] { type("admin\nsecret\n"); });
    on_dialog([&] {
        offered = shows("grdFiles");
        press("Esc");
    });
    entry("frmcleardata")->trigger();
    settle();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(entry("RESTORE"));

    company.master().insert("user", {{"uname", "clerk"}, {"upass", platform::hash_password("clerk")}});
    // Clearing the user brings the login up again, this time for someone who is turned away.
    session.set_user({});
    on_dialog([&] { type("clerk\nclerk\n"); });
    entry("frmcleardata")->trigger();
    settle();
    EXPECT_EQ(prompter.messages().last(), "You Are Not Authorized");
}

} // namespace
} // namespace admin
