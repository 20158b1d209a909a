/*
 * Starts Settings on scratch folders in different states and checks what it reads, rebuilds,
 * enciphers and writes back. All lasting state is in the folder: the table SETTING.DBF and its
 * copy SETTING.XLS, from which a lost table is rebuilt. Another Settings made on the same folder
 * acts as a restart, and that is how the tests see what was really stored.
 */
#include "session/settings.h"

#include "platform/files.h"
#include "session/setting_table.h"
#include "support/test_server.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct SettingsTable : testing::Test {
    QString folder = scratch_folder();
    QString table = folder + "/SETTING.DBF";
    QString copy = folder + "/SETTING.XLS";

    // Replaces the whole table, so a second call in a test drops the rows of the first.
    void given_rows(std::vector<platform::DbfRow> rows) const {
        platform::write_dbf(table, {setting_table::fields(), std::move(rows)});
    }
};

TEST_F(SettingsTable, FirstStartMakesTheDefaultRowAndNoCopy) {
    const Settings settings(folder);

    EXPECT_EQ(settings.temp_path(), folder + "/BRAX_TEMP");
    EXPECT_EQ(settings.rep_path(), folder + "/BRAX_RPT");
    EXPECT_EQ(settings.prn_path(), "PRN");
    EXPECT_TRUE(settings.row().server);
    EXPECT_TRUE(QFile::exists(table));
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(SettingsTable, ADeletedTableComesBackFromItsCopyWithEveryRow) {
    // The settings are read from the row with ENT_TYPE 1, here the second. The other row must come
    // back from the copy too, and the accent and markup characters must survive the way through
    // the spreadsheet.
    given_rows(
        {{{"SYSTEM_ID", "spare"}, {"AIOCD", "kept"}}, {{"ENT_TYPE", "1"}, {"SYSTEM_ID", "Désk <1> & 2"}}});
    // This first start also writes the copy, which is all that is left once the table is removed.
    const Setting before = Settings(folder).row();
    QFile::remove(table);

    const Settings settings(folder);

    EXPECT_EQ(settings.row(), before);
    EXPECT_EQ(settings.row().system_id, "Désk <1> & 2");
    // A row that leaves its paths blank gets the folder itself and its RPT, unlike the default row
    // of a first start.
    EXPECT_EQ(settings.temp_path(), folder);
    EXPECT_EQ(settings.rep_path(), folder + "/RPT");
    EXPECT_EQ(platform::read_dbf(table).rows.at(0)["AIOCD"], "kept");
}

TEST_F(SettingsTable, PlainPasswordsAreEncipheredBeforeTheCopyIsMade) {
    given_rows({{{"ENT_TYPE", "1"}, {"SQL_PASS", "tiger;1"}, {"EXCEL_PW", "sheets"}}});

    const Settings settings(folder);

    EXPECT_EQ(settings.reveal(settings.row().sql_pass), "tiger;1");
    EXPECT_EQ(Settings(folder).excel_pw(), "sheets");
    for (const QString& file : {table, copy, folder + "/installation.ini"}) {
        EXPECT_FALSE(platform::read_file(file).contains("tiger") ||
                     platform::read_file(file).contains("sheets"));
        // Neither the group nor others may read the files, even though the passwords in them are
        // enciphered.
        EXPECT_FALSE(QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    }
    // A password can be revealed with the settings of its own folder; those of another folder
    // throw.
    EXPECT_THROW(Settings(scratch_folder()).reveal(settings.row().sql_pass), std::runtime_error);
}

TEST_F(SettingsTable, APlainPasswordInTheCopyDoesNotOutliveTheRebuild) {
    // There is a copy but no table, so the start has to rebuild the table from a copy that still
    // holds a plain password, and then rewrite the copy as well.
    setting_table::write_spreadsheet(
        copy,
        {setting_table::fields(), {{{"ENT_TYPE", "1"}, {"SQL_PASS", "tiger;1"}, {"SYSTEM_ID", "till"}}}});

    const Settings settings(folder);

    EXPECT_EQ(settings.reveal(settings.row().sql_pass), "tiger;1");
    EXPECT_EQ(settings.row().system_id, "till");
    EXPECT_FALSE(platform::read_file(copy).contains("tiger"));
    EXPECT_FALSE(platform::read_file(table).contains("tiger"));

    // By now the copy holds the enciphered password, so a second rebuild has nothing to change in
    // it, and the copy stays the same byte for byte.
    const QByteArray rebuilt_from = platform::read_file(copy);
    QFile::remove(table);
    EXPECT_EQ(Settings(folder).row(), settings.row());
    EXPECT_EQ(platform::read_file(copy), rebuilt_from);
}

TEST_F(SettingsTable, ADamagedTableIsLeftAloneUntilTheUserSaves) {
    given_rows({{{"ENT_TYPE", "1"}, {"SYSTEM_ID", "counter"}}});
    const Setting sound = Settings(folder).row();
    const QByteArray whole = platform::read_file(table);

    // The table is tried empty, with foreign content, and cut short by 100 bytes.
    for (const QByteArray& damage : {QByteArray(), QByteArray("not a table"), whole.chopped(100)}) {
        platform::replace_file(table, damage);
        Settings settings(folder);
        EXPECT_TRUE(settings.is_damaged());
        EXPECT_EQ(platform::read_file(table), damage);

        // Saving the row unchanged restores the sound one, so the settings answered with the right
        // values even while the table was damaged.
        settings.save(settings.row());
        EXPECT_EQ(Settings(folder).row(), sound);
    }
}

TEST_F(SettingsTable, OnlySomeChangesReachTheRunningProgram) {
    Settings settings(folder);
    Setting row = settings.row();
    row.rep_path = "/reports";
    row.sql_dbname = "books";
    row.prn_path = "/dev/usb/lp0";

    // The report path takes effect at once, while the database name and the printer stay as they
    // were at the start. The new database name is seen by the next Settings made on the folder.
    settings.save(row);

    EXPECT_EQ(settings.rep_path(), "/reports");
    EXPECT_EQ(settings.sql_main_dataname(), "dunmarrow");
    EXPECT_EQ(settings.prn_path(), "PRN");
    EXPECT_EQ(Settings(folder).sql_main_dataname(), "books");
}

TEST_F(SettingsTable, FontSizesFollowTheWidthOfTheFrame) {
    given_rows(
        {{{"ENT_TYPE", "1"}, {"TXT_1280", "19"}, {"LBL_1440", "30"}, {"TXT_1900", "10"}, {"LBL_1900", "9"}}});
    const Settings settings(folder);

    // A width takes the sizes of the next class up, so 801 gets the stored 19 of class 1280. The
    // stored 30 for LBL_1440 is not accepted, and 12 is used. The sizes stored for 1900 hold up to
    // 1950; from 1951 on 16 and 14 apply, although width_class still answers 1900 for 3840.
    const std::pair<int, FontSizes> cases[] = {
        {800, {11, 10, 9.5}},   {801, {19, 11, 15.5}}, {1280, {19, 11, 15.5}}, {1440, {14, 12, 11.5}},
        {1680, {15, 13, 13.5}}, {1950, {10, 9, 14.5}}, {1951, {16, 14, 13.5}}};
    for (const auto& [width, sizes] : cases)
        EXPECT_EQ(settings.chk_font(width), sizes) << width;
    EXPECT_EQ(width_class(1366), 1440);
    EXPECT_EQ(width_class(3840), 1900);

    // The 19 is in a row with ENT_TYPE 2, which is not the row read, so the size stays at 12.
    given_rows({{{"ENT_TYPE", "2"}, {"TXT_1280", "19"}}});
    EXPECT_EQ(Settings(folder).chk_font(1280).fontsize, 12);
}

} // namespace
