/*
 * Drives the note windows by keyboard: notes to parties and from companies, their list and prints,
 * the register of returns, and a note refused by the lock date. Parties are picked by queries on
 * the sample data and typed by their first letters. Tests that write rows or settings hold a
 * transaction for their whole length. A callback given to press works on the window which that key
 * opens.
 */
#include "db/connection.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, NoteToParty) {
    const db::Transaction undone(session.db());
    session.db().exec("INSERT INTO narr_set (user_code, narration) VALUES ('RD', 'RATE DIFFERENCE'), "
                      "('RT', 'RETURN OF EXPIRED GOODS'), ('SS', 'SHORT SUPPLY')");
    // Eight letters in capitals are typed to find a party, in place of the full name.
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(8).toUpper();
    };
    // Picks the visible customer with the most bills still owing, so that the adjustment window
    // has rows to show.
    const QString customer = first_letters(
        "SELECT l.ledname FROM c_order JOIN led_dbf l USING (ledcode) WHERE l.balmthd = 'B' "
        "AND TRIM(l.org_group) = '32' AND l.hidden <> 'Y' AND c_order.total > c_order.paid_amt + c_order.cash "
        "GROUP BY l.ledcode, l.ledname ORDER BY COUNT(*) DESC LIMIT 1");
    const QString against =
        first_letters("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '20' ORDER BY ledcode");
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type(customer + "\n\n\n\n" + against + "\nA/12\n\n");
    // The rate fields on view can differ. Where the second one is shown the amount goes there;
    // otherwise it is typed wherever the earlier keys left the focus.
    if (shows("txtRateAmount2")) {
        find<QWidget>("txtRateAmount2").setFocus();
        type("1000\n");
    } else {
        type("1000\n");
    }
    find<QWidget>("txtAddLess").setFocus();
    type("-10\n\nRATE DIFFERENCE");
    shot("notes-note-new");
    // R fits two of the three narrations added above, RATE DIFFERENCE and RETURN OF EXPIRED GOODS,
    // and leaves SHORT SUPPLY out.
    press("F3", [&] {
        type("R");
        shot("notes-note-narration");
        press("Esc");
    });
    press("Enter", [&] {
        shot("notes-note-adjustment");
        type("\n500\n");
        press("Esc");
    });
    shot("notes-note-bills");
}

TEST_F(Tour, NoteList) {
    open("CN_DN_ENTRY");
    press("Alt+N");
    press("Alt+L");
    shot("notes-note-list");
}

TEST_F(Tour, NotePrint) {
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    press("Alt+L");
    press("Enter");
    shot("notes-note-saved");
    // One pass for each print type, 0 as text and 1 as drawn. The criteria are pictured on the
    // first pass alone.
    for (const int type : {0, 1}) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(type);
            // Preview is ticked each time, so that there is a page to picture after cmdOk and for
            // Esc to close.
            find<ui::CheckField>("ChkPreview").setChecked(true);
            if (type == 0)
                shot("notes-print-criteria");
            click("cmdOk");
        });
        shot(type == 0 ? "notes-print-text" : "notes-print-drawn");
        press("Esc");
    }
}

TEST_F(Tour, ReturnsToCompanies) {
    open("DAMAGE_TO_COMP");
    shot("notes-register-criteria");
    press("Alt+P");
    shot("notes-register");
    // The same two passes as for a note, here for the register.
    for (const int type : {0, 1}) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(type);
            find<ui::CheckField>("ChkPreview").setChecked(true);
            if (type == 0)
                shot("notes-register-print-criteria");
            click("cmdOk");
        });
        shot(type == 0 ? "notes-register-text" : "notes-register-drawn");
        press("Esc");
    }
}

TEST_F(Tour, NoteFromCompanyOutOfState) {
    const db::Transaction undone(session.db());
    // Asks for a supplier whose city is marked out of state, so the note is entered for a party
    // across the border.
    const QString supplier =
        session.db()
            .value<QString>("SELECT l.ledname FROM led_dbf l JOIN city c USING (city_code) "
                            "WHERE TRIM(l.org_group) = '31' AND l.balmthd = 'B' AND "
                            "c.out_state = 'Y' ORDER BY l.ledcode LIMIT 1")
            .left(8)
            .toUpper();
    const QString against =
        session.db()
            .value<QString>("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '20' ORDER BY ledcode")
            .left(8)
            .toUpper();
    open("CN_DN_ENTRY");
    press("Alt+N");
    type(supplier + "\n\n\n\ncn/481\n" + against + "\n\n");
    find<QWidget>("txtRateAmount3").setFocus();
    type("2500\n");
    find<QWidget>("TxtTcsAmt").setFocus();
    type("5\nRATE DIFFERENCE ON INVOICE 4471");
    shot("notes-note-from-company");
}

TEST_F(Tour, NoteOnOrBeforeTheLockDate) {
    const db::Transaction undone(session.db());
    // The last date is 15 December 2026 and the lock date 30 April 2026, so a new note starts well
    // after the lock while older ones fall on or before it.
    session.db().exec("UPDATE compinfo SET lastdate = '20261215', lock_date = '20260430'");
    // Follows the update and precedes the window, so that the note is entered under the new dates.
    session.create_master();
    const QString customer =
        session.db()
            .value<QString>("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' "
                            "ORDER BY ledname")
            .left(8)
            .toUpper();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type(customer + "\n\n");
    shot("notes-note-last-date");
    // Leaves the new note unsaved; No is preselected.
    press("Alt+L", [&] { press("Enter"); });
    // Goes to the last note of the list and opens it; the save that follows is the one refused.
    press("End Enter");
    press("Alt+S", [&] { shot("notes-note-locked-refused"); });
}

/// A credit note to Bindu raised against Charu, another customer, typed by keyboard: the window shows each
/// party's balance as her ledger has it (Bindu 900 Dr., Charu 1,100 Dr., after the note of 100 already raised
/// against her) and offers Bindu's own bill alone to set it against, T/18 of 1,000 with nothing paid, and not
/// Charu's T/19, which a note raised against her settles nothing of. Each row as its number, bill amount,
/// paid amount and rest.
TEST_F(Tour, NoteRaisedAgainstAnotherParty) {
    const db::Transaction undone(session.db());
    // Sets up the bills and notes behind the balances checked below, and so has to run before the
    // window opens.
    raise_notes_against_another_party_and_pay_an_opening_of_no_side();
    open("CN_DN_TO_PARTY");
    press("Alt+N");
    type("BINDU ME\n\n\n\nCHARU ME\nA/13\n\n");
    if (shows("txtRateAmount2"))
        find<QWidget>("txtRateAmount2").setFocus();
    type("200\n");
    find<QWidget>("txtAddLess").setFocus();
    type("\n\nRATE DIFFERENCE");
    shot("notes-note-against-another-party");
    EXPECT_EQ(text_of("lblCurBal"), "Db. Rs.900.00");
    EXPECT_EQ(text_of("lblCurBal1"), "Db. Rs.1,100.00");
    // Filled inside the callback and checked after press returns. Should the adjustment window not
    // open, it stays empty and the check fails.
    QStringList rows;
    press("Enter", [&] {
        shot("notes-note-against-another-party-adjustment");
        // Cells are joined by '|', so a row that starts with it has no bill number and is passed
        // over.
        for (const QString& row : cells_of("grdAdjustment", "", {0, 3, 4, 5}))
            if (!row.startsWith('|'))
                rows << row;
        press("Esc");
    });
    EXPECT_THAT(rows, testing::ElementsAre("T/18|1000.00|0.00|1000.00"));
}
