#include "posting/ui/screens.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, TrialBalance) {
    posting::add_screens(screens);
    open("TRIAL_BALANCE");
    shot("trial-balance-period");
    press("Enter Enter Enter");
    shot("trial-balance");
    EXPECT_EQ(text_of("lblDifference"), "");
}
