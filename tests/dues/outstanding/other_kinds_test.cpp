// A sale billed to a supplier and a purchase bought from a customer, where the sale and purchase windows list
// both kinds of party: the goods the supplier returns of such a sale, and both documents in the next year.

#include "admin/next_year.h"
#include "db/schema.h"
#include "dues/dueslist/dues.h"
#include "dues/outstanding/outstanding.h"
#include "reports/declarations/statement.h"
#include "samples/books.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include "one_balance.h"

#include <gmock/gmock.h>

namespace outstanding {
namespace {

using one_balance::disagreements;
using one_balance::expect_every_report_agrees;
using one_balance::ledger_on;
using one_balance::owed_on;

/// What the dues list gives a supplier as on a day, owed to him above 0.
Decimal supplier_dues_on(const Year& year, int party, QDate day) {
    Decimal dues;
    for (const dues::PartyDues& owed : dues::get_data(year, {.suppliers = true,
                                                            .from = day,
                                                            .report_on = dues::ReportOn::BillDate,
                                                            .with_advance = true,
                                                            .parties = {party}})
                                           .summary)
        dues += owed.amount;
    return dues;
}

class OtherKinds : public testing::Test {
protected:
    OtherKinds() { company.db().exec("UPDATE ask_field SET sl_party_list = 1, pur_party_list = 1"); }

    /// Makes the next year with its balances; its connection.
    db::Connection next_year() {
        const admin::CarryResult made =
            admin::create_next_year({test_server(), company.base_name(), TestCompany::ccode, Side::A, true},
                                    {.items = false, .balances = true, .heads = true, .stock = false});
        return db::Connection(test_server(), db::company_database(company.base_name(), made.ccode));
    }

    /// A party's opening bills in the next year, each as "link amount nature" in the order of their numbers.
    static std::vector<QString> opening_bills(db::Connection& next, int party) {
        return next.all<QString>(
            "SELECT CONCAT(TRIM(o.l_y_code), ' ', o.amount, ' ', o.nature) FROM op_date o"
            " JOIN led_dbf l USING (ledcode) WHERE l.l_y_code = ? ORDER BY o.o_rec_no",
            {party});
    }

    TestCompany company;
    samples::Books books{company.db()};
    const int veda = books.supplier("Veda", {{"balmthd", "B"}});
    const int asha = books.customer("Asha", {{"balmthd", "B"}});
};

/// We buy 10 of Zinc from Veda at 100 on 10/04 (1,000) and sell him 3 at 150 on 05/05 (450). He returns 1
/// with its credit note on 20/05 (150) and 1 more in the sale's own return, credited apart from it, on 25/05
/// (150). His ledger, outstanding and dues list: 04/05 owed 1,000; 21/05 1,000 - 450 + 150 = 700; 31/05 850.
/// Zinc stands at 10 - 3 + 1 + 1 = 9. The next year opens him at 850 Cr with the purchase of 1,000, the sale
/// less what came back on it (300 Dr) and the credit note of 150.
TEST_F(OtherKinds, GoodsASupplierReturnsOfASaleBilledToHimCreditHimInEveryReport) {
    const auto bought = books.purchase(veda, "2025-04-10").line("Zinc", 10, 100).save();
    const auto sold = books.sale(veda, "2025-05-05").line("Zinc", 3, 150).save();
    const auto back = books.sale_return(veda, "2025-05-20").line("Zinc", 1, 150).save();
    books.return_beside(sold, veda, "2025-05-25").line("Zinc", 1, 150).save();
    const Year year = company.year();
    for (const auto& [on, owed] : {std::pair{"2025-05-04", 1000}, {"2025-05-21", 700}, {"2025-05-31", 850}}) {
        EXPECT_EQ(ledger_on(year, veda, day(on)), -owed) << on;
        EXPECT_EQ(owed_on(year, veda, true, day(on)), owed) << on;
        EXPECT_EQ(supplier_dues_on(year, veda, day(on)), owed) << on;
    }
    stock::StatementOptions options{.period = year.settings.period()};
    options.companies = stock::all_companies(company.db());
    Decimal zinc;
    for (const stock::StatementRow& row : stock::stock_statement(year, options).items)
        if (row.data_type == stock::DataType::Goods && row.prd_type == stock::PrdType::Item)
            zinc += row.cl_qnt;
    EXPECT_EQ(zinc, 9);
    // The declarations of the quarter give him the sale of 450 and the credit notes of 150 and 150.
    const reports::DeclarationStatement declared =
        reports::read_declaration_statement(year, {day("2025-04-01"), day("2025-06-30")});
    std::vector<QString> parties;
    for (const reports::DeclaredParty& party : declared.parties)
        parties.push_back(QString::number(party.ledcode) + " " + party.sale_total.text(2) + " " +
                          party.cn_total.text(2));
    EXPECT_THAT(parties, testing::ElementsAre(QString::number(veda) + " 450.00 300.00"));
    expect_every_report_agrees(company);

    db::Connection next = next_year();
    EXPECT_THAT(opening_bills(next, veda),
                testing::ElementsAre("P" + QString::number(bought.key) + " 1000.00 C",
                                     "R" + QString::number(back.key) + " 150.00 C",
                                     "S" + QString::number(sold.key) + " 300.00 D"));
    EXPECT_EQ(disagreements({next, YearSettings::read(next)}), "");
}

/// Veda, from whom we buy 1,000 on 10/04, is sold 200 on 05/05 and pays 50 of it on 06/05; we sell Asha 1,000
/// on 10/04 and buy 300 from her on 05/05. The next year opens Veda at 850 Cr and Asha at 700 Dr, each with
/// both documents as bills of their own nature: Veda's purchase 1,000 Cr and his sale 150 Dr, Asha's sale
/// 1,000 Dr and her purchase 300 Cr (they came as 150 and 300 on account). There Veda pays the 150 against
/// his sale on 10/04 and we pay Asha the 300 against her purchase: each owes or is owed 1,000 in the ledger,
/// the outstanding, which lists only the bill of 1,000, and the dues list.
TEST_F(OtherKinds, ASaleToASupplierAndAPurchaseFromACustomerOpenTheNextYearAsBills) {
    const auto bought = books.purchase(veda, "2025-04-10").line("Zinc", 10, 100).save();
    const auto sold = books.sale(veda, "2025-05-05").line("Zinc", 2, 100).save();
    books.receipt(veda, "2025-05-06", 50).settles(sold, 50).save();
    const auto billed = books.sale(asha, "2025-04-10").line("Zinc", 10, 100).save();
    const auto bought_back = books.purchase(asha, "2025-05-05").line("Zinc", 3, 100).save();

    db::Connection next = next_year();
    ASSERT_THAT(opening_bills(next, veda),
                testing::ElementsAre("P" + QString::number(bought.key) + " 1000.00 C",
                                     "S" + QString::number(sold.key) + " 150.00 D"));
    ASSERT_THAT(opening_bills(next, asha),
                testing::ElementsAre("S" + QString::number(billed.key) + " 1000.00 D",
                                     "P" + QString::number(bought_back.key) + " 300.00 C"));
    const auto carried = [&](int party, int key, char letter) {
        return samples::Saved{.kind = samples::Kind::OpeningBill,
                              .key =
                                  next.value<int>("SELECT o.o_rec_no FROM op_date o JOIN led_dbf l USING"
                                                  " (ledcode) WHERE l.l_y_code = ? AND TRIM(o.l_y_code) = ?",
                                                  {party, letter + QString::number(key)})};
    };
    const int next_veda = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {veda});
    const int next_asha = next.value<int>("SELECT ledcode FROM led_dbf WHERE l_y_code = ?", {asha});
    samples::Books there(next);
    there.receipt(next_veda, "2026-04-10", 150).settles(carried(veda, sold.key, 'S'), 150).save();
    there.payment(next_asha, "2026-04-10", 300).settles(carried(asha, bought_back.key, 'P'), 300).save();

    const Year year{next, YearSettings::read(next)};
    EXPECT_EQ(ledger_on(year, next_veda, day("2026-04-30")), -1000);
    EXPECT_EQ(ledger_on(year, next_asha, day("2026-04-30")), 1000);
    EXPECT_EQ(owed_on(year, next_veda, true, day("2026-04-30")), 1000);
    EXPECT_EQ(owed_on(year, next_asha, false, day("2026-04-30")), 1000);
    EXPECT_EQ(supplier_dues_on(year, next_veda, day("2026-04-30")), 1000);
    for (const auto& [party, supplier] : {std::pair{next_veda, true}, std::pair{next_asha, false}}) {
        std::vector<QString> open;
        for (const OutstandingRow& row : (supplier ? supplier_outstanding : customer_outstanding)(
                                             year, {.parties = {{.ledcode = party}}, .with_unadjusted = true})
                                             .rows)
            if (row.kind == RowKind::Item && !row.outstanding().is_zero())
                open.push_back(row.bill_no1.trimmed() + " " + row.outstanding().abs().text(2));
        EXPECT_EQ(open.size(), 1U) << party;
    }
    EXPECT_EQ(disagreements(year), "");
}

/// We sell Asha 1,000 on 10/04 and buy 300 from her on 05/05, not billed, setting all of it against her bill.
/// As on 31/05 side A holds both: she owes 700 in her ledger and outstanding. Side B holds the sale alone:
/// she owes 1,000 there, and the outstanding took 300 off the bill for the purchase that side does not hold
/// (700).
TEST_F(OtherKinds, APurchaseNotBilledSetsNothingOnTheBilledSide) {
    const auto sold = books.sale(asha, "2025-04-10").line("Zinc", 10, 100).save();
    books.purchase(asha, "2025-05-05").line("Zinc", 3, 100).unbilled().settles(sold, 300).save();
    for (const auto& [side, owed] : {std::pair{Side::A, 700}, std::pair{Side::B, 1000}}) {
        const Year year = company.year(side);
        EXPECT_EQ(ledger_on(year, asha, day("2025-05-31")), owed) << static_cast<char>(side);
        EXPECT_EQ(owed_on(year, asha, false, day("2025-05-31")), owed) << static_cast<char>(side);
    }
    expect_every_report_agrees(company);
    EXPECT_EQ(disagreements(company.year(Side::B)), "");
}

/// In a company that keeps bill series, a purchase from Asha not billed sets nothing on side B against her
/// bill of another series either. We sell her 1,000 in series B on 10/04 and buy 300 from her on 05/05, not
/// billed, setting all of it against that bill. As on 31/05 side B holds the bill alone: her ledger and
/// outstanding of series B and of all series 1,000, and of series A nothing, where the split of a purchase
/// that the side does not hold, against a bill outside the series, would stand on account there as a credit
/// of 300.
TEST_F(OtherKinds, APurchaseNotBilledSetsNothingOnTheBilledSideInAnySeries) {
    company.db().exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
    const int series_a = books.insert("sl_type", {{"ser_name", "A"}});
    const int series_b = books.insert("sl_type", {{"ser_name", "B"}});
    const auto sold = books.sale(asha, "2025-04-10").line("Zinc", 10, 100).set("ser_code", series_b).save();
    books.purchase(asha, "2025-05-05").line("Zinc", 3, 100).unbilled().settles(sold, 300).save();
    const Year year = company.year(Side::B);
    EXPECT_EQ(ledger_on(year, asha, day("2025-05-31")), 1000);
    for (const auto& [series, owed] : {std::pair{0, 1000}, {series_a, 0}, {series_b, 1000}})
        EXPECT_EQ(owed_on(year, asha, false, day("2025-05-31"), series), owed) << series;
    EXPECT_EQ(disagreements(year), "");
}

} // namespace
} // namespace outstanding
