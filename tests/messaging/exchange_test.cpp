#include "messaging/exchange.h"

#include "messaging/received_bills.h"
#include "service_fixture.h"

#include <QDir>

using namespace messaging;

namespace {

struct Posted : Service {
    Posted() {
        platform::replace_file(home.filePath("INV 12.CSV"), bytes);
        web.reply("mail_bill.php", "57\r\n");
        web.reply("mail_bkup.php", "58");
        change([&](Setting& row) {
            row.ftp_host = ftp.host();
            row.bl_ftp_us = "bills";
            row.bk_ftp_us = "backups";
            row.bl_ftp_pw = row.bk_ftp_pw = Peer::password;
        });
    }

    const QByteArray bytes{"a\nb\r\n\0\xff", 7};
    Peer ftp{"ftp"};
    Posting bill{Transfer::Bill, home.path(), "INV 12.CSV", "asha", "bala"};
};

using Received = Service;

} // namespace

TEST_F(Posted, EachKindGoesToItsAccountUnderThePostedName) {
    EXPECT_TRUE(ftp_send(session, bill));
    EXPECT_EQ(said(), "");
    change([](Setting& row) { row.ftp_type = 2; });
    EXPECT_TRUE(ftp_send(session, {Transfer::Backup, home.path(), "INV 12.CSV", "asha"}));
    EXPECT_EQ(said(), "finish");

    EXPECT_EQ(platform::read_file(ftp.file("bills/K57_INV 12.CSV")), bytes);
    EXPECT_EQ(platform::read_file(ftp.file("backups/K58_INV 12.CSV")), bytes);
    EXPECT_EQ(web.requests(),
              (QStringList{"POST /mail_bill.php src_user=asha&trgt_user=bala&posted_file=INV%2012.CSV",
                           "POST /mail_bkup.php src_user=asha&posted_file=INV%2012.CSV"}));
}

TEST_F(Posted, AFailedUploadIsNeverFinished) {
    const std::tuple<int, QString, QString> cases[] = {
        {1, "stranger", ""}, {2, "stranger", ""}, {2, "reader", ""}, {3, "bills", ""}};
    for (const auto& failing : cases) {
        change([&](Setting& row) { std::tie(row.ftp_type, row.bl_ftp_us, std::ignore) = failing; });
        EXPECT_FALSE(ftp_send(session, bill));
        EXPECT_EQ(said(), std::get<2>(failing));
    }
    change([](Setting& row) { std::tie(row.ftp_type, row.bl_ftp_us) = std::tuple(2, "bills"); });
    EXPECT_FALSE(ftp_send(session, {Transfer::Bill, home.path(), "gone.csv", "asha", "bala"}));
    EXPECT_EQ(said(), "") << "a missing file fails the put without a word";
    change([](Setting& row) { row.ftp_host = "127.0.0.1:1"; });
    EXPECT_FALSE(ftp_send(session, bill));
    EXPECT_EQ(said(), "FTP 127.0.0.1:1 is not available");
}

TEST_F(Posted, AReplyThatIsNoIdUploadsNothing) {
    for (const char* reply : {"0", " \n", "../57", "5\\7", "5\r\nDELE x"}) {
        web.reply("mail_bill.php", reply);
        EXPECT_FALSE(ftp_send(session, bill)) << reply;
        EXPECT_EQ(said(), "Connection Error! Try Again");
    }
    web.reply("mail_bill.php", "57", "503");
    EXPECT_FALSE(ftp_send(session, bill));
    EXPECT_EQ(said(), "Check Internet Connection|Connection Error! Try Again");
    EXPECT_TRUE(QDir(ftp.file("bills")).isEmpty());
}

TEST_F(Service, AnErrorPageIsNoValidLoginAndAMissingAddressIsNamed) {
    EXPECT_EQ(chk_user(session, "asha", settings.row().brax_pw), std::nullopt);
    EXPECT_EQ(web.requests().last(), "POST /chk_member_prog.php username=asha&password=p%26w");
    EXPECT_EQ(said(), "Check Internet Connection");
    for (const bool known : {true, false}) {
        web.reply("chk_member_prog.php", known ? "1" : "0");
        EXPECT_EQ(chk_target_user(session, "bala"), known);
    }
    EXPECT_EQ(web.requests().last(), "POST /chk_member_prog.php username=bala&password=%23%23%23%23%23");

    set(keys::web_service, "");
    EXPECT_EQ(chk_target_user(session, "bala"), std::nullopt);
    EXPECT_EQ(said(), "The setting \"Web service address\" is missing.");
}

TEST_F(Received, EachSenderBeginsABill) {
    web.reply("show_bills.php", "<all><SUBJECT>dropped</SUBJECT>\n"
                                " <bill> <FromName>Bala</FromName> <SUBJECTLINE>old</SUBJECTLINE>"
                                "<MAILDATE>1-4-25</MAILDATE><ATTFILE/><note><![CDATA[a<b]]></note></bill>"
                                "<bill><SUBJECT>April</SUBJECT></bill>"
                                "<fromname>Chitra</fromname><ATTFILE>" +
                                    QByteArray(60, 'f') + "</ATTFILE></all>");
    const std::vector<ReceivedBill> bills{{"Bala", "April", "1-4-25", "", "a<b"},
                                          {.mfrom = "Chitra", .mfile = QString(50, 'f')}};
    EXPECT_EQ(fetch_received_bills(session), bills);
    EXPECT_EQ(web.requests().last(), "GET /show_bills.php?braxuser=asha");
}

TEST_F(Received, ABadReplyKeepsTheEarlierListUnshown) {
    const QByteArray earlier = "<all><FROMNAME>Bala</FROMNAME></all>";
    platform::replace_file(home.filePath("maildetail.xml"), earlier);
    for (const QByteArray& reply :
         QByteArrayList{"0", "<all><FROMNAME>cut", QByteArray("<a>").repeated(50'000)}) {
        web.reply("show_bills.php", reply);
        EXPECT_TRUE(fetch_received_bills(session).empty());
        EXPECT_EQ(said(), "Connection Error Try Again");
    }
    for (const auto& [reply, status] :
         {std::pair{QByteArray("<html/>"), "500"}, {QByteArray(17 << 20, ' ') + "<all/>", "200"}}) {
        web.reply("show_bills.php", reply, status);
        EXPECT_TRUE(fetch_received_bills(session).empty());
        EXPECT_EQ(said(), "Check Internet Connection|Connection Error Try Again");
    }
    EXPECT_EQ(stored("maildetail.xml"), earlier);

    change([](Setting& row) { row.brax_pw.clear(); });
    fetch_received_bills(session);
    EXPECT_EQ(said(), "Ormadine ID Not present");
}

TEST_F(Received, AFileIsFetchedUnderItsPlainNameAndSurvivesAFailedDownload) {
    web.reply("site/salebills/K1 #?.CSV", "bill");
    prompter.answers = {Answer::yes, Answer::no};
    EXPECT_EQ(download_for_import(session, {.mfile = "../..\\K1 #?.CSV"}), home.filePath("BILLS/K1 #?.CSV"));
    EXPECT_EQ(said(), "Restore This File");

    web.reply("site/salebills/K1 #?.CSV", "half", "drop");
    EXPECT_EQ(download_for_import(session, {.mfile = "K1 #?.CSV"}), "");
    EXPECT_EQ(said(), "Check Internet Connection|Restore This File");
    EXPECT_EQ(stored("BILLS/K1 #?.CSV"), "bill");

    for (const char* name : {"", "x/..", "."})
        EXPECT_EQ(download_for_import(session, {.mfile = name}), "");
    EXPECT_EQ(prompter.notices, QStringList(3, "No Attachment Found"));
    EXPECT_EQ(web.requests().size(), 2);
}
