/*
 * Drives the dues window by keys and clicks, as a user would, against a small set of books, and
 * reads the result from the grids, labels, messages and files. A run goes from the criteria to the
 * bill list with Alt+O and on to the summary with F4, while Escape steps back the same way. The
 * fixture's bills give 380.00 in total, and many tests compare with that figure, so a change to
 * those bills changes their expectations. Exports and dialogs are answered by callbacks and by
 * replies put into the prompter beforehand.
 */
#include "dues/dueslist/ui/screens.h"

#include "framework/date_box.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/faults.h"

#include "support/windows/window_test.h"
#include <QDir>
#include <QPushButton>

using testing::ElementsAre;

namespace dues {
namespace {

struct DuesWindow : WindowTest {
    DuesWindow() {
        add_screens(screens);
        books.sale(asha, "2025-04-01").line("Zinc 20", 1, 1000).set("bill_no", "S/1").save();
        books.sale(asha, "2025-04-10").line("Zinc 20", 1, 500).set("bill_no", "S/2").save();
        books.receipt(asha, "2025-04-20", 1200).save();
        books.sale(bina, "2025-04-12").line("Zinc 20", 1, 80).set("bill_no", "S/3").save();
    }

    /// Leaves the party box with nothing ticked, which chooses every party listed, and asks for the list.
    void show_all_parties() {
        set_date("txtSDate", "2025-04-30");
        click("txtParty");
        press("Tab");
        press("Alt+O");
    }

    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }

    /// Ctrl+A in the criteria ticks every party, so dates are set as a calendar would.
    void set_date(const QString& box, const char* date) { find<ui::DateBox>(box).set_date(day(date)); }

    // Members are initialised in the order they are declared and before the constructor's body
    // runs: books needs db, the customers need books, and the body needs all of them.
    db::Connection& db = company.db();
    samples::Books books{db};
    // One customer has only a mobile number and the other only a WhatsApp number, which lets the
    // WhatsApp test tell a party that can be reached from one that cannot.
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}, {"mobile1", "9800000001"}});
    const int bina = books.customer("Bina Stores", {{"balmthd", "O"}, {"whatsapp", "9800000002"}});
};

// S/1 is fully settled and has no line, so the four lines are one above the parties, one open bill
// for each of the two parties, and the total.
TEST_F(DuesWindow, OkListsEachPartysOpenBillsAndTheSummarySumsThem) {
    open("ABILL_RCVBLE");
    show_all_parties();

    const QStringList lines = lines_of("grdDuesList");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains("Asha Medicals") && lines[1].contains("300.00")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("Bina Stores") && lines[2].contains("80.00")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains("Total :") && lines[3].contains("380.00")) << lines[3].toStdString();
    EXPECT_EQ(text_of("lblCount"), "Party :2");
    EXPECT_EQ(text_of("lblTotal"), "Amount :380.00");
    EXPECT_EQ(find<QPushButton>("CMDSEND").toolTip(), "Send Report Via Mail");
    EXPECT_EQ(find<QWidget>("grdDuesList").font().family(), "Courier New");

    press("F4");
    EXPECT_EQ(lines_of("grdSummary").size(), 2);
    EXPECT_TRUE(lines_of("grdSummary").at(0).contains("300.00"));
    EXPECT_EQ(text_of("lblTotal"), "Total Dues :380.00");
    press("Escape");
    // The first Escape goes from the summary back to the bill list, the second from the list back
    // to the criteria.
    press("Escape");
    EXPECT_TRUE(shows("txtParty"));
}

/// A crore is grouped in lakhs and crores in the balance and the city's total, as in the dues beside them:
/// Bina owes 80 and then 1,00,00,000; her balance is 1,00,00,080.00 and the city's 1,00,00,380.00 (Asha's
/// 300).
TEST_F(DuesWindow, ACroreIsGroupedAlikeInTheBalanceAndTheCitysTotal) {
    books.sale(bina, "2025-04-25").line("Zinc 20", 1, 10000000).set("bill_no", "S/4").save();
    open("ABILL_RCVBLE");
    show_all_parties();

    const QStringList lines = lines_of("grdDuesList");
    ASSERT_EQ(lines.size(), 5);
    // The two figures stand side by side on the new bill's own row: the bill's amount, then the
    // party's balance after it, 80 and 1,00,00,000.
    EXPECT_TRUE(lines[3].contains("|1,00,00,000.00|1,00,00,080.00|")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains("1,00,00,380.00")) << lines[4].toStdString();
}

// The same key acts by where the focus is: from the party box it goes back to the area box with
// the window still open, from the date box it closes the window.
TEST_F(DuesWindow, EscInAListsBoxStepsBackAndInADateBoxLeavesTheWindow) {
    open("ABILL_RCVBLE");
    click("txtParty");
    press("Escape");
    EXPECT_EQ(focused(), "txtArea");
    click("txtSDate");
    press("Escape");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(DuesWindow, AFailedStatementEndsTheRunAndNothingOfItIsShown) {
    open("ABILL_RCVBLE");
    set_date("txtSDate", "2025-04-30");
    click("txtParty");
    press("Tab");
    // The first callback is the run under test, the second checks the state after a failure: the
    // fault must have been reported and the list must not have appeared, not even in part.
    const int statements = fail_each_statement(
        session.db(), [&] { press("Alt+O"); },
        [&] {
            EXPECT_TRUE(prompter.take_messages().join('|').contains(injected_fault));
            EXPECT_FALSE(shows("grdDuesList"));
        });
    // A floor on the number of statements keeps the test from passing on a run that hardly touches
    // the database.
    EXPECT_GT(statements, 5);
    // The list was never shown while statements failed, so this total can only come from a run
    // that got through; an earlier failure has left nothing that spoils a later run.
    EXPECT_EQ(text_of("lblTotal"), "Amount :380.00");
}

// Both parties are ticked. The first has no WhatsApp number and is only named in a message, the
// second is queued. The ticks of both are gone afterwards, so the grid equals what it was before
// the clicks.
TEST_F(DuesWindow, WhatsAppQueuesTheTickedPartiesWithANumberAndClearsEveryTick) {
    open("ABILL_RCVBLE");
    show_all_parties();
    press("F4");
    const QStringList before = lines_of("grdSummary");
    click_cell("grdSummary", 0, 0);
    click_cell("grdSummary", 1, 0);
    // The replies are laid out before the click, because the questions come up while the click is
    // being handled.
    prompter.answers = {Answer::yes, Answer::yes};
    click("cmdwhatsapp");

    EXPECT_TRUE(prompter.take_messages().join("|").contains("Asha Medicals: Add Whatsapp number."));
    const auto queued =
        company.master().all<QString>("SELECT text_mess FROM wsap_master WHERE for_prog = 'DUES LIST'");
    EXPECT_THAT(queued,
                ElementsAre("Dear Bina Stores, Your current outstanding is Rs. 80.00 Regards, Test Traders "
                            "(Dunmarrow)"));
    EXPECT_EQ(lines_of("grdSummary"), before);
}

// Leaving the box with nothing typed or ticked chooses every party listed; the typed start of a
// name narrows that to the one it matches, whatever the case of the letters.
TEST_F(DuesWindow, ANameTypedIntoThePartyBoxChoosesThatPartyAlone) {
    open("ABILL_RCVBLE");
    set_date("txtSDate", "2025-04-30");
    click("txtParty");
    type("BIN\t");
    press("Alt+O");

    EXPECT_EQ(text_of("lblCount"), "Party :1");
    EXPECT_EQ(text_of("lblTotal"), "Amount :80.00");
    EXPECT_EQ(text_of("label5") + text_of("label6"), "Party : Bina Stores");
}

TEST_F(DuesWindow, TwoTickedPartiesAreChosenAndTheirTicksGoWhenTheBoxIsLeft) {
    // With a third customer in the list, two ticked parties differ from all parties; with the
    // fixture's two alone, the count of 2 would prove nothing.
    books.customer("Chetan Pharma", {{"balmthd", "O"}});
    open("ABILL_RCVBLE");
    set_date("txtSDate", "2025-04-30");
    click("txtParty");
    press("F12 Down F12");
    const QStringList ticked = lines_of("grdParty");
    // The choice is taken as the box is left and is kept apart from the ticks, so the run below
    // still covers two parties although the grid no longer shows them ticked.
    press("Tab");
    EXPECT_NE(lines_of("grdParty"), ticked);
    press("Alt+O");

    EXPECT_EQ(text_of("lblCount"), "Party :2");
    EXPECT_EQ(text_of("label5") + text_of("label6"), "Party : All Party");
}

TEST_F(DuesWindow, ClearAllUnticksTheListLastEnteredAndPutsTheFocusInItsBox) {
    open("ABILL_RCVBLE");
    click("txtParty");
    const QStringList unticked = lines_of("grdParty");
    press("Ctrl+A");
    EXPECT_NE(lines_of("grdParty"), unticked);
    click("txtSDate");
    click("txtArea");
    click("txtParty");
    // The area list was entered before the party list, and the focus now sits on a check box that
    // belongs to neither, so F5 has to go by which list was entered last, not by the focus.
    click("chkWithAdvance");
    press("F5");
    EXPECT_EQ(lines_of("grdParty"), unticked);
    EXPECT_EQ(focused(), "txtParty");
}

// The date box ignores the key and the criteria stay up; the area box starts the run. The parties
// were ticked and their box left earlier, so the run needs no further choice.
TEST_F(DuesWindow, CtrlEnterInAListsBoxAsksForTheListAtOnceAndElsewhereDoesNothing) {
    open("ABILL_RCVBLE");
    set_date("txtSDate", "2025-04-30");
    click("txtParty");
    press("Ctrl+A");
    click("txtSDate");
    press("Ctrl+Return");
    EXPECT_TRUE(shows("txtParty"));
    click("txtArea");
    press("Ctrl+Return");
    // The two parties chosen when their box was left count.
    EXPECT_TRUE(shows("grdDuesList"));
    EXPECT_EQ(text_of("lblCount"), "Party :2");
}

// The ticks live as long as the run's result, not as long as the summary is on screen. Going back
// to the bill list and returning keeps them; a new run builds the summary afresh, without ticks.
TEST_F(DuesWindow, TheSummaryKeepsItsTicksWhenItIsLeftAndShownAgainUntilTheNextRun) {
    open("ABILL_RCVBLE");
    show_all_parties();
    press("F4");
    const QStringList unticked = lines_of("grdSummary");
    press("Space");
    const QStringList ticked = lines_of("grdSummary");
    EXPECT_NE(ticked, unticked);
    press("Escape F4");
    EXPECT_EQ(lines_of("grdSummary"), ticked);
    press("Escape Escape");
    // The criteria keep the parties chosen before, so Alt+O alone repeats the run and the rows can
    // be compared with the first ones.
    press("Alt+O F4");
    EXPECT_EQ(lines_of("grdSummary"), unticked);
}

// F6 brings up the second date box, and both dates then bound the run. The receipt of 20 April
// lies inside the period, so the total is the same 380.00 as for the list as on 30 April.
TEST_F(DuesWindow, PeriodModeAgesFromTheFirstDayAndTheHeadingsSaySo) {
    open("ABILL_RCVBLE");
    press("F6");
    EXPECT_TRUE(shows("txtLDate"));
    set_date("txtSDate", "2025-04-01");
    set_date("txtLDate", "2025-04-30");
    click("txtParty");
    press("Tab");
    press("Alt+O");

    EXPECT_EQ(text_of("lblTotal"), "Amount :380.00");
    // " to " is a label between the two dates.
    EXPECT_EQ(text_of("label3"), " to ");
    EXPECT_EQ(text_of("label1") + text_of("label2") + text_of("label3") + text_of("label4"),
              "From : 01/04/2025 to 30/04/2025");
}

// No salesman is ticked, so the one the pointer rests on is taken. The same customer also has S/3
// without a salesman; only the bill of 45 that carries his code is counted.
TEST_F(DuesWindow, ASalesmansBillsAreOfTheSalesmanUnderThePointerAndTheHeadingsNameHim) {
    const int ravi = books.salesman("Ravi");
    books.salesman("Sunil");
    books.sale(bina, "2025-04-14").line("Zinc 20", 1, 45).salesman(ravi).save();
    open("S_BBILL_RCVBLE");
    set_date("txtSDate", "2025-04-30");
    press("Alt+O");

    EXPECT_EQ(text_of("lblTotal"), "Amount :45.00");
    EXPECT_EQ(text_of("label3") + text_of("label4"), "SalesMan : Ravi");
}

TEST_F(DuesWindow, TheListGoesToBothWorkbooksAndToATextFileWithoutPrinterCodes) {
    open("ABILL_RCVBLE");
    show_all_parties();
    // The callback given with the key acts while the dialog that the key opens is up. The first
    // export is made from the bill list and the second from the summary, which decides which
    // workbook is written.
    press("Alt+X", [&] { press("Alt+O"); });
    press("F4");
    press("Alt+X", [&] { press("Alt+O"); });
    EXPECT_THAT(prompter.opened,
                ElementsAre(in_reports("DUES LIST DTL.xlsx"), in_reports("DUES LIST SUMM.xlsx")));

    // Back on the bill list, so that the text file holds the detail and not the summary.
    press("Escape");
    prompter.files.push_back(in_reports("dues"));
    // Two dialogs follow one another after Alt+X, and their answers are registered in that order
    // before the key is pressed: the first picks entry 4, the text file, and the second accepts
    // the headings as they are. The name handed over has no extension; the file is written as
    // dues.TXT.
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] { press("Alt+O"); });
    press("Alt+X");
    const QByteArray text = platform::read_file(in_reports("dues.TXT"));
    EXPECT_TRUE(text.contains("Dues List Detail")) << text.toStdString();
    // 12 April to 30 April is 18 days, the age printed after the bill. The amount inside the line
    // has no decimals, the party's total has two.
    EXPECT_TRUE(text.contains("Bina Stores                        80(S/3-12/04/2025)(18 D), Total : 80.00"))
        << text.toStdString();
    // 0x1b is the escape character that introduces printer control sequences, which have no place
    // in a text file.
    EXPECT_FALSE(text.contains('\x1b'));
}

TEST_F(DuesWindow, TheHeadingTicksLastForTheSessionAloneAndNoTaxNumberIsOffered) {
    open("ABILL_RCVBLE");
    show_all_parties();
    prompter.files.push_back(in_reports("dues"));
    on_dialog([&] { press("4 Alt+O"); });
    on_dialog([&] {
        EXPECT_FALSE(shows("ChkTINVAT"));
        find<ui::CheckField>("chkRowLine").setChecked(true);
        press("Alt+O");
    });
    press("Alt+X");
    // The tick changes the setting held by the session, while the stored row keeps N, so a later
    // session starts from the stored value again.
    EXPECT_EQ(session.context().ac.hor_line_rpt, 'Y');
    EXPECT_EQ(db.value<QString>("SELECT hor_line_rpt FROM ac_dbf"), "N");
    // With rules under the rows the closing rule goes.
    EXPECT_FALSE(platform::read_file(in_reports("dues.TXT")).contains(QByteArray(96, '_')));
}

} // namespace
} // namespace dues
