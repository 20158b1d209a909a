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
    /// The menu has let the keyboard go, and nothing took it back.
    void keyboard_released();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::vector<MenuEntry> entries() const;
    void rebuild();
    QMenu* menu_at(const QString& path);
    void add_entry(const MenuEntry& entry);
    void follow_windows();
    void open(const MenuEntry& entry);

    Session& session_;
    const dispatch::Screens& screens_;
    std::map<QString, QMenu*> menus_;
    QMenu* window_list_;
    /// They would take the books from under the open windows, so they wait until those have closed.
    std::vector<QAction*> waiting_;
};

} // namespace shell
