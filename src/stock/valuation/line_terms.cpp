#include "stock/valuation/line_terms.h"

#include "core/amounts.h"
#include "core/text.h"

namespace stock {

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

} // namespace stock
