/*
 * Drives the bill series window by key presses and checks what it shows, what it says and which
 * row ends up in sl_type. The fixture adds the screens, the bill formats and two companies; a test
 * then types a series in or stores one with save_series and edits it. said() hands over the
 * messages and empties the list, so an expectation covers what came up since the last call.
 */
#include "masters/bill_series/bill_series.h"
#include "masters/bill_series/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

namespace masters {
namespace {

using testing::ElementsAre;

struct BillSeriesWindow : WindowTest {
    BillSeriesWindow() {
        add_bill_series_screens(screens);
        for (const char* format : {"PLAIN", "QUOTE"})
            db.insert("bil_form", {{"for_name", format}, {"fld_name", "MCOMP_NAME"}});
        yogi = books.company("YOGI");
        // The alias gives ALPHA a second line in the company grid, so two companies show as three
        // lines: ALPHA, YOGI and ZED.
        alpha = books.company("ALPHA", {{"alias_name", "ZED"}});
        // Comes after the inserts above. A test that changes a setting later has to call it again
        // before it opens the window.
        reload();
    }

    QStringList said() { return prompter.take_messages(); }
    QString stored() {
        // CONCAT_WS drops NULL columns but keeps empty ones, so the three bars after PLAIN in the
        // expected row also show that tf_format and mrp_format are stored as empty text.
        return db.value<QString>("SELECT CONCAT_WS('|', ser_name, bill_no1, bill_no2, bill_no4, tax_format, "
                                 "rtl_format, tf_format, mrp_format, item_code) FROM sl_type");
    }

    // Must stay above books, which is built from it: members are initialised in the order of their
    // declaration.
    db::Connection& db = company.db();
    samples::Books books{db};
    int yogi = 0;
    int alpha = 0;
};

TEST_F(BillSeriesWindow, SeriesIsTypedWithItsCompaniesAndFormatsAndOpenedAgain) {
    open("BILL_SER_ENT");
    EXPECT_EQ(text_of("lblHeading"), "BILL SERIES ENTRY/EDITING");
    press("Enter");
    EXPECT_EQ(text_of("lblSerial"), "1");
    press("Enter");
    EXPECT_THAT(said(), ElementsAre("Input Bill Series Name"));
    type("a\n");
    // Y finds YOGI; F12 twice takes the choice back, and Enter chooses it again and goes on.
    EXPECT_TRUE(shows("hotF12"));
    EXPECT_FALSE(shows("LstSelComp"));
    type("y");
    press("F12 F12");
    // A line is the tick, a bar and the name; nothing before the bar means the second F12 has
    // undone the first.
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("|ALPHA", "|YOGI", "|ZED"));
    press("Enter");
    EXPECT_EQ(focused(), "TxtBill_no_T");
    EXPECT_FALSE(shows("hotF12"));
    EXPECT_EQ(text_of("txtComp"), " 1 Selected");
    EXPECT_THAT(lines_of("LstSelComp"), ElementsAre("1. YOGI"));
    // Back in the box, Down leaves it while nothing is searched; then F12 chooses ALPHA under its alias.
    press("Shift+Tab Down");
    EXPECT_EQ(focused(), "TxtBill_no_T");
    EXPECT_EQ(text_of("txtComp"), "YOGI");
    EXPECT_THAT(lines_of("LstSelComp"), ElementsAre("1. YOGI"));
    press("Shift+Tab");
    type("z");
    press("F12 Enter");
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("|ALPHA", "x|YOGI", "x|ZED"));
    EXPECT_EQ(text_of("txtComp"), " 2 Selected");
    EXPECT_THAT(lines_of("LstSelComp"), ElementsAre("1. YOGI", "2. ZED"));
    // A newline ends a box, so 12, 3 and 0 land in bill_no1, bill_no2 and bill_no4 of the row
    // checked below.
    type("12\n3\n0\n");
    // X begins no name and is dropped; the box takes the name found, whole.
    type("gsx");
    EXPECT_EQ(text_of("TxtTaxFormat"), "GS");
    EXPECT_FALSE(shows("cntSpel"));
    press("Down Enter");
    EXPECT_EQ(text_of("TxtTaxFormat"), "GST Invoice");
    // One letter is enough to find PLAIN, which goes to rtl_format; the remaining formats are left
    // blank.
    type("p\n\n");
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("Saved"));
    // ALPHA was ticked on its alias line, yet the row holds company codes, so the name it was
    // chosen by is not kept.
    EXPECT_EQ(stored(), "A|12|3|0|GST Invoice|PLAIN|||" + code_list({yogi, alpha}));
    EXPECT_EQ(text_of("lblSerial"), "2");
    // The next series starts with nothing chosen, and the list beside the box names none of the last.
    EXPECT_FALSE(shows("LstSelComp"));

    type("a\n");
    EXPECT_THAT(said(), ElementsAre("Duplicate Entry !"));
    press("Esc Alt+E Enter");
    EXPECT_EQ(text_of("txtName"), "A");
    EXPECT_EQ(text_of("TxtBill_no_T"), "12");
    EXPECT_EQ(text_of("TxtRtlFormat"), "PLAIN");
    EXPECT_FALSE(shows("lblSerial"));
    // ALPHA comes before its alias, so the stored code ticks ALPHA alone.
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("x|ALPHA", "x|YOGI", "|ZED"));
    EXPECT_THAT(lines_of("LstSelComp"), ElementsAre("1. ALPHA", "2. YOGI"));

    prompter.answers = {Answer::no};
    press("Ctrl+T");
    EXPECT_THAT(said(), ElementsAre("DELETE\n\nA"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 1);
    prompter.answers = {Answer::yes};
    press("Ctrl+T");
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 0);
    EXPECT_EQ(text_of("lblTot"), "0 Series");
}

TEST_F(BillSeriesWindow, SeriesThatDocumentsCarryIsKept) {
    const int code = save_series(db, nullptr, {.ser_name = "A"}, SeriesList::companies);
    books.sale(books.customer("ASHA"), "2025-04-10").line("ZINC", 1, "10.00").save();
    // The sale was saved without the series and is tied to it here. It is the only order, so the
    // update needs no condition.
    db.exec("UPDATE c_order SET ser_code = ?", {code});
    open("BILL_SER_ENT");
    press("Alt+E Enter Ctrl+T");
    // The refusal is the only message: the DELETE question is not asked for a series in use.
    EXPECT_THAT(said(), ElementsAre("Can't Be Deleted\nEntry Found !"));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 1);
}

TEST_F(BillSeriesWindow, SecondGroupModeKeepsTheCompanies) {
    const int creams = db.insert("mfg", {{"ent_type", "G"}, {"mfg_name", "CREAMS"}});
    save_series(db, nullptr, {.ser_name = "A", .chosen = {yogi}}, SeriesList::companies);
    // With the flag set, the same command lists the mfg groups after an empty line. The choice
    // goes to sec_grp, and the companies already in item_code must come through the save
    // untouched.
    open(Command{"BILL_SER_ENT", true});
    press("Alt+E Enter");
    EXPECT_THAT(lines_of("grdComp"), ElementsAre("|", "|CREAMS"));
    press("Tab");
    type("c");
    press("F12 Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT(item_code, '/', sec_grp) FROM sl_type"),
              code_list({yogi}) + "/" + code_list({creams}));
}

TEST_F(BillSeriesWindow, MrpFormatIsHiddenUnderGstAndKept) {
    db.exec("UPDATE oth_setting SET gst_mode = 'Y'");
    save_series(db, nullptr, {.ser_name = "A", .mrp_format = "PLAIN"}, SeriesList::companies);
    reload();
    open("BILL_SER_ENT");
    EXPECT_FALSE(shows("TxtMrpFormat"));
    // Saves without touching a field, so a hidden box that was written back as blank would lose
    // PLAIN here.
    press("Alt+E Enter Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT mrp_format FROM sl_type"), "PLAIN");
}

TEST_F(BillSeriesWindow, SeriesThatAnotherUserDeletedIsNotWrittenAndTheListComesBack) {
    save_series(db, nullptr, {.ser_name = "A"}, SeriesList::companies);
    save_series(db, nullptr, {.ser_name = "B"}, SeriesList::companies);
    open("BILL_SER_ENT");
    press("Alt+E Enter");
    EXPECT_EQ(text_of("txtName"), "A");
    // Stands in for the other user: the row goes while the window still has A open.
    db.exec("DELETE FROM sl_type WHERE ser_name = 'A'");
    press("Alt+S");
    EXPECT_THAT(said(), ElementsAre("This entry has been deleted by another user."));
    EXPECT_THAT(lines_of("lstName"), ElementsAre("B"));
    // Only B is left, so the save did not bring A back as a new row.
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 1);

    // The list still shows B from its last refresh, so this time the missing row has to be noticed
    // on opening and not on saving.
    db.exec("DELETE FROM sl_type");
    press("Enter");
    EXPECT_THAT(said(), ElementsAre("This entry has been deleted by another user."));
    EXPECT_EQ(db.value<int>("SELECT COUNT(*) FROM sl_type"), 0);
}

} // namespace
} // namespace masters
