/*
 * Runs SQL against purchase batches, their B-side twins, draws and the documents behind them, then
 * checks what the database posts to the batches and to the totals in product1. The fixture puts
 * one batch on both sides, draw() takes stock from it, and side_a(), side_b() and batches() return
 * the figures as text. A draw's effect depends on its kind, its document, its batch and the
 * settings, so the expected figures follow from the fixture's box of 10 and case of 5. Steps
 * within a test build on one another, so their order matters.
 */
#include "upkeep_test.h"

#include "db/transaction.h"

namespace {

/// Items 1 and 2, and batch 1 of item 1 on both sides: 10 packs of 10, five packs to the case.
/// Sale line 1 is of a wholesale bill and line 2 of a retail bill, both of item 1.
class StockTriggers : public UpkeepTest {
protected:
    StockTriggers() {
        run(R"(
            INSERT INTO product1 (item_code) VALUES (1), (2);
            INSERT INTO purch1 (p_rec_no, item_code) VALUES (1, 1);
            INSERT INTO bpurch1 (p_rec_no, item_code) VALUES (1, 1);
            INSERT INTO c_order (order_no, sale_type) VALUES (1, ''), (2, 'R');
            INSERT INTO c_order1 (s_rec_no, order_no, item_code, boxsize, casesize)
                VALUES (1, 1, 1, 10, '5'), (2, 2, 1, 10, '5');)");
        // Leaves each side of item 1 at 10 packs, 100 loose units and 2 cases (10 / 5), which is
        // what "10 100 2" means in the tests below.
        for (const char* table : {"purch1", "bpurch1"})
            db.exec("UPDATE " + std::string(table) +
                    " SET quantity = 10, boxsize = 10, casesize = '5', stock = 10, stock1 = 100");
    }

    // Takes quantity from a batch for a line of the kind's own table; batch 0 leaves the draw on
    // no batch, as an estimate. The quantity is in packs or loose units, depending on the kind and
    // the document of the line.
    void draw(char kind, int line, int batch, int quantity) {
        db.insert("c_order3",
                  {{"rec_type", kind}, {"s_rec_no", line}, {"p_rec_no", batch}, {"quantity", quantity}});
    }

    // Packs, loose units and cases, in that order, with fractions where a pack or case is broken.
    QString side_a(int item = 1) { return totals("stock_qnt, stock1_qnt, case_stk", item); }
    QString side_b(int item = 1) { return totals("bstock_qnt, bstock1_qn, bcase_stk", item); }
    // Packs and loose units left in each batch, with " | " between batches.
    QString batches(const QString& table = "purch1") {
        return numbers("stock, stock1", table + " ORDER BY p_rec_no");
    }

private:
    QString totals(const QString& columns, int item) {
        return numbers(columns, QString("product1 WHERE item_code = %1").arg(item));
    }
};

TEST_F(StockTriggers, ALinePostsItsFreeShortAndLooseQuantities) {
    // The first case is 10 + 2 free - 1 short + 5/10 loose = 11.5 packs. With deal = '1' the 2
    // free packs drop out, giving 9.5. Text columns count by their leading number: '10+1' adds 10,
    // 'none' adds 0 and '4/1' is a case of 4, so 20 packs make 5 cases. A case size of 0 or none
    // counts as 1.
    const struct {
        const char* terms;
        const char* totals;
    } cases[] = {
        {"free = '2', short_qnt = '1', l_qnt = 5, boxsize = 10", "11.5 115 11.5"},
        {"free = '2', deal = '1', short_qnt = '1', l_qnt = 5, boxsize = 10", "9.5 95 9.5"},
        {"free = '10+1', short_qnt = 'none', casesize = '4/1'", "20 20 5"},
        {"casesize = '0', l_qnt = 1, boxsize = 3", "10.3333 31 10.3333"},
        {"not_ef_stk = 'Y'", "0 0 0"},
    };
    for (const auto& [terms, totals] : cases) {
        // Batches of earlier cases stay in purch1, so the item's totals are zeroed to show the new
        // batch alone.
        run("UPDATE product1 SET stock_qnt = 0, stock1_qnt = 0, case_stk = 0;");
        const int key = db.insert("purch1", {{"pno", 1}});
        db.exec("UPDATE purch1 SET item_code = 2, quantity = 10, " + std::string(terms) +
                    " WHERE p_rec_no = ?",
                {key});
        EXPECT_EQ(side_a(2), totals) << terms;
    }
}

TEST_F(StockTriggers, AnEditCountsOnceOnSideBWhicheverSideIsWrittenFirst) {
    EXPECT_EQ(side_b(), "10 100 2");
    // The draw leaves 6 packs. Raising the purchase from 10 to 15 must add 5 once, giving 11; if
    // the writes to purch1 and to bpurch1 both moved side B, it would show 16.
    draw('S', 1, 1, 4);
    run(R"(UPDATE purch1 SET quantity = 15, stock = 11, stock1 = 110;
           UPDATE bpurch1 SET quantity = 15, stock = 11, stock1 = 110;)");
    EXPECT_EQ(side_b(), "11 110 2.2");
    // The same with side B written first: 15 + 1 free - 4 drawn = 12 packs, or 2.4 cases.
    run(R"(UPDATE bpurch1 SET free = '1', stock = 12, stock1 = 120;
           UPDATE purch1 SET free = '1', stock = 12, stock1 = 120;)");
    EXPECT_EQ(side_a(), "12 120 2.4");
    EXPECT_EQ(side_b(), "12 120 2.4");
}

TEST_F(StockTriggers, ATwinMadeLaterBringsOnlyWhatIsLeftOfItsBatch) {
    run("DELETE FROM bpurch1;");
    // The whole batch is drawn while it has no twin, so the twin comes with stock 0. Posting its
    // quantity of 10 instead would leave side B at 20 once the draw is given back.
    draw('S', 1, 1, 10);
    run(R"(INSERT INTO bpurch1 (p_rec_no) VALUES (1);
           UPDATE bpurch1 SET item_code = 1, quantity = 10, boxsize = 10, casesize = '5', stock = 0, stock1 = 0;)");
    EXPECT_EQ(side_b(), "0 0 0");
    run("DELETE FROM c_order3;");
    EXPECT_EQ(side_b(), "10 100 2");
}

TEST_F(StockTriggers, ADrawIsReadInTheUnitOfItsDocumentAndGivenBackWhenDeleted) {
    // Line 3 belongs to no bill, as a stock correction's does: it has no sale type.
    run(R"(INSERT INTO return1 (return_no, retail) VALUES (1, 'N'), (2, 'Y');
           INSERT INTO return2 (rt_rec_no, return_no, item_code, boxsize) VALUES (1, 2, 1, 10), (2, 1, 1, 10);
           INSERT INTO c_order1 (s_rec_no, order_no, item_code, boxsize, casesize) VALUES (3, 0, 1, 10, '5');)");
    const struct {
        char kind;
        int line;
        const char* batch;
        const char* totals;
    } cases[] = {
        {'S', 1, "5 50", "5 50 1"},       {'S', 2, "9.5 95", "9.5 95 1.9"}, {'S', 3, "5 50", "5 50 1"},
        {'R', 1, "9.5 95", "9.5 95 1.9"}, {'R', 2, "5 50", "5 50 1"},       {'T', 2, "5 50", "5 50 1"},
        {'J', 2, "5 50", "5 50 1"},
    };
    // A transfer or conversion counts whole packs, and each takes a box of the batch's loose units.
    for (const auto& [kind, line, batch, totals] : cases) {
        SCOPED_TRACE(kind + std::to_string(line));
        draw(kind, line, 1, 5);
        EXPECT_EQ(batches(), batch);
        EXPECT_EQ(batches("bpurch1"), batch);
        EXPECT_EQ(side_a(), totals);
        EXPECT_EQ(side_b(), totals);
        run("DELETE FROM c_order3;");
        EXPECT_EQ(side_a(), "10 100 2");
    }
}

TEST_F(StockTriggers, AnEstimateCountsOnlyWhereTheCompanyWantsItAndThenOnlyOnce) {
    // Either adj_est_sl_pur = 'Y' or stk_ded_mth = -1 makes a waiting sale count. Its 15 loose
    // units are 1.5 packs, so 8.5 remain.
    const std::pair<const char*, const char*> cases[] = {
        {"adj_est_sl_pur = 'N', stk_ded_mth = 1", "10 100 2"},
        {"adj_est_sl_pur = 'Y', stk_ded_mth = 1", "8.5 85 1.7"},
        {"adj_est_sl_pur = 'N', stk_ded_mth = -1", "8.5 85 1.7"},
    };
    for (const auto& [settings, while_waiting] : cases) {
        SCOPED_TRACE(settings);
        db.exec("UPDATE ac_dbf SET " + std::string(settings));
        draw('S', 2, 0, 15);
        // A transfer on no batch never counts as an estimate, so these 3 packs must show in no
        // total.
        draw('T', 2, 0, 3);
        EXPECT_EQ(side_a(), while_waiting);
        EXPECT_EQ(side_b(), "10 100 2");
        // Given a batch, the sale must stop counting as an estimate as it starts to count as a
        // draw; otherwise side A would fall to 7 packs where estimates count.
        run("UPDATE c_order3 SET p_rec_no = 1 WHERE rec_type = 'S';");
        EXPECT_EQ(side_a(), "8.5 85 1.7");
        run("DELETE FROM c_order3;");
        EXPECT_EQ(side_a(), "10 100 2");
    }
}

TEST_F(StockTriggers, AWriterThatFoundEstimatesIdleSparesOnlyTheDrawsOnNoBatchTheirTest) {
    const db::SessionFlag idle(db, "estimates_move_no_stock");
    draw('S', 2, 0, 15);
    EXPECT_EQ(side_a(), "10 100 2");
    draw('S', 1, 1, 4);
    EXPECT_EQ(batches(), "6 60");
    EXPECT_EQ(side_a(), "6 60 1.2");
}

// A writer that works out what its batches hold posts nothing twice: while it writes, neither a draw put in
// nor one taken out moves a batch, a twin or an item, on a batch or on none.
TEST_F(StockTriggers, AWriterThatPostsTheStockItselfIsLeftToPostIt) {
    run("UPDATE ac_dbf SET adj_est_sl_pur = 'Y';");
    draw('S', 1, 1, 4);
    draw('S', 2, 0, 15);
    // 100 loose units less 4 packs of 10 and 15 loose by estimate leave 45.
    EXPECT_EQ(side_a(), "4.5 45 0.9");
    {
        const db::SessionFlag posting(db, "stock_posted");
        run("DELETE FROM c_order3;");
        draw('S', 1, 1, 3);
        // Only this write may change the batch: the 8 packs stay as written, while the twin and
        // both totals keep the figures from before the block.
        run("UPDATE purch1 SET stock = 8, stock1 = 80;");
    }
    EXPECT_EQ(batches(), "8 80");
    EXPECT_EQ(batches("bpurch1"), "6 60");
    EXPECT_EQ(side_a(), "4.5 45 0.9");
    EXPECT_EQ(side_b(), "6 60 1.2");
}

// A rebuild that works out what its batches hold writes new draws over the rows of draws that go: while it
// does, a changed draw moves neither its old batch nor its new one, nor an item by a draw on no batch.
// Without the flag the batch would get its 4 back and give 3 loose units (6 + 4 - 0.3 = 9.7), and the item
// would take 2 more and get 15 loose units back by its estimates.
TEST_F(StockTriggers, ADrawWrittenOverAnotherByAWriterThatPostsTheStockItselfMovesNothing) {
    run("UPDATE ac_dbf SET adj_est_sl_pur = 'Y';");
    draw('S', 1, 1, 4);
    draw('S', 2, 0, 15);
    {
        const db::SessionFlag rewriting(db, "draws_rewritten");
        run("UPDATE c_order3 SET p_rec_no = 0, quantity = 2 WHERE s_rec_no = 1;");
        run("UPDATE c_order3 SET p_rec_no = 1, quantity = 3 WHERE s_rec_no = 2;");
    }
    EXPECT_EQ(batches(), "6 60");
    EXPECT_EQ(side_a(), "4.5 45 0.9");
}

TEST_F(StockTriggers, AChangedDrawGivesItsOldQuantityBackToItsOldBatch) {
    run(R"(INSERT INTO purch1 (p_rec_no, item_code) VALUES (2, 1);
           UPDATE purch1 SET quantity = 6, boxsize = 10, stock = 6, stock1 = 60 WHERE p_rec_no = 2;)");
    draw('S', 1, 1, 4);
    run("UPDATE c_order3 SET quantity = 3;");
    EXPECT_EQ(batches(), "7 70 | 6 60");
    run("UPDATE c_order3 SET p_rec_no = 2;");
    EXPECT_EQ(batches(), "10 100 | 3 30");
    // Batch 2 has no case size, so its 3 packs count as 3 cases beside the 2 of batch 1. The draw
    // goes by its batch's case size: by the 5 of its sale line the cases would come to 7.4.
    EXPECT_EQ(side_a(), "13 130 5");
}

TEST_F(StockTriggers, ADeletedBatchTakesOutWhatIsLeftAndItsDrawsBecomeEstimates) {
    run("UPDATE ac_dbf SET adj_est_sl_pur = 'Y';");
    draw('S', 1, 1, 4);
    draw('T', 1, 1, 1);
    run("DELETE FROM purch1;");
    // Deleting the batch takes out the 5 packs left, bringing the item to 0; the sale's 4 packs
    // then count as an estimate, in cases of the sale line's 5. The transfer's pack does not
    // count, and side B takes no estimates.
    EXPECT_EQ(side_a(), "-4 -40 -0.8");
    EXPECT_EQ(side_b(), "0 0 0");
    EXPECT_EQ(numbers("p_rec_no, quantity", "c_order3"), "0 4 | 0 1");
}

TEST_F(StockTriggers, ABatchMovesWithItsItemAndItsStockEffect) {
    draw('S', 1, 1, 5);
    run("UPDATE purch1 SET item_code = 2;\nUPDATE bpurch1 SET item_code = 2;");
    EXPECT_EQ(side_a(1) + ", " + side_b(1), "0 0 0, 0 0 0");
    EXPECT_EQ(side_a(2) + ", " + side_b(2), "5 50 1, 5 50 1");
    // Once the batch has no effect on stock, giving back its draw must not move side A, while the
    // twin, still in effect, returns to 10.
    run("UPDATE purch1 SET not_ef_stk = 'Y';\nDELETE FROM c_order3;");
    EXPECT_EQ(side_a(2) + ", " + side_b(2), "0 0 0, 10 100 2");
    run("DELETE FROM purch1;");
    EXPECT_EQ(side_a(2) + ", " + side_b(2), "0 0 0, 0 0 0");
}

TEST_F(StockTriggers, CancellingASaleFreesItsDrawsOnBothSidesForGood) {
    run("INSERT INTO bsales (order_no) VALUES (1);\nINSERT INTO bsales1 (s_rec_no, order_no) VALUES (1, 1);");
    draw('S', 1, 1, 4);
    // Bears the same line number as the sale's draw, so cancelling must free draws by their kind
    // as well as their number.
    draw('T', 1, 1, 1);
    run("UPDATE c_order SET bil_status = 'X' WHERE order_no = 1;");
    // The transfer's pack stays drawn, with its box of 10 loose units.
    EXPECT_EQ(batches(), "9 90");
    EXPECT_EQ(texts("CONCAT(bil_status, l.not_ef_stk)", "bsales, bsales1 l"), QStringList{"XY"});
    // Reviving the bill clears the marks on both sides but does not draw the 4 packs again.
    run("UPDATE c_order SET bil_status = '' WHERE order_no = 1;");
    EXPECT_EQ(batches(), "9 90");
    EXPECT_EQ(texts("CONCAT(a.not_ef_stk, b.not_ef_stk)", "c_order1 a JOIN bsales1 b USING (s_rec_no)"),
              QStringList{"NN"});
}

TEST_F(StockTriggers, TheOnlineCopysMarkingMovesNothingButAnEditOfAMarkedRowDoes) {
    draw('S', 1, 1, 4);
    // The statement that sets the mark posts nothing, even with a changed quantity, so the item
    // stays at 10 - 4. The next edit posts only its own difference, 6 - 5, and leaves 5 packs.
    run("UPDATE c_order3 SET online_status = 'I', quantity = 5;\nUPDATE purch1 SET online_status = 'I';");
    EXPECT_EQ(side_a(), "6 60 1.2");
    run("UPDATE c_order3 SET quantity = 6;");
    EXPECT_EQ(side_a(), "5 50 1");
}

TEST_F(StockTriggers, PackStockFollowsPurchasesAndSales) {
    const auto packs = [&] {
        return numbers("stock", "prod_pack") + ", in the batch " + numbers("stock", "purch4");
    };
    run(R"(INSERT INTO prod_pack (idprod_pack) VALUES (1);
           INSERT INTO purch4 (p_rec_no, idprod_pack, quantity, stock) VALUES (1, 1, 8, 8);
           UPDATE purch4 SET quantity = 5, stock = 5;)");
    draw('S', 1, 1, 2);
    draw('S', 2, 0, 2);
    run("INSERT INTO c_order4 (s_rec_no, idprod_pack) VALUES (1, 1), (2, 1);\nUPDATE c_order4 SET quantity = 2;");
    EXPECT_EQ(packs(), "1, in the batch 3");
    run("DELETE FROM c_order;");
    EXPECT_EQ(packs(), "5, in the batch 5");
    EXPECT_EQ(side_a(), "10 100 2");
    run("DELETE FROM purch1;");
    // The batch's purch4 row goes with it, so the second figure is empty rather than 0.
    EXPECT_EQ(packs(), "0, in the batch ");
}

TEST_F(StockTriggers, DeletingWhatMadeABatchRemovesTheBatchAndFreesTheDraws) {
    const char* const owners[][2] = {
        {"gud_tran", "(n_p_rec_no, t_rec_no, tran_type) VALUES (2, 7, 'T')"},
        {"conv_stk", "(p_rec_no, nature) VALUES (2, 'I')"},
        {"stockedit", "(sp_rec_no, change_by) VALUES (2, 3)"},
        {"return2", "(p_rec_no, item_code, batch, mrp) VALUES (2, 1, 'B7', 50)"},
    };
    run("INSERT INTO batch_stock (item_code, batch, mrp, rcvd_qnt) VALUES (1, 'B7', 50, 9), (1, 'B7', 60, 9);");
    // Transfer 7 also takes 3 packs from batch 1; deleting its gud_tran row in the first round
    // must give them back as well as remove batch 2.
    draw('T', 7, 1, 3);
    for (const auto& [table, row] : owners) {
        SCOPED_TRACE(table);
        run(R"(INSERT INTO purch1 (p_rec_no, item_code) VALUES (2, 1);
               UPDATE purch1 SET quantity = 2, free = '1', boxsize = 10, stock = 3, stock1 = 30 WHERE p_rec_no = 2;)");
        draw('S', 1, 2, 1);
        db.exec(std::string("INSERT INTO ") + table + row);
        db.exec(std::string("DELETE FROM ") + table);
        EXPECT_EQ(batches(), "10 100");
        EXPECT_EQ(side_a(), "10 100 2");
        EXPECT_EQ(count("c_order3 WHERE p_rec_no <> 0"), 0);
    }
    // Over the whole loop the received quantity falls by 3, the batch's 2 packs and 1 free, not by
    // the 2 left after the sale's draw. The row with another mrp stays at 9.
    EXPECT_EQ(numbers("rcvd_qnt", "batch_stock ORDER BY mrp"), "6 | 9");
}

TEST_F(StockTriggers, DeletingWhatTookStockOutGivesItBack) {
    run(R"(INSERT INTO conv_stk (c_rec_no, nature) VALUES (1, 'O');
           INSERT INTO stockedit (sp_rec_no, change_by) VALUES (1, -2);
           INSERT INTO return1 (return_no, retail) VALUES (1, 'Y');
           INSERT INTO return2 (rt_rec_no, return_no, item_code, boxsize) VALUES (1, 1, 1, 10);)");
    draw('J', 1, 1, 1);
    draw('S', 1, 1, 2);
    // The return is retail, so this is half a pack. The three draws leave 6.5 packs, and the
    // deletions give back 1, 2 and 0.5 in turn.
    draw('R', 1, 1, 5);
    run("DELETE FROM conv_stk;");
    EXPECT_EQ(batches(), "7.5 75");
    run("DELETE FROM stockedit;");
    EXPECT_EQ(batches(), "9.5 95");
    run("DELETE FROM return1;");
    EXPECT_EQ(batches(), "10 100");
}

} // namespace
