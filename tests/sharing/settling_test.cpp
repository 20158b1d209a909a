/*
 * Lets two computers, the counter and the office, work on the same books and checks that
 * settlements, numbers and a new year come out right for both. In the racing tests the counter
 * runs on the test's own thread and the office on a second one, and a barrier keeps them in step:
 * both finish reading before either saves. Each thread writes to results of its own, which are
 * read after the office's future has been waited for. The last test needs no race and takes its
 * steps one after the other.
 */
#include "admin/next_year.h"
#include "admin/year_change.h"
#include "core/failure.h"
#include "drafts/draft.h"
#include "drafts/payment_list.h"
#include "drafts/receipt_numbers.h"
#include "drafts/receipts/receipt_list.h"
#include "dues/dueslist/dues.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "notes/note.h"
#include "posting/cash_book.h"
#include "samples/books.h"
#include "session/connections.h"
#include "sharing/two_computers.h"

#include <barrier>
#include <future>
#include <numeric>
#include <set>

namespace {

using posting::AdjustmentRow;
using posting::AdjustmentTable;
using sharing::Computer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The four ways of settling a party's bills.
enum class Act { Payment, NoteFromCompany, Receipt, NoteToParty };

// Notes and drafts are saved by different functions and listed under different keys, and this test
// chooses between them.
bool is_note(Act act) { return act == Act::NoteFromCompany || act == Act::NoteToParty; }
// Payable acts settle the supplier's bills and list them with pymt_adj; the other two settle the
// customer's and use rcpt_adj.
bool is_payable(Act act) { return act == Act::Payment || act == Act::NoteFromCompany; }

/// A document that a computer saved.
struct Saved {
    Act act;
    int number = 0; ///< D_REC_NO or RETURN_NO
    Decimal amount;
};

/// What one computer did over all the rounds.
struct Work {
    // Without errors each round adds either one saved document or one refusal, so the two counts
    // add up to the rounds.
    std::vector<Saved> saved;
    std::vector<QString> refusals;
    std::vector<QString> errors; ///< anything but a refusal, which no race may bring
};

// Each party gets 20 of the 40 rounds, and two rounds settle one bill. Ten bills are used up, so
// with twelve every round still finds an open one.
constexpr int bills = 12;
constexpr int rounds = 40;
const Decimal bill_amount = 100;
// More than half a bill, so that two saves from the same list cannot both fit: 60 + 60 is more
// than 100, and in the next round 40 + 40 is more than the 40 that is left.
const Decimal most_at_once = 60;

/// Both computers settle one supplier's and one customer's bills over many rounds, each over its own
/// connection. In a round both list the same party's open bills, and only then do both save at once, each
/// setting up to 60.00 against the oldest bill as the rest that it listed allows: one by a payment or
/// receipt, the other by a credit note. Whichever commits second finds the bill settled meanwhile.
class SettlingAtOnce : public sharing::TwoComputers {
protected:
    // The counter's connection enters all the books before any thread starts, and the office finds
    // them through its own connection.
    SettlingAtOnce() {
        samples::Books books{counter.session.db()};
        supplier = books.supplier("Veda Labs");
        customer = books.customer("Asha Medicals");
        against = books.expense("Rate Difference");
        for (int bill = 1; bill <= bills; ++bill) {
            // The bills are one day apart, so there is a single oldest one, and sorting by date
            // gives the order in which they were entered.
            const QDate date = day("2025-05-01").addDays(bill - 1);
            // One piece at 100 makes the bill equal to bill_amount, on which the expected totals
            // rest.
            books.purchase(supplier, date)
                .line("Zinc 20", 1, 100)
                .set("invno", "P-" + QString::number(bill))
                .save();
            books.sale(customer, date)
                .line("Zinc 20", 1, 100)
                .set("bill_no", "A/" + QString::number(bill))
                .save();
        }
        // The hook captures a copy of the pointer, so it still finds its own computer after the
        // loop variable is gone.
        for (Computer* computer : {&counter, &office})
            computer->session.hooks.sel_data = [computer](int ccode) {
                return shell::sel_data(computer->session, ccode);
            };
    }

    /// The counter pays and receives while the office writes notes, and every other pair of rounds the
    /// other way round; even rounds are the supplier's, odd ones the customer's.
    static Act act_of(bool is_counter, int round) {
        // In rounds 0 and 1 the counter handles money, in rounds 2 and 3 it writes notes, then the
        // pattern repeats. Round 0 is thus a payment at the counter and a company note in the
        // office; round 3 is a note to the party at the counter and a receipt in the office.
        const bool money = is_counter == (round / 2 % 2 == 0);
        if (round % 2 == 0)
            return money ? Act::Payment : Act::NoteFromCompany;
        return money ? Act::Receipt : Act::NoteToParty;
    }

    /// Lists the party's open items as the entry window does, and sets against the oldest bill what its
    /// listed rest allows, up to 60.00. Answers the amount.
    Decimal list_and_spread(Computer& computer, Act act, AdjustmentTable& tadj, DocumentKey key) {
        const Year year = computer.session.year();
        const int party = is_payable(act) ? supplier : customer;
        // The table is emptied first, so that no row or amount of an earlier list is saved along
        // with the new one.
        tadj.clear();
        posting::chk_adj(year, tadj, party, key);
        if (is_payable(act))
            posting::pymt_adj(year, tadj, party, key);
        else
            posting::rcpt_adj(year, tadj, party, key);
        // Advances and settled bills are passed over. A rest of 100.00 gives 60.00, and the 40.00
        // then left gives 40.00. The amount is set in the table as well as returned, since save
        // hands over both and they have to agree.
        for (AdjustmentRow* row : posting::rows_in_date_order(tadj, key)) {
            if (!row->is_advance() && row->rest_amt() > 0) {
                row->amount = std::min(row->rest_amt(), most_at_once);
                return row->amount;
            }
        }
        // With no open bill the amount is zero, and no row has been given one.
        return {};
    }

    // A new draft has no number yet, so its key has 0, and a note uses the default key. Listing
    // and saving both take the key from here, because the saved document has to name the rows that
    // were listed for it.
    static DocumentKey key_of(Act act) {
        return is_note(act) ? DocumentKey{} : DocumentKey{DocumentKind::Draft, 0};
    }

    /// Saves the document as its window would, and answers its number.
    int save(Computer& computer, Act act, Decimal amount, const AdjustmentTable& tadj, int round) {
        const Year year = computer.session.year();
        // Each round has a day of its own. Forty rounds run from 1 June to 10 July, well inside
        // the financial year.
        const QDate date = day("2025-06-01").addDays(round);
        if (!is_note(act)) {
            const bool paying = act == Act::Payment;
            // A payment names the cash account as payer and the supplier as payee. A receipt names
            // the customer as payer and leaves paid_to at 0. In both, split_party is the party
            // whose bills were listed.
            const drafts::Draft draft{.nature = paying ? DraftNature::Payment : DraftNature::Receipt,
                                      .date = date,
                                      .paid_to = paying ? supplier : 0,
                                      .paid_by = paying ? year.settings.ac.cash_ac : customer,
                                      .amount = amount,
                                      .mode = 'C',
                                      .listed = key_of(act),
                                      .split_party = paying ? supplier : customer};
            // One draft is saved, so its number is the first one. If the list were empty, at would
            // throw, and the round would count as an error.
            return drafts::save_draft(year, draft, tadj).d_rec_nos.at(0);
        }
        const bool to_party = act == Act::NoteToParty;
        // Both computers get the reference of a note to a party from the database. The company's
        // number is made from the round, which is unique because one computer at most writes a
        // company note in a round.
        const notes::Note note{.mode = to_party ? notes::Mode::ToParty : notes::Mode::FromCompany,
                               .ledcode = to_party ? customer : supplier,
                               .against = against,
                               .date = date,
                               .ref_no = to_party ? notes::proposed_reference(year.db, true, 0)
                                                  : QString("CN-%1").arg(round),
                               .amount = amount,
                               .listed = key_of(act)};
        return notes::save_note(year, note, tadj).return_no;
    }

    using Acts = Act (*)(bool is_counter, int round);

    // Both threads must be given the same number of rounds. Each round arrives at the barrier
    // twice, and a computer that stopped early would leave the other waiting for good.
    void work(Computer& computer, bool is_counter, std::barrier<>& together, Work& done,
              int rounds = ::rounds, Acts acts = act_of) {
        for (int round = 0; round < rounds; ++round) {
            const Act act = acts(is_counter, round);
            AdjustmentTable tadj;
            Decimal amount;
            // An exception is recorded here instead of leaving the loop, since the other thread is
            // waiting at the barrier for this one.
            try {
                amount = list_and_spread(computer, act, tadj, key_of(act));
            } catch (const std::exception& error) {
                done.errors.push_back(error.what());
            }
            // No save begins until both have listed, so both work from the same rest.
            together.arrive_and_wait();
            try {
                // The document is recorded after save has returned, so a refused one does not get
                // into saved. A Failure is the expected refusal and is kept apart from other
                // exceptions.
                done.saved.push_back({act, save(computer, act, amount, tadj, round), amount});
            } catch (const Failure& refusal) {
                done.refusals.push_back(refusal.message());
            } catch (const std::exception& error) {
                done.errors.push_back(error.what());
            }
            // The next round may list only after both saves have ended. Otherwise one computer
            // could read a rest that the other was about to change.
            together.arrive_and_wait();
        }
    }

    /// What each bill of a kind has had paid on it, oldest first.
    std::vector<Decimal> paid_on(Computer& computer, const std::string& sql) {
        return computer.session.db().all<Decimal>(sql);
    }

    // The numbers are gathered in a set, as the lists they are compared with may come in another
    // order.
    static std::set<int> numbers(const std::vector<Saved>& saved, Act act) {
        std::set<int> found;
        for (const Saved& document : saved)
            if (document.act == act)
                found.insert(document.number);
        return found;
    }

    // Tests may point these at other parties, and list_and_spread and save then follow. That has
    // to be done before the office's thread starts, because both threads read them.
    int supplier = 0;
    int customer = 0;
    int against = 0;
};

TEST_F(SettlingAtOnce, NoBillEndsPaidBeyondItsAmountAndEachSeesTheOthersEntries) {
    Work at_counter, at_office;
    std::barrier together(2);
    // The office gets a thread of its own and the counter uses this one. The get below waits for
    // the office, so its results are complete before they are read, and passes on an exception
    // that escaped there.
    auto in_the_office = std::async(std::launch::async, [&] { work(office, false, together, at_office); });
    work(counter, true, together, at_counter);
    in_the_office.get();

    // The counts below mean something only if nothing but refusals went wrong, so an error ends
    // the test here.
    ASSERT_THAT(at_counter.errors, IsEmpty());
    ASSERT_THAT(at_office.errors, IsEmpty());
    // Both listed the same rest in every round, so one of the two saves of each round came too late.
    std::vector<QString> refusals = at_counter.refusals;
    std::ranges::copy(at_office.refusals, std::back_inserter(refusals));
    EXPECT_EQ(refusals.size(), rounds);
    for (const QString& refusal : refusals)
        EXPECT_THAT(refusal.toStdString(), HasSubstr("Paid More Than Dues !"));

    // Each party had 20 settlements of 60.00 and 40.00 by turns: ten bills are paid in full, two not at all.
    std::vector<Decimal> expected(bills, bill_amount);
    std::fill(expected.end() - 2, expected.end(), Decimal());
    for (Computer* computer : {&counter, &office}) {
        EXPECT_EQ(paid_on(*computer, "SELECT paid_amt FROM purchase ORDER BY invrcvdt"), expected);
        EXPECT_EQ(paid_on(*computer, "SELECT paid_amt FROM c_order ORDER BY date"), expected);
        // The left join keeps bills without a split, and COALESCE counts their sum as zero. All
        // twelve bills therefore appear, each with a difference of zero.
        EXPECT_EQ(paid_on(*computer,
                          "SELECT p.paid_amt - COALESCE(SUM(r.amount), 0) FROM purchase p LEFT JOIN "
                          "rct_det r ON r.sorc_type = 'P' AND r.sorc_rec = p.pno GROUP BY p.pno"),
                  std::vector<Decimal>(bills))
            << "what is paid on a bill is what its splits say";
    }

    // Each computer's lists hold what the other saved.
    std::vector<Saved> saved = at_counter.saved;
    std::ranges::copy(at_office.saved, std::back_inserter(saved));
    // Each computer tried 40 saves, 80 in all. With 40 refused, 40 documents must be left, one for
    // each round.
    ASSERT_EQ(saved.size(), rounds);
    for (const Saved& document : saved)
        ASSERT_TRUE(document.amount == most_at_once || document.amount == bill_amount - most_at_once);
    const Period year = financial_year_of(day("2025-04-01"));
    // Notes settle bills without moving cash, so payments and receipts alone are added up for the
    // comparison with the cash book.
    Decimal paid_in_cash, received_in_cash;
    for (const Saved& document : saved) {
        if (document.act == Act::Payment)
            paid_in_cash += document.amount;
        if (document.act == Act::Receipt)
            received_in_cash += document.amount;
    }
    for (Computer* computer : {&counter, &office}) {
        SCOPED_TRACE(computer == &counter ? "at the counter" : "in the office");
        // The lists and reports below are read through each computer's own session, so one that
        // still held old figures would show up here.
        const Year books = computer->session.year();
        std::set<int> payments, receipts, company_notes, party_notes;
        std::set<QString> serials;
        for (const drafts::ListedPayment& payment : drafts::create_dd_list(books, false, year))
            payments.insert(payment.d_rec_no);
        for (const drafts::ListedReceipt& receipt : drafts::read_receipts(books, year.from, year.to))
            receipts.insert(receipt.d_rec_no);
        for (const notes::ListedNote& note : notes::list_notes(books.db, notes::Mode::FromCompany, {}, {}))
            company_notes.insert(note.return_no);
        for (const notes::ListedNote& note : notes::list_notes(books.db, notes::Mode::ToParty, {}, {}))
            party_notes.insert(note.return_no);
        EXPECT_EQ(payments, numbers(saved, Act::Payment));
        EXPECT_EQ(receipts, numbers(saved, Act::Receipt));
        EXPECT_EQ(company_notes, numbers(saved, Act::NoteFromCompany));
        EXPECT_EQ(party_notes, numbers(saved, Act::NoteToParty));
        // Payments and receipts have separate series, so a payment and a receipt may both have
        // serial 5. The serial is therefore counted together with its nature.
        EXPECT_EQ(books.db.value<int>("SELECT COUNT(DISTINCT sno, dd_nature) FROM draft"),
                  payments.size() + receipts.size())
            << "no two payments or receipts share a serial";
        EXPECT_EQ(books.db.value<int>("SELECT COUNT(DISTINCT cn_no) FROM return1 WHERE salepur = 'X'"),
                  party_notes.size())
            << "no two notes to a party share a number";

        // The books: 1,200.00 bought and sold, 1,000.00 of each settled.
        EXPECT_EQ(ledger::build_ledger(books, {supplier}).closing_balance(), -200);
        // What the party owes is positive and what is owed to it negative: 1,200.00 less 1,000.00
        // leaves 200 for the customer and -200 for the supplier.
        EXPECT_EQ(ledger::build_ledger(books, {customer}).closing_balance(), 200);
        // Keeps the item rows of a report and writes each as number and dues, such as "P-11
        // 100.00". The list named bills hides the constant of that name inside this lambda.
        const auto open_bills = [](const outstanding::Outstanding& found) {
            std::vector<QString> bills;
            for (const outstanding::OutstandingRow& row : found.rows)
                if (row.kind == outstanding::RowKind::Item)
                    bills.push_back(row.bill_no1.trimmed() + ' ' + row.dues_amt.text(2));
            return bills;
        };
        // Settling began with the oldest bill, so the two newest are the ones still open in full.
        EXPECT_THAT(
            open_bills(outstanding::supplier_outstanding(books, {.parties = {{.ledcode = supplier}}})),
            ElementsAre("P-11 100.00", "P-12 100.00"));
        EXPECT_THAT(
            open_bills(outstanding::customer_outstanding(books, {.parties = {{.ledcode = customer}}})),
            ElementsAre("A/11 100.00", "A/12 100.00"));
        EXPECT_EQ(dues::get_data(books, {.parties = {customer}}).total, 200);
        EXPECT_EQ(dues::get_data(books, {.suppliers = true, .parties = {supplier}}).total, 200);
        Decimal cash_in, cash_out;
        // The opening row and rows that show no date are left out, so that what was in hand before
        // does not count as money moved.
        for (const posting::CashRow& row : posting::cashbook(books, year).rows)
            if (row.show_date && !row.opening) {
                cash_in += row.db_amt;
                cash_out += row.cr_amt;
            }
        EXPECT_EQ(cash_out, paid_in_cash);
        EXPECT_EQ(cash_in, received_in_cash);
    }
}

TEST_F(SettlingAtOnce, AnOpeningBillIsNotPaidTwiceEither) {
    // What is paid on an opening bill is the sum of its splits, which no row of its own holds.
    samples::Books books{counter.session.db()};
    // A new supplier takes the place of the fixture's, so the two opening bills below are the only
    // ones that the threads can settle.
    supplier = books.supplier("Orbit Pharma");
    // The amount is negative because the company owes it to the supplier.
    books.opening_bill(supplier, "OB-1", "2025-03-01", -100);
    books.opening_bill(supplier, "OB-2", "2025-03-02", -100);
    Work at_counter, at_office;
    std::barrier together(2);
    // All rounds go to the supplier here, and the computers change roles each round: the counter
    // pays in rounds 0 and 2, and the office in 1 and 3.
    const Acts on_the_supplier = [](bool is_counter, int round) {
        return is_counter == (round % 2 == 0) ? Act::Payment : Act::NoteFromCompany;
    };
    auto in_the_office =
        std::async(std::launch::async, [&] { work(office, false, together, at_office, 4, on_the_supplier); });
    work(counter, true, together, at_counter, 4, on_the_supplier);
    in_the_office.get();

    ASSERT_THAT(at_counter.errors, IsEmpty());
    ASSERT_THAT(at_office.errors, IsEmpty());
    // One save of each round is refused and the other stands. The four that stand are 60, 40, 60
    // and 40, which settles both bills exactly.
    EXPECT_EQ(at_counter.refusals.size() + at_office.refusals.size(), 4);
    EXPECT_THAT(counter.session.db().all<Decimal>("SELECT SUM(r.amount) FROM op_date o JOIN rct_det r ON "
                                                  "r.sorc_type = 'O' AND r.sorc_rec = o.o_rec_no "
                                                  "GROUP BY o.o_rec_no ORDER BY o.inv_date"),
                ElementsAre(100, 100));
}

TEST_F(SettlingAtOnce, PaymentsAndReceiptsSavedAtOnceTakeSerialsOfTheirOwn) {
    samples::Books books{counter.session.db()};
    supplier = books.supplier("Orbit Pharma");
    customer = books.customer("Bala Stores");
    // The bill is large enough for every save to fit. Each party gets 20 settlements of 60.00, or
    // 1,200.00 of the 5,000.00, so two saves from one list are both accepted.
    books.opening_bill(supplier, "OB-1", "2025-03-01", -5000);
    books.opening_bill(customer, "OB-2", "2025-03-01", 5000);
    Work at_counter, at_office;
    std::barrier together(2);
    // Both computers save the same kind of document in each round, so they ask for a serial of the
    // same series at the same moment.
    const Acts both_the_same = [](bool, int round) { return round % 2 == 0 ? Act::Payment : Act::Receipt; };
    auto in_the_office =
        std::async(std::launch::async, [&] { work(office, false, together, at_office, 20, both_the_same); });
    work(counter, true, together, at_counter, 20, both_the_same);
    in_the_office.get();

    ASSERT_THAT(at_counter.errors, IsEmpty());
    ASSERT_THAT(at_office.errors, IsEmpty());
    EXPECT_THAT(at_counter.refusals, IsEmpty());
    EXPECT_THAT(at_office.refusals, IsEmpty());
    // Ten rounds of each kind at two computers make 20 documents, and their serials must run from
    // 1 to 20 with no gap and no repeat.
    const std::vector<int> serials{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (const char nature : {'O', 'I'})
        EXPECT_EQ(counter.session.db().all<int>("SELECT CAST(sno AS UNSIGNED) FROM draft WHERE dd_nature = ? "
                                                "ORDER BY CAST(sno AS UNSIGNED)",
                                                {nature}),
                  serials)
            << nature;
}

// Where the company does not ask for the receipt number, both copies propose the same one; each receipt
// takes the next number as its save finds it, and neither is refused as a duplicate.
TEST_F(SettlingAtOnce, ReceiptsSavedAtOnceTakeHiddenNumbersOfTheirOwn) {
    // Hides the file's constant of the same name, so the 40 rounds of the other tests do not apply
    // here.
    constexpr int rounds = 10;
    std::barrier together(2);
    const auto receive = [&](Computer& computer, std::vector<QString>& refusals) {
        const Year year = computer.session.year();
        for (int round = 0; round < rounds; ++round) {
            drafts::Draft draft{.nature = DraftNature::Receipt,
                                .date = day("2025-06-01"),
                                .paid_by = customer,
                                .amount = 10,
                                .mode = 'C'};
            // The number is fetched before the barrier, so both computers propose the same one.
            // Setting mr_no_unseen tells the save that the user did not see the number, which lets
            // the save take another.
            draft.mr_no = drafts::incr_rcpt_no(year.db);
            draft.mr_no_unseen = true;
            together.arrive_and_wait();
            try {
                // The adjustment table is empty, so these receipts settle no bill, and a refusal
                // could not come from an overpaid one.
                drafts::save_draft(year, draft, {});
            } catch (const Failure& refusal) {
                refusals.push_back(refusal.message());
            }
            // Both saves must be over before the next number is proposed, or the two proposals of
            // a round could differ.
            together.arrive_and_wait();
        }
    };
    std::vector<QString> at_counter, at_office;
    auto in_the_office = std::async(std::launch::async, [&] { receive(office, at_office); });
    receive(counter, at_counter);
    in_the_office.get();

    EXPECT_THAT(at_counter, IsEmpty());
    EXPECT_THAT(at_office, IsEmpty());
    // Two computers with ten receipts each must have used the numbers 1 to 20, each of them once.
    std::vector<int> numbers(2 * rounds);
    std::iota(numbers.begin(), numbers.end(), 1);
    EXPECT_EQ(
        counter.session.db().all<int>(
            "SELECT CAST(mr_no AS UNSIGNED) FROM draft WHERE dd_nature = 'I' ORDER BY CAST(mr_no AS UNSIGNED)"),
        numbers);
}

TEST_F(SettlingAtOnce, ANewYearOpenedAtTheCounterIsSeenInTheOfficeWithItsOpenBills) {
    AdjustmentTable tadj;
    // The office pays 60.00 before the new year is made at the counter, so the balances carried
    // over must include a payment that the other computer saved.
    list_and_spread(office, Act::Payment, tadj, key_of(Act::Payment));
    save(office, Act::Payment, most_at_once, tadj, 0);
    const int first = counter.session.ccode();
    const Period next{day("2026-04-01"), day("2027-03-31")};
    // Checked beforehand, so that the year found later is known to be the one made in between.
    EXPECT_EQ(admin::find_year(office.session.master(), first, next.from).walk, admin::YearWalk::no_next);

    Session& session = counter.session;
    const admin::YearRun run{session.connections().server(), session.settings().sql_main_dataname(), first,
                             session.side(), true};
    const int made = admin::create_next_year(run, {.balances = true}).ccode;

    // The search runs on the office's own master connection, which shows that the new year is
    // visible beyond the computer that made it.
    const admin::YearSearch found = admin::find_year(office.session.master(), first, next.from);
    ASSERT_EQ(found.walk, admin::YearWalk::found);
    EXPECT_EQ(found.year.ccode, made);
    ASSERT_TRUE(admin::change_year(office.session, made));
    EXPECT_EQ(office.session.ccode(), made);
    EXPECT_EQ(office.session.context().period().from, next.from);

    // The supplier's bills came over with what the office had paid on them.
    const Year books = office.session.year();
    // The supplier is looked up by name in the new year's books, so the test does not depend on
    // the account keeping its code.
    const int carried = books.db.value<int>("SELECT ledcode FROM led_dbf WHERE ledname = 'Veda Labs'");
    Decimal due;
    for (const outstanding::OutstandingRow& row :
         outstanding::supplier_outstanding(books, {.parties = {{.ledcode = carried}}}).rows)
        if (row.kind == outstanding::RowKind::Item)
            due += row.dues_amt;
    // Twelve bills of 100.00 less the 60.00 paid leave 1,140.00. The ledger must close at the same
    // figure, negative because it is owed to the supplier.
    EXPECT_EQ(due, Decimal(bills) * bill_amount - most_at_once);
    EXPECT_EQ(ledger::build_ledger(books, {carried}).closing_balance(),
              -(Decimal(bills) * bill_amount - most_at_once));
    EXPECT_THAT(office.prompter.messages(), IsEmpty());

    // The office must also be able to go back to the year that it left.
    ASSERT_TRUE(admin::change_year(office.session, first));
    EXPECT_EQ(office.session.ccode(), first);
}

} // namespace
