/*
 * Checks ledgers built from a company's database against the trial balance, against one another
 * and across years. Generated small years are used where every account has to agree, and a few
 * hand-entered documents where exact rows or sums are expected. Ledgers are built either one by
 * one through each_ledger, which hands its callback the account's place in the list, or jointly
 * through build_ledger. The session tests add the warnings shown to the user and the translation
 * of account codes into earlier years.
 */
#include "core/failure.h"
#include "ledger/built_ledgers.h"
#include "posting/engine.h"
#include "samples/years.h"
#include "support/test_session.h"

namespace ledger {
namespace {

std::vector<int> all_accounts(db::Connection& db) {
    return db.all<int>("SELECT ledcode FROM led_dbf WHERE org_group NOT IN ('DR', 'SR') ORDER BY ledcode");
}

// Switches the settings on in every row of the three tables. The generated years are then compared
// with these set, so whatever lines they add must leave the closing balances as the trial balance
// has them.
void show_every_remark(db::Connection& db) {
    db.exec_script("UPDATE compinfo SET led_w_item = 'Y';\n"
                   "UPDATE ac_dbf SET adj_dtl_in_ledger = 'Y', ask_seller_in_purch = 'Y';\n"
                   "UPDATE oth_setting SET tax_detail_in_ledger = 'Y', invdtl_in_ledger = 'Y';\n");
}

// The parameter is the seed from which the small year is made.
class SeededLedgers : public testing::TestWithParam<unsigned> {};

TEST_P(SeededLedgers, EveryAccountClosesAtItsTrialBalanceFigure) {
    TestCompany company;
    samples::make_small_year(company.db(), GetParam());
    show_every_remark(company.db());
    const std::vector<int> accounts = all_accounts(company.db());

    for (const Side side : {Side::A, Side::B}) {
        const Year year = company.year(side);
        const posting::TrialBalance trb = posting::compute_trial_balance(year, posting::Scope::whole(year));
        int with_rows = 0;
        each_ledger(year, accounts, {}, [&](std::size_t place, const Ledger& ledger) {
            // The place indexes the same list that each_ledger was given. Each listed account must
            // have a trial-balance row, as the pointer is dereferenced unchecked.
            const posting::TrialRow& row = *trb.account(accounts[place]);
            EXPECT_EQ(ledger.closing_balance(), row.bal_dr - row.bal_cr)
                << row.ledname.toStdString() << " on side " << static_cast<char>(side);
            with_rows += !ledger.rows.empty();
        });
        // Without this, a year whose ledgers came out empty could pass by comparing 0 with 0.
        EXPECT_GT(with_rows, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededLedgers, testing::Values(1U, 2U, 3U));

TEST(LedgerBuild, AnAccountHasTheSameRowsAloneAsAmongAllAndNoFailedReadIsPassedOver) {
    TestCompany company;
    samples::make_small_year(company.db());
    show_every_remark(company.db());
    const Year year = company.year();
    const std::vector<int> accounts = all_accounts(company.db());
    each_ledger(year, accounts, {}, [&](std::size_t place, const Ledger& ledger) {
        // Compares the texts of the lines, in order, with those of a ledger built for this account
        // by itself.
        EXPECT_EQ(shown(ledger), shown(build_ledger(year, {accounts[place]})));
    });

    int statements = 0;
    company.db().before_statement = [&](std::string_view) { ++statements; };
    build_ledger(year, accounts);
    // The count from the joint build tells which statements to fail, from the last one back in
    // steps of 7: with 20 statements, the 20th, 13th and 6th. exchange takes the count and leaves
    // 0 behind.
    for (int failing = std::exchange(statements, 0); failing > 0; failing -= 7) {
        // Each pass gets a fresh countdown, kept inside the mutable lambda, and the statement that
        // brings it to 0 throws.
        company.db().before_statement = [left = failing](std::string_view) mutable {
            if (--left == 0)
                throw db::Error(1, "Lost");
        };
        // The error has to reach the caller before any ledger is handed over, so the callback
        // itself fails the test.
        EXPECT_THROW(each_ledger(year, accounts, {}, [](std::size_t, Ledger&) { FAIL(); }), db::Error);
    }
    company.db().before_statement = {};
}

using JointLedger = BuiltLedgers;

TEST_F(JointLedger, TakesEachAccountOnceAndKeepsItsRowsTogether) {
    books.opening_balance(asha, 1000);
    books.opening_balance(veda, -400);
    sale(asha, "2025-04-10", 100).narration("Parcel").save();
    purchase("2025-04-10", 30).narration("Lorry").save();

    const Ledger ledger = built({veda, asha, veda});
    // The purchase precedes the sale of the same day though it was entered later, and each
    // narration stays under its own posting.
    EXPECT_EQ(shown(ledger), (Lines{"10/04 Pur.Inv.No.P1 dt.10/04/25 [Pur.] Cr 30.00 P1", "  Lorry",
                                    "10/04 Sale Bill No. 1 [Sale] Dr 100.00 S1", "  Parcel"}));
    // 1000 - 400 + 100 - 30 = 670; taking Veda twice would give 240.
    EXPECT_EQ(ledger.closing_balance(), 670);
    EXPECT_EQ(built({}).closing_balance(), 0);
}

// TestSession is a base, so its company exists before books is initialised from it.
struct LedgerSession : testing::Test, TestSession {
    samples::Books books{company.db()};
};

TEST_F(LedgerSession, OpeningBillsThatDoNotAddUpAreReportedAndTheLedgerIsStillBuilt) {
    const int wrong = books.customer("Wrong");
    const int netted = books.customer("Netted");
    const int without_bills = books.customer("Lump");
    books.opening_bill(wrong, "1", "2025-03-01", 4500);
    books.opening_balance(wrong, 5000);
    books.opening_bill(netted, "1", "2025-03-01", 300);
    books.opening_bill(netted, "2", "2025-03-01", -500);
    books.opening_balance(without_bills, 70);

    const Ledger ledger = build_ledger(session.year(), {wrong, netted, without_bills});
    show_warnings(session, session.year(), ledger);
    // Only the first account is reported: its bills come to 4500 against an opening of 5000. An
    // opening without bills is no mismatch.
    EXPECT_EQ(prompter.messages(), QStringList{"Opening Balance and Bill Wise Detail Doesn't Mismatch"});
    // The stated 5000 counts, not the 4500 of its bills; with 300 - 500 = -200 and 70 that makes
    // 4870.
    EXPECT_EQ(ledger.closing_balance(), 4870);
}

TEST_F(LedgerSession, AnEarlierYearIsReadUnderItsOwnCodesDatesAndControlAccounts) {
    db::Connection& last = company.add_company(2, financial_year_of(day("2024-04-01")));
    db::Connection& oldest = company.add_company(3, financial_year_of(day("2023-04-01")));
    // Chains each company to the year before it: 1 to 2, and 2 to 3.
    company.master().exec("UPDATE compinfo SET backcode = ccode + 1 WHERE ccode < 3");
    books.expense("Till", {{"ledcode", 500}, {"l_y_code", 600}});
    samples::Books(last).expense("Till", {{"ledcode", 600}, {"l_y_code", 700}});
    samples::Books old_books(oldest);
    old_books.account("Till", "14", {{"ledcode", 700}});
    // Only the oldest year has 700 as its cash account, so the cash of 8 shows up only if that
    // year's own settings are read.
    oldest.exec("UPDATE ac_dbf SET cash_ac = 700");
    old_books.purchase(old_books.supplier("Veda"), "2023-05-01").line("Zinc", 1, 80).cash(8).save();

    EXPECT_EQ(codes_in_year(session, {500, 4}, 1), (std::vector{500, 4}));
    // Till's code changes from 500 to 600 through l_y_code, while code 4 comes through as it is.
    EXPECT_EQ(codes_in_year(session, {500, 4}, 2), (std::vector{600, 4}));
    EXPECT_EQ(
        shown(build_ledger(session.year(session.make_public_conn(3)), codes_in_year(session, {500}, 3))),
        (Lines{"01/05 Veda [Pymt] Cr 8.00 P1", "  P1"}));

    // Company 3 is reached by way of company 2, so once that database is gone the codes cannot be
    // followed, and a Failure is expected instead of untranslated codes. This stays last because
    // it destroys the middle year.
    last.exec("DROP DATABASE " + db::quoted_name(last.database()));
    EXPECT_THROW(codes_in_year(session, {500}, 3), Failure);
}

} // namespace
} // namespace ledger
