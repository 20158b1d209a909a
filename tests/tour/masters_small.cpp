/*
 * Saves a doctor, a group and, where there is a salesman, a receipt book, then takes five small
 * masters through the same round of idle, list and editing. The two group masters follow with
 * typed entries, and a second test fills in the discount and rate settings.
 */
#include "masters/accounts/small_masters/doctors.h"
#include "masters/accounts/small_masters/groups.h"
#include "masters/accounts/small_masters/receipt_books.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, SmallMasters) {
    db::Connection& db = session.db();
    masters::save_doctor(db,
                         {0, "DR MEERA RAO", "14, HOSPITAL ROAD", "020 5550 1234", "MBBS, MD", "MH-20417"});
    // The parent is passed as the auto_id of group 32, looked up from its code, and not as the
    // code itself.
    masters::save_group(
        db, masters::GroupKind::account,
        {0, "HOSPITALS", db.value<int>("SELECT auto_id FROM t_group WHERE group_code = '32'")});
    const int salesman = db.value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = 'SR' LIMIT 1");
    // The book needs a salesman's ledger, so 0 counts as having none and the book is left out; its
    // screen is pictured all the same.
    if (salesman != 0)
        masters::save_receipt_book(db, {0, salesman, "A", 101, 200, QDate(2026, 4, 1)});
    const std::pair<const char*, QString> stops[] = {{"CITY_ENT", "city"},
                                                     {"DOC_ENT", "doctor"},
                                                     {"GRUP_ENT", "group"},
                                                     {"COMP_ENT", "company"},
                                                     {"SMAN_RCPT_BOOK_ENT", "receipt-book"}};
    for (const auto& [code, name] : stops) {
        open(code);
        shot("masters-" + name + "-idle");
        press("Alt+E Down");
        shot("masters-" + name + "-list");
        press("Enter");
        shot("masters-" + name + "-editing");
        // Closes this master before the next opens, so each round begins with one idle window.
        window()->exit();
    }
    open("GRUP_ENT");
    type("\nbranches\ncq");
    shot("masters-group-parent");
    window()->exit();
    open("GRUP2_ENT");
    shot("masters-party-group-idle");
    type("\nretail chains");
    shot("masters-party-group-new");
}

TEST_F(Tour, DiscountsAndRates) {
    open("DISC_SETTING");
    shot("masters-discount-parties");
    type("\n5\t7.5\n2");
    shot("masters-discount-settings");
    press("Esc Alt+C");
    shot("masters-discount-copy");
    open("RATE_SETTING");
    type("\n\t125\n");
    shot("masters-rate-settings");
}

} // namespace
