/*
 * Tests item companies both through their save functions and through the COMP_ENT window.
 * Companies and items share the table product1, where under names the parent and under2 the second
 * group. The tests cover how far a second group is passed down, what a paired company receives,
 * what a failed save leaves behind and what goes along when a company is deleted.
 */
#include "masters/items/companies/companies.h"

#include "masters/items/ui/screens.h"
#include "samples/books.h"
#include "support/faults.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;

struct Companies : WindowTest {
    Companies() { add_item_screens(screens); }

    // Code 0 makes a new company. The null connection means no paired company, and false leaves
    // the second group alone.
    int add(const QString& name, int under = 0) { return save_company(db, nullptr, {0, name, under}, false); }
    std::vector<QString> names_where(const std::string& condition) {
        return db.all<QString>("SELECT item_name FROM product1 WHERE " + condition + " ORDER BY 1");
    }

    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(Companies, SecondGroupReachesTwoLevelsDown) {
    const int maker = add("A");
    const int division = add("B", maker);
    books.item("A1", {{"under", maker}});
    books.item("B1", {{"under", division}});
    books.item("C1", {{"under", add("C", division)}});

    fail_each_statement(db, [&] { save_company(db, nullptr, {maker, "A", 0, 7}, true); });
    // Without the flag the 9 is not written at all: A still shows up under 7 below.
    save_company(db, nullptr, {maker, "A", 0, 9}, false);
    // A1 and B are one level below A, B1 and C two. C1 is on the third level and keeps its own
    // group.
    EXPECT_THAT(names_where("under2 = 7"), ElementsAre("A", "A1", "B", "B1", "C"));
}

TEST_F(Companies, OnlyThoseMadeWhilePairedHaveTwins) {
    db::Connection& twin = company.add_company(2, session.context().period());
    // Starts the twin's codes at 501, so a parent code copied over unchanged would be noticed.
    twin.exec("ALTER TABLE product1 AUTO_INCREMENT = 501");
    const int older = add("OLDER");
    save_company(db, &twin, {older, "OLD"}, false);
    const int maker = save_company(db, &twin, {0, "MAKER", older}, false);
    const int division = save_company(db, &twin, {0, "DIV", maker}, false);
    save_company(db, &twin, {division, "DIVISION", maker, 7}, true);

    EXPECT_THAT(
        twin.all<QString>("SELECT CONCAT_WS('|', item_name, under, under2) FROM product1 ORDER BY item_code"),
        ElementsAre("MAKER|0|0", "DIVISION|501|0"));
}

TEST_F(Companies, FailedSaveWritesNothingInEitherCompany) {
    db::Connection& twin = company.add_company(2, session.context().period());
    const auto twins = [&] {
        return twin.all<QString>("SELECT CONCAT_WS('|', item_name, under) FROM product1 ORDER BY item_code");
    };
    const int maker = save_company(db, &twin, {0, "MAKER"}, false);
    const QString maker_twin = db.value<QString>("SELECT tag_id FROM product1 WHERE item_code = ?", {maker});

    // One record adds a division and the other renames its maker, so both ways of saving are
    // broken off at their statements.
    for (const CompanyRecord& record : {CompanyRecord{0, "DIV", maker, 7}, CompanyRecord{maker, "MAKERS"}}) {
        // Read afresh for each record, because the round before it ended with a save that went
        // through.
        const std::vector<QString> before = twins();
        fail_each_statement(
            db, [&] { save_company(db, &twin, record, true); },
            [&] { EXPECT_EQ(twins(), before) << record.item_name.toStdString(); });
    }
    EXPECT_THAT(twins(), ElementsAre("MAKERS|0", "DIV|" + maker_twin));
}

TEST_F(Companies, DeleteTakesUnusedItemsAlongAndQueuesThem) {
    const int maker = add("IDLE");
    const int item = books.item("IDLE 1", {{"under", maker}});
    books.item("DEEP", {{"under", add("IDLE DIV", maker)}});
    books.item("SOLD", {{"under", add("BUSY")}});
    books.purchase(books.supplier("VEDA"), "2025-04-02").line("SOLD", 1, "5.00").save();

    open("COMP_ENT");
    // Opens BUSY, the first in the list, whose item has been purchased, so the deletion is
    // refused.
    press("Alt+E Enter Ctrl+T Esc");
    prompter.answers = {Answer::yes};
    type("i\n");
    press("Ctrl+T");
    EXPECT_THAT(prompter.messages(),
                ElementsAre("Can't Be Deleted\nEntry Found !", "Products Found ! \nDelete Any Way ?"));
    // IDLE took its item and its division along; DEEP, an item of that division, stays.
    EXPECT_THAT(names_where("TRUE"), ElementsAre("BUSY", "DEEP", "SOLD"));
    // Only the deleted item is queued, not the two companies.
    EXPECT_THAT(db.all<int>("SELECT DISTINCT item_code FROM tproduct1 WHERE yes_deleted = 'Y'"),
                ElementsAre(item));
}

TEST_F(Companies, FormChecksItsFieldsAndCarriesGroupAndTicksOver) {
    db.exec("UPDATE ask_field SET ask_2nd_itemgrp = 'Y', tax_in_rt = 'Y'");
    db.exec("UPDATE ac_dbf SET ask_2nd_grp_in_comp_ent = 'Y', tax_o_free = 'N'");
    reload();
    db.insert("mfg", {{"ent_type", "G"}, {"mfg_name", "GENERIC"}, {"mfg_code", 70}});
    save_company(db, nullptr, {.item_name = "VEDA", .packsize = "VD"}, false);

    open("COMP_ENT");
    EXPECT_FALSE(find("txtCommission").isEnabled() || find("chkTaxInRate").isEnabled());
    // Answers in the order of the questions: the duplicate code is first refused and then kept,
    // the tax tick is confirmed and the last rate is declined, hence Y and N in the row below.
    prompter.answers = {Answer::no, Answer::yes, Answer::yes, Answer::no};
    type("\nveda care\nv\ng\n\nvd\n\n12.5\n \ny\n2+1\n\n");
    EXPECT_THAT(prompter.take_messages(),
                ElementsAre(" Can't Be Blank ", " Duplicate Code ! \nKeep it ?",
                            " Duplicate Code ! \nKeep it ?", "Are you sure about Tax Inclusive in Sale Rate",
                            "Are You Sure Last Rate For This Company?", "Saved"));
    // Only a name is typed, so whatever else the second row holds was carried over: group 70 and
    // the tax tick, but not parent, code, margin or 2+1.
    type("next");
    press("Alt+S");
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT_WS('|', item_name, under > 0, under2, packsize, margin_per, "
                        "tax_in_rt, last_rate, com_per) FROM product1 WHERE under2 > 0 ORDER BY item_code"),
        ElementsAre("VEDA CARE|1|70|VD|12.50|Y|N|2+1", "NEXT|0|70||0.00|Y|N|"));
}

TEST_F(Companies, OwnParentBecomesNone) {
    const int maker = add("MAKER", add("TOP"));
    db.exec("UPDATE product1 SET alias_name = 'ALIAS' WHERE item_code = ?", {maker});
    open("COMP_ENT");
    press("Alt+E Enter");
    EXPECT_EQ(text_of("txtUnder"), "TOP");
    // The newline moves on to the parent box, where m finds MAKER, the very company being edited.
    type("\nm");
    press("Alt+S");
    EXPECT_THAT(prompter.messages(),
                ElementsAre("Grouping Error ! ", "Saving With Duplicate Code", "Updated"));
    // The refused parent does not bring TOP back; the company is saved with none.
    EXPECT_EQ(read_company(db, maker).under, 0);
}

} // namespace
} // namespace masters
