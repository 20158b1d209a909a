#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, NewFinancialYear) {
    on_dialog([&] {
        shot("admin-new-year");
        click("cmdExit");
    });
    open("CARY_DATA");
    on_dialog([&] {
        click("ChkCaryItem");
        click("chkCaryBal");
        shot("admin-carry-again");
        click("cmdExit");
    });
    open(Command{"CARY_DATA", "D"});
}

} // namespace
