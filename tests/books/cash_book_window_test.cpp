/*
 * Drives the cash book and journal book screens with keys, typed dates and session signals over a
 * company database, then reads back the grid, the labels and the files written. The fixture
 * records one small set of entries that the expected figures build on. Records saved while a book
 * is open are followed by a signal emitted by the test, and settings changed by SQL are followed
 * by reload() before the book is opened.
 */
#include "books/ui/screens.h"
#include "platform/files.h"
#include "samples/books.h"
#include "session/session.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>

namespace {

using platform::read_file;
using testing::ElementsAre;

/// The cash account opens at 1000 Dr.; Asha pays 500 on 10 April and Veda is paid 300 on 12 April.
struct CashBookWindow : WindowTest {
    // The screens must be registered before a test can open one by its code. The account codes
    // used here are ready because members are initialised before the constructor body runs.
    CashBookWindow() {
        books::add_screens(screens);
        books.opening_balance(cash, 1000);
        books.receipt(asha, "2025-04-10", 500).narration("April dues").save();
        books.payment(veda, "2025-04-12", 300).save();
    }

    /// Opens the book and builds it for the dates typed.
    void open_book(const char* code, const QString& dates = "\n\n") {
        open(code);
        type(dates);
    }
    /// Right-clicks the current row and takes the find that it offers.
    void find_same() {
        // A context event with the keyboard as its reason needs no mouse position, so the menu is
        // for the current row.
        QContextMenuEvent click(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(find<ui::GridView>("grdCashBook").viewport(), &click);
        // sendEvent has returned by now, so the menu must have been opened without blocking for
        // this to find it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failure here leaves only this helper; the calling test runs on.
        ASSERT_NE(menu, nullptr);
        menu->actions().at(0)->trigger();
        // Triggering an action from code does not close the menu, which would otherwise remain the
        // active popup.
        menu->close();
    }

    /// The lines of the last text print, without their spacing.
    QStringList printed(const char* file) const {
        // Runs of blanks shrink to one and empty lines go, so tests can compare neighbouring lines
        // without depending on column widths.
        QStringList lines;
        for (const QString& line : QString(read_file(in_reports(file))).split('\n'))
            lines << line.simplified();
        lines.removeAll(QString());
        return lines;
    }
    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }

    // Declaration order matters: books needs the company's database, and the account codes below
    // are made through books.
    samples::Books books{company.db()};
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const int cash = books.control_account("cash_ac");
};

TEST_F(CashBookWindow, BuildsTheWholeYearAndSwitchesToTheDayBalances) {
    open("CASHBOOK");
    EXPECT_EQ(form().objectName(), "frmDateRange");
    type("\n\n");
    EXPECT_THAT(lines_of("grdCashBook"),
                ElementsAre("|OPENING BALANCE|1,000.00|0.00|", "10/04|To Asha|500.00||Dr.      1,500.00",
                            "|(April dues)|||", "12/04|By Veda||300.00|Dr.      1,200.00"));
    // The opening counts as a debit, 1,000 + 500 = 1,500, and less the 300 paid leaves 1,200.
    EXPECT_EQ(text_of("LBLDRBAL"), "1,500.00");
    EXPECT_EQ(text_of("LBLCRBAL"), "300.00");
    EXPECT_EQ(text_of("LBLBal"), "Dr. : 1,200.00");
    auto& balance = find<QLabel>("LBLBal");
    EXPECT_FALSE(balance.font().bold());
    QEnterEvent enter({}, {}, {});
    // The pointer enters the panel around the label, not the label itself, and that must be enough
    // to embolden the balance.
    QApplication::sendEvent(balance.parentWidget(), &enter);
    EXPECT_TRUE(balance.font().bold());
    // The reading of every source is told while the book is built.
    EXPECT_THAT(prompter.steps, ElementsAre("Sales", "Purchases", "Drafts", "Vouchers", "Returns",
                                            "Labour Bills", "Arranging"));

    press("F6");
    // Each day of the year has a row, quiet ones included, so 12 April is at index 11. Its
    // cumulative debit is 500, without the opening, while its balance of 1,200 does include it.
    const QStringList days = lines_of("grdCashBook");
    EXPECT_EQ(days.size(), 365);
    EXPECT_EQ(days[0], "01/04|(+)      1,000.00|0.00||||");
    EXPECT_EQ(days[11], "12/04|(+)      1,200.00|(-)        300.00||300.00|500.00|300.00");
    EXPECT_EQ(text_of("LBLBal"), "Dr.1,200.00");
    EXPECT_EQ(text_of("cmdExit"), "BACK");
    // From the day balances Esc goes back to the entries, and only a second Esc closes the window.
    press("Esc");
    EXPECT_EQ(lines_of("grdCashBook").size(), 4);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(CashBookWindow, ALaterRangeOpensWithWhatCameBefore) {
    // The receipt of 10 April falls before the range and is folded into the opening: 1,000 + 500 =
    // 1,500.
    open_book("CASHBOOK", "11/04\n30/04\n");
    EXPECT_THAT(lines_of("grdCashBook"),
                ElementsAre("|OPENING BALANCE|1,500.00|0.00|", "12/04|By Veda||300.00|Dr.      1,200.00"));
    press("F6");
    // The new range is asked for from the day balances, but the rebuilt book shows its entries
    // again, as the exit button's caption confirms.
    press("F2");
    EXPECT_EQ(form().objectName(), "frmDateRange");
    press("Ctrl+A");
    type("01/04\n\n");
    EXPECT_EQ(lines_of("grdCashBook").size(), 4);
    EXPECT_EQ(text_of("cmdExit"), "E&XIT");
}

TEST_F(CashBookWindow, ABookThatCannotBeReadLeavesTheOneShownAndItsRange) {
    open_book("CASHBOOK");
    // Taking a table away makes the next build fail. It must be renamed back before the signal
    // below, which reads the book again.
    company.db().exec("RENAME TABLE vouchar TO gone");
    press("F2");
    type("11/04\n30/04\n");
    EXPECT_EQ(prompter.take_messages().size(), 1);
    EXPECT_EQ(lines_of("grdCashBook").size(), 4);
    company.db().exec("RENAME TABLE gone TO vouchar");
    // Dated 10 April, this receipt lies outside the range that failed. Had 11/04 to 30/04 been
    // kept, the list would hold two lines instead of five.
    books.receipt(asha, "2025-04-10", 20).save();
    emit session.document_changed({.kind = 'D'});
    // Still the whole year, with the opening row.
    EXPECT_EQ(lines_of("grdCashBook").size(), 5);
    EXPECT_EQ(lines_of("grdCashBook")[0], "|OPENING BALANCE|1,000.00|0.00|");
}

// 29 February 2024 is a real date, so it is refused for its year alone. A second date before the
// first is refused too, and each time the focus stays on the field at fault. Leaving the dialog by
// Esc keeps the book's window open but empty.
TEST_F(CashBookWindow, DatesOutsideTheYearOrBackwardsAreRefused) {
    open("CASHBOOK");
    type("29/02/2024\n");
    EXPECT_EQ(prompter.notices.back(), "OutSide Financial Year ! ");
    EXPECT_EQ(focused(), "txtDtFrom");
    press("Ctrl+A");
    type("12/04/25\n");
    press("Ctrl+A");
    type("10/04/25\n");
    EXPECT_EQ(prompter.take_messages(), QStringList{"Invalid Range"});
    EXPECT_EQ(focused(), "txtDtTo");
    press("Esc");
    EXPECT_EQ(form().objectName(), "frmCashBook");
    EXPECT_TRUE(lines_of("grdCashBook").isEmpty());
}

TEST_F(CashBookWindow, FollowsChangedDocumentsAndTheCashOpening) {
    open_book("CASHBOOK");
    // Makes Veda's row current. The new receipt goes in above it, so the selection has to follow
    // the entry and not the row number.
    press("End");
    books.receipt(asha, "2025-04-11", 20).save();
    emit session.document_changed({.kind = 'D'});
    EXPECT_EQ(lines_of("grdCashBook").size(), 5);
    EXPECT_EQ(text_of("LBLBal"), "Dr. : 1,220.00");
    EXPECT_EQ(lines_of("grdCashBook")[find<ui::GridView>("grdCashBook").current_line()],
              "12/04|By Veda||300.00|Dr.      1,220.00");

    // Nothing is written to the database here, so the new figures must come from the signal. An
    // opening without is_debit is a credit: 1,220 - 1,000 - 100 = 120.
    emit session.account_changed(
        {.ledcode = cash, .old_opening = {.amount = 1000, .is_debit = true}, .new_opening = {.amount = 100}});
    EXPECT_EQ(lines_of("grdCashBook")[0], "|OPENING BALANCE|0.00|100.00|");
    EXPECT_EQ(text_of("LBLBal"), "Dr. : 120.00");
}

// The letter t goes to the first "To Asha" on row 1 and the menu's find to the next on row 4. The
// F8 hint shows only while that search is under way; when nothing more is found, no row stays
// current and the hint goes.
TEST_F(CashBookWindow, FindsTheSameParticularsAndJumpsByLetter) {
    books.receipt(asha, "2025-04-20", 7).save();
    open_book("CASHBOOK");
    type("t");
    EXPECT_EQ(find<ui::GridView>("grdCashBook").current_line(), 1);
    find_same();
    EXPECT_EQ(find<ui::GridView>("grdCashBook").current_line(), 4);
    EXPECT_TRUE(shows("hotF8"));
    press("F8");
    EXPECT_EQ(prompter.take_messages(), QStringList{"Search Complete"});
    EXPECT_EQ(find<ui::GridView>("grdCashBook").current_line(), -1);
    EXPECT_FALSE(shows("hotF8"));
}

TEST_F(CashBookWindow, SearchAndSummaryWorkOnTheBook) {
    open_book("CASHBOOK");
    press("F7");
    press("Shift+Tab Right Enter");
    // No debit is 300, so the search falls back to Veda's credit on the last row.
    type("300\n");
    EXPECT_EQ(find<ui::GridView>("grdCashBook").current_line(), 3);
    press("Esc F9");
    // The opening and the narration are not counted, which leaves one entry for each name.
    EXPECT_THAT(lines_of("grdSummary"), ElementsAre("Asha|1|500.00|", "Veda|1||300.00"));
}

// The receipt and the payment of the fixture stay out, and there is no opening row, balance or
// view by day. F2 brings up no date dialog here, so the form in front remains the book's own.
TEST_F(CashBookWindow, TheJournalBookListsJournalVouchersOnly) {
    const int rent = books.expense("Rent");
    books.voucher("2025-05-02").debit(rent, 300).credit(asha, 300).narration("Set off").save();
    open_book("JRNLBOOK");
    EXPECT_THAT(lines_of("grdCashBook"),
                ElementsAre("02/05/25|Rent|300.00|", "02/05/25|Asha||300.00", "|(Set off)||"));
    EXPECT_EQ(text_of("LBLDRBAL"), "300.00");
    EXPECT_FALSE(shows("LBLBal"));
    EXPECT_FALSE(shows("hotF6"));
    press("F2");
    EXPECT_EQ(form().objectName(), "frmCashBook");
}

TEST_F(CashBookWindow, PrintsTheDaysAsPagesAndExportsTheViewInView) {
    company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
    reload();
    open_book("CASHBOOK");
    // The function given to press works the dialog that the key opens.
    press("Ctrl+P", [&] {
        EXPECT_EQ(text_of("TxtTitle"), "CASH BOOK");
        press("Alt+O");
    });
    EXPECT_TRUE(shows("FrmPreview"));
    press("Esc");
    EXPECT_FALSE(shows("FrmPreview"));
    // Each day closes with the balance that the next day with entries opens with, here 1,500.
    // Headings and other lines of the page are left unchecked by the superset match.
    EXPECT_THAT(printed("CASHBOOK.TXT"),
                testing::IsSupersetOf({"10/04/25 Opening Balance 1,000.00", "To Asha 500.00",
                                       "Dr. Closing Balance 1,500.00", "12/04/25 Opening Balance 1,500.00",
                                       "By Veda 300.00", "Dr. Closing Balance 1,200.00"}));

    on_dialog([&] { press("1 Alt+O"); });
    click("cmdExcel");
    EXPECT_THAT(prompter.opened, ElementsAre(in_reports("CASHBOOK.xlsx")));

    press("F6");
    // The name is given without an extension, and the export adds .TXT to it.
    prompter.files.push_back(in_reports("book"));
    // Two dialogs follow one another on this path, so both answers are set up before the click, in
    // the order in which they appear.
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] { press("Alt+O"); });
    click("cmdExcel");
    EXPECT_EQ(read_file(in_reports("book.TXT")), read_file(in_reports("CASHBOOK.TXT")));
}

TEST_F(CashBookWindow, ThePrintDialogKeepsItsTicksWhenLeftByBack) {
    // Starting from 'N' makes the click a real change to 'Y'. It must reach both the database and
    // the settings held by the session, even though the dialog is left by Esc and nothing is
    // printed.
    company.db().exec("UPDATE ac_dbf SET jrnl_reg_prn_narr = 'N'");
    reload();
    open_book("CASHBOOK");
    press("Ctrl+P", [&] {
        click("ChkPrnWithNarr");
        press("Esc");
    });
    EXPECT_EQ(company.db().value<QString>("SELECT jrnl_reg_prn_narr FROM ac_dbf"), "Y");
    EXPECT_EQ(session.context().ac.jrnl_reg_prn_narr, 'Y');
}

TEST_F(CashBookWindow, TheJournalPrintsItsEntriesWithoutBalances) {
    company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
    company.db().exec("UPDATE ac_dbf SET jrnl_reg_prn_narr = 'Y'");
    reload();
    const int rent = books.expense("Rent");
    books.voucher("2025-05-02").debit(rent, 300).credit(asha, 300).narration("Set off").save();
    open_book("JRNLBOOK");
    press("Ctrl+P", [&] {
        EXPECT_EQ(text_of("TxtTitle"), "JOURNAL BOOK");
        press("Alt+O");
    });
    const QStringList lines = printed("JRNLBOOK.TXT");
    const qsizetype rent_line = lines.indexOf("02/05/25 Rent 300.00");
    // indexOf gives -1 when the line is missing, and the comparison below would then look at the
    // wrong lines.
    ASSERT_GE(rent_line, 0);
    // The date prints on the voucher's first line only, unlike the grid, which repeats it for
    // Asha. The rule directly after the narration shows that no balance line comes between.
    EXPECT_THAT(lines.mid(rent_line, 4), ElementsAre("02/05/25 Rent 300.00", "Asha 300.00", "(Set off)",
                                                     "--------------- ---------------"));
}

} // namespace
