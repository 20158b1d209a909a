#include "messaging/mail.h"

#include "service_fixture.h"

using namespace messaging;

namespace {

struct Mailing : Service {
    Mailing() {
        platform::replace_file(report, "figures");
        use_account("firm.test", smtp);
    }

    void use_account(const QString& domain, const Peer& server, char ssl = 'N',
                     const QString& password = Peer::password) {
        company.db().exec("UPDATE compinfo SET mailserver = '127.0.0.1', mailport = ?, username = 'asha', "
                          "userpass = ?, mailon = ?, issslmail = ?",
                          {server.port(), settings.conceal(password), domain, ssl});
        reload();
    }
    QString last(const char* field) const {
        const auto mails = smtp.received();
        return mails.empty() ? "no mail" : mails.back()[field].toString();
    }

    Peer smtp{"smtp"};
    QString report = home.filePath("ledger.pdf");
    MailRequest request{"to@x.test", "cc@x.test", "Ledger", {report, "", ""}};
};

} // namespace

TEST_F(Mailing, TheTypedMessageFollowsTheStandardBodyAsText) {
    set(keys::web_site, "https://maker.test");
    platform::replace_file(home.filePath("third.txt"), "more");
    request.attachments[2] = home.filePath("third.txt");
    request.text = "a<b & \"c\"";

    EXPECT_TRUE(send_mail(session, request));
    EXPECT_EQ(prompter.notices, (QStringList{"Sending Mail", "Sent"}));
    EXPECT_EQ(last("recipients"), "to@x.test cc@x.test");
    EXPECT_EQ(last("files"), "ledger.pdf=figures third.txt=more");
    EXPECT_EQ(last("html"), "<h3>Please Find the Attachment</h3><br> <h4> Dunmarrow Visit : "
                            "<a href=\"https://maker.test\">Ormadine Pvt.Ltd.</a></h4>"
                            "<h2>Please Find the Attachment</h2><br><pre>a&lt;b &amp; \"c\"</pre>");
}

TEST_F(Mailing, ATemplateTakesItsLocalPicturesAlong) {
    platform::replace_file(home.filePath("dunmarrow.html"),
                           "<img SRC='our logo.png'><img src=https://x.test/a>");
    platform::replace_file(home.filePath("our logo.png"), "logo");

    EXPECT_TRUE(send_mail(session, request));
    EXPECT_EQ(last("html"), "<img SRC='cid:part1@dunmarrow'><img src=https://x.test/a>");
    EXPECT_EQ(last("files"), "<part1@dunmarrow>=logo ledger.pdf=figures");
}

TEST_F(Mailing, TheLoginDependsOnTheDomain) {
    set(keys::public_providers, "PUBLIC.TEST, ymail.test");
    set(keys::relay_user, "relay");
    set(keys::relay_password, Peer::password);
    const std::pair<QString, QString> cases[] = {{"firm.test", "asha@firm.test"},
                                                 {"public.test", "asha"},
                                                 {"ymail.test", "asha@ymail.test"},
                                                 {"Rediffmail.test", "relay"}};
    for (const auto& [domain, login] : cases) {
        use_account(domain, smtp);
        EXPECT_TRUE(send_mail(session, request));
        EXPECT_EQ(last("login"), login);
        EXPECT_EQ(last("From"), "asha@" + domain);
    }
}

TEST_F(Mailing, AnEmptyAddressOrSubjectIsAskedFor) {
    request.to = request.subject = "";
    prompter.inputs = {std::nullopt, "typed@x.test", "", "typed@x.test", "Report"};
    EXPECT_FALSE(send_mail(session, request));
    EXPECT_FALSE(send_mail(session, request));
    EXPECT_EQ(said(), "Mail Not Sent due to empty Address|Mail Not Sent due to empty Subject");

    EXPECT_TRUE(send_mail(session, request));
    EXPECT_EQ(last("recipients"), "typed@x.test");
    EXPECT_EQ(last("Subject"), "Report");
}

TEST_F(Mailing, AMissingAttachmentABrokenAddressOrARefusedLoginSendsNothing) {
    EXPECT_FALSE(send_mail(session, {"to@x.test", "", "Ledger", {"", report}}));
    EXPECT_FALSE(send_mail(session, {"to@x.test\r\nBcc: spy@x.test", "", "Ledger", {report}}));
    EXPECT_FALSE(send_mail(session, {"to@x.test", "cc@x.test\nBcc: spy@x.test", "Ledger", {report}}));
    use_account("firm.test", smtp, 'N', "wrong");
    EXPECT_FALSE(send_mail(session, request));
    EXPECT_EQ(said(), "Not Sent-26\nPlease Check Setting|Not Sent-43\nPlease Check Setting|"
                      "Not Sent-43\nPlease Check Setting|Not Sent-67\nPlease Check Setting");
    EXPECT_TRUE(smtp.received().empty());

    company.db().exec("UPDATE compinfo SET mailserver = ''");
    reload();
    prompter.notices.clear();
    EXPECT_FALSE(send_mail(session, request));
    EXPECT_EQ(said(), "The setting \"Mail server\" is missing.");
    EXPECT_TRUE(prompter.notices.isEmpty());
}

TEST_F(Mailing, BackupsAlwaysTravelUnderTlsAndReportsWhenTheAccountSaysSo) {
    const Peer secure("smtps");
    set(keys::ca_file, secure.ca_file());
    set(keys::backup_mailbox, "safe@maker.test");
    const auto backup_through = [&](const Peer& server) {
        change([&](Setting& row) {
            row.bk_ml_serv = "127.0.0.1";
            row.bk_ml_port = server.port();
            row.bk_ml_pass = Peer::password;
        });
        return backup_mail(session, "owner@x.test", report, "Data Backup");
    };
    EXPECT_TRUE(backup_through(secure));
    EXPECT_EQ(secure.received().at(0)["login"].toString(), "safe@maker.test");
    EXPECT_TRUE(secure.received().at(0)["html"].isNull());
    EXPECT_FALSE(backup_through(smtp));
    EXPECT_EQ(said(), "Not Sent-35\nPlease Contact Orma Dine For Setting");

    use_account("firm.test", secure, 'Y');
    EXPECT_TRUE(send_mail(session, request));

    set(keys::ca_file, web.ca_file());
    EXPECT_FALSE(send_mail(session, request)) << "a certificate that is not trusted";
    EXPECT_EQ(said(), "Not Sent-60\nPlease Check Setting");
    EXPECT_EQ(secure.received().size(), 2u);
}
