#include "core/picture.h"
#include "db/connection.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "samples/company/sample_company.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>
#include <span>

namespace {

struct LedgerOutputTour : Tour {
    LedgerOutputTour() { open("ACLEDGER"); }

    /// Opens the print options, and shows them and the drawn pages that they give.
    void print_pages(const QString& name, const Steps& choose) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(1);
            choose();
            shot(name + "-criteria");
            press("Alt+O");
        });
        shot(name);
        save_previewed(name);
        press("Esc");
    }

    /// A party's ledger: what is typed to find it, the pictures' name, and each dated row as its date, kind,
    /// debit, credit and balance.
    struct LedgerStop {
        const char* typed;
        QString name;
        QStringList rows;
    };

    /// Shows each party's ledger in summary and in detail, checks its dated rows and prints it.
    void show_ledgers(std::span<const LedgerStop> stops) {
        for (const LedgerStop& stop : stops) {
            type(stop.typed);
            press("Enter");
            shot(stop.name + "-summary");
            press("F5");
            shot(stop.name);
            QStringList dated;
            for (const QString& row : cells_of("grdLedger", "", {0, 2, 3, 4, 5}))
                if (!row.startsWith('|'))
                    dated << row;
            EXPECT_EQ(dated, stop.rows) << stop.typed;
            print_pages(stop.name + "-print", [&] { click("ChkPrnBalance"); });
            press("Esc Esc");
        }
    }

    /// Opens the bank's reconciliation and gives each month's closing, after its opening.
    QStringList month_closings(const QString& bank_name) {
        open("BANK_RECON");
        type(bank_name);
        press("Enter");
        QStringList closings;
        for (const QString& line : lines_of("grdMonLedger"))
            closings << line.section('|', line.startsWith("Opening") ? 1 : 3,
                                     line.startsWith("Opening") ? 1 : 3);
        return closings;
    }

    /// The figures of a reconciliation's months, each raised by an amount.
    static QStringList raised(QStringList figures, Decimal by) {
        for (QString& figure : figures) {
            const bool debit = figure.startsWith("Dr. ");
            Decimal value(QString(figure).remove("Dr. ").remove(',').toStdString());
            figure = (debit ? "Dr. " : "") + Picture{"99,99,99,999.99"}.trimmed(value + by);
        }
        return figures;
    }

    /// The first bank: its code, its name and its code in the year before.
    struct Bank {
        int code = 0;
        QString name;
        int before = 0;
    };
    Bank first_bank() {
        db::Connection& db = session.db();
        const int code =
            db.value<int>("SELECT ledcode FROM led_dbf WHERE org_group = '11' ORDER BY ledcode LIMIT 1");
        return {code, db.value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {code}),
                db.value<int>("SELECT l_y_code FROM led_dbf WHERE ledcode = ?", {code})};
    }

    /// The ledger in view printed drawn as NAME, then previewed as text as NAME-text; the print options stay
    /// open after the text preview.
    void print_both(const QString& name) {
        print_pages(name, [] {});
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(0);
            find<ui::CheckField>("ChkPreview").setChecked(true);
            on_dialog([&] {
                shot(name + "-text");
                save_previewed(name + "-text");
            });
            click("cmdOk");
        });
    }
};

TEST_F(LedgerOutputTour, OneAccount) {
    type(
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = '32' ORDER BY cldr DESC"));
    press("Enter");
    print_pages("ledger-print-summary", [] {});
    press("F5");
    print_pages("ledger-print", [&] { click("ChkPrnBalance"); });
    print_pages("ledger-print-letter", [&] { find<ui::OptionField>("OptLed_conf").set_index(1); });
    press("Alt+M", [&] { shot("ledger-mail"); });
}

/// A month of the ledger printed with its products and balances, as text and drawn; the half-month summary;
/// and the workbook of the whole year, kept beside the pictures to read its cells.
TEST_F(LedgerOutputTour, AMonthWithItsProducts) {
    session.db().exec("UPDATE compinfo SET led_w_item = 'Y'");
    session.create_master();
    type(
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = '32' ORDER BY cldr DESC"));
    press("Enter F3");
    print_pages("ledger-print-half-months", [] {});
    press("F3 Down Down Enter");
    shot("ledger-detail-month");
    const auto with_products = [&] {
        click("Chk_with_item");
        click("ChkPrnBalance");
    };
    print_pages("ledger-print-month-products", with_products);
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        click("ChkPrnBalance");
        on_dialog([&] {
            shot("ledger-print-month-products-text");
            save_previewed("ledger-print-month-products-text");
        });
        click("cmdOk");
    });
    on_dialog([&] {
        shot("ledger-export");
        press("Alt+O");
    });
    on_dialog([&] {
        shot("ledger-workbook-message");
        press("Enter");
    });
    click("CmdExcel");
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
    QFile::remove(pictures.filePath("ledger-workbook.xlsx"));
    EXPECT_TRUE(QFile::copy(QDir(session.settings().rep_path()).filePath("ACBOOK.xlsx"),
                            pictures.filePath("ledger-workbook.xlsx")));
    session.db().exec("UPDATE compinfo SET led_w_item = 'N'");
    session.create_master();
}

TEST_F(LedgerOutputTour, LaterPages) {
    type("cash\n");
    press("F5");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    press("Ctrl+PgDown");
    shot("ledger-print-second-page");
    save_previewed("ledger-print-cash");
    press("Esc");
}

TEST_F(LedgerOutputTour, BankReconciliation) {
    press("Esc");
    open("BANK_RECON");
    type(session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE org_group = '11' ORDER BY ledcode LIMIT 1"));
    press("Enter F5");
    print_pages("ledger-print-reconciliation", [] {});
}

/// The reconciliation of a bank that reads the year before: a bill paid by card, a transfer from a customer
/// and a contra that the year before dates after its last day stand on their own days, and so does the
/// commission of a cancelled cheque of each year, one of them under a cheque that pays another too.
TEST_F(LedgerOutputTour, BankReconciliationWithTheYearBefore) {
    db::Connection& before = *session.make_public_conn(samples::sample_last_year);
    const db::Transaction undone(session.db());
    const db::Transaction undone_before(before);
    const int bank = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE org_group = '11' ORDER BY ledcode LIMIT 1");
    const QString bank_name =
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {bank});
    const int supplier = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' ORDER BY LENGTH(ledname) DESC, ledname LIMIT 1");
    samples::Books now(session.db());
    now.cancel(now.payment(supplier, "2026-12-20", "500").cheque(bank, "700101").commission(20).save());

    samples::Books then(before);
    const int old_bank = session.db().value<int>("SELECT l_y_code FROM led_dbf WHERE ledcode = ?", {bank});
    const auto party_then = [&](const char* group) {
        return before.value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = ? AND hidden <> 'Y' "
                                 "ORDER BY LENGTH(ledname) DESC, ledname LIMIT 1",
                                 {group});
    };
    const int customer_then = party_then("32");
    const int supplier_then = party_then("31");
    const int machine = then.card("Swipe Machine", old_bank);
    then.sale(-1, "2026-04-09").line("Vat Syrup", 1, 250).card(machine, 250).cash(0).save();
    then.receipt(customer_then, "2026-04-10", "1250").cheque(old_bank, "N1").set("cash_bank", 'N').save();
    then.voucher("2026-04-11").credit(old_bank, 75).debit(then.control_account("cash_ac"), 75).save();
    then.payment(supplier_then, "2026-03-25", "2000")
        .cheque(old_bank, "500122")
        .set("clear_date", QDate(2026, 4, 8))
        .save();
    then.cancel(then.payment(supplier_then, "2026-03-25", "100")
                    .cheque(old_bank, "500122")
                    .commission(5)
                    .set("clear_date", QDate(2026, 4, 8))
                    .save());

    press("Esc");
    open("BANK_RECON");
    type(bank_name);
    press("Enter");
    shot("ledger-reconciliation-years-before");
    press("F8");
    shot("ledger-reconciliation-years-before-uncleared");
    press("Esc");
    press("F5 Home");
    shot("ledger-reconciliation-years-before-detail");
    press("PgDown PgDown PgDown");
    shot("ledger-reconciliation-years-before-detail-later");
    print_pages("ledger-print-reconciliation-years-before", [] {});
    // The text printer's preview opens over the print options, which stay open after it.
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        on_dialog([&] {
            shot("ledger-print-reconciliation-years-before-text");
            save_previewed("ledger-print-reconciliation-years-before-text");
        });
        click("cmdOk");
    });
}

TEST_F(LedgerOutputTour, ManyAccounts) {
    print_pages("ledger-print-list", [] {});
    press("Alt+X", [&] { shot("ledger-export-list"); });
    press("F12 Ctrl+A");
    press("Ctrl+Enter", [&] {
        find<ui::OptionField>("OptPrintType").set_index(0);
        press("Alt+H");
        shot("ledger-print-many-criteria");
        press("Alt+O", [&] { shot("ledger-print-many"); });
    });
}

} // namespace

namespace {

/// The ledgers of a supplier paid by a blank cheque realised by another program and of one whose payment
/// back to us came over with the year as a pending copy, on screen and printed.
TEST_F(LedgerOutputTour, MoneyOnAccountAndACarriedCopy) {
    const db::Transaction undone(session.db());
    realise_a_blank_cheque_and_carry_a_payment_back();
    // The ledger's list of accounts is read as it opens.
    press("Esc");
    open("ACLEDGER");
    for (const auto& [typed, name] : {std::pair{"VEDA PHARMA", QString("ledger-realised-cheque")},
                                      {"ZETA SURG", QString("ledger-carried-copy")},
                                      {"ASHA MEDICAL AND", QString("ledger-carried-customer")}}) {
        type(typed);
        press("Enter");
        shot(name + "-summary");
        print_pages(name + "-summary-print", [] {});
        press("F5");
        shot(name);
        print_pages(name + "-print", [&] { click("ChkPrnBalance"); });
        press("Esc Esc");
    }
}

} // namespace

namespace {

/// The ledgers of four customers of money set against a journal's line or a note on its own side, a note
/// turned into the other kind by another program and a cancelled receipt given a split, on screen and
/// printed. Each dated row as its date, kind, debit, credit and balance: Dina and Eva 1,000 - 500 - 200 =
/// 300, Hema 500 + 200 = 700 on the note turned into a debit note, Indu 1,000 beside her cancelled receipt.
TEST_F(LedgerOutputTour, MoneyOnItsOwnSideATurnedNoteAndACancelledReceipt) {
    const db::Transaction undone(session.db());
    set_money_on_its_own_side_turn_a_note_and_cancel_a_receipt();
    press("Esc");
    open("ACLEDGER");
    const LedgerStop stops[] = {
        {"DINA MEDICAL",
         "ledger-own-side-line",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "25/04|Jrnl||500.00|Dr 500.00",
          "10/05|Rcpt||200.00|Dr 300.00"}},
        {"EVA CHEM",
         "ledger-own-side-note",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "25/04|C.N.||500.00|Dr 500.00",
          "10/05|Rcpt||200.00|Dr 300.00"}},
        {"HEMA MEDICOS",
         "ledger-turned-note",
         {"20/04|Sale|500.00||Dr 500.00", "25/04|D.N.|200.00||Dr 700.00"}},
        {"INDU MEDICALS",
         "ledger-cancelled-receipt",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "10/05|Rcpt|||Dr 1,000.00"}},
    };
    show_ledgers(stops);
}

} // namespace

namespace {

/// The ledgers of two customers and two suppliers of money set against a return and a credit note set against
/// an item, each on its own side of the party's account, on screen and printed. Each dated row as its date,
/// kind, debit, credit and balance: Jaya 1,000 - 300 - 100 = 600, Lata 1,000 + 100 = 1,100 beside a return
/// waiting for its credit note, Kavita 400 + 60 = 460, Nirmal 1,000 - 300 - 100 = 600 and Zeba 500 + 80 = 580
/// in their credit.
TEST_F(LedgerOutputTour, MoneyAndNotesAgainstReturnsAndItemsOnTheirOwnSide) {
    const db::Transaction undone(session.db());
    set_money_and_notes_against_returns_and_items_on_their_own_side();
    press("Esc");
    open("ACLEDGER");
    const LedgerStop stops[] = {
        {"JAYA MEDICAL",
         "ledger-own-side-return",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "25/04|C.N.||300.00|Dr 700.00",
          "10/05|Rcpt||100.00|Dr 600.00"}},
        {"LATA MEDICALS",
         "ledger-return-off-the-books",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "10/05|Pymt|100.00||Dr 1,100.00"}},
        {"KAVITA MED",
         "ledger-own-side-credit-note",
         {"20/04|Sale|400.00||Dr 400.00", "10/05|C.N.|60.00||Dr 460.00"}},
        {"NIRMAL PHARMA",
         "ledger-supplier-own-side-return",
         {"20/04|Pur.||1,000.00|Cr 1,000.00", "25/04|C.N.|300.00||Cr 700.00",
          "10/05|Pymt|100.00||Cr 600.00"}},
        {"ZEBA SURG",
         "ledger-supplier-own-side-credit-note",
         {"20/04|Pur.||500.00|Cr 500.00", "10/05|C.N.||80.00|Cr 580.00"}},
    };
    show_ledgers(stops);
}

} // namespace

namespace {

/// The ledgers of notes raised against another party and of a receipt set against an opening of no side, on
/// screen and printed. Each dated row as its date, kind, debit, credit and balance: Bindu 1,000 - 100 = 900,
/// Charu 1,000 + 100 = 1,100, Deepti's OB/9 counting in no book and her receipt of 50 (Cr 50), Sonal 1,000 -
/// 100 = 900 and Tanvi 1,000 + 100 = 1,100 in their credit.
TEST_F(LedgerOutputTour, NotesRaisedAgainstAnotherPartyAndAnOpeningOfNoSide) {
    const db::Transaction undone(session.db());
    raise_notes_against_another_party_and_pay_an_opening_of_no_side();
    press("Esc");
    open("ACLEDGER");
    const LedgerStop stops[] = {
        {"BINDU MEDICAL",
         "ledger-note-raised-against-another",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "10/05|C.N.||100.00|Dr 900.00"}},
        {"CHARU MEDICOS",
         "ledger-note-raised-against-her",
         {"20/04|Sale|1,000.00||Dr 1,000.00", "10/05|C.N.|100.00||Dr 1,100.00"}},
        {"DEEPTI MEDICAL", "ledger-opening-of-no-side", {"10/05|Rcpt||50.00|Cr 50.00"}},
        {"SONAL PHARMA",
         "ledger-supplier-note-raised-against-another",
         {"20/04|Pur.||1,000.00|Cr 1,000.00", "10/05|C.N.|100.00||Cr 900.00"}},
        {"TANVI DRUG",
         "ledger-supplier-note-raised-against-him",
         {"20/04|Pur.||1,000.00|Cr 1,000.00", "10/05|C.N.||100.00|Cr 1,100.00"}},
    };
    show_ledgers(stops);
}

} // namespace

namespace {

/// A cheque of the year before that this year clears on its carried copy: on 15/03/26 the bank pays the
/// first supplier carried from the year before 300 by cheque 700115, which that year never clears; its copy
/// in this year is cleared on 10/04/26. This year's reconciliation opens 300 above where it opened without
/// the cheque, as the bank had not yet paid it, takes the 300 out on 10/04 and closes every month where it
/// closed without it; cleared on 25/03/26, before the year, the copy clears nothing: the cheque is listed as
/// not in the bank and every month closes 300 higher. On the screen and on both kinds of page.
TEST_F(LedgerOutputTour, BankReconciliationOfAChequeClearedOnItsCarriedCopy) {
    db::Connection& before = *session.make_public_conn(samples::sample_last_year);
    const db::Transaction undone(session.db());
    const db::Transaction undone_before(before);
    db::Connection& db = session.db();
    const auto [bank, bank_name, old_bank] = first_bank();
    const int supplier =
        db.value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' "
                      "AND l_y_code > 0 ORDER BY ledname LIMIT 1");
    const int old_supplier = db.value<int>("SELECT l_y_code FROM led_dbf WHERE ledcode = ?", {supplier});
    const QString supplier_name =
        db.value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {supplier});
    const auto months = [&] { return month_closings(bank_name); };
    const QStringList without = months();
    ASSERT_GT(without.size(), 2);
    press("Esc Esc");

    samples::Books then(before);
    samples::Books now(db);
    const int paid = then.payment(old_supplier, "2026-03-15", "300").cheque(old_bank, "700115").save().key;
    const int copy = now.payment(supplier, "2026-03-15", "300").cheque(bank, "700115").save().key;
    now.insert("l_y_file", {{"ent_type", "DR"}, {"l_y_code", paid}, {"curr_rec", copy}});
    const QString name = "ledger-reconciliation-carried-copy";
    for (const auto& [cleared, stop] :
         {std::pair{QString("20260410"), name}, std::pair{QString("20260325"), name + "-before-the-year"}}) {
        db.exec("UPDATE draft SET clear_date = ? WHERE d_rec_no = ?", {cleared, copy});
        const bool this_year = cleared == "20260410";
        QStringList expected = raised(without, this_year ? Decimal() : Decimal(300));
        expected[0] = raised(without.mid(0, 1), 300)[0];
        EXPECT_EQ(months(), expected) << stop.toStdString();
        shot(stop);
        press("F5 Home");
        QStringList cheque;
        for (const QString& line : lines_of("grdLedger"))
            if (line.contains("700115"))
                cheque << line.section('|', 0, 4);
        EXPECT_EQ(cheque, this_year ? QStringList{"10/04|By Cheque No. 700115 Dt.15/03/26|Pymt||300.00"}
                                    : QStringList{})
            << stop.toStdString();
        shot(stop + "-detail");
        print_both(stop + "-print");
        press("Esc F8");
        QStringList out;
        for (const QString& line : lines_of("LstNotinBrs"))
            if (line.contains("700115"))
                out << line.section('|', 0, 4);
        EXPECT_EQ(out,
                  this_year ? QStringList{} : QStringList{"15/03/26|" + supplier_name + "||300.00|700115"})
            << stop.toStdString();
        shot(stop + "-uncleared");
        press("Esc Esc Esc");
    }
}

} // namespace

namespace {

/// A cheque number that two payments of the year before share on the day the bank takes them: cheque 130 pays
/// the first supplier 300 on 20/03/26 and clears on 10/04/26, and a transfer of 200 to him under the number
/// 130 is dated 10/04/26, after the year. That year's reconciliation takes them as one credit of 500; this
/// year's opens 300 + 200 = 500 above where it opened without them, as the bank had paid neither, and takes
/// each out once on 10/04: the cheque under its own date and the transfer under the year's last day. Every
/// month from April closes where it closed without them. On the screen and on both kinds of page.
TEST_F(LedgerOutputTour, BankReconciliationOfAChequeNumberThatTwoPaymentsShare) {
    db::Connection& before = *session.make_public_conn(samples::sample_last_year);
    const db::Transaction undone(session.db());
    const db::Transaction undone_before(before);
    const auto [bank, bank_name, old_bank] = first_bank();
    const int old_supplier = before.value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    press("Esc");
    const QStringList without = month_closings(bank_name);
    ASSERT_GT(without.size(), 2);
    press("Esc Esc");

    samples::Books then(before);
    then.payment(old_supplier, "2026-04-10", "200").cheque(old_bank, "130").set("cash_bank", 'I').save();
    then.payment(old_supplier, "2026-03-20", "300")
        .cheque(old_bank, "130")
        .set("clear_date", QDate(2026, 4, 10))
        .save();
    QStringList expected = without;
    expected[0] = raised(without.mid(0, 1), 500)[0];
    EXPECT_EQ(month_closings(bank_name), expected);
    const QString name = "ledger-reconciliation-shared-cheque";
    shot(name);
    press("F5 Home");
    QStringList cheque;
    for (const QString& line : lines_of("grdLedger"))
        if (line.contains("No. 130 "))
            cheque << line.section('|', 0, 4);
    EXPECT_EQ(cheque, (QStringList{"10/04|By Cheque No. 130 Dt.20/03/26|Pymt||300.00",
                                   "10/04|By Cheque No. 130 Dt.31/03/26|||200.00"}));
    shot(name + "-detail");
    print_both(name + "-print");
    press("Esc F8");
    QStringList out;
    for (const QString& line : lines_of("LstNotinBrs"))
        if (line.contains("|130"))
            out << line;
    EXPECT_EQ(out, QStringList{});
    shot(name + "-uncleared");
    press("Esc Esc Esc");
}

} // namespace
