#include "messaging/ui/modem_panels.h"

#include "framework/buttons.h"
#include "framework/icons.h"
#include "messaging/modem/modem.h"
#include "session/prompter.h"

#include <QDateTime>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace messaging {
namespace {

constexpr int last_inbox_slot = 16;
constexpr int clock_tick_ms = 10;
constexpr int picture_size = 24;
constexpr int message_box_width = 480;

template <class Widget>
Widget* named(const char* name, Widget* widget) {
    widget->setObjectName(name);
    return widget;
}

template <class Widget>
Widget* add_row(QFormLayout* rows, const QString& caption, const char* name, Widget* widget) {
    rows->addRow(caption, named(name, widget));
    return widget;
}

QLineEdit* add_read_only(QFormLayout* rows, const QString& caption, const char* name) {
    auto* box = add_row(rows, caption, name, new QLineEdit);
    box->setReadOnly(true);
    return box;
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
    auto* rows = new QFormLayout(new QWidget);
    index_ = add_row(rows, "Inbox No :", "spnInbox", new QSpinBox);
    index_->setRange(0, last_inbox_slot);
    index_->setValue(1);
    sender_ = add_read_only(rows, "Pengirim (Sender) :", "txtSender");
    date_ = add_read_only(rows, "Sent Date :", "txtDate");
    time_ = add_read_only(rows, "Sent Time :", "txtTime");
    text_ = add_read_only(rows, "Pesan (Message) :", "txtReceived");
    text_->setMinimumWidth(message_box_width);
    delete_ = add_row(rows, "", "cmdDelete", new ui::Button({"cmdDelete", "Delete", "delete"}, [this] {
                          sms_.deletesms(index_->value());
                          show_stored_message();
                      }));

    connect(index_, &QSpinBox::valueChanged, this, &MyPageFrame1::show_stored_message);
    return rows->parentWidget();
}

QWidget* MyPageFrame1::send_page() {
    auto* rows = new QFormLayout(new QWidget);
    auto* number = add_row(rows, "Recipient Number :", "txtNumber", new QLineEdit);
    auto* text = add_row(rows, "Message :", "txtMessage", new QLineEdit);
    text->setMaxLength(single_sms_length);
    add_row(rows, "", "lblLimit", new QLabel("* (Max. 160 Char(s))"));
    ui::Action send;
    if (sms_.edition == MySms::Edition::SmsLib)
        send = [=, this] {
            if (sms_.sendsms(number->text().trimmed(), text->text().trimmed()))
                prompter_.message("Message has been sent", Icon::information, "Information");
            else
                prompter_.message("Message has NOT been sent", Icon::stop, "ERROR");
        };
    add_row(rows, "", "cmdSend", new ui::Button({"cmdSend", "Send", "message"}, send));
    return rows->parentWidget();
}

QWidget* MyPageFrame1::info_page() {
    auto* rows = new QFormLayout(new QWidget);
    phone_info_ = {add_read_only(rows, "Manufacturer Info :", "txtManufacturer"),
                   add_read_only(rows, "Model Info :", "txtModel"),
                   add_read_only(rows, "Firmware Info :", "txtFirmware"),
                   add_read_only(rows, "Serial Number :", "txtSerial")};
    return rows->parentWidget();
}

void MyPageFrame1::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    show_stored_message();
}

void MyPageFrame1::show_stored_message() {
    if (currentWidget() != index_->parentWidget())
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
    setLayout(new QHBoxLayout);
    time_ = add_label(this, "lblTime");
    half_ = add_label(this, "lblHalf");
    weekday_ = add_label(this, "lblWeekday");
    date_ = add_label(this, "lblDate");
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
    setLayout(new QHBoxLayout);
    add_label(this, "imgPower")->setPixmap(ui::icon("power").pixmap(picture_size));
    status_ = add_label(this, "lblStatus");
    status_->setText("Connected");
    const QPixmap upright = ui::icon("battery").pixmap(picture_size).transformed(QTransform().rotate(270));
    add_label(this, "imgBattery")->setPixmap(upright);
    charge_ = add_label(this, "lblCharge");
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
