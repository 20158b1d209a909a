/*
 * Drives the stock statement windows through keystrokes and checks the text of their grids,
 * against a small company that the fixture fills with purchases and a sale before each test. The
 * tests follow the path from the criteria form to the item, batch and company views, and back by
 * Esc. Others change or break the database behind an open statement, then bring it forward again
 * to see what it shows.
 */
#include "framework/fields.h"
#include "samples/books.h"
#include "stock/ui/screens.h"
#include "support/windows/window_test.h"

#include <QPlainTextEdit>

namespace stock {
namespace {

using testing::ElementsAre;

struct StockWindow : WindowTest {
    StockWindow() {
        add_screens(screens);
        const int division = books.company("Veda Derma", {{"under", books.company("Veda")}});
        const int cream = books.item("Cream", {{"under", division}});
        const int balm = books.item("Balm", {{"under", books.company("Ayur")}});
        // Leaves 6 Cream (10 - 4), worth 120 at the purchase rate of 20, and 5 Balm. The expected
        // figures below rest on these numbers.
        books.purchase(books.supplier("Labs"), "2025-04-01")
            .line(cream, 10, 20)
            .batch("C1")
            .line(balm, 5, 8)
            .save();
        books.sale(party, "2025-04-01").line(cream, 4, 30).save();
    }

    /// The first cell of each line.
    QStringList names_in(const QString& grid) const {
        QStringList names;
        for (const QString& line : lines_of(grid))
            names << line.section('|', 0, 0).trimmed();
        return names;
    }

    // Declared before party, whose initializer uses it; both are ready before the constructor body
    // runs.
    samples::Books books{company.db()};
    const int party = books.customer("Asha Medicals");
};

TEST_F(StockWindow, ShowsTheCompanyFoundWithItsDivisionsByItemBatchAndCompany) {
    open("STOCK_REPORT");
    type("\n\nV");
    press("Ctrl+Enter");
    EXPECT_THAT(lines_of("grdItems"),
                ElementsAre("Veda Derma||||||||||", "Cream||0.00|10.00||4.00|||6.00|120.00|120.00",
                            "Total of Veda Derma|||||||||120.00|120.00"));

    press("Down Enter");
    EXPECT_EQ(focused(), "grdBatches");
    EXPECT_EQ(find<ui::GridView>("grdBatches").current_line(), 1);
    press("F8");
    EXPECT_THAT(names_in("grdCompanies"), ElementsAre("Veda", "Veda Derma"));
    press("Esc");
    EXPECT_EQ(form().objectName(), "FrmCompList");
}

TEST_F(StockWindow, CatchesUpWithADocumentSavedMeanwhile) {
    // A sale that found no batch takes stock below nothing where the company counts such sales.
    company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    session.create_master();
    open("NEG_STK_REPORT");
    press("Ctrl+A Ctrl+Enter");
    EXPECT_THAT(names_in("grdItems"), ElementsAre());
    // Kept because opening the next screen puts another window in front.
    ui::Window* statement = window();

    open("STOCK_TRIAL");
    // Selling 9 Balm against the 5 bought gives -4, so Balm joins a list that was empty.
    books.sale(party, "2025-04-01").line("Balm", 9, 10).batch("X").estimate().save();
    emit session.document_changed({'S'});
    statement->activate();
    settle();
    EXPECT_THAT(names_in("grdItems"), ElementsAre("Ayur", "Balm", "Total of Ayur"));
}

TEST_F(StockWindow, FailedStepIsShownOnceAndLeavesTheCriteria) {
    open("STOCK_REPORT");
    company.db().exec("RENAME TABLE conv_stk TO lost");
    press("Ctrl+Enter");
    EXPECT_EQ(prompter.take_messages().size(), 1);
    EXPECT_EQ(form().objectName(), "FrmCompList");
}

TEST_F(StockWindow, FailureToCatchUpTakesTheEarlierFiguresOffTheScreen) {
    open("STOCK_REPORT");
    press("Ctrl+Enter");
    ui::Window* statement = window();

    open("STOCK_TRIAL");
    // Renaming the table makes the next reading of stock fail, after the first one has succeeded.
    company.db().exec("RENAME TABLE conv_stk TO lost");
    emit session.document_changed({'S'});
    statement->activate();
    settle();
    EXPECT_EQ(prompter.take_messages().size(), 1);
    EXPECT_EQ(form().objectName(), "FrmCompList");
}

TEST_F(StockWindow, EscLeavesEvenFromADateThatIsNoDate) {
    open("STOCK_REPORT");
    press("Return");
    // Reads as 31 February, so Return keeps the focus in the field.
    type("310226");
    press("Return");
    EXPECT_EQ(focused(), "txtLDate");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(StockWindow, PrintsTheViewOnTheScreen) {
    open("STOCK_REPORT");
    press("Ctrl+A Ctrl+Enter F8");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        click("cmdOk");
    });

    // Veda carries its division's Cream: 10 in at 20 is 200, 4 sold at 30 is 120, and 6 left at 20
    // is also 120. Collapsing the white space keeps column padding out of the comparison.
    const QString printed = find<QPlainTextEdit>("txtLines").toPlainText().simplified();
    EXPECT_THAT(printed.toStdString(),
                testing::HasSubstr("2.Veda | 0.00| 0.00| 10.00| 200.00| 4.00| 120.00| 6.00| 120.00"));
}

} // namespace
} // namespace stock
