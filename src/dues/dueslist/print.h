#pragma once

#include "dues/dueslist/dues.h"
#include "platform/printout.h"

namespace dues {

/// The two layouts of the detail: each party's dues run together on wrapped lines, or a line for each bill.
enum class PrintStyle { Style1, Style2 };

/// The choices of the print window.
struct DuesPrintOptions {
    bool summary = false;
    PrintStyle style = PrintStyle::Style1;
    bool with_bill_no = true;   ///< Style1
    bool with_total = true;     ///< Style1
    bool with_over_days = true; ///< both styles
    bool with_due_date = true;  ///< Style2
    bool with_balance = true;   ///< Style2
};

/// What heads every page besides the firm.
struct DuesPrintTitles {
    bool suppliers = false;
    QDate as_on{}; ///< the first date of the criteria, which the heading calls "As on" in period mode too
};

/// The width in characters that a print takes, by which its pitch and font are proposed.
int print_width(const Dues& dues, const DuesPrintOptions& options);

/// Lays out the detail in either style, or the summary, with the closing lines. Text pages hold 72 lines.
void print_dues(platform::Printout& out, const Dues& dues, const DuesPrintOptions& options,
                const DuesPrintTitles& titles);

} // namespace dues
