#include "db/upgrade.h"

#include "core/decimal.h"
#include "db/transaction.h"
#include "dbupkeep/triggers.h"
#include "support/faults.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"
#include "support/test_server.h"

#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <tuple>

#include <barrier>
#include <map>
#include <optional>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;

namespace {

struct Noted {
    int number = 0;
    int version = 0; ///< what the database recorded while the step ran
};
DB_ROW(Noted, number, version)

/// A split by its key and its item.
struct SplitItem {
    int rct_rec_no = 0;
    QString sorc_type;
    int sorc_rec = 0;
    bool operator==(const SplitItem&) const = default;
};
DB_ROW(SplitItem, rct_rec_no, sorc_type, sorc_rec)

/// A bill of an opening by its number and what it holds.
struct Held {
    int o_rec_no = 0;
    Decimal amount;
    bool operator==(const Held&) const = default;
};
DB_ROW(Held, o_rec_no, amount)

class Upgrade : public testing::Test {
protected:
    Upgrade() { db.exec("CREATE TABLE noted (number INT, version INT)"); }

    /// A payment ('O') or receipt ('I') of 200 of `party` to and from itself, set whole against the item;
    /// the split's key.
    int money_of_one_party_set_against(int party, char nature, char item_type, int item) {
        const int number = db.insert("draft", {{"dd_nature", nature},
                                               {"paid_to", party},
                                               {"paid_by", party},
                                               {"amount", 200},
                                               {"adj_amt", 200}});
        return db.insert("rct_det", {{"vrec_type", 'D'},
                                     {"v_rec_no", number},
                                     {"sorc_type", item_type},
                                     {"sorc_rec", item},
                                     {"amount", 200}});
    }

    /// The steps that the program has, followed by `later` ones.
    static std::vector<db::UpgradeStep> with(std::vector<db::UpgradeStep> later) {
        std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
        std::ranges::move(later, std::back_inserter(steps));
        return steps;
    }

    /// A sale line of the item and a customer's return of 08/04 (of the `status` given) that brings 2 back on
    /// a line naming it and keeping no batch of its own; gives the sale line.
    int sale_brought_back_without_a_batch(int item, const char* status = "") {
        const int sale = db.insert(
            "c_order1",
            {{"order_no", db.insert("c_order", {{"sale_type", ""}})}, {"item_code", item}, {"boxsize", 1}});
        const int back = db.insert("return1", {{"salepur", 'S'}, {"date", "20250408"}, {"status", status}});
        db.insert("return2", {{"return_no", back},
                              {"item_code", item},
                              {"sp_rec_no", sale},
                              {"p_rec_no", 0},
                              {"boxsize", 1},
                              {"quantity", 2}});
        return sale;
    }
    /// Runs the company's step whose name holds `name` on the books as they stand, from the version before
    /// it, and gives the mark it leaves for a stock correction at the next opening, or the one named `mark`.
    int marks_for_stock_correction(const char* name, const std::string& mark = "correct_stock") {
        const std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
        const auto step = std::ranges::find_if(
            steps, [&](const db::UpgradeStep& each) { return each.name.contains(name); });
        if (step == steps.end()) {
            ADD_FAILURE() << "no step named like " << name;
            return -1;
        }
        db.exec("UPDATE schema_version SET version = ?, " + mark + " = 0", {step->number - 1});
        step->run(db);
        return db.value<int>("SELECT " + mark + " FROM schema_version");
    }

    /// Step `name`, run on books that hold the routine `routine` (made by `create`), drops it and marks
    /// nothing, and runs again harmlessly.
    void expect_step_drops_routine(const char* name, const std::string& routine, const std::string& create) {
        const auto routines = [&] {
            return db.value<int>("SELECT COUNT(*) FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = "
                                 "DATABASE() AND ROUTINE_NAME = ?",
                                 {QString::fromStdString(routine)});
        };
        db.exec(create);
        ASSERT_EQ(routines(), 1);
        EXPECT_EQ(marks_for_stock_correction(name), 0);
        EXPECT_EQ(routines(), 0);
        EXPECT_EQ(marks_for_stock_correction(name), 0);
    }

    /// Whether step `name` marks books for the balance correction that hold one split of `amount` of a
    /// document of kind `by` against a bill ('S') or purchase ('P') of `ledcode` with this cancel mark; the
    /// rows go again after.
    int marks_split_against(const char* name, char by, char kind, int ledcode, const char* status,
                            int amount) {
        const bool bill = kind == 'S';
        const int item = db.insert(bill ? "c_order" : "purchase",
                                   {{"ledcode", ledcode}, {bill ? "bil_status" : "inv_stat", status}});
        db.insert("rct_det", {{"vrec_type", std::string(1, by)},
                              {"v_rec_no", 1},
                              {"sorc_type", std::string(1, kind)},
                              {"sorc_rec", item},
                              {"amount", amount}});
        const int marked = marks_for_stock_correction(name, "correct_balances");
        db.exec("DELETE FROM rct_det");
        db.exec(bill ? "DELETE FROM c_order" : "DELETE FROM purchase");
        return marked;
    }

    /// A return of the party, as another program may write it: its kind, credit mark, whether it reaches the
    /// party's account and whether it is kept within a bill.
    int return_of(int party, char kind, int credit, const char* eff_ac, const char* with_bill) {
        return db.insert("return1", {{"ledcode", party},
                                     {"salepur", kind},
                                     {"credit_nt", credit},
                                     {"eff_ac", eff_ac},
                                     {"with_bill", with_bill}});
    }

    /// Voucher lines of `party` set against an item in its credit for 200, as another program writes them:
    /// one debiting the party and one that a purchase made for itself mark nothing, one crediting the party
    /// does.
    void expect_only_a_line_crediting_the_party_marks(int party, char item_type, int item,
                                                      const std::function<int()>& marked_after_step) {
        const auto line_split = [&](char side, const char* made_by) {
            const int line = db.insert(
                "vouchar", {{"ledcode", party}, {"cr_dr", side}, {"amount", 200}, {"from_other", made_by}});
            db.insert("rct_det", {{"vrec_type", 'V'},
                                  {"v_rec_no", line},
                                  {"sorc_type", item_type},
                                  {"sorc_rec", item},
                                  {"amount", 200}});
        };
        line_split('D', "");
        line_split('C', "P");
        EXPECT_EQ(marked_after_step(), 0);
        line_split('C', "");
        EXPECT_EQ(marked_after_step(), 1);
    }

    /// A step that notes its number and the version that it finds.
    static db::UpgradeStep noting(int number) {
        return {number, QString("%1_notes").arg(number), [number](db::Connection& db) {
                    db.exec("INSERT INTO noted VALUES (?, ?)", {number, db::structure_version(db)});
                }};
    }

    std::vector<std::pair<int, int>> notes() {
        std::vector<std::pair<int, int>> notes;
        for (const Noted& note : db.all<Noted>("SELECT number, version FROM noted ORDER BY number"))
            notes.emplace_back(note.number, note.version);
        return notes;
    }

    TestCompany company;
    db::Connection& db = company.db();
    const int newest = db::newest_version(db::Structure::company);
};

TEST_F(Upgrade, NewDatabasesStandAtTheNewestVersionAndHaveNothingToRun) {
    EXPECT_GE(newest, 2);
    EXPECT_EQ(db::structure_version(db), newest);
    EXPECT_EQ(db::structure_version(company.master()), db::newest_version(db::Structure::master));
    EXPECT_EQ(db::upgrade(db, db::Structure::company), 0);
    EXPECT_EQ(db::upgrade(company.master(), db::Structure::master), 0);

    db.exec("DROP TABLE schema_version");
    EXPECT_EQ(db::structure_version(db), db::unrecorded_version);
}

TEST_F(Upgrade, LaterStepsRunOnceEachInOrderAndRaiseTheVersionStepByStep) {
    const auto steps = with({noting(newest + 1), noting(newest + 2), noting(newest + 3)});

    EXPECT_EQ(db::upgrade(db, steps), 3);
    EXPECT_EQ(db::upgrade(db, steps), 0);

    EXPECT_THAT(notes(), ElementsAre(Pair(newest + 1, newest), Pair(newest + 2, newest + 1),
                                     Pair(newest + 3, newest + 2)));
    EXPECT_EQ(db::structure_version(db), newest + 3);
}

TEST_F(Upgrade, AFailedStepStopsWithTheServersMessageAndTheNextRunGoesOnFromIt) {
    const db::UpgradeStep failing{newest + 2, "fills_a_table", [](db::Connection& db) {
                                      db.exec("INSERT INTO noted VALUES (0, 0)");
                                      db.exec("INSERT INTO missing VALUES (1)");
                                  }};
    const auto steps = with({noting(newest + 1), failing, noting(newest + 3)});

    try {
        db::upgrade(db, steps);
        FAIL() << "the step did not fail";
    } catch (const db::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("fills_a_table"));
        EXPECT_THAT(error.what(), HasSubstr("missing' doesn't exist"));
    }
    EXPECT_EQ(db::structure_version(db), newest + 1);

    db.exec("CREATE TABLE missing (mark INT)");
    EXPECT_EQ(db::upgrade(db, steps), 2);
    // What the failed run of a step wrote stays, so a step's statements must be able to run again.
    EXPECT_THAT(notes(),
                ElementsAre(Pair(0, 0), Pair(0, 0), Pair(newest + 1, newest), Pair(newest + 3, newest + 2)));
    EXPECT_EQ(db::structure_version(db), newest + 3);
}

/// A step runs while the books record the version before it, so a step that asks for books of an earlier
/// version asks for its own number: a step renumbered without its condition would run on no books.
TEST(UpgradeSteps, EachStepThatAsksTheRecordedVersionAsksForBooksBeforeItsOwnNumber) {
    static const QRegularExpression asked("version\\s*<\\s*(\\d+)");
    for (const char* folder : {":/schema/upgrades/company", ":/schema/upgrades/master"})
        for (const QFileInfo& script : QDir(folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
            QFile file(script.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << script.filePath().toStdString();
            const int number = script.fileName().section('_', 0, 0).toInt();
            for (const QRegularExpressionMatch& match : asked.globalMatch(QString::fromUtf8(file.readAll())))
                EXPECT_EQ(match.captured(1).toInt(), number) << script.fileName().toStdString();
        }
}

TEST_F(Upgrade, StepsOutOfSequenceAreRefusedBeforeAnyRuns) {
    const std::vector<db::UpgradeStep> wrong[] = {
        with({noting(newest + 2)}), with({noting(newest + 1), noting(newest + 1)}), {noting(3)}};
    for (const auto& steps : wrong)
        EXPECT_THROW(db::upgrade(db, steps), db::Error);
    EXPECT_THAT(notes(), ElementsAre());
    EXPECT_EQ(db::structure_version(db), newest);
}

TEST_F(Upgrade, TwoCopiesAtOnceRunEachStepOnceAndTheSecondWaitsForTheFirst) {
    std::barrier start(2);
    const db::UpgradeStep slow{newest + 1, "slow", [&](db::Connection& db) {
                                   noting(newest + 1).run(db);
                                   std::this_thread::sleep_for(std::chrono::milliseconds(300));
                               }};
    const auto steps = with({slow, noting(newest + 2)});
    std::atomic<int> ran = 0;
    std::atomic<int> found_behind = 0;
    const auto open_copy = [&] {
        db::Connection copy(test_server(), db.database());
        start.arrive_and_wait();
        ran += db::upgrade(copy, steps);
        found_behind += db::structure_version(copy) != newest + 2;
    };

    std::thread first(open_copy), second(open_copy);
    first.join();
    second.join();

    EXPECT_EQ(ran, 2);
    EXPECT_EQ(found_behind, 0);
    EXPECT_THAT(notes(), ElementsAre(Pair(newest + 1, newest), Pair(newest + 2, newest + 1)));
}

TEST_F(Upgrade, EveryStepRunsAgainOnANewDatabaseWithoutAFaultOrAChange) {
    for (db::Connection* database : {&db, &company.master()}) {
        const auto structure = database == &db ? db::Structure::company : db::Structure::master;
        const auto before = table_checksums(*database);
        for (const db::UpgradeStep& step : db::upgrade_steps(structure)) {
            SCOPED_TRACE(step.name.toStdString());
            step.run(*database);
        }
        EXPECT_EQ(table_checksums(*database), before);
    }
}

/// Returns cancelled before their cancellation gave back their draws lose them and give their goods back,
/// also from the broken stock; a note's lines are left as they are.
TEST_F(Upgrade, ReturnsCancelledEarlierGiveBackWhatTheyDrew) {
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    db.exec("UPDATE product1 SET brk_stock = 7 WHERE item_code = ?", {item});
    const int batch = db.insert("purch1", {{"pno", 0}});
    db.exec("UPDATE purch1 SET quantity = 10, stock = 10, stock1 = 10 WHERE p_rec_no = ?", {batch});
    std::vector<int> lines;
    for (const auto& [kind, status, packs] :
         {std::tuple{'P', "X", 0}, {'G', "X", 3}, {'L', "X", 0}, {'C', "", 4}}) {
        const int back = db.insert("return1", {{"salepur", kind}, {"status", status}, {"date", "20250501"}});
        lines.push_back(
            db.insert("return2", {{"return_no", back}, {"item_code", item}, {"quantity", packs}}));
        db.insert("c_order3",
                  {{"rec_type", 'R'}, {"s_rec_no", lines.back()}, {"p_rec_no", batch}, {"quantity", 1}});
    }
    std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
    const auto mend = std::ranges::find_if(
        steps, [](const db::UpgradeStep& step) { return step.name.contains("cancelled_returns"); });
    ASSERT_NE(mend, steps.end());
    db.exec("UPDATE schema_version SET version = ?", {mend->number - 1});
    steps.erase(std::next(mend), steps.end());
    EXPECT_EQ(db::upgrade(db, steps), 1);

    // The note and the live return keep their draws, and the live return its 4 broken packs.
    EXPECT_EQ(db.all<int>("SELECT s_rec_no FROM c_order3 ORDER BY 1"), (std::vector{lines[2], lines[3]}));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', stock, stock1) FROM purch1"), "8.0000|8.0000");
    EXPECT_EQ(db.value<QString>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}), "4.0000000");
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
}

/// Carry rows of an earlier version gain the loose units of goods taken back, at none, and keep every figure
/// they held, so that their batches are read as before; the step runs again harmlessly.
TEST_F(Upgrade, CarryRowsOfAnEarlierVersionGainLooseUnitsAtNone) {
    db.exec("ALTER TABLE l_y_stk DROP COLUMN l_qnt, DROP COLUMN boxsize");
    db.insert("l_y_stk", {{"f_p_rec_no", 7}, {"t_p_rec_no", 3}, {"quantity", 3}, {"vat_amt", "15.60"}});
    std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
    const auto step = std::ranges::find_if(
        steps, [](const db::UpgradeStep& each) { return each.name.contains("carried_loose_units"); });
    ASSERT_NE(step, steps.end());
    for (int run = 0; run < 2; ++run) {
        db.exec("UPDATE schema_version SET version = ?", {step->number - 1});
        step->run(db);
        EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', t_p_rec_no, quantity, vat_amt, l_qnt, boxsize) "
                                    "FROM l_y_stk"),
                  "3|3.000|15.60|0.000|0");
    }
}

/// Cash lent on a bill takes no goods: the draws that an earlier version wrote for its lines give their goods
/// back, and an ordinary bill keeps its draws.
TEST_F(Upgrade, CashLentOnABillGivesBackTheGoodsItsLinesDrew) {
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"pno", 0}, {"item_code", item}});
    std::vector<int> lines;
    for (const auto& [kind, packs] : {std::pair{"C", 3}, {"", 2}}) {
        const int sale = db.insert("c_order", {{"sale_type", kind}, {"date", "20250501"}});
        lines.push_back(db.insert("c_order1", {{"order_no", sale}, {"item_code", item}}));
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", lines.back()}, {"p_rec_no", batch}, {"quantity", packs}});
    }
    // What the earlier version left in the batch of 10 after both draws.
    db.exec("UPDATE purch1 SET quantity = 10, stock = 5, stock1 = 5 WHERE p_rec_no = ?", {batch});
    std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
    const auto mend = std::ranges::find_if(
        steps, [](const db::UpgradeStep& step) { return step.name.contains("cash_lent_takes_no_stock"); });
    ASSERT_NE(mend, steps.end());
    db.exec("UPDATE schema_version SET version = ?, correct_balances = 0", {mend->number - 1});
    steps.erase(std::next(mend), steps.end());
    EXPECT_EQ(db::upgrade(db, steps), 1);

    // The 3 packs lent on come back: 5 + 3 in the batch; the ordinary bill's draw of 2 stays.
    EXPECT_EQ(db.all<int>("SELECT s_rec_no FROM c_order3"), (std::vector{lines[1]}));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', stock, stock1) FROM purch1"), "8.0000|8.0000");
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 1);
}

/// Sale returns of the year cancelled before their cancellation took their goods back out give them up once;
/// a live return and one of an earlier year keep theirs.
TEST_F(Upgrade, SaleReturnsCancelledEarlierGiveUpTheGoodsTheyTookBack) {
    std::vector<int> batches;
    for (const auto& [status, date, retail] : {std::tuple{"X", "20250501", ""},
                                               {"X", "20250502", "Y"},
                                               {"", "20250503", ""},
                                               {"X", "20250301", ""}}) {
        const int back =
            db.insert("return1", {{"salepur", 'S'}, {"status", status}, {"date", date}, {"retail", retail}});
        batches.push_back(db.insert("purch1", {{"rec_type", 'G'}}));
        // 4 packs of 10 and 2 free; loose units count only on a retail return.
        db.exec("UPDATE purch1 SET quantity = 4, free = '2', boxsize = 10, l_qnt = 5, stock = 7, stock1 = 70 "
                "WHERE p_rec_no = ?",
                {batches.back()});
        db.insert("return2", {{"return_no", back}, {"p_rec_no", batches.back()}});
    }
    std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
    const auto mend = std::ranges::find_if(
        steps, [](const db::UpgradeStep& step) { return step.name.contains("cancelled_sale_returns"); });
    ASSERT_NE(mend, steps.end());
    steps.erase(std::next(mend), steps.end());
    // A second run, as after a stop before the version was recorded, takes nothing more.
    db.exec("UPDATE schema_version SET version = ?", {mend->number - 1});
    mend->run(db);
    mend->run(db);

    // 7 - (4 + 2) and 70 - 60; on the retail return 7 - (6 + 0.5) and 70 - 65.
    EXPECT_EQ(db.all<QString>("SELECT CONCAT_WS('|', stock, stock1) FROM purch1 ORDER BY p_rec_no"),
              (std::vector<QString>{"1.0000|10.0000", "0.5000|5.0000", "7.0000|70.0000", "7.0000|70.0000"}));
    EXPECT_EQ(db::structure_version(db), mend->number);
}

/// Books whose stock an earlier version kept by other rules are marked for a stock correction at their next
/// opening; books that those rules left as they are, are not.
TEST_F(Upgrade, StockKeptByEarlierRulesIsMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("stock_kept_as"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 6, stock = 6, stock1 = 6 WHERE p_rec_no = ?", {batch});
    db.insert("c_order3", {{"rec_type", 'R'}, {"s_rec_no", 1}, {"p_rec_no", 0}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0);

    // A return on no batch counts only where estimates lower the items.
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'N'");
    // A line without stock effect that holds its goods.
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE purch1 SET not_ef_stk = '' WHERE p_rec_no = ?", {batch});
    // A sold vehicle that kept its loose unit.
    db.exec("UPDATE product1 SET prd_type = 'V' WHERE item_code = ?", {item});
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 1 WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE product1 SET prd_type = '' WHERE item_code = ?", {item});
    EXPECT_EQ(marked_after_step(), 0);
    // Loose units taken back inside a retail bill.
    const int bill = db.insert("c_order", {{"sale_type", 'R'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}});
    db.exec("UPDATE purch1 SET rec_type = 'G', l_qnt = 6 WHERE p_rec_no = ?", {batch});
    db.insert("return2", {{"return_no", back}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 1);
}

/// A company that keeps batch-wise stock is marked when it holds a cancelled return, whose goods that stock
/// counted.
TEST_F(Upgrade, BatchWiseStockWithCancelledReturnsIsMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("without_cancelled_returns"); };
    const int back = db.insert("return1", {{"salepur", 'S'}, {"status", 'X'}});
    db.insert("return2", {{"return_no", back}});
    EXPECT_EQ(marked_after_step(), 0) << "batch-wise stock is not kept";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return1 SET status = ''");
    EXPECT_EQ(marked_after_step(), 0);
}

TEST_F(Upgrade, GoodsTakenBackOnCashLentOrDrawnOnACancelledPurchaseAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("cash_lent_and_cancelled"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.exec("UPDATE purch1 SET quantity = 3, stock = 3, stock1 = 3 WHERE p_rec_no = ?", {batch});
    const int bill = db.insert("c_order", {{"sale_type", 'C'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}, {"status", 'X'}});
    db.insert("return2", {{"return_no", back}, {"p_rec_no", batch}});
    // A cancelled return holds nothing by its own rule; a live one on the bill lending cash is corrected,
    // and so is one whose goods were drawn away, but not one whose batch is empty and untouched.
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 0 WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 0);
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 1}, {"p_rec_no", batch}, {"quantity", 3}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE c_order SET sale_type = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0);
    // A draw on the batch of a cancelled purchase.
    const int pno = db.insert("purchase", {{"inv_stat", 'X'}});
    db.exec("UPDATE purch1 SET pno = ?, rec_type = '' WHERE p_rec_no = ?", {pno, batch});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("DELETE FROM c_order3");
    EXPECT_EQ(marked_after_step(), 0);
}

/// A live return kept on a cancelled bill brings nothing back, so books holding one whose goods came back as
/// a batch are corrected once; one beside the bill, a cancelled one and one on a live bill are left alone.
TEST_F(Upgrade, GoodsKeptOnACancelledBillAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("kept_on_cancelled_bills"); };
    const int item = db.insert("product1", {{"item_name", "GOLD"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    const int bill = db.insert("c_order", {{"bil_status", 'X'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}, {"with_bill", 'N'}});
    db.insert("return2", {{"return_no", back}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 0) << "beside the bill";
    db.exec("UPDATE return1 SET with_bill = 'Y', status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "cancelled itself";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "the bill is live";
}

/// A conversion that took apart goods kept on a cancelled bill or inside a cancelled purchase moves nothing,
/// so books holding one that still draws, or whose parts still hold stock, are corrected once; the same
/// conversion of a live bill, or of one beside the bill, is left alone.
TEST_F(Upgrade, ConversionsOfGoodsKeptOnCancelledDocumentsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("conversions_of_goods_kept"); };
    const int bill = db.insert("c_order", {{"bil_status", 'X'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}, {"with_bill", 'Y'}});
    const int out = db.insert("conv_stk", {{"etype", 'R'}, {"conv_id", back}, {"nature", 'O'}});
    EXPECT_EQ(marked_after_step(), 0) << "drawing on nothing";
    const int draw = db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", out}, {"p_rec_no", 0}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return1 SET with_bill = 'N' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "beside the bill";
    db.exec("UPDATE return1 SET with_bill = 'Y' WHERE return_no = ?", {back});
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "the bill is live";
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill});
    db.exec("DELETE FROM c_order3 WHERE auto_id = ?", {draw});

    const int part = db.insert("purch1", {{"rec_type", 'J'}});
    db.insert("conv_stk", {{"etype", 'R'}, {"conv_id", back}, {"nature", 'I'}, {"p_rec_no", part}});
    EXPECT_EQ(marked_after_step(), 0) << "a part holding nothing";
    db.exec("UPDATE purch1 SET stock = 4, stock1 = 4 WHERE p_rec_no = ?", {part});
    EXPECT_EQ(marked_after_step(), 1);
    const int bought = db.insert("purchase", {{"inv_stat", ""}});
    db.exec("UPDATE return1 SET salepur = 'K', order_no = ? WHERE return_no = ?", {bought, back});
    EXPECT_EQ(marked_after_step(), 0) << "inside a live purchase";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought});
    EXPECT_EQ(marked_after_step(), 1);
}

/// A conversion that took apart goods of a return cancelled since, still drawing or with a part holding
/// stock, marks the books; one of a live return, or one that moves nothing already, does not.
TEST_F(Upgrade, ConversionsOfCancelledReturnsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("conversions_of_cancelled_returns");
    };
    const int back = db.insert("return1", {{"salepur", 'S'}, {"status", 'X'}});
    const int out = db.insert("conv_stk", {{"etype", 'R'}, {"conv_id", back}, {"nature", 'O'}});
    EXPECT_EQ(marked_after_step(), 0) << "drawing on nothing";
    const int draw = db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", out}, {"p_rec_no", 0}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "the return is live";
    db.exec("DELETE FROM c_order3 WHERE auto_id = ?", {draw});

    const int part = db.insert("purch1", {{"rec_type", 'J'}});
    db.insert("conv_stk", {{"etype", 'R'}, {"conv_id", back}, {"nature", 'I'}, {"p_rec_no", part}});
    db.exec("UPDATE purch1 SET stock = 4, stock1 = 4 WHERE p_rec_no = ?", {part});
    EXPECT_EQ(marked_after_step(), 0) << "a part of a live return";
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 0 WHERE p_rec_no = ?", {part});
    EXPECT_EQ(marked_after_step(), 0) << "a part holding nothing";
}

/// A return moved to another day by an earlier version left the purchase made for its goods taken back, and
/// its conversions, on the former day: the step gives them the return's day and marks the books. In books
/// kept by batch number, a cancelled return of goods or a cancelled bill of goods marks them too; other
/// books, and a return whose goods stand on its day, are left alone.
TEST_F(Upgrade, ReturnsOnAnotherDayAndCancelledDocumentsByBatchNumberAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_and_bills_by_batch_number");
    };
    const int back = db.insert("return1", {{"salepur", 'S'}, {"date", "20250610"}});
    const int bought = db.insert("purchase", {{"inv_type", 'G'}, {"invrcvdt", "20250610"}});
    db.insert("bpurchase", {{"pno", bought}, {"inv_type", 'G'}, {"invrcvdt", "20250501"}});
    const int batch = db.insert("purch1", {{"pno", bought}, {"rec_type", 'G'}});
    const int line = db.insert("return2", {{"return_no", back}});
    db.exec("UPDATE return2 SET p_rec_no = ?, quantity = 2 WHERE rt_rec_no = ?", {batch, line});
    const int apart =
        db.insert("conv_stk", {{"etype", 'R'}, {"conv_id", back}, {"nature", 'O'}, {"date", "20250610"}});
    EXPECT_EQ(marked_after_step(), 0) << "on the return's day";
    db.exec("UPDATE purchase SET invrcvdt = '20250501', invsedt = '20250501' WHERE pno = ?", {bought});
    db.exec("UPDATE conv_stk SET date = '20250501' WHERE c_rec_no = ?", {apart});
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS(' ', p.invsedt, p.invrcvdt, b.invrcvdt, c.date) FROM purchase p "
                          "JOIN bpurchase b USING (pno) JOIN conv_stk c WHERE p.pno = ?",
                          {bought}),
        "20250610 20250610 20250610 20250610");
    EXPECT_EQ(marked_after_step(), 0) << "moved once";

    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    const int bill = db.insert("c_order", {{"bil_status", 'X'}});
    db.insert("c_order1", {{"order_no", bill}, {"quantity", 5}});
    EXPECT_EQ(marked_after_step(), 0) << "kept by batch";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1) << "a cancelled return and a cancelled bill";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1) << "a cancelled bill";
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "both live";
}

/// Every book of an earlier version may hold a paid figure that the server refused a trigger to write, which
/// nothing marked then, so each is corrected once; a book of this version is left alone.
TEST_F(Upgrade, BooksOfAnEarlierVersionAreMarkedForTheBalanceCorrectionOnce) {
    EXPECT_EQ(marks_for_stock_correction("paid_figures_left_by_refused_writes", "correct_balances"), 1);
    const std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
    const auto step = std::ranges::find_if(steps, [](const db::UpgradeStep& each) {
        return each.name.contains("paid_figures_left_by_refused_writes");
    });
    ASSERT_NE(step, steps.end());
    db.exec("UPDATE schema_version SET version = ?, correct_balances = 0", {step->number});
    step->run(db);
    EXPECT_EQ(db.value<int>("SELECT correct_balances FROM schema_version"), 0);
}

/// Broken goods kept on a cancelled bill, and goods sent back inside a cancelled purchase (broken, or drawn
/// on a batch), move no stock, so books holding them are corrected once; the same on a live document, on a
/// cancelled return, on a line that moves no stock and beside the bill are left alone.
TEST_F(Upgrade, GoodsKeptOnCancelledDocumentsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("goods_kept_on_cancelled"); };
    const int item = db.insert("product1", {{"item_name", "GOLD"}});
    const int bill = db.insert("c_order", {{"bil_status", 'X'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}, {"with_bill", 'N'}});
    const int broken = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'B'}});
    EXPECT_EQ(marked_after_step(), 0) << "beside the bill";
    db.exec("UPDATE return1 SET with_bill = 'Y' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return2 SET salepur = 'R' WHERE rt_rec_no = ?", {broken});
    EXPECT_EQ(marked_after_step(), 0) << "goods back into stock, step 79's";
    db.exec("UPDATE return2 SET salepur = 'B', not_ef_stk = 'Y' WHERE rt_rec_no = ?", {broken});
    EXPECT_EQ(marked_after_step(), 0) << "moves no stock";
    db.exec("UPDATE return2 SET not_ef_stk = '' WHERE rt_rec_no = ?", {broken});
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "the bill is live";

    const int bought = db.insert("purchase", {{"inv_stat", 'X'}});
    const int sent = db.insert("return1", {{"salepur", 'K'}, {"order_no", bought}});
    const int line = db.insert("return2", {{"return_no", sent}, {"item_code", item}, {"salepur", 'R'}});
    EXPECT_EQ(marked_after_step(), 0) << "sent back drawing on nothing";
    db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('R', ?, 0, 2)", {line});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {sent});
    EXPECT_EQ(marked_after_step(), 0) << "cancelled itself";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {sent});
    db.exec("DELETE FROM c_order3");
    db.exec("UPDATE return2 SET salepur = 'B' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1) << "broken goods sent on";
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought});
    EXPECT_EQ(marked_after_step(), 0) << "the purchase is live";
}

/// A draw left on a batch of a cancelled purchase, goods moved out of one still held, and a sale or a return
/// sent back waiting on no batch under the number of a batch that a move or a conversion made, are corrected
/// once; a draw on a live purchase's batch, a batch moved out of a live purchase, and a sale waiting under a
/// number that only a purchase has, are left alone.
TEST_F(Upgrade, DrawsLeftByCancelsAndMovesAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("draws_left_by_cancels"); };
    const int item = db.insert("product1", {{"item_name", "GOLD"}});
    const int bought = db.insert("purchase", {{"inv_stat", ""}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"pno", bought}, {"batch", "G1"}});
    const int line = db.insert("c_order1", {{"item_code", item}, {"batch", "G1"}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 2}});
    const int moved = db.insert("purch1", {{"item_code", item}, {"pno", bought}, {"batch", "M1"}});
    db.exec("UPDATE purch1 SET rec_type = 'T', stock = 3, stock1 = 3 WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 0) << "the purchase is live";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought});
    db.exec("UPDATE purch1 SET stock = 3, stock1 = 3 WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 1) << "drawn on and moved";
    db.exec("DELETE FROM c_order3");
    EXPECT_EQ(marked_after_step(), 1) << "moved";
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 0 WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 0) << "nothing held or drawn";

    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0) << "a sale waiting under a purchase's number";
    db.exec("UPDATE c_order1 SET batch = 'M1' WHERE s_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1) << "under a moved batch's number";
    db.exec("DELETE FROM c_order3");
    const int sent = db.insert("return2", {{"item_code", item}, {"batch", "M1"}});
    db.insert("c_order3", {{"rec_type", 'R'}, {"s_rec_no", sent}, {"p_rec_no", 0}, {"quantity", 1}});
    EXPECT_EQ(marked_after_step(), 1) << "a return sent back";
}

/// A purchase cancelled by its mark alone under an earlier version kept its batch's goods, which the stock
/// correction counts at nothing: such books are marked for it, and books whose cancelled purchases hold
/// nothing, or whose lines move no stock, are not. Gold: 5 bought, the purchase cancelled, the batch still 5.
TEST_F(Upgrade, BatchesKeptByPurchasesCancelledByTheirMarkAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("cancelled_by_their_mark"); };
    const int item = db.insert("product1", {{"item_name", "GOLD"}});
    const int bought = db.insert("purchase", {{"inv_stat", ""}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"pno", bought}, {"batch", "G2"}});
    const auto holds = [&](int packs) {
        db.exec("UPDATE purch1 SET quantity = 5, stock = ?, stock1 = ? WHERE p_rec_no = ?",
                {packs, packs, batch});
    };
    holds(5);
    EXPECT_EQ(marked_after_step(), 0) << "the purchase is live";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought});
    holds(5);
    EXPECT_EQ(marked_after_step(), 1) << "cancelled, its batch holding its goods";
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 0) << "its line moves no stock";
    db.exec("UPDATE purch1 SET not_ef_stk = '', rec_type = 'T' WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 0) << "a godown move's batch, which the step before weighs";
    db.exec("UPDATE purch1 SET rec_type = '' WHERE p_rec_no = ?", {batch});
    holds(0);
    EXPECT_EQ(marked_after_step(), 0) << "holding nothing";
}

/// Books holding a customer's return line without a batch of its own that names its sale line, or a
/// conversion of goods taken back drawn on another batch than theirs, are corrected once at their next
/// opening; a cancelled return, a line with a batch of its own, and a conversion drawn on its goods' batch
/// are left.
TEST_F(Upgrade, GoodsBroughtBackOnTheirDayAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("brought_back_on_their_day"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", 'S'}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'R'}});
    db.exec("UPDATE return2 SET sp_rec_no = 7 WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1) << "no batch of its own";
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "cancelled";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.exec("UPDATE return2 SET p_rec_no = ? WHERE rt_rec_no = ?", {batch, line});
    EXPECT_EQ(marked_after_step(), 0) << "a batch of its own";

    const int apart = db.insert("conv_stk", {{"nature", 'O'}, {"etype", 'R'}, {"item_code", item}});
    db.exec("UPDATE conv_stk SET s_rec_no = ? WHERE c_rec_no = ?", {line, apart});
    const int draw = db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", apart}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 0) << "taken apart from its batch";
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 1) << "taken apart from no batch";
}

/// Books where a sale draws on goods that a customer's return took back and took apart are corrected once at
/// their next opening; the conversion's own draw on them, and a sale drawn on another batch, are left.
TEST_F(Upgrade, SalesDrawnOnGoodsTakenApartAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("kept_for_their_conversion"); };
    const int item = db.insert("product1", {{"item_name", "KIT"}});
    const int back = db.insert("return1", {{"salepur", 'S'}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'F'}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.exec("UPDATE return2 SET p_rec_no = ? WHERE rt_rec_no = ?", {batch, line});
    const int apart = db.insert("conv_stk", {{"nature", 'O'}, {"etype", 'R'}, {"item_code", item}});
    db.exec("UPDATE conv_stk SET s_rec_no = ? WHERE c_rec_no = ?", {line, apart});
    db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", apart}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 0) << "taken apart alone";
    const int sold = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 9}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 1) << "sold as well";
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {batch + 1, sold});
    EXPECT_EQ(marked_after_step(), 0) << "sold from another batch";
}

/// Books holding a customer's return line without a batch of its own that names a line of its item on a bill
/// lending cash, or a conversion of goods taken back drawn on no batch though no other line draws on its
/// goods (the sale that took them deleted), are corrected once at their next opening; a line naming a bill of
/// goods, a sale of another item or of another year's books, and a conversion drawn on its goods' batch, are
/// left.
TEST_F(Upgrade, GoodsBroughtBackIntoCashLentOrTakenApartOnNothingAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("taken_apart_left_unmarked"); };
    const int kit = db.insert("product1", {{"item_name", "KIT"}});
    const int bill = db.insert("c_order", {{"sale_type", 'C'}});
    const int sold = db.insert("c_order1", {{"order_no", bill}, {"item_code", kit}});
    const int back = db.insert("return1", {{"salepur", 'S'}});
    const int line = db.insert(
        "return2", {{"return_no", back}, {"item_code", kit}, {"salepur", 'R'}, {"sp_rec_no", sold}});
    EXPECT_EQ(marked_after_step(), 1) << "brought back into a line of a bill lending cash";
    db.exec("UPDATE return2 SET ccode = (SELECT ccode FROM compinfo LIMIT 1) + 1 WHERE rt_rec_no = ?",
            {line});
    EXPECT_EQ(marked_after_step(), 0) << "naming another year's sale";
    db.exec("UPDATE return2 SET ccode = 0, item_code = ? WHERE rt_rec_no = ?", {kit + 1, line});
    EXPECT_EQ(marked_after_step(), 0) << "naming a sale of another item";
    db.exec("UPDATE return2 SET item_code = ? WHERE rt_rec_no = ?", {kit, line});
    db.exec("UPDATE c_order SET sale_type = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "brought back into a bill of goods";

    const int batch = db.insert("purch1", {{"item_code", kit}, {"rec_type", 'G'}});
    db.exec("UPDATE return2 SET p_rec_no = ?, sp_rec_no = 0 WHERE rt_rec_no = ?", {batch, line});
    const int apart = db.insert("conv_stk", {{"nature", 'O'}, {"etype", 'R'}, {"item_code", kit}});
    db.exec("UPDATE conv_stk SET s_rec_no = ? WHERE c_rec_no = ?", {line, apart});
    const int draw = db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", apart}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 0) << "taken apart from its batch";
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 1) << "taken apart from no batch, nothing else drawn on its goods";
    EXPECT_EQ(marks_for_stock_correction("kept_for_their_conversion"), 0) << "as the earlier step leaves it";
}

/// Books holding a sale line waiting on no batch and a live customer's return line of its item without a
/// batch of its own, of a later day, are corrected once at their next opening; a return of the sale's day, a
/// sale that waits for nothing, a cancelled return and a return of another item are left.
TEST_F(Upgrade, WaitingSalesBeforeGoodsBroughtBackAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("before_goods_brought_back"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("c_order", {{"date", "20250411"}});
    const int sold = db.insert("c_order1", {{"order_no", bill}, {"item_code", zinc}});
    const int draw = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sold}, {"p_rec_no", 0}});
    db.exec("UPDATE c_order3 SET quantity = 1 WHERE auto_id = ?", {draw});
    const int back = db.insert("return1", {{"salepur", 'S'}, {"date", "20250420"}});
    const int line = db.insert(
        "return2", {{"return_no", back}, {"item_code", zinc}, {"salepur", 'R'}, {"sp_rec_no", sold + 1}});
    EXPECT_EQ(marked_after_step(), 1) << "brought back after the waiting sale's day";
    db.exec("UPDATE return1 SET date = '20250411' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "brought back on its day";
    db.exec("UPDATE return1 SET date = '20250420', status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "cancelled";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    db.exec("UPDATE return2 SET item_code = ? WHERE rt_rec_no = ?", {zinc + 1, line});
    EXPECT_EQ(marked_after_step(), 0) << "another item";
    db.exec("UPDATE return2 SET item_code = ? WHERE rt_rec_no = ?", {zinc, line});
    db.exec("UPDATE c_order3 SET p_rec_no = 5 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0) << "the sale waits for nothing";
}

/// Books holding a sale line waiting on no batch and a live customer's return line without a batch of its
/// own that names it, of the sale's day or later, are corrected once at their next opening; a return of an
/// earlier day, one naming another sale, a cancelled return and a sale that waits for nothing are left.
TEST_F(Upgrade, WaitingSalesWhoseGoodsComeBackAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("whose_goods_come_back"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("c_order", {{"date", "20250411"}});
    const int sold = db.insert("c_order1", {{"order_no", bill}, {"item_code", zinc}});
    const int draw = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sold}, {"p_rec_no", 0}});
    db.exec("UPDATE c_order3 SET quantity = 1 WHERE auto_id = ?", {draw});
    const int back = db.insert("return1", {{"salepur", 'S'}, {"date", "20250411"}});
    const int line = db.insert(
        "return2", {{"return_no", back}, {"item_code", zinc}, {"salepur", 'R'}, {"sp_rec_no", sold}});
    EXPECT_EQ(marked_after_step(), 1) << "brought back on the waiting sale's day";
    db.exec("UPDATE return1 SET date = '20250410' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "brought back before it";
    db.exec("UPDATE return1 SET date = '20250420', status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "cancelled";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1) << "brought back later";
    db.exec("UPDATE return2 SET sp_rec_no = ? WHERE rt_rec_no = ?", {sold + 1, line});
    EXPECT_EQ(marked_after_step(), 0) << "naming another sale";
    db.exec("UPDATE return2 SET sp_rec_no = ? WHERE rt_rec_no = ?", {sold, line});
    db.exec("UPDATE c_order3 SET p_rec_no = 5 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0) << "the sale waits for nothing";
}

/// Books where a batch of goods taken back stands below nothing while a line draws on it, as a return line
/// saved again with fewer goods left it, are corrected once at their next opening, whichever side's batch it
/// is; such a batch drawn on by nothing, one that holds what is drawn on it, and another kind of batch are
/// left.
TEST_F(Upgrade, BatchesOfGoodsTakenBackDrawnBelowNothingAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("saved_again_under_their_draws");
    };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.insert("bpurch1", {{"p_rec_no", back}, {"item_code", item}, {"rec_type", 'G'}});
    const int bought = db.insert("purch1", {{"item_code", item}, {"rec_type", 'P'}});
    const auto stands = [&](const char* table, int batch, int stock) {
        db.exec(std::string("UPDATE ") + table + " SET stock = ?, stock1 = ? WHERE p_rec_no = ?",
                {stock, stock * 10, batch});
    };
    stands("purch1", back, -1);
    EXPECT_EQ(marked_after_step(), 0) << "drawn on by nothing";
    const int drawn = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 9}, {"p_rec_no", back}});
    stands("purch1", back, -1);
    EXPECT_EQ(marked_after_step(), 1) << "drawn below nothing";
    stands("purch1", back, 0);
    EXPECT_EQ(marked_after_step(), 0) << "holding what is drawn";
    stands("bpurch1", back, -1);
    EXPECT_EQ(marked_after_step(), 1) << "side B drawn below nothing";
    stands("bpurch1", back, 0);
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {bought, drawn});
    stands("purch1", bought, -1);
    EXPECT_EQ(marked_after_step(), 0) << "a purchase's batch";
}

/// Books kept by batch number with printed prices asked for, holding a conversion whose goods taken apart
/// stand on no batch or have no draw, are corrected once at their next opening; a conversion drawn on a
/// batch, one of goods taken back (drawn on their own batch), other methods and books without printed prices
/// are left.
TEST_F(Upgrade, ConversionsOnNoBatchByBatchNumberAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("conversions_by_batch_number"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int apart = db.insert("conv_stk", {{"nature", 'O'}, {"etype", 'C'}, {"item_code", item}});
    db.exec("UPDATE conv_stk SET quantity = 2 WHERE c_rec_no = ?", {apart});
    EXPECT_EQ(marked_after_step(), 1) << "no draw";
    const int draw = db.insert("c_order3", {{"rec_type", 'J'}, {"s_rec_no", apart}, {"p_rec_no", 0}});
    EXPECT_EQ(marked_after_step(), 1) << "drawn on no batch";
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    EXPECT_EQ(marked_after_step(), 0) << "no printed prices";
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "another method";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE conv_stk SET etype = 'R' WHERE c_rec_no = ?", {apart});
    EXPECT_EQ(marked_after_step(), 0) << "goods taken back";
    db.exec("UPDATE conv_stk SET etype = 'C' WHERE c_rec_no = ?", {apart});
    db.exec("UPDATE c_order3 SET p_rec_no = 5 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0) << "drawn on a batch";
}

/// Books kept by batch number with printed prices asked for, where a sale line, a line sent back or a godown
/// move draws on a batch of its item and number at another price (its purchase saved again at that price),
/// are corrected once at their next opening; a draw on a batch of the line's price or of another number,
/// other methods and books without printed prices are left.
TEST_F(Upgrade, LinesOnBatchesGivenAnotherMrpAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("given_another_mrp"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"batch", "C1"}, {"mrp", 60}});
    const int sold = db.insert("c_order1", {{"item_code", item}, {"batch", "C1"}, {"mrp", 50}});
    const int back = db.insert("return2", {{"item_code", item}, {"batch", "C1"}, {"mrp", 60}});
    const int moved = db.insert("gud_tran", {{"item_code", item}, {"batch", "C1"}, {"mrp", 60}});
    const int draw = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sold}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 1) << "a sale at 50 drawn on the batch at 60";
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    EXPECT_EQ(marked_after_step(), 0) << "no printed prices";
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "another method";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE c_order1 SET batch = 'C2' WHERE s_rec_no = ?", {sold});
    EXPECT_EQ(marked_after_step(), 0) << "a sale of another number";
    db.exec("UPDATE c_order1 SET batch = 'C1', mrp = 60 WHERE s_rec_no = ?", {sold});
    EXPECT_EQ(marked_after_step(), 0) << "a sale at the batch's price";
    db.exec("UPDATE c_order3 SET rec_type = 'R', s_rec_no = ? WHERE auto_id = ?", {back, draw});
    EXPECT_EQ(marked_after_step(), 0) << "a line sent back at the batch's price";
    db.exec("UPDATE return2 SET mrp = 50 WHERE rt_rec_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1) << "a line sent back at 50";
    db.exec("UPDATE c_order3 SET rec_type = 'T', s_rec_no = ? WHERE auto_id = ?", {moved, draw});
    EXPECT_EQ(marked_after_step(), 0) << "a move at the batch's price";
    db.exec("UPDATE gud_tran SET mrp = 50 WHERE t_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 1) << "a move at 50";
}

/// Books kept by batch number whose stock by batch number holds goods received under a number and MRP that
/// no batch of the item bears (another program gave the batch another price or number) are corrected once at
/// their next opening; a row that a batch bears, in other letters too, or that holds no goods received, and
/// other methods, are left.
TEST_F(Upgrade, GoodsCountedUnderALabelNoBatchBearsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("another_price_or_number"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"batch", "C1"}, {"mrp", 50}});
    const int row =
        db.insert("batch_stock", {{"item_code", item}, {"batch", "c1 "}, {"mrp", 50}, {"rcvd_qnt", 30}});
    EXPECT_EQ(marked_after_step(), 0) << "the batch bears the label";
    db.exec("UPDATE purch1 SET mrp = 60 WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 1) << "the batch given another price";
    db.exec("UPDATE purch1 SET mrp = 50, batch = 'C2' WHERE p_rec_no = ?", {batch});
    EXPECT_EQ(marked_after_step(), 1) << "the batch given another number";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "another method";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE batch_stock SET rcvd_qnt = 0, sale_qnt = 4 WHERE auto_id = ?", {row});
    EXPECT_EQ(marked_after_step(), 0) << "no goods received under it";
}

/// Books kept by batch number in which another program gave a batch another item are corrected once at
/// their next opening: C1 of Zinc, 30 received at MRP 50, counted under Zinc, handed to Iron. A label that
/// its item's batch bears, in other letters too, marks nothing; one that no batch of Zinc bears any more
/// marks, and so does Iron's batch, with another batch of Zinc still bearing the label, whose goods no row
/// of Iron counts. A cancelled purchase's batch and other methods mark nothing.
TEST_F(Upgrade, BatchesGivenAnotherItemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("batches_given_another_item"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int iron = db.insert("product1", {{"item_name", "IRON"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int batch = db.insert(
        "purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"quantity", 30}});
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "c1 "}, {"mrp", 50}, {"rcvd_qnt", 30}});
    EXPECT_EQ(marked_after_step(), 0) << "its item counts the batch";
    db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {iron, batch});
    EXPECT_EQ(marked_after_step(), 1) << "handed to another item";
    db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
    EXPECT_EQ(marked_after_step(), 1) << "another batch of the former item bears the label";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "a cancelled purchase";
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bill});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "another method";
}

/// A batch handed to an item that already has a batch of its label leaves no label without its batch: Zinc's
/// C1 lines of 30 and 20 counted 50 under Zinc, Iron's own C1 10 under Iron; the 20 handed to Iron. Iron's
/// lines now bring 10 + 20 = 30 and the stock counts 10, so the books are marked (they were not). Books
/// corrected to 30 and 30, or counting more than the lines bring (goods moved in from another batch), and a
/// line received all short that the stock counts as nothing, mark nothing (the short line marked).
TEST_F(Upgrade, ABatchGivenAnItemThatBearsItsLabelIsMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("batches_given_another_item"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int iron = db.insert("product1", {{"item_name", "IRON"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const auto bought = [&](int item, int quantity, const char* short_qnt = "", const char* batch = "C1") {
        return db.insert("purch1", {{"pno", bill},
                                    {"item_code", item},
                                    {"batch", batch},
                                    {"mrp", 50},
                                    {"quantity", quantity},
                                    {"short_qnt", short_qnt}});
    };
    bought(zinc, 30);
    const int handed = bought(zinc, 20);
    bought(iron, 10);
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"rcvd_qnt", 50}});
    const int iron_stock =
        db.insert("batch_stock", {{"item_code", iron}, {"batch", "C1"}, {"mrp", 50}, {"rcvd_qnt", 10}});
    EXPECT_EQ(marked_after_step(), 0) << "each item counts its lines";
    db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {iron, handed});
    EXPECT_EQ(marked_after_step(), 1) << "handed to an item with a batch of its label";
    db.exec("UPDATE batch_stock SET rcvd_qnt = 30");
    EXPECT_EQ(marked_after_step(), 0) << "corrected";
    db.exec("UPDATE batch_stock SET rcvd_qnt = 34 WHERE auto_id = ?", {iron_stock});
    EXPECT_EQ(marked_after_step(), 0) << "counted with goods moved in";
    bought(zinc, 5, "5", "C2");
    EXPECT_EQ(marked_after_step(), 0) << "received all short";
}

/// A batch that a godown move made, that goods taken back came into or that a conversion made, handed to
/// another item by another program under an earlier version, is corrected once at the next opening. Zinc's
/// C1 30 bought, counted 30 + 5 taken back + 2 made under Zinc; 20 of it moved to another godown. The stock
/// by batch number still counts C1 under Zinc alone, as it did before the change, and what purchase lines
/// brought in still stands under Zinc, so only the made batch's item tells such books. A batch of the item
/// of what made it, and other methods, mark nothing.
TEST_F(Upgrade, MadeBatchesGivenAnotherItemAreMarkedForCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int iron = db.insert("product1", {{"item_name", "IRON"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const auto batch = [&](char rec_type, int quantity) {
        return db.insert("purch1", {{"pno", rec_type == ' ' ? bill : 0},
                                    {"rec_type", QString(rec_type)},
                                    {"item_code", zinc},
                                    {"batch", "C1"},
                                    {"mrp", 50},
                                    {"quantity", quantity}});
    };
    // The purchase line holds what it brought, as the later steps find sound books.
    db.exec("UPDATE purch1 SET stock = 30, stock1 = 30 WHERE p_rec_no = ?", {batch(' ', 30)});
    const int moved = batch('T', 20);
    db.insert("gud_tran", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"n_p_rec_no", moved}});
    const int taken_back = batch('G', 5);
    db.insert("return2", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"p_rec_no", taken_back}});
    const int made = batch('J', 2);
    db.insert("conv_stk", {{"item_code", zinc}, {"nature", "I"}, {"p_rec_no", made}});
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"rcvd_qnt", 37}});
    const auto marked_on_opening = [&] {
        db.exec("UPDATE schema_version SET version = 123, correct_stock = 0");
        db::upgrade(db, db::Structure::company);
        return db.value<int>("SELECT correct_stock FROM schema_version");
    };
    EXPECT_EQ(marked_on_opening(), 0) << "every batch of the item of what made it";
    for (const auto& [key, what] :
         {std::pair{moved, "the moved batch"}, std::pair{taken_back, "goods taken back"},
          std::pair{made, "the made batch"}}) {
        db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {iron, key});
        EXPECT_EQ(marked_on_opening(), 1) << what << " handed to another item";
        db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
        EXPECT_EQ(marked_on_opening(), 0) << what << " under another method";
        db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
        db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {zinc, key});
    }
}

/// Books of an earlier version in which another program changed a purchase line's goods, or wrote a line
/// holding goods, are corrected once at their next opening. Zinc's C1: 30 bought, 10 drawn, 20 left on both
/// sides and in the item: nothing marked. Its quantity made 15 (20 left of 15) marks, in books kept by batch
/// number too; made 40 by the line (the item 50 against its batch's 20) marks where sales waiting for a batch
/// move no stock, and cannot be told where they do; a line of 5 written with its goods and no item moved
/// marks, and so does a twin so written on side B; a line that moves no stock marks nothing. Kept by batch
/// number, C1 counted 45 as its lines bring (40 and 5) marks nothing, and C1 raised to 50 marks.
TEST_F(Upgrade, GoodsApartFromTheirBatchesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("goods_apart_from_their_batches");
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const auto bought = [&](int quantity, int stock, const char* mark = "") {
        const int key = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}});
        for (const char* table : {"purch1", "bpurch1"}) {
            if (table == std::string("purch1"))
                db.exec(
                    "UPDATE purch1 SET quantity = ?, stock = ?, stock1 = ?, not_ef_stk = ? WHERE p_rec_no = ?",
                    {quantity, stock, stock, mark, key});
            else
                db.insert(table, {{"p_rec_no", key},
                                  {"item_code", zinc},
                                  {"quantity", quantity},
                                  {"stock", stock},
                                  {"stock1", stock},
                                  {"not_ef_stk", mark}});
        }
        return key;
    };
    const auto totals = [&](int side_a, int side_b) {
        db.exec("UPDATE product1 SET stock_qnt = ?, bstock_qnt = ? WHERE item_code = ?",
                {side_a, side_b, zinc});
    };
    const int c1 = bought(30, 20);
    totals(20, 20);
    EXPECT_EQ(marked_after_step(), 0) << "the item holds what its batch holds";
    db.exec("UPDATE purch1 SET quantity = 15 WHERE p_rec_no = ?", {c1});
    totals(20, 20);
    EXPECT_EQ(marked_after_step(), 1) << "a batch holding more than its line brought";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1) << "so kept by batch number";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 6");
    db.exec("UPDATE purch1 SET quantity = 40 WHERE p_rec_no = ?", {c1});
    totals(50, 20);
    EXPECT_EQ(marked_after_step(), 1) << "the item moved by the line";
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    EXPECT_EQ(marked_after_step(), 0) << "where waiting sales move the item";
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = ''");
    totals(20, 20);
    EXPECT_EQ(marked_after_step(), 0) << "corrected";
    const int c3 = bought(5, 5, "Y");
    totals(20, 20);
    EXPECT_EQ(marked_after_step(), 0) << "a line moving no stock";
    db.exec("UPDATE purch1 SET not_ef_stk = '' WHERE p_rec_no = ?", {c3});
    totals(20, 20);
    EXPECT_EQ(marked_after_step(), 1) << "a line written with its goods";
    db.exec("UPDATE bpurch1 SET not_ef_stk = '' WHERE p_rec_no = ?", {c3});
    totals(25, 20);
    EXPECT_EQ(marked_after_step(), 1) << "its twin written with its goods";
    totals(25, 25);
    EXPECT_EQ(marked_after_step(), 0) << "both sides hold it";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 0}, {"rcvd_qnt", 45}});
    EXPECT_EQ(marked_after_step(), 0) << "kept by batch number, counting what its lines bring";
    db.exec("UPDATE purch1 SET quantity = 50 WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 1) << "kept by batch number, a line raised";
}

/// Books in which an item's broken stock differs from what its returns count are corrected once at their next
/// opening: 5 + 1 free brought back broken on 01/05 count 6; a broken stock of 6 marks nothing, one left at 0
/// marks; the return cancelled, 0 marks nothing and 6 marks; 5 + 1 sent back broken count -6 beside them.
TEST_F(Upgrade, BrokenStockApartFromItsReturnsIsMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("broken_stock_apart"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", "S"}, {"date", "20250501"}});
    db.insert("return2",
              {{"return_no", back}, {"item_code", item}, {"salepur", "B"}, {"quantity", 5}, {"free", "1"}});
    const auto broken = [&](int packs) {
        db.exec("UPDATE product1 SET brk_stock = ? WHERE item_code = ?", {packs, item});
    };
    broken(6);
    EXPECT_EQ(marked_after_step(), 0) << "counted";
    broken(0);
    EXPECT_EQ(marked_after_step(), 1) << "left at nothing";
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    broken(0);
    EXPECT_EQ(marked_after_step(), 0) << "cancelled, at nothing";
    broken(6);
    EXPECT_EQ(marked_after_step(), 1) << "cancelled, left at 6";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    const int sent = db.insert("return1", {{"salepur", "P"}, {"date", "20250502"}});
    db.insert("return2",
              {{"return_no", sent}, {"item_code", item}, {"salepur", "B"}, {"quantity", 5}, {"free", "1"}});
    broken(0);
    EXPECT_EQ(marked_after_step(), 0) << "6 brought back and 6 sent back";
}

/// A godown move whose quantity alone another program changed under an earlier version left its batch and
/// twin at the old quantity, and a purchase line deleted left a transfer out of it drawn on no stored batch:
/// the batches take the move's quantity and the books are marked; a move whose batch agrees, and transfers
/// drawn on stored batches, mark nothing. Zinc: 10 moved, then changed to 6.
TEST_F(Upgrade, MovesChangedByOtherProgramsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("moves_changed_by_other"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int source = db.insert("purch1", {{"item_code", item}});
    const int made = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 10, rec_type = 'T' WHERE p_rec_no = ?", {made});
    db.exec("INSERT INTO bpurch1 SELECT p.*, '' FROM purch1 p WHERE p_rec_no = ?", {made});
    const int transfer = db.insert("gud_tran", {{"item_code", item}, {"quantity", 10}, {"n_p_rec_no", made}});
    const int draw = db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", transfer}, {"p_rec_no", source}});
    EXPECT_EQ(marked_after_step(), 0) << "the batch agrees with its move";
    // As the triggers of an earlier version left it.
    db.exec("SET @stock_posted = 1");
    db.exec("UPDATE gud_tran SET quantity = 6 WHERE t_rec_no = ?", {transfer});
    db.exec("SET @stock_posted = NULL");
    EXPECT_EQ(marked_after_step(), 1) << "the move's quantity changed alone";
    EXPECT_EQ(db.value<Decimal>("SELECT quantity FROM purch1 WHERE p_rec_no = ?", {made}), 6);
    EXPECT_EQ(db.value<Decimal>("SELECT quantity FROM bpurch1 WHERE p_rec_no = ?", {made}), 6);
    EXPECT_EQ(marked_after_step(), 0) << "once its batch took it";
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {source + 100, draw});
    EXPECT_EQ(marked_after_step(), 1) << "drawn on a purchase line deleted";
}

/// Books holding a sale or a move drawn on goods that a return of the year took back, the return cancelled,
/// are marked for a stock correction at their next opening.
TEST_F(Upgrade, DrawsOnGoodsOfCancelledReturnsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("draws_on_goods_of_cancelled"); };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int taken = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 3, rec_type = 'G' WHERE p_rec_no = ?", {taken});
    const int back = db.insert("return1", {{"salepur", "S"}, {"date", "20250410"}});
    db.insert("return2", {{"return_no", back}, {"item_code", item}, {"p_rec_no", taken}});
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", 1}, {"p_rec_no", taken}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0) << "the return is live";
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    EXPECT_EQ(marked_after_step(), 1) << "the return cancelled";
    db.exec("UPDATE c_order3 SET p_rec_no = 0");
    EXPECT_EQ(marked_after_step(), 0) << "nothing drawn on its goods";
}

/// Books kept by batch number holding a sale line of goods, a line sending goods out, or a customer's return
/// marked on its header alone with goods taken back, are marked for a stock correction at their next opening;
/// books kept otherwise, and books holding none of them, are not. Books of any method holding a live return
/// line without a batch of its own that names a sale line gone or cancelled are marked too.
TEST_F(Upgrade, StockAfterOtherProgramsEditsOfLinesIsMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("stock_after_other_programs"); };
    const int bill = db.insert("c_order", {{"sale_type", 'C'}});
    db.insert("c_order1", {{"order_no", bill}});
    const int sent = db.insert("return1", {{"salepur", 'P'}, {"status", 'X'}});
    db.insert("return2", {{"return_no", sent}});
    const int back = db.insert("return1", {{"salepur", 'S'}});
    db.insert("return2", {{"return_no", back}, {"p_rec_no", 7}});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 0) << "cash lent, a cancelled return sent back, a live return";
    const struct {
        const char* name;
        std::string change;
        int key;
    } holding[] = {
        {"a bill of goods", "UPDATE c_order SET sale_type = '' WHERE order_no = ?", bill},
        {"a live return sent back", "UPDATE return1 SET status = '' WHERE return_no = ?", sent},
        {"a return marked on its header", "UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = ?", back},
    };
    for (const auto& [name, change, key] : holding) {
        db.exec(change, {key});
        EXPECT_EQ(marked_after_step(), 1) << name;
        db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
        EXPECT_EQ(marked_after_step(), 0) << name << ", books kept otherwise";
        db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
        db.exec("UPDATE c_order SET sale_type = 'C'");
        db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {sent});
        db.exec("UPDATE return1 SET not_ef_stk = '' WHERE return_no = ?", {back});
    }
    // Goods brought back without a batch of their own into a sale line that is gone, whatever the method.
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    db.insert("return2", {{"return_no", back}, {"sp_rec_no", 900}});
    EXPECT_EQ(marked_after_step(), 1) << "a line brought back into a sale line that is gone";
    const int sold = db.insert("c_order1", {{"order_no", bill}});
    db.exec("UPDATE return2 SET sp_rec_no = ? WHERE sp_rec_no = 900", {sold});
    EXPECT_EQ(marked_after_step(), 0) << "into a live sale line";
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 1) << "into a line of a cancelled bill";
}

/// A batch that a godown move made takes its move's item, number, MRP and godown where an earlier version
/// left it apart, and the books are marked for a stock correction at their next opening.
TEST_F(Upgrade, MovedBatchesTakeTheirMovesItemAndGodown) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("moved_batches_follow"); };
    const int tin = db.insert("product1", {{"item_name", "TIN"}});
    const int lead = db.insert("product1", {{"item_name", "LEAD"}});
    const int made = db.insert("purch1", {{"item_code", tin}});
    db.exec("UPDATE purch1 SET rec_type = 'T', batch = 'T1', godown_no = 2 WHERE p_rec_no = ?", {made});
    db.exec("INSERT INTO bpurch1 SELECT p.*, '' FROM purch1 p WHERE p_rec_no = ?", {made});
    const int transfer =
        db.insert("gud_tran", {{"item_code", tin}, {"batch", "T1"}, {"to_cd", 2}, {"n_p_rec_no", made}});
    EXPECT_EQ(marked_after_step(), 0) << "the batch agrees with its move";
    db.exec("SET @stock_posted = 1");
    db.exec("UPDATE gud_tran SET item_code = ?, batch = 'L1', to_cd = 3 WHERE t_rec_no = ?",
            {lead, transfer});
    db.exec("SET @stock_posted = NULL");
    EXPECT_EQ(marked_after_step(), 1) << "the move changed in place";
    for (const char* table : {"purch1", "bpurch1"})
        EXPECT_EQ(db.value<QString>(std::string("SELECT CONCAT_WS('|', item_code, batch, godown_no) FROM ") +
                                        table + " WHERE p_rec_no = ?",
                                    {made}),
                  QString("%1|L1|3").arg(lead))
            << table;
    EXPECT_EQ(marked_after_step(), 0) << "once its batch took it";
}

/// A sale of tin that drew on the batch a move made, the move then turned to lead by another program under an
/// earlier version: the draw waits on no batch and the books are corrected once; a draw of tin on a moved
/// batch of tin is left.
TEST_F(Upgrade, DrawsLeftOnAMoveTurnedToAnotherItemWaitOnNoBatch) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("draws_left_on_moves_to_another");
    };
    const int tin = db.insert("product1", {{"item_name", "TIN"}});
    const int lead = db.insert("product1", {{"item_name", "LEAD"}});
    const int made = db.insert("purch1", {{"item_code", tin}});
    db.exec("UPDATE purch1 SET rec_type = 'T', batch = 'T1' WHERE p_rec_no = ?", {made});
    const int line = db.insert("c_order1", {{"item_code", tin}});
    db.exec("SET @stock_posted = 1");
    const int draw = db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", made}});
    db.exec("SET @stock_posted = NULL");
    const auto drawn_on = [&] {
        return db.value<int>("SELECT p_rec_no FROM c_order3 WHERE auto_id = ?", {draw});
    };
    EXPECT_EQ(marked_after_step(), 0) << "the batch holds the item the sale takes out";
    EXPECT_EQ(drawn_on(), made);
    db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {lead, made});
    EXPECT_EQ(marked_after_step(), 1) << "the batch turned to lead";
    EXPECT_EQ(drawn_on(), 0);
    EXPECT_EQ(marked_after_step(), 0) << "once the draw waits on no batch";
}

/// Books holding the batch of a part taken apart from goods kept on a cancelled bill whose loose units stand
/// apart from its packs in its strips, as an earlier strip-size correction left it (caps in strips of 25: -4
/// packs and -24 units), are corrected once at their next opening; such a batch whose units agree, and one
/// whose bill is live, are left.
TEST_F(Upgrade, PartsOfGoodsKeptOnCancelledBillsResizedAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("parts_of_goods_kept"); };
    const int item = db.insert("product1", {{"item_name", "CAP"}});
    const int bill = db.insert("c_order", {{"bil_status", 'X'}});
    const int back = db.insert("return1", {{"salepur", 'J'}, {"with_bill", 'Y'}, {"order_no", bill}});
    const int part = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET rec_type = 'J', boxsize = 25, stock = -4, stock1 = -100 WHERE p_rec_no = ?",
            {part});
    db.insert("conv_stk",
              {{"etype", 'R'}, {"conv_id", back}, {"nature", 'I'}, {"item_code", item}, {"p_rec_no", part}});
    EXPECT_EQ(marked_after_step(), 0) << "its units agree with its packs";
    db.exec("UPDATE purch1 SET stock1 = -24 WHERE p_rec_no = ?", {part});
    EXPECT_EQ(marked_after_step(), 1) << "left at its old strips";
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "its bill live";
}

/// Goods that a return of branch 2 took back into godown 3 and took apart under an earlier version stood on
/// no branch, their parts' batches in no godown: the conversions take branch 2 and the parts' batch, on both
/// sides, branch 2 and godown 3; a stand-alone conversion and a part already placed keep theirs, and no
/// figure is marked for a correction.
TEST_F(Upgrade, GoodsTakenApartTakeTheirReturnsBranchAndGodown) {
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", 'S'}, {"br_code", 2}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"godown_no", 3}});
    const int part = db.insert("purch1", {{"item_code", item}, {"rec_type", 'J'}});
    db.exec("INSERT INTO bpurch1 SELECT p.*, '' FROM purch1 p WHERE p_rec_no = ?", {part});
    const int placed = db.insert("purch1", {{"item_code", item}, {"rec_type", 'J'}, {"godown_no", 5}});
    for (const auto& [nature, batch] : {std::pair('O', 0), {'I', part}, {'I', placed}}) {
        const int conversion = db.insert(
            "conv_stk", {{"nature", nature}, {"etype", 'R'}, {"conv_id", back}, {"item_code", item}});
        db.exec("UPDATE conv_stk SET s_rec_no = ?, p_rec_no = ? WHERE c_rec_no = ?",
                {line, batch, conversion});
    }
    db.insert("conv_stk", {{"nature", 'O'}, {"etype", ' '}, {"conv_id", back}, {"item_code", item}});

    EXPECT_EQ(marks_for_stock_correction("taken_apart_on_their_returns_branch"), 0);
    const auto placing = [&](const std::string& columns, const std::string& table) {
        std::vector<std::string> placed;
        for (const QString& row :
             db.all<QString>("SELECT CONCAT_WS('|', " + columns + ") FROM " + table + " ORDER BY 1"))
            placed.push_back(row.toStdString());
        return placed;
    };
    EXPECT_THAT(placing("c_rec_no, TRIM(etype), nature, br_code", "conv_stk"),
                ElementsAre(EndsWith("R|O|2"), EndsWith("R|I|2"), EndsWith("R|I|2"), EndsWith("|O|0")));
    EXPECT_THAT(placing("p_rec_no, br_code, godown_no", "purch1"),
                ElementsAre(EndsWith("|2|3"), EndsWith("|0|5")));
    EXPECT_THAT(placing("p_rec_no, br_code, godown_no", "bpurch1"), ElementsAre(EndsWith("|2|3")));
}

/// Books holding a transfer that gave the batch it made more than it drew on batches, or that took goods into
/// a batch holding no stock, are marked for a stock correction at their next opening.
TEST_F(Upgrade, TransfersMovedByEarlierRulesAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("transfers_move_what"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int source = db.insert("purch1", {{"item_code", item}});
    const int made = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 20, rec_type = 'T' WHERE p_rec_no = ?", {made});
    const int transfer = db.insert("gud_tran", {{"item_code", item}, {"quantity", 20}, {"n_p_rec_no", made}});
    const int draw = db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", transfer}, {"p_rec_no", source}});
    db.exec("UPDATE c_order3 SET quantity = 20 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0);

    // 12 of the 20 were found on a batch.
    db.exec("UPDATE c_order3 SET quantity = 12 WHERE auto_id = ?", {draw});
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", transfer}, {"p_rec_no", 0}, {"quantity", 8}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("DELETE FROM c_order3 WHERE p_rec_no = 0");
    db.exec("UPDATE c_order3 SET quantity = 20 WHERE auto_id = ?", {draw});
    // The batch it made holds no stock.
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {made});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding draws on a batch by a line of another box, whose loose units were taken by the line's box,
/// are corrected once at their next opening.
TEST_F(Upgrade, LooseUnitsDrawnByAnotherBoxAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("loose_units_drawn_by"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"boxsize", 12}});
    const int line = db.insert("c_order1", {{"item_code", item}, {"boxsize", 12}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 3}});
    EXPECT_EQ(marked_after_step(), 0);
    // A line of box 1 on the batch of 12, and a transfer, which counts by a box of 1, on it.
    db.exec("UPDATE c_order1 SET boxsize = 0 WHERE s_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE c_order1 SET boxsize = 12 WHERE s_rec_no = ?", {line});
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", 1}, {"p_rec_no", batch}, {"quantity", 1}});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a live bill paid all in cash to a cash account other than the company's, or a live purchase
/// whose voucher number a voucher line bears, may have kept their running totals by the order in which their
/// rows came, and are corrected once at their next opening.
TEST_F(Upgrade, TotalsThatTheOrderOfTheirRowsDecidedAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("totals_follow_settings", "correct_balances");
    };
    const int till = db.insert("led_dbf", {{"ledname", "TILL 2"}, {"org_group", "14"}});
    const int bill = db.insert("c_order", {{"ledcode", till}});
    db.exec("UPDATE c_order SET total = 300, cash = 100 WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE c_order SET cash = 300 WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0);

    const int purchase = db.insert("purchase", {{"vno", 0}});
    db.insert("vouchar", {{"vno", 0}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE purchase SET vno = 9 WHERE pno = ?", {purchase});
    EXPECT_EQ(marked_after_step(), 0);
    db.insert("vouchar", {{"vno", 9}});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a payment, or a return or note posted, before the year's first day, as the year's carry
/// brings them over, counted them in their running totals and are corrected once at their next opening.
TEST_F(Upgrade, DocumentsOfTheYearBeforeAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("carried_documents_post_nothing", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int payment = db.insert("draft", {{"date", "20250401"}});
    const int note = db.insert("return1", {{"salepur", 'L'}, {"date", "20250402"}});
    const int sent_back =
        db.insert("return1", {{"salepur", 'P'}, {"date", "20250320"}, {"cn_date", "20250405"}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [table, key, column, number] : {std::tuple("draft", "d_rec_no", "date", payment),
                                                     {"return1", "return_no", "date", note},
                                                     {"return1", "return_no", "cn_date", sent_back}}) {
        db.exec(std::string("UPDATE ") + table + " SET " + column + " = '20250331' WHERE " + key + " = ?",
                {number});
        EXPECT_EQ(marked_after_step(), 1) << table << " " << column;
        db.exec(std::string("UPDATE ") + table + " SET " + column + " = '20250405' WHERE " + key + " = ?",
                {number});
    }
    // A return waiting for its credit note is posted on that note's day, not its own.
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding what the carry never brings, dated or credited before the year's first day, left it out of
/// their running totals, which now count it, and are corrected once at their next opening: goods taken back
/// beside a sale bill, and a sale or purchase return or a note that no carry link names. Such a return inside
/// its bill, cancelled, of the year, or a copy that the carry linked is left alone.
TEST_F(Upgrade, ReturnsTheCarryNeverBringsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_the_carry_never_brings", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int beside = db.insert("return1", {{"salepur", 'J'}, {"with_bill", 'N'}, {"date", "20250401"}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return1 SET date = '20250331' WHERE return_no = ?", {beside});
    EXPECT_EQ(marked_after_step(), 1);
    for (const char* other : {"with_bill = 'Y'", "status = 'X'", "salepur = 'K'"}) {
        db.exec(std::string("UPDATE return1 SET ") + other + " WHERE return_no = ?", {beside});
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 SET with_bill = 'N', status = '', salepur = 'J' WHERE return_no = ?",
                {beside});
    }
    db.exec("UPDATE return1 SET date = '20250401' WHERE return_no = ?", {beside});
    const int sent_back = db.insert(
        "return1", {{"salepur", 'P'}, {"credit_nt", 1}, {"date", "20250320"}, {"cn_date", "20250401"}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return1 SET cn_date = '20250331' WHERE return_no = ?", {sent_back});
    EXPECT_EQ(marked_after_step(), 1);
    db.insert("l_y_file", {{"ent_type", "R1"}, {"l_y_code", 7}, {"curr_rec", sent_back}});
    EXPECT_EQ(marked_after_step(), 0);
    const int note = db.insert("return1", {{"salepur", 'X'}, {"date", "20250331"}});
    EXPECT_EQ(marked_after_step(), 1);
    db.insert("l_y_file", {{"ent_type", "R1"}, {"l_y_code", 8}, {"curr_rec", note}});
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding a payment or receipt dated before the year's first day that no carry link names left it out
/// of their running totals, which now count it, and are corrected once at their next opening; a payment of
/// the year, or a copy that the carry linked, is left alone.
TEST_F(Upgrade, MoneyTheCarryNeverBringsIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_the_carry_never_brings", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int receipt = db.insert("draft", {{"dd_nature", 'I'}, {"date", "20250401"}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE draft SET date = '20250331' WHERE d_rec_no = ?", {receipt});
    EXPECT_EQ(marked_after_step(), 1);
    db.insert("l_y_file", {{"ent_type", "R1"}, {"l_y_code", 7}, {"curr_rec", receipt}});
    EXPECT_EQ(marked_after_step(), 1);
    db.insert("l_y_file", {{"ent_type", "DR"}, {"l_y_code", 7}, {"curr_rec", receipt}});
    EXPECT_EQ(marked_after_step(), 0);
}

/// What other documents set against a note cancelled by an earlier version becomes their advance, as a cancel
/// now leaves it, and books holding such a note, a cancelled note's own splits or a debit note's splits are
/// corrected once at their next opening; a live credit note's splits are left alone.
TEST_F(Upgrade, NotesThatSettleNothingAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("notes_that_settle_nothing", "correct_balances");
    };
    const auto note = [&](char salepur, int credit_nt, const char* status) {
        return db.insert("return1", {{"salepur", salepur}, {"credit_nt", credit_nt}, {"status", status}});
    };
    const auto split = [&](int settling, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", 'R'},
                                     {"v_rec_no", settling},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 100}});
    };
    const auto item_of = [&](int rct_rec_no) {
        return db.value<QString>("SELECT CONCAT(sorc_type, sorc_rec) FROM rct_det WHERE rct_rec_no = ?",
                                 {rct_rec_no});
    };
    const int credit = note('L', 1, "");
    const int live_debit = note('L', 0, "");
    const int against_live = split(credit, 'R', live_debit);
    split(credit, 'P', 7);
    EXPECT_EQ(marked_after_step(), 0);
    EXPECT_EQ(item_of(against_live), QString("R%1").arg(live_debit));

    const int cancelled_debit = note('X', 0, "X");
    const int against_cancelled = split(credit, 'R', cancelled_debit);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(item_of(against_cancelled), "A0");
    EXPECT_EQ(item_of(against_live), QString("R%1").arg(live_debit));
    EXPECT_EQ(marked_after_step(), 0);

    for (const auto& [salepur, credit_nt, status] :
         std::vector<std::tuple<char, int, const char*>>{{'L', 1, "X"}, {'L', 0, ""}, {'X', 0, ""}}) {
        const int own = split(note(salepur, credit_nt, status), 'P', 7);
        EXPECT_EQ(marked_after_step(), 1) << salepur << credit_nt << status;
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {own});
    }
}

/// A purchase's split that an earlier version made its advance, when a note that the purchase was set against
/// went, is taken out, and books that held one are corrected once at their next opening; a purchase's splits
/// against items, and another document's advance, are left alone.
TEST_F(Upgrade, PurchasesKeepNoAdvance) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_keep_no_advance", "correct_balances");
    };
    const auto split = [&](char vrec_type, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", 5},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    const int against_note = split('P', 'R', 3);
    const int payments_advance = split('D', 'A', 0);
    EXPECT_EQ(marked_after_step(), 0);
    split('P', 'A', 0);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<int>("SELECT rct_rec_no FROM rct_det ORDER BY 1"),
              (std::vector<int>{against_note, payments_advance}));
    EXPECT_EQ(marked_after_step(), 0);
}

/// What a purchase set against another purchase that is cancelled or gone is taken out, and books that held
/// one are corrected once at their next opening; its split against a live purchase, and a payment's against a
/// cancelled one (its window releases those), are left alone.
TEST_F(Upgrade, PurchasesSetAgainstPurchasesGoneLetTheirSplitsGo) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_purchases_gone", "correct_balances");
    };
    const auto purchase = [&](const char* inv_stat) {
        return db.insert("purchase", {{"invval", 100}, {"inv_stat", inv_stat}});
    };
    const auto split = [&](char vrec_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", 5},
                                     {"sorc_type", 'P'},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    const int live = purchase("");
    const int cancelled = purchase("X");
    const int against_live = split('P', live);
    const int payment = split('D', cancelled);
    EXPECT_EQ(marked_after_step(), 0);
    split('P', cancelled);
    split('P', cancelled + 1);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<int>("SELECT rct_rec_no FROM rct_det ORDER BY 1"),
              (std::vector<int>{against_live, payment}));
    EXPECT_EQ(marked_after_step(), 0);
}

/// What was set against an opening bill no longer stored becomes its settling document's advance, and a
/// purchase's split against one goes, its books corrected once at their next opening; splits against a live
/// opening bill are left alone. The second step does the same for the bills that the account window dropped
/// since, and has the paid figures that any such split raised corrected too.
TEST_F(Upgrade, SplitsAgainstOpeningBillsGoneBecomeAdvances) {
    for (const char* name :
         {"splits_against_opening_bills_gone", "opening_bills_dropped_with_their_splits"}) {
        SCOPED_TRACE(name);
        const bool marks_every_split = std::string_view(name).starts_with("opening");
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM op_date");
        const auto marked_after_step = [&] { return marks_for_stock_correction(name, "correct_balances"); };
        const int bill = db.insert("op_date", {{"ledcode", 150}, {"bill_no", "A/1"}, {"amount", 500}});
        const auto split = [&](char vrec_type, int item) {
            return db.insert("rct_det", {{"vrec_type", vrec_type},
                                         {"v_rec_no", 5},
                                         {"sorc_type", 'O'},
                                         {"sorc_rec", item},
                                         {"amount", 60}});
        };
        const int against_live = split('R', bill);
        const int receipt = split('D', bill + 1);
        EXPECT_EQ(marked_after_step(), marks_every_split ? 1 : 0);
        const auto kept = [&] {
            return db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1");
        };
        const std::vector<SplitItem> left{{against_live, "O", bill}, {receipt, "A", 0}};
        EXPECT_EQ(kept(), left);
        split('P', bill + 2);
        EXPECT_EQ(marked_after_step(), 1);
        EXPECT_EQ(kept(), left);
        EXPECT_EQ(marked_after_step(), 0);
    }
}

/// What a receipt, payment, note or voucher line set against a sale, purchase or note no longer stored
/// becomes its advance, and a purchase's split against one goes, its books corrected once at their next
/// opening; splits against documents that stand are left alone.
TEST_F(Upgrade, SplitsAgainstDocumentsGoneBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_documents_gone", "correct_balances");
    };
    const std::map<char, int> standing{{'S', db.insert("c_order", {{"total", 500}})},
                                       {'P', db.insert("purchase", {{"invval", 500}})},
                                       {'R', db.insert("return1", {{"amount", 500}})}};
    const auto split = [&](char vrec_type, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", 5},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    std::vector<SplitItem> left;
    for (const auto& [type, item] : standing)
        left.push_back({split('D', type, item), QString(type), item});
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [vrec_type, sorc_type] : {std::pair{'D', 'S'}, {'V', 'P'}, {'R', 'R'}, {'C', 'S'}})
        left.push_back({split(vrec_type, sorc_type, standing.at(sorc_type) + 1), "A", 0});
    split('P', 'S', standing.at('S') + 1);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A draft's split by the number of its draft, its item and its amount.
struct DraftSplit {
    int v_rec_no = 0;
    QString sorc_type;
    Decimal amount;
    bool operator==(const DraftSplit&) const = default;
};
DB_ROW(DraftSplit, v_rec_no, sorc_type, amount)

/// A payment ('O') or receipt of `party`, as another program may store it, with `set` of it set against a
/// bill (or, by `item` 'A', on account) where it is above 0.
int stored_draft(db::Connection& db, char nature, int party, Decimal amount, const char* date, Decimal set,
                 char status = ' ', char item = 'S') {
    const int number = db.insert("draft", {{"dd_nature", nature},
                                           {nature == 'O' ? "paid_to" : "paid_by", party},
                                           {"amount", amount},
                                           {"date", date},
                                           {"dd_status", status}});
    if (set > 0)
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", number},
                              {"sorc_type", item},
                              {"sorc_rec", item == 'A' ? 0 : 9},
                              {"amount", set}});
    return number;
}

/// A payment or receipt of the year of a bill-wise party that sets nothing against its items and keeps no
/// advance (saved while the party was kept by its balance alone) keeps its whole amount as its advance, its
/// books corrected once; a cancelled one, a blank cheque, the year's carried copy, one already split and one
/// of a party kept by its balance stay as they are.
TEST_F(Upgrade, MoneyOfABillWisePartySetAgainstNothingBecomesItsAdvance) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_of_a_party_kept_by_its_balance", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int kiran = db.insert("led_dbf", {{"ledname", "Kiran"}, {"balmthd", "B"}});
    const int chetan = db.insert("led_dbf", {{"ledname", "Chetan"}, {"balmthd", "O"}});
    const auto draft = [&](char nature, int party, Decimal amount, const char* date, char status = ' ') {
        return db.insert("draft", {{"dd_nature", nature},
                                   {nature == 'O' ? "paid_to" : "paid_by", party},
                                   {"amount", amount},
                                   {"date", date},
                                   {"dd_status", status}});
    };
    const int split = draft('I', kiran, 300, "20250505");
    db.insert(
        "rct_det",
        {{"vrec_type", 'D'}, {"v_rec_no", split}, {"sorc_type", 'S'}, {"sorc_rec", 9}, {"amount", 300}});
    draft('I', kiran, 70, "20250511", 'X');
    draft('O', kiran, 0, "20250512");
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", draft('I', kiran, 90, "20250301")}});
    draft('I', chetan, 80, "20250510");
    EXPECT_EQ(marked_after_step(), 0);
    const int received = draft('I', kiran, 100, "20250510");
    const int paid = draft('O', kiran, 40, "20250515");
    EXPECT_EQ(marked_after_step(), 1);
    const std::vector<DraftSplit> expected{{split, "S", 300}, {received, "A", 100}, {paid, "A", 40}};
    const auto splits = [&] {
        return db.all<DraftSplit>(
            "SELECT v_rec_no, sorc_type, amount FROM rct_det WHERE vrec_type = 'D' ORDER BY v_rec_no");
    };
    EXPECT_EQ(splits(), expected);
    EXPECT_EQ(marked_after_step(), 0);
    EXPECT_EQ(splits(), expected);
    // Money resumed or moved since, with nothing set, is given its advance by the later step alike.
    db.exec("DELETE FROM rct_det WHERE sorc_type = 'A'");
    const auto marked_after_later_step = [&] {
        return marks_for_stock_correction("money_resumed_or_moved_with_nothing_set", "correct_balances");
    };
    EXPECT_EQ(marked_after_later_step(), 1);
    EXPECT_EQ(splits(), expected);
    EXPECT_EQ(marked_after_later_step(), 0);
    EXPECT_EQ(splits(), expected);
}

/// What the splits of a bill-wise party's payment or receipt leave of its amount becomes its advance, the
/// drafts' figures corrected once: money set in part while the party was kept by its balance, or made live
/// again with splits short of it (the later step). Money wholly set, cancelled, carried, of a party kept by
/// its balance, or with no split at all (step 90's), stays.
TEST_F(Upgrade, WhatTheSplitsOfABillWisePartysMoneyLeaveBecomesItsAdvance) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_partly_set_while_kept_by_its_balance", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int kiran = db.insert("led_dbf", {{"ledname", "Kiran"}, {"balmthd", "B"}});
    const int chetan = db.insert("led_dbf", {{"ledname", "Chetan"}, {"balmthd", "O"}});
    const auto draft = [&](char nature, int party, Decimal amount, const char* date, Decimal set,
                           char status = ' ') {
        return stored_draft(db, nature, party, amount, date, set, status);
    };
    const int whole = draft('I', kiran, 300, "20250505", 300);
    const int cancelled = draft('I', kiran, 70, "20250511", 20, 'X');
    const int carried = draft('I', kiran, 90, "20250301", 10);
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", carried}});
    const int his = draft('I', chetan, 80, "20250510", 30);
    const int unsplit = draft('I', kiran, 60, "20250512", 0);
    EXPECT_EQ(marked_after_step(), 0);
    const int received = draft('I', kiran, 100, "20250510", 25);
    const int paid = draft('O', kiran, 40, "20250515", 10);
    EXPECT_EQ(marked_after_step(), 1);
    const std::vector<DraftSplit> expected{{whole, "S", 300}, {cancelled, "S", 20}, {carried, "S", 10},
                                           {his, "S", 30},    {received, "A", 75},  {received, "S", 25},
                                           {paid, "A", 30},   {paid, "S", 10}};
    const auto splits = [&] {
        return db.all<DraftSplit>("SELECT v_rec_no, sorc_type, amount FROM rct_det WHERE vrec_type = 'D' "
                                  "ORDER BY v_rec_no, sorc_type");
    };
    EXPECT_EQ(splits(), expected);
    EXPECT_FALSE(db.exists("SELECT 1 FROM rct_det WHERE v_rec_no = ?", {unsplit}));
    EXPECT_EQ(marked_after_step(), 0);
    EXPECT_EQ(splits(), expected);
    // Money made live again since by another program with splits short of it is given the rest by the later
    // step alike.
    db.exec("DELETE FROM rct_det WHERE sorc_type = 'A'");
    const auto marked_after_later_step = [&] {
        return marks_for_stock_correction("money_made_live_again_with_splits_short_of_it",
                                          "correct_balances");
    };
    EXPECT_EQ(marked_after_later_step(), 1);
    EXPECT_EQ(splits(), expected);
    EXPECT_FALSE(db.exists("SELECT 1 FROM rct_det WHERE v_rec_no = ?", {unsplit}));
    EXPECT_EQ(marked_after_later_step(), 0);
    EXPECT_EQ(splits(), expected);
}

/// Books holding a payment or receipt whose figure of what it set falls short of its splits, as a blank
/// cheque realised for another party was left, are corrected once at their next opening; a payment whose
/// figure is its splits' and a blank cheque with neither mark nothing. The step changes no row.
TEST_F(Upgrade, PaymentsSettingOtherThanTheirFigureSaysAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("payments_using_what_their_splits_set", "correct_balances");
    };
    const int kiran = db.insert("led_dbf", {{"ledname", "Kiran"}, {"balmthd", "B"}});
    const auto draft = [&](Decimal amount, Decimal used, Decimal split) {
        const int number = db.insert(
            "draft", {{"dd_nature", 'O'}, {"paid_to", kiran}, {"amount", amount}, {"adj_amt", used}});
        if (split > 0)
            db.insert("rct_det", {{"vrec_type", 'D'},
                                  {"v_rec_no", number},
                                  {"sorc_type", 'A'},
                                  {"sorc_rec", 0},
                                  {"amount", split}});
        return number;
    };
    draft(300, 300, 300);
    draft(0, 0, 0);
    EXPECT_EQ(marked_after_step(), 0);
    const int realised = draft(500, 0, 500);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.value<int>("SELECT adj_amt FROM draft WHERE d_rec_no = ?", {realised}), 0);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 2);
}

/// Books holding a receipt set against a purchase, or a payment against a bill, or a voucher line crediting a
/// party against a purchase, whose paid figure another program raised, are corrected once at their next
/// opening; a payment against a purchase, a receipt against a bill, a receipt's advance, a line debiting the
/// party against the purchase and a line that the purchase made mark nothing. The step changes no row.
TEST_F(Upgrade, MoneySetAgainstAnItemOnItsOwnSideIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_on_its_items_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}});
    const int bill = db.insert("c_order", {{"ledcode", hema}, {"total", 1000}, {"paid_amt", 200}});
    const int bought = db.insert("purchase", {{"ledcode", hema}, {"invval", 300}, {"paid_amt", 200}});
    const auto split = [&](char nature, char item_type, int item) {
        return money_of_one_party_set_against(hema, nature, item_type, item);
    };
    split('O', 'P', bought);
    split('I', 'S', bill);
    split('I', 'A', 0);
    EXPECT_EQ(marked_after_step(), 0);
    const int received = split('I', 'P', bought);
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {received});
    EXPECT_EQ(marked_after_step(), 0);
    const int paid = split('O', 'S', bill);
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {paid});
    // Voucher lines: one crediting her against the purchase marks, one debiting her against it does not,
    // nor one that the purchase made for itself.
    expect_only_a_line_crediting_the_party_marks(hema, 'P', bought, marked_after_step);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 6);
    EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM purchase WHERE pno = ?", {bought}), 200_d);
}

/// Books holding a receipt or a voucher line crediting a party set against an opening bill or the opening
/// balance in the party's credit, or a payment or a line debiting it against one in its debit, are corrected
/// once at their next opening; money set against an opening on the other side of the account, a bill of no
/// nature of its own taken on the party's opening side, and a line that a purchase made mark nothing. The
/// step changes no row.
TEST_F(Upgrade, MoneySetAgainstAnOpeningOnItsOwnSideIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_on_its_openings_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const auto bill = [&](const char* nature) {
        return db.insert("op_date",
                         {{"ledcode", hema}, {"bill_no", "OB"}, {"amount", 500}, {"nature", nature}});
    };
    const int in_credit = bill("C");
    const int in_debit = bill("D");
    const int of_no_nature = bill(" ");
    const auto split = [&](char nature, char item_type, int item) {
        return money_of_one_party_set_against(hema, nature, item_type, item);
    };
    split('I', 'O', in_debit);
    split('I', 'O', of_no_nature);
    split('O', 'O', in_credit);
    split('I', 'L', hema);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [nature, item_type, item] : {std::tuple('I', 'O', in_credit),
                                                  {'O', 'O', in_debit},
                                                  {'O', 'O', of_no_nature},
                                                  {'O', 'L', hema}}) {
        SCOPED_TRACE((std::string{nature, ' ', item_type}));
        const int made = split(nature, item_type, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    expect_only_a_line_crediting_the_party_marks(hema, 'O', in_credit, marked_after_step);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 7);
}

/// Books holding a payment, receipt, note or voucher line set against an opening bill or the opening balance
/// of another party are corrected once at their next opening; the party's own money, a note raised against
/// the opening's party, a purchase's own split and a split against an opening bill no longer stored mark
/// nothing. The step changes no row.
TEST_F(Upgrade, MoneySetAgainstAnotherPartysOpeningIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_set_against_another_partys_opening", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int ravi = db.insert("led_dbf", {{"ledname", "Ravi"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int hemas =
        db.insert("op_date", {{"ledcode", hema}, {"bill_no", "OB"}, {"amount", 500}, {"nature", "D"}});
    const auto receipt = [&](int party) {
        return db.insert("draft",
                         {{"dd_nature", 'I'}, {"paid_by", party}, {"amount", 200}, {"adj_amt", 200}});
    };
    const auto note = [&](int party, int against) {
        return db.insert("return1",
                         {{"ledcode", party}, {"salepur", 'X'}, {"credit_nt", 1}, {"against", against}});
    };
    const auto split = [&](char settler_type, int settler, char item_type, int item) {
        return db.insert("rct_det", {{"vrec_type", settler_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", item_type},
                                     {"sorc_rec", item},
                                     {"amount", 200}});
    };
    split('D', receipt(hema), 'O', hemas);
    split('D', receipt(hema), 'L', hema);
    split('C', note(ravi, hema), 'O', hemas);
    split('P', db.insert("purchase", {{"ledcode", ravi}}), 'O', hemas);
    split('D', receipt(ravi), 'O', hemas + 100);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [settler_type, settler, item_type, item] :
         {std::tuple('D', receipt(ravi), 'O', hemas),
          {'D', receipt(ravi), 'L', hema},
          {'C', note(ravi, 0), 'O', hemas},
          {'V', db.insert("vouchar", {{"ledcode", ravi}, {"cr_dr", 'C'}, {"amount", 200}}), 'L', hema}}) {
        SCOPED_TRACE((std::string{settler_type, ' ', item_type}));
        const int made = split(settler_type, settler, item_type, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 5);
}

/// Books holding a live note set against a bill, purchase, opening bill or the opening balance of the party
/// it is raised against, not its own, are corrected once at their next opening. The note's own party's
/// items, a cancelled note, a receipt of another party and a note against a third party's bill mark
/// nothing. The step changes no row.
TEST_F(Upgrade, NotesSetAgainstTheItemsOfThePartyTheyAreRaisedAgainstAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("notes_against_the_items_of_the_party_they_are_raised_against",
                                          "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int ravi = db.insert("led_dbf", {{"ledname", "Ravi"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int hemas_bill = db.insert("c_order", {{"ledcode", hema}, {"total", 500}});
    const int hemas_purchase = db.insert("purchase", {{"ledcode", hema}, {"invval", 500}});
    const int hemas_opening = db.insert("op_date", {{"ledcode", hema}, {"bill_no", "OB"}, {"amount", 500}});
    const int ravis_bill = db.insert("c_order", {{"ledcode", ravi}, {"total", 500}});
    const int kalas_bill = db.insert("c_order", {{"ledcode", kala}, {"total", 500}});
    const auto note = [&](const char* status) {
        return db.insert(
            "return1",
            {{"ledcode", ravi}, {"salepur", 'X'}, {"credit_nt", 1}, {"against", hema}, {"status", status}});
    };
    const auto split = [&](char settler_type, int settler, char item_type, int item) {
        return db.insert("rct_det", {{"vrec_type", settler_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", item_type},
                                     {"sorc_rec", item},
                                     {"amount", 100}});
    };
    split('R', note(""), 'S', ravis_bill);
    split('R', note(""), 'S', kalas_bill);
    split('R', note("X"), 'S', hemas_bill);
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", ravi}}), 'S', hemas_bill);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [settler_type, item_type, item] : {std::tuple('R', 'S', hemas_bill),
                                                        {'C', 'P', hemas_purchase},
                                                        {'R', 'O', hemas_opening},
                                                        {'B', 'L', hema}}) {
        SCOPED_TRACE((std::string{settler_type, ' ', item_type}));
        const int made = split(settler_type, note(""), item_type, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 4);
}

/// Kala was merged into Lina by an earlier version: his receipt of 400 and our payment to him of 300, set
/// against Lina's bill of 1,000 and her purchase of 900 while they were apart, are now Lina's, and take 400
/// and 300 from them, but the merge left the bill and the purchase paid 0 on both sides: the books are
/// corrected once. With the figures at 400 and 300 nothing is marked. The step changes no row.
TEST_F(Upgrade, PaidFiguresOfAMergedAccountApartFromTheirSplitsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("paid_figures_of_merged_accounts_apart_from_their_splits",
                                          "correct_balances");
    };
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int bill = db.insert("c_order", {{"ledcode", lina}, {"total", 1000}, {"paid_amt", 400}});
    const int bought = db.insert("purchase", {{"ledcode", lina}, {"invval", 900}, {"paid_amt", 300}});
    db.insert("bsales", {{"order_no", bill}, {"ledcode", lina}, {"total", 1000}, {"paid_amt", 400}});
    db.insert("bpurchase", {{"pno", bought}, {"ledcode", lina}, {"invval", 900}, {"paid_amt", 300}});
    const auto split = [&](int settler, char sorc_type, int item, int amount) {
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", settler},
                              {"sorc_type", sorc_type},
                              {"sorc_rec", item},
                              {"amount", amount}});
    };
    split(db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", lina}}), 'S', bill, 400);
    split(db.insert("draft", {{"dd_nature", 'O'}, {"paid_to", lina}}), 'P', bought, 300);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [table, key, right] : {std::tuple("c_order", "order_no", 400),
                                            {"bsales", "order_no", 400},
                                            {"purchase", "pno", 300},
                                            {"bpurchase", "pno", 300}}) {
        SCOPED_TRACE(table);
        const int item = std::string(key) == "pno" ? bought : bill;
        db.exec(std::string("UPDATE ") + table + " SET paid_amt = 0 WHERE " + key + " = ?", {item});
        EXPECT_EQ(marked_after_step(), 1);
        db.exec(std::string("UPDATE ") + table + " SET paid_amt = ? WHERE " + key + " = ?", {right, item});
        EXPECT_EQ(marked_after_step(), 0);
    }
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(paid_amt) FROM c_order") +
                  db.value<Decimal>("SELECT SUM(paid_amt) FROM purchase"),
              700_d);
}

/// Kala was merged into Lina by an earlier version: his receipt of 400 and his voucher line of 100 crediting
/// him, set against Lina's OB/1 of 1,000 and her opening balance while they were apart, are now Lina's, but
/// the merge left her opening paid 0: the books are corrected once. Paid 500 nothing is marked, and nothing
/// beside them marks: a third party's receipt of 300 against OB/1, her own cancelled credit note and our
/// debit note to her against it, which take nothing. The step changes no row.
TEST_F(Upgrade, OpeningPaidFiguresOfAMergedAccountBelowTheirSplitsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_paid_figures_of_merged_accounts", "correct_balances");
    };
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int mina = db.insert("led_dbf", {{"ledname", "Mina"}, {"balmthd", "B"}, {"opbalnat", 'D'}});
    const int ob1 = db.insert("op_date", {{"ledcode", lina}, {"bill_no", "OB/1"}, {"amount", 1000}});
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item, int amount) {
        db.insert("rct_det", {{"vrec_type", vrec_type},
                              {"v_rec_no", settler},
                              {"sorc_type", sorc_type},
                              {"sorc_rec", item},
                              {"amount", amount}});
    };
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", mina}}), 'O', ob1, 300);
    for (const auto& [credit, status] : {std::pair(1, "X"), {0, ""}})
        split('R',
              db.insert("return1",
                        {{"ledcode", lina}, {"salepur", 'X'}, {"credit_nt", credit}, {"status", status}}),
              'O', ob1, 200);
    EXPECT_EQ(marked_after_step(), 0);
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", lina}}), 'O', ob1, 400);
    split('V', db.insert("vouchar", {{"ledcode", lina}, {"cr_dr", 'C'}, {"amount", 100}}), 'L', lina, 100);
    for (const auto& [paid, marked] : {std::pair(0, 1), {400, 1}, {500, 0}, {800, 0}}) {
        db.exec("UPDATE led_dbf SET ob_paid = ? WHERE ledcode = ?", {paid, lina});
        EXPECT_EQ(marked_after_step(), marked) << paid;
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 5);
}

/// Books holding a receipt, payment, voucher line or note of one party set against a live note of another
/// (Hema's receipt against our debit note to Ravi raised against her, among them) are corrected once at their
/// next opening; money of the note's own party, a purchase's own split and money against a cancelled note or
/// one no longer stored mark nothing. The step changes no row.
TEST_F(Upgrade, MoneySetAgainstAnotherPartysNoteIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_set_against_another_partys_note", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}});
    const int ravi = db.insert("led_dbf", {{"ledname", "Ravi"}, {"balmthd", "B"}});
    const auto note = [&](int party, const char* status) {
        return db.insert(
            "return1",
            {{"ledcode", party}, {"salepur", 'X'}, {"credit_nt", 0}, {"against", hema}, {"status", status}});
    };
    const int ravis = note(ravi, "");
    const auto split = [&](char settler_type, int settler, int item) {
        return db.insert("rct_det", {{"vrec_type", settler_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", 'R'},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", ravi}}), ravis);
    split('P', db.insert("purchase", {{"ledcode", hema}}), ravis);
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", hema}}), note(ravi, "X"));
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", hema}}), ravis + 100);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [settler_type, settler] :
         {std::pair('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", hema}})),
          {'D', db.insert("draft", {{"dd_nature", 'O'}, {"paid_to", hema}})},
          {'V', db.insert("vouchar", {{"ledcode", hema}, {"cr_dr", 'C'}, {"amount", 60}})},
          {'R', note(hema, "")}}) {
        SCOPED_TRACE(settler_type);
        const int made = split(settler_type, settler, ravis);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 4);
}

/// Books holding a receipt or a voucher line crediting a party set against a voucher line or a note standing
/// in the party's credit (a line crediting him, our credit note to him, a company's debit note), or a payment
/// or a line debiting him against one standing in his debit, are corrected once at their next opening; money
/// set against such an item on the other side of the account, against a return, and a line that a purchase
/// made mark nothing. The step changes no row.
TEST_F(Upgrade, MoneySetAgainstALineOrANoteOnItsOwnSideIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_on_its_lines_and_notes_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}});
    const auto line = [&](char side) {
        return db.insert("vouchar", {{"ledcode", hema}, {"cr_dr", side}, {"amount", 500}});
    };
    const auto note = [&](char kind, int credit) {
        return db.insert("return1", {{"ledcode", hema}, {"salepur", kind}, {"credit_nt", credit}});
    };
    const int crediting = line('C');
    const int debiting = line('D');
    const int our_credit_note = note('X', 1);
    const int our_debit_note = note('X', 0);
    const int their_credit_note = note('L', 1);
    const int their_debit_note = note('L', 0);
    const int sale_return = note('S', 0);
    const auto split = [&](char nature, char item_type, int item) {
        return money_of_one_party_set_against(hema, nature, item_type, item);
    };
    split('I', 'V', debiting);
    split('O', 'V', crediting);
    split('I', 'R', our_debit_note);
    split('I', 'R', their_credit_note);
    split('O', 'R', their_debit_note);
    split('O', 'R', our_credit_note);
    split('I', 'R', sale_return);
    split('O', 'R', sale_return);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [nature, item_type, item] : {std::tuple('I', 'V', crediting),
                                                  {'O', 'V', debiting},
                                                  {'I', 'R', our_credit_note},
                                                  {'I', 'R', their_debit_note},
                                                  {'O', 'R', our_debit_note},
                                                  {'O', 'R', their_credit_note}}) {
        SCOPED_TRACE((std::string{nature, ' ', item_type, ' '} + std::to_string(item)));
        const int made = split(nature, item_type, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    expect_only_a_line_crediting_the_party_marks(hema, 'V', crediting, marked_after_step);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 11);
}

/// Books holding a cancelled payment or receipt with splits, as another program may give it, are corrected
/// once at their next opening; a live one's splits and a cancelled one without splits mark nothing. The step
/// changes no row.
TEST_F(Upgrade, SplitsOfCancelledMoneyAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_of_cancelled_money", "correct_balances");
    };
    const auto draft = [&](const char* status) {
        return db.insert("draft",
                         {{"dd_nature", 'I'}, {"paid_by", 150}, {"amount", 200}, {"dd_status", status}});
    };
    const int live = draft("");
    const int cancelled = draft("X");
    draft("X");
    const auto split = [&](int settler) {
        return db.insert("rct_det", {{"vrec_type", 'D'},
                                     {"v_rec_no", settler},
                                     {"sorc_type", 'S'},
                                     {"sorc_rec", 1},
                                     {"amount", 200}});
    };
    split(live);
    EXPECT_EQ(marked_after_step(), 0);
    split(cancelled);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 2);
}

/// Books holding a live credit note set against an item on its own side of the party's account (ours to a
/// party against a purchase from him, a line crediting him or a company's debit note to us; a company's
/// credit note against our bill to it, a line debiting it or our debit note to it) are corrected once at
/// their next opening; a credit note set against an item on the other side, a cancelled one's split and a
/// debit note's own-side split, which took nothing before, mark nothing. The step changes no row.
TEST_F(Upgrade, CreditNotesSetAgainstItemsOnTheirOwnSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("credit_notes_on_their_items_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}});
    const auto note = [&](char kind, int credit, const char* status = "") {
        return db.insert("return1",
                         {{"ledcode", hema}, {"salepur", kind}, {"credit_nt", credit}, {"status", status}});
    };
    const int bill = db.insert("c_order", {{"ledcode", hema}, {"total", 500}});
    const int purchase = db.insert("purchase", {{"ledcode", hema}, {"invval", 500}});
    const int crediting = db.insert("vouchar", {{"ledcode", hema}, {"cr_dr", 'C'}, {"amount", 500}});
    const int debiting = db.insert("vouchar", {{"ledcode", hema}, {"cr_dr", 'D'}, {"amount", 500}});
    const int our_debit_note = note('X', 0);
    const int their_debit_note = note('L', 0);
    const auto split = [&](int settler, char item_type, int item) {
        return db.insert("rct_det", {{"vrec_type", 'R'},
                                     {"v_rec_no", settler},
                                     {"sorc_type", item_type},
                                     {"sorc_rec", item},
                                     {"amount", 100}});
    };
    // The windows' own shapes, a cancelled credit note's and a debit note's.
    split(note('X', 1), 'S', bill);
    split(note('X', 1), 'V', debiting);
    split(note('L', 1), 'P', purchase);
    split(note('L', 1), 'R', their_debit_note);
    split(note('X', 1, "X"), 'P', purchase);
    split(note('L', 0), 'P', purchase);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [kind, item_type, item] : {std::tuple('X', 'P', purchase),
                                                {'X', 'V', crediting},
                                                {'X', 'R', their_debit_note},
                                                {'L', 'S', bill},
                                                {'L', 'V', debiting},
                                                {'L', 'R', our_debit_note}}) {
        SCOPED_TRACE((std::string{kind, ' ', item_type, ' '} + std::to_string(item)));
        const int made = split(note(kind, 1), item_type, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 6);
}

/// Books holding a cancelled purchase with splits of its own, as another program may give it, are corrected
/// once at their next opening; a live purchase's splits, and splits against a cancelled one, mark nothing.
/// The step changes no row.
TEST_F(Upgrade, SplitsOfCancelledPurchasesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_of_cancelled_purchases", "correct_balances");
    };
    const auto purchase = [&](const char* status) {
        return db.insert("purchase", {{"ledcode", 150}, {"invval", 500}, {"inv_stat", status}});
    };
    const int live = purchase("");
    const int cancelled = purchase("X");
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 200}});
    };
    split('P', live, 'S', 1);
    split('D', 7, 'P', cancelled);
    EXPECT_EQ(marked_after_step(), 0);
    split('P', cancelled, 'S', 1);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 3);
}

/// A receipt, or a line crediting the party, set against goods back from a customer that reach her account,
/// and a payment, or a line debiting the party, set against goods sent back to a supplier that reach his, as
/// another program may write them, mark the books for the correction; money on the return's other side (a
/// refund of it), a line that a purchase made for itself, and a return that reaches no account mark nothing.
/// The step changes no row.
TEST_F(Upgrade, MoneySetAgainstAReturnOnItsOwnSideIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_on_its_returns_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}});
    const auto back = [&](char kind, int credit, const char* eff_ac, const char* with_bill) {
        return return_of(hema, kind, credit, eff_ac, with_bill);
    };
    const int from_customer = back('S', 1, "Y", "");
    const int beside_bill = back('J', 0, "", "");
    const int to_supplier = back('P', 1, "", "");
    const int unposted = back('S', 1, "", "");
    const int within_bill = back('J', 0, "", "Y");
    const auto by_draft = [&](char nature, int item) {
        const int number = db.insert("draft", {{"dd_nature", nature}, {"paid_to", hema}, {"paid_by", hema}});
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", number},
                              {"sorc_type", 'R'},
                              {"sorc_rec", item},
                              {"amount", 200}});
    };
    const auto by_line = [&](char side, const char* from_other, int item) {
        const int number = db.insert(
            "vouchar", {{"ledcode", hema}, {"cr_dr", side}, {"from_other", from_other}, {"amount", 200}});
        db.insert("rct_det", {{"vrec_type", 'V'},
                              {"v_rec_no", number},
                              {"sorc_type", 'R'},
                              {"sorc_rec", item},
                              {"amount", 200}});
    };
    by_draft('O', from_customer);
    by_draft('I', to_supplier);
    by_draft('I', unposted);
    by_draft('I', within_bill);
    by_line('D', "", beside_bill);
    by_line('C', "P", from_customer);
    EXPECT_EQ(marked_after_step(), 0);
    const int kept = db.value<int>("SELECT COUNT(*) FROM rct_det");
    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"receipt against her return", [&] { by_draft('I', from_customer); }},
             {"receipt against her return beside a bill", [&] { by_draft('I', beside_bill); }},
             {"payment against goods sent back", [&] { by_draft('O', to_supplier); }},
             {"credit line against her return", [&] { by_line('C', "", from_customer); }},
             {"debit line against goods sent back", [&] { by_line('D', "", to_supplier); }}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM rct_det ORDER BY rct_rec_no DESC LIMIT ?",
                {db.value<int>("SELECT COUNT(*) FROM rct_det") - kept});
        write();
        EXPECT_EQ(marked_after_step(), 1);
    }
}

/// A note set against a return or an opening of no side, as another program may write it, marks the books
/// for the correction where the rule now takes otherwise: a debit note against goods sent back to a supplier
/// (which debit him) or against a return beside a bill (which credits the customer, with no credit mark), a
/// credit note against a return on its own side, our debit note against an opening bill or balance of no
/// side, a return against an item on its own side (her return against her advance, goods sent back against
/// our bill to the supplier). A debit note against a customer's return of a credit mark, a credit note
/// against a return on its other side, a company's debit note against an opening of no side, a cancelled
/// note and a return against an item on its other side mark nothing. The step changes no row.
TEST_F(Upgrade, NotesSetAgainstReturnsAndOpeningsOfNoSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("notes_on_their_returns_and_openings_side", "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", ""}});
    const auto back = [&](char kind, int credit, const char* eff_ac, const char* with_bill) {
        return return_of(hema, kind, credit, eff_ac, with_bill);
    };
    const int from_customer = back('S', 1, "Y", "");
    const int beside_bill = back('J', 0, "", "");
    const int to_supplier = back('P', 1, "", "");
    const int no_side = db.insert("op_date", {{"ledcode", hema}, {"nature", ""}, {"amount", 500}});
    const auto by_note = [&](char kind, int credit, const char* status, char item_kind, int item) {
        const int note = db.insert("return1", {{"ledcode", hema},
                                               {"salepur", kind},
                                               {"credit_nt", credit},
                                               {"status", status},
                                               {"eff_ac", "Y"}});
        db.insert("rct_det", {{"vrec_type", 'R'},
                              {"v_rec_no", note},
                              {"sorc_type", item_kind},
                              {"sorc_rec", item},
                              {"amount", 100}});
    };
    by_note('X', 0, "", 'R', from_customer);
    by_note('L', 0, "", 'R', from_customer);
    by_note('X', 1, "", 'R', to_supplier);
    by_note('L', 1, "", 'R', from_customer);
    by_note('L', 0, "", 'O', no_side);
    by_note('L', 0, "", 'L', hema);
    by_note('X', 0, "X", 'R', to_supplier);
    const int advance = db.insert("op_date", {{"ledcode", hema}, {"nature", "C"}, {"amount", 300}});
    const int sale = db.insert("c_order", {{"ledcode", hema}});
    by_note('S', 1, "", 'S', sale);
    by_note('P', 1, "", 'O', advance);
    EXPECT_EQ(marked_after_step(), 0);
    const int kept = db.value<int>("SELECT COUNT(*) FROM rct_det");
    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"our debit note against goods sent back", [&] { by_note('X', 0, "", 'R', to_supplier); }},
             {"a company's debit note against goods sent back",
              [&] { by_note('L', 0, "", 'R', to_supplier); }},
             {"a debit note against a return beside a bill", [&] { by_note('L', 0, "", 'R', beside_bill); }},
             {"our credit note against her return", [&] { by_note('X', 1, "", 'R', from_customer); }},
             {"a company's credit note against goods sent back",
              [&] { by_note('L', 1, "", 'R', to_supplier); }},
             {"our debit note against an opening bill of no side",
              [&] { by_note('X', 0, "", 'O', no_side); }},
             {"our debit note against an opening balance of no side",
              [&] { by_note('X', 0, "", 'L', hema); }},
             {"her return against her advance", [&] { by_note('S', 1, "", 'O', advance); }},
             {"goods sent back against our bill to him", [&] { by_note('P', 1, "", 'S', sale); }}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM rct_det ORDER BY rct_rec_no DESC LIMIT ?",
                {db.value<int>("SELECT COUNT(*) FROM rct_det") - kept});
        write();
        EXPECT_EQ(marked_after_step(), 1);
    }
}

/// A purchase paid below nothing on either side, as a bill going from under a split that a cancelled purchase
/// held left it, marks the books; purchases paid nothing or more mark nothing.
TEST_F(Upgrade, PurchasesPaidBelowNothingAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_paid_below_nothing", "correct_balances");
    };
    const int paid = db.insert("purchase", {{"paid_amt", 300}});
    db.insert("purchase", {{"paid_amt", 0}});
    db.insert("bpurchase", {{"pno", paid}, {"paid_amt", 300}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* purchases : {"purchase", "bpurchase"}) {
        SCOPED_TRACE(purchases);
        db.exec(std::string("UPDATE ") + purchases + " SET paid_amt = -400 WHERE pno = ?", {paid});
        EXPECT_EQ(marked_after_step(), 1);
        db.exec(std::string("UPDATE ") + purchases + " SET paid_amt = 300 WHERE pno = ?", {paid});
    }
}

/// Money, a note or a line of its own party set against an opening bill or balance of no side from the side
/// of that party's bills, as another program may write it, marks the books for the correction: a payment to
/// Hema, a customer, against her opening bill, our debit note to her and her company's credit note against
/// her opening balance, a line debiting her; a receipt from Veda, a supplier, our credit note to him and his
/// company's debit note. Her receipt and our payment to him (the other side), her payment cancelled, Rita's
/// payment against Hema's opening, a payment against an opening bill of Hema's of debit nature and a line
/// that a purchase made for itself mark nothing. The step changes no row.
TEST_F(Upgrade, MoneyOnTheBillsSideOfAnOpeningOfNoSideIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_on_the_bills_side_of_an_opening_of_no_side",
                                          "correct_balances");
    };
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", ""}});
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"opbalnat", ""}, {"org_group", "31"}});
    const int rita = db.insert("led_dbf", {{"ledname", "Rita"}, {"balmthd", "B"}, {"opbalnat", "D"}});
    const int hemas = db.insert("op_date", {{"ledcode", hema}, {"nature", ""}, {"amount", 500}});
    const int hemas_debit = db.insert("op_date", {{"ledcode", hema}, {"nature", "D"}, {"amount", 300}});
    const int vedas = db.insert("op_date", {{"ledcode", veda}, {"nature", " "}, {"amount", 400}});
    const auto split = [&](char kind, int document, char item_kind, int item) {
        db.insert("rct_det", {{"vrec_type", kind},
                              {"v_rec_no", document},
                              {"sorc_type", item_kind},
                              {"sorc_rec", item},
                              {"amount", 100}});
    };
    const auto by_draft = [&](int party, char nature, const char* status, char item_kind, int item) {
        const int other = db.insert("led_dbf", {{"ledname", "Bank"}});
        split('D',
              db.insert("draft", {{"dd_nature", nature},
                                  {"paid_to", nature == 'O' ? party : other},
                                  {"paid_by", nature == 'O' ? other : party},
                                  {"dd_status", status}}),
              item_kind, item);
    };
    const auto by_note = [&](int party, char kind, int credit, char item_kind, int item) {
        split('R', db.insert("return1", {{"ledcode", party}, {"salepur", kind}, {"credit_nt", credit}}),
              item_kind, item);
    };
    const auto by_line = [&](int party, char side, const char* from_other, char item_kind, int item) {
        split('V', db.insert("vouchar", {{"ledcode", party}, {"cr_dr", side}, {"from_other", from_other}}),
              item_kind, item);
    };
    by_draft(hema, 'I', "", 'O', hemas);
    by_draft(veda, 'O', "", 'O', vedas);
    by_draft(hema, 'O', "X", 'O', hemas);
    by_draft(rita, 'O', "", 'O', hemas);
    by_draft(hema, 'O', "", 'O', hemas_debit);
    by_line(hema, 'D', "P", 'L', hema);
    EXPECT_EQ(marked_after_step(), 0);
    const int kept = db.value<int>("SELECT COUNT(*) FROM rct_det");
    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"a payment to her", [&] { by_draft(hema, 'O', "", 'O', hemas); }},
             {"our debit note to her", [&] { by_note(hema, 'X', 0, 'L', hema); }},
             {"her company's credit note", [&] { by_note(hema, 'L', 1, 'L', hema); }},
             {"a line debiting her", [&] { by_line(hema, 'D', "", 'O', hemas); }},
             {"a receipt from him", [&] { by_draft(veda, 'I', "", 'O', vedas); }},
             {"our credit note to him", [&] { by_note(veda, 'X', 1, 'O', vedas); }},
             {"his company's debit note", [&] { by_note(veda, 'L', 0, 'L', veda); }}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM rct_det ORDER BY rct_rec_no DESC LIMIT ?",
                {db.value<int>("SELECT COUNT(*) FROM rct_det") - kept});
        write();
        EXPECT_EQ(marked_after_step(), 1);
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), kept + 1);
    }
}

/// What a party's receipt, payment, note or voucher line set against a bill, purchase, note or voucher line
/// now of another party, or against a stock issue or a replacement, becomes its advance, and a purchase's
/// such split goes, the paid figures corrected once; splits by the item's own party, and those between a note
/// and the party it is raised against, stay.
TEST_F(Upgrade, SplitsAgainstBillsOfAnotherPartyBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_bills_of_another_party", "correct_balances");
    };
    const int of_asha = db.insert("c_order", {{"ledcode", 150}, {"total", 500}});
    const int issued = db.insert("c_order", {{"ledcode", 150}, {"total", 500}, {"sale_type", 'I'}});
    const int of_veda = db.insert("purchase", {{"ledcode", 160}, {"invval", 500}});
    const auto receipt = [&](int party) {
        return db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", party}, {"date", "20250501"}});
    };
    const int payment = db.insert("draft", {{"dd_nature", 'O'}, {"paid_to", 161}, {"date", "20250501"}});
    const int line = db.insert("vouchar", {{"ledcode", 151}, {"cr_dr", 'C'}, {"amount", 60}});
    const int raised = db.insert("return1", {{"ledcode", 170}, {"against", 150}, {"salepur", 'L'}});
    const int purchase = db.insert("purchase", {{"ledcode", 151}, {"invval", 100}});
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    const int note_to_asha = db.insert("return1", {{"ledcode", 150}, {"against", 171}, {"salepur", 'L'}});
    const int line_of_asha = db.insert("vouchar", {{"ledcode", 150}, {"cr_dr", 'D'}, {"amount", 60}});
    const std::vector<SplitItem> standing{{split('D', receipt(150), 'S', of_asha), "S", of_asha},
                                          {split('R', raised, 'S', of_asha), "S", of_asha},
                                          {split('D', receipt(171), 'R', note_to_asha), "R", note_to_asha},
                                          {split('D', receipt(150), 'V', line_of_asha), "V", line_of_asha}};
    EXPECT_EQ(marked_after_step(), 0);
    std::vector<SplitItem> left = standing;
    left.push_back({split('D', receipt(151), 'S', of_asha), "A", 0});
    left.push_back({split('V', line, 'S', of_asha), "A", 0});
    left.push_back({split('D', payment, 'P', of_veda), "A", 0});
    left.push_back({split('D', receipt(150), 'S', issued), "A", 0});
    left.push_back({split('D', receipt(151), 'R', note_to_asha), "A", 0});
    left.push_back({split('V', line, 'V', line_of_asha), "A", 0});
    split('P', purchase, 'S', of_asha);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A cancelled note's kept split against an item of a party other than its own becomes its advance, so that a
/// resume puts nothing back on that item; one against its own party's item, one of a live note, and one
/// against an item of the party that the note is raised against stay. Nothing is marked: such splits take
/// nothing.
TEST_F(Upgrade, KeptSplitsOfNotesMovedWhileCancelledBecomeTheirAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("kept_splits_of_notes_moved_while_cancelled", "correct_balances");
    };
    const int of_opal = db.insert("c_order", {{"ledcode", 150}, {"total", 300}});
    const auto note = [&](int party, char status, int against = 171) {
        return db.insert("return1",
                         {{"ledcode", party}, {"against", against}, {"salepur", 'L'}, {"status", status}});
    };
    const auto split = [&](int note_no) {
        return db.insert("rct_det", {{"vrec_type", 'R'},
                                     {"v_rec_no", note_no},
                                     {"sorc_type", 'S'},
                                     {"sorc_rec", of_opal},
                                     {"amount", 100}});
    };
    const std::vector<SplitItem> left{{split(note(150, 'X')), "S", of_opal},
                                      {split(note(151, ' ')), "S", of_opal},
                                      {split(note(151, 'X', 150)), "S", of_opal},
                                      {split(note(151, 'X')), "A", 0}};
    EXPECT_EQ(marked_after_step(), 0);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
}

/// What a receipt, payment, note, voucher line or purchase of one party set against another party's opening
/// bill or opening balance becomes its advance (a purchase's split goes), a cancelled note's kept one too,
/// and the paid figures are corrected once; splits against the document's own party's openings, and a note's
/// against the openings of the party it is raised against, stay.
TEST_F(Upgrade, SplitsAgainstOpeningsOfAnotherPartyBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_openings_of_another_party", "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int kalas = db.insert("op_date", {{"ledcode", kala}, {"bill_no", "OB/2"}, {"amount", 500}});
    const auto receipt = [&](int party) {
        return db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", party}, {"date", "20250501"}});
    };
    const auto note = [&](int party, char status, int against) {
        return db.insert("return1",
                         {{"ledcode", party}, {"against", against}, {"salepur", 'L'}, {"status", status}});
    };
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    const std::vector<SplitItem> standing{{split('D', receipt(kala), 'O', kalas), "O", kalas},
                                          {split('D', receipt(kala), 'L', kala), "L", kala},
                                          {split('R', note(lina, ' ', kala), 'O', kalas), "O", kalas},
                                          {split('R', note(kala, 'X', 171), 'O', kalas), "O", kalas}};
    EXPECT_EQ(marked_after_step(), 0);
    std::vector<SplitItem> left = standing;
    left.push_back({split('D', receipt(lina), 'O', kalas), "A", 0});
    left.push_back({split('D', receipt(lina), 'L', kala), "A", 0});
    left.push_back(
        {split('V', db.insert("vouchar", {{"ledcode", lina}, {"cr_dr", 'C'}, {"amount", 60}}), 'O', kalas),
         "A", 0});
    left.push_back({split('R', note(lina, ' ', 171), 'L', kala), "A", 0});
    left.push_back({split('R', note(lina, 'X', 171), 'O', kalas), "A", 0});
    split('P', db.insert("purchase", {{"ledcode", lina}, {"invval", 100}}), 'O', kalas);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// What a receipt, payment, note or voucher line of one party set against another party's bill or purchase
/// becomes its advance, and the paid figures are corrected once; splits against the document's own party's
/// items, a note's against the items of the party it is raised against, and a purchase's own, stay.
TEST_F(Upgrade, SplitsAgainstBillsOfOtherPartiesBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_bills_of_other_parties", "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int kalas_bill = db.insert("c_order", {{"ledcode", kala}, {"total", 500}});
    const int kalas_purchase = db.insert("purchase", {{"ledcode", kala}, {"invval", 500}});
    const auto draft = [&](char nature, int party) {
        return db.insert("draft", nature == 'O' ? db::Assignments{{"dd_nature", 'O'}, {"paid_to", party}}
                                                : db::Assignments{{"dd_nature", 'I'}, {"paid_by", party}});
    };
    const auto note = [&](int party, int against) {
        return db.insert("return1", {{"ledcode", party}, {"against", against}, {"salepur", 'X'}});
    };
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    std::vector<SplitItem> left{
        {split('D', draft('I', kala), 'S', kalas_bill), "S", kalas_bill},
        {split('D', draft('O', kala), 'P', kalas_purchase), "P", kalas_purchase},
        {split('R', note(lina, kala), 'S', kalas_bill), "S", kalas_bill},
        {split('P', db.insert("purchase", {{"ledcode", lina}}), 'S', kalas_bill), "S", kalas_bill}};
    EXPECT_EQ(marked_after_step(), 0);
    left.push_back({split('D', draft('I', lina), 'S', kalas_bill), "A", 0});
    left.push_back({split('D', draft('O', lina), 'P', kalas_purchase), "A", 0});
    left.push_back({split('R', note(lina, 171), 'S', kalas_bill), "A", 0});
    left.push_back({split('V', db.insert("vouchar", {{"ledcode", lina}, {"cr_dr", 'C'}, {"amount", 60}}), 'S',
                          kalas_bill),
                    "A", 0});
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A year carried by an earlier version left a carried payment's share of the account it came out of in
/// that party's bill on account as well as in the copy. Veda (credit, opening 1,000) holds his purchase of
/// 800 and 200 on account beside two copies of 120 and 80 out of his account: the bill on account goes. Asha
/// (credit) holds 300 on account beside a copy of 200: 100 is left. Mina (debit) holds 100 on account beside
/// a copy of 50: 150. Gita (credit, opening 200) has only her bill on account of 200 beside a copy of 200: it
/// holds nothing, as the carry now makes it. Hema (opening nothing, credit) holds a sale of 100 and 100 on
/// account in credit beside a copy of 250: the bill turns into a debit of 150, and her opening of nothing
/// takes the debit side. Uma's carried purchase of 300 came to her whole balance with no bill on account: a
/// copy of 100 beside it leaves her 100 on account in debit. Ravi's bill on account, against which the year
/// set money, Lata's, whose copy is cancelled, and Nila, whose bill was typed in and not carried, stay.
TEST_F(Upgrade, BillsOnAccountOfCarriedPaymentsOutOfAPartysAccountLoseTheCopies) {
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const auto party = [&](const char* name, const char* group, int before) {
        return db.insert("led_dbf",
                         {{"ledname", name}, {"balmthd", "B"}, {"org_group", group}, {"l_y_code", before}});
    };
    const auto bill = [&](int ledcode, const char* number, const QString& link, char nature, int amount) {
        return db.insert("op_date", {{"ledcode", ledcode},
                                     {"bill_no", number},
                                     {"l_y_code", link},
                                     {"nature", nature},
                                     {"amount", amount}});
    };
    const auto copy = [&](int out_of, int amount, const char* status = "") {
        const int key = db.insert("draft", {{"dd_nature", 'O'},
                                            {"paid_by", out_of},
                                            {"paid_to", 999},
                                            {"amount", amount},
                                            {"dd_status", status},
                                            {"date", "20250310"}});
        db.insert("l_y_file", {{"ent_type", "DR"}, {"l_y_code", key + 500}, {"curr_rec", key}});
    };
    const int veda = party("Veda", "31", 150);
    const int asha = party("Asha", "32", 151);
    const int mina = party("Mina", "32", 152);
    const int ravi = party("Ravi", "31", 153);
    const int lata = party("Lata", "31", 154);
    const int gita = party("Gita", "31", 155);
    const int hema = party("Hema", "32", 156);
    db.exec("UPDATE led_dbf SET opbal = 0, opbalnat = 'C' WHERE ledcode = ?", {hema});
    db.exec("UPDATE led_dbf SET opbal = 200, opbalnat = 'C' WHERE ledcode = ?", {gita});
    const int purchase = bill(veda, "P/1", "P7", 'C', 800);
    bill(veda, "ON ACCOUNT", "A150", 'C', 200);
    copy(veda, 120);
    copy(veda, 80);
    const int ashas = bill(asha, "ON ACCOUNT", "A151", 'C', 300);
    copy(asha, 200);
    const int minas = bill(mina, "ON ACCOUNT", "A152", 'D', 100);
    copy(mina, 50);
    const int ravis = bill(ravi, "ON ACCOUNT", "A153", 'C', 200);
    db.insert(
        "rct_det",
        {{"vrec_type", 'D'}, {"v_rec_no", 77}, {"sorc_type", 'O'}, {"sorc_rec", ravis}, {"amount", 50}});
    copy(ravi, 200);
    const int latas = bill(lata, "ON ACCOUNT", "A154", 'C', 200);
    copy(lata, 200, "X");
    const int gitas = bill(gita, "ON ACCOUNT", "A155", 'C', 200);
    copy(gita, 200);
    const int sale = bill(hema, "S/1", "S9", 'D', 100);
    const int hemas = bill(hema, "ON ACCOUNT", "A156", 'C', 100);
    copy(hema, 250);
    const int uma = party("Uma", "31", 157);
    const int umas = bill(uma, "P/2", "P8", 'C', 300);
    copy(uma, 100);
    const int nila = party("Nila", "31", 158);
    const int typed = bill(nila, "T/1", "", 'C', 300);
    copy(nila, 100);
    // A payment of the year, not a copy, out of Asha's account.
    db.insert("draft", {{"dd_nature", 'O'}, {"paid_by", asha}, {"amount", 70}, {"date", "20250615"}});
    EXPECT_EQ(marks_for_stock_correction("carried_payments_out_of", "correct_balances"), 0);
    EXPECT_EQ(db.all<Held>("SELECT o_rec_no, amount FROM op_date ORDER BY o_rec_no"),
              (std::vector<Held>{{purchase, 800},
                                 {ashas, 100},
                                 {minas, 150},
                                 {ravis, 200},
                                 {latas, 200},
                                 {gitas, 0},
                                 {sale, 100},
                                 {hemas, 150},
                                 {umas, 300},
                                 {typed, 300},
                                 {typed + 1, 100}}));
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', ledcode = ?, bill_no, inv_date, due_date, l_y_code, "
                                "nature) FROM op_date WHERE o_rec_no = ?",
                                {uma, typed + 1}),
              "1|ON ACCOUNT|20250331|20250331|A157|D");
    EXPECT_EQ(db.all<QString>("SELECT CONCAT(o_rec_no, nature) FROM op_date WHERE o_rec_no IN (?, ?, ?, ?) "
                              "ORDER BY o_rec_no",
                              {ashas, minas, gitas, hemas}),
              (std::vector<QString>{QString::number(ashas) + 'C', QString::number(minas) + 'D',
                                    QString::number(gitas) + 'C', QString::number(hemas) + 'D'}));
    EXPECT_EQ(db.all<QString>("SELECT opbalnat FROM led_dbf WHERE ledcode IN (?, ?) ORDER BY ledcode",
                              {gita, hema}),
              (std::vector<QString>{"C", "D"}));
}

/// A blank cheque that another program gave its amount kept no split: a payment or receipt of a bill-wise
/// party with an amount and no split at all gets its whole amount as its advance, the books corrected once.
/// A blank cheque still blank, money cancelled, carried, of a party kept by its balance or already split
/// stays.
TEST_F(Upgrade, MoneyOfABillWisePartyWithNoSplitStandsOnAccount) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("blank_cheques_realised_by_another_program", "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}});
    const int mohan = db.insert("led_dbf", {{"ledname", "Mohan"}, {"balmthd", "O"}});
    const auto draft = [&](char nature, int party, int amount, const char* date, char status = ' ') {
        return db.insert("draft", {{"dd_nature", nature},
                                   {nature == 'O' ? "paid_to" : "paid_by", party},
                                   {"amount", amount},
                                   {"date", date},
                                   {"dd_status", status}});
    };
    draft('O', veda, 0, "20250505");
    draft('O', veda, 90, "20250506", 'X');
    const int carried = draft('O', veda, 80, "20250301");
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", carried}});
    draft('O', mohan, 70, "20250507");
    const int split = draft('O', veda, 60, "20250508");
    db.insert("rct_det",
              {{"vrec_type", 'D'}, {"v_rec_no", split}, {"sorc_type", 'P'}, {"sorc_rec", 9}, {"amount", 60}});
    EXPECT_EQ(marked_after_step(), 0);
    const int realised = draft('O', veda, 500, "20250601");
    const int received = draft('I', veda, 40, "20250602");
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<DraftSplit>("SELECT v_rec_no, sorc_type, amount FROM rct_det WHERE vrec_type = 'D' "
                                 "ORDER BY v_rec_no, sorc_type"),
              (std::vector<DraftSplit>{{split, "P", 60}, {realised, "A", 500}, {received, "A", 40}}));
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books where a sale or purchase, on either side, is paid below nothing (left so by a cancel or a move that
/// took off another party's money) are corrected once; a bill paid nothing or in part is left alone.
TEST_F(Upgrade, BillsPaidBelowNothingAreCorrected) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("bills_paid_below_nothing", "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int bill = db.insert("c_order", {{"ledcode", kala}, {"total", 500}, {"paid_amt", 200}});
    const int bought = db.insert("purchase", {{"ledcode", kala}, {"invval", 500}});
    db.insert("bsales", {{"order_no", bill}, {"ledcode", kala}, {"total", 500}, {"paid_amt", 200}});
    db.insert("bpurchase", {{"pno", bought}, {"ledcode", kala}, {"invval", 500}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* table : {"c_order", "bsales", "purchase", "bpurchase"}) {
        SCOPED_TRACE(table);
        db.exec(std::string("UPDATE ") + table + " SET paid_amt = -600");
        EXPECT_EQ(marked_after_step(), 1);
        db.exec(std::string("UPDATE ") + table + " SET paid_amt = 0");
        EXPECT_EQ(marked_after_step(), 0);
    }
}

/// Kala merged into Lina by an earlier version: Kala keeps his opening bill and his opening balance, and the
/// receipt, voucher line and purchase that set money against them are Lina's with their splits. Those splits
/// become Lina's advances (the purchase's goes) and the books are corrected once; Kala's own receipt against
/// his opening bill and a note of Lina's raised against Kala stay; run again, the step marks nothing.
TEST_F(Upgrade, SplitsOfAnAccountMergedAgainstTheOpeningsItKeptBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_of_merged_accounts_against_their_openings",
                                          "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int opening = db.insert("op_date", {{"ledcode", kala}, {"bill_no", "OB/1"}, {"amount", 500}});
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 3}});
    };
    const auto receipt = [&](int party) {
        return db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", party}});
    };
    std::vector<SplitItem> left{
        {split('D', receipt(kala), 'O', opening), "O", opening},
        {split('R', db.insert("return1", {{"ledcode", lina}, {"against", kala}, {"salepur", 'L'}}), 'O',
               opening),
         "O", opening}};
    EXPECT_EQ(marked_after_step(), 0);
    left.push_back({split('D', receipt(lina), 'O', opening), "A", 0});
    left.push_back({split('D', receipt(lina), 'L', kala), "A", 0});
    left.push_back(
        {split('V', db.insert("vouchar", {{"ledcode", lina}, {"cr_dr", 'C'}, {"amount", 3}}), 'O', opening),
         "A", 0});
    split('P', db.insert("purchase", {{"ledcode", lina}, {"invval", 100}}), 'O', opening);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A bill and a purchase of Kala's made live again by an earlier version after Lina's receipt, payment and
/// voucher line were set against them while they stood cancelled: those splits become Lina's advances and the
/// books are corrected once. Kala's own receipt against his bill stays, and so does Lina's receipt against a
/// bill still cancelled, which takes whatever is set against it; run again, the step marks nothing.
TEST_F(Upgrade, SplitsAgainstBillsMadeLiveAgainForAnotherPartyBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_bills_made_live_again", "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int bill = db.insert("c_order", {{"ledcode", kala}, {"total", 500}, {"paid_amt", 9}});
    const int bought = db.insert("purchase", {{"ledcode", kala}, {"invval", 500}, {"paid_amt", 3}});
    const int cancelled = db.insert("c_order", {{"ledcode", kala}, {"total", 500}, {"bil_status", 'X'}});
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", settler},
                                     {"sorc_type", sorc_type},
                                     {"sorc_rec", item},
                                     {"amount", 3}});
    };
    const auto receipt = [&](int party) {
        return db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", party}});
    };
    std::vector<SplitItem> left{{split('D', receipt(kala), 'S', bill), "S", bill},
                                {split('D', receipt(lina), 'S', cancelled), "S", cancelled}};
    EXPECT_EQ(marked_after_step(), 0);
    left.push_back({split('D', receipt(lina), 'S', bill), "A", 0});
    left.push_back(
        {split('D', db.insert("draft", {{"dd_nature", 'O'}, {"paid_to", lina}}), 'P', bought), "A", 0});
    left.push_back(
        {split('V', db.insert("vouchar", {{"ledcode", lina}, {"cr_dr", 'C'}, {"amount", 3}}), 'S', bill), "A",
         0});
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1"), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A paid figure of a sale or purchase, on either side, apart from what the splits set against it take from
/// it marks the books for the balance correction, whether it stands below nothing or not. Kala's bill of
/// 1,000 is paid 800 by his own receipt; Lina's receipt of 600 set against it and our payment to Kala of 100
/// set against it take nothing there. His purchase of 900 is paid 200 by our payment and 300 by its own
/// adjustment against his debit note. An earlier version's cancel left the bill 600 short, and his 800 lifted
/// it to 200 (not below nothing); a stock issue made his bill took nothing of his 800 (0); either figure
/// marks.
TEST_F(Upgrade, PaidFiguresApartFromTheirSplitsAreCorrected) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("paid_figures_apart_from_their_splits", "correct_balances");
    };
    const int kala = db.insert("led_dbf", {{"ledname", "Kala"}, {"balmthd", "B"}});
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int bill = db.insert("c_order", {{"ledcode", kala}, {"total", 1000}, {"paid_amt", 800}});
    const int bought = db.insert("purchase", {{"ledcode", kala}, {"invval", 900}, {"paid_amt", 500}});
    db.insert("bsales", {{"order_no", bill}, {"ledcode", kala}, {"total", 1000}, {"paid_amt", 800}});
    db.insert("bpurchase", {{"pno", bought}, {"ledcode", kala}, {"invval", 900}, {"paid_amt", 500}});
    const int note = db.insert("return1", {{"ledcode", kala}, {"salepur", 'L'}, {"credit_nt", 0}});
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item, int amount) {
        db.insert("rct_det", {{"vrec_type", vrec_type},
                              {"v_rec_no", settler},
                              {"sorc_type", sorc_type},
                              {"sorc_rec", item},
                              {"amount", amount}});
    };
    const auto draft = [&](char nature, int party) {
        return db.insert("draft", {{"dd_nature", nature}, {nature == 'O' ? "paid_to" : "paid_by", party}});
    };
    split('D', draft('I', kala), 'S', bill, 800);
    split('D', draft('I', lina), 'S', bill, 600);
    split('D', draft('O', kala), 'S', bill, 100);
    split('D', draft('O', kala), 'P', bought, 200);
    split('P', bought, 'R', note, 300);
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [table, key, right] : {std::tuple("c_order", "order_no", 800),
                                            {"bsales", "order_no", 800},
                                            {"purchase", "pno", 500},
                                            {"bpurchase", "pno", 500}}) {
        SCOPED_TRACE(table);
        const int item = std::string(key) == "pno" ? bought : bill;
        for (const int wrong : {200, 0, -100}) {
            db.exec(std::string("UPDATE ") + table + " SET paid_amt = ? WHERE " + key + " = ?",
                    {wrong, item});
            EXPECT_EQ(marked_after_step(), 1) << wrong;
        }
        db.exec(std::string("UPDATE ") + table + " SET paid_amt = ? WHERE " + key + " = ?", {right, item});
        EXPECT_EQ(marked_after_step(), 0);
    }
}

/// What a payment, voucher line, note, purchase or sale no longer stored set against an item goes, the books
/// corrected once at their next opening; splits of documents that stand are left alone, and so is one of an
/// opening bill no longer stored, which the correction takes out.
TEST_F(Upgrade, SplitsOfDocumentsGoneAreTakenOut) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_of_documents_gone", "correct_balances");
    };
    const std::map<char, int> standing{{'D', db.insert("draft", {{"amount", 500}})},
                                       {'V', db.insert("vouchar", {{"amount", 500}})},
                                       {'R', db.insert("return1", {{"amount", 500}})},
                                       {'P', db.insert("purchase", {{"invval", 500}})},
                                       {'S', db.insert("c_order", {{"total", 500}})}};
    const auto split = [&](char vrec_type, int document) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", document},
                                     {"sorc_type", 'S'},
                                     {"sorc_rec", 7},
                                     {"amount", 60}});
    };
    std::vector<int> left;
    for (const auto& [type, document] : standing)
        left.push_back(split(type, document));
    left.push_back(split('O', 9000));
    EXPECT_EQ(marked_after_step(), 0);
    for (const char type : {'D', 'V', 'R', 'B', 'C', 'P', 'S'}) {
        split(type, 9000);
        EXPECT_EQ(marked_after_step(), 1) << type;
        EXPECT_EQ(db.all<int>("SELECT rct_rec_no FROM rct_det ORDER BY 1"), left) << type;
    }
    EXPECT_EQ(marked_after_step(), 0);
}

/// What was set against the opening balance of a party whose opening now stands on opening bills becomes its
/// settling document's advance, and a purchase's such split goes, the paid figures corrected once; what was
/// set against the balance of a party with no opening bill stays.
TEST_F(Upgrade, SplitsAgainstAnOpeningBalanceBesideOpeningBillsBecomeAdvances) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_balances_kept_beside_opening_bills", "correct_balances");
    };
    db.insert("op_date", {{"ledcode", 150}, {"bill_no", "A/1"}, {"amount", 500}});
    const auto split = [&](char vrec_type, int party) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", 5},
                                     {"sorc_type", 'L'},
                                     {"sorc_rec", party},
                                     {"amount", 60}});
    };
    const int without_bills = split('D', 160);
    EXPECT_EQ(marked_after_step(), 0);
    const int beside_bills = split('R', 150);
    EXPECT_EQ(marked_after_step(), 1);
    const auto kept = [&] {
        return db.all<SplitItem>("SELECT rct_rec_no, sorc_type, sorc_rec FROM rct_det ORDER BY 1");
    };
    const std::vector<SplitItem> left{{without_bills, "L", 160}, {beside_bills, "A", 0}};
    EXPECT_EQ(kept(), left);
    split('P', 150);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(kept(), left);
    EXPECT_EQ(marked_after_step(), 0);
}

/// A billed purchase's copy takes the paid figure of its purchase, which an earlier version raised alone: 60
/// paid on the first bill reaches its copy, the second copy keeps its 25, and a purchase not billed has no
/// copy to change. No balance correction is asked for.
TEST_F(Upgrade, BilledPurchasesTakeThePaidFigureOfTheirPurchase) {
    const auto purchase = [&](int paid, std::optional<int> copy_paid) {
        const int pno = db.insert("purchase", {{"invval", 100}, {"paid_amt", paid}});
        if (copy_paid)
            db.insert("bpurchase", {{"pno", pno}, {"invval", 100}, {"paid_amt", *copy_paid}});
        return pno;
    };
    const int first = purchase(60, 0);
    const int second = purchase(25, 25);
    purchase(40, std::nullopt);
    EXPECT_EQ(marks_for_stock_correction("paid_on_billed_purchases", "correct_balances"), 0);
    EXPECT_EQ(
        db.all<Decimal>("SELECT paid_amt FROM bpurchase WHERE pno IN (?, ?) ORDER BY pno", {first, second}),
        (std::vector<Decimal>{Decimal(60), Decimal(25)}));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bpurchase"), 2);
}

/// Books holding a live customer's return or breakage credited apart from its bill and not marked to reach
/// the accounts, or a billed job card not yet delivered, correct their running totals once at their next
/// opening; returns marked, cancelled or without a credit note, other kinds, and cards delivered or not
/// billed are left alone.
TEST_F(Upgrade, DocumentsKeptFromTheAccountsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("documents_kept_from_the_accounts", "correct_balances");
    };
    const auto back = [&](char salepur, int credit_nt, char eff_ac, const char* status) {
        return db.insert(
            "return1",
            {{"salepur", salepur}, {"credit_nt", credit_nt}, {"eff_ac", eff_ac}, {"status", status}});
    };
    back('S', 1, 'Y', "");
    back('C', 1, 'Y', "");
    back('S', 0, 'N', "");
    back('S', 1, 'N', "X");
    back('P', 1, 'N', "");
    back('X', 1, 'N', "");
    EXPECT_EQ(marked_after_step(), 0);
    for (const char salepur : {'S', 'C'}) {
        const int kept_apart = back(salepur, 1, 'N', "");
        EXPECT_EQ(marked_after_step(), 1) << salepur;
        db.exec("DELETE FROM return1 WHERE return_no = ?", {kept_apart});
    }
    db.insert("jcard", {{"lab_blno", "L/1"}, {"del_date", "2025-06-03"}});
    const int card = db.insert("jcard", {{"lab_blno", ""}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE jcard SET lab_blno = 'L/2' WHERE jcid = ?", {card});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a live return of goods marked as a credit note whose note has no day are corrected once at
/// their next opening; a dated one, a note without a day of its own and a cancelled return are left alone.
TEST_F(Upgrade, ReturnsAwaitingTheirCreditNoteAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_awaiting_their_credit_note", "correct_balances");
    };
    const auto back = [&](char salepur, int credit_nt, const char* cn_date, const char* status) {
        const int key =
            db.insert("return1", {{"salepur", salepur}, {"credit_nt", credit_nt}, {"status", status}});
        db.exec("UPDATE return1 SET cn_date = ? WHERE return_no = ?", {cn_date, key});
        return key;
    };
    back('S', 1, "20250610", "");
    back('P', 0, "", "");
    back('M', 1, "", "X");
    back('X', 1, "", "");
    EXPECT_EQ(marked_after_step(), 0);
    for (const char salepur : {'S', 'C', 'P', 'M'}) {
        const int waiting = back(salepur, 1, "", "");
        EXPECT_EQ(marked_after_step(), 1) << salepur;
        db.exec("DELETE FROM return1 WHERE return_no = ?", {waiting});
    }
}

/// Books holding a dated reverse-charge line that is payable or claimed are corrected once at their next
/// opening; an entry without a day, or a line neither payable nor claimed, leaves them alone.
TEST_F(Upgrade, ReverseChargesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("reverse_charges_in_totals", "correct_balances");
    };
    const int undated = db.insert("rev_charge", {{"bdate", ""}});
    db.insert("rev_charge1",
              {{"idrc", undated}, {"gst", 18}, {"sgst_amt", 9}, {"cgst_amt", 9}, {"yes_rcm", 'Y'}});
    const int dated = db.insert("rev_charge", {{"bdate", "20250610"}});
    const int line = db.insert("rev_charge1", {{"idrc", dated}, {"gst", 18}, {"igst_amt", 18}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* flag : {"yes_rcm", "input_claim"}) {
        db.exec(std::string("UPDATE rev_charge1 SET ") + flag + " = 'Y' WHERE r_rec_no = ?", {line});
        EXPECT_EQ(marked_after_step(), 1) << flag;
        db.exec("UPDATE rev_charge1 SET yes_rcm = '', input_claim = '' WHERE r_rec_no = ?", {line});
    }
}

/// Books holding a live return of goods that names an account it is raised against are corrected once at
/// their next opening; a note against an account, a cancelled return and one that names none are left alone.
TEST_F(Upgrade, ReturnsOfGoodsRaisedAgainstAnAccountAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_raised_against_an_account", "correct_balances");
    };
    const auto back = [&](char salepur, int against, const char* status) {
        const int key = db.insert("return1", {{"salepur", salepur}, {"status", status}});
        db.exec("UPDATE return1 SET against = ? WHERE return_no = ?", {against, key});
        return key;
    };
    back('L', 7, "");
    back('X', 7, "");
    back('P', 7, "X");
    back('S', 0, "");
    EXPECT_EQ(marked_after_step(), 0);
    for (const char salepur : {'S', 'C', 'J', 'P', 'M', 'K'}) {
        const int raised = back(salepur, 7, "");
        EXPECT_EQ(marked_after_step(), 1) << salepur;
        db.exec("DELETE FROM return1 WHERE return_no = ?", {raised});
    }
}

/// Books holding what a customer without an account brought back and the till now refunds (goods taken back
/// beside a bill and posted apart from it, by a walk-in customer or on a cash bill, and a cash bill's return
/// or breakage) correct their running totals once at their next opening; others are left alone.
TEST_F(Upgrade, ReturnsRefundedAtTheTillAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_refunded_at_the_till", "correct_balances");
    };
    const auto back = [&](char salepur, char with_bill, int ledcode, const char* status) {
        return db.insert(
            "return1",
            {{"salepur", salepur}, {"with_bill", with_bill}, {"ledcode", ledcode}, {"status", status}});
    };
    back('J', 'Y', -1, "");
    back('J', 'N', 150, "");
    back('J', 'N', -2, "X");
    back('S', 'N', -1, "");
    back('P', 'N', 0, "");
    EXPECT_EQ(marked_after_step(), 0);
    for (const auto& [salepur, ledcode] : {std::pair('J', -1), {'J', -2}, {'J', 0}, {'S', 0}, {'C', 0}}) {
        const int refunded = back(salepur, 'N', ledcode, "");
        EXPECT_EQ(marked_after_step(), 1) << salepur << ledcode;
        db.exec("DELETE FROM return1 WHERE return_no = ?", {refunded});
    }
}

/// Books holding a retail self breakage with whole boxes whose draws name less than its loose units and boxes
/// together are corrected once at their next opening; other breakages and returns are left alone.
TEST_F(Upgrade, RetailBreakageDrawnWithoutItsWholeBoxesIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("whole_boxes_of_retail_breakage");
    };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int note = db.insert("return1", {{"salepur", 'G'}, {"retail", 'Y'}});
    const int line = db.insert("return2", {{"return_no", note}, {"item_code", item}, {"boxsize", 10}});
    db.exec("UPDATE return2 SET quantity = 5, case_qnt = 1 WHERE rt_rec_no = ?", {line});
    const int draw = db.insert("c_order3", {{"rec_type", 'R'}, {"s_rec_no", line}, {"p_rec_no", 1}});
    // 1 box of 10 and 5 units take 15; a draw of 5 is short, and so is 14.
    for (const auto& [drawn, marked] : {std::pair(5, 1), {14, 1}, {15, 0}}) {
        db.exec("UPDATE c_order3 SET quantity = ? WHERE auto_id = ?", {drawn, draw});
        EXPECT_EQ(marked_after_step(), marked) << drawn;
    }
    db.exec("UPDATE c_order3 SET quantity = 5 WHERE auto_id = ?", {draw});
    // Not on a cancelled note, a note that is not retail, a breakage of another kind or a line without stock
    // effect.
    for (const char* other : {"status = 'X'", "retail = ''", "salepur = 'C'"}) {
        db.exec(std::string("UPDATE return1 SET ") + other + " WHERE return_no = ?", {note});
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 SET status = '', retail = 'Y', salepur = 'G' WHERE return_no = ?", {note});
    }
    db.exec("UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding goods returned in loose units beside a bill that is no longer retail, into a batch that
/// holds loose units, are corrected once at their next opening; returns beside retail bills, returns in packs
/// and returns of other kinds are left alone.
TEST_F(Upgrade, LooseReturnsBesideBillsMadeOrdinaryAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("loose_returns_beside_ordinary");
    };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("c_order", {{"sale_type", 'C'}});
    const int retail_bill = db.insert("c_order", {{"sale_type", 'R'}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.exec("UPDATE purch1 SET l_qnt = 6 WHERE p_rec_no = ?", {batch});
    const int note = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}});
    db.insert("return2", {{"return_no", note}, {"item_code", item}, {"salepur", 'R'}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("SET @retail = ?, @ordinary = ?", {retail_bill, bill});
    for (const auto& [change, undo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"UPDATE return1 SET order_no = @retail", "UPDATE return1 SET order_no = @ordinary"},
             {"UPDATE purch1 SET l_qnt = 0", "UPDATE purch1 SET l_qnt = 6"},
             {"UPDATE return1 SET retail = 'Y'", "UPDATE return1 SET retail = ''"},
             {"UPDATE return1 SET with_bill = 'Y'", "UPDATE return1 SET with_bill = ''"},
             {"UPDATE return1 SET salepur = 'S'", "UPDATE return1 SET salepur = 'J'"}}) {
        db.exec(change);
        EXPECT_EQ(marked_after_step(), 0) << change;
        db.exec(undo);
    }
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding goods brought back broken on a live sale return of the year, with stock effect, are
/// corrected once at their next opening, which counts them in the broken stock; other lines and returns are
/// left alone.
TEST_F(Upgrade, BrokenGoodsOfASaleReturnAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("broken_goods_of_sale_returns"); };
    const QString first_day = db.value<QString>("SELECT finyr FROM compinfo");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", 'S'}, {"date", first_day}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'R'}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return2 SET salepur = 'B' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1);
    // Not on a cancelled return, one without stock effect, one of the year before, or a customer's breakage,
    // which the correction always counted.
    for (const char* other : {"status = 'X'", "not_ef_stk = 'Y'", "date = '20000101'", "salepur = 'C'"}) {
        db.exec(std::string("UPDATE return1 SET ") + other + " WHERE return_no = ?", {back});
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec(
            "UPDATE return1 SET status = '', not_ef_stk = '', date = ?, salepur = 'S' WHERE return_no = ?",
            {first_day, back});
    }
    db.exec("UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding goods sent back broken on a live purchase return of the year, on its own or inside a
/// purchase bill, with stock effect, are corrected once at their next opening; other lines and returns are
/// left alone.
TEST_F(Upgrade, BrokenGoodsSentBackAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("broken_goods_sent_back_and_boxes");
    };
    const QString first_day = db.value<QString>("SELECT finyr FROM compinfo");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", 'P'}, {"date", first_day}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'R'}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return2 SET salepur = 'B' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE return1 SET salepur = 'K' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 1);
    // Not on a cancelled return, one without stock effect, one of the year before, or a damage return, which
    // the correction always took out.
    for (const char* other : {"status = 'X'", "not_ef_stk = 'Y'", "date = '20000101'", "salepur = 'M'"}) {
        db.exec(std::string("UPDATE return1 SET ") + other + " WHERE return_no = ?", {back});
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec(
            "UPDATE return1 SET status = '', not_ef_stk = '', date = ?, salepur = 'P' WHERE return_no = ?",
            {first_day, back});
    }
    db.exec("UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding whole boxes returned alone beside a bill that is no longer retail, into a batch that holds
/// them as packs, are corrected once at their next opening; a return of packs, whose batch holds the line's
/// packs, is left alone.
TEST_F(Upgrade, BoxesReturnedAloneBesideBillsMadeOrdinaryAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("broken_goods_sent_back_and_boxes");
    };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("c_order", {{"sale_type", 'C'}});
    const int retail_bill = db.insert("c_order", {{"sale_type", 'R'}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}});
    db.exec("UPDATE purch1 SET quantity = 2 WHERE p_rec_no = ?", {batch});
    const int note = db.insert("return1", {{"salepur", 'J'}, {"order_no", bill}});
    const int line = db.insert(
        "return2", {{"return_no", note}, {"item_code", item}, {"salepur", 'R'}, {"p_rec_no", batch}});
    db.exec("UPDATE return2 SET case_qnt = 2 WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("SET @retail = ?, @ordinary = ?", {retail_bill, bill});
    for (const auto& [change, undo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"UPDATE return2 SET quantity = 2", "UPDATE return2 SET quantity = 0"},
             {"UPDATE purch1 SET quantity = 0", "UPDATE purch1 SET quantity = 2"},
             {"UPDATE return1 SET retail = 'Y'", "UPDATE return1 SET retail = ''"},
             {"UPDATE return1 SET order_no = @retail", "UPDATE return1 SET order_no = @ordinary"}}) {
        db.exec(change);
        EXPECT_EQ(marked_after_step(), 0) << change;
        db.exec(undo);
    }
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a live return of the year marked as moving no stock on its header alone, outside a sale
/// bill, or a line marked so that kept its batch of goods taken back, are corrected once at their next
/// opening; returns marked on every line, cancelled, of the year before or inside a sale bill are left alone.
TEST_F(Upgrade, ReturnsMarkedOnTheirHeaderAloneAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("marked_on_their_header"); };
    const QString first_day = db.value<QString>("SELECT finyr FROM compinfo");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int back = db.insert("return1", {{"salepur", 'P'}, {"date", first_day}});
    const int line = db.insert("return2", {{"return_no", back}, {"item_code", item}, {"salepur", 'R'}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = ?", {back});
    for (const char kind : {'P', 'K', 'S', 'G'}) {
        db.exec("UPDATE return1 SET salepur = ? WHERE return_no = ?", {kind, back});
        EXPECT_EQ(marked_after_step(), 1) << kind;
    }
    for (const char* other : {"status = 'X'", "date = '20000101'", "salepur = 'J'"}) {
        db.exec(std::string("UPDATE return1 SET ") + other + " WHERE return_no = ?", {back});
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 SET status = '', date = ?, salepur = 'S' WHERE return_no = ?",
                {first_day, back});
    }
    db.exec("UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE return1 SET not_ef_stk = '' WHERE return_no = ?", {back});
    db.exec("UPDATE return2 SET p_rec_no = ? WHERE rt_rec_no = ?",
            {db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}}), line});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a batch whose loose units received have a third place, which a stock correction of all items
/// kept to two, are corrected once at their next opening: 10 packs and 2.917 units of 7 are 72.917 units, as
/// are 10.417 packs of 7 alone. Units of two places, strips of one unit, a batch that moves no stock, goods
/// taken back and goods moved in, which that correction never rounded, are left alone.
TEST_F(Upgrade, LooseUnitsOfAThirdPlaceAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("loose_units_to_their_third_place");
    };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    db.insert("purch1", {{"item_code", item}, {"quantity", 10}, {"boxsize", 7}, {"l_qnt", "2.92"}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* third : {"l_qnt = 2.917", "quantity = 10.417, l_qnt = 0"}) {
        db.exec(std::string("UPDATE purch1 SET ") + third);
        EXPECT_EQ(marked_after_step(), 1) << third;
        for (const char* other : {"boxsize = 1", "not_ef_stk = 'Y'", "rec_type = 'G'", "rec_type = 'T'"}) {
            db.exec(std::string("UPDATE purch1 SET ") + other);
            EXPECT_EQ(marked_after_step(), 0) << third << ", " << other;
            db.exec("UPDATE purch1 SET boxsize = 7, not_ef_stk = '', rec_type = ''");
        }
        db.exec("UPDATE purch1 SET quantity = 10, l_qnt = 2.92");
    }
}

/// Books holding a batch in strips that received fewer than one loose unit are corrected once: 0.5 units of
/// 12 are marked, and so are 2 packs received 2 short with 0.5 units; one whole unit, strips of one, a
/// batch without stock effect or goods moved in are not.
TEST_F(Upgrade, LooseUnitsFewerThanOneAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("loose_units_fewer_than_one"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    db.insert("purch1", {{"item_code", item}, {"quantity", 0}, {"boxsize", 12}, {"l_qnt", 1}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* fewer : {"l_qnt = 0.5", "quantity = 2, short_qnt = '2', l_qnt = 0.5"}) {
        db.exec(std::string("UPDATE purch1 SET ") + fewer);
        EXPECT_EQ(marked_after_step(), 1) << fewer;
        for (const char* other : {"boxsize = 1", "not_ef_stk = 'Y'", "rec_type = 'T'"}) {
            db.exec(std::string("UPDATE purch1 SET ") + other);
            EXPECT_EQ(marked_after_step(), 0) << fewer << ", " << other;
            db.exec("UPDATE purch1 SET boxsize = 12, not_ef_stk = '', rec_type = ''");
        }
        db.exec("UPDATE purch1 SET quantity = 0, short_qnt = '', l_qnt = 1");
    }
}

/// Books holding a batch in cases of a/b, on either side, are corrected once, as an item's stock in cases now
/// takes both numbers: "5/2" is marked, and so is a side-B copy of one; "12", "5/1", "0/2" and none are not.
TEST_F(Upgrade, BatchesInCasesOfAFractionAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("cases_of_a_fraction"); };
    const int item = db.insert("product1", {{"item_name", "BRONZE"}});
    for (const char* table : {"purch1", "bpurch1"}) {
        db.insert(table, {{"p_rec_no", 1}, {"item_code", item}, {"quantity", 10}, {"casesize", "12"}});
        EXPECT_EQ(marked_after_step(), 0) << table;
        for (const char* size : {"5/1", "0/2", ""}) {
            db.exec(std::string("UPDATE ") + table + " SET casesize = ?", {size});
            EXPECT_EQ(marked_after_step(), 0) << table << " " << size;
        }
        db.exec(std::string("UPDATE ") + table + " SET casesize = '5/2'");
        EXPECT_EQ(marked_after_step(), 1) << table;
        db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Books whose sale lines in cases of a/b drew on no batch, or whose returns in such cases brought goods back
/// beside such a draw, are corrected once where waiting sales lower the items: "5/2" is marked, "12" and
/// "5/1" are not, nor are such lines where the settings leave the items alone or where the sale found a
/// batch.
TEST_F(Upgrade, WaitingSalesInCasesOfAFractionAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("waiting_sales_in_cases"); };
    const int item = db.insert("product1", {{"item_name", "BRONZE"}});
    const int sold = db.insert("c_order1", {{"item_code", item}, {"quantity", 5}, {"casesize", "12"}});
    db.insert("return2", {{"item_code", item}, {"sp_rec_no", sold}, {"casesize", "12"}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sold}, {"p_rec_no", 0}, {"quantity", 5}});
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    EXPECT_EQ(marked_after_step(), 0);
    for (const char* table : {"c_order1", "return2"}) {
        db.exec(std::string("UPDATE ") + table + " SET casesize = '5/1'");
        EXPECT_EQ(marked_after_step(), 0) << table;
        db.exec(std::string("UPDATE ") + table + " SET casesize = '5/2'");
        EXPECT_EQ(marked_after_step(), 1) << table;
        db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'N'");
        EXPECT_EQ(marked_after_step(), 0) << table << " where waiting sales leave the items";
        db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
        db.exec("UPDATE c_order3 SET p_rec_no = 7");
        EXPECT_EQ(marked_after_step(), 0) << table << " drawn on a batch";
        db.exec("UPDATE c_order3 SET p_rec_no = 0");
        db.exec(std::string("UPDATE ") + table + " SET casesize = '12'");
    }
    db.exec("UPDATE return2 SET p_rec_no = 3, casesize = '5/2'");
    EXPECT_EQ(marked_after_step(), 0) << "a return with a batch of its own";
}

TEST_F(Upgrade, ReturnsWithoutBatchesOfTheirOwnInCasesAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("goods_brought_back_in_cases"); };
    const int back = db.insert("return1", {{"salepur", "S"}});
    db.insert("return2", {{"return_no", back},
                          {"sp_rec_no", 7},
                          {"p_rec_no", 0},
                          {"salepur", "R"},
                          {"quantity", 2},
                          {"qnt_unit", "C"},
                          {"casesize", "12"}});
    EXPECT_EQ(marked_after_step(), 1);
    for (const char* other : {"l.p_rec_no = 3", "l.qnt_unit = 'P'", "l.casesize = '1'", "l.casesize = ''",
                              "r.retail = 'Y'", "r.status = 'X'", "l.not_ef_stk = 'Y'", "l.sp_rec_no = 0"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET l.p_rec_no = 0, l.qnt_unit = 'C', "
                "l.casesize = '12', r.retail = '', r.status = '', l.not_ef_stk = '', l.sp_rec_no = 7");
    }
}

/// Books kept by batch number that hold a line of a purchase cancelled on its header alone are corrected
/// once, since the stock by batch number now leaves such a line out; books kept otherwise, a live purchase, a
/// line marked as moving no stock and a godown move's batch are left alone.
TEST_F(Upgrade, BooksByBatchNumberWithPurchasesCancelledOnTheirHeaderAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("without_cancelled_purchases"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int bill = db.insert("purchase", {{"inv_stat", "X"}});
    db.insert("purch1", {{"pno", bill}, {"rec_type", "P"}, {"quantity", 10}});
    EXPECT_EQ(marked_after_step(), 1);
    for (const char* other :
         {"a.stk_ded_mth = 0", "h.inv_stat = ''", "p.not_ef_stk = 'Y'", "p.rec_type = 'T'"}) {
        db.exec(std::string("UPDATE ac_dbf a, purchase h JOIN purch1 p USING (pno) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE ac_dbf a, purchase h JOIN purch1 p USING (pno) SET a.stk_ded_mth = -1, "
                "h.inv_stat = 'X', p.not_ef_stk = '', p.rec_type = 'P'");
    }
}

TEST_F(Upgrade, BrokenBoxesOfNoSizeAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("broken_boxes_of_no_size"); };
    const int back = db.insert("return1", {{"salepur", "S"}, {"retail", "Y"}});
    db.insert("return2",
              {{"return_no", back}, {"salepur", "B"}, {"quantity", 5}, {"case_qnt", 1}, {"boxsize", 0}});
    EXPECT_EQ(marked_after_step(), 1) << "broken on a sale return";
    db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET r.salepur = 'C', l.salepur = 'R'");
    EXPECT_EQ(marked_after_step(), 1) << "a customer's breakage";
    for (const char* other : {"l.boxsize = 10", "l.case_qnt = 0", "r.retail = ''", "r.status = 'X'",
                              "l.not_ef_stk = 'Y'", "r.salepur = 'S'"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET l.boxsize = 0, l.case_qnt = 1, "
                "r.retail = 'Y', r.status = '', l.not_ef_stk = '', r.salepur = 'C'");
    }
}

TEST_F(Upgrade, GoodsSentBackInCasesAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("goods_sent_back_in_cases"); };
    const int back = db.insert("return1", {{"salepur", "P"}});
    db.insert(
        "return2",
        {{"return_no", back}, {"salepur", "R"}, {"quantity", 2}, {"qnt_unit", "C"}, {"casesize", "12"}});
    EXPECT_EQ(marked_after_step(), 1) << "a purchase return";
    db.exec("UPDATE return1 SET salepur = 'K'");
    EXPECT_EQ(marked_after_step(), 1) << "inside a purchase bill";
    for (const char* other :
         {"l.qnt_unit = 'P'", "l.casesize = '1'", "l.casesize = ''", "r.status = 'X'", "l.not_ef_stk = 'Y'",
          "r.not_ef_stk = 'Y'", "l.salepur = 'B'", "r.salepur = 'S'", "r.salepur = 'G'"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET l.qnt_unit = 'C', l.casesize = '12', "
                "r.status = '', l.not_ef_stk = '', r.not_ef_stk = '', l.salepur = 'R', r.salepur = 'K'");
    }
}

TEST_F(Upgrade, BooksByBatchNumberWithGoodsSentBackInsideABillOrRetailAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("batch_numbers_with_goods_sent_back");
    };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int back = db.insert("return1", {{"salepur", "K"}});
    db.insert("return2", {{"return_no", back}, {"salepur", "R"}, {"quantity", 5}});
    EXPECT_EQ(marked_after_step(), 1) << "inside a purchase bill";
    for (const char* retail : {"r.salepur = 'P'", "r.salepur = 'G'"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET r.retail = 'Y', ") +
                retail);
        EXPECT_EQ(marked_after_step(), 1) << retail;
    }
    db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET r.retail = '', r.salepur = 'K'");
    for (const char* other :
         {"a.stk_ded_mth = 0", "r.status = 'X'", "l.not_ef_stk = 'Y'", "r.not_ef_stk = 'Y'",
          "l.salepur = 'B'", "r.salepur = 'P'", "r.salepur = 'S', r.retail = 'Y'",
          "r.salepur = 'P', r.retail = 'Y', l.salepur = 'B'"}) {
        db.exec(std::string("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET a.stk_ded_mth = -1, "
                "r.status = '', l.not_ef_stk = '', r.not_ef_stk = '', l.salepur = 'R', r.salepur = 'K', "
                "r.retail = ''");
    }
}

TEST_F(Upgrade, BooksByBatchNumberWithGoodsSentBackInAnotherYearAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("batch_numbers_without_returns_of_another_year");
    };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE compinfo SET finyr = '20250401', finyr1 = '20260331'");
    const int back = db.insert("return1", {{"salepur", "P"}, {"date", "20260405"}});
    db.insert("return2", {{"return_no", back}, {"salepur", "R"}, {"quantity", 5}});
    EXPECT_EQ(marked_after_step(), 1) << "after the year";
    for (const char* kind : {"r.date = '20250320', r.salepur = 'G'", "r.salepur = 'K'"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + kind);
        EXPECT_EQ(marked_after_step(), 1) << kind;
    }
    for (const char* other :
         {"a.stk_ded_mth = 0", "r.date = '20250510'", "r.status = 'X'", "l.not_ef_stk = 'Y'",
          "r.not_ef_stk = 'Y'", "l.salepur = 'B'", "r.salepur = 'S'"}) {
        db.exec(std::string("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET a.stk_ded_mth = -1, "
                "r.date = '20250320', r.status = '', l.not_ef_stk = '', r.not_ef_stk = '', l.salepur = 'R', "
                "r.salepur = 'K'");
    }
}

// Books kept by batch number are corrected once where goods left a batch of another number or MRP than their
// line's or than the batch a move made, or a conversion took goods out of a batch, or a customer brought
// goods back on a line without a batch of its own; not books kept otherwise, nor a conversion that found no
// batch, a line or move drawn on its own number and MRP, or a cancelled return.
TEST_F(Upgrade, BooksByBatchNumberWhoseGoodsLeftOtherNumbersAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("batch_numbers_follow_their_goods");
    };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int batch = db.insert("purch1", {{"item_code", 1}, {"batch", "A"}, {"mrp", 50}});
    const auto cleared = [&] {
        db.exec("DELETE FROM purch1 WHERE rec_type = 'T'");
        for (const char* table : {"c_order3", "c_order1", "return1", "return2", "gud_tran"})
            db.exec(std::string("DELETE FROM ") + table);
    };
    const auto sold = [&](const char* number, int mrp) {
        const int line = db.insert("c_order1", {{"item_code", 1}, {"batch", number}, {"mrp", mrp}});
        db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 2}});
    };
    const auto sent_back = [&](const char* number) {
        const int back = db.insert("return1", {{"salepur", "P"}});
        const int line =
            db.insert("return2", {{"return_no", back}, {"item_code", 1}, {"batch", number}, {"mrp", 50}});
        db.insert("c_order3", {{"rec_type", "R"}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 2}});
    };
    const auto brought_back = [&](const char* status) {
        const int back = db.insert("return1", {{"salepur", "S"}, {"status", status}});
        db.insert("return2", {{"return_no", back}, {"salepur", "R"}, {"sp_rec_no", 7}, {"p_rec_no", 0}});
    };
    const auto moved = [&](int mrp) {
        const int made =
            db.insert("purch1", {{"item_code", 1}, {"batch", "A"}, {"mrp", mrp}, {"rec_type", "T"}});
        const int line = db.insert("gud_tran", {{"item_code", 1}, {"n_p_rec_no", made}});
        db.insert("c_order3", {{"rec_type", "T"}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 2}});
    };
    const auto converted = [&](int drawn_on) {
        db.insert("c_order3", {{"rec_type", "J"}, {"s_rec_no", 3}, {"p_rec_no", drawn_on}, {"quantity", 2}});
    };
    const std::vector<std::tuple<const char*, std::function<void()>, int>> cases = {
        {"a sale drawn on another MRP", [&] { sold("A", 55); }, 1},
        {"goods sent back drawn on another number", [&] { sent_back("B"); }, 1},
        {"goods brought back without a batch", [&] { brought_back(""); }, 1},
        {"a conversion drawn on a batch", [&] { converted(batch); }, 1},
        {"a move into a batch of another MRP", [&] { moved(55); }, 1},
        {"a move into a batch of its own number and MRP", [&] { moved(50); }, 0},
        {"a sale drawn on its own number and MRP", [&] { sold("a ", 50); }, 0},
        {"goods sent back drawn on their own number", [&] { sent_back("A"); }, 0},
        {"a cancelled return without a batch", [&] { brought_back("X"); }, 0},
        {"a conversion that found no batch", [&] { converted(0); }, 0},
    };
    for (const auto& [name, write, marked] : cases) {
        cleared();
        write();
        EXPECT_EQ(marked_after_step(), marked) << name;
    }
    cleared();
    converted(batch);
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "books kept otherwise";
}

TEST_F(Upgrade, BooksWithGoodsBroughtBackOfASaleThatWaitsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("goods_back_of_waiting_sales"); };
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    db.exec("UPDATE compinfo SET finyr = '20250401', finyr1 = '20260331'");
    const int sale = db.insert("c_order", {{"date", "20250502"}});
    const int sold = db.insert("c_order1", {{"order_no", sale}, {"item_code", 4}, {"quantity", 5}});
    const int draw = db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", sold}, {"quantity", 5}});
    const int back = db.insert("return1", {{"salepur", "S"}, {"date", "20250510"}});
    db.insert(
        "return2",
        {{"return_no", back}, {"sp_rec_no", sold}, {"item_code", 4}, {"salepur", "R"}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 1);
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = '', stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1) << "kept by batch number";
    for (const char* other :
         {"a.stk_ded_mth = 0", "l.p_rec_no = 3", "l.salepur = 'B'", "r.status = 'X'", "l.not_ef_stk = 'Y'",
          "r.not_ef_stk = 'Y'", "l.item_code = 5", "l.ccode = 9", "r.date = '20260405'", "r.salepur = 'P'"}) {
        db.exec(std::string("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE ac_dbf a, return1 r JOIN return2 l USING (return_no) SET a.stk_ded_mth = -1, "
                "l.p_rec_no = 0, l.salepur = 'R', r.status = '', l.not_ef_stk = '', r.not_ef_stk = '', "
                "l.item_code = 4, l.ccode = 0, r.date = '20250510', r.salepur = 'S'");
    }
    db.exec("UPDATE c_order3 SET p_rec_no = 8 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0) << "the sale found a batch";
}

TEST_F(Upgrade, BooksWithALiveLineSendingGoodsOutWithoutDrawsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_resumed_without_their_draws");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401', finyr1 = '20260331'");
    const int back = db.insert("return1", {{"salepur", "P"}, {"date", "20250510"}});
    const int line = db.insert("return2", {{"return_no", back}, {"salepur", "R"}, {"quantity", 5}});
    EXPECT_EQ(marked_after_step(), 1) << "sent back";
    for (const char* kind : {"r.salepur = 'G'", "r.salepur = 'K'", "l.quantity = 0, l.case_qnt = 1"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + kind);
        EXPECT_EQ(marked_after_step(), 1) << kind;
    }
    for (const char* other : {"r.status = 'X'", "l.not_ef_stk = 'Y'", "r.not_ef_stk = 'Y'", "l.salepur = 'B'",
                              "r.salepur = 'S'", "r.date = '20260405'", "l.case_qnt = 0"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET r.status = '', l.not_ef_stk = '', "
                "r.not_ef_stk = '', l.salepur = 'R', r.salepur = 'K', r.date = '20250510', l.case_qnt = 1");
    }
    db.insert("c_order3", {{"rec_type", "R"}, {"s_rec_no", line}, {"quantity", 1}});
    EXPECT_EQ(marked_after_step(), 0) << "drawn";
}

TEST_F(Upgrade, BooksWithALiveBillsLineWithoutDrawsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("sales_resumed_without_their_draws");
    };
    const int sale = db.insert("c_order", {{"date", "20250502"}});
    const int line = db.insert("c_order1", {{"order_no", sale}, {"item_code", 4}, {"quantity", 5}});
    EXPECT_EQ(marked_after_step(), 1);
    for (const char* kind : {"quantity = 0, case_qnt = 1", "case_qnt = 0, free = '2'"}) {
        db.exec(std::string("UPDATE c_order1 SET ") + kind);
        EXPECT_EQ(marked_after_step(), 1) << kind;
    }
    // Each table by itself: the bill's trigger writes its lines.
    for (const auto& [table, other] : {std::pair{"c_order", "bil_status = 'X'"},
                                       {"c_order", "sale_type = 'C'"},
                                       {"c_order", "sale_type = 'V'"},
                                       {"c_order1", "not_ef_stk = 'Y'"},
                                       {"c_order1", "free = ''"}}) {
        db.exec(std::string("UPDATE ") + table + " SET " + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE c_order SET bil_status = '', sale_type = ''");
        db.exec("UPDATE c_order1 SET not_ef_stk = '', free = '2'");
    }
    db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", line}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0) << "drawn";
}

TEST_F(Upgrade, BooksWithALiveVehicleSalesLineWithoutADrawAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("vehicle_sales_resumed_without_their_draws");
    };
    const int vehicle = db.insert("product1", {{"item_name", "SCOOTER"}, {"prd_type", "V"}});
    const int sale = db.insert("c_order", {{"date", "20250502"}, {"sale_type", "V"}});
    const int line = db.insert("c_order1", {{"order_no", sale}, {"item_code", vehicle}, {"quantity", 1}});
    EXPECT_EQ(marked_after_step(), 1);
    for (const auto& [table, other] : {std::pair{"c_order", "bil_status = 'X'"},
                                       {"c_order", "sale_type = ''"},
                                       {"product1", "prd_type = ''"},
                                       {"c_order1", "not_ef_stk = 'Y'"},
                                       {"c_order1", "quantity = 0"}}) {
        db.exec(std::string("UPDATE ") + table + " SET " + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE c_order SET bil_status = '', sale_type = 'V'");
        db.exec("UPDATE product1 SET prd_type = 'V'");
        db.exec("UPDATE c_order1 SET not_ef_stk = '', quantity = 1");
    }
    db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", line}, {"quantity", 1}});
    EXPECT_EQ(marked_after_step(), 0) << "drawn";
}

// A header of goods taken back that an earlier version made without a branch takes its return's, and so
// does its billed copy; a header that names a branch, one whose return names none, one that returns of
// two branches name and an ordinary purchase keep theirs.
TEST_F(Upgrade, GoodsTakenBackStandOnTheirReturnsBranch) {
    const auto taken_back = [&](std::vector<int> branches, int own = 0, char type = 'G') {
        const int header = db.insert("purchase", {{"inv_type", type}, {"br_code", own}});
        db.exec("INSERT INTO bpurchase SELECT * FROM purchase WHERE pno = ?", {header});
        for (const int branch : branches) {
            const int batch = db.insert("purch1", {{"pno", header}, {"rec_type", 'G'}});
            const int back = db.insert("return1", {{"salepur", 'S'}, {"br_code", branch}});
            db.insert("return2", {{"return_no", back}, {"p_rec_no", batch}, {"salepur", 'R'}});
        }
        return header;
    };
    const std::vector<int> headers = {taken_back({2}),    taken_back({2}, 3), taken_back({0}),
                                      taken_back({2, 3}), taken_back({2, 2}), taken_back({2}, 0, 'P')};
    EXPECT_EQ(marks_for_stock_correction("on_their_returns_branch"), 0);
    for (const char* table : {"purchase", "bpurchase"})
        EXPECT_THAT(
            db.all<int>(std::string("SELECT br_code FROM ") + table + " WHERE pno IN (?) ORDER BY pno",
                        {db::list(headers)}),
            ElementsAre(2, 3, 0, 0, 2, 0))
            << table;
}

TEST_F(Upgrade, ReturnsWithoutBatchesOfTheirOwnAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("returns_without_batches"); };
    const int back = db.insert("return1", {{"salepur", "S"}});
    db.insert("return2", {{"return_no", back}, {"sp_rec_no", 7}, {"p_rec_no", 3}, {"salepur", "R"}});
    EXPECT_EQ(marked_after_step(), 0) << "a batch of its own";
    db.exec("UPDATE return2 SET p_rec_no = 0");
    EXPECT_EQ(marked_after_step(), 1);
    for (const char* other :
         {"r.status = 'X'", "r.salepur = 'P'", "l.salepur = 'B'", "l.not_ef_stk = 'Y'", "l.sp_rec_no = 0"}) {
        db.exec(std::string("UPDATE return1 r JOIN return2 l USING (return_no) SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE return1 r JOIN return2 l USING (return_no) SET r.status = '', r.salepur = 'S', "
                "l.salepur = 'R', l.not_ef_stk = '', l.sp_rec_no = 7");
    }
}

TEST_F(Upgrade, BooksByBatchNumberWithShortOrLooseGoodsAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("batch_stock_of_short"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    db.insert("purch1", {{"item_code", item}, {"quantity", 10}, {"short_qnt", "2"}});
    EXPECT_EQ(marked_after_step(), 0) << "not kept by batch number";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1) << "short";
    db.exec("UPDATE purch1 SET short_qnt = '', l_qnt = 5");
    EXPECT_EQ(marked_after_step(), 1) << "loose";
    for (const char* other : {"l_qnt = 0", "not_ef_stk = 'Y'", "rec_type = 'T'"}) {
        db.exec(std::string("UPDATE purch1 SET ") + other);
        EXPECT_EQ(marked_after_step(), 0) << other;
        db.exec("UPDATE purch1 SET l_qnt = 5, not_ef_stk = '', rec_type = ''");
    }
}

TEST_F(Upgrade, GoodsTakenBackThatTheRebuildCountsOtherwiseAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("goods_taken_back_as"); };
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}, {"rec_type", 'G'}, {"quantity", 6}});
    const int header = db.insert("return1", {{"salepur", 'S'}});
    db.insert("return2", {{"return_no", header}, {"item_code", item}, {"p_rec_no", batch}});
    EXPECT_EQ(marked_after_step(), 0) << "a plain return";
    const std::pair<const char*, const char*> kinds[] = {
        {"UPDATE return2 SET not_ef_stk = 'Y'", "UPDATE return2 SET not_ef_stk = 'N'"},
        {"UPDATE return1 r JOIN purch1 p SET r.case_eff = 'Y', p.case_qnt = 1",
         "UPDATE return1 SET case_eff = 'N'"},
        {"UPDATE ac_dbf a JOIN return1 r SET a.stk_ded_mth = -1, r.retail = 'Y'",
         "UPDATE ac_dbf SET stk_ded_mth = 0"},
    };
    for (const auto& [marking, undoing] : kinds) {
        db.exec(marking);
        EXPECT_EQ(marked_after_step(), 1) << marking;
        db.exec(undoing);
    }
    EXPECT_EQ(marked_after_step(), 0) << "retail, not kept by batch number";
    db.exec("UPDATE ac_dbf a JOIN return1 r SET a.stk_ded_mth = -1, r.retail = 'N', r.salepur = 'J', "
            "r.order_no = 5");
    EXPECT_EQ(marked_after_step(), 1) << "beside a bill, kept by batch number";
    db.exec("UPDATE return1 SET salepur = 'S', order_no = 0");
    EXPECT_EQ(marked_after_step(), 0) << "a plain return kept by batch number";
    db.insert("conv_stk", {{"etype", 'R'}, {"nature", 'O'}});
    EXPECT_EQ(marked_after_step(), 1) << "a kit taken apart";
}

/// What an earlier version left set against voucher lines that no longer stand becomes the settling
/// document's advance, and a purchase's own adjustment goes; books that held any are corrected once at
/// their next opening. Splits against lines that stand are left alone.
TEST_F(Upgrade, SplitsAgainstLinesGoneStandOnAccount) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_against_lines_gone", "correct_balances");
    };
    const int line = db.insert("vouchar", {{"cr_dr", 'C'}, {"amount", 0}});
    const auto split = [&](char vrec_type, int item) {
        return db.insert("rct_det", {{"vrec_type", vrec_type},
                                     {"v_rec_no", 5},
                                     {"sorc_type", 'V'},
                                     {"sorc_rec", item},
                                     {"amount", 60}});
    };
    const auto splits = [&] {
        return db.all<QString>(
            "SELECT CONCAT(rct_rec_no, vrec_type, sorc_type, sorc_rec) FROM rct_det ORDER BY 1");
    };
    const int standing = split('D', line);
    EXPECT_EQ(marked_after_step(), 0);
    const int payments = split('D', line + 1);
    const int notes = split('R', line + 1);
    split('P', line + 1);
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_THAT(splits(), testing::ElementsAre(QString("%1DV%2").arg(standing).arg(line),
                                               QString("%1DA0").arg(payments), QString("%1RA0").arg(notes)));
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books of the version before the update trigger of draws gave way to a rebuild that writes draws over
/// others get that trigger when the opening lays the triggers anew after the step: 10 bought, 4 drawn,
/// then the draw written over as 1 under the flag leaves the batch at 6, where the earlier trigger gave 3
/// back (9).
TEST_F(Upgrade, BooksBeforeDrawsWereWrittenOverInPlaceGetTheTriggerThatGivesWayToIt) {
    db.exec("DROP TRIGGER upd_c_order3");
    db.exec("CREATE TRIGGER upd_c_order3 AFTER UPDATE ON c_order3 FOR EACH ROW BEGIN "
            "CALL post_draw('+', OLD.rec_type, OLD.s_rec_no, OLD.p_rec_no, OLD.quantity); "
            "CALL post_draw('-', NEW.rec_type, NEW.s_rec_no, NEW.p_rec_no, NEW.quantity); END");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int batch = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 10, stock = 10, stock1 = 10 WHERE p_rec_no = ?", {batch});
    const int draw =
        db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", 1}, {"p_rec_no", batch}, {"quantity", 4}});
    db.exec("UPDATE schema_version SET version = 53");

    ASSERT_EQ(db::upgrade(db, db::Structure::company), newest - 53);
    ScriptedPrompter user;
    dbupkeep::sql_triger(db, user);
    {
        const db::SessionFlag rewriting(db, "draws_rewritten");
        db.exec("UPDATE c_order3 SET quantity = 1 WHERE auto_id = ?", {draw});
    }
    EXPECT_EQ(db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), Decimal(6));
}

/// Lines of self breakage that an earlier version's write-off drew whole on one batch of their item and
/// batch number name that batch, so that every stock correction leaves them there; a line of an item kept
/// by item, one drawn on two batches, on another batch number or for less, one whose free goods count and
/// a line sent back to a supplier name none. Books that hold a cancelled purchase's batch with stock are
/// corrected once at their next opening.
TEST_F(Upgrade, WriteOffsNameTheirBatchAndCancelledPurchasesWithStockAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("write_offs_and_cancelled"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int syrup = db.insert("product1", {{"item_name", "SYRUP"}, {"cum_stk", "Y"}});
    const auto batch = [&](int item, const char* number) {
        return db.insert("purch1", {{"item_code", item}, {"batch", number}, {"quantity", 10}});
    };
    const int first = batch(zinc, "S1"), second = batch(zinc, "S1"), of_syrup = batch(syrup, "S1"),
              other = batch(zinc, "S2");
    const int note = db.insert("return1", {{"salepur", 'G'}});
    const int sent_back = db.insert("return1", {{"salepur", 'P'}});
    struct Written {
        int header, item;
        const char* free;
        std::vector<std::pair<int, int>> draws;
    };
    const Written lines[] = {
        {note, zinc, "", {{second, 5}}},
        {note, syrup, "", {{of_syrup, 5}}},
        {note, zinc, "", {{first, 3}, {second, 2}}},
        {note, zinc, "", {{other, 5}}},
        {note, zinc, "", {{first, 4}}},
        {note, zinc, "1", {{first, 5}}},
        {sent_back, zinc, "", {{first, 5}}},
    };
    std::vector<int> keys;
    for (const Written& line : lines) {
        keys.push_back(db.insert("return2", {{"return_no", line.header},
                                             {"item_code", line.item},
                                             {"batch", "S1"},
                                             {"quantity", 5},
                                             {"free", line.free}}));
        for (const auto& [drawn, quantity] : line.draws)
            db.insert(
                "c_order3",
                {{"rec_type", 'R'}, {"s_rec_no", keys.back()}, {"p_rec_no", drawn}, {"quantity", quantity}});
    }
    EXPECT_EQ(marked_after_step(), 0);
    EXPECT_THAT(db.all<int>("SELECT sp_rec_no FROM return2 WHERE rt_rec_no IN (?) ORDER BY rt_rec_no",
                            {db::list(keys)}),
                ElementsAre(second, 0, 0, 0, 0, 0, 0));

    const int cancelled = db.insert("purchase", {{"inv_stat", "X"}});
    const int left = db.insert("purch1", {{"item_code", zinc}, {"pno", cancelled}, {"quantity", 3}});
    db.exec("UPDATE purch1 SET stock = 3, stock1 = 3 WHERE p_rec_no = ?", {left});
    EXPECT_EQ(marked_after_step(), 1) << "a cancelled purchase's batch with stock";
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 0 WHERE p_rec_no = ?", {left});
    EXPECT_EQ(marked_after_step(), 0) << "one that holds none";
}

/// Books of the version before a settling document's delete, or its cancel, took its own splits off their
/// items get that trigger when the opening lays the triggers anew after the step: a sale paid by the
/// document's split is paid 0 once the document goes or is cancelled, where the earlier trigger (which
/// only dropped the splits or the lines, or did nothing) left it paid. A voucher line of 300 (step 58), a
/// receipt of 400 (step 62), a credit note of 200 deleted (step 63) and one of 250 cancelled (step 66).
TEST_F(Upgrade, BooksBeforeSplitsCameOffTheirItemsGetTheTriggersThatTakeThemOff) {
    struct Case {
        const char* trigger;
        const char* earlier; ///< the trigger as the version before the step laid it
        const char* table;
        const char* key;
        db::Assignments document;
        char kind; ///< the split's `vrec_type`
        int amount;
        int version; ///< the version before the step
        /// What takes the document away: a delete, unless the case names another statement.
        const char* gone = nullptr;
        /// A trigger that the version before the step did not have.
        const char* newer = nullptr;
    };
    const Case cases[] = {
        {"del_vouchar",
         "CREATE TRIGGER del_vouchar AFTER DELETE ON vouchar FOR EACH ROW "
         "DELETE FROM rct_det WHERE v_rec_no = OLD.v_rec_no AND vrec_type = 'V'",
         "vouchar",
         "v_rec_no",
         {{"cr_dr", 'C'}, {"amount", 0}},
         'V',
         300,
         57},
        {"del_draft",
         "CREATE TRIGGER del_draft AFTER DELETE ON draft FOR EACH ROW "
         "DELETE FROM rct_det WHERE v_rec_no = OLD.d_rec_no AND vrec_type = 'D'",
         "draft",
         "d_rec_no",
         {{"dd_nature", 'I'}},
         'D',
         400,
         61},
        {"del_return1",
         "CREATE TRIGGER del_return1 BEFORE DELETE ON return1 FOR EACH ROW "
         "DELETE FROM return2 WHERE return_no = OLD.return_no",
         "return1",
         "return_no",
         {{"salepur", 'X'}, {"credit_nt", 1}},
         'R',
         200,
         62},
        {"update_return1",
         "CREATE TRIGGER update_return1 AFTER UPDATE ON return1 FOR EACH ROW SET @unused = NULL",
         "return1",
         "return_no",
         {{"salepur", 'X'}, {"credit_nt", 1}},
         'R',
         250,
         65,
         "UPDATE return1 SET status = 'X' WHERE return_no = ?",
         "cancel_return1"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trigger);
        db.exec(std::string("DROP TRIGGER ") + each.trigger);
        db.exec(each.earlier);
        if (each.newer)
            db.exec(std::string("DROP TRIGGER ") + each.newer);
        const int sale = db.insert("c_order", {{"total", 1000}, {"paid_amt", each.amount}});
        const int document = db.insert(each.table, each.document);
        db.insert("rct_det", {{"vrec_type", each.kind},
                              {"v_rec_no", document},
                              {"sorc_type", 'S'},
                              {"sorc_rec", sale},
                              {"amount", each.amount}});
        db.exec("UPDATE schema_version SET version = ?", {each.version});

        ASSERT_EQ(db::upgrade(db, db::Structure::company), newest - each.version);
        ScriptedPrompter user;
        dbupkeep::sql_triger(db, user);
        db.exec(each.gone ? std::string(each.gone)
                          : std::string("DELETE FROM ") + each.table + " WHERE " + each.key + " = ?",
                {document});
        EXPECT_EQ(db.value<Decimal>("SELECT paid_amt FROM c_order WHERE order_no = ?", {sale}), Decimal(0));
    }
}

/// Books holding a split against a bill by a live note from the party that is no credit note are
/// corrected once at their next opening; a credit note's, a cancelled note's and a debit note to the
/// party's are left alone.
TEST_F(Upgrade, BillsPaidByNotesThatAreNoCreditNotesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("drafts_take_their_splits", "correct_balances");
    };
    const int sale = db.insert("c_order", {{"total", 500}});
    const auto note = [&](char salepur, int credit_nt, const char* status) {
        const int key =
            db.insert("return1", {{"salepur", salepur}, {"credit_nt", credit_nt}, {"status", status}});
        return db.insert(
            "rct_det",
            {{"vrec_type", 'R'}, {"v_rec_no", key}, {"sorc_type", 'S'}, {"sorc_rec", sale}, {"amount", 10}});
    };
    note('L', 1, "");
    note('L', 0, "X");
    note('X', 0, "");
    EXPECT_EQ(marked_after_step(), 0);
    note('L', 0, "");
    EXPECT_EQ(marked_after_step(), 1);
}

/// A company made by the previous stage, which has only the seed rows, reaches the same rows as a new
/// one.
TEST_F(Upgrade, AnEarlierEmptyCompanyComesToTheSeedRowsOfANewOne) {
    const QString earlier = company.base_name() + "earlier";
    load_earlier(earlier, "new_company.sql");
    db::Connection upgraded(test_server(), earlier);
    ASSERT_EQ(db::structure_version(upgraded), db::unrecorded_version);

    EXPECT_EQ(db::upgrade(upgraded, db::Structure::company), newest - db::unrecorded_version);
    dbupkeep::equip_company(upgraded);

    db::Connection& made =
        company.add_company(2, financial_year_of(day("2025-04-01")), "NIRMAL MEDICAL AGENCIES");
    auto columns = columns_of(made);
    EXPECT_EQ(columns_of(upgraded), columns);
    // The upgraded books wait for the correction of their balances that their next opening makes.
    EXPECT_EQ(upgraded.value<int>("SELECT correct_balances FROM schema_version"), 1);
    EXPECT_EQ(made.value<int>("SELECT correct_balances FROM schema_version"), 0);
    columns["schema_version"].removeAll("correct_balances");
    EXPECT_EQ(row_digests(upgraded, columns), row_digests(made, columns));
}

/// The rows of the ready-made formats that the designer shows, with their captions, in one text per row.
std::vector<QString> format_captions(db::Connection& db, const char* table) {
    return db.all<QString>(
        std::string("SELECT CONCAT_WS('|', for_name, `portion`, fld_name, prn_order, sub_order, "
                    "txt_al_cd, descr) FROM ") +
        table + " WHERE `portion` IN ('U', 'V', 'L') ORDER BY 1");
}

/// An earlier company whose ready-made formats hold field names where the designer's catalog gives
/// captions comes to the captions of a new one; a format that the designer saved keeps its own.
TEST_F(Upgrade, TheReadyMadeFormatsOfAnEarlierCompanyTakeTheCaptionsOfANewOne) {
    const QString earlier = company.base_name() + "earlier";
    load_earlier(earlier, "new_company.sql");
    db::Connection upgraded(test_server(), earlier);
    std::vector<db::UpgradeStep> to_eight = db::upgrade_steps(db::Structure::company);
    std::erase_if(to_eight, [](const db::UpgradeStep& step) { return step.number > 8; });
    ASSERT_EQ(db::upgrade(upgraded, to_eight), 7);

    // The rows as the version of step 8 left them: every named row of the upper part and the page header,
    // and the firm, the amount in words, the remark and the comments below, captioned by its field name.
    for (const char* table : {"bil_form", "definedformat"})
        upgraded.exec(
            std::string("UPDATE ") + table +
            " SET descr = fld_name WHERE fld_name <> '' AND for_name <> 'JOB CARD' AND "
            "(`portion` IN ('U', 'V') OR (`portion` = 'L' AND (fld_name IN ('PRN_CNAME', 'MINWORD', "
            "'MREMARK') OR fld_name LIKE 'MCOMMENT%')))");
    upgraded.exec("UPDATE definedformat SET descr = 'Address of the Firm' WHERE for_name = 'JOB CARD' AND "
                  "fld_name = 'CADD1'");
    upgraded.exec("UPDATE definedformat SET descr = 'City of the Firm' WHERE for_name = 'JOB CARD' AND "
                  "fld_name = 'CCITY'");
    ASSERT_EQ(upgraded.value<QString>("SELECT descr FROM bil_form WHERE for_name = 'GST Invoice' AND "
                                      "`portion` = 'U' AND fld_name = 'CADD1'"),
              "CADD1");
    // The user saved the dues slip in the designer, which stored its heading slots.
    upgraded.exec("INSERT INTO bil_form (for_name, `portion`, descr) VALUES ('Dues Slip', 'H', 'Heading')");
    const auto saved_slip = [&] {
        return upgraded.all<QString>("SELECT CONCAT_WS('|', `portion`, fld_name, descr) FROM bil_form "
                                     "WHERE for_name = 'Dues Slip' ORDER BY fld_id");
    };
    const auto slip = saved_slip();

    EXPECT_EQ(db::upgrade(upgraded, db::Structure::company), newest - 8);
    const auto made_formats = format_captions(db, "bil_form");
    auto upgraded_formats = format_captions(upgraded, "bil_form");
    EXPECT_EQ(saved_slip(), slip);
    EXPECT_THAT(slip, testing::Contains("U|MDSNO|MDSNO"));
    std::erase_if(upgraded_formats, [](const QString& row) { return row.startsWith("Dues Slip|"); });
    auto made_without_slip = made_formats;
    std::erase_if(made_without_slip, [](const QString& row) { return row.startsWith("Dues Slip|"); });
    EXPECT_EQ(upgraded_formats, made_without_slip);
    EXPECT_THAT(made_formats, testing::Contains("GST Invoice|U|CADD1|2|1|2|ADDRESS #1"));
    EXPECT_THAT(made_formats, testing::Contains("Quotation|U|MDATE|5|0|3|Date"));
    EXPECT_EQ(format_captions(upgraded, "definedformat"), format_captions(db, "definedformat"));

    // Run again, the step finds nothing left to change.
    const auto before = table_checksums(upgraded);
    for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
        if (step.name.endsWith("_format_captions"))
            step.run(upgraded);
    EXPECT_EQ(table_checksums(upgraded), before);
}

} // namespace

namespace {

/// The rows of a format in one text per row, without their keys: the columns named, by default those that
/// lay a row out.
std::vector<QString>
format_rows(db::Connection& db, const char* table, const char* name,
            const std::string& columns = "`portion`, fld_name, descr, prn_order, sub_order, "
                                         "txt_al_cd, text_2_prn, text_wid, blank_line, gwid, "
                                         "font_size") {
    return db.all<QString>("SELECT CONCAT_WS('|', " + columns + ") FROM " + table +
                               " WHERE for_name = ? ORDER BY 1",
                           {QString(name)});
}

/// Brings the ready-made invoice and credit note of a new company back to the rows that versions 18 to 178
/// seeded, in `table`: the invoice named no final amount row and no total stood a blank from its caption.
void seed_before_version_179(db::Connection& db, const std::string& table) {
    db.exec("DELETE FROM " + table + " WHERE for_name = 'GST Invoice' AND fld_name = 'FINAL_AMT_LINE'");
    db.exec("UPDATE " + table +
            " SET trail_spc = 0 WHERE for_name IN ('GST Invoice', 'GST Credit Note') AND `portion` = 'L' AND "
            "format_fld = '9,99,99,999.99'");
}

/// Brings the ready-made formats of a new company back to the rows that versions 15 and 16 seeded, in
/// `table`: invoices and credit notes without a bottom margin and with their totals at the page's pitch, a
/// credit note without the bills returned, an acknowledgement and a quotation of 10 points in narrower
/// columns, and a dues slip on a page of 72 characters.
void seed_of_version_sixteen(db::Connection& db, const std::string& table) {
    seed_before_version_179(db, table);
    const std::string notes = " WHERE for_name IN ('GST Invoice', 'GST Credit Note')",
                      note = " WHERE for_name = 'GST Credit Note' AND `portion` IN ('H', 'M')";
    db.exec("DELETE FROM " + table + notes + " AND fld_name = 'MBOT_MARGIN'");
    db.exec("UPDATE " + table + " SET text_wid = ''" + notes + " AND `portion` = 'L' AND fld_type = '2'");
    db.exec("DELETE FROM " + table + note + " AND fld_name IN ('BILL_NO', 'BILL_DATE')");
    db.exec("UPDATE " + table + " SET spc_to_use = 30, gwid = 170" + note + " AND fld_name = 'ITEM_NAME'");
    db.exec("UPDATE " + table + " SET prn_order = 7" + note + " AND fld_name = 'QUANTITY'");
    db.exec("UPDATE " + table + " SET prn_order = 8, print_it = 'Y'" + note + " AND fld_name = 'FREE_QNT'");
    db.exec("UPDATE " + table + " SET prn_order = 9, print_it = 'Y'" + note + " AND fld_name = 'MRP'");
    db.exec("UPDATE " + table +
            " SET prn_order = prn_order + 1 WHERE for_name = 'Quotation' AND `portion` = 'U' AND "
            "fld_name IN ('MREF_NO', 'MDATE')");
    db.exec("UPDATE " + table +
            " SET descr = '72' WHERE for_name = 'Dues Slip' AND fld_name = 'MPAGE_WIDTH'");
    for (const char* name : {"Sale Acknowledgement", "Quotation"}) {
        const std::string format = std::string(" WHERE for_name = '") + name + "'";
        db.exec("UPDATE " + table + " SET descr = '10'" + format + " AND fld_name = 'FONTSIZE'");
        db.exec("UPDATE " + table + " SET font_size = 10" + format + " AND font_size = 12");
    }
    const struct {
        const char* format;
        const char* field;
        int width, drawn;
        const char* caption;
    } columns[] = {{"Sale Acknowledgement", "BILL_NO", 16, 128, nullptr},
                   {"Sale Acknowledgement", "BILL_DATE", 11, 88, nullptr},
                   {"Sale Acknowledgement", "NO_OF_CASE", 10, 80, "     Cases"},
                   {"Sale Acknowledgement", "FIN_AMT", 14, 112, "        Amount"},
                   {"Quotation", "SNO", 4, 32, nullptr},
                   {"Quotation", "PARTICULAR", 30, 240, nullptr},
                   {"Quotation", "QUANTITY", 9, 72, nullptr},
                   {"Quotation", "RATE", 12, 96, nullptr},
                   {"Quotation", "AMOUNT", 14, 112, nullptr}};
    for (const auto& column : columns) {
        db.exec("UPDATE " + table +
                    " SET spc_to_use = ?, gwid = ? WHERE for_name = ? AND fld_name = ? AND "
                    "`portion` IN ('H', 'M')",
                {column.width, column.drawn, QString(column.format), QString(column.field)});
        if (column.caption)
            db.exec("UPDATE " + table +
                        " SET text_2_prn = ? WHERE for_name = ? AND fld_name = ? AND `portion` = 'H'",
                    {QString(column.caption), QString(column.format), QString(column.field)});
    }
}

/// An earlier company gets the finished rows of each ready-made format that its user left as it was seeded,
/// in the formats and in the designer's copies; a format that the user changed keeps its rows.
TEST_F(Upgrade, ReadyMadeFormatsLeftAsSeededTakeTheFinishedRowsAndChangedOnesKeepTheirs) {
    const QString earlier = company.base_name() + "earlier";
    load_earlier(earlier, "new_company.sql");
    db::Connection upgraded(test_server(), earlier);
    std::vector<db::UpgradeStep> to_eleven = db::upgrade_steps(db::Structure::company);
    std::erase_if(to_eleven, [](const db::UpgradeStep& step) { return step.number > 11; });
    ASSERT_EQ(db::upgrade(upgraded, to_eleven), 10);
    // The rows as versions 8 to 11 seeded them: no rule after the items, the item table and the words in the
    // pitch of the page, no room to sign, the totals in a larger font than the items.
    for (const char* table : {"bil_form", "definedformat"}) {
        seed_of_version_sixteen(upgraded, table);
        const std::string name = table,
                          ready_made =
                              " WHERE for_name IN ('GST Invoice', 'GST Credit Note', 'Sale Acknowledgement', "
                              "'Dues Slip', 'Quotation', 'Other Charge Receipt', 'Form 22')";
        upgraded.exec("UPDATE " + name + " SET text_wid = ''" + ready_made +
                      " AND text_wid IN ('133(MRC)', '96(C)')");
        upgraded.exec("UPDATE " + name + " SET blank_line = 0" + ready_made +
                      " AND `portion` = 'L' AND fld_name = 'PRN_CNAME'");
        upgraded.exec("DELETE FROM " + name + ready_made + " AND fld_name = 'LINE_AFT_DETAIL'");
        // The totals and the page's font were of 8 points.
        upgraded.exec("UPDATE " + name + " SET font_size = 8" + ready_made +
                      " AND `portion` = 'L' AND fld_type = '2' AND font_size = 7");
        upgraded.exec("UPDATE " + name + " SET descr = '8'" + ready_made +
                      " AND fld_name = 'FONTSIZE' AND descr = '7'");
        // The formats of the documents without an item table painted a white ground.
        upgraded.exec("UPDATE " + name + " SET bcolor = NULL" + ready_made +
                      " AND for_name NOT IN ('GST Invoice', 'GST Credit Note')");
        // The acknowledgement and the dues slip went on in the lower half of the sheet, without a heading.
        upgraded.exec(
            "DELETE FROM " + name + ready_made +
            " AND for_name IN ('Sale Acknowledgement', 'Dues Slip') AND (`portion` = 'V' OR fld_name IN "
            "('BILL_ON_FULL_PG', 'MBOT_MARGIN'))");
    }
    ASSERT_NE(format_rows(upgraded, "bil_form", "GST Invoice"), format_rows(db, "bil_form", "GST Invoice"));
    // The user renamed the credit note's heading.
    upgraded.exec("UPDATE bil_form SET text_2_prn = 'CREDIT MEMO' WHERE for_name = 'GST Credit Note' AND "
                  "`portion` = 'U' AND fld_name = 'MINV_NAME'");
    const auto changed = format_rows(upgraded, "bil_form", "GST Credit Note");

    EXPECT_EQ(db::upgrade(upgraded, db::Structure::company), newest - 11);
    EXPECT_EQ(format_rows(upgraded, "bil_form", "GST Invoice"), format_rows(db, "bil_form", "GST Invoice"));
    EXPECT_EQ(format_rows(upgraded, "bil_form", "GST Credit Note"), changed);
    for (const char* name : {"Dues Slip", "Form 22"})
        EXPECT_EQ(format_rows(upgraded, "bil_form", name), format_rows(db, "bil_form", name)) << name;
    for (const char* name : {"GST Invoice", "GST Credit Note", "Dues Slip"})
        EXPECT_EQ(format_rows(upgraded, "definedformat", name), format_rows(db, "definedformat", name))
            << name;
    EXPECT_THAT(format_rows(upgraded, "bil_form", "GST Invoice"),
                testing::Contains("M|LINE_AFT_DETAIL|1|0|0||||0|0|0"));

    // Run again, the step finds nothing left to change.
    const auto before = table_checksums(upgraded);
    for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
        if (step.number == 12)
            step.run(upgraded);
    EXPECT_EQ(table_checksums(upgraded), before);
}

} // namespace

namespace {

/// A company made by version 12 had the ready-made formats of the documents without an item table on a white
/// ground, which hid the party's signature of an acknowledgement behind the authorised signatory beside it.
/// Those left as seeded come to the rows of a new company; one that its user changed keeps its rows.
TEST_F(Upgrade, DocumentFormatsOfVersionTwelvePaintNoGroundWhereUnchanged) {
    const char* documents =
        "('Sale Acknowledgement', 'Dues Slip', 'Quotation', 'Other Charge Receipt', 'Form 22')";
    for (const char* table : {"bil_form", "definedformat"}) {
        seed_of_version_sixteen(db, table);
        db.exec(std::string("UPDATE ") + table + " SET bcolor = NULL WHERE for_name IN " + documents);
        // The acknowledgement and the dues slip went on in the lower half of the sheet, without a heading.
        db.exec(
            std::string("DELETE FROM ") + table +
            " WHERE for_name IN ('Sale Acknowledgement', 'Dues Slip') AND (`portion` = 'V' OR fld_name IN "
            "('BILL_ON_FULL_PG', 'MBOT_MARGIN'))");
    }
    db.exec(
        "UPDATE bil_form SET text_2_prn = 'Customer''s Signature' WHERE for_name = 'Sale Acknowledgement' "
        "AND text_2_prn = 'Party''s Signature'");
    const auto changed = format_rows(db, "bil_form", "Sale Acknowledgement");
    const auto painted = [&](const char* table) {
        return db.value<int>(std::string("SELECT COUNT(*) FROM ") + table +
                             " WHERE bcolor IS NULL AND for_name IN " + documents);
    };
    const int rows = db.value<int>("SELECT COUNT(*) FROM bil_form"),
              copies = db.value<int>("SELECT COUNT(*) FROM definedformat");
    ASSERT_GT(painted("bil_form"), 0);
    db::record_version(db, 12);

    EXPECT_EQ(db::upgrade(db, db::Structure::company), newest - 12);
    TestCompany made;
    for (const char* name : {"Dues Slip", "Quotation", "Other Charge Receipt", "Form 22"})
        EXPECT_EQ(format_rows(db, "bil_form", name), format_rows(made.db(), "bil_form", name)) << name;
    EXPECT_EQ(format_rows(db, "bil_form", "Sale Acknowledgement"), changed);
    EXPECT_EQ(painted("bil_form"),
              db.value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = 'Sale Acknowledgement'"));
    // The designer's copies were all left as seeded.
    EXPECT_EQ(painted("definedformat"), 0);
    // The dues slip takes two settings and three rows of a page header, and each copy the three rows; the
    // invoices of version 18 their bottom margins and the credit note's bills, four rows in its copy; the
    // invoice of version 179 its final amount row.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form"), rows + 5 + 6 + 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM definedformat"), copies + 6 + 4);
}

} // namespace

namespace {

/// A company made by version 14 printed a long acknowledgement or dues slip on in the lower half of
/// its sheet, down to the sheet's edge, and an acknowledgement's second half without a heading. Those left as
/// seeded come to the rows of a new company, which go on to a new page with a heading; one that its user
/// changed keeps its rows.
TEST_F(Upgrade, PartyBillFormatsOfVersionFourteenContinueOnANewPageWhereUnchanged) {
    const char* formats = "('Sale Acknowledgement', 'Dues Slip')";
    for (const char* table : {"bil_form", "definedformat"}) {
        seed_of_version_sixteen(db, table);
        db.exec(std::string("DELETE FROM ") + table + " WHERE for_name IN " + formats +
                " AND (`portion` = 'V' OR fld_name IN ('BILL_ON_FULL_PG', 'MBOT_MARGIN'))");
    }
    db.exec("UPDATE bil_form SET text_2_prn = 'Customer''s Signature' WHERE for_name = 'Dues Slip' "
            "AND text_2_prn = 'Authorised Signatory'");
    const auto changed = format_rows(db, "bil_form", "Dues Slip");
    const int rows = db.value<int>("SELECT COUNT(*) FROM bil_form"),
              copies = db.value<int>("SELECT COUNT(*) FROM definedformat");
    db::record_version(db, 14);

    EXPECT_EQ(db::upgrade(db, db::Structure::company), newest - 14);
    TestCompany made;
    EXPECT_EQ(format_rows(db, "bil_form", "Sale Acknowledgement"),
              format_rows(made.db(), "bil_form", "Sale Acknowledgement"));
    const auto renewed = format_rows(db, "bil_form", "Sale Acknowledgement");
    EXPECT_THAT(renewed, testing::Contains("M|BILL_ON_FULL_PG|1|0|0||||0|0|0"));
    EXPECT_TRUE(std::ranges::any_of(renewed,
                                    [](const QString& row) { return row.startsWith("V||ACKNOWLEDGEMENT"); }));
    EXPECT_EQ(format_rows(db, "bil_form", "Dues Slip"), changed);
    // The designer's copies were both left as seeded, and take the page header.
    for (const char* name : {"Sale Acknowledgement", "Dues Slip"})
        EXPECT_EQ(format_rows(db, "definedformat", name), format_rows(made.db(), "definedformat", name))
            << name;
    // Five rows more for the acknowledgement: two settings and three of the page header; three more for each
    // copy; those that version 18 gives the invoices, and the final amount row of version 179.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form"), rows + 5 + 6 + 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM definedformat"), copies + 6 + 4);
}

} // namespace

namespace {

/// A company made by versions 15 and 16 ran a long bill's "Continued...." off the sheet's foot, printed its
/// totals at normal pitch under a condensed table on the text printer, named no bill on a credit note, and
/// set an acknowledgement's and a quotation's tables in part of the page that their other lines spanned.
/// Those left as seeded come to the rows of a new company; one that its user changed keeps its rows.
TEST_F(Upgrade, FormatsOfVersionSixteenTakeTheirFinishedOutputsWhereUnchanged) {
    for (const char* table : {"bil_form", "definedformat"})
        seed_of_version_sixteen(db, table);
    db.exec("UPDATE bil_form SET text_2_prn = 'ESTIMATE' WHERE for_name = 'Quotation' AND text_2_prn = "
            "'QUOTATION'");
    const auto changed = format_rows(db, "bil_form", "Quotation");
    const int rows = db.value<int>("SELECT COUNT(*) FROM bil_form"),
              copies = db.value<int>("SELECT COUNT(*) FROM definedformat");
    db::record_version(db, 16);

    EXPECT_EQ(db::upgrade(db, db::Structure::company), newest - 16);
    TestCompany made;
    for (const char* name : {"GST Invoice", "GST Credit Note", "Sale Acknowledgement", "Dues Slip"})
        EXPECT_EQ(format_rows(db, "bil_form", name), format_rows(made.db(), "bil_form", name)) << name;
    EXPECT_THAT(format_rows(db, "bil_form", "GST Invoice"),
                testing::Contains("M|MBOT_MARGIN|4|0|0||||0|0|0"));
    EXPECT_THAT(format_rows(db, "bil_form", "GST Credit Note"),
                testing::Contains("M|BILL_NO|Bill No.|7|0|1||133(MRC)|0|51|7"));
    EXPECT_THAT(format_rows(db, "bil_form", "Dues Slip"), testing::Contains("M|MPAGE_WIDTH|65|0|0||||0|0|0"));
    EXPECT_EQ(format_rows(db, "bil_form", "Quotation"), changed);
    // The designer's copies were all left as seeded.
    for (const char* name :
         {"GST Invoice", "GST Credit Note", "Sale Acknowledgement", "Quotation", "Dues Slip"})
        EXPECT_EQ(format_rows(db, "definedformat", name), format_rows(made.db(), "definedformat", name))
            << name;
    // Two bottom margins and the credit note's two columns of a caption and a line each; the copies take the
    // columns; and the invoice's final amount row of version 179.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM bil_form"), rows + 6 + 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM definedformat"), copies + 4);
}

} // namespace

/// The routine that the export no longer calls goes from books made before, and the step runs again
/// harmlessly.
TEST_F(Upgrade, TheExportsFormerTotalsRoutineIsDropped) {
    expect_step_drops_routine("no_totals_posted_for_new_batches", "post_new_remainders",
                              "CREATE PROCEDURE post_new_remainders() BEGIN END");
}

/// Books holding a live note used below what its own party's money and its own splits set (as a merge of two
/// accounts by an earlier version left money of one set against the other's note) are corrected once at
/// their next opening. Lina's credit note of 1,000 has her receipt of 400 and its own split of 100 against
/// her bill: 500; Mina's money of 300 and a cancelled receipt of Lina's of 200 against it take nothing.
/// Used 0 and 400 mark; 500 and 800 do not; a cancelled note used 0 with Lina's money against it marks
/// nothing, and used -300 (below nothing) marks. The step changes no row.
TEST_F(Upgrade, NotesUsedBelowTheirSplitsOrBelowNothingAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("notes_used_below_their_splits", "correct_balances");
    };
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}});
    const int mina = db.insert("led_dbf", {{"ledname", "Mina"}, {"balmthd", "B"}});
    const auto note = [&](const char* status) {
        return db.insert("return1",
                         {{"ledcode", lina}, {"salepur", 'X'}, {"credit_nt", 1}, {"status", status}});
    };
    const auto split = [&](char vrec_type, int settler, char sorc_type, int item, int amount) {
        db.insert("rct_det", {{"vrec_type", vrec_type},
                              {"v_rec_no", settler},
                              {"sorc_type", sorc_type},
                              {"sorc_rec", item},
                              {"amount", amount}});
    };
    const int cancelled = note("X");
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", lina}}), 'R', cancelled, 400);
    const int live = note("");
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", mina}}), 'R', live, 300);
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", lina}, {"dd_status", 'X'}}), 'R', live,
          200);
    db.exec("UPDATE return1 SET adj_amt = 0 WHERE return_no IN (?, ?)", {live, cancelled});
    EXPECT_EQ(marked_after_step(), 0);
    split('D', db.insert("draft", {{"dd_nature", 'I'}, {"paid_by", lina}}), 'R', live, 400);
    split('R', live, 'S', db.insert("c_order", {{"ledcode", lina}}), 100);
    for (const auto& [used, marked] : {std::pair(0, 1), {400, 1}, {500, 0}, {800, 0}}) {
        db.exec("UPDATE return1 SET adj_amt = ? WHERE return_no = ?", {used, live});
        EXPECT_EQ(marked_after_step(), marked) << used;
    }
    // A note that another program cancelled with another party's money against it, which gave back what that
    // money never took.
    db.exec("UPDATE return1 SET adj_amt = -300 WHERE return_no = ?", {cancelled});
    EXPECT_EQ(marked_after_step(), 1);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 5);
}

/// Books of an account whose opening is paid below what a debit note of its own sets against it from the
/// other side are corrected once at their next opening, as step 139 missed. Lina opens in her credit: our
/// debit note of 100 against her opening takes, a company's of 40 there and our cancelled one of 70 take
/// nothing (100). Mina, a customer, opens with OB/1 of neither nature, which stands in her debit: a company's
/// debit note of 30 against it takes, ours of 20 takes nothing (30). Paid 100 and 30 mark nothing; 0, 90 or
/// 29 mark. The step changes no row.
TEST_F(Upgrade, OpeningsOfAMergedAccountPaidBelowTheirDebitNotesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("openings_of_merged_accounts_paid_by_debit_notes",
                                          "correct_balances");
    };
    const int lina = db.insert("led_dbf", {{"ledname", "Lina"}, {"balmthd", "B"}, {"opbalnat", 'C'}});
    const int mina = db.insert("led_dbf", {{"ledname", "Mina"}, {"balmthd", "B"}, {"opbalnat", ""}});
    const int ob1 =
        db.insert("op_date", {{"ledcode", mina}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", ""}});
    const auto debit_note = [&](int party, char kind, const char* status, char sorc_type, int item,
                                int amount) {
        const int note = db.insert(
            "return1", {{"ledcode", party}, {"salepur", kind}, {"credit_nt", 0}, {"status", status}});
        db.insert("rct_det", {{"vrec_type", 'R'},
                              {"v_rec_no", note},
                              {"sorc_type", sorc_type},
                              {"sorc_rec", item},
                              {"amount", amount}});
    };
    debit_note(lina, 'X', "", 'L', lina, 100);
    debit_note(lina, 'L', "", 'L', lina, 40);
    debit_note(lina, 'X', "X", 'L', lina, 70);
    debit_note(mina, 'L', "", 'O', ob1, 30);
    debit_note(mina, 'X', "", 'O', ob1, 20);
    for (const auto& [latas, minas, marked] :
         {std::tuple(100, 30, 0), {0, 30, 1}, {90, 30, 1}, {100, 0, 1}, {100, 29, 1}, {140, 50, 0}}) {
        db.exec("UPDATE led_dbf SET ob_paid = IF(ledcode = ?, ?, ?) WHERE ledcode IN (?, ?)",
                {lina, latas, minas, lina, mina});
        EXPECT_EQ(marked_after_step(), marked) << latas << " and " << minas;
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 5);
}

/// The side B copy of a carried opening line that a carry run again left at the fixed cases of its first run
/// takes those of its line, 1.958 where it kept 2; a line typed into the opening stock, which no carry links,
/// and a line that agrees are left alone, and nothing is marked.
TEST_F(Upgrade, TheSideBCopyOfACarriedLineTakesTheFixedCasesOfItsLine) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const auto opening = [&](const char* cases, const char* side_b_cases, bool carried) {
        const int key = db.insert("purch1", {{"item_code", zinc}, {"rec_type", 'O'}, {"case_qnt", cases}});
        db.insert("bpurch1", {{"p_rec_no", key}, {"item_code", zinc}, {"case_qnt", side_b_cases}});
        if (carried)
            db.insert("l_y_file", {{"ent_type", "P1"}, {"l_y_code", 900 + key}, {"curr_rec", key}});
        return key;
    };
    const int carried_again = opening("1.958", "2", true);
    const int typed = opening("3", "2", false);
    const int agreeing = opening("2", "2", true);
    EXPECT_EQ(marks_for_stock_correction("fixed_cases_of_carried_lines_on_side_b"), 0);
    EXPECT_EQ(
        db.all<QString>("SELECT CONCAT_WS(' ', ROUND(b.case_qnt, 3), ROUND(p.case_qnt, 3)) FROM bpurch1 b "
                        "JOIN purch1 p USING (p_rec_no) WHERE b.p_rec_no IN (?, ?, ?) ORDER BY b.p_rec_no",
                        {carried_again, typed, agreeing}),
        (std::vector<QString>{"1.958 1.958", "2.000 3.000", "2.000 2.000"}));
}

/// Books of an earlier version in which another program moved a purchase line onto a cancelled purchase,
/// marked a line as moving no stock, holding its goods or drawn on, or changed a twin's quantities alone, are
/// corrected once at their next opening.
/// Zinc's C1 of 3, held 3 on a live purchase: nothing marked; marked as moving no stock while it holds 3,
/// marks; holding nothing, marks nothing, but with a draw of 2 on it, marks. Live and in transit, that sale's
/// draw marks; without it, nothing. On a cancelled purchase holding
/// 3, marks; holding nothing, marks nothing. An opening stock's line that holds 3 marks nothing; its twin
/// holding 3 of 3 marks nothing, given 5 while holding 3 marks, and beside its line drawn down to 2, holding
/// 2 of 5 marks nothing.
TEST_F(Upgrade, PurchaseLinesHoldingWhatTheirPurchaseOrMarkBringsNotAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("lines_off_their_purchases_stock");
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int live = db.insert("purchase", {{"invno", "P1"}});
    const int cancelled = db.insert("purchase", {{"invno", "P2"}, {"inv_stat", "X"}});
    const int c1 = db.insert("purch1", {{"pno", live}, {"item_code", zinc}, {"batch", "C1"}});
    const auto line = [&](int pno, const char* mark, int stock) {
        db.exec(
            "UPDATE purch1 SET pno = ?, quantity = 3, not_ef_stk = ?, stock = ?, stock1 = ? WHERE p_rec_no = ?",
            {pno, mark, stock, stock, c1});
    };
    line(live, "", 3);
    EXPECT_EQ(marked_after_step(), 0) << "a live line holding its goods";
    line(live, "Y", 3);
    EXPECT_EQ(marked_after_step(), 1) << "a line moving no stock holding goods";
    line(live, "Y", 0);
    EXPECT_EQ(marked_after_step(), 0) << "a line moving no stock holding nothing";
    const int drawn =
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 1}, {"p_rec_no", c1}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 1) << "a line moving no stock drawn on";
    line(live, "", 3);
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 1) << "a line in transit that a sale draws on";
    db.exec("DELETE FROM c_order3 WHERE auto_id = ?", {drawn});
    EXPECT_EQ(marked_after_step(), 0) << "a line in transit that nothing draws on";
    db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {c1});
    line(cancelled, "", 3);
    EXPECT_EQ(marked_after_step(), 1) << "a cancelled purchase's line holding goods";
    line(cancelled, "", 0);
    EXPECT_EQ(marked_after_step(), 0) << "a cancelled purchase's line holding nothing";
    db.exec("UPDATE purch1 SET pno = 0, rec_type = 'O', stock = 3, stock1 = 3 WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 0) << "an opening stock's line";
    db.insert("bpurch1", {{"p_rec_no", c1}, {"item_code", zinc}, {"rec_type", "O"}, {"quantity", 3}});
    const auto twin = [&](int quantity, int stock) {
        db.exec("UPDATE bpurch1 SET quantity = ?, stock = ?, stock1 = ? WHERE p_rec_no = ?",
                {quantity, stock, stock, c1});
    };
    twin(3, 3);
    EXPECT_EQ(marked_after_step(), 0) << "a twin holding what its quantities bring";
    twin(5, 3);
    EXPECT_EQ(marked_after_step(), 1) << "a twin given other quantities, its line holding all it brought";
    db.exec("UPDATE purch1 SET stock = 2, stock1 = 2 WHERE p_rec_no = ?", {c1});
    twin(5, 2);
    EXPECT_EQ(marked_after_step(), 0) << "a twin whose line was drawn on holds what its line holds";
}

/// A live purchase's split against an item in its party's credit marks the books for the correction: against
/// his opening bill or balance on his credit side or of neither nature beside a supplier's bills, his credit
/// voucher line, our credit note to him or his company's debit note. One against his debit opening bill, a
/// customer's opening bill of neither nature (beside her bills, in her debit), her bill, another purchase (a
/// bill's own adjustment), a debit line or our debit note, and a cancelled purchase's split, mark nothing.
TEST_F(Upgrade, PurchasesSetAgainstItemsInTheirPartysCreditAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_items_in_their_partys_credit",
                                          "correct_balances");
    };
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"opbalnat", "C"}, {"org_group", "31"}});
    const int wira =
        db.insert("led_dbf", {{"ledname", "Wira"}, {"balmthd", "B"}, {"opbalnat", ""}, {"org_group", "31"}});
    const int hema = db.insert("led_dbf", {{"ledname", "Hema"}, {"balmthd", "B"}, {"opbalnat", ""}});
    const int live = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}});
    const int cancelled = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"inv_stat", "X"}});
    const auto split = [&](int purchase, char item_kind, int item) {
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", item_kind},
                              {"sorc_rec", item},
                              {"amount", 100}});
    };
    const auto opening = [&](int party, const char* nature) {
        return db.insert("op_date", {{"ledcode", party}, {"nature", nature}, {"amount", 500}});
    };
    const auto line = [&](int party, const char* side) {
        return db.insert("vouchar", {{"ledcode", party}, {"cr_dr", side}});
    };
    const auto note = [&](int party, const char* kind, int credit) {
        return db.insert("return1", {{"ledcode", party}, {"salepur", kind}, {"credit_nt", credit}});
    };
    split(live, 'O', opening(veda, "D"));
    split(live, 'O', opening(hema, ""));
    split(live, 'S', db.insert("c_order", {{"ledcode", hema}, {"total", 500}}));
    split(live, 'V', line(veda, "D"));
    split(live, 'P', db.insert("purchase", {{"ledcode", veda}}));
    split(live, 'R', note(veda, "X", 0));
    split(cancelled, 'P', db.insert("purchase", {{"ledcode", veda}, {"invval", 500}}));
    split(cancelled, 'O', opening(veda, "C"));
    EXPECT_EQ(marked_after_step(), 0);
    const int kept = db.value<int>("SELECT COUNT(*) FROM rct_det");
    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"his credit opening bill", [&] { split(live, 'O', opening(veda, "C")); }},
             {"his opening bill of no nature", [&] { split(live, 'O', opening(veda, "")); }},
             {"his opening balance", [&] { split(live, 'L', veda); }},
             {"an opening bill of no side", [&] { split(live, 'O', opening(wira, "")); }},
             {"a credit line", [&] { split(live, 'V', line(veda, "C")); }},
             {"our credit note", [&] { split(live, 'R', note(veda, "X", 1)); }},
             {"his company's debit note", [&] { split(live, 'R', note(veda, "L", 0)); }}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM rct_det ORDER BY rct_rec_no DESC LIMIT ?",
                {db.value<int>("SELECT COUNT(*) FROM rct_det") - kept});
        write();
        EXPECT_EQ(marked_after_step(), 1);
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), kept + 1);
    }
}

/// Books holding a live payment or receipt of a bill-wise party that sets less than its amount, as one taken
/// while its party was kept by its balance alone stood once another program marked the party bill by bill,
/// are corrected once at their next opening; money set whole, cancelled money, a carried copy and a party
/// kept by its balance mark nothing. So are books holding a split against an opening balance of nothing.
/// The step changes no row.
TEST_F(Upgrade, MoneyOfAPartyMarkedBillByBillByAnotherProgramIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_of_a_party_marked_bill_by_bill_by_another_program",
                                          "correct_balances");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int kiran = db.insert("led_dbf", {{"ledname", "Kiran"}, {"balmthd", "B"}});
    const int chetan = db.insert("led_dbf", {{"ledname", "Chetan"}, {"balmthd", "O"}});
    const auto draft = [&](char nature, int party, Decimal amount, const char* date, Decimal set,
                           char status = ' ') {
        return stored_draft(db, nature, party, amount, date, set, status, 'A');
    };
    draft('I', kiran, 300, "20250505", 300);
    draft('O', kiran, 40, "20250515", 40);
    draft('I', kiran, 70, "20250511", 0, 'X');
    db.insert("l_y_file", {{"ent_type", "DR"}, {"curr_rec", draft('I', kiran, 90, "20250301", 0)}});
    draft('I', chetan, 80, "20250510", 0);
    const int splits = db.value<int>("SELECT COUNT(*) FROM rct_det");
    EXPECT_EQ(marked_after_step(), 0);
    for (const char nature : {'I', 'O'}) {
        SCOPED_TRACE(nature);
        const int short_of_it = draft(nature, kiran, 100, "20250520", nature == 'I' ? 0 : 60);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE vrec_type = 'D' AND v_rec_no = ?", {short_of_it});
        db.exec("DELETE FROM draft WHERE d_rec_no = ?", {short_of_it});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), splits);
    EXPECT_EQ(marked_after_step(), 0);
    // Money set against an opening balance marks nothing while the opening holds something, and marks once
    // it is set to nothing.
    db.exec("UPDATE led_dbf SET opbal = 500, opbalnat = 'D' WHERE ledcode = ?", {chetan});
    db.insert(
        "rct_det",
        {{"vrec_type", 'D'}, {"v_rec_no", 999}, {"sorc_type", 'L'}, {"sorc_rec", chetan}, {"amount", 300}});
    EXPECT_EQ(marked_after_step(), 0);
    db.exec("UPDATE led_dbf SET opbal = 0 WHERE ledcode = ?", {chetan});
    EXPECT_EQ(marked_after_step(), 1);
}

/// Books holding a live return of goods whose used figure is not what the money set against it takes, as
/// earlier versions left it where another program gave the return its credit note or took it away, are
/// corrected once at their next opening. Our payment of 24.32 to Veda against goods sent back to him with his
/// credit note takes nothing (it stands on the return's side): used 0 marks nothing and 24.32 marks; without
/// the credit note it takes: 24.32 marks nothing and 0 marks, and a journal's line debiting him likewise.
/// Asha's receipt of 24.32 against her return credited to her marks at 24.32; with the credit note kept from
/// the accounts, at 0. A cancelled return, and another party's payment, which takes nothing, mark nothing.
/// The step changes no row.
TEST_F(Upgrade, ReturnsUsedApartFromWhatTheirSplitsTakeAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_used_apart_from_their_splits", "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    const int ravi = db.insert("led_dbf", {{"ledname", "Ravi"}, {"balmthd", "B"}, {"org_group", "31"}});
    struct Case {
        const char* what;
        int party;
        char kind;
        int credit;
        const char* eff_ac;
        const char* status;
        char money; ///< 'O' a payment, 'I' a receipt, 'D' a journal's line debiting the party
        int payer;
        const char* used;
        int marked;
    };
    const std::array cases{
        Case{"paid on the return's side", veda, 'P', 1, "Y", "", 'O', veda, "0", 0},
        Case{"paid on its side, used", veda, 'P', 1, "Y", "", 'O', veda, "24.32", 1},
        Case{"paid, no credit note", veda, 'P', 0, "Y", "", 'O', veda, "24.32", 0},
        Case{"paid, no credit note, unused", veda, 'P', 0, "Y", "", 'O', veda, "0", 1},
        Case{"a line, no credit note, unused", veda, 'P', 0, "Y", "", 'D', veda, "0", 1},
        Case{"received on her return's side, used", asha, 'S', 1, "Y", "", 'I', asha, "24.32", 1},
        Case{"received, kept from the accounts", asha, 'S', 1, "N", "", 'I', asha, "24.32", 0},
        Case{"received, kept from the accounts, unused", asha, 'S', 1, "N", "", 'I', asha, "0", 1},
        Case{"cancelled", veda, 'P', 0, "Y", "X", 'O', veda, "0", 0},
        Case{"another party's payment", veda, 'P', 0, "Y", "", 'O', ravi, "0", 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int back = db.insert("return1", {{"ledcode", each.party},
                                               {"salepur", each.kind},
                                               {"credit_nt", each.credit},
                                               {"eff_ac", each.eff_ac},
                                               {"status", each.status},
                                               {"adj_amt", each.used}});
        const bool by_line = each.money == 'D';
        const int settler =
            by_line ? db.insert("vouchar", {{"ledcode", each.payer}, {"cr_dr", 'D'}, {"amount", "24.32"}})
                    : db.insert("draft", {{"dd_nature", each.money},
                                          {each.money == 'O' ? "paid_to" : "paid_by", each.payer}});
        db.insert("rct_det", {{"vrec_type", by_line ? 'V' : 'D'},
                              {"v_rec_no", settler},
                              {"sorc_type", 'R'},
                              {"sorc_rec", back},
                              {"amount", "24.32"}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("UPDATE return1 SET adj_amt = 0, status = 'X' WHERE return_no = ?", {back});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), static_cast<int>(cases.size()));
}

/// Books of an earlier version in which another program raised a purchase line's goods, or deleted a line in
/// books kept by batch number where other batches bear its number and price, are corrected once at their next
/// opening. Zinc's C1: 30 bought, 10 drawn by a sale, 20 left: nothing marked, nor with 50 loose units of a
/// box of 10 drawn by a retail sale beside it and 15 left (15 + 10 + 5 = 30); its quantity made 40 marks,
/// where estimates move the item too; the purchase cancelled on its header, or the line marked as moving no
/// stock, marks nothing. Kept by batch number, C1 bought again 10 and counted 40 marks nothing; that line
/// deleted (40 counted where the lines bring 30) marks, but not beside a customer's return of 10 bringing
/// goods back into its sale's batches, nor under another method.
TEST_F(Upgrade, BatchesShortOfTheirLinesAndLabelsOverThemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("short_of_their_lines"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const auto bought = [&](int quantity) {
        const int key =
            db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
        db.exec("UPDATE purch1 SET quantity = ?, stock = ? WHERE p_rec_no = ?", {quantity, quantity, key});
        return key;
    };
    const auto left = [&](int key, int stock) {
        db.exec("UPDATE purch1 SET stock = ? WHERE p_rec_no = ?", {stock, key});
    };
    const auto sold = [&](const char* sale_type, int quantity, int box, int batch) {
        const int order = db.insert("c_order", {{"sale_type", sale_type}});
        const int line = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}, {"boxsize", box}});
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", quantity}});
    };
    const int c1 = bought(30);
    sold("", 10, 1, c1);
    left(c1, 20);
    EXPECT_EQ(marked_after_step(), 0) << "a batch holding what its line brought less its draws";
    sold("R", 50, 10, c1);
    left(c1, 15);
    EXPECT_EQ(marked_after_step(), 0) << "loose units drawn by a retail sale";
    db.exec("UPDATE purch1 SET quantity = 40 WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 1) << "the line raised";
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    EXPECT_EQ(marked_after_step(), 1) << "the line raised, where waiting sales move the item";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bill});
    left(c1, 0);
    EXPECT_EQ(marked_after_step(), 0) << "the purchase cancelled";
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bill});
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 0) << "the line moving no stock";
    db.exec("UPDATE purch1 SET not_ef_stk = '', quantity = 30 WHERE p_rec_no = ?", {c1});
    left(c1, 15);
    EXPECT_EQ(marked_after_step(), 0) << "as it stood";

    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1, adj_est_sl_pur = ''");
    const int again = bought(10);
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"rcvd_qnt", 40}});
    EXPECT_EQ(marked_after_step(), 0) << "kept by batch number, counting what its lines bring";
    db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {again});
    EXPECT_EQ(marked_after_step(), 1) << "a line deleted whose number another batch bears";
    const int back = db.insert("return2", {{"item_code", zinc}, {"sp_rec_no", 1}, {"quantity", 10}});
    EXPECT_EQ(marked_after_step(), 0) << "goods brought back into their sale's batches";
    db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {back});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 6");
    EXPECT_EQ(marked_after_step(), 0) << "under another method";
}

/// Books of an earlier version in which another program spared an opening stock line its mark of moving no
/// stock, leaving it holding nothing of the 3 it brings, are corrected once at their next opening. Zinc's O1
/// of 3 holding 3: nothing marked; holding nothing, marks; so with a draw of 3 on it, or in transit, or still
/// moving no stock, or bringing nothing, marks nothing; a purchase's line holding nothing of its 3 is left to
/// the step of lines on their purchases.
TEST_F(Upgrade, OpeningLinesHoldingNothingOfWhatTheyBringAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_lines_holding_nothing");
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int o1 = db.insert("purch1", {{"rec_type", 'O'}, {"item_code", zinc}, {"batch", "O1"}});
    const auto line = [&](const std::string& set) {
        db.exec("UPDATE purch1 SET quantity = 3, not_ef_stk = '', in_transit = '', rec_type = 'O', " + set +
                    " WHERE p_rec_no = ?",
                {o1});
    };
    line("stock = 3, stock1 = 3");
    EXPECT_EQ(marked_after_step(), 0) << "an opening line holding its goods";
    line("stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 1) << "an opening line holding nothing of its goods";
    line("in_transit = 'Y', stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "an opening line in transit";
    line("not_ef_stk = 'Y', stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "an opening line moving no stock";
    line("quantity = 0, stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "an opening line bringing nothing";
    line("rec_type = 'P', stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "a purchase's line";
    line("stock = 0, stock1 = 0");
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 1}, {"p_rec_no", o1}, {"quantity", 3}});
    EXPECT_EQ(marked_after_step(), 0) << "an opening line drawn down to nothing";
}

/// The side B copy that a carry run again by an earlier version added to a carried opening line of 15, with
/// no quantities and nothing held, takes the line's 15, and the books are marked for the stock correction;
/// a copy that agrees, the copy of a line typed into the opening stock, which no carry links, and of a
/// carried line that carries nothing are left alone and mark nothing.
TEST_F(Upgrade, AnEmptySideBCopyOfACarriedLineTakesTheQuantitiesOfItsLine) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const auto opening = [&](int quantity, int copied, bool carried) {
        const int key = db.insert("purch1", {{"item_code", zinc}, {"rec_type", 'O'}});
        db.exec(
            "UPDATE purch1 SET quantity = ?, free = '', deal = '', stock = ?, stock1 = ? WHERE p_rec_no = ?",
            {quantity, quantity, quantity, key});
        db.insert("bpurch1", {{"p_rec_no", key}, {"item_code", zinc}});
        db.exec("UPDATE bpurch1 SET quantity = ?, stock = ?, stock1 = ? WHERE p_rec_no = ?",
                {copied, copied, copied, key});
        if (carried)
            db.insert("l_y_file", {{"ent_type", "P1"}, {"l_y_code", 900 + key}, {"curr_rec", key}});
        return key;
    };
    const auto copies = [&](std::vector<int> keys) {
        return db.all<QString>("SELECT CONCAT_WS(' ', ROUND(quantity, 3), ROUND(stock, 3)) FROM bpurch1 "
                               "WHERE p_rec_no IN (?) ORDER BY p_rec_no",
                               {db::list(keys)});
    };
    const int agreeing = opening(15, 15, true);
    const int typed = opening(15, 0, false);
    const int emptied = opening(0, 0, true);
    EXPECT_EQ(marks_for_stock_correction("side_b_copies_given_to_carried_lines_empty"), 0);
    const int added = opening(15, 0, true);
    EXPECT_EQ(marks_for_stock_correction("side_b_copies_given_to_carried_lines_empty"), 1);
    EXPECT_EQ(copies({agreeing, typed, emptied, added}),
              (std::vector<QString>{"15.000 15.000", "0.000 0.000", "0.000 0.000", "15.000 0.000"}));
}

/// Step 153 marks books in which a live purchase is set against another purchase, or a sale against any item,
/// as another program may write them: such a split now takes nothing, where it took. A cancelled purchase's
/// split against a purchase took nothing already, and a purchase's against a sale takes still: neither marks.
TEST_F(Upgrade, PurchasesAndSalesSetAgainstTheirOwnSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_and_sales_set_against_their_own_side",
                                          "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"opbalnat", ""}});
    const int live = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}});
    const int cancelled = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"inv_stat", "X"}});
    const int bill = db.insert("c_order", {{"ledcode", asha}, {"total", 1000}});
    const auto split = [&](char settler, int document, char item_kind, int item) {
        db.insert("rct_det", {{"vrec_type", settler},
                              {"v_rec_no", document},
                              {"sorc_type", item_kind},
                              {"sorc_rec", item},
                              {"amount", 100}});
    };
    split('P', cancelled, 'P', db.insert("purchase", {{"ledcode", veda}, {"invval", 500}}));
    split('P', live, 'S', db.insert("c_order", {{"ledcode", veda}, {"total", 500}}));
    split('D', db.insert("draft", {{"paid_to", veda}, {"dd_nature", "O"}}), 'P', live);
    EXPECT_EQ(marked_after_step(), 0);
    const int kept = db.value<int>("SELECT COUNT(*) FROM rct_det");
    for (const auto& [name, write] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"a purchase against another",
              [&] {
                  split('P', live, 'P', db.insert("purchase", {{"ledcode", veda}}));
              }},
             {"a sale against another",
              [&] {
                  split('S', bill, 'S', db.insert("c_order", {{"ledcode", asha}}));
              }},
             {"a sale against an opening bill",
              [&] {
                  split('S', bill, 'O', db.insert("op_date", {{"ledcode", asha}, {"amount", 500}}));
              }},
             {"a sale against a purchase", [&] { split('S', bill, 'P', live); }}}) {
        SCOPED_TRACE(name);
        db.exec("DELETE FROM rct_det ORDER BY rct_rec_no DESC LIMIT ?",
                {db.value<int>("SELECT COUNT(*) FROM rct_det") - kept});
        write();
        EXPECT_EQ(marked_after_step(), 1);
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), kept + 1);
    }
}

// C1 of 30 bought, 10 sold from it: 20 left. Another program under an earlier version lowered the line to 25,
// which left the batch at 20 while the line now brings 25 less 10: the batch holds 5 over it. Step 142 sees
// no batch over its line alone, nor the item where waiting sales move it.
TEST_F(Upgrade, BatchesOverTheirLinesAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("batches_over_their_lines"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 6, adj_est_sl_pur = 'Y'");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int c1 = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
    const auto left = [&](int stock) {
        db.exec("UPDATE purch1 SET stock = ? WHERE p_rec_no = ?", {stock, c1});
    };
    db.exec("UPDATE purch1 SET quantity = 30 WHERE p_rec_no = ?", {c1});
    const auto sold = [&](const char* sale_type, int quantity, int box) {
        const int order = db.insert("c_order", {{"sale_type", sale_type}});
        const int line = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}, {"boxsize", box}});
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", c1}, {"quantity", quantity}});
        return line;
    };
    const int sale = sold("", 10, 1);
    left(20);
    EXPECT_EQ(marked_after_step(), 0) << "a batch holding what its line brought less its draws";
    db.exec("UPDATE purch1 SET quantity = 25 WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 1) << "the line lowered";
    EXPECT_EQ(marks_for_stock_correction("goods_apart_from_their_batches"), 0) << "the earlier step";
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'N'");
    EXPECT_EQ(marked_after_step(), 1) << "the line lowered, where waiting sales move nothing";
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "the purchase cancelled";
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bill});
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {c1});
    EXPECT_EQ(marked_after_step(), 0) << "the line moving no stock";
    db.exec("UPDATE purch1 SET not_ef_stk = '', quantity = 30 WHERE p_rec_no = ?", {c1});
    sold("R", 50, 10);
    left(15);
    EXPECT_EQ(marked_after_step(), 0) << "50 loose units in boxes of 10 drawn by a retail sale: 15 + 10 + 5";
    // A customer's return of the first sale comes back into the batch: 20 + 10 + 5 = 30 + 5.
    const int back = db.insert("return2", {{"item_code", zinc}, {"sp_rec_no", sale}, {"quantity", 5}});
    left(20);
    EXPECT_EQ(marked_after_step(), 0) << "goods brought back into their sale's batches";
    // One case of 15 / 4 counted back as far as 15 packs: 30 + 10 + 5 = 30 + 15.
    db.exec("UPDATE return2 SET quantity = 1, qnt_unit = 'C', casesize = '15/4' WHERE rt_rec_no = ?", {back});
    left(30);
    EXPECT_EQ(marked_after_step(), 0) << "a return counted in cases";
    left(31);
    EXPECT_EQ(marked_after_step(), 1) << "more than even that return brings";
}

/// Books holding a return of goods that reaches no account, set by another program against an item of its
/// party, are corrected once at their next opening, since such a split now takes nothing from its item. Goods
/// sent back to Veda without his credit note and set against our bill to him mark, and so do Asha's goods
/// brought back with a credit note kept from the accounts, and a split stored under the letter 'C'; his goods
/// credited, hers credited to her account, a cancelled return, a split kept as the return's advance and our
/// debit note to him mark nothing. The step changes no row.
TEST_F(Upgrade, ReturnsThatReachNoAccountSetAgainstItemsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("returns_off_the_books_set_against_items", "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        int party;
        char kind;
        int credit;
        const char* eff_ac;
        const char* status;
        const char* cn_date;
        char letter;
        char item;
        int marked;
    };
    const std::array cases{
        Case{"sent back without his credit note", veda, 'P', 0, "Y", "", "", 'R', 'S', 1},
        Case{"sent back with it", veda, 'P', 1, "Y", "", "20250420", 'R', 'S', 0},
        Case{"damage returned uncredited", veda, 'M', 0, "Y", "", "", 'R', 'P', 1},
        Case{"brought back, kept from the accounts", asha, 'S', 1, "N", "", "20250420", 'R', 'S', 1},
        Case{"brought back and credited", asha, 'S', 1, "Y", "", "20250420", 'R', 'S', 0},
        Case{"under the letter C", asha, 'C', 0, "Y", "", "", 'C', 'S', 1},
        Case{"cancelled", veda, 'P', 0, "Y", "X", "", 'R', 'S', 0},
        Case{"kept as its advance", veda, 'P', 0, "Y", "", "", 'R', 'A', 0},
        Case{"credited, its credit note without a day", asha, 'S', 1, "Y", "", "", 'R', 'S', 1},
        Case{"our debit note", veda, 'X', 0, "Y", "", "", 'R', 'S', 0}};
    const int sale = db.insert("c_order", {{"ledcode", veda}, {"total", 400}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int back = db.insert("return1", {{"ledcode", each.party},
                                               {"salepur", each.kind},
                                               {"credit_nt", each.credit},
                                               {"eff_ac", each.eff_ac},
                                               {"status", each.status},
                                               {"cn_date", each.cn_date}});
        db.insert("rct_det", {{"vrec_type", each.letter},
                              {"v_rec_no", back},
                              {"sorc_type", each.item},
                              {"sorc_rec", each.item == 'A' ? 0 : sale},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), 0);
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM return1"), static_cast<int>(cases.size()));
}

/// Books holding money set against an opening bill of neither nature of its own, or against an opening
/// balance of neither nature, whose side another program's change of the party's opening nature or group
/// turned, are corrected once at their next opening; splits against openings of debit or credit nature, and
/// openings of no nature with nothing set against them, mark nothing. The step changes no row.
TEST_F(Upgrade, MoneyAgainstOpeningsThatTheirPartysNatureOrGroupTurnsIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_against_openings_turned_by_their_partys_nature_or_group",
                                          "correct_balances");
    };
    const int asha =
        db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"opbal", 500}, {"opbalnat", "D"}});
    const int kavi =
        db.insert("led_dbf", {{"ledname", "Kavi"}, {"balmthd", "B"}, {"opbal", 500}, {"opbalnat", ""}});
    const int debit_bill =
        db.insert("op_date", {{"ledcode", asha}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", "D"}});
    const int bill_of_no_nature =
        db.insert("op_date", {{"ledcode", asha}, {"bill_no", "OB/2"}, {"amount", 200}, {"nature", ""}});
    const auto split = [&](char kind, int item) {
        return db.insert("rct_det", {{"vrec_type", 'D'},
                                     {"v_rec_no", 999},
                                     {"sorc_type", kind},
                                     {"sorc_rec", item},
                                     {"amount", 100}});
    };
    split('O', debit_bill);
    split('L', asha);
    const int splits = db.value<int>("SELECT COUNT(*) FROM rct_det");
    EXPECT_EQ(marked_after_step(), 0) << "openings of debit nature";
    for (const auto& [what, kind, item] : {std::tuple{"a bill of no nature", 'O', bill_of_no_nature},
                                           std::tuple{"an opening balance of no nature", 'L', kavi}}) {
        SCOPED_TRACE(what);
        const int made = split(kind, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), splits);
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books of an earlier version whose carry into a year in use gave a carried item the broken stock it held in
/// the year before are corrected once at their next opening. Late Tonic, carried (its code in the year before
/// 41), with 2 broken and no return line of it: marks; not carried, or with nothing broken, or with a
/// customer's breakage line of it, marks nothing.
TEST_F(Upgrade, CarriedItemsHoldingBrokenGoodsOfNoLineAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("broken_goods_of_no_line"); };
    const int tonic = db.insert("product1", {{"item_name", "LATE TONIC"}, {"grp_prod", "P"}});
    const auto item = [&](int l_y_code, int broken) {
        db.exec("UPDATE product1 SET l_y_code = ?, brk_stock = ? WHERE item_code = ?",
                {l_y_code, broken, tonic});
    };
    item(41, 2);
    EXPECT_EQ(marked_after_step(), 1) << "carried with 2 broken of no line";
    item(0, 2);
    EXPECT_EQ(marked_after_step(), 0) << "not carried";
    item(41, 0);
    EXPECT_EQ(marked_after_step(), 0) << "nothing broken";
    item(41, 2);
    const int note = db.insert("return1", {{"salepur", "C"}});
    db.insert("return2", {{"return_no", note}, {"item_code", tonic}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0) << "broken goods of a line of the year";
}

/// A carried opening line that a carry run again by an earlier version emptied while the receiving year drew
/// 4 on it (nothing brought, −4 held) marks the books for the stock correction; the same line with nothing
/// drawn on it, one that brings its 4 with 4 drawn and one moving no stock do not.
TEST_F(Upgrade, CarriedLinesBringingNothingThatADrawNamesAreMarkedForCorrection) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int o1 = db.insert("purch1", {{"rec_type", 'O'}, {"item_code", zinc}, {"batch", "O1"}});
    const auto line = [&](const std::string& set) {
        db.exec("UPDATE purch1 SET quantity = 0, free = '', deal = '', l_qnt = 0, not_ef_stk = '', " + set +
                    " WHERE p_rec_no = ?",
                {o1});
    };
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("carried_lines_bringing_nothing");
    };
    line("stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "an emptied line that nothing draws on";
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 1}, {"p_rec_no", o1}, {"quantity", 4}});
    line("stock = -4, stock1 = -40");
    EXPECT_EQ(marked_after_step(), 1) << "an emptied line drawn on";
    line("quantity = 4, stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "a line drawn down to nothing";
    line("not_ef_stk = 'Y', stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "a line moving no stock";
}

/// Step 159 marks books in which an opening bill is set against an item on the bill's own side of its party's
/// account, as another program may write it: such a split now takes nothing, where it took. One against an
/// item on the other side, or kept as its advance, takes still and marks nothing.
TEST_F(Upgrade, OpeningBillsSetAgainstItemsOnTheirOwnSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_bills_set_against_their_own_side", "correct_balances");
    };
    const int asha =
        db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"org_group", "32"}, {"opbalnat", "D"}});
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    const auto bill = [&](int party, const char* nature) {
        return db.insert("op_date",
                         {{"ledcode", party}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", nature}});
    };
    const int her_debit = bill(asha, "D");
    const int her_credit = bill(asha, "C");
    const int her_own = bill(asha, "");
    const int his_own = bill(veda, "");
    const int his_debit = bill(veda, "D");
    const int her_sale = db.insert("c_order", {{"ledcode", asha}, {"total", 1000}});
    const int his_purchase = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}});
    const auto split = [&](int opening, char item_kind, int item) {
        return db.insert("rct_det", {{"vrec_type", 'O'},
                                     {"v_rec_no", opening},
                                     {"sorc_type", item_kind},
                                     {"sorc_rec", item},
                                     {"amount", 100}});
    };
    split(her_credit, 'S', her_sale);
    split(her_credit, 'O', her_debit);
    split(her_debit, 'A', 0);
    split(his_debit, 'P', his_purchase);
    const int splits = db.value<int>("SELECT COUNT(*) FROM rct_det");
    EXPECT_EQ(marked_after_step(), 0) << "splits against the other side and an advance";
    for (const auto& [what, opening, kind, item] :
         {std::tuple{"a debit bill against a sale", her_debit, 'S', her_sale},
          std::tuple{"a bill of the party's nature against a debit bill", her_own, 'O', her_debit},
          std::tuple{"a bill of the supplier's nature against his purchase", his_own, 'P', his_purchase},
          std::tuple{"a debit bill against the opening balance", her_debit, 'L', asha}}) {
        SCOPED_TRACE(what);
        const int made = split(opening, kind, item);
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {made});
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM rct_det"), splits);
}

/// Step 160 marks books in which a live purchase set part of itself against its party's opening is paid
/// other than its splits take, as the account window's save left it when the clerk turned the opening to
/// the other side: paid 300 by a split against an opening now in the supplier's credit marks, as does one
/// paid 0 by a split against an opening bill in his debit; paid as its splits take, cancelled, or set only
/// against a bill, it marks nothing.
TEST_F(Upgrade, PurchasesPaidApartFromTheirSplitsAgainstTurnedOpeningsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_paid_by_splits_against_turned_openings",
                                          "correct_balances");
    };
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    const int his_debit =
        db.insert("op_date", {{"ledcode", veda}, {"bill_no", "OB/D"}, {"amount", 300}, {"nature", "D"}});
    const auto purchase = [&](Decimal paid, const char* status, char kind, int item) {
        const int pno = db.insert(
            "purchase", {{"ledcode", veda}, {"invval", 1000}, {"paid_amt", paid}, {"inv_stat", status}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", pno},
                              {"sorc_type", kind},
                              {"sorc_rec", item},
                              {"amount", 300}});
        return pno;
    };
    const int against_balance = purchase(0, "", 'L', veda);
    const int against_bill = purchase(300, "", 'O', his_debit);
    purchase(0, "X", 'L', veda);
    purchase(300, "", 'S', db.insert("c_order", {{"ledcode", veda}, {"total", 500}}));
    EXPECT_EQ(marked_after_step(), 0) << "purchases paid as their splits take";
    for (const auto& [what, pno, paid] :
         {std::tuple{"paid by a split against a credit opening", against_balance, 300},
          std::tuple{"unpaid by a split against a debit bill", against_bill, 0}}) {
        SCOPED_TRACE(what);
        db.exec("UPDATE purchase SET paid_amt = ? WHERE pno = ?", {paid, pno});
        EXPECT_EQ(marked_after_step(), 1);
        db.exec("UPDATE purchase SET paid_amt = ? WHERE pno = ?", {300 - paid, pno});
    }
    EXPECT_EQ(marked_after_step(), 0);
}

/// Books holding a split of a voucher line on neither side of its account against an item are corrected once
/// at their next opening, since such a line posts nothing and its split now takes nothing. A line of no side
/// or of the letter 'X' set against a bill marks; a credit line, a debit line in a small letter, a line of no
/// side that a purchase made for itself, one whose split stands as its advance and a payment of the same
/// number mark nothing. The step changes no row.
TEST_F(Upgrade, VoucherLinesOfNoSideSetAgainstItemsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("voucher_lines_of_no_side_set_against_items", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    const int sale = db.insert("c_order", {{"ledcode", asha}, {"total", 400}});
    struct Case {
        const char* what;
        const char* cr_dr;
        const char* from_other;
        char letter;
        char item;
        int marked;
    };
    const std::array cases{Case{"of no side", "", "", 'V', 'S', 1},
                           Case{"of the letter X", "X", "", 'V', 'S', 1},
                           Case{"a credit line", "C", "", 'V', 'S', 0},
                           Case{"a debit line in a small letter", "d", "", 'V', 'S', 0},
                           Case{"made by a purchase for itself", "", "P", 'V', 'S', 0},
                           Case{"kept as its advance", "", "", 'V', 'A', 0},
                           Case{"a payment of the same number", "", "", 'D', 'S', 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int line = db.insert(
            "vouchar",
            {{"ledcode", asha}, {"cr_dr", each.cr_dr}, {"from_other", each.from_other}, {"amount", 100}});
        db.insert("rct_det", {{"vrec_type", each.letter},
                              {"v_rec_no", line},
                              {"sorc_type", each.item},
                              {"sorc_rec", each.item == 'A' ? 0 : sale},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM vouchar");
    }
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM c_order"), 1);
}

/// Books holding an opening bill set against an item on its own side of the party's account are corrected
/// once at their next opening, since such a split now takes nothing. A debit opening bill against a bill
/// sold to its party, one of no nature of a supplier's credit opening against his purchase, and a credit one
/// against her credit note mark; a credit opening bill (an advance) against a bill, a debit one against a
/// purchase or against her credit note, and its advance mark nothing. The step changes no row.
TEST_F(Upgrade, OpeningBillsSetAgainstTheirOwnSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_bills_set_against_their_own_side", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"opbalnat", "D"}});
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"opbalnat", "C"}, {"org_group", "31"}});
    struct Case {
        const char* what;
        int party;
        const char* nature;
        char item;
        int marked;
    };
    const std::array cases{Case{"a debit bill against a bill", asha, "D", 'S', 1},
                           Case{"of no nature against his purchase", veda, "", 'P', 1},
                           Case{"a credit bill against her credit note", asha, "C", 'R', 1},
                           Case{"a debit bill against her credit note", asha, "D", 'R', 0},
                           Case{"an advance against a bill", asha, "C", 'S', 0},
                           Case{"a debit bill against a purchase", veda, "D", 'P', 0},
                           Case{"its advance", asha, "D", 'A', 0}};
    db.insert("return1", {{"return_no", 7},
                          {"ledcode", asha},
                          {"salepur", "S"},
                          {"credit_nt", 1},
                          {"eff_ac", "Y"},
                          {"cn_date", "20250501"}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int bill = db.insert(
            "op_date",
            {{"ledcode", each.party}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", each.nature}});
        db.insert("rct_det", {{"vrec_type", 'O'},
                              {"v_rec_no", bill},
                              {"sorc_type", each.item},
                              {"sorc_rec", each.item == 'A' ? 0 : 7},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM op_date");
    }
}

/// Serials of a carried opening line that a carry run again by an earlier version emptied go out of stock but
/// for one that a line of the year chose (taken back on a return): of E1, carried and bringing nothing, ES1
/// goes out of stock and ES2, chosen, stays in; K1, carried and bringing 2, and T1, a typed opening line
/// bringing nothing, keep theirs in stock. The step marks nothing for the correction.
TEST_F(Upgrade, SerialsOfCarriedLinesBringingNothingGoOutOfStock) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const auto line = [&](const char* batch, int quantity, bool carried) {
        const int key = db.insert("purch1", {{"rec_type", 'O'}, {"item_code", zinc}, {"batch", batch}});
        db.exec("UPDATE purch1 SET quantity = ?, free = '', deal = '', l_qnt = 0, not_ef_stk = '' "
                "WHERE p_rec_no = ?",
                {quantity, key});
        if (carried)
            db.insert("l_y_file", {{"ent_type", "P1"}, {"l_y_code", 900 + key}, {"curr_rec", key}});
        return key;
    };
    const auto serial = [&](int batch, const char* number) {
        return db.insert("purch2",
                         {{"ent_type", 'P'}, {"p_rec_no", batch}, {"stock", 'Y'}, {"serial_no", number}});
    };
    const int e1 = line("E1", 0, true);
    serial(e1, "ES1");
    const int chosen = serial(e1, "ES2");
    db.insert("purch2", {{"ent_type", 'R'}, {"p_rec_no", chosen}, {"serial_no", "*$12"}, {"stock", 'N'}});
    serial(line("K1", 2, true), "KS1");
    serial(line("T1", 0, false), "TS1");
    EXPECT_EQ(marks_for_stock_correction("serials_of_carried_lines_bringing_nothing"), 0);
    EXPECT_EQ(db.all<QString>("SELECT CONCAT_WS(' ', serial_no, stock) FROM purch2 WHERE ent_type = 'P' "
                              "ORDER BY serial_no"),
              (std::vector<QString>{"ES1 N", "ES2 Y", "KS1 Y", "TS1 Y"}));
}

/// Books holding a live purchase set against a voucher line on neither side of its account are corrected once
/// at their next opening, since such a line posts nothing and now pays the purchase nothing. A purchase set
/// against a line of no side or of the letter 'X' marks; one against a debit line, a credit line, a line in a
/// small letter, a cancelled purchase and a payment of the purchase's number mark nothing. The step changes
/// no row.
TEST_F(Upgrade, PurchasesSetAgainstVoucherLinesOfNoSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_voucher_lines_of_no_side",
                                          "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    struct Case {
        const char* what;
        const char* cr_dr;
        const char* inv_stat;
        char letter;
        int marked;
    };
    const std::array cases{Case{"of no side", "", "", 'P', 1},
                           Case{"of the letter X", "X", "", 'P', 1},
                           Case{"a debit line", "D", "", 'P', 0},
                           Case{"a credit line", "C", "", 'P', 0},
                           Case{"a debit line in a small letter", "d", "", 'P', 0},
                           Case{"a cancelled purchase", "", "X", 'P', 0},
                           Case{"a payment of the same number", "", "", 'D', 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase =
            db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"inv_stat", each.inv_stat}});
        const int line = db.insert("vouchar", {{"ledcode", veda}, {"cr_dr", each.cr_dr}, {"amount", 200}});
        db.insert("rct_det", {{"vrec_type", each.letter},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'V'},
                              {"sorc_rec", line},
                              {"amount", 200}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM vouchar");
        db.exec("DELETE FROM purchase");
    }
}

/// Books kept by batch number whose C1 label counts 40 received where its one line brings 30 are sound where
/// a customer's return names the sale line and brings back one case of 10 into the batches that its sale drew
/// on (30 + 1 × 10 = 40): the step marks nothing. The same line of one pack brings back 1 and marks.
TEST_F(Upgrade, GoodsBroughtBackInCasesIntoTheirSalesBatchesCountByTheCasesSize) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("short_of_their_lines"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int c1 = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
    db.exec("UPDATE purch1 SET quantity = 30, stock = 30 WHERE p_rec_no = ?", {c1});
    db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}, {"rcvd_qnt", 40}});
    const int back = db.insert("return1", {{"salepur", 'S'}});
    const int line = db.insert("return2", {{"return_no", back},
                                           {"item_code", zinc},
                                           {"sp_rec_no", 1},
                                           {"quantity", 1},
                                           {"qnt_unit", "C"},
                                           {"casesize", "10"}});
    EXPECT_EQ(marked_after_step(), 0) << "one case of 10 brought back";
    db.exec("UPDATE return2 SET qnt_unit = 'P' WHERE rt_rec_no = ?", {line});
    EXPECT_EQ(marked_after_step(), 1) << "one pack brought back";
}

/// Books of an earlier version whose rebuild left a batch in transit with all it brought in beside the draw
/// of a serial sent out of it are corrected once at their next opening. Zinc's A: 10 bought, in transit, its
/// one serial chosen on a return line drawing 1 on it: holding 10 marks; holding 9 (10 - 1) marks nothing,
/// nor does A holding 10 once it is brought in (another step weighs it), or on a cancelled purchase.
TEST_F(Upgrade, BatchesInTransitHoldingTheSerialsSentOutOfThemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("serials_sent_out"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const auto batch = [&](const std::string& set) {
        db.exec("UPDATE purch1 SET quantity = 10, in_transit = 'Y', " + set + " WHERE p_rec_no = ?", {a});
    };
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'R'}, {"p_rec_no", bought}, {"serial_no", "*$7"}});
    db.insert("c_order3", {{"rec_type", 'R'}, {"s_rec_no", 7}, {"p_rec_no", a}, {"quantity", 1}});
    batch("stock = 9");
    EXPECT_EQ(marked_after_step(), 0) << "the serial's pack out of its batch";
    batch("stock = 10");
    EXPECT_EQ(marked_after_step(), 1) << "the serial's pack still in its batch";
    batch("stock = 10, in_transit = ''");
    EXPECT_EQ(marked_after_step(), 0) << "brought in";
    batch("stock = 10");
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bill});
    EXPECT_EQ(marked_after_step(), 0) << "the purchase cancelled";
}

/// Books of an earlier version whose rebuild left a carried line that brings nothing at nothing beside the
/// draw of a serial chosen on a new year's sale are corrected once at their next opening. Zinc's Y1, carried
/// and emptied by the year before (quantity 0), its one serial chosen on a sale line drawing 1 on it: holding
/// 0 marks; holding −1 (0 − 1) marks nothing, nor does Y1 holding 0 in transit (another step weighs it) or
/// bringing 1.
TEST_F(Upgrade, CarriedLinesBringingNothingBesideTheSerialsTakenFromThemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("serials_taken_from_emptied"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int y1 = db.insert("purch1", {{"pno", 0}, {"item_code", zinc}, {"batch", "Y1"}, {"mrp", 50}});
    const auto line = [&](const std::string& set) {
        db.exec("UPDATE purch1 SET rec_type = 'O', quantity = 0, in_transit = '', " + set +
                    " WHERE p_rec_no = ?",
                {y1});
    };
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", y1}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", "*$7"}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", 7}, {"p_rec_no", y1}, {"quantity", 1}});
    line("stock = 0");
    EXPECT_EQ(marked_after_step(), 1) << "the serial's pack still in its line";
    line("stock = -1");
    EXPECT_EQ(marked_after_step(), 0) << "the serial's pack out of its line";
    line("stock = 0, in_transit = 'Y'");
    EXPECT_EQ(marked_after_step(), 0) << "in transit";
    line("stock = 0, quantity = 1");
    EXPECT_EQ(marked_after_step(), 0) << "bringing 1";
}

/// Books kept by batch number in which a customer's return line without a batch of its own counts whole cases
/// of its sale's case size (`qnt_unit` 'C', only another program writes one) hold its cases under the label
/// of the sale's batch in packs: zinc's C1, 30 bought, counted 30 + 20 = 50 beside one case of 20 taken back,
/// marks nothing; counted 71, above 30 + 2 × 20 = 70 beside two cases, marks; a line of one that counts
/// packs, its case size 20 beside it, brings one pack, so 50 marks.
TEST_F(Upgrade, GoodsTakenBackInCasesCountInTheirPacksAgainstTheLabelOfTheirSalesBatch) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("short_of_their_lines"); };
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int c1 = db.insert("purch1", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
    db.exec("UPDATE purch1 SET quantity = 30, stock = 30 WHERE p_rec_no = ?", {c1});
    const int label = db.insert("batch_stock", {{"item_code", zinc}, {"batch", "C1"}, {"mrp", 50}});
    const auto counted = [&](int received) {
        db.exec("UPDATE batch_stock SET rcvd_qnt = ? WHERE auto_id = ?", {received, label});
    };
    const int back = db.insert(
        "return2",
        {{"item_code", zinc}, {"sp_rec_no", 1}, {"quantity", 1}, {"qnt_unit", "C"}, {"casesize", "20"}});
    counted(50);
    EXPECT_EQ(marked_after_step(), 0) << "one case of 20 taken back";
    db.exec("UPDATE return2 SET quantity = 2 WHERE rt_rec_no = ?", {back});
    counted(71);
    EXPECT_EQ(marked_after_step(), 1) << "one more than two cases of 20 bring";
    db.exec("UPDATE return2 SET quantity = 1, qnt_unit = '' WHERE rt_rec_no = ?", {back});
    counted(50);
    EXPECT_EQ(marked_after_step(), 1) << "one pack taken back beside a case size of 20";
}

/// Books holding a live purchase set against a live return of goods that reaches no account are corrected
/// once at their next opening, since such a return posts nothing and now pays the purchase nothing. A
/// purchase set against a return sent back without the supplier's credit note, one credited without the
/// credit note's day, or goods back from a customer whose credit note is kept from the accounts or missing
/// marks; one against a return credited with its day, a customer's credited return (in her credit, where it
/// paid nothing before either), a note to a party, a cancelled return, a cancelled purchase and a payment of
/// the purchase's number mark nothing. The step changes no row.
TEST_F(Upgrade, PurchasesSetAgainstReturnsOffTheBooksAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_returns_off_the_books", "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    struct Case {
        const char* what;
        char kind;
        int credit_nt;
        const char* eff_ac;
        const char* cn_date;
        const char* status;
        const char* inv_stat;
        char letter;
        int marked;
    };
    const std::array cases{
        Case{"sent back without a credit note", 'P', 0, "", "", "", "", 'P', 1},
        Case{"credited without a day", 'P', 1, "", "", "", "", 'P', 1},
        Case{"a customer's kept from the accounts", 'S', 1, "N", "20250531", "", "", 'P', 1},
        Case{"a customer's without a credit note", 'S', 0, "Y", "", "", "", 'P', 1},
        Case{"credited with its day", 'P', 1, "", "20250531", "", "", 'P', 0},
        Case{"a customer's credited", 'S', 1, "Y", "", "", "", 'P', 0},
        Case{"a note to a party", 'L', 0, "", "", "", "", 'P', 0},
        Case{"a cancelled return", 'P', 0, "", "", "X", "", 'P', 0},
        Case{"a cancelled purchase", 'P', 0, "", "", "", "X", 'P', 0},
        Case{"a payment of the same number", 'P', 0, "", "", "", "", 'D', 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase =
            db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"inv_stat", each.inv_stat}});
        const int back = db.insert("return1", {{"ledcode", veda},
                                               {"salepur", each.kind},
                                               {"credit_nt", each.credit_nt},
                                               {"eff_ac", each.eff_ac},
                                               {"cn_date", each.cn_date},
                                               {"status", each.status},
                                               {"date", "20250420"},
                                               {"amount", 300}});
        db.insert("rct_det", {{"vrec_type", each.letter},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'R'},
                              {"sorc_rec", back},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM return1");
        db.exec("DELETE FROM purchase");
    }
}

TEST_F(Upgrade, PurchasesSetAgainstReturnsOfNoSideAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_returns_of_no_side", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        char kind;
        const char* with_bill;
        int credit_nt;
        const char* status;
        const char* inv_stat;
        bool stored;
        int marked;
    };
    const std::array cases{Case{"goods taken back on their bill", 'J', "Y", 0, "", "", true, 1},
                           Case{"a return of our own goods", 'G', "", 0, "", "", true, 1},
                           Case{"a return no longer stored", 'J', "Y", 0, "", "", false, 1},
                           Case{"a cancelled return on its bill", 'J', "Y", 0, "X", "", true, 1},
                           Case{"a cancelled return sent back uncredited", 'P', "", 0, "X", "", true, 1},
                           Case{"a cancelled return sent back credited", 'P', "", 1, "X", "", true, 1},
                           Case{"cancelled goods sent back beside a purchase", 'K', "", 0, "X", "", true, 1},
                           Case{"a cancelled note debiting the party", 'X', "", 0, "X", "", true, 1},
                           Case{"a cancelled note crediting the party", 'X', "", 1, "X", "", true, 0},
                           Case{"a live return sent back uncredited", 'P', "", 0, "", "", true, 0},
                           Case{"a live return sent back credited", 'P', "", 1, "", "", true, 0},
                           Case{"goods taken back beside their bill", 'J', "N", 0, "", "", true, 0},
                           Case{"goods sent back beside a purchase", 'K', "", 0, "", "", true, 0},
                           Case{"a note debiting the party", 'X', "", 0, "", "", true, 0},
                           Case{"a cancelled purchase", 'J', "Y", 0, "", "X", true, 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase =
            db.insert("purchase", {{"ledcode", asha}, {"invval", 1000}, {"inv_stat", each.inv_stat}});
        const int back = db.insert("return1", {{"ledcode", asha},
                                               {"salepur", each.kind},
                                               {"with_bill", each.with_bill},
                                               {"credit_nt", each.credit_nt},
                                               {"status", each.status},
                                               {"date", "20250420"},
                                               {"amount", 300}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'R'},
                              {"sorc_rec", each.stored ? back : back + 1},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM return1");
        db.exec("DELETE FROM purchase");
    }
}

/// Books holding a godown move of a serial whose batch, made by the move, holds less than the move brought in
/// less what drew on it are corrected once at their next opening. Zinc's A bought, 1 moved to the annexe
/// under A's serial, drawn "A|1": the moved batch holding 0 marks, holding 1 marks nothing; beside a retail
/// sale of 2 loose units of a box of 5 drawn on it (2 / 5 = 0.4 packs) holding 0.6 marks nothing and 0 marks;
/// nor does a move with no serial, or a moved batch that moves no stock.
TEST_F(Upgrade, GodownMovesOfSerialsShortInTheBatchTheyMadeAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("godown_moves_of_serials"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const int moved =
        db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"rec_type", 'T'}});
    const int move = db.insert("gud_tran", {{"item_code", zinc}, {"n_p_rec_no", moved}, {"quantity", 1}});
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", move}, {"p_rec_no", a}, {"quantity", 1}});
    const auto holding = [&](const char* stock) {
        db.exec("UPDATE purch1 SET quantity = 10, stock = 9 WHERE p_rec_no = ?", {a});
        db.exec(std::string("UPDATE purch1 SET quantity = 1, stock = ") + stock + " WHERE p_rec_no = ?",
                {moved});
    };
    holding("0");
    EXPECT_EQ(marked_after_step(), 0) << "a move with no serial";
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(move)}});
    EXPECT_EQ(marked_after_step(), 1) << "the pack brought into no batch";
    holding("1");
    EXPECT_EQ(marked_after_step(), 0) << "the pack in the batch the move made";
    const int order = db.insert("c_order", {{"sale_type", 'R'}});
    const int sale = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}, {"boxsize", 5}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", moved}, {"quantity", 2}});
    holding("0.6");
    EXPECT_EQ(marked_after_step(), 0) << "2 loose units of 5 sold out of it";
    holding("0");
    EXPECT_EQ(marked_after_step(), 1) << "short beside the loose units sold";
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 0) << "the moved batch moving no stock";
}

/// Books holding a batch in transit short of what customers brought back into it of the serials sold out of
/// it are corrected once at their next opening. Zinc's A: 10 bought, in transit, its serial sold on a line
/// that drew "A|1", 1 brought back on a line with no batch of its own naming the sale: A holding 9 marks;
/// holding 10 (10 - 1 + 1) marks nothing, nor does 9 beside a cancelled return, a batch brought in, or a
/// batch with no serial of its own.
TEST_F(Upgrade, BatchesInTransitShortOfTheSerialsBroughtBackIntoThemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("brought_back_into_batches_in"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const int order = db.insert("c_order", {{"sale_type", ""}});
    const int sale = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", a}, {"quantity", 1}});
    const int back = db.insert("return1", {{"salepur", 'S'}, {"date", "20250408"}});
    db.insert(
        "return2",
        {{"return_no", back}, {"item_code", zinc}, {"sp_rec_no", sale}, {"p_rec_no", 0}, {"quantity", 1}});
    const auto holding = [&](int stock) {
        db.exec("UPDATE purch1 SET quantity = 10, in_transit = 'Y', stock = ? WHERE p_rec_no = ?",
                {stock, a});
    };
    holding(9);
    EXPECT_EQ(marked_after_step(), 0) << "no serial of its own";
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(sale)}});
    holding(9);
    EXPECT_EQ(marked_after_step(), 1) << "short of the pack brought back";
    holding(10);
    EXPECT_EQ(marked_after_step(), 0) << "holding the pack brought back";
    holding(9);
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back});
    EXPECT_EQ(marked_after_step(), 0) << "the return cancelled";
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back});
    db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {a});
    EXPECT_EQ(marked_after_step(), 0) << "brought in";
}

/// Step 169 marks books in which an opening bill or a purchase is set against an item of another party, as
/// another program may write it: such a split now takes nothing, where it took from an item on the other side
/// of the document's.
/// Asha's credit bill against Bina's bill, against Bina's opening bill in her debit, or against her opening
/// balance marks; the same against Asha's own bill, a debit bill against Bina's bill (on its own side, which
/// took nothing before either), against a cancelled bill or kept as its advance marks nothing.
TEST_F(Upgrade, OpeningBillsAndPurchasesSetAgainstOtherPartiesItemsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_bills_and_purchases_set_against_other_parties_items",
                                          "correct_balances");
    };
    const int asha =
        db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"org_group", "32"}, {"opbalnat", "D"}});
    const int bina =
        db.insert("led_dbf", {{"ledname", "Bina"}, {"balmthd", "B"}, {"org_group", "32"}, {"opbalnat", "D"}});
    const auto opening_bill = [&](int party, const char* nature) {
        return db.insert("op_date",
                         {{"ledcode", party}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", nature}});
    };
    const int her_credit = opening_bill(asha, "C");
    const int her_debit = opening_bill(asha, "D");
    const int binas_bill = opening_bill(bina, "D");
    const auto sale = [&](int party, const char* status) {
        return db.insert("c_order", {{"ledcode", party}, {"total", 1000}, {"bil_status", status}});
    };
    struct Case {
        const char* what;
        int opening;
        char kind;
        int item;
        int marked;
    };
    const std::array cases{Case{"a credit bill against another's bill", her_credit, 'S', sale(bina, ""), 1},
                           Case{"against another's debit opening bill", her_credit, 'O', binas_bill, 1},
                           Case{"against another's opening balance", her_credit, 'L', bina, 1},
                           Case{"against her own bill", her_credit, 'S', sale(asha, ""), 0},
                           Case{"a debit bill against another's bill", her_debit, 'S', sale(bina, ""), 0},
                           Case{"against a cancelled bill", her_credit, 'S', sale(bina, "X"), 0},
                           Case{"kept as its advance", her_credit, 'A', 0, 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        db.insert("rct_det", {{"vrec_type", 'O'},
                              {"v_rec_no", each.opening},
                              {"sorc_type", each.kind},
                              {"sorc_rec", each.item},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
    }
    // A purchase of Veda's set against Bina's bill marks; one against his own bill, or cancelled, does not.
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    for (const auto& [what, status, party, marked] :
         {std::tuple{"against another's bill", "", bina, 1}, std::tuple{"against his own bill", "", veda, 0},
          std::tuple{"cancelled", "X", bina, 0}}) {
        SCOPED_TRACE(what);
        const int pno = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"inv_stat", status}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", pno},
                              {"sorc_type", 'S'},
                              {"sorc_rec", sale(party, "")},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Step 160 weighs against a purchase's paid figure only the splits that pay it: Veda's purchase paid 300 by
/// its own split against his opening bill in his debit, with a receipt's, another purchase's, a sale's, a
/// cancelled payment's, a credit voucher line's, an opening bill's in his credit or another party's payment's
/// split against it, is paid as its splits take and marks nothing; with his own payment's split of 200
/// against it, which pays it, the figure of 300 is short and marks.
TEST_F(Upgrade, PurchasesPaidByTheirSplitsBesideSplitsThatPayNothingAreNotMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_paid_by_splits_against_turned_openings",
                                          "correct_balances");
    };
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    const int wira =
        db.insert("led_dbf", {{"ledname", "Wira"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    const auto opening_bill = [&](const char* nature) {
        return db.insert("op_date",
                         {{"ledcode", veda}, {"bill_no", "OB/1"}, {"amount", 300}, {"nature", nature}});
    };
    const int pno = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}, {"paid_amt", 300}});
    db.insert("rct_det", {{"vrec_type", 'P'},
                          {"v_rec_no", pno},
                          {"sorc_type", 'O'},
                          {"sorc_rec", opening_bill("D")},
                          {"amount", 300}});
    const auto draft = [&](const char* nature, const char* status, int party) {
        return db.insert("draft", {{"dd_nature", nature},
                                   {"dd_status", status},
                                   {"paid_to", nature == std::string("O") ? party : 0},
                                   {"paid_by", nature == std::string("O") ? 0 : party},
                                   {"amount", 200}});
    };
    struct Case {
        const char* what;
        char letter;
        int settler;
        int marked;
    };
    const std::array cases{
        Case{"a receipt", 'D', draft("I", "", veda), 0},
        Case{"another purchase", 'P', db.insert("purchase", {{"ledcode", veda}, {"invval", 500}}), 0},
        Case{"a sale", 'S', db.insert("c_order", {{"ledcode", veda}, {"total", 500}}), 0},
        Case{"a cancelled payment", 'D', draft("O", "X", veda), 0},
        Case{"a credit voucher line", 'V',
             db.insert("vouchar", {{"ledcode", veda}, {"cr_dr", "C"}, {"amount", 200}}), 0},
        Case{"an opening bill in his credit", 'O', opening_bill("C"), 0},
        Case{"another party's payment", 'D', draft("O", "", wira), 0},
        Case{"his own payment", 'D', draft("O", "", veda), 1}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int split = db.insert("rct_det", {{"vrec_type", each.letter},
                                                {"v_rec_no", each.settler},
                                                {"sorc_type", 'P'},
                                                {"sorc_rec", pno},
                                                {"amount", 200}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det WHERE rct_rec_no = ?", {split});
    }
}

/// The two steps that weigh a batch in transit beside the serials sold out of it count its draws in packs,
/// loose units of a retail line by its box, and what customers brought back into it: the one marks a batch
/// holding more, the other one holding less, than its line brought in and the goods brought back less its
/// draws. Zinc's A of 10, box 1, or strip's A of 10, box 10, in transit, its serial sold on a line of 1 pack,
/// or of 1 loose unit at the counter, drawing "A|1", with 1 brought back on a line of no batch naming the
/// sale or none: beside the pack brought back A holding 10 - 1 + 1 = 10 marks on neither step and 11 marks on
/// the first; beside the loose unit sold, 10 - 1 / 10 = 9.9 marks on neither and 10 on the first; beside the
/// loose unit brought back, 10 marks on neither and 9.9 on the second.
TEST_F(Upgrade, BatchesInTransitBesideSerialsSoldCountTheirDrawsInPacksAndWhatCameBack) {
    struct Case {
        const char* what;
        const char* step;
        bool retail;
        bool brought_back;
        const char* stock;
        int marked;
    };
    const char* sent_out = "serials_sent_out";
    const char* brought_back = "brought_back_into_batches_in";
    const Case cases[] = {
        {"a pack sold and brought back", sent_out, false, true, "10", 0},
        {"a pack sold and brought back, one pack over", sent_out, false, true, "11", 1},
        {"a loose unit sold", sent_out, true, false, "9.9", 0},
        {"a loose unit sold, its pack still in", sent_out, true, false, "10", 1},
        {"a loose unit sold and brought back", sent_out, true, true, "10", 0},
        {"a loose unit sold and brought back", brought_back, true, true, "10", 0},
        {"a loose unit sold and brought back, the unit not in", brought_back, true, true, "9.9", 1},
        {"a loose unit sold", brought_back, true, false, "9.9", 0},
    };
    const int item = db.insert("product1", {{"item_name", "STRIP"}});
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.what) + " under " + each.step);
        const int box = each.retail ? 10 : 1;
        const int bill = db.insert("purchase", {{"invno", "P1"}});
        const int a = db.insert("purch1", {{"pno", bill}, {"item_code", item}, {"batch", "A"}, {"mrp", 50}});
        const int order = db.insert("c_order", {{"sale_type", each.retail ? "R" : ""}});
        const int sale = db.insert("c_order1", {{"order_no", order}, {"item_code", item}, {"boxsize", box}});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", a}, {"quantity", 1}});
        const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
        db.insert("purch2",
                  {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(sale)}});
        if (each.brought_back) {
            const int back = db.insert(
                "return1", {{"salepur", 'S'}, {"retail", each.retail ? "Y" : ""}, {"date", "20250408"}});
            db.insert("return2", {{"return_no", back},
                                  {"item_code", item},
                                  {"sp_rec_no", sale},
                                  {"p_rec_no", 0},
                                  {"boxsize", box},
                                  {"quantity", 1}});
        }
        db.exec(std::string("UPDATE purch1 SET quantity = 10, boxsize = ?, in_transit = 'Y', stock = ") +
                    each.stock + " WHERE p_rec_no = ?",
                {box, a});
        EXPECT_EQ(marks_for_stock_correction(each.step), each.marked);
        for (const char* table :
             {"return2", "return1", "purch2", "c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// A live purchase set against a cancelled bill marks the books for the correction; one against a live bill
/// and a cancelled purchase against a cancelled bill do not, as neither pays otherwise now.
TEST_F(Upgrade, PurchasesSetAgainstCancelledBillsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_cancelled_bills", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        const char* bil_status;
        const char* inv_stat;
        int marked;
    };
    const std::array cases{Case{"a live purchase against a cancelled bill", "X", "", 1},
                           Case{"a live purchase against a live bill", "", "", 0},
                           Case{"a cancelled purchase against a cancelled bill", "X", "X", 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase =
            db.insert("purchase", {{"ledcode", asha}, {"invval", 500}, {"inv_stat", each.inv_stat}});
        const int bill =
            db.insert("c_order", {{"ledcode", asha}, {"total", 100}, {"bil_status", each.bil_status}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill},
                              {"amount", 50}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM purchase");
    }
}

/// Veda's purchase set against an opening, note or return of Bina's that pays a purchase nothing on either
/// rule (one in her credit, or a return that reaches no account) leaves the books unmarked; against one in
/// her debit, which paid it before and pays nothing now, it marks them.
TEST_F(Upgrade, PurchasesSetAgainstOtherPartiesItemsThatPaidNothingLeaveTheBooksUnmarked) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("opening_bills_and_purchases_set_against_other_parties_items",
                                          "correct_balances");
    };
    const auto party = [&](const char* name, const char* nature) {
        return db.insert("led_dbf",
                         {{"ledname", name}, {"balmthd", "B"}, {"org_group", "32"}, {"opbalnat", nature}});
    };
    const int bina = party("Bina", "D");
    const int cara = party("Cara", "C");
    const int veda =
        db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}, {"opbalnat", "C"}});
    const auto opening_bill = [&](int owner, const char* nature) {
        return db.insert("op_date",
                         {{"ledcode", owner}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", nature}});
    };
    const auto purchase_return = [&](const char* noted) {
        return db.insert("return1",
                         {{"ledcode", bina}, {"salepur", 'P'}, {"credit_nt", 1}, {"cn_date", noted}});
    };
    struct Case {
        const char* what;
        char kind;
        int item;
        int marked;
    };
    const std::array cases{
        Case{"her opening bill in her credit", 'O', opening_bill(bina, "C"), 0},
        Case{"her opening bill of no nature, in her debit by her opening", 'O', opening_bill(bina, ""), 1},
        Case{"an opening balance in her credit", 'L', cara, 0},
        Case{"an opening balance in her debit", 'L', bina, 1},
        Case{"her sale return in her credit", 'R', return_of(bina, 'S', 1, "Y", "N"), 0},
        Case{"a return to her debited with its note's day", 'R', purchase_return("20250510"), 1},
        Case{"a return to her without its note's day", 'R', purchase_return(""), 0}};
    const int pno = db.insert("purchase", {{"ledcode", veda}, {"invval", 1000}});
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", pno},
                              {"sorc_type", each.kind},
                              {"sorc_rec", each.item},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Books holding a split of an opening bill no longer stored, or one against such a bill, are marked for the
/// balance correction; a gone bill's own advance, and splits of and against a standing bill, mark nothing.
TEST_F(Upgrade, SplitsOfOpeningBillsDeletedByAnotherProgramAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("splits_of_opening_bills_deleted_by_another_program",
                                          "correct_balances");
    };
    const int asha =
        db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}, {"org_group", "32"}, {"opbalnat", "D"}});
    const int standing =
        db.insert("op_date", {{"ledcode", asha}, {"bill_no", "OB/1"}, {"amount", 500}, {"nature", "C"}});
    const int gone = standing + 1;
    const int sale = db.insert("c_order", {{"ledcode", asha}, {"total", 1000}});
    struct Case {
        const char* what;
        char kind;
        int settler;
        char item_kind;
        int item;
        int marked;
    };
    const std::array cases{Case{"a gone bill's split against a bill", 'O', gone, 'S', sale, 1},
                           Case{"a receipt's split against a gone bill", 'D', 1, 'O', gone, 1},
                           Case{"a gone bill's advance", 'O', gone, 'A', 0, 0},
                           Case{"a standing bill's split against a bill", 'O', standing, 'S', sale, 0},
                           Case{"a receipt's split against a standing bill", 'D', 1, 'O', standing, 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        db.insert("rct_det", {{"vrec_type", each.kind},
                              {"v_rec_no", each.settler},
                              {"sorc_type", each.item_kind},
                              {"sorc_rec", each.item},
                              {"amount", 100}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
    }
}

TEST_F(Upgrade, PurchasesSetAgainstStockIssuesAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_stock_issues", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    const int bina = db.insert("led_dbf", {{"ledname", "Bina"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        const char* sale_type;
        const char* bil_status;
        const char* inv_stat;
        int marked;
        bool of_another_party = false;
    };
    const std::array cases{
        Case{"a live purchase against a stock issue", "I", "", "", 1},
        Case{"a live purchase against a replacement", "P", "", "", 1},
        Case{"a live purchase against an ordinary bill", "", "", "", 0},
        Case{"a live purchase against a cancelled stock issue", "I", "X", "", 0},
        Case{"a cancelled purchase against a stock issue", "I", "", "X", 0},
        Case{"a live purchase of another party against a stock issue", "I", "", "", 0, true}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase = db.insert(
            "purchase",
            {{"ledcode", each.of_another_party ? bina : asha}, {"invval", 500}, {"inv_stat", each.inv_stat}});
        const int bill = db.insert("c_order", {{"ledcode", asha},
                                               {"total", 100},
                                               {"sale_type", each.sale_type},
                                               {"bil_status", each.bil_status}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill},
                              {"amount", 50}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM purchase");
    }
}

/// Books holding a godown move with a serial chosen into a batch that moves no stock are corrected once at
/// their next opening, as an earlier version's rebuild took the serial's pack out of its batch for nowhere.
/// Zinc's A of 10, 1 moved under A's serial: the moved batch moving stock marks nothing, nor does a move with
/// no serial into a batch moving none; the serial's move into such a batch marks, and so it does not where
/// the serial's own batch moves no stock either.
TEST_F(Upgrade, SerialsMovedIntoBatchesMovingNoStockAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("serials_moved_into_batches_moving");
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const int moved =
        db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"rec_type", 'T'}});
    const int move = db.insert("gud_tran", {{"item_code", zinc}, {"n_p_rec_no", moved}, {"quantity", 1}});
    db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", move}, {"p_rec_no", a}, {"quantity", 1}});
    db.exec("UPDATE purch1 SET quantity = 10, stock = 9 WHERE p_rec_no = ?", {a});
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 0) << "a move with no serial";
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(move)}});
    EXPECT_EQ(marked_after_step(), 1) << "the serial's pack taken for nowhere";
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {a});
    EXPECT_EQ(marked_after_step(), 0) << "the serial's batch moving no stock either";
    db.exec("UPDATE purch1 SET not_ef_stk = '' WHERE p_rec_no IN (?, ?)", {a, moved});
    EXPECT_EQ(marked_after_step(), 0) << "the moved batch moving stock";
}

/// A customer's line that moves no stock, by its own mark or its return's, brings nothing back into a batch
/// in transit for the two steps that weigh it beside the serials sold out of it, as the rebuild brings
/// nothing back of it. Zinc's A of 10 in transit, its serial sold on a line that drew "A|1", 1 brought back
/// on a line of no batch naming the sale that moves no stock: A holding 10 - 1 = 9 marks on neither step,
/// where the second marked it; holding 10 marks on the first, which passed it by.
TEST_F(Upgrade, GoodsBroughtBackOnLinesMovingNoStockComeBackIntoNoBatchInTransit) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const int order = db.insert("c_order", {{"sale_type", ""}});
    const int sale = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}, {"boxsize", 1}});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", a}, {"quantity", 1}});
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(sale)}});
    for (const bool on_the_header : {false, true}) {
        SCOPED_TRACE(on_the_header ? "the return marked" : "the line marked");
        const int back = db.insert(
            "return1", {{"salepur", 'S'}, {"date", "20250408"}, {"not_ef_stk", on_the_header ? "Y" : ""}});
        db.insert("return2", {{"return_no", back},
                              {"item_code", zinc},
                              {"sp_rec_no", sale},
                              {"p_rec_no", 0},
                              {"boxsize", 1},
                              {"quantity", 1},
                              {"not_ef_stk", on_the_header ? "" : "Y"}});
        for (const auto& [stock, sent_out, brought_back] : {std::tuple("9", 0, 0), {"10", 1, 0}}) {
            db.exec(std::string("UPDATE purch1 SET quantity = 10, in_transit = 'Y', stock = ") + stock +
                        " WHERE p_rec_no = ?",
                    {a});
            EXPECT_EQ(marks_for_stock_correction("serials_sent_out"), sent_out) << stock;
            EXPECT_EQ(marks_for_stock_correction("brought_back_into_batches_in"), brought_back) << stock;
        }
        db.exec("DELETE FROM return2");
        db.exec("DELETE FROM return1");
    }
}

/// Veda's live purchase set against another party's live bill, or a note, return or voucher line of hers that
/// stands in her debit, marks the books; against his own bill, her cancelled bill or stock issue, a note in
/// her credit or a credit line, or a cancelled purchase of his against her bill, it does not.
TEST_F(Upgrade, PurchasesSetAgainstOtherPartiesItemsThatCameToPayAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_set_against_other_parties_items_that_came_to_pay",
                                          "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}, {"org_group", "31"}});
    const int bina = db.insert("led_dbf", {{"ledname", "Bina"}, {"balmthd", "B"}, {"org_group", "31"}});
    const auto bill = [&](int party, const char* status, const char* kind) {
        return db.insert("c_order",
                         {{"ledcode", party}, {"total", 100}, {"bil_status", status}, {"sale_type", kind}});
    };
    const auto line = [&](const char* side) {
        return db.insert("vouchar", {{"ledcode", bina}, {"cr_dr", side}, {"amount", 100}});
    };
    struct Case {
        const char* what;
        char kind;
        int item;
        const char* inv_stat;
        int marked;
    };
    const std::array cases{
        Case{"her live bill", 'S', bill(bina, "", ""), "", 1},
        Case{"his own live bill", 'S', bill(veda, "", ""), "", 0},
        Case{"her cancelled bill", 'S', bill(bina, "X", ""), "", 0},
        Case{"her stock issue", 'S', bill(bina, "", "I"), "", 0},
        Case{"goods sent back to her", 'R', return_of(bina, 'K', 0, "Y", "N"), "", 1},
        Case{"a note in her credit", 'R', return_of(bina, 'X', 1, "Y", "N"), "", 0},
        Case{"a line debiting her", 'V', line("D"), "", 1},
        Case{"a line crediting her", 'V', line("C"), "", 0},
        Case{"a cancelled purchase against her live bill", 'S', bill(bina, "", ""), "X", 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase =
            db.insert("purchase", {{"ledcode", veda}, {"invval", 500}, {"inv_stat", each.inv_stat}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", each.kind},
                              {"sorc_rec", each.item},
                              {"amount", 50}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM purchase");
    }
}

/// Books holding a godown move of a serial that an earlier version's rebuild drew otherwise than it does now
/// are corrected once at their next opening. Zinc's A bought, 1 moved to the annexe under A's serial, drawn
/// "A|1": its made batch there and counting marks nothing; moving no stock, or gone, it marks, but not once
/// the move draws "-|1"; with the batch there, the move made 3 by another program marks beside "A|1" alone,
/// and not beside "A|1" and "-|2"; nor does a move with no serial, its batch gone or the move made larger.
TEST_F(Upgrade, GodownMovesOfSerialsIntoNothingOrBeyondThemAreMarkedForCorrection) {
    const auto marked_after_step = [&] { return marks_for_stock_correction("godown_moves_of_serials_into"); };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int bill = db.insert("purchase", {{"invno", "P1"}});
    const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
    const auto made_batch = [&] {
        return db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"rec_type", 'T'}});
    };
    const int moved = made_batch();
    const int move = db.insert("gud_tran", {{"item_code", zinc}, {"n_p_rec_no", moved}, {"quantity", 1}});
    const int draw =
        db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", move}, {"p_rec_no", a}, {"quantity", 1}});
    const int bought = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
    db.insert("purch2", {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(move)}});
    EXPECT_EQ(marked_after_step(), 0) << "the made batch there and counting";
    db.exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 1) << "the made batch moving no stock";
    db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {moved});
    EXPECT_EQ(marked_after_step(), 1) << "the made batch gone";
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE auto_id = ?", {draw});
    EXPECT_EQ(marked_after_step(), 0) << "drawn on no batch";
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {a, draw});
    db.exec("UPDATE gud_tran SET n_p_rec_no = ?, quantity = 3 WHERE t_rec_no = ?", {made_batch(), move});
    EXPECT_EQ(marked_after_step(), 1) << "the move made 3 beside its serial's draw alone";
    const int rest =
        db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", move}, {"p_rec_no", 0}, {"quantity", 2}});
    EXPECT_EQ(marked_after_step(), 0) << "the rest drawn on no batch";
    db.exec("DELETE FROM c_order3 WHERE auto_id = ?", {rest});
    db.exec("DELETE FROM purch2 WHERE ent_type = 'T'");
    EXPECT_EQ(marked_after_step(), 0) << "a move with no serial made larger";
    db.exec("UPDATE gud_tran SET n_p_rec_no = 0 WHERE t_rec_no = ?", {move});
    EXPECT_EQ(marked_after_step(), 0) << "a move with no serial, its batch gone";
}

namespace {

/// The batches of the tests of draws on another item's batch of their number, in books kept by batch number
/// with MRPs asked for: zinc's A at 40, and iron's A at 40 and at 50 and B at 40.
struct OtherItemsBatches {
    int zinc, zinc_a, iron_a, iron_a50, iron_b;
};

OtherItemsBatches other_items_batches(db::Connection& db) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    const int iron = db.insert("product1", {{"item_name", "IRON"}});
    return {zinc, db.insert("purch1", {{"item_code", zinc}, {"batch", "A"}, {"mrp", 40}}),
            db.insert("purch1", {{"item_code", iron}, {"batch", "A"}, {"mrp", 40}}),
            db.insert("purch1", {{"item_code", iron}, {"batch", "A"}, {"mrp", 50}}),
            db.insert("purch1", {{"item_code", iron}, {"batch", "B"}, {"mrp", 40}})};
}

/// Expects `marked_after_step` to give `marked` as the books stand, and 0 where MRPs are not asked for or
/// stock is kept by item, the settings put back after.
void expect_marked_by_batch_number_with_mrps(db::Connection& db,
                                             const std::function<int()>& marked_after_step, int marked) {
    EXPECT_EQ(marked_after_step(), marked);
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    EXPECT_EQ(marked_after_step(), 0) << "MRPs not asked for";
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_EQ(marked_after_step(), 0) << "kept by item";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
}

} // namespace

/// Books kept by batch number with MRPs asked for, holding a line drawn on another item's batch of its number
/// at another MRP, are corrected once at their next opening. Zinc's bill line A at MRP 50 drawn on iron's A
/// at 40 marks; on iron's A at 50, on zinc's own A at 40, on iron's B at 40, or a line of no number, marks
/// nothing, nor does any of it where MRPs are not asked for or stock is not kept by batch number. A purchase
/// return's line alike.
TEST_F(Upgrade, LinesDrawnOnAnotherItemsBatchAtAnotherPriceAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("another_items_batch_at_another");
    };
    const auto [zinc, zinc_a, iron_a, iron_a50, iron_b] = other_items_batches(db);
    struct Case {
        const char* what;
        char kind;
        const char* batch;
        int drawn_on;
        int marked;
    };
    const std::array cases{Case{"a bill line on iron's A at 40", 'S', "A", iron_a, 1},
                           Case{"a returned line on iron's A at 40", 'R', "A", iron_a, 1},
                           Case{"a bill line on iron's A at 50", 'S', "A", iron_a50, 0},
                           Case{"a bill line on zinc's A at 40", 'S', "A", zinc_a, 0},
                           Case{"a bill line on iron's B at 40", 'S', "A", iron_b, 0},
                           Case{"a bill line of no number on iron's A at 40", 'S', "", iron_a, 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int line =
            each.kind == 'S'
                ? db.insert("c_order1", {{"item_code", zinc}, {"batch", each.batch}, {"mrp", 50}})
                : db.insert("return2", {{"item_code", zinc}, {"batch", each.batch}, {"mrp", 50}});
        db.insert(
            "c_order3",
            {{"rec_type", each.kind}, {"s_rec_no", line}, {"p_rec_no", each.drawn_on}, {"quantity", 1}});
        expect_marked_by_batch_number_with_mrps(db, marked_after_step, each.marked);
        db.exec("DELETE FROM c_order3");
        db.exec("DELETE FROM c_order1");
        db.exec("DELETE FROM return2");
    }
}

/// Books holding a batch drawn on by a sale line whose goods a customer brought back on a line without a
/// batch of its own are corrected once at their next opening where the batch stands apart from its line, the
/// goods brought back into it by its share of the sale's draws and its draws. Zinc's A of 10, 1 sold from it
/// and 1 brought back on a line naming the sale: A holding 10 - 1 + 1 = 10 marks nothing, 9 (the goods left
/// in the batch the draw named before another program moved it) marks, and 11 marks nothing, as the step
/// weighs only a batch short of them (a batch drawn beyond what it held, as a rebuild leaves it, holds more
/// than they make); half of the sale drawn on A and half on no batch, A holding 10 - 0.5 + 0.5 = 10 marks
/// nothing, and 9.5 marks; the return cancelled, A holding 9 marks nothing, nor does the sale with nothing
/// brought back of it.
TEST_F(Upgrade, DrawsMovedOffTheGoodsBroughtBackOfThemAreMarkedForCorrection) {
    struct Case {
        const char* what;
        const char* stock;
        bool halved;
        const char* status;
        bool brought_back;
        int marked;
    };
    const Case cases[] = {
        {"the goods back in A", "10", false, "", true, 0},
        {"the goods left in another batch", "9", false, "", true, 1},
        {"the goods over", "11", false, "", true, 0},
        {"half drawn on no batch", "10", true, "", true, 0},
        {"half drawn on no batch, its share left out", "9.5", true, "", true, 1},
        {"the return cancelled", "9", false, "X", true, 0},
        {"nothing brought back", "9", false, "", false, 0},
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int bill = db.insert("purchase", {{"invno", "P1"}});
        const int a = db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"mrp", 50}});
        const int order = db.insert("c_order", {{"sale_type", ""}});
        const int sale = db.insert("c_order1", {{"order_no", order}, {"item_code", zinc}, {"boxsize", 1}});
        db.insert("c_order3", {{"rec_type", 'S'},
                               {"s_rec_no", sale},
                               {"p_rec_no", a},
                               {"quantity", each.halved ? "0.5" : "1"}});
        if (each.halved)
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", 0}, {"quantity", "0.5"}});
        if (each.brought_back) {
            const int back =
                db.insert("return1", {{"salepur", 'S'}, {"status", each.status}, {"date", "20250408"}});
            db.insert("return2", {{"return_no", back},
                                  {"item_code", zinc},
                                  {"sp_rec_no", sale},
                                  {"p_rec_no", 0},
                                  {"boxsize", 1},
                                  {"quantity", 1}});
        }
        db.exec(std::string("UPDATE purch1 SET quantity = 10, boxsize = 1, stock = ") + each.stock +
                    " WHERE p_rec_no = ?",
                {a});
        EXPECT_EQ(marks_for_stock_correction("draws_moved_off_the_goods_brought_back"), each.marked);
        for (const char* table :
             {"return2", "return1", "c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

namespace {

/// The rows of the ready-made invoice and credit note with what step 179 gives them, one text per row.
std::vector<QString> total_rows(db::Connection& db, const char* table, const char* name) {
    return format_rows(db, table, name,
                       "`portion`, fld_name, descr, prn_order, txt_al_cd, text_2_prn, format_fld, trail_spc, "
                       "lead_spc");
}

/// An earlier company whose ready-made invoice and credit note stand as versions 18 to 178 seeded them gets
/// the invoice's final amount row named and a blank before each total's figure, in the formats and the
/// designer's copies; a format that its user changed keeps its rows.
TEST_F(Upgrade, ReadyMadeInvoicesLeftAsSeededNameTheirFinalAmountRow) {
    const QString earlier = company.base_name() + "earlier";
    load_earlier(earlier, "new_company.sql");
    db::Connection upgraded(test_server(), earlier);
    std::vector<db::UpgradeStep> to_178 = db::upgrade_steps(db::Structure::company);
    std::erase_if(to_178, [](const db::UpgradeStep& step) { return step.number > 178; });
    db::upgrade(upgraded, to_178);
    ASSERT_EQ(db::structure_version(upgraded), 178);
    for (const std::string table : {"bil_form", "definedformat"})
        seed_before_version_179(upgraded, table);
    ASSERT_NE(total_rows(upgraded, "bil_form", "GST Invoice"), total_rows(db, "bil_form", "GST Invoice"));
    // The user renamed the credit note's heading.
    upgraded.exec("UPDATE bil_form SET text_2_prn = 'CREDIT MEMO' WHERE for_name = 'GST Credit Note' AND "
                  "`portion` = 'U' AND fld_name = 'MINV_NAME'");
    const auto changed = total_rows(upgraded, "bil_form", "GST Credit Note");

    EXPECT_EQ(db::upgrade(upgraded, db::Structure::company),
              db::newest_version(db::Structure::company) - 178);
    EXPECT_EQ(total_rows(upgraded, "bil_form", "GST Invoice"), total_rows(db, "bil_form", "GST Invoice"));
    EXPECT_EQ(total_rows(upgraded, "definedformat", "GST Invoice"),
              total_rows(db, "definedformat", "GST Invoice"));
    EXPECT_EQ(total_rows(upgraded, "bil_form", "GST Credit Note"), changed);
    const auto invoice = total_rows(upgraded, "bil_form", "GST Invoice");
    EXPECT_THAT(invoice, testing::Contains("M|FINAL_AMT_LINE|MAMT_A_ADLS|0||FINAL AMOUNT||0|0"));
    EXPECT_THAT(invoice, testing::Contains("L|GPRD_AMT|Goods Value|1|3|Goods Value|9,99,99,999.99|1|0"));

    // Run again, the step finds nothing left to change.
    const auto before = table_checksums(upgraded);
    for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
        if (step.number == 179)
            step.run(upgraded);
    EXPECT_EQ(table_checksums(upgraded), before);
}

} // namespace

/// Books kept by batch number with MRPs asked for, holding a godown move of zinc's A at 50 drawn on iron's A
/// at 40, are corrected once at their next opening; a draw on iron's A at 50, on zinc's own A at 40, on
/// iron's B, or of a move of no number marks nothing, nor does any of them by item or where MRPs are not
/// asked for.
TEST_F(Upgrade, GodownMovesDrawnOnAnotherItemsBatchAtAnotherPriceAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("godown_moves_drawn_on_another");
    };
    const auto [zinc, zinc_a, iron_a, iron_a50, iron_b] = other_items_batches(db);
    struct Case {
        const char* what;
        const char* batch;
        int drawn_on;
        int marked;
    };
    const std::array cases{
        Case{"on iron's A at 40", "A", iron_a, 1}, Case{"on iron's A at 50", "A", iron_a50, 0},
        Case{"on zinc's A at 40", "A", zinc_a, 0}, Case{"on iron's B at 40", "A", iron_b, 0},
        Case{"of no number on iron's A at 40", "", iron_a, 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int moved =
            db.insert("purch1", {{"item_code", zinc}, {"batch", each.batch}, {"mrp", 50}, {"rec_type", "T"}});
        const int move = db.insert("gud_tran", {{"item_code", zinc},
                                                {"batch", each.batch},
                                                {"mrp", 50},
                                                {"quantity", 1},
                                                {"n_p_rec_no", moved}});
        db.insert("c_order3",
                  {{"rec_type", "T"}, {"s_rec_no", move}, {"p_rec_no", each.drawn_on}, {"quantity", 1}});
        expect_marked_by_batch_number_with_mrps(db, marked_after_step, each.marked);
        db.exec("DELETE FROM c_order3");
        db.exec("DELETE FROM gud_tran");
        db.exec("DELETE FROM purch1 WHERE rec_type = 'T'");
    }
}

/// Step 181 counts as step 178 does, for books that an earlier version's triggers left short since: zinc's A
/// and B of 10, a sale line drawing 1 on A and 3 on B, 2 brought back on a line naming it without a batch of
/// its own: A 10 − 1 + 2 × 1/4 = 9.5 and B 10 − 3 + 2 × 3/4 = 8.5 mark nothing, nor does B over at 9; A 10
/// and B 8, as the triggers left them where another program made B's draw of 1 one of 3, mark the books.
TEST_F(Upgrade, DrawsChangedOffTheGoodsBroughtBackOfThemAreMarkedForCorrection) {
    struct Case {
        const char* a;
        const char* b;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each : {Case{"9.5", "8.5", 0}, Case{"9.5", "9", 0}, Case{"10", "8", 1}}) {
        SCOPED_TRACE(std::string(each.a) + " " + each.b);
        const int bill = db.insert("purchase", {{"invno", "P1"}});
        const int sale = sale_brought_back_without_a_batch(zinc);
        std::vector<std::pair<int, const char*>> stocks;
        for (const auto& [batch, drawn, stock] : {std::tuple{"A", 1, each.a}, std::tuple{"B", 3, each.b}}) {
            const int line =
                db.insert("purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", batch}, {"mrp", 50}});
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", line}, {"quantity", drawn}});
            stocks.emplace_back(line, stock);
        }
        // The batches as the triggers left them, written last.
        for (const auto& [line, stock] : stocks)
            db.exec(std::string("UPDATE purch1 SET quantity = 10, boxsize = 1, stock = ") + stock +
                        " WHERE p_rec_no = ?",
                    {line});
        EXPECT_EQ(marks_for_stock_correction("draws_changed_off_the_goods_brought_back"), each.marked);
        for (const char* table :
             {"return2", "return1", "c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Step 182 marks books where a line with a serial stands drawn on the serial's batch that brings nothing:
/// zinc's A bought under a serial, sold on a line that chose it and drew 1 on A. A live purchase marks
/// nothing; once cancelled, or A marked as moving no stock, the books are marked; a draw on no batch marks
/// nothing.
TEST_F(Upgrade, SerialsDrawnOnBatchesThatBringNothingAreMarkedForCorrection) {
    struct Case {
        const char* what;
        const char* inv_stat;
        const char* not_ef_stk;
        bool on_a;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each :
         {Case{"live", "", "", true, 0}, Case{"cancelled", "X", "", true, 1},
          Case{"moving no stock", "", "Y", true, 1}, Case{"cancelled, on no batch", "X", "", false, 0}}) {
        SCOPED_TRACE(each.what);
        const int bill = db.insert("purchase", {{"invno", "P1"}, {"inv_stat", each.inv_stat}});
        const int a = db.insert(
            "purch1", {{"pno", bill}, {"item_code", zinc}, {"batch", "A"}, {"not_ef_stk", each.not_ef_stk}});
        const int serial = db.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'N'}});
        const int line = db.insert(
            "c_order1",
            {{"order_no", db.insert("c_order", {{"sale_type", ""}})}, {"item_code", zinc}, {"boxsize", 1}});
        db.insert("purch2",
                  {{"ent_type", 'S'}, {"p_rec_no", serial}, {"serial_no", QString("*$%1").arg(line)}});
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", each.on_a ? a : 0}, {"quantity", 1}});
        EXPECT_EQ(marks_for_stock_correction("serials_drawn_on_batches_that_bring_nothing"), each.marked);
        for (const char* table : {"c_order3", "purch2", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Books holding a live purchase that owes its supplier nothing by itself and sets something against his
/// items are corrected once at their next opening, as such a split paid the items under earlier versions:
/// a stock receipt's, goods taken back's and a purchase of type A's split marks; an ordinary purchase's and
/// a cancelled stock receipt's, which paid nothing already, do not.
TEST_F(Upgrade, PurchasesOwingNothingHoldingTheirSplitsAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("purchases_owing_nothing_holding_their_splits", "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        const char* inv_type;
        const char* pur_type;
        const char* inv_stat;
        int marked;
    };
    const std::array cases{Case{"a stock receipt", "R", "", "", 1}, Case{"goods taken back", "G", "", "", 1},
                           Case{"a purchase of type A", "", "A", "", 1},
                           Case{"an ordinary purchase", "", "", "", 0},
                           Case{"a cancelled stock receipt", "R", "", "X", 0}};
    EXPECT_EQ(marked_after_step(), 0);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const int purchase = db.insert("purchase", {{"ledcode", asha},
                                                    {"invval", 500},
                                                    {"inv_type", each.inv_type},
                                                    {"pur_type", each.pur_type},
                                                    {"inv_stat", each.inv_stat}});
        const int bill = db.insert("c_order", {{"ledcode", asha}, {"total", 100}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'S'},
                              {"sorc_rec", bill},
                              {"amount", 50}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM purchase");
    }
}

// A sale's draw that the return window gave goods taken back, where a return line without a batch of its own
// names its sale line: marked. A draw on a bought batch is step 178's to weigh, and a cancelled return
// brings nothing back: neither is marked.
TEST_F(Upgrade, WaitingSalesServedOffTheGoodsBroughtBackOfThemAreMarkedForCorrection) {
    struct Case {
        const char* batch_kind;
        const char* status;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each : {Case{"G", "", 1}, Case{"", "", 0}, Case{"G", "X", 0}}) {
        SCOPED_TRACE(std::string(each.batch_kind) + " " + each.status);
        const int sale = sale_brought_back_without_a_batch(zinc, each.status);
        const int taken =
            db.insert("purch1", {{"rec_type", each.batch_kind}, {"item_code", zinc}, {"batch", "A"}});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", sale}, {"p_rec_no", taken}, {"quantity", 3}});
        EXPECT_EQ(marks_for_stock_correction("waiting_sales_served_off_the_goods_brought_back"), each.marked);
        for (const char* table : {"return2", "return1", "c_order3", "c_order1", "c_order", "purch1"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

namespace {

/// A correction of stock of 6 of `item` on a sale line of its own, on a bill or not, drawn on no batch or
/// not, as another program writes it.
void write_correction(db::Connection& db, int item, bool on_a_bill, bool drawn, int change_by,
                      char not_ef_stk) {
    const int bill = on_a_bill ? db.insert("c_order", {{"sale_type", ""}}) : 0;
    const int line = db.insert("c_order1", {{"order_no", bill},
                                            {"item_code", item},
                                            {"quantity", 6},
                                            {"boxsize", 1},
                                            {"not_ef_stk", std::string(1, not_ef_stk)}});
    if (drawn)
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", 6}});
    db.insert("stockedit", {{"change_by", change_by}, {"sp_rec_no", line}});
}

void clear_corrections(db::Connection& db) {
    for (const char* table : {"stockedit", "c_order3", "c_order1", "c_order"})
        db.exec(std::string("DELETE FROM ") + table);
}

} // namespace

/// Step 185 marks books where a correction of stock takes goods out on a sale line of no bill that draws:
/// zinc, a line of 6 with its draw and its correction row marks them; the same line on a bill, a correction
/// that adds stock, a line marked as moving no stock or one with no draw marks nothing.
TEST_F(Upgrade, StockCorrectionsTakingGoodsOutOnNoBillAreMarkedForCorrection) {
    struct Case {
        const char* shape;
        bool on_a_bill, drawn;
        int change_by;
        char not_ef_stk;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each :
         {Case{"taken out", false, true, -6, 'N', 1}, Case{"on a bill", true, true, -6, 'N', 0},
          Case{"added", false, true, 6, 'N', 0}, Case{"moving no stock", false, true, -6, 'Y', 0},
          Case{"with no draw", false, false, -6, 'N', 0}}) {
        SCOPED_TRACE(each.shape);
        write_correction(db, zinc, each.on_a_bill, each.drawn, each.change_by, each.not_ef_stk);
        EXPECT_EQ(marks_for_stock_correction("stock_corrections_taking_goods_out"), each.marked);
        clear_corrections(db);
    }
}

/// A split against Bina's cancelled return or note marks the books, as an earlier version counted it in the
/// note's figure; against her live return, or of nothing, it does not.
TEST_F(Upgrade, MoneySetAgainstCancelledNotesAndReturnsIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_set_against_cancelled_notes_and_returns",
                                          "correct_balances");
    };
    const int bina = db.insert("led_dbf", {{"ledname", "Bina"}, {"balmthd", "B"}});
    const auto note = [&](char kind, const char* status) {
        const int number = return_of(bina, kind, 1, "Y", "N");
        db.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {status, number});
        return number;
    };
    for (const auto& [what, item, amount, marked] :
         {std::tuple("her cancelled return", note('S', "X"), 80, 1),
          {"her cancelled credit note", note('L', "X"), 80, 1},
          {"her live return", note('S', ""), 80, 0},
          {"her cancelled return, of nothing", note('S', "X"), 0, 0}}) {
        SCOPED_TRACE(what);
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", 1},
                              {"sorc_type", 'R'},
                              {"sorc_rec", item},
                              {"amount", amount}});
        EXPECT_EQ(marked_after_step(), marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Books that the note window's resume or a second cancel of a note may have left with the wrong figures are
/// marked for the balance correction: those holding a live purchase's split against a live note, or a
/// cancelled note whose figure of what it used is not 0. A stock receipt's split, a cancelled purchase's, one
/// against a cancelled note and a cancelled note at 0 mark nothing.
TEST_F(Upgrade, NotesResumedOrCancelledAgainByTheirWindowAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("notes_resumed_or_cancelled_again_by_their_window",
                                          "correct_balances");
    };
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        const char* inv_type;
        const char* inv_stat;
        const char* note_status;
        int used;
        int marked;
    };
    // The last case's note stays, cancelled with its figure, after the others.
    for (const Case& each : {Case{"a purchase's split against a live note", "", "", "", 80, 1},
                             Case{"a stock receipt's split against a live note", "R", "", "", 80, 0},
                             Case{"a cancelled purchase's split against a live note", "", "X", "", 80, 0},
                             Case{"a purchase's split against a cancelled note", "", "", "X", 0, 0},
                             Case{"a cancelled note that used -80", "R", "", "X", -80, 1}}) {
        SCOPED_TRACE(each.what);
        const int note = return_of(veda, 'L', 1, "Y", "N");
        db.exec("UPDATE return1 SET status = ?, adj_amt = ? WHERE return_no = ?",
                {each.note_status, each.used, note});
        const int purchase = db.insert(
            "purchase",
            {{"ledcode", veda}, {"invval", 500}, {"inv_type", each.inv_type}, {"inv_stat", each.inv_stat}});
        db.insert("rct_det", {{"vrec_type", 'P'},
                              {"v_rec_no", purchase},
                              {"sorc_type", 'R'},
                              {"sorc_rec", note},
                              {"amount", 80}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Step 188 marks books where a correction of stock takes goods out on a sale line of no bill, kept by batch
/// number, drawn or not, as that stock counts the line, or kept by item where the line has no draws, which
/// the rebuild draws, while earlier triggers marked nothing when another program wrote one; a drawn line in
/// books kept by item, a line on a bill, a correction adding stock and a line that moves no stock are not
/// marked.
TEST_F(Upgrade, StockCorrectionsApartFromTheirRebuildAreMarkedForCorrection) {
    struct Case {
        const char* shape;
        bool by_batch_number, on_a_bill, drawn;
        int change_by;
        char not_ef_stk;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each :
         {Case{"taken out", true, false, true, -6, 'N', 1},
          Case{"taken out with no draw", true, false, false, -6, 'N', 1},
          Case{"kept by item", false, false, true, -6, 'N', 0},
          Case{"kept by item with no draw", false, false, false, -6, 'N', 1},
          Case{"on a bill", true, true, true, -6, 'N', 0}, Case{"added", true, false, true, 6, 'N', 0},
          Case{"moving no stock", true, false, true, -6, 'Y', 0}}) {
        SCOPED_TRACE(each.shape);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {each.by_batch_number ? -1 : 0});
        write_correction(db, zinc, each.on_a_bill, each.drawn, each.change_by, each.not_ef_stk);
        EXPECT_EQ(marks_for_stock_correction("stock_corrections_apart_from_their_rebuild"), each.marked);
        clear_corrections(db);
    }
}

/// Books where another program set money against a cancelled bill or purchase, or where a cancelled one holds
/// a paid figure, are marked for the balance correction, which now leaves such a figure at 0 until it is live
/// again. A split against a live bill or purchase, one of nothing against a cancelled one and a cancelled one
/// paid 0 on both sides mark nothing.
TEST_F(Upgrade, MoneySetAgainstCancelledBillsAndPurchasesIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_set_against_cancelled_bills_and_purchases",
                                          "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        char kind;
        const char* status;
        int split, paid, billed_paid, marked;
    };
    for (const Case& each : {Case{"a split against a cancelled bill", 'S', "X", 80, 0, 0, 1},
                             Case{"a split against a cancelled purchase", 'P', "X", 80, 0, 0, 1},
                             Case{"a split against a live bill", 'S', "", 80, 80, 80, 0},
                             Case{"a split against a live purchase", 'P', "", 80, 80, 80, 0},
                             Case{"a split of nothing against a cancelled bill", 'S', "X", 0, 0, 0, 0},
                             Case{"a cancelled bill paid on side B", 'S', "X", -1, 0, 80, 1},
                             Case{"a cancelled purchase paid", 'P', "X", -1, 80, 80, 1}}) {
        SCOPED_TRACE(each.what);
        const bool bill = each.kind == 'S';
        const int item = db.insert(
            bill ? "c_order" : "purchase",
            {{"ledcode", asha}, {bill ? "bil_status" : "inv_stat", each.status}, {"paid_amt", each.paid}});
        db.insert(bill ? "bsales" : "bpurchase", {{bill ? "order_no" : "pno", item},
                                                  {"ledcode", asha},
                                                  {bill ? "bil_status" : "inv_stat", each.status},
                                                  {"paid_amt", each.billed_paid}});
        if (each.split >= 0)
            db.insert("rct_det", {{"vrec_type", 'D'},
                                  {"v_rec_no", 1},
                                  {"sorc_type", each.kind},
                                  {"sorc_rec", item},
                                  {"amount", each.split}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec(bill ? "DELETE FROM bsales" : "DELETE FROM bpurchase");
        db.exec(bill ? "DELETE FROM c_order" : "DELETE FROM purchase");
    }
}

/// Books where money was set against a live return that reaches no account are marked for the balance
/// correction, which now leaves its figure of what is set against it out of such money until the return
/// reaches the account: a return without its credit note, one whose note reaches no account, and goods sent
/// back with a credit note of no day mark; a return credited and dated, a cancelled one (step 186's) and a
/// split of nothing mark nothing.
TEST_F(Upgrade, MoneySetAgainstReturnsReachingNoAccountIsMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("money_set_against_returns_reaching_no_account",
                                          "correct_balances");
    };
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        char kind;
        int credit;
        const char* eff_ac;
        const char* cn_date;
        const char* status;
        int amount, marked;
    };
    for (const Case& each :
         {Case{"her return without its credit note", 'S', 0, "Y", "", "", 80, 1},
          Case{"her return whose note reaches no account", 'S', 1, "N", "20251005", "", 80, 1},
          Case{"goods sent back with a note of no day", 'P', 1, "N", "", "", 80, 1},
          Case{"her return credited on its day", 'S', 1, "Y", "20251005", "", 80, 0},
          Case{"goods sent back credited on their day", 'P', 1, "N", "20251005", "", 80, 0},
          Case{"her cancelled return without its note", 'S', 0, "Y", "", "X", 80, 0},
          Case{"her return without its note, of nothing", 'S', 0, "Y", "", "", 0, 0}}) {
        SCOPED_TRACE(each.what);
        const int back = return_of(asha, each.kind, each.credit, each.eff_ac, "N");
        db.exec("UPDATE return1 SET cn_date = ?, status = ? WHERE return_no = ?",
                {each.cn_date, each.status, back});
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", 1},
                              {"sorc_type", 'R'},
                              {"sorc_rec", back},
                              {"amount", each.amount}});
        EXPECT_EQ(marked_after_step(), each.marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Step 191 marks books where estimates count and a correction of stock on a sale line of no bill left part
/// of what it took out on no batch: zinc, a line of 6 drawn on no batch with its correction row marks them
/// with estimates adjusted or stock kept by batch number; the same line kept by item without estimates, drawn
/// on a batch, or on a bill marks nothing.
TEST_F(Upgrade, StockCorrectionsTakingOutMoreThanTheirBatchesHoldAreMarkedForCorrection) {
    struct Case {
        const char* shape;
        const char* settings;
        bool on_a_bill;
        int batch;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each : {Case{"estimates adjusted", "adj_est_sl_pur = 'Y', stk_ded_mth = 6", false, 0, 1},
                             Case{"by batch number", "adj_est_sl_pur = 'N', stk_ded_mth = -1", false, 0, 1},
                             Case{"no estimates", "adj_est_sl_pur = 'N', stk_ded_mth = 6", false, 0, 0},
                             Case{"on a batch", "adj_est_sl_pur = 'Y', stk_ded_mth = 6", false, 7, 0},
                             Case{"on a bill", "adj_est_sl_pur = 'Y', stk_ded_mth = 6", true, 0, 0}}) {
        SCOPED_TRACE(each.shape);
        db.exec(std::string("UPDATE ac_dbf SET ") + each.settings);
        const int bill = each.on_a_bill ? db.insert("c_order", {{"sale_type", ""}}) : 0;
        const int line = db.insert("c_order1", {{"order_no", bill}, {"item_code", zinc}, {"quantity", 6}});
        db.insert("c_order3",
                  {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", each.batch}, {"quantity", 6}});
        db.insert("stockedit", {{"change_by", -6}, {"sp_rec_no", line}});
        EXPECT_EQ(marks_for_stock_correction("stock_corrections_taking_out_more"), each.marked);
        for (const char* table : {"stockedit", "c_order3", "c_order1", "c_order"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Step 192 marks books where a live customer's return line without a batch of its own names a drawn sale
/// line of its item: zinc, a line of 1 naming a sale line of 2 drawn on a batch, or on no batch, marks them;
/// the same return line with a batch of its own, cancelled, or naming an undrawn sale line marks nothing.
TEST_F(Upgrade, GoodsBroughtBackIntoTheBatchesOfTheirSaleAreMarkedForCorrection) {
    struct Case {
        const char* shape;
        int batch;
        const char* status;
        std::optional<int> drawn_on;
        int marked;
    };
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const Case& each : {Case{"drawn on a batch", 0, "", 3, 1}, Case{"drawn on no batch", 0, "", 0, 1},
                             Case{"with a batch of its own", 7, "", 3, 0}, Case{"cancelled", 0, "X", 3, 0},
                             Case{"of an undrawn sale", 0, "", std::nullopt, 0}}) {
        SCOPED_TRACE(each.shape);
        const int sold = db.insert("c_order1", {{"item_code", zinc}, {"quantity", 2}});
        if (each.drawn_on)
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", sold}, {"p_rec_no", *each.drawn_on}, {"quantity", 2}});
        const int back = db.insert("return1", {{"salepur", "S"}, {"status", each.status}});
        db.insert("return2", {{"return_no", back},
                              {"item_code", zinc},
                              {"quantity", 1},
                              {"sp_rec_no", sold},
                              {"p_rec_no", each.batch}});
        EXPECT_EQ(marks_for_stock_correction("goods_brought_back_into_their_sale"), each.marked);
        for (const char* table : {"return2", "return1", "c_order3", "c_order1"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Step 193 marks books holding goods taken back, still in their batch, on a customer's return dated before
/// the year's first day: 3 of zinc taken back on 25/03 mark them; on 10/04, or with the batch empty as the
/// correction leaves it, they mark nothing, but for books kept by batch number, whose stock by batch number
/// an earlier correction counted them in.
TEST_F(Upgrade, GoodsTakenBackBeforeTheYearStillInTheirBatchAreMarkedForCorrection) {
    const auto marked_after_step = [&] {
        return marks_for_stock_correction("goods_taken_back_before_the_year");
    };
    db.exec("UPDATE compinfo SET finyr = '20250401'");
    const int item = db.insert("product1", {{"item_name", "ZINC"}});
    const int taken = db.insert("purch1", {{"item_code", item}});
    db.exec("UPDATE purch1 SET quantity = 3, stock = 3, stock1 = 3, rec_type = 'G' WHERE p_rec_no = ?",
            {taken});
    const int back = db.insert("return1", {{"salepur", "S"}, {"date", "20250325"}});
    db.insert("return2", {{"return_no", back}, {"item_code", item}, {"p_rec_no", taken}});
    EXPECT_EQ(marked_after_step(), 1) << "dated before the year";
    db.exec("UPDATE return1 SET date = '20250410'");
    EXPECT_EQ(marked_after_step(), 0) << "dated in the year";
    db.exec("UPDATE return1 SET date = '20250325'");
    db.exec("UPDATE purch1 SET stock = 0, stock1 = 0");
    EXPECT_EQ(marked_after_step(), 0) << "its batch empty";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    EXPECT_EQ(marked_after_step(), 1) << "its batch empty, kept by batch number";
}

/// Step 194 marks books holding an opening bill's split on account whose bill is gone; the same split of a
/// bill that stands, or a gone bill's split against an item, which step 172 marks, marks nothing here.
TEST_F(Upgrade, SplitsOnAccountOfOpeningBillsGoneAreMarkedForCorrection) {
    const int bina = db.insert("led_dbf", {{"ledname", "Bina"}, {"balmthd", "B"}});
    const int standing = db.insert("op_date", {{"ledcode", bina}, {"amount", 100}, {"nature", "C"}});
    for (const auto& [what, bill, kind, marked] :
         {std::tuple("of a bill gone, on account", standing + 1, 'A', 1),
          {"of a bill standing, on account", standing, 'A', 0},
          {"of a bill gone, against a bill", standing + 1, 'S', 0}}) {
        SCOPED_TRACE(what);
        db.insert("rct_det", {{"vrec_type", 'O'},
                              {"v_rec_no", bill},
                              {"sorc_type", std::string(1, kind)},
                              {"sorc_rec", kind == 'A' ? 0 : 7},
                              {"amount", 100}});
        EXPECT_EQ(marks_for_stock_correction("splits_on_account_of_opening_bills_gone", "correct_balances"),
                  marked);
        db.exec("DELETE FROM rct_det");
    }
}

/// Step 195 marks books holding money set against a live bill or purchase of no account, which a resume left
/// unpaid by what was set against it while it stood cancelled: a cash bill and a walk-in's bill and a
/// purchase of no account mark; a party's live bill, a cancelled cash bill (step 189's) and a split of
/// nothing do not.
TEST_F(Upgrade, MoneySetAgainstBillsOfNoAccountMadeLiveIsMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        char kind;
        int ledcode;
        const char* status;
        int split, marked;
        int paid = 0, paid_billed = 0; ///< its paid figure, and its billed copy's
    };
    for (const Case& each :
         {Case{"a live cash bill", 'S', 0, "", 80, 1}, Case{"a live walk-in's bill", 'S', -1, "", 80, 1},
          Case{"a live purchase of no account", 'P', 0, "", 80, 1},
          Case{"a party's live bill", 'S', asha, "", 80, 0},
          Case{"a cancelled cash bill", 'S', 0, "X", 80, 0},
          Case{"a split of nothing against a cash bill", 'S', 0, "", 0, 0},
          Case{"a live cash bill paid what is set against it", 'S', 0, "", 80, 0, 80, 80},
          Case{"a live cash bill paid it on its own row alone", 'S', 0, "", 80, 1, 80, 0},
          Case{"a live purchase of no account paid by what is set against it", 'P', 0, "", 80, 0, 80, 80},
          Case{"a live purchase of no account paid it on its billed copy alone", 'P', 0, "", 80, 1, 0, 80}}) {
        SCOPED_TRACE(each.what);
        const bool bill = each.kind == 'S';
        const int item =
            db.insert(bill ? "c_order" : "purchase", {{"ledcode", each.ledcode},
                                                      {bill ? "bil_status" : "inv_stat", each.status},
                                                      {"paid_amt", each.paid}});
        db.insert(bill ? "bsales" : "bpurchase",
                  {{bill ? "order_no" : "pno", item}, {"paid_amt", each.paid_billed}});
        db.insert("rct_det", {{"vrec_type", 'D'},
                              {"v_rec_no", 1},
                              {"sorc_type", each.kind},
                              {"sorc_rec", item},
                              {"amount", each.split}});
        EXPECT_EQ(
            marks_for_stock_correction("money_set_against_bills_of_no_account_made_live", "correct_balances"),
            each.marked);
        db.exec("DELETE FROM rct_det");
        db.exec(bill ? "DELETE FROM c_order" : "DELETE FROM purchase");
        db.exec(bill ? "DELETE FROM bsales" : "DELETE FROM bpurchase");
    }
}

/// Step 198 marks books holding a party's money set against a live bill or purchase of no account, which an
/// earlier version and its correction counted as paid on it: a receipt's split against a cash bill, a voucher
/// line's against a walk-in's bill and a payment's against a purchase of no account mark, also in books that
/// step 195 saw; a party's live bill, a cancelled cash bill, a split of nothing and a sale's own split (which
/// takes nothing anyway) do not.
TEST_F(Upgrade, PartysMoneySetAgainstBillsOfNoAccountIsMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}, {"balmthd", "B"}});
    struct Case {
        const char* what;
        char by, kind;
        int ledcode;
        const char* status;
        int split, marked;
    };
    for (const Case& each : {Case{"a receipt against a live cash bill", 'D', 'S', 0, "", 80, 1},
                             Case{"a voucher line against a live walk-in's bill", 'V', 'S', -1, "", 80, 1},
                             Case{"a payment against a live purchase of no account", 'D', 'P', 0, "", 80, 1},
                             Case{"a receipt against a party's live bill", 'D', 'S', asha, "", 80, 0},
                             Case{"a receipt against a cancelled cash bill", 'D', 'S', 0, "X", 80, 0},
                             Case{"a split of nothing against a cash bill", 'D', 'S', 0, "", 0, 0},
                             Case{"a sale's split against a cash bill", 'S', 'S', 0, "", 80, 0}}) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(marks_split_against("party_money_set_against_bills_of_no_account", each.by, each.kind,
                                      each.ledcode, each.status, each.split),
                  each.marked);
    }
}

/// Step 196 marks books holding a sale line, counted in packs, whose draws do not add up to what it takes
/// out. Zinc, a line of 6 with 1 free. Of no bill, with a correction taking goods out on it: drawn 7,
/// nothing; drawn 4 (its quantity changed after), or not at all (its mark of moving no stock cleared),
/// marked; in cases, moving no stock or of a correction that adds, nothing. On a bill: drawn 4, marked; drawn
/// 7, not drawn at all (left to its writer), in cases, with fixed cases, on a retail bill or moving no stock,
/// nothing.
TEST_F(Upgrade, SaleLinesChangedApartFromTheirDrawsAreMarkedForCorrection) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    struct Case {
        const char* shape;
        int drawn;
        const char* sale_type = nullptr; ///< of its bill; none without a bill
        const char* qnt_unit = "";
        const char* not_ef_stk = "N";
        int change_by = -7;
        int case_qnt = 0;
        int marked = 0;
    };
    for (const Case& each :
         {Case{"drawn whole", 7}, Case{.shape = "drawn short", .drawn = 4, .marked = 1},
          Case{.shape = "not drawn", .drawn = 0, .marked = 1},
          Case{.shape = "in cases", .drawn = 4, .qnt_unit = "C"},
          Case{.shape = "moving no stock", .drawn = 0, .not_ef_stk = "Y"},
          Case{.shape = "adding", .drawn = 0, .change_by = 7},
          Case{.shape = "a bill's, drawn short", .drawn = 4, .sale_type = "", .marked = 1},
          Case{.shape = "a bill's, drawn whole", .drawn = 7, .sale_type = ""},
          Case{.shape = "a bill's, not drawn", .drawn = 0, .sale_type = ""},
          Case{.shape = "a bill's, in cases", .drawn = 4, .sale_type = "", .qnt_unit = "C"},
          Case{.shape = "a bill's, with fixed cases", .drawn = 4, .sale_type = "", .case_qnt = 1},
          Case{.shape = "a retail bill's", .drawn = 4, .sale_type = "R"},
          Case{.shape = "a bill's, moving no stock", .drawn = 4, .sale_type = "", .not_ef_stk = "Y"}}) {
        SCOPED_TRACE(each.shape);
        const int bill = each.sale_type ? db.insert("c_order", {{"sale_type", each.sale_type}}) : 0;
        const int line = db.insert("c_order1", {{"order_no", bill},
                                                {"item_code", zinc},
                                                {"quantity", 6},
                                                {"free", "1"},
                                                {"boxsize", 1},
                                                {"qnt_unit", each.qnt_unit},
                                                {"case_qnt", each.case_qnt},
                                                {"not_ef_stk", each.not_ef_stk}});
        if (each.drawn > 0)
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", each.drawn}});
        if (!each.sale_type)
            db.insert("stockedit", {{"change_by", each.change_by}, {"sp_rec_no", line}});
        EXPECT_EQ(marks_for_stock_correction("sale_lines_changed_apart_from_their_draws"), each.marked);
        clear_corrections(db);
    }
}

/// Step 197 marks books holding a purchase or bill cancelled on one side alone that something is set against;
/// one cancelled on both sides, one live on both and one cancelled apart that nothing is set against mark
/// nothing.
TEST_F(Upgrade, DocumentsCancelledOnOneSideAloneThatSomethingIsSetAgainstAreMarkedForCorrection) {
    for (const auto& [what, table, copy, mark, status, copy_status, kind, set, marked] :
         {std::tuple("a purchase live, its copy cancelled", "purchase", "bpurchase", "inv_stat", "", "X", 'P',
                     true, 1),
          {"a purchase cancelled, its copy live", "purchase", "bpurchase", "inv_stat", "X", "", 'P', true, 1},
          {"a purchase cancelled on both sides", "purchase", "bpurchase", "inv_stat", "X", "X", 'P', true, 0},
          {"a purchase live on both sides", "purchase", "bpurchase", "inv_stat", "", "", 'P', true, 0},
          {"a purchase cancelled apart, nothing set", "purchase", "bpurchase", "inv_stat", "", "X", 'P',
           false, 0},
          {"a bill live, its copy cancelled", "c_order", "bsales", "bil_status", "", "X", 'S', true, 1},
          {"a bill live on both sides", "c_order", "bsales", "bil_status", "", "", 'S', true, 0}}) {
        SCOPED_TRACE(what);
        const std::string key = kind == 'P' ? "pno" : "order_no";
        const int number = db.insert(table, {{mark, status}});
        db.insert(copy, {{key, number}, {mark, copy_status}});
        if (set)
            db.insert("rct_det", {{"vrec_type", 'D'},
                                  {"v_rec_no", 7},
                                  {"sorc_type", std::string(1, kind)},
                                  {"sorc_rec", number},
                                  {"amount", 80}});
        EXPECT_EQ(marks_for_stock_correction("paid_figures_of_copies_cancelled_apart", "correct_balances"),
                  marked);
        for (const char* emptied : {"rct_det", table, copy})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// Step 199 marks books holding a purchase of no account (none, a walk-in's code or one that no account has)
/// booked by itself with cash on it, which earlier running totals took out of the till; one of a supplier,
/// one without cash, one cancelled, a stock receipt and one booked through its voucher mark nothing.
TEST_F(Upgrade, PurchasesOfNoAccountWithCashAreMarkedForCorrection) {
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}});
    db.insert("vouchar", {{"vno", 40}, {"from_other", "P"}});
    for (const auto& [what, ledcode, cash, status, kind, vno, marked] :
         {std::tuple("of no account, in cash", 0, 100, "", "V", 0, 1),
          {"of a walk-in's code, in cash", -1, 100, "", "V", 0, 1},
          {"of a code that no account has", veda + 50, 100, "", "V", 0, 1},
          {"of a supplier, in cash", veda, 100, "", "V", 0, 0},
          {"of no account, without cash", 0, 0, "", "V", 0, 0},
          {"of no account, cancelled", 0, 100, "X", "V", 0, 0},
          {"of no account, a stock receipt", 0, 100, "", "R", 0, 0},
          {"of no account, booked through its voucher", 0, 100, "", "V", 40, 0}}) {
        SCOPED_TRACE(what);
        db.insert(
            "purchase",
            {{"ledcode", ledcode}, {"cash", cash}, {"inv_stat", status}, {"inv_type", kind}, {"vno", vno}});
        EXPECT_EQ(marks_for_stock_correction("purchases_of_no_account_pay_no_cash", "correct_balances"),
                  marked);
        db.exec("DELETE FROM purchase");
    }
}

/// Step 200 marks books holding a cancelled bill or purchase paid below 0 on either of its rows; one paid 0,
/// a live one paid below 0 and one whose copy alone is cancelled mark nothing.
TEST_F(Upgrade, CancelledDocumentsPaidBelowNothingAreMarkedForCorrection) {
    for (const auto& [what, table, copy, key, mark, status, paid, copy_paid, marked] :
         {std::tuple("a cancelled bill at -60", "c_order", "bsales", "order_no", "bil_status", "X", -60, -60,
                     1),
          {"a cancelled bill's copy at -60", "c_order", "bsales", "order_no", "bil_status", "X", 0, -60, 1},
          {"a cancelled bill at 0", "c_order", "bsales", "order_no", "bil_status", "X", 0, 0, 0},
          {"a live bill at -60", "c_order", "bsales", "order_no", "bil_status", "", -60, -60, 0},
          {"a cancelled purchase at -60", "purchase", "bpurchase", "pno", "inv_stat", "X", -60, 0, 1},
          {"a live purchase at -60", "purchase", "bpurchase", "pno", "inv_stat", "", -60, -60, 0}}) {
        SCOPED_TRACE(what);
        const int number = db.insert(table, {{mark, status}, {"paid_amt", paid}});
        db.insert(copy, {{key, number}, {mark, status}, {"paid_amt", copy_paid}});
        EXPECT_EQ(marks_for_stock_correction("cancelled_documents_paid_below_nothing", "correct_balances"),
                  marked);
        for (const char* emptied : {table, copy})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// The routine that took away a sale line's draws alone goes from books made before, marking nothing, and the
/// step runs again harmlessly.
TEST_F(Upgrade, TheSaleLinesFormerRoutineOfDrawsTakenAwayIsDropped) {
    expect_step_drops_routine("draws_taken_away_by_one_routine", "take_away_draws_of_sale_line",
                              "CREATE PROCEDURE take_away_draws_of_sale_line(line INT, item INT) BEGIN END");
}

/// Step 202 marks books holding a retail bill's or a job card's line whose draws do not add up to its loose
/// units, free goods and whole boxes (6 + 1 + 1 x 12 = 19), or a line in packs with a case on a bill whose
/// cases count in no quantity whose draws do not add up to its quantity and free goods (6 + 1 = 7); lines
/// drawn whole, not drawn, moving no stock, on a bill whose cases count, or in packs with no case (step
/// 196's) mark nothing.
TEST_F(Upgrade, RetailLinesAndLinesWithCasesChangedApartFromTheirDrawsAreMarkedForCorrection) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    struct Case {
        const char* shape;
        int drawn;
        const char* sale_type = "R";
        int case_qnt = 1;
        const char* case_eff = "";
        const char* not_ef_stk = "N";
        int marked = 0;
    };
    for (const Case& each :
         {Case{"retail, drawn whole", 19}, Case{.shape = "retail, drawn short", .drawn = 7, .marked = 1},
          Case{.shape = "retail without a box, drawn whole", .drawn = 7, .case_qnt = 0},
          Case{.shape = "retail without a box, drawn short", .drawn = 4, .case_qnt = 0, .marked = 1},
          Case{.shape = "a job card's, drawn short", .drawn = 7, .sale_type = "J", .marked = 1},
          Case{.shape = "retail, not drawn", .drawn = 0},
          Case{.shape = "retail, moving no stock", .drawn = 7, .not_ef_stk = "Y"},
          Case{.shape = "with a case, drawn whole", .drawn = 7, .sale_type = ""},
          Case{.shape = "with a case, drawn short", .drawn = 4, .sale_type = "", .marked = 1},
          Case{.shape = "with a case that counts", .drawn = 4, .sale_type = "", .case_eff = "Y"},
          Case{.shape = "in packs, drawn short", .drawn = 4, .sale_type = "", .case_qnt = 0}}) {
        SCOPED_TRACE(each.shape);
        const int bill = db.insert("c_order", {{"sale_type", each.sale_type}, {"case_eff", each.case_eff}});
        const int line = db.insert("c_order1", {{"order_no", bill},
                                                {"item_code", zinc},
                                                {"quantity", 6},
                                                {"free", "1"},
                                                {"boxsize", 12},
                                                {"case_qnt", each.case_qnt},
                                                {"not_ef_stk", each.not_ef_stk}});
        if (each.drawn > 0)
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", each.drawn}});
        EXPECT_EQ(marks_for_stock_correction("retail_lines_and_lines_with_cases_changed_apart"), each.marked);
        clear_corrections(db);
    }
}

/// Step 206 marks books holding a bill's line in cases, or with cases on a bill whose cases count, whose
/// draws do not add up to what every rebuild draws of it: 2 cases of 5 and 1 free, 2 × 5 + 1 = 11; 6 packs,
/// 1 free and a case of 5 that counts, 6 + 1 + 5 = 12; a case of no size that counts, 6 + 1 + 1 = 8; a case
/// of "10/4" (10 packs to 4 cases) that counts, 6 + 1 + 2.5 = 9.5. Drawn short they mark the books; drawn
/// whole, moving no stock, retail, or with a case on a bill whose cases count in no quantity, they do not.
TEST_F(Upgrade, LinesInCasesChangedApartFromTheirDrawsAreMarkedForCorrection) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    // Each shape is drawn whole, which marks nothing, and drawn short, which marks the books where the step
    // reaches the shape.
    struct Case {
        const char* shape;
        const char* whole;
        const char* short_of_it;
        int marked_short = 0;
        const char* unit = "P";
        int quantity = 6;
        const char* casesize = "5";
        int case_qnt = 1;
        const char* case_eff = "Y";
        const char* sale_type = "";
        const char* not_ef_stk = "N";
    };
    // A line counted in cases of 5: 2 cases and 1 free, on a bill whose cases count in no quantity.
    const auto in_cases = [](Case shape) {
        shape.unit = "C";
        shape.quantity = 2;
        shape.case_qnt = 0;
        shape.case_eff = "";
        return shape;
    };
    for (const Case& each :
         {in_cases({.shape = "in cases", .whole = "11", .short_of_it = "3", .marked_short = 1}),
          in_cases(
              {.shape = "in cases, moving no stock", .whole = "11", .short_of_it = "3", .not_ef_stk = "Y"}),
          in_cases(
              {.shape = "in cases on a retail bill", .whole = "11", .short_of_it = "3", .sale_type = "R"}),
          Case{.shape = "a case that counts", .whole = "12", .short_of_it = "7", .marked_short = 1},
          Case{.shape = "a case of no size that counts",
          .whole = "8",
          .short_of_it = "7",
          .marked_short = 1,
          .casesize = ""},
          Case{.shape = "a case of 10/4 that counts",
          .whole = "9.5",
          .short_of_it = "9",
          .marked_short = 1,
          .casesize = "10/4"},
          Case{
              .shape = "a case counting in no quantity", .whole = "7", .short_of_it = "3", .case_eff = ""}}) {
        for (const auto& [drawn, marked] :
             {std::pair(each.whole, 0), std::pair(each.short_of_it, each.marked_short)}) {
            SCOPED_TRACE(std::string(each.shape) + ", drawn " + drawn);
            const int bill =
                db.insert("c_order", {{"sale_type", each.sale_type}, {"case_eff", each.case_eff}});
            const int line = db.insert("c_order1", {{"order_no", bill},
                                                    {"item_code", zinc},
                                                    {"quantity", each.quantity},
                                                    {"free", "1"},
                                                    {"qnt_unit", each.unit},
                                                    {"casesize", each.casesize},
                                                    {"case_qnt", each.case_qnt},
                                                    {"not_ef_stk", each.not_ef_stk}});
            db.insert("c_order3",
                      {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", drawn}});
            EXPECT_EQ(marks_for_stock_correction("lines_in_cases_changed_apart_from_their_draws"), marked);
            clear_corrections(db);
        }
    }
}

/// Step 203 marks books kept by batch number holding a sale line not marked as moving no stock on a bill
/// cancelled by its mark; such a line on a live bill, one marked so on a cancelled bill, one on a cancelled
/// bill of type O and books kept by item mark nothing.
TEST_F(Upgrade, LinesMovedOntoCancelledBillsAreMarkedForCorrectionWhereStockIsKeptByBatchNumber) {
    const int zinc = db.insert("product1", {{"item_name", "ZINC"}});
    for (const auto& [what, method, status, sale_type, not_ef_stk, marked] :
         {std::tuple("a live line on a cancelled bill", -1, "X", "", "N", 1),
          {"a live line on a cancelled retail bill", -1, "X", "R", "N", 1},
          {"a live line on a live bill", -1, "", "", "N", 0},
          {"a line marked as moving no stock on a cancelled bill", -1, "X", "", "Y", 0},
          {"a live line on a cancelled bill of type O", -1, "X", "O", "N", 0},
          {"a live line on a cancelled bill, kept by item", 0, "X", "", "N", 0}}) {
        SCOPED_TRACE(what);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int bill = db.insert("c_order", {{"bil_status", status}, {"sale_type", sale_type}});
        db.insert("c_order1",
                  {{"order_no", bill}, {"item_code", zinc}, {"quantity", 3}, {"not_ef_stk", not_ef_stk}});
        EXPECT_EQ(marks_for_stock_correction("lines_moved_onto_cancelled_bills"), marked);
        for (const char* emptied : {"c_order1", "c_order"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// Step 211 marks books kept by batch number holding a live retail or job card's line of a box size of 0
/// whose whole boxes its total counts at nothing, as the windows save it; one whose total counts each box as
/// a unit, one of a box size of its own, one without boxes, one marked as moving no stock, one on a cancelled
/// bill, one on an ordinary bill and books kept by item mark nothing.
TEST_F(Upgrade, RetailLinesOfNoBoxSizeAreMarkedForCorrectionWhereStockIsKeptByBatchNumber) {
    const int loose = db.insert("product1", {{"item_name", "LOOSE"}});
    struct Case {
        const char* shape;
        int method = -1;
        const char* sale_type = "R";
        const char* status = "";
        int boxsize = 0;
        int case_qnt = 2;
        int tot_qnt = 6; ///< of 5 loose units, 1 free and the boxes at nothing
        const char* not_ef_stk = "N";
        int marked = 0;
    };
    for (const Case& each :
         {Case{.shape = "a retail line as the windows save it", .marked = 1},
          Case{.shape = "a job card's line", .sale_type = "J", .marked = 1},
          Case{.shape = "its boxes counted as units", .tot_qnt = 8},
          Case{.shape = "a box size of its own", .boxsize = 10, .tot_qnt = 26},
          Case{.shape = "no whole boxes", .case_qnt = 0}, Case{.shape = "moving no stock", .not_ef_stk = "Y"},
          Case{.shape = "on a cancelled bill", .status = "X"},
          Case{.shape = "on an ordinary bill", .sale_type = ""},
          Case{.shape = "kept by item", .method = 6}}) {
        SCOPED_TRACE(each.shape);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {each.method});
        const int bill = db.insert("c_order", {{"sale_type", each.sale_type}, {"bil_status", each.status}});
        db.insert("c_order1", {{"order_no", bill},
                               {"item_code", loose},
                               {"quantity", 5},
                               {"free", "1"},
                               {"case_qnt", each.case_qnt},
                               {"boxsize", each.boxsize},
                               {"tot_qnt", each.tot_qnt},
                               {"not_ef_stk", each.not_ef_stk}});
        EXPECT_EQ(marks_for_stock_correction("retail_lines_of_no_box_size"), each.marked);
        for (const char* emptied : {"c_order1", "c_order"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// Step 215 marks books holding a vehicle sale's draw on a batch in transit, or on a line of no purchase that
/// brings nothing, where the rebuild now takes the vehicle out, or a vehicle that no sale took standing in
/// stock while its line brings nothing (received short); a vehicle sale's draw on a batch here, a line of no
/// purchase that brings its vehicle, a line moving no stock, an ordinary sale's draw on a batch in transit
/// and an unsold vehicle that came whole, or came short and stands at nothing, mark nothing.
TEST_F(Upgrade, VehicleBatchesStandingOtherwiseThanTheRebuildCountsThemAreMarkedForCorrection) {
    const int scooter = db.insert("product1", {{"item_name", "SCOOTER"}, {"prd_type", "V"}});
    struct Case {
        const char* shape;
        const char* sale_type = "V";
        bool bought = true;
        const char* in_transit = "N";
        int quantity = 1;
        const char* not_ef_stk = "N";
        int marked = 0;
    };
    for (const Case& each :
         {Case{.shape = "in transit", .in_transit = "Y", .marked = 1},
          Case{.shape = "of no purchase, bringing nothing", .bought = false, .quantity = 0, .marked = 1},
          Case{.shape = "here"}, Case{.shape = "of no purchase, bringing its vehicle", .bought = false},
          Case{.shape = "moving no stock", .in_transit = "Y", .not_ef_stk = "Y"},
          Case{.shape = "an ordinary sale's", .sale_type = "", .in_transit = "Y"}}) {
        SCOPED_TRACE(each.shape);
        const int purchase = each.bought ? db.insert("purchase", {{"invno", "V"}}) : 9999;
        const int batch = db.insert("purch1", {{"pno", purchase},
                                               {"item_code", scooter},
                                               {"quantity", each.quantity},
                                               {"stock", each.quantity},
                                               {"in_transit", each.in_transit},
                                               {"not_ef_stk", each.not_ef_stk}});
        const int bill = db.insert("c_order", {{"sale_type", each.sale_type}});
        const int line = db.insert("c_order1", {{"order_no", bill}, {"item_code", scooter}, {"quantity", 1}});
        db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", 1}});
        EXPECT_EQ(marks_for_stock_correction("vehicle_batches_as_the_rebuild_counts_them"), each.marked);
        for (const char* emptied : {"c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
    for (const auto& [shape, short_qnt, stock, marked] :
         {std::tuple("unsold, received short, in stock", "1", 1, 1),
          {"unsold, whole", "", 1, 0},
          {"unsold, received short, at nothing", "1", 0, 0}}) {
        SCOPED_TRACE(shape);
        db.insert("purch1", {{"pno", db.insert("purchase", {{"invno", "V"}})},
                             {"item_code", scooter},
                             {"quantity", 1},
                             {"short_qnt", short_qnt},
                             {"stock", stock}});
        EXPECT_EQ(marks_for_stock_correction("vehicle_batches_as_the_rebuild_counts_them"), marked);
        for (const char* emptied : {"purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// Step 204 marks books holding a live note of no account (none, a walk-in's code or one that no account
/// has), whose other side earlier running totals posted without the party's; a note of a supplier, a
/// cancelled one and a purchase return of no account, which posted nothing there, mark nothing.
TEST_F(Upgrade, NotesOfNoAccountAreMarkedForCorrection) {
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}});
    for (const auto& [what, kind, ledcode, status, marked] :
         {std::tuple("a company's note of no account", "L", 0, "", 1),
          {"our note to a walk-in's code", "X", -1, "", 1},
          {"a note of a code that no account has", "L", veda + 50, "", 1},
          {"a note of a supplier", "L", veda, "", 0},
          {"a note of no account, cancelled", "X", 0, "X", 0},
          {"a purchase return of no account", "P", 0, "", 0}}) {
        SCOPED_TRACE(what);
        db.insert("return1", {{"salepur", kind}, {"ledcode", ledcode}, {"status", status}, {"amount", 40}});
        EXPECT_EQ(marks_for_stock_correction("notes_of_no_account_post_nothing", "correct_balances"), marked);
        db.exec("DELETE FROM return1");
    }
}

/// Step 208 marks books holding a voucher line that names no account (none, or a code that no account has),
/// which earlier running totals dropped and now the till takes; a line of an account, an item's line and a
/// line of neither side mark nothing.
TEST_F(Upgrade, VoucherLinesOfNoAccountAreMarkedForCorrection) {
    const int veda = db.insert("led_dbf", {{"ledname", "Veda"}});
    for (const auto& [what, ledcode, cr_dr, transact, marked] :
         {std::tuple("a line of no account", 0, "C", "H", 1),
          {"a line of a code that no account has", veda + 50, "D", "J", 1},
          {"a line of an account", veda, "C", "H", 0},
          {"an item's line", veda + 50, "D", "I", 0},
          {"a line of neither side", 0, "", "J", 0}}) {
        SCOPED_TRACE(what);
        db.insert("vouchar",
                  {{"ledcode", ledcode}, {"cr_dr", cr_dr}, {"transact", transact}, {"amount", 40}});
        EXPECT_EQ(marks_for_stock_correction("voucher_lines_of_no_account_are_the_tills", "correct_balances"),
                  marked);
        db.exec("DELETE FROM vouchar");
    }
}

/// Step 210 marks books holding a payment or receipt of which a side names no account, which earlier running
/// totals dropped and now the till takes; one between two accounts marks nothing.
TEST_F(Upgrade, MoneyOfNoAccountIsMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    const int bank = db.insert("led_dbf", {{"ledname", "Bank"}});
    for (const auto& [what, paid_by, paid_to, marked] :
         {std::tuple("a receipt from a code gone", asha + 50, bank, 1),
          {"a payment to no account", bank, 0, 1},
          {"a receipt from a party", asha, bank, 0}}) {
        SCOPED_TRACE(what);
        db.insert("draft", {{"paid_by", paid_by}, {"paid_to", paid_to}, {"amount", 70}, {"dd_nature", "I"}});
        EXPECT_EQ(marks_for_stock_correction("money_of_no_account_is_the_tills", "correct_balances"), marked);
        db.exec("DELETE FROM draft");
    }
}

/// Step 212 marks books holding a billed job card whose customer names no account (an empty name, or a
/// party's code that no account has), which earlier running totals posted with no party's side; a card of an
/// account, a walk-in customer's card and a card not yet delivered or billed mark nothing.
TEST_F(Upgrade, JobCardsOfNoAccountAreMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    const QDate delivered(2025, 6, 5);
    for (const auto& [what, cname, bill, del_date, marked] :
         {std::tuple("a card of a code gone", " " + QString::number(asha + 50), "L/1",
                     std::optional(delivered), 1),
          {"a card of no name", QString(), "L/1", std::optional(delivered), 1},
          {"a card of an account", " " + QString::number(asha), "L/1", std::optional(delivered), 0},
          {"a walk-in customer's card", QString("Ravi"), "L/1", std::optional(delivered), 0},
          {"a card of an account, its code padded and followed by text", " 00" + QString::number(asha) + "x",
           "L/1", std::optional(delivered), 0},
          {"a card of a code gone, not billed", " " + QString::number(asha + 50), "",
           std::optional(delivered), 0},
          {"a card of a code gone, not delivered", " " + QString::number(asha + 50), "L/1",
           std::optional<QDate>(), 0}}) {
        SCOPED_TRACE(what);
        db.insert("jcard", {{"cname", cname}, {"lab_blno", bill}, {"del_date", del_date}});
        EXPECT_EQ(marks_for_stock_correction("job_cards_of_no_account_are_the_tills", "correct_balances"),
                  marked);
        db.exec("DELETE FROM jcard");
    }
}

/// Step 216 marks books holding a charge of a live bill or purchase whose account no account has, which
/// earlier trial balances and running totals posted with no side of its account; a charge of an account, one
/// spread into the lines, and those of a cancelled bill or purchase or a stock issue mark nothing.
TEST_F(Upgrade, ChargesOfNoAccountAreMarkedForCorrection) {
    const int freight = db.insert("led_dbf", {{"ledname", "Freight"}});
    for (const auto& [what, on, code, spread, status, kind, marked] :
         {std::tuple("a bill's charge of a code gone", 'S', freight + 50, "N", "", "R", 1),
          {"a purchase's charge of a code gone", 'P', freight + 50, "N", "", "", 1},
          {"a bill's charge of no code", 'S', 0, "N", "", "R", 1},
          {"a bill's charge of an account", 'S', freight, "N", "", "R", 0},
          {"a purchase's charge of an account", 'P', freight, "N", "", "", 0},
          {"a charge of a code gone spread into the lines", 'S', freight + 50, "Y", "", "R", 0},
          {"a cancelled bill's charge of a code gone", 'S', freight + 50, "N", "X", "R", 0},
          {"a cancelled purchase's charge of a code gone", 'P', freight + 50, "N", "X", "", 0},
          {"a stock issue's charge of a code gone", 'S', freight + 50, "N", "", "I", 0}}) {
        SCOPED_TRACE(what);
        const int bill = on == 'S' ? db.insert("c_order", {{"sale_type", kind}, {"bil_status", status}})
                                   : db.insert("purchase", {{"inv_stat", status}});
        db.insert("oth_info", {{"src_type", std::string(1, on)},
                               {"src_rec_no", bill},
                               {"ent_type", "+"},
                               {"eff_vat", spread},
                               {"data_code", code},
                               {"amount", 10}});
        EXPECT_EQ(marks_for_stock_correction("charges_of_no_account_are_the_tills", "correct_balances"),
                  marked);
        for (const char* table : {"oth_info", "c_order", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Step 217 marks books holding a card payment of a live bill into a card account whose bank no account has;
/// a card account of a bank, one of no bank, and a cancelled bill's card mark nothing.
TEST_F(Upgrade, CardsOfABankThatIsGoneAreMarkedForCorrection) {
    const int city = db.insert("led_dbf", {{"ledname", "City Bank"}});
    for (const auto& [what, bank, status, marked] :
         {std::tuple("a card of a bank gone", QString::number(city + 50), "", 1),
          {"a card of a bank", QString::number(city), "", 0},
          {"a card of no bank", QString(), "", 0},
          {"a cancelled bill's card of a bank gone", QString::number(city + 50), "X", 0}}) {
        SCOPED_TRACE(what);
        const int visa = db.insert(
            "led_dbf", {{"ledname", "Visa"}, {"balmthd", "S"}, {"org_group", "11"}, {"address1", bank}});
        const int bill = db.insert("c_order", {{"ledcode", -1}, {"sale_type", "R"}, {"bil_status", status}});
        db.insert("pymt_mode", {{"order_no", bill}, {"ledcode", visa}, {"amount", 50}});
        EXPECT_EQ(
            marks_for_stock_correction("cards_of_a_bank_that_is_gone_keep_their_takings", "correct_balances"),
            marked);
        db.exec("DELETE FROM pymt_mode");
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM led_dbf WHERE ledcode = ?", {visa});
    }
}

/// Step 214 marks books holding a card payment of a live bill into a code that no account has, which earlier
/// running totals posted with no receiver; a card into an account, and one of a cancelled bill, a stock issue
/// or cash lent to no party, mark nothing.
TEST_F(Upgrade, CardsPaidIntoNoAccountAreMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    const int city = db.insert("led_dbf", {{"ledname", "City Bank"}});
    for (const auto& [what, card, party, kind, status, marked] :
         {std::tuple("a card into a code gone", city + 50, asha, "R", "", 1),
          {"a walk-in's card into a code gone", city + 50, -1, "R", "", 1},
          {"cash lent to a party, paid back by a card into a code gone", city + 50, asha, "C", "", 1},
          {"a card into an account", city, asha, "R", "", 0},
          {"a cancelled bill's card into a code gone", city + 50, asha, "R", "X", 0},
          {"a stock issue's card into a code gone", city + 50, asha, "I", "", 0},
          {"cash lent to no party, a card into a code gone", city + 50, 0, "C", "", 0}}) {
        SCOPED_TRACE(what);
        const int bill =
            db.insert("c_order", {{"ledcode", party}, {"sale_type", kind}, {"bil_status", status}});
        db.insert("pymt_mode", {{"order_no", bill}, {"ledcode", card}, {"amount", 50}});
        EXPECT_EQ(marks_for_stock_correction("cards_paid_into_no_account_are_the_tills", "correct_balances"),
                  marked);
        db.exec("DELETE FROM pymt_mode");
        db.exec("DELETE FROM c_order");
    }
}

/// Step 213 marks books holding a live note of an account raised against a code that no account has, which
/// earlier running totals posted with no other side; one raised against an account, a cancelled one, a note
/// of no account and a return of goods naming such a code mark nothing.
TEST_F(Upgrade, NotesRaisedAgainstNoAccountAreMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    const int rent = db.insert("led_dbf", {{"ledname", "Rent"}});
    for (const auto& [what, kind, ledcode, against, status, marked] :
         {std::tuple("our note against a code gone", "X", asha, rent + 50, "", 1),
          {"a company's note against a code gone", "L", asha, rent + 50, "", 1},
          {"a note against no code", "X", asha, 0, "", 1},
          {"a note against an account", "X", asha, rent, "", 0},
          {"a cancelled note against a code gone", "X", asha, rent + 50, "X", 0},
          {"a note of no account against a code gone", "L", asha + 50, rent + 50, "", 0},
          {"a return against a code gone", "S", asha, rent + 50, "", 0}}) {
        SCOPED_TRACE(what);
        db.insert("return1",
                  {{"salepur", kind}, {"ledcode", ledcode}, {"against", against}, {"status", status}});
        EXPECT_EQ(
            marks_for_stock_correction("notes_raised_against_no_account_are_the_tills", "correct_balances"),
            marked);
        db.exec("DELETE FROM return1");
    }
}

/// Step 209 marks books holding a live sale bill or customer's return under a code above 0 that no account
/// has, which earlier running totals posted with no party's side; one of an account, a cash bill, a cancelled
/// one, a stock issue and goods sent back to a supplier of such a code mark nothing.
TEST_F(Upgrade, SalesOfACodeGoneAreMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    for (const auto& [what, table, ledcode, kind, status, marked] :
         {std::tuple("a bill of a code gone", "c_order", asha + 50, "R", "", 1),
          {"a bill of an account", "c_order", asha, "R", "", 0},
          {"a cash bill", "c_order", 0, "R", "", 0},
          {"a bill of a code gone, cancelled", "c_order", asha + 50, "R", "X", 0},
          {"a stock issue of a code gone", "c_order", asha + 50, "I", "", 0},
          {"a return of a code gone", "return1", asha + 50, "S", "", 1},
          {"goods back beside a bill of a code gone", "return1", asha + 50, "J", "", 1},
          {"goods sent back to a code gone", "return1", asha + 50, "P", "", 0}}) {
        SCOPED_TRACE(what);
        const bool bill = std::string(table) == "c_order";
        db.insert(table, {{"ledcode", ledcode},
                          {bill ? "sale_type" : "salepur", kind},
                          {bill ? "bil_status" : "status", status}});
        EXPECT_EQ(marks_for_stock_correction("sales_of_a_code_gone_are_the_tills", "correct_balances"),
                  marked);
        db.exec(std::string("DELETE FROM ") + table);
    }
}

/// Step 205 marks books holding a live bill of no party whose cash column is not its total less its cards,
/// which earlier running totals put into the till in place of the whole bill; a bill paid as it stands, a
/// party's bill on credit, a cancelled one, a stock issue and cash lent to no one mark nothing.
TEST_F(Upgrade, BillsOfNoPartyOnCreditAreMarkedForCorrection) {
    const int asha = db.insert("led_dbf", {{"ledname", "Asha"}});
    const int card = db.insert("led_dbf", {{"ledname", "Card"}});
    for (const auto& [what, ledcode, total, cash, cards, status, kind, marked] :
         {std::tuple("of no party, on credit", 0, 100, 0, 0, "", "R", 1),
          {"of a walk-in's code, on credit", -1, 100, 0, 0, "", "R", 1},
          {"of no party, cash beside a card", -2, 100, 70, 20, "", "R", 1},
          {"of no party, paid in cash", 0, 100, 100, 0, "", "R", 0},
          {"of no party, paid by cash and card", -1, 100, 70, 30, "", "R", 0},
          {"of a party, on credit", asha, 100, 0, 0, "", "R", 0},
          {"of no party, cancelled", 0, 100, 0, 0, "X", "R", 0},
          {"of no party, a stock issue", 0, 100, 0, 0, "", "I", 0},
          {"cash lent to no one", 0, 100, 0, 0, "", "C", 0}}) {
        SCOPED_TRACE(what);
        const int bill = db.insert("c_order", {{"ledcode", ledcode},
                                               {"total", total},
                                               {"cash", cash},
                                               {"bil_status", status},
                                               {"sale_type", kind}});
        if (cards != 0)
            db.insert("pymt_mode", {{"order_no", bill}, {"ledcode", card}, {"amount", cards}});
        EXPECT_EQ(marks_for_stock_correction("bills_of_no_party_are_the_tills_whole", "correct_balances"),
                  marked);
        for (const char* emptied : {"pymt_mode", "c_order"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}

/// Step 207 marks books holding a live purchase with a charge paid in cash beside it whose number an
/// ordinary voucher bears, whose charge earlier running totals left out of the till while the purchase stood
/// by itself; one booked through its voucher, one whose number no voucher bears, a cancelled one and a charge
/// in the purchase's value mark nothing.
TEST_F(Upgrade, ChargesOfPurchasesStandingByThemselvesAreMarkedForCorrection) {
    for (const auto& [what, from_other, voucher_there, status, beside, marked] :
         {std::tuple("an ordinary voucher bears its number", "", true, "", "Y", 1),
          {"booked through its voucher", "P", true, "", "Y", 0},
          {"no voucher bears its number", "", false, "", "Y", 0},
          {"cancelled", "", true, "X", "Y", 0},
          {"a charge in its value", "", true, "", "N", 0}}) {
        SCOPED_TRACE(what);
        if (voucher_there)
            db.insert("vouchar", {{"vno", 7}, {"from_other", from_other}, {"amount", 30}});
        const int purchase = db.insert("purchase", {{"vno", 7}, {"inv_stat", status}});
        db.insert("oth_info", {{"src_type", "P"},
                               {"src_rec_no", purchase},
                               {"ent_type", "+"},
                               {"amount", 20},
                               {"not_ef_vl", beside}});
        EXPECT_EQ(marks_for_stock_correction("charges_go_with_their_purchase", "correct_balances"), marked);
        for (const char* emptied : {"oth_info", "purchase", "vouchar"})
            db.exec(std::string("DELETE FROM ") + emptied);
    }
}
