#include "framework/fields.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, TransporterReportOfPurchases) {
    open("CARR_RPT_P");
    shot("reports-transport-criteria");
    press("Alt+O");
    shot("reports-transport-purchases");
    press("F5");
    shot("reports-transport-summary");
    press("F5 Ctrl+P", [&] {
        find<ui::CheckField>("ChkPreview").setChecked(true);
        shot("reports-transport-print");
        click("cmdOk");
    });
    shot("reports-transport-preview");
    press("Esc Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    shot("reports-transport-text-preview");
}

TEST_F(Tour, TransporterReportOfSales) {
    open("CARR_RPT_S");
    find<QWidget>("txtTransport").setFocus();
    press("F12 Down F12");
    find<QWidget>("txtParty").setFocus();
    press("Ctrl+A");
    shot("reports-transport-sales-criteria");
    press("Alt+O");
    shot("reports-transport-sales");
}
