#pragma once

#include "billprint/engine/context.h"

namespace billprint {

/// How a line's quantity is shown in cases and pieces.
struct CaseShowing {
    int pc_decimal = 3;           ///< the digits of the pieces; 3 where the company sets none
    bool case_in_integer = false; ///< cases in whole numbers only
};

/// A line's quantity in its second unit, by its case size and stored cases, with the case-and-piece text and
/// the copy's totals of both. A case size that reads as zero gives nothing.
void second_unit_quantity(LineValues& line, Amounts& totals, const QString& casesize, Decimal stored_cases,
                          const CaseShowing& showing);

/// A line's quantity in its third unit, by its size, with the copy's total.
void third_unit_quantity(LineValues& line, Amounts& totals, const QString& casesize3);

/// Pieces written as a whole number of at least `digits` digits.
QString piece_text(Decimal pieces, int digits);

} // namespace billprint
