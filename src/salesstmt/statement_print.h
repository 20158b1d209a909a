#pragma once

#include "core/dates.h"
#include "core/decimal.h"
#include "platform/printout.h"
#include "session/report_columns.h"
#include "session/year.h"

namespace salesstmt {

struct PrintableView;

/// A sale bill of the agent statement's bill detail.
struct BillDetailLine {
    QString bill_no;
    QString name, address; ///< of the party, or of the named buyer of a cash sale
    bool cash = false;     ///< a cash bill, whose total stands under "Cash Amount"
    Decimal total;
    Decimal other_add_less; ///< the bill's other charges less its deductions
};

/// The bills of the sale numbers, in their order; a number that names no sale is passed over. One query for
/// each table read.
std::vector<BillDetailLine> read_bill_detail(db::Connection& db, Side side,
                                             const std::vector<int>& order_nos);

/// What a print of a view takes beside the view and the dialog's setup.
struct StatementPrint {
    ReportColumns columns;                  ///< in print order as the dialog left them; the ticked ones print
    int blocks = 1;                         ///< "No.of Column :": records side by side at the product level
    std::vector<BillDetailLine> bills = {}; ///< the agent statement's bill detail
};

/// The width of one record of the ticked columns as the print of the view composes it: each column and the
/// blanks before it, two before a right-aligned cell and before every cell of the summaries. The dialog
/// measures the print by it, so that drawn pages are set small enough for what they print.
int record_width(const PrintableView& view, const ReportColumns& columns);
/// The width of `blocks` records side by side, two characters apart.
int print_width(const PrintableView& view, const ReportColumns& columns, int blocks);

/// Whether the view's print ends with the bill detail: every level of the agent statement's products.
bool has_bill_detail(const PrintableView& view);

/// "Date :" and the day when the period is one day, otherwise "From :" and " To " with its bounds.
QString period_line(const Period& period);

/// Composes the print of the view: the firm's block with the period, the salesmen, the numbered pages of its
/// lines, the total block and, for the agent statement, the bill detail.
void compose_statement(platform::Printout& out, const PrintableView& view, const StatementPrint& print,
                       const YearSettings& settings);

} // namespace salesstmt
