/*
 * Drives the goods return register through its screen with keys and clicks, and checks the focus,
 * grid lines, notices, files and mail that result. Each test opens DAMAGE_TO_COMP over a fixture
 * of one settled purchase return and one pending breakage, some adding parties or returns first.
 * Control runs from the type through the dates and the party, Alt+P lists the returns, and Esc
 * leads back to the type. Settings written straight to compinfo are followed by reload() before
 * the screen is opened.
 */
#include "notes/register/ui/register_window.h"
#include "platform/files.h"
#include "samples/books.h"
#include "support/peer.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QJsonObject>
#include <QLineEdit>

namespace {

using testing::ElementsAre;

struct RegisterWindow : WindowTest {
    // The screens are registered here because open() finds them by name. The breakage is saved
    // without a status and shows as Pending; both returns carry the number 1, since each kind has
    // its own numbering.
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
    // A list of one type has no use for the status, so that column and the two after it are gone.
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Breakage|01/06/25|1|VEDA LABS||90.00"));
    press("F8");
    EXPECT_THAT(lines_of("GrdItemSumm"), ElementsAre("VEDA LABS|ZINC||3.00"));
    press("Esc");
    // Esc closes the items alone and leaves the list of returns standing.
    EXPECT_TRUE(shows("grdReport"));
}

TEST_F(RegisterWindow, ItsDatesStayInTheYearAndEscStepsBackToTheTypeWhichCloses) {
    open("DAMAGE_TO_COMP");
    press("Enter");
    EXPECT_EQ(focused(), "txtDtFrom");
    // A date outside the year, left by the mouse, is refused with a passing notice.
    find<QLineEdit>("txtDtFrom").setText("01/01/20");
    // The click moves the focus, which triggers the check of the date; the refusal then puts the
    // focus back, so the party field is never reached.
    click("txtparty");
    EXPECT_THAT(prompter.notices, ElementsAre("OutSide Financial Year ! "));
    EXPECT_EQ(focused(), "txtDtFrom");
    find<QLineEdit>("txtDtFrom").clear();
    // The year is filled in from the financial year, and leaving the field with Enter sets the
    // last date to the end of that month, 30/06/25.
    type("15/06\n");
    EXPECT_EQ(text_of("txtDtTo"), "30/06/25");
    press("Esc");
    EXPECT_EQ(focused(), "txtDtFrom");
    press("Esc");
    EXPECT_EQ(focused(), "cboType");
    press("Esc");
    EXPECT_FALSE(shows("cboType")) << "the register is closed";
}

TEST_F(RegisterWindow, TheFirstDateLeftByEscLeavesTheLastDateAsItWas) {
    open("DAMAGE_TO_COMP");
    press("Enter");
    type("15/06\n");
    EXPECT_EQ(text_of("txtDtTo"), "30/06/25");
    // Selecting everything makes the typed date replace the 30/06/25 instead of being added to it.
    find<QLineEdit>("txtDtTo").selectAll();
    type("20/06/25");
    press("Esc");
    EXPECT_EQ(focused(), "txtDtFrom");
    press("Esc");
    EXPECT_EQ(focused(), "cboType");
    EXPECT_EQ(text_of("txtDtTo"), "20/06/25")
        << "the month's end is taken only when the first date is left onward";
    // The first date is still 15/06, but leaving it with Enter takes the month's end again and
    // overwrites the 20/06/25 typed before.
    find<QWidget>("txtDtFrom").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("txtDtTo"), "30/06/25");
}

TEST_F(RegisterWindow, IsNarrowedToASupplierHiddenFromNewDocuments) {
    const int gone = books.supplier("GONE LABS", {{"hidden", "Y"}});
    books.purchase_return(gone, "2025-05-12").line("ZINC", 1, 40).set("amount", 40).save();
    open("DAMAGE_TO_COMP");
    find<QWidget>("txtparty").setFocus();
    type("GO\n");
    EXPECT_EQ(text_of("txtparty"), "GONE LABS");
    press("Alt+P");
    // Narrowed to one party, the list drops the empty column between party and amount. The number
    // is 2 because the fixture's purchase return took 1.
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Pur.Ret.|12/05/25|2|GONE LABS|40.00|Pending||"));
}

// The names are padded to two digits so that their text order is their number order: 22 rows down
// from S01 is S23.
TEST_F(RegisterWindow, PageDownInThePartyListGoesTwentyTwoPartiesFromTheTopOneInView) {
    // Thirty suppliers before VEDA LABS, named S01 to S30.
    for (int n = 1; n <= 30; ++n)
        books.supplier("S" + QString::number(n).rightJustified(2, u'0'));
    open("DAMAGE_TO_COMP");
    find<QWidget>("txtparty").setFocus();
    type("S");
    press("Home");
    press("PgDown");
    EXPECT_EQ(text_of("txtparty"), "S23") << "from the first row, the 23rd";
    // The second press finds no full page above, and the choice stays on the first row.
    press("PgUp PgUp");
    EXPECT_EQ(text_of("txtparty"), "S01");
}

TEST_F(RegisterWindow, SortsByItsFirstTwoHeadingsDrillsDownAndPrints) {
    const int zeta = books.supplier("ZETA PHARMA");
    books.purchase_return(zeta, "2025-05-20").line("ZINC", 2, 50).set("amount", 100).save();
    company.db().exec("UPDATE compinfo SET is_dmp = 'Y'");
    // The setting was written by SQL behind the running program, so it has to be loaded again
    // before the screen opens.
    reload();
    open("DAMAGE_TO_COMP");
    press("Alt+P");
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Pur.Ret.|10/05/25|1|VEDA LABS||500.00|Settled||",
                                                   "Pur.Ret.|20/05/25|2|ZETA PHARMA||100.00|Pending||",
                                                   "Breakage|01/06/25|1|VEDA LABS||90.00|Pending||"));
    // " Date" orders by party, " From" by date again; "Amount" changes nothing.
    click_cell("grdReport", -1, 1);
    // Row -1 is the heading. By party, VEDA's breakage of 01/06 moves ahead of ZETA's return of
    // 20/05.
    EXPECT_THAT(lines_of("grdReport"), ElementsAre("Pur.Ret.|10/05/25|1|VEDA LABS||500.00|Settled||",
                                                   "Breakage|01/06/25|1|VEDA LABS||90.00|Pending||",
                                                   "Pur.Ret.|20/05/25|2|ZETA PHARMA||100.00|Pending||"));
    click_cell("grdReport", -1, 5);
    // Sorted by amount either way, ZETA's 100.00 would stand in the middle of 90.00 and 500.00;
    // being last shows that the party order held.
    EXPECT_EQ(lines_of("grdReport").at(2), "Pur.Ret.|20/05/25|2|ZETA PHARMA||100.00|Pending||");

    // The print follows the order on screen.
    press("Ctrl+P", [&] {
        EXPECT_EQ(text_of("TxtTitle"), "GOODS RETURN STATUS");
        // This runs while the print dialog is open, and Alt+O accepts it.
        press("Alt+O");
    });
    EXPECT_TRUE(shows("FrmPreview"));
    press("Esc");
    const QString text =
        QString::fromUtf8(platform::read_file(QDir(settings.rep_path()).filePath("RETURNSTATUS.TXT")));
    // By date 20/05 would come first, so this order can only come from the sorted grid.
    EXPECT_LT(text.indexOf("01/06/25"), text.indexOf("20/05/25")) << text.toStdString();
    EXPECT_TRUE(text.contains("3 Records"));

    // The answer is set up before the click, because the dialog appears during the click itself.
    on_dialog([&] { press("1 Alt+O"); });
    click("Cmdexcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("RETSTAT.xlsx"));

    // Enter on a row opens its return through the dispatcher.
    click_cell("grdReport", 1, 0);
    press("Enter");
    // The request for the return's own screen is caught in unbuilt, where its argument can be
    // read.
    ASSERT_EQ(unbuilt.size(), 1U);
    EXPECT_EQ(unbuilt[0].argument(0).number(), 2);
}

TEST_F(RegisterWindow, MailsTheRegisterAsText) {
    const Peer smtp("smtp");
    // The mail goes to the local peer on the port it was given, and the password is stored in its
    // concealed form.
    company.db().exec("UPDATE compinfo SET mailserver = '127.0.0.1', mailport = ?, username = 'asha', "
                      "userpass = ?, mailon = 'firm.test', issslmail = 'N'",
                      {smtp.port(), settings.conceal(Peer::password)});
    reload();
    open("DAMAGE_TO_COMP");
    press("Alt+P");
    press("Alt+M", [&] {
        find<QLineEdit>("TXTTO").setText("veda@labs.test");
        find<QLineEdit>("txtSubject").setText("Returns");
        press("Alt+O");
    });
    ASSERT_EQ(smtp.received().size(), 1U);
    const QJsonObject mail = smtp.received()[0];
    EXPECT_EQ(mail["To"].toString(), "veda@labs.test");
    // The attachment is checked by its name and, below, by the title inside it, which was not
    // typed here.
    EXPECT_TRUE(mail["files"].toString().contains("RETURNSTATUS.TXT="))
        << mail["files"].toString().toStdString();
    EXPECT_TRUE(mail["files"].toString().contains("GOODS RETURN STATUS"));
}

} // namespace
