#include "messaging/modem/pdu.h"

namespace messaging {
namespace {

constexpr auto stored_service_centre = "00";
constexpr auto submit_with_validity = "11";
constexpr auto submit_with_header = "41";
constexpr auto reference_by_phone = "00";
constexpr auto plain_protocol = "00";
constexpr auto valid_four_days = "AA";
constexpr auto international_number = "91";
constexpr auto local_number = "81";

/// The header's length, then the identifier and the length of its concatenation element.
constexpr auto concatenation_header = "050003";
/// The six octets of that header and one fill bit.
constexpr int header_septets = 7;
constexpr int header_fill_bits = 1;
constexpr int part_length = 152;

QString octet(qsizetype value) { return QString("%1").arg(value, 2, 16, QChar('0')).toUpper(); }

QString pack_septets(const QString& text, int fill_bits) {
    QString packed;
    int pending = 0;
    int pending_bits = fill_bits;
    for (const QChar character : text) {
        pending |= (character.unicode() < 0x80 ? character.unicode() : u'?') << pending_bits;
        pending_bits += 7;
        if (pending_bits >= 8) {
            packed += octet(pending & 0xFF);
            pending >>= 8;
            pending_bits -= 8;
        }
    }
    return pending_bits > 0 ? packed + octet(pending) : packed;
}

QString with_length(const QString& data, qsizetype count, Length length) {
    return length == Length::Leading ? octet(count) + data : data;
}

/// Everything up to and including the data coding scheme.
QString pdu_head(const char* first_octet, const QString& number, BitSize size, bool flash) {
    const char* scheme = size == BitSize::Eight     ? (flash ? "F4" : "04")
                         : size == BitSize::Sixteen ? (flash ? "18" : "08")
                                                    : (flash ? "F0" : "00");
    return QString(stored_service_centre) + first_octet + reference_by_phone +
           semi_octet(number, AddressLength::Digits) + plain_protocol + scheme;
}

QString user_data(const QString& text, BitSize size) {
    if (size == BitSize::Sixteen)
        return octet(2 * text.trimmed().size()) + text2pdu16(text);
    return size == BitSize::Eight ? text2pdu8(text) : text2pdu(text);
}

} // namespace

QString text2pdu(const QString& text, Length length) {
    const QString trimmed = text.trimmed();
    return with_length(pack_septets(trimmed, 0), trimmed.size(), length);
}

QString text2pdu8(const QString& text, Length length) {
    const QByteArray bytes = text.trimmed().toLatin1();
    return with_length(bytes.toHex().toUpper(), bytes.size(), length);
}

QString text2pdu16(const QString& text) {
    QString data;
    for (const QChar character : text.trimmed())
        data += octet(character.row()) + octet(character.cell());
    return data;
}

QString semi_octet(const QString& number, AddressLength length) {
    const bool international = number.startsWith('+');
    QString digits = international ? QString(number).remove('+') : number;
    const qsizetype count = digits.size();
    if (count % 2 == 1)
        digits += 'F';
    for (qsizetype i = 0; i < digits.size(); i += 2)
        std::swap(digits[i], digits[i + 1]);
    return octet(length == AddressLength::Digits ? count : digits.size() / 2) +
           (international ? international_number : local_number) + digits;
}

QString single_pdu(const QString& number, const QString& text, BitSize size, bool flash) {
    return pdu_head(submit_with_validity, number, size, flash) + valid_four_days + user_data(text, size);
}

QStringList long_pdus(const QString& number, const QString& text, int reference, bool flash) {
    const qsizetype count = (text.size() + part_length - 1) / part_length;
    QStringList pdus;
    for (qsizetype index = 0; index < count; ++index) {
        const QString part = text.mid(index * part_length, part_length);
        pdus << pdu_head(submit_with_header, number, BitSize::Seven, flash) +
                    octet(header_septets + part.size()) + concatenation_header + octet(reference) +
                    octet(count) + octet(index + 1) + pack_septets(part, header_fill_bits);
    }
    return pdus;
}

QString dec2hex(quint32 number) {
    return "0x" + QString::number(number, 16).toUpper().rightJustified(8, '0');
}

quint32 hex2dec(const QString& text) { return text.toUInt(nullptr, 16); }

QString dec2bin(quint32 number) { return QString::number(number, 2); }

quint32 bin2dec(const QString& text) { return text.toUInt(nullptr, 2); }

int rgb2dec(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

QString dec2rgb(int colour) {
    return QString("%1, %2, %3").arg(colour % 256).arg(colour / 256 % 256, 3).arg(colour / 65536, 3);
}

} // namespace messaging
