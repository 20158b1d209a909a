#include "stock/rebuild/stock_rebuild.h"
#include "stockreports/exceptions/estimates.h"

#include "db/transaction.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/batch_figures.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace stockreports {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Estimates : public testing::Test {
protected:
    int buy(Decimal quantity, const QString& batch) {
        return books.purchase(supplier, "2025-05-02")
            .line(zinc, quantity, 20)
            .batch(batch, "122027", 50)
            .save()
            .lines[0];
    }
    std::optional<Estimate> listed(int s_rec_no) {
        for (const Estimate& line : unbatched_lines(db))
            if (line.s_rec_no == s_rec_no)
                return line;
        return {};
    }
    /// "batch|quantity" for each draw of a line, without idle decimals.
    QStringList draws(int s_rec_no) {
        QStringList result;
        for (const QString& row : db.all<QString>(
                 "SELECT CONCAT(COALESCE(p.batch, '-'), '|', TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM "
                 "d.quantity))) FROM c_order3 d LEFT JOIN purch1 p USING (p_rec_no) WHERE d.rec_type = 'S' "
                 "AND d.s_rec_no = ? ORDER BY d.auto_id",
                 {s_rec_no}))
            result << row;
        return result;
    }
    Decimal stock_of(int batch) {
        return db.value<Decimal>("SELECT stock FROM purch1 WHERE p_rec_no = ?", {batch});
    }
    /// A bill's figures summed over its lines.
    QString bill_sums(int order_no) {
        return db.value<QString>(
            "SELECT CONCAT_WS('|', SUM(quantity + IF(deal = '' OR deal = '0', free + 0, 0)), SUM(prd_amt + 0), "
            "SUM(sale_price), SUM(disc_amt), SUM(disc_per_amt + 0), SUM(vat_amt), SUM(cst_amt + 0), "
            "SUM(igst_amt), SUM(tot_qnt), SUM(oth_chr_am + 0), SUM(vat_eff + 0)) FROM c_order1 WHERE order_no = ?",
            {order_no});
    }

    /// Each line of a bill in `table` (side A's lines or their side-B copies), with its key, batch, units and
    /// amounts.
    QString lines_of(const std::string& table, int order_no) {
        return db.value<QString>(
            "SELECT GROUP_CONCAT(CONCAT_WS('|', s_rec_no, batch, exp_dt, quantity, free, deal, case_qnt, tot_qnt, "
            "prd_amt, sale_price, disc_amt, disc_per_amt, vat_amt, cst_amt, igst_amt, scm_amt, oth_chr_am, "
            "oth_chr_pr, vat_eff, mrp, item_code) ORDER BY s_rec_no SEPARATOR ' / ') FROM " +
                table + " WHERE order_no = ?",
            {order_no});
    }

    /// What a redraw of zinc from the first of June, then a stock rebuild, a check and then a regenerate,
    /// changes of the stored figures, the stock by batch number among them, and where the stored batches part
    /// from the statement: nothing when the batches given left the stock as the rebuild puts it.
    std::vector<std::string> what_a_rebuild_changes() {
        const auto by_number = [&] {
            return db.value<QString>(
                "SELECT GROUP_CONCAT(b ORDER BY b SEPARATOR ' ') FROM (SELECT "
                "CONCAT_WS('|', item_code, batch, ROUND(mrp, 2), SUM(rcvd_qnt), SUM(sale_qnt)) AS b FROM "
                "batch_stock GROUP BY item_code, batch, ROUND(mrp, 2) HAVING SUM(rcvd_qnt) <> 0 OR "
                "SUM(sale_qnt) <> 0) t");
        };
        std::vector<std::string> changes = stock::batches_apart_from_statement(company.year());
        const samples::Figures saved = samples::stored_figures(db);
        const QString numbered = by_number();
        {
            db::Transaction transaction(db);
            stock::regenerate_items_in_place(company.year(), {zinc}, QDate(2025, 6, 1));
            transaction.commit();
            for (std::string& change : samples::changed_figures(saved, samples::stored_figures(db)))
                changes.push_back("redraw from the day: " + change);
        }
        for (const bool lregen : {false, true}) {
            stock::cor_stk(company.year(), {.lregen = lregen});
            for (std::string& change : samples::changed_figures(saved, samples::stored_figures(db)))
                changes.push_back((lregen ? "regenerate: " : "check: ") + change);
            if (by_number() != numbered)
                changes.push_back("batch_stock " + numbered.toStdString() + " then " +
                                  by_number().toStdString());
        }
        return changes;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
    const int party = books.customer("Asha Medicals");
    const int supplier = books.supplier("Veda Labs");
    const int zinc = books.item("Zinc", {{"under", books.company("Veda")}});
};

TEST_F(Estimates, ListsDrawsWithoutABatchOfBillsWithACustomer) {
    const int batch = buy(4, "B1");
    const auto billed = books.sale(party, "2025-06-03").line(zinc, 10, 30).estimate().save();
    const auto with_free = books.sale(party, "2025-06-04").line(zinc, 10, 30).free(2).estimate().save();
    const auto with_deal = books.sale(party, "2025-06-05").line(zinc, 10, 30).deal(10, 1).estimate().save();
    const auto counter =
        books.sale(party, "2025-06-06").line(zinc, 3, 30).estimate().set("ledcode", -1).save();
    books.insert("narration",
                 {{"ent_type", "SP"}, {"s_no", counter.key}, {"narration", "Ravi Kumar\nMain Road"}});
    const auto no_customer =
        books.sale(party, "2025-06-07").line(zinc, 5, 30).estimate().set("ledcode", 0).save();
    const auto part = books.sale(party, "2025-06-08").line(zinc, 10, 30).from(batch, 4).from(0, 6).save();

    EXPECT_EQ(listed(billed.lines[0])->quantity, 10);
    EXPECT_EQ(listed(billed.lines[0])->ledname, "Asha Medicals");
    EXPECT_EQ(listed(billed.lines[0])->date, QDate(2025, 6, 3));
    EXPECT_EQ(listed(with_free.lines[0])->quantity, 12);
    EXPECT_EQ(listed(with_deal.lines[0])->quantity, 10) << "free goods of a deal are not counted";
    EXPECT_EQ(listed(counter.lines[0])->ledname, "Ravi Kumar");
    EXPECT_FALSE(listed(no_customer.lines[0]));
    EXPECT_EQ(listed(part.lines[0])->quantity, 6) << "only the draw that waits";
    EXPECT_EQ(unbatched_lines(db).size(), 5U);
}

TEST_F(Estimates, ABatchWithEnoughStockTakesTheWholeLine) {
    const int batch = buy(20, "B1");
    const auto sale = books.sale(party, "2025-06-03").line(zinc, 10, 30).free(2).estimate().save();
    const Decimal before = stock_of(batch);

    const ConversionResult result = convert(db, *listed(sale.lines[0]), batch);

    EXPECT_EQ(result.outcome, Conversion::Converted);
    EXPECT_FALSE(result.rest);
    EXPECT_THAT(draws(sale.lines[0]), ElementsAre("B1|12"));
    EXPECT_EQ(stock_of(batch), before - 12);
    EXPECT_EQ(db.value<QString>("SELECT batch FROM c_order1 WHERE s_rec_no = ?", {sale.lines[0]}), "B1");
    EXPECT_EQ(db.value<QString>("SELECT batch FROM bsales1 WHERE s_rec_no = ?", {sale.lines[0]}), "B1");
    EXPECT_FALSE(listed(sale.lines[0]));
}

/// A line given its batch keeps the batch's number as the server compares it, a blank before it kept: " B1"
/// 20 and B1 5 bought, an estimate of 10 converted on " B1" names " B1" on both sides and draws its 10 there;
/// in books kept by item and by batch number a rebuild changes nothing (it named B1, which books kept by
/// batch number drew again on B1's 5, the rest waiting).
TEST_F(Estimates, ALineGivenABatchNamesItsNumberAsStored) {
    for (const int method : {0, -1}) {
        SCOPED_TRACE(method);
        db.exec("DELETE FROM c_order");
        db.exec("DELETE FROM purchase");
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {method});
        const int batch = buy(20, " B1");
        buy(5, "B1");
        const auto sale = books.sale(party, "2025-06-03").line(zinc, 10, 30).estimate().save();

        ASSERT_EQ(convert(db, *listed(sale.lines[0]), batch).outcome, Conversion::Converted);
        EXPECT_THAT(draws(sale.lines[0]), ElementsAre(" B1|10"));
        for (const char* table : {"c_order1", "bsales1"})
            EXPECT_EQ(db.value<QString>(std::string("SELECT CONCAT('[', batch, ']') FROM ") + table +
                                            " WHERE s_rec_no = ?",
                                        {sale.lines[0]}),
                      "[ B1]")
                << table;
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

TEST_F(Estimates, AShortBatchDividesTheLineSoThatTheBillAddsUp) {
    struct Case {
        const char* name;
        int free, deal;
        const char* first_draw;
        Decimal rest;
        Decimal new_billed;
    };
    for (const Case& c :
         {Case{"free goods without a deal", 2, 0, "B1|7", 5, 3}, Case{"a deal", 10, 1, "B1|7", 3, 3}}) {
        SCOPED_TRACE(c.name);
        const int batch = buy(7, "B1");
        auto entry = books.sale(party, "2025-06-03").line(zinc, 10, 30).discount(5);
        if (c.deal)
            entry.deal(c.free, c.deal);
        else
            entry.free(c.free);
        const auto sale = entry.estimate().save();
        for (const char* lines : {"c_order1", "bsales1"})
            db.exec(std::string("UPDATE ") + lines +
                        " SET oth_chr_am = '12.60', oth_chr_pr = '1', vat_eff = '36.00' WHERE s_rec_no = ?",
                    {sale.lines[0]});
        const QString sums = bill_sums(sale.key);
        const Decimal prd_amt =
            db.value<Decimal>("SELECT prd_amt + 0 FROM c_order1 WHERE s_rec_no = ?", {sale.lines[0]});

        const ConversionResult result = convert(db, *listed(sale.lines[0]), batch);

        ASSERT_EQ(result.outcome, Conversion::Divided);
        ASSERT_TRUE(result.rest);
        EXPECT_EQ(result.rest->quantity, c.rest);
        EXPECT_THAT(draws(sale.lines[0]), ElementsAre(c.first_draw));
        const QString rest_draw = "-|" + c.rest.text();
        EXPECT_THAT(draws(result.rest->s_rec_no), ElementsAre(rest_draw));
        EXPECT_EQ(stock_of(batch), 0);
        EXPECT_EQ(bill_sums(sale.key), sums) << "units and every amount add up to the old line";
        EXPECT_EQ(lines_of("bsales1", sale.key), lines_of("c_order1", sale.key))
            << "the bill's side-B copy is divided alike";
        EXPECT_EQ(
            db.value<Decimal>("SELECT quantity FROM c_order1 WHERE s_rec_no = ?", {result.rest->s_rec_no}),
            c.new_billed);
        const Decimal units = c.deal ? Decimal(10) : Decimal(12);
        EXPECT_EQ(
            db.value<Decimal>("SELECT prd_amt + 0 FROM c_order1 WHERE s_rec_no = ?", {result.rest->s_rec_no}),
            (prd_amt * c.rest / units).round(2))
            << "the new line's share is in paise, as a window stores a line's amounts";
        EXPECT_EQ(listed(result.rest->s_rec_no)->quantity, c.rest) << "the rest waits with its own units";
        EXPECT_NE(
            db.value<QString>("SELECT cst_amt FROM c_order1 WHERE s_rec_no = ?", {result.rest->s_rec_no}), "")
            << "the central tax is shared too";
        EXPECT_EQ(db.value<QString>("SELECT CONCAT(oth_chr_am + 0 > 0, '|', oth_chr_pr) FROM c_order1 WHERE "
                                    "s_rec_no = ?",
                                    {result.rest->s_rec_no}),
                  "1|1")
            << "so are the cess and its rate";
    }
}

TEST_F(Estimates, ALineWithSeveralDrawsDividesOnlyTheWaitingUnits) {
    const int first = buy(4, "B1");
    const int second = buy(2, "B2");
    const auto sale = books.sale(party, "2025-06-03").line(zinc, 10, 30).from(first, 4).from(0, 6).save();
    const QString sums = bill_sums(sale.key);

    const ConversionResult result = convert(db, *listed(sale.lines[0]), second);

    ASSERT_EQ(result.outcome, Conversion::Divided);
    EXPECT_THAT(draws(sale.lines[0]), ElementsAre("B1|4", "B2|2"));
    EXPECT_THAT(draws(result.rest->s_rec_no), ElementsAre("-|4"));
    EXPECT_EQ(db.value<Decimal>("SELECT quantity FROM c_order1 WHERE s_rec_no = ?", {sale.lines[0]}), 6);
    EXPECT_EQ(bill_sums(sale.key), sums);
}

TEST_F(Estimates, NothingIsWrittenForADrawTakenMeanwhileOrABatchWithoutStock) {
    const int batch = buy(20, "B1");
    const int empty = buy(3, "B2");
    books.sale(party, "2025-06-02").line(zinc, 3, 30).from(empty).save();
    const auto sale = books.sale(party, "2025-06-03").line(zinc, 5, 30).estimate().save();
    const Estimate estimate = *listed(sale.lines[0]);

    EXPECT_EQ(convert(db, estimate, empty).outcome, Conversion::NoStock);
    EXPECT_THAT(draws(sale.lines[0]), ElementsAre("-|5"));

    ASSERT_EQ(convert(db, estimate, batch).outcome, Conversion::Converted);
    const Decimal left = stock_of(batch);
    EXPECT_EQ(convert(db, estimate, batch).outcome, Conversion::AlreadyTaken);
    EXPECT_EQ(stock_of(batch), left);
    EXPECT_THAT(draws(sale.lines[0]), ElementsAre("B1|5"));
}

/// A batch gives a line no more than it holds: a draw is written to three places, a loose sale's units come
/// out of a batch of another box by its packs, and a loose sale of whole boxes besides loose units waits for
/// all of them.
TEST_F(Estimates, ABatchGivesNoMoreThanItHolds) {
    struct Case {
        const char* name;
        int box_bought, box_sold;
        Decimal packs, loose_bought; ///< bought
        bool retail;
        Decimal sold, boxes_sold;
        const char* first_draw;
        Decimal rest;
        const char* left;  ///< the batch's packs and loose units
        const char* lines; ///< each line's quantity and whole boxes
    };
    for (const Case& c : {
             Case{"a pack and two loose units of three", 3, 3, 1, 2, false, 2, 0, "B1|1.666",
                  Decimal("0.334"), "0.0007/0.0020", "1.666|0.000,0.334|0.000"},
             Case{"loose units of a batch of another box", 12, 10, 2, 0, true, 22, 0, "B1|20", 2,
                  "0.0000/0.0000", "20.000|0.000,2.000|0.000"},
             Case{"three boxes and ten loose units", 10, 10, 2, 0, true, 10, 3, "B1|20", 20, "0.0000/0.0000",
                  "20.000|0.000,20.000|0.000"},
         }) {
        SCOPED_TRACE(c.name);
        const int item = books.item(c.name, {{"boxsize", c.box_bought}});
        auto purchase = books.purchase(supplier, "2025-05-02").line(item, c.packs, 20).batch("B1");
        if (!c.loose_bought.is_zero())
            purchase.set_line("l_qnt", c.loose_bought);
        const int batch = purchase.save().lines[0];
        db.exec("UPDATE product1 SET boxsize = ? WHERE item_code = ?", {c.box_sold, item});
        auto entry = books.sale(party, "2025-06-03");
        if (c.retail)
            entry.retail();
        entry.line(item, c.sold, 30).estimate();
        if (!c.boxes_sold.is_zero())
            entry.set_line("case_qnt", c.boxes_sold);
        const auto sale = entry.save();
        ASSERT_EQ(listed(sale.lines[0])->quantity, c.sold + c.boxes_sold * c.box_sold);

        const ConversionResult result = convert(db, *listed(sale.lines[0]), batch);

        ASSERT_EQ(result.outcome, Conversion::Divided);
        EXPECT_THAT(draws(sale.lines[0]), ElementsAre(c.first_draw));
        EXPECT_EQ(result.rest->quantity, c.rest);
        EXPECT_EQ(
            db.value<QString>("SELECT CONCAT(stock, '/', stock1) FROM purch1 WHERE p_rec_no = ?", {batch}),
            c.left);
        EXPECT_EQ(
            db.value<QString>("SELECT GROUP_CONCAT(CONCAT(quantity, '|', case_qnt) ORDER BY s_rec_no) FROM "
                              "c_order1 WHERE order_no = ?",
                              {sale.key}),
            c.lines);
    }
}

TEST_F(Estimates, TheStockRebuildAgreesWithTheDrawsAfterConversions) {
    const int batch = buy(7, "B1");
    const int other = buy(30, "B2");
    const auto sale = books.sale(party, "2025-06-03").line(zinc, 10, 30).free(2).estimate().save();
    const ConversionResult divided = convert(db, *listed(sale.lines[0]), batch);
    ASSERT_EQ(convert(db, *divided.rest, other).outcome, Conversion::Converted);
    const auto stored = [&] {
        return db.value<QString>(
            "SELECT CONCAT_WS('|', (SELECT GROUP_CONCAT(CONCAT(stock, '/', stock1) ORDER BY p_rec_no) FROM purch1), "
            "stock_qnt, bstock_qnt, brk_stock) FROM product1 WHERE item_code = ?",
            {zinc});
    };
    const QString before = stored();

    stock::cor_stk(company.year());

    EXPECT_EQ(stored(), before);
}

/// A batch given to a waiting line leaves every stored figure where a stock rebuild puts it: batches, their
/// side-B copies, the items on both sides, broken stock, draws and the stock by batch number.
TEST_F(Estimates, ABatchGivenLeavesTheStockAsTheRebuildPutsIt) {
    struct Case {
        const char* name;
        int method;
        char adj_est_sl_pur;
        std::function<void()> give;
    };
    // 7 bought in B1 and 30 in B2; a line of 10 and 2 free waits: B1 takes 7, the rest of 5 goes to B2.
    const auto divided_then_given = [&](samples::Entry sale) {
        const int first = buy(7, "B1");
        const int other = buy(30, "B2");
        stock::cor_stk(company.year(), {.lregen = true});
        const auto saved = sale.save();
        const ConversionResult divided = convert(db, *listed(saved.lines[0]), first);
        ASSERT_EQ(divided.outcome, Conversion::Divided);
        ASSERT_EQ(convert(db, *divided.rest, other).outcome, Conversion::Converted);
    };
    // 7 bought in B1; a line of 10 and 2 free waits: B1 takes 7, and the rest of 5 still waits (with 3
    // bought, B1 takes 3 and 9 wait). A regenerate drew the rest first where it named no batch, or the same
    // one and was the larger: B1 2 and 5 on the two lines, 0 and 3.
    const auto divided_and_left = [&](samples::Entry sale, int bought = 7) {
        const int first = buy(bought, "B1");
        stock::cor_stk(company.year(), {.lregen = true});
        const auto saved = sale.save();
        ASSERT_EQ(convert(db, *listed(saved.lines[0]), first).outcome, Conversion::Divided);
    };
    // A line names the printed price of the goods that it waits for, as the bill window types it.
    const auto waiting_line = [&] {
        return books.sale(party, "2025-06-03").line(zinc, 10, 30).free(2).estimate().set_line("mrp", 50);
    };
    // 7 bought in B1 and 3 in B2; a line of 10 and 2 free waits: B1 takes 7, and of the rest of 5 B2 takes 3,
    // leaving a rest of 2 waiting. A regenerate drew the last rest, which follows the bill's first line,
    // before the line kept on B2: B2 2 on the last rest, and 1 on the kept part with 2 waiting.
    const auto divided_twice = [&] {
        const int first = buy(7, "B1");
        const int second = buy(3, "B2");
        stock::cor_stk(company.year(), {.lregen = true});
        const auto saved = waiting_line().save();
        const ConversionResult divided = convert(db, *listed(saved.lines[0]), first);
        ASSERT_EQ(divided.outcome, Conversion::Divided);
        ASSERT_EQ(convert(db, *divided.rest, second).outcome, Conversion::Divided);
    };
    // 2 bought in B1 and 7 in B2; the bill's first line of zinc takes B1's 2, and its waiting line of 10 and
    // 2 free is given B2, which keeps 7 of it, leaving a rest of 5 waiting. A regenerate drew that rest right
    // after the first line: B2 5 on the rest, and 2 on the kept part with 5 waiting.
    const auto divided_beside_an_earlier_line = [&] {
        const int first = buy(2, "B1");
        const int second = buy(7, "B2");
        stock::cor_stk(company.year(), {.lregen = true});
        const auto saved = books.sale(party, "2025-06-03")
                               .line(zinc, 2, 30)
                               .from(first)
                               .line(zinc, 10, 30)
                               .free(2)
                               .estimate()
                               .set_line("mrp", 50)
                               .save();
        ASSERT_EQ(convert(db, *listed(saved.lines[1]), second).outcome, Conversion::Divided);
    };
    const Case cases[] = {
        {"packs and free goods", 0, 'N', [&] { divided_then_given(waiting_line()); }},
        {"estimates lowering the item", 0, 'Y', [&] { divided_then_given(waiting_line()); }},
        {"kept by batch number", -1, 'N', [&] { divided_then_given(waiting_line()); }},
        {"kept by batch number, estimates lowering the item", -1, 'Y',
         [&] { divided_then_given(waiting_line()); }},
        {"a bill without its side-B copy", 0, 'N', [&] { divided_then_given(waiting_line().unbilled()); }},
        {"the rest left waiting", 0, 'N', [&] { divided_and_left(waiting_line()); }},
        {"the rest left waiting, estimates lowering the item", 0, 'Y',
         [&] { divided_and_left(waiting_line()); }},
        {"the rest left waiting by batch number", -1, 'N', [&] { divided_and_left(waiting_line()); }},
        {"the rest of a line of B1 left waiting", 0, 'N',
         [&] { divided_and_left(waiting_line().set_line("batch", "B1")); }},
        {"a larger rest of a line of B1 left waiting", 0, 'N',
         [&] { divided_and_left(waiting_line().set_line("batch", "B1"), 3); }},
        // The rest keeps the batch that the line named, A0, which holds nothing, and the bill's place of the
        // line; a regenerate drew it first by that batch: B1 5 on the rest, and 2 on the kept part with 5
        // waiting.
        {"the rest of a line of another batch left waiting", 0, 'N',
         [&] { divided_and_left(waiting_line().set_line("batch", "A0")); }},
        {"the rest of a line of another batch left waiting, estimates lowering the item", 0, 'Y',
         [&] { divided_and_left(waiting_line().set_line("batch", "A0")); }},
        // Another program wrote no places on the bill (0 on every line, and so on the rest): the rest still
        // follows the line kept on B1, in the order that the bill saved them in.
        {"the rest of a line of another batch left waiting on a bill without places", 0, 'N',
         [&] { divided_and_left(waiting_line().set_line("batch", "A0").set_line("porder", 0)); }},
        {"the rest of a line of another batch left waiting on a bill without places, estimates lowering the "
         "item",
         0, 'Y', [&] { divided_and_left(waiting_line().set_line("batch", "A0").set_line("porder", 0)); }},
        {"a larger rest left waiting by batch number", -1, 'N', [&] { divided_and_left(waiting_line(), 3); }},
        {"the rest divided again", 0, 'N', divided_twice},
        {"the rest divided again by batch number", -1, 'N', divided_twice},
        {"a line divided beside an earlier line of its item", 0, 'N', divided_beside_an_earlier_line},
        {"a line divided beside an earlier line of its item by batch number", -1, 'N',
         divided_beside_an_earlier_line},
        {"loose units", 0, 'N',
         [&] {
             db.exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
             divided_then_given(
                 books.sale(party, "2025-06-03").retail().line(zinc, 75, 3).estimate().set_line("mrp", 50));
         }},
        {"loose units kept by batch number", -1, 'N',
         [&] {
             db.exec("UPDATE product1 SET boxsize = 10 WHERE item_code = ?", {zinc});
             divided_then_given(
                 books.sale(party, "2025-06-03").retail().line(zinc, 75, 3).estimate().set_line("mrp", 50));
         }},
        {"cases entered as the quantity", 0, 'N',
         [&] {
             // 2 cases of 10 and 2 free wait as 22 packs, as the rebuild reads the line: B1 takes 7 and B2
             // the rest of 15.
             const int first = buy(7, "B1");
             const int other = buy(30, "B2");
             const auto sale = waiting_line()
                                   .set_line("quantity", 2)
                                   .set_line("casesize", "10")
                                   .set_line("qnt_unit", "C")
                                   .save();
             db.exec("UPDATE c_order3 SET quantity = 22 WHERE rec_type = 'S' AND s_rec_no = ?",
                     {sale.lines[0]});
             const ConversionResult divided = convert(db, *listed(sale.lines[0]), first);
             ASSERT_EQ(divided.outcome, Conversion::Divided);
             ASSERT_EQ(convert(db, *divided.rest, other).outcome, Conversion::Converted);
         }},
        {"a batch received after the line's day", 0, 'N',
         [&] {
             const int later = books.purchase(supplier, "2025-06-20")
                                   .line(zinc, 30, 20)
                                   .batch("B3", "122027", 50)
                                   .save()
                                   .lines[0];
             stock::cor_stk(company.year(), {.lregen = true});
             const auto sale = waiting_line().save();
             ASSERT_EQ(convert(db, *listed(sale.lines[0]), later).outcome, Conversion::Converted);
         }},
        {"a line partly drawn", 0, 'N',
         [&] {
             const int first = buy(4, "B1");
             const int second = buy(2, "B2");
             const int third = buy(9, "B3");
             stock::cor_stk(company.year(), {.lregen = true});
             const auto sale =
                 books.sale(party, "2025-06-03").line(zinc, 10, 30).from(first, 4).from(0, 6).save();
             const ConversionResult divided = convert(db, *listed(sale.lines[0]), second);
             ASSERT_EQ(divided.outcome, Conversion::Divided);
             ASSERT_EQ(convert(db, *divided.rest, third).outcome, Conversion::Converted);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"c_order", "c_order1", "bsales", "bsales1", "purchase", "bpurchase",
                                  "purch1", "bpurch1", "c_order3", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE product1 SET boxsize = 0 WHERE item_code = ?", {zinc});
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?, adj_est_sl_pur = ?", {c.method, c.adj_est_sl_pur});
        stock::cor_stk(company.year(), {.lregen = true});
        c.give();
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

/// 5 of zinc sold on 03/06 wait for a batch and 2 of them come back on 10/06 on a line that names the sale
/// and keeps no batch of its own; the stock is corrected. The batch given takes the 2 in with the sale's
/// goods, at once, as a rebuild counts them (before, the batch stood short of them until a correction):
/// - 10 bought on 15/06 and given: 10 − 5 + 2 = 7 in the batch, the item 7 (the batch stood at 5), whether
///   or not waiting sales lower the item (where they do not, the item was 10 before and 5 after);
/// - 3 bought and given: the sale keeps 3 there and 2 wait on a line of their own, so the 2 come back into
///   the batch: 3 − 3 + 2 = 2, the item 2 − 2 waiting = 0 where waiting sales lower it (the batch stood at
///   0);
/// - in cases of 5/2 (2.5 packs to a case), 10 bought and given: the item holds 7 packs, 7 × 2 / 5 = 2.8
///   cases (before, the share of 2 left it by 2 / 5 = 0.4 cases, not 0.8: 3.2).
TEST_F(Estimates, ABatchGivenTakesInTheGoodsBroughtBackOfItsSale) {
    struct Case {
        const char* name;
        char adj_est_sl_pur;
        Decimal bought;
        QString batch_then_item;
        QString after_the_rest = {};
        QString casesize = {};
        QString item_cases = {};
    };
    const Case cases[] = {{"waiting sales lower the item", 'Y', 10, "7 7"},
                          {"waiting sales leave the item", 'N', 10, "7 7"},
                          {"a part given", 'Y', 3, "2 0", "2 28 30"},
                          {"in cases of a fraction", 'Y', 10, "7 7", {}, "5/2", "2.8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"c_order", "c_order1", "bsales", "bsales1", "purchase", "bpurchase",
                                  "purch1", "bpurch1", "c_order3", "return1", "return2", "batch_stock"})
            db.exec(std::string("DELETE FROM ") + table);
        db.exec("UPDATE ac_dbf SET stk_ded_mth = 0, adj_est_sl_pur = ?", {c.adj_est_sl_pur});
        stock::cor_stk(company.year(), {.lregen = true});
        const auto sale = books.sale(party, "2025-06-03")
                              .line(zinc, 5, 30)
                              .set_line("casesize", c.casesize)
                              .estimate()
                              .save();
        books.sale_return(party, "2025-06-10")
            .line(zinc, 2, 30)
            .set_line("sp_rec_no", sale.lines[0])
            .set_line("p_rec_no", 0)
            .set_line("casesize", c.casesize)
            .save();
        stock::cor_stk(company.year());
        const int batch = books.purchase(supplier, "2025-06-15")
                              .line(zinc, c.bought, 20)
                              .batch("W1", "122027", 50)
                              .set_line("casesize", c.casesize)
                              .save()
                              .lines[0];
        const auto item = [&] {
            return db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {zinc}).text();
        };
        const ConversionResult given = convert(db, *listed(sale.lines[0]), batch);
        EXPECT_EQ(stock_of(batch).text() + " " + item(), c.batch_then_item);
        if (!c.item_cases.isEmpty()) {
            EXPECT_EQ(db.value<Decimal>("SELECT case_stk FROM product1 WHERE item_code = ?", {zinc}).text(),
                      c.item_cases);
        }
        if (given.rest) {
            const int other = books.purchase(supplier, "2025-06-16")
                                  .line(zinc, 30, 20)
                                  .batch("W2", "122027", 50)
                                  .save()
                                  .lines[0];
            ASSERT_EQ(convert(db, *given.rest, other).outcome, Conversion::Converted);
            EXPECT_EQ(stock_of(batch).text() + " " + stock_of(other).text() + " " + item(), c.after_the_rest);
        }
        EXPECT_THAT(what_a_rebuild_changes(), IsEmpty());
    }
}

} // namespace
} // namespace stockreports
