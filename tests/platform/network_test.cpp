/*
 * Runs the HTTPS and mail clients against a local Peer that is told how to answer and records the
 * mail it receives. The HTTPS tests set up replies by name and then ask for them, while the mail
 * tests send first and read back what arrived. Failures of either client are expected as
 * NetworkError.
 */
#include "platform/network.h"

#include "platform/files.h"
#include "support/peer.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

TEST(Https, OnlyACompleteSuccessfulReplyFromATrustedPeerCounts) {
    Peer web("web");
    // The reply "huge" has 1001 bytes, one more than max_reply allows.
    const NetworkOptions options{.ca_file = web.ca_file(), .max_reply = 1000};
    web.reply("good", "fine");
    web.reply("broken", "sorry", "500");
    web.reply("cut", "half", "drop");
    web.reply("huge", QByteArray(1001, 'x'));

    EXPECT_EQ(https_get(web.address("good"), options), "fine");
    for (const char* path : {"missing", "broken", "cut", "huge"})
        EXPECT_THROW(https_post(web.address(path), "a=1", options), NetworkError) << path;
    // The same address answered above, so what fails here is the missing ca_file and not the
    // reply.
    EXPECT_THROW(https_get(web.address("good"), {}), NetworkError);
    EXPECT_THROW(https_get("file://" + web.ca_file(), options), NetworkError);
}

TEST(Https, ASilentPeerTimesOutWhileEventsGoOn) {
    Peer web("web");
    web.reply("slow", "", "stall");
    bool ticked = false;
    QObject scope;
    // The timer can fire only if events are handled during the blocking call, and its 50 ms fall
    // well within the timeout of 1 s.
    QTimer::singleShot(50ms, &scope, [&] { ticked = true; });

    EXPECT_THROW(https_get(web.address("slow"), {.ca_file = web.ca_file(), .timeout = 1s}), NetworkError);
    EXPECT_TRUE(ticked);
}

TEST(Smtp, AnotherParserReadsTheMailBackUnderEverySecurity) {
    for (const auto& [kind, security] : {std::pair{"smtp", MailSecurity::None},
                                         {"smtps", MailSecurity::Tls},
                                         {"starttls", MailSecurity::StartTls}}) {
        SCOPED_TRACE(kind);
        Peer smtp(kind);
        // A line with a single dot ends a message in SMTP, so this attachment comes back whole
        // only if the dot is escaped on the way.
        replace_file(smtp.file("बिल 1.pdf"), "one\n.\ntwo");
        // The comma inside the quoted name must not split the address, while the semicolon must.
        // The line break in the subject becomes one space, which keeps "Bcc:" as part of the
        // subject and adds no recipient.
        const Mail mail{.from = "us@firm.test",
                        .to = "\"Rao, Asha\" <asha@x.test>; bala@x.test",
                        .cc = "chitra@x.test",
                        .subject = "Ledger of ₹ dues for April\r\nBcc: spy@x.test",
                        .html = "<p>₹ 5</p>",
                        .attachments = {smtp.file("बिल 1.pdf")}};
        smtp_send({"127.0.0.1", smtp.port(), security, {"us", Peer::password}}, mail,
                  {.ca_file = smtp.ca_file()});

        const QJsonObject got = smtp.received().at(0);
        EXPECT_EQ(got["recipients"].toString(), "asha@x.test bala@x.test chitra@x.test");
        EXPECT_EQ(got["To"].toString(), "\"Rao, Asha\" <asha@x.test>, bala@x.test");
        EXPECT_EQ(got["Subject"].toString(), "Ledger of ₹ dues for April Bcc: spy@x.test");
        EXPECT_FALSE(got.contains("Bcc"));
        EXPECT_EQ(got["html"].toString(), "<p>₹ 5</p>");
        EXPECT_EQ(got["files"].toString(), "बिल 1.pdf=one\n.\ntwo");
    }
}

TEST(Smtp, NothingIsSentToAnAddressWithALineBreakOrWithoutThePromisedTls) {
    Peer smtp("smtp");
    MailServer server{"127.0.0.1", smtp.port(), MailSecurity::None, {"us", Peer::password}};
    // The last two have no line break: one holds no address at all, the other has no @.
    for (const char* to : {"a@x.test\r\nBcc: spy@x.test", "A\nBcc: spy <a@x.test>", " ; ", "nobody"})
        EXPECT_THROW(smtp_send(server, {.from = "us@firm.test", .to = to, .html = ""}, {}), NetworkError)
            << to;
    // This peer was started as plain "smtp", so the send must fail and not go on unencrypted.
    server.security = MailSecurity::StartTls;
    EXPECT_THROW(smtp_send(server, {.from = "us@firm.test", .to = "a@x.test", .html = ""}, {}), NetworkError);
    EXPECT_TRUE(smtp.received().empty());
}
