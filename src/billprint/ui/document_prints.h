#pragma once

#include "billprint/context.h"

#include <optional>
#include <vector>

class QWidget;
class Session;

namespace billprint {

/// How the user wants documents printed.
struct PrintChoices {
    PrintType type = PrintType::TextPrinter;
    bool preview = false;
    int copies = 1;
    QString pages;
};

/// Asks for the output, preview, copies and pages; nothing when dismissed.
std::optional<PrintChoices> ask_print_choices(Session& session, QWidget* over);

/// Prints the documents through the whole engine as chosen, each in the format of its document code. False
/// when a read failed, having said so.
bool print_chosen(Session& session, QWidget* over, const std::vector<Document>& documents,
                  const PrintChoices& choices);

/// Asks for the output, preview, copies and pages, then prints the documents through the whole engine, each
/// in the format of its document code. False when the user dismissed the question or a read failed, having
/// said so.
bool print_with_choices(Session& session, QWidget* over, const std::vector<Document>& documents);

/// Prints a saved receipt of other charges by its voucher number, as the voucher window's Print asks.
void print_other_receipt(Session& session, int vno);

} // namespace billprint
