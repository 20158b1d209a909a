/*
 * Pictures the tax on free goods in detail, in summary and in print.
 */
#include "framework/date_box.h"
#include "framework/fields.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, FreeGoodsTax) {
    open("FREEVATLEDGER");
    shot("reports-free-goods-tax-opened");
    const QDate from = session.context().inf.finyr;
    // Both ends are the first day of the year, so the report covers that one day.
    find<ui::DateRange>("dateRange").set_dates(from, from);
    type("\n");
    shot("reports-free-goods-tax-detail");
    press("F6");
    shot("reports-free-goods-tax-summary");
    print_preview("reports-free-goods-tax-page", Output::drawn, "reports-free-goods-tax-print");
    press("Esc");
    press("Esc");
}

} // namespace
