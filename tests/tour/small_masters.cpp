// Links: masters_accounts_ui masters_items_ui
#include "masters/accounts/small_masters/doctors.h"
#include "masters/accounts/small_masters/groups.h"
#include "masters/accounts/ui/screens.h"
#include "masters/items/ui/screens.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, SmallMasters) {
    // The screens are added before the first open, which finds a window by its code.
    masters::add_account_screens(screens);
    masters::add_item_screens(screens);
    db::Connection& db = session.db();
    masters::save_doctor(db,
                         {0, "DR MEERA RAO", "14, HOSPITAL ROAD", "020 5550 1234", "MBBS, MD", "MH-20417"});
    // The parent is given by its auto_id, looked up from its group_code.
    masters::save_group(
        db, masters::GroupKind::account,
        {0, "HOSPITALS", db.value<int>("SELECT auto_id FROM t_group WHERE group_code = '32'")});
    const std::pair<const char*, QString> stops[] = {
        {"CITY_ENT", "city"}, {"DOC_ENT", "doctor"}, {"GRUP_ENT", "group"}, {"COMP_ENT", "company"}};
    // Each name begins three pictures: "city" gives city-idle, city-list and city-editing. The
    // window is left before the next code opens.
    for (const auto& [code, name] : stops) {
        open(code);
        shot(name + "-idle");
        press("Alt+E Down");
        shot(name + "-list");
        press("Enter");
        shot(name + "-editing");
        window()->exit();
    }
    open("GRUP_ENT");
    // No Enter follows the last letters, so the picture catches the parent still being typed.
    type("\nbranches\ncq");
    shot("group-parent");
}

TEST_F(Tour, DiscountsAndRates) {
    // Item screens are enough here, as both windows opened below come from them.
    masters::add_item_screens(screens);
    open("DISC_SETTING");
    shot("discount-parties");
    type("\n5\t7.5\n2");
    shot("discount-settings");
    press("Esc Alt+C");
    shot("discount-copy");
    open("RATE_SETTING");
    type("\n\t125\n");
    shot("rate-settings");
}

} // namespace
