/*
 * Reads a case size from its text and converts packs to cases and back.
 */
#include "core/case_size.h"

#include "core/amounts.h"
#include "core/text.h"

CaseSize CaseSize::from_text(const QString& casesize) {
    if (is_blank(casesize))
        return {};
    const auto slash = casesize.indexOf('/');
    return {leading_number(casesize),
            slash < 0 ? Decimal{1} : or_one(leading_number(casesize.mid(slash + 1)))};
}

Decimal CaseSize::cases_of(Decimal packs) const {
    // With "12/2", 30 packs are 30 * 2 / 12 = 5 cases. The test for 0 also prevents a division by
    // zero.
    if (fir_part == 0 || fir_part == sec_part)
        return packs;
    return packs * sec_part / fir_part;
}

Decimal CaseSize::packs_of(Decimal cases) const {
    if (fir_part == 0 || fir_part == sec_part)
        return cases;
    return cases * fir_part / sec_part;
}
