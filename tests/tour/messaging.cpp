/*
 * Pictures the mailed-bills import and the modem panels without reaching a real web service or
 * modem. For the bills, a local peer answers the web requests and the settings are pointed at it
 * before the window opens. For the modem, a pseudo-terminal stands in for the phone: MySms opens
 * its device end, while Phone answers from a table at the other.
 */
#include "messaging/installation_keys.h"
#include "messaging/modem/modem.h"
#include "messaging/ui/modem_panels.h"
#include "support/peer.h"
#include "tour/fixture/tour.h"

#include <QDateTime>
#include <QLineEdit>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace messaging;

// The first bill has an attachment and a time of day; the second has no ATTFILE and a date alone,
// which gives the test a row without a file to press Enter on.
constexpr auto posted_bills =
    "<bills><bill><FROMNAME>Konkan Life Sciences Ltd</FROMNAME><SUBJECT>Invoice 4471 of this week, with the "
    "credit note</SUBJECT><MAILDATE>09/04/2026 1405</MAILDATE><ATTFILE>K57_INV4471.CSV</ATTFILE><MSG>Goods left "
    "by road today in four cases. Two packs of the cough syrup are short and follow on Monday, together with the "
    "free goods of last month's scheme. Please send the breakage back with the same carrier, and quote this "
    "invoice on the note.</MSG></bill>"
    "<bill><FROMNAME>Bala Agencies</FROMNAME><SUBJECT>Rate list</SUBJECT><MAILDATE>11/04/2026</MAILDATE>"
    "<MSG>The file follows tomorrow.</MSG></bill></bills>";

TEST_F(Tour, MailedBills) {
    Peer web("web");
    web.reply("show_bills.php", posted_bills);
    web.reply("salebills/K57_INV4471.CSV", "H");
    // Both the service and the download site lead to the one peer, which therefore answers for the
    // list and for the attachment.
    for (const InstallationKey& key : {keys::web_service, keys::download_site})
        settings.installation().set_value(key.key, web.address());
    settings.installation().set_value(keys::ca_file.key, web.ca_file());
    Setting row = settings.row();
    row.brax_id = row.brax_pw = "sahyadri";
    settings.save(row);

    open("OTH_PARTY_WEBINV_IMPORT");
    shot("messaging-mailed-bills");
    press("Enter", [&] { shot("messaging-mailed-bills-restore"); });
    // Moves to the second bill, the one without an attachment.
    press("Down Enter");
    shot("messaging-mailed-bills-no-file");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

/// A phone at the far end of a pseudo-terminal, which echoes each command and answers it from a table.
class Phone {
public:
    explicit Phone(std::map<QByteArray, QByteArray> answers) : answers_(std::move(answers)) {
        // The device end of a pseudo-terminal cannot be opened until it is unlocked, so this has
        // to happen before device() is handed out.
        unlockpt(line_);
        QObject::connect(&readable_, &QSocketNotifier::activated, [this] { answer(); });
    }
    ~Phone() {
        // The notifier is switched off before the descriptor is closed, so that it never watches a
        // closed one.
        readable_.setEnabled(false);
        close(line_);
    }
    QString device() const { return ptsname(line_); }

private:
    void answer() {
        // The line does not block, so read fails once nothing is waiting and the loop ends. Half a
        // command stays in heard_ until the notifier fires again.
        for (char byte = 0; read(line_, &byte, 1) == 1;) {
            heard_ += byte;
            if (byte != '\r')
                continue;
            // Takes the finished command and empties heard_ for the next. The command itself opens
            // the reply as its echo: "AT+CGMI\r" goes back followed by the maker's name and OK,
            // and a command not in the table is followed by ERROR.
            QByteArray reply = std::exchange(heard_, {});
            const auto answered = std::ranges::find_if(
                answers_, [&](const auto& entry) { return reply.startsWith(entry.first); });
            reply += answered == answers_.end() ? QByteArray("\r\nERROR\r\n") : answered->second;
            ASSERT_EQ(write(line_, reply.data(), reply.size()), reply.size());
        }
    }

    // Declared ahead of readable_ because members are initialised in this order and the notifier
    // needs the open descriptor.
    int line_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QSocketNotifier readable_{line_, QSocketNotifier::Read};
    std::map<QByteArray, QByteArray> answers_;
    QByteArray heard_;
};

/// No screen holds the modem's panels, so they stand on a form made for the occasion.
TEST_F(Tour, ModemPanels) {
    const QByteArray ok = "\r\n\r\nOK\r\n";
    Phone phone({{"AT+CBC", "\r\n+CBC: 1,85" + ok},
                 {"AT+CMGR=1", "\r\n+CMGR: \"REC READ\",\"+919822012345\",,\"26/12/28,10:42:05+22\"\r\n"
                               "Please send 20 strips of Zinc 20 with the van today" +
                                   ok},
                 {"AT+CGMI", "\r\nNOVA TELEMATICS" + ok},
                 {"AT+CGMM", "\r\nNT-210 GSM MODEM" + ok},
                 {"AT+CGMR", "\r\nRevision 4.1.07" + ok},
                 {"AT+CGSN", "\r\n356938035643809" + ok}});
    // Declared after phone and so destroyed before it, which keeps the far end of the line there
    // for as long as sms exists.
    MySms sms(prompter);
    sms.device = phone.device();
    // The device must be named before the port is opened.
    sms.set_portopen(true);

    auto host = std::make_unique<ui::Window>(dispatch::Opening{session});
    ui::Form* form = host->add_form({.name = "frmModem", .title = "Modem"});
    form->add(new DigitalClock)->show_moment(QDateTime::currentDateTime());
    form->add(new Battery(&sms))->refresh();
    auto* pages = form->add(new MyPageFrame1(sms, prompter));
    const MyPageFrame1::PhoneInfo& info = pages->phone_info();
    info.manufacturer->setText(sms.manufacturerinfo());
    info.model->setText(sms.modelinfo());
    info.firmware->setText(sms.firmwareinfo().trimmed());
    info.serial_number->setText(sms.imeiinfo());
    show_window(std::move(host));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        shot(QString("messaging-modem-page-%1").arg(page + 1));
    }
    press("Esc");
}

} // namespace
