#include "tour/fixture/tour.h"

TEST_F(Tour, AccountHeads) {
    open("AC_HEAD_ENT");
    shot("masters-account-idle");
    press("Alt+E Shift+Tab");
    type("SU");
    press("Down Enter Down Alt+T");
    shot("masters-account-list");
    press("Esc Ctrl+M", [&] {
        press("Down");
        shot("masters-account-merge");
    });
    press("Enter");
    shot("masters-account-party");
    press("Ctrl+X", [&] { shot("masters-account-extra"); });
    press("Ctrl+H", [&] { shot("masters-account-hide"); });
    on_dialog([&] { shot("masters-account-contact"); });
    click("hotF6");

    press("Alt+B Alt+N");
    type("NEW CHEMIST\n\n\n\n2500\n\n");
    find("optbill2").setProperty("checked", true);
    press("Enter", [&] {
        type("A/101\n150325\n140425\n\n1800\n");
        shot("masters-account-opening-bills");
    });
    press("Alt+R");
    type("GODOWN RENT\n\n\nIND");
    shot("masters-account-groups");
    press("Enter Enter");
    shot("masters-account-expense");
}
