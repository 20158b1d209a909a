#pragma once

#include "messaging/modem/pdu.h"

#include <QObject>
#include <QString>

#include <chrono>

class Prompter;
class QSerialPort;

namespace messaging {

/// A message that the modem held or announced.
struct ReceivedSms {
    QString pengirim = " "; ///< sender
    QString tglkirim = " "; ///< date, as yy/MM/dd
    QString jamkirim = " "; ///< time, as hh:mm:ss
    QString pesan = " ";    ///< text
    bool udahdibaca = true; ///< it had been read before

    bool operator==(const ReceivedSms&) const = default;
};

/// A GSM phone or modem on a serial port, driven by the AT commands of 3GPP TS 27.005 and TS 27.007.
/// Between commands it announces incoming messages and calls to the user.
class MySms : public QObject {
public:
    /// The two forms of the library.
    enum class Edition {
        SmsLib,   ///< text or PDU mode; leaves the modem's own settings alone
        MySmsLib, ///< text mode only, to which it sets the modem on opening
    };
    /// The modem's message format.
    enum class Mode { Pdu, Text };
    /// Whether a reply loses the echo of the command and the status line.
    enum class Reply { Stripped, Whole };

    explicit MySms(Prompter& prompter, Edition edition = Edition::SmsLib, QObject* parent = nullptr);

    const Edition edition;
    int commport;                      ///< port 1 is /dev/ttyS0
    QString device;                    ///< when set, the port's device, as for a USB modem
    QString settings = "115200,N,8,1"; ///< speed, parity, data bits, stop bits
    std::chrono::milliseconds ntimeout = std::chrono::seconds(10); ///< the longest wait for a reply
    Mode mode;
    BitSize bit_size = BitSize::Seven;
    bool longsms = false;      ///< in PDU mode a text above 160 characters goes as concatenated parts
    bool sms_autoopen = false; ///< in PDU mode the receiving phone shows the message at once

    bool portopen() const;
    /// Opens or closes the port. Throws when it cannot be opened.
    void set_portopen(bool open);

    /// Sends a command and gives what arrived up to its prompt or status, or until the time-out.
    QString sendreceivedata(const QString& command, Reply form = Reply::Stripped);

    /// The phone's serial number.
    QString imeiinfo();
    QString modelinfo();
    QString manufacturerinfo();
    QString firmwareinfo();
    /// The signal quality line, with its line breaks.
    QString networkfieldstrength();

    /// True only when the modem confirmed every part of the message.
    bool sendsms(const QString& number, const QString& text);
    /// Reads the stored message at `index` into `received()`; false for an empty slot.
    bool readsms(int index);
    /// True when the modem confirmed the deletion.
    bool deletesms(int index);

    /// The last message read or announced.
    const ReceivedSms& received() const { return received_; }
    /// What the modem last sent unasked.
    const QString& mybuffer() const { return mybuffer_; }

private:
    bool submit(const QString& destination, const QString& body);
    void announce_arrival();

    Prompter& prompter_;
    QSerialPort* port_;
    bool in_dialogue_ = false;
    ReceivedSms received_;
    QString mybuffer_ = " ";
};

} // namespace messaging
