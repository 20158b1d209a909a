/*
 * Writes small sets of bills, returns, purchases and orders through the books helper, builds a
 * statement from chosen criteria, and compares its rows with figures worked out by hand. Detail
 * rows land in tsldtl and product rows in tprsmr; later tests also read the party, bill, month and
 * summary levels drawn from the same statement. The books and the side shown are shared state of
 * the fixture, so a test sets both before it builds. Direct SQL updates stand for what another
 * program writes, or switch a company setting on between two builds.
 */
#include "salesstmt/levels.h"
#include "salesstmt/month_wise.h"
#include "salesstmt/product_summaries.h"
#include "stock/rebuild/stock_rebuild.h"
#include "tests/salesstmt/statement_fixture.h"

#include <map>
#include <numeric>

namespace salesstmt {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Build = StatementFixture;

/// A sale line whose stored amounts are given, so that its value can be worked out by hand.
samples::Entry& with_amounts(samples::Entry& entry) {
    // Sets the amounts on the entry that is passed in and returns that same entry, so the caller
    // can chain further fields and must call save itself. The parameter is a non-const reference,
    // so the entry has to sit in a named variable first. The charge of 0.5 is per unit and counts
    // only through the line's tot_qnt.
    return entry.set_line("prd_amt", "200.00")
        .set_line("disc_per_amt", "20.00")
        .set_line("scm_amt", "5.00")
        .set_line("disc_amt", "3")
        .set_line("vat_amt", "10.80")
        .set_line("cst_amt", "10.80")
        .set_line("igst_amt", "0")
        .set_line("ad_chr_per_u", "0.5");
}

TEST_F(Build, ASaleLineIsValuedByItsStoredAmounts) {
    auto sale = books.sale(party, "2025-05-10").line(iron, 11, 20);
    // The rate is not taken from the 20 given to line() alone: the stored sale_price of 220 over
    // 11 units gives the srate of 20 checked below.
    with_amounts(sale).set_line("tot_qnt", "11").set_line("sale_price", "220").save();

    Criteria criteria = criteria_of(Mode::Sale);
    const Statement statement = build(criteria);
    ASSERT_EQ(statement.tsldtl.size(), 1u);
    const DetailRow& line = statement.tsldtl.front();
    // 200 + 10.80 + 10.80 - 20 - 5 - 3 + 11 x 0.5
    EXPECT_EQ(line.value, 199.10_d);
    EXPECT_EQ(line.qnt, 11);
    EXPECT_EQ(line.srate, 20);
    EXPECT_EQ(line.ledname, "Asha Medicals");
    EXPECT_EQ(line.city_name, "Kollam");
    EXPECT_EQ(line.address, "Main Road");
    EXPECT_EQ(line.com_nm_cd, "VDA");
    EXPECT_EQ(line.tran_type, 'S');
    EXPECT_EQ(line.s_rec_no().front(), 'S');
    EXPECT_EQ(line.date, day("2025-05-10"));

    // Without tax the two amounts of 10.80 are no longer added: 199.10 - 21.60 = 177.50. The
    // discounts and the charge per unit still count.
    criteria.options.without_tax = true;
    EXPECT_EQ(build(criteria).tsldtl.front().value, 177.50_d);
    // The setting is read when the statement is built, so the same saved bill gives another value:
    // the scheme's 5 is not deducted any more, 177.50 + 5 = 182.50.
    run("UPDATE ac_dbf SET prod_sl_stmt_wo_scm = 'Y'");
    EXPECT_EQ(build(criteria).tsldtl.front().value, 182.50_d) << "the scheme stays in the value";
}

// Two ways of giving free goods meet here. The first bill has 2 free units beside 10 sold, and
// tot_qnt 12 holds both. The second stores the terms of an offer, 10 and 1, from which the free
// share of its 11 units is worked out.
TEST_F(Build, FreeGoodsAndRatesFollowTheFormulas) {
    books.sale(party, "2025-05-10").line(iron, 10, 20).free(2).set_line("tot_qnt", "12").save();
    books.sale(party, "2025-05-11")
        .line(iron, 10, 20)
        .set_line("free", "10")
        .set_line("deal", "1")
        .set_line("tot_qnt", "11")
        .set_line("sale_price", "500")
        .set_line("rate_of", "C")
        .set_line("casesize", "5")
        .save();

    // The rows are read by index below, which holds because the bills stand on two following days
    // and the statement lists the earlier one first.
    const Statement statement = build(criteria_of(Mode::Sale));
    ASSERT_EQ(statement.tsldtl.size(), 2u);
    EXPECT_EQ(statement.tsldtl[0].free_qnt, 2);
    EXPECT_EQ(statement.tsldtl[0].qnt, 12);
    EXPECT_EQ(statement.tsldtl[1].free_qnt, 1) << "11 x 1 / (10 + 1)";
    EXPECT_EQ(statement.tsldtl[1].srate, 10) << "500 by the case of 5, then by 10";
}

// Zinc has ten units to a pack. A retail line counts in units, so 25 are 2.5 packs: qnt2 holds all
// the units, qnt3 the whole packs and qnt4 the units beyond them. A line that is not retail counts
// in packs, so its 1 gives 10 in qnt2 and nothing in qnt4.
TEST_F(Build, RetailSalesCountStripsAndLooseUnits) {
    books.sale(party, "2025-05-10").retail().line(zinc, 25, 2).set_line("tot_qnt", "25").save();
    books.sale(party, "2025-05-11").line(zinc, 1, 20).set_line("tot_qnt", "1").save();

    const Statement statement = build(criteria_of(Mode::Sale));
    ASSERT_EQ(statement.tsldtl.size(), 2u);
    const DetailRow& retail = statement.tsldtl[0];
    EXPECT_EQ(retail.qnt, 2.5_d);
    EXPECT_EQ(retail.qnt2, 25);
    EXPECT_EQ(retail.qnt3, 2);
    EXPECT_EQ(retail.qnt4, 5);
    const DetailRow& packs = statement.tsldtl[1];
    EXPECT_EQ(packs.qnt3, 1);
    EXPECT_EQ(packs.qnt4, 0);
    EXPECT_EQ(packs.qnt2, 10);
    // One retail bill among the statement's sales is enough to set this flag; the second bill here
    // is not retail.
    EXPECT_TRUE(statement.retail);

    // The product row adds up both bills: 25 + 10 = 35 units, which are 3 whole packs and 5 units,
    // or 3.5 packs.
    const ProductRow* summary = product(statement, zinc);
    ASSERT_NE(summary, nullptr);
    // Whole packs stand padded before the point and loose units in three digits after it, so 3
    // packs and 5 units read 3.005. This is a text of two counts, not the decimal quantity, which
    // is 3.5.
    EXPECT_EQ(summary->str_los, "   3.005");
    EXPECT_EQ(summary->qnt2, 35);
    EXPECT_EQ(summary->qnt3, 3);
    EXPECT_EQ(summary->qnt4, 5);
    EXPECT_EQ(summary->qnt, 3.5_d);
}

TEST_F(Build, ReturnsCountTheirPacksAsSalesDoAndACancelledReturnTakesNothingBack) {
    // Ten units a pack: 2 boxes and 6 units sold are 2.6 packs, their total units counting the boxes; 1 box
    // and 4 units taken back, which the return keeps apart, are 1.4, whatever unit the line names: loose
    // units take no case size (with cases of 5 they were 1 + 4 x 5 / 10 = 3).
    books.sale(party, "2025-05-10")
        .retail()
        .line(zinc, 6, 2)
        .set_line("tot_qnt", "26")
        .set_line("case_qnt", 2)
        .save();
    books.sale_return(party, "2025-05-12")
        .retail()
        .line(zinc, 4, 2)
        .set_line("case_qnt", 1)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "5")
        .save();
    // Packs taken back in cases of 5: 2 cases and 1 free are 11 packs.
    books.sale_return(party, "2025-05-13")
        .line(zinc, 2, 100)
        .free(1)
        .set_line("qnt_unit", "C")
        .set_line("casesize", "5")
        .save();
    // The cancelled return of 3 packs must leave no row at all. If it counted, ret_qnt of the
    // product would be 15.4 instead of 12.4.
    books.cancel(books.sale_return(party, "2025-05-14").line(zinc, 3, 20).save());

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    // Each row is turned into one text of its kind, qnt, ret_qnt, qnt2, qnt3 and qnt4, so that a
    // single comparison covers the whole row and a failure shows every figure. Return rows leave
    // the unit and pack counts at 0.
    std::vector<std::string> rows;
    for (const DetailRow* row : lines_of(statement, zinc))
        rows.push_back(std::string(1, row->tran_type) + " " + row->qnt.std_text() + " " +
                       row->ret_qnt.std_text() + " " + row->qnt2.std_text() + " " + row->qnt3.std_text() +
                       " " + row->qnt4.std_text());
    EXPECT_THAT(rows, testing::UnorderedElementsAre("S 2.6 0 26 2 6", "R 0 1.4 0 0 0", "R 0 11 0 0 0"));
    const ProductRow* summary = product(statement, zinc);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->qnt, 2.6_d);
    // The two live returns together: 1.4 + 11 = 12.4. They stay apart from qnt and are not netted
    // from it here.
    EXPECT_EQ(summary->ret_qnt, 12.4_d);
}

/// Broken goods beside a bill made retail after them, on a return that is not retail, are packs, as the
/// broken stock counts them: 4 broken beside a bill of 3, ten units a pack, are 4 packs (0.4 before), while
/// goods taken back beside it follow the bill and are loose units, 5 of them half a pack.
TEST_F(Build, BrokenGoodsBesideABillMadeRetailCountAsTheBrokenStockCountsThem) {
    // In this chain returned() and broken() mark the line just before them, so the bill sells 3,
    // takes back 4 broken and takes back 5 whole. One save writes the bill together with what came
    // back on it.
    const samples::Saved bill = books.sale(party, "2025-05-10")
                                    .line(zinc, 3, 20)
                                    .line(zinc, 4, 2)
                                    .returned()
                                    .broken()
                                    .line(zinc, 5, 2)
                                    .returned()
                                    .save();
    // The bill becomes retail only after it is saved, and the returns marked J lose their retail
    // mark. The marks of bill and return now disagree, and the two returned lines have to be read
    // by different ones.
    run("UPDATE c_order SET sale_type = 'R' WHERE order_no = " + std::to_string(bill.key));
    run("UPDATE return1 SET retail = '' WHERE salepur = 'J'");
    // The updates above bypass the books, so the stored stock must be rebuilt before it is read.
    // Without this step the last check would compare the statement with a broken stock worked out
    // before the marks changed.
    stock::cor_stk(company.year(), {.lregen = true});

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    std::vector<std::string> returned;
    for (const DetailRow* row : lines_of(statement, zinc))
        if (row->tran_type == 'R')
            returned.push_back(row->ret_qnt.std_text());
    // The 4 broken stay 4 packs by their return's own mark, while the 5 follow the retail bill: 5
    // / 10 = 0.5.
    EXPECT_THAT(returned, testing::UnorderedElementsAre("4", "0.5"));
    EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {zinc}), 4);
}

/// Goods returned on a bill are part of it: a bill of 3 with 2 returned and 1 brought back broken on it,
/// which another program cancels by its mark, sells and takes back nothing; a live bill of 5 with 1 returned
/// on it and a return of 4 of its own still count.
TEST_F(Build, GoodsReturnedOnACancelledBillAreLeftOutWithIt) {
    const samples::Saved cancelled = books.sale(party, "2025-05-10")
                                         .line(zinc, 3, 20)
                                         .line(zinc, 2, 20)
                                         .returned()
                                         .line(zinc, 1, 20)
                                         .returned()
                                         .broken()
                                         .save();
    books.sale(party, "2025-05-11").line(zinc, 5, 20).line(zinc, 1, 20).returned().save();
    books.sale_return(party, "2025-05-12").line(zinc, 4, 20).save();
    // Only the bill's header gets the mark; nothing is written to the returns made with it. The
    // build therefore has to look from a returned line to its bill to know that the line is void.
    run("UPDATE c_order SET bil_status = 'X' WHERE order_no = " + std::to_string(cancelled.key));

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    std::vector<std::string> rows;
    for (const DetailRow* row : lines_of(statement, zinc))
        rows.push_back(std::string(1, row->tran_type) + " " + row->qnt.std_text() + " " +
                       row->ret_qnt.std_text());
    // Sold 5, 1 returned on that live bill, and 4 from the separate return. The 3, the 2 and the
    // broken 1 of the cancelled bill appear nowhere.
    EXPECT_THAT(rows, testing::UnorderedElementsAre("S 5 0", "R 0 1", "R 0 4"));
}

// Three bills of the same item differ in sale_type and in quantity, so the one quantity left, 3,
// also tells which bill was taken.
TEST_F(Build, TheSaleStatementCountsNoStockIssueAndNoBillLendingCash) {
    books.sale(party, "2025-05-10").line(iron, 3, 20).save();
    books.sale(party, "2025-05-11").set("sale_type", 'I').line(iron, 5, 20).save();
    // A bill lending cash takes no goods out of stock, so its lines sell nothing.
    books.sale(party, "2025-05-12").set("sale_type", 'C').line(iron, 7, 20).save();

    const Statement statement = build(criteria_of(Mode::Sale));
    ASSERT_EQ(statement.tsldtl.size(), 1u);
    EXPECT_EQ(statement.tsldtl.front().qnt, 3);
    EXPECT_EQ(statement.tsldtl.front().date, day("2025-05-10"));
}

// The codes 0 and -2 both stand for a sale to no named party, and both show as "Cash Sale". Such a
// sale belongs to no party and no area, so any choice of either leaves it out.
TEST_F(Build, CashSalesGoWhenAPartyOrAreaIsChosen) {
    books.sale(0, "2025-05-10").line(iron, 1, 20).save();
    books.sale(-2, "2025-05-10").line(iron, 2, 20).save();
    books.sale(party, "2025-05-10").line(iron, 3, 20).save();

    Criteria criteria = criteria_of(Mode::Sale);
    const Statement all = build(criteria);
    ASSERT_EQ(all.tsldtl.size(), 3u);
    EXPECT_EQ(all.tsldtl[0].ledname, "Cash Sale");
    EXPECT_EQ(all.tsldtl[1].ledname, "Cash Sale");

    // Each choice is made on a copy, so that the party ticked here does not narrow the choice of
    // area further down.
    Criteria by_party = criteria;
    tick(by_party.parties, party);
    EXPECT_EQ(build(by_party).tsldtl.size(), 1u);
    // With a single party chosen the statement also carries that party's own details. It is tested
    // before it is read, because it is empty when no one party was chosen.
    ASSERT_TRUE(build(by_party).party);
    EXPECT_EQ(build(by_party).party->name, "Asha Medicals");

    Criteria by_area = criteria;
    tick(by_area.areas, city);
    // An area narrows the list of parties too, so the rows are loaded again for the ticked city.
    // The criteria would otherwise still offer the parties of every area beside the chosen one.
    by_area.parties.rows = party_list(company.db(), Mode::Sale, company.year().settings, std::vector{city});
    const Statement narrowed = build(by_area);
    ASSERT_EQ(narrowed.tsldtl.size(), 1u);
    EXPECT_EQ(narrowed.tsldtl[0].ledcode, party);
    ASSERT_TRUE(narrowed.city);
    EXPECT_EQ(narrowed.city->name, "Kollam");
}

// The line order must follow the bills and not the order in which the lines were written, and each
// line must carry its own bill's reference, salesman and date.
TEST_F(Build, LinesComeByBillWithTheirBillsFiguresAlsoALineWrittenToAnEarlierBillLater) {
    const int mani = books.salesman("Mani");
    books.sale(party, "2025-05-10").line(iron, 1, 20).set("bill_no", "A/1").salesman(mani).save();
    books.sale(party, "2025-05-11").line(iron, 2, 20).set("bill_no", "A/2").save();
    for (int cash = 0; cash < 3; ++cash)
        books.sale(0, "2025-05-12").line(iron, 5, 20).save();
    // The lowest order number is the first bill saved, A/1. The extra line is inserted after all
    // the other bills, so reading the lines in the order they were stored would put it last.
    const int first = company.db().value<int>("SELECT MIN(order_no) FROM c_order");
    company.db().exec("INSERT INTO c_order1 (order_no, item_code, quantity, tot_qnt, prd_amt) "
                      "VALUES (?, ?, 3, 3, '60.00')",
                      {first, iron});

    // Shows a row as reference, quantity, whether it has a salesman (1 or 0) and day. The second
    // line of A/1 has to read 1 and 10 like the first, which proves that the header's figures
    // reach a line added later.
    const auto shown = [](const Statement& statement) {
        std::vector<QString> lines;
        for (const DetailRow& row : statement.tsldtl)
            lines.push_back(row.sorc_rec + "|" + row.qnt.text() + "|" + QString::number(row.mr_code != 0) +
                            "|" + row.date.toString("dd"));
        return lines;
    };
    // The same order is checked with every sale taken and with one party chosen. The cash bills
    // have no bill_no set here, and the statement lists them by the numbers 3, 4 and 5.
    Criteria criteria = criteria_of(Mode::Sale);
    EXPECT_THAT(shown(build(criteria)),
                ElementsAre("A/1|1|1|10", "A/1|3|1|10", "A/2|2|0|11", "3|5|0|12", "4|5|0|12", "5|5|0|12"))
        << "every sale taken";
    tick(criteria.parties, party);
    EXPECT_THAT(shown(build(criteria)), ElementsAre("A/1|1|1|10", "A/1|3|1|10", "A/2|2|0|11"))
        << "the sales of one party";
}

// Side A reads stock_qnt and side B bstock_qnt. Both are rounded to whole packs: 15.4 gives 15,
// 2.5 gives 3, and -3.2 gives -3, so a negative stock is kept and not cut to nothing.
TEST_F(Build, EachProductGetsItsItemsStockOnTheSideAlsoInALongList) {
    company.db().exec("INSERT INTO product1 (item_code, grp_prod, stock_qnt, bstock_qnt) VALUES "
                      "(1001, 'P', 7, 4), (2000, 'P', 9, 9)");
    run("UPDATE product1 SET stock_qnt = 15.4, bstock_qnt = 11 WHERE item_code = " + std::to_string(zinc));
    run("UPDATE product1 SET stock_qnt = 2.5, bstock_qnt = -3.2 WHERE item_code = " + std::to_string(iron));
    std::vector<int> longer(1001);
    // The long list runs from 1 to 1001 and so holds zinc, iron and item 1001, with many codes
    // that have no product. Item 2000 is in neither list, and its stock of 9 must not turn up in
    // any row.
    std::iota(longer.begin(), longer.end(), 1);
    for (const Side on : {Side::A, Side::B})
        for (const std::vector<int>& items : {std::vector{zinc, iron, 1001}, longer}) {
            std::vector<ProductRow> rows(items.size());
            for (std::size_t index = 0; index < items.size(); ++index)
                rows[index].item_code = items[index];
            // Fills the stock of the given rows in place, matching them by item_code; the rows
            // need nothing else set.
            fill_stock(company.db(), rows, on);
            // Only stocks other than zero are collected, so codes without a product must stay at
            // zero for the short and the long list to give the same map.
            std::map<int, Decimal> stock;
            for (const ProductRow& row : rows)
                if (!row.stock.is_zero())
                    stock[row.item_code] = row.stock;
            const std::map<int, Decimal> wanted =
                on == Side::A ? std::map<int, Decimal>{{zinc, 15}, {iron, 3}, {1001, 7}}
                              : std::map<int, Decimal>{{zinc, 11}, {iron, -3}, {1001, 4}};
            EXPECT_EQ(stock, wanted) << items.size() << " products, side " << (on == Side::A ? "A" : "B")
                                     << ": each item's total, rounded";
        }
}

/// Where the company takes sales that found no batch off the item's stock, the statement shows the stock that
/// the item lists show: 10 bought and 4 sold on no batch leave 6, where the batch still holds 10.
TEST_F(Build, AProductsStockIsTheItemsWhereSalesOnNoBatchLowerIt) {
    // Set before the bills are saved, so that the sale on no batch is booked under this setting.
    run("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    books.purchase(supplier, "2025-05-01").line(zinc, 10, 20).batch("B1").save();
    // The batch number 0 in from(0, 4) means that the 4 units are taken from no batch.
    books.sale(party, "2025-05-03").line(zinc, 4, 30).from(0, 4).save();
    // These two checks prove that the sources really differ, 10 in the batch and 6 on the item. If
    // both held the same figure, the last check could not tell which one the statement reads.
    ASSERT_EQ(company.db().value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ?", {zinc}), 10);
    ASSERT_EQ(company.db().value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}), 6);
    const ProductRow* summary = product(build(criteria_of(Mode::Sale)), zinc);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->stock, 6);
}

TEST_F(Build, OnSideBEachProductGetsTheStockOfTheBatchesOfSideB) {
    // 10 bought on both sides and 5 on side A alone, 3 sold: side A holds 12, side B the 7 of its batch.
    const int batch = books.purchase(supplier, "2025-05-01").line(zinc, 10, 20).batch("B1").save().lines[0];
    books.purchase(supplier, "2025-05-02").line(zinc, 5, 20).batch("A1").unbilled().save();
    books.sale(party, "2025-05-03").line(zinc, 3, 30).from(batch).save();
    for (const auto& [on, held] : {std::pair(Side::A, 12), std::pair(Side::B, 7)}) {
        // The side is a member of the fixture that the build works on, so it has to change before
        // the criteria are made and the statement is built.
        side = on;
        const ProductRow* summary = product(build(criteria_of(Mode::Sale)), zinc);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->stock, held);
    }
}

// An alias gives the item a second entry in the product list under the same item_code. Matching
// sales against both entries would count the 3 sold twice.
TEST_F(Build, AnItemWithAnAliasCountsOnceUnderItsOwnName) {
    run("UPDATE product1 SET alias_name = 'Ferrous' WHERE item_code = " + std::to_string(iron));
    books.sale(party, "2025-05-10").line(iron, 3, 20).save();

    Criteria criteria = criteria_of(Mode::Sale);
    // Makes sure that the list does hold iron twice; with one entry the checks that follow would
    // prove nothing.
    ASSERT_EQ(std::count_if(criteria.products.rows.begin(), criteria.products.rows.end(),
                            [&](const ProductEntry& row) { return row.item_code == iron; }),
              2);
    EXPECT_EQ(build(criteria).tsldtl.size(), 1u);
    // Only the entry with the alias is ticked. The sale is still found by its item_code, and the
    // row shows the name "Iron" and not the one that was ticked.
    for (std::size_t index = 0; index < criteria.products.rows.size(); ++index)
        if (criteria.products.rows[index].item_name == "Ferrous")
            criteria.products.set_tick(index, true);
    const Statement statement = build(criteria);
    ASSERT_EQ(statement.tsldtl.size(), 1u);
    EXPECT_EQ(statement.tsldtl[0].item_name, "Iron");
}

namespace salesstmt {
namespace {

/// A return line of known amounts: 5 packs and 1 free, worth 100 + 12 - 10 - 2 - 4 = 96 under code B.
samples::Entry& returned_amounts(samples::Entry& entry) {
    // The line's quantity comes from the caller, 5 wherever this is used, and the 1 free is added
    // to it, so the rows show 6 taken back. Like with_amounts it saves nothing.
    return entry.set_line("free", "1")
        .set_line("prd_amt", "100.00")
        .set_line("vat_amt", "6")
        .set_line("cst_amt", "6")
        .set_line("disc_per_amt", "10")
        .set_line("scm_amt", "2")
        .set_line("disc_amt", "4")
        .set_line("calcode", "B");
}

// One bill and four kinds of return, each with a quantity of its own: 6 for the sale return with
// its free unit, 1 beside the bill, 2 for customer breakage and 3 for self breakage. A list of
// quantities therefore says which kinds were taken, so a new return here needs a quantity not used
// yet.
class Returns : public StatementFixture {
protected:
    void SetUp() override {
        const auto bill = books.sale(party, "2025-06-01").line(iron, 10, 20).salesman(salesman).save();
        auto sale_return = books.sale_return(party, "2025-06-02").line(iron, 5, 20);
        // The salesman is set on the return itself. The return beside the bill gets none in this
        // setup, which matters when a test narrows by salesman.
        returned_amounts(sale_return).set("mr_code", salesman).save();
        books.return_beside(bill, party, "2025-06-01").line(iron, 1, 20).save();
        books.customer_breakage(party, "2025-06-03").line(iron, 2, 20).save();
        books.self_breakage("2025-06-04").line(iron, 3, 20).save();
    }
    /// The kinds of the statement's return rows, by the reference of each.
    std::vector<Decimal> returned(const Statement& statement) {
        std::vector<Decimal> quantities;
        for (const DetailRow& row : statement.tsldtl)
            if (row.tran_type == 'R')
                quantities.push_back(row.ret_qnt);
        // Sorted so that a test can list the kinds by quantity without depending on the order in
        // which the build appends them.
        std::sort(quantities.begin(), quantities.end());
        return quantities;
    }
};

TEST_F(Returns, TheSaleStatementTakesTheKindsItsOptionsAsk) {
    Criteria criteria = criteria_of(Mode::Sale);
    EXPECT_THAT(returned(build(criteria)), ElementsAre()) << "without the option no return is taken";
    // One option brings in two kinds: the return of its own and the one beside the bill. The
    // breakages each wait for their own option, and the options add up.
    criteria.options.with_return = true;
    EXPECT_THAT(returned(build(criteria)), ElementsAre(1, 6));
    criteria.options.with_cust_brk_return = true;
    EXPECT_THAT(returned(build(criteria)), ElementsAre(1, 2, 6));
    criteria.options.with_self_break = true;
    EXPECT_THAT(returned(build(criteria)), ElementsAre(1, 2, 3, 6));

    const Statement statement = build(criteria);
    const auto sale_return = std::find_if(statement.tsldtl.begin(), statement.tsldtl.end(),
                                          [](const DetailRow& row) { return row.ret_qnt == 6; });
    ASSERT_NE(sale_return, statement.tsldtl.end());
    // A return keeps its figures in ret_qnt and ret_val and leaves qnt and value at 0, so sums
    // over sold goods do not take it in.
    EXPECT_EQ(sale_return->ret_val, 96);
    EXPECT_EQ(sale_return->qnt, 0);
    EXPECT_EQ(sale_return->value, 0);
    EXPECT_EQ(sale_return->casesize, "1");
    EXPECT_EQ(sale_return->s_rec_no().front(), 'R');
    // Leaving out the tax changes what rows are worth, not which rows are taken: all four returns
    // remain.
    criteria.options.without_tax = true;
    EXPECT_EQ(returned(build(criteria)).size(), 4u);
}

// In this mode the return beside the bill and the customer breakage come without any option, and
// the bill's 10 sold give no row. Only the self breakage has to be asked for.
TEST_F(Returns, TheBreakageStatementHoldsOnlyReturnRows) {
    Criteria criteria = criteria_of(Mode::CustomerBreakage);
    const Statement statement = build(criteria);
    EXPECT_THAT(returned(statement), ElementsAre(1, 2));
    for (const DetailRow& row : statement.tsldtl) {
        EXPECT_EQ(row.tran_type, 'R');
        EXPECT_EQ(row.qnt, 0);
        EXPECT_EQ(row.free_qnt, 0);
        EXPECT_EQ(row.casesize, "1");
    }
    criteria.options.with_self_break = true;
    EXPECT_THAT(returned(build(criteria)), ElementsAre(1, 2, 3));
}

TEST_F(Returns, ChosenSalesmenNarrowSalesAndReturnsButNotSelfBreakage) {
    const int other = books.salesman("Mani");
    books.sale(party, "2025-06-05").line(iron, 7, 20).salesman(other).save();
    books.sale(party, "2025-06-06").line(iron, 9, 20).save();
    // The choice of salesmen is exercised with this field of the settings switched on.
    run("UPDATE ask_field SET ask_mr_name = 'Y'");

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    criteria.options.with_self_break = true;
    // Three sales of 10, 7 and 9, and three returns of 1, 6 and 3. The customer breakage of 2
    // stays out because its option is off.
    EXPECT_EQ(build(criteria).tsldtl.size(), 3u + 3u) << "none ticked: every sale";
    tick(criteria.salesmen, salesman);
    const Statement statement = build(criteria);
    std::vector<Decimal> sold;
    for (const DetailRow& row : statement.tsldtl)
        if (row.tran_type == 'S')
            sold.push_back(row.qnt);
    EXPECT_THAT(sold, ElementsAre(10));
    // The sale return of 6 carries the ticked salesman and stays. The 1 beside the bill, given no
    // salesman in the setup, drops out, and the 3 of self breakage belong to no salesman and stay
    // whoever is ticked.
    EXPECT_THAT(returned(statement), ElementsAre(3, 6)) << "the self breakage whatever the salesman";
    EXPECT_FALSE(statement.all_salesmen);
    EXPECT_THAT(chosen_salesmen(statement), ElementsAre("Ravi"));
    EXPECT_THAT(chosen_salesmen(build(criteria_of(Mode::Sale))), ElementsAre()) << "all count as chosen";
    // The statement holds criteria of its own, in which the choice has moved from ticked to
    // confirmed. Code that reads ticked after a build finds nothing chosen.
    for (const SalesmanEntry& row : statement.criteria.salesmen.rows) {
        EXPECT_EQ(row.marks.confirmed, row.ledcode == salesman) << "the print reads the choice from here";
        EXPECT_FALSE(row.marks.ticked);
    }
}

// With nobody ticked this mode takes every sale that has a salesman, unlike the sale statement,
// which also takes those without one. The bill of 9 names none and is left out.
TEST_F(Returns, TheAgentStatementWithNoSalesmanTickedTakesEverySalesmansSales) {
    const int other = books.salesman("Mani");
    books.sale(party, "2025-06-05").line(iron, 7, 20).salesman(other).save();
    books.sale(party, "2025-06-06").line(iron, 9, 20).save();

    Criteria criteria = criteria_of(Mode::Agent);
    std::vector<Decimal> sold;
    const Statement statement = build(criteria);
    // Rows of every kind are collected here without a filter, so a return row would show up as a 0
    // and fail the comparison.
    for (const DetailRow& row : statement.tsldtl)
        sold.push_back(row.qnt);
    std::sort(sold.begin(), sold.end());
    EXPECT_THAT(sold, ElementsAre(7, 10)) << "a sale without a salesman is none of theirs";
    EXPECT_THAT(statement.tordlst.size(), 2u);

    tick(criteria.salesmen, other);
    ASSERT_EQ(build(criteria).tsldtl.size(), 1u);
    EXPECT_EQ(build(criteria).tsldtl.front().mr_code, other);
}

// Each quantity is a different power of two, so every figure in a result points to exactly one
// document.
TEST_F(Build, ASeriesAndABranchNarrowSalesAndReturns) {
    books.sale(party, "2025-05-10").line(iron, 1, 20).set("bill_no", "A/1").branch(2).save();
    books.sale(party, "2025-05-10").line(iron, 2, 20).set("bill_no", "AB/2").save();
    books.sale(party, "2025-05-10").line(iron, 4, 20).set("bill_no", "A1").save();
    books.sale_return(party, "2025-05-11").line(iron, 8, 20).set("ser_code", 7).branch(2).save();
    books.sale_return(party, "2025-05-11").line(iron, 16, 20).save();

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    // A sale belongs to the series by the part of its bill_no before the slash, compared without
    // regard to case: "A/1" matches "a", while "AB/2" and "A1" do not. A return is matched by its
    // ser_code, 7.
    criteria.series = BillSeries{7, "a"};
    const auto quantities = [&](const Criteria& chosen) {
        std::vector<Decimal> found;
        // One of the two quantities is 0 on each row, so the sum is simply the row's own quantity,
        // sold or returned.
        for (const DetailRow& row : build(chosen).tsldtl)
            found.push_back(row.qnt + row.ret_qnt);
        return found;
    };
    EXPECT_THAT(quantities(criteria), ElementsAre(1, 8));
    criteria.series.reset();
    criteria.branch = 2;
    EXPECT_THAT(quantities(criteria), ElementsAre(1, 2, 4, 8, 16))
        << "without branches kept, no branch counts";
    // The same criteria now narrow to branch 2, because the setting decides whether a chosen
    // branch counts at all: the sale of 1 and the return of 8 were given that branch.
    run("UPDATE ac_dbf SET ask_branch = 'S'");
    EXPECT_THAT(quantities(criteria), ElementsAre(1, 8));
}

TEST_F(Build, ThePurchaseStatementLeavesOutCancelledTakenBackAndTransferredLines) {
    books.purchase(supplier, "2025-05-02")
        .line(iron, 10, 12)
        .batch("B1")
        .set_line("free", "2")
        .set_line("flat_rate", "12.5")
        .set_line("vat_amt", "3")
        .set_line("cst_amt", "3")
        .set("invsedt", day("2025-04-28"))
        .save();
    // Three further purchases must be left out, one for being cancelled and two for their rec_type
    // of T or G. Their quantities of 20, 40 and 80 would show at once which one slipped in.
    books.cancel(books.purchase(supplier, "2025-05-03").line(iron, 20, 12).batch("B2").save());
    books.purchase(supplier, "2025-05-04").line(iron, 40, 12).batch("B3").set_line("rec_type", "T").save();
    books.purchase(supplier, "2025-05-05").line(iron, 80, 12).batch("B4").set_line("rec_type", "G").save();

    Criteria criteria = criteria_of(Mode::Purchase);
    const Statement statement = build(criteria);
    ASSERT_EQ(statement.tsldtl.size(), 1u);
    const DetailRow& line = statement.tsldtl.front();
    // The quantity includes the free goods, 10 + 2 = 12, and the value is worked out on all 12 at
    // the flat rate.
    EXPECT_EQ(line.qnt, 12);
    EXPECT_EQ(line.free_qnt, 2);
    EXPECT_EQ(line.value, 156) << "12 x 12.5 + 6";
    EXPECT_EQ(line.tran_type, 'P');
    EXPECT_EQ(line.date, day("2025-05-02"));
    EXPECT_EQ(line.invdt, day("2025-04-28"));

    // The goods came on 2 May and the invoice is of 28 April, so this start date lies between the
    // two. The purchase is in by the first date and out by the second.
    criteria.from = day("2025-05-01");
    EXPECT_EQ(build(criteria).tsldtl.size(), 1u);
    criteria.purchase_date = PurchaseDate::Invoice;
    EXPECT_TRUE(build(criteria).tsldtl.empty()) << "placed by its invoice date";
    // With the start date cleared the purchase is back, and the row's date is now the invoice
    // date: the choice sets the date shown as well as the range.
    criteria.from = {};
    EXPECT_EQ(build(criteria).tsldtl.front().date, day("2025-04-28"));
}

/// Each row of a statement as its day and its quantity.
std::vector<std::string> dated_quantities(const Statement& statement) {
    // Keeps the statement's order, so a caller may compare with an ordered or an unordered
    // matcher. A row reads like "2025-05-20 10".
    std::vector<std::string> listed;
    for (const DetailRow& row : statement.tsldtl)
        listed.push_back(row.date.toString(Qt::ISODate).toStdString() + " " + row.qnt.text().toStdString());
    return listed;
}

/// A purchase whose header another program redates or cancels on side A alone, its copy on side B left as it
/// stood, stands in side B's purchase statement as it stands in side B's goods ledger and stock statement, by
/// its header on side A: iron's 10 bought on 02/05 and redated there to 20/05, and its 20 bought on 12/05 and
/// cancelled there. From 10/05 either side lists the 10 on 20/05 and nothing of the 20.
TEST_F(Build, ThePurchaseStatementOfSideBTakesAPurchaseByItsHeaderOnSideA) {
    const auto redated = books.purchase(supplier, "2025-05-02").line(iron, 10, 12).batch("B1").save();
    const auto cancelled = books.purchase(supplier, "2025-05-12").line(iron, 20, 12).batch("B2").save();
    // Both dates are moved, so the header stands on 20 May whether it is placed by the day of
    // receipt or by the invoice.
    company.db().exec("UPDATE purchase SET invrcvdt = '20250520', invsedt = '20250520' WHERE pno = ?",
                      {redated.key});
    company.db().exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {cancelled.key});
    Criteria criteria = criteria_of(Mode::Purchase);
    // The start date lies after the old day of the first purchase and before the new one. A build
    // on side B that read the copy's own date would lose the 10, and one that read the copy's own
    // status would still list the 20.
    criteria.from = day("2025-05-10");
    for (const Side shown : {Side::A, Side::B}) {
        side = shown;
        EXPECT_THAT(dated_quantities(build(criteria)), ElementsAre("2025-05-20 10"))
            << (shown == Side::A ? "side A" : "side B");
    }
}

/// A sale bill whose header another program redates on side A alone, its copy on side B left as it stood,
/// stands in side B's sales statement as the rebuild drew it and the goods ledger lists it, by its header on
/// side A: iron's 10 sold on 02/05 and redated there to 20/05, its 20 sold on 20/05 and its copy alone
/// redated to 02/05. From 10/05 either side lists both on 20/05.
TEST_F(Build, TheSalesStatementOfSideBTakesABillByItsHeaderOnSideA) {
    const auto redated = books.sale(party, "2025-05-02").line(iron, 10, 15).save();
    const auto copy_redated = books.sale(party, "2025-05-20").line(iron, 20, 15).save();
    company.db().exec("UPDATE c_order SET date = '20250520' WHERE order_no = ?", {redated.key});
    // The opposite case of the first bill: here c_order keeps 20 May and only the copy in bsales
    // moves out of the range. Reading the copy would lose this bill too, so side B would list
    // nothing.
    company.db().exec("UPDATE bsales SET date = '20250502' WHERE order_no = ?", {copy_redated.key});
    Criteria criteria = criteria_of(Mode::Sale);
    criteria.from = day("2025-05-10");
    for (const Side shown : {Side::A, Side::B}) {
        side = shown;
        // Both bills fall on the same day, so their order is left open.
        EXPECT_THAT(dated_quantities(build(criteria)),
                    testing::UnorderedElementsAre("2025-05-20 10", "2025-05-20 20"))
            << (shown == Side::A ? "side A" : "side B");
    }
}

// The line's own boxsize of 12 turns the loose units into packs, 6 / 12 = 0.5, although zinc has
// ten units a pack in the sales above; by ten the quantity would be 10.6.
TEST_F(Build, ThePurchaseStatementCountsLooseUnitsAsPacks) {
    // 10 packs of 12 and 6 loose units at 24 a pack: 10.5 packs, valued at 252.
    books.purchase(supplier, "2025-05-02")
        .line(zinc, 10, 24)
        .batch("B1")
        .set_line("boxsize", 12)
        .set_line("l_qnt", 6)
        .set_line("flat_rate", "24")
        .save();
    const Statement statement = build(criteria_of(Mode::Purchase));
    ASSERT_EQ(statement.tsldtl.size(), 1u);
    EXPECT_EQ(statement.tsldtl.front().qnt, 10.5_d);
    EXPECT_EQ(statement.tsldtl.front().value, 252);
}

TEST_F(Build, ThePurchaseStatementTakesPurchaseReturnsWhenAsked) {
    books.purchase(supplier, "2025-05-02").line(iron, 10, 12).batch("B1").save();
    auto back = books.purchase_return(supplier, "2025-05-09").line(iron, 5, 12);
    returned_amounts(back).save();

    Criteria criteria = criteria_of(Mode::Purchase);
    EXPECT_EQ(build(criteria).tsldtl.size(), 1u);
    criteria.options.with_return = true;
    const Statement statement = build(criteria);
    ASSERT_EQ(statement.tsldtl.size(), 2u);
    // The returns are appended after the purchases, so the last row is the return. It carries the
    // supplier in ledcode, as a purchase row does.
    const DetailRow& returned = statement.tsldtl.back();
    EXPECT_EQ(returned.ret_qnt, 6);
    EXPECT_EQ(returned.ret_val, 96);
    EXPECT_EQ(returned.ledcode, supplier);
    EXPECT_EQ(returned.item_code, iron);
    // The quantity taken back has to reach the product's own row as well as the detail row.
    EXPECT_EQ(product(statement, iron)->ret_qnt, 6);
}

TEST_F(Build, TheOrderReportCountsOrderedAndPendingQuantities) {
    const int order = books.insert("order1", {{"date", day("2025-05-02")},
                                              {"ledcode", party},
                                              {"ent_type", "O"},
                                              {"ref_no", "ORD-1"},
                                              {"amount", 100}});
    // The three lines differ in what they are linked to: 5 have no link, 7 name a sale in
    // s_rec_no, and 11 carry a link in required. The price stored is that of the whole line, ten
    // times its quantity.
    const auto line = [&](int quantity, int s_rec_no, const char* required) {
        books.insert("order2", {{"order_no", order},
                                {"item_code", iron},
                                {"quantity", quantity},
                                {"pur_price", quantity * 10},
                                {"s_rec_no", s_rec_no},
                                {"required", required}});
    };
    line(5, 0, "");
    line(7, 99, "");
    line(11, 0, "O12");

    const Statement statement = build(criteria_of(Mode::Order));
    ASSERT_EQ(statement.tsldtl.size(), 3u);
    EXPECT_EQ(statement.tsldtl[0].sorc_rec, "ORD-1");
    // The rate is the stored line price over the quantity, 50 / 5 = 10.
    EXPECT_EQ(statement.tsldtl[0].srate, 10);
    const ProductRow* summary = product(statement, iron);
    ASSERT_NE(summary, nullptr);
    // In this mode qnt holds what was ordered, 5 + 7 = 12, and ret_qnt is used for what is still
    // pending, 5 + 11 = 16. The value leaves no line out: 50 + 70 + 110 = 230.
    EXPECT_EQ(summary->qnt, 12) << "the linked line is left out";
    EXPECT_EQ(summary->ret_qnt, 16) << "what no sale has filled yet";
    EXPECT_EQ(summary->value, 230);
}

} // namespace
} // namespace salesstmt

namespace salesstmt {
namespace {

using Summary = StatementFixture;

// Lines are summed when both case size and MRP agree, so the 25 and the 3 at MRP 30 join and the 4
// at 120 stand alone. The line of 3 has no price and all its amounts are set to 0, which makes it
// count as free while still adding to the quantity.
TEST_F(Summary, TheAgentStatementSumsByCaseSizeAndMrp) {
    books.sale(party, "2025-05-10")
        .salesman(salesman)
        .line(iron, 25, 20)
        .set_line("casesize", "10")
        .set_line("mrp", 30)
        .line(iron, 4, 20)
        .set_line("casesize", "10")
        .set_line("mrp", 120)
        .line(iron, 3, 0)
        .set_line("casesize", "10")
        .set_line("mrp", 30)
        .set_line("prd_amt", "0")
        .set_line("vat_amt", "0")
        .set_line("cst_amt", "0")
        .save();

    const Statement statement = build(criteria_of(Mode::Agent));
    ASSERT_EQ(statement.tprsmr.size(), 2u);
    const ProductRow& first = statement.tprsmr[0];
    EXPECT_EQ(first.mrp, 30);
    // 25 + 3 = 28 in cases of 10 are 2 whole cases and 8 units beyond them.
    EXPECT_EQ(first.qnt, 28);
    EXPECT_EQ(first.case_qnt, 2);
    EXPECT_EQ(first.l_qnt, 8);
    EXPECT_EQ(first.free_qnt, 3) << "a line of no value is free goods";
    EXPECT_EQ(first.casesize, "10");
    // Compared as text, "120" would come before "30".
    EXPECT_EQ(statement.tprsmr[1].mrp, 120) << "MRPs in the order of their values";
    EXPECT_EQ(statement.tprsmr[1].qnt, 4);
}

/// Cases of 5/2 hold 2.5 units each, as the secondary unit counts them: 28 sold are 11.2 cases, 11 whole and
/// 28 - 27.5 = 0.5 beyond them (not 5 cases of 5 and 3); cases of 1/2 hold half a unit: 3 are 6 cases.
TEST_F(Summary, TheAgentStatementCountsCasesOfAFractionAsTheSecondaryUnitDoes) {
    books.sale(party, "2025-05-10")
        .salesman(salesman)
        .line(iron, 28, 20)
        .set_line("casesize", "5/2")
        .line(iron, 3, 20)
        .set_line("casesize", "1/2")
        .save();

    const Statement statement = build(criteria_of(Mode::Agent));
    std::vector<std::string> rows;
    for (const ProductRow& row : statement.tprsmr)
        rows.push_back(row.casesize.toStdString() + " " + row.qnt.std_text() + " " + row.case_qnt.std_text() +
                       " " + row.l_qnt.std_text());
    // A row reads as case size, quantity, whole cases and the rest. Three units in cases of a half
    // leave no rest, 3 / 0.5 = 6.
    EXPECT_THAT(rows, ElementsAre("1/2 3 6 0", "5/2 28 11 0.5"));
}

// A plain case size divides: 25 / 10 = 2.5. A size of two numbers multiplies by the second over
// the first, so "1/2" gives 29 x 2 = 58 with the 4 free already in the 29. A size that is no
// number, "x/2", gives 0 instead of failing.
TEST_F(Summary, TheSecondaryUnitConvertsEachLineByItsOwnCaseSize) {
    books.sale(party, "2025-05-10")
        .line(iron, 25, 20)
        .set_line("casesize", "10")
        .line(iron, 25, 20)
        .set_line("casesize", "1/2")
        .free(4)
        .set_line("tot_qnt", "29")
        .line(zinc, 6, 20)
        .set_line("casesize", "x/2")
        .save();

    Criteria criteria = criteria_of(Mode::Sale);
    criteria.unit = QuantityOn::Secondary;
    const Statement statement = build(criteria);
    std::vector<std::pair<QString, Decimal>> rows;
    for (const ProductRow& row : statement.tprsmr)
        rows.emplace_back(row.casesize, row.qnt);
    // The rewritten size is the factor with two decimals and a slash, "2.00/", so rows are grouped
    // and shown under that text and no longer under "1/2".
    EXPECT_THAT(rows,
                ElementsAre(std::pair<QString, Decimal>{"10", 2.5_d},
                            std::pair<QString, Decimal>{"2.00/", 58}, std::pair<QString, Decimal>{"x/2", 0}));
    // Free goods are converted by the same factor as the quantity they are part of: 4 x 2 = 8.
    EXPECT_EQ(statement.tprsmr[1].free_qnt, 8);
    EXPECT_EQ(statement.tsldtl[1].casesize, "2.00/") << "the views read the rewritten size";
}

TEST_F(Summary, OnTheSecondaryUnitReturnsCountInCasesAsTheSalesTheyNet) {
    // 30 packs sold and 5 taken back, 10 to a case: 3 cases out and half a case back, 2.5 net. The returns
    // stood in packs: the summary and the party level gave them a row of their own, 5 beside 3, and the
    // views that net them gave 3 - 5 = -2.
    books.sale(party, "2025-05-10")
        .line(iron, 30, 20)
        .set_line("casesize", "10")
        .set_line("tot_qnt", "30")
        .save();
    books.sale_return(party, "2025-05-12").line(iron, 5, 20).set_line("casesize", "10").save();
    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    criteria.unit = QuantityOn::Secondary;
    const Statement statement = build(criteria);

    ASSERT_EQ(statement.tprsmr.size(), 1u);
    EXPECT_EQ(statement.tprsmr[0].casesize, "10");
    EXPECT_EQ(statement.tprsmr[0].qnt, 3);
    EXPECT_EQ(statement.tprsmr[0].ret_qnt, 0.5_d);
    // From here on each level built on the statement is checked in turn, because every one of them
    // has to take over the converted quantities and must not go back to packs.
    const std::vector<PartyRow> parties = party_rows(statement, iron);
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].qnt, 3);
    EXPECT_EQ(parties[0].ret_qnt, 0.5_d);
    std::vector<Decimal> bills;
    for (const ProductBillRow& bill : bill_rows(statement, iron, parties[0]))
        bills.push_back(bill.qnt);
    // The bill level lists the sale and the return as separate rows, both with a positive quantity
    // in qnt; netting is left to the levels that follow.
    EXPECT_THAT(bills, ElementsAre(3, 0.5_d));

    const std::vector<QDate> months = month_list(company.year().settings.period());
    const std::vector<MonthRow> by_party = first_level(statement, months, MonthWiseKind::Party);
    ASSERT_EQ(by_party.size(), 1u);
    // The list of months begins with April, so index 1 is May, where both documents fall: 3 - 0.5
    // = 2.5.
    EXPECT_EQ(by_party[0].qnt[1], 2.5_d) << "May";
    Decimal netted;
    // Only rows of data_type B are added up. Returns lower this sum, so it has to agree with the
    // net of the month view.
    for (const SummaryRow& row : product_summary(company.db(), statement, SummaryKind::PartyProduct))
        if (row.data_type == 'B')
            netted += row.qnt;
    EXPECT_EQ(netted, 2.5_d);
}

// The size shown is rounded to two decimals, 1 / 6 = 0.17, so it may serve as a label but not as a
// factor: every level has to use the quantities already converted by the full factor.
TEST_F(Summary, OnTheSecondaryUnitACaseSizeOfTwoNumbersConvertsByItsWholeFactor) {
    // 47 packs sold and 6 taken back, six to a case written "6/1": the size shows as "0.17/", and the
    // quantities are 47 / 6 = 7.833 cases out and 1 back, 41 / 6 = 6.833 net, as the goods ledger counts
    // them. By the shown factor they were 47 x 0.17 = 7.99, 1.02 and 6.97.
    books.sale(party, "2025-05-10")
        .line(iron, 47, 20)
        .set_line("casesize", "6/1")
        .set_line("tot_qnt", "47")
        .save();
    books.sale_return(party, "2025-05-12").line(iron, 6, 20).set_line("casesize", "6/1").save();
    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    criteria.unit = QuantityOn::Secondary;
    const Statement statement = build(criteria);

    ASSERT_EQ(statement.tprsmr.size(), 1u);
    EXPECT_EQ(statement.tprsmr[0].casesize, "0.17/");
    EXPECT_EQ(statement.tsldtl[0].casesize, "0.17/") << "the views read the rewritten size";
    // 47 / 6 does not end, so the quantities are rounded to three decimals before they are
    // compared, here and at each level below. The six taken back are exactly one case only after
    // such rounding.
    EXPECT_EQ(statement.tprsmr[0].qnt.round(3), 7.833_d);
    EXPECT_EQ(statement.tprsmr[0].ret_qnt.round(3), 1);
    const std::vector<PartyRow> parties = party_rows(statement, iron);
    ASSERT_EQ(parties.size(), 1u);
    EXPECT_EQ(parties[0].qnt.round(3), 7.833_d);
    EXPECT_EQ(parties[0].ret_qnt.round(3), 1);
    std::vector<Decimal> bills;
    for (const ProductBillRow& bill : bill_rows(statement, iron, parties[0]))
        bills.push_back(bill.qnt.round(3));
    EXPECT_THAT(bills, ElementsAre(7.833_d, 1));
    const std::vector<QDate> months = month_list(company.year().settings.period());
    const std::vector<MonthRow> by_party = first_level(statement, months, MonthWiseKind::Party);
    ASSERT_EQ(by_party.size(), 1u);
    EXPECT_EQ(by_party[0].qnt[1].round(3), 6.833_d) << "May";
    Decimal netted;
    for (const SummaryRow& row : product_summary(company.db(), statement, SummaryKind::PartyProduct))
        if (row.data_type == 'B')
            netted += row.qnt;
    // The same net as in the month view, 7.833 - 1 = 6.833, reached by another path.
    EXPECT_EQ(netted.round(3), 6.833_d);
}

TEST_F(Summary, NilSaleListsEveryProductOnceWithItsStock) {
    run("UPDATE product1 SET alias_name = 'Ferrous' WHERE item_code = " + std::to_string(iron));
    books.purchase(supplier, "2025-05-01").line(zinc, 12, 10).batch("B1").save();
    books.purchase(supplier, "2025-05-01").line(zinc, 3, 10).batch("B2").no_stock().save();

    Criteria criteria = criteria_of(Mode::Sale);
    // Purchases alone give no row in a sale statement. The products turn up only when nil sales
    // are asked for, which shows that both rows below come from that option.
    EXPECT_TRUE(build(criteria).tprsmr.empty());
    criteria.options.with_nil = true;
    const Statement statement = build(criteria);
    // Iron has two names but one row, under its own name, and zinc has one row although it was
    // bought in two batches.
    ASSERT_EQ(statement.tprsmr.size(), 2u);
    EXPECT_EQ(product(statement, iron)->item_name, "Iron");
    EXPECT_EQ(product(statement, iron)->stock, 0);
    EXPECT_EQ(product(statement, zinc)->stock, 12) << "a batch without stock effect does not count";
}

TEST_F(Summary, ARefusedQueryGivesNoStatement) {
    books.sale(party, "2025-05-10").line(iron, 1, 20).save();
    books.sale_return(party, "2025-05-11").line(iron, 1, 20).save();
    Criteria criteria = criteria_of(Mode::Sale);
    criteria.options.with_return = true;
    // The hook sees the text of each statement before it runs and refuses only those that name
    // return2, so the sales can still be read. A failure while reading the returns has to end the
    // whole build, since a statement holding the sales alone would look complete.
    company.db().before_statement = [](std::string_view sql) {
        if (sql.find("return2") != std::string_view::npos)
            throw db::Error(1105, "refused");
    };
    EXPECT_THROW(build(criteria), db::Error);
    // The hook belongs to the connection and stays until it is cleared; any later statement on
    // return2 would be refused as well.
    company.db().before_statement = {};
}

TEST_F(Summary, TheOptionsAreKeptForEveryModeAndTheUnitForItsTitle) {
    Criteria criteria = criteria_of(Mode::CustomerBreakage);
    // Three options are switched on and the others keep their defaults, which gives the three Y
    // and two N of the stored text.
    criteria.options = {.with_return = true, .with_nil = true, .with_self_break = true};
    criteria.unit = QuantityOn::Secondary;
    save_options(company.db(), criteria);
    EXPECT_EQ(company.db().value<QString>("SELECT prdslstmt_sr_tax_nilstk FROM oth_setting"), "YNYYN");
    // The unit is stored under the title of the statement's mode, the secondary unit as "2". The
    // sale statement's title still has nothing stored, so the choice does not pass from one mode
    // to another.
    EXPECT_EQ(load_report_option(company.db(), "Cust.Breakage Statement", "CBOQNTON"), "2");
    EXPECT_EQ(load_report_option(company.db(), "Product Sale Statement", "CBOQNTON"), "");

    company.db().before_statement = [](std::string_view sql) {
        if (sql.find("oth_setting") != std::string_view::npos)
            throw db::Error(1105, "refused");
    };
    // The unit is changed before the refused save, so that a half-finished save would show: if the
    // unit were written although the options were refused, the last check would no longer find
    // "2".
    criteria.unit = QuantityOn::Primary;
    EXPECT_THROW(save_options(company.db(), criteria), db::Error);
    company.db().before_statement = {};
    EXPECT_EQ(load_report_option(company.db(), "Cust.Breakage Statement", "CBOQNTON"), "2")
        << "neither is kept when one is refused";
}

} // namespace
} // namespace salesstmt

// A purchase valued with its taxes adds only those that its cost per unit does not hold already: VAT on the
// printed price and the CST that a line's CST percent charges are in the cost. 10 bought at 100 each.
TEST_F(Build, ThePurchaseStatementAddsNoTaxThatTheCostHoldsAlready) {
    // One row of the table: which VAT basis stands on the line and which on the bill, the amounts
    // as stored, and the value expected with and without tax. The value starts from 10 x
    // flat_rate, and a tax is added only where the cost does not hold it.
    struct Case {
        const char* invno;
        const char *line_vat_on, *bill_vat_on;
        const char *flat_rate, *vat, *cst, *cst_amt, *igst;
        int with_tax, without_tax;
    };
    const Case cases[] = {
        {"MRP-LINE", "M", "R", "105", "50", "0", "0", "0", 1050, 1050}, // was 1,100: 10 x 105 + 50
        {"MRP-BILL", "", "M", "105", "50", "0", "0", "0", 1050, 1050},  // the bill's basis, the line's blank
        {"CST", "R", "R", "102", "0", "2", "20", "0", 1020, 1020},      // was 1,040: CST 2% is in the cost
        {"MRP-CST", "M", "R", "105", "50", "0", "20", "0", 1070, 1050}, // a CST of no percent is beside it
        {"RATE", "R", "R", "100", "50", "0", "0", "0", 1050, 1000},     // VAT on the rate is taken back
        {"GST", "", "", "100", "25", "0", "25", "0", 1050, 1000},       // SGST and CGST beside the cost
        {"IGST", "", "", "100", "0", "0", "0", "50", 1050, 1000},
    };
    // All the purchases share supplier, day and item, so the invoice number is what tells their
    // rows apart. The basis is written twice, by set for the bill and by set_line for the line,
    // and the bill's counts where the line's is blank.
    for (const Case& c : cases)
        books.purchase(supplier, "2025-05-02")
            .line(iron, 10, 100)
            .batch(c.invno)
            .set("invno", c.invno)
            .set("vat_on", c.bill_vat_on)
            .set_line("vat_on", c.line_vat_on)
            .set_line("flat_rate", c.flat_rate)
            .set_line("vat_amt", c.vat)
            .set_line("cst", c.cst)
            .set_line("cst_amt", c.cst_amt)
            .set_line("igst_amt", c.igst)
            .save();
    Criteria criteria = criteria_of(Mode::Purchase);
    // Leaving the tax out removes only what was added on top. The MRP-CST case falls from 10 x 105
    // + 20 = 1070 to 1050, while the CST case stays at 1020 either way because its tax is part of
    // the cost of 102.
    for (const bool without : {false, true}) {
        criteria.options.without_tax = without;
        const Statement statement = build(criteria);
        ASSERT_EQ(statement.tsldtl.size(), std::size(cases));
        for (const Case& c : cases) {
            // Rows are looked up by their reference and not by position, so the order of purchases
            // of the same day does not matter. The check that follows must stop the test before a
            // row that was not found is read.
            const auto row = std::ranges::find(statement.tsldtl, QString(c.invno), &DetailRow::sorc_rec);
            ASSERT_NE(row, statement.tsldtl.end()) << c.invno;
            EXPECT_EQ(row->value, without ? c.without_tax : c.with_tax)
                << c.invno << (without ? " without tax" : "");
        }
    }
}

} // namespace
} // namespace salesstmt
