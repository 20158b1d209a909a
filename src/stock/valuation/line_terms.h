#pragma once

#include "core/decimal.h"

#include <QString>

/// The small terms that purchase, sale and return lines share.
namespace stock {

/// A case size written "n" or "a/b": a counted case is a / b pieces, and a case entered as a quantity is a.
struct CaseSize {
    Decimal fir_part = 1;
    Decimal sec_part = 1;

    static CaseSize from_text(const QString& casesize);
    /// `packs` in cases of this size; as they stand where the size names no case of its own.
    Decimal cases_of(Decimal packs) const;
};

/// The calculation code of a line, which says what comes off its value before tax.
enum class CalcCode : char { Blank = ' ', A = 'A', B = 'B', C = 'C', D = 'D', Other = '?' };

/// Reads a stored code as it stands: a small letter is `Other`.
CalcCode calc_code(const QString& calcode);

} // namespace stock
