#include "db/groups.h"
#include "dues/outstanding/outstanding.h"
#include "posting/adjustment/settlements.h"
#include "posting/engine.h"
#include "samples/years.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

class OutstandingOfAYear : public testing::TestWithParam<unsigned> {
protected:
    struct Party {
        int ledcode = 0;
        QString ledname;
    };

    std::vector<Party> bill_wise(const char* group) {
        std::vector<Party> parties;
        for (const int code : company.db().all<int>(
                 "SELECT ledcode FROM led_dbf WHERE org_group = ? AND balmthd = 'B' ORDER BY ledcode",
                 {group}))
            parties.push_back(
                {code, company.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {code})});
        return parties;
    }

    static Decimal total_of(const Outstanding& outstanding) {
        Decimal total;
        for (const OutstandingRow& row : outstanding.rows)
            if (row.kind == RowKind::Item)
                total += row.outstanding();
        return total;
    }

    TestCompany company;
};

TEST_P(OutstandingOfAYear, EachBillWiseCustomerOwesItsLedgerBalance) {
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const Party& party : bill_wise(db::group::customers)) {
        const Outstanding outstanding = customer_outstanding(year, {.parties = {{.ledcode = party.ledcode}}});
        const posting::TrialRow* row = trb.account(party.ledcode);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(total_of(outstanding), row->bal_dr - row->bal_cr) << party.ledname.toStdString();
    }
}

TEST_P(OutstandingOfAYear, EachBillWiseSupplierIsOwedItsLedgerBalanceLessItsAdvances) {
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const Party& party : bill_wise(db::group::suppliers)) {
        Decimal advances;
        for (const posting::AdvanceSplit& advance : posting::advance_splits(company.db()))
            if (advance.ledcode == party.ledcode && advance.found && !advance.cancelled)
                advances += advance.amount;
        const Outstanding outstanding = supplier_outstanding(year, {.parties = {{.ledcode = party.ledcode}}});
        const posting::TrialRow* row = trb.account(party.ledcode);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(total_of(outstanding) - advances, row->bal_cr - row->bal_dr) << party.ledname.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, OutstandingOfAYear, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace outstanding
