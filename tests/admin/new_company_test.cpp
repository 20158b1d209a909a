/*
 * Tests create_comp, which makes a company from a CompanyEntry and a base company, lists it in a
 * master and opens it. The entry's flags choose what is carried over, and the tests compare the
 * new database with the base for heads, stock, ledger figures and links. The other half is about
 * undoing: when a step fails, the new database, the master row and the links written into the base
 * must all be gone and company 1 must still be open. The entry() helper gives a later year than
 * the base, so tests that carry documents set the base's own year first.
 */
#include "admin/new_company.h"

#include "core/failure.h"
#include "db/schema.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "shell/company.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/test_server.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

namespace admin {
namespace {

/// Company 1 of 2025-26 with a sale and a purchase; stray databases hold codes 2 and 3.
struct NewCompany : testing::Test, TestSession {
    NewCompany() {
        company.db().exec("UPDATE compinfo SET idstate = 1, cname = 'Base Traders'");
        // create_comp opens the new company and rebuilds stock through session hooks, so both are
        // bound here to the real functions.
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        session.hooks.cor_stk = [this] { stock::cor_stk(session, {.lregen = true}); };
        // Neither code has a row in the master, yet their databases make them taken, so the first
        // company made gets 4.
        for (const int code : {2, 3})
            server.exec("CREATE DATABASE " + db::quoted_name(database(code)));
        samples::Books books(company.db());
        veda = books.supplier("Veda Labs");
        asha = books.customer("Asha Medicals");
        books.opening_balance(asha, 300);
        books.purchase(veda, "2025-04-02").line("Zinc 20", 50, "80.00").batch("Z1", "122027").save();
        books.sale(asha, "2025-04-10").line("Zinc 20", 10, "100.00").save();
        // The rows were written behind the session's back, so it has to read them again.
        reload();
    }
    QString database(int code) const { return db::company_database(company.base_name(), code); }
    CompanyEntry entry() const {
        // The spaces around the name are deliberate: the new company must hold it trimmed, as
        // "Second Traders".
        return {.cname = " Second Traders ",
                .prn_cname = "SECOND",
                .dlno = "DL-9",
                .dl_upto = day("2027-03-31"),
                .year = {day("2026-04-01"), day("2027-03-31")},
                .base_ccode = 1};
    }
    db::Connection server{test_server()};
    int veda = 0;
    int asha = 0;
};

TEST_F(NewCompany, WithNothingCarriedItHasTheSettingsTheCashAccountAndFreshCountersAndIsOpened) {
    // Counters that are nonzero in the base show that the zeros further down come from a reset.
    company.db().exec("UPDATE compinfo SET billno = 41, chal_no = 7");

    EXPECT_EQ(create_comp(session, entry()), 4);

    EXPECT_EQ(session.ccode(), 4);
    db::Connection& made = session.db();
    const YearSettings settings = YearSettings::read(made);
    EXPECT_EQ(settings.inf.cname, "Second Traders");
    EXPECT_EQ(settings.inf.dl_upto, "31/03/2027");
    EXPECT_EQ(settings.inf.finyr, day("2026-04-01"));
    EXPECT_EQ(settings.inf.currdate, day("2026-04-01"));
    EXPECT_EQ(settings.inf.billno + settings.inf.chal_no + settings.inf.backcode, 0);
    EXPECT_EQ(settings.ac.cash_ac, 1);
    EXPECT_EQ(settings.ac.vat_ac, 0);
    // The text joins code and name, so "1CASH A/C" is one account with code 1, the same code that
    // cash_ac holds.
    EXPECT_EQ(made.value<QString>("SELECT GROUP_CONCAT(ledcode, ledname) FROM led_dbf"), "1CASH A/C");
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM t_group"),
              company.db().value<int>("SELECT COUNT(*) FROM t_group"));
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM c_order"), 0);
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM munit"), 0);
    // Name, current flag and bill number run together: "Second Traders", "Y" and 0.
    EXPECT_EQ(company.master().value<QString>(
                  "SELECT CONCAT(cname, `current`, billno) FROM compinfo WHERE ccode = 4"),
              "Second TradersY0");

    // The server numbers on after the copied keys.
    EXPECT_EQ(made.insert("led_dbf", {{"ledname", "NEXT"}}), 2);
}

TEST_F(NewCompany, CarriedSalesBringTheirPurchasesHeadsAndItemsWithTheirFiguresAndTagsLinkBothSides) {
    CompanyEntry linked = entry();
    // The sale and the purchase are dated April 2025, so the new company needs that same year to
    // take them in.
    linked.year = {day("2025-04-01"), day("2026-03-31")};
    linked.carry_sales = linked.carry_purchases = linked.carry_returns = true;
    linked.carry_heads = linked.with_opening = linked.carry_products = true;
    linked.tag = true;

    create_comp(session, linked);

    db::Connection& made = session.db();
    EXPECT_EQ(made.value<int>("SELECT COUNT(*) FROM c_order1"), 1);
    // The helpers list each mismatch they find, so an empty list means that the carried figures
    // agree with their documents.
    EXPECT_EQ(samples::stock_faults(made), std::vector<std::string>());
    EXPECT_EQ(samples::ledger_faults(made), std::vector<std::string>());
    EXPECT_EQ(made.value<QString>("SELECT opbal FROM led_dbf WHERE ledcode = ?", {asha}), "300.00");
    // Records keep their codes when carried, so on both sides each tag_id equals the record's own
    // code.
    for (db::Connection* db : {&made, &company.db()}) {
        EXPECT_FALSE(db->exists("SELECT 1 FROM led_dbf WHERE tag_id <> ledcode"));
        EXPECT_FALSE(db->exists("SELECT 1 FROM purch1 WHERE tag_id <> p_rec_no"));
    }
    // The company link is written on one side: the base names company 4, while the new company's
    // tag_with stays 0.
    EXPECT_EQ(company.db().value<int>("SELECT tag_with FROM compinfo"), 4);
    EXPECT_EQ(made.value<int>("SELECT tag_with FROM compinfo"), 0);
}

TEST_F(NewCompany, CarriedSalesBringWhatWasPaidByCardAndTheMovesBetweenBatches) {
    samples::Books books(company.db());
    const int zinc = books.item_code("Zinc 20");
    const int batch = company.db().value<int>("SELECT p_rec_no FROM purch1 WHERE batch = 'Z1'");
    const int wallet = books.card("Wallet", books.bank("City Bank"));
    // 300 of a sale of 500 paid by card; 5 packs moved to another godown, 4 turned into another item.
    books.sale(asha, "2025-04-12").line("Zinc 20", 5, "100.00").from(batch).card(wallet, 300).save();
    books.transfer(books.godown("Annexe"), "2025-04-13").line(zinc, 5).from(batch).save();
    books.conversion("2025-04-14").line(zinc, 4).from(batch).line("Zinc Syrup", 2, 40).produced().save();
    // The base is rebuilt before its figures are taken, so that the new company is compared with
    // settled numbers.
    stock::cor_stk(session, {.lregen = true});
    // Gives one line for each account with movement and one for each product of group 'P'; ORDER
    // BY 1 sorts the joined result, so two databases can be compared line by line.
    const auto figures = [](db::Connection& db) {
        return db.all<QString>(
            "SELECT CONCAT_WS(' ', ledcode, cldr, clcr) FROM led_dbf WHERE cldr <> 0 OR clcr <> 0 UNION ALL"
            " SELECT CONCAT_WS(' ', item_code, stock_qnt) FROM product1 WHERE grp_prod = 'P' ORDER BY 1");
    };
    const auto in_base = figures(company.db());
    CompanyEntry carried = entry();
    carried.year = {day("2025-04-01"), day("2026-03-31")};
    // As the window ticks them with the sales.
    carried.carry_sales = carried.carry_purchases = carried.carry_returns = carried.carry_vouchers = true;
    carried.carry_heads = carried.with_opening = carried.carry_products = true;

    create_comp(session, carried);

    db::Connection& made = session.db();
    // Only the part paid by card is kept in pymt_mode: 300 of the sale of 500.
    EXPECT_EQ(made.value<Decimal>("SELECT SUM(amount) FROM pymt_mode"), 300);
    EXPECT_EQ(samples::stock_faults(made), std::vector<std::string>());
    EXPECT_EQ(samples::ledger_faults(made), std::vector<std::string>());
    EXPECT_EQ(figures(made), in_base);
}

/// Documents copied into a company of another year would stand outside it, so each kind of them is refused
/// with the date boxes' message before anything is made; in the base company's own year they come over,
/// with the payment that its carry brought in, dated before its year.
TEST_F(NewCompany, DocumentsOfTheBaseCompanyOutsideTheNewYearAreRefused) {
    samples::Books books(company.db());
    // This date lies before the base's own year, which starts on 2025-04-01, and must not stop the
    // same-year run at the end.
    books.payment(veda, "2025-03-20", "100.00").save();
    books.sale_return(asha, "2025-05-01").line("Zinc 20", 1, "100.00").save();
    books.voucher("2025-06-01").debit(books.expense("Rent"), 50).credit(veda, 50).save();
    // Pointers to the flags let one loop switch on a single kind at a time, so no kind can lean on
    // another's refusal.
    for (bool CompanyEntry::*kind : {&CompanyEntry::carry_vouchers, &CompanyEntry::carry_purchases,
                                     &CompanyEntry::carry_sales, &CompanyEntry::carry_returns}) {
        CompanyEntry later = entry();
        later.*kind = true;
        try {
            create_comp(session, later);
            ADD_FAILURE() << "a company of 2026-27 was made with documents of 2025-26";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), "Date is outside Financial Year");
        }
        // The refusal has to come before a row is written, since this is checked after each pass.
        EXPECT_FALSE(company.master().exists("SELECT 1 FROM compinfo WHERE ccode <> 1"));
        EXPECT_EQ(session.ccode(), 1);
    }
    CompanyEntry same = entry();
    same.year = {day("2025-04-01"), day("2026-03-31")};
    same.carry_vouchers = same.carry_purchases = same.carry_sales = same.carry_returns = true;
    same.carry_heads = same.carry_products = true;
    // Still code 4: the four refused attempts used up none.
    EXPECT_EQ(create_comp(session, same), 4);
    EXPECT_EQ(session.db().value<int>("SELECT COUNT(*) FROM draft"), 1);
    EXPECT_EQ(session.db().value<int>("SELECT COUNT(*) FROM return1"), 1);
}

TEST_F(NewCompany, HeadsWithoutOpeningStartAtNothing) {
    CompanyEntry heads = entry();
    // Heads have no date, so they may go into the later year on their own. The base has an opening
    // balance of 300 and movements, which makes the zeros below meaningful.
    heads.carry_heads = true;

    create_comp(session, heads);

    EXPECT_FALSE(session.db().exists("SELECT 1 FROM led_dbf WHERE opbal <> 0 OR cldr <> 0 OR clcr <> 0"));
    EXPECT_EQ(session.db().value<QString>("SELECT ledname FROM led_dbf WHERE ledcode = ?", {veda}),
              "Veda Labs");
}

TEST_F(NewCompany, AFailureTakesBackTheDatabaseTheMasterRowAndTheBaseCompanysLinks) {
    CompanyEntry linked = entry();
    linked.carry_heads = linked.for_transfer = true;
    linked.separate_master = company.base_name() + "new";
    // Only updates of carrier are refused, so the row can still be inserted here, and the failure
    // comes when the base's records are linked.
    company.db().exec("CREATE TRIGGER refused BEFORE UPDATE ON carrier FOR EACH ROW "
                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    company.db().exec("INSERT INTO carrier (carrier_nm) VALUES ('Road Ways')");
    const auto tags = [&] { return company.db().value<QString>("SELECT GROUP_CONCAT(tag_id) FROM led_dbf"); };
    // The tags are noted before the run, because taking back means restoring their earlier values
    // and not just clearing them.
    const QString before = tags();

    EXPECT_THROW(create_comp(session, linked), db::Error);

    EXPECT_EQ(tags(), before);
    EXPECT_EQ(company.db().value<int>("SELECT trnf_code FROM compinfo"), 0);
    // The pattern covers the separate master as well as the company database, whose name begins
    // with the master's.
    EXPECT_FALSE(server.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name LIKE ?",
                               {company.base_name() + "new%"}));
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM compinfo WHERE ccode <> 1"));
    EXPECT_EQ(session.ccode(), 1);
    // The session must not be left pointing at the master that was dropped.
    EXPECT_EQ(session.settings().sql_main_dataname(), company.base_name());
}

TEST_F(NewCompany, AMasterThatRefusesTheRowLeavesNoCompanyAndTheBaseUnlinked) {
    CompanyEntry tagged = entry();
    tagged.tag = true;
    // Here the base can be linked without trouble, and it is the row for the new company that
    // fails.
    company.master().exec("CREATE TRIGGER refused BEFORE INSERT ON compinfo FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    // Starting from 0 makes any link left behind visible as a nonzero tag_id.
    company.db().exec("UPDATE led_dbf SET tag_id = 0");

    EXPECT_THROW(create_comp(session, tagged), db::Error);

    EXPECT_FALSE(
        server.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {database(4)}));
    EXPECT_EQ(company.db().value<int>("SELECT tag_with FROM compinfo"), 0);
    EXPECT_FALSE(company.db().exists("SELECT 1 FROM led_dbf WHERE tag_id <> 0"));
    EXPECT_EQ(session.ccode(), 1);
}

TEST_F(NewCompany, ASeparateMasterListsTheNewCompanyAndServesTheRestOfTheRun) {
    CompanyEntry apart = entry();
    apart.separate_master = company.base_name() + "new";

    const int code = create_comp(session, apart);

    EXPECT_EQ(session.settings().sql_main_dataname(), apart.separate_master);
    // The saved setting keeps the old name while the session uses the new one, so the change lasts
    // for this run only.
    EXPECT_EQ(session.settings().row().sql_dbname, company.base_name());
    // The company's database takes its prefix from the separate master and not from the base.
    EXPECT_EQ(session.db().database(), apart.separate_master + QString::number(code));
    EXPECT_EQ(session.master().value<QString>("SELECT GROUP_CONCAT(ccode) FROM compinfo"),
              QString::number(code));
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM compinfo WHERE ccode = ?", {code}));
}

} // namespace
} // namespace admin
