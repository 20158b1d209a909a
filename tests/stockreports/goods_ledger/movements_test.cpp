#include "masters/items/item_corrections.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/statement/chosen_items.h"
#include "stock/statement/statement.h"
#include "stockreports/goods_ledger/ledger_fixture.h"

#include <map>

namespace goods_ledger {
namespace {

using testing::ElementsAre;
using Movements = LedgerFixture;

/// Another program's self breakage in loose units: 10 strips of 36 bought at 300, 13 loose units broken,
/// worth 13 × 300 / 36 = 108.33 in the statement, the goods ledger and the breakage ledger. The strips are
/// then corrected to 6: the line keeps 13 × 6 / 36 = 2.167 units, 2.167 / 6 of a strip, worth
/// 0.361167 × 300 = 108.35 at cost in the statement. The ledgers, which take the stored value, said 108.33.
TEST_F(Movements, SelfBreakageInLooseUnitsIsWorthOneFigureEverywhereAfterItsStripsAreCorrected) {
    company.db().exec("UPDATE product1 SET boxsize = 36 WHERE item_code = ?", {zinc});
    const int batch = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 10, 300)
                          .batch("B1", "122027", 500)
                          .set_line("boxsize", 36)
                          .save()
                          .lines[0];
    books.self_breakage("2025-05-04").retail().line(zinc, 13, 300).from(batch).set_line("boxsize", 36).save();
    const auto worth = [&] {
        const Year year = company.year();
        const stock::StatementOptions whole{.period = year.settings.period(),
                                            .companies = stock::all_companies(company.db())};
        QStringList found;
        for (const stock::StatementRow& row : stock::item_statement(year, whole).batches)
            found << "statement " + row.s_brk_val.text();
        for (const ReportType type : {ReportType::GoodsLedger, ReportType::BreakageLedger})
            for (const Movement& row : shown({.type = type, .code = zinc}))
                if (row.tran_nat.trimmed() == "Self.Brk.")
                    found << row.tran_nat.trimmed() + " " + row.amount.text();
        return found;
    };
    EXPECT_THAT(worth(), ElementsAre("statement 108.33", "Self.Brk. 108.33", "Self.Brk. 108.33"));
    masters::cor_strip_size(company.db(), zinc, 6);
    EXPECT_THAT(worth(), ElementsAre("statement 108.35", "Self.Brk. 108.35", "Self.Brk. 108.35"));
}

TEST_F(Movements, OpeningThenADaysPurchaseAndSaleRunToTheBalance) {
    books.opening_stock().line(zinc, 10, 20).batch("OLD", "122027", 50).save();
    buy(zinc, "2025-05-02", 5, 20);
    books.sale(party, "2025-05-02").line(zinc, 8, 30).save();

    const auto rows = shown({.code = zinc});
    EXPECT_THAT(outline(rows), ElementsAre("OS 10 0 10", "Purchase 5 0 15", "Sale 0 8 7"));
    const BandTexts band = band_texts(totals);
    EXPECT_EQ(band.opening, "10");
    EXPECT_EQ(band.receipt, "5");
    EXPECT_EQ(band.sold, "8");
    EXPECT_EQ(band.estimate, "");
    EXPECT_EQ(band.issued, "0");
    EXPECT_EQ(band.balance, "7");
    // The opening value is written as a quantity is, whole when it has no fraction (10 at 20). The opening
    // rows that the filter puts in place of the undated ones are of class 0, so the receipt value is the
    // purchase alone (5 at 20); the money figures carry two places.
    EXPECT_EQ(band.opening_value, "200");
    EXPECT_EQ(band.receipt_value, "100.00");
    EXPECT_EQ(band.sale_value, "240.00");
    EXPECT_EQ(rows[2].src_rec.front(), 'S');
    EXPECT_EQ(rows[1].src_rec.front(), 'P');
}

TEST(Band, ValuesOfACroreAndMoreKeepTheirDigitsWhereQuantitiesKeepTheirRoom) {
    const Totals totals{.balance = 1234567890,
                        .opening = 12345678,
                        .opening_value = Decimal("12345678.50"),
                        .receipt_value = 88000000,
                        .sale_value = 100000000};
    const BandTexts band = band_texts(totals);
    EXPECT_EQ(band.opening_value, "12345678.50");
    EXPECT_EQ(band.receipt_value, "88000000.00");
    EXPECT_EQ(band.sale_value, "100000000.00");
    // Quantities keep the room of seven and nine digits.
    EXPECT_EQ(band.opening, "*******");
    EXPECT_EQ(band.balance, "*********");
}

TEST_F(Movements, ASaleDrawnPartlyWithoutABatchIsTwoRowsAndOnlyTheDrawnPartMovesStock) {
    const int first = buy(zinc, "2025-05-01", 7, 20, "B1");
    const int second = buy(zinc, "2025-05-01", 3, 20, "B2");
    books.sale(party, "2025-05-03").line(zinc, 10, 30).from(first, 7).from(second, 3).save();
    books.sale(party, "2025-05-04").line(zinc, 4, 30).from(first, 1).from(0, 3).save();
    books.sale(party, "2025-05-05").line(zinc, 2, 30).estimate().save();

    const auto rows = shown({.code = zinc});
    EXPECT_THAT(outline(rows), ElementsAre("Purchase 7 0 7", "Purchase 3 0 10", "Sale 0 10 0", "Sale 0 1 -1",
                                           "Sale(E) 0 3 -1", "Sale(E) 0 2 -1"));
    EXPECT_EQ(rows[2].batch, "B1");
    EXPECT_EQ(rows[2].p_rec_no, first);
    EXPECT_TRUE(rows[3].eff_stock);
    EXPECT_FALSE(rows[4].eff_stock);
    EXPECT_EQ(band_texts(totals).estimate, "5");
    EXPECT_EQ(totals.sold, 11);
    EXPECT_EQ(rows[3].amount + rows[4].amount, 120) << "the line's value is shared by quantity";
}

TEST_F(Movements, AShortageCountsOnlyAsItsBillCounts) {
    books.purchase(supplier, "2025-05-01").line(zinc, 100, 20).batch("B1").set_line("short_qnt", "5").save();
    const auto cancelled = books.purchase(supplier, "2025-05-02")
                               .line(zinc, 40, 20)
                               .batch("B2")
                               .set_line("short_qnt", "4")
                               .save();
    books.cancel(cancelled);

    const std::vector<std::string> expected{"Purchase 100 0 100", "Shortage 0 5 95", "Purchase 40 0 0",
                                            "Shortage 0 4 0"};
    const auto rows = shown({.code = zinc});
    EXPECT_THAT(outline(rows), testing::ElementsAreArray(expected));
    EXPECT_TRUE(rows[3].cancelled);
    EXPECT_EQ(totals.balance, 95);
    EXPECT_EQ(totals.issued, 5);
    // A company's run lists them as its item's run does, so that it closes where its items close.
    const auto company_rows = shown({.code = maker, .group = true, .items = {zinc}});
    EXPECT_THAT(outline(company_rows), testing::ElementsAreArray(expected));
    EXPECT_EQ(company_rows[1].item_code, zinc);
    EXPECT_EQ(totals.balance, 95);
    EXPECT_EQ(totals.issued, 5);
}

TEST_F(Movements, TheUnitFollowsEachLinesCaseSize) {
    books.purchase(supplier, "2025-05-01").line(zinc, 50, 20).batch("B1").set_line("casesize", "10").save();
    books.purchase(supplier, "2025-05-02").line(zinc, 50, 20).batch("B2").set_line("casesize", "1/10").save();
    books.purchase(supplier, "2025-05-03").line(zinc, 50, 20).batch("B3").save();

    const auto quantities = [&](Request request) {
        std::vector<std::string> received;
        for (const Movement& row : ledger(request))
            received.push_back(row.pur_qty.std_text());
        return received;
    };
    EXPECT_THAT(quantities({.code = zinc, .unit = QuantityOn::Secondary}), ElementsAre("5", "500", "50"));
    EXPECT_THAT(quantities({.code = zinc}), ElementsAre("50", "50", "50"));
    EXPECT_THAT(quantities({.code = maker, .group = true, .items = {zinc}}), ElementsAre("5", "500", "50"))
        << "a company run counts in cases even on the primary unit";
}

TEST_F(Movements, TheFreeLedgerCountsTheFreeGoodsAtTheirShareOfTheValue) {
    books.purchase(supplier, "2025-05-01").line(zinc, 100, 2).free(10).batch("B1").save();
    books.purchase(supplier, "2025-05-02").line(zinc, 50, 2).batch("B2").save();

    const auto rows = ledger_of(zinc, ReportType::FreeLedger);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].pur_qty, 10);
    EXPECT_EQ(rows[0].amount.round(2), Decimal("18.18")); // 200 x 10 / 110
}

/// A purchase row is worth all the packs it brings in, each at the line's flat rate, free ones too: 8 packs
/// and 2 free at 100 cost 800, 80 a pack over 10. The ledger's receipt value, the party's report and the
/// opening of a ledger from the next day all stand at 800 (the row gave 80 x 8 = 640), and the two free
/// packs at 160 (they gave 128).
TEST_F(Movements, APurchaseRowIsWorthAllThePacksItBringsIn) {
    books.purchase(supplier, "2025-05-01").line(zinc, 8, 100).free(2).batch("B1", "122027", 50).save();
    ASSERT_EQ(company.db().value<Decimal>("SELECT flat_rate FROM purch1"), 80);

    shown({.code = zinc});
    EXPECT_EQ(totals.receipt_value, 800);
    shown({.code = zinc}, {.from = day("2025-05-02")});
    EXPECT_EQ(totals.opening_value, 800);
    const auto party_rows = ledger({.type = ReportType::PartySalePurchase, .code = supplier});
    ASSERT_EQ(party_rows.size(), 1u);
    EXPECT_EQ(party_rows[0].amount, 800);
    const auto free_rows = ledger_of(zinc, ReportType::FreeLedger);
    ASSERT_EQ(free_rows.size(), 1u);
    EXPECT_EQ(free_rows[0].amount, 160);
}

/// A whole box on a retail line is its box size in loose units, and one unit where the item has no box size,
/// as loose units become packs: the ledger's rate, its rows, the breakage ledger and the broken stock read it
/// alike. A retail bill and a retail return broken, each of 1 box and 5 loose units: boxes of 10 are 15
/// units, 1.5 packs, billed 15 x 2 = 30 at 2 a unit; of no size 6 units, 6 packs, billed 6 x 26 = 156 at 26
/// (the ledger showed 31.20, and the saver and the correction counted 5 broken).
TEST_F(Movements, AWholeBoxOfNoSizeIsOneLooseUnit) {
    struct Case {
        int box;
        int rate;
        Decimal packs;
    };
    for (const Case& c : {Case{10, 2, 1.5_d}, Case{0, 26, 6}}) {
        SCOPED_TRACE(c.box);
        const int item =
            books.item("Boxed " + QString::number(c.box), {{"under", maker}, {"boxsize", c.box}});
        const int batch = buy(item, "2025-05-01", 20, 20);
        books.sale(party, "2025-05-02")
            .retail()
            .line(item, 5, c.rate)
            .set_line("case_qnt", 1)
            .set_line("boxsize", c.box)
            .from(batch)
            .save();
        books.sale_return(party, "2025-05-03")
            .retail()
            .line(item, 5, c.rate)
            .set_line("case_qnt", 1)
            .set_line("boxsize", c.box)
            .broken()
            .save();
        const auto sold = shown({.code = item});
        ASSERT_EQ(sold.size(), 2U);
        EXPECT_EQ(sold[1].iss_qty, c.packs);
        EXPECT_EQ(sold[1].pur_price, c.rate);
        EXPECT_EQ(sold[1].balance, 20 - c.packs);
        for (const bool lregen : {false, true}) {
            stock::cor_stk(company.year(), {.lregen = lregen});
            shown({.type = ReportType::BreakageLedger, .code = item});
            EXPECT_EQ(totals.balance, c.packs) << lregen;
            EXPECT_EQ(
                company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {item}),
                c.packs)
                << lregen;
        }
    }
}

/// A free row's value is its free goods' share of the line, weighed before the quantities are rounded into
/// the run's unit, and a breakage's free goods carry theirs as a return's do. A retail sale draws 4 loose
/// units, 1 of them free, of 12 to a pack and 10 packs to a case: a quarter of its 300, 75, in every unit
/// (the rounded 0.083 of 0.333 packs gave 74.77, 0.008 of 0.033 cases 72.73). A self breakage of 11 and 2
/// free at 10 is 110 x 2 / 13 = 16.92 (it kept the whole 110).
TEST_F(Movements, TheFreeGoodsCarryTheirShareOfTheLineWhateverTheUnit) {
    const auto in_cases = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("casesize", "10").set_line("boxsize", 12);
    };
    samples::Entry bought = books.purchase(supplier, "2025-05-01").line(zinc, 120, 20).batch("B1");
    const int batch = in_cases(bought).save().lines[0];
    samples::Entry sold = books.sale(party, "2025-05-02").retail().line(zinc, 3, 100).free(1).from(batch, 4);
    in_cases(sold).save();
    books.self_breakage("2025-05-03").line(zinc, 11, 10).free(2).from(batch).save();

    const auto values = [&](Request request) {
        std::map<QString, Decimal> by_kind;
        for (const Movement& row : ledger(request))
            by_kind[row.tran_nat.trimmed()] += row.amount;
        return by_kind;
    };
    for (const Request& request :
         {Request{.type = ReportType::FreeLedger, .code = zinc},
          Request{.type = ReportType::FreeLedger, .code = zinc, .unit = QuantityOn::Secondary},
          Request{.type = ReportType::FreeLedger, .code = maker, .group = true, .items = {zinc}}}) {
        const std::map<QString, Decimal> free = values(request);
        const std::string unit = std::to_string(static_cast<int>(request.unit));
        EXPECT_EQ(free.at("Sale").round(2), 75) << unit;
        EXPECT_EQ(free.at("Self.Brk.").round(2), Decimal("16.92")) << unit;
    }
}

/// Goods too few for a row's three places in the run's unit are listed at 0 with their worth, so that a row's
/// value is the same on every unit. Boxes of 100 units, 4 boxes to the third unit; a retail bill draws 39.92
/// units and 0.08 free at 10 (399.20), and 0.1 unit at 10 (1.00). In boxes the free goods are 0.0008, shown
/// 0.001, and 0.1 unit is 0.001; in the third unit they are 0.0002 and 0.00025, shown 0, and both rows were
/// left out with their worth: the free goods' 399.20 × 0.08 / 40 = 0.80, and the 1.00.
TEST_F(Movements, GoodsTooFewToShowAreListedAtNothingWithTheirWorth) {
    const auto in_boxes = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("boxsize", 100).set_line("casesize3", "4");
    };
    samples::Entry bought = books.purchase(supplier, "2025-05-01").line(zinc, 10, 20).batch("B1");
    const int batch = in_boxes(bought).save().lines[0];
    samples::Entry sold = books.sale(party, "2025-05-02").retail();
    sold.line(zinc, "39.92", 10).free("0.08").from(batch, 40);
    in_boxes(sold);
    sold.line(zinc, "0.1", 10).from(batch, "0.1");
    in_boxes(sold).save();

    const auto sales = [&](ReportType type, QuantityOn unit) {
        std::vector<std::string> listed;
        for (const Movement& row : ledger({.type = type, .code = zinc, .unit = unit}))
            if (row.src_rec.startsWith('S'))
                listed.push_back(row.iss_qty.text().toStdString() + " " +
                                 row.amount.round(2).text(2).toStdString());
        return listed;
    };
    EXPECT_THAT(sales(ReportType::GoodsLedger, QuantityOn::Primary), ElementsAre("0.4 399.20", "0.001 1.00"));
    EXPECT_THAT(sales(ReportType::GoodsLedger, QuantityOn::Third), ElementsAre("0.1 399.20", "0 1.00"));
    EXPECT_THAT(sales(ReportType::FreeLedger, QuantityOn::Primary), ElementsAre("0.001 0.80"));
    EXPECT_THAT(sales(ReportType::FreeLedger, QuantityOn::Third), ElementsAre("0 0.80"));
}

/// A conversion out keeps its worth where its draws are too few for a row's three places, as every other row
/// does: 2 packs of cases of 10,000 converted at 10 are 0.0002 cases, shown 0 worth 20.00, and 1 pack of them
/// drawn on no batch 0.0001 cases worth 10.00, which moves nothing (both rows were left out with their
/// worth).
TEST_F(Movements, AConversionOfGoodsTooFewToShowIsListedAtNothingWithItsWorth) {
    company.db().exec("UPDATE product1 SET casesize = '10000' WHERE item_code = ?", {zinc});
    const int batch = buy(zinc, "2025-05-01", 50, 20);
    books.conversion("2025-05-05").line(zinc, 3, 10).from(batch, 2).from(0, 1).save();

    const auto converted = [&](QuantityOn unit) {
        std::vector<std::string> listed;
        for (const Movement& row : ledger({.code = zinc, .unit = unit}))
            if (row.src_rec.startsWith('J'))
                listed.push_back(row.iss_qty.text().toStdString() + " " +
                                 row.amount.round(2).text(2).toStdString() + (row.counts() ? "" : " (none)"));
        return listed;
    };
    EXPECT_THAT(converted(QuantityOn::Primary), ElementsAre("2 20.00", "1 10.00 (none)"));
    EXPECT_THAT(converted(QuantityOn::Secondary), ElementsAre("0 20.00", "0 10.00 (none)"));
}

/// A line that drew in part on no batch is two rows, which share its value as they share its quantity: a
/// self breakage of 11 at 20 drawing 5 on the batch gives 100 and 120; a purchase return of 10 at 20 drawing
/// 4 gives 80 and 120 (each row carried the whole value); a breakage of 8 and 2 free at 10 drawing 4 of its
/// 10 gives 32 and 48, and in the free goods ledger 2 x 4 / 10 = 0.8 free worth 80 x 2 / 10 x 4 / 10 = 6.4,
/// and 1.2 worth 9.6; a conversion out of 5 at 10 drawing 2 gives 20 and 30.
TEST_F(Movements, TheRowsOfALinePartlyDrawnOnNoBatchShareItsValue) {
    const int batch = buy(zinc, "2025-05-01", 50, 20);
    books.self_breakage("2025-05-02").line(zinc, 11, 20).from(batch, 5).from(0, 6).save();
    books.purchase_return(supplier, "2025-05-03").line(zinc, 10, 20).from(batch, 4).from(0, 6).save();
    books.self_breakage("2025-05-04").line(zinc, 8, 10).free(2).from(batch, 4).from(0, 6).save();
    books.conversion("2025-05-05").line(zinc, 5, 10).from(batch, 2).from(0, 3).save();

    const auto values = [&](ReportType type) {
        std::vector<std::string> listed;
        for (const Movement& row : ledger_of(zinc, type))
            if (row.src_rec.startsWith('R') || row.src_rec.startsWith('J'))
                listed.push_back(row.iss_qty.text().toStdString() + " " +
                                 row.amount.round(2).text(2).toStdString());
        return listed;
    };
    EXPECT_THAT(values(ReportType::GoodsLedger), ElementsAre("5 100.00", "6 120.00", "4 80.00", "6 120.00",
                                                             "4 32.00", "6 48.00", "2 20.00", "3 30.00"));
    EXPECT_THAT(values(ReportType::FreeLedger), ElementsAre("0 0.00", "0.8 6.40", "1.2 9.60"))
        << "a return is listed without free goods";
}

TEST_F(Movements, BillsOfADayStandByTheirNumberAboveFiveDigitsToo) {
    const int batch = buy(zinc, "2025-05-01", 50, 20);
    for (const char* number : {"A/120000", "A/12", "A/3", "A/95000"})
        books.sale(party, "2025-05-02").line(zinc, 1, 30).from(batch).set("bill_no", number).save();

    std::vector<std::string> order;
    for (const Movement& row : ledger_of(zinc))
        order.push_back(row.doc_no.toStdString());
    EXPECT_THAT(order, ElementsAre(testing::_, "A/3", "A/12", "A/95000", "A/120000"));
}

TEST_F(Movements, SelfBreakageLowersTheStockAndRaisesTheBreakageStock) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    books.self_breakage("2025-05-03").line(zinc, 2, 20).from(batch).save();
    books.customer_breakage(party, "2025-05-04").line(zinc, 1, 20).from(batch).save();

    EXPECT_THAT(outline(shown({.code = zinc})), ElementsAre("Purchase 20 0 20", "Self.Brk. 0 2 18"));
    EXPECT_THAT(outline(shown({.code = zinc, .with_breakage = true})),
                ElementsAre("Purchase 20 0 20", "Self.Brk. 0 2 18", "C.Brk. 0 1 0"));
    EXPECT_THAT(outline(shown({.type = ReportType::BreakageLedger, .code = zinc})),
                ElementsAre("Self.Brk. 2 0 2", "C.Brk. 1 0 3"));
}

/// Goods that a customer brings back broken inside a bill that lends cash are broken stock as anywhere else,
/// though the bill took no saleable goods out: 20 bought, cash lent on a bill of 3 that takes 2 back broken.
/// The item holds 2 broken, as saved and after a rebuild, and the breakage ledger closes at 2 (it closed at
/// 0); the stock stays at 20.
TEST_F(Movements, GoodsBroughtBackBrokenOnABillLendingCashAreBreakage) {
    buy(zinc, "2025-05-01", 20, 20);
    books.sale(party, "2025-05-02")
        .set("sale_type", 'C')
        .line(zinc, 3, 30)
        .line(zinc, 2, 30)
        .returned()
        .broken()
        .save();

    const auto broken = [&] {
        return company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {zinc});
    };
    EXPECT_EQ(broken(), 2);
    EXPECT_THAT(outline(shown({.type = ReportType::BreakageLedger, .code = zinc})),
                ElementsAre("C.Brk. 2 0 2"));
    EXPECT_EQ(totals.balance, broken());
    stock::cor_stk(company.year(), {.lregen = true});
    EXPECT_EQ(broken(), 2);
    shown({.code = zinc});
    EXPECT_EQ(totals.balance, 20);
}

/// A cash bill names no party, and the goods brought back broken on it are broken stock all the same: 20
/// bought, a cash bill of 3 that takes 1 back sound and 2 broken. The breakage ledger lists the 2 as the cash
/// customer's and closes at 2, the item's broken stock (it listed nothing and closed at 0); with breakage the
/// goods ledger lists them beside the bill's rows, moving nothing: 20 + 1 - 3 = 18.
TEST_F(Movements, GoodsBroughtBackBrokenOnACashBillAreBreakage) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    books.sale(0, "2025-05-02")
        .line(zinc, 3, 30)
        .from(batch)
        .line(zinc, 1, 30)
        .returned()
        .line(zinc, 2, 30)
        .returned()
        .broken()
        .in_cash()
        .save();

    const auto broken = shown({.type = ReportType::BreakageLedger, .code = zinc});
    EXPECT_THAT(outline(broken), ElementsAre("C.Brk. 2 0 2"));
    ASSERT_EQ(broken.size(), 1U);
    EXPECT_EQ(broken[0].ledname, "CASH");
    EXPECT_EQ(totals.balance,
              company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {zinc}));
    EXPECT_EQ(totals.balance, 2);
    EXPECT_THAT(outline(shown({.code = zinc, .with_breakage = true})),
                ElementsAre("Purchase 20 0 20", "Sl.Ret. 1 0 21", "Sale 0 3 18", "C.Brk. 0 2 0"));
    EXPECT_EQ(totals.balance, 18);
}

/// Goods that a sale return brings back broken go to the broken stock, not back on the shelf: 20 bought, 6
/// sold, 2 back sound and 3 broken leave 16 in stock and 3 broken, as the item holds them after a rebuild. Of
/// an item boxed by 10, 10 bought: a cash customer's retail return of 1 box and 5 units broken is 1.5, and a
/// retail bill of 20 units that takes 5 back broken leaves 8 and 0.5 more broken: 2.
TEST_F(Movements, GoodsBroughtBackBrokenOnASaleReturnAreBreakage) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 6, 30).from(batch).save();
    books.sale_return(party, "2025-05-03")
        .line(zinc, 2, 30)
        .from(bill.lines[0])
        .line(zinc, 3, 30)
        .from(bill.lines[0])
        .broken()
        .save();

    EXPECT_THAT(outline(shown({.code = zinc})),
                ElementsAre("Purchase 20 0 20", "Sale 0 6 14", "Sl.Ret. 2 0 16"));
    EXPECT_THAT(outline(shown({.code = zinc, .with_breakage = true})),
                ElementsAre("Purchase 20 0 20", "Sale 0 6 14", "Sl.Ret. 2 0 16", "C.Brk. 0 3 0"));
    EXPECT_THAT(outline(shown({.type = ReportType::BreakageLedger, .code = zinc})),
                ElementsAre("C.Brk. 3 0 3"));

    const int boxed = books.item("Boxed Zinc", {{"under", maker}, {"boxsize", 10}});
    buy(boxed, "2025-05-01", 10, 20);
    books.sale_return(party, "2025-05-04").retail().line(boxed, 5, 3).set_line("case_qnt", 1).broken().save();
    books.sale(party, "2025-05-05").retail().line(boxed, 20, 3).line(boxed, 5, 3).returned().broken().save();
    stock::cor_stk(company.year(), {.lregen = true});
    const auto broken = shown({.type = ReportType::BreakageLedger, .code = boxed});
    ASSERT_EQ(broken.size(), 2U);
    EXPECT_EQ(broken[0].ledname, "CASH");
    EXPECT_EQ(broken[1].pur_qty, 0.5_d);
    EXPECT_EQ(totals.balance, 2);
    const auto held = [&](int item) {
        const auto of = [&](const char* column) {
            return company.db()
                .value<Decimal>(std::string("SELECT ") + column + " FROM product1 WHERE item_code = ?",
                                {item})
                .text();
        };
        return of("stock_qnt") + "|" + of("brk_stock");
    };
    EXPECT_EQ(held(zinc), "16|3");
    EXPECT_EQ(held(boxed), "8|2");
}

/// Goods sent back broken to the supplier leave the broken stock, not the shelf: 20 bought and 6 brought back
/// broken by a customer; a purchase return of 3 sound and 2 broken, and a bill of 5 that sends 1 broken back
/// inside it, leave 22 in stock and 3 broken, as the item holds them after a rebuild. The breakage ledger
/// lists the broken goods sent back as goods sent on to the maker.
TEST_F(Movements, GoodsSentBackBrokenLeaveTheBrokenStock) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    books.customer_breakage(party, "2025-05-02").line(zinc, 6, 20).save();
    books.purchase_return(supplier, "2025-05-03")
        .line(zinc, 3, 20)
        .from(batch)
        .line(zinc, 2, 20)
        .broken()
        .save();
    books.purchase(supplier, "2025-05-04").line(zinc, 5, 20).line(zinc, 1, 20).returned().broken().save();
    stock::cor_stk(company.year(), {.lregen = true});

    EXPECT_THAT(outline(shown({.code = zinc})),
                ElementsAre("Purchase 20 0 20", "Pr.Ret. 0 3 17", "Purchase 5 0 22"));
    EXPECT_THAT(outline(shown({.type = ReportType::BreakageLedger, .code = zinc})),
                ElementsAre("C.Brk. 6 0 6", "To Company 0 2 4", "To Company 0 1 3"));
    const auto held = [&](const char* column) {
        return company.db().value<Decimal>(
            std::string("SELECT ") + column + " FROM product1 WHERE item_code = ?", {zinc});
    };
    EXPECT_EQ(held("stock_qnt"), 22);
    EXPECT_EQ(held("brk_stock"), 3);
}

/// The breakage ledger closes at the broken stock that the item list shows beside it, after a rebuild too: a
/// breakage that moves no stock, by its line's mark or by its note's, brings none, and a retail breakage
/// counts its whole boxes beside its loose units (10 to a box: 1 box and 4 units are 1.4).
TEST_F(Movements, TheBreakageLedgerClosesAtTheBrokenStockOfTheItem) {
    const int boxed = books.item("Boxed Zinc", {{"under", maker}, {"boxsize", 10}});
    buy(boxed, "2025-05-01", 20, 20);
    books.customer_breakage(party, "2025-05-03").line(boxed, 5, 20).save();
    books.customer_breakage(party, "2025-05-04").line(boxed, 3, 20).no_stock().save();
    books.self_breakage("2025-05-05")
        .line(boxed, 2, 20)
        .set("not_ef_stk", "Y")
        .set_line("not_ef_stk", "N")
        .save();
    books.customer_breakage(party, "2025-05-06").retail().line(boxed, 4, 2).set_line("case_qnt", 1).save();
    stock::cor_stk(company.year(), {.lregen = true});

    shown({.type = ReportType::BreakageLedger, .code = boxed});
    EXPECT_EQ(totals.balance, 6.4_d);
    EXPECT_EQ(company.db().value<Decimal>("SELECT brk_stock FROM product1 WHERE item_code = ?", {boxed}),
              6.4_d);
}

TEST_F(Movements, ReturnsCarryTheirQuantityOnTheirSide) {
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    const auto bill = books.sale(party, "2025-05-02").line(zinc, 6, 30).from(batch).save();
    books.sale_return(party, "2025-05-03").line(zinc, 2, 30).from(bill.lines[0]).save();
    books.purchase_return(supplier, "2025-05-04").line(zinc, 3, 20).from(batch).save();

    EXPECT_THAT(outline(shown({.code = zinc})),
                ElementsAre("Purchase 20 0 20", "Sale 0 6 14", "Sl.Ret. 2 0 16", "Pr.Ret. 0 3 13"));
    EXPECT_EQ(totals.receipt, 22);
    EXPECT_EQ(totals.issued, 3);
}

/// Loose units of a retail document are packs by its box size, then cases by its case size, as a retail
/// sale's rows count them: 24 units of 12 to a pack and 10 packs to a case are 0.2 of a case. So too on
/// "Fixed on Secondary Unit", where a retail line's fixed quantity holds whole boxes, not cases: there the
/// purchase's 2 fixed cases stand as they are, and the retail lines, which hold no boxes, moved nothing.
TEST_F(Movements, RetailReturnsAndBreakageCountInTheUnitOfTheSaleRows) {
    const auto in_cases = [](samples::Entry& entry) -> samples::Entry& {
        return entry.set_line("casesize", "10").set_line("boxsize", 12);
    };
    samples::Entry bought = books.purchase(supplier, "2025-05-01").line(zinc, 20, 20).batch("B1");
    const int batch = in_cases(bought).set_line("case_qnt", 2).save().lines[0];
    samples::Entry sold = books.sale(party, "2025-05-02").retail().line(zinc, 24, 20).from(batch);
    in_cases(sold).save();
    samples::Entry returned = books.sale_return(party, "2025-05-03").retail().line(zinc, 24, 20);
    in_cases(returned).save();
    samples::Entry broken = books.self_breakage("2025-05-04").retail().line(zinc, 12, 20).from(batch);
    in_cases(broken).save();
    samples::Entry bill = books.sale(party, "2025-05-05").retail().line(zinc, 24, 20).from(batch);
    in_cases(bill).line(zinc, 18, 20).returned();
    in_cases(bill).save();

    for (const QuantityOn unit : {QuantityOn::Secondary, QuantityOn::FixedSecondary})
        EXPECT_THAT(outline(shown({.code = zinc, .unit = unit})),
                    ElementsAre("Purchase 2 0 2", "Sale 0 0.2 1.8", "Sl.Ret. 0.2 0 2", "Self.Brk. 0 0.1 1.9",
                                "Sl.Ret. 0.15 0 2.05", "Sale 0 0.2 1.85"))
            << static_cast<int>(unit);
}

/// The free goods of a sale on the fixed secondary unit take the factor of a company's run, as the free goods
/// of its purchases do: 10 free packs bought and 2 sold, 10 to a case, are 1 and 0.2.
TEST_F(Movements, TheFreeGoodsOfASaleCountInTheUnitOfThePurchases) {
    const int batch = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 100, 20)
                          .free(10)
                          .batch("B1")
                          .set_line("casesize", "10")
                          .save()
                          .lines[0];
    books.sale(party, "2025-05-02").line(zinc, 20, 30).free(2).from(batch).set_line("casesize", "10").save();

    EXPECT_THAT(outline(shown({.type = ReportType::FreeLedger,
                               .code = maker,
                               .group = true,
                               .items = {zinc},
                               .unit = QuantityOn::FixedSecondary})),
                ElementsAre("Purchase 1 0 1", "Sale 0 0.2 0.8"));
}

/// On the fixed secondary unit an item's free goods ledger counts in packs, and a bill's shortage with them:
/// 100 + 10 free and 5 short, 10 to a case, are 10 and 5 (the shortage counted 0.5 cases); a line of 20 + 2
/// free and 1 short with no fixed cases written shows its shortage too, as it does on the primary unit.
TEST_F(Movements, AFreeLedgersShortageCountsInTheUnitOfItsFreeGoods) {
    books.purchase(supplier, "2025-05-01")
        .line(zinc, 100, 20)
        .free(10)
        .batch("B1")
        .set_line("casesize", "10")
        .set_line("case_qnt", 10)
        .set_line("short_qnt", "5")
        .save();
    books.purchase(supplier, "2025-05-02")
        .line(zinc, 20, 20)
        .free(2)
        .batch("B2")
        .set_line("casesize", "10")
        .set_line("short_qnt", "1")
        .save();

    for (const QuantityOn unit : {QuantityOn::FixedSecondary, QuantityOn::Primary})
        EXPECT_THAT(outline(shown({.type = ReportType::FreeLedger, .code = zinc, .unit = unit})),
                    ElementsAre("Purchase 10 0 10", "Shortage 0 5 5", "Purchase 2 0 7", "Shortage 0 1 6"))
            << static_cast<int>(unit);
}

/// A company's free goods ledger and its company free ledger take a line's shortage off its free goods as the
/// item's own free goods ledger does: 100 + 10 free with 5 short and 20 + 2 free with 1 short, 10 to a case,
/// are 1 case in, 0.5 short, 0.2 in and 0.1 short, leaving 0.6 cases, the 6 packs of the item's own run. The
/// company free ledger sums them to 1.2 received, 0.6 issued and 0.6 left (it listed 1.2 left).
TEST_F(Movements, ACompanysFreeLedgersTakeOffTheGoodsReceivedShortAsItsItemsDo) {
    for (const auto& [date, quantity, free, short_qnt] :
         {std::tuple("2025-05-01", 100, 10, "5"), std::tuple("2025-05-02", 20, 2, "1")})
        books.purchase(supplier, date)
            .line(zinc, quantity, 20)
            .free(free)
            .batch(date)
            .set_line("casesize", "10")
            .set_line("short_qnt", short_qnt)
            .save();

    for (const QuantityOn unit : {QuantityOn::Primary, QuantityOn::FixedSecondary}) {
        const Request company{
            .type = ReportType::FreeLedger, .code = maker, .group = true, .items = {zinc}, .unit = unit};
        const std::vector<Movement> rows = shown(company);
        EXPECT_THAT(outline(rows), ElementsAre("Purchase 1 0 1", "Shortage 0 0.5 0.5", "Purchase 0.2 0 0.7",
                                               "Shortage 0 0.1 0.6"))
            << static_cast<int>(unit);
        EXPECT_EQ(totals.balance, Decimal("0.6")) << static_cast<int>(unit);
    }
    EXPECT_EQ(shown({.type = ReportType::FreeLedger, .code = zinc}).back().balance, 6)
        << "the item's own run";
    const std::vector<FreeLedgerRow> summed = company_free_ledger(
        company.db(),
        ledger({.type = ReportType::CompanyFreeLedger, .code = maker, .group = true, .items = {zinc}}));
    ASSERT_EQ(summed.size(), 1U);
    EXPECT_EQ(summed[0].pur_qty, Decimal("1.2"));
    EXPECT_EQ(summed[0].iss_qty, Decimal("0.6"));
    EXPECT_EQ(summed[0].balance, Decimal("0.6"));
}

/// Every quantity of a line is brought into the ledger's unit whole: its loose units and its shortage too,
/// which are packs. 100 packs, 10 free and 5 loose units of 10 to a pack, 10 packs to the third unit, are
/// 11.05; selling the 5 loose units takes 0.05 and the shortage of 10 packs 1, leaving the 10 units that the
/// 100 packs received make.
TEST_F(Movements, LooseUnitsAndShortagesTakeTheFactorOfTheRestOfTheirLine) {
    const int batch = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 100, 20)
                          .free(10)
                          .batch("B1")
                          .set_line("l_qnt", 5)
                          .set_line("boxsize", 10)
                          .set_line("casesize3", "10")
                          .set_line("short_qnt", "10")
                          .save()
                          .lines[0];
    books.sale(party, "2025-05-02")
        .retail()
        .line(zinc, 5, 20)
        .from(batch)
        .set_line("boxsize", 10)
        .set_line("casesize3", "10")
        .save();

    EXPECT_THAT(outline(shown({.code = zinc, .unit = QuantityOn::Third})),
                ElementsAre("Purchase 11.05 0 11.05", "Shortage 0 1 10.05", "Sale 0 0.05 10"));
}

/// "Fixed on Secondary Unit" reads each line's fixed secondary quantity as it stands, on a company's run as
/// on an item's, on returns and breakage as on purchases.
TEST_F(Movements, TheFixedSecondaryQuantityStandsAsItIsOnEveryRow) {
    const int batch = books.purchase(supplier, "2025-05-01")
                          .line(zinc, 20, 20)
                          .batch("B1")
                          .set_line("casesize", "10")
                          .set_line("case_qnt", 2)
                          .save()
                          .lines[0];
    books.sale_return(party, "2025-05-03")
        .line(zinc, 10, 20)
        .set_line("casesize", "10")
        .set_line("case_qnt", 1)
        .save();
    books.self_breakage("2025-05-04")
        .line(zinc, 10, 20)
        .from(batch)
        .set_line("casesize", "10")
        .set_line("case_qnt", 1)
        .save();

    const std::vector<std::string> expected{"Purchase 2 0 2", "Sl.Ret. 1 0 3", "Self.Brk. 0 1 2"};
    EXPECT_THAT(outline(shown({.code = zinc, .unit = QuantityOn::FixedSecondary})),
                testing::ElementsAreArray(expected));
    EXPECT_THAT(
        outline(shown({.code = maker, .group = true, .items = {zinc}, .unit = QuantityOn::FixedSecondary})),
        testing::ElementsAreArray(expected))
        << "a company's run";
}

/// Books of earlier versions may hold a retail bill saved over as an ordinary one after goods were returned
/// beside it in loose units, the return left unmarked. Box 12, 10 packs bought; a retail bill of 30 units and
/// a return beside it of 1 box and 6 units (1.5 packs), the bill then saved over as 2 packs: 10 - 2 + 1.5 =
/// 9.5. The ledger read the return's 6 loose units as packs (14) and a correction dropped them from the batch
/// they came back as (9); the correction now marks the return retail, and every figure is 9.5.
TEST_F(Movements, GoodsReturnedInLooseUnitsBesideABillMadeOrdinaryCountAsTheyCameBack) {
    const int capsule = books.item("Capsule", {{"under", maker}, {"boxsize", 12}});
    const int batch = buy(capsule, "2025-05-01", 10, 20);
    const samples::Saved bill =
        books.sale(party, "2025-05-02").retail().line(capsule, 30, 2).from(batch).save();
    const samples::Saved beside =
        books.return_beside(bill, party, "2025-05-03").line(capsule, 6, 2).set_line("case_qnt", 1).save();
    db::Connection& db = company.db();
    // As an earlier version stored it: unmarked, and the bill saved over whatever was returned beside it.
    db.exec("UPDATE return1 SET retail = 'N', order_no = 0 WHERE return_no = ?", {beside.key});
    books.sale(party, "2025-05-02").line(capsule, 2, 20).from(batch).save_over(bill);
    db.exec("UPDATE return1 SET order_no = ? WHERE return_no = ?", {bill.key, beside.key});

    for (const bool lregen : {false, true}) {
        stock::cor_stk(company.year(), {.lregen = lregen});
        const std::string at = lregen ? "after a regenerate" : "after a check";
        EXPECT_THAT(outline(shown({.code = capsule})),
                    ElementsAre("Purchase 10 0 10", "Sale 0 2 8", "Sl.Ret. 1.5 0 9.5"))
            << at;
        EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {capsule}),
                  Decimal("9.5"))
            << at;
        EXPECT_EQ(db.value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ?", {capsule}),
                  Decimal("9.5"))
            << at;
    }
}

/// The same for returns that leave no loose units in their batch. Box 12, 10 packs bought. A retail bill of
/// 30 units and beside it 2 whole boxes, the bill then saved over as 2 packs: 10 - 2 + 2 = 10. An ordinary
/// bill of 2 packs and beside it 1 pack, the bill then saved over as a retail one of 30 units: 10 - 2.5 + 1
/// = 8.5.
TEST_F(Movements, GoodsReturnedBesideABillSavedOverAsAnotherKindCountAsTheyCameBack) {
    db::Connection& db = company.db();
    const auto returned_beside_a_bill_saved_over = [&](bool retail_first) {
        const int capsule =
            books.item(retail_first ? "Capsule" : "Tablet", {{"under", maker}, {"boxsize", 12}});
        const int batch = buy(capsule, "2025-05-01", 10, 20);
        const auto bill = [&](bool retail) {
            samples::Entry sale = books.sale(party, "2025-05-02");
            return retail ? sale.retail().line(capsule, 30, 2).from(batch)
                          : sale.line(capsule, 2, 20).from(batch);
        };
        const samples::Saved first = bill(retail_first).save();
        samples::Entry back = books.return_beside(first, party, "2025-05-03");
        const samples::Saved beside =
            (retail_first ? back.line(capsule, 0, 2).set_line("case_qnt", 2) : back.line(capsule, 1, 20))
                .save();
        // As an earlier version stored it: unmarked, and the bill saved over whatever was returned beside it.
        db.exec("UPDATE return1 SET retail = 'N', order_no = 0 WHERE return_no = ?", {beside.key});
        bill(!retail_first).save_over(first);
        db.exec("UPDATE return1 SET order_no = ? WHERE return_no = ?", {first.key, beside.key});
        return capsule;
    };
    const int boxes = returned_beside_a_bill_saved_over(true);
    const int packs = returned_beside_a_bill_saved_over(false);

    for (const bool lregen : {false, true}) {
        stock::cor_stk(company.year(), {.lregen = lregen});
        const std::string at = lregen ? "after a regenerate" : "after a check";
        EXPECT_THAT(outline(shown({.code = boxes})),
                    ElementsAre("Purchase 10 0 10", "Sale 0 2 8", "Sl.Ret. 2 0 10"))
            << at;
        EXPECT_THAT(outline(shown({.code = packs})),
                    ElementsAre("Purchase 10 0 10", "Sale 0 2.5 7.5", "Sl.Ret. 1 0 8.5"))
            << at;
        for (const auto& [item, stock] : {std::pair(boxes, Decimal(10)), std::pair(packs, Decimal("8.5"))}) {
            EXPECT_EQ(db.value<Decimal>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}), stock)
                << at;
            EXPECT_EQ(db.value<Decimal>("SELECT SUM(stock) FROM purch1 WHERE item_code = ?", {item}), stock)
                << at;
        }
    }
}

/// Goods returned beside a retail bill hold boxes and loose units, no fixed cases: on "Fixed on Secondary
/// Unit" they count by the case size, in an item's run as in a company's. 6 loose units of a box of 12 are
/// half a pack, and with 6 packs to a case 0.083 cases (an item's run gave 0.5).
TEST_F(Movements, GoodsReturnedBesideARetailBillCountInCasesOnTheFixedUnit) {
    const int capsule = books.item("Capsule", {{"under", maker}, {"boxsize", 12}});
    const int batch = buy(capsule, "2025-05-01", 10, 20);
    const samples::Saved bill =
        books.sale(party, "2025-05-02").retail().line(capsule, 30, 2).from(batch).save();
    books.return_beside(bill, party, "2025-05-03").line(capsule, 6, 2).set_line("casesize", "6").save();

    const auto returned = [&](Request request) {
        Decimal quantity;
        for (const Movement& row : ledger(request))
            if (row.tran_nat.trimmed() == "Sl.Ret.")
                quantity += row.pur_qty;
        return quantity;
    };
    EXPECT_EQ(returned({.code = capsule, .unit = QuantityOn::FixedSecondary}), Decimal("0.083"));
    EXPECT_EQ(
        returned({.code = maker, .group = true, .items = {capsule}, .unit = QuantityOn::FixedSecondary}),
        Decimal("0.083"));
    EXPECT_EQ(returned({.code = capsule}), Decimal("0.5")) << "in packs";
}

TEST(MovementTexts, PercentagesAndDiscountTexts) {
    const struct {
        const char* percent;
        const char* text;
    } cases[] = {{"10", "10%"}, {"5", " 5%"}, {"12.5", "12.50%"}, {"0", ""}, {"100", "100%"}};
    for (const auto& each : cases)
        EXPECT_EQ(percent_text(Decimal(each.percent)), each.text) << each.percent;

    std::vector<Movement> rows(3);
    rows[0].discount = 10, rows[0].scm_per = Decimal("2.5");
    rows[1].scm_per = 3;
    rows[2].discount = Decimal("12.5");
    finish_rows(rows);
    EXPECT_EQ(rows[0].disc_scm, "10%/ 2.50%");
    EXPECT_EQ(rows[1].disc_scm, " 3%");
    EXPECT_EQ(rows[2].disc_scm, "12.50%");
}

TEST(MovementTexts, FreeGoodsAndDeals) {
    EXPECT_EQ(get_free("10", "1", 110), 10);
    EXPECT_EQ(get_free("0", "0", 110), 0);
    EXPECT_EQ(free_part("10", "", 100), 10);
    EXPECT_EQ(deal_calc(" 10", "1 "), "10+1");
    EXPECT_EQ(deal_calc("5", ""), "5");
}

} // namespace
} // namespace goods_ledger

namespace goods_ledger {
namespace {

TEST_F(LedgerFixture, ALineWithoutStockEffectNeverMovesStockAndInterstateTaxCounts) {
    company.db().exec("UPDATE ac_dbf SET est_eff_stk_rpt = 'Y'");
    const int batch = buy(zinc, "2025-05-01", 20, 20);
    books.sale(party, "2025-05-02").line(zinc, 2, 100).from(batch).no_stock().save();
    books.sale(party, "2025-05-03").line(zinc, 1, 100).estimate().save();
    books.sale(party, "2025-05-04").line(zinc, 10, 100, samples::Gst{18}).from(batch).out_of_state().save();

    const auto rows = ledger_of(zinc);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FALSE(rows[1].eff_stock) << "the setting lets only sales without a batch count";
    EXPECT_TRUE(rows[2].eff_stock);
    EXPECT_EQ(rows[2].tran_nat, "Sale");
    EXPECT_EQ(rows[3].amount, 1180) << "IGST counts like the two halves";
}

} // namespace
} // namespace goods_ledger
