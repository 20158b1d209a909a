/*
 * Drives the interest window from empty to filled for several parties in one sitting, asserting
 * nothing itself: its result is the pictures.
 */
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
    // The name is typed in two parts so that the picture shows only its first three letters
    // entered.
    type(busiest.left(3));
    shot("dues-interest-party-list");
    type(busiest.mid(3));
    press("Tab Ctrl+C");
    shot("dues-interest-copied");

    // A supplier's purchases, payments and notes, and a customer's notes, each on its side.
    for (const auto& [group, picture] :
         {std::pair("31", "dues-interest-supplier"), {"32", "dues-interest-notes"}}) {
        // Equal counts fall to the lowest ledcode, so the same data gives the same party.
        const QString party = session.db().value<QString>(
            "SELECT l.ledname FROM led_dbf l WHERE l.org_group = ? ORDER BY (SELECT COUNT(*) FROM return1 r "
            "WHERE r.ledcode = l.ledcode AND r.status <> 'X' AND r.salepur <> 'J') DESC, l.ledcode",
            {group});
        click("txtParty");
        // The window still holds the previous party, so its name is selected for typing over.
        press("Ctrl+A");
        type(party);
        press("Tab Ctrl+C");
        shot(picture);
    }
}

} // namespace
