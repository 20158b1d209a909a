#include "messaging/installation_keys.h"
#include "messaging/modem/modem.h"
#include "messaging/ui/modem_panels.h"
#include "support/peer.h"
#include "tour/fixture/tour.h"

#include <QDateTime>

namespace {

using namespace messaging;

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
    for (const InstallationKey& key : {keys::web_service, keys::download_site})
        settings.installation().set_value(key.key, web.address());
    settings.installation().set_value(keys::ca_file.key, web.ca_file());
    Setting row = settings.row();
    row.brax_id = row.brax_pw = "sahyadri";
    settings.save(row);

    open("OTH_PARTY_WEBINV_IMPORT");
    shot("messaging-mailed-bills");
    press("Enter", [&] { shot("messaging-mailed-bills-restore"); });
    press("Down Enter");
    shot("messaging-mailed-bills-no-file");
    press("Esc");
    EXPECT_EQ(window(), nullptr);
}

/// No screen holds the modem's panels, so they stand on a form made for the occasion.
TEST_F(Tour, ModemPanels) {
    MySms sms(prompter);
    auto host = std::make_unique<ui::Window>(dispatch::Opening{session});
    ui::Form* form = host->add_form({.name = "frmModem", .title = "Modem"});
    form->add(new DigitalClock)->show_moment(QDateTime::currentDateTime());
    form->add(new Battery(&sms));
    auto* pages = form->add(new MyPageFrame1(sms, prompter));
    show_window(std::move(host));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        shot(QString("messaging-modem-page-%1").arg(page + 1));
    }
    press("Esc");
}

} // namespace
