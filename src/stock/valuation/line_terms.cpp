/*
 * Maps the stored text of a calculation code to CalcCode, trimming first: " B " is B, "AB" is
 * Other.
 */
#include "stock/valuation/line_terms.h"

namespace stock {

CalcCode calc_code(const QString& calcode) {
    const QString code = calcode.trimmed();
    if (code.isEmpty())
        return CalcCode::Blank;
    if (code.size() == 1 && code[0] >= 'A' && code[0] <= 'D')
        return static_cast<CalcCode>(code[0].toLatin1());
    return CalcCode::Other;
}

} // namespace stock
