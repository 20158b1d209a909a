#include "db/groups.h"
#include "db/schema.h"
#include "db/transaction.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "masters/godowns/godowns.h"
#include "samples/audit.h"
#include "samples/company/sample_company.h"
#include "samples/random_run.h"
#include "samples/years.h"
#include "stock/batch_figures.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/batch_wise_stock.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/rebuild_fixture.h"
#include "support/step_guards.h"
#include "support/test_server.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace stock {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The figures that the balance correction writes.
samples::Figures balance_figures(db::Connection& db) {
    samples::Figures figures = samples::stored_figures(db);
    std::erase_if(figures, [](const auto& figure) {
        return !figure.first.starts_with("led_dbf ") && !figure.first.starts_with("draft ") &&
               !figure.first.starts_with("return1 ") && !figure.first.starts_with("purchase ") &&
               !figure.first.starts_with("c_order ") && !figure.first.starts_with("bsales ") &&
               !figure.first.starts_with("rct_det ");
    });
    return figures;
}

/// What the corrections change of the figures that the running totals hold: the stock rebuild that keeps the
/// draws that fit, then the one that draws all afresh, then the balance correction.
std::vector<std::string> corrected(const Year& year, bool with_stock) {
    const auto figures = [&] {
        return with_stock ? samples::stored_figures(year.db) : balance_figures(year.db);
    };
    const samples::Figures before = figures();
    std::vector<std::string> changes;
    if (with_stock) {
        cor_stk(year, {.lregen = false});
        for (std::string& change : samples::changed_figures(before, figures()))
            changes.push_back("after a check: " + std::move(change));
        cor_stk(year, {.lregen = true});
    }
    cor_bal(year);
    for (std::string& change : samples::changed_figures(before, figures()))
        changes.push_back(std::move(change));
    return changes;
}

struct FiguresAgree : StoredStock {
    FiguresAgree() { books.purchase(supplier, "2025-04-01").line(zinc, 50, 60).save(); }

    QString totals(int account) {
        return row("cldr, clcr, ob_paid", "led_dbf WHERE ledcode = " + std::to_string(account));
    }
    /// The running figures must already be what the documents give, and the corrections keep them.
    void expect_kept() {
        EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
        EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
        EXPECT_THAT(samples::stock_faults(db), IsEmpty());
        EXPECT_THAT(corrected(company.year(), true), IsEmpty());
    }
};

TEST_F(FiguresAgree, SettlingKeepsThePaidFiguresOfItemsAndOfWhatSettlesThem) {
    const auto opening = books.opening_bill(party, "9", "2025-03-01", 500);
    const auto bill = sale(zinc, "2025-04-03", 5, 100).save();
    books.receipt(party, "2025-04-05", 300).settles(opening, 200).settles(bill, 100).save();
    const int bharat = books.customer("Bharat");
    books.receipt(bharat, "2025-04-06", 150).settles(books.opening_balance(bharat, 400), 150).save();
    books.sale_return(party, "2025-04-07").line(zinc, 1, 90).settles(bill, 90).save();
    const auto interest =
        books.debit_note_to(party, "2025-04-08", books.expense("Interest")).amount(50).save();
    books.receipt(party, "2025-04-09", 50).settles(interest, 50).save();

    // The opening bill's 200 and the balance's 150 are paid on each party's opening; the first receipt sets
    // all of its 300 against items, the return its 90, and the sale has 100 + 90 of its 500 paid.
    EXPECT_THAT(
        (QStringList{row("ob_paid", "led_dbf WHERE ob_paid <> 0 ORDER BY ledcode"),
                     row("adj_amt", "draft ORDER BY d_rec_no"), row("adj_amt", "return1 ORDER BY return_no"),
                     row("paid_amt", "c_order"), row("paid_amt", "bsales")}),
        ElementsAre("200 150", "300 150 50", "90 50", "190", "190"));
    expect_kept();
}

TEST_F(FiguresAgree, ReturnsBesideABillNotesWithLinesAndCardTakingsPostBothSides) {
    const auto bill = sale(zinc, "2025-04-03", 5, 100).save();
    const int returns = books.expense("Sales Return");
    books.return_beside(bill, party, "2025-04-04").line(zinc, 1, 30).set("against", returns).save();
    const int head = books.expense("Rebate");
    books.credit_note_from(supplier, "2025-04-05", head).amount(100, samples::Gst{18}).add_less(-3).save();
    const int bank = books.bank("Bank");
    sale(zinc, "2025-04-06", 2, 100).cash(50).card(books.card("Visa", bank), 150).save();
    books.cancel(sale(zinc, "2025-04-07", 1, 100).card(books.card("Wallet", bank), 70).save());

    // The customer owes 500 + 200 - 50 and is paid 30 by the return and 150 by card; the account that the
    // return names as raised against takes nothing of it, as in the trial balance. The supplier's note is
    // worth 100 and 18 of tax less 3, against its bill of 3,000, credited to the head, the input SGST and
    // CGST accounts of its rate (9 each) and the note add/less account; the VAT account takes none of it.
    const QStringList input =
        row("i_sgst, i_cgst", "tax_slab WHERE is_gst = 'Y' AND tax_per = 18 ORDER BY taxid "
                              "LIMIT 1")
            .split('|');
    ASSERT_EQ(input.size(), 2);
    EXPECT_THAT(
        (QStringList{totals(party), totals(returns), totals(supplier), totals(head), totals(input[0].toInt()),
                     totals(input[1].toInt()), totals(books.control_account("vat_ac")),
                     totals(books.control_account("ret_ad_ls")), totals(bank)}),
        ElementsAre("650|180|0", "0|0|0", "115|3000|0", "0|100|0", "0|9|0", "0|9|0", "0|0|0", "3|0|0",
                    "150|0|0"));
    expect_kept();
}

TEST_F(FiguresAgree, CardsTakeNothingOnStockIssuesReplacementsOrCashLentToNoOne) {
    const int bank = books.bank("Bank");
    const int visa = books.card("Visa", bank);
    sale(zinc, "2025-04-03", 1, 100).set("sale_type", 'I').card(visa, 40).save();
    sale(zinc, "2025-04-04", 1, 100).set("sale_type", 'P').card(visa, 30).save();
    books.sale(0, "2025-04-05").set("sale_type", 'C').line(zinc, 1, 100).card(visa, 20).save();
    books.sale(party, "2025-04-06").set("sale_type", 'C').line(zinc, 1, 100).card(visa, 5).save();
    sale(zinc, "2025-04-07", 1, 100).card(visa, 10).save();

    // Only the ordinary bill's 10 and the 5 paid back on cash lent to the party reach the bank, and the
    // party is credited with those alone.
    EXPECT_EQ(totals(bank), "15|0|0");
    EXPECT_EQ(row("clcr", "led_dbf WHERE ledcode = " + std::to_string(party)), "15");
    // Nor do a stock issue and a replacement on credit owe anything: the party owes the 100 lent and the
    // ordinary bill of 100.
    EXPECT_EQ(row("cldr", "led_dbf WHERE ledcode = " + std::to_string(party)), "200");
    expect_kept();
}

TEST_F(FiguresAgree, CashLentOnABillTakesNoGoods) {
    const int batch = db.value<int>("SELECT MIN(p_rec_no) FROM purch1");
    books.sale(party, "2025-04-05").set("sale_type", 'C').line(zinc, 3, 100).save();
    books.sale(0, "2025-04-06").set("sale_type", 'C').line(zinc, 4, 10).retail().save();
    sale(zinc, "2025-04-07", 2).save();

    // Of the 50 bought only the ordinary bill's 2 leave: the batch, the item and the statement keep 48.
    EXPECT_EQ(left(batch), "48|48");
    EXPECT_EQ(of_item(zinc), "48|48");
    const auto batches =
        batch_stock(company.year(), {{day("2025-04-01"), day("2026-03-31")}, all_companies(db)});
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].cl_qnt, 48);
    expect_kept();
}

TEST_F(FiguresAgree, ReturnsOnOrBesideCashLentBringNothingBack) {
    const auto lent = books.sale(party, "2025-04-05")
                          .set("sale_type", 'C')
                          .line(zinc, 3, 100)
                          .line(zinc, 3, 100)
                          .returned()
                          .save();
    const auto beside = books.return_beside(lent, party, "2025-04-06").line(zinc, 2, 100).save();
    const auto retail_lent =
        books.sale(0, "2025-04-06").set("sale_type", 'C').retail().line(zinc, 4, 10).save();
    books.return_beside(retail_lent, 0, "2025-04-07").retail().line(zinc, 5, 10).save();
    books.return_beside(sale(zinc, "2025-04-08", 2).save(), party, "2025-04-09").line(zinc, 1, 30).save();

    // The goods lent never left, so nothing comes back for the 3 kept on the bill, the 2 beside it or the 5
    // loose units beside the retail one; the ordinary bill sells 2 and 1 comes back beside it: 50 - 2 + 1.
    EXPECT_EQ(of_item(zinc, "stock_qnt, stock1_qnt, bstock_qnt"), "49|49|49");
    const auto batches =
        batch_stock(company.year(), {{day("2025-04-01"), day("2026-03-31")}, all_companies(db)});
    Decimal closing;
    for (const BatchRow& row : batches)
        closing += row.cl_qnt;
    EXPECT_EQ(closing, 49);
    expect_kept();
    // Cancelling the return beside the bill brings nothing back either.
    books.cancel(beside);
    EXPECT_EQ(of_item(zinc, "stock_qnt, stock1_qnt, bstock_qnt"), "49|49|49");
    expect_kept();
}

TEST_F(FiguresAgree, ABillTurnedIntoCashLentTakesOutWhatWasReturnedBesideIt) {
    const auto bill = books.sale(party, "2025-04-05").line(zinc, 3, 100).save();
    books.return_beside(bill, party, "2025-04-06").line(zinc, 2, 100).save();
    EXPECT_EQ(of_item(zinc), "49|49");
    // Turned into a bill lending cash, it took nothing and nothing came back: 50; turned back, 50 - 3 + 2.
    const auto lent =
        books.sale(party, "2025-04-05").set("sale_type", 'C').line(zinc, 3, 100).save_over(bill);
    EXPECT_EQ(of_item(zinc), "50|50");
    expect_kept();
    books.sale(party, "2025-04-05").line(zinc, 3, 100).save_over(lent);
    EXPECT_EQ(of_item(zinc), "49|49");
    expect_kept();
}

/// Goods returned on a bill are part of it, so once another program cancels the bill by its mark the return
/// kept on it brings nothing back, as a cancelled return, and once it makes the bill live again the goods
/// come back. Gold: 10 bought, a bill of 3 with 1 returned on it. Another bill of 2 with 1 returned on it
/// stays live.
TEST_F(FiguresAgree, GoodsReturnedOnABillCancelledElsewhereComeBackAsNothing) {
    const int gold = books.item("Gold", {{"under", maker}});
    const int bought = books.purchase(supplier, "2025-04-01").line(gold, 10, 60).save().lines[0];
    const auto bill = sale(gold, "2025-04-05", 3, 100).line(gold, 1, 100).returned().save();
    const int taken_back = db.value<int>(
        "SELECT l.p_rec_no FROM return2 l JOIN return1 r USING (return_no) WHERE r.order_no = ?", {bill.key});
    const auto stands = [&] {
        const Year year = company.year();
        const Statement whole =
            stock_statement(year, {.period = year.settings.period(), .companies = all_companies(db)});
        Decimal closing;
        for (const StatementRow& row : whole.items)
            if (row.item_code == gold)
                closing += row.cl_qnt;
        return of_item(gold, "stock_qnt, stock1_qnt, bstock_qnt") + ' ' + left(bought) + ' ' +
               left(taken_back) + ' ' + closing.text();
    };
    // 10 - 3 + 1.
    EXPECT_EQ(stands(), "8|8|8 7|7 1|1 8");
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
    // The bill gives its 3 back and its return brings nothing: 10, on the batches, the item and the
    // statement.
    EXPECT_EQ(stands(), "10|10|10 10|10 0|0 10");
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    expect_kept();
    // Cancelling or resuming the return itself moves nothing while its bill is cancelled.
    db.exec("UPDATE return1 SET status = 'X' WHERE order_no = ?", {bill.key});
    db.exec("UPDATE return1 SET status = '' WHERE order_no = ?", {bill.key});
    EXPECT_EQ(stands(), "10|10|10 10|10 0|0 10");

    // Live again by its mark, the return's 1 comes back at once and the bill's 3 leave at the correction,
    // which draws them on the two batches by its rules: 8 again.
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
    EXPECT_EQ(left(taken_back), "1|1");
    EXPECT_EQ(of_item(gold, "stock_qnt, stock1_qnt, bstock_qnt"), "11|11|11");
    cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(of_item(gold, "stock_qnt, stock1_qnt, bstock_qnt"), "8|8|8");
    EXPECT_EQ(db.value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ?", {gold}), 8);
    expect_kept();
}

/// The closing of an item in the stock statement of the whole year, and its stored figures beside.
QString stands_in_statement(const Year& year, int item) {
    const Statement whole =
        stock_statement(year, {.period = year.settings.period(), .companies = all_companies(year.db)});
    Decimal closing;
    for (const StatementRow& row : whole.items)
        if (row.item_code == item)
            closing += row.cl_qnt;
    return closing.text();
}

/// Broken goods brought back on a bill are part of it, so once another program cancels the bill by its mark
/// they leave the broken stock, and come back to it when the bill is live again. Gold: 10 bought, a bill of 3
/// with 2 brought back broken on it; beside it a bill of 1 with 1 brought back broken stays live.
TEST_F(FiguresAgree, BrokenGoodsKeptOnABillCancelledElsewhereLeaveTheBrokenStock) {
    const int gold = books.item("Gold", {{"under", maker}});
    books.purchase(supplier, "2025-04-01").line(gold, 10, 60).save();
    const auto bill = sale(gold, "2025-04-05", 3, 100).line(gold, 2, 100).returned().broken().save();
    sale(gold, "2025-04-06", 1, 100).line(gold, 1, 100).returned().broken().save();
    const auto stands = [&] {
        return of_item(gold, "stock_qnt, bstock_qnt, brk_stock") + ' ' +
               stands_in_statement(company.year(), gold);
    };
    // 10 - 3 - 1 saleable, 2 + 1 broken.
    EXPECT_EQ(stands(), "6|6|3 6");
    db.exec("UPDATE c_order SET bil_status = 'X' WHERE order_no = ?", {bill.key});
    EXPECT_EQ(stands(), "9|9|1 9");
    expect_kept();
    // Live again by its mark, the 2 broken are broken stock at once, and the bill's 3 leave at the
    // correction.
    db.exec("UPDATE c_order SET bil_status = '' WHERE order_no = ?", {bill.key});
    EXPECT_EQ(of_item(gold, "brk_stock"), "3");
    cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(stands(), "6|6|3 6");
    expect_kept();
}

/// Goods sent back inside a purchase are part of it, so a cancelled purchase sends nothing back, neither
/// saleable goods off their batches nor broken goods out of the broken stock. Gold: 10 bought as G1, 3
/// brought back broken by a customer; a purchase of 5 sending 2 back inside it (drawn on G1) and 1 broken,
/// which is then cancelled and made live again by its mark.
TEST_F(FiguresAgree, GoodsSentBackInsideACancelledPurchaseStayInStock) {
    const int gold = books.item("Gold", {{"under", maker}});
    const int first = books.purchase(supplier, "2025-04-01").line(gold, 10, 60).batch("G1").save().lines[0];
    books.customer_breakage(party, "2025-04-02").line(gold, 3, 60).save();
    const auto bought = books.purchase(supplier, "2025-04-05")
                            .line(gold, 5, 60)
                            .batch("G2")
                            .line(gold, 2, 60)
                            .batch("G1")
                            .returned()
                            .line(gold, 1, 60)
                            .returned()
                            .broken()
                            .save();
    const auto stands = [&] {
        return of_item(gold, "stock_qnt, bstock_qnt, brk_stock") + ' ' + left(first) + ' ' +
               stands_in_statement(company.year(), gold);
    };
    // 10 + 5 - 2 saleable, of which G1 8; 3 - 1 broken.
    EXPECT_EQ(stands(), "13|13|2 8|8 13");
    books.cancel(bought);
    EXPECT_EQ(stands(), "10|10|3 10|10 10");
    expect_kept();
    // Live again by its mark alone: the broken goods leave at once; the 5 and the 2 move at the correction.
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
    db.exec("UPDATE bpurchase SET inv_stat = '' WHERE pno = ?", {bought.key});
    EXPECT_EQ(of_item(gold, "brk_stock"), "2");
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 1);
}

/// Whether the books are marked for the stock correction at their next opening.
bool marked_for_correction(db::Connection& db) {
    return db.value<int>("SELECT correct_stock FROM schema_version") != 0;
}

/// A purchase cancelled by its mark alone brings no goods, at once: its batches, their twins, the item and
/// the statement drop its goods, with nothing for the correction to do; made live again by its mark, its
/// batch holds what it brought. A godown move out of such a purchase's batch moves nothing from it at once,
/// and the correction draws it by its rules. Gold: 10 bought as G1, 5 as G2; then 4 as G3, of which 3 moved
/// to the annexe.
TEST_F(FiguresAgree, APurchaseCancelledOrMadeLiveByItsMarkAloneMovesItsGoodsAtOnce) {
    const int gold = books.item("Gold", {{"under", maker}});
    const int first = buy(gold, "2025-04-01", 10, 60, "G1");
    const auto bought =
        books.purchase(supplier, "2025-04-05").line(gold, 5, 60).batch("G2", "122027", 50).save();
    const auto stands = [&](int batch) {
        return of_item(gold) + ' ' + left(first) + ' ' + left(batch) + ' ' +
               row("stock", "bpurch1 WHERE p_rec_no = " + std::to_string(batch)) + ' ' +
               stands_in_statement(company.year(), gold);
    };
    EXPECT_EQ(stands(bought.lines[0]), "15|15 10|10 5|5 5 15");
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
    EXPECT_EQ(stands(bought.lines[0]), "10|10 10|10 0|0 0 10");
    EXPECT_FALSE(marked_for_correction(db));
    expect_kept();
    db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
    EXPECT_EQ(stands(bought.lines[0]), "15|15 10|10 5|5 5 15");
    EXPECT_FALSE(marked_for_correction(db));
    expect_kept();

    const auto third =
        books.purchase(supplier, "2025-04-06").line(gold, 4, 60).batch("G3", "122027", 50).save();
    const int moved = books.transfer(books.godown("Annexe"), "2025-04-07")
                          .line(gold, 3)
                          .from(third.lines[0])
                          .save()
                          .lines[0];
    const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved});
    EXPECT_EQ(stands(third.lines[0]) + ' ' + left(annexe), "19|19 10|10 1|1 1 19 3|3");
    db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {third.key});
    EXPECT_EQ(stands(third.lines[0]) + ' ' + left(annexe), "15|15 10|10 0|0 0 15 0|0");
    EXPECT_TRUE(marked_for_correction(db));
    cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(draws(moved, 'T'), "G1|3");
    EXPECT_EQ(stands(third.lines[0]) + ' ' + left(annexe), "15|15 7|7 0|0 0 15 3|3");
    expect_kept();
}

/// A purchase cancelled with its lines marked as moving no stock, as `samples::Books::cancel` leaves it, and
/// made live again by another program that clears the header's mark and then the lines': the lines bring
/// their goods again, as the rebuild counts them, which the header's trigger could not give them while they
/// were marked, so the books are marked for the correction. Gold: 10 bought as G1, 5 as G2 (cancelled, then
/// live): the item 15, G2 5.
TEST_F(FiguresAgree, APurchaseMadeLiveByItsMarkBeforeItsLinesBringsItsGoods) {
    const int gold = books.item("Gold", {{"under", maker}});
    const int first = buy(gold, "2025-04-01", 10, 60, "G1");
    const auto bought =
        books.purchase(supplier, "2025-04-05").line(gold, 5, 60).batch("G2", "122027", 50).save();
    const auto stands = [&] {
        return of_item(gold) + ' ' + left(first) + ' ' + left(bought.lines[0]) + ' ' +
               stands_in_statement(company.year(), gold);
    };
    books.cancel(bought);
    EXPECT_EQ(stands(), "10|10 10|10 0|0 10");
    for (const char* live : {"UPDATE purchase SET inv_stat = '' WHERE pno = ?",
                             "UPDATE bpurchase SET inv_stat = '' WHERE pno = ?",
                             "UPDATE purch1 SET not_ef_stk = '' WHERE pno = ?",
                             "UPDATE bpurch1 SET not_ef_stk = '' WHERE pno = ?"})
        db.exec(live, {bought.key});
    EXPECT_TRUE(marked_for_correction(db));
    cor_stk(company.year(), {.lregen = false});
    EXPECT_EQ(stands(), "15|15 10|10 5|5 15");
    expect_kept();
}

/// What a sale drew on a purchase's batch was never there once the purchase is cancelled. Its own cancel
/// draws the sale again on the batches that are, before the mark; another program's mark alone leaves the
/// draw to the correction, which the books are then marked for, and G2 holds nothing at once. Gold: 10 bought
/// as G1, 5 as G2, 4 sold from G2; cancelled: G1 6, the item 6.
TEST_F(FiguresAgree, APurchaseCancelledAfterASaleDrewOnItMarksTheCorrectionOnlyWhenNoWriterDrawsAgain) {
    for (const bool by_its_mark : {false, true}) {
        SCOPED_TRACE(by_its_mark ? "by its mark" : "by its writer");
        const int gold = books.item(by_its_mark ? "Gold M" : "Gold W", {{"under", maker}});
        const int first = buy(gold, "2025-04-01", 10, 60, "G1");
        const auto bought =
            books.purchase(supplier, "2025-04-05").line(gold, 5, 60).batch("G2", "122027", 50).save();
        const int sold = sale(gold, "2025-04-07", 4).from(bought.lines[0]).save().lines[0];
        EXPECT_EQ(of_item(gold) + ' ' + left(bought.lines[0]), "11|11 1|1");
        db.exec("UPDATE schema_version SET correct_stock = 0");

        if (by_its_mark)
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
        else
            books.cancel(bought);
        EXPECT_EQ(left(bought.lines[0]), "0|0");
        EXPECT_EQ(marked_for_correction(db), by_its_mark);
        if (by_its_mark)
            cor_stk(company.year(), {.lregen = false});
        EXPECT_EQ(draws(sold) + ' ' + left(first) + ' ' + of_item(gold) + ' ' +
                      stands_in_statement(company.year(), gold),
                  "G1|4 6|6 6|6 6");
        expect_kept();
    }
}

/// A godown move or a conversion whose batch a sale drew on, edited or deleted by a writer or by another
/// program. A move whose quantity alone changes, made smaller, or a move or conversion saved again on its day
/// making goods that still hold the sale, leaves the batches, the item, the draws and the statement at once
/// where a full rebuild puts them, the sale staying on the goods it took; where only the allocation can tell
/// where a draw left on no batch now stands (a move saved again too small for the sale, a move or conversion
/// deleted, a conversion changed in place, a move made larger in place) the books are marked and the
/// correction at the next opening draws it. Syrup, 10 to a box:
/// 30 bought as S1, 10 moved to the annexe, 15 loose units sold there from the moved goods (28.5); or 4 of
/// the syrup taken apart into 2 kits (10 to a box) and 15 loose units of them sold (0.5).
TEST_F(FiguresAgree, AMoveOrConversionChangedAfterASaleDrewOnItsBatchStandsWhereTheRebuildPutsIt) {
    enum class Change { saved_again, updated, quantity_alone, removed, deleted };
    struct Case {
        const char* name;
        bool conversion;
        Change change;
        Decimal quantity;   ///< what the move or conversion is changed to
        bool at_once;       ///< the figures stand at once, with nothing marked
        const char* stands; ///< S1, the moved or made batch's stock, the item
    };
    // A move saved again as 5, or updated in place: S1 25, and the sale stays on the moved goods, 5 - 1.5;
    // saved again or updated as 12: S1 18, the annexe 12 - 1.5; saved again as 1, which cannot hold the sale:
    // the sale, left on no batch, takes the annexe's 1 first, as it is sold there, and 0.5 from S1 (28.5, 0);
    // deleted: the sale draws on S1, 30 - 1.5. A conversion of 4 syrup saved again to make 3 kits: 3 - 1.5;
    // one updated to take 6 syrup apart: S1 24.
    const Case cases[] = {
        {"a move saved again as 5", false, Change::saved_again, 5, true, "25|250 3.5|35 28.5|285"},
        {"a move saved again as 12", false, Change::saved_again, 12, true, "18|180 10.5|105 28.5|285"},
        {"a move saved again as 1", false, Change::saved_again, 1, false, "28.5|285 0|0 28.5|285"},
        {"a move and its batch updated to 5", false, Change::updated, 5, true, "25|250 3.5|35 28.5|285"},
        {"a move's quantity alone updated to 5", false, Change::quantity_alone, 5, true,
         "25|250 3.5|35 28.5|285"},
        {"a move's quantity alone updated to 12", false, Change::quantity_alone, 12, false,
         "18|180 10.5|105 28.5|285"},
        {"a move removed", false, Change::removed, 0, false, "28.5|285 - 28.5|285"},
        {"a move's row deleted", false, Change::deleted, 0, false, "28.5|285 - 28.5|285"},
        {"a conversion saved again making 3", true, Change::saved_again, 3, true, "26|260 1.5|15 1.5|15"},
        {"a conversion's goods taken apart updated to 6", true, Change::updated, 6, false,
         "24|240 0.5|5 0.5|5"},
    };
    // With goods in two godowns the allocation keeps a sale in its own godown.
    books.purchase(supplier, "2025-04-01")
        .line(zinc, 1, 60)
        .set_line("godown_no", books.godown("Store"))
        .save();
    int round = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString suffix = QString::number(++round);
        const int syrup = books.item("Syrup " + suffix, {{"under", maker}, {"boxsize", 10}});
        const int kit = books.item("Kit " + suffix, {{"under", maker}, {"boxsize", 10}});
        const int annexe = books.godown("Annexe " + suffix);
        const int source = buy(syrup, "2025-04-02", 30, 20, "S1");
        const int item = test.conversion ? kit : syrup;
        samples::Saved made;
        int into = 0;
        if (test.conversion) {
            made = books.conversion("2025-04-05")
                       .line(syrup, 4, 20)
                       .from(source)
                       .line(kit, 2, 40)
                       .produced()
                       .batch("K1", "122027", 90)
                       .save();
            into = made.batches.at(0);
        } else {
            made = books.transfer(annexe, "2025-04-05").line(syrup, 10).from(source).save();
            into = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {made.lines[0]});
        }
        books.sale(party, "2025-04-07")
            .retail()
            .line(item, 15, 6)
            .from(into)
            .set_line("boxsize", 10)
            .set_line("godown_no", db.value<int>("SELECT godown_no FROM purch1 WHERE p_rec_no = ?", {into}))
            .save();
        db.exec("UPDATE schema_version SET correct_stock = 0");

        switch (test.change) {
        case Change::saved_again:
            if (test.conversion)
                books.conversion("2025-04-05")
                    .line(syrup, 4, 20)
                    .from(source)
                    .line(kit, test.quantity, 40)
                    .produced()
                    .batch("K1", "122027", 90)
                    .save_over(made);
            else
                books.transfer(annexe, "2025-04-05").line(syrup, test.quantity).from(source).save_over(made);
            break;
        case Change::updated:
            if (test.conversion)
                db.exec("UPDATE conv_stk SET quantity = ? WHERE conv_id = ? AND nature = 'O'",
                        {test.quantity, made.key});
            else {
                // The move and the batch that it made, as a writer of the move in place keeps them.
                db.exec("UPDATE purch1 SET quantity = ? WHERE p_rec_no = ?", {test.quantity, into});
                db.exec("UPDATE bpurch1 SET quantity = ? WHERE p_rec_no = ?", {test.quantity, into});
                db.exec("UPDATE gud_tran SET quantity = ? WHERE t_rec_no = ?",
                        {test.quantity, made.lines[0]});
            }
            break;
        case Change::quantity_alone:
            db.exec("UPDATE gud_tran SET quantity = ? WHERE t_rec_no = ?", {test.quantity, made.lines[0]});
            EXPECT_EQ(row("quantity", "purch1 WHERE p_rec_no = " + std::to_string(into)) + ' ' +
                          row("quantity", "bpurch1 WHERE p_rec_no = " + std::to_string(into)),
                      test.quantity.text() + ' ' + test.quantity.text());
            break;
        case Change::removed: books.remove(made); break;
        case Change::deleted: db.exec("DELETE FROM gud_tran WHERE t_rec_no = ?", {made.lines[0]}); break;
        }
        EXPECT_EQ(marked_for_correction(db), !test.at_once);
        if (!test.at_once)
            cor_stk(company.year(), {.lregen = false});
        const QString now_made =
            test.conversion
                ? row("stock, stock1", "purch1 WHERE rec_type = 'J' AND item_code = " + std::to_string(kit))
                : row("stock, stock1",
                      "purch1 WHERE rec_type = 'T' AND item_code = " + std::to_string(syrup));
        EXPECT_EQ(left(source) + ' ' + (now_made.isEmpty() ? QString("-") : now_made) + ' ' +
                      of_item(item, "stock_qnt, stock1_qnt"),
                  test.stands);
        EXPECT_EQ(stands_in_statement(company.year(), item),
                  QString(test.stands).split(' ').back().split('|')[0]);
        expect_kept();
    }
}

/// A mark that another program's change sets as the correction at an opening ends stays for the next
/// opening: the correction clears only the mark that it saw. Syrup: 30 bought as S1, 10 moved to the annexe
/// and 2 sold there from the moved goods; the books marked; as the correction ends, another program deletes
/// the move's row, leaving the sale on no batch: the books stay marked, and the next correction draws the
/// sale on S1 (30 - 2).
TEST_F(FiguresAgree, AMarkSetAsTheCorrectionRunsStaysForTheNextOpening) {
    const int syrup = books.item("Syrup", {{"under", maker}});
    const int source = buy(syrup, "2025-04-02", 30, 20, "S1");
    const auto moved =
        books.transfer(books.godown("Annexe"), "2025-04-05").line(syrup, 10).from(source).save();
    const int into = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved.lines[0]});
    const int sold = sale(syrup, "2025-04-07", 2).from(into).save().lines[0];
    db.exec("UPDATE schema_version SET correct_stock = 1");
    db::Connection other(db.endpoint(), db.database());
    bool deleted = false;
    const Progress progress([&](const QString& step, qint64, qint64) {
        if (step == "Corrected" && !deleted) {
            deleted = true;
            other.exec("DELETE FROM gud_tran WHERE t_rec_no = ?", {moved.lines[0]});
        }
    });
    EXPECT_TRUE(correct_marked_stock(company.year(), progress));
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(marked_for_correction(db));
    EXPECT_TRUE(correct_marked_stock(company.year()));
    EXPECT_FALSE(marked_for_correction(db));
    EXPECT_EQ(draws(sold) + ' ' + left(source) + ' ' + of_item(syrup), "S1|2 28|28 28|28");
    EXPECT_FALSE(correct_marked_stock(company.year()));
    expect_kept();
}

/// Goods returned beside a bill are held in its unit, packs or loose units, and read in the unit it has:
/// while such a return stands the bill cannot be saved over as retail, or a retail one as ordinary. Boxes
/// of 10.
TEST_F(FiguresAgree, ABillWithGoodsReturnedBesideItKeepsWhetherItIsRetail) {
    const int cream = books.item("Cream", {{"boxsize", 10}});
    books.purchase(supplier, "2025-04-01").line(cream, 20, 60).save();
    const auto stock = [&] { return of_item(cream, "stock_qnt, stock1_qnt"); };
    const auto is_retail = [&](int bill) {
        return db.exists("SELECT 1 FROM c_order WHERE order_no = ? AND sale_type = 'R'", {bill});
    };
    const auto bill = books.sale(party, "2025-04-05").line(cream, 3, 100).save();
    const auto beside = books.return_beside(bill, party, "2025-04-06").line(cream, 2, 100).save();
    // 20 - 3 + 2 packs.
    EXPECT_EQ(stock(), "19|190");
    // As retail the 2 packs would read as 2 loose units; refused, nothing moves. Saved over as ordinary, 4
    // go.
    EXPECT_THROW(books.sale(party, "2025-04-05").retail().line(cream, 30, 10).save_over(bill), db::Error);
    EXPECT_FALSE(is_retail(bill.key));
    EXPECT_EQ(stock(), "19|190");
    books.sale(party, "2025-04-05").line(cream, 4, 100).save_over(bill);
    EXPECT_EQ(stock(), "18|180");
    // Without the return it may turn retail: 20 - 30 units.
    books.remove(beside);
    const auto retail = books.sale(party, "2025-04-05").retail().line(cream, 30, 10).save_over(bill);
    EXPECT_EQ(stock(), "17|170");
    // 5 loose units back beside the retail bill: 17.5 packs, kept when saving it over as ordinary is refused.
    books.return_beside(retail, party, "2025-04-06").retail().line(cream, 5, 10).save();
    EXPECT_EQ(stock(), "17.5|175");
    EXPECT_THROW(books.sale(party, "2025-04-05").line(cream, 3, 100).save_over(retail), db::Error);
    EXPECT_TRUE(is_retail(retail.key));
    EXPECT_EQ(stock(), "17.5|175");
    expect_kept();
}

TEST_F(FiguresAgree, CashLentIsPaidOutOfTheTill) {
    const int cash = books.control_account("cash_ac");
    books.sale(party, "2025-04-05").set("sale_type", 'C').line(zinc, 1, 300).tcs(1).cash(50).save();
    books.sale(0, "2025-04-06").set("sale_type", 'C').line(zinc, 1, 40).cash(40).save();

    // The party owes the 301 with its TCS less the 50 it paid back at once; the till paid out 300 and took
    // the 50. Lent to no party, 40 moves nothing.
    EXPECT_EQ(totals(party), "251|0|0");
    EXPECT_EQ(totals(cash), "50|300|0");
    expect_kept();
}

TEST_F(FiguresAgree, ChargesPaidInCashBesideBillsAndPurchasesOwingNothingAreKeptAlike) {
    const int cash = books.control_account("cash_ac");
    const int cartage = books.expense("Cartage");
    const samples::Fields in_cash{{"not_ef_vl", 'Y'}};
    sale(zinc, "2025-04-03", 10, 100).charge(cartage, 40, {}, in_cash).save();
    books.cancel(sale(zinc, "2025-04-04", 1, 100).charge(cartage, 30, {}, in_cash).save());
    books.purchase(supplier, "2025-04-05")
        .line(zinc, 1, 200)
        .set("inv_type", 'G')
        .charge(cartage, 10, {}, in_cash)
        .save();
    books.purchase(supplier, "2025-04-06")
        .line(zinc, 1, 300)
        .set("pur_type", 'A')
        .charge(cartage, -2, {}, in_cash)
        .save();
    books.insert("vouchar",
                 {{"vno", 900}, {"ledcode", supplier}, {"cr_dr", 'C'}, {"amount", 400}, {"from_other", 'P'}});
    books.purchase(supplier, "2025-04-07")
        .line(zinc, 1, 400)
        .set("vno", 900)
        .charge(cartage, 20, {}, in_cash)
        .save();

    // The till takes the live sale's 40, pays 10 beside the goods taken back and is given 2 back beside the
    // purchase of type A; the supplier is owed the first bill of 3,000 and the voucher's 400.
    EXPECT_EQ(totals(cash), "42|10|0");
    EXPECT_EQ(totals(supplier), "0|3400|0");
    expect_kept();
}

TEST_F(FiguresAgree, BillsToACashAccountAndVoucherItemLinesAreKeptAlike) {
    const int till = books.account("Till 2", db::group::cash);
    sale(zinc, "2025-04-03", 1, 300).cash(300).save();
    books.sale(till, "2025-04-04").line(zinc, 1, 500).cash(100).save();
    books.sale(till, "2025-04-05").line(zinc, 1, 200).cash(200).save();
    books.voucher("2025-04-06").debit(party, 9).credit(supplier, 9).save();
    db.exec("UPDATE vouchar SET transact = 'E' WHERE ledcode = ?", {supplier});

    // The till takes the cash of the party's bill and of the second cash account's bill paid in cash alone;
    // the second cash account takes the whole of its other bill. The voucher's item line posts nothing.
    EXPECT_EQ(totals(books.control_account("cash_ac")), "500|0|0");
    EXPECT_EQ(totals(till), "500|0|0");
    EXPECT_EQ(totals(supplier), "0|3000|0");
    expect_kept();
}

TEST_F(FiguresAgree, CasesCountFreeGoodsLikeEveryOtherPack) {
    const int tablet = books.item("Tablet", {{"boxsize", 10}, {"casesize", "4"}});
    books.purchase(supplier, "2025-04-01").line(tablet, 10, 20).free(2).save();
    sale(tablet, "2025-04-02", 3).save();

    // (10 + 2 - 3) / 4 on both sides.
    EXPECT_EQ(of_item(tablet, "case_stk, bcase_stk"), "2.25|2.25");
    expect_kept();
}

TEST_F(FiguresAgree, RetailAndJobCardQuantitiesAreLooseUnitsWithOrWithoutABatch) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const int capsule = books.item("Capsule", {{"boxsize", 12}});
    const int syrup = books.item("Syrup", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(capsule, 10, 20).save();
    books.self_breakage("2025-04-02").retail().line(capsule, 6, 20).save();
    books.sale(party, "2025-04-03").retail().set("sale_type", 'J').line(syrup, 3, 20).save();

    // 10 packs of 12 less 6 broken capsules; 3 bottles of a syrup that has no batch.
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "9.5|114");
    EXPECT_EQ(of_item(syrup, "stock_qnt, stock1_qnt"), "-0.25|-3");
    expect_kept();
}

// A batch counts its loose units by its own box, whatever the box of the lines that draw on it: packs and
// loose units stay one figure, so a line of loose units cannot take a batch below nothing in packs.
TEST_F(FiguresAgree, PacksDrawnOnABatchOfAnotherBoxTakeItsOwnLooseUnits) {
    const int capsule = books.item("Capsule", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(capsule, 20, 24).save();
    sale(capsule, "2025-04-02", 13).set_line("boxsize", 1).save();
    books.sale(party, "2025-04-03").retail().line(capsule, 100, 2).save();
    const std::string draws =
        "c_order3 d JOIN c_order1 l USING (s_rec_no) WHERE l.item_code = " + std::to_string(capsule) +
        " ORDER BY d.auto_id";

    // 240 loose units less 13 packs of 12 leave 84, which is 7 packs: the retail line finds 84 of its 100
    // units there, and the 16 others wait.
    EXPECT_EQ(row("d.p_rec_no > 0, d.quantity", draws), "1|13 1|84 0|16");
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "0|0");
    expect_kept();
}

TEST_F(FiguresAgree, ACancelledPurchaseAndALineWithoutStockHoldNoneOnEitherSide) {
    const int syrup = books.item("Syrup");
    books.purchase(supplier, "2025-04-02").line(syrup, 20, 20).save();
    const auto cancelled = books.purchase(supplier, "2025-04-03").line(syrup, 9, 20).save();
    books.cancel(cancelled);
    const auto without = books.purchase(supplier, "2025-04-04").line(syrup, 6, 20).no_stock().save();
    const std::string batches =
        "purch1 p JOIN bpurch1 b USING (p_rec_no) WHERE p.item_code = " + std::to_string(syrup) +
        " ORDER BY p_rec_no";

    // Only the live line of 20 holds stock, on either side.
    EXPECT_EQ(row("p.stock, b.stock", batches), "20|20 0|0 0|0");
    EXPECT_EQ(of_item(syrup), "20|20");
    expect_kept();
    // Nor do they take anything away when they go.
    books.remove(without);
    books.remove(cancelled);
    EXPECT_EQ(row("p.stock, b.stock", batches) + ' ' + of_item(syrup), "20|20 20|20");
    expect_kept();
}

TEST_F(FiguresAgree, GoodsDrawnOnAPurchaseThatIsCancelledAreDrawnAgainOnWhatIsThere) {
    const int first = db.value<int>("SELECT MIN(p_rec_no) FROM purch1");
    const auto later =
        books.purchase(supplier, "2025-04-02").line(zinc, 10, 60).batch("B2", "122027", 50).save();
    const int sold = sale(zinc, "2025-04-03", 3).from(later.lines[0]).save().lines[0];
    const int syrup = books.item("Syrup");
    const auto only = books.purchase(supplier, "2025-04-02").line(syrup, 10, 20).save();
    const int waiting = sale(syrup, "2025-04-04", 4).from(only.lines[0]).save().lines[0];
    books.cancel(later);
    books.cancel(only);

    // The 10 never came, so the 3 sold come out of the first 50 (which has no batch number), and the 4 of
    // syrup wait for a batch: 47 and nothing, the cancelled batches empty.
    EXPECT_EQ(draws(sold) + ' ' + left(first) + ' ' + left(later.lines[0]) + ' ' + of_item(zinc),
              "|3 47|47 0|0 47|47");
    EXPECT_EQ(draws(waiting) + ' ' + left(only.lines[0]) + ' ' + of_item(syrup), "-|4 0|0 0|0");
    expect_kept();
}

TEST_F(FiguresAgree, AReturnBesideARetailBillTakesBackLooseUnitsUntilItIsCancelled) {
    const int capsule = books.item("Capsule", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(capsule, 10, 20).save();
    const auto bill = books.sale(party, "2025-04-03").retail().line(capsule, 30, 2).save();
    const auto back = books.return_beside(bill, party, "2025-04-04").line(capsule, 6, 2).save();

    // 120 capsules, 30 sold and 6 taken back in loose units, as the bill counts them: 96, or 8 packs.
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "8|96");
    expect_kept();
    books.cancel(back);
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "7.5|90");
    expect_kept();
}

TEST_F(FiguresAgree, ASoldVehicleLeavesNoLooseUnitBehind) {
    const int scooter = books.item("Scooter", {{"prd_type", 'V'}});
    const int sold = buy(scooter, "2025-04-02", 1, 500, "V1");
    buy(scooter, "2025-04-03", 1, 500, "V2");
    sale(scooter, "2025-04-05", 1).set("sale_type", 'V').from(sold).save();

    // One scooter of two is left, in packs and in loose units, on both sides.
    EXPECT_EQ(left(sold) + ' ' + of_item(scooter, "stock_qnt, stock1_qnt, bstock_qnt, bstock1_qn"),
              "0|0 1|1|1|1");
    expect_kept();
}

/// Where the settings count sales without a batch, and so count them at once.
struct EstimatesCount : FiguresAgree, testing::WithParamInterface<const char*> {};

TEST_P(EstimatesCount, OnlyASaleLowersTheItemByWhatFoundNoBatch) {
    db.exec(std::string("UPDATE ac_dbf SET ") + GetParam());
    const int syrup = books.item("Syrup");
    books.purchase(supplier, "2025-04-01").line(syrup, 10, 20).batch("S1", "122027", 50).save();
    const int sent_back = books.purchase_return(supplier, "2025-04-02")
                              .line(syrup, 14, 20)
                              .batch("S1", "122027", 50)
                              .save()
                              .lines[0];
    const int broken = books.self_breakage("2025-04-03").line(syrup, 3, 20).estimate().save().lines[0];
    const int sold = sale(syrup, "2025-04-04", 2).estimate().save().lines[0];

    // The return takes the 10 that the batch has and finds nothing for 4; the breakage finds nothing at all.
    // Neither takes what the batch did not have out of the item, while the sale of 2 without a batch does:
    // 10 - 10 - 2.
    EXPECT_EQ(draws(sent_back, 'R') + ' ' + draws(broken, 'R') + ' ' + draws(sold), "S1|10 -|4 -|3 -|2");
    EXPECT_EQ(of_item(syrup, "stock_qnt, stock1_qnt, bstock_qnt"), "-2|-2|0");
    const samples::Figures saved = samples::stored_figures(db);
    cor_stk(company.year());
    EXPECT_THAT(samples::changed_figures(saved, samples::stored_figures(db)), IsEmpty());
    expect_kept();
}

INSTANTIATE_TEST_SUITE_P(Settings, EstimatesCount,
                         testing::Values("adj_est_sl_pur = 'Y'", "stk_ded_mth = -1"));

TEST_F(FiguresAgree, AWaitingEstimateTakesNothingThatCameInAfterIt) {
    const int syrup = books.item("Syrup");
    const int waiting = sale(syrup, "2025-04-05", 4).batch("ESTIMATE", {}, 50).estimate().save().lines[0];
    const int bought = buy(syrup, "2025-04-20", 10, 15, "S1");
    // Saved when the batch was there already, and so given it.
    const int given = sale(syrup, "2025-04-06", 3).batch("S1", "122027", 50).from(bought).save().lines[0];

    // The first bill waits for the clerk to give it a batch, and until then leaves the stock alone.
    EXPECT_EQ(draws(waiting) + ' ' + draws(given), "-|4 S1|3");
    EXPECT_EQ(left(bought) + ' ' + of_item(syrup), "7|7 7|7");
    expect_kept();
    // Checking the draws rather than writing them anew keeps them too.
    cor_stk(company.year());
    EXPECT_EQ(draws(waiting) + ' ' + draws(given) + ' ' + left(bought), "-|4 S1|3 7|7");
    EXPECT_EQ(row("batch", "c_order1 WHERE s_rec_no = " + std::to_string(waiting)), "ESTIMATE");
}

TEST_F(FiguresAgree, AnEstimatePartlyGivenABatchWaitsForTheRestThroughEveryCheck) {
    const int syrup = books.item("Syrup");
    const int first = buy(syrup, "2025-04-02", 3, 15, "S1");
    const int waiting =
        sale(syrup, "2025-04-05", 4).batch("ESTIMATE", {}, 50).from(first, 3).from(0, 1).save().lines[0];
    const int later = buy(syrup, "2025-04-20", 10, 15, "S2");

    // The 3 of S1 went to the bill and 1 waits for the clerk, who has not yet given it the 10 bought later:
    // however often the draws are checked, the line keeps its draws and its mark, and S2 keeps all 10.
    for (int check = 0; check < 2; ++check) {
        cor_stk(company.year());
        EXPECT_EQ(draws(waiting) + ' ' + left(first) + ' ' + left(later) + ' ' + of_item(syrup),
                  "S1|3 -|1 0|0 10|10 10|10");
        EXPECT_EQ(row("batch", "c_order1 WHERE s_rec_no = " + std::to_string(waiting)), "ESTIMATE");
    }
    expect_kept();
}

TEST_F(FiguresAgree, ACancelledReturnGivesBackWhatItsLinesDrew) {
    const int head = books.expense("Rebate");
    const auto note =
        books.credit_note_from(supplier, "2025-04-04", head).amount(100, samples::Gst{18}).save();
    const auto sent_back = books.purchase_return(supplier, "2025-04-05").line(zinc, 5, 60).save();
    const auto broken = books.self_breakage("2025-04-06").line(zinc, 2, 60).save();
    const auto came_back = books.customer_breakage(party, "2025-04-06").line(zinc, 4, 60).save();
    const int live = books.purchase_return(supplier, "2025-04-07").line(zinc, 1, 60).save().lines[0];
    for (const samples::Saved& cancelled : {note, sent_back, broken, came_back})
        books.cancel(cancelled);

    // Only the live return holds its pack back from the 50 bought, and nothing is broken; the cancelled note
    // keeps its lines.
    EXPECT_EQ(of_item(zinc, "stock_qnt, bstock_qnt, brk_stock"), "49|49|0");
    EXPECT_EQ(row("s_rec_no", "c_order3 WHERE rec_type = 'R'"), QString::number(live));
    EXPECT_EQ(row("COUNT(*)", "return2 WHERE return_no = " + std::to_string(note.key)), "1");
    expect_kept();
}

TEST_F(FiguresAgree, ACancelledSaleReturnBringsNoGoodsBackAndALiveOneDoes) {
    sale(zinc, "2025-04-02", 10).save();
    const auto cancelled = books.sale_return(party, "2025-04-03").line(zinc, 4, 30).save();
    books.sale_return(party, "2025-04-04").line(zinc, 3, 30).save();
    books.cancel(cancelled);
    const int capsule = books.item("Capsule", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(capsule, 10, 20).save();
    books.cancel(books.sale_return(party, "2025-04-05").retail().line(capsule, 18, 20).save());
    books.sale_return(party, "2025-04-06").retail().line(capsule, 6, 20).save();

    // 50 bought, 10 sold and 3 taken back; the cancelled return's batch is left empty. 10 packs of 12
    // capsules and 6 loose ones taken back.
    EXPECT_EQ(of_item(zinc, "stock_qnt"), "43");
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "10.5|126");
    EXPECT_EQ(row("p.stock", "purch1 p JOIN return2 l USING (p_rec_no) WHERE l.return_no = " +
                                 std::to_string(cancelled.key)),
              "0");
    expect_kept();
}

/// A customer's return line that names its sale line and keeps no batch of its own (only another program
/// writes one) brings its goods back into the batches that its sale drew on, which only the stock correction
/// works out: whatever writes, changes or removes such a line, or cancels, resumes or moves its return, marks
/// the books for that correction. Zircon: 40 bought as Z1, 6 sold from Z1 as an ordinary bill, a stock issue
/// or a replacement, 3 of them brought back on such a line: Z1 and the item 37 after the correction (34 and
/// no mark before); the return cancelled 34, live again 37, its line removed 34.
TEST_F(FiguresAgree, AReturnWithoutABatchOfItsOwnMarksTheCorrectionOnEveryChange) {
    for (const char* kind : {"", "I", "P"}) {
        SCOPED_TRACE(std::string("sale type '") + kind + "'");
        const int zircon = books.item(QString("Zircon ") + kind, {{"under", maker}});
        const int z1 = buy(zircon, "2025-04-01", 40, 20, "Z1");
        samples::Entry sale = books.sale(party, "2025-04-05");
        if (*kind != 0)
            sale.set("sale_type", kind);
        const int sold = sale.line(zircon, 6, 20).from(z1).save().lines[0];
        EXPECT_FALSE(marked_for_correction(db));
        const auto stands = [&](bool marked) {
            EXPECT_EQ(marked_for_correction(db), marked);
            correct_marked_stock(company.year());
            return left(z1) + ' ' + of_item(zircon, "stock_qnt");
        };
        const samples::Saved back = books.sale_return(party, "2025-04-08")
                                        .line(zircon, 3, 20)
                                        .set_line("sp_rec_no", sold)
                                        .set_line("p_rec_no", 0)
                                        .save();
        EXPECT_EQ(stands(true), "37|37 37");
        books.cancel_by_its_mark(back);
        EXPECT_EQ(stands(true), "34|34 34");
        db.exec("UPDATE return1 SET status = '' WHERE return_no = ?", {back.key});
        EXPECT_EQ(stands(true), "37|37 37");
        db.exec("UPDATE return2 SET quantity = 2 WHERE rt_rec_no = ?", {back.lines[0]});
        EXPECT_EQ(stands(true), "36|36 36");
        db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {back.lines[0]});
        EXPECT_EQ(stands(true), "34|34 34");
        EXPECT_FALSE(marked_for_correction(db));
    }
    expect_kept();
}

TEST_F(FiguresAgree, GoodsTakenBackOnAReturnThatIsNotRetailBringNoLooseUnits) {
    const int capsule = books.item("Capsule", {{"boxsize", 12}});
    books.purchase(supplier, "2025-04-01").line(capsule, 10, 20).save();
    const auto back =
        books.sale_return(party, "2025-04-06").retail().line(capsule, 6, 20).set_line("case_qnt", 1).save();
    const int taken = db.value<int>("SELECT p_rec_no FROM return2 WHERE return_no = ?", {back.key});
    // The return is then marked as not retail, as books of earlier versions may hold one: its batch still
    // names a box and 6 loose units, where such a return counts in packs alone.
    db.exec("UPDATE return1 SET retail = 'N' WHERE return_no = ?", {back.key});
    cor_stk(company.year(), {.lregen = false});

    // The box comes back and the loose units do not, on every road: the batch holds 1 pack of 12, the item
    // 10 + 1 = 11 packs and 132 loose units, and the statement closes the batch at 1.
    EXPECT_EQ(left(taken), "1|12");
    EXPECT_EQ(of_item(capsule, "stock_qnt, stock1_qnt"), "11|132");
    EXPECT_EQ(batch(taken).cl_qnt, 1);
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    expect_kept();
}

TEST_F(FiguresAgree, MovingEveryLineToOneGodownKeepsTheDrawsOfTransferredGoods) {
    db.exec("UPDATE purch1 SET godown_no = 5");
    db.exec("UPDATE bpurch1 SET godown_no = 5");
    books.transfer(6, "2025-04-02").line(zinc, 10).save();
    const int arrived = db.value<int>("SELECT n_p_rec_no FROM gud_tran");
    const int later = buy(zinc, "2025-04-05", 20, 60);
    db.exec("UPDATE purch1 SET godown_no = 5 WHERE p_rec_no = ?", {later});
    db.exec("UPDATE bpurch1 SET godown_no = 5 WHERE p_rec_no = ?", {later});
    // A line of no godown takes the oldest batches wherever they are: the 40 left of the first purchase and
    // 5 of the 10 that the transfer brought.
    sale(zinc, "2025-04-06", 45).save();
    masters::save_godown(db, nullptr, {.godown_nm = "MAIN"}, true);

    const QString main = db.value<QString>("SELECT godown_no FROM godown");
    for (const std::string batches : {"purch1", "bpurch1"})
        EXPECT_EQ(db.value<QString>("SELECT GROUP_CONCAT(DISTINCT godown_no) FROM " + batches), main)
            << batches;
    EXPECT_EQ(left(arrived) + " " + left(later), "5|5 20|20");
    expect_kept();
}

TEST_F(FiguresAgree, ATransferBringsOnlyWhatItFoundOnBatches) {
    const int syrup = books.item("Syrup", {{"under", maker}});
    const int bought = buy(syrup, "2025-04-02", 12, 20, "S1");
    const int line = books.transfer(books.godown("Annexe"), "2025-04-05").line(syrup, 20).save().lines[0];
    const int arrived = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});

    // The 12 that the batch had go to the annexe. The 8 that found no batch were nowhere, and so come
    // nowhere: the syrup stays at the 12 bought, in its batches, its totals and the statement.
    EXPECT_EQ(draws(line, 'T'), "S1|12 -|8");
    EXPECT_EQ(left(bought) + ' ' + left(arrived) + ' ' + of_item(syrup), "0|0 12|12 12|12");
    EXPECT_EQ(batch(bought).cl_qnt, 0);
    EXPECT_EQ(batch(arrived).cl_qnt, 12);
    expect_kept();
}

TEST_F(FiguresAgree, ACarriedBatchSentToABatchThatHoldsNoStockKeepsItsGoods) {
    const int syrup = books.item("Syrup", {{"under", maker}});
    const int carried = books.opening_stock().line(syrup, 30, 10).save().lines[0];
    const auto bought =
        books.purchase(supplier, "2025-04-02").line(syrup, 20, 20).batch("P1", "122027", 50).save();
    const int line = books.transfer(books.godown("Annexe"), "2025-04-05")
                         .line(syrup, 20)
                         .from(bought.lines[0])
                         .save()
                         .lines[0];
    // The transfer's 20 are drawn on the carried batch, as a stock correction may choose them; then the
    // purchase whose number the annexe's batch keeps is cancelled, and that batch holds no stock any more.
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'T' AND s_rec_no = ?", {carried, line});
    books.cancel(bought);

    // Goods go only between two batches that hold stock: the carried batch keeps its 30, all that the syrup
    // has.
    EXPECT_EQ(left(carried) + ' ' + of_item(syrup), "30|30 30|30");
    EXPECT_EQ(batch(carried).cl_qnt, 30);
    expect_kept();
}

TEST_F(FiguresAgree, DeletingATransferTakesBackWhatWasSentOnFromItsBatch) {
    const int syrup = books.item("Syrup", {{"under", maker}});
    const int bought = buy(syrup, "2025-04-02", 10, 20, "S1");
    const auto first = books.transfer(books.godown("Annexe"), "2025-04-05").line(syrup, 6).save();
    const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {first.lines[0]});
    const int line =
        books.transfer(books.godown("Shop"), "2025-04-06").line(syrup, 4).from(annexe).save().lines[0];
    const int shop = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    EXPECT_EQ(left(bought) + ' ' + left(annexe) + ' ' + left(shop) + ' ' + of_item(syrup),
              "4|4 2|2 4|4 10|10");

    // The annexe's batch goes with the first transfer, and the 4 sent on from it to the shop were never
    // there.
    books.remove(first);
    EXPECT_EQ(draws(line, 'T'), "-|4");
    EXPECT_EQ(left(bought) + ' ' + left(shop) + ' ' + of_item(syrup), "10|10 0|0 10|10");
    EXPECT_THAT(samples::stock_faults(db), IsEmpty());
}

/// A purchase's batches with a godown move out of them, as another program changes the purchase: made live
/// again by its mark, the move that its cancel sent to no batch takes its goods out of the purchase's batch
/// again at once; a line deleted, or the whole purchase, while something drew on the goods moved out of it,
/// leaves that draw on goods that never came, for the correction, which the books are marked for; a line's
/// quantity changed on a purchase cancelled on its header alone moves nothing, as the line holds nothing.
/// Gold: 5 bought as G0, 10 as G1 in a purchase of its own, 3 of G1 moved to the annexe and 2 sold there.
TEST_F(FiguresAgree, APurchaseChangedByAnotherProgramAfterAMoveOutOfItStandsWhereTheRebuildPutsIt) {
    enum class Change {
        cancelled,
        cancelled_by_its_writer,
        resumed,
        line_deleted,
        purchase_deleted,
        quantity_on_cancelled
    };
    struct Case {
        const char* name;
        Change change;
        bool moved; ///< the 3 moved to the annexe
        bool sold;  ///< and the 2 sold there
        bool marked;
        const char* at_once;   ///< G0, G1, the annexe ("-" for none) and the item, before any correction
        const char* corrected; ///< the same after the correction, where the books are marked
    };
    // Resumed: G1 10 - 3, the annexe 3, the item 15. The line deleted: the move draws on G0 (5 - 3), the
    // annexe 3 - 2, the item 5 - 2; the purchase deleted takes the annexe's batch, which keeps its number,
    // with it: the sale draws on G0, 5 - 2. A line of 12 on the cancelled purchase: the item stays at G0's 5.
    // Cancelled by its mark: at once the move draws on nothing and the annexe, left below nothing, holds
    // nothing; corrected, the move draws on G0 (5 - 3) and the annexe holds 3 - 2: the 5 bought less the 2
    // sold, which the statement gives too.
    // Cancelled by its writer, which marks the moved batch as moving no stock with the purchase's lines: the
    // move moves nothing and the sale is drawn again on G0 at once, 5 - 2, unmarked.
    const Case cases[] = {
        {"cancelled by its mark", Change::cancelled, true, true, true, "5|5 0|0 0|0 5|5", "2|2 0|0 1|1 3|3"},
        {"cancelled by its writer", Change::cancelled_by_its_writer, true, true, false, "3|3 0|0 0|0 3|3",
         ""},
        {"made live again by its mark", Change::resumed, true, false, true, "5|5 7|7 3|3 15|15",
         "5|5 7|7 3|3 15|15"},
        {"its line deleted", Change::line_deleted, true, true, true, "5|5 - 1|1 6|6", "2|2 - 1|1 3|3"},
        {"the purchase deleted", Change::purchase_deleted, true, true, true, "5|5 - - 5|5", "3|3 - - 3|3"},
        {"a line's quantity changed on it cancelled", Change::quantity_on_cancelled, false, false, false,
         "5|5 0|0 - 5|5", ""},
    };
    int round = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString suffix = QString::number(++round);
        const int gold = books.item("Gold " + suffix, {{"under", maker}});
        const int older = buy(gold, "2025-04-01", 5, 60, "G0");
        const auto bought =
            books.purchase(supplier, "2025-04-02").line(gold, 10, 60).batch("G1", "122027", 50).save();
        int annexe = 0;
        if (test.moved) {
            const int godown = books.godown("Annexe " + suffix);
            const int moved =
                books.transfer(godown, "2025-04-05").line(gold, 3).from(bought.lines[0]).save().lines[0];
            annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved});
            if (test.sold)
                sale(gold, "2025-04-07", 2).from(annexe).set_line("godown_no", godown).save();
        }
        const auto stands = [&] {
            const auto or_none = [](const QString& figures) {
                return figures.isEmpty() ? QString("-") : figures;
            };
            return left(older) + ' ' + or_none(left(bought.lines[0])) + ' ' +
                   or_none(annexe ? left(annexe) : "") + ' ' + of_item(gold);
        };

        switch (test.change) {
        case Change::cancelled:
            db.exec("UPDATE schema_version SET correct_stock = 0");
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
            break;
        case Change::cancelled_by_its_writer:
            db.exec("UPDATE schema_version SET correct_stock = 0");
            books.cancel(bought);
            break;
        case Change::resumed:
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
            db.exec("UPDATE schema_version SET correct_stock = 0");
            db.exec("UPDATE purchase SET inv_stat = '' WHERE pno = ?", {bought.key});
            break;
        case Change::line_deleted:
            db.exec("UPDATE schema_version SET correct_stock = 0");
            db.exec("DELETE FROM purch1 WHERE p_rec_no = ?", {bought.lines[0]});
            break;
        case Change::purchase_deleted:
            db.exec("UPDATE schema_version SET correct_stock = 0");
            db.exec("DELETE FROM purchase WHERE pno = ?", {bought.key});
            break;
        case Change::quantity_on_cancelled:
            db.exec("UPDATE schema_version SET correct_stock = 0");
            db.exec("UPDATE purchase SET inv_stat = 'X' WHERE pno = ?", {bought.key});
            db.exec("UPDATE purch1 SET quantity = 12 WHERE p_rec_no = ?", {bought.lines[0]});
            break;
        }
        EXPECT_EQ(stands(), test.at_once);
        EXPECT_EQ(marked_for_correction(db), test.marked);
        const QString corrected = test.marked ? test.corrected : test.at_once;
        if (test.marked) {
            cor_stk(company.year(), {.lregen = false});
            EXPECT_EQ(stands(), corrected);
        }
        EXPECT_EQ(stands_in_statement(company.year(), gold), corrected.split(' ').back().split('|')[0]);
        expect_kept();
    }
}

/// A customer's return whose goods taken back into a batch of their own were moved to another godown, and
/// perhaps sold there, then cancelled by another program's mark or deleted by it: the move drew on goods that
/// never came, so the books are marked for the stock correction, which draws the move where goods stand. Tin:
/// 20 bought as T1, 5 sold from it, 3 brought back, 2 of them moved to the annexe and 1 sold there; the
/// return gone, T1 holds 20 - 5 - 2 and the annexe 2 - 1, the item 20 - 5 - 1, in books kept by batch number
/// too (T1 received 20, issued 5 and 1).
TEST_F(FiguresAgree, AMoveOfGoodsTakenBackIsDrawnAgainAsTheirReturnIsCancelledOrDeleted) {
    enum class Change { cancelled, line_deleted, return_deleted };
    const struct {
        const char* name;
        Change change;
        bool by_number;
    } cases[] = {{"cancelled by its mark", Change::cancelled, false},
                 {"its line deleted", Change::line_deleted, false},
                 {"the return deleted", Change::return_deleted, false},
                 {"cancelled by its mark, kept by batch number", Change::cancelled, true},
                 {"its line deleted, kept by batch number", Change::line_deleted, true}};
    // With goods in two godowns the allocation keeps a sale in its own godown.
    books.purchase(supplier, "2025-04-01")
        .line(zinc, 1, 60)
        .set_line("godown_no", books.godown("Store"))
        .save();
    int round = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {test.by_number ? -1 : 0});
        const QString suffix = QString::number(++round);
        const int tin = books.item("Tin " + suffix, {{"under", maker}});
        const int first = buy(tin, "2025-04-01", 20, 60, "T1");
        sale(tin, "2025-04-03", 5).from(first).save();
        const auto back =
            books.sale_return(party, "2025-04-10").line(tin, 3, 60).batch("T1", "122027", 50).save();
        const int taken = db.value<int>("SELECT p_rec_no FROM return2 WHERE return_no = ?", {back.key});
        const int godown = books.godown("Annexe " + suffix);
        const int moved = books.transfer(godown, "2025-04-12").line(tin, 2).from(taken).save().lines[0];
        const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved});
        sale(tin, "2025-04-14", 1).from(annexe).set_line("godown_no", godown).save();
        if (test.by_number)
            cor_stk(company.year(), {.lregen = false});
        ASSERT_EQ(draws(moved, 'T') + ' ' + left(first) + ' ' + left(annexe) + ' ' + of_item(tin),
                  "T1|2 15|15 1|1 17|17");
        db.exec("UPDATE schema_version SET correct_stock = 0");
        switch (test.change) {
        case Change::cancelled:
            db.exec("UPDATE return1 SET status = 'X' WHERE return_no = ?", {back.key});
            break;
        case Change::line_deleted: db.exec("DELETE FROM return2 WHERE return_no = ?", {back.key}); break;
        case Change::return_deleted: db.exec("DELETE FROM return1 WHERE return_no = ?", {back.key}); break;
        }
        EXPECT_EQ(of_item(tin), "14|14");
        EXPECT_TRUE(marked_for_correction(db));
        cor_stk(company.year(), {.lregen = false});
        EXPECT_EQ(left(first) + ' ' + left(annexe) + ' ' + of_item(tin), "13|13 1|1 14|14");
        EXPECT_EQ(stands_in_statement(company.year(), tin), "14");
        if (test.by_number) {
            EXPECT_EQ(
                row("batch, rcvd_qnt, sale_qnt", "batch_stock WHERE item_code = " + std::to_string(tin)),
                "T1|20|6");
        }
        expect_kept();
    }
    db.exec("UPDATE ac_dbf SET stk_ded_mth = 0");
}

/// A godown move whose item, batch number or godown another program changes in place moves the batch that it
/// made with it, a move to another item giving back the former item's goods at once, and the stock correction
/// that the books are marked for draws the move on its new item's goods, and a sale that drew on the moved
/// goods on the goods of the item it sold. Tin: 20 bought as T1, lead 10 as L1, 2 tin moved to the annexe,
/// perhaps 1 of them sold there; the move turned into one of 2 lead from L1: tin 20 (with the sale, drawn on
/// T1, 19), lead 10 - 2 + 2 in the annexe; the move sent to another godown: the batch goes there.
TEST_F(FiguresAgree, AMoveChangedInPlaceToAnotherItemOrGodownTakesItsBatchWithIt) {
    books.purchase(supplier, "2025-04-01")
        .line(zinc, 1, 60)
        .set_line("godown_no", books.godown("Store"))
        .save();
    const int elsewhere = books.godown("Elsewhere");
    const struct {
        const char* name;
        bool to_another_item;
        bool sold;           ///< 1 tin sold from the annexe before the change
        const char* at_once; ///< tin and lead, before the correction
        const char* stands;  ///< T1, L1, the annexe's batch, tin and lead, after it
    } cases[] = {
        {"another item", true, false, "20|20 10|10", "20|20 8|8 2|2 20|20 10|10"},
        {"another godown", false, false, "20|20 10|10", "18|18 10|10 2|2 20|20 10|10"},
        {"another item after a sale there", true, true, "20|20 10|10", "19|19 8|8 2|2 19|19 10|10"},
    };
    int round = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const bool to_another_item = test.to_another_item;
        const QString suffix = QString::number(++round);
        const int tin = books.item("Tin " + suffix, {{"under", maker}});
        const int lead = books.item("Lead " + suffix, {{"under", maker}});
        const int first = buy(tin, "2025-04-01", 20, 60, "T1");
        const int other = buy(lead, "2025-04-01", 10, 60, "L1");
        const int godown = books.godown("Annexe " + suffix);
        const int moved = books.transfer(godown, "2025-04-12").line(tin, 2).from(first).save().lines[0];
        const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {moved});
        int sold = 0;
        if (test.sold)
            sold = sale(tin, "2025-04-14", 1).from(annexe).set_line("godown_no", godown).save().lines[0];
        db.exec("UPDATE schema_version SET correct_stock = 0");
        if (to_another_item)
            db.exec("UPDATE gud_tran SET item_code = ?, batch = 'L1' WHERE t_rec_no = ?", {lead, moved});
        else
            db.exec("UPDATE gud_tran SET to_cd = ? WHERE t_rec_no = ?", {elsewhere, moved});
        const std::string made = "purch1 WHERE p_rec_no = " + std::to_string(annexe);
        EXPECT_EQ(row("item_code, batch, godown_no", made) + ' ' +
                      row("item_code, batch, godown_no", "b" + made),
                  QString("%1|%2|%3")
                          .arg(to_another_item ? lead : tin)
                          .arg(to_another_item ? "L1" : "T1")
                          .arg(db.value<int>("SELECT to_cd FROM gud_tran WHERE t_rec_no = ?", {moved})) +
                      ' ' +
                      QString("%1|%2|%3")
                          .arg(to_another_item ? lead : tin)
                          .arg(to_another_item ? "L1" : "T1")
                          .arg(db.value<int>("SELECT to_cd FROM gud_tran WHERE t_rec_no = ?", {moved})));
        // The items stand at once: the move's draws on tin wait on no batch, its batch holding nothing, and
        // so does a sale of tin that drew on it.
        EXPECT_EQ(of_item(tin) + ' ' + of_item(lead), test.at_once);
        EXPECT_EQ(marked_for_correction(db), true);
        cor_stk(company.year(), {.lregen = false});
        EXPECT_EQ(left(first) + ' ' + left(other) + ' ' + left(annexe) + ' ' + of_item(tin) + ' ' +
                      of_item(lead),
                  test.stands);
        if (test.sold) {
            EXPECT_EQ(draws(sold), "T1|1");
        }
        EXPECT_EQ(stands_in_statement(company.year(), tin) + ' ' + stands_in_statement(company.year(), lead),
                  QString(test.stands).split(' ')[3].split('|')[0] + ' ' +
                      QString(test.stands).split(' ')[4].split('|')[0]);
        expect_kept();
    }
}

TEST_F(FiguresAgree, DeletingAPurchaseTakesItsGoodsOutOfTheBatchesThatTransfersMadeOfThem) {
    const int syrup = books.item("Syrup", {{"under", maker}});
    const int first = buy(syrup, "2025-04-02", 5, 20, "S1");
    const auto second =
        books.purchase(supplier, "2025-04-03").line(syrup, 5, 20).batch("S2", "122027", 50).save();
    const int line = books.transfer(books.godown("Annexe"), "2025-04-05").line(syrup, 8).save().lines[0];
    const int annexe = db.value<int>("SELECT n_p_rec_no FROM gud_tran WHERE t_rec_no = ?", {line});
    EXPECT_EQ(draws(line, 'T') + ' ' + left(annexe) + ' ' + of_item(syrup), "S1|5 S2|3 8|8 10|10");

    // The annexe's batch keeps the first purchase's number; the 3 that came from the second purchase go with
    // it.
    books.remove(second);
    EXPECT_EQ(draws(line, 'T') + ' ' + left(first) + ' ' + left(annexe) + ' ' + of_item(syrup),
              "S1|5 -|3 0|0 5|5 5|5");
    expect_kept();
}

/// Made on 15 June 2026, or on the day that FIGURES_SAMPLE_DAY gives as YYYY-MM-DD.
TEST(SampleCompanyFigures, TheCorrectionsChangeNothingOnEitherYear) {
    const char* wanted = std::getenv("FIGURES_SAMPLE_DAY");
    samples::make_sample_company(test_server(), "figures", day(wanted ? wanted : "2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        db::Connection db(test_server(), db::company_database("figures", code));
        const YearSettings settings = YearSettings::read(db);
        const Year year{db, settings};
        SCOPED_TRACE(code);
        EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
        EXPECT_THAT(corrected(year, true), IsEmpty());
    }
}

/// A year loaded in bulk, as the busy year is, of a fiftieth of the busy year's size; with
/// FIGURES_ON_BUSY_YEAR set, the busy year itself, which takes some minutes to make.
TEST(BulkYearFigures, TheCorrectionsChangeNothing) {
    constexpr samples::Scale fiftieth{92, 6, 200, 1'800, 10, 180, 10, 600, 200, 60, 2, 50};
    const samples::Scale scale = std::getenv("FIGURES_ON_BUSY_YEAR") ? samples::busy_scale : fiftieth;
    db::create_master(test_server(), "bulk");
    db::create_company(test_server(), "bulk", {1, "BULK DISTRIBUTORS", financial_year_of(day("2025-04-01"))});
    db::Connection db(test_server(), db::company_database("bulk", 1));
    samples::load_year(db, scale);
    dbupkeep::equip_company(db);
    const YearSettings settings = YearSettings::read(db);
    EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THAT(samples::stock_faults(db), IsEmpty());
    EXPECT_THAT(corrected({db, settings}, true), IsEmpty());
}

/// Three seeds of 300 steps, or as many as RANDOM_RUN_SEEDS and RANDOM_RUN_STEPS say.
int from_environment(const char* name, int otherwise) {
    const char* wanted = std::getenv(name);
    return wanted ? std::max(std::atoi(wanted), 1) : otherwise;
}

/// Works the run on for its steps, or as many as RANDOM_RUN_STEPS says.
void step_through(samples::RandomRun& run, int steps = 300) {
    for (int step = from_environment("RANDOM_RUN_STEPS", steps); step > 0; --step)
        run.step();
}

struct RandomSettling : StoredStock, testing::WithParamInterface<unsigned> {};

TEST_P(RandomSettling, TheBalanceCorrectionChangesNothing) {
    samples::RandomRun run(db, GetParam());
    step_through(run);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THAT(samples::settlement_faults(db), IsEmpty());
    EXPECT_THAT(corrected(company.year(), false), IsEmpty());
}

/// The same over the documents on which the reports of an account may part, cash lent on bills among them,
/// whose lines never draw on stock.
TEST_P(RandomSettling, TheBalanceCorrectionChangesNothingOnEveryKindOfDocument) {
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.make_every_kind();
    step_through(run);
    EXPECT_THAT(samples::ledger_faults(db), IsEmpty());
    EXPECT_THAT(corrected(company.year(), false), IsEmpty());
    EXPECT_FALSE(
        db.exists("SELECT 1 FROM c_order3 d JOIN c_order1 l ON l.s_rec_no = d.s_rec_no "
                  "JOIN c_order o ON o.order_no = l.order_no WHERE d.rec_type = 'S' AND o.sale_type = 'C'"));
}

struct RandomRebuilds : StoredStock, testing::WithParamInterface<unsigned> {};

/// Stock work of every kind: moves, conversions and write-offs, items kept by item, strip sizes corrected,
/// lines saved as the windows save them, bills cancelled with goods kept on them, goods taken apart on bills
/// cancelled later, batches given another expiry or price after sales drew on them, moves changed and
/// purchases made live again or cut by another program after goods were moved out of them, and, where stock
/// is kept by batch number, draws moved onto another item's batch of the same number; and batch numbers
/// typed in other letters, broken goods sent back deleted by their saver, a purchase's numbered lines given
/// another printed price, cancelled bills made live again by their mark, moves and conversions inserted
/// again, purchase lines changed, written and deleted by another program's plain statements, stock settings
/// changed and goods put in transit and brought in as other programs do; goods of items kept by item
/// written off in other godowns; serials moved between godowns, the batches their moves made put in transit,
/// sold, taken back and moved on; and returns of goods cancelled by their mark and made live again so, return
/// lines deleted, goods bought that never came, conversions' parts changed and deleted, and purchases,
/// returns, moves and conversions given another day, by another program's plain statements; and moves given
/// other godowns or another item, conversions' parts another item or nature, sale and return lines another
/// quantity, batch number or item, write-offs cancelled, made live again or moved onto another batch, goods
/// moved into batches put in transit and brought in, and returns dated before the year, as other programs
/// change them; and write-offs and their lines deleted, purchases moved into other godowns or onto other
/// branches, sale lines moved onto other bills and sales to other days, parts made given another item, and
/// batches of goods taken back given another number, expiry or price or deleted, and stock corrected beside
/// the documents, by other programs; and retail bills of whole boxes of an item of no box size, their lines'
/// totals counting them at nothing as the sale window saves them.
void vary_the_stock_work(samples::RandomRun& run) {
    run.vary_stock_work();
    run.keep_items_by_item();
    run.correct_strip_sizes();
    run.save_lines_as_the_windows_do();
    run.cancel_bills_holding_kept_goods();
    run.draw_across_items();
    run.take_goods_apart_on_bills_later_cancelled();
    run.edit_sold_batches();
    run.resize_drawn_moves_as_other_programs();
    run.resume_purchases_moved_out_of();
    run.delete_purchase_lines_moved_out_of();
    run.write_batch_numbers_in_other_letters();
    run.delete_broken_goods_sent_back();
    run.price_numbered_batches_anew();
    run.make_cancelled_bills_live_again();
    run.insert_moves_and_conversions_again();
    run.change_purchase_lines_as_other_programs();
    run.insert_and_delete_purchase_lines_as_other_programs();
    run.change_stock_settings_as_other_programs();
    run.bring_goods_through_transit_as_other_programs();
    run.write_off_items_kept_by_item_in_godowns_and_branches();
    run.move_serial_goods();
    run.cancel_returns_by_their_mark();
    run.delete_return_lines_as_other_programs();
    run.buy_goods_that_never_came();
    run.change_conversions_as_other_programs();
    run.redate_stock_documents_as_other_programs();
    run.change_stock_in_place_as_other_programs();
    run.change_more_stock_as_other_programs();
    run.sell_whole_boxes_of_no_size();
    run.buy_and_sell_vehicles();
}

/// Goods taken back from their sale lines, some into the sale's batches and some counted in cases, items
/// packed anew, some in cases of a fraction, and goods sent back as other programs send them.
void bring_goods_back_every_way(samples::RandomRun& run) {
    run.return_goods_packed_anew();
    run.pack_in_cases_of_fractions();
    run.bring_goods_back_into_their_batches();
    run.return_goods_in_cases();
    run.send_goods_back_as_other_programs();
}

/// The broken stock that the items store.
samples::Figures broken_stock_of(db::Connection& db) {
    samples::Figures figures = samples::stored_figures(db);
    std::erase_if(figures, [](const auto& figure) { return !figure.first.ends_with(" brk_stock"); });
    return figures;
}

// Both rebuilds give the same books: the check keeps every draw that a regenerate wrote, and takes from each
// batch what the regenerate took.
TEST_P(RandomRebuilds, ACheckKeepsWhatARegenerateWrote) {
    // Each deduction method in turn, from batch-wise stock on; every other seed counts estimates in stock.
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?",
            {static_cast<int>(GetParam() % 8) - 1, GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam());
    vary_the_stock_work(run);
    bring_goods_back_every_way(run);
    step_through(run);
    cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    const samples::Figures regenerated = samples::stored_figures(db);
    cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(regenerated, samples::stored_figures(db)), IsEmpty());
}

/// The correction at a company's opening checks the draws as they were saved; a check after it changes
/// nothing.
TEST_P(RandomRebuilds, ACheckAfterACheckChangesNothing) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?",
            {static_cast<int>(GetParam() % 8) - 1, GetParam() % 2 == 0 ? "N" : "Y"});
    samples::RandomRun run(db, GetParam());
    vary_the_stock_work(run);
    step_through(run);
    cor_stk(company.year(), {.lregen = false});
    const samples::Figures checked = samples::stored_figures(db);
    cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(checked, samples::stored_figures(db)), IsEmpty());
}

/// The stock correction of one item, which its window runs, gives the item, its batches and every other
/// item the figures that the rebuild of all items wrote, on books of every kind (conversions into other
/// items, godown moves, returns, carried batches) under each deduction method.
TEST_P(RandomRebuilds, AnItemCorrectedAloneKeepsWhatTheWholeRebuildWrote) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?",
            {static_cast<int>(GetParam() % 8) - 1, GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    run.send_back_broken_goods();
    vary_the_stock_work(run);
    step_through(run, 250);
    // The broken stock that the documents saved, goods brought back broken on a sale return and sent back
    // broken to the supplier among them, is what the rebuild counts.
    const samples::Figures saved = broken_stock_of(db);
    cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(samples::changed_figures(saved, broken_stock_of(db)), IsEmpty());
    // Books so rebuilt hold no line or twin apart from what its purchase, mark or quantities bring, nor a
    // batch in transit beside the serials sent out of it, nor a batch short of the serials moved or brought
    // back into it.
    expect_steps_mark_nothing(db,
                              {"lines_off_their_purchases_stock", "opening_lines_holding_nothing",
                               "carried_lines_bringing_nothing", "serials_sent_out",
                               "godown_moves_of_serials", "brought_back_into_batches_in",
                               "serials_taken_from_emptied"},
                              CorrectionMark::stock);
    const samples::Figures whole = samples::stored_figures(db);
    for (const int item : db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P' ORDER BY 1")) {
        cor_stk(company.year(), {.lregen = true, .items = {item}});
        const std::vector<std::string> changed = samples::changed_figures(whole, samples::stored_figures(db));
        EXPECT_THAT(changed, IsEmpty()) << "item " << item << " corrected alone";
        if (!changed.empty())
            cor_stk(company.year(), {.lregen = true});
    }
}

/// Returns and breakage marked as moving no stock on their header alone, their lines unmarked, move none on
/// any road: the figures saved are those their documents give, the broken stock is what a rebuild counts,
/// the batches stand where the statement closes them, and a check keeps what a regenerate wrote.
TEST_P(RandomRebuilds, ReturnsMarkedOnTheirHeaderAloneMoveNoStockOnAnyRoad) {
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    run.mark_returns_on_their_header();
    run.save_lines_as_the_windows_do();
    const auto holds_a_marked_return = [&] {
        return db.exists("SELECT 1 FROM return1 r JOIN return2 l USING (return_no) WHERE r.not_ef_stk = 'Y' "
                         "AND l.not_ef_stk <> 'Y' AND r.salepur <> 'J'");
    };
    step_through(run);
    // A run that kept no such return works on until it holds one, so that every seed is held to them.
    for (int more = 1500; more > 0 && !holds_a_marked_return(); --more)
        run.step();
    ASSERT_TRUE(holds_a_marked_return()) << "the run kept no return marked on its header alone";
    EXPECT_THAT(samples::stock_faults(db), IsEmpty());
    const samples::Figures broken = broken_stock_of(db);
    cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(samples::changed_figures(broken, broken_stock_of(db)), IsEmpty());
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    EXPECT_THAT(samples::stock_faults(db), IsEmpty()) << "after a regenerate";
    const samples::Figures regenerated = samples::stored_figures(db);
    cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(regenerated, samples::stored_figures(db)), IsEmpty());
}

/// Where stock is kept by batch number, that table stands where the batches stand, less what lines sent out
/// without finding a batch, on books of every kind of goods row (numbered batches, conversions, godown moves,
/// goods brought back into the batches their sale drew on, goods sent back retail and in cases, lines saved
/// as the windows save them), with MRPs asked for on even seeds and not on odd ones: after a regenerate,
/// after a check, and item by item as the item window's correction writes it.
TEST_P(RandomRebuilds, TheStockByBatchNumberStandsWhereItsBatchesStand) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1, adj_est_sl_pur = ?", {GetParam() % 2 == 0 ? "Y" : "N"});
    db.exec("UPDATE ask_field SET ask_mrp = ?", {GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    run.send_back_broken_goods();
    vary_the_stock_work(run);
    run.number_batches();
    bring_goods_back_every_way(run);
    run.store_letters_as_other_programs();
    step_through(run);
    // A check keeps the draws that another program moved onto another item's batch of the same number.
    cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty()) << "after a check of the draws as they were left";
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty())
        << "after a check of the draws as they were left";
    cor_stk(company.year(), {.lregen = true});
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty());
    EXPECT_THAT(batches_apart_from_statement(company.year()), IsEmpty());
    cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(samples::batch_stock_faults(db), IsEmpty()) << "after a check";
    // Books that their rebuild counted are sound: the upgrades for batches given another item, for broken
    // stock apart from its returns, for lines holding what their purchase or mark brings not, for batches
    // short of their lines or over them and for opening lines holding nothing of what they bring leave them.
    // A part made that another program gave another item alone, its goods standing under its batch's item,
    // is the very shape that the first marks in books of an earlier version, for one correction.
    if (!db.exists("SELECT 1 FROM conv_stk c JOIN purch1 j ON j.p_rec_no = c.p_rec_no WHERE c.nature = 'I' "
                   "AND j.rec_type = 'J' AND j.item_code <> c.item_code"))
        expect_steps_mark_nothing(db, {"batches_given_another_item"}, CorrectionMark::stock);
    expect_steps_mark_nothing(db,
                              {"broken_stock_apart", "lines_off_their_purchases_stock",
                               "short_of_their_lines", "batches_over_their_lines",
                               "opening_lines_holding_nothing", "carried_lines_bringing_nothing"},
                              CorrectionMark::stock);
    const auto by_batch_number = [&] {
        QStringList table =
            rows("item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt", "batch_stock");
        table.sort();
        return table;
    };
    const QStringList whole = by_batch_number();
    for (const int item : db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P' ORDER BY 1")) {
        cor_stk(company.year(), {.lregen = true, .items = {item}});
        EXPECT_EQ(by_batch_number(), whole) << "item " << item << " corrected alone";
    }
}

/// An earlier sale line's draw and a batch that a rebuild never draws it on.
struct MovedDraw {
    int auto_id = 0;
    int line = 0;
    int item = 0;
    int batch = 0;
};
DB_ROW(MovedDraw, auto_id, line, item, batch)

/// A redraw of an item from the first of every other month keeps what the rebuild of every item wrote, and
/// so does one after another program moved an earlier sale line's draw onto a batch of another item, or onto
/// a batch of a cancelled purchase, whichever of the two items is redrawn.
TEST_P(RandomRebuilds, AnItemRedrawnFromADayKeepsWhatTheWholeRebuildWrote) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?",
            {static_cast<int>(GetParam() % 8) - 1, GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    vary_the_stock_work(run);
    step_through(run, 250);
    // Another item's open batch that holds the goods, or any cancelled purchase's batch.
    const std::string other_batch =
        "(SELECT b.p_rec_no FROM purch1 b JOIN purchase h ON h.pno = b.pno AND h.inv_stat <> 'X' WHERE "
        "b.item_code <> l.item_code AND b.stock > d.quantity AND b.rec_type NOT IN ('O', 'T', 'G', 'J') AND "
        "b.not_ef_stk <> 'Y' AND b.in_transit <> 'Y' ORDER BY b.p_rec_no LIMIT 1)";
    // A run whose rebuilt books hold no live sale line drawn on a batch beside another item's batch that
    // holds more than it drew (books sold out) works on until they hold one, so that every seed moves a draw.
    const auto holds_a_draw_to_move = [&] {
        return db.exists(
            "SELECT 1 FROM c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = "
            "d.s_rec_no JOIN c_order o ON o.order_no = l.order_no WHERE d.p_rec_no > 0 AND "
            "d.quantity > 0 AND o.sale_type NOT IN ('V', 'R', 'J') AND o.bil_status <> 'X' AND " +
            other_batch + " IS NOT NULL");
    };
    cor_stk(company.year(), {.lregen = true});
    for (int more = 20; more > 0 && !holds_a_draw_to_move(); --more) {
        for (int step = 0; step < 25; ++step)
            run.step();
        cor_stk(company.year(), {.lregen = true});
    }
    const samples::Figures whole = samples::stored_figures(db);
    const auto expect_whole = [&](const std::vector<int>& items, const QDate& from, const std::string& what) {
        {
            db::Transaction transaction(db);
            regenerate_items_in_place(company.year(), items, from);
            transaction.commit();
        }
        const std::vector<std::string> changed = samples::changed_figures(whole, samples::stored_figures(db));
        EXPECT_THAT(changed, IsEmpty()) << what << ", item " << items.front() << " redrawn from "
                                        << from.toString(Qt::ISODate).toStdString();
        if (!changed.empty())
            cor_stk(company.year(), {.lregen = true});
    };
    const std::string cancelled_batch =
        "(SELECT MIN(b.p_rec_no) FROM purch1 b JOIN purchase h ON h.pno = b.pno "
        "AND h.inv_stat = 'X' WHERE b.rec_type NOT IN ('O', 'T', 'G', 'J'))";
    const std::vector<int> items =
        db.all<int>("SELECT item_code FROM product1 WHERE grp_prod = 'P' ORDER BY 1");
    int moved = 0;
    for (int month = 5; month <= 15; month += 2) {
        const QDate from(month > 12 ? 2026 : 2025, (month - 1) % 12 + 1, 1);
        for (const int item : items)
            expect_whole({item}, from, "nothing changed");
        // Every other time onto a cancelled purchase's batch, where the books hold one; the draw is picked
        // among those that have a batch to be moved onto, so that every seed moves one where its books can.
        const bool onto_cancelled =
            month % 4 == 3 && db.exists("SELECT 1 FROM purch1 b JOIN purchase h ON h.pno = b.pno AND "
                                        "h.inv_stat = 'X' WHERE b.rec_type NOT IN ('O', 'T', 'G', 'J')");
        const std::vector<MovedDraw> found = db.all<MovedDraw>(
            "SELECT * FROM (SELECT d.auto_id, d.s_rec_no AS line, l.item_code AS item, " +
                (onto_cancelled ? cancelled_batch : other_batch) +
                " AS batch FROM c_order3 d JOIN c_order1 l ON d.rec_type = 'S' AND l.s_rec_no = d.s_rec_no "
                "JOIN c_order o ON o.order_no = l.order_no WHERE o.date < ? AND d.p_rec_no > 0 AND "
                "d.quantity > 0 AND o.sale_type NOT IN ('V', 'R', 'J') AND o.bil_status <> 'X') c "
                "WHERE c.batch IS NOT NULL ORDER BY c.auto_id LIMIT 5",
            {from});
        if (found.empty())
            continue;
        const MovedDraw& draw =
            found[static_cast<std::size_t>(month * 7 + static_cast<int>(GetParam())) % found.size()];
        const int other = db.value<int>("SELECT item_code FROM purch1 WHERE p_rec_no = ?", {draw.batch});
        for (const int redrawn : {draw.item, other}) {
            db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE auto_id = ?", {draw.batch, draw.auto_id});
            ++moved;
            expect_whole({redrawn}, from,
                         "line " + std::to_string(draw.line) + " moved onto batch " +
                             std::to_string(draw.batch));
        }
    }
    EXPECT_GT(moved, 0)
        << "seed " << GetParam()
        << ": no sale line drew on a batch before a day redrawn with another batch to move it onto";
}

/// Books that their rebuild counted are sound, under the methods of keeping stock by item and by the first
/// batch, with estimates moving the items on even seeds: the upgrades for batches short of their lines and
/// over them leave them.
TEST_P(RandomRebuilds, TheUpgradeOfBatchesShortOfTheirLinesLeavesBooksTheirRebuildCounted) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = ?", {GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    vary_the_stock_work(run);
    bring_goods_back_every_way(run);
    step_through(run);
    for (const int method : {0, 6}) {
        SCOPED_TRACE(method);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        cor_stk(company.year(), {.lregen = true});
        expect_steps_mark_nothing(db,
                                  {"short_of_their_lines", "batches_over_their_lines",
                                   "draws_moved_off_the_goods_brought_back",
                                   "sale_lines_changed_apart_from_their_draws",
                                   "retail_lines_and_lines_with_cases_changed_apart_from_their_draws",
                                   "lines_in_cases_changed_apart_from_their_draws"},
                                  CorrectionMark::stock);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRebuilds,
                         testing::Range(static_cast<unsigned>(from_environment("RANDOM_RUN_FIRST_SEED", 1)),
                                        static_cast<unsigned>(from_environment("RANDOM_RUN_SEEDS", 3)) + 1));

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSettling,
                         testing::Range(static_cast<unsigned>(from_environment("RANDOM_RUN_FIRST_SEED", 1)),
                                        static_cast<unsigned>(from_environment("RANDOM_RUN_SEEDS", 3)) + 1));

/// A guard: the steps that mark earlier books holding purchase lines or twins apart from what their purchase,
/// mark or quantities bring, opening lines holding nothing of what they bring, carried lines' side B copies
/// left empty, carried items holding broken goods of no line, or batches short of the serials moved or
/// brought back into them, or moves of serials into batches counting nothing or beyond them, or another
/// program's corrections of stock, goods brought back into the batches of their sale, goods taken back
/// before the year, sale lines apart from their draws, lines moved onto cancelled bills or retail lines of no
/// box size, mark neither year of the sample company, whose documents its windows made.
TEST(SampleCompanyFigures, TheStepForLinesApartFromTheirPurchasesMarksNeitherYear) {
    samples::make_sample_company(test_server(), "linesapart", day("2026-06-15"));
    for (const int code : {samples::sample_last_year, samples::sample_this_year}) {
        SCOPED_TRACE(code);
        db::Connection db(test_server(), db::company_database("linesapart", code));
        expect_steps_mark_nothing(
            db,
            {"lines_off_their_purchases_stock", "opening_lines_holding_nothing",
             "side_b_copies_given_to_carried_lines_empty", "broken_goods_of_no_line",
             "carried_lines_bringing_nothing", "serials_sent_out", "godown_moves_of_serials",
             "brought_back_into_batches_in", "draws_moved_off_the_goods_brought_back",
             "stock_corrections_apart_from_their_rebuild",
             "stock_corrections_taking_out_more_than_their_batches_hold",
             "goods_brought_back_into_their_sale_resized_or_sent_to_no_batch",
             "goods_taken_back_before_the_year", "sale_lines_changed_apart_from_their_draws",
             "retail_lines_and_lines_with_cases_changed_apart_from_their_draws",
             "lines_moved_onto_cancelled_bills", "lines_in_cases_changed_apart_from_their_draws",
             "retail_lines_of_no_box_size_by_batch_number", "vehicle_batches_as_the_rebuild_counts_them"},
            CorrectionMark::stock);
    }
}

} // namespace
} // namespace stock

namespace stock {
namespace {

/// A row of the stock by batch number as it reads: the item, number, MRP, expiry, rate and quantities.
struct StoredByNumber {
    int item_code = 0;
    QString batch;
    Decimal mrp;
    QString exp_dt;
    Decimal wh_sl_rate, rcvd_qnt, sale_qnt;
};
DB_ROW(StoredByNumber, item_code, batch, mrp, exp_dt, wh_sl_rate, rcvd_qnt, sale_qnt)

/// Where two readings of the stock by batch number part: a row that holds anything in one and not the other,
/// by its item, number, MRP, expiry and rate, or whose quantities differ by more than the cent that loose
/// units summed at three places may leave.
std::vector<std::string> rows_apart(const std::vector<StoredByNumber>& stored,
                                    const std::vector<StoredByNumber>& rebuilt) {
    std::map<QString, std::pair<std::optional<StoredByNumber>, std::optional<StoredByNumber>>> by_label;
    const auto key = [](const StoredByNumber& row) {
        return QStringList{QString::number(row.item_code), row.batch, row.mrp.round(2).text(2), row.exp_dt,
                           row.wh_sl_rate.round(2).text(2)}
            .join('|');
    };
    const auto holds = [](const StoredByNumber& row) {
        return !row.rcvd_qnt.round(2).is_zero() || !row.sale_qnt.round(2).is_zero();
    };
    for (const StoredByNumber& row : stored)
        if (holds(row))
            by_label[key(row)].first = row;
    for (const StoredByNumber& row : rebuilt)
        if (holds(row))
            by_label[key(row)].second = row;
    std::vector<std::string> apart;
    const Decimal cent("0.011");
    for (const auto& [label, pair] : by_label) {
        const auto& [one, other] = pair;
        if (!one || !other)
            apart.push_back(label.toStdString() + (one ? " stored alone" : " rebuilt alone"));
        else if ((one->rcvd_qnt - other->rcvd_qnt).abs() > cent ||
                 (one->sale_qnt - other->sale_qnt).abs() > cent)
            apart.push_back((label + " stored " + one->rcvd_qnt.text(3) + "|" + one->sale_qnt.text(3) +
                             ", rebuilt " + other->rcvd_qnt.text(3) + "|" + other->sale_qnt.text(3))
                                .toStdString());
    }
    return apart;
}

/// Books kept by batch number that another program leaves unmarked for the correction hold the stock by
/// batch number as their rebuild counts it, letters, expiry and rate with the figures: on random books with
/// numbered batches and goods taken back, another program cancels customers' returns or makes them live
/// again by their mark, deletes their lines, gives their lines the mark of moving no stock or spares it, and
/// gives purchased batches another expiry or other letters of their number, one at a time; where it marks
/// nothing the table stands as a rebuild would write it, and where it marks, the correction runs.
TEST_P(RandomRebuilds, UnmarkedBooksHoldTheStockByBatchNumberAsTheirRebuildCountsIt) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    db.exec("UPDATE ask_field SET ask_mrp = ?", {GetParam() % 2 == 0 ? "Y" : "N"});
    samples::RandomRun run(db, GetParam(), samples::RandomRun::Reach::documents);
    run.vary_goods();
    run.make_every_kind();
    run.number_batches();
    bring_goods_back_every_way(run);
    step_through(run);
    cor_stk(company.year(), {.lregen = true});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    std::mt19937 dice(GetParam());
    const auto any_of = [&](const std::string& query) {
        const std::vector<int> keys = db.all<int>(query);
        return keys.empty() ? 0 : keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(dice)];
    };
    const std::string taken_back =
        "FROM return2 l JOIN return1 r ON r.return_no = l.return_no JOIN purch1 p ON "
        "p.p_rec_no = l.p_rec_no AND p.rec_type = 'G' WHERE r.salepur = 'S'";
    int checked = 0;
    for (int turn = 0; turn < 60; ++turn) {
        std::string what;
        switch (std::uniform_int_distribution<int>(0, 4)(dice)) {
        case 0:
            what = "a return turned by its mark";
            db.exec("UPDATE return1 SET status = IF(status = 'X', '', 'X') WHERE return_no = ?",
                    {any_of("SELECT DISTINCT l.return_no " + taken_back)});
            break;
        case 1:
            what = "a line deleted";
            db.exec("DELETE FROM return2 WHERE rt_rec_no = ?", {any_of("SELECT l.rt_rec_no " + taken_back)});
            break;
        case 2:
            what = "a line's mark turned";
            db.exec("UPDATE return2 SET not_ef_stk = IF(not_ef_stk = 'Y', 'N', 'Y') WHERE rt_rec_no = ?",
                    {any_of("SELECT l.rt_rec_no " + taken_back)});
            break;
        case 3:
            what = "a batch given another expiry";
            db.exec("UPDATE purch1 SET exp_dt = IF(exp_dt = '012030', '022030', '012030') WHERE p_rec_no = ?",
                    {any_of("SELECT p_rec_no FROM purch1 WHERE rec_type IN ('', 'O') AND batch <> ''")});
            break;
        default:
            what = "a batch given its number in other letters";
            db.exec(
                "UPDATE purch1 SET batch = IF(BINARY batch = BINARY LOWER(batch), UPPER(batch), LOWER(batch)) "
                "WHERE p_rec_no = ?",
                {any_of("SELECT p_rec_no FROM purch1 WHERE rec_type IN ('', 'O') AND batch <> ''")});
        }
        SCOPED_TRACE(what + ", turn " + std::to_string(turn));
        if (db.value<int>("SELECT correct_stock FROM schema_version") == 0) {
            ++checked;
            std::vector<StoredByNumber> rebuilt;
            for (const BatchStockRow& row : batch_stock_rows(db, {}))
                rebuilt.push_back({row.item_code, row.batch, row.mrp, row.exp_dt, row.wh_sl_rate,
                                   row.rcvd_qnt, row.sale_qnt});
            ASSERT_THAT(rows_apart(db.all<StoredByNumber>("SELECT item_code, batch, mrp, exp_dt, wh_sl_rate, "
                                                          "rcvd_qnt, sale_qnt FROM batch_stock"),
                                   rebuilt),
                        IsEmpty());
        } else {
            cor_stk(company.year(), {.lregen = true});
            db.exec("UPDATE schema_version SET correct_stock = 0");
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace stock
