#include "db/connection.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "framework/grid_view.h"
#include "samples/books.h"
#include "tour/fixture/tour.h"

#include <functional>
#include <optional>

namespace {

/// Previews the open receipt's money receipt as text and drawn, a picture of each as NAME-text and
/// NAME-drawn.
void preview_money_receipt(Tour& tour, const QString& name) {
    for (const int type : {0, 1}) {
        tour.press("Ctrl+P", [&] {
            tour.find<ui::OptionField>("OptPrintType").set_index(type);
            tour.find<ui::CheckField>("ChkPreview").setChecked(true);
            tour.click("cmdOk");
        });
        tour.shot(name + (type == 0 ? "-text" : "-drawn"));
        tour.press("Esc");
    }
}

/// A stop that changes the company's settings for itself: they are undone after it and read again, so that
/// the stops after it find the sample company as it stands.
struct SettingsTour : Tour {
    std::optional<db::Transaction> undone{std::in_place, session.db()};
    ~SettingsTour() override {
        undone.reset();
        session.create_master();
    }
};

} // namespace

TEST_F(Tour, Payment) {
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(3).toUpper();
    };
    const QString supplier = first_letters(
        "SELECT l.ledname FROM purchase JOIN led_dbf l USING (ledcode) WHERE l.balmthd = 'B' "
        "AND TRIM(l.org_group) = '31' AND l.hidden <> 'Y' GROUP BY l.ledcode, l.ledname ORDER BY COUNT(*) DESC "
        "LIMIT 1");
    const QString bank = first_letters(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' ORDER BY ledcode");
    open("DD_TO_COMPANY");
    shot("drafts-payment-new");
    type("\n" + supplier);
    shot("drafts-payment-paid-to");
    type("\n" + bank + "\n");
    press("Down Enter");
    type("\n\n5000\n");
    press("J U N E Enter", [&] {
        type("1000\n");
        shot("drafts-payment-adjustment");
        press("Esc");
    });
    shot("drafts-payment-spread");
}

TEST_F(Tour, PaymentList) {
    open("DD_TO_COMPANY");
    press("Alt+L");
    shot("drafts-payment-list");
    print_preview("drafts-list-page", Output::drawn, "drafts-list-print");
    press("Esc");
    print_preview("drafts-list-text", Output::text);
    press("Esc");
    for (const int type : {0, 1}) {
        press("Ctrl+P", [&] {
            find<ui::OptionField>("Optiongroup1").set_index(0);
            find<ui::OptionField>("OptPrintType").set_index(type);
            find<ui::CheckField>("ChkPreview").setChecked(true);
            if (type == 0)
                shot("drafts-letter-print");
            click("cmdOk");
        });
        shot(type == 0 ? "drafts-letter-text" : "drafts-letter-drawn");
        press("Esc");
    }
    press("Enter");
    shot("drafts-payment-saved");
}

TEST_F(Tour, PaymentListNarrowed) {
    open("DD_TO_COMPANY");
    press("Alt+L");
    find<QWidget>("TXTCHQNO").setFocus();
    type("4001");
    find<QWidget>("grdList").setFocus();
    press("End");
    shot("drafts-list-narrowed");
    find<QWidget>("txtAccount").setFocus();
    type("E");
    shot("drafts-list-party");
}

TEST_F(Tour, BlankCheques) {
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(3).toUpper();
    };
    const QString supplier = first_letters(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' ORDER BY ledcode");
    const QString bank = first_letters(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' ORDER BY ledcode");
    open("BLANK_CHQ_ENTRY");
    shot("drafts-blank-cheques");
    // A range of three, handed over with a remark, then listed.
    type("\n" + supplier + "\n" + bank + "\n\n900101\n900103\nSIGNED BOOK\n");
    shot("drafts-blank-cheque-range");
    press("Enter");
    press("Alt+L");
    shot("drafts-blank-cheque-list");
}

TEST_F(Tour, Receipt) {
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(4).toUpper();
    };
    // The customer who owes most, by bills.
    const QString customer = first_letters(
        "SELECT ledname FROM led_dbf WHERE balmthd = 'B' AND TRIM(org_group) = '32' AND hidden <> 'Y' "
        "ORDER BY cldr - clcr DESC LIMIT 1");
    const QString bank = first_letters(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' ORDER BY ledcode");
    open("DD_FROM_PARTY");
    shot("drafts-receipt-new");
    type("\n");
    press("Down Enter");
    type("\n" + customer);
    shot("drafts-receipt-party-list");
    type("\n" + bank);
    shot("drafts-receipt-account-list");
    type("\n");
    type("2500\n555001\n\nstate bank\n");
    press("J U N E Enter", [&] {
        type("1000\n500\n");
        shot("drafts-receipt-adjustment");
        press("Esc");
    });
    shot("drafts-receipt-spread");
}

TEST_F(Tour, ReceiptList) {
    open("DD_FROM_PARTY");
    press("Alt+L");
    shot("drafts-receipt-list");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("Optiongroup1").set_index(0);
        shot("drafts-receipt-print-draft");
        find<ui::OptionField>("Optiongroup1").set_index(1);
        find<ui::CheckField>("ChkPreview").setChecked(true);
        shot("drafts-receipt-list-print");
        click("cmdOk");
    });
    shot("drafts-receipt-list-page");
    press("Esc");
    press("Enter");
    shot("drafts-receipt-saved");
    preview_money_receipt(*this, "drafts-money-receipt");
}

TEST_F(SettingsTour, NarrowMoneyReceipt) {
    session.db().exec("UPDATE oth_setting SET rcptpos_askmr_chq_prn = 'YN'");
    session.create_master();
    open("DD_FROM_PARTY");
    press("Alt+L");
    press("Enter");
    preview_money_receipt(*this, "drafts-narrow-receipt");
}

TEST_F(SettingsTour, ReceiptListEveryFilter) {
    session.db().exec("UPDATE oth_setting SET ask_rcptno_rcpt_ent = 'Y'");
    session.db().exec("UPDATE ac_dbf SET ask_branch = 'Y'");
    session.db().exec("INSERT INTO branch (br_name) VALUES ('CAMP'), ('KOTHRUD')");
    session.create_master();
    open("DD_FROM_PARTY");
    press("Alt+L");
    shot("drafts-receipt-list-every-filter");
}

TEST_F(Tour, DraftRegisters) {
    open("DD_IN_STMT");
    shot("drafts-incoming-register");
    print_preview("drafts-register-page", Output::drawn, "drafts-register-print");
    press("Esc");
    find<QWidget>("txtParty").setFocus();
    type("AS\n");
    shot("drafts-register-party");
    print_preview("drafts-register-party-text", Output::text);
    press("Esc");
    click("cmdSummary");
    click("cmdContinue");
    shot("drafts-register-summary");
    print_preview("drafts-register-summary-text", Output::text);
    press("Esc");
    press("Esc Esc");
    click("cmdExit");
    open("DD_OUT_STMT");
    shot("drafts-outgoing-register");
}

TEST_F(SettingsTour, ReceiptWithEveryRow) {
    session.db().exec_script("UPDATE ac_dbf SET ask_branch = 'Y', areaincmdrft = 'Y';\n"
                             "UPDATE ask_field SET ask_salesman_in_vch = 'Y', maintain_bill_series = 'Y';\n"
                             "UPDATE oth_setting SET ask_rcptno_rcpt_ent = 'Y';\n"
                             "INSERT INTO branch (br_name) VALUES ('KOTHRUD'), ('HADAPSAR');\n");
    session.create_master();
    open("DD_FROM_PARTY");
    press("Enter");
    type("\n");
    shot("drafts-receipt-every-row");
    type("A\n\n");
    press("Down");
    shot("drafts-receipt-every-row-area");
    type("\n\n");
    shot("drafts-receipt-every-row-series");
}

TEST_F(Tour, PaymentProposals) {
    const db::Transaction undone(session.db());
    const auto first_letters = [&](const char* sql) {
        return session.db().value<QString>(sql).left(3).toUpper();
    };
    const QString supplier = first_letters(
        "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' ORDER BY ledname");
    const QString bank =
        first_letters("SELECT l.ledname FROM draft d JOIN led_dbf l ON l.ledcode = d.paid_by "
                      "WHERE d.dd_nature = 'O' AND TRIM(d.dd_no) <> '' ORDER BY d.date LIMIT 1");
    // A second bank that has written a cheque of its own.
    const int second = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' AND ledcode NOT IN "
        "(SELECT paid_by FROM draft WHERE dd_nature = 'O' AND TRIM(cheque) <> '') ORDER BY ledcode LIMIT 1");
    session.db().exec("INSERT INTO draft (date, dd_nature, paid_to, paid_by, cash_bank, cheque, amount) "
                      "SELECT '20261201', 'O', ledcode, ?, 'Q', '555777', 100 FROM led_dbf "
                      "WHERE TRIM(org_group) = '31' ORDER BY ledcode LIMIT 1",
                      {second});
    const QString other = session.db()
                              .value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {second})
                              .left(3)
                              .toUpper();
    open("DD_TO_COMPANY");
    type("\n" + supplier + "\n" + bank + "\n");
    press("Esc");
    type(other + "\n");
    shot("drafts-payment-cheque-of-second-bank");
    press("Esc");
    type(bank + "\n");
    press("Down Down Enter");
    type("\nDD9001\n\n");
    // Twice the first draft payment's amount through this bank.
    type(session.db().value<QString>(
             "SELECT amount * 2 FROM draft WHERE dd_nature = 'O' AND TRIM(dd_no) <> '' "
             "AND amount <> 0 ORDER BY date, d_rec_no LIMIT 1") +
         "\n");
    shot("drafts-payment-commission-offered");
}

TEST_F(Tour, ReceiptSerialByMode) {
    open("DD_FROM_PARTY");
    type("\n");
    press("Down");
    shot("drafts-receipt-serial-cheque");
}

/// The receipts of two customers of a note raised against another party: our credit note of 100 to Bindu is
/// raised against Charu and set against her T/19 by another program. Each window lists its own party's bills
/// alone, as they stand in her outstanding: Charu's T/19 of 1,000 with nothing paid (the note settles nothing
/// of it), Bindu's T/18 of 1,000 likewise, the note standing on her account. Each row as its number, bill
/// amount, paid amount and rest.
TEST_F(Tour, ReceiptsOfANoteRaisedAgainstAnotherParty) {
    const db::Transaction undone(session.db());
    raise_notes_against_another_party_and_pay_an_opening_of_no_side();
    const QString bank =
        session.db()
            .value<QString>(
                "SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' ORDER BY ledcode")
            .left(4)
            .toUpper();
    struct Stop {
        const char* typed;
        QString name;
        QStringList rows;
    };
    const Stop stops[] = {
        {"CHARU MEDICOS", "drafts-receipt-note-raised-against-her", {"T/19|1000.00|0.00|1000.00"}},
        {"BINDU MEDICAL", "drafts-receipt-note-raised-against-another", {"T/18|1000.00|0.00|1000.00"}},
    };
    for (const Stop& stop : stops) {
        open("DD_FROM_PARTY");
        type("\n");
        press("Down Enter");
        type("\n" + QString(stop.typed));
        type("\n" + bank);
        type("\n");
        type("500\n555002\n\nstate bank\n");
        QStringList rows;
        press("Enter", [&] {
            shot(stop.name);
            for (const QString& row : cells_of("grdAdjustment", "", {0, 3, 4, 5}))
                if (!row.startsWith('|'))
                    rows << row;
            press("Esc");
        });
        EXPECT_EQ(rows, stop.rows) << stop.typed;
        press("Esc Esc Esc");
    }
}

namespace {

/// A money window's document of 1,200 to a party kept bill by bill, who has bills of 1,000 of 01/12 and 600
/// of 05/12, the second paid 100 by another document of 08/12.
struct MoneyStop {
    const char* code;                            ///< the window's
    QString stem;                                ///< of the pictures
    QString first, second;                       ///< the bills' numbers
    std::function<void(int amount)> type_header; ///< from the date to the remark, of a new document
    std::function<void()> list;                  ///< narrows the window's list to the party's documents
    std::vector<int> offered, shown;             ///< the columns of bill, paid, rest and amount, after the
                                                 ///< number, in the pop-up and in the window
    std::function<QString()> paid_figures;       ///< what is paid on each bill, and what the document uses
    bool tells_saved = false;                    ///< with a message
};

/// Saves the document setting 1,000 against the first bill and 200 against the second, opens it again from
/// the list and sets 700 and 300 against them with 200 on account, saves it again and then opens a new one,
/// with a picture of each step. What the window shows of the bills after each save: the bill, what the other
/// documents paid, the rest and what this one sets; the figures paid are the splits' sums.
void save_open_again_and_change(Tour& tour, const MoneyStop& stop) {
    const auto bills = [&](const char* grid, const std::vector<int>& columns) {
        QStringList rows;
        for (const QString& number : {stop.first, stop.second})
            rows << tour.cells_of(grid, number, columns);
        return rows;
    };
    const auto with_number = [](std::vector<int> columns) {
        columns.insert(columns.begin(), 0);
        return columns;
    };
    const auto reopen = [&](const QString& name) {
        tour.press("Alt+L");
        stop.list();
        tour.press("Enter");
        tour.shot(name);
    };
    tour.open(stop.code);
    stop.type_header(1200);
    tour.press("Enter", [&] {
        EXPECT_THAT(bills("grdAdjustment", with_number(stop.offered)),
                    testing::ElementsAre(stop.first + "|1000.00|0.00|1000.00|0.00",
                                         stop.second + "|600.00|100.00|500.00|0.00"));
        tour.type("1000\n200\n");
        tour.shot(stop.stem + "-adjustment");
        tour.press("Enter");
    });
    if (stop.tells_saved)
        tour.on_dialog([&] { tour.press("Enter"); });
    tour.press("Alt+S");
    EXPECT_EQ(stop.paid_figures(), "1000.00|300.00|1200.00");
    reopen(stop.stem + "-opened");
    EXPECT_THAT(bills("GrdAdjustment", with_number(stop.shown)),
                testing::ElementsAre(stop.first + "|1,000.00||1,000.00|1,000.00",
                                     stop.second + "|600.00|100.00|500.00|200.00"));
    tour.find<QWidget>("edtRemark").setFocus();
    tour.press("Enter", [&] {
        tour.press("Up");
        tour.type("200\n700\n300\n");
        tour.shot(stop.stem + "-changed");
        tour.press("Enter");
    });
    if (stop.tells_saved)
        tour.on_dialog([&] { tour.press("Enter"); });
    tour.press("Alt+S");
    EXPECT_EQ(stop.paid_figures(), "700.00|400.00|1200.00");
    reopen(stop.stem + "-changed-opened");
    EXPECT_THAT(bills("GrdAdjustment", with_number(stop.shown)),
                testing::ElementsAre(stop.first + "|1,000.00||1,000.00|700.00",
                                     stop.second + "|600.00|100.00|500.00|300.00"));
    EXPECT_THAT(tour.cells_of("GrdAdjustment", "ADVANCE", {stop.shown.back()}),
                testing::ElementsAre("200.00"));
    tour.press("Esc Esc Esc");
    tour.open(stop.code);
    stop.type_header(100);
    tour.shot(stop.stem + "-next-typed");
    tour.press("Enter", [&] {
        tour.shot(stop.stem + "-next");
        EXPECT_THAT(bills("grdAdjustment", with_number(stop.offered)),
                    testing::ElementsAre(stop.first + "|1000.00|700.00|300.00|0.00",
                                         stop.second + "|600.00|400.00|200.00|0.00"));
        tour.press("Esc");
    });
}

/// The first bank by its code, as typed into a money window.
QString first_bank(db::Connection& db, int letters) {
    return db
        .value<QString>("SELECT ledname FROM led_dbf WHERE TRIM(org_group) = '11' AND hidden <> 'Y' "
                        "ORDER BY ledcode")
        .left(letters)
        .toUpper();
}

} // namespace

/// A receipt saved, opened again from the list and changed, then a new receipt of the same customer. MEERA
/// MEDICALS is billed T/41 of 1,000 on 01/12 and T/42 of 600 on 05/12 and pays 100 against T/42 on 08/12. Our
/// receipt of 1,200 sets 1,000 against T/41 and 200 against T/42: paid 1,000 and 100 + 200 = 300, the receipt
/// using all of it; opened again, each shows what the others paid (nothing and 100) and what it sets. Changed
/// to 700, 300 and 200 on account: paid 700 and 400, the receipt still using 1,200 with its advance; the next
/// receipt offers T/41's 300 and T/42's 200 left.
TEST_F(Tour, AReceiptSavedOpenedAgainAndChanged) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int meera = books.customer("MEERA MEDICALS", {{"balmthd", "B"}, {"city_code", city}});
    books.sale(meera, "2026-12-01").line("Vat Syrup", 10, 100).set("bill_no", "T/41").save();
    const auto second =
        books.sale(meera, "2026-12-05").line("Vat Syrup", 6, 100).set("bill_no", "T/42").save();
    books.receipt(meera, "2026-12-08", 100).settles(second, 100).save();
    const QString bank = first_bank(db, 4);
    save_open_again_and_change(
        *this,
        {.code = "DD_FROM_PARTY",
         .stem = "drafts-receipt-opened-again",
         .first = "T/41",
         .second = "T/42",
         .type_header =
             [&](int amount) {
                 type("\n");
                 press("Down Enter");
                 type("\nMEERA\n" + bank + "\n" + QString::number(amount) + "\n" +
                      (amount == 1200 ? "555101" : "555102") + "\n\nstate bank\n");
                 // The bank's name typed before is offered, and Enter takes it.
                 if (focused() == "txtBankName")
                     press("Enter");
             },
         .list =
             [&] {
                 find<QWidget>("txtDDNo").setFocus();
                 if (text_of("txtDDNo").isEmpty())
                     type("555101");
                 find<QWidget>("grdList").setFocus();
             },
         .offered = {3, 4, 5, 6},
         .shown = {2, 3, 4, 5},
         .paid_figures =
             [&] {
                 return db.value<QString>(
                     "SELECT CONCAT_WS('|', (SELECT paid_amt FROM c_order WHERE bill_no = 'T/41'), (SELECT "
                     "paid_amt FROM c_order WHERE bill_no = 'T/42'), (SELECT adj_amt FROM draft WHERE "
                     "paid_by = ? AND amount = 1200))",
                     {meera});
             },
         .tells_saved = true});
}

/// A payment saved, opened again from the list and changed, then a new payment to the same supplier, as the
/// receipt's stop: VARUN PHARMA sells us P/51 of 1,000 on 01/12 and P/52 of 600 on 05/12, and is paid 100
/// against P/52 on 08/12; our payment of 1,200 sets 1,000 and 200 against them, then 700, 300 and 200 on
/// account.
TEST_F(Tour, APaymentSavedOpenedAgainAndChanged) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int varun = books.supplier("VARUN PHARMA", {{"balmthd", "B"}});
    books.purchase(varun, "2026-12-01").line("Vat Syrup", 10, 100).set("invno", "P/51").save();
    const auto second =
        books.purchase(varun, "2026-12-05").line("Vat Syrup", 6, 100).set("invno", "P/52").save();
    books.payment(varun, "2026-12-08", 100).settles(second, 100).save();
    const QString bank = first_bank(db, 3);
    save_open_again_and_change(
        *this,
        {.code = "DD_TO_COMPANY",
         .stem = "drafts-payment-opened-again",
         .first = "P/51",
         .second = "P/52",
         .type_header =
             [&](int amount) {
                 type("\nVARUN\n" + bank + "\n");
                 press("Down Enter");
                 type("\n\n" + QString::number(amount) + "\n");
             },
         .list =
             [&] {
                 find<QWidget>("txtAccount").setFocus();
                 if (text_of("txtAccount").isEmpty())
                     type("VARUN");
                 find<QWidget>("grdList").setFocus();
                 // The payment of 1,200, not the other's 100.
                 const auto& list = find<ui::GridView>("grdList");
                 press("Home");
                 while (!lines_of("grdList").value(list.current_line()).contains("|1,200.00|") &&
                        list.current_line() + 1 < list.line_count())
                     press("Down");
             },
         .offered = {5, 6, 7, 8},
         .shown = {4, 5, 6, 7},
         .paid_figures =
             [&] {
                 return db.value<QString>(
                     "SELECT CONCAT_WS('|', (SELECT paid_amt FROM purchase WHERE invno = 'P/51'), (SELECT "
                     "paid_amt FROM purchase WHERE invno = 'P/52'), (SELECT adj_amt FROM draft WHERE "
                     "paid_to = ? AND amount = 1200))",
                     {varun});
             }});
}
