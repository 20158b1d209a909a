#pragma once

#include "billprint/engine/document.h"

class Prompter;
struct Year;

namespace billprint {

struct PrintContext;

/// The bodies of the documents that have no item table: one line for each credited account of an
/// other-charge receipt, each filled line of a quotation, each listed bill of a dues slip or an
/// acknowledgement, and the seven lines of a vehicle's Form 22. Each reads what it lists once for the
/// document, writes through the item columns of the format and adds its amounts to the copy's totals. A read
/// that fails throws, which ends the print.
class DocumentBodies {
public:
    DocumentBodies(const Year& year, Prompter& prompter) : year_(year), prompter_(prompter) {}

    /// A line for each credited account, whose amounts make the final amount (`othrcpt_middle`).
    void other_receipt(PrintContext& context, const ReceiptDocument& receipt);
    /// A line for each of the five quotation lines with a description (`quotation_middle`).
    void quotation(PrintContext& context, const QuotationDocument& quotation);
    /// A line for each bill, with what its returns and notes left of it (`dues_slip_middle`).
    void dues_slip(PrintContext& context, const PartyBillsDocument& bills);
    /// A line for each ticked bill (`ack_middle`).
    void acknowledgement(PrintContext& context, const PartyBillsDocument& bills);
    /// The vehicle's name, chassis and engine numbers and its emission norms (`form22_prn`).
    void form22(PrintContext& context, const SaleDocument& sale);

private:
    const Year& year_;
    Prompter& prompter_;
};

/// The text of a particular in a column of `width`: padded or cut, or with `in_two_lines` cut before its
/// last character with a hyphen, the rest kept for a line of its own (right-aligned in the width, or its
/// first `width` characters).
struct Particular {
    QString text;
    QString continuation;
};
Particular fit_particular(const QString& name, int width, bool in_two_lines);

} // namespace billprint
