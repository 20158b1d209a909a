#pragma once

// A session with the account head window at hand, as its window tests use it.

#include "masters/accounts/head/account.h"
#include "masters/accounts/ui/screens.h"
#include "samples/books.h"
#include "support/windows/window_test.h"

struct AccountWindowTest : WindowTest {
    AccountWindowTest() {
        masters::add_account_screens(screens);
        configure("UPDATE oth_setting SET gst_mode = 'Y'");
    }

    void configure(const char* sql) {
        db.exec(sql);
        session.create_master();
    }
    rows::LedDbf account(const QString& name) {
        return db.value<rows::LedDbf>("SELECT * FROM led_dbf WHERE ledname = ?", {name});
    }
    /// Presses Enter until a field has the focus.
    void walk_to(const QString& field) {
        for (int presses = 0; presses < 50 && focused() != field; ++presses)
            press("Enter");
        ASSERT_EQ(focused(), field);
    }
    void start_new(const QString& name, const QString& group) {
        open("AC_HEAD_ENT");
        type('\n' + name + "\n\n\n" + group + '\n');
    }
    void edit(const QString& name) {
        open("AC_HEAD_ENT");
        press("Alt+E");
        type(name + '\n');
    }

    db::Connection& db = session.db();
    samples::Books books{db};
};
