#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, ChangeOfYear) {
    press("Alt+C Y", [&] {
        shot("admin-change-year");
        type("01/06/25\n");
        shot("admin-change-year-found");
        press("n");
    });
}

TEST_F(Tour, NewCompany) {
    press("Alt+C C", [&] {
        type("Second Traders\n");
        click("chkSale");
        click("chkSepMasterDB");
        shot("admin-new-company");
        press("Esc");
    });
}

TEST_F(Tour, ClearData) {
    press("Alt+C L", [&] {
        shot("admin-clear-data");
        press("Esc");
    });
}

TEST_F(Tour, Backup) {
    press("Alt+C B", [&] {
        find<ui::OptionField>("Optiongroup1").option(3)->click();
        shot("admin-backup");
        press("Esc");
    });
}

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
