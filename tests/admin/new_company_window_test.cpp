/*
 * Works the frmcreate_comp window by clicks and keys: how its ticks pull in and lock one another,
 * and what Alt+C then does. The steps are queued before the window is opened, and the results are
 * read from the session, the prompter and the databases. A company made from typed details ends in
 * that company being open, while a full copy leaves the window up and company 1 open.
 */
#include "admin/ui/screens.h"
#include "session/connections.h"
#include "session/settings.h"
#include "shell/company.h"
#include "support/windows/window_test.h"

#include <QCheckBox>

namespace admin {
namespace {

struct NewCompanyWindow : WindowTest {
    NewCompanyWindow() {
        add_screens(screens);
        company.db().exec("UPDATE compinfo SET idstate = 1");
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        Setting row = settings.row();
        // Making a company is refused without this flag; the last test saves it as false to show
        // that.
        row.server = true;
        settings.save(row);
    }
    /// The boxes as "ticked/enabled" marks: T ticked, t unticked, and a trailing "-" when disabled.
    QString boxes() {
        // The marks follow the order of the names below, so in each expected text the first stands
        // for heads, the second for opening and the last for returns.
        QStringList marks;
        for (const char* name : {"chkCaryAcHead", "chkOpening", "chkCaryProduct", "chkVouchar", "chkPurchase",
                                 "chkSale", "chkReturn"}) {
            const auto& box = find<QCheckBox>(name);
            marks << QString(box.isChecked() ? "T" : "t") + (box.isEnabled() ? "" : "-");
        }
        return marks.join(' ');
    }
};

TEST_F(NewCompanyWindow, TicksCarryTheDocumentsTheyNeedAndGiveThemBackWhenUndone) {
    on_dialog([&] {
        EXPECT_EQ(boxes(), "t t- t t t t t");
        click("chkSale");
        // A sale ticks and locks heads, products, purchases and returns; vouchers stay free, and
        // opening stays locked.
        EXPECT_EQ(boxes(), "T- t- T- t T- T T-");
        click("chkSale");
        // Without the sale the purchase is free again but keeps its tick, and it goes on holding
        // heads, products and returns.
        EXPECT_EQ(boxes(), "T- t- T- t T t T-");
        click("chkPurchase");
        // Boxes that were ticked on the way keep their ticks once unlocked, so undoing never
        // clears them by itself.
        EXPECT_EQ(boxes(), "T t- T t t t T");
        click("chkVouchar");
        EXPECT_EQ(boxes(), "T- t- T- T t t T");
        click("chkVouchar");
        EXPECT_EQ(boxes(), "T- t- T- t t t T") << "the return still needs them";
        click("chkReturn");
        EXPECT_EQ(boxes(), "T t- T t t t t");
        click("chkCaryAcHead");
        EXPECT_EQ(boxes(), "t t- T t t t t");
        click("chkCaryAcHead");
        // Opening can be ticked only after the heads are, which is why the heads are ticked again
        // just before.
        click("chkOpening");
        EXPECT_EQ(boxes(), "T T T t t t t");

        EXPECT_FALSE(shows("txtNewDB"));
        click("chkSepMasterDB");
        EXPECT_EQ(text_of("txtNewDB"), company.base_name() + "_new");
        EXPECT_EQ(focused(), "txtNewDB");
        press("Esc");
    });
    session.open_window("frmcreate_comp");
}

TEST_F(NewCompanyWindow, CreateChecksTheNameThenMakesAndOpensTheCompany) {
    on_dialog([&] {
        // With no name typed the window stays open and puts the focus on the name, so typing can
        // go on from there.
        press("Alt+C");
        EXPECT_EQ(prompter.messages().last(), "Empty Company Name");
        EXPECT_EQ(focused(), "txtCname");
        type("Second Traders\n");
        EXPECT_EQ(text_of("txtPrnName"), "Second Traders");
        // Each line break moves on to the next field, and the empty ones pass over fields left as
        // they are.
        type("\n\n\n\nMumbai\nNavi Mumbai Sector 17 East\n");
        press("Alt+C");
    });
    session.open_window("frmcreate_comp");

    EXPECT_EQ(session.ccode(), 2);
    EXPECT_EQ(session.context().inf.cname, "Second Traders");
    // The typed place is cut to its first 15 characters.
    EXPECT_EQ(session.context().inf.place, "Navi Mumbai Sec") << "no more than the company's row holds";
    EXPECT_EQ(prompter.messages().last(), "Done");
    EXPECT_THAT(prompter.notices, testing::Contains("Making the company")) << "the seconds it takes are told";
}

TEST_F(NewCompanyWindow, WithFullDataTheOpenCompanyIsCopiedAndTheWindowStays) {
    on_dialog([&] {
        click("chkWithAllData");
        press("Alt+C");
        // Checked inside the steps because the window is still open after a full copy.
        EXPECT_EQ(prompter.messages().last(), "DONE");
        EXPECT_TRUE(shows("cmdCreate"));
        press("Esc");
    });
    session.open_window("frmcreate_comp");

    EXPECT_EQ(session.ccode(), 1);
    // The copy went to code 2, although the session never moved there.
    EXPECT_TRUE(session.connections().check_db(2));
}

TEST_F(NewCompanyWindow, OnlyTheServersComputerMakesCompanies) {
    Setting row = settings.row();
    row.server = false;
    settings.save(row);
    on_dialog([&] {
        // A full copy needs no typed name, so the refusal here comes from the server rule and not
        // from the empty name.
        click("chkWithAllData");
        press("Alt+C");
        press("Esc");
    });
    session.open_window("frmcreate_comp");

    EXPECT_EQ(prompter.messages().last(), "Only Server Can do this");
    EXPECT_FALSE(session.connections().check_db(2));
}

} // namespace
} // namespace admin
