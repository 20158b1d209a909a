/*
 * Starts real database servers in scratch folders, kills or stops them, and checks what a later
 * start or the running object brings back. Two tests open the same folder twice: the inner block
 * must end first, so that the first server object is gone before the second takes the folder. The
 * others watch one server, through its connection, its process number or its callback.
 */
#include "db/private_server.h"

#include "db/transaction.h"
#include "support/test_server.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <gmock/gmock.h>

#include <csignal>

TEST(PrivateServer, KeepsEveryCommittedSaveThroughACrash) {
    // The name alone is longer than Linux lets a socket's path be, and its blanks would split an
    // argument passed without quotes.
    const QString folder = scratch_folder() + "/a long name with blanks " + QString(100, u'x');
    {
        const db::PrivateServer server(folder);
        db::Connection db(server.endpoint());
        db.exec_script("CREATE DATABASE books;\nCREATE TABLE books.bill (number INT);\n");
        db.exec("INSERT INTO books.bill VALUES (1)");
        // Still open when the server is killed, so row 2 must be missing afterwards while row 1,
        // committed on its own, stays.
        const db::Transaction unfinished(db);
        db.exec("INSERT INTO books.bill VALUES (2)");
        kill(static_cast<pid_t>(server.process_id()), SIGKILL);
    }
    const db::PrivateServer server(folder);
    db::Connection db(server.endpoint());
    EXPECT_THAT(db.all<int>("SELECT number FROM books.bill"), testing::ElementsAre(1));

    EXPECT_TRUE(db.value<bool>("SELECT @@skip_networking"));
    const QFileInfo socket_folder(QFileInfo(server.endpoint().socket).path());
    // Without the execute bit on the folder, other accounts cannot reach the socket in it.
    EXPECT_FALSE(socket_folder.permissions() & (QFile::ExeGroup | QFile::ExeOther));
}

TEST(PrivateServer, GivesAFolderWithTheServersOwnLogALargerOneAndKeepsItsData) {
    const QString folder = scratch_folder();
    const QString log = folder + "/data/ib_logfile0";
    constexpr std::int64_t server_default = 96 << 20;
    constexpr std::int64_t ours = 512 << 20;
    {
        const db::PrivateServer server(folder);
        db::Connection db(server.endpoint());
        db.exec_script("CREATE DATABASE books;\nCREATE TABLE books.bill (number INT);\n");
        db.exec("INSERT INTO books.bill VALUES (1), (2)");
        // As a folder made before the log was sized: the server's own size, on the disk at the end.
        db.exec("SET GLOBAL innodb_log_file_size = " + std::to_string(server_default));
    }
    // Shows that the smaller log really was on the disk; otherwise the checks below could pass
    // without any resizing.
    ASSERT_EQ(QFileInfo(log).size(), server_default);

    const db::PrivateServer server(folder);
    db::Connection db(server.endpoint());
    EXPECT_THAT(db.all<int>("SELECT number FROM books.bill ORDER BY number"), testing::ElementsAre(1, 2));
    EXPECT_EQ(db.value<std::int64_t>("SELECT @@innodb_log_file_size"), ours);
    EXPECT_EQ(QFileInfo(log).size(), ours);
}

TEST(PrivateServer, ReadsAndWritesFilesOnlyInAFolderOfItsOwn) {
    db::Connection db(test_server());
    const QString outside = scratch_folder() + "/written.txt";

    EXPECT_EQ(QDir(db.value<QString>("SELECT @@secure_file_priv")).dirName(), "files");
    EXPECT_THROW(db.exec("SELECT 'x' INTO OUTFILE '" + outside.toStdString() + "'"), db::Error);
    EXPECT_FALSE(QFile::exists(outside));
    // LOAD_FILE gives NULL for a file it may not read, and that is read here as an empty text.
    EXPECT_EQ(db.value<QString>("SELECT LOAD_FILE('/etc/hostname')"), "");
}

TEST(PrivateServer, ComesBackWhileTheProgramRuns) {
    const db::PrivateServer server(scratch_folder());
    db::Connection db(server.endpoint());
    db.exec("CREATE DATABASE books");
    kill(static_cast<pid_t>(server.process_id()), SIGKILL);

    const auto answers = [&] {
        try {
            return db.exists("SELECT 1 FROM information_schema.schemata WHERE schema_name = 'books'");
        } catch (const db::Error&) {
            // A failed query only means not yet: the wait asks again over the same connection
            // until the server answers or a minute has passed.
            return false;
        }
    };
    EXPECT_TRUE(QTest::qWaitFor(answers, 60'000));
}

TEST(PrivateServer, OneThatKeepsCrashingIsLeftDownAndSaysWhereItsLogIs) {
    const QString folder = scratch_folder();
    QStringList told;
    // The callback writes to told, which is declared first so that it outlives the server.
    const db::PrivateServer server(folder, {.given_up = [&](const QString& text) { told << text; }});
    qint64 killed = 0;
    for (int crash = 1; crash <= 6; ++crash) {
        // Waits for a new process, not the one just killed. The assertion has to stop the test,
        // because a process number of 0 passed to kill would signal the test's own process group.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return server.process_id() > 0 && server.process_id() != killed; }, 60'000))
            << crash;
        killed = server.process_id();
        kill(static_cast<pid_t>(killed), SIGKILL);
        // Five crashes are each followed by a new start without a word; only the sixth brings the
        // message.
        if (crash < 6) {
            EXPECT_THAT(told, testing::IsEmpty()) << crash;
        }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 10'000));
    // Leaves time for a second message or a late start to show itself before both are ruled out.
    QTest::qWait(200);
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0].toStdString(), testing::HasSubstr((folder + "/server.log").toStdString()));
    EXPECT_THAT(told[0].toStdString(), testing::HasSubstr("start it again"));
    EXPECT_EQ(server.process_id(), 0) << "it is not started a seventh time";
}
