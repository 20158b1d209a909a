#pragma once

#include <QString>

#include <vector>

namespace db {
class Connection;
}

namespace shell {

/// One entry of the main menu, as a row of `OPEN_PRG` holds it.
struct MenuEntry {
    /// The caption of its menu; "Reports/Stock" is a menu inside a menu.
    QString parent_pop;
    QString disp_name;
    /// A command code, or the name of a window that has none.
    QString prog_name;
    /// Only shown: the main window works the keys.
    QString hotkey = {};
    /// `for_administrator`, or empty for everyone.
    QString ptype = {};
    /// What the command is given, kept in `PNAME`; a command may stand twice in the menu with two arguments.
    QString argument = {};

    /// The name of its action in the menu bar, which tells two entries of one command apart.
    QString action_name() const { return argument.isEmpty() ? prog_name : prog_name + '_' + argument; }

    bool operator==(const MenuEntry&) const = default;
};

inline constexpr auto for_administrator = "ADMIN";

/// Brings the template menu in step with the screens that the program has. An entry that is new to the
/// template is also given to every user; one that was taken from a user stays away.
void update_menu_template(db::Connection& master, const std::vector<MenuEntry>& entries);

/// Gives a new user a copy of another's menu, or of the template when that user has none.
void copy_menu(db::Connection& master, int from_uid, int to_uid);

/// A user's menu in its order; the template for a user who has none.
std::vector<MenuEntry> menu_of(db::Connection& master, int uid);

} // namespace shell
