/*
 * Pictures form D8 for the year, then its export.
 */
#include "framework/fields.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, FormD8) {
    open("D8");
    shot("reports-dispatch-forms-year");
    press("Alt+X", [&] {
        shot("reports-dispatch-forms-export");
        find<ui::ChoiceField>("cboFormat").setCurrentIndex(3);
        // Has to be set up before Alt+O, the key that raises the criteria; Esc then leaves them.
        on_dialog([&] {
            shot("reports-dispatch-forms-text-criteria");
            press("Esc");
        });
        press("Alt+O");
    });
    shot("reports-dispatch-forms-after-export");
    press("Esc");
}

} // namespace
