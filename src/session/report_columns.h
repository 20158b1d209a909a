#pragma once

#include "platform/listing.h"
#include "platform/print_setup.h"

namespace db {
class Connection;
}

/// A column that a report can print, as the company keeps it in `RPT_FLD_ORDER`.
struct ReportColumn {
    QString fldname;     ///< what it shows
    QString caption;     ///< in the dialog's list
    QString prn_caption; ///< on paper
    int prn_width = 0;
    bool print_this = true;
    int dec_width = 0;   ///< decimals of a quantity
    QString dvalue = {}; ///< the view that it belongs to, for reports with several
    int fldid = 0;       ///< 0 for a column that is not kept, such as a month
};
using ReportColumns = std::vector<ReportColumn>;

/// The columns of the report `prog_name` in their order. A company that has none yet is given `defaults`.
ReportColumns load_report_columns(db::Connection& db, const QString& prog_name,
                                  const ReportColumns& defaults = {});

/// The columns of one view of the report `prog_name`: those whose `dvalue` is `view_code`, in their order. A
/// view that has none yet is given `defaults`, each under that code.
ReportColumns load_report_columns(db::Connection& db, const QString& prog_name, const QString& view_code,
                                  const ReportColumns& defaults);

/// A month that a month-wise view shows: the field that holds its figures and the text of its column.
struct MonthColumn {
    QString fldname; ///< such as "ZAPR_AMT23"
    QString caption; ///< such as "APR Amt"
};

/// The columns with the month placeholder, a column without a `fldname`, put in its place by a column for
/// each month, with the placeholder's width and order, ticked and not kept (`fldid` 0). Without months the
/// placeholder goes.
ReportColumns with_month_columns(const ReportColumns& columns, const std::vector<MonthColumn>& months);

/// Keeps the order and the ticks.
void save_report_columns(db::Connection& db, const ReportColumns& columns);

/// The value that the report `prog_name` kept for one of its controls, such as "CBOQNTON"; empty for none.
QString load_report_option(db::Connection& db, const QString& prog_name, const QString& control);

/// Keeps such a value, in a row of its own among the report's columns.
void save_report_option(db::Connection& db, const QString& prog_name, const QString& control,
                        const QString& value);

/// Makes the heading ticks the company's defaults. Those for the tax and licence numbers are not kept.
void save_heading_options(db::Connection& db, const platform::HeadingOptions& options);

/// The ticked columns; those whose key is in `right_aligned` hold figures.
platform::PrintColumns printed_columns(const ReportColumns& columns, const QStringList& right_aligned = {});

/// The sum of the ticked columns' widths.
int printed_width(const ReportColumns& columns);
/// The width of a line of the ticked columns, each behind the blank or bar that parts it from the one before.
int printed_line_width(const ReportColumns& columns);
