// A clerk reaches every entry of a menu and every button of a window by its Alt letter. Two that share one
// leave the later unreachable: in a menu the letter only moves between them, and a form presses the first.

#include "app/screens.h"
#include "dispatch/command_table.h"
#include "framework/form.h"
#include "framework/hot_keys.h"
#include "shell/ui/main_window.h"
#include "support/windows/window_test.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

/// Letters that two entries or buttons share, one line each: "menu/&Masters: Alt+R: &Rate Setting | ...".
using Clashes = QStringList;

/// Known and kept: the cash book's Exit and Export both take X, and Alt+X leaves the book.
bool is_kept(const QString& where, const QString& key) {
    return where.endsWith(" frmCashBook") && key == "Alt+X";
}

void add_clashes(const QString& where, const std::map<QString, QStringList>& by_key, Clashes& clashes) {
    for (const auto& [key, captions] : by_key)
        if (captions.size() > 1 && !is_kept(where, key))
            clashes << where + ": " + key + ": " + captions.join(" | ");
}

/// The visible, enabled entries of a menu and of the menus inside it.
void menu_clashes(const QString& where, const QList<QAction*>& actions, Clashes& clashes) {
    std::map<QString, QStringList> by_key;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        if (const QKeySequence key = QKeySequence::mnemonic(action->text()); !key.isEmpty())
            by_key[key.toString()] << action->text().section('\t', 0, 0);
        if (action->menu())
            menu_clashes(where + '/' + action->text(), action->menu()->actions(), clashes);
    }
    add_clashes(where, by_key, clashes);
}

/// The buttons of a form that would be in view and enabled with it, and the tiles of its Alt keys.
void form_clashes(const QString& where, const ui::Form& form, Clashes& clashes) {
    std::map<QString, QStringList> by_key;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&form) || !button->isEnabledTo(&form))
            continue;
        QKeySequence key = button->shortcut();
        if (qobject_cast<const ui::HotKey*>(button))
            key = QKeySequence(button->objectName().mid(3));
        if (!key.isEmpty() && key[0].keyboardModifiers() == Qt::AltModifier)
            by_key[key.toString()] << (button->text().isEmpty() ? button->objectName() : button->text());
    }
    add_clashes(where + ' ' + form.objectName(), by_key, clashes);
}

/// Every form of the windows in view.
void window_clashes(const QString& where, Clashes& clashes) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* form = qobject_cast<ui::Form*>(top))
            form_clashes(where, *form, clashes);
        for (const ui::Form* form : top->findChildren<ui::Form*>())
            form_clashes(where, *form, clashes);
    }
}

struct AccessKeys : WindowTest {
    AccessKeys() {
        app::wire(session, screens);
        work_in([this] { return std::make_unique<shell::MainWindow>(session, screens); });
    }

    Clashes of_the_menu() {
        Clashes clashes;
        menu_clashes("menu", find<QMenuBar>("mainMenu").actions(), clashes);
        return clashes;
    }

    /// The menu's entries, each with what it opens.
    QList<QAction*> entries() {
        QList<QAction*> leaves;
        std::function<void(const QList<QAction*>&)> gather = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                if (action->menu())
                    gather(action->menu()->actions());
                else if (!action->isSeparator() && !action->objectName().isEmpty())
                    leaves << action;
            }
        };
        gather(find<QMenuBar>("mainMenu").actions());
        return leaves;
    }

    /// Leaves whatever the entry opened.
    void close_all() {
        for (int tries = 0; window() && tries < 10; ++tries) {
            window()->exit();
            settle();
        }
    }
};

TEST_F(AccessKeys, NoTwoEntriesOfAMenuShareALetter) {
    EXPECT_THAT(of_the_menu(), testing::IsEmpty());
    session.close_company();
    settle();
    EXPECT_THAT(of_the_menu(), testing::IsEmpty()) << "without a company";
}

TEST_F(AccessKeys, NoTwoButtonsOfAWindowShareALetter) {
    // These work at once rather than open a window: a program, the network, or the books rewritten.
    const QStringList act_at_once{"START_TEAMVIEWER", "CHECK_UPDATE", "COR_STK", "COR_BAL"};
    Clashes clashes;
    QString opening;
    on_other_dialogs([&] { window_clashes(opening, clashes); });
    const auto look_at = [&](const QString& name, const std::function<void()>& open_it) {
        opening = name;
        open_it();
        settle();
        window_clashes(opening, clashes);
        close_all();
        prompter.take_messages();
    };
    QSet<QString> reached;
    QStringList sent;
    for (QAction* entry : entries()) {
        sent << entry->objectName();
        const dispatch::Branch* branch = dispatch::find_branch({entry->objectName()});
        reached << QString(branch ? branch->screen : entry->objectName()).toUpper();
        if (!act_at_once.contains(entry->objectName()))
            look_at(entry->objectName(), [entry] { entry->trigger(); });
    }
    // The codes that no entry of the menu sends, such as those of the windows that a report opens, and the
    // screens that only other windows open, on a party.
    for (const dispatch::Branch& branch : dispatch::command_table()) {
        if (!screens.has(branch.screen) || dispatch::find_branch({branch.code}) != &branch ||
            sent.contains(branch.code, Qt::CaseInsensitive) || act_at_once.contains(branch.code))
            continue;
        reached << QString(branch.screen).toUpper();
        look_at(branch.code, [&] { session.menu_prog({branch.code}); });
    }
    const int party = company.db().value<int>("SELECT MIN(ledcode) FROM led_dbf");
    for (const QString& screen : screens.names())
        if (!reached.contains(screen))
            look_at(screen, [&] { session.open_window(screen, party); });
    clashes.removeDuplicates();
    EXPECT_THAT(clashes, testing::IsEmpty());
}

} // namespace
