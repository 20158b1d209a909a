#include "tour/fixture/tour.h"

namespace {

struct BillprintTour : Tour {};

TEST_F(BillprintTour, Designer) {
    open("BILL_FORMAT");
    shot("billprint-designer-start");
    press("Alt+E");
    shot("billprint-designer-list");
    press("Down Return");
    shot("billprint-designer-upper");
    for (const char* page : {"middle", "lower", "others", "header", "other2", "page-header", "lines"}) {
        press("Ctrl+PgDown");
        shot(QString("billprint-designer-") + page);
    }
}

TEST_F(BillprintTour, Assignments) {
    session.open_window("frmbillprntype");
    shot("billprint-assignments");
}

} // namespace
