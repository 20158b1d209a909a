#include "db/upgrade.h"
#include "samples/audit.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/returns/sale_return_lines.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/exceptions/self_breakage.h"
#include "stockreports/goods_ledger/ledger_fixture.h"
#include "stockreports/goods_ledger/registers.h"
#include "stockreports/goods_ledger/tracking.h"

namespace goods_ledger {
namespace {

/// A ledger filtered from a day opens at the balance that its own unfiltered rows reach the day before, and
/// closes where they close.
class Openings : public LedgerFixture {
protected:
    /// The opening and closing of the ledger from `from`, and the closing of the whole ledger.
    struct Ends {
        Decimal opening, closing, whole_closing;
    };
    Ends ends(Request request, QDate from) {
        const Filter filter{.from = from};
        shown(request, filter);
        const Totals filtered = totals;
        shown(request);
        return {filtered.opening, filtered.balance, totals.balance};
    }
    /// The item's row in the stock statement of the same branch from `from`.
    stock::StatementRow statement_row(int item, QDate from, int br_code = 0, Side side = Side::A) {
        const Year year = company.year(side);
        const stock::Statement statement =
            stock::item_statement(year, {.period = {from, year.settings.period().to},
                                         .companies = stock::all_companies(company.db()),
                                         .br_code = br_code});
        for (const stock::StatementRow& row : statement.items)
            if (row.item_code == item)
                return row;
        return {};
    }
    /// The item's opening in the stock statement of the same branch from `from`.
    Decimal statement_opening(int item, QDate from, int br_code = 0, Side side = Side::A) {
        return statement_row(item, from, br_code, side).op_qnt;
    }
    /// Brings `quantity` of `item` back on 20/04 on a line without a batch of its own that names the sale
    /// line `sold` and the year code `ccode`.
    samples::Saved bring_back(int item, Decimal quantity, int sold, int ccode = 0) {
        return books.sale_return(party, "2025-04-20")
            .line(item, quantity, 30)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", ccode)
            .set_line("p_rec_no", 0)
            .save();
    }
    /// The returned goods' rows of a ledger, each with its quantity and whether it moves stock.
    static std::vector<std::string> returned_rows(const std::vector<Movement>& rows) {
        std::vector<std::string> shown;
        for (const Movement& row : rows)
            if (row.src_rec.startsWith('R'))
                shown.push_back((row.pur_qty + row.iss_qty).std_text() +
                                (row.counts() ? " counted" : " listed"));
        return shown;
    }
    /// The item's ledger from `may` and unfiltered, the stock statement from `may` and the stock register's
    /// last day stand at `stock`.
    void expect_stock_everywhere(int item, Decimal stock) {
        const Ends run = ends({.code = item}, may);
        EXPECT_EQ(run.opening, stock);
        EXPECT_EQ(run.closing, stock);
        EXPECT_EQ(run.whole_closing, stock);
        EXPECT_EQ(statement_opening(item, may), stock);
        std::vector<Movement> registered = ledger({.type = ReportType::StockRegister, .code = item});
        const std::vector<RegisterRow> days = stock_register(company.year(), registered);
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(days.back().show_date ? days.back().closing : days.end()[-2].closing, stock);
    }
    const QDate may = day("2025-05-01");
};

/// Branch 2 carries OLD 20, typed in without a carry row, and OLD2 7, whose carry row names no branch; it
/// buys 10 in May and sells 5. Branch 1's 50 stay out. From 01/05 it opens at 27 and closes at 32.
TEST_F(Openings, ABranchRunKeepsTheStockCarriedIntoIt) {
    books.opening_stock().branch(2).line(zinc, 20, 15).batch("OLD", "122027", 50).save();
    const int carried =
        books.opening_stock().branch(2).line(zinc, 7, 15).batch("OLD2", "122027", 50).save().lines[0];
    books.insert("l_y_stk",
                 {{"t_p_rec_no", carried}, {"f_p_rec_no", 900}, {"item_code", zinc}, {"br_code", 0}});
    books.purchase(supplier, "2025-04-10").branch(1).line(zinc, 50, 20).batch("B1", "122027", 50).save();
    const int batch = books.purchase(supplier, "2025-05-05")
                          .branch(2)
                          .line(zinc, 10, 20)
                          .batch("B2", "122027", 50)
                          .save()
                          .lines[0];
    books.sale(party, "2025-05-20").branch(2).line(zinc, 5, 30).from(batch).save();

    const Ends branch = ends({.code = zinc, .br_code = 2}, may);
    EXPECT_EQ(branch.opening, 27);
    EXPECT_EQ(branch.closing, 32);
    EXPECT_EQ(branch.whole_closing, 32);
    EXPECT_EQ(statement_opening(zinc, may, 2), 27);
    std::vector<Movement> rows = ledger({.type = ReportType::StockRegister, .code = zinc, .br_code = 2});
    const std::vector<RegisterRow> days = stock_register(company.year(), rows);
    const auto first_of_may =
        std::ranges::find_if(days, [&](const RegisterRow& row) { return row.show_date && row.date == may; });
    ASSERT_NE(first_of_may, days.end());
    EXPECT_EQ(first_of_may->opening, 27) << "the register of the same run";
    EXPECT_EQ(ends({.code = zinc}, may).closing, 82) << "every branch";
}

/// A carried batch of 7 that two carry rows name (only another program writes them) is one batch carried
/// once, as the statement counts it: one opening row, opening and closing 7 (the ledger listed it twice: 14).
TEST_F(Openings, ACarriedBatchThatTwoCarryRowsNameIsCarriedOnce) {
    const int carried = books.opening_stock().line(zinc, 7, 15).batch("OLD", "122027", 50).save().lines[0];
    for (const int first : {900, 901})
        books.insert("l_y_stk", {{"t_p_rec_no", carried}, {"f_p_rec_no", first}, {"item_code", zinc}});
    buy(zinc, "2025-05-05", 10, 20);

    const std::vector<Movement> rows = ledger({.code = zinc});
    EXPECT_EQ(std::ranges::count_if(rows, [](const Movement& row) { return row.tran_nat == "OS"; }), 1);
    const Ends whole = ends({.code = zinc}, may);
    EXPECT_EQ(std::tie(whole.opening, whole.whole_closing), std::tuple(7, 17));
    EXPECT_EQ(statement_opening(zinc, may), 7);
    std::vector<Movement> register_rows = ledger({.type = ReportType::StockRegister, .code = zinc});
    const std::vector<RegisterRow> days = stock_register(company.year(), register_rows);
    const auto first_day = std::ranges::find_if(days, [](const RegisterRow& row) { return row.show_date; });
    ASSERT_NE(first_day, days.end());
    EXPECT_EQ(first_day->opening, 7);
    EXPECT_EQ(get_pur_comp(company.db(), zinc).size(), 2U);
}

/// 100 bought on both sides, a challan of 10 on side A alone, then a billed sale of 5: side B from 01/05
/// opens at 100 and closes at 95, as its whole ledger does.
TEST_F(Openings, SideBTakesOffOnlyItsOwnSales) {
    const int batch = buy(zinc, "2025-04-10", 100, 20);
    books.sale(party, "2025-04-20").line(zinc, 10, 30).from(batch).unbilled().save();
    books.sale(party, "2025-05-10").line(zinc, 5, 30).from(batch).save();

    request_side = Side::B;
    const Ends side_b = ends({.code = zinc}, may);
    EXPECT_EQ(side_b.opening, 100);
    EXPECT_EQ(side_b.closing, 95);
    EXPECT_EQ(side_b.whole_closing, 95);
    request_side = Side::A;
    EXPECT_EQ(ends({.code = zinc}, may).opening, 90);
}

/// A cancelled return or breakage moves no stock, neither in the rows nor in the opening: 60 bought, a sale
/// return of 2 and a self breakage of 2 cancelled, stay at 60 from 01/05 and over the year.
TEST_F(Openings, ACancelledReturnOrBreakageMovesNoStock) {
    const int batch = buy(zinc, "2025-04-10", 60, 20);
    const auto bill = books.sale(party, "2025-04-12").line(zinc, 4, 30).from(batch).save();
    books.cancel(books.sale_return(party, "2025-04-20").line(zinc, 2, 30).from(bill.lines[0]).save());
    books.cancel(books.self_breakage("2025-04-22").line(zinc, 2, 20).from(batch).save());
    books.cancel(books.purchase_return(supplier, "2025-04-24").line(zinc, 3, 20).from(batch).save());

    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, 56);
    EXPECT_EQ(run.closing, 56);
    EXPECT_EQ(run.whole_closing, 56);
    int cancelled = 0;
    for (const Movement& row : ledger_of(zinc))
        cancelled += row.src_rec.startsWith('R') && row.cancelled ? 1 : 0;
    EXPECT_EQ(cancelled, 3) << "listed, and marked";
}

/// Goods taken back into a batch of their own whose third unit another program made other than their return
/// line's: zinc, of no third unit, 10 bought on 10/04 and 4 sold on 12/04; on 20/04 2 brought back into a
/// batch of their own, on a return of its own or on a bill that sells 1 more, and that batch then given a
/// third unit of 2. The return's row counts its 2 by its own line, so in the third unit the ledger from 01/05
/// opens and closes as its rows stand: 10 − 4 + 2 = 8, and 10 − 4 − 1 + 2 = 7 beside the bill.
TEST_F(Openings, GoodsTakenBackIntoABatchOfTheirOwnOpenAsTheirReturnLineCountsThem) {
    for (const bool on_a_bill : {false, true}) {
        SCOPED_TRACE(on_a_bill ? "on a bill" : "a return of its own");
        const int item = books.item(on_a_bill ? "Zinc On A Bill" : "Zinc Returned", {{"under", maker}});
        const int batch = buy(item, "2025-04-10", 10, 20);
        const auto bill = books.sale(party, "2025-04-12").line(item, 4, 30).from(batch).save();
        if (on_a_bill)
            books.sale(party, "2025-04-20").line(item, 1, 30).from(batch).line(item, 2, 30).returned().save();
        else
            books.sale_return(party, "2025-04-20").line(item, 2, 30).from(bill.lines[0]).save();
        for (const char* lines : {"purch1", "bpurch1"})
            company.db().exec(std::string("UPDATE ") + lines +
                                  " SET casesize3 = '2' WHERE rec_type = 'G' AND item_code = ?",
                              {item});
        ASSERT_TRUE(
            company.db().exists("SELECT 1 FROM purch1 WHERE rec_type = 'G' AND item_code = ?", {item}));
        const Ends run = ends({.code = item, .unit = QuantityOn::Third}, may);
        const int stock = on_a_bill ? 7 : 8;
        EXPECT_EQ(run.opening, stock);
        EXPECT_EQ(run.closing, stock);
        EXPECT_EQ(run.whole_closing, stock);
    }
}

/// Branch 1 buys Z2 4 and branch 2 Z3 5, of which it sells 1 on 02/05; both batches are written off from the
/// expiry list. Each branch's ledger, stock register and statement close at what its batches hold, 0 (branch
/// 1 stood at 4 and branch 2 at 4, one note of no branch counting in neither), and so does the whole.
TEST_F(Openings, AWriteOffOfBatchesOfSeveralBranchesCountsInTheBranchOfEachBatch) {
    company.db().exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    for (const auto& [branch, batch, quantity] : {std::tuple(1, "Z2", 4), std::tuple(2, "Z3", 5)})
        books.purchase(supplier, "2025-04-05")
            .branch(branch)
            .line(zinc, quantity, 20)
            .batch(batch, "082025", 50)
            .save();
    const int sold = company.db().value<int>("SELECT p_rec_no FROM purch1 WHERE batch = 'Z3'");
    books.sale(party, "2025-05-02").branch(2).line(zinc, 1, 30).from(sold).save();
    stockreports::ExpiryList listed =
        stockreports::expiring_batches(company.db(), {.limits = {400}, .as_on = day("2025-06-01")});
    for (stockreports::ExpiryRow& row : listed.rows)
        row.ticked = true;
    ASSERT_TRUE(stockreports::write_off(company.year(), listed.rows));

    const QDate to = company.year().settings.period().to;
    for (const int branch : {0, 1, 2}) {
        SCOPED_TRACE("branch " + std::to_string(branch));
        EXPECT_EQ(ends({.code = zinc, .br_code = branch}, may).whole_closing, 0);
        std::vector<Movement> rows =
            ledger({.type = ReportType::StockRegister, .code = zinc, .br_code = branch});
        const std::vector<RegisterRow> days = stock_register(company.year(), rows);
        ASSERT_FALSE(days.empty());
        EXPECT_EQ(days.back().show_date ? days.back().closing : days.end()[-2].closing, 0);
        EXPECT_EQ(statement_row(zinc, to, branch).cl_qnt, 0);
    }
}

/// The breakage ledger's stock is the broken goods. 20 bought; 2 broken here on 10/04, 3 brought back broken
/// on 20/05 and 1 sent on to the maker on 10/06 leave 5 broken on 31/05 and 4 at the close. From 01/06 it
/// opens at 5 and closes at 4, from 01/05 it opens at 2 (it opened at nothing, and so closed at −1 and 2); a
/// batch condition keeps the opening of that batch alone.
TEST_F(Openings, TheBreakageLedgerOpensAtTheBrokenGoodsOfTheDayBefore) {
    const int batch = buy(zinc, "2025-04-05", 20, 20);
    books.self_breakage("2025-04-10").line(zinc, 2, 20).from(batch).batch("B1", "122027", 50).save();
    books.customer_breakage(party, "2025-05-20").line(zinc, 3, 20).batch("C9", "122027", 50).save();
    books.damage_return(supplier, "2025-06-10").line(zinc, 1, 20).batch("C9", "122027", 50).save();

    const Request broken{.type = ReportType::BreakageLedger, .code = zinc};
    const struct {
        QDate from;
        QString batch;
        Decimal opening, closing;
    } cases[] = {
        {day("2025-06-01"), {}, 5, 4},
        {may, {}, 2, 4},
        {day("2025-06-01"), "C9", 3, 2},
    };
    for (const auto& at : cases) {
        SCOPED_TRACE(at.from.toString(Qt::ISODate).toStdString() + " " + at.batch.toStdString());
        shown(broken, {.batch = at.batch, .from = at.from});
        EXPECT_EQ(totals.opening, at.opening);
        EXPECT_EQ(totals.balance, at.closing);
    }
    shown(broken);
    EXPECT_EQ(totals.balance, 4) << "the whole ledger";
}

/// A stock receipt of 36, with a second line of 15 marked as having no stock effect, on 10/04: the second
/// line is listed and counts nothing, so the ledger from 01/05 opens at 36 as the statement does, and the
/// whole ledger closes at 36.
TEST_F(Openings, AStockReceiptLineWithoutStockEffectIsListedAndCountsNothing) {
    books.purchase(supplier, "2025-04-10")
        .set("inv_type", 'R')
        .line(zinc, 36, 20)
        .batch("R1", "122027", 50)
        .line(zinc, 15, 20)
        .batch("R2", "122027", 50)
        .no_stock()
        .save();

    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, 36);
    EXPECT_EQ(run.closing, 36);
    EXPECT_EQ(run.whole_closing, 36);
    EXPECT_EQ(statement_opening(zinc, may), 36);
    EXPECT_THAT(outline(shown({.code = zinc})), testing::ElementsAre("Receipt 36 0 36", "Receipt 15 0 36"));
}

/// 50 bought; cash lent on a bill of 3 with 3 kept back on it and 2 returned beside it. The goods never left,
/// so the two returns are listed and bring nothing back: 50 from 01/05 and on the whole ledger, as the stock
/// statement and the party report count it.
TEST_F(Openings, ReturnsOnCashLentAreListedAndBringNothingBack) {
    buy(zinc, "2025-04-10", 50, 20);
    const auto lent = books.sale(party, "2025-04-12")
                          .set("sale_type", 'C')
                          .line(zinc, 3, 30)
                          .line(zinc, 3, 30)
                          .returned()
                          .save();
    books.return_beside(lent, party, "2025-04-20").line(zinc, 2, 30).save();

    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, 50);
    EXPECT_EQ(run.closing, 50);
    EXPECT_EQ(run.whole_closing, 50);
    EXPECT_EQ(statement_opening(zinc, may), 50);
    EXPECT_THAT(outline(shown({.code = zinc})),
                testing::ElementsAre("Purchase 50 0 50", "Sl.Ret. 3 0 50", "Sl.Ret. 2 0 50"));
    std::vector<std::string> of_party;
    for (const Movement& row : ledger({.type = ReportType::PartySalePurchase, .code = party}))
        of_party.push_back(row.pur_qty.std_text() + (row.counts() ? " counted" : " listed"));
    EXPECT_THAT(of_party, testing::ElementsAre("3 listed", "2 listed"));
}

/// Gold: 10 bought; a bill of 3 with 1 returned on it, which another program then cancels by its mark. A
/// cancelled bill moves no stock, nor does the return that is part of it: the return is listed and brings
/// nothing back, so the ledger opens at 10 from 01/05 and closes at 10, as the register, the statement and
/// the party report count it. A live bill's return still brings its 1 back.
TEST_F(Openings, AReturnKeptOnABillCancelledElsewhereBringsNothingBack) {
    const int gold = books.item("Gold");
    buy(gold, "2025-04-10", 10, 20);
    const auto bill = books.sale(party, "2025-04-12").line(gold, 3, 30).line(gold, 1, 30).returned().save();
    EXPECT_EQ(ends({.code = gold}, may).whole_closing, 8) << "10 - 3 + 1 while the bill is live";
    company.db().exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});

    expect_stock_everywhere(gold, 10);
    EXPECT_THAT(returned_rows(ledger_of(gold)), testing::ElementsAre("1 listed"));
    EXPECT_THAT(returned_rows(ledger({.type = ReportType::PartySalePurchase, .code = party})),
                testing::ElementsAre("1 listed"));

    // Live again, the return counts once more: 8 from 01/05.
    company.db().exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(ends({.code = gold}, may).opening, 8);
    EXPECT_THAT(returned_rows(ledger_of(gold)), testing::ElementsAre("1 counted"));
}

/// A purchase cancelled by its mark alone after a sale drew on its batch, and a godown move saved again too
/// small to hold a sale that drew on the goods it moved, or deleted, leave the sale's draw to the stock
/// correction, which the books are marked for: after it every road stands where the documents put the goods.
/// Gold: 10 bought, 5 more, 4 sold from the 5, that purchase cancelled: 6. Syrup, 10 to a box: 30 bought, 10
/// moved, 15 loose units sold from the moved goods, the move saved again as 1 or deleted: 28.5. Gold again, 3
/// of the 5 moved to the annexe and 2 sold there before that purchase is cancelled: the move draws on the 10,
/// 10 - 2.
TEST_F(Openings, DrawsLeftByACancelOrAMoveStandWhereTheDocumentsPutTheGoods) {
    enum class Change { cancelled_by_its_mark, cancelled_after_a_move, move_saved_again, move_deleted };
    const struct {
        const char* name;
        Change change;
        Decimal stock;
    } cases[] = {{"a purchase cancelled by its mark", Change::cancelled_by_its_mark, 6},
                 {"a purchase moved from and cancelled by its mark", Change::cancelled_after_a_move, 8},
                 {"a move saved again as 1", Change::move_saved_again, Decimal("28.5")},
                 {"a move deleted", Change::move_deleted, Decimal("28.5")}};
    int round = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QString suffix = QString::number(++round);
        db::Connection& db = company.db();
        int item = 0;
        if (test.change == Change::cancelled_by_its_mark || test.change == Change::cancelled_after_a_move) {
            item = books.item("Gold " + suffix);
            buy(item, "2025-04-10", 10, 20, "G1");
            const auto bought =
                books.purchase(supplier, "2025-04-11").line(item, 5, 20).batch("G2", "122027", 50).save();
            if (test.change == Change::cancelled_by_its_mark) {
                books.sale(party, "2025-04-12").line(item, 4, 30).from(bought.lines[0]).save();
            } else {
                const int annexe = books.godown("Annexe " + suffix);
                const auto moved =
                    books.transfer(annexe, "2025-04-11").line(item, 3).from(bought.lines[0]).save();
                const int into =
                    db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved.lines[0]});
                books.sale(party, "2025-04-12")
                    .line(item, 2, 30)
                    .from(into)
                    .set_line("godown_no", annexe)
                    .save();
            }
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        } else {
            item = books.item("Syrup " + suffix, {{"boxsize", 10}});
            const int source = buy(item, "2025-04-10", 30, 20, "S1");
            const int annexe = books.godown("Annexe " + suffix);
            const auto moved = books.transfer(annexe, "2025-04-11").line(item, 10).from(source).save();
            const int into =
                db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved.lines[0]});
            books.sale(party, "2025-04-12")
                .retail()
                .line(item, 15, 6)
                .from(into)
                .set_line("boxsize", 10)
                .save();
            if (test.change == Change::move_saved_again)
                books.transfer(annexe, "2025-04-11").line(item, 1).from(source).save_over(moved);
            else
                books.remove(moved);
        }
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        stock::cor_stk(company.year(), {.lregen = false});
        EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
                  test.stock);
        expect_stock_everywhere(item, test.stock);
        if (test.change == Change::cancelled_after_a_move) {
            // The move stands on G1's goods: 10 - 3 there, and 3 - 2 in the annexe, which keeps G2's number.
            for (const auto& [batch, stock] : {std::pair("G1", 7), std::pair("G2", 1)}) {
                shown({.code = item}, {.batch = batch});
                EXPECT_EQ(totals.balance, stock) << batch;
            }
        }
        db.exec("UPDATE schema_version SET correct_stock = 0");
    }
}

/// Gold: 10 bought; a bill of 3 with 2 brought back broken on it, which another program then cancels by its
/// mark; a purchase of 5 sending 2 back inside it and 1 broken, cancelled; before them a customer's breakage
/// of 3. A cancelled document moves no stock, nor do the goods kept on it: their rows are listed and move
/// nothing, so from 01/05 the ledger opens and closes at 10 and the breakage ledger at 3, as the statement,
/// the register and the items' broken stock count them.
TEST_F(Openings, GoodsKeptOnCancelledDocumentsMoveNothing) {
    const int gold = books.item("Gold");
    buy(gold, "2025-04-10", 10, 20);
    books.customer_breakage(party, "2025-04-11").line(gold, 3, 20).save();
    const auto bill =
        books.sale(party, "2025-04-12").line(gold, 3, 30).line(gold, 2, 30).returned().broken().save();
    const auto bought = books.purchase(supplier, "2025-04-14")
                            .line(gold, 5, 20)
                            .line(gold, 2, 20)
                            .returned()
                            .line(gold, 1, 20)
                            .returned()
                            .broken()
                            .save();
    const Request broken{.type = ReportType::BreakageLedger, .code = gold};
    // 10 - 3 + 5 - 2; 3 + 2 - 1.
    EXPECT_EQ(ends({.code = gold}, may).whole_closing, 10);
    EXPECT_EQ(ends(broken, may).whole_closing, 4);
    company.db().exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
    books.cancel(bought);

    expect_stock_everywhere(gold, 10);
    EXPECT_THAT(returned_rows(ledger_of(gold)), testing::ElementsAre("2 listed"));

    const Ends broken_run = ends(broken, may);
    EXPECT_EQ(broken_run.opening, 3);
    EXPECT_EQ(broken_run.closing, 3);
    EXPECT_EQ(broken_run.whole_closing, 3);
    EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {gold}), 3);
    EXPECT_THAT(returned_rows(ledger(broken)), testing::ElementsAre("3 counted", "2 listed", "1 listed"));
}

/// OLD 20 carried with 5 loose units of 10 to a box opens at 20.5, as its row shows.
TEST_F(Openings, ACarriedBatchOpensWithItsLooseUnits) {
    books.opening_stock()
        .line(zinc, 20, 15)
        .batch("OLD", "122027", 50)
        .set_line("l_qnt", 5)
        .set_line("boxsize", 10)
        .save();
    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, Decimal("20.5"));
    EXPECT_EQ(run.whole_closing, Decimal("20.5"));
    EXPECT_EQ(statement_opening(zinc, may), Decimal("20.5"));
}

/// Branch 2 carries OLD 20, typed in 2 short, and sells 5 of it on 10/05; branch 1 buys 50. The ledger takes
/// the shortage off by an undated row: branch 2 opens at 18 and, from 01/05 too, closes at 13; every branch
/// opens at 68 from 01/05 and closes at 63, where the item stands after a rebuild, and so does the company's
/// run. The branch's register opens 10/05 at 18.
TEST_F(Openings, ACarriedBatchTypedInShortOpensWithoutItsShortage) {
    const int carried = books.opening_stock()
                            .branch(2)
                            .line(zinc, 20, 15)
                            .batch("OLD", "122027", 50)
                            .set_line("short_qnt", "2")
                            .save()
                            .lines[0];
    books.purchase(supplier, "2025-04-10").branch(1).line(zinc, 50, 20).batch("B1", "122027", 50).save();
    books.sale(party, "2025-05-10").branch(2).line(zinc, 5, 30).from(carried).save();

    const auto built = ledger({.code = zinc, .br_code = 2});
    const auto shortage =
        std::ranges::find_if(built, [](const Movement& row) { return row.nature == nature::shortage; });
    ASSERT_NE(shortage, built.end());
    EXPECT_EQ(shortage->iss_qty, 2);
    EXPECT_TRUE(shortage->counts());
    EXPECT_FALSE(shortage->tdate.isValid());
    EXPECT_EQ(shortage->ledname, "");
    EXPECT_EQ(shortage->src_rec, "0") << "the row opens no bill";
    EXPECT_THAT(outline(shown({.code = zinc, .br_code = 2})),
                testing::ElementsAre("OS 18 0 18", "Sale 0 5 13"));
    std::vector<Movement> register_rows =
        ledger({.type = ReportType::StockRegister, .code = zinc, .br_code = 2});
    const std::vector<RegisterRow> days = stock_register(company.year(), register_rows);
    const auto sold = std::ranges::find_if(
        days, [&](const RegisterRow& row) { return row.show_date && row.date == day("2025-05-10"); });
    ASSERT_NE(sold, days.end());
    EXPECT_EQ(sold->opening, 18) << "the register of the same run";
    EXPECT_EQ(sold->closing, 13) << "the register of the same run";
    const Ends branch = ends({.code = zinc, .br_code = 2}, may);
    EXPECT_EQ(branch.opening, 18);
    EXPECT_EQ(branch.closing, 13);
    const Ends whole = ends({.code = zinc}, may);
    EXPECT_EQ(whole.opening, 68);
    EXPECT_EQ(whole.closing, 63);
    EXPECT_EQ(whole.whole_closing, 63);
    EXPECT_THAT(outline(shown({.code = maker, .group = true, .items = {zinc}})),
                testing::ElementsAre("OS 18 0 18", "Purchase 50 0 68", "Sale 0 5 63"))
        << "a company's run";
    request_side = Side::B;
    const Ends side_b = ends({.code = zinc, .br_code = 2}, may);
    EXPECT_EQ(side_b.opening, 18) << "side B";
    EXPECT_EQ(side_b.closing, 13) << "side B";
    request_side = Side::A;
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}), 63);
}

/// 10 billed on 28/04 and received on 03/05, 1 of them never received, and 9 sold on 10/05: nothing is left.
/// The ledger takes the shortage off by its own row, on the day its bill's row stands; the statement, the
/// batch and the item leave it out. From 05/05 every figure opens at 9 and closes at 0. From 01/05 the
/// ledger by invoice date opens at the 9 that came of the 10 billed, as the statement by invoice date does,
/// and by receipt at 0; from the bill's own day both open at 0. So it is in an item's run, a company's run
/// and on side B.
TEST_F(Openings, GoodsReceivedShortCountNowhere) {
    const int batch = books.purchase(supplier, "2025-05-03")
                          .line(zinc, 10, 20)
                          .batch("B1", "122027", 50)
                          .set_line("short_qnt", "1")
                          .save()
                          .lines[0];
    for (const char* bills : {"purchase", "bpurchase"})
        company.db().exec(
            std::string("UPDATE ") + bills +
                " SET invsedt = '20250428' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
            {batch});
    books.sale(party, "2025-05-10").line(zinc, 9, 30).from(batch).save();

    EXPECT_THAT(outline(shown({.code = zinc})),
                testing::ElementsAre("Purchase 10 0 10", "Shortage 0 1 9", "Sale 0 9 0"));
    const std::vector<Movement> by_invoice = shown({.code = zinc, .by_invoice_date = true});
    EXPECT_THAT(outline(by_invoice),
                testing::ElementsAre("Purchase 10 0 10", "Shortage 0 1 9", "Sale 0 9 0"));
    ASSERT_EQ(by_invoice.size(), 3U);
    EXPECT_EQ(by_invoice[1].tdate, day("2025-04-28")) << "the shortage stands on its bill's day";
    const QDate received = day("2025-05-05");
    const QDate billed = day("2025-04-28");
    for (const auto& [by_invoice_date, from, opening] :
         {std::tuple(false, received, 9), std::tuple(true, received, 9), std::tuple(false, may, 0),
          std::tuple(true, may, 9), std::tuple(true, billed, 0)}) {
        for (const Side side : {Side::A, Side::B}) {
            request_side = side;
            const std::string at = std::string(side == Side::A ? "side A " : "side B ") +
                                   (by_invoice_date ? "by invoice from " : "by receipt from ") +
                                   from.toString(Qt::ISODate).toStdString();
            for (const Request& request :
                 {Request{.code = zinc, .by_invoice_date = by_invoice_date},
                  Request{
                      .code = maker, .group = true, .items = {zinc}, .by_invoice_date = by_invoice_date}}) {
                const Ends run = ends(request, from);
                const std::string of = at + (request.group ? " company run" : " item run");
                EXPECT_EQ(run.opening, opening) << of;
                EXPECT_EQ(run.closing, 0) << of;
            }
            const Year year = company.year(side);
            stock::StatementOptions options{.period = {from, year.settings.period().to},
                                            .companies = stock::all_companies(company.db())};
            options.date_type = by_invoice_date ? stock::DateType::Invoiced : stock::DateType::Received;
            Decimal op_qnt, cl_qnt;
            for (const stock::StatementRow& row : stock::item_statement(year, options).items)
                if (row.item_code == zinc)
                    op_qnt += row.op_qnt, cl_qnt += row.cl_qnt;
            EXPECT_EQ(op_qnt, opening) << at << " the statement";
            EXPECT_EQ(cl_qnt, 0) << at << " the statement";
        }
    }
    request_side = Side::A;
    const Year year = company.year();
    EXPECT_EQ(statement_opening(zinc, year.settings.period().from), 0);
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), 0);
    stock::cor_stk(year, {.lregen = true});
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), 0);
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}), 0);
}

/// A ledger filtered on a batch or an MRP keeps the goods its lines received short with them. B1 is bought 10
/// at MRP 50 with 1 never received, B2 20 at MRP 60; 5 of B1 are sold on 20/05. On batch B1, on part "1" and
/// on MRP 50 the whole ledger closes at 10 − 1 − 5 = 4 (was 5, the shortage left out), and from 10/05 it
/// opens at 9 and closes at 4, as the statement holds B1; on B2 and on MRP 60 it closes at 20.
TEST_F(Openings, ALedgerOfABatchTakesOffWhatItsLinesReceivedShort) {
    const int b1 = books.purchase(supplier, "2025-05-03")
                       .line(zinc, 10, 20)
                       .batch("B1", "122027", 50)
                       .set_line("short_qnt", "1")
                       .save()
                       .lines[0];
    books.purchase(supplier, "2025-05-04").line(zinc, 20, 20).batch("B2", "122027", 60).save();
    books.sale(party, "2025-05-20").line(zinc, 5, 30).from(b1).save();

    for (const auto& [filter, closing] :
         {std::pair(Filter{.batch = "B1"}, 4), std::pair(Filter{.batch_part = "1"}, 4),
          std::pair(Filter{.mrp = Decimal(50)}, 4), std::pair(Filter{.batch = "B2"}, 20),
          std::pair(Filter{.mrp = Decimal(60)}, 20)}) {
        const std::string at = filter.description(company.year().settings.period()).toStdString();
        Filter from = filter;
        from.from = day("2025-05-10");
        shown({.code = zinc}, filter);
        EXPECT_EQ(totals.balance, closing) << at;
        shown({.code = zinc}, from);
        EXPECT_EQ(totals.opening, closing == 4 ? 9 : 20) << at << " from 10/05";
        EXPECT_EQ(totals.balance, closing) << at << " from 10/05";
    }
}

/// A batch number is one batch in whatever letters a line wrote it, as the server compares it (the filter's
/// list of batches holds it once): B1 holds 10 bought on 03/05 and "b1 " 5 bought on 04/05; a sale of 3 on
/// 05/05 drawn on B1 wrote "b1". Chosen as "B1" or as "b1", the ledger closes at 15 - 3 = 12, and from 10/05
/// opens at 12. (Under "B1" it closed at 7 and under "b1" at 5.)
TEST_F(Openings, ABatchChosenInOtherLettersThanALineWroteItTakesThatLine) {
    const int b1 =
        books.purchase(supplier, "2025-05-03").line(zinc, 10, 20).batch("B1", "122027", 50).save().lines[0];
    books.purchase(supplier, "2025-05-04").line(zinc, 5, 20).batch("b1 ", "122027", 50).save();
    books.sale(party, "2025-05-05").line(zinc, 3, 30).from(b1).set_line("batch", "b1").save();

    for (const char* batch : {"B1", "b1"}) {
        shown({.code = zinc}, {.batch = batch});
        EXPECT_EQ(totals.balance, 12) << batch;
        shown({.code = zinc}, {.batch = batch, .from = day("2025-05-10")});
        EXPECT_EQ(totals.opening, 12) << batch << " from 10/05";
        EXPECT_EQ(totals.balance, 12) << batch << " from 10/05";
    }
}

/// The opening rows take a batch number as one batch in whatever letters its lines wrote it, as the rows and
/// the filter's list of batches do: B1 holds 10 bought on 03/05 and "b1 " 5 bought on 04/05, at one rate,
/// MRP and expiry, and 3 of B1 are sold on 05/05; from 10/05 the ledger opens on one row, B1 at 12, where it
/// opened on B1 7 and "b1" 5.
TEST_F(Openings, ABatchNumberInOtherLettersOpensOnOneRow) {
    const int b1 =
        books.purchase(supplier, "2025-05-03").line(zinc, 10, 20).batch("B1", "122027", 50).save().lines[0];
    books.purchase(supplier, "2025-05-04").line(zinc, 5, 20).batch("b1 ", "122027", 50).save();
    books.sale(party, "2025-05-05").line(zinc, 3, 30).from(b1).save();

    QStringList openings;
    for (const Movement& row : shown({.code = zinc}, {.from = day("2025-05-10")}))
        if (row.tran_nat == "OS")
            openings << row.batch + ' ' + row.pur_qty.text();
    EXPECT_EQ(openings.join(", "), "B1 12");
    EXPECT_EQ(totals.opening, 12);
}

/// The openings made of the rows take a batch number in other letters as one too, in the letters of the
/// first: 3 brought back broken as C9 on 20/05 and 2 as "c9 " on 22/05 open the breakage ledger from 01/06 on
/// one row, C9 5 (it opened on C9 3 and c9 2); where sales without a batch count, 3 sold waiting as NEW on
/// 20/04 and 2 as "new " on 21/04 open May on one row, NEW -5, beside B1 10 (it opened on NEW -3 and new -2).
TEST_F(Openings, OpeningsOfRowsTakeABatchNumberInOtherLettersAsOne) {
    company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    buy(zinc, "2025-04-10", 10, 20);
    books.sale(party, "2025-04-20").line(zinc, 3, 30).batch("NEW").estimate().save();
    books.sale(party, "2025-04-21").line(zinc, 2, 30).batch("new ").estimate().save();
    books.customer_breakage(party, "2025-05-20").line(zinc, 3, 20).batch("C9", "122027", 50).save();
    books.customer_breakage(party, "2025-05-22").line(zinc, 2, 20).batch("c9 ", "122027", 50).save();

    const auto openings = [&](const Request& request, QDate from) {
        QStringList shown_openings;
        for (const Movement& row : shown(request, {.from = from}))
            if (row.tran_nat == "OS")
                shown_openings << row.batch.trimmed() + ' ' + row.pur_qty.text();
        shown_openings.sort();
        return shown_openings.join(", ");
    };
    EXPECT_EQ(openings({.type = ReportType::BreakageLedger, .code = zinc}, day("2025-06-01")), "C9 5");
    EXPECT_EQ(totals.opening, 5);
    EXPECT_EQ(openings({.code = zinc}, may), "B1 10, NEW -5");
    EXPECT_EQ(totals.opening, 5);
}

/// The filter takes a batch number as the server does: blind to its letters and to blanks after it, not to
/// blanks before it, which make another number. B1 10 and " B1" 4 bought in April, " B1" 3 more on 15/05 and
/// 2 of it sold on 20/05: the list offers both, and from 01/05 B1 opens and closes at 10, " B1" opens at 4
/// and closes at 4 + 3 - 2 = 5, and "b1 " stands as B1 (B1 and " B1" opened at 14, and the list offered B1
/// twice; then the rows of May, which wrote " B1" as B1, stood under B1, which closed at 11, and " B1" closed
/// at its opening of 4).
TEST_F(Openings, TheFilterKeepsABatchNumberAfterABlankApart) {
    buy(zinc, "2025-04-10", 10, 20);
    buy(zinc, "2025-04-11", 4, 20, " B1");
    const int more = buy(zinc, "2025-05-15", 3, 20, " B1");
    books.sale(party, "2025-05-20").line(zinc, 2, 30).batch(" B1", "122027", 50).from(more, 2).save();
    const std::vector<QString> listed = item_batches(company.year(), zinc);
    EXPECT_EQ(QStringList(listed.begin(), listed.end()).join('|'), " B1|B1");
    struct Case {
        QString batch;
        int opening, closing;
    };
    for (const Case& c : {Case{"B1", 10, 10}, Case{" B1", 4, 5}, Case{"b1 ", 10, 10}}) {
        SCOPED_TRACE(c.batch.toStdString());
        shown({.code = zinc}, {.batch = c.batch, .from = may});
        EXPECT_EQ(totals.opening, c.opening);
        EXPECT_EQ(totals.balance, c.closing);
    }
    shown({.code = zinc}, {.from = may});
    EXPECT_EQ(totals.opening, 14);
    EXPECT_EQ(totals.balance, 15);
}

/// A line naming its batch in other letters is drawn on its own batch, as the server compares numbers: B1 10
/// bought on 10/04, 3 sold on 10/05 on a line naming "b1" drawn on B1; its row names the line's own batch,
/// "b1", unfiltered and on B1 or "b1", and moves 3 (it stood as drawn apart, and under a condition named the
/// purchase's batch). The ledger closes at 10 - 3 = 7.
TEST_F(Openings, ALineNamingItsBatchInOtherLettersIsNotDrawnApart) {
    const int batch = buy(zinc, "2025-04-10", 10, 20);
    books.sale(party, "2025-05-10").line(zinc, 3, 30).batch("b1", "122027", 50).from(batch, 3).save();
    for (const QString& named : {QString(), QString("B1"), QString("b1")}) {
        SCOPED_TRACE(named.toStdString());
        const Filter filter{.batch = named};
        std::vector<std::string> sold;
        for (const Movement& row : shown({.code = zinc}, filter))
            if (row.nature == nature::issue && passes(row, filter, company.year().settings.period()))
                sold.push_back(QString("%1|%2|%3")
                                   .arg(row.batch, row.iss_qty.text(), row.drawn_apart ? "apart" : "own")
                                   .toStdString());
        EXPECT_THAT(sold, testing::ElementsAre("b1|3|own"));
        EXPECT_EQ(totals.balance, 7);
    }
}

/// A part of a batch is sought in the letters of the batch that a row moved, as the opening seeks it in each
/// batch: W11 holds 10 bought on 10/04; 1 taken back on 20/04 as a batch W11 of its own, whose return line
/// another program then wrote "w11"; 2 sold from the bought batch on 10/05. Under "W1" the ledger of the year
/// closes at 10 + 1 - 2 = 9 with the return's row in view, and from 01/05 opens at 11 and closes at 9, where
/// its rows reached 10 before the day; under "w1" nothing stands. (Under "W1" it closed at 8 over the year;
/// under "w1" the return's row stood alone at 1, beside an opening of nothing.)
TEST_F(Openings, APartOfABatchIsSoughtInTheLettersOfTheBatchARowMoved) {
    const int bought = buy(zinc, "2025-04-10", 10, 20, "W11");
    const samples::Saved back =
        books.sale_return(party, "2025-04-20").line(zinc, 1, 30).batch("W11", "122027", 50).save();
    company.db().exec("UPDATE return2 SET batch = 'w11' WHERE return_no = ?", {back.key});
    books.sale(party, "2025-05-10").line(zinc, 2, 30).from(bought, 2).save();
    const Period year = company.year().settings.period();
    struct Case {
        const char* part;
        int returned_in_view, opening, closing;
    };
    for (const Case& c : {Case{"W1", 1, 11, 9}, Case{"w1", 0, 0, 0}}) {
        SCOPED_TRACE(c.part);
        const Filter whole{.batch_part = c.part};
        int in_view = 0;
        for (const Movement& row : shown({.code = zinc}, whole))
            in_view +=
                row.nature == nature::receipt && row.tran_type == 4 && passes(row, whole, year) ? 1 : 0;
        EXPECT_EQ(in_view, c.returned_in_view);
        EXPECT_EQ(totals.balance, c.closing);
        Decimal before;
        const Filter from_may{.batch_part = c.part, .from = may};
        for (const Movement& row : shown({.code = zinc}))
            if (row.counts() && row.tdate < may && passes(row, {.batch_part = c.part}, year))
                before += row.pur_qty - row.iss_qty;
        shown({.code = zinc}, from_may);
        EXPECT_EQ(totals.opening, c.opening);
        EXPECT_EQ(before, c.opening) << "the rows before the day";
        EXPECT_EQ(totals.balance, c.closing);
    }
}

/// A part of a batch finds a row in the letters of the batch it moved, as it finds the batch's opening: B1 10
/// bought on 10/04 and b1 4 on 11/04; 3 sold on 10/05 on a line naming "b1" drawn on B1, and 3 on 12/05 on a
/// line naming "B1" drawn 1 on B1 and 2 on b1. From 01/05 the part "B" opens at B1's 10 and closes at
/// 10 - 3 - 1 = 6, the part "b" at b1's 4 and 4 - 2 = 2, and the whole ledger at 14 and 14 - 6 = 8.
TEST_F(Openings, APartOfABatchFindsTheLettersOfTheBatchMoved) {
    const int upper = buy(zinc, "2025-04-10", 10, 20);
    const int lower = buy(zinc, "2025-04-11", 4, 20, "b1");
    books.sale(party, "2025-05-10").line(zinc, 3, 30).batch("b1", "122027", 50).from(upper, 3).save();
    books.sale(party, "2025-05-12")
        .line(zinc, 3, 30)
        .batch("B1", "122027", 50)
        .from(upper, 1)
        .from(lower, 2)
        .save();
    struct Case {
        QString part;
        int opening, closing;
    };
    for (const Case& c : {Case{"B", 10, 6}, Case{"b", 4, 2}, Case{"", 14, 8}}) {
        SCOPED_TRACE(c.part.toStdString());
        shown({.code = zinc}, {.batch_part = c.part, .from = may});
        EXPECT_EQ(totals.opening, c.opening);
        EXPECT_EQ(totals.balance, c.closing);
    }
}

/// A line drawn on batches of other numbers and MRPs stands on one row, and under a batch or MRP condition
/// that row takes what it moved on the batches kept, as their openings count each batch's own stock. LOT1 at
/// MRP 40 and LOT2 at MRP 50 hold 5 each; a sale of 8 named LOT2 at MRP 50 draws 5 on LOT2 and 3 on LOT1 on
/// 10/05; 4 of it come back on 20/05 as goods taken back, 2.5 where LOT2 gave and 1.5 where LOT1 gave; on
/// 25/05 we send 2 back to the supplier on a line named LOT2, drawn 1 on each. On MRP 40 (and on LOT1) the
/// rows give 5 - 3 + 1.5 - 1 = 2.5; from 11/05 the ledger opens at 2, from 21/05 at 3.5. On MRP 50 (and on
/// LOT2) 5 - 5 + 2.5 - 1 = 1.5, from 11/05 0, from 21/05 2.5. The whole ledger keeps one row a line and
/// closes at 10 - 8 + 4 - 2 = 4; LOT1 at MRP 50 holds nothing. (The sale showed 8 under MRP 50 and nothing
/// under MRP 40, and the return and the purchase return under neither MRP; the opening of LOT1 at MRP 50
/// counted LOT1 at any MRP.)
TEST_F(Openings, ALineDrawnOnBatchesOfOtherNumbersCountsUnderAConditionWhatItMovedOnThoseKept) {
    books.purchase(supplier, "2025-05-01").line(zinc, 5, 20).batch("LOT1", "122027", 40).save();
    const int lot1 = company.db().value<int>("SELECT MAX(p_rec_no) FROM purch1");
    const int lot2 =
        books.purchase(supplier, "2025-05-02").line(zinc, 5, 20).batch("LOT2", "122027", 50).save().lines[0];
    const int sold = books.sale(party, "2025-05-10")
                         .line(zinc, 8, 30)
                         .batch("LOT2", "122027", 50)
                         .from(lot2, 5)
                         .from(lot1, 3)
                         .save()
                         .lines[0];
    books.sale_return(party, "2025-05-20")
        .line(zinc, 4, 30)
        .set_line("sp_rec_no", sold)
        .set_line("ccode", company.db().value<int>("SELECT ccode FROM compinfo"))
        .save();
    books.purchase_return(supplier, "2025-05-25")
        .line(zinc, 2, 20)
        .batch("LOT2", "122027", 50)
        .from(lot2, 1)
        .from(lot1, 1)
        .save();

    struct Case {
        Filter filter;
        Decimal whole, from_11, from_21;
    };
    for (const Case& c : {Case{{.mrp = Decimal(40)}, Decimal("2.5"), 2, Decimal("3.5")},
                          Case{{.batch = "LOT1"}, Decimal("2.5"), 2, Decimal("3.5")},
                          Case{{.mrp = Decimal(50)}, Decimal("1.5"), 0, Decimal("2.5")},
                          Case{{.batch = "LOT2"}, Decimal("1.5"), 0, Decimal("2.5")},
                          Case{{.batch = "LOT1", .mrp = Decimal(50)}, 0, 0, 0},
                          Case{{.batch_part = "LOT"}, 4, 2, 6}, Case{{}, 4, 2, 6}}) {
        const std::string at = c.filter.description(company.year().settings.period()).toStdString();
        shown({.code = zinc}, c.filter);
        EXPECT_EQ(totals.balance, c.whole) << at;
        for (const auto& [from, opening] :
             {std::pair("2025-05-11", c.from_11), std::pair("2025-05-21", c.from_21)}) {
            Filter dated = c.filter;
            dated.from = day(from);
            shown({.code = zinc}, dated);
            EXPECT_EQ(totals.opening, opening) << at << " from " << from;
            EXPECT_EQ(totals.balance, c.whole) << at << " from " << from;
        }
    }
    // That day the sale's row names the batch it took the 3 from; unfiltered it is one row of 8.
    const auto day_rows = [&](const Filter& filter) {
        std::vector<std::string> listed;
        for (const Movement& row : shown({.code = zinc}, filter))
            if (passes(row, filter, company.year().settings.period()))
                listed.push_back(QString("%1 %2 %3 %4")
                                     .arg(row.tran_nat.trimmed(), row.batch, row.mrp.text(),
                                          (row.pur_qty - row.iss_qty).text())
                                     .toStdString());
        return listed;
    };
    EXPECT_THAT(day_rows({.mrp = Decimal(40), .from = day("2025-05-10"), .to = day("2025-05-10")}),
                testing::ElementsAre("OS LOT1 40 5", "Sale LOT1 40 -3"));
    EXPECT_THAT(day_rows({.from = day("2025-05-10"), .to = day("2025-05-10")}),
                testing::ElementsAre("OS LOT1 40 5", "OS LOT2 50 5", "Sale LOT2 50 -8"));
}

/// A batch given another MRP after sales drew on it, as another program saves its purchase again: each row
/// keeps its own line's MRP, and under an MRP condition counts what it moved on the batches of that MRP as
/// they stand now, as the opening counts each batch. Zinc with no batch number: 10 bought at MRP 14 on 01/04,
/// 4 sold on 05/04, 2 brought back on 10/04 on a return naming no sale (a batch of their own at 14), both
/// batches set to 16 on 15/04, then 3 sold from the bought batch on 20/04 and 1 from the goods taken back on
/// 25/04. Whole: 10 - 4 + 2 - 3 - 1 = 4; from 18/04 it opens at 8. Under MRP 16 the same; under MRP 14
/// nothing (the return's 2 counted under 14 and not under 16: MRP 16 closed the year at 2, MRP 14 at 2).
TEST_F(Openings, ABatchGivenAnotherMrpAfterSalesCountsUnderAConditionAsItStandsNow) {
    const int bought =
        books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("", "122027", 14).save().lines[0];
    books.sale(party, "2025-04-05").line(zinc, 4, 30).batch("", "122027", 14).from(bought, 4).save();
    const int kept =
        books.sale_return(party, "2025-04-10").line(zinc, 2, 30).batch("", "122027", 14).save().batches.at(0);
    for (const char* lines : {"purch1", "bpurch1"})
        company.db().exec(std::string("UPDATE ") + lines + " SET mrp = 16 WHERE p_rec_no IN (?, ?)",
                          {bought, kept});
    books.sale(party, "2025-04-20").line(zinc, 3, 30).batch("", "122027", 16).from(bought, 3).save();
    books.sale(party, "2025-04-25").line(zinc, 1, 30).batch("", "122027", 16).from(kept, 1).save();

    // Without a condition each row shows its own line's MRP.
    std::vector<std::string> listed;
    for (const Movement& row : shown({.code = zinc}))
        listed.push_back(QString("%1 %2 %3")
                             .arg(row.tran_nat.trimmed(), row.mrp.text(), (row.pur_qty - row.iss_qty).text())
                             .toStdString());
    EXPECT_THAT(listed, testing::ElementsAre("Purchase 16 10", "Sale 14 -4", "Sl.Ret. 14 2", "Sale 16 -3",
                                             "Sale 16 -1"));

    struct Case {
        Filter filter;
        Decimal whole, from_08, from_18;
    };
    for (const Case& c :
         {Case{{}, 4, 6, 8}, Case{{.mrp = Decimal(16)}, 4, 6, 8}, Case{{.mrp = Decimal(14)}, 0, 0, 0}}) {
        const std::string at = c.filter.description(company.year().settings.period()).toStdString();
        shown({.code = zinc}, c.filter);
        EXPECT_EQ(totals.balance, c.whole) << at;
        for (const auto& [from, opening] :
             {std::pair("2025-04-08", c.from_08), std::pair("2025-04-18", c.from_18)}) {
            Filter dated = c.filter;
            dated.from = day(from);
            shown({.code = zinc}, dated);
            EXPECT_EQ(totals.opening, opening) << at << " from " << from;
            EXPECT_EQ(totals.balance, c.whole) << at << " from " << from;
        }
    }
}

/// A bill that bears no date on the run's date type stands before every day, and so does its shortage: 10
/// billed with no invoice date and received on 03/05, 1 of them never received, and 9 sold on 10/05. By
/// invoice date from 01/05 the ledger opens at 9 and closes at 0, as the statement does, in an item's run and
/// a company's (it opened at 10 and closed at 1, its shortage counted nowhere).
TEST_F(Openings, AShortageOfABillWithoutADateStandsBeforeEveryDay) {
    const int batch = books.purchase(supplier, "2025-05-03")
                          .line(zinc, 10, 20)
                          .batch("B1", "122027", 50)
                          .set_line("short_qnt", "1")
                          .save()
                          .lines[0];
    for (const char* bills : {"purchase", "bpurchase"})
        company.db().exec(std::string("UPDATE ") + bills +
                              " SET invsedt = '' WHERE pno = (SELECT pno FROM purch1 WHERE p_rec_no = ?)",
                          {batch});
    books.sale(party, "2025-05-10").line(zinc, 9, 30).from(batch).save();

    for (const Request& request :
         {Request{.code = zinc, .by_invoice_date = true},
          Request{.code = maker, .group = true, .items = {zinc}, .by_invoice_date = true}}) {
        const Ends run = ends(request, may);
        EXPECT_EQ(run.opening, 9) << (request.group ? "company run" : "item run");
        EXPECT_EQ(run.closing, 0) << (request.group ? "company run" : "item run");
        EXPECT_EQ(run.whole_closing, 0) << (request.group ? "company run" : "item run");
    }
    const Year year = company.year();
    stock::StatementOptions options{.period = {may, year.settings.period().to},
                                    .companies = stock::all_companies(company.db())};
    options.date_type = stock::DateType::Invoiced;
    Decimal op_qnt, cl_qnt;
    for (const stock::StatementRow& row : stock::item_statement(year, options).items)
        if (row.item_code == zinc)
            op_qnt += row.op_qnt, cl_qnt += row.cl_qnt;
    EXPECT_EQ(op_qnt, 9) << "the statement";
    EXPECT_EQ(cl_qnt, 0) << "the statement";
}

/// 100 bought with 10 free, 10 cases by its fixed quantity, and one case sold in May: on "Fixed on Secondary
/// Unit" the ledger from 01/05 opens at 10 cases and closes at 9.
TEST_F(Openings, OnTheFixedSecondaryQuantityTheOpeningCountsTheCasesOfItsRows) {
    const int batch = books.purchase(supplier, "2025-04-10")
                          .line(zinc, 100, 20)
                          .free(10)
                          .batch("B1", "122027", 50)
                          .set_line("casesize", "10")
                          .set_line("case_qnt", 10)
                          .save()
                          .lines[0];
    books.sale(party, "2025-05-10")
        .line(zinc, 10, 30)
        .from(batch)
        .set_line("casesize", "10")
        .set_line("case_qnt", 1)
        .save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::FixedSecondary}, may);
    EXPECT_EQ(run.opening, 10);
    EXPECT_EQ(run.closing, 9);
    EXPECT_EQ(run.whole_closing, 9);
}

/// A retail return of 1 box and 6 loose units, 12 to a box, brings back (12 + 6) / 12 = 1.5 boxes, in the
/// ledger and in the party report alike; a return of 2 cases of 12 and 1 free brings back 25.
TEST_F(Openings, AReturnCountsItsBoxesBesideItsLooseUnitsAndItsCasesByTheirSize) {
    buy(zinc, "2025-04-10", 100, 20);
    books.sale_return(party, "2025-04-20")
        .retail()
        .line(zinc, 6, 2)
        .set_line("case_qnt", 1)
        .set_line("boxsize", 12)
        .save();
    books.sale_return(party, "2025-04-21")
        .line(zinc, 2, 300)
        .free(1)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .save();

    std::vector<std::string> returned;
    for (const Movement& row : ledger_of(zinc))
        if (row.tran_nat == "Sl.Ret.")
            returned.push_back(row.pur_qty.std_text());
    EXPECT_THAT(returned, testing::ElementsAre("1.5", "25"));
    std::vector<std::string> of_party;
    for (const Movement& row : ledger({.type = ReportType::PartySalePurchase, .code = party}))
        of_party.push_back(row.pur_qty.std_text());
    EXPECT_THAT(of_party, testing::ElementsAre("1.5", "25"));
}

/// "Every return with it": the party report lists a return kept inside a purchase bill as the ledger does.
TEST_F(Openings, ThePartyReportListsAReturnInsideAPurchaseBill) {
    const int batch = buy(zinc, "2025-04-10", 100, 20);
    books.purchase(supplier, "2025-04-20").line(zinc, 3, 20).from(batch).returned().save();

    std::vector<std::string> rows;
    for (const Movement& row : ledger({.type = ReportType::PartySalePurchase, .code = supplier}))
        rows.push_back(row.tran_nat.toStdString() + " " + row.pur_qty.std_text() + " " +
                       row.iss_qty.std_text());
    EXPECT_THAT(rows, testing::ElementsAre("Purchase 100 0", "Pr.Ret. 0 3"));
    std::vector<std::string> in_ledger;
    for (const Movement& row : ledger_of(zinc))
        if (row.tran_nat == "Pr.Ret.")
            in_ledger.push_back(row.iss_qty.std_text());
    EXPECT_THAT(in_ledger, testing::ElementsAre("3"));
}

/// The free goods ledger values ten free packs of 100 + 10 at their share of the line, whatever the unit:
/// 1,000 x 10 / 110 = 90.91 and at a rate of 2, 18.18.
TEST_F(Openings, TheFreeLedgerValuesTheFreeGoodsAtTheirShareOnEveryUnit) {
    const auto bought = [&](const char* date, int rate) {
        books.purchase(supplier, date)
            .line(zinc, 100, rate)
            .free(10)
            .batch("B1", "122027", 50)
            .set_line("casesize", "10")
            .set_line("case_qnt", 10)
            .save();
    };
    bought("2025-04-10", 10);
    bought("2025-04-11", 2);
    for (const Request& request :
         {Request{.type = ReportType::FreeLedger, .code = zinc},
          Request{.type = ReportType::FreeLedger, .code = zinc, .unit = QuantityOn::FixedSecondary},
          Request{.type = ReportType::FreeLedger,
          .code = maker,
          .group = true,
          .items = {zinc},
          .unit = QuantityOn::FixedSecondary}}) {
        std::vector<std::string> values;
        for (const Movement& row : ledger(request))
            values.push_back(row.amount.round(2).std_text());
        EXPECT_THAT(values, testing::ElementsAre("90.91", "18.18")) << static_cast<int>(request.unit);
    }
}

/// The free goods ledger opens at the balance of its own rows, which count only free goods: 100 + 10 free
/// bought at 2 in April, 30 + 3 free and 10 sold in April, 10 + 1 free in May. From 01/05 it opens at
/// 10 - 3 = 7, valued at 7 x 200 / 110 = 12.73, and closes at 6, as its whole ledger does; on the fixed
/// secondary quantity too, and in a company's run in cases of 10 at 0.7 and 0.6.
TEST_F(Openings, TheFreeLedgerOpensAtTheBalanceOfItsFreeRows) {
    const int batch = books.purchase(supplier, "2025-04-10")
                          .line(zinc, 100, 2)
                          .free(10)
                          .batch("B1", "122027", 50)
                          .set_line("casesize", "10")
                          .set_line("case_qnt", 10)
                          .save()
                          .lines[0];
    const auto sell = [&](const char* date, int quantity, int free) {
        samples::Entry sale = books.sale(party, date).line(zinc, quantity, 5);
        if (free != 0)
            sale.free(free);
        sale.from(batch).set_line("casesize", "10").set_line("case_qnt", quantity / 10).save();
    };
    sell("2025-04-20", 30, 3);
    sell("2025-04-25", 10, 0);
    sell("2025-05-10", 10, 1);

    struct Case {
        Request request;
        Decimal opening, closing;
    };
    for (const Case& c :
         {Case{{.type = ReportType::FreeLedger, .code = zinc}, 7, 6},
          Case{{.type = ReportType::FreeLedger, .code = zinc, .unit = QuantityOn::FixedSecondary}, 7, 6},
          Case{{.type = ReportType::FreeLedger, .code = maker, .group = true, .items = {zinc}},
               Decimal("0.7"),
               Decimal("0.6")}}) {
        const std::string unit =
            std::to_string(static_cast<int>(c.request.unit)) + (c.request.group ? " company" : " item");
        const Ends at_may = ends(c.request, may);
        EXPECT_EQ(at_may.opening, c.opening) << unit;
        EXPECT_EQ(at_may.closing, c.closing) << unit;
        EXPECT_EQ(at_may.whole_closing, c.closing) << unit;
        shown(c.request, {.from = may});
        EXPECT_EQ(totals.opening_value.round(2), Decimal("12.73")) << unit;
    }
}

/// The free goods that a year leaves on a batch are its free rows' balance, whatever letters its lines wrote
/// its number in, as the free goods ledger opens it: B1 bought 100 + 10 free on 10/04, a sale of 30 + 3 free
/// drawn on it on 20/04 that names it "b1 ". B1 holds 77 and 10 - 3 = 7 free goods, where the sale's 3 were
/// counted apart from the batch and the batch carried all 10.
TEST_F(Openings, FreeGoodsLeftOnABatchTakeItsNumberInOtherLetters) {
    const int batch = books.purchase(supplier, "2025-04-10")
                          .line(zinc, 100, 2)
                          .free(10)
                          .batch("B1", "122027", 50)
                          .save()
                          .lines[0];
    books.sale(party, "2025-04-20").line(zinc, 30, 5).free(3).from(batch).set_line("batch", "b1 ").save();

    const std::map<int, Decimal> left = free_goods_left(company.year(), {{batch, 77}});
    EXPECT_EQ(left.contains(batch) ? left.at(batch).text() : QString("none"), "7");
    QStringList openings;
    for (const Movement& row : shown({.type = ReportType::FreeLedger, .code = zinc}, {.from = may}))
        if (row.tran_nat == "OS")
            openings << row.batch + ' ' + row.pur_qty.text();
    EXPECT_EQ(openings.join(", "), "B1 7");
}

/// A blank before a batch number makes another batch to the server, whose free goods are its own: B1 bought
/// 10 + 2 free and " B1" 10 + 3 free, nothing sold. B1 leaves 2 free goods and " B1" 3, and the free goods
/// ledger opens each at its own (B1 took all 5 and " B1" none, and the ledger opened one B1 at 5).
TEST_F(Openings, FreeGoodsLeftKeepABatchNumberAfterABlankApart) {
    const auto bought = [&](const char* date, int free, const QString& number) {
        return books.purchase(supplier, date)
            .line(zinc, 10, 2)
            .free(free)
            .batch(number, "122027", 50)
            .save()
            .lines[0];
    };
    const int plain = bought("2025-04-10", 2, "B1");
    const int after_a_blank = bought("2025-04-11", 3, " B1");

    const std::map<int, Decimal> left = free_goods_left(company.year(), {{plain, 12}, {after_a_blank, 13}});
    const auto left_on = [&](int line) {
        return left.contains(line) ? left.at(line).text() : QString("none");
    };
    EXPECT_EQ(left_on(plain), "2");
    EXPECT_EQ(left_on(after_a_blank), "3");
    QStringList openings;
    for (const Movement& row : shown({.type = ReportType::FreeLedger, .code = zinc}, {.from = may}))
        if (row.tran_nat == "OS")
            openings << '[' + row.batch + "] " + row.pur_qty.text();
    openings.sort();
    EXPECT_EQ(openings.join(", "), "[ B1] 3, [B1] 2");
}

/// Stock that the rows took below nothing opens below nothing, in the batch and the branch and side whose
/// rows took it: 10 received on 20/05 were sold 4 on 05/05; a branch-2 bill drew 3 on branch 1's goods; side
/// B billed 2 from carried goods that side B never had. From 10/05 each ledger opens at its rows' balance.
TEST_F(Openings, StockBelowNothingOpensWhereTheRowsLeftIt) {
    const int late =
        books.purchase(supplier, "2025-05-20").line(zinc, 10, 20).batch("LATE", "122027", 50).save().lines[0];
    books.sale(party, "2025-05-05").line(zinc, 4, 30).from(late, 4).save();
    const int other = books.purchase(supplier, "2025-04-10")
                          .branch(1)
                          .line(zinc, 5, 20)
                          .batch("B1", "122027", 50)
                          .save()
                          .lines[0];
    books.sale(party, "2025-04-20").branch(2).line(zinc, 3, 30).from(other, 3).save();
    const int side_a =
        books.opening_stock().line(zinc, 6, 15).batch("OLD", "122027", 50).unbilled().save().lines[0];
    books.sale(party, "2025-04-22").line(zinc, 2, 30).from(side_a, 2).save();

    const QDate from = day("2025-05-10");
    EXPECT_EQ(ends({.code = zinc}, from).opening, 5 - 3 + 6 - 2 - 4);
    const Ends branch_2 = ends({.code = zinc, .br_code = 2}, from);
    EXPECT_EQ(branch_2.opening, -3);
    EXPECT_EQ(branch_2.closing, -3);
    request_side = Side::B;
    const Ends side_b = ends({.code = zinc}, from);
    EXPECT_EQ(side_b.opening, 5 - 3 - 2 - 4);
    EXPECT_EQ(side_b.whole_closing, 5 - 3 - 2 - 4 + 10);
    EXPECT_EQ(side_b.closing, side_b.whole_closing);
}

/// A return whose header is marked as moving no stock moves none for any of its lines, whatever their own
/// marks, on every road: 50 bought and 10 sold leave 40, and goods taken back (2), sent back (3) and broken
/// (2) on such returns change nothing, in the ledger, the statement and the stock after a correction. The
/// same documents unmarked leave 40 + 2 - 3 - 2 = 37. Before, the statement and the correction counted the
/// marked ones too: 37, where the ledger gave 40. A line of goods taken back marked so on its own brings
/// nothing into the batch that it was given: 40 - 3 - 2 = 35 (the statement and the correction gave 37).
TEST_F(Openings, AReturnMarkedOnItsHeaderAloneMovesNoStock) {
    const struct {
        const char* item;
        bool marked, line_taken_back_marked;
        int left;
    } cases[] = {{"Marked", true, false, 40},
                 {"Unmarked", false, false, 40 + 2 - 3 - 2},
                 {"Line marked", false, true, 40 - 3 - 2}};
    for (const auto& marking : cases) {
        const int item = books.item(marking.item, {{"under", maker}});
        const char mark = marking.marked ? 'Y' : 'N';
        const int batch = buy(item, "2025-04-02", 50, 20);
        const int sold = books.sale(party, "2025-04-10").line(item, 10, 30).from(batch).save().lines[0];
        books.sale_return(party, "2025-04-12")
            .line(item, 2, 30)
            .from(sold)
            .set_line("not_ef_stk", marking.line_taken_back_marked ? 'Y' : 'N')
            .set("not_ef_stk", mark)
            .save();
        books.purchase_return(supplier, "2025-04-15")
            .line(item, 3, 20)
            .from(batch)
            .set("not_ef_stk", mark)
            .save();
        books.self_breakage("2025-04-16").line(item, 2, 20).from(batch).set("not_ef_stk", mark).save();

        const auto statement_closing = [&] {
            const stock::Statement statement =
                stock::item_statement(company.year(), {.period = company.year().settings.period(),
                                                       .companies = stock::all_companies(company.db())});
            for (const stock::StatementRow& row : statement.items)
                if (row.item_code == item)
                    return row.cl_qnt;
            return Decimal{};
        };
        const auto item_stock = [&] {
            return company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item});
        };
        EXPECT_EQ(ends({.code = item}, may).whole_closing, marking.left) << marking.item;
        EXPECT_EQ(statement_closing(), marking.left) << marking.item;
        for (const bool lregen : {false, true}) {
            stock::cor_stk(company.year(), {.lregen = lregen});
            EXPECT_EQ(item_stock(), marking.left) << marking.item << (lregen ? " regenerated" : " checked");
            EXPECT_EQ(statement_closing(), marking.left) << marking.item;
            EXPECT_EQ(ends({.code = item}, may).whole_closing, marking.left) << marking.item;
        }
    }
}

/// One bill buys batch B1 twice at 10: 2 on one line and 3 on another, and a sale draws 5 on the second. The
/// batch opens May at 2 worth 20 and −2 worth nothing, 0 in all and worth 20 as the statement values it; the
/// two lines made one row of nothing, which was left out, and the opening was worth nothing.
TEST_F(Openings, ALineBelowNothingOpensApartFromOneAboveIt) {
    const auto bill = books.purchase(supplier, "2025-04-10")
                          .line(zinc, 2, 10)
                          .batch("B1", "122027", 50)
                          .line(zinc, 3, 10)
                          .batch("B1", "122027", 50)
                          .save();
    books.sale(party, "2025-04-20").line(zinc, 5, 30).from(bill.lines[1], 5).save();

    const std::vector<Movement> rows = shown({.code = zinc}, {.from = may});
    EXPECT_EQ(totals.opening, 0);
    EXPECT_EQ(totals.opening_value, 20);
    ASSERT_GE(rows.size(), 2U);
    EXPECT_THAT(outline({rows.begin(), rows.begin() + 2}), testing::ElementsAre("OS 2 0 2", "OS -2 0 0"));
    EXPECT_EQ(statement_row(zinc, may).op_value, 20) << "the statement";
}

/// A batch left with a remnant too small for three places still opens with its worth, as the statement values
/// it. OLD carried as 1 box and 0.003 loose units, 7 to a box, at 700 a box; the box sold on 20/04 leaves
/// 0.003 / 7 = 0.000428571 boxes, worth 700 x 0.003 / 7 = 0.30. From 01/05 the ledger opens on a row of 0
/// worth 0.30 (it had no row and no worth), and the statement opens at the same worth.
TEST_F(Openings, ARemnantTooSmallToShowOpensWithItsWorth) {
    company.db().exec("UPDATE product1 SET boxsize = 7 WHERE item_code = ?", {zinc});
    const int old = books.opening_stock()
                        .line(zinc, 1, 700)
                        .batch("OLD", "122027", 900)
                        .set_line("l_qnt", QString("0.003"))
                        .set_line("boxsize", 7)
                        .set_line("flat_rate", QString("700.0000000"))
                        .save()
                        .lines[0];
    books.sale(party, "2025-04-20").line(zinc, 1, 800).from(old, 1).save();

    const std::vector<Movement> rows = shown({.code = zinc}, {.from = may});
    EXPECT_EQ(totals.opening, 0);
    EXPECT_EQ(totals.opening_value.round(2), Decimal("0.30"));
    const auto opening = std::ranges::find(rows, QString("OS"), &Movement::tran_nat);
    ASSERT_NE(opening, rows.end());
    EXPECT_EQ(opening->pur_qty, 0);
    EXPECT_EQ(opening->amount.round(2), Decimal("0.30"));
    EXPECT_EQ(statement_row(zinc, may).op_value.round(2), Decimal("0.30")) << "the statement";
}

/// Where the company counts sales without a batch, those before the filter's day are out of its opening, and
/// out of the stock statement's: 10 bought and 3 sold without a batch open May at 7.
TEST_F(Openings, SalesWithoutABatchAreOutOfTheOpening) {
    company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    buy(zinc, "2025-04-10", 10, 20);
    books.sale(party, "2025-04-20").line(zinc, 3, 30).estimate().save();

    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, 7);
    EXPECT_EQ(run.closing, 7);
    EXPECT_EQ(statement_opening(zinc, may), 7);
}

/// A self breakage takes out of stock only what it drew on batches. 20 bought and 15 sold leave 5 for a
/// breakage of 11, which takes 6 without a batch: the batch and the item stand at 0, before and after a full
/// rebuild, and so do the ledger's close, its opening from 01/05 and the statement's. The breakage ledger
/// still takes in all 11 broken.
TEST_F(Openings, ABreakageCountsOnlyWhatItDrewOnBatches) {
    const int batch = buy(zinc, "2025-04-10", 20, 20);
    books.sale(party, "2025-04-15").line(zinc, 15, 30).from(batch).save();
    books.self_breakage("2025-04-22").line(zinc, 11, 20).from(batch, 5).from(0, 6).save();

    const auto item_stock = [&] {
        return company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc});
    };
    const auto expect_all_at_nothing = [&](const char* when) {
        EXPECT_EQ(item_stock(), 0) << when;
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, 0) << when;
        EXPECT_EQ(run.closing, 0) << when;
        EXPECT_EQ(run.whole_closing, 0) << when;
        EXPECT_EQ(statement_opening(zinc, may), 0) << when;
    };
    expect_all_at_nothing("as entered");
    stock::cor_stk(company.year(), {.lregen = true});
    expect_all_at_nothing("after a rebuild");

    std::vector<std::string> rows;
    for (const Movement& row : ledger_of(zinc))
        if (row.src_rec.startsWith('R'))
            rows.push_back(outline({row})[0] + (row.counts() ? "" : " (listed)"));
    EXPECT_THAT(rows, testing::ElementsAre("Self.Brk. 0 5 0", "Self.Brk. 0 6 0 (listed)"));
    Decimal broken;
    for (const Movement& row : ledger_of(zinc, ReportType::BreakageLedger))
        broken += row.pur_qty - row.iss_qty;
    EXPECT_EQ(broken, 11);
}

/// A retail self breakage of 1 box and 5 loose units, 10 to a box, breaks 15 units, and all 15 leave the
/// saleable stock: 20 bought leave 20 - 15 / 10 = 18.5, which the item holds, the whole ledger closes at and
/// the ledger and the statement from 01/05 open at, while the broken stock and the breakage ledger stand at
/// 1.5, as entered and after a rebuild. A line whose draws name only its 5 units, as one saved before its
/// boxes were drawn, moves 0.5 on every road and lists its box apart, until a rebuild draws the box too.
TEST_F(Openings, ARetailBreakageTakesItsBoxesOutOfSaleableStockAsItBreaksThem) {
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
    buy(zinc, "2025-04-10", 20, 20);
    const auto note =
        books.self_breakage("2025-04-22").retail().line(zinc, 5, 2).set_line("case_qnt", 1).save();

    const auto breakage_rows = [&] {
        std::vector<std::string> rows;
        for (const Movement& row : ledger_of(zinc))
            if (row.src_rec.startsWith('R'))
                rows.push_back(outline({row})[0] + (row.counts() ? "" : " (listed)"));
        return rows;
    };
    const auto expect_all_at = [&](Decimal stock, const char* when) {
        EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
                  stock)
            << when;
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, stock) << when;
        EXPECT_EQ(run.closing, stock) << when;
        EXPECT_EQ(run.whole_closing, stock) << when;
        EXPECT_EQ(statement_opening(zinc, may), stock) << when;
        EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {zinc}),
                  1.5_d)
            << when;
        Decimal broken;
        for (const Movement& row : ledger_of(zinc, ReportType::BreakageLedger))
            broken += row.pur_qty - row.iss_qty;
        EXPECT_EQ(broken, 1.5_d) << when;
    };
    expect_all_at(18.5_d, "as entered");
    EXPECT_THAT(breakage_rows(), testing::ElementsAre("Self.Brk. 0 1.5 0"));
    stock::cor_stk(company.year(), {.lregen = true});
    expect_all_at(18.5_d, "after a rebuild");

    // The draw as a line saved before its boxes were drawn left it: 5 units, which the trigger gives back.
    company.db().exec("UPDATE c_order3 SET quantity = 5 WHERE rec_type = 'R' AND s_rec_no = ?",
                      {note.lines[0]});
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE item_code = ?", {zinc}), 19.5_d);
    const Ends older = ends({.code = zinc}, may);
    EXPECT_EQ(older.opening, 19.5_d);
    EXPECT_EQ(older.whole_closing, 19.5_d);
    EXPECT_EQ(statement_opening(zinc, may), 19.5_d);
    EXPECT_THAT(breakage_rows(), testing::ElementsAre("Self.Brk. 0 0.5 0", "Self.Brk. 0 1 0 (listed)"));
    stock::cor_stk(company.year(), {.lregen = true});
    expect_all_at(18.5_d, "after the rebuild of the older line");
}

/// 10 bought and 4 sold from the batch; a purchase return of 10 draws 4 on the batch and 6 on none, and a
/// conversion of 5 out of the item draws the last 2 on it and 3 on none. Only the draws leave the stock:
/// 10 - 4 - 4 - 2 = 0, which the item holds, the whole ledger closes at, and the ledger and the statement
/// from 01/05 open at, as entered and after a rebuild, which finds no batch for the rest either. The parts
/// that found no batch, 6 and 3, are listed.
TEST_F(Openings, AReturnOrConversionCountsOnlyWhatItDrewOnBatches) {
    const int batch = buy(zinc, "2025-04-10", 10, 20);
    books.sale(party, "2025-04-15").line(zinc, 4, 30).from(batch).save();
    books.purchase_return(supplier, "2025-04-20").line(zinc, 10, 20).from(batch, 4).from(0, 6).save();
    books.conversion("2025-04-25").line(zinc, 5).from(batch, 2).from(0, 3).save();

    Decimal counted, listed;
    for (const Movement& row : ledger_of(zinc))
        if (row.src_rec.startsWith('R') || row.src_rec.startsWith('J'))
            (row.counts() ? counted : listed) += row.iss_qty;
    EXPECT_EQ(counted, 6);
    EXPECT_EQ(listed, 9);

    const auto expect_all_at_nothing = [&](const char* when) {
        EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
                  0)
            << when;
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, 0) << when;
        EXPECT_EQ(run.closing, 0) << when;
        EXPECT_EQ(run.whole_closing, 0) << when;
        EXPECT_EQ(statement_opening(zinc, may), 0) << when;
    };
    expect_all_at_nothing("as entered");
    stock::cor_stk(company.year(), {.lregen = true});
    expect_all_at_nothing("after a rebuild");
}

/// A return line that moved no stock moves none in the ledger; a return inside a retail bill brings its free
/// goods back with it, 4 and 2 free of 10 to a box being 0.6; a retail bill's 2 boxes and 6 units of 10,
/// drawn as 26 units, are 2.6 in the party report as in the ledger.
/// 100 packs bought in cases of 10; the item is then packed in cases of 20, and a bill sells 20 packs from
/// the batch: the rows count 10 cases in and 1 out. From 01/05 the secondary unit opens at 9, where the rows
/// leave it (it opened at 8, the 80 packs left in the batch by the batch's cases), and closes at 9.
TEST_F(Openings, ASaleInCasesOfAnotherSizeThanItsBatchOpensAsItsRowCountsIt) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int batch =
        books.purchase(supplier, "2025-04-02").line(zinc, 100, 20).batch("B1", "122027", 50).save().lines[0];
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    books.sale(party, "2025-04-10").line(zinc, 20, 30).from(batch).save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::Secondary}, may);
    EXPECT_EQ(run.opening, 9);
    EXPECT_EQ(run.closing, 9);
    EXPECT_EQ(run.whole_closing, 9);
}

/// Goods sent back and broken leave a batch of other cases as a sale does: 100 packs bought in cases of 10,
/// the item then packed in cases of 20; 20 packs sent back to the supplier and 10 broken from the batch in
/// April: the rows count 10 cases in, 1 and 0.5 out. From 01/05 the secondary unit opens at 8.5, where the
/// rows leave it (it opened at 7, the 70 packs left by the batch's cases), and closes at 8.5.
TEST_F(Openings, GoodsSentBackOrBrokenInCasesOfAnotherSizeThanTheirBatchOpenAsTheirRowsCountThem) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int batch =
        books.purchase(supplier, "2025-04-02").line(zinc, 100, 20).batch("B1", "122027", 50).save().lines[0];
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    books.purchase_return(supplier, "2025-04-10").line(zinc, 20, 20).from(batch).save();
    books.self_breakage("2025-04-12").line(zinc, 10, 20).from(batch).save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::Secondary}, may);
    EXPECT_EQ(run.opening, Decimal("8.5"));
    EXPECT_EQ(run.closing, Decimal("8.5"));
    EXPECT_EQ(run.whole_closing, Decimal("8.5"));
}

/// A line sent back to a supplier that counts its quantity in cases sends back its cases by their size, on a
/// purchase return and inside a purchase bill alike, as its row and the supplier's credit count it: 100
/// bought on 02/04, 2 cases of 12 sent back on 10/04 and 1 case of 12 inside a bill on 12/04 leave 100 − 24 −
/// 12 =
/// 64. The rows reach 64; from 01/05 the ledger and the statement open at 64, and so do the batch and the
/// item as written and after a rebuild (all stood at 97 after a rebuild, the cases taken for packs, where the
/// rows reached 64). By batch number the 24 and the 12 have gone out, 36 (2 before, and then 24 while a
/// return inside a bill counted nowhere there).
TEST_F(Openings, GoodsSentBackInCasesLeaveByTheCaseSize) {
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    books.purchase_return(supplier, "2025-04-10")
        .line(zinc, 2, 240)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .save();
    books.purchase(supplier, "2025-04-12")
        .line(zinc, 1, 240)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .from(batch)
        .returned()
        .save();

    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "after a rebuild" : "as written");
        if (rebuilt)
            stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_THAT(outline(shown({.code = zinc})),
                    testing::ElementsAre("Purchase 100 0 100", "Pr.Ret. 0 24 76", "Pr.Ret. 0 12 64"));
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, 64);
        EXPECT_EQ(run.closing, 64);
        EXPECT_EQ(statement_opening(zinc, may), 64);
        EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}), 64);
        EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}),
                  64);
    }
    stock::rebuild_batch_stock(company.db(), {.codes = {zinc}});
    EXPECT_EQ(company.db().value<Decimal>("SELECT sale_qnt FROM batch_stock WHERE item_code = ?", {zinc}),
              36);
}

/// A retail line sent back to a supplier counts loose units, its whole boxes beside them, as its draws take
/// them out of the batch: 50 boxes of 10 bought on 02/04, 1 box and 5 loose units sent back on 10/04, 1.5
/// boxes. The row "Pr.Ret. 0 1.5 48.5" (it counted the 5 units as 5 boxes, "0 5 45", where the batch, the
/// item and the statement stood at 48.5); from 01/05 the ledger and the statement open at 48.5, as written
/// and after a rebuild.
TEST_F(Openings, ARetailLineSentBackToASupplierLeavesInLooseUnits) {
    const int tablet = books.item("Tablet", {{"boxsize", 10}});
    const int batch = buy(tablet, "2025-04-02", 50, 20);
    books.purchase_return(supplier, "2025-04-10")
        .retail()
        .line(tablet, 5, 2)
        .from(batch)
        .set_line("case_qnt", 1)
        .save();

    for (const bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt ? "after a rebuild" : "as written");
        if (rebuilt)
            stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_THAT(outline(shown({.code = tablet})),
                    testing::ElementsAre("Purchase 50 0 50", "Pr.Ret. 0 1.5 48.5"));
        const Ends run = ends({.code = tablet}, may);
        EXPECT_EQ(run.opening, Decimal("48.5"));
        EXPECT_EQ(run.closing, Decimal("48.5"));
        EXPECT_EQ(statement_opening(tablet, may), Decimal("48.5"));
        EXPECT_EQ(company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch}),
                  Decimal("48.5"));
    }
}

/// The rows count no godown move, so it nets out in any unit: 100 packs carried in cases of 10, the item then
/// packed in cases of 20, and 20 of them moved to a depot in April, into a batch in cases of 20. The rows
/// count the 10 cases carried. From 01/05 the secondary unit opens at 10, where the rows leave it (it opened
/// at 9: the 80 packs left in cases of 10 and the 20 moved in cases of 20), and closes at 10.
TEST_F(Openings, AGodownMoveBetweenBatchesOfOtherCasesOpensWhereTheRowsLeaveIt) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int old = books.opening_stock().line(zinc, 100, 20).batch("OLD", "122027", 50).save().lines[0];
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-10").line(zinc, 20).from(old).save().lines[0];
    ASSERT_EQ(
        company.db().value<QString>(
            "SELECT a.casesize FROM gud_tran gt JOIN purch1 a ON a.p_rec_no = gt.n_p_rec_no WHERE t_rec_no = ?",
            {move}),
        "20");

    const Ends run = ends({.code = zinc, .unit = QuantityOn::Secondary}, may);
    EXPECT_EQ(run.opening, 10);
    EXPECT_EQ(run.closing, 10);
    EXPECT_EQ(run.whole_closing, 10);
}

/// A godown move drawn on goods received after it, as the last pass of a line's allocation may draw it, nets
/// out on every unit as well: 20 bought on 02/04 in cases of 10 and 10 on 01/06 in cases of 20; on 10/04,
/// in cases of 5, 10 moved to a depot out of the goods of 01/06, and 4 of them sold there. From 01/05 the
/// ledger opens at the balance of its rows, 20 − 4 = 16 packs or 2 − 0.8 = 1.2 cases, and closes at 26 packs
/// or 1.2 + 0.5 = 1.7 cases.
TEST_F(Openings, AGodownMoveDrawnOnGoodsReceivedAfterItOpensWhereTheRowsLeaveIt) {
    const auto packed_in = [&](const char* size) {
        company.db().exec("UPDATE product1 SET casesize = ? WHERE item_code = ?", {QString(size), zinc});
    };
    packed_in("10");
    buy(zinc, "2025-04-02", 20, 20);
    packed_in("20");
    const int later = buy(zinc, "2025-06-01", 10, 20);
    packed_in("5");
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-10").line(zinc, 10).from(later).save().lines[0];
    const int made = company.db().value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    ASSERT_EQ(company.db().value<QString>(
                  "SELECT GROUP_CONCAT(casesize ORDER BY p_rec_no) FROM purch1 WHERE p_rec_no IN (?, ?)",
                  {later, made}),
              "20,5");
    books.sale(party, "2025-04-20").line(zinc, 4, 30).from(made).save();

    for (const auto& [unit, opening, closing] :
         {std::tuple(QuantityOn::Primary, Decimal(16), Decimal(26)),
          std::tuple(QuantityOn::Secondary, Decimal("1.2"), Decimal("1.7"))}) {
        SCOPED_TRACE(static_cast<int>(unit));
        const Ends run = ends({.code = zinc, .unit = unit}, may);
        EXPECT_EQ(run.opening, opening);
        EXPECT_EQ(run.closing, closing);
        EXPECT_EQ(run.whole_closing, closing);
    }
    EXPECT_EQ(statement_opening(zinc, may), 16);
}

/// A godown move between batches of other numbers or MRPs moves goods from one to the other, as a rebuild
/// that draws the move again may leave it: under a batch or MRP condition its row counts what it took out of
/// the batches kept, or brought into them, as the openings count each batch's own stock. 10 of LOT1 at MRP
/// 40, bought or carried, and 4 of them moved on 05/05 into a batch of no number at MRP 0. On MRP 40 (and on
/// LOT1) the rows give 10 - 4 = 6, and from 06/05 the ledger opens at 6; the move shows as 4 out. Unfiltered
/// the move counts nothing and the ledger closes at 10. (On MRP 40 the ledger closed at 10 where from 06/05
/// it opened and closed at 6; a move of carried goods had no row at all.)
TEST_F(Openings, AGodownMoveIntoABatchOfAnotherNumberCountsUnderAConditionOnEither) {
    const int depot = books.godown("DEPOT");
    for (const bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "carried goods" : "goods bought");
        const int item = books.item(carried ? "Iron" : "Copper", {{"under", maker}});
        const int lot1 =
            carried ? books.opening_stock().line(item, 10, 20).batch("LOT1", "122027", 40).save().lines[0]
                    : books.purchase(supplier, "2025-05-01")
                          .line(item, 10, 20)
                          .batch("LOT1", "122027", 40)
                          .save()
                          .lines[0];
        const int move = books.transfer(depot, "2025-05-05").line(item, 4).from(lot1).save().lines[0];
        company.db().exec("UPDATE purch1 p JOIN gud_tran gt ON gt.n_p_rec_no = p.p_rec_no SET p.batch = '', "
                          "p.mrp = 0 WHERE gt.t_rec_no = ?",
                          {move});
        company.db().exec("UPDATE bpurch1 p JOIN gud_tran gt ON gt.n_p_rec_no = p.p_rec_no SET p.batch = '', "
                          "p.mrp = 0 WHERE gt.t_rec_no = ?",
                          {move});
        for (const Filter& filter : {Filter{.mrp = Decimal(40)}, Filter{.batch = "LOT1"}}) {
            const std::string at = filter.description(company.year().settings.period()).toStdString();
            const std::vector<Movement> rows = shown({.code = item}, filter);
            EXPECT_EQ(totals.balance, 6) << at;
            const auto moved = std::ranges::find(rows, QString("God.Tran"), &Movement::tran_nat);
            ASSERT_NE(moved, rows.end()) << at;
            EXPECT_EQ(moved->iss_qty, 4) << at;
            EXPECT_TRUE(passes(*moved, filter, company.year().settings.period())) << at;
            Filter dated = filter;
            dated.from = day("2025-05-06");
            shown({.code = item}, dated);
            EXPECT_EQ(totals.opening, 6) << at;
            EXPECT_EQ(totals.balance, 6) << at;
        }
        shown({.code = item});
        EXPECT_EQ(totals.balance, 10);
        // The registers list no move that the ledger lists only under such a condition.
        if (carried) {
            EXPECT_TRUE(mines_register(ledger_of(item)).empty());
        }
    }
}

/// A move of branch 2 out of its own batch into a batch of branch 1 counts in branch 2 on both its ends, as a
/// sale counts against a batch of another branch, and so under a condition in branch 2's ledger, though the
/// batch it made is not branch 2's: 10 of LOT1 at MRP 40 bought in branch 2 and 4 of them moved on 05/05 into
/// a batch of no number at MRP 0 kept by branch 1. Branch 2 on MRP 40 gives 10 - 4 = 6 and from 06/05 opens
/// at 6 (it closed at 10).
TEST_F(Openings, AGodownMoveIntoABatchOfAnotherBranchCountsInTheBranchOfTheMove) {
    const int lot1 = books.purchase(supplier, "2025-05-01")
                         .branch(2)
                         .line(zinc, 10, 20)
                         .batch("LOT1", "122027", 40)
                         .save()
                         .lines[0];
    const int move = books.transfer(books.godown("DEPOT"), "2025-05-05")
                         .branch(2)
                         .line(zinc, 4)
                         .from(lot1)
                         .save()
                         .lines[0];
    for (const char* lines : {"purch1", "bpurch1"})
        company.db().exec(
            std::string("UPDATE ") + lines +
                " p JOIN gud_tran gt ON gt.n_p_rec_no = p.p_rec_no SET p.batch = '', p.mrp = 0, "
                "p.br_code = 1 WHERE gt.t_rec_no = ?",
            {move});
    const Request branch_2{.code = zinc, .br_code = 2};
    shown(branch_2, {.mrp = Decimal(40)});
    EXPECT_EQ(totals.balance, 6);
    shown(branch_2, {.mrp = Decimal(40), .from = day("2025-05-06")});
    EXPECT_EQ(totals.opening, 6);
    EXPECT_EQ(totals.balance, 6);
}

/// Goods a customer brings back count in the cases of the return line, as its row counts them, wherever they
/// are taken back: 100 packs bought in cases of 10, the item then packed in cases of 20; 20 packs sold from
/// the batch and 10 of them brought back in April, on lines in cases of 20. The rows count 10 cases in, 1 out
/// and 0.5 back in: from 01/05 the secondary unit opens at 9.5 (it opened at 10, the 10 packs back counted by
/// the batch's cases), and closes at 9.5, and in packs at 90. The same whether the goods come back as a batch
/// of their own or into the batch they were sold from. A line that counts its quantity in cases brings back
/// its cases by their size there too: 40 packs sold and 1 case of 20 back, 10 − 2 + 1 = 9 cases, 80 packs
/// (into the batch sold from it opened at 9.95, the case taken for one pack).
TEST_F(Openings, GoodsBroughtBackIntoABatchOfOtherCasesOpenAsTheirRowCountsThem) {
    struct Case {
        bool own_batch, in_cases;
        Decimal sold, back, cases, packs;
    };
    int made = 0;
    for (const Case& c :
         {Case{true, false, 20, 10, Decimal("9.5"), 90}, Case{false, false, 20, 10, Decimal("9.5"), 90},
          Case{true, true, 40, 1, 9, 80}, Case{false, true, 40, 1, 9, 80}}) {
        const std::string what =
            std::string(c.own_batch ? "a batch of their own" : "the batch they were sold from") +
            (c.in_cases ? ", in cases" : ", in packs");
        SCOPED_TRACE(what);
        const int item = books.item(QString("Item %1").arg(++made), {{"under", maker}, {"casesize", "10"}});
        const int batch = books.purchase(supplier, "2025-04-02")
                              .line(item, 100, 20)
                              .batch("B1", "122027", 50)
                              .save()
                              .lines[0];
        company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {item});
        const int sold = books.sale(party, "2025-04-10").line(item, c.sold, 30).from(batch).save().lines[0];
        samples::Entry back = books.sale_return(party, "2025-04-20");
        back.line(item, c.back, c.in_cases ? 600 : 30)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", company.year().settings.inf.ccode);
        if (c.in_cases)
            back.set_line("qnt_unit", "C").set_line("casesize", "20");
        if (!c.own_batch)
            back.set_line("p_rec_no", 0);
        back.save();

        const Ends run = ends({.code = item, .unit = QuantityOn::Secondary}, may);
        EXPECT_EQ(run.opening, c.cases);
        EXPECT_EQ(run.closing, c.cases);
        EXPECT_EQ(run.whole_closing, c.cases);
        const Ends in_packs = ends({.code = item}, may);
        EXPECT_EQ(in_packs.opening, c.packs);
        EXPECT_EQ(in_packs.whole_closing, c.packs);
    }
}

/// A return line that names its sale line but no year (a year code of 0, which only another program writes)
/// names a sale of this year, as the return window reads it: its goods come back into the batch they were
/// sold from in the statement and the opening as in the ledger's rows. 100 packs bought in cases of 10, the
/// item then packed in cases of 20; 20 sold and 10 brought back on a line of cases of 20 with no batch of its
/// own. From 01/05 the ledger opens at 100 − 20 + 10 = 90 packs, and in cases at 10 − 1 + 0.5 = 9.5; the
/// statement opens at 90 packs (all three left the return out: 80, 9 and 80).
TEST_F(Openings, GoodsBroughtBackOnALineNamingNoYearComeBackIntoTheBatchTheyLeft) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    const int sold = books.sale(party, "2025-04-10").line(zinc, 20, 30).from(batch).save().lines[0];
    bring_back(zinc, 10, sold);

    struct Case {
        QuantityOn unit;
        Decimal wanted;
    };
    for (const Case& c : {Case{QuantityOn::Primary, 90}, Case{QuantityOn::Secondary, Decimal("9.5")}}) {
        const Ends run = ends({.code = zinc, .unit = c.unit}, may);
        EXPECT_EQ(run.opening, c.wanted) << static_cast<int>(c.unit);
        EXPECT_EQ(run.closing, c.wanted) << static_cast<int>(c.unit);
        EXPECT_EQ(run.whole_closing, c.wanted) << static_cast<int>(c.unit);
    }
    EXPECT_EQ(statement_opening(zinc, may), 90) << "the statement";
}

/// Goods brought back on a line without a batch of its own come back only into the batches that this year's
/// sale line drew on: a line naming another year's sale, or none, brings them into no batch, as the statement
/// and the stock count it. 100 bought, 20 sold on 10/04, 10 brought back on 20/04 on such a line: from 01/05
/// the ledger opens and closes at 80 (the return before that day, as before), and the whole ledger closes
/// 90 → 80; the return is listed.
TEST_F(Openings, GoodsBroughtBackForNoSaleOfThisYearComeIntoNoBatch) {
    const int ccode = company.year().settings.inf.ccode;
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    const int sold = books.sale(party, "2025-04-10").line(zinc, 20, 30).from(batch).save().lines[0];
    struct Case {
        const char* what;
        int sp_rec_no, ccode;
    };
    for (const Case& c : {Case{"another year's sale", sold, ccode + 1}, Case{"no sale line", 0, ccode}}) {
        const samples::Saved back = bring_back(zinc, 10, c.sp_rec_no, c.ccode);
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, 80) << c.what;
        EXPECT_EQ(run.closing, 80) << c.what;
        EXPECT_EQ(run.whole_closing, 80) << c.what;
        EXPECT_EQ(statement_opening(zinc, may), 80) << c.what;
        EXPECT_THAT(outline(shown({.code = zinc})), testing::Contains("Sl.Ret. 10 0 80")) << c.what;
        company.db().exec("DELETE FROM return1 WHERE return_no = ?", {back.key});
    }
}

/// Goods brought back without a batch of their own come back into the batches by what each gave their sale,
/// and what it drew on no batch, or a sale that is gone, brings nothing back, as the statement counts them:
/// 10 bought; 10 sold on 10/04, 6 drawn on the batch and 4 on none (which move no stock here), and 5 of them
/// back on 20/04: the whole ledger closed at 10 − 6 + 5 = 9 where the statement stands at 10 − 6 + 3 = 7;
/// 4 sold from the batch, 2 back, and the sale deleted: 12 where 10. The return is listed whole.
TEST_F(Openings, GoodsBroughtBackIntoTheirBatchesComeBackByWhatEachGaveTheSale) {
    struct Case {
        const char* what;
        Decimal closing;
        std::vector<std::string> returned;
    };
    for (const Case& c : {Case{"drawn in part on no batch", 7, {"Sl.Ret. 3 0 7", "Sl.Ret. 2 0 7"}},
                          Case{"a sale that is gone", 10, {"Sl.Ret. 2 0 10"}}}) {
        const int item = books.item(c.closing == 7 ? "Iron" : "Copper", {{"under", maker}});
        const int batch = buy(item, "2025-04-02", 10, 20);
        const bool gone = c.closing == 10;
        samples::Entry sale = books.sale(party, "2025-04-10");
        if (gone)
            sale.line(item, 4, 30).from(batch, 4);
        else
            sale.line(item, 10, 30).from(batch, 6).from(0, 4);
        const samples::Saved sold = sale.save();
        bring_back(item, gone ? 2 : 5, sold.lines[0]);
        if (gone)
            books.remove(sold);

        const Ends run = ends({.code = item}, may);
        EXPECT_EQ(run.opening, c.closing) << c.what;
        EXPECT_EQ(run.whole_closing, c.closing) << c.what;
        EXPECT_EQ(statement_opening(item, may), c.closing) << c.what;
        std::vector<std::string> returned;
        for (const std::string& row : outline(shown({.code = item})))
            if (row.starts_with("Sl.Ret."))
                returned.push_back(row);
        EXPECT_EQ(returned, c.returned) << c.what;
    }
}

/// A line without a batch of its own that counts its quantity in cases brings back its cases by their size,
/// into the batches of its sale, on every road: 100 bought on 02/04, 30 sold on 10/04 and 2 cases of 12 back
/// on 20/04 leave 100 - 30 + 24 = 94. The ledger's rows reach 94; from 01/04, 15/04, 20/04 and 01/05 the
/// ledger and the statement open at 0, 70, 70 and 94 (72 from 01/05 before), on both sides, and close at
/// 94; the item stands at 94 after a rebuild (72 before). A retail return's quantity is loose units, which
/// take no case size: 6 units of 12 to a box back are half a box, not 6 cases (6 before).
TEST_F(Openings, GoodsBroughtBackInCasesComeBackByTheCaseSize) {
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    const int sold = books.sale(party, "2025-04-10").line(zinc, 30, 30).from(batch).save().lines[0];
    books.sale_return(party, "2025-04-20")
        .line(zinc, 2, 360)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .set_line("sp_rec_no", sold)
        .set_line("p_rec_no", 0)
        .save();

    EXPECT_THAT(outline(shown({.code = zinc})),
                testing::ElementsAre("Purchase 100 0 100", "Sale 0 30 70", "Sl.Ret. 24 0 94"));
    struct From {
        const char* day;
        Decimal opening;
    };
    for (const Side side : {Side::A, Side::B}) {
        request_side = side;
        for (const From& from : {From{"2025-04-01", 0}, From{"2025-04-15", 70}, From{"2025-04-20", 70},
                                 From{"2025-05-01", 94}}) {
            const std::string what = std::string(from.day) + (side == Side::A ? " side A" : " side B");
            const Ends run = ends({.code = zinc}, day(from.day));
            EXPECT_EQ(run.opening, from.opening) << what;
            EXPECT_EQ(run.closing, 94) << what;
            EXPECT_EQ(run.whole_closing, 94) << what;
            EXPECT_EQ(statement_opening(zinc, day(from.day), 0, side), from.opening) << what;
        }
    }
    request_side = Side::A;
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}), 94);

    const int iron = books.item("Iron", {{"under", maker}});
    const int boxes = buy(iron, "2025-04-02", 10, 20);
    const int loose = books.sale(party, "2025-04-10")
                          .retail()
                          .line(iron, 12, 3)
                          .set_line("boxsize", 12)
                          .from(boxes, 12)
                          .save()
                          .lines[0];
    books.sale_return(party, "2025-04-20")
        .retail()
        .line(iron, 6, 3)
        .set_line("boxsize", 12)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "12")
        .set_line("sp_rec_no", loose)
        .set_line("p_rec_no", 0)
        .save();
    const Ends retail = ends({.code = iron}, may);
    EXPECT_EQ(retail.opening, Decimal("9.5")) << "a retail return";
    EXPECT_EQ(retail.whole_closing, Decimal("9.5")) << "a retail return";
    EXPECT_EQ(statement_opening(iron, may), Decimal("9.5")) << "a retail return";
}

/// A line without a batch of its own that names a sale line now of another item brings nothing back, into
/// neither item: Zinc 10 bought and 4 sold on 10/04, Iron 5 bought, and 2 of Iron brought back on 20/04 on a
/// line naming Zinc's sale. From 01/05 Zinc's statement opened at 10 − 4 + 2 = 8 where its ledger stands at
/// 6, and Iron's ledger closed at 7 where its statement stands at 5.
TEST_F(Openings, GoodsBroughtBackForASaleOfAnotherItemComeIntoNoBatch) {
    const int iron = books.item("Iron", {{"under", maker}});
    const int batch = buy(zinc, "2025-04-02", 10, 20);
    buy(iron, "2025-04-02", 5, 20);
    const int sold = books.sale(party, "2025-04-10").line(zinc, 4, 30).from(batch).save().lines[0];
    bring_back(iron, 2, sold);

    for (const auto& [item, stock] : {std::pair{zinc, 6}, std::pair{iron, 5}}) {
        const Ends run = ends({.code = item}, may);
        EXPECT_EQ(run.opening, stock) << item;
        EXPECT_EQ(run.whole_closing, stock) << item;
        EXPECT_EQ(statement_opening(item, may), stock) << item;
    }
}

/// A conversion out of goods that came back on a return (kind 'R') moves the stock on its own day, as its row
/// stands, whatever sale line its `s_rec_no` may seem to name: 10 bought, 4 and 2 converted on 05/04, the
/// first naming no sale line and the second the sale of 1 on 10/05. From 01/05 the ledger opens at 4 and
/// closes at 3; the statement opened at 10 and closed at 7, the first left out and the second put on 10/05.
TEST_F(Openings, AConversionOfGoodsReturnedMovesTheStockOnItsOwnDay) {
    const int batch = buy(zinc, "2025-04-02", 10, 20);
    const int sold = books.sale(party, "2025-05-10").line(zinc, 1, 30).from(batch).save().lines[0];
    books.conversion("2025-04-05")
        .line(zinc, 4, 10)
        .from(batch, 4)
        .set_line("etype", "R")
        .set_line("s_rec_no", sold + 1000)
        .save();
    books.conversion("2025-04-05")
        .line(zinc, 2, 10)
        .from(batch, 2)
        .set_line("etype", "R")
        .set_line("s_rec_no", sold)
        .save();

    const Ends run = ends({.code = zinc}, may);
    ASSERT_EQ(run.opening, 4) << "the ledger";
    EXPECT_EQ(statement_opening(zinc, may), 4);
    EXPECT_EQ(statement_row(zinc, may).cl_qnt, 3);
}

/// On "Fixed on Secondary Unit" too: 100 bought as 10 fixed cases of 10, 20 and 10 packs converted on 05/04
/// as goods that came back, the first naming no sale line and the second the sale of 1 case on 10/05. From
/// 01/05 the ledger opens at 10 - 2 - 1 = 7 cases and closes at 6, as its whole ledger; it opened at 10, the
/// first left out and the second put on 10/05.
TEST_F(Openings, OnTheFixedSecondaryQuantityAConversionOfGoodsReturnedMovesTheStockOnItsOwnDay) {
    const int batch = books.purchase(supplier, "2025-04-02")
                          .line(zinc, 100, 20)
                          .batch("B1", "122027", 50)
                          .set_line("casesize", "10")
                          .set_line("case_qnt", 10)
                          .save()
                          .lines[0];
    const int sold = books.sale(party, "2025-05-10")
                         .line(zinc, 10, 30)
                         .from(batch)
                         .set_line("case_qnt", 1)
                         .save()
                         .lines[0];
    for (const auto& [packs, named] : {std::pair(20, sold + 1000), {10, sold}})
        books.conversion("2025-04-05")
            .line(zinc, packs, 10)
            .from(batch, packs)
            .set_line("etype", "R")
            .set_line("s_rec_no", named)
            .save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::FixedSecondary}, may);
    EXPECT_EQ(run.opening, 7);
    EXPECT_EQ(run.closing, 6);
    EXPECT_EQ(run.whole_closing, 6);
}

/// A batch below nothing that nothing moves in the period still counts in its item, as in the ledger and the
/// stored stock: B1 bought 10 and drawn 12 in April, B2 bought 5. From 01/05 the statement opened and closed
/// at 5, leaving B1's −2 out, where the ledger stands at 3; so did the over stock's closing.
TEST_F(Openings, ABatchBelowNothingThatNothingMovesCountsInTheStatement) {
    const int short_batch = buy(zinc, "2025-04-02", 10, 20, "B1");
    buy(zinc, "2025-04-03", 5, 20, "B2");
    books.sale(party, "2025-04-10").line(zinc, 12, 30).from(short_batch, 12).save();

    const Ends run = ends({.code = zinc}, may);
    ASSERT_EQ(run.opening, 3) << "the ledger";
    ASSERT_EQ(run.closing, 3) << "the ledger";
    const stock::StatementRow row = statement_row(zinc, may);
    EXPECT_EQ(row.op_qnt, 3);
    EXPECT_EQ(row.cl_qnt, 3);
    EXPECT_EQ(row.cl_value, 100) << "the batch below nothing is worth nothing, B2 is worth 5 x 20";
}

/// A sale that drew on the goods that came back from it later (a line drawn afresh on goods received after
/// its day) keeps their batches in the opening: 10 bought; 3 sold on 19/06 from the batch, 2 and 1 of them
/// taken back on 20/10 and 10/02 as batches of their own, and the sale then drawn 2 and 1 on those. From
/// 01/07 the ledger opened at 10 where its rows reach 7: the goods taken back went round from one to the
/// other and were lost.
TEST_F(Openings, ASaleDrawnOnTheGoodsTakenBackFromItKeepsThemInTheOpening) {
    const int ccode = company.year().settings.inf.ccode;
    const int batch = buy(zinc, "2025-04-02", 10, 20);
    const int sold = books.sale(party, "2025-06-19").line(zinc, 3, 30).from(batch).save().lines[0];
    std::vector<int> taken_back;
    for (const auto& [date, quantity] : {std::pair{"2025-10-20", 2}, std::pair{"2026-02-10", 1}}) {
        books.sale_return(party, date)
            .line(zinc, quantity, 30)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", ccode)
            .save();
        taken_back.push_back(
            company.db().value<int>("SELECT MAX(p_rec_no) FROM return2 WHERE sp_rec_no = ?", {sold}));
    }
    company.db().exec("DELETE FROM c_order3 WHERE rec_type = 'S' AND s_rec_no = ?", {sold});
    company.db().exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) VALUES ('S', ?, ?, 2), "
                      "('S', ?, ?, 1)",
                      {sold, taken_back[0], sold, taken_back[1]});

    const Ends run = ends({.code = zinc}, day("2025-07-01"));
    EXPECT_EQ(run.opening, 7);
    EXPECT_EQ(run.whole_closing, 10);
}

/// Goods taken back open in the batch that their sale drew on, at the worth of the batch they came back as,
/// which holds the rate the customer was credited: 10 bought at 20, 4 sold, 3 of them brought back at 30.
/// From 01/05 the ledger opens at 9, worth 6 x 20 + 3 x 30 = 210 (180 before, all at the sale's cost), as
/// the statement opens. Sold again, 2 of those 3, and 1 of them brought back at 40: 8, worth 6 x 20 + 1 x 30
/// + 1 x 40 = 190 (160 before).
TEST_F(Openings, GoodsTakenBackOpenAtTheRateTheyCameBackAt) {
    const int ccode = company.year().settings.inf.ccode;
    struct Case {
        const char* name;
        bool sold_again;
        Decimal opening, worth;
    };
    for (const Case& c : {Case{"Iron", false, 9, 210}, Case{"Copper", true, 8, 190}}) {
        const int item = books.item(c.name, {{"under", maker}});
        const int batch = buy(item, "2025-04-02", 10, 20);
        const int sold = books.sale(party, "2025-04-05").line(item, 4, 30).from(batch).save().lines[0];
        const int kept = books.sale_return(party, "2025-04-08")
                             .line(item, 3, 30)
                             .set_line("sp_rec_no", sold)
                             .set_line("ccode", ccode)
                             .save()
                             .batches.at(0);
        if (c.sold_again) {
            const int again = books.sale(party, "2025-04-10").line(item, 2, 50).from(kept).save().lines[0];
            books.sale_return(party, "2025-04-12")
                .line(item, 1, 40)
                .set_line("sp_rec_no", again)
                .set_line("ccode", ccode)
                .save();
        }

        shown({.code = item}, {.from = may});
        EXPECT_EQ(totals.opening, c.opening) << c.name;
        EXPECT_EQ(totals.opening_value.round(2), c.worth) << c.name;
        const stock::StatementRow row = statement_row(item, may);
        EXPECT_EQ(row.op_qnt, c.opening) << c.name;
        EXPECT_EQ(row.op_value.round(2), c.worth) << c.name;
    }
}

/// Goods taken back that are sold again and brought back once more go on to the batch that they first left:
/// 100 bought, 10 sold, 4 of them brought back and sold again, and 2 of those brought back. From 01/05 the
/// ledger opens at 92, the balance of its rows (it opened at 90: the last 2 went to the goods taken back
/// first, which had gone on to the batch already).
TEST_F(Openings, GoodsBroughtBackTwiceGoBackToTheBatchTheyFirstLeft) {
    const int ccode = company.year().settings.inf.ccode;
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    const int first = books.sale(party, "2025-04-05").line(zinc, 10, 30).from(batch).save().lines[0];
    books.sale_return(party, "2025-04-08")
        .line(zinc, 4, 30)
        .set_line("sp_rec_no", first)
        .set_line("ccode", ccode)
        .save();
    const int kept = company.db().value<int>("SELECT p_rec_no FROM return2 WHERE sp_rec_no = ?", {first});
    const int again = books.sale(party, "2025-04-10").line(zinc, 4, 30).from(kept).save().lines[0];
    books.sale_return(party, "2025-04-12")
        .line(zinc, 2, 30)
        .set_line("sp_rec_no", again)
        .set_line("ccode", ccode)
        .save();

    const Ends run = ends({.code = zinc}, may);
    EXPECT_EQ(run.opening, 92);
    EXPECT_EQ(run.closing, 92);
    EXPECT_EQ(run.whole_closing, 92);
}

/// A sale from goods taken back counts in its own line's cases, as its row does, when those goods open in
/// the batch they first left: 100 packs bought in cases of 10; in cases of 20, 20 sold and 10 of them brought
/// back; in cases of 5, 5 of those sold again. The rows count 10 − 1 + 0.5 − 1 = 8.5 cases: from 01/05 the
/// secondary unit opens at 8.5 (it opened at 9.25, the last sale counted in the cases of the return).
TEST_F(Openings, ASaleOfGoodsTakenBackCountsInItsOwnCasesWhereTheyOpen) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int batch = buy(zinc, "2025-04-02", 100, 20);
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    const int sold = books.sale(party, "2025-04-05").line(zinc, 20, 30).from(batch).save().lines[0];
    books.sale_return(party, "2025-04-08")
        .line(zinc, 10, 30)
        .set_line("sp_rec_no", sold)
        .set_line("ccode", company.year().settings.inf.ccode)
        .save();
    const int kept = company.db().value<int>("SELECT p_rec_no FROM return2 WHERE sp_rec_no = ?", {sold});
    company.db().exec("UPDATE product1 SET casesize = '5' WHERE item_code = ?", {zinc});
    books.sale(party, "2025-04-10").line(zinc, 5, 30).from(kept).save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::Secondary}, may);
    EXPECT_EQ(run.opening, Decimal("8.5"));
    EXPECT_EQ(run.closing, Decimal("8.5"));
    EXPECT_EQ(run.whole_closing, Decimal("8.5"));
}

/// On "Fixed on Secondary Unit" a godown move between batches of other cases counts nothing, as its row: 100
/// packs carried as 10 fixed cases of 10, the item then packed in cases of 20; 20 packs moved to a depot in
/// April, and 10 of them sold there as 1 fixed case. The rows count 10 cases in and 1 out: from 01/05 the
/// ledger opens at 9 and closes at 9, on the depot's batch alone at −1.
TEST_F(Openings, OnTheFixedSecondaryQuantityAGodownMoveBetweenBatchesOfOtherCasesCountsNothing) {
    company.db().exec("UPDATE product1 SET casesize = '10' WHERE item_code = ?", {zinc});
    const int old = books.opening_stock()
                        .line(zinc, 100, 20)
                        .batch("OLD", "122027", 50)
                        .set_line("case_qnt", 10)
                        .save()
                        .lines[0];
    company.db().exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-04-10").line(zinc, 20).from(old).save().lines[0];
    const int made = company.db().value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    books.sale(party, "2025-04-12").line(zinc, 10, 30).from(made).set_line("case_qnt", 1).save();

    const Ends run = ends({.code = zinc, .unit = QuantityOn::FixedSecondary}, may);
    EXPECT_EQ(run.opening, 9);
    EXPECT_EQ(run.closing, 9);
    EXPECT_EQ(run.whole_closing, 9);
}

TEST_F(Openings, ReturnsAndRetailLinesCountWhatTheyMoved) {
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
    const int batch = buy(zinc, "2025-04-10", 100, 20);
    books.sale_return(party, "2025-04-12").line(zinc, 3, 30).no_stock().save();
    books.sale(party, "2025-04-14").retail().line(zinc, 6, 3).from(batch, 26).set_line("case_qnt", 2).save();
    books.sale(party, "2025-04-16")
        .retail()
        .line(zinc, 1, 3)
        .from(batch, 1)
        .line(zinc, 4, 3)
        .free(2)
        .returned()
        .save();

    std::vector<std::string> rows;
    for (const Movement& row : ledger_of(zinc))
        if (row.nature == nature::receipt || row.nature == nature::issue)
            rows.push_back(outline({row})[0] + (row.counts() ? "" : " (listed)"));
    EXPECT_THAT(rows, testing::ElementsAre("Purchase 100 0 0", "Sl.Ret. 3 0 0 (listed)", "Sale 0 2.6 0",
                                           "Sl.Ret. 0.6 0 0", "Sale 0 0.1 0"));
    std::vector<std::string> sold;
    for (const Movement& row : ledger({.type = ReportType::PartySalePurchase, .code = party}))
        if (row.tran_nat == "Sale")
            sold.push_back(row.iss_qty.std_text());
    EXPECT_THAT(sold, testing::ElementsAre("2.6", "0.1"));
}

/// Kits of two caps: 5 bought on 10/04; a bill of 12/04 sells 3 and takes 2 back on it, taken apart into 4
/// caps (kit 5 - 3 + 2 - 2 = 2, caps 4). Once the bill is cancelled by its mark, the return kept on it brings
/// nothing back, and the conversion that took those goods apart moves nothing either: kit 5, caps 0 on every
/// road, in whichever order the clerk and another program did it, and a rebuild then changes nothing. A
/// kit bought on 14/04 without a batch number and taken apart into 2 caps on 15/04 beside it still moves its
/// goods (kit 5, caps 2). A return cancelled itself took nothing back, and its conversion moves nothing
/// either: kit 2, caps 0, whatever becomes of the bill after. So it is in books kept by batch number.
TEST_F(Openings, AConversionTakingApartGoodsKeptOnACancelledBillMovesNothing) {
    db::Connection& db = company.db();
    const int kit = books.item("Kit"), cap = books.item("Cap");
    db.insert("itemformula", {{"f_item_code", kit}, {"f_qty", 1}, {"r_item_code", cap}, {"r_qty", 2}});
    struct Bill {
        samples::Saved sale;
        int header = 0;
        stock::SaleReturnRow line;
    };
    const auto write_bill = [&] {
        Bill bill{books.sale(party, "2025-04-12").set("sale_type", 'B').line(kit, 3, 30).save()};
        bill.header = db.insert("return1", {{"salepur", 'J'},
                                            {"with_bill", 'Y'},
                                            {"order_no", bill.sale.key},
                                            {"date", day("2025-04-12")},
                                            {"ledcode", party}});
        static_cast<stock::WorkRow&>(bill.line) = {
            .source = stock::LineSource::History, .item_code = kit, .batch = "K1", .quantity = 2, .rate = 30};
        return bill;
    };
    const auto entry = [&](const Bill& bill) {
        return stock::ReturnEntry{
            company.year(),
            db.value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {bill.header}), true};
    };
    const auto take_apart = [&](Bill& bill) {
        bill.line.rt_rec_no =
            stock::sr_br_save::add_record(entry(bill), bill.line, 'R', SaleType::BreakUp).rt_rec_no;
    };
    const auto cancel = [&](const Bill& bill, char mark) {
        db.exec("UPDATE c_order SET bil_status = ? WHERE order_no = ?",
                {QString(mark).trimmed(), bill.sale.key});
    };
    // What the next opening does with books marked for the stock correction.
    const auto open_again = [&] {
        if (db.exists("SELECT 1 FROM schema_version WHERE correct_stock <> 0"))
            stock::cor_stk(company.year(), {});
        db.exec("UPDATE schema_version SET correct_stock = 0");
    };
    // An earlier version left the conversion drawing on the batch of goods taken back, and the caps in stock.
    const auto left_drawing_by_an_earlier_version = [&] {
        db.exec("INSERT INTO c_order3 (rec_type, s_rec_no, p_rec_no, quantity) SELECT 'J', c.c_rec_no, "
                "l.p_rec_no, c.quantity FROM conv_stk c JOIN return2 l ON l.rt_rec_no = c.s_rec_no "
                "WHERE c.nature = 'O'");
        db.exec("UPDATE purch1 p JOIN conv_stk c ON c.nature = 'I' AND c.p_rec_no = p.p_rec_no "
                "SET p.stock = p.quantity, p.stock1 = p.quantity");
    };
    // The upgrade step whose name holds `name` marks such books, and the next opening corrects them.
    const auto opened_after_the_step = [&](const char* name) {
        db.exec("UPDATE schema_version SET correct_stock = 0");
        for (const db::UpgradeStep& step : db::upgrade_steps(db::Structure::company))
            if (step.name.contains(name)) {
                db.exec("UPDATE schema_version SET version = ?", {step.number - 1});
                step.run(db);
            }
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        open_again();
    };
    struct Case {
        const char* order;
        std::function<void(Bill&)> write;
        Decimal kits, caps;
    };
    const Case cases[] = {
        {"taken apart on a live bill", take_apart, 2, 4},
        // The saver draws the line saved again itself, and leaves nothing to the stock correction.
        {"taken apart, then saved again as 1 on the live bill",
         [&](Bill& bill) {
             take_apart(bill);
             bill.line.quantity = 1;
             take_apart(bill);
         },
         2, 2},
        {"taken apart, then the bill cancelled",
         [&](Bill& bill) {
             take_apart(bill);
             cancel(bill, 'X');
         },
         5, 0},
        {"the bill cancelled, then taken apart",
         [&](Bill& bill) {
             cancel(bill, 'X');
             take_apart(bill);
         },
         5, 0},
        {"cancelled, then live again",
         [&](Bill& bill) {
             take_apart(bill);
             cancel(bill, 'X');
             cancel(bill, ' ');
             // The bill's own lines are drawn again at the next opening.
             EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
             open_again();
         },
         2, 4},
        {"cancelled, then taken apart anew as 1",
         [&](Bill& bill) {
             take_apart(bill);
             cancel(bill, 'X');
             bill.line.quantity = 1;
             take_apart(bill);
         },
         5, 0},
        {"cancelled, then the line deleted",
         [&](Bill& bill) {
             take_apart(bill);
             cancel(bill, 'X');
             stock::sr_br_save::del_record(entry(bill), bill.line, 'R');
         },
         5, 0},
        // An earlier version left the conversion drawing on the batch of goods taken back, below nothing
        // once the bill was cancelled, and the caps in stock; the upgrade marks such books, and the opening
        // corrects them.
        {"cancelled by an earlier version, then opened",
         [&](Bill& bill) {
             take_apart(bill);
             cancel(bill, 'X');
             left_drawing_by_an_earlier_version();
             EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {kit}), 3);
             opened_after_the_step("conversions_of_goods_kept");
         },
         5, 0},
        {"cancelled and live again twice",
         [&](Bill& bill) {
             take_apart(bill);
             for (int round = 0; round < 2; ++round) {
                 cancel(bill, 'X');
                 cancel(bill, ' ');
             }
             cancel(bill, 'X');
             open_again();
         },
         5, 0},
        {"taken apart, then the return itself cancelled",
         [&](Bill& bill) {
             take_apart(bill);
             db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {bill.header});
             open_again();
         },
         2, 0},
        {"the return cancelled, then live again",
         [&](Bill& bill) {
             take_apart(bill);
             db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {bill.header});
             db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {bill.header});
             open_again();
         },
         2, 4},
        // An earlier version left the conversion of a cancelled return drawing, and its caps in stock.
        {"the return cancelled by an earlier version, then opened",
         [&](Bill& bill) {
             take_apart(bill);
             db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {bill.header});
             left_drawing_by_an_earlier_version();
             opened_after_the_step("conversions_of_cancelled_returns");
         },
         2, 0},
        {"the return cancelled, then the bill cancelled and live again",
         [&](Bill& bill) {
             take_apart(bill);
             db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {bill.header});
             cancel(bill, 'X');
             cancel(bill, ' ');
             open_again();
         },
         2, 0},
        {"cancelled beside a conversion of goods bought",
         [&](Bill& bill) {
             const int bought = books.purchase(supplier, "2025-04-14").line(kit, 1, 20).save().lines[0];
             books.conversion("2025-04-15").line(kit, 1).from(bought).line(cap, 2, 30).produced().save();
             take_apart(bill);
             cancel(bill, 'X');
         },
         5, 2},
    };
    for (const int method : {0, -1})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.order) + (method == -1 ? ", by batch number" : ""));
            for (const char* table : {"c_order", "return1", "purchase", "bpurchase", "purch1", "bpurch1",
                                      "c_order3", "batch_stock", "conv_stk"})
                db.exec(std::string("DELETE FROM ") + table);
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            db.exec("UPDATE schema_version SET correct_stock = 0");
            buy(kit, "2025-04-10", 5, 20);
            stock::cor_stk(company.year(), {.lregen = true});
            Bill bill = write_bill();
            c.write(bill);
            // Books kept by batch number count the goods by their numbers afresh at the next opening.
            if (method == -1)
                open_again();

            for (const auto& [item, stock] : {std::pair(kit, c.kits), {cap, c.caps}}) {
                EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}),
                          stock);
                EXPECT_EQ(db.value<Decimal>("SELECT bstock_qnt FROM product1 WHERE item_code = ?", {item}),
                          stock);
                expect_stock_everywhere(item, stock);
            }
            EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
            EXPECT_THAT(samples::stock_faults(db), testing::IsEmpty());
            const samples::Figures stored = samples::stored_figures(db);
            for (const bool lregen : {false, true}) {
                stock::cor_stk(company.year(), {.lregen = lregen});
                EXPECT_THAT(samples::changed_figures(stored, samples::stored_figures(db)),
                            testing::IsEmpty());
            }
        }
}

/// Goods moved into a batch that another program then puts in transit are still the item's: the rows count
/// the 100 of B1 bought on 01/05, and the move of 10 to the depot on 20/05 moves none of them, so from 01/06
/// the ledger opens at 100, and so do its runs on batch B1 and on MRP 50, where the moved batch keeps the
/// purchase's number and price; each closes at 100. (They opened at 90, the moved goods left out.)
TEST_F(Openings, GoodsMovedIntoABatchPutInTransitOpenWhereTheRowsStand) {
    const int source = buy(zinc, "2025-05-01", 100, 20);
    const int depot = books.godown("DEPOT");
    const int moved = books.transfer(depot, "2025-05-20").line(zinc, 10).from(source).save().batches.at(0);
    company.db().exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});

    for (const Filter& filter : {Filter{}, Filter{.batch = "B1"}, Filter{.mrp = Decimal(50)}}) {
        const std::string at = filter.description(company.year().settings.period()).toStdString();
        Filter from = filter;
        from.from = day("2025-06-01");
        shown({.code = zinc}, from);
        EXPECT_EQ(totals.opening, 100) << at;
        EXPECT_EQ(totals.balance, 100) << at;
    }
}

} // namespace
} // namespace goods_ledger
namespace goods_ledger {
namespace {

/// Zinc's A of 10 bought on 01/04; its serial moved to the annexe on 05/04 in a move of one pack, and the
/// batch the move made then put in transit by another program, the stock corrected: A holds 9 and the moved
/// batch 1 in transit. The ledger lists no move, so it stands at 10 from 01/04 to the year's end; from 01/05
/// it opens and closes at 10, the statement from 01/05 opens at 9 + 1 = 10, as its closing of the day before
/// counts the batch in transit, and so does the register. The statement opened the moved batch at nothing
/// while it was in transit, so the ledger from 01/05 opened and closed at 9.
TEST_F(Openings, GoodsMovedIntoABatchInTransitOpenTheNextPeriodInTransit) {
    const int a = buy(zinc, "2025-04-01", 10, 20);
    const int serial = books.insert("purch2", {{"ent_type", 'P'}, {"p_rec_no", a}, {"stock", 'Y'}});
    const int move =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(zinc, 1).from(a).save().lines[0];
    books.take_serial(serial, 'T', move);
    const int moved = company.db().value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    company.db().exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});
    stock::cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(company.db().value<QString>("SELECT GROUP_CONCAT(ROUND(stock) ORDER BY p_rec_no) FROM purch1"),
              "9,1");
    expect_stock_everywhere(zinc, 10);
    EXPECT_EQ(statement_row(zinc, may).trnsit_qnt, 1);
}

/// Another program corrects stock by taking 6 of zinc's A of 10, bought on 01/04, out on a line of no bill,
/// which its correction row names: the line stands before every document of the year, so from 01/05 the
/// ledger and the statement open and close at 10 - 6 = 4, and the whole ledger closes there, before and after
/// the stock correction.
TEST_F(Openings, StockTakenOutByACorrectionOnNoBillStandsBeforeEveryPeriod) {
    db::Connection& db = company.db();
    const int a = buy(zinc, "2025-04-01", 10, 20);
    books.take_out_by_correction(a, 6, {{"item_code", zinc}, {"boxsize", 1}});
    const auto expect_four = [&](const char* when) {
        SCOPED_TRACE(when);
        const Ends run = ends({.code = zinc}, may);
        EXPECT_EQ(run.opening, 4);
        EXPECT_EQ(run.closing, 4);
        EXPECT_EQ(run.whole_closing, 4);
        EXPECT_EQ(statement_opening(zinc, may), 4);
    };
    expect_four("as the triggers left it");
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {a}), 4);
    expect_four("after the stock correction");
}

/// Goods a customer brought back on a return dated before the year's first day came back in the year before,
/// whose carried stock holds what stands of them: the year's ledger counts no row of them, as the stock
/// correction leaves their batch empty and the statement counts them nowhere. Zinc, 10 bought on 01/04, 4
/// brought back on 10/04 on a return that another program then dates 25/03, the stock corrected: the ledger
/// whole and from 01/05, the statement from 01/05 and the register stand at 10.
TEST_F(Openings, GoodsBroughtBackOnAReturnDatedBeforeTheYearMoveNothingInIt) {
    db::Connection& db = company.db();
    buy(zinc, "2025-04-01", 10, 20);
    const samples::Saved returned = books.sale_return(party, "2025-04-10").line(zinc, 4, 30).save();
    db.exec("UPDATE return1 SET date = '20250325' WHERE return_no = ?", {returned.key});
    stock::cor_stk(company.year(), {.lregen = true});
    expect_stock_everywhere(zinc, 10);
}

/// Goods a customer brought back stand in the batch of their own that their line took them back into; where
/// another program deletes that batch, no batch and no stock holds them, and the ledger lists the return's
/// row moving nothing, as the statement and the stock correction count nothing of them. Zinc, 10 bought on
/// 01/04, 4 sold on 05/04, 2 brought back on 10/04 and their batch deleted: 10 - 4 = 6 on every road, before
/// and after the stock correction.
TEST_F(Openings, GoodsBroughtBackIntoABatchThatIsDeletedStandNowhere) {
    db::Connection& db = company.db();
    const int a = buy(zinc, "2025-04-01", 10, 20);
    books.sale(party, "2025-04-05").line(zinc, 4, 30).from(a).save();
    const samples::Saved returned = books.sale_return(party, "2025-04-10").line(zinc, 2, 30).save();
    const int taken_back = db.value<int>("SELECT l.p_rec_no FROM return2 l JOIN purch1 p USING (p_rec_no) "
                                         "WHERE l.return_no = ? AND p.rec_type = 'G'",
                                         {returned.key});
    ASSERT_NE(taken_back, 0);
    for (const char* table : {"purch1", "bpurch1"})
        db.exec(std::string("DELETE FROM ") + table + " WHERE p_rec_no = ?", {taken_back});
    expect_stock_everywhere(zinc, 6);
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}), 6);
    expect_stock_everywhere(zinc, 6);
}

/// Goods a customer brought back into a batch of their own are worth what their batch is worth, whichever
/// batch the ledger's opening counts them in. Zinc, bought as B1 on side A alone, 10 at 20 on 01/04; 1 sold
/// at 30 on 05/04 on a bill of both sides and brought back on 10/04 into a batch of its own, credited at 30.
/// Side B holds nothing of B1 but what the bill took (−1, worth nothing below nothing) and the 1 brought back
/// at 30: from 01/05 its ledger opens at 0 worth 30.00, as its statement does. Side A opens at 10 worth 9 ×
/// 20 + 30 = 210.00.
TEST_F(Openings, GoodsBroughtBackIntoABatchHoldingNothingOfTheirSaleKeepTheirWorth) {
    db::Connection& db = company.db();
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    const int b1 = books.purchase(supplier, "2025-04-01")
                       .unbilled()
                       .line(zinc, 10, 20)
                       .batch("B1", "122027", 50)
                       .save()
                       .lines[0];
    const int sold = books.sale(party, "2025-04-05").line(zinc, 1, 30).from(b1).save().lines[0];
    books.sale_return(party, "2025-04-10").line(zinc, 1, 30).set_line("sp_rec_no", sold).save();
    stock::cor_stk(company.year(), {.lregen = true});
    for (const auto& [side, opening, value] :
         {std::tuple{Side::B, "0", "30.00"}, {Side::A, "10", "210.00"}}) {
        request_side = side;
        shown({.code = zinc}, {.from = may});
        EXPECT_EQ(totals.opening.text(), opening) << (side == Side::A ? "side A" : "side B");
        EXPECT_EQ(totals.opening_value.round(2).text(2), value) << (side == Side::A ? "side A" : "side B");
        EXPECT_EQ(statement_row(zinc, may, 0, side).op_value.round(2).text(2), value);
    }
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

/// A stock correction of another program takes goods out on a line of no bill whose cases are not its
/// batch's: zinc packed in cases of 20, A of 10 bought on 01/04 in cases of none (as a batch of an item
/// merged into zinc is), 8 taken out of A on a line in cases of 20. Its undated row counts by its own line,
/// as a sale's row does, 8 ÷ 20 = 0.4 cases: in cases the ledger opens the year at −0.4 and closes at
/// 10 − 0.4 = 9.6, and from 01/05 opens and closes at 9.6; in packs at −8, then 2.
TEST_F(Openings, ACorrectionDrawnOnABatchOfOtherCasesOpensAsItsRowCountsIt) {
    db::Connection& db = company.db();
    db.exec("UPDATE product1 SET casesize = '20' WHERE item_code = ?", {zinc});
    const int a = buy(zinc, "2025-04-01", 10, 20);
    for (const char* lines : {"purch1", "bpurch1"})
        db.exec(std::string("UPDATE ") + lines + " SET casesize = '' WHERE p_rec_no = ?", {a});
    const int line = db.insert("c_order1", {{"order_no", 0}});
    db.update("c_order1", {{"item_code", zinc}, {"quantity", 8}, {"boxsize", 1}, {"casesize", "20"}},
              "s_rec_no = ?", {line});
    db.insert("c_order3", {{"rec_type", 'S'}, {"s_rec_no", line}, {"p_rec_no", a}, {"quantity", 8}});
    db.insert("stockedit", {{"change_by", -8}, {"sp_rec_no", line}});
    stock::cor_stk(company.year(), {.lregen = true});
    for (const auto& [unit, year_opening, closing] :
         {std::tuple{QuantityOn::Secondary, Decimal("-0.4"), Decimal("9.6")},
          std::tuple{QuantityOn::Primary, Decimal(-8), Decimal(2)}}) {
        SCOPED_TRACE(unit == QuantityOn::Primary ? "in packs" : "in cases");
        shown({.code = zinc, .unit = unit});
        EXPECT_EQ(totals.opening, year_opening);
        EXPECT_EQ(totals.balance, closing);
        const Ends run = ends({.code = zinc, .unit = unit}, may);
        EXPECT_EQ(run.opening, closing);
        EXPECT_EQ(run.closing, closing);
    }
}

} // namespace
} // namespace goods_ledger
