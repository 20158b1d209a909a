#include "db/connection.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, Interest) {
    open("INTR_CALC");
    shot("dues-interest-empty");
    click("txtIntRate");
    press("Ctrl+A");
    type("18\t");
    click("txtParty");
    type(
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = '32' ORDER BY cldr DESC"));
    press("Tab Ctrl+C");
    shot("dues-interest-copied");
}

} // namespace
