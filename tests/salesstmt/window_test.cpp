/*
 * Drives the statement window by its keyboard and mouse and reads back what its boxes, lists and
 * report show. The fixture registers the screens and saves one sale; a test adds its own rows,
 * opens a screen by its code, types criteria and presses Ctrl+Return to build the report. Esc in
 * the report leads back to the criteria. Tests that change a company setting by SQL call reload()
 * before open(), so that the window opens under the new setting.
 */
#include "support/windows/window_test.h"
#include "db/error.h"
#include "salesstmt/ui/screens.h"
#include "samples/books.h"

namespace {

using testing::ElementsAre;

/// Two makers with an item each, and sales of both in May.
struct StatementWindow : WindowTest {
    // Zinc belongs to Veda and iron to Abc Pharma, so a report narrowed to one maker shows one
    // product. The sale names no salesman and no branch, so a test that narrows by either must add
    // a sale of its own.
    StatementWindow() {
        salesstmt::add_screens(screens);
        books.sale(asha, "2025-05-06").line(zinc, 8, 30).line(iron, 3, 10).save();
    }

    /// The first cell of each line, the product's name.
    QStringList products() const {
        QStringList names;
        for (const QString& line : lines_of("grdReport"))
            names << line.section('|', 0, 0).trimmed();
        return names;
    }

    // Members are initialised in the order they are declared, and the codes below are made through
    // books, so books must stay first. The constructor's body runs after them all and can use
    // asha, zinc and iron.
    samples::Books books{company.db()};
    const int asha = books.customer("Asha Medicals");
    const int veda = books.company("Veda", {{"packsize", "VED"}});
    const int abc = books.company("Abc Pharma", {{"packsize", "ABC"}});
    const int zinc = books.item("Zinc", {{"under", veda}});
    const int iron = books.item("Iron", {{"under", abc}});
};

TEST_F(StatementWindow, ACompanyNamedInItsBoxNarrowsTheProductsAndComesBackTicked) {
    open("PROD_SL_STMT");
    type("01/04/25\t\t");
    EXPECT_EQ(text_of("txtLDate"), "30/04/25") << "the end of the month fills the empty second date";
    click("txtComp");
    type("VE\t");
    EXPECT_THAT(lines_of("grdProduct").size(), 1);
    press("Ctrl+Return");
    EXPECT_TRUE(shows("grdReport"));
    EXPECT_THAT(products(), ElementsAre()) << "April holds no sale";

    press("Escape");
    EXPECT_TRUE(shows("grdComp"));
    EXPECT_EQ(lines_of("grdComp").filter("Veda").size(), 1);
    // Only the dates change here. Iron was sold in May too, so Zinc alone in the report shows that
    // the choice of Veda outlived the trip to the report and back.
    click("txtSDate");
    type("01/05/25\t");
    press("Ctrl+Return");
    EXPECT_THAT(products(), ElementsAre("Zinc"));
}

TEST_F(StatementWindow, ARefusedStatementShowsTheServersMessageAndKeepsTheCriteria) {
    open("PROD_SL_STMT");
    // The saving of the options, and the sale lines.
    for (const char* refused : {"UPDATE oth_setting", "c_order1"}) {
        // The hook sees a statement's text before it runs and throws when the text contains the
        // refused words. In the second round the options are therefore saved, and the failure
        // comes at the reading of the sale lines.
        session.db().before_statement = [refused](std::string_view sql) {
            if (sql.find(refused) != std::string_view::npos)
                throw db::Error(1105, "Lost connection");
        };
        press("Ctrl+Return");
        // Cleared at once, so that the refusal covers the building of the report and nothing after
        // it.
        session.db().before_statement = {};
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Lost connection")) << refused;
        EXPECT_TRUE(shows("grdComp")) << refused;
        EXPECT_FALSE(shows("grdReport")) << refused;
    }
}

// The sl_type row gives the series box something to offer; its presence is asserted, since
// otherwise the focus check would not show that the box was passed over.
TEST_F(StatementWindow, TheAgentStatementShowsTheSalesmenAloneStraightAfterTheDates) {
    books.insert("sl_type", {{"ser_name", "A"}, {"ser_code", 1}});
    books.salesman("Ravi");
    open("SALE_SMR");
    EXPECT_TRUE(shows("grdRep"));
    EXPECT_FALSE(shows("grdComp"));
    EXPECT_FALSE(shows("ChkWithReturn"));
    ASSERT_TRUE(shows("cboBill_Ser"));
    type("01/05/25\n\n");
    EXPECT_EQ(focused(), "txtRep") << "the series stands between, but the salesmen come first";

    EXPECT_FALSE(shows("hotF12")) << "no tiles where salesmen are not asked for";
    press("F12");
    EXPECT_EQ(lines_of("grdRep").value(0), "x|Ravi") << "but their keys act";
}

} // namespace

namespace {

// Iron is in the fixture's sale as well, so the proof that the report is narrowed is that Zinc is
// missing.
TEST_F(StatementWindow, TheSalesmanTickedInTheSecondStepNarrowsTheSales) {
    company.db().exec("UPDATE ask_field SET ask_mr_name = 'Y'");
    const int ravi = books.salesman("Ravi");
    books.salesman("Mani");
    books.sale(asha, "2025-05-08").salesman(ravi).line(iron, 1, 10).save();
    reload();
    open("PROD_SL_STMT");
    type("01/05/25\t");
    press("Ctrl+Return");
    ASSERT_EQ(focused(), "txtRep");
    // Mani is listed first though saved after Ravi, so Down steps to Ravi and F12 ticks him. With
    // Mani ticked the report would be empty, as no sale names him.
    press("Down F12");
    press("Ctrl+Return");
    EXPECT_THAT(products(), ElementsAre("Iron")) << "the sale of Ravi alone";
    press("Escape");
    EXPECT_TRUE(shows("grdRep")) << "the salesmen stay in place of the other lists";
    EXPECT_EQ(lines_of("grdRep").filter("x|").size(), 0) << "the ticks start afresh";
}

TEST_F(StatementWindow, WhereSalesmenAreAskedTheFirstContinueOffersThemAndEscGoesBack) {
    company.db().exec("UPDATE ask_field SET ask_mr_name = 'Y'");
    books.salesman("Ravi");
    reload();
    open("PROD_SL_STMT");
    press("Ctrl+Return");
    EXPECT_TRUE(shows("grdRep"));
    EXPECT_FALSE(shows("grdComp"));
    EXPECT_FALSE(shows("ChkWithReturn"));
    EXPECT_FALSE(shows("grdReport")) << "nothing is built yet";
    press("Escape");
    EXPECT_TRUE(shows("grdComp"));
    EXPECT_TRUE(shows("grdArea"));
    EXPECT_FALSE(shows("grdRep"));
}

// F12, Ctrl+A and F5 name no list; they act on the products because txtProduct was clicked before.
// A list without ticks does not narrow the report, so both products return after F5.
TEST_F(StatementWindow, TheTilesActOnTheListLastEntered) {
    open("PROD_SL_STMT");
    type("01/05/25\t");
    click("txtProduct");
    press("F12");
    EXPECT_EQ(text_of("txtProduct"), "") << "F12 empties the box";
    press("Ctrl+Return");
    EXPECT_THAT(products(), ElementsAre("Iron")) << "the first product, ticked by F12";
    press("Escape");
    click("txtProduct");
    press("Ctrl+A");
    press("F5");
    press("Ctrl+Return");
    EXPECT_THAT(products(), ElementsAre("Iron", "Zinc")) << "Clear All leaves nothing chosen";
}

} // namespace

namespace {

// KO finds KOLLAM, and BINA STORES is listed through QUILON, the area under it. CITY CHEMISTS lies
// in PUNE and Asha Medicals was given no area, so both stay out.
TEST_F(StatementWindow, LeavingTheAreaBoxListsItsPartiesAndThoseOfTheAreasUnderIt) {
    const int kollam = books.city("KOLLAM");
    books.customer("BINA STORES", {{"city_code", books.city("QUILON", {{"under", kollam}})}});
    books.customer("CITY CHEMISTS", {{"city_code", books.city("PUNE")}});
    open("PROD_SL_STMT");
    click("txtArea");
    type("KO\t");
    // A line's first cell holds the tick, so the name is taken from the second.
    QStringList parties;
    for (const QString& line : lines_of("grdParty"))
        parties << line.section('|', 1, 1).trimmed();
    EXPECT_THAT(parties, ElementsAre("BINA STORES"));
}

} // namespace

namespace {

TEST_F(StatementWindow, AnotherMonthInTheFirstDateEmptiesTheSecondUntilItIsLeft) {
    open("PROD_SL_STMT");
    type("10/02/26\t");
    EXPECT_EQ(text_of("txtLDate"), "28/02/26");
    click("txtSDate");
    press("Home");
    type("150626");
    // An emptied date box can still hold its slashes and blanks, so these are removed before the
    // comparison.
    EXPECT_EQ(text_of("txtLDate").remove(' ').remove('/'), "") << "a month other than February";
    press("Tab");
    EXPECT_EQ(text_of("txtLDate"), "30/06/25");
}

} // namespace

namespace {

TEST_F(StatementWindow, EachModeShowsItsOwnListsAndOptions) {
    // The lists, then the options "With Goods Return ", "Without Tax :", "With Nil Sale", "With Self
    // Breakage", "With Free Col" and the date kind; 1 where the mode shows it.
    const struct {
        const char* code;
        const char* shown;
    } modes[] = {
        {"PROD_SL_STMT", "11110 111010"},  {"SALE_SMR", "00001 011000"},   {"PROD_CBRK_STMT", "11110 010100"},
        {"PROD_PUR_STMT", "01110 110011"}, {"LIST_ORDER", "01110 000000"},
    };
    // The order must match the digits in modes, and the empty name yields the blank between the
    // two groups. For SALE_SMR, "00001 011000" means grdRep, chkWithoutTAx and ChkWithNilQty
    // alone. Comparing the whole string lets one failure show every control that differs.
    const QStringList controls = {"grdArea",          "grdParty",       "grdComp",
                                  "grdProduct",       "grdRep",         "",
                                  "ChkWithReturn",    "chkWithoutTAx",  "ChkWithNilQty",
                                  "chkwithselfbreak", "ChkWithFreeCol", "CboReportOn"};
    for (const auto& mode : modes) {
        open(mode.code);
        QString seen;
        for (const QString& control : controls)
            seen += control.isEmpty() ? QChar(' ') : QChar(shows(control) ? '1' : '0');
        EXPECT_EQ(seen, QString(mode.shown)) << mode.code;
        EXPECT_FALSE(shows("ChkWithCustBrkReturn")) << mode.code;
        press("Escape"); // in the first date, Esc ends the window
    }
}

} // namespace

namespace {

// The added sale is the only one of branch 3. Down moves from All to NORTH, so the fixture's sale
// drops out and Zinc with it.
TEST_F(StatementWindow, TheSaleStatementOffersTheBranchesThatTheCompanyKeeps) {
    company.db().exec("UPDATE ac_dbf SET ask_branch = 'S'");
    books.insert("branch", {{"br_name", "NORTH"}, {"br_code", 3}});
    books.sale(asha, "2025-05-07").line(iron, 1, 10).branch(3).save();
    reload();
    open("PROD_CBRK_STMT");
    EXPECT_FALSE(shows("cboBranch")) << "the sale statement alone offers branches";
    press("Escape");
    open("PROD_SL_STMT");
    ASSERT_TRUE(shows("cboBranch"));
    EXPECT_EQ(text_of("cboBranch"), "All");
    type("01/05/25\t\t");
    EXPECT_EQ(focused(), "cboBranch") << "the branch stands after the second date";
    press("Down");
    EXPECT_EQ(focused(), "txtArea") << "a choice stepped with the arrows moves on";
    press("Ctrl+Return");
    EXPECT_THAT(products(), ElementsAre("Iron"));
}

// One key both changes the choice and moves the focus, so no Tab is pressed before the first date
// is expected.
TEST_F(StatementWindow, TheDateKindStepsOnToTheFirstDate) {
    open("PROD_PUR_STMT");
    ASSERT_EQ(focused(), "CboReportOn") << "the purchase statement opens on its date kind";
    press("Down");
    EXPECT_EQ(text_of("CboReportOn"), "Invoice Date");
    EXPECT_EQ(focused(), "txtSDate");
}

} // namespace

namespace {

// The makers stand by name, Abc Pharma before Veda, though Veda was saved first. The box repeats
// the name of the current row, which is how the test sees the row move.
TEST_F(StatementWindow, InAListsGridRightAndLeftStepAsDownAndUp) {
    open("PROD_SL_STMT");
    click_cell("grdComp", 0, 1);
    EXPECT_EQ(text_of("txtComp"), "Abc Pharma");
    press("Right");
    EXPECT_EQ(text_of("txtComp"), "Veda");
    press("Left");
    EXPECT_EQ(text_of("txtComp"), "Abc Pharma");
}

} // namespace
