// Goods returned on a bill with an amount off, held to the one rule: every report of an account takes them as
// the trial balance and the running totals post them, on each day of the audit and over each period between.

#include "dues/outstanding/one_balance.h"
#include "ledger/build.h"
#include "samples/books.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

/// A line returned on a bill under calculation code A gives its amount off after tax, as the bill's own lines
/// under A take theirs: the customer takes the goods back at their value with tax, less the amount off, and
/// the scheme account gives that back. Asha buys 5 zinc at 100 with GST 12% (560) on 10/05 and returns 1 at
/// 100 on the same bill with 2 off: GST 6 + 6 on the whole 100, the return 100 + 12 - 2 = 110, so she owes
/// 450; the sale account -400, each output tax -24, the scheme account -2 (and with a scheme of 6 beside:
/// the return 104, she owes 456, the scheme account -8). The trial balance, the running totals, the
/// outstanding and the dues list took the amount off; her ledger took the goods back at 112 and stood at
/// 448 (454 with the scheme), 2 from every other report on each day and in each period.
TEST(ReturnedAmountsOff, AReturnedLineUnderCodeAGivesItsAmountOffAfterTaxInEveryReport) {
    struct Case {
        int scheme;
        Decimal owed, schemes;
    };
    for (const auto& [scheme, owed, schemes] :
         {Case{0, Decimal(450), Decimal(-2)}, {6, Decimal(456), Decimal(-8)}}) {
        SCOPED_TRACE(scheme);
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        books.sale(asha, "2025-05-10")
            .calcode('A')
            .line("Zinc", 5, 100, samples::Gst{12})
            .line("Zinc", 1, 100, samples::Gst{12})
            .returned()
            .scheme(scheme)
            .discount_amount(2)
            .save();
        const Year year = company.year();
        const auto slab = [&](const char* column) {
            return one_balance::gst_slab_account(company.db(), column, 12);
        };
        one_balance::expect_closings(year, {{asha, owed},
                                            {slab("scgst_sl"), Decimal(-400)},
                                            {slab("o_sgst"), Decimal(-24)},
                                            {slab("o_cgst"), Decimal(-24)},
                                            {year.settings.ac.scheme_ac, schemes}});
        EXPECT_EQ(one_balance::owed_on(year, asha, false), owed);
        one_balance::expect_every_report_agrees(company);
    }
}

} // namespace
} // namespace outstanding
