#include "db/connection.h"
#include "db/transaction.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, Voucher) {
    const db::Transaction undone(session.db());
    session.db().exec("INSERT INTO narr_set (user_code, narration) VALUES ('BC', 'BY CASH'), "
                      "('BQ', 'BY CHEQUE'), ('TR', 'TRANSFERRED')");
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(3).toUpper();
    };
    const QString customer = first_letters(
        "SELECT l.ledname FROM c_order JOIN led_dbf l USING (ledcode) WHERE l.balmthd = 'B' "
        "AND TRIM(l.org_group) = '32' GROUP BY l.ledcode, l.ledname ORDER BY COUNT(*) DESC LIMIT 1");
    const QString cash =
        first_letters("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '14' ORDER BY ledcode");
    open("VOUCHAR");
    type("R");
    shot("vouchers-voucher-new");
    find<QWidget>("TXTDRCR0").setFocus();
    type("\n" + cash + "\n2500\n");
    press("F3", [&] {
        type("B");
        shot("vouchers-voucher-narration");
        press("Esc");
    });
    type("BEING RECEIVED\n\n" + customer + "\n");
    press("Enter", [&] {
        type("1000\n");
        shot("vouchers-voucher-adjustment");
        press("Esc");
    });
    press("Esc Esc");
    shot("vouchers-voucher-rows");
}

TEST_F(Tour, VoucherList) {
    open("VOUCHAR");
    press("Alt+L");
    shot("vouchers-voucher-list");
    press("Enter");
    shot("vouchers-voucher-saved");
}

TEST_F(Tour, DatedVouchers) {
    open("SINGLE_VOUCHAR");
    const QString cash = session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '14' ORDER BY ledcode");
    const QString expense = session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '20' ORDER BY ledcode");
    type("P\n\n" + cash.left(3).toUpper() + "\nR-7\n\n");
    type("\n" + expense.left(3).toUpper() + "\n120\nFOR THE WEEK\n\n\n" + "\n80\n\n");
    shot("vouchers-dated-vouchers");
}

TEST_F(Tour, ExpenseVoucher) {
    open("PROD_VOUCHAR");
    const QString expense = session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '20' ORDER BY ledcode");
    type("\n\n\n\n" + expense.left(3).toUpper() + "\n450\n");
    shot("vouchers-expense-voucher");
}

/// A receipt from a party of 30 credit days (`bill_a_party_of_credit_days`): CREDIT DAYS MEDICAL's 800
/// received in cash is set against C/1 of 500 of 05/12, stored due on its own day, and C/2 of 300 of 06/12
/// due 20/12 in the bill-wise adjustment, whose "DueDt" shows C/1 due 30 days on, 04/01, and C/2 on 20/12, as
/// her bills' print, her dues slip and the dues lists give them.
TEST_F(Tour, VoucherAdjustmentOfBillsOfAPartyOfCreditDays) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    bill_a_party_of_credit_days();
    const QString cash =
        db.value<QString>("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '14' ORDER BY ledcode");
    open("VOUCHAR");
    type("R");
    find<QWidget>("TXTDRCR0").setFocus();
    type("\n" + cash.left(3).toUpper() + "\n800\n");
    type("BEING RECEIVED\n\nCREDIT DAYS MEDICAL\n");
    press("Enter", [&] {
        type("500\n300\n");
        // Each row's reference, date, due date, bill, paid, rest and amount.
        EXPECT_THAT(lines_of("grdAdjustment"),
                    testing::ElementsAre("|ADVANCE||0.00|0.00|0.00|0.00",
                                         "C/1|05/12/26|04/01|500.00|0.00|500.00|500.00",
                                         "C/2|06/12/26|20/12|300.00|0.00|300.00|300.00"));
        shot("vouchers-voucher-adjustment-credit-days");
        press("Esc");
    });
    press("Esc Esc");
    shot("vouchers-voucher-rows-credit-days");
}
