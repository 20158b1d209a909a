#include "db/transaction.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

#include <functional>
#include <span>

namespace {

struct DuesListTour : Tour {
    /// Prints the dues list to the preview in both styles, as text and drawn, and shows each preview as
    /// `name` with its style and print type; `before` runs in the print dialog of the first.
    void print_every_style(const QString& name, const std::function<void()>& before = {}) {
        for (const int style : {0, 1}) {
            for (const int type : {0, 1}) {
                press("Ctrl+P", [&] {
                    find<ui::OptionField>("optStyle").set_index(style);
                    find<ui::OptionField>("OptPrintType").set_index(type);
                    find<ui::CheckField>("ChkPreview").setChecked(true);
                    if (style == 0 && type == 0 && before)
                        before();
                    click("cmdOk");
                });
                const QString page =
                    QString("%1-style%2-%3").arg(name).arg(style + 1).arg(type == 0 ? "text" : "drawn");
                shot(page);
                save_previewed(page);
                press("Esc");
            }
        }
    }

    /// A party's dues list by `code` and the rows it shows.
    struct OneParty {
        const char* code;
        const char* typed;
        QString name;
        QStringList rows; ///< each bill's number, amount, dues and the running dues, then the total
    };

    /// Shows each party's dues list, checks its rows and prints it in every style.
    void show_dues(std::span<const OneParty> stops) {
        for (const OneParty& stop : stops)
            EXPECT_EQ(dues_of_one_party(stop.code, stop.typed, stop.name), stop.rows) << stop.typed;
    }

    /// The rows of the dues list in view: each bill's number, amount, dues and the running dues, then the
    /// total.
    QStringList shown_dues() {
        QStringList rows;
        for (const QString& row : cells_of("grdDuesList", "", {1, 4, 5, 6}))
            if (row != "|||")
                rows << row;
        return rows;
    }

    /// The dues list of `code` for the one party that `typed` finds, shown as `name` and printed in every
    /// style: each bill's number, amount, dues and the running dues, then the total.
    QStringList dues_of_one_party(const char* code, const char* typed, const QString& name) {
        open(code);
        click("txtParty");
        type(typed);
        press("Tab Alt+O");
        shot(name + "-detail");
        QStringList rows = shown_dues();
        print_every_style(name);
        press("Esc Esc");
        return rows;
    }
};

TEST_F(DuesListTour, DuesList) {
    open("ABILL_RCVBLE");
    shot("dues-criteria");
    click("txtParty");
    press("Tab Alt+O");
    shot("dues-detail");
    print_every_style("dues-page", [&] { shot("dues-print"); });
    press("F4");
    shot("dues-summary");
}

TEST_F(Tour, DuesListWithAddLess) {
    open("ABILL_RCVBLE");
    click("chkAddLess");
    click("txtParty");
    press("Tab Alt+O");
    shot("dues-detail-add-less");
}

TEST_F(Tour, DuesToSuppliers) {
    open("AINV_PAYABLE");
    shot("dues-suppliers-criteria");
    click("chkWithAdvance");
    click("txtParty");
    press("Tab Alt+O");
    shot("dues-suppliers-detail");
    press("F4");
    press("Alt+X", [&] { shot("dues-export-chooser"); });
    press("Esc Ctrl+P", [&] {
        find<ui::OptionField>("Optiongroup1").set_index(1);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        shot("dues-print-summary");
        click("cmdOk");
    });
    shot("dues-page-summary");
    save_previewed("dues-page-summary");
}

/// A salesman's own bills, with what stands on account beside them, by keyboard: his name typed in the list.
TEST_F(Tour, DuesOfASalesmansBills) {
    open("S_BBILL_RCVBLE");
    click("chkWithAdvance");
    click("txtArea");
    press("M E Tab");
    shot("dues-salesman-criteria");
    press("Alt+O");
    shot("dues-salesman-detail");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("optStyle").set_index(1);
        find<ui::OptionField>("OptPrintType").set_index(1);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        click("cmdOk");
    });
    shot("dues-salesman-style2-drawn");
    save_previewed("dues-salesman-style2-drawn");
    press("Esc F4");
    shot("dues-salesman-summary");
}

/// A customer of a long name who owes a bill of a crore, in both styles and the summary, as text and drawn.
TEST_F(Tour, DuesListOfACrore) {
    const db::Transaction undone(session.db());
    owe_a_crore(1);
    open("ABILL_RCVBLE");
    click("txtParty");
    press("Tab Alt+O");
    shot("dues-crore-detail");
    for (const int style : {0, 1, 2}) {
        for (const int type : {0, 1}) {
            press("Ctrl+P", [&] {
                find<ui::OptionField>("optStyle").set_index(std::min(style, 1));
                find<ui::OptionField>("Optiongroup1").set_index(style == 2 ? 1 : 0);
                find<ui::OptionField>("OptPrintType").set_index(type);
                find<ui::CheckField>("ChkPreview").setChecked(true);
                click("cmdOk");
            });
            const QString page = QString("dues-crore-%1-%2")
                                     .arg(style == 2 ? QString("summary") : QString("style%1").arg(style + 1))
                                     .arg(type == 0 ? "text" : "drawn");
            shot(page);
            save_previewed(page);
            press("Esc");
        }
    }
}

/// A customer whose opening bills come to less than the opening: the rest is a row of the day before the
/// year, in both styles, as text and drawn.
TEST_F(DuesListTour, DuesListOfAnOpeningShortOfItsBills) {
    const db::Transaction undone(session.db());
    open_short_of_bills();
    open("ABILL_RCVBLE");
    click("txtParty");
    type("SHREE SIDDHI");
    press("Tab Alt+O");
    shot("dues-opening-rest-detail");
    print_every_style("dues-opening-rest");
}

/// An opening bill dated after the day of the list stands in its first period, aged 0 days, with its own
/// date.
TEST_F(DuesListTour, DuesListOfAnOpeningBillDatedAfterItsDay) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int customer = books.customer(
        "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD",
        {{"city_code",
          session.db().value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'")}});
    const QDate first = session.year().settings.inf.finyr;
    books.opening_bill(customer, "OB/9", first.addDays(39), 1000);
    books.opening_balance(customer, 1000);
    open("ABILL_RCVBLE");
    find<ui::DateBox>("txtSDate").set_date(first.addDays(29));
    click("txtParty");
    type("SHREE SIDDHI");
    press("Tab Alt+O");
    shot("dues-opening-after-detail");
    print_every_style("dues-opening-after");
}

/// The dues to suppliers of a blank cheque realised by another program, standing on account, and of a
/// payment back to us under a payment's nature carried as a pending copy, in both styles; and the dues list
/// of a customer paid by us under a receipt's nature, carried likewise.
TEST_F(DuesListTour, DuesToSuppliersOfMoneyOnAccountAndACarriedCopy) {
    const db::Transaction undone(session.db());
    realise_a_blank_cheque_and_carry_a_payment_back();
    for (const auto& [typed, name] : {std::pair{"VEDA PHARMA", QString("dues-suppliers-realised-cheque")},
                                      {"ZETA SURG", QString("dues-suppliers-carried-copy")}}) {
        open("AINV_PAYABLE");
        click("txtParty");
        type(typed);
        press("Tab Alt+O");
        shot(name + "-detail");
        print_every_style(name);
        press("Esc Esc");
    }
    open("ABILL_RCVBLE");
    click("txtParty");
    type("ASHA MEDICAL AND");
    press("Tab Alt+O");
    shot("dues-carried-customer-detail");
    print_every_style("dues-carried-customer");
}

/// The dues lists of four customers of money set against a journal's line or a note on its own side, a note
/// turned into the other kind by another program and a cancelled receipt given a split, on screen and in both
/// styles. Each list comes to its ledger: Dina's and Eva's bills of 1,000 are due 300, Hema's bill of 500
/// whole with the turned note's 200 (700), Indu's bill of 1,000 whole.
TEST_F(DuesListTour, DuesOfMoneyOnItsOwnSideATurnedNoteAndACancelledReceipt) {
    const db::Transaction undone(session.db());
    set_money_on_its_own_side_turn_a_note_and_cancel_a_receipt();
    const QString turned =
        "DN/" + session.db().value<QString>("SELECT n.cn_no FROM return1 n JOIN led_dbf l USING (ledcode) "
                                            "WHERE l.ledname = 'HEMA MEDICOS'");
    struct Stop {
        const char* typed;
        QString name;
        QStringList rows; ///< each bill's number, amount, dues and the running dues, then the total
    };
    const Stop stops[] = {
        {"DINA MEDICAL", "dues-own-side-line", {"T/11|1,000.00|300.00|300.00", "|||300.00"}},
        {"EVA CHEM", "dues-own-side-note", {"T/12|1,000.00|300.00|300.00", "|||300.00"}},
        {"HEMA MEDICOS",
         "dues-turned-note",
         {"T/13|500.00|500.00|500.00", turned + "|200.00|200.00|700.00", "|||700.00"}},
        {"INDU MEDICALS", "dues-cancelled-receipt", {"T/14|1,000.00|1,000.00|1,000.00", "|||1,000.00"}},
    };
    for (const Stop& stop : stops)
        EXPECT_EQ(dues_of_one_party("ABILL_RCVBLE", stop.typed, stop.name), stop.rows) << stop.typed;
}

/// The dues to two suppliers whose payments were set against a journal's line debiting them and against a
/// credit note of theirs, on screen and in both styles: their purchases of 1,000 are due 500 and 600, as
/// their ledgers close.
TEST_F(DuesListTour, DuesToSuppliersPaidOnTheirOwnSideOfALineOrANote) {
    const db::Transaction undone(session.db());
    set_money_on_its_own_side_turn_a_note_and_cancel_a_receipt();
    for (const auto& [typed, name, purchase, due] :
         {std::tuple{"OMKAR SURG", QString("dues-suppliers-own-side-line"), QString("OS/31"),
                     QString("500.00")},
          {"PRAGATI PHARMA", QString("dues-suppliers-own-side-note"), QString("PP/32"), QString("600.00")}}) {
        // The purchase's number, amount, dues and running dues, then the total.
        EXPECT_THAT(dues_of_one_party("AINV_PAYABLE", typed, name),
                    testing::ElementsAre(purchase + "|1,000.00|" + due + '|' + due, "|||" + due));
    }
}

/// The dues lists of two customers and two suppliers of money set against a return and a credit note set
/// against an item, each on its own side of the party's account, on screen and in both styles. Each list
/// comes to its ledger: Jaya's bill of 1,000 is due 600, Lata's bill of 1,000 whole with our 100 on account
/// (1,100), Kavita's bill of 400 whole with her note's 60 (460),
/// Nirmal's purchase of 1,000 due 600 and Zeba's of 500 whole with our note's 80 (580).
TEST_F(DuesListTour, DuesOfMoneyAndNotesAgainstReturnsAndItemsOnTheirOwnSide) {
    const db::Transaction undone(session.db());
    set_money_and_notes_against_returns_and_items_on_their_own_side();
    // A note stands under the number its party gave it.
    const auto note_of = [&](const char* party) {
        return session.db().value<QString>(
            "SELECT n.ref_no FROM return1 n JOIN led_dbf l USING (ledcode) WHERE l.ledname = ?", {party});
    };
    const OneParty stops[] = {
        {"ABILL_RCVBLE",
         "JAYA MEDICAL",
         "dues-own-side-return",
         {"T/15|1,000.00|600.00|600.00", "|||600.00"}},
        {"ABILL_RCVBLE",
         "LATA MEDICALS",
         "dues-return-off-the-books",
         {"T/17|1,000.00|1,000.00|1,000.00", "|100.00|100.00|1,100.00", "|||1,100.00"}},
        {"ABILL_RCVBLE",
         "KAVITA MED",
         "dues-own-side-credit-note",
         {"T/16|400.00|400.00|400.00", note_of("KAVITA MEDICOS") + "|60.00|60.00|460.00", "|||460.00"}},
        {"AINV_PAYABLE",
         "NIRMAL PHARMA",
         "dues-suppliers-own-side-return",
         {"NP/35|1,000.00|600.00|600.00", "|||600.00"}},
        {"AINV_PAYABLE",
         "ZEBA SURG",
         "dues-suppliers-own-side-credit-note",
         {"ZS/36|500.00|500.00|500.00", note_of("ZEBA SURGICALS") + "|80.00|80.00|580.00", "|||580.00"}},
    };
    show_dues(stops);
}

} // namespace

namespace {

/// The dues lists of notes raised against another party and of a receipt set against an opening of no side,
/// on screen and in both styles. Each list comes to its ledger: Bindu's T/18 of 1,000 due 900 with our note
/// on her account, Charu's T/19 whole with the note raised against her (1,100), nothing due from Deepti,
/// whose ledger stands at 50 Cr. beside her OB/9 of no side, Sonal's SP/38 of 1,000 due 900 and Tanvi's TD/39
/// whole with the note raised against her (1,100).
TEST_F(DuesListTour, DuesOfNotesRaisedAgainstAnotherPartyAndAnOpeningOfNoSide) {
    const db::Transaction undone(session.db());
    raise_notes_against_another_party_and_pay_an_opening_of_no_side();
    const OneParty stops[] = {
        {"ABILL_RCVBLE",
         "BINDU MEDICAL",
         "dues-note-raised-against-another",
         {"T/18|1,000.00|900.00|900.00", "|||900.00"}},
        {"ABILL_RCVBLE",
         "CHARU MEDICOS",
         "dues-note-raised-against-her",
         {"T/19|1,000.00|1,000.00|1,000.00", "|100.00|100.00|1,100.00", "|||1,100.00"}},
        {"ABILL_RCVBLE", "DEEPTI MEDICAL", "dues-opening-of-no-side", {}},
        {"AINV_PAYABLE",
         "SONAL PHARMA",
         "dues-suppliers-note-raised-against-another",
         {"SP/38|1,000.00|900.00|900.00", "|||900.00"}},
        {"AINV_PAYABLE",
         "TANVI DRUG",
         "dues-suppliers-note-raised-against-him",
         {"TD/39|1,000.00|1,000.00|1,000.00", "|100.00|100.00|1,100.00", "|||1,100.00"}},
    };
    show_dues(stops);
}

} // namespace

namespace {

/// The dues lists of parties opening on a bill numbered "ADVANCE" on the side of their bills, with goods
/// returned each way, on screen and in both styles. Rupa's ledger stands at 100 Cr. (500 - 200 + 400 - 1,000
/// + 200), so nothing is due from her. We owe Vikram 1,000: his ADVANCE of 500 less the 200 paid, VP/40 of
/// 1,000 and the 100 he brought back on 20/04, less our bill of 400 to him, which takes the oldest first: the
/// 300 left of ADVANCE and 100 of VP/40. A return of goods stands under no number, as the list's sources
/// give it.
TEST_F(DuesListTour, DuesOfOpeningsNumberedAdvanceAndGoodsReturnedEachWay) {
    const db::Transaction undone(session.db());
    open_on_advance_bills_and_return_goods_each_way();
    const OneParty stops[] = {
        {"ABILL_RCVBLE", "RUPA MEDICAL", "dues-advance-bill-and-goods-sent-back", {}},
        {"AINV_PAYABLE",
         "VIKRAM PHARMA",
         "dues-suppliers-advance-bill-and-goods-brought-back",
         {"VP/40|1,000.00|900.00|900.00", "|100.00|100.00|1,000.00", "|||1,000.00"}},
    };
    show_dues(stops);
}

} // namespace

namespace {

/// A salesman's own bills of a customer opening on a bill numbered "ADVANCE" of his, with what stands on
/// account beside them, by keyboard, on screen and in both styles: Zubin's bills of Rupa are her ADVANCE of
/// 500 less the 200 she paid against it and his T/21 of 400, 300 + 400 = 700; her sale to us and the goods
/// sent back to her are of no salesman.
TEST_F(DuesListTour, DuesOfASalesmansOpeningNumberedAdvance) {
    const db::Transaction undone(session.db());
    open_on_advance_bills_and_return_goods_each_way();
    open("S_BBILL_RCVBLE");
    click("chkWithAdvance");
    click("txtArea");
    type("ZUBIN");
    press("Tab");
    shot("dues-salesman-advance-bill-criteria");
    press("Alt+O");
    shot("dues-salesman-advance-bill-detail");
    EXPECT_THAT(shown_dues(), testing::ElementsAre("ADVANCE|500.00|300.00|300.00",
                                                   "T/21|400.00|400.00|700.00", "|||700.00"));
    print_every_style("dues-salesman-advance-bill");
}

} // namespace

namespace {

/// A salesman's own bills of a customer whose opening bill of his in her credit was set against his later
/// bill, by keyboard, on screen and in both styles, and her whole dues list. GITA MEDICAL, Zubin's, opens at
/// 300 on OB/1 of 500 in her debit and OB/2 of 200 in her credit, both his; he bills her T/23 of 1,000 on
/// 10/12, and another program sets OB/2 for 200 against T/23. As on 09/12 his bills of her come to
/// 500 - 200 = 300; as on today to 300 + 1,000 = 1,300, as her ledger and her whole list, row by row as
/// that list (where a line of 200 dated the year's last day stood, OB/1 at 100).
TEST_F(DuesListTour, DuesOfASalesmansOpeningBillInHisCustomersCredit) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const QDate first = session.year().settings.inf.finyr;
    const int zubin = books.salesman("ZUBIN KAPADIA");
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int gita =
        books.customer("GITA MEDICAL", {{"balmthd", "B"}, {"city_code", city}, {"mr_code", zubin}});
    books.opening_bill(gita, "OB/1", first.addDays(-22), 500, {{"rep_code", zubin}});
    const samples::Saved credit =
        books.opening_bill(gita, "OB/2", first.addDays(-21), -200, {{"rep_code", zubin}});
    const samples::Saved bill =
        books.sale(gita, "2026-12-10").line("Vat Syrup", 10, 100).set("bill_no", "T/23").save();
    db.exec(
        "INSERT INTO rct_det (vrec_type, v_rec_no, sorc_type, sorc_rec, amount) VALUES ('O', ?, 'S', ?, 200)",
        {credit.key, bill.key});
    // Each bill's number, amount, dues and the running dues, then the total; OB/2 comes off the earliest
    // bill, as in her whole list.
    for (const auto& [day, name, rows] :
         {std::tuple{"09/12/26", QString("dues-salesman-credit-opening-before-bill"),
                     QStringList{"OB/1|500.00|300.00|300.00", "|||300.00"}},
          {"02/01/27", QString("dues-salesman-credit-opening"),
           QStringList{"OB/1|500.00|300.00|300.00", "T/23|1,000.00|1,000.00|1,300.00", "|||1,300.00"}}}) {
        open("S_BBILL_RCVBLE");
        click("chkWithAdvance");
        click("txtArea");
        type("ZUBIN");
        press("Tab");
        find<QWidget>("txtSDate").setFocus();
        type(QString(day) + "\t");
        press("Alt+O");
        shot(name + "-detail");
        EXPECT_EQ(shown_dues(), rows) << day;
        print_every_style(name);
        press("Esc Esc");
    }
    EXPECT_THAT(
        dues_of_one_party("ABILL_RCVBLE", "GITA", "dues-credit-opening-whole"),
        testing::ElementsAre("OB/1|500.00|300.00|300.00", "T/23|1,000.00|1,000.00|1,300.00", "|||1,300.00"));
}

} // namespace

/// The dues of one salesman's parties and of his own bills, by keyboard: his name typed in the list; each in
/// both styles, as text and drawn, and its summary printed.
TEST_F(DuesListTour, DuesOfOneSalesman) {
    for (const auto& [code, name] : {std::pair{"S_ABILL_RCVBLE", QString("dues-salesman-parties")},
                                     {"S_BBILL_RCVBLE", QString("dues-salesman-bills")}}) {
        open(code);
        click("txtArea");
        press("M E Tab");
        press("Alt+O");
        shot(name + "-detail");
        print_every_style(name);
        for (const int type : {0, 1}) {
            press("Ctrl+P", [&] {
                find<ui::OptionField>("Optiongroup1").set_index(1);
                find<ui::OptionField>("OptPrintType").set_index(type);
                find<ui::CheckField>("ChkPreview").setChecked(true);
                click("cmdOk");
            });
            save_previewed(name + (type == 0 ? "-summary-text" : "-summary-drawn"));
            press("Esc");
        }
        press("F4");
        shot(name + "-summary");
        press("Esc Esc Esc");
    }
}

/// The dues of the bills of October to December, of all parties and of one salesman's, by keyboard (F6 for
/// the period), each in both styles, as text and drawn, and its summary.
TEST_F(DuesListTour, DuesOfAPeriod) {
    for (const auto& [code, name] : {std::pair{"ABILL_RCVBLE", QString("dues-period")},
                                     {"S_ABILL_RCVBLE", QString("dues-period-salesman")}}) {
        open(code);
        press("F6");
        find<ui::DateBox>("txtSDate").set_date(QDate(2026, 10, 1));
        find<ui::DateBox>("txtLDate").set_date(QDate(2026, 12, 31));
        if (QString(code) == "S_ABILL_RCVBLE") {
            click("txtArea");
            press("M E Tab");
        } else {
            click("txtParty");
            press("Tab");
        }
        shot(name + "-criteria");
        press("Alt+O");
        shot(name + "-detail");
        print_every_style(name);
        press("F4");
        shot(name + "-summary");
        press("Esc Esc Esc");
    }
}

namespace {

/// The dues read by due date of the documents of `owe_on_other_days_than_bills`.
struct DueDatesTour : DuesListTour {
    /// The rows of the list in view: each document's number, date, due date, amount, dues, running dues and
    /// days over, then the total's row.
    QStringList dated_dues() {
        QStringList rows;
        for (const QString& row : cells_of("grdDuesList", "", {1, 2, 3, 4, 5, 6, 7}))
            if (!QString(row).remove('|').trimmed().isEmpty())
                rows << row;
        return rows;
    }

    /// The list of `code` by due date for the party typed, as on `from` or over `from` to `to`, shown and
    /// printed in every style as `name`, kept as a workbook and offered for mail, and its summary; its rows.
    QStringList by_due_date(const char* code, const char* typed, QDate from, QDate to, const QString& name) {
        open(code);
        if (to.isValid())
            press("F6");
        find<ui::DateBox>("txtSDate").set_date(from);
        if (to.isValid())
            find<ui::DateBox>("txtLDate").set_date(to);
        if (QString(code).startsWith("S_")) {
            click("txtArea");
            type("ZUBIN");
            press("Tab");
        } else {
            click("txtParty");
            type(typed);
            press("Tab");
        }
        shot(name + "-criteria");
        press("Alt+O");
        shot(name + "-detail");
        const QStringList rows = dated_dues();
        print_every_style(name);
        keep_exported_workbook(QString(code) == "AINV_PAYABLE" ? "COMPANY OUTSTANDING DTL" : "DUES LIST DTL",
                               name);
        on_dialog([&] {
            shot(name + "-mail");
            press("Esc");
        });
        click("cmdsend");
        press("F4");
        shot(name + "-summary");
        press("Esc Esc Esc");
        return rows;
    }
};

/// As on 31/12/26 Late Payers owe L/2 of 500 due 20/11 less the 200 paid on it, and L/1 of 1,000 of 01/11,
/// due on its own day, 45 days later on 16/12: 300 + 1,000 = 1,300, 41 and 15 days over, as their ledger
/// stands that day; L/3, dated 10/01/27 though due 01/12, is not yet in the books. As on 31/01/27 it is,
/// 61 days over: 1,600.
TEST_F(DueDatesTour, CustomersDuesByDueDateAsOnADay) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    EXPECT_EQ(by_due_date("ABILL_RCVBLE", "LATE PAYERS", QDate(2026, 12, 31), {}, "dues-by-due-date-dec"),
              (QStringList{"L/2|05/11/26|20/11/26|500.00|300.00|300.00|41",
                           "L/1|01/11/26|16/12/26|1,000.00|1,000.00|1,300.00|15", "|||||1,300.00|"}));
    EXPECT_EQ(by_due_date("ABILL_RCVBLE", "LATE PAYERS", QDate(2027, 1, 31), {}, "dues-by-due-date-jan"),
              (QStringList{"L/2|05/11/26|20/11/26|500.00|300.00|300.00|72",
                           "L/3|10/01/27|01/12/26|300.00|300.00|600.00|61",
                           "L/1|01/11/26|16/12/26|1,000.00|1,000.00|1,600.00|46", "|||||1,600.00|"}));
}

/// December by due date opens Late Payers at L/2's 500 due on 20/11 less the 200 paid before it, on the
/// opening's row of 31/03/26, 245 days before 01/12, and lists L/1, due on 16/12, at 1,000: 1,300, as on
/// 31/12. January opens where the list as on 31/12 stands, 1,300, and lists L/3, dated 10/01 though due on
/// 01/12, 31 days before the period: 1,600, as on 31/01.
TEST_F(DueDatesTour, CustomersDuesByDueDateOverAPeriod) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    EXPECT_EQ(by_due_date("ABILL_RCVBLE", "LATE PAYERS", QDate(2026, 12, 1), QDate(2026, 12, 31),
                          "dues-by-due-date-period-dec"),
              (QStringList{"Opening|Opening|31/03/26|300.00|300.00|300.00|245",
                           "L/1|01/11/26|16/12/26|1,000.00|1,000.00|1,300.00|-15", "|||||1,300.00|"}));
    EXPECT_EQ(by_due_date("ABILL_RCVBLE", "LATE PAYERS", QDate(2027, 1, 1), QDate(2027, 1, 31),
                          "dues-by-due-date-period-jan"),
              (QStringList{"Opening|Opening|31/03/26|1,300.00|1,300.00|1,300.00|276",
                           "L/3|10/01/27|01/12/26|300.00|300.00|1,600.00|31", "|||||1,600.00|"}));
}

/// Slow Pharma is owed SP/2 of 400 of 20/11, due on its day, as on 31/12; SP/1 of 800 due 15/01 and the
/// voucher's 50 due 10/01 come in by 31/01: 1,250, as his ledger stands.
TEST_F(DueDatesTour, SuppliersDuesByDueDate) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    const QStringList december =
        by_due_date("AINV_PAYABLE", "SLOW PHARMA", QDate(2026, 12, 31), {}, "dues-by-due-date-suppliers-dec");
    ASSERT_FALSE(december.isEmpty());
    EXPECT_EQ(december.back(), "|||||400.00|");
    const QStringList january =
        by_due_date("AINV_PAYABLE", "SLOW PHARMA", QDate(2027, 1, 31), {}, "dues-by-due-date-suppliers-jan");
    ASSERT_FALSE(january.isEmpty());
    EXPECT_EQ(january.back(), "|||||1,250.00|");
}

/// Zubin's own bills by due date: as on 31/12 Late Payers' 1,300 and Prompt Payers' P/1 of 400, due on its
/// day, 21 days over; as on 31/03 L/3's 300 and P/2 of 200 of 05/04/27, after the year and due on its day,
/// come in: 1,300 + 300 = 1,600 and 400 + 200 = 600, P/2 of the year's last day, 0 days over, as the
/// outstanding ages it.
TEST_F(DueDatesTour, ASalesmansBillsByDueDate) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    EXPECT_EQ(by_due_date("S_BBILL_RCVBLE", "", QDate(2026, 12, 31), {}, "dues-by-due-date-salesman-dec"),
              (QStringList{"L/2|05/11/26|20/11/26|500.00|300.00|300.00|41",
                           "L/1|01/11/26|16/12/26|1,000.00|1,000.00|1,300.00|15",
                           "P/1|10/12/26|10/12/26|400.00|400.00|400.00|21", "|||||1,700.00|"}));
    EXPECT_EQ(by_due_date("S_BBILL_RCVBLE", "", QDate(2027, 3, 31), {}, "dues-by-due-date-salesman-mar"),
              (QStringList{"L/2|05/11/26|20/11/26|500.00|300.00|300.00|131",
                           "L/3|10/01/27|01/12/26|300.00|300.00|600.00|120",
                           "L/1|01/11/26|16/12/26|1,000.00|1,000.00|1,600.00|105",
                           "P/1|10/12/26|10/12/26|400.00|400.00|400.00|111",
                           "P/2|05/04/27|05/04/27|200.00|200.00|600.00|", "|||||2,200.00|"}));
}

} // namespace

namespace {

/// A grace leaves out the sales of its last days with the goods brought back beside them: GRACE DAYS
/// MEDICAL, billed G/1 of 500 on 10/12 and G/2 of 1,000 on 29/12, brings back goods of 200 beside G/2 on
/// 30/12, and THIRD PARTY MEDICOS brings back 40 beside G/1 on 28/12. As on 31/12 with 5 days of grace the
/// list reads the bills up to 26/12: Grace Days owes G/1's 500 alone; without the grace G/1 and G/2 with its
/// 200 taken off its amount, 500 + 800 = 1,300, her ledger; Third Party's 40 stands as her advance, -40,
/// dated the day of the run and left out of the total. Each shown and printed in
/// every style, kept as a workbook and offered for mail.
TEST_F(DuesListTour, DuesWithDaysOfGrace) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int grace = books.customer("GRACE DAYS MEDICAL", {{"balmthd", "B"}, {"city_code", city}});
    const int third = books.customer("THIRD PARTY MEDICOS", {{"balmthd", "B"}, {"city_code", city}});
    const samples::Saved first =
        books.sale(grace, "2026-12-10").line("Vat Syrup", 5, 100).set("bill_no", "G/1").save();
    const samples::Saved second =
        books.sale(grace, "2026-12-29").line("Vat Syrup", 10, 100).set("bill_no", "G/2").save();
    books.return_beside(second, grace, "2026-12-30").line("Vat Syrup", 2, 100).save();
    books.return_beside(first, third, "2026-12-28").line("Vat Syrup", 1, 40).save();
    struct Case {
        const char* typed;
        int days;
        QString name;
        QStringList rows; ///< each row's number, amount, dues and running dues, then the total
    };
    for (const Case& c :
         {Case{"GRACE DAYS", 5, "dues-grace-five-days", {"G/1|500.00|500.00|500.00", "|||500.00"}},
          Case{"GRACE DAYS",
               0,
               "dues-grace-none",
               {"G/1|500.00|500.00|500.00", "G/2|800.00|800.00|1,300.00", "|||1,300.00"}},
          Case{"THIRD PARTY", 5, "dues-grace-return-apart", {"||-40.00|"}}}) {
        open("ABILL_RCVBLE");
        find<ui::DateBox>("txtSDate").set_date(QDate(2026, 12, 31));
        click("TxtGracePeriod");
        type(QString::number(c.days));
        find<ui::CheckField>("chkWithAdvance").setChecked(true);
        click("txtParty");
        type(c.typed);
        press("Tab");
        shot(c.name + "-criteria");
        press("Alt+O");
        shot(c.name + "-detail");
        EXPECT_EQ(shown_dues(), c.rows) << c.name.toStdString();
        print_every_style(c.name);
        keep_exported_workbook("DUES LIST DTL", c.name);
        on_dialog([&] {
            shot(c.name + "-mail");
            press("Esc");
        });
        click("cmdsend");
        press("Esc Esc Esc");
    }
}

} // namespace
