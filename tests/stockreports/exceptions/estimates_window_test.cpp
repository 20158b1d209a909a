/*
 * Drives the estimates window through key presses and reads back its grid, prompts and database
 * rows. Each test starts from the same books: one purchase of 7 Zinc and three estimate sales that
 * have no batch yet. Ctrl+C takes the chosen lines into batch selection, Enter accepts a batch
 * there, and the list is then read again to see what still waits. Prompt answers are queued before
 * the key that raises the question, because the prompt is answered while that key is handled.
 */
#include "framework/date_box.h"
#include "framework/grid_view.h"
#include "samples/books.h"
#include "session/year.h"
#include "stockreports/exceptions/ui/screens.h"
#include "support/windows/window_test.h"

namespace stockreports {
namespace {

using testing::ElementsAre;

// The member initialisers below run before this constructor body, so the books, the customer and
// the items exist by the time the purchases and sales are entered. Only today and batch are filled
// in here.
struct EstimatesWindow : WindowTest {
    EstimatesWindow() {
        add_exception_screens(screens);
        // The day is counted from the company's year and not from the clock, so the results do not
        // depend on when the tests run. The purchase five days earlier still falls after finyr.
        today = session.context().inf.finyr.addDays(20);
        company.db().exec("UPDATE compinfo SET currdate = ?", {today});
        session.create_master();
        // Keeps the record number of the purchase line, which is p_rec_no in purch1, so that tests
        // can read what is left of the 7 units.
        batch = books.purchase(books.supplier("Veda Labs"), today.addDays(-5))
                    .line(zinc, 7, 20)
                    .batch("B7", "122027")
                    .save()
                    .lines[0];
        // Free units need stock too: 10 sold and 2 free show as one line of 12, which is more than
        // the 7 in batch B7.
        books.sale(party, today).line(zinc, 10, 30).free(2).estimate().save();
        books.sale(party, today).line(balm, 3, 30).estimate().save();
        books.sale(party, today.addDays(-1)).line(zinc, 4, 30).estimate().save();
    }

    /// The tick, item and quantity of each line.
    QStringList shown() const {
        QStringList result;
        for (const QString& line : lines_of("grdEstimates")) {
            const QStringList cells = line.split('|');
            // The item cell has index 3, the same number that the sorting test passes to
            // click_heading.
            result << cells[0] + "|" + cells[3].trimmed() + "|" + cells[6].trimmed();
        }
        return result;
    }

    samples::Books books{company.db()};
    const int party = books.customer("Asha Medicals");
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
    const int balm = books.item("Balm", {{"under", books.company("Veda")}});
    QDate today;
    int batch = 0;
};

TEST_F(EstimatesWindow, OpensOnTheDayAndSwitchesToAPeriodOnR) {
    open("EST_RPT");
    EXPECT_THAT(shown(), ElementsAre("|Balm|3", "|Zinc|12"));
    EXPECT_FALSE(shows("txtLDate"));

    press("R");
    EXPECT_TRUE(shows("txtLDate"));
    EXPECT_EQ(text_of("txtLDate"), text_of("txtSDate"));
    // Moves the first date back one day, which brings in yesterday's Zinc line of 4. Rows come by
    // date and then by item until a heading is clicked.
    press("-");
    EXPECT_EQ(find<ui::DateBox>("txtLDate").date(), today) << "a later second date stays";
    EXPECT_THAT(shown(), ElementsAre("|Zinc|4", "|Balm|3", "|Zinc|12"));

    find<ui::GridView>("grdEstimates").click_heading(3);
    EXPECT_THAT(shown(), ElementsAre("|Balm|3", "|Zinc|4", "|Zinc|12")) << "by item, then by date";
}

TEST_F(EstimatesWindow, ConvertsTheTickedLinesOneAfterAnother) {
    open("EST_RPT");
    press("Down");
    EXPECT_EQ(focused(), "grdEstimates");
    // The first Down has already entered the grid on Balm, so this ticks Balm, moves on and ticks
    // Zinc.
    press("F12 Down F12");
    EXPECT_THAT(shown(), ElementsAre("x|Balm|3", "x|Zinc|12"));

    press("Ctrl+C");
    EXPECT_EQ(prompter.notices.takeFirst(), "No Stock Found ") << "Balm has no batch";
    EXPECT_EQ(form().objectName(), "frmStockDetail");
    EXPECT_EQ(text_of("lblCount"), "TOTAL : 7 Units in 1 Invoice");
    EXPECT_EQ(lines_of("grdStock").front().section('|', 0, 0), today.addDays(-5).toString("dd/MM/yy"))
        << "the batches begin with their date";

    prompter.answers.push_back(Answer::yes);
    press("Enter");
    EXPECT_EQ(prompter.notices.takeFirst(), " Converted ! ");
    EXPECT_EQ(form().objectName(), "frmEst_rpt");
    // Batch B7 gives all its 7 units to the 12 of Zinc, so 12 - 7 = 5 stay on the list. Balm stays
    // whole.
    EXPECT_THAT(shown(), ElementsAre("|Balm|3", "|Zinc|5")) << "the rest of the line waits";
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), 0);
}

TEST_F(EstimatesWindow, AnsweringNoToTheShortBatchWritesNothing) {
    open("EST_RPT");
    // Nothing is ticked here, so Ctrl+C acts on the current row, which is Zinc after the second
    // Down.
    press("Down Down Ctrl+C");
    prompter.answers.push_back(Answer::no);
    press("Enter");
    EXPECT_EQ(form().objectName(), "frmStockDetail");
    press("Esc");
    EXPECT_EQ(form().objectName(), "frmEst_rpt");
    EXPECT_THAT(shown(), ElementsAre("|Balm|3", "|Zinc|12"));
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), 7);
}

/// A loose sale of 20 units is given a batch of 5 packs of 10 without the question, as the 50 units hold it.
TEST_F(EstimatesWindow, ALooseSaleIsNotAskedAboutUnitsThatTheBatchHolds) {
    const int aloe = books.item("Aloe", {{"under", books.company("Veda")}, {"boxsize", 10}});
    const int packs = books.purchase(books.supplier("Veda Labs"), today.addDays(-5))
                          .line(aloe, 5, 20)
                          .batch("A5")
                          .save()
                          .lines[0];
    books.sale(party, today).retail().line(aloe, 20, 3).estimate().save();
    open("EST_RPT");
    ASSERT_THAT(shown(), ElementsAre("|Aloe|20", "|Balm|3", "|Zinc|12"));

    press("Down Ctrl+C");
    // No answer is queued, since 20 loose units fit into 5 x 10 = 50. What remains is 30 units, or
    // 3 packs, and stock and stock1 hold these two figures.
    press("Enter");
    EXPECT_THAT(shown(), ElementsAre("|Balm|3", "|Zinc|12"));
    EXPECT_EQ(company.db().value<QString>("SELECT CONCAT(stock, '/', stock1) FROM purch1 WHERE p_rec_no = ?",
                                          {packs}),
              "3.0000/30.0000");
}

TEST_F(EstimatesWindow, ALineGivenABatchMeanwhileLeavesTheListAndKeepsItsBatch) {
    open("EST_RPT");
    // The date matters in this query, because yesterday's sale has a Zinc line as well.
    const int line = company.db().value<int>(
        "SELECT s_rec_no FROM c_order1 JOIN c_order USING (order_no) WHERE item_code = ? AND date = ?",
        {zinc, today});
    const int other =
        books.purchase(books.supplier("Asha Labs"), today).line(zinc, 20, 20).batch("B20").save().lines[0];
    // Written straight to the database after the window has loaded its list, so the window still
    // offers the line as waiting.
    company.db().exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?",
                      {other, line});

    press("Down Down Ctrl+C");
    prompter.answers.push_back(Answer::yes);
    press("Enter");
    EXPECT_EQ(prompter.take_messages().last(),
              "This line has been given a batch meanwhile, and is left as it is.");
    EXPECT_THAT(shown(), ElementsAre("|Balm|3"));
    EXPECT_EQ(company.db().value<int>("SELECT p_rec_no FROM c_order3 WHERE s_rec_no = ?", {line}), other);
    // The two are today's and yesterday's Zinc lines, so the refused conversion has not split off
    // a third.
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM c_order1 WHERE item_code = ?", {zinc}), 2);
}

} // namespace
} // namespace stockreports
