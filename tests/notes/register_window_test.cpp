#include "notes/register/ui/register_window.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace {

using testing::ElementsAre;

struct RegisterWindow : WindowTest {
    RegisterWindow() {
        notes::returns_register::add_screens(screens);
        books.purchase_return(veda, "2025-05-10")
            .line("ZINC", 10, 50)
            .set("status", "1")
            .set("amount", 500)
            .save();
        books.damage_return(veda, "2025-06-01").line("ZINC", 3, 30).set("amount", 90).save();
    }

    samples::Books books{company.db()};
    const int veda = books.supplier("VEDA LABS");
};

TEST_F(RegisterWindow, ProceedsToTheReturnsAndTheirItems) {
    open("DAMAGE_TO_COMP");
    EXPECT_EQ(focused(), "cboType");
    press("Alt+P");
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Pur.Ret.|10/05/25|1|VEDA LABS||500.00|Settled||",
                                                   "Breakage|01/06/25|1|VEDA LABS||90.00|Pending||"));
    EXPECT_EQ(text_of("LBLTOTAL"), "Total : Records 2 Amount 590.00");
    press("Esc");
    EXPECT_EQ(focused(), "cboType");
    // Pending returns offer their items with F8.
    type("P");
    press("Alt+P");
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Breakage|01/06/25|1|VEDA LABS||90.00"));
    press("F8");
    EXPECT_THAT(lines_of("GrdItemSumm"), ElementsAre("VEDA LABS|ZINC||3.00"));
    press("Esc");
    EXPECT_TRUE(shows("grdReport"));
}

} // namespace
