/*
 * Drives the item entry window the way a user would, by keys and clicks, and then checks the
 * stored row, the messages, the focus and the texts on screen. The fixture seeds masters and
 * vouchers through the sample books, and a test opens the window only after its settings and items
 * are in place. Answers to questions are queued on the prompter before the key that raises the
 * question. The window works on the session's connection while the tests mostly read back through
 * the company's, so failures are injected on the former and their effects looked up on the latter.
 */
#include "framework/fields.h"
#include "lookups/refresh.h"
#include "masters/items/ui/item_window.h"
#include "masters/items/ui/screens.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ItemEntryWindow : WindowTest {
    ItemEntryWindow() { add_item_screens(screens); }

    // The settings text is raw SQL, so string values bring their own quotes, and without a WHERE
    // the update reaches each row of the table. Call it before opening the window, as the tests
    // here do.
    void set(const std::string& table, const std::string& settings) {
        db.exec("UPDATE " + table + " SET " + settings);
        reload();
    }
    void start_new() {
        open("PRODUCT_ENTRY");
        press("Alt+N");
    }
    void edit(int code) { open({"PRODUCT_ENTRY", QString::number(code)}); }
    // The queued no answers the offer to continue with opening stock, which follows a successful
    // save. It replaces answers still waiting, so queue nothing else before calling this.
    void save_and_stay() {
        prompter.answers = {Answer::no};
        press("Alt+S");
    }
    void go_to(const QString& field) {
        find(field).setFocus();
        settle();
    }
    // CONNECTION_ID() is the id of whichever connection runs the query. The count therefore has to
    // go through the session's connection; asked through db it could concern somebody else's
    // changes.
    int own_queued_changes() {
        return session.db().value<int>("SELECT COUNT(*) FROM tproduct1 WHERE conid = CONNECTION_ID()");
    }
    // Takes the highest code as the newest item, so it fits only right after a new item was saved,
    // not after an edit of an older one.
    rows::Product1 last_item() { return item_row(db, db.value<int>("SELECT MAX(item_code) FROM product1")); }
    QStringList listed_names() {
        QStringList names = lines_of("grdProdList");
        // Grid lines arrive with their cells joined by a bar; the reference lets the loop cut each
        // line down to its first cell in place.
        for (QString& line : names)
            line = line.section('|', 0, 0);
        return names;
    }

    // The order of these two fields matters: members are initialised as declared, and books is
    // built from db.
    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(ItemEntryWindow, ItemIsEnteredByKeysAndTheNextKeepsItsUnitAndTax) {
    books.company("PARK");
    const int paras = books.company("PARAS");
    // With 12 as the only slab left, the Down key further on cannot land on another slab.
    db.exec("DELETE FROM tax_slab WHERE tax_per <> 12");
    start_new();
    // PAR fits both companies, but no company continues with x, so the last letter is refused and
    // the text stays at PAR.
    type("Zinc 20\n10x10\nparx");
    EXPECT_EQ(text_of("txtgrp"), "PAR");
    EXPECT_TRUE(shows("cntSpel")) << "a company that is not among the masters is told";
    // The first Enter accepts the company found for PAR. PARAS sorts before PARK, so the row must
    // carry paras. S then finds STRIP, stored as unit 2, and 10 becomes the box size.
    type("\nS\n10\n");
    press("Enter Down Enter");
    EXPECT_EQ(focused(), "cmdSave");
    prompter.answers = {Answer::no};
    press("Enter");

    const rows::Product1 row = last_item();
    EXPECT_EQ(std::tie(row.item_name, row.packsize), std::tuple("Zinc 20", "10x10"));
    EXPECT_EQ(std::tie(row.under, row.unit_code1, row.boxsize, row.gst), std::tuple(paras, 2, 10, 12));
    EXPECT_EQ(std::tie(row.batch, row.stock, row.expiry, row.exp_type, row.serial_mth),
              std::tuple('Y', 'Y', 'Y', 'M', 1));
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Continue With Opening Stock Entry"));
    EXPECT_EQ(own_queued_changes(), 0) << "this copy has no list yet, so it reads the item with the list";
    EXPECT_EQ(lookups::rows_of(lookups::mslprdsl(session), row.item_code).size(), 1u);

    // The window has moved on to the next item here. The name stays in its field along with unit
    // and tax, while the pack size is emptied.
    EXPECT_EQ(focused(), "txtitem");
    EXPECT_EQ(text_of("txtitem"), "Zinc 20");
    EXPECT_EQ(text_of("txtpacksize"), "");
    EXPECT_EQ(text_of("cboUnit"), "STRIP");
    EXPECT_EQ(text_of("CboGst"), "12.00%");
}

TEST_F(ItemEntryWindow, ZeroRateAsksForItsTypeAndOpeningStockIsHandedOver) {
    start_new();
    type("Salt\n");
    go_to("CboGst");
    EXPECT_FALSE(shows("CboTaxType"));
    press("Enter");
    EXPECT_TRUE(shows("CboTaxType"));
    // End goes to the last tax type, which is stored as 3.
    press("End Enter");
    prompter.answers = {Answer::yes};
    press("Enter");

    EXPECT_EQ(last_item().tax_type, 3);
    // A fatal check, because the next lines index the first element. The yes to opening stock
    // shows up as a request for the purchase screen, recorded instead of shown.
    ASSERT_EQ(unbuilt.size(), 1u);
    EXPECT_EQ(unbuilt[0].screen, "frmPurch_entry");
    EXPECT_EQ(unbuilt[0].argument(2).text(), "X");
}

TEST_F(ItemEntryWindow, TypedCompanyCountsOnlyWithEnterButOneMovedToCountsAtOnce) {
    const int veda = books.company("VEDA");
    const int park = books.company("PARK");
    const int code = books.item("Zinc", {{"under", veda}});
    // Each round starts from the company the one before it saved, so the order of the pairs
    // matters. P finds PARK, but Tab leaves without taking it and VEDA stays; Up moves to PARK,
    // which counts without Enter; Down returns to VEDA even though Tab follows; Home with Enter
    // takes the blank first entry, stored as 0.
    for (const auto& [keys, under] :
         {std::pair{"P Tab", veda}, {"Up", park}, {"Down Tab", veda}, {"Home Enter", 0}}) {
        edit(code);
        go_to("txtgrp");
        press(keys);
        press("Alt+S");
        // A window opened for one item code closes once that item is saved, which is why each
        // round opens it again.
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(item_row(db, code).under, under) << keys;
    }

    edit(code);
    go_to("txtgrp");
    // Row 0 is the blank entry, so row 1 is PARK. The item has no company after the last round, so
    // finding park proves that the click alone chose it.
    click_cell("txtgrpList", 1, 0);
    EXPECT_EQ(focused(), "txtgrp");
    click("cmdSave");
    EXPECT_EQ(item_row(db, code).under, park);
}

TEST_F(ItemEntryWindow, ItemOfADeletedCompanyDoesNotSlipUnderThePreviousItems) {
    books.item("Iron", {{"under", books.company("VEDA")}});
    // No company has the code 999, so the window has no name to show for it.
    const int orphan = books.item("Zinc", {{"under", 999}});
    open("PRODUCT_ENTRY");
    // Iron is opened and left first so that VEDA is the company last shown. Zinc is then opened
    // and its company field passed with Enter. Had VEDA remained in the field, that Enter would
    // have moved Zinc under it; the expected result is 0.
    press("Alt+E Enter Alt+B Z Enter Enter Enter Enter");
    save_and_stay();
    EXPECT_EQ(item_row(db, orphan).under, 0);
}

TEST_F(ItemEntryWindow, ServiceIsEnteredUnderVat) {
    set("oth_setting", "gst_mode = 'N'");
    set("ask_field", "ask_prod_company = 'N', ask_serial = 'Y', ask_strip_size = 'N'");
    // Opened by name with its arguments, since the service variant is not reached through the
    // usual entry screen here. The S in the last place selects it, as H does for a homeopathy
    // item.
    screens.open({.session = session, .screen = "FRMitem", .arguments = {"N", "", "S"}});
    for (const char* hidden : {"txtpacksize", "CboGst", "ChkAskStock", "txtmaxstocku", "chkBatterySerial"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    // With the pack size hidden, Enter on the name goes straight to the company.
    type("Freight\n");
    EXPECT_EQ(focused(), "txtgrp");
    type("\n\n4\n12.5\n");
    EXPECT_EQ(focused(), "cmdSave");
    // The keys above reach the save button without stopping at the weight factor, so the test has
    // to go to that field itself.
    go_to("TxtWeightFactor");
    type("2500.5\n\n");

    const rows::Product1 row = last_item();
    EXPECT_EQ(std::tie(row.pur_ic, row.sl_ic2, row.weight_factor),
              std::tuple(4, Decimal("12.5"), Decimal("2500.5")));
}

TEST_F(ItemEntryWindow, ThirdUnitDiffersFromTheFirstAndTheDefaultIsAUnitThatTheItemHas) {
    set("ask_field", "ask_sec_unit = 'Y'");
    set("ac_dbf", "ask_third_unit = 'Y'");
    // The third unit repeats the first on purpose, so merely confirming it must be refused.
    const int code = books.item("Zinc", {{"unit_code1", 2}, {"unit_code2", 3}, {"unit_code3", 2}});
    edit(code);
    go_to("cboUnit3");
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Unit can't be same"));
    // C picks another third unit, and End picks the last default, which is now that third unit and
    // is stored by its place as 3.
    press("C Enter Enter End Alt+S");
    EXPECT_EQ(item_row(db, code).defa_unit, '3');

    edit(code);
    go_to("cboUnit3");
    // Home with Enter blanks the third unit. The stored default still pointed to it, so it has to
    // fall back to the first unit.
    press("Home Enter Alt+S");
    EXPECT_EQ(item_row(db, code).defa_unit, '1');
}

TEST_F(ItemEntryWindow, HomeopathyItemIsTaggedAndTickedByKeys) {
    set("ac_dbf", "tag_item = 'Y'");
    const int veda = books.company("VEDA"), base = books.item("Base");
    db.exec("INSERT INTO mfg (ent_type, mfg_name) VALUES ('S', '30C'), ('P', '10ML')");
    screens.open({.session = session, .screen = "FRMitem", .arguments = {"N", "", "H"}});
    // b finds Base as the tag item and is kept although Tab, not Enter, leaves the field; v then
    // finds VEDA.
    type("Arnica\nb\tv");
    press("F12 Enter Enter Enter Space Enter Space Alt+S");

    const rows::Product1 row = last_item();
    // The ticked entries are appended to the typed name: Arnica, then 30C, then 10ML.
    EXPECT_EQ(std::tie(row.item_name, row.under, row.tag_item), std::tuple("Arnica 30C 10ML", veda, base));
}

TEST_F(ItemEntryWindow, ClearingEmptiesTheItemsOwnFieldsAndKeepsTheRestForTheNext) {
    set("ac_dbf", "item_margin = 15");
    set("ask_field", "ask_prod_order = 'Y', ask_sec_unit = 'Y'");
    // The values differ from what a new item starts with, so a field that was wrongly kept or
    // wrongly cleared shows up below.
    books.item("Zinc", {{"boxsize", 10},
                        {"order_no", 4},
                        {"hidden", 'Y'},
                        {"special", 'Y'},
                        {"stock", 'N'},
                        {"ask_detail", 'Y'},
                        {"upc", "U9"},
                        {"com_per", "C2"},
                        {"margin_per", 7},
                        {"oth_chr_in_per", 3},
                        {"max_st_u", 5},
                        {"unit_code1", 2},
                        {"unit_code2", 3},
                        {"casesize", "10"}});
    // The item is picked from the list rather than opened by code, because the window must survive
    // the save for a new entry to follow.
    open("PRODUCT_ENTRY");
    press("Alt+E Enter");
    save_and_stay();
    press("Esc Alt+N");

    // The UPC names one product, like the barcode, so the next item must not offer it.
    for (const char* emptied :
         {"txtBoxsize", "TxtOrder_no", "TxtComm", "txtmaxstocku", "txtUnitRel", "TxtUpc"})
        EXPECT_EQ(text_of(emptied), "") << emptied;
    // The margin returns to the company's 15, not to the 7 of the item just edited, while the
    // other charge of 3 is carried over.
    EXPECT_EQ(text_of("txtMargin").trimmed(), "15.00");
    EXPECT_EQ(text_of("TxtOth_Charge").trimmed(), "3.00");
    EXPECT_EQ(text_of("cboUnit1"), "BOX");
    // Hidden and special were on and must now be off. The stock and detail boxes instead keep the
    // edited item's state, one off and one on.
    EXPECT_FALSE(find<QAbstractButton>("ChkHide").isChecked());
    EXPECT_FALSE(find<QAbstractButton>("ChkSpecial").isChecked());
    EXPECT_FALSE(find<QAbstractButton>("ChkAskStock").isChecked());
    EXPECT_TRUE(find<QAbstractButton>("chkItemDetail").isChecked());
}

TEST_F(ItemEntryWindow, SecondGroupCountsOnlyWithEnterAndAnEmptiedTagItemIsNone) {
    set("ac_dbf", "tag_item = 'Y'");
    set("ask_field", "ask_2nd_itemgrp = 'Y'");
    const int base = books.item("Base");
    const int generic = db.insert("mfg", {{"ent_type", 'G'}, {"mfg_name", "GENERIC"}});
    const int gold = db.insert("mfg", {{"ent_type", 'G'}, {"mfg_name", "GOLD"}});
    const int code = books.item("Zinc", {{"tag_item", base}, {"under2", generic}});
    // G alone would also fit GENERIC, the group already stored, so O is needed to reach GOLD.
    // Leaving with Tab discards what was found, Enter takes it, and Home with Enter takes the
    // blank entry. As above, each round builds on the last one's saved value.
    for (const auto& [keys, under2] :
         {std::pair{"G O Tab", generic}, {"G O Enter", gold}, {"Home Enter", 0}}) {
        edit(code);
        go_to("TxtGrp2");
        press(keys);
        go_to("txtTagItem");
        press("Backspace Tab Alt+S");
        EXPECT_EQ(item_row(db, code).under2, under2) << keys;
        EXPECT_EQ(item_row(db, code).tag_item, 0);
    }
}

TEST_F(ItemEntryWindow, SaveKeepsWhatTheFormCannotOffer) {
    const QString long_name = "A name that is longer than the company allows";
    // Values such as an unknown tag item or a name over the allowed length have no counterpart
    // among the choices. A save that rebuilt the row only from what the fields show would lose
    // them.
    const int code = books.item(long_name, {{"gst", 7},
                                            {"prd_type", 'V'},
                                            {"schedule", "H1"},
                                            {"tag_item", 999},
                                            {"alias_name", "HIDDEN"},
                                            {"tax_o_free", 'Y'},
                                            {"stock", 'N'},
                                            {"serial_mth", 0}});
    edit(code);
    go_to("CboGst");
    // The first Enter moves from the tax rate to the save button and the second presses it.
    press("Enter Enter");

    EXPECT_EQ(window(), nullptr);
    const rows::Product1 row = item_row(db, code);
    EXPECT_EQ(std::tie(row.item_name, row.schedule, row.alias_name), std::tuple(long_name, "H1", "HIDDEN"));
    EXPECT_EQ(std::tie(row.gst, row.prd_type, row.tag_item, row.tax_o_free, row.stock, row.serial_mth),
              std::tuple(7, 'V', 999, 'Y', 'N', 0));
}

TEST_F(ItemEntryWindow, ASaveBringsThisCopysItemListUpToDateAtOnce) {
    const int code = books.item("Zinc", {{"gst", 12}});
    const auto name_in_list = [&] {
        const auto rows = lookups::rows_of(lookups::mslprdsl(session), code);
        return rows.empty() ? QString() : rows.front().item_name.trimmed();
    };
    // More than a check of the start value: this first call loads the list, so the save afterwards
    // has a list to bring up to date. Without it the test would repeat the case of a copy that has
    // none yet.
    EXPECT_EQ(name_in_list(), "Zinc");
    edit(code);
    go_to("txtitem");
    press("Ctrl+A");
    type("Zinc Plus");
    go_to("CboGst");
    press("Enter Enter");

    EXPECT_EQ(item_row(db, code).item_name, "Zinc Plus");
    // No change of its own is left waiting, so the new name below comes from the save itself and
    // not from a later catch-up.
    EXPECT_EQ(own_queued_changes(), 0);
    EXPECT_EQ(name_in_list(), "Zinc Plus");
}

TEST_F(ItemEntryWindow, PercentagesKeepToTheirMask) {
    start_new();
    const char* const fields[] = {"txtMargin", "TxtOth_Charge"};
    for (const char* field : fields) {
        go_to(field);
        type("1308");
        // Three digits fit before the point, so the 8 of 1308 is dropped.
        EXPECT_EQ(text_of(field), "130") << field;
    }
    for (const char* field : fields) {
        go_to(field);
        type("999999.999");
        // The first three nines fill the whole part, the next three are dropped, the point is
        // accepted, and two of the three decimals remain. The 130 from the first loop is replaced,
        // not extended.
        EXPECT_EQ(text_of(field), "999.99") << field;
    }
}

TEST_F(ItemEntryWindow, NamesAndCodesAreCheckedOnLeaving) {
    set("ask_field", "force_dup_prdnm = 'Y', ask_prd_alias = 'Y', ask_prd_cd = 'Y', ask_prod_pack = 'N'");
    set("ac_dbf", "barcode = 'Y'");
    books.company("VEDA");
    const int code = books.item("Zinc", {{"alias_name", "ZN"}, {"prod_code", "Z1"}, {"barcode", "890"}});
    start_new();
    press("Delete Enter Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Empty not allowed..", "Must input item name"));

    prompter.answers = {Answer::cancel, Answer::ok, Answer::cancel, Answer::ok, Answer::no};
    // The name is compared with aliases too and without regard to case, so zn meets ZN. Cancel
    // keeps the focus on the name; the next Enter asks again and ok lets the duplicate through.
    type("zn\n");
    EXPECT_EQ(focused(), "txtitem");
    type("\nveda\n");
    EXPECT_EQ(focused(), "txtalias");
    press("Enter");
    // The proposed product code is the next item code, one above the only item there is.
    EXPECT_EQ(text_of("txtProdCode"), QString::number(code + 1));
    // A duplicate product code only gives a notice and the entry moves on, whereas a refused
    // duplicate barcode holds the focus.
    type("z1\n890\n");
    EXPECT_THAT(prompter.notices, ElementsAre("Duplicate Product"));
    EXPECT_EQ(focused(), "txtBarcode");
    EXPECT_EQ(prompter.take_messages().last(), "Duplicate Barcode !, Proceed");

    press("Backspace Backspace Backspace Enter Space Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Empty Barcode not Allowed"));
}

TEST_F(ItemEntryWindow, UnitsMayNotOverlapAndTheDefaultIsStoredByItsPlace) {
    set("ask_field", "ask_sec_unit = 'Y'");
    // A compound unit: a box, unit 3, made of 10 strips, unit 2.
    const int box_of_strips = db.insert("munit", {{"u_name", "3"}, {"prn_name", "2"}, {"qty", 10}});
    start_new();
    type("Zinc");
    go_to("cboUnit");
    press("B Down Down Enter");
    // Strip is already inside the compound first unit, so it counts as the same unit although the
    // two codes differ.
    find<ui::ChoiceField>("cboUnit1").set_value(2);
    press("Enter");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Both Unit can't be same"));
    type("C\n10x\n");
    EXPECT_THAT(prompter.notices, ElementsAre("Remove [X]"));
    // The relation is stated in strips, the smaller part of the compound unit, and the default
    // below is named the same way.
    EXPECT_EQ(text_of("lblWhere") + text_of("lblRel"), "1 CASE :STRIP");
    press("Backspace Enter");
    EXPECT_EQ(text_of("cbodefaunit"), "STRIP");
    save_and_stay();

    const rows::Product1 row = last_item();
    // The x had to go before the relation was accepted, so 10 is stored. The default goes in as 1,
    // the place of the first unit, not as a unit code.
    EXPECT_EQ(std::tie(row.unit_code1, row.unit_code2, row.casesize, row.defa_unit),
              std::tuple(box_of_strips, 4, "10", '1'));
}

TEST_F(ItemEntryWindow, UnitsThatEscOrTheMouseLeftUncheckedAreRefusedBySave) {
    set("ask_field", "ask_sec_unit = 'Y'");
    start_new();
    type("Zinc");
    go_to("cboUnit");
    type("S\nC\n10x\n");
    press("Esc Esc");
    EXPECT_EQ(focused(), "cmdBack");
    // Leaving the field by Enter already gave this notice once. Clearing it makes sure that the
    // next one comes from the save.
    prompter.notices.clear();
    press("Alt+S");
    EXPECT_THAT(prompter.notices, ElementsAre("Remove [X]"));
    EXPECT_EQ(focused(), "txtUnitRel");

    press("End Backspace");
    go_to("cboUnit1");
    // The value is set without Enter and the save is clicked, so the check on leaving the field by
    // key never runs and the save has to make it itself.
    find<ui::ChoiceField>("cboUnit1").set_value(2);
    click("cmdSave");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Both Unit can't be same"));
    EXPECT_EQ(focused(), "cboUnit1");
    EXPECT_FALSE(db.exists("SELECT 1 FROM product1 WHERE grp_prod = 'P'"));

    find<ui::ChoiceField>("cboUnit1").set_value(4);
    save_and_stay();
    const rows::Product1 row = last_item();
    EXPECT_EQ(std::tie(row.unit_code1, row.unit_code2, row.casesize), std::tuple(2, 4, "10"));
}

TEST_F(ItemEntryWindow, WorksWithoutUnitsAndTaxSlabsAndAsksGarmentsForAPack) {
    db.exec_script("DELETE FROM munit;\nDELETE FROM tax_slab;\n");
    const int pack = db.insert("mfg", {{"ent_type", 'P'}, {"mfg_name", "XL"}});
    set("compinfo", "pack_master = 'Y'");
    start_new();
    EXPECT_FALSE(shows("txtpacksize"));
    type("Shirt");
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Please select at Least One Packing"));
    // Space ticks the pack directly, so the refused save must have put the focus on the pack list.
    press("Space");
    save_and_stay();
    EXPECT_THAT(db.all<int>("SELECT pack_code FROM prod_pack"), ElementsAre(pack));
}

TEST_F(ItemEntryWindow, FailedSaveKeepsTheEntry) {
    start_new();
    type("Zinc");
    // Breaks the save in the middle, at the statement that clears the item's description. Neither
    // the item nor a queued change may remain, and the typed name must still be there for another
    // try.
    session.db().before_statement = [](std::string_view sql) {
        if (sql.starts_with("DELETE FROM narration"))
            throw db::Error(1, "disk full");
    };
    press("Alt+S");

    EXPECT_THAT(prompter.take_messages(), ElementsAre("disk full"));
    EXPECT_EQ(text_of("txtitem"), "Zinc");
    EXPECT_FALSE(db.exists("SELECT 1 FROM product1 UNION SELECT 1 FROM tproduct1"));
}

TEST_F(ItemEntryWindow, ItemIsNotOpenedUnlessAllOfItWasRead) {
    books.item("Zinc");
    open("PRODUCT_ENTRY");
    press("Alt+E");
    // The second function states what must hold after a failed statement: the list is still the
    // current form. The title after the call shows that the item opens once nothing fails.
    fail_each_statement(
        session.db(), [&] { press("Enter"); }, [&] { EXPECT_EQ(form().objectName(), "FRMITEMLIST"); });
    EXPECT_EQ(form().band().title().trimmed(), "PRODUCT EDITING");
}

TEST_F(ItemEntryWindow, DescriptionAndDrugsStayWithTheWindowUntilSaveOrBack) {
    set("ac_dbf", "ask_composition = 'Y'");
    const int drug = db.insert("mfg", {{"ent_type", 'D'}, {"mfg_name", "ZINC"}});
    // Replaces the composition screen by one that at once hands a drug to the window that called
    // it, as if the user had chosen it there.
    screens.add("FRMCOMPOSITION", [&](const dispatch::Opening& opening) {
        keep_drugs_of_new_item(opening.called_by, {{drug, "ZINC"}});
    });
    start_new();
    type("Given up");
    click("cmdComposition");
    EXPECT_THAT(lines_of("lstComposition"), ElementsAre("ZINC"));
    // Back gives the entry up. The name stays readable but locked, while the drugs must go, or
    // they would end up with the next item.
    press("Alt+B");
    EXPECT_EQ(focused(), "cmdNew");
    EXPECT_EQ(text_of("txtitem"), "Given up");
    EXPECT_FALSE(find("txtitem").isEnabled());
    EXPECT_EQ(form().band().title(), "PRODUCT ENTRY / EDITING");
    EXPECT_THAT(lines_of("lstComposition"), IsEmpty());
    press("Alt+N");

    type("Zinc");
    // The function runs while the description window is open, so its keys go there. Esc closes
    // that window and keeps the text.
    press("Ctrl+M", [&] {
        type("Keep dry\nShake well");
        press("Esc");
    });
    click("cmdComposition");
    EXPECT_EQ(focused(), "cmdSave");
    save_and_stay();
    // Exactly one row, tied to the saved item, shows that the drug of the abandoned entry was not
    // stored as well.
    EXPECT_THAT(db.all<int>("SELECT item_code FROM composition"), ElementsAre(last_item().item_code));
    EXPECT_THAT(db.all<QString>("SELECT narration FROM narration ORDER BY auto_id"),
                ElementsAre("Keep dry", "Shake well"));
}

TEST_F(ItemEntryWindow, ListIsNarrowedByTaxAndCompanyAndReturnsToTheEditedItem) {
    const int veda = books.company("VEDA");
    books.item("Zinc", {{"under", veda}, {"gst", 12}, {"alias_name", "AZINC"}});
    books.item("salt");
    open("PRODUCT_ENTRY");
    press("Alt+E");
    // An item with an alias has a line for each of its names, so two items make three lines, and
    // the count below counts lines. The order ignores case, with salt before Zinc.
    EXPECT_THAT(listed_names(), ElementsAre("AZINC", "salt", "Zinc"));
    EXPECT_EQ(text_of("lblCount"), "    3 Items");
    type("s\n");
    save_and_stay();
    EXPECT_EQ(text_of("txtitem"), "salt");
    press("PgDown");
    EXPECT_EQ(text_of("txtitem"), "AZINC");

    click("CmdZero_or_All");
    // Zinc is taxed at 12, so both of its lines disappear and only the untaxed salt stays.
    EXPECT_THAT(listed_names(), ElementsAre("salt"));
    press("F6");
    EXPECT_EQ(text_of("lblCount"), "    1 Companies");
    press("Enter");
    EXPECT_THAT(listed_names(), ElementsAre("AZINC", "Zinc"));
    press("Esc");
    EXPECT_EQ(focused(), "cmdNew");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ItemEntryWindow, LookUpSearchesCodesOrNamesAndLeavesTheEntryAsItWas) {
    set("ask_field", "ask_prd_cd = 'Y', prod_srch_on = 'C'");
    books.item("Iron", {{"prod_code", "B"}});
    books.item("Zinc", {{"prod_code", "A"}});
    start_new();
    type("Salt");
    press("F3");
    EXPECT_FALSE(shows("cmdOpen"));
    // The codes are sorted by themselves: A belongs to Zinc and B to Iron, the reverse of the
    // order by name that Tab switches to.
    EXPECT_THAT(listed_names(), ElementsAre("A", "B"));
    press("Tab");
    EXPECT_THAT(listed_names(), ElementsAre("Iron", "Zinc"));
    press("Esc");
    EXPECT_EQ(text_of("txtitem"), "Salt");
}

TEST_F(ItemEntryWindow, ItemDeletedFromALookUpLeavesTheEntryAsItWas) {
    books.item("Iron");
    books.item("Zinc");
    start_new();
    type("Salt");
    press("F3 Z");
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_THAT(listed_names(), ElementsAre("Iron"));
    // Deleting refreshes the list but must not turn the look-up into the editing list, where an
    // item could be opened over the unsaved entry.
    EXPECT_FALSE(shows("cmdOpen"));
    press("Esc");
    EXPECT_EQ(text_of("txtitem"), "Salt");
    EXPECT_TRUE(shows("cmdSave"));
}

TEST_F(ItemEntryWindow, UsedItemIsDeletedOnlyAfterAMerge) {
    const int twin = books.item("Cinc");
    books.item("Zinc");
    books.sale(books.customer("Asha"), "2025-04-04").line(twin, 3, "20.00").save();
    open("PRODUCT_ENTRY");
    // The cursor starts on Cinc, first by name and the one with a sale, so the deletion is
    // refused.
    press("Alt+E Ctrl+T");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Can't Be Deleted\nEntry Found !"));

    prompter.answers = {Answer::yes, Answer::yes};
    // The inner keys choose Zinc as the item to merge into. The first yes confirms that; the sale
    // then no longer holds Cinc, and the second yes lets it be deleted.
    press("Ctrl+M", [&] { press("Z Alt+O"); });
    press("Ctrl+T");
    EXPECT_THAT(prompter.take_messages(), ElementsAre("Sure To Change", "DELETE\n\nCinc"));
    EXPECT_THAT(listed_names(), ElementsAre("Zinc"));
}

TEST_F(ItemEntryWindow, OrderSettingStaysOpenUntilItIsSaved) {
    const int code = books.item("Zinc");
    open("PRODUCT_ENTRY");
    press("Alt+E Alt+T Space Enter Enter Up Enter");
    type("25\n");
    // After a failed attempt the panel must still be open with its values, since the attempt that
    // finally succeeds stores what was typed only once.
    fail_each_statement(
        session.db(), [&] { press("Enter"); }, [&] { EXPECT_TRUE(shows("cnrOrderSetting")); });

    const rows::Product1 row = item_row(db, code);
    EXPECT_EQ(std::tie(row.allow_order, row.order_if_nostock, row.show_stock_type, row.show_stock),
              std::tuple('Y', 'N', 'H', 25));
    EXPECT_FALSE(shows("cnrOrderSetting"));
}

TEST_F(ItemEntryWindow, CorrectionsAndTheSerialWarningConcernTheOpenItem) {
    set("ask_field", "ask_serial = 'Y'");
    const int code = books.item("Zinc", {{"boxsize", 10}});
    // 50 packs bought less 3 sold leaves 47, which is 470 pieces at the present box size of 10.
    books.purchase(books.supplier("Veda"), "2025-04-02").line(code, 50, "8.00").save();
    books.sale(books.customer("Asha"), "2025-04-04").line(code, 3, "20.00").save();
    edit(code);
    go_to("OptSerialStyle1");
    press("Right");
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre("Sale Found! Changing Serial Method Will Cause Stock Problem"));

    go_to("txtBoxsize");
    type("15");
    prompter.answers = {Answer::yes, Answer::yes};
    press("Ctrl+S");
    // The 47 packs left stay 47, in strips of 15 now; the stock correction then puts back a total lost.
    EXPECT_EQ(item_row(db, code).stock1_qnt, 47 * 15);
    // Wipes the stored stock behind the window's back, so the correction has to work the total out
    // again from the purchase and the sale.
    db.update("product1", {{"stock1_qnt", 0}}, "item_code = ?", {code});
    press("Ctrl+C");
    EXPECT_THAT(prompter.notices, testing::Contains("Done"));
    EXPECT_EQ(item_row(db, code).stock1_qnt, 47 * 15);
    press("Alt+S");
    // The warning did not block the change: Right chose the second method, and the save stores it
    // as 2.
    EXPECT_EQ(item_row(db, code).serial_mth, 2);
}

} // namespace
} // namespace masters
