#include "framework/date_box.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, Estimates) {
    open("EST_RPT");
    shot("stockreports-estimates-day");
    press("R");
    find<ui::DateRange>("dateRange").set_dates(session.context().inf.finyr, session.context().inf.finyr1);
    press("Down");
    shot("stockreports-estimates-year");
    press("Ctrl+C");
    shot("stockreports-estimates-batches");
    press("Esc");
}

} // namespace
