/*
 * Takes receipts from customers through saving, editing, cancelling, resuming and deleting, and
 * checks their numbers, their freeze date and the SMS, money receipt and collection list made from
 * them. The fixture holds three unpaid sales, two parties and a bank. A test that settles bills
 * lists a party's open items in tadj, puts amounts on them and hands that table with a draft from
 * cheque() to save_draft; the table must be listed for the same party and key that the draft
 * names. Tests that need no splits set balmthd to 'S' and split_party to 0 and leave the table
 * empty. Results are read back by SQL or from the lines and marks of a printout.
 */
#include "drafts/draft.h"
#include "drafts/receipt_numbers.h"
#include "drafts/receipts/money_receipt.h"
#include "drafts/receipts/receipt_list.h"
#include "drafts/receipts/receipt_sms.h"

#include "core/failure.h"
#include "lookups/parties.h"
#include "platform/printout.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using posting::AdjustmentRow;
using testing::ElementsAre;
using testing::IsEmpty;

// Number 0 stands for a receipt not yet saved; list_items skips chk_adj for it.
const DocumentKey new_key{DocumentKind::Draft, 0};

// Each test gets a fresh fixture, so keys, serials and totals start anew and a test may rely on
// being the first to save a receipt.
class Receipts : public testing::Test {
protected:
    // Runs after the members below are built, so the parties exist. The customer owes 400 and 300,
    // the other party 500; tests use these sums and the references S-1, S-2 and T-1 as given here.
    Receipts() {
        books.sale(customer, "2025-05-02").line("Zinc 20", 1, 400).set("bill_no", "S-1").save();
        books.sale(customer, "2025-05-03").line("Zinc 20", 1, 300).set("bill_no", "S-2").save();
        books.sale(other, "2025-05-04").line("Zinc 20", 1, 500).set("bill_no", "T-1").save();
    }

    // Returns the row inside tadj, so assigning its amount changes what the next save splits. The
    // result of the search is not tested against the end: the reference must be among the items
    // listed last, and the row is gone once the table is cleared.
    AdjustmentRow& listed(const QString& reference) {
        return *std::ranges::find_if(tadj,
                                     [&](const AdjustmentRow& row) { return row.dues_natur == reference; });
    }
    // The row that takes money settling no bill; like listed(), it needs list_items to have run.
    AdjustmentRow& advance() { return *std::ranges::find_if(tadj, &AdjustmentRow::is_advance); }

    // Fills tadj anew for one party. For a saved receipt chk_adj runs with its key before
    // rcpt_adj, and amounts set on an earlier listing are lost.
    void list_items(int party, DocumentKey key) {
        tadj.clear();
        if (key.number != 0)
            posting::chk_adj(company.year(), tadj, party, key);
        posting::rcpt_adj(company.year(), tadj, party, key);
    }

    // A cheque of the customer paid into the bank, as if typed by hand. The blanks and small
    // letters matter to the first test, which expects " 000123 " to be stored as " 000123", "
    // state bank " as "STATE BANK" and the remark as "June".
    drafts::Draft cheque(Decimal amount) const {
        drafts::Draft draft{.nature = DraftNature::Receipt,
                            .date = day("2025-06-01"),
                            .paid_to = bank,
                            .paid_by = customer,
                            .amount = amount,
                            .mode = 'Q',
                            .dd_no = " 000123 ",
                            .clear_date = day("2025-06-04"),
                            .remark = "  June  ",
                            .listed = new_key,
                            .split_party = customer};
        draft.dd_date = day("2025-05-30");
        draft.bank = " state bank ";
        // A number without a book may not occur on another receipt, so tests that save several of
        // these drafts blank it first.
        draft.mr_no = "7";
        return draft;
    }

    // Tries to save the draft with the present tadj and gives the text of the refusal. An empty
    // text means the receipt is now stored, so a call that is not refused changes the books.
    QString refusal(const drafts::Draft& draft) {
        try {
            drafts::save_draft(company.year(), draft, tadj);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    }

    // Ordered by order number, so the three figures are those of S-1, S-2 and T-1.
    std::vector<int> paid() { return db.all<int>("SELECT paid_amt FROM c_order ORDER BY order_no"); }
    /// What the party, the bank and the other party have on their sides.
    std::vector<int> totals() {
        // A receipt raises the credit of the party that pays and the debit of the account that
        // takes it in: 500 from the customer adds 500 to the first two figures and nothing to the
        // third.
        return {db.value<int>("SELECT clcr FROM led_dbf WHERE ledcode = ?", {customer}),
                db.value<int>("SELECT cldr FROM led_dbf WHERE ledcode = ?", {bank}),
                db.value<int>("SELECT clcr FROM led_dbf WHERE ledcode = ?", {other})};
    }
    // Sorted by kind and not by the order of saving, so an advance 'A' stands before a sale 'S'.
    std::vector<QString> splits() {
        return db.all<QString>(
            "SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det ORDER BY sorc_type, sorc_rec");
    }

    // The order of these members counts: db needs the company, books needs db, and the accounts
    // are created through books.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int customer = books.customer("ASHA MEDICALS");
    const int other = books.customer("BHARAT STORES");
    const int bank = books.bank("CITY BANK");
    // Empty until list_items fills it; save_draft receives it as the split of the receipt.
    posting::AdjustmentTable tadj;
};

// One receipt is followed through its whole life, and each stage starts from what the stage before
// left. The failing statements are tried at every change, and the totals and bills checked
// afterwards show that only one complete run took effect.
TEST_F(Receipts, AChequeReceiptSettlesBillsAndIsEditedCancelledResumedAndDeleted) {
    // A receipt of an earlier year counts for the serial, whatever its date.
    db.update("draft", {{"sno", "41"}, {"date", "20240101"}, {"dd_status", "X"}}, "d_rec_no = ?",
              {db.insert("draft", {{"dd_nature", 'I'}})});
    // Later totals are compared with these and not with fixed figures, as the sales have posted to
    // the parties already.
    const std::vector<int> before = totals();
    list_items(customer, new_key);
    // 400 and 100 make 500, so a receipt of 600 leaves 100 without a place and is refused, while
    // one of 500 fits.
    listed("S-1").amount = 400;
    listed("S-2").amount = 100;
    EXPECT_EQ(refusal(cheque(600)), "Amount Not Adjusted Properly");
    drafts::Draft same = cheque(500);
    same.paid_to = customer;
    EXPECT_EQ(refusal(same), "Paid To and Thru Both Can't be same");
    drafts::Draft nobody = cheque(500);
    // Account 0 means that no party was chosen.
    nobody.paid_by = 0;
    EXPECT_EQ(refusal(nobody), "Blank...");

    drafts::DraftChange saved;
    // The result is assigned inside the function that is run, so saved holds the keys of the run
    // that went through; its first key is used from here on.
    fail_each_statement(db, [&] { saved = drafts::save_draft(company.year(), cheque(500), tadj); });
    const int key = saved.d_rec_nos.at(0);
    // Serial 42 follows the 41 stored above, although that receipt is cancelled and dated in 2024.
    // The two accounts are compared within the query and show as 1 when right; the second 1, after
    // the mode Q, marks a receipt that is not cash.
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT_WS('|', sno, dd_nature, date, paid_by = ?, paid_to = ?, amount, "
                        "cash_bank, cash_bank1, dd_no, dd_date, bank, clear_date, mr_no) FROM draft "
                        "WHERE d_rec_no = ?",
                        {customer, bank, key}),
        ElementsAre("42|I|20250601|1|1|500.00|Q|1| 000123|20250530|STATE BANK|20250604|7"));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'DR'"), "June");
    // Exactly 1 although the save was tried under failing statements: the runs that failed left no
    // count behind.
    EXPECT_EQ(db.value<int>("SELECT no_of_tran FROM compinfo"), 1);
    EXPECT_THAT(paid(), ElementsAre(400, 100, 0));
    EXPECT_EQ(totals(), (std::vector<int>{before[0] + 500, before[1] + 500, before[2]}));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THAT(samples::settlement_faults(db), IsEmpty());

    // Edited: another party, a larger amount, one bill and an advance.
    const DocumentKey saved_key{DocumentKind::Draft, key};
    // The items now belong to another party but are listed under the saved receipt's key, which
    // the draft must carry as listed along with the new split_party.
    list_items(other, saved_key);
    // 500 for the bill and 200 in advance make up the new amount of 700.
    listed("T-1").amount = 500;
    advance().amount = 200;
    drafts::Draft edited = cheque(700);
    edited.d_rec_no = key;
    edited.paid_by = other;
    edited.split_party = other;
    edited.listed = saved_key;
    edited.remark = "";
    // An edit takes back the old posting before the new one counts: the customer's bills return to
    // 0, and the bank stands at 700 above the start, not at 500 + 700.
    fail_each_statement(db, [&] { drafts::save_draft(company.year(), edited, tadj); });
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sno, ':', amount) FROM draft WHERE d_rec_no = ?", {key}),
              "42:700.00");
    // Blanking the remark removes its row; no empty remark is kept.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM narration"), 0);
    EXPECT_EQ(db.value<int>("SELECT no_of_tran FROM compinfo"), 1) << "an edit counts nothing";
    EXPECT_THAT(splits(), ElementsAre("A 200.00", "S 500.00"));
    EXPECT_THAT(paid(), ElementsAre(0, 0, 500));
    EXPECT_EQ(totals(), (std::vector<int>{before[0], before[1] + 700, before[2] + 700}));

    // The same call cancels a live receipt and resumes a cancelled one. Cancelling removes the
    // splits altogether, which is why resuming has none to bring back.
    fail_each_statement(db, [&] { drafts::cancel_or_resume(company.year(), key, DraftNature::Receipt); });
    EXPECT_THAT(splits(), IsEmpty());
    EXPECT_THAT(paid(), ElementsAre(0, 0, 0));
    EXPECT_EQ(totals(), before);
    fail_each_statement(db, [&] { drafts::cancel_or_resume(company.year(), key, DraftNature::Receipt); });
    EXPECT_THAT(splits(), ElementsAre("A 700.00"))
        << "a resumed receipt settles no bill, and stands on account";
    // The 500 once set against T-1 is now part of the 700 on account, so the bill stays unpaid
    // until the receipt is edited again.
    EXPECT_THAT(paid(), ElementsAre(0, 0, 0));
    EXPECT_EQ(totals(), (std::vector<int>{before[0], before[1] + 700, before[2] + 700}));
    // Deleting a live receipt takes its posting back by itself; it need not be cancelled first.
    fail_each_statement(db, [&] { drafts::delete_draft(company.year(), key, DraftNature::Receipt); });
    EXPECT_EQ(totals(), before);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());

    const QString gone = drafts::entry_gone_text(DraftNature::Receipt);
    EXPECT_EQ(gone, "This entry has been deleted by another user.");
    // tadj still holds the 500 for T-1 here, so unpaid bills after this refusal show that the
    // table was not applied.
    EXPECT_EQ(refusal(edited), gone);
    EXPECT_THAT(paid(), ElementsAre(0, 0, 0)) << "a receipt deleted meanwhile settles nothing";
    EXPECT_THROW(drafts::delete_draft(company.year(), key, DraftNature::Receipt), Failure);
}

// The receipt names no account to pay into, and the save fills in the cash account from the
// settings. The cheque details that cheque() supplies are dropped.
TEST_F(Receipts, CashGoesIntoTheCashAccountWithNoInstrument) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {customer});
    drafts::Draft cash = cheque(250);
    cash.mode = 'C';
    cash.paid_to = 0;
    cash.split_party = 0;
    const int key = drafts::save_draft(company.year(), cash, tadj).d_rec_nos.at(0);
    // CONCAT_WS leaves out a NULL together with its separator, so the four bars after the 2 show
    // that the four instrument fields are stored blank and not NULL. The 2 marks cash where a
    // cheque has 1.
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', paid_to, cash_bank1, dd_no, dd_date, bank, clear_date) "
                          "FROM draft WHERE d_rec_no = ?",
                          {key}),
        QString::number(company.year().settings.ac.cash_ac) + "|2||||");
    // Without a cash account in the settings a cash receipt has nowhere to go, and the refusal
    // names the account that is lacking.
    db.exec("UPDATE ac_dbf SET cash_ac = 0");
    EXPECT_THAT(refusal(cash).toStdString(), testing::HasSubstr("Cash A/c"));
}

// Some letters have no single capital: a full conversion turns ß into SS and the ligature ﬁ into
// FI, which makes the text longer. Capitals are therefore taken one letter at a time, and the
// length never changes.
TEST_F(Receipts, EachLetterTakesItsOwnCapitalAndALetterWithoutOneStaysAsTyped) {
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {customer});
    drafts::Draft typed = cheque(10);
    typed.split_party = 0;
    // Thirty-five letters would grow to 70 if each became SS.
    typed.bank = QString(35, u'ß');
    // The leading blanks stay, and the letters around ß and ﬁ still become capitals.
    typed.dd_no = QString::fromUtf8("  straße ﬁle");
    drafts::save_draft(company.year(), typed, tadj);
    EXPECT_EQ(db.value<QString>("SELECT bank FROM draft"), QString(35, u'ß'));
    EXPECT_EQ(db.value<QString>("SELECT dd_no FROM draft"), QString::fromUtf8("  STRAßE ﬁLE"));
}

// Two sources of numbers are tested, one over the receipts at large and one within a book, and
// then the check that refuses a number.
TEST_F(Receipts, ReceiptNumbersComeFromTheNewestBookAndMayNotRepeat) {
    db::Connection& d = db;
    // With no receipt stored the numbering begins at 1.
    EXPECT_EQ(drafts::incr_rcpt_no(d), "1");
    // Stores a bare receipt with the given number and book, and gives its key so that a test can
    // later treat it as the receipt being edited.
    const auto stored = [&](const char* mr_no, int book) {
        const int key = d.insert("draft", {{"dd_nature", 'I'}});
        d.update("draft", {{"mr_no", mr_no}, {"mr_book_id", book}}, "d_rec_no = ?", {key});
        return key;
    };
    stored("A9", 0);
    EXPECT_EQ(drafts::incr_rcpt_no(d), "1") << "a number that begins with a letter counts as 0";
    const int salesman = books.salesman("RAVI");
    // Book A has numbers 1 to 50 and was issued in April; book B below has only 101 and 102 and
    // was issued in May.
    const int older = d.insert(
        "mr_rcpt_book",
        {{"mr_code", salesman}, {"series", "A"}, {"vol1", 1}, {"vol2", 50}, {"iss_date", "20250401"}});
    const int newer = d.insert(
        "mr_rcpt_book",
        {{"mr_code", salesman}, {"series", "B"}, {"vol1", 101}, {"vol2", 102}, {"iss_date", "20250501"}});
    const auto book = drafts::latest_book(d, salesman);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->book_id, newer) << "the book issued last, though the older has numbers left";
    // No receipt uses book B yet, so its first number is proposed.
    EXPECT_EQ(drafts::next_in_book(d, *book), "101");
    const int used = stored("101", newer);
    stored("102", newer);
    stored("15", older);
    // Goes one past the book's last number, 102: the proposal does not stop at the end of the
    // book, and it is receipt_number_refusal that turns 103 down.
    EXPECT_EQ(drafts::next_in_book(d, *book), "103");
    // Not 16, although the 15 of book A was stored last.
    EXPECT_EQ(drafts::incr_rcpt_no(d), "103");

    // The check gives no value when the number may be used, shown here as an empty text. The last
    // argument is the receipt being edited, 0 for a new one.
    const auto refusal_of = [&](int book_id, const char* number, int d_rec_no) {
        return drafts::receipt_number_refusal(d, book_id, number, d_rec_no).value_or("");
    };
    EXPECT_EQ(refusal_of(newer, "103", 0), "Incorrect Number !") << "one past the last number";
    EXPECT_EQ(refusal_of(newer, "101", 0), "Duplicate No.!");
    // A receipt may keep the number it has; only other receipts count as duplicates.
    EXPECT_EQ(refusal_of(newer, "101", used), "");
    // The same receipt may not move to 102, which another one holds. An edit gets a shorter text
    // than a new receipt, and both wordings are fixed here.
    EXPECT_EQ(refusal_of(newer, "102", used), "Duplicate !");
    EXPECT_EQ(refusal_of(older, "15", 0), "Duplicate No.!");
    EXPECT_EQ(refusal_of(older, "16", 0), "") << "15 of book B is no duplicate";
    EXPECT_EQ(refusal_of(0, "15", 0), "Duplicate No.!") << "without a book every receipt counts";
    // A blank number is allowed any number of times when no book is named.
    EXPECT_EQ(refusal_of(0, "", 0), "");

    // The save tests the number again.
    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {customer});
    drafts::Draft repeated = cheque(10);
    repeated.split_party = 0;
    repeated.mr_no = "101";
    repeated.mr_book_id = newer;
    EXPECT_EQ(refusal(repeated), "Duplicate No.!");
}

// The frozen date is worked out from the latest receipt less the days allowed back, or from a date
// fixed in the settings. The stages below change one of these at a time.
TEST_F(Receipts, TheFreezeDateCountsReceiptsAndReceiptVouchersBackDated) {
    db::Connection& d = db;
    // Nothing stored and nothing set gives no date at all, so no day is frozen.
    EXPECT_FALSE(drafts::freeze_date(d, DraftNature::Receipt));
    d.update("draft", {{"date", "20250610"}}, "d_rec_no = ?", {d.insert("draft", {{"dd_nature", 'I'}})});
    d.update("draft", {{"date", "20250620"}}, "d_rec_no = ?", {d.insert("draft", {{"dd_nature", 'O'}})});
    d.exec("UPDATE oth_setting SET rec_back_date = -3");
    EXPECT_FALSE(drafts::freeze_date(d, DraftNature::Receipt)) << "days below 0 freeze nothing";
    // The latest receipt is of 10 June, and 3 days back give 7 June. The payment of 20 June would
    // give the 17th, and the freeze date for payments would give 1 September; neither is used.
    d.exec("UPDATE oth_setting SET rec_back_date = 3, payment_freez_date = '20250901'");
    EXPECT_EQ(drafts::freeze_date(d, DraftNature::Receipt), day("2025-06-07"))
        << "the 7th is frozen and the 8th allowed; payments count not";
    // A voucher marked R counts like a receipt: 15 June less 3 days is 12 June.
    d.insert("vouchar", {{"date", "20250615"}, {"transact", "R"}});
    EXPECT_EQ(drafts::freeze_date(d, DraftNature::Receipt), day("2025-06-12"));
    // The fixed date of 1 July now gives the answer, where the days back alone would give 12 June.
    d.exec("UPDATE oth_setting SET rec_freez_date = '20250701'");
    EXPECT_EQ(drafts::freeze_date(d, DraftNature::Receipt), day("2025-07-01"));

    db.exec("UPDATE led_dbf SET balmthd = 'S' WHERE ledcode = ?", {customer});
    // The draft is dated 1 June, before the frozen 1 July, so the save refuses it.
    drafts::Draft frozen = cheque(10);
    frozen.split_party = 0;
    EXPECT_EQ(refusal(frozen), "Data is Freezed in This Date");
}

// A field in the template is a name and a width in angle brackets. Texts are cut to the width,
// while a figure that does not fit is replaced by stars, since a cut figure would read as another
// sum.
TEST_F(Receipts, TheSmsNamesTheModeAndFitsTheFiguresToTheirWidths) {
    db::Connection& d = db;
    db.exec("UPDATE led_dbf SET balmthd = 'S', mobile1 = ' 98220 ' WHERE ledcode = ?", {customer});
    d.insert("smslist",
             {{"smstype", "P"},
              {"is_active", "N"},
              {"smstext", " <XXXDATE,8> <XXXCNAME,4>: Rs.<XXXAMOUNT,3> <XXXMODE,5> dues <XXXDUES,9> "}});
    const QString stored = drafts::receipt_template(d);
    EXPECT_EQ(stored.left(12), "<XXXDATE,8> ") << "the first template of its kind, whatever its mark";
    // The 50 paise test the rounding: 250.50 becomes 251, and the dues of 449.50 become 450. The
    // mode's text is cut to five places, "By RT", and the company name to four, "SAHY".
    drafts::Draft rtgs = cheque(Decimal("250.50"));
    rtgs.mode = 'R';
    rtgs.split_party = 0;
    const Year year = company.year();
    const int key = drafts::save_draft(year, rtgs, tadj).d_rec_nos.at(0);
    // Owed: 400 + 300 of the two sales, less 250.50 received.
    EXPECT_EQ(drafts::receipt_sms(year, stored, key, "SAHYADRI").text,
              "01/06/25 SAHY: Rs.251 By RT dues 450");
    // The number is stored with blanks around it and is given without them.
    EXPECT_EQ(drafts::receipt_sms(year, stored, key, "S").mobile, "98220");
    // 1000 needs four places and the field below has three, hence the three stars.
    db.exec("UPDATE draft SET amount = 1000");
    EXPECT_EQ(drafts::receipt_sms(year, "<XXXAMOUNT,3>", key, "S").text, "***");
    EXPECT_EQ(drafts::receipt_sms(year, "No fields here", key, "S").text, "No fields here");
    EXPECT_EQ(drafts::receipt_mode_text('T'), "By Transfer");
    // A mode without a text of its own gives an empty one and no refusal.
    EXPECT_EQ(drafts::receipt_mode_text('I'), "");
}

// The balance is the credits less the debits, with the opening amount added on the side its letter
// names; the side that remains stands before the sum.
TEST_F(Receipts, TheBalanceNamesItsSideBeforeRupees) {
    struct Case {
        const char* opbal;
        char nature;
        const char* clcr;
        const char* cldr;
        const char* shown;
    };
    // Second case: 5000 credited less 1000 debited less an opening 2000 on side D leaves 2000 on
    // the credit side. Equal sides give "Net Balance", also when an opening 500 C is used up by
    // 500 of debits; but an opening of 0 marked C still names its side. The last case shows the
    // Indian grouping, a thousand and then pairs of digits.
    const Case cases[] = {
        {"0", ' ', "150", "50", "Cr. Rs. 100.00"},
        {"2000", 'D', "5000", "1000", "Cr. Rs. 2,000.00"},
        {"0", ' ', "70", "70", "Net Balance"},
        {"0", 'C', "70", "70", "Cr. Rs. 0.00"},
        {"500", 'C', "0", "800", "Db. Rs. 300.00"},
        {"500", 'C', "0", "300", "Cr. Rs. 200.00"},
        {"500", 'C', "0", "500", "Net Balance"},
        {"100", 'D', "0", "250", "Db. Rs. 350.00"},
        {"0", ' ', "0", "1234567", "Db. Rs. 12,34,567.00"},
    };
    for (const Case& test : cases) {
        // The figures are written straight into the account, so the sales posted by the fixture do
        // not enter the sums.
        db.exec("UPDATE led_dbf SET opbal = ?, opbalnat = ?, clcr = ?, cldr = ? WHERE ledcode = ?",
                {Decimal(test.opbal), QString(QChar(test.nature)), Decimal(test.clcr), Decimal(test.cldr),
                 other});
        EXPECT_EQ(lookups::current_balance(db, other, " Rs. ").caption, test.shown)
            << test.opbal << test.nature << " " << test.clcr << "/" << test.cldr;
    }
}

// Gives the printed lines trimmed and without the empty ones. A test that picks a line by its
// index counts only lines with text, and the indent of a line is not tested.
QStringList text_of(const platform::Printout& out) {
    QStringList lines;
    for (const platform::PrintLine& line : out.lines())
        lines << line.text().trimmed();
    lines.removeAll(QString());
    return lines;
}

// Prints one saved receipt twice, first at full width with its bills and then as a narrow slip,
// and compares the text line by line.
TEST_F(Receipts, TheMoneyReceiptNamesTheSumTheInstrumentAndTheBills) {
    db.exec("UPDATE compinfo SET prn_cname = 'SAHYADRI MEDICO', cadd1 = 'CAMP', ccity = '', top_margin = 0");
    list_items(customer, new_key);
    listed("S-1").amount = 400;
    // 400 for the bill and 834.50 in advance equal the cheque of 1234.50; with any other sum the
    // save would be refused.
    advance().amount = Decimal("834.50");
    const Year year = company.year();
    const int key = drafts::save_draft(year, cheque(Decimal("1234.50")), tadj).d_rec_nos.at(0);

    platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
    drafts::money_receipt(out, year, key, year.settings, false);
    EXPECT_EQ(out.lines().size(), 58u)
        << "filled to 60 counted lines, the title counting 3 and the address 2";
    // The blanks are part of what is tested. The serial and the date fill the rule's 79 places, 7
    // + 58 + 14, and each row of bills ends at place 53 like its heading. The advance stands
    // before the bill, with no date and no bill amount.
    EXPECT_THAT(
        text_of(out),
        ElementsAre(
            "MONEY RECEIPT", QString(79, '-'), "SAHYADRI MEDICO", "CAMP", QString(79, '-'),
            "S/No :1" + QString(58, ' ') + "Date :01/06/25", "Received With Thanks from :ASHA MEDICALS",
            "A sum of Rs.:1,234.50", "(Rs.  ONE THOUSAND TWO HUNDRED THIRTY FOUR & FIFTY PAISE ONLY)",
            "By Cheque No.000123 Dated :30/05/25 of :STATE BANK", "June", "Against Following Bills...",
            "Bill No." + QString(9, ' ') + "Date" + QString(7, ' ') + "Bill Amount" + QString(4, ' ') +
                "Adj.Amount",
            QString(53, '-'), "Advance" + QString(40, ' ') + "834.50",
            "S-1" + QString(14, ' ') + "02/05/25" + QString(8, ' ') + "400.00" + QString(8, ' ') + "400.00",
            QString(53, '-'), "Stamp", "For, SAHYADRI MEDICO", "Authorised Signatory", QString(79, '=')));

    platform::Printout narrow({.type = platform::PrintType::Text, .page_length = 60});
    // The last argument chooses the narrow slip; the receipt printed is the same.
    drafts::money_receipt(narrow, year, key, year.settings, true);
    const QStringList lines = text_of(narrow);
    EXPECT_EQ(lines.at(5), "S/No :1   Date :01/06/25");
    // This part has 37 characters, and " Four" would make it 42, past the 40 places. The slip also
    // writes the words in small letters where the wide receipt has capitals.
    EXPECT_EQ(lines.at(8), "(Rs.  One Thousand Two Hundred Thirty");
    EXPECT_EQ(lines.at(9), "Four & Fifty Paise Only)") << "the words break at a blank within 40 places";
    EXPECT_FALSE(lines.contains("Against Following Bills...")) << "the narrow receipt lists no bills";
}

TEST_F(Receipts, TheMoneyReceiptListsTheBillsItSettlesInTheOrderOfTheirItems) {
    // A bill entered later but dated earlier stands after the bills entered before it, as the list of
    // the party's items has them: by kind, then by number.
    books.sale(customer, "2025-04-20").line("Zinc 20", 1, 200).set("bill_no", "S-3").save();
    db.exec("UPDATE compinfo SET top_margin = 0");
    list_items(customer, new_key);
    // The amounts are set in the reverse of the order expected, so the order of filling them in
    // cannot be what sorts the bills; by date S-3 would come first. 50, 100 and 150 make the 300
    // received.
    listed("S-3").amount = 50;
    listed("S-2").amount = 100;
    listed("S-1").amount = 150;
    const Year year = company.year();
    const int key = drafts::save_draft(year, cheque(300), tadj).d_rec_nos.at(0);

    platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
    drafts::money_receipt(out, year, key, year.settings, false);
    QStringList bills;
    // Only rows of bills begin with "S-"; the lines "S/No" and "Stamp" do not match.
    for (const QString& line : text_of(out))
        if (line.startsWith("S-"))
            bills << line.left(3);
    EXPECT_THAT(bills, ElementsAre("S-1", "S-2", "S-3"));
}

/// The texts drawn on a receipt's first page, each with its face.
struct Drawn {
    QString text;
    QString family;
    int points = 0;
    // Compares text, family and size together, which lets ElementsAre check a whole page of drawn
    // texts at once.
    bool operator==(const Drawn&) const = default;
    // GoogleTest finds this function by its name and prints a failed comparison with it, as the
    // text followed by the face and size.
    friend void PrintTo(const Drawn& drawn, std::ostream* os) {
        *os << drawn.text.toStdString() << " [" << drawn.family.toStdString() << " " << drawn.points << "]";
    }
};

// Keeps the order in which the texts were drawn and leaves out marks that are not text, such as
// rules. It reads the first page, so the printout must have one.
std::vector<Drawn> drawn_of(const platform::Printout& out) {
    std::vector<Drawn> texts;
    for (const platform::Mark& mark : out.canvas().pages().front())
        if (const auto* text = std::get_if<platform::TextMark>(&mark))
            texts.push_back({text->text.trimmed(), text->font.family, text->font.points});
    return texts;
}

// Draws the slip on a page instead of printing lines, so breaks depend on the width of the letters
// in their font and not on a count of places.
TEST_F(Receipts, TheDrawnNarrowReceiptBreaksThePartyTheWordsAndTheInstrument) {
    db.exec("UPDATE compinfo SET prn_cname = 'SAHYADRI MEDICO', cadd1 = 'CAMP', ccity = '', top_margin = 0");
    const Year year = company.year();
    list_items(customer, new_key);
    // The whole sum goes in as an advance, so the receipt settles no bill.
    advance().amount = Decimal("1234.50");
    const int key = drafts::save_draft(year, cheque(Decimal("1234.50")), tadj).d_rec_nos.at(0);

    const platform::Font body{.family = "Courier New", .points = 10};
    // A printout of pages collects marks with their fonts, which drawn_of reads. The font given
    // here has 10 points, yet the slip's body is expected in 8.
    platform::Printout out({.type = platform::PrintType::Pages, .font = body});
    drafts::money_receipt(out, year, key, year.settings, true);
    std::vector<Drawn> texts = drawn_of(out);
    const QString courier = body.family, times = "Times New Roman", arial = "Arial";
    // Stops the test on a wrong count, as the lines below reach for texts by their index.
    ASSERT_EQ(texts.size(), 15u);
    // The words break where the slip's width at the body's size ends; check the break, then the rest.
    const platform::Font eight{.family = courier, .points = 8};
    const QString words = "(Rs.  One Thousand Two Hundred Thirty Four & Fifty Paise Only)";
    // The two parts are taken as drawn and not written out, since the place of the break depends
    // on measured widths. Joined by one blank they must give the full wording.
    const QString first = texts.at(7).text, second = texts.at(8).text;
    EXPECT_EQ(first + " " + second, words);
    // 192 is the width of the slip, the same as the length of its rules below. The words are
    // measured in the 8 point body font, although they are drawn in Arial at 7.
    EXPECT_LE(eight.width_of(first), 192);
    // With the first word of the second line added, the first line would no longer fit, so the
    // break comes neither too early nor too late.
    EXPECT_GT(eight.width_of(first + " " + second.section(' ', 0, 0)), 192)
        << "the break is the last that fits";
    EXPECT_THAT(texts,
                ElementsAre(Drawn{"MONEY RECEIPT", times, 14}, Drawn{"SAHYADRI MEDICO", times, 8},
                            Drawn{"CAMP", arial, 7}, Drawn{"S/No :1   Date :01/06/25", courier, 8},
                            Drawn{"Received With Thanks from :", courier, 8},
                            Drawn{"ASHA MEDICALS", courier, 8}, Drawn{"A sum of Rs.:1,234.50", courier, 8},
                            Drawn{first, arial, 7}, Drawn{second, arial, 7},
                            Drawn{"By Cheque No.000123", courier, 8},
                            Drawn{"Dated :30/05/25 of :STATE BANK", courier, 8}, Drawn{"June", courier, 9},
                            Drawn{"Stamp", courier, 8}, Drawn{"For, SAHYADRI MEDICO", courier, 8},
                            Drawn{"Authorised Signatory", courier, 8}));
    for (const platform::Mark& mark : out.canvas().pages().front()) {
        if (const auto* rule = std::get_if<platform::LineMark>(&mark)) {
            EXPECT_EQ(rule->line.length(), 192) << "the rules keep to the slip";
        }
    }

    // Without an instrument date the mode stays on one line; cash names no instrument.
    struct Case {
        char mode;
        QDate dd_date;
        QString bank;
        QStringList shown;
    };
    // The instrument takes a second line only when it has a date. A bank alone follows the number
    // on the first line, a date alone makes a second line, and cash shows neither number, date nor
    // bank.
    const std::vector<Case> cases{
        {'D', {}, "STATE BANK", {"By Draft No.000123 of :STATE BANK"}},
        {'D', day("2025-05-30"), "", {"By Draft No.000123", "Dated :30/05/25"}},
        {'Q', {}, "", {"By Cheque No.000123"}},
        {'C', {}, "", {"By Cash"}},
    };
    for (const Case& test : cases) {
        // The stored receipt is changed directly, without a save, so that each case can have
        // blanks in the fields it is about.
        db.exec("UPDATE draft SET cash_bank = ?, dd_date = ?, bank = ? WHERE d_rec_no = ?",
                {QString(QChar(test.mode)), test.dd_date, test.bank, key});
        platform::Printout again({.type = platform::PrintType::Pages, .font = body});
        drafts::money_receipt(again, year, key, year.settings, true);
        texts = drawn_of(again);
        QStringList shown;
        // Nine texts, 0 to 8, stand before the instrument: title, company, address, serial,
        // thanks, party, sum and two lines of words. The amount is not changed between cases, so
        // index 9 stays right; the remark "June" ends the part.
        for (std::size_t line = 9; line < texts.size() && texts.at(line).text != "June"; ++line)
            shown << texts.at(line).text;
        EXPECT_EQ(shown, test.shown) << test.mode;
    }

    // A text slip keeps the party on one line.
    platform::Printout text({.type = platform::PrintType::Text, .page_length = 60});
    drafts::money_receipt(text, year, key, year.settings, true);
    EXPECT_TRUE(text_of(text).contains("Received With Thanks from :ASHA MEDICALS"));
}

// Covers the choice of columns, the order proposed for them and the total, with three receipts of
// two parties and two banks.
TEST_F(Receipts, TheCollectionListPrintsTheTickedColumnsInTheOrderChosen) {
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    std::vector<int> keys;
    for (const auto& [party, date, amount, bank_name] :
         {std::tuple{other, "2025-06-02", 30, "AXIS"}, std::tuple{customer, "2025-06-01", 20, "ZEN"},
          std::tuple{customer, "2025-06-03", 10, "AXIS"}}) {
        drafts::Draft draft = cheque(amount);
        draft.paid_by = party;
        draft.date = day(date);
        draft.bank = bank_name;
        draft.split_party = 0;
        // Left at "7", the number would make the second save fail as a duplicate.
        draft.mr_no = "";
        keys.push_back(drafts::save_draft(company.year(), draft, tadj).d_rec_nos.at(0));
    }
    ReportColumns columns = drafts::collection_list_columns(db);
    // The order proposed follows from the ticked columns: by date with the columns as they are
    // read, by bank with the four ticked below.
    EXPECT_EQ(drafts::proposed_order(columns), drafts::CollectionOrder::Date);
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "DATE" || column.fldname == "LEDNAME" ||
                            column.fldname == "BANK" || column.fldname == "AMOUNT";
    EXPECT_EQ(drafts::proposed_order(columns), drafts::CollectionOrder::Bank);
    // Collects the rows and the line of the total and leaves out the headings. Rows are trimmed,
    // but the total keeps its leading blanks, so its place on the line is tested too.
    const auto printed = [&](drafts::CollectionOrder order, std::vector<int> numbers) {
        platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
        drafts::print_collection_list(out, company.year(), numbers, columns, order, "  RECEIPTS  ");
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            if (line.text().startsWith(" ") && line.text().contains("/06/25"))
                lines << line.text().trimmed();
            else if (line.text().contains("Records"))
                lines << line.text();
        return lines;
    };
    // AXIS comes before ZEN, although the ZEN receipt has the earliest date, and 30 + 10 + 20 make
    // 60. The amount stands before the bank, as the columns have them.
    EXPECT_THAT(printed(drafts::CollectionOrder::Bank, keys),
                ElementsAre("02/06/25 BHARAT STORES" + QString(26, ' ') + "30.00 AXIS",
                            "03/06/25 ASHA MEDICALS" + QString(26, ' ') + "10.00 AXIS",
                            "01/06/25 ASHA MEDICALS" + QString(26, ' ') + "20.00 ZEN",
                            "   3 Records" + QString(54 - 27, ' ') + "          60.00"));
    // An empty choice prints no rows and a total of 0.00; it does not mean all receipts.
    EXPECT_THAT(printed(drafts::CollectionOrder::Party, {}),
                ElementsAre("   0 Records" + QString(27, ' ') + "           0.00"));
}

// Stores receipts directly, some meant to be left out, and reads them once as a list and once in
// print, so that a party, book or series taken from a neighbouring receipt would show.
TEST_F(Receipts, TheListAndItsPrintNameEachReceiptsOwnPartyBookAndSeriesAndPrintOnlyTheReceiptsGiven) {
    db.update("led_dbf", {{"city_code", books.city("SALEM")}, {"address1", "12 MAIN ROAD"}}, "ledcode = ?",
              {customer});
    const int series = books.insert("sl_type", {{"ser_name", "A"}});
    const int book = books.insert("mr_rcpt_book", {{"series", "B7"}});
    // The list reads no totals, which only an update of a draft would post.
    const auto draft = [&](char nature, const char* date, int paid_by, int paid_to, int amount,
                           const char* bank_name, int book_id = 0, int ser_code = 0) {
        // The book's number 5 is given only with a book, so a receipt without one must show an
        // empty number; amounts differ so that each receipt can be told from its total.
        return books.insert("draft", {{"dd_nature", nature},
                                      {"date", date},
                                      {"paid_by", paid_by},
                                      {"paid_to", paid_to},
                                      {"amount", Decimal(amount)},
                                      {"cash_bank", 'Q'},
                                      {"bank", bank_name},
                                      {"mr_book_id", book_id},
                                      {"mr_no", book_id != 0 ? "5" : ""},
                                      {"ser_code", ser_code},
                                      {"dd_date", "20250529"},
                                      {"clear_date", "20250605"}});
    };
    // The only receipt with a book and a series. It shares its party and day with c, which tests
    // that these two fields stay with their own receipt.
    const int a = draft('I', "20250603", customer, bank, 10, "ZEN", book, series);
    const int b = draft('I', "20250601", other, bank, 20, "AXIS");
    draft('O', "20250602", bank, other, 5, "");
    const int c = draft('I', "20250603", customer, bank, 30, "AXIS");
    draft('I', "20250602", 99999, bank, 40, "AXIS"); // from a party that is gone
    const int d = draft('I', "20250602", other, bank, 50, "");

    std::vector<QString> listed;
    // The end date is left empty, so the list runs from 1 April onwards without a limit.
    for (const drafts::ListedReceipt& row : drafts::read_receipts(company.year(), day("2025-04-01"), {}))
        listed.push_back(QStringList{QString::number(row.d_rec_no), row.ledname, row.city_name, row.fuladd(),
                                     row.rcpt_no(), row.amount.text(2)}
                             .join('|'));
    // The number of the receipt is the book's series and the number within it, B7/5. A party
    // without address and city gives empty fields, hence the bars in a row.
    EXPECT_THAT(listed,
                ElementsAre(QString::number(c) + "|ASHA MEDICALS|SALEM|12 MAIN ROAD, SALEM||30.00",
                            QString::number(a) + "|ASHA MEDICALS|SALEM|12 MAIN ROAD, SALEM|B7/5|10.00",
                            QString::number(d) + "|BHARAT STORES||||50.00",
                            QString::number(b) + "|BHARAT STORES||||20.00"))
        << "newest day first, and the later of a day first; no payment, nor the receipt of a party gone";

    // Date, party, area, amount, received in, bank, instrument date, clearing date and series.
    ReportColumns columns = drafts::collection_list_columns(db);
    // Mode and instrument number are the only columns not printed.
    for (ReportColumn& column : columns)
        column.print_this = column.fldname != "MODE" && column.fldname != "DD_NO";
    // Runs of blanks are reduced to one, so this test looks at the contents and order of the
    // columns and not at their widths. Rows are known by the date they start with.
    const auto printed = [&](drafts::CollectionOrder order, const std::vector<int>& numbers) {
        platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
        drafts::print_collection_list(out, company.year(), numbers, columns, order, "RECEIPTS");
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            if (const QString text = line.text().simplified();
                text.contains(QRegularExpression("^\\d\\d/06/25 ")) || text.contains("Records"))
                lines << text;
        return lines;
    };
    // Empty fields vanish once the blanks are reduced: the other party has no city, d has no bank,
    // and only a ends with a series.
    const QString line_a = "03/06/25 ASHA MEDICALS SALEM 10.00 CITY BANK ZEN 29/05/25 05/06/25 A",
                  line_b = "01/06/25 BHARAT STORES 20.00 CITY BANK AXIS 29/05/25 05/06/25",
                  line_c = "03/06/25 ASHA MEDICALS SALEM 30.00 CITY BANK AXIS 29/05/25 05/06/25",
                  line_d = "02/06/25 BHARAT STORES 50.00 CITY BANK 29/05/25 05/06/25";
    // By date, party and bank: of one day and party AXIS comes before ZEN. Hand sums: 20 + 50 + 30 + 10.
    EXPECT_THAT(printed(drafts::CollectionOrder::Date, {a, b, c, d}),
                ElementsAre(line_b, line_d, line_c, line_a, "4 Records 110.00"));
    // By party and date; two of one party and day stay in the order given.
    EXPECT_THAT(printed(drafts::CollectionOrder::Party, {a, b, c, d}),
                ElementsAre(line_a, line_c, line_b, line_d, "4 Records 110.00"));
    // Numbers close together and far apart: only those given are printed, 20 + 50 + 10 and 20 + 50.
    EXPECT_THAT(printed(drafts::CollectionOrder::Date, {d, a, b}),
                ElementsAre(line_b, line_d, line_a, "3 Records 80.00"));
    // The payment, c and the receipt of the missing party were stored between b and d; a selection
    // by lowest and highest number would bring c in and spoil the total of 70.
    EXPECT_THAT(printed(drafts::CollectionOrder::Date, {d, b}),
                ElementsAre(line_b, line_d, "2 Records 70.00"));
}

// Whether a column gets a bar before it depends on its place among the chosen columns, printed or
// not, and not on its place in the printed row.
TEST_F(Receipts, WithLinesBetweenTheCollectionListBarsEveryColumnAfterTheFirstChosenEvenAnUnprintedOne) {
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    drafts::Draft draft = cheque(20);
    draft.split_party = 0;
    const int key = drafts::save_draft(company.year(), draft, tadj).d_rec_nos.at(0);
    ReportColumns columns = drafts::collection_list_columns(db);
    // Reads columns by reference, so each call prints with the ticks as they stand then. The row
    // is found by the party's name, and an empty text means it was not printed.
    const auto row_of = [&] {
        platform::Printout out(
            {.type = platform::PrintType::Text, .page_length = 60, .heading = {.line_between = true}});
        drafts::print_collection_list(out, company.year(), {key}, columns, drafts::CollectionOrder::Date,
                                      "RECEIPTS");
        for (const platform::PrintLine& line : out.lines())
            if (line.text().contains("ASHA"))
                return line.text().trimmed();
        return QString();
    };
    // Party 30 and amount 13; the date, first of the columns, is not printed.
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "LEDNAME" || column.fldname == "AMOUNT";
    // The party is the first column printed but still has its bar, because the date stands before
    // it among the columns. The widths are 13 + 17 = 30 for the name and 13 for the amount.
    EXPECT_EQ(row_of(), "|ASHA MEDICALS" + QString(17, ' ') + "|        20.00");
    // With the date printed first, it has no bar before it.
    for (ReportColumn& column : columns)
        column.print_this = column.print_this || column.fldname == "DATE";
    // The date is now the first column printed as well as the first chosen; the other two keep
    // their bars.
    EXPECT_EQ(row_of(), "01/06/25|ASHA MEDICALS" + QString(17, ' ') + "|        20.00");
}

// Two limits act on an amount, the picture that sets its commas and the width of its column, and
// the total follows neither of them.
TEST_F(Receipts, TheCollectionListPrintsAnAmountInItsOwnPictureAndCutsOneTooWideFromTheLeft) {
    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    drafts::Draft draft = cheque(Decimal("12345678.00"));
    draft.split_party = 0;
    const int key = drafts::save_draft(company.year(), draft, tadj).d_rec_nos.at(0);
    ReportColumns columns = drafts::collection_list_columns(db);
    for (ReportColumn& column : columns)
        column.print_this = column.fldname == "AMOUNT";
    // The digits 678 occur both in the row and in the total, so both lines are collected, the row
    // first.
    const auto printed = [&] {
        platform::Printout out({.type = platform::PrintType::Text, .page_length = 60});
        drafts::print_collection_list(out, company.year(), {key}, columns, drafts::CollectionOrder::Date,
                                      "RECEIPTS");
        QStringList lines;
        for (const platform::PrintLine& line : out.lines())
            if (line.text().contains("678"))
                lines << line.text();
        return lines;
    };
    // The picture 999,99,999.99 fills the 13 places; the total keeps its own, wider picture.
    EXPECT_THAT(printed(), ElementsAre(" 123,45,678.00", "   1 Records 1,23,45,678.00"));
    // Narrows only the amount column, to 10 places; the other widths stay as read.
    for (ReportColumn& column : columns)
        column.prn_width = column.fldname == "AMOUNT" ? 10 : column.prn_width;
    // 123,45,678.00 has 13 characters, and the last 10 are ",45,678.00" after the blank that
    // begins the row. value(0) gives an empty text if nothing was printed, so the comparison fails
    // without a crash.
    EXPECT_EQ(printed().value(0), " ,45,678.00") << "too wide for 10 places: its right-hand part";
}

TEST_F(Receipts, TheCriteriaLineNamesTheDatesAndTheBankOnEveryPage) {
    const QDate june1 = day("2025-06-01"), june30 = day("2025-06-30");
    // One case for each shape of the line: two dates, a single day written once, an open end, an
    // open start with a bank to be trimmed, a bank alone, which keeps the blank before it, and
    // nothing at all.
    for (const auto& [from, to, bank, expected] :
         {std::tuple{june1, june30, "", "Date : 01/06/25 - 30/06/25"},
          std::tuple{june1, june1, "", "Date : 01/06/25"},
          std::tuple{june1, QDate(), "", "Date : 01/06/25 - End"},
          std::tuple{QDate(), june30, " HDFC BANK ", "Date : Starting - 30/06/25 Bank : HDFC BANK"},
          std::tuple{QDate(), QDate(), "HDFC BANK", " Bank : HDFC BANK"},
          std::tuple{QDate(), QDate(), "", ""}})
        EXPECT_EQ(drafts::collection_criteria(from, to, bank), expected) << expected;

    db.exec("UPDATE led_dbf SET balmthd = 'S'");
    std::vector<int> keys;
    // Forty rows cannot fit on pages of 30 lines, so the title has to be repeated.
    for (int at = 0; at < 40; ++at) {
        drafts::Draft draft = cheque(10);
        draft.split_party = 0;
        draft.mr_no = "";
        keys.push_back(drafts::save_draft(company.year(), draft, tadj).d_rec_nos.at(0));
    }
    // Takes the line just below each title, cut to 10 characters, which gives one entry for each
    // page. The loop stops one line early so that there is a line below to read.
    const auto page_tops = [&](const QString& criteria) {
        platform::Printout out({.type = platform::PrintType::Text, .page_length = 30});
        drafts::print_collection_list(out, company.year(), keys, drafts::collection_list_columns(db),
                                      drafts::CollectionOrder::Date, "RECEIPTS", criteria);
        QStringList under_title;
        const std::vector<platform::PrintLine>& lines = out.lines();
        for (std::size_t at = 0; at + 1 < lines.size(); ++at)
            if (lines[at].text().startsWith("RECEIPTS"))
                under_title << lines[at + 1].text().trimmed().left(10);
        return under_title;
    };
    const QStringList with = page_tops("Date : 01/06/25 - End");
    // With a single page the loop below would prove nothing about the pages after the first.
    ASSERT_GE(with.size(), 2) << "the list runs over pages";
    for (const QString& line : with)
        EXPECT_EQ(line, "Date : 01/");
    for (const QString& line : page_tops({}))
        EXPECT_TRUE(line.startsWith("-")) << "no criteria line: the rule follows the title";
}

} // namespace
