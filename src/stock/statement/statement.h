#pragma once

#include "session/progress.h"
#include "stock/statement/options.h"
#include "stock/statement/rows.h"

#include <span>
#include <unordered_map>

struct Year;
enum class Side : char;

/// The stock statement: opening stock, the movements of a period and closing stock, by batch and by item.
///
/// It reads one snapshot, writes nothing, and can run inside a caller's transaction. When the server refuses
/// a step it throws a Failure with the server's text and the step's number, and there is no statement.
namespace stock {

struct Statement {
    /// A row for each batch as the reader knows it, and one for each item without any.
    std::vector<StatementRow> batches;
    /// A row for each item.
    std::vector<StatementRow> items;
    /// Each main company followed by its divisions.
    std::vector<CompanyTotal> companies;
    std::vector<ImmovableRow> immovable;
    /// The grand totals of a whole statement. They differ in a trial, which drops items but no batches.
    Figures batches_total, items_total;
};

/// Whether a statement of `options` counts a godown move of the branch `br_code` that drew on `batch` for
/// `arrival`, the batch it made: both as its rows, or null where it holds none.
bool counts_move(const StatementOptions& options, const BatchRow* batch, const BatchRow* arrival,
                 int br_code);

/// How a purchase line read as `p1` is costed on a side: the join that a reading adds after `purch1 p1`, and
/// the expression of each of its cost columns (its flat rate, its taxes and its CST percent). On side B a
/// batch costs what its side-B copy says, as every report of that side reads the copy; goods taken back and
/// goods made by conversion, which have none, cost what the line says.
struct LineCost {
    std::string join;
    bool of_side_b = false;
    /// The expression of the cost column `name` of `purch1` (or of its side-B copy).
    std::string column(const std::string& name) const;
};
LineCost line_cost(Side side);

/// Every purchase line with its quantities and cost, and nothing summed: what a new year carries forward.
std::vector<BatchRow> batch_stock(const Year& year, const StatementOptions& options,
                                  const Progress& progress = {});

/// The branch that received each batch of the items, by its key, as the statement of a branch places it: what
/// a write-off of expired goods of an item kept by item may draw on, on saving and in every rebuild alike.
std::unordered_map<int, int> receiving_branches(const Year& year, std::span<const int> items);

/// The batches, items and immovable stock, without header and total rows: for the exception reports.
Statement item_statement(const Year& year, const StatementOptions& options, const Progress& progress = {});

/// The whole statement in display order, with its header and total rows and the company summary. Its
/// immovable stock is that of the last day, beside the closing stock.
Statement stock_statement(const Year& year, const StatementOptions& options, const Progress& progress = {});

} // namespace stock
