#include "masters/accounts/ui/screens.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, AccountHeads) {
    masters::add_account_screens(screens);
    open("AC_HEAD_ENT");
    shot("account-idle");
    press("Alt+E Shift+Tab");
    type("SU");
    press("Down Enter Down Alt+T");
    shot("account-list");
    press("Esc Ctrl+M", [&] {
        press("Down");
        shot("account-merge");
    });
    press("Enter");
    shot("account-party");
    press("Ctrl+X", [&] { shot("account-extra"); });
    press("Ctrl+H", [&] { shot("account-hide"); });
    press("F6", [&] { shot("account-contact"); });

    press("Alt+B Alt+N");
    type("NEW CHEMIST\n\n\n\n2500\n\n");
    find("optbill2").setProperty("checked", true);
    press("Enter", [&] {
        type("A/101\n150325\n140425\n\n1800\n");
        shot("account-opening-bills");
    });
    press("Alt+R");
    type("GODOWN RENT\n\n\nIND");
    shot("account-groups");
    press("Enter Enter");
    shot("account-expense");
}
