#include "masters/items/item_corrections.h"
#include "masters/items/item_save.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "stock/rebuild/allocation.h"
#include "stock/rebuild/stock_rebuild.h"
#include "stock/returns/sale_return_lines.h"
#include "support/faults.h"
#include "support/test_company.h"

#include <gmock/gmock.h>

namespace masters {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ItemRules : testing::Test {
    static ItemEntry named(const QString& name) {
        ItemEntry entry;
        entry.row.item_name = name;
        return entry;
    }
    int save(const ItemEntry& entry, const ItemSaving& how = {}) {
        return save_item(company.year(), entry, how).codes.at(0);
    }
    ItemEntry open(int code) { return open_item(db, company.year().settings, code); }
    int mfg(char kind, const char* name) {
        return db.insert("mfg", {{"ent_type", kind}, {"mfg_name", name}});
    }
    std::vector<QString> texts(std::string_view sql) { return db.all<QString>(sql); }
    /// Asha brings back the item on 08/04 at 12 on a line that names the sale line `sold` and keeps no batch
    /// of its own, as another program writes it, in packs or in loose units; its goods come back into the
    /// batches that the sale line drew on at the stock correction.
    void brought_back_into_the_sale(int item, int quantity, int sold, bool loose = false) {
        samples::Entry back = books.sale_return(books.customer("Asha"), "2025-04-08");
        if (loose)
            back.retail();
        back.line(item, quantity, 12)
            .set_line("sp_rec_no", sold)
            .set_line("ccode", company.year().settings.inf.ccode)
            .set_line("p_rec_no", 0)
            .save();
        db.exec("DELETE FROM purch1 WHERE rec_type = 'G'");
    }
    /// A strip item's batches, draws, lines and totals, each as a text.
    std::vector<QString> loose_figures() {
        std::vector<QString> all;
        for (
            const char* sql :
            {"SELECT CONCAT_WS(' ', 'batch', ROUND(stock, 4), ROUND(stock1, 3)) FROM purch1 ORDER BY p_rec_no",
             "SELECT CONCAT_WS(' ', 'draw', quantity) FROM c_order3 ORDER BY p_rec_no",
             "SELECT CONCAT_WS(' ', 'line', quantity) FROM c_order1",
             "SELECT CONCAT_WS(' ', 'item', ROUND(stock_qnt, 4), ROUND(stock1_qnt, 3)) FROM product1 "
             "WHERE grp_prod = 'P'"})
            for (QString& row : texts(sql))
                all.push_back(std::move(row));
        return all;
    }
    /// Zinc in strips of 12: `first` loose units of a batch of `packs` packs and `units` loose units, and
    /// the rest of `sold` loose units on a batch of 5 packs bought after it, sold on one retail line.
    int sold_over_two_batches(Decimal packs, Decimal units, Decimal first, Decimal sold) {
        const int code = books.item("Zinc", {{"boxsize", 12}});
        const int veda = books.supplier("Veda");
        const int one = books.purchase(veda, "2025-04-02")
                            .line(code, packs, "8.00")
                            .set_line("l_qnt", units)
                            .save()
                            .lines[0];
        const int two = books.purchase(veda, "2025-04-03").line(code, 5, "8.00").save().lines[0];
        books.sale(books.customer("Asha"), "2025-04-05")
            .retail()
            .line(code, sold, "20.00")
            .from(one, first)
            .from(two, sold - first)
            .save();
        return code;
    }

    TestCompany company;
    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(ItemRules, NewItemIsSavedWithAllThatHangsOnIt) {
    const int drug = mfg('D', "ASCORBIC ACID");
    db.insert("composition", {{"item_code", 0}, {"drug_code", drug}, {"strength", "another user's"}});
    ItemEntry entry = named("Vitamin c 500-é");
    entry.row.under = books.company("Veda", {{"org_code", 7}});
    entry.description = {"Keep dry", " ", "A line that is longer than a name"};
    entry.drugs = {{drug, {}, "500 mg"}};
    entry.zero_discount = true;

    const int code = save(entry);

    const ItemEntry stored = open(code);
    EXPECT_EQ(stored.row.item_w_spc, "VITAMINC500-é");
    EXPECT_EQ(stored.row.barcode, QString::number(code));
    EXPECT_EQ(stored.row.grp_prod, 'P');
    EXPECT_EQ(stored.row.cum_stk, 'N');
    EXPECT_EQ(stored.row.org_code, 7);
    EXPECT_THAT(stored.description, ElementsAre("Keep dry", "A line that is longer tha"));
    ASSERT_EQ(stored.drugs.size(), 1u);
    EXPECT_EQ(stored.drugs[0].strength, "500 mg");
    EXPECT_TRUE(stored.zero_discount);
}

TEST_F(ItemRules, EditLeavesStockAndUnaskedUnitsAlone) {
    const int code = books.item("Zinc", {{"unit_code2", 3}, {"casesize", "12"}, {"defa_unit", '2'}});
    ItemEntry entry = open(code);
    books.purchase(books.supplier("Veda"), "2025-04-02").line(code, 50, "8.00").save();
    entry.row.unit_code2 = 0;
    entry.row.casesize = "1";
    entry.row.defa_unit = '1';

    save(entry);

    const rows::Product1 row = item_row(db, code);
    EXPECT_EQ(row.stock_qnt, 50);
    EXPECT_EQ(row.unit_code2, 3);
    EXPECT_EQ(row.casesize, "12");
    EXPECT_EQ(row.defa_unit, '2');
}

TEST_F(ItemRules, ZeroDiscountSparesRatesAndARealDiscountUntilItIsTicked) {
    const int code = books.item("Zinc");
    db.insert("party_dis", {{"item_code", code}, {"ent_type", 'R'}, {"dis_per", 90}});
    db.insert("party_dis", {{"item_code", code}, {"ent_type", 'D'}, {"dis_per", 5}});
    const auto after_saving = [&](bool ticked) {
        ItemEntry entry = open(code);
        entry.zero_discount = ticked;
        save(entry);
        return texts("SELECT dis_per FROM party_dis ORDER BY auto_id");
    };
    EXPECT_THAT(after_saving(false), ElementsAre("90.00", "5.00"));
    EXPECT_THAT(after_saving(true), ElementsAre("90.00", "0.00"));
    EXPECT_THAT(after_saving(false), ElementsAre("90.00"));
}

TEST_F(ItemRules, HomeopathyMakesAnItemForEachCombination) {
    ItemEntry entry = named("Arnica");
    entry.companies = {books.company("A"), books.company("B")};
    entry.strengths = {mfg('S', "30C")};
    mfg('S', "200C");
    entry.packs = {mfg('P', "30ML"), mfg('P', "10ML")};
    entry.description = {"Shake well"};

    const SavedItems saved = save_item(company.year(), entry, {.ent_type = EntType::homeopathy});

    EXPECT_THAT(texts("SELECT CONCAT(c.item_name, ':', p.item_name, ':', m.mfg_name) FROM product1 p "
                      "JOIN product1 c ON c.item_code = p.under JOIN mfg m ON m.mfg_code = p.pkid "
                      "WHERE p.stid <> 0 ORDER BY p.item_code"),
                ElementsAre("A:Arnica 30C 10ML:10ML", "A:Arnica 30C 30ML:30ML", "B:Arnica 30C 10ML:10ML",
                            "B:Arnica 30C 30ML:30ML"));
    for (const int code : saved.codes)
        EXPECT_THAT(open(code).description, ElementsAre("Shake well"));

    // Opened again, the item takes every combination onto its own row, the last one winning. Its name
    // carries one strength and pack, and its lines are written once.
    const ItemEntry shown = open(saved.codes[0]);
    entry.row = shown.row;
    entry.description = {"Shake well", "Keep cool"};
    entry.companies = {shown.row.under};
    EXPECT_THAT(save_item(company.year(), entry, {.ent_type = EntType::homeopathy}).codes,
                ElementsAre(saved.codes[0]));
    const ItemEntry stored = open(saved.codes[0]);
    EXPECT_EQ(stored.row.item_name, "Arnica 30C 30ML");
    EXPECT_THAT(stored.description, ElementsAre("Shake well", "Keep cool"));
}

TEST_F(ItemRules, UntickedPackStaysOnlyWhileItIsInUse) {
    const int bought = mfg('P', "L"), sold = mfg('P', "M"), idle = mfg('P', "S"), added = mfg('P', "XL");
    ItemEntry entry = named("Shirt");
    entry.packs = {bought, sold, idle};
    entry = open(save(entry, {.ent_type = EntType::garment}));
    db.exec("INSERT INTO purch4 (idprod_pack) VALUES (1)");
    db.exec("INSERT INTO c_order4 (idprod_pack) VALUES (2)");
    entry.packs = {added};
    entry.description = {"Cotton"};

    const SavedItems saved = save_item(company.year(), entry, {.ent_type = EntType::garment});

    EXPECT_THAT(saved.packs_in_use, ElementsAre("L", "M"));
    EXPECT_THAT(open(saved.codes[0]).packs, testing::UnorderedElementsAre(bought, sold, added));
    EXPECT_THAT(open(saved.codes[0]).description, ElementsAre("Cotton"));
}

TEST_F(ItemRules, TwinFollowsUnderItsOwnCompanyButAQuickEntryHasNone) {
    db::Connection& transfer = company.add_company(2, {day("2025-04-01"), day("2026-03-31")});
    ItemEntry entry = named("Zinc");
    entry.row.under = books.company("Veda", {{"tag_id", 77}});
    entry = open(save(entry, {.transfer = &transfer}));
    entry.row.item_name = "Zinc 20";
    save(entry, {.transfer = &transfer});
    const int quick = save(named("Iron"), {.quick_entry = true, .transfer = &transfer});

    const rows::Product1 twin = item_row(transfer, entry.row.tag_id);
    EXPECT_EQ(twin.item_name, "Zinc 20");
    EXPECT_EQ(twin.under, 77);
    EXPECT_EQ(twin.tag_id, entry.row.item_code);
    EXPECT_EQ(transfer.value<int>("SELECT COUNT(*) FROM product1"), 1);
    EXPECT_EQ(item_row(db, quick).nature, 'Z');
}

TEST_F(ItemRules, FailedSaveWritesNothingInEitherCompany) {
    db::Connection& transfer = company.add_company(2, {day("2025-04-01"), day("2026-03-31")});
    ItemEntry entry = named("Zinc");
    entry.description = {"Keep dry"};
    entry.drugs = {{mfg('D', "ZINC"), {}}};
    entry.zero_discount = true;
    const Year year = company.year();

    fail_each_statement(
        db, [&] { save_item(year, entry, {.transfer = &transfer}); },
        [&] { EXPECT_FALSE(transfer.exists("SELECT 1 FROM product1")); });
}

TEST_F(ItemRules, StripSizeRescalesRetailLinesOnBothSidesOrNothing) {
    const int code = books.item("Zinc", {{"boxsize", 10}});
    const int party = books.customer("Asha");
    books.purchase(books.supplier("Veda"), "2025-04-02").line(code, 50, "8.00").save();
    books.sale(party, "2025-04-03").retail().line(code, 5, "20.00").save();
    books.sale(party, "2025-04-04").line(code, 3, "20.00").save();
    const auto unsized = books.sale(party, "2025-04-05").retail().line(code, 2, "20.00").save();
    books.sale_return(party, "2025-04-06").line(code, 1, "20.00").save();
    for (const char* lines : {"c_order1", "bsales1"})
        db.update(lines, {{"boxsize", 0}}, "order_no = ?", {unsized.key});

    fail_each_statement(db, [&] { cor_strip_size(db, code, 15); });

    for (const std::string lines : {"c_order1", "bsales1"}) {
        EXPECT_THAT(
            texts("SELECT CONCAT_WS(' ', boxsize, quantity, sale_price, tot_qnt) FROM " + lines +
                  " ORDER BY order_no"),
            ElementsAre("15 7.500 150.0000 7.500", "15 3.000 60.0000 3.000", "15 30.000 600.0000 30.000"));
    }
    EXPECT_THAT(texts("SELECT boxsize FROM product1 UNION SELECT boxsize FROM purch1 "
                      "UNION SELECT boxsize FROM bpurch1 UNION SELECT boxsize FROM return2"),
                ElementsAre("15"));
}

// A retail line's total holds its free units besides its boxes and loose units; the correction keeps them
// there, at the new size as the units they are. 5 units and 2 free of strips of 10, corrected to 15: 7.5
// units and 3 free, 10.5 in all (the total was 7.5, which left the free goods out of every report that reads
// it, and then 9.5, the free units unscaled, a fifth of a strip less than sold); 4 units and no free: 6.
TEST_F(ItemRules, StripSizeKeepsTheFreeUnitsOfRetailLinesInTheirTotal) {
    const int code = books.item("Zinc", {{"boxsize", 10}});
    const int party = books.customer("Asha");
    books.purchase(books.supplier("Veda"), "2025-04-02").line(code, 50, "8.00").save();
    books.sale(party, "2025-04-03").retail().line(code, 5, "20.00").free(2).save();
    books.sale(party, "2025-04-04").retail().line(code, 4, "20.00").save();
    ASSERT_THAT(texts("SELECT tot_qnt FROM c_order1 ORDER BY order_no"), ElementsAre("7.000", "4.000"));

    cor_strip_size(db, code, 15);

    for (const std::string lines : {"c_order1", "bsales1"})
        EXPECT_THAT(
            texts("SELECT CONCAT_WS(' ', quantity, free, tot_qnt) FROM " + lines + " ORDER BY order_no"),
            ElementsAre("7.500 3 10.500", "6.000  6.000"))
            << lines;
}

// Every loose quantity of an item keeps its packs at the new size, so that its stock stands where it stood
// by every road. Zinc in strips of 10: 10 packs and 5 loose units bought (10.5 packs); a retail sale of 1
// box, 5 units and 2 free (1.7 packs) and a retail self breakage of 3 units (0.3), both from that batch,
// which holds 8.5 packs, 85 units; a retail return of 4 units (0.4): 8.9 packs, 89 units. In strips of 20
// every figure in packs stays: the batch 8.5 and 170 units, the goods taken back 0.4 and 8, the item 8.9 and
// 178, 0.3 broken; the lines 10 units and 4 free, the draws 34 and 6 units, the return 8. Iron, never bought,
// sold 5 units on no batch, which count in stock: −0.5 packs, −5 units, then −10. A stock correction of the
// items then finds nothing to change. Before, Zinc stood at 8.9 packs and 89 units until a stock correction
// gave it 8.7 and 174: the bought loose units made 0.25 of a pack, the free ones 0.1, the broken and
// returned ones 0.15 and 0.2; Iron stood at −5 units until then.
TEST_F(ItemRules, StripSizeKeepsEveryStockFigureInPacks) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const int code = books.item("Zinc", {{"boxsize", 10}}), unbought = books.item("Iron", {{"boxsize", 10}});
    const int party = books.customer("Asha");
    const int batch = books.purchase(books.supplier("Veda"), "2025-04-02")
                          .line(code, 10, "8.00")
                          .set_line("l_qnt", 5)
                          .save()
                          .lines[0];
    books.sale(party, "2025-04-03")
        .retail()
        .line(code, 5, "20.00")
        .set_line("case_qnt", 1)
        .free(2)
        .from(batch)
        .save();
    books.self_breakage("2025-04-04").retail().line(code, 3).from(batch).save();
    books.sale_return(party, "2025-04-05").retail().line(code, 4, "20.00").save();
    books.sale(party, "2025-04-06").retail().line(unbought, 5, "20.00").estimate().save();
    const auto figures = [&] {
        std::vector<QString> all;
        const auto add = [&](std::string_view sql) {
            for (QString& row : texts(sql))
                all.push_back(std::move(row));
        };
        add("SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt, 3), ROUND(stock1_qnt, 3), ROUND(bstock_qnt, 3), "
            "ROUND(bstock1_qn, 3), ROUND(brk_stock, 3)) FROM product1 WHERE grp_prod = 'P' ORDER BY item_name");
        add("SELECT CONCAT_WS(' ', IF(rec_type = 'G', 'back', 'bought'), ROUND(stock, 3), ROUND(stock1, 3), "
            "ROUND(l_qnt, 3)) FROM purch1 ORDER BY p_rec_no");
        add("SELECT CONCAT_WS(' ', IF(rec_type = 'G', 'twin back', 'twin'), ROUND(stock, 3), ROUND(stock1, 3), "
            "ROUND(l_qnt, 3)) FROM bpurch1 ORDER BY p_rec_no");
        add("SELECT CONCAT_WS(' ', 'draw', rec_type, p_rec_no > 0, ROUND(quantity, 3)) FROM c_order3 "
            "ORDER BY auto_id");
        return all;
    };
    ASSERT_THAT(figures(),
                ElementsAre("Iron -0.500 -5.000 0.000 0.000 0.000", "Zinc 8.900 89.000 8.900 89.000 0.300",
                            "bought 8.500 85.000 5.000", "back 0.400 4.000 4.000", "twin 8.500 85.000 5.000",
                            "twin back 0.400 4.000 4.000", "draw S 1 17.000", "draw R 1 3.000",
                            "draw S 0 5.000"));

    cor_strip_size(db, code, 20);
    cor_strip_size(db, unbought, 20);

    const auto after =
        ElementsAre("Iron -0.500 -10.000 0.000 0.000 0.000", "Zinc 8.900 178.000 8.900 178.000 0.300",
                    "bought 8.500 170.000 10.000", "back 0.400 8.000 8.000", "twin 8.500 170.000 10.000",
                    "twin back 0.400 8.000 8.000", "draw S 1 34.000", "draw R 1 6.000", "draw S 0 10.000");
    EXPECT_THAT(figures(), after);
    EXPECT_THAT(
        texts("SELECT CONCAT_WS(' ', quantity, free, case_qnt, tot_qnt) FROM c_order1 ORDER BY s_rec_no"),
        ElementsAre("10.000 4 1.000 34.000", "10.000  0.000 10.000"));
    EXPECT_THAT(texts("SELECT quantity FROM return2 ORDER BY rt_rec_no"), ElementsAre("6.000", "8.000"));
    for (const bool afresh : {false, true}) {
        stock::cor_stk(company.year(), {.lregen = afresh, .items = {code, unbought}});
        EXPECT_THAT(figures(), after) << afresh;
    }
}

// Books kept by batch number: the strip-size correction counts the item's stock by batch number itself, and
// marks no stock correction, which would find nothing to change. Zinc in strips of 10: 10 packs bought as
// B1, 15 loose units sold and 3 written off from it: B1 received 10 and sent out 1.5 + 0.3 = 1.8 packs, in
// strips of 7 as in strips of 10.
TEST_F(ItemRules, StripSizeCountsTheStockByBatchNumberItself) {
    db.exec("UPDATE ac_dbf SET stk_ded_mth = -1");
    const int code = books.item("Zinc", {{"boxsize", 10}});
    const int batch = books.purchase(books.supplier("Veda"), "2025-04-02")
                          .line(code, 10, "8.00")
                          .batch("B1", "122027", 50)
                          .save()
                          .lines[0];
    books.sale(books.customer("Asha"), "2025-04-03").retail().line(code, 15, "20.00").from(batch).save();
    books.self_breakage("2025-04-04").retail().line(code, 3).from(batch).save();
    stock::cor_stk(company.year(), {});
    db.exec("UPDATE schema_version SET correct_stock = 0");
    const auto stands = [&] {
        return texts("SELECT CONCAT_WS(' ', (SELECT correct_stock FROM schema_version), batch, "
                     "ROUND(rcvd_qnt, 3), ROUND(sale_qnt, 3)) FROM batch_stock");
    };
    ASSERT_THAT(stands(), ElementsAre("0 B1 10.000 1.800"));

    cor_strip_size(db, code, 7);
    EXPECT_THAT(stands(), ElementsAre("0 B1 10.000 1.800"));
    const samples::Figures resized = samples::stored_figures(db);
    stock::cor_stk(company.year(), {});
    EXPECT_THAT(samples::changed_figures(resized, samples::stored_figures(db)), IsEmpty());
    EXPECT_THAT(stands(), ElementsAre("0 B1 10.000 1.800"));
}

// Broken goods beside a bill count into the broken stock as they were typed: beside an ordinary bill, 4 of
// them are 4 packs, and the bill may turn retail since nothing beside it came back into a batch. Corrected
// from strips of 10 to 7, the line keeps its 4 and the broken stock stays 4, as a rebuild counts it (the line
// rescaled to 4 × 7 / 10 = 2.8 left the item at 4 where a rebuild made 2.8, and saving the return again took
// off 2.8 of the 4 it had added). A retail return's broken line counts its loose units: 5 of 10, then 3.5 of
// 7, are 0.5 packs both ways.
TEST_F(ItemRules, StripSizeLeavesTheBrokenPacksBesideABill) {
    const int code = books.item("Gauze", {{"boxsize", 10}});
    const int party = books.customer("Asha");
    books.purchase(books.supplier("Veda"), "2025-04-02").line(code, 10, "8.00").save();
    const auto bill = books.sale(party, "2025-04-03").line(code, 2, "20.00").save();
    books.return_beside(bill, party, "2025-04-04").line(code, 4, "20.00").broken().save();
    db.exec("UPDATE c_order SET sale_type = 'R'");
    books.sale_return(party, "2025-04-05").retail().line(code, 5, "20.00").broken().save();
    const auto broken = [&] {
        return texts("SELECT ROUND(brk_stock, 3) FROM product1 WHERE item_code = " + std::to_string(code));
    };
    ASSERT_THAT(broken(), ElementsAre("4.500"));

    cor_strip_size(db, code, 7);

    EXPECT_THAT(texts("SELECT CONCAT_WS(' ', quantity, boxsize) FROM return2 ORDER BY rt_rec_no"),
                ElementsAre("4.000 7", "3.500 7"));
    EXPECT_THAT(broken(), ElementsAre("4.500"));
    stock::cor_stk(company.year(), {.lregen = false, .items = {code}});
    EXPECT_THAT(broken(), ElementsAre("4.500"));
}

// The loose draws of a line keep covering it in strips that hold no whole number of the old ones. 14 units of
// 12, 13 of them drawn on a batch of 1 pack and 1 unit and 1 on a batch of 5 packs, corrected to strips of 7:
// the line 14 × 7 / 12 = 8.167 units, its first draw 13 × 7 / 12 = 7.583 and its second the rest, 0.584
// (rounded alone, 0.583 left the line a thousandth short, and a check of the stock drew it again). The first
// batch holds 1 + 0.583 / 7 − 7.583 / 7 = 0.0003 packs and no unit, the second 5 − 0.083 = 4.917 packs and
// 35 − 0.584 = 34.416 units; a check keeps all that.
TEST_F(ItemRules, StripSizeKeepsTheLooseDrawsOfALineCoveringIt) {
    const int code = sold_over_two_batches(1, 1, 13, 14);
    const auto figures = [&] { return loose_figures(); };

    cor_strip_size(db, code, 7);

    const auto corrected = ElementsAre("batch 0.0003 0.000", "batch 4.9170 34.416", "draw 7.583",
                                       "draw 0.584", "line 8.167", "item 4.9173 34.416");
    EXPECT_THAT(figures(), corrected);
    stock::cor_stk(company.year(), {.lregen = false});
    EXPECT_THAT(figures(), corrected);
}

// A line whose loose units come to two places in the new strips keeps the draws that the correction wrote at
// three through a regenerate too, which draws loose units at three places as the saving of a line does. 12
// units of 12, 11 of them drawn on a batch of 11 loose units and 1 on a batch of 5 packs, corrected to strips
// of 7: the line 7 units, its draws 11 × 7 / 12 = 6.417 and the rest, 0.583. The first batch holds 6.417 −
// 6.417 = 0 units and 6.417 / 7 − 0.917 = −0.0003 packs, the second 35 − 0.583 = 34.417 units and 5 − 0.083
// packs; the item 4.9167. (A regenerate drew 6.41 and 0.59, which left 0.007 units in the first batch.)
TEST_F(ItemRules, StripSizeWritesTheDrawsThatARegenerateWrites) {
    const int code = sold_over_two_batches(0, 11, 11, 12);
    const auto figures = [&] { return loose_figures(); };

    cor_strip_size(db, code, 7);

    const auto corrected = ElementsAre("batch -0.0003 0.000", "batch 4.9170 34.417", "draw 6.417",
                                       "draw 0.583", "line 7.000", "item 4.9167 34.417");
    EXPECT_THAT(figures(), corrected);
    for (const bool afresh : {true, false}) {
        stock::cor_stk(company.year(), {.lregen = afresh});
        EXPECT_THAT(figures(), corrected) << afresh;
    }
}

// A batch that brought nothing takes nothing at the new size: only what its draws took is counted again.
// Caps in strips of 6, a kit made of 2 caps. 5 kits bought, 3 sold on a bill of 12/04 and 2 taken back on it
// and taken apart into 4 caps, which are sold from the parts' batch; the caps corrected to strips of 6, which
// the parts' batch takes. The bill is then cancelled by its mark, so the kits never came back and the parts'
// batch brought nothing: -4 packs, -24 units, by the sale's draw that the cancel left on it. A purchase of
// 10 caps, 3 of them sold, is cancelled by its mark: its batch brings nothing and the sale waits on no batch,
// 0 and 0. Corrected to strips of 25, the parts' batch and the caps hold -4 packs and -100 units, the
// cancelled batch 0 and 0, as the stored draws give them (the parts' batch was counted as bringing its 4
// packs in the new strips and stayed at -24 units). The stock correction then draws the sale of 13/04 again,
// on nothing, since neither batch brought any cap: 0 everywhere.
TEST_F(ItemRules, StripSizeCountsNothingOfABatchThatBroughtNothing) {
    const int cap = books.item("Cap", {{"boxsize", 6}}), kit = books.item("Kit");
    db.insert("itemformula", {{"f_item_code", kit}, {"f_qty", 1}, {"r_item_code", cap}, {"r_qty", 2}});
    const int party = books.customer("Asha"), veda = books.supplier("Veda");
    books.purchase(veda, "2025-04-10").line(kit, 5, "20.00").save();
    const auto bill = books.sale(party, "2025-04-12").set("sale_type", 'B').line(kit, 3, "30.00").save();
    const int header = db.insert("return1", {{"salepur", 'J'},
                                             {"with_bill", 'Y'},
                                             {"order_no", bill.key},
                                             {"date", QDate(2025, 4, 12)},
                                             {"ledcode", party}});
    stock::SaleReturnRow line;
    static_cast<stock::WorkRow&>(line) = {
        .source = stock::LineSource::History, .item_code = kit, .quantity = 2, .rate = 30};
    stock::sr_br_save::add_record(
        stock::ReturnEntry{company.year(),
                           db.value<rows::Return1>("SELECT * FROM return1 WHERE return_no = ?", {header}),
                           true},
        line, 'R', SaleType::BreakUp);
    const int parts =
        db.value<int>("SELECT p_rec_no FROM purch1 WHERE rec_type = 'J' AND item_code = ?", {cap});
    books.sale(party, "2025-04-13").line(cap, 4, "9.00").from(parts).save();
    cor_strip_size(db, cap, 6);
    const auto bought = books.purchase(veda, "2025-04-14").line(cap, 10, "4.00").save();
    books.sale(party, "2025-04-15").line(cap, 3, "9.00").from(bought.lines[0]).save();
    books.cancel_by_its_mark(bill);
    books.cancel_by_its_mark(bought);
    const auto figures = [&] {
        std::vector<QString> all;
        for (const char* sql :
             {"SELECT CONCAT_WS(' ', rec_type, boxsize, ROUND(stock, 4), ROUND(stock1, 3)) FROM purch1 "
              "WHERE item_code = (SELECT item_code FROM product1 WHERE item_name = 'Cap') "
              "ORDER BY p_rec_no",
              "SELECT CONCAT_WS(' ', 'item', ROUND(stock_qnt, 4), ROUND(stock1_qnt, 3)) FROM "
              "product1 WHERE item_name = 'Cap'"})
            for (QString& row : texts(sql))
                all.push_back(std::move(row));
        return all;
    };
    ASSERT_THAT(figures(), ElementsAre("J 6 -4.0000 -24.000", " 6 0.0000 0.000", "item -4.0000 -24.000"));

    cor_strip_size(db, cap, 25);

    EXPECT_THAT(figures(), ElementsAre("J 25 -4.0000 -100.000", " 25 0.0000 0.000", "item -4.0000 -100.000"));
    EXPECT_THAT(samples::stock_faults(db), IsEmpty());
    for (const bool afresh : {false, true}) {
        stock::cor_stk(company.year(), {.lregen = afresh, .items = {cap}});
        EXPECT_THAT(figures(), ElementsAre("J 25 0.0000 0.000", " 25 0.0000 0.000", "item 0.0000 0.000"))
            << afresh;
    }
}

TEST_F(ItemRules, MergeMovesEveryLineSoThatTheSourceCanBeDeleted) {
    const int source = books.item("Zink"), target = books.item("Zinc");
    const int party = books.customer("Asha");
    books.purchase(books.supplier("Veda"), "2025-04-02").line(source, 50, "8.00").save();
    books.sale(party, "2025-04-04").line(source, 3, "20.00").save();
    books.sale_return(party, "2025-04-06").line(source, 1, "20.00").save();
    db.insert("l_y_stk", {{"item_code", source}});
    EXPECT_FALSE(delete_item(db, source));

    fail_each_statement(db, [&] { merge_items(db, source, target); });

    for (const std::string table : {"c_order1", "bsales1", "purch1", "bpurch1", "return2", "l_y_stk"})
        EXPECT_THAT(db.all<int>("SELECT DISTINCT item_code FROM " + table), ElementsAre(target)) << table;
    fail_each_statement(db, [&] { delete_item(db, source); });
    EXPECT_THAT(texts("SELECT item_name FROM product1 WHERE item_name = 'Zink'"), IsEmpty());
}

/// A merged item's stock goes with its lines: its batches, the sales of it that found no batch and its
/// broken goods. Zink: 50 bought, 3 sold, 4 sold on no batch (counted in stock), 2 broken from the batch and
/// 1 that came back broken, so 41 in stock and 3 broken; Zinc: 5 bought. Merged, Zinc holds 46 and 3 broken
/// and Zink nothing, as a stock rebuild makes them (Zinc had 50 and Zink −4 and the 3 broken).
TEST_F(ItemRules, MergeTakesTheSourcesStockToTheTarget) {
    db.exec("UPDATE ac_dbf SET adj_est_sl_pur = 'Y'");
    const int source = books.item("Zink", {{"boxsize", 10}}), target = books.item("Zinc", {{"boxsize", 10}});
    const int party = books.customer("Asha");
    const int batch =
        books.purchase(books.supplier("Veda"), "2025-04-02").line(source, 50, "8.00").save().lines[0];
    books.purchase(books.supplier("Veda"), "2025-04-02").line(target, 5, "8.00").save();
    books.sale(party, "2025-04-04").line(source, 3, "20.00").from(batch).save();
    books.sale(party, "2025-04-05").line(source, 4, "20.00").estimate().save();
    books.customer_breakage(party, "2025-04-06").line(source, 1, "20.00").save();
    books.self_breakage("2025-04-07").line(source, 2).from(batch).save();
    const auto totals = [&] {
        std::string figures = "item_name";
        for (const char* column : {"stock_qnt", "stock1_qnt", "case_stk", "brk_stock"})
            figures += std::string(", TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM ") + column + "))";
        return texts("SELECT CONCAT_WS(' ', " + figures +
                     ") FROM product1 WHERE grp_prod = 'P' ORDER BY item_name");
    };
    ASSERT_THAT(totals(), ElementsAre("Zinc 5 50 5 0", "Zink 41 410 41 3"));

    fail_each_statement(db, [&] { merge_items(db, source, target); });

    EXPECT_THAT(totals(), ElementsAre("Zinc 46 460 46 3", "Zink 0 0 0 0"));
    stock::cor_stk(company.year());
    EXPECT_THAT(totals(), ElementsAre("Zinc 46 460 46 3", "Zink 0 0 0 0"));
}

/// The source's stock by batch number goes to the target with its lines, as the known batches and the year's
/// carry read it. Kept by batch number: Zink bought 10 in W1 and sold 3 of them, Zinc bought 5 in W1 and 4 in
/// W2 (all at MRP 50); merged, Zinc holds W1 15 received and 3 gone out and W2 4 and none, and Zink nothing,
/// as a rebuild of both makes them. In other books the rows stand as the return savers wrote them: Zink's W1
/// 4 taken back and W3 5 with 1 gone out, Zinc's W1 10 with 3 gone out; merged, Zinc holds W1 14 and 3 and
/// W3 5 and 1.
TEST_F(ItemRules, MergeTakesTheSourcesStockByBatchNumberToTheTarget) {
    struct Case {
        const char* name;
        int method;
        std::vector<QString> merged;
    };
    for (const Case& c : {Case{"kept by batch number", -1, {"Zinc W1 15 3", "Zinc W2 4 0"}},
                          Case{"kept otherwise", 0, {"Zinc W1 14 3", "Zinc W3 5 1"}}}) {
        SCOPED_TRACE(c.name);
        TestCompany fresh;
        db::Connection& db = fresh.db();
        samples::Books books{db};
        db.exec("UPDATE ac_dbf SET stk_ded_mth = ?", {c.method});
        const int source = books.item("Zink"), target = books.item("Zinc");
        const int veda = books.supplier("Veda");
        const auto buy = [&](int item, int quantity, const char* batch) {
            return books.purchase(veda, "2025-04-02")
                .line(item, quantity, "8.00")
                .batch(batch, "122027", 50)
                .save()
                .lines[0];
        };
        if (c.method == stock::batch_wise_stock) {
            const int sold_from = buy(source, 10, "W1");
            buy(target, 5, "W1");
            buy(target, 4, "W2");
            books.sale(books.customer("Asha"), "2025-04-04").line(source, 3, "20.00").from(sold_from).save();
            stock::cor_stk(fresh.year());
        } else {
            for (const auto& [item, batch, came_in, went_out] :
                 {std::tuple{source, "W1", 4, 0}, {source, "W3", 5, 1}, {target, "W1", 10, 3}})
                db.insert("batch_stock", {{"item_code", item},
                                          {"batch", batch},
                                          {"mrp", 50},
                                          {"rcvd_qnt", came_in},
                                          {"sale_qnt", went_out}});
        }

        fail_each_statement(db, [&] { merge_items(db, source, target); });

        EXPECT_EQ(db.all<QString>("SELECT CONCAT_WS(' ', i.item_name, b.batch, ROUND(b.rcvd_qnt), "
                                  "ROUND(b.sale_qnt)) FROM batch_stock b JOIN product1 i USING (item_code) "
                                  "ORDER BY i.item_name, b.batch"),
                  c.merged);
    }
}

// The goods that a godown move or a conversion took from the source's batches go with those batches: Zink's
// 50, of which 10 moved to the annexe and 3 went into Iron, become Zinc's, and correcting each item's stock
// after the merge, as the merge leaves it to, gives Zinc 47 with 10 in the annexe and Zink nothing. (The
// move and the conversion stayed with Zink, so Zinc's correction drew neither: 50, none in the annexe.) Their
// draws still fit their batches, so the merge marks no stock correction for the next opening.
TEST_F(ItemRules, MergeTakesTheSourcesGodownMovesAndConversionsWithItsBatches) {
    const int source = books.item("Zink"), target = books.item("Zinc"), other = books.item("Iron");
    const int batch =
        books.purchase(books.supplier("Veda"), "2025-04-02").line(source, 50, "8.00").save().lines[0];
    const int annexe = books.godown("Annexe");
    books.transfer(annexe, "2025-04-03").line(source, 10).from(batch).save();
    books.conversion("2025-04-04").line(source, 3).from(batch).line(other, 3, "9.00").produced().save();

    merge_items(db, source, target);
    EXPECT_EQ(db.value<int>("SELECT correct_stock FROM schema_version"), 0);
    for (const int item : {source, target})
        stock::cor_stk(company.year(), {.lregen = true, .items = {item}});

    EXPECT_THAT(db.all<QString>("SELECT CONCAT_WS(' ', item_name, ROUND(stock_qnt)) FROM product1 "
                                "WHERE item_code IN (?, ?) ORDER BY item_name",
                                {source, target}),
                ElementsAre("Zinc 47", "Zink 0"));
    EXPECT_THAT(texts("SELECT ROUND(stock) FROM purch1 WHERE rec_type = 'T'"), ElementsAre("10"));
}

// Goods that a customer brought back on a line without a batch of its own, naming the sale line, stand in the
// batches that the line drew on, and take the new strips there as the batch's other goods do. Zinc in strips
// of 10: A 10 bought and 2 sold from it; brought back on such a line, 1 pack leaves A, once the stock is
// corrected, at 10 - 2 + 1 = 9 packs, 90 units, and 5 loose units at 8.5 packs, 85 units. In strips of 5 A
// holds 9 packs, 9 x 5 = 45 units, and 8.5 packs, 8 x 5 + 2.5 = 42.5 units, as a regenerate puts it.
TEST_F(ItemRules, StripSizeRescalesTheGoodsBroughtBackIntoTheBatchesOfTheirSale) {
    struct Case {
        const char* what;
        bool retail;
        int quantity;
        const char *corrected, *resized;
    };
    for (const Case& one : {Case{"a pack", false, 1, "9.000 90.000", "9.000 45.000"},
                            Case{"loose units", true, 5, "8.500 85.000", "8.500 42.500"}}) {
        SCOPED_TRACE(one.what);
        const int code = books.item(QString("Zinc ") + one.what, {{"boxsize", 10}});
        const int a = books.purchase(books.supplier("Veda"), "2025-04-02")
                          .line(code, 10, "8.00")
                          .batch("A", "122027", 50)
                          .save()
                          .lines[0];
        const int line = books.sale(books.customer("Asha"), "2025-04-05").line(code, 2, 12).save().lines[0];
        brought_back_into_the_sale(code, one.quantity, line, one.retail);
        stock::cor_stk(company.year(), {.lregen = true});
        const auto figures = [&] {
            return texts(
                "SELECT CONCAT_WS(' ', ROUND(stock, 3), ROUND(stock1, 3)) FROM purch1 WHERE p_rec_no = " +
                std::to_string(a) +
                " UNION ALL SELECT CONCAT_WS(' ', ROUND(stock_qnt, 3), ROUND(stock1_qnt, 3)) FROM "
                "product1 WHERE item_code = " +
                std::to_string(code));
        };
        ASSERT_THAT(figures(), ElementsAre(one.corrected, one.corrected));
        cor_strip_size(db, code, 5);
        EXPECT_THAT(figures(), ElementsAre(one.resized, one.resized));
        EXPECT_THAT(samples::stock_faults(db, {.unbatched_returns = true}), IsEmpty());
        stock::cor_stk(company.year(), {.lregen = true});
        EXPECT_THAT(figures(), ElementsAre(one.resized, one.resized)) << "as a regenerate puts it";
    }
}

// Another item's goods brought back on such a line stand in the item's batch where another program drew their
// sale on it, and take the new strips there too. Zinc in strips of 10: A 10 bought; iron in strips of 6: I 10
// bought and 1 sold, the draw moved onto A by a plain statement, and 1 brought back on a line naming the sale
// that keeps no batch of its own: once the stock is checked A holds 10 - 1 + 1 = 10 packs, 100 units, and in
// strips of 5 it holds 10 packs, 50 units.
TEST_F(ItemRules, StripSizeRescalesAnotherItemsGoodsBroughtBackIntoTheItemsBatch) {
    const int zinc = books.item("Zinc", {{"boxsize", 10}});
    const int iron = books.item("Iron", {{"boxsize", 6}});
    const int veda = books.supplier("Veda");
    const int a =
        books.purchase(veda, "2025-04-02").line(zinc, 10, "8.00").batch("A", "122027", 50).save().lines[0];
    books.purchase(veda, "2025-04-02").line(iron, 10, "8.00").batch("A", "122027", 50).save();
    const int line = books.sale(books.customer("Asha"), "2025-04-05").line(iron, 1, 12).save().lines[0];
    db.exec("UPDATE c_order3 SET p_rec_no = ? WHERE rec_type = 'S' AND s_rec_no = ?", {a, line});
    brought_back_into_the_sale(iron, 1, line);
    stock::cor_stk(company.year());
    const auto figures = [&] {
        return texts(
            "SELECT CONCAT_WS(' ', ROUND(stock, 3), ROUND(stock1, 3)) FROM purch1 WHERE p_rec_no = " +
            std::to_string(a));
    };
    ASSERT_THAT(figures(), ElementsAre("10.000 100.000"));
    cor_strip_size(db, zinc, 5);
    EXPECT_THAT(figures(), ElementsAre("10.000 50.000"));
    EXPECT_THAT(samples::stock_faults(db, {.unbatched_returns = true}), IsEmpty());
}

} // namespace
} // namespace masters
