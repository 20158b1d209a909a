#pragma once

namespace platform {
class Printout;
}
struct Year;
struct YearSettings;

namespace drafts {

/// The letter that tells a supplier of a payment: the firm's heading, the sum in figures and words, the
/// instrument, the remark, the bills that it settles and the signature. The payment and its splits are read
/// through the connection of its year; the firm is that of `firm`.
void dd_print(platform::Printout& out, const Year& year, int d_rec_no, const YearSettings& firm);

} // namespace drafts
