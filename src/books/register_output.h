#pragma once

#include "books/cash_received_register.h"
#include "platform/workbook.h"

namespace books {

/// A register as lines of print under one column heading; a day's or the period's total is marked.
struct RegisterPrint {
    QString qualifier; ///< "Summary" for a print by party
    QString columns;
    int width = 0; ///< of the rules
    struct Line {
        QString text;
        bool is_total = false;
    };
    std::vector<Line> lines;
};

/// The rows of the cash paid register as shown, then a rule and the period's total.
RegisterPrint cash_paid_print(const std::vector<RegisterRow>& shown, bool by_party, Decimal total);

/// The parties of the cash paid register as shown, with their count and sum.
platform::Workbook cash_paid_workbook(const YearSettings& company, const std::vector<RegisterRow>& parties);

/// The views of the cash received register.
enum class ReceivedView { ByDate, ByParty, ByDay };

/// The rows of the cash received register as shown, then a rule and the period's total.
RegisterPrint cash_received_print(const std::vector<RegisterRow>& shown, ReceivedView view, Decimal total);

/// The cash received register by date (every party row of the period) or by party (the parties shown).
platform::Workbook cash_received_workbook(const YearSettings& company, const std::vector<RegisterRow>& rows,
                                          ReceivedView view, Period period);

} // namespace books
