/*
 * Checks the item lists that sale and purchase entry choose from. The Items tests build a list
 * with create_item_sale() or create_item_pur(), and keep a sale list current with upd_item_list(),
 * which works through a queue of changed items. The Products tests pass a freshly built sale list
 * to prepare_product_list(), which narrows it by stock, sale type, company, group, drug, series or
 * van load and gives it a caption. Expected texts join the names in list order, so a change of
 * order fails a test as well.
 */
#include "lookup_books.h"
#include "lookups/products.h"
#include "lookups/purchase_items.h"

namespace {

using namespace lookups;

struct Items : LookupBooks {
    static QString names(const auto& rows) {
        return listed(rows, [](const auto& row) { return row.item_name; });
    }
    // Updates the item and queues it in one step, since upd_item_list() learns from the queue
    // which items to read again.
    void change(int item, const db::Assignments& columns) {
        db.update("product1", columns, "item_code = ?", {item});
        queue_item_change(db, item);
    }
    // Takes the code as given, so that a profile can bear the same number as an item and the tests
    // can see the two kept apart.
    void profile_with_code(int code) {
        books.insert("mfg", {{"mfg_code", code}, {"ent_type", 'F'}, {"mfg_name", "Kit"}});
    }

    // Must stay above zinc: members are initialised in this order, and zinc is entered under this
    // company.
    const int veda = books.company("Veda", {{"packsize", "VD"}});
    const int zinc = books.item(
        "Zinc",
        {{"under", veda}, {"alias_name", "Zn"}, {"stock_qnt", 7}, {"barcode", "890"}, {"prod_code", "Z"}});
    const int balm = books.item("Balm", {{"alias_name", "Rub"}});
};

TEST_F(Items, TheSaleListAddsMovedStockToTheNameRowAlone) {
    profile_with_code(zinc);
    books.item("Old", {{"hidden", 'Y'}});
    change(zinc, {{"loc_code", books.city("A1")},
                  {"under2", mfg('G', "Tonics")},
                  {"type_code", mfg('C', "Tablet", "TB")},
                  {"idhsn", books.insert("hsn", {{"hsncode", "3004"}})}});
    // The moved stock of -2 goes to the row under the item's name, 7 - 2 = 5, while the alias row
    // keeps 7. Item 999 does not exist and adds no row.
    db.exec("INSERT INTO xtsl (item_code, stock_qnt) VALUES (?, -2), (999, 5)", {zinc});
    db.exec("UPDATE ac_dbf SET barcode = 'N'");

    const SaleItems items = create_item_sale(company.year());
    // Balm has no company, and its alias Rub gets no row here. Kit shares its code with Zinc and
    // still has its own row.
    ASSERT_EQ(names(items), "Zinc|Zn|Kit|Balm|Old");
    EXPECT_EQ(listed(items, [](const SaleItem& item) { return item.stock_qnt.text(); }), "5|7|0|0|0");
    const SaleItem& alias = items[1];
    EXPECT_EQ(QStringList({alias.uitem_name, alias.com_nm, alias.com_nm_cd, alias.rack, alias.sec_grp,
                           alias.cat_name, alias.prd_cate, alias.hsncode, alias.barcode})
                  .join('|'),
              "ZN|Veda|VD|A1|Tonics|Tablet|TB|3004|");
    // The barcode is listed only while the company works with barcodes; above, the same item
    // showed none.
    db.exec("UPDATE ac_dbf SET barcode = 'Y'");
    EXPECT_EQ(create_item_sale(company.year())[0].barcode, "890");
}

TEST_F(Items, ACompanyThatSellsPacksListsAndRefreshesEachPack) {
    // Each name and alias is listed once for each pack, with the pack's own price and stock. The
    // pack with the unknown code 999 is left out, and so is Balm, which has no packs.
    db.exec("UPDATE compinfo SET pack_master = 'Y'");
    db.exec("INSERT INTO prod_pack (idprod_pack, item_code, pack_code, sale_price, stock) "
            "VALUES (11, ?, ?, 40, 3), (12, ?, ?, 70, 4), (13, ?, 999, 1, 1)",
            {zinc, mfg('P', "30ml"), zinc, mfg('P', "60ml"), zinc});
    const auto pack = [](const SaleItem& row) {
        return QStringList{row.item_name, row.packsize, row.prod_code, row.rate1.text(), row.stock_qnt.text()}
            .join(' ');
    };
    SaleItems items = create_item_sale(company.year());
    EXPECT_EQ(listed(items, pack),
              "Zinc 30ml Z+11 40 3|Zinc 60ml Z+12 70 4|Zn 30ml Z+11 40 3|Zn 60ml Z+12 70 4");

    change(zinc, {{"item_name", "Zincum"}, {"alias_name", ""}});
    upd_item_list(company.year(), items);
    // Without an alias the two rows under the old one must go, which leaves one row for each of
    // the two packs.
    EXPECT_EQ(listed(items, pack), "Zincum 30ml Z+11 40 3|Zincum 60ml Z+12 70 4");
}

TEST_F(Items, TheQueueRefreshesNameAndAliasAndSparesAProfile) {
    profile_with_code(zinc);
    SaleItems items = create_item_sale(company.year());
    change(zinc, {{"item_name", "Zinc 20"}, {"alias_name", "Z20"}, {"rate1", 12}, {"stock_qnt", 99}});
    change(balm, {{"under", veda}, {"hidden", 'Y'}});
    queue_item_change(db, books.item("New"));
    upd_item_list(company.year(), items);
    ASSERT_EQ(names(items), "Zinc 20|Z20|Kit|Balm|Rub|New");
    EXPECT_EQ(items[1].rate1, 12);
    // The refresh brings in the new rate but leaves the listed stock alone: 7 stays, though the
    // item now has 99.
    EXPECT_EQ(items[1].stock_qnt, 7);
    EXPECT_EQ(items[3].hidden, 'Y');

    db.exec("DELETE FROM product1 WHERE item_code = ?", {zinc});
    // The flag queues the item as deleted. Both its rows go, while Kit, a profile with the same
    // code, stays.
    queue_item_change(db, zinc, true);
    upd_item_list(company.year(), items);
    EXPECT_EQ(names(items), "Kit|Balm|Rub|New");
}

TEST_F(Items, AChangeQueuedDuringARefreshWaitsForTheNextAndOtherCopiesKeepTheirs) {
    db::Connection other(db.endpoint(), db.database());
    const Year year = company.year();
    SaleItems items = create_item_sale(year);
    queue_item_change(other, balm);
    // Runs just before the refresh deletes what it has read from the queue, and slips in a second
    // change of the same item. The delete must spare that new entry, or the name Salve would never
    // reach the list. The hook does its work on the other connection, so its own statements do not
    // call it again.
    db.before_statement = [&](std::string_view sql) {
        if (!sql.starts_with("DELETE"))
            return;
        other.exec("UPDATE product1 SET item_name = 'Salve' WHERE item_code = ?", {balm});
        queue_item_change(other, balm);
    };
    upd_item_list(year, items);
    // Taken off before the second refresh, which would otherwise queue the item once more.
    db.before_statement = {};
    upd_item_list(year, items);

    EXPECT_EQ(names(items), "Zinc|Zn|Salve");
    // One entry is left, the one under the other connection's id; this connection's refresh does
    // not use up what is meant for another.
    EXPECT_THAT(db.all<std::int64_t>("SELECT conid FROM tproduct1"), testing::ElementsAre(other.id()));
}

TEST_F(Items, ThePurchaseListLeavesOutHiddenAndOrphanedItems) {
    const int tablet = mfg('C', "Tablet");
    change(zinc, {{"type_code", tablet}});
    books.item("Old", {{"hidden", 'Y'}});
    books.item("Orphan", {{"under", 999}});
    // Its parent is an item and not a company, so it counts as an orphan like the one under 999.
    // Balm has no parent at all and stays, with a blank company.
    books.item("Under an item", {{"under", balm}});
    books.item("Scooter", {{"prd_type", 'V'}, {"type_code", tablet}});

    const auto items = create_item_pur(db);
    EXPECT_EQ(names(items), "Zinc|Zn|Balm|Rub");
    EXPECT_EQ(listed(items, &PurchaseItem::comp_name), "Veda|Veda||");
    EXPECT_EQ(items[1].cat_name, "Tablet");
    const auto vehicles = create_item_pur(db, Goods::vehicles);
    ASSERT_EQ(names(vehicles), "Scooter");
    EXPECT_EQ(vehicles[0].cat_name, "");
}

struct Products : Items {
    // Clears the aliases so that each item gives one row and the expected names stay short.
    Products() { db.exec("UPDATE product1 SET alias_name = ''"); }

    ProductList prepared(const ProductRequest& request, Side side = Side::A) {
        // The sale list is built anew at each call, so direct updates show up without the queue.
        const Year year = company.year(side);
        return prepare_product_list(year, create_item_sale(year), request);
    }
    QString offered(const ProductRequest& request, Side side = Side::A) {
        const ProductList list = prepared(request, side);
        return list.caption + '=' + names(list.rows);
    }
};

TEST_F(Products, ASaleOffersWhatIsInStockOnItsSideAndInItsUnit) {
    db.exec("UPDATE compinfo SET stock_filt = 'Y', item_filt = 'N'");
    db.exec("UPDATE ask_field SET all_stk_sl = 'N'");
    profile_with_code(50);
    // 0.05 and 0.06 lie on the two sides of the limit below which loose stock counts as none:
    // retail drops Zinc and keeps Balm.
    change(zinc, {{"stock1_qnt", 0.05_d}});
    change(balm, {{"stock1_qnt", 0.06_d}, {"bstock_qnt", 1}});

    EXPECT_EQ(offered({.is_sale = true, .bill_level = 1}), "All Products=Kit|Zinc");
    EXPECT_EQ(offered({.is_sale = true, .bill_level = 1}, Side::B), "All Products=Kit|Balm");
    EXPECT_EQ(offered({.sale_type = SaleType::Retail, .is_sale = true, .bill_level = 1}),
              "All Products=Kit|Balm");
    EXPECT_EQ(offered({.is_sale = true, .bill_level = 2}), "All Products=Kit|Balm");
    EXPECT_EQ(offered({}), "All Products=Kit|Balm|Zinc");
    db.exec("UPDATE ask_field SET all_stk_sl = 'Y'");
    // With this setting level 2 goes by stock_qnt again, so Zinc with 7 replaces Balm, which has
    // stock in bstock_qnt alone.
    EXPECT_EQ(offered({.is_sale = true, .bill_level = 2}), "All Products=Kit|Zinc");
}

TEST_F(Products, MrpInvoicesTakeOnlyMrpItemsAndRetailRoundsLooseStock) {
    db.exec("UPDATE compinfo SET stock_filt = 'N', item_filt = 'Y'");
    change(zinc, {{"mrp_prod", 'Y'}, {"boxsize", 10}, {"stock1_qnt", 12.6_d}, {"bstock1_qn", 12.6_d}});

    // An ordinary retail sale leaves out MRP items and an MRP invoice takes nothing else; a job
    // card takes both.
    EXPECT_EQ(offered({.sale_type = SaleType::Retail, .is_sale = true}), "All Products=Balm");
    EXPECT_EQ(offered({.sale_type = SaleType::JobCard, .is_sale = true}), "All Products=Balm|Zinc");
    const auto rows = prepared({.sale_type = SaleType::Retail, .is_sale = true, .mrp_invoice = true}).rows;
    ASSERT_EQ(names(rows), "Zinc");
    // Loose stock is rounded to the nearest unit, 12.6 to 13, and o_stock1 keeps the exact figure.
    // The other side's stock is not rounded.
    EXPECT_EQ(rows[0].stock1_qnt, 13);
    EXPECT_EQ(rows[0].o_stock1, 12.6_d);
    EXPECT_EQ(rows[0].bstock1_qn, 12.6_d);
}

TEST_F(Products, GroupCompanyDrugAndSaleTypeNarrowTheList) {
    const int tonics = mfg('G', "Tonics");
    const int menthol = mfg('D', "Menthol");
    change(balm, {{"under2", tonics}, {"prd_type", 'D'}});
    books.insert("composition", {{"item_code", balm}, {"drug_code", menthol}});
    books.item("Old", {{"under", veda}, {"hidden", 'Y'}, {"prd_type", 'V'}});

    // The filters do not add up. A group wins over a company, and a company over a drug: Balm is
    // listed though it is not Veda's.
    EXPECT_EQ(offered({.group_code = tonics, .compcode = veda}), "Products of :Tonics=Balm");
    EXPECT_EQ(offered({.compcode = veda, .drug_code = menthol}), "Products of :Veda=Zinc");
    EXPECT_EQ(offered({.drug_code = menthol}), "All Products of : Menthol=Balm");
    // An unknown company gives an empty list and a caption without a name, not the whole list.
    EXPECT_EQ(offered({.compcode = 999}), "Products of :=");
    EXPECT_EQ(offered({.sale_type = SaleType::Vehicle, .with_hidden = true}), "All Products=Old");
    EXPECT_EQ(offered({.sale_type = SaleType::BreakUp}), "All Products=Balm");
}

TEST_F(Products, ASeriesReplacesTheChosenCompanyByItsOwnList) {
    // Veda takes in the companies directly under it and no deeper: Drops, under Veda Eye, belongs
    // to it, but Far, two steps down, does not.
    const int division = books.company("Veda Eye", {{"under", veda}});
    const int other = books.company("Other", {{"under", division}});
    books.item("Drops", {{"under", division}});
    books.item("Far", {{"under", other}});
    const auto series = [&](const char* name, const QString& list) {
        return books.insert("sl_type", {{"ser_name", name}, {"item_code", list}});
    };
    // A series keeps its list as codes of five characters each, here a company, an item and an
    // unknown code that is passed over.
    const int listing = series("AB", QString("%1%2  999").arg(veda, 5).arg(balm, 5));
    // This one holds the key of another series, four characters wide, and a sale to a salesman
    // takes its list from there.
    series("T", QString("%1").arg(listing, 4));
    series("GONE", "  999");
    series("NONE", "");

    EXPECT_EQ(offered({.series = {"AB"}, .compcode = other}), "Products of :Other=Balm|Drops|Zinc");
    EXPECT_EQ(offered({.sale_type = SaleType::ToSalesman, .series = {"T"}}), "All Products=Balm|Drops|Zinc");
    // NONE has an empty list of its own, so the list of the series given by key is used; at bill
    // level 2, below, it is not.
    EXPECT_EQ(offered({.series = {"NONE", 2, listing}}), "All Products=Balm|Drops|Zinc");
    EXPECT_EQ(offered({.bill_level = 2, .series = {"NONE", 2, listing}, .drug_code = 5}),
              "All Products=Balm|Drops|Far|Zinc");
    // A list that finds nothing leaves all products on offer. An unknown series leaves the chosen
    // company in force, and "A" does not match "AB".
    EXPECT_EQ(offered({.series = {"GONE"}, .compcode = other}), "Products of :Other=Balm|Drops|Far|Zinc");
    EXPECT_EQ(offered({.series = {"A"}, .compcode = other}), "Products of :Other=Far");
}

TEST_F(Products, AVanOffersItsLoadLessWhatWasSoldAndGivenFree) {
    const VanLoad van{
        7,
        {{7, 1, zinc, 40, 100, "", "20"}, {8, 2, zinc, 40, 10, "2"}, {9, 3, zinc, 40, 8, "7+1"}},
        {{1, 2}, {1, 3}, {1, 4}}};
    const auto [caption, rows] = prepared({.van = van});
    EXPECT_EQ(caption, "Van Products");
    ASSERT_EQ(names(rows), "Zinc");
    // Of the 100 loaded, 10 sold with 2 free and 8 more sold leave 80; the "7+1" is a deal, not a
    // quantity, and takes nothing off. At 20 to a case that is 4 cases. The link to 4 has no row
    // and changes nothing.
    EXPECT_EQ(rows[0].stock_qnt, 80);
    EXPECT_EQ(rows[0].bcase_stk, 4);
    EXPECT_EQ(rows[0].o_stock, 100);
    EXPECT_EQ(rows[0].p_rec_no, 40);
}

} // namespace
