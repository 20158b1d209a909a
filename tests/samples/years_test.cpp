#include "samples/audit.h"
#include "samples/years.h"
#include "support/test_company.h"

namespace samples {
namespace {

using testing::IsEmpty;

TEST(GeneratedYear, HasEveryKindOfDocumentAndSoundFigures) {
    TestCompany company;
    db::Connection& db = company.db();
    load_year(db, small_scale);

    EXPECT_THAT(stock_faults(db), IsEmpty());
    EXPECT_THAT(ledger_faults(db), IsEmpty());
    EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT salepur ORDER BY salepur) FROM return1"), "C,G,J,L,M,P,S,X");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM c_order1"), small_scale.sales * small_scale.lines_per_sale);
    EXPECT_FALSE(db.exists("SELECT 1 FROM purch1 WHERE stock < 0"));
    EXPECT_FALSE(db.exists("SELECT 1 FROM c_order WHERE paid_amt > 0 AND paid_amt + cash > total"));
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(IF(opbalnat = 'D', opbal, -opbal)) FROM led_dbf"), 0);
}

} // namespace
} // namespace samples
