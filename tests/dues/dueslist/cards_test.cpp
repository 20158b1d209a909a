#include "dues/dueslist/dues.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

/// What a card paid on a bill counts with the bill: a run that leaves the bill out leaves its card out too,
/// as it leaves out the cash paid on it.
class CardsWithTheirBill : public testing::Test {
protected:
    QStringList open_amounts(DuesCriteria criteria) {
        criteria.parties = {asha};
        criteria.today = day("2025-07-01");
        QStringList amounts;
        for (const DuesRow& row : get_data(company.year(), criteria).rows)
            if (row.kind == RowKind::Party)
                amounts << row.amount.text(2);
        return amounts;
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals", {{"balmthd", "O"}});
    const int card = books.card("Swipe");
};

/// A bill of 500 of 01/06, and one of 1,000 of 28/06 paid 1,000 by card. As on 30/06 with 5 days' grace the
/// second is left out, and the 500 is owed (it listed nothing: the card of the bill left out paid the other).
TEST_F(CardsWithTheirBill, ABillLeftOutByTheGraceLeavesOutItsCard) {
    books.sale(asha, "2025-06-01").line("Zinc 20", 1, 500).save();
    books.sale(asha, "2025-06-28").line("Zinc 20", 1, 1000).card(card, 1000).save();
    EXPECT_THAT(open_amounts({.from = day("2025-06-30"), .grace = 5, .report_on = ReportOn::BillDate}),
                ElementsAre("500.00"));
    // Without the grace both bills and the card count: 500 + 1,000 - 1,000.
    EXPECT_THAT(open_amounts({.from = day("2025-06-30"), .report_on = ReportOn::BillDate}),
                ElementsAre("500.00"));
}

/// A bill of 500 due on 01/06, and one of 1,000 of 20/06 due on 15/07 paid 400 by card. By due date as on
/// 30/06 the second is not yet due, and the 500 is owed (it listed 100); as on 31/07 both are due, and the
/// card, dated by its bill, settles the oldest first: 100 and 1,000.
TEST_F(CardsWithTheirBill, ABillNotYetDueLeavesOutItsCard) {
    books.sale(asha, "2025-06-01").line("Zinc 20", 1, 500).save();
    books.sale(asha, "2025-06-20")
        .line("Zinc 20", 1, 1000)
        .set("due_on", day("2025-07-15"))
        .card(card, 400)
        .save();
    EXPECT_THAT(open_amounts({.from = day("2025-06-30"), .report_on = ReportOn::DueDate}),
                ElementsAre("500.00"));
    EXPECT_THAT(open_amounts({.from = day("2025-07-31"), .report_on = ReportOn::DueDate}),
                ElementsAre("100.00", "1000.00"));
    // Over June by due date the same: the second bill falls due after the period.
    EXPECT_THAT(open_amounts({.from = day("2025-06-01"),
                              .period = true,
                              .to = day("2025-06-30"),
                              .report_on = ReportOn::DueDate}),
                ElementsAre("500.00"));
}

} // namespace
} // namespace dues
