// Links: app

#include "app/screens.h"
#include "db/connection.h"
#include "shell/ui/main_window.h"
#include "tour/fixture/tour.h"

#include <QTest>

namespace {

struct Shell : Tour {
    std::optional<shell::MainWindow> main;

    Shell() {
        app::wire(session, screens);
        main.emplace(session, screens);
        main->setGeometry(0, 0, 1366, 768);
        main->show();
        ui::bring_forward(&*main);
        settle();
    }
};

TEST_F(Shell, MainWindow) {
    shot("main_window");
    press("F10");
    type("1250*12%+40");
    click("cmdslide");
    QTest::qWait(400);
    shot("calculator");
}

TEST_F(Shell, Settings) {
    press("F4", [&] {
        press("F2");
        shot("settings");
        press("Alt+A");
        shot("settings_accounts");
    });
}

TEST_F(Shell, Restore) {
    on_dialog([&] { shot("restore"); });
    open("RESTORE");
}

TEST_F(Shell, FromTheFirstUserToTheLogin) {
    session.master().exec("DELETE FROM `user`");
    session.close_company();
    on_dialog([&] {
        type("owner\nsecret\nsecret\n");
        shot("users");
        press("Enter", [] {});
    });
    on_dialog([&] {
        shot("select_company");
        press("Enter");
    });
    on_dialog([&] {
        type("owner\nsec");
        shot("login");
    });
    open("COMP_SELECT");
}

} // namespace
