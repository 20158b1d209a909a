#include "shell/remote_support.h"

#include "messaging/installation_keys.h"
#include "platform/files.h"
#include "support/peer.h"
#include "support/test_session.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sodium.h>

namespace shell {
namespace {

namespace keys = messaging::keys;

struct RemoteSupport : testing::Test, TestSession {
    RemoteSupport() {
        set(keys::download_site, web.address("site"));
        set(keys::ca_file, web.ca_file());
    }

    void set(const messaging::InstallationKey& key, const QString& value) {
        settings.installation().set_value(key.key, key.secret ? settings.conceal(value) : value);
    }
    /// Serves the program with a signature under a new key; the installation trusts that key when told to.
    void publish(bool trusted) {
        const auto bytes = [](QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); };
        QByteArray key(crypto_sign_PUBLICKEYBYTES, 0), secret(crypto_sign_SECRETKEYBYTES, 0);
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_keypair(bytes(key), bytes(secret));
        crypto_sign_detached(bytes(signature), nullptr, bytes(program), program.size(), bytes(secret));
        if (trusted)
            set(keys::signing_key, key.toBase64());
        web.reply("site/TeamViewerQS_en", program);
        web.reply("site/TeamViewerQS_en.sig", signature);
    }
    bool started() const {
        return QTest::qWaitFor([&] { return QFile::exists(support + ".ran"); }, 10'000);
    }

    Peer web{"web"};
    QString support = settings.prog_path() + "/TeamViewerQS_en";
    QByteArray program = "#!/bin/sh\n: > \"$0.ran\"\n";
};

TEST_F(RemoteSupport, AMissingProgramIsStartedOnlyOnceItsSignatureHolds) {
    publish(true);
    prompter.answers = {Answer::no};
    start_teamviewer(session);
    EXPECT_EQ(prompter.messages(), QStringList{"Tessaly Support Not Found\nDownload ?"});
    EXPECT_FALSE(QFile::exists(support));

    publish(false);
    prompter.answers = {Answer::yes};
    start_teamviewer(session);
    EXPECT_FALSE(QFile::exists(support)) << "a program that its maker did not sign is not kept";
    EXPECT_EQ(prompter.notices, QStringList{"Downloading..."});

    publish(true);
    prompter.answers = {Answer::yes};
    start_teamviewer(session);
    EXPECT_EQ(prompter.notices, (QStringList{"Downloading...", "Downloading...", "Download Done..."}));
    EXPECT_TRUE(started());

    QFile::remove(support + ".ran");
    start_teamviewer(session);
    EXPECT_TRUE(started());
    EXPECT_EQ(prompter.messages().size(), 3) << "a program in place is started without a question";
}

} // namespace
} // namespace shell
