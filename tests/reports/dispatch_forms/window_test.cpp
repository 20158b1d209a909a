/*
 * Checks that the D8 window opens on both forms of the year and lists them again when the from
 * date changes.
 */
#include "support/windows/window_test.h"
#include "reports/dispatch_forms/ui/screens.h"
#include "samples/books.h"

namespace {

using testing::ElementsAre;

struct FormD8Window : WindowTest {
    FormD8Window() {
        reports::add_dispatch_form_screens(screens);
        // The book number also serves as the bill number, so a row shows which sale it came from.
        for (const auto& [date, book] : {std::pair("2025-05-02", "1"), {"2025-08-02", "2"}}) {
            const int sale = books.sale(asha, date).line("Zinc", 1, "100.00").set("bill_no", book).save().key;
            company.db().exec(
                "INSERT INTO c_order2 (order_no, book_no, sl_no, no_of_case) VALUES (?, ?, '1', '2')",
                {sale, book});
        }
    }

    samples::Books books{company.db()};
    const int asha = books.customer("ASHA MEDICALS");
};

TEST_F(FormD8Window, OpensOnTheWholeYearAndBuildsAgainForChangedDates) {
    open("D8");
    EXPECT_EQ(lines_of("grdD8").size(), 2);
    type("010825\n");
    // The May sale drops out. The last cell, the destination, is empty because this customer was
    // given no city.
    EXPECT_THAT(lines_of("grdD8"), ElementsAre("02/08/2025|2|1|2.00|100.00|2|"));
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

} // namespace
