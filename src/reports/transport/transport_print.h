#pragma once

#include "reports/transport/transport_report.h"
#include "session/report_columns.h"

namespace db {
class Connection;
}
namespace platform {
class Printout;
struct Workbook;
} // namespace platform
struct YearSettings;

namespace reports::transport {

/// The name under which the company keeps the report's columns.
inline constexpr char columns_program[] = "TRANSPORT REPORT";

/// The report's print columns with the company's order and ticks; a company that has none is given the
/// report's own.
ReportColumns report_columns(db::Connection& db);

/// The columns that the print list offers: the product code, the vehicle and the cases only where the
/// company records them.
ReportColumns offered_columns(const ReportColumns& columns, const YearSettings& settings);

/// The characters that a printed line of the ticked columns takes.
int line_width(const ReportColumns& columns);

/// What stands above the columns.
struct PrintHeading {
    Kind kind = Kind::Purchases;
    QString heading; ///< "Transporter Report" when empty
    QString period;  ///< "From :" and the from-date "  To :" and the to-date, as the boxes show them
};

/// The rows as the list shows them, in the ticked columns: the firm heading, the heading and the period,
/// the column heading between rules, the rows with a page break where a text page is full, and the total
/// line. The count, freight and value of the total line are summed only while the T.R. number, freight
/// and value columns are printed.
void print_report(platform::Printout& out, const std::vector<TransportRow>& rows,
                  const ReportColumns& columns, const PrintHeading& heading);

/// The sheet of every row in the order in which it was read (`stored`), with the total freight and value.
platform::Workbook detail_workbook(const std::vector<TransportRow>& rows, const QString& period);
/// The sheet of the day-wise summary, with the total freight and cases.
platform::Workbook summary_workbook(const std::vector<DayRow>& days, const QString& period);

} // namespace reports::transport
