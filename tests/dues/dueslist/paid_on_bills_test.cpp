#include "dues/dueslist/dues.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

/// What was paid on a bill, by card or against it, counts with the bill: from the day it was paid, and only
/// where the run lists the bill, as the cash paid on it does.
class PaidOnBills : public testing::Test {
protected:
    QStringList open_amounts(DuesCriteria criteria) {
        criteria.today = day("2025-07-01");
        QStringList amounts;
        for (const DuesRow& row : get_data(company.year(), criteria).rows)
            if (row.kind == RowKind::Party)
                amounts << row.amount.text(2);
        return amounts;
    }

    /// Asha's dues, a party not kept bill by bill.
    QStringList her_bills(DuesCriteria criteria) {
        criteria.parties = {asha};
        return open_amounts(criteria);
    }

    /// Ravi's own bills, with the advances; Chetan is kept bill by bill.
    QStringList his_bills(const char* as_on, ReportOn on = ReportOn::BillDate, int grace = 0) {
        DuesCriteria criteria{.from = day(as_on), .grace = grace, .report_on = on, .with_advance = true};
        criteria.salesman_bills = ravi;
        return open_amounts(criteria);
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int ravi = books.salesman("Ravi");
    const int chetan = books.customer("Chetan Pharma");
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
    const int card = books.card("Swipe");
};

/// A bill of 1,000 paid 400 by card as it was made owes 600, as its party's ledger and the outstanding of
/// the salesman hold it (it listed 1,000).
TEST_F(PaidOnBills, ACardPaidOnASalesmansBillComesOffIt) {
    books.sale(chetan, "2025-04-01").line("Zinc 20", 1, 1000).salesman(ravi).card(card, 400).save();
    EXPECT_THAT(his_bills("2025-04-30"), ElementsAre("600.00"));
}

/// Bills of 1,000 (01/04) and 500 (02/04); a receipt of 20/05 sets 300 against the first and one of 05/04
/// sets 200 against the second. As on 10/05 only the earlier receipt has been made: 1,300 owed, 800 and 500
/// as the oldest is settled first (it listed 500 and 500, the later receipt taken before its day); as on
/// 31/05 1,000 owed, 500 and 500.
TEST_F(PaidOnBills, ASplitAgainstASalesmansBillCountsFromTheDayOfItsDocument) {
    const samples::Saved first =
        books.sale(chetan, "2025-04-01").line("Zinc 20", 1, 1000).salesman(ravi).save();
    const samples::Saved second =
        books.sale(chetan, "2025-04-02").line("Zinc 20", 1, 500).salesman(ravi).save();
    books.receipt(chetan, "2025-04-05", 200).settles(second, 200).save();
    books.receipt(chetan, "2025-05-20", 300).settles(first, 300).save();
    EXPECT_THAT(his_bills("2025-05-10"), ElementsAre("800.00", "500.00"));
    EXPECT_THAT(his_bills("2025-05-31"), ElementsAre("500.00", "500.00"));
}

/// Bills of 500 (01/06) and of 1,000 (20/06, due 15/07); a receipt of 25/06 sets 600 against the second. A
/// run that leaves the second out (by due date as on 30/06, or within 15 days' grace) leaves out what was set
/// against it: the first owes 500 (it listed an advance of 100, the second bill's money taken off the first).
TEST_F(PaidOnBills, ASalesmansBillLeftOutLeavesOutWhatWasSetAgainstIt) {
    books.sale(chetan, "2025-06-01").line("Zinc 20", 1, 500).salesman(ravi).save();
    const samples::Saved second = books.sale(chetan, "2025-06-20")
                                      .line("Zinc 20", 1, 1000)
                                      .set("due_on", day("2025-07-15"))
                                      .salesman(ravi)
                                      .save();
    books.receipt(chetan, "2025-06-25", 600).settles(second, 600).save();
    EXPECT_THAT(his_bills("2025-06-30", ReportOn::DueDate), ElementsAre("500.00"));
    EXPECT_THAT(his_bills("2025-06-30", ReportOn::BillDate, 15), ElementsAre("500.00"));
    // Once both are due, 1,500 less 600, the oldest settled first.
    EXPECT_THAT(his_bills("2025-07-31", ReportOn::DueDate), ElementsAre("900.00"));
}

/// A bill of 500 of 01/06, and one of 1,000 of 28/06 paid 1,000 by card. As on 30/06 with 5 days' grace the
/// second is left out, and the 500 is owed (it listed nothing: the card of the bill left out paid the other).
TEST_F(PaidOnBills, ABillLeftOutByTheGraceLeavesOutItsCard) {
    books.sale(asha, "2025-06-01").line("Zinc 20", 1, 500).save();
    books.sale(asha, "2025-06-28").line("Zinc 20", 1, 1000).card(card, 1000).save();
    EXPECT_THAT(her_bills({.from = day("2025-06-30"), .grace = 5, .report_on = ReportOn::BillDate}),
                ElementsAre("500.00"));
    // Without the grace both bills and the card count: 500 + 1,000 - 1,000.
    EXPECT_THAT(her_bills({.from = day("2025-06-30"), .report_on = ReportOn::BillDate}),
                ElementsAre("500.00"));
}

/// A bill of 500 due on 01/06, and one of 1,000 of 20/06 due on 15/07 paid 400 by card. By due date as on
/// 30/06 the second is not yet due, and the 500 is owed (it listed 100); as on 31/07 both are due, and the
/// card, dated by its bill, settles the oldest first: 100 and 1,000.
TEST_F(PaidOnBills, ABillNotYetDueLeavesOutItsCard) {
    books.sale(asha, "2025-06-01").line("Zinc 20", 1, 500).save();
    books.sale(asha, "2025-06-20")
        .line("Zinc 20", 1, 1000)
        .set("due_on", day("2025-07-15"))
        .card(card, 400)
        .save();
    EXPECT_THAT(her_bills({.from = day("2025-06-30"), .report_on = ReportOn::DueDate}),
                ElementsAre("500.00"));
    EXPECT_THAT(her_bills({.from = day("2025-07-31"), .report_on = ReportOn::DueDate}),
                ElementsAre("100.00", "1000.00"));
    // Over June by due date the same: the second bill falls due after the period.
    EXPECT_THAT(her_bills({.from = day("2025-06-01"),
                           .period = true,
                           .to = day("2025-06-30"),
                           .report_on = ReportOn::DueDate}),
                ElementsAre("500.00"));
}

} // namespace
} // namespace dues
