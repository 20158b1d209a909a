#include "messaging/update.h"

#include "messaging/downloads.h"
#include "service_fixture.h"
#include "session/registry.h"

#include <QTest>

#include <sodium.h>

using namespace messaging;

namespace {

const QString loader_missing = "Loader(QUILLUP) Application not found, Online update terminated";

struct Update : Service {
    Update() {
        QCoreApplication::setApplicationVersion("4.2.17.3");
        session.hooks.force_end = [this] { ended = true; };
        set(keys::update_check, web.address("check"));
        set(keys::update_loader, web.address("loader"));
        set(keys::update_key, "Key_$%");
        publish("loader");
    }

    /// Serves the loader, signed under a new key that the installation then trusts.
    void publish(const QString& path) {
        const auto bytes = [](QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); };
        QByteArray key(crypto_sign_PUBLICKEYBYTES, 0), secret(crypto_sign_SECRETKEYBYTES, 0);
        QByteArray signature(crypto_sign_BYTES, 0);
        crypto_sign_keypair(bytes(key), bytes(secret));
        crypto_sign_detached(bytes(signature), nullptr, bytes(loader), loader.size(), bytes(secret));
        set(keys::signing_key, key.toBase64());
        web.reply(path, loader);
        web.reply(path + ".sig", signature);
    }

    /// What a confirmed manual run says after its question.
    QString manual_run() {
        prompter.answers = {Answer::yes};
        check_update(session, UpdateRun::Manual, no_processes);
        return prompter.take_messages().mid(1).join('|');
    }
    bool loader_ran() {
        return QTest::qWaitFor([&] { return QFile::exists(home.filePath("ran")); }, 30'000);
    }
    QString log() const { return platform::read_file(settings.scratch_path() + "/autoupdate.txt"); }

    QByteArray loader = "#!/bin/sh\n: > ran\n";
    ProcessList no_processes{[] { return std::vector<platform::Process>{}; }};
    bool ended = false;
};

} // namespace

TEST_F(Update, AnOfferedVersionStartsTheSignedLoaderAndEndsTheProgram) {
    web.reply("check", R"({"success":"TRUE","quillup_path":")" + web.address("loader").toUtf8() + "\"}");
    EXPECT_EQ(manual_run(), "");
    EXPECT_EQ(web.requests().first(), "POST /check type=1&zelconversion=4.2.17&api_key=Key_%24%25");
    EXPECT_EQ(settings.row().quillup, "NUPDATE");
    EXPECT_TRUE(loader_ran());
    EXPECT_TRUE(ended);

    QFile::remove(home.filePath("ran"));
    EXPECT_EQ(manual_run(), "");
    EXPECT_TRUE(loader_ran());
    EXPECT_EQ(web.requests().size(), 3) << "an update already handed over asks nothing more";
}

TEST_F(Update, AnAutomaticRunIsSilentAndKeepsOnlyWhatIsSigned) {
    web.reply("loader", loader + "tampered");
    check_update(session, UpdateRun::Automatic, no_processes);
    EXPECT_FALSE(QFile::exists(home.filePath("quillup")));
    EXPECT_EQ(log(), "<INAPP_ERROR_QUILLUP-EXE> Loader(QUILLUP) Application not found or downloaded"
                     "</INAPP_ERROR_QUILLUP-EXE>TRYCATCH\r");

    web.reply("loader", loader);
    check_update(session, UpdateRun::Automatic, no_processes);
    EXPECT_TRUE(loader_ran());
    EXPECT_EQ(settings.row().quillup, "AUPDATE");
    EXPECT_FALSE(ended);
    EXPECT_EQ(said(), "");
}

TEST_F(Update, EveryOtherAnswerEndsTheRunWithItsMessage) {
    const QString not_offered = "Loader Application not found, Online update terminated";
    const std::tuple<QByteArray, QByteArray, QString, QString> cases[] = {
        {"500", "down", loader_missing, ""},
        {"200", R"({"success":"TRUE","quillup_path":"NO"})", not_offered, ""},
        {"200", R"({"success":)", not_offered, ""},
        {"200", "", "Connection Error, Online update terminated|" + loader_missing, "STOPPED"},
        {"200",
         R"({"success":"FALSE","zelcon_path":"Error: No update","old version":"4.2","new version":"4.1"})",
         "No update\nCurrent Version : 4.2\nWeb Version      : 4.1|" + loader_missing, "STOPPED"}};
    for (const auto& [status, reply, messages, state] : cases) {
        web.reply("check", reply, status);
        EXPECT_EQ(manual_run(), messages);
        EXPECT_EQ(settings.row().quillup, state);
    }
    EXPECT_FALSE(ended);
}

TEST_F(Update, NothingIsAskedWhileWorkIsOpenOrAnUpdateRuns) {
    auto window = session.registry().add(WindowKind::report, "LEDGER", "frmAcc_Ledger");
    EXPECT_EQ(manual_run(), "Please close your work first...");
    window.reset();
    change([](Setting& row) { row.brax_id.clear(); });
    EXPECT_EQ(manual_run(), "Ormadine ID Not present");

    check_update(session, UpdateRun::Manual, {[] { return std::vector<platform::Process>{{7, "quillup"}}; }});
    change([](Setting& row) { row.quillup = "RUNNING"; });
    check_update(session, UpdateRun::Manual, no_processes);
    EXPECT_EQ(prompter.messages(), QStringList(2, "Dunmarrow Update already Running"));
    EXPECT_TRUE(web.requests().isEmpty());
}

TEST_F(Update, AProgramIsKeptOnlyUnderTheKeyThatSignedIt) {
    publish("site/support");
    EXPECT_TRUE(download_program(session, "support"));
    EXPECT_TRUE(QFileInfo(home.filePath("support")).isExecutable());
    QFile::remove(home.filePath("support"));

    publish("another");
    EXPECT_FALSE(download_program(session, "support"));
    set(keys::signing_key, "");
    EXPECT_FALSE(download_program(session, "support"));
    EXPECT_EQ(said(), "The setting \"Signature public key\" is missing.");
    EXPECT_FALSE(QFile::exists(home.filePath("support")));
}
