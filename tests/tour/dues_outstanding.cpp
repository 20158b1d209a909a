#include "tour/fixture/tour.h"

TEST_F(Tour, SupplierOutstanding) {
    open("MINV_PAYABLE");
    shot("dues-outstanding-suppliers-list");
    press("Ctrl+A Alt+O");
    shot("dues-outstanding-suppliers");
    press("F4", [&] { type("30\n"); });
    shot("dues-outstanding-suppliers-filter");
    press("F4 F5");
    shot("dues-outstanding-suppliers-summary");
}

TEST_F(Tour, CustomerOutstanding) {
    open("MBILL_RCVBLE");
    shot("dues-outstanding-cities");
    press("Ctrl+A Alt+O");
    shot("dues-outstanding-customers-list");
    press("F4");
    shot("dues-outstanding-customers-print-order");
    press("F4 F5 Alt+O");
    shot("dues-outstanding-one-customer");
}

TEST_F(Tour, SalesmanOutstanding) {
    open("SMAN_M_RCVBLE");
    press("Alt+O Alt+O");
    shot("dues-outstanding-salesman");
}
