/*
 * Checks what a dues run offers to choose from: the tree of account groups, the areas or salesmen,
 * and the parties that a choice of these leaves. read_criteria_lists loads the lists for a mode,
 * and party_list then narrows them by the ticked groups and chosen areas. The helpers turn the
 * results into short strings, so that order and content are compared together.
 */
#include "dues/dueslist/criteria.h"

#include "samples/books.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace dues {
namespace {

class DuesCriteriaLists : public testing::Test {
protected:
    QStringList names(const std::vector<OfferedParty>& parties) {
        QStringList shown;
        for (const OfferedParty& party : parties)
            shown << party.name;
        return shown;
    }

    // Writes each node as code<parent, with + when it is ticked: "40<32+" is group 40 under 32,
    // ticked.
    QStringList tree(const DuesMode& mode) {
        QStringList nodes;
        for (const GroupNode& node : read_criteria_lists(company.year(), mode).groups)
            nodes << QString("%1<%2%3").arg(node.code).arg(node.parent).arg(node.ticked ? "+" : "");
        return nodes;
    }

    // A null `areas` leaves the areas out of the choice, while an empty `groups` lets no party
    // through.
    std::vector<OfferedParty> listed(const DuesMode& mode, const std::set<int>& groups,
                                     const std::set<int>* areas) {
        return party_list(read_criteria_lists(company.year(), mode), mode, groups, areas);
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    // Kothrud lies two levels below Maharashtra, and Goa stands outside it.
    const int state = books.city("Maharashtra");
    const int pune = books.city("Pune", {{"under", state}});
    const int kothrud = books.city("Kothrud", {{"under", pune}});
    const int nagpur = books.city("Nagpur", {{"under", state}});
    const int goa = books.city("Goa");
};

TEST_F(DuesCriteriaLists, TheTreeHasTheModesRootsAndEveryGroupUnderThemTicked) {
    db.exec(
        "INSERT INTO t_group (group_code, group_name, under, org_group) VALUES "
        "('40', 'TOWN DEBTORS', '32', '32'), ('41', 'OLD DEBTORS', '40', '32'), ('42', 'AGENTS', '31', '31')");
    EXPECT_THAT(tree({}), ElementsAre("32<0+", "40<32+", "41<40+"));
    EXPECT_THAT(tree({.suppliers = true}), ElementsAre("31<0+", "42<31+"));
    db.exec("UPDATE ask_field SET sl_party_list = 1");
    // The setting adds the other root unticked, yet the group under it is ticked. Nodes come level
    // by level.
    EXPECT_THAT(tree({}), ElementsAre("32<0+", "31<0", "40<32+", "42<31+", "41<40+"));
}

TEST_F(DuesCriteriaLists, AnAreaBringsThePartiesOfEveryPlaceUnderIt) {
    books.customer("Asha", {{"city_code", kothrud}, {"ledalias", "Asha Kothrud"}});
    books.customer("Bina", {{"city_code", nagpur}});
    books.customer("Chetan", {{"city_code", goa}});
    books.supplier("Veda", {{"city_code", pune}});
    // Chetan becomes an account of the company's own settings, which keeps him out of the list
    // although he is a customer.
    db.exec("UPDATE ac_dbf SET pur_dif_ac = (SELECT ledcode FROM led_dbf WHERE ledname = 'Chetan')");

    const std::set<int> customers{32};
    EXPECT_THAT(names(listed({}, customers, nullptr)), ElementsAre("Asha", "Asha Kothrud", "Bina"));
    const std::set<int> chosen{pune};
    // Pune brings in Asha through Kothrud. Veda is in Pune too, but not in a chosen group.
    EXPECT_THAT(names(listed({}, customers, &chosen)), ElementsAre("Asha", "Asha Kothrud"));
    EXPECT_EQ(with_sub_areas(read_criteria_lists(company.year(), {}).areas, {state}),
              (std::set<int>{state, pune, kothrud, nagpur}));
    EXPECT_TRUE(listed({}, {}, nullptr).empty());
}

TEST_F(DuesCriteriaLists, SalesmenStandInForAreasAndChooseTheirOwnParties) {
    const int ravi = books.salesman("Ravi");
    books.customer("Asha", {{"mr_code", ravi}});
    books.customer("Bina");
    const DuesMode mode{.salesmanwise = true};
    const CriteriaLists lists = read_criteria_lists(company.year(), mode);
    ASSERT_EQ(lists.areas.size(), 1);
    EXPECT_EQ(lists.areas[0].name, "Ravi");
    const std::set<int> chosen{ravi};
    EXPECT_THAT(names(party_list(lists, mode, {32}, &chosen)), ElementsAre("Asha"));
}

} // namespace
} // namespace dues
