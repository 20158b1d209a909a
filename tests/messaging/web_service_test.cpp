#include "messaging/web_service.h"

#include "messaging/downloads.h"
#include "messaging/order_service.h"
#include "messaging/processes.h"
#include "messaging/sms.h"
#include "service_fixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace messaging;

TEST(UrlEncode, LeavesTheSignsOfAnAddressAlone) {
    EXPECT_EQ(url_encode("R&D 50% off"), "R%26D%2050%25%20off");
    EXPECT_EQ(url_encode("a/b?c#d:e;@[~]"), "a/b?c#d:e;@[~]");
    EXPECT_EQ(url_encode("+\",'`=\né€"), "%2B%22%2C%27%60%3D%0A%E9%80");
    EXPECT_EQ(url_encode("₹5 क?"), "%3F5%20%3F?") << "a character that the code page lacks begins no query";
}

TEST(IsExeRunning, MatchesAPartOfTheNameInAnyCaseButNeverAnEmptyName) {
    QList<qint64> ended;
    const ProcessList made_up{
        [] {
            return std::vector<platform::Process>{{1, "Tolra"}, {2, "vi"}, {3, "my-tolra"}};
        },
        [&](const platform::Process& process) { ended << process.id; }};
    EXPECT_FALSE(is_exe_running("", true, made_up));
    EXPECT_FALSE(is_exe_running("chrome", true, made_up));
    EXPECT_TRUE(is_exe_running("VI", false, made_up));
    EXPECT_TRUE(is_exe_running("TOLRA", true, made_up));
    EXPECT_EQ(ended, (QList<qint64>{1, 3}));
}

TEST_F(Service, AnSmsIsSentUnlessRefusedAndTheLastRealReplyIsKept) {
    const std::tuple<QByteArray, QByteArray, SmsOutcome, QByteArray> cases[] = {
        {"200", "", SmsOutcome::Sent, ""},
        {"200", "0 no balance", SmsOutcome::Refused, "0 no balance"},
        {"502", "Bad gateway", SmsOutcome::Unreachable, "0 no balance"}};
    for (const auto& [status, reply, outcome, kept] : cases) {
        web.reply("send2_user_sms.php", reply, status);
        EXPECT_EQ(send_user_sms(session, {"asha", settings.row().brax_pw}, {"+9198", "Due ₹5"},
                                {"gw", "pw", "ASHA"}),
                  outcome);
        EXPECT_EQ(platform::read_file(settings.rep_path() + "/response.txt"), kept);
    }
    EXPECT_EQ(said(), "Check Internet Connection");
    EXPECT_EQ(web.requests().last(), "POST /send2_user_sms.php src_user=asha&src_pass=p%26w&mobno=%2B9198"
                                     "&textsms=Due%20%E2%82%B95&isuser=1&smsuser=gw&senderid=ASHA");
}

TEST_F(Service, TheOtherSmsRequestsCarryTheirFieldsInOrder) {
    for (const char* path : {"send1_bulk_sms.php", "send_gen_msg.php", "chk_bal.php"})
        web.reply(path, "120 left");
    const WebAccount account{"asha", settings.row().brax_pw};
    EXPECT_EQ(send_bulk_sms(session, account, "<m/>"), SmsOutcome::Sent);
    EXPECT_EQ(send_gen_sms(session, {"98", "hi"}, {"gw", "pw", "ASHA"}), SmsOutcome::Sent);
    EXPECT_TRUE(chk_bal(session, account, {"gw", "pw"}, "4"));

    EXPECT_EQ(said(), "120 left");
    EXPECT_EQ(web.requests(),
              (QStringList{"POST /send1_bulk_sms.php src_user=asha&src_pass=p%26w&textsms=%3Cm%2F%3E",
                           "POST /send_gen_msg.php mobno=98&textsms=hi&smsuser=gw&smspass=pw&senderid=ASHA",
                           "POST /chk_bal.php src_user=asha&src_pass=p%26w&smsuser=gw&route=4"}));
}

TEST_F(Service, TheOrderLoginGivesTheCompanysId) {
    const std::pair<QByteArray, OrderLogin> cases[] = {
        {"12\n", {12, true}}, {"0", {0, false}}, {"abc", {0, true}}};
    for (const auto& [reply, login] : cases) {
        web.reply("chk_order_user.php", reply);
        EXPECT_EQ(chk_order_user(session, "firm", settings.conceal("pw")), login);
    }
    EXPECT_EQ(web.requests().last(), "POST /chk_order_user.php username=firm&password=pw");
    EXPECT_FALSE(server_update(session, form_encode({{"ledname[]", "A&B=C"}})));
    EXPECT_EQ(web.requests().last(), "POST /order/push_data.php ledname[]=A%26B%3DC");
    EXPECT_EQ(said(), "Check Internet Connection");
}

TEST_F(Service, OnlyAListOfOrdersReplacesTheLastOne) {
    web.reply("order/fetch_order.php", "<orders/>");
    EXPECT_TRUE(get_orders(session, "partyof=12"));
    EXPECT_EQ(web.requests().last(), "GET /order/fetch_order.php?partyof=12");
    for (const auto& [reply, status] : {std::pair{"0", "200"}, {"<orders>", "200"}, {"<html/>", "500"}}) {
        web.reply("order/fetch_order.php", reply, status);
        EXPECT_FALSE(get_orders(session, "partyof=12")) << reply;
    }
    EXPECT_EQ(stored("order_data.xml"), "<orders/>");
    EXPECT_EQ(said(), "");
}

TEST_F(Service, TheAdvertIsReplacedAfterFourDaysAndOnlyByAPicture) {
    const QString path = "Dunmarrow/images/dm_ad.png";
    const QString file = home.filePath("dm_ad.png");
    platform::replace_file(file, "old");
    const auto fetched_at_age = [&](int days) {
        QFile old(file);
        old.open(QIODevice::ReadOnly);
        old.setFileTime(QDateTime::currentDateTime().addDays(-days), QFile::FileModificationTime);
        return get_png_file(file, web.address(path), network_options(settings));
    };
    web.reply(path, "<html>Moved</html>");
    EXPECT_FALSE(fetched_at_age(3));
    EXPECT_TRUE(web.requests().isEmpty());
    EXPECT_FALSE(fetched_at_age(4));
    EXPECT_EQ(stored("dm_ad.png"), "old");

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    web.reply(path, png.data());
    const AdvertRefresh refresh(settings, file);
    EXPECT_TRUE(QSignalSpy(&refresh, &AdvertRefresh::refreshed).wait(30'000));
    EXPECT_EQ(QImage(file).size(), QSize(3, 2));
}

TEST_F(Service, ExitDoesNotWaitForTheAdvert) {
    web.reply("Dunmarrow/images/dm_ad.png", "", "stall");
    auto refresh = std::make_unique<AdvertRefresh>(settings, home.filePath("dm_ad.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !web.requests().isEmpty(); }, 30'000));
    QElapsedTimer clock;
    clock.start();
    refresh.reset();
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(Service, NoServiceIsContactedWhileItsAddressIsEmpty) {
    for (const char* path : {"send2_user_sms.php", "send_gen_msg.php", "chk_order_user.php", "mail_bill.php"})
        web.reply(path, "1");
    set(keys::web_service, "");
    const WebAccount account{"asha", settings.row().brax_pw};
    EXPECT_EQ(send_user_sms(session, account, {"98", "hi"}, {"gw"}), SmsOutcome::Unreachable);
    EXPECT_EQ(send_gen_sms(session, {"98", "hi"}, {"gw", "pw"}), SmsOutcome::Unreachable);
    EXPECT_FALSE(chk_bal(session, account, {"gw"}, "4"));
    EXPECT_EQ(chk_order_user(session, "firm", settings.conceal("pw")), OrderLogin{});
    EXPECT_FALSE(get_orders(session, "partyof=12"));
    EXPECT_EQ(said(), QStringList(5, "The setting \"Web service address\" is missing.").join('|'));

    const AdvertRefresh refresh(settings, home.filePath("dm_ad.png"));
    EXPECT_FALSE(QSignalSpy(&refresh, &AdvertRefresh::refreshed).wait(1000));
    EXPECT_TRUE(web.requests().isEmpty());
    EXPECT_FALSE(QFile::exists(settings.rep_path() + "/response.txt"));
}
