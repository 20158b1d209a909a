// Goods taken back in loose units, held to the one rule after their item is given strips that hold no whole
// number of the old ones: every report of an account takes the return as the trial balance and the running
// totals post it.

#include "dues/outstanding/one_balance.h"
#include "masters/items/item_corrections.h"
#include "samples/books.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

/// Asha brings back 13 loose units of Zinc, in strips of 36 at 300.00 a strip, untaxed: 13 × 300 / 36 =
/// 108.33. The strips are then corrected to 6, and the 13 units become 13 × 6 / 36 = 2.1667, kept as 2.167,
/// which the books value at 2.167 × 300 / 6 = 108.35. On a return of its own, and on one beside her retail
/// bill, the trial balance and her ledger credit her 108.35; so now do the running totals, which took the
/// return's stored amount (108.33), and the sales statement, which took the line's (108.33). On goods
/// returned on her retail bill of 2 strips, 72 units at 300 (600.00), the bill comes to 600 − 108.35 =
/// 491.65 in her ledger, which values the line, and now in the trial balance and the running totals too,
/// which took the stored line and bill (491.67).
TEST(RescaledReturns, GoodsTakenBackInLooseUnitsAreTakenAlikeAfterTheirStripsAreCorrected) {
    enum class Way { OfItsOwn, BesideTheBill, OnTheBill };
    struct Case {
        Way way;
        Decimal owed;
    };
    for (const auto& [way, owed] : {Case{Way::OfItsOwn, Decimal("-108.35")},
                                    {Way::BesideTheBill, Decimal("491.65")},
                                    {Way::OnTheBill, Decimal("491.65")}}) {
        SCOPED_TRACE(static_cast<int>(way));
        TestCompany company;
        samples::Books books(company.db());
        const int asha = books.customer("Asha");
        const int zinc = books.item("Zinc", {{"boxsize", 36}});
        books.purchase(books.supplier("Veda"), "2025-04-02").line(zinc, 10, "200.00").save();
        if (way == Way::OfItsOwn) {
            books.sale_return(asha, "2025-05-10").retail().line(zinc, 13, "300.00").save();
        } else {
            auto bill = books.sale(asha, "2025-05-10").retail();
            bill.line(zinc, 72, "300.00");
            if (way == Way::OnTheBill)
                bill.line(zinc, 13, "300.00").returned();
            const samples::Saved sale = bill.save();
            if (way == Way::BesideTheBill)
                books.return_beside(sale, asha, "2025-05-10").line(zinc, 13, "300.00").save();
        }
        ASSERT_EQ(one_balance::trial_line(company.year(), asha), owed + Decimal("0.02"));

        masters::cor_strip_size(company.db(), zinc, 6);

        EXPECT_THAT(company.db().all<QString>("SELECT CONCAT_WS(' ', quantity, boxsize) FROM return2"),
                    testing::ElementsAre("2.167 6"));
        const Year year = company.year();
        one_balance::expect_closings(year, {{asha, owed}});
        one_balance::expect_every_report_agrees(company);
    }
}

} // namespace
} // namespace outstanding
