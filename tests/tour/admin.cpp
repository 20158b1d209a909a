#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, ChangeOfYear) {
    on_dialog([&] {
        shot("admin-change-year");
        type("01/06/25\n");
        shot("admin-change-year-found");
        press("n");
    });
    session.open_window("frmchgfinyr");
}

TEST_F(Tour, NewCompany) {
    on_dialog([&] {
        type("Second Traders\n");
        click("chkSale");
        click("chkSepMasterDB");
        shot("admin-new-company");
        press("Esc");
    });
    session.open_window("frmcreate_comp");
}

TEST_F(Tour, ClearData) {
    on_dialog([&] {
        shot("admin-clear-data");
        press("Esc");
    });
    session.open_window("frmcleardata");
}

TEST_F(Tour, Backup) {
    on_dialog([&] {
        find<ui::OptionField>("Optiongroup1").option(3)->click();
        shot("admin-backup");
        press("Esc");
    });
    open("BKUP");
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
