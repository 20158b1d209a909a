/*
 * Drives the receipt window as a clerk would, with typed text, key presses and clicks, and
 * compares what its boxes, labels and list show with what the draft, rct_det and c_order tables
 * hold. The tests share a fixture with a party that owes two bills, a party kept on balance only,
 * and a bank. Settings are stored before reload() or before the window is opened, and an answer is
 * queued in the prompter before the key that raises its question. Messages pile up until
 * take_messages() takes them, so one left untaken turns up in a later check.
 */
#include "dispatch/drill_down.h"
#include "drafts/frozen_save.h"
#include "drafts/ui/screens.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "messaging/installation_keys.h"
#include "platform/files.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "support/peer.h"
#include "support/windows/window_test.h"

#include <QLineEdit>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members are initialised in the order in which they stand, before the constructor's body
// runs: books needs db, and asha, bharat and bank need books. Moving db or books below the
// accounts would make their initialisers use a member that is not yet there.
struct ReceiptWindow : WindowTest {
    ReceiptWindow() {
        // The screens are registered here, before a test can call open() with the window's name.
        drafts::add_screens(screens);
        // Two bills of 400 and 300 make up the 700.00 that the window shows as this party's debit
        // balance. S-1 is the older and is stored first, so it also stands first in paid() and in
        // the grid of bills.
        books.sale(asha, "2025-05-02").line("Zinc 20", 1, 400).set("bill_no", "S-1").save();
        books.sale(asha, "2025-05-03").line("Zinc 20", 1, 300).set("bill_no", "S-2").save();
    }

    // What is settled on each bill, in the order in which the bills were stored. With the
    // fixture's two sales the first figure belongs to S-1 and the second to S-2; a test that saves
    // a further sale gets a longer list.
    std::vector<int> paid() { return db.all<int>("SELECT paid_amt FROM c_order ORDER BY order_no"); }

    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("ASHA MEDICALS");
    // The balmthd of 'S' makes this a party on balance only: its receipts go from the remark to
    // Save with no dialog for spreading the amount over bills. ASHA MEDICALS lacks it, so tests
    // that want a plain receipt from her set it first.
    const int bharat = books.customer("BHARAT STORES", {{"balmthd", 'S'}});
    const int bank = books.bank("CITY BANK");
};

// One cash receipt and one cheque go through their whole life here, each stage building on the
// rows that the one before it left. The numbers expected late in the test, such as the total of
// 800.00 (500.00 and 300.00), therefore depend on the amounts typed at its start.
TEST_F(ReceiptWindow, CashAndChequeReceiptsAreTypedSpreadSavedListedCancelledAndDeleted) {
    open("DD_FROM_PARTY");
    EXPECT_THAT(prompter.messages(), IsEmpty());
    EXPECT_EQ(focused(), "txtDate");
    EXPECT_EQ(text_of("lblSno"), "1");
    // A line break in typed text acts as Enter and moves the focus on, so one string can fill
    // several fields. The number of breaks has to match the fields that the current mode and
    // settings show; one too many or too few puts the rest into the wrong boxes.
    type("01/06/25\n");
    EXPECT_EQ(focused(), "cboPaidThru");
    EXPECT_EQ(text_of("txtPaidThru"), db.value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = 1"))
        << "cash goes into the cash account";
    press("Enter");
    EXPECT_EQ(focused(), "txtPaidBy") << "cash has no clearing date";
    type("AS\n");
    EXPECT_EQ(focused(), "txtAmount");
    EXPECT_EQ(text_of("LblCurBal"), "Db. Rs. 700.00");
    // Enter on the empty amount is refused and the focus stays, which is why the 500 can be typed
    // next without going back to the box.
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Amount is Empty"));
    type("500\n");
    EXPECT_EQ(focused(), "edtRemark");
    // The last Enter leaves the remark and opens the dialog for spreading the amount. The function
    // passed to press() works in that dialog while it is open; the checks after the call run once
    // it has closed.
    press("J U N E Enter", [&] {
        // 400 settles S-1 in full and 100 goes to S-2, which still has 200 open. Together they use
        // up the receipt's 500, and the focus moves on to Continue.
        type("400\n100\n");
        EXPECT_EQ(focused(), "cmdContinue");
        press("Enter");
    });
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    // CONCAT_WS leaves out NULL values but keeps empty strings. The empty place between 2 and 1
    // therefore shows that dd_no is stored as an empty string for cash; a NULL would shorten the
    // row by one field. The comparison with the party's key yields 1 when it matches, so the
    // expected text needs no key in it.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', sno, dd_nature, date, paid_by = ?, paid_to, amount, "
                                "cash_bank, cash_bank1, dd_no, mr_no) FROM draft",
                                {asha}),
              "1|I|20250601|1|1|500.00|C|2||1");
    EXPECT_THAT(paid(), ElementsAre(400, 100));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_EQ(focused(), "cboPaidThru") << "a new receipt follows, from the mode";
    EXPECT_EQ(text_of("txtDate"), "01/06/25") << "the date stays for the next receipt";
    EXPECT_EQ(text_of("lblSno"), "2");

    // A cheque from a party kept on balance only.
    press("Down Enter");
    EXPECT_EQ(focused(), "TxtClearingDate");
    EXPECT_EQ(text_of("Label8"), "Cheque No.:");
    // Enter takes the clearing date as the box offers it. The row stored below has 20250601 there,
    // the date of the receipt itself.
    press("Enter");
    type("BH\n");
    EXPECT_EQ(focused(), "txtPaidThru");
    // The fields in turn: the account paid into, amount, cheque number, cheque date, the bank's
    // name and an empty remark. No dialog follows the remark, because this party is kept on
    // balance only.
    type("CI\n300\n123456\n30/05/25\nsbi\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    // The cheque differs from the cash receipt in both mode columns: Q and 1 here, C and 2 there.
    // The bank typed as sbi is stored in capitals, and the cheque keeps its own date of 30 May
    // beside the receipt's 1 June.
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', sno, paid_by = ?, paid_to = ?, amount, cash_bank, "
                          "cash_bank1, dd_no, dd_date, bank, clear_date, mr_no) FROM draft WHERE sno = '2'",
                          {bharat, bank}),
        "2|1|1|300.00|Q|1|123456|20250530|SBI|20250601|2");
    EXPECT_EQ(text_of("cboPaidThru").trimmed(), "Cheque") << "the mode stays, with the clearing date";
    EXPECT_EQ(text_of("TxtClearingDate"), "01/06/25");
    EXPECT_EQ(text_of("txtDraftNo"), "") << "the instrument goes";

    press("Alt+L");
    // Both receipts are of the same date, and the later one stands first. The seven fields are the
    // columns of the list; the second is empty for both parties, and the fifth is empty for cash,
    // which has no instrument number.
    EXPECT_THAT(lines_of("grdList"), ElementsAre("BHARAT STORES||Cheque|01/06/25|123456|300.00|2",
                                                 "ASHA MEDICALS||Cash|01/06/25||500.00|1"));
    EXPECT_EQ(text_of("lblListSummary"), "2 Records    Total : 800.00");
    find<QWidget>("txtDDNo").setFocus();
    // The list narrows while the number is typed. The cheque's 123456 begins with 12 but not with
    // 124, so this entry finds nothing, and taking the 4 away brings the cheque back.
    type("124");
    EXPECT_EQ(text_of("lblListSummary"), "0 Records") << "no total while there is none";
    press("Backspace");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("BHARAT STORES||Cheque|01/06/25|123456|300.00|2"));
    press("Enter");
    EXPECT_EQ(focused(), "grdList") << "on to the receipts found";
    find<QWidget>("txtDDNo").setFocus();
    // Two characters, 12, are still in the box. Removing them lifts the filter, so that the cash
    // receipt is in the list again and Down can reach it on the second row.
    press("End Backspace Backspace");
    find<QWidget>("grdList").setFocus();
    press("Down Enter");
    EXPECT_EQ(text_of("txtAmount"), "500.00");
    EXPECT_EQ(text_of("lblSno"), "1");
    // The question is put and answered inside press(), so the answer has to wait in the queue
    // beforehand.
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("CANCEL\nTHIS\nENTRY", "CANCELLED"));
    EXPECT_THAT(paid(), ElementsAre(0, 0)) << "a cancelled receipt settles nothing";
    // The cancel went back to the list, from which the same receipt is opened again. It is now for
    // viewing only, yet Ctrl+X still works on it and offers to resume, so the one key turns the
    // state both ways.
    press("Down Enter");
    EXPECT_EQ(text_of("lblMode"), "View Only: Cancelled");
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("RESUME\nTHIS\nENTRY", "RESUMED"));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    press("Down Enter");
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+T");
    // The row that remains is the cheque. The splits in rct_det all came from the cash receipt, as
    // the cheque's party has none, so deleting that receipt has to leave the table empty.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

TEST_F(ReceiptWindow, AFrozenDateIsRefusedWhereItStandsAndTheEntryStaysOpen) {
    // The freeze includes the day it names: with 5 June stored, 3 June is refused and the box is
    // set to 6 June, the first open day. reload() has to follow the change and come before the
    // date is typed.
    db.exec("UPDATE oth_setting SET rec_freez_date = '20250605'");
    reload();
    open("DD_FROM_PARTY");
    type("03/06/25\n");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Data is Freezed upto 05/06/2025"));
    EXPECT_EQ(text_of("txtDate"), "06/06/25");
    EXPECT_EQ(focused(), "txtDate");
    // The first Enter takes the date of 06/06/25 that the refusal put there, and the second takes
    // cash as the mode. The row stored below carries that corrected date.
    type("\n\nBH\n25\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(date, ':', amount) FROM draft"), "20250606:25.00");

    // A receipt of a frozen date opens for viewing only, with neither Delete nor Cancel.
    const int frozen = db.insert("draft", {{"sno", "9"}, {"dd_nature", 'I'}});
    // The row is written straight to the table because the window would refuse its date. 3 June
    // lies within the freeze that ends on 5 June, while the receipt saved above, of 6 June, lies
    // just outside it.
    db.update("draft",
              {{"date", "20250603"}, {"paid_to", 1}, {"paid_by", bharat}, {"amount", 5}, {"cash_bank", 'C'}},
              "d_rec_no = ?", {frozen});
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    // The list runs from the newest to the oldest, so End lands on the receipt of 3 June.
    press("End Enter");
    EXPECT_EQ(text_of("txtAmount"), "5.00");
    EXPECT_EQ(text_of("lblMode"), "View Only: Data is Freezed");
    EXPECT_FALSE(shows("cmdSave"));
    // No answer is queued: both keys must be ignored without a question, which the empty list of
    // messages shows.
    press("Ctrl+T Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    press("Esc Alt+N");
    EXPECT_EQ(text_of("txtDate"), "03/06/25") << "the date shown last stays, as a new receipt's does";
    // Home puts the cursor at the start of the box, so that the new date is typed over the one
    // that stayed. That date is a frozen one and has to go before the entry can continue.
    press("Home");
    type("06/06/25\n");

    // With the print question on, No prints nothing and says nothing more.
    db.exec("UPDATE oth_setting SET rcptpos_askmr_chq_prn = 'NY'");
    reload();
    // The focus stands on the mode already, since the date was typed with its Enter above. The
    // string therefore starts with one Enter, not the two needed when the date is still to be
    // passed.
    type("\nBH\n15\n\n");
    prompter.answers.push_back(Answer::no);
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Print Receipt"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 3) << "the frozen one too";

    // Yes prints at once as the print choices stand: here a text preview, chosen on an earlier print.
    press("Alt+L Enter");
    // The choices made in this print dialog are kept. The save further down asks only whether to
    // print and then uses them without opening the dialog again, so this step has to come before
    // it.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        press("Alt+O");
    });
    press("Esc Alt+N");
    type("\n\nBH\n35\n\n");
    prompter.answers.push_back(Answer::yes);
    press("Alt+S");
    press("Esc");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Print Receipt"));
    // The opened receipt was printed earlier in this test, for another amount. Looking for 35.00
    // makes sure that the text comes from the receipt just saved and not from that earlier print.
    EXPECT_TRUE(QString(platform::read_file(QDir(settings.rep_path()).filePath("DDPRN.TXT")))
                    .contains("A sum of Rs.:35.00"));
}

TEST_F(ReceiptWindow, TheFreezeOfTheDateIsToldBeforeAnEmptyParty) {
    // A save can break two rules at once, a frozen date and a missing party, and the clerk should
    // hear of the date first. The helper gets this fixture, the window to open, a date and the
    // oth_setting column that holds the freeze.
    drafts_tests::expect_freeze_told_before_empty_account(*this, "DD_FROM_PARTY", "06/06/25",
                                                          "rec_freez_date");
}

TEST_F(ReceiptWindow, ThePartyAndTheBankNarrowTheListApartAndThePrintNamesTheDatesAndTheBank) {
    // With every account on balance only, ASHA MEDICALS can be paid from as well without the
    // dialog for spreading the amount.
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    open("DD_FROM_PARTY");
    type("01/06/25\n\nAS\n40\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    press("Down Enter Enter");
    type("BH\nCI\n300\n123456\n30/05/25\nsbi\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));

    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    // The tab leaves the first date and the line break the last one. Both receipts are of 1 June
    // and stay within the range, so from here on the party and the bank alone decide what is
    // listed.
    type("01/06/25\t30/06/25\n");
    find<QWidget>("txtParty").setFocus();
    type("AS\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("ASHA MEDICALS||Cash|01/06/25||40.00|1"));
    find<QWidget>("txtParty").setFocus();
    // Emptying the box is not enough by itself; the Tab leaves it, and the count that follows
    // shows the party's filter gone.
    press("Ctrl+A Backspace Tab");
    EXPECT_EQ(lines_of("grdList").size(), 2) << "an emptied party box narrows nothing";
    find<QWidget>("TxtCashBank").setFocus();
    type("CI\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("BHARAT STORES||Cheque|01/06/25|123456|300.00|2"));
    press("Ctrl+P", [&] {
        // The second choice prints the list, where the first prints a receipt, and the text then
        // goes to DDLIST.TXT and not to DDPRN.TXT.
        find<ui::OptionField>("Optiongroup1").set_index(1);
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        press("Alt+O");
    });
    press("Esc");
    const QStringList printed =
        QString(platform::read_file(QDir(settings.rep_path()).filePath("DDLIST.TXT"))).split('\n');
    const auto title =
        std::ranges::find_if(printed, [](const QString& line) { return line.contains("Page No.:"); });
    // An assertion and not an expectation, because the next line steps past this position and
    // reads the line there. With no title found, that would read beyond the end of the list.
    ASSERT_NE(title, printed.end());
    EXPECT_EQ(std::next(title)->trimmed(), "Date : 01/06/25 - 30/06/25 Bank : CITY BANK");

    // The bank's filter is still set. The two filters have to hold together: ASHA MEDICALS has
    // only a cash receipt and the bank only the cheque of BHARAT STORES, so nothing is left.
    find<QWidget>("txtParty").setFocus();
    type("AS\n");
    EXPECT_THAT(lines_of("grdList"), IsEmpty()) << "that party paid in cash, not into the bank";
}

/// A receipt that another program dated after the year's last day counts on that day in every report, so the
/// list offers it wherever its dates reach that day, and the user can open and cancel it.
TEST_F(ReceiptWindow, AReceiptDatedAfterTheYearIsListedWhereTheDatesReachTheYearsLastDay) {
    books.receipt(bharat, "2026-03-20", 40).save();
    // The key is kept to look up this one receipt's status after the cancel. 2 April 2026 is two
    // days past the year's last day, 31 March 2026.
    const int late = books.receipt(bharat, "2026-04-02", 60).save().key;
    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t31/03/26\n");
    // The late receipt is taken in by the last day of the range but keeps its own date on show,
    // and it sorts by that date, before the one of 20 March. The last field is empty because
    // neither row has a receipt number.
    EXPECT_THAT(lines_of("grdList"),
                ElementsAre("BHARAT STORES||Cash|02/04/26||60.00|", "BHARAT STORES||Cash|20/03/26||40.00|"));
    find<QWidget>("txtSDate").setFocus();
    // One day less, and the range no longer reaches the year's last day. The late receipt drops
    // out, although 30 March and 31 March are equally far from holding its real date.
    type("01/03/26\t30/03/26\n");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("BHARAT STORES||Cash|20/03/26||40.00|"));
    find<QWidget>("txtSDate").setFocus();
    type("01/03/26\t31/03/26\n");
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("txtAmount"), "60.00");
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("CANCEL\nTHIS\nENTRY", "CANCELLED"));
    EXPECT_EQ(db.value<QString>("SELECT dd_status FROM draft WHERE d_rec_no = ?", {late}), "X");
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

TEST_F(ReceiptWindow, TheListKeepsTheOrderThatAReceiptWasOpenedIn) {
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    open("DD_FROM_PARTY");
    type("01/06/25\n\nAS\n40\n\n");
    press("Alt+S");
    // After a save the focus is on the mode with the date kept, so the second receipt starts with
    // one Enter. Both messages of success are taken together two lines below.
    type("\nBH\n60\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  ", "  Saved  "));
    // Reads the first column afresh at each call, so the same function can be used before and
    // after each sort.
    const auto parties = [&] {
        QStringList names;
        for (const QString& line : lines_of("grdList"))
            names << line.section('|', 0, 0);
        return names;
    };
    press("Alt+L");
    EXPECT_THAT(parties(), ElementsAre("BHARAT STORES", "ASHA MEDICALS")) << "newest first";
    find<ui::GridView>("grdList").sort_by(ui::SortOrder{0});
    EXPECT_THAT(parties(), ElementsAre("ASHA MEDICALS", "BHARAT STORES"));
    // Leaving the list without opening a receipt drops the sort, and the newest receipt stands
    // first again. Compare the end of the test, where the same two keys keep it.
    press("Esc Alt+L");
    EXPECT_THAT(parties(), ElementsAre("BHARAT STORES", "ASHA MEDICALS"))
        << "a sort lasts while the list is shown";

    find<ui::GridView>("grdList").sort_by(ui::SortOrder{0});
    find<QWidget>("grdList").setFocus();
    // Opening a receipt from the sorted list is what makes the order last. Home now leads to ASHA
    // MEDICALS with 40.00; under the newest-first order it would have been BHARAT STORES with
    // 60.00.
    press("Home Enter");
    EXPECT_EQ(text_of("txtAmount"), "40.00");
    press("Alt+L");
    EXPECT_THAT(parties(), ElementsAre("ASHA MEDICALS", "BHARAT STORES"))
        << "the order that it was opened in";
    // The same keys as after the first sort, with the opposite outcome: once a receipt has been
    // opened in this order, leaving the list and coming back keeps it.
    press("Esc Alt+L");
    EXPECT_THAT(parties(), ElementsAre("ASHA MEDICALS", "BHARAT STORES"));
}

TEST_F(ReceiptWindow, AReceiptBookProposesTheSalesmansNextNumberAndRefusesOneOutsideIt) {
    db.exec("UPDATE ask_field SET ask_salesman_in_vch = 'Y'");
    db.exec("UPDATE oth_setting SET ask_rcptno_rcpt_ent = 'Y'");
    const int ravi = books.salesman("RAVI");
    // The book runs from 11 to 12, both included, and was issued before the receipt's date. Two
    // numbers are enough to try the first one proposed, the last one allowed and the first one
    // past the end.
    db.insert("mr_rcpt_book",
              {{"mr_code", ravi}, {"series", "A"}, {"vol1", 11}, {"vol2", 12}, {"iss_date", "20250401"}});
    reload();
    open("DD_FROM_PARTY");
    type("01/06/25\nRA\n");
    EXPECT_EQ(text_of("TxtRcpt_no"), "11");
    EXPECT_EQ(text_of("TxtBookSeries"), "A Series");
    // Two Backspaces remove the proposed 11. The 13 typed instead lies one past the book's last
    // number, and the focus has to stay in the box after the refusal.
    press("End Backspace Backspace");
    type("13\n");
    EXPECT_THAT(prompter.notices, ElementsAre("Incorrect Number !"));
    EXPECT_EQ(focused(), "TxtRcpt_no");
    press("End Backspace Backspace");
    // 12 is the last number in the book and is accepted. The remaining fields are the mode, the
    // party, the amount and the remark.
    type("12\n\nBH\n40\n\n");
    press("Alt+S");
    // The key of the book differs from run to run, so the query asks only that one was stored with
    // the receipt. The salesman is compared with RAVI's key in the same way.
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', mr_code = ?, mr_no, mr_book_id > 0) FROM draft", {ravi}),
        "1|12|1");
    EXPECT_EQ(focused(), "TxtMr_name") << "the next receipt starts at the salesman";
    EXPECT_EQ(text_of("TxtMr_name"), "RAVI");
    EXPECT_EQ(text_of("TxtBookSeries"), "") << "the book's series box is emptied, its book kept";
    press("Enter");
    EXPECT_EQ(text_of("TxtRcpt_no"), "13") << "one past the book, which the number field then refuses";
    EXPECT_EQ(text_of("TxtBookSeries"), "A Series");
}

} // namespace

namespace {

// The serial shown is counted for cash receipts and for the others apart; the save numbers them all in one
// run.
TEST_F(ReceiptWindow, TheSerialShownIsCountedForTheModeAndTheSavedOneOverAllReceipts) {
    // A kind of '2' stands for cash and '1' for a bank receipt, as in the rows that the window
    // itself saves. The serials are far apart, 41 and 17, so that the label tells which of the two
    // counts it follows.
    for (const auto& [sno, kind] : {std::pair{"41", '2'}, std::pair{"17", '1'}}) {
        const int key = db.insert("draft", {{"sno", sno}, {"dd_nature", 'I'}});
        db.update("draft",
                  {{"date", "20250520"},
                   {"paid_to", kind == '2' ? 1 : bank},
                   {"paid_by", bharat},
                   {"amount", 10},
                   {"cash_bank", kind == '2' ? 'C' : 'Q'},
                   {"cash_bank1", kind}},
                  "d_rec_no = ?", {key});
    }
    open("DD_FROM_PARTY");
    EXPECT_EQ(text_of("lblSno"), "42") << "the last cash receipt was 41";
    type("01/06/25\n");
    ASSERT_EQ(focused(), "cboPaidThru");
    // Moving to another mode is enough to change the serial shown, with no Enter and nothing
    // saved.
    press("Down");
    EXPECT_EQ(text_of("lblSno"), "18") << "the last bank receipt was 17";
    press("Up");
    EXPECT_EQ(text_of("lblSno"), "42");
    press("Down Enter Enter");
    type("BH\nCI\n300\n123456\n30/05/25\nsbi\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    // The label showed 18 for this cheque, but the save numbers over both kinds: the highest
    // stored serial is 41, so the cheque gets 42. That makes 42 the last bank receipt too, which
    // is why the label then shows 43.
    EXPECT_EQ(db.value<QString>("SELECT sno FROM draft WHERE amount = 300"), "42");
    EXPECT_EQ(text_of("lblSno"), "43") << "the next cheque follows the one just saved";
}

TEST_F(ReceiptWindow, AnEarlierYearIsListedPrintedAndShownFromItsOwnBooks) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    // The link from the current company to the one that holds its previous year. The year box of
    // the list follows it to reach the older books.
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    samples::Books old_books(last);
    // The old party gets the same ledger code as ASHA MEDICALS has in the current books. If the
    // window looked the name up in the wrong books, it would show ASHA MEDICALS, so the name tells
    // which books were read.
    const int old_party = old_books.customer("OLD PARTY", {{"ledcode", asha}, {"balmthd", 'S'}});
    const int key = last.insert("draft", {{"sno", "5"}, {"dd_nature", 'I'}});
    last.update(
        "draft",
        {{"date", "20240620"}, {"paid_to", 1}, {"paid_by", old_party}, {"amount", 77}, {"cash_bank", 'C'}},
        "d_rec_no = ?", {key});
    // The remark is kept apart from the receipt, under the entry type DR and the receipt's key.
    // The same key in the current year's books has no such remark.
    last.insert("narration", {{"ent_type", "DR"}, {"s_no", key}, {"narration", "LAST YEAR"}});

    open("DD_FROM_PARTY");
    press("Alt+L");
    // The current year has no receipts in this test, so a row can only appear once the older year
    // is chosen.
    EXPECT_THAT(lines_of("grdList"), IsEmpty());
    find<QWidget>("cmbYear").setFocus();
    press("Down");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PARTY||Cash|20/06/24||77.00|"));
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("edtRemark"), "LAST YEAR") << "the remark of that year's receipt";
    EXPECT_EQ(text_of("txtPaidBy"), "OLD PARTY") << "named as that year's books name it";
    EXPECT_EQ(text_of("lblSno"), "5");
    EXPECT_EQ(text_of("lblMode"), "View Only: Earlier Year");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        press("Alt+O");
    });
    press("Esc");
    // The printed text has to take both the name and the date from the older books, just as the
    // screen does.
    const QString receipt = platform::read_file(QDir(settings.rep_path()).filePath("DDPRN.TXT"));
    EXPECT_TRUE(receipt.contains("Received With Thanks from :OLD PARTY")) << receipt.toStdString();
    EXPECT_TRUE(receipt.contains("Date :20/06/24"));

    // A new receipt after it does not keep that year's date.
    press("Alt+N");
    // Elsewhere a new receipt keeps the date of the one shown last. Here 20/06/24 would lie
    // outside the current year, so the form falls back on the session's current date.
    EXPECT_EQ(text_of("txtDate"), session.context().inf.currdate.toString("dd/MM/yy"));
}

} // namespace

namespace {

TEST_F(ReceiptWindow, AReceiptOpenedFromAnEarlierYearsWindowIsReadFromThatYearsBooks) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    samples::Books old_books(last);
    for (auto* books : {&db, &last}) {
        // Each row is the first in its own draft table, so the number 1 exists in both books.
        // Amount, date and party differ, which makes a mix-up visible at once.
        const int key = books->insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
        books->update("draft",
                      {{"date", books == &db ? "20250601" : "20240601"},
                       {"paid_to", 1},
                       {"paid_by", books == &db ? bharat : old_books.customer("OLD PARTY")},
                       {"amount", books == &db ? 5 : 77},
                       {"cash_bank", 'C'}},
                      "d_rec_no = ?", {key});
    }
    // The text names the receipt by its number alone. The connection in the last argument decides
    // which books it is read from; the tests that leave it out get the receipt of the current
    // year.
    dispatch::switch_prog(session, "D1", "", &last);
    EXPECT_EQ(text_of("txtAmount"), "77.00") << "the earlier year's receipt of that number";
    EXPECT_EQ(text_of("txtPaidBy"), "OLD PARTY");
    EXPECT_EQ(text_of("lblMode"), "View Only: Earlier Year");
}

TEST_F(ReceiptWindow, AReceiptDrilledIntoShowsItsBranchAndClosesOnSave) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int north = db.insert("branch", {{"br_name", "NORTH"}});
    // SOUTH is expected to get the key after NORTH's, so north + 1 stands for it below. A branch
    // added between the two would break that.
    db.insert("branch", {{"br_name", "SOUTH"}});
    // Comes after the setting and the branches are stored and before the window opens, so that the
    // branch box offers both of them.
    session.create_master();
    const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
    db.update("draft",
              {{"date", "20250601"},
               {"paid_to", 1},
               {"paid_by", bharat},
               {"amount", 5},
               {"cash_bank", 'C'},
               {"br_code", north + 1}},
              "d_rec_no = ?", {key});
    dispatch::switch_prog(session, "D" + QString::number(key), "");
    EXPECT_EQ(text_of("txtAmount"), "5.00");
    // The list has a box of the same name, so the search is limited to the entry form. A search by
    // name over the whole window could find the other one.
    EXPECT_EQ(find<QWidget>("FrmDraft").findChild<ui::ChoiceField*>("cboBranch")->currentText(), "SOUTH");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("6\n");
    press("Alt+S");
    // This holds for a window opened for one receipt. In the tests that call open(), a save leaves
    // the window up, ready for the next receipt.
    EXPECT_EQ(window(), nullptr) << "the window closes once its receipt is saved";
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(amount, '|', br_code = ?) FROM draft", {north + 1}), "6.00|1");
}

/// Another program may store a receipt of a nature of its own, which the list shows among the receipts and
/// the books post as one: it opens here, where it said it had been deleted, and a save keeps its nature.
TEST_F(ReceiptWindow, AReceiptOfAnotherNatureOpensAndKeepsItsNature) {
    const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'Z'}});
    db.update("draft",
              {{"date", "20250601"}, {"paid_to", 1}, {"paid_by", bharat}, {"amount", 5}, {"cash_bank", 'C'}},
              "d_rec_no = ?", {key});
    dispatch::switch_prog(session, "D" + QString::number(key), "");
    // No message at all is expected: the receipt opens as an ordinary one would, in spite of its
    // nature.
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(text_of("txtAmount"), "5.00");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("6\n");
    press("Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(amount, '|', dd_nature) FROM draft"), "6.00|Z");
}

TEST_F(ReceiptWindow, AReceiptEditedWhileSalesmenAreNotAskedKeepsItsSalesman) {
    // Taken by a salesman while the company asked for one; it no longer does.
    const int ravi = books.salesman("RAVI");
    const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
    // The salesman is stored in the row while the setting that asks for one is left as it is. The
    // form has no such field to take the code from, so the save has to keep the stored one;
    // clearing it would give 0 for the comparison at the end.
    db.update("draft",
              {{"date", "20250601"},
               {"paid_to", 1},
               {"paid_by", bharat},
               {"amount", 5},
               {"cash_bank", 'C'},
               {"cash_bank1", '2'},
               {"mr_code", ravi}},
              "d_rec_no = ?", {key});
    dispatch::switch_prog(session, "D" + QString::number(key), "");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("6\n");
    press("Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(amount, '|', mr_code = ?) FROM draft", {ravi}), "6.00|1");
}

TEST_F(ReceiptWindow, AYearWhoseBooksAreGoneLeavesTheYearShownBeforeAndItsList) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    db::Connection& before = company.add_company(3, financial_year_of(day("2023-04-01")));
    company.master().exec("UPDATE compinfo SET backcode = 2 WHERE ccode = 1");
    // The three years form a chain: company 1 leads to 2, and 2 leads to 3. Each Down in the year
    // box goes one link further back.
    company.master().exec("UPDATE compinfo SET backcode = 3 WHERE ccode = 2");
    samples::Books old_books(last);
    const int key = last.insert("draft", {{"sno", "5"}, {"dd_nature", 'I'}});
    last.update("draft",
                {{"date", "20240620"},
                 {"paid_to", 1},
                 {"paid_by", old_books.customer("OLD PARTY")},
                 {"amount", 77},
                 {"cash_bank", 'C'}},
                "d_rec_no = ?", {key});
    // Only the books themselves go. The master still names company 3 and its year, so the year box
    // goes on offering it and the failure comes when it is chosen.
    before.exec("DROP DATABASE " + db::quoted_name(before.database()));

    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("cmbYear").setFocus();
    press("Down");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PARTY||Cash|20/06/24||77.00|"));
    press("Down");
    // Looks for this message among those shown, and so leaves room for others beside it.
    EXPECT_THAT(prompter.take_messages(), testing::Contains("Data for Financial Year 23-24 Does Not Exist"));
    // The box goes back to the year whose books are open. If it stayed on the missing year, it
    // would disagree with the rows below it, which still come from 24-25.
    EXPECT_EQ(text_of("cmbYear"), "24-25");
    EXPECT_THAT(lines_of("grdList"), ElementsAre("OLD PARTY||Cash|20/06/24||77.00|")) << "the list stays";
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("txtAmount"), "77.00") << "read from the year still shown";
}

TEST_F(ReceiptWindow, AReceiptDeletedSinceTheListWasReadOpensNothing) {
    const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
    db.update("draft",
              {{"date", "20250601"}, {"paid_to", 1}, {"paid_by", bharat}, {"amount", 5}, {"cash_bank", 'C'}},
              "d_rec_no = ?", {key});
    open("DD_FROM_PARTY");
    press("Alt+L");
    db.exec("DELETE FROM draft");
    // The list on screen was read before the row was deleted, so Enter is pressed on a receipt
    // that is no longer in the table.
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("This entry has been deleted by another user."));
    EXPECT_THAT(lines_of("grdList"), IsEmpty()) << "the list is read again";
    press("Esc");
    EXPECT_EQ(text_of("lblMode"), "New Entry");
    EXPECT_EQ(text_of("txtAmount"), "");
    // The failed opening leaves a fresh form behind it, with no trace of the lost receipt. The
    // table is empty, so its serial starts at 1.
    EXPECT_EQ(text_of("lblSno"), "1");

    // Gone while on screen, it is neither saved, deleted nor cancelled: the list is shown again without it.
    for (const char* command : {"Alt+S", "Ctrl+T", "Ctrl+X"}) {
        // The row is put back under the same key for each of the three commands, so every round
        // starts from the same stored receipt. It is opened first and deleted only afterwards.
        db.exec("INSERT INTO draft (d_rec_no, sno, dd_nature, date, paid_to, paid_by, amount, cash_bank) "
                "VALUES (?, '1', 'I', '20250601', 1, ?, 5, 'C')",
                {key, bharat});
        press("Alt+L");
        find<QWidget>("grdList").setFocus();
        press("Enter");
        ASSERT_EQ(text_of("txtAmount"), "5.00") << command;
        db.exec("DELETE FROM draft");
        // Of the three commands, only the delete has a Yes waiting for it here.
        if (QString(command).startsWith("Ctrl+T"))
            prompter.answers.push_back(Answer::yes);
        press(command);
        EXPECT_THAT(prompter.take_messages(),
                    testing::Contains("This entry has been deleted by another user."))
            << command;
        EXPECT_EQ(focused(), "grdList") << command;
        EXPECT_THAT(lines_of("grdList"), IsEmpty()) << command;
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0) << command;
        // Goes back from the list to the entry form, so that the next round can open the list
        // afresh and find the row that it has put in.
        click("cmdListBack");
    }

    // One cancelled meanwhile by another clerk is not resumed by a Cancel.
    db.exec("INSERT INTO draft (d_rec_no, sno, dd_nature, date, paid_to, paid_by, amount, cash_bank) "
            "VALUES (?, '1', 'I', '20250601', 1, ?, 5, 'C')",
            {key, bharat});
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Enter");
    // The receipt was opened while it was live, so Ctrl+X here means to cancel it. Merely turning
    // the stored status round would resume what the other clerk has just cancelled.
    db.exec("UPDATE draft SET dd_status = 'X'");
    prompter.answers.push_back(Answer::yes);
    press("Ctrl+X");
    EXPECT_THAT(prompter.take_messages(), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT dd_status FROM draft"), "X");
    // No question was asked, as the empty messages show, so the queued Yes was not used. It is
    // taken out again here.
    prompter.answers.clear();
}

} // namespace

namespace {

TEST_F(ReceiptWindow, StepsGoByDateOrWithinThePartyAndOnlyWhereAReceiptLies) {
    // Puts both parties on balance only, so that the save made on the way from one receipt to the
    // next is not held up by bills.
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    for (const auto& [party, date, amount] :
         {std::tuple{asha, "20250601", 10}, std::tuple{bharat, "20250602", 20},
          std::tuple{asha, "20250603", 30}}) {
        const int key = db.insert("draft", {{"dd_nature", 'I'}});
        db.update(
            "draft",
            {{"date", date}, {"paid_to", 1}, {"paid_by", party}, {"amount", amount}, {"cash_bank", 'C'}},
            "d_rec_no = ?", {key});
    }
    open("DD_FROM_PARTY");
    // The receipts of 1, 2 and 3 June are for 10, 20 and 30, so the amount on screen tells which
    // of them is open.
    press("Alt+L End Enter");
    EXPECT_EQ(text_of("txtAmount"), "10.00") << "the oldest stands last in the list";
    // Four digits for the four step buttons: back and next within the party, then back and next by
    // date. A 1 means that the button is enabled.
    const auto offered = [&] {
        QString steps;
        for (const char* name : {"cmdPback", "cmdPnext", "cmdDback", "cmdDnext"})
            steps += find<QWidget>(name).isEnabled() ? '1' : '0';
        return steps;
    };
    // The oldest receipt has nothing before it, but one of the same party and one by date after
    // it. Hence 0 and 1 for the party, then 0 and 1 for the dates.
    EXPECT_EQ(offered(), "0101");
    click("cmdPnext");
    EXPECT_EQ(text_of("txtAmount"), "30.00") << "the other party's receipt is passed by";
    // The newest receipt is the mirror image: only the two steps back are offered.
    EXPECT_EQ(offered(), "1010");
    click("cmdDback");
    EXPECT_EQ(text_of("txtAmount"), "20.00");
    // BHARAT STORES has this one receipt, so both steps within the party are off, while the dates
    // go on in either direction.
    EXPECT_EQ(offered(), "0011");

    // A changed amount is saved on the way when the user wants it, without a word after it.
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("25");
    prompter.answers.push_back(Answer::yes);
    click("cmdDnext");
    // The question is the only message. The usual word of success after a save would appear here
    // as a second one, and the step leaves it out.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    EXPECT_EQ(text_of("txtAmount"), "30.00");
    EXPECT_EQ(db.value<int>("SELECT amount FROM draft WHERE paid_by = ?", {bharat}), 25);
}

} // namespace

namespace {

TEST_F(ReceiptWindow, TheAreaNarrowsThePartiesAndAnOpenedReceiptShowsItsPartysArea) {
    db.exec("UPDATE ac_dbf SET areaincmdrft = 'Y'");
    const int pune = books.city("PUNE");
    // A second city that no party belongs to. Parties are narrowed by the one chosen, PUNE, which
    // only BHARAT STORES is given.
    books.city("AGRA");
    db.exec("UPDATE led_dbf SET city_code = ?, balmthd = 'S' WHERE ledcode = ?", {pune, bharat});
    reload();
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    EXPECT_EQ(focused(), "TxtArea");
    // The area is passed without a choice and then the mode is taken, which leads to the party
    // with an empty list. Two steps back return to the area.
    type("\n\n");
    EXPECT_EQ(focused(), "txtPaidBy");
    EXPECT_THAT(lines_of("txtPaidByList"), IsEmpty()) << "no party before an area is chosen";
    press("Shift+Tab Shift+Tab");
    EXPECT_EQ(focused(), "TxtArea");
    type("PU\n\n");
    const QStringList offered = lines_of("txtPaidByList");
    ASSERT_EQ(offered.size(), 1);
    // The line goes on after the name, so only its beginning is compared.
    EXPECT_TRUE(offered[0].startsWith("BHARAT STORES"));
    type("BH\n12\n\n");
    press("Alt+S");
    press("Alt+L Enter");
    EXPECT_EQ(text_of("TxtArea"), "PUNE");
    EXPECT_EQ(text_of("TxtAddress"), "PUNE");
}

} // namespace

namespace {

TEST_F(ReceiptWindow, ThePartyListShowsTheAddressAndLicenceOfTheHighlightedParty) {
    // The two parties are filled in differently on purpose: this one has a first address line and
    // a licence with blanks around it, the other only a second address line. Together they show
    // that gaps are closed up and blanks removed.
    db.exec("UPDATE led_dbf SET address1 = '12 MG ROAD', dlno = ' DL-55 ' WHERE ledcode = ?", {asha});
    db.exec("UPDATE led_dbf SET address2 = 'NEAR BUS STAND' WHERE ledcode = ?", {bharat});
    reload();
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Enter");
    EXPECT_EQ(focused(), "txtPaidBy");
    // No Enter yet: the list stays open and the address follows the highlighted party.
    type("AS");
    EXPECT_EQ(text_of("LBLADD1"), "12 MG ROAD");
    EXPECT_EQ(text_of("LBLADD2"), "D.L.No.DL-55") << "the licence on the next free line";
    EXPECT_FALSE(shows("LBLADD3"));
    EXPECT_EQ(text_of("LblCurBal"), "Db. Rs. 700.00") << "the balance follows the typing";
    press("Down");
    EXPECT_EQ(text_of("txtPaidBy"), "BHARAT STORES");
    // The second address line moves up into the first label because the first line is empty. In
    // the list's party box, tested below, each line keeps its own label instead.
    EXPECT_EQ(text_of("LBLADD1"), "NEAR BUS STAND");
    EXPECT_FALSE(shows("LBLADD2"));
    EXPECT_EQ(text_of("LblCurBal"), "Db. Rs. 0.00") << "a debit opening of nothing";
    press("Enter");
    EXPECT_FALSE(shows("LBLADD1")) << "the lines go with the list";
    type("CI");
    EXPECT_EQ(text_of("LblCurBal1"), "Net Balance") << "the highlighted account's balance";
}

TEST_F(ReceiptWindow, TheListsPartyBoxShowsTheTwoAddressLinesOfTheHighlightedParty) {
    db.exec("UPDATE led_dbf SET address1 = '12 MG ROAD', address2 = ' WARD 4 ' WHERE ledcode = ?", {asha});
    // The licence is set so that its absence from the list means something; with none stored, the
    // hidden third label would prove nothing.
    db.exec("UPDATE led_dbf SET address2 = 'NEAR BUS STAND', dlno = 'DL-9' WHERE ledcode = ?", {bharat});
    reload();
    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("txtParty").setFocus();
    type("AS");
    EXPECT_EQ(text_of("LBLADD1"), "12 MG ROAD");
    EXPECT_EQ(text_of("LBLADD2"), "WARD 4");
    press("Down");
    EXPECT_EQ(text_of("txtParty"), "BHARAT STORES");
    // Here the lines do not close up. With an empty first line the first label is hidden, and the
    // second line stays in the second label.
    EXPECT_FALSE(shows("LBLADD1")) << "an empty line is hidden";
    EXPECT_EQ(text_of("LBLADD2"), "NEAR BUS STAND");
    EXPECT_FALSE(shows("LBLADD3")) << "the list shows no licence line";
    press("Enter");
    EXPECT_FALSE(shows("LBLADD2")) << "the lines go with the list";
}

TEST_F(ReceiptWindow, BillsSettledElsewhereMeanwhileAreReadAgainWhenTheSaveIsRefused) {
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Enter");
    type("AS\n500\n");
    // The split is so far held only by the open form. S-1 still has its full 400.00 open at this
    // moment, so the dialog accepts it.
    press("Enter", [&] {
        type("400\n100\n");
        press("Enter");
    });
    // Another computer sets a receipt of its own 350.00 against S-1, which leaves 50.00 on it, before this
    // receipt is saved: the receipt, its split and the bill's paid figure, as its save writes them.
    db.exec("INSERT INTO draft (d_rec_no, dd_nature, date, amount) VALUES (99, 'I', '20250601', 350)");
    // S-1 is found by its bill number, as its key is not known to the test. The 350 lies below the
    // bill's 400, so the other receipt is valid by itself.
    db.exec("INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) "
            "SELECT 'D', 99, 'S', order_no, 350 FROM c_order WHERE bill_no = 'S-1'");
    db.exec("UPDATE c_order SET paid_amt = 350 WHERE bill_no = 'S-1'");
    press("Alt+S");
    // S-1 has 400.00 less 350.00, that is 50.00, left to settle, while this receipt still sets
    // 400.00 against it. The save is refused as a whole, although the 100.00 for S-2 would fit.
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("Paid More Than Dues !\nS-1: 50.00 is left to settle."));
    // Leaves out the other computer's receipt, number 99, so that the count is of what this window
    // has stored: nothing.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft WHERE d_rec_no <> 99"), 0);

    // Reference, bill, paid, rest and the amount set against it: S-1 no longer takes 400.00, S-2 keeps
    // 100.00.
    EXPECT_THAT(cells_of("GrdAdjustment", "S-", {0, 2, 3, 4, 5}),
                ElementsAre("S-1|400.00|350.00|50.00|", "S-2|300.00||300.00|100.00"));
    EXPECT_EQ(focused(), "txtDate");
}

TEST_F(ReceiptWindow, AnSmsThatCannotGoUndoesNoSavedReceipt) {
    // The automatic SMS is switched on with no account stored for it, so the sending has to fail.
    db.exec("UPDATE ac_dbf SET auto_sms = 'Y'");
    reload();
    open("DD_FROM_PARTY");
    type("01/06/25\n\nBH\n40\n\n");
    press("Alt+S");
    // The failure is told first and the success after it, and the receipt is stored all the same.
    // A mistake in the SMS must not look like a lost receipt.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Invalid ID or Password", "  Saved  "))
        << "the SMS is tried after the commit";
    EXPECT_EQ(db.value<int>("SELECT amount FROM draft"), 40);

    // From the list, with an account and a template but a party without a mobile number.
    Setting row = settings.row();
    // With the account filled in and a template stored below, the sending gets further than
    // before, and the missing mobile number is the next thing to be reported.
    row.smsid = "USER";
    row.senderid = "SENDER";
    settings.save(row);
    db.insert("smslist", {{"smstype", "P"}, {"smstext", "Received <XXXAMOUNT,6>"}});
    press("Alt+L");
    click("cmdSms");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Mobile Number not present"));
}

} // namespace

namespace {

TEST_F(ReceiptWindow, ANewReceiptIsToldToTheFirstMobileWithTheDuesThatItLeaves) {
    // Two numbers are stored so that the test can tell one message from two. The party is also put
    // on balance only, so no dialog comes between the remark and the save.
    db.exec("UPDATE led_dbf SET balmthd = 'S', mobile1 = '98220', mobile2 = '98221' WHERE ledcode = ?",
            {asha});
    db.exec("UPDATE ac_dbf SET auto_sms = 'Y'");
    // The number in each field is the width it may take. The name is cut to ASHA, and the mode to
    // the five characters By Ca. The amount of 500.40 goes out as 500. A figure that does not fit
    // is not cut, as that would make it a different sum; it is replaced by asterisks.
    db.insert("smslist", {{"smstype", "P"},
                          {"smstext", "Dear <XXXLEDNAME,5>, Rs.<XXXAMOUNT,6> <XXXMODE,5> on <XXXDATE,8> due "
                                      "<XXXDUES,2>"}});
    Peer web{"web"};
    // The window reads the web service's address from the installation's settings. Pointing it and
    // the certificate file at the test's own peer keeps the message from leaving the machine.
    settings.installation().set_value(messaging::keys::web_service.key, web.address());
    settings.installation().set_value(messaging::keys::ca_file.key, web.ca_file());
    Setting row = settings.row();
    row.brax_id = "asha";
    row.smsid = "USER";
    row.senderid = "SENDER";
    settings.save(row);
    // The answer has to be known to the peer before the save, because the save itself sends the
    // message and waits for its outcome.
    web.reply("send2_user_sms.php", "1 sent");
    reload();
    open("DD_FROM_PARTY");
    type("01/06/25\n\nAS\n500.40\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    const QStringList sent = web.requests();
    ASSERT_EQ(sent.size(), 1) << "the first mobile alone";
    // The request arrives percent-encoded. It is decoded so that the expected text can be written
    // with its blanks and commas.
    const QString text = QUrl::fromPercentEncoding(sent[0].toUtf8());
    // 700 owed less 500.40 leaves 199.60, which needs three places where the template gives two.
    EXPECT_THAT(text.toStdString(),
                testing::HasSubstr("mobno=98220&textsms=Dear ASHA, Rs.500 By Ca on 01/06/25 due **&"));
}

TEST_F(ReceiptWindow, TheListsDatesStartEmptyAndTheMonthEndFillsOnlyAnEmptyOrStaleToDate) {
    // One receipt lies early in the year and one near its end, with nine months without receipts
    // between them, so each range of one month that follows finds exactly one.
    for (const char* date : {"20250601", "20260210"}) {
        const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
        db.update("draft",
                  {{"date", date}, {"paid_to", 1}, {"paid_by", bharat}, {"amount", 5}, {"cash_bank", 'C'}},
                  "d_rec_no = ?", {key});
    }
    open("DD_FROM_PARTY");
    press("Alt+L");
    EXPECT_FALSE(find<ui::DateBox>("txtSDate").date().isValid());
    EXPECT_FALSE(find<ui::DateBox>("txtLDate").date().isValid());
    EXPECT_EQ(lines_of("grdList").size(), 2);

    find<QWidget>("txtSDate").setFocus();
    // Only the day and the month are typed. The year is filled in to suit the books, which run
    // from April 2025 to March 2026, so February falls in 2026 and the month ends on the 28th.
    type("1002\t");
    EXPECT_EQ(find<ui::DateBox>("txtLDate").date(), day("2026-02-28"))
        << "an empty to date takes the month's end";
    EXPECT_EQ(lines_of("grdList").size(), 1);
    find<QWidget>("txtLDate").setFocus();
    press("Ctrl+A");
    // A last date that the user has typed himself. It lies after the new first date of 1 June, yet
    // it is replaced all the same, because the month of the first date changes.
    type("310326\t");
    find<QWidget>("txtSDate").setFocus();
    press("Ctrl+A");
    type("0106\t");
    EXPECT_EQ(find<ui::DateBox>("txtLDate").date(), day("2025-06-30"))
        << "a from date of another month empties the to date, which then takes that month's end";
    EXPECT_THAT(lines_of("grdList"), testing::SizeIs(1));
}

TEST_F(ReceiptWindow, TheListsPrintOffersItsColumnsAndOrderForTheListAlone) {
    open("DD_FROM_PARTY");
    press("Alt+L");
    press("Ctrl+P", [&] {
        auto& what = find<ui::OptionField>("Optiongroup1");
        // Both choices are set within one opening of the dialog, to show that the order and the
        // column boxes come and go with the choice and that the width is counted again.
        what.set_index(0);
        EXPECT_FALSE(shows("lstPrnOrder"));
        EXPECT_FALSE(shows("Optiongroup2"));
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :79");
        what.set_index(1);
        EXPECT_TRUE(shows("lstPrnOrder"));
        EXPECT_TRUE(shows("Optiongroup2"));
        // Date 8, party 30, area 15, mode 8, number 12 and amount 13.
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :86");
        // Leaves the dialog without printing; only what it offers is tested.
        press("Esc");
    });
}

} // namespace

namespace {

TEST_F(ReceiptWindow, TheAddressHeadingOrdersByThePlaceAndThePartyHeadingByNameAndDate) {
    // Street and city point in opposite directions: A ROAD is in PUNE and Z ROAD in MUMBAI.
    // Ordering by the street would put ASHA MEDICALS first, ordering by the city puts her last.
    db.update("led_dbf", {{"address1", "A ROAD"}, {"city_code", books.city("PUNE")}}, "ledcode = ?", {asha});
    db.update("led_dbf", {{"address1", "Z ROAD"}, {"city_code", books.city("MUMBAI")}}, "ledcode = ?",
              {bharat});
    // Her later receipt is stored before her earlier one. Rows left in the order of storing would
    // show 2 June before 1 June, and the checks below would catch it.
    for (const auto& [party, date] :
         {std::pair{asha, "20250602"}, {bharat, "20250603"}, {asha, "20250601"}}) {
        const int key = db.insert("draft", {{"sno", "1"}, {"dd_nature", 'I'}});
        db.update("draft",
                  {{"date", date}, {"paid_to", 1}, {"paid_by", party}, {"amount", 5}, {"cash_bank", 'C'}},
                  "d_rec_no = ?", {key});
    }
    open("DD_FROM_PARTY");
    press("Alt+L");
    auto& grid = find<ui::GridView>("grdList");
    // Keeps the party and the date of each row and leaves out the rest, which is the same for all
    // three receipts or plays no part in the order.
    const auto shown = [&] {
        QStringList lines;
        for (const QString& line : lines_of("grdList"))
            lines << line.section('|', 0, 0) + ' ' + line.section('|', 3, 3);
        return lines;
    };
    grid.sort_by(ui::SortOrder{1});
    EXPECT_THAT(shown(),
                ElementsAre("BHARAT STORES 03/06/25", "ASHA MEDICALS 01/06/25", "ASHA MEDICALS 02/06/25"))
        << "Mumbai before Pune, whatever the street";
    grid.sort_by(ui::SortOrder{0});
    EXPECT_THAT(shown(),
                ElementsAre("ASHA MEDICALS 01/06/25", "ASHA MEDICALS 02/06/25", "BHARAT STORES 03/06/25"));
}

} // namespace

namespace {

TEST_F(ReceiptWindow, TheRemarkLeadsToSaveAndASpreadLeftBackwardsToTheLastFieldTyped) {
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Down Enter Enter");
    // The empty entry between the cheque number and the bank's name passes the cheque's date as it
    // stands.
    type("BH\nCI\n300\n1\n\nsbi\n");
    EXPECT_EQ(focused(), "edtRemark");
    press("Enter");
    EXPECT_EQ(focused(), "cmdSave") << "a party kept on balance only has nothing to spread";

    // A bill-wise party's spreading, left by Esc, goes back to the bank name; in cash to the amount.
    find<QWidget>("txtPaidBy").setFocus();
    // The party is changed in the same form to one with bills, so the remark now leads to the
    // dialog instead of to Save.
    press("Ctrl+A Backspace");
    type("AS\nCI\n300\n1\n\nsbi\n");
    press("Enter", [&] { press("Esc"); });
    EXPECT_EQ(focused(), "txtBankName");
    find<QWidget>("edtRemark").setFocus();
    // The same dialog again, this time completed: the 300 goes to the first bill and uses up the
    // receipt, and the focus goes on to Save.
    press("Enter", [&] {
        type("300\n");
        press("Enter");
    });
    EXPECT_EQ(focused(), "cmdSave");
    // A click on the list of bills opens the spreading again, and goes on to Save.
    bool spread_again = false;
    // The handler is set before the click, since the click opens the dialog and does not return
    // until it is closed. The flag shows that a dialog really came; without it, a click that did
    // nothing would pass, as the focus is on Save already.
    on_dialog([&] {
        spread_again = true;
        press("Esc");
    });
    click_cell("GrdAdjustment", 1, 5);
    EXPECT_TRUE(spread_again);
    EXPECT_EQ(focused(), "cmdSave");
    // Leaving the remark by the mouse spreads nothing and leaves the focus where the click put it.
    find<QWidget>("edtRemark").setFocus();
    // Only leaving the remark by key starts the spreading. If the mouse did so too, the dialog
    // would open here and take the focus from the amount.
    click("txtAmount");
    EXPECT_EQ(focused(), "txtAmount");
    find<QWidget>("cboPaidThru").setFocus();
    // Goes back to cash, the first of the modes. Cash has no cheque fields, so the last field
    // typed before the remark is now the amount.
    press("Up Up Enter");
    find<QWidget>("edtRemark").setFocus();
    press("Enter", [&] { press("Shift+Tab"); });
    EXPECT_EQ(focused(), "txtAmount");
}

// The receipt's date and its instrument's date are refused outside the year and take its nearer end, which is
// what the receipt then stores.
TEST_F(ReceiptWindow, DatesOutsideTheYearAreRefusedAndTakeTheNearerEndOfTheYear) {
    open("DD_FROM_PARTY");
    // Types a date that is out of the year and checks the message, the date put in its place and
    // the focus. An assertion inside a lambda ends only the lambda, so a failure here does not
    // stop the rest of the test.
    const auto refused = [&](const char* box, const char* typed, const char* put) {
        find<QWidget>(box).setFocus();
        press("Home");
        type(typed + QString("\n"));
        ASSERT_EQ(prompter.boxes.size(), 1U) << box << typed;
        EXPECT_EQ(prompter.boxes[0].title, "Attention");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year")) << box << typed;
        EXPECT_EQ(text_of(box), put) << box << typed;
        EXPECT_EQ(focused(), box) << box << typed;
    };
    // Each call takes the date to the end of the year on the side where it went over: 5 April 2026
    // becomes 31 March 2026, and 15 March 2025 becomes 1 April 2025.
    refused("txtDate", "05/04/26", "31/03/26");
    refused("txtDate", "15/03/25", "01/04/25");
    press("Enter");
    EXPECT_EQ(focused(), "cboPaidThru");
    press("Down Enter Enter");
    type("BH\nCI\n300\n123456\n");
    EXPECT_EQ(focused(), "txtDDdate");
    refused("txtDDdate", "28/03/25", "01/04/25");
    refused("txtDDdate", "02/04/26", "31/03/26");
    // The first line break accepts the 31/03/26 that the last refusal put into the box. The stored
    // row then shows each field's last replacement: 1 April 2025 and 31 March 2026.
    type("\nsbi\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', date, dd_date) FROM draft"), "20250401|20260331");
}

// The mouse leaves a date without its test, so the save holds both dates to the year as their fields do.
TEST_F(ReceiptWindow, ASaveRefusesDatesOutsideTheYearThatTheMouseLeft) {
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Down Enter Enter");
    type("BH\nCI\n300\n123456\n10/06/25\nsbi\n\n");
    struct Case {
        const char* box;
        const char* typed;
        const char* put;
    };
    // Each refusal leaves its box with a valid date, so there is only one wrong date at a time and
    // the message can be matched to its box.
    const Case cases[] = {{"txtDate", "15/03/25", "01/04/25"},
                          {"txtDate", "05/04/26", "31/03/26"},
                          {"txtDDdate", "28/03/25", "01/04/25"},
                          {"txtDDdate", "02/04/26", "31/03/26"}};
    for (const Case& test : cases) {
        find<QWidget>(test.box).setFocus();
        press("Home");
        type(test.typed);
        // The date was typed without an Enter, so nothing has tested it until this click. The save
        // has to do so, and to put the focus on the box that it corrected.
        click("cmdSave");
        ASSERT_EQ(prompter.boxes.size(), 1U) << test.box << test.typed;
        EXPECT_EQ(prompter.boxes[0].title, "Attention");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Date is Out of Financial Year"))
            << test.box << test.typed;
        EXPECT_EQ(text_of(test.box), test.put) << test.box << test.typed;
        EXPECT_EQ(focused(), test.box) << test.box << test.typed;
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0) << test.box << test.typed;
    }
    // Both boxes now hold the replacement for their last wrong date, 31/03/26, and the save goes
    // through without further typing.
    click("cmdSave");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', date, dd_date) FROM draft"), "20260331|20260331");
}

TEST_F(ReceiptWindow, ACarriedReceiptKeepsItsDateBeforeTheYearAtItsSave) {
    const samples::Saved stored = books.receipt(bharat, "2025-06-01", "25.00").save();
    // The receipt is saved with a date of the year and moved back afterwards in the table, to
    // twelve days before the year begins on 1 April 2025.
    db.exec("UPDATE draft SET date = '20250320' WHERE d_rec_no = ?", {stored.key});
    // This entry marks the receipt as one carried over from the year before. It is what exempts
    // its old date from the test that the other receipts have to pass.
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", stored.key}});
    dispatch::switch_prog(session, "D" + QString::number(stored.key), "");
    ASSERT_EQ(text_of("txtDate"), "20/03/25");
    click("cmdSave");
    EXPECT_THAT(prompter.take_messages(), testing::Not(testing::Contains("Date is Out of Financial Year")));
    EXPECT_EQ(db.value<QString>("SELECT date FROM draft"), "20250320");
}

TEST_F(ReceiptWindow, PlusAndMinusKeepTheReceiptAndInstrumentDatesInTheYearButNotTheClearingDate) {
    open("DD_FROM_PARTY");
    struct Case {
        const char* box;
        const char* typed;
        const char* key;
        const char* shown;
    };
    // The pairs show where each key stops. One day past either end, the receipt's and the
    // instrument's dates stay put, while the clearing date moves on: 31/03/26 becomes 01/04/26,
    // and 01/04/25 becomes 31/03/25. A cheque may well clear in the next year.
    const Case cases[] = {
        {"txtDate", "01/04/25", "-", "01/04/25"},         {"txtDate", "31/03/26", "+", "31/03/26"},
        {"txtDate", "01/04/25", "+", "02/04/25"},         {"txtDDdate", "31/03/26", "+", "31/03/26"},
        {"txtDDdate", "30/03/26", "+", "31/03/26"},       {"TxtClearingDate", "31/03/26", "+", "01/04/26"},
        {"TxtClearingDate", "01/04/25", "-", "31/03/25"},
    };
    type("01/06/25\n");
    // Chooses the cheque, because the instrument's and the clearing date are not asked for in
    // cash.
    press("Down Enter");
    for (const Case& test : cases) {
        find<QWidget>(test.box).setFocus();
        press("Home");
        type(test.typed);
        type(test.key);
        EXPECT_EQ(text_of(test.box), test.shown) << test.box << " " << test.typed << test.key;
    }
}

TEST_F(ReceiptWindow, PageDownInThePartyListCountsFromTheTopRowInView) {
    // Forty customers after ASHA MEDICALS and BHARAT STORES, named C01 to C40.
    for (int n = 1; n <= 40; ++n)
        books.customer("C" + QString::number(n).rightJustified(2, u'0'));
    open("DD_FROM_PARTY");
    type("01/06/25\n\n");
    EXPECT_EQ(focused(), "txtPaidBy");
    // ASHA MEDICALS and BHARAT STORES are the first two rows, so four steps down from the top lead
    // to the fifth row, C03.
    press("Home Down Down Down Down");
    EXPECT_EQ(text_of("txtPaidBy"), "C03");
    // The first row is still the top one in view, so a page of 22 rows leads to the 23rd.
    press("PgDown");
    // Row 23 holds C21, as two parties stand before C01. Counted from the selected fifth row, the
    // same page would have led to row 27, C25.
    EXPECT_EQ(text_of("txtPaidBy"), "C21");
    press("Left Right");
    EXPECT_EQ(text_of("txtPaidBy"), "C21") << "Left and Right move nothing";
    EXPECT_EQ(focused(), "txtPaidBy");
    press("PgUp PgUp");
    EXPECT_EQ(text_of("txtPaidBy"), "ASHA MEDICALS");
}

TEST_F(ReceiptWindow, BackLeavesAnOpenedReceiptForTheListAndANewOneForAFreshForm) {
    open("DD_FROM_PARTY");
    type("01/06/25\n\nBH\n25\n\n");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    EXPECT_FALSE(shows("cmdDelete")) << "Ctrl+T and its tile delete";
    type("\nBH\n30");
    // The half-typed receipt counts as a change, so Back asks first. The No throws it away, and
    // the list is not shown, since this receipt did not come from there.
    prompter.answers.push_back(Answer::no);
    press("Alt+B");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
    EXPECT_EQ(text_of("txtPaidBy"), "") << "a fresh form";
    EXPECT_EQ(text_of("lblMode"), "New Entry");

    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Enter");
    EXPECT_EQ(text_of("txtAmount"), "25.00");
    press("Alt+B");
    EXPECT_EQ(form().objectName(), "FrmDraftList") << "an opened receipt goes back to the list";
    // Opens the same receipt once more, to reach the list by Esc this time: the first Esc goes
    // from the field to the Back button, the second presses it.
    press("Enter");
    find<QWidget>("txtDate").setFocus();
    press("Esc");
    EXPECT_EQ(focused(), "CMDBACK");
    press("Esc");
    EXPECT_EQ(form().objectName(), "FrmDraftList") << "Esc on Back as Back";
}

TEST_F(ReceiptWindow, BackFromThePartyOrTheClearingDateGoesToTheMode) {
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Down Enter");
    EXPECT_EQ(focused(), "TxtClearingDate");
    press("Enter");
    // The name is not confirmed with Enter. Leaving the box backwards still keeps the highlighted
    // party, as the check of its text shows.
    type("BH");
    press("Shift+Tab");
    EXPECT_EQ(focused(), "cboPaidThru") << "not the clearing date";
    EXPECT_EQ(text_of("txtPaidBy"), "BHARAT STORES");
    // Passes the mode and the clearing date again, back to the party, where another name is typed
    // for the second way out.
    press("Enter Enter");
    type("AS");
    press("Esc");
    EXPECT_EQ(focused(), "cboPaidThru") << "Esc leaves the party as Shift+Tab does";
    EXPECT_EQ(text_of("txtPaidBy"), "ASHA MEDICALS");
}

TEST_F(ReceiptWindow, TheListStandsItsFiltersOnThreeRowsAndNarrowsToABranch) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    // Makes the list show its box for the receipt number, whose place is checked below.
    db.exec("UPDATE oth_setting SET ask_rcptno_rcpt_ent = 'Y'");
    const int north = db.insert("branch", {{"br_name", "NORTH"}});
    const int south = db.insert("branch", {{"br_name", "SOUTH"}});
    for (const auto& [sno, branch, amount] : {std::tuple{"1", north, 40}, std::tuple{"2", south, 60}}) {
        const int receipt = db.insert("draft", {{"dd_nature", 'I'}, {"sno", sno}});
        db.update("draft",
                  {{"date", "20250602"},
                   {"paid_by", bharat},
                   {"paid_to", 1},
                   {"amount", amount},
                   {"cash_bank", 'C'},
                   {"br_code", branch}},
                  "d_rec_no = ?", {receipt});
    }
    session.create_master();
    open("DD_FROM_PARTY");
    press("Alt+L");
    const auto& cash_bank = find<QWidget>("TxtCashBank");
    // The entry form has a box of the same name. Searching from the parent of the bank's box finds
    // the one that belongs to the list.
    auto* branch = cash_bank.parentWidget()->findChild<ui::ChoiceField*>("cboBranch");
    ASSERT_NE(branch, nullptr);
    // Positions are measured from the top of the window, so fields with different parents can be
    // compared. A larger value means a lower row.
    const auto row_of = [&](const QWidget& field) { return field.mapTo(field.window(), QPoint()).y(); };
    EXPECT_EQ(row_of(find<QWidget>("TxtRcptNo")), row_of(find<QWidget>("txtSDate")));
    EXPECT_EQ(row_of(find<QWidget>("cmbYear")), row_of(find<QWidget>("txtSDate")));
    EXPECT_EQ(row_of(find<QWidget>("txtDDNo")), row_of(find<QWidget>("txtParty")));
    EXPECT_GT(row_of(find<QWidget>("txtParty")), row_of(find<QWidget>("txtSDate")));
    EXPECT_EQ(row_of(*branch), row_of(cash_bank));
    EXPECT_GT(row_of(cash_bank), row_of(find<QWidget>("txtParty")));

    EXPECT_EQ(branch->currentText(), "All");
    EXPECT_EQ(text_of("lblListSummary"), "2 Records    Total : 100.00");
    const auto choose = [&](int index) {
        // Setting the index in code does not send the signal that Qt keeps for a choice made by
        // the user, so the test sends it itself. Without it the list would not be narrowed.
        branch->setCurrentIndex(index);
        emit branch->activated(index);
    };
    choose(branch->findData(south));
    EXPECT_EQ(text_of("lblListSummary"), "1 Records    Total : 60.00");
    choose(0);
    EXPECT_EQ(text_of("lblListSummary"), "2 Records    Total : 100.00") << "All narrows to no branch";
}

TEST_F(ReceiptWindow, AReceiptStaysWithItsBranchAndAPartyTakenByItsAliasIsShownByItsName) {
    db.exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    const int north = db.insert("branch", {{"br_name", "NORTH"}});
    db.insert("branch", {{"br_name", "SOUTH"}});
    db.exec("UPDATE led_dbf SET ledalias = 'ZETA TRADERS' WHERE ledcode = ?", {bharat});
    db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    // Adds a bill series only if the books have none, so that the form has at least one to offer.
    if (db.value<int>("SELECT COUNT(*) FROM sl_type") == 0)
        db.insert("sl_type", {{"ser_code", 1}, {"ser_name", "A"}});
    session.create_master();
    open("DD_FROM_PARTY");
    auto& branch = *find<QWidget>("FrmDraft").findChild<ui::ChoiceField*>("cboBranch");
    // The list's box starts with All, which would be no branch to store a receipt under, so the
    // entry leaves it out.
    EXPECT_EQ(branch.count(), 2) << "the entry offers the branches alone";
    EXPECT_EQ(branch.currentText(), "NORTH");
    EXPECT_EQ(focused(), "cboBranch");
    press("Enter Esc");
    EXPECT_EQ(focused(), "CMDBACK") << "Esc in the date goes to Back, not to the branch";
    press("Enter");
    EXPECT_EQ(focused(), "cboBranch");
    press("Down Enter");
    // One Enter more than in the tests without a bill series, whose box also has to be passed
    // before the party. The party is then found by the beginning of its alias.
    type("01/06/25\n\n\nZE\n");
    EXPECT_EQ(text_of("txtPaidBy"), "ZETA TRADERS") << "the alias as chosen";
    type("25\n\n");
    press("Alt+S");
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', br_code = ?, paid_by = ?) FROM draft", {north + 1, bharat}),
        "1|1");
    EXPECT_EQ(branch.currentText(), "SOUTH") << "the branch stays for the next receipt";

    // A receipt stored without a branch shows none and keeps none.
    const int bare = db.insert("draft", {{"dd_nature", 'I'}, {"sno", "9"}});
    // No branch and no series are given to this row. Its date is a day later than that of the
    // receipt saved above, so it stands first in the list.
    db.update("draft",
              {{"date", "20250602"}, {"paid_by", bharat}, {"paid_to", 1}, {"amount", 10}, {"cash_bank", 'C'}},
              "d_rec_no = ?", {bare});
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Home Enter");
    EXPECT_EQ(text_of("txtAmount"), "10.00");
    EXPECT_EQ(focused(), "txtDate") << "an opened receipt starts at its date";
    EXPECT_EQ(branch.currentText(), "");
    EXPECT_EQ(find<QWidget>("FrmDraft").findChild<ui::ChoiceField*>("cboBill_ser")->currentText(), "");
    EXPECT_EQ(text_of("txtPaidBy"), "BHARAT STORES") << "an opened receipt names its party";
    click("cmdS");
    // Both columns have to be 0 after the save. The boxes stood on SOUTH for the receipt before,
    // and a value left over from there would be written into this one.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(br_code, ser_code) FROM draft WHERE d_rec_no = ?", {bare}),
              "00")
        << "neither a branch nor a series is given to it";
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("End Enter");
    EXPECT_EQ(text_of("txtAmount"), "25.00");
    EXPECT_EQ(branch.currentText(), "SOUTH");
}

} // namespace

namespace {

TEST_F(ReceiptWindow, TheListsLastDateAndReceiptNumberLeadToTheReceiptsOrBackToTheFirstDate) {
    db.exec("UPDATE oth_setting SET ask_rcptno_rcpt_ent = 'Y'");
    session.create_master();
    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("txtSDate").setFocus();
    type("01/06/25\n");
    EXPECT_EQ(focused(), "txtLDate");
    type("30/06/25\n");
    EXPECT_EQ(focused(), "grdList") << "a last date given";
    find<QWidget>("TxtRcptNo").setFocus();
    type("1\n");
    EXPECT_EQ(focused(), "grdList") << "a receipt number given";
    // The number is removed in code and not by typing. The Enter that follows is then pressed in
    // an empty box, which is the case that leads back to the first date.
    find<QLineEdit>("TxtRcptNo").clear();
    find<QWidget>("TxtRcptNo").setFocus();
    type("\n");
    EXPECT_EQ(focused(), "txtSDate") << "no receipt number: back to the first date";
}

} // namespace

namespace {

TEST_F(ReceiptWindow, TheInstrumentIsStoredAsTheBoxesShowIt) {
    open("DD_FROM_PARTY");
    type("01/06/25\n");
    press("Down Enter Enter");
    type("BH\nCI\n300\n");
    EXPECT_EQ(focused(), "txtDraftNo");
    // Each letter takes its own capital; one without a capital of one letter stays, and so do leading blanks.
    type(QString::fromUtf8("  straße ﬁ1\n30/05/25\n"));
    // Capitals for the whole text would turn ß into SS and the ligature into FI, and the number
    // would grow by two characters. Taking each letter by itself keeps its length and its leading
    // blanks.
    EXPECT_EQ(text_of("txtDraftNo"), QString::fromUtf8("  STRAßE ﬁ1"));
    EXPECT_EQ(focused(), "txtBankName");
    // The bank and the remark are kept without blanks around them, and the boxes show that once left.
    type("  sbi \n");
    EXPECT_EQ(text_of("txtBankName"), "SBI");
    // The remark loses its blanks but keeps its small letters, unlike the bank's name.
    type("  june ");
    press("Enter");
    EXPECT_EQ(text_of("edtRemark"), "june");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("  Saved  "));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', dd_no, bank) FROM draft"),
              QString::fromUtf8("  STRAßE ﬁ1|SBI"));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration"), "june");
    press("Alt+L Return");
    EXPECT_EQ(text_of("txtDraftNo"), QString::fromUtf8("  STRAßE ﬁ1")) << "reopened as typed";
    EXPECT_EQ(text_of("txtBankName"), "SBI");
    // A blank more before the number is a change, offered for saving when the receipt is left.
    find<QWidget>("txtDraftNo").setFocus();
    // A single blank before the number has to count as a change, since leading blanks are stored
    // with it. The No then leaves the stored number as it was.
    press("Home Space");
    prompter.answers.push_back(Answer::no);
    press("Alt+B");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes"));
}

} // namespace

namespace {

TEST_F(ReceiptWindow, AStepFromAReceiptLoweredBelowItsSplitsSavesNothingAndStays) {
    const samples::Saved bill = books.sale(asha, "2025-05-04").line("Zinc 20", 1, 500).save();
    // The whole receipt is set against the bill, so its amount cannot go below 500 while that
    // split stands.
    const samples::Saved first = books.receipt(asha, "2025-06-01", "500.00").settles(bill, "500.00").save();
    // A later receipt gives the step by date somewhere to go. Without it the button would have
    // nothing to lead to.
    books.receipt(asha, "2025-06-02", "50.00").advance("50.00").save();
    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("End Enter");
    ASSERT_EQ(text_of("txtAmount"), "500.00");
    find<QWidget>("txtAmount").setFocus();
    press("Ctrl+A");
    type("450");
    prompter.answers.push_back(Answer::yes);
    click("cmdDnext");
    // The Yes starts the save, which fails because 450 is less than the 500 set against the bill.
    // The step is given up as well: moving on would lose the typed amount without a word.
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Save the Changes", "Can't Save\nCheck Adjustment"));
    EXPECT_EQ(text_of("txtAmount"), "450.00");
    EXPECT_EQ(db.value<QString>("SELECT amount FROM draft WHERE d_rec_no = ?", {first.key}), "500.00");
}

} // namespace

namespace {

TEST_F(ReceiptWindow, EscAloneLeadsOutOfANewAStoredAndADrilledReceipt) {
    const samples::Saved stored = books.receipt(bharat, "2025-06-01", "25.00").save();
    open("DD_FROM_PARTY");
    // The helper's result is the number of times Esc was needed to get out of the window.
    EXPECT_EQ(drafts_tests::escapes_out(*this), 2) << "a new receipt: to Back, then out";
    open("DD_FROM_PARTY");
    press("Alt+L");
    find<QWidget>("grdList").setFocus();
    press("Enter");
    ASSERT_EQ(text_of("txtAmount"), "25.00");
    // Only a lower bound is asked for, as the way out passes several stages whose exact number
    // does not matter; it has to be longer than from a new receipt and must come to an end.
    EXPECT_GT(drafts_tests::escapes_out(*this), 2)
        << "a stored receipt: to Back, the list, its criteria, a fresh form, out";
    dispatch::switch_prog(session, "D" + QString::number(stored.key), "");
    ASSERT_EQ(text_of("txtAmount"), "25.00");
    // Opened for a single receipt, the window has no list to go back to, so a stored receipt takes
    // as few steps as a new one.
    EXPECT_EQ(drafts_tests::escapes_out(*this), 2) << "a window opened for one receipt: to Back, then closed";
    EXPECT_THAT(prompter.messages(), IsEmpty());
}

} // namespace
