#pragma once

#include "session/session.h"
#include "session/settings.h"
#include "support/scripted_prompter.h"
#include "support/test_company.h"

/// A session with a program folder of its own, a scripted user, and an administrator logged into a fresh
/// company. Test fixtures derive from it.
struct TestSession {
    TestSession();

    /// Opens the company again, so that the session sees what the test has written into its settings tables.
    void reload() { session.open_company(TestCompany::ccode); }
    /// Sends what is printed on the text printer to the file `path`. Like the setting that it changes, this
    /// holds from the next start, so `settings` is read again.
    void print_to(const QString& path);

    TestCompany company;
    Settings settings;
    ScriptedPrompter prompter;
    Session session;
    /// What was sent to `menu_prog`, unless the test sets a dispatcher.
    std::vector<Command> commands;
};
