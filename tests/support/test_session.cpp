/*
 * Puts a session together over the fresh company: the settings must name its master database and
 * their folders must exist before the administrator is set and the company opened.
 */
#include "support/test_session.h"

#include "platform/files.h"
#include "support/test_server.h"

TestSession::TestSession() : settings(scratch_folder()), session(settings, prompter, test_server) {
    settings.set_sql_main_dataname(company.base_name());
    for (const QString& folder : {settings.scratch_path(), settings.variables_path(), settings.rep_path()})
        platform::make_folder(folder);
    // Commands are only recorded here; a `WindowDriver` wraps this hook and still calls it.
    session.hooks.menu_prog = [this](const Command& command) { commands.push_back(command); };
    session.set_user({company.master().insert("user", {{"uname", "admin"}, {"admin", true}}), "admin"});
    reload();
}

void TestSession::print_to(const QString& path) {
    Setting row = settings.row();
    row.prn_path = path;
    settings.save(row);
    settings = Settings(settings.prog_path());
}
