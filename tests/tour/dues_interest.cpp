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
    const QString busiest =
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = '32' ORDER BY cldr DESC");
    type(busiest.left(3));
    shot("dues-interest-party-list");
    type(busiest.mid(3));
    press("Tab Ctrl+C");
    shot("dues-interest-copied");
}

} // namespace
