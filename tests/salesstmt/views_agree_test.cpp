/*
 * Checks that the views made from one statement agree: product rows, party rows, bills and the
 * five product summaries must net to the same quantity and value. The product rows give the
 * reference, and the other views are summed from their own rows, first on the primary and then on
 * the secondary unit.
 */
#include "salesstmt/levels.h"
#include "salesstmt/product_summaries.h"
#include "tests/salesstmt/seeded_year.h"
#include "tests/salesstmt/statement_fixture.h"

namespace salesstmt {
namespace {

/// A quantity and a value, net of returns.
struct Net {
    Decimal qnt, value;
    friend bool operator==(const Net&, const Net&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Net& net) {
        return out << net.qnt << " " << net.value;
    }
};

struct EveryView : StatementFixture {
    SeededYear year{books};

    Statement statement_on(QuantityOn unit) {
        Criteria criteria = criteria_of(Mode::Sale);
        criteria.options.with_return = true;
        criteria.unit = unit;
        return build(criteria);
    }
};

TEST_F(EveryView, OfOneStatementGivesTheSameNetValueAndQuantityOnBothUnits) {
    for (const QuantityOn unit : {QuantityOn::Primary, QuantityOn::Secondary}) {
        SCOPED_TRACE(unit == QuantityOn::Primary ? "primary unit" : "secondary unit");
        const Statement statement = statement_on(unit);
        // Empty views would agree at zero, so a fair number of lines is required before the
        // comparison means anything.
        ASSERT_GT(statement.tsldtl.size(), 100u);

        Net products;
        for (const ProductRow& row : statement.tprsmr)
            products = {products.qnt + row.qnt - row.ret_qnt, products.value + row.value - row.ret_val};

        Net parties, bills;
        std::vector<int> items;
        // An item may fill several product rows, while party_rows works by item code. A repeated
        // code would count its parties twice.
        for (const ProductRow& row : statement.tprsmr)
            if (std::find(items.begin(), items.end(), row.item_code) == items.end())
                items.push_back(row.item_code);
        for (const int item : items) {
            for (const PartyRow& party : party_rows(statement, item)) {
                // The summary row repeats the sum of the others, so it only serves to fetch the
                // bills. An item without one adds nothing to the bill sums, so those checks rely
                // on the seeded items having it.
                if (party.all_parties()) {
                    for (const ProductBillRow& bill : bill_rows(statement, item, party)) {
                        // Returned bills carry positive figures, so the sign has to come from
                        // tran_type.
                        const bool sold = bill.tran_type == 'S';
                        bills.qnt += sold ? bill.qnt : -bill.qnt;
                        bills.value += sold ? bill.amount : -bill.amount;
                    }
                    continue;
                }
                parties = {parties.qnt + party.qnt - party.ret_qnt,
                           parties.value + party.value - party.ret_val};
            }
        }
        EXPECT_EQ(parties, products) << "the party levels summed over the products";
        EXPECT_EQ(bills.value, products.value) << "the bills of all parties, sales less returns";
        EXPECT_EQ(bills.qnt, products.qnt);

        for (const SummaryKind kind :
             {SummaryKind::CompanyProductParty, SummaryKind::PartyProductBill, SummaryKind::PartyProduct,
              SummaryKind::PartyProductMrp, SummaryKind::CityProduct}) {
            SCOPED_TRACE(std::string(1, static_cast<char>(kind)));
            const auto rows = product_summary(company.db(), statement, kind);
            EXPECT_EQ(summary_total(kind, rows), products.value);
            Net counted;
            // Totals stand among the rows and would be counted twice, so only the rows of one
            // letter are added.
            const char figure = kind == SummaryKind::CompanyProductParty ? 'C' : 'B';
            for (const SummaryRow& row : rows)
                if (row.data_type == figure)
                    counted = {counted.qnt + row.qnt, counted.value + row.tot_value};
            EXPECT_EQ(counted, products);
        }
    }
}

} // namespace
} // namespace salesstmt
