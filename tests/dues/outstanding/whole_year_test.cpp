/*
 * Fills a test company with a small sample year and checks the outstanding lists against figures
 * reached another way. Two tests compare a party's listed items with its balance in the trial
 * balance, and a third compares the purchases open on a day with a sum made directly in SQL. The
 * year must be made before the company's year is read and anything is computed from it.
 */
#include "db/groups.h"
#include "dues/outstanding/outstanding.h"
#include "posting/engine.h"
#include "samples/years.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

#include <map>

namespace outstanding {
namespace {

struct PurchaseRest {
    int pno = 0;
    Decimal rest;
};
DB_ROW(PurchaseRest, pno, rest)

class OutstandingOfAYear : public testing::TestWithParam<unsigned> {
protected:
    struct Party {
        int ledcode = 0;
        QString ledname;
    };

    // Takes only accounts with balmthd 'B', so the two balance tests leave out parties kept by
    // another method.
    std::vector<Party> bill_wise(const char* group) {
        std::vector<Party> parties;
        for (const int code : company.db().all<int>(
                 "SELECT ledcode FROM led_dbf WHERE org_group = ? AND balmthd = 'B' ORDER BY ledcode",
                 {group}))
            parties.push_back(
                {code, company.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {code})});
        return parties;
    }

    // Adds up rows of kind Item alone; a row of another kind adds nothing to the total.
    static Decimal total_of(const Outstanding& outstanding) {
        Decimal total;
        for (const OutstandingRow& row : outstanding.rows)
            if (row.kind == RowKind::Item)
                total += row.outstanding();
        return total;
    }

    // GoogleTest builds the fixture anew for each test and seed, so no run sees another's entries.
    TestCompany company;
};

TEST_P(OutstandingOfAYear, EachBillWiseCustomerOwesItsLedgerBalance) {
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const Party& party : bill_wise(db::group::customers)) {
        const Outstanding outstanding = customer_outstanding(year, {.parties = {{.ledcode = party.ledcode}}});
        const posting::TrialRow* row = trb.account(party.ledcode);
        // Ends the test here, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(total_of(outstanding), row->bal_dr - row->bal_cr) << party.ledname.toStdString();
    }
}

TEST_P(OutstandingOfAYear, EachBillWiseSupplierIsOwedItsLedgerBalance) {
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
    for (const Party& party : bill_wise(db::group::suppliers)) {
        const Outstanding outstanding = supplier_outstanding(year, {.parties = {{.ledcode = party.ledcode}}});
        const posting::TrialRow* row = trb.account(party.ledcode);
        ASSERT_NE(row, nullptr);
        // Credit less debit, the reverse of the customer test: a supplier with 700 credit and 200
        // debit is owed 500.
        EXPECT_EQ(total_of(outstanding), row->bal_cr - row->bal_dr) << party.ledname.toStdString();
    }
}

TEST_P(OutstandingOfAYear, AsOnADayEachPurchaseIsOpenByWhatThePaymentsMadeByThenLeave) {
    samples::make_small_year(company.db(), GetParam());
    const Year year = company.year();
    const QDate as_on = year.settings.inf.finyr.addDays(150);
    std::map<QString, Decimal> expected;
    // Cancelled drafts and returns (status 'X') don't reduce a bill, and an 'O' settlement counts
    // whatever its date. With invval 1000, cash 200, 300 settled by the day and 100 after it, the
    // rest is 500.
    for (
        const auto& [pno, rest] : company.db().all<PurchaseRest>(
            "SELECT p.pno, p.invval - p.cash - COALESCE((SELECT SUM(s.amount) FROM rct_det s"
            " LEFT JOIN draft d ON s.vrec_type = 'D' AND d.d_rec_no = s.v_rec_no"
            " LEFT JOIN return1 r ON s.vrec_type IN ('R', 'B', 'C') AND r.return_no = s.v_rec_no"
            " LEFT JOIN vouchar v ON s.vrec_type = 'V' AND v.v_rec_no = s.v_rec_no"
            " WHERE s.sorc_type = 'P' AND s.sorc_rec = p.pno AND COALESCE(d.dd_status, '') <> 'X'"
            " AND COALESCE(r.status, '') <> 'X' AND (s.vrec_type = 'O' OR COALESCE(d.date, r.date, v.date, '') <= ?)),"
            " 0) AS rest FROM purchase p WHERE p.invrcvdt <= ? AND p.inv_type <> 'G' AND p.inv_stat <> 'X'",
            {as_on, as_on}))
        if (rest > 0)
            expected["P" + QString::number(pno)] = rest;

    // The SQL above doesn't look at the balance method, so suppliers of both sorts are asked for.
    std::vector<ChosenParty> parties;
    for (const Party& party : bill_wise(db::group::suppliers))
        parties.push_back({.ledcode = party.ledcode});
    for (const int code : company.db().all<int>(
             "SELECT ledcode FROM led_dbf WHERE org_group = ? AND balmthd <> 'B'", {db::group::suppliers}))
        parties.push_back({.ledcode = code});
    std::map<QString, Decimal> listed;
    for (const OutstandingRow& row : supplier_outstanding(year, {.as_on = as_on, .parties = parties}).rows)
        if (row.sorc_id.startsWith('P'))
            listed[row.sorc_id] = row.dues_amt;
    // Two empty maps would be equal, and the comparison would then prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OutstandingOfAYear, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace outstanding
