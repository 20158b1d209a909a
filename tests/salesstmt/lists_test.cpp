/*
 * Reads the party, product and salesman pick lists from the fixture's database after altering rows
 * with SQL, and checks which names appear and in what order. Settings are changed in the same way,
 * through ask_field, and taken anew from company.year() before the list is read again, so the
 * order of update, fetch and read matters.
 */
#include "tests/salesstmt/statement_fixture.h"

namespace salesstmt {
namespace {

using testing::ElementsAre;
using Lists = StatementFixture;

std::vector<std::string> party_names(const std::vector<PartyEntry>& parties) {
    std::vector<std::string> names;
    for (const PartyEntry& party : parties)
        names.push_back(party.ledname.toStdString());
    return names;
}

TEST_F(Lists, EachModeListsItsOwnSideOfPartiesAndNeverAHiddenOne) {
    books.customer("ZETA STORES", {{"hidden", 'Y'}, {"ledalias", "ZETA"}});
    run("UPDATE led_dbf SET ledalias = 'ASHA' WHERE ledcode = " + std::to_string(party));
    run("UPDATE led_dbf SET hidden = 'N' WHERE org_group = '14'");
    const YearSettings& settings = company.year().settings;
    const auto sale_side = party_names(party_list(company.db(), Mode::Sale, settings));
    EXPECT_THAT(sale_side, testing::Contains("ASHA")) << "an alias is a further entry";
    EXPECT_THAT(sale_side, testing::Contains("Asha Medicals"));
    EXPECT_THAT(sale_side, testing::Not(testing::Contains("Veda Labs")));
    EXPECT_THAT(sale_side, testing::Not(testing::Contains("ZETA STORES")));
    EXPECT_THAT(
        party_names(party_list(company.db(), Mode::Purchase, settings)),
        testing::AllOf(testing::Contains("Veda Labs"), testing::Not(testing::Contains("Asha Medicals"))));

    // With sl_party_list at 1 the order mode also offers Veda Labs, which the sale list above
    // leaves out.
    run("UPDATE ask_field SET sl_party_list = 1");
    EXPECT_THAT(party_names(party_list(company.db(), Mode::Order, company.year().settings)),
                testing::Contains("Veda Labs"));
    // The position found in the earlier sale list is used on a freshly read one, so both reads
    // must give the same order.
    const auto asha =
        std::find_if(sale_side.begin(), sale_side.end(), [](auto& n) { return n == "Asha Medicals"; });
    ASSERT_NE(asha, sale_side.end());
    EXPECT_EQ(
        party_list(company.db(), Mode::Sale, settings)[static_cast<std::size_t>(asha - sale_side.begin())]
            .fuladr,
        "Main Road, Kollam");
}

TEST_F(Lists, ProductsStandInCodeOrderWhenSearchedByCodeAndAnOrphanIsInNone) {
    run("UPDATE product1 SET prod_code = 'B1' WHERE item_code = " + std::to_string(zinc));
    run("UPDATE product1 SET prod_code = 'A9' WHERE item_code = " + std::to_string(iron));
    // ORPHAN has 9999 in its under column and must be missing from both lists, which is why two
    // names are expected of three items.
    books.item("ORPHAN", {{"under", 9999}});
    std::vector<std::string> names;
    for (const ProductEntry& entry : product_list(company.db(), company.year().settings))
        names.push_back(entry.item_name.toStdString());
    EXPECT_THAT(names, ElementsAre("Iron", "Zinc"));
    run("UPDATE ask_field SET prod_srch_on = 'C'");
    names.clear();
    // Zinc moves from B1 to A1 and so ahead of Iron at A9. By name Iron would still lead, so the
    // reversed result shows that 'C' in prod_srch_on sorts by code.
    run("UPDATE product1 SET prod_code = 'A1' WHERE item_code = " + std::to_string(zinc));
    for (const ProductEntry& entry : product_list(company.db(), company.year().settings))
        names.push_back(entry.item_name.toStdString());
    EXPECT_THAT(names, ElementsAre("Zinc", "Iron"));
}

TEST_F(Lists, SalesmenAreListedUnderTheirAliasesToo) {
    run("UPDATE led_dbf SET ledalias = 'RK' WHERE ledcode = " + std::to_string(salesman));
    // Both entries carry the salesman's own ledcode, so choosing RK or Ravi picks the same person;
    // pairs are compared to catch an alias with a wrong code.
    std::vector<std::pair<std::string, int>> rows;
    for (const SalesmanEntry& entry : mr_list(company.db()))
        rows.emplace_back(entry.mr_name.toStdString(), entry.ledcode);
    EXPECT_THAT(rows, ElementsAre(std::pair<std::string, int>{"RK", salesman},
                                  std::pair<std::string, int>{"Ravi", salesman}));
}

} // namespace
} // namespace salesstmt
