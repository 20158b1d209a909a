#pragma once

#include "ledger/ledger.h"

#include <optional>
#include <span>

namespace ledger {

/// The texts under the detail grid. Amounts come padded to their pictures.
struct DetailTotals {
    QString debit{};           ///< empty for nothing
    QString credit{};          ///< empty for nothing
    QString opening_caption{}; ///< empty, like the next, when nothing is brought forward
    QString opening{};
    bool opening_is_debit = false; ///< it stands over the debit column, else over the credit column
    std::optional<QString> balance_caption{}; ///< none for a nil balance, which stands under no caption
    QString balance{};
};

/// The totals of the rows that the detail grid shows. The balance brought forward is taken from the first of
/// them; when it shows none, it is `brought_forward` (debit positive).
DetailTotals calc_total(std::span<const Row* const> shown, Decimal brought_forward = 0);

/// The texts under the month grid.
struct MonthTotals {
    QString debit{};
    QString credit{};
    QString balance{};
};

/// The totals of the opening row and the rows of the months, or of the half-months.
MonthTotals calc_total(const std::vector<MonthRow>& months, DispType shown);

/// The notice of the debits and credits of the rows from the first shown to the current one.
QString show_sum(std::span<const Row* const> shown_up_to_current);

} // namespace ledger
