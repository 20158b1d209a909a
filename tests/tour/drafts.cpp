#include "db/connection.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "tour/fixture/tour.h"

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
