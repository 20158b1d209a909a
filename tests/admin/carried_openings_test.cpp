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
    bool has_items = false;
};
DB_ROW(Party, ledcode, org_group, opening, items, has_items)

std::vector<Party> bill_wise_parties(db::Connection& db) {
    return db.all<Party>(
        "SELECT l.ledcode, l.org_group, IF(l.opbalnat = 'C', -l.opbal, l.opbal) AS opening,"
        " COALESCE((SELECT SUM(IF(IF(o.nature = '', l.opbalnat, o.nature) = 'C', -o.amount, o.amount))"
        " FROM op_date o WHERE o.ledcode = l.ledcode), 0) AS items,"
        " EXISTS (SELECT 1 FROM op_date o WHERE o.ledcode = l.ledcode) AS has_items FROM led_dbf l"
        " WHERE l.balmthd = 'B' AND l.org_group IN ('31', '32') ORDER BY l.ledcode");
}

/// The parties whose ledger doubts its opening bills.
std::vector<std::string> doubted(const Year& year, const std::vector<Party>& parties) {
    std::vector<std::string> apart;
    std::vector<int> codes;
    for (const Party& party : parties)
        codes.push_back(party.ledcode);
    ledger::each_ledger(year, codes, {}, [&](std::size_t place, const ledger::Ledger& built) {
        for (const ledger::Account& account : built.accounts)
            if (account.opening_bills_differ)
                apart.push_back(std::to_string(codes[place]) + ": the ledger doubts its opening bills");
    });
    return apart;
}

/// The parties whose items do not add up to their opening, and those whose ledger doubts its opening bills.
std::vector<std::string> items_apart(const Year& year, const std::vector<Party>& parties) {
    std::vector<std::string> apart;
    for (const Party& party : parties)
        if (party.has_items && party.items != party.opening)
            apart.push_back(std::to_string(party.ledcode) + ": items " + party.items.std_text() +
                            ", opening " + party.opening.std_text());
    std::ranges::move(doubted(year, parties), std::back_inserter(apart));
    return apart;
}

/// The parties whose outstanding is not their ledger.
std::vector<std::string> outstanding_apart(const Year& year, const std::vector<Party>& parties) {
    std::vector<std::string> apart;
    for (const bool suppliers : {false, true}) {
        outstanding::OutstandingRequest request{.with_unadjusted = true};
        std::vector<int> codes;
        for (const Party& party : parties)
            if ((party.org_group == db::group::suppliers) == suppliers) {
                request.parties.push_back({.ledcode = party.ledcode});
                codes.push_back(party.ledcode);
            }
        std::map<int, Decimal> ledgers, open;
        ledger::each_ledger(year, codes, {}, [&](std::size_t place, const ledger::Ledger& built) {
            ledgers[codes[place]] = built.closing_balance();
        });
        for (const outstanding::OutstandingRow& row :
             (suppliers ? outstanding::supplier_outstanding : outstanding::customer_outstanding)(year,
                                                                                                 request)
                 .rows)
            if (row.kind == outstanding::RowKind::Item)
                open[row.ledcode] += row.outstanding();
        for (const int party : codes)
            if (open[party] * (suppliers ? -1 : 1) != ledgers[party])
                apart.push_back(std::to_string(party) + ": ledger " + ledgers[party].std_text() +
                                ", outstanding " + open[party].std_text());
    }
    return apart;
}

TEST(CarriedOpenings, EverySampleCustomerAndSupplierOpensWithItemsThatAddUpToItsBalance) {
    samples::make_sample_company(test_server(), "carriedopen", day("2026-06-15"));
    const YearRun from{test_server(), "carriedopen", samples::sample_this_year, Side::A, true};
    const CarryResult result =
        create_next_year(from, {.items = false, .balances = true, .heads = true, .stock = false});
    db::Connection next(test_server(), db::company_database("carriedopen", result.ccode));
    const Year year{next, YearSettings::read(next)};
    std::vector<Party> parties = bill_wise_parties(next);
    ASSERT_GT(std::ranges::count_if(parties, [](const Party& party) { return party.has_items; }), 100);
    EXPECT_THAT(items_apart(year, parties), testing::IsEmpty());
    EXPECT_THAT(outstanding_apart(year, parties), testing::IsEmpty());

    // Carried again with the pending returns, notes and payments, which come as documents of their own and
    // count in the outstanding by themselves, and in each ledger's check of its opening bills beside them.
    YearRun again = from;
    again.ccode = result.ccode;
    carry_again(again, {.items = false,
                        .balances = true,
                        .sale_notes = true,
                        .purchase_returns = true,
                        .heads = true,
                        .stock = false,
                        .supplier_notes = true,
                        .breakage_returns = true});
    ASSERT_TRUE(next.exists("SELECT 1 FROM l_y_file WHERE ent_type = 'R1'"));
    parties = bill_wise_parties(next);
    EXPECT_THAT(outstanding_apart(year, parties), testing::IsEmpty());
    EXPECT_THAT(doubted(year, parties), testing::IsEmpty());
}

} // namespace
} // namespace admin
