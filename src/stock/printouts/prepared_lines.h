#pragma once

#include "stock/printouts/layouts.h"
#include "stock/statement/options.h"

struct Year;

/// Turns a statement's rows into what the printouts take.
namespace stock {

/// A line for each row of the batch statement, and one for its grand `total`.
PreparedLines detail_lines(const std::vector<StatementRow>& batches, const Figures& total, QuantityUnit unit);

/// A cell with the closing stock, or the breakage, and its value for each row of the item statement, under a
/// heading for `columns` cells side by side, and the grand `total`.
PreparedLines summary_cells(const std::vector<StatementRow>& items, const Figures& total,
                            const StatementOptions& options, int columns);

/// The item rows under their company or group. They point into `items`.
std::vector<Section> sections_of(const std::vector<StatementRow>& items);

/// The characters in a line of the widest of the three appendices below.
inline constexpr int appendix_width = 79;

/// The period's purchase bills that brought any of `items`.
Appendix chk_purchase(const Year& year, const StatementOptions& options,
                      const std::vector<StatementRow>& items);

/// The batches in stock that have expired by `day`.
Appendix chk_exp(const std::vector<StatementRow>& batches, QDate day);

/// The batches that were found immovable on `day`.
Appendix immv_prod(const std::vector<ImmovableRow>& immovable, QDate day);

} // namespace stock
