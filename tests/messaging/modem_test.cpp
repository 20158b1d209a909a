#include "messaging/modem/modem.h"

#include "messaging/ui/modem_panels.h"
#include "support/scripted_prompter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace messaging;
using namespace std::chrono_literals;

namespace {

const QByteArray prompt = "\r\n> ";
const QByteArray ok = "\r\nOK\r\n";
const QByteArray error = "\r\n+CMS ERROR: 500\r\n";
const QByteArray stored_message =
    "\r\n+CMGR: \"REC READ\",\"+9198\",,\"25/04/09,13:05:59+22\"\r\nSend stock\r\ntoday\r\n" + ok;

/// A modem at the far end of a pseudo-terminal, which echoes each command and answers from a script.
struct Modem : testing::Test {
    Modem() {
        unlockpt(line);
        open(sms);
        QObject::connect(&readable, &QSocketNotifier::activated, [this] { answer(); });
    }
    ~Modem() override {
        readable.setEnabled(false);
        // The port first, so that its lock on the line's name goes before the line's number is free for
        // another test program's pseudo-terminal.
        sms.set_portopen(false);
        close(line);
    }

    void open(MySms& modem) {
        modem.device = ptsname(line);
        modem.ntimeout = 1s;
        modem.set_portopen(true);
    }
    void say(const QByteArray& text) { ASSERT_EQ(write(line, text.data(), text.size()), text.size()); }
    void answer() {
        for (char byte = 0; read(line, &byte, 1) == 1;) {
            pending += byte;
            if (byte != '\r')
                continue;
            heard << pending.chopped(1);
            say(std::exchange(pending, {}) + (replies.isEmpty() ? QByteArray() : replies.takeFirst()));
        }
    }

    int line = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QSocketNotifier readable{line, QSocketNotifier::Read};
    QByteArrayList replies;
    QStringList heard;
    QByteArray pending;
    ScriptedPrompter prompter;
    MySms sms{prompter};
};

} // namespace

TEST(Pdu, CodingsAndAddresses) {
    EXPECT_EQ(single_pdu("+46708251358", " hellohello ", BitSize::Seven, false),
              "0011000B916407281553F80000AA0AE8329BFD4697D9EC37");
    EXPECT_EQ(single_pdu("1234", "Hi", BitSize::Eight, true), "0011000481214300F4AA024869");
    EXPECT_EQ(single_pdu("", "Hक", BitSize::Sixteen, true), "00110000810018AA0400480915");
    EXPECT_EQ(text2pdu("@@@@@@@@", Length::Omitted), "40201008040281");
    EXPECT_EQ(semi_octet("123"), "028121F3");
}

TEST(Pdu, ALongTextHas152CharactersAPartAfterOneFillBit) {
    const QStringList parts = long_pdus("12", QString(152, 'a') + " a", 100, false);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_TRUE(parts[0].startsWith("00410002812100009F050003640201C2E170"));
    EXPECT_EQ(parts[1], "0041000281210000090500036402024061");
}

TEST(Pdu, NumberHelpers) {
    EXPECT_EQ(dec2hex(255), "0x000000FF");
    EXPECT_EQ(hex2dec(" 0x000000FF "), 255u);
    EXPECT_EQ(bin2dec(' ' + dec2bin(37)), 37u);
    EXPECT_EQ(rgb2dec(1, 2, 3), 197121);
    EXPECT_EQ(dec2rgb(197121), "1,   2,   3");
}

TEST_F(Modem, AMessageIsSentOnlyWhenEveryPartIsConfirmed) {
    sms.longsms = true;
    replies = {prompt, ok};
    EXPECT_TRUE(sms.sendsms("12", QString(160, 'a')));
    EXPECT_EQ(heard.first(), "AT+CMGS=149");

    const std::tuple<QByteArrayList, bool, int> cases[] = {{{prompt, ok, prompt, ok}, true, 4},
                                                           {{prompt, error, prompt, ok}, false, 2},
                                                           {{prompt}, false, 2},
                                                           {{error}, false, 1}};
    for (const auto& [script, sent, writes] : cases) {
        replies = script;
        heard.clear();
        EXPECT_EQ(sms.sendsms("12", QString(161, 'a')), sent);
        EXPECT_EQ(heard.size(), writes);
    }
}

TEST_F(Modem, TheEarlierEditionSetsTextModeAndNoTextRunsAsACommand) {
    sms.set_portopen(false);
    EXPECT_FALSE(sms.sendsms("12", "closed"));
    MySms earlier(prompter, MySms::Edition::MySmsLib);
    replies = {ok, ok, prompt, ok};
    open(earlier);
    for (const auto& [number, text] :
         {std::pair{"1\";+CFUN=0", "a"}, {"1\rATD", "a"}, {"1", "a\x1a"}, {"1", "\x1b"}})
        EXPECT_FALSE(earlier.sendsms(number, text));
    EXPECT_TRUE(earlier.sendsms("+91", " hi "));
    EXPECT_EQ(heard, (QStringList{"AT+CMGF=1", "AT+CNMI=2,2", "AT+CMGS=\"+91\"", " hi \x1a"}));

    replies = {prompt};
    EXPECT_FALSE(earlier.sendsms("+91", "OK")) << "only its echo came back";
}

TEST_F(Modem, QueriesReadsAndDeletes) {
    replies = {"\r\n3569\r\n" + ok, "\r\nV1\r\nB2\r\n" + ok, stored_message, ok, ok, error};
    EXPECT_EQ(sms.imeiinfo(), "3569");
    EXPECT_EQ(sms.firmwareinfo(), "V1\r\nB2\r\n");
    EXPECT_TRUE(sms.readsms(3));
    EXPECT_FALSE(sms.readsms(4));
    EXPECT_EQ(sms.received(), (ReceivedSms{"+9198", "25/04/09", "13:05:59", "Send stock", true}));
    EXPECT_TRUE(sms.deletesms(3));
    EXPECT_FALSE(sms.deletesms(4));
    EXPECT_FALSE(sms.deletesms(5)) << "no answer at all";
    EXPECT_TRUE(prompter.boxes.empty());
}

TEST_F(Modem, ArrivalsBetweenCommandsAreAnnounced) {
    say("\r\n+CMT: \"+9198\",,\"25/04/09,13:05:59+22\"\r\nPaid\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.boxes.size() == 1; }));
    say("\r\nRING\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.boxes.size() == 2; }));
    EXPECT_EQ(prompter.messages(),
              (QStringList{"Sender : +9198\nDate : 25/04/09\nTime : 13:05:59\nMessage : Paid\n",
                           "Incoming Call..!"}));
}

TEST_F(Modem, ThePanelReadsDeletesAndSends) {
    replies = {stored_message, ok, ok, prompt, error};
    MyPageFrame1 panel(sms, prompter);
    panel.show();
    EXPECT_EQ(panel.findChild<QLineEdit*>("txtReceived")->text(), "Send stock");
    panel.findChild<QPushButton*>("cmdDelete")->click();
    EXPECT_EQ(panel.findChild<QLineEdit*>("txtSender")->text(), "(Empty)");
    EXPECT_FALSE(panel.findChild<QPushButton*>("cmdDelete")->isEnabled());
    EXPECT_EQ(heard, (QStringList{"AT+CMGR=1", "AT+CMGD=1", "AT+CMGR=1"}));

    panel.setCurrentIndex(1);
    panel.findChild<QPushButton*>("cmdSend")->click();
    EXPECT_EQ(prompter.messages(), QStringList{"Message has NOT been sent"});
}

TEST_F(Modem, TheBatteryAndTheClock) {
    replies = {"\r\n+CBC: 1,85\r\n" + ok};
    QWidget host;
    auto& battery = *new Battery(&sms, &host);
    host.show();
    EXPECT_TRUE(battery.isHidden()) << "nothing is known before the modem is asked";
    EXPECT_TRUE(battery.refresh());
    EXPECT_FALSE(battery.isHidden());
    EXPECT_EQ(battery.findChild<QLabel*>("lblStatus")->text(), "Connected");
    EXPECT_EQ(battery.findChild<QLabel*>("lblCharge")->text(), "85%");
    sms.set_portopen(false);
    EXPECT_FALSE(battery.refresh());
    EXPECT_TRUE(battery.isHidden());

    DigitalClock clock;
    clock.show_moment(QDateTime({2024, 3, 5}, {13, 4, 9}));
    QStringList shown;
    for (const QLabel* label : clock.findChildren<QLabel*>())
        shown << label->text();
    EXPECT_EQ(shown.join(' '), "01:04:09 PM Tuesday 05-MAR-2024");
}
