/*
 * Checks how a starting program treats its work folder: what it clears or keeps after a killed
 * run, how it turns away a second copy, and when it gives up a folder it can't use. The fixture's
 * settings are shared by the test and the WorkFolder, so both look at the same paths. Where
 * leftovers are tested, the WorkFolder is built before they are written, so their removal is the
 * work of start_afresh.
 */
#include "shell/work_folder.h"

#include "platform/files.h"
#include "session/registry.h"
#include "session/settings.h"
#include "support/test_server.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace shell {
namespace {

struct Start : testing::Test {
    Settings settings{scratch_folder()};

    void set_temp_path(const QString& path) {
        Setting row = settings.row();
        row.temp_path = path;
        settings.save(row);
    }
    // Rows in `deleted` are written as records marked deleted, so a file can hold records and
    // still have no live line.
    void leave(const QString& name, std::vector<platform::DbfRow> rows,
               std::vector<platform::DbfRow> deleted = {}) {
        platform::write_dbf(
            settings.scratch_path() + "/" + name,
            {{{"ITEM", platform::DbfField::Type::text, 9}}, std::move(rows), std::move(deleted)});
    }
    std::vector<platform::DbfRow> copy(int number) const {
        return platform::read_dbf(recovery_copy(settings, number)).rows;
    }
};

TEST_F(Start, UnsavedSaleLinesBecomeRecoveryCopiesAndTheRestIsDeleted) {
    WorkFolder folder(settings);
    const platform::DbfRow zinc{{"ITEM", "zinc"}}, iron{{"ITEM", "iron"}}, old{{"ITEM", "old"}};
    leave("TSL2.DBF", {zinc}, {iron});
    leave("TSL3.DBF", {});
    leave("TSL7.DBF", {}, {iron});
    leave("TSL21.DBF", {iron});
    platform::replace_file(settings.scratch_path() + "/TSL1.DBF", "damaged");
    // Copies 1 and 3 start out alike, so the checks below tell them apart: 1 is replaced by the
    // zinc line, while 3 keeps its old row.
    leave("DUP_SL1.DBF", {old});
    leave("DUP_SL3.DBF", {old});

    Registry registry;
    folder.start_afresh(registry);

    EXPECT_EQ(QDir(settings.scratch_path()).entryList(QDir::Files),
              (QStringList{"DUP_SL1.DBF", "DUP_SL2.DBF", "DUP_SL3.DBF"}));
    EXPECT_EQ(copy(1), std::vector{zinc});
    // Copy 2 exists but has no live rows, so the iron line of TSL21 is in none of the three
    // copies.
    EXPECT_TRUE(copy(2).empty());
    EXPECT_EQ(copy(3), std::vector{old});
}

// A program killed in a backup leaves the client's folder with its login and dumps, and one killed in a
// restore its unpacked backup, or copies of the books that it was overwriting, which alone are kept.
TEST_F(Start, TheFoldersOfAKilledBackupOrRestoreGoButTheCopiesOfTheEarlierBooks) {
    WorkFolder folder(settings);
    const QString scratch = settings.scratch_path();
    for (const char* file : {"/client.a1/client.cnf", "/client.a1/tran.sql", "/backup.b2/MASTER.SQL",
                             "/client.c3/client.cnf", "/client.c3/before1.sql", "/WP/a.pdf"}) {
        QDir().mkpath(QFileInfo(scratch + file).path());
        platform::replace_file(scratch + file, "x");
    }
    Registry registry;
    folder.start_afresh(registry);

    EXPECT_FALSE(folder.init_error());
    // QDir sorts without regard to case by default, which puts client.c3 before WP.
    EXPECT_EQ(QDir(scratch).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"client.c3", "WP"}));
    // Even in the folder that is kept, the login file goes.
    EXPECT_EQ(QDir(scratch + "/client.c3").entryList(QDir::Files), QStringList{"before1.sql"});
}

TEST_F(Start, ASecondCopyIsRefusedAndTheFirstComesForward) {
    auto first = std::make_unique<WorkFolder>(settings);
    ASSERT_TRUE(first->my_instance());
    bool came_forward = false;
    first->on_ddezoom([&] { came_forward = true; });

    EXPECT_FALSE(WorkFolder(settings).my_instance());
    // The call arrives through the event loop, which qWaitFor keeps running while it waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return came_forward; }));

    // What a crash leaves: the file, with nobody holding it.
    const QString lock = settings.temp_path() + "/RUNNING.LCK";
    // Read while the first instance still holds the file; only the text before the first line
    // break is then swapped, and the rest is written back as it was.
    const QByteArray holder = platform::read_file(lock);
    first.reset();
    platform::replace_file(lock, "4194999" + holder.mid(holder.indexOf('\n')));
    EXPECT_TRUE(WorkFolder(settings).my_instance());
}

TEST_F(Start, AWorkFolderOnAMissingDriveMovesButABlockedOneStays) {
    set_temp_path("/proc/unplugged/WORK");
    EXPECT_TRUE(WorkFolder(settings).init_error());
    // A fresh Settings shows that the move was saved, not just made in memory. The start that
    // moved the folder still reports an error; the next one doesn't.
    EXPECT_EQ(Settings(settings.prog_path()).temp_path(), settings.prog_path() + "/WORK");
    EXPECT_FALSE(WorkFolder(settings).init_error());

    // Here the parent folder exists but nothing can be created in it, so the path is kept. The
    // failure isn't taken for a second copy: my_instance stays true.
    set_temp_path("/proc/WORK");
    WorkFolder blocked(settings);
    EXPECT_TRUE(blocked.init_error());
    EXPECT_TRUE(blocked.my_instance());
    EXPECT_EQ(settings.row().temp_path, "/proc/WORK");
}

} // namespace
} // namespace shell
