#pragma once

#include "billprint/engine/bill_print.h"

namespace billprint {

/// What a host asks of a run.
struct RunRequest {
    PrintType type = PrintType::TextPrinter;
    int ticked = 0; ///< the documents ticked in the host's list; 0 prints its current one alone
    int copies = 1;
    bool preview = false;
    QString pages;           ///< the range asked for; empty for all
    bool with_total = false; ///< the last sale prints the total of all bills
    bool together = false;   ///< the documents are printed one after the other on the same output
    int with_adjustment = 0;
    QString session_number;
};

/// Prints the documents in one run: each in the format of its document code, all into one output. Returns
/// take their code once, from the first of them.
void print_documents(BillPrint& engine, Prompter& prompter, const std::vector<Document>& documents,
                     const RunRequest& request);

/// The document code whose format prints a document.
QString code_of(const Document& document);

} // namespace billprint
