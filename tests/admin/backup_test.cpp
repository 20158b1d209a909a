/*
 * Checks the backup code from its plain functions up to whole archives: the ticks of the catalogue
 * and the folder names are tested on values, the rest against a test server and a temporary
 * folder. Those later tests share the `Backup` fixture, whose job names the company, the base name
 * and the target folder. A test alters the job or the databases, runs the backup, and then
 * compares table checksums, file contents or the list of tables left out.
 */
#include "admin/backup.h"

#include "db/rows/compinfo.h"
#include "db/schema.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "shell/company.h"
#include "shell/restore.h"
#include "support/faults.h"
#include "support/test_server.h"
#include "support/test_session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace admin {
namespace {

/// The listed rows that are ticked, by group.
std::set<int> ticked_groups(const std::vector<CatalogueRow>& rows) {
    // A set folds the tables of a group into one number, so a group appears here as soon as one of
    // its listed rows is ticked.
    std::set<int> groups;
    for (const CatalogueRow& row : rows) {
        if (row.show_it && row.ticked)
            groups.insert(row.fid);
    }
    return groups;
}

// The table must be in the catalogue, spelled with the same case, since the search result is
// dereferenced as it stands. The reference points into `rows` and is good only while that vector
// lives and is not resized.
const CatalogueRow& row_of(const std::vector<CatalogueRow>& rows, const QString& table) {
    return *std::ranges::find(rows, table, &CatalogueRow::fname);
}

TEST(BackupCatalogue, ChoicesTickTheListedRowsOfTheirGroupsAndLeaveTheOthers) {
    std::vector<CatalogueRow> rows = backup_catalogue();
    EXPECT_EQ(rows.size(), 107u);
    EXPECT_EQ(std::ranges::count(rows, true, &CatalogueRow::show_it), 82);

    choose(rows, BackupChoice::only_purchase);
    EXPECT_EQ(ticked_groups(rows), (std::set<int>{1, 2, 3, 4, 11, 13, 23, 24, 26, 31, 51, 52}));
    EXPECT_FALSE(row_of(rows, "quotation").ticked);
    EXPECT_TRUE(row_of(rows, "Pur_ent_setting").ticked) << "a row that is not listed keeps its tick";
    // This choice works on the rows that the purchase choice left, so groups 3, 4, 11 and 26 must
    // lose their ticks again while 5 and 6 gain them.
    choose(rows, BackupChoice::only_sale);
    EXPECT_EQ(ticked_groups(rows), (std::set<int>{1, 2, 5, 6, 13, 23, 24, 31, 51, 52}));

    // The count runs over the unlisted rows too, so the three tables named below are the only ones
    // without a tick.
    choose(rows, BackupChoice::selected);
    EXPECT_EQ(std::ranges::count(rows, false, &CatalogueRow::ticked), 3);
    for (const char* table : {"TESSALYLOG", "BATCH_FILE", "l_y_stk"})
        EXPECT_FALSE(row_of(rows, table).ticked) << table;

    tick_group(rows, 3, false);
    EXPECT_FALSE(row_of(rows, "purch2").ticked);
    // Group 3 has just been unticked, so the ticks are mixed: the first call must clear them, and
    // the second, starting from none, must set the whole catalogue, including the three tables
    // that `selected` leaves out.
    tick_everything(rows);
    EXPECT_EQ(std::ranges::count(rows, true, &CatalogueRow::ticked), 0) << "the items were ticked";
    tick_everything(rows);
    EXPECT_EQ(std::ranges::count(rows, false, &CatalogueRow::ticked), 0);
}

TEST(BackupFolders, DayAndMonthFoldersFollowTheCompanysSettings) {
    EXPECT_EQ(day_folder(day("2023-01-05")), "5Jan23");
    EXPECT_EQ(day_folder(day("2023-12-21")), "21Dec23");
    // June and July are written in full but August and September are cut to three letters, so one
    // fixed month format would not give these names.
    for (const auto& [date, month] : {std::pair{"2023-06-30", "June23"},
                                      {"2023-07-01", "July23"},
                                      {"2023-08-01", "Aug23"},
                                      {"2023-09-09", "Sep23"}})
        EXPECT_EQ(month_folder(day(date)), month);

    struct Case {
        char date_bkup;
        const char* bkup_path;
        char bkp_in_mon;
        const char* folder;
    };
    // The path comes first, then the month folder, then the day folder. Without `date_bkup` the
    // day is dropped, as in `Books\June23`, but with no path either the day folder is still
    // proposed, so the result is not empty.
    for (const Case& test : {Case{'Y', "", 'Y', "June23\\5Jun23"}, Case{'Y', "Books", 'N', "Books\\5Jun23"},
                             Case{'Y', "Books", 'Y', "Books\\June23\\5Jun23"}, Case{'N', "", 'N', "5Jun23"},
                             Case{'N', "Books", 'Y', "Books\\June23"}, Case{'N', "Books", 'N', "Books"}}) {
        rows::Compinfo company;
        company.date_bkup = test.date_bkup;
        company.bkup_path = test.bkup_path;
        company.bkp_in_mon = test.bkp_in_mon;
        EXPECT_EQ(proposed_folder(&company, day("2023-06-05")), test.folder) << test.folder;
    }
    EXPECT_EQ(proposed_folder(nullptr, day("2023-06-05")), "5Jun23");

    EXPECT_EQ(backup_folder("/mnt/key", "Books\\June23/"), "/mnt/key/Books/June23");
    // A folder must stay below the chosen drive. A drive letter is refused, and so is
    // `Books\..\..\etc`, which goes down one level and up two, ending above `/mnt/key`.
    EXPECT_EQ(backup_folder("/mnt/key", "C:\\Books"), std::nullopt);
    EXPECT_EQ(backup_folder("/mnt/key", "Books\\..\\..\\etc"), std::nullopt);
}

// Members are built before the constructor's body runs, so `folder` already exists when the job's
// path is made from it. The subfolders `Books/5Jan23` are not created here; the backup has to make
// them.
struct Backup : testing::Test, TestSession {
    Backup() {
        company.db().exec("UPDATE compinfo SET idstate = 1");
        session.hooks.sel_data = [this](int ccode) { return shell::sel_data(session, ccode); };
        job.ccode = TestCompany::ccode;
        job.base_name = company.base_name();
        job.folder = folder.path() + "/Books/5Jan23";
    }
    QTemporaryDir folder;
    BackupJob job;
    db::Connection server{test_server()};
};

TEST_F(Backup, OnlyTheBaseNameFollowedByDigitsIsOfferedWithNoCompanyOpen) {
    for (const char* name : {"12", "2", "x", "_a"})
        server.exec("CREATE DATABASE " + db::quoted_name(company.base_name() + name));
    // This name holds the base name but does not start with it, so a match that is not anchored
    // would offer code 3.
    server.exec("CREATE DATABASE " + db::quoted_name("x" + company.base_name() + "3"));

    // The 1 is the fixture's own company. The codes are ordered as text, which puts "12" before
    // "2".
    EXPECT_EQ(offered_codes(server, company.base_name()), QStringList({"1", "12", "2"}));
}

TEST_F(Backup, TheDumpsLeaveOutWorkTablesViewsAndUnsavedLinesAndUnderAChoiceTheUntickedGroups) {
    for (const char* table : {"vpur12", "tlist3", "keepsake"})
        company.db().exec("CREATE TABLE " + std::string(table) + " (x INT)");
    company.db().exec("CREATE VIEW vsome AS SELECT 1 AS x");

    QStringList all = left_out(server, job).company;
    for (const char* table : {"vpur12", "tlist3", "vsome", "tsl", "xtsl"})
        EXPECT_TRUE(all.contains(table)) << table;
    // A table on the list is missing from the archive, so `keepsake`, an ordinary table created
    // just above, must not be on it.
    for (const char* table : {"keepsake", "c_order", "compinfo", "schema_version"})
        EXPECT_FALSE(all.contains(table)) << table;
    EXPECT_TRUE(left_out(server, job).master.isEmpty());

    // The job carries the choice and the ticks separately, so both are set before the list is
    // asked for.
    job.choice = BackupChoice::only_purchase;
    choose(job.catalogue, job.choice);
    const LeftOut out = left_out(server, job);
    for (const char* table : {"c_order", "c_order3", "bsales1", "compinfo", "tsl"})
        EXPECT_TRUE(out.company.contains(table)) << table;
    // `quotation` loses its tick under this choice, as the catalogue test shows, yet it must not
    // be listed here.
    for (const char* table : {"purch1", "keepsake", "led_dbf", "quotation"})
        EXPECT_FALSE(out.company.contains(table)) << table;
    EXPECT_EQ(QSet(out.master.begin(), out.master.end()), (QSet<QString>{"compinfo", "user", "tessalylog"}));
}

TEST_F(Backup, ARestoreOfTheArchiveBringsTheCompanyBackAsItWas) {
    company.db().exec("INSERT INTO mfg (mfg_name) VALUES ('Apex')");
    const auto before = table_checksums(company.db());
    const QString archive = take_backup(session, job);
    EXPECT_EQ(archive, job.folder + "/" + company.base_name() + "_1.zip");

    // One table gets a changed value and another loses its rows, so a restore that skipped
    // existing tables would show up in the checksums.
    company.db().exec("UPDATE mfg SET mfg_name = 'Later'");
    company.db().exec("DELETE FROM munit");
    const QString unpacked = folder.path() + "/unpacked";
    platform::extract_archive(archive, unpacked);
    shell::gd_restore(session, shell::find_backup(unpacked));

    auto after = table_checksums(session.db());
    EXPECT_EQ(after, before);
}

TEST_F(Backup, EachBackupKeepsThePreviousOneAndAFailedOneKeepsBoth) {
    const auto contents = [](const QString& archive) { return platform::read_file(archive); };
    take_backup(session, job);
    const QByteArray first = contents(archive_of(job));
    // The new row makes the second archive's data differ from the first's, so the comparison can
    // tell which one was kept.
    company.db().exec("INSERT INTO mfg (mfg_name) VALUES ('Apex')");
    take_backup(session, job);
    const QByteArray second = contents(archive_of(job));
    EXPECT_EQ(contents(previous_archive_of(job)), first);

    // Code 9 has no company here, so its backup fails, first with no archive in place and then
    // with an older one. That older file must keep both its content and its name, not move to the
    // previous archive's.
    BackupJob gone = job;
    gone.ccode = 9;
    EXPECT_THROW(take_backup(session, gone), Failure);
    platform::replace_file(archive_of(gone), "an older backup");
    EXPECT_THROW(take_backup(session, gone), Failure);
    EXPECT_EQ(contents(archive_of(gone)), "an older backup");
    EXPECT_FALSE(QFile::exists(previous_archive_of(gone)));

    take_backup(session, job);
    EXPECT_EQ(contents(previous_archive_of(job)), second);
    // The three files are the current and previous archives of company 1 and the older file of
    // company 9, so the failed runs left no further file beside them.
    EXPECT_EQ(QDir(job.folder).entryList(QDir::Files).size(), 3);
}

TEST_F(Backup, TheBackupOfAllNamesTheCompaniesThatItCouldNotTake) {
    company.add_company(2, financial_year_of(day("2026-04-01")));
    // Company 5 has a row in the master but no database is made for it, so its backup fails while
    // those of 1 and 2 must still be taken.
    company.master().exec("INSERT INTO compinfo (ccode, cname) VALUES (5, 'Lost')");

    const std::vector<Missed> missed = backup_all(session, job);

    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed.front().ccode, 5);
    EXPECT_TRUE(QFile::exists(job.folder + "/" + company.base_name() + "_2.zip"));
    EXPECT_TRUE(QFile::exists(job.folder + "/" + company.base_name() + "_1.zip"));
}

TEST_F(Backup, TheUploadGetsThePasswordOnItsInputAloneAndAFailureIsTold) {
    const QString told = folder.filePath("told");
    // The script writes its arguments to `told`, appends its standard input, and exits with 0 only
    // if the first argument is `PROGRAM_OBACKUP`.
    platform::replace_file(
        settings.prog_path() + "/tolra",
        ("#!/bin/sh\necho \"$@\" > '" + told + "'\ncat >> '" + told + "'\n[ \"$1\" = PROGRAM_OBACKUP ]\n")
            .toUtf8());
    QFile(settings.prog_path() + "/tolra").setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    Setting row = settings.row();
    row.brax_id = "asha";
    row.brax_pw = "secret word";
    settings.save(row);

    upload_backup(session, "/backups/b_1.zip");

    // `echo` ends the arguments with a newline, so the password after it came through standard
    // input and is not among the arguments.
    EXPECT_EQ(platform::read_file(told), "PROGRAM_OBACKUP false " + settings.prog_path().toUtf8() +
                                             " asha /backups/b_1.zip\nsecret word");
    QFile::remove(settings.prog_path() + "/tolra");
    EXPECT_THROW(upload_backup(session, "/backups/b_1.zip"), Failure);
}

} // namespace
} // namespace admin
