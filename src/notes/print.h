#pragma once

#include "core/decimal.h"

#include <QString>

namespace platform {
class Printout;
}
struct Year;

namespace notes {

/// The label of a month by its two digits, "06" giving "June"; anything else gives an empty text.
QString conv_month(const QString& month);

/// The rate of a tax line as it is printed: four places and a per cent sign, with one decimal unless it is
/// whole ("  18%", " 2.5%").
QString printed_rate(Decimal rate);

/// A stored note as a one-page letter to its party: the firm's heading, the nature, reference and date, the
/// party, the against account or the TCS or TDS that it covers, the remark, its amounts and taxes with their
/// total in figures and words, the TDS invoices and the signature. Add/less and TCS are not printed. The
/// note, its party and the firm are read through `year`, the year that holds it. Throws `Failure` when the
/// note is gone.
void note_print(platform::Printout& out, const Year& year, int return_no);

} // namespace notes
