#include "db/private_server.h"

#include "db/transaction.h"
#include "support/test_server.h"

#include <QFileInfo>
#include <QTest>

#include <gmock/gmock.h>

#include <csignal>

TEST(PrivateServer, KeepsEveryCommittedSaveThroughACrash) {
    const QString folder = scratch_folder() + "/a long name with blanks " + QString(100, u'x');
    {
        const db::PrivateServer server(folder);
        db::Connection db(server.endpoint());
        db.exec_script("CREATE DATABASE books;\nCREATE TABLE books.bill (number INT);\n");
        db.exec("INSERT INTO books.bill VALUES (1)");
        const db::Transaction unfinished(db);
        db.exec("INSERT INTO books.bill VALUES (2)");
        kill(static_cast<pid_t>(server.process_id()), SIGKILL);
    }
    const db::PrivateServer server(folder);
    db::Connection db(server.endpoint());
    EXPECT_THAT(db.all<int>("SELECT number FROM books.bill"), testing::ElementsAre(1));

    EXPECT_TRUE(db.value<bool>("SELECT @@skip_networking"));
    const QFileInfo socket_folder(QFileInfo(server.endpoint().socket).path());
    EXPECT_FALSE(socket_folder.permissions() & (QFile::ExeGroup | QFile::ExeOther));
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
            return false;
        }
    };
    EXPECT_TRUE(QTest::qWaitFor(answers, 60'000));
}
