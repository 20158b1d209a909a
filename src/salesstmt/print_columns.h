#pragma once

#include "salesstmt/criteria.h"
#include "session/report_columns.h"

struct YearSettings;

namespace salesstmt {

struct PrintableView;

/// The columns that a view of a statement offers to print until the company keeps its own: the same under
/// every title, except the invoice summary of purchases and the MRP-wise product summary.
ReportColumns default_print_columns(Mode mode, const QString& view_code);

/// The catalogue's columns of the view, as the print dialog lists them: those that the view's table holds
/// (the serial number, cases and pieces and the sale rate whatever it holds), without the product code and
/// the pack where the company does not use them, and the month placeholder put in place by the view's month
/// columns, ticked.
ReportColumns offered_columns(const ReportColumns& catalogue, const PrintableView& view,
                              const YearSettings& settings);

} // namespace salesstmt
