#pragma once

#include "session/changes.h"
#include "session/command.h"
#include "session/progress.h"
#include "session/prompter.h"

#include <QObject>

#include <memory>

class Connections;
class Registry;
class Settings;
enum class Side : char;
struct Colours;
struct Year;
struct YearSettings;

namespace db {
struct Endpoint;
}

namespace platform {
struct HeadingOptions;
}

/// Who is logged in.
struct User {
    int uid = 0; ///< 0: nobody
    QString uname = {};
    bool is_admin = true;
    int tran_edt_num = 0;     ///< how far back this user may edit entries
    char tran_edt_type = ' '; ///< 'B': that is a count of entries, otherwise of days
};

/// One row of a window's year chooser.
struct YearChoice {
    QString text; ///< as in "24-25"
    int ccode = 0;

    bool operator==(const YearChoice&) const = default;
};

/// The calls that go up the layers. `app/` sets them; one that is not set does nothing.
struct Hooks {
    std::function<void(const Command&)> menu_prog = [](const Command&) {};
    /// Opens a window that has no command code, such as "frmchgfinyr", by its name.
    std::function<void(const QString& screen, const Argument&)> open_window = [](auto&, auto&) {};
    /// Ends the program at once.
    std::function<void()> force_end = [] {};
    /// Opens another company or year without a login; false when that failed.
    std::function<bool(int ccode)> sel_data = [](int) { return false; };
    /// The full stock rebuild of the open company.
    std::function<void()> cor_stk = [] {};
};

/// What every part of one running copy shares: the settings, the open company, the user and the open windows.
class Session : public QObject {
    Q_OBJECT

public:
    /// `find_server` is asked at each new connection.
    Session(Settings& settings, Prompter& prompter, std::function<db::Endpoint()> find_server);
    ~Session() override;

    Settings& settings() const { return settings_; }
    Prompter& prompter() const { return prompter_; }
    Registry& registry() const;
    /// Every connection, also those of the master, tagged and transfer databases.
    Connections& connections() const;
    /// Reports to the wait window.
    Progress progress() const;

    Hooks hooks;
    /// Opens the screen of a command code.
    void menu_prog(const Command& command) const { hooks.menu_prog(command); }
    /// Opens a window that has no command code.
    void open_window(const QString& screen, const Argument& argument = {}) const {
        hooks.open_window(screen, argument);
    }

    bool is_company_open() const { return ccode() != 0; }
    /// The code of the open company and year; 0 for none.
    int ccode() const;
    /// The open company's database. Throws when none is open.
    db::Connection& db() const;
    /// The master database. Throws when it cannot be reached.
    db::Connection& master() const;
    /// Connects a company and loads its context. When that throws, no company is open.
    void open_company(int ccode);
    void close_company();

    /// The open year's books on the active side.
    Year year() const;
    /// The same for the year behind a connection from `make_public_conn`; null stands for the open year.
    Year year(db::Connection* connection) const;
    /// The open year and up to four before it, newest first.
    std::vector<YearChoice> create_cmb_year() const;
    /// The connection of a chosen year, which all windows share; null when its data cannot be reached.
    db::Connection* make_public_conn(int ccode) const;

    /// The open company's one-row settings; all empty while none is open. Reloading keeps references good.
    const YearSettings& context() const;
    /// The company's colours; all zero while none is open.
    const Colours& colours() const;
    /// Reloads `context()`. A failure is shown for a second and keeps the old values.
    void create_master();
    /// Makes the heading ticks of reports the defaults until `context()` is next reloaded; nothing is stored.
    void set_heading_defaults(const platform::HeadingOptions& options);
    /// Makes `text` the heading text that reports propose (`jrnl_reg_head`) in the same way.
    void set_report_heading(const QString& text);
    /// Reloads the colours.
    void create_setting();

    Side side() const { return side_; }
    void set_side(Side side);
    const User& user() const { return user_; }
    void set_user(const User& user) { user_ = user; }
    /// Records an action of the user in the master database. A failure is not reported.
    void save_in_logfile(const QString& prog_name, const QString& action) const;

signals:
    // Whoever saves or deletes emits these, after the commit.
    void account_changed(const AccountChange& change);
    void item_changed(const ItemChange& change);
    void master_changed(MasterList list);
    void document_changed(const DocumentChange& change);
    void reminders_changed();

    /// Another company, or none, is open now.
    void company_changed();
    /// `context()` was reloaded.
    void context_changed();
    void colours_changed();
    void side_changed();

private:
    struct State;

    Settings& settings_;
    Prompter& prompter_;
    std::unique_ptr<State> state_;
    Side side_;
    User user_;
};

/// Runs one action of the user. What it throws is shown in a stop box, and the result is then false.
inline bool guarded(const Session& session, const std::function<void()>& action) {
    return guarded(session.prompter(), action);
}
