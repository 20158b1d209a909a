#pragma once

// What a goods ledger window was asked for and what it shows. Prints and exports start from these.

#include "stockreports/goods_ledger/criteria_list.h"
#include "stockreports/goods_ledger/filter.h"
#include "stockreports/goods_ledger/output.h"

namespace goods_ledger {

/// A run of a report and the part of it in view.
struct Run {
    Request request;
    ListRow chosen;         ///< the criteria row: item, company, category or party
    int stock_decimals = 1; ///< of the quantities shown
    bool vehicle = false;   ///< the item's rows carry engine and chassis numbers
    std::vector<Movement> rows;
    /// A free goods ledger's rows as built, whose balances give the openings of every filter; of any other
    /// ledger the undated rows as built, which the first filter drops, and among which stand the corrections
    /// of stock that found no batch, which open every filter as rows of their own.
    std::vector<Movement> built;
    std::vector<PartySummary> summary;
    std::vector<RegisterRow> registers;
    std::vector<TrackingRow> tracking;
    std::vector<FreeLedgerRow> free_ledger;
    Filter filter;
    Totals totals;

    /// Whether the grid, the find, the day summary and the balance see a row.
    bool in_view(const Movement& row, Period year) const { return passes(row, filter, year); }
    /// The rows in view, in their order.
    std::vector<Movement> rows_in_view(Period year) const;
    /// Whether the window shows the run, though it may have no rows.
    bool is_shown_empty() const;
};

/// Builds what Continue shows: the movements and the report's own table, then the first, empty filter with
/// the openings as on the first day of the year and the running balance. Reads the year's snapshot; a
/// refused statement throws, and there is no run.
Run run_report(const Year& year, const Request& request, const ListRow& chosen, int stock_decimals);

/// Applies new conditions: openings afresh, then the running balance over the rows in view.
void apply_filter(const Year& year, Run& run, const Filter& filter);

/// What the headings say that the report is about; the first page of a print names an item's pack size too.
QString particular_of(const Run& run, const YearSettings& settings, bool with_pack_size = true);

/// How the workbook of a ledger names what it is about: "CODE (Name)" or "Name (pack size)"; a party by its
/// name alone.
QString sheet_name_of(const Run& run, const YearSettings& settings);

/// A workbook of the report in view and the name of its file.
struct Sheet {
    platform::Workbook book;
    QString file;
};

/// The workbook that Export makes of the run. A ledger, register, free ledger or party report lists the rows
/// in view, as the grid and the print do: under a date, batch or MRP condition the openings that the
/// condition made stand for the rows before them, so that the balances and totals are those of the rows
/// listed. The prescription register and the category report list every row of the run.
Sheet workbook_of(const Run& run, const YearSettings& settings);

/// The report in view, for printing and exports.
ShownReport shown_report(const Run& run, const YearSettings& settings,
                         const std::vector<Movement>& rows_in_view,
                         const std::vector<DaySummaryRow>* day_summary);

} // namespace goods_ledger
