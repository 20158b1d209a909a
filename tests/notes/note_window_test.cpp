#include "framework/fields.h"
#include "framework/grid_view.h"
#include "notes/note.h"
#include "notes/ui/screens.h"
#include "platform/files.h"
#include "platform/workbook.h"
#include "posting/ui/screens.h"
#include "session/year.h"

#include "samples/audit.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"
#include <QCalendarWidget>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct NoteWindow : WindowTest {
    NoteWindow() {
        notes::add_screens(screens);
        db.exec("UPDATE oth_setting SET gst_mode = 'Y'");
        db.exec("UPDATE compinfo SET is_dmp = 'Y', prn_cname = 'SHREE TRADERS'");
        session.create_master();
        books.sale(customer, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save();
    }

    /// Asha's balance in the running totals, as a credit.
    Decimal credited() {
        return db.value<Decimal>("SELECT clcr - cldr FROM led_dbf WHERE ledcode = ?", {customer});
    }

    /// The text of the last note printed, as the preview showed it.
    QString printed() {
        EXPECT_TRUE(shows("FrmPreview"));
        press("Esc");
        return QString::fromUtf8(platform::read_file(QDir(settings.rep_path()).filePath("CN_DN.TXT")));
    }

    db::Connection& db = company.db();
    samples::Books books{db};
    const int customer = books.customer("ASHA MEDICALS");
    const int against = books.expense("RATE DIFFERENCE");
};

TEST_F(NoteWindow, ANoteToAPartyIsTypedByRatesSetAgainstABillAndOpenedAgainFromTheList) {
    books.sale(customer, "2025-06-01").line("Zinc 20", 1, 250).set("bill_no", "A/3").save();
    const Decimal before = credited();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(focused(), "txtParty");
    type("AS\n");
    EXPECT_EQ(focused(), "CBONATURE");
    type("\n10/06/25\n");
    EXPECT_EQ(focused(), "txtRefno");
    EXPECT_EQ(text_of("txtRefno").trimmed(), "1");
    type("\nRA\n\n\n");
    EXPECT_EQ(focused(), "txtAmount");
    // Through the rows of 0% and 5%, then 1000.00 at 12%: Enter fills both halves.
    type("\n");
    EXPECT_EQ(focused(), "txtRateAmount0");
    type("\n\n\n333\n");
    EXPECT_EQ(text_of("txtSgst1"), "8.33");
    EXPECT_EQ(text_of("txtCgst1"), "8.33");
    type("\n\n1000\n\n\n");
    EXPECT_EQ(text_of("txtCgst2"), "60.00");
    EXPECT_EQ(focused(), "txtRateAmount3");
    type("\n\n\n\n\n\n");
    EXPECT_EQ(focused(), "txtAddLess");
    type("-10\n5\n");
    EXPECT_EQ(text_of("txtTotal"), "1464.66");
    type("RATE DIFFERENCE");
    press("Enter", [&] {
        type("300\n");
        press("Esc");
    });
    // Saved, the new note goes on to its print: its lines and taxes, without add/less and TCS.
    press("Alt+S", [&] { press("Alt+O"); });
    const QString letter = printed();
    EXPECT_TRUE(letter.contains("Credit Note")) << letter.toStdString();
    EXPECT_TRUE(letter.contains("  M/S ASHA MEDICALS"));
    EXPECT_TRUE(letter.contains("     SGST  2.5% :         8.33"));
    EXPECT_TRUE(letter.contains("          Total :     1,469.66"));
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return2"), 2);
    EXPECT_EQ(credited() - before, 1464.66_d);
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det"), "S 300.00");
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_EQ(focused(), "txtParty") << "the next note starts";
    EXPECT_EQ(text_of("txtRefno").trimmed(), "2");

    // The list shows it with its total; opened, it is made a lump of 800.00 and its lines go.
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("10/06/25|C.N.|1|ASHA MEDICALS|1,464.66"));
    EXPECT_EQ(text_of("lblListSummary"),
              "Total :\nCredit Note :   1  Amount 1,464.66\nDebit Note :   0  Amount 0.00");
    press("Enter");
    EXPECT_EQ(focused(), "txtParty") << "an opened note starts at its party";
    EXPECT_EQ(text_of("txtCgst2"), "60.00");
    EXPECT_TRUE(shows("hotCtrl+P"));
    // Opened again, the bills that it is not set against are offered beside the one that it is.
    press("F4", [&] {
        EXPECT_THAT(lines_of("grdAdjustment"), testing::Contains(testing::Truly([](const QString& line) {
                        return line.startsWith("A/3|");
                    })));
        press("Esc");
    });
    find<QWidget>("txtAmount").setFocus();
    type("800\n");
    EXPECT_EQ(text_of("txtCgst2"), "");
    EXPECT_EQ(text_of("txtTotal"), "795.00");
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return2"), 0);
    // Ctrl+P prints the note as stored: now a lump amount.
    ASSERT_TRUE(shows("grdList"));
    press("Enter");
    press("Ctrl+P", [&] { press("Alt+O"); });
    EXPECT_TRUE(printed().contains("Credit Note Amount  :       800.00"));
    press("Alt+L");
    EXPECT_EQ(credited() - before, 795);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());

    // Back in the list, it is opened, cancelled, resumed and deleted with its allocation.
    ASSERT_TRUE(shows("grdList"));
    press("Enter");
    press("Ctrl+X");
    EXPECT_THAT(prompter.notices, ElementsAre("Cancelled........"));
    EXPECT_EQ(credited(), before);
    EXPECT_EQ(text_of("hotCtrl+X"), "Resume");
    press("Ctrl+X");
    EXPECT_EQ(credited() - before, 795);
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_EQ(prompter.boxes.back().text, "DELETE\nTHIS\nENTRY");
    EXPECT_EQ(prompter.boxes.back().icon, Icon::stop);
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM return1 UNION ALL SELECT COUNT(*) FROM rct_det"),
                ElementsAre(0, 0));
    EXPECT_EQ(credited(), before);
}

TEST_F(NoteWindow, ANoteStoredWithLinesBesideALumpAmountIsListedAndOpenedByItsLines) {
    const samples::Saved note = books.credit_note_to(customer, "2025-06-02", against).amount(50).save();
    db.insert("return2", {{"return_no", note.key},
                          {"salepur", "X"},
                          {"quantity", 1},
                          {"gst", 12},
                          {"rate", "100.00"},
                          {"prd_amt", "100.00"},
                          {"vat_amt", 6},
                          {"cst_amt", "6.00"},
                          {"igst_amt", 0}});
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    press("Alt+L");
    ASSERT_EQ(lines_of("grdList").size(), 1U);
    EXPECT_TRUE(lines_of("grdList")[0].endsWith("|ASHA MEDICALS|112.00"))
        << lines_of("grdList")[0].toStdString();
    press("Enter");
    EXPECT_EQ(text_of("txtAmount"), "");
    EXPECT_EQ(text_of("txtRateAmount2"), "100.00");
    EXPECT_EQ(text_of("txtTotal"), "112.00");
}

TEST_F(NoteWindow, ANoteDeletedInAWindowOpenedForItAloneLeavesTheListInFront) {
    const samples::Saved gone = books.credit_note_to(customer, "2025-06-02", against).amount(100).save();
    books.credit_note_to(customer, "2025-06-03", against).amount(200).save();
    open(Command{"CN_DN_TO_PARTY", {gone.key}});
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
    ASSERT_TRUE(shows("grdList"));
    EXPECT_EQ(lines_of("grdList").size(), 1U);
    // Back from the list, the window goes on with a new note.
    press("Esc Esc");
    EXPECT_FALSE(shows("grdList"));
    press("Alt+N");
    EXPECT_EQ(focused(), "txtParty");
}

TEST_F(NoteWindow, ALineOfARateThatTheCompanyDoesNotKeepGetsARowOfItsOwn) {
    const samples::Saved note = books.credit_note_to(customer, "2025-06-02", against).amount(0.01_d).save();
    db.exec("UPDATE return1 SET amount = 0 WHERE return_no = ?", {note.key});
    db.insert("return2", {{"return_no", note.key},
                          {"salepur", "X"},
                          {"quantity", 1},
                          {"gst", 3},
                          {"rate", "200.00"},
                          {"prd_amt", "200.00"},
                          {"vat_amt", 3},
                          {"cst_amt", "3.00"},
                          {"igst_amt", 0}});
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    EXPECT_FALSE(shows("lblTaxPer5")) << "the company keeps five rates";
    press("Alt+L");
    press("Enter");
    EXPECT_EQ(focused(), "txtParty") << "the grid built again for the note keeps the keyboard in the window";
    // The rate takes its place among the company's.
    EXPECT_EQ(text_of("lblTaxPer1"), "3.00");
    EXPECT_EQ(text_of("txtRateAmount1"), "200.00");
    EXPECT_EQ(text_of("txtCgst1"), "3.00");
    EXPECT_EQ(text_of("lblTaxPer5"), "28.00");
    EXPECT_EQ(text_of("txtTotal"), "206.00");
    // A new note has no such row.
    press("Alt+N");
    EXPECT_EQ(text_of("lblTaxPer1"), "5.00");
    EXPECT_FALSE(shows("lblTaxPer5"));
    press("Alt+L");
    press("Enter");
    // Saved again, the line stays as it is.
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(gst, ' ', prd_amt) FROM return2"), "3.00 200.00");
}

TEST_F(NoteWindow, ARateRowThatTheNextNoteDropsLastsUntilTheKeyInItIsOver) {
    const samples::Saved note = books.credit_note_to(customer, "2025-06-02", against).amount(0.01_d).save();
    db.exec("UPDATE return1 SET amount = 0 WHERE return_no = ?", {note.key});
    db.insert("return2", {{"return_no", note.key},
                          {"salepur", "X"},
                          {"quantity", 1},
                          {"gst", 3},
                          {"rate", "200.00"},
                          {"prd_amt", "200.00"},
                          {"vat_amt", 3},
                          {"cst_amt", "3.00"},
                          {"igst_amt", 0}});
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    press("Alt+L");
    press("Enter");
    ASSERT_EQ(text_of("lblTaxPer1"), "3.00");
    // Deleted from a box of the note's own rate, the note gives way to a new one, whose grid has no such row.
    auto& own_rate = find<QWidget>("txtRateAmount1");
    own_rate.setFocus();
    const QPointer<QWidget> box = &own_rate;
    prompter.answers = {Answer::yes};
    QTest::sendKeyEvent(QTest::Press, &own_rate, Qt::Key_T, {}, Qt::ControlModifier);
    const bool lasted = !box.isNull();
    if (box)
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_T, {}, Qt::ControlModifier);
    settle();
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 0);
    EXPECT_TRUE(lasted) << "the key's release still goes to the box";
    EXPECT_FALSE(box) << "it goes once the key is over";
    EXPECT_EQ(text_of("lblTaxPer1"), "5.00");
    EXPECT_FALSE(shows("lblTaxPer5"));
}

TEST_F(NoteWindow, ANoteOpenedCancelledMayBeResumedButNotDeleted) {
    const samples::Saved note =
        books.credit_note_to(customer, "2025-06-02", against).amount(100).set("status", "X").save();
    open(Command{"CN_DN_TO_PARTY", {note.key}});
    EXPECT_EQ(text_of("hotCtrl+X"), "Resume");
    EXPECT_FALSE(shows("cmdSave"));
    EXPECT_FALSE(shows("hotCtrl+T"));
    press("Ctrl+T");
    EXPECT_TRUE(prompter.boxes.empty()) << "nothing is asked";
    press("Ctrl+X");
    EXPECT_THAT(prompter.notices, ElementsAre("Resumed........"));
    EXPECT_EQ(db.value<QString>("SELECT status FROM return1"), "");
    // Until it is opened again, Save stays hidden and Delete withheld.
    EXPECT_FALSE(shows("cmdSave"));
    EXPECT_FALSE(shows("hotCtrl+T"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
}

} // namespace

namespace {

TEST_F(NoteWindow, ThePartyListShowsTheAddressLinesOfTheHighlightedParty) {
    db.exec("UPDATE led_dbf SET address1 = '12 MG ROAD', address2 = 'FORT' WHERE ledcode = ?", {customer});
    books.customer("BHARAT STORES", {{"address2", "NEAR BUS STAND"}});
    reload();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS");
    EXPECT_EQ(text_of("lblCurBal"), "Db. Rs.400.00") << "the balance follows the highlight";
    EXPECT_EQ(text_of("lblAdd1"), "12 MG ROAD");
    EXPECT_EQ(text_of("lblAdd2"), "FORT");
    press("Down");
    EXPECT_EQ(text_of("txtParty"), "BHARAT STORES");
    EXPECT_FALSE(shows("lblAdd1")) << "a blank line is not shown";
    EXPECT_TRUE(shows("lblAdd2"));
    EXPECT_EQ(text_of("lblAdd2"), "NEAR BUS STAND");
    press("Enter");
    EXPECT_FALSE(shows("lblAdd2")) << "the lines go with the list";
}

TEST_F(NoteWindow, ANoteOfAnEarlierYearOpensViewOnlyAndPrintsFromItsOwnYear) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    samples::Books old(last);
    const samples::Saved earlier =
        old.credit_note_to(old.customer("OLD MEDICALS"), "2024-06-01", old.expense("DISCOUNT"))
            .amount(700)
            .save();
    // The open year has a note of the same number, which the window must not touch.
    const samples::Saved own = books.credit_note_to(customer, "2025-06-01", against).amount(900).save();
    ASSERT_EQ(own.key, earlier.key);

    open(Command{"CN_DN_TO_PARTY", {earlier.key}, "", "", session.make_public_conn(2)});
    EXPECT_EQ(text_of("lblMode"), "View Only: Of Another Year");
    EXPECT_EQ(text_of("txtParty"), "OLD MEDICALS");
    EXPECT_FALSE(shows("hotCtrl+T"));
    EXPECT_FALSE(shows("hotCtrl+X"));
    press("Ctrl+X");
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_THAT(prompter.notices, IsEmpty());
    EXPECT_EQ(last.value<QString>("SELECT CONCAT(status, amount) FROM return1"), "700.00");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(status, amount) FROM return1"), "900.00");

    press("Ctrl+P", [&] { press("Alt+O"); });
    const QString letter = printed();
    EXPECT_TRUE(letter.contains("  M/S OLD MEDICALS")) << letter.toStdString();
    EXPECT_TRUE(letter.contains("Credit Note Amount  :       700.00"));
}

} // namespace

namespace {

TEST_F(NoteWindow, TheListIsNarrowedByReferenceAndPartyAndExportedAsItShows) {
    const int veda = books.supplier("VEDA LABS"), om = books.supplier("OM PHARMA");
    books.credit_note_from(veda, "2025-06-02", against)
        .amount(100)
        .set("ref_no", "ab12")
        .set("doc_date", "20250601")
        .save();
    books.debit_note_from(om, "2025-06-03", against).amount(250).set("ref_no", "XY1").save();
    books.credit_note_from(om, "2025-06-04", against).amount(40).set("ref_no", "AB7").save();
    books.debit_note_from(veda, "2025-06-04", against).amount(10).set("ref_no", "Z1").save();
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("Alt+L");
    // Newest first, and within a day the parties from Z to A.
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("04/06/25|D.N.||Z1|VEDA LABS|10.00", "04/06/25|C.N.||AB7|OM PHARMA|40.00",
                            "03/06/25|D.N.||XY1|OM PHARMA|250.00",
                            "02/06/25|C.N.|01/06/25|ab12|VEDA LABS|100.00"));
    // The date heading orders by date and then party, both ascending, then both descending again; the
    // party heading by party and then date.
    click_cell("grdList", -1, 0);
    EXPECT_EQ(lines_of("grdList")[2], "04/06/25|C.N.||AB7|OM PHARMA|40.00");
    EXPECT_EQ(lines_of("grdList")[3], "04/06/25|D.N.||Z1|VEDA LABS|10.00");
    click_cell("grdList", -1, 0);
    EXPECT_EQ(lines_of("grdList").front(), "04/06/25|D.N.||Z1|VEDA LABS|10.00");
    click_cell("grdList", -1, 4);
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("03/06/25|D.N.||XY1|OM PHARMA|250.00", "04/06/25|C.N.||AB7|OM PHARMA|40.00",
                            "02/06/25|C.N.|01/06/25|ab12|VEDA LABS|100.00",
                            "04/06/25|D.N.||Z1|VEDA LABS|10.00"));
    click("txtRefNo");
    type("Ab");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("04/06/25|C.N.||AB7|OM PHARMA|40.00",
                                                 "02/06/25|C.N.|01/06/25|ab12|VEDA LABS|100.00"));
    EXPECT_EQ(text_of("lblListSummary"),
              "Total :\nCredit Note :   2  Amount 140.00\nDebit Note :   0  Amount 0.00");
    find<QWidget>("txtAccount").setFocus();
    type("OX");
    EXPECT_TRUE(shows("cntSpel")) << "no party's name goes on with X";
    EXPECT_EQ(text_of("txtAccount"), "O");
    press("Backspace");
    type("OM\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("04/06/25|C.N.||AB7|OM PHARMA|40.00"));

    on_dialog([&] { press("1 Alt+O"); });
    click("cmdExcel");
    ASSERT_EQ(prompter.opened.size(), 1U);
    EXPECT_TRUE(prompter.opened[0].endsWith("CNDNLIST.xlsx"));

    // Each heading that orders the list says by what.
    QStringList tips;
    for (const int column : {0, 1, 2, 3, 4, 5})
        tips << tip_of_cell("grdList", -1, column);
    EXPECT_THAT(tips, ElementsAre("Click Here to See List in order of  Date",
                                  "Click Here to See List in order of  Nature",
                                  "Click Here to See List in order of  Doc. Date",
                                  "Click Here to See List in order of  Ref. No.",
                                  "Click Here to See List in order of  Party",
                                  "Click Here to See List in order of  Amount"));
    EXPECT_EQ(tip_of_cell("grdList", 0, 5), "Double Click To Open") << "a row tells how to open it";

    // A heading orders the list; shown again, it is newest first once more.
    find<QLineEdit>("txtRefNo").clear();
    find<QLineEdit>("txtAccount").clear();
    find<QWidget>("txtAccount").setFocus();
    type("\n");
    EXPECT_EQ(lines_of("grdList").size(), 4U);
    click_cell("grdList", -1, 3);
    EXPECT_EQ(lines_of("grdList").front(), "02/06/25|C.N.|01/06/25|ab12|VEDA LABS|100.00");
    // Saved, an opened note leaves the list read again, newest first.
    press("Enter");
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    ASSERT_TRUE(shows("grdList"));
    EXPECT_EQ(lines_of("grdList").front(), "04/06/25|D.N.||Z1|VEDA LABS|10.00");
    click_cell("grdList", -1, 3);
    find<QWidget>("grdList").setFocus();
    press("Esc Esc");
    EXPECT_FALSE(shows("grdList"));
    press("Alt+L");
    EXPECT_EQ(lines_of("grdList").front(), "04/06/25|D.N.||Z1|VEDA LABS|10.00");

    // Esc in the grid goes to the first date; Esc there leaves the list.
    find<QWidget>("grdList").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtSDate");
    press("Esc");
    EXPECT_FALSE(shows("grdList"));
}

TEST_F(NoteWindow, AStoredNoteShowsItsAccountsThoughTheListsOfNewNotesLeaveThemOut) {
    // A hidden supplier is offered for notes from a company, but not for notes to a party.
    const int hidden = books.supplier("GONE LABS", {{"hidden", "Y"}});
    const int gone = books.expense("OLD EXPENSE", {{"hidden", "Y"}});
    const samples::Saved from = books.credit_note_from(hidden, "2025-06-02", gone).amount(100).save();
    const samples::Saved to = books.credit_note_to(hidden, "2025-06-03", against).amount(50).save();
    open(Command{"CN_DN_ENTRY", {from.key}});
    EXPECT_EQ(text_of("txtParty"), "GONE LABS");
    EXPECT_EQ(text_of("txtParty1"), "OLD EXPENSE");
    EXPECT_EQ(text_of("txtTotal"), "100.00");
    press("Esc");
    open(Command{"CN_DN_TO_PARTY", {to.key}});
    EXPECT_EQ(text_of("txtParty"), "GONE LABS");
}

TEST_F(NoteWindow, ADebitNoteFromACompanyIsSpreadOnlyWhenAsked) {
    const int veda = books.supplier("VEDA LABS");
    books.purchase(veda, "2025-05-05").line("Zinc 20", 10, 50).set("invno", "V/9").save();
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n");
    auto& nature = find<ui::ChoiceField>("CBONATURE");
    nature.setCurrentIndex(1);
    emit nature.activated(1);
    find<QWidget>("txtRefno").setFocus();
    type("dn/7");
    EXPECT_EQ(text_of("txtRefno"), "DN/7") << "a reference is typed in capitals";
    find<QWidget>("txtAmount").setFocus();
    type("100\n");
    find<QWidget>("txtRemark").setFocus();
    type("Short supply\n");
    EXPECT_NE(focused(), "txtRemark") << "no pop-up opened by itself";
    find<QWidget>("txtRemark").setFocus();
    press("F4", [&] { press("Esc"); });
}

TEST_F(NoteWindow, AWindowClosedWhileAClickOnThePartysBillsHasItsPopUpOpenLastsUntilThePopUpIsOver) {
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n");
    const QPointer<ui::Window> screen = window();
    std::vector<bool> lasted;
    on_dialog([&] {
        EXPECT_TRUE(shows("grdAdjustment"));
        screen->exit();
        QTest::qWait(50);
        lasted.push_back(!screen.isNull());
        press("Esc");
    });
    click_cell("GrdAdjustment", 0, 0);
    settle();
    EXPECT_THAT(lasted, ElementsAre(true)) << "the click's code still runs when the pop-up is over";
    EXPECT_FALSE(screen) << "it goes once that code is over";
}

TEST_F(NoteWindow, ANoteDeletedSinceTheListWasReadOpensNothing) {
    const samples::Saved gone = books.credit_note_to(customer, "2025-06-02", against).amount(100).save();
    books.credit_note_to(customer, "2025-06-03", against).amount(200).save();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    press("Alt+L");
    click_cell("grdList", 1, 0);
    db.exec("DELETE FROM return1 WHERE return_no = ?", {gone.key});
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre(notes::deleted_meanwhile));
    EXPECT_TRUE(shows("grdList"));
    EXPECT_EQ(lines_of("grdList").size(), 1U) << "the list is read again";
}

TEST_F(NoteWindow, ANoteFromThePreviousYearChangesOnlyInItsAllocations) {
    const int veda = books.supplier("VEDA LABS");
    books.purchase(veda, "2025-05-05").line("Zinc 20", 10, 50).set("invno", "V/9").save();
    const samples::Saved note = books.credit_note_from(veda, "2025-03-20", against).amount(100).save();
    const samples::Saved to_party = books.credit_note_to(customer, "2025-03-21", against).amount(60).save();
    // A note is taken as brought forward only where the carrying forward says so, and only from a company.
    open(Command{"CN_DN_ENTRY", {note.key}});
    EXPECT_TRUE(find<QWidget>("txtParty").isEnabled()) << "dated before the year, but not carried";
    press("Esc");
    for (const int carried : {note.key, to_party.key})
        db.exec("INSERT INTO l_y_file (ent_type, l_y_code, curr_rec) VALUES ('R1', 7, ?)", {carried});
    open(Command{"CN_DN_TO_PARTY", {to_party.key}});
    EXPECT_TRUE(find<QWidget>("txtParty").isEnabled()) << "a note to a party is never held so";
    press("Esc");
    open(Command{"CN_DN_ENTRY", {note.key}});
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. " + QString::number(note.key));
    EXPECT_FALSE(find<QWidget>("txtParty").isEnabled());
    EXPECT_FALSE(find<QWidget>("txtAmount").isEnabled());
    EXPECT_TRUE(find<QLineEdit>("txtRemark").isReadOnly());
    EXPECT_EQ(focused(), "txtRemark");
    press("F4", [&] {
        type("40\n");
        press("Esc");
    });
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det"), "P 40.00");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(date, ' ', amount) FROM return1"), "20250320 100.00");
}

TEST(NoteListWorkbook, HoldsTheNaturesDatesValuesAndTheirParts) {
    YearSettings firm;
    firm.inf.prn_cname = "SHREE TRADERS ";
    firm.inf.finyr = QDate(2025, 4, 1);
    firm.inf.finyr1 = QDate(2026, 3, 31);
    firm.inf.tin_vat = "27123";
    const platform::Workbook book = notes::list_workbook({{.return_no = 4,
                                                           .date = QDate(2025, 6, 10),
                                                           .ref_no = "12 ",
                                                           .party = "ASHA ",
                                                           .credit = false,
                                                           .value = 1120,
                                                           .basic = 1000,
                                                           .tax = 120},
                                                          {.return_no = 2,
                                                           .date = QDate(2025, 6, 2),
                                                           .doc_date = QDate(2025, 6, 1),
                                                           .ref_no = "=A1",
                                                           .party = "OM",
                                                           .value = 300}},
                                                         firm);
    EXPECT_EQ(book.title, "01/04/2025 - 31/03/2026");
    EXPECT_EQ(book.headings.front().text, "TIN(VAT) : 27123") << "a company without a GSTIN shows its TIN";
    ASSERT_EQ(book.rows.size(), 2U);
    using Cells = std::vector<platform::CellValue>;
    EXPECT_EQ(book.rows[0].cells, (Cells{QString("D.N."), QString("10/06/2025"), QString(), QString("12"),
                                         QString("ASHA"), 1120_d, 1000_d, 120_d}));
    // A reference that looks like a formula stays a text.
    EXPECT_EQ(book.rows[1].cells, (Cells{QString("C.N."), QString("02/06/2025"), QString("01/06/2025"),
                                         QString("=A1"), QString("OM"), 300_d, 0_d, 0_d}));
}

} // namespace

namespace {

TEST_F(NoteWindow, TheHeaderProposesBySeriesRefusesTheRestrictedDayTakesTheLastAccountAndReadyRemarks) {
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    db.exec("UPDATE ac_dbf SET refno_in_series = 'Y'");
    db.exec("UPDATE compinfo SET sale_restr = '1'");
    db.exec("INSERT INTO sl_type (ser_code, ser_name) VALUES (1, 'CITY'), (2, 'TOWN')");
    db.exec("INSERT INTO narr_set (user_code, narration) VALUES ('RD', 'Rate difference allowed ')");
    session.create_master();
    books.credit_note_to(customer, "2025-05-01", against)
        .amount(10)
        .set("ser_code", 2)
        .set("cn_no", 5)
        .save();
    books.credit_note_from(books.supplier("VEDA LABS"), "2025-05-02", against).amount(20).save();

    open("CN_DN_TO_PARTY");
    press("Alt+N");
    EXPECT_EQ(text_of("txtRefno").trimmed(), "1");
    auto& series = find<ui::ChoiceField>("cboBill_ser");
    series.setCurrentIndex(1);
    emit series.activated(1);
    EXPECT_EQ(text_of("txtRefno").trimmed(), "6") << "the series TOWN has numbers of its own";

    type("AS\n\n");
    EXPECT_EQ(focused(), "txtDate");
    type("15/06/25\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Sorry, Can't Return On Sunday ! "));
    EXPECT_EQ(focused(), "txtDate");
    find<QLineEdit>("txtDate").selectAll();
    type("16/06/25\n\n");
    EXPECT_EQ(text_of("lblDay"), "Monday");
    EXPECT_EQ(focused(), "txtParty1");
    EXPECT_EQ(text_of("txtParty1"), "RATE DIFFERENCE") << "the account of the newest note from a company";

    find<QWidget>("txtRemark").setFocus();
    type("old");
    press("F3", [&] { type("RD\n"); });
    EXPECT_EQ(text_of("txtRemark"), "Rate difference allowed");
    EXPECT_EQ(focused(), "txtRemark");
}

} // namespace

namespace {

TEST_F(NoteWindow, AnOpenTrialBalanceShowsASavedNoteOnItsReturn) {
    posting::add_screens(screens);
    open("TRIAL_BALANCE");
    press("Enter Enter Enter");
    ui::Window* trial = window();
    const auto party_line = [&] {
        for (const QString& line : lines_of("grdTrailBal"))
            if (line.startsWith("ASHA MEDICALS"))
                return line.simplified().replace("| ", "|");
        return QString();
    };
    EXPECT_EQ(party_line(), "ASHA MEDICALS||400.00||400.00|");

    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n\n10/06/25\n\nRA\n\n\n");
    EXPECT_EQ(focused(), "txtAmount");
    find<QWidget>("txtRateAmount2").setFocus();
    type("500\n");
    find<QWidget>("txtRemark").setFocus();
    press("Alt+S", [&] { press("Esc"); });
    EXPECT_THAT(prompter.messages(), IsEmpty());

    trial->activate();
    EXPECT_EQ(party_line(), "ASHA MEDICALS||400.00|560.00||160.00") << "500.00 and 12% of GST";
}

} // namespace

namespace {

TEST_F(NoteWindow, TheListStartsWithoutDatesAndShowsANoteBroughtFromTheYearBefore) {
    const int veda = books.supplier("VEDA LABS");
    // A note carried from the year before keeps its date, which lies before this year.
    const int carried =
        books.credit_note_from(veda, "2025-03-20", against).amount(70).set("ref_no", "OLD1").save().key;
    db.exec("INSERT INTO l_y_file (ent_type, l_y_code, curr_rec) VALUES ('R1', 41, ?)", {carried});
    books.credit_note_from(veda, "2025-06-02", against).amount(100).set("ref_no", "NEW1").save();
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("Alt+L");
    EXPECT_EQ(text_of("txtSDate") + text_of("txtLDate"), "////");
    // Any range is taken without a word: a first date after the second lists nothing.
    find<QWidget>("txtSDate").setFocus();
    type("05/06\n");
    find<QLineEdit>("txtLDate").clear();
    type("01/06\n");
    EXPECT_THAT(lines_of("grdList"), IsEmpty());
    EXPECT_EQ(text_of("lblListSummary"),
              "Total :\nCredit Note :   0  Amount 0.00\nDebit Note :   0  Amount 0.00");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    find<QLineEdit>("txtSDate").clear();
    find<QLineEdit>("txtLDate").clear();
    find<QWidget>("txtLDate").setFocus();
    type("\n");
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("02/06/25|C.N.||NEW1|VEDA LABS|100.00", "20/03/25|C.N.||OLD1|VEDA LABS|70.00"));
    // Dates of the year before are taken as typed, so the note carried in is found by its own date.
    find<QWidget>("txtSDate").setFocus();
    type("01/03/25\n31/03/25\n");
    EXPECT_EQ(text_of("txtSDate") + " " + text_of("txtLDate"), "01/03/25 31/03/25");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("20/03/25|C.N.||OLD1|VEDA LABS|70.00"));
    EXPECT_THAT(prompter.messages(), IsEmpty());
    // So is a day of the year before picked in the calendar, on which it opens at a date already there.
    click("txtSDate", Qt::RightButton);
    EXPECT_EQ(find<QCalendarWidget>("calendar").selectedDate(), QDate(2025, 3, 1));
    press("Right Enter");
    EXPECT_EQ(text_of("txtSDate"), "02/03/25");
    EXPECT_EQ(focused(), "txtSDate");
}

// The note's own date must lie in the year and is refused aloud; the supplier's document date and the party's
// bill date are their own and are stored as typed, a year before this one included.
TEST_F(NoteWindow, TheNotesDateIsRefusedOutsideTheYearAndTheDocumentDateIsStoredAsTyped) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n20/03/25\n");
    EXPECT_EQ(focused(), "txtDate");
    EXPECT_EQ(text_of("txtDocDate"), "20/03/25");
    type("15/03/25\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year"));
    EXPECT_EQ(text_of("txtDate"), "15/03/25") << "the date stays as typed, to be mended";
    EXPECT_EQ(focused(), "txtDate");
    press("Home");
    type("20/07/25\nCN-1\nRA\n100\n");
    press("Alt+S");
    prompter.take_messages();
    const int key = db.value<int>("SELECT return_no FROM return1");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', date, doc_date) FROM return1"), "20250720|20250320");
    press("Esc");
    open(Command{"CN_DN_ENTRY", {key}});
    EXPECT_EQ(text_of("txtDocDate"), "20/03/25");
    find<QWidget>("txtDocDate").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("txtDocDate"), "20/03/25") << "leaving it again moves nothing";

    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n\n10/06/25\n\nRA\nA/1\n15/02/25\n");
    EXPECT_EQ(focused(), "txtAmount");
    EXPECT_EQ(text_of("txtBillDate"), "15/02/25");
    find<QWidget>("txtBillDate").setFocus();
    find<QLineEdit>("txtBillDate").clear();
    type("15/02\n");
    EXPECT_EQ(text_of("txtBillDate"), "15/02/26") << "a day and month take the open year's";
    find<QWidget>("txtBillDate").setFocus();
    press("Home");
    type("15/02/25\n");
    type("100\n");
    press("Alt+S", [&] { press("Esc"); });
    EXPECT_EQ(db.value<QString>("SELECT doc_date FROM return1 WHERE salepur = 'X'"), "20250215");
}

// The mouse leaves the note's date without its test, so the save refuses a date outside the year as typed.
TEST_F(NoteWindow, ASaveRefusesADateOutsideTheYearThatTheMouseLeft) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n20/03/25\n20/07/25\nCN-1\nRA\n100\n");
    for (const char* typed : {"15/03/25", "01/04/26"}) {
        find<QWidget>("txtDate").setFocus();
        press("Home");
        type(typed);
        click("cmdSave");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year")) << typed;
        EXPECT_EQ(text_of("txtDate"), typed) << "the date stays as typed, to be mended";
        EXPECT_EQ(focused(), "txtDate") << typed;
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 0) << typed;
    }
    find<QWidget>("txtDate").setFocus();
    press("Home");
    type("31/03/26");
    click("cmdSave");
    prompter.take_messages();
    EXPECT_EQ(db.value<QString>("SELECT date FROM return1"), "20260331");
}

// Down leaves the note's date as Enter does, and an emptied date is refused as one outside the year.
TEST_F(NoteWindow, TheNotesDateIsTestedWhenLeftByDownAndRefusedWhenEmpty) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n\n");
    ASSERT_EQ(focused(), "txtDate");
    auto& date = find<QLineEdit>("txtDate");
    const std::vector<std::pair<QString, const char*>> refused = {
        {"15/03/25", "Down"}, {"01/04/26", "Down"}, {"", "Enter"}, {"", "Down"}};
    for (const auto& [typed, key] : refused) {
        date.clear();
        type(typed);
        press(key);
        ASSERT_EQ(prompter.boxes.size(), 1U) << typed.toStdString() << " " << key;
        EXPECT_EQ(prompter.boxes[0].title, "Attention");
        EXPECT_EQ(prompter.boxes[0].icon, Icon::none);
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year"));
        EXPECT_EQ(focused(), "txtDate") << typed.toStdString() << " " << key;
    }
    date.clear();
    type("31/03/26");
    press("Down");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(focused(), "txtRefno");
}

// The dates of a note stay for the next one, a supplier's document date of the year before and a party's bill
// date as much as those of this year.
TEST_F(NoteWindow, DocumentDatesOfTheYearBeforeCarryOverToTheNextNote) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n20/03/25\n20/07/25\nCN-1\nRA\n100\n");
    press("Alt+S");
    prompter.take_messages();
    ASSERT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
    EXPECT_EQ(text_of("txtDate"), "20/07/25");
    EXPECT_EQ(text_of("txtDocDate"), "20/03/25") << "kept after the save";
    find<QWidget>("CMDBACK").setFocus();
    press("Enter");
    press("Alt+N");
    EXPECT_EQ(text_of("txtDocDate"), "20/03/25") << "kept through Back and New";

    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n\n10/06/25\n\nRA\nA/1\n15/02/25\n100\n");
    press("Alt+S", [&] { press("Esc"); });
    prompter.take_messages();
    ASSERT_EQ(db.value<QString>("SELECT doc_date FROM return1 WHERE salepur = 'X'"), "20250215");
    EXPECT_EQ(text_of("txtBillDate"), "15/02/25");
}

TEST_F(NoteWindow, ANoteFromACompanyWithoutAReferenceIsListed) {
    books.supplier("VEDA");
    books.expense("FREIGHT");
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("V E Enter Enter Enter Enter Enter F R Enter 5 0 Enter");
    press("Alt+S");
    ASSERT_EQ(db.value<QString>("SELECT ref_no FROM return1"), "");
    press("Alt+L");
    ASSERT_EQ(lines_of("grdList").size(), 1);
    EXPECT_TRUE(lines_of("grdList")[0].contains("VEDA"));
}

} // namespace

namespace {

TEST_F(NoteWindow, ThePartysBillsStandUnderTheNoteAndAClickSpreadsItOverThem) {
    const QString bill = "400.00";
    const auto totals = [&] {
        const auto& grid = find<ui::GridView>("GrdAdjustment");
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << grid.total_text(column);
        return cells.join("|");
    };
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n");
    EXPECT_THAT(lines_of("GrdAdjustment"), ElementsAre("|ADVANCE|0.00|0.00|0.00|0.00",
                                                       "A/1|03/05/25|" + bill + "|0.00|" + bill + "|0.00"));
    EXPECT_EQ(totals(), "2 Records||" + bill + "|0.00|" + bill + "|0.00");
    find<QWidget>("txtParty1").setFocus();
    type("RA\n");
    find<QWidget>("txtAmount").setFocus();
    type("100\n");
    EXPECT_EQ(text_of("txtTotal"), "100.00");
    // Leaving the remark spreads a credit note; left by Back, the pop-up keeps nothing here.
    find<QWidget>("txtRemark").setFocus();
    press("Enter", [&] { press("Esc"); });
    EXPECT_EQ(focused(), "cmdSave");
    // A click on the bills spreads it again.
    on_dialog([&] {
        EXPECT_TRUE(shows("grdAdjustment"));
        click_cell("grdAdjustment", 1, 5);
        type("60\n");
        press("Esc");
    });
    click_cell("GrdAdjustment", 1, 0);
    EXPECT_EQ(totals().section('|', 5), "60.00");
    press("Alt+S", [&] { press("Esc"); });
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det"), "S 60.00");

    // Opened again, its bills are counted as bills and only figures above nought are shown; a debit note to
    // the party is among its items, but not among its own.
    const int number = db.value<int>("SELECT return_no FROM return1");
    const samples::Saved debit = books.debit_note_to(customer, "2025-06-05", against).amount(30).save();
    open(Command{"CN_DN_TO_PARTY", {number}});
    EXPECT_THAT(lines_of("GrdAdjustment"), testing::Contains("A/1|03/05/25|400.00|0.00|400.00|60.00"));
    EXPECT_EQ(lines_of("GrdAdjustment").size(), 3U) << "the advance, the bill and the debit note";
    EXPECT_EQ(totals(), "3 Bills||430.00||430.00|60.00");
    press("Esc");
    open(Command{"CN_DN_TO_PARTY", {debit.key}});
    EXPECT_EQ(lines_of("GrdAdjustment").size(), 2U) << "the advance and the bill";

    // The debit note set against the bill asks for more: the bill keeps what the credit note paid, and
    // opened again the note shows it so, with its own part.
    on_dialog([&] {
        click_cell("grdAdjustment", 1, 5);
        type("25\n");
        press("Esc");
    });
    click_cell("GrdAdjustment", 1, 0);
    press("Alt+S");
    EXPECT_EQ(db.value<int>("SELECT paid_amt FROM c_order"), 60);
    EXPECT_EQ(db.value<int>("SELECT amount FROM rct_det WHERE vrec_type = 'R' AND v_rec_no = ?", {debit.key}),
              25);
    open(Command{"CN_DN_TO_PARTY", {debit.key}});
    EXPECT_THAT(lines_of("GrdAdjustment"), testing::Contains("A/1|03/05/25|400.00|60.00|340.00|25.00"));
}

TEST_F(NoteWindow, BillsSettledElsewhereMeanwhileAreReadAgainWhenTheSaveIsRefused) {
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n");
    find<QWidget>("txtParty1").setFocus();
    type("RA\n");
    find<QWidget>("txtAmount").setFocus();
    type("100\n");
    on_dialog([&] {
        click_cell("grdAdjustment", 1, 5);
        type("100\n");
        press("Esc");
    });
    click_cell("GrdAdjustment", 1, 0);
    // Another computer sets a receipt of its own 350.00 against A/1, which leaves 50.00 on it, before this
    // note is saved: the receipt, its split and the bill's paid figure, as its save writes them.
    db.exec("INSERT INTO draft (d_rec_no, dd_nature, date, amount) VALUES (99, 'I', '20250601', 350)");
    db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
            "SELECT 'D', 99, 'S', order_no, 350 FROM c_order WHERE bill_no = 'A/1'");
    db.exec("UPDATE c_order SET paid_amt = 350 WHERE bill_no = 'A/1'");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("Paid More Than Dues !\nA/1: 50.00 is left to settle."));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 0);
    EXPECT_THAT(lines_of("GrdAdjustment"),
                ElementsAre("|ADVANCE|0.00|0.00|0.00|0.00", "A/1|03/05/25|400.00|350.00|50.00|0.00"))
        << "the bill shows what is left on it, and no longer takes the 100.00";
}

TEST_F(NoteWindow, AVatNoteOpensOnItsOwnRatesAndIsSavedBackAsOne) {
    db.exec("DELETE FROM tax_slab WHERE is_gst <> 'Y'");
    const samples::Saved vat = books.credit_note_to(customer, "2025-06-02", against)
                                   .amount(1000, samples::Vat{"12.50"})
                                   .set("is_gst", "N")
                                   .save();
    db.exec("UPDATE return2 SET vat_amt = 125");
    open(Command{"CN_DN_TO_PARTY", {vat.key}});
    EXPECT_EQ(text_of("lblTaxPer0"), "12.50");
    EXPECT_EQ(text_of("txtSgst0"), "125.00");
    EXPECT_FALSE(shows("txtCgst0"));
    EXPECT_FALSE(shows("lblTaxPer1"));
    EXPECT_EQ(text_of("txtTotal"), "1125.00");
    // A changed amount keeps the VAT amount that the row has.
    find<QWidget>("txtRateAmount0").setFocus();
    find<QLineEdit>("txtRateAmount0").selectAll();
    type("2000\n");
    EXPECT_EQ(text_of("txtSgst0"), "125.00");
    press("Alt+S");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT(r.is_gst, ' ', l.ic, ' ', l.gst, ' ', l.prd_amt, ' ', l.vat_amt) "
                          "FROM return1 r JOIN return2 l USING (return_no)"),
        "N 12.50 0.00 2000.00 125.00");
    // A new note starts again from the company's GST rates.
    press("Esc");
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    EXPECT_TRUE(shows("txtCgst0"));
}

TEST_F(NoteWindow, BalancesReadAsTheirSideOrAsNetAndANoteOpenedCancelledIsNotOfferedForDeletion) {
    // An account whose movements meet its credit opening comes to nothing.
    db.exec("UPDATE led_dbf SET opbalnat = 'C', opbal = 300, cldr = 500, clcr = 200 WHERE ledcode = ?",
            {against});
    db.exec("UPDATE led_dbf SET opbalnat = 'C', opbal = 1000, cldr = 1500, clcr = 200 WHERE ledcode = ?",
            {customer});
    const samples::Saved note = books.credit_note_to(customer, "2025-06-02", against).amount(100).save();
    db.exec("UPDATE return1 SET status = 'X'");
    open(Command{"CN_DN_TO_PARTY", {note.key}});
    EXPECT_EQ(text_of("lblCurBal1"), "Net Balance");
    EXPECT_EQ(text_of("lblCurBal"), "Db. Rs.300.00");
    EXPECT_TRUE(shows("hotCtrl+X"));
    EXPECT_FALSE(shows("hotCtrl+T"));
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
}

} // namespace

namespace {

TEST_F(NoteWindow, TheAccountListsTakeHiddenAccountsToRaiseAgainstAndAnAliasThatRepeatsTheNameOnce) {
    const int old = books.expense("OLD EXPENSE", {{"hidden", "Y"}});
    const int same = books.customer("MAYA STORES", {{"ledalias", "MAYA STORES"}});
    const int aliased = books.customer("NAVYA MEDICALS", {{"ledalias", "NAVYA"}});
    const auto rows_of = [](const std::vector<lookups::VoucherAccount>& accounts, int ledcode) {
        return std::ranges::count(accounts, ledcode, &lookups::VoucherAccount::ledcode);
    };
    EXPECT_EQ(rows_of(notes::against_accounts(db), old), 1);
    const auto parties = notes::note_parties(db, notes::Mode::ToParty, company.year().settings);
    EXPECT_EQ(rows_of(parties, same), 1);
    EXPECT_EQ(rows_of(parties, aliased), 2);
    EXPECT_EQ(rows_of(parties, old), 0);
}

} // namespace

namespace {

TEST_F(NoteWindow, TheAmountBoxLeadsToTheRateThatHasAnAmountAndEscClimbsTheRatesToTheAccount) {
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n");
    find<QWidget>("txtRateAmount2").setFocus();
    type("1000\n");
    EXPECT_EQ(text_of("txtTotal"), "1120.00");
    find<QWidget>("txtAmount").setFocus();
    type("\n");
    EXPECT_EQ(focused(), "txtRateAmount2");
    find<QWidget>("txtCgst2").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtCgst1");
    find<QWidget>("txtCgst0").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtParty1");
    find<QWidget>("txtAmount").setFocus();
    press("Up");
    press("Down");
    EXPECT_EQ(focused(), "txtAmount") << "the arrows never leave the box";
    press("Esc");
    EXPECT_EQ(focused(), "txtParty1");
    EXPECT_EQ(text_of("txtTotal"), "1120.00") << "the rates stay while the Amount box is zero";
}

} // namespace

namespace {

TEST_F(NoteWindow, ADebitNoteToASupplierListsWhatWeOweHimOnceTheNatureIsChosen) {
    const int veda = books.supplier("VEDA LABS");
    books.purchase(veda, "2025-05-05").line("Zinc 20", 10, 50).set("invno", "V/9").save();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("VE\n");
    EXPECT_EQ(lines_of("GrdAdjustment").size(), 1U) << "a credit note to him has only the advance";
    auto& nature = find<ui::ChoiceField>("CBONATURE");
    nature.setCurrentIndex(1);
    emit nature.activated(1);
    EXPECT_THAT(lines_of("GrdAdjustment"), testing::Contains(testing::Truly(
                                               [](const QString& line) { return line.startsWith("V/9|"); })));
}

} // namespace

namespace {

TEST_F(NoteWindow, ANoteOnOrBeforeTheLockDateKeepsItsSaveAndRefusesItInItsOwnWords) {
    const samples::Saved note = books.credit_note_to(customer, "2025-06-02", against).amount(100).save();
    db.exec("UPDATE compinfo SET lock_date = '20250602'");
    session.create_master();
    open(Command{"CN_DN_TO_PARTY", {note.key}});
    EXPECT_TRUE(shows("cmdSave"));
    EXPECT_FALSE(shows("hotCtrl+T"));
    EXPECT_FALSE(shows("hotCtrl+X"));
    find<QWidget>("txtRemark").setFocus();
    type("late");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre(notes::not_allowed));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM narration"), 0) << "the change is not stored";
    EXPECT_EQ(text_of("txtRemark"), "late") << "the note stays on screen";
}

// A new note's dates come from the company's last date, and stay from one note to the next, after a save
// and after Back alike.
TEST_F(NoteWindow, ANewNoteTakesTheCompanysLastDateAndKeepsTheDatesOfTheNoteBefore) {
    db.exec("UPDATE compinfo SET lastdate = '20250715'");
    session.create_master();
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    EXPECT_EQ(text_of("txtDate"), "15/07/25");
    EXPECT_EQ(text_of("txtDocDate"), "15/07/25");
    type("VE\n\n18/07/25\n20/07/25\nCN-1\nRA\n100\n");
    press("Alt+S");
    prompter.take_messages();
    ASSERT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
    EXPECT_EQ(text_of("txtDate"), "20/07/25");
    EXPECT_EQ(text_of("txtDocDate"), "18/07/25");
    find<QWidget>("CMDBACK").setFocus();
    press("Enter");
    press("Alt+N");
    EXPECT_EQ(text_of("txtDate"), "20/07/25") << "Back clears the note but not its dates";
    EXPECT_EQ(text_of("txtDocDate"), "18/07/25");
}

TEST_F(NoteWindow, ANewNoteDatedOnTheLockDateIsRefusedInTheNotesOwnWords) {
    db.exec("UPDATE compinfo SET lock_date = '20250610'");
    session.create_master();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n\n10/06/25\n\nRA\n\n\n");
    find<QWidget>("txtAmount").setFocus();
    type("100\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre(notes::not_allowed));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 0);
    EXPECT_EQ(text_of("txtTotal"), "100.00") << "the entry stays";
}

} // namespace

namespace {

TEST_F(NoteWindow, BackFromTheDateOfANoteFromACompanyPassesOverTheDocumentDate) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n");
    EXPECT_EQ(focused(), "txtDocDate");
    press("Esc");
    EXPECT_EQ(focused(), "txtDate") << "every way out of the document date goes on";
    press("Esc");
    EXPECT_EQ(focused(), "CBONATURE");
}

} // namespace

namespace {

TEST_F(NoteWindow, GoingBackFromTheAccountLeavesItAsItWas) {
    books.expense("SHORT SUPPLY");
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n");
    find<QWidget>("txtParty1").setFocus();
    type("RA\n");
    EXPECT_EQ(text_of("txtParty1"), "RATE DIFFERENCE");
    find<QWidget>("txtParty1").setFocus();
    type("SH");
    press("Shift+Tab");
    EXPECT_EQ(focused(), "txtRefno");
    EXPECT_EQ(text_of("txtParty1"), "RATE DIFFERENCE");
}

} // namespace

namespace {

TEST_F(NoteWindow, APartyMustBeTakenBeforeTheNoteGoesOn) {
    db.exec("UPDATE led_dbf SET org_group = '32' WHERE TRIM(org_group) = '31'");
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Empty not allowed"));
    EXPECT_EQ(focused(), "txtParty");
    press("Esc");
    // Where there are parties, an empty box takes the first, yet Esc leaves a new note that was not typed in.
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    press("Esc");
    EXPECT_THAT(prompter.messages(), IsEmpty());
}

} // namespace

namespace {

TEST_F(NoteWindow, PageDownInThePartyListGoesTwentyTwoRowsFromTheTopRowInView) {
    // Thirty customers after ASHA MEDICALS, named C01 to C30.
    for (int n = 1; n <= 30; ++n)
        books.customer("C" + QString::number(n).rightJustified(2, u'0'));
    reload();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("A");
    press("Home Down Down");
    EXPECT_EQ(text_of("txtParty"), "C02");
    // The first row is still the top one in view, so a page of 22 rows leads to the 23rd.
    press("PgDown");
    EXPECT_EQ(text_of("txtParty"), "C22");
    press("PgUp PgUp");
    EXPECT_EQ(text_of("txtParty"), "ASHA MEDICALS");
}

} // namespace

namespace {

TEST_F(NoteWindow, PageDownInTheReadyRemarksGoesTenRows) {
    for (int n = 1; n <= 15; ++n) {
        const QString number = QString::number(n).rightJustified(2, u'0');
        db.exec("INSERT INTO narr_set (user_code, narration) VALUES (?, ?)",
                {"N" + number, "Remark " + number});
    }
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    find<QWidget>("txtRemark").setFocus();
    press("F3", [&] {
        type("N");
        press("PgDown");
        type("\n");
    });
    EXPECT_EQ(text_of("txtRemark"), "Remark 11") << "from the first, ten rows on";
}

} // namespace

namespace {

TEST_F(NoteWindow, TheListsCriteriaLeadToTheNotesAndEscInTheFirstDateLeavesTheList) {
    const int veda = books.supplier("VEDA LABS");
    books.credit_note_from(veda, "2025-06-02", against).amount(100).set("ref_no", "N1").save();
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    type("01/06\n");
    EXPECT_EQ(focused(), "txtLDate");
    type("30/06\n");
    EXPECT_EQ(focused(), "grdList") << "the last date leads to the notes";
    find<QWidget>("txtLDate").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "grdList") << "Esc too";
    find<QWidget>("txtAccount").setFocus();
    press("Esc");
    EXPECT_TRUE(shows("grdList")) << "Esc in the party steps back";
    EXPECT_EQ(focused(), "txtLDate");
    find<QWidget>("txtAccount").setFocus();
    type("VE\n");
    EXPECT_EQ(focused(), "grdList") << "a party taken";
    click("txtRefNo");
    type("N\n");
    EXPECT_EQ(focused(), "grdList") << "a reference typed";
    EXPECT_EQ(lines_of("grdList").size(), 1u);
    find<QWidget>("txtSDate").setFocus();
    press("Esc");
    EXPECT_FALSE(shows("grdList")) << "Esc in the first date leaves the list";
}

} // namespace

namespace {

// Start-up ends idle, with only New, Edit and Exit offered; a window opened for one note ends on that note.
TEST_F(NoteWindow, StartUpEndsIdleOnExitAndAWindowOpenedForOneNoteShowsIt) {
    const int supplier = books.supplier("VEDA LABS");
    const samples::Saved stored = books.credit_note_from(supplier, "2025-06-02", against).amount(100).save();
    for (const char* code : {"CN_DN_ENTRY", "CN_DN_TO_PARTY"}) {
        open(code);
        EXPECT_EQ(focused(), "cmdExit") << code;
        for (const char* hidden : {"cmdSave", "CMDBACK"})
            EXPECT_FALSE(shows(hidden)) << code << hidden;
        for (const char* shown : {"cmdNew", "cmdList", "cmdExit"})
            EXPECT_TRUE(shows(shown)) << code << shown;
        EXPECT_FALSE(find<QWidget>("txtParty").isEnabled()) << code;
        press("Alt+S");
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1) << code;
        press("Alt+N");
        EXPECT_EQ(focused(), "txtParty") << code;
        EXPECT_TRUE(shows("cmdSave")) << code;
    }
    open(Command{"CN_DN_ENTRY", {stored.key}});
    EXPECT_EQ(focused(), "txtParty");
    EXPECT_EQ(text_of("txtParty").trimmed(), "VEDA LABS");
    EXPECT_TRUE(shows("CMDBACK"));
}

TEST_F(NoteWindow, EscInThePartyOrTheAccountGoesToBackAndBackLeavesANewNoteIdle) {
    books.supplier("VEDA LABS");
    open("CN_DN_ENTRY");
    press("Alt+N");
    type("VE\n\n\n\nR1\n");
    EXPECT_EQ(focused(), "txtParty1");
    press("Esc");
    EXPECT_EQ(focused(), "CMDBACK") << "from the account";
    find<QWidget>("txtParty").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "CMDBACK") << "from the party, nothing asked yet";
    EXPECT_THAT(prompter.messages(), IsEmpty());
    prompter.answers.push_back(Answer::no);
    press("Esc");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    // Idle: no note, the fields locked, only New, Edit and Exit offered, and Esc on Exit leaves.
    EXPECT_EQ(focused(), "cmdExit");
    for (const char* hidden : {"cmdSave", "CMDBACK"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    for (const char* shown : {"cmdNew", "cmdList", "cmdExit"})
        EXPECT_TRUE(shows(shown)) << shown;
    EXPECT_FALSE(find<QWidget>("txtParty").isEnabled());
    EXPECT_TRUE(text_of("txtParty").trimmed().isEmpty());
    press("Alt+S Ctrl+T Ctrl+X");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 0);
    press("Esc");
    EXPECT_EQ(window(), nullptr) << "Esc on Exit leads out";
}

TEST_F(NoteWindow, BackFromAStoredNoteLeavesItIdleAndAWindowOpenedForItClosed) {
    const int supplier = books.supplier("VEDA LABS");
    const samples::Saved stored = books.credit_note_from(supplier, "2025-06-02", against).amount(100).save();
    // From the list, by each key on Back: the note goes, the entry is idle, the keyboard leads out.
    for (const char* on_back : {"Esc", "Return", "Alt+B"}) {
        open("CN_DN_ENTRY");
        press("Alt+N");
        press("Alt+L Return");
        ASSERT_EQ(focused(), "txtParty") << on_back;
        press("Esc");
        ASSERT_EQ(focused(), "CMDBACK") << on_back;
        press(on_back);
        EXPECT_EQ(focused(), "cmdExit") << on_back;
        EXPECT_FALSE(shows("CMDBACK")) << on_back;
        EXPECT_TRUE(text_of("txtParty").trimmed().isEmpty()) << on_back;
        // Edit leads to the list, whose Back leaves the entry idle on Edit; Esc there leaves.
        press("Alt+L");
        ASSERT_TRUE(shows("grdList")) << on_back;
        press("Esc Esc");
        EXPECT_FALSE(shows("grdList")) << on_back;
        EXPECT_EQ(focused(), "cmdList") << on_back;
        press("Esc");
        EXPECT_EQ(window(), nullptr) << on_back;
    }
    // Opened for the one note, as from the outstanding list or a ledger, Back closes the window.
    open(Command{"CN_DN_ENTRY", {stored.key}});
    ASSERT_EQ(focused(), "txtParty");
    press("Esc Esc");
    EXPECT_EQ(window(), nullptr);
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), 1);
}

} // namespace

namespace {

TEST_F(NoteWindow, TheSaleBillNumberIsStoredAsTyped) {
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("AS\n\n10/06/25\n\nRA\n");
    EXPECT_EQ(focused(), "TxtBillNo");
    type(QString::fromUtf8("  a/ß1\n\n100\n"));
    EXPECT_EQ(text_of("TxtBillNo"), QString::fromUtf8("  A/ß1"));
    find<QWidget>("txtRemark").setFocus();
    type("  rate ");
    press("Shift+Tab");
    EXPECT_EQ(text_of("txtRemark"), "rate") << "the remark is kept, and shown, without blanks around it";
    press("Alt+S", [&] { press("Esc"); });
    EXPECT_EQ(db.value<QString>("SELECT doc_no FROM return1"), QString::fromUtf8("  A/ß1"));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'CN'"), "rate");
}

} // namespace
