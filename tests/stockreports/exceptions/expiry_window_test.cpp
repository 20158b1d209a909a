/*
 * Drives the expiry screens by keys and clicks, from typing the limits to the list, its summary,
 * the ticker and the write-off. The fixture buys two batches that expire at different distances
 * from the company's current date, so the limit typed decides which of them are listed. The tests
 * read the grids back as text with cells parted by bars, and count the stored notes to see what
 * was written.
 */
#include "framework/grid_view.h"
#include "samples/books.h"
#include "session/reminders.h"
#include "session/settings.h"
#include "session/year.h"
#include "stockreports/exceptions/ui/screens.h"
#include "support/windows/window_test.h"

namespace stockreports {
namespace {

using testing::ElementsAre;

struct ExpiryWindow : WindowTest {
    ExpiryWindow() {
        add_exception_screens(screens);
        // All dates hang on the start of the year: in a year that begins on 1 April today is 11
        // April, Z1 expires on 31 May, 50 days on, and B1 on 30 September, 172 days on. A limit of
        // 60 reaches Z1 alone, one of 200 both.
        const QDate today = session.context().inf.finyr.addDays(10);
        company.db().exec("UPDATE compinfo SET currdate = ?", {today});
        session.create_master();
        const int supplier = books.supplier("Veda Labs");
        const QString soon = today.addMonths(1).toString("MMyyyy");
        const QString later = today.addMonths(5).toString("MMyyyy");
        books.purchase(supplier, today.addDays(-5))
            .line(zinc, "2.5", 20)
            .batch("Z1", soon, 50)
            .line(balm, 4, 10)
            .batch("B1", later, 50)
            .save();
    }

    /// The first cell of each line.
    QStringList names() const {
        QStringList result;
        for (const QString& line : lines_of("grdExpiry"))
            result << line.section('|', 0, 0).trimmed();
        return result;
    }

    // The order matters: zinc and balm are made through books, and all three exist before the
    // constructor's body buys the items.
    samples::Books books{company.db()};
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int balm = books.item("Balm", {{"under", books.company("Ayur")}});
};

TEST_F(ExpiryWindow, ListsByTheLimitsTypedAndAsksForOne) {
    open("EXP_RPT");
    press("Alt+O");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Must Specify at least one Limit"));

    type("60\n");
    EXPECT_EQ(lines_of("grdLimits").size(), 2);
    // Enter on the empty line that follows the typed limit builds the list.
    press("Enter");
    EXPECT_EQ(form().objectName(), "frmExpiryReport");
    EXPECT_EQ(text_of("txtEDate").section('/', 2).size(), 4) << "the as-on date shows its whole year";
    EXPECT_THAT(names(), ElementsAre("To Expire Within  60 Days", "Zinc", "Total   1 Products"));
    // 2.5 packs at 20 are worth 50.00.
    EXPECT_EQ(text_of("lblTotal"), "TOTAL :1 PRODUCTS OF RS. :          50.00");

    press("F3");
    EXPECT_EQ(lines_of("grdSummary").size(), 2);
    // A single Esc leads from the filled summary back to the form of the limits.
    press("Esc");
    EXPECT_EQ(form().objectName(), "FrmExpiry_rpt");
}

TEST_F(ExpiryWindow, WritesOffTheTickedBatchesOnceAndSendsTheListToTheTicker) {
    open("EXP_RPT");
    type("200\n\n");
    EXPECT_THAT(names(), ElementsAre("To Expire Within 200 Days", "Zinc", "Balm", "Total   2 Products"));

    auto& grid = find<ui::GridView>("grdExpiry");
    grid.click_heading(12);
    EXPECT_EQ(lines_of("grdExpiry")[0].section('|', 12), "")
        << "a heading row is not ticked with the batches";
    EXPECT_EQ(lines_of("grdExpiry")[1].section('|', 12), "x");
    grid.click_heading(12);
    EXPECT_EQ(lines_of("grdExpiry")[2].section('|', 12), "")
        << "with any batch ticked, the heading unticks all";
    // The second click unticked the batches, so a third ticks them again for the write-off.
    grid.click_heading(12);

    click("cmdScroll");
    QStringList ticker;
    for (const Reminder& reminder : read_reminders(session.settings().prog_path()))
        ticker << reminder.fld1;
    // The stock of 2.5 goes out rounded, as 3. The expiry is read from the grid, so the test holds
    // in any year.
    EXPECT_THAT(ticker, ElementsAre(QString("Zinc--Batch no:Z1--Expiry:") +
                                        lines_of("grdExpiry")[1].section('|', 6, 6).trimmed() + "--Stock:3",
                                    QString("Balm--Batch no:B1--Expiry:") +
                                        lines_of("grdExpiry")[2].section('|', 6, 6).trimmed() + "--Stock:4"));

    click("cmdSelfDamage");
    EXPECT_THAT(prompter.notices, ElementsAre("DONE"));
    EXPECT_THAT(names(), ElementsAre()) << "the list is built again, without the batches written off";
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM return2"), 2);

    click("cmdSelfDamage");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Nothing To Transfer"));
    // Both batches went into one note, and the second click added none.
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM return1"), 1);
}

} // namespace
} // namespace stockreports
