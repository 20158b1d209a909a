/*
 * Exercises the routines that install triggers, build indexes, clear work tables and convert table
 * engines, each against a real schema. Most tests first damage or extend the schema, call one
 * routine and then compare the server's own catalogue with the state expected. Questions, notices
 * and error messages go to a scripted prompter, so a test can both answer them and check their
 * wording and order. Several tests depend on MySQL committing implicitly when the structure
 * changes.
 */
#include "db/schema.h"
#include "db/transaction.h"
#include "dbupkeep/housekeeping.h"
#include "dbupkeep/indexes.h"
#include "dbupkeep/triggers.h"
#include "support/scripted_prompter.h"
#include "upkeep_test.h"

using namespace dbupkeep;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Installers : public UpkeepTest {
protected:
    // The pattern follows LIKE, so % matches any run of characters and an underscore any single
    // one.
    int triggers_like(const QString& pattern) {
        return count("information_schema.triggers WHERE trigger_schema = DATABASE() AND trigger_name LIKE '" +
                     pattern + "'");
    }

    // An index over several columns gives one entry for each column. Entries are sorted by their
    // text, so a comparison shows which columns belong to an index but not their order within it.
    QStringList indexes(const QString& table = "%") {
        return texts(
            "CONCAT(index_name, ':', column_name)",
            "information_schema.statistics WHERE table_schema = DATABASE() AND index_name <> 'PRIMARY'"
            " AND table_name LIKE '" +
                table + "' ORDER BY table_name, 1");
    }

    QStringList tables() {
        return texts("table_name", "information_schema.tables WHERE table_schema = DATABASE() ORDER BY 1");
    }

    // GoogleTest builds a new fixture for each test, so what one test records here does not reach
    // the next.
    ScriptedPrompter user;
};

TEST_F(Installers, AFullRunReplacesEveryTrigger) {
    // One trigger is missing and another has the right name but a wrong body, so both creation and
    // replacement are needed.
    run(R"(DROP TRIGGER del_bsales;
           DROP TRIGGER del_claim1;
           CREATE TRIGGER del_claim1 BEFORE DELETE ON claim1 FOR EACH ROW SET @stale = 1;)");
    sql_routine(db);
    sql_triger(db, user);
    EXPECT_THAT(user.messages(), IsEmpty());
    EXPECT_EQ(triggers_like("before_upd%"), 80);
    EXPECT_EQ(triggers_like("before_delete%"), 76);
    EXPECT_EQ(triggers_like("%"), 74 + 80 + 76);
    // The trigger counts go by name and cannot tell an outdated body. Deleting the claim shows
    // that del_claim1 really cascades again instead of setting @stale.
    run("INSERT INTO claim1 SET claim_no = 1;\nINSERT INTO claim2 SET claim_no = 1;\nDELETE FROM claim1;");
    EXPECT_EQ(count("claim2"), 0);
}

TEST_F(Installers, ARefusedTriggerIsReportedWithItsMarkAndTheRunGoesOn) {
    // MySQL drops a table's triggers along with it, and they cannot be created while the table is
    // absent.
    run("DROP TABLE claim1, booking;");
    sql_triger(db, user);
    // Three triggers stay missing but only the one on claim1 gives a message; the two before_
    // triggers of booking are left out silently.
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].endsWith("CLAIM/12"));
    EXPECT_THAT(missing_triggers(db),
                ElementsAre("del_claim1", "before_upd_booking", "before_delete_booking"));
}

TEST_F(Installers, ASingleTableRunTouchesOnlyThatTablesPostingTriggers) {
    // Dropping C_ORDER twice shows that triggers already gone cause no error. The runs for CITY
    // and purch1 remove nothing, and the before_ triggers of c_order stay as well.
    for (const char* table : {"C_ORDER ", "C_ORDER ", "CITY ", "purch1"})
        sql_triger(db, user, table, 'D');
    EXPECT_THAT(missing_triggers(db), ElementsAre("del_c_order", "update_c_order", "cancel_c_order"));
    sql_triger(db, user, "C_ORDER ", 'C');
    EXPECT_THAT(missing_triggers(db), IsEmpty());
    EXPECT_THAT(user.messages(), IsEmpty());

    // The three triggers exist by now, so creating them again without a drop is refused, once for
    // each. The name is accepted without its trailing blank too.
    sql_triger(db, user, "C_ORDER", 'C');
    ASSERT_EQ(user.messages().size(), 3);
    EXPECT_TRUE(user.messages()[0].endsWith("/16"));
    EXPECT_TRUE(user.messages()[1].endsWith("/16b B"));
    EXPECT_TRUE(user.messages()[2].endsWith("/16b B"));
}

TEST_F(Installers, LiftedTriggersComeBackAlsoWhenTheRebuildFails) {
    try {
        // Tables in the first list lose their posting triggers; those in the second also lose the
        // before_ pair. So three are missing for bpurch1 and five for c_order3.
        const LiftedTriggers lifted(db, {"BPURCH1", "C_ORDER3"}, {"C_ORDER3"});
        EXPECT_THAT(missing_triggers(db), ElementsAre("update_bpurch1", "insert_bpurch1", "del_bpurch1",
                                                      "add_c_order3", "upd_c_order3", "del_c_order3",
                                                      "before_upd_c_order3", "before_delete_c_order3"));
        // Declared after the lifted triggers, the transaction is destroyed first when the
        // exception unwinds the block. The triggers then come back outside it, which matters
        // because CREATE TRIGGER commits implicitly.
        const db::Transaction rebuilding(db);
        throw Failure("disk full");
    } catch (const Failure&) {
        EXPECT_THAT(missing_triggers(db), IsEmpty());
    }
}

TEST_F(Installers, NoChangeOfStructureCommitsHalfASave) {
    {
        const db::Transaction saving(db);
        db.insert("godown", {{"godown_nm", "ANNEXE"}});
        // Dropping a trigger would commit the open transaction and make the godown row permanent,
        // so the call has to throw before it reaches the server's implicit commit.
        EXPECT_THROW(delete_triger(db, "PURCH1"), db::Error);
    }
    // The transaction ended without a commit, so any row found here would have been committed
    // midway.
    EXPECT_EQ(count("godown"), 0);
}

TEST_F(Installers, AnEditMarksASynchronisedRowAndADeleteIsJournalled) {
    // Status before, the change made, and the status after. A row at 'I' turns to 'E' even when
    // the update writes 'I' again, but an explicit 'S' is kept. From 'E' it can be set to 'I', and
    // NULL stays NULL.
    const struct {
        const char* before;
        const char* change;
        const char* after;
    } cases[] = {
        {"'I'", "f_name = 'A'", "E"},        {"'I'", "online_status = 'I'", "E"},
        {"'I'", "online_status = 'S'", "S"}, {"'E'", "online_status = 'I'", "I"},
        {"'E'", "f_name = 'A'", "E"},        {"NULL", "f_name = 'A'", "null"},
    };
    for (const auto& [before, change, after] : cases) {
        db.exec(std::string("INSERT INTO chq_bank SET f_id = 4, online_status = ") + before);
        db.exec(std::string("UPDATE chq_bank SET ") + change);
        EXPECT_THAT(texts("COALESCE(online_status, 'null')", "chq_bank"), ElementsAre(after))
            << before << change;
        // Clears the way for the next case, which uses f_id 4 again, and adds one journal entry
        // per round, six in all.
        db.exec("DELETE FROM chq_bank");
    }
    EXPECT_EQ(texts("CONCAT_WS(' ', table_name, p_key, key_value)", "delete_log"),
              QStringList(6, "chq_bank f_id 4"));
}

TEST_F(Installers, IndexingAsksFirstAndSelectsTablesByName) {
    // The first run is declined and must do nothing. The second answer serves the C_ORDER run, and
    // the runs with AskFirst::no use up no answer.
    user.answers = {Answer::no, Answer::yes};
    sql_index(db, user);
    EXPECT_THAT(user.notices, IsEmpty());
    EXPECT_EQ(user.boxes.at(0).text, "Sure to Index");
    EXPECT_EQ(user.boxes.at(0).default_answer, Answer::no);

    sql_index(db, user, "C_ORDER");
    sql_index(db, user, "C_ORDER2", AskFirst::no);
    sql_index(db, user, "JCARD ", AskFirst::no);
    // The run for C_ORDER gives only "Done", so the longer name C_ORDER2 is not picked up with it.
    EXPECT_THAT(user.notices, ElementsAre("Done", "Indexing C_ORDER2 ORDER_NO", "Done",
                                          "Indexing JCARD ORDER_NO", "Indexing JCARD CITY_CODE", "Done"));
}

TEST(IndexedTables, EachIsOfferedOnce) {
    QStringList tables = indexed_tables();
    // removeDuplicates returns how many entries it removed, so 0 means that no name occurs twice.
    EXPECT_EQ(tables.removeDuplicates(), 0);
    EXPECT_TRUE(tables.contains("OTH_INFO"));
}

TEST_F(Installers, IndexingRemakesTheIndexesAndReportsOnlyTheRebuiltOnes) {
    run("DROP TABLE conv_stk, shortage;");
    // Taken after the two tables are dropped, so that their indexes are not expected back.
    const QStringList complete = indexes();
    // T_P_REC_NO keeps its name but covers the wrong column, so looking for the name alone would
    // not reveal that it must be rebuilt.
    run(R"(ALTER TABLE gud_tran DROP INDEX T_P_REC_NO, ADD INDEX T_P_REC_NO (mrp);
           ALTER TABLE vouchar DROP INDEX VNO;
           ALTER TABLE draft DROP INDEX DD_NATURE_DATE_SNO;)");
    sql_index(db, user, "", AskFirst::no);
    EXPECT_EQ(indexes(), complete);
    EXPECT_TRUE(indexes("gud_tran").contains("T_P_REC_NO:t_rec_no"));
    EXPECT_TRUE(indexes("draft").contains("DD_NATURE_DATE_SNO:sno"));
    // The extra one is the closing "Done".
    EXPECT_EQ(user.notices.size(), 106 + 1);
    EXPECT_THAT(user.messages(), ElementsAre("Indexing Problem in CONV_STK For P_REC_NO",
                                             "Indexing Problem in CONV_STK For NATURE"));
}

TEST_F(Installers, ClearingDropsWorkTablesAndViewsButNoTableOfTheSchema) {
    // These names resemble those of work tables but must be kept: L_DISP4001 stays while
    // L_DISP4000 goes, and FK01 stays while fk12 goes.
    for (const char* name : {"L_DISP4001", "FK", "FK01", "vpur"})
        db.exec("CREATE TABLE " + db::quoted(name) + " (n INT)");
    const QStringList lasting = tables();
    // The last name contains a backtick. Unless it is quoted properly, a DROP statement would read
    // it as two tables, t and led_dbf.
    for (const char* name : {"L_DISP4000", "fk12", "xsale", "_old", "TSL1", "TAX_SLAB1", "t`, `led_dbf"})
        db.exec("CREATE TABLE " + db::quoted(name) + " (n INT)");
    run(R"(CREATE VIEW balances AS SELECT 1;
           INSERT INTO tproduct1 SET item_code = 1;
           INSERT INTO tsl SET item_code = 1;)");
    del_sql(db);
    // information_schema.tables holds views too, so this also proves that the view balances is
    // gone.
    EXPECT_EQ(tables(), lasting);
    EXPECT_EQ(count("tproduct1"), 0);
    // tproduct1 is emptied but keeps its indexes, while tsl below keeps even its row.
    EXPECT_EQ(indexes("tproduct1").size(), 2);
    EXPECT_EQ(count("tsl"), 1);
}

TEST_F(Installers, ClearingAnotherCompanyLeavesTheOpenOneAlone) {
    db::Connection& other = company.add_company(2, financial_year_of(day("2025-04-01")));
    for (db::Connection* books : {&db, &other})
        books->exec_script("CREATE TABLE xsale (n INT);\nINSERT INTO tproduct1 SET item_code = 1;");
    del_sql(db, other.database());
    // In the open company xsale still exists with 0 rows and tproduct1 has its 1 row, which makes
    // 1. Had xsale been dropped, the count itself would fail.
    EXPECT_EQ(count("xsale") + count("tproduct1"), 1);
    EXPECT_THROW(other.exec("SELECT * FROM xsale"), db::Error);
    // The query succeeds without a row, so tproduct1 was emptied there and not dropped.
    EXPECT_FALSE(other.exists("SELECT 1 FROM tproduct1"));
}

TEST_F(Installers, ConversionReportsEachNameOfTheListing) {
    const QString name = company.base_name() + "small";
    db.exec("CREATE DATABASE " + db::quoted_name(name));
    db::Connection small(db.endpoint(), name);
    // The name with a blank works only if it is quoted in the conversion. Table c already uses
    // InnoDB, and the view has no engine to convert.
    small.exec_script(R"(CREATE TABLE `a b` (n INT) ENGINE=MyISAM;
                         CREATE TABLE c (n INT) ENGINE=InnoDB;
                         CREATE VIEW v AS SELECT 1;)");
    std::vector<int> printed;
    change_engine(small, [&](int result) { printed.push_back(result); });
    // Each table gives 1, including the one that was InnoDB before, and the view gives -1 without
    // ending the run.
    EXPECT_THAT(printed, ElementsAre(1, 1, -1));
    EXPECT_EQ(count("information_schema.tables WHERE engine = 'InnoDB' AND table_schema = '" + name + "'"),
              2);
}

} // namespace
