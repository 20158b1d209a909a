/*
 * Takes vouchers through saving, reopening, changing, deleting and being refused, and reads the
 * results back from the tables with plain SQL. The adjustment table tadj is filled for a voucher
 * row by pymt_adj or rcpt_adj and goes to the save together with the rows. A new row is tied to
 * its adjustments by a provisional key and a reopened one by its stored line key, so the keys on
 * both sides have to agree. The last tests cover rules that need no database.
 */
#include "vouchers/voucher.h"

#include "core/failure.h"
#include "db/transaction.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "session/document_save.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace {

using posting::AdjustmentRow;
using testing::ElementsAre;
using testing::IsEmpty;
using vouchers::provisional_key;

// Starts with a purchase of 400, sales of 400 and 200 to one customer and a sale of 600 to
// another, so a credit of 600 can settle either customer in full. The members stand below the
// constructor but are initialised before its body runs, so the body can use books and the account
// codes.
class VoucherSave : public testing::Test {
protected:
    VoucherSave() {
        books.purchase(supplier, "2025-05-02").line("Zinc 20", 1, 400).set("invno", "P-1").save();
        books.sale(customer, "2025-05-03").line("Zinc 20", 1, 400).set("bill_no", "A/1").save();
        books.sale(customer, "2025-05-04").line("Zinc 20", 1, 200).set("bill_no", "A/2").save();
        books.sale(other_customer, "2025-05-05").line("Zinc 20", 1, 600).set("bill_no", "B/1").save();
    }

    // Looks for bill and voucher row together, since one bill can be listed for several rows. The
    // bill must have been listed for that key beforehand. The reference leads into tadj, so
    // setting its amount changes what the next save hands over.
    AdjustmentRow& listed(const QString& reference, DocumentKey key) {
        const auto found = std::ranges::find_if(tadj, [&](const AdjustmentRow& row) {
            return row.dues_natur == reference && row.document == key;
        });
        return *found;
    }

    vouchers::SavedVoucher save(const vouchers::Voucher& voucher) {
        return vouchers::save_voucher(company.year(), voucher, tadj);
    }

    /// Each split as "line kind amount".
    std::vector<QString> splits() {
        return db.all<QString>(
            "SELECT CONCAT(v_rec_no, ' ', sorc_type, ' ', amount) FROM rct_det ORDER BY v_rec_no, sorc_rec");
    }
    // Ordered by amount, so a position does not name a bill. UNION ALL keeps equal amounts, giving
    // four numbers for the one purchase and three sales.
    std::vector<int> paid() {
        return db.all<int>("SELECT paid_amt FROM purchase UNION ALL SELECT paid_amt FROM c_order ORDER BY 1");
    }
    std::vector<int> totals() {
        return db.all<int>("SELECT SUM(cldr) FROM led_dbf UNION ALL SELECT SUM(clcr) FROM led_dbf");
    }

    /// The journal of the issue: the supplier paid against his purchase, an expense, the customer's two
    /// bills.
    vouchers::Voucher journal() {
        // Building the voucher also fills tadj, so a caller gets both halves of one save. The
        // amounts are listed under the keys that the rows below carry; under other keys they would
        // not belong to a row. Debits of 400 and 200 meet the credit of 600.
        posting::pymt_adj(company.year(), tadj, supplier, provisional_key(0));
        listed("P-1", provisional_key(0)).amount = 400;
        posting::rcpt_adj(company.year(), tadj, customer, provisional_key(2));
        listed("A/1", provisional_key(2)).amount = 400;
        listed("A/2", provisional_key(2)).amount = 200;
        return {.date = day("2025-06-01"),
                .narration = "Settled",
                .rows = {{0, DrCr::Dr, supplier, 400, "Paid", provisional_key(0)},
                         {0, DrCr::Dr, expense, 200, "", provisional_key(1)},
                         {0, DrCr::Cr, customer, 600, "", provisional_key(2)}}};
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int supplier = books.supplier("Veda Labs");
    const int customer = books.customer("Asha Medicals");
    const int other_customer = books.customer("Bina Stores");
    const int expense = books.expense("Freight");
    posting::AdjustmentTable tadj;
};

TEST_F(VoucherSave, AJournalSettlesBillsAndIsChangedAndDeletedWithoutAStaleSplit) {
    const std::vector<int> paid_before = paid(), totals_before = totals();
    vouchers::SavedVoucher saved;
    fail_each_statement(db, [&] { saved = save(journal()); });
    EXPECT_EQ(saved.vno, 1);
    const auto [supplier_line, expense_line, customer_line] =
        std::tuple(saved.lines[0], saved.lines[1], saved.lines[2]);
    // The columns are joined without separators: vno 1, s_no 1, date 20250601, nature 8 and
    // transact J read as 11202506018J, followed by account, side, amount and remark.
    const auto stored = [](int ledcode, const char* rest) {
        return "11202506018J" + QString::number(ledcode) + rest;
    };
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(vno, s_no, date, nature, transact, ledcode, cr_dr, amount, remark) "
                        "FROM vouchar ORDER BY v_rec_no"),
        ElementsAre(stored(supplier, "D400.00Paid"), stored(expense, "D200.00"),
                    stored(customer, "C600.00")));
    EXPECT_EQ(db.value<QString>("SELECT narration FROM narration WHERE ent_type = 'VO' AND s_no = 1"),
              "Settled");
    const auto line = [](int key, const char* rest) { return QString::number(key) + rest; };
    EXPECT_THAT(splits(), ElementsAre(line(supplier_line, " P 400.00"), line(customer_line, " S 400.00"),
                                      line(customer_line, " S 200.00")));
    EXPECT_THAT(paid(), ElementsAre(0, 200, 400, 400));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_EQ(totals()[0] - totals_before[0], totals()[1] - totals_before[1]);

    // Reopened: the customer's row moves to another customer, the expense falls and the supplier rises.
    vouchers::LoadedVoucher loaded = vouchers::load_voucher(company.year(), 1);
    EXPECT_EQ(loaded.view_only, "");
    vouchers::Voucher changed = loaded.voucher;
    ASSERT_EQ(changed.rows.size(), 3u);
    EXPECT_EQ(changed.narration, "Settled");
    // The table still has the amounts under the provisional keys of the first save. Once it is
    // emptied, load_splits brings the stored ones back under the line keys, by which the reopened
    // rows are known.
    tadj.clear();
    vouchers::load_splits(company.year(), tadj, changed);
    const DocumentKey customer_key{DocumentKind::Voucher, customer_line};
    // The first customer's bills stay in the table under this line's key while the row moves to
    // the other customer, whose B/1 is listed under the same key. The save has to go by the
    // account now on the row, so that one split of 600 is left for it.
    posting::rcpt_adj(company.year(), tadj, customer, customer_key);
    changed.rows[2].ledcode = other_customer;
    posting::rcpt_adj(company.year(), tadj, other_customer, customer_key);
    listed("B/1", customer_key).amount = 600;
    // 450 and 150 still meet the credit of 600. The supplier's 450 is above the 400 set against
    // P-1, which is allowed: a row need not be settled in full.
    changed.rows[1].amount = 150;
    changed.rows[0].amount = 450;
    EXPECT_EQ(vouchers::balance_before(db, other_customer, 1).amount, 600)
        << "the voucher is not counted twice";
    fail_each_statement(db, [&] { saved = save(changed); });
    // The lines keep their keys through a change, since splits and settlements by other documents
    // refer to a line by its key.
    EXPECT_THAT(saved.lines, ElementsAre(supplier_line, expense_line, customer_line));
    EXPECT_THAT(db.all<int>("SELECT amount FROM vouchar ORDER BY v_rec_no"), ElementsAre(450, 150, 600));
    EXPECT_THAT(splits(), ElementsAre(line(supplier_line, " P 400.00"), line(customer_line, " S 600.00")));
    EXPECT_THAT(paid(), ElementsAre(0, 0, 400, 600));
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());

    fail_each_statement(db, [&] { vouchers::delete_voucher(company.year(), 1); });
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM vouchar UNION ALL SELECT COUNT(*) FROM rct_det "
                            "UNION ALL SELECT COUNT(*) FROM narration"),
                ElementsAre(0, 0, 0));
    EXPECT_EQ(paid(), paid_before);
    EXPECT_EQ(totals(), totals_before);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

/// A saved line turned to the other side takes off its items what it set against them as it stood: the
/// supplier's debit of 400 against P-1 and the customer's credit of 400 against A/1 are turned into a credit
/// to the supplier and a debit to the customer, which set nothing against anything. P-1 and A/1 are paid
/// nothing again (before, 400 each stayed paid, the turned lines reading as money on the items' own side).
TEST_F(VoucherSave, ALineTurnedToTheOtherSideTakesOffWhatItSetAsItStood) {
    const std::vector<int> paid_before = paid();
    posting::pymt_adj(company.year(), tadj, supplier, provisional_key(0));
    listed("P-1", provisional_key(0)).amount = 400;
    posting::rcpt_adj(company.year(), tadj, customer, provisional_key(1));
    listed("A/1", provisional_key(1)).amount = 400;
    const vouchers::SavedVoucher saved =
        save({.date = day("2025-06-01"),
              .rows = {{0, DrCr::Dr, supplier, 400, "", provisional_key(0)},
                       {0, DrCr::Cr, customer, 400, "", provisional_key(1)}}});
    EXPECT_THAT(paid(), ElementsAre(0, 0, 400, 400));
    vouchers::Voucher turned = vouchers::load_voucher(company.year(), saved.vno).voucher;
    ASSERT_EQ(turned.rows.size(), 2u);
    turned.rows[0].side = DrCr::Cr;
    turned.rows[1].side = DrCr::Dr;
    // With tadj empty and no load_splits, the save has no new splits to write and must undo the
    // old ones from what is stored, by the side the lines had then.
    tadj.clear();
    save(turned);
    EXPECT_THAT(splits(), IsEmpty());
    EXPECT_EQ(paid(), paid_before);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
}

// The cases spoil a journal that would otherwise save, and the message shows which check spoke.
// Where amounts are changed for another check, the totals are kept equal, or the totals check
// could answer instead.
TEST_F(VoucherSave, RefusesWhatTheRowsCannotBe) {
    db.exec("UPDATE compinfo SET lock_date = '20250420'");
    // Gives the message of the Failure, or an empty text when the voucher was saved. An exception
    // of another type is not caught and fails the test.
    const auto refusal = [&](vouchers::Voucher voucher) -> QString {
        try {
            save(voucher);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    };
    // Called once, as journal() also fills tadj; the cases change copies of this voucher and share
    // the adjustments listed here.
    const vouchers::Voucher good = journal();
    const auto with = [&](const std::function<void(vouchers::Voucher&)>& change) {
        vouchers::Voucher voucher = good;
        change(voucher);
        return voucher;
    };
    EXPECT_EQ(refusal(with([](auto& v) { v.date = day("2026-04-01"); })), "Date is out of financial Year.");
    EXPECT_EQ(refusal(with([](auto& v) { v.date = day("2025-04-20"); })),
              "Transaction Locked! Cant be Saved!");
    EXPECT_EQ(refusal(with([&](auto& v) { v.rows[1].ledcode = customer; })),
              "Same head both side not allowed");
    EXPECT_EQ(refusal(with([](auto& v) { v.rows[1].amount = 199; })), "Debit and Credit Totals Differ");
    EXPECT_EQ(refusal(with([](auto& v) {
                  for (auto& row : v.rows)
                      row.amount = 0;
              })),
              "Nothing to Save");
    // 300 + 300 keeps the totals at 600, but row 1 still has 400 set against P-1, more than its
    // own amount.
    EXPECT_EQ(refusal(with([](auto& v) {
                  v.rows[0].amount = 300;
                  v.rows[1].amount = 300;
              })),
              "Can't Save\nCheck Adjustment of Row 1");
    // A further row given the same bill: together the two rows give it more than it has left.
    AdjustmentRow twice = listed("A/1", provisional_key(2));
    // Row 3 already gives A/1 its full 400, so 1 more from a fourth row makes 401. Seen alone,
    // both rows are in order and the totals are 601 on both sides; the check has to add up a bill
    // over the rows, and its message names no row.
    twice.document = provisional_key(3);
    twice.amount = 1;
    tadj.push_back(twice);
    EXPECT_EQ(refusal(with([&](auto& v) {
                  v.rows[1].amount = 201;
                  v.rows.push_back({0, DrCr::Cr, customer, 1, "", provisional_key(3)});
              })),
              "Can't Save\nCheck Adjustment");
    tadj.pop_back();
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM vouchar"), ElementsAre(0));

    // A line that another document has settled against stays as it is.
    const vouchers::SavedVoucher saved = save(good);
    // Lets a draft settle 120 against the expense line. From now on the line may not fall below
    // 120, and an amount of 0 counts as removing it.
    posting::add_adj(db, {DocumentKind::Draft, 9},
                     {.item = {posting::ItemKind::voucher_line, saved.lines[1]}, .amount = 120});
    vouchers::Voucher changed = vouchers::load_voucher(company.year(), saved.vno).voucher;
    changed.rows[1].amount = 100;
    changed.rows[2].amount = 500;
    EXPECT_EQ(refusal(changed), "Row 2: Other Documents Have Settled 120.00 Against It; It Can't Be Less");
    changed.rows[1].amount = 0;
    changed.rows[2].amount = 400;
    EXPECT_EQ(refusal(changed), "Row 2: Other Documents Have Settled 120.00 Against It; It Can't Be Removed");
    // The row is gone from the list, so the save must find the line among the stored ones and has
    // no row number to name.
    changed.rows.erase(changed.rows.begin() + 1);
    EXPECT_EQ(refusal(changed), "A Line Settled by Other Documents (120.00) Can't Be Removed");
    EXPECT_THROW(vouchers::delete_voucher(company.year(), saved.vno), Failure);
}

// lock_numbers holds the numbers until its transaction ends, which keeps two copies of the program
// from taking the same one. The one-second lock wait makes the expected error come quickly.
TEST_F(VoucherSave, ASecondCopyWaitsForTheNumbersUntilTheFirstSaveEnds) {
    db::Connection second(db.endpoint(), db.database());
    second.exec("SET SESSION innodb_lock_wait_timeout = 1");
    {
        db::Transaction first(db);
        lock_numbers(db);
        db::Transaction waiting(second);
        EXPECT_THROW(lock_numbers(second), db::Error);
    }
    {
        // This block must end, and give the lock back, before the save below takes a number on the
        // other connection.
        db::Transaction after(second);
        EXPECT_NO_THROW(lock_numbers(second));
    }
    EXPECT_EQ(save(journal()).vno, 1);
}

// Dated rows are saved together or not at all: a bad second row keeps the good first row out as
// well.
TEST_F(VoucherSave, DatedRowsAreRefusedOutsideTheYearOrAgainstTheirOwnAccount) {
    // Row 2 takes the date and account under test. Row 3 has no amount and a date outside the
    // year, yet the last save goes through, so such a row is passed over without its date being
    // refused.
    const auto dated = [&](QDate date, int ledcode) {
        return vouchers::DatedVouchers{.side = DrCr::Dr,
                                       .other_account = supplier,
                                       .rows = {{day("2025-06-01"), {0, DrCr::Dr, expense, 10}},
                                                {date, {0, DrCr::Dr, ledcode, 20}},
                                                {day("2027-01-01"), {0, DrCr::Dr, expense, 0}}}};
    };
    const auto refusal = [&](const vouchers::DatedVouchers& rows) -> QString {
        try {
            vouchers::save_dated_vouchers(company.year(), rows, tadj);
        } catch (const Failure& failure) {
            return failure.message();
        }
        return {};
    };
    EXPECT_EQ(refusal(dated(day("2026-04-01"), expense)), "Row 2: Date is out of financial Year.");
    EXPECT_EQ(refusal(dated(day("2025-06-02"), supplier)), "Row 2: Same head both side not allowed");
    EXPECT_THAT(db.all<int>("SELECT COUNT(*) FROM vouchar"), ElementsAre(0));
    std::vector<vouchers::SavedVoucher> saved;
    fail_each_statement(db, [&] {
        saved = vouchers::save_dated_vouchers(company.year(), dated(day("2025-06-02"), expense), tadj);
    });
    ASSERT_EQ(saved.size(), 2u) << "the row without an amount is left out";
    EXPECT_THAT(db.all<QString>("SELECT CONCAT(vno, date, cr_dr, amount) FROM vouchar ORDER BY v_rec_no"),
                ElementsAre("120250601D10.00", "120250601C10.00", "220250602D20.00", "220250602C20.00"));
}

// In these cases group 32 hands over a credit of nature 5 or 8 as Receivable, and group 31 a debit
// of nature 4 or 7 as Payable and a credit of nature 5 as Receivable. The other combinations give
// None, as does a balmthd of O in place of B.
TEST(VoucherRules, AreHandedOverByTheDecisionTable) {
    using vouchers::HandOver;
    struct Case {
        const char* group;
        char balmthd;
        DrCr side;
        int nature;
        HandOver expected;
    };
    for (const Case& c : std::vector<Case>{{"32", 'B', DrCr::Cr, 5, HandOver::Receivable},
                                           {"32", 'B', DrCr::Cr, 8, HandOver::Receivable},
                                           {"32", 'B', DrCr::Cr, 4, HandOver::None},
                                           {"32", 'B', DrCr::Dr, 5, HandOver::None},
                                           {"32", 'O', DrCr::Cr, 5, HandOver::None},
                                           {"31", 'B', DrCr::Dr, 4, HandOver::Payable},
                                           {"31", 'B', DrCr::Dr, 7, HandOver::Payable},
                                           {"31", 'B', DrCr::Dr, 5, HandOver::None},
                                           {"31", 'B', DrCr::Cr, 5, HandOver::Receivable},
                                           {"31", 'B', DrCr::Cr, 8, HandOver::None},
                                           {"20", 'B', DrCr::Dr, 8, HandOver::None}})
        EXPECT_EQ(vouchers::hand_over(c.group, c.balmthd, c.side, c.nature), c.expected)
            << c.group << c.balmthd << static_cast<char>(c.side) << c.nature;
    // The same first four arguments gave Receivable in the table, where the last one was left at
    // its default.
    EXPECT_EQ(vouchers::hand_over("31", 'B', DrCr::Cr, 5, false), HandOver::None);
}

// Amounts on opposite sides are subtracted, on the same side added. The row's label has a dot and
// the balance's has none, so the text shows which was used: 300 Dr with a credit of 500 turns into
// 200 Cr. with the row's label, while a credit of 100 leaves 200 Dr with the old one.
TEST(VoucherRules, ShowTheBalanceBeforeAndAfterTheRow) {
    using vouchers::Balance;
    const Balance before{300, "Dr"};
    EXPECT_EQ(vouchers::balance_text(before), "(Cur. Bal :300.00 Dr )");
    const auto after = [](Balance balance, DrCr side, int amount) {
        return vouchers::balance_text(
            vouchers::balance_after(balance, side, side == DrCr::Dr ? "Dr." : "Cr.", amount));
    };
    EXPECT_EQ(after(before, DrCr::Cr, 500), "(Cur. Bal :200.00 Cr. )");
    EXPECT_EQ(after(before, DrCr::Cr, 100), "(Cur. Bal :200.00 Dr )");
    EXPECT_EQ(after(before, DrCr::Dr, 100), "(Cur. Bal :400.00 Dr. )");
    EXPECT_EQ(after({300, "Cr"}, DrCr::Dr, 500), "(Cur. Bal :200.00 Dr. )");
    EXPECT_EQ(after({300, "Cr"}, DrCr::Cr, 5), "(Cur. Bal :305.00 Cr )");
    // The amount is grouped in the Indian way, the last three digits and then twos.
    EXPECT_EQ(after({0, "Nett"}, DrCr::Dr, 12345678), "(Cur. Bal :1,23,45,678.00 Dr )");
    // With an empty label the amount is not added and the text stays at 0.00.
    EXPECT_EQ(after({0, ""}, DrCr::Dr, 5), "(Cur. Bal :0.00  )");
}

} // namespace
