/*
 * Drives the idle stock windows by keys and clicks over a small set of books, and checks the
 * focus, the labels, the grid lines and the name of the saved workbook. The fixture sets the
 * company's current date before it creates the master window, and buys two batches of one item,
 * one of them expired by that date. Each test then goes from the company list to the report and
 * types a period to build it.
 */
#include "framework/date_box.h"
#include "samples/books.h"
#include "session/settings.h"
#include "session/year.h"
#include "stockreports/exceptions/ui/screens.h"
#include "support/windows/window_test.h"

#include <QFile>

namespace stockreports {
namespace {

using testing::ElementsAre;

struct IdleStockWindow : WindowTest {
    IdleStockWindow() {
        add_exception_screens(screens);
        first = session.context().inf.finyr;
        as_on = first.addDays(200);
        company.db().exec("UPDATE compinfo SET currdate = ?", {as_on});
        session.create_master();
        const int supplier = books.supplier("Veda Labs");
        // OLD is worth 10 x 20 = 200. GONE expires two months into the year, well before the
        // report's day 200 days in.
        books.purchase(supplier, first.addDays(1))
            .line(zinc, 10, 20)
            .batch("OLD", "122030", 50)
            .line(zinc, 4, 20)
            .batch("GONE", first.addMonths(2).toString("MMyyyy"), 50)
            .save();
    }

    /// The batch of each line.
    QStringList batches() const {
        // The batch is the third field from the end of a grid line.
        QStringList result;
        for (const QString& line : lines_of("GrdReport"))
            result << line.section('|', -3, -3).trimmed();
        return result;
    }

    samples::Books books{company.db()};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    QDate first, as_on;
};

TEST_F(IdleStockWindow, BuildsForTheCompanyFoundAndHidesExpiredBatchesUntilAsked) {
    open("IMMV_STOCK");
    press("Enter");
    EXPECT_EQ(focused(), "txtComp");
    type("V\n");
    EXPECT_EQ(form().objectName(), "FRMREPORT");
    EXPECT_EQ(text_of("lblValue"), "Value :        0.00") << "eight places before the point";
    EXPECT_EQ(text_of("lblCount"), "0 Record / 0 Items");

    type("90\n");
    EXPECT_THAT(batches(), ElementsAre("OLD"));
    EXPECT_EQ(text_of("lblValue"), "Value :      200.00");
    // Both batches are of zinc, so the count becomes two records of one item.
    click("chkExpired");
    EXPECT_THAT(batches(), ElementsAre("OLD", "GONE"));
    EXPECT_EQ(text_of("lblCount"), "2 Record / 1 Items");

    click("cmdExcel");
    const QString saved = session.settings().rep_path() + "/IMMOVABLE " + as_on.toString("dd-MM") + ".xlsx";
    EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();

    press("Esc");
    EXPECT_EQ(form().objectName(), "FRMCOMPLIST");
}

TEST_F(IdleStockWindow, WithoutADateTheWorkbookIsNamedAfterTheDayThatTheBuildTook) {
    open("IMMV_STOCK");
    // With the date emptied the report runs to the latest document, the purchase of the year's
    // second day, and the file name carries that day.
    find<ui::DateBox>("txtSDate").set_date({});
    press("Tab");
    type("V\n90\n");
    click("cmdExcel");
    const QString saved =
        session.settings().rep_path() + "/IMMOVABLE " + first.addDays(1).toString("dd-MM") + ".xlsx";
    EXPECT_TRUE(QFile::exists(saved)) << saved.toStdString();
}

TEST_F(IdleStockWindow, OverStockRefusesAnEmptyPeriod) {
    open("OVER_STK");
    press("Enter V Enter");
    // A period of 0 keeps the focus in the box, so the 30 typed next goes into the same field.
    type("0\n");
    EXPECT_EQ(focused(), "txtPeriod");
    type("30\n");
    // Zinc is the one item in stock and none of it was sold, so it makes the single line.
    EXPECT_EQ(lines_of("GrdOverStock").size(), 1);
}

} // namespace
} // namespace stockreports
