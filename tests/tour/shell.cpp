/*
 * Walks the shell's windows and dialogs, saving a named picture at each stop. What is to happen
 * inside a dialog is handed over before the call that opens it, either to on_dialog or as the
 * second argument of press. Handlers queued in a row meet the dialogs in that order. Stops that
 * need a special state, such as no users or bills falling due, write it to the database first.
 */
#include "db/connection.h"
#include "session/working_date.h"
#include "shell/due_dates.h"
#include "tour/fixture/tour.h"

#include <QTest>

namespace {

TEST_F(Tour, MainWindow) {
    shot("shell-main-window");
    press("F10");
    type("1250*12%+40");
    click("cmdslide");
    // Lets events run for 400 ms, so that whatever the click set moving can go on before the
    // picture.
    QTest::qWait(400);
    shot("shell-calculator");
}

TEST_F(Tour, Menu) {
    press("Alt+R Right");
    shot("shell-menu");
    press("Esc Esc Esc");
}

TEST_F(Tour, Settings) {
    press("F4", [&] {
        press("F2");
        shot("shell-settings");
        press("Alt+A");
        shot("shell-settings-accounts");
        press("Alt+C");
        shot("shell-settings-company");
        press("Alt+G Tab Enter");
        shot("shell-settings-databases");
        press("t");
        shot("shell-settings-databases-unmatched");
        press("Esc");
    });
}

TEST_F(Tour, Upkeep) {
    on_dialog([&] { shot("shell-upkeep"); });
    session.open_window("FRMUPKEEP");
}

TEST_F(Tour, ChangeOfPassword) {
    on_dialog([&] { shot("shell-change-password"); });
    session.open_window("SETPASS_EDIT");
}

TEST_F(Tour, StandIn) {
    open("SALE_ENTRY");
    shot("shell-stand-in");
}

TEST_F(Tour, Restore) {
    on_dialog([&] { shot("shell-restore"); });
    open("RESTORE");
}

TEST_F(Tour, FirstCompany) {
    session.close_company();
    settings.set_sql_main_dataname("newcomer");
    on_dialog([&] { shot("shell-first-company"); });
    open("COMP_SELECT");
}

TEST_F(Tour, FromTheFirstUserToTheLogin) {
    // With the user table empty, the first dialog takes a new name and its password twice; the
    // login later starts with that name.
    session.master().exec("DELETE FROM `user`");
    session.close_company();
    on_dialog([&] {
        type("owner\nsecret\nsecret\n");
        shot("shell-users");
        press("Enter", [] {});
    });
    on_dialog([&] {
        shot("shell-select-company");
        press("Enter");
    });
    on_dialog([&] {
        type("owner\nsec");
        shot("shell-login");
    });
    open("COMP_SELECT");
}

TEST_F(Tour, DueBills) {
    session.db().exec("UPDATE ask_field SET due_dt_in_pur = 'Y', ask_pym_dt = 'Y'");
    // Ends in AND, so each use must add a condition. The first takes bills with no receipt, the
    // second a receipt total from 1 to invval - 1: of a bill of 500, 200 paid fits and 500 does
    // not. Without receipts the sum is NULL and fails, so no bill is picked twice.
    const std::string owes =
        "UPDATE purchase p SET due_date = ? WHERE invno <> '' AND inv_stat <> 'X' AND inv_type NOT IN ('G', 'R') "
        "AND pur_type <> 'A' AND cash = 0 AND ";
    session.db().exec(owes + "NOT EXISTS (SELECT 1 FROM rct_det WHERE sorc_rec = p.pno AND sorc_type = 'P') "
                             "ORDER BY pno DESC LIMIT 6",
                      {working_date(session)});
    // One bill paid in part, which is reminded for what it still owes.
    session.db().exec(owes + "(SELECT SUM(amount) FROM rct_det WHERE sorc_rec = p.pno AND sorc_type = 'P') "
                             "BETWEEN 1 AND invval - 1 ORDER BY pno DESC LIMIT 1",
                      {working_date(session)});
    // The last sale bills on credit, each reminded for what its party's dues list leaves of it.
    session.db().exec("UPDATE c_order SET due_on = ? WHERE bill_no <> '' AND bil_status <> 'X' AND sale_type "
                      "NOT IN ('I', 'P') AND cash = 0 ORDER BY order_no DESC LIMIT 4",
                      {working_date(session)});
    session.create_master();
    // Fourteen bills fill two boxes of five and a third of four with the total.
    on_dialog([&] { shot("shell-due-bills"); });
    // Uses up the second box without a picture, so that the next handler meets the third, which
    // has the total.
    on_dialog([] {});
    on_dialog([&] { shot("shell-due-bills-total"); });
    shell::chk_due_dt(session);
    shot("shell-due-bills-ticker");
}

} // namespace
