#include "shell/company.h"

#include "db/schema.h"
#include "db/upgrade.h"
#include "dbupkeep/triggers.h"
#include "platform/files.h"
#include "samples/audit.h"
#include "samples/books.h"
#include "session/occupancy.h"
#include "session/registry.h"
#include "session/reminders.h"
#include "session/year.h"
#include "shell/due_dates.h"
#include "shell/sale_summary.h"
#include "shell/settings_rules.h"
#include "shell/table_probe.h"
#include "shell/work_folder.h"
#include "stock/rebuild/balance_rebuild.h"
#include "stock/rebuild/stock_rebuild.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/test_session.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace shell {
namespace {

struct CompanyOpen : testing::Test, TestSession {
    db::Connection& db = company.db();

    CompanyOpen() {
        db.exec("UPDATE compinfo SET idstate = 1, system_dt = 'N', currdate = '20250610', quit_prop = 'N'");
    }
    /// Records the books as of the version before the company's step whose name holds `name`; false where
    /// there is none.
    bool stand_before_step(const char* name) {
        const std::vector<db::UpgradeStep> steps = db::upgrade_steps(db::Structure::company);
        const auto step = std::ranges::find_if(
            steps, [&](const db::UpgradeStep& each) { return each.name.contains(name); });
        if (step == steps.end())
            return false;
        db.exec("UPDATE schema_version SET version = ?", {step->number - 1});
        return true;
    }
    QString quit_marks() {
        return db.value<QString>("SELECT quit_prop FROM compinfo") +
               company.master().value<QString>("SELECT quit_prop FROM compinfo");
    }
};

TEST_F(CompanyOpen, CaptionNamesCompanyYearAndUser) {
    ASSERT_TRUE(sele2com(session, 1));

    EXPECT_EQ(company_caption(session), "Dunmarrow (Test Traders 01/04/2025-31/03/2026)- Ver.-" +
                                            QCoreApplication::applicationVersion() + " (user-admin)");
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(prompter.notices, QStringList{"Finish"});
}

TEST_F(CompanyOpen, AMissingCompanyIsToldAndLeavesNoneOpen) {
    company.add_company(23, financial_year_of(day("2025-04-01")));

    EXPECT_FALSE(sele2com(session, 2));
    EXPECT_FALSE(session.is_company_open());
    EXPECT_FALSE(sel_data(session, 2));
    EXPECT_EQ(prompter.messages(), (QStringList{"Data Has been Moved or Removed..", "Data Not Found"}));
}

TEST_F(CompanyOpen, DamagedTablesAreNamedAndTheCompanyStillOpens) {
    db.exec("DROP TABLE vouchar, bil_form, purch1, back_color");
    db.exec("ALTER TABLE city RENAME COLUMN city_code TO lost");

    EXPECT_TRUE(sel_data(session, 1));
    EXPECT_EQ(prompter.messages(),
              QStringList{"back_color,bil_form,city,purch1,vouchar needs to be repair before use"});
}

TEST_F(CompanyOpen, TheTableCheckTellsAServerThatCannotBeReachedAndNamesOnlyTablesTheServerReports) {
    db.exec("DROP TABLE vouchar");
    db::Connection probed(test_server(), db.database());
    const db::Error lost(2013,
                         "The connection to the data server was lost.\nLost connection to server during "
                         "query");
    const db::Error gone(2002, "The data server cannot be reached.\nCan't connect to server");
    struct Case {
        const char* name;
        std::function<void(int statement)> fault;
        bool whole;
        QStringList messages;
    };
    for (const Case& test : {
             Case{"lost once and made again",
                  [&](int statement) {
                      if (statement == 3)
                          throw lost;
                  },
                  false,
                  {"vouchar needs to be repair before use"}},
             Case{"lost and then unreachable",
                  [&](int statement) {
                      if (statement >= 3)
                          throw statement == 3 ? lost : gone;
                  },
                  false,
                  {"The data server cannot be reached.\nCan't connect to server"}},
         }) {
        SCOPED_TRACE(test.name);
        prompter = {};
        probed.before_statement = [&, statement = 0](std::string_view) mutable { test.fault(statement++); };
        EXPECT_EQ(is_tables_ok(probed, prompter), test.whole);
        EXPECT_EQ(prompter.messages(), test.messages);
    }
}

/// The tables, columns, indexes, triggers and routines of a database, a line for each.
std::vector<QString> structure_of(db::Connection& db) {
    const std::pair<const char*, const char*> parts[] = {
        {"CONCAT_WS(' ', table_name, engine, table_collation)", "tables"},
        {"CONCAT_WS(' ', table_name, ordinal_position, column_name, column_type, is_nullable,"
         " IFNULL(column_default, 'none'), extra, IFNULL(collation_name, ''))",
         "columns"},
        {"CONCAT_WS(' ', table_name, index_name, seq_in_index, column_name, non_unique, IFNULL(sub_part, ''))",
         "statistics"},
        {"CONCAT_WS(' ', trigger_name, event_object_table, action_timing, event_manipulation,"
         " MD5(action_statement))",
         "triggers WHERE trigger_schema = DATABASE()"},
        {"CONCAT_WS(' ', routine_name, routine_type, MD5(routine_definition))",
         "routines WHERE routine_schema = DATABASE()"}};
    std::vector<QString> lines;
    for (const auto& [line, source] : parts) {
        const std::string where = QString(source).contains("WHERE") ? "" : " WHERE table_schema = DATABASE()";
        std::ranges::move(db.all<QString>(std::string("SELECT ") + line + " FROM information_schema." +
                                          source + where + " ORDER BY 1"),
                          std::back_inserter(lines));
    }
    return lines;
}

/// The master database and the small year of a company that the previous stage made, in the places of the
/// session's own.
struct EarlierCompanyOpen : CompanyOpen {
    EarlierCompanyOpen() {
        load_earlier(company.base_name(), "master.sql");
        load_earlier(db.database(), "small_year.sql");
    }

    db::Connection earlier{test_server(), company.db().database()};
    db::Connection earlier_master{test_server(), company.base_name()};
};

TEST_F(EarlierCompanyOpen, OpensWithTheStructureOfANewCompanyAndEveryRowItHad) {
    ASSERT_EQ(db::structure_version(earlier), db::unrecorded_version);
    ASSERT_EQ(db::structure_version(earlier_master), db::unrecorded_version);
    auto columns = columns_of(earlier);
    const auto master_columns = columns_of(earlier_master);
    // The running totals and the settled figures follow the rules of this version, by a correction of the
    // balances at the opening.
    for (const char* figure : {"cldr", "clcr", "ob_paid"})
        columns["led_dbf"].removeAll(figure);
    columns["draft"].removeAll("adj_amt");
    columns["return1"].removeAll("adj_amt");
    // The steps add the ready-made bill formats beside whatever formats the company had, and the formats
    // from which the designer starts.
    const auto without_formats = [](auto digests) {
        digests.erase("bil_form");
        digests.erase("definedformat");
        return digests;
    };
    const std::string formats = "SELECT fld_id FROM bil_form ORDER BY fld_id";
    const auto earlier_formats = earlier.all<int>(formats);
    const auto rows = without_formats(row_digests(earlier, columns));
    const auto master_rows = row_digests(earlier_master, master_columns);
    ASSERT_NE(rows.at("c_order1"), "0 rows, 0");

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(session.context().inf.cname, "NIRMAL MEDICAL AGENCIES");
    EXPECT_EQ(without_formats(row_digests(earlier, columns)), rows);
    EXPECT_THAT(earlier.all<int>(formats), testing::IsSupersetOf(earlier_formats));
    EXPECT_EQ(row_digests(earlier_master, master_columns), master_rows);
    EXPECT_EQ(db::structure_version(earlier), db::newest_version(db::Structure::company));
    EXPECT_EQ(db::structure_version(earlier_master), db::newest_version(db::Structure::master));

    const QString base_name = company.base_name() + "new";
    db::create_master(test_server(), base_name);
    db::create_company(test_server(), base_name,
                       {1, "NIRMAL MEDICAL AGENCIES", financial_year_of(day("2025-04-01"))},
                       dbupkeep::equip_company);
    db::Connection made(test_server(), db::company_database(base_name, 1));
    db::Connection made_master(test_server(), base_name);
    EXPECT_EQ(structure_of(earlier), structure_of(made));
    EXPECT_EQ(structure_of(earlier_master), structure_of(made_master));
}

TEST_F(EarlierCompanyOpen, OpeningCorrectsStockKeptByEarlierRulesOnce) {
    // A line that moves no stock but holds its goods, as an earlier version left it.
    const int batch = earlier.value<int>("SELECT MIN(p_rec_no) FROM purch1 WHERE stock > 0");
    for (const char* batches : {"purch1", "bpurch1"})
        earlier.exec(std::string("UPDATE ") + batches + " SET not_ef_stk = 'Y' WHERE p_rec_no = ?", {batch});

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(earlier.exists("SELECT 1 FROM schema_version WHERE correct_stock <> 0"));
    EXPECT_FALSE(earlier.exists("SELECT 1 FROM purch1 p LEFT JOIN bpurch1 b USING (p_rec_no) "
                                "WHERE p_rec_no = ? AND (p.stock <> 0 OR b.stock <> 0)",
                                {batch}));
    // Every batch and item holds what its documents and draws give, and a check of the draws finds each
    // where the correction left it.
    EXPECT_EQ(samples::stock_faults(earlier), std::vector<std::string>{});
    const samples::Figures corrected = samples::stored_figures(earlier);
    stock::cor_stk(session.year(), {.lregen = false});
    EXPECT_THAT(samples::changed_figures(corrected, samples::stored_figures(earlier)), testing::IsEmpty());
}

/// The figures that a correction of the balances works out afresh.
std::vector<QString> balance_figures(db::Connection& db) {
    std::vector<QString> figures;
    for (const char* query :
         {"SELECT CONCAT_WS(' ', ledcode, cldr, clcr, ob_paid) FROM led_dbf ORDER BY ledcode",
          "SELECT CONCAT_WS(' ', d_rec_no, adj_amt) FROM draft ORDER BY d_rec_no",
          "SELECT CONCAT_WS(' ', return_no, adj_amt) FROM return1 ORDER BY return_no"})
        std::ranges::move(db.all<QString>(query), std::back_inserter(figures));
    return figures;
}

TEST_F(EarlierCompanyOpen, OpeningCorrectsTheBalancesOnceSoThatNoFigureIsLeftToCorrect) {
    const auto kept_by_earlier_rules = balance_figures(earlier);

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(earlier.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
    const auto opened = balance_figures(earlier);
    EXPECT_NE(opened, kept_by_earlier_rules);
    EXPECT_THAT(stock::cor_bal(session.year()), testing::IsEmpty());
    EXPECT_EQ(balance_figures(earlier), opened);

    // A later opening finds nothing marked and leaves the figures as they are.
    earlier.exec("UPDATE led_dbf SET cldr = cldr + 1 ORDER BY ledcode LIMIT 1");
    const auto moved = balance_figures(earlier);
    session.close_company();
    ASSERT_TRUE(sel_data(session, 1));
    EXPECT_EQ(balance_figures(earlier), moved);
}

/// Books of the version before this one where the server had refused a trigger the write of paid figures:
/// Asha's bill of 1,000 with 400 received against it still stands paid 600, as a note of 200 set against it
/// and deleted by another program left it; Veda's purchase of 800 with 300 paid against it stands paid 450.
/// The first opening by this version corrects both to their splits and leaves every balance as it was.
TEST_F(CompanyOpen, PaidFiguresThatAnEarlierVersionLeftUnwrittenAreCorrectedAtTheFirstOpening) {
    samples::Books books(db);
    const int asha = books.customer("Asha");
    const int veda = books.supplier("Veda");
    const samples::Saved bill = books.sale(asha, "2025-05-01").line("Zinc 20", 1, 1000).save();
    books.receipt(asha, "2025-05-10", 400).settles(bill, 400).save();
    const samples::Saved purchase = books.purchase(veda, "2025-05-02").line("Zinc 20", 1, 800).save();
    books.payment(veda, "2025-05-12", 300).settles(purchase, 300).save();
    const auto balances = balance_figures(db);
    db.exec("UPDATE c_order SET paid_amt = 600 WHERE order_no = ?", {bill.key});
    db.exec("UPDATE purchase SET paid_amt = 450 WHERE pno = ?", {purchase.key});
    ASSERT_TRUE(stand_before_step("paid_figures_left_by_refused_writes"));
    db.exec("UPDATE schema_version SET correct_balances = 0");

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_EQ(db.value<QString>("SELECT paid_amt FROM c_order WHERE order_no = ?", {bill.key}), "400.00");
    EXPECT_EQ(db.value<QString>("SELECT paid_amt FROM purchase WHERE pno = ?", {purchase.key}), "300.00");
    EXPECT_EQ(balance_figures(db), balances);
    EXPECT_FALSE(db.exists("SELECT 1 FROM schema_version WHERE correct_balances <> 0"));
}

// Books of the version before hold the update trigger of purchases that posted a purchase anew on every
// change; opened, they hold the one that leaves a change of the paid figure alone.
TEST_F(CompanyOpen, BooksOfTheVersionBeforeGetTheUpdateTriggerOfPurchasesThatLeavesAPaidFigureAlone) {
    samples::Books books(db);
    const int veda = books.supplier("Veda");
    const samples::Saved purchase = books.purchase(veda, "2025-05-02").line("Zinc 20", 1, 800).save();
    db.exec("DROP TRIGGER update_purchase");
    db.exec("CREATE TRIGGER update_purchase AFTER UPDATE ON purchase FOR EACH ROW "
            "UPDATE led_dbf SET online_status = 'E' WHERE ledcode = NEW.ledcode");
    db.exec("UPDATE led_dbf SET online_status = 'I'");
    ASSERT_TRUE(stand_before_step("purchases_paid_alone_post_nothing"));

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    const auto balance = [&] {
        return db.value<QString>("SELECT clcr - cldr FROM led_dbf WHERE ledcode = ?", {veda});
    };
    EXPECT_EQ(balance(), "800.00");
    db.exec("UPDATE purchase SET paid_amt = 300 WHERE pno = ?", {purchase.key});
    EXPECT_FALSE(db.exists("SELECT 1 FROM led_dbf WHERE online_status <> 'I'"));
    db.exec("UPDATE purchase SET invval = 900 WHERE pno = ?", {purchase.key});
    EXPECT_EQ(balance(), "900.00");
}

TEST_F(EarlierCompanyOpen, AStepThatFailsStopsTheOpeningWithTheServersMessageUntilItCanRun) {
    earlier.exec("CREATE VIEW schema_version AS SELECT 1 AS version");

    EXPECT_FALSE(sel_data(session, 1));
    EXPECT_FALSE(session.is_company_open());
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_THAT(prompter.messages().front().toStdString(),
                testing::AllOf(testing::StartsWith("The data could not be brought up"),
                               testing::HasSubstr("0002_recorded_version"),
                               testing::HasSubstr("not updatable")));
    EXPECT_EQ(db::structure_version(earlier), db::unrecorded_version);

    earlier.exec("DROP VIEW schema_version");
    EXPECT_TRUE(sel_data(session, 1));
    EXPECT_EQ(db::structure_version(earlier), db::newest_version(db::Structure::company));
}

TEST_F(CompanyOpen, EarlierYearsAndTwinsMadeByAnEarlierVersionAreBroughtUpToDateToo) {
    for (const int code : {2, 3, 4})
        load_earlier(company.base_name() + QString::number(code), "new_company.sql");
    db::Connection(test_server(), company.base_name() + "3").exec("UPDATE compinfo SET backcode = 2");
    db.exec("UPDATE compinfo SET backcode = 3, tag_with = 4, trnf_code = 4");
    Setting row = settings.row();
    row.trnf_dir = company.base_name();
    settings.save(row);

    ASSERT_TRUE(sel_data(session, 1));

    EXPECT_EQ(prompter.messages(), QStringList());
    for (const int code : {2, 3, 4}) {
        db::Connection other(test_server(), company.base_name() + QString::number(code));
        EXPECT_EQ(db::structure_version(other), db::newest_version(db::Structure::company)) << code;
        EXPECT_EQ(dbupkeep::missing_triggers(other), QStringList()) << code;
    }
}

TEST_F(CompanyOpen, WithoutItsOptionsACompanyOpensButNoBooksAreComputed) {
    db.exec("RENAME TABLE ac_dbf TO mislaid");

    EXPECT_TRUE(sele2com(session, 1));
    EXPECT_EQ(prompter.messages(), QStringList{"ac_dbf needs to be repair before use"});
    EXPECT_THROW(session.year(), Failure);

    db.exec("RENAME TABLE mislaid TO ac_dbf");
    session.create_master();
    EXPECT_NO_THROW(session.year());
}

TEST_F(CompanyOpen, AnUpdatedProgramRenewsTheTriggersOnce) {
    Setting updated = settings.row();
    updated.prg_upd = true;
    settings.save(updated);
    QCoreApplication::setApplicationVersion("1.2.3.4");
    db.exec("DROP PROCEDURE IF EXISTS update_stock");

    sel_data(session, 1);
    db.exec("DROP PROCEDURE update_stock");
    sel_data(session, 1);

    EXPECT_THROW(db.exec("DROP PROCEDURE update_stock"), db::Error);
    EXPECT_EQ(prompter.messages(), QStringList());
}

TEST_F(CompanyOpen, TheStateIsAskedForUntilItIsKnownOrCancelled) {
    db.exec("UPDATE compinfo SET idstate = 0");
    prompter.inputs = {"", std::nullopt, "Atlantis", "kerala"};

    sel_data(session, 1);
    EXPECT_EQ(session.context().inf.idstate, 0);
    sel_data(session, 1);
    sel_data(session, 1);

    EXPECT_EQ(prompter.inputs_asked.size(), 4u);
    EXPECT_EQ(
        db.value<QString>("SELECT statename FROM state WHERE idstate = ?", {session.context().inf.idstate}),
        "KERALA");
}

TEST_F(CompanyOpen, TheStockIsRebuiltWhenEnoughOpeningsAreCounted) {
    int rebuilds = 0;
    session.hooks.cor_stk = [&] { ++rebuilds; };
    const struct {
        int due_at, runs, rebuilds, runs_after;
    } cases[] = {{5, 4, 0, 5}, {5, 5, 1, 0}, {5, 9, 1, 0}, {0, 1000, 0, 1001}, {0, 1001, 0, 0}};
    for (const auto& test : cases) {
        db.exec("UPDATE oth_setting SET run_cor_stk = ?, run_times = ?", {test.due_at, test.runs});
        rebuilds = 0;
        sele2com(session, 1);
        EXPECT_EQ(rebuilds, test.rebuilds) << test.runs;
        EXPECT_EQ(session.context().oth.run_times, test.runs_after) << test.runs;
    }

    db.exec("UPDATE oth_setting SET run_cor_stk = 5, run_times = 5");
    session.hooks.cor_stk = [] { throw Failure("The disk is full"); };
    EXPECT_TRUE(sele2com(session, 1));
    EXPECT_EQ(db.value<int>("SELECT run_times FROM oth_setting"), 5);

    // Another computer only counts, whatever the counts say.
    Setting elsewhere = settings.row();
    elsewhere.server = false;
    settings.save(elsewhere);
    Settings client_settings(settings.prog_path());
    Session client(client_settings, prompter, test_server);
    client.hooks.cor_stk = [&] { ++rebuilds; };
    rebuilds = 0;
    for (const int due_at : {5, 0}) {
        db.exec("UPDATE oth_setting SET run_cor_stk = ?, run_times = 1001", {due_at});
        EXPECT_TRUE(sele2com(client, 1));
        EXPECT_EQ(client.context().oth.run_times, 1002) << due_at;
    }
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(CompanyOpen, ACorrectionThatWasKilledIsMadeGoodFirst) {
    const int item = db.insert("product1", {{"stock_qnt", 99}});
    db.exec("UPDATE led_dbf SET cldr = 99");
    dbupkeep::delete_triger(db, "C_ORDER3");
    dbupkeep::delete_triger(db, "DRAFT");
    {
        session.close_company();
        const SoleUse still_running(db);
        EXPECT_FALSE(sel_data(session, 1));
        EXPECT_FALSE(session.is_company_open());
    }

    EXPECT_TRUE(sel_data(session, 1));

    EXPECT_EQ(dbupkeep::missing_triggers(db), QStringList());
    EXPECT_EQ(db.value<int>("SELECT stock_qnt FROM product1 WHERE item_code = ?", {item}), 0);
    EXPECT_FALSE(db.exists("SELECT 1 FROM led_dbf WHERE cldr <> 0"));
}

TEST_F(CompanyOpen, AFirstStartThatWasKilledBeginsAgain) {
    const QString base_name = company.base_name() + "killed";
    db.exec("CREATE DATABASE " + db::quoted_name(base_name));
    db.exec("CREATE TABLE " + db::quoted_name(base_name) + ".unfinished (mark INT)");
    settings.set_sql_main_dataname(base_name);
    ASSERT_TRUE(is_first_start(session));

    create_first_company(session, "Asha Medicals", financial_year_of(day("2025-04-01")));

    EXPECT_FALSE(is_first_start(session));
    ASSERT_TRUE(connect_master(session));
    EXPECT_EQ(list_companies(session).size(), 1);
}

TEST_F(CompanyOpen, ScratchRowsOfEndedConnectionsGo) {
    db::Connection& other_company = company.add_company(12, financial_year_of(day("2025-04-01")));
    db.exec("INSERT INTO tsl (conid) VALUES (?), (?), (999999)", {db.id(), other_company.id()});
    db.exec("INSERT INTO tproduct1 (conid) VALUES (7)");
    db.exec("DROP TABLE xtsl");

    sel_data(session, 1);

    EXPECT_EQ(db.all<std::int64_t>("SELECT conid FROM tsl"), std::vector{db.id()});
    EXPECT_FALSE(db.exists("SELECT 1 FROM tproduct1") || db.exists("SELECT 1 FROM xtsl"));
}

TEST_F(CompanyOpen, EmptyScratchTablesAreMadeAfreshOutsideTransactions) {
    db.exec("ALTER TABLE tsl ENGINE=InnoDB");
    db.exec("ALTER TABLE xtsl ENGINE=InnoDB");

    sel_data(session, 1);

    EXPECT_EQ(db.all<QString>("SELECT table_name FROM information_schema.tables "
                              "WHERE table_schema = DATABASE() AND engine = 'MyISAM' ORDER BY 1"),
              (std::vector<QString>{"tproduct1", "tsl", "xtsl"}));
}

TEST_F(CompanyOpen, UnsavedBillsAreOfferedBackOnlyAfterAnImproperExit) {
    for (const int number : {2, 3, 4})
        platform::replace_file(recovery_copy(settings, number), "");
    prompter.answers = {Answer::yes};
    reload();

    chk_lost_bill(session);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[0].code == "SALE_ENTRY" && commands[0].param2.flag());
    EXPECT_EQ(quit_marks(), "NN");

    ASSERT_TRUE(end(session));
    EXPECT_EQ(quit_marks(), "YY");
    reload();
    chk_lost_bill(session);
    EXPECT_EQ(prompter.messages(), QStringList{"Unsaved Bill Found \nWant to Recover ?"});
    EXPECT_EQ(session.context().inf.quit_prop, 'N');
}

TEST_F(CompanyOpen, OpenWindowsRefuseTheExitAndASaleWindowKeepsItImproper) {
    chk_lost_bill(session);
    const auto book = session.registry().add(WindowKind::report, "CASHBOOK", "FRMCASHBOOK");
    auto sale = session.registry().add(WindowKind::entry, "SALE   ", "FRMSALES");

    EXPECT_FALSE(end(session));
    EXPECT_EQ(prompter.notices, QStringList{"Can't Exit"});
    force_end(session);
    EXPECT_EQ(quit_marks(), "NN");

    sale.reset();
    force_end(session);
    EXPECT_EQ(quit_marks(), "YY");
}

TEST_F(CompanyOpen, SalesAreSummedByDayWeekAndMonthUpToTheWorkingDate) {
    db.exec(
        "INSERT INTO c_order (date, total, bil_status) VALUES ('20250415', 100, ''), ('20250608', 20, ''), "
        "('20250609', 3, ''), ('20250609', 4, ''), ('20250610', 500, 'X'), ('20250611', 600, '')");
    reload();

    const SaleSummary summary =
        summarise_sales(session, {.show_sale = 2, .take_daily_sale = 1, .take_weekly_sale = 2});

    using Totals = std::vector<SaleTotal>;
    EXPECT_EQ(summary.listed_days, (Totals{{day("2025-06-09"), 2, 7}, {day("2025-06-10"), 0, 0}}));
    EXPECT_EQ(summary.days, Totals());
    EXPECT_EQ(summary.weeks, (Totals{{day("2025-06-02"), 1, 20}, {day("2025-06-09"), 2, 7}}));
    EXPECT_EQ(summary.months,
              (Totals{{day("2025-04-01"), 1, 100}, {day("2025-05-01"), 0, 0}, {day("2025-06-01"), 3, 27}}));
}

struct DueDates : CompanyOpen {
    DueDates() {
        db.exec("UPDATE ask_field SET due_dt_in_pur = 'Y', ask_pym_dt = 'Y'");
        add_party(db);
    }
    static void add_party(db::Connection& year) {
        year.insert("led_dbf", {{"ledcode", 900}, {"ledname", "Asha"}});
    }
    static void purchases(db::Connection& year, int first, int last, const char* due = "20250610") {
        for (int pno = first; pno <= last; ++pno) {
            year.insert("purchase", {{"pno", pno},
                                     {"invno", QString("P%1").arg(pno)},
                                     {"ledcode", 900},
                                     {"invval", 100.25_d},
                                     {"due_date", due}});
        }
    }
    QStringList reminded() {
        reload();
        chk_due_dt(session);
        return prompter.take_messages();
    }
};

TEST_F(DueDates, BoxesHoldFiveBillsAndTheLastOneTheTotal) {
    purchases(db, 1, 1);
    purchases(db, 20, 20, "20250611");
    EXPECT_EQ(reminded(), QStringList{"Asha - Inv.No.P1"});

    purchases(db, 2, 5);
    const QString five =
        "Asha - Inv.No.P1\nAsha - Inv.No.P2\nAsha - Inv.No.P3\nAsha - Inv.No.P4\nAsha - Inv.No.P5";
    EXPECT_EQ(reminded(), (QStringList{five, "Total : \n5 Invoices,  Total Amount    501.25"}));
}

TEST_F(DueDates, BothYearsAndSalesThatOweCountTogether) {
    db::Connection& last_year = company.add_company(2, financial_year_of(day("2024-04-01")));
    add_party(last_year);
    purchases(last_year, 7, 7);
    db.exec("UPDATE compinfo SET backcode = 2");
    samples::Books(db)
        .sale(900, "2025-06-01")
        .line("Zinc 20", 1, 1000000)
        .set("bill_no", "41")
        .set("due_on", "20250610")
        .save();
    // A cancelled bill, a stock issue and a replacement owe nothing.
    db.exec("INSERT INTO c_order (order_no, bill_no, ledcode, total, due_on, bil_status, sale_type) VALUES "
            "(2, '42', 900, 50, '20250610', 'X', ' '), (3, '43', 900, 60, '20250610', '', 'I'), "
            "(4, '44', 900, 70, '20250610', '', 'P')");
    write_reminders(settings.prog_path(), {{"Old", "DUE", 5}, {"Zinc expires", "EXP", 1}});

    EXPECT_EQ(
        reminded(),
        QStringList{"Asha - Bill.No.41\nAsha - Inv.No.P7\nTotal : \n2 Invoices,  Total Amount 1000100.25"});
    EXPECT_EQ(ticker_lines(session), (QStringList{"Zinc expires", "Asha - Bill.No.41", "Asha - Inv.No.P7"}));
    const Reminder sale = read_reminders(settings.prog_path()).at(1);
    EXPECT_EQ(sale.fld1, "AshaBill.No.41");
    EXPECT_EQ(std::tuple(sale.sid, sale.snooze, sale.to_time),
              std::tuple(100003, 90, QDateTime(day("2025-06-10"), {23, 59, 59})));

    db.exec("UPDATE ask_field SET due_dt_in_pur = 'N'");
    EXPECT_EQ(reminded(), QStringList());
    EXPECT_EQ(read_reminders(settings.prog_path()).size(), 3u);
}

/// Each purchase due on the working day is reminded as the due-date report takes it, for what it still owes.
/// Veda's bills, all due 10/06: of the open year, one of 1,000 unpaid; one of 500 cancelled; a stock receipt
/// of 300; one of 200 paid in cash on the bill; one of 800 with 300 set against it. Of the year before, one
/// of 400 with 100 paid in cash there and 300 paid in the open year against the bill carried from it; one of
/// 600 with 100 paid in the open year likewise. Owed: 1,000 + 500 + 500 = 2,000, where all but the part-paid
/// bill were reminded for 1,000 + 500 + 300 + 200 + 400 + 600 = 3,000.
TEST_F(CompanyOpen, TheDueReminderTakesEachPurchaseForWhatItStillOwes) {
    db.exec("UPDATE ask_field SET due_dt_in_pur = 'Y'");
    db::Connection& last_year = company.add_company(2, financial_year_of(day("2024-04-01")));
    db.exec("UPDATE compinfo SET backcode = 2");
    samples::Books books(db), before(last_year);
    const int veda = books.supplier("Veda Labs");
    const int veda_before = before.supplier("Veda Labs");
    const auto bill = [](samples::Books& year, int party, const char* date, const char* number, int amount,
                         int cash = 0) {
        return year.purchase(party, date)
            .line("Zinc 20", 1, amount)
            .cash(cash)
            .set("invno", number)
            .set("due_date", "20250610")
            .save();
    };
    // The bill that the carry made of a purchase of the year before, and what the open year paid on it.
    const auto paid_since_the_carry = [&](const samples::Saved& purchase, int owed, int paid) {
        const samples::Saved carried =
            books.opening_bill(veda, "C" + QString::number(purchase.key), "2025-03-31", -owed,
                               {{"l_y_code", "P" + QString::number(purchase.key)}});
        books.payment(veda, "2025-05-20", paid).settles(carried, paid).save();
    };
    struct Case {
        const char* number;
        std::function<void(const char*)> make;
        const char* reminded; ///< the line, or nothing
    };
    const std::vector<Case> cases{
        {"OPEN", [&](const char* number) { bill(books, veda, "2025-05-01", number, 1000); },
         "Veda Labs - Inv.No.OPEN"},
        {"CANCELLED", [&](const char* number) { books.cancel(bill(books, veda, "2025-05-02", number, 500)); },
         nullptr},
        {"RECEIPT",
         [&](const char* number) {
             books.purchase(veda, "2025-05-03")
                 .line("Zinc 20", 1, 300)
                 .set("invno", number)
                 .set("inv_type", "R")
                 .set("due_date", "20250610")
                 .save();
         },
         nullptr},
        {"CASH", [&](const char* number) { bill(books, veda, "2025-05-04", number, 200, 200); }, nullptr},
        {"PART",
         [&](const char* number) {
             const auto part = bill(books, veda, "2025-05-05", number, 800);
             books.payment(veda, "2025-05-10", 300).settles(part, 300).save();
         },
         "Veda Labs - Inv.No.PART (Rest Amount 500.00)"},
        {"PAID-SINCE",
         [&](const char* number) {
             paid_since_the_carry(bill(before, veda_before, "2025-02-01", number, 400, 100), 300, 300);
         },
         nullptr},
        {"PART-SINCE",
         [&](const char* number) {
             paid_since_the_carry(bill(before, veda_before, "2025-02-02", number, 600), 600, 100);
         },
         "Veda Labs - Inv.No.PART-SINCE (Rest Amount 500.00)"},
    };
    QStringList expected;
    for (const Case& test : cases) {
        test.make(test.number);
        if (test.reminded)
            expected << test.reminded;
    }
    expected << "Total : "
             << "3 Invoices,  Total Amount   2000.00";

    reload();
    chk_due_dt(session);
    EXPECT_EQ(prompter.take_messages(), QStringList{expected.join('\n')});
    EXPECT_EQ(ticker_lines(session), (QStringList{"Veda Labs - Inv.No.OPEN", "Veda Labs - Inv.No.PART",
                                                  "Veda Labs - Inv.No.PART-SINCE"}));
}

/// Each sale due on the working day is reminded for what the dues list leaves of it as on that day, each
/// party's receipts set against its oldest bills first; all are due 10/06. Of the open year: Asha's 1,000
/// unpaid; Bala's 500 with 200 in cash on the bill; Chitra's 400 paid by card on the bill; Deva's 800 with a
/// receipt of 300 split against it; Esha's 600 beside her older bill of 200 due 01/06, with 500 received on
/// account (200 to the older, 300 to this one). Of the year before: Gopal's 900, carried as his opening,
/// with 400 received in the open year; Hari's 300, carried as his opening bill and paid in full there.
/// Owed: 1,000 + 300 + 500 + 300 + 500 = 2,600 in five bills, where the rule of no settlement reminded every
/// bill for its whole total but Deva's: 1,000 + 500 + 400 + 600 + 900 + 300 = 3,700 in six.
TEST_F(CompanyOpen, TheDueReminderTakesEachSaleForWhatTheDuesListLeavesOfIt) {
    db.exec("UPDATE ask_field SET due_dt_in_pur = 'Y', ask_pym_dt = 'Y'");
    db::Connection& last_year = company.add_company(2, financial_year_of(day("2025-04-01").addYears(-1)));
    db.exec("UPDATE compinfo SET backcode = 2");
    samples::Books books(db), before(last_year);
    const auto bill = [](samples::Books& year, int party, const char* date, const char* number, int amount,
                         const char* due = "20250610") {
        return year.sale(party, date).line("Zinc 20", 1, amount).set("bill_no", number).set("due_on", due);
    };
    bill(books, books.customer("Asha"), "2025-05-01", "A1", 1000).save();
    bill(books, books.customer("Bala"), "2025-05-02", "B1", 500).cash(200).save();
    const int card = books.card("Wallet");
    bill(books, books.customer("Chitra"), "2025-05-03", "C1", 400).cash(0).card(card, 400).save();
    const int deva = books.customer("Deva");
    const samples::Saved split = bill(books, deva, "2025-05-04", "D1", 800).save();
    books.receipt(deva, "2025-05-20", 300).settles(split, 300).save();
    const int esha = books.customer("Esha");
    bill(books, esha, "2025-04-20", "E1", 200, "20250601").save();
    bill(books, esha, "2025-05-05", "E2", 600).save();
    books.receipt(esha, "2025-06-05", 500).save();

    const int gopal_before = before.customer("Gopal");
    bill(before, gopal_before, "2025-02-01", "G1", 900).save();
    const int gopal = books.customer("Gopal", {{"l_y_code", gopal_before}});
    books.opening_balance(gopal, 900);
    books.receipt(gopal, "2025-05-20", 400).save();
    const int hari_before = before.customer("Hari");
    const samples::Saved sold_before = bill(before, hari_before, "2025-02-02", "H1", 300).save();
    const int hari = books.customer("Hari", {{"l_y_code", hari_before}, {"balmthd", "B"}});
    const samples::Saved carried = books.opening_bill(hari, "H1", "2025-02-02", 300,
                                                      {{"l_y_code", "S" + QString::number(sold_before.key)}});
    books.receipt(hari, "2025-05-21", 300).settles(carried, 300).save();

    reload();
    chk_due_dt(session);
    EXPECT_EQ(
        prompter.take_messages(),
        (QStringList{"Asha - Bill.No.A1\nBala - Bill.No.B1 (Rest Amount 300.00)\nDeva - Bill.No.D1 (Rest "
                     "Amount 500.00)\nEsha - Bill.No.E2 (Rest Amount 300.00)\nGopal - Bill.No.G1 (Rest "
                     "Amount 500.00)",
                     "Total : \n5 Invoices,  Total Amount   2600.00"}));
    EXPECT_EQ(ticker_lines(session),
              (QStringList{"Asha - Bill.No.A1", "Bala - Bill.No.B1", "Deva - Bill.No.D1", "Esha - Bill.No.E2",
                           "Gopal - Bill.No.G1"}));
}

TEST(DatabaseList, HoldsBaseNamesOnly) {
    EXPECT_EQ(
        base_names({"books", "acct12", "acct", "acct1", "information_schema", "MySQL", "performance_schema"}),
        (QStringList{"acct", "books", "performance_schema"}));
}

/// A sale bill falls due as the dues lists read it: a due date of the bill's own day, or none, stands for
/// none of its own, and the bill falls due after its party's credit days. Ravi has 9 credit days: his bill 51
/// of 01/06 due on its own day and 52 of 01/06 with no due date fall due on 10/06, the working day; 53 of
/// 10/06 due on its own day falls due on 19/06; 54 of 05/06 due 10/06 by a date of its own is due. Asha has
/// none: her bill 55 of 10/06 due on its own day is due. Reminded: 51, 52, 54 and 55, for 100 + 200 + 400 +
/// 500 = 1,200, where the stored due dates alone gave 53, 54 and 55.
TEST_F(DueDates, ASaleDueOnItsOwnDayOrOnNoneFallsDueAfterItsPartysCreditDays) {
    db.insert("led_dbf", {{"ledcode", 901}, {"ledname", "Ravi"}, {"cr_days", 9}});
    samples::Books books(db);
    for (const auto& [party, date, number, amount, due] :
         {std::tuple(901, "2025-06-01", "51", 100, "20250601"),
          {901, "2025-06-01", "52", 200, ""},
          {901, "2025-06-10", "53", 300, "20250610"},
          {901, "2025-06-05", "54", 400, "20250610"},
          {900, "2025-06-10", "55", 500, "20250610"}})
        books.sale(party, date).line("Zinc 20", 1, amount).set("bill_no", number).set("due_on", due).save();
    EXPECT_EQ(reminded(), QStringList{"Ravi - Bill.No.51\nRavi - Bill.No.52\nRavi - Bill.No.54\nAsha - "
                                      "Bill.No.55\nTotal : \n4 Invoices,  Total Amount   1200.00"});
}

} // namespace
} // namespace shell
