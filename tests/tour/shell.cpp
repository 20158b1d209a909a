#include "db/connection.h"
#include "tour/fixture/tour.h"

#include <QTest>

namespace {

TEST_F(Tour, MainWindow) {
    shot("shell-main-window");
    press("F10");
    type("1250*12%+40");
    click("cmdslide");
    QTest::qWait(400);
    shot("shell-calculator");
}

TEST_F(Tour, Menu) {
    press("Alt+R Right");
    shot("shell-menu");
    press("Esc Esc Esc");
}

TEST_F(Tour, Settings) {
    press("F4", [&] {
        press("F2");
        shot("shell-settings");
        press("Alt+A");
        shot("shell-settings-accounts");
        press("Alt+C");
        shot("shell-settings-company");
    });
}

TEST_F(Tour, Upkeep) {
    on_dialog([&] { shot("shell-upkeep"); });
    session.open_window("FRMUPKEEP");
}

TEST_F(Tour, ChangeOfPassword) {
    on_dialog([&] { shot("shell-change-password"); });
    session.open_window("SETPASS_EDIT");
}

TEST_F(Tour, StandIn) {
    open("SALE_ENTRY");
    shot("shell-stand-in");
}

TEST_F(Tour, Restore) {
    on_dialog([&] { shot("shell-restore"); });
    open("RESTORE");
}

TEST_F(Tour, FirstCompany) {
    session.close_company();
    settings.set_sql_main_dataname("newcomer");
    on_dialog([&] { shot("shell-first-company"); });
    open("COMP_SELECT");
}

TEST_F(Tour, FromTheFirstUserToTheLogin) {
    session.master().exec("DELETE FROM `user`");
    session.close_company();
    on_dialog([&] {
        type("owner\nsecret\nsecret\n");
        shot("shell-users");
        press("Enter", [] {});
    });
    on_dialog([&] {
        shot("shell-select-company");
        press("Enter");
    });
    on_dialog([&] {
        type("owner\nsec");
        shot("shell-login");
    });
    open("COMP_SELECT");
}

} // namespace
