#include "db/connection.h"
#include "db/transaction.h"
#include "framework/choices.h"
#include "framework/date_box.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <span>
#include <string>

TEST_F(Tour, SupplierOutstanding) {
    open("MINV_PAYABLE");
    shot("dues-outstanding-suppliers-list");
    press("Ctrl+A Alt+O");
    shot("dues-outstanding-suppliers");
    press("F4", [&] { type("30\n"); });
    shot("dues-outstanding-suppliers-filter");
    press("F4 F5");
    shot("dues-outstanding-suppliers-summary");
}

TEST_F(Tour, CustomerOutstanding) {
    open("MBILL_RCVBLE");
    shot("dues-outstanding-cities");
    press("Ctrl+A Alt+O");
    shot("dues-outstanding-customers-list");
    press("F4");
    shot("dues-outstanding-customers-print-order");
    // The first customer owes nothing, and a party without open bills has nothing to be reminded of.
    press("F4 F5");
    find("txtParty").setFocus();
    type("AMRUT H");
    press("Alt+O");
    shot("dues-outstanding-one-customer");
    on_dialog([&] {
        shot("dues-outstanding-sms");
        press("Esc");
    });
    click("Cmdsms1");
}

TEST_F(Tour, SalesmanOutstanding) {
    open("SMAN_M_RCVBLE");
    press("Alt+O Alt+O");
    shot("dues-outstanding-salesman");
}

namespace {

/// Shows the print options and the preview that they give, in text and in drawn pages.
void print_both_ways(Tour& tour, const QString& name, const std::function<void()>& choose) {
    tour.press("Ctrl+P", [&] {
        choose();
        tour.find<ui::OptionField>("OptPrintType").set_index(0);
        tour.find<ui::CheckField>("ChkPreview").setChecked(true);
        tour.shot(name + "-criteria");
        tour.press("Alt+O");
    });
    tour.shot(name + "-text");
    tour.save_previewed(name + "-text");
    tour.press("Esc");
    tour.press("Ctrl+P", [&] {
        tour.find<ui::OptionField>("OptPrintType").set_index(1);
        tour.press("Alt+O");
    });
    tour.shot(name + "-pages");
    tour.save_previewed(name + "-pages");
    tour.press("Esc");
}

/// The outstanding of the one party that `typed` finds, with the unadjusted entries, by `code` (customers
/// by "MBILL_RCVBLE", suppliers by "MINV_PAYABLE"), shown as `name`: each row as its number, bill amount,
/// paid amount and outstanding.
QStringList outstanding_of_one_party(Tour& tour, const char* code, const char* typed, const QString& name) {
    const bool customers = QString(code) == "MBILL_RCVBLE";
    tour.open(code);
    if (customers) {
        tour.press("Ctrl+A Alt+O");
        tour.press("F4 F5");
    }
    tour.find("txtParty").setFocus();
    tour.type(typed);
    tour.find<ui::CheckField>("chkunadjusted").setChecked(true);
    tour.press("Alt+O");
    tour.shot(name);
    return tour.cells_of("grdOutStand", "",
                         customers ? std::vector<int>{0, 3, 4, 5} : std::vector<int>{0, 4, 5, 6});
}

/// A party's outstanding alone, by `code`, as `outstanding_of_one_party` reads it: its rows, and whether the
/// window warns first of a purchase that a document of another account was set against.
struct OutstandingStop {
    const char* code;
    const char* typed;
    QString name;
    QStringList rows;
    bool warned = false;
};

/// Shows each party's outstanding, checks its rows and prints it as text and drawn.
void show_outstandings(Tour& tour, std::span<const OutstandingStop> stops) {
    for (const OutstandingStop& stop : stops) {
        if (stop.warned)
            tour.on_dialog([&] {
                tour.shot(stop.name + "-warning");
                tour.press("Enter");
            });
        EXPECT_EQ(outstanding_of_one_party(tour, stop.code, stop.typed, stop.name), stop.rows) << stop.typed;
        print_both_ways(tour, stop.name, [] {});
        tour.press("Esc Esc Esc");
    }
}

/// Asha's outstanding alone, on screen and printed in both styles, the second with `boxes` ticked.
void ashas_outstanding_in_both_styles(Tour& tour, const QString& name,
                                      std::initializer_list<const char*> boxes) {
    tour.open("MBILL_RCVBLE");
    tour.press("Ctrl+A Alt+O");
    tour.press("F4 F5");
    tour.find("txtParty").setFocus();
    tour.type("ASHA MEDICAL AND");
    tour.press("Alt+O");
    tour.shot(name);
    print_both_ways(tour, name + "-style1", [] {});
    print_both_ways(tour, name + "-style2", [&] {
        tour.find<ui::OptionField>("optStyle").set_index(1);
        for (const char* box : boxes)
            tour.find<ui::CheckField>(box).setChecked(true);
    });
}

} // namespace

TEST_F(Tour, OutstandingPrints) {
    open("MINV_PAYABLE");
    press("Ctrl+A Alt+O");
    print_both_ways(*this, "dues-outstanding-print-suppliers",
                    [&] { find<ui::CheckField>("chkPeriodDetail").setChecked(true); });
    press("Esc");
    press("Esc");
    press("Ctrl+A Alt+O");
}

TEST_F(Tour, OutstandingStyle2) {
    open("MBILL_RCVBLE");
    press("Ctrl+A Alt+O Alt+O");
    print_both_ways(*this, "dues-outstanding-print-style2", [&] {
        find<ui::OptionField>("optStyle").set_index(1);
        for (const char* box : {"chkBillNo", "chkTotal"})
            find<ui::CheckField>(box).setChecked(true);
    });
    press("F5");
    press("Ctrl+P");
    shot("dues-outstanding-print-summary");
}

TEST_F(Tour, UnadjustedAdvances) {
    open("ADV_RPT");
    shot("dues-outstanding-advances");
}

TEST_F(Tour, PurchaseBillsByDueDate) {
    open("DUES_DATE_RPT");
    type("011226\n310127\n");
    shot("dues-outstanding-due-dates");
    press("F5");
    shot("dues-outstanding-due-dates-summary");
    press("Esc");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("optDestination").set_index(1);
        shot("dues-outstanding-due-dates-print");
        press("Alt+O");
    });
    shot("dues-outstanding-due-dates-preview");
    save_previewed("dues-outstanding-due-dates-preview");
    press("Esc");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        find<ui::CheckField>("chkBold").setChecked(true);
        press("Alt+O");
    });
    shot("dues-outstanding-due-dates-pages");
    save_previewed("dues-outstanding-due-dates-pages");
}

/// A customer of a long name who owes a bill of a crore, on screen and in both styles, as text and drawn,
/// and in the summary on screen and in its print.
TEST_F(Tour, OutstandingOfACrore) {
    const db::Transaction undone(session.db());
    owe_a_crore(7);
    open("MBILL_RCVBLE");
    press("Ctrl+A Alt+O Alt+O");
    shot("dues-outstanding-crore");
    print_both_ways(*this, "dues-outstanding-crore-style1", [] {});
    print_both_ways(*this, "dues-outstanding-crore-style2", [&] {
        find<ui::OptionField>("optStyle").set_index(1);
        for (const char* box : {"chkBillNo", "chkTotal"})
            find<ui::CheckField>(box).setChecked(true);
    });
    press("F5");
    // The letter walks the names that begin with it down to the long one, which shows whole.
    for (int name = 0; name < 16; ++name)
        press("S");
    shot("dues-outstanding-crore-summary");
    press("Ctrl+P");
    shot("dues-outstanding-crore-summary-print");
    save_previewed("dues-outstanding-crore-summary-print");
}

/// The customers' criteria filled in (by due date, due after 30 days, with the unadjusted entries), the
/// report they give, its mail panel, and its export to a text file under a name typed with a point at its
/// end.
TEST_F(Tour, OutstandingCriteriaMailAndExport) {
    open("MBILL_RCVBLE");
    press("Ctrl+A Alt+O");
    find("txtSDate").setFocus();
    press("Tab Down");
    press("Tab");
    type("30");
    find<ui::CheckField>("chkunadjusted").setChecked(true);
    shot("dues-outstanding-criteria");
    press("Alt+O");
    shot("dues-outstanding-by-due-date");
    on_dialog([&] {
        shot("dues-outstanding-mail");
        press("Esc");
    });
    click("cmdmail");
    const QString folder = session.settings().rep_path();
    QFile::remove(folder + "/TOURTEXT.TXT");
    press("Alt+X", [&] {
        shot("dues-outstanding-export-chooser");
        press("Down Down Down");
        // The chooser closes before the criteria open, with its choice of a text file.
        on_dialog([&] {
            shot("dues-outstanding-export-text");
            press("Alt+O", [&] {
                shot("dues-outstanding-export-name");
                // The saved file is then shown, which a screen without a viewer cannot do.
                on_dialog([&] { press("Esc"); });
                type("TOURTEXT.\n");
            });
        });
        press("Alt+O");
    });
    ASSERT_TRUE(QFile::exists(folder + "/TOURTEXT.TXT")) << folder.toStdString();
    const QString pictures = qEnvironmentVariable("TOUR_PICTURES", ".");
    QFile::remove(pictures + "/dues-outstanding-export.txt");
    QFile::copy(folder + "/TOURTEXT.TXT", pictures + "/dues-outstanding-export.txt");
}

/// A customer whose opening bills come to less than the opening: the rest stands beside them on the year's
/// first day, on screen and in both styles, as text and drawn.
TEST_F(Tour, OpeningBillsShortOfTheOpening) {
    const db::Transaction undone(session.db());
    open_short_of_bills();
    open("MBILL_RCVBLE");
    press("Ctrl+A Alt+O");
    press("F4 F5");
    find("txtParty").setFocus();
    type("SHREE SIDDHI");
    press("Alt+O");
    shot("dues-outstanding-opening-rest");
    print_both_ways(*this, "dues-outstanding-opening-rest-style1", [] {});
    print_both_ways(*this, "dues-outstanding-opening-rest-periods",
                    [&] { find<ui::CheckField>("chkPeriodDetail").setChecked(true); });
    print_both_ways(*this, "dues-outstanding-opening-rest-style2", [&] {
        find<ui::OptionField>("optStyle").set_index(1);
        for (const char* box : {"chkBillNo", "chkTotal"})
            find<ui::CheckField>(box).setChecked(true);
    });
}

/// A customer paid from the bank and a supplier paying us back into it, each under the other kind's nature
/// (as another program may write them): each stands whole on its party's account, on screen and in both
/// styles, as text and drawn, the supplier in the suppliers' summary, and the advance report.
TEST_F(Tour, MoneyUnderAnotherNature) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int city =
        session.db().value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int asha =
        books.customer("ASHA MEDICAL AND GENERAL STORES", {{"balmthd", "B"}, {"city_code", city}});
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS", {{"balmthd", "B"}});
    const int bank = books.bank("CITY CO-OPERATIVE BANK LTD");
    const QDate first = session.year().settings.inf.finyr;
    books.sale(asha, first.addDays(4)).line("Vat Syrup", 10, 100).save();
    books.purchase(veda, first.addDays(19)).line("Vat Syrup", 8, 100).save();
    const auto paid = books.payment(asha, first.addDays(39), 400).cheque(bank).save();
    const auto back = books.receipt(veda, first.addDays(75), 200).cheque(bank).save();
    session.db().exec("UPDATE draft SET dd_nature = '' WHERE d_rec_no = ?", {paid.key});
    session.db().exec("UPDATE draft SET dd_nature = 'O' WHERE d_rec_no = ?", {back.key});
    ashas_outstanding_in_both_styles(*this, "dues-outstanding-other-nature-customer",
                                     {"chkBillNo", "chkTotal"});
    press("Esc Esc Esc");
    open("MINV_PAYABLE");
    press("Ctrl+A Alt+O F5");
    shot("dues-outstanding-other-nature-suppliers-summary");
    press("Esc Esc Esc");
    open("ADV_RPT");
    shot("dues-outstanding-other-nature-advances");
}

/// A supplier paid by a blank cheque realised by another program, standing on his account, and one whose
/// payment back to us under a payment's nature came over with the year as a pending copy: the suppliers'
/// outstanding, on screen and printed as text and drawn, and its summary; and a customer paid by us under a
/// receipt's nature, carried likewise, in both styles.
TEST_F(Tour, SuppliersOwedMoneyOnAccountAndACarriedCopy) {
    const db::Transaction undone(session.db());
    realise_a_blank_cheque_and_carry_a_payment_back();
    open("MINV_PAYABLE");
    press("Ctrl+A Alt+O End");
    shot("dues-outstanding-on-account-and-copy");
    print_both_ways(*this, "dues-outstanding-on-account-and-copy", [] {});
    press("F5 End");
    shot("dues-outstanding-on-account-and-copy-summary");
    press("Esc Esc Esc");
    ashas_outstanding_in_both_styles(*this, "dues-outstanding-carried-customer",
                                     {"chkBillNo", "chkDate", "chkTotal"});
}

/// Money set against a journal's line or a note on its own side of the customer's account, a note turned
/// into the other kind by another program, and a cancelled receipt given a split by another program: each
/// customer's outstanding alone with the unadjusted entries, on screen and printed in both styles, as text
/// and drawn. Each row as its number, bill amount, paid amount and outstanding: the money set against the
/// journal's line or the note stands as an advance beside it, and the bills are open whole.
TEST_F(Tour, MoneyOnItsOwnSideATurnedNoteAndACancelledReceipt) {
    const db::Transaction undone(session.db());
    set_money_on_its_own_side_turn_a_note_and_cancel_a_receipt();
    const QString turned =
        "DN/" + session.db().value<QString>("SELECT n.cn_no FROM return1 n JOIN led_dbf l USING (ledcode) "
                                            "WHERE l.ledname = 'HEMA MEDICOS'");
    struct Stop {
        const char* typed;
        QString name;
        QStringList rows;
    };
    const Stop stops[] = {
        {"DINA MEDICAL",
         "dues-outstanding-own-side-line",
         {"T/11|1,000.00||1,000.00", "Advance||200.00|-200.00", "Vouchar|-500.00||-500.00",
          "Total-   3 Inv|||300.00"}},
        {"EVA CHEM",
         "dues-outstanding-own-side-note",
         {"T/12|1,000.00||1,000.00", "|-500.00||-500.00", "Advance||200.00|-200.00",
          "Total-   3 Inv|||300.00"}},
        {"HEMA MEDICOS",
         "dues-outstanding-turned-note",
         {"T/13|500.00||500.00", turned + "|200.00||200.00", "Total-   2 Inv|||700.00"}},
        {"INDU MEDICALS",
         "dues-outstanding-cancelled-receipt",
         {"T/14|1,000.00||1,000.00", "Total-   1 Inv|||1,000.00"}},
    };
    for (const Stop& stop : stops) {
        EXPECT_EQ(outstanding_of_one_party(*this, "MBILL_RCVBLE", stop.typed, stop.name), stop.rows)
            << stop.typed;
        print_both_ways(*this, stop.name + "-style1", [] {});
        print_both_ways(*this, stop.name + "-style2", [&] {
            find<ui::OptionField>("optStyle").set_index(1);
            for (const char* box : {"chkBillNo", "chkTotal"})
                find<ui::CheckField>(box).setChecked(true);
        });
        press("Esc Esc Esc");
    }
}

/// Our payments set against a journal's line debiting the supplier and against his credit note, on their own
/// side of his account: each supplier's outstanding alone with the unadjusted entries, on screen and printed
/// as text and drawn. Each row as its number, bill amount, paid amount and outstanding: Omkar's purchase of
/// 1,000 open whole, the line's 400 and our 100 on account beside it (500); Pragati's likewise with his
/// note's 300 (600).
TEST_F(Tour, SuppliersPaidOnTheirOwnSideOfALineOrANote) {
    const db::Transaction undone(session.db());
    set_money_on_its_own_side_turn_a_note_and_cancel_a_receipt();
    struct Stop {
        const char* typed;
        QString name;
        QStringList rows;
    };
    const Stop stops[] = {
        {"OMKAR SURG",
         "dues-outstanding-supplier-own-side-line",
         {"OS/31|1,000.00||1,000.00", "Advance||100.00|-100.00", "Vouchar|-400.00||-400.00"}},
        {"PRAGATI PHARMA",
         "dues-outstanding-supplier-own-side-note",
         {"PP/32|1,000.00||1,000.00", "|-300.00||-300.00", "Advance||100.00|-100.00"}},
    };
    for (const Stop& stop : stops) {
        EXPECT_EQ(outstanding_of_one_party(*this, "MINV_PAYABLE", stop.typed, stop.name), stop.rows)
            << stop.typed;
        EXPECT_TRUE(text_of("label4").startsWith(stop.typed)) << text_of("label4").toStdString();
        print_both_ways(*this, stop.name, [] {});
        press("Esc Esc Esc");
    }
}

/// Money that another program set against a return on its own side of the party's account or against a return
/// that reaches no account, and a credit note set against an item on its own side: each party's outstanding
/// alone with the unadjusted entries, on screen and printed as text and drawn. Each row as its number, bill
/// amount, paid amount and outstanding: Jaya's bill of 1,000 open whole, her return's 300 and her 100 on
/// account beside it (600); Lata's bill of 1,000 open whole and our 100 on account beside it, her return
/// waiting for its credit note (1,100); Kavita's bill of 400
/// open whole with her credit note's 60 owed beside it (460); Nirmal's purchase of 1,000 open whole beside
/// the 300 he took back and our 100 on account (600); Zeba's purchase of 500 open whole with our credit
/// note's 80 (580).
TEST_F(Tour, MoneyAndNotesAgainstReturnsAndItemsOnTheirOwnSide) {
    const db::Transaction undone(session.db());
    set_money_and_notes_against_returns_and_items_on_their_own_side();
    const OutstandingStop stops[] = {
        {"MBILL_RCVBLE",
         "JAYA MEDICAL",
         "dues-outstanding-own-side-return",
         {"T/15|1,000.00||1,000.00", "|-300.00||-300.00", "Advance||100.00|-100.00",
          "Total-   3 Inv|||600.00"}},
        {"MBILL_RCVBLE",
         "LATA MEDICALS",
         "dues-outstanding-return-off-the-books",
         {"T/17|1,000.00||1,000.00", "Advance|100.00||100.00", "Total-   2 Inv|||1,100.00"}},
        {"MBILL_RCVBLE",
         "KAVITA MED",
         "dues-outstanding-own-side-credit-note",
         {"T/16|400.00||400.00", "Advance|60.00||60.00", "Total-   2 Inv|||460.00"}},
        {"MINV_PAYABLE",
         "NIRMAL PHARMA",
         "dues-outstanding-supplier-own-side-return",
         {"NP/35|1,000.00||1,000.00", "|-300.00||-300.00", "Advance||100.00|-100.00"}},
        {"MINV_PAYABLE",
         "ZEBA SURG",
         "dues-outstanding-supplier-own-side-credit-note",
         {"ZS/36|500.00||500.00", "Advance|80.00||80.00"}},
    };
    show_outstandings(*this, stops);
}

/// The advance report beside money set against returns and credit notes set against items, each on its own
/// side of the party's account or against a return that reaches no account: each such document stands
/// unadjusted whole, as its party's outstanding shows it on account. Each row as its party, kind, amount and
/// unadjusted amount: Jaya's receipt of 100, Lata's payment of 100, Kavita's credit note of 60, Nirmal's
/// payment of 100 and Zeba's credit note of 80.
TEST_F(Tour, AdvancesOfMoneyAndNotesAgainstReturnsAndItemsOnTheirOwnSide) {
    const db::Transaction undone(session.db());
    set_money_and_notes_against_returns_and_items_on_their_own_side();
    open("ADV_RPT");
    shot("dues-outstanding-advances-own-side");
    QStringList rows;
    for (const char* party : {"JAYA", "LATA", "KAVITA", "NIRMAL", "ZEBA"})
        rows << cells_of("grdAdvance", party, {0, 2, 4, 5});
    // A payment by no cheque is a draft issued, as the report names it.
    EXPECT_THAT(rows, testing::ElementsAre("JAYA MEDICAL HALL|Cash Rcvd.|100.00|100.00",
                                           "LATA MEDICALS|Draft Issued|100.00|100.00",
                                           "KAVITA MEDICOS|C/N Rcvd.|60.00|60.00",
                                           "NIRMAL PHARMA|Draft Issued|100.00|100.00",
                                           "ZEBA SURGICALS|C/N Issued|80.00|80.00"));
}

/// Notes raised against another party than their own, set against that party's bill or purchase, and a
/// receipt set against an opening of no side: each party's outstanding alone with the unadjusted entries, on
/// screen and printed as text and drawn. Each row as its number, bill amount, paid amount and outstanding.
/// Bindu's T/18 of 1,000 open whole and our credit note's 100 on her account (900); Charu's T/19 of 1,000
/// open whole, the note raised against her owed beside it (1,100); Deepti's OB/9 of 500, which counts in no
/// book, paid 50 by her receipt (50 Cr. in all, as her ledger); Sonal's SP/38 of 1,000 open whole and his
/// credit note's 100 on his account (900); Tanvi's TD/39 of 1,000 open whole, the note raised against her
/// owed beside it (1,100), after the warning that a document of another account, Sonal's note, was set
/// against her purchase.
TEST_F(Tour, NotesRaisedAgainstAnotherPartyAndAnOpeningOfNoSide) {
    const db::Transaction undone(session.db());
    raise_notes_against_another_party_and_pay_an_opening_of_no_side();
    // A note raised against a party stands in its outstanding as a debit note under its own number.
    const auto note_of = [&](const char* party) {
        return "DN/" +
               session.db().value<QString>(
                   "SELECT n.ref_no FROM return1 n JOIN led_dbf l USING (ledcode) WHERE l.ledname = ?",
                   {party});
    };
    const OutstandingStop stops[] = {
        {"MBILL_RCVBLE",
         "BINDU MEDICAL",
         "dues-outstanding-note-raised-against-another",
         {"T/18|1,000.00||1,000.00", "Advance||100.00|-100.00", "Total-   2 Inv|||900.00"}},
        {"MBILL_RCVBLE",
         "CHARU MEDICOS",
         "dues-outstanding-note-raised-against-her",
         {"T/19|1,000.00||1,000.00", note_of("BINDU MEDICAL AGENCIES") + "|100.00||100.00",
          "Total-   2 Inv|||1,100.00"}},
        {"MBILL_RCVBLE",
         "DEEPTI MEDICAL",
         "dues-outstanding-opening-of-no-side",
         {"OB/9||50.00|-50.00", "Total-   1 Inv|||-50.00"}},
        {"MINV_PAYABLE",
         "SONAL PHARMA",
         "dues-outstanding-supplier-note-raised-against-another",
         {"SP/38|1,000.00||1,000.00", "Advance||100.00|-100.00"}},
        {"MINV_PAYABLE",
         "TANVI DRUG",
         "dues-outstanding-supplier-note-raised-against-him",
         {"TD/39|1,000.00||1,000.00", note_of("SONAL PHARMA") + "|100.00||100.00"},
         true},
    };
    show_outstandings(*this, stops);
    // Each note stands unadjusted whole on its own party's account.
    open("ADV_RPT");
    shot("dues-outstanding-advances-notes-raised-against-another");
    QStringList rows;
    for (const char* party : {"BINDU", "CHARU", "DEEPTI", "SONAL", "TANVI"})
        rows << cells_of("grdAdvance", party, {0, 2, 4, 5});
    EXPECT_THAT(rows, testing::ElementsAre("BINDU MEDICAL AGENCIES|C/N Issued|100.00|100.00",
                                           "SONAL PHARMA|C/N Rcvd.|100.00|100.00"));
}

namespace {

/// The number under which the outstanding lists the return of goods of `party`: "CN/" and its reference.
QString return_number_of(Tour& tour, const char* party) {
    return "CN/" +
           tour.session.db().value<QString>(
               "SELECT TRIM(n.ref_no) FROM return1 n JOIN led_dbf l USING (ledcode) WHERE l.ledname = ?",
               {party});
}

} // namespace

/// Opening bills numbered "ADVANCE" on the side of their parties' bills and goods returned each way: each
/// party's outstanding alone with the unadjusted entries, on screen and printed as text and drawn, and the
/// advance report. Each row as its number, bill amount, paid amount and outstanding. Rupa's ADVANCE of 500
/// paid 200 (300), her T/21 of 400, the 200 of her goods sent back to her on our credit note, and her sale
/// to us of 1,000: 300 + 400 + 200 - 1,000 = -100, as her ledger (500 - 200 + 400 - 1,000 + 200). Vikram's
/// ADVANCE of 500 paid 200 (300), his VP/40 of 1,000, our bill of 400 to him and the 100 he brought back:
/// 300 + 1,000 - 400 + 100 = 1,000, as his ledger. Documents of the other kind follow the party's own, each
/// run by date. Neither ADVANCE is money on account.
TEST_F(Tour, OpeningsNumberedAdvanceAndGoodsReturnedEachWay) {
    const db::Transaction undone(session.db());
    open_on_advance_bills_and_return_goods_each_way();
    const OutstandingStop stops[] = {
        {"MBILL_RCVBLE",
         "RUPA MEDICAL",
         "dues-outstanding-advance-bill-and-goods-sent-back",
         {"ADVANCE|500.00|200.00|300.00", "T/21|400.00||400.00",
          return_number_of(*this, "RUPA MEDICAL STORES") + "|200.00||200.00", "RM/41|-1,000.00||-1,000.00",
          "Total-   4 Inv|||-100.00"}},
        {"MINV_PAYABLE",
         "VIKRAM PHARMA",
         "dues-outstanding-supplier-advance-bill-and-goods-brought-back",
         {"ADVANCE|500.00|200.00|300.00", "VP/40|1,000.00||1,000.00",
          return_number_of(*this, "VIKRAM PHARMA") + "|100.00||100.00", "T/22|-400.00||-400.00"}},
    };
    show_outstandings(*this, stops);
    open("ADV_RPT");
    shot("dues-outstanding-advances-advance-bills");
    QStringList rows;
    for (const char* party : {"RUPA", "VIKRAM"})
        rows << cells_of("grdAdvance", party, {0, 2, 4, 5});
    EXPECT_THAT(rows, testing::IsEmpty());
}

/// A salesman's own bills of a customer opening on a bill numbered "ADVANCE" of his, chosen by keyboard, on
/// screen and printed as text and drawn. Each row as its number, bill amount, paid amount and outstanding:
/// Zubin's bills of Rupa are her ADVANCE of 500 less the 200 she paid against it and his T/21 of 400; the 200
/// of her goods sent back to her stand beside them as her debit notes do, of whatever salesman, and her sale
/// to us stands in no salesman's list: 300 + 400 + 200 = 900. (Her dues list of his bills takes his bills
/// alone, 700.)
TEST_F(Tour, SalesmansOpeningNumberedAdvance) {
    const db::Transaction undone(session.db());
    open_on_advance_bills_and_return_goods_each_way();
    open("SMAN_M_RCVBLE");
    type("ZUBIN");
    shot("dues-outstanding-salesman-advance-bill-list");
    press("Alt+O Ctrl+A Alt+O");
    shot("dues-outstanding-salesman-advance-bill");
    EXPECT_THAT(cells_of("grdOutStand", "", {0, 3, 4, 5}),
                testing::ElementsAre("ADVANCE|500.00|200.00|300.00", "T/21|400.00||400.00",
                                     return_number_of(*this, "RUPA MEDICAL STORES") + "|200.00||200.00",
                                     "Total-   3 Inv|||900.00"));
    print_both_ways(*this, "dues-outstanding-salesman-advance-bill", [] {});
    // Its workbook, kept beside the pictures to read its cells.
    const QString stem = QDir(session.settings().rep_path()).filePath("PARTY OUTSTANDING DTL.xlsx");
    QFile::remove(stem);
    press("Alt+X", [&] {
        // The saved workbook is then shown, which a screen without a viewer cannot do.
        on_dialog([&] {
            shot("dues-outstanding-salesman-advance-bill-workbook-message");
            press("Esc");
        });
        press("Alt+O");
    });
    const QDir pictures(qEnvironmentVariable("TOUR_PICTURES", "."));
    QFile::remove(pictures.filePath("dues-outstanding-salesman-advance-bill.xlsx"));
    EXPECT_TRUE(QFile::copy(stem, pictures.filePath("dues-outstanding-salesman-advance-bill.xlsx")));
}

namespace {

/// The sample company keeping two bill series, CNTR for its bills, receipts and returns of even numbers
/// and RT for the rest, undone after the stop and read again.
struct TwoSeriesTour : Tour {
    std::optional<db::Transaction> undone{std::in_place, session.db()};
    int counter = 0;

    TwoSeriesTour() {
        db::Connection& db = session.db();
        db.exec("UPDATE ask_field SET maintain_bill_series = 'Y'");
        counter = db.insert("sl_type", {{"ser_name", "CNTR"}});
        const int route = db.insert("sl_type", {{"ser_name", "RT"}});
        for (const auto& [table, key] :
             {std::pair{"c_order", "order_no"}, {"draft", "d_rec_no"}, {"return1", "return_no"}})
            db.exec(std::string("UPDATE ") + table + " SET ser_code = IF(MOD(" + key + ", 2) = 0, ?, ?)",
                    {counter, route});
        session.create_master();
    }
    ~TwoSeriesTour() override {
        undone.reset();
        session.create_master();
    }
};

} // namespace

/// The customers' and one salesman's outstanding of the series CNTR, and of all series, on screen and
/// printed in both styles, as text and drawn, with the customers' summary.
TEST_F(TwoSeriesTour, OutstandingOfOneSeries) {
    for (const auto& [code, name] : {std::pair{"MBILL_RCVBLE", QString("dues-outstanding-series")},
                                     {"SMAN_M_RCVBLE", QString("dues-outstanding-salesman-series")}}) {
        for (const bool all : {false, true}) {
            const QString shown = name + (all ? "-all" : "");
            open(code);
            press(QString(code) == "MBILL_RCVBLE" ? "Ctrl+A Alt+O" : "Alt+O");
            find<ui::ChoiceField>("cboBill_Ser").set_value(all ? 0 : counter);
            shot(shown + "-criteria");
            press("Alt+O");
            shot(shown);
            print_both_ways(*this, shown + "-style1", [] {});
            print_both_ways(*this, shown + "-style2", [&] {
                find<ui::OptionField>("optStyle").set_index(1);
                for (const char* box : {"chkBillNo", "chkTotal"})
                    find<ui::CheckField>(box).setChecked(true);
            });
            keep_exported_workbook("PARTY OUTSTANDING DTL", shown);
            press("F5");
            shot(shown + "-summary");
            press("Esc Esc Esc Esc");
        }
    }
}

namespace {

/// The outstanding by due date of the party typed, as on `day`, shown as `name`, printed in both styles,
/// offered for mail and kept as a workbook; its rows as the grid shows them.
QStringList outstanding_by_due_date(Tour& tour, const char* typed, QDate day, const QString& name) {
    tour.open("MBILL_RCVBLE");
    tour.press("Ctrl+A Alt+O");
    tour.press("F4 F5");
    tour.find<ui::DateBox>("txtSDate").set_date(day);
    tour.find<ui::ChoiceField>("cboDateType").setCurrentIndex(1);
    tour.find("txtParty").setFocus();
    tour.type(typed);
    tour.shot(name + "-criteria");
    tour.press("Alt+O");
    tour.shot(name);
    const QStringList rows = tour.lines_of("grdOutStand");
    print_both_ways(tour, name + "-style1", [] {});
    print_both_ways(tour, name + "-style2", [&] {
        tour.find<ui::OptionField>("optStyle").set_index(1);
        for (const char* box : {"chkBillNo", "chkTotal"})
            tour.find<ui::CheckField>(box).setChecked(true);
    });
    tour.on_dialog([&] {
        tour.shot(name + "-mail");
        tour.press("Esc");
    });
    tour.click("cmdmail");
    tour.keep_exported_workbook("PARTY OUTSTANDING DTL", name);
    tour.press("Esc Esc Esc");
    return rows;
}

} // namespace

/// The customers' outstanding by due date of bills due on other days than their own, each row as its
/// number, bill date, due date, amount, paid, outstanding and days since the bill. As on 31/12 Late Payers
/// owe L/1 of 1,000, due on its day and so 45 days later on 16/12, and L/2 of 500 due 20/11 less the 200
/// paid: 1,300; as on 31/01 L/3 of 300 of 10/01, due 01/12, is in the books: 1,600. As on 31/03 Prompt
/// Payers owe P/1 of 400 and P/2 of 200 of 05/04/27, after the year and due on its day: 600.
TEST_F(Tour, OutstandingByDueDateOfBillsDueOnOtherDays) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    const auto shown = [&](const char* typed, QDate day, const QString& name) {
        QStringList rows;
        for (const QString& row : outstanding_by_due_date(*this, typed, day, name))
            rows << row.section('|', 0, 6);
        return rows;
    };
    EXPECT_EQ(shown("LATE PAYERS", QDate(2026, 12, 31), "dues-outstanding-due-dec"),
              (QStringList{"L/1|01/11|16/12|1,000.00||1,000.00|60", "L/2|05/11|20/11|500.00|200.00|300.00|56",
                           "Total-   2 Inv|||||1,300.00|"}));
    EXPECT_EQ(shown("LATE PAYERS", QDate(2027, 1, 31), "dues-outstanding-due-jan"),
              (QStringList{"L/1|01/11|16/12|1,000.00||1,000.00|91", "L/2|05/11|20/11|500.00|200.00|300.00|87",
                           "L/3|10/01|01/12|300.00||300.00|21", "Total-   3 Inv|||||1,600.00|"}));
    EXPECT_EQ(shown("PROMPT PAYERS", QDate(2027, 3, 31), "dues-outstanding-due-mar"),
              (QStringList{"P/1|10/12|10/12|400.00||400.00|111", "P/2|05/04|05/04|200.00||200.00|",
                           "Total-   2 Inv|||||600.00|"}));
}

/// A salesman's outstanding by due date of the same bills: as on 31/12 Zubin's customers owe Late Payers'
/// 1,300 and Prompt Payers' P/1 of 400, 1,700 in all, as his dues list by due date holds them.
TEST_F(Tour, ASalesmansOutstandingByDueDate) {
    const db::Transaction undone(session.db());
    owe_on_other_days_than_bills();
    open("SMAN_M_RCVBLE");
    type("ZUBIN");
    press("Alt+O");
    find<ui::DateBox>("txtSDate").set_date(QDate(2026, 12, 31));
    find<ui::ChoiceField>("cboDateType").setCurrentIndex(1);
    press("Ctrl+A Alt+O");
    shot("dues-outstanding-due-salesman");
    // Each row's bill and date, due date, amount, paid, outstanding and days since the bill.
    QStringList rows;
    for (const QString& row : lines_of("grdOutStand"))
        rows << row.section('|', 0, 5);
    EXPECT_EQ(rows,
              (QStringList{"LATE PAYERS MEDICAL|||||", "L/1         01/11|16/12|1,000.00||1,000.00|60",
                           "L/2         05/11|20/11|500.00|200.00|300.00|56",
                           "Total :-    2 Inv.||||1,300.00|", "PROMPT PAYERS MEDICAL|||||",
                           "P/1         10/12|10/12|400.00||400.00|21", "Total :-    1 Inv.||||400.00|"}));
    print_both_ways(*this, "dues-outstanding-due-salesman", [] {});
}

/// A voucher line in a customer's debit waits for its own second date by due date: WAITING LINES MEDICAL,
/// kept bill by bill and of no credit days, is billed W/11 of 1,000 on 05/11; a journal of 10/12 debits her
/// 500 due 10/02/27, and her receipt of 100 of 20/12 is set against that line; a journal of 12/12 debits her
/// 30 with its own day as its second date. As on 31/12 she owes W/11 and the line of 12/12, 1,000 + 30 =
/// 1,030; as on 28/02 the line of 10/12 too, at 500 - 100 = 400: 1,430, as her ledger stands. The line shows
/// the day it falls due on, 10/02, where it showed its own 10/12.
TEST_F(Tour, OutstandingByDueDateOfAVoucherLineWaitingForItsSecondDate) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int party = books.customer("WAITING LINES MEDICAL", {{"balmthd", "B"}, {"city_code", city}});
    const int rebate = books.expense("REBATE AND DISCOUNT ALLOWED");
    books.sale(party, "2026-11-05").line("Vat Syrup", 10, 100).set("bill_no", "W/11").save();
    const samples::Saved debit = books.voucher("2026-12-10")
                                     .debit(party, 500)
                                     .set_line("dt_type", "1")
                                     .set_line("sec_date", QDate(2027, 2, 10))
                                     .credit(rebate, 500)
                                     .save();
    books.receipt(party, "2026-12-20", 100).settles(debit.line(0), 100).save();
    books.voucher("2026-12-12")
        .debit(party, 30)
        .set_line("dt_type", "1")
        .set_line("sec_date", QDate(2026, 12, 12))
        .credit(rebate, 30)
        .save();
    const auto shown = [&](QDate day, const QString& name) {
        QStringList rows;
        for (const QString& row : outstanding_by_due_date(*this, "WAITING LINES", day, name))
            rows << row.section('|', 0, 6);
        return rows;
    };
    // Each row as its number, date, due date, amount, paid, outstanding and days since its date.
    EXPECT_EQ(shown(QDate(2026, 12, 31), "dues-outstanding-due-line-dec"),
              (QStringList{"W/11|05/11|05/11|1,000.00||1,000.00|56", "Vouchar|12/12|12/12|30.00||30.00|19",
                           "Total-   2 Inv|||||1,030.00|"}));
    EXPECT_EQ(
        shown(QDate(2027, 2, 28), "dues-outstanding-due-line-feb"),
        (QStringList{"W/11|05/11|05/11|1,000.00||1,000.00|115", "Vouchar|10/12|10/02|500.00|100.00|400.00|80",
                     "Vouchar|12/12|12/12|30.00||30.00|78", "Total-   3 Inv|||||1,430.00|"}));
}
