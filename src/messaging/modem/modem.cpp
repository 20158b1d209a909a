/*
 * Talks to a modem on a serial port with AT commands, to send, read and delete messages and to
 * announce arriving ones. Commands go through sendreceivedata, which collects the reply until it
 * is complete or ntimeout runs out. The flag in_dialogue_ divides the incoming bytes: while it is
 * set they belong to that reply, otherwise announce_arrival takes them as news. While the port is
 * closed, a command gets an empty reply.
 */
#include "messaging/modem/modem.h"

#include "core/failure.h"
#include "session/prompter.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSerialPort>

#include <algorithm>
#include <map>
#include <termios.h>

namespace messaging {
namespace {

using namespace std::chrono_literals;

constexpr QChar ctrl_z{26};
constexpr QChar escape{27};
constexpr auto send_command = "AT+CMGS=";
constexpr int highest_reference = 100;
constexpr int repaint_interval_ms = 30;

bool is_confirmation(const QString& reply) { return reply.contains("OK") && !reply.contains("ERROR"); }

/// What the modem itself said: a message that holds "OK" must not confirm itself through its echo.
QString after_echo(QString reply, const QString& sent) {
    // The blank of the prompt "> " can arrive after the text was written.
    if (reply.startsWith(' ') && !reply.startsWith(sent))
        reply.remove(0, 1);
    // Cuts off the front part that both have in common. With "AT+CSQ" sent, "AT+CSQ\r\r\nOK"
    // leaves "\r\r\nOK"; a half-arrived echo leaves nothing; a reply that starts differently stays
    // whole.
    return reply.mid(std::ranges::mismatch(std::as_const(reply), sent).in1 - reply.cbegin());
}

QString without_line_breaks(QString reply) { return reply.remove('\r').remove('\n'); }

/// From the end of the command's echo to the start of the status line.
QString stripped(const QString& reply) {
    const qsizetype last = reply.lastIndexOf('\r');
    // The status stands between the last two carriage returns: "AT+CSQ\r\r\n+CSQ:
    // 20,99\r\n\r\nOK\r\n" gives "\r\r\n+CSQ: 20,99\r\n". With fewer than two the result is empty.
    // The test for 0 matters because lastIndexOf takes a start of -1 as the end of the string.
    const qsizetype end = last > 0 ? reply.lastIndexOf('\r', last - 1) : -1;
    return end < 0 ? QString() : reply.left(end).mid(reply.indexOf('\r'));
}

/// `stamp` reads "yy/MM/dd,hh:mm:ss" and a time zone.
ReceivedSms received_sms(const QString& sender, const QString& stamp, const QString& text, bool was_read) {
    return {sender, stamp.left(8), stamp.mid(9, 8), text, was_read};
}

void set_line(QSerialPort& port, const QString& settings) {
    static const std::map<QString, QSerialPort::Parity> parities{{"E", QSerialPort::EvenParity},
                                                                 {"O", QSerialPort::OddParity},
                                                                 {"M", QSerialPort::MarkParity},
                                                                 {"S", QSerialPort::SpaceParity}};
    // The order is speed, parity, data bits, stop bits: "9600,e,7,2" means 9600 baud, even parity,
    // 7 data bits and 2 stop bits. A parity letter outside the table means none, and a missing
    // third value means 8.
    const QStringList values = settings.toUpper().remove(' ').split(',');
    const auto parity = parities.find(values.value(1));
    port.setBaudRate(values.value(0).toInt());
    port.setParity(parity == parities.end() ? QSerialPort::NoParity : parity->second);
    port.setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(values.value(2, "8").toInt(), 5, 8)));
    port.setStopBits(values.value(3) == "2" ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::HardwareControl);
}

/// QSerialPort offers RTS/CTS or XON/XOFF, but not the two together.
void add_software_handshake(const QSerialPort& port) {
    termios line{};
    // Needs the handle of an open port, so set_portopen calls this after opening; the flags join
    // those already set on the line.
    if (tcgetattr(port.handle(), &line) == 0) {
        line.c_iflag |= IXON | IXOFF;
        tcsetattr(port.handle(), TCSANOW, &line);
    }
}

} // namespace

MySms::MySms(Prompter& prompter, Edition edition, QObject* parent)
    : QObject(parent), edition(edition), commport(edition == Edition::SmsLib ? 9 : 3),
      mode(edition == Edition::SmsLib ? Mode::Pdu : Mode::Text), prompter_(prompter),
      port_(new QSerialPort(this)) {
    connect(port_, &QSerialPort::readyRead, this, &MySms::announce_arrival);
}

bool MySms::portopen() const { return port_->isOpen(); }

void MySms::set_portopen(bool open) {
    if (portopen())
        port_->close();
    if (!open)
        return;
    // commport counts from 1 and the device nodes from 0, so 3 gives /dev/ttyS2. A name in
    // `device` takes precedence.
    port_->setPortName(device.isEmpty() ? QString("/dev/ttyS%1").arg(commport - 1) : device);
    set_line(*port_, settings);
    if (!port_->open(QIODevice::ReadWrite))
        throw Failure(port_->portName() + ": " + port_->errorString());
    add_software_handshake(*port_);
    if (edition == Edition::MySmsLib) {
        sendreceivedata("AT+CMGF=1");   // text mode
        sendreceivedata("AT+CNMI=2,2"); // new messages come straight to the line
    }
}

QString MySms::sendreceivedata(const QString& command, Reply form) {
    // The wait below processes events, so another call can come in before this one ends; it gets
    // an empty reply instead of mixing its bytes into the first.
    if (!portopen() || in_dialogue_)
        return {};
    const QScopedValueRollback dialogue(in_dialogue_, true);
    port_->clear(QSerialPort::Input);
    port_->readAll();
    port_->write(command.toLatin1() + '\r');

    const bool awaits_prompt = command.contains(send_command);
    QString reply;
    const auto is_complete = [&] {
        const QString answer = after_echo(reply, command);
        return awaits_prompt ? answer.contains('>') : answer.contains("OK") || answer.contains("ERROR");
    };
    for (const QDeadlineTimer deadline(ntimeout); !is_complete() && !deadline.hasExpired();) {
        // Waits in slices of 30 ms so that windows can repaint, with user input held back.
        // ntimeout covers the whole exchange; when it expires, the partial reply is returned.
        if (!port_->waitForReadyRead(repaint_interval_ms))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        reply += QString::fromLatin1(port_->readAll());
    }
    return form == Reply::Stripped ? stripped(reply) : reply;
}

QString MySms::imeiinfo() { return without_line_breaks(sendreceivedata("AT+CGSN")); }

QString MySms::modelinfo() { return without_line_breaks(sendreceivedata("AT+CGMM")); }

QString MySms::manufacturerinfo() { return without_line_breaks(sendreceivedata("AT+CGMI")); }

QString MySms::firmwareinfo() {
    static const QRegularExpression leading_breaks(R"(\A\r*\n*)");
    return sendreceivedata("AT+CGMR").remove(leading_breaks);
}

QString MySms::networkfieldstrength() { return sendreceivedata("AT+CSQ"); }

bool MySms::sendsms(const QString& number, const QString& text) {
    // These characters would end the number or the text early, and the rest would run as commands.
    static const QRegularExpression ends_number(R"(["\p{Cc}])");
    if (!portopen() || number.contains(ends_number))
        return false;
    // Text goes out as it is, so it must not hold Ctrl+Z, which ends a message, or Escape, which
    // cancels it. MySmsLib takes this way whatever the mode.
    if (mode == Mode::Text || edition == Edition::MySmsLib)
        return !text.contains(ctrl_z) && !text.contains(escape) && submit('"' + number + '"', text);

    // The parts of a long message share one reference, by which the receiving phone joins them.
    // bounded leaves out its upper limit, so the + 1 makes the range 0 to 100.
    const QStringList pdus =
        longsms && text.size() > single_sms_length
            ? long_pdus(number, text, QRandomGenerator::global()->bounded(highest_reference + 1),
                        sms_autoopen)
            : QStringList{single_pdu(number, text, bit_size, sms_autoopen)};
    return std::ranges::all_of(pdus, [&](const QString& pdu) {
        // Two characters make an octet, and the service centre's octet is not counted: a PDU of 46
        // characters is 23 octets, so the command says 22.
        const qsizetype octets_after_service_centre = pdu.size() / 2 - 1;
        return submit(QString::number(octets_after_service_centre), pdu);
    });
}

bool MySms::submit(const QString& destination, const QString& body) {
    const auto answer_to = [&](const QString& sent) {
        return after_echo(sendreceivedata(sent, Reply::Whole), sent);
    };
    // The body goes out only after the prompt; without it the modem would read the body as a
    // command. Both answers are judged without their echo.
    return answer_to(send_command + destination).contains('>') && is_confirmation(answer_to(body + ctrl_z));
}

bool MySms::readsms(int index) {
    const QString reply = sendreceivedata("AT+CMGR=" + QString::number(index), Reply::Whole);
    if (reply.isEmpty() || reply.contains("ERROR"))
        return false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(reply);

    enum { status = 1, sender = 3, stamp = 5, text = 6 }; // +CMGR: "status","sender",,"stamp" text
    const QStringList pieces = reply.split('"');
    if (pieces.size() <= text)
        return false;
    // Piece 6 starts with the line break after the header, which mid(2) drops, and the text ends
    // at the next carriage return: "\r\nHello\r\n\r\nOK" gives "Hello".
    received_ = received_sms(pieces[sender], pieces[stamp], pieces[text].mid(2).section('\r', 0, 0),
                             pieces[status].startsWith("REC READ"));
    return true;
}

bool MySms::deletesms(int index) {
    // Asks for the whole reply, because the stripped form lacks the status line that
    // is_confirmation looks for.
    return is_confirmation(sendreceivedata("AT+CMGD=" + QString::number(index), Reply::Whole));
}

void MySms::announce_arrival() {
    // readyRead comes during a command too; taking the bytes here would rob sendreceivedata of its
    // reply.
    if (in_dialogue_ || port_->bytesAvailable() == 0)
        return;
    mybuffer_ = QString::fromLatin1(port_->readAll());
    if (mybuffer_.trimmed().isEmpty() || mybuffer_.contains("ERROR"))
        return;

    enum { sender = 1, stamp = 3, text = 4 }; // +CMT: "sender",,"stamp" text
    const QStringList pieces = mybuffer_.split('"');
    // Uses value() and not [], because a bare "RING" has no quoted fields; such a call leaves
    // received_ with empty ones.
    received_ = received_sms(pieces.value(sender), pieces.value(stamp), pieces.value(text).trimmed(), false);

    Message notice{.text = "Incoming Call..!",
                   .icon = Icon::information,
                   .title = "Incoming Call Received !!",
                   .timeout = 5s};
    if (!mybuffer_.contains("RING")) {
        notice.title = "Incoming SMS Received !!";
        notice.text = QString("Sender : %1\nDate : %2\nTime : %3\nMessage : %4\n")
                          .arg(received_.pengirim, received_.tglkirim, received_.jamkirim, received_.pesan);
    }
    prompter_.show(notice);
}

} // namespace messaging
