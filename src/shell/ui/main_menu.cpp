/*
 * Builds the menu bar from the entries that suit the user and the screens at hand, and opens what
 * is chosen. rebuild() runs at the start and on every change of company: it takes entries(), drops
 * the old menus and makes new ones through add_entry() and menu_at(). follow_windows() runs on
 * every change of the registry and at the end of rebuild(), and keeps the window list and the
 * waiting actions in step with the open windows.
 */
#include "shell/ui/main_menu.h"

#include "dispatch/dispatcher.h"
#include "session/registry.h"
#include "session/session.h"
#include "session/settings.h"
#include "shell/menu_entries.h"
#include "shell/ui/login_window.h"

#include <QKeyEvent>

namespace shell {

std::vector<MenuEntry> on_offer(const dispatch::Screens& screens, std::vector<MenuEntry> entries) {
    // An entry goes only when both lookups fail. open() relies on the same pair: what
    // `screens.has` knows is opened as a window, the rest goes to menu_prog().
    std::erase_if(entries, [&](const MenuEntry& entry) {
        return !screens.has(entry.prog_name) && !dispatch::has_screen(screens, entry.prog_name);
    });
    return entries;
}

MainMenu::MainMenu(Session& session, const dispatch::Screens& screens)
    : session_(session), screens_(screens), window_list_(new QMenu("&Window", this)) {
    setObjectName("mainMenu");
    setStyleSheet(
        "QMenuBar::item { padding: 6px 11px; background: transparent; border: none }"
        "QMenuBar::item:selected { background: palette(highlight); color: palette(highlighted-text) }");
    window_list_->setObjectName("windowList");
    const Setting& setting = session.settings().running();
    // An empty name keeps the default font, and a size of -1 lets Qt choose its own. The font must
    // be set before rebuild(), since menu_at() copies it to the menus.
    if (!setting.font_name.isEmpty())
        setFont(QFont(setting.font_name, setting.font_size > 0 ? setting.font_size : -1));

    connect(&session, &Session::company_changed, this, &MainMenu::rebuild);
    connect(&session.registry(), &Registry::changed, this, &MainMenu::follow_windows);
    rebuild();
}

std::vector<MenuEntry> MainMenu::entries() const {
    std::vector<MenuEntry> entries = entries_without_company();
    if (session_.is_company_open()) {
        // The template is brought up to date before the user's menu is read from it. The result is
        // assigned last, so a step that throws leaves the list without a company untouched.
        guarded(session_, [&] {
            update_menu_template(session_.master(), on_offer(screens_, menu_entries()));
            entries = menu_of(session_.master(), session_.user().uid);
        });
    }
    // This applies to both lists, with a company and without.
    std::erase_if(entries, [&](const MenuEntry& entry) {
        return entry.ptype == for_administrator && !session_.user().is_admin;
    });
    return on_offer(screens_, entries);
}

void MainMenu::rebuild() {
    const std::vector<MenuEntry> shown = entries();
    clear();
    // The actions are about to go with their menus, so the pointers to them must not stay.
    waiting_.clear();
    // A menu is deleted later and not at once, because one of its own actions may be what led here
    // by opening a company. The window list is not in `menus_` and is used again.
    for (const auto& [path, menu] : std::exchange(menus_, {}))
        menu->deleteLater();

    for (const MenuEntry& entry : shown)
        add_entry(entry);
    addMenu(window_list_);
    connect(addAction("E&xit"), &QAction::triggered, this, &MainMenu::exit_requested);
    follow_windows();
}

// Finds the menu of a path or makes it, with the menus above it first: "A/B/C" makes "C" inside
// "A/B", which in turn makes "B" inside "A". A path without a slash goes straight on the bar.
QMenu* MainMenu::menu_at(const QString& path) {
    if (menus_.contains(path))
        return menus_[path];
    const QString caption = path.section('/', -1);
    QMenu* menu = caption == path ? addMenu(caption) : menu_at(path.section('/', 0, -2))->addMenu(caption);
    // A menu is a window of its own and does not take over the bar's font by itself.
    menu->setFont(font());
    return menus_[path] = menu;
}

void MainMenu::add_entry(const MenuEntry& entry) {
    // Qt sets what follows a tab in a menu's right-hand column. It is only shown there: no
    // shortcut is set on the action.
    const QString caption = entry.hotkey.isEmpty() ? entry.disp_name : entry.disp_name + '\t' + entry.hotkey;
    QAction* action = menu_at(entry.parent_pop)->addAction(caption);
    action->setObjectName(entry.action_name());
    if (waits_for_open_windows(entry.prog_name))
        waiting_.push_back(action);
    // At once, so that keys typed ahead reach the screen. The entry is copied, since opening a company builds
    // the menu anew.
    connect(action, &QAction::triggered, this, [this, entry] { open(MenuEntry(entry)); });
}

void MainMenu::follow_windows() {
    for (QAction* bar : window_list_->actions()) {
        window_list_->removeAction(bar);
        bar->deleteLater();
    }
    // The actions hold bare row pointers, so they rely on the registry's signal to be replaced
    // when a row goes. Doubling "&" shows it as a character, where a single one would mark a
    // shortcut letter.
    for (const RegistryRow* row : session_.registry().rows())
        window_list_->addAction(row->bar_caption().replace("&", "&&"), this, [row] { row->activate(); });
    window_list_->setEnabled(!session_.registry().is_empty());
    for (QAction* action : waiting_)
        action->setEnabled(session_.registry().is_empty());
}

// The menu hands the keyboard back to the field that had it before, and keeps it when there was none.
void MainMenu::keyPressEvent(QKeyEvent* event) {
    // The base class handles the key first, as only afterwards does activeAction() tell whether
    // the menu was left.
    QMenuBar::keyPressEvent(event);
    if (hasFocus() && !activeAction())
        emit keyboard_released();
}

void MainMenu::open(const MenuEntry& entry) {
    // The restore asks for its login itself.
    if (!session_.is_company_open() && entry.ptype == for_administrator && entry.prog_name != "RESTORE" &&
        !may_work_on_books(session_))
        return;
    const Argument given = entry.argument.isEmpty() ? Argument() : Argument(entry.argument);
    if (screens_.has(entry.prog_name))
        session_.open_window(entry.prog_name, given);
    else
        session_.menu_prog({entry.prog_name, given});
}

} // namespace shell
