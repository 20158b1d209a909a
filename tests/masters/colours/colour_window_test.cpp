/*
 * Works the colour dialog with mouse and keyboard and checks when a pick reaches the tables, the
 * session and the open windows. Answers for the colour and file dialogs are queued in prompter
 * beforehand, and it records what was asked, so a test can check the starting colour or the file
 * filter. A pick stays in the dialog until Alt+S; a save that succeeds updates the session's
 * colours and sends colours_changed, which the fixture counts in repaints.
 */
#include "masters/colours/ui/screens.h"
#include "session/colours.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>

namespace masters {
namespace {

struct ColourWindow : WindowTest {
    ColourWindow() {
        add_colour_screens(screens);
        db.exec("UPDATE back_color SET lst_sale = 255");
        db.exec("UPDATE rpt_back_color SET frm_stk_stmt = 65280");
        db.exec("UPDATE ask_field SET button_style = 5, cmd_grad_mode = -1");
        reload();
        // Connected after reload(), so the count covers only what the test itself sets off. With
        // the fixture as context object, the connection ends together with it.
        QObject::connect(&session, &Session::colours_changed, this, [this] { ++repaints; });
    }

    db::Connection& db = company.db();
    int repaints = 0;
};

TEST_F(ColourWindow, PicksAreStoredOnlyBySaveAndReachTheOpenWindows) {
    open("MAIN_COLOR");
    // It holds the keyboard and the mouse until it ends.
    EXPECT_EQ(QApplication::activeModalWidget(), window());
    EXPECT_EQ(find<QSpinBox>("spnGradMode").value(), -1);
    // The stored style 5 matches no entry of the box, so none is selected. The save below still
    // has to leave 5 in the table and not the index -1.
    EXPECT_EQ(find<QComboBox>("CboButtonStyle").currentIndex(), -1);

    // The keyboard reaches the swatches: Space on the first one asks for its colour.
    EXPECT_EQ(focused(), "shpBk_lst_sale");
    prompter.colours = {std::nullopt};
    press("Space");
    // A cancelled dialog keeps the colour; the dialog starts from the stored colour, also after a pick.
    prompter.colours = {16711680, std::nullopt};
    click("shpBk_lst_sale");
    click("shpBk_lst_sale");
    // Space and the two clicks ask three times. The third question starts from 255 although the
    // second was answered with 16711680, and cancelling it leaves that pick in place for the save.
    EXPECT_EQ(prompter.colours_asked, (std::vector<int>{255, 255, 255}));
    // Black is refused on a statement page.
    prompter.colours = {0};
    auto& pages = find<QTabWidget>("PgfColor");
    // The five statement pages come last, so they are counted from the end: minus 5 is the stock
    // statement, minus 3 the sale statement.
    pages.setCurrentIndex(pages.count() - 5);
    click("shpRptBk_frm_stk_stmt");
    // The label swatch of the sale statement shows its colour and offers no picker.
    pages.setCurrentIndex(pages.count() - 3);
    click("shpRptFr_label_sale_reg");
    // Three questions from before and the one answered with black; the click on the label swatch
    // added none.
    EXPECT_EQ(prompter.colours_asked.size(), 4U);
    EXPECT_EQ(db.value<int>("SELECT lst_sale FROM back_color"), 255);

    press("Alt+S");
    // The three tables are joined without a condition, which gives one line as long as each holds
    // one row. The 65280 shows that the refused black was not stored.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', b.lst_sale, r.frm_stk_stmt, a.button_style) "
                                "FROM back_color b, rpt_back_color r, ask_field a"),
              "16711680|65280|5");
    EXPECT_EQ(session.colours().back.lst_sale, 16711680);
    // One save sends one signal, however many tables it writes.
    EXPECT_EQ(repaints, 1);
    // From the save on, the dialog starts from the saved colour; black is a colour like any other here.
    prompter.colours = {0};
    pages.setCurrentIndex(0);
    click("shpBk_lst_sale");
    EXPECT_EQ(prompter.colours_asked.back(), 16711680);
    press("Alt+S");
    EXPECT_EQ(db.value<int>("SELECT lst_sale FROM back_color"), 0);
    EXPECT_NE(window(), nullptr);
    press("Esc");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ColourWindow, TheKeyboardTurnsThroughEveryPageTheVoucherKindsIncluded) {
    open("MAIN_COLOR");
    auto& pages = find<QTabWidget>("PgfColor");
    auto& vouchers = find<QTabWidget>("pgfVouchar");
    // Going back from the first page wraps round to the last.
    press("Ctrl+PgUp");
    EXPECT_EQ(pages.tabText(pages.currentIndex()), "Final A/c");
    EXPECT_EQ(focused(), "shpRptBk_frm_tbal");
    // From Final A/c the four steps lead to Sale, Purchase, A/c Head and Vouchar, where the first
    // voucher kind opens.
    press("Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown");
    EXPECT_EQ(pages.tabText(pages.currentIndex()), "Vouchar");
    EXPECT_EQ(vouchers.tabText(vouchers.currentIndex()), "Contra");
    EXPECT_EQ(focused(), "shpBk_lst_vch_cont");
    // Contra and these eight steps make nine voucher kinds. Only after the last, EDIT, does the
    // next step leave the outer page.
    press("Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown");
    EXPECT_EQ(vouchers.tabText(vouchers.currentIndex()), "EDIT");
    press("Ctrl+PgDown");
    EXPECT_EQ(pages.tabText(pages.currentIndex()), "Tool Tip");
    EXPECT_EQ(focused(), "shpBk_tool_tip");
    // Coming from behind, the voucher page opens at its last kind and not at Contra.
    press("Ctrl+PgUp");
    EXPECT_EQ(vouchers.tabText(vouchers.currentIndex()), "EDIT");
    EXPECT_EQ(focused(), "shpBk_grd_vch_ent_list_1");
}

TEST_F(ColourWindow, PointerFilesAreStoredAsChosenThroughAnyNumberOfSaves) {
    db.exec("UPDATE ac_dbf SET cur_hotkey = 'C:\\\\Cursors\\\\hand.cur', cur_cmdbtn = ''");
    reload();
    open("MAIN_COLOR");
    auto& pages = find<QTabWidget>("PgfColor");
    pages.setCurrentIndex(4);
    ASSERT_EQ(pages.tabText(4), "Tool Tip");
    EXPECT_EQ(find<QLabel>("lblHotKey").text(), "C:\\Cursors\\hand.cur");
    EXPECT_EQ(find<QLabel>("Label25").text(), "");

    // A cancelled dialog changes nothing; each picture asks for its own kinds of pointer file.
    prompter.files = {std::nullopt, "D:\\Pointers\\busy.ani"};
    click("Image2");
    EXPECT_EQ(find<QLabel>("Label25").text(), "");
    click("Image2");
    EXPECT_EQ(find<QLabel>("Label25").text(), "D:\\Pointers\\busy.ani");
    prompter.files = {std::nullopt};
    click("Image1");
    // Two questions came from Image2 and the third from Image1, which is why the filters are read
    // at places 1 and 2.
    ASSERT_EQ(prompter.files_asked.size(), 3U);
    EXPECT_EQ(prompter.files_asked[1].filter, "Cursors (*.cur *.ani)");
    EXPECT_EQ(prompter.files_asked[2].filter, "Cursors (*.cur)");

    press("Alt+S");
    // The second save starts from what the first one left, so a path altered on the way, for
    // instance by doubled backslashes, would show below.
    press("Alt+S");
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', cur_hotkey, cur_cmdbtn) FROM ac_dbf"),
              "C:\\Cursors\\hand.cur|D:\\Pointers\\busy.ani");
}

TEST_F(ColourWindow, ASizeOutsideItsRangeIsKeptUntilItsSpinnerIsUsed) {
    db.exec("UPDATE fore_color SET hotkey_font_size = 0");
    db.exec("UPDATE ask_field SET cmd_height = 0");
    reload();
    open("MAIN_COLOR");
    auto& font_size = find<QSpinBox>("SpnHotKeyFontSize");
    EXPECT_EQ(font_size.value(), 0);
    EXPECT_EQ(find<QSpinBox>("spnCmdHeight").value(), 0);
    // Stepping down from the stored 0 lands in the offered 8 to 18, and no key brings 0 back.
    font_size.stepBy(-1);
    EXPECT_EQ(font_size.value(), 8);
    font_size.stepBy(-5);
    EXPECT_EQ(font_size.value(), 8);
    // 8 + 20 would be 28, so the step stops at the upper end, 18.
    font_size.stepBy(20);
    EXPECT_EQ(font_size.value(), 18);
    press("Alt+S");
    // cmd_height was shown but not stepped, so its 0 is saved as it came; opening and saving alone
    // pull nothing into range.
    EXPECT_EQ(db.value<QString>("SELECT CONCAT_WS('|', f.hotkey_font_size, a.cmd_height) "
                                "FROM fore_color f, ask_field a"),
              "18|0");
}

TEST_F(ColourWindow, FailedSaveKeepsThePicksAndTheSessionsColours) {
    open("MAIN_COLOR");
    prompter.colours = {16711680};
    click("shpBk_lst_sale");
    // Throws just before the first statement that names rpt_fore_color, so the save breaks off
    // inside its work on the tables.
    session.db().before_statement = [&](std::string_view sql) {
        if (sql.find("rpt_fore_color") != std::string_view::npos)
            throw Failure("Lost");
    };
    press("Alt+S");
    EXPECT_THAT(prompter.take_messages(), testing::ElementsAre("Lost"));
    EXPECT_EQ(session.colours().back.lst_sale, 255);
    EXPECT_EQ(repaints, 0);

    // With the hook gone, the same save is tried again without a new pick: the colour can only
    // come from what the dialog kept.
    session.db().before_statement = {};
    press("Alt+S");
    EXPECT_EQ(db.value<int>("SELECT lst_sale FROM back_color"), 16711680);
}

} // namespace
} // namespace masters
