#include "dbupkeep/client.h"
#include "support/peer.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

using testing::HasSubstr;
using testing::Not;

TEST(DumpProgram, GivesNoServerThePasswordThatItAsksForInAnotherWay) {
    for (const char* way : {"mysql_clear_password", "dialog", "caching_sha2_password"}) {
        SCOPED_TRACE(way);
        const Peer peer(QString("database:") + way);
        const QTemporaryDir scratch;
        const dbupkeep::Client client({.host = "127.0.0.1", .port = peer.port(), .password = Peer::password},
                                      scratch.path());

        EXPECT_FALSE(client.dump({"--databases", "--", "books"}, client.scratch_file("books.sql")).succeeded);
        // Without a recorded login the loop below would check nothing and pass.
        ASSERT_FALSE(peer.received().empty());
        for (const QJsonObject& packet : peer.received())
            EXPECT_THAT(packet["login"].toString().toStdString(), Not(HasSubstr(Peer::password)));
    }
}
