#pragma once

#include "dues/outstanding/outstanding.h"
#include "dues/outstanding/summary.h"
#include "platform/printout.h"

namespace outstanding {

/// The two layouts: a line a bill, or a customer's dues run together.
enum class PrintStyle { Style1, Style2 };

/// What an outstanding print is made of.
struct PrintRequest {
    bool suppliers = false;
    bool several = false;
    bool due_dates = false; ///< the due-date column
    std::array<int, 4> limits{};
    PrintStyle style = PrintStyle::Style1;
    // Style1
    bool period_detail = false;
    bool with_cheque = false;
    // Style2
    bool with_bill_no = false;
    bool with_date = false;
    bool with_total = false;
    bool with_blank_column = false;
    // Headings
    QString as_on;          ///< as typed
    QString subtitle;       ///< "For Bill Date After 30 Days", or empty
    QString city_choice;    ///< "All City", a place, or empty
    QString party_name;     ///< of a one-party print
    int top_margin = 0;     ///< empty lines above the firm's name
    bool full_page = false; ///< a text print fills its last page
};

/// The width in characters of the layout, for the print panel's proposals.
int print_width(const PrintRequest& request);

/// Lays the outstanding out: Style1 from `rows` as the grid shows them, Style2 from all its rows.
void print_outstanding(platform::Printout& out, const PrintRequest& request,
                       const std::vector<OutstandingRow>& rows);

/// What the party summary hands to the report layout: its headings, its column heading and its lines.
struct SummaryPrint {
    QString heading;   ///< the title
    QString qualifier; ///< "Summary"
    QString as_on;     ///< "As on :" and the date as typed
    QString columns;
    int width = 0; ///< of the rules
    QStringList lines;
};

SummaryPrint summary_print(const PrintRequest& request, const std::vector<SummaryRow>& summary);

} // namespace outstanding
