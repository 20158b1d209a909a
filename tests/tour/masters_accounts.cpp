#include "db/transaction.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

TEST_F(Tour, AccountHeads) {
    open("AC_HEAD_ENT");
    shot("masters-account-idle");
    press("Alt+E Shift+Tab");
    type("SU");
    press("Down Enter Down Alt+T");
    shot("masters-account-list");
    press("Esc Ctrl+M", [&] {
        press("Down");
        shot("masters-account-merge");
    });
    press("Enter");
    shot("masters-account-party");
    press("Ctrl+X", [&] { shot("masters-account-extra"); });
    press("Ctrl+H", [&] { shot("masters-account-hide"); });
    on_dialog([&] { shot("masters-account-contact"); });
    click("hotF6");

    press("Alt+B Alt+N");
    type("NEW CHEMIST\n\n\n\n2500\n\n");
    find("optbill2").setProperty("checked", true);
    press("Enter", [&] {
        type("A/101\n150325\n140425\n\n1800\n");
        shot("masters-account-opening-bills");
    });
    press("Alt+R");
    type("GODOWN RENT\n\n\nIND");
    shot("masters-account-groups");
    press("Enter Enter");
    shot("masters-account-expense");
}

/// A customer whose money was set against her opening bill merged into another by keyboard: the merge window
/// as it asks, then the ledgers and the outstanding of both. KAVYA MEDICAL STORES opens at OB/1 of 1,000, is
/// billed 500 on 20/04 and pays 700 on 10/05, 400 against OB/1 and 300 against the bill; LATA CHEMISTS is
/// billed 200 on 20/04 and pays 100 against it on 12/05. Merged into Lata, Kavya keeps her opening bill
/// whole, 1,000; Lata owes 500 + 200 - 700 - 100 = -100: her bills 200 and 100 and the 400 on account.
TEST_F(Tour, AccountsMergedAfterMoneyWasSetAgainstAnOpening) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const QDate first = session.year().settings.inf.finyr;
    const int city =
        session.db().value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int kavya = books.customer("KAVYA MEDICAL STORES", {{"balmthd", "B"}, {"city_code", city}});
    const int lata = books.customer("LATA CHEMISTS", {{"balmthd", "B"}, {"city_code", city}});
    const auto opening = books.opening_bill(kavya, "OB/1", first.addMonths(-1), 1000);
    books.opening_balance(kavya, 1000);
    const auto kavyas =
        books.sale(kavya, first.addDays(19)).line("Vat Syrup", 5, 100).set("bill_no", "T/21").save();
    books.receipt(kavya, first.addDays(39), 700).settles(opening, 400).settles(kavyas, 300).save();
    const auto latas =
        books.sale(lata, first.addDays(19)).line("Vat Syrup", 2, 100).set("bill_no", "T/22").save();
    books.receipt(lata, first.addDays(41), 100).settles(latas, 100).save();
    session.create_master();

    open("AC_HEAD_ENT");
    press("F3");
    type("KAVYA");
    shot("masters-account-merge-list");
    on_dialog([&] {
        shot("masters-account-merge-sure");
        press("Alt+Y");
    });
    press("Ctrl+M", [&] {
        type("LATA");
        shot("masters-account-merge-into");
        click("Cmdok1");
    });
    shot("masters-account-merged");
    press("Esc Esc Esc");
    EXPECT_EQ(session.db().value<int>("SELECT COUNT(*) FROM c_order WHERE ledcode = ?", {kavya}), 0);
    struct Stop {
        const char* typed;
        QString name;
        QStringList ledger;      ///< each dated row as its date, kind, debit, credit and balance
        QStringList outstanding; ///< each row as its number, bill amount, paid amount and outstanding
    };
    const Stop stops[] = {
        {"KAVYA", "kavya", {}, {"OB/1|1,000.00||1,000.00", "Total-   1 Inv|||1,000.00"}},
        {"LATA CHEM",
         "lata",
         {"20/04|Sale|500.00||Dr 500.00", "20/04|Sale|200.00||Dr 700.00", "10/05|Rcpt||700.00|Dr 0.00",
          "12/05|Rcpt||100.00|Cr 100.00"},
         {"T/21|500.00|300.00|200.00", "T/22|200.00|100.00|100.00", "Advance||400.00|-400.00",
          "Total-   3 Inv|||-100.00"}},
    };
    for (const Stop& stop : stops) {
        open("ACLEDGER");
        type(stop.typed);
        press("Enter");
        shot("masters-account-merged-" + stop.name + "-summary");
        EXPECT_THAT(
            cells_of("grdMonLedger", "Opening", {0, 1}),
            testing::ElementsAre(stop.ledger.isEmpty() ? "Opening Balance|1,000.00" : "Opening Balance|"))
            << stop.typed;
        press("F5");
        shot("masters-account-merged-" + stop.name + "-ledger");
        QStringList dated;
        for (const QString& row : cells_of("grdLedger", "", {0, 2, 3, 4, 5}))
            if (!row.startsWith('|'))
                dated << row;
        EXPECT_EQ(dated, stop.ledger) << stop.typed;
        press("Esc Esc Esc");
        open("MBILL_RCVBLE");
        press("Ctrl+A Alt+O");
        press("F4 F5");
        find("txtParty").setFocus();
        type(stop.typed);
        press("Alt+O");
        shot("masters-account-merged-" + stop.name + "-outstanding");
        EXPECT_EQ(cells_of("grdOutStand", "", {0, 3, 4, 5}), stop.outstanding) << stop.typed;
        press("Esc Esc Esc");
    }
}
