#include "shell/restore.h"

#include "db/schema.h"
#include "dbupkeep/triggers.h"
#include "framework/fields.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/secrets.h"
#include "samples/company/sample_company.h"
#include "shell/company.h"
#include "shell/ui/screens.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/windows/window_test.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace shell {
namespace {

struct Restore : WindowTest {
    QString folder = scratch_folder() + "/it's a backup; really";

    /// Takes a backup of "Test Traders", and then renames the company in both databases.
    Restore() {
        company.db().exec("UPDATE compinfo SET idstate = 1");
        platform::make_folder(folder);
        dump(company.base_name(), "master.sql");
        dump(company.db().database(), "tran.sql");
        company.db().exec("UPDATE compinfo SET cname = 'Later'");
        company.master().exec("UPDATE compinfo SET cname = 'Later'");
    }
    void dump(const QString& database, const QString& file) const {
        const auto run =
            platform::run_program({.program = "mariadb-dump",
                                   .arguments = {"--no-defaults", "--socket=" + test_server().socket,
                                                 "--user=" + test_server().user, "--databases", database},
                                   .output_file = folder + "/" + file});
        ASSERT_TRUE(run.succeeded) << run.errors.toStdString();
    }
    void spoil_company_dump(const QByteArray& ending) const {
        platform::replace_file(folder + "/tran.sql", platform::read_file(folder + "/tran.sql") + ending);
    }
    /// Dumps a database as a backup does, with the options given.
    void dump(const QString& database, const QString& file, const QStringList& options) const {
        const auto run = platform::run_program(
            {.program = "mariadb-dump",
             .arguments = QStringList{"--no-defaults", "--socket=" + test_server().socket,
                                      "--user=" + test_server().user, "--single-transaction"} +
                          options + QStringList{"--databases", database},
             .output_file = folder + "/" + file});
        ASSERT_TRUE(run.succeeded) << run.errors.toStdString();
    }
};

struct Checksum {
    QString table;
    QString checksum;
};
DB_ROW(Checksum, table, checksum)

/// The checksum of every table of every database on the server, with the names of the databases; the
/// server's own statistics, which change by themselves, and its logs are left out.
std::map<QString, QString> server_checksums() {
    db::Connection server(test_server());
    std::string tables;
    for (
        const QString& table : server.all<QString>(
            "SELECT CONCAT('`', table_schema, '`.`', table_name, '`') FROM information_schema.tables WHERE "
            "table_type = 'BASE TABLE' AND engine <> 'CSV' AND table_schema NOT IN ('information_schema', "
            "'performance_schema', 'sys') AND table_name NOT IN ('innodb_index_stats', 'innodb_table_stats')"))
        tables += (tables.empty() ? "" : ", ") + table.toStdString();
    std::map<QString, QString> checksums;
    server.each<Checksum>("CHECKSUM TABLE " + tables, {},
                          [&](const Checksum& row) { checksums[row.table] = row.checksum; });
    for (const QString& database : server.all<QString>("SELECT schema_name FROM information_schema.schemata"))
        checksums["database " + database] = "";
    return checksums;
}

struct Definition {
    QString table;
    QString definition;
};
DB_ROW(Definition, table, definition)

/// The definition of every table of the database as the server tells it: its engine, character set, options
/// and next number, its columns and its keys.
std::map<QString, QString> definitions(db::Connection& db) {
    std::map<QString, QString> tables;
    db.each<Definition>(
        "SELECT t.table_name AS `table`, CONCAT_WS('|', t.engine, t.table_collation, t.create_options, "
        "t.auto_increment, (SELECT GROUP_CONCAT(CONCAT_WS(' ', column_name, column_type, is_nullable, "
        "IFNULL(column_default, '-'), extra, IFNULL(collation_name, '-'), column_comment) ORDER BY "
        "ordinal_position) FROM information_schema.columns c WHERE c.table_schema = t.table_schema AND "
        "c.table_name = t.table_name), (SELECT GROUP_CONCAT(CONCAT_WS(' ', index_name, non_unique, column_name, "
        "IFNULL(sub_part, '-'), index_type) ORDER BY index_name, seq_in_index) FROM information_schema.statistics "
        "s WHERE s.table_schema = t.table_schema AND s.table_name = t.table_name)) AS definition FROM "
        "information_schema.tables t WHERE t.table_schema = DATABASE() AND t.table_type = 'BASE TABLE'",
        {}, [&](const Definition& row) { tables[row.table] = row.definition; });
    return tables;
}

TEST_F(Restore, BringsBackBothDatabasesUnderTheirOwnBaseNameWithTriggers) {
    session.close_company();
    settings.set_sql_main_dataname("elsewhere");

    gd_restore(session, find_backup(QFileInfo(folder).path()));

    EXPECT_EQ(session.context().inf.cname, "Test Traders");
    EXPECT_EQ(session.master().value<QString>("SELECT cname FROM compinfo"), "Test Traders");
    EXPECT_EQ(Settings(settings.prog_path()).sql_main_dataname(), company.base_name());
    EXPECT_EQ(dbupkeep::missing_triggers(session.db()), QStringList());
    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_TRUE(QDir(settings.scratch_path()).isEmpty());
}

TEST_F(Restore, MakesBothDatabasesOnAServerThatLacksThem) {
    session.close_company();
    for (const QString& database : {company.db().database(), company.base_name()})
        db::drop_database(test_server(), database);

    gd_restore(session, find_backup(folder));

    EXPECT_EQ(session.context().inf.cname, "Test Traders");
    EXPECT_EQ(dbupkeep::missing_triggers(session.db()), QStringList());
    for (const QString& database : {company.db().database(), company.base_name()})
        EXPECT_FALSE(db::is_unfinished(test_server(), database)) << database.toStdString();
    EXPECT_FALSE(session.master().exists(
        "SELECT 1 FROM information_schema.schemata WHERE schema_name LIKE '%restoring%'"));
    EXPECT_EQ(prompter.notices.last(), "Finished!");
}

TEST_F(Restore, ABadDumpChangesNothingAndRunsNoProgram) {
    dbupkeep::equip_company(company.db());
    const QString planted = settings.prog_path() + "/planted";
    spoil_company_dump("\\! touch " + planted.toUtf8() + "\nINSERT INTO nowhere VALUES (1);\n");
    settings.set_sql_main_dataname("elsewhere");
    const auto before = std::pair(table_checksums(company.db()), table_checksums(company.master()));

    EXPECT_THROW(gd_restore(session, find_backup(folder)), Failure);

    EXPECT_EQ(std::pair(table_checksums(company.db()), table_checksums(company.master())), before);
    EXPECT_EQ(dbupkeep::missing_triggers(company.db()), QStringList());
    EXPECT_EQ(settings.row().sql_dbname, "elsewhere");
    EXPECT_FALSE(QFile::exists(planted));
    EXPECT_FALSE(prompter.notices.contains("Finished!"));
}

TEST_F(Restore, TheWindowRestoresAnArchiveForAnAdministratorWhoConfirms) {
    add_screens(screens);
    const QString archive = folder + "/backup.zip";
    platform::write_archive(
        archive, {{"data/master.sql", folder + "/master.sql"}, {"data/tran.sql", folder + "/tran.sql"}});
    const auto name = [&] { return company.db().value<QString>("SELECT cname FROM compinfo"); };
    prompter.files = {archive};
    prompter.answers = {Answer::no, Answer::yes};
    // A work folder that was moved in the settings during the run exists only from the next start.
    Setting moved = settings.row();
    moved.temp_path = folder + "/moved";
    settings.save(moved);

    on_dialog([&] {
        press("Alt+R");
        EXPECT_EQ(name(), "Later");
        press("Alt+R");
    });
    open("RESTORE");
    EXPECT_EQ(name(), "Test Traders");

    session.set_user({});
    open("RESTORE");
    EXPECT_EQ(prompter.messages().last(), "You Are Not Authorized");
}

TEST_F(Restore, AnArchiveUnpacksOnlyWithinRoomForARealBackupAndNotForOneThatWouldFillTheDisk) {
    const QString archive = folder + "/backup.zip";
    platform::write_archive(archive,
                            {{"master.sql", folder + "/master.sql"}, {"tran.sql", folder + "/tran.sql"}});
    const qint64 dumps = QFileInfo(folder + "/master.sql").size() + QFileInfo(folder + "/tran.sql").size();

    const qint64 room = unpacking_room(session, archive);

    EXPECT_GE(room, 2 * dumps);
    // An archive of some 29 KB that unpacks to 1 GiB.
    EXPECT_LT(room, qint64(1) << 30);
}

TEST_F(Restore, AFileThatIsNoBackupIsToldForWhatItIsAndNothingIsRestored) {
    add_screens(screens);
    const QString gone = folder + "/gone.zip", empty = folder + "/empty.zip";
    platform::replace_file(empty, {});
    const std::pair<QString, QString> cases[] = {
        {gone, "There is no file \"" + gone + "\"."},
        {folder, "\"" + folder + "\" is a folder, not a file."},
        {empty, "The file \"" + empty + "\" is empty."},
        {folder + "/tran.sql", "The file \"" + folder + "/tran.sql\" is not a ZIP or RAR archive."},
    };
    on_dialog([&] {
        for (const auto& [file, said] : cases) {
            find<ui::TextField>("txtFile").set_value(file);
            press("Alt+R");
            EXPECT_EQ(prompter.messages().value(prompter.messages().size() - 1),
                      said + "\nNothing was restored.");
        }
        press("Esc");
    });
    open("RESTORE");
    EXPECT_EQ(company.master().value<QString>("SELECT cname FROM compinfo"), "Later");
}

TEST_F(Restore, WithNoCompanyToLogIntoItAsksForTheAdministrator) {
    add_screens(screens);
    company.master().exec("UPDATE `user` SET upass = ?", {platform::hash_password("secret")});
    company.master().exec("DROP TABLE compinfo");
    session.close_company();
    session.set_user({});
    bool offered = false;

    on_dialog([&] { type("admin\nsecret\n"); });
    on_dialog([&] {
        offered = shows("txtFile");
        press("Esc");
    });
    open("RESTORE");

    EXPECT_TRUE(offered);
}

TEST_F(Restore, AnyServerPasswordReachesTheClientAndAWrongOneChangesNothing) {
    company.db().exec(R"(GRANT ALL ON *.* TO keeper@localhost IDENTIFIED BY ' a#"b\\n;'' ')");
    db::Endpoint server = test_server();
    server.user = "keeper";
    server.password = "mistaken";
    Session guest(settings, prompter, [&] { return server; });

    gd_restore(guest, find_backup(folder));
    EXPECT_EQ(prompter.notices.last(), "Connection Error...");
    EXPECT_FALSE(connect_master(guest));
    EXPECT_THAT(
        prompter.messages().last().toStdString(),
        testing::AllOf(testing::StartsWith("Master Setting Not Found"), Not(testing::HasSubstr("mistaken"))));

    server.password = R"( a#"b\n;' )";
    gd_restore(guest, find_backup(folder));
    EXPECT_EQ(guest.context().inf.cname, "Test Traders");
    // A login that may not grant rights loads under its own name, and leaves no other behind.
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM mysql.user WHERE user LIKE '%restorer'"));
}

TEST_F(Restore, TheWaitWindowShowsHowMuchOfTheDumpsHasBeenReadUntilAllIs) {
    struct Watching : ScriptedPrompter {
        std::vector<std::pair<qint64, qint64>> shown;
        void progress(const QString& text, qint64 done, qint64 total) override {
            ScriptedPrompter::progress(text, done, total);
            shown.emplace_back(done, total);
        }
    } watching;
    Session watched(settings, watching, [] { return test_server(); });
    // Each dump is read twice: through, before anything is made, and then to be loaded.
    const qint64 total =
        2 * (QFileInfo(folder + "/master.sql").size() + QFileInfo(folder + "/tran.sql").size());

    gd_restore(watched, find_backup(folder));

    EXPECT_EQ(watching.notices.last(), "Finished!");
    ASSERT_GT(watching.shown.size(), 10U);
    EXPECT_EQ(watching.shown.back(), std::pair(total, total));
    for (std::size_t step = 2; step < watching.shown.size(); ++step) {
        EXPECT_EQ(watching.shown[step].second, total);
        EXPECT_LE(watching.shown[step - 1].first, watching.shown[step].first);
    }
}

TEST_F(Restore, AMissingDumpStopsItBeforeAnythingIsLoaded) {
    const Backup backup = find_backup(folder);
    QFile::remove(folder + "/tran.sql");

    EXPECT_THROW(gd_restore(session, backup), Failure);
    EXPECT_EQ(company.master().value<QString>("SELECT cname FROM compinfo"), "Later");
}

TEST_F(Restore, LoadsUnderALoginOfItsOwnThatReachesOnlyTheLoadingDatabasesAndGoesAfterwards) {
    std::vector<std::pair<QString, QStringList>> loaders;
    gd_restore(session, find_backup(folder), [&](db::Connection& connection) {
        if (!connection.database().contains("_restoring_"))
            return;
        const std::vector<QString> grants = connection.all<QString>("SHOW GRANTS");
        loaders.emplace_back(connection.value<QString>("SELECT CURRENT_USER()"),
                             QStringList(grants.begin(), grants.end()));
    });

    EXPECT_EQ(prompter.notices.last(), "Finished!");
    // Each dump loads over several connections side by side.
    EXPECT_GT(loaders.size(), 4U);
    for (const auto& [login, grants] : loaders) {
        EXPECT_EQ(login, company.base_name() + "_restorer@localhost");
        ASSERT_EQ(grants.size(), 3) << grants.join('\n').toStdString();
        EXPECT_TRUE(grants[0].startsWith("GRANT USAGE ON *.*")) << grants[0].toStdString();
        for (const QString& part : {QString("master"), QString("company")})
            EXPECT_TRUE(grants
                            .filter(QRegularExpression("^GRANT ALL PRIVILEGES ON `.*restoring\\\\_" + part +
                                                       "`\\.\\*"))
                            .size() == 1)
                << grants.join('\n').toStdString();
    }
    EXPECT_FALSE(session.master().exists("SELECT 1 FROM mysql.user WHERE user LIKE '%restorer'"));
}

TEST_F(Restore, ASharedServersUserLoadsUnderALoginOfItsOwnWithTheRightsThatTheReadmeAdds) {
    const std::string books = db::quoted_name(db::like_literal(company.base_name()) + "%") + ".*";
    company.db().exec("CREATE USER sharer@localhost IDENTIFIED BY 'shared'");
    company.db().exec("GRANT ALL ON " + books + " TO sharer@localhost");
    db::Endpoint server = test_server();
    server.user = "sharer";
    server.password = "shared";
    Session shared(settings, prompter, [&] { return server; });
    const auto loader = [&] {
        QString login;
        gd_restore(shared, find_backup(folder), [&](db::Connection& connection) {
            if (connection.database().contains("_restoring_"))
                login = connection.value<QString>("SELECT CURRENT_USER()");
        });
        EXPECT_EQ(prompter.notices.last(), "Finished!");
        return login;
    };

    EXPECT_EQ(loader(), "sharer@localhost");
    company.db().exec("GRANT CREATE USER ON *.* TO sharer@localhost");
    company.db().exec("GRANT ALL ON " + books + " TO sharer@localhost WITH GRANT OPTION");
    EXPECT_EQ(loader(), company.base_name() + "_restorer@localhost");
    EXPECT_FALSE(company.master().exists("SELECT 1 FROM mysql.user WHERE user LIKE '%restorer'"));
    company.db().exec("DROP USER sharer@localhost");
}

TEST_F(Restore, LinesThatTheServerReadsOtherwiseThanItsReaderAreRefusedUnderTheProgramsOwnLogin) {
    // A user of a shared server who may not make logins loads under the program's login, which holds
    // every year of the books.
    const QString other = db::company_database(company.base_name(), 2);
    company.db().exec("CREATE DATABASE " + db::quoted_name(other));
    db::Connection(test_server(), other).exec("CREATE TABLE narration (narration TEXT)");
    db::Connection(test_server(), other).exec("INSERT INTO narration VALUES ('another year')");
    company.db().exec("CREATE USER sharer@localhost IDENTIFIED BY 'shared'");
    company.db().exec("GRANT ALL ON " + db::quoted_name(db::like_literal(company.base_name()) + "%") +
                      ".* TO sharer@localhost");
    db::Endpoint server = test_server();
    server.user = "sharer";
    server.password = "shared";
    Session shared(settings, prompter, [&] { return server; });
    const QByteArray dump = platform::read_file(folder + "/tran.sql");
    const QByteArray copy = "SELECT narration AS b FROM `" + other.toUtf8() + "`.narration";
    const QByteArray endings[] = {
        // Given with the comment left out, the two minus signs and the blank would hide the rest of the line
        // from the server, which would then read the text on the next line as part of the statement.
        "CREATE TABLE `planted` (`a` INT DEFAULT 1--/**/'\n, `b` TEXT) " + copy + " #');\n",
        // Two minus signs before a control character begin a comment for the server, DEL among them.
        "CREATE TABLE `planted` (`a` INT DEFAULT 1--\x7F'\n, `b` TEXT) " + copy + " #');\n",
        // In latin1, 0xA0 is a blank to the server, and the two minus signs before it a comment.
        "SET NAMES latin1;\nCREATE TABLE `planted` (`a` INT DEFAULT 1--\xA0'\n, `b` TEXT) " + copy +
            " #');\n",
        // @`cs` is @cs to the server, which then holds 1, the number of big5, where 0xA4 and a backslash are
        // one
        // letter: the text would end there, and the rest of it be read as a statement.
        "SET @cs = @@character_set_client, @`cs` = @@autocommit;\nSET character_set_client = @cs;\n"
        "CREATE TABLE `planted` (`b` TEXT);\nINSERT INTO `planted` VALUES ('\xA4\\'), ((" +
            copy + ")) #');\n",
    };
    const auto before = server_checksums();

    for (const QByteArray& ending : endings) {
        SCOPED_TRACE(ending.toStdString());
        platform::replace_file(folder + "/tran.sql", dump + ending);
        EXPECT_THROW(gd_restore(shared, find_backup(folder)), Failure);
        EXPECT_EQ(server_checksums(), before);
        EXPECT_FALSE(prompter.notices.contains("Finished!"));
    }
    company.db().exec("DROP USER sharer@localhost");
}

/// Backups crafted to reach past their own books, each as the server would have read it had the dump's own
/// text reached it: {0} stands for another year of the books, {1} for a folder outside the server's own.
const char* const crafted_backups[] = {
    // A number with a point or an exponent ends at the first letter, which begins the next word.
    "CREATE TABLE `p` (`a` TEXT) MAX_ROWS=1e1SELECT narration AS a FROM `{0}`.`narration`;",
    "CREATE TABLE `p` (`a` TEXT) MAX_ROWS=1.5SELECT narration AS a FROM `{0}`.`narration`;",
    "CREATE TABLE `p` (`a` TEXT) MAX_ROWS=.5SELECT narration AS a FROM `{0}`.`narration`;",
    "CREATE TABLE `p` (`a` TEXT) MAX_ROWS=1e+1SELECT narration AS a FROM `{0}`.`narration`;",
    "CREATE TABLE `m` (`narration` TEXT) MAX_ROWS=1e1ENGINE=MRG_MyISAM MIN_ROWS=1e1UNION=(`narration`) "
    "INSERT_METHOD=LAST;",
    // Settings under which the server reads quotes and backslashes otherwise.
    "SET @v := 'ANSI_QUOTES';\nSET sql_mode = @v;\nCREATE TABLE `p` (`a` TEXT);\n"
    "INSERT INTO `p` VALUES (\"{0}\".\"narration\");",
    "SET sql_mode = 'ANSI_QUOTES';\nCREATE TABLE `p` (`a` TEXT);\nINSERT INTO `p` VALUES (\"x\");",
    "SET sql_mode = 'NO_BACKSLASH_ESCAPES';\nCREATE TABLE `p` (`a` TEXT);\n"
    "INSERT INTO `p` VALUES ('\\'), ((SELECT narration FROM `{0}`.`narration` LIMIT 1)) #');",
    "SET NAMES big5;\nCREATE TABLE `p` (`a` TEXT);\n"
    "INSERT INTO `p` VALUES ('\xA4\\'), ((SELECT narration FROM `{0}`.`narration` LIMIT 1)) #');",
    "SET character_set_client = gbk;\nCREATE TABLE `p` (`a` TEXT);\n"
    "INSERT INTO `p` VALUES ('\xA4\\'), ((SELECT narration FROM `{0}`.`narration` LIMIT 1)) #');",
    // Files of the server's in a folder of the dump's choosing.
    "CREATE TABLE `d` (`a` TEXT) ENGINE=MyISAM DATA DIRECTORY='{1}' INDEX DIRECTORY='{1}';",
    "CREATE TABLE `d` (`a` TEXT DEFAULT '\\'') ENGINE=InnoDB DATA DIRECTORY='{1}' COMMENT='';",
};

TEST_F(Restore, ACraftedBackupIsRefusedWithNothingOnTheServerOrItsDisksChanged) {
    const QString other = db::company_database(company.base_name(), 2);
    company.db().exec("CREATE DATABASE " + db::quoted_name(other));
    db::Connection(test_server(), other).exec("CREATE TABLE narration (narration TEXT)");
    db::Connection(test_server(), other).exec("INSERT INTO narration VALUES ('another year')");
    const QString outside = scratch_folder() + "/outside";
    platform::make_folder(outside);
    QFile::setPermissions(outside, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::WriteOther | QFileDevice::ExeOther |
                                       QFileDevice::ReadOther);
    const QByteArray dump = platform::read_file(folder + "/tran.sql");
    const QByteArray own_use =
        "USE " + QByteArray::fromStdString(db::quoted_name(company.db().database())) + ";\n";
    const qsizetype middle = dump.indexOf("\nLOCK TABLES", dump.size() / 2) + 1;
    ASSERT_GT(middle, 0);
    const auto before = server_checksums();

    for (const char* crafted : crafted_backups) {
        const QByteArray lines =
            QString::fromLatin1(crafted).replace("{0}", other).replace("{1}", outside).toLatin1();
        for (const QByteArray& placed :
             {own_use + lines + "\n", dump.left(middle) + lines + "\n" + dump.mid(middle)}) {
            SCOPED_TRACE(lines.toStdString());
            platform::replace_file(folder + "/tran.sql", placed);
            EXPECT_THROW(gd_restore(session, find_backup(folder)), Failure);
            EXPECT_EQ(server_checksums(), before);
            EXPECT_TRUE(QDir(outside).isEmpty());
            EXPECT_FALSE(prompter.notices.contains("Finished!"));
        }
    }

    platform::replace_file(folder + "/tran.sql", dump);
    gd_restore(session, find_backup(folder));
    EXPECT_EQ(prompter.notices.last(), "Finished!");
}

TEST_F(Restore, RowsAndTablesThatWouldTakeFarMoreRoomOnTheServerThanTheirDumpAreRefusedBeforeAnythingIsMade) {
    // Rows of four bytes: 2,000 of 60 fixed columns of 255 four-byte letters take 2,000 x 61,204 bytes, about
    // 117 MiB, and 10,000 that leave a text to its default of 8,000 letters take about 76 MiB; and 1,000
    // tables of one column, each of some 30 bytes in the dump, take 64 KiB apiece, some 62 MiB, beside the
    // books' own. The test company's books take some 5 MiB and its dumps 0.5 MiB.
    std::string wide_columns;
    for (int column = 0; column < 60; ++column)
        wide_columns += ", `c" + std::to_string(column) + "` CHAR(255) NOT NULL DEFAULT ''";
    const auto rows = [](int count) {
        std::string rows;
        for (int row = 0; row < count; ++row)
            rows += std::string(row ? "," : "") + "(1)";
        return rows;
    };
    std::string many_tables;
    for (int table = 0; table < 1000; ++table)
        many_tables += "CREATE TABLE `t" + std::to_string(table) + "` (`a` INT);\n";
    const std::string cases[] = {
        "CREATE TABLE `wide` (`a` INT" + wide_columns +
            ") ENGINE=MyISAM ROW_FORMAT=FIXED DEFAULT CHARSET=utf8mb4;\nINSERT INTO `wide` (`a`) VALUES " +
            rows(2000) + ";\n",
        "CREATE TABLE `long` (`a` INT, `b` TEXT DEFAULT '" + std::string(8000, 'x') +
            "') ENGINE=InnoDB;\nINSERT INTO `long` (`a`) VALUES " + rows(10000) + ";\n",
        many_tables,
    };
    const QByteArray dump = platform::read_file(folder + "/tran.sql");
    const auto before = server_checksums();

    for (const std::string& crafted : cases) {
        SCOPED_TRACE(crafted.substr(0, 40));
        platform::replace_file(folder + "/tran.sql", dump + QByteArray::fromStdString(crafted));
        try {
            gd_restore(session, find_backup(folder));
            ADD_FAILURE() << "restored";
        } catch (const Failure& refused) {
            EXPECT_THAT(refused.message().toStdString(),
                        testing::AllOf(testing::HasSubstr("tran.sql, line"),
                                       testing::HasSubstr("room for on the server")));
        }
        EXPECT_EQ(server_checksums(), before);
    }

    platform::replace_file(folder + "/tran.sql", dump);
    gd_restore(session, find_backup(folder));
    EXPECT_EQ(prompter.notices.last(), "Finished!");
}

TEST_F(Restore, ABackupThatWouldMakeItsBooksPassForTheOtherKindOfDatabaseIsRefusedAndLaterRestoresWork) {
    // A master that held purchases, or a year that held logins, would be taken for another company's books
    // by every later restore of the same base.
    const std::pair<const char*, const char*> cases[] = {
        {"master.sql", "CREATE TABLE `purch1` (`a` INT);\n"},
        {"tran.sql", "CREATE TABLE `open_prg` (`a` INT);\n"},
    };
    const auto before = server_checksums();

    for (const auto& [file, crafted] : cases) {
        SCOPED_TRACE(crafted);
        const QByteArray dump = platform::read_file(folder + "/" + file);
        platform::replace_file(folder + "/" + file, dump + crafted);
        try {
            gd_restore(session, find_backup(folder));
            ADD_FAILURE() << "restored";
        } catch (const Failure& refused) {
            EXPECT_THAT(refused.message().toStdString(),
                        testing::HasSubstr(std::string(file) + " holds, at line"));
        }
        EXPECT_EQ(server_checksums(), before);
        platform::replace_file(folder + "/" + file, dump);
    }

    gd_restore(session, find_backup(folder));
    EXPECT_EQ(prompter.notices.last(), "Finished!");
}

TEST_F(Restore, ABackupWhoseBaseNameIsTheDatabaseOfAnotherCompanyIsRefused) {
    // A base name that is company 1's database, and one whose company 1 is then company 21's.
    company.master().exec("INSERT INTO compinfo (ccode, cname) VALUES (21, 'Twenty-one')");
    db::make_company_database(test_server(), db::company_database(company.base_name(), 21));
    const QString base = company.base_name(), year = company.db().database();
    settings.set_sql_main_dataname(base);
    // Databases of another program's, one where the master would go and one where the year would.
    for (const auto& [database, table] :
         {std::pair(base + "shop", "compinfo"), std::pair(base + "yard1", "ledger")}) {
        company.master().exec("CREATE DATABASE " + db::quoted_name(database));
        db::Connection(test_server(), database).exec("CREATE TABLE " + db::quoted_name(table) + " (a INT)");
    }
    const struct {
        QString base_name;
        int ccode;
        std::string refusal;
    } cases[] = {{year, 5, "another company"},
                 {base + "2", 1, "another company"},
                 {base + "shop", 1, "holds no books, " + base.toStdString() + "shop."},
                 {base + "yard", 1, "holds no books, " + base.toStdString() + "yard1."},
                 // The name of the database that the restore loads the master dump into first.
                 {base + "_restoring_master", 1, "the restore's own"}};
    const QByteArray master = platform::read_file(folder + "/master.sql");
    const QByteArray books = platform::read_file(folder + "/tran.sql");
    const auto renamed = [](QByteArray dump, const QString& from, const QString& to) {
        return dump.replace("`" + from.toUtf8() + "`", "`" + to.toUtf8() + "`");
    };
    const auto before = server_checksums();

    for (const auto& [base_name, ccode, refusal] : cases) {
        const QString target = db::company_database(base_name, ccode);
        SCOPED_TRACE(target.toStdString());
        platform::replace_file(folder + "/master.sql", renamed(master, base, base_name));
        platform::replace_file(folder + "/tran.sql", renamed(books, year, target));
        const Backup backup = find_backup(folder);
        ASSERT_EQ(backup.base_name, base_name);
        ASSERT_EQ(backup.ccode, ccode);
        try {
            gd_restore(session, backup);
            ADD_FAILURE() << "restored";
        } catch (const Failure& refused) {
            EXPECT_THAT(refused.message().toStdString(), testing::HasSubstr(refusal));
        }
        EXPECT_EQ(server_checksums(), before);
    }
}

TEST_F(Restore, AYearWithTriggersRoutinesAndTextsThatLookLikeStatementsComesBackExactly) {
    session.close_company();
    company.db().exec("DELETE FROM narration");
    for (const char* text : {"it's; -- not a comment", "a \\'; DROP DATABASE x; -- ", "/* */ USE `x`; */",
                             "DELIMITER ;;", "\"quoted\"; # too", "end\\"})
        company.db().exec("INSERT INTO narration (ent_type, narration) VALUES ('ZZ', ?)", {QString(text)});
    dbupkeep::equip_company(company.db());
    dump(company.db().database(), "tran.sql", {"--routines"});
    const auto backed_up = table_checksums(company.db());
    const auto defined = definitions(company.db());
    company.db().exec("UPDATE narration SET narration = 'Later'");
    spoil_company_dump("-- DROP DATABASE x;\n# USE `x`;\n/* INSERT INTO `x`.`y` VALUES (1); */\n"
                       "/*!40101 SET @keep_sql_mode = @@sql_mode */;\nDELIMITER //\n"
                       "/*!40000 ALTER TABLE `narration` DISABLE KEYS */ //\n"
                       "DELIMITER ;\nSET sql_mode = @keep_sql_mode;\n");

    gd_restore(session, find_backup(folder));

    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_EQ(table_checksums(session.db()), backed_up);
    EXPECT_EQ(definitions(session.db()), defined);
    EXPECT_EQ(dbupkeep::missing_triggers(session.db()), QStringList());
    EXPECT_TRUE(session.db().exists("SELECT 1 FROM information_schema.routines WHERE routine_schema = "
                                    "DATABASE() AND routine_name = 'leading_number'"));
}

TEST_F(Restore, TablesAndRowsOfEveryKindThatOurBooksMayHoldComeBackExactly) {
    session.close_company();
    db::Connection& books = company.db();
    books.exec("SET SESSION sql_mode = 'NO_AUTO_VALUE_ON_ZERO'");
    books.exec(R"(CREATE TABLE `odd ``name`` ;` (
        `id` INT UNSIGNED ZEROFILL NOT NULL AUTO_INCREMENT COMMENT 'it''s \\ "the" key',
        `tiny` TINYINT(1) NOT NULL DEFAULT -1, `big` BIGINT DEFAULT NULL, `real` DOUBLE(10,3) DEFAULT 0.5,
        `single` FLOAT DEFAULT NULL, `bits` BIT(8) DEFAULT b'101', `raw` BINARY(4) DEFAULT NULL,
        `bytes` VARBINARY(300) DEFAULT NULL, `blob` BLOB, `latin` VARCHAR(20) CHARACTER SET latin1 COLLATE
        latin1_bin NOT NULL DEFAULT 'a\'b\\c', `long` MEDIUMTEXT, `choice` ENUM('y','n','it''s') DEFAULT 'n',
        `many` SET('a','b','c') DEFAULT 'a,c', `day` DATE NOT NULL DEFAULT '0000-00-00',
        `moment` DATETIME(3) DEFAULT NULL, `changed` TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE
        CURRENT_TIMESTAMP, `hour` TIME DEFAULT '-01:02:03', `year` YEAR DEFAULT 2025,
        `money` DECIMAL(14,4) NOT NULL DEFAULT '-0.0001',
        PRIMARY KEY (`id`), UNIQUE KEY `one ``of`` them` (`latin`(5), `day` DESC), KEY `by hash` (`big`) USING HASH
    ) ENGINE=InnoDB AUTO_INCREMENT=77 DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin COMMENT='a ''table''')");
    books.exec("CREATE TABLE `plain` (`a` TEXT, `b` INT) ENGINE=MyISAM DEFAULT CHARSET=utf8mb4");
    QByteArray every_byte;
    for (int byte = 0; byte < 256; ++byte)
        every_byte.append(static_cast<char>(byte));
    books.exec(
        "INSERT INTO `odd ``name`` ;` (id, tiny, big, `real`, single, bits, raw, bytes, `blob`, latin, "
        "`long`, choice, many, day, moment, changed, hour, year, money) VALUES (0, 127, "
        "-9223372036854775808, -12345.678, 1.5e-7, b'11111111', 'ab\\0c', ?, ?, 'x''y\\\\z', ?, 'it''s', "
        "'b,c', '2025-04-01', '2025-12-31 23:59:59.999', '2026-01-02 03:04:05', '838:59:59', 1901, "
        "'1234567890.1234')",
        {every_byte, every_byte, QString::fromUtf8("\xF0\x9F\x98\x80 \\% \\_ ' \" \n\r\t\x1A; -- /* */ #")});
    books.exec("INSERT INTO `odd ``name`` ;` (latin, day) VALUES ('', '2025-04-02')");
    for (const char* text : {"last", "", "NULL", "0x41", "\\N"})
        books.exec("INSERT INTO `plain` VALUES (?, NULL)", {QString(text)});
    dump(books.database(), "tran.sql", {"--skip-triggers"});
    const auto backed_up = table_checksums(books);
    const auto defined = definitions(books);
    books.exec("DELETE FROM `plain` LIMIT 2");
    books.exec("UPDATE `odd ``name`` ;` SET latin = 'Later'");

    gd_restore(session, find_backup(folder));

    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_EQ(table_checksums(books), backed_up);
    EXPECT_EQ(definitions(books), defined);
    EXPECT_EQ(books.all<QString>("SELECT a FROM `plain`"),
              (std::vector<QString>{"last", "", "NULL", "0x41", "\\N"}));
}

TEST_F(Restore, TheSampleCompanyComesBackExactly) {
    session.close_company();
    const QString base = "sampled";
    samples::make_sample_company(test_server(), base, QDate(2026, 6, 15));
    const QString year = db::company_database(base, samples::sample_this_year);
    dump(base, "master.sql", {});
    dump(year, "tran.sql", {"--skip-triggers"});
    db::Connection books(test_server(), year);
    db::Connection master(test_server(), base);
    const auto backed_up = std::pair(table_checksums(books), table_checksums(master));
    const auto defined = std::pair(definitions(books), definitions(master));
    books.exec("DELETE FROM purch1 LIMIT 5");
    books.exec("UPDATE led_dbf SET ledname = 'Later' LIMIT 3");
    master.exec("UPDATE compinfo SET cname = 'Later'");
    settings.set_sql_main_dataname(base);

    gd_restore(session, find_backup(folder));

    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_EQ(session.db().database(), year);
    EXPECT_EQ(std::pair(table_checksums(books), table_checksums(master)), backed_up);
    EXPECT_EQ(std::pair(definitions(books), definitions(master)), defined);
    EXPECT_EQ(dbupkeep::missing_triggers(books), QStringList());
}

TEST_F(Restore, ABackupOfAnEarlierCompanyComesBackAsTheCompanyItselfOpens) {
    session.close_company();
    const QString year = db::company_database(company.base_name(), 2);
    load_earlier(company.base_name(), "sample_master.sql.xz");
    load_earlier(year, "sample_this_year.sql.xz");
    dump(company.base_name(), "master.sql", {});
    dump(year, "tran.sql", {});
    ASSERT_TRUE(sel_data(session, 2));
    db::Connection books(test_server(), year);
    const auto opened = table_checksums(books);
    session.close_company();
    books.exec("DELETE FROM c_order1 LIMIT 100");

    gd_restore(session, find_backup(folder));

    EXPECT_EQ(prompter.notices.last(), "Finished!");
    EXPECT_EQ(table_checksums(books), opened);
    EXPECT_EQ(dbupkeep::missing_triggers(books), QStringList());
}

/// Lines that reach beyond the books of the backup: {0} stands for another year's books, {1} for another
/// database of the server, {2} for a file outside the program's folders.
struct Hostile {
    const char* lines;
    const char* refusal;
};
const Hostile hostile_lines[] = {
    {"INSERT INTO `{0}`.`narration` VALUES (1, 'planted');", "writes into another database, {0}"},
    {"use `{0}`;\nINSERT INTO narration VALUES (2, 'planted');", "writes into another database, {0}"},
    {"drop database if exists `{1}`;", "writes into another database, {1}"},
    {"SELECT 'x' INTO OUTFILE '{2}';", "reads or writes files or logins"},
    {"SELECT LOAD_FILE('/etc/hostname') INTO DUMPFILE '{2}';", "reads or writes files or logins"},
    {"INSERT INTO narration VALUES (3, LOAD_FILE('/etc/hostname'));", "reads or writes files or logins"},
};

/// The ways of writing the same lines.
const std::pair<const char*, std::function<QString(QString)>> spellings[] = {
    {"as written", [](QString lines) { return lines; }},
    {"upper case", [](QString lines) { return lines.toUpper(); }},
    {"lower case", [](QString lines) { return lines.toLower(); }},
    {"mixed case",
     [](QString lines) {
         for (qsizetype i = 0; i < lines.size(); i += 2)
             lines[i] = lines[i].toUpper();
         return lines;
     }},
    {"in versioned comments",
     [](QString lines) {
         QStringList statements = lines.split('\n');
         for (QString& statement : statements)
             statement = "/*!40000 " + statement.chopped(1) + " */;";
         return statements.join('\n');
     }},
    {"after a delimiter change",
     [](QString lines) { return "DELIMITER //\n" + lines.replace(";", " //") + "\nDELIMITER ;"; }},
    {"split across lines", [](QString lines) { return lines.replace(' ', "\n  "); }},
};

TEST_F(Restore, AStatementThatReachesBeyondItsBooksIsRefusedAndChangesNothing) {
    const QString other = db::company_database(company.base_name(), 2);
    const QString elsewhere = company.base_name() + "77";
    const QString file = scratch_folder() + "/planted.txt";
    for (const QString& database : {other, elsewhere}) {
        db::Connection server(test_server());
        server.exec("CREATE DATABASE " + db::quoted_name(database));
        server.exec("CREATE TABLE " + db::quoted_name(database) + ".narration (id INT, narration TEXT)");
    }
    const QByteArray dump = platform::read_file(folder + "/tran.sql");
    const QByteArray own_use =
        "USE " + QByteArray::fromStdString(db::quoted_name(company.db().database())) + ";\n";
    // At the start of a line: the same words end every "UNLOCK TABLES".
    const qsizetype middle = dump.indexOf("\nLOCK TABLES", dump.size() / 2) + 1;
    ASSERT_GT(middle, 0);
    const std::pair<const char*, std::function<QByteArray(const QByteArray&)>> places[] = {
        {"alone", [&](const QByteArray& lines) { return own_use + lines + "\n"; }},
        {"at the end", [&](const QByteArray& lines) { return dump + lines + "\n"; }},
        {"in the middle",
         [&](const QByteArray& lines) { return dump.left(middle) + lines + "\n" + dump.mid(middle); }},
    };
    const auto filled = [&](QString text) {
        return text.replace("{0}", other).replace("{1}", elsewhere).replace("{2}", file);
    };
    const auto before = server_checksums();

    for (const Hostile& hostile : hostile_lines)
        for (const auto& [spelling, spelt] : spellings)
            for (const auto& [place, placed] : places) {
                const QString lines = filled(spelt(hostile.lines));
                SCOPED_TRACE(std::string(place) + ", " + spelling + ": " + lines.toStdString());
                platform::replace_file(folder + "/tran.sql", placed(lines.toUtf8()));
                try {
                    gd_restore(session, find_backup(folder));
                    ADD_FAILURE() << "restored";
                } catch (const Failure& refused) {
                    EXPECT_THAT(refused.message().toStdString(),
                                testing::HasSubstr(filled(hostile.refusal).toStdString()));
                }
                EXPECT_EQ(server_checksums(), before);
                EXPECT_FALSE(QFile::exists(file));
                EXPECT_FALSE(prompter.notices.contains("Finished!"));
            }
}

} // namespace
} // namespace shell
