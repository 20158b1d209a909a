/*
 * Takes the godown window through one long session: entry, a duplicate name, editing, moving stock
 * and deleting. The steps build on each other, since the place of the one purchased batch decides
 * which godown may be deleted at the end. godown_of_batch() tells where that batch lies after each
 * save.
 */
#include "masters/godowns/godowns.h"
#include "masters/godowns/ui/screens.h"
#include "samples/books.h"
#include "session/registry.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;

struct GodownWindow : WindowTest {
    GodownWindow() {
        add_godown_screens(screens);
        books.purchase(books.supplier("VEDA"), "2025-04-02").line("ZINC", 10, "80.00").save();
    }

    QStringList said() { return prompter.take_messages(); }
    // An inner join: as long as the batch carries the number of no existing godown, the query
    // finds no row.
    QString godown_of_batch() {
        return db.value<QString>("SELECT godown_nm FROM purch1 JOIN godown USING (godown_no)");
    }

    db::Connection& db = company.db();
    samples::Books books{db};
};

TEST_F(GodownWindow, GodownsAreTypedAndTheStockMovedOnlyWhenAsked) {
    open("GODOWN_ENT");
    EXPECT_EQ(text_of("lblHeading"), "GODOWN ENTRY ENTRY/EDITING");
    EXPECT_EQ(form().windowTitle(), "GODOWN ENTRY / EDITING");
    press("Enter Enter");
    EXPECT_THAT(said(), ElementsAre("Input Godown Name ! "));
    // The only godown takes the stock without a question.
    // The arrows move along the name.
    type("mn");
    // From the end of "mn", two steps left and one right put the cursor between the letters, so
    // typing "ai" makes "main".
    press("Left Left Right");
    type("ai\nm1\n");
    press("Down Alt+S");
    EXPECT_THAT(said(), ElementsAre("Saved"));
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT_WS('|', godown_nm, user_code, alow_sale, is_godown) FROM godown"),
        "MAIN|M1|N|Y");
    EXPECT_EQ(godown_of_batch(), "MAIN");

    prompter.answers = {Answer::no};
    type("shop\n");
    // A second godown brings up the question, and the answer no still saves the godown but leaves
    // the batch in MAIN.
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Move all Existing Stock to This Godown", "Saved"));
    EXPECT_EQ(godown_of_batch(), "MAIN");

    type("main\n");
    EXPECT_THAT(said(), ElementsAre("Duplicate Entry !"));
    press("Esc Alt+E");
    EXPECT_THAT(lines_of("lstName"), ElementsAre("M1|MAIN", "|SHOP"));
    const RegistryRow& bar = *window()->registry_row();
    EXPECT_EQ(bar.bar_caption(), "E-GODOWN ENTRY EDIT-" + QString::number(bar.xbar()));
    // The list shows the codes first, but the box finds a godown by its name.
    type("s\n");
    EXPECT_EQ(text_of("txtName"), "SHOP");
    prompter.answers = {Answer::yes};
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Move all Existing Stock to This Godown", "Updated"));
    EXPECT_EQ(godown_of_batch(), "SHOP");

    // The stock lies in SHOP now, so only MAIN may go.
    press("Enter Ctrl+T");
    EXPECT_THAT(said(), ElementsAre("Can't Be Deleted\nEntry Found !"));
    // Home goes to MAIN, the first line, which holds no stock any more and can be deleted after a
    // yes.
    press("Esc Home Enter");
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_THAT(said(), ElementsAre("DELETE\n\nMAIN"));
    EXPECT_EQ(count_godowns(db), 1);
}

} // namespace
} // namespace masters
