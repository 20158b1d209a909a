/*
 * Checks the company, unit, city, reason, group and series lists against a fresh company database.
 * A test puts in just the rows it needs, then compares the whole result, often as one string
 * joined by "|", so that order, repeats and blank rows count as well as names. A bar at the front
 * of such a string therefore means a first row without text.
 */
#include "lookup_books.h"
#include "lookups/master_lists.h"

namespace {

using namespace lookups;
using MasterLists = LookupBooks;

TEST_F(MasterLists, CompaniesFollowABlankRowAndStandUnderTheirAliasesToo) {
    EXPECT_EQ(create_company_item(db).size(), 1u);
    const int veda = books.company("Veda", {{"alias_name", "Ayur"}, {"packsize", "VD"}});
    books.company("Kiran");
    books.item("Balm");

    const auto companies = create_company_item(db);
    EXPECT_EQ(listed(companies, &CompanyRow::comp_name), "|Ayur|Kiran|Veda");
    // Row 1 is Ayur, sorted by its own letters but carrying Veda's code and packsize, so choosing
    // either name gives the same company.
    EXPECT_EQ(companies[1].comp_code, veda);
    EXPECT_EQ(companies[1].comp_nm_cd, "VD");
}

TEST_F(MasterLists, CompoundUnitsAreNamedAfterTheirParts) {
    db.exec("DELETE FROM munit WHERE u_code NOT IN (2, 3)");
    // The name columns hold codes of other units, padded to three characters. Unit 20 becomes BOX
    // OF 10 STRIP from units 3 and 2; 98 and 99 match nothing, so unit 21 keeps only BOX and unit
    // 22 has no name.
    db.exec("INSERT INTO munit (u_code, u_name, prn_name, qty) "
            "VALUES (20, '  3', '  2', 10), (21, ' 98', '  3', 5), (22, ' 99', ' 98', 5)");

    const auto units = create_unit_item(db);
    EXPECT_EQ(listed(units, &UnitRow::u_name), "BOX OF 10 STRIP|BOX||BOX|STRIP");
    EXPECT_EQ(listed(unit_choices(units), &Choice::text), " ||BOX|BOX|BOX OF 10 STRIP|STRIP");
}

TEST_F(MasterLists, SharedTablesGiveOnlyTheKindAskedFor) {
    db.exec("DELETE FROM city");
    db.exec("INSERT INTO city (city_name, city_type) "
            "VALUES ('Pune', 'City'), ('A1', 'Rack'), ('Wash', 'service'), ('', 'City'), ('Agra', '')");
    mfg('M', "Alpha", "Z");
    mfg(' ', "Zeta", "A");
    mfg('R', "Leaking in the carton");
    mfg('R', "Expired");
    db.exec("INSERT INTO hsn (hsncode) VALUES ('3004'), (''), (' 2106')");

    EXPECT_EQ(listed(create_city_party(db), &CityRow::city_name), "Agra|Pune");
    // Zeta comes first because its user code A sorts before Z, and its blank type still counts as
    // a maker.
    EXPECT_EQ(listed(create_manuf_pur(db), &ManufacturerRow::mfg_name), "Zeta|Alpha");
    EXPECT_EQ(reason_choices(create_reason_sales_ret(db)).join('|'),
              "               |Expired|Leaking in the ");
    EXPECT_EQ(listed(hsn_choices(db, true), &Choice::text), "--ALL--|2106|3004");
    EXPECT_EQ(create_grp_party(db).front().group_code, "11");
}

TEST_F(MasterLists, GroupListsShowAliasesAndCutLongNames) {
    db.exec(
        "INSERT INTO product1 (item_code, item_name, alias_name, packsize, grp_prod, under) VALUES "
        "(1, 'Zenith', 'Apex', 'ZN', 'G', 9), (2, 'Medley', '', 'MD', 'G', 0), (3, 'Zinc', '', '', 'P', 9)");
    db.exec("INSERT INTO mfg (mfg_code, mfg_name, ent_type) VALUES (901, 'Surgical dressings', 'G')");

    using Groups = std::vector<ProductGroup>;
    // Zinc is missing because its grp_prod is not G; the filter on 9 then drops Medley too.
    EXPECT_EQ(create_company_sale(db), (Groups{{"Apex", "ZN", 1}, {"Medley", "MD", 2}, {"Zenith", "ZN", 1}}));
    EXPECT_EQ(create_company_sale(db, 9), (Groups{{"Apex", "ZN", 1}, {"Zenith", "ZN", 1}}));
    EXPECT_EQ(create_company_sale(db, 0, true), (Groups{{"Surgical dressings", "", 901}}));
    EXPECT_EQ(create_2ndgroup(db), (std::vector<Choice>{{"", 0}, {"Surgical dressi", 901}}));
}

TEST_F(MasterLists, ChoicesKeepTheQuerysOrderWithoutOuterBlanksAndSeriesGoByCode) {
    db.exec("DELETE FROM sl_type");
    db.exec("INSERT INTO sl_type (ser_code, ser_name) VALUES (9, 'A '), (4, ' ZB'), (6, 'M')");

    const auto series = bill_series(db);
    EXPECT_EQ(listed(series, &Choice::text), "ZB|M|A");
    EXPECT_EQ(series.front().code(), 4);
    EXPECT_EQ(
        choices(db, "SELECT ser_name AS name, ser_code AS code FROM sl_type WHERE ser_code > ? ORDER BY name",
                {5}),
        (std::vector<Choice>{{"A", 9}, {"M", 6}}));
}

} // namespace
