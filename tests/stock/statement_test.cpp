#include "core/expiry.h"
#include "stock/stock_fixture.h"

namespace stock {
namespace {

using testing::ElementsAre;
using Statements = StockFixture;

/// Each row as its kind, name, batch and closing value.
std::vector<std::string> outline(const std::vector<StatementRow>& rows) {
    std::vector<std::string> lines;
    for (const StatementRow& row : rows)
        lines.push_back(QString("%1%2 %3 %4 %5")
                            .arg(QChar(char(row.data_type)), QChar(char(row.prd_type)), row.item_name,
                                 row.batch, row.cl_value.text())
                            .simplified()
                            .toStdString());
    return lines;
}

TEST(Expiry, MonthsEndOnTheirLastDayAndDaysOnTheDay) {
    const struct {
        const char* stored;
        bool by_day;
        QDate last_day;
    } cases[] = {{"022024", false, {2024, 2, 29}},
                 {"022025", false, {2025, 2, 28}},
                 {"", false, {}},
                 {"132025", false, {}},
                 {"051129", true, {2029, 11, 5}},
                 {"250120", true, {2020, 1, 25}},
                 {"", true, {}}};
    for (const auto& each : cases)
        EXPECT_EQ(expiry_date(expiry_text(each.stored, each.by_day)), each.last_day) << each.stored;
    EXPECT_TRUE(is_expired("05/2025", day("2025-05-31")));
    EXPECT_FALSE(is_expired("05/2025", day("2025-05-30")));
    EXPECT_FALSE(is_expired("/", day("2025-05-30")));
}

TEST_F(Statements, CompaniesItemsAndBatchesStandInOrderWithTheirTotals) {
    buy(zinc, "2025-05-01", 10, 20, "B2");
    buy(zinc, "2025-05-02", 10, 10, "B1");
    buy(zinc, "2025-05-03", 10, 12, "B1");
    books.item("iron", {{"under", maker}});
    books.item("Balm", {{"under", books.company("Ayur")}});
    buy(books.item("Cotton"), "2025-05-01", 1, 5);

    const Statement all = statement();
    EXPECT_THAT(outline(all.batches),
                ElementsAre("A Ayur 0", "BA Balm 0", "A Cotton 0", "BA Cotton B1 5", "D Cotton 5", "A Veda 0",
                            "BA iron 0", "BA Zinc B1 220", "BA Zinc B2 200", "BB Zinc 420", "D Veda 420"));
    EXPECT_THAT(outline(all.items),
                ElementsAre("A Ayur 0", "BB Balm 0", "A Cotton 0", "BB Cotton 5", "D Cotton 5", "A Veda 0",
                            "BB iron 0", "BB Zinc 420", "D Veda 420"));
    EXPECT_EQ(all.batches[7].flat_rate, 12);
    EXPECT_EQ(all.batches[9].prd_pos, 3);
    EXPECT_EQ(all.batches[9].data_col, all.batches[7].data_col);
    EXPECT_NE(all.batches[6].data_col, all.batches[7].data_col);
}

TEST_F(Statements, DivisionsAreSummedIntoTheirMainCompanyOnce) {
    const int division = books.company("Veda Derma", {{"under", maker}});
    const int cream = books.item("Cream", {{"under", books.company("Acne Line", {{"under", division}})}});
    const int soap = books.item("Soap", {{"under", division}});
    buy(cream, "2025-05-01", 1, 100);
    buy(soap, "2025-05-01", 1, 20);
    const auto summary = [&] {
        std::vector<std::string> lines;
        for (const CompanyTotal& row : statement().companies)
            lines.push_back((row.main_comp ? "" : "  ") + row.item_name.toStdString() + ' ' +
                            row.cl_value.std_text());
        return lines;
    };

    EXPECT_THAT(summary(), ElementsAre("Veda 120", "  Acne Line 100", "  Veda Derma 20"));
    buy(zinc, "2025-05-01", 1, 3);
    EXPECT_THAT(summary(), ElementsAre("Veda 123", "  Acne Line 100", "  Veda Derma 20"));

    company.db().exec("UPDATE product1 SET under = ? WHERE item_code = ?", {division, maker});
    EXPECT_THAT(summary(), ElementsAre("Acne Line 100", "Veda 3", "Veda Derma 20"));
    EXPECT_THAT(prepare_item_list(company.db(), {{division}}), ElementsAre(zinc, cream, soap));
}

TEST_F(Statements, OtherGroupings) {
    const int tonics = books.insert("mfg", {{"ent_type", 'G'}, {"mfg_name", "Tonics"}});
    const int syrup = books.item("Syrup", {{"under", maker}, {"under2", tonics}});
    books.item("Drops", {{"under", maker}, {"under2", tonics}});
    buy(syrup, "2025-05-01", 1, 40);
    buy(zinc, "2025-05-01", 1, 3);

    options.group_type = GroupType::SecondGroup;
    options.second_groups = {{tonics, "Tonics"}};
    EXPECT_THAT(outline(statement().batches),
                ElementsAre("A Tonics 0", "BA Drops 0", "BA Syrup B1 40", "D Tonics 40"));

    options.group_type = GroupType::ItemList;
    options.item_list = {zinc};
    EXPECT_THAT(outline(statement().items), ElementsAre("BB Zinc 3"));
    EXPECT_TRUE(statement().companies.empty());
}

TEST_F(Statements, TrialKeepsTheItemsThatMovedButAllBatches) {
    buy(zinc, "2025-05-01", 1, 3);
    buy(books.item("Bought", {{"under", maker}}), "2025-06-05", 1, 10);
    const int sold = books.item("Sold", {{"under", maker}});
    sale(sold, "2025-06-05", 1).from(buy(sold, "2025-05-01", 2, 100)).save();

    options.trial = Trial::Moved;
    EXPECT_THAT(outline(statement().items),
                ElementsAre("A Veda 0", "BB Bought 10", "BB Sold 100", "D Veda 110"));
    options.trial = Trial::Sold;
    EXPECT_THAT(outline(statement().items), ElementsAre("A Veda 0", "BB Sold 100", "D Veda 100"));
    EXPECT_EQ(statement().batches.back().cl_value, 113);
    EXPECT_EQ(statement().batches_total.cl_value, 113);
    EXPECT_EQ(statement().items_total.cl_value, 100);
}

TEST_F(Statements, NegativeStockBreakageAndItemTypeKeepOnlyTheirItems) {
    counting_sales_without_a_batch();
    sale(zinc, "2025-06-05", 3).estimate().save();
    const int van = books.item("Van", {{"under", maker}, {"prd_type", 'V'}});
    buy(van, "2025-05-01", 1, 900);
    const int glass = books.item("Glass", {{"under", maker}});
    books.self_breakage("2025-06-05").line(glass, 1).from(buy(glass, "2025-05-01", 3, 5)).save();

    // The company's total counts the shortage of 3 (it had no total).
    options.subject = Subject::NegativeStock;
    EXPECT_THAT(outline(statement().items), ElementsAre("A Veda 0", "BB Zinc 0", "D Veda 0"));
    EXPECT_EQ(statement().items.back().cl_qnt, -3);
    options.subject = Subject::Breakage;
    EXPECT_THAT(outline(statement().items), ElementsAre("A Veda 0", "BB Glass 10", "D Veda 10"));
    options.subject = Subject::AllStock;
    options.prd_type = 'V';
    EXPECT_THAT(outline(statement().items), ElementsAre("A Veda 0", "BB Van 900", "D Veda 900"));
}

/// A batch sent back below nothing before the period stands at −2 in the whole statement too, as in the
/// stock and the goods ledger (the whole statement left it out, at 0).
TEST_F(Statements, NegativeStockShowsAShortageThatAroseBeforeThePeriod) {
    books.purchase_return(supplier, "2025-05-05")
        .line(zinc, 12, 20)
        .from(buy(zinc, "2025-05-01", 10, 20))
        .save();

    EXPECT_EQ(item_row(zinc).cl_qnt, -2);
    options.subject = Subject::NegativeStock;
    EXPECT_EQ(item_row(zinc).cl_qnt, -2);
}

/// A company's total counts an item whose stock stands below nothing, as its main company's does: Zinc holds
/// 10 bought in May, Iron was bought 10 and sent back 12 in May, and nothing moved in June. The company
/// closes at 10 − 2 = 8 (it closed at 10, Iron worth nothing and left out), its value stays 10 × 20 = 200.
TEST_F(Statements, ACompanysTotalCountsAnItemBelowNothing) {
    buy(zinc, "2025-05-01", 10, 20);
    const int iron = books.item("Iron", {{"under", maker}});
    books.purchase_return(supplier, "2025-05-05")
        .line(iron, 12, 20)
        .from(buy(iron, "2025-05-01", 10, 20))
        .save();

    const Statement all = statement();
    EXPECT_EQ(item_row(iron).cl_qnt, -2);
    const auto total = std::ranges::find(all.items, DataType::Total, &StatementRow::data_type);
    ASSERT_NE(total, all.items.end());
    EXPECT_EQ(total->cl_qnt, 8);
    EXPECT_EQ(total->op_qnt, 8);
    EXPECT_EQ(total->cl_value, 200);
    ASSERT_EQ(all.companies.size(), 1U);
    EXPECT_EQ(all.companies[0].cl_qnt, 8);
}

/// A party left out of the orders is left out of the period's sold quantity, but the goods it took are gone:
/// the closing of June is the same as the opening of July.
TEST_F(Statements, GoodsSoldToAPartyLeftOutOfTheSalesLeaveTheClosing) {
    const int left_out = books.customer("Camp Hospital");
    company.db().exec("UPDATE led_dbf SET not_in_order = '1' WHERE ledcode = ?", {left_out});
    const int line = buy(zinc, "2025-05-01", 10, 20);
    books.sale(left_out, "2025-05-20").line(zinc, 2, 30).from(line).save();
    books.sale(left_out, "2025-06-10").line(zinc, 4, 30).from(line).save();
    sale(zinc, "2025-06-12", 1).from(line).save();

    const StatementRow june = item_row(zinc);
    EXPECT_EQ(std::tie(june.op_qnt, june.sl_qnt, june.cl_qnt), std::tuple(8, 1, 3)) << "10 less 2, 4 and 1";
    options.period = {day("2025-07-01"), day("2025-07-31")};
    EXPECT_EQ(item_row(zinc).op_qnt, 3);
}

/// The company says whether a sale that found no batch moves the stock in its reports; the goods ledger
/// counts it or marks it "Sale(E)" by the same word.
TEST_F(Statements, ASaleWithoutABatchCountsOnlyWhereTheCompanyCountsSuchSales) {
    buy(zinc, "2025-05-01", 10, 20);
    sale(zinc, "2025-06-05", 4).estimate().save();
    sale(zinc, "2025-06-06", 1).set("sale_type", 'I').estimate().save();

    StatementRow item = item_row(zinc);
    EXPECT_EQ(std::tie(item.sl_qnt, item.iss_qnt, item.cl_qnt), std::tuple(0, 0, 10)) << "not counted";
    counting_sales_without_a_batch();
    item = item_row(zinc);
    EXPECT_EQ(std::tie(item.sl_qnt, item.iss_qnt, item.cl_qnt), std::tuple(4, 1, 5)) << "10 less 4 and 1";
}

TEST_F(Statements, SalesWithoutABatchComeOffTheRowTheyNameOrMakeOne) {
    counting_sales_without_a_batch();
    buy(zinc, "2025-05-01", 10, 20);
    sale(zinc, "2025-06-05", 4).batch("B1", "122027", 50).estimate().save();
    sale(zinc, "2025-05-05", 3).batch("NEW").estimate().save();

    const auto rows = item_statement(company.year(), of_everything()).batches;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].sl_qnt, rows[0].cl_qnt, rows[0].cl_value), std::tuple(4, 6, 200));
    EXPECT_EQ(std::tie(rows[1].batch, rows[1].sl_befo, rows[1].cl_qnt), std::tuple("NEW", 3, -3));
    EXPECT_EQ(item_row(zinc).cl_qnt, 3);
    options.gst_per = 0;
    EXPECT_EQ(item_row(zinc).cl_qnt, 10);
}

/// Sales that wait for a batch fall together by batch number as the server compares it, and come off the
/// row of that number: B1 holds 10; a sale of 4 waits written "b1 " and one of 3 written "B1". One row, sold
/// 7, closing 3 (there were two: B1 sold 3 closing 7, and "b1" closing -4).
TEST_F(Statements, SalesWithoutABatchInOtherLettersComeOffTheRowOfTheirNumber) {
    counting_sales_without_a_batch();
    buy(zinc, "2025-05-01", 10, 20);
    sale(zinc, "2025-06-05", 4).batch("b1 ", "122027", 50).estimate().save();
    sale(zinc, "2025-06-06", 3).batch("B1", "122027", 50).estimate().save();

    const auto rows = item_statement(company.year(), of_everything()).batches;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::tie(rows[0].batch, rows[0].sl_qnt, rows[0].cl_qnt), std::tuple("B1", 7, 3));
    EXPECT_EQ(item_row(zinc).cl_qnt, 3);
}

/// Batches of one number in other letters are one row, as the server compares their numbers and every other
/// road counts them, in the letters of the first: B1 10 bought on 01/05, "b1 " 5 on 02/05, 3 sold from B1.
/// One row B1, received 15, sold 3, closing 12 (there were two: B1 closing 7 and "b1" closing 5). A number
/// after a blank is another number to the server, and stays a row of its own: " B1" 4, closing 4.
TEST_F(Statements, BatchesOfOneNumberInOtherLettersAreOneRow) {
    const int b1 = buy(zinc, "2025-05-01", 10, 20);
    buy(zinc, "2025-05-02", 5, 20, "b1 ");
    buy(zinc, "2025-05-03", 4, 20, " B1");
    sale(zinc, "2025-06-05", 3).from(b1).save();

    const auto rows = item_statement(company.year(), of_everything()).batches;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tie(rows[0].batch, rows[0].op_qnt, rows[0].sl_qnt, rows[0].cl_qnt),
              std::tuple(" B1", 4, 0, 4));
    EXPECT_EQ(std::tie(rows[1].batch, rows[1].op_qnt, rows[1].sl_qnt, rows[1].cl_qnt),
              std::tuple("B1", 15, 3, 12));
    EXPECT_EQ(item_row(zinc).cl_qnt, 16);
}

/// A sale that found no batch is worth its bill in the period's sale value, as on a batch; at MRP its
/// quantity times its MRP; at cost nothing, having no batch to cost it. June: 4 at 30 named B1 (MRP 50), 2 at
/// 30 with GST 10% named NEW (MRP 40), 1 issued; 3 of NEW sold in May count before the period. Billed: B1
/// 4 × 30 = 120, NEW 2 × 30 = 60, with its tax 66; at MRP 4 × 50 = 200 and 2 × 40 = 80 (each was 0).
TEST_F(Statements, ASaleWithoutABatchIsWorthItsBillInTheSaleValue) {
    counting_sales_without_a_batch();
    buy(zinc, "2025-05-01", 10, 20);
    sale(zinc, "2025-06-05", 4).batch("B1", "122027", 50).estimate().save();
    sale(zinc, "2025-05-05", 3).batch("NEW", "122027", 40).estimate().save();
    books.sale(party, "2025-06-10")
        .line(zinc, 2, 30, samples::Gst{10})
        .batch("NEW", "122027", 40)
        .estimate()
        .save();
    sale(zinc, "2025-06-12", 1).set("sale_type", 'I').batch("NEW", "122027", 40).estimate().save();

    const auto values = [&](void (*change)(StatementOptions&)) {
        StatementOptions chosen = of_everything();
        change(chosen);
        QStringList shown;
        for (const StatementRow& row : item_statement(company.year(), chosen).batches)
            shown << row.batch + " " + row.sl_qnt.text() + " " + row.sl_value.text();
        return shown;
    };
    EXPECT_THAT(values([](auto&) {}), ElementsAre("B1 4 120", "NEW 2 60"));
    EXPECT_THAT(values([](auto& o) { o.with_tax = true; }), ElementsAre("B1 4 120", "NEW 2 66"));
    EXPECT_THAT(values([](auto& o) { o.sl_val_on = SaleValueBasis::Mrp; }),
                ElementsAre("B1 4 200", "NEW 2 80"));
    EXPECT_THAT(values([](auto& o) { o.sl_val_on = SaleValueBasis::Cost; }),
                ElementsAre("B1 4 0", "NEW 2 0"));
}

TEST_F(Statements, AStockIssueWithoutABatchLeavesTheClosingInThePeriodAsBeforeIt) {
    counting_sales_without_a_batch();
    buy(zinc, "2025-05-01", 10, 20);
    sale(zinc, "2025-05-10", 2).set("sale_type", 'I').estimate().save();
    sale(zinc, "2025-06-05", 4).set("sale_type", 'I').estimate().save();

    // 10 bought, 2 issued before June and 4 within it.
    const StatementRow item = item_row(zinc);
    EXPECT_EQ(std::tie(item.op_qnt, item.iss_qnt, item.cl_qnt), std::tuple(8, 4, 4));
}

TEST_F(Statements, CasesAndLooseUnits) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    const auto in_tens = [&](const char* text, int quantity) {
        return books.purchase(supplier, "2025-05-01")
            .line(zinc, quantity, 1)
            .batch(text)
            .set_line("casesize", "10")
            .save()
            .lines[0];
    };
    in_tens("B1", 27);
    sale(zinc, "2025-06-05", 32).from(in_tens("B2", 7)).save();
    options.unit = QuantityUnit::Case;

    const Statement all = statement();
    EXPECT_EQ(all.batches[1].in_cases.cl.text, "       2.07");
    EXPECT_EQ(all.batches[2].in_cases.cl.text, "      -2.05");
    EXPECT_EQ(all.batches[2].in_cases.sl.text, "      3.02");
    EXPECT_EQ(all.batches[2].cl_value, 0);
    EXPECT_EQ(all.items[1].in_cases.op.text, "      2.14");
}

/// A case size a/b holds a / b packs to a case, as the item's stock in cases counts it: bronze in cases of
/// 5/2 holds 57 packs as 22.8 cases, 22 whole and 57 - 55 = 2 packs beyond them (not 11 cases of 5 and 2).
/// The sale of 12 is 4.8 cases, 4 and 12 - 10 = 2; a batch sold 10 of 3 closes at -7, -2.8 cases: -2 and -2.
/// Cases of 10/3 hold 25 packs as 7.5 cases, 7 and 25 - 23.33 = 1.67 packs, shown as 2; cases of 10/10 are
/// single packs. A size of one number splits as before.
TEST_F(Statements, CasesOfAFractionSplitIntoWholeCasesAndLooseUnits) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    struct Case {
        const char* casesize;
        int bought, sold;
        const char *closing, *sale;
    };
    const Case cases[] = {{"5/2", 57, 12, "      18.00", "      4.02"},
                          {"5/2", 3, 10, "      -2.02", "      4.00"},
                          {"10/3", 25, 0, "       7.02", "      0.00"},
                          {"10/10", 7, 3, "       4.00", "      3.00"},
                          {"5", 57, 12, "       9.00", "      2.02"}};
    int made = 0;
    for (const Case& c : cases) {
        const QString name = QString("F%1").arg(++made);
        const int line = books.purchase(supplier, "2025-05-01")
                             .line(zinc, c.bought, 1)
                             .batch(name)
                             .set_line("casesize", c.casesize)
                             .save()
                             .lines[0];
        if (c.sold != 0)
            sale(zinc, "2025-06-05", c.sold).from(line).save();
    }
    options.unit = QuantityUnit::Case;

    const Statement all = statement();
    made = 0;
    for (const Case& c : cases) {
        const QString name = QString("F%1").arg(++made);
        const auto row = std::ranges::find_if(all.batches, [&](const StatementRow& r) {
            return r.batch == name && r.prd_type == PrdType::Batch;
        });
        ASSERT_NE(row, all.batches.end()) << c.casesize;
        EXPECT_EQ(row->in_cases.cl.text, c.closing) << c.casesize << " " << c.bought;
        EXPECT_EQ(row->in_cases.sl.text, c.sale) << c.casesize << " " << c.bought;
    }
}

/// Where sales without a batch count, a part of a sale line that found no batch stands under its line's batch
/// and comes off its closing; its whole cases and loose units are those of what the batch then holds. In
/// cases of 10, 25 bought as B1: 8 sold on 10/05, 5 drawn on B1 and 3 waiting, opens June at 17 = 1 case
/// and 7 ("2.00" before, from B1's 20); 4 more sold in June, 2 drawn and 2 waiting, close at 13 = 1 case
/// and 3 ("1.08") with 4 sold = 0 cases and 4 ("0.02"). 7 bought as B2, 10 sold in June, 2 drawn and 8
/// waiting: -3 = "-0.03" ("0.05") with 10 sold = 1 case ("0.02"). A batch with nothing waiting splits as
/// before.
TEST_F(Statements, WholeCasesAndLooseUnitsCountTheSalesThatFoundNoBatch) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    counting_sales_without_a_batch();
    struct Case {
        const char* name;
        int bought, before_drawn, before_waiting, drawn, waiting;
        const char *opening, *closing, *sale;
    };
    const Case cases[] = {{"B1", 25, 5, 3, 2, 2, "      1.07", "       1.03", "      0.04"},
                          {"B2", 7, 0, 0, 2, 8, "      0.07", "      -0.03", "      1.00"},
                          {"B3", 25, 5, 0, 2, 0, "      2.00", "       1.08", "      0.02"}};
    for (const Case& c : cases) {
        const int line = books.purchase(supplier, "2025-05-01")
                             .line(zinc, c.bought, 1)
                             .batch(c.name)
                             .set_line("casesize", "10")
                             .save()
                             .lines[0];
        const auto sold = [&](const char* date, int drawn, int waiting) {
            if (drawn + waiting == 0)
                return;
            samples::Entry entry =
                sale(zinc, date, drawn + waiting).set_line("casesize", "10").from(line, drawn);
            if (waiting > 0)
                entry.from(0, waiting);
            entry.save();
        };
        sold("2025-05-10", c.before_drawn, c.before_waiting);
        sold("2025-06-05", c.drawn, c.waiting);
    }
    options.unit = QuantityUnit::Case;

    const Statement all = statement();
    for (const Case& c : cases) {
        const auto row = std::ranges::find_if(all.batches, [&](const StatementRow& r) {
            return r.batch == c.name && r.prd_type == PrdType::Batch;
        });
        ASSERT_NE(row, all.batches.end()) << c.name;
        EXPECT_EQ(row->cl_qnt, c.bought - c.before_drawn - c.before_waiting - c.drawn - c.waiting) << c.name;
        EXPECT_EQ(row->in_cases.op.text, QString(c.opening)) << c.name;
        EXPECT_EQ(row->in_cases.cl.text, QString(c.closing)) << c.name;
        EXPECT_EQ(row->in_cases.sl.text, QString(c.sale)) << c.name;
    }
}

/// A sale that found no batch of its line's label stands on a row of its own, in cases by its item's case
/// size, and its item's whole cases and loose units count it: tin in cases of 12, 30 bought as T1 and 4 sold
/// on no batch: the row "-0.04" (it had no text, and the window showed its packs), the item 26 = 2 cases and
/// 2 ("2.06" before, T1's 30 alone). Zinc, whose lines and item name no case size, stands in cases of one
/// pack as its batch Z1 does: 30 bought and 5 sold on no batch, the row "-5.00" and the item 25 = "25.00"
/// (the row had no text and the item stood at Z1's "30.00").
TEST_F(Statements, ASaleThatFoundNoBatchStandsInCasesByItsItemsCaseSize) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    counting_sales_without_a_batch();
    const int tin = books.item("Tin", {{"under", maker}, {"casesize", "12"}});
    buy(tin, "2025-05-01", 30, 1, "T1");
    sale(tin, "2025-06-05", 4).set_line("casesize", "12").estimate().save();
    buy(zinc, "2025-05-01", 30, 1, "Z1");
    sale(zinc, "2025-06-05", 5).estimate().save();
    options.unit = QuantityUnit::Case;

    const Statement all = statement();
    const auto waiting = [&](int item) {
        return std::ranges::find_if(all.batches, [&](const StatementRow& row) {
            return row.item_code == item && row.prd_type == PrdType::Batch && row.cl_qnt < 0;
        });
    };
    ASSERT_NE(waiting(tin), all.batches.end());
    EXPECT_EQ(waiting(tin)->in_cases.cl.text, QString("      -0.04"));
    ASSERT_NE(waiting(zinc), all.batches.end());
    EXPECT_EQ(waiting(zinc)->in_cases.cl.text, QString("      -5.00"));
    const auto zinc_item = std::ranges::find(all.items, zinc, &StatementRow::item_code);
    ASSERT_NE(zinc_item, all.items.end());
    EXPECT_EQ(zinc_item->in_cases.cl.text, QString("      25.00"));
    const auto item = std::ranges::find(all.items, tin, &StatementRow::item_code);
    ASSERT_NE(item, all.items.end());
    EXPECT_EQ(item->cl_qnt, 26);
    EXPECT_EQ(item->in_cases.cl.text, QString("       2.02"));
}

/// A batch below nothing shows its whole cases and loose units with their sign in every column, as its
/// closing does, so that the period opens where the last one closed and the item adds up what each row
/// shows. In cases of 10: 7 bought as N1 and 10 sold from it in May open June at -3 = "-0.03" ("0.07"
/// before, the remainder taken above the case below); 7 bought as N2 and 20 sold open at -13 = "-1.03"
/// ("-1.07"); 25 bought as N3 open at "2.05". The item opens at 25 - 3 - 13 = 9 = "0.09" ("2.19" before:
/// 1 case and 19 units, N1 and N2 read as +7 each); in June 2 more of N1 sold: -5 = "-0.05", item 7.
TEST_F(Statements, WholeCasesAndLooseUnitsBelowNothingKeepTheirSign) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    struct Case {
        const char* name;
        int bought, sold_in_may, sold_in_june;
        const char *opening, *closing;
    };
    const Case cases[] = {{"N1", 7, 10, 2, "     -0.03", "      -0.05"},
                          {"N2", 7, 20, 0, "     -1.03", "      -1.03"},
                          {"N3", 25, 0, 0, "      2.05", "       2.05"}};
    for (const Case& c : cases) {
        const int line = books.purchase(supplier, "2025-05-01")
                             .line(zinc, c.bought, 1)
                             .batch(c.name)
                             .set_line("casesize", "10")
                             .save()
                             .lines[0];
        for (const auto& [date, sold] :
             {std::pair{"2025-05-10", c.sold_in_may}, {"2025-06-05", c.sold_in_june}})
            if (sold > 0)
                sale(zinc, date, sold).set_line("casesize", "10").from(line, sold).save();
    }
    options.unit = QuantityUnit::Case;

    const Statement all = statement();
    for (const Case& c : cases) {
        const auto row = std::ranges::find_if(all.batches, [&](const StatementRow& r) {
            return r.batch == c.name && r.prd_type == PrdType::Batch;
        });
        ASSERT_NE(row, all.batches.end()) << c.name;
        EXPECT_EQ(row->op_qnt, c.bought - c.sold_in_may) << c.name;
        EXPECT_EQ(row->in_cases.op.text, QString(c.opening)) << c.name;
        EXPECT_EQ(row->in_cases.cl.text, QString(c.closing)) << c.name;
    }
    const auto item = std::ranges::find(all.items, zinc, &StatementRow::item_code);
    ASSERT_NE(item, all.items.end());
    EXPECT_EQ(item->op_qnt, 9);
    EXPECT_EQ(item->in_cases.op.text, QString("      0.09"));
    EXPECT_EQ(item->cl_qnt, 7);
    EXPECT_EQ(item->in_cases.cl.text, QString("       0.07"));
}

/// In the third unit each batch stands in whole units of its own third size and packs, and a sale that found
/// no batch in its item's: tin in cases of 10 and third units of 4, 25 bought as T1 on 01/05, 6 sold from it
/// on 10/05 and 3 in June, 2 more in June on no batch. June opens T1 at 19 = "4.03" and closes it at 16 =
/// "4.00", its sale of 3 "0.03"; the waiting row closes at -2 = "-0.02"; the item at 14 = "3.02".
TEST_F(Statements, TheThirdUnitSplitsEachRowByItsThirdSize) {
    company.db().exec("UPDATE compinfo SET pc_decimal = 2");
    counting_sales_without_a_batch();
    const int tin = books.item("Tin", {{"under", maker}, {"casesize", "10"}, {"casesize3", "4"}});
    const int line = books.purchase(supplier, "2025-05-01")
                         .line(tin, 25, 1)
                         .batch("T1")
                         .set_line("casesize", "10")
                         .set_line("casesize3", "4")
                         .save()
                         .lines[0];
    sale(tin, "2025-05-10", 6).set_line("casesize", "10").from(line, 6).save();
    sale(tin, "2025-06-05", 3).set_line("casesize", "10").from(line, 3).save();
    sale(tin, "2025-06-06", 2).set_line("casesize", "10").estimate().save();
    options.unit = QuantityUnit::Third;

    const Statement all = statement();
    const auto batch = std::ranges::find_if(all.batches, [&](const StatementRow& row) {
        return row.item_code == tin && row.prd_type == PrdType::Batch && row.batch == "T1";
    });
    ASSERT_NE(batch, all.batches.end());
    EXPECT_EQ(batch->in_cases.op.text.trimmed() + " " + batch->in_cases.cl.text.trimmed() + " " +
                  batch->in_cases.sl.text.trimmed(),
              "4.03 4.00 0.03");
    const auto waiting = std::ranges::find_if(all.batches, [&](const StatementRow& row) {
        return row.item_code == tin && row.prd_type == PrdType::Batch && row.cl_qnt < 0;
    });
    ASSERT_NE(waiting, all.batches.end());
    EXPECT_EQ(waiting->in_cases.cl.text.trimmed(), "-0.02");
    const auto item = std::ranges::find(all.items, tin, &StatementRow::item_code);
    ASSERT_NE(item, all.items.end());
    EXPECT_EQ(item->cl_qnt, 14);
    EXPECT_EQ(item->in_cases.cl.text.trimmed(), "3.02");
}

TEST_F(Statements, OverStockIsWhatExceedsTheNetSalesAndNeverMoreThanTheStock) {
    const int key = buy(zinc, "2025-05-01", 100, 2);
    sale(zinc, "2025-06-05", 30).from(key).save();
    EXPECT_EQ(item_row(zinc).over_stock, 40);
    EXPECT_EQ(item_row(zinc).ov_st_val, 80);
    sale(zinc, "2025-06-06", 30).from(key).save();
    EXPECT_EQ(item_row(zinc).over_stock, 0);
    books.sale_return(party, "2025-06-07").line(zinc, 70, 2).save();
    EXPECT_EQ(item_row(zinc).over_stock, 110);
}

TEST_F(Statements, ExpiredAndOldStock) {
    buy(zinc, "2025-05-01", 10, 1, "OLD", "052025");
    buy(zinc, "2025-06-10", 5, 1);
    buy(zinc, "2025-06-20", 2, 1);

    options.exclude_expired = true;
    EXPECT_EQ(item_row(zinc).cl_qnt, 7);
    company.db().exec("UPDATE compinfo SET cum_stk = 'Y'");
    EXPECT_EQ(item_row(zinc).cl_qnt, 17);
    options.received_before = day("2025-06-20");
    EXPECT_EQ(item_row(zinc).cl_qnt, 5);
}

TEST_F(Statements, ExpiryByTheDayIsThatDayAndNotAMonth) {
    const int drops = books.item("Drops", {{"under", maker}, {"exp_type", "D"}});
    buy(drops, "2025-05-01", 10, 1, "GOOD", "051129");
    buy(drops, "2025-05-01", 4, 1, "STALE", "250120");
    buy(drops, "2025-05-01", 2, 1, "EVE", "010625");

    options.exclude_expired = true;
    std::vector<std::pair<QString, QString>> kept;
    for (const StatementRow& row : statement().batches)
        if (row.item_code == drops && row.prd_type == PrdType::Batch)
            kept.emplace_back(row.batch, row.exp_dt);
    EXPECT_THAT(kept, ElementsAre(std::pair("GOOD", "05/11/29")));
}

TEST_F(Statements, ImmovableNeedsMoreThanThePeriodSinceSaleAndReceipt) {
    options.imm_perd = 30;
    sale(zinc, "2025-05-01", 1).from(buy(zinc, "2025-04-01", 5, 2, "SOLD 31")).save();
    sale(zinc, "2025-05-02", 1).from(buy(zinc, "2025-04-01", 5, 2, "SOLD 30")).save();
    sale(zinc, "2025-04-02", 5).from(buy(zinc, "2025-04-01", 5, 2, "EMPTY")).save();
    buy(zinc, "2025-05-02", 5, 2, "CAME 30");
    buy(zinc, "2025-05-01", 5, 2, "CAME 31", "042025");

    for (const char* cumulative : {"N", "Y"}) {
        company.db().exec("UPDATE compinfo SET cum_stk = ?", {cumulative});
        std::vector<std::tuple<QString, int, Decimal, bool>> found;
        for (const ImmovableRow& row : item_statement(company.year(), of_everything()).immovable)
            found.emplace_back(row.batch, row.lock_days, row.cl_value, row.expired);
        EXPECT_THAT(found, testing::UnorderedElementsAre(testing::FieldsAre("SOLD 31", 31, 8, false),
                                                         testing::FieldsAre("CAME 31", 62, 10, true)));
    }
}

/// Where the company keeps cumulative stock, batches of one number, expiry and MRP are one immovable row,
/// worth what each batch cost: 5 at 10 and 5 at 12 are 110, as the statement's closing value, not 10 at 12
/// (120).
TEST_F(Statements, ImmovableBatchesSummedIntoOneRowKeepEachItsCost) {
    company.db().exec("UPDATE compinfo SET cum_stk = 'Y'");
    options.imm_perd = 30;
    buy(zinc, "2025-04-01", 5, 10);
    buy(zinc, "2025-04-02", 5, 12);

    const Statement built = item_statement(company.year(), of_everything());
    ASSERT_EQ(built.immovable.size(), 1U);
    EXPECT_EQ(built.immovable[0].cl_qnt, 10);
    EXPECT_EQ(built.immovable[0].cl_value, 110);
    EXPECT_EQ(item_row(zinc).cl_value, 110);
}

TEST_F(Statements, WholeStatementJudgesImmovableStockOnItsLastDay) {
    options.imm_perd = 30;
    sale(zinc, "2025-05-15", 1).from(buy(zinc, "2025-04-01", 5, 2)).save();
    EXPECT_THAT(item_statement(company.year(), of_everything()).immovable, testing::IsEmpty());

    const std::vector<ImmovableRow> on_the_last_day = statement().immovable;
    ASSERT_EQ(on_the_last_day.size(), 1u);
    EXPECT_EQ(on_the_last_day[0].lock_days, 46);
    EXPECT_EQ(on_the_last_day[0].last_sale, day("2025-05-15"));
}

// The mark of the step that failed follows the server's words set apart, not as if it were their last letter.
TEST_F(Statements, AFailedStepTellsTheServersWordsAndThenItsMark) {
    buy(zinc, "2025-05-01", 10, 20);
    const auto told_when_lost_at = [&](const QString& failing_step) -> std::string {
        bool lost = false;
        company.db().before_statement = [&](std::string_view) {
            if (lost)
                throw db::Error(2013, "Lost connection to server during query");
        };
        const Progress progress(
            [&](const QString& step, qint64, qint64) { lost = lost || step == failing_step; });
        const StatementOptions& everything = of_everything();
        std::string told = "nothing";
        try {
            batch_stock(company.year(), everything, progress);
        } catch (const db::Error& error) {
            EXPECT_EQ(error.code(), 2013u);
            told = error.what();
        }
        company.db().before_statement = {};
        return told;
    };
    EXPECT_EQ(told_when_lost_at("Reading purchases"), "Lost connection to server during query /1");
    EXPECT_EQ(told_when_lost_at("Reading sales"), "Lost connection to server during query /7");
    EXPECT_EQ(told_when_lost_at("Reading conversions"), "Lost connection to server during query /13");
}

} // namespace
} // namespace stock
