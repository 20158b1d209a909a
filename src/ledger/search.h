#pragma once

#include "ledger/row.h"

#include <functional>
#include <optional>
#include <span>

namespace ledger {

/// What a search is looking for.
using RowTest = std::function<bool(const Row&)>;

/// The rows of that day.
RowTest dated(QDate day);
/// The rows whose particulars begin so, case ignored.
RowTest beginning_with(const QString& text);
/// The debits of that amount; when the rows hold none, such credits; failing those, such debit balances.
RowTest amounting_to(Decimal amount, std::span<const Row* const> rows);

/// The place of the next row after `after` that passes, going on from the top after the last. A new search
/// starts after -1.
std::optional<int> find_next(std::span<const Row* const> rows, const RowTest& test, int after);

} // namespace ledger
