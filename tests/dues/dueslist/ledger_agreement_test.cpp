/*
 * Checks that two separate computations, the dues list and the ledger, arrive at the same figure
 * for one party. Each test saves documents through the sample books into a test company, then
 * compares the summed dues summary with the ledger's closing balance, with a known figure, or with
 * the dues of another run. The runs differ in how they reach a day: an as-on run takes it
 * directly, while a period run has to carry in what came before its start. A document that either
 * route misses, counts twice or values differently therefore shows up as a difference between
 * totals.
 */
#include "dues/dueslist/dues.h"
#include "ledger/build.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace dues {
namespace {

using samples::Gst;

/// A customer's year of ordinary documents, whose dues with the advance must come to its ledger's balance.
class DuesAgreeWithTheLedger : public testing::Test {
protected:
    // The receipts of 2,500 and 4,000 come to more than all that is charged to the customer, so
    // the year ends in her favour. That is why the runs here ask for the advance: the total has to
    // be able to go below zero to meet the ledger.
    DuesAgreeWithTheLedger() {
        books.opening_balance(asha, 1200);
        books.sale(asha, "2025-04-05").line("Zinc 20", 10, "118.40", Gst{12}).save();
        books.sale(asha, "2025-04-09").line("Zinc 20", 4, 250, Gst{5}).cash(300).save();
        books.sale(asha, "2025-05-01").line("Zinc 20", 3, 99, Gst{18}).rounded().save();
        books.sale(asha, "2025-05-03").line("Zinc 20", 2, 75).card(books.card("Swipe"), 50).save();
        books.receipt(asha, "2025-05-10", 2500).save();
        books.sale_return(asha, "2025-05-12").line("Zinc 20", 1, "118.40", Gst{12}).save();
        books.credit_note_to(asha, "2025-05-15", books.expense("Rebate")).amount(60).save();
        books.debit_note_to(asha, "2025-05-16", books.expense("Freight")).amount(35).save();
        books.payment(asha, "2025-05-20", 40).save();
        // A plain voucher raises what she owes by 15 with no bill, receipt or note behind it, so
        // the dues must read vouchers too.
        books.voucher("2025-05-25").debit(asha, 15).credit(books.expense("Interest"), 15).save();
        // The receipt is saved first and then cancelled, so its 999 would show in whichever side
        // still counted it.
        books.cancel(books.receipt(asha, "2025-05-26", 999).save());
        books.receipt(asha, "2025-06-30", 4000).save();
    }

    // Adds up the summary and not the rows, since rows also hold city headings and city totals. An
    // empty list gives zero.
    Decimal dues_of(const DuesCriteria& criteria) {
        Decimal total{};
        for (const PartyDues& party : get_data(company.year(), criteria).summary)
            total += party.amount;
        return total;
    }

    // Members are built in this order, and each needs the one above it: the books write to the
    // company's database, and the customer is made through the books.
    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
};

TEST_F(DuesAgreeWithTheLedger, AsOnTheYearsLastDayWithTheAdvance) {
    const Decimal balance = ledger::build_ledger(company.year(), {asha}).closing_balance();
    // A zero balance would also match a dues list that came back empty, so the comparison needs a
    // figure other than zero.
    ASSERT_NE(balance, 0);
    EXPECT_EQ(dues_of({.from = day("2026-03-31"),
                       .report_on = ReportOn::BillDate,
                       .with_advance = true,
                       .parties = {asha}}),
              balance);
}

TEST_F(DuesAgreeWithTheLedger, APeriodFromTheYearsStartAsAnAsOnRun) {
    // The days cut the documents at different places: 11/05 falls between the receipt of 10/05 and
    // the return of 12/05, 31/05 comes after the cancelled receipt but before the one of 30/06,
    // and 31/07 comes after them all.
    for (const char* date : {"2025-05-11", "2025-05-31", "2025-07-31"}) {
        const DuesCriteria as_on{
            .from = day(date), .report_on = ReportOn::BillDate, .with_advance = true, .parties = {asha}};
        DuesCriteria period = as_on;
        // In an as-on run `from` holds the day itself; in a period run it holds the first day and
        // `to` takes the last, so both must be set again on the copy.
        period.from = day("2025-04-01");
        period.period = true;
        period.to = day(date);
        EXPECT_EQ(dues_of(period), dues_of(as_on)) << date;
    }
}

TEST_F(DuesAgreeWithTheLedger, APeriodLaterInTheYearCarriesInWhatCameBefore) {
    // The balance carried into June leaves out the cancelled receipt, and takes off the card payment.
    const DuesCriteria as_on{
        .from = day("2025-07-31"), .report_on = ReportOn::BillDate, .with_advance = true, .parties = {asha}};
    DuesCriteria period = as_on;
    // Only the receipt of 30/06 is dated inside this period; everything else must arrive through
    // the balance carried in.
    period.from = day("2025-06-01");
    period.period = true;
    period.to = day("2025-07-31");
    EXPECT_EQ(dues_of(period), dues_of(as_on));
}

/// Every kind of document that a party's dues read, before and within a period.
class DuesAgreeOnEveryKindOfDocument : public testing::Test {
protected:
    /// The dues of the whole year as on its last day and of periods from each of `starts` to its end.
    std::vector<Decimal> dues_of(int party, bool suppliers, std::initializer_list<const char*> starts) {
        // Designated initializers must follow the order in which DuesCriteria declares its fields.
        const DuesCriteria as_on{.suppliers = suppliers,
                                 .from = day("2026-03-31"),
                                 .report_on = ReportOn::BillDate,
                                 .with_advance = true,
                                 .parties = {party}};
        // The as-on total goes first, so a caller's loop over the result checks it along with the
        // periods.
        std::vector<Decimal> totals{total_of(as_on)};
        for (const char* start : starts) {
            DuesCriteria period = as_on;
            period.from = day(start);
            period.period = true;
            period.to = day("2026-03-31");
            totals.push_back(total_of(period));
        }
        return totals;
    }

    Decimal total_of(const DuesCriteria& criteria) {
        Decimal total{};
        for (const PartyDues& party : get_data(company.year(), criteria).summary)
            total += party.amount;
        return total;
    }

    Decimal ledger_of(int party) { return ledger::build_ledger(company.year(), {party}).closing_balance(); }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int veda = books.supplier("Veda Labs", {{"balmthd", "O"}});
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
};

TEST_F(DuesAgreeOnEveryKindOfDocument, ACustomersNotesByLinesAndNotesRaisedAgainstHim) {
    books.opening_bill(asha, "OB/1", "2025-02-10", 400);
    // The saved bill is kept because the return below is raised beside it.
    const samples::Saved bill =
        books.sale(asha, "2025-04-05").line("Zinc 20", 10, "118.40", Gst{12}).rounded().save();
    books.return_beside(bill, asha, "2025-04-06").line("Zinc 20", 1, "118.40", Gst{12}).save();
    books.customer_breakage(asha, "2025-04-07").line("Zinc 20", 1, "20.10").save();
    books.credit_note_to(asha, "2025-04-08", books.expense("Rebate"))
        .line("Zinc 20", 1, 33, Gst{12})
        .add_less(1)
        .save();
    // The supplier raises this note but it names the customer, so it has to reach the dues of a
    // party who is not the first one given.
    books.debit_note_from(veda, "2025-04-09", asha).line("Zinc 20", 1, 30).save();
    books.sale(asha, "2025-05-03")
        .line("Zinc 20", 2, 75)
        .card(books.card("Swipe"), 50)
        .charge(books.expense("Freight"), 20, Gst{18})
        .save();
    books.receipt(asha, "2025-05-10", 500).save();
    books.payment(asha, "2025-05-11", 25).save();

    const Decimal balance = ledger_of(asha);
    ASSERT_NE(balance, 0);
    // Moving the start shifts documents from the period into the balance carried in. The sale of
    // 03/05 with its card and charge, for instance, lies within the period from 09/04 but before
    // the one from 04/05.
    for (const Decimal dues : dues_of(asha, false, {"2025-04-07", "2025-04-09", "2025-05-04", "2025-05-11"}))
        EXPECT_EQ(dues, balance);
}

TEST_F(DuesAgreeOnEveryKindOfDocument, AReturnIsCreditedAsTheBooksValueItsLines) {
    books.sale(asha, "2025-04-05").line("Zinc 20", 10, 100).save();
    const samples::Saved back = books.sale_return(asha, "2025-04-21").line("Zinc 20", 1, 100).save();
    // Its stored amount says a paisa more than its line of 100, which the books credit.
    db.exec("UPDATE return1 SET amount = 100.01 WHERE return_no = ?", {back.key});

    // 1,000 sold less 100 returned; taking the stored amount instead would give 899.99.
    ASSERT_EQ(ledger_of(asha), 900);
    // The return of 21/04 lies within the period from 10/04 and before the one from 01/05, so both
    // ways of reading it are held to the value of its line.
    for (const Decimal dues : dues_of(asha, false, {"2025-04-10", "2025-05-01"}))
        EXPECT_EQ(dues, 900);
}

TEST_F(DuesAgreeOnEveryKindOfDocument, ASuppliersReturnsNotesAndMoney) {
    // Negative because the ledger counts what is owed to a supplier as a credit.
    books.opening_balance(veda, -800);
    books.purchase(veda, "2025-04-05").line("Zinc 20", 10, "118.40", Gst{12}).save();
    books.purchase(veda, "2025-04-09").line("Zinc 20", 4, 250, Gst{5}).cash(300).save();
    books.purchase(veda, "2025-05-01").line("Zinc 20", 3, 99, Gst{18}).rounded().save();
    books.payment(veda, "2025-05-10", 2500).save();
    books.purchase_return(veda, "2025-05-12").line("Zinc 20", 1, "118.40", Gst{12}).save();
    books.damage_return(veda, "2025-05-13").line("Zinc 20", 1, "50.40").save();
    books.credit_note_from(veda, "2025-05-15", books.expense("Rebate"))
        .line("Zinc 20", 1, 60)
        .add_less(2)
        .save();
    books.debit_note_from(veda, "2025-05-16", books.expense("Freight")).amount(35).save();
    books.receipt(veda, "2025-05-20", 40).save();
    books.voucher("2025-05-25").credit(veda, 15).debit(books.expense("Interest"), 15).save();
    books.payment(veda, "2025-06-30", 400).save();

    // The supplier's dues stand on the other side from his ledger.
    const Decimal balance = ledger_of(veda);
    ASSERT_NE(balance, 0);
    // The starts fall after the returns of 12/05 and 13/05, then after the notes of 15/05 and
    // 16/05, and last where only the payment of 30/06 remains in the period.
    for (const Decimal dues : dues_of(veda, true, {"2025-05-14", "2025-05-17", "2025-06-01"}))
        EXPECT_EQ(dues, -balance);
}

} // namespace
} // namespace dues
