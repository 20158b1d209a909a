#pragma once

#include "core/amounts.h"
#include "core/decimal.h"

#include <QString>

/// The small readings that every kind of printed line shares: case sizes and the shares of deals.
namespace billprint {

using ::or_one;

/// A quotient that is zero where the divisor is.
inline Decimal share(Decimal dividend, Decimal divisor) {
    return divisor.is_zero() ? Decimal() : dividend / divisor;
}

/// The parts of a case size "a" or "a/b": `a` is 0 when the text holds no number, `b` never 0.
struct CaseParts {
    Decimal a, b = 1;
    bool blank = true;

    explicit CaseParts(const QString& text);
};

/// The charged share of a deal: charged ÷ (charged + free) when both texts hold non-zero numbers, else 1.
Decimal deal_share(const QString& free, const QString& deal);

/// Whether both texts hold non-zero numbers, so that the free goods lie inside the quantity.
bool is_deal(const QString& free, const QString& deal);

/// The free quantity that comes on top of the quantity: the free text's number when the deal's is zero.
Decimal free_on_top(const QString& free, const QString& deal);

} // namespace billprint
