// A year made by the carry opens each bill-wise party with open items that add up to its opening balance, so
// that its outstanding, its ledger and the ledger's check of its opening bills agree.

#include "admin/next_year.h"
#include "db/groups.h"
#include "db/schema.h"
#include "dues/outstanding/outstanding.h"
#include "ledger/build.h"
#include "samples/company/sample_company.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace admin {
namespace {

struct Party {
    int ledcode = 0;
    QString org_group;
    Decimal opening; ///< debit above 0
    Decimal items;   ///< what its open items come to, debit above 0
};
DB_ROW(Party, ledcode, org_group, opening, items)

TEST(CarriedOpenings, EverySampleCustomerAndSupplierOpensWithItemsThatAddUpToItsBalance) {
    samples::make_sample_company(test_server(), "carriedopen", day("2026-06-15"));
    const CarryResult result =
        create_next_year({test_server(), "carriedopen", samples::sample_this_year, Side::A, true},
                         {.items = false, .balances = true, .heads = true, .stock = false});
    db::Connection next(test_server(), db::company_database("carriedopen", result.ccode));
    const Year year{next, YearSettings::read(next)};

    const auto parties = next.all<Party>(
        "SELECT l.ledcode, l.org_group, IF(l.opbalnat = 'C', -l.opbal, l.opbal) AS opening,"
        " COALESCE((SELECT SUM(IF(IF(o.nature = '', l.opbalnat, o.nature) = 'C', -o.amount, o.amount))"
        " FROM op_date o WHERE o.ledcode = l.ledcode), 0) AS items FROM led_dbf l"
        " WHERE l.balmthd = 'B' AND l.org_group IN ('31', '32') AND l.opbal <> 0"
        " AND EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode) ORDER BY l.ledcode");
    ASSERT_GT(parties.size(), 100U);
    std::vector<std::string> differ;
    std::vector<int> codes;
    for (const Party& party : parties) {
        codes.push_back(party.ledcode);
        if (party.items != party.opening)
            differ.push_back(std::to_string(party.ledcode) + ": items " + party.items.std_text() +
                             ", opening " + party.opening.std_text());
    }
    EXPECT_THAT(differ, testing::IsEmpty());

    // Each party's ledger raises no doubt about its opening bills, and its outstanding is its ledger.
    std::map<int, Decimal> ledgers;
    std::vector<std::string> doubted;
    ledger::each_ledger(year, codes, {}, [&](std::size_t place, const ledger::Ledger& built) {
        ledgers[codes[place]] = built.closing_balance();
        for (const ledger::Account& account : built.accounts)
            if (account.opening_bills_differ)
                doubted.push_back(std::to_string(codes[place]));
    });
    EXPECT_THAT(doubted, testing::IsEmpty());
    for (const bool suppliers : {false, true}) {
        outstanding::OutstandingRequest request{.with_unadjusted = true};
        for (const Party& party : parties)
            if ((party.org_group == db::group::suppliers) == suppliers)
                request.parties.push_back({.ledcode = party.ledcode});
        std::map<int, Decimal> open;
        for (const outstanding::OutstandingRow& row :
             (suppliers ? outstanding::supplier_outstanding : outstanding::customer_outstanding)(year, request)
                 .rows)
            if (row.kind == outstanding::RowKind::Item)
                open[row.ledcode] += row.outstanding();
        std::vector<std::string> apart;
        for (const outstanding::ChosenParty& party : request.parties)
            if (open[party.ledcode] * (suppliers ? -1 : 1) != ledgers[party.ledcode])
                apart.push_back(std::to_string(party.ledcode) + ": ledger " +
                                ledgers[party.ledcode].std_text() + ", outstanding " +
                                open[party.ledcode].std_text());
        EXPECT_THAT(apart, testing::IsEmpty()) << (suppliers ? "suppliers" : "customers");
    }
}

} // namespace
} // namespace admin
