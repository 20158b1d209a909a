#pragma once

#include "billprint/engine/context.h"
#include "billprint/engine/document.h"

#include <vector>

namespace billprint {

/// A row of a copy's table by tax rate: the rate, its taxable value, its two taxes (SGST and CGST, or IGST
/// or VAT alone) and the final amount of its lines.
struct RateRow {
    Decimal rate, taxable, first, second, final_amount;
};

/// An addition to or deduction from a document, with the GST that it carries.
struct OtherCharge {
    char ent_type = '+'; ///< '+' an addition, '-' a deduction
    QString name;        ///< the head's printed name, or its account's name
    Decimal per, amount;
    Decimal sgst_amt, cgst_amt, igst_amt, gst;
};

/// What the totals of a document are completed by besides the print context's sums.
struct FinalTerms {
    Kind kind = Kind::Sale;
    bool gst = false;
    bool out_state = false;
    bool rounded = false;     ///< the header's `ROUNDED`
    bool round_up = false;    ///< `ROUND_STYLE` 'U'
    Decimal cash, cash1;      ///< the header's payments; 0 for documents without them
    Decimal cards;            ///< what a sale of side A was paid by card or other modes
    Decimal rnd_amt;          ///< a purchase's stored round-off
    bool billed_side = false; ///< a side B sale
    bool owed =
        true; ///< a sale that the party's dues take in: neither cancelled, nor a stock issue or a replacement
    bool adds_to_together = false; ///< the last pass of a document's first copy
};

/// Completes the totals of a copy after a pass over its lines: the texts by tax rate, the other charges with
/// their GST joined to the rate rows, the net amount, the dues before the document, the round-off, the
/// amount after adjustments and the dues on it, and, where the terms say, the text of documents printed
/// together.
void complete_totals(PrintContext& context, std::vector<RateRow>& rates,
                     const std::vector<OtherCharge>& charges, const FinalTerms& terms);

} // namespace billprint
