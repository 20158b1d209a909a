#include "masters/items/discounts/party_settings.h"

#include "masters/items/ui/screens.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;

struct Discounts : WindowTest {
    Discounts() {
        db.exec("UPDATE ask_field SET ask_prod_pack = 'N'");
        reload();
        add_item_screens(screens);
    }

    void store(int party, int code, int value, const char* type) {
        db.insert("party_dis",
                  {{"ledcode", party}, {"item_code", code}, {"dis_per", value}, {"ent_type", type}});
    }
    std::vector<QString> stored(int party) {
        return db.all<QString>(
            "SELECT CONCAT_WS('|', item_name, d.ent_type, d.dis_per) FROM party_dis d "
            "JOIN product1 USING (item_code) WHERE d.ledcode = ? ORDER BY item_name, d.ent_type",
            {party});
    }
    Decimal flat(int party) {
        return db.value<Decimal>("SELECT dis_per FROM led_dbf WHERE ledcode = ?", {party});
    }

    db::Connection& db = company.db();
    samples::Books books{db};
    int asha = books.customer("ASHA", {{"address1", "MG ROAD"}, {"city_code", books.city("PUNE")}});
    int bela = books.customer("BELA");
    int veda = books.company("VEDA");
    int zinc = books.item("ZINC", {{"under", veda}, {"alias_name", "AZINC"}});
    int iron = books.item("IRON", {{"under", veda}});
    int balm = books.item("BALM", {{"under", books.company("YOGI")}});
};

TEST_F(Discounts, AllPartySaveMirrorsIntoItemsAndLeavesZeroMarks) {
    store(all_parties, iron, 0, "");
    store(all_parties, zinc, 4, "");
    store(all_parties, balm, 0, "");
    store(asha, veda, 9, "D");
    db.exec("UPDATE product1 SET s_disc = 4");
    PartySettings settings = read_party_settings(db, SettingKind::discount, all_parties,
                                                 lookups::create_item_sale(company.year()));
    settings.values[zinc] = 0;
    settings.values[balm] = 2;
    settings.values[veda] = 3;

    fail_each_statement(db, [&] { save_party_settings(db, settings); });
    EXPECT_THAT(stored(all_parties), ElementsAre("BALM||2.00", "IRON||0.00", "VEDA|D|3.00"));
    EXPECT_THAT(stored(asha), ElementsAre("VEDA|D|9.00"));
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(item_name, s_disc) FROM product1 WHERE s_disc <> 0 ORDER BY 1"),
        ElementsAre("BALM2.00", "VEDA3.00"));
}

TEST_F(Discounts, CopyReplacesDiscountsButNotRates) {
    store(asha, zinc, 5, "");
    store(asha, iron, 50, "R");
    store(bela, veda, 7, "D");
    store(bela, zinc, 60, "R");
    db.exec("UPDATE led_dbf SET dis_per = 2 WHERE ledcode = ?", {asha});

    EXPECT_FALSE(copy_discounts(db, asha, asha));
    fail_each_statement(db, [&] { copy_discounts(db, asha, bela); });
    EXPECT_THAT(stored(bela), ElementsAre("ZINC|D|5.00", "ZINC|R|60.00"));
    EXPECT_EQ(flat(bela), 2);

    open("DISC_SETTING");
    type("bela");
    press("Alt+C");
    type("asha\n");
    EXPECT_THAT(prompter.messages(), ElementsAre("Discount Copied \n From BELA\n To ASHA"));
    EXPECT_EQ(form().objectName(), "frmCriteria");
}

TEST_F(Discounts, TypedValuesAreSharedByAliasRowsAndSaved) {
    open("DISC_SETTING");
    type("asha\n");
    EXPECT_EQ(text_of("lblTitle"), "ASHA(MG ROAD, PUNE)");
    press("Shift+Tab");
    type("1.5\n3\t7.25\n");
    EXPECT_THAT(lines_of("grdProd"), ElementsAre("AZINC|7.25", "IRON|0.00", "ZINC|7.25"));
    press("Shift+Tab Enter Tab 9 Alt+S");
    EXPECT_THAT(stored(asha), ElementsAre("BALM|D|9.00", "VEDA|D|3.00", "ZINC|D|7.25"));
    EXPECT_EQ(flat(asha), Decimal("1.5"));

    press("Enter 8 Esc Enter");
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("VEDA|3.00", "YOGI|0.00"));
    press("Alt+C Alt+S");
    EXPECT_THAT(stored(asha), ElementsAre("BALM|D|9.00"));
}

TEST_F(Discounts, OpenCellIsKeptByAClickElsewhereAndAFailedSaveKeepsTheForm) {
    open("DISC_SETTING");
    type("asha\n\t7");
    click_cell("grdComp", 1, 0);
    EXPECT_THAT(lines_of("grdProd"), ElementsAre("BALM|0.00"));
    type("\t2");
    fail_each_statement(
        session.db(), [&] { click("cmdSave"); }, [&] { EXPECT_EQ(form().objectName(), "frmComp_Prod"); });
    EXPECT_THAT(stored(asha), ElementsAre("BALM|D|2.00", "ZINC|D|7.00"));
}

TEST_F(Discounts, LetterInAGridFindsARowAndLeavesItsValue) {
    store(asha, veda, 3, "D");
    open("DISC_SETTING");
    type("asha\ny4\n");
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("VEDA|3.00", "YOGI|4.00"));
}

TEST_F(Discounts, RatesStandBesideDiscounts) {
    store(asha, iron, 5, "D");
    open("RATE_SETTING");
    type("asha\n\t\n120.5");
    EXPECT_FALSE(shows("txtFixTo"));
    press("Alt+S");
    EXPECT_THAT(stored(asha), ElementsAre("IRON|D|5.00", "IRON|R|120.50"));
}

TEST_F(Discounts, PartyListWrapsAndRatesOfferOnlyWhatTheyNeed) {
    open("DISC_SETTING");
    press("Home Up");
    const QString last = text_of("txtParty");
    press("Down");
    EXPECT_NE(text_of("txtParty"), last);
    press("Up");
    EXPECT_EQ(text_of("txtParty"), last);
    press("Alt+A");
    EXPECT_EQ(text_of("lblTitle"), "All Party");
    EXPECT_FALSE(shows("txtFixTo"));
    EXPECT_TRUE(shows("cmdClear"));
    press("Esc Esc");
    EXPECT_EQ(window(), nullptr);

    open("RATE_SETTING");
    EXPECT_FALSE(shows("cmdAllParty"));
    EXPECT_FALSE(shows("cmdCopy"));
    type("asha\n");
    EXPECT_FALSE(shows("cmdClear"));
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("VEDA", "YOGI"));
}

} // namespace
} // namespace masters
