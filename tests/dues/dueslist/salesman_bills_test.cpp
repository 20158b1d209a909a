#include "dues/dueslist/dues.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

/// A salesman's own bills of a party kept bill by bill: each bill less what was paid on it by the run's day.
class SalesmanBills : public testing::Test {
protected:
    QStringList open_amounts(const char* as_on, ReportOn on = ReportOn::BillDate, int grace = 0) {
        DuesCriteria criteria{.from = day(as_on), .grace = grace, .report_on = on, .with_advance = true};
        criteria.salesman_bills = ravi;
        criteria.today = day("2025-07-01");
        QStringList amounts;
        for (const DuesRow& row : get_data(company.year(), criteria).rows)
            if (row.kind == RowKind::Party)
                amounts << row.amount.text(2);
        return amounts;
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int ravi = books.salesman("Ravi");
    const int chetan = books.customer("Chetan Pharma");
    const int card = books.card("Swipe");
};

/// A bill of 1,000 paid 400 by card as it was made owes 600, as its party's ledger and the outstanding of
/// the salesman hold it (it listed 1,000).
TEST_F(SalesmanBills, WhatACardPaidOnABillComesOffIt) {
    books.sale(chetan, "2025-04-01").line("Zinc 20", 1, 1000).salesman(ravi).card(card, 400).save();
    EXPECT_THAT(open_amounts("2025-04-30"), ElementsAre("600.00"));
}

/// Bills of 1,000 (01/04) and 500 (02/04); a receipt of 20/05 sets 300 against the first and one of 05/04
/// sets 200 against the second. As on 10/05 only the earlier receipt has been made: 1,000 and 300 (it listed
/// 700 and 300, the later receipt taken before its day); as on 31/05 700 and 300.
TEST_F(SalesmanBills, ASplitCountsFromTheDayOfItsDocument) {
    const samples::Saved first =
        books.sale(chetan, "2025-04-01").line("Zinc 20", 1, 1000).salesman(ravi).save();
    const samples::Saved second =
        books.sale(chetan, "2025-04-02").line("Zinc 20", 1, 500).salesman(ravi).save();
    books.receipt(chetan, "2025-04-05", 200).settles(second, 200).save();
    books.receipt(chetan, "2025-05-20", 300).settles(first, 300).save();
    EXPECT_THAT(open_amounts("2025-05-10"), ElementsAre("800.00", "500.00"));
    EXPECT_THAT(open_amounts("2025-05-31"), ElementsAre("500.00", "500.00"));
}

/// Bills of 500 (01/06) and of 1,000 (20/06, due 15/07); a receipt of 25/06 sets 600 against the second. A
/// run that leaves the second out (by due date as on 30/06, or within 15 days' grace) leaves out what was set
/// against it: the first owes 500 (it listed an advance of 100, the second bill's money taken off the first).
TEST_F(SalesmanBills, ABillLeftOutLeavesOutWhatWasSetAgainstIt) {
    books.sale(chetan, "2025-06-01").line("Zinc 20", 1, 500).salesman(ravi).save();
    const samples::Saved second = books.sale(chetan, "2025-06-20")
                                      .line("Zinc 20", 1, 1000)
                                      .set("due_on", day("2025-07-15"))
                                      .salesman(ravi)
                                      .save();
    books.receipt(chetan, "2025-06-25", 600).settles(second, 600).save();
    EXPECT_THAT(open_amounts("2025-06-30", ReportOn::DueDate), ElementsAre("500.00"));
    EXPECT_THAT(open_amounts("2025-06-30", ReportOn::BillDate, 15), ElementsAre("500.00"));
    // Once both are due, 1,500 less 600, the oldest settled first.
    EXPECT_THAT(open_amounts("2025-07-31", ReportOn::DueDate), ElementsAre("900.00"));
}

} // namespace
} // namespace dues
