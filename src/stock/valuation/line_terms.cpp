#include "stock/valuation/line_terms.h"

#include "core/text.h"

namespace stock {
namespace {

Deal deal_of(Decimal paid, Decimal free) { return paid + free == 0 ? Deal{} : Deal{paid, free, true}; }

} // namespace

Deal Deal::when_deal_is_written(const QString& free, const QString& deal) {
    return is_blank(deal) ? Deal{} : deal_of(leading_number(free), leading_number(deal));
}

Deal Deal::when_both_are_given(const QString& free, const QString& deal) {
    const Decimal paid = leading_number(free);
    const Decimal given = leading_number(deal);
    return paid == 0 || given == 0 ? Deal{} : deal_of(paid, given);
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

CaseSize CaseSize::from_text(const QString& casesize) {
    if (is_blank(casesize))
        return {};
    const auto slash = casesize.indexOf('/');
    return {leading_number(casesize),
            slash < 0 ? Decimal{1} : or_one(leading_number(casesize.mid(slash + 1)))};
}

CalcCode calc_code(const QString& calcode) {
    const QString code = calcode.trimmed();
    if (code.isEmpty())
        return CalcCode::Blank;
    if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'D')
        return static_cast<CalcCode>(code[0].toLatin1());
    return CalcCode::Other;
}

Decimal divided_or_zero(Decimal amount, Decimal divisor) {
    return divisor == 0 ? Decimal{} : amount / divisor;
}

} // namespace stock
