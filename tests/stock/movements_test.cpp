#include "stock/stock_fixture.h"

#include "db/transaction.h"
#include "samples/years.h"
#include "stock/rebuild/stock_rebuild.h"

namespace stock {
namespace {

using samples::Gst;
using Movements = StockFixture;

TEST_F(Movements, EveryKindIsSplitAtTheFirstDayAndEndsAtTheLast) {
    const int key = buy(zinc, "2025-05-01", 1000, 20);
    Decimal times = 1;
    for (const char* date : {"2025-05-31", "2025-06-01", "2025-07-01"}) {
        sale(zinc, date, times * 10).from(key).save();
        sale(zinc, date, times * 5).set("sale_type", 'I').from(key).save();
        books.purchase_return(supplier, date).line(zinc, times * 3, 20).from(key).save();
        books.self_breakage(date).line(zinc, times * 2).from(key).save();
        books.conversion(date).line(zinc, times).from(key).save();
        times *= 2;
    }
    books.cancel(sale(zinc, "2025-06-05", 7).from(key).save());
    sale(zinc, "2025-06-05", 9).from(key).set_line("not_ef_stk", 'Y').save();

    const BatchRow row = batch(key);
    EXPECT_EQ(row.op_qnt, 1000 - 21);
    EXPECT_EQ(row.sl_befo, 10 + 5 + 1);
    EXPECT_EQ(row.sl_qnt, 20 + 2);
    EXPECT_EQ(row.iss_qnt, 10);
    EXPECT_EQ(row.p_ret_qnt, 6);
    EXPECT_EQ(row.s_brk_qnt, 4);
    EXPECT_EQ(row.cl_qnt, 1000 - 21 - 42);
    EXPECT_EQ(row.sl_value, 600);
    // Worth what was returned within the period, as its quantity counts it.
    EXPECT_EQ(row.p_ret_val, 120);
    EXPECT_EQ(row.last_sale, day("2025-06-01"));
}

/// A return is worth something to the period it falls in, as its quantity and the period's sales are: 10
/// sold at 30 in May, 2 of them returned in May and 1 in June; 3 and then 2 sent back at 20. June's
/// statement takes back 1 worth 30 and sends back 2 worth 40 (it counted 90 and 100, the May returns too),
/// so that its product printout nets June's sales against June's returns.
TEST_F(Movements, AReturnIsWorthSomethingOnlyToThePeriodItFallsIn) {
    const int key = buy(zinc, "2025-05-01", 100, 20);
    const int sold = sale(zinc, "2025-05-10", 10).from(key).save().lines[0];
    // Returned into the batch the goods were sold from.
    const auto taken_back = [&](const char* date, int quantity) {
        const int note = books.insert("return1", {{"salepur", 'S'}, {"date", date}});
        books.insert("return2", {{"return_no", note},
                                 {"item_code", zinc},
                                 {"sp_rec_no", sold},
                                 {"ccode", TestCompany::ccode},
                                 {"quantity", quantity},
                                 {"prd_amt", quantity * 30}});
    };
    taken_back("20250520", 2);
    taken_back("20250610", 1);
    books.purchase_return(supplier, "2025-05-25").line(zinc, 3, 20).from(key).save();
    books.purchase_return(supplier, "2025-06-15").line(zinc, 2, 20).from(key).save();

    const BatchRow row = batch(key);
    EXPECT_EQ(std::tie(row.s_ret_qnt, row.s_ret_val), std::tuple(1, 30));
    EXPECT_EQ(std::tie(row.p_ret_qnt, row.p_ret_val), std::tuple(2, 40));
}

TEST_F(Movements, ReceiptsGoToTheColumnOfTheirKind) {
    const auto bought = [&] { return books.purchase(supplier, "2025-06-10").line(zinc, 10, 20); };
    const auto first = [&](const samples::Entry& entry) { return batch(entry.save().batches.at(0)); };

    EXPECT_EQ(first(bought().free(2).set_line("l_qnt", 5).set_line("boxsize", 10)).pur_qnt, 12.5_d);
    EXPECT_EQ(first(bought().deal(4, 1)).pur_qnt, 10);
    EXPECT_EQ(first(bought().set("inv_type", 'R')).rcvd_qnt, 10);
    EXPECT_EQ(first(books.opening_stock().line(zinc, 4, 20)).op_qnt, 4);
    EXPECT_EQ(first(books.conversion("2025-06-10").line(zinc, 3, 20).produced()).pur_qnt, 3);

    const BatchRow in_transit = first(bought().set_line("in_transit", 'Y'));
    EXPECT_EQ(std::tie(in_transit.trnsit_qnt, in_transit.cl_qnt, in_transit.pur_qnt), std::tuple(10, 10, 0));
    const BatchRow taken_back = first(books.sale_return(party, "2025-06-10").line(zinc, 2, 30));
    EXPECT_EQ(std::tie(taken_back.s_ret_qnt, taken_back.cl_qnt, taken_back.pur_qnt), std::tuple(2, 2, 0));
    EXPECT_EQ(taken_back.s_ret_val, 60);

    EXPECT_EQ(first(bought().set("inv_stat", 'X')).p_rec_no, 0);
    EXPECT_EQ(first(bought().no_stock()).p_rec_no, 0);
    // Goods that came after the period stand at nothing received, for what was drawn on them before.
    const BatchRow later = first(bought().set("invrcvdt", "20250701"));
    EXPECT_EQ(std::tie(later.received_elsewhere, later.pur_qnt, later.cl_qnt), std::tuple(true, 0, 0));
    options.date_type = DateType::Invoiced;
    EXPECT_EQ(first(bought().set("invrcvdt", "20250701")).pur_qnt, 10);
}

TEST_F(Movements, TransferMovesStockBetweenGodownsWithoutAddingAny) {
    const int source = buy(zinc, "2025-05-01", 100, 20);
    const int depot = books.godown("DEPOT");
    books.transfer(depot, "2025-05-20").line(zinc, 10).from(source).save();
    books.transfer(depot, "2025-06-20").line(zinc, 30).from(source).save();

    const StatementRow all = item_row(zinc);
    EXPECT_EQ(std::tie(all.op_qnt, all.stk_in, all.stk_out, all.cl_qnt), std::tuple(100, 30, 30, 100));
    options.godown_no = depot;
    const StatementRow there = item_row(zinc);
    EXPECT_EQ(std::tie(there.op_qnt, there.stk_in, there.stk_out, there.cl_qnt), std::tuple(10, 30, 0, 40));
}

/// A transfer moves stock only between ends that are both counted. Of 100 bought, 10 go to the depot on a
/// line that moves no stock there, and 30 more of which 10 were drawn on no batch: the whole stock stays 100
/// (the 10 that went to no counted batch stayed where they were, and the 10 that came from no batch did not
/// arrive), the depot holds 20 and the source's godown sends out 20 and keeps 80, so that the two godowns
/// make the whole.
TEST_F(Movements, TransferCountsOnlyBetweenEndsThatAreBothCounted) {
    const int shop = books.godown("SHOP");
    const int source = books.purchase(supplier, "2025-05-01")
                           .line(zinc, 100, 20)
                           .batch("B1", "122027", 50)
                           .set_line("godown_no", shop)
                           .save()
                           .lines[0];
    const int depot = books.godown("DEPOT");
    const auto lost = books.transfer(depot, "2025-06-10").line(zinc, 10).from(source).save();
    company.db().exec("UPDATE purch1 SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {lost.batches[0]});
    const auto partly = books.transfer(depot, "2025-06-20").line(zinc, 30).from(source, 20).save();
    books.insert("c_order3",
                 {{"rec_type", 'T'}, {"s_rec_no", partly.lines[0]}, {"p_rec_no", 0}, {"quantity", 10}});

    const StatementRow all = item_row(zinc);
    EXPECT_EQ(std::tie(all.stk_in, all.stk_out, all.cl_qnt), std::tuple(20, 20, 100));
    options.godown_no = depot;
    const StatementRow there = item_row(zinc);
    EXPECT_EQ(std::tie(there.stk_in, there.cl_qnt), std::tuple(20, 20));
    options.godown_no = shop;
    const StatementRow here = item_row(zinc);
    EXPECT_EQ(std::tie(here.stk_out, here.cl_qnt), std::tuple(20, 80));
}

/// A godown move that was drawn on a batch of another GST rate than the batch it made counts in both rates'
/// statements, as a move to another godown counts in each godown's, so that the rates make the whole in
/// value as in quantity. Of 10 bought at GST 12% at 20 and 10 at GST 0% at 10, 4 are moved to the depot into
/// a batch on the first purchase's terms and drawn on the second: the whole holds 10 + 6 + 4 = 20, worth
/// 200 + 60 + 80 = 340. GST 12% holds 10 + 4 = 14 worth 280, and GST 0% 6 worth 60 (it kept all 10, worth
/// 100, and GST 12% 10 worth 200, which made 20 worth 300).
TEST_F(Movements, AGstRateCountsWhatMovedFromAnotherRatesBatch) {
    const auto bought = [&](int rate, Decimal cost) {
        return books.purchase(supplier, "2025-05-01")
            .line(zinc, 10, cost, Gst{rate})
            .batch("B1", "122027", 50)
            .save()
            .lines[0];
    };
    const int taxed = bought(12, 20);
    const int untaxed = bought(0, 10);
    const int line =
        books.transfer(books.godown("DEPOT"), "2025-06-20").line(zinc, 4).from(taxed).save().lines[0];
    company.db().exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'T' AND s_rec_no = ?",
                      {untaxed, line});

    const auto closing = [&](std::optional<Decimal> rate) {
        options.gst_per = rate;
        const StatementRow row = item_row(zinc);
        return std::tuple(row.cl_qnt, row.cl_value);
    };
    EXPECT_EQ(closing({}), std::tuple(20, 340));
    EXPECT_EQ(closing(12), std::tuple(14, 280));
    EXPECT_EQ(closing(0), std::tuple(6, 60));
}

/// On side B a godown move counts only between batches that side B holds, in a godown's statement as in the
/// whole, so that the godowns make the whole. 10 are bought into the shop on both sides and 5 on side A
/// alone; 4 of those 5 go to the depot on a move of both sides, and 3 of the 10 on a move of side A alone.
/// Another program gives the first move's batch a twin and the second's none. Side B holds 10, all in the
/// shop: the depot's batch was filled from goods that side B never had, and the 3 sent to a batch that side B
/// lacks stay where they were (the depot showed 4 and the shop 7, 11 in all).
/// Side A: shop 10 - 3 + 5 - 4 = 8, depot 7.
TEST_F(Movements, OnSideBAGodownCountsOnlyMovesBetweenBatchesOfTheSide) {
    const int shop = books.godown("SHOP");
    const int depot = books.godown("DEPOT");
    const auto bought = [&](int quantity, bool billed) {
        samples::Entry purchase = books.purchase(supplier, "2025-05-01");
        if (!billed)
            purchase.unbilled();
        return purchase.line(zinc, quantity, 20)
            .batch("B1", "122027", 50)
            .set_line("godown_no", shop)
            .save()
            .lines[0];
    };
    const int both = bought(10, true);
    const int side_a = bought(5, false);
    const samples::Saved into_side_b = books.transfer(depot, "2025-06-10").line(zinc, 4).from(side_a).save();
    const samples::Saved off_side_b =
        books.transfer(depot, "2025-06-20").unbilled().line(zinc, 3).from(both).save();
    // The moves' batches stay on the side of the goods that they drew; another program's moves may give
    // them a twin or not whatever those goods were.
    db::Connection& db = company.db();
    const auto made = [&](const samples::Saved& move) {
        return db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE tran_no = ?", {move.key});
    };
    const std::string columns =
        db.value<QString>(
              "SELECT GROUP_CONCAT(b.column_name) FROM information_schema.columns b JOIN information_schema.columns a "
              "ON a.table_schema = b.table_schema AND a.table_name = 'purch1' AND a.column_name = b.column_name "
              "WHERE b.table_schema = DATABASE() AND b.table_name = 'bpurch1'")
            .toStdString();
    db.exec("INSERT INTO bpurch1 (" + columns + ") SELECT " + columns + " FROM purch1 WHERE p_rec_no = ?",
            {made(into_side_b)});
    db.exec("DELETE FROM bpurch1 WHERE p_rec_no = ?", {made(off_side_b)});

    const auto closing = [&](Side side, int godown) {
        options.godown_no = godown;
        for (const StatementRow& row : stock_statement(company.year(side), of_everything()).items)
            if (row.item_code == zinc)
                return row.cl_qnt;
        return Decimal{};
    };
    EXPECT_EQ(std::tuple(closing(Side::B, 0), closing(Side::B, shop), closing(Side::B, depot)),
              std::tuple(10, 10, 0));
    EXPECT_EQ(std::tuple(closing(Side::A, 0), closing(Side::A, shop), closing(Side::A, depot)),
              std::tuple(15, 8, 7));
}

/// A godown move of goods that side B holds makes its batch on side B too, and side B's statement counts it
/// there: 10 bought on both sides and 4 moved to the depot in June. On each side the bought batch closes at
/// 6, the moved one at 4 and the item at 10, as written and after a rebuild, and side B's copy of the moved
/// batch holds the 4.
TEST_F(Movements, AMoveMakesItsBatchOnSideBWhereItsGoodsWere) {
    const int depot = books.godown("DEPOT");
    const int bought = buy(zinc, "2025-05-01", 10, 20);
    const int line = books.transfer(depot, "2025-06-10").line(zinc, 4).from(bought).save().lines[0];
    const int moved = company.db().value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    for (const bool rebuilt : {false, true}) {
        if (rebuilt)
            cor_stk(company.year(), {.lregen = true});
        for (const Side side : {Side::A, Side::B}) {
            SCOPED_TRACE(std::string(rebuilt ? "after a rebuild, " : "as written, ") +
                         (side == Side::A ? "side A" : "side B"));
            Decimal item;
            for (const StatementRow& row : statement(side).items)
                if (row.item_code == zinc)
                    item += row.cl_qnt;
            EXPECT_EQ(std::tuple(batch(bought, side).cl_qnt, batch(moved, side).cl_qnt, item),
                      std::tuple(6, 4, 10));
        }
        EXPECT_EQ(company.db().value<QString>("SELECT CONCAT_WS('|', stock, stock1) FROM bpurch1 WHERE "
                                              "p_rec_no = ?",
                                              {moved}),
                  "4.0000|4.0000");
    }
}

/// A godown's statement follows the goods of its own batches, as the whole statement does, so that the
/// godowns add up to it. A bill of the shop sells 3 of the depot's 5 in June: the depot closes at 2 and the
/// shop keeps its 10 (the depot kept 5, so the two made 15 of the whole 12). Then 4 goods that came into the
/// shop only in July were sent to the depot in June: the depot has them from the move's day, and the shop's
/// batch that they were drawn on stands at 4 below nothing until they come, as it would after a sale drawn on
/// it; so June closes where July opens, in each godown and in value. The whole stays 12: 10 + 2 + 4 - 4.
TEST_F(Movements, AGodownCountsWhatLeftItsOwnBatches) {
    const int shop = books.godown("SHOP");
    const int depot = books.godown("DEPOT");
    const auto bought = [&](int godown, const char* date, int quantity, const char* batch) {
        return books.purchase(supplier, date)
            .line(zinc, quantity, 20)
            .batch(batch, "122027", 50)
            .set_line("godown_no", godown)
            .save()
            .lines[0];
    };
    bought(shop, "2025-05-01", 10, "S1");
    const int kept = bought(depot, "2025-05-01", 5, "D1");
    sale(zinc, "2025-06-10", 3).set_line("godown_no", shop).from(kept).save();

    EXPECT_EQ(item_row(zinc).cl_qnt, 12);
    options.godown_no = depot;
    EXPECT_EQ(item_row(zinc).cl_qnt, 2);
    options.godown_no = shop;
    EXPECT_EQ(item_row(zinc).cl_qnt, 10);

    const int later = bought(shop, "2025-07-01", 4, "S2");
    books.transfer(depot, "2025-06-20").line(zinc, 4).from(later).save();
    options.godown_no = 0;
    EXPECT_EQ(item_row(zinc).cl_qnt, 12);
    // At 20 each: S1 200, D1 40, the goods moved 80; S2 below nothing is worth nothing.
    EXPECT_EQ(item_row(zinc).cl_value, 320);
    options.godown_no = depot;
    EXPECT_EQ(item_row(zinc).cl_qnt, 6);
    options.godown_no = shop;
    EXPECT_EQ(item_row(zinc).cl_qnt, 6);

    options.period = {day("2025-07-01"), day("2025-07-31")};
    options.godown_no = 0;
    const StatementRow july = item_row(zinc);
    EXPECT_EQ(std::tie(july.op_qnt, july.op_value, july.cl_qnt), std::tuple(12, 320, 16));
    options.godown_no = depot;
    EXPECT_EQ(item_row(zinc).op_qnt, 6);
    options.godown_no = shop;
    const StatementRow shop_july = item_row(zinc);
    EXPECT_EQ(std::tie(shop_july.op_qnt, shop_july.cl_qnt), std::tuple(6, 10));
}

/// A branch's statement counts what its bills drew on another branch's goods, and nothing of the other
/// branch's own moves. Branch 1 buys 10 and sends 4 to its depot; branch 2 buys 5 and sells 3 of branch 1's
/// goods in June: branch 2 closes at 2, branch 1 at 10, and the two make the whole 12.
TEST_F(Movements, ABranchCountsWhatItDrewOnAnotherBranchsGoods) {
    const int elsewhere = books.purchase(supplier, "2025-05-01")
                              .branch(1)
                              .line(zinc, 10, 20)
                              .batch("B1", "122027", 50)
                              .save()
                              .lines[0];
    books.transfer(books.godown("DEPOT"), "2025-05-10").branch(1).line(zinc, 4).from(elsewhere).save();
    books.purchase(supplier, "2025-05-02").branch(2).line(zinc, 5, 20).batch("B2", "122027", 50).save();
    sale(zinc, "2025-06-10", 3).branch(2).from(elsewhere).save();

    EXPECT_EQ(item_row(zinc).cl_qnt, 12);
    options.br_code = 1;
    EXPECT_EQ(item_row(zinc).cl_qnt, 10);
    options.br_code = 2;
    const StatementRow branch_2 = item_row(zinc);
    EXPECT_EQ(std::tie(branch_2.op_qnt, branch_2.sl_qnt, branch_2.stk_out, branch_2.cl_qnt),
              std::tuple(5, 3, 0, 2));
}

/// A godown move between the batches of two branches counts in the branch of the move, on both its ends, as
/// its sales do, so that each batch of the branches adds up to the whole's. Branch 1 carries 10 of an old
/// batch; on 05/06 branch 2 moves 4 of them to its depot and sells 3 there on 10/06. In June the whole moves
/// 4 out of the old batch and into the depot's: the old batch closes at 6, the depot's at 1, the item at 7.
/// Branch 1 keeps the old batch at 10; branch 2 moves the 4 out of it (at nothing received, so -4) and into
/// its depot, which closes at 1: 10 - 4 = 6 and 0 + 1 = 1, and each branch's item moves 4 in and out or
/// nothing, as the whole's 4. (Branch 2 kept no goods moved in, and its old batch nothing moved out.)
TEST_F(Movements, AMoveBetweenTwoBranchesCountsInTheBranchOfTheMove) {
    const int old =
        books.opening_stock().branch(1).line(zinc, 10, 20).batch("OLD", "122027", 50).save().lines[0];
    const int move =
        books.transfer(books.godown("DEPOT"), "2025-06-05").branch(2).line(zinc, 4).from(old).save().lines[0];
    const int moved = company.db().value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {move});
    sale(zinc, "2025-06-10", 3).branch(2).from(moved).save();

    struct Case {
        int branch;
        Decimal old_out, old_closing, moved_in, moved_closing, item_in, item_out, item_closing;
    };
    const Case cases[] = {
        {0, 4, 6, 4, 1, 4, 4, 7},
        {1, 0, 10, 0, 0, 0, 0, 10},
        {2, 4, -4, 4, 1, 4, 4, -3},
    };
    for (const Case& wanted : cases) {
        options.br_code = wanted.branch;
        const BatchRow old_row = batch(old);
        const BatchRow moved_row = batch(moved);
        const StatementRow item = item_row(zinc);
        EXPECT_EQ(std::tie(old_row.stk_out, old_row.cl_qnt, moved_row.stk_in, moved_row.cl_qnt, item.stk_in,
                           item.stk_out, item.cl_qnt),
                  std::tie(wanted.old_out, wanted.old_closing, wanted.moved_in, wanted.moved_closing,
                           wanted.item_in, wanted.item_out, wanted.item_closing))
            << "branch " << wanted.branch;
    }
}

/// Goods taken back on side A alone come back into a batch without a twin: 10 bought on both sides and 2
/// taken back in June on side A alone leave side A at 12, and side B's batches, its item totals and its
/// statement read with side A's sales at 10; its statement of its own documents counts the return, whose
/// table serves both sides, at 12, as its goods ledger does.
TEST_F(Movements, GoodsTakenBackOnOneSideCountInSideBsBatchesByTheirTwin) {
    buy(zinc, "2025-05-01", 10, 20);
    books.sale_return(party, "2025-06-10").line(zinc, 2, 30).unbilled().save();

    const auto closing = [&](Side side) {
        Decimal closing;
        for (const StatementRow& row : statement(side).items)
            if (row.item_code == zinc)
                closing += row.cl_qnt;
        return closing;
    };
    db::Connection& db = company.db();
    const Decimal side_b_total =
        db.value<Decimal>("SELECT bstock_qnt FROM product1 WHERE item_code = ?", {zinc});
    EXPECT_EQ(std::tuple(closing(Side::A), closing(Side::B), side_b_total), std::tuple(12, 10, 10));
    db.exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    EXPECT_EQ(std::tuple(closing(Side::A), closing(Side::B)), std::tuple(12, 12));
}

/// A cancelled return gives nothing back: 60 bought, 4 sold in June and 2 of them returned on a note that was
/// then cancelled leave 56.
TEST_F(Movements, ACancelledSaleReturnGivesNothingBack) {
    const int key = buy(zinc, "2025-05-01", 60, 20);
    const int sold = sale(zinc, "2025-06-10", 4).from(key).save().lines[0];
    const int note = books.insert("return1", {{"salepur", 'S'}, {"date", "20250615"}, {"status", 'X'}});
    books.insert("return2", {{"return_no", note},
                             {"item_code", zinc},
                             {"sp_rec_no", sold},
                             {"ccode", TestCompany::ccode},
                             {"quantity", 2},
                             {"prd_amt", "60.00"}});

    const BatchRow row = batch(key);
    EXPECT_EQ(std::tie(row.s_ret_qnt, row.cl_qnt), std::tuple(0, 56));
}

/// Goods brought back broken go to the broken stock, not into the batch they were sold from, and like a
/// customer's breakage are no sale return: 60 bought, 4 sold and 2 of them back broken leave 56, with nothing
/// taken back and no value of returns.
TEST_F(Movements, GoodsBroughtBackBrokenGoIntoNoBatch) {
    const int key = buy(zinc, "2025-05-01", 60, 20);
    const int sold = sale(zinc, "2025-06-10", 4).from(key).save().lines[0];
    const int note = books.insert("return1", {{"salepur", 'S'}, {"date", "20250615"}});
    books.insert("return2", {{"return_no", note},
                             {"salepur", 'B'},
                             {"item_code", zinc},
                             {"sp_rec_no", sold},
                             {"ccode", TestCompany::ccode},
                             {"quantity", 2},
                             {"prd_amt", "60.00"}});

    const BatchRow row = batch(key);
    EXPECT_EQ(std::tie(row.s_ret_qnt, row.cl_qnt, row.s_ret_val), std::tuple(0, 56, 0));
}

TEST_F(Movements, LineOnTwoBatchesSharesOutItsCasesFreeGoodsValueAndReturn) {
    const int small = buy(zinc, "2025-05-01", 50, 20);
    const int large = buy(zinc, "2025-05-01", 50, 20, "B2");
    const auto bill =
        sale(zinc, "2025-06-10", 8).free(4).set_line("case_qnt", 4).from(small, 3).from(large, 9).save();
    const int note = books.insert("return1", {{"salepur", 'S'}, {"date", "20250615"}});
    for (const int ccode : {TestCompany::ccode, TestCompany::ccode + 1})
        books.insert("return2", {{"return_no", note},
                                 {"item_code", zinc},
                                 {"sp_rec_no", bill.lines[0]},
                                 {"ccode", ccode},
                                 {"quantity", 3},
                                 {"free", "1"},
                                 {"prd_amt", "90.00"}});

    const BatchRow row = batch(small);
    EXPECT_EQ(std::tie(row.sl_qnt, row.sl_qnt2, row.free_qnt, row.sl_value), std::tuple(3, 1, 1, 60));
    EXPECT_EQ(std::tie(row.s_ret_qnt, row.s_ret_val, row.cl_qnt), std::tuple(1, 22.5_d, 48));
    EXPECT_EQ(batch(large).cl_qnt, 44);
}

TEST_F(Movements, SaleReturnGivesBackItsBoxesAndLooseUnitsUnlessItLeavesTheStockAlone) {
    const int key = buy(zinc, "2025-05-01", 100, 20);
    const int sold = sale(zinc, "2025-06-10", 10).from(key).save().lines[0];
    const int note = books.insert("return1", {{"salepur", 'S'}, {"date", "20250615"}, {"retail", 'Y'}});
    for (const char not_ef_stk : {'N', 'Y'})
        books.insert("return2", {{"return_no", note},
                                 {"item_code", zinc},
                                 {"sp_rec_no", sold},
                                 {"ccode", TestCompany::ccode},
                                 {"not_ef_stk", not_ef_stk},
                                 {"boxsize", 10},
                                 {"case_qnt", 2},
                                 {"quantity", 5},
                                 {"prd_amt", "75.00"}});

    const BatchRow row = batch(key);
    EXPECT_EQ(std::tie(row.s_ret_qnt, row.cl_qnt, row.s_ret_val), std::tuple(2.5_d, 92.5_d, 150));
}

TEST_F(Movements, StripSoldTabletByTabletLeavesNoSpeck) {
    const int tabs = books.item("Tabs", {{"under", maker}, {"boxsize", 3}});
    const int key = buy(tabs, "2025-05-01", 1, 30);
    sale(tabs, "2025-06-10", 1).retail().from(key).save();
    sale(tabs, "2025-06-11", 1).retail().from(key).save();
    books.purchase_return(supplier, "2025-06-12").line(tabs, 1, 30).retail().from(key).save();

    EXPECT_EQ(batch(key).sl_qnt.round(3), 0.667_d);
    EXPECT_EQ(batch(key).cl_qnt, 0);
}

TEST_F(Movements, PartyLeftOutOfOrdersCountsInValueOnly) {
    const int key = buy(zinc, "2025-05-01", 100, 20);
    books.sale(books.customer("Own Shop", {{"not_in_order", '1'}}), "2025-06-10")
        .line(zinc, 10, 30)
        .from(key)
        .save();

    // Not sold in the period's figures, but gone from the batch: 100 less 10.
    const BatchRow row = batch(key);
    EXPECT_EQ(std::tie(row.sl_qnt, row.cl_qnt, row.sl_value), std::tuple(0, 90, 300));
}

TEST_F(Movements, BilledSideHasItsOwnBatchesAndBySettingItsOwnSales) {
    const int billed = buy(zinc, "2025-05-01", 100, 20);
    const int unbilled = books.purchase(supplier, "2025-05-01").line(zinc, 5, 20).unbilled().save().lines[0];
    sale(zinc, "2025-06-10", 10).from(billed).unbilled().save();

    EXPECT_EQ(batch(unbilled, Side::B).p_rec_no, 0);
    EXPECT_EQ(batch(billed, Side::B).cl_qnt, 90);
    company.db().exec("UPDATE oth_setting SET tk_sl_from_bsl_in_stkrpt_in_bmode = 'Y'");
    EXPECT_EQ(batch(billed, Side::B).cl_qnt, 100);
}

/// Goods taken back in loose units bear their tax over all they brought back. A retail return of 1 box and 5
/// loose units, 10 to a box, at 100 a box with GST 12%: 150 and 18 of tax over 1.5 boxes, 100 and 12 a box.
/// With tax they come back worth 1.5 x 112 = 168, what the customer is credited, and 5 loose units alone
/// 0.5 x 112 = 56 (the tax was shared over the whole boxes alone: 177, and nothing for the loose units).
TEST_F(Movements, GoodsTakenBackInLooseUnitsBearTheirTaxOverAllTheyBroughtBack) {
    company.db().exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
    const auto returned = [&](const char* date, int boxes) {
        books.sale_return(party, date)
            .retail()
            .line(zinc, 5, 100, Gst{12})
            .set_line("case_qnt", boxes)
            .save();
    };
    returned("2025-06-05", 1);
    const auto values = [&] {
        std::vector<std::string> held;
        for (const BatchRow& batch : batch_stock(company.year(), of_everything()))
            held.push_back(batch.s_ret_val.round(2).std_text());
        return held;
    };
    options.with_tax = true;
    EXPECT_THAT(values(), testing::ElementsAre("168"));
    returned("2025-06-06", 0);
    EXPECT_THAT(values(), testing::ElementsAre("168", "56"));
    options.with_tax = false;
    EXPECT_THAT(values(), testing::ElementsAre("150", "50"));
}

/// VAT charged on the printed price cannot be claimed back, so a line's flat rate already holds it, whether
/// the line or its bill says that the VAT is on the MRP. 10 at 20 with VAT of 25: on the MRP the flat rate is
/// 22.5 and the closing with tax 10 x 22.5 = 225, on the line or on the bill alike (the bill's said 250, the
/// VAT counted twice); on the rate the flat rate is 20 and the VAT is added, 10 x (20 + 2.5) = 225.
TEST_F(Movements, VatOnTheMrpIsInTheCostWhetherTheLineOrItsBillSaysSo) {
    const auto bought = [&](char line_vat_on, char bill_vat_on, const char* flat_rate) {
        const samples::Saved saved = books.purchase(supplier, "2025-05-01")
                                         .line(zinc, 10, 20, samples::Vat{"12.5"})
                                         .batch("B1", "", 50)
                                         .save();
        company.db().exec("UPDATE purchase SET vat_on = ? WHERE pno = ?", {QString(bill_vat_on), saved.key});
        company.db().exec(
            "UPDATE purch1 SET vat_on = ?, vat_amt = 25, cst_amt = 0, igst_amt = 0, flat_rate = ? WHERE pno = ?",
            {QString(line_vat_on), flat_rate, saved.key});
        return saved.lines[0];
    };
    const int on_the_line = bought('M', 'R', "22.5000000");
    const int on_the_bill = bought(' ', 'M', "22.5000000");
    const int on_the_rate = bought('R', 'R', "20.0000000");
    options.with_tax = true;
    for (const int line : {on_the_line, on_the_bill, on_the_rate}) {
        const BatchRow held = batch(line);
        EXPECT_EQ((held.flat_rate * held.cl_qnt).round(2), 225) << line;
    }
}

// The CST that a line's CST percent charges is in its cost (10 at 20 with 2%: 204, cost 20.4), and a
// statement with tax does not add it again; a CST or CGST amount on a line of no CST percent stands beside
// the cost, whether or not the line's VAT is on the printed price.
TEST_F(Movements, CstChargedByTheLinesPercentIsInTheCost) {
    const auto bought = [&](const char* vat_on, const char* cst, const char* flat_rate) {
        const samples::Saved saved =
            books.purchase(supplier, "2025-05-01").line(zinc, 10, 20).batch("B1", "", 50).save();
        company.db().exec("UPDATE purch1 SET vat_on = ?, vat_amt = 0, cst = ?, cst_amt = 4, igst_amt = 0, "
                          "flat_rate = ? WHERE pno = ?",
                          {QString(vat_on), QString(cst), flat_rate, saved.key});
        return saved.lines[0];
    };
    const int charged = bought("R", "2", "20.4000000"); // was 208
    const int beside = bought("R", "0", "20.0000000");  // 204 either way
    const int on_mrp = bought("M", "0", "20.0000000");  // was 200
    options.with_tax = true;
    for (const int line : {charged, beside, on_mrp}) {
        const BatchRow held = batch(line);
        EXPECT_EQ((held.flat_rate * held.cl_qnt).round(2), 204) << line;
    }
}

TEST_F(Movements, OptionsNarrowAndValue) {
    const int key = books.purchase(supplier, "2025-05-01")
                        .line(zinc, 10, 20, Gst{10})
                        .batch("B1", "", 50)
                        .branch(2)
                        .save()
                        .lines[0];
    books.sale(party, "2025-06-10").line(zinc, 2, 30, Gst{10}).from(key).branch(2).save();
    const StatementOptions plain = options;
    const auto with = [&](void (*change)(StatementOptions&)) {
        options = plain;
        change(options);
        return item_row(zinc);
    };

    EXPECT_EQ(with([](auto& o) { o.br_code = 2, o.gst_per = 10, o.inv_type = InvoiceType::OnRate; }).cl_value,
              160);
    EXPECT_EQ(with([](auto& o) { o.br_code = 1; }).cl_qnt, 0);
    EXPECT_EQ(with([](auto& o) { o.gst_per = 5; }).cl_qnt, 0);
    EXPECT_EQ(with([](auto& o) { o.inv_type = InvoiceType::OnMrp; }).cl_qnt, 0);
    EXPECT_EQ(with([](auto& o) { o.with_tax = true; }).cl_value, 176);
    EXPECT_EQ(with([](auto& o) { o.with_tax = true; }).sl_value, 66);
    EXPECT_EQ(with([](auto& o) { o.sl_val_on = SaleValueBasis::Cost; }).sl_value, 40);
    EXPECT_EQ(with([](auto& o) { o.sl_val_on = SaleValueBasis::Mrp; }).sl_value, 100);
    EXPECT_EQ(with([](auto& o) { o.valuation = ValuationBasis::Mrp; }).cl_value, 400);
    const StatementRow raised = with([](auto& o) { o.change_percent = 10; });
    EXPECT_EQ(std::tie(raised.op_value, raised.cl_value), std::tuple(200, 176));
}

TEST_F(Movements, OneCompanyListedTwiceAmongManyItemsCountsOnce) {
    for (const char* other : {"A", "B", "C", "D", "E"})
        buy(books.item(other), "2025-05-01", 1, 1);
    const int key = buy(zinc, "2025-05-01", 100, 20);
    sale(zinc, "2025-06-10", 10).from(key).save();

    options.companies = {{maker, "Veda"}, {maker, "Its alias"}};
    const auto rows = batch_stock(company.year(), options);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tie(rows[0].compname, rows[0].cl_qnt), std::tuple("Veda", 90));
}

TEST_F(Movements, SeesTheCallersTransactionAndStopsAtAFailedStep) {
    {
        const db::Transaction unsaved(company.db());
        EXPECT_EQ(batch(buy(zinc, "2025-05-01", 100, 20)).cl_qnt, 100);
    }
    EXPECT_EQ(item_row(zinc).cl_qnt, 0);

    company.db().exec("RENAME TABLE c_order1 TO lost");
    EXPECT_THAT([&] { statement(); }, testing::ThrowsMessage<Failure>(testing::EndsWith("doesn't exist /7")));
}

TEST(WholeYear, EveryBatchClosesOnTheStockThatTheTriggersKept) {
    TestCompany company;
    samples::make_small_year(company.db());
    const auto batches =
        batch_stock(company.year(), {{day("2025-10-01"), day("2026-03-31")}, all_companies(company.db())});

    EXPECT_GT(batches.size(), 20u);
    for (const BatchRow& batch : batches) {
        const auto kept =
            company.db().value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch.p_rec_no});
        EXPECT_EQ(batch.cl_qnt.round(2), kept.round(2)) << batch.p_rec_no;
        EXPECT_EQ((batch.op_qnt + batch.inward() - batch.outward()).round(2), kept.round(2))
            << batch.p_rec_no;
    }
}

/// A line in transit is in transit whole, as its batch holds it: 10 bought with 5 loose units in boxes of 10,
/// 3 of them received short, put in transit, are 10 + 0.5 − 3 = 7.5 in transit and at the close, none in
/// hand; a carried line of 8 with 5 loose units in transit is 8.5 in transit and in hand none; the item's row
/// closes at 16, all in transit, and what it holds in hand is worth nothing. Before, the loose units and the
/// shortage stood in hand: 10 in transit, 7.5 − 10 = −2.5 in hand; 8 in transit, 0.5 in hand.
TEST_F(Movements, GoodsInTransitAreInTransitWithTheirLooseUnitsLessWhatCameShort) {
    const BatchRow bought = batch(books.purchase(supplier, "2025-06-10")
                                      .line(zinc, 10, 20)
                                      .set_line("l_qnt", 5)
                                      .set_line("boxsize", 10)
                                      .set_line("short_qnt", "3")
                                      .set_line("in_transit", 'Y')
                                      .save()
                                      .batches.at(0));
    EXPECT_EQ(std::tie(bought.trnsit_qnt, bought.cl_qnt, bought.pur_qnt), std::tuple(7.5_d, 7.5_d, 0));
    EXPECT_EQ(bought.cl_qnt - bought.trnsit_qnt, 0);

    const BatchRow carried = batch(books.opening_stock()
                                       .line(zinc, 8, 15)
                                       .set_line("l_qnt", 5)
                                       .set_line("boxsize", 10)
                                       .set_line("in_transit", 'Y')
                                       .save()
                                       .batches.at(0));
    EXPECT_EQ(std::tie(carried.trnsit_qnt, carried.cl_qnt, carried.op_qnt), std::tuple(8.5_d, 8.5_d, 8.5_d));
    EXPECT_EQ(carried.cl_qnt - carried.trnsit_qnt, 0);

    // The statement's row of the item: 7.5 + 8.5 = 16 at the close, all in transit, none in hand and worth
    // nothing in hand.
    const StatementRow item = item_row(zinc);
    EXPECT_EQ(std::tie(item.cl_qnt, item.trnsit_qnt), std::tuple(16, 16));
    EXPECT_EQ(item.phys_qnt(), 0);
    EXPECT_NE(item.cl_value, 0);
    EXPECT_EQ(item.phys_val(), 0);
}

/// Goods moved into a batch that another program then puts in transit stand in the closing whole, as a
/// purchase in transit does, and so in the opening of a later period, where the closing of the day before has
/// them: 100 of B1 bought on 01/05, 10 moved to the depot on 20/05 and the moved batch put in transit. May
/// closes at 90 + 10 = 100; June opens the moved batch at 10, all in transit, none of it come in before, and
/// the item at 100, and closes it at 100. (June opened the moved batch at nothing and the item at 90.)
TEST_F(Movements, GoodsMovedIntoABatchPutInTransitOpenALaterPeriodWhereTheyClosedTheDayBefore) {
    const int source = buy(zinc, "2025-05-01", 100, 20);
    const int depot = books.godown("DEPOT");
    const int moved = books.transfer(depot, "2025-05-20").line(zinc, 10).from(source).save().batches.at(0);
    company.db().exec("UPDATE purch1 SET in_transit = 'Y' WHERE p_rec_no = ?", {moved});

    options.period = {day("2025-05-01"), day("2025-05-31")};
    EXPECT_EQ(item_row(zinc).cl_qnt, 100);
    options.period = {day("2025-06-01"), day("2025-06-30")};
    const BatchRow there = batch(moved);
    EXPECT_EQ(std::tie(there.op_qnt, there.trnsit_qnt, there.stk_in_bef, there.stk_in, there.cl_qnt),
              std::tuple(10, 10, 0, 0, 10));
    const BatchRow kept = batch(source);
    EXPECT_EQ(std::tie(kept.op_qnt, kept.cl_qnt), std::tuple(90, 90));
    const StatementRow item = item_row(zinc);
    EXPECT_EQ(std::tie(item.op_qnt, item.trnsit_qnt, item.cl_qnt), std::tuple(100, 10, 100));
}

} // namespace
} // namespace stock
