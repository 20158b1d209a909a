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
        books.voucher("2025-05-25").debit(asha, 15).credit(books.expense("Interest"), 15).save();
        books.cancel(books.receipt(asha, "2025-05-26", 999).save());
        books.receipt(asha, "2025-06-30", 4000).save();
    }

    Decimal dues_of(const DuesCriteria& criteria) {
        Decimal total{};
        for (const PartyDues& party : get_data(company.year(), criteria).summary)
            total += party.amount;
        return total;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
};

TEST_F(DuesAgreeWithTheLedger, AsOnTheYearsLastDayWithTheAdvance) {
    const Decimal balance = ledger::build_ledger(company.year(), {asha}).closing_balance();
    ASSERT_NE(balance, 0);
    EXPECT_EQ(dues_of({.from = day("2026-03-31"),
                       .report_on = ReportOn::BillDate,
                       .with_advance = true,
                       .parties = {asha}}),
              balance);
}

TEST_F(DuesAgreeWithTheLedger, APeriodFromTheYearsStartAsAnAsOnRun) {
    for (const char* date : {"2025-05-11", "2025-05-31", "2025-07-31"}) {
        const DuesCriteria as_on{
            .from = day(date), .report_on = ReportOn::BillDate, .with_advance = true, .parties = {asha}};
        DuesCriteria period = as_on;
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
    period.from = day("2025-06-01");
    period.period = true;
    period.to = day("2025-07-31");
    EXPECT_EQ(dues_of(period), dues_of(as_on));
}

} // namespace
} // namespace dues
