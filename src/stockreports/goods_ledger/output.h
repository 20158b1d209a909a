#pragma once

#include "core/picture.h"
#include "platform/printout.h"
#include "platform/workbook.h"
#include "session/report_columns.h"
#include "stockreports/goods_ledger/balance.h"
#include "stockreports/goods_ledger/build.h"
#include "stockreports/goods_ledger/registers.h"
#include "stockreports/goods_ledger/statistics.h"
#include "stockreports/goods_ledger/tracking.h"

/// What a goods ledger prints and exports, composed without widgets.
namespace goods_ledger {

/// The name under which the registry and the printable columns know a report.
QString prog_name(ReportType type);
/// The heading of the window's screens.
QString window_title(ReportType type);
/// The title of the printed report.
QString report_title(ReportType type);

/// The columns that a company without any of its own prints, with their captions and widths.
ReportColumns default_columns(ReportType type);

/// The report as it stands on the screen.
struct ShownReport {
    ReportType type = ReportType::GoodsLedger;
    Period period;            ///< of the filter, or the year
    QString particular;       ///< what the report is about: the item, party, company or category
    QString later_particular; ///< the same as the heading of later text pages names it, without a pack size
    int stock_decimals = 1;
    bool nature_filter = false;
    /// The rows are one party's, with no opening: they reach no stock balance.
    bool party_filter = false;
    /// The list's first column is not printed, so a bar stands before the first printed one too.
    bool bar_before_first = false;
    const std::vector<Movement>* rows = nullptr;             ///< in view, in display order
    const std::vector<DaySummaryRow>* day_summary = nullptr; ///< when the day summary is in view
    const std::vector<RegisterRow>* registers = nullptr;
    const std::vector<TrackingRow>* tracking = nullptr;
    const std::vector<FreeLedgerRow>* free_ledger = nullptr;
    Totals totals;
};

/// Lays the report out in the ticked columns: firm heading, title, what it is about and the period, the
/// lines, a closing rule and the totals.
void print_ledger(platform::Printout& out, const ShownReport& shown, const platform::PrintColumns& columns);

/// The keys of columns whose figures stand on the right.
QStringList figure_columns();

/// Whether the day summary prints a column of that key: a day has a date, a nature, quantities, a balance and
/// an amount, and no document, batch or party.
bool in_day_summary(const QString& key);

/// The workbook of a goods ledger, register, free ledger or party report.
platform::Workbook goods_ledger_workbook(const YearSettings& settings, const ShownReport& shown,
                                         const std::vector<PartySummary>& summary, const QString& item_name,
                                         bool shows_batch, bool shows_expiry, bool vehicle);
/// The workbook of the prescription register or the category report.
platform::Workbook category_workbook(const ShownReport& shown, SalePurchase choice, const QString& category);

/// A number in a column of `width`: leading blanks may go, and what still does not fit becomes asterisks.
QString fitted_number(const QString& text, int width);

/// The picture of stock quantities with that many decimals.
Picture quantity_picture(int decimals);

} // namespace goods_ledger
