/*
 * Tests copy_data, which copies the open company into a new database under the next free code and
 * lists the copy in a side master, a database named after the base with an "a" at the end. The
 * fixture lays out codes so that the choice of the next one matters, and compares source and copy
 * by row digests and by a text of their keys. The last two tests make the copy fail, once at the
 * side master and once while tables are made, and expect the new database to be gone.
 */
#include "admin/full_copy.h"

#include "db/schema.h"
#include "dbupkeep/triggers.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/test_session.h"

#include <gtest/gtest.h>

namespace admin {
namespace {

/// Company 1 of 2025-26 is open; its next year is code 2, and a stray database holds code 3.
struct FullCopy : testing::Test, TestSession {
    FullCopy() {
        company.add_company(2, financial_year_of(day("2026-04-01")));
        company.master().exec("UPDATE compinfo SET nextcode = 2 WHERE ccode = 1");
        company.master().exec("UPDATE compinfo SET backcode = 1 WHERE ccode = 2");
        // Code 3 has a database but no row in the master, so the next free code is 4 only if the
        // databases on the server are counted too.
        server.exec("CREATE DATABASE " + db::quoted_name(database(3)));
        company.db().exec("INSERT INTO mfg (mfg_name) VALUES ('Apex'), ('Medley')");
    }
    QString database(int code) const { return db::company_database(company.base_name(), code); }
    /// The rows of every table but the three that hold the code.
    std::map<QString, QString> rows_of(db::Connection& db) {
        // Those three tables rightly differ between source and copy, so leaving them in would make
        // equal companies look different.
        auto columns = columns_of(db);
        for (const char* coded : {"compinfo", "ask_field", "ac_dbf"})
            columns.erase(coded);
        return row_digests(db, columns);
    }
    /// Every key of every table, with its columns in their order.
    QString keys_of(const QString& database) {
        // The sorting fixes the order of the text, so two databases with the same keys give the
        // same string and can be compared as a whole.
        return server.value<QString>(
            "SELECT GROUP_CONCAT(table_name, '.', index_name, ':', non_unique, ':', seq_in_index, ':', "
            "column_name ORDER BY table_name, index_name, seq_in_index SEPARATOR ' ') "
            "FROM information_schema.statistics WHERE table_schema = ?",
            {database});
    }
    db::Connection server{test_server()};
};

TEST_F(FullCopy, CopiesEveryTableWithItsRowsUnderTheNextFreeCodeAndListsItInTheSideMasterAlone) {
    // The mark makes the difference to the stray code 3: an unfinished database does not hold its
    // code, so 4 is given out again.
    db::make_marked_database(test_server(), database(4)); // left by a copy that was cut off

    EXPECT_EQ(copy_data(session), 4);

    db::Connection copy(test_server(), database(4));
    EXPECT_EQ(rows_of(copy), rows_of(company.db()));
    EXPECT_EQ(keys_of(database(4)), keys_of(company.db().database()));
    // DISTINCT folds equal codes together, so a row that kept the old code would show up as "1,4".
    EXPECT_EQ(copy.value<QString>("SELECT GROUP_CONCAT(DISTINCT ccode) FROM compinfo"), "4");
    EXPECT_EQ(copy.value<int>("SELECT ccode FROM ac_dbf"), 4);
    // Triggers are not copied, though rows and keys are.
    EXPECT_EQ(copy.value<int>("SELECT COUNT(*) FROM information_schema.triggers WHERE trigger_schema = ?",
                              {database(4)}),
              0);
    EXPECT_FALSE(db::is_unfinished(test_server(), database(4)));
    const QString key = copy.value<QString>("SELECT column_key FROM information_schema.columns WHERE "
                                            "table_schema = DATABASE() AND table_name = 'mfg' AND "
                                            "column_name = 'mfg_code'");
    EXPECT_EQ(key, "PRI");

    EXPECT_FALSE(company.master().exists("SELECT 1 FROM compinfo WHERE ccode = 4"));
    db::Connection side(test_server(), company.base_name() + "a");
    // Each entry reads code>nextcode<backcode. Company 1 is missing because the copy takes its
    // place in the chain: 4 leads to 2, and 2 points back to 4 where the main master has 1.
    EXPECT_EQ(side.value<QString>("SELECT GROUP_CONCAT(ccode, '>', nextcode, '<', backcode ORDER BY ccode) "
                                  "FROM compinfo"),
              "2>0<4,4>2<0");
    EXPECT_EQ(side.value<int>("SELECT COUNT(*) FROM `user`"),
              company.master().value<int>("SELECT COUNT(*) FROM `user`"));
}

TEST_F(FullCopy, ASecondCopyTakesTheNextCodeAndLeavesTheSideMasterAsItWas) {
    copy_data(session);
    // The first copy is finished, so its code 4 now counts as taken; the second copy gets 5 but is
    // not added to the side master.
    EXPECT_EQ(copy_data(session), 5);

    db::Connection side(test_server(), company.base_name() + "a");
    EXPECT_EQ(side.value<QString>("SELECT GROUP_CONCAT(ccode ORDER BY ccode) FROM compinfo"), "2,4");
}

TEST_F(FullCopy, AFailureDropsTheCopyAndLeavesNoCodeTaken) {
    server.exec("CREATE DATABASE " + db::quoted_name(company.base_name() + "a"));
    // A compinfo with the single column x cannot take the row of the copy, so the listing fails.
    server.exec("CREATE TABLE " + db::quoted_name(company.base_name() + "a") + ".compinfo (x INT)");

    EXPECT_THROW(copy_data(session), db::Error);

    EXPECT_FALSE(
        server.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {database(4)}));
    // The session must still be on the company it was copying.
    EXPECT_EQ(session.ccode(), TestCompany::ccode);
}

TEST_F(FullCopy, ATableThatCannotBeMadeEndsTheCopyAndDropsIt) {
    // The copy's own mark of a database in the making is already there when the tables are made.
    company.db().exec("CREATE TABLE unfinished (mark INT)");
    company.db().exec("INSERT INTO unfinished (mark) VALUES (1)");

    EXPECT_THROW(copy_data(session), db::Error);

    EXPECT_FALSE(
        server.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?", {database(4)}));
}

} // namespace
} // namespace admin
