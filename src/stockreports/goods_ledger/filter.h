#pragma once

#include "stockreports/goods_ledger/balance.h"

#include <set>

namespace goods_ledger {

/// The conditions of the ledger filter. Typed values are compared as data.
struct Filter {
    int ledcode = 0;    ///< 0: any party
    QString ledname;    ///< of that party, for the description
    QString batch;      ///< exactly this batch, on its first 12 characters
    QString batch_part; ///< batches that hold this text, letters as typed
    Decimal mrp;        ///< 0: any
    QDate from, to;     ///< both null: any date
    QString nature;     ///< empty or "All": any; "Sale&Purchase": both kinds

    bool has_party() const { return ledcode != 0; }
    /// Whether a batch, part-of-batch or MRP condition is set.
    bool names_batches() const { return !batch.isEmpty() || !batch_part.isEmpty() || mrp != 0; }
    bool has_dates() const { return from.isValid() || to.isValid(); }
    bool has_nature() const;
    bool is_empty() const;
    /// The period that the filter covers within the year.
    Period period(Period year) const {
        return {from.isValid() ? from : year.from, to.isValid() ? to : year.to};
    }
    /// "Party ASHA, 01/05/25 To 31/05/25, Batch B1, MRP 50": the description under the grid.
    QString description(Period year) const;
};

/// Whether goods of this batch number and MRP meet the batch, part-of-batch and MRP conditions.
bool meets_batch(const QString& batch, Decimal mrp, const Filter& filter);

/// Whether a row meets every condition; a filter's opening row always does. A row that drew on batches of
/// other numbers or MRPs meets the batch and MRP conditions where any batch it drew on does.
bool passes(const Movement& row, const Filter& filter, Period year);

/// Shows each row that drew on batches of other numbers or MRPs with what it moved on the batches that the
/// filter's batch and MRP conditions keep, under the first of them; with no such condition, as it was built.
/// The godown moves in `uncounted`, which the openings do not count, count nothing.
void show_shares(std::vector<Movement>& rows, const Filter& filter,
                 const std::set<GodownMove>& uncounted = {});

/// Whether a report makes openings for a filter at all.
bool takes_openings(ReportType type);

/// Applies a filter to a built ledger: drops the undated rows and those before the year (the old openings
/// with them), and adds the openings of each batch as on the filter's first day where the report and the
/// conditions call for them. Reads one snapshot. `built`, the rows as the run built them (or their undated
/// ones alone, but for a free goods ledger), spares a free goods ledger another build for its openings, which
/// are the balances of those rows, and gives every other ledger the undated rows that open as rows of their
/// own, which a filter before this one dropped.
void ledger_filter(const Year& year, const Request& request, bool vehicle, const Filter& filter,
                   std::vector<Movement>& rows, const std::vector<Movement>* built = nullptr);

/// The batches that an item's purchase, sale and return lines of the year's side name, each once, in order,
/// blanks left out: what the filter offers.
std::vector<QString> item_batches(const Year& year, int item_code);

/// The MRPs of those lines, each once, in order.
std::vector<Decimal> item_mrps(const Year& year, int item_code);

/// A party that the filter offers: its name as listed and its code.
struct FilterParty {
    QString name;
    int ledcode = 0;
    bool operator==(const FilterParty&) const = default;
    bool operator<(const FilterParty& other) const {
        return name != other.name ? name < other.name : ledcode < other.ledcode;
    }
};

/// The parties of a built ledger's rows, each name and code once, in order of name: what the filter offers. A
/// counter bill that names no customer is listed as "Cash Sale", the sales statement's name for it.
std::vector<FilterParty> filter_parties(const std::vector<Movement>& rows);

/// Which of the godown moves `asked` the openings do not count, because an end of theirs is not counted in
/// the run (another branch's batch, or one that the side does not hold), and so no row does.
struct MovesAsked {
    std::vector<GodownMove> asked;
    std::set<GodownMove> uncounted;
};

/// The openings of each batch on the filter's first day, as rows of the ledger.
std::vector<Movement> get_batchwise_os(const Year& year, const Request& request, bool vehicle,
                                       const Filter& filter, const std::vector<Movement>* built = nullptr,
                                       MovesAsked* moves = nullptr);

} // namespace goods_ledger
