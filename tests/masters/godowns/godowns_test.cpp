/*
 * Tests saving, moving, deleting and pairing of godowns directly on the database, without a
 * window. The fixture books a purchase, a sale and a sale return, so that the five line tables
 * have rows, and lines() sums up in which godown they lie. The last argument of save_godown
 * decides whether the stock moves; the second is the paired company's connection, or null when
 * there is none.
 */
#include "masters/godowns/godowns.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace masters {
namespace {

using testing::ElementsAre;

struct Godowns : testing::Test {
    Godowns() {
        veda = books.supplier("VEDA");
        const int asha = books.customer("ASHA");
        books.purchase(veda, "2025-04-02").line("ZINC", 10, "80.00").save();
        books.sale(asha, "2025-04-10").line("ZINC", 2, "100.00").save();
        books.sale_return(asha, "2025-04-11").line("ZINC", 1, "100.00").save();
        // No godown exists yet, so 9 is only a mark that a move has to replace.
        db.exec("UPDATE purch1 SET godown_no = 9");
        db.exec("UPDATE bpurch1 SET godown_no = 9");
        // A batch that a transfer brought moves like the rest.
        db.exec("UPDATE purch1 SET rec_type = 'T' ORDER BY p_rec_no DESC LIMIT 1");
        db.exec("UPDATE bpurch1 SET rec_type = 'T' ORDER BY p_rec_no DESC LIMIT 1");
    }

    /// The godowns of the lines of each table, transfer receipts last.
    std::vector<QString> lines() {
        std::vector<QString> godowns;
        // Only purch1 and bpurch1 are sorted by rec_type; the comparison gives 0 or 1, which puts
        // T last. GROUP_CONCAT over no rows is NULL, and IFNULL turns that into empty text.
        for (const std::string table : {"purch1", "bpurch1", "c_order1", "bsales1", "return2"})
            godowns.push_back(
                db.value<QString>("SELECT IFNULL(GROUP_CONCAT(godown_no ORDER BY " +
                                  std::string(table.ends_with("purch1") ? "rec_type = 'T', " : "") +
                                  "godown_no), '') FROM " + table));
        return godowns;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    int veda = 0;
};

TEST_F(Godowns, MoveTakesEveryLineTransferReceiptsToo) {
    const auto before = lines();
    const int main =
        save_godown(db, nullptr, {.godown_nm = " MAIN ", .user_code = "m1 ", .alow_sale = false}, false);
    // The last argument was false, so the new godown takes over no line.
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', godown_nm, user_code, alow_sale, is_godown) FROM godown"),
        "MAIN|m1|N|Y");

    fail_each_statement(db,
                        [&] { save_godown(db, nullptr, {.godown_no = main, .godown_nm = "MAIN"}, true); });
    const QString m = QString::number(main);
    // purch1 and bpurch1 hold two lines each, the other three tables one.
    const std::vector<QString> moved{m + "," + m, m + "," + m, m, m, m};
    EXPECT_EQ(lines(), moved);
    // The record left alow_sale at its default, and the edit wrote that over the stored N: a
    // caller has to fill in every field it wants to keep.
    EXPECT_EQ(db.value<QString>("SELECT alow_sale FROM godown"), "Y");
}

TEST_F(Godowns, MovingANotesLinesLeavesItsAccountsAlone) {
    books.credit_note_from(veda, "2025-04-12", books.expense("RATE DIFFERENCE"))
        .line("ZINC", 1, "50.00", samples::Gst{12})
        .save();
    // Gives the accounts a known mark, so that a posting which leaves the balances equal but
    // touches the row would still be seen.
    db.exec("UPDATE led_dbf SET online_status = 'I'");
    const auto balances =
        "SELECT GROUP_CONCAT(CONCAT_WS('|', ledcode, cldr, clcr, online_status) ORDER BY ledcode) "
        "FROM led_dbf";
    const QString before = db.value<QString>(balances);
    const int main = save_godown(db, nullptr, {.godown_nm = "MAIN"}, true);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return2 WHERE godown_no <> ?", {main}), 0);
    EXPECT_EQ(db.value<QString>(balances), before);
}

// The lines' triggers stay out of a move, which marks the synchronised rows itself; after it, failed or not,
// they post again.
TEST_F(Godowns, MoveMarksSynchronisedLinesAndLeavesTheTriggersWorking) {
    const std::vector<std::string> tables{"purch1", "bpurch1", "c_order1", "bsales1", "return2"};
    // A common starting mark; after the move the same lines must read E.
    for (const std::string& table : tables)
        db.exec("UPDATE " + table + " SET online_status = 'I'");
    const auto totals = "SELECT CONCAT_WS('|', stock_qnt, stock1_qnt, bstock_qnt, brk_stock) FROM product1";
    const QString before = db.value<QString>(totals);
    // @godown_move is a variable of the connection, which a rollback does not reset. Left set
    // after a failure, it would keep the triggers quiet for later statements too.
    const auto flag_cleared = [&] { EXPECT_TRUE(db.value<bool>("SELECT @godown_move IS NULL")); };

    fail_each_statement(
        db, [&] { save_godown(db, nullptr, {.godown_nm = "MAIN"}, true); }, flag_cleared);
    flag_cleared();
    // A move changes the place and not the quantity, so the totals of the product must stay as
    // they were.
    EXPECT_EQ(db.value<QString>(totals), before);
    // A transfer receipt is moved and marked like the rest.
    for (const std::string& table : tables)
        EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT IFNULL(online_status, '-')) FROM " + table),
                  "E")
            << table;

    const auto side_a = "SELECT stock_qnt FROM product1", side_b = "SELECT bstock_qnt FROM product1";
    const Decimal a = db.value<Decimal>(side_a);
    // One line of the table is not a transfer receipt, so the trigger has to lower the total by
    // exactly 1. The other table is tried with 2 and its own total.
    db.exec("UPDATE purch1 SET stock = stock - 1 WHERE rec_type <> 'T'");
    EXPECT_EQ(db.value<Decimal>(side_a), a - Decimal(1));
    const Decimal b = db.value<Decimal>(side_b);
    db.exec("UPDATE bpurch1 SET stock = stock - 2 WHERE rec_type <> 'T'");
    EXPECT_EQ(db.value<Decimal>(side_b), b - Decimal(2));
}

TEST_F(Godowns, DeleteClearsOnlyPurchaseAndSaleLines) {
    const int main = save_godown(db, nullptr, {.godown_nm = "MAIN"}, true);
    const QString m = QString::number(main);
    fail_each_statement(db, [&] { delete_godown(db, main); });
    EXPECT_EQ(count_godowns(db), 0);
    // The purchase tables and c_order1 fall back to 0, while bsales1 and return2 keep the number
    // of the deleted godown.
    EXPECT_EQ(lines(), (std::vector<QString>{"0,0", "0,0", "0", m, m}));
}

TEST_F(Godowns, TwinIsMadeWithANewGodownAndFollowsItsEdits) {
    db::Connection& twin = company.add_company(2, company.year().settings.period());
    // Makes the numbers differ between the companies, so that using one company's number in the
    // other would fail.
    twin.exec("ALTER TABLE godown AUTO_INCREMENT = 41");
    const int main = save_godown(db, &twin, {.godown_nm = "MAIN", .user_code = "M"}, false);
    save_godown(db, &twin, {.godown_no = main, .godown_nm = "SHOP", .is_godown = false}, false);
    const auto rows = "SELECT CONCAT_WS('|', godown_no, godown_nm, user_code, is_godown, tag_id) FROM godown";
    const QString m = QString::number(main);
    // tag_id points across: the godown here carries 41, and the twin's row carries the number from
    // here. The user code is empty because the edit did not give one.
    EXPECT_THAT(db.all<QString>(rows), ElementsAre(m + "|SHOP||N|41"));
    EXPECT_THAT(twin.all<QString>(rows), ElementsAre("41|SHOP||N|" + m));
    // The twin's lines are the twin's own.
    EXPECT_EQ(twin.value<int>("SELECT COUNT(*) FROM purch1"), 0);

    const int older = save_godown(db, nullptr, {.godown_nm = "OLD"}, false);
    save_godown(db, &twin, {.godown_no = older, .godown_nm = "OLDER"}, false);
    // OLD was made without a twin, and a later paired edit does not create one, so only SHOP is
    // there.
    EXPECT_EQ(twin.value<int>("SELECT COUNT(*) FROM godown"), 1);
}

} // namespace
} // namespace masters
