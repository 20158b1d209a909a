/*
 * Builds statements from the seeded year and checks them in two ways: the product rows must add up
 * to the same figures as the detail lines, and chosen totals must equal sums worked out by hand.
 * The first check runs over several modes and both quantity units; the second leans on the counts
 * and amounts that SeededYear enters. Tests that narrow the statement by area or company refill
 * the dependent list after ticking and before building.
 */
#include "tests/salesstmt/seeded_year.h"
#include "tests/salesstmt/statement_fixture.h"

namespace salesstmt {
namespace {

using testing::ElementsAre;

/// Sums of what a statement's rows hold: quantity, value, returned quantity and value.
struct Figures {
    // The order matters, as expected figures are written as a plain list: sold quantity and value,
    // then returned quantity and value.
    Decimal qnt, value, ret_qnt, ret_val;
    friend bool operator==(const Figures&, const Figures&) = default;
    // Lets a failed comparison print the four sums in place of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Figures& f) {
        return out << f.qnt << " " << f.value << " " << f.ret_qnt << " " << f.ret_val;
    }
};

// Adds the product rows as they stand: unlike the lines in of_lines, they are already in the
// statement's unit.
Figures of_products(const Statement& statement) {
    Figures sums;
    for (const ProductRow& row : statement.tprsmr) {
        sums.qnt += row.qnt;
        sums.value += row.value;
        sums.ret_qnt += row.ret_qnt;
        sums.ret_val += row.ret_val;
    }
    return sums;
}

/// The lines summed as a view sums them, each converted by its own case size on the secondary unit, what
/// was sold and what came back alike.
Figures of_lines(const Statement& statement) {
    Figures sums;
    const bool secondary = statement.unit() == QuantityOn::Secondary;
    for (const DetailRow& row : statement.tsldtl) {
        sums.qnt += secondary ? in_secondary_unit(row.qnt, row.casesize) : row.qnt;
        sums.value += row.value;
        sums.ret_qnt += secondary ? in_secondary_unit(row.ret_qnt, row.casesize) : row.ret_qnt;
        sums.ret_val += row.ret_val;
    }
    return sums;
}

// The year is entered while the test object is constructed, after the base fixture that owns
// `books`, so each test starts with the whole year in place.
struct TheSeededYear : StatementFixture {
    SeededYear year{books};

    Criteria with_returns(QuantityOn unit) {
        Criteria criteria = criteria_of(Mode::Sale);
        criteria.options.with_return = true;
        criteria.unit = unit;
        return criteria;
    }
};

TEST_F(TheSeededYear, TheProductLevelHoldsEveryLineOnBothUnits) {
    for (const QuantityOn unit : {QuantityOn::Primary, QuantityOn::Secondary}) {
        const Statement statement = build(with_returns(unit));
        EXPECT_EQ(of_products(statement), of_lines(statement)) << static_cast<int>(unit);
        std::set<char> kinds;
        for (const DetailRow& row : statement.tsldtl)
            kinds.insert(row.tran_type);
        // A set is sorted and holds no duplicates, so this says that sales and returns both occur
        // and that no other kind of line does.
        EXPECT_THAT(kinds, ElementsAre('R', 'S'));
    }
    const Statement statement = build(with_returns(QuantityOn::Primary));
    // One cash bill a month with two lines, whichever of the three cash codes it carries: they
    // share one name.
    EXPECT_EQ(std::count_if(statement.tsldtl.begin(), statement.tsldtl.end(),
                            [](const DetailRow& row) { return row.ledname == "Cash Sale"; }),
              12 * 2);
}

TEST_F(TheSeededYear, EveryModeSumsItsLinesIntoItsProducts) {
    for (const Mode mode : {Mode::Agent, Mode::CustomerBreakage, Mode::Purchase}) {
        Criteria criteria = criteria_of(mode);
        criteria.options.with_return = true;
        criteria.options.with_self_break = true;
        const Statement statement = build(criteria);
        // Without this check a mode that found no lines would pass, since empty sums are equal.
        EXPECT_FALSE(statement.tsldtl.empty()) << static_cast<char>(mode);
        EXPECT_EQ(of_products(statement), of_lines(statement)) << static_cast<char>(mode);
    }
    // Repeats the comparison for breakages on the secondary unit, where of_lines converts line by
    // line.
    Criteria breakage = criteria_of(Mode::CustomerBreakage);
    breakage.unit = QuantityOn::Secondary;
    const Statement statement = build(breakage);
    EXPECT_EQ(of_products(statement), of_lines(statement));
}

TEST_F(TheSeededYear, OnePartyInOneMonthIsItsLinesByHand) {
    Criteria criteria = with_returns(QuantityOn::Primary);
    criteria.from = day("2025-08-01");
    criteria.to = day("2025-08-31");
    tick(criteria.parties, year.hand_party);
    Statement statement = build(criteria);
    // 10 packs and 2.5 packs of strips are sold for 505 + 125 = 630; 4 + 1 packs come back for 75.
    const Figures expected{Decimal(std::string_view("12.5")), SeededYear::hand_sold_value,
                           SeededYear::hand_returned_packs, SeededYear::hand_returned_value};
    EXPECT_EQ(of_lines(statement), expected);
    EXPECT_EQ(of_products(statement), expected);
    // The party trades in ZINC alone, so its lines of sale and return fall into one product row.
    // The size is asserted before that row is read.
    ASSERT_EQ(statement.tprsmr.size(), 1u);
    // 25 strips are 2 packs and 5 over: 10 + 2 = 12 before the point, and the 5 loose strips in
    // three digits after it.
    EXPECT_EQ(statement.tprsmr[0].str_los, "  12.005") << "10 packs and 25 strips of 10";
    ASSERT_TRUE(statement.party);
    EXPECT_EQ(statement.party->name, "HAND MEDICALS");

    // The breakage of 40 joins the returned value with this option alone: 75 + 40 = 115.
    criteria.options.with_cust_brk_return = true;
    EXPECT_EQ(of_products(build(criteria)).ret_val, SeededYear::hand_returned_value + 40);
}

TEST_F(TheSeededYear, AnAreaTakesItsSubAreasAndDropsTheCashSales) {
    Criteria criteria = with_returns(QuantityOn::Primary);
    // KOLLAM is looked for in the first two rows of the list, so a new city that sorts before it
    // could break this choice.
    const int kollam = criteria.areas.rows.front().city_name == "KOLLAM"
                           ? criteria.areas.rows.front().city_code
                           : criteria.areas.rows[1].city_code;
    tick(criteria.areas, kollam);
    // The order counts: the tick on KOLLAM is spread to QUILON first, and the party list is then
    // made from both codes.
    close_under_ticked(criteria.areas.rows);
    criteria.parties.rows =
        party_list(company.db(), Mode::Sale, company.year().settings, criteria.areas.chosen_codes());
    const Statement statement = build(criteria);
    std::set<QString> parties;
    for (const DetailRow& row : statement.tsldtl)
        parties.insert(row.ledname);
    // ASHA is in KOLLAM and BINA in QUILON below it. The two parties of PUNE are left out, and so
    // are the cash sales.
    EXPECT_THAT(parties, ElementsAre("ASHA MEDICALS", "BINA STORES"));
}

TEST_F(TheSeededYear, ACompanyAndASeriesNarrowTheStatement) {
    Criteria criteria = with_returns(QuantityOn::Primary);
    // The product list is made again from the ticked company, and the build is told that the
    // products are restricted.
    tick_one(criteria.companies, year.second_maker);
    criteria.products.rows =
        product_list(company.db(), company.year().settings, criteria.companies.chosen_codes());
    const Statement by_company = build(criteria, {.products_restricted = true});
    for (const DetailRow& row : by_company.tsldtl)
        EXPECT_EQ(row.item_code, year.vitamin);
    ASSERT_TRUE(by_company.company);
    EXPECT_EQ(by_company.company->code, year.second_maker);

    // Only sale lines are held to the "B/" prefix, which the seeded year gives to odd bills;
    // returns are let through whatever their source.
    Criteria series = with_returns(QuantityOn::Primary);
    series.series = BillSeries{2, "B"};
    for (const DetailRow& row : build(series).tsldtl)
        EXPECT_TRUE(row.tran_type == 'R' || row.sorc_rec.startsWith("B/")) << row.sorc_rec.toStdString();
}

TEST_F(TheSeededYear, ThePurchaseStatementCountsTheLivePurchasesOnly) {
    const Statement statement = build(criteria_of(Mode::Purchase));
    // Twelve months, four items and 200 of each make 9600; the cancelled 999 and the transferred
    // 888 must not be in it.
    EXPECT_EQ(of_products(statement).qnt, 12 * 4 * 200);
}

} // namespace
} // namespace salesstmt
