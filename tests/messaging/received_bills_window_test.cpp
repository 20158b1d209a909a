#include "dispatch/screens.h"
#include "framework/grid_view.h"
#include "framework/window.h"
#include "messaging/ui/screens.h"
#include "service_fixture.h"

#include <QTest>

using MailedBills = Service;

TEST_F(MailedBills, ARowsButtonDownloadsItsFileAndHandsItToTheImport) {
    web.reply("show_bills.php", "<all><FROMNAME>Bala Pharma Distributors</FROMNAME><SUBJECT>No file</SUBJECT>"
                                "<FROMNAME>Chitra Agencies</FROMNAME><SUBJECT>Bill 12 of April</SUBJECT>"
                                "<MAILDATE>09/04/2025</MAILDATE><ATTFILE>K57_INV12.CSV</ATTFILE><MSG>" +
                                    QByteArray("Goods left by road today. ").repeated(10) + "</MSG></all>");
    web.reply("site/salebills/K57_INV12.CSV", "bill");
    ui::Workspace workspace(session);
    workspace.resize(1366, 700);
    workspace.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&workspace));
    dispatch::Screens screens;
    messaging::add_screens(screens);
    screens.open({.session = session, .screen = "frmbillmail"});
    auto* bills = workspace.findChild<ui::GridView*>("grdBills");
    ASSERT_EQ(bills->line_count(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(prompter.notices.last(), "No Attachment Found");

    prompter.answers = {Answer::yes};
    QTest::mouseClick(bills->viewport(), Qt::LeftButton, {}, bills->cell_rect(1, 3).center());
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].code, "OTH_PARTY_INV_IMPORT");
    EXPECT_EQ(commands[0].argument.text(), home.filePath("BILLS/K57_INV12.CSV"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(workspace.active_window(), nullptr);
}
