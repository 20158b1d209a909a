#include "db/connection.h"
#include "db/groups.h"
#include "db/transaction.h"
#include "framework/fields.h"
#include "samples/books.h"
#include "session/year.h"
#include "tour/fixture/tour.h"

namespace {

struct LedgerTour : Tour {
    /// Types the name of the account of that root group on which most has been debited.
    void type_busiest(const char* org_group) {
        type(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE org_group = ? ORDER BY cldr DESC",
                                         {org_group}));
    }
};

TEST_F(LedgerTour, AccountList) {
    open("ACLEDGER");
    press("Down F11 Down Down F11 Down");
    shot("ledger-accounts");
    press("F12 Ctrl+A");
    shot("ledger-accounts-multiple");
    press("F8 Down Space");
    shot("ledger-groups");
}

TEST_F(LedgerTour, Customer) {
    open("ACLEDGER");
    type_busiest("32");
    press("Enter");
    shot("ledger-months");
    press("F3");
    shot("ledger-half-months");
    click("cmdGraph");
    press("Enter", [&] { shot("ledger-chart-half-months"); });
    press("Esc");
    press("F3 F5");
    shot("ledger-detail");
    press("F7");
    shot("ledger-search");
    press("Esc Alt+T");
    shot("ledger-statistics");
    press("Esc");
    click("cmdGraph");
    shot("ledger-chart-panel");
    press("Enter", [&] { shot("ledger-chart"); });
    press("Esc");
    press("Alt+S", [&] { click("cmdOk"); });
    shot("ledger-detail-own-display");
}

TEST_F(LedgerTour, AccountWithoutEntries) {
    open("ACLEDGER");
    type(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE cldr = 0 AND clcr = 0 AND opbal = 0 "
                                     "ORDER BY ledname"));
    press("Enter");
    shot("ledger-months-empty");
    press("F5");
    shot("ledger-detail-empty");
}

TEST_F(LedgerTour, Bank) {
    open("BANK_RECON");
    type_busiest("11");
    press("Enter F8");
    shot("ledger-uncleared");
    press("Esc F9");
    shot("ledger-daily");
    press("Esc");
    shot("ledger-reconciliation");
}

TEST_F(LedgerTour, CombinedGst) {
    open("GST_LEDGER");
    press("End");
    shot("ledger-gst-list");
    press("Enter Down Down Enter");
    shot("ledger-gst");
}

} // namespace

namespace {

TEST_F(LedgerTour, PartyWithALabourBill) {
    const db::Transaction undone(session.db());
    const int party = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    const QString name =
        session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {party});
    session.db().exec(
        "INSERT INTO jcard (jcid, cname, del_date, jdate, jcno, lab_blno, is_gst, gst, rounded) "
        "VALUES (902, ?, '2026-12-15', '20261214', 2, 'L/2', 'Y', 18, 'Y')",
        {" " + QString::number(party).rightJustified(6, '0')});
    session.db().exec("INSERT INTO jcard_det (jcid, amt, tax_amt, cgst_amt, discount, ttype) VALUES "
                      "(902, 236, 18, 18, 10, 'B')");
    open("ACLEDGER");
    type(name);
    press("Enter F5 End");
    shot("ledger-detail-labour-bill");
}

} // namespace

namespace {

TEST_F(LedgerTour, ClaimsForGoodsReceivedShort) {
    const db::Transaction undone(session.db());
    session.db().exec("UPDATE purch1 SET short_qnt = '2', flat_rate = '450' WHERE rec_type <> 'T' AND pno IN "
                      "(SELECT pno FROM purchase WHERE inv_stat <> 'X') ORDER BY p_rec_no LIMIT 3");
    open("ACLEDGER");
    type(session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE ledcode = (SELECT claim_ac FROM ac_dbf)"));
    press("Enter F5 End");
    shot("ledger-detail-claims");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    shot("ledger-print-claims");
    save_previewed("ledger-print-claims");
}

/// The account of the TCS collected on sale bills, and the output tax of one rate, in their detail and
/// on their drawn pages.
TEST_F(LedgerTour, TcsAndOutputTax) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    // A long name, and a bill of a crore.
    const QString tcs_name = "TCS COLLECTED ON SALE OF GOODS U/S 206C(1H)";
    const int tcs = books.account(tcs_name, db::group::taxes);
    session.db().exec("UPDATE oth_setting SET tcs_in_sale_ac = ?", {tcs});
    session.create_master();
    const QString customer_name = "SHREE SIDDHIVINAYAK MEDICAL AND GENERAL STORES PVT LTD";
    const int customer = books.customer(customer_name);
    books.sale(customer, "2026-12-11").line("Vat Syrup", 400, 25000).tcs(10000).set("bill_no", "T/1").save();
    books.sale(customer, "2026-12-12").line("Vat Syrup", 3, 150).tcs("0.45").set("bill_no", "T/2").save();
    books.sale_return(customer, "2026-12-14").line("Vat Syrup", 1, 150).tcs("0.15").save();
    for (const auto& [account, name] :
         {std::pair{tcs_name, "tcs"}, std::pair{QString("OUTPUT CGST 6%"), "output-cgst"},
          std::pair{customer_name, "crore"}}) {
        open("ACLEDGER");
        type(account);
        press("Enter F5 End");
        shot(QString("ledger-detail-") + name);
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(1);
            press("Alt+O");
        });
        save_previewed(QString("ledger-print-") + name);
        press("Esc Esc Esc");
    }
}

} // namespace

namespace {

/// The tax accounts of books kept under VAT: a rate with an account of its own and one without, whose tax
/// the company's VAT account takes, on bills, returns and notes of both rates.
TEST_F(LedgerTour, VatAccounts) {
    const db::Transaction undone(session.db());
    samples::Books books(session.db());
    const int vat5 = books.expense("VAT 5%");
    books.insert("tax_slab", {{"tax_per", 5}, {"tax_on", 'R'}, {"tax_ac", vat5}});
    books.insert("tax_slab", {{"tax_per", "12.5"}, {"tax_on", 'R'}});
    const int customer = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '32' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    const int supplier = session.db().value<int>(
        "SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '31' AND hidden <> 'Y' ORDER BY ledname LIMIT 1");
    const int bank =
        session.db().value<int>("SELECT ledcode FROM led_dbf WHERE TRIM(org_group) = '11' LIMIT 1");
    books.purchase(supplier, "2026-12-10")
        .line("Vat Syrup", 20, 80, samples::Vat{5})
        .line("Vat Syrup", 10, 120, samples::Vat{"12.5"})
        .save();
    books.sale(customer, "2026-12-11")
        .line("Vat Syrup", 4, 100, samples::Vat{5})
        .line("Vat Syrup", 2, 150, samples::Vat{"12.5"})
        .set("bill_no", "V/1")
        .save();
    books.sale_return(customer, "2026-12-12").line("Vat Syrup", 1, 100, samples::Vat{5}).save();
    books.purchase_return(supplier, "2026-12-13").line("Vat Syrup", 1, 80, samples::Vat{5}).save();
    books.debit_note_to(customer, "2026-12-14", bank)
        .amount(100, samples::Vat{5})
        .amount(200, samples::Vat{"12.5"})
        .save();
    books.credit_note_from(supplier, "2026-12-14", bank).amount(40, samples::Vat{5}).save();
    open("ACLEDGER");
    type("VAT 5%");
    press("Enter F5 End");
    shot("ledger-detail-vat-rate");
    press("Ctrl+P", [&] {
        find<ui::OptionField>("OptPrintType").set_index(1);
        press("Alt+O");
    });
    shot("ledger-print-vat-rate");
    press("Esc Esc Esc");
    type(session.db().value<QString>(
        "SELECT ledname FROM led_dbf WHERE ledcode = (SELECT vat_ac FROM ac_dbf)"));
    press("Enter F5 End");
    shot("ledger-detail-vat-company");
}

} // namespace

namespace {

/// The round-off and the TCS paid on purchases take only what the trial balance books: VEDA PHARMACEUTICAL
/// DISTRIBUTORS's VP/61 of 99.75 of 02/03, rounded to 100, gives the round-off 0.25 in its debit, and his
/// VP/62 of 200 of 03/03 with TCS of 2 the TCS account 2; a purchase NA/2 of no account of 99.60 of 04/03,
/// rounded, with TCS of 3, and his VP/63 of type A of 99.70 of 05/03, rounded, with TCS of 4, are booked by
/// no one. In March each ledger shows the one row, as the trial balance of March does, on the screen and on
/// both kinds of page.
TEST_F(LedgerTour, RoundOffAndTcsOfPurchasesTheTrialBalanceBooks) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const QString tcs_name = "TCS PAID ON PURCHASE OF GOODS U/S 206C(1H)";
    const int tcs = books.account(tcs_name, db::group::taxes);
    db.exec("UPDATE oth_setting SET tcs_out_ac = ?", {tcs});
    session.create_master();
    const QString round_off =
        db.value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = (SELECT sl_rnd_ac FROM ac_dbf)");
    ASSERT_FALSE(round_off.isEmpty());
    const int veda = books.supplier("VEDA PHARMACEUTICAL DISTRIBUTORS");
    books.purchase(veda, "2027-03-02").line("Vat Syrup", 1, "99.75").rounded().set("invno", "VP/61").save();
    books.purchase(veda, "2027-03-03").line("Vat Syrup", 2, 100).tcs(2).set("invno", "VP/62").save();
    books.purchase(0, "2027-03-04")
        .line("Vat Syrup", 1, "99.60")
        .rounded()
        .tcs(3)
        .set("invno", "NA/2")
        .save();
    books.purchase(veda, "2027-03-05")
        .line("Vat Syrup", 1, "99.70")
        .rounded()
        .tcs(4)
        .set("invno", "VP/63")
        .set("pur_type", 'A')
        .save();
    for (const auto& [account, name, debit] : {std::tuple{round_off, QString("round-off"), QString("0.25")},
                                               std::tuple{tcs_name, QString("tcs-paid"), QString("2.00")}}) {
        open("ACLEDGER");
        type(account);
        press("Enter");
        EXPECT_THAT(cells_of("grdMonLedger", "March", {1, 2}), testing::ElementsAre(debit + "|"))
            << name.toStdString();
        shot("ledger-months-purchases-booked-" + name);
        press("F5 End");
        shot("ledger-detail-purchases-booked-" + name);
        press("Ctrl+P", [&] {
            find<ui::OptionField>("OptPrintType").set_index(1);
            press("Alt+O");
        });
        save_previewed("ledger-print-purchases-booked-" + name, 1, 1);
        press("Esc Esc Esc");
    }
    open("TRIAL_BALANCE");
    type("010327");
    press("Enter");
    type("310327");
    press("Enter Enter");
    EXPECT_EQ(text_of("lblDifference"), "");
    EXPECT_THAT(cells_of("grdTrailBal", round_off, {2, 3}), testing::ElementsAre("0.25|"));
    EXPECT_THAT(cells_of("grdTrailBal", tcs_name, {2, 3}), testing::ElementsAre("2.00|"));
    shot("ledger-trial-balance-purchases-booked");
}

} // namespace

namespace {

/// The account list filtered to the heads having transactions: BINDU COPY MEDICOS is named only by the copy
/// on side B of a bill of 500 of 06/12 that side A bills to ASHA MEDICAL AND GENERAL STORES, and UNUSED
/// MEDICOS by nothing. The filter keeps Bindu and
/// leaves Unused out, on side A too, as the list is of the year's documents on either side; the count under
/// the list is of its rows, and Bindu's ledger holds the 500 in December on side B alone.
TEST_F(LedgerTour, AccountListFilteredToAPartyNamedByABillsCopyAlone) {
    const db::Transaction undone(session.db());
    db::Connection& db = session.db();
    samples::Books books(db);
    const int city = db.value<int>("SELECT MIN(city_code) FROM led_dbf WHERE TRIM(org_group) = '32'");
    const int bindu = books.customer("BINDU COPY MEDICOS", {{"city_code", city}});
    books.customer("UNUSED MEDICOS", {{"city_code", city}});
    const int sale = books.sale(books.customer("ASHA MEDICAL AND GENERAL STORES"), "2026-12-06")
                         .line("Vat Syrup", 5, 100)
                         .set("bill_no", "T/30")
                         .save()
                         .key;
    db.exec("UPDATE bsales SET ledcode = ? WHERE order_no = ?", {bindu, sale});
    session.create_master();
    for (const Side side : {Side::A, Side::B}) {
        session.set_side(side);
        const QString name =
            side == Side::A ? "ledger-accounts-filtered-copy-a" : "ledger-accounts-filtered-copy-b";
        open("ACLEDGER");
        press("F5");
        const QStringList listed = lines_of("grdParty");
        EXPECT_EQ(text_of("lblCount"), QString::number(listed.size()) + " A/c Heads");
        EXPECT_TRUE(listed.filter("BINDU COPY MEDICOS").size() == 1) << name.toStdString();
        EXPECT_TRUE(listed.filter("UNUSED MEDICOS").isEmpty()) << name.toStdString();
        type("BINDU");
        shot(name);
        print_preview(name + "-preview");
        press("Esc");
        press("Enter");
        shot(name + "-ledger");
        EXPECT_THAT(cells_of("grdMonLedger", "December", {1, 2, 3}),
                    testing::ElementsAre(side == Side::A ? "||" : "500.00||Dr. 500.00"))
            << name.toStdString();
        press("Esc Esc");
    }
    session.set_side(Side::A);
}

} // namespace
