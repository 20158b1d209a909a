#pragma once

#include <QString>
#include <QStringList>

/// Short messages in the PDU layout of 3GPP TS 23.040, as upper-case hexadecimal text.
namespace messaging {

/// How the characters of a message are coded; the values are their sizes in bits.
enum class BitSize { Seven = 7, Eight = 8, Sixteen = 16 };

/// Whether user data begins with its length.
enum class Length { Leading, Omitted };

/// What the length of an address field counts.
enum class AddressLength { Digits, Octets };

/// The most that one 7-bit message holds.
inline constexpr int single_sms_length = 160;

/// The trimmed text packed as septets. A character without a 7-bit code becomes "?".
QString text2pdu(const QString& text, Length length = Length::Leading);
/// The trimmed text, an octet a character. A character outside Latin-1 becomes "?".
QString text2pdu8(const QString& text, Length length = Length::Leading);
/// The trimmed text as UCS-2, without a length.
QString text2pdu16(const QString& text);
/// The address field of a phone number: length, type, and the digits swapped in pairs.
QString semi_octet(const QString& number, AddressLength length = AddressLength::Octets);

/// One whole message. A `flash` message is shown at once by the receiving phone.
QString single_pdu(const QString& number, const QString& text, BitSize size, bool flash);
/// A long text as concatenated 7-bit parts, which the receiver joins by their common `reference`.
QStringList long_pdus(const QString& number, const QString& text, int reference, bool flash);

/// "0x" and eight hexadecimal digits.
QString dec2hex(quint32 number);
/// Reads hexadecimal digits, with or without "0x".
quint32 hex2dec(const QString& text);
/// The number's digits in base 2.
QString dec2bin(quint32 number);
/// Reads digits in base 2.
quint32 bin2dec(const QString& text);
/// The colour number of red, green and blue.
int rgb2dec(int red, int green, int blue);
/// A colour number's red, green and blue, as in "128, 128, 128".
QString dec2rgb(int colour);

} // namespace messaging
