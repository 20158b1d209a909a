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

/// A line returned on a bill takes its amount off once, whether its stored discount (`DISC_PER_AMT`) holds
/// the percent alone, as the bill window stores it, or the percent with the amount off, as the return window
/// stores the discount that it values a line at. Asha buys 5 zinc at 100 with GST 12% (560) and returns 1 on
/// the bill with 2 off. Under A the tax is on 100 and the 2 comes off after it: 100 + 12 - 2 = 110, she owes
/// 450. Under B and D it comes off before tax: 98 + 5.88 + 5.88 = 109.76, she owes 450.24. Under C and blank
/// it comes off with the discounts, the tax on 100: 110, 450. With 10% off besides (under blank, after tax):
/// the discount 10 + 2 = 12, so 100 - 12 + 12 = 100 off her bill of 500 + 60 - 50 = 510, and she owes 410.
/// Where the stored discount held the amount off, the trial balance, the dues list and the
/// declarations took it off twice (2 more off: 452, 452.24, 412) while her ledger took it once, and the
/// year's ledgers added up to -2.
TEST(ReturnedAmountsOff, ALineReturnedOnABillTakesItsAmountOffOnceHoweverItsDiscountIsStored) {
    struct Case {
        char calcode;
        int percent;
        const char* stored; ///< the returned line's `DISC_PER_AMT`; none: the percent alone, as computed
        Decimal owed;
    };
    for (const auto& [calcode, percent, stored, owed] : {
             Case{'A', 0, nullptr, Decimal(450)},
             {'A', 0, "2.00", Decimal(450)},
             {'B', 0, nullptr, Decimal("450.24")},
             {'B', 0, "2.00", Decimal("450.24")},
             {'C', 0, "2.00", Decimal(450)},
             {'D', 0, nullptr, Decimal("450.24")},
             {'D', 0, "2.00", Decimal("450.24")},
             {' ', 0, nullptr, Decimal(450)},
             {' ', 0, "2.00", Decimal(450)},
             {' ', 10, nullptr, Decimal(410)},
             {' ', 10, "12.00", Decimal(410)},
         }) {
        SCOPED_TRACE(std::string(1, calcode) + " " + std::to_string(percent) + "% " +
                     (stored ? stored : "-"));
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        auto entry = books.sale(asha, "2025-05-10").calcode(calcode);
        entry.line("Zinc", 5, 100, samples::Gst{12}).discount(percent);
        entry.line("Zinc", 1, 100, samples::Gst{12}).returned().discount(percent).discount_amount(2);
        if (stored)
            entry.set_line("disc_per_amt", stored);
        entry.save();
        const Year year = company.year();
        one_balance::expect_closings(year, {{asha, owed}});
        EXPECT_EQ(one_balance::owed_on(year, asha, false), owed);
        one_balance::expect_every_report_agrees(company);
    }
}

} // namespace
} // namespace outstanding
