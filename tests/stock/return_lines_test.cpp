#include "db/transaction.h"
#include "samples/audit.h"
#include "stock/batch_figures.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/line_draws.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/rebuild_fixture.h"
#include "stock/returns/purchase_return_lines.h"
#include "stock/returns/sale_return_lines.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "support/faults.h"

#include <thread>

namespace stock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ReturnLines : StoredStock {
    /// The stock by batch number: each batch's number, received and taken out.
    QString by_batch_number() { return row("batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY batch"); }
    /// What the next opening does with books marked for the stock correction: whether they were marked, and
    /// the stock by batch number after it.
    std::string by_batch_number_at_the_next_opening() {
        const bool marked = db.value<int>("SELECT correct_stock FROM schema_version") != 0;
        if (marked)
            cor_stk(company.year(), {});
        db.exec("UPDATE schema_version SET correct_stock = 0");
        return (marked ? "marked " : "unmarked ") + by_batch_number().toStdString();
    }
    ReturnEntry new_return(char salepur) {
        const int key = db.insert(
            "return1",
            {{"salepur", salepur}, {"date", day("2025-05-01")}, {"ledcode", party}, {"is_gst", 'Y'}});
        return {company.year(), db.value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {key}),
                true};
    }
    template <class Row = SaleReturnRow>
    Row goods(Decimal quantity, const QString& freedeal = {}) {
        Row line;
        static_cast<WorkRow&>(line) = {.source = LineSource::History,
                                       .item_code = zinc,
                                       .batch = "B1",
                                       .exp_dt = "12/2027",
                                       .mrp = 50,
                                       .boxsize = 10,
                                       .quantity = quantity,
                                       .freedeal = freedeal,
                                       .rate = 30,
                                       .calcode = 'B'};
        return line;
    }
    /// A transfer company whose codes differ from ours.
    db::Connection& add_twin(ReturnEntry& entry) {
        db::Connection& twin = company.add_company(2, entry.year.settings.period());
        twin.insert("product1", {{"item_code", 700}, {"tag_id", zinc}});
        db.exec("UPDATE product1 SET tag_id = 700 WHERE item_code = ?", {zinc});
        db.exec("UPDATE led_dbf SET tag_id = 800 WHERE ledcode = ?", {party});
        twin.insert("return2", {{"rt_rec_no", 40}});
        twin.insert("purch1", {{"p_rec_no", 50}});
        entry.header.tag_id = twin.insert("return1", {{"return_no", 900}});
        entry.twin = &twin;
        return twin;
    }
    QString batch_totals() { return row("batch, rcvd_qnt", "batch_stock ORDER BY batch"); }
    /// A return of `kind` ('S' from a customer, 'P' to a supplier) of 5 + 1 free broken goods of Zinc, saved
    /// on books that held no return and no broken stock before; with `box`, the line holds a box besides.
    ReturnEntry with_broken_goods(char kind, bool box = false) {
        db.exec("DELETE FROM return1");
        db.exec("UPDATE product1 SET brk_stock = 0");
        const ReturnEntry entry = new_return(kind);
        if (kind == 'S') {
            SaleReturnRow line = goods(5, "1");
            line.case_qnt = box ? 1 : 0;
            sr_br_save::add_record(entry, line, breakage_line);
        } else {
            pr_br_save::add_record(entry, goods<PurchaseReturnRow>(5, "1"), breakage_line);
            if (box)
                db.exec("UPDATE return2 SET case_qnt = 1");
        }
        return entry;
    }
    /// The document is retail, and the line a box besides its loose units.
    void in_loose_units(ReturnEntry& entry, SaleReturnRow& line) {
        entry.header.retail = 'Y';
        db.exec("UPDATE return1 SET retail = 'Y' WHERE return_no = ?", {entry.header.return_no});
        line.case_qnt = 1;
    }
    /// Zinc is a kit of two caps; gives the caps' code.
    int kit_of_caps() {
        const int cap = books.item("Cap");
        db.insert("itemformula", {{"f_item_code", zinc}, {"f_qty", 1}, {"r_item_code", cap}, {"r_qty", 2}});
        return cap;
    }
    /// Zinc is a kit of two caps, and 1 kit comes back to be taken apart while the sale line `waiting` waits
    /// for 2, on books that stand where their rebuild puts them: the sale still waits for them, the kit's
    /// batch holds nothing, the caps 2, and a rebuild agrees.
    void expect_a_kit_taken_apart_kept_from(int waiting) {
        const int cap = kit_of_caps();
        cor_stk(company.year(), {});
        SaleReturnRow line = goods(1);
        sr_br_save::add_record(new_return('S'), line, 'R', SaleType::BreakUp);

        EXPECT_EQ(draws(waiting), "-|2");
        EXPECT_EQ(row("stock", "purch1 WHERE rec_type = 'G'"), "0");
        EXPECT_EQ(of_item(cap), "2|2");
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        // A redraw of the kit from the sale's day or the return's, as a writer of documents of those days
        // runs.
        const samples::Figures rebuilt = samples::stored_figures(db);
        for (const QDate from : {QDate(2025, 4, 10), QDate(2025, 5, 1)}) {
            db::Transaction transaction(db);
            regenerate_items_in_place(company.year(), {zinc}, from);
            transaction.commit();
            EXPECT_THAT(samples::changed_figures(rebuilt, samples::stored_figures(db)), IsEmpty())
                << "redrawn from " << from.toString(Qt::ISODate).toStdString();
        }
    }
    /// The sale line of 2 zinc of 10 April (`given`, with what the batch taken back holds), as the line of 1
    /// and 1 free that it waited for is saved again without the free one (`short_by_one`), and after the
    /// correction that the save marks (`corrected`), where a rebuild agrees.
    void expect_a_line_saved_again_short(SaleType sale_type, const char* given, const char* short_by_one,
                                         const char* corrected) {
        db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
        const int waiting = sale(zinc, "2025-04-10", 2).save().lines[0];
        cor_stk(company.year(), {});
        const ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(1, "1");
        line.rt_rec_no = sr_br_save::add_record(entry, line, 'R', sale_type).rt_rec_no;
        const auto stands = [&] {
            return draws(waiting) + ' ' + row("stock", "purch1 WHERE rec_type = 'G'");
        };
        EXPECT_EQ(stands(), given);
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);

        line.freedeal = "";
        sr_br_save::add_record(entry, line, 'R', sale_type);
        EXPECT_EQ(stands(), short_by_one);
        EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
        cor_stk(company.year(), {.lregen = false});
        EXPECT_EQ(stands(), corrected);
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
    /// What a stock rebuild changes of the stored figures, the stock by batch number among them, and where
    /// the stored batches part from the statement; nothing when the savings left the stock as it puts it.
    std::vector<std::string> what_a_rebuild_changes() {
        const auto by_number = [&] {
            return rows("item_code, batch, ROUND(mrp, 2), SUM(rcvd_qnt), SUM(sale_qnt)",
                        "batch_stock GROUP BY item_code, batch, ROUND(mrp, 2) HAVING SUM(rcvd_qnt) <> 0 OR "
                        "SUM(sale_qnt) <> 0 ORDER BY item_code, batch, ROUND(mrp, 2)");
        };
        std::vector<std::string> changes = batches_apart_from_statement(company.year());
        const samples::Figures saved = samples::stored_figures(db);
        const QStringList numbered = by_number();
        for (const bool lregen : {false, true}) {
            cor_stk(company.year(), {.lregen = lregen});
            for (std::string& change : samples::changed_figures(saved, samples::stored_figures(db)))
                changes.push_back(std::move(change));
            if (by_number() != numbered)
                changes.push_back("batch_stock " + numbered.join(' ').toStdString() + " then " +
                                  by_number().join(' ').toStdString());
        }
        return changes;
    }
};

TEST_F(ReturnLines, GoodsTakenBackBecomeABatchThatFollowsTheLine) {
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(10, "2");
    line.exp_dt = "12/27";
    line.discount = 10;
    sr_br_save::add_record(entry, line, 'R');

    EXPECT_EQ(row("quantity, free, deal, exp_dt, prd_amt, disc_per_amt, not_ef_stk", "return2"),
              "10|2||122027|300|30|N");
    EXPECT_EQ(row("inv_type, invrcvdt", "bpurchase"), "G|20250501");
    // 300 less 10 % over 12 packs.
    EXPECT_EQ(row("rec_type, stock, stock1, pur_price, flat_rate", "purch1"), "G|12|120|300|22.5");
    EXPECT_EQ(of_item(zinc) + ' ' + batch_totals(), "12|12 B1|12");

    sale(zinc, "2025-05-02", 3).save();
    line.quantity = 12;
    line.freedeal = "10+1";
    line.batch = "B2";
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc) + ' ' + batch_totals(), "9|9 B1|0 B2|12");
    line.quantity = 14;
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc) + ' ' + batch_totals(), "11|11 B1|0 B2|14");

    ReturnEntry unbilled = entry;
    unbilled.is_bside = false;
    sr_br_save::add_record(unbilled, line, 'R');
    EXPECT_EQ(of_item(zinc), "11|0");

    sr_br_save::del_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc) + ' ' + batch_totals(), "0|0 B1|0 B2|0");
}

/// Goods taken back come back under the number their line names as the server compares numbers: in its own
/// letters, without the blanks after it, but with a blank before it, which makes another number. 10 taken
/// back on 01/05 under "b1", "B1 ", " B1" and " b1 " stand under "b1", "B1", " B1" and " b1" on the line, its
/// batch and the stock by batch number, and a rebuild changes nothing (" B1" came back as B1, " b1 " as b1).
TEST_F(ReturnLines, GoodsTakenBackKeepTheNumberTheirLineNamesAsStored) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    for (const Case& c : {Case{"b1", "b1"}, Case{"B1 ", "B1"}, Case{" B1", " B1"}, Case{" b1 ", " b1"}}) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        db.exec("DELETE FROM return1");
        db.exec("DELETE FROM batch_stock");
        SaleReturnRow line = goods(10);
        line.batch = c.typed;
        sr_br_save::add_record(new_return('S'), line, 'R');
        const QString stored = QString("'%1'").arg(c.stored);
        EXPECT_EQ(row("CONCAT(\"'\", l.batch, \"'\"), CONCAT(\"'\", p.batch, \"'\"), p.stock",
                      "return2 l JOIN purch1 p USING (p_rec_no)"),
                  stored + '|' + stored + "|10");
        EXPECT_EQ(row("CONCAT(\"'\", batch, \"'\"), rcvd_qnt", "batch_stock"), stored + "|10");
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

/// Goods taken back leave the stock by batch number as their line counted them in, though another program has
/// given their batch another MRP since. Zinc: 5 taken back as B1 at MRP 50, the batch then given 58 on both
/// sides; the line saved again with 4 leaves B1 at 4 (it stood at 9), saved again as broken goods or deleted
/// at nothing (it stood at 5, which the item lists showed as a known batch). In books kept by batch number,
/// whose correction meanwhile counts the batch at 58, the same.
TEST_F(ReturnLines, GoodsTakenBackLeaveTheStockByBatchNumberAsTheyCameInThoughTheirBatchHasAnotherMrp) {
    enum class Then { SavedWithFour, SavedBroken, Deleted };
    for (const bool by_number : {false, true})
        for (const auto& [then, held] : std::vector<std::pair<Then, QString>>{
                 {Then::SavedWithFour, "B1|4"}, {Then::SavedBroken, ""}, {Then::Deleted, ""}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(then)) + (by_number ? " by batch number" : ""));
            db.exec("DELETE FROM return2");
            db.exec("DELETE FROM return1");
            db.exec("DELETE FROM batch_stock");
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {by_number ? -1 : 0});
            const ReturnEntry entry = new_return('S');
            SaleReturnRow line = goods(5);
            line.rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
            ASSERT_EQ(batch_totals(), "B1|5");
            for (const char* table : {"purch1", "bpurch1"})
                db.exec(std::string("UPDATE ") + table + " SET mrp = 58 WHERE rec_type = 'G'");
            if (by_number)
                cor_stk(company.year(), {});
            switch (then) {
            case Then::SavedWithFour:
                line.quantity = 4;
                sr_br_save::add_record(entry, line, 'R');
                break;
            case Then::SavedBroken: sr_br_save::add_record(entry, line, breakage_line); break;
            case Then::Deleted: sr_br_save::del_record(entry, line, 'R'); break;
            }
            EXPECT_EQ(row("batch, rcvd_qnt", "batch_stock WHERE rcvd_qnt <> 0 ORDER BY batch"), held);
        }
}

// A line typed on a sale screen comes with negative figures, and one that its scheme and discount leave worth
// less than nothing with its taxes below nothing too: the line keeps them above nothing, as its batch does.
TEST_F(ReturnLines, ATypedLineKeepsItsTaxesAboveNothing) {
    const ReturnEntry entry = new_return('J');
    SaleReturnRow line = goods(-1);
    line.source = LineSource::Typed;
    line.vat_amt = Decimal("-0.90");
    line.cst_amt = Decimal("-0.90");
    line.igst_amt = Decimal("-0.06");
    sr_br_save::add_record(entry, line, 'R');

    EXPECT_EQ(row("quantity, vat_amt, cst_amt, igst_amt", "return2"), "1|0.9|0.9|0.06");
    EXPECT_EQ(row("vat_amt, igst_amt", "purch1"), "0.9|0.06");
}

// Goods taken back on a return of branch 2 stand in branch 2's stock: 10 and 2 free, 12 packs (they stood on
// no branch, so that the branches' statements left them out of the whole's).
TEST_F(ReturnLines, GoodsTakenBackStandInTheirReturnsBranch) {
    ReturnEntry entry = new_return('S');
    db.exec("UPDATE return1 SET br_code = 2");
    entry.header.br_code = 2;
    SaleReturnRow line = goods(10, "2");
    sr_br_save::add_record(entry, line, 'R');

    const auto closing = [&](int branch) {
        Decimal packs;
        for (const BatchRow& batch : batch_stock(company.year(), {.period = company.year().settings.period(),
                                                                 .companies = all_companies(db),
                                                                 .br_code = branch}))
            packs += batch.cl_qnt;
        return packs.text(3).toStdString();
    };
    EXPECT_EQ(closing(2) + ' ' + closing(1) + ' ' + closing(0), "12.000 0.000 12.000");
}

TEST_F(ReturnLines, GoodsReturnedOnABillLendingCashComeBackAsNothing) {
    buy(zinc, "2025-04-01", 20, 30);
    const samples::Saved lent =
        books.sale(party, "2025-04-20").set("sale_type", 'C').line(zinc, 3, 30).save();
    ReturnEntry entry = new_return('J');
    entry.header.order_no = lent.key;
    db.exec("UPDATE return1 SET order_no = ? WHERE return_no = ?", {lent.key, entry.header.return_no});
    SaleReturnRow line = goods(3);
    sr_br_save::add_record(entry, line, 'R');
    // The 3 lent never left the 20 bought; saved again as 5, and as 4 loose units of a retail bill, the line
    // still brings nothing; its batch is there, empty.
    EXPECT_EQ(of_item(zinc) + ' ' + row("rec_type, stock, stock1", "purch1 WHERE rec_type = 'G'"),
              "20|20 G|0|0");
    line.quantity = 5;
    sr_br_save::add_record(entry, line, 'R');
    sr_br_save::add_record(entry, line, 'R', SaleType::Retail);
    EXPECT_EQ(of_item(zinc) + ' ' + row("stock, stock1", "purch1 WHERE rec_type = 'G'"), "20|20 0|0");
    EXPECT_THAT(samples::stock_faults(db), IsEmpty());
    sr_br_save::del_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc), "20|20");
}

TEST_F(ReturnLines, LooseUnitsAndCasesAreTakenOffAsTheyWereAdded) {
    ReturnEntry entry = new_return('S');
    entry.header.case_eff = 'Y';
    const std::pair<SaleType, const char*> cases[] = {{SaleType::Retail, "1|7|1.7|17|45"},
                                                      {SaleType::Ordinary, "5|0|7|70|270"}};
    for (const auto& [sale_type, batch] : cases) {
        SaleReturnRow line = goods(-5, "2");
        line.source = LineSource::Typed;
        line.case_qnt = -1;
        line.casesize = "4";
        for (int save = 0; save < 2; ++save) {
            sr_br_save::add_record(entry, line, 'R', sale_type);
            EXPECT_EQ(row("quantity, l_qnt, stock, stock1, pur_price", "purch1"), batch);
        }
        sr_br_save::del_record(entry, line, 'R');
    }
}

/// A line that counts its quantity in cases (as another program writes it) brings back its cases by their
/// size when it is saved again: 2 cases of 12 and 1 free at 30 make the batch 24 packs, 25 in stock, 250
/// loose units of 10 to a pack and worth 24 x 30 = 720 (before: 2, 3, 30, 60); deleted, the item stands at
/// nothing.
TEST_F(ReturnLines, ALineInCasesBringsBackItsCasesBySize) {
    ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(2, "1");
    line.casesize = "12";
    line.rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
    db.exec("UPDATE return2 SET qnt_unit = 'C'");
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(row("quantity, stock, stock1, pur_price", "purch1"), "24|25|250|720");
    EXPECT_EQ(of_item(zinc), "25|25") << "both sides";
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    sr_br_save::del_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc), "0|0");
}

/// The goods of a retail return come into their batch at the four places that a batch keeps, and loose units
/// go out of it at three, on every road: saving, and the rebuild in both its modes.
TEST_F(ReturnLines, ARetailReturnsLooseAndFreeUnitsCountAlikeWhicheverRoadCountsThem) {
    struct Case {
        int box;
        Decimal boxes, units;
        const char* free;
        Decimal sold;
        const char* left;
    };
    for (const Case& c : {// A box of 10, 5 loose units and 2 free ones: 17 units, of which 4 are sold again.
                          Case{10, 1, 5, "2", 4, "1.3|13 1.3|13"},
                          // 5 units of 12 are 0.4167 packs, and selling them takes out 0.417.
                          Case{12, 0, 5, "", 5, "-0.0003|0 -0.0003|0"}}) {
        SCOPED_TRACE(c.box);
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM return1");
        db.exec("UPDATE product1 SET boxsize = ? WHERE item_code = ?", {c.box, zinc});
        ReturnEntry entry = new_return('S');
        db.exec("UPDATE return1 SET retail = 'Y'");
        entry.header.retail = 'Y';
        SaleReturnRow line = goods(c.units, c.free);
        line.boxsize = c.box;
        line.case_qnt = c.boxes;
        sr_br_save::add_record(entry, line, 'R', SaleType::Retail);
        const int batch = db.value<int>("SELECT MAX(p_rec_no) FROM purch1");
        sale(zinc, "2025-05-02", c.sold).retail().from(batch).save();

        EXPECT_EQ(left(batch) + ' ' + of_item(zinc, "stock_qnt, stock1_qnt"), c.left);
        const samples::Figures saved = samples::stored_figures(db);
        for (const bool lregen : {false, true}) {
            cor_stk(company.year(), {.lregen = lregen});
            EXPECT_THAT(samples::changed_figures(saved, samples::stored_figures(db)), IsEmpty()) << lregen;
        }
    }
}

TEST_F(ReturnLines, TypedGoodsAreBilledWhenTheBatchThatTheyLeftWas) {
    db.exec("UPDATE compinfo SET defa_pur_t = 'B'");
    books.purchase(supplier, "2025-04-01").line(zinc, 1, 20).unbilled().save();
    SaleReturnRow of_challan = goods(-1), of_nothing = goods(-2);
    of_challan.source = of_nothing.source = LineSource::Typed;
    of_challan.sp_rec_no = sale(zinc, "2025-04-02", 1).save().lines[0];
    sr_br_save::add_record(new_return('J'), of_challan, 'R');
    sr_br_save::add_record(new_return('J'), of_nothing, 'R');
    EXPECT_EQ(of_item(zinc), "3|2");
}

TEST_F(ReturnLines, BrokenGoodsMoveOnlyTheBrokenStock) {
    ReturnEntry entry = new_return('C');
    SaleReturnRow line = goods(5), idle = goods(7);
    in_loose_units(entry, line);
    idle.eff_stk = false;
    for (int save = 0; save < 2; ++save) {
        sr_br_save::add_record(entry, line, 'B', SaleType::Retail);
        sr_br_save::add_record(entry, idle, save == 0 ? 'R' : 'B', SaleType::Retail);
        EXPECT_EQ(of_item(zinc, "brk_stock, stock_qnt"), "1.5|0");
    }
    sr_br_save::del_record(entry, line, 'B', true);
    sr_br_save::del_record(entry, idle, 'B', true);
    EXPECT_EQ(of_item(zinc, "brk_stock"), "0");
    EXPECT_THAT(rows("1", "purchase") + rows("1", "return2"), IsEmpty());
}

/// A retail return's whole box is its box size in loose units, and one unit where the item has no box size,
/// as loose units become packs: the saver and the stock correction count a broken box alike.
TEST_F(ReturnLines, ABrokenBoxOfNoSizeIsOneUnit) {
    struct Case {
        int box;
        const char* broken;
    };
    // 5 loose units and 1 box: (5 + 10) / 10 = 1.5 packs; of no size (5 + 1) / 1 = 6.
    for (const Case& c : {Case{10, "1.5"}, Case{0, "6"}}) {
        SCOPED_TRACE(c.box);
        db.exec("DELETE FROM return1");
        db.exec("UPDATE product1 SET boxsize = ?, brk_stock = 0 WHERE item_code = ?", {c.box, zinc});
        ReturnEntry entry = new_return('C');
        SaleReturnRow line = goods(5);
        line.boxsize = c.box;
        in_loose_units(entry, line);
        sr_br_save::add_record(entry, line, 'B', SaleType::Retail);
        EXPECT_EQ(of_item(zinc, "brk_stock"), c.broken);
        for (const bool lregen : {false, true}) {
            cor_stk(company.year(), {.lregen = lregen});
            EXPECT_EQ(of_item(zinc, "brk_stock"), c.broken) << lregen;
        }
    }
}

/// Goods brought back broken are broken stock on every return that a customer brings them on, and the stock
/// correction counts them as the saver did: 4 each on a sale return, a return inside a bill and a customer's
/// breakage are 12.
TEST_F(ReturnLines, BrokenGoodsStayBrokenStockThroughACorrection) {
    for (const char kind : {'S', 'J', 'C'}) {
        SaleReturnRow line = goods(4);
        sr_br_save::add_record(new_return(kind), line, 'B');
    }
    EXPECT_EQ(of_item(zinc, "brk_stock, stock_qnt"), "12|0");
    cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(of_item(zinc, "brk_stock, stock_qnt"), "12|0");
}

TEST_F(ReturnLines, WaitingSalesGetANewBatchOnce) {
    // Nothing of the batch is left for the estimate adjustment.
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1, adj_est_sl_pur = 'Y'");
    std::vector<int> waiting;
    for (const auto& [quantity, batch] : {std::pair(1, "B9"), {3, "B1"}, {5, "B1"}, {4, "B1"}})
        waiting.push_back(sale(zinc, "2025-04-10", quantity).estimate().batch(batch, "", 50).save().lines[0]);
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(6);
    sr_br_save::add_record(entry, line, 'R');
    line.quantity = 20;
    sr_br_save::add_record(entry, line, 'R');

    EXPECT_THAT((QStringList{draws(waiting[0]), draws(waiting[1]), draws(waiting[2]), draws(waiting[3])}),
                ElementsAre("-|1", "B1|3", "B1|3 -|2", "-|4"));
    EXPECT_EQ(of_item(zinc, "stock_qnt"), "7");
}

TEST_F(ReturnLines, TheFirstEstimateOfTheItemIsAdjusted) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const int transfer = db.insert("c_order3", {{"rec_type", 'T'}, {"s_rec_no", 1}, {"quantity", 1}});
    const int estimate = sale(zinc, "2025-04-10", 12).estimate().save().lines[0];
    ASSERT_EQ(estimate, transfer);
    SaleReturnRow line = goods(10);
    sr_br_save::add_record(new_return('S'), line, 'R');
    EXPECT_EQ(draws(estimate) + " / " + draws(1, 'T'), "B1|10 -|2 / -|1");
}

/// Goods taken apart as they come back belong to their conversion alone: a sale of 2 kits that found no batch
/// goes on waiting for 2 when 1 kit comes back and is taken apart into 2 caps, and a rebuild changes nothing.
/// The kit's batch holds nothing and the caps 2, where the sale took the kit that was taken apart as well,
/// leaving the batch at -1.
TEST_F(ReturnLines, AKitTakenApartIsNeverThereForAWaitingSale) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    expect_a_kit_taken_apart_kept_from(sale(zinc, "2025-04-10", 2).save().lines[0]);
}

/// So too where the stock is kept by batch number, for a sale waiting for the kit's own number and price.
TEST_F(ReturnLines, AKitTakenApartIsNeverThereForASaleWaitingForItsBatchNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    expect_a_kit_taken_apart_kept_from(sale(zinc, "2025-04-10", 2).batch("B1", "", 50).save().lines[0]);
}

/// A line saved again with fewer goods than the sales given its batch took leaves the batch short of them:
/// the books are marked for the stock correction, which gives those sales what the batch still holds, as a
/// rebuild does. 2 zinc sold on 10 April find no batch and wait, on books adjusting estimates; 1 kit and 1
/// free come back on 1 May, and the line is saved again without the free one. Kept whole, the sale gets both
/// and then holds "B1|2" on a batch of -1, unmarked, where the correction gives "B1|1 -|1" and the batch 0.
TEST_F(ReturnLines, ALineSavedAgainWithLessThanItsSalesTookMarksTheCorrection) {
    expect_a_line_saved_again_short(SaleType::Ordinary, "B1|2 0", "B1|2 -1", "B1|1 -|1 0");
    EXPECT_EQ(of_item(zinc), "-1|0");
}

/// So too taken apart into 2 caps: the sale gets the free kit alone, "B1|1 -|1", and then waits for both,
/// "-|2", the caps at 2.
TEST_F(ReturnLines, ALineTakenApartSavedAgainWithLessThanItsSalesTookMarksTheCorrection) {
    const int cap = kit_of_caps();
    expect_a_line_saved_again_short(SaleType::BreakUp, "B1|1 -|1 0", "B1|1 -|1 -1", "-|2 0");
    EXPECT_EQ(of_item(cap), "2|2");
}

TEST_F(ReturnLines, AKitIsTakenApartIntoItsFormula) {
    const int cap = books.item("Cap"), jar = books.item("Jar");
    for (const auto& [part, made, needed] : {std::tuple(cap, 1, 2), {jar, 2, 6}, {zinc, 0, 1}})
        db.insert("itemformula",
                  {{"f_item_code", zinc}, {"f_qty", made}, {"r_item_code", part}, {"r_qty", needed}});
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(4);
    EXPECT_EQ(sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp).salepur, 'F');
    line.quantity = 5;
    sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);

    EXPECT_EQ(row("nature, quantity", "conv_stk ORDER BY c_rec_no"), "O|5 I|10 I|15");
    EXPECT_EQ(draws(1, 'J'), "B1|5");
    // The save draws the conversion again itself, and leaves nothing to the stock correction.
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
    EXPECT_THAT((QStringList{of_item(zinc), of_item(cap), of_item(jar)}),
                ElementsAre("0|0", "10|10", "15|15"));
}

/// A line that counts its quantity in cases takes apart all the cases it took back, by their size: 2 cases
/// of 12 of a kit of two caps come apart into 48 caps and leave no kit (2 came apart into 4 caps, and 22 kits
/// stayed), and a rebuild changes nothing.
TEST_F(ReturnLines, AKitInCasesIsTakenApartCaseByCase) {
    const int cap = kit_of_caps();
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(2);
    line.casesize = "12";
    line.rt_rec_no = sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp).rt_rec_no;
    db.exec("UPDATE return2 SET qnt_unit = 'C'");
    sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);

    EXPECT_EQ(row("nature, quantity", "conv_stk ORDER BY c_rec_no"), "O|24 I|48");
    EXPECT_EQ(draws(1, 'J'), "B1|24");
    EXPECT_THAT((QStringList{of_item(zinc), of_item(cap)}), ElementsAre("0|0", "48|48"));
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

/// Kits taken apart on a return of branch 2 come apart in that branch's stock, and their caps stand in the
/// godown the kits came back to: 3 kits of two caps give branch 2 and the godown 6 caps and no kit, branch 1
/// nothing, and the whole the same 6 (the conversion stood on no branch and its caps in no godown, so that
/// branch 2 kept the 3 kits and no godown held the caps).
TEST_F(ReturnLines, KitsTakenApartStandInTheirReturnsBranchAndGodown) {
    const int cap = kit_of_caps();
    const int shop = books.godown("SHOP");
    ReturnEntry entry = new_return('S');
    db.exec("UPDATE return1 SET br_code = 2");
    entry.header.br_code = 2;
    SaleReturnRow line = goods(3);
    sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);

    const auto closing = [&](int branch, int godown) {
        StatementOptions options{
            .period = company.year().settings.period(), .companies = all_companies(db), .br_code = branch};
        options.godown_no = godown;
        std::map<int, Decimal> packs;
        for (const BatchRow& batch : batch_stock(company.year(), options))
            packs[batch.item_code] += batch.cl_qnt;
        return packs[zinc].text(0).toStdString() + '/' + packs[cap].text(0).toStdString();
    };
    EXPECT_THAT(
        (std::vector{closing(2, 0), closing(1, 0), closing(0, 0), closing(0, shop), closing(2, shop)}),
        ElementsAre("0/6", "0/0", "0/6", "0/6", "0/6"));
}

TEST_F(ReturnLines, TheTwinGetsCopiesUnderItsOwnCodesOrNothing) {
    ReturnEntry entry = new_return('S');
    db::Connection& twin = add_twin(entry);
    SaleReturnRow line = goods(10);
    const auto untouched = table_checksums(db);
    fail_each_statement(
        twin, [&] { sr_br_save::add_record(entry, line, 'R'); },
        [&] {
            EXPECT_EQ(table_checksums(db), untouched);
            EXPECT_EQ(line.rt_rec_no, 0);
        });
    line.quantity = 12;
    fail_each_statement(db, [&] { sr_br_save::add_record(entry, line, 'R'); });

    EXPECT_THAT(rows_in(twin, "l.return_no, l.item_code, l.quantity, p.stock, h.ledcode",
                        "return2 l JOIN bpurch1 p USING (p_rec_no) JOIN bpurchase h USING (pno)"),
                ElementsAre("900|700|12|12|800"));
    EXPECT_THAT(rows_in(twin, "stock_qnt, bstock_qnt", "product1"), ElementsAre("12|12"));
    EXPECT_THAT(rows_in(twin, "rt_rec_no", "return2 WHERE tag_id <> 0"),
                ElementsAre(row("tag_id", "return2")));

    fail_each_statement(db, [&] { sr_br_save::del_record(entry, line, 'R'); });
    EXPECT_THAT(rows_in(twin, "stock_qnt, bstock_qnt", "product1"), ElementsAre("0|0"));
}

/// The window brings back into a batch of their own the goods of every line that it saves, so its saves of a
/// line naming its sale line leave nothing for the stock correction, in the company and in its twin, though a
/// line passes through having no batch yet: 50 bought, 10 sold, 3 brought back, then 5, then 5 broken, then
/// the line removed. A line of 2 that another program left bringing its goods back into the sale's batches
/// (42 after the correction), saved by the window into a batch of its own, holds them twice (44) until the
/// correction that its save marks takes them out of the sale's batches (42).
TEST_F(ReturnLines, TheWindowsSavesOfALineNamingItsSaleMarkNoCorrection) {
    buy(zinc, "2025-04-01", 50, 20);
    const int sold = sale(zinc, "2025-04-05", 10).save().lines[0];
    ReturnEntry entry = new_return('S');
    db::Connection& twin = add_twin(entry);
    const auto marks = [&] {
        return db.value<QString>("SELECT correct_stock FROM schema_version") + ' ' +
               twin.value<QString>("SELECT correct_stock FROM schema_version");
    };
    db.exec("UPDATE schema_version SET correct_stock = 0");
    SaleReturnRow line = goods(3);
    line.sp_rec_no = sold;
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc, "stock_qnt") + ' ' + marks(), "43 0 0");
    line.quantity = 5;
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc, "stock_qnt") + ' ' + marks(), "45 0 0");
    sr_br_save::add_record(entry, line, 'B');
    EXPECT_EQ(of_item(zinc, "stock_qnt") + ' ' + marks(), "40 0 0");
    sr_br_save::add_record(entry, line, 'R');
    sr_br_save::del_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc, "stock_qnt") + ' ' + marks(), "40 0 0");

    // A line of 2 that another program wrote with no batch of its own, which the window then saves.
    const int left = db.insert(
        "return2",
        {{"return_no", entry.header.return_no}, {"item_code", zinc}, {"salepur", 'R'}, {"quantity", 2}});
    db.exec("UPDATE return2 SET sp_rec_no = ? WHERE rt_rec_no = ?", {sold, left});
    EXPECT_EQ(marks(), "1 0");
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(of_item(zinc, "stock_qnt"), "42");
    SaleReturnRow again = goods(2);
    again.sp_rec_no = sold;
    again.rt_rec_no = left;
    sr_br_save::add_record(entry, again, 'R');
    EXPECT_EQ(of_item(zinc, "stock_qnt") + ' ' + marks(), "44 1 0");
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_EQ(of_item(zinc, "stock_qnt"), "42");
}

TEST_F(ReturnLines, GoodsSentBackLoseTheirDrawsAtEachSave) {
    buy(zinc, "2025-04-01", 10, 20);
    const ReturnEntry entry = new_return('P');
    auto line = goods<PurchaseReturnRow>(-3);
    line.source = LineSource::Typed;
    line.rate = -20;
    line.discount = 5;
    line.incl_tax = 'I';
    line.exp_dt = "12/27";
    fail_each_statement(db,
                        [&] { line.rt_rec_no = pr_br_save::add_record(entry, line, 'R', false).rt_rec_no; });
    EXPECT_EQ(row("quantity, rate, incl_tax, exp_dt, not_to_stl, prd_amt, disc_per_amt, scm_amt", "return2"),
              "3|20|Y|1227|Y|60|3|0");

    const OutgoingLine out{DrawKind::Return, line.rt_rec_no, zinc, entry.header.date, 12};
    EXPECT_EQ(prec_in_c3(entry.year, out), 2);
    EXPECT_EQ(draws(line.rt_rec_no, 'R'), "B1|10 -|2");
    pr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(of_item(zinc), "10|10");

    prec_in_c3(entry.year, out);
    fail_each_statement(db, [&] { pr_br_save::del_record(entry, line, 'R'); });
    EXPECT_EQ(of_item(zinc) + row("1", "return2"), "10|10");
}

TEST_F(ReturnLines, BreakageSentBackIsGivenBackAsItWasStored) {
    ReturnEntry entry = new_return('M');
    db::Connection& twin = add_twin(entry);
    const auto broken = [&] {
        return of_item(zinc, "brk_stock") + ' ' + rows_in(twin, "brk_stock", "product1")[0];
    };
    auto line = goods<PurchaseReturnRow>(5, "1");
    for (int save = 0; save < 2; ++save) {
        line.rt_rec_no = pr_br_save::add_record(entry, line, 'B').rt_rec_no;
        EXPECT_EQ(broken(), "-6 -6");
    }
    EXPECT_THAT(rows_in(twin, "salepur, item_code, quantity", "return2 WHERE tag_id <> 0"),
                ElementsAre("B|700|5"));

    // Taken out of the document, the line goes with its copy, and a correction of the broken stock leaves
    // what it gave back (the line left standing, the correction took its 6 out again).
    line.quantity = 9;
    pr_br_save::del_record(entry, line, 'B');
    EXPECT_EQ(broken() + ' ' + row("COUNT(*)", "return2") + ' ' +
                  rows_in(twin, "COUNT(*)", "return2 WHERE tag_id <> 0")[0],
              "0 0 0 0");
    cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(of_item(zinc, "brk_stock"), "0");
}

/// Broken goods sent back give back, when the saver deletes their line, what they took out of the broken
/// stock as its correction counts it. A line of 5 with 1 free sent back broken on 01/05 takes 6 out. Marked
/// by another program as moving no stock (on the line or on its return), or its return dated 31/03 before the
/// year, it takes nothing, as the correction then finds: deleted, it gives nothing back (it gave back 6, and
/// the item stood at 6 broken that no document holds). On a return in loose units its 6 units make
/// (5 + 1) / 10 = 0.6 packs: it takes 0.6 out and gives 0.6 back (it took 6, where the correction counts
/// 0.6).
TEST_F(ReturnLines, BrokenGoodsSentBackGiveBackWhatTheyTookOutOfTheBrokenStock) {
    struct Case {
        const char* name;
        const char* change; ///< what another program writes after the save, on the return `?` or its line
        bool loose = false;
        const char* saved;   ///< the broken stock as saved
        const char* deleted; ///< once the line is deleted
    };
    const Case cases[] = {
        {"a line that moves stock", nullptr, false, "-6", "0"},
        {"a line marked as moving no stock", "UPDATE return2 SET not_ef_stk = 'Y' WHERE return_no = ?", false,
         "0", "0"},
        {"a line whose return is marked so", "UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = ?", false,
         "0", "0"},
        {"a line sent back before the year", "UPDATE return1 SET date = '20250331' WHERE return_no = ?",
         false, "0", "0"},
        {"a line of loose units", nullptr, true, "-0.6", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnEntry entry = new_return('P');
        if (c.loose) {
            entry.header.retail = 'Y';
            db.exec("UPDATE return1 SET retail = 'Y' WHERE return_no = ?", {entry.header.return_no});
        }
        auto line = goods<PurchaseReturnRow>(5, "1");
        line.rt_rec_no = pr_br_save::add_record(entry, line, 'B').rt_rec_no;
        if (c.change) {
            db.exec(c.change, {entry.header.return_no});
            cor_stk(company.year(), {.lregen = true});
        }
        EXPECT_EQ(of_item(zinc, "brk_stock"), c.saved) << "as saved";
        pr_br_save::del_record(entry, line, 'B');
        EXPECT_EQ(of_item(zinc, "brk_stock"), c.deleted) << "deleted";
        cor_stk(company.year(), {.lregen = true});
        EXPECT_EQ(of_item(zinc, "brk_stock"), "0") << "after a correction";
    }
}

/// A line sent back saved again leaves the broken stock where its correction puts it, whatever it was
/// before or another program changed since. 5 packs and 1 free on 01/05, with 20 bought as B1 on 01/04:
/// broken goods saved again as a return from stock take nothing from the broken stock and are drawn (they
/// kept their -6 as broken goods the correction no longer saw); a return from stock saved again as broken
/// goods takes 6 and loses its draws (it took nothing and kept its draws); broken goods whose return another
/// program then marks as moving no stock take nothing at their next save (they kept -6); every line of
/// damaged goods sent to the maker takes from the broken stock, one of type 'R' too, as its correction counts
/// it (it took nothing).
TEST_F(ReturnLines, ALineSentBackSavedAgainLeavesTheBrokenStockWhereItsCorrectionPutsIt) {
    struct Case {
        const char* name;
        char kind, first, second; ///< the return's kind, and the line's type at its two saves
        const char* change;       ///< what another program writes between them, on the return `?`
        const char* saved;        ///< the broken stock, and the line's draws, after the second save
    };
    const Case cases[] = {
        {"broken goods saved again as a return from stock", 'P', 'B', 'R', nullptr, "0 B1|6"},
        {"a return from stock saved again as broken goods", 'P', 'R', 'B', nullptr, "-6 "},
        {"broken goods whose return is then marked as moving no stock", 'P', 'B', 'B',
         "UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = ?", "0 "},
        {"damaged goods sent to the maker on a line of type R", 'M', 'R', 'R', nullptr, "-6 "},
    };
    buy(zinc, "2025-04-01", 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("DELETE FROM return1");
        cor_stk(company.year(), {.lregen = true});
        const ReturnEntry entry = new_return(c.kind);
        auto line = goods<PurchaseReturnRow>(5, "1");
        // As the screen does, a return from stock is drawn after its save.
        const auto save = [&](char type) {
            line.rt_rec_no = pr_br_save::add_record(entry, line, type).rt_rec_no;
            if (type != breakage_line && c.kind == 'P')
                prec_in_c3(entry.year, {.rec_type = DrawKind::Return,
                                        .rec_no = line.rt_rec_no,
                                        .item_code = zinc,
                                        .date = entry.header.date,
                                        .s_qnt = 6,
                                        .batch = "B1",
                                        .mrp = 50,
                                        .rate = 30});
        };
        save(c.first);
        if (c.change)
            db.exec(c.change, {entry.header.return_no});
        save(c.second);
        EXPECT_EQ(of_item(zinc, "brk_stock") + ' ' + draws(line.rt_rec_no, 'R'), c.saved) << "as saved";
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        pr_br_save::del_record(entry, line, c.second);
        EXPECT_EQ(of_item(zinc, "brk_stock"), "0") << "deleted";
    }
}

/// Broken goods brought back stand on the broken stock where its correction puts them, whatever another
/// program left on their return: 5 packs and 1 free brought back broken on 01/05 (box 10) are 6 on a return
/// as written, 0 on a return marked as moving no stock or dated 31/03, the day before the year, and on a
/// return marked retail, whose line also holds 1 box, (5 + 1 + 1 x 10) / 10 = 1.6, though the screen saves
/// it as an ordinary document; a second save leaves each so, and the delete takes each back to 0 (the saver
/// moved them by 6 whatever the return said).
TEST_F(ReturnLines, BrokenGoodsBroughtBackStandWhereTheirCorrectionPutsThem) {
    struct Case {
        const char* name;
        const char* change; ///< what another program wrote on the return `?` before the saves
        const char* saved;  ///< the broken stock after each save
    };
    const Case cases[] = {
        {"a return as written", nullptr, "6"},
        {"a return marked as moving no stock", "UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = ?",
         "0"},
        {"a return dated before the year", "UPDATE return1 SET date = '20250331' WHERE return_no = ?", "0"},
        {"a return marked retail", "UPDATE return1 SET retail = 'Y' WHERE return_no = ?", "1.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec("DELETE FROM return1");
        const ReturnEntry entry = new_return('S');
        if (c.change)
            db.exec(c.change, {entry.header.return_no});
        SaleReturnRow line = goods(5, "1");
        line.case_qnt = 1;
        for (int save = 1; save <= 2; ++save) {
            line.rt_rec_no = sr_br_save::add_record(entry, line, breakage_line).rt_rec_no;
            EXPECT_EQ(of_item(zinc, "brk_stock"), c.saved) << "save " << save;
        }
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        sr_br_save::del_record(entry, line, breakage_line, false);
        EXPECT_EQ(of_item(zinc, "brk_stock"), "0") << "deleted";
    }
}

/// Broken goods follow their return at once when another program changes it: brought back broken as 5 + 1
/// free on a customer's return, or sent back so on a return to a supplier, they stand at 6 or -6, and at 0
/// while the return is marked as moving no stock, cancelled or dated before the year; marked retail with its
/// box of 10 beside them the brought back goods are (6 + 10) / 10 = 1.6; each change undone puts them back.
/// The twin's copy follows its own return likewise. A correction changes nothing at each step (before, the
/// broken stock stayed at 6 or -6 until the next correction).
TEST_F(ReturnLines, BrokenGoodsFollowTheirReturnAtOnceWhenAnotherProgramChangesIt) {
    struct Change {
        const char* name;
        const char* done;
        const char* undone;
        const char* customers; ///< the brought back goods' broken stock while changed
        const char* suppliers; ///< the sent back goods'
    };
    const Change changes[] = {
        {"marked as moving no stock", "not_ef_stk = 'Y'", "not_ef_stk = ''", "0", "0"},
        {"cancelled", "status = 'X'", "status = ''", "0", "0"},
        {"dated before the year", "date = '20250331'", "date = '20250501'", "0", "0"},
        {"marked retail", "retail = 'Y'", "retail = ''", "1.6", "-1.6"},
    };
    for (const char kind : {'S', 'P'}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(1, kind) + ", " + change.name);
            const ReturnEntry entry = with_broken_goods(kind, true);
            const std::string whole = kind == 'S' ? "6" : "-6";
            EXPECT_EQ(of_item(zinc, "brk_stock").toStdString(), whole);
            const std::string update = "UPDATE return1 SET ";
            db.exec(update + change.done + " WHERE return_no = ?", {entry.header.return_no});
            EXPECT_EQ(of_item(zinc, "brk_stock"), kind == 'S' ? change.customers : change.suppliers);
            EXPECT_THAT(what_a_rebuild_changes(), IsEmpty()) << "changed";
            db.exec(update + change.undone + " WHERE return_no = ?", {entry.header.return_no});
            EXPECT_EQ(of_item(zinc, "brk_stock").toStdString(), whole) << "undone";
            EXPECT_THAT(what_a_rebuild_changes(), IsEmpty()) << "undone";
        }
    }
}

/// In the twin, broken goods follow the twin's copy of their return: 5 + 1 free sent back broken on a side B
/// return stand at -6 in both books; the twin's copy marked as moving no stock there by another program puts
/// the twin's at 0 at once and leaves ours at -6 (before, the twin's stayed at -6 until its own correction).
TEST_F(ReturnLines, BrokenGoodsInTheTwinFollowTheTwinsCopyOfTheirReturn) {
    ReturnEntry entry = new_return('P');
    entry.is_bside = true;
    db::Connection& twin = add_twin(entry);
    twin.exec("UPDATE return1 SET salepur = 'P', date = '20250501' WHERE return_no = 900");
    pr_br_save::add_record(entry, goods<PurchaseReturnRow>(5, "1"), breakage_line);
    const auto broken = [&] {
        return of_item(zinc, "brk_stock") + ' ' +
               rows_in(twin, "brk_stock", "product1 WHERE item_code = 700")[0];
    };
    EXPECT_EQ(broken(), "-6 -6");
    twin.exec("UPDATE return1 SET not_ef_stk = 'Y' WHERE return_no = 900");
    EXPECT_EQ(broken(), "-6 0");
}

/// Broken goods follow their lines at once when another program changes them, as the correction counts them:
/// 5 + 1 free brought back broken from a customer stand at 6 on Zinc, sent back broken to a supplier at -6.
/// Another program then deletes the return or its line (0), makes the line 8 + 1 (9 or -9), makes it sound
/// goods or marks it as moving no stock (0), gives it to Iron (Zinc 0, Iron 6 or -6) or adds a broken line of
/// 3 of Zinc (9 or -9). Goods sent back inside a purchase (-6) leave the broken stock as another program
/// deletes the live purchase (0), and those inside a cancelled one, which never counted, stay at 0 as it is
/// deleted. Before, each change left Zinc at 6 or -6 (and the cancelled purchase's at 0) until the next
/// correction.
TEST_F(ReturnLines, BrokenGoodsFollowTheirLinesAtOnceWhenAnotherProgramChangesThem) {
    const int iron = books.item("Iron");
    struct Change {
        const char* name;
        const char* sql; ///< another program's statement on the return `?`
        int zinc;        ///< the broken goods of Zinc after it, brought back
        int iron;
    };
    const Change changes[] = {
        {"the return deleted", "DELETE FROM return1 WHERE return_no = ?", 0, 0},
        {"the line deleted", "DELETE FROM return2 WHERE return_no = ?", 0, 0},
        {"the line made 8 + 1", "UPDATE return2 SET quantity = 8 WHERE return_no = ?", 9, 0},
        {"the line made sound goods", "UPDATE return2 SET salepur = 'R' WHERE return_no = ?", 0, 0},
        {"the line marked as moving no stock", "UPDATE return2 SET not_ef_stk = 'Y' WHERE return_no = ?", 0,
         0},
        {"the line given to Iron", "UPDATE return2 SET item_code = {iron} WHERE return_no = ?", 0, 6},
        {"a broken line of 3 added",
         "INSERT INTO return2 (return_no, item_code, salepur, quantity, boxsize) VALUES (?, {zinc}, 'B', 3, 10)",
         9, 0},
    };
    const auto broken = [&] { return of_item(zinc, "brk_stock") + ' ' + of_item(iron, "brk_stock"); };
    const auto counted = [&] {
        const QString stored = broken();
        count_broken_stock(company.year(), {zinc, iron});
        return broken() == stored ? QString("as counted") : "counted " + broken();
    };
    for (const char kind : {'S', 'P'}) {
        const int sign = kind == 'S' ? 1 : -1;
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(1, kind) + ", " + change.name);
            const ReturnEntry entry = with_broken_goods(kind);
            EXPECT_EQ(broken(), QString("%1 0").arg(6 * sign));
            QString sql = change.sql;
            sql.replace("{iron}", QString::number(iron)).replace("{zinc}", QString::number(zinc));
            db.exec(sql.toStdString(), {entry.header.return_no});
            EXPECT_EQ(broken(), QString("%1 %2").arg(change.zinc * sign).arg(change.iron * sign));
            EXPECT_EQ(counted(), "as counted");
        }
    }
    for (const char* status : {"", "X"}) {
        SCOPED_TRACE(std::string("a purchase of status '") + status + "'");
        db.exec("DELETE FROM return1");
        db.exec("UPDATE product1 SET brk_stock = 0");
        const int pno = db.insert("purchase", {{"ledcode", party},
                                               {"invsedt", day("2025-05-01")},
                                               {"invrcvdt", day("2025-05-01")},
                                               {"inv_stat", status}});
        ReturnEntry entry = new_return('K');
        db.exec("UPDATE return1 SET order_no = ? WHERE return_no = ?", {pno, entry.header.return_no});
        entry.header.order_no = pno;
        pr_br_save::add_record(entry, goods<PurchaseReturnRow>(5, "1"), breakage_line);
        EXPECT_EQ(broken(), *status == 'X' ? "0 0" : "-6 0");
        db.exec("DELETE FROM purchase WHERE pno = ?", {pno});
        EXPECT_EQ(broken(), "0 0");
        EXPECT_EQ(counted(), "as counted");
    }
}

/// Two clerks send broken goods back at once, each on a return of their own: the second saves 3 of Zinc or
/// of Iron while the first's 5 + 1 free of Zinc is not yet committed. The second waits for the first, and the
/// broken stock counts both, -6 - 3 = -9 on Zinc, or -6 and -3.
TEST_F(ReturnLines, TwoClerksSendingBrokenGoodsBackAtOnceLeaveBothOnTheBrokenStock) {
    const int iron = books.item("Iron");
    const int other_party = books.supplier("Ravi Traders");
    for (const bool same_item : {true, false}) {
        SCOPED_TRACE(same_item ? "one item" : "two items");
        db.exec("DELETE FROM return1");
        db.exec("UPDATE product1 SET brk_stock = 0");
        const ReturnEntry first = new_return('P');
        ReturnEntry second_here = new_return('P');
        // Of another party, whose account the first clerk's line does not hold.
        second_here.header.ledcode = other_party;
        db.exec("UPDATE return1 SET ledcode = ? WHERE return_no = ?",
                {other_party, second_here.header.return_no});
        db::Connection other(db.endpoint(), db.database());
        const ReturnEntry second{{other, company.year().settings}, second_here.header, false};
        auto second_line = goods<PurchaseReturnRow>(3);
        second_line.item_code = same_item ? zinc : iron;

        std::optional<db::Transaction> saving(std::in_place, db);
        pr_br_save::add_record(first, goods<PurchaseReturnRow>(5, "1"), breakage_line);
        std::string failed;
        std::thread clerk([&] {
            try {
                db::Transaction theirs(other);
                pr_br_save::add_record(second, second_line, breakage_line);
                theirs.commit();
            } catch (const std::exception& failure) {
                failed = failure.what();
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        saving->commit();
        saving.reset();
        clerk.join();
        EXPECT_EQ(failed, "");
        EXPECT_EQ(of_item(zinc, "brk_stock") + ' ' + of_item(iron, "brk_stock"),
                  same_item ? "-9 0" : "-6 -3");
    }
}

/// Whatever a saving of a customer's return line writes, the stock rebuild puts the same, and the statement
/// closes each batch where it stands.
TEST_F(ReturnLines, ASavedLineLeavesTheStockAsTheRebuildPutsIt) {
    struct Case {
        const char* name;
        int method;
        std::function<void(ReturnEntry&, SaleReturnRow&)> save;
        char adj_est_sl_pur = 'N'; ///< Sales without a batch lower the items, and wait for one.
    };
    // A line taken apart and deleted, and another taken apart and saved again as moving no stock.
    const auto taken_apart_then_undone = [](ReturnEntry& entry, SaleReturnRow& line) {
        SaleReturnRow idle = line;
        sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
        sr_br_save::del_record(entry, line, 'R');
        sr_br_save::add_record(entry, idle, 'R', SaleType::BreakUp);
        idle.eff_stk = false;
        sr_br_save::add_record(entry, idle, 'R', SaleType::BreakUp);
    };
    const auto take_apart_on_a_cancelled_bill = [&](ReturnEntry& entry, SaleReturnRow& line) {
        const int cap = kit_of_caps();
        buy(zinc, "2025-04-01", 20, 30);
        const samples::Saved bill = books.sale(party, "2025-04-20").line(zinc, 3, 30).save();
        cor_stk(company.year(), {.lregen = true});
        entry.header.salepur = 'J';
        entry.header.with_bill = 'Y';
        entry.header.order_no = bill.key;
        db.exec("UPDATE return1 SET salepur = 'J', with_bill = 'Y', order_no = ?", {bill.key});
        line.rt_rec_no = sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp).rt_rec_no;
        db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
        cor_stk(company.year(), {.lregen = false});
        line.quantity = 4;
        sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
        SaleReturnRow deleted = goods(2);
        deleted.rt_rec_no = sr_br_save::add_record(entry, deleted, 'R', SaleType::BreakUp).rt_rec_no;
        sr_br_save::del_record(entry, deleted, 'R');
        // 20 bought and the bill's 3 given back.
        EXPECT_EQ(of_item(zinc) + ' ' + of_item(cap), "20|20 0|0");
    };
    const Case cases[] = {
        {"packs and free goods", 0,
         [](ReturnEntry& entry, SaleReturnRow& line) { sr_br_save::add_record(entry, line, 'R'); }},
        {"cases that count", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             entry.header.case_eff = 'Y';
             db.exec("UPDATE return1 SET case_eff = 'Y'");
             line.case_qnt = 1;
             line.casesize = "4";
             sr_br_save::add_record(entry, line, 'R');
         }},
        {"loose units", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             in_loose_units(entry, line);
             sr_br_save::add_record(entry, line, 'R', SaleType::Retail);
         }},
        {"stock effect taken off", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sr_br_save::add_record(entry, line, 'R');
             line.eff_stk = false;
             sr_br_save::add_record(entry, line, 'R');
         }},
        {"deleted loose units", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             in_loose_units(entry, line);
             sr_br_save::add_record(entry, line, 'R', SaleType::Retail);
             sr_br_save::del_record(entry, line, 'R');
         }},
        {"broken loose units", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             in_loose_units(entry, line);
             sr_br_save::add_record(entry, line, 'B', SaleType::Retail);
         }},
        {"taken apart", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             kit_of_caps();
             sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
         }},
        {"waiting sales", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sale(zinc, "2025-05-03", 3).estimate().batch("B1", "", 50).save();
             cor_stk(company.year(), {.lregen = true});
             sr_br_save::add_record(entry, line, 'R');
         }},
        {"on a bill lending cash", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             buy(zinc, "2025-04-01", 20, 30);
             const samples::Saved lent =
                 books.sale(party, "2025-04-20").set("sale_type", 'C').line(zinc, 3, 30).save();
             cor_stk(company.year(), {.lregen = true});
             entry.header.salepur = 'J';
             entry.header.order_no = lent.key;
             db.exec("UPDATE return1 SET salepur = 'J', order_no = ?", {lent.key});
             sr_br_save::add_record(entry, line, 'R');
             SaleReturnRow deleted = line;
             deleted.rt_rec_no = 0;
             sr_br_save::add_record(entry, deleted, 'R');
             sr_br_save::del_record(entry, deleted, 'R');
             deleted.rt_rec_no = 0;
             sr_br_save::add_record(entry, deleted, 'R');
             deleted.eff_stk = false;
             sr_br_save::add_record(entry, deleted, 'R');
         }},
        {"sent back", -1,
         [&](ReturnEntry&, SaleReturnRow&) {
             buy(zinc, "2025-04-01", 10, 20);
             cor_stk(company.year(), {.lregen = true});
             const ReturnEntry sent = new_return('P');
             auto back = goods<PurchaseReturnRow>(4, "1");
             back.rt_rec_no = pr_br_save::add_record(sent, back, 'R').rt_rec_no;
             prec_in_c3(sent.year, {.rec_type = DrawKind::Return,
                                    .rec_no = back.rt_rec_no,
                                    .item_code = zinc,
                                    .date = sent.header.date,
                                    .s_qnt = 5,
                                    .batch = "B1",
                                    .mrp = 50,
                                    .rate = 30});
             auto broken = goods<PurchaseReturnRow>(2, "1");
             pr_br_save::add_record(sent, broken, 'B');
             pr_br_save::add_record(new_return('M'), broken, 'B');
         }},
        {"taken apart beside goods bought", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             buy(zinc, "2025-04-01", 10, 30);
             kit_of_caps();
             cor_stk(company.year(), {.lregen = true});
             sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
         }},
        {"taken apart by batch number", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             kit_of_caps();
             sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
         }},
        {"an estimate adjusted", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sale(zinc, "2025-05-03", 12).estimate().save();
             cor_stk(company.year(), {.lregen = true});
             sr_br_save::add_record(entry, line, 'R');
         },
         'Y'},
        {"taken apart, then deleted or moving no stock", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             buy(zinc, "2025-04-01", 10, 30);
             const int cap = kit_of_caps();
             cor_stk(company.year(), {.lregen = true});
             taken_apart_then_undone(entry, line);
             // Neither line has goods to take apart: no caps were made of them.
             EXPECT_EQ(of_item(cap) + ' ' + row("COUNT(*)", "conv_stk"), "0|0 0");
         }},
        // Each line takes 6 zinc apart into 12 caps; with both lines gone, or moving no stock, the stock by
        // batch number holds no caps, as its rebuild counts (it was left holding 24).
        {"taken apart by batch number, then deleted or moving no stock", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             kit_of_caps();
             taken_apart_then_undone(entry, line);
         }},
        {"returned, then broken", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sr_br_save::add_record(entry, line, 'R');
             sr_br_save::add_record(entry, line, 'B');
         }},
        {"broken, then returned", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sr_br_save::add_record(entry, line, 'B');
             sr_br_save::add_record(entry, line, 'R');
         }},
        {"broken goods sent back, deleted as a return", 0,
         [&](ReturnEntry&, SaleReturnRow&) {
             const ReturnEntry sent = new_return('P');
             auto broken = goods<PurchaseReturnRow>(2, "1");
             broken.rt_rec_no = pr_br_save::add_record(sent, broken, 'B').rt_rec_no;
             pr_br_save::del_record(sent, broken, 'R');
         }},
        {"broken, then deleted as returned", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             sr_br_save::add_record(entry, line, 'B');
             sr_br_save::del_record(entry, line, 'R');
         }},
        // A cancelled bill moves no stock, nor do the goods returned on it: 2 broken saved on the bill while
        // live, the bill cancelled, then 8 broken saved twice and the 2 deleted leave the broken stock at 0.
        {"broken on a cancelled bill", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) {
             buy(zinc, "2025-04-01", 20, 30);
             const samples::Saved bill = books.sale(party, "2025-04-20").line(zinc, 3, 30).save();
             entry.header.salepur = 'J';
             entry.header.with_bill = 'Y';
             entry.header.order_no = bill.key;
             db.exec("UPDATE return1 SET salepur = 'J', with_bill = 'Y', order_no = ?", {bill.key});
             SaleReturnRow deleted = goods(2);
             deleted.rt_rec_no = sr_br_save::add_record(entry, deleted, 'B').rt_rec_no;
             db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
             line.rt_rec_no = sr_br_save::add_record(entry, line, 'B').rt_rec_no;
             sr_br_save::add_record(entry, line, 'B');
             sr_br_save::del_record(entry, deleted, 'B');
             EXPECT_EQ(of_item(zinc, "brk_stock"), "0");
         }},
        // A kit of two caps taken apart on a bill is part of it: taken apart while the bill is live, the bill
        // cancelled, the line saved again as 4 and another of 2 taken apart then deleted, nothing comes back
        // and no caps are made, on the batches, the items and by batch number.
        {"taken apart on a cancelled bill", 0,
         [&](ReturnEntry& entry, SaleReturnRow& line) { take_apart_on_a_cancelled_bill(entry, line); }},
        {"taken apart on a cancelled bill by batch number", -1,
         [&](ReturnEntry& entry, SaleReturnRow& line) { take_apart_on_a_cancelled_bill(entry, line); }},
        // Likewise 4 broken sent back inside a purchase, the purchase cancelled, then 3 more saved twice and
        // the 4 deleted.
        {"broken sent back inside a cancelled purchase", 0,
         [&](ReturnEntry&, SaleReturnRow&) {
             const samples::Saved bought =
                 books.purchase(supplier, "2025-04-01").line(zinc, 10, 20).batch("B1", "122027", 50).save();
             const int pno = bought.key;
             ReturnEntry sent = new_return('K');
             sent.header.order_no = pno;
             db.exec("UPDATE return1 SET order_no = ? WHERE return_no = ?", {pno, sent.header.return_no});
             auto deleted = goods<PurchaseReturnRow>(4);
             deleted.rt_rec_no = pr_br_save::add_record(sent, deleted, 'B').rt_rec_no;
             books.cancel(bought);
             auto broken = goods<PurchaseReturnRow>(2, "1");
             broken.rt_rec_no = pr_br_save::add_record(sent, broken, 'B').rt_rec_no;
             pr_br_save::add_record(sent, broken, 'B');
             pr_br_save::del_record(sent, deleted, 'B');
             EXPECT_EQ(of_item(zinc, "brk_stock"), "0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"c_order", "return1", "purchase", "bpurchase", "purch1", "bpurch1",
                                  "c_order3", "batch_stock", "itemformula", "conv_stk"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?", {c.method, c.adj_est_sl_pur});
        cor_stk(company.year(), {.lregen = true});
        ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(6, "2");
        c.save(entry, line);
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

/// Books kept by batch number. Zinc: 20 bought as B1; a customer's return of 6 and 2 free as B2, which
/// another program cancels, makes live again and cancels by its mark alone, then deletes the line of: the
/// stock by batch number takes the 8 out as the return is cancelled, puts them back as it is live (in a row
/// of their own again where a correction dropped B2 meanwhile), and the delete of the cancelled return's line
/// takes nothing more out.
TEST_F(ReturnLines, AReturnCancelledByItsMarkAloneTakesItsGoodsOutOfTheStockByBatchNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    buy(zinc, "2025-04-01", 20, 30);
    cor_stk(company.year(), {.lregen = true});
    ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(6, "2");
    line.batch = "B2";
    line.rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
    const auto mark = [&](const char* status) {
        db.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {status, entry.header.return_no});
    };
    ASSERT_EQ(by_batch_number(), "B1|20|0 B2|8|0");
    mark("X");
    EXPECT_EQ(by_batch_number(), "B1|20|0 B2|0|0");
    // A correction meanwhile drops the number that only the return brought.
    cor_stk(company.year(), {});
    ASSERT_EQ(by_batch_number(), "B1|20|0");
    mark("");
    EXPECT_EQ(by_batch_number(), "B1|20|0 B2|8|0");
    mark("X");
    db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {line.rt_rec_no});
    EXPECT_EQ(by_batch_number(), "B1|20|0 B2|0|0");
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

/// Books kept by batch number count a bill's sales, and a return's goods sent out, in that stock as the stock
/// correction counts them: cancelled or made live again by another program's mark alone, the books are marked
/// for that correction at their next opening, which counts them afresh, and so for the purchase that brought
/// the goods. Zinc: 20 bought as B1 on 1 April, 5 sold on 20 April, 4 sent back to the supplier on 1 May.
TEST_F(ReturnLines, ABillOrAReturnTurnedByItsMarkAloneIsCountedByBatchNumberAtTheNextCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int bought =
        db.value<int>("SELECT pno FROM purch1 WHERE p_rec_no = ?", {buy(zinc, "2025-04-01", 20, 30)});
    const samples::Saved bill = sale(zinc, "2025-04-20", 5).save();
    const ReturnEntry sent = new_return('P');
    auto back = goods<PurchaseReturnRow>(4);
    back.rt_rec_no = pr_br_save::add_record(sent, back, 'R').rt_rec_no;
    prec_in_c3(sent.year, {.rec_type = DrawKind::Return,
                           .rec_no = back.rt_rec_no,
                           .item_code = zinc,
                           .date = sent.header.date,
                           .s_qnt = 4,
                           .batch = "B1",
                           .mrp = 50,
                           .rate = 30});
    cor_stk(company.year(), {.lregen = true});
    ASSERT_EQ(by_batch_number(), "B1|20|9");
    const struct {
        const char* name;
        std::string update;
        int key;
        const char* stands;
    } turns[] = {
        {"the bill cancelled", "UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", bill.key,
         "marked B1|20|4"},
        {"the bill live again", "UPDATE c_order SET bil_status = '' WHERE order_no = ?", bill.key,
         "marked B1|20|9"},
        {"the return cancelled", "UPDATE return1 SET status = 'X' WHERE return_no = ?", sent.header.return_no,
         "marked B1|20|5"},
        {"the return live again", "UPDATE return1 SET status = '' WHERE return_no = ?", sent.header.return_no,
         "marked B1|20|9"},
        // Bought on a cancelled purchase, B1 brought nothing: what was sold and sent back of it stands under
        // its number in a row of each, as never received.
        {"the purchase cancelled", "UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", bought,
         "marked B1|0|5 B1|0|4"},
        {"the purchase live again", "UPDATE purchase SET inv_stat = '' WHERE pno = ?", bought,
         "marked B1|20|9"},
    };
    for (const auto& turn : turns) {
        db.exec(turn.update, {turn.key});
        EXPECT_EQ(by_batch_number_at_the_next_opening(), turn.stands) << turn.name;
    }
    EXPECT_EQ(draws(bill.lines[0]) + ' ' + draws(back.rt_rec_no, 'R'), "B1|5 B1|4");
}

/// Books kept by batch number count each sale line, and each line sending goods out, as the stock correction
/// counts it from the documents. What another program's plain change or removal of one, or of its bill, does
/// to that stock only the correction knows (no writer counts a sale as it is saved), so the books are marked
/// for it at their next opening. Zinc: 20 bought as B1 on 1 April, 5 sold on 20 April, 4 sent back to the
/// supplier on 1 May, 1 written off as self breakage on 1 May: B1 received 20 and sent out 10.
TEST_F(ReturnLines, AnotherProgramsEditsOfLinesSendingGoodsOutAreCountedByBatchNumberAtTheNextCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    buy(zinc, "2025-04-01", 20, 30);
    const samples::Saved bill = sale(zinc, "2025-04-20", 5).save();
    const auto send_out = [&](char salepur, Decimal quantity) {
        const ReturnEntry sent = new_return(salepur);
        auto line = goods<PurchaseReturnRow>(quantity);
        line.rt_rec_no = pr_br_save::add_record(sent, line, 'R').rt_rec_no;
        prec_in_c3(sent.year, {.rec_type = DrawKind::Return,
                               .rec_no = line.rt_rec_no,
                               .item_code = zinc,
                               .date = sent.header.date,
                               .s_qnt = quantity,
                               .batch = "B1",
                               .mrp = 50,
                               .rate = 30});
        return line.rt_rec_no;
    };
    const int back = send_out('P', 4);
    const int broken = send_out('G', 1);
    cor_stk(company.year(), {.lregen = true});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    ASSERT_EQ(by_batch_number_at_the_next_opening(), "unmarked B1|20|10");
    const struct {
        const char* name;
        std::string change;
        int key;
        const char* stands;
    } changes[] = {
        {"the sale line given 7", "UPDATE c_order1 SET quantity = 7, tot_qnt = 7 WHERE s_rec_no = ?",
         bill.lines[0], "marked B1|20|12"},
        {"the line sent back given 2", "UPDATE return2 SET quantity = 2 WHERE rt_rec_no = ?", back,
         "marked B1|20|10"},
        {"the breakage given 3", "UPDATE return2 SET quantity = 3 WHERE rt_rec_no = ?", broken,
         "marked B1|20|12"},
        {"the line sent back deleted", "DELETE FROM return2 WHERE rt_rec_no = ?", back, "marked B1|20|10"},
        {"the breakage deleted", "DELETE FROM return2 WHERE rt_rec_no = ?", broken, "marked B1|20|7"},
        {"the bill deleted", "DELETE FROM c_order WHERE order_no = ?", bill.key, "marked B1|20|0"},
    };
    for (const auto& change : changes) {
        db.exec(change.change, {change.key});
        EXPECT_EQ(by_batch_number_at_the_next_opening(), change.stands) << change.name;
    }
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

/// Books kept by batch number count a sale under the number of the batch that it draws on. A draw that
/// another program moves onto a batch of another number stands where no rule of that method lets its line
/// draw, so the books are marked and the correction draws it back; one moved onto another batch of its own
/// number is as good as where it was. Zinc: 20 bought as B1 on 1 April, 10 as B2 on 2 April, 10 as B1 again
/// on 3 April, 5 sold of B1 on 20 April from the first B1.
TEST_F(ReturnLines, ADrawMovedByAnotherProgramOntoAnotherNumberIsDrawnAgainAtTheNextCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int first = buy(zinc, "2025-04-01", 20, 30);
    const int other = buy(zinc, "2025-04-02", 10, 30, "B2");
    const int again = buy(zinc, "2025-04-03", 10, 30);
    const samples::Saved bill = sale(zinc, "2025-04-20", 5).save();
    cor_stk(company.year(), {.lregen = true});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const auto stands = [&] {
        const bool marked = db.value<int>("SELECT correct_stock FROM schema_version") != 0;
        return (marked ? "marked " : "unmarked ") +
               row("batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY batch").toStdString() + " " +
               row("stock", "purch1 ORDER BY p_rec_no").toStdString();
    };
    const auto move_to = [&](int batch) {
        db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?",
                {batch, bill.lines[0]});
    };
    ASSERT_EQ(stands(), "unmarked B1|30|5 B2|10|0 15 10 10");
    move_to(again);
    EXPECT_EQ(stands(), "unmarked B1|30|5 B2|10|0 20 10 5");
    const samples::Figures moved = samples::stored_figures(db);
    cor_stk(company.year(), {});
    EXPECT_THAT(samples::changed_figures(moved, samples::stored_figures(db)), IsEmpty());
    move_to(other);
    EXPECT_EQ(stands(), "marked B1|30|5 B2|10|0 20 5 10");
    cor_stk(company.year(), {});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    EXPECT_EQ(row("batch", "purch1 WHERE p_rec_no = (SELECT p_rec_no FROM c_order3 WHERE rec_type = 'S')"),
              "B1");
    EXPECT_EQ(stands().substr(0, 25), "unmarked B1|30|5 B2|10|0 ");
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    // In books kept otherwise the draw may stand on any batch of the item.
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
    move_to(first);
    move_to(other);
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
}

/// Goods taken back into a batch of their own, saved again under another number or printed price, are
/// counted by batch number by the save itself, which marks nothing: 4 brought back on 01/05 as B1 at MRP 50,
/// then saved as B2 at 55, stand at B2 55 with 4 received, and B1 at 50 with none.
TEST_F(ReturnLines, GoodsTakenBackSavedUnderAnotherNumberOrPriceMarkNoCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = 'Y'");
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(4);
    const rows::Return2 saved = sr_br_save::add_record(entry, line, 'R');
    line.rt_rec_no = saved.rt_rec_no;
    EXPECT_EQ(by_batch_number_at_the_next_opening(), "unmarked B1|4|0");
    line.batch = "B2";
    line.mrp = 55;
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(row("batch, mrp", "purch1 WHERE rec_type = 'G'"), "B2|55");
    EXPECT_EQ(row("batch, mrp, rcvd_qnt", "batch_stock WHERE rcvd_qnt <> 0"), "B2|55|4");
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    // A sale drawn on the batch stands on a batch of another price once it is saved again at 60: that is the
    // correction's to weigh, and the save marks the books for it.
    sale(zinc, "2025-05-02", 1).from(saved.p_rec_no).save();
    db.exec("UPDATE schema_version SET correct_stock = 0");
    line.mrp = 60;
    sr_br_save::add_record(entry, line, 'R');
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
}

/// The return window counts its own saves of a line sent back by batch number at once, and marks nothing;
/// so does another program's change of a line's amounts alone, which that stock does not count.
TEST_F(ReturnLines, SavesThatCountTheStockByBatchNumberThemselvesMarkNoCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    buy(zinc, "2025-04-01", 20, 30);
    cor_stk(company.year(), {.lregen = true});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const ReturnEntry sent = new_return('P');
    auto line = goods<PurchaseReturnRow>(4);
    line.rt_rec_no = pr_br_save::add_record(sent, line, 'R').rt_rec_no;
    line.quantity = 3;
    pr_br_save::add_record(sent, line, 'R');
    db.exec("UPDATE return2 SET prd_amt = 95 WHERE rt_rec_no = ?", {line.rt_rec_no});
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
    pr_br_save::del_record(sent, line, 'R');
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
}

/// A customer's return marked by another program on its header alone as moving no stock takes what it took
/// back out of the stock by batch number at once, and brings it back as the mark is taken off, as a cancel
/// and a resume do; its batches are counted afresh by the correction at the next opening. Zinc: 20 bought as
/// B1; a return of 6 and 2 free as B2.
TEST_F(ReturnLines, AReturnMarkedOnItsHeaderAloneByAnotherProgramLeavesTheStockByBatchNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    buy(zinc, "2025-04-01", 20, 30);
    cor_stk(company.year(), {.lregen = true});
    ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(6, "2");
    line.batch = "B2";
    sr_br_save::add_record(entry, line, 'R');
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const auto by_number = [&] {
        const bool marked = db.value<int>("SELECT correct_stock FROM schema_version") != 0;
        return (marked ? "marked " : "unmarked ") +
               row("batch, rcvd_qnt, sale_qnt", "batch_stock ORDER BY batch").toStdString() + " item " +
               of_item(zinc).toStdString();
    };
    const auto at_the_next_opening = [&] {
        if (db.value<int>("SELECT correct_stock FROM schema_version") != 0)
            cor_stk(company.year(), {});
        db.exec("UPDATE schema_version SET correct_stock = 0");
        return by_number();
    };
    const auto mark = [&](const char* mark) {
        db.exec("UPDATE return1 SET not_ef_stk = ? WHERE return_no = ?", {mark, entry.header.return_no});
    };
    ASSERT_EQ(by_number(), "unmarked B1|20|0 B2|8|0 item 28|28");
    mark("Y");
    EXPECT_EQ(by_number(), "marked B1|20|0 B2|0|0 item 28|28");
    EXPECT_EQ(at_the_next_opening(), "unmarked B1|20|0 item 20|20");
    mark("");
    EXPECT_EQ(by_number(), "marked B1|20|0 B2|8|0 item 20|20");
    EXPECT_EQ(at_the_next_opening(), "unmarked B1|20|0 B2|8|0 item 28|28");
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

/// Books kept by batch number: a customer's return naming its sale line whose goods are taken back on side A
/// alone keeps its batch there, and on side B, where that batch has no twin, it is no line without a batch
/// of its own: it brings nothing back into the batches that its sale drew on there. Zinc: 20 bought as B1 on
/// both sides, 5 sold on 20 April from B1, 2 brought back on 1 May on side A alone: side A closes at 17 (B1
/// 15, the goods taken back 2), side B at 15 (B1 15), on the batches, the items and the statement, and B1
/// received 22 and sent out 5 by batch number; a check and a regenerate keep it.
TEST_F(ReturnLines, GoodsTakenBackOnSideAAloneBringNothingBackOnSideB) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int bought = buy(zinc, "2025-04-01", 20, 30);
    const samples::Saved bill = sale(zinc, "2025-04-20", 5).save();
    cor_stk(company.year(), {.lregen = true});
    ReturnEntry entry = new_return('S');
    entry.is_bside = false;
    SaleReturnRow line = goods(2);
    line.boxsize = 1;
    line.sp_rec_no = bill.lines[0];
    const int taken = db.value<int>("SELECT p_rec_no FROM return2 WHERE rt_rec_no = ?",
                                    {sr_br_save::add_record(entry, line, 'R').rt_rec_no});
    ASSERT_GT(taken, 0);
    const auto closing = [&](Side side) {
        for (const StatementRow& row : stock_statement(company.year(side), of_everything()).items)
            if (row.item_code == zinc)
                return row.cl_qnt.text().toStdString();
        return std::string("none");
    };
    const auto both_sides = [&] {
        return of_item(zinc).toStdString() + ' ' + left(bought).toStdString() + ' ' +
               left(taken).toStdString() + ' ' + row("stock", "bpurch1 ORDER BY p_rec_no").toStdString() +
               " statement " + closing(Side::A) + '|' + closing(Side::B) + ' ' +
               row("batch, rcvd_qnt, sale_qnt", "batch_stock").toStdString();
    };
    EXPECT_EQ(both_sides(), "17|15 15|15 2|2 15 statement 17|15 B1|22|5");
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    EXPECT_EQ(both_sides(), "17|15 15|15 2|2 15 statement 17|15 B1|22|5") << "after the corrections";
}

/// A customer's return without a batch of its own (only another program writes one) brings its goods back
/// into the batches that its sale line drew on; once that bill is cancelled, the bill gave back all that it
/// took, those goods among it, and the line has no draws to bring them back into. Zinc: 20 bought as B1, 5
/// sold on 20 April, 2 brought back on 1 May naming the sale line: B1 17; the bill cancelled by its mark, B1
/// 20 (not 22, which would count the 2 twice), on the batch, the item and the statement, whether books are
/// kept by batch number (B1 received 20 and 2 back, and sent out 5; then received 20 and sent out nothing)
/// or not; so too as it is live again (17) and its line is then removed (20). Each change marks the books for
/// the correction at the next opening, which works the shares out.
TEST_F(ReturnLines, GoodsBroughtBackWithoutABatchOfTheirOwnOnACancelledBillComeBackWithTheBill) {
    for (const int method : {0, -1}) {
        SCOPED_TRACE(method);
        for (const char* table :
             {"c_order", "return1", "purchase", "bpurchase", "purch1", "bpurch1", "c_order3", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int bought = buy(zinc, "2025-04-01", 20, 30);
        const samples::Saved bill = sale(zinc, "2025-04-20", 5).save();
        cor_stk(company.year(), {.lregen = true});
        const ReturnEntry entry = new_return('S');
        db.insert("return2", {{"return_no", entry.header.return_no},
                              {"item_code", zinc},
                              {"batch", "B1"},
                              {"mrp", 50},
                              {"quantity", 2},
                              {"boxsize", 1},
                              {"sp_rec_no", bill.lines[0]}});
        const auto at_the_next_opening = [&] {
            const bool marked = db.value<int>("SELECT correct_stock FROM schema_version") != 0;
            if (marked)
                cor_stk(company.year(), {});
            db.exec("UPDATE schema_version SET correct_stock = 0");
            const StatementRow zinc_row = item_row(zinc);
            return (marked ? "marked " : "unmarked ") + of_item(zinc).toStdString() + ' ' +
                   left(bought).toStdString() + " statement " + zinc_row.cl_qnt.text().toStdString() +
                   (method == -1 ? ' ' + row("batch, rcvd_qnt, sale_qnt", "batch_stock").toStdString() : "");
        };
        const char* brought_back =
            method == -1 ? "marked 17|17 17|17 statement 17 B1|22|5" : "marked 17|17 17|17 statement 17";
        EXPECT_EQ(at_the_next_opening(), brought_back);
        db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
        const char* cancelled =
            method == -1 ? "marked 20|20 20|20 statement 20 B1|20|0" : "marked 20|20 20|20 statement 20";
        EXPECT_EQ(at_the_next_opening(), cancelled);
        // Live again, and then its line removed.
        db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
        EXPECT_EQ(at_the_next_opening(), brought_back);
        db.exec("DELETE FROM c_order1 WHERE s_rec_no = ?", {bill.lines[0]});
        EXPECT_EQ(at_the_next_opening(), cancelled);
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

/// Another program moves a return to another day: the goods that it took back, and took apart, came back on
/// that day. Zinc is a kit of two caps; 2 kits brought back on 1 May are taken apart into caps. Moved to 10
/// June, the statement of May shows no zinc brought back (it showed 2, on the batch's own day), and June's
/// shows the 2 brought back and taken apart, closing at 0; had the conversion alone stayed behind, May would
/// close at -2. The books are marked for the correction, which draws again in the new order.
TEST_F(ReturnLines, AReturnMovedToAnotherDayTakesItsGoodsAndTheirConversionsWithIt) {
    kit_of_caps();
    ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(2);
    sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
    cor_stk(company.year(), {.lregen = true});
    // Opening, brought back and closing zinc in a month.
    const auto month = [&](const char* from, const char* to) {
        options.period = {day(from), day(to)};
        const StatementRow zinc_row = item_row(zinc);
        return (zinc_row.op_qnt.text() + "/" + zinc_row.s_ret_qnt.text() + "/" + zinc_row.cl_qnt.text())
            .toStdString();
    };
    ASSERT_EQ(month("2025-05-01", "2025-05-31") + ' ' + month("2025-06-01", "2025-06-30"), "0/2/0 0/0/0");

    db.exec("UPDATE return1 SET date = '20250610' WHERE return_no = ?", {entry.header.return_no});
    EXPECT_EQ(row("date", "conv_stk") + ' ' + row("invrcvdt", "purchase WHERE inv_type = 'G'") + ' ' +
                  row("invrcvdt", "bpurchase WHERE inv_type = 'G'"),
              "20250610 20250610 20250610 20250610");
    EXPECT_EQ(month("2025-05-01", "2025-05-31") + ' ' + month("2025-06-01", "2025-06-30"), "0/0/0 0/2/0");
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

/// Goods taken back and taken apart count in the stock by batch number while their return takes them back: a
/// kit of two caps, 20 bought as B1, 3 sold on a bill, 1 taken back on a return kept on it as T31 and taken
/// apart into 2 caps (T31 received 1 and taken apart 1, the caps' number received 2). The bill cancelled by
/// its mark alone, or the return cancelled by its own: T31 0 and 0, the caps 0, as nothing came back and
/// nothing was made; live again, 1 and 1, and 2.
TEST_F(ReturnLines, GoodsTakenApartLeaveTheStockByBatchNumberWithTheirReturn) {
    for (const int method : {0, -1})
        for (const char* table : {"c_order", "return1"}) {
            SCOPED_TRACE(std::to_string(method) + ' ' + table);
            for (const char* emptied : {"c_order", "return1", "purchase", "bpurchase", "purch1", "bpurch1",
                                        "c_order3", "batch_stock", "itemformula", "conv_stk"})
                db.exec(std::string("DELETE FROM ") + emptied);
            db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
            kit_of_caps();
            buy(zinc, "2025-04-01", 20, 30);
            const samples::Saved bill = books.sale(party, "2025-04-20").line(zinc, 3, 30).save();
            cor_stk(company.year(), {.lregen = true});
            ReturnEntry entry = new_return('J');
            entry.header.with_bill = 'Y';
            entry.header.order_no = bill.key;
            db.exec("UPDATE return1 SET with_bill = 'Y', order_no = ?", {bill.key});
            SaleReturnRow line = goods(1);
            line.batch = "T31";
            sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp);
            const auto taken_apart = [&] {
                return row("batch, rcvd_qnt, sale_qnt", "batch_stock WHERE batch <> 'B1' ORDER BY item_code");
            };
            const std::string mark =
                table == std::string("c_order")
                    ? "UPDATE c_order SET bil_status = ? WHERE order_no = " + std::to_string(bill.key)
                    : "UPDATE return1 SET status = ? WHERE return_no = " +
                          std::to_string(entry.header.return_no);
            ASSERT_EQ(taken_apart(), "T31|1|1 |2|0");
            db.exec(mark, {"X"});
            EXPECT_EQ(taken_apart(), "T31|0|0 |0|0");
            db.exec(mark, {""});
            EXPECT_EQ(taken_apart(), "T31|1|1 |2|0");
        }
}

/// Another program's statements that change return lines or their return while they read the item table
/// (joined to it, or selecting from it) run, where the server refused them since the lines' triggers write
/// the items' broken stock: what a trigger cannot write waits for the stock correction at the next opening,
/// which the statement marks. 5 + 1 free brought back broken from a customer stand at 6 on Zinc, sent back
/// broken to a supplier at -6. After each statement and the next opening: the line made 8 + 1 (9 or -9),
/// given to Iron (Zinc 0, Iron 6 or -6), deleted (0), a broken line of 3 of Zinc added from the item table (9
/// or -9), the return cancelled (0); a rebuild then changes nothing.
TEST_F(ReturnLines, AnotherProgramsStatementsReadingTheItemsRunAndStandAfterTheNextOpening) {
    const int iron = books.item("Iron");
    struct Statement {
        const char* name;
        const char* sql; ///< another program's statement on the return `?`
        int zinc;        ///< the broken goods of Zinc after it and the next opening, brought back
        int iron;
    };
    const Statement statements[] = {
        {"the line made 8 + 1",
         "UPDATE return2 l JOIN product1 i ON i.item_code = l.item_code SET l.quantity = 8 "
         "WHERE l.return_no = ? AND i.item_code > 0",
         9, 0},
        {"the line given to Iron",
         "UPDATE return2 l JOIN product1 i ON i.item_code = {iron} SET l.item_code = i.item_code "
         "WHERE l.return_no = ?",
         0, 6},
        {"the line deleted",
         "DELETE l FROM return2 l JOIN product1 i ON i.item_code = l.item_code WHERE l.return_no = ?", 0, 0},
        {"a broken line of 3 added",
         "INSERT INTO return2 (return_no, item_code, salepur, quantity, boxsize) "
         "SELECT ?, item_code, 'B', 3, 10 FROM product1 WHERE item_code = {zinc}",
         9, 0},
        {"the return cancelled",
         "UPDATE return1 r JOIN return2 l ON l.return_no = r.return_no JOIN product1 i ON i.item_code = l.item_code "
         "SET r.status = 'X' WHERE r.return_no = ?",
         0, 0},
    };
    const auto broken = [&] { return of_item(zinc, "brk_stock") + ' ' + of_item(iron, "brk_stock"); };
    for (const char kind : {'S', 'P'}) {
        const int sign = kind == 'S' ? 1 : -1;
        for (const Statement& statement : statements) {
            SCOPED_TRACE(std::string(1, kind) + ", " + statement.name);
            const ReturnEntry entry = with_broken_goods(kind);
            db.exec("UPDATE schema_version SET correct_stock = 0");
            QString sql = statement.sql;
            sql.replace("{iron}", QString::number(iron)).replace("{zinc}", QString::number(zinc));
            db.exec(sql.toStdString(), {entry.header.return_no});
            EXPECT_TRUE(correct_marked_stock(company.year()));
            EXPECT_EQ(broken(), QString("%1 %2").arg(statement.zinc * sign).arg(statement.iron * sign));
            EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        }
    }
}

/// A number that only went out takes, once goods come back under it, the letters, expiry and rate of the
/// batch that brings them, as a correction gives a number that came in the letters of its first batch. Zinc
/// kept by batch number: 2 sold as "LOT2", expiry 01/2028, and the books corrected (a row "LOT2" of nothing
/// received and 2 gone out); 10 taken back on 01/05 as "lot2", expiry 12/2027: "lot2", 12/2027, 10 received
/// and 2 gone out at once, and a rebuild changes nothing. The saving kept "LOT2" and 01/2028 until the next
/// correction.
TEST_F(ReturnLines, ANumberThatOnlyWentOutTakesTheLettersOfTheGoodsThatComeBackUnderIt) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    sale(zinc, "2025-04-10", 2).batch("LOT2", "012028", 50).save();
    cor_stk(company.year(), {});
    const auto by_number = [&] { return row("batch, exp_dt, rcvd_qnt, sale_qnt", "batch_stock"); };
    ASSERT_EQ(by_number(), "LOT2|012028|0|2");
    SaleReturnRow line = goods(10);
    line.batch = "lot2";
    sr_br_save::add_record(new_return('S'), line, 'R');
    EXPECT_EQ(by_number(), "lot2|122027|10|2");
    EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
}

// Goods taken back twice under one number in other letters, the first taken out again: the row takes the
// letters, expiry and rate of the goods that are left, as a correction gives them. Zinc by batch number: 10
// back as "lot2" of 12/2027 and 5 as "Lot2" of 11/2027, each at 30: "lot2|122027|15|0"; the first line
// deleted, or saved again as "B7": "Lot2|112027|5|0", the rebuild changing nothing; the second saved again
// as "LOT2" of 10/2027: "LOT2|102027|5|0".
TEST_F(ReturnLines, GoodsTakenBackUnderANumberAndTakenOutAgainLeaveItTheLettersOfWhatStays) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto by_number = [&] {
        return row("batch, exp_dt, rcvd_qnt, sale_qnt", "batch_stock WHERE batch LIKE 'lot2'");
    };
    for (const bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "saved as another number");
        SaleReturnRow first = goods(10);
        first.batch = "lot2";
        const ReturnEntry entry = new_return('S');
        first.rt_rec_no = sr_br_save::add_record(entry, first, 'R').rt_rec_no;
        SaleReturnRow second = goods(5);
        second.batch = "Lot2";
        second.exp_dt = "11/2027";
        second.rt_rec_no = sr_br_save::add_record(entry, second, 'R').rt_rec_no;
        ASSERT_EQ(by_number(), "lot2|122027|15|0");
        if (deleted) {
            sr_br_save::del_record(entry, first, 'R');
        } else {
            first.batch = "B7";
            sr_br_save::add_record(entry, first, 'R');
        }
        EXPECT_EQ(by_number(), "Lot2|112027|5|0");
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        second.batch = "LOT2";
        second.exp_dt = "10/2027";
        sr_br_save::add_record(entry, second, 'R');
        EXPECT_EQ(by_number(), "LOT2|102027|5|0");
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
        for (const char* table : {"return2", "return1", "purch1", "purchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A batch that brought nothing, all of it short, gives its number no letters while goods come in under it:
/// the row bears those of the first goods that came. Zinc kept by batch number: 10 of "LOT2", expiry 01/2028,
/// bought on 01/04 and all 10 short, the books corrected ("LOT2|012028|0|0"); 10 taken back on 01/05 as
/// "lot2", expiry 12/2027: "lot2|122027|10|0" at once, after a correction and after zinc's stock by batch
/// number counted alone, where the rebuild gave "LOT2|012028|10|0".
TEST_F(ReturnLines, ABatchThatBroughtNothingGivesNoLettersBesideGoodsThatCame) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    books.purchase(supplier, "2025-04-01")
        .line(zinc, 10, 20)
        .batch("LOT2", "012028", 50)
        .set_line("short_qnt", "10")
        .save();
    cor_stk(company.year(), {});
    const auto by_number = [&] { return row("batch, exp_dt, rcvd_qnt, sale_qnt", "batch_stock"); };
    ASSERT_EQ(by_number(), "LOT2|012028|0|0");
    SaleReturnRow line = goods(10);
    line.batch = "lot2";
    sr_br_save::add_record(new_return('S'), line, 'R');
    EXPECT_EQ(by_number(), "lot2|122027|10|0");
    cor_stk(company.year(), {});
    EXPECT_EQ(by_number(), "lot2|122027|10|0") << "corrected";
    rebuild_batch_stock(db, {.codes = {zinc}});
    EXPECT_EQ(by_number(), "lot2|122027|10|0") << "zinc alone";
}

/// The parts of goods taken apart leave, with the line, the letters of their number to the goods that stay.
/// Zinc a kit of two caps kept by batch number: 1 kit taken back on 01/05 and taken apart, the caps' batch of
/// no number, expiry and MRP; then 5 caps bought of no number at MRP 0, expiry 12/2027, and the books
/// corrected: the caps' row "|<none>|7|0"; the line deleted: "|122027|5|0" at once, after a correction and
/// after the caps counted alone, where the deletion left the parts' blank expiry.
TEST_F(ReturnLines, PartsTakenApartLeaveTheirNumberTheLettersOfWhatStays) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int cap = kit_of_caps();
    const ReturnEntry entry = new_return('S');
    SaleReturnRow line = goods(1);
    line.rt_rec_no = sr_br_save::add_record(entry, line, 'R', SaleType::BreakUp).rt_rec_no;
    books.purchase(supplier, "2025-04-01").line(cap, 5, 20).batch("", "122027", 0).save();
    cor_stk(company.year(), {});
    const std::string caps = "batch_stock WHERE item_code = " + std::to_string(cap);
    const auto by_number = [&] {
        return row("batch, IF(exp_dt = '', '<none>', exp_dt), rcvd_qnt, sale_qnt", caps);
    };
    ASSERT_EQ(by_number(), "|<none>|7|0");
    sr_br_save::del_record(entry, line, 'R');
    EXPECT_EQ(by_number(), "|122027|5|0");
    cor_stk(company.year(), {});
    EXPECT_EQ(by_number(), "|122027|5|0") << "corrected";
    rebuild_batch_stock(db, {.codes = {cap}});
    EXPECT_EQ(by_number(), "|122027|5|0") << "the caps alone";
}

/// Goods taken back that another program takes out of the books, or brings back into them, leave the row of
/// their number bearing the letters of the goods they were, which only the correction then knows: the books
/// are marked for it. Zinc by batch number, 10 taken back on 01/05 as "lot2" of 12/2027, then 5 bought as
/// "Lot2" of 11/2027 and the books corrected ("lot2|122027|15|0"): the return cancelled, or its line deleted,
/// leaves "lot2|122027|5|0" and marks the books, and the correction gives "Lot2|112027|5|0" (where nothing
/// was marked); cancelled, corrected ("Lot2|112027|5|0") and made live again, "Lot2|112027|15|0", marked, and
/// the correction gives "lot2|122027|15|0". The line deleted by the saver marks nothing: it counts the row
/// afresh at once. With nothing else under the number, the return cancelled leaves a row of nothing, which
/// the correction drops, and marks nothing. "Lot2" bought before the return, the row bears its letters
/// ("Lot2|112027|15|0"): the return cancelled leaves them ("Lot2|112027|5|0"), and so does it made live again
/// ("Lot2|112027|15|0"), each marking nothing.
TEST_F(ReturnLines, GoodsTakenBackThatAnotherProgramTakesOutMarkTheLettersOfTheirNumberForCorrection) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto by_number = [&] { return row("batch, exp_dt, rcvd_qnt, sale_qnt", "batch_stock"); };
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    const auto set_status = [&](const ReturnEntry& entry, const char* status) {
        db.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {status, entry.header.return_no});
    };
    struct Case {
        const char* what;
        bool bought;
        std::function<void(const ReturnEntry&, const SaleReturnRow&)> takes_out;
        const char* left;
        int marked;
        const char* corrected;
        bool bought_first = false;
    };
    const Case cases[] = {
        {"the return cancelled", true,
         [&](const ReturnEntry& entry, const SaleReturnRow&) { set_status(entry, "X"); }, "lot2|122027|5|0",
         1, "Lot2|112027|5|0"},
        {"the line deleted", true,
         [&](const ReturnEntry&, const SaleReturnRow& line) {
             db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {line.rt_rec_no});
         },
         "lot2|122027|5|0", 1, "Lot2|112027|5|0"},
        {"the return made live again", true,
         [&](const ReturnEntry& entry, const SaleReturnRow&) {
             set_status(entry, "X");
             cor_stk(company.year(), {});
             EXPECT_EQ(by_number(), "Lot2|112027|5|0");
             db.exec("UPDATE schema_version SET correct_stock = 0");
             set_status(entry, "");
         },
         "Lot2|112027|15|0", 1, "lot2|122027|15|0"},
        {"the line deleted by the saver", true,
         [&](const ReturnEntry& entry, const SaleReturnRow& line) {
             sr_br_save::del_record(entry, line, 'R');
         },
         "Lot2|112027|5|0", 0, "Lot2|112027|5|0"},
        {"nothing else, the return cancelled", false,
         [&](const ReturnEntry& entry, const SaleReturnRow&) { set_status(entry, "X"); }, "lot2|122027|0|0",
         0, ""},
        {"bought first, the return cancelled", true,
         [&](const ReturnEntry& entry, const SaleReturnRow&) { set_status(entry, "X"); }, "Lot2|112027|5|0",
         0, "Lot2|112027|5|0", true},
        {"bought first, the return made live again", true,
         [&](const ReturnEntry& entry, const SaleReturnRow&) {
             set_status(entry, "X");
             cor_stk(company.year(), {});
             db.exec("UPDATE schema_version SET correct_stock = 0");
             set_status(entry, "");
         },
         "Lot2|112027|15|0", 0, "Lot2|112027|15|0", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto buy = [&] {
            books.purchase(supplier, "2025-04-01").line(zinc, 5, 20).batch("Lot2", "112027", 50).save();
        };
        if (each.bought_first)
            buy();
        const ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(10);
        line.batch = "lot2";
        line.rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
        if (each.bought && !each.bought_first)
            buy();
        cor_stk(company.year(), {});
        ASSERT_EQ(by_number(), !each.bought        ? "lot2|122027|10|0"
                               : each.bought_first ? "Lot2|112027|15|0"
                                                   : "lot2|122027|15|0");
        db.exec("UPDATE schema_version SET correct_stock = 0");
        each.takes_out(entry, line);
        EXPECT_EQ(by_number(), each.left);
        EXPECT_EQ(marked(), each.marked);
        cor_stk(company.year(), {});
        EXPECT_EQ(by_number(), each.corrected);
        for (const char* table : {"return2", "return1", "purch1", "purchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// Goods taken back that another program makes live again give the row of their number their letters where
/// nothing that counts came in under it before them, which only the correction then gives: the books are
/// marked for it. Zinc by batch number, 10 taken back on 01/05 as "lot2" of 12/2027 and the return cancelled
/// by its mark, beside a batch that brought nothing: 10 of "LOT2" of 01/2028 bought on 01/04 all short; or
/// before it the goods of a cancelled return (10 of "LOT2" of 01/2028), or a purchase cancelled on its header
/// (5 of "LOT2" of 01/2028), and after it 10 of "LOT2" of 11/2027 bought all short. Corrected, the row bears
/// the letters of the batch that brought nothing, and nothing came in; made live again, it holds the 10 under
/// those letters, and the correction gives it "lot2|122027|10|0", the first goods that came.
TEST_F(ReturnLines, GoodsTakenBackMadeLiveAgainBeforeWhatBroughtNothingMarkTheLettersOfTheirNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const auto by_number = [&] { return row("batch, exp_dt, rcvd_qnt, sale_qnt", "batch_stock"); };
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    const auto set_status = [&](int return_no, const char* status) {
        db.exec("UPDATE return1 SET status = ? WHERE return_no = ?", {status, return_no});
    };
    const auto all_short = [&](const char* date, const char* expiry) {
        books.purchase(supplier, date)
            .line(zinc, 10, 20)
            .batch("LOT2", expiry, 50)
            .set_line("short_qnt", "10")
            .save();
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        bool short_after;
        const char* cancelled;
    };
    const Case cases[] = {
        {"bought all short before", [&] { all_short("2025-04-01", "012028"); }, false, "LOT2|012028|0|0"},
        {"a cancelled return's goods before",
         [&] {
             const ReturnEntry earlier = new_return('S');
             SaleReturnRow line = goods(10);
             line.batch = "LOT2";
             line.exp_dt = "01/2028";
             sr_br_save::add_record(earlier, line, 'R');
             set_status(earlier.header.return_no, "X");
         },
         true, "LOT2|112027|0|0"},
        {"a purchase cancelled on its header before",
         [&] {
             const samples::Saved bought =
                 books.purchase(supplier, "2025-04-01").line(zinc, 5, 20).batch("LOT2", "012028", 50).save();
             db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
         },
         true, "LOT2|112027|0|0"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.before();
        const ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(10);
        line.batch = "lot2";
        sr_br_save::add_record(entry, line, 'R');
        if (each.short_after)
            all_short("2025-05-02", "112027");
        set_status(entry.header.return_no, "X");
        cor_stk(company.year(), {});
        ASSERT_EQ(by_number(), each.cancelled);
        db.exec("UPDATE schema_version SET correct_stock = 0");
        set_status(entry.header.return_no, "");
        EXPECT_EQ(by_number(), QString(each.cancelled).replace("|0|0", "|10|0"));
        EXPECT_EQ(marked(), 1);
        cor_stk(company.year(), {});
        EXPECT_EQ(by_number(), "lot2|122027|10|0") << "corrected";
        for (const char* table : {"return2", "return1", "purch1", "purchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

} // namespace
} // namespace stock
namespace stock {
namespace {

/// Goods taken back stand in their batch, and count by batch number, only while their line moves stock:
/// another program that gives the line the mark of moving none, or spares it the mark, leaves the batch, the
/// item and that stock as they were, which only the correction then puts right, and marks the books for it,
/// however the stock is kept. Zinc, 10 taken back on 01/05 into "B1" and the books corrected (the batch 10,
/// "B1|10|0"): the line given the mark, marked, and corrected the batch 0 and no row; spared it again,
/// marked, and corrected the batch 10 and "B1|10|0". The saver's own save of the line without stock effect
/// takes the goods out itself and marks nothing.
TEST_F(ReturnLines, AReturnLineTurnedByAnotherProgramMarksTheGoodsItTookBackForCorrection) {
    const auto marked = [&] { return db.value<int>("SELECT correct_stock FROM schema_version"); };
    for (const int method : {batch_wise_stock, 0}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        // Kept by item, the correction leaves the stock by batch number alone.
        const auto stands = [&] {
            const QString batch = row("IFNULL(SUM(stock), 0)", "purch1 WHERE rec_type = 'G'");
            return method == batch_wise_stock ? batch + ' ' + by_batch_number() : batch;
        };
        const ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(10);
        line.rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
        cor_stk(company.year(), {});
        const QString kept = method == batch_wise_stock ? "10 B1|10|0" : "10";
        ASSERT_EQ(stands(), kept);
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE return2 SET not_ef_stk = 'Y' WHERE rt_rec_no = ?", {line.rt_rec_no});
        EXPECT_EQ(marked(), 1) << "given the mark";
        cor_stk(company.year(), {});
        EXPECT_EQ(stands(), method == batch_wise_stock ? "0 " : "0") << "corrected";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        db.exec("UPDATE return2 SET not_ef_stk = 'N' WHERE rt_rec_no = ?", {line.rt_rec_no});
        EXPECT_EQ(marked(), 1) << "spared the mark";
        cor_stk(company.year(), {});
        EXPECT_EQ(stands(), kept) << "corrected again";
        db.exec("UPDATE schema_version SET correct_stock = 0");
        line.eff_stk = false;
        sr_br_save::add_record(entry, line, 'R');
        EXPECT_EQ(marked(), 0) << "saved without stock effect";
        EXPECT_EQ(row("IFNULL(SUM(stock), 0)", "purch1 WHERE rec_type = 'G'"), "0");
        for (const char* table : {"return2", "return1", "purch1", "purchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

/// A line of goods taken back that moves no stock, by its own mark or its return's, brought nothing into the
/// stock by batch number: another program that deletes it takes nothing out. Zinc by batch number, 5 of "B1"
/// bought on 01/04 and 10 taken back into "B1" on 01/05; the return, or the line, marked as moving no stock
/// and the books corrected: "B1|5|0"; the line deleted: still "B1|5|0", where it left "B1|-5|0".
TEST_F(ReturnLines, ALineThatMovesNoStockDeletedTakesNothingOutOfTheStockByBatchNumber) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    for (const char* marked : {"return1", "return2"}) {
        SCOPED_TRACE(marked);
        buy(zinc, "2025-04-01", 5, 20);
        const ReturnEntry entry = new_return('S');
        SaleReturnRow line = goods(10);
        const int rt_rec_no = sr_br_save::add_record(entry, line, 'R').rt_rec_no;
        db.exec(std::string("UPDATE ") + marked + " SET not_ef_stk = 'Y' WHERE return_no = ?",
                {entry.header.return_no});
        cor_stk(company.year(), {});
        ASSERT_EQ(by_batch_number(), "B1|5|0");
        db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {rt_rec_no});
        EXPECT_EQ(by_batch_number(), "B1|5|0");
        cor_stk(company.year(), {});
        EXPECT_EQ(by_batch_number(), "B1|5|0") << "corrected";
        for (const char* table : {"return2", "return1", "purch1", "purchase", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
    }
}

} // namespace
} // namespace stock
