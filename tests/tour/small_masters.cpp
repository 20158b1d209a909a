// Links: masters_accounts_ui masters_items_ui
#include "masters/accounts/ui/screens.h"
#include "masters/items/ui/screens.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, SmallMasters) {
    masters::add_account_screens(screens);
    masters::add_item_screens(screens);
    const std::pair<const char*, QString> stops[] = {
        {"CITY_ENT", "city"}, {"DOC_ENT", "doctor"}, {"GRUP_ENT", "group"}, {"COMP_ENT", "company"}};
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
    type("\nbranches\ncq");
    shot("group-parent");
}

TEST_F(Tour, DiscountsAndRates) {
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
