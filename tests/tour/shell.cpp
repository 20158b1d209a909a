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
        press("Alt+C");
        shot("settings_company");
    });
}

TEST_F(Shell, Upkeep) {
    on_dialog([&] { shot("upkeep"); });
    session.open_window("FRMUPKEEP");
}

TEST_F(Shell, ChangeOfPassword) {
    on_dialog([&] { shot("change_password"); });
    session.open_window("SETPASS_EDIT");
}

TEST_F(Shell, StandIn) {
    open("SALE_ENTRY");
    shot("stand_in");
}

TEST_F(Shell, Restore) {
    on_dialog([&] { shot("restore"); });
    open("RESTORE");
}

TEST_F(Shell, FirstCompany) {
    session.close_company();
    settings.set_sql_main_dataname("newcomer");
    on_dialog([&] { shot("first_company"); });
    open("COMP_SELECT");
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
