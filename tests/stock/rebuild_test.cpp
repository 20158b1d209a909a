#include "db/schema.h"
#include "db/transaction.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "session/occupancy.h"
#include "stock/batch_figures.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/line_draws.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/rebuild_fixture.h"
#include "stock/returns/sale_return_lines.h"
#include "support/faults.h"
#include "support/scripted_prompter.h"
#include "support/step_guards.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace stock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StockRebuild : StoredStock {
    StockRebuild() { db.exec("UPDATE ac_dbf SET stk_ded_mth = 6"); }

    void regenerate(std::vector<int> items = {}) { cor_stk(company.year(), {true, std::move(items)}); }
    void check() { cor_stk(company.year()); }
    int sold(int item, const char* date, Decimal quantity) {
        return sale(item, date, quantity).save().lines[0];
    }
    /// A write-off at 20 of the item that names `batch`, of number `number`, as the batch it writes off and
    /// draws on it; gives its line.
    int written_off(int item, const char* date, Decimal quantity, const char* number, int batch) {
        return books.self_breakage(date)
            .line(item, quantity, 20)
            .batch(number, "122027", 50)
            .set_line("sp_rec_no", batch)
            .from(batch)
            .save()
            .lines[0];
    }
    void spoil_totals() { db.exec("UPDATE product1 SET stock_qnt = 99, bstock_qnt = 99, brk_stock = 99"); }
    /// A customer's return of the item at 30 on a line that names the sale line `sold` and keeps no batch of
    /// its own, as another program writes it.
    auto back_without_a_batch(int item, const char* date, Decimal quantity, int sold) {
        return books.sale_return(party, date)
            .line(item, quantity, 30)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", company.year().settings.inf.ccode)
            .set_line("p_rec_no", 0)
            .save();
    }
    /// 12 of the item sold on 05/04, drawn as a rebuild draws them, and 6 brought back on 08/04 on a line
    /// that names the sale line and keeps no batch of its own; gives the sale line.
    int sold_and_brought_back(int item) {
        const int line = sold(item, "2025-04-05", 12);
        back_without_a_batch(item, "2025-04-08", 6, line);
        db.exec("DELETE FROM purch1 WHERE rec_type = 'G' AND item_code = ?", {item});
        regenerate();
        return line;
    }
    /// Another program's statement on the books left unmarked, `:line`, `:a` and `:b` standing for the keys.
    void change_draws(const char* statement, int line, int a, int b) {
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec(QString(statement)
                    .replace(":line", QString::number(line))
                    .replace(":a", QString::number(a))
                    .replace(":b", QString::number(b))
                    .toStdString());
    }
    QString mark() { return row("regen_stk", "compinfo"); }

    /// Zinc's batch A of 50 and iron's A of 20, kept by batch number, for the draws that cross the two items.
    struct Crossed {
        int iron = 0;
        int zinc_a = 0;
        int iron_a = 0;
    };
    Crossed crossed_batches() {
        db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
        Crossed crossed{.iron = books.item("Iron")};
        crossed.zinc_a = buy(zinc, "2025-04-01", 50, 20, "A");
        crossed.iron_a = buy(crossed.iron, "2025-04-02", 20, 20, "A");
        return crossed;
    }
    /// The two batches, the two items and their stock by batch number, zinc's first.
    QString crossed_figures(const Crossed& crossed) {
        return left(crossed.zinc_a) + " " + left(crossed.iron_a) + " " + of_item(zinc, "stock_qnt") + " " +
               of_item(crossed.iron, "stock_qnt") + " " +
               row("item_code = " + std::to_string(zinc) + ", batch, rcvd_qnt, sale_qnt",
                   "batch_stock ORDER BY item_code <> " + std::to_string(zinc) + ", batch");
    }

    /// A check draws the lines to the `checked` figures, and a second, with no line marked to be drawn
    /// afresh, keeps them so and marks none.
    /// Holds the figures to those wanted after a regenerate, beside batches where the statement closes them,
    /// after a check, and after a writer's redraw of the item from each of the days, in that order.
    void expect_every_rebuild_gives(int item, const std::function<QStringList()>& figures,
                                    const QStringList& wanted, std::initializer_list<QDate> days) {
        regenerate();
        EXPECT_EQ(figures(), wanted) << "after a regenerate";
        EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
        check();
        EXPECT_EQ(figures(), wanted) << "after a check";
        for (const QDate from : days) {
            db::Transaction transaction(db);
            regenerate_items_in_place(company.year(), {item}, from);
            transaction.commit();
            EXPECT_EQ(figures(), wanted)
                << "after a redraw from " << from.toString(Qt::ISODate).toStdString();
        }
    }
    void expect_a_move_into_a_batch_marked(const std::function<void(int moved)>& mark,
                                           const QStringList& under_a_serial,
                                           const QStringList& with_no_serial, bool triggers_follow,
                                           bool triggers_follow_without_serial = true);
    void expect_checks_keep(const std::function<QString()>& figures, const QString& checked) {
        check();
        EXPECT_EQ(figures(), checked);
        db.exec("UPDATE compinfo SET regen_stk = ''");
        check();
        EXPECT_EQ(figures(), checked);
        EXPECT_EQ(mark(), "") << "no line was drawn afresh";
    }

    /// Makes each statement of a correction fail in turn, up to its commit.
    void attack(const std::function<void()>& correction, const QString& assurance) {
        ScriptedPrompter prompter;
        const auto told_and_restored = [&] {
            EXPECT_THAT(prompter.take_messages(), ElementsAre(injected_fault + ("\n\n" + assurance)));
            EXPECT_THAT(dbupkeep::missing_triggers(db), IsEmpty());
        };
        fail_each_statement(
            db, [&] { guarded(prompter, correction); }, told_and_restored, Faults::until_commit);
        EXPECT_THAT(prompter.messages(), IsEmpty());
    }
};

TEST_F(StockRebuild, RegeneratingReplaysTheLinesInDateOrder) {
    const int second = buy(zinc, "2025-04-20", 10, 20, "B");
    const int late = sold(zinc, "2025-05-20", 8);
    const int early = sold(zinc, "2025-04-15", 15);
    const int first = buy(zinc, "2025-04-01", 10, 20, "A");
    books.cancel(sale(zinc, "2025-04-02", 3).save());
    sale(zinc, "2025-04-02", 3).no_stock().save();
    spoil_totals();

    regenerate();

    EXPECT_EQ(draws(early), "A|10 B|5");
    EXPECT_EQ(draws(late), "B|5 -|3");
    EXPECT_EQ(left(first) + ' ' + left(second), "0|0 0|0");
    EXPECT_EQ(of_item(zinc, "stock_qnt, bstock_qnt, brk_stock"), "0|0|0");
    EXPECT_EQ(mark(), "Y");
    EXPECT_THAT(rows("1", "delete_log WHERE table_name = 'c_order3'"), IsEmpty());
    sold(zinc, "2025-05-21", 1);
    EXPECT_EQ(row("auto_id", "c_order3 ORDER BY auto_id"), "1 2 3 4 5");

    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    regenerate();
    EXPECT_EQ(of_item(zinc, "stock_qnt, stock1_qnt, bstock_qnt"), "-4|-4|0");
}

TEST_F(StockRebuild, RegeneratingWritesOnlyTheLinesThatChangeAndKeepsSaleDrawsWithoutALine) {
    const int iron = books.item("Iron");
    const int a = buy(zinc, "2025-04-02", 10, 20, "A");
    const int b = buy(zinc, "2025-04-03", 10, 20, "B");
    const int i = buy(iron, "2025-04-01", 10, 20, "I");
    const int changed = sold(zinc, "2025-04-10", 15);
    const int same = sold(iron, "2025-04-05", 3);
    db.exec("DELETE FROM c_order3");
    const auto stored = [&](int key, char kind, int line, int batch, int quantity,
                            const char* mark = nullptr) {
        books.insert("c_order3", {{"auto_id", key},
                                  {"rec_type", kind},
                                  {"s_rec_no", line},
                                  {"p_rec_no", batch},
                                  {"quantity", quantity},
                                  {"online_status", mark ? db::Value(mark) : db::Value()}});
    };
    stored(1, 'S', changed, b, 15);
    stored(2, 'T', 888'888, b, 1);
    stored(3, 'S', same, i, 3, "I");
    stored(4, 'S', 999'999, a, 2);
    const QString draw_rows = "auto_id, d.rec_type, s_rec_no, COALESCE(p.batch, '-'), d.quantity, "
                              "COALESCE(d.online_status, 'none')";

    regenerate();

    // The line that came out the same keeps its key but not its mark; the changed one is numbered above
    // what is left. The transfer's line is gone, and so is its draw; the sale's draw without a line stays.
    EXPECT_THAT(
        rows(draw_rows.toStdString(), "c_order3 d LEFT JOIN purch1 p USING (p_rec_no) ORDER BY auto_id"),
        ElementsAre(QString("3|S|%1|I|3|none").arg(same), "4|S|999999|A|2|none",
                    QString("5|S|%1|A|10|none").arg(changed), QString("6|S|%1|B|5|none").arg(changed)));
    EXPECT_EQ(left(a) + ' ' + left(b) + ' ' + left(i), "0|0 5|5 7|7");
    sold(zinc, "2025-05-01", 1);
    EXPECT_EQ(row("MAX(auto_id)", "c_order3"), "7");
}

TEST_F(StockRebuild, BatchesStartFromWhatTheyBroughtIn) {
    const int tablet = books.item("Tablet", {{"boxsize", 10}, {"casesize", "5"}});
    const auto bought = books.purchase(supplier, "2025-04-01")
                            .line(tablet, 10, 20)
                            .free(2)
                            .set_line("short_qnt", 1)
                            .set_line("l_qnt", 5)
                            .line(tablet, 11, 20)
                            .deal(10, 1)
                            .line(tablet, 7, 20)
                            .no_stock()
                            .save()
                            .lines;
    sale(tablet, "2025-04-05", 15).retail().save();
    sale(tablet, "2025-04-06", 1).set_line("qnt_unit", 'C').save();
    books.sale_return(party, "2025-04-07").line(tablet, 3, 30).save();
    books.sale_return(party, "2025-03-31").line(tablet, 4, 30).save();

    regenerate();

    EXPECT_EQ(row("p_rec_no, quantity", "c_order3 ORDER BY auto_id"), QString("%1|15 %1|5").arg(bought[0]));
    EXPECT_EQ(row("stock, stock1", "purch1 ORDER BY p_rec_no"), "5|50 11|110 0|0 3|30 0|0");
    EXPECT_EQ(of_item(tablet, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn"), "19|190|19|190");
    // Cases count the packs left, free, short and loose ones too, as the triggers do: 19 / 5.
    EXPECT_EQ(of_item(tablet, "case_stk, bcase_stk"), "3.8|3.8");
}

/// A purchase that another program cancels without marking its lines brings nothing, as the stock statement
/// counts it: 10 bought on 01/04 and cancelled after 3 sold on 05/04 were drawn on them, 5 bought on 02/04. A
/// regenerate and a check leave the cancelled batch and its twin at 0, the other batch at 5 - 3 = 2 and the
/// item at 2 on both sides (they left 10, 2 and 12).
TEST_F(StockRebuild, APurchaseCancelledByAnotherProgramBringsNothing) {
    const int zinc = books.item("Zinc");
    const int cancelled = books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).save().lines[0];
    const int kept = books.purchase(supplier, "2025-04-02").line(zinc, 5, 20).save().lines[0];
    sold(zinc, "2025-04-05", 3);
    for (const char* bills : {"purchase", "bpurchase"})
        db.exec(std::string("UPDATE ") + bills +
                    " SET inv_stat = 'X' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
                {cancelled});
    const auto figures = [&] {
        return QStringList{left(cancelled), left(kept),
                           row("stock", "bpurch1 WHERE p_rec_no = " + std::to_string(cancelled)),
                           of_item(zinc)}
            .join(' ');
    };
    regenerate();
    EXPECT_EQ(figures(), "0|0 2|2 0 2|2");
    spoil_totals();
    check();
    EXPECT_EQ(figures(), "0|0 2|2 0 2|2");
}

/// A return that sends goods out and that another program makes live again by its mark alone has no draws
/// until its writer draws again, so the books are marked for the stock correction at their next opening,
/// which draws it. 50 bought; 5 sent back to the supplier and 2 broken by the company, each cancelled as its
/// window cancels it (the batch back at 50) and resumed by its mark: the batch stays at 50, the stock of the
/// live return being its writer's to draw, and the books are marked, where before they were not; the
/// correction then leaves 50 − 5 − 2 = 43. A cancel, a customer's return resumed, and a resume of a return
/// whose lines kept draws mark nothing.
TEST_F(StockRebuild, AReturnResumedByItsMarkAloneIsDrawnAtTheNextCorrection) {
    const int zinc = books.item("Zinc");
    const int batch = buy(zinc, "2025-04-01", 50, 20);
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    const auto resumed = [&](const samples::Saved& saved) {
        db.exec("UPDATE schema_version SET correct_stock = 0");
        books.cancel(saved);
        EXPECT_EQ(marked(), 0) << "a cancel";
        db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {saved.key});
        return marked();
    };
    EXPECT_EQ(resumed(books.purchase_return(supplier, "2025-04-05").line(zinc, 5, 20).save()), 1)
        << "sent back";
    EXPECT_EQ(resumed(books.self_breakage("2025-04-06").line(zinc, 2, 20).save()), 1) << "broken";
    EXPECT_EQ(left(batch), "50|50");
    check();
    EXPECT_EQ(left(batch), "43|43");

    EXPECT_EQ(resumed(books.sale_return(party, "2025-04-07").line(zinc, 1, 30).save()), 0) << "a customer's";
    const samples::Saved drawn_again = books.self_breakage("2025-04-08").line(zinc, 1, 20).save();
    db.exec("UPDATE schema_version SET correct_stock = 0");
    db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {drawn_again.key});
    db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('R', ?, ?, 1)",
            {drawn_again.lines[0], batch});
    db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {drawn_again.key});
    EXPECT_EQ(marked(), 0) << "drawn again";
}

/// A bill made live again by its mark alone is marked for the correction alike. 50 bought, a bill of 5
/// cancelled (the batch back at 50) and resumed by its mark: the batch stays at 50 and the books are marked,
/// where before they were not; the correction leaves 45. A bill lending cash, and a bill whose line was drawn
/// again before its resume, mark nothing.
TEST_F(StockRebuild, ABillResumedByItsMarkAloneIsDrawnAtTheNextCorrection) {
    const int batch = buy(zinc, "2025-04-01", 50, 20);
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    const auto resumed = [&](const samples::Saved& saved, const std::function<void()>& meanwhile = {}) {
        db.exec("UPDATE schema_version SET correct_stock = 0");
        books.cancel(saved);
        EXPECT_EQ(marked(), 0) << "a cancel";
        if (meanwhile)
            meanwhile();
        db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {saved.key});
        return marked();
    };
    EXPECT_EQ(resumed(sale(zinc, "2025-04-05", 5).save()), 1);
    EXPECT_EQ(left(batch), "50|50");
    check();
    EXPECT_EQ(left(batch), "45|45");

    EXPECT_EQ(resumed(sale(zinc, "2025-04-06", 2).set("sale_type", "C").save()), 0) << "lending cash";
    const samples::Saved drawn_again = sale(zinc, "2025-04-07", 1).save();
    EXPECT_EQ(resumed(drawn_again,
                      [&] {
                          db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) "
                                  "VALUES ('S', ?, ?, 1)",
                                  {drawn_again.lines[0], batch});
                      }),
              0)
        << "drawn again";
}

/// A vehicle sale made live again by its mark alone has lost its draw, and a correction gives its vehicle
/// line one: V1 bought, sold by a vehicle sale, cancelled (V1 back at 1) and resumed by its mark: the books
/// are marked, where before they were not, and the correction leaves V1 at 0. A vehicle sale of an item that
/// is no vehicle takes no draw by the rules, and marks nothing.
TEST_F(StockRebuild, AVehicleSaleResumedByItsMarkAloneIsDrawnAtTheNextCorrection) {
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    const int bought = buy(scooter, "2025-04-01", 1, 500, "V1");
    const auto resumed = [&](int item) {
        const samples::Saved saved = sale(item, "2025-04-10", 1).set("sale_type", 'V').save();
        db.exec("UPDATE schema_version SET correct_stock = 0");
        books.cancel(saved);
        db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {saved.key});
        return db.value<int>("SELECT correct_stock FROM schema_version");
    };
    EXPECT_EQ(resumed(scooter), 1);
    EXPECT_EQ(left(bought), "1|1");
    check();
    EXPECT_EQ(left(bought), "0|0");
    EXPECT_EQ(resumed(zinc), 0) << "no vehicle";
}

/// A customer's return line that names its sale line and keeps no batch of its own (only another program
/// writes one) brings its goods back into the batches that its sale line drew on, each its share, as the
/// stock statement counts them, on every road of the rebuild, and a second changes nothing. 10 of B1 and 20
/// of B2 bought; 16 sold, drawn 10 and 6; 8 brought back: B1 gets 8 × 10 / 16 = 5 and B2 8 × 6 / 16 = 3, so
/// B1 holds 5 and B2 17, the item 30 − 16 + 8 = 22 (the rebuild gave 0, 14 and 14). A cancelled return of 4
/// brings nothing, and neither does a line of 3 of Iron that names the sale of Zinc: Zinc stays at 22 and
/// Iron at the 5 bought (the rebuild brought the 3 into Zinc's batches, B1 6.875, B2 18.125 and Zinc 25).
TEST_F(StockRebuild, GoodsBroughtBackWithoutABatchOfTheirOwnComeBackIntoTheBatchesTheyLeft) {
    const int first = buy(zinc, "2025-04-01", 10, 20, "B1");
    const int second = buy(zinc, "2025-04-02", 20, 20, "B2");
    const int sold = sale(zinc, "2025-04-05", 16).set_line("batch", "").save().lines[0];
    back_without_a_batch(zinc, "2025-04-10", 8, sold);
    books.cancel(back_without_a_batch(zinc, "2025-04-11", 4, sold));
    const int iron = books.item("Iron");
    buy(iron, "2025-04-01", 5, 20, "I1");
    back_without_a_batch(iron, "2025-04-12", 3, sold);
    // Another program writes no batch for the goods brought back.
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");

    const auto figures = [&] {
        return left(first) + " " + left(second) + " " + of_item(zinc) + " " + of_item(iron);
    };
    const QString wanted = "5|5 17|17 22|22 5|5";
    regenerate();
    EXPECT_EQ(figures(), wanted);
    EXPECT_EQ(draws(sold), "B1|10 B2|6");
    regenerate({zinc});
    EXPECT_EQ(figures(), wanted);
    expect_checks_keep(figures, wanted);
    EXPECT_EQ(batch(first).cl_qnt, Decimal(5)) << "the statement";
    EXPECT_EQ(batch(second).cl_qnt, Decimal(17)) << "the statement";
}

/// A sale drawn again at the end of a check takes from each batch only what the batch holds from the sale's
/// day on, so that a later line that kept its draws on goods brought back after that day still finds them.
/// Zinc, 12 bought as B1 on 01/04; 10 sold on 10/04; 3 sold on 11/04, which take the 2 left and wait for 1;
/// 4 brought back on 20/04 on a line without a batch of its own naming the first sale; 3 written off from B1
/// on 25/04. B1 closes at 12 - 10 - 2 + 4 - 3 = 1 and the waiting sale stands at 2 on B1 and 1 on none,
/// after the regenerate and after each check, under either method (a check gave "-|3" and B1 3).
TEST_F(StockRebuild, ACheckKeepsWhatAWaitingSaleTookBeforeGoodsBroughtBackWereTakenAgain) {
    for (const int method : {0, -1}) {
        SCOPED_TRACE(method);
        for (const char* table : {"c_order", "return1", "purchase", "purch1", "c_order3", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = 'N'", {method});
        const int b1 = buy(zinc, "2025-04-01", 12, 20, "B1");
        const int first = sale(zinc, "2025-04-10", 10).batch("B1", "122027", 50).save().lines[0];
        const int waiting = sale(zinc, "2025-04-11", 3).batch("B1", "122027", 50).save().lines[0];
        books.sale_return(party, "2025-04-20")
            .line(zinc, 4, 30)
            .set_line("sp_rec_no", first)
            .set_line("p_rec_no", 0)
            .save();
        books.self_breakage("2025-04-25").line(zinc, 3, 20).batch("B1", "122027", 50).save();
        const std::pair<const char*, std::function<void()>> rebuilds[] = {
            {"regenerate", [&] { regenerate(); }}, {"check", [&] { check(); }}, {"second check", [&] {
                                                                                     check();
                                                                                 }}};
        for (const auto& [name, rebuild] : rebuilds) {
            rebuild();
            EXPECT_EQ(draws(waiting) + ' ' + left(b1), "B1|2 -|1 1|1") << name;
        }
    }
}

/// A sale that waits for part of its goods and whose goods come back without a batch of their own fills its
/// batches again from the return's day, so a godown move after that day takes those goods on every road.
/// Zinc, 10 bought as B1 on 01/04; 15 sold on 10/04, which take the 10 and wait for 5; 6 of them brought back
/// on 15/04 on a line without a batch of its own naming the sale, 6 x 10 / 15 = 4 into B1; 4 moved to the
/// annexe on 20/04. The move draws "B1|4", B1 closes at 10 - 10 + 4 - 4 = 0 and the moved batch at 4, after
/// the regenerate and after each check, under either method (a check drew the move "-|4", leaving B1 at 4 and
/// the moved batch empty).
TEST_F(StockRebuild, GoodsBroughtBackIntoAWaitingSalesBatchesAreMovedOnEveryRoad) {
    for (const int method : {0, -1}) {
        SCOPED_TRACE(method);
        for (const char* table :
             {"c_order", "return1", "purchase", "purch1", "c_order3", "gud_tran", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = 'N'", {method});
        const int b1 = buy(zinc, "2025-04-01", 10, 20, "B1");
        const int waiting = sale(zinc, "2025-04-10", 15).batch("B1", "122027", 50).save().lines[0];
        back_without_a_batch(zinc, "2025-04-15", 6, waiting);
        // Another program writes no batch for the goods brought back.
        db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
        const int move = books.transfer(books.godown("Annexe"), "2025-04-20")
                             .line(zinc, 4)
                             .from(b1)
                             .batch("B1", "122027", 50)
                             .save()
                             .lines[0];
        const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
        const std::pair<const char*, std::function<void()>> rebuilds[] = {
            {"regenerate", [&] { regenerate(); }}, {"check", [&] { check(); }}, {"second check", [&] {
                                                                                     check();
                                                                                 }}};
        for (const auto& [name, rebuild] : rebuilds) {
            rebuild();
            EXPECT_EQ(draws(waiting) + ' ' + draws(move, 'T') + ' ' + left(b1) + ' ' + left(moved),
                      "B1|10 -|5 B1|4 0|0 4|4")
                << name;
        }
    }
}

TEST_F(StockRebuild, GoodsTakenBackInsideARetailBillKeepTheirLooseUnits) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    const int batch = buy(strip, "2025-04-01", 20, 20);
    // 30 units sold at the counter, and 5 of them taken back on the bill as loose units, as the bill counts
    // them, though the return itself is stored as not marked retail: half a pack comes back.
    const auto bill = sale(strip, "2025-04-05", 30).retail().from(batch).save();
    books.return_beside(bill, party, "2025-04-05").line(strip, 5, 2).set("retail", "N").save();
    const int back = db.value<int>("SELECT p_rec_no FROM purch1 WHERE rec_type = 'G'");
    ASSERT_EQ(db.value<QString>("SELECT retail FROM return1"), "N");
    const QString stored = left(back);
    EXPECT_EQ(stored, "0.5|5");
    EXPECT_EQ(this->batch(back).cl_qnt, 0.5_d);

    regenerate();
    EXPECT_EQ(left(back), stored);
}

TEST_F(StockRebuild, LessThanALooseUnitCountsOnBothSidesAndATwinWithoutItsItemIsEmptied) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(strip, 0, 20).set_line("l_qnt", "0.5").save();
    const int orphan = books.insert("bpurch1", {{"item_code", 999}, {"quantity", 5}, {"stock", 3}});
    spoil_totals();

    regenerate();

    // 0.5 / 12 packs and 0.5 loose units, on both sides alike.
    EXPECT_EQ(of_item(strip, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn"), "0.0417|0.5|0.0417|0.5");
    EXPECT_EQ(row("stock", "bpurch1 WHERE p_rec_no = " + std::to_string(orphan)), "0");
}

TEST_F(StockRebuild, LooseUnitsLeaveTheSamePacksWhicheverWayTheyAreDrawn) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const int batch = buy(strip, "2025-04-01", 10, 20);
    const auto sold = sale(strip, "2025-04-05", 25).retail().save();
    // 25 of 12 are 2.083 packs at the three places that the stock keeps: 10 - 2.083, and 120 - 25 units.
    EXPECT_EQ(left(batch), "7.917|95");
    regenerate();
    EXPECT_EQ(left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt"), "7.917|95 7.917|95");
    check();
    EXPECT_EQ(left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt"), "7.917|95 7.917|95");
    regenerate();
    // Cancelling gives back what was taken, to the last place.
    books.cancel(sold);
    EXPECT_EQ(left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt"), "10|120 10|120");
}

// Loose units keep their third place in every rebuild, as the saving of their line keeps it: 10 packs and
// 2.917 loose units of 7 (5 of 12 in strips of 7) are 72.917 units and 10 + 2.917 / 7 = 10.4167 packs. 3
// units sold loose take 3 / 7 = 0.429 packs at three places, leaving 9.9877 packs and 69.917 units, on both
// sides.
TEST_F(StockRebuild, LooseUnitsKeepTheirThirdPlaceInEveryRebuild) {
    const int strip = books.item("Strip", {{"boxsize", 7}});
    const int batch =
        books.purchase(supplier, "2025-04-01").line(strip, 10, 20).set_line("l_qnt", "2.917").save().lines[0];
    sale(strip, "2025-04-05", 3).retail().save();
    const auto figures = [&] {
        return left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn");
    };
    const QString expected = "9.9877|69.917 9.9877|69.917|9.9877|69.917";
    ASSERT_EQ(figures(), expected);

    regenerate();
    EXPECT_EQ(figures(), expected);
    regenerate({strip});
    EXPECT_EQ(figures(), expected);
    check();
    EXPECT_EQ(figures(), expected);
}

// An item's loose units are those of its batches, as the saving of their lines posts them, also where a batch
// received fewer than one: 0.5 loose units of 12 bought are 0.0417 packs and 0.5 units, on both sides (a
// rebuild left side A at 0 units); sold loose, they leave 0.0417 − 0.042 = −0.0003 packs and no unit (a
// rebuild left side A at −0.5 units, where no batch holds any).
TEST_F(StockRebuild, LooseUnitsFewerThanOneCountInTheirItem) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const int batch =
        books.purchase(supplier, "2025-04-01").line(strip, 0, 20).set_line("l_qnt", "0.5").save().lines[0];
    const auto figures = [&] {
        return left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn");
    };
    for (const bool sold_loose : {false, true}) {
        SCOPED_TRACE(sold_loose ? "sold loose" : "held");
        if (sold_loose)
            sale(strip, "2025-04-05", Decimal("0.5")).retail().save();
        const QString expected =
            sold_loose ? "-0.0003|0 -0.0003|0|-0.0003|0" : "0.0417|0.5 0.0417|0.5|0.0417|0.5";
        ASSERT_EQ(figures(), expected);
        regenerate();
        EXPECT_EQ(figures(), expected);
        regenerate({strip});
        EXPECT_EQ(figures(), expected);
        check();
        EXPECT_EQ(figures(), expected);
    }
}

// A batch of 6 packs and 2 loose units of 12 holds 6.1667 packs, more places than a draw keeps: the draw on
// it is written as 6.16, which it holds, and the other 3.84 of the 10 sold come from the next batch. The
// check then finds every draw fitting and leaves all as the regenerate wrote it.
TEST_F(StockRebuild, ADrawOnTheLastOfABatchFitsItAndTheCheckKeepsIt) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const int odd = books.purchase(supplier, "2025-04-01")
                        .line(strip, 6, 20)
                        .batch("B1", "122027", 50)
                        .set_line("l_qnt", 2)
                        .save()
                        .lines[0];
    const int whole = buy(strip, "2025-04-02", 10, 20, "B2");
    const int line = sold(strip, "2025-04-10", 10);

    regenerate();
    // B1 keeps 6.1667 - 6.16 packs and 74 - 6.16 x 12 units; B2 keeps 10 - 3.84 and 120 - 3.84 x 12.
    const QString regenerated = "B1|6.16 B2|3.84 0.0067|0.08 6.16|73.92 6.1667|74";
    EXPECT_EQ(draws(line) + ' ' + left(odd) + ' ' + left(whole) + ' ' +
                  of_item(strip, "stock_qnt, stock1_qnt"),
              regenerated);

    db.exec("UPDATE compinfo SET regen_stk = ''");
    check();
    EXPECT_EQ(draws(line) + ' ' + left(odd) + ' ' + left(whole) + ' ' +
                  of_item(strip, "stock_qnt, stock1_qnt"),
              regenerated);
    EXPECT_EQ(mark(), "") << "no line was drawn afresh";
}

// Loose units take their packs at three places, so a batch's packs can fall below what its loose units make:
// 1, 1 and 4 units of 6 take 0.167, 0.167 and 0.667 packs, a thousandth more than the one pack that they
// are. A line of packs still gets the packs that the loose units show, whether it comes before the loose
// units or after them, so every road and every check draws it alike.
TEST_F(StockRebuild, PacksAfterLooseUnitsGetWhatTheLooseUnitsLeave) {
    const int strip = books.item("Strip", {{"boxsize", 6}});
    std::vector<int> loose;
    for (const Decimal units : {1, 1, 4})
        loose.push_back(sale(strip, "2025-04-05", units).retail().save().lines[0]);
    const int batch = buy(strip, "2025-04-01", 3, 20);
    const int packs = sold(strip, "2025-04-10", 2);
    const auto figures = [&] {
        return draws(loose[0]) + ' ' + draws(loose[1]) + ' ' + draws(loose[2]) + ' ' + draws(packs) + ' ' +
               left(batch) + ' ' + of_item(strip, "stock_qnt, stock1_qnt");
    };
    // The first check draws the waiting loose units at its end, after the packs; the second replays them at
    // their own date, before the packs. 3 - 0.167 - 0.167 - 0.667 - 2 packs, and 18 - 6 - 12 units.
    const QString drawn = "B1|1 B1|1 B1|4 B1|2 -0.001|0 -0.001|0";
    expect_checks_keep(figures, drawn);
    regenerate();
    EXPECT_EQ(figures(), drawn);
}

// Loose units of a box other than the batch's take their packs at three places: 0.004 units of 10 take no
// pack of a batch of box 12, though 0.0048 of its loose units. Such a draw fits a batch whose packs are gone,
// as the triggers take nothing off them for it, so a check keeps it where the lines before it drew the rest.
TEST_F(StockRebuild, LooseUnitsOfAnotherBoxFitWhatTheirPacksTakeAtThreePlaces) {
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const int batch = buy(strip, "2025-04-01", 1, 20);
    db.exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {strip});
    const int least = sale(strip, "2025-04-07", 0.004_d).retail().save().lines[0];
    const int packs = sold(strip, "2025-04-05", 0.9_d);
    const int unit = sale(strip, "2025-04-06", 1).retail().save().lines[0];
    // The two earlier lines were saved before the goods came in.
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE s_rec_no IN (?, ?)", {packs, unit});
    const auto figures = [&] {
        return draws(packs) + ' ' + draws(unit) + ' ' + draws(least) + ' ' + left(batch) + ' ' +
               of_item(strip, "stock_qnt");
    };

    // The last line keeps its draw, and the first two take the batch's 0.9 and 0.1 packs at the end: 12 -
    // 0.0048 - 10.8 - 1.2 loose units.
    const QString checked = "B1|0.9 B1|1 B1|0.004 0|-0.0048 0";
    expect_checks_keep(figures, checked);
    // Drawn in date order, the last finds no pack left.
    regenerate();
    EXPECT_EQ(figures(), "B1|0.9 B1|1 -|0.004 0|0 0");
}

// Loose units of the batch's own box fit within a rounding of what their packs take, too. Of 2 packs of 6,
// 2 units sold loose on 3 April take 0.333 packs and leave 1.667 | 10; 6 units on 10 April leave 0.667 | 4;
// a sale of 0.667 packs on 5 April, saved before the goods came in, is drawn last and takes them, leaving
// the units 0.002 below nothing. A second check meets that sale at its date, so the 6 units then find a
// whole pack but 5.998 units; their packs are there, and they keep their draw.
TEST_F(StockRebuild, LooseUnitsOfTheBatchsOwnBoxFitWhereTheirPacksAreThere) {
    const int tablet = books.item("Tablet", {{"boxsize", 6}});
    const int batch = buy(tablet, "2025-04-01", 2, 20);
    const int loose = sale(tablet, "2025-04-03", 2).retail().save().lines[0];
    const int unit = sale(tablet, "2025-04-10", 6).retail().save().lines[0];
    const int packs = sold(tablet, "2025-04-05", 0.667_d);
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE s_rec_no = ?", {packs});
    const auto figures = [&] {
        return draws(loose) + ' ' + draws(packs) + ' ' + draws(unit) + ' ' + left(batch) + ' ' +
               of_item(tablet, "stock_qnt");
    };

    const QString checked = "B1|2 B1|0.667 B1|6 0|-0.002 0";
    expect_checks_keep(figures, checked);
    // Drawn in date order, the last line finds 5.998 units and takes them, to the three places of loose
    // units, and 0.002 find none: the batch is empty, 2 - 0.333 - 0.667 - 1 packs.
    regenerate();
    EXPECT_EQ(figures(), "B1|2 B1|0.667 B1|5.998 -|0.002 0|0 0");
}

// Every line with a misfit gives back what its draws took before any is drawn again. The first line here
// may draw only on B2 and waits for all of it; the second took 4 of B2 and waits for 1, and is drawn again on
// A1, the older. Drawn again one after the other, the first found 1 in B2 and waited for 4, and the next
// check gave it all 5.
TEST_F(StockRebuild, LinesWithAMisfitGiveBackWhatTheyTookBeforeAnyIsDrawnAgain) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int a = buy(zinc, "2025-04-01", 5, 20, "A1");
    const int b = buy(zinc, "2025-04-02", 5, 20, "B2");
    const int of_b = sale(zinc, "2025-04-20", 5).from(0, 5).batch("B2", "122027", 50).save().lines[0];
    const int any = sale(zinc, "2025-04-25", 5).from(0, 1).from(b, 4).batch("", "122027", 50).save().lines[0];
    const auto figures = [&] { return draws(of_b) + ' ' + draws(any) + ' ' + left(a) + ' ' + left(b); };
    expect_checks_keep(figures, "B2|5 A1|5 0|0 0|0");
}

// By batch number a line takes only a batch of its own number, MRP and godown, so a draw that an earlier
// method stored on another (books turned to stock by batch number later) is one that no rebuild would make:
// the check draws the line again, and what finds no batch of its own waits, as a regenerate leaves it. A draw
// on a batch of the line's own number and godown at another MRP stays, as the sales drawn on a batch that its
// purchase gave another price keep it (`BatchGivenAnotherMrp`). 10 of B1 bought at MRP 50 in godown 1 and 10
// of B2 in godown 2; a sale of 1 drawn on B1. The item then holds 19 packs on side A, the sale waiting (20 -
// 1), and 20 on side B, where waiting sales take nothing.
TEST_F(StockRebuild, ByBatchNumberALineDrawnOnABatchThatIsNotItsOwnWaits) {
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const int b1 = buy(zinc, "2025-04-01", 10, 20, "B1");
    const int b2 = buy(zinc, "2025-04-01", 10, 20, "B2");
    db.exec("UPDATE purch1 SET godown_no = IF(p_rec_no = ?, 1, 2)", {b1});
    struct Case {
        const char* name;
        const char* batch;
        int mrp, godown;
        char sale_type;
        const char* drawn; ///< The line's draws after a check and after a regenerate.
        const char* batches;
        const char* item;
    };
    const Case cases[] = {
        {"another number", "W1", 50, 1, ' ', "-|1", "10|10 10|10", "19|20"},
        {"its own number at another MRP", "B1", 60, 1, ' ', "B1|1", "9|9 10|10", "19|19"},
        {"another godown", "B1", 50, 2, ' ', "-|1", "10|10 10|10", "19|20"},
        {"its own batch", "B1", 50, 1, ' ', "B1|1", "9|9 10|10", "19|19"},
        // The server compares numbers blind to letter case and trailing blanks, and so does every road.
        {"its own batch in small letters and with trailing blanks", "b1  ", 50, 1, ' ', "B1|1", "9|9 10|10",
         "19|19"},
        // ... and blind to the accents of Latin letters: "ḃ1" is "B1".
        {"its own batch with an accent", "ḃ1", 50, 1, ' ', "B1|1", "9|9 10|10", "19|19"},
        {"a line broken up, which takes any batch", "W1", 50, 2, 'B', "B1|1", "9|9 10|10", "19|19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
        const int line = sale(zinc, "2025-04-10", 1)
                             .batch(c.batch, "122027", c.mrp)
                             .from(b1, 1)
                             .set_line("godown_no", c.godown)
                             .set("sale_type", c.sale_type)
                             .save()
                             .lines[0];
        db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
        const auto figures = [&] {
            return draws(line) + ' ' + left(b1) + ' ' + left(b2) + ' ' + of_item(zinc);
        };
        const QString expected = QString("%1 %2 %3").arg(c.drawn, c.batches, c.item);
        // A line that waits is drawn again by every check (its draw finds no batch), and finds none again.
        for (const auto& rebuild : {std::function([&] { check(); }), std::function([&] { check(); }),
                                    std::function([&] { regenerate(); })}) {
            rebuild();
            EXPECT_EQ(figures(), expected);
        }
        db.exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {line});
        db.exec("DELETE FROM c_order1 WHERE s_rec_no = ?", {line});
        regenerate();
    }
}

/// The stock rules of the company and whether the customer brings 2 of the sale back on a line that names it.
struct BatchGivenAnotherMrp : StockRebuild, testing::WithParamInterface<std::tuple<int, bool>> {};

// A purchase saved again at another printed price after a sale drew on its batch: the sale took the goods of
// that batch, which now bear the new price, and keeps them through every correction, whether the books are
// kept by batch number or not. 30 bought as C1 at MRP 50 on 01/04, 10 sold on 03/04, the purchase saved again
// at MRP 60: C1 20, the item 20 on both sides, by batch number C1 at 60: 30 in and 10 out. With 2 brought
// back on 05/04 on a line that names the sale, into the batch that it drew on: C1 22, the item 22 on both
// sides, by batch number 32 in and 10 out.
TEST_P(BatchGivenAnotherMrp, TheSalesDrawnOnItKeepItThroughEveryCorrection) {
    const auto [method, brought_back] = GetParam();
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const auto bought = [&](int mrp) {
        return books.purchase(supplier, "2025-04-01").line(zinc, 30, 20).batch("C1", "122027", mrp);
    };
    const samples::Saved first = bought(50).save();
    const int c1 = first.lines[0];
    const int sold = sale(zinc, "2025-04-03", 10).from(c1).save().lines[0];
    bought(60).save_over(first);
    if (brought_back)
        books.sale_return(party, "2025-04-05")
            .line(zinc, 2, 30)
            .set_line("sp_rec_no", sold)
            .set_line("p_rec_no", 0)
            .save();
    const auto stored = [&] {
        return draws(sold) + ' ' + row("stock", "purch1 WHERE p_rec_no = " + std::to_string(c1)) + ' ' +
               of_item(zinc);
    };
    const auto figures = [&] {
        return (QStringList{stored()} + rows("batch, mrp, rcvd_qnt, sale_qnt", "batch_stock ORDER BY mrp"))
            .join(' ');
    };
    // The goods brought back come in by the batch that the sale drew on.
    const QString by_number = method != batch_wise_stock ? ""
                              : brought_back             ? " C1|60|32|10"
                                                         : " C1|60|30|10";
    const QString expected = (brought_back ? "C1|10 22 22|22" : "C1|10 20 20|20") + by_number;
    // The goods brought back are set in the stored stock by the correction that their return marks.
    if (!brought_back) {
        EXPECT_EQ(stored(), "C1|10 20 20|20") << "as saved";
    }
    check();
    EXPECT_EQ(figures(), expected) << "after a correction that keeps the draws";
    check();
    EXPECT_EQ(figures(), expected) << "after a second";
    regenerate();
    EXPECT_EQ(figures(), expected) << "after a regenerate";
    check();
    EXPECT_EQ(figures(), expected) << "after a correction after it";
    // A writer's redraw of the item from the purchase's day, the sale's, and a day after both.
    for (const QDate from : {QDate(2025, 4, 1), QDate(2025, 4, 3), QDate(2025, 4, 10)}) {
        db::Transaction transaction(db);
        regenerate_items_in_place(company.year(), {zinc}, from);
        transaction.commit();
        EXPECT_EQ(figures(), expected) << "after a redraw from " << from.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(ByBatchNumberAndUsually, BatchGivenAnotherMrp,
                         testing::Combine(testing::Values(batch_wise_stock, 0), testing::Bool()));

// Another program's plain change of a purchase line's printed price, in books kept by batch number, marks
// the books for the stock correction, which counts the line and the sales drawn on it under the new price.
// 30 bought as C1 at MRP 50 and 10 sold from it, counted: C1 at 50, 30 in and 10 out. The line's price
// updated to 60 (on side A alone, or on both sides): marked, and after the correction C1 at 60, 30 in and 10
// out, the sale still drawn on C1 (C1 20, the item 20 on both sides). A batch that no sale drew on, updated
// to 60, counts its 30 in at 60. In books kept otherwise no figure stands on the price: nothing is marked.
TEST_F(StockRebuild, APurchaseLinesPriceChangedByAnotherProgramIsCountedUnderTheNewPrice) {
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    struct Case {
        const char* name;
        int method;
        bool sold, both_sides, marked;
        const char* after; ///< the sale's draws, C1, the item, the stock by batch number
    };
    const Case cases[] = {
        {"side A alone", batch_wise_stock, true, false, true, "C1|10 20|20 20|20 C1|60|30|10"},
        {"both sides", batch_wise_stock, true, true, true, "C1|10 20|20 20|20 C1|60|30|10"},
        {"a batch no sale drew on", batch_wise_stock, false, true, true, " 30|30 30|30 C1|60|30|0"},
        {"books kept by item", 0, true, true, false, "C1|10 20|20 20|20"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {c.method});
        const int item = books.item("Cobalt " + QString::number(++round), {{"under", maker}});
        const int c1 = buy(item, "2025-04-01", 30, 20, "C1");
        const int sold = c.sold ? sale(item, "2025-04-03", 10).from(c1).save().lines[0] : 0;
        check();
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE purch1 SET mrp = 60 WHERE p_rec_no = ?", {c1});
        if (c.both_sides)
            db.exec("UPDATE bpurch1 SET mrp = 60 WHERE p_rec_no = ?", {c1});
        // The next opening corrects the stock where the books are marked.
        EXPECT_EQ(correct_marked_stock(company.year()), c.marked);
        const QString by_number =
            row("batch, mrp, rcvd_qnt, sale_qnt",
                "batch_stock WHERE item_code = " + std::to_string(item) + " ORDER BY mrp");
        EXPECT_EQ((QStringList{draws(sold), left(c1), of_item(item)} +
                   (by_number.isEmpty() ? QStringList{} : QStringList{by_number}))
                      .join(' '),
                  c.after);
    }
}

// Another program's plain update giving a batch another item, in books kept by batch number, marks the books
// for the stock correction, as a change of its number or price does: C1, 30 bought at MRP 50 for Cobalt on
// 01/04, handed to Zinc. The correction counts the 30 under Zinc's number alone (before, Cobalt's number
// kept them and Zinc's had none); a sale of 10 Cobalt drawn on it keeps its draw, as a draw on another
// item's batch stands on every road, and goes out of Zinc's number: 30 in, 10 out. Books kept by item mark
// nothing.
TEST_F(StockRebuild, ABatchGivenAnotherItemByAnotherProgramIsCountedUnderItsNewItem) {
    struct Case {
        const char* name;
        int method;
        bool sold, marked;
        const char*
            after; ///< the sale's draws, C1, the former item, the new one, each's stock by batch number
    };
    const Case cases[] = {
        {"a batch no sale drew on", batch_wise_stock, false, true, " 30|30 0|0 30|30 - C1|50|30|0"},
        {"a batch a sale drew on", batch_wise_stock, true, true, "C1|10 20|20 0|0 20|20 - C1|50|30|10"},
        {"books kept by item", 0, true, false, "C1|10 20|20 0|0 20|20 - -"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {c.method});
        const QString suffix = QString::number(++round);
        const int cobalt = books.item("Cobalt " + suffix, {{"under", maker}});
        const int zinc = books.item("Zinc " + suffix, {{"under", maker}});
        const int c1 = buy(cobalt, "2025-04-01", 30, 20, "C1");
        const int sold = c.sold ? sale(cobalt, "2025-04-03", 10).from(c1).save().lines[0] : 0;
        check();
        db.exec("UPDATE schema_version SET correct_stock = 0");
        for (const char* table : {"purch1", "bpurch1"})
            db.exec(std::string("UPDATE ") + table + " SET item_code = ? WHERE p_rec_no = ?", {zinc, c1});
        EXPECT_EQ(correct_marked_stock(company.year()), c.marked);
        const auto by_number = [&](int item) {
            const QString counted =
                row("batch, mrp, rcvd_qnt, sale_qnt",
                    "batch_stock WHERE item_code = " + std::to_string(item) + " AND rcvd_qnt <> 0");
            return counted.isEmpty() ? QString("-") : counted;
        };
        EXPECT_EQ(QStringList({draws(sold), left(c1), of_item(cobalt), of_item(zinc), by_number(cobalt),
                               by_number(zinc)})
                      .join(' '),
                  c.after);
    }
}

// Another program's plain change of a purchase line's goods leaves the batch where it stood while the line's
// quantities move the item (or, for a line inserted, moves nothing), and in books kept by batch number the
// stock by batch number counts what the line brought before: such a change marks the books for the stock
// correction, under every method of keeping stock, which puts the batch, its twin and the item where the
// lines now put them. 30 bought as C1 on 01/04 and 10 as C2 on 02/04 (twins too), 10 sold from C1 on 03/04,
// counted: C1 20, C2 10, the item 30 on both sides, by number "C1 50: 30 in, 10 out". Then, on side A
// alone or on both sides: C1's quantity made 40 (40 − 10 = 30 left, the item 40), 5 free added (35 − 10 = 25,
// the item 35), 2 received short (28 − 10 = 18, the item 28); C2 deleted (the item 20, no row for C2 by
// number); a line C3 of 5 inserted (the item 35; side B 35 only where its twin is inserted too, else 30).
// The twin holds what its line holds. C1's price made 60, or C2's number made C9, moves no figure but the
// label of the stock by batch number, and marks only books kept by batch number (guards).
TEST_F(StockRebuild, APurchaseLinesGoodsChangedByAnotherProgramAreCountedOnEveryRoad) {
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const auto key_of_copy = [&](int batch, const std::string& changes, bool with_twin) {
        const int key = db.value<int>("SELECT MAX(p_rec_no) + 1 FROM purch1");
        for (const std::string table : {"purch1", "bpurch1"}) {
            if (table == "bpurch1" && !with_twin)
                break;
            db.exec("CREATE TEMPORARY TABLE copied SELECT * FROM " + table + " WHERE p_rec_no = ?", {batch});
            db.exec("UPDATE copied SET p_rec_no = ?, online_status = NULL, " + changes, {key});
            db.exec("INSERT INTO " + table + " SELECT * FROM copied");
            db.exec("DROP TEMPORARY TABLE copied");
        }
        return key;
    };
    struct Change {
        const char* name;
        std::function<void(int c1, int c2, bool both_sides)> make;
        bool only_by_number; ///< a change that moves no figure but the stock by batch number's label
        const char* after;   ///< C1 as left, the item on both sides
        const char* by_number;
    };
    const auto on = [&](const std::string& set) {
        return [this, set](int c1, int, bool both_sides) {
            db.exec("UPDATE purch1 SET " + set + " WHERE p_rec_no = ?", {c1});
            if (both_sides)
                db.exec("UPDATE bpurch1 SET " + set + " WHERE p_rec_no = ?", {c1});
        };
    };
    const Change changes[] = {
        {"the quantity made 40", on("quantity = 40"), false, "30|30 40|40", "C1|50|40|10 C2|50|10|0"},
        {"5 free added", on("free = '5'"), false, "25|25 35|35", "C1|50|35|10 C2|50|10|0"},
        {"2 received short", on("short_qnt = '2'"), false, "18|18 28|28", "C1|50|28|10 C2|50|10|0"},
        {"the printed price made 60", on("mrp = 60"), true, "20|20 30|30", "C1|60|30|10 C2|50|10|0"},
        {"the second line's number made C9",
         [this](int, int c2, bool both_sides) {
             for (const std::string table : {"purch1", "bpurch1"})
                 if (table == "purch1" || both_sides)
                     db.exec("UPDATE " + table + " SET batch = 'C9' WHERE p_rec_no = ?", {c2});
         },
         true, "20|20 30|30", "C1|50|30|10 C9|50|10|0"},
        {"a second line deleted",
         [this](int, int c2, bool) { db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {c2}); }, false,
         "20|20 20|20", "C1|50|30|10"},
        {"a line inserted",
         [this, &key_of_copy](int c1, int, bool both_sides) {
             key_of_copy(c1, "batch = 'C3', quantity = 5, stock = 5, stock1 = 5", both_sides);
         },
         false, "20|20 35|35", "C1|50|30|10 C2|50|10|0 C3|50|5|0"},
    };
    int round = 0;
    for (const Change& change : changes)
        for (const int method : {0, 6, batch_wise_stock})
            for (const bool both_sides : {false, true}) {
                const bool deleting = QString(change.name).contains("deleted");
                SCOPED_TRACE(QString("%1, method %2%3")
                                 .arg(change.name)
                                 .arg(method)
                                 .arg(both_sides ? ", both sides" : "")
                                 .toStdString());
                db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
                const int item = books.item("Cobalt " + QString::number(++round), {{"under", maker}});
                const int c1 = buy(item, "2025-04-01", 30, 20, "C1");
                const int c2 = buy(item, "2025-04-02", 10, 20, "C2");
                const int sold = sale(item, "2025-04-03", 10).from(c1).save().lines[0];
                check();
                db.exec("UPDATE schema_version SET correct_stock = 0");
                change.make(c1, c2, both_sides);
                const bool marked = change.only_by_number ? method == batch_wise_stock : true;
                // A deleted line takes its goods off its item and its twin: only the stock by batch number
                // stands apart.
                EXPECT_EQ(correct_marked_stock(company.year()),
                          deleting ? method == batch_wise_stock : marked);
                QString side_b = QString(change.after).section(' ', 1);
                if (QString(change.name).contains("inserted") && !both_sides)
                    side_b = "35|30";
                const QString c2_left = deleting ? "" : " " + left(c2);
                const QString twin = row("stock", "bpurch1 WHERE p_rec_no = " + std::to_string(c1));
                QStringList figures{draws(sold), left(c1) + c2_left, twin, of_item(item)};
                const QString c1_left = QString(change.after).section(' ', 0, 0);
                QStringList expected{"C1|10", c1_left + (deleting ? "" : " 10|10"),
                                     c1_left.section('|', 0, 0), side_b};
                if (method == batch_wise_stock) {
                    figures << row("batch, mrp, rcvd_qnt, sale_qnt",
                                   "batch_stock WHERE item_code = " + std::to_string(item) +
                                       " AND rcvd_qnt <> 0 ORDER BY batch, mrp");
                    expected << change.by_number;
                }
                EXPECT_EQ(figures.join(' '), expected.join(' '));
            }
}

// A sale drawn on two batches of its number whose purchases then gave them other prices keeps both draws on
// every road: the goods that it took bear those prices. C1 bought 15 on 01/04 and 15 on 02/04 at MRP 50, 20
// sold at 50 on 03/04 (15 from the first, 5 from the second), the two then priced 60 and 70: the sale C1 15
// and C1 5, the first batch empty, the second 10, the item 10 on both sides, by batch number C1 at 60 15 in
// and 15 out, C1 at 70 15 in and 5 out. With the second alone priced 70 the same, C1 at 50 15 in and 15 out
// (the 5 drawn at 70 went back into its batch, which held 15, and the item stood at 10 on side A and 15 on
// side B).
TEST_F(StockRebuild, ASaleDrawnOnTwoBatchesGivenOtherPricesKeepsBoth) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {batch_wise_stock});
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    for (const auto& [item_name, first_mrp, second_mrp] :
         {std::tuple("Copper", 60, 70), {"Nickel", 50, 70}}) {
        SCOPED_TRACE(first_mrp);
        const int item = books.item(item_name);
        const int first = buy(item, "2025-04-01", 15, 20, "C1");
        const int second = buy(item, "2025-04-02", 15, 20, "C1");
        const int sold = sale(item, "2025-04-03", 20).from(first, 15).from(second, 5).save().lines[0];
        for (const auto& [batch, mrp] : {std::pair{first, first_mrp}, std::pair{second, second_mrp}})
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET mrp = ? WHERE p_rec_no = ?", {mrp, batch});
        const auto figures = [&] {
            return (QStringList{draws(sold), left(first), left(second), of_item(item)} +
                    rows("batch, mrp, rcvd_qnt, sale_qnt",
                         "batch_stock WHERE item_code = " + std::to_string(item) + " ORDER BY mrp"))
                .join(' ');
        };
        const QString expected =
            QString("C1|15 C1|5 0|0 10|10 10|10 C1|%1|15|15 C1|%2|15|5").arg(first_mrp).arg(second_mrp);
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(figures(), expected) << "after the correction that the change marks";
        check();
        EXPECT_EQ(figures(), expected) << "after a second";
        regenerate();
        EXPECT_EQ(figures(), expected) << "after a regenerate";
        for (const QDate from : {QDate(2025, 4, 1), QDate(2025, 4, 3)}) {
            db::Transaction transaction(db);
            regenerate_items_in_place(company.year(), {item}, from);
            transaction.commit();
            EXPECT_EQ(figures(), expected)
                << "after a redraw from " << from.toString(Qt::ISODate).toStdString();
        }
    }
}

// By batch number a write-off takes the goods of the batch that it names (first, or for an item kept by
// item by the rules), and seeks the rest by its own number and price: its stored draw on the named batch,
// which bears another price, does not send the rest after that price, so a regenerate draws it alike
// whether that draw was stored or not.
TEST_F(StockRebuild, AWriteOffDrawnOnTheBatchItNamesAtAnotherPriceSeeksTheRestAtItsOwn) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {batch_wise_stock});
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    for (const auto& [name, by_item] : {std::pair("Copper", "N"), {"Nickel", "Y"}}) {
        SCOPED_TRACE(std::string("kept by item: ") + by_item);
        const int item = books.item(name);
        db.exec("UPDATE product1 SET cum_stk = ? WHERE item_code = ?", {by_item, item});
        const int named = buy(item, "2025-04-01", 3, 20, "C1");
        const int own = buy(item, "2025-04-01", 10, 20, "C1");
        for (const char* table : {"purch1", "bpurch1"})
            db.exec(std::string("UPDATE ") + table + " SET mrp = 40 WHERE p_rec_no = ?", {named});
        sale(item, "2025-04-02", 3).batch("C1", "122027", 40).from(named, 3).save();
        // Written off while the named batch still seemed to hold its goods: drawn on it whole.
        const int broken = written_off(item, "2025-04-03", 4, "C1", named);
        const auto figures = [&] {
            return (QStringList{draws(broken, 'R'), left(named), left(own)} +
                    rows("batch, mrp, rcvd_qnt, sale_qnt",
                         "batch_stock WHERE item_code = " + std::to_string(item) + " ORDER BY mrp"))
                .join(' ');
        };
        // 3 of 40 sold empty the named batch; the 4 written off come out of the 10 at 50: 6 left.
        const QString expected = "C1|4 0|0 6|6 C1|40|3|3 C1|50|10|4";
        regenerate();
        EXPECT_EQ(figures(), expected) << "after a regenerate";
        regenerate();
        EXPECT_EQ(figures(), expected) << "after a second";
        check();
        EXPECT_EQ(figures(), expected) << "after a check";
    }
}

TEST_F(StockRebuild, AnItemIsRebuiltAlone) {
    const int iron = books.item("Iron");
    const int zinc_line = sold(zinc, "2025-04-15", 4);
    const int iron_line = sold(iron, "2025-04-15", 4);
    buy(zinc, "2025-04-01", 10, 20);
    buy(iron, "2025-04-01", 10, 20);
    spoil_totals();

    cor_stk(company.year(), {.lregen = false, .items = {zinc}});

    EXPECT_EQ(draws(zinc_line) + ' ' + draws(iron_line), "B1|4 -|4");
    EXPECT_EQ(of_item(zinc) + ' ' + of_item(iron), "6|6 99|99");
    EXPECT_EQ(mark(), "");
    EXPECT_EQ(rows("1", "delete_log WHERE table_name = 'c_order3'").size(), 1);
}

/// A rebuild of zinc, or of all items but iron, which the rebuild reads in another way.
struct SomeItemsRebuilt : StockRebuild, testing::WithParamInterface<bool> {};

// A rebuild of some items draws all their lines again but rewrites only the lines that change: the line that
// came out the same keeps its key and its mark for the online copy, and the draws of other items on their own
// batches stay as they are, right or wrong (one on a batch of the items rebuilt takes its item along:
// `AnItemCorrectedAloneTakesWithItTheItemsThatItsDrawsCross`). The new draws are numbered above every key,
// and the one that went is journalled.
TEST_P(SomeItemsRebuilt, WritingOnlyTheirLinesThatChange) {
    const int iron = books.item("Iron");
    books.item("Tin");
    const int a = buy(zinc, "2025-04-02", 10, 20, "A");
    const int b = buy(zinc, "2025-04-03", 10, 20, "B");
    const int i = buy(iron, "2025-04-01", 10, 20, "I");
    const int changed = sold(zinc, "2025-04-10", 15);
    const int same = sold(zinc, "2025-04-11", 2);
    const int other = sold(iron, "2025-04-05", 3);
    db.exec("DELETE FROM c_order3");
    db.exec("DELETE FROM delete_log");
    const auto stored = [&](int key, int line, int batch, int quantity, const char* mark = nullptr) {
        books.insert("c_order3", {{"auto_id", key},
                                  {"rec_type", 'S'},
                                  {"s_rec_no", line},
                                  {"p_rec_no", batch},
                                  {"quantity", quantity},
                                  {"online_status", mark ? db::Value(mark) : db::Value()}});
    };
    stored(1, changed, b, 15, "I");
    stored(2, same, b, 2, "I");
    stored(3, other, i, 1);

    regenerate(GetParam() ? db.all<int>("SELECT item_code FROM product1 WHERE item_code <> ?", {iron})
                          : std::vector{zinc});

    EXPECT_THAT(
        rows("auto_id, s_rec_no, COALESCE(p.batch, '-'), d.quantity, COALESCE(d.online_status, 'none')",
             "c_order3 d LEFT JOIN purch1 p USING (p_rec_no) ORDER BY auto_id"),
        ElementsAre(QString("2|%1|B|2|I").arg(same), QString("3|%1|I|1|none").arg(other),
                    QString("4|%1|A|10|none").arg(changed), QString("5|%1|B|5|none").arg(changed)));
    EXPECT_EQ(left(a) + ' ' + left(b), "0|0 3|3");
    EXPECT_THAT(rows("p_key, key_value", "delete_log WHERE table_name = 'c_order3'"),
                ElementsAre("AUTO_ID|1"));
}

INSTANTIATE_TEST_SUITE_P(StockRebuild, SomeItemsRebuilt, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Most" : "One";
                         });

TEST_F(StockRebuild, TheCheckKeepsWhatFitsAndReplacesTheRest) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int b = buy(zinc, "2025-04-02", 10, 20, "B");
    const int fits = sale(zinc, "2025-04-10", 8).from(b).save().lines[0];
    spoil_totals();
    check();
    EXPECT_EQ(draws(fits) + ' ' + of_item(zinc) + ' ' + mark(), "B|8 12|12 ");

    const int misfit = sale(zinc, "2025-04-11", 6).from(a, 1).from(b, 5).save().lines[0];
    const int bare = sold(zinc, "2025-04-12", 2);
    db.exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {bare});
    const int last_year = books.purchase_return(supplier, "2025-03-01").line(zinc, 1, 20).save().lines[0];
    check();

    EXPECT_THAT((QStringList{draws(fits), draws(misfit), draws(bare), draws(last_year, 'R')}),
                ElementsAre("B|8", "A|6", "A|2", ""));
    EXPECT_EQ(left(a) + ' ' + left(b) + ' ' + mark(), "2|2 2|2 Y");
}

// A line of nothing that another program left with a draw of 3 on no batch: the check takes that draw away
// after the replay, when the batch that held 10 on the line's day has gone to a later sale, and draws
// nothing in its place. A second check leaves the line with no draws, as the first did, where it drew it at
// its own place, on the 10 then there, for nothing.
TEST_F(StockRebuild, ALineOfNothingStaysWithoutDrawsCheckAfterCheck) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int nothing = sold(zinc, "2025-04-05", 0);
    db.exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {nothing});
    db.insert("c_order3", {{"rec_type", "S"}, {"s_rec_no", nothing}, {"p_rec_no", 0}, {"quantity", 3}});
    const int later = sold(zinc, "2025-04-10", 10);
    const auto figures = [&] {
        return "[" + draws(nothing) + "] " + draws(later) + ' ' + left(a) + ' ' + of_item(zinc);
    };
    expect_checks_keep(figures, "[] A|10 0|0 0|0");
}

TEST_F(StockRebuild, SerialsEstimatesAndBatchlessLinesGoTheirOwnWayAlsoOneByOne) {
    buy(zinc, "2025-04-01", 10, 20, "A");
    const int b = buy(zinc, "2025-04-02", 10, 20, "B");
    const auto lines = books.sale(party, "2025-04-10")
                           .line(zinc, 5, 30)
                           .estimate()
                           .line(zinc, 11, 30)
                           .estimate()
                           .set_line("batch", "ESTIMATE")
                           .line(zinc, 1, 30)
                           .estimate()
                           .set_line("not_ef_stk", 'A')
                           .save()
                           .lines;
    const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", b}, {"stock", 'Y'}});
    books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", b}, {"stock", 'N'}});
    books.insert("purch2",
                 {{"ent_type", 'S'}, {"p_rec_no", serial}, {"serial_no", QString("*$%1").arg(lines[0])}});
    const auto outcome = [&] {
        return QStringList{draws(lines[0]), draws(lines[1]), left(b),
                           row("batch", "c_order1 WHERE s_rec_no = " + std::to_string(lines[1])),
                           row("stock", "purch2 WHERE ent_type = 'P' ORDER BY pp_rec_no")};
    };

    db.exec("DELETE FROM c_order3");
    const Year year = company.year();
    const OutgoingLine line{.item_code = zinc, .date = day("2025-04-10"), .s_qnt = 11, .batch = "ESTIMATE"};
    for (const int key : {lines[0], lines[1]}) {
        OutgoingLine one = line;
        one.rec_no = key;
        fail_each_statement(db, [&] { EXPECT_EQ(prec_in_c3(year, one), 0); });
    }
    EXPECT_THAT(outcome(), ElementsAre("B|1", "A|10 B|1", "8|8", "B", "N N"));

    db.exec("UPDATE c_order1 SET batch = 'ESTIMATE' WHERE s_rec_no = ?", {lines[1]});
    regenerate();
    EXPECT_THAT(outcome(), ElementsAre("B|1", "A|10 B|1", "8|8", "B", "N Y"));
    EXPECT_EQ(draws(lines[2]), "-|1");
}

/// A billed line that waited for a batch names the one it is given on its side-B copy too, in a regenerate
/// and when the line alone is drawn; a copy that names a batch of its own keeps it.
TEST_F(StockRebuild, AWaitingLineGivenABatchNamesItOnBothSides) {
    buy(zinc, "2025-04-01", 20, 20, "B1");
    const auto lines = books.sale(party, "2025-04-10")
                           .line(zinc, 5, 30)
                           .estimate()
                           .set_line("batch", "ESTIMATE")
                           .line(zinc, 3, 30)
                           .estimate()
                           .set_line("batch", "ESTIMATE")
                           .save()
                           .lines;
    const std::string both = "IN (" + std::to_string(lines[0]) + ", " + std::to_string(lines[1]) + ")";
    const auto batches = [&] {
        return row("GROUP_CONCAT(batch ORDER BY s_rec_no)", "c_order1 WHERE s_rec_no " + both) + ' ' +
               row("GROUP_CONCAT(batch ORDER BY s_rec_no)", "bsales1 WHERE s_rec_no " + both);
    };
    const auto waiting_again = [&] {
        db.exec("UPDATE c_order1 SET batch = 'ESTIMATE' WHERE s_rec_no " + both);
        db.exec("UPDATE bsales1 SET batch = IF(s_rec_no = ?, 'ESTIMATE', 'X9') WHERE s_rec_no " + both,
                {lines[0]});
    };
    ASSERT_EQ(batches(), "ESTIMATE,ESTIMATE ESTIMATE,ESTIMATE");

    waiting_again();
    regenerate();
    EXPECT_EQ(batches(), "B1,B1 B1,X9");

    waiting_again();
    db.exec("DELETE FROM c_order3");
    const OutgoingLine line{.item_code = zinc, .date = day("2025-04-10"), .s_qnt = 5, .batch = "ESTIMATE"};
    for (const int key : lines) {
        OutgoingLine one = line;
        one.rec_no = key;
        prec_in_c3(company.year(), one);
    }
    EXPECT_EQ(batches(), "B1,B1 B1,X9");
}

TEST_F(StockRebuild, ASerialLineIsDrawnAgainAtItsOwnDateSoASecondCheckKeepsTheBooks) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int returned = books.purchase_return(supplier, "2025-04-05").line(zinc, 1, 20).save().lines[0];
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    books.insert("purch2",
                 {{"ent_type", 'R'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(returned)}});
    db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE rec_type = 'R' AND s_rec_no = ?", {returned});
    const int later = sale(zinc, "2025-04-10", 10).from(a).save().lines[0];
    const auto outcome = [&] {
        return QStringList{draws(returned, 'R'), draws(later), left(a), of_item(zinc, "stock_qnt")};
    };

    // The serial's pack leaves batch A on 5 April, before the sale of 10 packs, which then finds only 9.
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|1", "A|9 -|1", "0|0", "0"));
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|1", "A|9 -|1", "0|0", "0"));
    EXPECT_EQ(row("stock", "purch2 WHERE ent_type = 'P'"), "N");
}

// A pack sold under its serial is held for its line from the start: a line before it without a serial finds
// the batch without that pack, so the batch never stands below nothing for it, and the check, which draws
// the earlier line again after the serial's line took its pack, gives it the same.
TEST_F(StockRebuild, APackSoldUnderItsSerialIsNoEarlierLinesToTake) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    const int earlier = sold(zinc, "2025-04-05", 12);
    const int serial = sold(zinc, "2025-04-10", 1);
    books.insert("purch2",
                 {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(serial)}});
    const auto outcome = [&] {
        return QStringList{draws(earlier), draws(serial), left(a), of_item(zinc, "stock_qnt, bstock_qnt")};
    };

    // 10 bought, 1 of them held for the serial: the sale of 12 gets 9 and waits for 3.
    const QStringList held{"A|9 -|3", "A|1", "0|0", "0|0"};
    regenerate();
    EXPECT_EQ(outcome(), held);
    check();
    EXPECT_EQ(outcome(), held);
    check();
    EXPECT_EQ(outcome(), held);
    EXPECT_EQ(row("stock", "purch2 WHERE ent_type = 'P'"), "N");
}

TEST_F(StockRebuild, AVehicleStaysWithItsSale) {
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    buy(scooter, "2025-04-01", 1, 500, "V1");
    buy(scooter, "2025-04-02", 1, 500, "V2");
    const int third = buy(scooter, "2025-04-03", 1, 500, "V3");
    const int named = sale(scooter, "2025-04-10", 1).from(third).set("sale_type", 'V').save().lines[0];
    const int bare = sale(scooter, "2025-04-11", 1).set("sale_type", 'V').save().lines[0];
    db.exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {bare});

    for (const std::vector<int>& items : {std::vector<int>{}, {scooter}}) {
        regenerate(items);
        EXPECT_EQ(draws(named) + ' ' + draws(bare), "V3|1 V1|1");
        // A vehicle sold, with or without its draw, takes its loose unit out too.
        EXPECT_EQ(row("stock, stock1", "purch1 ORDER BY batch") + ' ' +
                      of_item(scooter, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn"),
                  "0|0 1|1 0|0 1|1|1|1");
    }
}

/// A vehicle sold from the batch its clerk picked, which another program then empties or puts in transit,
/// stands where the statement closes it on every road, the sale keeping its vehicle: V1 and V2 bought, V1
/// sold on 10/04. V1's line made to bring nothing (its quantity 0, or its one vehicle received short) leaves
/// V1 at 0 − 1 = −1 and the scooters at 1 − 1 = 0; V1 moved to the annexe on 05/04 and sold there, the move
/// then cut to nothing, leaves V1 its 1, the annexe's batch −1 and the scooters 1; V1 made a line of no
/// purchase that brings nothing stands at −1 and the scooters at 0 (the rebuild left it at 0, and 1); V1 put
/// in transit after its sale still holds 1 − 1 = 0, and the scooters V2's 1 (the rebuild gave V1 back its
/// vehicle: 1, and 2).
TEST_F(StockRebuild, AVehicleSoldFromABatchLaterEmptiedOrPutInTransitStandsWhereTheStatementClosesIt) {
    struct Shape {
        const char* name;
        bool moved;
        const char* change;
        const char* sold_batch; ///< what the batch sold from holds, in packs and in loose units alike
        const char* scooters;
    };
    for (const Shape& shape : std::vector<Shape>{
             {"no quantity", false, "UPDATE %1 SET quantity = 0 WHERE p_rec_no = :b", "-1", "0|0"},
             {"received short", false, "UPDATE %1 SET short_qnt = 1 WHERE p_rec_no = :b", "-1", "0|0"},
             {"its move cut to nothing", true, "UPDATE gud_tran SET quantity = 0 WHERE t_rec_no = :m", "-1",
              "1|1"},
             {"of no purchase", false, "UPDATE %1 SET pno = 0, quantity = 0 WHERE p_rec_no = :b", "-1",
              "0|0"},
             {"put in transit", false, "UPDATE %1 SET in_transit = 'Y' WHERE p_rec_no = :b", "0", "1|1"}}) {
        SCOPED_TRACE(shape.name);
        db.exec("DELETE FROM c_order3");
        db.exec("DELETE FROM c_order1");
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM gud_tran");
        db.exec("DELETE FROM purch1");
        db.exec("DELETE FROM bpurch1");
        const int scooter = books.item(QString("Scooter ") + shape.name, {{"prd_type", 'V'}});
        const int first = buy(scooter, "2025-04-01", 1, 500, "V1");
        buy(scooter, "2025-04-02", 1, 500, "V2");
        int sold_from = first;
        int move = 0;
        if (shape.moved) {
            move = books.transfer(books.godown("Annexe"), "2025-04-05")
                       .line(scooter, 1)
                       .from(first)
                       .batch("V1", "122027", 50)
                       .save()
                       .lines[0];
            sold_from = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
        }
        const int line = sale(scooter, "2025-04-10", 1).from(sold_from).set("sale_type", 'V').save().lines[0];
        // Another program's statement, on the line and its twin.
        const QString change = QString(shape.change)
                                   .replace(":b", QString::number(sold_from))
                                   .replace(":m", QString::number(move));
        for (const char* lines : {"purch1", "bpurch1"})
            if (change.contains("%1") || lines == std::string("purch1"))
                db.exec(QString(change).replace("%1", lines).toStdString());
        for (const auto& correct : std::vector<std::function<void()>>{[&] { check(); }, [&] { regenerate(); },
                                                                      [&] { regenerate({scooter}); }}) {
            correct();
            EXPECT_EQ(draws(line), "V1|1");
            EXPECT_EQ(left(sold_from), QString("%1|%1").arg(shape.sold_batch));
            EXPECT_EQ(of_item(scooter), QString(shape.scooters));
            EXPECT_EQ(batch(sold_from).cl_qnt.std_text(), shape.sold_batch);
            EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
        }
    }
}

/// A vehicle that came short, or that a customer brought back on a return another program dated before the
/// year (its goods came back in the year before), brings nothing, and no correction puts it in stock: V1
/// bought on 01/04 and received short stands at 0; V2 sold on 05/04 and taken back into a batch of its own by
/// a return dated 20/03, the year before, leaves that batch empty. The scooters stand at 0 (the correction
/// gave each vehicle back its one: 1 and 1, the scooters 2).
TEST_F(StockRebuild, AVehicleThatBringsNothingIsPutInStockByNoCorrection) {
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    const int short_one = buy(scooter, "2025-04-01", 1, 500, "V1");
    for (const char* lines : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + lines + " SET short_qnt = 1 WHERE p_rec_no = ?", {short_one});
    const int sold = buy(scooter, "2025-04-02", 1, 500, "V2");
    const int line = sale(scooter, "2025-04-05", 1).from(sold).set("sale_type", 'V').save().lines[0];
    books.sale_return(party, "2025-04-08").line(scooter, 1, 500).set_line("sp_rec_no", line).save();
    const int back = db.value<int>("SELECT p_rec_no FROM purch1 WHERE rec_type = 'G'");
    db.exec("UPDATE return1 SET date = '20250320'");
    for (const auto& correct : std::vector<std::function<void()>>{[&] { check(); }, [&] { regenerate(); },
                                                                  [&] { regenerate({scooter}); }}) {
        correct();
        EXPECT_EQ(left(short_one) + ' ' + left(back), "0|0 0|0");
        EXPECT_EQ(of_item(scooter), "0|0");
        EXPECT_EQ(batch(short_one).cl_qnt.std_text(), "0");
        EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    }
}

/// A vehicle that stands on a purchase cancelled by another program, which left its lines unmarked, is none
/// that the replay may draw on, so no vehicle sale takes it either: the vehicle sold is the earliest one
/// there.
TEST_F(StockRebuild, AVehicleThatIsNotThereIsNotSold) {
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    const int cancelled = buy(scooter, "2025-04-01", 1, 500, "V1");
    const int bought = buy(scooter, "2025-04-02", 1, 500, "V2");
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {cancelled});
    const int bare = sale(scooter, "2025-04-11", 1).set("sale_type", 'V').save().lines[0];
    db.exec("DELETE FROM c_order3 WHERE s_rec_no = ?", {bare});

    for (const std::vector<int>& items : {std::vector<int>{}, {scooter}}) {
        regenerate(items);
        EXPECT_EQ(draws(bare) + ' ' + left(bought), "V2|1 0|0");
    }
}

TEST_F(StockRebuild, SerialsSoldWithoutAReplayedChoiceStaySold) {
    const int batch = buy(zinc, "2025-04-01", 3, 500);
    const auto serial = [&] {
        return books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", batch}, {"stock", 'N'}});
    };
    const int vehicle = sale(zinc, "2025-04-10", 1).set("sale_type", 'V').save().lines[0];
    books.insert("purch2",
                 {{"ent_type", 'S'}, {"p_rec_no", serial()}, {"serial_no", QString("*$%1").arg(vehicle)}});
    books.insert(
        "oth_info",
        {{"ent_type", "SLSR"}, {"src_rec_no", sold(zinc, "2025-04-11", 1)}, {"data_code", serial()}});
    serial();

    for (const std::vector<int>& items : {std::vector{zinc}, {}}) {
        regenerate(items);
        EXPECT_EQ(row("stock", "purch2 WHERE ent_type = 'P' ORDER BY pp_rec_no"), "N N Y");
    }
}

TEST_F(StockRebuild, BrokenStockIsWhatCameInLessWhatWentOn) {
    books.customer_breakage(party, "2025-04-10").line(zinc, 8, 30).free(2).save();
    books.customer_breakage(party, "2025-03-10").line(zinc, 50, 30).save();
    books.self_breakage("2025-04-10").line(zinc, 4, 30).save();
    sale(zinc, "2025-04-11", 9).line(zinc, 3, 30).returned().broken().save();
    books.damage_return(supplier, "2025-04-12").line(zinc, 5, 20).save();
    spoil_totals();
    regenerate();
    EXPECT_EQ(of_item(zinc, "brk_stock"), "12");
}

/// Goods that a customer brings back broken are broken stock whether they come on a return of their own or
/// inside a bill, and a rebuild keeps them. Box 10, 20 bought: a bill of 9 takes 3 back broken (3), a sale
/// return takes 4 back broken (4) and 2 sound, a retail one 1 box and 5 units broken (1.5), and 2 are broken
/// here (2): 10.5 broken. Cancelled, a sale return of 5 broken and a self breakage of 1 bring none. Saleable:
/// 20 - 9 + 2 - 2 = 11.
TEST_F(StockRebuild, GoodsBroughtBackBrokenOnASaleReturnStayBrokenStock) {
    db.exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
    buy(zinc, "2025-04-01", 20, 20);
    sale(zinc, "2025-04-02", 9).line(zinc, 3, 30).returned().broken().save();
    books.sale_return(party, "2025-04-03").line(zinc, 4, 30).broken().line(zinc, 2, 30).save();
    books.sale_return(party, "2025-04-04").retail().line(zinc, 5, 3).set_line("case_qnt", 1).broken().save();
    books.self_breakage("2025-04-05").line(zinc, 2, 20).save();
    books.cancel(books.sale_return(party, "2025-04-06").line(zinc, 5, 30).broken().save());
    books.cancel(books.self_breakage("2025-04-07").line(zinc, 1, 20).save());
    EXPECT_EQ(of_item(zinc, "stock_qnt, brk_stock"), "11|10.5");
    for (const bool regenerates : {true, false}) {
        spoil_totals();
        cor_stk(company.year(), {.lregen = regenerates});
        EXPECT_EQ(of_item(zinc, "stock_qnt, brk_stock"), "11|10.5") << regenerates;
    }
}

/// Goods sent back broken leave the broken stock, not the shelf, on a purchase return as inside a purchase
/// bill, and a rebuild keeps them so. 20 bought and 6 brought back broken by a customer; a purchase return
/// sends back 3 sound and 2 broken, a bill of 5 sends 1 broken back inside it, and a cancelled return 1
/// broken: saleable 20 + 5 - 3 = 22, broken 6 - 2 - 1 = 3. Stock kept by batch number takes out only the 3.
TEST_F(StockRebuild, GoodsSentBackBrokenLeaveTheBrokenStock) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto batch_a = [&](samples::Entry entry) { return entry.batch("A", "122027", 50).save(); };
    batch_a(books.purchase(supplier, "2025-04-01").line(zinc, 20, 20));
    books.customer_breakage(party, "2025-04-02").line(zinc, 6, 20).save();
    const auto back = batch_a(books.purchase_return(supplier, "2025-04-03")
                                  .line(zinc, 3, 20)
                                  .batch("A", "122027", 50)
                                  .line(zinc, 2, 20)
                                  .broken());
    batch_a(books.purchase(supplier, "2025-04-04")
                .line(zinc, 5, 20)
                .batch("A", "122027", 50)
                .line(zinc, 1, 20)
                .returned()
                .broken());
    books.cancel(batch_a(books.purchase_return(supplier, "2025-04-05").line(zinc, 1, 20).broken()));
    EXPECT_EQ(of_item(zinc, "stock_qnt, brk_stock"), "22|3");
    for (const bool regenerates : {true, false}) {
        spoil_totals();
        cor_stk(company.year(), {.lregen = regenerates});
        EXPECT_EQ(of_item(zinc, "stock_qnt, brk_stock"), "22|3") << regenerates;
        EXPECT_EQ(draws(back.lines[1], 'R'), "") << regenerates;
        EXPECT_THAT(rows("batch, rcvd_qnt, sale_qnt", "batch_stock"), ElementsAre("A|25|3")) << regenerates;
    }
}

/// Box 10, 20 bought, and a retail self breakage of 1 box and 5 loose units whose draw names only the 5
/// units, as a line saved before its boxes were drawn: the item holds 20 - 5 / 10 = 19.5 against a broken
/// stock of 1.5. The upgrade marks such books for a correction, and the one that their opening runs draws the
/// line again in full: 20 - 15 / 10 = 18.5, in the batch (185 loose units) and the item, with the broken
/// stock at 1.5. Once it draws in full the books are not marked, and a second check keeps its draw.
TEST_F(StockRebuild, AnOlderRetailBreakageTakesItsWholeBoxesOutOfStockAtTheOpeningAfterTheUpgrade) {
    db.exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
    const int batch = buy(zinc, "2025-04-10", 20, 20);
    const int broken =
        books.self_breakage("2025-04-22").retail().line(zinc, 5, 2).set_line("case_qnt", 1).save().lines[0];
    db.exec("UPDATE c_order3 SET quantity = 5 WHERE rec_type = 'R' AND s_rec_no = ?", {broken});
    ASSERT_EQ(left(batch) + ' ' + of_item(zinc, "stock_qnt, brk_stock"), "19.5|195 19.5|1.5");

    const auto marked_by_the_upgrade = [&] {
        for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
            if (step.name.contains("whole_boxes_of_retail_breakage")) {
                db.exec("UPDATE schema_version SET version = ?, correct_stock = 0", {step.number - 1});
                step.run(db);
                return db.value<int>("SELECT correct_stock FROM schema_version");
            }
        ADD_FAILURE() << "no such step";
        return -1;
    };
    EXPECT_EQ(marked_by_the_upgrade(), 1);
    // What the opening of marked books runs.
    cor_stk(company.year(), {});
    EXPECT_EQ(draws(broken, 'R') + ' ' + left(batch) + ' ' + of_item(zinc, "stock_qnt, brk_stock"),
              "B1|15 18.5|185 18.5|1.5");
    EXPECT_EQ(marked_by_the_upgrade(), 0);
    const QString draw_row = row("auto_id", "c_order3 WHERE rec_type = 'R'");
    check();
    EXPECT_EQ(row("auto_id", "c_order3 WHERE rec_type = 'R'") + ' ' + left(batch), draw_row + " 18.5|185");
}

TEST_F(StockRebuild, BatchWiseStockSumsByNumberAndRoundedMrp) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int tablet = books.item("Tablet", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-01")
        .line(tablet, 10, 20)
        .free(1)
        .batch("A", "122027", "10.004")
        .set_line("wh_sl_rate", 25)
        .line(tablet, 5, 20)
        .batch("A", "122027", "10.001")
        .set_line("wh_sl_rate", 25)
        .save();
    books.transfer(books.godown("Annexe"), "2025-04-02").line(tablet, 2, 20).save();
    sale(tablet, "2025-04-03", 25).retail().save();
    books.purchase_return(supplier, "2025-04-04").line(tablet, 1, 20).save();
    for (const auto& [date, rate] : {std::pair("2025-04-06", 33), std::pair("2025-04-05", 31)})
        sale(tablet, date, 2, rate).estimate().batch("X", "012028", 40).save();
    books.purchase_return(supplier, "2025-04-07")
        .line(tablet, 1, 20)
        .estimate()
        .batch("X", "012028", 40)
        .save();

    regenerate();

    EXPECT_THAT(rows("auto_id, batch, mrp, wh_sl_rate, rcvd_qnt, sale_qnt", "batch_stock ORDER BY auto_id"),
                ElementsAre("1|A|10|25|16|3.5", "2|X|40|33|0|4", "3|X|40|33|0|1"));

    // One item's rows are replaced, and the others' and the numbering stay.
    books.insert("batch_stock", {{"item_code", zinc}, {"batch", "Z"}, {"rcvd_qnt", 7}});
    regenerate({tablet});
    EXPECT_THAT(rows("auto_id, batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY auto_id"),
                ElementsAre("4|Z|7|0", "5|A|16|3.5", "6|X|0|4", "7|X|0|1"));
}

/// A batch's row of stock by batch number counts what the batch brought in, as the saving of a return line
/// counts it and as the batch's own stock does: its short goods off, its loose units in packs. 10 packs of 10
/// bought, 2 of them short and 5 loose units besides: 10 - 2 + 0.5 = 8.5; a retail return of a box and 6
/// units brings 1.6 more, as its line saver counts it, 10.1 in all (a rebuild counted 10 and then 11).
TEST_F(StockRebuild, BatchWiseStockCountsWhatEachBatchBroughtIn) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int tablet = books.item("Tablet", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-01")
        .line(tablet, 10, 20)
        .batch("A", "122027", "10")
        .set_line("short_qnt", "2")
        .set_line("l_qnt", 5)
        .save();
    regenerate();
    EXPECT_EQ(row("batch, rcvd_qnt", "batch_stock"), "A|8.5");
    books.sale_return(party, "2025-04-05")
        .retail()
        .line(tablet, 6, 3)
        .batch("A", "122027", "10")
        .set_line("case_qnt", 1)
        .save();
    regenerate();
    EXPECT_EQ(row("batch, rcvd_qnt", "batch_stock"), "A|10.1");
}

/// A cancelled return brings nothing in and takes nothing out of a batch number's stock.
TEST_F(StockRebuild, BatchWiseStockLeavesOutCancelledReturns) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto batch_a = [&](samples::Entry entry) { return entry.batch("A", "122027", 50).save(); };
    batch_a(books.purchase(supplier, "2025-04-01").line(zinc, 10, 20));
    batch_a(sale(zinc, "2025-04-03", 4));
    batch_a(books.sale_return(party, "2025-04-04").line(zinc, 1, 30));
    books.cancel(batch_a(books.sale_return(party, "2025-04-05").line(zinc, 3, 30)));
    books.cancel(batch_a(books.purchase_return(supplier, "2025-04-06").line(zinc, 2, 20)));
    books.cancel(batch_a(books.self_breakage("2025-04-07").line(zinc, 1, 20)));

    regenerate();

    // 10 bought and 1 taken back came in; 4 were sold.
    EXPECT_THAT(rows("batch, rcvd_qnt, sale_qnt", "batch_stock"), ElementsAre("A|11|4"));
}

/// A purchase that another program cancels on its header alone brings nothing by batch number either, as it
/// brings nothing into its batch: 10 of A bought on 01/04 and cancelled so, 5 of A bought on 02/04, 8 of A
/// sold on 05/04. A received 5 and 8 went out, 3 short, which the year's carry takes for a shortfall (it
/// counted 15 received and nothing short).
TEST_F(StockRebuild, BatchWiseStockLeavesOutAPurchaseCancelledOnItsHeader) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto batch_a = [&](samples::Entry entry) { return entry.batch("A", "122027", 50).save(); };
    const int cancelled = batch_a(books.purchase(supplier, "2025-04-01").line(zinc, 10, 20)).lines[0];
    batch_a(books.purchase(supplier, "2025-04-02").line(zinc, 5, 20));
    batch_a(sale(zinc, "2025-04-05", 8));
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {cancelled});

    regenerate();

    EXPECT_THAT(rows("batch, rcvd_qnt, sale_qnt", "batch_stock"), ElementsAre("A|5|8"));
}

/// What goes back to a supplier leaves a batch number as it leaves the batch, inside a purchase bill too, and
/// a retail line sent back or broken counts its loose units with its whole boxes: 50 of A bought on 01/04
/// (boxes of 10); on 10/04 a purchase bill of 10 of B with 5 of A sent back inside it; on 12/04 a retail
/// purchase return of 1 box and 5 loose units of A, 1.5 packs; on 14/04 a retail self breakage of 1 box and 2
/// loose units, 1.2 packs. A stands at 50 − 5 − 1.5 − 1.2 = 42.3, as written and after a rebuild, and by
/// batch number 5 + 1.5 + 1.2 = 7.7 have gone out of its 50 (the bill's 5 counted nowhere and the loose units
/// as packs without their boxes: "A|50|7").
TEST_F(StockRebuild, BatchWiseStockCountsWhatGoesBackAsItsBatchesLoseIt) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int tablet = books.item("Tablet", {{"boxsize", 10}});
    const int a = buy(tablet, "2025-04-01", 50, 20, "A");
    books.purchase(supplier, "2025-04-10")
        .line(tablet, 10, 20)
        .batch("B", "122027", 50)
        .line(tablet, 5, 20)
        .from(a)
        .returned()
        .save();
    books.purchase_return(supplier, "2025-04-12")
        .retail()
        .line(tablet, 5, 2)
        .from(a)
        .set_line("case_qnt", 1)
        .save();
    books.self_breakage("2025-04-14").retail().line(tablet, 2, 2).from(a).set_line("case_qnt", 1).save();

    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "after a rebuild" : "as written");
        if (rebuilt)
            regenerate();
        EXPECT_EQ(left(a), "42.3|423");
    }
    EXPECT_THAT(rows("batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY auto_id"),
                ElementsAre("A|50|7.7", "B|10|0"));
}

/// Another program may date a return outside the books' year: the replay takes nothing out of a batch for
/// it, and the stock by batch number takes nothing out either.
TEST_F(StockRebuild, BatchWiseStockTakesNothingOutForAReturnOfAnotherYear) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int a = buy(zinc, "2025-04-01", 50, 20, "A");
    books.purchase_return(supplier, "2025-05-10").line(zinc, 2, 20).from(a).save();
    books.purchase_return(supplier, "2026-04-05").line(zinc, 5, 20).from(a).save();
    books.self_breakage("2025-03-20").line(zinc, 3, 20).from(a).save();
    const int cancelled = books.sale(party, "2025-06-01").line(zinc, 4, 30).from(a).save().key;
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {cancelled});
    regenerate();
    // By hand: 50 bought, 2 sent back within the year; the 5 sent back after it and the 3 broken before it
    // are not the year's, and a bill cancelled on its header by another program took nothing, so A stands
    // at 48 and has sent out 2.
    EXPECT_EQ(left(a).section('|', 0, 0), "48");
    EXPECT_THAT(rows("batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY auto_id"), ElementsAre("A|50|2"));
}

/// The stock by batch number follows the goods to the batches that they left or came back into. Kept by batch
/// number, MRPs not asked for: 50 of A and 20 of B bought at MRP 50; on 05/04 a bill of 6 naming A at MRP 55,
/// which no batch has, draws on A at 50; on 10/04 a conversion takes 10 into Iron, first in first out from A;
/// on 11/04 5 of A are moved to the annexe into a batch that another program named A at 55; on 12/04 a bill
/// of 8 of A, of which 4 come back on 15/04 on a line that names the bill and keeps no batch of its own. A
/// at 50 holds 50 − 6 − 10 − 5 − 8 + 4 = 25, A at 55 the 5 moved and B 20: by batch number A at 50 has
/// received 54 and sent out 29, and A at 55 received 5 (where the table had "50|8", and a row of A at 55
/// that sent out 6 and received none).
TEST_F(StockRebuild, BatchWiseStockFollowsTheGoodsToTheBatchesTheyLeftOrCameBackInto) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    const int a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int b = buy(zinc, "2025-04-02", 20, 20, "B");
    sale(zinc, "2025-04-05", 6).batch("A", "122027", 55).save();
    const int iron = books.item("Iron");
    books.conversion("2025-04-10").line(zinc, 10).from(a).line(iron, 10, 20).produced().save();
    const int line = books.transfer(books.godown("Annexe"), "2025-04-11")
                         .line(zinc, 5)
                         .from(a)
                         .batch("A", "122027", 55)
                         .save()
                         .lines[0];
    const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    const int sold = sale(zinc, "2025-04-12", 8).batch("A", "122027", 50).save().lines[0];
    back_without_a_batch(zinc, "2025-04-15", 4, sold);
    // Another program writes no batch for the goods brought back.
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    regenerate();

    EXPECT_EQ(left(a) + " " + left(moved) + " " + left(b), "25|25 5|5 20|20");
    EXPECT_THAT(rows("batch, mrp, rcvd_qnt, sale_qnt",
                     "batch_stock WHERE item_code = " + std::to_string(zinc) + " ORDER BY auto_id"),
                ElementsAre("A|50|54|29", "A|55|5|0", "B|50|20|0"));
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
}

/// Goods brought back without a batch of their own stand in the batches that their sale drew on from the
/// return's day, so a later line may take them: 30 bought as B1, 17 sold on 05/04, 5 of that sale brought
/// back on 10/04 (B1 18), then 18 sold on 15/04 from B1: B1 and the item hold 0, the later sale drawn
/// "B1|18".
TEST_F(StockRebuild, GoodsBroughtBackWithoutABatchOfTheirOwnMayBeDrawnAgainLater) {
    const int first = buy(zinc, "2025-04-01", 30, 20, "B1");
    const int sold = sale(zinc, "2025-04-05", 17).save().lines[0];
    back_without_a_batch(zinc, "2025-04-10", 5, sold);
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    check();
    EXPECT_EQ(left(first) + " " + of_item(zinc), "18|18 18|18");
    const int later = sale(zinc, "2025-04-15", 18).save().lines[0];
    const auto figures = [&] { return left(first) + " " + of_item(zinc) + " " + draws(later); };
    const QString wanted = "0|0 0|0 B1|18";
    EXPECT_EQ(figures(), wanted);
    expect_checks_keep(figures, wanted);
    regenerate();
    EXPECT_EQ(figures(), wanted);
    // A redraw from a day before the first sale, the return's day, or a day between the return and the later
    // sale.
    for (const QDate from : {QDate(2025, 4, 1), QDate(2025, 4, 10), QDate(2025, 4, 12)}) {
        SCOPED_TRACE(from.toString(Qt::ISODate).toStdString());
        db::Transaction transaction(db);
        regenerate_items_in_place(company.year(), {zinc}, from);
        transaction.commit();
        EXPECT_EQ(figures(), wanted);
    }
}

/// Goods brought back without a batch of their own are not there for a line of an earlier day, which a check
/// draws again after the replay: 10 bought as B1 on 01/04, all sold on 02/04, 5 more sold on 03/04 on no
/// batch, 3 of the first sale brought back on 05/04 and 1 sold on 06/04: B1 2, the sale of 03/04 "-|5",
/// after a regenerate and a check alike (a check drew the short sale again on the goods of 05/04:
/// "B1|2 -|3").
TEST_F(StockRebuild, GoodsBroughtBackWithoutABatchOfTheirOwnAreNotThereForAnEarlierDay) {
    const int first = buy(zinc, "2025-04-01", 10, 20, "B1");
    const int sold = sale(zinc, "2025-04-02", 10).save().lines[0];
    const int short_sale = sale(zinc, "2025-04-03", 5).save().lines[0];
    back_without_a_batch(zinc, "2025-04-05", 3, sold);
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    sale(zinc, "2025-04-06", 1).save();
    const auto figures = [&] { return left(first) + " " + draws(short_sale); };
    regenerate();
    EXPECT_EQ(figures(), "2|2 -|5");
    // A line drawn in part on no batch is drawn again by every check.
    for (int round = 0; round < 2; ++round) {
        check();
        EXPECT_EQ(figures(), "2|2 -|5");
    }
}

/// Kept by batch number: 4 of A bought; a bill of 10 of A draws 4 on A and 6 on no batch; 5 come back on a
/// line that names the bill and keeps no batch of its own. By the draws, 5 × 4 / 10 = 2 come back into A and
/// 3 beside the part that waits: A holds 2, and by batch number A received 4 + 2 and sent out 10 − 3 = 7
/// (where the table said "A|6|10", so that the year's carry took A as 4 short, not 1).
TEST_F(StockRebuild, BatchWiseStockTakesBackBesideAWaitingPartWhatCameBackOfIt) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int a = buy(zinc, "2025-04-01", 4, 20, "A");
    const int sold = sale(zinc, "2025-04-05", 10).batch("A", "122027", 50).save().lines[0];
    books.sale_return(party, "2025-04-15")
        .line(zinc, 5, 30)
        .set_line("sp_rec_no", sold)
        .set_line("p_rec_no", 0)
        .save();
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    regenerate();
    EXPECT_EQ(draws(sold), "A|4 -|6");
    EXPECT_EQ(left(a), "2|2");
    EXPECT_EQ(row("batch, rcvd_qnt, sale_qnt", "batch_stock"), "A|6|7");
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
}

/// By batch number the rules draw a line only on batches of its item and number, and of its MRP where MRPs
/// are asked for; a line without a number may take another number of its MRP, and a goods break-up and a
/// self breakage on the batch that it writes off may take any. A godown move keeps to its number and MRP and
/// never takes the batch that it made; a conversion, which names no number and no MRP, keeps to its item. The
/// items whose lines another program drew otherwise are the ones to correct.
TEST_F(StockRebuild, ByBatchNumberTheDrawsThatTheRulesNeverMakeNameTheirItems) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int iron = books.item("Iron");
    const int a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int b = buy(zinc, "2025-04-02", 20, 20, "B");
    const int iron_a = buy(iron, "2025-04-03", 20, 20, "A");
    const int annexe = books.godown("Annexe");
    const auto move = [&](int quantity, const QString& number, int mrp) -> samples::Entry {
        return books.transfer(annexe, "2025-04-07")
            .line(zinc, quantity)
            .set_line("batch", number)
            .set_line("mrp", mrp);
    };
    struct Case {
        const char* name;
        std::function<void()> write;
        bool flagged;
    };
    const Case cases[] = {
        {"a bill of A drawn on B",
         [&] { sale(zinc, "2025-04-05", 2).batch("A", "122027", 50).from(b).save(); }, true},
        {"a bill of A drawn on iron's A",
         [&] { sale(zinc, "2025-04-05", 2).batch("A", "122027", 50).from(iron_a).save(); }, true},
        {"a bill of A at 55 drawn on A at 50",
         [&] { sale(zinc, "2025-04-05", 2).batch("A", "122027", 55).from(a).save(); }, true},
        {"goods of A sent back from B",
         [&] { books.purchase_return(supplier, "2025-04-06").line(zinc, 2, 20).batch("A").from(b).save(); },
         true},
        {"a bill without a number drawn on B",
         [&] { sale(zinc, "2025-04-05", 2).batch("", "122027", 50).from(b).save(); }, false},
        {"a bill without a number at 55 drawn on B at 50",
         [&] { sale(zinc, "2025-04-05", 2).batch("", "122027", 55).from(b).save(); }, true},
        {"a bill of A drawn on A",
         [&] { sale(zinc, "2025-04-05", 2).batch("A", "122027", 50).from(a).save(); }, false},
        {"a goods break-up of A drawn on B",
         [&] { sale(zinc, "2025-04-05", 2).set("sale_type", "B").batch("A", "122027", 50).from(b).save(); },
         false},
        {"a write-off of B that names A",
         [&] {
             books.self_breakage("2025-04-06")
                 .line(zinc, 1, 20)
                 .batch("A")
                 .set_line("sp_rec_no", b)
                 .from(b)
                 .save();
         },
         false},
        {"a move of A drawn on B", [&] { move(2, "A", 50).from(b).save(); }, true},
        {"a move of A drawn on iron's A", [&] { move(2, "A", 50).from(iron_a).save(); }, true},
        {"a move of A at 55 drawn on A at 50", [&] { move(2, "A", 55).from(a).save(); }, true},
        {"a move without a number drawn on B", [&] { move(2, "", 50).from(b).save(); }, false},
        {"a move of A drawn on A", [&] { move(2, "A", 50).from(a).save(); }, false},
        {"a move drawn on the batch that it made",
         [&] {
             const int line = move(2, "A", 50).from(a).save().lines[0];
             db.exec("UPDATE c_order3 SET p_rec_no = (SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?) "
                     "WHERE rec_type = 'T' AND s_rec_no = ?",
                     {line, line});
         },
         true},
        {"a conversion of zinc drawn on iron's A",
         [&] {
             books.conversion("2025-04-07").line(zinc, 2).from(iron_a).line(iron, 2, 20).produced().save();
         },
         true},
        // A conversion names no MRP, so where MRPs are asked for the rules give it no batch that has one.
        {"a conversion of zinc drawn on B, which has an MRP",
         [&] { books.conversion("2025-04-07").line(zinc, 2).from(b).line(iron, 2, 20).produced().save(); },
         true},
    };
    for (const char* asked : {"Y", "N"}) {
        db.exec("UPDATE ask_field SET ask_mrp = ?", {asked});
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", MRPs asked: " + asked);
            for (const char* table : {"c_order", "return1", "gud_tran", "conv_stk"})
                db.exec(std::string("DELETE FROM ") + table);
            c.write();
            const bool by_mrp = std::string(c.name).find("at 55") != std::string::npos ||
                                std::string(c.name).find("has an MRP") != std::string::npos;
            EXPECT_EQ(items_drawn_against_the_rules(db), c.flagged && (asked == std::string("Y") || !by_mrp)
                                                             ? std::vector<int>{zinc}
                                                             : std::vector<int>{});
        }
    }
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    EXPECT_THAT(items_drawn_against_the_rules(db), IsEmpty()) << "kept otherwise";
}

/// A sale of type 'O' counts in no batch number, nor do the goods brought back beside its waiting part: 4 of
/// A bought; such a sale of 10 of A draws 4 on A and 6 on none, and 5 come back of it on a line that keeps no
/// batch of its own (2 into A, 3 beside the part); a bill of 3 of A then waits. By batch number A received
/// 4 + 2 and sent out the bill's 3 (where the 3 of the other sale came off the bill's: "A|6|0").
TEST_F(StockRebuild, BatchWiseStockTakesNothingBackBesideASaleItLeavesOut) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int a = buy(zinc, "2025-04-01", 4, 20, "A");
    const int left_out =
        sale(zinc, "2025-04-05", 10).batch("A", "122027", 50).set("sale_type", 'O').save().lines[0];
    sale(zinc, "2025-04-06", 3).batch("A", "122027", 50).save();
    books.sale_return(party, "2025-04-15")
        .line(zinc, 5, 30)
        .set_line("sp_rec_no", left_out)
        .set_line("p_rec_no", 0)
        .save();
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    regenerate();
    EXPECT_EQ(draws(left_out), "A|4 -|6");
    EXPECT_EQ(row("batch, rcvd_qnt, sale_qnt", "batch_stock"), "A|6|3");
    // A holds 4 − 4 + 2 = 2 with the bill's 3 waiting; the table leaves the 4 that the sale drew on A in A's
    // number and its 6 that waited out: 2 + 4 − 3 = 3.
    EXPECT_EQ(left(a), "2|2");
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
}

/// Another program drew a bill of 6 of zinc, batch A, on iron's batch A, and a check kept the draw (its
/// number and MRP fit): zinc's A holds 50, iron's A 20 − 6 = 14, and the stock by batch number counts the 6
/// under iron. A rebuild of every item draws the bill on zinc's A: zinc 44, iron 20, by batch number zinc
/// "A|50|6" and iron "A|20|0". Correcting either item alone now corrects the other with it and gives the
/// same (it left iron at 14 and "A|20|6" when zinc was corrected, and iron at 20 with the bill still drawn
/// on it and zinc at 50 when iron was). A writer that counts one item's stock by batch number counts both.
TEST_F(StockRebuild, AnItemCorrectedAloneTakesWithItTheItemsThatItsDrawsCross) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    const int line = sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0];
    const auto figures = [&] { return crossed_figures({iron, zinc_a, iron_a}); };
    const QString rebuilt = "44|44 20|20 44 20 1|A|50|6 0|A|20|0";
    for (const int corrected : {zinc, iron}) {
        SCOPED_TRACE(corrected == zinc ? "zinc corrected" : "iron corrected");
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {iron_a, line});
        check();
        ASSERT_EQ(figures(), "50|50 14|14 50 14 1|A|50|0 0|A|20|6") << "the draw as another program left it";
        // A writer of the item's lines counts its stock by batch number as the check did.
        rebuild_batch_stock(db, {.codes = {corrected}});
        EXPECT_EQ(figures(), "50|50 14|14 50 14 1|A|50|0 0|A|20|6");
        regenerate({corrected});
        EXPECT_EQ(figures(), rebuilt);
        EXPECT_EQ(draws(line), "A|6");
        regenerate();
        EXPECT_EQ(figures(), rebuilt) << "a rebuild of every item changes nothing";
    }
}

/// A writer's redraw of an item from a day takes the items that its draws cross too: zinc's A holds 50 and
/// iron's A 20, and another program drew a bill of 6 of zinc of 5 April on iron's A (zinc 50, iron 14).
/// Redrawing zinc from 1 April, as an export into these books does, gave zinc 44 but left iron at 14 with
/// nothing drawn on it; it now gives zinc 44 and iron 20, by batch number zinc "A|50|6" and iron "A|20|0",
/// as a rebuild of every item does; and so does redrawing iron from that day, or the whole year.
TEST_F(StockRebuild, AnItemRedrawnFromADayTakesWithItTheItemsThatItsDrawsCross) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    const int line = sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0];
    const auto figures = [&] { return crossed_figures({iron, zinc_a, iron_a}); };
    for (const auto& [redrawn, from] :
         {std::pair{zinc, QDate(2025, 4, 1)}, std::pair{iron, QDate(2025, 4, 1)}, std::pair{zinc, QDate()}}) {
        SCOPED_TRACE((redrawn == zinc ? "zinc from " : "iron from ") +
                     from.toString(Qt::ISODate).toStdString());
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {iron_a, line});
        check();
        ASSERT_EQ(figures(), "50|50 14|14 50 14 1|A|50|0 0|A|20|6") << "the draw as another program left it";
        db::Transaction transaction(db);
        stock::regenerate_items_in_place(company.year(), {redrawn}, from);
        transaction.commit();
        EXPECT_EQ(figures(), "44|44 20|20 44 20 1|A|50|6 0|A|20|0");
        EXPECT_EQ(draws(line), "A|6");
    }
}

/// The same holds for a line of another kind, and where only the draws that the redraw reads show the line
/// that crosses: another program drew a return of 5 of iron to its supplier on zinc's A (zinc 45, iron 20).
/// Redrawing zinc from 1 April, which replays no line of zinc, left the return on zinc's batch; redrawing
/// iron took the 5 from iron's A too, counting them twice. Either now gives zinc 50 and iron 15, zinc
/// "A|50|0" and iron "A|20|5", the return drawn on iron's A.
TEST_F(StockRebuild, AnItemRedrawnFromADayTakesBackAnotherItemsReturnDrawnOnItsBatch) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    const int returned = books.purchase_return(supplier, "2025-04-05")
                             .line(iron, 5, 20)
                             .batch("A", "122027", 50)
                             .save()
                             .lines[0];
    const auto figures = [&] {
        return crossed_figures({iron, zinc_a, iron_a}) + " " +
               row("p_rec_no = " + std::to_string(iron_a), "c_order3 WHERE rec_type = 'R'");
    };
    for (const int redrawn : {zinc, iron}) {
        SCOPED_TRACE(redrawn == zinc ? "zinc redrawn" : "iron redrawn");
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'R' AND s_rec_no = ?", {zinc_a, returned});
        check();
        ASSERT_EQ(figures(), "45|45 20|20 45 20 1|A|50|5 0|A|20|0 0")
            << "the draw as another program left it";
        db::Transaction transaction(db);
        stock::regenerate_items_in_place(company.year(), {redrawn}, QDate(2025, 4, 1));
        transaction.commit();
        EXPECT_EQ(figures(), "50|50 15|15 50 15 1|A|50|0 0|A|20|5 1");
    }
}

/// A redraw from a day sees another item's line of that day or later drawn on one of its items' batches
/// received before the day, which only the drawn batch shows. Zinc's A came on 1 April and iron's A on
/// 2 April, and a bill of 6 of zinc and a return of 5 of iron to the supplier, both of 10 May, stand on
/// their own items' batches: zinc 44, iron 15. Another program then drew the bill on iron's A (zinc 50,
/// iron 9) or the return on zinc's A (zinc 39, iron 20). Redrawing from 1 May the item whose batch holds the
/// draw left it as it stood, where a rebuild of every item puts the line back on its own item's batch; now
/// it gives zinc 44 and iron 15 too, as redrawing the line's own item from that day did already.
TEST_F(StockRebuild, AnItemRedrawnFromADayTakesBackAnotherItemsLaterLineDrawnOnItsEarlierBatch) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    const int bill = sale(zinc, "2025-05-10", 6).batch("A", "122027", 50).save().lines[0];
    const int returned = books.purchase_return(supplier, "2025-05-10")
                             .line(iron, 5, 20)
                             .batch("A", "122027", 50)
                             .save()
                             .lines[0];
    const auto figures = [&] { return crossed_figures({iron, zinc_a, iron_a}); };
    struct Case {
        const char* name;
        char kind;
        int line;
        int drawn_on;
        int redrawn;
        QString as_left;
        QString rebuilt;
    };
    // Each case keeps the other line on its own item's batch: the bill on zinc's A, the return on iron's A.
    const Case cases[] = {
        {"the bill on iron's A, iron redrawn", 'S', bill, iron_a, iron, "50|50 9|9 50 9 1|A|50|0 0|A|20|11",
         "44|44 15|15 44 15 1|A|50|6 0|A|20|5"},
        {"the bill on iron's A, zinc redrawn", 'S', bill, iron_a, zinc, "50|50 9|9 50 9 1|A|50|0 0|A|20|11",
         "44|44 15|15 44 15 1|A|50|6 0|A|20|5"},
        {"the return on zinc's A, zinc redrawn", 'R', returned, zinc_a, zinc,
         "39|39 20|20 39 20 1|A|50|11 0|A|20|0", "44|44 15|15 44 15 1|A|50|6 0|A|20|5"},
        {"the return on zinc's A, iron redrawn", 'R', returned, zinc_a, iron,
         "39|39 20|20 39 20 1|A|50|11 0|A|20|0", "44|44 15|15 44 15 1|A|50|6 0|A|20|5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        regenerate();
        ASSERT_EQ(figures(), c.rebuilt) << "each line on its own item's batch";
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = ? AND s_rec_no = ?",
                {c.drawn_on, QString(QChar(c.kind)), c.line});
        check();
        ASSERT_EQ(figures(), c.as_left) << "the draw as another program left it";
        db::Transaction transaction(db);
        stock::regenerate_items_in_place(company.year(), {c.redrawn}, QDate(2025, 5, 1));
        transaction.commit();
        EXPECT_EQ(figures(), c.rebuilt);
        EXPECT_EQ(draws(c.line, c.kind), c.kind == 'S' ? "A|6" : "A|5");
    }
}

/// A redraw from a day also puts back a line dated before the day that stands on another item's batch, as a
/// rebuild of every item does, whichever of the two items is redrawn, or both. Zinc's A came on 1 April and
/// iron's A on 2 April; a bill of 6 of zinc and a return of 5 of iron to the supplier, both of 10 April,
/// stand on their own items' batches (zinc 44, iron 15), and a bill of 4 of zinc of 12 May on zinc's A
/// (zinc 40). Another program then drew the April bill on iron's A (zinc 46, iron 9) or the April return on
/// zinc's A (zinc 35, iron 20). Redrawing from 1 May left the April line where it stood; now zinc 40 and
/// iron 15, the April line back on its own item's A.
TEST_F(StockRebuild, AnItemRedrawnFromADayTakesBackALineOfAnEarlierDayDrawnAcrossTheItems) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    const int bill = sale(zinc, "2025-04-10", 6).batch("A", "122027", 50).save().lines[0];
    const int returned = books.purchase_return(supplier, "2025-04-10")
                             .line(iron, 5, 20)
                             .batch("A", "122027", 50)
                             .save()
                             .lines[0];
    const int may = sale(zinc, "2025-05-12", 4).batch("A", "122027", 50).save().lines[0];
    const auto figures = [&] { return crossed_figures({iron, zinc_a, iron_a}); };
    const QString rebuilt = "40|40 15|15 40 15 1|A|50|10 0|A|20|5";
    struct Case {
        const char* name;
        char kind;
        int line;
        int drawn_on;
        std::vector<int> redrawn;
        QString as_left;
    };
    const QString bill_across = "46|46 9|9 46 9 1|A|50|4 0|A|20|11";
    const QString return_across = "35|35 20|20 35 20 1|A|50|15 0|A|20|0";
    const Case cases[] = {
        {"the bill on iron's A, iron redrawn", 'S', bill, iron_a, {iron}, bill_across},
        {"the bill on iron's A, zinc redrawn", 'S', bill, iron_a, {zinc}, bill_across},
        {"the bill on iron's A, both redrawn", 'S', bill, iron_a, {zinc, iron}, bill_across},
        {"the return on zinc's A, zinc redrawn", 'R', returned, zinc_a, {zinc}, return_across},
        {"the return on zinc's A, iron redrawn", 'R', returned, zinc_a, {iron}, return_across},
        {"the return on zinc's A, both redrawn", 'R', returned, zinc_a, {zinc, iron}, return_across},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        regenerate();
        ASSERT_EQ(figures(), rebuilt) << "each line on its own item's batch";
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = ? AND s_rec_no = ?",
                {c.drawn_on, QString(QChar(c.kind)), c.line});
        check();
        ASSERT_EQ(figures(), c.as_left) << "the draw as another program left it";
        db::Transaction transaction(db);
        stock::regenerate_items_in_place(company.year(), c.redrawn, QDate(2025, 5, 1));
        transaction.commit();
        EXPECT_EQ(figures(), rebuilt);
        EXPECT_EQ(draws(c.line, c.kind), c.kind == 'S' ? "A|6" : "A|5");
        EXPECT_EQ(draws(may), "A|4");
    }
}

/// A redraw from a day also draws afresh an earlier line that another program left on a batch of a cancelled
/// purchase, which no rebuild draws on, of another item or its own, whichever of the two items is redrawn.
/// Zinc's A of 50 came on 1 April; iron's A of 20 on 2 April and zinc's B of 10 on 3 April were cancelled. A
/// bill of 6 of zinc of 10 April and one of 4 of 12 May stand on zinc's A (40). Another program then moved
/// the April bill onto the cancelled A of iron or B of zinc (zinc's A 46, zinc 46). Redrawing from 1 May left
/// the April bill there; now zinc's A and zinc 40, the cancelled batches 0.
TEST_F(StockRebuild, AnItemRedrawnFromADayTakesBackALineOfAnEarlierDayLeftOnACancelledBatch) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int iron = books.item("Iron");
    const int zinc_a = buy(zinc, "2025-04-01", 50, 20, "A");
    const auto iron_bought =
        books.purchase(supplier, "2025-04-02").line(iron, 20, 20).batch("A", "122027", 50).save();
    const auto zinc_bought =
        books.purchase(supplier, "2025-04-03").line(zinc, 10, 20).batch("B", "122027", 50).save();
    const int iron_a = iron_bought.lines[0];
    const int zinc_b = zinc_bought.lines[0];
    const int bill = sale(zinc, "2025-04-10", 6).batch("A", "122027", 50).save().lines[0];
    const int may = sale(zinc, "2025-05-12", 4).batch("A", "122027", 50).save().lines[0];
    books.cancel(iron_bought);
    books.cancel(zinc_bought);
    const auto figures = [&] {
        return left(zinc_a) + " " + left(iron_a) + " " + left(zinc_b) + " " + of_item(zinc, "stock_qnt") +
               " " + of_item(iron, "stock_qnt");
    };
    const QString rebuilt = "40|40 0|0 0|0 40 0";
    struct Case {
        const char* name;
        int drawn_on;
        std::vector<int> redrawn;
        QString as_left;
    };
    const Case cases[] = {
        {"on iron's cancelled A, zinc redrawn", iron_a, {zinc}, "46|46 -6|-6 0|0 46 0"},
        {"on iron's cancelled A, iron redrawn", iron_a, {iron}, "46|46 -6|-6 0|0 46 0"},
        {"on iron's cancelled A, both redrawn", iron_a, {zinc, iron}, "46|46 -6|-6 0|0 46 0"},
        {"on zinc's cancelled B, zinc redrawn", zinc_b, {zinc}, "46|46 0|0 -6|-6 46 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        regenerate();
        ASSERT_EQ(figures(), rebuilt);
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {c.drawn_on, bill});
        ASSERT_EQ(figures(), c.as_left) << "the draw as another program left it";
        db::Transaction transaction(db);
        stock::regenerate_items_in_place(company.year(), c.redrawn, QDate(2025, 5, 1));
        transaction.commit();
        EXPECT_EQ(figures(), rebuilt);
        EXPECT_EQ(
            row("p_rec_no, quantity", "c_order3 WHERE rec_type = 'S' AND s_rec_no = " + std::to_string(bill)),
            QString::number(zinc_a) + "|6");
        EXPECT_EQ(draws(may), "A|4");
    }
}

/// A writer that reads ahead, on a connection of its own, what its redraw of zinc from 1 May reads holds it
/// first: another user's change of a sale line of those days, as a move to another godown, and any new draw
/// wait for its commit, and the lines and draws are read as they stood. Zinc's A holds 50, with 10 sold on
/// 3 April and 5 on 10 May; the redraw given what was read leaves A at 50 - 10 - 5 = 35, the May sale on A.
TEST_F(StockRebuild, AWriterReadingAheadHoldsWhatItsRedrawReadsUntilItCommits) {
    const int a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int april = sold(zinc, "2025-04-03", 10);
    const int may = sold(zinc, "2025-05-10", 5);
    db::Connection other(db.endpoint(), db.database());
    other.exec("SET SESSION innodb_lock_wait_timeout = 1");

    db::Transaction transaction(db);
    ReadingAhead reading(company.year(), {zinc}, QDate(2025, 5, 1));
    EXPECT_THROW(other.exec("UPDATE c_order1 SET godown_no = 2 WHERE s_rec_no = ?", {may}), db::Error);
    EXPECT_THROW(
        other.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', ?, 0, 1)",
                   {april}),
        db::Error);
    ReadAhead ahead = reading.take();
    ASSERT_EQ(ahead.lines.sales.size(), 1U);
    EXPECT_EQ(ahead.lines.sales[0].rec_no, may);
    EXPECT_EQ(ahead.lines.items, std::vector<int>{zinc});
    EXPECT_EQ(ahead.draws.size(), 2U);
    regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 5, 1), {}, &ahead);
    transaction.commit();

    EXPECT_EQ(left(a), "35|35");
    EXPECT_EQ(draws(may), "A|5");
    EXPECT_EQ(db.value<int>("SELECT godown_no FROM c_order1 WHERE s_rec_no = ?", {may}), 0);
    other.exec("UPDATE c_order1 SET godown_no = 2 WHERE s_rec_no = ?", {may});
}

/// A writer that reads ahead hands out the keys of the lines it adds above the last stored line, as the
/// export does, and those are read by key in the redraw: another user's deletion of that last line, here one
/// of iron that moves no stock on the bill of 3 April, waits for the commit, so that no added line takes its
/// key and goes undrawn. Zinc's A holds 50, with 10 sold on 3 April and 5 on 10 May; the writer adds 4 on the
/// May bill: A left at 50 - 10 - 5 - 4 = 31, the added line on A.
TEST_F(StockRebuild, ALineAWriterAddsAfterReadingAheadIsDrawnWhateverAnotherUserDeletes) {
    const int a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int april = sold(zinc, "2025-04-03", 10);
    const int may = sold(zinc, "2025-05-10", 5);
    db.exec("INSERT INTO c_order1 (order_no, item_code, quantity, not_ef_stk) "
            "SELECT order_no, ?, 1, 'Y' FROM c_order1 WHERE s_rec_no = ?",
            {books.item("Iron"), april});
    const int last = db.value<int>("SELECT MAX(s_rec_no) FROM c_order1");
    ASSERT_EQ(db.value<int>("SELECT COUNT(*) FROM c_order3 WHERE s_rec_no = ?", {last}), 0);
    db::Connection other(db.endpoint(), db.database());
    other.exec("SET SESSION innodb_lock_wait_timeout = 1");

    db::Transaction transaction(db);
    ReadingAhead reading(company.year(), {zinc}, QDate(2025, 5, 1));
    ReadAhead ahead = reading.take();
    EXPECT_THROW(other.exec("DELETE FROM c_order1 WHERE s_rec_no = ?", {last}), db::Error);
    const int added = std::max(db.value<int>("SELECT COALESCE(MAX(s_rec_no), 0) FROM c_order1 FOR UPDATE"),
                               db.value<int>("SELECT COALESCE(MAX(s_rec_no), 0) FROM bsales1 FOR UPDATE")) +
                      1;
    db.exec(
        "INSERT INTO c_order1 (s_rec_no, order_no, item_code, godown_no, boxsize, batch, quantity, mrp) "
        "SELECT ?, order_no, item_code, godown_no, boxsize, batch, 4, mrp FROM c_order1 WHERE s_rec_no = ?",
        {added, may});
    regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 5, 1), {}, &ahead);
    transaction.commit();

    EXPECT_EQ(left(a), "31|31");
    EXPECT_EQ(draws(added), "A|4");
}

/// The lines that a writer reads ahead keep the replay's order as those it adds on bills of its own join
/// them: the rest of a divided line, which keeps the line's place on its bill and names another batch,
/// follows the line, before the writer's line of that day whose batch comes between theirs. Zinc's A holds
/// 10, and B and C are none; the May bill's 4 on A and the rest of 8 on C take 4 and 6 of A, 2 short, and the
/// writer's 3 on B find none (drawn before the rest, they would take 3, leaving it 5 short).
TEST_F(StockRebuild, LinesAWriterAddsJoinThoseReadAheadInTheReplaysOrder) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const auto may = sale(zinc, "2025-05-10", 4)
                         .set_line("batch", "A")
                         .set_line("porder", 1)
                         .line(zinc, 8, 30)
                         .set_line("batch", "C")
                         .set_line("porder", 1)
                         .save();
    regenerate();
    ASSERT_EQ(draws(may.lines[1]), "A|6 -|2");

    db::Transaction transaction(db);
    ReadingAhead reading(company.year(), {zinc}, QDate(2025, 5, 1));
    ReadAhead ahead = reading.take();
    const int bill = std::max(db.value<int>("SELECT MAX(order_no) FROM c_order FOR UPDATE"),
                              db.value<int>("SELECT COALESCE(MAX(order_no), 0) FROM bsales FOR UPDATE")) +
                     1;
    const int added = std::max(db.value<int>("SELECT MAX(s_rec_no) FROM c_order1 FOR UPDATE"),
                               db.value<int>("SELECT COALESCE(MAX(s_rec_no), 0) FROM bsales1 FOR UPDATE")) +
                      1;
    db.exec("CREATE TEMPORARY TABLE own_bill SELECT * FROM c_order WHERE order_no = ?", {may.key});
    db.exec("UPDATE own_bill SET order_no = ?", {bill});
    db.exec("INSERT INTO c_order SELECT * FROM own_bill");
    db.exec("INSERT INTO c_order1 (s_rec_no, order_no, item_code, godown_no, boxsize, batch, quantity, mrp) "
            "SELECT ?, ?, item_code, godown_no, boxsize, 'B', 3, mrp FROM c_order1 WHERE s_rec_no = ?",
            {added, bill, may.lines[0]});
    regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 5, 1), {}, &ahead);
    transaction.commit();

    EXPECT_EQ(draws(may.lines[0]), "A|4");
    EXPECT_EQ(draws(may.lines[1]), "A|6 -|2");
    EXPECT_EQ(draws(added), "-|3");
    EXPECT_EQ(left(a), "0|0");
}

// A correction of many items widens their list as one of a few does: 7,000 items listed, the one whose line
// drew on another's batch brings that item in, and the rest stand as they were.
TEST_F(StockRebuild, ManyItemsCorrectedAtOnceTakeWithThemTheItemsThatTheirDrawsCross) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int iron = books.item("Iron");
    buy(zinc, "2025-04-01", 50, 20, "A");
    const int iron_a = buy(iron, "2025-04-02", 20, 20, "A");
    const int line = sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0];
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {iron_a, line});
    std::vector<int> listed{zinc};
    for (int code = 1; listed.size() < 7000; ++code)
        if (code != zinc && code != iron)
            listed.push_back(code);
    std::vector<int> widened = listed;
    widened.push_back(iron);
    std::ranges::sort(widened);
    EXPECT_EQ(stock::with_items_drawn_across(db, listed), widened);
}

/// Every kind of line that draws crosses alike, whether a few items are listed or many: zinc's A holds 50
/// and iron's A 20, gold stands apart; a line of zinc drawn on iron's A (a sale, goods sent back, a
/// conversion, a godown move), or a move of zinc whose batch made is iron's, brings iron in with zinc and
/// zinc in with iron, and gold in with neither; 300 items listed with zinc bring iron in and nothing else.
TEST_F(StockRebuild, EveryKindOfLineDrawnOnAnotherItemsBatchBringsThatItemIn) {
    const int iron = books.item("Iron");
    const int gold = books.item("Gold");
    const int zinc_a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int iron_a = buy(iron, "2025-04-02", 20, 20, "A");
    buy(gold, "2025-04-02", 20, 20, "A");
    sale(gold, "2025-04-04", 2).batch("A", "122027", 50).save();
    // Each kind crosses, and gives what puts it back.
    using Undo = std::function<void()>;
    const auto draw_on_iron = [&](char kind, int line) -> Undo {
        const std::string draw =
            "rec_type = '" + std::string(1, kind) + "' AND s_rec_no = " + std::to_string(line);
        const int drawn = db.value<int>("SELECT p_rec_no FROM c_order3 WHERE " + draw);
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE " + draw, {iron_a});
        return
            [&db = db, draw, drawn] { db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE " + draw, {drawn}); };
    };
    const auto move = [&] {
        return books.transfer(books.godown("Annexe"), "2025-04-05")
            .line(zinc, 5)
            .from(zinc_a)
            .save()
            .lines[0];
    };
    const std::vector<std::pair<const char*, std::function<Undo()>>> kinds{
        {"sale",
         [&] {
             return draw_on_iron('S', sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0]);
         }},
        {"goods sent back",
         [&] {
             return draw_on_iron(
                 'R', books.purchase_return(supplier, "2025-04-05").line(zinc, 1, 20).save().lines[0]);
         }},
        {"conversion",
         [&] { return draw_on_iron('J', books.conversion("2025-04-05").line(zinc, 7).save().lines[0]); }},
        {"godown move", [&] { return draw_on_iron('T', move()); }},
        {"batch a move made",
         [&]() -> Undo {
             const int made = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move()});
             db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {iron, made});
             return [&db = db, made, zinc = zinc] {
                 db.exec("UPDATE purch1 SET item_code = ? WHERE p_rec_no = ?", {zinc, made});
             };
         }},
    };
    std::vector<int> many{zinc};
    for (int code = 1; many.size() < 300; ++code)
        if (code != zinc && code != iron && code != gold)
            many.push_back(code);
    std::vector<int> many_widened = many;
    many_widened.push_back(iron);
    std::ranges::sort(many_widened);
    std::ranges::sort(many);
    ASSERT_EQ(stock::with_items_drawn_across(db, {zinc}), std::vector{zinc}) << "no draw crosses yet";
    ASSERT_EQ(stock::with_items_drawn_across(db, many), many);
    for (const auto& [kind, cross] : kinds) {
        SCOPED_TRACE(kind);
        const Undo undo = cross();
        const std::vector<int> both = zinc < iron ? std::vector{zinc, iron} : std::vector{iron, zinc};
        EXPECT_EQ(stock::with_items_drawn_across(db, {zinc}), both);
        EXPECT_EQ(stock::with_items_drawn_across(db, {iron}), both);
        EXPECT_EQ(stock::with_items_drawn_across(db, {gold}), std::vector{gold});
        EXPECT_EQ(stock::with_items_drawn_across(db, many), many_widened);
        undo();
        ASSERT_EQ(stock::with_items_drawn_across(db, many), many) << "put back";
    }
}

TEST_F(StockRebuild, ATransferIsDrawnAgainFromItsOwnQuantityInPacks) {
    const int tablet = books.item("Tablet", {{"boxsize", 10}});
    const int a = buy(tablet, "2025-04-01", 10, 20, "A");
    const int b = buy(tablet, "2025-04-02", 10, 20, "B");
    const auto sent = books.transfer(books.godown("Annexe"), "2025-04-05").line(tablet, 4, 20).from(b).save();
    const int line = sent.lines[0];
    const int arrived = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    // Its draw now takes 3 packs from the batch that the transfer brought in.
    db.exec("UPDATE c_order3 SET p_rec_no = ?, quantity = 3 WHERE rec_type = 'T' AND s_rec_no = ?",
            {arrived, line});
    const auto outcome = [&] {
        return QStringList{draws(line, 'T'), left(a), left(b), left(arrived),
                           of_item(tablet, "stock_qnt, stock1_qnt")};
    };
    // The triggers follow the draw: B gets its 4 back, which leave the batch that they had come into, and
    // that batch gives 3 to no other, each pack drawn taking a box of the batch's own loose units, 10 here.
    EXPECT_THAT(outcome(), ElementsAre("B|3", "10|100", "10|100", "-3|-30", "17|170"));

    // A transfer cannot draw on the batch that it brought in, which holds only what the transfer draws on
    // others: the check draws it afresh, and it takes its own 4 packs, first in, from A.
    spoil_totals();
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|4", "6|60", "10|100", "4|40", "20|200"));
    regenerate();
    EXPECT_THAT(outcome(), ElementsAre("A|4", "6|60", "10|100", "4|40", "20|200"));
}

TEST_F(StockRebuild, ATransferWithAMisfitIsDrawnAgainAtItsOwnPlaceInTheCheck) {
    const int a = buy(zinc, "2025-04-01", 9, 20, "A");
    const int line =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 5).from(a).save().lines[0];
    const int arrived = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    const int b = buy(zinc, "2025-04-10", 10, 20, "B");
    const int used = books.conversion("2025-04-12").line(zinc, 7).save().lines[0];
    // The transfer of 5 is stored as drawing 9 on A, and the conversion as drawing nothing.
    db.exec("UPDATE c_order3 SET quantity = 9 WHERE rec_type = 'T' AND s_rec_no = ?", {line});
    db.exec("DELETE FROM c_order3 WHERE rec_type = 'J' AND s_rec_no = ?", {used});
    const auto outcome = [&] {
        return QStringList{draws(line, 'T'), draws(used, 'J'), left(a),
                           left(arrived),    left(b),          of_item(zinc, "stock_qnt")};
    };
    // The transfer's 9 on A fit A but run past its 5, so it is drawn again before the conversion: A|5, and
    // the Annexe holds 5. The conversion, first in first out, takes A's other 4 and 3 in the Annexe (batch
    // "A" there): A 0, the Annexe 2, B 10, the item 12, as a regenerate makes them. Drawn again only at the
    // end, the transfer left the Annexe at 9 − 7 − 9 + 5 = −2, which the next check drew again.
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|5", "A|4 A|3", "0|0", "2|2", "10|10", "12"));
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|5", "A|4 A|3", "0|0", "2|2", "10|10", "12"));
    regenerate();
    EXPECT_THAT(outcome(), ElementsAre("A|5", "A|4 A|3", "0|0", "2|2", "10|10", "12"));
}

TEST_F(StockRebuild, ATransferDrawnAgainTakesNothingMovedInByALaterTransferOfItsDay) {
    const int a = buy(zinc, "2025-04-01", 5, 20, "A");
    // The larger transfer of the day goes first: 5 of its 12 find A. The second sends those 5 on.
    const int first = books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 12).save().lines[0];
    const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {first});
    const int second =
        books.transfer(books.godown("Shop"), "2025-04-05").line(zinc, 5).from(annexe).save().lines[0];
    const int shop = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {second});
    const auto outcome = [&] {
        return QStringList{draws(first, 'T'), draws(second, 'T'), left(a),
                           left(annexe),      left(shop),         of_item(zinc, "stock_qnt")};
    };
    regenerate();
    EXPECT_THAT(outcome(), ElementsAre("A|5 -|7", "A|5", "0|0", "0|0", "5|5", "5"));
    // The first transfer's 7 waiting are drawn again in the check where it stands, before the second moves
    // the 5 into the shop: drawn at the end, they would go round from the shop to the annexe they came from.
    spoil_totals();
    check();
    EXPECT_THAT(outcome(), ElementsAre("A|5 -|7", "A|5", "0|0", "0|0", "5|5", "5"));
}

TEST_F(StockRebuild, ABatchWithoutACaseSizeTakesItsItemsOnBothSides) {
    db.exec("UPDATE ask_field SET ask_sec_unit = 'Y'");
    const int tablet = books.item("Tablet", {{"casesize", "4"}});
    const int line =
        books.purchase(supplier, "2025-04-01").line(tablet, 20, 20).set_line("casesize", "").save().lines[0];
    check();
    // 20 packs in cases of 4 are 5 cases on either side.
    EXPECT_EQ(row("a.casesize, b.casesize",
                  "purch1 a JOIN bpurch1 b USING (p_rec_no) WHERE p_rec_no = " + std::to_string(line)),
              "4|4");
    EXPECT_EQ(of_item(tablet, "case_stk, bcase_stk"), "5|5");
}

/// Bronze in cases of 5/2 (2.5 packs to a case), where waiting sales lower the items: 5 sold on no batch and
/// 57 bought are 52 packs, 57 x 2 / 5 - 5 x 2 / 5 = 20.8 cases, as the triggers count them; books kept by an
/// earlier version, which divided by 5 alone (57 / 5 - 5 / 5 = 10.4), stand so once corrected, and side B,
/// where the bill's copy drew on the batch's twin, stands at 52 packs and 20.8 cases too.
TEST_F(StockRebuild, CasesOfAFractionStandAsTheTriggersCountThemOnceCorrected) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    sale(zinc, "2025-04-10", 5).set_line("casesize", "5/2").estimate().save();
    books.purchase(supplier, "2025-04-20").line(zinc, 57, 20).set_line("casesize", "5/2").save();
    EXPECT_EQ(of_item(zinc, "stock_qnt, case_stk"), "52|20.8");
    db.exec("UPDATE product1 SET case_stk = 10.4, bcase_stk = 11.4 WHERE item_code = ?", {zinc});
    check();
    EXPECT_EQ(of_item(zinc, "stock_qnt, case_stk, bstock_qnt, bcase_stk"), "52|20.8|52|20.8");
}

TEST_F(StockRebuild, AFailureLeavesFiguresAndTriggersAsTheyWere) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    sold(zinc, "2025-04-15", 4);
    buy(zinc, "2025-04-01", 10, 20);
    spoil_totals();
    db.exec("UPDATE led_dbf SET cldr = 7");
    const Year year = company.year();
    attack([&] { cor_stk(year, {.lregen = true}); }, "The stock figures are unchanged.");
    attack([&] { cor_bal(year); }, "The balances are unchanged.");
}

TEST_F(StockRebuild, AfterAnOutageTheTriggersAreBackBeforeAnyWork) {
    db::Connection other(db.endpoint(), db.database());
    const Progress outage([&](const QString& step, qint64, qint64) {
        if (step != "Finalising Stock")
            return;
        other.exec("KILL ?", {db.id()});
        db.before_statement = [](std::string_view) { throw db::Error(1, "No server"); };
    });
    EXPECT_THROW(cor_stk(company.year(), {}, outage), Failure);
    EXPECT_THAT(dbupkeep::missing_triggers(other), testing::Not(IsEmpty()));

    db.before_statement = {};
    buy(zinc, "2025-04-01", 10, 20);
    EXPECT_EQ(of_item(zinc), "10|10");
}

TEST_F(StockRebuild, AKilledProgramLeavesTheFiguresAndShowsByItsTriggers) {
    sold(zinc, "2025-04-15", 4);
    buy(zinc, "2025-04-01", 10, 20);
    const auto before = table_checksums(db);
    const Year year = company.year();
    const auto run_and_die = [&]() noexcept {
        db::Connection own(db.endpoint(), db.database());
        cor_stk(Year{own, year.settings, year.side}, {.lregen = true},
                Progress([](const QString& step, qint64, qint64) {
                    if (step == "CORRECTING v STOCK")
                        raise(SIGKILL);
                }));
        _exit(0);
    };
    const pid_t program = fork();
    if (program == 0)
        run_and_die();
    int status = 0;
    waitpid(program, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    occupy(db, IfTaken::wait);
    EXPECT_EQ(table_checksums(db), before);
    EXPECT_THAT(dbupkeep::missing_triggers(db), testing::Contains("add_c_order3"));
}

TEST_F(StockRebuild, OtherCopiesStopItAndAreKeptOutWhileItRuns) {
    db::Connection other(db.endpoint(), db.database());
    bool was_refused = false;
    cor_stk(company.year(), {}, Progress([&](const QString& step, qint64, qint64) {
                if (step != "Finalising Stock")
                    return;
                db::Connection latecomer(db.endpoint(), db.database());
                EXPECT_THROW(occupy(latecomer, IfTaken::refuse), Failure);
                was_refused = true;
            }));
    EXPECT_TRUE(was_refused);

    occupy(other, IfTaken::refuse);
    EXPECT_THAT([&] { check(); }, testing::ThrowsMessage<Failure>(HasSubstr("Another copy")));
    EXPECT_THAT([&] { cor_bal(company.year()); }, testing::ThrowsMessage<Failure>(HasSubstr("Another copy")));
}

struct RandomBooks : StockRebuild, testing::WithParamInterface<unsigned> {};

TEST_P(RandomBooks, ARebuildLeavesTheTotalsThatTheTriggersKept) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {GetParam()});
    // Enough of everything, so that it makes no difference to the totals which lines find stock.
    // Serials, stock corrections and resized items follow other rules in the rebuild than in the triggers.
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    for (const int item : db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P'"))
        books.opening_stock().line(item, 5000, 10).save();
    for (int step = 0; step < 300; ++step)
        run.step();
    // Where the rules differ: the rebuild finds a batch for every line.
    // A moved draw takes its own quantity, where the rebuild draws what its line asks. A transfer, a
    // conversion and a return line are made to ask what their draws took; a sale line, whose quantity has
    // more parts, is left out.
    const auto drawn = [](char kind, const char* key) {
        return std::string("(SELECT SUM(d.quantity) FROM c_order3 d WHERE d.rec_type = '") + kind +
               "' AND d.s_rec_no = l." + key + ")";
    };
    for (const auto& [table, amount] :
         {std::pair("gud_tran", drawn('T', "t_rec_no")), std::pair("conv_stk", drawn('J', "c_rec_no")),
          std::pair("return2", drawn('R', "rt_rec_no") + " - free_packs(free, deal)")})
        db.exec(std::string("UPDATE ") + table + " l SET quantity = COALESCE(" + amount + ", quantity)");
    const auto faulty_lines = "SELECT s_rec_no FROM c_order1 l WHERE tot_qnt <> " + drawn('S', "s_rec_no");
    db.exec("DELETE FROM c_order1 WHERE s_rec_no IN (?)", {db::list(db.all<int>(faulty_lines))});
    // A draw without a batch, or on a batch that has no stock effect and so is never chosen, goes to the
    // item's first batch.
    for (const auto& [kind, table, key] :
         {std::tuple('S', "c_order1", "s_rec_no"), std::tuple('R', "return2", "rt_rec_no"),
          std::tuple('T', "gud_tran", "t_rec_no"), std::tuple('J', "conv_stk", "c_rec_no")})
        for (const int draw :
             db.all<int>("SELECT auto_id FROM c_order3 WHERE rec_type = ? AND (p_rec_no = 0 "
                         "OR p_rec_no IN (SELECT p_rec_no FROM purch1 WHERE not_ef_stk = 'Y'))",
                         {kind}))
            db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?",
                    {db.value<int>(std::string("SELECT MIN(p.p_rec_no) FROM c_order3 d JOIN ") + table +
                                       " l ON l." + key +
                                       " = d.s_rec_no JOIN purch1 p ON p.item_code = l.item_code "
                                       "AND p.not_ef_stk <> 'Y' WHERE d.auto_id = ?",
                                   {draw}),
                     draw});
    // The triggers round the packs of a draw in loose units to 3 decimals, and the rebuild to 4.
    db.exec("CREATE TEMPORARY TABLE kept_packs SELECT item_code, stock_qnt FROM product1");
    const auto other_packs = [&] {
        return rows(
            "item_code, k.stock_qnt, i.stock_qnt",
            "product1 i JOIN kept_packs k USING (item_code) WHERE ABS(i.stock_qnt - k.stock_qnt) > 0.01");
    };
    const auto totals = [&] {
        return rows("item_code, ROUND(stock1_qnt)", "product1 ORDER BY item_code") +
               rows("ledcode, cldr, clcr", "led_dbf ORDER BY ledcode");
    };
    const QStringList kept = totals();

    for (const bool lregen : {false, true}) {
        spoil_totals();
        db.exec("UPDATE led_dbf SET cldr = 1, clcr = 2");
        cor_stk(company.year(), {lregen});
        cor_bal(company.year());
        EXPECT_EQ(totals(), kept) << lregen;
        EXPECT_THAT(other_packs(), IsEmpty()) << lregen;
        EXPECT_THAT(rows("item_code",
                         "product1 i WHERE bstock_qnt <> (SELECT COALESCE(SUM(p.stock), 0) FROM "
                         "bpurch1 b JOIN purch1 p USING (p_rec_no) WHERE b.item_code = i.item_code)"),
                    IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBooks, testing::Values(1U, 3U, 6U));

struct BalanceCorrection : StoredStock {
    QString totals(int account) {
        return row("cldr, clcr", "led_dbf WHERE ledcode = " + std::to_string(account));
    }
};

TEST_F(BalanceCorrection, CardsGoToTheirBankAndNoteLinesToTheParty) {
    const int bank = books.bank("Bank");
    const int wallet = books.bank("Wallet", {{"address1", QString("%1 Mall Road").arg(bank)}});
    const int own_card = books.card("Own card");
    sale(zinc, "2025-04-10", 5, 100)
        .cash(100)
        .card(books.card("Visa", bank), 150)
        .card(wallet, 20)
        .card(own_card, 30)
        .save();
    books.credit_note_from(supplier, "2025-04-11", books.expense("Rebate"))
        .amount(100, samples::Gst{18})
        .add_less(-3)
        .save();

    EXPECT_THAT(cor_bal(company.year()), IsEmpty());

    EXPECT_THAT(
        (QStringList{totals(party), totals(books.control_account("cash_ac")), totals(bank), totals(wallet),
                     totals(own_card), totals(supplier), totals(books.control_account("ret_ad_ls"))}),
        ElementsAre("400|200", "100|0", "150|0", "20|0", "30|0", "115|0", "3|0"));
}

// A note without lines is worth its amount, whatever its export mark, and its header's tax posts nothing; a
// note with lines is worth them alone, and their tax goes to the account of its rate even where the header
// does not mark it for the VAT account.
TEST_F(BalanceCorrection, NotesAreWorthTheirLinesOrElseTheirAmount) {
    const int rebate = books.expense("Rebate");
    db.exec("INSERT INTO return1 (return_no) VALUES (901), (902)");
    const std::string note =
        "UPDATE return1 SET salepur = 'L', credit_nt = 1, date = '20250410', is_gst = 'N', "
        "ledcode = ?, against = ?, ";
    db.exec(note + "amount = 200, tax_amt = 36, eff_amount = 'N', eff_tax_ac = 'Y' WHERE return_no = 901",
            {supplier, rebate});
    db.exec(note + "amount = 500, tax_amt = 0, eff_amount = 'Y', eff_tax_ac = 'N' WHERE return_no = 902",
            {supplier, rebate});
    db.exec("INSERT INTO return2 (return_no, prd_amt, ic, vat_amt) VALUES (902, '100', 7.77, 12.50)");
    db.exec("UPDATE led_dbf SET cldr = 0, clcr = 0");

    EXPECT_THAT(cor_bal(company.year()), IsEmpty());

    // The supplier is debited 200 + 100 + 12.50; the head takes 200 + 100, and the VAT account the 12.50,
    // since no rate row of 7.77% names an account of its own.
    EXPECT_THAT((QStringList{totals(supplier), totals(rebate), totals(books.control_account("vat_ac"))}),
                ElementsAre("312.5|0", "0|300", "0|12.5"));
}

TEST_F(BalanceCorrection, SettledAmountsAreTheSumsOfTheSoundSettlements) {
    const auto bought = books.purchase(supplier, "2025-04-01").line(zinc, 10, 100).cash(200).save();
    books.payment(supplier, "2025-04-02", 300).settles(bought, 300).save();
    const auto bill = sale(zinc, "2025-04-03", 5, 100).save();
    const int head = books.expense("Rebate");
    books.credit_note_to(party, "2025-04-04", head).amount(40).settles(bill, 40).save();
    books.debit_note_to(party, "2025-04-04", head).amount(7).settles(bill, 7).save();
    books.receipt(party, "2025-04-05", 60).settles(books.opening_balance(party, 500), 60).save();
    const auto foreign = books.opening_bill(books.customer("Bharat"), "9", "2025-03-01", 90);
    books.sale_return(party, "2025-04-06").line(zinc, 1, 90).settles(foreign, 90).save();
    const int chetan = books.customer("Chetan");
    const auto vanished = books.opening_bill(chetan, "8", "2025-03-01", 25);
    books.receipt(chetan, "2025-04-07", 25).settles(vanished, 25).save();
    db.exec("DELETE FROM op_date WHERE o_rec_no = ?", {vanished.key});
    for (const char* spoil : {"purchase SET paid_amt", "c_order SET paid_amt", "bsales SET paid_amt",
                              "draft SET adj_amt", "return1 SET adj_amt", "led_dbf SET ob_paid"})
        db.exec(std::string("UPDATE ") + spoil + " = 999");

    EXPECT_THAT(cor_bal(company.year()), ElementsAre("Asha Medicals", "Bharat", "Chetan"));

    EXPECT_THAT((QStringList{row("paid_amt", "purchase ORDER BY pno"), row("paid_amt", "c_order"),
                             row("paid_amt", "bsales"), row("adj_amt", "draft ORDER BY d_rec_no"),
                             row("adj_amt", "return1 ORDER BY return_no"),
                             row("ob_paid", "led_dbf WHERE ob_paid <> 0")}),
                ElementsAre("300 0", "40", "40", "300 60 25", "40 0 0", "60"));
    // Chetan's receipt, whose opening bill is gone, stands on his account whole, as his ledger holds it.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', s.sorc_type, s.amount) FROM rct_det s JOIN draft d ON "
                                "d.d_rec_no = s.v_rec_no AND s.vrec_type = 'D' WHERE d.paid_by = ?",
                                {chetan}),
              "A|25.00");
}

/// A debit note that a party sends pays what the party owes as a receipt does: Asha's bill of 500 with a
/// debit note from her of 200 set against it is paid 200 on both sides after the correction, as the settling
/// left it, where the correction counted only credit notes and made it 0.
TEST_F(BalanceCorrection, ADebitNoteFromThePartyPaysTheBillItIsSetAgainst) {
    const auto bill = sale(zinc, "2025-04-03", 5, 100).save();
    books.debit_note_from(party, "2025-04-04", books.expense("Rebate")).amount(200).settles(bill, 200).save();
    for (const char* spoil : {"c_order SET paid_amt", "bsales SET paid_amt"})
        db.exec(std::string("UPDATE ") + spoil + " = 999");

    EXPECT_THAT(cor_bal(company.year()), IsEmpty());

    EXPECT_THAT((QStringList{row("paid_amt", "c_order"), row("paid_amt", "bsales")}),
                ElementsAre("200", "200"));
}

/// Goods taken back on a bill and taken apart at once are no other line's of their day: kits of two caps,
/// 5 bought on 12/04 without a batch number; a bill of 12/04 sells 3 and takes 2 back on it, taken apart into
/// 4 caps: kit 5 - 3 + 2 - 2 = 2, caps 4, the sale drawn on the bought batch and the conversion on the batch
/// that took the goods back, as the bill and its return were saved. A regenerate drew the sale, the larger
/// line, first, on the goods taken back of that day, and left the conversion on no batch: kit 4, which a
/// check kept.
TEST_F(StockRebuild, GoodsTakenApartAsTheyComeBackAreNoOtherLinesOfTheirDay) {
    const int kit = books.item("Kit"), cap = books.item("Cap");
    db.insert("itemformula", {{"f_item_code", kit}, {"f_qty", 1}, {"r_item_code", cap}, {"r_qty", 2}});
    for (const int method : {0, 6, -1}) {
        SCOPED_TRACE(method);
        for (const char* table : {"c_order", "c_order1", "return1", "return2", "purchase", "bpurchase",
                                  "purch1", "bpurch1", "c_order3", "batch_stock", "conv_stk"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int bought = buy(kit, "2025-04-12", 5, 20, "");
        const auto sold = books.sale(party, "2025-04-12").set("sale_type", 'B').line(kit, 3, 30).save();
        const int header = db.insert("return1", {{"salepur", 'J'},
                                                 {"with_bill", 'Y'},
                                                 {"order_no", sold.key},
                                                 {"date", QDate(2025, 4, 12)},
                                                 {"ledcode", party}});
        SaleReturnRow line;
        static_cast<WorkRow&>(line) = {
            .source = LineSource::History, .item_code = kit, .quantity = 2, .rate = 30};
        sr_br_save::add_record(
            ReturnEntry{company.year(),
                        db.value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {header}), true},
            line, 'R', SaleType::BreakUp);
        const auto figures = [&] {
            return of_item(kit, "stock_qnt") + " " + of_item(cap, "stock_qnt") + " " +
                   row("p_rec_no = " + std::to_string(bought) + ", quantity",
                       "c_order3 WHERE rec_type = 'S' AND s_rec_no = " + std::to_string(sold.lines[0])) +
                   " " +
                   row("d.p_rec_no = l.p_rec_no, d.quantity",
                       "c_order3 d JOIN conv_stk c ON c.c_rec_no = d.s_rec_no JOIN return2 l ON "
                       "l.rt_rec_no = c.s_rec_no WHERE d.rec_type = 'J'");
        };
        const QString saved = "2 4 1|3 1|2";
        ASSERT_EQ(figures(), saved);
        regenerate();
        EXPECT_EQ(figures(), saved);
        expect_checks_keep(figures, saved);
        // As a regenerate left them before: 2 of the sale on the goods taken back, the conversion on none. A
        // check draws the conversion again at its place, and the sale on the bought batch.
        const int back = db.value<int>("SELECT p_rec_no FROM return2 WHERE return_no = ?", {header});
        db.exec("DELETE FROM c_order3");
        db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', ?, ?, 2), "
                "('S', ?, ?, 1), ('J', (SELECT c_rec_no FROM conv_stk WHERE nature = 'O'), 0, 2)",
                {sold.lines[0], back, sold.lines[0], bought});
        expect_checks_keep(figures, saved);
    }
}

/// Books kept by batch number, where every line keeps to its batch number and printed price: a conversion
/// names neither, and takes apart what no batch of its price (none here) holds from any batch of its item.
/// Zinc: 10 bought as S1 on 01/04, 6 sold of S1 on 04/04, 3 brought back on 07/04 into SR, a batch of their
/// own, 2 of SR taken apart into 4 flint on 10/04, and 1 more of the sale brought back on 12/04 without a
/// batch of its own. A correction keeping the draws that fit leaves the conversion on SR: S1 10 − 6 + 1 = 5,
/// SR 3 − 2 = 1, zinc 6, by batch number S1 11 and 6, SR 3 and 2. A regenerate draws it on the first batch
/// that came in, S1, which holds 4 on 10/04: S1 3, SR 3, zinc 6 still, by number S1 11 and 8, SR 3 and 0;
/// flint 4 throughout.
TEST_F(StockRebuild, ByBatchNumberAConversionTakesApartGoodsOfAnyPrice) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int flint = books.item("Flint", {{"under", maker}});
    const int s1 = buy(zinc, "2025-04-01", 10, 20, "S1");
    const int sold = sale(zinc, "2025-04-04", 6).from(s1).save().lines[0];
    const int sr = books.sale_return(party, "2025-04-07")
                       .line(zinc, 3, 30)
                       .batch("SR", "122027", 50)
                       .save()
                       .batches.at(0);
    const int taken_apart = books.conversion("2025-04-10")
                                .line(zinc, 2, 20)
                                .from(sr)
                                .line(flint, 4, 10)
                                .produced()
                                .batch("F1", "122027", 30)
                                .save()
                                .lines[0];
    books.sale_return(party, "2025-04-12")
        .line(zinc, 1, 30)
        .set_line("sp_rec_no", sold)
        .set_line("p_rec_no", 0)
        .save();
    const auto figures = [&] {
        return QStringList{left(s1),
                           left(sr),
                           of_item(zinc),
                           of_item(flint),
                           draws(taken_apart, 'J'),
                           row("batch, rcvd_qnt, sale_qnt",
                               "batch_stock WHERE item_code = " + std::to_string(zinc) + " ORDER BY batch"),
                           item_row(zinc).cl_qnt.text()};
    };
    check();
    EXPECT_THAT(figures(), ElementsAre("5|5", "1|1", "6|6", "4|4", "SR|2", "S1|11|6 SR|3|2", "6"));
    regenerate();
    const QStringList regenerated{"3|3", "3|3", "6|6", "4|4", "S1|2", "S1|11|8 SR|3|0", "6"};
    EXPECT_EQ(figures(), regenerated);
    check();
    EXPECT_EQ(figures(), regenerated);
}

// Another program's plain move of a purchase line onto a cancelled purchase or off one, or its mark of moving
// no stock given or taken away, leaves the line holding what only the stock correction knows: such a change
// marks the books for it where a figure stands apart, under every method of keeping stock. C1 30 bought on
// 01/04, C2 10 on 02/04, C3 5 on 04/04 on a purchase that another program then cancels (C3 holds 0), 10 sold
// from C1 on 03/04: C1 20, C2 10, the item 30, by number "C1 50: 30 in, 10 out" and "C2: 10 in".
// - C2 moved onto the cancelled purchase brings nothing: C2 0, the item 20, by number "C1: 30 in, 10 out".
// - C3 moved onto the first purchase brings its 5: C3 5, the item 35, by number C3 5 in too.
// - C1 marked as moving no stock holds nothing, and the 10 sold draw on C2: C1 0, C2 0, the item 0. Kept by
//   batch number, the sale named C1 and waits for goods of that number, lowering the item: C2 10, the item
//   10 − 10 = 0, by number "C2: 10 in" alone.
// - C2 so marked, which nothing draws on, holds nothing (the item stays 20 as its triggers leave it).
// - C2's mark taken away again, as another program would, brings back its 10 (the item 30), and marks only
//   the books kept by batch number, whose stock lacks C2.
// - C1 put in transit, which is not there to draw on: the 10 sold draw on C2, C1 holds all it brought:
//   C1 30, C2 0, the item 30 with the goods in transit. Kept by batch number the sale waits for goods of its
//   number, lowering the item (30 + 10 − 10 = 30): C1 30, C2 10, by number the sale out of C1 as it names.
// - C1 deleted, which the sale drew on: the 10 sold draw on C2, which holds them: C2 0, the item 0 (the
//   sale was left waiting for a batch, C2 10, the item 10, and nothing marked). Kept by batch number the sale
//   named C1 and waits, lowering the item: C2 10, the item 10 − 10 = 0, by number "C2: 10 in".
// - The cancelled purchase deleted: nothing stands apart and nothing is marked (it was marked needlessly in
//   books kept by batch number).
TEST_F(StockRebuild, APurchaseLineMovedOffOrOntoACancelledPurchaseOrMarkedIsCountedOnEveryRoad) {
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    struct Case {
        const char* name;
        std::function<void(int c1, int c2, int c3, int first, int cancelled)> make;
        bool marked_by_item; ///< marked where stock is not kept by batch number
        const char* after;   ///< the sale's draws, C1, C2 and C3 as left, and the item
        const char* by_number;
        const char* after_by_number = nullptr; ///< `after` where stock is kept by batch number, if other
    };
    const auto set_line = [this](const std::string& set, int line) {
        db.exec("UPDATE purch1 SET " + set + " WHERE p_rec_no = ?", {line});
    };
    const Case cases[] = {
        {"C2 moved onto the cancelled purchase",
         [&](int, int c2, int, int, int cancelled) { set_line("pno = " + std::to_string(cancelled), c2); },
         true, "C1|10 20|20 0|0 0|0 20", "C1|50|30|10"},
        {"C3 moved onto the first purchase",
         [&](int, int, int c3, int first, int) { set_line("pno = " + std::to_string(first), c3); }, true,
         "C1|10 20|20 10|10 5|5 35", "C1|50|30|10 C2|50|10|0 C3|50|5|0"},
        {"C1 marked as moving no stock",
         [&](int c1, int, int, int, int) { set_line("not_ef_stk = 'Y'", c1); }, true, "C2|10 0|0 0|0 0|0 0",
         "C2|50|10|0", "-|10 0|0 10|10 0|0 0"},
        {"C2 marked as moving no stock",
         [&](int, int c2, int, int, int) { set_line("not_ef_stk = 'Y'", c2); }, true,
         "C1|10 20|20 0|0 0|0 20", "C1|50|30|10"},
        {"C2 marked and its mark taken away",
         [&](int, int c2, int, int, int) {
             set_line("not_ef_stk = 'Y'", c2);
             db.exec("UPDATE schema_version SET correct_stock = 0");
             set_line("not_ef_stk = ''", c2);
         },
         false, "C1|10 20|20 10|10 0|0 30", "C1|50|30|10 C2|50|10|0"},
        {"C1 put in transit", [&](int c1, int, int, int, int) { set_line("in_transit = 'Y'", c1); }, true,
         "C2|10 30|30 0|0 0|0 30", "C1|50|30|10 C2|50|10|0", "-|10 30|30 10|10 0|0 30"},
        {"C1 deleted, which the sale drew on",
         [&](int c1, int, int, int, int) { db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {c1}); }, true,
         "C2|10 0|0 0|0 0", "C2|50|10|0", "-|10 10|10 0|0 0"},
        {"the cancelled purchase deleted",
         [&](int, int, int, int, int cancelled) {
             db.exec("DELETE FROM purchase WHERE pno = ?", {cancelled});
         },
         false, "C1|10 20|20 10|10 30", "C1|50|30|10 C2|50|10|0"},
    };
    int round = 0;
    for (const Case& c : cases)
        for (const int method : {0, 6, batch_wise_stock}) {
            SCOPED_TRACE(QString("%1, method %2").arg(c.name).arg(method).toStdString());
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int item = books.item("Nickel " + QString::number(++round), {{"under", maker}});
            const samples::Saved first =
                books.purchase(supplier, "2025-04-01").line(item, 30, 20).batch("C1", "122027", 50).save();
            const int c1 = first.lines[0];
            const int c2 = buy(item, "2025-04-02", 10, 20, "C2");
            const int sold = sale(item, "2025-04-03", 10).from(c1).save().lines[0];
            const samples::Saved third =
                books.purchase(supplier, "2025-04-04").line(item, 5, 20).batch("C3", "122027", 50).save();
            const int c3 = third.lines[0];
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {third.key});
            check();
            db.exec("UPDATE schema_version SET correct_stock = 0");
            c.make(c1, c2, c3, first.key, third.key);
            const bool nothing_apart = QString(c.name).contains("cancelled purchase deleted");
            EXPECT_EQ(correct_marked_stock(company.year()),
                      !nothing_apart && (c.marked_by_item || method == batch_wise_stock));
            // The draws, then each line that stands.
            const auto figures = [&] {
                QStringList shown{draws(sold)};
                for (const int line : {c1, c2, c3})
                    if (const QString held = left(line); !held.isEmpty())
                        shown << held;
                shown << of_item(item, "stock_qnt");
                if (method == batch_wise_stock)
                    shown << row("batch, mrp, rcvd_qnt, sale_qnt",
                                 "batch_stock WHERE item_code = " + std::to_string(item) +
                                     " AND rcvd_qnt <> 0 ORDER BY batch, mrp");
                return shown.join(' ');
            };
            QString expected = c.after;
            if (method == batch_wise_stock)
                expected = QString(c.after_by_number ? c.after_by_number : c.after) + " " + c.by_number;
            EXPECT_EQ(figures(), expected);
            // A correction after it changes nothing.
            check();
            EXPECT_EQ(figures(), expected);
        }
}

// Another program's plain change of a twin's quantities alone moves nothing on side B, while the stock
// correction gives a twin whose line nothing drew on what its own quantities bring: such a change marks the
// books, under every method of keeping stock. C1 30 bought on 01/04 and C2 10 on 02/04, 10 sold from C1 on
// 03/04: side B 20 + 10 = 30. C2's twin given 15: side B 20 + 15 = 35, the twin holding 15; side A stays 30.
// C1's twin, whose line was drawn on, given 40: it keeps what its line holds (20), and side B 30 stands.
TEST_F(StockRebuild, ATwinsQuantitiesChangedByAnotherProgramAreCountedOnSideB) {
    int round = 0;
    for (const int method : {0, 6, batch_wise_stock}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int item = books.item("Copper " + QString::number(++round), {{"under", maker}});
        const int c1 = buy(item, "2025-04-01", 30, 20, "C1");
        const int c2 = buy(item, "2025-04-02", 10, 20, "C2");
        sale(item, "2025-04-03", 10).from(c1).save();
        check();
        const auto twins = [&] {
            return row("stock", "bpurch1 WHERE p_rec_no IN (" + std::to_string(c1) + ", " +
                                    std::to_string(c2) + ") ORDER BY p_rec_no") +
                   " " + of_item(item);
        };
        ASSERT_EQ(twins(), QString("20 10 30|30"));
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE bpurch1 SET quantity = 15 WHERE p_rec_no = ?", {c2});
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(twins(), QString("20 15 30|35"));
        db.exec("UPDATE bpurch1 SET quantity = 40 WHERE p_rec_no = ?", {c1});
        check();
        EXPECT_EQ(twins(), QString("20 15 30|35"));
    }
}

// Another program's statements that change purchase lines, their twins or a sale's draws while they read the
// item table, the twins or the batches run, where the server refused each of them as the lines' triggers
// wrote what the statement read: what a trigger cannot write waits for the stock correction at the next
// opening, which the statement marks, under every method of keeping stock. 30 bought as C1 on 01/04 and 10
// as C2 on 02/04, 10 sold from C1 on 03/04: C1 20, C2 10, the item 30 on both sides. After each statement
// and the next opening: C1's quantity made 40 through a join with its item (C1 30, the item 40), on the line
// and its twin in one statement (the same), C1's remainder set to 25 through a join with its twin (the
// remainder is what the line leaves: C1 20, the item 30), C2 deleted through a join with its item (the item
// 20), the sale's draw deleted through a join with its batch (the correction draws the sale again: C1 20, the
// item 30). Then a rebuild changes nothing.
TEST_F(StockRebuild, AnotherProgramsStatementsReadingTheItemsOrBatchesRunAndStandAfterTheNextOpening) {
    struct Statement {
        const char* name;
        const char* sql; ///< on C1 `{c1}`, C2 `{c2}` and the sale line `{sold}`
        const char* c1;  ///< C1 after the next opening, and the item on both sides
        const char* item;
    };
    const Statement statements[] = {
        {"a line's quantity set through its item",
         "UPDATE purch1 p JOIN product1 i ON i.item_code = p.item_code SET p.quantity = 40 "
         "WHERE p.p_rec_no = {c1} AND i.item_code > 0",
         "30|30", "40|40"},
        {"a line's and its twin's quantity set in one statement",
         "UPDATE purch1 p JOIN bpurch1 b ON b.p_rec_no = p.p_rec_no JOIN product1 i ON i.item_code = p.item_code "
         "SET p.quantity = 40, b.quantity = 40 WHERE p.p_rec_no = {c1}",
         "30|30", "40|40"},
        {"a remainder set through its twin",
         "UPDATE purch1 p JOIN bpurch1 b ON b.p_rec_no = p.p_rec_no SET p.stock = 25, p.stock1 = 25 "
         "WHERE p.p_rec_no = {c1}",
         "20|20", "30|30"},
        {"a line deleted through its item",
         "DELETE p FROM purch1 p JOIN product1 i ON i.item_code = p.item_code WHERE p.p_rec_no = {c2}",
         "20|20", "20|20"},
        {"a draw deleted through its batch",
         "DELETE d FROM c_order3 d JOIN purch1 p ON p.p_rec_no = d.p_rec_no "
         "WHERE d.rec_type = 'S' AND d.s_rec_no = {sold}",
         "20|20", "30|30"},
    };
    int round = 0;
    for (const Statement& statement : statements)
        for (const int method : {0, 6, batch_wise_stock}) {
            SCOPED_TRACE(std::string(statement.name) + ", method " + std::to_string(method));
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int item = books.item("Tin " + QString::number(++round), {{"under", maker}});
            const int c1 = buy(item, "2025-04-01", 30, 20, "C1");
            const int c2 = buy(item, "2025-04-02", 10, 20, "C2");
            const int sold = sale(item, "2025-04-03", 10).from(c1).save().lines[0];
            check();
            db.exec("UPDATE schema_version SET correct_stock = 0");
            QString sql = statement.sql;
            sql.replace("{c1}", QString::number(c1))
                .replace("{c2}", QString::number(c2))
                .replace("{sold}", QString::number(sold));
            db.exec(sql.toStdString());
            EXPECT_TRUE(correct_marked_stock(company.year()));
            EXPECT_EQ(left(c1) + ' ' + of_item(item), QString(statement.c1) + ' ' + statement.item);
            EXPECT_EQ(row("stock", "bpurch1 WHERE p_rec_no = " + std::to_string(c1)),
                      QString(statement.c1).section('|', 0, 0));
            EXPECT_EQ(draws(sold), "C1|10");
            const samples::Figures corrected = samples::stored_figures(db);
            check();
            EXPECT_THAT(samples::changed_figures(corrected, samples::stored_figures(db)), IsEmpty());
        }
}

// A purchase line's goods changed by another program's plain update on side A alone leave the twin a copy of
// its line, so that side B's goods ledger reads the goods that the twin's remainder follows. 30 bought as C1
// on 01/04 on both sides, 10 sold from it on 03/04; its quantity made 40 (or 5 free given, or 2 received
// short) on the line alone: after the next opening the twin holds 40 (30 and 5 free, 30 and 2 short), its
// remainder 30 (25, 18) as its line's, where side B's statement closes the batch (a guard). Before, the twin
// kept 30 with no free or short goods while its remainder followed the line.
TEST_F(StockRebuild, APurchaseLineChangedOnSideAAloneLeavesItsTwinACopyOfIt) {
    struct Change {
        const char* set;
        const char* twin; ///< the twin's quantity, free goods and goods short, and its remainder
        int closing;      ///< side B's statement of the batch
    };
    const Change changes[] = {{"quantity = 40", "40|||30", 30},
                              {"free = '5'", "30|5||25", 25},
                              {"short_qnt = '2'", "30||2|18", 18}};
    int round = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.set);
        const int item = books.item("Lead " + QString::number(++round), {{"under", maker}});
        const int c1 = buy(item, "2025-04-01", 30, 20, "C1");
        sale(item, "2025-04-03", 10).from(c1).save();
        check();
        db.exec(std::string("UPDATE purch1 SET ") + change.set + " WHERE p_rec_no = ?", {c1});
        correct_marked_stock(company.year());
        EXPECT_EQ(row("quantity, free, short_qnt, stock", "bpurch1 WHERE p_rec_no = " + std::to_string(c1)),
                  change.twin);
        EXPECT_EQ(batch(c1, Side::B).cl_qnt, change.closing);
    }
}

/// A guard: the steps that mark earlier books holding batches short of their lines or over them, or labels
/// counted over them, mark neither year of the sample company, whose documents its windows made.
TEST(BatchesShortOfTheirLines, TheStepForEarlierBooksMarksNothingInTheSampleCompany) {
    samples::make_sample_company(test_server(), "shortlines", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        SCOPED_TRACE(code);
        db::Connection db(test_server(), db::company_database("shortlines", code));
        expect_steps_mark_nothing(db, {"short_of_their_lines", "batches_over_their_lines"},
                                  CorrectionMark::stock);
    }
}

// An opening stock line typed as moving no stock holds nothing: O1's 10 packs, the item 0. Another program's
// plain sparing of that mark brings its 10 again while it still holds nothing of them, which only the stock
// correction puts right: the change marks the books for it, under every method of keeping stock, and the
// correction gives O1 its 10 (the item 10 on side A; the opening line has no side B copy). Before, only books
// kept by batch number were marked.
TEST_F(StockRebuild, AnOpeningLineSparedTheMarkOfMovingNoStockByAnotherProgramIsCorrected) {
    int round = 0;
    for (const int method : {0, 6, batch_wise_stock}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int item = books.item("Tin " + QString::number(++round), {{"under", maker}});
        const int line =
            books.opening_stock().line(item, 10, 20).no_stock().batch("O1", "122027", 50).save().lines[0];
        check();
        EXPECT_EQ(left(line) + " " + of_item(item), "0|0 0|0");
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE purch1 SET not_ef_stk = '' WHERE p_rec_no = ?", {line});
        EXPECT_TRUE(correct_marked_stock(company.year()));
        check();
        EXPECT_EQ(left(line) + " " + of_item(item), "10|10 10|0");
    }
}

// Zinc's sale of 6 on 10/04 is saved before the purchase of A (10 on 01/04) and waits for a batch; a sale of
// 12 on 20/04 is cancelled and made live again by another program's change of its mark, which leaves its
// line with no draw. In the order of their days the first takes A's 6 and the second the other 4, its 8 left
// waiting, as a regenerate draws them, and every later check keeps them. The check drew the line left with
// no draw where it stands, ahead of the earlier line drawn again after the replay ("-|6", "A|10 -|2"), and
// the next check, which draws both again for what waits, gave the first its 6.
TEST_F(StockRebuild, ALineLeftWithNoDrawTakesNoGoodsAheadOfAnEarlierLineDrawnAgain) {
    for (const int method : {6, 0}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int first = sold(zinc, "2025-04-10", 6);
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        const int second = sold(zinc, "2025-04-20", 12);
        const int bill = db.value<int>("SELECT order_no FROM c_order1 WHERE s_rec_no = ?", {second});
        EXPECT_THAT((QStringList{draws(first), draws(second)}), ElementsAre("-|6", "A|10 -|2"));
        db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill});
        db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill});
        const auto outcome = [&] { return QStringList{draws(first), draws(second), left(a)}; };
        for (int check_run = 1; check_run <= 2; ++check_run) {
            check();
            EXPECT_THAT(outcome(), ElementsAre("A|6", "A|4 -|8", "0|0")) << "check " << check_run;
        }
        regenerate();
        EXPECT_THAT(outcome(), ElementsAre("A|6", "A|4 -|8", "0|0"));
        for (const char* table : {"c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

// Zinc's A (10 bought on 01/04) and B (10 on 02/04); a write-off of 5 on 05/04 names A as the batch it writes
// off, and another program deletes its draw, or lowers it to 2, after which a sale of 10 on 10/04 takes all
// that A holds (10, or 8 and 2 of B). By their days the write-off takes its 5 off A, the batch it names, and
// the sale A's other 5 and 5 of B, as a regenerate draws them, after each of two checks. The check drew the
// write-off again after the replay, behind the sale's stored draws, so that it wrote off B's goods: "B|5"
// beside the sale's "A|10", or "A|2 B|3" beside "A|8 B|2". So it is where zinc is kept by item, and the
// write-off takes by the rules what its day holds: first in, first out, A's 5 (A came on 01/04, B on 02/04),
// where the check wrote off B's as before.
TEST_F(StockRebuild, AWriteOffDrawnAgainTakesTheBatchItNamesAtItsPlace) {
    const std::pair<const char*, const char*> changes[] = {
        {"DELETE FROM c_order3 WHERE rec_type = 'R' AND s_rec_no = ?", "A|10"},
        {"UPDATE c_order3 SET quantity = 2 WHERE rec_type = 'R' AND s_rec_no = ?", "A|8 B|2"},
    };
    const std::pair<const char*, int> keepings[] = {{"N", 6}, {"N", 0}, {"Y", 6}, {"Y", 0}};
    for (const auto& [kept_by_item, method] : keepings)
        for (const auto& [change, sale_drew] : changes) {
            SCOPED_TRACE(std::string("by item ") + kept_by_item + " " + std::to_string(method) + " " +
                         change);
            db.exec("UPDATE product1 SET cum_stk = ? WHERE item_code = ?", {kept_by_item, zinc});
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int a = buy(zinc, "2025-04-01", 10, 20, "A");
            const int b = buy(zinc, "2025-04-02", 10, 20, "B");
            const int broken = written_off(zinc, "2025-04-05", 5, "A", a);
            ASSERT_EQ(draws(broken, 'R'), "A|5");
            db.exec(change, {broken});
            const int sale_line = sold(zinc, "2025-04-10", 10);
            ASSERT_EQ(draws(sale_line), sale_drew);
            const auto outcome = [&] {
                return QStringList{draws(broken, 'R'), draws(sale_line), left(a), left(b)};
            };
            for (int check_run = 1; check_run <= 2; ++check_run) {
                check();
                EXPECT_THAT(outcome(), ElementsAre("A|5", "A|5 B|5", "0|0", "5|5")) << "check " << check_run;
            }
            regenerate();
            EXPECT_THAT(outcome(), ElementsAre("A|5", "A|5 B|5", "0|0", "5|5"));
            for (const char* table :
                 {"c_order3", "c_order1", "c_order", "return2", "return1", "purch1", "purchase"})
                db.exec(std::string("DELETE FROM ") + table);
        }
}

// The stock settings that the triggers post by, changed by another program, mark the books for the stock
// correction where a figure stands by the setting before, and the next opening counts every figure by the
// setting now, on both sides. Zinc: C1 10 bought on 01/04, a sale of 15 of C1 on 02/04 draws C1's 10 and
// waits for 5: C1 0, the item 0 on both sides, as a sale on no batch moves nothing.
// - Sales on no batch made to lower their items (`adj_est_sl_pur` 'Y'): side A 0 − 5 = −5, side B 0.
// - And no longer: 0 on both sides again.
// - Another method that does not keep stock by batch number (6): every draw fits and the 5 wait still, so
//   nothing is marked.
// - Stock kept by batch number (-1): the waiting 5 lower the item again, −5, and the stock by batch number
//   counts C1 as received 10, sent out 15.
// - Under it the printed price no longer counted in matching, or sales made to ignore their batch numbers:
//   marked, and nothing moves (C1 is of the sale's price and number, and holds nothing).
// - Back to method 0: 0 on both sides.
// Before any sale, or on a change of another setting, nothing is marked.
TEST_F(StockRebuild, StockSettingsChangedByAnotherProgramAreCountedAtTheNextOpening) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0, adj_est_sl_pur = ''");
    const int c1 = buy(zinc, "2025-04-01", 10, 20, "C1");
    db.exec("UPDATE schema_version SET correct_stock = 0");
    for (const char* estimates : {"'Y'", "''"})
        db.exec(std::string("UPDATE ac_dbf SET adj_est_sl_pur = ") + estimates);
    EXPECT_FALSE(correct_marked_stock(company.year())) << "no sale waits";
    const int sold = sale(zinc, "2025-04-02", 15).batch("C1", "122027", 50).save().lines[0];
    check();
    const auto figures = [&] {
        QStringList shown{draws(sold), left(c1), of_item(zinc)};
        if (db.exists("SELECT 1 FROM ac_dbf WHERE stk_ded_mth = -1"))
            shown << row("batch, rcvd_qnt, sale_qnt",
                         "batch_stock WHERE item_code = " + std::to_string(zinc));
        return shown.join(' ');
    };
    ASSERT_EQ(figures(), "C1|10 -|5 0|0 0|0");
    struct Change {
        const char* set;
        bool marks;
        const char* after;
    };
    const Change changes[] = {
        {"ac_dbf SET adj_est_sl_pur = 'Y'", true, "C1|10 -|5 0|0 -5|0"},
        {"ac_dbf SET adj_est_sl_pur = ''", true, "C1|10 -|5 0|0 0|0"},
        {"ac_dbf SET stk_ded_mth = 6", false, "C1|10 -|5 0|0 0|0"},
        {"ac_dbf SET stk_ded_mth = -1", true, "C1|10 -|5 0|0 -5|0 C1|10|15"},
        {"ask_field SET ask_mrp = ''", true, "C1|10 -|5 0|0 -5|0 C1|10|15"},
        {"ac_dbf SET bat_to_qnt = 'Y'", true, "C1|10 -|5 0|0 -5|0 C1|10|15"},
        {"ac_dbf SET stk_ded_mth = 0", true, "C1|10 -|5 0|0 0|0"},
        {"ac_dbf SET dsno = dsno + 1", false, "C1|10 -|5 0|0 0|0"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.set);
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec(std::string("UPDATE ") + change.set);
        EXPECT_EQ(correct_marked_stock(company.year()), change.marks);
        EXPECT_EQ(figures(), change.after);
        const samples::Figures opened = samples::stored_figures(db);
        check();
        EXPECT_THAT(samples::changed_figures(opened, samples::stored_figures(db)), IsEmpty());
    }
}

// Goods in transit are not there to draw on; brought in by another program's plain clearing of the mark, they
// are, and a line of their item that waits for goods takes them at the next opening's correction. T1 10
// bought on 01/04 and put in transit, a sale of 4 of T1 on 05/04 waits for them: the item 10 on both sides
// (by batch number 10 − 4 = 6 on side A, where what waits lowers it). T1 brought in: the sale draws T1's 4,
// T1 6, the item 6 on both sides, under every method. Goods brought in while nothing waits mark nothing.
TEST_F(StockRebuild, GoodsBroughtInFromTransitServeWhatWaitsForThem) {
    int round = 0;
    for (const int method : {0, 6, batch_wise_stock}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int item = books.item("Brass " + QString::number(++round), {{"under", maker}});
        const int idle = books.item("Idle " + QString::number(round), {{"under", maker}});
        const int t1 = buy(item, "2025-04-01", 10, 20, "T1");
        const int elsewhere = buy(idle, "2025-04-01", 10, 20, "T2");
        db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no IN (?, ?)", {t1, elsewhere});
        const int sold = sale(item, "2025-04-05", 4).batch("T1", "122027", 50).save().lines[0];
        check();
        ASSERT_EQ(draws(sold) + " " + left(t1) + " " + of_item(item),
                  method == batch_wise_stock ? "-|4 10|10 6|10" : "-|4 10|10 10|10");
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {elsewhere});
        EXPECT_FALSE(correct_marked_stock(company.year())) << "nothing waits for the idle item";
        db.exec("UPDATE purch1 SET in_transit = '' WHERE p_rec_no = ?", {t1});
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(draws(sold) + " " + left(t1) + " " + of_item(item), "T1|4 6|6 6|6");
    }
}

// A line that another program writes onto a cancelled purchase brings nothing: holding nothing, it stands
// as the correction counts it and marks nothing; holding stock, it marks the books, and the correction
// empties it. Zinc: C1 10 bought on 01/04 and C2 5 on a purchase of 02/04 that is then cancelled; a line of
// 5 written onto that purchase holding nothing leaves zinc at 10; one holding its 5 is emptied, zinc 10.
TEST_F(StockRebuild, ALineWrittenOntoACancelledPurchaseMarksOnlyWhereItHoldsStock) {
    buy(zinc, "2025-04-01", 10, 20, "C1");
    const samples::Saved cancelled =
        books.purchase(supplier, "2025-04-02").line(zinc, 5, 20).batch("C2", "122027", 50).save();
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {cancelled.key});
    check();
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const auto written = [&](int stock) {
        return db.insert("purch1",
                         {{"pno", cancelled.key},
                          {"item_code", zinc},
                          {"rec_type", db.value<QString>("SELECT rec_type FROM purch1 WHERE p_rec_no = ?",
                                                         {cancelled.lines[0]})},
                          {"batch", "C3"},
                          {"mrp", 50},
                          {"quantity", 5},
                          {"boxsize", 1},
                          {"stock", stock},
                          {"stock1", stock}});
    };
    const int bare = written(0);
    EXPECT_FALSE(correct_marked_stock(company.year()));
    EXPECT_EQ(left(bare) + " " + of_item(zinc), "0|0 10|10");
    const int holding = written(5);
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(left(holding) + " " + of_item(zinc), "0|0 10|10");
}

// A serial sent back to the supplier takes its pack out of its batch whether or not the batch is in transit,
// as the stock statement counts the serial's draw. Zinc: A 10 bought on 01/04, 1 sent back on 05/04 under A's
// serial, and A put in transit by another program: A holds 10 - 1 = 9 and zinc 9 after a regenerate, a check,
// and a writer's redraw from before the return and after it; the statement closes A at 9.
TEST_F(StockRebuild, ASerialSentBackFromABatchInTransitTakesItsPackOutOfIt) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int returned = books.purchase_return(supplier, "2025-04-05").line(zinc, 1, 20).save().lines[0];
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    books.insert("purch2",
                 {{"ent_type", 'R'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(returned)}});
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {a});
    const auto outcome = [&] {
        return QStringList{draws(returned, 'R'), left(a), of_item(zinc, "stock_qnt")};
    };
    expect_every_rebuild_gives(zinc, outcome, {"A|1", "9|9", "9"}, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
}

// A godown move of a serial takes the serial's pack out of its batch, in transit or not, and brings it into
// the batch that the move made, as the triggers and the stock statement count it. Zinc: A 10 bought on
// 01/04, 1 moved to the annexe on 05/04 under A's serial: A holds 10 - 1 = 9, the moved batch 1 and zinc
// 9 + 1 = 10, after a regenerate, a check and two redraws from a day, with A in its godown or put in transit
// by another program.
TEST_F(StockRebuild, AGodownMoveOfASerialBringsItsPackIntoTheBatchItMade) {
    for (const bool in_transit : {false, true}) {
        SCOPED_TRACE(in_transit ? "in transit" : "in its godown");
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        const int line =
            books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 1).from(a).save().lines[0];
        const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
        const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
        books.insert("purch2",
                     {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(line)}});
        if (in_transit)
            db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {a});
        const auto outcome = [&] {
            return QStringList{draws(line, 'T'), left(a), left(moved), of_item(zinc)};
        };
        expect_every_rebuild_gives(zinc, outcome, {"A|1", "9|9", "1|1", "10|10"},
                                   {QDate(2025, 4, 2), QDate(2025, 4, 2), QDate(2025, 4, 10)});
        for (const char* table : {"gud_tran", "c_order3", "purch2", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

// What a customer brings back of a serial sold from a batch in transit, on a line with no batch of its own,
// comes back into that batch, as the stock statement counts it. Zinc: A 10 bought on 01/04, 1 sold on 05/04
// under A's serial, brought back on 08/04 on a line naming the sale, A put in transit by another program:
// A holds 10 - 1 + 1 = 10 and zinc 10 after a regenerate, a check and redraws from before the sale, between
// it and the return and after both.
TEST_F(StockRebuild, GoodsBroughtBackOfASerialFromABatchInTransitComeBackIntoIt) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int line = sold(zinc, "2025-04-05", 1);
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    books.insert("purch2",
                 {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(line)}});
    check();
    back_without_a_batch(zinc, "2025-04-08", 1, line);
    // Another program writes no batch for the goods brought back.
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {a});
    const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
    expect_every_rebuild_gives(zinc, outcome, {"A|1", "10|10", "10|10"},
                               {QDate(2025, 4, 2), QDate(2025, 4, 6), QDate(2025, 4, 10)});
}

// A guard: a redraw from a day gives back to a batch put in transit what the lines it draws afresh took of
// it, serials' packs or not, as the batch then keeps all it brought in but its serials' packs. Zinc: A 10
// bought on 01/04 and B 10 on 02/04, 4 sold on 05/04 and 2 on 12/04 drawn on A, then A put in transit by
// another program: after redraws from 03/04 and from 10/04, a check and a regenerate, the sales draw "B|4"
// and "B|2", A holds its 10, B 10 - 6 = 4 and zinc 14, where A would keep 4 beside no draw.
TEST_F(StockRebuild, ARedrawFromADayGivesBackWhatItsLinesTookOfABatchPutInTransit) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int b = buy(zinc, "2025-04-02", 10, 20, "B");
    const int first = sold(zinc, "2025-04-05", 4);
    const int second = sold(zinc, "2025-04-12", 2);
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {a});
    const auto outcome = [&] {
        return QStringList{draws(first), draws(second), left(a), left(b), of_item(zinc)};
    };
    const QStringList wanted{"B|4", "B|2", "10|10", "4|4", "14|14"};
    for (const QDate from : {QDate(2025, 4, 3), QDate(2025, 4, 10)}) {
        db::Transaction transaction(db);
        regenerate_items_in_place(company.year(), {zinc}, from);
        transaction.commit();
        EXPECT_EQ(outcome(), wanted) << "after a redraw from " << from.toString(Qt::ISODate).toStdString();
    }
    check();
    EXPECT_EQ(outcome(), wanted) << "after a check";
    regenerate();
    EXPECT_EQ(outcome(), wanted) << "after a regenerate";
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
}

// A batch number that went out under two spellings and never came in is one row of the stock by batch number,
// whose letters and expiry are those of its first line in the books' order, by day and then by line, on
// every road: the rebuild of all items, of the item alone and the check. Zinc, kept by batch number: LOT2
// sold 2 on 05/04 (expiry 01/2028, at 40) and 3 on 02/04 (12/2027), and the earlier saved line, of 05/04,
// retyped "lot2" by another program; sent back to the supplier 1 "Lot2" on 06/04 and 1 "LOT2" on 03/04. The
// sales' row: "LOT2", 12/2027, the latest sale's rate 40, 0 received and 2 + 3 = 5 gone; the returns' row:
// "LOT2", 12/2027, the same rate, 0 and 2.
TEST_F(StockRebuild, ANumberSoldUnderTwoSpellingsTakesTheLettersOfItsFirstLineOnEveryRoad) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int later = sale(zinc, "2025-04-05", 2, 40).batch("LOT2", "012028", 50).save().lines[0];
    sale(zinc, "2025-04-02", 3).batch("LOT2", "122027", 50).save();
    db.exec("UPDATE c_order1 SET batch = 'lot2' WHERE s_rec_no = ?", {later});
    for (const auto& [date, number] : {std::pair("2025-04-06", "Lot2"), std::pair("2025-04-03", "LOT2")})
        books.purchase_return(supplier, date).line(zinc, 1, 20).batch(number, "122027", 50).save();
    const auto by_batch_number = [&] {
        return rows("batch, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt",
                    "batch_stock WHERE item_code = " + std::to_string(zinc) + " ORDER BY sale_qnt DESC");
    };
    const std::pair<std::string, std::function<void()>> roads[] = {
        {"all items", [&] { regenerate(); }},
        {"the item alone", [&] { regenerate({zinc}); }},
        {"a check", [&] { check(); }},
        {"a check of the item alone", [&] {
             cor_stk(company.year(), {false, {zinc}});
         }}};
    for (const auto& [road, correction] : roads) {
        correction();
        EXPECT_THAT(by_batch_number(), ElementsAre("LOT2|122027|40|0|5", "LOT2|122027|40|0|2")) << road;
    }
}

// A serial chosen on a retail line takes what its draw names, one loose unit of its batch, as the triggers
// take it and the stock statement counts it. Strip, box 10: A 10 bought on 01/04, 1 loose unit sold at the
// counter on 05/04 under A's serial: A holds 10 - 1 / 10 = 9.9 packs and 100 - 1 = 99 units, and so does
// strip, in its godown or put in transit by another program; with the unit brought back on 08/04 on a retail
// line naming the sale and no batch of its own, A and strip hold 10 and 100 again. So after a regenerate, a
// check, redraws from before the sale, between it and the return and after both, and strip corrected alone.
TEST_F(StockRebuild, ASerialOnARetailLineTakesTheLooseUnitItsDrawNames) {
    const int strip = books.item("Strip", {{"boxsize", 10}});
    for (const bool in_transit : {false, true})
        for (const bool brought_back : {false, true}) {
            SCOPED_TRACE(std::string(in_transit ? "in transit" : "in its godown") +
                         (brought_back ? ", brought back" : ""));
            const int a = buy(strip, "2025-04-01", 10, 20, "A");
            const int line = sale(strip, "2025-04-05", 1).retail().from(a).save().lines[0];
            const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
            books.insert("purch2",
                         {{"ent_type", 'S'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(line)}});
            if (brought_back) {
                books.sale_return(party, "2025-04-08")
                    .retail()
                    .line(strip, 1, 3)
                    .set_line("sp_rec_no", line)
                    .set_line("ccode", company.year().settings.inf.ccode)
                    .set_line("p_rec_no", 0)
                    .save();
                db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
            }
            const QString held = brought_back ? "10|100" : "9.9|99";
            const auto outcome = [&] {
                return QStringList{draws(line), left(a), of_item(strip, "stock_qnt, stock1_qnt")};
            };
            if (!brought_back) {
                EXPECT_EQ(outcome(), (QStringList{"A|1", held, held})) << "as the triggers took it";
            }
            if (in_transit)
                db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {a});
            expect_every_rebuild_gives(strip, outcome, {"A|1", held, held},
                                       {QDate(2025, 4, 2), QDate(2025, 4, 6), QDate(2025, 4, 10)});
            regenerate({strip});
            EXPECT_EQ(outcome(), (QStringList{"A|1", held, held})) << "strip corrected alone";
            for (const char* table :
                 {"return2", "return1", "c_order3", "c_order1", "c_order", "purch2", "purch1", "purchase"})
                db.exec(std::string("DELETE FROM ") + table);
            regenerate();
        }
}

/// Zinc's A of 10 bought on 01/04 and 1 moved to the annexe on 05/04, under A's serial and with none, under
/// methods 6, 0 and by batch number; then another program marks a batch, that the move made or A (`mark`).
/// Holds the books marked for the stock correction, and the move's draws, A, the moved batch and zinc to
/// those `wanted` (under a serial, and with none) after a redraw of the books as the triggers left them
/// (where `triggers_follow` says they can under a serial, and `triggers_follow_without_serial` with none),
/// every rebuild and zinc corrected alone.
void StockRebuild::expect_a_move_into_a_batch_marked(const std::function<void(int moved)>& mark,
                                                     const QStringList& under_a_serial,
                                                     const QStringList& with_no_serial, bool triggers_follow,
                                                     bool triggers_follow_without_serial) {
    const int annexe = books.godown("Annexe");
    for (const int method : {6, 0, batch_wise_stock})
        for (const bool with_serial : {true, false}) {
            SCOPED_TRACE(std::to_string(method) + (with_serial ? " under a serial" : " no serial"));
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int a = buy(zinc, "2025-04-01", 10, 20, "A");
            const int move = books.transfer(annexe, "2025-04-05").line(zinc, 1).from(a).save().lines[0];
            const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
            if (with_serial) {
                const int bought =
                    books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
                books.insert(
                    "purch2",
                    {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(move)}});
            }
            db.exec("UPDATE schema_version SET correct_stock = 0");
            mark(moved);
            EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1)
                << "the books marked for the correction";
            const auto outcome = [&] {
                return QStringList{draws(move, 'T'), left(a), left(moved), of_item(zinc)};
            };
            const QStringList wanted = with_serial ? under_a_serial : with_no_serial;
            if (with_serial ? triggers_follow : triggers_follow_without_serial) {
                db::Transaction transaction(db);
                regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 4, 2));
                transaction.commit();
                EXPECT_EQ(outcome(), wanted) << "after a redraw of the books as the triggers left them";
            }
            expect_every_rebuild_gives(zinc, outcome, wanted,
                                       {QDate(2025, 4, 2), QDate(2025, 4, 2), QDate(2025, 4, 10)});
            regenerate({zinc});
            EXPECT_EQ(outcome(), wanted) << "zinc corrected alone";
            for (const char* table : {"gud_tran", "c_order3", "purch2", "purch1", "purchase"})
                db.exec(std::string("DELETE FROM ") + table);
            regenerate();
        }
}

// A godown move into a batch that another program put in transit: a serial chosen on it takes its pack out of
// its batch and brings it into the batch the move made, as the statement counts the serial's draw, where a
// move of no serial sends its goods nowhere. Zinc: A 10 bought on 01/04, 1 moved to the annexe on 05/04, the
// batch it made put in transit: under A's serial, A holds 10 - 1 = 9, the moved batch 1 and zinc 9 + 1 = 10;
// with no serial, the move draws "-|1", A holds 10, the moved batch 0 and zinc 10; alike after a redraw from
// a day of the books as the triggers left them, a regenerate, a check, redraws from before the move and after
// it, and zinc corrected alone, under methods 6, 0 and by batch number.
TEST_F(StockRebuild, AGodownMoveIntoABatchInTransitBringsOnlyASerialsPackIntoIt) {
    expect_a_move_into_a_batch_marked(
        [&](int moved) { db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved}); },
        {"A|1", "9|9", "1|1", "10|10"}, {"-|1", "10|10", "0|0", "10|10"}, true);
}

// A godown move whose batch another program marks as moving no stock moves nothing, under a serial as without
// one: the batch it made holds nothing (a batch that moves no stock ends at nothing), and what the move drew
// stays in the batch it left, as the stock statement counts it there; the serial's draw, as a move's of no
// serial, is on no batch. Zinc: A 10 bought on 01/04, 1 moved to the annexe on 05/04, the moved batch marked:
// A 10, the moved batch 0 and zinc 10 on every road, by batch and by batch number, where under A's serial the
// pack left A for nowhere (A 9, zinc 9).
TEST_F(StockRebuild, AGodownMoveIntoABatchThatMovesNoStockTakesNothingFromItsBatch) {
    expect_a_move_into_a_batch_marked(
        [&](int moved) {
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {moved});
        },
        {"-|1", "10|10", "0|0", "10|10"}, {"-|1", "10|10", "0|0", "10|10"}, true);
}

// A godown move of a serial whose made batch counts nothing, as another program leaves it, sends the serial's
// pack nowhere, as every other move into such a batch sends its goods, and as the stock statement counts the
// move: only between two batches that it counts. Zinc: A 10 bought on 01/04, 1 moved to the annexe on 05/04
// under A's serial; then another program deletes the move's row and inserts it again as it stood, which takes
// the batch it made away, or marks that batch as moving no stock: A keeps its 10, the move draws "-|1" and
// zinc holds 10, after a regenerate, a check and redraws from before the move and after it. Before, the
// rebuild took the serial's pack out of A (9, zinc 9) while the statement closed A at 10.
TEST_F(StockRebuild, AGodownMoveOfASerialIntoABatchThatCountsNothingSendsItsPackNowhere) {
    const int annexe = books.godown("Annexe");
    for (const bool batch_gone : {true, false}) {
        SCOPED_TRACE(batch_gone ? "its batch gone" : "its batch moving no stock");
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        const int move = books.transfer(annexe, "2025-04-05").line(zinc, 1).from(a).save().lines[0];
        const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
        const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
        books.take_serial(bought, 'T', move);
        if (batch_gone) {
            db.exec("CREATE TEMPORARY TABLE rewritten_move SELECT * FROM gud_tran WHERE t_rec_no = ?",
                    {move});
            db.exec("DELETE FROM gud_tran WHERE t_rec_no = ?", {move});
            db.exec("INSERT INTO gud_tran SELECT * FROM rewritten_move");
            db.exec("DROP TEMPORARY TABLE rewritten_move");
        } else {
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {moved});
        }
        const auto outcome = [&] { return QStringList{draws(move, 'T'), left(a), of_item(zinc)}; };
        expect_every_rebuild_gives(zinc, outcome, {"-|1", "10|10", "10|10"},
                                   {QDate(2025, 4, 2), QDate(2025, 4, 10)});
        for (const char* table : {"gud_tran", "c_order3", "purch2", "purch1", "bpurch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

// A godown move that another program made larger than the serials chosen on it takes one pack of each
// serial's batch and finds no stock for the rest, so that the batch it made holds what the move drew, as the
// stock statement counts it: the move's quantity less what it drew on no batch. Zinc: A 10 bought on 01/04, 1
// moved to the annexe on 05/04 under A's serial, the move's quantity then changed to 3: the move draws "A|1"
// and "-|2", A holds 10 - 1 = 9, the moved batch 3 - 2 = 1 and zinc 10, after the correction at the next
// opening, a regenerate, a check and redraws from before the move and after it. Before, the move drew "A|1"
// alone and the statement closed the moved batch at 3.
TEST_F(StockRebuild, AGodownMoveLargerThanItsSerialsFindsNoStockForTheRest) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int move =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 1).from(a).save().lines[0];
    const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    books.take_serial(bought, 'T', move);
    db.exec("UPDATE gud_tran SET quantity = 3 WHERE t_rec_no = ?", {move});
    const auto outcome = [&] { return QStringList{draws(move, 'T'), left(a), left(moved), of_item(zinc)}; };
    const QStringList wanted{"A|1 -|2", "9|9", "1|1", "10|10"};
    ASSERT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(outcome(), wanted) << "after the correction at the next opening";
    expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
}

/// A line drawn on another item's batch of its number at another MRP takes no price from it: only its own
/// item's batches, saved again at another price after it drew on them, give it one (where stock is kept by
/// batch number and MRPs are asked for). Zinc's A, 50 at MRP 50, came on 01/04 and iron's A, 20 at MRP 40, on
/// 02/04; a bill of 6 of zinc of 05/04, A at MRP 50, stands on zinc's A. Another program drew it on iron's A
/// (zinc's A 50, iron's A 14). A check, a rebuild of both items and a rebuild of either alone each draw the
/// bill on zinc's A again: zinc's A and zinc 50 - 6 = 44, iron's A and iron 20. A rebuild had left the bill
/// on no batch, seeking zinc at iron's MRP of 40 (zinc's A 50), and a check had kept it on iron's A.
TEST_F(StockRebuild, ALineDrawnOnAnotherItemsBatchAtAnotherPriceKeepsItsOwnPrice) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const int iron = books.item("Iron");
    const int zinc_a = buy(zinc, "2025-04-01", 50, 20, "A");
    const int iron_a =
        books.purchase(supplier, "2025-04-02").line(iron, 20, 20).batch("A", "122027", 40).save().lines[0];
    const int bill = sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0];
    const auto figures = [&] {
        return QStringList{left(zinc_a), left(iron_a), of_item(zinc, "stock_qnt"), of_item(iron, "stock_qnt"),
                           row("p_rec_no, quantity",
                               "c_order3 WHERE rec_type = 'S' AND s_rec_no = " + std::to_string(bill))};
    };
    const QStringList rebuilt{"44|44", "20|20", "44", "20", QString("%1|6").arg(zinc_a)};
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"a check", [&] { check(); }},
        {"a rebuild of both", [&] { regenerate(); }},
        {"zinc alone", [&] { regenerate({zinc}); }},
        {"iron alone", [&] { regenerate({iron}); }},
    };
    for (const auto& [name, road] : roads) {
        SCOPED_TRACE(name);
        regenerate();
        ASSERT_EQ(figures(), rebuilt) << "the bill on its own item's batch";
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {iron_a, bill});
        ASSERT_EQ(left(zinc_a) + " " + left(iron_a), "50|50 14|14") << "the draw as another program left it";
        road();
        EXPECT_EQ(figures(), rebuilt);
    }
}

// Goods that a customer brought back on a line with no batch of its own stand in the batch that their sale
// line drew on, so a draw that another program moves to another batch takes its share of them along, as the
// stock statement counts them by the draws as they stand. Zinc's A 10 and iron's T 10 bought on 01/04; 1 zinc
// sold on 05/04 from A and brought back on 08/04 on a line naming the sale: A 10 - 1 + 1 = 10 and T 10. The
// sale's draw moved onto T by a plain update: A 10 and T 10 - 1 + 1 = 10 at once, zinc and iron 10 each, as
// the statement closes them, where the triggers left A 11 and T 9; redrawn from 06/04 or 10/04, zinc or iron,
// the draw is "A|1" again and the batches and items stay at 10, as after a regenerate and a check.
TEST_F(StockRebuild, ADrawMovedToAnotherBatchTakesTheGoodsBroughtBackOfItAlong) {
    const int iron = books.item("Iron");
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int t = buy(iron, "2025-04-01", 10, 20, "T");
    const int line = sold(zinc, "2025-04-05", 1);
    back_without_a_batch(zinc, "2025-04-08", 1, line);
    // Another program writes no batch for the goods brought back.
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    regenerate();
    const auto outcome = [&] {
        return QStringList{draws(line), left(a), left(t), of_item(zinc), of_item(iron)};
    };
    ASSERT_EQ(outcome(), (QStringList{"A|1", "10|10", "10|10", "10|10", "10|10"}));
    const auto move_the_draw = [&] {
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {t, line});
    };
    move_the_draw();
    EXPECT_EQ(outcome(), (QStringList{"T|1", "10|10", "10|10", "10|10", "10|10"})) << "after the move";
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    const QStringList wanted{"A|1", "10|10", "10|10", "10|10", "10|10"};
    for (const int redrawn : {zinc, iron})
        for (const QDate from : {QDate(2025, 4, 6), QDate(2025, 4, 10)}) {
            move_the_draw();
            {
                db::Transaction transaction(db);
                regenerate_items_in_place(company.year(), {redrawn}, from);
                transaction.commit();
            }
            EXPECT_EQ(outcome(), wanted)
                << "item " << redrawn << " redrawn from " << from.toString(Qt::ISODate).toStdString();
        }
    move_the_draw();
    expect_every_rebuild_gives(zinc, outcome, wanted, {});
}

// The batch that a godown move made, put in transit or marked as moving no stock by another program and the
// books corrected, brought out of transit or spared the mark again by another program: the move, which drew
// on no batch (a serial's, into a batch moving no stock, too), draws on its batch again at the correction,
// so the change marks the books for it. Zinc: A 10 bought on 01/04, 1 moved to the annexe on 05/04, with
// A's serial and with none: after the correction the move draws "A|1", A holds 10 - 1 = 9, the moved batch
// 1 and zinc 10, where the books stood unmarked at A 10 and the moved batch 0, as the triggers left them.
TEST_F(StockRebuild, AMovedBatchThatCountsAgainMarksTheBooksForTheMoveThatDrewOnNothing) {
    const int annexe = books.godown("Annexe");
    for (const char* mark : {"in_transit", "not_ef_stk"})
        for (const bool with_serial : {false, true}) {
            SCOPED_TRACE(std::string(mark) + (with_serial ? " under a serial" : " no serial"));
            const int a = buy(zinc, "2025-04-01", 10, 20, "A");
            const int move = books.transfer(annexe, "2025-04-05").line(zinc, 1).from(a).save().lines[0];
            const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
            if (with_serial)
                books.take_serial(
                    books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}}), 'T', move);
            const auto set_mark = [&](const char* value) {
                for (const char* table : {"purch1", "bpurch1"})
                    db.exec(std::string("UPDATE ") + table + " SET " + mark + " = ? WHERE p_rec_no = ?",
                            {value, moved});
            };
            set_mark("Y");
            regenerate();
            const auto outcome = [&] {
                return QStringList{draws(move, 'T'), left(a), left(moved), of_item(zinc)};
            };
            if (!with_serial || std::string(mark) == "not_ef_stk") {
                EXPECT_EQ(outcome(), (QStringList{"-|1", "10|10", "0|0", "10|10"}))
                    << "the move into nothing";
            }
            db.exec("UPDATE schema_version SET correct_stock = 0");
            set_mark("");
            EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1)
                << "the books marked for the correction";
            EXPECT_TRUE(correct_marked_stock(company.year()));
            EXPECT_EQ(outcome(), (QStringList{"A|1", "9|9", "1|1", "10|10"}));
            for (const char* table : {"gud_tran", "c_order3", "purch2", "purch1", "bpurch1", "purchase"})
                db.exec(std::string("DELETE FROM ") + table);
            regenerate();
        }
}

// By batch number, a line whose draw another program moved onto another item's batch of its number and price,
// the other item's purchase then giving that batch another price, seeks its own item's goods by its own price
// on every road: the other item's goods never bore the line's price, and a line drawn afresh never takes
// them. Zinc's A 50 bought on 01/04, iron's A 20 on 02/04, both at MRP 50; 6 of zinc's A sold, or sent back
// to the supplier, on 05/04, drawn on iron's A by another program, iron's A then priced 60: every road draws
// the 6 on zinc's A, zinc 50 − 6 = 44 and iron 20, by batch number zinc "A|50|6" and iron "A|20|0". A rebuild
// of every item left the line drawn on nothing and zinc at 50 (and so "A|50|0"), where zinc corrected alone
// afterwards drew it on zinc's A.
TEST_F(StockRebuild, ADrawMovedOntoAnotherItemsBatchGivenAnotherPriceLeavesTheLineItsOwnPrice) {
    const auto [iron, zinc_a, iron_a] = crossed_batches();
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const auto figures = [&] { return crossed_figures({iron, zinc_a, iron_a}); };
    const QString rebuilt = "44|44 20|20 44 20 1|A|50|6 0|A|20|0";
    struct Road {
        const char* name;
        std::function<void()> run;
    };
    const Road roads[] = {
        {"a rebuild of every item", [&] { regenerate(); }},
        {"zinc corrected alone", [&] { regenerate({zinc}); }},
        {"iron corrected alone", [&] { regenerate({iron}); }},
        {"a check", [&] { check(); }},
        {"a redraw of zinc from 01/04",
         [&] {
             db::Transaction transaction(db);
             regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 4, 1));
             transaction.commit();
         }},
    };
    for (const char kind : {'S', 'R'}) {
        const int line = kind == 'S' ? sale(zinc, "2025-04-05", 6).batch("A", "122027", 50).save().lines[0]
                                     : books.purchase_return(supplier, "2025-04-05")
                                           .line(zinc, 6, 20)
                                           .batch("A", "122027", 50)
                                           .save()
                                           .lines[0];
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(1, kind) + ", " + road.name);
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET mrp = 50 WHERE p_rec_no = ?", {iron_a});
            db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = ? AND s_rec_no = ?",
                    {iron_a, std::string(1, kind), line});
            check();
            ASSERT_EQ(figures(), "50|50 14|14 50 14 1|A|50|0 0|A|20|6")
                << "the draw as another program left it";
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET mrp = 60 WHERE p_rec_no = ?", {iron_a});
            road.run();
            EXPECT_EQ(draws(line, kind) + ' ' + figures(), "A|6 " + rebuilt);
            regenerate();
            EXPECT_EQ(draws(line, kind) + ' ' + figures(), "A|6 " + rebuilt) << "and a rebuild after it";
        }
        // The next case starts from books without this line.
        db.exec("DELETE FROM c_order3 WHERE rec_type = ? AND s_rec_no = ?", {std::string(1, kind), line});
        db.exec(kind == 'S' ? "DELETE FROM c_order1 WHERE s_rec_no = ?"
                            : "DELETE FROM return2 WHERE rt_rec_no = ?",
                {line});
        regenerate();
    }
}

// Goods that a customer brought back on a line naming its sale and keeping no batch of its own stand in the
// batches the sale drew on, each draw its share of all that the line drew; another program changing a draw's
// quantity, or writing or taking out one of the line's draws, changes every draw's share, and the triggers
// move each batch by its share's change. Each item: A 10 bought on 01/04 and B 10 on 02/04, 12 sold on 05/04
// drawing A 10 and B 2, 6 brought back on 08/04: A 10 − 10 + 6 × 10/12 = 5 and B 10 − 2 + 6 × 2/12 = 9.
TEST_F(StockRebuild, ADrawChangedWrittenOrTakenOutByAnotherProgramMovesTheSharesOfTheGoodsBroughtBack) {
    struct Case {
        const char* item;
        const char* change;
        const char* draws;
        const char* a;
        const char* b;
        const char* total;
    };
    // The line draws 15: A 6 × 10/15 = 4, B 6 × 5/15 = 2, so A 10 − 10 + 4 = 4 and B 10 − 5 + 2 = 7.
    // Drawing 10 on A alone: A 10 − 10 + 6 = 6 and B 10. Drawing 10 on B alone: A 10 and B 10 − 10 + 6 = 6.
    const Case cases[] = {
        {"Tin",
         "UPDATE c_order3 SET quantity = 5 WHERE rec_type = 'S' AND s_rec_no = :line AND p_rec_no = :b",
         "A|10 B|5", "4|4", "7|7", "11|11"},
        {"Lead", "INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', :line, :b, 3)",
         "A|10 B|2 B|3", "4|4", "7|7", "11|11"},
        {"Nickel", "DELETE FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = :line AND p_rec_no = :b", "A|10",
         "6|6", "10|10", "16|16"},
        {"Cobalt",
         "UPDATE c_order3 SET p_rec_no = :b, quantity = 8 WHERE rec_type = 'S' AND s_rec_no = :line AND "
         "p_rec_no = :a",
         "B|8 B|2", "10|10", "6|6", "16|16"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.item);
        const int item = books.item(one.item);
        const int a = buy(item, "2025-04-01", 10, 20, "A");
        const int b = buy(item, "2025-04-02", 10, 20, "B");
        const int line = sold_and_brought_back(item);
        const auto outcome = [&] { return QStringList{draws(line), left(a), left(b), of_item(item)}; };
        ASSERT_EQ(outcome(), (QStringList{"A|10 B|2", "5|5", "9|9", "14|14"}));
        change_draws(one.change, line, a, b);
        const QStringList wanted{one.draws, one.a, one.b, one.total};
        EXPECT_EQ(outcome(), wanted) << "as the triggers left them";
        EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0)
            << "the books stand as they are";
        for (const QDate from : {QDate(2025, 4, 6), QDate(2025, 4, 10)}) {
            {
                db::Transaction transaction(db);
                regenerate_items_in_place(company.year(), {item}, from);
                transaction.commit();
            }
            EXPECT_EQ(outcome(), wanted) << "redrawn from " << from.toString(Qt::ISODate).toStdString();
        }
    }
}

// A serial sold from a batch whose purchase is then cancelled has no pack to take: the cancelled purchase
// brings nothing, so the sale draws its serial on no batch, as the triggers move it when the purchase is
// cancelled. Zinc: A 10 bought on 01/04 under a serial, the serial sold on 05/04, the purchase cancelled: the
// sale draws "-|1", A holds 0 and zinc 0 (nothing bought; a draw on no batch lowers no total under method
// 6; kept by batch number, it lowers zinc side A to -1, side B staying 0), after the cancel, a regenerate, a
// check (also of the draw on A an earlier rebuild left), redraws from before and after the sale, and once the
// line is drawn again as its window saves it. Before, a regenerate drew the serial on A, taking nothing from
// it, and the line drawn again took the pack from A, leaving it at -1.
TEST_F(StockRebuild, ASerialSoldFromABatchWhosePurchaseIsThenCancelledIsSoldOnNoBatch) {
    for (const auto& [method, total] : {std::pair{6, "0|0"}, std::pair{-1, "-1|0"}}) {
        SCOPED_TRACE("method " + std::to_string(method));
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const auto bought =
            books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("A", "122027", 50).save();
        const int a = bought.lines[0];
        const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
        const int line = sale(zinc, "2025-04-05", 1).batch("A", "122027", 50).from(a).save().lines[0];
        books.take_serial(serial, 'S', line);
        books.cancel(bought);
        const auto outcome = [&] {
            return QStringList{draws(line), left(a), of_item(zinc),
                               row("stock", "purch2 WHERE pp_rec_no = " + std::to_string(serial))};
        };
        const QStringList wanted{"-|1", "0|0", total, "N"};
        EXPECT_EQ(outcome(), wanted) << "as the triggers left them";
        expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {a, line});
        check();
        EXPECT_EQ(outcome(), wanted) << "checked where an earlier rebuild drew the serial on A";
        db.exec("DELETE FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ?", {line});
        prec_in_c3(company.year(), {.rec_no = line,
                                    .item_code = zinc,
                                    .date = day("2025-04-05"),
                                    .s_qnt = 1,
                                    .batch = "A",
                                    .mrp = Decimal(50)});
        EXPECT_EQ(outcome(), wanted) << "the line drawn again as its window saves it";
        expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 10)});
        for (const char* table : {"c_order3", "purch2", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

// Another program corrects stock by taking goods out on a line of no bill, which its correction row names:
// the line stands before every document of the year, as a batch that a correction adds stands in the opening,
// and every road takes it out. Zinc: A 10 bought on 01/04; a correction takes out 6, which the program drew
// on A: A holds 10 - 6 = 4 and zinc 4 on both sides, after the triggers and after each rebuild.
TEST_F(StockRebuild, AStockCorrectionTakingGoodsOutOnALineOfNoBillStaysTakenOut) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int line =
        books.take_out_by_correction(a, 6, {{"item_code", zinc}, {"batch", "A"}, {"boxsize", 1}});
    const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
    const QStringList wanted{"A|6", "4|4", "4|4"};
    ASSERT_EQ(outcome(), wanted) << "as the triggers left it";
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
    {
        db::Transaction transaction(db);
        regenerate_items_in_place(company.year(), {zinc});
        transaction.commit();
    }
    EXPECT_EQ(outcome(), wanted) << "after the item alone is corrected";
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    regenerate();
    EXPECT_EQ(outcome(), wanted) << "kept by batch number";
    EXPECT_EQ(row("batch, rcvd_qnt, sale_qnt", "batch_stock"), "A|10|6");
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// In books kept by batch number a row of that stock bears the letters, expiry and rate of the first batch
/// that came in under its number: another program that gives that batch other letters of its number, another
/// expiry or another rate by a plain update, or deletes it where it brought nothing, leaves the row bearing
/// the old ones, which only the correction puts right, and marks the books for it. Zinc, 10 of "LOT2" of
/// 01/2028 at a rate of 25 bought on 01/04 (all 10 short where it brings nothing), and 5 of "LOT2" of 11/2027
/// at 27 bought on 02/04 where a second batch stands (all short as well beside a first that brought nothing):
/// the row bears the first's letters. Kept by item, no row stands on them.
TEST_F(StockRebuild, ABatchGivenOtherLettersByAnotherProgramMarksTheLettersOfItsNumber) {
    const auto by_number = [&] {
        return row("batch, exp_dt, ROUND(wh_sl_rate, 2), rcvd_qnt, sale_qnt", "batch_stock ORDER BY auto_id");
    };
    struct Case {
        const char* what;
        bool second, brings_nothing;
        const char* change; ///< to the first batch, or to the second where it ends in "second"
        int method;
        bool marked;
        const char* corrected;
    };
    const Case cases[] = {
        {"another expiry", false, false, "exp_dt = '022028'", batch_wise_stock, true, "LOT2|022028|25|10|0"},
        {"other letters", false, false, "batch = 'Lot2'", batch_wise_stock, true, "Lot2|012028|25|10|0"},
        {"another rate", false, false, "wh_sl_rate = 26", batch_wise_stock, true, "LOT2|012028|26|10|0"},
        {"another expiry of the second", true, false, "exp_dt = '022028' second", batch_wise_stock, false,
         "LOT2|012028|25|15|0"},
        {"another expiry, kept by item", false, false, "exp_dt = '022028'", 0, false, ""},
        {"the first deleted, both bringing nothing", true, true, "deleted", batch_wise_stock, true,
         "LOT2|112027|27|0|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {c.method});
        const int first = books.purchase(supplier, "2025-04-01")
                              .line(zinc, 10, 20)
                              .batch("LOT2", "012028", 50)
                              .set_line("wh_sl_rate", 25)
                              .set_line("short_qnt", c.brings_nothing ? "10" : "")
                              .save()
                              .lines[0];
        const int second = c.second ? books.purchase(supplier, "2025-04-02")
                                          .line(zinc, 5, 20)
                                          .batch("LOT2", "112027", 50)
                                          .set_line("wh_sl_rate", 27)
                                          .set_line("short_qnt", c.brings_nothing ? "5" : "")
                                          .save()
                                          .lines[0]
                                    : 0;
        cor_stk(company.year(), {});
        db.exec("UPDATE schema_version SET correct_stock = 0");
        const std::string change = c.change;
        if (change == "deleted")
            db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {first});
        else if (change.ends_with(" second"))
            db.exec("UPDATE purch1 SET " + change.substr(0, change.size() - 7) + " WHERE p_rec_no = ?",
                    {second});
        else
            db.exec("UPDATE purch1 SET " + change + " WHERE p_rec_no = ?", {first});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), c.marked ? 1 : 0);
        cor_stk(company.year(), {});
        EXPECT_EQ(by_number(), c.corrected) << "corrected";
        for (const char* table : {"purch1", "bpurch1", "purchase", "bpurchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

// Where sales on no batch lower their items, the goods brought back of a sale on a line without a batch of
// its own raise the item by the share beside a draw that found no batch, as the correction counts them. Each
// item: A 10 bought on 01/04, 12 sold on 05/04 drawing A 10 and waiting 2, 6 brought back on 08/04: A's share
// 6 × 10/12 = 5 and the waiting share 1, so A 10 − 10 + 5 = 5 and the item 5 − 2 + 1 = 4 (side B, which no
// waiting sale lowers, 5). Then B 10 is bought on 06/04. Tin's waiting draw made 5 by another program: the
// line draws 15, A's share 6 × 10/15 = 4 and the waiting share 2, so A 4 and the item 4 + 10 − 5 + 2 = 11
// (side B 4 + 10 = 14). Lead's waiting draw given B, its quantity kept: the shares stand, B 10 − 2 + 1 = 9,
// the item 5 + 9 = 14.
TEST_F(StockRebuild, TheShareOfTheGoodsBroughtBackBesideAWaitingDrawFollowsItsDraw) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    struct Case {
        const char* item;
        const char* change;
        const char* draws;
        const char* a;
        const char* b;
        const char* total;
    };
    const Case cases[] = {
        {"Tin", "UPDATE c_order3 SET quantity = 5 WHERE rec_type = 'S' AND s_rec_no = :line AND p_rec_no = 0",
         "A|10 -|5", "4|4", "10|10", "11|14"},
        {"Lead",
         "UPDATE c_order3 SET p_rec_no = :b WHERE rec_type = 'S' AND s_rec_no = :line AND p_rec_no = 0",
         "A|10 B|2", "5|5", "9|9", "14|14"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.item);
        const int item = books.item(one.item);
        const int a = buy(item, "2025-04-01", 10, 20, "A");
        const int line = sold_and_brought_back(item);
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(item)}; };
        ASSERT_EQ(outcome(), (QStringList{"A|10 -|2", "5|5", "4|5"}));
        const int b = buy(item, "2025-04-06", 10, 20, "B");
        change_draws(one.change, line, a, b);
        EXPECT_EQ(outcome() << left(b), (QStringList{one.draws, one.a, one.total, one.b}))
            << "as the triggers left them";
        EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0)
            << "the books stand as they are";
    }
}

// A retail return brings loose units back, and each batch holds every draw's share in packs of its line's box
// at three places, as the correction counts it, however the shares came to stand. Strip in boxes of 3: A 10
// bought on 01/04 and B 10 on 02/04, 12 sold on 05/04 drawing A 10 and B 2, 2 loose units brought back on
// 08/04. Another program makes B's draw 5: the line draws 15, A's share 2 × 10/15 = 1.333 units, 0.444 packs,
// and B's 2 × 5/15 = 0.667 units, 0.222 packs; A 0.444 packs and 1.333 units, B 10 − 5 + 0.222 = 5.222 and
// 30 − 15 + 0.667 = 15.667. A's share stood at 1.667 units, 0.556 packs, before: taking the change of 0.334
// units off it as 0.111 packs left 0.445.
TEST_F(StockRebuild, TheSharesOfLooseUnitsBroughtBackStandToTheLastPlaceAsTheirDrawsChange) {
    const int strip = books.item("Strip", {{"boxsize", 3}});
    const int a = buy(strip, "2025-04-01", 10, 20, "A");
    const int b = buy(strip, "2025-04-02", 10, 20, "B");
    const int line = sold(strip, "2025-04-05", 12);
    books.sale_return(party, "2025-04-08")
        .retail()
        .line(strip, 2, 30)
        .set_line("sp_rec_no", line)
        .set_line("ccode", company.year().settings.inf.ccode)
        .set_line("p_rec_no", 0)
        .save();
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G' AND item_code = ?", {strip});
    regenerate();
    // A 0 + 2 × 10/12 = 1.667 units, 0.556 packs; B 8 + 2 × 2/12 = 0.333 units, 0.111 packs.
    ASSERT_EQ(QStringList({draws(line), left(a), left(b)}),
              (QStringList{"A|10 B|2", "0.556|1.667", "8.111|24.333"}));
    db.exec("UPDATE schema_version SET correct_stock = 0");
    db.exec("UPDATE c_order3 SET quantity = 5 WHERE rec_type = 'S' AND s_rec_no = ? AND p_rec_no = ?",
            {line, b});
    EXPECT_EQ(QStringList({draws(line), left(a), left(b), of_item(strip)}),
              (QStringList{"A|10 B|5", "0.444|1.333", "5.222|15.667", "5.666|5.666"}));
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
}

// A godown move whose batch another program then marks as moving no stock has nothing to move: the batch
// brings nothing, so the move's draw, under a serial as without one, stands on no batch, the batch the move
// made holds nothing, and the books so rebuilt are no longer those that the steps for lines off their
// purchases' stock and for serials drawn on batches that bring nothing find. Zinc: A 10 bought on 01/04, 1
// moved to the annexe on 05/04, A then marked: the move draws "-|1", A and the moved batch 0 and zinc 0 on
// both sides, after every rebuild and zinc corrected alone, under methods 6, 0 and by batch number. Before, a
// regenerate drew a serial's move on A, taking nothing from it, which the step for lines off their purchases'
// stock then marked again.
TEST_F(StockRebuild, AGodownMoveOfABatchThenMarkedAsMovingNoStockDrawsOnNoBatch) {
    const auto mark_the_source = [&](int moved) {
        for (const char* table : {"purch1", "bpurch1"})
            db.exec(std::string("UPDATE ") + table +
                        " SET not_ef_stk = 'Y' WHERE item_code = ? AND p_rec_no <> ?",
                    {zinc, moved});
        EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM purch1 WHERE not_ef_stk = 'Y'"), 1) << "A alone";
    };
    expect_a_move_into_a_batch_marked(mark_the_source, {"-|1", "0|0", "0|0", "0|0"},
                                      {"-|1", "0|0", "0|0", "0|0"}, false, false);
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int move =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 1).from(a).save().lines[0];
    const int bought = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    books.insert("purch2",
                 {{"ent_type", 'T'}, {"p_rec_no", bought}, {"serial_no", QString("*$%1").arg(move)}});
    mark_the_source(db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move}));
    regenerate();
    expect_steps_mark_nothing(
        db, {"lines_off_their_purchases_stock", "serials_drawn_on_batches_that_bring_nothing"},
        CorrectionMark::stock);
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Another program's correction of stock that takes goods out on a sale line of no bill is followed by the
/// stock by batch number as every other road follows it, whether the correction is written, changed in place
/// or taken away: each change that moves what it takes out marks the books for the correction, which counts
/// the stock by batch number afresh. Zinc kept by batch number, 10 of A bought on 01/04, corrected "A|10|0";
/// a correction taking out 6 on A: A 4, and by batch number "A|10|6" once corrected; the correction deleted,
/// which takes its line away: A 10 at once and "A|10|0" once corrected; its row turned into one adding stock,
/// or moved onto no line, leaves the line a sale of no bill that every road leaves out: A 10 after the
/// correction; its line deleted, or given 4 in place of 6: A 10, or 10 − 4 = 6 once drawn again, and
/// "A|10|0" or "A|10|4". Kept by item, a change of the row in place marks the books too, as the triggers'
/// figure of 4 then stands apart from the rebuild's 10.
TEST_F(StockRebuild, AnotherProgramsCorrectionTakingGoodsOutMarksTheBooksAsItIsWrittenChangedOrTakenAway) {
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    const auto by_number = [&] { return row("batch, rcvd_qnt, sale_qnt", "batch_stock"); };
    struct Case {
        const char* what;
        bool by_batch_number;
        const char* change; ///< to the correction's row, after it is written and corrected
        const char* left;   ///< A as the change leaves it
        const char* corrected;
        const char* counted; ///< by batch number, after the correction
    };
    const Case cases[] = {
        {"taken away", true, "DELETE FROM stockedit", "10|10", "10|10", "A|10|0"},
        {"turned into one adding stock", true, "UPDATE stockedit SET change_by = 6", "4|4", "10|10",
         "A|10|0"},
        {"moved onto no line", true, "UPDATE stockedit SET sp_rec_no = 0", "4|4", "10|10", "A|10|0"},
        {"its line deleted", true, "DELETE FROM c_order1", "10|10", "10|10", "A|10|0"},
        {"its line given 4", true, "UPDATE c_order1 SET quantity = 4", "4|4", "6|6", "A|10|4"},
        {"turned, kept by item", false, "UPDATE stockedit SET change_by = 6", "4|4", "10|10", ""},
        {"moved, kept by item", false, "UPDATE stockedit SET sp_rec_no = 0", "4|4", "10|10", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("DELETE FROM stockedit");
        db.exec("DELETE FROM c_order3");
        db.exec("DELETE FROM c_order1");
        db.exec("DELETE FROM purch1");
        db.exec("DELETE FROM batch_stock");
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {c.by_batch_number ? -1 : 0});
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        regenerate();
        db.exec("UPDATE schema_version SET correct_stock = 0");
        if (c.by_batch_number) {
            ASSERT_EQ(by_number(), "A|10|0");
        }
        const int line = db.insert("c_order1", {{"order_no", 0}});
        db.update("c_order1", {{"item_code", zinc}, {"batch", "A"}, {"quantity", 6}, {"boxsize", 1}},
                  "s_rec_no = ?", {line});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", a}, {"quantity", 6}});
        db.insert("stockedit", {{"change_by", -6}, {"sp_rec_no", line}});
        EXPECT_EQ(left(a), "4|4");
        EXPECT_EQ(marked(), c.by_batch_number ? 1 : 0) << "written";
        if (c.by_batch_number) {
            correct_marked_stock(company.year());
            EXPECT_EQ(by_number(), "A|10|6") << "written, once corrected";
            EXPECT_EQ(left(a), "4|4");
        }
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec(c.change);
        EXPECT_EQ(left(a), c.left) << "as the triggers leave it";
        EXPECT_EQ(marked(), 1);
        correct_marked_stock(company.year());
        EXPECT_EQ(left(a), c.corrected);
        EXPECT_EQ(of_item(zinc), c.corrected);
        EXPECT_EQ(marked(), 0);
        if (c.by_batch_number) {
            EXPECT_EQ(by_number(), c.counted);
        }
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A purchase that another program cancels by its mark and then makes live again brings its goods back at
/// once; a line that the correction drew on no batch while the purchase stood cancelled waits for goods, and
/// the correction draws it on the goods that came back, so the books are marked for it. Zinc: A 10 bought on
/// 01/04, 1 sold on 05/04 (under a serial of A, or not), the purchase cancelled by its mark and corrected:
/// the sale waits on no batch, A 0; made live again by its mark: A 10 at once, marked, and once corrected the
/// sale draws on A, which holds 10 − 1 = 9, as every rebuild gives.
TEST_F(StockRebuild, APurchaseMadeLiveAgainByItsMarkMarksTheBooksWhereALineWaitsForItsGoods) {
    for (const bool with_serial : {false, true}) {
        SCOPED_TRACE(with_serial ? "under a serial" : "without one");
        const auto bought =
            books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("A", "122027", 50).save();
        const int a = bought.lines[0];
        const int serial =
            with_serial ? books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}}) : 0;
        const int line = sale(zinc, "2025-04-05", 1).batch("A", "122027", 50).from(a).save().lines[0];
        if (with_serial)
            books.take_serial(serial, 'S', line);
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
        db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        db.exec("UPDATE bpurchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        correct_marked_stock(company.year());
        ASSERT_EQ(outcome(), (QStringList{"-|1", "0|0", "0|0"})) << "cancelled and corrected";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
        db.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {bought.key});
        EXPECT_EQ(left(a), "10|10") << "made live again";
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        const QStringList wanted{"A|1", "9|9", "9|9"};
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(outcome(), wanted) << "corrected";
        expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
        for (const char* table :
             {"c_order3", "purch2", "c_order1", "c_order", "purch1", "purchase", "bpurchase", "bpurch1"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A batch that another program's correction of stock adds, of no purchase, stands in the opening as a
/// carried batch does, and a line drawn on it keeps its draw there on every road; the correction taken away
/// takes the batch with it, and what drew on it is drawn again by the correction, which the books are marked
/// for. Zinc: A 10 bought on 01/04, a correction adding C 5 (no twin on side B), 3 sold on 05/04 from C: C 2,
/// A 10, zinc 10 + 2 = 12 on side A and 10 on side B, as the triggers leave it and after each rebuild, where
/// the rebuild moved the sale onto A (A 7, C 5); the correction deleted: the sale waits, marked, and once
/// corrected draws on A, 10 − 3 = 7, zinc 7 on both sides.
TEST_F(StockRebuild, ABatchThatACorrectionAddsStandsInTheOpeningAndGoesWithIt) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int c = db.insert("purch1", {{"pno", 0}});
    db.update(
        "purch1",
        {{"item_code", zinc}, {"batch", "C"}, {"quantity", 5}, {"boxsize", 1}, {"stock", 5}, {"stock1", 5}},
        "p_rec_no = ?", {c});
    db.insert("stockedit", {{"change_by", 5}, {"sp_rec_no", c}});
    const int line = sale(zinc, "2025-04-05", 3).batch("C", "", 0).from(c).save().lines[0];
    const auto outcome = [&] { return QStringList{draws(line), left(a), left(c), of_item(zinc)}; };
    const QStringList wanted{"C|3", "10|10", "2|2", "12|10"};
    ASSERT_EQ(outcome(), wanted) << "as the triggers left it";
    db.exec("UPDATE schema_version SET correct_stock = 0");
    expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    db.exec("DELETE FROM stockedit");
    EXPECT_EQ(outcome(), (QStringList{"-|3", "10|10", "", "10|10"})) << "the correction taken away";
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(outcome(), (QStringList{"A|3", "7|7", "", "7|7"})) << "corrected";
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Another program's correction taking 6 of zinc out on a line of no bill that it wrote without draws takes
/// nothing as the triggers leave it (A 10), where every rebuild draws the line (A 4): the books are marked
/// for the correction, which takes the 6 out of A, 10 − 6 = 4.
TEST_F(StockRebuild, AnotherProgramsCorrectionWrittenWithoutItsDrawsMarksTheBooks) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const int line = db.insert("c_order1", {{"order_no", 0}});
    db.update("c_order1", {{"item_code", zinc}, {"batch", "A"}, {"quantity", 6}, {"boxsize", 1}},
              "s_rec_no = ?", {line});
    db.insert("stockedit", {{"change_by", -6}, {"sp_rec_no", line}});
    EXPECT_EQ(left(a), "10|10");
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(QStringList({draws(line), left(a), of_item(zinc)}), (QStringList{"A|6", "4|4", "4|4"}));
}

} // namespace
} // namespace stock

namespace stock {
namespace {

// A stock correction of another program that takes out more than the batches hold leaves the rest on no
// batch, and where sales that find no batch lower their items (estimates adjusted, or stock kept by batch
// number), that rest lowers the item on side A as a sale's does, on every road. Zinc: A 10 bought on 01/04; a
// correction takes out 14 on a line of no bill, drawn 10 on A and 4 on no batch: A holds 0 and zinc
// 10 − 10 − 4 = −4 on side A, 0 on side B, which a draw on no batch leaves alone.
TEST_F(StockRebuild, AStockCorrectionTakingOutMoreThanItsBatchHoldsLowersTheItemByTheRest) {
    for (const char* setting : {"adj_est_sl_pur = 'Y'", "stk_ded_mth = -1"}) {
        SCOPED_TRACE(setting);
        db.exec(std::string("UPDATE ac_dbf SET adj_est_sl_pur = 'N', stk_ded_mth = 6, ") + setting);
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        const int line = db.insert("c_order1", {{"order_no", 0}});
        db.update("c_order1", {{"item_code", zinc}, {"batch", "A"}, {"quantity", 14}, {"boxsize", 1}},
                  "s_rec_no = ?", {line});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", a}, {"quantity", 10}});
        db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", 4}});
        db.insert("stockedit", {{"change_by", -14}, {"sp_rec_no", line}});
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
        const QStringList wanted{"A|10 -|4", "0|0", "-4|0"};
        ASSERT_EQ(outcome(), wanted) << "as the triggers left it";
        expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
        for (const char* table : {"c_order3", "stockedit", "c_order1", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

// Goods that a customer brought back on a line without a batch of its own stand in the batches that its sale
// line drew on, each its draw's share, and a draw sent to no batch takes its share along, whether its batch
// goes or another program moves it: beside a draw on no batch the share raises the item where such draws
// lower it. Zinc, sales on no batch lowering the item: A 10 bought on 01/04, 2 sold from it on 05/04 and 1
// brought back on such a line on 08/04: corrected, A holds 10 - 2 + 1 = 9 and zinc 9. The purchase deleted,
// zinc holds -2 + 1 = -1; the sale's draw moved to no batch by a plain update, A holds 10 and zinc
// 10 - 2 + 1 = 9. Before, the share stayed in A: deleted with it, zinc held -2; moved, A held 11.
TEST_F(StockRebuild, ADrawSentToNoBatchTakesItsShareOfTheGoodsBroughtBack) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "its purchase deleted" : "moved by another program");
        const auto bought =
            books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("A", "122027", 50).save();
        const int a = bought.lines[0];
        const int line = sold(zinc, "2025-04-05", 2);
        back_without_a_batch(zinc, "2025-04-08", 1, line);
        db.exec("DELETE FROM purch1 WHERE rec_type = 'G' AND item_code = ?", {zinc});
        regenerate();
        ASSERT_EQ(QStringList({left(a), of_item(zinc, "stock_qnt")}), (QStringList{"9|9", "9"}));
        if (deleted)
            books.remove(bought);
        else
            db.exec("UPDATE c_order3 SET p_rec_no = 0 WHERE rec_type = 'S' AND s_rec_no = ?", {line});
        EXPECT_EQ(QStringList({draws(line), deleted ? "" : left(a), of_item(zinc, "stock_qnt")}),
                  (QStringList{"-|2", deleted ? "" : "10|10", deleted ? "-1" : "9"}));
        EXPECT_THAT(samples::stock_faults(db, {.unbatched_returns = true}), IsEmpty());
        for (const char* table :
             {"return2", "return1", "c_order3", "c_order1", "c_order", "purch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Goods that a customer brought back on a return dated before the year's first day came back in the year
/// before, and stand in what that year carried: the batch they came into holds nothing (10.140, step B5), on
/// every road. Another program that dates a return of the year so by a plain update marks the books for the
/// correction, which takes them out. Zinc, 10 of A bought on 01/04, 4 brought back on 10/04 and the return
/// then dated 25/03: A 10, the batch taken back 0, zinc 10 on both sides, and the statement closing them so.
TEST_F(StockRebuild, GoodsBroughtBackOnAReturnDatedBeforeTheYearStandInNoBatchOfTheYear) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const samples::Saved returned = books.sale_return(party, "2025-04-10").line(zinc, 4, 30).save();
    const int taken_back = db.value<int>("SELECT p_rec_no FROM return2 WHERE return_no = ?", {returned.key});
    ASSERT_EQ(left(taken_back), "4|4");
    db.exec("UPDATE return1 SET date = '20250325' WHERE return_no = ?", {returned.key});
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1) << "another program's date";
    const auto outcome = [&] { return QStringList{left(a), left(taken_back), of_item(zinc)}; };
    const QStringList wanted{"10|10", "0|0", "10|10"};
    expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    regenerate();
    EXPECT_EQ(outcome(), wanted) << "kept by batch number";
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty()) << "kept by batch number";
    EXPECT_EQ(row("batch, rcvd_qnt, sale_qnt", "batch_stock"), "A|10|0") << "by batch number";
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A part that a conversion made, which another program turns into a part it used by a plain update, makes
/// nothing more: the batch it made goes with it, as the part's delete takes it, and the part now takes its
/// goods out. Zinc's A and iron's I of 10 each bought on 01/04, 4 of zinc converted on 05/04 into 2 of iron
/// (batch M), the part made then turned: A 10 − 4 = 6, I 10 − 2 = 8, no batch M, zinc 6 and iron 8 on both
/// sides on every road, with the statement closing each batch so.
TEST_F(StockRebuild, APartMadeThatAnotherProgramTurnsIntoAPartUsedMakesNothing) {
    const int iron = books.item("Iron");
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int i = buy(iron, "2025-04-01", 10, 20, "I");
    const samples::Saved converted =
        books.conversion("2025-04-05").line(zinc, 4, 100).from(a).line(iron, 2, 100).produced().save();
    const int part =
        db.value<int>("SELECT c_rec_no FROM conv_stk WHERE conv_id = ? AND nature = 'I'", {converted.key});
    const int m = db.value<int>("SELECT p_rec_no FROM conv_stk WHERE c_rec_no = ?", {part});
    ASSERT_EQ(left(m), "2|2");
    db.exec("UPDATE conv_stk SET nature = 'O' WHERE c_rec_no = ?", {part});
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1) << "another program's turn";
    EXPECT_EQ(left(m), "") << "as the triggers leave it";
    const auto outcome = [&] { return QStringList{left(a), left(i), left(m), of_item(zinc), of_item(iron)}; };
    const QStringList wanted{"6|6", "8|8", "", "6|6", "8|8"};
    expect_every_rebuild_gives(iron, outcome, wanted, {QDate(2025, 4, 1), QDate(2025, 4, 5)});
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Another program writes goods into a purchase line while a sale of its item waits for goods ("-|1"), on
/// side A and on its twin: the line now holds goods that the waiting sale draws on by the allocation's rules,
/// which only the correction does, and the books are marked for it. Zinc's A of 10 bought on 01/04 on a line
/// typed as moving no stock, 1 sold on 05/04 waiting (A and zinc 0), the line spared the mark with its 10
/// written back: corrected, the sale takes 1 of A, 10 - 1 = 9 on both sides. A of 10 bought on 01/04 and sold
/// out on 03/04, 1 sold on 05/04 waiting, A's quantity raised to 15 with its 5 more written into it:
/// corrected, 5 - 1 = 4 on both sides. The correction's own writes mark nothing, and every rebuild keeps
/// what it drew.
TEST_F(StockRebuild, AnotherProgramsGoodsWrittenIntoALineMarkTheBooksWhereALineWaitsForThem) {
    struct Case {
        const char* shape;
        bool typed_as_moving_no_stock;
        const char* set;
        QStringList wanted;
    };
    int made = 0;
    for (const Case& each : {Case{"spared the mark with its goods",
                                  true,
                                  "not_ef_stk = '', stock = 10, stock1 = 10",
                                  {"A|1", "9|9", "9|9"}},
                             Case{"its quantity raised with its goods",
                                  false,
                                  "quantity = 15, stock = 5, stock1 = 5",
                                  {"A|1", "4|4", "4|4"}}}) {
        SCOPED_TRACE(each.shape);
        const int item = books.item(QString("Zinc %1").arg(++made));
        int a = 0;
        if (each.typed_as_moving_no_stock) {
            a = books.purchase(supplier, "2025-04-01")
                    .line(item, 10, 20)
                    .no_stock()
                    .batch("A", "122027", 50)
                    .save()
                    .lines[0];
        } else {
            a = buy(item, "2025-04-01", 10, 20, "A");
            sold(item, "2025-04-03", 10);
        }
        const int line = sold(item, "2025-04-05", 1);
        check();
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(item)}; };
        ASSERT_EQ(outcome(), (QStringList{"-|1", "0|0", "0|0"})) << "waiting";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        for (const char* table : {"purch1", "bpurch1"})
            db.exec(std::string("UPDATE ") + table + " SET " + each.set + " WHERE p_rec_no = ?", {a});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0)
            << "the correction's own writes";
        EXPECT_EQ(outcome(), each.wanted) << "corrected";
        expect_every_rebuild_gives(item, outcome, each.wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
    }
}

/// Zinc: 1 sold on 05/04 waits for goods; tin: B 10 bought on 01/04. Another program moves the line of B to
/// zinc: the waiting sale draws on it by the allocation's rules, which only the correction does, and the
/// books are marked for it; corrected, the sale takes 1 of B, 10 - 1 = 9 on both sides, tin 0.
TEST_F(StockRebuild, ALineMovedToAnItemWhoseLineWaitsForGoodsMarksTheBooks) {
    const int tin = books.item("Tin", {{"under", maker}});
    const int b =
        books.purchase(supplier, "2025-04-01").line(tin, 10, 20).batch("B", "122027", 50).save().lines[0];
    const int line = sold(zinc, "2025-04-05", 1);
    check();
    const auto outcome = [&] { return QStringList{draws(line), left(b), of_item(zinc), of_item(tin)}; };
    ASSERT_EQ(outcome(), (QStringList{"-|1", "10|10", "0|0", "10|10"})) << "waiting";
    db.exec("UPDATE schema_version SET correct_stock = 0");
    for (const char* table : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + table + " SET item_code = ? WHERE p_rec_no = ?", {zinc, b});
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(outcome(), (QStringList{"B|1", "9|9", "9|9", "0|0"})) << "corrected";
}

} // namespace
} // namespace stock

namespace stock {
namespace {

// A correction of stock that another program wrote takes goods out on a sale line of no bill, which no writer
// but the correction draws again: another program's later change of that line leaves its draws as they were,
// while every rebuild draws the line as it now stands, so the books are marked for the correction. Zinc, kept
// by item: A 10 bought on 01/04, a correction taking out 6 on such a line. Its mark of moving no stock
// cleared: 10 - 6 = 4 in A and zinc; its quantity made 4: 10 - 4 = 6.
TEST_F(StockRebuild, AnotherProgramsChangeOfACorrectionsLineMarksTheBooks) {
    struct Case {
        const char* change;
        bool typed_without_stock;
        QStringList wanted;
    };
    for (const Case& c : {Case{"not_ef_stk = 'N'", true, {"A|6", "4|4", "4|4"}},
                          Case{"quantity = 4", false, {"A|4", "6|6", "6|6"}}}) {
        SCOPED_TRACE(c.change);
        const int a = buy(zinc, "2025-04-01", 10, 20, "A");
        const int line = db.insert("c_order1", {{"order_no", 0}});
        db.update("c_order1",
                  {{"item_code", zinc},
                   {"batch", "A"},
                   {"quantity", 6},
                   {"boxsize", 1},
                   {"not_ef_stk", c.typed_without_stock ? "Y" : "N"}},
                  "s_rec_no = ?", {line});
        if (!c.typed_without_stock)
            db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", a}, {"quantity", 6}});
        db.insert("stockedit", {{"change_by", -6}, {"sp_rec_no", line}});
        check();
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE c_order1 SET " + std::string(c.change) + " WHERE s_rec_no = ?", {line});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        EXPECT_TRUE(correct_marked_stock(company.year()));
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0)
            << "the correction's own writes";
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
        EXPECT_EQ(outcome(), c.wanted) << "corrected";
        expect_every_rebuild_gives(zinc, outcome, c.wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
        // The rebuild's draws add up to what the line takes out, which the step for earlier books reads.
        expect_steps_mark_nothing(db, {"sale_lines_changed_apart_from_their_draws"}, CorrectionMark::stock);
        for (const char* table : {"c_order3", "stockedit", "c_order1", "purch1", "bpurch1", "purchase"})
            db.exec(std::string("DELETE FROM ") + table);
        regenerate();
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Another program changes a bill's line in place by a plain update, on side A and its copy, while its draws
/// stand as the bill's writer left them (a writer saving the bill again takes the draws away first and draws
/// anew): every rebuild draws the line as it now stands, so the books are marked for the correction. Zinc,
/// kept by item: A 10 bought on 01/04, 2 sold from it on 05/04, the line's quantity then made 3: corrected,
/// A 10 - 3 = 7 and zinc 7 on both sides.
TEST_F(StockRebuild, AnotherProgramsChangeOfABillsLineInPlaceMarksTheBooks) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int line = sold(zinc, "2025-04-05", 2);
    check();
    const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(zinc)}; };
    ASSERT_EQ(outcome(), (QStringList{"A|2", "8|8", "8|8"})) << "as the bill's writer drew it";
    db.exec("UPDATE schema_version SET correct_stock = 0");
    for (const char* table : {"c_order1", "bsales1"})
        db.exec(std::string("UPDATE ") + table + " SET quantity = 3, tot_qnt = 3 WHERE s_rec_no = ?", {line});
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0) << "the correction's own writes";
    const QStringList wanted{"A|3", "7|7", "7|7"};
    EXPECT_EQ(outcome(), wanted) << "corrected";
    expect_every_rebuild_gives(zinc, outcome, wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A document or a line of it that drew goods goes, or stops moving stock, while a later sale of its item
/// waits for goods: what it gives back to its batch is there to draw on, every rebuild draws the waiting line
/// on it, and so the books are marked for the correction, whichever way another program takes the draws
/// away. Zinc, kept by item and by batch number: A 10 bought on 01/04 and all of it taken out on 03/04, by a
/// bill, goods sent back to the supplier (on their own or inside a purchase bill), a write-off or a part
/// used by a conversion; 1 sold on 05/04 waits. The bill of 03/04 deleted, its line deleted, the bill
/// cancelled by its mark or its line's mark set; the goods sent back, their line or the write-off deleted or
/// cancelled; the purchase holding them cancelled; the part deleted: corrected, the waiting line "A|1",
/// A 10 - 1 = 9 and zinc 9 on both sides.
TEST_F(StockRebuild, GoodsFreedWhileALaterSaleWaitsMarkTheBooks) {
    struct Road {
        const char* name;
        std::function<samples::Saved(int item, int batch)> take_out;
        const char* statements;
    };
    const auto sold_out = [&](int item, int) {
        return sale(item, "2025-04-03", 10).batch("A", "122027", 50).save();
    };
    const auto sent_back = [&](int item, int batch) {
        return books.purchase_return(supplier, "2025-04-03").line(item, 10, 20).from(batch).save();
    };
    const auto written_off = [&](int item, int batch) {
        return books.self_breakage("2025-04-03").line(item, 10, 20).from(batch).save();
    };
    const std::vector<Road> roads{
        {"the bill deleted", sold_out, "DELETE FROM c_order WHERE order_no = :key"},
        {"its line deleted", sold_out,
         "DELETE FROM c_order1 WHERE s_rec_no = :line; DELETE FROM bsales1 WHERE s_rec_no = :line"},
        {"the bill cancelled by its mark", sold_out,
         "UPDATE c_order SET bil_status = 'X' WHERE order_no = :key"},
        {"its line's mark set", sold_out,
         "UPDATE c_order1 SET not_ef_stk = 'Y' WHERE s_rec_no = :line;"
         " UPDATE bsales1 SET not_ef_stk = 'Y' WHERE s_rec_no = :line"},
        {"goods sent back deleted", sent_back, "DELETE FROM return1 WHERE return_no = :key"},
        {"a line of goods sent back deleted", sent_back, "DELETE FROM return2 WHERE rt_rec_no = :line"},
        {"goods sent back cancelled", sent_back, "UPDATE return1 SET status = 'X' WHERE return_no = :key"},
        {"a write-off deleted", written_off, "DELETE FROM return1 WHERE return_no = :key"},
        {"a write-off cancelled", written_off, "UPDATE return1 SET status = 'X' WHERE return_no = :key"},
        {"a part used by a conversion deleted",
         [&](int item, int batch) {
             return books.conversion("2025-04-03").line(item, 10).from(batch).save();
         },
         "DELETE FROM conv_stk WHERE c_rec_no = :line"},
        {"a purchase cancelled with goods sent back inside it",
         [&](int item, int batch) {
             const int inside =
                 books.purchase(supplier, "2025-04-03").line(books.item("Iron"), 5, 20).save().key;
             return books.purchase_return(supplier, "2025-04-03")
                 .set("salepur", "K")
                 .set("order_no", inside)
                 .line(item, 10, 20)
                 .from(batch)
                 .save();
         },
         "UPDATE purchase SET inv_stat = 'X' WHERE pno = :purchase;"
         " UPDATE bpurchase SET inv_stat = 'X' WHERE pno = :purchase"},
    };
    int made = 0;
    for (const int method : {6, -1}) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::to_string(method) + " " + road.name);
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int item = books.item(QString("Zinc %1").arg(++made));
            const int a = buy(item, "2025-04-01", 10, 20, "A");
            const samples::Saved out = road.take_out(item, a);
            const int line = sale(item, "2025-04-05", 1).batch("A", "122027", 50).save().lines[0];
            check();
            const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(item)}; };
            ASSERT_EQ(left(a), "0|0") << "all taken out";
            ASSERT_EQ(draws(line), "-|1") << "waiting";
            db.exec("UPDATE schema_version SET correct_stock = 0");
            const QString purchase = QString::number(db.value<int>(
                "SELECT COALESCE(MAX(order_no), 0) FROM return1 WHERE return_no = ?", {out.key}));
            for (const QString& statement : QString(road.statements)
                                                .replace(":key", QString::number(out.key))
                                                .replace(":line", QString::number(out.lines[0]))
                                                .replace(":purchase", purchase)
                                                .split(';'))
                db.exec(statement.toStdString());
            EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
            const QStringList wanted{"A|1", "9|9", "9|9"};
            EXPECT_TRUE(correct_marked_stock(company.year()));
            EXPECT_EQ(outcome(), wanted) << "corrected";
            expect_every_rebuild_gives(item, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
        }
    }
}

// Another program's change in place of a line sending goods out (zinc's A of 10 bought 01/04, 4 sent back to
// the supplier or written off on 03/04): marked as moving no stock, its draws go at once and A and zinc hold
// 10 on both sides; its quantity made 6, the books are marked and corrected to "A|6" and 10 - 6 = 4; its mark
// set and then cleared, they are marked and corrected to "A|4" and 10 - 4 = 6. Every rebuild agrees.
TEST_F(StockRebuild, AnotherProgramsChangeOfALineSendingGoodsOutMarksTheBooks) {
    struct Change {
        const char* name;
        const char* statements;
        int marked;
        QStringList wanted;
    };
    const std::vector<Change> changes{
        {"marked as moving no stock",
         "UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = :line",
         0,
         {"", "10|10", "10|10"}},
        {"its quantity made 6",
         "UPDATE return2 SET quantity = 6 WHERE rt_rec_no = :line",
         1,
         {"A|6", "4|4", "4|4"}},
        {"its mark set and cleared",
         "UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = :line; UPDATE schema_version SET correct_stock = 0;"
         " UPDATE return2 SET not_ef_stk = 'N' WHERE rt_rec_no = :line",
         1,
         {"A|4", "6|6", "6|6"}},
    };
    int made = 0;
    for (const int method : {6, -1}) {
        for (const bool written_off : {false, true}) {
            for (const Change& change : changes) {
                SCOPED_TRACE(std::to_string(method) + (written_off ? " written off " : " sent back ") +
                             change.name);
                db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
                const int item = books.item(QString("Zinc %1").arg(++made));
                const int a = buy(item, "2025-04-01", 10, 20, "A");
                const int line = (written_off ? books.self_breakage("2025-04-03")
                                              : books.purchase_return(supplier, "2025-04-03"))
                                     .line(item, 4, 20)
                                     .from(a)
                                     .save()
                                     .lines[0];
                check();
                ASSERT_EQ(draws(line, 'R'), "A|4");
                db.exec("UPDATE schema_version SET correct_stock = 0");
                for (const QString& statement :
                     QString(change.statements).replace(":line", QString::number(line)).split(';'))
                    db.exec(statement.toStdString());
                const auto outcome = [&] { return QStringList{draws(line, 'R'), left(a), of_item(item)}; };
                if (method == 6) {
                    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), change.marked);
                }
                if (change.marked == 0) {
                    EXPECT_EQ(outcome(), change.wanted) << "at once";
                }
                correct_marked_stock(company.year());
                EXPECT_EQ(outcome(), change.wanted) << "corrected";
                expect_every_rebuild_gives(item, outcome, change.wanted, {QDate(2025, 4, 2)});
            }
        }
    }
}

// Another program's change in place of the header of goods sent back to the supplier or written off, which
// every rebuild reads for how its lines send goods out, leaves the lines' draws as they were, and so marks
// the books. Strips of 12, A of 10 bought 01/04 (120 units), 4 packs sent back or written off on 03/04
// ("A|4", 10 - 4 = 6 packs): the header made retail, its 4 are loose units: corrected "A|4", 120 - 4 = 116
// units and 10 - 4 / 12 = 9.667 packs; goods sent back on a line of breakage ("B", which a purchase return
// sends to the broken stock, not out of the batch) made a write-off: corrected "A|4" taken out of A, 6 packs.
TEST_F(StockRebuild, AnotherProgramsChangeOfTheHeaderOfGoodsSentOutMarksTheBooks) {
    struct Change {
        const char* name;
        bool written_off;
        const char* line_kind;
        const char* statement;
        const char* drawn;
        QStringList wanted;
    };
    const std::vector<Change> changes{
        {"sent back, made retail",
         false,
         "R",
         "UPDATE return1 SET retail = 'Y' WHERE return_no = ?",
         "A|4",
         {"A|4", "9.667|116", "9.667|9.667"}},
        {"written off, made retail",
         true,
         "",
         "UPDATE return1 SET retail = 'Y' WHERE return_no = ?",
         "A|4",
         {"A|4", "9.667|116", "9.667|9.667"}},
        {"broken goods sent back, made a write-off",
         false,
         "B",
         "UPDATE return1 SET salepur = 'G' WHERE return_no = ?",
         "",
         {"A|4", "6|72", "6|6"}},
    };
    int made = 0;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const int strip = books.item(QString("Strip %1").arg(++made), {{"boxsize", 12}});
        const int a = buy(strip, "2025-04-01", 10, 20, "A");
        samples::Entry entry = change.written_off ? books.self_breakage("2025-04-03")
                                                  : books.purchase_return(supplier, "2025-04-03");
        entry.line(strip, 4, 20).from(a);
        if (*change.line_kind != 0)
            entry.set_line("salepur", change.line_kind);
        const samples::Saved out = entry.save();
        check();
        const auto outcome = [&] { return QStringList{draws(out.lines[0], 'R'), left(a), of_item(strip)}; };
        ASSERT_EQ(draws(out.lines[0], 'R'), change.drawn) << "as every rebuild draws it";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec(change.statement, {out.key});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        correct_marked_stock(company.year());
        EXPECT_EQ(outcome(), change.wanted) << "corrected";
        expect_every_rebuild_gives(strip, outcome, change.wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
    }
}

// Another program's plain change of the quantity of a retail bill's line, of a line in packs with a case, or
// of a line in cases, leaves its draws short of what every rebuild draws, and so marks the books. Strips of
// 12 in cases of 5, A of 10 bought 01/04 (120 units), the line's quantity raised on both sides: 25 sold loose
// on 05/04, "A|25", made 30: corrected "A|30", 120 - 30 = 90 units and 10 - 30 / 12 = 7.5 packs; 2 packs and
// a case on a bill whose cases count in no quantity, "A|2", made 7: corrected "A|7", 10 - 7 = 3 packs and 36
// units; 2 packs and a case on a bill whose cases count, "A|7" (2 + 5), made 3: corrected "A|8" and
// 10 - 8 = 2 packs, 24 units; a case sold in cases, "A|5", made 2 cases: corrected "A|10", nothing left.
TEST_F(StockRebuild, AnotherProgramsChangeOfARetailLineOrALineWithCasesMarksTheBooks) {
    struct Shape {
        const char* name;
        std::function<samples::Entry(int item)> sold;
        const char* drawn;
        int raised;
        QStringList wanted;
    };
    const std::vector<Shape> shapes{
        {"retail",
         [&](int item) { return sale(item, "2025-04-05", 25).retail(); },
         "A|25",
         5,
         {"A|30", "7.5|90", "7.5|7.5"}},
        {"with a case counting in no quantity",
         [&](int item) { return sale(item, "2025-04-05", 2).set_line("case_qnt", 1); },
         "A|2",
         5,
         {"A|7", "3|36", "3|3"}},
        {"with a case on a bill whose cases count",
         [&](int item) { return sale(item, "2025-04-05", 2).set("case_eff", "Y").set_line("case_qnt", 1); },
         "A|7",
         1,
         {"A|8", "2|24", "2|2"}},
        {"in cases",
         [&](int item) {
             return sale(item, "2025-04-05", 1).set_line("qnt_unit", "C").set_line("casesize", "5");
         },
         "A|5",
         1,
         {"A|10", "0|0", "0|0"}},
    };
    int made = 0;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const int strip = books.item(QString("Strip %1").arg(++made), {{"boxsize", 12}, {"casesize", "5"}});
        const int a = buy(strip, "2025-04-01", 10, 20, "A");
        const int line = shape.sold(strip).save().lines[0];
        check();
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(strip)}; };
        ASSERT_EQ(draws(line), shape.drawn) << "as every rebuild draws it";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        for (const char* table : {"c_order1", "bsales1"})
            db.exec(std::string("UPDATE ") + table + " SET quantity = quantity + ? WHERE s_rec_no = ?",
                    {shape.raised, line});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        correct_marked_stock(company.year());
        EXPECT_EQ(outcome(), shape.wanted) << "corrected";
        expect_every_rebuild_gives(strip, outcome, shape.wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
        // The rebuild's draws add up to what the line takes out, which the step for earlier books reads.
        expect_steps_mark_nothing(db,
                                  {"retail_lines_and_lines_with_cases_changed_apart_from_their_draws",
                                   "lines_in_cases_changed_apart_from_their_draws"},
                                  CorrectionMark::stock);
    }
}

// Another program's change in place of a bill's header that makes its cases count in the quantity or not, or
// the bill retail or not, leaves its lines' draws as they were, while every rebuild draws them as the header
// now has them take goods out, and so marks the books. Strips of 12 in cases of 5, A of 10 bought 01/04 (120
// units): 2 packs and a case on a bill whose cases count, "A|7" (2 + 5), made to count none: corrected "A|2",
// 10 - 2 = 8 packs and 96 units; the same on a bill whose cases count in no quantity, "A|2", made to count
// them: corrected "A|7", 3 packs and 36 units; 6 packs sold, "A|6", the bill made retail: corrected "A|6" in
// loose units, 120 - 6 = 114 units and 10 - 6 / 12 = 9.5 packs; 6 units sold loose, "A|6", the bill made an
// ordinary one: corrected "A|6" in packs, 4 packs and 48 units.
TEST_F(StockRebuild, AnotherProgramsChangeOfABillsHeaderThatTakesItsLinesOtherwiseMarksTheBooks) {
    struct Shape {
        const char* name;
        std::function<samples::Entry(int item)> sold;
        const char* change;
        QStringList wanted;
    };
    const std::vector<Shape> shapes{
        {"cases made to count in no quantity",
         [&](int item) { return sale(item, "2025-04-05", 2).set("case_eff", "Y").set_line("case_qnt", 1); },
         "case_eff = 'N'",
         {"A|2", "8|96", "8|8"}},
        {"cases made to count",
         [&](int item) { return sale(item, "2025-04-05", 2).set_line("case_qnt", 1); },
         "case_eff = 'Y'",
         {"A|7", "3|36", "3|3"}},
        {"made retail",
         [&](int item) { return sale(item, "2025-04-05", 6); },
         "sale_type = 'R'",
         {"A|6", "9.5|114", "9.5|9.5"}},
        {"made an ordinary bill",
         [&](int item) { return sale(item, "2025-04-05", 6).retail(); },
         "sale_type = ''",
         {"A|6", "4|48", "4|4"}},
    };
    int made = 0;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const int strip = books.item(QString("Strip %1").arg(++made), {{"boxsize", 12}, {"casesize", "5"}});
        const int a = buy(strip, "2025-04-01", 10, 20, "A");
        const samples::Saved bill = shape.sold(strip).save();
        const int line = bill.lines[0];
        check();
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(strip)}; };
        ASSERT_NE(outcome(), shape.wanted) << "as every rebuild draws it before the change";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        for (const char* table : {"c_order", "bsales"})
            db.exec(std::string("UPDATE ") + table + " SET " + shape.change + " WHERE order_no = ?",
                    {bill.key});
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        correct_marked_stock(company.year());
        EXPECT_EQ(outcome(), shape.wanted) << "corrected";
        expect_every_rebuild_gives(strip, outcome, shape.wanted, {QDate(2025, 4, 1), QDate(2025, 4, 10)});
    }
}

// A bill's line that another program marks as moving no stock gives back its draws; its mark cleared again,
// it stands without draws where every rebuild draws it, and the books are marked. Zinc's A of 10 bought on
// 01/04, 4 sold on 05/04 ("A|4", 10 - 4 = 6); marked, A holds 10; cleared: corrected "A|4", A and zinc
// 10 - 4 = 6 on both sides, kept by item and by batch number.
TEST_F(StockRebuild, AnotherProgramsClearingOfABillLinesMarkMarksTheBooks) {
    int made = 0;
    for (const int method : {6, -1}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int item = books.item(QString("Zinc %1").arg(++made));
        const int a = buy(item, "2025-04-01", 10, 20, "A");
        const int line = sale(item, "2025-04-05", 4).batch("A", "122027", 50).save().lines[0];
        check();
        const auto outcome = [&] { return QStringList{draws(line), left(a), of_item(item)}; };
        ASSERT_EQ(outcome(), (QStringList{"A|4", "6|6", "6|6"}));
        const auto mark_line = [&](const char* mark) {
            for (const char* table : {"c_order1", "bsales1"})
                db.exec(std::string("UPDATE ") + table + " SET not_ef_stk = ? WHERE s_rec_no = ?",
                        {mark, line});
        };
        mark_line("Y");
        EXPECT_EQ(left(a), "10|10") << "its draws given back";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        mark_line("N");
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        correct_marked_stock(company.year());
        const QStringList wanted{"A|4", "6|6", "6|6"};
        EXPECT_EQ(outcome(), wanted) << "corrected";
        expect_every_rebuild_gives(item, outcome, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// In books kept by batch number, a stock correction of another program takes 8 of zinc out on a line of no
/// bill naming batch A at its MRP, of which 5 were bought on 01/04: the rebuild draws "A|5 -|3", A stands at
/// 5 − 5 = 0,
/// and the stock by batch number counts the line as gone out, A having received 5 and sent out 8, so that
/// it stands where its batches stand less the 3 that found no batch (0 − 3 = −3).
TEST_F(StockRebuild, ACorrectionTakingOutMoreThanItsBatchHoldsStandsByBatchNumberWhereItsBatchesStand) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    const int a = buy(zinc, "2025-04-01", 5, 20, "A");
    const int line = db.insert("c_order1", {{"order_no", 0}});
    db.update("c_order1",
              {{"item_code", zinc},
               {"batch", "A"},
               {"mrp", db.value<Decimal>("SELECT mrp FROM purch1 WHERE p_rec_no = ?", {a})},
               {"quantity", 8},
               {"boxsize", 1}},
              "s_rec_no = ?", {line});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", 0}, {"quantity", 8}});
    db.insert("stockedit", {{"change_by", -8}, {"sp_rec_no", line}});
    for (const bool regenerated : {true, false}) {
        SCOPED_TRACE(regenerated ? "regenerated" : "checked");
        cor_stk(company.year(), {.lregen = regenerated});
        EXPECT_EQ(draws(line), "A|5 -|3");
        EXPECT_EQ(left(a), "0|0");
        EXPECT_THAT(
            rows("batch, rcvd_qnt, sale_qnt", "batch_stock WHERE item_code = " + std::to_string(zinc)),
            ElementsAre("A|5|8"));
        EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
    }
}

// A cancelled bill takes nothing out, whatever another program moves onto it. Zinc, kept by batch number: A
// 10 bought on 01/04; a bill of 4 from A on 05/04 cancelled, then another program moves a live bill's line
// of 3 from A, of 06/04, onto the cancelled bill by a plain update, the line's own mark left as it was. On
// every road the line draws nothing, A and zinc hold 10, and the stock by batch number holds A at 10
// received and nothing gone.
TEST_F(StockRebuild, ALineMovedOntoACancelledBillTakesNothingOutOfTheStockByBatchNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    buy(zinc, "2025-04-01", 10, 20, "A");
    const int cancelled = sale(zinc, "2025-04-05", 4).batch("A", "122027", 50).save().key;
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {cancelled});
    const int moved = sale(zinc, "2025-04-06", 3).batch("A", "122027", 50).save().lines[0];
    for (const char* lines : {"c_order1", "bsales1"})
        db.exec(std::string("UPDATE ") + lines + " SET order_no = ? WHERE s_rec_no = ?", {cancelled, moved});
    const auto outcome = [&] {
        return QStringList{
            draws(moved), of_item(zinc),
            row("batch, rcvd_qnt, sale_qnt", "batch_stock WHERE item_code = " + std::to_string(zinc))};
    };
    const QStringList wanted{"", "10|10", "A|10|0"};
    const std::pair<std::string, std::function<void()>> roads[] = {
        {"all items", [&] { regenerate(); }},
        {"the item alone", [&] { regenerate({zinc}); }},
        {"a check", [&] { check(); }}};
    for (const auto& [road, correction] : roads) {
        correction();
        EXPECT_EQ(outcome(), wanted) << road;
    }
}

// A write-off that names its batch takes that batch first on its day, and an earlier bill that did not fit
// takes first what its own day gives it. Zinc: B1 of 4 bought on 02/04, and in the first book A1 of 10 on
// 01/04 too. Another program leaves a bill of no batch on 10/04 drawing 2 of B1 and the rest on no batch,
// and a write-off of 4 naming B1 on 20/05 drawing its 4 on no batch.
// - With A1, a bill of 4: by their days the bill takes the first goods in, A1's 4, and the write-off the
//   batch it names, B1's 4: A1 10 - 4 = 6, B1 4 - 4 = 0, zinc 6. The check drew the write-off again at its
//   place while the bill's stored draw still held 2 of B1, so it found B1 2 and took the other 2 of A1.
// - B1 alone, a bill of 6: the bill takes all of B1 on its day, "B1|4 -|2", and the write-off finds its
//   batch empty, "-|4": B1 0, zinc 0, or 0 - 2 = -2 by batch number, where the bill's part on no batch
//   lowers the item and a write-off's writes nothing off. The check left the bill its 2 of B1 for its own
//   redraw and wrote off the other 2, so the bill found no more at the end: "B1|2 -|4" and "B1|2 -|2".
//   The same where another program took the bill's draws away, so that it is drawn again after the
//   replay: the check wrote all of B1 off, "B1|4", and left the bill "-|6".
//   Parts that wait are drawn again by every check, so there two checks give the same figures.
// Under each method that lets the write-off seek other batches (6 and 0) and by batch number (-1).
TEST_F(StockRebuild, AWriteOffTakesTheBatchItNamesWholeWhereAnEarlierMisfitHeldSomeOfIt) {
    struct Book {
        const char* name;
        bool with_a1;
        int billed;
        int bill_on_b1, written_on_b1; ///< what the stored draws hold of B1, the bill's none at all if -1
        QStringList wanted, by_batch_number;
    };
    const Book books_of[] = {
        {"A1 and B1",
         true,
         4,
         2,
         0,
         {"A1|4", "B1|4", "6|6", "0|0", "6"},
         {"A1|4", "B1|4", "6|6", "0|0", "6"}},
        {"B1 alone",
         false,
         6,
         2,
         0,
         {"B1|4 -|2", "-|4", "", "0|0", "0"},
         {"B1|4 -|2", "-|4", "", "0|0", "-2"}},
        {"B1 alone, the bill's draws taken away",
         false,
         6,
         -1,
         0,
         {"B1|4 -|2", "-|4", "", "0|0", "0"},
         {"B1|4 -|2", "-|4", "", "0|0", "-2"}},
        // The write-off gives back what its own draws hold of B1 before the bill, its day coming first,
        // takes B1's 4: zinc 4 - 4 = 0.
        {"B1 alone, the write-off holding 3 of it",
         false,
         4,
         0,
         3,
         {"B1|4", "-|4", "", "0|0", "0"},
         {"B1|4", "-|4", "", "0|0", "0"}},
    };
    for (const Book& book : books_of)
        for (const int method : {6, 0, -1}) {
            SCOPED_TRACE(std::string(book.name) + ", method " + std::to_string(method));
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            const int a1 = book.with_a1 ? buy(zinc, "2025-04-01", 10, 20, "A1") : 0;
            const int b1 = buy(zinc, "2025-04-02", 4, 20, "B1");
            const int bill = sold(zinc, "2025-04-10", book.billed);
            const int broken = written_off(zinc, "2025-05-20", 4, "B1", b1);
            db.exec("DELETE FROM c_order3 WHERE rec_type IN ('S', 'R')");
            // Each line's stored draws: what it holds of B1, and the rest on no batch.
            const auto stored = [&](const char* kind, int line, int on_b1, int whole) {
                if (on_b1 > 0)
                    db.exec(
                        "INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES (?, ?, ?, ?)",
                        {kind, line, b1, on_b1});
                db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES (?, ?, 0, ?)",
                        {kind, line, whole - on_b1});
            };
            if (book.bill_on_b1 >= 0)
                stored("S", bill, book.bill_on_b1, book.billed);
            stored("R", broken, book.written_on_b1, 4);
            const auto part = [](int on_b1, int whole) {
                return (on_b1 > 0 ? QString("B1|%1 ").arg(on_b1) : QString()) +
                       QString("-|%1").arg(whole - on_b1);
            };
            ASSERT_EQ(draws(bill) + " " + draws(broken, 'R'),
                      (book.bill_on_b1 >= 0 ? part(book.bill_on_b1, book.billed) : QString()) + " " +
                          part(book.written_on_b1, 4));
            const auto figures = [&] {
                return QStringList{draws(bill), draws(broken, 'R'), a1 != 0 ? left(a1) : QString(), left(b1),
                                   of_item(zinc, "stock_qnt")};
            };
            const QStringList& wanted = method == -1 ? book.by_batch_number : book.wanted;
            if (book.with_a1)
                expect_checks_keep([&] { return figures().join(' '); }, wanted.join(' '));
            else
                for (const char* checked : {"a check", "a second check"}) {
                    check();
                    EXPECT_EQ(figures(), wanted) << "after " << checked;
                }
            expect_every_rebuild_gives(zinc, figures, wanted,
                                       {QDate(2025, 4, 2), QDate(2025, 4, 10), QDate(2025, 5, 20)});
            for (const char* table :
                 {"c_order3", "c_order1", "c_order", "return2", "return1", "purch1", "purchase"})
                db.exec(std::string("DELETE FROM ") + table);
        }
}

// A sale whose goods come back on a line without a batch of their own is drawn again at its place, and takes
// there what an earlier line that did not fit holds of its batch but will not keep. Zinc kept by batch
// number: B of 10 bought on 01/04 and A of 1 on 02/04; a bill of 3 of no batch on 05/04 left drawing "A|1
// B|20", B holding 10; a bill of 1 of A on 10/04 left drawing "A|1", and 1 of it brought back on 12/04 on a
// line that names it and keeps no batch of its own. By their days the first bill takes the first goods in,
// "B|3", and the second A's 1, "A|1", which comes back: A 1 - 1 + 1 = 1, B 10 - 3 = 7, zinc 8. The check drew
// the second bill again while the first still held A's 1, so it waited, "-|1", and the next check gave it A.
TEST_F(StockRebuild, ASaleDrawnAgainAtItsPlaceTakesWhatAnEarlierMisfitHeldAndWillNotKeep) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int b = buy(zinc, "2025-04-01", 10, 20, "B");
    const int a = buy(zinc, "2025-04-02", 1, 20, "A");
    const int first = sold(zinc, "2025-04-05", 3);
    const int second = sale(zinc, "2025-04-10", 1).batch("A", "122027", 50).save().lines[0];
    back_without_a_batch(zinc, "2025-04-12", 1, second);
    db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    // The first bill names no batch, so that it may take any.
    for (const char* lines : {"c_order1", "bsales1"})
        db.exec(std::string("UPDATE ") + lines + " SET batch = '' WHERE s_rec_no = ?", {first});
    db.exec("DELETE FROM c_order3 WHERE rec_type = 'S'");
    db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', ?, ?, 1), "
            "('S', ?, ?, 20), ('S', ?, ?, 1)",
            {first, a, first, b, second, a});
    ASSERT_EQ(draws(first) + " " + draws(second), "A|1 B|20 A|1");
    const auto figures = [&] {
        return QStringList{draws(first), draws(second), left(a), left(b), of_item(zinc, "stock_qnt")};
    };
    const QStringList wanted{"B|3", "A|1", "1|1", "7|7", "8"};
    expect_checks_keep([&] { return figures().join(' '); }, wanted.join(' '));
    expect_every_rebuild_gives(zinc, figures, wanted, {QDate(2025, 4, 2), QDate(2025, 4, 10)});
}

/// A guard: a loose line moved by a plain update onto another bill sold in loose units keeps counting in
/// loose units. 10 packs of 12 bought; 30 units sold loose on 05/04 and 6 on 06/04; the first line moved onto
/// the second bill: by batch number B1 received 10 and sent out 30 / 12 + 6 / 12 = 3, and the batch holds 10
/// − 3 = 7 packs and 120 − 36 = 84 units, after a regenerate and after a check.
TEST_F(StockRebuild, ALooseLineMovedOntoAnotherLooseBillStandsByBatchNumberWhereItsBatchStands) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'N'");
    const int strip = books.item("Strip", {{"boxsize", 12}});
    const int batch = buy(strip, "2025-04-01", 10, 20);
    const auto moved = sale(strip, "2025-04-05", 30).retail().save();
    const auto onto = sale(strip, "2025-04-06", 6).retail().save();
    for (const char* table : {"c_order1", "bsales1"})
        db.exec(std::string("UPDATE ") + table + " SET order_no = ? WHERE s_rec_no = ?",
                {onto.key, moved.lines[0]});
    for (const bool regenerated : {true, false}) {
        SCOPED_TRACE(regenerated ? "regenerated" : "checked");
        cor_stk(company.year(), {.lregen = regenerated});
        EXPECT_EQ(left(batch), "7|84");
        EXPECT_THAT(
            rows("batch, rcvd_qnt, sale_qnt", "batch_stock WHERE item_code = " + std::to_string(strip)),
            ElementsAre("B1|10|3"));
        EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
    }
}

// A godown move of all of a batch into a batch that another program puts in transit: the correction moves
// nothing into a batch in transit, so the move draws on no batch and its goods stay where they were, and the
// statement holds none of them in transit. Zinc: A 10 bought on 01/04, all 10 moved to the depot on 05/04,
// the batch the move made put in transit, the books corrected, then 1 sold on 10/04: the move draws "-|10",
// the sale "A|1", A holds 10 − 1 = 9, the made batch 0 and zinc 9; the statement closes zinc at 9 with
// nothing in transit, all of it in hand where A stands. Before, the statement kept the 10 in transit, so that
// the sale drew on A goods that it counted on their way to the depot (0 in hand, −1 after the sale).
TEST_F(StockRebuild, AGodownMoveIntoABatchPutInTransitLeavesNothingInTransit) {
    const int a = buy(zinc, "2025-04-01", 10, 20, "A");
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-05").line(zinc, 10).from(a).save().lines[0];
    const int moved = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    db.exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});
    check();
    const int line = sold(zinc, "2025-04-10", 1);
    const auto outcome = [&] {
        const StatementOptions options{.period = company.year().settings.period(),
                                       .companies = all_companies(db)};
        Figures whole;
        for (const BatchRow& batch : batch_stock(company.year(), options))
            whole += batch;
        return QStringList{draws(move, 'T'), draws(line),
                           left(a),          left(moved),
                           of_item(zinc),    whole.trnsit_qnt.text() + "|" + whole.cl_qnt.text()};
    };
    expect_every_rebuild_gives(zinc, outcome, {"-|10", "A|1", "9|9", "0|0", "9|9", "0|9"},
                               {QDate(2025, 4, 4), QDate(2025, 4, 7), QDate(2025, 4, 12)});
}

} // namespace
} // namespace stock
