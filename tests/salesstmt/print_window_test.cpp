/*
 * Drives the statement's print dialog through keys and clicks, and checks what it offers, writes,
 * stores and previews. The fixture shows a blank form whose two shortcuts hand the same view to
 * print_statement with different purposes. The block given to press() works inside the dialog and
 * ends by leaving it, with Esc, Alt+O or a click on cmdOk; the checks after the block look at what
 * is left behind. Answers to file prompts are queued in prompter.files before the shortcut is
 * pressed.
 */
#include "db/error.h"
#include "framework/blank_window.h"
#include "framework/fields.h"
#include "platform/files.h"
#include "salesstmt/printable_view.h"
#include "salesstmt/ui/statement_print.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace salesstmt {
namespace {

using testing::ElementsAre;

/// A view of two products: Ctrl+P prints it, Ctrl+T saves it as a text file.
struct StatementPrintWindow : BlankWindow {
    void SetUp() override {
        // The settings are written before reload() and the form is shown after it, so that no
        // print runs on values read before these updates.
        company.db().exec("UPDATE compinfo SET prn_cname = 'Asha Medicals', page_len = 0");
        company.db().exec("UPDATE ask_field SET ask_prod_pack = 'Y', ask_prd_cd = 'N'");
        company.db().exec("UPDATE ac_dbf SET firm_nm_rpt = 'N', ver_line_rpt = 'N', hor_line_rpt = 'N'");
        reload();
        show([&](ui::Form& form) {
            form.add(new ui::TextField("txtAny", 5));
            // The view is reached through the fixture and not copied here, so a test that changes
            // `view` gets the change at its next Ctrl+P.
            form.bind(QKeySequence("Ctrl+P"), [&] { print_statement(form, view, ui::Purpose::Print); });
            form.bind(QKeySequence("Ctrl+T"), [&] { print_statement(form, view, ui::Purpose::ExportText); });
        });
    }

    QString in_reports(const QString& name) const { return QDir(settings.rep_path()).filePath(name); }

    // Cells answer to fields by position: two texts, then two numbers. The values 20 and 30 give
    // the total of 50.00 that the text file test expects.
    PrintableView view{
        .view_code = "11",
        .prog_name = "Product Sale Statement",
        .title = "Product Sale Statement",
        .fields = {{"ITEM_NAME"}, {"PACKSIZE"}, {"QNT", FieldKind::Number}, {"_VALUE", FieldKind::Number}},
        .rows = {{{QString("Zinc"), QString("10S"), 2_d, 20_d}},
                 {{QString("Iron"), QString("1X30"), 3_d, 30_d}}},
        .period = {QDate(2025, 8, 1), QDate(2025, 8, 31)}};
};

TEST_F(StatementPrintWindow, OffersTheViewsColumnsAndKeepsTheirTicksAndOrder) {
    press("Ctrl+P", [&] {
        EXPECT_EQ(form().objectName(), "frmPrint");
        EXPECT_EQ(text_of("LblCaption"), "Page Heading Setting  (Alt+H)");
        EXPECT_FALSE(shows("ChkTINVAT"));
        EXPECT_TRUE(shows("SPNCOL"));
        // Only the columns that the view holds, and those that the print works out.
        EXPECT_THAT(lines_of("lstPrnOrder"), ElementsAre("|S.No.", "x|Name of The Product", "x|Pack",
                                                         "|Case.Pcs", "x|Qnt.", "|Rate", "x|Value"));
        // 30 + 1, 10 + 1, 10 + 2 and 14 + 2.
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :70");
        // Two columns side by side take the line twice and 2 characters more: 2 x 70 + 2 = 142.
        find<QSpinBox>("SPNCOL").setValue(2);
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :142");
        click_cell("lstPrnOrder", 2, 1);
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :142") << "a first click only picks the column";
        // The second click unticks Pack, which takes 10 + 1 off the line: 70 - 11 = 59, and 2 x 59
        // + 2 = 120.
        click_cell("lstPrnOrder", 2, 1);
        EXPECT_EQ(text_of("lblCharCount"), "Total Characters :120");
        press("Esc");
    });
    // Opens the dialog again after Esc to tell two lifetimes apart: the column count set above
    // survives, the untick of Pack does not.
    press("Ctrl+P", [&] {
        EXPECT_EQ(find<QSpinBox>("SPNCOL").value(), 2) << "the count lasts while the window does";
        EXPECT_EQ(lines_of("lstPrnOrder")[2], "x|Pack") << "Back keeps no ticks";
        press("Esc");
    });

    // The list follows the fields of the view: without the product name, pack and value, the
    // worked-out columns S.No., Case.Pcs and Rate are no longer offered either.
    view.view_code = "12";
    view.fields = {{"LEDNAME"}, {"QNT", FieldKind::Number}};
    press("Ctrl+P", [&] {
        EXPECT_FALSE(shows("SPNCOL"));
        EXPECT_THAT(lines_of("lstPrnOrder"), ElementsAre("x|Name of The Party", "x|Qnt."));
        press("Esc");
    });
}

TEST_F(StatementPrintWindow, ATextFileHoldsTheStatementAndTheChoicesAreKept) {
    // The answer has no extension, while the file is read back below as august.TXT: the ending is
    // added on the way.
    prompter.files = {in_reports("august")};
    press("Ctrl+T", [&] {
        find("lstPrnOrder").setFocus();
        // The list starts at S.No., so two steps down reach Pack and Space unticks it. The printed
        // line is then 59 characters wide, as the rule of underscores shows.
        press("Down Down Space");
        press("Alt+O");
    });

    const QStringList lines = QString::fromUtf8(platform::read_file(in_reports("august.TXT"))).split("\r\n");
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0].trimmed(), "Product Sale Statement");
    // The name takes 30 + 1 characters, the quantity ends at 31 + 12 = 43 and the value at 43 + 16
    // = 59. Numbers and their headings are set to the right, so the gaps in these strings depend
    // on the length of the text before them.
    EXPECT_EQ(lines[2], " Name of The Product" + QString(19, ' ') + "Qnt.           Value");
    EXPECT_EQ(lines[4], " Zinc" + QString(34, ' ') + "2.00           20.00");
    EXPECT_EQ(lines[6], QString(59, '_'));
    EXPECT_EQ(lines[8], QString(10, ' ') + "Total :    2 Products" + QString(23, ' ') + "50.00");
    EXPECT_EQ(prompter.files_asked.back().proposal, in_reports("PRODSLSTMT1.TXT"));
    // Leaving by Alt+O stores the untick under the view's code, where leaving by Esc kept nothing.
    EXPECT_EQ(session.db().value<QString>("SELECT print_this FROM rpt_fld_order WHERE dvalue = '11' AND "
                                          "fldname = 'PACKSIZE'"),
              "N");
}

TEST_F(StatementPrintWindow, AFailedSaveOfTheChoicesIsShownAndNothingIsPrinted) {
    prompter.files = {in_reports("august")};
    // The hook sees the SQL of a statement before it runs. Throwing for text that names ac_dbf
    // makes the saving of the choices fail, while statements on other tables go through.
    session.db().before_statement = [](std::string_view sql) {
        if (sql.find("ac_dbf") != std::string_view::npos)
            throw db::Error(1105, "Lost connection");
    };
    press("Ctrl+T", [&] {
        press("Alt+O");
        EXPECT_THAT(prompter.take_messages(), ElementsAre("Lost connection"));
        EXPECT_TRUE(shows("lstPrnOrder")) << "the dialog stays";
        // Lifted before the dialog is left, so that statements from here on run normally.
        session.db().before_statement = {};
        press("Esc");
    });
    // Both the chosen name and a default one are looked for, since a file under either would mean
    // that the print went on after the error.
    EXPECT_FALSE(QFile::exists(in_reports("august.TXT")));
    EXPECT_FALSE(QFile::exists(in_reports("PRODSLSTMT.TXT")));
}

TEST_F(StatementPrintWindow, ThePreviewShowsTheLinesWithoutCodesInSmallType) {
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<QCheckBox>("ChkPreview").setChecked(true);
        click("cmdOk");
    });

    // Looked up after the block, as the preview comes once cmdOk has closed the dialog.
    const auto& lines = find<QPlainTextEdit>("txtLines");
    EXPECT_EQ(lines.font().pointSize(), 9);
    // Character 27 is ESC, which opens a printer's control sequences; on screen it would stand
    // among the text.
    EXPECT_FALSE(lines.toPlainText().contains(QChar(27)));
    EXPECT_TRUE(lines.toPlainText().contains(" Zinc "));
    press("Esc");
}

} // namespace
} // namespace salesstmt
