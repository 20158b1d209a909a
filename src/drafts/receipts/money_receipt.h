#pragma once

#include <QString>

namespace platform {
class Printout;
}
struct Year;
struct YearSettings;

namespace drafts {

/// The money receipt given to a party: the firm's heading under "MONEY RECEIPT", the serial and date, the
/// party, the sum in figures and words, the instrument, the remark, the bills that it settles and the
/// signature. The narrow form for a receipt printer leaves the bills out and keeps to the left. The receipt,
/// its party and its splits are read through the connection of its year; the firm is that of `firm`.
void money_receipt(platform::Printout& out, const Year& year, int d_rec_no, const YearSettings& firm,
                   bool narrow);

/// Whether the company prints its receipts in the narrow form.
bool narrow_receipts(const YearSettings& settings);

/// The words of an amount with each word's first letter capital and the rest small.
QString proper_case(const QString& words);

} // namespace drafts
