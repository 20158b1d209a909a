/*
 * Pictures the expense report from 1 April 2025 to 31 March 2026, detailed, summarised and
 * printed.
 */
#include "tour/fixture/tour.h"

TEST_F(Tour, ExpenseReport) {
    open("EXPENSEREPORT");
    type("010425\n");
    find<QWidget>("txtLDate").setFocus();
    type("310326\n");
    shot("reports-expenses-detail");
    press("F5");
    shot("reports-expenses-summary");
    print_preview("reports-expenses-print");
}
