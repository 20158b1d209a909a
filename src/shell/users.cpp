#include "shell/users.h"

#include "core/text.h"
#include "db/transaction.h"
#include "platform/secrets.h"
#include "session/session.h"
#include "session/year.h"
#include "shell/menu.h"

using namespace std::chrono_literals;

namespace shell {
namespace {

struct UserRow {
    int uid = 0;
    QString uname;
    QString upass;
    bool admin = false;
    bool show_bside_data = false;
    int tran_edt_num = 0;
    char tran_edt_type = ' ';
};
DB_ROW(UserRow, uid, uname, upass, admin, show_bside_data, tran_edt_num, tran_edt_type)

constexpr auto not_authorized = "You Are Not Authorized";

/// The user of that ID. Letter case counts, which it does not for the server.
std::optional<UserRow> find_user(db::Connection& master, const QString& user_id) {
    const auto alike = master.all<UserRow>(
        "SELECT uid, uname, upass, admin, show_bside_data, tran_edt_num, tran_edt_type FROM `user` WHERE uname = ?",
        {user_id});
    for (const UserRow& user : alike) {
        if (trim_right(user.uname) == trim_right(user_id))
            return user;
    }
    return std::nullopt;
}

/// Counts the users and, inside a transaction, keeps other computers from changing them meanwhile.
int lock_users(db::Connection& master) { return master.value<int>("SELECT COUNT(*) FROM `user` FOR UPDATE"); }

/// The first box that is not filled in properly, after saying what is wrong with it.
std::optional<AfterSave> incomplete_box(Prompter& prompter, UserMode mode, const UserEntry& entry) {
    const struct {
        bool fails;
        const char* message;
        Icon icon;
        AfterSave box;
    } tests[] = {
        {is_blank(entry.user_id), "Must Input User ID", Icon::stop, AfterSave::user_id},
        {is_blank(entry.password), "Password is Empty", Icon::stop, AfterSave::password},
        {is_blank(entry.confirmation), "Must Input Confirm Password", Icon::stop, AfterSave::confirmation},
        {trim_right(entry.password) != trim_right(entry.confirmation),
         "Password and Confirmation Must be Same", Icon::stop, AfterSave::confirmation},
        {mode == UserMode::change_password && is_blank(entry.old_password), "Input Old Password", Icon::none,
         AfterSave::old_password},
    };
    for (const auto& test : tests) {
        if (test.fails) {
            prompter.message(test.message, test.icon);
            return test.box;
        }
    }
    return std::nullopt;
}

void say_saved(Prompter& prompter) {
    prompter.show({.text = "Saved...", .icon = Icon::information, .title = "Saved...", .timeout = 1s});
}

enum class Addition { added, duplicate, refused };

Addition try_to_add(Session& session, const UserEntry& entry) {
    db::Connection& master = session.master();
    const QString hash = platform::hash_password(entry.password.trimmed());
    db::Transaction transaction(master);
    lock_users(master);
    if (find_user(master, entry.user_id))
        return Addition::duplicate;
    const int administrator = master.value<int>("SELECT MIN(uid) FROM `user` WHERE admin = 'Y'");
    if (administrator != 0 && !is_administrator(session))
        return Addition::refused;

    const int uid =
        master.insert("user", {{"uname", entry.user_id}, {"admin", administrator == 0}, {"upass", hash}});
    copy_menu(master, administrator, uid);
    transaction.commit();
    return Addition::added;
}

AfterSave add_user(Session& session, const UserEntry& entry) {
    const Addition addition = try_to_add(session, entry);
    if (addition == Addition::duplicate) {
        session.prompter().message("Duplicate User");
        return AfterSave::user_id;
    }
    if (addition == Addition::refused)
        session.prompter().message(not_authorized);
    else
        say_saved(session.prompter());
    return AfterSave::close;
}

AfterSave change_password(Session& session, const UserEntry& entry) {
    Prompter& prompter = session.prompter();
    const std::optional<UserRow> target = find_user(session.master(), entry.user_id);
    if (!target) {
        prompter.message("Wrong ID");
        return AfterSave::user_id;
    }
    const bool authorized = is_administrator(session);
    const bool knows_old = platform::password_matches(target->upass, entry.old_password.trimmed());
    if (!authorized)
        prompter.message(not_authorized);
    if (!knows_old)
        prompter.message("Wrong Old Password");
    if (authorized && knows_old) {
        session.master().update("user", {{"upass", platform::hash_password(entry.password.trimmed())}},
                                "uid = ?", {target->uid});
        say_saved(prompter);
    }
    return AfterSave::close;
}

/// False for an administrator who is not the last user.
bool try_to_delete(db::Connection& master, const UserRow& user) {
    db::Transaction transaction(master);
    if (lock_users(master) > 1 && user.admin)
        return false;
    master.exec("DELETE FROM open_prg WHERE uid = ?", {user.uid});
    master.exec("DELETE FROM `user` WHERE uid = ?", {user.uid});
    transaction.commit();
    return true;
}

} // namespace

bool has_administrator(db::Connection& master) {
    return master.exists("SELECT 1 FROM `user` WHERE admin = 'Y'");
}

bool is_administrator(const Session& session) {
    return session.master().exists("SELECT 1 FROM `user` WHERE admin = 'Y' AND uid = ?",
                                   {session.user().uid});
}

bool may_restore(const Session& session) {
    try {
        return !has_administrator(session.master()) || is_administrator(session);
    } catch (const db::Error&) {
        // A master database that is missing or damaged is what a restore is for.
        return true;
    }
}

bool log_in(Session& session, const QString& user_id, const QString& password) {
    const std::optional<UserRow> user = find_user(session.master(), user_id);
    if (!user || !platform::password_matches(user->upass, password.trimmed())) {
        session.prompter().notice("Not Sucess....");
        return false;
    }
    session.set_user(
        {user->uid, user->uname.trimmed(), user->admin, user->tran_edt_num, user->tran_edt_type});
    if (user->admin || user->show_bside_data)
        session.set_side(user->admin ? Side::A : Side::B);
    return true;
}

AfterSave save_user(Session& session, UserMode mode, const UserEntry& entry) {
    if (const auto box = incomplete_box(session.prompter(), mode, entry))
        return *box;
    return mode == UserMode::new_user ? add_user(session, entry) : change_password(session, entry);
}

bool delete_user(Session& session, const QString& user_id) {
    if (!is_administrator(session)) {
        session.prompter().message("You are not Authorized");
        return false;
    }
    const std::optional<UserRow> user = find_user(session.master(), user_id);
    if (!user)
        return false;
    const bool deleted = try_to_delete(session.master(), *user);
    session.prompter().show(
        {.text = deleted ? "User Deleted" : "Delete User First, Then Delete Administrator",
         .icon = Icon::information,
         .timeout = 2s});
    return deleted;
}

} // namespace shell
