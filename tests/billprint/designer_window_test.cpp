#include "billprint/format/format.h"
#include "billprint/ui/designer_screens.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "framework/window.h"
#include "session/settings.h"
#include "support/windows/window_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace billprint {
namespace {

struct DesignerWindow : WindowTest {
    DesignerWindow() {
        ui::add_designer_screens(screens);
        // The lists start with the two ready-made invoices alone.
        company.db().exec(
            "DELETE FROM bil_form WHERE for_name IN ('Dues Slip', 'Form 22', 'Other Charge Receipt', "
            "'Quotation', 'Sale Acknowledgement')");
    }

    int rows_of(const QString& name) {
        return company.db().value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = ?", {name});
    }
};

TEST_F(DesignerWindow, AFormatIsPickedChangedAndSavedUnderANewName) {
    open("BILL_FORMAT");
    EXPECT_TRUE(shows("CmdNew"));
    EXPECT_FALSE(shows("CMDSAVE"));
    press("Alt+E");
    EXPECT_THAT(lines_of("List1"), ::testing::ElementsAre("GST Credit Note", "GST Invoice"));
    press("Down Return");
    EXPECT_EQ(text_of("LblFormatName"), "GST Invoice");
    EXPECT_TRUE(shows("CMDSAVE"));
    EXPECT_EQ(focused(), "grdUpperformat");
    // The first printed row is the firm's name on line 1; it moves to line 7.
    type("7\n");
    prompter.inputs = {QString("Keyed Copy")};
    press("Alt+A");
    EXPECT_GT(rows_of("Keyed Copy"), 400);
    EXPECT_EQ(company.db().value<int>(
                  "SELECT prn_order FROM bil_form WHERE for_name = 'Keyed Copy' AND fld_name = 'PRN_CNAME' "
                  "AND `portion` = 'U'"),
              7);
    EXPECT_THAT(lines_of("List1"), ::testing::Contains("Keyed Copy"));
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join("|").toStdString();
}

TEST_F(DesignerWindow, SaveAsUnderAnotherFormatsNameIsRefusedAndDeleteAsksFirst) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    prompter.inputs = {QString("GST Invoice")};
    const int before = rows_of("GST Invoice");
    press("Alt+A");
    EXPECT_TRUE(prompter.take_messages().join("|").contains("A Format of This Name Already Exists"));
    EXPECT_EQ(rows_of("GST Invoice"), before);
    prompter.answers = {Answer::yes};
    press("Alt+D");
    EXPECT_TRUE(
        prompter.take_messages().join("|").contains("This Format Is Assigned, Remove It From Assign Format"));
    EXPECT_GT(rows_of("GST Credit Note"), 0);
}

TEST_F(DesignerWindow, CtrlGMakesTheGstCopyAndEscClosesFromTheStart) {
    open("BILL_FORMAT");
    press("Alt+E");
    // The space bar picks from the list as Enter does.
    press("Space");
    EXPECT_EQ(text_of("LblFormatName"), "GST Credit Note");
    press("Ctrl+G");
    EXPECT_THAT(prompter.notices, ::testing::Contains("Created!"));
    EXPECT_GT(rows_of("G_GST Credit Note"), 0);
    EXPECT_THAT(lines_of("List1"), ::testing::Contains("G_GST Credit Note"));
    press("Alt+B");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(DesignerWindow, TheAssignmentWindowSavesEveryKindsChoice) {
    session.open_window("frmbillprntype");
    session.open_window("frmbillprntype");
    qsizetype open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        open += top->findChildren<::ui::Window*>("frmbillprntype").size();
    EXPECT_EQ(open, 1) << "a second request brings the window forward";
    auto& acknowledgement = find<::ui::ChoiceField>("CboSlAck");
    acknowledgement.setCurrentIndex(acknowledgement.findText("GST Invoice"));
    EXPECT_EQ(find<::ui::ChoiceField>("CboTaxInv").currentText(), "GST Invoice");
    press("Alt+S");
    EXPECT_THAT(format::assigned_formats(company.db(), "SALE_ACKNOW"), ::testing::ElementsAre("GST Invoice"));
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM bil_form WHERE for_name = ''"), 17 + 49);
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, TheSpaceBarStepsAListCell) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    // From "Order" to "Bold", the sixth column; the firm's name is bold, and the space bar makes it not.
    press("Right Right Right Right Right");
    press("Space");
    press("Alt+S");
    EXPECT_EQ(company.db().value<QString>("SELECT bold FROM bil_form WHERE for_name = 'GST Credit Note' AND "
                                          "fld_name = 'PRN_CNAME' AND `portion` = 'U'"),
              "N");
    EXPECT_THAT(prompter.notices, ::testing::Contains("Saved"));
}

TEST_F(DesignerWindow, ACancelledColourDialogKeepsTheColour) {
    company.db().exec(
        "UPDATE bil_form SET fcolor = 255 WHERE for_name = 'GST Credit Note' AND fld_name = 'PRN_CNAME'");
    company.db().exec(
        "INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('GST Credit Note', 'DOS_WINDOW', 'W')");
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    // Twenty shown columns on from "Order" stands "Text Color" of page printing.
    for (int column = 0; column < 20; ++column)
        press("Right");
    prompter.colours = {std::nullopt};
    press("Shift+C");
    EXPECT_THAT(prompter.colours_asked, ::testing::ElementsAre(255))
        << "the dialog opens on the stored colour";
    press("Alt+S");
    EXPECT_EQ(company.db().value<int>("SELECT fcolor FROM bil_form WHERE for_name = 'GST Credit Note' AND "
                                      "fld_name = 'PRN_CNAME' AND `portion` = 'U'"),
              255);
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, AFontNameIsTypedAfterTheFontDialogIsCancelled) {
    company.db().exec(
        "INSERT INTO bil_form (for_name, fld_name, descr) VALUES ('GST Credit Note', 'DOS_WINDOW', 'W')");
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    // Eleven shown columns on from "Order" stands "Font Name" of page printing; the test's dialog is always
    // cancelled, and the cell then takes what is typed.
    for (int column = 0; column < 11; ++column)
        press("Right");
    press("Return");
    type("ARIAL\n");
    press("Alt+S");
    EXPECT_EQ(company.db().value<QString>("SELECT font_name FROM bil_form WHERE for_name = 'GST Credit Note' "
                                          "AND fld_name = 'PRN_CNAME' AND `portion` = 'U'"),
              "ARIAL");
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, BeforeAFormatIsPickedSaveDeleteAndTheGstCopyDoNothing) {
    const int before = company.db().value<int>("SELECT COUNT(*) FROM bil_form");
    open("BILL_FORMAT");
    press("Ctrl+G");
    press("Alt+N");
    prompter.answers = {Answer::yes};
    press("Alt+S");
    press("Alt+D");
    EXPECT_EQ(company.db().value<int>("SELECT COUNT(*) FROM bil_form"), before);
    EXPECT_TRUE(prompter.notices.empty()) << prompter.notices.front().toStdString();
    EXPECT_TRUE(prompter.take_messages().isEmpty());
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, AChosenLogoShowsAtOnceAndACancelledChooserTakesItAway) {
    const QTemporaryDir folder;
    const QString logo = folder.filePath("logo.png");
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(logo));
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    press("Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown Ctrl+PgDown");
    auto* choose = window()->findChildren<QAbstractButton*>("cmdPick").front();
    prompter.files = {logo, std::nullopt};
    choose->click();
    EXPECT_EQ(text_of("setLOGO_PATH"), logo);
    EXPECT_FALSE(find<QLabel>("setLOGO_PATHPreview").pixmap().isNull());
    choose->click();
    EXPECT_EQ(text_of("setLOGO_PATH"), "");
    EXPECT_TRUE(find<QLabel>("setLOGO_PATHPreview").pixmap().isNull());
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, ScriptWritesTheSavedFormatsInsertsWithoutAWord) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    prompter.notices.clear();
    press("Alt+I");
    QFile script(QDir(session.settings().scratch_path()).filePath("billformat.sql"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(script.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), rows_of("GST Credit Note"));
    EXPECT_TRUE(lines.front().startsWith("INSERT INTO bil_form ("));
    EXPECT_TRUE(prompter.notices.empty());
    EXPECT_TRUE(prompter.take_messages().isEmpty());
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, BelowColumnTakesOnlyACaptionOfTheFormatsItemColumns) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    press("Ctrl+PgDown Ctrl+PgDown");
    // "Goods Value" is the first printed line; eleven shown columns on from "Order" stands "Below Column".
    for (int column = 0; column < 11; ++column)
        press("Right");
    press("Return");
    type("Nonsense\n");
    EXPECT_EQ(focused(), "txtL14") << "a caption that no item column bears is refused";
    press("Esc");
    press("Return");
    type("Batch\n");
    press("Alt+S");
    EXPECT_EQ(company.db().value<QString>("SELECT below_fld FROM bil_form WHERE for_name = 'GST Credit Note' "
                                          "AND fld_name = 'GPRD_AMT' AND `portion` = 'L'"),
              "BATCH");
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, ACellTakesNoMoreThanItsColumnHolds) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    press("Ctrl+PgDown Ctrl+PgDown");
    // Six shown columns on from "Order" stands the lower part's "Format", which holds 30 characters.
    for (int column = 0; column < 6; ++column)
        press("Right");
    press("Return");
    type(QString(40, '9') + "\n");
    press("Alt+S");
    EXPECT_THAT(prompter.notices, ::testing::Contains("Saved"));
    EXPECT_EQ(
        company.db().value<QString>("SELECT format_fld FROM bil_form WHERE for_name = 'GST Credit Note' "
                                    "AND fld_name = 'GPRD_AMT' AND `portion` = 'L'"),
        QString(30, '9'));
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, SubAlignTakesOnlyBlankLeftOrRight) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    // The firm's name heads the upper part; three columns on from "Order" stands "Sub Align".
    press("Right Right Right");
    type("Y\n");
    EXPECT_EQ(focused(), "txtU4") << "a sub-alignment other than L or R is refused";
    press("Esc");
    const auto stored = [&] {
        return company.db().value<QString>(
            "SELECT sub_align FROM bil_form WHERE for_name = 'GST Credit Note' "
            "AND fld_name = 'PRN_CNAME' AND `portion` = 'U'");
    };
    // A letter typed into the cell starts it afresh; Backspace empties it.
    for (const auto& [keys, kept] : {std::pair{"R", "R"}, {"L", "L"}, {"Return Backspace", ""}}) {
        press(keys);
        press("Return");
        EXPECT_EQ(focused(), "grdUpperformat") << keys;
        press("Alt+S");
        EXPECT_EQ(stored(), kept) << keys;
        // Enter has moved on to the next column.
        press("Left");
    }
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, AlignmentTakesOnlyBlankLeftCentreOrRight) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    const auto stored = [&](const char* field, const char* portion) {
        return company.db().value<QString>(
            "SELECT text_align FROM bil_form WHERE for_name = 'GST Credit Note' AND fld_name = ? AND `portion` = ?",
            {QString(field), QString(portion)});
    };
    // The firm's name heads the upper part; two columns on from "Order" stands "Alignment".
    press("Right Right");
    for (const char* typed : {"Y", "LC", "1"}) {
        type(QString(typed) + "\n");
        EXPECT_EQ(focused(), "txtU3") << typed << " is refused";
        press("Esc");
    }
    for (const auto& [typed, kept] : {std::pair{"r\n", "R"}, {"l\n", "L"}, {"C\n", "C"}}) {
        type(typed);
        EXPECT_EQ(focused(), "grdUpperformat") << typed;
        press("Alt+S");
        EXPECT_EQ(stored("PRN_CNAME", "U"), kept) << typed;
        // Enter has moved on to the next column.
        press("Left");
    }
    // Blank counts as left and is kept as it is typed.
    press("Return Backspace Return");
    press("Alt+S");
    EXPECT_EQ(stored("PRN_CNAME", "U"), "");

    // The lower part's column takes the same letters; "Goods Value" is its first printed line.
    press("Ctrl+PgDown Ctrl+PgDown");
    press("Right Right");
    type("X\n");
    EXPECT_EQ(focused(), "txtL3") << "an alignment other than L, C or R is refused";
    press("Esc");
    type("c\n");
    press("Alt+S");
    EXPECT_EQ(stored("GPRD_AMT", "L"), "C");
}

} // namespace
} // namespace billprint

namespace billprint {
namespace {

TEST_F(DesignerWindow, EveryPortionGridKeepsItsFirstColumnInViewWhenItScrollsSideways) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Return");
    for (const char* grid :
         {"grdUpperformat", "GrdLowerFormat", "grdLastformat", "GrdHeaderFormat", "grdPageHeader"})
        EXPECT_EQ(find<::ui::GridView>(grid).display().frozen_columns, 1) << grid;
}

/// The ready-made invoice names "FINAL AMOUNT" its final amount row: the designer shows it so, and a save
/// keeps it.
TEST_F(DesignerWindow, TheReadyMadeInvoiceShowsAndKeepsItsFinalAmountLine) {
    open("BILL_FORMAT");
    press("Alt+E");
    press("Down Return");
    ASSERT_EQ(text_of("LblFormatName"), "GST Invoice");
    EXPECT_EQ(find<::ui::ChoiceField>("setFINAL_AMT_LINE").currentText(), "FINAL AMOUNT");
    press("Alt+S");
    EXPECT_EQ(company.db().value<QString>("SELECT descr FROM bil_form WHERE for_name = 'GST Invoice' AND "
                                          "`portion` = 'M' AND fld_name = 'FINAL_AMT_LINE'"),
              "MAMT_A_ADLS");
}

} // namespace
} // namespace billprint
