/*
 * Turns a quantity and its free goods into a short ratio by scaling both terms to clear a quarter
 * or half, then dividing out common primes.
 */
#include "lookups/deal.h"

#include "core/picture.h"
#include "core/text.h"

namespace lookups {
namespace {

constexpr int term_width = 8;
constexpr int term_decimals = 3;

/// What clears a half or a quarter from either term; only the first that fits is used.
int scale_for(Decimal a, Decimal b) {
    for (const auto& [fraction, scale] : {std::pair{0.25_d, 4}, {0.5_d, 2}, {0.75_d, 4}}) {
        if (a % 1 == fraction || b % 1 == fraction)
            return scale;
    }
    return 1;
}

QString term_text(Decimal term) {
    const auto fitted = Decimal::parse(fixed_width(term, term_width, term_decimals).trimmed().toStdString());
    return fitted.value_or(term.round()).text();
}

} // namespace

QString deal_chk(Decimal quantity, const QString& free) {
    Decimal given = leading_number(free);
    // This return also keeps the reduction below finite: with both terms zero, its inner loop
    // would never end.
    if (given.is_zero())
        return {};
    const int scale = scale_for(quantity, given);
    quantity *= scale;
    given *= scale;
    // Larger common primes stay: 46 with 23 free remains "46+23", while 12.5 with 1 free becomes
    // "25+2".
    for (const int factor : {2, 3, 5, 7, 11, 13, 17, 19}) {
        while ((quantity % factor).is_zero() && (given % factor).is_zero()) {
            quantity /= factor;
            given /= factor;
        }
    }
    return term_text(quantity) + '+' + term_text(given);
}

} // namespace lookups
