#include "shell/restore.h"

#include "db/schema.h"
#include "dbupkeep/triggers.h"
#include "framework/fields.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "platform/secrets.h"
#include "shell/company.h"
#include "shell/ui/screens.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/windows/window_test.h"

#include <QDir>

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
};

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
}

TEST_F(Restore, AMissingDumpStopsItBeforeAnythingIsLoaded) {
    const Backup backup = find_backup(folder);
    QFile::remove(folder + "/tran.sql");

    EXPECT_THROW(gd_restore(session, backup), Failure);
    EXPECT_EQ(company.master().value<QString>("SELECT cname FROM compinfo"), "Later");
}

} // namespace
} // namespace shell
