/*
 * Drives the main window as a user would, with keys, clicks and typed text, then checks the
 * widgets, the session, the recorded prompts and the database. The Shell fixture prepares the
 * company and its user, routes the session's hooks into the test and shows the window. A modal box
 * holds up the call that opens it, so a test hands over the steps for the box first, through
 * on_dialog or as the second argument of press. After direct SQL writes, reload lets the session
 * take them in.
 */
#include "framework/box_prompter.h"
#include "framework/fields.h"
#include "framework/picker.h"
#include "platform/secrets.h"
#include "session/registry.h"
#include "session/reminders.h"
#include "session/year.h"
#include "shell/menu_entries.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screens.h"
#include "support/windows/window_test.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace shell {
namespace {

struct Shell : WindowTest {
    std::optional<MainWindow> main;
    int forced_ends = 0;

    Shell() {
        company.db().exec("UPDATE compinfo SET idstate = 1, system_dt = 'N', currdate = '20250610'");
        company.master().exec("UPDATE `user` SET upass = ?", {platform::hash_password("secret")});
        reload();
        add_screens(screens);
        session.hooks.open_window = [this](const QString& screen, const Argument&) {
            screens.open({.session = session, .screen = screen});
        };
        // Counts the request to end the program instead of obeying it, so a test can go on and
        // check it.
        session.hooks.force_end = [this] { ++forced_ends; };
        main.emplace(session, screens);
        main->setGeometry(0, 0, 1366, 768);
        main->show();
        ui::bring_forward(&*main);
        settle();
    }
    // An entry counts as offered when an action of that object name exists under the window;
    // whether it is visible or enabled is not looked at.
    bool offers(const QString& prog_name) const {
        settle();
        return main->findChild<QAction*>(prog_name) != nullptr;
    }
    QStringList window_list() const {
        QStringList bars;
        for (const QAction* bar : main->findChild<QMenu*>("windowList")->actions())
            bars << bar->text();
        return bars;
    }
    // Two boxes come one after the other: Enter takes the company under the cursor, then the given
    // steps fill in the login. Both are queued before open, which returns after the boxes are
    // gone.
    void try_login(const Steps& steps) {
        on_dialog([&] { press("Enter"); });
        on_dialog(steps);
        open("COMP_SELECT");
    }
};

TEST_F(Shell, TheMenuOffersOnlyScreensThatExistAndTheUserMayOpen) {
    EXPECT_TRUE(offers("SETPASS_NEW"));
    EXPECT_FALSE(offers("CASHBOOK"));

    screens.add("FRMCASHBOOK", [](const dispatch::Opening&) {});
    session.set_user({.uid = 7, .is_admin = false});
    reload();
    EXPECT_TRUE(offers("CASHBOOK"));
    EXPECT_FALSE(offers("SETPASS_NEW"));

    EXPECT_TRUE(text_of("lblKeys").contains("Alt+M</b> Masters"));
    session.close_company();
    EXPECT_FALSE(offers("CASHBOOK"));
    EXPECT_TRUE(offers("COMP_SELECT"));
    EXPECT_EQ(main->windowTitle(), "No Company Selected");
    // Without a company F12 and the masters do nothing, so the page does not offer them.
    EXPECT_FALSE(text_of("lblKeys").contains("F12") || text_of("lblKeys").contains("Masters"));
}

TEST_F(Shell, AnOpenWindowTakesTheGlobalKeysTheTickerAndTheExit) {
    // Of the two, the reminder ending in 1 is shown and the one ending in 2 is left out, hence 1
    // of 1.
    write_reminders(settings.prog_path(), {{"Zinc expires", "EXP", 1}, {"Not ours", "EXP", 2}});
    emit session.reminders_changed();
    EXPECT_EQ(text_of("edtscroll"), "Reminder 1 of 1:  Zinc expires");
    // Three presses go from A to B, A and B, so the side stands at B when the window opens; the
    // F12 below would make it A if it still worked.
    press("F12 F12 F12");
    EXPECT_EQ(prompter.notices, (QStringList{"[B] Side", "[A] Side", "[B] Side"}));

    open("SALE_ENTRY");
    press("F12 F4");
    EXPECT_EQ(session.side(), Side::B);
    EXPECT_EQ(window_list(), QStringList{"E-SALE- 1"});
    EXPECT_FALSE(shows("edtscroll"));
    EXPECT_FALSE(main->close());

    press("Esc F12");
    EXPECT_EQ(session.side(), Side::A);
    EXPECT_EQ(window_list(), QStringList());
    EXPECT_TRUE(shows("edtscroll"));
    EXPECT_TRUE(main->close());
}

TEST_F(Shell, AClickOnAWindowsTabWhileADialogIsOpenBringsNothingForward) {
    const auto* workspace = main->findChild<ui::Workspace*>();
    const auto in_front = [&] { return workspace->active_window(); };
    open("SALE_ENTRY");
    const ui::Window* first = in_front();
    open("SALE_ENTRY");
    const ui::Window* second = in_front();
    ASSERT_TRUE(first && second);
    ASSERT_NE(first, second);
    const auto tab_of = [&](const ui::Window* shown) {
        const QString caption = shown->registry_row()->bar_caption();
        for (QToolButton* tab : main->findChildren<QToolButton*>())
            if (tab->isVisible() && tab->text() == caption)
                return tab;
        // The lambda returns a value, so an ASSERT macro, which returns nothing, cannot be used
        // here; the exception fails the test instead of leaving a null pointer to be clicked.
        throw std::runtime_error("no tab shows " + caption.toStdString());
    };
    // click() calls the button directly, past the modal block that Qt puts on mouse events, so the
    // shell itself has to refuse the switch. The Enter then closes the box, without which show
    // would not return.
    on_dialog([&] {
        // As a click that lands while the box is open.
        tab_of(first)->click();
        press("Enter");
    });
    ui::BoxPrompter().show({.text = "Saved"});
    settle();
    EXPECT_EQ(in_front(), second);

    // The same click without a box does switch, so the check above did not pass because of a dead
    // tab.
    tab_of(first)->click();
    settle();
    EXPECT_EQ(in_front(), first);
}

TEST_F(Shell, OnANarrowScreenTheWindowsTabsShortenTheirCaptionsAndCutNoLetter) {
    company.db().exec("UPDATE compinfo SET cname = 'Asha Medical And General Stores Wholesale Distributors'");
    reload();
    main->setGeometry(0, 0, 1024, 600);
    for (int window = 0; window < 9; ++window)
        open("SALE_ENTRY");
    settle();
    const auto* strip = main->findChild<QWidget*>("statusStrip");
    const auto* name = main->findChild<QLabel*>("lblCompany");
    ASSERT_TRUE(strip && name);
    const auto shown_tabs = [&] {
        QList<const QToolButton*> shown;
        for (const QToolButton* tab : strip->findChildren<QToolButton*>())
            if (tab->isVisible())
                shown << tab;
        return shown;
    };
    QStringList captions;
    for (const RegistryRow* row : session.registry().rows())
        captions << row->bar_caption();
    ASSERT_EQ(shown_tabs().size(), 9);
    int shortened = 0;
    // Tabs and registry rows are paired by position. For the caption E-SALE- 1, a tab reading
    // E-SA… would pass: chopped(1) takes off the ellipsis, which is one character, and E-SA begins
    // the caption.
    for (qsizetype at = 0; at < captions.size(); ++at) {
        const QToolButton* tab = shown_tabs()[at];
        SCOPED_TRACE(captions[at].toStdString());
        // A tab shows its caption whole or its beginning and an ellipsis; it is never narrower than its text.
        EXPECT_TRUE(tab->text() == captions[at] ||
                    (tab->text().endsWith(QChar(0x2026)) && captions[at].startsWith(tab->text().chopped(1))));
        shortened += tab->text() != captions[at];
        EXPECT_GE(tab->width(), tab->sizeHint().width());
        EXPECT_LE(tab->geometry().right(), name->geometry().left());
        EXPECT_EQ(tab->toolTip(), captions[at]);
    }
    EXPECT_GT(shortened, 0);
    EXPECT_GE(name->width(), name->sizeHint().width());
    EXPECT_LE(name->geometry().right(), strip->width());
    // The firm's name gives way, and the year and the user stay whole.
    EXPECT_TRUE(name->text().startsWith("Asha")) << name->text().toStdString();
    EXPECT_TRUE(name->text().contains(QChar(0x2026)));
    EXPECT_TRUE(name->text().endsWith("   ·   " + session.user().uname));
    EXPECT_TRUE(name->text().contains("   ·   20"));

    // Given the room again, the tabs show their captions whole.
    main->setGeometry(0, 0, 1920, 600);
    settle();
    for (qsizetype at = 0; at < captions.size(); ++at)
        EXPECT_EQ(shown_tabs()[at]->text(), captions[at]);
}

TEST_F(Shell, AGlobalKeyOpensOnlyAScreenThatTheProgramHas) {
    press("F2 F11");
    EXPECT_FALSE(shows("frmStandIn"));

    int year_changes = 0;
    screens.add(year_change, [&](const dispatch::Opening&) { ++year_changes; });
    press("F2");
    EXPECT_EQ(year_changes, 1);
}

TEST_F(Shell, WithoutACompanyTheSideAndTheYearStayAsTheyAre) {
    QStringList opened;
    session.hooks.open_window = [&](const QString& screen, const Argument&) { opened << screen; };
    session.close_company();
    press("F12 F2");
    EXPECT_EQ(prompter.notices, QStringList());
    EXPECT_EQ(session.side(), Side::A);
    EXPECT_EQ(opened, QStringList());

    screens.add(year_change, [](const dispatch::Opening&) {});
    reload();
    press("F2");
    EXPECT_EQ(opened, QStringList{year_change});
}

TEST_F(Shell, PanelsShowOnlyWhenTheyHaveSomethingAndTheOrdersFold) {
    EXPECT_FALSE(shows("grdsale") || shows("salechartmonthly") || shows("grdneworder"));
    EXPECT_TRUE(shows("lblNoSales"));

    company.db().exec("INSERT INTO c_order (date, total) VALUES ('20250415', 100)");
    // MIN(ledcode) borrows a ledger that the company already has, so the order points at an
    // existing account.
    company.db().exec("INSERT INTO order1 (date, ent_type, ledcode, online_status) "
                      "SELECT '20250610', 'O', MIN(ledcode), 'I' FROM led_dbf");
    reload();
    settle();
    EXPECT_TRUE(shows("salechartmonthly") && shows("lstOrder"));
    EXPECT_FALSE(shows("grdsale") || shows("salechartwithbackyr") || shows("lblNoSales"));

    find("grdneworder").findChild<QToolButton*>("header")->click();
    EXPECT_FALSE(shows("lstOrder"));
    press("F12");
    EXPECT_FALSE(shows("salechartmonthly") || shows("lblNoSales"));
}

TEST_F(Shell, EnterMayBeTriedAgainButOkAndEscLeaveNoCompany) {
    try_login([&] {
        press("Enter");
        EXPECT_EQ(focused(), "txtuid");
        // Each newline is an Enter: the name, a wrong password, which keeps the box open with one
        // notice, then the right one in the same box.
        type("admin\nwrong\nsecret\n");
    });
    EXPECT_TRUE(session.is_company_open());
    EXPECT_EQ(prompter.notices.count("Not Sucess...."), 1);

    // The tab moves from the password to the OK button, and the Enter there gives up the login
    // instead of allowing another try.
    try_login([&] { type("admin\nwrong\t\n"); });
    EXPECT_FALSE(session.is_company_open());

    // Opens the company again; otherwise the check after Esc would pass on the closed state left
    // by OK.
    reload();
    try_login([&] { press("Esc"); });
    EXPECT_FALSE(session.is_company_open());
}

TEST_F(Shell, AMissingCompanyIsToldAndTheSettingsStayAtHand) {
    company.master().exec("INSERT INTO compinfo (ccode, cname, finyr, finyr1) "
                          "VALUES (9, 'Gone Traders', '20250401', '20260331')");
    try_login([&] { type("admin\nsecret\n"); });
    EXPECT_EQ(prompter.messages(), QStringList());
    ASSERT_TRUE(session.is_company_open());

    // Home moves to the first row, where the inserted company stands; the plain Enter above took
    // another one, which opens without a message.
    on_dialog([&] { press("Home Enter"); });
    on_dialog([&] { type("admin\nsecret\n"); });
    open("COMP_SELECT");

    EXPECT_EQ(prompter.messages(), QStringList{"Data Has been Moved or Removed.."});
    EXPECT_FALSE(session.is_company_open());
    EXPECT_EQ(main->windowTitle(), "No Company Selected");
    // Set from inside the steps, so the test also fails if F4 brings up no box and the steps are
    // not run.
    bool editor = false;
    press("F4", [&] {
        editor = shows("txtDatabase");
        press("Alt+X");
    });
    EXPECT_TRUE(editor);
}

TEST_F(Shell, AMasterWithoutItsCompanyListOffersNothing) {
    company.master().exec("DROP TABLE compinfo");
    open("COMP_SELECT");
    EXPECT_EQ(prompter.messages(), QStringList{"Master Company File is Missing"});
}

TEST_F(Shell, APasswordIsChangedInTheOrderOldNewConfirmation) {
    on_dialog([&] {
        // ID, old password, new password, a confirmation one letter short, and an Enter on the
        // button, which gives the first message and puts the cursor back in the confirmation. End
        // followed by h turns fres into fresh, and the next two Enters save it.
        type("admin\nsecret\nfresh\nfres\n\n");
        EXPECT_EQ(focused(), "txtconf1");
        press("End");
        type("h\n\n");
    });
    session.open_window("SETPASS_EDIT");

    EXPECT_EQ(prompter.messages(), (QStringList{"Password and Confirmation Must be Same", "Saved..."}));
}

// The notices of F12 and of a company opened would otherwise cover the date in the banner.
TEST_F(Shell, ANoticeStandsInTheMenuBarsEmptyEnd) {
    ui::BoxPrompter boxes;
    boxes.notice("[B] Side");
    const QRect notice = find("waitWindow").geometry();
    const QMenuBar* bar = main->menuBar();
    // The notice's rectangle is in screen coordinates, so the bar is mapped to them;
    // actionGeometry below is relative to the bar and needs row.left() added.
    const QRect row(bar->mapToGlobal(QPoint()), bar->size());
    EXPECT_TRUE(row.contains(notice))
        << notice.y() << "+" << notice.height() << " in " << row.y() << "+" << row.height();
    EXPECT_GT(notice.left(), bar->actionGeometry(bar->actions().back()).right() + row.left());
}

TEST_F(Shell, TheSettingsEditorSavesOnlyWhenAskedAndNeverShowsAPassword) {
    Setting stored = settings.row();
    stored.smspass = "texts";
    stored.trnf_dir = "twin";
    settings.save(stored);
    stored = settings.row();

    press("F4", [&] {
        EXPECT_FALSE(find("txtDatabase").isEnabled());
        EXPECT_EQ(text_of("txtSmsPassword"), "");
        press("Alt+S");
    });
    press("F4", [&] {
        press("F2");
        type("other");
        press("Alt+X");
    });
    EXPECT_EQ(settings.row(), stored);
    EXPECT_EQ(forced_ends, 0);

    prompter.keys = {"x", "k"};
    press("F4", [&] {
        press("F2 Tab Enter Enter");
        EXPECT_NE(text_of("txtDatabase"), company.base_name());
        // No entry in the list matches t, so the picker has no current row and Enter empties the
        // box. The right click then puts in the company's own base name, which is the one saved.
        press("Tab Enter t");
        EXPECT_EQ(find<ui::Picker>("txtDatabase").list().current(), nullptr);
        press("Enter");
        EXPECT_EQ(text_of("txtDatabase"), "");
        click("txtDatabase", Qt::RightButton);
        find<QLineEdit>("txtTransfer").clear();
        find("txtPassword").setFocus();
        type("tiger");
        press("Alt+E");
    });
    const Setting& saved = settings.row();
    // An emptied plain box is saved as empty, as trnf_dir shows, but the SMS password box left
    // untouched keeps the stored password. Of the two queued keys, the second makes Ctrl+K.
    EXPECT_EQ((QStringList{saved.sql_dbname, saved.trnf_dir, saved.h_key, settings.reveal(saved.sql_pass),
                           saved.smspass}),
              (QStringList{company.base_name(), "", "Ctrl+K", "tiger", stored.smspass}));
    // Alt+E saves and asks for the program to end; the Alt+S before it did not ask.
    EXPECT_EQ(forced_ends, 1);
}

TEST_F(Shell, TheSettingsEditorTakesNamesAsLongAsTheServerKeepsAndPortsOfFiveDigits) {
    press("F4", [&] {
        press("F2");
        // Each text is longer than its box allows: 70 letters are cut to 64, 90 to 80, and the
        // port 343060 to 34306, and no message is given.
        type(QString(70, 'b') + "\t\t" + QString(70, 't'));
        find("txtUser").setFocus();
        type(QString(90, 'u'));
        find<QLineEdit>("txtPort").clear();
        find("txtPort").setFocus();
        type("343060");
        press("Alt+S");
    });

    EXPECT_EQ(prompter.messages(), QStringList());
    const Setting& saved = settings.row();
    EXPECT_EQ((QStringList{saved.sql_dbname, saved.trnf_dir, saved.sql_user, saved.sql_port}),
              (QStringList{QString(64, 'b'), QString(64, 't'), QString(80, 'u'), "34306"}));
}

TEST_F(Shell, TheAdministratorEntersTheCompanysAccountsWhosePasswordsAreEnciphered) {
    press("F4", [&] {
        press("F2 Alt+C");
        // The newlines walk through the boxes in order; the single blank after the port ticks the
        // box that is stored as Y in issslmail.
        type("asha\nexample.in\nletters\nsmtp.example.in\n465\n \nshop\norders\n");
        press("Alt+S");
    });

    const YearSettings stored = YearSettings::read(company.db());
    EXPECT_EQ((QStringList{stored.inf.username, stored.inf.mailon, stored.inf.mailserver, stored.oth.orderuid,
                           settings.reveal(stored.inf.userpass), settings.reveal(stored.oth.orderupass)}),
              (QStringList{"asha", "example.in", "smtp.example.in", "shop", "letters", "orders"}));
    EXPECT_NE(stored.inf.userpass, "letters");
    EXPECT_EQ(std::pair(session.context().inf.mailport, session.context().inf.issslmail),
              std::pair(465, 'Y'));

    session.set_user({.uid = 7, .is_admin = false});
    press("F4", [&] {
        press("Alt+C");
        EXPECT_FALSE(shows("txtMailbox"));
        press("Alt+X");
    });
}

TEST_F(Shell, TheAdministratorEntersTheMessageTemplatesAndTheFreezing) {
    db::Connection& db = company.db();
    // Three templates of one kind: the first is inactive, so the editor shows and changes the
    // second, Paid, and leaves the third alone. Kind P has none, so its text becomes a new active
    // row at the end.
    db.exec("INSERT INTO smslist (smstype, is_active, smstext) VALUES ('C', '', 'old'), ('C', 'Y', 'Paid'), "
            "('C', 'Y', 'second')");
    press("F4", [&] {
        press("F2 Alt+C");
        EXPECT_EQ(text_of("txtSmsC"), "Paid") << "the first active template of its kind";
        EXPECT_EQ(text_of("lblSmsWordsD"), "LEDNAME AMOUNT BEFDT CNAME");
        find<QLineEdit>("txtSmsC").setFocus();
        press("End");
        type(" <XXXAMOUNT,8>");
        find<QLineEdit>("txtSmsP").setFocus();
        type("Got <XXXAMOUNT,8>");
        find<QLineEdit>("txtPaymentFreezDate").setFocus();
        type("31/05/2025");
        find<QLineEdit>("txtPaymentBackDate").setFocus();
        type("7");
        press("Alt+S");
    });
    EXPECT_THAT(
        db.all<QString>("SELECT CONCAT(smstype, is_active, ':', smstext) FROM smslist ORDER BY smsid"),
        testing::ElementsAre("C:old", "CY:Paid <XXXAMOUNT,8>", "CY:second", "PY:Got <XXXAMOUNT,8>"));
    // Dates are kept as yyyymmdd text. CONCAT gives NULL if any part is NULL, so the result also
    // shows that the untouched date is empty and not NULL.
    EXPECT_EQ(
        db.value<QString>("SELECT CONCAT(all_freez_date, '|', payment_freez_date, '|', payment_back_date) "
                          "FROM oth_setting"),
        "|20250531|7");
}

TEST_F(Shell, TheAdministratorFreezesReceiptsByADateAndByDaysBack) {
    press("F4", [&] {
        press("F2 Alt+C");
        find("txtRecFreezDate").setFocus();
        type("05/06/2025\n3\n");
        press("Alt+S");
    });
    const YearSettings stored = YearSettings::read(company.db());
    EXPECT_EQ(stored.oth.rec_freez_date, QDate(2025, 6, 5));
    EXPECT_EQ(stored.oth.rec_back_date, 3);
    EXPECT_FALSE(stored.oth.all_freez_date.isValid());
    EXPECT_EQ(session.context().oth.rec_back_date, 3) << "the context is read again";
}

TEST_F(Shell, TheMenuOpensTheSettingsBesideAnOpenWindow) {
    open("SALE_ENTRY");
    // F4 does nothing while a window is open, but the menu's action still opens the editor. The
    // steps are queued before trigger, which returns once the box is closed.
    on_dialog([&] { press("Alt+E"); });
    main->findChild<QAction*>("DATA_PATH")->trigger();
    settle();
    EXPECT_EQ(forced_ends, 1);
}

TEST_F(Shell, TheUpkeepWindowIndexesOneTableAndConvertsAll) {
    ASSERT_TRUE(offers("FRMUPKEEP"));
    prompter.answers = {Answer::yes};
    on_dialog([&] {
        find<QComboBox>("cboTable").setCurrentText("C_ORDER");
        press("Alt+I Alt+C");
        EXPECT_EQ(find<QListWidget>("lstResults").count(),
                  std::ssize(company.db().all<QString>("SHOW TABLES")));
        press("Alt+B");
    });
    session.open_window("FRMUPKEEP");

    EXPECT_FALSE(prompter.notices.filter("Indexing").isEmpty());
    // Both filters give the same list when no other table was indexed; the check before it is
    // needed because two empty lists are equal too. The blank after C_ORDER keeps out names that
    // merely begin so.
    EXPECT_EQ(prompter.notices.filter("Indexing"), prompter.notices.filter("Indexing C_ORDER "));
    EXPECT_FALSE(company.db().exists(
        "SELECT 1 FROM information_schema.tables WHERE table_schema = DATABASE() AND engine <> 'InnoDB'"));
}

TEST_F(Shell, TheCalculatorWorksInsideAWindowAndRemembersItsPlace) {
    open("SALE_ENTRY");
    press("F10");
    // The plus typed after x replaces it, and Backspace with cmd0 turns 19 into 10. So p works out
    // 200+10%: 10% of 200 is 20, giving 220.
    type("200x+19");
    press("Backspace");
    click("cmd0");
    type("p");
    EXPECT_EQ(text_of("txtcalc"), "220");
    click("cmdX");
    type("2\n");
    EXPECT_EQ(text_of("txtcalc"), "440");
    EXPECT_EQ(text_of("LBLLASTEXP2"), "200+10%");

    // A refused key leaves the display as it was, with the cursor at its end.
    type("c5+3");
    // Home puts the cursor before the 5, yet the 1 lands at the end: the refused x moves the
    // cursor there first.
    press("Home");
    type("x1");
    EXPECT_EQ(text_of("txtcalc"), "5+31");
    press("Home");
    type("a1");
    EXPECT_EQ(text_of("txtcalc"), "5+311");

    find("FRMCALC").move(120, 80);
    press("Esc");
    EXPECT_FALSE(shows("txtcalc"));
    EXPECT_EQ(window_list().size(), 1);
    press("F10");
    EXPECT_EQ(find("FRMCALC").pos(), QPoint(120, 80));

    // The calculator is left open behind the main window. If F10 opened a second one, Esc would
    // close that and the first would still show.
    ui::bring_forward(&*main);
    press("F10 Esc");
    EXPECT_FALSE(shows("txtcalc")) << "F10 returns to the calculator that was left open";
}

/// A window with one field, to which the keyboard returns from the menu.
class OneField : public ui::Window {
public:
    explicit OneField(const dispatch::Opening& opening) : Window(opening) {
        ui::Form* form = add_form({"frmOneField", "One Field"});
        form->add(new ui::TextField("txtOne", 10));
        show_form(form);
    }
};

TEST_F(Shell, EscFromTheMenuGivesTheKeyboardToTheWindowInViewThoughNoFieldHadIt) {
    screens.add("frmOneField", ui::open<OneField>);
    auto* bar = main->findChild<QMenuBar*>("mainMenu");
    for (const bool by_mouse : {true, false}) {
        session.open_window("frmOneField");
        settle();
        // With no field holding the focus, Qt has none to give it back to when the menu closes;
        // the window has to choose.
        QApplication::focusWidget()->clearFocus();
        if (by_mouse)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
        else
            press("Alt+C");
        settle();
        ASSERT_TRUE(QApplication::activePopupWidget());
        press("Esc Esc");
        EXPECT_EQ(focused(), "txtOne") << (by_mouse ? "by a click" : "by its letter");
        // A third Esc closes the window itself, so the second round starts without one.
        press("Esc");
        EXPECT_EQ(window(), nullptr);
    }
}

} // namespace
} // namespace shell
