/*
 * Saves two godowns, one of them closed to sale, then pictures the master idle, listing, editing
 * and saving.
 */
#include "masters/godowns/godowns.h"
#include "tour/fixture/tour.h"

namespace {

TEST_F(Tour, Godowns) {
    db::Connection& db = session.db();
    masters::save_godown(db, nullptr, {.godown_nm = "MAIN STORE", .user_code = "MS"}, false);
    masters::save_godown(db, nullptr, {.godown_nm = "COLD ROOM", .user_code = "CR", .alow_sale = false},
                         false);
    open("GODOWN_ENT");
    shot("masters-godown-idle");
    press("Alt+E");
    shot("masters-godown-list");
    press("Enter");
    shot("masters-godown-editing");
    press("Alt+S", [&] {
        shot("masters-godown-move-question");
        // Set up before N is pressed, since answering the question is what brings this dialog.
        on_dialog([&] { shot("masters-godown-updated"); });
        press("N");
    });
}

} // namespace
