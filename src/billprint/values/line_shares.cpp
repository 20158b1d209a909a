/*
 * Reads the numbers in case size, free and deal texts, so that line valuers can scale quantities
 * and charge only the paid part of a deal.
 */
#include "billprint/values/line_shares.h"

#include "core/text.h"

namespace billprint {

CaseParts::CaseParts(const QString& text) : a(leading_number(text)), blank(is_blank(text)) {
    const auto slash = text.indexOf('/');
    if (slash >= 0)
        b = or_one(leading_number(text.mid(slash + 1)));
}

Decimal deal_share(const QString& free, const QString& deal) {
    const Decimal charged = leading_number(free), given = leading_number(deal);
    if (charged.is_zero() || given.is_zero())
        return 1;
    // Free "10" and deal "2" give 10 / 12, the share of the quantity that is charged.
    return charged / (charged + given);
}

bool is_deal(const QString& free, const QString& deal) {
    return !leading_number(free).is_zero() && !leading_number(deal).is_zero();
}

Decimal free_on_top(const QString& free, const QString& deal) {
    return leading_number(deal).is_zero() ? leading_number(free) : Decimal();
}

} // namespace billprint
