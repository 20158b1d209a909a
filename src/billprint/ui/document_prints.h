#pragma once

#include "billprint/engine/print_run.h"

#include <optional>
#include <vector>

class QWidget;
class Session;

namespace billprint {

class BillValues;
class CopyComposer;

/// What the print question offers besides the output, preview, copies and pages.
struct PrintOffers {
    bool adjustment = false; ///< sale bills: "With Adjustment"
    bool several = false;    ///< several documents: "Print Together", and for sale bills "Total of All Bills"
    const RunRequest* last = nullptr; ///< the output, preview and copies that the question starts from
};

/// Asks for the output, preview, copies and pages, and what else `offers` holds; nothing when dismissed.
/// What was not offered stays unasked in the answer.
std::optional<RunRequest> ask_print_choices(Session& session, QWidget* over, PrintOffers offers = {});

/// Prints the documents of `year` through the given values and composer as chosen, each in the format of its
/// document code. False when a read failed, having said so.
bool print_through(Session& session, QWidget* over, const Year& year, BillValues& values,
                   CopyComposer& composer, const std::vector<Document>& documents, const RunRequest& choices);

/// Prints the documents through the whole engine as chosen, each in the format of its document code. False
/// when a read failed, having said so.
bool print_chosen(Session& session, QWidget* over, const std::vector<Document>& documents,
                  const RunRequest& choices);

/// Asks for the output, preview, copies and pages, then prints the documents through the whole engine, each
/// in the format of its document code. False when the user dismissed the question or a read failed, having
/// said so.
bool print_with_choices(Session& session, QWidget* over, const std::vector<Document>& documents);

/// Prints a saved receipt of other charges by its voucher number, as the voucher window's Print asks.
void print_other_receipt(Session& session, int vno);

} // namespace billprint
