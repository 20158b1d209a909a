#include "db/transaction.h"
#include "posting/ui/adjustment_window.h"
#include "samples/books.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, TrialBalance) {
    open("TRIAL_BALANCE");
    shot("posting-trial-balance-period");
    press("Enter Enter Enter");
    shot("posting-trial-balance");
    EXPECT_EQ(text_of("lblDifference"), "");
}

TEST_F(Tour, TrialBalanceOfAPeriod) {
    open("TRIAL_BALANCE");
    type("010926");
    press("Enter");
    type("301126");
    press("Enter Enter");
    shot("posting-trial-balance-autumn");
    EXPECT_EQ(text_of("lblDifference"), "");
    press("End");
    shot("posting-trial-balance-autumn-end");
    print_preview("posting-trial-balance-autumn-preview", Output::drawn, "posting-trial-balance-print");
    press("Esc");
    print_preview("posting-trial-balance-autumn-text-preview", Output::text);
}

TEST_F(Tour, TrialBalanceWithMissingAccounts) {
    const db::Transaction undone(session.db());
    session.db().exec("UPDATE tax_slab SET scgst_sl = 0");
    open("TRIAL_BALANCE");
    press("Enter Enter Enter End");
    shot("posting-trial-balance-missing-accounts");
}

TEST_F(Tour, BillWiseAdjustment) {
    const int supplier = session.db().value<int>(
        "SELECT ledcode FROM purchase WHERE invval > paid_amt + cash GROUP BY ledcode ORDER BY COUNT(*) DESC, ledcode");
    posting::AdjustmentTable tadj;
    posting::pymt_adj(session.year(), tadj, supplier, {});
    on_dialog([&] {
        type("100\n99999\n");
        shot("posting-bill-wise-adjustment");
    });
    posting::frmadjustment(session, tadj, {.amount = 25000});
}

/// A month in which a customer of a long name was billed a crore, on screen and in both prints.
TEST_F(Tour, TrialBalanceOfAMonthWithACrore) {
    const db::Transaction undone(session.db());
    owe_a_crore(1);
    open("TRIAL_BALANCE");
    type("011226");
    press("Enter");
    type("311226");
    press("Enter Enter");
    shot("posting-trial-balance-crore");
    EXPECT_EQ(text_of("lblDifference"), "");
    print_preview("posting-trial-balance-crore-preview");
    press("Esc");
    print_preview("posting-trial-balance-crore-text-preview", Output::text);
}

/// Two suppliers whose places move to the other side of the state after their bills: VEDA PHARMACEUTICAL
/// DISTRIBUTORS of Surat, outside the state, sells us 1,000 + IGST 180 on 10/12; RAVI DRUG AGENCIES of the
/// company's town sells us 500 + SGST and CGST 45 each that day; on 15/12 Veda moves to the company's town
/// and Ravi to Surat. Each tax goes to its own account as on the day of the bill: December's trial balance
/// balances, and the input IGST of 18% is debited 180 more in the month than without these bills, the input
/// SGST and CGST of 18% 45 more each.
TEST_F(Tour, TrialBalanceOfSuppliersMovedAcrossTheState) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    const auto input = [&](const char* column) {
        return db.value<QString>("SELECT l.ledname FROM tax_slab t JOIN led_dbf l ON l.ledcode = t." +
                                 std::string(column) + " WHERE t.is_gst = 'Y' AND t.tax_per = 18 LIMIT 1");
    };
    // The month's debit of each input account of 18%, as the trial balance of December shows it.
    const auto debits = [&] {
        open("TRIAL_BALANCE");
        type("011226");
        press("Enter");
        type("311226");
        press("Enter Enter");
        EXPECT_EQ(text_of("lblDifference"), "");
        std::vector<Decimal> debited;
        for (const char* column : {"i_igst", "i_sgst", "i_cgst"}) {
            const QStringList rows = cells_of("grdTrailBal", input(column), {2});
            debited.push_back(rows.size() == 1 ? Decimal(QString(rows[0]).remove(QChar(',')).toStdString())
                                               : Decimal());
        }
        return debited;
    };
    const std::vector<Decimal> before = debits();
    press("Esc Esc");
    samples::Books books(db);
    const int surat = books.city("SURAT", {{"out_state", 'Y'}});
    const int home = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS", {{"city_code", surat}});
    const int ravi = books.supplier("RAVI DRUG AGENCIES", {{"city_code", home}});
    books.purchase(veda, "2026-12-10")
        .line("Vat Syrup", 10, 100, samples::Gst{18})
        .set("invno", "VP/41")
        .save();
    books.purchase(ravi, "2026-12-10")
        .line("Vat Syrup", 5, 100, samples::Gst{18})
        .set("invno", "RD/42")
        .save();
    db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {home, veda});
    db.exec("UPDATE led_dbf SET city_code = ? WHERE ledcode = ?", {surat, ravi});
    const std::vector<Decimal> after = debits();
    shot("posting-trial-balance-suppliers-moved");
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0] - before[0], 180);
    EXPECT_EQ(after[1] - before[1], 45);
    EXPECT_EQ(after[2] - before[2], 45);
    print_preview("posting-trial-balance-suppliers-moved-preview");
    press("Esc");
    print_preview("posting-trial-balance-suppliers-moved-text-preview", Output::text);
}
