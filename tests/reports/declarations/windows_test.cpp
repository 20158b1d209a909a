/*
 * Drives the declaration windows by keystrokes: one lists a quarter's customers and issues their
 * forms, the other shows the register and deletes from it. The fixture enters one bill for each of
 * two customers, and list_quarter() brings the forms window to the point where customers can be
 * ticked. Each test then compares what the window shows, what was printed and what the dxi table
 * holds, because these must agree also when printing or the database fails.
 */
#include "framework/fields.h"
#include "platform/files.h"
#include "reports/declarations/ui/screens.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

#include <QDir>

namespace {

using samples::Gst;
using testing::ElementsAre;

struct DeclarationWindows : WindowTest {
    DeclarationWindows() {
        // The screens have to be registered before open() can find DXI and DXI_RPT by name.
        reports::add_declaration_screens(screens);
        // With tax the bills come to 1,120 and 112, the amounts the grid and the recorded forms
        // are compared with.
        books.sale(asha, "2025-05-03").line("Zinc", 10, "100.00", Gst{12}).set("bill_no", "A/1").save();
        books.sale(bina, "2025-05-04").line("Zinc", 1, "100.00", Gst{12}).set("bill_no", "A/2").save();
    }

    /// Opens the forms window on April to June and lists the customers of that quarter.
    void list_quarter() {
        open("DXI");
        type("010425\n300625\n");
        press("Alt+O");
    }

    // Declared ahead of books, which is built from it. All these members are ready before the
    // constructor's body enters the bills.
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("ASHA MEDICALS");
    const int bina = books.customer("BINA STORES");
};

TEST_F(DeclarationWindows, TickedCustomersGetTheirFormsRecordedAndTheRegisterListsThem) {
    // The msno of 4 and the serial of 25 differ on purpose here: the window must go on from msno
    // and propose 5, not 26. The party code 0 lets the query below leave this row out.
    db.exec(
        "INSERT INTO dxi (msno, book_no, serial, ledcode, datefrom, dateto) VALUES (4, 1, 25, 0, '', '')");
    list_quarter();
    EXPECT_THAT(lines_of("grdParty"),
                ElementsAre("|ASHA MEDICALS|1,120.00|0.00", "|BINA STORES|112.00|0.00"));
    EXPECT_EQ(text_of("txtSerial"), "5") << "the register's highest serial and the next book";
    EXPECT_EQ(text_of("txtBook"), "2");
    press("Ctrl+A");
    press("Alt+V");
    EXPECT_TRUE(shows("FrmPreview"));
    press("Esc");
    // The running number goes on from 5 to 6, while the serial within the new book 2 starts at 1.
    EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(CONCAT(msno, '/', book_no, '/', serial, ' ', bill_amt) "
                                "ORDER BY msno) FROM dxi WHERE ledcode <> 0"),
              "5/2/1 1120.00,6/2/2 112.00");
    EXPECT_EQ(text_of("txtSerial"), "7");

    open("DXI_RPT");
    // The row entered at the start and the two forms just issued.
    ASSERT_EQ(lines_of("grdDxi").size(), 3);
    EXPECT_EQ(lines_of("grdDxi")[1], "5|2|1|ASHA MEDICALS|||1120.00|0.00|20250401|20250630");
    press("Down");
    press("Ctrl+T");
    EXPECT_EQ(lines_of("grdDxi").size(), 2);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM dxi"), 2);
}

} // namespace

namespace {

TEST_F(DeclarationWindows, AFormIssuedToAnotherPartyRefusesTheRunBeforeAnythingIsShown) {
    db.exec(
        "INSERT INTO dxi (msno, book_no, serial, ledcode, datefrom, dateto) VALUES (1, 3, 1, ?, '20250401', "
        "'20250630')",
        {bina});
    list_quarter();
    // Book 3 is the highest in the register, so the number is typed over the proposed one to make
    // the clash. Asha, first in the list, would get 3/1, which is Bina's.
    find<ui::NumberField>("txtBook").set_value(3);
    find<ui::NumberField>("txtBookSerial").set_value(1);
    press("Ctrl+A");
    press("Alt+P");
    EXPECT_THAT(prompter.messages(),
                ElementsAre("Book No. 3 Serial No. 1 is already issued to another party or period"));
    EXPECT_FALSE(shows("FrmPreview"));
    // Only the row entered above is there: Bina's form, which would have been 3/2, was not
    // recorded either.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM dxi"), 1);
}

} // namespace

namespace {

TEST_F(DeclarationWindows, PrintsTheFormsWithTheirPrinterCodesAndKeepsTheFile) {
    const QString printer = QDir(settings.rep_path()).filePath("printer");
    print_to(printer);
    list_quarter();
    press("F12");
    press("Alt+P");
    const QByteArray printed = platform::read_file(printer);
    EXPECT_TRUE(printed.startsWith("\022\033M---")) << "condensed print ends and 12 letters an inch begin";
    // The codes are written in octal because an octal escape ends after three digits. In
    // hexadecimal the E after the escape character would be read as one more digit.
    EXPECT_TRUE(printed.contains("Sl No.-\033E   1\033F")) << "the serial is emphasised";
    EXPECT_EQ(printed.count("Form D XI"), 3);
    EXPECT_EQ(platform::read_file(QDir(settings.rep_path()).filePath("dxi.TXT")), printed);
    // Two customers are listed but one form is recorded, so F12 ticks a single row, unlike Ctrl+A.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM dxi"), 1);
}

} // namespace

namespace {

TEST_F(DeclarationWindows, ADeclarationLeavesTheRegisterOnlyOnceTheServerHasDeletedIt) {
    db.exec("INSERT INTO dxi (msno, book_no, serial, ledcode, datefrom, dateto) VALUES (1, 1, 1, ?, "
            "'20250401', '20250630')",
            {asha});
    open("DXI_RPT");
    fail_each_statement(
        db, [&] { press("Ctrl+T"); },
        [&] {
            // Were the row taken from the grid before the server answered, a failed delete would
            // hide a declaration that still exists.
            EXPECT_EQ(lines_of("grdDxi").size(), 1) << "a failed delete keeps the row";
            EXPECT_TRUE(prompter.take_messages().join("\n").contains(injected_fault)) << "the error is shown";
        });
    EXPECT_TRUE(lines_of("grdDxi").isEmpty());
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM dxi"), 0);
}

} // namespace

namespace {

TEST_F(DeclarationWindows, AFormThatCannotBePrintedIsNotRecorded) {
    // The folder does not exist, so the printer file cannot be created.
    print_to(QDir(settings.rep_path()).filePath("no such folder/printer"));
    list_quarter();
    press("F12");
    press("Alt+P");
    EXPECT_EQ(prompter.take_messages().size(), 1U) << "the printer's failure is shown";
    // A form counts as issued only once it is printed; recorded earlier, it would use up a number
    // for a form nobody holds.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM dxi"), 0);
    EXPECT_EQ(text_of("txtSerial"), "1") << "the same numbers are proposed again";
}

} // namespace
