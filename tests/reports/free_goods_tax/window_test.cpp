#include "support/windows/window_test.h"
#include "reports/free_goods_tax/ui/screens.h"
#include "samples/books.h"

namespace {

using samples::Gst;
using testing::ElementsAre;

struct FreeGoodsWindow : WindowTest {
    FreeGoodsWindow() {
        reports::add_free_goods_tax_screens(screens);
        books.sale(asha, "2025-05-04")
            .line("Zinc", 10, "100.00", Gst{12})
            .free(5)
            .set("vat_on_fr", "Y")
            .set("bill_no", "A/9")
            .set_line("vat_amt", "30.00")
            .save();
        books.sale(asha, "2025-06-04")
            .line("Balm", 10, "100.00", Gst{12})
            .free(5)
            .set("vat_on_fr", "Y")
            .set("bill_no", "")
            .set_line("vat_amt", "60.00")
            .save();
    }

    samples::Books books{company.db()};
    const int asha = books.customer("ASHA MEDICALS");
};

TEST_F(FreeGoodsWindow, LeavingTheFromDateEndsTheRangeAtItsMonthAndBuildsTheLedger) {
    open("FREEVATLEDGER");
    EXPECT_THAT(lines_of("grdDetail"), ElementsAre()) << "nothing is read before a date is left";
    type("010525\n");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    EXPECT_THAT(lines_of("grdDetail"), ElementsAre("04/05/2025|A/9||10.00"));
    EXPECT_EQ(text_of("lblBalance"), "Balance :Cr.10.00");
    type("300625\n");
    EXPECT_THAT(lines_of("grdDetail"),
                ElementsAre("04/05/2025|A/9||10.00", "04/06/2025|ASHA MEDICALS||20.00"))
        << "a sale without a bill number shows its party";
    press("F6");
    EXPECT_THAT(lines_of("grdSummary"), ElementsAre("Balm||20.00", "Zinc||10.00"));
    EXPECT_EQ(text_of("hotF6"), "Summary");
    press("F6");
    EXPECT_EQ(text_of("hotF6"), "Detail");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(FreeGoodsWindow, EscapeInEitherDateBoxClosesTheWindow) {
    for (const bool in_to_box : {false, true}) {
        open("FREEVATLEDGER");
        if (in_to_box) {
            press("Tab");
            ASSERT_EQ(focused(), "txtLDate");
        }
        press("Esc");
        EXPECT_EQ(window(), nullptr) << in_to_box;
    }
}

} // namespace
