/*
 * Builds a sample company with two financial years on the test server and checks the books of both
 * through direct connections. Each year is first examined by itself: trial balance, stock and
 * ledgers. Queries that reach across the two databases then check what the new year took over from
 * the old, and the last ones look for transport, cheque and message data in the new year.
 */
#include "db/schema.h"
#include "posting/engine.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "support/test_company.h"
#include "support/test_server.h"

namespace samples {
namespace {

using testing::IsEmpty;

// The settings come from the same connection as the books, so each database is computed with its
// own year's settings, and the scope takes in the whole of that year.
posting::TrialBalance trial_balance(db::Connection& db) {
    const YearSettings settings = YearSettings::read(db);
    const Year year{db, settings};
    return posting::compute_trial_balance(year, posting::Scope::whole(year));
}

TEST(SampleCompany, BothYearsBalanceAndOneOpensAsTheOtherClosed) {
    make_sample_company(test_server(), "sample", day("2026-06-15"));
    db::Connection last_year(test_server(), db::company_database("sample", sample_last_year));
    db::Connection this_year(test_server(), db::company_database("sample", sample_this_year));

    for (db::Connection* db : {&last_year, &this_year}) {
        SCOPED_TRACE(db->database().toStdString());
        const posting::TrialBalance books = trial_balance(*db);
        EXPECT_EQ(books.totals().bal_dr, books.totals().bal_cr);
        EXPECT_THAT(books.notfoundac(), IsEmpty());
        // Each database names its own purchase difference account in ac_dbf, so the code is read
        // from the year being checked.
        const int purchase_difference = db->value<int>("SELECT pur_dif_ac FROM ac_dbf");
        EXPECT_EQ(books.account(purchase_difference)->final_dr + books.account(purchase_difference)->final_cr,
                  0);
        EXPECT_THAT(stock_faults(*db), IsEmpty());
        EXPECT_THAT(ledger_faults(*db), IsEmpty());
        EXPECT_FALSE(db->exists("SELECT 1 FROM purch1 WHERE stock < 0"));
    }
    // The opening rows of the new year, rec_type 'O', must add up to the closing stock of the old
    // year's products.
    EXPECT_EQ(this_year.value<Decimal>("SELECT SUM(quantity) FROM purch1 WHERE rec_type = 'O'"),
              last_year.value<Decimal>("SELECT SUM(stock_qnt) FROM product1"));
    EXPECT_EQ(this_year.value<QDate>("SELECT MAX(date) FROM c_order"), day("2026-06-15"));
    EXPECT_EQ(YearSettings::read(this_year).inf.backcode, sample_last_year);

    // Goods that a customer returned were bought from no one: carried on, they name no supplier.
    const std::string carried_returns = "SELECT COUNT(*) FROM l_y_stk ly JOIN `" +
                                        last_year.database().toStdString() +
                                        "`.purch1 p1 ON p1.p_rec_no = ly.f_p_rec_no WHERE p1.rec_type = 'G'";
    // This count must be above zero, or the next check would pass merely because no returned goods
    // had been carried on. The join names last year's database in full, so one connection reads
    // both.
    EXPECT_GT(this_year.value<int>(carried_returns), 0);
    EXPECT_EQ(this_year.value<int>(carried_returns + " AND ly.ledcode <> 0"), 0);

    // Some purchases and sales went by a transporter, with its receipt.
    EXPECT_GT(this_year.value<int>("SELECT COUNT(*) FROM purchase p JOIN carrier c USING (carrier_cd) "
                                   "WHERE p.lr_no <> '' AND p.rd_per_no <> ''"),
              0);
    // A sale holds no carrier itself: the 'SLTR' row of oth_info links the order number to the
    // carrier's code.
    EXPECT_GT(
        this_year.value<int>("SELECT COUNT(*) FROM c_order2 d JOIN oth_info t ON t.src_rec_no = d.order_no "
                             "AND t.ent_type = 'SLTR' JOIN carrier c ON c.carrier_cd = t.data_code "
                             "WHERE d.tr_no <> ''"),
        0);

    // A cheque payment prints on the bank's leaf, and a receipt, payment or dues reminder has its message.
    EXPECT_EQ(
        this_year.value<int>("SELECT COUNT(*) FROM chq_bank b JOIN led_dbf l ON l.ledcode = b.bank_code "
                             "JOIN chqformat f USING (f_name) WHERE l.org_group = '11' AND l.balmthd <> 'S'"),
        10);
    EXPECT_EQ(this_year.all<QString>("SELECT smstype FROM smslist WHERE is_active = 'Y' ORDER BY smstype"),
              (std::vector<QString>{"C", "D", "P"}));
}

} // namespace
} // namespace samples
