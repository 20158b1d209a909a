#include "ledger/built_ledgers.h"

#include "posting/engine.h"

namespace ledger {
namespace {

using VoucherDays = BuiltLedgers;

/// Another program may date a voucher's lines apart. Each line's rows then stand on its own day, as the trial
/// balance posts the line, so that a ledger and the trial balance of a period that ends between the days
/// agree. Rent 100 on 20/07 against Asha 100 on 10/08; and Rent 100 on 20/07 and 30 on 10/08 against Freight
/// 60 on 20/07, which leaves 40 of the first Rent line uncovered. On 31/07 the trial balance has Rent 200,
/// Asha 0 and Freight -60, where the rows gave Rent 60 + 30 = 90 (each counter row on its counter line's day,
/// the rest on Rent's last line) and Asha -100.
TEST_F(VoucherDays, EachLineStandsOnItsOwnDayAsTheTrialBalancePostsIt) {
    const int rent = books.expense("Rent");
    const int freight = books.expense("Freight");
    const auto apart = books.voucher("2025-07-20").debit(rent, 100).credit(asha, 100).save();
    run("UPDATE vouchar SET date = '20250810' WHERE vno = ? AND ledcode = ?", {apart.key, asha});
    const auto short_one =
        books.voucher("2025-07-20").debit(rent, 100).debit(rent, 30).credit(freight, 60).save();
    run("UPDATE vouchar SET date = '20250810' WHERE vno = ? AND amount = 30", {short_one.key});

    EXPECT_EQ(rows(rent), (Lines{"20/07 Asha [Jrnl] Dr 100.00 V2", "20/07 Freight [Jrnl] Dr 60.00 V5",
                                 "20/07  [Jrnl] Dr 40.00 V3", "10/08 Freight [Jrnl] Dr 30.00 V5"}));
    EXPECT_EQ(rows(asha), (Lines{"10/08 Rent [Jrnl] Cr 100.00 V1"}));
    EXPECT_EQ(rows(freight), (Lines{"20/07 Rent [Jrnl] Cr 60.00 V3"}));

    const Year year = company.year();
    posting::Scope july = posting::Scope::whole(year);
    july.period.to = day("2025-07-31");
    const posting::TrialBalance trb = posting::compute_trial_balance(year, july);
    for (const auto& [account, balance] : {std::pair(rent, 200), {asha, 0}, {freight, -60}}) {
        const posting::TrialRow* line = trb.account(account);
        EXPECT_EQ(line ? line->bal_dr - line->bal_cr : Decimal(), Decimal(balance)) << account;
        Decimal rows_to_july;
        for (const Row& row : built({account}).rows)
            if (row.date.isValid() && row.date <= day("2025-07-31"))
                rows_to_july += row.db_amt - row.cr_amt;
        EXPECT_EQ(rows_to_july, Decimal(balance)) << account;
    }
}

/// The settlements of a line stand under its last row, on its day: Asha's line of 20/07 pays 100 of her bill
/// of 05/07, against Rent on 10/08, and she buys again on 01/08. The "Adj.in" line stood on 10/08, the day of
/// the voucher's last line, below the bill of 01/08 and away from the row it belongs to.
TEST_F(VoucherDays, ALinesSettlementsStandUnderItsOwnRow) {
    const int rent = books.expense("Rent");
    const auto bill = sale(asha, "2025-07-05", 100).save();
    const auto apart =
        books.voucher("2025-07-20").credit(asha, 100).settles(bill, 100).debit(rent, 100).save();
    sale(asha, "2025-08-01", 40).save();
    run("UPDATE vouchar SET date = '20250810' WHERE vno = ? AND ledcode = ?", {apart.key, rent});
    run("UPDATE ac_dbf SET adj_dtl_in_ledger = 'Y'");

    const Lines shown_rows = rows(asha);
    ASSERT_EQ(shown_rows.size(), 4U) << testing::PrintToString(shown_rows);
    EXPECT_EQ(shown_rows[1], "20/07 Rent [Jrnl] Cr 100.00 V2");
    EXPECT_THAT(shown_rows[2], testing::StartsWith("  Adj.in "));
    EXPECT_THAT(shown_rows[3], testing::StartsWith("01/08 "));
    EXPECT_EQ(built({asha}).rows[2].date, day("2025-07-20"));
}

/// The voucher's narration follows the rows of the line it explains, on their day: Rent 100 on 20/07 against
/// Asha 100, "Rent for July", with Asha's line dated 10/08 by another program, and Asha buys on 01/08. In
/// Asha's ledger the narration stood on 20/07, the first line's day, above the bill of 01/08 and away from
/// her row of 10/08; it now stands right under that row. Rent's ledger, whose line is the first, keeps it
/// under its row of 20/07.
TEST_F(VoucherDays, AVouchersNarrationStandsUnderTheRowsItExplains) {
    const int rent = books.expense("Rent");
    const auto apart =
        books.voucher("2025-07-20").debit(rent, 100).credit(asha, 100).narration("Rent for July").save();
    sale(asha, "2025-08-01", 40).save();
    run("UPDATE vouchar SET date = '20250810' WHERE vno = ? AND ledcode = ?", {apart.key, asha});

    const Ledger ledger = built({asha});
    ASSERT_EQ(ledger.rows.size(), 3U) << testing::PrintToString(shown(ledger));
    EXPECT_EQ(shown(ledger)[1], "10/08 Rent [Jrnl] Cr 100.00 V1");
    EXPECT_EQ(ledger.rows[2].particular.trimmed(), "Rent for July");
    EXPECT_EQ(ledger.rows[2].date, day("2025-08-10"));
    const Ledger rents = built({rent});
    ASSERT_EQ(rents.rows.size(), 2U) << testing::PrintToString(shown(rents));
    EXPECT_EQ(rents.rows[1].particular.trimmed(), "Rent for July");
    EXPECT_EQ(rents.rows[1].date, day("2025-07-20"));
}

} // namespace
} // namespace ledger
