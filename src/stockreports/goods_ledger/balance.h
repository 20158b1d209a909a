#pragma once

#include "stockreports/goods_ledger/movement.h"

#include <functional>

namespace goods_ledger {

/// Which rows a view lists; an empty test lists all.
using InView = std::function<bool(const Movement&)>;

/// The figures of the band under the ledger.
struct Totals {
    Decimal balance, opening, opening_value, receipt, receipt_value, sold, estimate_sold, sale_value, issued;
};

/// Puts the rows into date order, writes the running balance into each row in view that counts, and sums the
/// band's figures over the rows in view.
Totals get_bal(std::vector<Movement>& rows, const InView& in_view = {});

/// The band's figures as it writes them.
struct BandTexts {
    QString opening, opening_value, receipt, receipt_value, sold, estimate, sale_value, issued, balance;
};
BandTexts band_texts(const Totals& totals);

/// A band quantity: two decimals when it has a fraction, whole otherwise; asterisks beyond `digits` places.
QString band_quantity(Decimal quantity, int digits);

} // namespace goods_ledger
