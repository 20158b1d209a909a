/*
 * Drives the party's bills, quotation, cheque format and cheque printing windows by keystrokes, as
 * a user would, over a company database that books fills first. The tests then compare what the
 * windows show, what a print writes to a text file and what the tables hold afterwards. Printing
 * goes through one helper, which answers the print question and hands back the file's text.
 * Messages gather in the prompter, so a test that expects one takes it out before a later check
 * that there are none.
 */
#include "billprint/ui/windows.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace billprint {
namespace {

using ::testing::ElementsAre;

struct DocumentWindows : WindowTest {
    // The screens are registered here, before a test body opens one of them.
    DocumentWindows() { add_document_screens(screens); }
    ~DocumentWindows() override {
        // A preview is a top-level window of the whole application, so one left open would still
        // be there for the next test. This body runs before the members and the base are
        // destroyed, while the company and the session still exist.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown->objectName() == "frmpreview")
                shown->close();
    }

    /// Prints to a text file through the print question, and gives what the file holds.
    QString print_to_file(const QString& keys) {
        const QString chosen = QDir(settings.rep_path()).filePath("printed.txt");
        // With the earlier file gone, a print that writes nothing gives an empty string and not
        // the text of the print before it.
        QFile::remove(chosen);
        prompter.files = {chosen};
        offered.clear();
        // The function passed along works the print question that the keys bring up: it notes
        // which choices are on show, then picks the last way of printing and prints.
        press(keys, [&] {
            for (const char* box : {"chkWithAdj", "chkTotal", "chkTogether"})
                if (shows(box))
                    offered << box;
            press("End");
            press("Alt+P");
        });
        QFile file(chosen);
        // A file that can't be opened also reads as empty. A check that some text is absent would
        // pass on that, so pair it with one for text that must be there.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Must stay above asha, whose initialiser uses it: members are built in the order they are
    // declared.
    samples::Books books{company.db()};
    // Ten credit days set the due dates in the lists below: a bill of 01/04/25 falls due on
    // 11/04/25.
    int asha = books.customer("Asha Medicals", {{"cr_days", 10}});
    QStringList offered; ///< the choices of sale runs that the last print question showed
};

TEST_F(DocumentWindows, ThePartysOpenBillsAreTickedAndItsDuesSlipTakesTheNextNumber) {
    const auto first = books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").set("bill_no", "A/1").save();
    books.sale(asha, "2025-04-05").line("Zinc", 2, "100.00").set("bill_no", "A/2").save();
    books.sale(asha, "2025-04-08").line("Zinc", 3, "100.00").set("bill_no", "A/3").save();
    // 100.00 settles A/1 in full, and the 50.00 left over brings A/2 from 200.00 down to 150.00.
    // A/1 then owes nothing and is listed without a tick.
    books.receipt(asha, "2025-04-10", "150.00").settles(first, "100.00").save();
    company.db().exec("UPDATE ac_dbf SET dsno = 6");
    session.open_window("frmpartybills");
    type("Asha");
    // The three Enters pass the party and the two dates, keeping the dates the window offers.
    press("Enter Enter Enter");

    // The receipt of 150.00 clears the first bill and half of the second, first in, first out.
    EXPECT_THAT(lines_of("grdBills"),
                ElementsAre("|A/1|01/04/25|11/04/25||100.00|0.00", "x|A/2|05/04/25|15/04/25||200.00|150.00",
                            "x|A/3|08/04/25|18/04/25||300.00|300.00"));
    // Ctrl+A ticks every bill, and again unticks them all.
    press("Ctrl+A");
    EXPECT_TRUE(lines_of("grdBills")[0].startsWith("x"));
    press("Ctrl+A");
    find<QWidget>("grdBills").setFocus();
    // From no ticks at all, Space ticks A/1, two Downs reach A/3 and Space ticks that. The slip
    // should total 100.00 + 300.00 = 400.00, even though A/1 is already paid.
    press("Space Down Down Space");
    const QString slip = print_to_file("Alt+D");
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    EXPECT_TRUE(offered.isEmpty()) << offered.join("|").toStdString();
    EXPECT_TRUE(slip.contains("Slip No. : 7"));
    EXPECT_TRUE(slip.contains("A/1")) << slip.toStdString();
    EXPECT_FALSE(slip.contains("A/2")) << "unticked";
    // Only returns and notes come off a bill on its slip: the receipt does not.
    EXPECT_TRUE(slip.contains("400.00")) << slip.toStdString();
    // The stored number moves from 6 to 7, the number printed on the slip.
    EXPECT_EQ(company.db().value<int>("SELECT dsno FROM ac_dbf"), 7);
}

/// A bill that another program dated after the year's last day is owed on that day, so the list offers it
/// wherever its dates reach that day.
TEST_F(DocumentWindows, ABillDatedAfterTheYearIsListedWhereTheDatesReachTheYearsLastDay) {
    books.sale(asha, "2026-03-25").line("Zinc", 1, "100.00").set("bill_no", "A/1").save();
    // Two days past 31/03/26, yet listed under its own date, with a due date ten days after it.
    books.sale(asha, "2026-04-02").line("Zinc", 2, "100.00").set("bill_no", "A/9").save();
    session.open_window("frmpartybills");
    type("Asha");
    press("Enter");
    type("01/03/26\t31/03/26\n");
    EXPECT_THAT(lines_of("grdBills"), ElementsAre("x|A/1|25/03/26|04/04/26||100.00|100.00",
                                                  "x|A/9|02/04/26|12/04/26||200.00|200.00"));
    find<QWidget>("txtSDate").setFocus();
    // Ending one day earlier drops A/9 and keeps A/1, so the year's last day is what brings A/9
    // in.
    type("01/03/26\t30/03/26\n");
    EXPECT_THAT(lines_of("grdBills"), ElementsAre("x|A/1|25/03/26|04/04/26||100.00|100.00"));
}

TEST_F(DocumentWindows, Form22IsForVehicleBillsOnly) {
    books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").set("bill_no", "A/1").save();
    books.sale(asha, "2025-04-02")
        .line("Splendor", 1, "70000.00")
        .set("bill_no", "V/1")
        .set("sale_type", "V")
        .save();
    session.open_window("frmpartybills");
    type("Asha");
    press("Enter Enter Enter");
    find<QWidget>("grdBills").setFocus();
    // Form 22 goes by the row the cursor is on. It stands on A/1 here, a plain sale, and the Down
    // below moves it to V/1, whose sale_type is V.
    press("Alt+F");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Form 22 is printed for vehicle bills only"));
    press("Down");
    const QString printed = print_to_file("Alt+F");
    EXPECT_TRUE(printed.contains("FORM 22"));
    EXPECT_TRUE(printed.contains(":-Splendor"));
}

TEST_F(DocumentWindows, AQuotationIsSavedAndPrintedWithItsTotal) {
    open("QUOTATION");
    type("Q/1");
    click("txtParty");
    type("Ravi Kumar");
    // Enter leads from the description to the quantity and on to the price, giving 2 x 750 =
    // 1,500.00.
    click("txtCmnt1");
    type("Splendor Plus");
    press("Enter");
    type("2");
    press("Enter");
    type("750");
    press("Enter");
    EXPECT_EQ(text_of("lblTotal"), "1,500.00");
    // A priced line without a description counts for nothing, as it prints nothing.
    click("txtPrice2");
    type("99");
    EXPECT_EQ(text_of("lblAmt2"), "");
    EXPECT_EQ(text_of("lblTotal"), "1,500.00");
    // The comments stand in two columns; Enter goes down the first, then on to the second.
    click("txtQCmnt4");
    type("Delivery in a week\nPrices are ex-showroom\n");
    EXPECT_EQ(text_of("txtQCmnt5"), "Prices are ex-showroom");
    const QString printed = print_to_file("Ctrl+P");
    EXPECT_TRUE(offered.isEmpty()) << offered.join("|").toStdString();
    EXPECT_TRUE(printed.contains("QUOTATION"));
    EXPECT_TRUE(printed.contains("Ravi Kumar"));
    EXPECT_TRUE(printed.contains("1,500.00"));
    // No save key was pressed, so it was printing that stored the quotation.
    EXPECT_EQ(company.db().value<QString>(
                  "SELECT CONCAT(ref_no, '|', party, '|', cmnt1, '|', price1) FROM quotation"),
              "Q/1|Ravi Kumar|Splendor Plus|750.00");
}

TEST_F(DocumentWindows, AChequeFormatIsMappedSavedAndKeptWhileABankUsesIt) {
    open("CHQ_PRN_SETUP");
    type("SBI");
    press("Enter");
    EXPECT_EQ(lines_of("grdFormat").size(), 10);
    // The cursor starts on the Left cell of the first row, CHQ_DATE, which is where the 150 is
    // looked for below.
    type("150");
    press("Enter");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Saved"));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM chqformat WHERE f_name = 'SBI'"), 10);
    EXPECT_EQ(company.db().value<QString>(
                  "SELECT f_left FROM chqformat WHERE f_name = 'SBI' AND fld_name = 'CHQ_DATE'"),
              "150.00");
    press("Alt+M");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(shows("pages")) << "the sample cheque in preview";
    // The preview has to close first, so that Alt+D reaches the setup window behind it.
    press("Esc");

    // Once a bank is tied to the format, deleting is refused and its ten rows stay.
    books.insert("chq_bank", {{"bank_code", books.bank("SBI BANK")}, {"f_name", "SBI"}});
    press("Alt+D");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("A Bank Uses This Format"));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM chqformat WHERE f_name = 'SBI'"), 10);
}

TEST_F(DocumentWindows, EnterWalksTheChequeMappingAndOnlyTypingChangesACell) {
    open("CHQ_PRN_SETUP");
    type("SBI\n");
    // From the date's Left over Top, Width and Style to its Font, opening none of them.
    press("Enter Enter Enter Enter");
    // Focus still on the grid itself shows that no cell editor was left open on the way.
    EXPECT_EQ(focused(), "grdFormat");
    type("ARIAL,10\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Saved"));
    // The Style that Enter merely passed over is stored as 0, and the font goes in as typed.
    EXPECT_EQ(company.db().value<QString>("SELECT CONCAT(f_style, '|', font_name) FROM chqformat "
                                          "WHERE f_name = 'SBI' AND fld_name = 'CHQ_DATE'"),
              "0|ARIAL,10");
}

TEST_F(DocumentWindows, EachBankTakesTheFormatChosenForIt) {
    const int sbi = books.bank("SBI BANK");
    books.bank("AXIS BANK");
    // A single field row is enough for the format's name to be offered to the banks.
    books.insert("chqformat", {{"f_name", "SBI LEAF"}, {"fld_name", "CHQ_PAYEE"}});
    open("BNK_CHQF_ASS");
    EXPECT_THAT(lines_of("grdBanks"), ElementsAre("AXIS BANK|", "SBI BANK|"));
    // Banks are listed by name, not in the order they were added, so SBI BANK is the second row.
    press("Down");
    press("Enter", [&] {
        press("End");
        press("Alt+O");
    });
    press("Alt+S");
    // Looks just for the SBI row, leaving open whether AXIS BANK, given no format, has a row too.
    EXPECT_THAT(
        company.db().all<QString>("SELECT CONCAT(bank_code, '|', f_name) FROM chq_bank ORDER BY bank_code"),
        ::testing::Contains(QString("%1|SBI LEAF").arg(sbi)));
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DocumentWindows, AChequeIsShownInTheFormatOfThePayingBankAndTheChoiceCloses) {
    const auto paid = books.payment(books.supplier("Veda Labs"), "2025-04-10", "1250.00").save();
    // The paying bank is read back from the saved payment, so that the format is tied to the very
    // bank this cheque is drawn on.
    const int bank = company.db().value<int>("SELECT paid_by FROM draft WHERE d_rec_no = ?", {paid.key});
    books.insert("chqformat", {{"f_name", "LEAF"}, {"fld_name", "CHQ_PAYEE"}, {"f_width", 100}});
    books.insert("chq_bank", {{"bank_code", bank}, {"f_name", "LEAF"}});
    session.open_window("FRMCHQPRINTCRT", paid.key);
    EXPECT_EQ(text_of("cmbCrossing"), "A/C Payee Only");
    press("Alt+S");
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
    EXPECT_TRUE(shows("pages"));
    EXPECT_FALSE(shows("cmbCrossing")) << "the choice closes once the cheque is shown";
}

/// A sale without a bill number goes by its challan number, or by its serial where it has none, in the list
/// and on the slip, as the party's other lists of bills name it.
TEST_F(DocumentWindows, ASaleWithoutABillNumberGoesByItsChallanOrItsSerial) {
    books.sale(asha, "2025-04-01").line("Zinc", 1, "100.00").set("bill_no", "A/1").save();
    books.sale(asha, "2025-04-02").line("Zinc", 2, "100.00").unbilled().set("challan_no", "12").save();
    const auto unnumbered = books.sale(asha, "2025-04-03").line("Zinc", 3, "100.00").unbilled().save();
    // Clearing the challan number after the save leaves the sale with neither number, so its
    // serial 5 is what remains to name it.
    company.db().exec("UPDATE c_order SET challan_no = '', s_no = 5 WHERE order_no = ?", {unnumbered.key});
    session.open_window("frmpartybills");
    type("Asha");
    press("Enter Enter Enter");
    EXPECT_THAT(lines_of("grdBills"), ElementsAre("x|A/1|01/04/25|11/04/25||100.00|100.00",
                                                  "x|Challan 12|02/04/25|12/04/25||200.00|200.00",
                                                  "x|S.No.5|03/04/25|13/04/25||300.00|300.00"));
    // The three bills are still ticked from the listing, so the slip takes them all without a key
    // pressed in the grid.
    const QString slip = print_to_file("Alt+D");
    EXPECT_TRUE(slip.contains("Challan 12")) << slip.toStdString();
    EXPECT_TRUE(slip.contains("S.No.5")) << slip.toStdString();
}

} // namespace
} // namespace billprint
