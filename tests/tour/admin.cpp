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
    // Both windows are reached from the Company menu by their access keys.
    press("Alt+C");
    shot("admin-company-menu");
    press("n", [&] {
        shot("admin-new-year");
        press("Esc");
    });
    press("Alt+C");
    press("d", [&] {
        // Carrying again starts with nothing ticked; the products bring their stock with them.
        press("Space Tab Space");
        shot("admin-carry-again");
        press("Esc");
    });
}

} // namespace
