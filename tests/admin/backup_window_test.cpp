/*
 * Drives the backup window by keys, clicks and field names, then checks the messages and the zip
 * files below the program folder. The steps are handed to `on_dialog` before `open`, which runs
 * the window, so what follows `open` sees the finished result.
 */
#include "admin/backup.h"
#include "admin/ui/screens.h"
#include "framework/fields.h"
#include "session/settings.h"
#include "support/windows/window_test.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace admin {
namespace {

// The folder is set to `Books` without day or month, so the archive's path does not depend on the
// date. The settings are written straight to the database, hence the reload after it.
struct BackupWindow : WindowTest {
    BackupWindow() {
        add_screens(screens);
        company.db().exec("UPDATE compinfo SET bkup_path = 'Books', date_bkup = 'N', bkp_in_mon = 'N'");
        reload();
    }
    QString archive() const {
        return settings.prog_path() + "/BACKUP/Books/" + company.base_name() + "_1.zip";
    }
    /// The archives below the program folder.
    QStringList archives() const {
        // The search covers subfolders, so an archive written to a wrong place is found too. The
        // iterator promises no order, so a test that expects two archives compares their number.
        QStringList found;
        for (QDirIterator it(settings.prog_path(), {"*.zip"}, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();)
            found << it.next();
        return found;
    }
};

TEST_F(BackupWindow, ProceedBacksTheOpenCompanyUpIntoItsFolderOnTheComputer) {
    on_dialog([&] {
        EXPECT_EQ(text_of("cboCode"), "1");
        EXPECT_FALSE(find("cboCode").isEnabled());
        EXPECT_EQ(text_of("CboDrive"), "Computer");
        EXPECT_EQ(text_of("TXTBKPATH"), "Books");
        EXPECT_FALSE(find("grdFiles").isEnabled());
        press("Alt+P");
    });
    open("BKUP");

    EXPECT_EQ(archives(), QStringList({archive()}));
    EXPECT_EQ(prompter.messages().last(), "BACKUP COMPLETE");
}

TEST_F(BackupWindow, UnderSelectedATickCarriesItsGroupAndTheHeadingTicksAll) {
    on_dialog([&] {
        find<ui::OptionField>("Optiongroup1").option(3)->click();
        EXPECT_TRUE(find("grdFiles").isEnabled());
        const QStringList lines = lines_of("grdFiles");
        EXPECT_TRUE(lines.contains("|Last Year Stock"));
        const int challan = static_cast<int>(lines.indexOf("x|Challan"));
        // A missing line would give -1, which `click_cell` takes for the heading, so the test
        // stops here rather than click the wrong cell.
        ASSERT_GE(challan, 0);
        click_cell("grdFiles", challan, 0);
        EXPECT_TRUE(lines_of("grdFiles").contains("|Challan"));
        // With Challan unticked the ticks are mixed, and a click on the heading then clears the
        // rest.
        click_cell("grdFiles", -1, 0);
        EXPECT_EQ(lines_of("grdFiles").filter(QRegularExpression("^x\\|")).size(), 0);
        press("Esc");
    });
    open("BKUP");
    EXPECT_TRUE(archives().isEmpty());
}

TEST_F(BackupWindow, AFolderOfAnotherDriveIsRefusedAndTheWindowStays) {
    on_dialog([&] {
        find<ui::TextField>("TXTBKPATH").set_value("C:\\Books");
        press("Alt+P");
        EXPECT_EQ(prompter.messages().last(),
                  "Could Not Take Backup\nPlease Check Backup Setting In Company Editing");
        // The window stays open after the refusal so that the folder can be corrected, and the
        // test has to close it with Esc.
        EXPECT_TRUE(shows("Command1"));
        press("Esc");
    });
    open("BKUP");
    EXPECT_TRUE(archives().isEmpty());
}

TEST_F(BackupWindow, AnUploadWithoutAnAccountIsToldAfterTheArchiveIsMade) {
    on_dialog([&] {
        click("ChkToBrax");
        press("Alt+P");
        EXPECT_EQ(prompter.messages().last(), "Ormadine ID Not present");
        EXPECT_TRUE(shows("Command1"));
        press("Esc");
    });
    open("BKUP");
    // The upload comes after the archive is written, so its failure leaves the archive in place.
    EXPECT_EQ(archives(), QStringList({archive()}));
}

TEST_F(BackupWindow, AllFirmsTellsEachCompanyAsItGoesAndAMailTickKeepsTheMessagesBack) {
    company.add_company(2, financial_year_of(day("2026-04-01")));
    on_dialog([&] {
        click("chkAllFirm");
        press("Alt+P");
    });
    open("BKUP");

    EXPECT_EQ(archives().size(), 2);
    // Taking the messages also empties the list, so the second run below is judged on its own
    // messages.
    EXPECT_EQ(prompter.take_messages(), QStringList({"BACKUP COMPLETE For : 1", "BACKUP COMPLETE For : 2"}));
    for (const char* notice :
         {"Please wait Clearing Trash for 2", "Please wait Taking Backup For : 2", "  Done  "})
        EXPECT_TRUE(prompter.notices.contains(notice)) << notice;

    on_dialog([&] {
        click("chkAllFirm");
        click("ChkToMyMail");
        press("Alt+P");
    });
    open("BKUP");
    EXPECT_EQ(prompter.take_messages(), QStringList());
}

TEST_F(BackupWindow, TheAutomaticBackupNeedsNoKey) {
    // No key is pressed here: the last value of the opening asks for the automatic run, which must
    // take the backup and close the window by itself.
    on_dialog([] {});
    open({"BKUP", {}, {}, true});
    EXPECT_EQ(archives(), QStringList({archive()}));
}

TEST_F(BackupWindow, WithNoCompanyOpenACodeMustBeChosen) {
    session.close_company();
    on_dialog([&] {
        EXPECT_TRUE(find("cboCode").isEnabled());
        EXPECT_EQ(text_of("cboCode"), "");
        // No company means no folder settings, so the day's folder is proposed, as
        // `proposed_folder` gives for a null company.
        EXPECT_EQ(text_of("TXTBKPATH"), day_folder(QDate::currentDate()));
        press("Alt+P");
        EXPECT_EQ(prompter.messages().last(), "Please Specify Code");
        // Down picks a code in the empty box, after which the same key that was refused above
        // takes the backup.
        find("cboCode").setFocus();
        press("Down");
        press("Alt+P");
    });
    open("BKUP");
    EXPECT_EQ(archives().size(), 1);
}

} // namespace
} // namespace admin
