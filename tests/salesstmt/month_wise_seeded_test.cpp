/*
 * Holds the month-wise levels of a full seeded year against one another: what a row shows must
 * equal the sum of the rows it opens into. A statement is built with returns included, its product
 * level gives the net figure, and the party, city and company paths are then followed down to
 * bills or parties. A second test pins one party's August to known figures, since sums that agree
 * could still agree on a wrong amount.
 */
#include "salesstmt/month_wise.h"
#include "tests/salesstmt/seeded_year.h"
#include "tests/salesstmt/statement_fixture.h"

#include <set>

namespace salesstmt {
namespace {

struct MonthWiseOfTheSeededYear : StatementFixture {
    // Declared in the derived fixture, so books is ready when the year is written into it.
    // GoogleTest makes a new fixture for each test, and the seeding runs again with it.
    SeededYear year{books};

    Statement with_returns() {
        Criteria criteria = criteria_of(Mode::Sale);
        criteria.options.with_return = true;
        return build(criteria);
    }
    /// Sales less returns, as the product level holds them.
    static Decimal net_of(const Statement& statement) {
        Decimal net;
        for (const ProductRow& row : statement.tprsmr)
            net += row.value - row.ret_val;
        return net;
    }
    static Decimal months_of(const std::vector<MonthRow>& rows) {
        Decimal sum;
        // Totals rows are skipped because they repeat the other rows and would double the sum.
        for (const MonthRow& row : rows)
            if (!row.is_totals())
                for (const Decimal& amount : row.amt)
                    sum += amount;
        return sum;
    }
};

TEST_F(MonthWiseOfTheSeededYear, EveryOpeningAndEveryDrillSumsBackToTheProductLevel) {
    const Statement statement = with_returns();
    const auto months = month_list(statement.period);
    ASSERT_EQ(months.size(), 12u);
    const Decimal net = net_of(statement);
    // A net of zero would let the comparisons below pass on empty levels, so the test stops here.
    ASSERT_FALSE(net.is_zero());

    for (const MonthWiseKind kind : {MonthWiseKind::Party, MonthWiseKind::Company, MonthWiseKind::City}) {
        const auto first = first_level(statement, months, kind);
        EXPECT_EQ(data_total(first), net) << static_cast<int>(kind);
        EXPECT_EQ(months_of(first), net) << static_cast<int>(kind);
    }

    // Party: its companies, their products, each product's bills.
    for (const MonthRow& party : first_level(statement, months, MonthWiseKind::Party)) {
        // compcode holds the code of whatever the level lists: a party's here, a company's one
        // level down and a product's below that.
        const auto companies = party_companies(statement, months, party.compcode);
        ASSERT_EQ(data_total(companies), party.tot_value) << party.com_nm_cd.toStdString();
        for (const MonthRow& company : companies) {
            if (company.is_totals())
                continue;
            const auto products =
                company_products(statement, months, company.compcode, std::nullopt, party.compcode);
            ASSERT_EQ(data_total(products), company.tot_value);
            for (const MonthRow& product : products) {
                Decimal billed;
                // Bills carry returns as positive amounts marked 'R', so the sign is applied here
                // before comparing with the netted product row.
                for (const BillRow& bill : party_product_bills(statement, party.compcode, product.compcode))
                    billed += bill.tran_type == 'R' ? -bill.amount : bill.amount;
                ASSERT_EQ(billed, product.tot_value);
            }
        }
    }

    // City: its companies, their products, each product's parties.
    for (const MonthRow& city : first_level(statement, months, MonthWiseKind::City)) {
        const auto companies = city_companies(statement, months, city.compcode);
        ASSERT_EQ(data_total(companies), city.tot_value);
        for (const MonthRow& company : companies) {
            const auto products = company_products(statement, months, company.compcode, city.compcode);
            ASSERT_EQ(data_total(products), company.tot_value);
            for (const MonthRow& product : products) {
                Decimal parties;
                for (const ProductPartyRow& party :
                     product_parties(statement, city.compcode, company.compcode, product.compcode))
                    parties += party.tot_value;
                ASSERT_EQ(parties, product.tot_value);
            }
        }
    }

    // Company: each company's products, and each product's parties.
    std::set<int> makers;
    // Makers are taken from the detail lines, not from the company opening, where divisions are
    // folded into their parent and one code can stand on two rows. A set keeps each maker once, so
    // that products_total is not doubled.
    for (const DetailRow& row : statement.tsldtl)
        makers.insert(row.comp_code);
    Decimal products_total;
    for (const int maker : makers) {
        const auto products = company_products(statement, months, maker);
        products_total += data_total(products);
        for (const MonthRow& product : products) {
            Decimal parties;
            for (const ProductPartyRow& party :
                 product_parties(statement, std::nullopt, maker, product.compcode))
                parties += party.tot_value;
            ASSERT_EQ(parties, product.tot_value);
        }
    }
    EXPECT_EQ(products_total, net);
}

TEST_F(MonthWiseOfTheSeededYear, TheHandPartysAugustIsItsLinesByHand) {
    const Statement statement = with_returns();
    const auto months = month_list(statement.period);
    const auto parties = first_level(statement, months, MonthWiseKind::Party);
    const auto hand = std::find_if(parties.begin(), parties.end(),
                                   [&](const MonthRow& row) { return row.compcode == year.hand_party; });
    ASSERT_NE(hand, parties.end());
    // The period starts in April, so August is the fifth month, index 4; the next line stops the
    // test if that shifts.
    const std::size_t august = 4;
    ASSERT_EQ(months[august].month(), 8);
    EXPECT_EQ(hand->amt[august], Decimal(SeededYear::hand_sold_value - SeededYear::hand_returned_value));
    EXPECT_EQ(hand->qnt[august], Decimal(std::string_view("7.5"))) << "12.5 packs sold, 5 returned";
    EXPECT_EQ(hand->tot_value, hand->amt[august]);
}

} // namespace
} // namespace salesstmt
