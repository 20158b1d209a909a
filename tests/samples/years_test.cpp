/*
 * Generates a small year of documents and checks its figures, then loads a year of the same scale
 * in bulk into a second company and expects the same stored totals in both.
 */
#include "db/schema.h"
#include "samples/audit.h"
#include "samples/years.h"
#include "support/test_company.h"
#include "support/test_server.h"

namespace samples {
namespace {

using testing::IsEmpty;

TEST(GeneratedYear, HasEveryKindOfDocumentAndSoundFigures) {
    TestCompany company;
    db::Connection& db = company.db();
    make_small_year(db);

    EXPECT_THAT(stock_faults(db), IsEmpty());
    EXPECT_THAT(ledger_faults(db), IsEmpty());
    // One sorted string of the distinct kinds shows a missing kind as well as an unexpected one.
    EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT salepur ORDER BY salepur) FROM return1"),
              "C,G,J,L,M,P,S,X");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM c_order1"), small_scale.sales * small_scale.lines_per_sale);
    EXPECT_FALSE(db.exists("SELECT 1 FROM purch1 WHERE stock < 0"));
    EXPECT_FALSE(db.exists("SELECT 1 FROM c_order WHERE paid_amt > 0 AND paid_amt + cash > total"));
    // The side of an opening balance is in opbalnat, not in its sign. A debit of 500 and a credit
    // of 500 count as 500 - 500, so balanced openings add up to zero.
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(IF(opbalnat = 'D', opbal, -opbal)) FROM led_dbf"), 0);
}

TEST(GeneratedYear, LoadedInBulkEqualsSavedThroughTheTriggers) {
    TestCompany company;
    make_small_year(company.db());
    // Company 2 gets the period of the first one, and load_year the same scale, since the two are
    // compared row by row.
    db::create_company(test_server(), company.base_name(), {2, "Bulk", company.year().settings.period()});
    db::Connection bulk(test_server(), db::company_database(company.base_name(), 2));
    load_year(bulk, small_scale);

    for (const char* figures :
         {"SELECT CONCAT_WS(' ', ledcode, cldr, clcr, ob_paid) FROM led_dbf",
          "SELECT CONCAT_WS(' ', item_code, stock_qnt, bstock1_qn, brk_stock) FROM product1",
          "SELECT CONCAT_WS(' ', p_rec_no, stock, stock1) FROM bpurch1",
          "SELECT CONCAT_WS(' ', order_no, bill_no, total, paid_amt) FROM bsales"})
        EXPECT_EQ(bulk.all<QString>(figures), company.db().all<QString>(figures));
}

} // namespace
} // namespace samples
