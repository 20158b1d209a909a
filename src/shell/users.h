#pragma once

#include <QString>

class Session;

namespace db {
class Connection;
}

namespace shell {

/// The most characters of a user ID or a password.
inline constexpr int login_length = 10;

/// Whether the master database holds an administrator.
bool has_administrator(db::Connection& master);

/// Whether the logged-in user is an administrator, as the server says now.
bool is_administrator(const Session& session);

/// Whether a backup may be restored, which replaces the users too: by an administrator, or by anyone while
/// there is none to ask.
bool may_restore(const Session& session);

/// Tests a login and, when it is right, makes that user and their side the session's.
bool log_in(Session& session, const QString& user_id, const QString& password);

/// What the user management window was opened for.
enum class UserMode : char { new_user = 'N', change_password = 'E' };

/// The boxes of the user management window.
struct UserEntry {
    QString user_id;
    QString password;
    QString confirmation;
    QString old_password = {};
};

/// What the window does after a save: it closes, or goes to the box that needs mending.
enum class AfterSave { close, user_id, password, confirmation, old_password };

/// Adds a user, with a copy of the administrator's menu, or changes a password, and tells the user the
/// outcome. The first user becomes the administrator. Throws, with nothing written, when the server refuses.
AfterSave save_user(Session& session, UserMode mode, const UserEntry& entry);

/// Deletes a user with their menu, and tells the user the outcome. True when the user is gone.
bool delete_user(Session& session, const QString& user_id);

} // namespace shell
