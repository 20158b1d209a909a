#include "shell/menu.h"

#include "db/transaction.h"

namespace shell {

DB_ROW(MenuEntry, parent_pop, disp_name, prog_name, hotkey, ptype, argument)

namespace {

constexpr int template_uid = 0;

/// Whose rows make up a user's menu.
int menu_owner(db::Connection& master, int uid) {
    return master.exists("SELECT 1 FROM open_prg WHERE uid = ?", {uid}) ? uid : template_uid;
}

/// Adds the entry to the template and to the menu of every user who has one.
void add_everywhere(db::Connection& master, const MenuEntry& entry) {
    master.exec("INSERT INTO open_prg (uid, prog_name, pname) "
                "SELECT uid, ?, ? FROM (SELECT uid FROM open_prg UNION SELECT ?) owners",
                {entry.prog_name, entry.argument, template_uid});
}

/// What tells the entries apart: the command and its argument.
QString identity_of(const MenuEntry& entry) { return entry.prog_name + '\t' + entry.argument; }

/// Writes the entry's place and captions into every menu. A caption that a user was given of their own stays.
void describe_everywhere(db::Connection& master, const MenuEntry& entry, int orderno) {
    master.exec("UPDATE open_prg SET disp_name = IF(disp_name = defa_name, ?, disp_name), defa_name = ?, "
                "parent_pop = ?, hotkey = ?, ptype = ?, orderno = ? WHERE prog_name = ? AND pname = ?",
                {entry.disp_name, entry.disp_name, entry.parent_pop, entry.hotkey, entry.ptype, orderno,
                 entry.prog_name, entry.argument});
}

} // namespace

void update_menu_template(db::Connection& master, const std::vector<MenuEntry>& entries) {
    if (menu_of(master, template_uid) == entries)
        return;

    db::Transaction transaction(master);
    const auto known = master.all<QString>(
        "SELECT CONCAT(prog_name, '\t', pname) FROM open_prg WHERE uid = ? FOR UPDATE", {template_uid});
    QStringList programs;
    for (const MenuEntry& entry : entries) {
        if (std::ranges::find(known, identity_of(entry)) == known.end())
            add_everywhere(master, entry);
        programs << identity_of(entry);
        describe_everywhere(master, entry, static_cast<int>(programs.size()));
    }
    master.exec("DELETE FROM open_prg WHERE CONCAT(prog_name, '\t', pname) NOT IN (?)", {db::list(programs)});
    transaction.commit();
}

void copy_menu(db::Connection& master, int from_uid, int to_uid) {
    const std::string columns = "ptype, pname, pstatus, pstatus1, disp_name, defa_name, orderno, prog_name, "
                                "parent_pop, have_child, img_path, hotkey";
    master.exec("INSERT INTO open_prg (uid, " + columns + ") SELECT ?, " + columns +
                    " FROM open_prg WHERE uid = ?",
                {to_uid, menu_owner(master, from_uid)});
}

std::vector<MenuEntry> menu_of(db::Connection& master, int uid) {
    return master.all<MenuEntry>(
        "SELECT parent_pop, disp_name, prog_name, hotkey, ptype, pname AS argument FROM open_prg WHERE uid = ?"
        " ORDER BY orderno",
        {menu_owner(master, uid)});
}

} // namespace shell
