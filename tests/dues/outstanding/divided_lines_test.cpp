// A sale line divided where the batch given to it holds too little, held to the one rule: every report of an
// account takes the bill as the trial balance and the running totals post it.

#include "dues/outstanding/one_balance.h"
#include "samples/books.h"
#include "stockreports/exceptions/estimates.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

/// Asha buys 2 zinc at 5.00 with GST 5% on 10/05 while none is in stock: 10.00 with SGST and CGST of 0.25
/// each, 10.50 in all. A batch of 1 then comes, and the line is divided in halves: each half 5.00, and of
/// each tax 0.12 on the line that keeps the batch and 0.13 on the one that waits, so that the halves add
/// up to the line to the paisa and she owes 10.50 in every report. Halves of 0.125 each would be counted as
/// 0.13 twice by the readers that take a line to the paisa, and the trial balance would charge her 10.52
/// while her running total and the outstanding keep 10.50.
TEST(DividedLines, TheTwoHalvesOfADividedLineComeToTheLineInEveryReport) {
    TestCompany company;
    samples::Books books(company.db());
    const int asha = books.customer("Asha");
    const int zinc = books.item("Zinc");
    books.sale(asha, "2025-05-10").line(zinc, 2, "5.00", samples::Gst{5}).estimate().save();
    const int batch =
        books.purchase(books.supplier("Veda"), "2025-05-12").line(zinc, 1, "4.00").save().lines[0];
    const std::vector<stockreports::Estimate> waiting = stockreports::unbatched_lines(company.db());
    ASSERT_EQ(waiting.size(), 1U);

    ASSERT_EQ(stockreports::convert(company.db(), waiting[0], batch).outcome,
              stockreports::Conversion::Divided);

    EXPECT_THAT(company.db().all<QString>("SELECT CONCAT_WS(' ', quantity, prd_amt, vat_amt, cst_amt) FROM "
                                          "c_order1 ORDER BY s_rec_no"),
                testing::ElementsAre("1.000 5 0.1200 0.12", "1.000 5 0.1300 0.13"));
    one_balance::expect_closings(company.year(), {{asha, Decimal("10.50")}});
    one_balance::expect_every_report_agrees(company);
}

} // namespace
} // namespace outstanding
