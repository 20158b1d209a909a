/*
 * Prices a quotation by walking its five fixed sets of description, quantity and rate in step.
 */
#include "billprint/engine/document.h"

namespace billprint {

Decimal quotation_line_amount(Decimal quantity, Decimal rate) {
    // A quantity of 0 at 250 gives 250, and 3 gives 750.
    return (quantity.is_zero() ? Decimal(1) : quantity) * rate;
}

Decimal quotation_total(const rows::Quotation& row) {
    const QString descriptions[] = {row.cmnt1, row.cmnt2, row.cmnt3, row.cmnt4, row.cmnt5};
    const Decimal quantities[] = {row.qnt1, row.qnt2, row.qnt3, row.qnt4, row.qnt5};
    const Decimal rates[] = {row.price1, row.price2, row.price3, row.price4, row.price5};
    Decimal total;
    // A description of spaces alone drops its line, even when a rate is given.
    for (int index = 0; index < 5; ++index)
        if (!descriptions[index].trimmed().isEmpty())
            total += quotation_line_amount(quantities[index], rates[index]);
    return total;
}

} // namespace billprint
