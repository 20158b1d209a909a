/*
 * Runs payments and blank cheques through saving, editing, cancelling, resuming and deleting
 * against a real company database, and compares the rows, splits, bills and ledger totals left
 * behind. A test lists a supplier's open items into the shared adjustment table, sets amounts on
 * its rows and hands the table to save_draft with a draft. The key under which the table was
 * listed must be the one in the draft's `listed` field. The last tests cover the rules around a
 * save: cheque ranges, the freeze date and the edit limit.
 */
#include "drafts/draft.h"

#include "core/failure.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/balance_rebuild.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using posting::AdjustmentRow;
using testing::ElementsAre;
using testing::IsEmpty;

// Number 0 stands for a payment that has no row yet; after a save the table is listed again under
// the real key.
const DocumentKey new_key{DocumentKind::Draft, 0};

// Gives each test a supplier with two open bills, P-1 of 400 and P-2 of 300, a bank, and an
// account to which commission is posted.
class DraftStore : public testing::Test {
protected:
    DraftStore() {
        books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "P-1").save();
        books.purchase(supplier, "2025-05-03").line("Zinc 20", 1, 300).set("invno", "P-2").save();
        db.exec("UPDATE ac_dbf SET bnk_com_ac = ?", {commission});
    }

    // Finds the row of one bill as listed for one payment. The row must be in the table, because
    // the search result is dereferenced directly, and the reference is of no use once the table is
    // cleared.
    AdjustmentRow& listed(const QString& reference, DocumentKey key) {
        return *std::ranges::find_if(tadj, [&](const AdjustmentRow& row) {
            return row.dues_natur == reference && row.document == key;
        });
    }

    // A cheque payment to the supplier, which tests alter field by field. The commission of 25
    // comes on top of `amount`, the blanks around the remark let a test see them trimmed, and
    // split_party asks for the amount to be set against the supplier's items.
    drafts::Draft payment(Decimal amount) const {
        return {.date = day("2025-06-01"),
                .paid_to = supplier,
                .paid_by = bank,
                .amount = amount,
                .commission = 25,
                .mode = 'Q',
                .cheque = "000123",
                .clear_date = day("2025-06-03"),
                .remark = "  June  ",
                .listed = new_key,
                .split_party = supplier};
    }

    // Type A, the part on account, sorts before type P, the part against a purchase, so
    // expectations list them in that order.
    std::vector<QString> splits() {
        return db.all<QString>("SELECT CONCAT(v_rec_no, ' ', sorc_type, ' ', amount) FROM rct_det "
                               "ORDER BY v_rec_no, sorc_type, sorc_rec");
    }
    // In the order of the bills' keys: P-1 first, then P-2.
    std::vector<int> paid() { return db.all<int>("SELECT paid_amt FROM purchase ORDER BY pno"); }
    /// The bank's credit, the commission's debit and the supplier's debit.
    std::vector<int> totals() {
        return {db.value<int>("SELECT clcr FROM led_dbf WHERE ledcode = ?", {bank}),
                db.value<int>("SELECT cldr FROM led_dbf WHERE ledcode = ?", {commission}),
                db.value<int>("SELECT cldr FROM led_dbf WHERE ledcode = ?", {supplier})};
    }

    // The order of these members matters: the books work on the company's connection, and the
    // accounts are created through the books while the fixture is being built.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("Veda Labs");
    const int bank = books.bank("City Bank");
    const int commission = books.expense("Bank Commission");
    posting::AdjustmentTable tadj;
};

TEST_F(DraftStore, APaymentSettlesBillsAndIsEditedCancelledResumedAndDeleted) {
    // Later totals are written as these figures plus a change, so the purchases made by the
    // fixture do not enter into them.
    const std::vector<int> before = totals();
    posting::pymt_adj(company.year(), tadj, supplier, new_key);
    listed("P-1", new_key).amount = 400;
    listed("P-2", new_key).amount = 100;
    // Gives the message with which a save was refused, or an empty string when it went through.
    // The draft is taken by value.
    const auto refusal = [&](drafts::Draft draft) {
        try {
            drafts::save_draft(company.year(), draft, tadj);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return QString();
    };
    // The rows set 400 + 100 = 500, which does not cover a payment of 600.
    EXPECT_EQ(refusal(payment(600)), "Amount Not Adjusted Properly");
    drafts::Draft no_bank = payment(500);
    no_bank.paid_by = 0;
    EXPECT_EQ(refusal(no_bank), "Paid Thru is Empty..");
    // Neither refused save may leave a row behind.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0);
    drafts::DraftChange saved;
    // The checks after this expect the effect of exactly one save: one row, one counted
    // transaction and 500 set on the bills.
    fail_each_statement(db, [&] { saved = drafts::save_draft(company.year(), payment(500), tadj); });
    ASSERT_EQ(saved.d_rec_nos.size(), 1u);
    const int key = saved.d_rec_nos[0];
    EXPECT_THAT(saved.accounts, testing::UnorderedElementsAre(supplier, bank, commission));
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT_WS('|', sno, dd_nature, date, paid_to = ?, paid_by = ?, amount, "
                        "commission, cash_bank, cheque, clear_date) FROM draft",
                        {supplier, bank}),
        ElementsAre("1|O|20250601|1|1|500.00|25.00|Q|000123|20250603"));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'DR'"), "June");
    EXPECT_EQ(db.value<int>("SELECT no_of_tran FROM compinfo"), 1);
    EXPECT_THAT(paid(), ElementsAre(400, 100));
    // The bank pays the amount and the commission, 500 + 25 = 525, while the supplier is debited
    // with the 500 alone.
    EXPECT_EQ(totals(), (std::vector<int>{before[0] + 525, before[1] + 25, before[2] + 500}));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());

    // Edited: one bill only, a higher amount in cash; the cash mode keeps no clearing date.
    const DocumentKey saved_key{DocumentKind::Draft, key};
    // The table still holds rows under the new key. It is emptied and filled again under the saved
    // key, or the edit would find no rows of its own payment.
    tadj.clear();
    posting::chk_adj(company.year(), tadj, supplier, saved_key);
    posting::pymt_adj(company.year(), tadj, supplier, saved_key);
    listed("P-1", saved_key).amount = 0;
    listed("P-2", saved_key).amount = 300;
    // What the bills do not take must stand on the advance row: 0 + 300 + 400 makes up the new
    // amount of 700.
    for (AdjustmentRow& row : tadj)
        if (row.is_advance())
            row.amount = 400;
    drafts::Draft edited = payment(700);
    edited.d_rec_no = key;
    edited.mode = 'C';
    edited.remark = "";
    edited.listed = saved_key;
    fail_each_statement(db, [&] { drafts::save_draft(company.year(), edited, tadj); });
    // The text is serial 1, amount 700.00 and mode C run together, with an empty clearing date at
    // the end. The date must be empty and not null, since CONCAT gives null if one part is null.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(sno, amount, cash_bank, clear_date) FROM draft"), "1700.00C");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM narration"), 0);
    EXPECT_EQ(db.value<int>("SELECT no_of_tran FROM compinfo"), 1) << "an edit counts nothing";
    const QString k = QString::number(key);
    EXPECT_THAT(splits(), ElementsAre(k + " A 400.00", k + " P 300.00"));
    // The edit takes back the 400 that the first save had set on P-1 and raises P-2 from 100 to
    // 300.
    EXPECT_THAT(paid(), ElementsAre(0, 300));
    // The new figures replace the old ones: 700 + 25 = 725 for the bank, not 525 + 725.
    EXPECT_EQ(totals(), (std::vector<int>{before[0] + 725, before[1] + 25, before[2] + 700}));

    // One function does both turns, going by the state of the draft: this call cancels, and the
    // same call further down resumes. Cancelling removes the splits, so both bills are open again.
    fail_each_statement(db, [&] { drafts::cancel_or_resume(company.year(), key); });
    EXPECT_EQ(db.value<QString>("SELECT dd_status FROM draft"), "X");
    EXPECT_THAT(splits(), IsEmpty());
    EXPECT_THAT(paid(), ElementsAre(0, 0));
    // The bank still bears the commission of the cancelled payment, as the trial balance has it.
    EXPECT_EQ(totals(), (std::vector<int>{before[0] + 25, before[1] + 25, before[2]}));
    fail_each_statement(db, [&] { drafts::cancel_or_resume(company.year(), key); });
    EXPECT_EQ(db.value<QString>("SELECT dd_status FROM draft"), "");
    EXPECT_THAT(splits(), ElementsAre(k + " A 700.00"))
        << "a resumed payment settles no bill, and stands on account";
    EXPECT_THAT(paid(), ElementsAre(0, 0));
    EXPECT_EQ(totals(), (std::vector<int>{before[0] + 725, before[1] + 25, before[2] + 700}));

    // Deleting, unlike cancelling, takes the commission back too, so all three totals return to
    // where they began.
    fail_each_statement(db, [&] { drafts::delete_draft(company.year(), key); });
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft"), 0);
    EXPECT_EQ(totals(), before);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THROW(drafts::delete_draft(company.year(), key), Failure);
    edited.listed = saved_key;
    EXPECT_THROW(drafts::save_draft(company.year(), edited, tadj), Failure)
        << "a deleted payment is not rewritten";
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM draft UNION ALL SELECT COUNT(*) FROM rct_det"), 0);
}

TEST_F(DraftStore, BlankChequesTakeConsecutiveSerialsAndGiveWayToAPaymentOfTheirNumber) {
    // Amount 0 makes these blank cheques. The commission of 25 is still in the draft, but the
    // saved rows show 0.00.
    drafts::Draft blank = payment(0);
    blank.cheque = "";
    blank.remark = "Book 4";
    // The leading zero is dropped: "0101" to "0103" gives cheques 101, 102 and 103, each with a
    // serial of its own.
    fail_each_statement(
        db, [&] { drafts::save_blank_cheques(company.year(), blank, drafts::cheque_range("0101", "0103")); });
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT_WS('|', sno, cheque, cash_bank, amount, commission) FROM draft "
                        "ORDER BY d_rec_no"),
        ElementsAre("1|101|Q|0.00|0.00", "2|102|Q|0.00|0.00", "3|103|Q|0.00|0.00"));
    // The remark is kept under the key of the last cheque of the range.
    EXPECT_EQ(db.value<int>("SELECT s_no FROM narration"), db.value<int>("SELECT MAX(d_rec_no) FROM draft"));
    // Blank cheques do not count as transactions, whereas the first save of a payment does.
    EXPECT_EQ(db.value<int>("SELECT no_of_tran FROM compinfo"), 0);
    EXPECT_EQ(drafts::next_serial(company.year(), DraftNature::Payment), 4);
    EXPECT_EQ(drafts::blank_cheques_of(db, "102", bank), 1);

    drafts::Draft paying = payment(50);
    paying.cheque = "102";
    // The adjustment table is empty in this test; with no split party the payment of 50 is saved
    // without anything set against it.
    paying.split_party = 0;
    paying.replaces_blank_cheques = true;
    fail_each_statement(db, [&] { drafts::save_draft(company.year(), paying, tadj); });
    // The blank row of cheque 102 is gone and its serial 2 is not used again; the payment takes
    // the next one, 4.
    EXPECT_THAT(db.all<QString>("SELECT CONCAT(sno, ':', cheque, ':', amount) FROM draft ORDER BY d_rec_no"),
                ElementsAre("1:101:0.00", "3:103:0.00", "4:102:50.00"));
}

/// A blank cheque handed to one supplier and realised as a payment of 500 to Veda: 300 against his bill of
/// 400, 200 on account, or all 500 on account. The payment has set all 500 of itself, whichever supplier held
/// the blank cheque, and the balance correction finds nothing to change.
TEST_F(DraftStore, ABlankChequeRealisedForAnySupplierHasSetAllItsSplitsSet) {
    const int ravi = books.supplier("Ravi Traders");
    // `holder` is the supplier the blank cheque was made out to. The payment itself goes to Veda
    // in every case, so `splits` and `paid` speak of his bills.
    struct Case {
        const char* held_by;
        int holder;
        Decimal on_the_bill;
        std::vector<QString> splits;
        std::vector<int> paid;
    };
    const Case cases[] = {
        {"Veda", supplier, 300, {"A 200.00", "P 300.00"}, {300, 0}},
        {"Ravi", ravi, 300, {"A 200.00", "P 300.00"}, {300, 0}},
        {"Ravi", ravi, 0, {"A 500.00"}, {0, 0}},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(testing::Message() << given.held_by << ", " << given.on_the_bill << " on the bill");
        // The expected splits and paid figures are those of one case alone, so nothing of the case
        // before may remain.
        db.exec("DELETE FROM draft");
        drafts::Draft blank = payment(0);
        blank.paid_to = given.holder;
        blank.cheque = "";
        const int key =
            drafts::save_blank_cheques(company.year(), blank, drafts::cheque_range("0201", "0201"))
                .d_rec_nos.at(0);

        // Items are listed for Veda even when Ravi holds the cheque, because the party of the
        // realised payment decides whose bills it can settle.
        const DocumentKey saved_key{DocumentKind::Draft, key};
        tadj.clear();
        posting::chk_adj(company.year(), tadj, supplier, saved_key);
        posting::pymt_adj(company.year(), tadj, supplier, saved_key);
        listed("P-1", saved_key).amount = given.on_the_bill;
        // The advance takes the rest: 500 - 300 = 200, or the whole 500 when nothing is set on the
        // bill.
        for (AdjustmentRow& row : tadj)
            if (row.is_advance())
                row.amount = 500 - given.on_the_bill;
        drafts::Draft realised = payment(500);
        realised.d_rec_no = key;
        realised.cheque = "201";
        realised.listed = saved_key;
        drafts::save_draft(company.year(), realised, tadj);

        EXPECT_EQ(db.value<int>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {key}), 500);
        EXPECT_EQ(db.all<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det ORDER BY sorc_type"),
                  given.splits);
        EXPECT_EQ(paid(), given.paid);
        // The figures are copied before the correction recomputes them. No difference afterwards
        // means that the save had already left them as the correction makes them.
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(company.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), IsEmpty());
    }
}

/// A blank cheque handed to Veda, whose bills are 400 and 300, that another program realises by writing its
/// amount of 500 into the row (for Veda, or moved to Ravi, also kept bill by bill) stands on account whole,
/// as the payment window's realisation with nothing set against a bill does: one advance of 500, a set figure
/// of 500, and the bills unpaid, so that the outstanding, which reads the splits, holds the 500 that the
/// ledger holds. For Mohan, kept by his balance, it keeps no split. The balance correction finds nothing to
/// change.
TEST_F(DraftStore, ABlankChequeRealisedByAnotherProgramStandsOnAccount) {
    const int ravi = books.supplier("Ravi Traders", {{"balmthd", "B"}});
    const int mohan = books.supplier("Mohan", {{"balmthd", "O"}});
    struct Case {
        const char* realised_for;
        int party;
        std::vector<QString> splits;
        int adj_amt;
    };
    const Case cases[] = {
        {"Veda", supplier, {"A 500.00"}, 500},
        {"Ravi", ravi, {"A 500.00"}, 500},
        {"Mohan", mohan, {}, 0},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.realised_for);
        db.exec("DELETE FROM draft");
        drafts::Draft blank = payment(0);
        blank.cheque = "";
        const int key =
            drafts::save_blank_cheques(company.year(), blank, drafts::cheque_range("0301", "0301"))
                .d_rec_nos.at(0);
        // No call into drafts follows this statement, so the splits and the set figure checked
        // next must come about through the plain update itself.
        db.exec("UPDATE draft SET amount = 500, paid_to = ? WHERE d_rec_no = ?", {given.party, key});
        EXPECT_EQ(db.value<int>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {key}), given.adj_amt);
        EXPECT_EQ(db.all<QString>("SELECT CONCAT(sorc_type, ' ', amount) FROM rct_det ORDER BY sorc_type"),
                  given.splits);
        EXPECT_EQ(paid(), (std::vector<int>{0, 0}));
        const samples::Figures kept = samples::stored_figures(db);
        stock::cor_bal(company.year());
        EXPECT_THAT(samples::changed_figures(kept, samples::stored_figures(db)), IsEmpty());
    }
}

TEST_F(DraftStore, ChequeRangesAreReadAsWholeNumbersOfAtMostFiftyOneCheques) {
    // The limit lies on the distance between the ends: 151 - 101 = 50 passes and makes 51 cheques,
    // while 152 - 101 = 51 is refused. An empty end means a single cheque.
    EXPECT_EQ(drafts::cheque_range("101", "151").size(), 51u);
    EXPECT_THAT(drafts::cheque_range("0101", ""), ElementsAre(101));
    const auto refusal = [](const char* first, const char* last) {
        try {
            drafts::cheque_range(first, last);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return QString();
    };
    EXPECT_EQ(refusal("101", "152"), "Total no. of Cheques over 50...");
    EXPECT_EQ(refusal("151", "101"), "Invalid Cheque Range");
    // An empty start is refused although an empty end is not, and so is a number too long for a
    // 32-bit integer.
    EXPECT_EQ(refusal("", "101"), "Invalid Cheque Range");
    EXPECT_EQ(refusal("12345678901", ""), "Invalid Cheque Range");
}

TEST_F(DraftStore, TheFreezeDateIsTheLatestOfItsSettingsAndRefusesASave) {
    EXPECT_FALSE(drafts::freeze_date(db));
    // Of two set dates the later one holds, 30 April over 31 March.
    db.exec("UPDATE oth_setting SET all_freez_date = '20250331', payment_freez_date = '20250430'");
    EXPECT_EQ(drafts::freeze_date(db), day("2025-04-30"));
    // The payment date is now blank and five back days apply. Five days before the voucher of 22
    // May, the later of the two rows added below, is 17 May, which is later than the general date
    // of 31 March.
    db.exec("UPDATE oth_setting SET payment_freez_date = '  000000', payment_back_date = 5");
    db.insert("draft", {{"dd_nature", "O"}, {"date", "20250520"}, {"dd_status", "X"}});
    db.insert("vouchar", {{"transact", "P"}, {"date", "20250522"}});
    EXPECT_EQ(drafts::freeze_date(db), day("2025-05-17")) << "a cancelled payment counts";
    drafts::Draft frozen = payment(0);
    frozen.split_party = 0;
    frozen.amount = 10;
    // The freeze date itself is still frozen; the day after it is the first that can be saved.
    frozen.date = day("2025-05-17");
    EXPECT_THROW(drafts::save_draft(company.year(), frozen, tadj), Failure);
    frozen.date = day("2025-05-18");
    EXPECT_NO_THROW(drafts::save_draft(company.year(), frozen, tadj));
}

TEST_F(DraftStore, TheEditLimitCountsTheNewestDraftsOfBothNaturesOrTheDays) {
    // Two payments and then one receipt, all of one day, so only the order of their keys tells
    // which is newer.
    for (const char nature : {'O', 'O', 'I'})
        db.insert("draft", {{"dd_nature", nature}, {"date", "20250601"}});
    const auto first = *drafts::read_draft(db, db.value<int>("SELECT MIN(d_rec_no) FROM draft"));
    const auto second = *drafts::read_draft(db, db.value<int>("SELECT MIN(d_rec_no) + 1 FROM draft"));
    const QDate today = day("2025-06-11");
    // A limit of 0 sets no limit. With 'B' the limit counts drafts: the newest two are the receipt
    // and the second payment, which leaves out the first.
    EXPECT_TRUE(drafts::within_edit_limit(db, 0, 'B', first, today));
    EXPECT_TRUE(drafts::within_edit_limit(db, 2, 'B', second, today))
        << "the receipt counts as one of the two";
    EXPECT_FALSE(drafts::within_edit_limit(db, 2, 'B', first, today));
    // With 'D' the limit counts days: from 1 June to 11 June is 10, so a limit of 10 still allows
    // the edit and 9 does not.
    EXPECT_TRUE(drafts::within_edit_limit(db, 10, 'D', first, today));
    EXPECT_FALSE(drafts::within_edit_limit(db, 9, 'D', first, today));
}

} // namespace
