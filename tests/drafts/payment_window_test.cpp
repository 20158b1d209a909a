/*
 * Drives the supplier payment window by typed keys, shortcuts and clicks, then checks the focused
 * field, the texts on screen, the messages told and the rows left in the database. A payment is
 * either typed and saved, or stored as a row first and opened from the list or through the
 * dispatcher. Replies to questions are queued before the key that raises them, and taking the
 * messages empties them for the next check. A pop-up is worked by the callback handed to the key
 * press that opens it. After a step that settles bills, the purchases' paid figures and the ledger
 * are compared with what the payment should have left.
 */
#include "billprint/ui/windows.h"
#include "db/schema.h"
#include "dispatch/drill_down.h"
#include "drafts/draft.h"
#include "drafts/frozen_save.h"
#include "drafts/list_print.h"
#include "drafts/ui/screens.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "framework/picker.h"
#include "framework/theme.h"
#include "messaging/installation_keys.h"

#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/peer.h"
#include "support/windows/window_test.h"
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PaymentWindow : WindowTest {
    // The body runs after the members declared below are initialised, so supplier already holds
    // its ledger code here.
    PaymentWindow() {
        drafts::add_screens(screens);
        billprint::add_document_screens(screens);
        books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "P-1").save();
        books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 300).set("invno", "P-2").save();
    }

    // The paid figure of each purchase in order of entry: P-1 first, then P-2. A test that adds a
    // purchase gets a further element at the end.
    std::vector<int> paid() { return db.all<int>("SELECT paid_amt FROM purchase ORDER BY pno"); }

    // Initialised before books, and books before the two accounts, because each is built from the
    // one above it. Reordering these members would use them before they exist.
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("VEDA LABS");
    const int bank = books.bank("CITY BANK");
};

TEST_F(PaymentWindow, APaymentTypedByKeysIsSpreadOverBillsSavedListedAndDeleted) {
    open("DD_TO_COMPANY");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(focused(), "txtDate");
    EXPECT_EQ(text_of("lblSno"), "1");
    // A line break in typed text acts as Enter, so one string can fill several fields in a row.
    // The focus checks between the strings pin the order of the fields.
    type("01/06/25\n");
    EXPECT_EQ(focused(), "txtPaidTo");
    // Two letters are enough: the picker highlights the account whose name begins with them, and
    // Enter takes it.
    type("VE\n");
    EXPECT_EQ(focused(), "txtPaidThru");
    EXPECT_EQ(text_of("LblCurBal"), "Cr.Rs.700.00") << "the two purchases";
    type("CI\n");
    EXPECT_EQ(focused(), "cboPaidThru");
    press("Down");
    press("Enter");
    EXPECT_EQ(focused(), "txtChequeNo");
    type("501\n");
    EXPECT_EQ(focused(), "TxtClearingDate");
    type("\n");
    EXPECT_EQ(focused(), "txtAmount");
    // Enter on an empty amount is refused and told. The message is taken at once, so that the
    // later check for no messages at the save is not disturbed by it.
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Amount is Empty"));
    type("500\n");
    EXPECT_EQ(focused(), "edtRemark");
    EXPECT_EQ(text_of("txtTotal"), "500.00");
    // Enter in the remark opens the pop-up that spreads the amount over the bills, since this
    // party is paid bill by bill. The callback runs while the pop-up is open; here it leaves
    // without setting anything. The letters are sent as keys without Shift, which is why the
    // narration is stored as "june".
    press("J U N E Enter", [&] { press("Esc"); });
    EXPECT_EQ(focused(), "edtRemark") << "the pop-up left by its Back, the remark keeps the focus";
    // The second Enter opens the same pop-up again. 400 settles P-1 in full and the remaining 100
    // goes to P-2, which makes up the 500.00 paid and leads the focus to the button that closes
    // it.
    press("Enter", [&] {
        type("400\n100\n");
        EXPECT_EQ(focused(), "cmdContinue");
        press("Enter");
    });
    EXPECT_EQ(focused(), "cmdSave") << "spread out, the payment is saved next";
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    // The two comparisons yield 1 when the stored party and bank are the chosen ones. The clearing
    // date was passed with a bare Enter, and the date of the payment is stored for it.
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', sno, date, paid_to = ?, paid_by = ?, amount, cash_bank, "
                          "cheque, clear_date) FROM draft",
                          {supplier, bank}),
        "1|20250601|1|1|500.00|Q|501|20250601");
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'DR'"), "june");
    EXPECT_THAT(paid(), ElementsAre(400, 100));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_EQ(focused(), "txtDate") << "a new payment follows";
    EXPECT_EQ(text_of("lblSno"), "2");
    EXPECT_EQ(text_of("txtDate"), "01/06/25") << "the date and the mode stay for the next payment";
    EXPECT_EQ(text_of("cboPaidThru").trimmed(), "Cheque");

    press("Alt+L");
    // The columns are party, mode, date, cheque number, amount, the payment's number within its
    // party and the party's running total.
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cheque|01/06/25|501|500.00|1|500.00"));
    // The print offers the list with its columns, or the letter of the highlighted payment without them.
    press("Ctrl+P", [&] {
        EXPECT_TRUE(shows("lstPrnOrder"));
        // The first option chooses the letter in place of the list, which hides the choice of
        // columns.
        find<ui::OptionField>("Optiongroup1").set_index(0);
        EXPECT_FALSE(shows("lstPrnOrder"));
        find<ui::OptionField>("OptPrintType").set_index(0);
        // With the preview ticked, the printed lines land in a text box that the test can read.
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    EXPECT_THAT(find<QPlainTextEdit>("txtLines").toPlainText().toStdString(),
                testing::HasSubstr("A sum of Rs.500.00"));
    press("Esc");
    EXPECT_EQ(focused(), "grdList");
    press("Enter");
    EXPECT_EQ(text_of("txtAmount"), "500.00");
    EXPECT_EQ(text_of("lblSno"), "1");
    // The reply must wait in the queue before Ctrl+X, because the question is asked and answered
    // within that key press.
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("CANCEL\nTHIS\nENTRY", "CANCELLED"));
    // Cancelling takes the 400 and the 100 off the two bills again, while the payment's own row
    // stays.
    EXPECT_THAT(paid(), ElementsAre(0, 0)) << "a cancelled payment settles nothing";
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cheque|01/06/25|501|500.00|0|"))
        << "a cancelled payment is listed, neither counted nor summed";
    press("Enter");
    EXPECT_EQ(text_of("lblMode"), "View Only: Cancelled");
    prompter.answers.push_back(Answer::yes);
    // The same key works both ways: on a cancelled payment it asks to resume the entry. It must be
    // opened from the list again first, as each of these commands returns there.
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("RESUME\nTHIS\nENTRY", "RESUMED"));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    press("Enter");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. 1");
    prompter.answers.push_back(Answer::yes);
    // Unlike cancelling, deleting removes the row itself. The bills end as unpaid as they began,
    // and the ledger must still agree.
    press("Ctrl+T");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft UNION ALL SELECT COUNT(*) FROM rct_det"), 0);
    EXPECT_THAT(paid(), ElementsAre(0, 0));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

TEST_F(PaymentWindow, BillsSettledElsewhereMeanwhileAreReadAgainWhenTheSaveIsRefused) {
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down");
    press("Enter");
    // After the cheque number, the bare Enter passes the clearing date, and 500 goes into the
    // amount.
    type("501\n\n500\n");
    press("Enter", [&] {
        type("400\n100\n");
        press("Enter");
    });
    // Another computer pays 100.00 of P-1 before this payment is saved: the split and the purchase's paid
    // figure, as its save writes them, with the payment itself.
    db.exec("INSERT INTO draft (d_rec_no, dd_nature, date, amount) VALUES (99, 'O', '20250601', 100)");
    db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
            "SELECT 'D', 99, 'P', pno, 100 FROM purchase WHERE invno = 'P-1'");
    db.exec("UPDATE purchase SET paid_amt = 100 WHERE invno = 'P-1'");
    press("Alt+S");
    // 400.00 was typed against P-1, but 400.00 less the 100.00 paid elsewhere leaves 300.00, so
    // the save is refused as a whole and no payment row of its own is left behind.
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("Paid More Than Dues !\nP-1: 300.00 is left to settle."));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft WHERE d_rec_no <> 99"), 0);

    // Reference, bill, paid, rest and the amount set against it: P-1 no longer takes 400.00, P-2 keeps
    // 100.00.
    EXPECT_THAT(cells_of("GrdAdjustment", "P-", {0, 4, 5, 6, 7}),
                ElementsAre("P-1|400.00|100.00|300.00|", "P-2|300.00||300.00|100.00"));
    EXPECT_EQ(focused(), "txtDate");
}

TEST_F(PaymentWindow, TheFreezeOfTheDateIsToldBeforeAnEmptyPaidTo) {
    // The last argument names the column of oth_setting that holds the freeze of payments alone,
    // next to the general all_freez_date.
    drafts_tests::expect_freeze_told_before_empty_account(*this, "DD_TO_COMPANY", "01/06/25",
                                                          "payment_freez_date");
}

TEST_F(PaymentWindow, TheHighlightedAccountShowsItsAddressItsLicenceAndItsBalanceAsItStands) {
    books.supplier("ARUN TRADERS", {{"address2", "STATION ROAD"}, {"tin_vat", "27001"}});
    // The second address line is emptied on purpose: the licence and tax numbers must then move up
    // into its place.
    db.exec("UPDATE led_dbf SET address1 = '12 MG ROAD', address2 = '', dlno = 'MH-20/51', tin_vat = '27456' "
            "WHERE ledcode = ?",
            {supplier});
    open("DD_TO_COMPANY");
    type("01/06/25\n");
    // The labels are sought inside the party's own picker. A label that is hidden or missing reads
    // as empty text, so an expected "" covers both cases.
    const auto line = [&](const char* label) {
        auto* shown = find<ui::Picker>("txtPaidTo").findChild<QLabel*>(label);
        return shown && shown->isVisible() ? shown->text() : QString();
    };
    // ARUN TRADERS sorts before VEDA LABS and is already highlighted, so typing its letter moves
    // nothing. It has no entries, hence the zero balance.
    type("A");
    EXPECT_EQ(text_of("LblCurBal"), "Db.Rs.0.00") << "a letter that keeps the first account highlighted";
    press("Backspace");
    type("VE");
    // Two bills of 400.00 and 300.00 owed to the supplier.
    EXPECT_EQ(text_of("LblCurBal"), "Cr.Rs.700.00");
    EXPECT_EQ(line("LBLADD1"), "12 MG ROAD");
    EXPECT_EQ(line("LBLADD2"), "D.L.No.MH-20/51 TIN(VAT) 27456") << "no gap for the empty second line";
    EXPECT_EQ(line("lbladd3"), "");
    // Home moves the highlight back to ARUN TRADERS without choosing it, and balance and address
    // must change with it. Having no licence number, its line shows the tax number alone.
    press("Home");
    // A debit side with nothing on it shows that side.
    EXPECT_EQ(text_of("LblCurBal"), "Db.Rs.0.00") << "the balance follows the highlight";
    EXPECT_EQ(line("LBLADD1"), "STATION ROAD");
    EXPECT_EQ(line("LBLADD2"), "TIN(VAT) 27001");
}

TEST_F(PaymentWindow, AnAccountChosenByItsAliasIsShownByItsName) {
    // The method 'S' marks a party that is paid as a whole, so Enter in the remark goes on to the
    // save without the pop-up for bills. Many tests below set it to keep the splitting out of
    // their way.
    db.exec("UPDATE led_dbf SET balmthd = 'S', ledalias = 'ALPHA LABS' WHERE ledcode = ?", {supplier});
    open("DD_TO_COMPANY");
    type("01/06/25\nAL\n");
    EXPECT_EQ(text_of("txtPaidTo"), "ALPHA LABS") << "the alias as chosen";
    // The bare Enters after the bank pass the mode of payment and what follows it as they stand;
    // 75 is the amount, and the last Enter leaves the remark.
    type("CI\n\n\n75\n\n");
    press("Alt+S");
    // What is stored is the account's code, the same for alias and name. That is why the alias is
    // no longer known when the payment is opened again.
    EXPECT_EQ(db.value<int>("SELECT paid_to FROM draft"), supplier);
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Home Enter");
    EXPECT_EQ(text_of("txtPaidTo"), "VEDA LABS") << "an opened payment names its party";
}

TEST_F(PaymentWindow, PageDownInTheAccountListsCountsFromTheTopRowInView) {
    // Forty suppliers before VEDA LABS, named S01 to S40.
    for (int n = 1; n <= 40; ++n)
        books.supplier("S" + QString::number(n).rightJustified(2, u'0'));
    open("DD_TO_COMPANY");
    type("01/06/25\n");
    // Home goes to S01 and four steps down reach S05, still within the first page in view.
    press("Home Down Down Down Down");
    EXPECT_EQ(text_of("txtPaidTo"), "S05");
    // The first row is still the top one in view, so a page of 22 rows leads to the 23rd.
    press("PgDown");
    EXPECT_EQ(text_of("txtPaidTo"), "S23");
    press("Left Right");
    EXPECT_EQ(text_of("txtPaidTo"), "S23") << "Left and Right move nothing";
    // Two pages up cover more rows than lie above S23, so the highlight must stop at the first
    // row.
    press("PgUp PgUp");
    EXPECT_EQ(text_of("txtPaidTo"), "S01");
    press("End");
    EXPECT_EQ(text_of("txtPaidTo"), "VEDA LABS");
}

// A typed year is never changed behind the clerk's back: a date outside the year is refused aloud, and the
// date put in its place is the working date for one before the year and the year's last day for one after it.
TEST_F(PaymentWindow, ADateOutsideTheYearIsRefusedAndGivesWayToTheWorkingDateOrTheYearsLastDay) {
    db.exec("UPDATE compinfo SET currdate = '20250610'");
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    // Called after the change to compinfo, so that the window opened next works with the new
    // currdate.
    session.create_master();
    open("DD_TO_COMPANY");
    // Each case gives the date typed, the key that leaves the field and the date put in its place.
    // The year runs from 01/04/25 to 31/03/26: 15/03/25 lies before it and gives the working date
    // 10/06/25, while 05/04/26 lies after it and gives 31/03/26. Enter and Down must both run the
    // check.
    const std::array<const char*, 3> cases[] = {{"15/03/25", "Enter", "10/06/25"},
                                                {"14/03/25", "Down", "10/06/25"},
                                                {"05/04/26", "Enter", "31/03/26"}};
    for (const auto& [typed, key, put] : cases) {
        find<QWidget>("txtDate").setFocus();
        // From the second case on, the field already holds a date; Home sets the caret at its
        // start so that the new one is typed over it.
        press("Home");
        type(typed);
        press(key);
        // Stops the test when no box was shown, because the next lines read the first element.
        ASSERT_EQ(prompter.boxes.size(), 1U) << typed;
        EXPECT_EQ(prompter.boxes[0].title, "Attention");
        EXPECT_EQ(prompter.boxes[0].icon, Icon::none);
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year")) << typed;
        EXPECT_EQ(text_of("txtDate"), put) << typed;
        EXPECT_EQ(focused(), "txtDate") << typed;
    }
    press("Enter");
    EXPECT_EQ(focused(), "txtPaidTo") << "the date put in is taken";
    EXPECT_THAT(prompter.messages(), IsEmpty());
    // What is stored, and shown again, is the date that the clerk saw and took.
    type("VE\nCI\n\n\n75\n\n");
    press("Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT date FROM draft"), "20260331");
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Home Enter");
    EXPECT_EQ(text_of("txtDate"), "31/03/26");
}

// The mouse leaves the date without its test, so the save holds the date to the year as the date does.
TEST_F(PaymentWindow, ASaveRefusesADateOutsideTheYearThatTheMouseLeft) {
    db.exec("UPDATE compinfo SET currdate = '20250610'");
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    session.create_master();
    open("DD_TO_COMPANY");
    // A complete payment under a valid date comes first, so that the date alone can be the reason
    // for the refusals below.
    type("01/06/25\nVE\nCI\n\n\n75\n\n");
    const std::array<const char*, 2> cases[] = {{"15/03/25", "10/06/25"}, {"05/04/26", "31/03/26"}};
    for (const auto& [typed, put] : cases) {
        find<QWidget>("txtDate").setFocus();
        press("Home");
        type(typed);
        // The click goes from the date straight to the save, with no key that would run the
        // field's own check.
        click("cmdSave");
        ASSERT_EQ(prompter.boxes.size(), 1U) << typed;
        EXPECT_EQ(prompter.boxes[0].title, "Attention");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year")) << typed;
        EXPECT_EQ(text_of("txtDate"), put) << typed;
        EXPECT_EQ(focused(), "txtDate") << typed;
        // A refusal must store nothing, not even under the corrected date. The clerk sees the date
        // put in and has to ask for the save again.
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0) << typed;
    }
    // A save asked for on leaving refuses it alike, and the window stays.
    find<QWidget>("txtDate").setFocus();
    press("Home");
    type("15/03/25");
    // The Yes asks for the save on the way out. As that save is refused, leaving is given up too,
    // and the focus returns to the date.
    prompter.answers.push_back(Answer::yes);
    click("cmdExit");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes", "Date is Out of Financial Year"));
    EXPECT_EQ(text_of("txtDate"), "10/06/25");
    EXPECT_EQ(focused(), "txtDate");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0);
    click("cmdSave");
    EXPECT_EQ(db.value<QString>("SELECT date FROM draft"), "20250610") << "the date put in is saved";
}

TEST_F(PaymentWindow, PlusAndMinusStopAtTheYearsEndsInTheDateButNotInTheClearingDate) {
    open("DD_TO_COMPANY");
    // The first day of the year: minus would lead to 31/03/25, outside it, and is ignored, whereas
    // plus goes on to the next day.
    type("01/04/25");
    type("-");
    EXPECT_EQ(text_of("txtDate"), "01/04/25");
    type("+");
    EXPECT_EQ(text_of("txtDate"), "02/04/25");
    find<QWidget>("txtDate").setFocus();
    press("Home");
    type("31/03/26");
    type("+");
    EXPECT_EQ(text_of("txtDate"), "31/03/26");
    // The box is enabled directly, without first choosing a mode of payment that opens it.
    find<QWidget>("TxtClearingDate").setEnabled(true);
    find<QWidget>("TxtClearingDate").setFocus();
    type("31/03/26");
    // A cheque may clear after the year has ended, so the step from 31/03/26 to 01/04/26 is
    // allowed here, though the date of the payment stopped at the same day.
    type("+");
    EXPECT_EQ(text_of("TxtClearingDate"), "01/04/26");
}

TEST_F(PaymentWindow, ARangeOfBlankChequesIsSavedAtOnceAndTheCountOfPaymentsLeavesThemOut) {
    open("BLANK_CHQ_ENTRY");
    EXPECT_EQ(focused(), "txtDate");
    type("01/06/25\nVE\nCI\n\n");
    EXPECT_EQ(focused(), "txtChequeNo");
    // From 0101 to 0152 are 52 cheques, counting both ends, which is over the limit of 50. The
    // focus returns to the first number.
    type("0101\n0152\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Total no. of Cheques over 50..."));
    EXPECT_EQ(focused(), "txtChequeNo");
    // The bare Enter keeps the first number 0101, and 0103 ends the range at three cheques. BOOK
    // is the remark.
    type("\n0103\nBOOK\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    // Each number of the range becomes a row of its own with an amount of zero. The leading zero
    // is dropped, and the serial numbers start at 1.
    EXPECT_THAT(db.all<QString>("SELECT CONCAT(sno, ':', cheque, ':', cash_bank, ':', amount) FROM draft "
                                "ORDER BY d_rec_no"),
                ElementsAre("1:101:Q:0.00", "2:102:Q:0.00", "3:103:Q:0.00"));
    EXPECT_EQ(text_of("lblSno"), "4");
    EXPECT_FALSE(shows("txtAmount"));
    // The next range starts after the bank's latest cheque where the company numbers them on.
    db.exec("UPDATE ask_field SET cheq_incr_by = 'Y'");
    session.create_master();
    type("01/06/25\nVE\nCI\n");
    // 103 is the highest number just saved for this bank, so 104 is offered.
    EXPECT_EQ(find<QLineEdit>("txtChequeNo").text().trimmed(), "104");
    // Going to the list leaves the half-typed range behind; this answers the question whether to
    // save it.
    prompter.answers = {Answer::no};

    // The second cheque is realised: it shows its amount once set so, and joins the payments.
    press("Alt+L Down Enter");
    prompter.take_messages();
    EXPECT_EQ(text_of("txtChequeNo"), "102");
    EXPECT_FALSE(shows("txtAmount"));
    find<QWidget>("cboChkStatus").setFocus();
    // Setting the status to realised is what brings up the amount, so this must come before
    // anything is typed into it.
    press("Down");
    ASSERT_TRUE(shows("txtAmount"));
    find<QWidget>("txtAmount").setFocus();
    type("250\n");
    find<QWidget>("edtRemark").setFocus();
    // Once realised, the cheque settles bills like any payment: the whole 250 is set against P-1.
    press("Enter", [&] {
        type("250\n");
        press("Enter");
    });
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(amount, ':', cash_bank) FROM draft WHERE cheque = '102'"),
              "250.00:Q");
    EXPECT_THAT(paid(), ElementsAre(250, 0));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THAT(lines_of("grdList"), testing::SizeIs(2)) << "the realised cheque has left the blank ones";
    press("Alt+B Alt+X");

    open("DD_TO_COMPANY");
    // Three blank cheques were stored and one was realised, so one payment counts and the next is
    // number 2.
    EXPECT_EQ(text_of("lblSno"), "2") << "blank cheques are no payments; the realised one is";
}

TEST_F(PaymentWindow, AChequeNumberIssuedBeforeIsCountedAndTotalled) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    // Two payments already carry cheque 501 of this bank, 200 and 300, together 500.
    for (const int amount : {200, 300}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250520"},
                   {"paid_to", supplier},
                   {"paid_by", bank},
                   {"amount", amount},
                   {"cash_bank", 'Q'},
                   {"cheque", "501"}},
                  "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    type("501\n");
    // The number is warned about but not refused, since one cheque may pay several entries. With
    // two stored uses, the payment being typed is the third.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Cheque No.501 has already been issued earlier"));
    EXPECT_EQ(text_of("Label18"), "( 3rd times)");
    type("\n100\n");
    // The total includes the payment on screen: 200 + 300 stored and 100 just typed make 600.00.
    EXPECT_EQ(text_of("TxtChqAmt"), "600.00");

    // A stored payment was counted when it was new: it warns no more, and its total leaves itself out once.
    prompter.answers = {Answer::no};
    // End goes to the last row of the list, which holds the 200.00 payment, as the check below
    // makes sure.
    press("Alt+L End Enter");
    prompter.take_messages();
    ASSERT_EQ(text_of("txtAmount"), "200.00");
    find<QWidget>("txtChequeNo").setFocus();
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(text_of("Label18"), "");
    press("Enter Enter");
    // The stored 200.00 is on screen and in the table. Counted once, it gives 200 + 300 = 500.00;
    // counted twice, it would give 700.00.
    EXPECT_EQ(text_of("TxtChqAmt"), "500.00");
}

TEST_F(PaymentWindow, TheChequeNumberOfferedFollowsTheBankChosenLastAndATypedOneStays) {
    const int zenith = books.bank("ZENITH BANK");
    // The numbers are stored with leading zeros but offered without them, one higher: 000123 leads
    // to 124 and 000777 to 778.
    for (const auto& [paid_by, cheque] : {std::pair{bank, "000123"}, std::pair{zenith, "000777"}}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250520"},
                   {"paid_to", supplier},
                   {"paid_by", paid_by},
                   {"amount", 100},
                   {"cash_bank", 'Q'},
                   {"cheque", cheque}},
                  "d_rec_no = ?", {key});
    }
    const int empty_bank = books.bank("ARCH BANK");
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    EXPECT_EQ(text_of("txtChequeNo"), "124") << "the company numbers cheques on";
    press("Down Enter");
    // Goes back to the bank and chooses another, leaving the rest of the payment as typed.
    const auto choose_bank = [&](const char* letters) {
        find<QWidget>("txtPaidThru").setFocus();
        type(QString(letters) + "\n");
    };
    choose_bank("ZE");
    EXPECT_EQ(text_of("txtChequeNo"), "778") << "the first bank's number gives way to the second's";
    // This bank has no payments, so there is no number to go on from. The box must be emptied, or
    // the cheque would carry a number of the bank chosen before.
    choose_bank("AR");
    EXPECT_EQ(text_of("txtChequeNo"), "") << "a bank that wrote no cheque leaves none of another's";
    ASSERT_NE(empty_bank, 0);
    choose_bank("CI");
    EXPECT_EQ(text_of("txtChequeNo"), "124") << "the company numbers cheques on";
    find<QWidget>("txtChequeNo").setFocus();
    // The three Backspaces remove the offered 124 so that 900 is the clerk's own entry. From here
    // on, a change of bank must no longer touch the number.
    press("End Backspace Backspace Backspace");
    type("900");
    EXPECT_EQ(text_of("txtChequeNo"), "900");
    choose_bank("ZE");
    EXPECT_EQ(text_of("txtChequeNo"), "900") << "a number the clerk typed stays";
}

TEST_F(PaymentWindow, BlankChequesGiveWayOnlyToTheNumberAndBankTheyWereAskedAbout) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    // An amount of 0 with a cheque number makes each of these a blank cheque waiting to be used.
    for (const char* cheque : {"501", "502"}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250520"},
                   {"paid_to", supplier},
                   {"paid_by", bank},
                   {"amount", 0},
                   {"cash_bank", 'Q'},
                   {"cheque", cheque}},
                  "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    find<QWidget>("txtChequeNo").setFocus();
    // Selects the number already offered, so that the typed 501 replaces it.
    press("Ctrl+A");
    // This Yes holds for cheque 501 of this bank alone.
    prompter.answers.push_back(Answer::yes);
    type("501\n");
    EXPECT_THAT(prompter.take_messages(),
                testing::Contains("Blank Cheque Entry Found for this Cheque\nRemove it"));
    // The number is changed after the answer was given. A save that acted on the old answer would
    // remove blank cheque 501, although the payment now uses 502.
    find<QLineEdit>("txtChequeNo").clear();
    find<QWidget>("txtChequeNo").setFocus();
    type("502");
    find<QWidget>("txtAmount").setFocus();
    type("90");
    press("Alt+S");
    // Both blank cheques must remain: 501 because it is no longer the number used, and 502 because
    // removing it was never agreed to.
    EXPECT_THAT(db.all<QString>("SELECT cheque FROM draft WHERE amount = 0 ORDER BY cheque"),
                ElementsAre("501", "502"))
        << "the number changed since the answer, nothing gives way";
    EXPECT_EQ(db.value<QString>("SELECT cheque FROM draft WHERE amount = 90"), "502");
}

TEST_F(PaymentWindow, TheChequeIsOfferedForPrintingAfterTheSaveAloneAndNotAfterAQuickSave) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    // This setting turns on the question about printing the cheque after a save; the other tests
    // that save a cheque are not asked.
    db.exec("UPDATE oth_setting SET rcptpos_askmr_chq_prn = 'NNY'");
    session.create_master();
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    type("501\n\n700\n");
    EXPECT_EQ(focused(), "edtRemark");
    press("Enter");
    EXPECT_EQ(focused(), "cmdSave") << "past the remark of a party paid as a whole, the payment is saved";
    // The bank has no cheque format yet, so even a Yes prints nothing. The payment is stored all
    // the same, as the count below shows.
    prompter.answers.push_back(Answer::yes);
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Print Cheque", "No Cheque Format Found"));
    ASSERT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 1);

    press("Alt+L Enter");
    // This button saves and keeps the payment on screen, unlike Alt+S, which returns to the list.
    // The question belongs to the latter alone.
    click("cmdS");
    EXPECT_THAT(prompter.take_messages(), IsEmpty()) << "a quick save stays on the payment and asks nothing";
    EXPECT_EQ(text_of("txtAmount"), "700.00");
    prompter.answers.push_back(Answer::no);
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Print Cheque"));

    // With the bank's format the crossing is asked next, in front of the list the payment returned to.
    db.insert("chq_bank", {{"bank_code", bank}, {"f_name", "CITY"}});
    press("Enter");
    prompter.answers.push_back(Answer::yes);
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Print Cheque"));
    EXPECT_EQ(form().objectName(), "FRMCHQPRINTCRT");
}

TEST_F(PaymentWindow, StepsGoByDateOrWithinTheParty) {
    const int other = books.supplier("ALPHA");
    // Neither party is paid bill by bill, so that a payment is saved without spreading it.
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode IN (?, ?)", {supplier, other});
    // The party's payments of 10 and 30 enclose the other party's 20, so a step by date and a step
    // within the party lead to different payments.
    for (const auto& [party, date, amount] :
         {std::tuple{supplier, "20250601", 10}, std::tuple{other, "20250602", 20},
          std::tuple{supplier, "20250603", 30}}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update(
            "draft",
            {{"date", date}, {"paid_to", party}, {"paid_by", bank}, {"amount", amount}, {"cash_bank", 'C'}},
            "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    // End is the oldest row, as the list runs newest first.
    press("Alt+L End Enter");
    EXPECT_EQ(text_of("txtAmount"), "10.00") << "the list is newest first; the steps go by date all the same";
    find<QWidget>("edtRemark").setFocus();
    type("KEPT");
    click("cmdS");
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'DR'"), "KEPT");
    EXPECT_EQ(text_of("lblMode"),
              "Saved Entry No. " + QString::number(db.value<int>("SELECT MIN(d_rec_no) FROM draft")))
        << "the payment stays on screen";
    click("cmdDnext");
    EXPECT_EQ(text_of("txtAmount"), "20.00");
    // Back to the 10.00, so that the step within the party starts from the same payment as the
    // step by date did.
    click("cmdDback");
    click("cmdPnext");
    EXPECT_EQ(text_of("txtAmount"), "30.00") << "the other party's payment is passed by";
    // At the last payment the step changes nothing. It is told as a notice, which needs no answer
    // and is kept apart from the messages.
    click("cmdDnext");
    EXPECT_EQ(text_of("txtAmount"), "30.00");
    EXPECT_THAT(prompter.notices, ElementsAre("Last Invoice..."));

    // A change saved on the way to the next payment leaves that one to return to the list after its own save.
    click("cmdDback");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("25");
    // The Yes first stores 25 for the payment being left, then the step goes on to the 10.00.
    prompter.answers.push_back(Answer::yes);
    click("cmdDback");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    EXPECT_EQ(text_of("txtAmount"), "10.00");
    EXPECT_EQ(db.value<int>("SELECT amount FROM draft WHERE paid_to = ?", {other}), 25);
    // The save asked for during the step must not decide what this one does: the payment now on
    // screen still goes back to the list when saved.
    press("Alt+S");
    EXPECT_EQ(focused(), "grdList");

    // Without an SMS account nothing is sent.
    press("Alt+L");
    click("cmdSms");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Invalid ID or Password"));
    click("cmdChqPrint");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("No Cheque Format Found"))
        << "a bank without a cheque format prints nothing";
    EXPECT_EQ(form().objectName(), "frmDraftList");
}

TEST_F(PaymentWindow, TheSmsReachesBothMobilesAndARefusalIsToldForEachNumber) {
    db.exec("UPDATE led_dbf SET balmthd = 'S', mobile1 = '98220', mobile2 = '98221' WHERE ledcode = ?",
            {supplier});
    // The active text holds a placeholder that is filled with the amount of the payment when the
    // message is sent.
    db.insert("smslist", {{"smstype", "C"}, {"is_active", "Y"}, {"smstext", "Paid Rs.<XXXAMOUNT,6>"}});
    // A local peer answers for the web service. Its address and certificate file are stored before
    // the window is used, so that the sending reaches it.
    Peer web{"web"};
    settings.installation().set_value(messaging::keys::web_service.key, web.address());
    settings.installation().set_value(messaging::keys::ca_file.key, web.ca_file());
    Setting row = settings.row();
    row.brax_id = "asha";
    row.smsid = "USER";
    row.senderid = "SENDER";
    settings.save(row);
    // The reply is a refusal, and both numbers receive it.
    web.reply("send2_user_sms.php", "0 no balance");
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n\n\n1234.50\n\n");
    press("Alt+S");
    press("Alt+L");
    click("cmdSms");
    // A refusal for the first number must not stop the second, and each failure is told by its
    // number.
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("The SMS to 98220 was not sent.", "The SMS to 98221 was not sent."));
    const QStringList sent = web.requests();
    ASSERT_EQ(sent.size(), 2);
    // The amount 1234.50 goes out rounded, as 1235, and the blank in the text is encoded as %20.
    EXPECT_THAT(sent[0].toStdString(), testing::HasSubstr("mobno=98220&textsms=Paid%20Rs.1235."));
    EXPECT_THAT(sent[1].toStdString(), testing::HasSubstr("mobno=98221&"));
}

TEST_F(PaymentWindow, AFrozenPaymentOpensForViewingOnlyAndAFrozenDateIsRefusedAndMovedOn) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    const int frozen = db.insert("draft", {{"dd_nature", 'O'}});
    // Dated on the very day of the payments' freeze, so this also checks that the freeze includes
    // its last day.
    db.update("draft", {{"date", "20250430"}, {"paid_to", supplier}, {"paid_by", bank}, {"amount", 10}},
              "d_rec_no = ?", {frozen});
    // Two freezes are set, and the later one, 30/04/25 for payments, is the one that the message
    // names.
    db.exec("UPDATE oth_setting SET all_freez_date = '20250331', payment_freez_date = '20250430'");
    open("DD_TO_COMPANY");
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Home Enter");
    EXPECT_EQ(text_of("lblMode"), "View Only: Data is Freezed");
    EXPECT_FALSE(shows("cmdS"));
    // Neither key may raise a question. No reply is queued, and the payment must still stand
    // uncancelled.
    press("Ctrl+T Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), IsEmpty()) << "neither Delete nor Cancel is offered";
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft WHERE dd_status <> 'X'"), 1);

    click("CMDNEW");
    EXPECT_EQ(focused(), "txtDate");
    // The last frozen day is refused and replaced by the day after it, 01/05/25. The focus stays,
    // so that the clerk confirms the new date.
    type("30/04/25\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data is Freezed upto 30/04/2025"));
    EXPECT_EQ(text_of("txtDate"), "01/05/25");
    EXPECT_EQ(focused(), "txtDate");
    type("\n");
    EXPECT_EQ(focused(), "txtPaidTo") << "the day after the freeze is taken";
}

TEST_F(PaymentWindow, TheListIsNarrowedByDraftAndChequeNumberAndSortedByItsHeadings) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    // Draft numbers 123 and 124 share a beginning and so do two cheque numbers, but just the first
    // payment meets both "12" and "4".
    for (const auto& [date, amount, dd_no, cheque] :
         {std::tuple{"20250601", 10, "123", "45"}, std::tuple{"20250602", 30, "124", "99"},
          std::tuple{"20250603", 20, "200", "45"}}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", date},
                   {"paid_to", supplier},
                   {"paid_by", bank},
                   {"amount", amount},
                   {"cash_bank", 'D'},
                   {"dd_no", dd_no},
                   {"cheque", cheque}},
                  "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    press("Alt+L");
    // Reads the amount, the fifth column, from each line. The amounts differ, so they stand for
    // the payments in the checks below.
    const auto amounts = [&] {
        QStringList shown;
        for (const QString& line : lines_of("grdList"))
            shown << line.section('|', 4, 4);
        return shown;
    };
    EXPECT_THAT(amounts(), ElementsAre("20.00", "30.00", "10.00"));
    EXPECT_EQ(text_of("lblListSummary"), "Total :    3 Entries");
    find<QWidget>("txtAccount").setFocus();
    type("VE\n");
    EXPECT_EQ(focused(), "grdList") << "a party chosen, the list follows";
    EXPECT_THAT(amounts(), ElementsAre("20.00", "30.00", "10.00"));
    find<QWidget>("txtDDNo").setFocus();
    // The list narrows while the number is typed, without Enter: 123 and 124 begin with 12, and
    // 200 does not.
    type("12");
    EXPECT_THAT(amounts(), ElementsAre("30.00", "10.00"));
    find<QWidget>("TXTCHQNO").setFocus();
    type("4");
    EXPECT_THAT(amounts(), ElementsAre("10.00")) << "both numbers must begin so";
    find<QWidget>("grdList").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "txtAccount") << "Esc goes back to the first criterion given";
    EXPECT_EQ(text_of("lblListSummary"), "Total :    1 Entries");
    find<QWidget>("txtDDNo").setFocus();
    // With the draft number emptied, the cheque number still applies and leaves the two payments
    // that have cheque 45.
    press("Backspace Backspace");
    EXPECT_THAT(amounts(), ElementsAre("20.00", "10.00"));
    // Headings are counted from 0, so 4 is the amount. The order changes while the narrowing by
    // cheque stays.
    find<ui::GridView>("grdList").click_heading(4);
    EXPECT_THAT(amounts(), ElementsAre("10.00", "20.00")) << "by amount, the smallest first";

    // Enter goes from a number to the list. Shown again, it has forgotten the numbers but keeps its order.
    find<QWidget>("TXTCHQNO").setFocus();
    press("Enter");
    EXPECT_EQ(focused(), "grdList");
    // Opening a payment is what makes the chosen order last: shown again, the list is still by
    // amount, now with all three payments.
    press("Enter");
    press("Alt+L");
    EXPECT_EQ(text_of("txtDDNo"), "");
    EXPECT_EQ(text_of("TXTCHQNO"), "");
    EXPECT_THAT(amounts(), ElementsAre("10.00", "20.00", "30.00"));
    EXPECT_EQ(find<ui::GridView>("grdList").current_line(), 0) << "on the payment last opened";
    find<ui::GridView>("grdList").click_heading(2);
    EXPECT_THAT(amounts(), ElementsAre("20.00", "30.00", "10.00"));
    // Leaves the list without opening a payment, so the order by date just chosen is dropped and
    // the one by amount returns.
    click("cmdListBack");
    press("Alt+L");
    EXPECT_THAT(amounts(), ElementsAre("10.00", "20.00", "30.00"))
        << "an order chosen without opening a payment lasts while the list is shown";

    // Saved, a payment opened from the list returns to it.
    press("Down Enter");
    press("Alt+S");
    EXPECT_EQ(focused(), "grdList");
    EXPECT_EQ(find<ui::GridView>("grdList").current_line(), 1);
}

TEST_F(PaymentWindow, TheClearingDateOfADraftIsGivenByItsTick) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    // The modes run from cash through cheque to draft, so two steps down choose the draft.
    press("Down Down Enter");
    EXPECT_EQ(focused(), "txtChequeNo");
    // A draft takes two numbers, 77 for the cheque and DD9 for the draft itself.
    type("77\nDD9\n");
    EXPECT_EQ(focused(), "ChkCleared") << "the keys pass the clearing date of a draft by";
    EXPECT_FALSE(find<QWidget>("TxtClearingDate").isEnabled());
    // The tick puts in the date of the payment and taking it off empties the date again. A third
    // Space sets it once more, so that the stored row has a clearing date.
    press("Space");
    EXPECT_EQ(text_of("TxtClearingDate"), "01/06/25");
    press("Space");
    EXPECT_EQ(text_of("TxtClearingDate"), "//");
    press("Space Enter");
    EXPECT_EQ(focused(), "txtAmount");
    type("500\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', cash_bank, cheque, dd_no, clear_date) FROM draft"),
              "D|77|DD9|20250601");

    // A new payment in cash drops the numbers typed for another mode, which stays from the last payment.
    type("01/06/25\nVE\nCI\n");
    press("Enter");
    type("78\n");
    find<QWidget>("cboPaidThru").setFocus();
    // Two steps up lead from the draft, kept from the last payment, to cash. Cash has no cheque
    // number, so 78 must not be stored with it.
    press("Up Up");
    find<QWidget>("edtRemark").setFocus();
    EXPECT_EQ(text_of("txtChequeNo"), "");
    EXPECT_FALSE(find<QWidget>("txtChequeNo").isEnabled());

    // Ticking the clearing of a transfer keeps the numbers typed for it.
    find<QWidget>("cboPaidThru").setFocus();
    // Four steps down from cash reach NEFT.
    press("Down Down Down Down");
    ASSERT_EQ(text_of("cboPaidThru").trimmed(), "NEFT");
    find<QWidget>("txtChequeNo").setFocus();
    type("79");
    find<QWidget>("txtDraftNo").setFocus();
    type("UTR5");
    find<QWidget>("ChkCleared").setFocus();
    // Ticking fills in the clearing date and must not treat that as a change of mode, which would
    // drop 79 and UTR5.
    press("Space");
    EXPECT_EQ(text_of("txtChequeNo"), "79");
    EXPECT_EQ(text_of("txtDraftNo"), "UTR5");
}

TEST_F(PaymentWindow, EscAndShiftTabGoBackToTheModeOrTheClearingDateAndFromTheDateToBack) {
    open("DD_TO_COMPANY");
    // The first Esc goes to the Back button and not out of the window, so one stray key cannot
    // close it.
    press("Esc");
    EXPECT_EQ(focused(), "CMDBACK") << "Esc in the date stays in the window";
    find<QWidget>("txtDate").setFocus();
    type("01/06/25\nVE\nCI\n");
    // Esc from Back leaves the window, but not before the payment typed is offered for saving.
    find<QWidget>("txtDate").setFocus();
    press("Esc");
    // The first Esc from the date asks nothing. The reply is for the second one, pressed on Back,
    // which offers to save what was typed.
    prompter.answers.push_back(Answer::no);
    press("Esc");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    EXPECT_EQ(focused(), "txtChequeNo");
    // For a cheque, the clearing date can be filled in and is therefore a stop on the way back.
    // For a draft it is disabled, and the same keys go straight to the mode, as the loop below
    // checks.
    press("Shift+Tab");
    EXPECT_EQ(focused(), "TxtClearingDate") << "a cheque's number goes back to its clearing date";
    press("Esc");
    EXPECT_EQ(focused(), "cboPaidThru");
    press("Down Enter");
    EXPECT_EQ(text_of("cboPaidThru").trimmed(), "Draft");
    EXPECT_EQ(focused(), "txtChequeNo");
    for (const char* back : {"Esc", "Shift+Tab"}) {
        find<QWidget>("txtChequeNo").setFocus();
        press(back);
        EXPECT_EQ(focused(), "cboPaidThru") << back << " from a draft's cheque number";
    }
}

TEST_F(PaymentWindow, BackLeavesAnOpenedPaymentForTheListAndANewOneForAFreshForm) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    const int key = db.insert("draft", {{"dd_nature", 'O'}});
    db.update(
        "draft",
        {{"date", "20250601"}, {"paid_to", supplier}, {"paid_by", bank}, {"amount", 10}, {"cash_bank", 'C'}},
        "d_rec_no = ?", {key});
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\n");
    // The typed payment is dropped on a No and the form emptied, but the window stays open.
    prompter.answers.push_back(Answer::no);
    click("CMDBACK");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    EXPECT_EQ(text_of("txtPaidTo"), "");
    EXPECT_EQ(focused(), "txtDate");

    press("Alt+L Enter");
    ASSERT_EQ(text_of("txtAmount"), "10.00");
    EXPECT_EQ(focused(), "txtDate");
    press("Esc Esc");
    EXPECT_EQ(focused(), "grdList") << "Esc from the date and then from Back";
    press("Enter");
    // Nothing was changed in the opened payment, so Back asks no question and shows the list
    // again.
    click("CMDBACK");
    EXPECT_EQ(focused(), "grdList");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    click("cmdListBack");
    EXPECT_EQ(text_of("lblMode"), "New Entry") << "back from the list, a fresh form";
    EXPECT_EQ(text_of("txtAmount"), "");

    // Opens one payment by its key, the "D" standing before it, in a window of its own. Having
    // come from no list, that window has none to return to.
    dispatch::switch_prog(session, "D" + QString::number(key), "");
    const ui::Window* served = window();
    ASSERT_EQ(text_of("txtAmount"), "10.00");
    click("CMDBACK");
    EXPECT_NE(window(), served) << "a window opened for one payment closes";
}

TEST_F(PaymentWindow, AnotherMonthTypedIntoTheFirstDateEmptiesTheSecondWhichThenTakesItsMonthEnd) {
    open("DD_TO_COMPANY");
    press("Alt+L");
    // "//" is how an empty date box reads.
    EXPECT_EQ(text_of("txtSDate"), "//") << "the dates start empty, for the whole year";
    EXPECT_EQ(text_of("txtLDate"), "//");
    find<QWidget>("txtSDate").setFocus();
    // The tab leaves the first date and fills the empty second one with the end of the same month.
    type("10/04/25\t");
    EXPECT_EQ(text_of("txtLDate"), "30/04/25");
    find<QWidget>("txtSDate").setFocus();
    press("Home");
    type("05/04/25");
    EXPECT_EQ(text_of("txtLDate"), "30/04/25") << "the month of the first date as it was";
    press("Home");
    // With half a month typed it cannot be told whether the month changes, so the second date must
    // wait. The next digit makes it February, which differs from April.
    type("15/0");
    EXPECT_EQ(text_of("txtLDate"), "30/04/25") << "the month is not typed yet";
    type("2");
    EXPECT_EQ(text_of("txtLDate"), "//") << "another month typed";
    // Completing the year and leaving the field fills in the month's end again, the 28th in 2026.
    type("/26\t");
    EXPECT_EQ(text_of("txtLDate"), "28/02/26");
    find<QWidget>("txtLDate").setFocus();
    // A second date chosen by the clerk, not the month's end. It must survive a new first date of
    // the same month.
    type("20/02/26");
    find<QWidget>("txtSDate").setFocus();
    type("10/02/26\t");
    EXPECT_EQ(text_of("txtLDate"), "20/02/26") << "a second date of the same month stays";
    find<QWidget>("txtSDate").setFocus();
    press("Home");
    // Same month but a year later: comparing the month alone would wrongly keep 20/02/26, which
    // lies before the first date.
    type("10/02/27");
    EXPECT_EQ(text_of("txtLDate"), "//") << "a year after the second date's";
}

TEST_F(PaymentWindow, TheListWearsTheInnerFormsBackground) {
    // Two different colours, one for the entry form and one for the form inside it, so that a
    // mix-up of the two shows.
    db.exec("UPDATE back_color SET frm_other = ?, frm_in_other = ?",
            {ui::to_stored(QColor(10, 20, 30)), ui::to_stored(QColor(200, 210, 220))});
    session.create_setting();
    open("DD_TO_COMPANY");
    EXPECT_EQ(find<QWidget>("frmDraft").palette().color(QPalette::Window), QColor(10, 20, 30));
    press("Alt+L");
    EXPECT_EQ(find<QWidget>("frmDraftList").palette().color(QPalette::Window), QColor(200, 210, 220));
}

TEST_F(PaymentWindow, AnEarlierYearsPaymentsAreListedOpenedAndPrintedFromItsOwnBooks) {
    // The companies form a chain by backcode, from 1 (25-26) to 2 (24-25) to 3 (23-24). The
    // database of the third is dropped, so its year is still offered but cannot be read.
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    // The year before that is listed, but its books are gone.
    company.add_company(3, financial_year_of(day("2023-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 3 WHERE ccode = 2");
    company.master().exec(("DROP DATABASE " + db::company_database(company.base_name(), 3)).toStdString());
    samples::Books old(last);
    const int old_supplier = old.supplier("OLD PHARMA");
    const int old_bank = old.bank("OLD BANK");
    // Inside the loop, books is the connection of one year and hides the fixture's member of the
    // same name. The key of a payment is therefore given out by that year's own database.
    for (const auto& [books, party, paid_by, date, amount] :
         {std::tuple{&last, old_supplier, old_bank, "20250310", 900},
          std::tuple{&db, supplier, bank, "20250601", 100}}) {
        const int key = books->insert("draft", {{"dd_nature", 'O'}});
        books->update("draft",
                      {{"date", date},
                       {"paid_to", party},
                       {"paid_by", paid_by},
                       {"amount", amount},
                       {"cash_bank", 'C'}},
                      "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|01/06/25||100.00|1|100.00"));
    auto& grid = find<ui::GridView>("grdList");
    // Sorts by amount first, so that the check after the change of year proves that the order is
    // set anew.
    grid.click_heading(4);
    find<QWidget>("cmbYear").setFocus();
    press("Down");
    // The order is optional and must be there before the next lines read its column.
    ASSERT_TRUE(grid.sort_order());
    EXPECT_EQ(grid.sort_order()->column, 2) << "another year is listed newest first";
    EXPECT_TRUE(grid.sort_order()->descending);
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PHARMA|Cash|10/03/25||900.00|1|900.00"))
        << "without dates, the whole year";
    find<QWidget>("txtSDate").setFocus();
    // The day and month typed are placed within the year listed: 1 June of 24-25 is 01/06/24, and
    // the range that follows ends with that month.
    type("01/06/25\t");
    EXPECT_THAT(lines_of("grdList"), IsEmpty()) << "a June of that year holds none";
    find<QWidget>("txtSDate").setFocus();
    // The typed year 99 is ignored, because 15 March falls in 2025 within 24-25.
    type("15/03/99\n");
    EXPECT_EQ(text_of("txtSDate"), "15/03/25") << "that year's days take a day and month";
    find<QWidget>("txtSDate").setFocus();
    type("01/04/24\t31/03/25\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PHARMA|Cash|10/03/25||900.00|1|900.00"));
    EXPECT_EQ(focused(), "grdList") << "the dates given, the list follows";
    // A year whose books are gone leaves the year shown before.
    find<QWidget>("cmbYear").setFocus();
    // One year further back is the company whose database was dropped. The choice returns to 24-25
    // and its list stays as it was.
    press("Down");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data for Financial Year 23-24 Does Not Exist"));
    EXPECT_EQ(text_of("cmbYear"), "24-25");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PHARMA|Cash|10/03/25||900.00|1|900.00"));
    press("Ctrl+P", [&] {
        find<ui::OptionField>("Optiongroup1").set_index(0);
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    // The party's name exists in the older books alone, so the letter must have been read from
    // them.
    EXPECT_THAT(find<QPlainTextEdit>("txtLines").toPlainText().toStdString(),
                testing::HasSubstr("To: OLD PHARMA"));
    press("Esc");
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("lblMode"), "View Only: Earlier Year");
    EXPECT_EQ(text_of("txtAmount"), "900.00");
    press("Alt+X");
    press("Alt+X");

    // A report of that year opens its payment from its books, and the list keeps to them.
    dispatch::switch_prog(session, "D1", "", &last);
    EXPECT_EQ(text_of("lblMode"), "View Only: Earlier Year");
    EXPECT_EQ(text_of("txtAmount"), "900.00");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PHARMA|Cash|10/03/25||900.00|1|900.00"));
    press("Alt+B Alt+X");

    // A year whose books are gone gives way to the open one.
    open("DD_TO_COMPANY");
    press("Alt+L");
    find<QWidget>("cmbYear").setFocus();
    press("Down");
    find<QWidget>("txtSDate").setFocus();
    type("01/04/24\t31/03/25\n");
    // The year disappears while it is the one listed, so there are no books left to fall back on
    // but the open year's.
    last.exec("DROP DATABASE " + db::quoted_name(last.database()));
    find<QWidget>("cmbYear").setFocus();
    // Up and Down again make the window open the year's books anew, which now fails.
    press("Up Down");
    EXPECT_THAT(prompter.take_messages(), testing::Contains("Data for Financial Year 24-25 Does Not Exist"));
    EXPECT_EQ(text_of("cmbYear"), "25-26");
    EXPECT_THAT(lines_of("grdList"), IsEmpty()) << "the earlier year's payments are read no more";
    find<QWidget>("txtSDate").setFocus();
    // The open year's payment appears once dates of its own year are typed.
    type("01/04/25\t31/03/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|01/06/25||100.00|1|100.00"));
}

/// A payment that another program dated after the year's last day counts on that day in every report, so the
/// list offers it wherever its dates reach that day, and the user can open it, put it in the year and cancel
/// it. Paid 100 on 01/06/25 and 250 on 03/04/26: the second is his second payment, 350 in all.
TEST_F(PaymentWindow, APaymentDatedAfterTheYearIsListedOpenedCorrectedAndCancelled) {
    // Both payments are saved through the sample books, and the second is dated three days after
    // the year's end.
    books.payment(supplier, "2025-06-01", 100).save();
    const int late = books.payment(supplier, "2026-04-03", 250).save().key;
    open("DD_TO_COMPANY");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|03/04/26||250.00|2|350.00",
                                                 "VEDA LABS|Cash|01/06/25||100.00|1|100.00"));
    find<QWidget>("txtSDate").setFocus();
    type("01/04/25\t31/03/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|03/04/26||250.00|2|350.00",
                                                 "VEDA LABS|Cash|01/06/25||100.00|1|100.00"))
        << "the year's last day takes it";
    find<QWidget>("txtSDate").setFocus();
    // The late payment counts on 31/03/26, so a range that ends in February must leave it out.
    type("01/04/25\t28/02/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|01/06/25||100.00|1|100.00"));
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t31/03/26\n");
    // Listed alone, the payment is still the second with 350.00 in all: number and running total
    // count the party's payments of the year, not just those within the dates.
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|03/04/26||250.00|2|350.00"));
    press("Enter");
    // The payment opens for editing, not for viewing, although its date lies outside the year.
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. " + QString::number(late));
    EXPECT_EQ(text_of("txtAmount"), "250.00");
    find<QWidget>("txtDate").setFocus();
    type("31/03/26\n");
    press("Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT date FROM draft WHERE d_rec_no = ?", {late}), "20260331");
    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t31/03/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|31/03/26||250.00|2|350.00"));
    // Puts the date back beyond the year, so that the cancelling is tried on a payment that was
    // not corrected first.
    db.exec("UPDATE draft SET date = '20260403' WHERE d_rec_no = ?", {late});
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t31/03/26\n");
    press("Enter");
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("CANCEL\nTHIS\nENTRY", "CANCELLED"));
    EXPECT_EQ(db.value<QString>("SELECT dd_status FROM draft WHERE d_rec_no = ?", {late}), "X");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|03/04/26||250.00|0|"));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

TEST_F(PaymentWindow, ThePurchasesThatNameTheChequeAreShownAndAnotherPartysPointedOut) {
    const int other = books.supplier("ALPHA");
    // Another party's purchase names the cheque in small letters and P-2 names it in capitals.
    // Both must be found for the number typed.
    books.purchase(other, "2025-05-04")
        .line("Zinc 20", 1, 50)
        .set("invno", "A-9")
        .set("chq_dd_no", "ch501")
        .save();
    db.exec("UPDATE purchase SET chq_dd_no = 'CH501' WHERE invno = 'P-2'");
    // Without this setting the purchases are not looked up; it is followed by create_master so
    // that the window knows it.
    db.exec("UPDATE ask_field SET ask_pur_ddno = 'Y'");
    session.create_master();
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    type("ch501\n");
    // A message is given for the other party's purchase alone. The party's own P-2 is expected and
    // just listed, and the list below shows both, the later purchase first.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("This Cheque Found for ALPHA Inv.NoA-9"));
    EXPECT_THAT(lines_of("GrdPurDet"), ElementsAre("04/05/2025|A-9|50.00", "03/05/2025|P-2|300.00"));
    find<QWidget>("txtChequeNo").setFocus();
    press("Ctrl+A");
    type("777\n");
    // No purchase names 777, so the list of the number before must disappear.
    EXPECT_FALSE(shows("GrdPurDet"));
}

TEST_F(PaymentWindow, ACarriedPaymentKeepsAllButItsSettlementAndItsDateBeforeTheYear) {
    // As the carry writes a copy: its link before its amounts, so that the server already sees a copy.
    const int key = db.insert("draft", {{"dd_nature", 'O'}});
    // The link row marks the payment as carried over from the year before. Everything checked
    // below depends on it.
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", key}});
    db.update(
        "draft",
        {{"date", "20250320"}, {"paid_to", supplier}, {"paid_by", bank}, {"amount", 400}, {"cash_bank", 'C'}},
        "d_rec_no = ?", {key});
    dispatch::switch_prog(session, "D" + QString::number(key), "");
    EXPECT_EQ(text_of("lblMode"), "Saved Entry No. " + QString::number(key));
    find<QWidget>("txtAmount").setFocus();
    // The typed digit is ignored: a carried payment keeps its amount, and below it keeps its party
    // in the same way.
    type("9");
    EXPECT_EQ(text_of("txtAmount"), "400.00");
    find<QWidget>("txtPaidTo").setFocus();
    type("CI");
    EXPECT_EQ(text_of("txtPaidTo"), "VEDA LABS");
    find<QWidget>("edtRemark").setFocus();
    // The settlement stays open to change, so the 400 can be set against P-1 of this year.
    press("Enter", [&] {
        type("400\n");
        press("Enter");
    });
    press("Alt+S");
    // 20/03/25 lies before the year and would be refused for a new payment.
    EXPECT_THAT(prompter.take_messages(), IsEmpty()) << "its date before the year stands";
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', date, paid_to = ?, amount) FROM draft", {supplier}),
              "20250320|1|400.00");
    EXPECT_THAT(paid(), ElementsAre(400, 0));
}

TEST_F(PaymentWindow, TheLetterPrintsWithoutTheListsColumnsAndStoresNone) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    const int key = db.insert("draft", {{"dd_nature", 'O'}});
    db.update(
        "draft",
        {{"date", "20250601"}, {"paid_to", supplier}, {"paid_by", bank}, {"amount", 70}, {"cash_bank", 'C'}},
        "d_rec_no = ?", {key});
    // Called for its effect: the rows of the list's columns must exist before the UPDATE below can
    // switch them off.
    drafts::payment_list_columns(db);
    db.exec("UPDATE rpt_fld_order SET print_this = 'N' WHERE prog_name = 'PAYMENT TO SUPPLIER LIST'");
    // Reads name, place and print flag of each column, so that a change to any of them by the
    // printing shows in the comparison.
    const auto stored = [&] {
        return db.all<QString>("SELECT CONCAT(fldname, order_no, print_this) FROM rpt_fld_order "
                               "WHERE prog_name = 'PAYMENT TO SUPPLIER LIST' ORDER BY fldid");
    };
    const std::vector<QString> before = stored();
    open("DD_TO_COMPANY");
    press("Alt+L");
    press("Ctrl+P", [&] {
        // With every column switched off the list itself cannot be printed, and the dialog stays
        // open. The letter chosen next does not use the columns and prints.
        click("cmdOk");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("No Column To Print"));
        find<ui::OptionField>("Optiongroup1").set_index(0);
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    EXPECT_THAT(find<QPlainTextEdit>("txtLines").toPlainText().toStdString(), testing::HasSubstr("Rs.70.00"));
    EXPECT_EQ(stored(), before);
    press("Esc");
    // The letter chosen last time is not remembered: the dialog opens with the list and its
    // columns again.
    press("Ctrl+P", [&] {
        EXPECT_TRUE(shows("lstPrnOrder")) << "the print key starts at the list";
        press("Esc");
    });
}

TEST_F(PaymentWindow, TheListIsNarrowedToABranch) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int north = db.insert("branch", {{"br_name", "NORTH"}});
    db.insert("branch", {{"br_name", "SOUTH"}});
    session.create_master();
    // NORTH and SOUTH are inserted one after the other, so SOUTH has the next key.
    for (const auto& [amount, branch] : {std::pair{10, north}, std::pair{20, north + 1}}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", supplier},
                   {"paid_by", bank},
                   {"amount", amount},
                   {"cash_bank", 'C'},
                   {"br_code", branch}},
                  "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    // Entry form and list both have a field of this name, so each is sought within its own form.
    auto& entry_branch = *find<QWidget>("frmDraft").findChild<ui::ChoiceField*>("cboBranch");
    EXPECT_EQ(entry_branch.count(), 2) << "the entry offers the branches alone";
    EXPECT_EQ(entry_branch.currentText(), "NORTH");
    press("Alt+L");
    EXPECT_THAT(lines_of("grdList"), testing::SizeIs(2));
    auto& branches = *find<QWidget>("frmDraftList").findChild<ui::ChoiceField*>("cboBranch");
    branches.setFocus();
    // The list's choice starts with an entry for all branches, which the entry form lacks; one
    // step down is therefore NORTH.
    press("Down");
    EXPECT_EQ(branches.currentText(), "NORTH");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|01/06/25||10.00|1|10.00"));
    press("Up");
    EXPECT_THAT(lines_of("grdList"), testing::SizeIs(2)) << "All lists every branch";

    // An opened payment shows its own branch, and keeps it when saved.
    find<QWidget>("grdList").setFocus();
    // Both payments have the same date, so their order is not taken for granted: the 20.00 is
    // looked for and reached from whichever end it is on.
    press(lines_of("grdList").front().contains("20.00") ? "Home Enter" : "End Enter");
    ASSERT_EQ(text_of("txtAmount"), "20.00");
    EXPECT_EQ(find<QWidget>("frmDraft").findChild<ui::ChoiceField*>("cboBranch")->currentText(), "SOUTH");
    click("cmdS");
    EXPECT_EQ(db.value<int>("SELECT br_code FROM draft WHERE amount = 20"), north + 1);
    press("Alt+B");
    click("cmdListBack");
    press("Alt+N");
    EXPECT_EQ(focused(), "cboBranch") << "a new payment starts at its branch";
    EXPECT_EQ(find<ui::ChoiceField>("cboBranch").currentText(), "SOUTH") << "the branch last shown stays";
}

TEST_F(PaymentWindow, TheListIsNarrowedToThePartyPaidNotToAnAccountPaidThrough) {
    const int other = books.supplier("ALPHA");
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode IN (?, ?)", {supplier, other});
    // The second payment goes to ALPHA with VEDA LABS as the account paid through. Matching either
    // side would list both payments.
    for (const auto& [party, through, amount] :
         {std::tuple{supplier, bank, 10}, std::tuple{other, supplier, 20}}) {
        const int key = db.insert("draft", {{"dd_nature", 'O'}});
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", party},
                   {"paid_by", through},
                   {"amount", amount},
                   {"cash_bank", 'T'}},
                  "d_rec_no = ?", {key});
    }
    open("DD_TO_COMPANY");
    press("Alt+L");
    find<QWidget>("txtAccount").setFocus();
    type("VE\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Transfer|01/06/25||10.00|1|10.00"));
}

TEST_F(PaymentWindow, APaymentGoneMeanwhileIsToldOfAndLeftOutOfTheList) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    std::vector<int> keys;
    for (const int amount : {10, 20}) {
        keys.push_back(db.insert("draft", {{"dd_nature", 'O'}}));
        db.update("draft",
                  {{"date", "20250601"},
                   {"paid_to", supplier},
                   {"paid_by", bank},
                   {"amount", amount},
                   {"cash_bank", 'C'}},
                  "d_rec_no = ?", {keys.back()});
    }
    open("DD_TO_COMPANY");
    press("Alt+L");
    ASSERT_THAT(lines_of("grdList"), testing::SizeIs(2));
    // Removes the 20.00 behind the list's back, while its row is still shown and highlighted.
    db.exec("DELETE FROM draft WHERE d_rec_no = ?", {keys.back()});
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("This Entry No Longer Exists"));
    EXPECT_EQ(focused(), "grdList");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("VEDA LABS|Cash|01/06/25||10.00|1|10.00"));

    // Gone while on screen, it is neither saved, deleted nor cancelled: the list is shown again without it.
    for (const char* command : {"Alt+S", "Ctrl+T", "Ctrl+X"}) {
        press("Enter");
        ASSERT_EQ(text_of("txtAmount"), "10.00");
        db.exec("DELETE FROM draft WHERE d_rec_no = ?", {keys.front()});
        // Just the delete needs a reply here. Because its question is among the messages, the
        // check below looks for the notice among them and not for an exact list.
        if (QString(command).startsWith("Ctrl+T"))
            prompter.answers.push_back(Answer::yes);
        press(command);
        EXPECT_THAT(prompter.take_messages(), testing::Contains("This Entry No Longer Exists")) << command;
        EXPECT_EQ(focused(), "grdList") << command;
        // The list is read again, not shown as it was, so it is empty after the only payment left
        // was removed.
        EXPECT_THAT(lines_of("grdList"), IsEmpty()) << command;
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0) << command;
        // The payment comes back for the next command.
        db.exec("INSERT INTO draft (d_rec_no, sno, dd_nature, date, paid_to, paid_by, amount, cash_bank) "
                "VALUES (?, '1', 'O', '20250601', ?, ?, 10, 'C')",
                {keys.front(), supplier, bank});
        // Leaves the list and enters it anew, so that the restored payment is read before the next
        // command is tried.
        click("cmdListBack");
        press("Alt+L");
    }
}

} // namespace

namespace {

TEST_F(PaymentWindow, EscStepsBackThroughTheListsCriteriaAndLeavesTheListFromTheFirstDate) {
    open("DD_TO_COMPANY");
    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    // A line break in the first date leads to the second one, not yet to the list.
    type("01/06/25\n");
    EXPECT_EQ(focused(), "txtLDate");
    press("Esc");
    EXPECT_EQ(focused(), "txtSDate") << "from the last date to the first";
    EXPECT_TRUE(shows("grdList"));
    press("Esc");
    EXPECT_FALSE(shows("grdList")) << "from the first date out of the list";
}

} // namespace

namespace {

TEST_F(PaymentWindow, TheChequeNumberIsStoredAsItsBoxShowsIt) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    open("DD_TO_COMPANY");
    type("01/06/25\nVE\nCI\n");
    press("Down Enter");
    EXPECT_EQ(focused(), "txtChequeNo");
    // The number begins with a blank and holds a letter that turns into two when capitalised.
    // Trimming or changing the case before storing would make the row differ from the box.
    type(QString::fromUtf8(" 5ß\n\n100\n"));
    EXPECT_EQ(text_of("txtChequeNo"), QString::fromUtf8(" 5ß"));
    EXPECT_EQ(focused(), "edtRemark");
    // The remark is treated differently from the number: the blanks around it are dropped on
    // leaving the field.
    type("  june ");
    press("Enter");
    EXPECT_EQ(text_of("edtRemark"), "june") << "the remark is kept, and shown, without blanks around it";
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT cheque FROM draft"), QString::fromUtf8(" 5ß"));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration"), "june");
}

} // namespace

namespace {

TEST_F(PaymentWindow, AStepFromAPaymentLoweredBelowItsSplitsSavesNothingAndStays) {
    const samples::Saved bill = books.purchase(supplier, "2025-05-04").line("Zinc 20", 1, 500).save();
    // The payment is set against the bill in full, so its split of 500.00 leaves no room to lower
    // the amount.
    const samples::Saved first =
        books.payment(supplier, "2025-06-01", "500.00").settles(bill, "500.00").save();
    // A later payment gives the step something to go to; otherwise staying in place would prove
    // nothing.
    books.payment(supplier, "2025-06-02", "50.00").advance("50.00").save();
    open("DD_TO_COMPANY");
    press("Alt+L End Enter");
    ASSERT_EQ(text_of("txtAmount"), "500.00");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("450");
    // 500.00 stays set against the bill, above the 450.00 paid: the step asks, refuses, and stays.
    prompter.answers.push_back(Answer::yes);
    click("cmdDnext");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes", "Can't Save\nCheck Adjustment"));
    EXPECT_EQ(text_of("txtAmount"), "450.00") << "the payment on screen keeps what was typed";
    EXPECT_EQ(db.value<QString>("SELECT amount FROM draft WHERE d_rec_no = ?", {first.key}), "500.00");
    // The Save itself keeps its own word for the same payment.
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Amount Not Adjusted Properly"));
    EXPECT_EQ(db.value<QString>("SELECT amount FROM draft WHERE d_rec_no = ?", {first.key}), "500.00");
}

} // namespace

namespace {

TEST_F(PaymentWindow, EscAloneLeadsOutOfANewAStoredAndADrilledPayment) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {supplier});
    const samples::Saved stored = books.payment(supplier, "2025-06-01", "10.00").save();
    open("DD_TO_COMPANY");
    // The helper presses Esc until the window is left and returns how often that took.
    EXPECT_EQ(drafts_tests::escapes_out(*this), 2) << "a new payment: to Back, then out";
    open("DD_TO_COMPANY");
    press("Alt+L Enter");
    ASSERT_EQ(text_of("txtAmount"), "10.00");
    // The number of criteria passed on the way is not pinned here, just that the way is longer
    // than for a new payment.
    EXPECT_GT(drafts_tests::escapes_out(*this), 2)
        << "a stored payment: to Back, the list, its criteria, a fresh form, out";
    dispatch::switch_prog(session, "D" + QString::number(stored.key), "");
    ASSERT_EQ(text_of("txtAmount"), "10.00");
    EXPECT_EQ(drafts_tests::escapes_out(*this), 2) << "a window opened for one payment: to Back, then closed";
    EXPECT_THAT(prompter.messages(), IsEmpty());
}

} // namespace

namespace {

/// A payment of 500 to Veda (bills P-1 400 and P-2 300) that stands on account whole, whether another program
/// realised its blank cheque or the window saved it on account, is opened again and set 400 against P-1: the
/// payment keeps 500 set, 400 of it on P-1 and 100 on account, P-1 is paid 400, and neither the running
/// totals nor the balance correction find anything else to say.
TEST_F(PaymentWindow, APaymentStandingOnAccountIsSetAgainstABillWhenOpenedAgain) {
    for (const bool blank_cheque : {true, false}) {
        SCOPED_TRACE(blank_cheque ? "a blank cheque realised elsewhere" : "saved on account");
        // The round before left a payment and 400 paid on P-1. Both paid figures go back to zero,
        // so that each round starts from the same open bills.
        db.exec("DELETE FROM draft");
        db.exec("UPDATE purchase SET paid_amt = 0");
        db.exec("UPDATE bpurchase SET paid_amt = 0");
        int key = 0;
        if (blank_cheque) {
            const drafts::Draft blank{
                .date = QDate(2025, 6, 1), .paid_to = supplier, .paid_by = bank, .mode = 'Q'};
            // A range of one cheque; at() fails loudly if no row was stored, so that no wrong key
            // is used below.
            key = drafts::save_blank_cheques(company.year(), blank, drafts::cheque_range("0301", "0301"))
                      .d_rec_nos.at(0);
            // Written straight to the table, as another program would do it, without the window
            // and its splitting.
            db.exec("UPDATE draft SET amount = 500 WHERE d_rec_no = ?", {key});
        } else {
            open("DD_TO_COMPANY");
            type("01/06/25\n");
            type("VE\n");
            type("CI\n");
            press("Down");
            press("Enter");
            type("501\n\n500\n");
            press("Enter", [&] {
                // Set against nothing, the whole payment goes on the advance above the first bill.
                press("Up");
                type("500\n");
                EXPECT_EQ(focused(), "cmdContinue");
                press("Enter");
            });
            press("Alt+S");
            ASSERT_THAT(prompter.take_messages(), IsEmpty());
            press("Esc");
            key = db.value<int>("SELECT d_rec_no FROM draft");
        }
        // Both ways must lead to the same start: a single split of type A, on account, holding the
        // whole 500.00.
        ASSERT_EQ(db.all<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det"),
                  (std::vector<QString>{"A 500.00"}));
        dispatch::switch_prog(session, "D" + QString::number(key), "");
        ASSERT_EQ(text_of("txtAmount"), "500.00");
        find<QWidget>("edtRemark").setFocus();
        press("Enter", [&] {
            // The last column is the amount set. It starts with 500.00 on the advance and nothing
            // on either bill.
            EXPECT_THAT(lines_of("grdAdjustment"),
                        ElementsAre("ADVANCE|ADVANCE||||0.00|0.00|0.00|500.00",
                                    "P-1|02/05/25|02/05|/|02/05|400.00|0.00|400.00|0.00",
                                    "P-2|03/05/25|03/05|/|03/05|300.00|0.00|300.00|0.00"));
            // The clerk lowers the advance to 100 and sets 400 against P-1.
            type("100\n400\n");
            EXPECT_EQ(focused(), "cmdContinue");
            press("Enter");
        });
        press("Alt+S");
        EXPECT_THAT(prompter.take_messages(), IsEmpty());
        // Type A is the part on account and P the part against a purchase. The old split of 500.00
        // must be lowered, not kept next to the new ones.
        EXPECT_EQ(db.all<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det ORDER BY sorc_type"),
                  (std::vector<QString>{"A 100.00", "P 400.00"}));
        EXPECT_EQ(db.value<int>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {key}), 500);
        EXPECT_THAT(paid(), ElementsAre(400, 0));
        EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
        EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
        // Taken before the correction, which works out the balances anew. A difference afterwards
        // would mean that the save had kept a running figure wrongly.
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(session.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), IsEmpty());
        // Leaves the window, so that the next round opens its own.
        press("Esc");
    }
}

} // namespace
