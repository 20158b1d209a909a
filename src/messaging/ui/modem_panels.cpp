#include "messaging/ui/modem_panels.h"

#include "framework/buttons.h"
#include "framework/fields.h"
#include "framework/icons.h"
#include "framework/theme.h"
#include "messaging/modem/modem.h"
#include "session/prompter.h"

#include <QDateTime>
#include <QSpinBox>
#include <limits>

namespace messaging {
namespace {

constexpr int last_inbox_slot = 16;
constexpr int clock_tick_ms = 10;
constexpr int picture_size = 24;
constexpr int longest_number = 20;
constexpr int short_box = 12;
constexpr int name_box = 30;
constexpr int message_box = 60;

template <class Widget>
Widget* named(const char* name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

/// A box that shows what the modem answered, as wide as `characters`; a longer answer is kept whole.
/// Only a box that may need scrolling takes the keyboard.
ui::TextField* shown_only(const char* name, int characters, bool scrolls = false) {
    auto* box = new ui::TextField(name, characters);
    box->set_width(characters);
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setReadOnly(true);
    if (!scrolls)
        box->setFocusPolicy(Qt::NoFocus);
    return box;
}

/// Labels side by side from the left, in line with the pages below.
void start_line(QWidget* panel) {
    auto* line = new QHBoxLayout(panel);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(16);
}

void end_line(QWidget* panel) { static_cast<QHBoxLayout*>(panel->layout())->addStretch(); }

/// A tab's page: its lines of fields at the top left.
QWidget* page_of(ui::FieldRows* rows) {
    QWidget* page = ui::side_by_side({rows, nullptr});
    page->layout()->setContentsMargins(12, 10, 12, 10);
    return page;
}

QLabel* add_label(QWidget* panel, const char* name) {
    auto* label = named(name, new QLabel);
    panel->layout()->addWidget(label);
    return label;
}

} // namespace

MyPageFrame1::MyPageFrame1(MySms& sms, Prompter& prompter, QWidget* parent)
    : QTabWidget(parent), sms_(sms), prompter_(prompter) {
    setUsesScrollButtons(false);
    addTab(read_page(), "Read SMS");
    addTab(send_page(), "Send SMS");
    addTab(info_page(), "Mobile Phone Info");
    connect(this, &QTabWidget::currentChanged, this, &MyPageFrame1::show_stored_message);
}

QWidget* MyPageFrame1::read_page() {
    auto* rows = new ui::FieldRows;
    index_ = rows->add("Inbox No :", named("spnInbox", new QSpinBox));
    index_->setFont(ui::theme().text_font());
    index_->setRange(0, last_inbox_slot);
    index_->setValue(1);
    sender_ = rows->add("Pengirim (Sender) :", shown_only("txtSender", longest_number));
    index_->setMinimumHeight(sender_->sizeHint().height());
    date_ = rows->add("Sent Date :", shown_only("txtDate", short_box));
    time_ = rows->add("Sent Time :", shown_only("txtTime", short_box));
    text_ = rows->add("Pesan (Message) :", shown_only("txtReceived", message_box, true));
    delete_ = rows->add("", new ui::Button({"cmdDelete", "Delete", "delete"}, [this] {
                            sms_.deletesms(index_->value());
                            show_stored_message();
                        }));

    connect(index_, &QSpinBox::valueChanged, this, &MyPageFrame1::show_stored_message);
    read_page_ = page_of(rows);
    return read_page_;
}

QWidget* MyPageFrame1::send_page() {
    auto* rows = new ui::FieldRows;
    auto* number = rows->add("Recipient Number :", new ui::TextField("txtNumber", longest_number));
    auto* text = rows->add("Message :", new ui::TextField("txtMessage", single_sms_length));
    text->set_width(message_box);
    rows->add("", ui::value_label("lblLimit", "* (Max. 160 Char(s))", false));
    ui::Action send;
    if (sms_.edition == MySms::Edition::SmsLib)
        send = [=, this] {
            if (sms_.sendsms(number->value(), text->value()))
                prompter_.message("Message has been sent", Icon::information, "Information");
            else
                prompter_.message("Message has NOT been sent", Icon::stop, "ERROR");
        };
    rows->add("", new ui::Button({"cmdSend", "Send", "message"}, send));
    return page_of(rows);
}

QWidget* MyPageFrame1::info_page() {
    auto* rows = new ui::FieldRows;
    phone_info_ = {rows->add("Manufacturer Info :", shown_only("txtManufacturer", name_box)),
                   rows->add("Model Info :", shown_only("txtModel", name_box)),
                   rows->add("Firmware Info :", shown_only("txtFirmware", name_box)),
                   rows->add("Serial Number :", shown_only("txtSerial", name_box))};
    return page_of(rows);
}

void MyPageFrame1::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    show_stored_message();
}

void MyPageFrame1::show_stored_message() {
    if (currentWidget() != read_page_)
        return;
    const bool found = sms_.readsms(index_->value());
    const auto shown = [&](const QString& value) { return found ? value : QString("(Empty)"); };
    sender_->setText(shown(sms_.received().pengirim));
    date_->setText(shown(sms_.received().tglkirim));
    time_->setText(shown(sms_.received().jamkirim));
    text_->setText(shown(sms_.received().pesan));
    delete_->setEnabled(found);
}

DigitalClock::DigitalClock(QWidget* parent) : QWidget(parent) {
    start_line(this);
    time_ = add_label(this, "lblTime");
    half_ = add_label(this, "lblHalf");
    weekday_ = add_label(this, "lblWeekday");
    date_ = add_label(this, "lblDate");
    end_line(this);
    connect(&timer_, &QTimer::timeout, this, [this] { show_moment(QDateTime::currentDateTime()); });
    timer_.start(clock_tick_ms);
}

void DigitalClock::show_moment(const QDateTime& moment) {
    const QStringList parts = moment.toString("hh:mm:ss|AP|dddd|dd-MMM-yyyy").split('|');
    time_->setText(parts[0]);
    half_->setText(parts[1]);
    weekday_->setText(parts[2]);
    date_->setText(parts[3].toUpper());
}

Battery::Battery(MySms* sms, QWidget* parent) : QWidget(parent), sms_(sms) {
    start_line(this);
    add_label(this, "imgPower")->setPixmap(ui::icon("power").pixmap(picture_size));
    status_ = add_label(this, "lblStatus");
    status_->setText("Connected");
    const QPixmap upright = ui::icon("battery").pixmap(picture_size).transformed(QTransform().rotate(270));
    add_label(this, "imgBattery")->setPixmap(upright);
    charge_ = add_label(this, "lblCharge");
    end_line(this);
    // Until the modem has answered, it would claim a charger that nobody asked about.
    hide();
}

bool Battery::refresh() {
    if (sms_ && !isEnabled())
        return true;
    if (!sms_ || !sms_->portopen()) {
        hide();
        return false;
    }
    const QString power = sms_->sendreceivedata("AT+CBC").section(':', 1).trimmed(); // "+CBC: status,charge"
    const bool connected = power.section(',', 0, 0) == "1";
    status_->setText(connected ? "Connected" : "Disconnected");
    charge_->setText(power.section(',', 1, 1).left(5).simplified() + '%');
    for (QLabel* label : {status_, charge_}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, connected ? QColor(0, 200, 0) : QColor(200, 0, 0));
        label->setPalette(colours);
    }
    show();
    return true;
}

} // namespace messaging
