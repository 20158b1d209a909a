/*
 * Drives the day book screen through its keys and fields, and checks what the grid, the four cash
 * boxes, the printed text and the database then hold. The fixture stores its three documents
 * before a test body runs, and the tests that read or edit the grid call refresh() first, because
 * they address its lines by number. A corrected cash figure is followed from the grid cell to the
 * stored rows, found by the sale's key, and to the totals on the screen.
 */
#include "books/ui/screens.h"
#include "framework/fields.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

#include <QDir>

namespace {

using testing::ElementsAre;

/// Asha buys for 300 on 10 April and pays 100 in cash on the bill; Veda sells for 400, 150 of it paid in
/// cash; Asha pays a receipt of 50 on 11 April.
struct DayBookWindow : WindowTest {
    DayBookWindow() {
        books::add_screens(screens);
        books.opening_balance(cash, 1000);
        sale = books.sale(asha, "2025-04-10").line("Zinc", 1, 300).cash(100).save();
        purchase = books.purchase(veda, "2025-04-10").line("Zinc", 1, 400).cash(150).save();
        books.receipt(asha, "2025-04-11", 50).save();
    }

    /// Builds the day book of 10 and 11 April.
    void refresh() {
        open("TRANS_RPT");
        type("10/04\n");
        // Enter on the from date has filled the to date with the month's end, so the text is
        // selected here for 11/04 to replace it.
        press("Ctrl+A");
        type("11/04\n");
        press("Alt+R");
    }
    QStringList lines() const {
        QStringList lines;
        // Column padding shrinks to single blanks, so the expected lines do not depend on column
        // widths.
        for (const QString& line : lines_of("grdDailyTran"))
            lines << line.simplified();
        return lines;
    }

    // Stands ahead of the accounts because their initialisers call it, and members are initialised
    // in the order of declaration.
    samples::Books books{company.db()};
    const int cash = books.control_account("cash_ac");
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    // Assigned in the constructor body, once the accounts exist; its key is the order_no of the
    // bill in both c_order and bsales.
    samples::Saved sale;
    samples::Saved purchase;
};

TEST_F(DayBookWindow, ListsEachDaysSectionsAndTheCashOfThePeriod) {
    refresh();
    EXPECT_THAT(lines(),
                ElementsAre("Date :10/04/2025|", "Sale :|",
                            "S.No.| Bill No. | Name of The Party |City | Amount|",
                            "1 | 1 | Asha | | 300.00|100.00", "Total : 300.00|100.00", "Purchase :|",
                            "Invoice No. |Inv.Date| Name of The Party | Amount|",
                            "P1 |10/04/25| Veda | 400.00|150.00", "Total : 400.00|150.00",
                            "Date :11/04/2025|", "Draft Incoming :|", "Party Name |DD No. | Amount| Comm.|",
                            "Asha |Cash | 50.00| 0.00|", "50.00| 0.00|"));
    // 1000 + (100 on the sale + 50 received) - 150 on the purchase closes at 1000 again.
    EXPECT_EQ(text_of("TxtOpeningCash"), "1000.00");
    EXPECT_EQ(text_of("TxtCashInward"), "150.00");
    EXPECT_EQ(text_of("TxtCashOutward"), "150.00");
    EXPECT_EQ(text_of("TxtClosingCash"), "1000.00");

    auto& transactions = find<ui::ChoiceField>("cboTran");
    transactions.setCurrentIndex(2);
    // A Qt combo box does not emit activated when code sets its index, so the user's choice is
    // signalled by hand.
    emit transactions.activated(2);
    EXPECT_EQ(text_of("cboTran"), "Purchase");
    EXPECT_THAT(lines(), ElementsAre("Date :10/04/2025|", "Purchase :|",
                                     "Invoice No. |Inv.Date| Name of The Party | Amount|",
                                     "P1 |10/04/25| Veda | 400.00|150.00", "Total : 400.00|150.00"));
    transactions.setCurrentIndex(0);
    emit transactions.activated(0);
    // The whole book is back without another Alt+R: 9 lines for 10 April and 5 for 11 April.
    EXPECT_EQ(lines().size(), 14);
}

TEST_F(DayBookWindow, PrintsTheLinesShownAndExportsThemAll) {
    company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
    reload();
    open("TRANS_RPT");
    // The print key is not on offer until a book has been built.
    EXPECT_FALSE(shows("hotCtrl+P"));
    press("Esc");
    refresh();
    EXPECT_TRUE(shows("hotCtrl+P"));
    auto& transactions = find<ui::ChoiceField>("cboTran");
    transactions.setCurrentIndex(2);
    emit transactions.activated(2);
    press("Ctrl+P", [&] {
        click("ChkWithCashBalance");
        press("Alt+O");
    });
    EXPECT_TRUE(shows("FrmPreview"));
    press("Esc");
    const QString text =
        QString::fromUtf8(platform::read_file(QDir(settings.rep_path()).filePath("tran.TXT")));
    EXPECT_TRUE(text.contains("TRANSACTION : Purchase"));
    // The cash balance stays that of the whole period though just the purchases are printed; the
    // purchase alone would leave 1000 - 150 = 850.
    EXPECT_TRUE(text.contains("Closing Cash :     1000.00"));
    EXPECT_FALSE(text.contains("Asha"));

    // The answer is set up before the click, which brings up the dialog it is meant for.
    on_dialog([&] { press("1 Alt+O"); });
    click("cmdExcel");
    // An ASSERT, since the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("TRANSACTION REPORT 10-04 to 11-04.xlsx"));
}

TEST_F(DayBookWindow, TheFromDateFillsTheMonthsEndOnlyWhenLeftByEnterOrTab) {
    open("TRANS_RPT");
    press("Ctrl+A");
    type("10/05\n");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    find<QWidget>("txtSDate").setFocus();
    press("Ctrl+A");
    type("10/06");
    // Leaves the from date by the mouse with 10/06 in it: the to date keeps 31/05/25 and does not
    // move to June's end.
    click("txtLDate");
    EXPECT_EQ(text_of("txtLDate"), "31/05/25");
    press("Esc Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(DayBookWindow, CorrectsTheCashOfABillOnBothSides) {
    refresh();
    auto& list = find<ui::GridView>("grdDailyTran");
    list.set_current_line(3);
    press("Right");
    type("120\n");
    EXPECT_EQ(lines()[4], "Total : 300.00|120.00");
    // 150 - 100 + 120 = 170 comes in, and 1000 + 170 - 150 = 1020 closes the period.
    EXPECT_EQ(text_of("TxtCashInward"), "170.00");
    EXPECT_EQ(text_of("TxtClosingCash"), "1020.00");
    EXPECT_EQ(company.db().value<Decimal>("SELECT cash FROM c_order WHERE order_no = ?", {sale.key}), 120);
    // The bill's cash is stored in two tables, and a correction has to reach both or they
    // disagree.
    EXPECT_EQ(company.db().value<Decimal>("SELECT cash FROM bsales WHERE order_no = ?", {sale.key}), 120);

    list.set_current_line(3);
    press("Right");
    // One more than the bill's 300: the entry is refused, and after Esc the 120 stored before
    // still stands.
    type("301\n");
    EXPECT_EQ(prompter.notices.back(), "Cash More Than Bill Amount!");
    press("Esc");
    EXPECT_EQ(company.db().value<Decimal>("SELECT cash FROM c_order WHERE order_no = ?", {sale.key}), 120);
}

TEST_F(DayBookWindow, AFailedCorrectionWritesNothingAndTakesTheStoredCashBack) {
    refresh();
    auto& list = find<ui::GridView>("grdDailyTran");
    // Repeats the first lambda with a fault injected into one statement after another, and runs
    // the second after each failure to see that nothing has changed.
    const int statements = fail_each_statement(
        session.db(),
        [&] {
            // The line is chosen anew on each run, so an attempt does not depend on where the
            // failed one left the cursor.
            list.set_current_line(3);
            press("Right");
            type("120\n");
        },
        [&] {
            EXPECT_TRUE(prompter.take_messages().join('\n').contains(injected_fault));
            EXPECT_EQ(lines()[3], "1 | 1 | Asha | | 300.00|100.00");
            EXPECT_EQ(lines()[4], "Total : 300.00|100.00");
            EXPECT_EQ(text_of("TxtCashInward"), "150.00");
        },
        Faults::until_commit);
    // The lower bound keeps the test from passing without having failed a statement; the total of
    // 120.00 then shows that the last run went through.
    EXPECT_GE(statements, 3);
    EXPECT_EQ(lines()[4], "Total : 300.00|120.00");
}

} // namespace
