/*
 * Reads the free and deal texts of a line as a Deal, or as free units outside one. The readings
 * differ in which text they test and whether they test its presence or its number; those that find
 * a deal hand both numbers to deal_of().
 */
#include "core/deal.h"

#include "core/text.h"

namespace {

// Takes the paid units first, the reverse of the callers' `free, deal`. Refusing a sum of 0, as of
// 5 and -5, keeps paid_share() from dividing by zero.
Deal deal_of(Decimal paid, Decimal free) { return paid + free == 0 ? Deal{} : Deal{paid, free, true}; }

} // namespace

Deal Deal::when_deal_is_written(const QString& free, const QString& deal) {
    return is_blank(deal) ? Deal{} : deal_of(leading_number(free), leading_number(deal));
}

Deal Deal::when_both_are_given(const QString& free, const QString& deal) {
    return when_both_are_given(leading_number(free), leading_number(deal));
}

Deal Deal::when_both_are_given(Decimal free, Decimal deal) {
    return free == 0 || deal == 0 ? Deal{} : deal_of(free, deal);
}

Deal Deal::when_deal_is_given(const QString& free, const QString& deal) {
    const Decimal given = leading_number(deal);
    return given == 0 ? Deal{} : deal_of(leading_number(free), given);
}

Deal Deal::when_deal_is_above_0(const QString& free, const QString& deal) {
    // Rounded before the test, so 0.004 counts as 0 and makes no deal.
    const Decimal given = leading_number(deal).round(2);
    return given > 0 ? deal_of(leading_number(free).round(2), given) : Deal{};
}

Deal Deal::from_freedeal(const QString& freedeal) {
    const auto plus = freedeal.indexOf('+');
    if (plus < 0)
        return {};
    return deal_of(leading_number(freedeal.left(plus)), leading_number(freedeal.mid(plus + 1)));
}

Decimal free_on_top(const QString& free, const QString& deal) {
    return is_blank(deal) ? leading_number(free) : Decimal{};
}

Decimal units_per_returned(char qnt_unit, const QString& casesize) {
    const Decimal case_size = leading_number(casesize).round(3);
    return qnt_unit == 'C' && case_size > 0 ? case_size : Decimal{1};
}

Decimal free_on_top(const QString& freedeal) {
    return freedeal.contains('+') ? Decimal{} : leading_number(freedeal);
}

Decimal free_unless_deal_is_given(const QString& free, const QString& deal) {
    // Tests the number, not the text: beside a `deal` of "0" the free units count here, but not in
    // free_on_top().
    return leading_number(deal) == 0 ? leading_number(free) : Decimal{};
}

bool writes_free_and_deal(const QString& free, const QString& deal) {
    return !leading_number(free).is_zero() && !is_blank(deal);
}
