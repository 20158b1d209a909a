#pragma once

#include "dispatch/screens.h"
#include "shell/menu.h"

#include <QMenuBar>

namespace shell {

/// Those of the entries that lead to a screen which the program has.
std::vector<MenuEntry> on_offer(const dispatch::Screens& screens, std::vector<MenuEntry> entries);

/// The main window's menu: the user's entries, the list of open windows, and Exit.
class MainMenu : public QMenuBar {
    Q_OBJECT

public:
    MainMenu(Session& session, const dispatch::Screens& screens);

signals:
    void exit_requested();

private:
    std::vector<MenuEntry> entries() const;
    void rebuild();
    QMenu* menu_at(const QString& path);
    void add_entry(const MenuEntry& entry);
    void follow_windows();
    void open(const QString& prog_name);

    Session& session_;
    const dispatch::Screens& screens_;
    std::map<QString, QMenu*> menus_;
    QMenu* window_list_;
    /// The entries that, like their keys, do nothing while a window is open.
    std::vector<QAction*> between_windows_;
};

} // namespace shell
