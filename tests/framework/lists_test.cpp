/*
 * Works the pickers, tick lists and tick trees by key and click, and checks what is highlighted,
 * what is chosen and where the focus goes. The helpers of the fixture put the list under test
 * first on a form and a plain field called next after it, so that leaving the list can be seen by
 * the focus. Many tests run a series of keys in which a step starts from where the one before left
 * off, so the order of the steps matters.
 */
#include "db/connection.h"
#include "framework/branch_field.h"
#include "framework/picker.h"
#include "framework/tick_list.h"
#include "framework/tick_tree.h"
#include "tests/framework/blank_window.h"

namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

struct Lists : BlankWindow {
    template <class List, class... Rules>
    List& show_list(Rules... rules) {
        show([&](Form& form) {
            form.add(new List("list", rules...));
            form.add(new TextField("next", 5));
        });
        return find<List>("list");
    }

    Picker& show_picker(SearchRules rules = {}) {
        auto& picker = show_list<Picker>(rules);
        // Code 4 stands twice, as BOMBAY and as MUMBAI. Either name can be picked, but set_code(4)
        // shows MUMBAI, the row without the extra mark.
        picker.set_rows({{1, "AGRA"}, {2, "AJMER"}, {4, "BOMBAY", {}, true}, {3, "DELHI"}, {4, "MUMBAI"}});
        return picker;
    }

    TickList& show_places(const TickRules& rules) {
        auto& list = show_list<TickList>(rules);
        // The last number is the code a place lies under: ANDHERI under MUMBAI, and MUMBAI under
        // WEST.
        list.set_rows({{1, "ANDHERI", {}, 3}, {2, "DELHI"}, {3, "MUMBAI", {}, 4}, {4, "WEST"}});
        list.add_hot_keys(form());
        return list;
    }
};

TEST_F(Lists, ALetterThatContinuesNoNameIsDropped) {
    Picker& picker = show_picker({.unmatched = Unmatched::Warned});
    // AJMER continues "aj", but no name continues it with x, so the letter is dropped and the
    // warning shown. Backspace leaves "A", whose first name is AGRA.
    type("ajx");
    EXPECT_EQ(picker.text(), "AJ");
    EXPECT_TRUE(shows("cntSpel"));
    press("Backspace");
    EXPECT_FALSE(shows("cntSpel"));
    press("Enter");
    EXPECT_EQ(picker.text(), "AGRA");
    EXPECT_EQ(focused(), "next");
    EXPECT_FALSE(shows("listPopup"));
}

TEST_F(Lists, BranchesAreOfferedOnlyInACompanyThatKeepsThem) {
    session.db().exec("INSERT INTO branch (br_code, br_name) VALUES (7, 'SATARA'), (8, 'PUNE')");
    const BranchField unasked(session);
    EXPECT_EQ(unasked.count(), 0);
    EXPECT_EQ(unasked.code(), 0);

    session.db().exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    // The setting is stored in the company, so the session's master is made again before a field
    // is built that must see it.
    session.create_master();
    show([&](Form& form) { form.add(new BranchField(session)); });
    auto& branch = find<BranchField>("cboBranch");
    EXPECT_TRUE(shows("cboBranch"));
    EXPECT_EQ(branch.code(), 0);
    // Entry 0 stands for no branch and has code 0. PUNE comes first after it although SATARA was
    // inserted before it.
    branch.setCurrentIndex(1);
    EXPECT_EQ(branch.currentText(), "PUNE");
    EXPECT_EQ(branch.code(), 8);
}

TEST_F(Lists, ArrowsPageAndWrapAsTheRulesSay) {
    Picker& picker = show_picker({.page = 3, .wrap = true});
    QStringList names;
    for (const char* key : {"Up", "Down", "PgDown", "PgDown", "PgUp", "Left", "Home"}) {
        press(key);
        names << picker.text();
    }
    // From AGRA, Up wraps to the last row and Down back to the first. Pages do not wrap: three on
    // from DELHI stops at MUMBAI, and three back from there is AJMER.
    EXPECT_THAT(names, ElementsAre("MUMBAI", "AGRA", "DELHI", "MUMBAI", "AJMER", "AJMER", "AGRA"));
}

TEST_F(Lists, PgUpMayGoFurtherThanPgDownAndTheEndLeadsBackToTheTop) {
    Picker& picker = show_picker({.page = 2, .page_up = 3, .restart_at_end = true});
    QStringList names;
    for (const char* key : {"PgDown", "PgDown", "PgUp", "PgDown", "PgDown", "Up", "End", "Down"}) {
        press(key);
        names << picker.text();
    }
    // From DELHI a page of two would pass the end, so it starts again at AGRA. Up from AGRA stays,
    // since restart_at_end works downward and wrap is not set.
    EXPECT_THAT(names, ElementsAre("BOMBAY", "MUMBAI", "AJMER", "DELHI", "AGRA", "AGRA", "MUMBAI", "AGRA"));
}

TEST_F(Lists, APickerWhoseListHighlightsNothingStartsFromAnEnd) {
    Picker& picker = show_picker({.page = 3});
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {{"Down", "AGRA"}, {"Up", "MUMBAI"}, {"PgDown", "AGRA"}, {"PgUp", "MUMBAI"}, {"d", "DELHI"}};
    for (const auto& step : cases) {
        picker.list().clear_current();
        press(step.keys);
        ASSERT_NE(picker.row(), nullptr) << step.keys;
        EXPECT_EQ(picker.row()->name, step.text) << step.keys;
    }
    picker.list().clear_current();
    press("Backspace");
    EXPECT_EQ(picker.list().current(), nullptr);
    press("Enter");
    EXPECT_EQ(picker.code(), 0);
    EXPECT_EQ(focused(), "next");
}

TEST_F(Lists, APickerHoldsAnEntryOrNothing) {
    Picker& picker = show_picker();
    type("b\n");
    EXPECT_EQ(picker.text(), "BOMBAY");
    EXPECT_EQ(picker.code(), 4);
    picker.set_code(4);
    EXPECT_EQ(picker.text(), "MUMBAI");
    // Backspace clears the row that Up had highlighted, so Enter takes nothing and the code goes
    // back to 0.
    press("Up Backspace Enter");
    EXPECT_EQ(picker.code(), 0);

    press("Up");
    click_cell("listList", 3, 0);
    EXPECT_EQ(picker.code(), 3);
    EXPECT_EQ(focused(), "next");
    // The choice is kept by its code: 3 is now called NEW DELHI and the text follows. Once no row
    // has the code, the choice is dropped.
    picker.set_rows({{5, "BHOPAL"}, {3, "NEW DELHI"}});
    EXPECT_EQ(picker.text(), "NEW DELHI");
    picker.set_rows({{5, "BHOPAL"}});
    EXPECT_EQ(picker.code(), 0);
}

TEST_F(Lists, AFreeTextPickerKeepsWhatIsTypedAndItsListOnlyOffers) {
    show([&](Form& form) {
        form.add(new Picker("list"))->take_free_text(8);
        form.add(new TextField("next", 5));
    });
    auto& picker = find<Picker>("list");
    type("Pune Camp");
    EXPECT_EQ(picker.text(), "Pune Cam");
    EXPECT_FALSE(shows("listPopup"));
    picker.set_rows({{1, "AGRA"}, {2, "AJMER"}, {3, "DELHI"}, {4, "MUMBAI"}, {5, "pune"}});
    EXPECT_EQ(picker.text(), "Pune Cam");

    // The text left by one step is where the next begins: Esc keeps the DELHI taken just before
    // it. The letter p does not find "pune", written small, so it clears the highlight; Enter then
    // empties the text, while Down and Up start from the first and last row.
    const struct {
        const char* keys;
        const char* text;
    } offers[] = {{"Down Enter", "AJMER"},  {"d Enter", "DELHI"},   {"Esc", "DELHI"},
                  {"p Enter", ""},          {"Enter", "AGRA"},      {"d x Enter", ""},
                  {"p Down Enter", "AGRA"}, {"p Up Enter", "pune"}, {"x PgUp Enter", "pune"},
                  {"x m Enter", "MUMBAI"}};
    for (const auto& offer : offers) {
        picker.offer();
        EXPECT_TRUE(shows("listPopup"));
        press(offer.keys);
        EXPECT_EQ(picker.text(), offer.text) << offer.keys;
        EXPECT_FALSE(shows("listPopup")) << offer.keys;
        EXPECT_EQ(focused(), "list") << offer.keys;
    }
    // What is highlighted is what Enter takes: after a letter that begins no name, nothing.
    picker.offer();
    press("d p");
    EXPECT_EQ(picker.list().current(), nullptr);
    click_cell("listList", 3, 0);
    EXPECT_EQ(picker.text(), "MUMBAI");
    press("Enter");
    EXPECT_EQ(focused(), "next");
    EXPECT_EQ(picker.text(), "MUMBAI");
}

TEST_F(Lists, TicksFollowKeysAndClicks) {
    TickList& list = show_places({.nothing_ticked = NothingTicked::Current});
    // With nothing ticked, Current makes the highlighted row count as the choice. F12 then ticks
    // that row, so the click on DELHI adds to it.
    type("m");
    EXPECT_THAT(list.chosen(), ElementsAre(3));
    press("F12");
    click_cell("grdlist", 1, 0);
    EXPECT_THAT(list.chosen(), ElementsAre(2, 3));
    type("w");
    EXPECT_EQ(focused(), "txtlist");
    EXPECT_EQ(list.grid().current()->code, 4);
    press("Ctrl+A");
    EXPECT_EQ(list.ticked().size(), 4);
    press("F5");
    EXPECT_THAT(list.ticked(), IsEmpty());
}

TEST_F(Lists, LeavingTicksTheNameFoundAndWhatLiesUnderItIsChosen) {
    TickList& list = show_places({.tick_on_leave = true, .with_children = true});
    // Leaving with nothing typed ticks nothing. After "w" the tick falls on WEST, and MUMBAI and
    // ANDHERI are chosen through it, one under the other.
    press("Enter Up");
    EXPECT_THAT(list.chosen(), IsEmpty());
    type("w\n");
    EXPECT_EQ(text_of("txtlist"), "WEST");
    EXPECT_THAT(list.chosen(), ElementsAre(1, 3, 4));
}

TEST_F(Lists, ATickInATreeGoesDownwardAndCountsWhenTheTreeIsLeft) {
    auto& tree = show_list<TickTree>();
    tree.set_nodes({{32, "Debtors", {}, 0, true},
                    {31, "Creditors"},
                    {40, "City", {}, 32, true},
                    {41, "Makers", {}, 31, true},
                    {42, "North", {}, 40, true}});
    int changes = 0;
    tree.on_change([&] { ++changes; });
    // The nodes were given out of tree order and are shown with children below their parents. The
    // blanks are removed so that indentation does not enter the comparison.
    EXPECT_EQ(lines_of("listTree").join(',').remove(' '), "x|Debtors,x|City,x|North,|Creditors,x|Makers");

    // Space on City unticks North beneath it as well, but not Debtors above. The second Space
    // ticks both again, so the tree is left as it was found and no change is reported.
    press("Down Space");
    EXPECT_THAT(tree.ticked(), ElementsAre(32, 41));
    press("Space Enter");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(shows("listPopup"));

    press("Up");
    // The click unticks Debtors with City and North, which leaves Makers. The text and the change
    // listener hear of it when Tab leaves the tree.
    click_cell("listTree", 0, 0);
    EXPECT_EQ(tree.text(), "Debtors");
    press("Tab");
    EXPECT_EQ(tree.text(), "Makers");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(focused(), "next");
}

} // namespace
