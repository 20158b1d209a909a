/*
 * Pictures the transporter report for purchases, with its summary and both kinds of preview, and
 * for sales with chosen transporters.
 */
#include "tour/fixture/tour.h"

TEST_F(Tour, TransporterReportOfPurchases) {
    open("CARR_RPT_P");
    shot("reports-transport-criteria");
    press("Alt+O");
    shot("reports-transport-purchases");
    press("F5");
    shot("reports-transport-summary");
    press("F5");
    print_preview("reports-transport-preview", Output::drawn, "reports-transport-print");
    press("Esc");
    print_preview("reports-transport-text-preview", Output::text);
}

TEST_F(Tour, TransporterReportOfSales) {
    open("CARR_RPT_S");
    find<QWidget>("txtTransport").setFocus();
    // F12 marks two transporters one at a time, whereas Ctrl+A below takes the parties all at
    // once.
    press("F12 Down F12");
    find<QWidget>("txtParty").setFocus();
    press("Ctrl+A");
    shot("reports-transport-sales-criteria");
    press("Alt+O");
    shot("reports-transport-sales");
}
